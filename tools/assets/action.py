"""Action mode pictures: the heroine and her shield, ten ghost kinds in two frames, explosion
frames, coins, grass tiles, weapon and item pictures, level-up and end menus, bars and icons,
the chest sheet, the fog frames, the screaming aura and the joystick pictures.

Sizes follow the world scale of 100 pixels per unit unless a sidecar says otherwise."""
import math
import random

import figures as fg
import scenery as sc
from kit import (AMBER, CORAL, EMBER, INK, MINT, MOSS, NIGHT, PAPER, STONE, TEAL, Svg, circle, ellipse,
                 group, line, outlined, path, poly, rect, render, shade, sidecar)

BASE = "drawable/actionGame/"
GRASS = {"bg_grass2": MOSS, "bg_grass3": shade(TEAL, 0.1), "bg_grass4": "#6b6a3a", "bg_grass5": "#3f4f7a"}
ITEMS = ["fireball", "books", "speed", "magnet", "recovery", "knifes", "weaponSpeed", "shields", "screaming"]
ITEM_PIXELS_PER_UNIT = 200   # item pictures are 200 px: one world unit, sharp on the level map's cards
CHEST_FRAME, CHEST_COLUMNS = 128, 5
GRASS_PIXELS = 1088          # the grass pictures' side; Bg_items places its tiles by it
FOG_FRAMES = 32


def heroine(resource, step):
    """A walking frame: about 2.4 units tall, so the bars above her head stay clear of it."""
    svg = Svg(220, 270)
    svg.add(ellipse(110, 258, 60, 10, INK, opacity=0.3), fg.place(fg.talune(svg, step=step), 100, 262, 240))
    render(svg, resource)


def shield(resource):
    svg = Svg(240, 240)
    fill = svg.radial([(0, MINT, 0.05), (0.75, MINT, 0.25), (0.92, PAPER, 0.8), (1, MINT, 0)])
    svg.add(circle(120, 120, 116, fill), path("M60 70 Q90 40 130 38", "none", stroke=PAPER, stroke_width=10,
                                              stroke_linecap="round", opacity=0.7))
    render(svg, resource, grain=False)


def ghost_frame(kind, frame):
    svg = Svg(220, 230)
    svg.add(fg.place(fg.ghost(svg, kind, frame), 110, 200, 165))
    render(svg, BASE + kind + str(frame))


def explosion(index):
    """Frames 1 to 4 of a soft burst that grows and fades."""
    svg = Svg(200, 200)
    t = index / 4
    rng = random.Random(index)
    r = 30 + 60 * t
    svg.add(circle(100, 100, r + 20, svg.radial([(0, "#fff2c4", 0.9 - 0.5 * t), (0.6, AMBER, 0.7 - 0.4 * t), (1, CORAL, 0)])))
    for k in range(8):
        a = k * math.pi / 4 + rng.uniform(-0.2, 0.2)
        d = r * 0.9
        svg.add(circle(100 + d * math.cos(a), 100 + d * math.sin(a), 14 * (1.2 - t), PAPER if k % 2 else MINT,
                       opacity=1 - 0.6 * t, **outlined(4)))
    svg.add(circle(100, 100, r * 0.45 * (1 - t) + 4, "#fff2c4", opacity=1 - t))
    render(svg, BASE + "explosion/explosion_%d" % index)


COINS = {1: (AMBER, "star"), 2: ("#d8dde8", "moon"), 3: (AMBER, "lantern"), 4: (CORAL, "heart"), 5: (MINT, "leaf")}


