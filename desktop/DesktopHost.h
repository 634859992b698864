#pragma once

#include "engine/platform/Host.h"

namespace desktop {

// The desktop's side of the bridge. It shows no advertisement and uses no network.
class DesktopHost : public engine::Host {
public:
    engine::Vec2 frameSize() const override;
    std::string languageCode() const override;
    void openUrl(const std::string& url) override;
    engine::HostMethod findMethod(std::string_view className, std::string_view name,
                                  std::string_view signature) override;

    // Told the name of each method that the game calls.
    std::function<void(std::string_view method)> onCall;
    bool opensLinks = true;
};

}  // namespace desktop
