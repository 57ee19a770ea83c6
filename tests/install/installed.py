"""The program as a player gets it: installed, from its command line, with its desktop files.

Usage: python3 installed.py command-line BUILD_DIR
       python3 installed.py prefix BUILD_DIR
       python3 installed.py package-layout BUILD_DIR SOURCE_DIR [cmake option ...]
command-line: --help, --version, a wrong option and an empty data folder.
prefix: `cmake --install BUILD_DIR --prefix DIR`, the desktop files through Debian's validators, the
  installed program started from / under Xvfb, with the build folder hidden, up to the game screen, and its
  message when main.dat is missing.
package-layout: a second build configured as a distribution packages it (the program in games/, the data in
  share/games/quorvane), installed with DESTDIR into a staging folder and started from there the same way.
Prints PASS, FAIL or SKIP lines; exit status 1 when a check failed.
"""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from qvdrive import Display, Failure, Game, Skip, finish_work, poll  # noqa: E402

DESKTOP_ID = "org.example.quorvane"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
EXIT_BUTTON = (750, 5)  # the game screen's exit button (clip but10), window coordinates


def run(command, timeout=60, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout, **options)


def headless_env():
    """An environment without any display, so that the program answers on standard error only."""
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    return env


# --- command line -----------------------------------------------------------------------------------------

def check_command_line(build, work):
    program = os.path.join(build, "quorvane")
    empty = os.path.join(work, "empty data")
    os.makedirs(empty)
    half = os.path.join(work, "half")
    os.makedirs(os.path.join(half, "clp"))
    version = read_project_version(build)
    # (arguments, exit status, text that must be in standard output, text that must be in standard error)
    cases = [
        (["--help"], 0, ["Usage: quorvane", "--data-dir DIR", "Keys:", "Space", "quorvane.dat"], []),
        (["-h"], 0, ["Usage: quorvane"], []),
        (["--version"], 0, [f"quorvane {version}\n"], []),
        (["--version", "--bogus"], 0, [f"quorvane {version}"], []),
        (["--bogus"], 2, [], ["unknown option '--bogus'", "quorvane --help"]),
        (["extra"], 2, [], ["unexpected argument 'extra'"]),
        (["--data-dir"], 2, [], ["--data-dir needs a folder"]),
        (["--data-dir="], 2, [], ["--data-dir needs a folder"]),
        (["--data-dir", empty], 1, [], ["main.dat and clp/ are missing", empty]),
        ([f"--data-dir={half}"], 1, [], ["main.dat is missing", half]),
        (["--data-dir", os.path.join(work, "nowhere")], 1, [], ["no such folder"]),
    ]
    for arguments, status, out_texts, err_texts in cases:
        result = run([program, *arguments], cwd=work, env=headless_env(), timeout=30)
        what = f"quorvane {' '.join(arguments)}"
        if result.returncode != status:
            raise Failure(f"{what}: exit status {result.returncode}, expected {status}; stderr: {result.stderr!r}")
        for text in out_texts:
            if text not in result.stdout:
                raise Failure(f"{what}: standard output lacks {text!r}: {result.stdout!r}")
        for text in err_texts:
            if text not in result.stderr:
                raise Failure(f"{what}: standard error lacks {text!r}: {result.stderr!r}")
        if status != 0 and result.stdout:
            raise Failure(f"{what}: a failure printed on standard output: {result.stdout!r}")
    # Software centres show the metainfo's newest release: it must be the version the program reports.
    metainfo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                            f"{DESKTOP_ID}.metainfo.xml")
    releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
    if not releases or releases[0].get("version") != version:
        raise Failure(f"the metainfo's newest release is {releases[0].get('version') if releases else None}, "
                      f"the program's version {version}")


def read_project_version(build):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.strip().partition("=")[2]
    raise Failure("no CMAKE_PROJECT_VERSION in the build's CMakeCache.txt")


# --- installed files --------------------------------------------------------------------------------------