def coin(index):
    color, sign = COINS[index]
    svg = Svg(96, 96)
    fill = svg.radial([(0, shade(color, 0.45)), (1, shade(color, -0.3))], cx=0.4, cy=0.35)
    svg.add(circle(48, 48, 40, fill, **outlined(6)), circle(48, 48, 29, "none", stroke=shade(color, -0.35), stroke_width=3))
    mark = shade(color, -0.45)
    if sign == "star":
        pts = [(48 + 16 * math.cos(a) * (1 if i % 2 == 0 else 0.45), 48 + 16 * math.sin(a) * (1 if i % 2 == 0 else 0.45))
               for i, a in enumerate(-math.pi / 2 + k * math.pi / 5 for k in range(10))]
        svg.add(poly(pts, mark))
    elif sign == "moon":
        svg.add(path("M54 32 A17 17 0 1 0 54 64 A13 13 0 1 1 54 32 Z", mark))
    elif sign == "lantern":
        svg.add(rect(40, 36, 16, 24, mark, rx=4), rect(37, 32, 22, 5, mark, rx=2), rect(37, 60, 22, 5, mark, rx=2))
    elif sign == "heart":
        svg.add(path("M48 64 C28 50 34 32 48 42 C62 32 68 50 48 64 Z", mark))
    else:
        svg.add(path("M48 64 Q30 48 48 30 Q66 48 48 64 Z", mark))
    svg.add(ellipse(36, 32, 10, 6, PAPER, opacity=0.55))
    render(svg, BASE + "items/items_coin_%d" % index)


def grass(name):
    """A seamless grass tile: every tuft near an edge is drawn again on the opposite edge.

    The field is 41 tiles a side, each a twentieth of the picture's pixels in units; at GRASS_PIXELS
    it reaches 1115 units from its centre, past the 1048.6 the heroine may walk plus the
    half view of a screen up to three times as wide as tall, so she never walks off the grass."""
    base = GRASS[name]
    size = GRASS_PIXELS
    svg = Svg(size, size)
    rng = random.Random(name)
    svg.add(rect(0, 0, size, size, shade(base, -0.35)))
    pieces = []
    # As many of each piece per area as a 256-pixel tile held, so the grass looks as dense.
    per_area = (size / 256) ** 2
    for _ in range(round(16 * per_area)):
        pieces.append(("blob", rng.uniform(0, size), rng.uniform(0, size), rng.uniform(18, 40), shade(base, rng.uniform(-0.25, 0.05))))
    for _ in range(round(26 * per_area)):
        pieces.append(("tuft", rng.uniform(0, size), rng.uniform(0, size), rng.uniform(6, 10), shade(base, rng.uniform(0.0, 0.3))))
    for _ in range(round(4 * per_area)):
        pieces.append(("flower", rng.uniform(0, size), rng.uniform(0, size), 4, rng.choice((PAPER, AMBER, CORAL))))
    for kind, x, y, r, color in pieces:
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -50 < x + dx < size + 50 and -50 < y + dy < size + 50:
                    svg.add(grass_piece(kind, x + dx, y + dy, r, color))
    render(svg, BASE + "items/" + name, grain=False)


def grass_piece(kind, x, y, r, color):
    if kind == "blob":
        return ellipse(x, y, r, r * 0.7, color, opacity=0.6)
    if kind == "tuft":
        return path("M%.1f %.1f l%.1f %.1f M%.1f %.1f l0 %.1f M%.1f %.1f l%.1f %.1f" % (
            x - r * 0.6, y, -r * 0.4, -r * 1.2, x, y, -r * 1.6, x + r * 0.6, y, r * 0.4, -r * 1.2),
            "none", stroke=color, stroke_width=3, stroke_linecap="round")
    return circle(x, y, r, color, opacity=0.85)


def item(key):
    """Item and weapon pictures: one sign each on a round badge, 200 px = one world unit."""
    svg = Svg(200, 200)
    draw = ITEM_SIGNS[key]
    svg.add(draw(svg))
    render(svg, BASE + "weapons/" + key)
    sidecar(BASE + "weapons/" + key, pixels_per_unit=ITEM_PIXELS_PER_UNIT)


def badge(svg, color, *children):
    fill = svg.radial([(0, shade(color, 0.3)), (1, shade(color, -0.35))], cy=0.35)
    return group([circle(100, 100, 86, fill, **outlined(8))] + list(children))


