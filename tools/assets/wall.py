"""Vuzeza's wall from outside: black stone that shines, the stolen light glowing cold behind it,
and its gate, an eye carved in the stone, first shut, guarded, then open on the tunnel."""
import figures as fg
import scenery as sc
from kit import AMBER, INK, NIGHT, PAPER, TEAL, circle, ellipse, line, outlined, path, poly, rect, shade

W, H = 1080, 1920
WALL_BLACK = "#262b3b"
ICE = "#bfe6ff"
GREY_COAT = "#7d8596"   # the lamplighter boy's coat, faded in the jail


def closed_eye(svg, cx, cy, width, keyhole=False):
    """The gate of the wall: an eye carved in the stone, shut, its lashes hanging from the lid."""
    half, height = width / 2, width * 0.24
    lid = f"M{cx - half} {cy} Q{cx} {cy + height * 1.2} {cx + half} {cy}"
    socket = svg.radial([(0, "#58627f"), (1, "#2f3549")], cy=0.4)
    parts = [path(f"M{cx - half} {cy} Q{cx} {cy - height * 2} {cx + half} {cy} Q{cx} {cy + height * 2} {cx - half} {cy} Z",
                  socket, stroke=ICE, stroke_width=width * 0.012, stroke_opacity=0.55),
             path(f"M{cx - half * 0.8} {cy - height * 0.35} Q{cx} {cy - height * 1.5} {cx + half * 0.8} {cy - height * 0.35}",
                  "none", stroke=ICE, stroke_width=width * 0.012, opacity=0.45),
             path(lid, "none", stroke=INK, stroke_width=width * 0.05),
             path(lid, "none", stroke=ICE, stroke_width=width * 0.014, opacity=0.8)]
    for i in range(1, 8):
        t = i / 8
        x, y = cx - half + 2 * half * t, cy + 2.4 * height * t * (1 - t)
        parts.append(line(x, y, x + (t - 0.5) * width * 0.12, y + width * 0.11, INK, width * 0.02))
    if keyhole:  # in the middle of the lid, where the pupil would be
        kx, ky, k = cx, cy + height * 0.6, width * 0.03
        parts += [circle(kx, ky, k * 1.9, "none", stroke=ICE, stroke_width=k * 0.35, opacity=0.7),
                  circle(kx, ky - k * 0.3, k * 0.7, "#05060c"),
                  poly([(kx - k * 0.35, ky), (kx + k * 0.35, ky), (kx + k * 0.6, ky + k * 1.1), (kx - k * 0.6, ky + k * 1.1)],
                       "#05060c")]
    return "".join(parts)


def shining_stone(svg, y, height):
    """The wall's black blocks, with cold light running along their edges."""
    parts = [sc.stone_wall(svg, y, height, WALL_BLACK)]
    for x in range(40, W, 230):
        parts.append(line(x, y + 30, x + 120, y + height - 40, ICE, 6, opacity=0.3))
    parts.append(line(0, y + 6, W, y + 6, ICE, 8, opacity=0.5))
    return "".join(parts)



def open_eye(svg, cx, cy, width):
    """The gate opened: the lids drawn apart, the lashes lifted, a tunnel inside with a cold white
    glow at its far end."""
    half, height = width / 2, width * 0.24
    lift, drop = height * 2.6, height * 1.5
    almond = (f"M{cx - half} {cy} Q{cx} {cy - lift} {cx + half} {cy} Q{cx} {cy + drop} {cx - half} {cy} Z")
    depth = svg.radial([(0, PAPER), (0.1, ICE), (0.32, "#3a4566"), (1, "#05060c")], cy=0.45, r=0.55)
    inside = [path(almond, depth)]
    for i in range(1, 6):  # the tunnel's arches, smaller and paler toward the glow
        f = 1 - i / 6.5
        inside.append(path(f"M{cx - half * f * 0.5} {cy + drop * 0.45 * f} L{cx - half * f * 0.5} {cy - lift * 0.25 * f} "
                           f"Q{cx} {cy - lift * 0.6 * f} {cx + half * f * 0.5} {cy - lift * 0.25 * f} L{cx + half * f * 0.5} "
                           f"{cy + drop * 0.45 * f}", "none", stroke=ICE, stroke_width=width * 0.006, opacity=0.25 + 0.1 * i))
    parts = ['<g clip-path="%s">%s</g>' % (svg.clip(path(almond, "#000")), "".join(inside)),
             path(almond, "none", stroke=INK, stroke_width=width * 0.04),
             path(almond, "none", stroke=ICE, stroke_width=width * 0.012, opacity=0.7),
             path(f"M{cx - half * 1.05} {cy - height * 0.2} Q{cx} {cy - lift * 1.25} {cx + half * 1.05} {cy - height * 0.2}",
                  "none", stroke=ICE, stroke_width=width * 0.012, opacity=0.45)]
    for i in range(1, 8):  # lashes along the lifted upper lid, pointing up and out
        t = i / 8
        x, y = cx - half + 2 * half * t, cy - lift * 2 * t * (1 - t)
        parts.append(line(x, y, x + (t - 0.5) * width * 0.16, y - width * 0.1, INK, width * 0.02))
    return "".join(parts)


