"""Story pictures of places on the road north: the field road and its scarecrows, the fox cub under
the ferns, the grey land where the light was taken first, the shadows on its road, the barn where
they come, and the tower's round room with the sword."""
import math

import figures as fg
import scenery as sc
from kit import AMBER, INK, MOSS, NIGHT, PAPER, PINE, STONE, TEAL, circle, ellipse, group, line, outlined, path, poly, rect, shade

W, H = 1080, 1920
ASH = "#8a8c96"
BLUE_LIGHT = "#9ecbff"


def fern(x, y, h, color, lean=1):
    """A fern frond rising from (x, y), its leaflets getting smaller toward the curled tip."""
    parts = [path("M%d %d Q%d %d %d %d" % (x, y, x + 0.1 * h * lean, y - 0.7 * h, x + 0.35 * h * lean, y - h), "none",
                  stroke=shade(color, -0.3), stroke_width=h * 0.03, stroke_linecap="round")]
    for i in range(1, 9):
        t = i / 9
        px, py = x + 0.35 * h * lean * t * t, y - h * t
        size = h * 0.22 * (1 - t * 0.8)
        for side in (-1, 1):
            parts.append(ellipse(px + side * size * 0.7, py + size * 0.15, size * 0.75, size * 0.28, color,
                                 transform="rotate(%d %.1f %.1f)" % (side * -25, px + side * size * 0.7, py + size * 0.15),
                                 stroke=INK, stroke_width=4))
    return "".join(parts)


def fox_in_ferns(svg, rng):
    """The fox cub stepping out of the ferns in the misty forest to sniff the lantern."""
    parts = sc.night_sky(svg, rng, (260, 280)) + [
        sc.forest(rng, svg, 950, 12, 300, 480, shade(PINE, 0.25)), sc.mist(rng, svg, 950, 240, 0.5),
        sc.forest(rng, svg, 1120, 8, 420, 640, PINE, outline=True), sc.ground(svg, 1120, shade(MOSS, -0.4)),
        sc.mist(rng, svg, 1150, 200, 0.45), sc.glow(svg, 700, 1100, 380, AMBER, 0.45)]
    for x, h, lean in ((60, 420, 1), (250, 360, -1), (380, 300, 1), (830, 380, -1), (980, 440, -1), (120, 300, 1)):
        parts.append(fern(x, 1300, h, shade(MOSS, 0.15), lean))
    parts += [fg.place(fg.fox_cub(svg), 520, 1290, 340), fg.place(fg.talune(svg), 800, 1310, 420),
              fern(560, 1330, 220, shade(MOSS, 0.25), -1), fern(470, 1330, 200, shade(MOSS, 0.2), 1)]
    return parts


def dead_tree(rng, x, y, h, color="#1a1b24"):
    """A black leafless tree: a trunk forking into thinner and thinner branches."""
    lines = []

    def branch(x0, y0, length, angle, width, depth):
        x1, y1 = x0 + length * math.cos(angle), y0 - length * math.sin(angle)
        lines.append(line(x0, y0, x1, y1, color, width))
        if depth:
            for turn in (-0.45, 0.4):
                branch(x1, y1, length * rng.uniform(0.6, 0.75), angle + turn + rng.uniform(-0.2, 0.2), width * 0.62, depth - 1)

    branch(x, y, h * 0.4, math.pi / 2 + rng.uniform(-0.1, 0.1), h * 0.06, 4)
    return "".join(lines)


def ashen_land(svg, rng, sky, dark):
    """The land where the light was taken first: grass grey as ash under black leafless trees."""
    parts = [sc.sky(svg, *sky, horizon=0.6), sc.ridge(rng, svg, 1000, 100, shade(ASH, -0.45 - dark)),
             sc.ground(svg, 1020, shade(ASH, -0.3 - dark))]
    for x, y, h in ((120, 1120, 520), (900, 1080, 600), (640, 1020, 300), (330, 1030, 260), (1010, 1250, 700)):
        parts.append(dead_tree(rng, x, y, h))
    return parts


def grey_land(svg, rng):
    """Beyond the gorge by day, and behind Talune a path turned green where her light fell."""
    parts = ashen_land(svg, rng, ("#3a3d4c", "#5a5d6c", "#777a86"), 0)
    trail = [(560, 1330), (470, 1250), (560, 1170), (470, 1100), (540, 1045)]
    for i, (x, y) in enumerate(trail):
        r = 230 - i * 35
        parts += [ellipse(x, y, r, r * 0.28, shade(MOSS, 0.25), opacity=0.9),
                  *[line(x + dx, y + 4, x + dx + 8, y - 34 + i * 5, "#6fbf6a", 8) for dx in range(-r + 30, r - 20, 30)]]
    parts += [circle(650, 1170, 16, "#ffd0d8", **outlined(5)), circle(420, 1095, 13, AMBER, **outlined(5)),
              circle(380, 1260, 16, PAPER, **outlined(5)),
              sc.glow(svg, 560, 1200, 320, AMBER, 0.4), fg.place(fg.talune(svg), 560, 1320, 380)]
    return parts


