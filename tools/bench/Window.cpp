// A row for each screen, shown in a real window as a person reaches it: the program starts in an X server of its own,
// clicks lead it there, it settles, and its processor is read. The game's trace gives the rest.
//   game, X   percent of one core that the game and the X server use over five seconds at rest
//   first     milliseconds from exec to the first frame on the screen
//   change    the longest frame, in milliseconds, in the second after any change of scene on the way
//   sound     the longest that a sound took, in milliseconds, from being asked for to reaching the mixer
//   sound mean  what they took on average: a sound that waits for its decoder takes longer than the mixer's buffer
//   MiB       the game's resident memory at the end of those five seconds
//   quit      milliseconds from asking the game to quit to its end
#include "tools/bench/Window.h"

#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "tools/drive/Headless.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <numeric>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using engine::Vec2;

constexpr Seconds entrance{6}, settling{2}, sampled{5};
// How long the game may take to open its window before the row gives up, and how often it is looked for until then.
constexpr Seconds windowAwaited{30}, windowLookedFor{0.05};

struct Tap {
    Vec2 at;  // in the game's points, from the bottom left
    double thenWait;
};

struct Visit {
    const char* screen;
    std::vector<Tap> taps;
    bool hidden = false;
};

const Tap toMap{{661, 469}, 4}, pageBack{{700, 782}, 1}, toGarden{{242, 338}, 5};
const Visit visits[] = {
    {"title", {}},
    {"map", {toMap}},
    {"level 1 after its story", {toMap, {{242, 777}, 18}}},
    {"garden", {toMap, pageBack, toGarden}},
    {"colouring book", {toMap, pageBack, toGarden, {{102, 518}, 4}, {{384, 512}, 3}}},
    {"pedicure", {toMap, pageBack, pageBack, {{242, 777}, 5}}},
    {"park", {toMap, pageBack, pageBack, {{542, 777}, 5}}},
    {"hidden", {}, true},
};

struct Pipe {
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    ~Pipe() {
        for (int end : ends)
            if (end >= 0) close(end);
    }
    void closeEnd(int which) { close(std::exchange(ends[which], -1)); }
    int ends[2];
};

// Which of the parent's descriptors a child has as which of its own.
using Handover = std::vector<std::pair<int, int>>;

// A process, with some variables of its environment set.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::vector<std::string>& settings, const Handover& handover) {
        std::vector<std::string> variables = settings;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const auto& [ours, theirs] : handover) posix_spawn_file_actions_adddup2(&actions, ours, theirs);
        const auto spawned = posix_spawnp(&pid, command.front().c_str(), &actions, nullptr, pointersTo(command).data(),
                                          pointersTo(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) throw std::runtime_error(engine::format("cannot run {}", command.front()));
    }
    Child(Child&& other) : pid(std::exchange(other.pid, 0)) {}
    ~Child() {
        if (pid > 0) end(SIGKILL);
    }

    bool hasEnded() {
        if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) != pid) return pid <= 0;
        pid = 0;
        return true;
    }

    // Seconds from the signal to the end.
    double end(int signal = SIGTERM) {
        if (pid <= 0) return 0;
        const auto start = Clock::now();
        kill(pid, signal);
        waitpid(std::exchange(pid, 0), nullptr, 0);
        return Seconds(Clock::now() - start).count();
    }

    double residentMiB() const {
        std::ifstream status(engine::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        return 0;
    }

    // Of one core, in seconds.
    double processorTime() const {
        std::ifstream file(engine::format("/proc/{}/stat", pid));
        const std::string stat((std::istreambuf_iterator<char>(file)), {});
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 0; i < 13 && fields >> field; ++i)
            if (i >= 11) ticks += std::stod(field);
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    pid_t pid = 0;

private:
    static std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (const std::string& string : strings) pointers.push_back(const_cast<char*>(string.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }
};

std::string readAll(int from) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
    return text;
}

// An X server on a display that nobody else uses.
struct XServer {
    XServer() : pipe(), server(start(pipe)) {
        pipe.closeEnd(1);
        display = ":" + readAll(pipe.ends[0]);
        display.erase(display.find_last_not_of("\n") + 1);
        if (display == ":") throw std::runtime_error("the X server did not start");
    }

    static Child start(Pipe& pipe) {
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        Child server({"Xvfb", "-displayfd", "3", "-screen", "0", "768x1024x24", "-nolisten", "tcp"}, {},
                     {{pipe.ends[1], 3}, {quiet, STDERR_FILENO}});
        close(quiet);
        return server;
    }

    // It waits for xdotool and gives what it printed.
    std::string xdotool(const std::vector<std::string>& arguments) const {
        Pipe output;
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Child tool(command, {"DISPLAY=" + display}, {{output.ends[1], STDOUT_FILENO}});
        output.closeEnd(1);
        std::string printed = readAll(output.ends[0]);
        waitpid(std::exchange(tool.pid, 0), nullptr, 0);
        return printed;
    }

