"""Card game pictures: 45 faces, eight covers, the level-map card backgrounds of both maps,
boss cards and their beaten mark, photo cards, and the weapon popup frame."""
import math
import random

import figures as fg
import scenery as sc
import story
from kit import (AMBER, CORAL, DUSK, EMBER, INK, MINT, MOSS, NIGHT, PAPER, STONE, TEAL, Svg, circle,
                 ellipse, group, line, outlined, path, poly, rect, render, shade, smooth_path)

FACE_W, FACE_H = 256, 384
FACE_NUMBERS = [n for n in range(46) if n != 33]
COVERS = ["cover7", "cover1", "cover6", "cover5", "cover3", "cover2", "cover8", "cover9"]
MAP_W, MAP_H = 320, 288     # the map cards are a fifth of the width wide and 0.9 of that high


# Face motifs, drawn around (0, 0) within about 90 pixels.
def m_lantern(svg, c):
    return sc.lantern(svg, 0, -80, 90)


def m_moon(svg, c):
    return path("M30 -80 A85 85 0 1 0 30 80 A65 65 0 1 1 30 -80 Z", c, **outlined(7))


def m_star(svg, c):
    pts = [(90 * math.cos(a) * (1 if i % 2 == 0 else 0.45), 90 * math.sin(a) * (1 if i % 2 == 0 else 0.45))
           for i, a in enumerate(-math.pi / 2 + k * math.pi / 5 for k in range(10))]
    return poly(pts, c, **outlined(7))


def m_mushroom(svg, c):
    return (rect(-22, -10, 44, 80, PAPER, rx=14, **outlined(7)) + path("M-90 0 Q0 -150 90 0 Z", c, **outlined(7))
            + circle(-35, -40, 12, PAPER) + circle(25, -55, 10, PAPER))


def m_leaf(svg, c):
    return path("M0 90 Q-100 0 0 -90 Q100 0 0 90 Z", c, **outlined(7)) + line(0, 90, 0, -60, INK, 6)


def m_ghost(svg, c):
    return fg.place(fg.ghost(svg, "ghosta"), 0, 80, 170)


def m_key(svg, c):
    return (circle(-45, -40, 40, "none", **outlined(20)) + circle(-45, -40, 40, "none", stroke=c, stroke_width=10)
            + path("M-15 -10 L70 75 M40 45 L60 25 M55 60 L75 40", "none", **outlined(20))
            + path("M-15 -10 L70 75 M40 45 L60 25 M55 60 L75 40", "none", stroke=c, stroke_width=10, stroke_linecap="round"))


def m_potion(svg, c):
    return (path("M-20 -90 H20 V-40 Q80 -10 70 40 Q60 90 0 90 Q-60 90 -70 40 Q-80 -10 -20 -40 Z", PAPER, **outlined(7))
            + path("M-66 20 Q0 0 66 20 Q60 85 0 85 Q-60 85 -66 20 Z", c) + rect(-28, -105, 56, 22, "#6b4a34", rx=6, **outlined(6)))


def m_crown(svg, c):
    return poly([(-90, 60), (-90, -50), (-45, 0), (0, -80), (45, 0), (90, -50), (90, 60)], c, **outlined(7))


def m_heart(svg, c):
    return path("M0 80 C-120 0 -80 -90 0 -40 C80 -90 120 0 0 80 Z", c, **outlined(7))


def m_bell(svg, c):
    return (path("M-70 50 Q-70 -70 0 -80 Q70 -70 70 50 L85 60 H-85 Z", c, **outlined(7)) + circle(0, 75, 16, c, **outlined(6)))


def m_feather(svg, c):
    return path("M-60 90 Q-40 -40 70 -90 Q60 20 -60 90 Z", c, **outlined(7)) + line(-60, 90, 40, -50, INK, 5)


def m_fish(svg, c):
    return (path("M-80 0 Q0 -70 60 0 Q0 70 -80 0 Z", c, **outlined(7)) + poly([(55, 0), (95, -40), (95, 40)], c, **outlined(7))
            + circle(-40, -8, 9, INK))


def m_owl(svg, c):
    return fg.owl(0, 100, 0.65)


def m_flower(svg, c):
    petals = "".join(ellipse(0, -50, 28, 45, c, transform="rotate(%d)" % a, **outlined(6)) for a in range(0, 360, 60))
    return petals + circle(0, 0, 28, AMBER, **outlined(6))


