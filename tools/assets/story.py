"""The story pictures: portrait scenes 1080 x 1920 with the subject in the upper two thirds,
the lower third darkened where the step text is written over them."""
import random

import figures as fg
import hall
import road
import scenery as sc
import wall
from kit import (AMBER, CORAL, DUSK, EMBER, INK, MINT, MOSS, NIGHT, PAPER, PINE, STONE, TEAL, Svg,
                 circle, ellipse, group, line, outlined, path, poly, rect, render, shade, smooth_path)

W, H = 1080, 1920
GROUND = 1250   # where the land meets the sky in most scenes: two thirds down


def dusk_sky(svg, rng):
    return [sc.sky(svg, NIGHT, DUSK, EMBER, horizon=0.62), sc.stars(rng, svg, 40, 0.3)]


def village_dusk(svg, rng):
    parts = dusk_sky(svg, rng) + [sc.glow(svg, 540, 1150, 700, AMBER, 0.35),
                                  sc.ridge(rng, svg, 1120, 160, shade(DUSK, -0.35)),
                                  sc.forest(rng, svg, 1180, 14, 140, 260, shade(PINE, -0.2))]
    for i, x in enumerate((60, 300, 560, 800)):
        parts.append(sc.house(svg, x, GROUND - 10 + (i % 2) * 30, 200 + (i % 2) * 40, 170, lit=True))
    parts += [sc.ground(svg, GROUND), fg.place(fg.talune(svg, back=True), 540, 1640, 520)]
    return parts


def village_square(svg, rng):
    parts = dusk_sky(svg, rng) + [sc.ridge(rng, svg, 1000, 120, shade(DUSK, -0.4))]
    for x in (-40, 200, 640, 880):
        parts.append(sc.house(svg, x, 1160, 230, 260))
    fill = svg.linear([(0, "#5b4b63"), (1, "#2a2238")])
    parts += [rect(0, 1150, W, H - 1150, fill),
              ellipse(540, 1180, 190, 50, shade(STONE, -0.1), **outlined(8)),
              rect(370, 1050, 340, 130, shade(STONE, 0.05), rx=20, **outlined(8)),
              rect(420, 860, 24, 200, "#4a3626", **outlined(6)), rect(636, 860, 24, 200, "#4a3626", **outlined(6)),
              poly([(380, 880), (540, 780), (700, 880)], "#7a3b4a", **outlined(8)),
              sc.lantern(svg, 180, 900, 70), sc.lantern(svg, 900, 900, 70),
              line(180, 900, 180, 1200, INK, 14), line(900, 900, 900, 1200, INK, 14),
              fg.place(fg.talune(svg), 400, 1500, 460), fg.place(fg.companion(svg), 700, 1510, 500)]
    return parts


def lantern_closeup(svg, rng):
    return [rect(0, 0, W, H, svg.radial([(0, shade(TEAL, 0.1)), (1, NIGHT)], cy=0.35)),
            sc.fireflies(rng, svg, 14, (60, 150, 1020, 1200)),
            sc.lantern(svg, 540, 330, 360),
            path("M380 1180 Q540 1080 700 1180 L760 1400 L320 1400 Z", SKIN_HANDS, **outlined(12)),
            sc.mist(rng, svg, 1300, 200, 0.3)]


SKIN_HANDS = fg.SKIN


def two_lanterns(svg, rng):
    """Grandmother's amber lantern and the lost keeper's blue one side by side, their lights meeting."""
    def lantern(flame, x):
        return fg.place(fg.lantern_parts(svg, 0, -140, 1.0, flame=flame), x, 1050, 2700)
    return [rect(0, 0, W, H, svg.radial([(0, shade(TEAL, 0.05)), (1, NIGHT)], cy=0.4)),
            sc.fireflies(rng, svg, 12, (60, 150, 1020, 1200)),
            sc.glow(svg, 540, 850, 420, "#ffffff", 0.35),
            lantern(fg.WARM_FLAME, 300), lantern(fg.COLD_FLAME, 780),
            sc.mist(rng, svg, 1300, 200, 0.3)]


