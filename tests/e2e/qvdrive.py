"""Drives the real quorvane under Xvfb: display, process, window, input, screenshots and the settings file.

Standard library only; the outside tools are Xvfb, xdotool, ImageMagick's import and the build's qvdata.
Every wait is a bounded poll, so a stuck program fails a check instead of hanging the run.
"""
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

SETTINGS_KEY = "PeRsImMoN"
SCREEN_W, SCREEN_H = 1024, 768


class Failure(Exception):
    """A check a player would notice failed."""


class Skip(Exception):
    """A scenario cannot run yet; the reason says what is missing."""


def poll(condition, timeout, interval=0.05, what="condition"):
    """Calls condition until it returns something true, at most timeout seconds; returns that value."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


class Shot:
    """One screenshot of the whole X screen as raw RGB bytes."""

    def __init__(self, data, width=SCREEN_W, height=SCREEN_H):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        """The bytes of a rectangle, row after row (clipped to the screen)."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = [self.data[(r * self.width + x0) * 3:(r * self.width + x1) * 3] for r in range(y0, y1)]
        return b"".join(rows)

    def differing(self, other, x, y, w, h, tolerance=8):
        """Number of pixels of the rectangle whose colour differs by more than tolerance in some channel."""
        a, b = self.region(x, y, w, h), other.region(x, y, w, h)
        count = 0
        for i in range(0, len(a), 3):
            if (abs(a[i] - b[i]) > tolerance or abs(a[i + 1] - b[i + 1]) > tolerance
                    or abs(a[i + 2] - b[i + 2]) > tolerance):
                count += 1
        return count

    def colours(self, x, y, w, h, step=4):
        """Distinct colours of a sampled rectangle."""
        seen = set()
        for r in range(max(0, y), min(self.height, y + h), step):
            for c in range(max(0, x), min(self.width, x + w), step):
                seen.add(self.pixel(c, r))
        return seen

    def save_png(self, path, x=0, y=0, w=None, h=None):
        w = self.width if w is None else w
        h = self.height if h is None else h
        raw = bytearray()
        for r in range(y, y + h):
            raw.append(0)
            raw += self.data[(r * self.width + x) * 3:(r * self.width + x + w) * 3]

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            f.write(chunk(b"IEND", b""))


def read_rack(build):
    """(x, [y of each game number]) of the game buttons in the rack, from the build's rack.txt (written by
    the asset generator from the table the game uses)."""
    path = os.path.join(build, "rack.txt")
    x, ys = None, []
    try:
        with open(path, encoding="ascii") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                number, left, top = (int(field) for field in line.split())
                if number != len(ys) or x not in (None, left):
                    raise ValueError(f"unexpected line {line.strip()!r}")
                x = left
                ys.append(top)
    except (OSError, ValueError) as error:
        raise Failure(f"{path}: {error}") from error
    if not ys:
        raise Failure(f"{path} lists no rack places")
    return x, ys


def clip_size(path):
    """Width and height of the first picture of a clip file (what frame 0 shows)."""
    with open(path, "rb") as f:
        head = f.read(40)
    if len(head) < 36 or head[:12] != b"morvanto clp":
        raise Failure(f"{path} is not a clip file")
    return struct.unpack_from("<ii", head, 28)


