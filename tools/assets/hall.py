"""Vuzeza's hall behind the wall: a dome of glass as big as the sky, all the light of the valley
turning under it in a cold white storm, his chair in the middle, and the little door in the floor
through which the light goes home."""
import math

import figures as fg
import scenery as sc
from kit import AMBER, INK, NIGHT, PAPER, circle, ellipse, group, line, path, poly, rect, shade
from wall import ICE, the_four

W, H = 1080, 1920
# Sunlight, moonlight, starlight, candlelight and firelight, all mixed together.
LIGHTS = ("#fff2c4", PAPER, ICE, "#ffe3a0", "#ffd0d8", "#cfe6ff", "#ffffff")
SILVER = "#c9ced9"


def light_storm(svg, rng, cx, cy, rx, ry, count=16):
    """The stolen light turning in rings of every colour of light, a white heart in the middle."""
    rings = []
    for i in range(count):
        t = (i + 1) / count
        a0, span = rng.uniform(0, 2 * math.pi), rng.uniform(1.4, 3.0)
        ax, ay = rx * t, ry * t
        x0, y0 = cx + ax * math.cos(a0), cy + ay * math.sin(a0)
        x1, y1 = cx + ax * math.cos(a0 + span), cy + ay * math.sin(a0 + span)
        rings.append(path("M%.1f %.1f A%.1f %.1f 0 %d 1 %.1f %.1f" % (x0, y0, ax, ay, span > math.pi, x1, y1), "none",
                          stroke=rng.choice(LIGHTS), stroke_width=rng.uniform(12, 34) * (0.5 + t / 2),
                          stroke_linecap="round", opacity=rng.uniform(0.45, 0.9)))
    sparks = [circle(cx + rx * 1.1 * r * math.cos(a), cy + ry * 1.1 * r * math.sin(a), rng.choice((3, 4, 6)),
                     rng.choice(LIGHTS), opacity=rng.uniform(0.5, 1))
              for r, a in ((math.sqrt(rng.random()), rng.uniform(0, 2 * math.pi)) for _ in range(90))]
    return [sc.glow(svg, cx, cy, rx * 1.5, ICE, 0.55),
            group(rings, transform="rotate(-8 %d %d)" % (cx, cy), filter_=svg.blur(3)), *sparks,
            sc.glow(svg, cx, cy, rx * 0.45, "#ffffff", 0.9), circle(cx, cy, rx * 0.08, "#ffffff")]


def dome(svg, rng, cx, base, half, height, cracked=False):
    """The glass dome overhead, its ribs meeting far above; cracked, warm light shows through."""
    top = base - height
    panes = svg.linear([(0, "#2b3a5e"), (1, NIGHT)])
    parts = [path("M%d %d A%d %d 0 0 1 %d %d Z" % (cx - half, base, half, height, cx + half, base), panes)]
    if cracked:
        parts.append(sc.glow(svg, cx, top + height * 0.35, half * 1.1, AMBER, 0.5))
    ribs = []
    for k in range(-4, 5):
        bx = cx + half * math.sin(k * math.pi / 9.5)
        ribs.append("M%.1f %d Q%.1f %.1f %d %d" % (bx, base, bx, top + height * 0.15, cx, top))
    for f in (0.3, 0.55, 0.78):
        r, y = half * math.sqrt(1 - f * f), base - height * f
        ribs.append("M%.1f %.1f Q%d %.1f %.1f %.1f" % (cx - r, y, cx, y - 90 * (1 - f), cx + r, y))
    ribs.append("M%d %d A%d %d 0 0 1 %d %d" % (cx - half, base, half, height, cx + half, base))
    parts += [path(d, "none", stroke=INK, stroke_width=22) for d in ribs]
    parts += [path(d, "none", stroke=ICE, stroke_width=6, opacity=0.45) for d in ribs]
    if cracked:
        for _ in range(7):
            x, y, a = cx + rng.uniform(-half * 0.7, half * 0.7), top + height * rng.uniform(0.25, 0.6), rng.uniform(0, 2 * math.pi)
            pts = [(x, y)]
            for _ in range(5):
                a += rng.uniform(-0.9, 0.9)
                x, y = x + 90 * math.cos(a), y + 90 * math.sin(a)
                pts.append((x, y))
            d = "M" + " L".join("%.1f %.1f" % p for p in pts)
            parts += [path(d, "none", stroke=AMBER, stroke_width=16, opacity=0.7, stroke_linejoin="round"),
                      path(d, "none", stroke="#fff2c4", stroke_width=5, stroke_linejoin="round")]
    return parts


def floor(svg, horizon):
    """The great floor of the hall, polished, the light mirrored in it."""
    parts = [rect(0, horizon, W, H - horizon, svg.linear([(0, "#3a4566"), (1, "#111628")])),
             ellipse(540, horizon + 110, 420, 90, ICE, opacity=0.18)]
    for x in range(-900, W + 1000, 200):
        parts.append(line(540 + (x - 540) * 0.08, horizon, x, H, ICE, 3, opacity=0.14))
    for i in range(1, 7):
        y = horizon + (H - horizon) * (i / 7) ** 1.6
        parts.append(line(0, y, W, y, ICE, 3, opacity=0.12))
    return parts


