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

void goTo(std::string_view name, Fade fade, float seconds) {
    const Screen* screen = findScreen(name);
    if (!check(screen, format("there is no screen {}", name)) || director().inTransition()) return;

    // Asked for first, the iris is decoded by a worker while the screen is built, and its first frame need not wait.
    const TexturePtr iris = fade == Fade::round ? textures().get(TransitionRoundFade::iris) : nullptr;
    preloadSoundsOf(name);
    Scene* scene = screen->createScene();
    if (fade == Fade::round) scene = create<TransitionRoundFade>(seconds, scene);
    if (fade == Fade::black) scene = create<TransitionFade>(seconds, scene);
    director().replaceScene(scene);
}
