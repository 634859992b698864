#pragma once

#include "engine/platform/Host.h"

namespace desktop {

// Where the person keeps their pictures: as the desktop's settings say, or else ~/Pictures.
std::string usualPicturesFolder();

// The desktop's side of the bridge. It shows no advertisement and uses no network.
class DesktopHost : public engine::Host {
public:
    engine::Vec2 frameSize() const override;
    std::string languageCode() const override;
    void openUrl(const std::string& url) override;
    // Under Larkspell/ in the pictures folder, named after the moment, beside the older ones.
    void saveToGallery(const std::string& picture) override;
    engine::HostMethod findMethod(std::string_view className, std::string_view name,
                                  std::string_view signature) override;

    // Told the name of each method that the game calls.
    std::function<void(std::string_view method)> onCall;
    bool opensLinks = true;
    // Empty for the usual one.
    std::string picturesFolder;
};

}  // namespace desktop
