#include "shell/Navigation.h"

#include "engine/render/TextureCache.h"
#include "shell/ScreenSounds.h"
#include "shell/TransitionRoundFade.h"

const Screen* findScreen(std::string_view name) {
    for (const Screen& screen : allScreens())
        if (screen.name == name) return &screen;
    return nullptr;
}

const Screen* screenOfMapEntry(int entry) {
    for (const Screen& screen : allScreens())
        if (screen.way == Screen::onMap && screen.level == entry) return &screen;
    return nullptr;
}

// Most changes of scene open with the iris. Once asked for, it is decoded and kept, so that no transition's first
// frame waits for it to be decoded or sent to the GPU. A change with a fade asks for it before the build, so that the
// workers take it first; one without, as the title comes after the splash, a second after the new screen has come,
// which leaves the workers to its pictures and the game's memory on coming to the title as it was.
static void keepTheIris() { textures().keep(TransitionRoundFade::iris); }

static Scene* build(const Screen& screen, Fade fade) {
    preloadSoundsOf(screen.name);
    if (fade != Fade::none) keepTheIris();
    Scene* scene = screen.createScene();
    if (fade == Fade::none) scene->after(1, "the iris", keepTheIris);
    return scene;
}

void goTo(std::string_view name, Fade fade, float seconds) {
    const Screen* screen = findScreen(name);
    if (!check(screen, format("there is no screen {}", name)) || director().inTransition()) return;

    Scene* scene = build(*screen, fade);
    if (fade == Fade::round) scene = create<TransitionRoundFade>(seconds, scene);
    if (fade == Fade::black) scene = create<TransitionFade>(seconds, scene);
    // Without a transition to close meanwhile, the old scene stays until the new one's pictures are ready.
    if (fade == Fade::none) director().replaceSceneWhenReady(scene);
    else director().replaceScene(scene);
}

BuiltAhead buildAhead(std::string_view name) {
    const Screen* screen = findScreen(name);
    if (!textures().decodeAhead || !check(screen, format("there is no screen {}", name))) return {std::string(name)};
    return {std::string(name), keep(build(*screen, Fade::none))};
}

void goTo(BuiltAhead screen) {
    if (!screen.scene) return goTo(screen.name, Fade::none);
    if (!director().inTransition()) director().replaceSceneWhenReady(screen.scene.get());
}
