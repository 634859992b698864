#include "desktop/Window.h"

#include <SDL.h>
// Xlib's names, some of them macros, stay in this file.
#include <SDL_syswm.h>

namespace desktop {

std::optional<glm::ivec2> configuredSize(const SDL_Event& event, unsigned long xWindow) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& told = event.syswm.msg->msg.x11.event;
    if (told.type != ConfigureNotify || told.xconfigure.window != xWindow) return std::nullopt;
    return glm::ivec2(told.xconfigure.width, told.xconfigure.height);
}

}  // namespace desktop
