"""End-to-end run of the real quorvane under Xvfb: prints PASS, FAIL or SKIP per scenario.

Usage: python3 run.py BUILD_DIR [scenario ...]; exit status 1 when a scenario failed.
Scenarios: missing_asset, missing_parameters, play_and_resume, game_over_and_options, help_and_exit_question, window_drag,
held_drop_name, kept_game_comes_back_paused, options_captions_and_about, remapped_drop, scaled_window (the default
set); screenshots on request.
Screenshots and the program's output stay in a work folder, named at the end when something failed.
"""
import os
import shutil
import signal
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qvdrive import Display, Failure, Skip, finish_work, take_shot  # noqa: E402
import scenarios  # noqa: E402

SCENARIOS = {
    "missing_asset": scenarios.scenario_missing_asset,
    "missing_parameters": scenarios.scenario_missing_parameters,
    "play_and_resume": scenarios.scenario_play_and_resume,
    "game_over_and_options": scenarios.scenario_game_over_and_options,
    "help_and_exit_question": scenarios.scenario_help_and_exit_question,
    "window_drag": scenarios.scenario_window_drag,
    "held_drop_name": scenarios.scenario_held_drop_name,
    "kept_game_comes_back_paused": scenarios.scenario_kept_game_comes_back_paused,
    "options_captions_and_about": scenarios.scenario_options_captions_and_about,
    "remapped_drop": scenarios.scenario_remapped_drop,
    "scaled_window": scenarios.scenario_scaled_window,
}
# Run only when named: saves screenshots for a person to look at (kept with QV_E2E_KEEP=1).
ON_REQUEST = {"screenshots": scenarios.scenario_screenshots}


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    chosen = argv[2:] or list(SCENARIOS)
    for tool in ("Xvfb", "xdotool", "import", "xdpyinfo"):
        if not shutil.which(tool):
            print(f"SKIP: all scenarios: {tool} is not installed")
            return 0
    for needed in ("quorvane", "qvdata", "main.dat", "clp"):
        if not os.path.exists(os.path.join(build, needed)):
            print(f"FAIL: {needed} missing in {build}: build quorvane, qvdata and asset_files first")
            return 1
    # A timeout or Ctrl-C still ends the game and Xvfb through the finally blocks.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda signum, frame: sys.exit(128 + signum))
    work = tempfile.mkdtemp(prefix="qv-e2e-")
    display = Display(work)
    failed = []
    ctx = None
    try:
        display.start()
        ctx = scenarios.Context(build, display, work, lambda text: print(text, flush=True))
        for name in chosen:
            started = time.monotonic()
            try:
                {**SCENARIOS, **ON_REQUEST}[name](ctx)
                print(f"PASS: {name} ({time.monotonic() - started:.1f} s)", flush=True)
            except Skip as reason:
                print(f"SKIP: {name}: {reason}", flush=True)
            except Failure as failure:
                failed.append(name)
                print(f"FAIL: {name}: {failure}", flush=True)
                try:
                    take_shot(display).save_png(os.path.join(work, f"fail-{name}.png"))
                except Failure:
                    pass
            except Exception:  # a fault of the runner itself still ends in a report and a cleanup
                failed.append(name)
                print(f"FAIL: {name}: runner error\n{traceback.format_exc()}", flush=True)
            ctx.stop_games()
    finally:
        if ctx:
            ctx.stop_games()
        display.stop()
        finish_work(work, failed)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