def check_installed_files(root, bin_dir, data_dir):
    """The files of an install under root: program, data, desktop entry, icons, metainfo, manual page."""
    expected = [os.path.join(bin_dir, "quorvane"), os.path.join(data_dir, "main.dat"),
                os.path.join(data_dir, "clp", "bg0.clp"), os.path.join(data_dir, "wav", "i0.wav"),
                os.path.join(data_dir, "icon32.bmp"),
                os.path.join(root, "share", "applications", f"{DESKTOP_ID}.desktop"),
                os.path.join(root, "share", "metainfo", f"{DESKTOP_ID}.metainfo.xml"),
                os.path.join(root, "share", "man", "man6", "quorvane.6.gz"),
                os.path.join(root, "share", "doc", "quorvane", "copyright")]
    for path in expected:
        if not os.path.isfile(path):
            raise Failure(f"not installed: {path}")
    # Tools, tests and benchmarks stay in the build.
    if os.listdir(bin_dir) != ["quorvane"]:
        raise Failure(f"{bin_dir} holds {sorted(os.listdir(bin_dir))}, not just quorvane")
    for size in ICON_SIZES:
        path = os.path.join(root, "share", "icons", "hicolor", f"{size}x{size}", "apps", "quorvane.png")
        if not os.path.isfile(path):
            raise Failure(f"not installed: {path}")
        with open(path, "rb") as f:
            head = f.read(26)
        width, height, depth, colour = struct.unpack(">IIBB", head[16:26]) if len(head) == 26 else (0, 0, 0, 0)
        if head[:8] != b"\x89PNG\r\n\x1a\n" or (width, height, depth, colour) != (size, size, 8, 6):
            raise Failure(f"{path} is not a {size}x{size} RGBA PNG")
    for tool in ("desktop-file-validate", "appstreamcli"):
        if not shutil.which(tool):
            raise Failure(f"{tool} is not installed (scripts/install-deps.sh installs it)")
    for command in (["desktop-file-validate", os.path.join(root, "share", "applications", f"{DESKTOP_ID}.desktop")],
                    ["appstreamcli", "validate", "--no-net", "--pedantic",
                     os.path.join(root, "share", "metainfo", f"{DESKTOP_ID}.metainfo.xml")]):
        result = run(command)
        # desktop-file-validate says nothing when the file is clean; appstreamcli prints its verdict.
        if result.returncode != 0 or (command[0] == "desktop-file-validate" and result.stdout.strip()):
            raise Failure(f"{' '.join(command)}: exit {result.returncode}: {result.stdout}{result.stderr}")


# --- starting the installed program -----------------------------------------------------------------------

def hiding_works(folder):
    """True when a private mount namespace can lay an empty folder over `folder` (root with mount rights)."""
    if not shutil.which("unshare"):
        return False
    result = run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                  'mount -t tmpfs -o size=64k qv-hidden "$1" && ! ls -A "$1" | grep -q .', "sh", folder])
    return result.returncode == 0


class InstalledGame(Game):
    """The installed program started from / with the build folder hidden behind an empty one."""

    def __init__(self, display, binary, data_home, work, label, hidden):
        super().__init__(display, binary, data_home, work, label)
        self.hidden = hidden

    def start(self):
        command = [self.binary]
        if self.hidden:
            command = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                       'mount -t tmpfs -o size=64k qv-hidden "$1" && shift && cd / && exec "$@"', "sh",
                       self.hidden, self.binary]
        self.started_at = time.monotonic()
        self.proc = subprocess.Popen(command, env=self.env(), cwd="/",
                                     stdout=open(os.path.join(self.work, f"{self.label}.stdout"), "w"),
                                     stderr=open(self.stderr_path, "w"))
        return self


