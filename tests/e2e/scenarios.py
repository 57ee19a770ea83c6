"""What a player does with the real program, and what they should see and find in the settings file.

Positions are window coordinates of the game screen's layout; sizes of buttons and labels are read from the
build's clip files, so that a new picture of the same element does not break a check.
"""
import os
import re
import shutil
import subprocess
import tempfile
import time

from qvdrive import Failure, Game, clip_size, copy_program, poll, settings_keys, write_settings

# Game screen layout (window coordinates).
RACK_Y = [56, 84, 113, 143, 171, 201, 231, 258, 288, 317, 346, 375, 403, 432, 461, 490, 519, 548]
RACK_X = 36
SLOT = (17, 10)
RESTART_BUTTON, DEMO_BUTTON, OPTIONS_BUTTON, TOP_TEN_BUTTON = (621, 274), (621, 306), (621, 338), (621, 372)
EXIT_BUTTON = (750, 5)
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
        self.runs = 0
        self.games = []

    def temp(self, prefix):
        """A new folder inside the run's work folder, removed with it."""
        return tempfile.mkdtemp(prefix=prefix, dir=self.work)

    def clip(self, name):
        return clip_size(os.path.join(self.build, "clp", f"{name}.clp"))

    def centre(self, x, y, clip):
        """Middle of an element whose top-left corner is (x, y), made from the named clip."""
        w, h = self.clip(clip)
        return x + w // 2, y + h // 2

    def label_rect(self, clip, y):
        """A pause or demo label: centred over the board at the given y."""
        w, h = self.clip(clip)
        return 250 + (288 - w) // 2, y, w, h

    def game(self, data_home, binary=None):
        self.runs += 1
        game = Game(self.display, binary or self.binary, data_home, self.work, f"run{self.runs}")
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


def expect_label_gone(game, shown, rect, checks, what):
    """Looks `checks` times, 0.15 s apart (longer than a blink period), that the label a shot showed
    does not come back after a key press."""
    for _ in range(checks):
        shot, origin = window_shot(game)
        if same(shot, shown, rect, origin, 0.002):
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
    # The current game's button slides into the slot; input waits until it is there.
    shot, origin = wait_still(game, (0, 0, 240, 120), 15, "the start-up slide to end")
    return shot, origin


def _drawn(game):
    shot, origin = window_shot(game)
    x, y = origin
    return (shot, origin) if len(shot.colours(x, y, 400, 400, step=8)) > 12 else None