def companion_portrait(svg, rng):
    """Talune and her friend side by side, seen from behind, looking down the road."""
    road = path("M480 1160 Q420 1300 200 1920 L880 1920 Q640 1300 600 1160 Z",
                svg.linear([(0, "#8a7a6a"), (1, "#4a3f3a")]), **outlined(8))
    return [sc.sky(svg, NIGHT, DUSK, EMBER, horizon=0.62), sc.stars(rng, svg, 40, 0.3),
            sc.glow(svg, 540, 1100, 600, AMBER, 0.3), sc.ridge(rng, svg, 1160, 180, shade(DUSK, -0.45)),
            sc.forest(rng, svg, 1170, 12, 120, 220, shade(PINE, -0.2)), sc.ground(svg, 1160), road,
            fg.place(fg.talune(svg, back=True), 380, 1560, 640), fg.place(fg.companion(svg, back=True), 700, 1570, 700)]


def forest_mist(svg, rng):
    return sc.night_sky(svg, rng, (300, 300)) + [
        sc.forest(rng, svg, 900, 12, 300, 500, shade(PINE, 0.25)), sc.mist(rng, svg, 900, 260, 0.45),
        sc.forest(rng, svg, 1100, 9, 400, 650, PINE), sc.mist(rng, svg, 1120, 240, 0.5),
        sc.forest(rng, svg, 1350, 6, 600, 900, shade(PINE, -0.45), outline=True), sc.ground(svg, 1340)]


def forest_path(svg, rng):
    parts = sc.night_sky(svg, rng, (760, 260), crescent=True) + [
        sc.forest(rng, svg, 1000, 12, 300, 480, shade(PINE, 0.2)), sc.mist(rng, svg, 1000, 200, 0.35),
        sc.ground(svg, 1000, shade(MOSS, -0.35)),
        path("M470 1000 Q430 1150 300 1300 Q160 1500 120 1920 L960 1920 Q760 1500 650 1300 Q560 1150 570 1000 Z",
             svg.linear([(0, "#8a7a6a"), (1, "#4a3f3a")]), **outlined(8))]
    for x, s in ((90, 900), (990, 950), (230, 700), (850, 720)):
        parts.append(sc.pine(x, 1350 if s > 800 else 1150, s, shade(PINE, -0.4), outline=True))
    parts.append(fg.place(fg.talune(svg, back=True), 520, 1180, 240))
    return parts


def forest_clearing(svg, rng):
    beam = svg.linear([(0, PAPER, 0.35), (1, PAPER, 0)])
    parts = sc.night_sky(svg, rng, (540, 240)) + [
        sc.forest(rng, svg, 1050, 12, 350, 600, PINE, outline=True),
        sc.ground(svg, 1040, shade(MOSS, -0.2)),
        poly([(420, 300), (660, 300), (860, 1250), (220, 1250)], beam),
        ellipse(540, 1200, 360, 90, shade(MOSS, 0.15), opacity=0.6)]
    for x, y, s in ((300, 1220, 1.0), (760, 1240, 1.2), (880, 1300, 0.8), (200, 1320, 0.9)):
        parts += [rect(x - 12 * s, y - 70 * s, 24 * s, 70 * s, PAPER, **outlined(5)),
                  path("M%s %s Q%s %s %s %s Z" % (x - 60 * s, y - 60 * s, x, y - 160 * s, x + 60 * s, y - 60 * s), CORAL, **outlined(6)),
                  circle(x - 15 * s, y - 95 * s, 8 * s, PAPER), circle(x + 20 * s, y - 85 * s, 6 * s, PAPER)]
    parts += [sc.fireflies(rng, svg, 18, (100, 700, 980, 1250)), fg.place(fg.talune(svg), 540, 1230, 360)]
    return parts


