"""What a player does with the real program, and what they should see and find in the settings file.

Positions are window coordinates of the game screen's layout; sizes of buttons and labels are read from the
build's clip files, so that a new picture of the same element does not break a check.
"""
import contextlib
import os
import re
import shutil
import subprocess
import tempfile
import time

from qvdrive import (Display, Failure, Game, clip_picture, clip_size, copy_program, poll, read_rack, settings_keys,
                     write_settings)

# Game screen layout (window coordinates); the rack's places come from the build (Context.rack_x, rack_y).
SLOT = (17, 10)
RESTART_BUTTON, DEMO_BUTTON, OPTIONS_BUTTON, TOP_TEN_BUTTON = (621, 274), (621, 306), (621, 338), (621, 372)
EXIT_BUTTON = (750, 5)
ABOUT_BUTTON = (623, 238)
PANEL = (257, 0, 288, 584)
DIALOG = (259, 127, 285, 173)
BOARD = (250, 0, 300, 600)
BOARD_BOTTOM = (252, 440, 296, 150)  # the lowest rows of every grid's well
NEXT_BOX = (661, 51, 70, 90)


class Context:
    def __init__(self, build, display, work, log):
        self.build, self.display, self.work, self.log = build, display, work, log
        self.binary = os.path.join(build, "quorvane")
        self.qvdata = os.path.join(build, "qvdata")
        self.rack_x, self.rack_y = read_rack(build)
        self.runs = 0
        self.games = []
        self.pictures = {}

    def temp(self, prefix):
        """A new folder inside the run's work folder, removed with it."""
        return tempfile.mkdtemp(prefix=prefix, dir=self.work)

    def clip(self, name):
        return clip_size(os.path.join(self.build, "clp", f"{name}.clp"))

    def picture(self, name):
        if name not in self.pictures:
            self.pictures[name] = clip_picture(os.path.join(self.build, "clp", f"{name}.clp"))
        return self.pictures[name]

    def centre(self, x, y, clip):
        """Middle of an element whose top-left corner is (x, y), made from the named clip."""
        w, h = self.clip(clip)
        return x + w // 2, y + h // 2

    def label_rect(self, clip, y):
        """A pause or demo label: centred over the board at the given y."""
        w, h = self.clip(clip)
        return 250 + (288 - w) // 2, y, w, h

    def game(self, data_home, binary=None, extra_env=None):
        self.runs += 1
        game = Game(self.display, binary or self.binary, data_home, self.work, f"run{self.runs}", extra_env)
        self.games.append(game)
        return game

    def stop_games(self):
        for game in self.games:
            game.stop()
        self.games = []

    def save(self, shot, origin, name, rect=(0, 0, 800, 600)):
        x, y, w, h = rect
        path = os.path.join(self.work, f"{name}.png")
        shot.save_png(path, origin[0] + x, origin[1] + y, w, h)
        return path


def window_shot(game):
    shot, x, y = game.window_shot()
    return shot, (x, y)


def rel(rect, origin):
    """A window rectangle in screen coordinates."""
    return rect[0] + origin[0], rect[1] + origin[1], rect[2], rect[3]


def differs(a, b, rect, origin, fraction=0.02):
    x, y, w, h = rel(rect, origin)
    return a.differing(b, x, y, w, h) > fraction * w * h


def same(a, b, rect, origin, fraction=0.01):
    x, y, w, h = rel(rect, origin)
    return a.differing(b, x, y, w, h) <= fraction * w * h


def label_shown(shot, origin, rect):
    """True when a pause or demo label shows in the rectangle: its pale lettering (0xF4E9FF), a colour
    no piece or cell has, so a piece falling through the rectangle is not taken for it."""
    x, y, w, h = rel(rect, origin)
    lettering = (0xF4, 0xE9, 0xFF)
    return _count(shot, x, y, w, h, lambda p: all(abs(p[i] - lettering[i]) <= 12 for i in range(3))) >= 40


def wait_label(game, rect, what):
    """Waits until the label shows; returns that shot."""
    def shown():
        shot, origin = window_shot(game)
        return (shot, origin) if label_shown(shot, origin, rect) else None
    return poll(shown, 10, 0.05, f"the {what} label")


def expect_label_gone(game, rect, checks, what):
    """Once play has visibly gone on, looks `checks` times, 0.15 s apart (together longer than a blink
    period), that the label does not come back."""
    for _ in range(checks):
        shot, origin = window_shot(game)
        if label_shown(shot, origin, rect):
            raise Failure(f"the {what} label is still shown after a key press")
        time.sleep(0.15)


def wait_change(game, reference, rect, timeout, what, fraction=0.02):
    """Polls screenshots until the rectangle differs from the reference shot; returns the new shot."""
    def changed():
        shot, origin = window_shot(game)
        return (shot, origin) if differs(shot, reference, rect, origin, fraction) else None
    return poll(changed, timeout, 0.1, what)


def wait_still(game, rect, timeout=10, what="the screen to settle", quiet=0.4):
    """Polls until the rectangle has not changed for `quiet` seconds; returns the last shot."""
    last, origin = window_shot(game)
    since = time.monotonic()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        time.sleep(0.1)
        shot, origin = window_shot(game)
        if differs(shot, last, rect, origin, 0.001):
            last, since = shot, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return shot, origin
    raise Failure(f"timed out waiting for {what}")


def panel_open(shot, origin):
    """True when a 288 x 584 panel covers the board: its light face fills most of the middle."""
    x, y, w, h = rel((270, 150, 260, 300), origin)
    return _light_fraction(shot, x, y, w, h) > 0.5


def _light_fraction(shot, x, y, w, h, step=5):
    total = light = 0
    for r in range(y, y + h, step):
        for c in range(x, x + w, step):
            total += 1
            if min(shot.pixel(c, r)) >= 150:
                light += 1
    return light / total


def dialog_open(shot, origin):
    x, y, w, h = rel((270, 140, 260, 100), origin)
    return _light_fraction(shot, x, y, w, h) > 0.5