def hall_room(svg, rng, storm=True, cracked=False, horizon=1120):
    back = svg.linear([(0, "#0b1020"), (0.55, NIGHT), (1, "#0b1020")])
    parts = [rect(0, 0, W, H, back)]
    parts += dome(svg, rng, 540, horizon - 40, 760, 1180, cracked)
    parts += [rect(0, horizon - 60, W, 60, shade(NIGHT, -0.3), stroke=INK, stroke_width=8)]
    if storm:
        parts += light_storm(svg, rng, 540, 560, 440, 260)
    return parts + floor(svg, horizon)


def seated_in_chair(svg, eyes_open=False):
    return fg.chair(svg) + fg.vuzeza(svg, eyes_open=eyes_open)


def hall(svg, rng):
    """The hall as the four first see it: the storm of light under the dome, a man in a chair."""
    return hall_room(svg, rng) + [fg.place(seated_in_chair(svg), 660, 1160, 200), *the_four(svg, 1330, 0.8, cx=290)]


def hall_opening(svg, rng):
    """The light gone down into the ground, the dome cracking and a warm wind coming through."""
    return hall_room(svg, rng, storm=False, cracked=True) + [
        fg.place(fg.vuzeza(svg, seated=False, eyes_open=True), 790, 1290, 470),
        *the_four(svg, 1330, 0.8, cx=290)]


def vuzeza_in_chair(svg, rng):
    """Vuzeza up close: thin and grey, his eyes shut, his hands tight on the arms of his chair."""
    return hall_room(svg, rng, storm=False, horizon=1180) + light_storm(svg, rng, 540, 300, 520, 220, 20) + [
        fg.place(seated_in_chair(svg), 540, 1290, 680)]


def hall_mother(svg, rng):
    """His mother's ghost risen from the blue lantern; Vuzeza stands and reaches out to her."""
    return hall_room(svg, rng, storm=False) + light_storm(svg, rng, 540, 380, 380, 180, 10) + [
        fg.place(fg.chair(svg), 820, 1150, 380),
        sc.glow(svg, 330, 760, 560, "#9ecbff", 0.55), fg.place(fg.keeper_ghost(svg), 300, 1110, 780, flip=True),
        fg.place(fg.vuzeza(svg, seated=False, eyes_open=True), 720, 1240, 760)]


def floor_door(svg, cx, cy, opened=False):
    """The little door in the floor, like the door of a lantern, with a silver lock; it lies flat,
    and opened, its lid stands up behind the hole."""
    flat = "translate(%d %d) scale(1 0.45) translate(%d %d)" % (cx, cy, -cx, -cy)
    frame = arch_door(cx, cy + 180, 300, 380)
    if opened:
        hole = svg.radial([(0, "#ffffff"), (0.5, ICE), (1, "#6d88b8")])
        return [group([path(frame, hole, stroke=INK, stroke_width=18)], transform=flat),
                path(arch_door(cx, cy - 40, 300, 380), shade(SILVER, -0.35), stroke=INK, stroke_width=16)]
    panes = svg.linear([(0, "#dff2ff"), (1, "#6d88b8")])
    door = [path(frame, panes, stroke=INK, stroke_width=18), path(frame, "none", stroke=SILVER, stroke_width=8),
            line(cx, cy - 250, cx, cy + 180, SILVER, 14), line(cx - 150, cy - 20, cx + 150, cy - 20, SILVER, 14),
            circle(cx, cy + 110, 50, SILVER, stroke=INK, stroke_width=10),
            circle(cx, cy + 98, 13, INK), rect(cx - 6, cy + 102, 12, 34, INK)]
    return [sc.glow(svg, cx, cy, 300, ICE, 0.35), group(door, transform=flat)]


def arch_door(cx, bottom, width, height):
    half = width / 2
    return "M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - half, bottom, cx - half, bottom - height * 0.6, cx, bottom - height * 1.15,
                                                 cx + half, bottom - height * 0.6, cx + half, bottom)


def pouring_light(svg, rng, cx, bottom):
    """The light coming down from the dome into the little door, like water into sand."""
    beam = svg.linear([(0, ICE, 0.35), (0.7, "#ffffff", 0.75), (1, "#ffffff", 0.95)])
    streaks = [line(rng.uniform(200, 880), rng.uniform(0, 300), cx + rng.uniform(-40, 40), bottom - 40, rng.choice(LIGHTS),
                    rng.uniform(6, 16), opacity=rng.uniform(0.3, 0.7)) for _ in range(26)]
    return [poly([(140, 0), (940, 0), (cx + 70, bottom), (cx - 70, bottom)], beam),
            group(streaks, filter_=svg.blur(4)), sc.glow(svg, cx, bottom - 60, 320, "#ffffff", 0.8)]


def hall_door(svg, rng, opened=False):
    """Close to the floor in the middle of the hall: the little door, Vuzeza and Talune by it."""
    parts = hall_room(svg, rng, storm=not opened, horizon=860)
    if opened:
        parts += pouring_light(svg, rng, 540, 1130)
    parts += floor_door(svg, 540, 1130, opened)
    return parts + [fg.place(fg.vuzeza(svg, eyes_open=True), 230, 1260, 520), fg.place(fg.talune(svg), 860, 1270, 480)]


def hall_pour(svg, rng):
    return hall_door(svg, rng, opened=True)
