"""Landscape pieces shared by the story pictures, the start screen and the photo cards.

Every function returns SVG text for a Svg canvas; coordinates are pixels, y down.
"""
import math

from kit import (AMBER, DUSK, EMBER, INK, MINT, MOSS, NIGHT, PAPER, PINE, STONE, TEAL, circle,
                 ellipse, group, line, outlined, path, poly, rect, shade, smooth_path)


def sky(svg, top=NIGHT, middle=DUSK, bottom=EMBER, horizon=0.62):
    fill = svg.linear([(0, top), (horizon * 0.7, middle), (horizon, bottom), (1, shade(bottom, -0.3))])
    return rect(0, 0, svg.w, svg.h, fill)


def night_sky(svg, rng, moon_at=(780, 330), crescent=False, bottom=TEAL):
    return [sky(svg, NIGHT, shade(NIGHT, 0.1), bottom, horizon=0.6), stars(rng, svg, 90, 0.45),
            moon(svg, moon_at[0], moon_at[1], 90, crescent)]


def stars(rng, svg, count=60, bottom=0.5, color=PAPER):
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, svg.w), rng.uniform(0, svg.h * bottom)
        r = rng.choice((1.5, 2, 2.5, 3.5))
        out.append(circle(x, y, r, color, opacity=rng.uniform(0.35, 0.95)))
    return "".join(out)


def glow(svg, cx, cy, r, color=AMBER, strength=0.55):
    fill = svg.radial([(0, color, strength), (0.45, color, strength * 0.35), (1, color, 0)])
    return circle(cx, cy, r, fill)


def moon(svg, cx, cy, r, crescent=False):
    parts = [glow(svg, cx, cy, r * 3.2, PAPER, 0.35), circle(cx, cy, r, PAPER)]
    if crescent:
        parts.append(circle(cx + r * 0.45, cy - r * 0.2, r * 0.92, shade(NIGHT, 0.05)))
    else:
        parts += [circle(cx - r * 0.3, cy - r * 0.2, r * 0.18, shade(PAPER, -0.08)),
                  circle(cx + r * 0.25, cy + r * 0.3, r * 0.12, shade(PAPER, -0.08))]
    return "".join(parts)


def ridge(rng, svg, base, amplitude, color, steps=9, outline=None, phase=None):
    """A hill or mountain line across the whole width, filled down to the bottom."""
    phase = rng.uniform(0, 6.28) if phase is None else phase
    pts = []
    for i in range(steps + 1):
        x = -60 + (svg.w + 120) * i / steps
        y = base - amplitude * (0.5 + 0.5 * math.sin(phase + i * 1.3)) * rng.uniform(0.6, 1.0)
        pts.append((x, y))
    d = smooth_path(pts, closed=False) + " L%d %d L-60 %d Z" % (svg.w + 60, svg.h + 10, svg.h + 10)
    extra = outlined(6) if outline else {}
    return path(d, color, **extra)


def pine(x, y, h, color=PINE, outline=False):
    """A pine tree standing on (x, y)."""
    w = h * 0.42
    tiers = []
    for i in range(3):
        top = y - h + i * h * 0.22
        bottom = y - h * 0.25 - (2 - i) * h * 0.18
        half = w * (0.55 + i * 0.22)
        tiers.append(poly([(x, top), (x + half, bottom), (x - half, bottom)], color,
                          **(outlined(5) if outline else {})))
    trunk = rect(x - h * 0.04, y - h * 0.3, h * 0.08, h * 0.3, shade(color, -0.4))
    return trunk + "".join(tiers)


def round_tree(x, y, h, color=MOSS, outline=True):
    r = h * 0.32
    trunk = rect(x - h * 0.05, y - h * 0.45, h * 0.1, h * 0.45, "#4a3626", **(outlined(5) if outline else {}))
    crown = path(smooth_path([(x - r, y - h * 0.55), (x - r * 0.8, y - h * 0.9), (x, y - h), (x + r * 0.85, y - h * 0.88),
                              (x + r, y - h * 0.55), (x, y - h * 0.42)]), color, **(outlined(6) if outline else {}))
    light = ellipse(x - r * 0.3, y - h * 0.8, r * 0.35, r * 0.22, shade(color, 0.25), opacity=0.6)
    return trunk + crown + light