def river_crossing(svg, rng):
    parts = sc.night_sky(svg, rng, (820, 300)) + [
        sc.forest(rng, svg, 960, 12, 200, 360, shade(PINE, 0.15)), sc.ground(svg, 950),
        sc.water(rng, svg, 1000, 360), sc.mist(rng, svg, 1000, 120, 0.4)]
    for i, (x, y) in enumerate(((250, 1320), (420, 1240), (600, 1180), (760, 1110), (880, 1050))):
        parts.append(ellipse(x, y, 90 - i * 10, 34 - i * 3, shade(STONE, -0.05), **outlined(6)))
    parts += [sc.ground(svg, 1360, shade(MOSS, -0.3)), fg.place(fg.talune(svg), 250, 1330, 380)]
    return parts


def river_ferry(svg, rng):
    return sc.night_sky(svg, rng, (250, 280)) + [
        sc.ridge(rng, svg, 900, 150, shade(TEAL, -0.5)), sc.water(rng, svg, 900, 1020),
        ellipse(250, 1200, 60, 400, PAPER, opacity=0.08),
        fg.place(fg.talune(svg), 470, 1120, 300), fg.place(fg.companion(svg), 640, 1120, 330),
        fg.boat(svg, 560, 1140, 620), sc.lantern(svg, 300, 1000, 50), sc.mist(rng, svg, 1250, 160, 0.35)]


def tower_ruins(svg, rng):
    return sc.night_sky(svg, rng, (300, 320)) + [
        sc.ridge(rng, svg, 1150, 260, shade(TEAL, -0.55)),
        sc.tower(svg, 640, 1120, 300, 720), sc.mist(rng, svg, 1100, 180, 0.4),
        sc.ridge(rng, svg, 1280, 120, shade(MOSS, -0.55), outline=True),
        fg.place(fg.talune(svg, back=True), 360, 1380, 300)]


def tower_stairs(svg, rng):
    wall = svg.linear([(0, shade(STONE, -0.3)), (1, shade(NIGHT, -0.3))], x2=1, y2=0)
    parts = [rect(0, 0, W, H, wall)]
    for i in range(9):
        y = 1380 - i * 120
        x = 120 + (i % 2) * 80 + i * 60
        parts.append(rect(x, y, 520, 60, shade(STONE, 0.05 - i * 0.03), rx=8, **outlined(7)))
    parts += [path("M700 120 v300 a140 140 0 0 1 280 0 v-300 z", svg.radial([(0, PAPER), (1, TEAL)]), **outlined(10)),
              *[circle(rng.uniform(730, 950), rng.uniform(150, 400), 3, PAPER, opacity=0.8) for _ in range(8)],
              sc.glow(svg, 380, 1100, 420, AMBER, 0.45),
              fg.place(fg.talune(svg), 420, 1320, 330)]
    return parts


def tower_top(svg, rng):
    return [sc.sky(svg, NIGHT, shade(NIGHT, 0.15), TEAL, horizon=0.7), sc.stars(rng, svg, 150, 0.6),
            sc.moon(svg, 760, 420, 120),
            sc.ridge(rng, svg, 1000, 120, shade(TEAL, -0.3)), sc.mist(rng, svg, 1000, 160, 0.4),
            sc.ridge(rng, svg, 1080, 90, shade(TEAL, -0.55)),
            sc.stone_wall(svg, 1180, 740),
            fg.place(fg.talune(svg, back=True), 420, 1260, 420)]


def witch_house(svg, rng):
    green = svg.radial([(0, "#e8fff0"), (1, MINT)])
    return sc.night_sky(svg, rng, (260, 300), bottom=shade(MINT, -0.6)) + [
        sc.forest(rng, svg, 1100, 10, 300, 500, shade(PINE, -0.2)),
        sc.glow(svg, 600, 900, 500, MINT, 0.35),
        path("M360 1180 L380 760 L300 760 L600 420 L900 760 L820 760 L840 1180 Z", "#4b3b5c", **outlined(10)),
        path("M600 420 Q700 300 640 200", "none", stroke=shade(PAPER, -0.3), stroke_width=26, opacity=0.5, stroke_linecap="round"),
        rect(450, 860, 120, 130, green, rx=20, **outlined(8)), rect(650, 980, 120, 200, shade(NIGHT, -0.2), rx=40, **outlined(8)),
        sc.ground(svg, 1170, shade(MOSS, -0.55)), sc.water(rng, svg, 1250, 260, shade(MINT, -0.6)),
        sc.mist(rng, svg, 1220, 180, 0.4)]