def s_fireball(svg):
    flame = svg.radial([(0, "#fff2c4"), (0.5, AMBER), (1, EMBER)], cy=0.6)
    return group([circle(100, 100, 90, svg.radial([(0, AMBER, 0.5), (1, AMBER, 0)])),
                  path("M100 30 Q150 90 140 130 Q130 170 100 170 Q70 170 60 130 Q55 95 85 70 Q90 100 100 105 Q95 70 100 30 Z",
                       flame, **outlined(7))])


def s_knifes(svg):
    return group([poly([(30, 100), (120, 80), (150, 100), (120, 120)], "#e8f4ff", **outlined(7)),
                  rect(140, 88, 40, 24, "#6b4a34", rx=8, **outlined(6)), line(60, 100, 120, 100, STONE, 4)])


def s_books(svg):
    return group([rect(40, 70, 120, 80, "#7a3b4a", rx=8, **outlined(7)), rect(50, 62, 100, 16, PAPER, rx=4, **outlined(5)),
                  rect(92, 70, 16, 80, AMBER, **outlined(4)), circle(100, 40, 10, MINT), circle(160, 60, 7, MINT), circle(40, 56, 6, MINT)])


def s_speed(svg):
    return badge(svg, TEAL, path("M60 140 L120 60 L110 95 L145 95 L85 165 L95 130 Z", AMBER, **outlined(6)))


def s_magnet(svg):
    return badge(svg, NIGHT, path("M60 60 V110 A40 40 0 0 0 140 110 V60 H115 V110 A15 15 0 0 1 85 110 V60 Z", CORAL, **outlined(6)),
                 rect(60, 52, 25, 20, PAPER, **outlined(4)), rect(115, 52, 25, 20, PAPER, **outlined(4)))


def s_recovery(svg):
    return badge(svg, shade(MINT, -0.3), path("M100 150 C40 110 55 55 100 80 C145 55 160 110 100 150 Z", CORAL, **outlined(6)),
                 rect(92, 88, 16, 40, PAPER), rect(80, 100, 40, 16, PAPER))


def s_weapon_speed(svg):
    return badge(svg, "#4b3b5c", circle(100, 105, 45, PAPER, **outlined(6)), line(100, 105, 100, 75, INK, 7),
                 line(100, 105, 125, 115, INK, 7), path("M60 55 L80 40 M140 55 L120 40", "none", **outlined(8)))


def s_shields(svg):
    return badge(svg, TEAL, path("M100 45 L150 65 Q150 130 100 160 Q50 130 50 65 Z", MINT, **outlined(7)),
                 path("M100 60 V145", "none", stroke=PAPER, stroke_width=6, opacity=0.7))


def s_screaming(svg):
    return badge(svg, shade(CORAL, -0.3), *[circle(100, 100, r, "none", stroke=PAPER, stroke_width=6, opacity=o)
                                            for r, o in ((25, 1), (45, 0.7), (65, 0.4))],
                 circle(100, 100, 14, AMBER, **outlined(5)))


ITEM_SIGNS = {"fireball": s_fireball, "knifes": s_knifes, "books": s_books, "speed": s_speed, "magnet": s_magnet,
              "recovery": s_recovery, "weaponSpeed": s_weapon_speed, "shields": s_shields, "screaming": s_screaming}


def menu_background(resource):
    """Backdrop of the level-up view and the end screen (drawn at twice its size): 13.2 units
    tall, so that a title 4.54 units above its centre, in any of the fonts, stays inside it,
    and 8.8 units wide within its inner line, the room the titles are fitted to. The clasp
    hangs at the bottom, away from the titles."""
    svg = Svg(960, 1320)
    fill = svg.linear([(0, shade(NIGHT, 0.15)), (1, shade(NIGHT, -0.3))])
    svg.add(rect(16, 16, 928, 1288, fill, rx=80, **outlined(14, AMBER)),
            rect(40, 40, 880, 1240, "none", rx=64, stroke=PAPER, stroke_width=3, opacity=0.35),
            circle(480, 1250, 22, AMBER, **outlined(6)))
    render(svg, resource)


