#!/usr/bin/env python3
"""Plays every scenario of tests/scenarios headless and compares what it draws with the
pictures recorded in tests/scenarios/screenshots.json: byte for byte, or, where the bytes
differ, against a small reference of the recorded picture within a small tolerance.

Each scenario runs in a fresh data folder and working folder, with the settings its runs
need stored first; besides the pictures a scenario takes itself, the last frame of every
run is kept as "final.png". A change that alters a picture on purpose records the new
pictures with --write and says so in its commit.

The references (tests/scenarios/references/RUN/SHOT.png) are the recorded pictures at a
sixth of their size, each pixel the mean of the 6 x 6 it stands for. A picture whose bytes
differ still passes when its own such mean colours are within MEAN_TOLERANCE of the
reference's on average and MAX_TOLERANCE everywhere (0-255 a channel): what a different
but equally faithful scaling of the same pictures changes (a picture decoded at the size it
is drawn rather than scaled from its file's size as it is drawn), while a missing element,
another colour or another word does not pass. Such passes are listed; --write records the
pictures drawn now, bytes and references.

    scenario_screenshots.py --binary build/release/app/talune            # check
    scenario_screenshots.py --binary build/release/app/talune --write    # record anew

Needs ImageMagick's convert for the references.
"""
import argparse
import hashlib
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENARIOS = ROOT / "tests" / "scenarios"
MANIFEST = SCENARIOS / "screenshots.json"
REFERENCES = SCENARIOS / "references"
REDUCTION = 6
MEAN_TOLERANCE = 2.0
MAX_TOLERANCE = 40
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
    """Plays one run; the bytes of every picture it wrote, by file name."""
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
        return {png.name: png.read_bytes() for png in sorted(work.glob("*.png"))}


def sha(png):
    return hashlib.sha256(png).hexdigest()


def reduced(png_bytes=None, path=None):
    """A picture at a sixth of its size as (width, height, RGB bytes), each pixel the mean
    of the block it stands for; a reference file is read as it is."""
    source = ["png:-"] if png_bytes is not None else [str(path)]
    size = subprocess.run(["convert", *source, "-format", "%w %h", "info:"], input=png_bytes,
                          capture_output=True, check=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    if png_bytes is not None:
        w, h = max(1, w // REDUCTION), max(1, h // REDUCTION)
        resize = ["-filter", "box", "-resize", f"{w}x{h}!"]
    else:
        resize = []
    rgb = subprocess.run(["convert", *source, "-alpha", "off", *resize, "-depth", "8", "rgb:-"], input=png_bytes,
                         capture_output=True, check=True).stdout
    return w, h, rgb


def write_reference(png_bytes, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    w, h, rgb = reduced(png_bytes)
    subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", f"PNG24:{path}"], input=rgb, check=True)


def difference(png_bytes, reference):
    """The mean and the largest difference of the picture's reduced colours from the
    reference's; None when their sizes differ."""
    w, h, rgb = reduced(png_bytes)
    rw, rh, ref = reduced(path=reference)
    if (w, h) != (rw, rh):
        return None
    deltas = [abs(a - b) for a, b in zip(rgb, ref)]
    return sum(deltas) / len(deltas), max(deltas)


def compare(run, shots):
    """What differs from the recorded pictures (failures), and the pictures that pass by
    the tolerance alone."""
    recorded = run.get("shots")
    if recorded is None:
        return [f"{run['name']}: no pictures recorded (run with --write)"], []
    failures, close = [], []
    for name in sorted(set(shots) | set(recorded)):
        if name not in shots or name not in recorded:
            failures.append(f"{run['name']}: {name} {'was not drawn' if name not in shots else 'is not recorded'}")
            continue
        if sha(shots[name]) == recorded[name]:
            continue
        reference = REFERENCES / run["name"] / name
        found = difference(shots[name], reference) if reference.exists() else None
        if found and found[0] <= MEAN_TOLERANCE and found[1] <= MAX_TOLERANCE:
            close.append(f"{run['name']}: {name} within the tolerance (mean {found[0]:.2f}, largest {found[1]})")
        else:
            how = f"mean {found[0]:.2f}, largest {found[1]}" if found else "no reference of its size"
            failures.append(f"{run['name']}: {name} differs from the recorded picture ({how})")
    return failures, close


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--write", action="store_true", help="record the pictures drawn now")
    args = parser.parse_args()
    args.binary = str(Path(args.binary).resolve())

    manifest = json.loads(MANIFEST.read_text()) if MANIFEST.exists() else {"runs": []}
    runs = runs_of(manifest)
    if args.write:
        shutil.rmtree(REFERENCES, ignore_errors=True)
    failures, close = [], []
    for run in runs:
        shots = play(args.binary, run)
        if args.write:
            run["shots"] = {name: sha(png) for name, png in shots.items()}
            for name, png in shots.items():
                write_reference(png, REFERENCES / run["name"] / name)
            continue
        failed, near = compare(run, shots)
        failures += failed
        close += near
    if args.write:
        MANIFEST.write_text(json.dumps({"runs": runs}, indent=2, sort_keys=True) + "\n")
        print(f"recorded {sum(len(r['shots']) for r in runs)} pictures of {len(runs)} runs")
        return 0
    for line in close:
        print(line)
    for failure in failures:
        print(failure, file=sys.stderr)
    failed_runs = {f.split(":")[0] for f in failures}
    print(f"{len(runs) - len(failed_runs)} passed, {len(failed_runs)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