def the_four(svg, y, scale=1.0, cx=540):
    """Talune, her friend with the blue lantern, the lamplighter boy and the fox cub, from behind."""
    friend = fg.companion(svg, back=True) + fg.lantern_parts(svg, 210, -330, 0.8, flame=fg.COLD_FLAME)
    return [fg.place(fg.companion(svg, back=True, coat=GREY_COAT, cap=False), cx + 250 * scale, y + 10 * scale, 330 * scale),
            fg.place(friend, cx + 100 * scale, y + 5 * scale, 360 * scale),
            fg.place(fg.talune(svg, back=True), cx - 70 * scale, y, 330 * scale),
            fg.place(fg.fox_cub(svg), cx - 230 * scale, y, 120 * scale)]


def wall_night(svg, rng):
    return sc.night_sky(svg, rng, (820, 260), crescent=True) + [
        sc.glow(svg, 540, 820, 760, ICE, 0.55),
        sc.ridge(rng, svg, 950, 140, shade(TEAL, -0.55)),
        shining_stone(svg, 820, 480),
        closed_eye(svg, 540, 1040, 300),
        sc.ground(svg, 1300), fg.place(fg.talune(svg, back=True), 540, 1620, 320)]


def wall_gate(svg, rng):
    return [rect(0, 0, W, H, shade(NIGHT, -0.2)), sc.glow(svg, 540, 200, 700, ICE, 0.4),
            shining_stone(svg, 120, 1250),
            closed_eye(svg, 540, 860, 820, keyhole=True),
            sc.ground(svg, 1370, "#2a2238")]


def gate_gunner(svg, rng):
    """The gate on its hill at night, and before it the Gunner with its big cannon and red eyes."""
    coals = [sc.glow(svg, -55, -770, 70, "#ff4d3a", 0.9), circle(-55, -770, 24, "#ff6a4d"),
             sc.glow(svg, 75, -765, 70, "#ff4d3a", 0.9), circle(75, -765, 24, "#ff6a4d")]
    return sc.night_sky(svg, rng, (200, 240), crescent=True) + [
        sc.glow(svg, 540, 640, 700, ICE, 0.5),
        shining_stone(svg, 480, 760),
        closed_eye(svg, 540, 760, 420),
        sc.ridge(rng, svg, 1250, 90, "#2a2238", steps=5), sc.mist(rng, svg, 1250, 120, 0.25),
        fg.place(fg.gunner(svg) + coals, 600, 1290, 380),
        fg.place(fg.talune(svg, back=True), 190, 1330, 280), fg.place(fg.fox_cub(svg), 70, 1330, 90)]


def gate_open(svg, rng):
    return [rect(0, 0, W, H, shade(NIGHT, -0.2)), sc.glow(svg, 540, 760, 760, ICE, 0.35),
            shining_stone(svg, 120, 1250),
            open_eye(svg, 540, 900, 820),
            sc.ground(svg, 1370, "#2a2238"), *the_four(svg, 1330, 0.8)]


