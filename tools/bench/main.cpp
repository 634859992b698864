// A row for the start-up, for painting, and for each screen, popup and rig. Times are milliseconds of the wall clock.
//   cold, warm   building it the first time in the run and again, up to the end of its first drawn frame
//   logic, draw  a frame's logic and batching, and its drawing, in the slower of two seconds of play
//   screens      how many times the view's area a frame's quads cover, from the opaque background on
//   speed        how many times faster than real time the driver plays it
#include "desktop/MainLoop.h"
#include "painting/SpriteFloodFill.h"
#include "shell/Navigation.h"
#include "shell/SkeletonAnimation.h"
#include "story/MiniGamePopup.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Snapshot.h"
#include "tools/bench/Window.h"
#include "tools/drive/Headless.h"
#include "tools/drive/Sight.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ranges>

using benchmark::State;

namespace {

constexpr double frameTime = 1. / 60;
constexpr int framesSampled = 60;
constexpr const char* toMenuFlag = "--run-to-menu";
constexpr std::string_view programFlag = "--window-program=";

desktop::Stage* stage = nullptr;

template <class Work> double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMiB() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

void drawFrame() {
    stage->draw();
    gpu().finish();
}

// Gives how many times faster than real time that was.
double playFor(double seconds) {
    return seconds * 1000 / millisecondsOf([&] {
               for (int i = 0; i < seconds / frameTime; ++i) director().step(frameTime);
           });
}

void showScene(Scene* scene) {
    while (director().inTransition()) director().step(frameTime);
    director().replaceScene(scene);
    director().endFrame();
}

void enter(const Screen& screen) {
    if (screen.level > 0) WhichLevel = screen.level;
    showScene(screen.createScene());
    drawFrame();
}

void keepWorst(State& state, const char* counter, double value) {
    state.counters[counter] = std::max<double>(state.counters[counter], value);
}

// What a software renderer fills: each quad's box within the view, from the last call that covers it all, as the GPU
// draws them. The call's texture is known to be opaque or not once it has been drawn.
double screensCovered(const Batch& batch) {
    const auto cover = std::ranges::find_if(batch.calls | std::views::reverse, [](const Batch::Call& call) {
        return call.coversView && call.paint.texture->isOpaque();
    });
    const auto first = cover == batch.calls.rend() ? batch.calls.begin() : cover.base() - 1;
    const Rect view{0, 0, batch.view.x, batch.view.y};
    double area = 0;
    for (auto call = first; call != batch.calls.end(); ++call) {
        for (int quad = call->first; quad < call->first + call->count; quad += 6) {
            const std::array corners{batch.vertices[quad].position, batch.vertices[quad + 2].position};
            const Rect drawn = Rect::around(corners).intersection(view);
            if (!drawn.isEmpty()) area += double(drawn.width) * drawn.height;
        }
    }
    return area / (view.width * view.height);
}

// A splash would be gone before the second was over, so the sample ends with its scene.
void sampleFrames(State& state) {
    const Handle scene = director().runningScene();
    double logic = 0, draw = 0, frames = 0, screens = 0;
    drawFrame();
    for (; frames < framesSampled; ++frames) {
        std::optional<Batch> batch;
        const double stepped = millisecondsOf([&] {
            director().step(frameTime);
            batch.emplace(director().batchScene());
        });
        if (scene != director().runningScene()) break;

        logic += stepped;
        draw += millisecondsOf([&] {
            gpu().drawToWindow(*batch, stage->window.viewport());
            gpu().finish();
        });
        keepWorst(state, "calls", double(batch->calls.size()));
        screens += screensCovered(*batch);
    }
    keepWorst(state, "screens", screens / std::max(1., frames));
    keepWorst(state, "logic", logic / std::max(1., frames));
    keepWorst(state, "draw", draw / std::max(1., frames));
    keepWorst(state, "MiB", residentMiB());
}

void measureScreen(State& state, const Screen& screen) {
    for (const char* visit : {"cold", "warm"}) {
        showScene(create<Scene>());
        state.counters[visit] = millisecondsOf([&] { enter(screen); });
    }
    if (screen.level > 0) playFor(2);  // until a story has come in
    sampleFrames(state);
    state.counters["speed"] = playFor(14);  // until it has gone and the tools are there
    if (drive::sceneName() == screen.name) sampleFrames(state);
}

void measurePopup(State& state, const PopupEntry& entry) {
    enter(*findScreen(entry.screen));
    playFor(16);
    drawFrame();

    Node* owner = director().runningScene()->children().front();
    Layer* popup = nullptr;
    for (const char* visit : {"cold", "warm"}) {
        if (popup) popup->removeFromParent();
        state.counters[visit] = millisecondsOf([&] {
            popup = owner->add(entry.create(), 100000);
            if (auto* game = dynamic_cast<MiniGamePopup*>(popup)) game->ViewZoomOutAtPoint(screenCentre);
            popup->setScale(1);
            drawFrame();
        });
    }
    state.counters["speed"] = playFor(2);
    sampleFrames(state);
}

void measureRig(State& state, const std::string& rig) {
    showScene(create<Scene>());
    Skeleton* figure = nullptr;
    std::shared_ptr<const SkeletonData> data;
    double read = 0, made = 0;
    state.counters["load"] = millisecondsOf([&] {
        read = millisecondsOf([&] { data = SkeletonData::load(rig + ".json", rig + ".atlas"); });
        made = millisecondsOf([&] { figure = director().runningScene()->add(create<Skeleton>(data)); });
        figure->setScale(0.9f *
                         std::min(designSize.x / figure->bounds().width, designSize.y / figure->bounds().height));
        figure->setPosition(screenCentre - figure->box().centre());
        drawFrame();
    });
    state.counters["read"] = read;
    state.counters["node"] = made;
    figure->setAnimation(0, figure->data().animations.at(0).name, true);

    constexpr int frames = 1000;
    state.counters["pose"] = millisecondsOf([&] {
                                 for (int i = 0; i < frames; ++i) {
                                     figure->update(frameTime);
                                     benchmark::DoNotOptimize(director().batchScene());
                                 }
                             }) /
                             frames;
}

// A quick finger scribbles over most of the screen, 100 points a move; then the painting is saved and loaded again.
void measurePainting(State& state) {
    showScene(create<Scene>());
    auto* canvas = create<PaintCanvas>(Rect{80, 450, 610, 470}, PaintCanvas::Edge::clampStamps);
    director().runningScene()->add(canvas);

    constexpr int moves = 200;
    const auto scribble = [&] {
        for (int i = 0; i < moves; ++i) {
            director().step(frameTime);
            canvas->strokeTo({80 + 100 * std::abs(i % 12 - 6), 450 + 470 * i / moves});
            gpu().finish();
        }
    };
    state.counters["stroke"] = millisecondsOf(scribble) / moves;
    state.counters["snapshot"] =
        millisecondsOf([&] { create<Sprite>(writeSnapshot("painting.png", {canvas}))->texture()->bind(); });
}

// The colouring book's canvas: a fill of the whole blank page, and brush moves of 100 points, each with its upload.
void measureColouring(State& state) {
    showScene(create<Scene>());
    Sprite* page = createSprite(director().runningScene(), "PV_Image_BG.png", screenCentre);
    SpriteFloodFill* canvas = nullptr;
    state.counters["make"] =
        millisecondsOf([&] { canvas = director().runningScene()->add(create<SpriteFloodFill>()); });
    state.counters["load"] = millisecondsOf([&] {
        canvas->createTexture(page, "PV_Image_BG.png", "");
        canvas->Change_Picture("PV_Image_BG.png", "shape3.png", Color::white);
        gpu().finish();
    });
    canvas->Change_Picture("PV_Image_BG.png", "", Color::white);
    drawFrame();

    constexpr int fills = 10;
    state.counters["fill"] = millisecondsOf([&] {
                                 for (int i = 0; i < fills; ++i) {
                                     canvas->fillFromPoint({20, 20}, i % 2 ? Color{255, 0, 0} : Color{0, 0, 255});
                                     gpu().finish();
                                 }
                             }) /
                             fills;

    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
    canvas->setBrushSize(0.8f);
    constexpr int moves = 100;
    Layer& fingers = *canvas;
    state.counters["brush"] = millisecondsOf([&] {
                                  for (int i = 0; i < moves; ++i) {
                                      const Vec2 from{100 + 5 * (i % 100), 200 + 7 * i}, to = from + Vec2(80, 60);
                                      fingers.onTouchesMoved({.finger = 1, .at = to, .previous = from});
                                      gpu().finish();
                                  }
                              }) /
                              moves;
}

// The colouring book as the child paints in it, once the chooser that it opens with has gone.
void measureColouringBook(State& state) {
    enter(*findScreen("Paint_Images"));
    playFor(2);
    if (Node* chooser = director().runningScene()->children().front()->childByTag(ModalOverlayTag))
        chooser->removeFromParent();
    playFor(1);
    sampleFrames(state);
}

// Memory must not grow from one tour of the map to the next.
void measureTours(State& state) {
    for (int tour = 1; tour <= 5; ++tour) {
        for (const Screen& screen : allScreens()) {
            if (screen.way != Screen::onMap) continue;
            enter(screen);
            playFor(16);
            drawFrame();
            keepWorst(state, "MiB at most", residentMiB());
            enter(*findScreen("LevelScreenNew"));
        }
        if (tour != 2 && tour != 5) continue;
        // Once the map has had a moment to decode the pictures that it does not show yet: read at once, the figure
        // swung by up to 8 MiB from one run to the next.
        playFor(2);
        state.counters[format("MiB after {}", tour)] = residentMiB();
    }
}

// In a process of its own, in real time. It prints its memory as the menu's first frame is done.
int runToMenu() {
    const drive::ScratchFolder data;
    desktop::Stage own(desktop::Window::Mode::offscreen, data.path);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio().openDevice();
    own.launch();
    for (desktop::MainLoop loop(own); drive::sceneName() != "MainScreen";) loop.frame();
    gpu().finish();
    fmt::print("{}\n", residentMiB());
    return std::fflush(stdout);
}

void measureStartUp(State& state) {
    const std::string command = format("exec /proc/{}/exe {}", getpid(), toMenuFlag);
    FILE* child = nullptr;
    double memory = 0;
    state.counters["toMenu"] = millisecondsOf([&] {
        child = popen(command.c_str(), "r");
        if (!child || std::fscanf(child, "%lf", &memory) != 1) state.SkipWithError("the game did not start");
    });
    state.counters["MiB"] = memory;
    if (child) pclose(child);
}

void addRow(const std::string& name, const std::function<void(State&)>& measure) {
    const auto once = [measure](State& state) {
        while (state.KeepRunning()) measure(state);
    };
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kSecond);
}

