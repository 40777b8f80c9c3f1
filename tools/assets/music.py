"""The music: a slow A-minor piece, "raw/sad0" (the 11 s intro) and "raw/sad1" (a 48 s loop).

Every note of the loop that rings past its end is added back at its start (wrap), and the
echo wraps likewise, so the last sample leads into the first as if the piece went on."""
import synth as sy

BEAT = 0.75          # 80 beats per minute
BAR = 4 * BEAT

CHORDS = {
    "Am": ("A2", ("A3", "C4", "E4")), "F": ("F2", ("F3", "A3", "C4")), "C": ("C3", ("G3", "C4", "E4")),
    "G": ("G2", ("G3", "B3", "D4")), "Dm": ("D3", ("F3", "A3", "D4")), "E": ("E2", ("G#3", "B3", "E4")),
    "Em": ("E3", ("G3", "B3", "E4")),
}
LOOP_CHORDS = ["Am", "F", "C", "G", "Am", "F", "Dm", "E", "F", "G", "Em", "Am", "Dm", "F", "E", "E"]
INTRO_CHORDS = ["Am", "F", "Dm", "E"]

# Melody of the loop: (beat, note, length in beats); it rises toward C major in the middle,
# the hopeful turn, and falls back to the leading E before the loop starts again.
MELODY = [
    (0, "E5", 2), (2, "D5", 1), (3, "C5", 1), (4, "A4", 3), (7, "C5", 1),
    (8, "G4", 2), (10, "C5", 1), (11, "E5", 1), (12, "D5", 3), (15, "B4", 1),
    (16, "C5", 2), (18, "B4", 1), (19, "A4", 1), (20, "C5", 2), (22, "A4", 2),
    (24, "F5", 2), (26, "E5", 1), (27, "D5", 1), (28, "B4", 3), (31, "G#4", 1),
    (32, "A4", 2), (34, "C5", 1), (35, "F5", 1), (36, "D5", 2), (38, "G5", 2),
    (40, "E5", 3), (43, "D5", 1), (44, "C5", 2), (46, "E5", 2),
    (48, "F5", 2), (50, "E5", 1), (51, "D5", 1), (52, "A4", 3), (55, "C5", 1),
    (56, "B4", 4), (60, "G#4", 2), (62, "B4", 2),
]
INTRO_MELODY = [(0, "E5", 2), (2, "C5", 2), (4, "A4", 4), (8, "D5", 2), (10, "F5", 2), (12, "E5", 3)]

PAD = ((1, 1.0), (2, 0.25))
BELL = ((1, 1.0), (2, 0.35), (3.01, 0.12), (4.2, 0.05))
BASS = ((1, 1.0), (2, 0.3))


def chord_layers(chords, length, wrap):
    pad, bass, arp = sy.silence(length), sy.silence(length), sy.silence(length)
    for bar, name in enumerate(chords):
        root, notes = CHORDS[name]
        start = bar * BAR
        for note in notes:
            sy.mix_into(pad, sy.tone(sy.note_freq(note), BAR + 1.2, PAD, attack=0.9, release=1.1, vibrato=0.002),
                        start, 0.16, wrap)
        sy.mix_into(bass, sy.tone(sy.note_freq(root), BAR * 0.9, BASS, attack=0.05, decay=1.8, release=0.4), start, 0.4, wrap)
        for beat, index in enumerate((0, 1, 2, 1)):
            freq = sy.note_freq(notes[index]) * 2
            sy.mix_into(arp, sy.tone(freq, 1.4, BELL, attack=0.004, decay=0.35, release=0.2), start + beat * BEAT, 0.12, wrap)
    return [smooth(pad, 1400, wrap), bass, arp]


def smooth(samples, cutoff, wrap):
    """Low-pass; for a loop the filter first runs over the loop's last second, so that it
    enters the start in the state it leaves the end."""
    if not wrap:
        return sy.lowpass(samples, cutoff)
    lead = int(sy.RATE)
    return sy.lowpass(samples[-lead:] + samples, cutoff)[lead:]


def melody_layer(melody, length, wrap):
    out = sy.silence(length)
    for beat, note, beats in melody:
        sy.mix_into(out, sy.tone(sy.note_freq(note), beats * BEAT + 1.0, BELL, attack=0.006, decay=0.9, release=0.3),
                    beat * BEAT, 0.3, wrap)
    return out


def combine(layers, length, wrap):
    out = sy.silence(length)
    for layer in layers:
        sy.mix_into(out, layer, 0, 1.0, wrap)
    return sy.echo(out, BEAT / 2, 0.3, repeats=4, wrap=wrap)


def loop(resource):
    length = len(LOOP_CHORDS) * BAR
    layers = chord_layers(LOOP_CHORDS, length, True) + [melody_layer(MELODY, length, True)]
    sy.write(sy.match_loudness(combine(layers, length, True), -16), resource)


def intro(resource):
    length = 11.0
    layers = chord_layers(INTRO_CHORDS, length, False) + [melody_layer(INTRO_MELODY, length, False)]
    mixed = sy.fade(combine(layers, length, False), fade_in=0.4, fade_out=1.2)
    sy.write(sy.match_loudness(mixed, -16), resource)


def jobs():
    return [(intro, ("raw/sad0",)), (loop, ("raw/sad1",))]