def arch(cx, bottom, width, height, fill, **kw):
    """A round-topped opening standing on (cx, bottom)."""
    half = width / 2
    return path(f"M{cx - half} {bottom} L{cx - half} {bottom - height + half} A{half} {half} 0 0 1 {cx + half} "
                f"{bottom - height + half} L{cx + half} {bottom} Z", fill, **kw)


def scratched_drawings(x, y, s):
    """A child's drawings scratched in the stone: a house, a window, a woman with a lantern,
    and under them the same few marks again and again."""
    mark = dict(stroke=PAPER, stroke_width=5 * s, fill="none", opacity=0.55, stroke_linecap="round", stroke_linejoin="round")
    parts = [path(f"M{x} {y} h{90 * s} v{-70 * s} l{-45 * s} {-50 * s} l{-45 * s} {50 * s} z", **mark),
             path(f"M{x + 130 * s} {y - 100 * s} h{70 * s} v{70 * s} h{-70 * s} z M{x + 165 * s} {y - 100 * s} v{70 * s} "
                  f"M{x + 130 * s} {y - 65 * s} h{70 * s}", **mark),
             circle(x + 270 * s, y - 110 * s, 16 * s, **mark),
             path(f"M{x + 270 * s} {y - 94 * s} l{-34 * s} {94 * s} h{68 * s} z M{x + 285 * s} {y - 70 * s} l{35 * s} {20 * s}", **mark),
             circle(x + 325 * s, y - 40 * s, 12 * s, **mark)]
    for row in range(2):
        yy = y + (40 + row * 34) * s
        parts.append(path(f"M{x} {yy} q{15 * s} {-18 * s} {30 * s} 0 t{30 * s} 0 m{25 * s} 0 q{15 * s} {-18 * s} {30 * s} 0 "
                          f"t{30 * s} 0 t{30 * s} 0", **mark))
    return "".join(parts)


def tunnel(svg, rng):
    """The long dark tunnel behind the opened eye, drawings on its walls, the white glow ahead."""
    vx, vy = 540, 760
    parts = [rect(0, 0, W, H, "#05070f"), sc.glow(svg, vx, vy, 900, ICE, 0.25)]
    rings = 9
    for i in range(rings):
        f = 1 - i / rings
        tone = shade(WALL_BLACK, 0.05 + 0.5 * (1 - f) ** 2)
        parts.append(arch(vx, vy + 1250 * f * 0.62, 1500 * f, 1900 * f * 0.9, tone, stroke=INK, stroke_width=14 * f + 3))
    parts += [sc.glow(svg, vx, vy - 20, 260, PAPER, 0.9), circle(vx, vy - 20, 46, PAPER),
              poly([(vx - 30, vy + 40), (vx + 30, vy + 40), (W + 200, H), (-200, H)], "#1a1f30", opacity=0.85),
              scratched_drawings(70, 1000, 1.0), scratched_drawings(700, 930, 0.8),
              line(vx, vy + 40, vx, H, ICE, 4, opacity=0.15),
              sc.glow(svg, 460, 1120, 360, AMBER, 0.4), *the_four(svg, 1300, 0.9)]
    return parts


def storm_over_wall(svg, rng):
    """A dry storm come down from the wall: blue lightning and no rain, and in its flash the wall,
    a long black line across the land."""
    bolt = poly([(640, 90), (560, 420), (630, 420), (520, 760), (720, 360), (650, 360), (730, 90)], ICE, **outlined(6))
    clouds = [ellipse(rng.uniform(0, W), rng.uniform(40, 380), rng.uniform(220, 380), rng.uniform(80, 130), shade(NIGHT, 0.12),
                      opacity=0.9) for _ in range(8)]
    return [sc.sky(svg, shade(NIGHT, -0.3), "#2d3150", "#3a4a66", horizon=0.6), sc.glow(svg, 620, 600, 650, ICE, 0.4), bolt,
            *clouds, sc.ridge(rng, svg, 900, 80, shade(TEAL, -0.6)), shining_stone(svg, 880, 110),
            sc.ground(svg, 990, "#2a2238"), sc.ridge(rng, svg, 1230, 110, "#1d1a2b", outline=True),
            fg.place(fg.talune(svg, back=True), 380, 1310, 300)]
