#include "engine/core/Log.h"
#include "tools/drive/Driver.h"

#include <getopt.h>
#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <utility>

using namespace drive;

constexpr const char* usage = "usage: larkspell-drive [--seed N] [--data-dir DIR] [SCRIPT]\nSee docs/driver.md.\n";

// A sanitizer's report ends in an abort, so that the monkey's moves follow it. The GL driver's thread storage, as
// __tls_get_addr hands it out, can give the leak checker a block with bogus bounds that crashes it; left alone, the
// checker still finds those blocks through the heap.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "abort_on_error=1:intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND(bugprone-reserved-identifier)

static const Driver* running = nullptr;

static void printMonkeysMoves() {
    static bool printed = false;
    if (!running || !running->hasMonkeyed() || std::exchange(printed, true)) return;
    std::fputs("# With the same seed, this script shows the fault again:\n", stderr);
    std::fputs(running->transcript().c_str(), stderr);
}

static void printMovesOnCrash() {
    const auto onCrash = [](int signal) {
        printMonkeysMoves();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::signal(SIGABRT, onCrash);
#ifndef __SANITIZE_ADDRESS__
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE}) std::signal(signal, onCrash);
#endif
}

static int play(const DriverOptions& options, std::istream& script, const std::string& name) {
    Driver driver(options);
    running = &driver;
    printMovesOnCrash();

    int status = EXIT_SUCCESS;
    try {
        driver.play(script, name);
    } catch (const std::exception& failure) {
        printMonkeysMoves();
        std::cerr << failure.what() << "\n";
        status = EXIT_FAILURE;
    }
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();  // now, because once the GL driver is unloaded all that it kept looks leaked
#endif
    running = nullptr;
    return status;
}

int main(int count, char** arguments) try {
    constexpr option known[] = {
        {"seed", required_argument, nullptr, 's'}, {"data-dir", required_argument, nullptr, 'd'}, {}};
    DriverOptions options;
    for (int letter = 0; (letter = getopt_long(count, arguments, "", known, nullptr)) != -1;) {
        if (letter == 's') options.seed = std::stoul(optarg);
        else if (letter == 'd') options.dataFolder = optarg;
        else return std::fputs(usage, stderr), 2;
    }
    if (optind == count) return play(options, std::cin, "input");

    std::ifstream script(arguments[optind]);
    if (!script) throw Failure(engine::format("cannot read {}", arguments[optind]));
    return play(options, script, arguments[optind]);
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return EXIT_FAILURE;
}
