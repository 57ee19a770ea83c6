#!/usr/bin/env bash
# Measures the real game under Xvfb: time from start to the first intro frame, CPU use (per cent of one core)
# and tick intervals while paused and while the demo plays, and peak resident memory.
# Usage: scripts/measure.sh [build-dir] [seconds per stretch, default 20]
# Targets: first intro frame < 100 ms; demo < 2 %; paused < 0.5 %; ticks median 10 ms, p99 <= 12 ms;
# peak memory < 40 MiB. Other builds on the machine make the figures noisy: run it twice. The last line
# measures an empty loop that wakes as often as the game does: the floor under the paused figure.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
[ -x "$build/quorvane" ] || { echo "no $build/quorvane: build the quorvane target first" >&2; exit 1; }

exec python3 - "$build" "$seconds" "$PWD/tests/e2e" <<'PYTHON'
import os, statistics, subprocess, sys, tempfile, time
sys.dont_write_bytecode = True
build, seconds, e2e = sys.argv[1], float(sys.argv[2]), sys.argv[3]
sys.path.insert(0, e2e)
from qvdrive import Display, Game, clip_size, poll
from scenarios import DEMO_BUTTON, EXIT_BUTTON, wait_still

HZ = os.sysconf("SC_CLK_TCK")
work = tempfile.mkdtemp(prefix="qv-measure-")
tick_log = os.path.join(work, "ticks")
display = Display(work)
game = None


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ  # utime, stime


def ticks():
    if not os.path.exists(tick_log):
        return []
    with open(tick_log) as f:
        return [int(line.split()[0]) for line in f if line.strip()]