MOTIFS = [m_lantern, m_moon, m_star, m_mushroom, m_leaf, m_ghost, m_key, m_potion, m_crown, m_heart,
          m_bell, m_feather, m_fish, m_owl, m_flower]
# Three palettes (card colour, motif colour): every face differs from the other 44 by motif or colour.
FACE_PALETTES = [(TEAL, AMBER), (shade(CORAL, -0.25), MINT), (DUSK, CORAL)]


# The card level map shows three faces as its boss cards, so those faces show the bosses.
BOSS_FACES = {6: fg.rock_creature, 4: fg.witch, 28: fg.gunner}


def face(number):
    position = FACE_NUMBERS.index(number)
    body, accent = FACE_PALETTES[position // len(MOTIFS)]
    svg = Svg(FACE_W, FACE_H)
    fill = svg.radial([(0, shade(body, 0.35)), (1, shade(body, -0.25))], cy=0.4, r=0.8)
    svg.add(rect(0, 0, FACE_W, FACE_H, fill), rect(18, 18, FACE_W - 36, FACE_H - 36, "none", rx=22,
                                                   stroke=PAPER, stroke_width=4, opacity=0.5))
    if number in BOSS_FACES:
        svg.add(rect(18, 18, FACE_W - 36, FACE_H - 36, "none", rx=22, stroke=AMBER, stroke_width=8),
                fg.place(BOSS_FACES[number](svg), FACE_W / 2, FACE_H - 50, 250))
    else:
        motif = MOTIFS[position % len(MOTIFS)]
        svg.add(group([motif(svg, accent)], transform="translate(128 192) scale(1.05)"))
    render(svg, "drawable/card%d" % number)


COVER_STYLES = {
    "cover7": (NIGHT, AMBER, "stars"), "cover1": (TEAL, MINT, "diamonds"), "cover6": (DUSK, CORAL, "waves"),
    "cover5": (shade(MOSS, -0.2), AMBER, "leaves"), "cover3": (shade(CORAL, -0.45), PAPER, "dots"),
    "cover2": (shade(TEAL, -0.3), AMBER, "moons"), "cover8": ("#4b3b5c", MINT, "stars"), "cover9": (shade(EMBER, -0.4), PAPER, "diamonds"),
}


def cover(name):
    body, accent, pattern = COVER_STYLES[name]
    svg = Svg(FACE_W, FACE_H)
    svg.add(rect(0, 0, FACE_W, FACE_H, svg.linear([(0, shade(body, 0.15)), (1, shade(body, -0.3))])))
    marks = []
    for row in range(8):
        for col in range(5):
            x, y = 26 + col * 51 + (row % 2) * 25, 24 + row * 48
            if pattern == "stars":
                marks.append(circle(x, y, 4 + (row + col) % 3 * 2, accent, opacity=0.6))
            elif pattern == "diamonds":
                marks.append(poly([(x, y - 14), (x + 10, y), (x, y + 14), (x - 10, y)], accent, opacity=0.45))
            elif pattern == "waves":
                marks.append(path("M%d %d q12 -10 24 0 q12 10 24 0" % (x - 24, y), "none", stroke=accent, stroke_width=4, opacity=0.5))
            elif pattern == "leaves":
                marks.append(path("M%d %d q10 -16 0 -28 q-10 12 0 28 Z" % (x, y + 14), accent, opacity=0.45))
            elif pattern == "dots":
                marks.append(circle(x, y, 7, accent, opacity=0.35))
            else:
                marks.append(path("M%d %d a12 12 0 1 0 0 20 a9 9 0 1 1 0 -20 Z" % (x + 4, y - 10), accent, opacity=0.5))
    svg.add(*marks, rect(16, 16, FACE_W - 32, FACE_H - 32, "none", rx=20, stroke=accent, stroke_width=6),
            circle(128, 192, 54, shade(body, -0.2), **outlined(6, accent)), sc.lantern(svg, 128, 150, 50))
    render(svg, "drawable/" + name)


def map_card(resource, body, badge=None):
    """A level card of a level map; its number is written over the middle by the game."""
    svg = Svg(MAP_W, MAP_H)
    fill = svg.linear([(0, shade(body, 0.2)), (1, shade(body, -0.3))])
    svg.add(rect(10, 10, MAP_W - 20, MAP_H - 20, fill, rx=44, **outlined(8)),
            rect(30, 26, MAP_W - 60, 40, PAPER, rx=20, opacity=0.18))
    if badge:
        svg.add(badge)
    render(svg, resource)


def lock_badge():
    return group([rect(232, 200, 54, 44, STONE, rx=8, **outlined(5)),
                  path("M242 202 v-14 a17 17 0 0 1 34 0 v14", "none", **outlined(7))], opacity=0.8)


def glow_badge():
    return group([circle(260, 60, 22, AMBER, **outlined(5)), circle(260, 60, 10, "#fff2c4")])


def beaten_mark(resource):
    """Laid over a beaten boss card: a coral cross, a stylised splash rather than gore."""
    svg = Svg(MAP_W, MAP_H)
    svg.add(line(70, 60, 250, 228, INK, 56), line(250, 60, 70, 228, INK, 56),
            line(70, 60, 250, 228, CORAL, 36), line(250, 60, 70, 228, CORAL, 36),
            *[circle(x, y, r, CORAL, **outlined(5)) for x, y, r in ((60, 210, 14), (262, 80, 11), (160, 40, 9))])
    render(svg, resource)


PHOTOS = {
    # photo card: (story scene it shows, seed)
    "cardsgame_11": ("story_village_dusk", 3), "cardsgame_21": ("story_forest_mist", 4), "cardsgame_41": ("story_river_ferry", 5),
    "cardsgame_101": ("story_tower_ruins", 6), "cardsgame_31": ("story_witch_house", 7), "cardsgame_123": ("story_wall_night", 8),
    "cardsgame_51": ("story_forest_clearing", 9), "cardsgame_91": ("story_bridge", 10), "cardsgame_141": ("story_dawn", 11),
}


def photo(name):
    """A photo card: a place of the story, framed like a keepsake print (portrait 3:4)."""
    scene, seed = PHOTOS[name]
    svg = Svg(900, 1200)
    inner = Svg(story.W, story.H, id_prefix="scene")
    content = story.SCENES[scene](inner, random.Random(seed))
    svg.defs.extend(inner.defs)
    clip = svg.clip(rect(50, 50, 800, 1000, "#000", rx=16))
    svg.add(rect(0, 0, 900, 1200, PAPER),
            group([group(content, transform="translate(50 50) scale(0.7407) translate(0 -350)")], clip_path=clip),
            rect(50, 50, 800, 1000, "none", rx=16, **outlined(6)),
            circle(450, 1125, 26, AMBER, **outlined(6)))
    render(svg, "drawable/cardsgame/" + name, jpg=True)


def weapon_frame(resource):
    """The frame behind a weapon card's popup; the weapon is drawn over its centre at half size."""
    svg = Svg(1024, 1024)
    fill = svg.radial([(0, shade(TEAL, 0.1)), (0.7, NIGHT), (1, shade(NIGHT, -0.3))])
    rays = [line(512, 512, 512 + 470 * math.cos(a), 512 + 470 * math.sin(a), AMBER, 10, opacity=0.25)
            for a in (k * math.pi / 8 for k in range(16))]
    svg.add(rect(24, 24, 976, 976, fill, rx=120, **outlined(16, AMBER)), *rays,
            circle(512, 512, 300, svg.radial([(0, AMBER, 0.35), (1, AMBER, 0)])),
            circle(512, 512, 290, "none", stroke=PAPER, stroke_width=8, opacity=0.6))
    render(svg, resource)


def jobs():
    return ([(face, (n,)) for n in FACE_NUMBERS] + [(cover, (name,)) for name in COVERS]
            + [(map_card, ("drawable/cardbackground1", TEAL)), (map_card, ("drawable/cardbackground2", CORAL, glow_badge())),
               (map_card, ("drawable/cardbackground3", shade(STONE, -0.45), lock_badge())),
               (map_card, ("drawable/actionbackground1", MINT)), (map_card, ("drawable/actionbackground2", AMBER, glow_badge())),
               (map_card, ("drawable/actionbackground3", shade(STONE, 0.2), lock_badge())),
               (beaten_mark, ("drawable/cardsgame/xBossBlood2",)),
               (weapon_frame, ("drawable/weapon",))]
            + [(photo, (name,)) for name in PHOTOS])