def grey_land_by_night(svg, rng):
    """The grey land crossed in the dark with the lanterns wrapped: nothing grows behind them, and
    only the fox cub's fur glows faintly ahead."""
    return ashen_land(svg, rng, (shade(NIGHT, -0.3), "#2f3247", "#4a4d5c"), 0.3) + [
        sc.stars(rng, svg, 30, 0.3), sc.glow(svg, 600, 1270, 160, AMBER, 0.35),
        fg.place(fg.talune(svg, lantern=False, back=True), 420, 1330, 320),
        fg.place(fg.companion(svg, back=True), 300, 1340, 350), fg.place(fg.fox_cub(svg), 600, 1300, 110)]


def shadow_figure(svg, x, y, h):
    """One of Vuzeza's shadows: thin, black, taller than a man, a hole where its face should be."""
    s = h / 1000
    body = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x - 160 * s, y, x - 200 * s, y - 700 * s, x, y - 1000 * s, x + 200 * s, y - 700 * s, x + 160 * s, y, x, y + 30 * s,
        x - 160 * s, y)
    return "".join([path(body, "#07080f", opacity=0.92, stroke="#2f3549", stroke_width=6),
                    ellipse(x, y - 790 * s, 60 * s, 80 * s, "#3a4566", opacity=0.8)])


def barn(svg, rng):
    """The empty barn on a rainy night: straw, plank walls, and the doorway full of shadows."""
    planks = svg.linear([(0, "#5a3d2b"), (1, "#2e2019")], x2=1, y2=0)
    parts = [rect(0, 0, W, H, planks)]
    for x in range(0, W, 90):
        parts.append(line(x, 0, x, 1200, INK, 5, opacity=0.5))
    parts += [poly([(0, 0), (540, -120), (1080, 0), (1080, 220), (540, 90), (0, 220)], "#3b2a22", **outlined(8)),
              rect(330, 420, 420, 760, svg.linear([(0, shade(NIGHT, -0.2)), (1, shade(TEAL, -0.5))]), **outlined(14)),
              group([sc.rain(rng, svg, 160, 0.45)], clip_path=svg.clip(rect(330, 420, 420, 760, "#000")))]
    for x, h in ((430, 640), (560, 700), (680, 620)):
        parts.append(shadow_figure(svg, x, 1180, h))
    parts += [line(330, 420, 330, 1180, "#6b4a34", 30), line(750, 420, 750, 1180, "#6b4a34", 30),
              rect(0, 1150, W, H - 1150, svg.linear([(0, "#b08a3e"), (1, "#4a3a22")]))]
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(1150, 1500)
        parts.append(line(x, y, x + rng.uniform(-50, 50), y - rng.uniform(10, 40), "#e0c070", 4, opacity=0.7))
    parts += [sc.glow(svg, 220, 1230, 260, AMBER, 0.35),
              fg.place(fg.talune(svg), 220, 1330, 360), fg.place(fg.fox_cub(svg), 90, 1330, 110),
              fg.place(fg.companion(svg), 880, 1330, 390)]
    return parts


def floating_sword(svg, x, y, h):
    """A sword with no hand to hold it, point down, wrapped in blue light."""
    s = h / 1000
    blade = svg.linear([(0, "#ffffff"), (1, BLUE_LIGHT)], x2=1, y2=0)
    return "".join([sc.glow(svg, x, y - 500 * s, 520 * s, BLUE_LIGHT, 0.7),
                    poly([(x - 34 * s, y - 760 * s), (x + 34 * s, y - 760 * s), (x + 30 * s, y - 80 * s), (x, y), (x - 30 * s, y - 80 * s)],
                         blade, **outlined(10)),
                    rect(x - 130 * s, y - 800 * s, 260 * s, 44 * s, AMBER, rx=16 * s, **outlined(9)),
                    rect(x - 24 * s, y - 960 * s, 48 * s, 160 * s, "#6b4a34", rx=12 * s, **outlined(9)),
                    circle(x, y - 985 * s, 34 * s, AMBER, **outlined(8))])