def witch_garden(svg, rng):
    parts = dusk_sky(svg, rng) + [sc.ridge(rng, svg, 1000, 160, shade(DUSK, -0.45)), sc.ground(svg, 1000, shade(MOSS, -0.3))]
    for x, y, r in ((200, 1150, 80), (420, 1250, 100), (800, 1180, 90), (650, 1330, 70), (950, 1320, 60)):
        parts += [ellipse(x, y, r * 1.2, r, EMBER, **outlined(8)), line(x, y - r, x + 10, y - r - 40, "#4f9a5c", 14)]
    parts += [path("M420 900 L660 900 L640 1080 Q540 1130 440 1080 Z", shade(NIGHT, -0.2), **outlined(10)),
              ellipse(540, 900, 130, 30, MINT, **outlined(8)), sc.glow(svg, 540, 880, 260, MINT, 0.5),
              circle(500, 820, 24, MINT, opacity=0.7), circle(580, 770, 16, MINT, opacity=0.6),
              fg.place(fg.witch(svg), 850, 1120, 560)]
    return parts


def cave(svg, rng):
    return [sc.sky(svg, NIGHT, shade(NIGHT, 0.1), TEAL, horizon=0.8), sc.stars(rng, svg, 60, 0.3),
            path("M-50 1920 L-50 300 Q300 150 540 250 Q800 150 1130 320 L1130 1920 Z", shade(STONE, -0.45), **outlined(10)),
            path("M200 1300 Q200 600 540 560 Q880 600 880 1300 Z", svg.radial([(0, "#3a6b6a"), (0.5, shade(NIGHT, -0.3)), (1, INK)], cy=0.8), **outlined(10)),
            sc.glow(svg, 540, 1150, 300, MINT, 0.3),
            poly([(330, 620), (370, 760), (410, 630)], shade(STONE, -0.2), **outlined(6)),
            poly([(620, 600), (660, 800), (700, 610)], shade(STONE, -0.2), **outlined(6)),
            sc.ground(svg, 1300, shade(STONE, -0.6)), fg.place(fg.talune(svg, back=True), 540, 1560, 360)]


def cave_lake(svg, rng):
    """The underground lake at the back of the cave, and the lost keeper's ghost looking into it."""
    parts = [rect(0, 0, W, H, svg.radial([(0, "#2b3a5e"), (1, "#070912")], cy=0.45)),
             path("M-50 -50 L1130 -50 L1130 1200 L900 1150 Q980 700 860 380 Q700 180 540 200 Q360 180 220 380 Q100 700 180 1150 "
                  "L-50 1200 Z", svg.linear([(0, shade(STONE, -0.45)), (1, shade(STONE, -0.7))]), **outlined(12))]
    for x, y, s, color in ((110, 500, 1.0, "#ffb3c0"), (970, 420, 1.2, "#9ecbff"), (80, 820, 0.8, AMBER),
                           (990, 760, 0.9, "#ffb3c0"), (60, 1060, 1.1, "#9ecbff"), (1010, 1060, 0.8, AMBER), (540, 120, 0.9, AMBER)):
        parts += [sc.glow(svg, x, y, 120 * s, color, 0.35),
                  poly([(x - 40 * s, y + 60 * s), (x, y - 90 * s), (x + 40 * s, y + 60 * s)], color, **outlined(6)),
                  poly([(x + 30 * s, y + 60 * s), (x + 70 * s, y - 20 * s), (x + 90 * s, y + 60 * s)], shade(color, -0.2), **outlined(6))]
    parts += [sc.ground(svg, 1080, shade(STONE, -0.6)), sc.water(rng, svg, 1120, 420, "#2a4f7a"),
              ellipse(560, 1180, 200, 40, "#9ecbff", opacity=0.3),
              sc.glow(svg, 560, 780, 520, "#9ecbff", 0.5), fg.place(fg.keeper_ghost(svg), 560, 1110, 720),
              fg.place(fg.talune(svg, back=True), 200, 1330, 300)]
    return parts