def clip_picture(path):
    """The first picture of a clip file: width, height, its pixels as RGB and which of them are opaque."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 40 or data[:12] != b"morvanto clp":
        raise Failure(f"{path} is not a clip file")
    w, h, kind = struct.unpack_from("<iii", data, 28)
    pixels = data[40:40 + w * h * 3]
    plane = data[40 + w * h * 3:40 + w * h * 4] if 4 <= kind <= 6 else bytes(w * h)
    if len(pixels) != w * h * 3 or len(plane) != w * h:
        raise Failure(f"{path} is cut short")
    rgb = [(pixels[i + 2], pixels[i + 1], pixels[i]) for i in range(0, len(pixels), 3)]
    return w, h, rgb, [value == 0 for value in plane]


def shows_picture(shot, left, top, picture, tolerance=10):
    """True when at least 90 % of the picture's opaque pixels are on screen at (left, top)."""
    w, h, rgb, opaque = picture
    total = matching = 0
    for y in range(h):
        for x in range(w):
            if not opaque[y * w + x]:
                continue
            total += 1
            if all(abs(a - b) <= tolerance for a, b in zip(shot.pixel(left + x, top + y), rgb[y * w + x])):
                matching += 1
    return total > 0 and matching >= 0.9 * total


def play_installed(display, program, data_dir, work, label, hidden):
    """Starts the installed program, passes the intro and waits for the game screen drawn from data_dir."""
    exit_button = clip_picture(os.path.join(data_dir, "clp", "but10.clp"))
    home = tempfile.mkdtemp(prefix="home-", dir=work)
    game = InstalledGame(display, program, home, work, label, hidden)
    try:
        game.start()
        game.find_window(timeout=30)
        game.wait_geometry(400, 400, timeout=30)
        game.key("space")
        game.wait_geometry(800, 600, timeout=30)

        def game_screen():
            if game.proc.poll() is not None:
                raise Failure(f"quorvane ended with {game.proc.returncode}: {game.stderr()}")
            shot, x, y = game.window_shot()
            return (shot, x, y) if shows_picture(shot, x + EXIT_BUTTON[0], y + EXIT_BUTTON[1], exit_button) else None
        shot, x, y = poll(game_screen, 30, 0.2, "the game screen's exit button")
        shot.save_png(os.path.join(work, f"{label}-game-screen.png"), x, y, 800, 600)
    finally:
        game.stop()


def check_missing_data(program, data_dir, work):
    """Without main.dat the installed program names it and its data folder, and exits with status 1."""
    os.rename(os.path.join(data_dir, "main.dat"), os.path.join(data_dir, "main.dat.away"))
    try:
        result = run([program], cwd="/", env=headless_env(), timeout=30)
    finally:
        os.rename(os.path.join(data_dir, "main.dat.away"), os.path.join(data_dir, "main.dat"))
    if result.returncode != 1 or "main.dat is missing" not in result.stderr or data_dir not in result.stderr:
        raise Failure(f"without main.dat: exit {result.returncode}, stderr {result.stderr!r}; expected status 1 "
                      f"and a message naming main.dat and {data_dir}")


def check_missing_data_shown(display, program, data_dir, work):
    """With a display the player sees the message too: the system's box fails on a lean desktop (as under
    this Xvfb), and then the program shows it in its own window, named for it, until Enter; or it just ends."""
    os.rename(os.path.join(data_dir, "main.dat"), os.path.join(data_dir, "main.dat.away"))
    game = InstalledGame(display, program, tempfile.mkdtemp(prefix="home-", dir=work), work, "missing", None)
    xdotool_env = {**os.environ, "DISPLAY": display.name}
    try:
        game.start()

        def shown_or_ended():
            if game.proc.poll() is not None:
                return "ended"
            found = run(["xdotool", "search", "--name", "^Quorvane: error"], env=xdotool_env).stdout.split()
            return found[0] if found else None
        window = poll(shown_or_ended, 30, 0.1, "the message in the window or the program's end")
        if window != "ended":
            run(["xdotool", "windowfocus", window, "key", "Return"], env=xdotool_env)
        code = game.wait_exit(15)
    finally:
        game.stop()
        os.rename(os.path.join(data_dir, "main.dat.away"), os.path.join(data_dir, "main.dat"))
    if code != 1 or "main.dat is missing" not in game.stderr() or data_dir not in game.stderr():
        raise Failure(f"without main.dat, on a display: exit {code}, stderr {game.stderr()!r}; expected status 1 "
                      f"and a message naming main.dat and {data_dir}")


