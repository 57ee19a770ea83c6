#!/usr/bin/env bash
# Measures the real game under Xvfb beside our own minimal SDL reference program, run in the same
# session: time from start to the first frame on the screen, CPU use (per cent of one core) and tick
# intervals while paused, while the demo plays, while the window is hidden and after it is shown
# again, and memory (peak resident, and the resident set split into heap and shared libraries).
# The reference program opens an 800 x 600 window, shows one frame and then idles in a 10 ms loop: it
# is the "first window" yardstick and the empty loop's floor under the paused figure.
# Usage: scripts/measure.sh [build-dir] [seconds per short stretch, default 10] [demo seconds, default 60]
# Targets: first intro frame <= 50 ms; paused at or below the reference loop, 0 ticks/s once still;
# hidden 0 ticks/s; demo <= 1 %, ticks median 10 ms, p99 <= 12 ms; peak memory <= 20 MiB.
# Other builds on the machine make the figures noisy: run it three times and say what the load was.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
demo_seconds=${3:-60}
[ -x "$build/quorvane" ] || { echo "no $build/quorvane: build the quorvane target first" >&2; exit 1; }

exec python3 - "$build" "$seconds" "$demo_seconds" "$PWD/tests/e2e" <<'PYTHON'
import os, statistics, subprocess, sys, tempfile, time
sys.dont_write_bytecode = True
build, seconds, demo_seconds, e2e = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
sys.path.insert(0, e2e)
from qvdrive import Display, Game, clip_size, poll
from scenarios import DEMO_BUTTON, EXIT_BUTTON, wait_still

HZ = os.sysconf("SC_CLK_TCK")
MIB = 1024 * 1024
work = tempfile.mkdtemp(prefix="qv-measure-")
tick_log = os.path.join(work, "ticks")
display = Display(work)
game = None


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ  # utime, stime


def log_lines():
    if not os.path.exists(tick_log):
        return []
    with open(tick_log) as f:
        return [line.split() for line in f if line.strip()]


def ticks():
    """Tick times (microseconds); a line with the letter f marks the first frame, not a tick."""
    return [int(fields[0]) for fields in log_lines() if fields[1:] != ["f"]]


def first_paint():
    return next((int(fields[0]) for fields in log_lines() if fields[1:] == ["f"]), None)


def stretch(pid, name, length):
    """Holds on for `length` seconds of whatever the program is doing now; returns the CPU figures and the span."""
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(length)
    c1, t1 = cpu_seconds(pid), time.monotonic()
    return name, 100 * (c1 - c0) / (t1 - t0), t0, t1


def report(name, cpu, t0, t1, times, floor):
    """The tick log is written through a buffer: read it after the program has ended."""
    inside = [t / 1e6 for t in times if t0 <= t / 1e6 <= t1]
    ratio = f" ({cpu / floor:.2f} x the reference loop)" if floor else ""
    head = f"{name}: CPU {cpu:.2f} % of one core{ratio} over {t1 - t0:.1f} s; {len(inside) / (t1 - t0):.1f} ticks/s"
    gaps = sorted(1000 * (b - a) for a, b in zip(inside, inside[1:]))
    if not gaps:
        print(head, flush=True)
        return
    p99 = gaps[min(len(gaps) - 1, int(len(gaps) * 0.99))]
    print(f"{head}; {len(gaps)} tick intervals: median {statistics.median(gaps):.2f} ms, p99 {p99:.2f} ms, "
          f"longest {gaps[-1]:.2f} ms", flush=True)


