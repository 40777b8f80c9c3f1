"""Every sound of the game: interface clicks, card, fight and action effects, the story's
step sounds, and the music (music.py). All effects are matched to one loudness."""
import random

import music
import synth as sy

ACTION = "drawable/actionGame/mp3/"


def click():
    tick = sy.tone(1800, 0.05, ((1, 1), (2.7, 0.3)), attack=0.001, decay=0.012, release=0.01)
    return sy.mix_into(tick, sy.highpass(sy.noise(0.02, 1, attack=0.001, decay=0.004), 2000), 0, 0.4)


def card_flip():
    swish = sy.bandpass(sy.noise(0.18, 2, attack=0.03, decay=0.06), 800, 5000)
    return sy.mix_into(swish, sy.tone(900, 0.08, attack=0.002, decay=0.02, glide=1300), 0.1, 0.25)


def chime(notes, spacing, ring=1.2, level=0.6):
    out = sy.silence(spacing * len(notes) + ring)
    for i, n in enumerate(notes):
        sy.mix_into(out, sy.tone(sy.note_freq(n), ring, music.BELL, attack=0.003, decay=ring / 3, release=0.2), i * spacing, level)
    return out


def knock(count=2):
    out = sy.silence(0.16 * count + 0.2)
    for i in range(count):
        thump = sy.tone(140, 0.18, ((1, 1), (1.6, 0.4)), attack=0.002, decay=0.035, glide=90)
        sy.mix_into(thump, sy.lowpass(sy.noise(0.06, 3 + i, attack=0.001, decay=0.01), 700), 0, 0.6)
        sy.mix_into(out, thump, i * 0.16)
    return out


def whoosh(seconds, seed, low=300, high=3000, up=True):
    n = sy.noise(seconds, seed, attack=seconds * 0.4, release=seconds * 0.5)
    return sy.lowpass(sy.highpass(n, low), low * 2 if up else high, high if up else low * 2)


def card_new_game():
    out = whoosh(0.5, 4)
    return sy.mix_into(out, chime(["C6", "G6"], 0.08, 0.6, 0.3), 0.3)


def rock_rumble():
    """Looping growl of the rock creature: low filtered noise that swells twice per loop."""
    length = 2.0
    base = sy.lowpass(sy.noise(length, 5, attack=0, release=0), 180)
    growl = sy.tone(55, length, ((1, 1), (2, 0.5), (3, 0.2)), attack=0, release=0, vibrato=0.04)
    out = [b * 3 + g * 0.4 for b, g in zip(base, growl)]
    return seamless(out, 0.05)


def ghost_wail():
    """Looping eerie wail: two detuned voices wavering, joined end to start."""
    length = 2.4
    a = sy.tone(392, length, ((1, 1), (2, 0.2)), attack=0, release=0, vibrato=0.03)
    b = sy.tone(396, length, ((1, 1),), attack=0, release=0, vibrato=0.025)
    air = sy.bandpass(sy.noise(length, 6, attack=0, release=0), 600, 2000)
    return seamless([x * 0.5 + y * 0.4 + z * 0.15 for x, y, z in zip(a, b, air)], 0.1)


def fuse_tick():
    """Looping fuse of the gunner: a hiss with quick ticks."""
    length = 1.6
    out = sy.gain(sy.highpass(sy.noise(length, 7, attack=0, release=0), 3000), 0.3)
    for i in range(8):
        sy.mix_into(out, sy.tone(2400, 0.03, attack=0.001, decay=0.006), i * length / 8, 0.8)
    return seamless(out, 0.03)


def seamless(samples, overlap):
    """Crossfades the end of a loop into its start so it repeats without a click."""
    k = int(overlap * sy.RATE)
    body = samples[:len(samples) - k]
    for i in range(k):
        t = i / k
        body[i] = body[i] * t + samples[len(samples) - k + i] * (1 - t)
    return body


def shot(seed, low_thump=70, bright=4000, length=0.35):
    """A punchy shot: a bright noise crack over a falling low thump."""
    crack = sy.lowpass(sy.noise(length, seed, attack=0.001, decay=0.03), bright)
    thump = sy.tone(low_thump * 2, length, ((1, 1),), attack=0.001, decay=0.06, glide=low_thump)
    return [c + t * 0.8 for c, t in zip(crack, thump)]