def with_display(work, action):
    for tool in ("Xvfb", "xdotool", "import", "xdpyinfo"):
        if not shutil.which(tool):
            raise Skip(f"{tool} is not installed")
    display = Display(work)
    try:
        display.start()
        action(display)
    finally:
        display.stop()


def check_prefix(build, work, say):
    prefix = os.path.join(work, "prefix")
    result = run(["cmake", "--install", build, "--prefix", prefix], timeout=300)
    if result.returncode != 0:
        raise Failure(f"cmake --install: {result.stdout}{result.stderr}")
    data_dir = os.path.join(prefix, "share", "quorvane")
    check_installed_files(prefix, os.path.join(prefix, "bin"), data_dir)
    program = os.path.join(prefix, "bin", "quorvane")
    check_missing_data(program, data_dir, work)
    hidden = build if hiding_works(build) else None
    if not hidden:
        say("  note: the build folder stays visible (hiding it needs root and mount namespaces)")

    def on_display(display):
        play_installed(display, program, data_dir, work, "prefix", hidden)
        check_missing_data_shown(display, program, data_dir, work)
    with_display(work, on_display)


def check_package_layout(build, source, options, work, say):
    tree = os.path.join(build, "install-layout")
    configure = ["cmake", "-S", source, "-B", tree, "-DCMAKE_INSTALL_PREFIX=/usr", "-DCMAKE_INSTALL_BINDIR=games",
                 "-DQV_DATADIR=share/games/quorvane", "-DQV_TESTS=OFF", "-DQV_BENCH=OFF", *options]
    for command, timeout in ((configure, 300),
                             (["cmake", "--build", tree, "-j2", "--target", "quorvane", "manual_page"], 1800)):
        started = time.monotonic()
        result = run(command, timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)}: {result.stdout[-3000:]}{result.stderr[-3000:]}")
        say(f"  {command[1]} {tree}: {time.monotonic() - started:.0f} s")
    stage = os.path.join(work, "stage")
    result = run(["cmake", "--install", tree], env={**os.environ, "DESTDIR": stage}, timeout=300)
    if result.returncode != 0:
        raise Failure(f"DESTDIR={stage} cmake --install: {result.stdout}{result.stderr}")
    root = os.path.join(stage, "usr")
    data_dir = os.path.join(root, "share", "games", "quorvane")
    check_installed_files(root, os.path.join(root, "games"), data_dir)
    if os.path.exists(os.path.join(root, "bin")) or os.path.exists(os.path.join(root, "share", "quorvane")):
        raise Failure("the package layout also installed into bin/ or share/quorvane/")
    program = os.path.join(root, "games", "quorvane")
    check_missing_data(program, data_dir, work)
    hidden = build if hiding_works(build) else None  # the second build lies inside the first
    if not hidden:
        say("  note: the build folders stay visible (hiding them needs root and mount namespaces)")
    with_display(work, lambda display: play_installed(display, program, data_dir, work, "package", hidden))


def main(argv):
    if len(argv) < 3 or argv[1] not in ("command-line", "prefix", "package-layout") or \
            (argv[1] == "package-layout" and len(argv) < 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    check, build = argv[1], os.path.abspath(argv[2])
    if not os.path.isfile(os.path.join(build, "quorvane")):
        print(f"FAIL: {check}: no quorvane in {build}: build it first")
        return 1
    # A timeout or Ctrl-C still ends the game and Xvfb through the finally blocks.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda signum, frame: sys.exit(128 + signum))
    work = tempfile.mkdtemp(prefix=f"qv-install-{check}-")
    os.chmod(work, 0o755)

    def say(text):
        print(text, flush=True)
    started = time.monotonic()
    failed = False
    try:
        if check == "command-line":
            check_command_line(build, work)
        elif check == "prefix":
            check_prefix(build, work, say)
        else:
            check_package_layout(build, os.path.abspath(argv[3]), argv[4:], work, say)
        say(f"PASS: {check} ({time.monotonic() - started:.1f} s)")
    except Skip as reason:
        say(f"SKIP: {check}: {reason}")
    except Failure as failure:
        failed = True
        say(f"FAIL: {check}: {failure}")
    finally:
        finish_work(work, failed, say)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
