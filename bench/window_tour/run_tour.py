#!/usr/bin/env python3
"""Plays a scripted tour of the game in a real window on a virtual X display (Xvfb) and
reports what a player's machine would feel: the peak resident memory of the game's process
and the main thread's time per frame (median, 99th percentile and worst, and the frames
above one frame's 16.7 ms, counted after the first second).

The tour (tour.txt beside this file): the start screen's background cycle, a language
switch and back, the hidden wall, the slot view and the waiting animation, story steps with
their pictures, and a fight from a second slot stored at a fight step.

    run_tour.py --binary build/release/app/talune                   # one tour
    run_tour.py --binary build/release/app/talune --runs 3          # three, each reported
    run_tour.py --binary ... --renderer software                    # a renderer forced
    run_tour.py --binary ... --script bench/window_tour/smoke.txt   # a short smoke of it

Needs Xvfb (the xvfb package). It exits non-zero only when the game fails to run; the
figures are for people to read, not a test.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
OFFLINE = ["--setting", "web_endpoint=http://127.0.0.1:1", "--setting", "remote_config="]
FRAME_BUDGET_MS = 1000 / 60
FIRST_SECOND = 60  # frames


def free_display():
    for number in range(90, 200):
        if not Path(f"/tmp/.X11-unix/X{number}").exists() and not Path(f"/tmp/.X{number}-lock").exists():
            return number
    raise RuntimeError("no free X display number")


class VirtualDisplay:
    def __enter__(self):
        self.number = free_display()
        self.server = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(f"/tmp/.X11-unix/X{self.number}")
        deadline = time.monotonic() + 10
        while not socket.exists():
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.05)
        return f":{self.number}"

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def percentile(sorted_values, fraction):
    return sorted_values[round(fraction * (len(sorted_values) - 1))]


def one_tour(args, display):
    with tempfile.TemporaryDirectory(prefix="talune-tour-") as scratch:
        work = Path(scratch)
        data = work / "data"
        # The second slot stands at the stone guardian's fight.
        subprocess.run([args.binary, "settings", "set", "step_slot2", "int", "113", "--data-dir", str(data)],
                       check=True, capture_output=True)
        times_file = work / "frames.txt"
        command = [args.binary, "--data-dir", str(data), "--script", args.script, "--lang", "english",
                   "--seed", "1", "--frame-times", str(times_file), *OFFLINE]
        if args.renderer:
            command += ["--renderer", args.renderer]
        if args.frames:
            command += ["--frames", str(args.frames)]
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        started = time.monotonic()
        game = subprocess.Popen(command, cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        _, status, usage = os.wait4(game.pid, 0)
        wall = time.monotonic() - started
        log = game.stderr.read()
        game.stderr.close()
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            raise RuntimeError(f"the game exited with {code}\n{log[-2000:]}")
        frames = [float(line) for line in times_file.read_text().split()]
    renderer = next((line.strip() for line in log.splitlines() if "renderer" in line.lower()), "(not logged)")
    later = sorted(frames[FIRST_SECOND:]) or sorted(frames)
    over = [i for i, ms in enumerate(frames) if i >= FIRST_SECOND and ms > FRAME_BUDGET_MS]
    return {
        "frames": len(frames),
        "wall_s": wall,
        "peak_rss_mb": usage.ru_maxrss / 1024,
        "cpu_s": usage.ru_utime + usage.ru_stime,
        "first_frame_ms": frames[0] if frames else 0,
        "median_ms": statistics.median(later),
        "p99_ms": percentile(later, 0.99),
        "max_ms": later[-1],
        "over_budget": over,
        "renderer": renderer,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--script", default=str(HERE / "tour.txt"))
    parser.add_argument("--renderer", choices=["software", "accelerated"])
    parser.add_argument("--frames", type=int, help="stop after this many frames (with the script, at least)")
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args()
    args.binary = str(Path(args.binary).resolve())
    args.script = str(Path(args.script).resolve())

    with VirtualDisplay() as display:
        for run in range(1, args.runs + 1):
            r = one_tour(args, display)
            over = r["over_budget"]
            print(f"tour {run}: {r['frames']} frames in {r['wall_s']:.1f} s, cpu {r['cpu_s']:.1f} s, "
                  f"peak RSS {r['peak_rss_mb']:.0f} MB; main thread per frame after the first second: "
                  f"median {r['median_ms']:.2f} ms, p99 {r['p99_ms']:.2f} ms, max {r['max_ms']:.2f} ms, "
                  f"{len(over)} frames above {FRAME_BUDGET_MS:.1f} ms"
                  + (f" (frames {', '.join(map(str, over[:12]))}{' ...' if len(over) > 12 else ''})" if over else "")
                  + f"; first frame {r['first_frame_ms']:.1f} ms; {r['renderer']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
