"""Animated screens: the start screen's 41 background frames and the 39 waiting frames.

Each animation is one scene drawn at a phase t from 0 to 1; everything that moves runs
whole cycles over t, so the last frame leads back into the first without a jump."""
import math
import random

import figures as fg
import scenery as sc
from kit import AMBER, DUSK, EMBER, INK, MINT, NIGHT, PAPER, PINE, TEAL, Svg, circle, ellipse, group, render, shade

START_FRAMES, WAIT_FRAMES = 41, 39


def drifting_mist(svg, seed, y, height, t, opacity):
    """Mist that drifts one full width per cycle, drawn twice so it wraps around."""
    layer = sc.mist(random.Random(seed), svg, y, height, opacity)
    dx = t * svg.w
    return group([layer], transform="translate(%.1f 0)" % dx) + group([layer], transform="translate(%.1f 0)" % (dx - svg.w))


def start_frame(index):
    """The start screen: dusk over the valley, Talune on the hill with her lantern.

    The game shows this picture mirrored, with its buttons on the right half of the screen,
    so the heroine stands on the picture's right and appears on the left."""
    t = (index - 1) / START_FRAMES
    svg = Svg(1130, 1920)
    rng = random.Random(41)
    flicker = 0.5 + 0.08 * math.sin(2 * math.pi * t * 3) + 0.04 * math.sin(2 * math.pi * t * 7)
    svg.add(sc.sky(svg, NIGHT, DUSK, EMBER, horizon=0.55), sc.stars(rng, svg, 120, 0.45),
            sc.moon(svg, 260, 380, 110),
            sc.ridge(rng, svg, 1050, 200, shade(DUSK, -0.4)),
            drifting_mist(svg, 5, 1000, 200, t, 0.35),
            sc.forest(rng, svg, 1150, 16, 150, 260, shade(PINE, -0.1)))
    for i, x in enumerate((80, 300, 520)):
        svg.add(sc.house(svg, x, 1260 + (i % 2) * 20, 170, 140))
    svg.add(drifting_mist(svg, 9, 1250, 160, (t * 2) % 1.0, 0.3),
            sc.ridge(random.Random(3), svg, 1420, 220, shade(TEAL, -0.55), outline=True),
            sc.glow(svg, 900, 1200, 420, AMBER, flicker),
            fg.place(fg.talune(svg), 860, 1430, 470),
            sc.fireflies(random.Random(8), svg, 16, (100, 900, 1100, 1500), t),
            sc.lower_shade(svg, 0.75))
    render(svg, "drawable/firstscreenbackgroundeay%d" % index, jpg=True, quality=80)


def waiting_frame(index):
    """The waiting animation: eight lights circle the lantern once per loop, a brightness wave running round them."""
    t = (index - 1) / WAIT_FRAMES
    svg = Svg(1080, 1920)
    cx, cy, radius = 540, 900, 260
    svg.add(circle(cx, cy, 700, svg.radial([(0, shade(TEAL, -0.3)), (1, "#000000")])))
    for k in range(8):
        angle = 2 * math.pi * (k / 8 + t)
        bright = 0.25 + 0.75 * ((k / 8 + t * 3) % 1.0)
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
        svg.add(sc.glow(svg, x, y, 90, AMBER, 0.6 * bright), circle(x, y, 20 + 10 * bright, MINT if k % 2 else PAPER, opacity=bright))
    svg.add(sc.lantern(svg, cx, cy - 150, 170),
            ellipse(cx, cy + 420, 160, 16, INK, opacity=0.6))
    render(svg, "drawable/loading_firstscreen_%d" % index, jpg=True, grain=False, quality=82)


def jobs():
    return ([(start_frame, (i,)) for i in range(1, START_FRAMES + 1)]
            + [(waiting_frame, (i,)) for i in range(1, WAIT_FRAMES + 1)])
