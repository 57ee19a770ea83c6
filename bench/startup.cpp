// link: qv_ui
// Start-up time of the real program: from the moment it is launched to its first intro frame and to
// its first game-screen frame, read from the tick log it writes when QUORVANE_TICK_LOG is set (each
// line: steady-clock microseconds and the letter of the ticking screen). Every run is a first run
// (a fresh settings folder). Uses $DISPLAY when set, else starts its own Xvfb. The intro is painted
// once when the window is shown (the log's line with the letter f), before the rest loads and the
// frame loop's first tick.
// Counters (milliseconds, medians over the runs): first_frame_ms, first_intro_tick_ms, game_screen_ms,
// and the worst run of each; peak_memory_mib, the peak resident memory once the game screen ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "ui/DataPath.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kRunLimit = std::chrono::seconds(60);

// Microseconds of the monotonic clock, the one the program's steady clock reads.
long long MonotonicMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

// An Xvfb of our own when there is no display; stopped by its process id at exit.
class Display {
public:
    Display()
    {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            name = display;
            return;
        }
        for (int n = 140; n < 200 && name.empty(); ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            const std::string candidate = ":" + std::to_string(n);
            xvfb = fork();
            if (xvfb == 0) {
                std::freopen("/dev/null", "w", stderr);
                execlp("Xvfb", "Xvfb", candidate.c_str(), "-screen", "0", "1024x768x24", "-noreset", nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            name = candidate;
        }
    }
    ~Display()
    {
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    }

    std::string name;
    pid_t xvfb = -1;
};

struct Launch {
    bool ok = false;
    double first_frame_ms = 0;
    double peak_memory_mib = 0; // VmHWM once the game screen ticks
    double first_intro_tick_ms = 0;
    double game_screen_ms = 0;
};

// The first frame's time and the first tick time of each screen letter in the log; -1 when none yet.
void ReadLog(const fs::path& log, long long& painted, long long& intro, long long& game)
{
    painted = intro = game = -1;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long micros = 0;
        char screen = 0;
        if (!(fields >> micros >> screen))
            continue;
        if (screen == 'f' && painted < 0)
            painted = micros;
        if (screen == 'i' && intro < 0)
            intro = micros;
        if (screen == 'g' && game < 0)
            game = micros;
    }
}

// The child's peak resident memory in MiB, 0 when it cannot be read.
double PeakMemoryMib(pid_t child)
{
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

Launch LaunchOnce(const std::string& program, const std::string& display, const fs::path& work)
{
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const fs::path log = work / "ticks";
    Launch result;
    const long long start = MonotonicMicros();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("QUORVANE_TICK_LOG", log.c_str(), 1);
        setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(127);
    }
    if (child < 0)
        return result;
    // The log is buffered: the game screen's first line shows up a few hundred ticks late, but its
    // time is the tick's own.
    long long painted = -1;
    long long intro = -1;
    long long game = -1;
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    while (game < 0 && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return result;
        std::this_thread::sleep_for(kPollInterval);
        ReadLog(log, painted, intro, game);
    }
    result.peak_memory_mib = PeakMemoryMib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    ReadLog(log, painted, intro, game);
    if (painted < 0 || intro < 0 || game < 0)
        return result;
    result.ok = true;
    result.first_frame_ms = static_cast<double>(painted - start) / 1000.0;
    result.first_intro_tick_ms = static_cast<double>(intro - start) / 1000.0;
    result.game_screen_ms = static_cast<double>(game - start) / 1000.0;
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Startup(benchmark::State& state)
{
    const std::string program = (fs::path(ExecutableFolder()).parent_path() / "quorvane").string();
    if (!fs::exists(program)) {
        state.SkipWithError(("no " + program + ": build the quorvane target first").c_str());
        return;
    }
    static Display display;
    const fs::path work = fs::temp_directory_path() / ("qv_bench_startup_" + std::to_string(::getpid()));
    std::vector<double> frame;
    std::vector<double> intro;
    std::vector<double> game;
    std::vector<double> memory;
    for (auto _ : state) {
        const Launch launch = LaunchOnce(program, display.name, work);
        if (!launch.ok) {
            state.SkipWithError("the program did not reach the game screen");
            break;
        }
        frame.push_back(launch.first_frame_ms);
        memory.push_back(launch.peak_memory_mib);
        intro.push_back(launch.first_intro_tick_ms);
        game.push_back(launch.game_screen_ms);
        state.SetIterationTime(launch.game_screen_ms / 1000.0);
    }
    fs::remove_all(work);
    if (intro.empty())
        return;
    state.counters["first_frame_ms"] = Median(frame);
    state.counters["first_frame_worst_ms"] = *std::max_element(frame.begin(), frame.end());
    state.counters["peak_memory_mib"] = Median(memory);
    state.counters["first_intro_tick_ms"] = Median(intro);
    state.counters["first_intro_tick_worst_ms"] = *std::max_element(intro.begin(), intro.end());
    state.counters["game_screen_ms"] = Median(game);
    state.counters["game_screen_worst_ms"] = *std::max_element(game.begin(), game.end());
}

} // namespace

BENCHMARK(Startup)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
