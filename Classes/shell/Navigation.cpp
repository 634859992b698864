#include "shell/Navigation.h"

#include "engine/render/TextureCache.h"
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

void goTo(std::string_view name, Fade fade, float seconds) {
    const Screen* screen = findScreen(name);
    if (!check(screen, format("there is no screen {}", name)) || director().inTransition()) return;

    // Most changes of scene open with the iris. Asked for with the first, it is decoded while the splash stays and
    // kept, so that no transition's first frame waits for it to be decoded or sent to the GPU.
    textures().keep(TransitionRoundFade::iris);
    Scene* scene = screen->createScene();
    if (fade == Fade::round) scene = create<TransitionRoundFade>(seconds, scene);
    if (fade == Fade::black) scene = create<TransitionFade>(seconds, scene);
    // Without a transition to close meanwhile, the old scene stays until the new one's pictures are ready.
    if (fade == Fade::none) director().replaceSceneWhenReady(scene);
    else director().replaceScene(scene);
}