def memory(pid):
    """Peak and current resident memory in bytes, split by what the pages hold."""
    figures = {"peak": 0, "rss": 0, "anonymous": 0, "heap": 0, "other private": 0, "libraries": 0,
               "program": 0, "other files": 0}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM"):
                figures["peak"] = int(line.split()[1]) * 1024
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("Rss", "Anonymous"):
                figures[key.lower() if key == "Rss" else "anonymous"] = int(value.split()[0]) * 1024
    program = os.path.realpath(f"/proc/{pid}/exe")
    libraries = {}
    path = ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and ":" not in fields[0]:
                path = fields[5] if len(fields) > 5 else ""
                continue
            if fields[0] != "Rss:":
                continue
            size = int(fields[1]) * 1024
            if path == "[heap]":
                figures["heap"] += size
            elif path == program:
                figures["program"] += size
            elif ".so" in os.path.basename(path):
                figures["libraries"] += size
                libraries[os.path.basename(path)] = libraries.get(os.path.basename(path), 0) + size
            elif path == "" or path.startswith("["):
                figures["other private"] += size
            else:
                figures["other files"] += size
    figures["top libraries"] = sorted(libraries.items(), key=lambda item: -item[1])[:6]
    return figures


def print_memory(name, figures, reference=None):
    ratio = f" ({figures['peak'] / reference['peak']:.2f} x the reference)" if reference else ""
    print(f"{name} memory: peak resident (VmHWM) {figures['peak'] / MIB:.1f} MiB{ratio}; resident now "
          f"{figures['rss'] / MIB:.1f} MiB = anonymous {figures['anonymous'] / MIB:.1f} MiB "
          f"(heap {figures['heap'] / MIB:.1f}, other private maps {figures['other private'] / MIB:.1f}) + "
          f"shared libraries {figures['libraries'] / MIB:.1f} MiB + program {figures['program'] / MIB:.1f} MiB "
          f"+ other files {figures['other files'] / MIB:.1f} MiB", flush=True)
    print("    largest libraries: " + ", ".join(f"{n} {s / MIB:.1f}" for n, s in figures["top libraries"]), flush=True)


# Polls one row of the screen where a window appears, every 2 ms, and prints the CLOCK_MONOTONIC
# time at which it first shows many colours: a drawn first frame on the screen, not a cleared window.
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


