// What `until` and `expect` can ask, and what `state` tells.
#include "tools/drive/Driver.h"

#include "shell/Basics.h"
#include "tools/drive/Sight.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive {

namespace {

// Pointers rather than values, so a lookup reads what the game holds at that moment.
const std::map<std::string, std::variant<int*, bool*>> globals{
#include "Globals.inc"
};

// A bool comes back as 0 or 1, so both kinds compare as int. An unknown name throws here, when the
// condition is checked, not while its words are read.
int valueOfGlobal(const std::string& name) {
    if (!globals.contains(name)) throw Failure(format("there is no global {}", name));
    return std::visit([](const auto* value) { return int(*value); }, globals.at(name));
}

// Music is listed beside the looping effects, so `looping` matches either; an empty music name is
// left out.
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

// Centres are in screen coordinates, one for each node that shows the picture, and the list is
// empty when none does.
std::vector<std::array<float, 2>> centresOf(std::string_view picture) {
    std::vector<std::array<float, 2>> centres;
    for (const Node* node : nodesShowing(picture))
        centres.push_back({node->screenBox().centre().x, node->screenBox().centre().y});
    return centres;
}

// Points count y upwards and image rows count downwards, hence the flip: in a picture 960 high, y
// = 0 reads row 959 and y = 959 reads row 0. The clamps make a point off the screen read the
// nearest edge pixel. Each call takes a new snapshot.
Color pixelAt(Vec2 point) {
    const Image screen = director().snapshot();
    return screen.at(std::clamp(int(point.x), 0, screen.width - 1),
                     std::clamp(screen.height - 1 - int(point.y), 0, screen.height - 1));
}

// Each channel may differ by up to 8, and alpha is not compared: #F70808 passes for #FF0000,
// #F60000 does not.
bool isNear(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) <= 8;
}

nlohmann::json describe(const Node& node) {
    const Rect box = node.screenBox();
    nlohmann::json json{{"class", classOf(node)},
                        {"tag", node.tag()},
                        {"box", {box.x, box.y, box.width, box.height}},
                        {"shown", isShown(node)}};
    // The keys "text" and "picture" are there only for nodes that have them, so a reader must
    // allow for their absence.
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->text();
    if (!pictureOf(node).empty()) json["picture"] = pictureOf(node);
    return json;
}

// Each of these takes the rest of its condition from the words.

Condition pixelCondition(Words& words) {
    const Vec2 point = takePlace(words);
    const auto wanted = Color::parse(words.take("a colour"));
    if (!wanted) throw Failure("a colour is written #RRGGBB");

    // The words are used up by now; the returned check holds copies of what it needs and can be
    // asked again as the game moves on.
    return [=] {
        const Color found = pixelAt(point);
        return Verdict{isNear(found, *wanted), format("the pixel is #{:02X}{:02X}{:02X}", found.r, found.g, found.b)};
    };
}

Condition shownCondition(Words& words) {
    const std::string picture = words.take("a picture");
    const auto at = words.accept("at") ? std::optional(takePlace(words)) : std::nullopt;
    return [=] {
        const auto centres = centresOf(picture);
        // Without `at` any centre will do; with it, one must lie within 3 units of the place.
        const auto fits = [&](const auto& centre) {
            return !at || glm::distance(*at, Vec2{centre[0], centre[1]}) <= 3;
        };
        return Verdict{std::ranges::any_of(centres, fits),
                       centres.empty() ? "nothing shows it" : format("it shows at {}", centres)};
    };
}

Condition playedCondition(Words& words, const std::vector<std::string>& played) {
    const std::string sound = words.take("a sound");
    const auto times = words.acceptNumber();
    // The list is held by reference so that sounds played after this point count too; it must
    // outlive the condition. A number asks for exactly that many, so 2 fails once a third has
    // played and 0 means not at all; without one, a single play is enough.
    return [=, &played] {
        const auto count = std::ranges::count(played, sound);
        return Verdict{times ? count == long(*times) : count > 0, format("it was played {} times", count)};
    };
}

Condition globalCondition(Words& words) {
    const std::string name = words.take("a name");
    // `true` stands for exactly 1, so an int global holding 2 does not match it.
    const int wanted = words.accept("true") ? 1 : words.accept("false") ? 0 : int(words.takeNumber("a value"));
    return [=] { return Verdict{valueOfGlobal(name) == wanted, format("it is {}", valueOfGlobal(name))}; };
}

Condition nodeCondition(Words& words) {
    return [name = words.take("a class")] {
        const auto count = std::ranges::count_if(allNodes(), [&](const Node* node) { return classOf(*node) == name; });
        return Verdict{count > 0, format("there are {}", count)};
    };
}

Condition sceneCondition(Words& words) {
    return [name = words.take("a class")] {
        // During a transition this does not hold, even if the name already matches.
        return Verdict{!director().inTransition() && sceneName() == name, "the scene is " + sceneName()};
    };
}

Condition fileCondition(Words& words) {
    return [path = files().writablePath(words.take("a file"))] {
        return Verdict{files().has(path), "looked for " + path};
    };
}

// Takes a function, not a finished list, so that every check sees the current entries.
Condition listCondition(Words& words, std::function<std::vector<std::string>()> list) {
    return [item = words.take("a name"), list = std::move(list)] {
        return Verdict{std::ranges::count(list(), item) > 0, format("there are {}", list())};
    };
}

}  // namespace

Condition Driver::takeCondition(Words& words) const {
    if (words.accept("not"))
        return [plain = takeCondition(words)] {
            const Verdict verdict = plain();
            // Only the answer is turned round; the finding still tells what was seen.
            return Verdict{!verdict.holds, verdict.found};
        };

    const std::string kind = words.take("a condition");
    if (kind == "input")
        return [] {
            return Verdict{input().isGateOpen(), input().isGateOpen() ? "the gate is open" : "the gate is shut"};
        };
    if (kind == "scene") return sceneCondition(words);
    if (kind == "node") return nodeCondition(words);
    if (kind == "shown") return shownCondition(words);
    if (kind == "text") return listCondition(words, shownTexts);
    if (kind == "played") return playedCondition(words, played);
    if (kind == "looping") return listCondition(words, loopingSounds);
    if (kind == "global") return globalCondition(words);
    if (kind == "file") return fileCondition(words);
    // This captures the driver itself, so the condition must not outlive it.
    if (kind == "host") return listCondition(words, [this] { return hostCalls; });
    if (kind == "pixel") return pixelCondition(words);
    throw Failure(format("there is no condition \"{}\"", kind));
}

void Driver::state(Words&) {
    nlohmann::json json{{"time", director().time()},  {"scene", sceneName()}, {"input", input().isGateOpen()},
                        {"looping", loopingSounds()}, {"played", played},     {"host", hostCalls}};
    for (const Node* node : allNodes()) json["nodes"].push_back(describe(*node));
    fmt::print("{}\n", json.dump());
    // Flushed at once, so that a program reading through a pipe is not left waiting for the line.
    std::fflush(stdout);
}

}  // namespace drive