def ghosts(svg, rng):
    parts = sc.night_sky(svg, rng, (540, 260)) + [sc.forest(rng, svg, 1150, 10, 400, 700, PINE, outline=True),
                                               sc.mist(rng, svg, 1000, 300, 0.5), sc.ground(svg, 1150)]
    for kind, x, y, h in (("ghosta", 250, 820, 260), ("ghostc", 780, 700, 300), ("ghosti", 540, 1050, 240),
                          ("ghostf", 880, 1120, 200), ("ghostj", 170, 1180, 220)):
        parts.append(fg.place(fg.ghost(svg, kind, 1 + int(x) % 2), x, y, h, opacity=0.9))
    return parts


def storm(svg, rng):
    bolt = poly([(620, 120), (520, 520), (600, 520), (480, 900), (700, 460), (610, 460), (720, 120)], "#fff7c9", **outlined(6))
    parts = [sc.sky(svg, shade(NIGHT, -0.3), "#2d3150", "#3a4a66", horizon=0.7),
             sc.glow(svg, 600, 500, 600, PAPER, 0.3), bolt]
    for i in range(7):
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(60, 420), rng.uniform(220, 380), rng.uniform(80, 130), shade(STONE, -0.45),
                             opacity=0.9))
    parts += [sc.ridge(rng, svg, 1150, 140, shade(TEAL, -0.6)), sc.ground(svg, 1250, shade(MOSS, -0.6))]
    for x in (150, 900):
        parts.append(group([sc.round_tree(0, 0, 600, shade(MOSS, -0.3))], transform="translate(%d 1270) skewX(-14)" % x))
    parts += [sc.rain(rng, svg, 220, 0.45), fg.place(fg.talune(svg), 540, 1450, 330)]
    return parts


def bridge(svg, rng):
    parts = sc.night_sky(svg, rng, (800, 300)) + [
        sc.ridge(rng, svg, 1000, 160, shade(TEAL, -0.5)), rect(0, 1050, W, 870, shade(NIGHT, -0.5)),
        sc.mist(rng, svg, 1300, 220, 0.35),
        path("M-20 1000 L260 1000 L260 1920 L-20 1920 Z", shade(STONE, -0.3), **outlined(8)),
        path("M820 1000 L1100 1000 L1100 1920 L820 1920 Z", shade(STONE, -0.3), **outlined(8)),
        path("M250 1000 Q540 1160 830 1000", "none", stroke="#6b4a34", stroke_width=40, **{"stroke-linecap": "round"}),
        path("M250 900 Q540 1040 830 900", "none", stroke=INK, stroke_width=8)]
    for i in range(11):
        t = i / 10
        x = 250 + 580 * t
        y = 1000 + 160 * 4 * t * (1 - t) * 0.5
        parts.append(line(x, y - 95 + 20 * 4 * t * (1 - t) * 0.5, x, y, INK, 6))
    parts.append(fg.place(fg.talune(svg), 430, 1060, 260))
    return parts


def dawn(svg, rng):
    parts = [sc.sky(svg, DUSK, CORAL, AMBER, horizon=0.6), sc.glow(svg, 540, 1060, 600, "#fff2c4", 0.6),
             circle(540, 1080, 160, "#fff2c4"),
             sc.ridge(rng, svg, 1080, 160, shade(CORAL, -0.45)), sc.ridge(rng, svg, 1200, 120, shade(MOSS, -0.3), outline=True),
             sc.mist(rng, svg, 1120, 140, 0.35, PAPER)]
    for i in range(6):
        x, y = 200 + i * 120, 500 + (i % 3) * 60
        parts.append(path("M%d %d q25 -25 50 0 q25 -25 50 0" % (x, y), "none", **outlined(8)))
    return parts


