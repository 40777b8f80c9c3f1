#!/usr/bin/env python3
"""Plays every scenario of tests/scenarios headless and compares what it draws, byte for
byte, with the pictures recorded in tests/scenarios/screenshots.json.

Each scenario runs in a fresh data folder and working folder, with the settings its runs
need stored first; besides the pictures a scenario takes itself, the last frame of every
run is kept as "final.png". A change that alters a picture on purpose records the new
pictures with --write and says so in its commit.

    scenario_screenshots.py --binary build/release/app/talune            # check
    scenario_screenshots.py --binary build/release/app/talune --write    # record anew
"""
import argparse
import hashlib
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENARIOS = ROOT / "tests" / "scenarios"
MANIFEST = SCENARIOS / "screenshots.json"
OFFLINE = ["--setting", "web_endpoint=http://127.0.0.1:1", "--setting", "remote_config="]


def runs_of(manifest):
    """The runs to play: every scenario at least once, in English unless the manifest says
    otherwise, with the stored settings the manifest gives it."""
    named = {run["name"]: run for run in manifest.get("runs", [])}
    for script in sorted(SCENARIOS.glob("*.txt")):
        if not any(run["scenario"] == script.name for run in named.values()):
            named[script.stem] = {"name": script.stem, "scenario": script.name}
    return [named[name] for name in sorted(named)]


def play(binary, run):
    """Plays one run; the sha256 of every picture it wrote, by file name."""
    with tempfile.TemporaryDirectory(prefix="talune-shots-") as scratch:
        work = Path(scratch)
        data = work / "data"
        for key, (kind, value) in sorted(run.get("settings", {}).items()):
            subprocess.run([binary, "settings", "set", key, kind, str(value), "--data-dir", str(data)],
                           check=True, capture_output=True)
        command = [binary, "--headless", "--lang", run.get("lang", "english"), "--data-dir", str(data),
                   "--script", str(SCENARIOS / run["scenario"]), "--screenshot", "final.png", *OFFLINE]
        done = subprocess.run(command, cwd=work, capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            raise RuntimeError(f"{run['name']}: the game exited with {done.returncode}\n{done.stderr[-2000:]}")
        return {png.name: hashlib.sha256(png.read_bytes()).hexdigest() for png in sorted(work.glob("*.png"))}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--write", action="store_true", help="record the pictures drawn now")
    args = parser.parse_args()
    args.binary = str(Path(args.binary).resolve())

    manifest = json.loads(MANIFEST.read_text()) if MANIFEST.exists() else {"runs": []}
    runs = runs_of(manifest)
    failures = []
    for run in runs:
        shots = play(args.binary, run)
        if args.write:
            run["shots"] = shots
            continue
        recorded = run.get("shots")
        if recorded is None:
            failures.append(f"{run['name']}: no pictures recorded (run with --write)")
        elif shots != recorded:
            changed = sorted(n for n in set(shots) | set(recorded) if shots.get(n) != recorded.get(n))
            failures.append(f"{run['name']}: {', '.join(changed)} differ from the recorded pictures")
    if args.write:
        MANIFEST.write_text(json.dumps({"runs": runs}, indent=2, sort_keys=True) + "\n")
        print(f"recorded {sum(len(r['shots']) for r in runs)} pictures of {len(runs)} runs")
        return 0
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(runs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
