#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What passes over the bridge: nothing, a number, a text, or one of the host's own objects.
using HostValue = std::variant<std::monostate, float, std::string, const void*>;

// An instance method takes its object as the argument.
using HostMethod = std::function<HostValue(const HostValue&)>;

// The bridge to whatever program shows the game. A new platform attaches here and nowhere else.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    virtual Vec2 frameSize() const = 0;
    virtual std::string languageCode() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Keeps a copy of a picture that the game has saved where the person finds their own pictures.
    virtual void saveToGallery(const std::string& picture) = 0;

    // Empty when the host has no such method.
    virtual HostMethod findMethod(std::string_view className, std::string_view name, std::string_view signature) = 0;

    // Skips a method that the host lacks.
    HostValue call(std::string_view className, std::string_view name, std::string_view signature = "()V",
                   const HostValue& argument = {}) {
        const HostMethod method = findMethod(className, name, signature);
        return method ? method(argument) : HostValue{};
    }
};

inline Host& host() { return Host::instance(); }

}  // namespace engine