def clip_picture(path):
    """The first picture of a clip file: width, height, its pixels as RGB bytes and its transparency
    plane (0 opaque, 255 transparent; None when the picture has none)."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 40 or data[:12] != b"morvanto clp":
        raise Failure(f"{path} is not a clip file")
    w, h, kind = struct.unpack_from("<iii", data, 28)
    start = 40
    bgr = data[start:start + w * h * 3]
    plane = data[start + w * h * 3:start + w * h * 4] if 4 <= kind <= 6 else None
    if len(bgr) != w * h * 3 or (plane is not None and len(plane) != w * h):
        raise Failure(f"{path} is cut short")
    rgb = bytearray(len(bgr))
    rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
    return w, h, bytes(rgb), plane


class Display:
    """A private Xvfb server on a free display number."""

    def __init__(self, work, width=SCREEN_W, height=SCREEN_H, dpi=None):
        self.work = work
        self.width, self.height, self.dpi = width, height, dpi
        self.proc = None
        self.name = None

    def start(self):
        for number in range(90, 200):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            name = f":{number}"
            log = open(os.path.join(self.work, f"xvfb{number}.log"), "w")
            # Only the server's built-in fonts, as on a lean desktop: SDL's own message box then cannot
            # be shown, whatever font packages this machine has, and the program's fallback is tested.
            density = ["-dpi", str(self.dpi)] if self.dpi else []
            proc = subprocess.Popen(["Xvfb", name, "-screen", "0", f"{self.width}x{self.height}x24", "-noreset",
                                     "-fp", "built-ins", *density],
                                    stdout=log, stderr=subprocess.STDOUT)
            try:
                poll(lambda: proc.poll() is not None or self._answers(name), 10, 0.1, "Xvfb")
            except Failure:
                pass
            if proc.poll() is None and self._answers(name):
                self.proc, self.name = proc, name
                return
            stop_process(proc)  # lost a race for this number: try the next
        raise Failure("no free X display number")

    @staticmethod
    def _answers(name):
        return subprocess.run(["xdpyinfo", "-display", name], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def stop(self):
        if self.proc:
            stop_process(self.proc)
            self.proc = None


def stop_process(proc, grace=3.0):
    """Ends a process this runner started: TERM, then KILL after a grace period."""
    if proc.poll() is not None:
        return proc.returncode
    proc.send_signal(signal.SIGTERM)
    try:
        return proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        return proc.wait(grace)


class Game:
    """One run of quorvane with a private data folder, found and driven through its window.

    Every xdotool call is checked: the window of a program that has ended cannot answer, and an empty
    answer from a failed call would otherwise pass for data."""

    def __init__(self, display, binary, data_home, work, label, extra_env=None):
        self.display, self.binary, self.data_home, self.work = display, binary, data_home, work
        self.label = label
        self.extra_env = extra_env or {}
        self.proc = None
        self.window = None
        self.stderr_path = os.path.join(work, f"{label}.stderr")
        self.started_at = None

    def env(self):
        env = dict(os.environ)
        env.update({"DISPLAY": self.display.name, "SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": self.data_home})
        env.pop("SDL_VIDEODRIVER", None)  # ctest sets dummy for unit tests; this run needs X11
        env.pop("WAYLAND_DISPLAY", None)
        env.update(self.extra_env)
        return env

    def start(self, *arguments):
        self.started_at = time.monotonic()
        self.proc = subprocess.Popen([self.binary, *arguments], env=self.env(), cwd=self.work,
                                     stdout=open(os.path.join(self.work, f"{self.label}.stdout"), "w"),
                                     stderr=open(self.stderr_path, "w"))
        return self

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env={**os.environ, "DISPLAY": self.display.name},
                              capture_output=True, text=True, timeout=20)

    def xdo(self, *args):
        """Runs xdotool and returns its output; a failed call is a Failure, never an empty answer."""
        result = self._xdotool(*args)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))}: exit {result.returncode}: {result.stderr.strip()}")
        return result.stdout

    def search(self, pattern):
        """Ids of the windows whose name matches; None (not an empty list) when the search itself failed,
        so that a caller polling for a window takes a failed call as "not yet"."""
        result = self._xdotool("search", "--name", pattern)
        if result.returncode == 0:
            return result.stdout.split()
        # xdotool ends with 1 and says nothing when no window matches; anything else is a failed call.
        if result.returncode == 1 and not result.stdout.strip() and not result.stderr.strip():
            return []
        return None

    def alive(self, what):
        """Fails when the program has ended; what says what it ended before."""
        if self.proc.poll() is not None:
            raise Failure(f"quorvane ended with {self.proc.returncode} before {what}: " + self.stderr())

    def find_window(self, pattern="^Quorvane$", timeout=15, what="showing a window"):
        """Waits for the program's window with a matching name; it must not end meanwhile."""
        def found():
            self.alive(what)
            ids = self.search(pattern)
            return ids[0] if ids else None
        self.window = poll(found, timeout, 0.05, f"a window named {pattern}")
        return self.window

    def window_name(self):
        return self.xdo("getwindowname", self.window).rstrip("\n")

    def geometry(self):
        values = {}
        for line in self.xdo("getwindowgeometry", "--shell", self.window).splitlines():
            key, _, value = line.partition("=")
            values[key] = value
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def wait_geometry(self, width, height, timeout=15):
        """Waits until the window has this size and is centred on the screen; returns its geometry."""
        want = ((self.display.width - width) // 2, (self.display.height - height) // 2, width, height)
        last = []

        def matches():
            if self.proc.poll() is not None:
                raise Failure(f"quorvane ended with {self.proc.returncode}: " + self.stderr())
            g = self.geometry()
            last[:] = [g]
            return g if g == want else None
        try:
            return poll(matches, timeout, 0.05, f"a centred {width}x{height} window")
        except Failure as e:
            raise Failure(f"{e}; last geometry {last}") from None

    def focus(self):
        self.xdo("windowfocus", self.window)

    def key(self, *keys, delay=60):
        self.focus()
        self.xdo("key", "--delay", delay, *keys)

    def type_text(self, text):
        self.focus()
        self.xdo("type", "--delay", 80, text)

    def click(self, x, y):
        """Left click at window-relative coordinates."""
        self.focus()
        self.xdo("mousemove", "--window", self.window, x, y)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        time.sleep(0.08)
        self.xdo("mouseup", 1)

    def move_pointer(self, x, y):
        self.xdo("mousemove", "--window", self.window, x, y)

    def shot(self):
        return take_shot(self.display)

    def window_shot(self):
        """Screenshot and the window's origin, so that callers can use window coordinates."""
        x, y, _, _ = self.geometry()
        return self.shot(), x, y

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"quorvane still running {timeout} s after it was asked to end") from None

    def stderr(self):
        try:
            with open(self.stderr_path) as f:
                return f.read().strip()
        except OSError:
            return ""

    def stop(self):
        if self.proc:
            stop_process(self.proc)