def forest(rng, svg, y, count, hmin, hmax, color, outline=False):
    trees = []
    for i in range(count):
        x = (i + rng.uniform(0.1, 0.9)) * svg.w / count
        trees.append(pine(x, y + rng.uniform(-10, 20), rng.uniform(hmin, hmax), color, outline))
    return "".join(trees)


def house(svg, x, y, w, h, wall="#4b3b5c", roof="#7a3b4a", lit=True):
    """A cottage standing on (x, y), x its left edge."""
    window = svg.radial([(0, "#ffe3a0"), (1, AMBER)]) if lit else shade(NIGHT, 0.1)
    parts = [rect(x, y - h, w, h, wall, **outlined(7)),
             poly([(x - w * 0.12, y - h), (x + w / 2, y - h - w * 0.55), (x + w * 1.12, y - h)], roof, **outlined(7)),
             rect(x + w * 0.62, y - h - w * 0.5, w * 0.14, w * 0.3, shade(wall, -0.2), **outlined(5)),
             rect(x + w * 0.15, y - h * 0.72, w * 0.26, h * 0.3, window, rx=4, **outlined(5)),
             rect(x + w * 0.56, y - h * 0.55, w * 0.26, h * 0.55, shade(wall, -0.35), rx=6, **outlined(5))]
    if lit:
        parts.insert(0, glow(svg, x + w * 0.28, y - h * 0.57, w * 0.8, AMBER, 0.35))
    return "".join(parts)


def lantern(svg, x, y, size, lit=True):
    """A hand lantern hanging from (x, y)."""
    s = size
    body = svg.radial([(0, "#fff2c4"), (0.6, AMBER), (1, EMBER)]) if lit else STONE
    parts = [glow(svg, x, y + s * 0.9, s * 3.2, AMBER, 0.6)] if lit else []
    parts += [path("M%s %s q%s %s %s 0" % (x - s * 0.3, y + s * 0.25, s * 0.3, -s * 0.5, s * 0.6), "none", **outlined(s * 0.09)),
              rect(x - s * 0.45, y + s * 0.25, s * 0.9, s * 0.2, "#3b2f3f", rx=s * 0.06, **outlined(s * 0.07)),
              rect(x - s * 0.36, y + s * 0.45, s * 0.72, s * 0.9, body, rx=s * 0.14, **outlined(s * 0.08)),
              rect(x - s * 0.45, y + s * 1.35, s * 0.9, s * 0.18, "#3b2f3f", rx=s * 0.06, **outlined(s * 0.07))]
    return "".join(parts)


def mist(rng, svg, y, height, opacity=0.35, color=MINT, count=6):
    blur = svg.blur(height * 0.35)
    blobs = [ellipse(rng.uniform(-100, svg.w + 100), y + rng.uniform(-height, height) * 0.4,
                     rng.uniform(svg.w * 0.3, svg.w * 0.6), height * rng.uniform(0.3, 0.6), color,
                     opacity=rng.uniform(0.5, 1)) for _ in range(count)]
    return group(blobs, opacity=opacity, filter_=blur)


def ground(svg, y, color=shade(MOSS, -0.45)):
    fill = svg.linear([(0, color), (1, shade(color, -0.55))])
    return rect(0, y, svg.w, svg.h - y, fill)


def water(rng, svg, y, height, color=TEAL):
    fill = svg.linear([(0, shade(color, 0.2)), (1, shade(color, -0.45))])
    parts = [rect(0, y, svg.w, height, fill)]
    for _ in range(18):
        wx, wy = rng.uniform(0, svg.w), rng.uniform(y + 10, y + height - 10)
        ww = rng.uniform(40, 140)
        parts.append(line(wx, wy, wx + ww, wy, shade(color, 0.55), rng.uniform(3, 6), opacity=rng.uniform(0.3, 0.7)))
    return "".join(parts)