// Just the names and the counters: the rows' own times mean nothing.
class Table : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name =
                run.run_name.function_name + (run.aggregate_name.empty() ? "" : "_") + run.aggregate_name;
            fmt::print("{:<28}{}", name, run.error_message);
            for (const auto& [name, value] : run.counters)
                fmt::print("  {} {:<7.{}f}", name, value.value, value < 1 ? 3 : value < 30 ? 1 : 0);
            fmt::print("\n");
        }
    }
};

}  // namespace

// The program that the window's rows run: the game beside this, unless one is named.
std::string takeWindowProgram(int& count, char** arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "larkspell";
    const auto named = std::remove_if(arguments + 1, arguments + count, [&](std::string_view argument) {
        if (!argument.starts_with(programFlag)) return false;
        program = argument.substr(programFlag.size());
        return true;
    });
    count = int(named - arguments);
    return program;
}

int main(int count, char** arguments) {
    if (count == 2 && arguments[1] == std::string_view(toMenuFlag)) return runToMenu();
    const std::string windowProgram = takeWindowProgram(count, arguments);
    benchmark::Initialize(&count, arguments);

    drive::Headless headless;
    stage = &headless.stage;
    textures().decodeAhead = true;
    stage->launch();
    drawFrame();

    addRow("start-up", measureStartUp);
    addRow("painting", measurePainting);
    addRow("colouring", measureColouring);
    addRow("colouring book", measureColouringBook);
    for (const Screen& screen : allScreens())
        addRow(format("screen/{}", screen.name), [&](State& state) { measureScreen(state, screen); });
    for (const PopupEntry& popup : allPopups())
        addRow(format("popup/{}", popup.name), [&](State& state) { measurePopup(state, popup); });
    for (const auto& file : std::filesystem::directory_iterator(desktop::findAssetFolder()))
        if (const std::string rig = file.path().stem(); file.path().extension() == ".atlas")
            addRow("rig/" + rig, [rig](State& state) { measureRig(state, rig); });

    addRow("tours", measureTours);
    addWindowRows(windowProgram);

    Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