def ending(svg, rng):
    """All of them on the broken wall at sunrise: Talune with the owl on her shoulder, her friend,
    the lamplighter boy and the fox cub."""
    return dawn(svg, rng) + [sc.stone_wall(svg, 1330, 590, shade(STONE, -0.3)),
                             fg.place(fg.companion(svg, coat=wall.GREY_COAT, cap=False), 830, 1300, 360),
                             fg.place(fg.talune(svg), 400, 1300, 380), fg.owl(335, 1075, 0.45),
                             fg.place(fg.companion(svg), 620, 1300, 410), fg.place(fg.fox_cub(svg), 200, 1300, 130)]


def story_map(svg, rng):
    paper = svg.radial([(0, PAPER), (1, "#d9c9a8")])
    parts = [rect(0, 0, W, H, shade(NIGHT, -0.2)), rect(70, 140, 940, 1200, paper, rx=30, **outlined(12))]
    route = [(200, 1200), (330, 1050), (300, 880), (520, 820), (700, 700), (620, 520), (820, 380)]
    parts.append(path(smooth_path(route, closed=False), "none", stroke=CORAL, stroke_width=12, stroke_dasharray="28 20",
                      stroke_linecap="round"))
    parts += [sc.house(svg, 150, 1240, 100, 80), sc.pine(330, 1090, 120, PINE, True), sc.pine(380, 1100, 100, PINE, True),
              path("M200 900 Q300 860 420 920 Q540 980 640 920", "none", stroke=TEAL, stroke_width=30, stroke_linecap="round"),
              sc.tower(svg, 700, 720, 70, 190), rect(500, 470, 220, 60, STONE, **outlined(6)),
              circle(820, 380, 34, AMBER, **outlined(8)),
              path("M820 200 l20 60 60 0 -48 36 18 60 -50 -36 -50 36 18 -60 -48 -36 60 0 z", AMBER, **outlined(6), transform="translate(60 -20) scale(0.8)")]
    return parts


def witch_figure(svg, rng):
    return [fg.night_panel(svg, svg.w, svg.h, DUSK), fg.place(fg.witch(svg), svg.w / 2, svg.h - 60, svg.h * 0.82)]


def jail_cell(svg, rng, open_door=False):
    wall = svg.linear([(0, shade(STONE, -0.25)), (1, shade(STONE, -0.65))])
    parts = [rect(0, 0, svg.w, svg.h, wall)]
    for r in range(8):
        for c in range(6):
            parts.append(rect(c * 190 + (r % 2) * 95 - 60, r * 140, 180, 130, "none", stroke=INK, stroke_width=5, opacity=0.35))
    window = svg.radial([(0, PAPER), (1, TEAL)])
    parts += [rect(380, 140, 320, 300, window, rx=20, **outlined(10)), sc.moon(svg, 600, 250, 50, True)]
    for x in range(420, 700, 70):
        parts.append(line(x, 140, x, 440, INK, 18))
    parts.append(sc.glow(svg, 540, 700, 500, PAPER, 0.2))
    bars_x = range(60, svg.w, 110)
    shift = 300 if open_door else 0
    for x in bars_x:
        if open_door and 300 < x < 780:
            continue
        parts.append(line(x, 560, x, svg.h, INK, 30))
        parts.append(line(x, 560, x, svg.h, shade(STONE, 0.2), 12))
    parts.append(line(0, 600, svg.w, 600, INK, 30))
    if open_door:
        parts += [group([line(x, 560, x, svg.h, INK, 30) for x in range(330, 760, 110)],
                        transform="translate(%d 0) skewY(8) scale(0.45 1)" % (shift + 480)),
                  fg.place(fg.talune(svg), 540, svg.h - 30, 420)]
    else:
        parts.append(rect(480, 780, 120, 90, "#6b4a34", rx=14, **outlined(8)))
    return parts


def update_picture(svg, rng):
    """The update screen: Talune lifts a new, brighter lantern into the dawn."""
    return [sc.sky(svg, NIGHT, DUSK, CORAL, horizon=0.75), sc.stars(rng, svg, 80, 0.4),
            sc.glow(svg, 600, 560, 520, AMBER, 0.6),
            *[line(600, 560, 600 + 420 * dx, 560 + 420 * dy, "#fff2c4", 10, opacity=0.5)
              for dx, dy in ((1, 0), (-1, 0), (0, -1), (0.7, -0.7), (-0.7, -0.7), (0.7, 0.7), (-0.7, 0.7))],
            sc.ridge(rng, svg, 1250, 160, shade(DUSK, -0.45)), sc.ground(svg, 1300),
            fg.place(fg.talune(svg, lantern=False), 540, 1450, 620),
            sc.lantern(svg, 600, 430, 150)]


