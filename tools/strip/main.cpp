// Renders a rig's animations as strips of frames, through the game's own skeletal node.
#include "engine/render/RenderTexture.h"
#include "shell/SkeletonAnimation.h"
#include "tools/drive/Headless.h"

#include <getopt.h>

#include <regex>

constexpr const char* usage = R"(usage: larkspell-strip RIG OUT.png [ANIMATION...] [options]

A row of frames for each animation named, or for all of them. Without OUT.png, lists the rig's names.

  --frames N        frames a row (8)
  --cell N          the height of a frame in pixels (240)
  --box X,Y,W,H     the part of the rig to show, in its own units with y up (all of it)
  --hide REGEX      hides the slots whose whole names match; --show shows them. Both may be repeated, and act in order
  --tint SLOT=R,G,B colours a slot as the game does
)";

struct Options {
    int frames = 8;
    float cell = 240;
    std::optional<Rect> box;
    // Run in the order of the command line once the figure exists, so a later --show can undo part
    // of an earlier --hide.
    std::vector<std::function<void(SkeletonAnimation&)>> dressing;
};

static void showMatching(SkeletonAnimation& figure, const std::string& pattern, bool shown) {
    // regex_match wants the whole name: "arm" leaves "arm_left" alone, while "arm.*" takes both. A
    // malformed pattern throws, which main() reports.
    const std::regex wanted(pattern);
    for (const auto& slot : figure.data().slots)
        if (std::regex_match(slot.name, wanted)) figure.ShowSlot(slot.name, shown);
}

static void tint(SkeletonAnimation& figure, const std::string& wish) {
    char slot[100];
    Color color;
    // %99 leaves room for the closing zero in slot. "hat=255,0,0" fills all four parts; with fewer
    // the figure keeps its colours.
    if (std::sscanf(wish.c_str(), "%99[^=]=%hhu,%hhu,%hhu", slot, &color.r, &color.g, &color.b) == 4)
        figure.SetSlotColor(slot, color);
}

static std::optional<Options> readOptions(int count, char** arguments) {
    constexpr option known[] = {{"frames", 1, nullptr, 'f'},
                                {"cell", 1, nullptr, 'c'},
                                {"box", 1, nullptr, 'b'},
                                {"hide", 1, nullptr, 'h'},
                                {"show", 1, nullptr, 's'},
                                {"tint", 1, nullptr, 't'},
                                {}};
    Options options;
    for (int letter = 0; (letter = getopt_long(count, arguments, "", known, nullptr)) != -1;) {
        // optarg is null after an unknown option.
        const std::string value = optarg ? optarg : "";
        Rect box;
        // At least one frame, because render() divides by the count. Text that is no number
        // throws.
        if (letter == 'f') options.frames = std::max(1, std::stoi(value));
        else if (letter == 'c') options.cell = std::stof(value);
        else if (letter == 'b' && std::sscanf(optarg, "%f,%f,%f,%f", &box.x, &box.y, &box.width, &box.height) == 4)
            options.box = box;
        else if (letter == 't') options.dressing.emplace_back([=](auto& figure) { tint(figure, value); });
        else if (letter == 'h' || letter == 's')
            options.dressing.emplace_back([=](auto& figure) { showMatching(figure, value, letter == 's'); });
        else return {};
    }
    return options;
}

static void list(const SkeletonData& rig) {
    for (const auto& bone : rig.bones) fmt::print("bone {}\n", bone.name);
    for (const auto& slot : rig.slots) fmt::print("slot {}\n", slot.name);
    for (const auto& animation : rig.animations)
        fmt::print("animation {} {:.2f} s\n", animation.name, animation.duration);
}

static Image render(SkeletonAnimation& figure, const std::vector<std::string>& animations, const Options& options) {
    // Unless a box is given, the bounds are widened by 30 percent and heightened by 15, about the
    // same centre, to leave room for movement.
    const Rect box =
        options.box.value_or(Rect::centredOn(figure.bounds().centre(), figure.bounds().size() * Vec2{1.3f, 1.15f}));
    const float scale = options.cell / box.height;
    // A box 300 by 480 with a cell of 240 has scale 0.5 and gives frames of 150 by 240. Rounding
    // keeps them on whole pixels, so neighbours meet without a seam.
    const Vec2 cell = glm::round(box.size() * scale);

    RenderTexture frame(cell), sheet(cell * Vec2{options.frames, animations.size()});
    // Anchored at its top left corner, which is the point that setPosition places below.
    frame.setAnchor({0, 1});
    figure.setScale(scale);
    // Brings the box's lower left corner to the frame's origin.
    figure.setPosition(-box.origin() * scale);
    for (size_t row = 0; row < animations.size(); ++row) {
        figure.setAnimation(0, animations[row], false);
        for (int column = 0; column < options.frames; ++column) {
            frame.clear((row + column) % 2 ? Color{184, 180, 196} : Color{196, 192, 206});
            frame.capture(figure);
            // y runs upwards, so the first row gets the greatest: with three rows of 240 the tops
            // lie at 720, 480 and 240.
            frame.setPosition(cell * Vec2{column, animations.size() - row});
            sheet.capture(frame);
            // Stepped after the capture, so the first column is the start. An animation of 1.6 s
            // in 8 frames is shown at 0, 0.2 and so on to 1.4; its very end is not drawn.
            figure.update(figure.GetAnimationDuration(animations[row]) / float(options.frames));
        }
        Label name(animations[row], {.size = 14, .color = Color::black});
        name.setAnchor({0, 1});
        // The frame still stands in this row, so its y is the row's top. The name is captured last
        // to lie over the pictures.
        name.setPosition({2, frame.y()});
        sheet.capture(name);
    }
    return sheet.image();
}

int main(int count, char** arguments) try {
    const auto options = readOptions(count, arguments);
    // optind is the first argument that is no option, here the rig; the output file and the
    // animations follow it.
    if (!options || optind == count) return std::fputs(usage, stderr), 2;

    const drive::Headless headless;
    auto* figure = create<SkeletonAnimation>(arguments[optind]);
    // A rig without bones has nothing to list or draw and counts as a failure.
    if (figure->data().bones.empty()) return EXIT_FAILURE;
    if (optind + 1 == count) return list(figure->data()), EXIT_SUCCESS;

    for (const auto& dress : options->dressing) dress(*figure);
    std::vector<std::string> animations(arguments + optind + 2, arguments + count);
    // With no names given, every animation gets a row, in the rig's own order.
    if (animations.empty())
        for (const auto& animation : figure->data().animations) animations.push_back(animation.name);
    return render(*figure, animations, *options).save(arguments[optind + 1], Alpha::drop) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Errors from number parsing and from --hide and --show patterns end up here too.
    logProblem("{}", error.what());
    return EXIT_FAILURE;
}