def switch_game(ctx, game, number):
    """Clicks game `number` in the rack and waits until its button is in the slot; the question that
    may come first (a score above 99 is not thrown away unasked) is answered Yes."""
    w, h = ctx.clip(f"sb{number}")
    slot_h = ctx.clip("bg34")[1]
    rack = (ctx.rack_x + 2, ctx.rack_y[number] + 2, w - 4, h // 2)
    # The slot's frame lies in front of the lower part of the button: compare the upper part only.
    slot = (ctx.rack_x + 2, SLOT[1] + slot_h - 2 * h + 5 + 2, w - 4, h // 2)
    before, origin = window_shot(game)
    game.click(ctx.rack_x + 20, ctx.rack_y[number] + h // 2)

    def switched_or_asked():
        found = _button_in_slot(game, before, rack, slot)
        if found:
            return found
        shot, origin = window_shot(game)
        return "asked" if dialog_open(shot, origin) else None
    state = poll(switched_or_asked, 15, 0.1, f"game {number}'s button in the slot or the question before it")
    if state == "asked":
        game.key("Return")
        state = poll(lambda: _button_in_slot(game, before, rack, slot), 15, 0.1, f"game {number}'s button in the slot")
    shot, origin = state
    wait_still(game, (0, 0, 240, 600), 10, "the slide to end")
    return shot, origin, slot


def start_to_game_screen(ctx, game, check_intro=True):
    """Starts the program, checks the intro, hands over with a key and waits for a settled game screen."""
    game.start()
    game.find_window()
    game.wait_geometry(400, 400)
    intro, origin = poll(lambda: _drawn(game), 10, 0.05, "the intro's first frame")
    if check_intro:
        ctx.save(intro, origin, f"{game.label}-intro", (0, 0, 400, 400))
    game.key("space")
    game.wait_geometry(800, 600)
    # The current game's button slides into the slot and input waits until it is there: wait for the
    # button in the slot (a quiet screen alone could be one before the slide has begun).
    poll(lambda: game.alive("the start-up slide ended") or _slot_button(ctx, game), 15, 0.1,
         "a game's button in the slot")
    shot, origin = wait_still(game, (0, 0, 240, 120), 15, "the start-up slide to end")
    return shot, origin


def _slot_button(ctx, game):
    """(number,) of the game whose button rests in the slot, or None: the opaque pixels of the upper
    half of its picture (the slot's frame covers the lower half) are on screen there."""
    shot, (x, y) = window_shot(game)
    slot_h = ctx.clip("bg34")[1]
    for number in range(len(ctx.rack_y)):
        w, h, rgb, plane = ctx.picture(f"sb{number}")
        top = SLOT[1] + slot_h - 2 * h + 5
        checked = differing = 0
        for r in range(2, h // 2):
            for c in range(2, w - 2, 2):
                i = r * w + c
                if plane is not None and plane[i] != 0:
                    continue
                checked += 1
                p = shot.pixel(x + ctx.rack_x + c, y + top + r)
                if any(abs(p[k] - rgb[i * 3 + k]) > 8 for k in range(3)):
                    differing += 1
                    if differing > checked // 50 + 5:
                        break
            if differing > checked // 50 + 5:
                break
        if checked and differing <= checked // 50:
            return (number,)  # a tuple: game 0 must count as found
    return None


def _drawn(game):
    shot, origin = window_shot(game)
    x, y = origin
    return (shot, origin) if len(shot.colours(x, y, 400, 400, step=8)) > 12 else None


def quit_with_exit_button(ctx, game):
    """The exit button, then Yes (Enter) to the question it always asks; the program must end with 0."""
    ask_exit(ctx, game)
    game.key("Return")
    code = game.wait_exit(20)
    if code != 0:
        raise Failure(f"exit button: exit code {code}, stderr: {game.stderr()}")


def set_options(ctx, game, autosave=None, speed=None):
    """Opens the options panel, ticks or unticks autosave and sets the speed bar, then OK."""
    before, origin = window_shot(game)
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    shot, origin = wait_still(game, PANEL, 10, "the options panel to settle")
    box_w, box_h = ctx.clip("but21")
    sound_w, sound_h = ctx.clip("bg13")
    auto_w, auto_h = ctx.clip("bg14")
    # The box stands level with its caption's centre.
    auto_box = (257 + (288 - auto_w) // 2 - 20, sound_h + 370 + (auto_h - box_h) // 2)
    if autosave is not None:
        box = (auto_box[0] + 2, auto_box[1] + 2, box_w - 4, box_h - 4)
        ticked = _ticked(shot, origin, box)
        if ticked != autosave:
            game.click(auto_box[0] + box_w // 2, auto_box[1] + box_h // 2)
            poll(lambda: _ticked(*window_shot(game), box) == autosave, 5, 0.1, "the autosave box to flip")
    if speed is not None:
        caption_w, _ = ctx.clip("bg12")
        caption_x = (288 - caption_w) // 2
        bar_x = 257 + caption_x + (caption_w - 6 * box_w) // 2
        game.click(bar_x + speed * box_w + box_w // 2, 272 + box_h // 2)

        def segment(index):
            return (bar_x + index * box_w + 2, 272 + 2, box_w - 4, box_h - 4)

        def speed_shown():
            shot, origin = window_shot(game)
            return _ticked(shot, origin, segment(speed)) and (speed == 5 or not _ticked(shot, origin, segment(speed + 1)))
        poll(speed_shown, 5, 0.1, f"the speed bar to show speed {speed}")
    panel_shot, origin = wait_still(game, PANEL, 10, "the options to settle")
    game.click(*ctx.centre(257 + 30, 470, "but7"))
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the options panel to close")
    return panel_shot, origin


def _with(shot_origin, test):
    shot, origin = shot_origin
    return test(shot, origin)


def _ticked(shot, origin, box):
    """A check box is ticked when its inside holds a strongly coloured mark."""
    x, y, w, h = rel(box, origin)
    return any(max(c) - min(c) > 80 for c in shot.colours(x, y, w, h, step=1))


def scenario_missing_asset(ctx):
    """A copy of the program without clp/bg7.clp: SDL's message box cannot be shown on this display, so
    the program shows the message in its own window until OK, then ends with exit code 255. Once with
    Enter, once with a click on OK; standard error names the file both times."""
    pattern = r"Error: file \S*clp/bg7\.clp not found!"
    with program_without(ctx, "clp/bg7.clp") as copy:
        for answer in ("Return", "click"):
            expect_message(ctx, copy, pattern, answer, 255, f"missing-asset-{answer}")


def scenario_missing_parameters(ctx):
    """With a damaged main.dat the clip libraries are loaded when the message comes: the panel has the
    game's own OK button; Escape closes it and the program ends with exit code 1. (A main.dat that is
    missing altogether is found before the window opens, with the rest of the data folder.)"""
    with program_without(ctx, "main.dat", b"not a sealed file") as copy:
        expect_message(ctx, copy, r"Error loading global settings", "Escape", 1, "missing-parameters")


@contextlib.contextmanager
def program_without(ctx, name, replacement=None):
    """A copy of the program and its data without the named file, or with other bytes in its place;
    yields the copy's path."""
    copy = copy_program(ctx.build, os.path.join(ctx.temp("copy-"), "quorvane"))
    try:
        path = os.path.join(os.path.dirname(copy), name)
        os.remove(path)
        if replacement is not None:
            with open(path, "wb") as damaged:
                damaged.write(replacement)
        yield copy
    finally:
        shutil.rmtree(os.path.dirname(os.path.dirname(copy)), ignore_errors=True)


def expect_message(ctx, binary, pattern, answer, exit_code, picture):
    """Starts the program, waits for its in-window message (the window title matching pattern, the
    panel on screen), answers it (a key name or "click" on OK) and checks the exit code and that
    standard error carries the message too."""
    game = ctx.game(ctx.temp("home-"), binary, LEAN_DESKTOP)
    game.start()
    game.find_window("^Quorvane: error", 20, "showing the error message")
    title = game.window_name()
    if not re.search(pattern, title):
        raise Failure(f"the message window's title does not match {pattern!r}: {title!r}")
    # The title is set once the panel is drawn; the screenshot may still lag behind the server.
    shot, origin, panel = poll(lambda: _message_panel(game), 10, 0.1, "the message panel's pixels")
    ctx.save(shot, origin, picture, (0, 0) + game.geometry()[2:])
    if answer == "click":
        left, top, right, bottom = panel
        game.click((left + right) // 2, bottom - MESSAGE_BUTTON_FROM_BOTTOM)
    else:
        game.key(answer)
    code = game.wait_exit(20)
    message = game.stderr()
    ctx.log(f"  {answer}: exit {code}, stderr: {message}")
    if code != exit_code:
        raise Failure(f"exit code {code} after {answer} on the message, expected {exit_code}")
    if not re.search(pattern, message):
        raise Failure(f"stderr does not match {pattern!r}: {message!r}")


# The program alone, without helpers on its PATH: SDL's message box finds no zenity to run either.
LEAN_DESKTOP = {"PATH": "/nonexistent"}
MESSAGE_PANEL_WIDTH = 340
MESSAGE_BUTTON_FROM_BOTTOM = 22 + 16  # the OK button's middle above the panel's bottom edge
BUTTON_BORDERS = ((0x3C, 0x38, 0x46), (0x80, 0x00, 0xB4))  # normal, and highlighted under the pointer


def _light(pixel):
    return min(pixel) >= 70


def _message_panel(game):
    """The message panel as window coordinates (left, top, right, bottom) with its shot, when the window
    shows it: a light framed panel on the dark backdrop, the purple heading, dark text and the button."""
    shot, (x, y) = window_shot(game)
    _, _, w, h = game.geometry()
    middle_x, rows = x + w // 2, [r for r in range(h) if _light(shot.pixel(x + w // 2, y + r))]
    if not rows:
        return None
    top, bottom = rows[0], rows[-1] + 1
    row = y + top + 20
    columns = [c for c in range(w) if _light(shot.pixel(x + c, row))]
    left, right = columns[0], columns[-1] + 1
    if abs((right - left) - MESSAGE_PANEL_WIDTH) > 2 or bottom - top < 120:
        return None
    if not _light(shot.pixel(x, y)) and shot.pixel(x + left + 12, y + top + 12) == (0xCE, 0xCC, 0xCE):
        heading = _count(shot, x + left + 100, y + top + 10, 140, 34, lambda p: p[2] > p[1] + 60 and p[0] > p[1] + 30)
        text = _count(shot, x + left + 20, y + top + 58, 300, bottom - top - 120, lambda p: max(p) < 90)
        button = _count(shot, middle_x - 50, y + bottom - MESSAGE_BUTTON_FROM_BOTTOM - 18, 100, 36,
                        lambda p: p in BUTTON_BORDERS)
        if heading > 20 and text > 40 and button > 40:
            return shot, (x, y), (left, top, right, bottom)
    return None


def _count(shot, x, y, w, h, test):
    return sum(1 for r in range(y, y + h) for c in range(x, x + w) if test(shot.pixel(c, r)))


def scenario_play_and_resume(ctx):
    """Intro, tetris moves, pause, game switch, demo, exit with autosave, and the same game after a restart."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    shot, origin = start_to_game_screen(ctx, game)
    ctx.save(shot, origin, "a-first-game-screen")
    # First run: autosave is on; the options panel shows it so and OK keeps it.
    set_options(ctx, game, autosave=True)

    # The first piece falls by itself.
    empty, origin = window_shot(game)
    wait_change(game, empty, BOARD, 10, "the first piece to fall")

    # Tetris moves: left, left, turn, drop; then right and drop. Dropped pieces rest at the bottom.
    game.key("Left", "Left", "Up", "space")
    first, origin = wait_change(game, empty, BOARD_BOTTOM, 10, "the dropped piece at the bottom")
    first, origin = wait_still(game, BOARD_BOTTOM, 10, "the first piece to rest")
    game.key("Right", "Right", "Right", "space")
    wait_change(game, first, BOARD_BOTTOM, 10, "the second piece at the bottom", 0.005)

    # Pause with Escape: the pause labels appear (they blink) and the game stands still.
    game.key("Escape")
    label = ctx.label_rect("bg32", 250)
    paused, origin = wait_label(game, label, "pause")
    ctx.save(paused, origin, "a-paused")
    board_top = (BOARD[0], 20, BOARD[2], 200)
    # Watched for a while (not waited on): nothing may fall meanwhile.
    time.sleep(1.2)
    still, origin = window_shot(game)
    if differs(still, paused, board_top, origin, 0.002):
        raise Failure("the board moved while paused")
    # Any key resumes: pieces fall again, and the label stays away for longer than its blink period.
    game.key("Shift_L")
    wait_change(game, still, board_top, 20, "play to go on after the pause", 0.002)
    expect_label_gone(game, label, 8, "pause")

    # Switch to Pentix on the square grid (game 3): its button slides from the rack into the slot.
    target = 3
    switched, origin, in_slot = switch_game(ctx, game, target)
    ctx.save(switched, origin, "a-switched")

    # Play the new game a little: two drops, each seen at the bottom.
    fresh, origin = window_shot(game)
    game.key("Left", "Left", "space")
    wait_change(game, fresh, BOARD_BOTTOM, 10, "the pentix piece at the bottom")
    first, origin = wait_still(game, BOARD_BOTTOM, 10, "the pentix piece to rest")
    game.key("Right", "Right", "space")
    wait_change(game, first, BOARD_BOTTOM, 10, "the second pentix piece at the bottom", 0.005)
    before_demo, origin = wait_still(game, BOARD_BOTTOM, 10, "the second pentix piece to rest")

    # Demo: its labels appear; a key ends it and the game before it comes back.
    game.click(*ctx.centre(*DEMO_BUTTON, "but17"))
    demo_label = ctx.label_rect("bg31", 45)
    demo, origin = wait_label(game, demo_label, "demo")
    ctx.save(demo, origin, "a-demo")
    time.sleep(2)  # the demo plays a little
    game.key("Shift_L")
    last = []

    def restored():
        shot, origin = window_shot(game)
        last[:] = [(shot, origin)]
        return (shot, origin) if same(shot, before_demo, BOARD_BOTTOM, origin, 0.01) else None
    try:
        poll(restored, 10, 0.1, "the board played before the demo")
    except Failure:
        ctx.save(*last[0], "a-after-demo")
        raise Failure("after the demo the board is not the one played before it (a-after-demo.png)") from None
    expect_label_gone(game, demo_label, 6, "demo")

    # Exit with autosave on: Yes to the question, and the game is saved.
    before_exit, origin = window_shot(game)
    ctx.save(before_exit, origin, "a-before-exit")
    quit_with_exit_button(ctx, game)
    keys = settings_keys(ctx.qvdata, home)
    if keys is None:
        raise Failure("no settings file after exit")
    expect = {"Game.Options.Autosave": "1", "GameSaved": "1", "Game.Options.GameKind": str(target)}
    wrong = {k: keys.get(k) for k, v in expect.items() if keys.get(k) != v}
    if wrong:
        raise Failure(f"settings after exit: {wrong}, expected {expect}")
    if not any(k.startswith("game.glass") for k in keys):
        raise Failure("settings hold no game in progress")

    # Start again: the same game comes back paused; a key goes on with it.
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    wait_label(game, ctx.label_rect("bg33", 300), "press any key")
    game.key("Shift_L")

    def board_back():
        shot, origin2 = window_shot(game)
        return (shot, origin2) if _same_window_region(shot, origin2, before_exit, origin, BOARD_BOTTOM) else None
    try:
        again, origin2 = poll(board_back, 5, 0.1, "the board played before exit")
    except Failure:
        again, origin2 = window_shot(game)
    ctx.save(again, origin2, "a-restarted")
    if not _same_window_region(again, origin2, before_exit, origin, BOARD_BOTTOM):
        raise Failure("after a restart the board's lower rows differ from those before exit "
                      "(a-before-exit.png, a-restarted.png)")
    if not _same_window_region(again, origin2, before_exit, origin, in_slot):
        raise Failure("after a restart another game's button is in the slot")
    quit_with_exit_button(ctx, game)


def _button_in_slot(game, before, rack_button, in_slot):
    shot, origin = window_shot(game)
    x, y, w, h = rack_button
    picture = before.region(origin[0] + x, origin[1] + y, w, h)
    now = shot.region(origin[0] + in_slot[0], origin[1] + in_slot[1], w, h)
    return (shot, origin) if _close(picture, now) else None


def _same_window_region(a, origin_a, b, origin_b, rect):
    x, y, w, h = rect
    return _close(a.region(origin_a[0] + x, origin_a[1] + y, w, h), b.region(origin_b[0] + x, origin_b[1] + y, w, h))


def _close(p, q, tolerance=8, fraction=0.02):
    if len(p) != len(q):
        return False
    bad = sum(1 for i in range(0, len(p), 3)
              if abs(p[i] - q[i]) > tolerance or abs(p[i + 1] - q[i + 1]) > tolerance
              or abs(p[i + 2] - q[i + 2]) > tolerance)
    return bad <= fraction * len(p) / 3


def scenario_game_over_and_options(ctx):
    """Options kept over a restart; a game played to its end, a name recorded, shown and kept in the file."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    options_shot, options_origin = set_options(ctx, game, autosave=True, speed=5)
    ctx.save(options_shot, options_origin, "c-options-chosen")
    quit_with_exit_button(ctx, game)
    keys = settings_keys(ctx.qvdata, home)
    expect = {"Game.Options.Autosave": "1", "Game.Options.GameSpeed": "5", "GameSaved": "1"}
    wrong = {k: (keys or {}).get(k) for k, v in expect.items() if (keys or {}).get(k) != v}
    if wrong:
        raise Failure(f"settings after changing the options: {wrong}, expected {expect}")

    # A score worth a place: the saved game carries 1234 points (a line cleared by chance is not reliable).
    text = unseal(ctx, home)
    text, count = re.subn(r"(?m)^(\s*)current_score=0$", r"\g<1>current_score=1234", text)
    text, count2 = re.subn(r"(?m)^(\s*)Score=0$", r"\g<1>Score=1234", text)
    if count != 1 or count2 != 1:
        raise Failure("the saved game has no current_score=0 or Score=0 line to raise")
    write_settings(ctx.qvdata, home, text)

    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    # The options chosen before are still in force: the panel shows them as they were chosen.
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    shown, origin = wait_still(game, PANEL, 10, "the options panel to settle")
    ctx.save(shown, origin, "c-options-after-restart")
    box_w, box_h = ctx.clip("but21")
    controls = (257 + 20, 272, 248, box_h)  # the speed bar
    sound_h = ctx.clip("bg13")[1]
    boxes = (257 + 20, 355, 248, sound_h + 40)  # the sound and autosave boxes
    for rect, what in ((controls, "speed bar"), (boxes, "sound and autosave boxes")):
        if not _same_window_region(shown, origin, options_shot, options_origin, rect):
            raise Failure(f"after a restart the options panel's {what} differ from what was chosen "
                          "(c-options-chosen.png, c-options-after-restart.png)")
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the options panel to close")

    # Drop every piece at once until the well is full and the game-over panel opens; each drop is seen
    # on the board before the next, so that no spare key press reaches the panel's name field.
    for _ in range(80):
        before, origin = window_shot(game)
        game.key("space")

        def dropped_or_over():
            shot, origin = window_shot(game)
            if panel_open(shot, origin):
                return "over"
            return "dropped" if differs(shot, before, BOARD, origin, 0.002) else None
        if poll(dropped_or_over, 10, 0.05, "a drop or the game-over panel") == "over":
            break
    else:
        raise Failure("the game did not end after 80 drops")
    over, origin = wait_still(game, PANEL, 10, "the game-over panel to settle")
    ctx.save(over, origin, "c-game-over")
    keys = settings_keys(ctx.qvdata, home)
    if keys.get("Game.Options.Score") != "1234":
        raise Failure(f"the game-over panel did not save the score: Score={keys.get('Game.Options.Score')}")

    # The name field has the focus: replace what it offers with a name.
    game.key(*["BackSpace"] * 20, delay=30)
    game.type_text("Tester9")
    typed, origin = wait_still(game, PANEL, 10, "the typed name")
    ctx.save(typed, origin, "c-name-typed")
    game.key("Return")
    top, origin = wait_change(game, typed, PANEL, 10, "the top-ten panel", 0.1)
    top, origin = wait_still(game, PANEL, 10, "the top-ten panel to settle")
    ctx.save(top, origin, "c-top-ten")
    if not panel_open(top, origin):
        raise Failure("no top-ten panel after the name was entered (c-top-ten.png)")
    game.key("Return")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the panels to close")
    quit_with_exit_button(ctx, game)

    keys = settings_keys(ctx.qvdata, home)
    table = keys.get("Game.Scores.Table", "")
    if "Tester9" not in table or "1234" not in table:
        raise Failure(f"the score table does not hold the entry: {table!r}")
    if keys.get("Game.Options.PlayerName") != '"Tester9"':
        raise Failure(f"player name {keys.get('Game.Options.PlayerName')!r}, expected \"Tester9\"")

    # Next run: the top ten still shows the entry.
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    game.click(*ctx.centre(*TOP_TEN_BUTTON, "but2"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the top-ten panel")
    again, origin2 = wait_still(game, PANEL, 10, "the top-ten panel to settle")
    ctx.save(again, origin2, "c-top-ten-after-restart")
    title_h = ctx.clip("bg20")[1]
    first_rows = (257 + 20, 2 * title_h + 100, 248, 60)
    if not _same_window_region(again, origin2, top, origin, first_rows):
        raise Failure("after a restart the top ten's first rows differ (c-top-ten.png, c-top-ten-after-restart.png)")
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the top-ten panel to close")
    quit_with_exit_button(ctx, game)


def unseal(ctx, home):
    path = os.path.join(home, "quorvane", "quorvane.dat")
    result = subprocess.run([ctx.qvdata, "unseal", path, "PeRsImMoN"], capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise Failure(f"qvdata unseal: {result.stderr.strip()}")
    return result.stdout


GAME_NAMES = ["tetris", "pentix", "columns", "dizarizo", "vuzori", "doviz"]
GRID_NAMES = ["square", "hexagon", "triangle"]
SEEDED_SETTINGS = """Game = {
\tOptions = {
\t\tAutosave=0
\t\tGameKind=0
\t\tGameSpeed=3
\t\tLevel=0
\t\tPaused=0
\t\tPlayerName="Tester"
\t\tScore=0
\t\tSound=1
\t}
\tScores = {
\t\tTable="14-12-102\\tTester\\t0\\t1234\\n"
\t}
}
GameSaved=0
"""


def scenario_screenshots(ctx):
    """Not a check: screenshots of every game, every panel and every dialog, for a person to look at.
    Its sleeps only let a picture fill up before it is taken; nothing is decided on what it shows."""
    home = ctx.temp("home-")
    write_settings(ctx.qvdata, home, SEEDED_SETTINGS)
    game = ctx.game(home)
    game.start()
    game.find_window()
    game.wait_geometry(400, 400)
    time.sleep(1.5)
    shot, origin = window_shot(game)
    ctx.save(shot, origin, "s-intro-second-picture", (0, 0, 400, 400))
    game.key("space")
    game.wait_geometry(800, 600)
    wait_still(game, (0, 0, 240, 120), 15, "the start-up slide to end")

    # Panels and dialogs first, while the seeded entry's game is the current one.
    def open_and_save(button, clip, name, rect=PANEL):
        before, origin = window_shot(game)
        game.click(*ctx.centre(*button, clip))
        wait_change(game, before, rect, 10, name, 0.1)
        shot, origin = wait_still(game, rect, 10, f"{name} to settle")
        ctx.save(shot, origin, name)
        return before

    def dismiss_dialog(before):
        """Escape on a dialog over a panel: waits until the panel shows again as it was."""
        game.key("Escape")
        def back():
            shot, origin = window_shot(game)
            return same(shot, before, DIALOG, origin, 0.05)
        poll(back, 10, 0.1, "the dialog to close")

    def close(test=panel_open):
        game.key("Escape")
        poll(lambda: not _with(window_shot(game), test), 10, 0.1, "the panel to close")

    open_and_save(OPTIONS_BUTTON, "but1", "s-options")
    close()
    open_and_save(TOP_TEN_BUTTON, "but2", "s-top-ten")
    clear_w, clear_h = ctx.clip("but15")
    close_h = ctx.clip("but7")[1]
    top_ten = open_and_save((257 + 288 - 25 - clear_w, 584 - 30 - close_h), "but15", "s-clear-scores-dialog", DIALOG)
    dismiss_dialog(top_ten)
    close()
    minimise_x = EXIT_BUTTON[0] - 20 - ctx.clip("but8")[0]
    help_x = minimise_x - 20 - ctx.clip("but9")[0]
    open_and_save((help_x, 5), "but9", "s-help")
    close()
    open_and_save(ABOUT_BUTTON, "but4", "s-about")
    close()
    open_and_save(EXIT_BUTTON, "but10", "s-exit-dialog", DIALOG)
    close(dialog_open)
    # The restart dialog: choose another difficulty in the options and confirm with OK.
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    box_w, box_h = ctx.clip("but21")
    sign_w, sign_h = ctx.clip("bg9")
    sign_x = 257 + (288 - sign_w) // 2
    box = (sign_x - box_w - 5, 130 + sign_h + 8 + (sign_h - box_h) // 2)
    game.click(box[0] + box_w // 2, box[1] + box_h // 2)
    poll(lambda: _ticked(*window_shot(game), (box[0] + 2, box[1] + 2, box_w - 4, box_h - 4)), 5, 0.1,
         "the other difficulty to be ticked")
    options = open_and_save((257 + 30, 470), "but7", "s-restart-dialog", DIALOG)
    dismiss_dialog(options)
    close()
    for number in range(len(ctx.rack_y)):
        kind, grid = divmod(number, 3)
        if number:
            switch_game(ctx, game, number)
        if kind >= 4:
            for x, y in ((330, 500), (460, 480), (400, 300)):
                game.click(x, y)
                time.sleep(0.6)
            game.move_pointer(300, 250)
        else:
            game.key("Left", "Left", "space")
            time.sleep(0.8)
            game.key("Right", "Right", "Right", "space")
        time.sleep(1.2)
        shot, origin = window_shot(game)
        ctx.save(shot, origin, f"s-game-{number:02d}-{GAME_NAMES[kind]}-{GRID_NAMES[grid]}")

    ask_exit(ctx, game)
    game.key("Return")
    code = game.wait_exit(20)
    if code != 0:
        raise Failure(f"exit code {code}")


def scenario_window_drag(ctx):
    """A press in the top 10 pixels grabs the window; it follows the pointer until the release."""
    game = ctx.game(ctx.temp("home-"))
    start_to_game_screen(ctx, game, check_intro=False)
    x0, y0, _, _ = game.geometry()
    game.focus()
    game.move_pointer(400, 5)
    game.xdo("mousedown", 1)
    for step in range(1, 6):
        game.xdo("mousemove", x0 + 400 - 10 * step, y0 + 5 - 8 * step)
        time.sleep(0.1)
    game.xdo("mouseup", 1)
    try:
        poll(lambda: tuple(game.geometry()[:2]) == (x0 - 50, y0 - 40), 5, 0.1, "the window to follow the drag")
    except Failure:
        raise Failure(f"after a drag by (-50, -40) from {(x0, y0)} the window is at {game.geometry()[:2]}") from None
    game.stop()


def ask_exit(ctx, game):
    """Clicks the exit button and waits for the exit question; the program must not end meanwhile."""
    game.click(*ctx.centre(*EXIT_BUTTON, "but10"))
    poll(lambda: game.alive("the exit question opened") or _with(window_shot(game), dialog_open), 10, 0.1,
         "the exit question")


def scenario_help_and_exit_question(ctx):
    """F1 opens help; the exit button asks (here with autosave off), No keeps the program, Yes saves and ends it."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    set_options(ctx, game, autosave=False)

    # F1: the help panel; Escape closes it.
    before, origin = window_shot(game)
    game.key("F1")
    wait_change(game, before, PANEL, 10, "the help panel", 0.1)
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the help panel to close")

    # The exit button asks. No (Escape) closes the question.
    ask_exit(ctx, game)
    game.key("Escape")
    poll(lambda: game.alive("the exit question closed after No")
         or not _with(window_shot(game), dialog_open), 10, 0.1, "the exit question to close after Escape")
    # The program is still there: it asks again (the wait fails if it has ended), and has written
    # no settings yet.
    ask_exit(ctx, game)
    if settings_keys(ctx.qvdata, home) is not None:
        raise Failure("a settings file was written before the program ended")
    # Yes ends it and the settings are written.
    game.key("Return")
    code = game.wait_exit(20)
    if code != 0:
        raise Failure(f"exit code {code} after confirming the exit")
    keys = settings_keys(ctx.qvdata, home)
    expect = {"Game.Options.Autosave": "0", "Game.Options.Sound": "1", "GameSaved": "0"}
    wrong = {k: (keys or {}).get(k) for k, v in expect.items() if (keys or {}).get(k) != v}
    if wrong:
        raise Failure(f"settings after a confirmed exit: {wrong}, expected {expect}")


def _game_worth_a_place(ctx, home):
    """A saved game in the home whose score (1234) earns a place in the top ten, and Autosave on."""
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    set_options(ctx, game, autosave=True)
    quit_with_exit_button(ctx, game)
    text = unseal(ctx, home)
    text, count = re.subn(r"(?m)^(\s*)current_score=0$", r"\g<1>current_score=1234", text)
    text, count2 = re.subn(r"(?m)^(\s*)Score=0$", r"\g<1>Score=1234", text)
    if count != 1 or count2 != 1:
        raise Failure("the saved game has no current_score=0 or Score=0 line to raise")
    write_settings(ctx.qvdata, home, text)


DESCENDER_NAME = "Peggy Quigley"  # g, y, p and q hang below the line


def scenario_held_drop_name(ctx, ask_discard=True):
    """Space held down through the end of a game: none of its repeats reach the name field; Escape asks
    before the score is thrown away; the name typed afterwards is the one saved, exactly."""
    home = ctx.temp("home-")
    _game_worth_a_place(ctx, home)
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)

    # Held Space drops every piece as it comes (a paused game takes the first press as "go on") until
    # the board fills; it stays held a while after the panel opens, so that its repeats meet the panel.
    game.focus()
    game.xdo("keydown", "space")
    try:
        poll(lambda: game.alive("the game-over panel") or _with(window_shot(game), panel_open), 90, 0.1,
             "the game-over panel while Space is held")
        held_over, origin = window_shot(game)
        time.sleep(1.5)  # the key stays down for 1.5 s more: nothing is decided on this wait
    finally:
        game.xdo("keyup", "space")
    over, origin = wait_still(game, PANEL, 10, "the game-over panel to settle")
    ctx.save(over, origin, "h-game-over-after-held-space", PANEL)

    if ask_discard:
        # Escape on a score worth a place asks first; No (Escape) goes back to the panel and its field.
        game.key("Escape")
        asked, origin = wait_change(game, over, DIALOG, 10, "the question before the score is thrown away", 0.1)
        asked, origin = wait_still(game, DIALOG, 10, "the question to settle")
        ctx.save(asked, origin, "h-discard-question", DIALOG)
        game.key("Escape")
        poll(lambda: _with(window_shot(game), lambda s, o: same(s, over, DIALOG, o, 0.05)), 10, 0.1,
             "the game-over panel back after No")

    # The offered name is selected: typing replaces it. Spaces around the name are trimmed.
    game.type_text(" " + DESCENDER_NAME + " ")
    typed, origin = wait_still(game, PANEL, 10, "the typed name")
    ctx.save(typed, origin, "h-name-typed", PANEL)
    game.key("Return")
    wait_change(game, typed, PANEL, 10, "the top-ten panel", 0.1)
    top, origin = wait_still(game, PANEL, 10, "the top-ten panel to settle")
    ctx.save(top, origin, "h-top-ten", PANEL)

    # The clear question names the game whose scores it would clear; No keeps them.
    clear_w, clear_h = ctx.clip("but15")
    close_h = ctx.clip("but7")[1]
    game.click(*ctx.centre(257 + 288 - 25 - clear_w, 584 - 30 - close_h, "but15"))
    wait_change(game, top, DIALOG, 10, "the clear question", 0.1)
    question, origin = wait_still(game, DIALOG, 10, "the clear question to settle")
    ctx.save(question, origin, "h-clear-question", DIALOG)
    game.key("Escape")
    poll(lambda: _with(window_shot(game), lambda s, o: same(s, top, DIALOG, o, 0.05)), 10, 0.1,
         "the top ten back after No")
    game.key("Return")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the panels to close")
    quit_with_exit_button(ctx, game)

    keys = settings_keys(ctx.qvdata, home)
    table = keys.get("Game.Scores.Table", "")
    names = [field.split("\\t")[1] for field in table.strip('"').split("\\n") if field.count("\\t") == 3]
    if f"{DESCENDER_NAME}" not in names or any(n.strip() != n for n in names):
        raise Failure(f"the saved names are {names!r}, expected {DESCENDER_NAME!r} exactly")
    if keys.get("Game.Options.PlayerName") != f'"{DESCENDER_NAME}"':
        raise Failure(f"player name {keys.get('Game.Options.PlayerName')!r}, expected {DESCENDER_NAME!r}")
def _lowest_bright_row(shot, origin, rect):
    """The lowest window y in the rectangle holding a brightly coloured pixel (a cell of a piece, not the
    dark well, its grid or a shadow), or None."""
    x, y, w, h = rel(rect, origin)
    for r in range(y + h - 1, y - 1, -1):
        for c in range(x, x + w, 2):
            if max(shot.pixel(c, r)) > 110:
                return r - origin[1]
    return None


def _note_pixels(shot, origin):
    """Pixels of the panels' purple lettering in the exit question's note line, under the question."""
    x, y, w, h = rel((DIALOG[0] + 12, DIALOG[1] + 80, DIALOG[2] - 24, 36), origin)
    purple = (0x80, 0x00, 0xB4)
    return _count(shot, x, y, w, h, lambda p: all(abs(p[i] - purple[i]) <= 40 for i in range(3)))


def scenario_kept_game_comes_back_paused(ctx):
    """A fresh home (no settings file): a few pieces played; the exit question says the game is kept, Yes
    ends the program. The next start brings that game back paused, the board covered behind "Press any
    key": the piece stays where it entered until a key, which goes on with the game."""
    home = ctx.temp("home-")
    if settings_keys(ctx.qvdata, home) is not None:
        raise Failure("the new home already holds a settings file")
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)

    # Two pieces dropped, each seen resting at the bottom; a third enters (the kept position).
    empty, origin = window_shot(game)
    wait_change(game, empty, BOARD, 10, "the first piece to fall")
    game.key("Left", "Left", "space")
    wait_change(game, empty, BOARD_BOTTOM, 10, "the first piece at the bottom")
    first, origin = wait_still(game, BOARD_BOTTOM, 10, "the first piece to rest")
    game.key("Right", "Right", "Right", "space")
    wait_change(game, first, BOARD_BOTTOM, 10, "the second piece at the bottom", 0.005)
    before_exit, origin = wait_still(game, BOARD_BOTTOM, 10, "the second piece to rest")

    # The exit question, with its line on the game in progress; Yes.
    ask_exit(ctx, game)
    question, q_origin = wait_still(game, DIALOG, 10, "the exit question to settle")
    ctx.save(question, q_origin, "k-exit-question")
    if _note_pixels(question, q_origin) < 40:
        raise Failure("the exit question has no line on the game in progress (k-exit-question.png)")
    game.key("Return")
    code = game.wait_exit(20)
    if code != 0:
        raise Failure(f"exit code {code} after confirming the exit")
    keys = settings_keys(ctx.qvdata, home) or {}
    expect = {"Game.Options.Autosave": "1", "GameSaved": "1"}
    wrong = {k: keys.get(k) for k, v in expect.items() if keys.get(k) != v}
    if wrong:
        raise Failure(f"settings after the first run's exit: {wrong}, expected {expect}")

    # Start again: paused, "Press any key" shown, the board covered.
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    label = ctx.label_rect("bg33", 300)
    covered, c_origin = wait_label(game, label, "press any key")
    ctx.save(covered, c_origin, "k-restored-paused")
    if _same_window_region(covered, c_origin, before_exit, origin, BOARD_BOTTOM):
        raise Failure("the kept game's cells show while it is paused (k-restored-paused.png)")
    # Watched for six seconds (not waited on): a running game would move its piece six rows meanwhile,
    # and the cover stays as it is.
    time.sleep(6)
    still, s_origin = window_shot(game)
    if differs(still, covered, (BOARD[0], 20, BOARD[2], 200), s_origin, 0.002):
        raise Failure("the covered board changed while paused")
    wait_label(game, label, "press any key, still there")

    # A key: the cover goes, the board is the one played before exit, and the piece comes out of the
    # hidden rows where it entered: its lowest cell is above the seventh row (a vertical bar of four plus
    # a row of fall) when it first shows. Six seconds of unattended play would have put it lower.
    game.key("Shift_L")
    top_rows = (262, 20, 276, 260)
    # Above the labels: only the cover's going changes this strip.
    wait_change(game, still, (BOARD[0], 20, BOARD[2], 220), 5, "the cover to go", 0.005)

    def piece_shown():
        shot, o = window_shot(game)
        lowest = _lowest_bright_row(shot, o, top_rows)
        return (shot, o, lowest) if lowest is not None else None
    uncovered, u_origin, lowest = poll(piece_shown, 5, 0.05, "the kept game's piece to show")
    ctx.save(uncovered, u_origin, "k-resumed")
    if lowest > 20 + 6 * 28:
        raise Failure(f"after the pause the piece first shows at y {lowest}, not where it entered (k-resumed.png)")

    def board_back():
        shot, o = window_shot(game)
        return (shot, o) if _same_window_region(shot, o, before_exit, origin, BOARD_BOTTOM) else None
    poll(board_back, 5, 0.1, "the board played before exit")
    # Play goes on: the piece falls.
    wait_change(game, uncovered, top_rows, 10, "the piece to fall after the key", 0.002)
    expect_label_gone(game, label, 6, "press any key")
    quit_with_exit_button(ctx, game)
def scenario_options_captions_and_about(ctx):
    """In the options panel a click on a difficulty sign ticks its box and a click on the Autosave
    caption flips its box; the About button opens the About panel and Escape closes it."""
    game = ctx.game(ctx.temp("home-"))
    start_to_game_screen(ctx, game, check_intro=False)
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    wait_still(game, PANEL, 10, "the options panel to settle")
    box_w, box_h = ctx.clip("but21")
    sign_w, sign_h = ctx.clip("bg9")
    sign_x = 257 + (288 - sign_w) // 2

    def sign_y(level):
        return 130 + level * (sign_h + 8)

    def level_box(level):
        return (sign_x - 5 - box_w + 2, sign_y(level) + (sign_h - box_h) // 2 + 2, box_w - 4, box_h - 4)

    def only_ticked(level):
        shot, origin = window_shot(game)
        return [_ticked(shot, origin, level_box(d)) for d in range(3)] == [d == level for d in range(3)]

    poll(lambda: only_ticked(0), 5, 0.1, "Novice ticked at first")
    game.click(sign_x + sign_w // 2, sign_y(2) + sign_h // 2)
    poll(lambda: only_ticked(2), 5, 0.1, "Master ticked by a click on its sign")

    sound_w, sound_h = ctx.clip("bg13")
    auto_w, auto_h = ctx.clip("bg14")
    caption_x, caption_y = 257 + (288 - sound_w) // 2, sound_h + 370
    auto_box = (257 + (288 - auto_w) // 2 - 20 + 2, caption_y + (auto_h - box_h) // 2 + 2, box_w - 4, box_h - 4)
    ticked = _ticked(*window_shot(game), auto_box)
    game.click(caption_x + 30, caption_y + auto_h // 2)
    poll(lambda: _ticked(*window_shot(game), auto_box) != ticked, 5, 0.1, "autosave flipped by its caption")
    shot, origin = wait_still(game, PANEL, 10, "the options panel to settle")
    ctx.save(shot, origin, "o-options-chosen-by-captions")
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the options panel to close")

    game.click(*ctx.centre(*ABOUT_BUTTON, "but4"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the About panel")
    shot, origin = wait_still(game, PANEL, 10, "the About panel to settle")
    ctx.save(shot, origin, "o-about")
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the About panel to close")
    game.alive("the About panel closed")
    game.stop()


def scenario_remapped_drop(ctx):
    """Options, Controls: a click on the drop's key and Enter make Enter the drop; after OK, OK, Space no
    longer drops and Enter does; the choice is in the settings file after exit and comes back with the
    next start."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    options, origin = wait_still(game, PANEL, 10, "the options panel to settle")

    # The Controls button lies centred below OK and Cancel.
    controls_w, controls_h = ctx.clip("but11")
    ok_h = ctx.clip("but7")[1]
    game.click(257 + (288 - controls_w) // 2 + controls_w // 2, 470 + ok_h + 14 + controls_h // 2)
    wait_change(game, options, PANEL, 10, "the controls panel", 0.05)
    controls, origin = wait_still(game, PANEL, 10, "the controls panel to settle")
    ctx.save(controls, origin, "k-controls")

    # The drop's row (the sixth): a click on its key, which then asks for a key.
    key_w, key_h = ctx.clip("bg39")
    drop_key = (257 + 288 - 16 - key_w + 3, 118 + 5 * 38 + 3, key_w - 6, key_h - 6)
    game.click(drop_key[0] + drop_key[2] // 2, drop_key[1] + drop_key[3] // 2)
    asking, origin = wait_change(game, controls, drop_key, 10, "the drop's key to ask for a key", 0.02)
    asking, origin = wait_still(game, drop_key, 10, "the prompt to settle")
    ctx.save(asking, origin, "k-controls-waiting")
    game.key("Return")
    wait_change(game, asking, drop_key, 10, "the drop's key to show Enter", 0.02)
    chosen, origin = wait_still(game, PANEL, 10, "the controls panel to settle")
    ctx.save(chosen, origin, "k-controls-enter-chosen")
    if not panel_open(chosen, origin):
        raise Failure("Enter while a key was asked for closed the controls panel")

    # Enter is OK in the controls panel, and then OK in the options.
    game.key("Return")
    wait_change(game, chosen, PANEL, 10, "the options panel again", 0.05)
    wait_still(game, PANEL, 10, "the options panel to settle")
    game.click(*ctx.centre(257 + 30, 470, "but7"))
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the options panel to close")

    # Space drops no more: watched for a while (not waited on), the bottom rows stay empty.
    empty, origin = window_shot(game)
    wait_change(game, empty, BOARD, 10, "the first piece to fall")
    bottom, origin = wait_still(game, BOARD_BOTTOM, 10, "the bottom rows to settle")
    game.key("space")
    time.sleep(1.0)
    still, origin = window_shot(game)
    if differs(still, bottom, BOARD_BOTTOM, origin, 0.005):
        raise Failure("Space still dropped the piece")
    game.key("Return")
    wait_change(game, bottom, BOARD_BOTTOM, 10, "the piece dropped by Enter at the bottom", 0.005)
    dropped, origin = wait_still(game, BOARD_BOTTOM, 10, "the dropped piece to rest")
    ctx.save(dropped, origin, "k-dropped-with-enter")

    quit_with_exit_button(ctx, game)
    keys = settings_keys(ctx.qvdata, home)
    if keys is None:
        raise Failure("no settings file after exit")
    if keys.get("Game.Keys.Drop") != "13" or keys.get("Game.Keys.Left") != "37":
        raise Failure(f"settings after exit: Drop {keys.get('Game.Keys.Drop')}, Left {keys.get('Game.Keys.Left')}")

    # The next start keeps Enter as the drop. The kept game comes back paused: a key goes on with it.
    again = ctx.game(home)
    start_to_game_screen(ctx, again, check_intro=False)
    again.key("Shift_L")
    empty, origin = window_shot(again)
    wait_change(again, empty, BOARD, 10, "the first piece of the next start to fall")
    bottom, origin = wait_still(again, BOARD_BOTTOM, 10, "the bottom rows to settle")
    again.key("Return")
    wait_change(again, bottom, BOARD_BOTTOM, 10, "Enter to drop after a restart", 0.005)
    again.stop()
def _times(rect, k):
    """A rectangle of the program's pixels in the pixels of a window zoomed k times."""
    return tuple(value * k for value in rect)


def _blocky(shot, origin, rect, k):
    """Number of k x k blocks of the window rectangle (in real pixels, on the zoom's grid) whose pixels
    are not all one colour: 0 for sharp pixels, many for a smoothed picture."""
    x0, y0, w, h = rel(rect, origin)
    uneven = 0
    for y in range(y0, y0 + h - k + 1, k):
        for x in range(x0, x0 + w - k + 1, k):
            first = shot.pixel(x, y)
            if any(shot.pixel(x + dx, y + dy) != first for dy in range(k) for dx in range(k)):
                uneven += 1
    return uneven


def scenario_scaled_window(ctx):
    """On a 2400 x 1800 screen at 192 dots an inch the window opens twice as large, centred, with sharp
    pixels; a click on a game in the rack (in the real window's pixels) switches to it, the top edge
    drags the window, and the exit button asks and ends the program, which has kept that game."""
    k = 2
    big = Display(ctx.work, 2400, 1800, 192)
    big.start()
    try:
        game = Game(big, ctx.binary, ctx.temp("home-"), ctx.work, "scaled")
        ctx.games.append(game)
        game.start()
        game.find_window()
        game.wait_geometry(400 * k, 400 * k)
        game.key("space")
        game.wait_geometry(800 * k, 600 * k)
        before, origin = wait_still(game, _times((0, 0, 240, 600), k), 20, "the start-up slide to end")
        uneven = _blocky(before, origin, _times((0, 0, 240, 600), k), k)
        if uneven:
            raise Failure(f"{uneven} blocks of {k} x {k} real pixels in the rack are not one colour")
        ctx.save(before, origin, "scaled-game-screen", (0, 0, 800 * k, 600 * k))

        number = 4  # a fresh home starts at game 0
        w, h = ctx.clip(f"sb{number}")
        slot_h = ctx.clip("bg34")[1]
        rack = _times((ctx.rack_x + 2, ctx.rack_y[number] + 2, w - 4, h // 2), k)
        slot = _times((ctx.rack_x + 2, SLOT[1] + slot_h - 2 * h + 5 + 2, w - 4, h // 2), k)
        game.click((ctx.rack_x + 20) * k, (ctx.rack_y[number] + h // 2) * k)
        poll(lambda: game.alive("the game switched") or _button_in_slot(game, before, rack, slot), 15, 0.1,
             f"game {number}'s button in the slot")
        wait_still(game, _times((0, 0, 240, 600), k), 10, "the slide to end")

        # The top edge still drags the window, pixel for pixel of the pointer's way.
        x0, y0, _, _ = game.geometry()
        game.focus()
        game.move_pointer(400 * k, 5 * k)
        game.xdo("mousedown", 1)
        for step in range(1, 6):
            game.xdo("mousemove", x0 + 400 * k - 20 * step, y0 + 5 * k - 16 * step)
            time.sleep(0.1)
        game.xdo("mouseup", 1)
        try:
            poll(lambda: tuple(game.geometry()[:2]) == (x0 - 100, y0 - 80), 5, 0.1, "the window to follow the drag")
        except Failure:
            raise Failure(f"after a drag by (-100, -80) from {(x0, y0)} the window is at {game.geometry()[:2]}") from None

        x, y = ctx.centre(*EXIT_BUTTON, "but10")
        game.click(x * k, y * k)

        def asked():
            shot, (left, top) = window_shot(game)
            return _light_fraction(shot, *rel(_times((270, 140, 260, 100), k), (left, top))) > 0.5
        poll(lambda: game.alive("the exit question opened") or asked(), 10, 0.1, "the exit question")
        game.key("Return")
        code = game.wait_exit(20)
        if code != 0:
            raise Failure(f"exit button: exit code {code}, stderr: {game.stderr()}")
        kind = (settings_keys(ctx.qvdata, game.data_home) or {}).get("Game.Options.GameKind")
        if kind != str(number):
            raise Failure(f"the settings file keeps game {kind}, not the clicked {number}")
    finally:
        ctx.stop_games()
        big.stop()