def take_shot(display):
    result = subprocess.run(["import", "-display", display.name, "-window", "root", "-depth", "8", "rgb:-"],
                            capture_output=True, timeout=30)
    if result.returncode != 0 or len(result.stdout) != display.width * display.height * 3:
        raise Failure(f"screenshot failed: {result.stderr.decode(errors='replace').strip()}")
    return Shot(result.stdout, display.width, display.height)


def settings_keys(qvdata, data_home):
    """The settings file's keys as a dict, or None when there is no file."""
    path = os.path.join(data_home, "quorvane", "quorvane.dat")
    if not os.path.exists(path):
        return None
    result = subprocess.run([qvdata, "dump", path, SETTINGS_KEY], capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise Failure(f"qvdata dump {path}: {result.stderr.strip()}")
    keys = {}
    for line in result.stdout.splitlines():
        key, sep, value = line.partition("=")
        if sep:
            keys[key] = value
    return keys


def write_settings(qvdata, data_home, text):
    """Seals a settings text as the data folder's settings file."""
    folder = os.path.join(data_home, "quorvane")
    os.makedirs(folder, exist_ok=True)
    result = subprocess.run([qvdata, "seal", "-", os.path.join(folder, "quorvane.dat"), SETTINGS_KEY],
                            input=text, capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise Failure(f"qvdata seal: {result.stderr.strip()}")


def copy_program(build, target):
    """Copies the executable and its data (clp/, wav/, main.dat) into target; returns the copy's path."""
    os.makedirs(target, exist_ok=True)
    shutil.copy2(os.path.join(build, "quorvane"), target)
    shutil.copytree(os.path.join(build, "clp"), os.path.join(target, "clp"))
    if os.path.isdir(os.path.join(build, "wav")):
        shutil.copytree(os.path.join(build, "wav"), os.path.join(target, "wav"))
    shutil.copy2(os.path.join(build, "main.dat"), target)
    return os.path.join(target, "quorvane")


def new_temp(prefix):
    return tempfile.mkdtemp(prefix=prefix)


def finish_work(work, failed, say=print):
    """Names the run's work folder when something failed or QV_E2E_KEEP is set; removes it otherwise."""
    if failed or os.environ.get("QV_E2E_KEEP"):
        say(f"screenshots and program output: {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