def stretch(name):
    """Holds on for `seconds` of whatever the game is doing now; returns the CPU figures and the time span."""
    c0, t0 = cpu_seconds(game.proc.pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(game.proc.pid), time.monotonic()
    return name, 100 * (c1 - c0) / (t1 - t0), t0, t1


def report(name, cpu, t0, t1, times):
    """The tick log is written through a buffer: read it after the program has ended."""
    inside = [t / 1e6 for t in times if t0 <= t / 1e6 <= t1]
    gaps = sorted(1000 * (b - a) for a, b in zip(inside, inside[1:]))
    if not gaps:
        print(f"{name}: CPU {cpu:.2f} % of one core; no ticks logged", flush=True)
        return
    p99 = gaps[min(len(gaps) - 1, int(len(gaps) * 0.99))]
    print(f"{name}: CPU {cpu:.2f} % of one core over {t1 - t0:.1f} s; {len(gaps)} tick intervals: "
          f"median {statistics.median(gaps):.2f} ms, p99 {p99:.2f} ms, longest {gaps[-1]:.2f} ms", flush=True)


# Polls one row of the screen where the intro appears, every 2 ms, and prints the CLOCK_MONOTONIC
# time at which it first shows the intro's many colours: the first intro frame on the screen.
FIRST_FRAME_C = r"""
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>
int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window root = DefaultRootWindow(d);
    int w = DisplayWidth(d, 0), h = DisplayHeight(d, 0);
    puts("ready"); fflush(stdout);
    for (long i = 0; i < 10000; ++i) {
        XImage* row = XGetImage(d, root, (w - 400) / 2, h / 2, 400, 1, AllPlanes, ZPixmap);
        /* A drawn intro, not a cleared window: several distinct colours along the row. */
        unsigned long seen[8];
        int distinct = 0;
        for (int x = 0; row && x < 400 && distinct < 8; ++x) {
            unsigned long p = XGetPixel(row, x, 0) & 0xFFFFFF;
            int known = 0;
            for (int i = 0; i < distinct; ++i) known |= seen[i] == p;
            if (!known) seen[distinct++] = p;
        }
        if (row) XDestroyImage(row);
        if (distinct >= 8) {
            struct timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            printf("%ld.%09ld\n", (long)t.tv_sec, t.tv_nsec);
            return 0;
        }
        usleep(2000);
    }
    return 2;
}
"""


# The floor under the paused figure: a window that does nothing but wake every 10 ms on the X
# connection, as the game's loop does, and reports the CPU it used.
REFERENCE_C = r"""
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
static double cpu(void) {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}
int main(int argc, char** argv) {
    double seconds = atof(argv[1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("reference", 0, 0, 100, 100, SDL_WINDOW_BORDERLESS);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 1;
    Display* d = info.info.x11.display;
    SDL_Delay(500);
    double c0 = cpu();
    Uint32 end = SDL_GetTicks() + (Uint32)(seconds * 1000);
    while (SDL_GetTicks() < end) {
        SDL_Event e;
        XFlush(d);
        struct pollfd p = {XConnectionNumber(d), POLLIN, 0};
        if (XEventsQueued(d, QueuedAlready) || poll(&p, 1, 10) != 0)
            while (SDL_PollEvent(&e)) {}
    }
    printf("%.2f\n", 100 * (cpu() - c0) / seconds);
    return 0;
}
"""


def reference_loop():
    """CPU per cent of one core of the empty 10 ms loop, or None when it cannot be built here."""
    source = os.path.join(work, "reference.c")
    binary = os.path.join(work, "reference")
    with open(source, "w") as f:
        f.write(REFERENCE_C)
    flags = subprocess.run(["sdl2-config", "--cflags", "--libs"], capture_output=True, text=True).stdout.split()
    if subprocess.run(["cc", "-O2", "-o", binary, source, *flags, "-lX11"], capture_output=True).returncode != 0:
        return None
    run = subprocess.run([binary, str(seconds)], capture_output=True, text=True,
                         env={**os.environ, "DISPLAY": display.name})
    return float(run.stdout) if run.returncode == 0 else None


def first_frame_watcher():
    """Starts the watcher on the display; None when it cannot be built here."""
    source = os.path.join(work, "first_frame.c")
    binary = os.path.join(work, "first_frame")
    with open(source, "w") as f:
        f.write(FIRST_FRAME_C)
    if subprocess.run(["cc", "-O2", "-o", binary, source, "-lX11"], capture_output=True).returncode != 0:
        return None
    watcher = subprocess.Popen([binary], stdout=subprocess.PIPE, text=True,
                               env={**os.environ, "DISPLAY": display.name})
    if watcher.stdout.readline().strip() != "ready":
        watcher.kill()
        return None
    return watcher


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


try:
    print(f"load average at start: {load()} on {os.cpu_count()} cores", flush=True)
    display.start()
    home = tempfile.mkdtemp(prefix="home-", dir=work)
    game = Game(display, os.path.join(build, "quorvane"), home, work, "measure", {"QUORVANE_TICK_LOG": tick_log})
    watcher = first_frame_watcher()
    launched = time.monotonic()  # CLOCK_MONOTONIC, the clock of the tick log's microseconds
    game.start()
    game.find_window()
    mapped = time.monotonic()
    first_tick = poll(lambda: ticks(), 10, 0.01, "the first tick")[0] / 1e6
    print(f"start to window found: {1000 * (mapped - launched):.0f} ms; to the frame loop's first "
          f"tick: {1000 * (first_tick - launched):.0f} ms", flush=True)

    if watcher:
        try:
            seen = float(watcher.communicate(timeout=10)[0].strip())
            print(f"start to first intro frame on the screen: {1000 * (seen - launched):.0f} ms", flush=True)
        except (subprocess.TimeoutExpired, ValueError):
            watcher.kill()
            print("first intro frame: the watcher saw nothing", flush=True)

    game.key("space")
    game.wait_geometry(800, 600)
    wait_still(game, (0, 0, 240, 120), 15, "the start-up slide")
    time.sleep(1)
    game.key("Escape")
    time.sleep(1)
    stretches = [stretch("paused")]
    game.key("Shift_L")
    time.sleep(0.5)
    w, h = clip_size(os.path.join(build, "clp", "but17.clp"))
    game.click(DEMO_BUTTON[0] + w // 2, DEMO_BUTTON[1] + h // 2)
    time.sleep(2)
    stretches.append(stretch("demo"))
    with open(f"/proc/{game.proc.pid}/status") as f:
        peak = next(line.split()[1] for line in f if line.startswith("VmHWM"))
    # Leave through the exit button and its confirmation, so that the tick log is complete.
    w, h = clip_size(os.path.join(build, "clp", "but10.clp"))
    game.click(EXIT_BUTTON[0] + w // 2, EXIT_BUTTON[1] + h // 2)
    time.sleep(1)
    if game.proc.poll() is None:
        game.key("Return")
    game.wait_exit(20)
    for name, cpu, t0, t1 in stretches:
        report(name, cpu, t0, t1, ticks())
    print(f"peak resident memory (VmHWM): {int(peak) / 1024:.1f} MiB", flush=True)
    floor = reference_loop()
    if floor is not None:
        print(f"reference: an empty window waking every 10 ms on this machine: CPU {floor:.2f} % of one core",
              flush=True)
    print(f"load average at end: {load()}", flush=True)
finally:
    if game:
        game.stop()
    display.stop()
    subprocess.run(["rm", "-rf", work])
PYTHON
