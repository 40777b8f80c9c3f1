"""Fight pictures: the three fire buttons, the enemies, the hit pictures, the wall and its mark."""
import math
import random

import figures as fg
import scenery as sc
from kit import (AMBER, CORAL, EMBER, INK, MINT, NIGHT, PAPER, STONE, TEAL, Svg, circle, ellipse, group,
                 line, outlined, path, poly, rect, render, shade, smooth_path)


def fire_button(resource, body, icon):
    """A wide pill with the weapon's sign, drawn where the story's first option button stands."""
    svg = Svg(600, 280)
    fill = svg.linear([(0, shade(body, 0.25)), (0.6, body), (1, shade(body, -0.35))])
    svg.add(rect(14, 14, 572, 252, fill, rx=126, **outlined(12)),
            rect(60, 34, 480, 60, PAPER, rx=30, opacity=0.2),
            circle(300, 140, 96, shade(NIGHT, 0.05), **outlined(10, PAPER)), icon)
    render(svg, resource)


def rock_icon():
    return path(smooth_path([(240, 190), (230, 130), (270, 90), (330, 95), (370, 140), (360, 190)]), STONE, **outlined(10))


def sword_icon():
    return group([poly([(290, 200), (310, 200), (318, 80), (300, 50), (282, 80)], PAPER, **outlined(8)),
                  rect(255, 185, 90, 20, AMBER, rx=8, **outlined(7)), rect(292, 200, 16, 30, "#6b4a34", **outlined(6))],
                 transform="rotate(40 300 140)")


def gun_icon():
    return group([rect(240, 120, 120, 34, "#6b4a34", rx=10, **outlined(8)), rect(320, 140, 30, 60, "#6b4a34", rx=8, **outlined(8)),
                  circle(235, 137, 18, AMBER, **outlined(6))])


def enemy(resource, draw):
    """An enemy on a transparent square, as it grows toward the player."""
    svg = Svg(900, 900)
    svg.add(fg.night_panel(svg, 900, 900, shade(NIGHT, 0.2)), fg.place(draw(svg), 450, 850, 680))
    render(svg, resource)


def splash(resource, colors, seed, shards=False):
    """A stylised hit: a burst of soft colour, never gore."""
    rng = random.Random(seed)
    svg = Svg(720, 1080)
    cx, cy = 360, 540
    parts = [circle(cx, cy, 330, svg.radial([(0, colors[0], 0.7), (1, colors[0], 0)]))]
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = (250 if i % 2 else 150) * rng.uniform(0.8, 1.2)
        pts.append((cx + r * math.cos(a), cy + r * 1.4 * math.sin(a)))
    parts.append(path(smooth_path(pts), colors[1], **outlined(10)))
    parts.append(path(smooth_path([(x * 0.5 + cx * 0.5, y * 0.5 + cy * 0.5) for x, y in pts]), colors[2], opacity=0.9))
    for _ in range(10):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(280, 340)
        parts.append(circle(cx + d * math.cos(a), cy + d * 1.4 * math.sin(a), rng.uniform(16, 34), colors[1], **outlined(6)))
    if shards:
        for _ in range(6):
            a = rng.uniform(0, 2 * math.pi)
            x, y = cx + 300 * math.cos(a), cy + 420 * math.sin(a)
            parts.append(poly([(x, y), (x + 40, y + 20), (x + 10, y + 50)], STONE, **outlined(6)))
    svg.add(*parts)
    render(svg, resource)


def sword_cut(resource):
    """A bright crescent slash; the fight turns it at a random angle."""
    svg = Svg(720, 1080)
    glow = svg.linear([(0, "#9ecbff", 0), (0.5, "#e8f4ff", 0.9), (1, "#9ecbff", 0)])
    svg.add(path("M120 980 Q700 640 560 80 Q560 620 120 980 Z", glow),
            path("M150 960 Q650 640 560 100 Q520 620 150 960 Z", PAPER, **outlined(8, shade("#9ecbff", -0.3))),
            *[circle(x, y, r, "#e8f4ff", opacity=0.8) for x, y, r in ((600, 300, 14), (480, 700, 10), (250, 880, 12))])
    render(svg, resource)


def wall(resource):
    """The wall of the "You vs Vuzeza" shooting screen, filling the whole screen."""
    svg = Svg(1080, 1920)
    rng = random.Random(12)
    fill = svg.linear([(0, shade(STONE, -0.1)), (1, shade(STONE, -0.6))])
    parts = [rect(0, 0, 1080, 1920, fill)]
    for r in range(16):
        offset = (r % 2) * 90
        for c in range(-1, 7):
            x, y = c * 180 + offset, r * 120
            tone = shade(STONE, rng.uniform(-0.35, 0.05))
            parts.append(rect(x + 4, y + 4, 172, 112, tone, rx=12, **outlined(6)))
    parts += [sc.glow(svg, 540, 700, 650, AMBER, 0.2),
              path("M390 600 Q540 420 690 600 Q760 760 540 900 Q320 760 390 600 Z", shade(CORAL, -0.35), opacity=0.5),
              sc.lower_shade(svg, 0.8)]
    svg.add(*parts)
    render(svg, resource, jpg=True)


def wall_mark(resource):
    """The mark a shot leaves on the wall: a cracked star of chipped stone."""
    rng = random.Random(4)
    svg = Svg(400, 400)
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        r = (150 if i % 2 else 70) * rng.uniform(0.8, 1.15)
        pts.append((200 + r * math.cos(a), 200 + r * math.sin(a)))
    svg.add(poly(pts, shade(STONE, -0.55), **outlined(8)), circle(200, 200, 55, INK), circle(200, 200, 30, shade(EMBER, -0.2)),
            *[line(200, 200, 200 + 185 * math.cos(a), 200 + 185 * math.sin(a), INK, 5)
              for a in (0.3, 1.6, 2.9, 4.4, 5.5)])
    render(svg, resource)


def jobs():
    return [
        (fire_button, ("drawable/rockbutton", shade(STONE, -0.1), rock_icon())),
        (fire_button, ("drawable/swordbutton", "#4f6fb3", sword_icon())),
        (fire_button, ("drawable/gunbutton", shade(EMBER, -0.1), gun_icon())),
        (enemy, ("drawable/sc", fg.rock_creature)),
        (enemy, ("drawable/can", fg.gunner)),
        (enemy, ("drawable/sword_spirit", fg.sword_spirit)),
        (splash, ("drawable/dust1", ("#d9c9a8", "#b8a888", PAPER), 1, True)),
        (splash, ("drawable/blood1", (CORAL, "#e0506a", "#ffb3c0"), 2)),
        (sword_cut, ("drawable/sword1",)),
        (wall, ("sketch/wall01",)),
        (wall_mark, ("sketch/wall02",)),
    ]