def stone_hit():
    out = shot(8, 60, 1500, 0.4)
    return sy.mix_into(out, sy.bandpass(sy.noise(0.15, 9, attack=0.001, decay=0.03), 1500, 6000), 0.03, 0.4)


def sword_swing():
    out = whoosh(0.25, 10, 500, 5000)
    return sy.mix_into(out, sy.tone(1318, 0.8, ((1, 1), (2.76, 0.4), (5.4, 0.2)), attack=0.002, decay=0.25), 0.18, 0.5)


def pop():
    """The kill: a muffled pop."""
    body = sy.tone(320, 0.2, ((1, 1), (1.5, 0.3)), attack=0.002, decay=0.04, glide=120)
    return sy.lowpass(sy.mix_into(body, sy.noise(0.05, 11, attack=0.001, decay=0.01), 0, 0.4), 1200)


def coin():
    """The coin: two bright partials, a quick step up."""
    out = sy.tone(1976, 0.09, ((1, 1), (2, 0.2)), attack=0.001, decay=0.05)
    return sy.concat(out, sy.tone(2637, 0.35, ((1, 1), (2, 0.2)), attack=0.001, decay=0.12))


def treasure():
    creak = sy.lowpass(sy.tone(180, 0.35, ((1, 1), (2, 0.6), (3, 0.4)), attack=0.02, release=0.1, vibrato=0.08, glide=260), 900)
    return sy.concat(sy.gain(creak, 0.5), chime(["C6", "E6", "G6", "C7"], 0.07, 0.9, 0.5))


def fanfare(notes, spacing, ring):
    return chime(notes, spacing, ring, 0.7)


def wind():
    n = sy.noise(4.0, 12, attack=1.2, release=1.5)
    return sy.lowpass(sy.highpass(n, 200), 500, 1200)


def door():
    creak = sy.lowpass(sy.tone(140, 0.9, ((1, 1), (2, 0.7), (3, 0.5), (4, 0.3)), attack=0.05, release=0.2, vibrato=0.06, glide=220), 1500)
    return sy.concat(sy.gain(creak, 0.5), knock(1))


def bell():
    return sy.tone(sy.note_freq("A4"), 3.5, ((1, 1), (2.0, 0.6), (2.4, 0.4), (3.0, 0.25), (4.2, 0.15), (5.4, 0.08)),
                   attack=0.003, decay=1.1, release=0.4)


def river():
    bed = sy.lowpass(sy.highpass(sy.noise(4.0, 13, attack=0.5, release=0.8), 300), 1800)
    rng = random.Random(14)
    for _ in range(26):
        f = rng.uniform(500, 1100)
        sy.mix_into(bed, sy.tone(f, 0.08, attack=0.005, decay=0.03, glide=f * 1.6), rng.uniform(0.2, 3.6), 0.12)
    return bed


def thunder():
    crack = sy.lowpass(sy.noise(0.4, 15, attack=0.002, decay=0.08), 3000)
    rumble = sy.lowpass(sy.noise(4.0, 16, attack=0.1, decay=1.2, release=0.8), 150)
    return sy.mix_into(sy.gain(rumble, 4.0), crack, 0, 0.6)


def footsteps():
    out = sy.silence(2.4)
    for i in range(4):
        step = sy.lowpass(sy.noise(0.12, 17 + i, attack=0.002, decay=0.03), 900)
        sy.mix_into(step, sy.tone(90, 0.12, attack=0.002, decay=0.03), 0, 0.6)
        sy.mix_into(out, step, 0.1 + i * 0.55)
    return out


def owl():
    hoo = lambda s: sy.tone(370, s, ((1, 1), (2, 0.1)), attack=0.06, release=0.12, glide=330)
    return sy.concat(hoo(0.35), sy.silence(0.15), hoo(0.6), sy.silence(0.3))


def fire():
    bed = sy.lowpass(sy.noise(4.0, 18, attack=0.4, release=0.6), 600)
    rng = random.Random(19)
    for _ in range(40):
        sy.mix_into(bed, sy.highpass(sy.noise(0.015, rng.randint(0, 9999), attack=0.0005, decay=0.003), 1500),
                    rng.uniform(0.1, 3.8), rng.uniform(0.3, 0.9))
    return bed


def chimes():
    rng = random.Random(20)
    out = sy.silence(3.0)
    for _ in range(9):
        f = rng.choice((1568, 1760, 2093, 2349, 2637))
        sy.mix_into(out, sy.tone(f, 1.2, ((1, 1), (2.76, 0.3)), attack=0.002, decay=0.4), rng.uniform(0, 1.8), 0.4)
    return out