# The reference program: an 800 x 600 window with one frame of coloured stripes, then a loop that
# does nothing but wake every 10 ms on the X connection, as the game's loop does, for argv[1] seconds.
# It prints the CPU it used in the loop.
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
    double seconds = argc > 1 ? atof(argv[1]) : 10;
    /* Drawn in plain memory, as the game draws: no graphics-card driver is loaded. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                     SDL_WINDOW_BORDERLESS);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 1;
    Display* d = info.info.x11.display;
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s) return 1;
    for (int i = 0; i < 16; ++i) {
        SDL_Rect stripe = {i * 50, 0, 50, 600};
        SDL_FillRect(s, &stripe, SDL_MapRGB(s->format, (Uint8)(i * 16), (Uint8)(255 - i * 16), (Uint8)(i * 40)));
    }
    SDL_UpdateWindowSurface(w);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    double c0 = cpu();
    Uint32 end = SDL_GetTicks() + (Uint32)(seconds * 1000);
    while (SDL_GetTicks() < end) {
        XFlush(d);
        struct pollfd p = {XConnectionNumber(d), POLLIN, 0};
        if (XEventsQueued(d, QueuedAlready) || poll(&p, 1, 10) != 0)
            while (SDL_PollEvent(&e)) {}
    }
    printf("%.2f\n", 100 * (cpu() - c0) / seconds);
    return 0;
}
"""


def compile_c(name, text, *flags):
    source = os.path.join(work, name + ".c")
    binary = os.path.join(work, name)
    with open(source, "w") as f:
        f.write(text)
    if subprocess.run(["cc", "-O2", "-o", binary, source, *flags], capture_output=True).returncode != 0:
        return None
    return binary


def first_frame_watcher():
    """Starts the watcher on the display; None when it cannot be built here."""
    binary = compile_c("first_frame", FIRST_FRAME_C, "-lX11")
    if not binary:
        return None
    watcher = subprocess.Popen([binary], stdout=subprocess.PIPE, text=True,
                               env={**os.environ, "DISPLAY": display.name})
    if watcher.stdout.readline().strip() != "ready":
        watcher.kill()
        return None
    return watcher


def first_frame(watcher, launched):
    """Milliseconds from launch to the first drawn frame, or None."""
    if not watcher:
        return None
    try:
        return 1000 * (float(watcher.communicate(timeout=10)[0].strip()) - launched)
    except (subprocess.TimeoutExpired, ValueError):
        watcher.kill()
        return None


def run_reference():
    """The reference program's first frame (ms), loop CPU (%) and memory; None when it cannot be built."""
    flags = subprocess.run(["sdl2-config", "--cflags", "--libs"], capture_output=True, text=True).stdout.split()
    binary = compile_c("reference", REFERENCE_C, *flags, "-lX11")
    if not binary:
        return None
    watcher = first_frame_watcher()
    launched = time.monotonic()
    proc = subprocess.Popen([binary, str(seconds)], stdout=subprocess.PIPE, text=True,
                            env={**os.environ, "DISPLAY": display.name})
    frame = first_frame(watcher, launched)
    time.sleep(min(2.0, seconds / 2))
    mem = memory(proc.pid)
    out, _ = proc.communicate(timeout=seconds + 30)
    return {"frame": frame, "cpu": float(out) if proc.returncode == 0 else None, "memory": mem}


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


try:
    print(f"load average at start: {load()} on {os.cpu_count()} cores", flush=True)
    display.start()
    reference = run_reference()
    floor = reference["cpu"] if reference else None
    if reference:
        frame = f"{reference['frame']:.0f} ms" if reference["frame"] is not None else "not seen"
        print(f"reference program: start to first frame on the screen: {frame}; its empty 10 ms loop: CPU "
              f"{floor:.2f} % of one core", flush=True)
        print_memory("reference", reference["memory"])
    else:
        print("reference program: cannot be built here", flush=True)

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
    frame = first_frame(watcher, launched)
    if frame is None:
        print("first intro frame: the watcher saw nothing", flush=True)
    else:
        ratio = f" ({frame / reference['frame']:.2f} x the reference)" if reference and reference["frame"] else ""
        print(f"start to first intro frame on the screen: {frame:.0f} ms{ratio}", flush=True)

    pid = game.proc.pid
    game.key("space")
    game.wait_geometry(800, 600)
    wait_still(game, (0, 0, 240, 120), 15, "the start-up slide")
    time.sleep(1)
    game.key("Escape")
    # The pause label blinks for a moment before it holds still.
    time.sleep(6)
    stretches = [stretch(pid, "paused", seconds)]
    game.key("Shift_L")
    time.sleep(0.5)
    w, h = clip_size(os.path.join(build, "clp", "but17.clp"))
    game.click(DEMO_BUTTON[0] + w // 2, DEMO_BUTTON[1] + h // 2)
    time.sleep(2)
    stretches.append(stretch(pid, "demo", demo_seconds))
    game_memory = memory(pid)
    # Hidden (unmapped: Xvfb has no window manager to minimise into), then shown again, the demo running.
    game.xdo("windowunmap", "--sync", game.window)
    time.sleep(0.5)
    stretches.append(stretch(pid, "hidden", seconds))
    game.xdo("windowmap", "--sync", game.window)
    time.sleep(0.5)
    stretches.append(stretch(pid, "shown again", seconds))
    # Leave through the exit button and its confirmation, so that the tick log is complete.
    w, h = clip_size(os.path.join(build, "clp", "but10.clp"))
    game.click(EXIT_BUTTON[0] + w // 2, EXIT_BUTTON[1] + h // 2)
    time.sleep(1)
    if game.proc.poll() is None:
        game.key("Return")
    game.wait_exit(20)
    painted = first_paint()
    if painted is not None:
        print(f"start to the first frame painted, by the program's own log: {painted / 1e3 - 1000 * launched:.0f} ms",
              flush=True)
    for name, cpu, t0, t1 in stretches:
        report(name, cpu, t0, t1, ticks(), floor)
    print_memory("game (after the demo)", game_memory, reference["memory"] if reference else None)
    print(f"load average at end: {load()}", flush=True)
finally:
    if game:
        game.stop()
    display.stop()
    subprocess.run(["rm", "-rf", work])
PYTHON