def menu_row(resource, body, rim):
    """A row of the level-up view or the end screen's button: 8.4 by 2.5 units."""
    svg = Svg(840, 250)
    fill = svg.linear([(0, shade(body, 0.15)), (1, shade(body, -0.3))])
    svg.add(rect(10, 10, 820, 230, fill, rx=60, **outlined(10, rim)), rect(40, 24, 760, 50, PAPER, rx=25, opacity=0.12))
    render(svg, resource)


def bar(resource, fill_color):
    """Bars are 2.68 units wide; the coloured part shrinks toward its left end."""
    svg = Svg(268, 36)
    if fill_color is None:
        svg.add(rect(2, 2, 264, 32, shade(NIGHT, -0.3), rx=16, stroke=PAPER, stroke_width=3))
    else:
        fill = svg.linear([(0, shade(fill_color, 0.35)), (1, shade(fill_color, -0.2))])
        svg.add(rect(6, 6, 256, 24, fill, rx=12), rect(14, 9, 240, 6, PAPER, rx=3, opacity=0.35))
    render(svg, resource, grain=False)


def bar_icon(resource, kind):
    svg = Svg(100, 100)
    svg.add(circle(50, 50, 44, shade(NIGHT, 0.1), **outlined(6, PAPER)))
    if kind == "health":
        svg.add(path("M50 78 C18 56 24 24 50 38 C76 24 82 56 50 78 Z", CORAL, **outlined(5)))
    else:
        svg.add(path("M40 80 L58 50 H44 L60 20 L36 54 H50 Z", MINT, **outlined(5)))
    render(svg, resource)


CHEST_KINDS = {0: ("#8a5a3a", AMBER), 2: ("#6b7a96", PAPER), 4: ("#b07a2a", MINT)}   # sheet row: (wood, trim)


def chest_sheet(resource):
    """Three chest kinds, five frames each, in the sheet rows 0, 2 and 4 (frames 0-4, 10-14,
    20-24); rows 1 and 3 hold their opened look. Each frame is drawn at 256 pixels per unit,
    so a chest at the game's scale of 5 is 2.5 units wide."""
    size, cols = CHEST_FRAME, CHEST_COLUMNS
    svg = Svg(size * cols, size * cols)
    for row in range(cols):
        wood, trim = CHEST_KINDS[row - row % 2]
        opened = row % 2 == 1
        for col in range(cols):
            phase = col / cols
            svg.add(group([chest(svg, wood, trim, phase, opened)], transform="translate(%d %d)" % (col * size, row * size)))
    render(svg, resource)
    sidecar(resource, pixels_per_unit=256, grid=[cols, cols, cols * cols])


def chest(svg, wood, trim, phase, opened):
    bob = -6 * math.sin(2 * math.pi * phase)
    lid_y = 44 + bob - (14 if opened else 0)
    parts = [ellipse(64, 112, 44, 8, INK, opacity=0.3),
             rect(18, 60 + bob, 92, 48, wood, rx=8, **outlined(5)),
             path("M18 %.1f Q64 %.1f 110 %.1f V%.1f H18 Z" % (lid_y + 18, lid_y - 24, lid_y + 18, lid_y + 22), shade(wood, 0.15), **outlined(5)),
             rect(56, 58 + bob, 16, 20, trim, rx=3, **outlined(3)),
             line(18, 84 + bob, 110, 84 + bob, shade(wood, -0.4), 3)]
    if opened:
        parts.insert(1, circle(64, 50 + bob, 40, svg.radial([(0, AMBER, 0.8), (1, AMBER, 0)])))
    sparkle_x = 22 + 84 * phase
    parts.append(circle(sparkle_x, 66 + bob, 5, PAPER, opacity=0.9))
    return "".join(parts)