def heartbeat():
    out = sy.silence(2.6)
    for i in range(3):
        for dt, level in ((0.0, 1.0), (0.22, 0.7)):
            sy.mix_into(out, sy.lowpass(sy.tone(60, 0.2, ((1, 1), (2, 0.3)), attack=0.005, decay=0.05, glide=45), 400),
                        i * 0.85 + dt, level)
    return out


def rain():
    bed = sy.bandpass(sy.noise(4.0, 21, attack=0.6, release=0.8), 1200, 6000)
    rng = random.Random(22)
    for _ in range(60):
        sy.mix_into(bed, sy.tone(rng.uniform(2000, 4000), 0.02, attack=0.001, decay=0.005), rng.uniform(0.1, 3.8), 0.3)
    return bed


def birds():
    rng = random.Random(23)
    out = sy.silence(2.5)
    for _ in range(7):
        f = rng.uniform(2500, 3800)
        sy.mix_into(out, sy.tone(f, 0.09, attack=0.005, release=0.03, glide=f * rng.uniform(1.2, 1.5)), rng.uniform(0, 2.2), 0.6)
    return out


def creak():
    return sy.lowpass(sy.tone(110, 1.2, ((1, 1), (2, 0.8), (3, 0.6), (5, 0.3)), attack=0.1, release=0.3, vibrato=0.09,
                              glide=170), 1300)


def splash():
    out = sy.lowpass(sy.noise(0.8, 24, attack=0.005, decay=0.15), 2500, 600)
    rng = random.Random(25)
    for _ in range(8):
        f = rng.uniform(600, 1400)
        sy.mix_into(out, sy.tone(f, 0.06, attack=0.003, decay=0.02, glide=f * 1.8), rng.uniform(0.15, 0.7), 0.25)
    return out


def magic():
    out = chime(["A5", "C6", "E6", "A6", "C7"], 0.09, 1.4, 0.5)
    rng = random.Random(26)
    for _ in range(20):
        sy.mix_into(out, sy.tone(rng.uniform(3000, 6000), 0.05, attack=0.002, decay=0.015), rng.uniform(0, 1.6), 0.2)
    return out


def lock():
    out = sy.silence(0.6)
    for at, f in ((0.0, 2500), (0.18, 1800)):
        clack = sy.bandpass(sy.noise(0.05, int(f), attack=0.0005, decay=0.008), 1500, 7000)
        sy.mix_into(clack, sy.tone(f, 0.12, ((1, 1), (2.3, 0.4)), attack=0.001, decay=0.03), 0, 0.5)
        sy.mix_into(out, clack, at)
    return out


EFFECTS = {
    "raw/click5434": click, "raw/opencard2": card_flip,
    "raw/iscorrect": lambda: chime(["C6", "G6"], 0.1), "raw/isfinish": lambda: chime(["C5", "E5", "G5", "C6"], 0.12, 1.4),
    "raw/islocked": knock, "raw/cardnewgame": card_new_game,
    "raw/as": rock_rumble, "raw/ghost": ghost_wail, "raw/can": fuse_tick,
    "raw/stone": stone_hit, "raw/gun6": sword_swing, "raw/gun2": lambda: shot(27),
    ACTION + "kill01": pop, ACTION + "get_coin01": coin, ACTION + "open_treasure": treasure,
    ACTION + "win_game": lambda: fanfare(["C5", "E5", "G5", "C6", "E6"], 0.14, 1.6),
    ACTION + "loss_game": lambda: fanfare(["E5", "C5", "A4", "E4"], 0.28, 1.6),
    "raw/story_wind": wind, "raw/story_door": door, "raw/story_bell": bell, "raw/story_river": river,
    "raw/story_thunder": thunder, "raw/story_footsteps": footsteps, "raw/story_owl": owl, "raw/story_fire": fire,
    "raw/story_chime": chimes, "raw/story_heartbeat": heartbeat, "raw/story_rain": rain, "raw/story_birds": birds,
    "raw/story_creak": creak, "raw/story_splash": splash, "raw/story_magic": magic, "raw/story_lock": lock,
}
LOUDNESS_DB = -14.0


def effect(resource):
    sy.write(sy.match_loudness(EFFECTS[resource](), LOUDNESS_DB), resource)


def jobs():
    return music.jobs() + [(effect, (resource,)) for resource in EFFECTS]