def pause_picture(svg, rng):
    """The pause before the last chapter: a quiet campfire under the stars."""
    fire = svg.radial([(0, "#fff2c4"), (0.5, AMBER), (1, EMBER)], cy=0.7)
    return sc.night_sky(svg, rng, (820, 280)) + [
        sc.forest(rng, svg, 1000, 12, 250, 400, PINE), sc.ground(svg, 1000, shade(MOSS, -0.4)),
        sc.glow(svg, 540, 1100, 520, AMBER, 0.55),
        path("M480 1160 Q470 1020 540 940 Q610 1020 600 1160 Z", fire, **outlined(8)),
        line(430, 1170, 650, 1140, "#6b4a34", 30), line(430, 1140, 650, 1170, "#5a3d2b", 30),
        fg.place(fg.talune(svg, lantern=False), 320, 1180, 330), fg.place(fg.companion(svg), 770, 1180, 360)]


SCENES = {
    "story_village_dusk": village_dusk, "story_village_square": village_square, "story_lantern": lantern_closeup,
    "story_companion": companion_portrait, "story_forest_mist": forest_mist, "story_forest_path": forest_path,
    "story_forest_clearing": forest_clearing, "story_river_crossing": river_crossing, "story_river_ferry": river_ferry,
    "story_tower_ruins": tower_ruins, "story_tower_stairs": tower_stairs, "story_tower_top": tower_top,
    "story_wall_night": wall.wall_night, "story_wall_gate": wall.wall_gate, "story_witch_house": witch_house,
    "story_witch_garden": witch_garden, "story_cave": cave, "story_ghosts": ghosts, "story_storm": storm,
    "story_bridge": bridge, "story_dawn": dawn, "story_ending": ending, "story_map": story_map,
    "ma2": update_picture, "ma9": pause_picture,
    # Added later, so the pictures above keep their seeds.
    "story_cave_lake": cave_lake, "story_gate_gunner": wall.gate_gunner, "story_gate_open": wall.gate_open,
    "story_tunnel": wall.tunnel, "story_hall": hall.hall, "story_vuzeza": hall.vuzeza_in_chair,
    "story_hall_mother": hall.hall_mother, "story_hall_door": hall.hall_door, "story_hall_pour": hall.hall_pour,
    "story_hall_opening": hall.hall_opening, "story_fox_cub": road.fox_in_ferns, "story_grey_land": road.grey_land,
    "story_barn": road.barn, "story_tower_room": road.tower_room, "story_two_lanterns": two_lanterns,
    "story_shadows_road": road.shadows_on_the_road, "story_storm_wall": wall.storm_over_wall,
    "story_fields": road.field_road, "story_grey_night": road.grey_land_by_night,
}


def portrait(name, seed):
    svg = Svg(W, H)
    rng = random.Random(seed)
    svg.add(*SCENES[name](svg, rng), sc.lower_shade(svg))
    render(svg, "drawable/" + name, jpg=True)


def witch_picture(resource):
    """The witch stands on a soft round backdrop, transparent around it, so the same picture
    serves as the story's default picture and as the enemy of the sword fight."""
    svg = Svg(1080, 1440)
    svg.add(*witch_figure(svg, random.Random(3)))
    render(svg, resource)


def jail_picture(resource, open_door):
    """Square, because the level maps also show it as their last card."""
    svg = Svg(1080, 1080)
    svg.add(*jail_cell(svg, random.Random(5), open_door))
    render(svg, resource, jpg=True)


def jobs():
    return ([(portrait, (name, i + 11)) for i, name in enumerate(SCENES)]
            + [(witch_picture, ("drawable/witch",)),
               (jail_picture, ("drawable/jail", False)),
               (jail_picture, ("drawable/jail2", True))])
