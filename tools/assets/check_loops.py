#!/usr/bin/env python3
"""Checks that the looping sounds join without a click.

sox decodes each sound to raw 16-bit samples; the step from the last sample back to the
first must be no larger than the steps the sound makes anywhere inside (its 99.9th
percentile), and the short windows on both sides of the join must have similar loudness.
Exits non-zero naming every loop that would click.
"""
import math
import os
import shutil
import struct
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LOOPS = ["raw/sad1", "raw/as", "raw/ghost", "raw/can"]
EXTENSIONS = (".ogg", ".wav", ".mp3")


def decode(path):
    if not shutil.which("sox"):
        raise SystemExit("sox is missing: run bash tools/setup.sh")
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    return [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]


def rms(chunk):
    return math.sqrt(sum(x * x for x in chunk) / len(chunk))


def join_report(samples, rate=44100):
    steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    typical = steps[int(len(steps) * 0.999)]
    jump = abs(samples[0] - samples[-1])
    window = rate // 50
    before, after = rms(samples[-window:]), rms(samples[:window])
    ratio = max(before, after) / max(1e-9, min(before, after))
    return jump, typical, ratio


def main(argv):
    names = argv or LOOPS
    failed = []
    for name in names:
        path = next((os.path.join(ROOT, "resources", name + e) for e in EXTENSIONS
                     if os.path.exists(os.path.join(ROOT, "resources", name + e))), None)
        if path is None:
            failed.append("%s: missing" % name)
            continue
        jump, typical, ratio = join_report(decode(path))
        verdict = "ok" if jump <= typical and ratio < 2.0 else "CLICK"
        print("%-12s join step %.5f, body step (99.9%%) %.5f, loudness ratio across join %.2f: %s"
              % (name, jump, typical, ratio, verdict))
        if verdict != "ok":
            failed.append(name)
    if failed:
        print("loops that would click: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
