"""A small synthesiser: oscillators, envelopes, filters, loudness matching, WAV and Ogg output.

Sounds are lists of float samples in -1..1 at RATE samples per second, mono.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import tempfile
import wave

from kit import RESOURCES

RATE = 44100
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_freq(name):
    """Frequency of a note such as "A4", "C#5" or "Eb3"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def tone(freq, seconds, partials=((1, 1.0),), attack=0.01, decay=None, release=0.05, vibrato=0.0, glide=None):
    """A sum of sine partials [(multiple, level)] under an attack / exponential-decay envelope.

    decay is the time for the level to fall to 1/e (None: hold), glide ends at another frequency."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phases = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.2 * t)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        tail = (n - i) / RATE
        if tail < release:
            env *= tail / release
        value = 0.0
        for k, (mult, level) in enumerate(partials):
            phases[k] += TAU * f * mult / RATE
            value += level * math.sin(phases[k])
        out[i] = value * env
    return out


def noise(seconds, seed, attack=0.005, decay=None, release=0.05):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        tail = (n - i) / RATE
        if tail < release:
            env *= tail / release
        out[i] = rng.uniform(-1, 1) * env
    return out


def lowpass(samples, cutoff, end_cutoff=None):
    """One-pole low-pass; the cutoff may sweep linearly to end_cutoff."""
    out = [0.0] * len(samples)
    y = 0.0
    n = max(1, len(samples))
    for i, x in enumerate(samples):
        c = cutoff if end_cutoff is None else cutoff + (end_cutoff - cutoff) * i / n
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def bandpass(samples, low, high):
    return lowpass(highpass(samples, low), high)


def gain(samples, level):
    return [x * level for x in samples]


def mix_into(target, source, at_seconds=0.0, level=1.0, wrap=False):
    """Adds source into target from a start time; with wrap the overflow continues at the
    start, which is how loops are made to join without a click."""
    start = int(at_seconds * RATE)
    n = len(target)
    for i, x in enumerate(source):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += x * level
    return target


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def echo(samples, delay, feedback, repeats=4, wrap=False):
    out = list(samples)
    for r in range(1, repeats + 1):
        mix_into(out, samples, delay * r, feedback ** r, wrap=wrap)
    return out


def fade(samples, fade_in=0.0, fade_out=0.0):
    n = len(samples)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def window_rms_max(samples, window=0.05):
    """Loudness measure: the highest RMS over 50 ms windows (in linear units)."""
    size = max(1, int(window * RATE))
    best = 0.0
    for start in range(0, max(1, len(samples) - size + 1), size // 2 or 1):
        chunk = samples[start:start + size]
        if chunk:
            best = max(best, math.sqrt(sum(x * x for x in chunk) / len(chunk)))
    return best


def match_loudness(samples, target_db=-14.0, ceiling_db=-1.0):
    """Scales a sound to the shared loudness, then softly limits its peaks below the ceiling."""
    loud = window_rms_max(samples)
    if loud <= 0:
        raise ValueError("silent sound")
    scale = 10 ** (target_db / 20) / loud
    ceiling = 10 ** (ceiling_db / 20)
    return [ceiling * math.tanh(x * scale / ceiling) for x in samples]


def write(samples, resource, as_ogg=True, quality=5):
    """Writes resources/<resource>.ogg (Vorbis via oggenc) or .wav."""
    target = os.path.join(RESOURCES, resource + (".ogg" if as_ogg else ".wav"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in samples)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "out.wav") if as_ogg else target
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames)
        if as_ogg:
            tool = shutil.which("oggenc")
            if not tool:
                raise SystemExit("oggenc is missing: run bash tools/setup.sh (vorbis-tools)")
            # A fixed stream serial keeps a rebuild byte for byte the same as the committed file.
            subprocess.run([tool, "-Q", "-q", str(quality), "--serial", "5434", "-o", target, wav_path], check=True)
    return target
