// What `until` and `expect` can ask, and what `state` tells.
#include "tools/drive/Driver.h"

#include "shell/Basics.h"
#include "tools/drive/Sight.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive {

namespace {

const std::map<std::string, std::variant<int*, bool*>> globals{
#include "Globals.inc"
};

int valueOfGlobal(const std::string& name) {
    if (!globals.contains(name)) throw Failure(format("there is no global {}", name));
    return std::visit([](const auto* value) { return int(*value); }, globals.at(name));
}

std::vector<std::string> loopingSounds() {
    std::vector<std::string> sounds;
    for (const auto& loop : audio().loopingEffects()) sounds.push_back(loop.file);
    if (!audio().currentMusic().empty()) sounds.push_back(audio().currentMusic());
    return sounds;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : nodesOf<Label>())
        if (isShown(*label)) texts.push_back(label->text());
    return texts;
}

std::vector<std::array<float, 2>> centresOf(std::string_view picture) {
    std::vector<std::array<float, 2>> centres;
    for (const Node* node : nodesShowing(picture))
        centres.push_back({node->screenBox().centre().x, node->screenBox().centre().y});
    return centres;
}

Color pixelAt(Vec2 point) {
    const Image screen = director().snapshot();
    return screen.at(std::clamp(int(point.x), 0, screen.width - 1),
                     std::clamp(screen.height - 1 - int(point.y), 0, screen.height - 1));
}

bool isNear(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) <= 8;
}

bool has(const std::vector<std::string>& list, const std::string& item) { return std::ranges::count(list, item) > 0; }

nlohmann::json describe(const Node& node) {
    const Rect box = node.screenBox();
    nlohmann::json json{{"class", classOf(node)},
                        {"tag", node.tag()},
                        {"box", {box.x, box.y, box.width, box.height}},
                        {"shown", isShown(node)}};
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->text();
    if (!pictureOf(node).empty()) json["picture"] = pictureOf(node);
    return json;
}

}  // namespace

Driver::Condition Driver::takeCondition(Words& words) const {
    if (!words.accept("not")) return takePlainCondition(words);

    return [plain = takePlainCondition(words)] {
        Verdict verdict = plain();
        verdict.holds = !verdict.holds;
        return verdict;
    };
}

Driver::Condition Driver::takePlainCondition(Words& words) const {
    const std::string kind = words.take("a condition");
    if (kind == "input")
        return [] { return Verdict{input().gateOpen, input().gateOpen ? "the gate is open" : "the gate is shut"}; };

    if (kind == "pixel") {
        const Vec2 point = takePlace(words);
        const auto wanted = Color::parse(words.take("a colour"));
        if (!wanted) throw Failure("a colour is written #RRGGBB");
        return [=] {
            const Color found = pixelAt(point);
            return Verdict{isNear(found, *wanted),
                           format("the pixel is #{:02X}{:02X}{:02X}", found.r, found.g, found.b)};
        };
    }

    const std::string name = words.take("a name");
    if (kind == "scene")
        return [=] {
            return Verdict{!director().inTransition() && sceneName() == name, "the scene is " + sceneName()};
        };
    if (kind == "text")
        return [=] { return Verdict{has(shownTexts(), name), format("the texts are {}", shownTexts())}; };
    if (kind == "looping")
        return [=] { return Verdict{has(loopingSounds(), name), format("the loops are {}", loopingSounds())}; };
    if (kind == "host")
        return [=, this] { return Verdict{has(hostCalls, name), format("the calls were {}", hostCalls)}; };
    if (kind == "file")
        return [=] { return Verdict{files().has(files().writablePath(name)), "in " + files().writablePath()}; };

    if (kind == "node")
        return [=] {
            const auto count =
                std::ranges::count_if(allNodes(), [&](const Node* node) { return classOf(*node) == name; });
            return Verdict{count > 0, format("there are {}", count)};
        };

    if (kind == "shown") {
        const auto at = words.accept("at") ? std::optional(takePlace(words)) : std::nullopt;
        return [=] {
            const auto centres = centresOf(name);
            const auto fits = [&](const auto& centre) {
                return !at || glm::distance(*at, Vec2{centre[0], centre[1]}) <= 3;
            };
            return Verdict{std::ranges::any_of(centres, fits),
                           centres.empty() ? "nothing shows it" : format("it shows at {}", centres)};
        };
    }

    if (kind == "played") {
        const auto times = words.acceptNumber();
        return [=, this] {
            const auto count = std::ranges::count(played, name);
            return Verdict{times ? count == long(*times) : count > 0, format("it was played {} times", count)};
        };
    }

    if (kind == "global") {
        const int wanted = words.accept("true") ? 1 : words.accept("false") ? 0 : int(words.takeNumber("a value"));
        return [=] { return Verdict{valueOfGlobal(name) == wanted, format("it is {}", valueOfGlobal(name))}; };
    }
    throw Failure(format("there is no condition \"{}\"", kind));
}

void Driver::state(Words&) {
    nlohmann::json json{{"time", director().time()},  {"scene", sceneName()}, {"input", input().gateOpen},
                        {"looping", loopingSounds()}, {"played", played},     {"host", hostCalls}};
    for (const Node* node : allNodes()) json["nodes"].push_back(describe(*node));
    fmt::print("{}\n", json.dump());
    std::fflush(stdout);
}

}  // namespace drive