def tower_room(svg, rng):
    """The round room at the top of the stair: a hundred windows of moonlight, the sword in the middle."""
    wall = svg.linear([(0, shade(STONE, -0.35)), (1, shade(NIGHT, -0.2))])
    parts = [rect(0, 0, W, H, wall)]
    for row, (top, height) in enumerate(((220, 220), (560, 260))):
        for i in range(-5, 6):
            a = i / 5.5 * math.pi / 2
            cx, width = 540 + 600 * math.sin(a), 110 * math.cos(a) + 8
            window = svg.radial([(0, PAPER), (1, TEAL)])
            parts.append(path("M%.1f %d v-%d a%.1f %.1f 0 0 1 %.1f 0 v%d z" % (cx - width / 2, top + height, height - width / 2,
                                                                          width / 2, width / 2, width, height - width / 2),
                              window, **outlined(8)))
    floor = svg.radial([(0, shade(STONE, 0.1)), (1, shade(STONE, -0.6))], cy=0.3)
    parts += [ellipse(540, 1250, 700, 300, floor, **outlined(10))]
    for x in (250, 540, 830):
        parts.append(poly([(x - 50, 560), (x + 50, 560), (x + 160, 1250), (x - 160, 1250)], PAPER, opacity=0.08))
    parts += [floating_sword(svg, 540, 1020, 560), ellipse(540, 1130, 120, 26, BLUE_LIGHT, opacity=0.35),
              fg.place(fg.talune(svg), 220, 1330, 380), fg.place(fg.companion(svg), 880, 1340, 400),
              fg.place(fg.fox_cub(svg), 560, 1290, 110)]
    return parts


def shadows_on_the_road(svg, rng):
    """Night on the grey land: a line of Vuzeza's shadows walking north along the road, and the
    travellers hidden behind a dead tree, their lanterns covered."""
    parts = [sc.sky(svg, shade(NIGHT, -0.3), "#2f3247", "#4a4d5c", horizon=0.55), sc.stars(rng, svg, 30, 0.3),
             sc.ridge(rng, svg, 930, 80, shade(ASH, -0.6)), sc.ground(svg, 950, shade(ASH, -0.55)),
             path("M0 1080 Q540 1000 1080 960 L1080 1010 Q540 1060 0 1150 Z", shade(ASH, -0.35))]
    for i, x in enumerate((1000, 900, 800, 700, 600, 500)):
        parts.append(shadow_figure(svg, x, 995 + (1080 - x) * 0.085, 150 + i * 14))
    parts += [dead_tree(rng, 170, 1340, 900), ellipse(200, 1330, 260, 60, shade(ASH, -0.7)),
              fg.place(fg.talune(svg, lantern=False, back=True), 300, 1340, 300),
              fg.place(fg.companion(svg, back=True), 430, 1345, 330), fg.place(fg.fox_cub(svg), 200, 1340, 100)]
    return parts


def scarecrow(x, y, h):
    """A scarecrow on its pole, straw arms lifted as if to wave."""
    s = h / 1000
    straw = "#d9b45a"
    return "".join([line(x, y, x, y - 900 * s, "#5a3d2b", 34 * s),
                    path("M%s %s Q%s %s %s %s" % (x - 380 * s, y - 760 * s, x, y - 640 * s, x + 380 * s, y - 800 * s), "none",
                         stroke="#5a3d2b", stroke_width=30 * s, stroke_linecap="round"),
                    path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 170 * s, y - 720 * s, x + 170 * s, y - 730 * s, x + 130 * s, y - 380 * s,
                                                         x - 130 * s, y - 380 * s), "#6a5a8a", **outlined(10 * s)),
                    *[line(x + dx * s, y - 720 * s, x + dx * 1.3 * s, y - 640 * s, straw, 14 * s) for dx in (-360, -330, 330, 360)],
                    circle(x, y - 840 * s, 90 * s, "#e8d3a0", **outlined(10 * s)),
                    ellipse(x, y - 920 * s, 190 * s, 36 * s, "#7a5a3a", **outlined(10 * s)),
                    path("M%s %s Q%s %s %s %s Z" % (x - 100 * s, y - 925 * s, x, y - 1090 * s, x + 100 * s, y - 925 * s), "#7a5a3a",
                         **outlined(10 * s))])


def field_road(svg, rng):
    """The long road by the fields at dusk, scarecrows in the dark, the village small behind."""
    parts = [sc.sky(svg, NIGHT, "#3a2f5b", "#e0713a", horizon=0.55), sc.stars(rng, svg, 40, 0.3),
             sc.ridge(rng, svg, 900, 90, shade("#3a2f5b", -0.4))]
    for i, x in enumerate((80, 190, 300)):
        parts.append(sc.house(svg, x, 930 + i * 4, 70, 60, lit=i != 1))
    field = svg.linear([(0, shade(MOSS, -0.35)), (1, shade(MOSS, -0.75))])
    parts += [rect(0, 930, W, H - 930, field)]
    for i in range(1, 12):
        y = 930 + 400 * (i / 11) ** 1.5
        parts.append(line(0, y, W, y, "#c9a24a", 5, opacity=0.35))
    parts += [poly([(520, 930), (560, 930), (900, 1920), (180, 1920)], svg.linear([(0, "#8a7a6a"), (1, "#4a3f3a")]), **outlined(8)),
              scarecrow(170, 1200, 420), scarecrow(880, 1120, 360), scarecrow(690, 990, 170),
              fg.place(fg.talune(svg, back=True), 480, 1330, 330), fg.place(fg.companion(svg, back=True), 640, 1340, 360)]
    return parts