def fog(index):
    """Fog frames: faint mist that drifts one frame width over the 32 frames and wraps."""
    t = (index - 1) / FOG_FRAMES
    svg = Svg(360, 640)
    rng = random.Random(77)
    blur = svg.blur(40)
    blobs = []
    for _ in range(9):
        x, y = rng.uniform(0, 360), rng.uniform(0, 640)
        rx, ry = rng.uniform(80, 160), rng.uniform(40, 90)
        x = (x + t * 360) % 360
        for dx in (-360, 0, 360):
            blobs.append(ellipse(x + dx, y + 20 * math.sin(2 * math.pi * t + y), rx, ry, PAPER, opacity=rng.uniform(0.25, 0.5)))
    svg.add(group(blobs, filter_=blur, opacity=0.55),
            rect(0, 0, 360, 640, svg.radial([(0, NIGHT, 0), (0.7, NIGHT, 0.1), (1, NIGHT, 0.55)])))
    render(svg, "drawable/fogView/fogView%d" % index, grain=False)


def aura(resource):
    """The screaming aura around the heroine; reaches about 2.2 units at the game's scale of 2."""
    svg = Svg(240, 240)
    svg.add(circle(120, 120, 118, svg.radial([(0, CORAL, 0), (0.6, CORAL, 0.15), (0.88, AMBER, 0.55), (1, AMBER, 0)])),
            *[circle(120, 120, r, "none", stroke=PAPER, stroke_width=3, opacity=0.4, stroke_dasharray="10 14") for r in (70, 95)])
    render(svg, resource, grain=False)


def joystick(resource, radius, ring):
    """Faint guides at the view's centre: the drag threshold ring and the touch knob."""
    size = radius * 2 + 8
    svg = Svg(size, size)
    c = size / 2
    if ring:
        svg.add(circle(c, c, radius, "none", stroke=PAPER, stroke_width=5, opacity=0.35, stroke_dasharray="16 12"))
    else:
        svg.add(circle(c, c, radius, svg.radial([(0, PAPER, 0.35), (1, PAPER, 0.05)]), stroke=PAPER, stroke_width=3, opacity=0.6))
    render(svg, resource, grain=False)


def jobs():
    ghosts = [(ghost_frame, (kind, frame)) for kind in fg.GHOST_KINDS for frame in (1, 2)]
    return ([(heroine, (BASE + "taluneActor", -1)), (heroine, (BASE + "taluneActor2", 1)), (shield, (BASE + "taluneActor3",))]
            + ghosts + [(explosion, (i,)) for i in range(1, 5)] + [(coin, (i,)) for i in COINS]
            + [(grass, (name,)) for name in GRASS] + [(item, (key,)) for key in ITEMS]
            + [(menu_background, (BASE + "menu/selectWeaponsViewBackground1",)),
               (menu_row, (BASE + "menu/selectWeaponsView2", TEAL, MINT)),
               (menu_row, (BASE + "menu/selectWeaponsView3", shade(CORAL, -0.2), AMBER)),
               (bar, (BASE + "tools/BarV3_Bar", None)), (bar, (BASE + "tools/BarV3_ProgressBar2", CORAL)),
               (bar, (BASE + "tools/BarV4_ProgressBar", AMBER)), (bar, (BASE + "tools/BarV8_ProgressBar", MINT)),
               (bar_icon, (BASE + "tools/healthBarIcon", "health")), (bar_icon, (BASE + "tools/powerBarIcon", "power")),
               (chest_sheet, (BASE + "tools/Chests",)), (aura, (BASE + "talune_screaming",)),
               (joystick, ("joysticks/threshold", 90, True)), (joystick, ("joysticks/touch", 36, False))]
            + [(fog, (i,)) for i in range(1, FOG_FRAMES + 1)])