    // The game's window, which xdotool is asked for until it is there: its own wait would never end if the game died
    // first. Empty, with the reason, if the game ended or the time ran out.
    std::string windowOf(Child& game, std::string& failure) const {
        const auto giveUp = Clock::now() + windowAwaited;
        for (;;) {
            const std::string windows = xdotool({"search", "--name", "^Larkspell$"});
            if (!windows.empty()) return windows.substr(0, windows.find('\n'));
            if (game.hasEnded()) failure = "the game ended before its window opened";
            else if (Clock::now() > giveUp) failure = engine::format("no window in {} s", windowAwaited.count());
            if (!failure.empty()) return {};
            std::this_thread::sleep_for(windowLookedFor);
        }
    }

    Pipe pipe;
    Child server;
    std::string display;
};

// The game's trace lines, each with when it came.
class Trace {
public:
    explicit Trace(int from) : reader([this, from] { read(from); }) {}
    ~Trace() { reader.join(); }

    // The numbers that lines like this one hold.
    std::vector<double> figures(const std::regex& line) {
        const std::scoped_lock guard(lock);
        std::vector<double> found;
        std::smatch match;
        for (const auto& [at, text] : lines)
            if (std::regex_search(text, match, line)) found.push_back(std::stod(match[1]));
        return found;
    }

    std::optional<Clock::time_point> timeOf(std::string_view text) {
        const std::scoped_lock guard(lock);
        for (const auto& [at, line] : lines)
            if (line.find(text) != std::string::npos) return at;
        return std::nullopt;
    }

private:
    void read(int from) {
        std::string pending;
        char buffer[4096];
        for (ssize_t got; (got = ::read(from, buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, size_t(got));
            const std::scoped_lock guard(lock);
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                lines.emplace_back(Clock::now(), pending.substr(0, end));
        }
        close(from);
    }

    std::mutex lock;
    std::vector<std::pair<Clock::time_point, std::string>> lines;
    std::thread reader;
};

void keepWorst(benchmark::State& state, const char* counter, const std::vector<double>& figures) {
    if (!figures.empty()) state.counters[counter] = *std::ranges::max_element(figures);
}

void measureVisit(benchmark::State& state, const std::string& program, const Visit& visit) {
    const XServer x;
    const drive::ScratchFolder data;
    Pipe errors;
    const auto started = Clock::now();
    Child game({program, "--data-dir", data.path},
               {"DISPLAY=" + x.display, "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "LARKSPELL_TRACE=1"},
               {{errors.ends[1], STDERR_FILENO}});
    errors.closeEnd(1);
    Trace trace(std::exchange(errors.ends[0], -1));

    std::string failure;
    const std::string id = x.windowOf(game, failure);
    if (id.empty()) {
        game.end(SIGKILL);  // which closes the trace
        return state.SkipWithError(failure.c_str());
    }
    std::this_thread::sleep_until(started + entrance);
    for (const Tap& tap : visit.taps) {
        std::istringstream geometry(x.xdotool({"getwindowgeometry", "--shell", id}));
        Vec2 size;
        for (std::string line; std::getline(geometry, line);) {
            if (line.starts_with("WIDTH=")) size.x = std::stof(line.substr(6));
            if (line.starts_with("HEIGHT=")) size.y = std::stof(line.substr(7));
        }
        const engine::Rect frame = desktop::frameWithin(size);
        const Vec2 at = frame.origin() + tap.at / desktop::gameFrame * frame.size();
        x.xdotool(
            {"mousemove", "--window", id, std::to_string(int(at.x)), std::to_string(int(size.y - at.y)), "click", "1"});
        std::this_thread::sleep_for(Seconds(tap.thenWait));
    }
    if (visit.hidden) x.xdotool({"windowunmap", id});
    std::this_thread::sleep_for(settling);

    const double gameBefore = game.processorTime(), serverBefore = x.server.processorTime();
    std::this_thread::sleep_for(sampled);
    state.counters["game %"] = (game.processorTime() - gameBefore) / sampled.count() * 100;
    state.counters["X %"] = (x.server.processorTime() - serverBefore) / sampled.count() * 100;
    state.counters["MiB"] = game.residentMiB();
    state.counters["quit"] = game.end() * 1000;

    if (const auto shown = trace.timeOf("frames: the first is on the screen"))
        state.counters["first"] = std::chrono::duration<double, std::milli>(*shown - started).count();
    keepWorst(state, "change", trace.figures(std::regex("after a change of scene took ([0-9.]+) ms")));
    const auto sounds = trace.figures(std::regex("reached the mixer ([0-9.]+) ms"));
    keepWorst(state, "sound", sounds);
    if (!sounds.empty())
        state.counters["sound mean"] = std::reduce(sounds.begin(), sounds.end()) / double(sounds.size());
}

}  // namespace

void addWindowRows(const std::string& program) {
    for (const Visit& visit : visits) {
        const auto once = [program, &visit](benchmark::State& state) {
            while (state.KeepRunning()) measureVisit(state, program, visit);
        };
        benchmark::RegisterBenchmark(engine::format("window/{}", visit.screen).c_str(), once)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}