def tower(svg, x, y, w, h, ruined=True, lit_window=True):
    """A stone tower standing on (x, y), x its centre."""
    fill = svg.linear([(0, shade(STONE, 0.1)), (1, shade(STONE, -0.45))], x2=1, y2=0)
    top = y - h
    if ruined:
        outline_pts = [(x - w / 2, y), (x - w / 2, top + 40), (x - w * 0.3, top), (x - w * 0.1, top + 50),
                       (x + w * 0.15, top + 20), (x + w * 0.3, top + 80), (x + w / 2, top + 60), (x + w / 2, y)]
    else:
        outline_pts = [(x - w / 2, y), (x - w / 2, top), (x + w / 2, top), (x + w / 2, y)]
    parts = [poly(outline_pts, fill, **outlined(8))]
    for row in range(int(h // 90)):
        yy = top + 100 + row * 90
        if yy < y - 20:
            parts.append(line(x - w / 2 + 12, yy, x + w / 2 - 12, yy, shade(STONE, -0.55), 4, opacity=0.5))
    window = svg.radial([(0, "#ffe3a0"), (1, AMBER)]) if lit_window else shade(NIGHT, -0.2)
    parts.append(path("M%s %s v-%s a%s %s 0 0 1 %s 0 v%s z" % (x - w * 0.12, top + h * 0.42, h * 0.1, w * 0.12, w * 0.12,
                                                           w * 0.24, h * 0.1), window, **outlined(6)))
    if not ruined:
        parts.append(poly([(x - w * 0.62, top), (x, top - w * 0.9), (x + w * 0.62, top)], "#4a2f4f", **outlined(8)))
    return "".join(parts)


def stone_wall(svg, y, height, color=STONE):
    """A long wall of stone blocks along the whole width, its top at y."""
    fill = svg.linear([(0, shade(color, -0.05)), (1, shade(color, -0.6))])
    parts = [rect(-10, y, svg.w + 20, height, fill, **outlined(8))]
    rows = int(height // 70)
    for r in range(rows):
        yy = y + r * 70
        parts.append(line(0, yy, svg.w, yy, INK, 4, opacity=0.45))
        offset = 0 if r % 2 else 60
        for c in range(-1, svg.w // 120 + 1):
            xx = c * 120 + offset
            parts.append(line(xx, yy, xx, yy + 70, INK, 4, opacity=0.45))
    for c in range(svg.w // 120 + 1):
        parts.append(rect(c * 120 + 10, y - 40, 80, 44, shade(color, -0.1), **outlined(6)))
    return "".join(parts)


def rain(rng, svg, count=160, opacity=0.35):
    drops = []
    for _ in range(count):
        x, y = rng.uniform(-100, svg.w), rng.uniform(0, svg.h)
        drops.append(line(x, y, x + 18, y + 70, PAPER, 3, opacity=rng.uniform(0.3, 1)))
    return group(drops, opacity=opacity)


def fireflies(rng, svg, count, region, phase=0.0):
    """Small glowing dots; phase (0..1) moves them along closed loops for animations."""
    x0, y0, x1, y1 = region
    flies = []
    for i in range(count):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(20, 60)
        a = rng.uniform(0, 6.28) + phase * 2 * math.pi * rng.choice((1, -1))
        x, y = cx + r * math.cos(a), cy + r * math.sin(a) * 0.6
        twinkle = 0.5 + 0.5 * math.sin(phase * 2 * math.pi * 2 + i)
        flies.append(glow(svg, x, y, 26, AMBER, 0.5 * twinkle + 0.2))
        flies.append(circle(x, y, 4, "#fff2c4", opacity=0.5 + 0.5 * twinkle))
    return "".join(flies)


def lower_shade(svg, start=0.6):
    """Darkens the lower part of a portrait picture, where the story text is written over it."""
    fill = svg.linear([(0, SHADOW_CLEAR, 0), (start, NIGHT, 0), (1, NIGHT, 0.85)])
    return rect(0, 0, svg.w, svg.h, fill)


SHADOW_CLEAR = "#000000"