def quit_with_exit_button(ctx, game):
    game.click(*ctx.centre(*EXIT_BUTTON, "but10"))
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
    auto_w, _ = ctx.clip("bg14")
    auto_box = (257 + (288 - auto_w) // 2 - 20, sound_h + 370 - 3)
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
        time.sleep(0.3)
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
    """A copy of the program without clp/bg7.clp stops at start with exit code 255 and says which file."""
    copy = copy_program(ctx.build, os.path.join(ctx.temp("copy-"), "quorvane"))
    try:
        os.remove(os.path.join(os.path.dirname(copy), "clp", "bg7.clp"))
        game = ctx.game(ctx.temp("home-"), copy)
        game.start()
        poll(lambda: "not found" in game.stderr() or game.proc.poll() is not None, 20, 0.05, "the error")
        # The message box waits for OK; press Enter in it (it is the window without a name).
        if game.proc.poll() is None:
            boxes = poll(lambda: _unnamed_windows(game), 10, 0.1, "the message box")
            game.xdo("windowfocus", boxes[0])
            game.xdo("key", "Return")
        code = game.wait_exit(15)
        message = game.stderr()
        ctx.log(f"  stderr: {message}")
        if code != 255:
            raise Failure(f"exit code {code}, expected 255")
        if not re.search(r"Error: file \S*clp/bg7\.clp not found!", message):
            raise Failure(f"stderr does not name clp/bg7.clp: {message!r}")
    finally:
        shutil.rmtree(os.path.dirname(os.path.dirname(copy)), ignore_errors=True)


def _unnamed_windows(game):
    found = []
    for window in game.xdo("search", "--onlyvisible", "--name", "", check=False).split():
        if game.xdo("getwindowname", window, check=False).strip():
            continue
        geometry = game.xdo("getwindowgeometry", window, check=False)
        if "1024x768" not in geometry:  # the root window
            found.append(window)
    return found


def scenario_play_and_resume(ctx):
    """Intro, tetris moves, pause, game switch, demo, exit with autosave, and the same game after a restart."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    shot, origin = start_to_game_screen(ctx, game)
    ctx.save(shot, origin, "a-first-game-screen")
    # First run: autosave is off; switch it on as a player would.
    set_options(ctx, game, autosave=True)

    # The first piece falls by itself.
    empty, origin = window_shot(game)
    wait_change(game, empty, BOARD, 10, "the first piece to fall")

    # Tetris moves: left, left, turn, drop; then right and drop. Dropped pieces rest at the bottom.
    game.key("Left", "Left", "Up", "space")
    wait_change(game, empty, BOARD_BOTTOM, 10, "the dropped piece at the bottom")
    time.sleep(0.3)
    game.key("Right", "Right", "Right", "space")
    time.sleep(0.5)

    # Pause with Escape: the pause labels appear (they blink) and the game stands still.
    before_pause, origin = window_shot(game)
    game.key("Escape")
    label = ctx.label_rect("bg32", 250)
    paused, origin = wait_change(game, before_pause, label, 5, "the pause label", 0.05)
    ctx.save(paused, origin, "a-paused")
    board_top = (BOARD[0], 20, BOARD[2], 200)
    time.sleep(1.2)
    still, origin = window_shot(game)
    if differs(still, paused, board_top, origin, 0.002):
        raise Failure("the board moved while paused")
    # Any key resumes: the label stays away for longer than its blink period.
    game.key("Shift_L")
    time.sleep(0.2)
    expect_label_gone(game, paused, label, 8, "pause")

    # Switch to Pentix on the square grid (game 3): its button slides from the rack into the slot.
    target = 3
    rack_button = (RACK_X, RACK_Y[target]) + ctx.clip(f"sb{target}")
    before, origin = window_shot(game)
    game.click(RACK_X + 20, RACK_Y[target] + rack_button[3] // 2)
    time.sleep(0.3)
    if dialog_open(*window_shot(game)):  # a score above 99 asks first
        game.key("Return")
    # The slot's frame lies in front of the lower part of the button: compare the upper part only.
    slot_w, slot_h = ctx.clip("bg34")
    rack_button = (RACK_X + 2, RACK_Y[target] + 2, rack_button[2] - 4, rack_button[3] // 2)
    in_slot = (RACK_X + 2, SLOT[1] + slot_h - 2 * ctx.clip(f"sb{target}")[1] + 5 + 2, rack_button[2], rack_button[3])
    switched, origin = poll(lambda: _button_in_slot(game, before, rack_button, in_slot), 15, 0.1,
                            "the chosen game's button in the slot")
    ctx.save(switched, origin, "a-switched")
    wait_still(game, (0, 0, 240, 600), 10, "the slide to end")

    # Play the new game a little: two drops.
    fresh, origin = window_shot(game)
    game.key("Left", "Left", "space")
    wait_change(game, fresh, BOARD_BOTTOM, 10, "the pentix piece at the bottom")
    time.sleep(0.4)
    game.key("Right", "Right", "space")
    time.sleep(0.6)

    # Demo: its labels appear; a key ends it and the game before it comes back.
    before_demo, origin = window_shot(game)
    game.click(*ctx.centre(*DEMO_BUTTON, "but17"))
    demo_label = ctx.label_rect("bg31", 45)
    demo, origin = wait_change(game, before_demo, demo_label, 5, "the demo label", 0.05)
    ctx.save(demo, origin, "a-demo")
    time.sleep(2)
    game.key("Shift_L")
    time.sleep(0.3)
    expect_label_gone(game, demo, demo_label, 6, "demo")
    restored, origin = window_shot(game)
    if not same(restored, before_demo, BOARD_BOTTOM, origin, 0.01):
        ctx.save(restored, origin, "a-after-demo")
        raise Failure("after the demo the board is not the one played before it (a-after-demo.png)")

    # Exit with autosave on: no question, the game is saved.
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

    # Start again: the same game continues.
    game = ctx.game(home)
    again, origin2 = start_to_game_screen(ctx, game, check_intro=False)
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

    # Drop every piece at once until the well is full and the game-over panel opens.
    for _ in range(80):
        game.key("space")
        time.sleep(0.15)
        shot, origin = window_shot(game)
        if panel_open(shot, origin):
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
    time.sleep(0.3)
    typed, origin = window_shot(game)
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
    """Not a check: screenshots of every game, every panel and every dialog, for a person to look at."""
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

    def close(test=panel_open):
        game.key("Escape")
        poll(lambda: not _with(window_shot(game), test), 10, 0.1, "the panel to close")

    open_and_save(OPTIONS_BUTTON, "but1", "s-options")
    close()
    open_and_save(TOP_TEN_BUTTON, "but2", "s-top-ten")
    clear_w, clear_h = ctx.clip("but15")
    close_h = ctx.clip("but7")[1]
    open_and_save((257 + 288 - 25 - clear_w, 584 - 30 - close_h), "but15", "s-clear-scores-dialog", DIALOG)
    game.key("Escape")
    time.sleep(0.8)
    close()
    minimise_x = EXIT_BUTTON[0] - 20 - ctx.clip("but8")[0]
    help_x = minimise_x - 20 - ctx.clip("but9")[0]
    open_and_save((help_x, 5), "but9", "s-help")
    close()
    open_and_save(EXIT_BUTTON, "but10", "s-exit-dialog", DIALOG)
    game.key("Escape")
    time.sleep(0.8)
    # The restart dialog: choose another difficulty in the options and confirm with OK.
    game.click(*ctx.centre(*OPTIONS_BUTTON, "but1"))
    poll(lambda: _with(window_shot(game), panel_open), 10, 0.1, "the options panel")
    box_w, box_h = ctx.clip("but21")
    sign_w, sign_h = ctx.clip("bg9")
    sign_x = 257 + (288 - sign_w) // 2
    game.click(sign_x - box_w - 5 + box_w // 2, 130 + sign_h + 8 - 3 + box_h // 2)
    time.sleep(0.4)
    open_and_save((257 + 30, 470), "but7", "s-restart-dialog", DIALOG)
    game.key("Escape")
    time.sleep(0.8)
    close()
    for number in range(18):
        kind, grid = divmod(number, 3)
        if number:
            before, origin = window_shot(game)
            w, h = ctx.clip(f"sb{number}")
            game.click(RACK_X + 20, RACK_Y[number] + h // 2)
            time.sleep(0.3)
            if dialog_open(*window_shot(game)):
                game.key("Return")
            rack = (RACK_X + 2, RACK_Y[number] + 2, w - 4, h // 2)
            slot = (RACK_X + 2, SLOT[1] + ctx.clip("bg34")[1] - 2 * h + 5 + 2, w - 4, h // 2)
            poll(lambda: _button_in_slot(game, before, rack, slot), 15, 0.1, f"game {number} in the slot")
            wait_still(game, (0, 0, 240, 600), 10, "the slide to end")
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

    game.click(*ctx.centre(*EXIT_BUTTON, "but10"))
    time.sleep(1)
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


def scenario_help_and_exit_question(ctx):
    """F1 opens help; without autosave the exit button asks, No keeps the program, Yes saves and ends it."""
    home = ctx.temp("home-")
    game = ctx.game(home)
    start_to_game_screen(ctx, game, check_intro=False)

    # F1: the help panel; Escape closes it.
    before, origin = window_shot(game)
    game.key("F1")
    wait_change(game, before, PANEL, 10, "the help panel", 0.1)
    game.key("Escape")
    poll(lambda: not _with(window_shot(game), panel_open), 10, 0.1, "the help panel to close")

    # First run: autosave is off, so the exit button asks. No keeps the program running.
    before, origin = window_shot(game)
    game.click(*ctx.centre(*EXIT_BUTTON, "but10"))
    wait_change(game, before, DIALOG, 10, "the exit question", 0.1)
    game.key("Escape")
    time.sleep(1)
    if game.proc.poll() is not None:
        raise Failure("the program ended although the exit question was answered No")
    if settings_keys(ctx.qvdata, home) is not None:
        raise Failure("a settings file was written before the program ended")
    shot, origin = window_shot(game)
    if dialog_open(shot, origin) and not same(shot, before, DIALOG, origin, 0.05):
        raise Failure("the exit question stays open after Escape")
    # Yes ends it and the settings are written.
    game.click(*ctx.centre(*EXIT_BUTTON, "but10"))
    time.sleep(0.8)
    game.key("Return")
    code = game.wait_exit(20)
    if code != 0:
        raise Failure(f"exit code {code} after confirming the exit")
    keys = settings_keys(ctx.qvdata, home)
    expect = {"Game.Options.Autosave": "0", "Game.Options.Sound": "1", "GameSaved": "0"}
    wrong = {k: (keys or {}).get(k) for k, v in expect.items() if (keys or {}).get(k) != v}
    if wrong:
        raise Failure(f"settings after a confirmed exit: {wrong}, expected {expect}")
