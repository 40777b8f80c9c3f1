"""Characters: Talune, her companion, the witch, the ghosts and the three fight enemies.

Each figure is drawn in its own 1000-unit box with its feet (or lowest point) at y = 0 and
placed with place(); outlines are in those units, so they scale with the figure.
"""
from kit import (AMBER, CORAL, EMBER, INK, MINT, NIGHT, PAPER, STONE, TEAL, circle, ellipse, group,
                 line, path, poly, rect, shade, smooth_path)

SKIN = "#f1c9a5"
HAIR = "#3b2a3a"
CLOAK = "#c94f62"
LINE = 26


def ol(width=LINE):
    return dict(stroke=INK, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def place(children, x, y, height, flip=False, opacity=None):
    s = height / 1000.0
    sx = -s if flip else s
    return group(children, transform="translate(%.1f %.1f) scale(%.4f %.4f)" % (x, y, sx, s), opacity=opacity)


def eyes(cx, cy, gap, r, color=INK, shine=True):
    out = [circle(cx - gap, cy, r, color), circle(cx + gap, cy, r, color)]
    if shine:
        out += [circle(cx - gap + r * 0.35, cy - r * 0.35, r * 0.3, PAPER), circle(cx + gap + r * 0.35, cy - r * 0.35, r * 0.3, PAPER)]
    return out


# The flame of a lantern from its heart to its rim: Grandmother's amber, the lost keeper's blue.
WARM_FLAME = ("#fff2c4", AMBER, EMBER)
COLD_FLAME = ("#eaf6ff", "#9ecbff", "#4f6fb3")


def lantern_parts(svg, x, y, s=1.0, lit=True, flame=WARM_FLAME):
    heart, middle, rim = flame
    body = svg.radial([(0, heart), (0.6, middle), (1, rim)]) if lit else STONE
    halo = svg.radial([(0, middle, 0.55), (1, middle, 0)])
    parts = [circle(x, y + 60 * s, 260 * s, halo)] if lit else []
    parts += [line(x, y - 70 * s, x, y - 20 * s, INK, 16 * s),
              rect(x - 55 * s, y - 30 * s, 110 * s, 25 * s, "#3b2f3f", rx=8 * s, **ol(14 * s)),
              rect(x - 45 * s, y - 5 * s, 90 * s, 120 * s, body, rx=20 * s, **ol(14 * s)),
              rect(x - 55 * s, y + 115 * s, 110 * s, 25 * s, "#3b2f3f", rx=8 * s, **ol(14 * s))]
    return parts


def talune(svg, step=0, lantern=True, back=False):
    """The heroine seen from the front (or from behind), feet at y = 0.

    step -1, 0 or 1 moves the feet and the lantern arm for the two walking frames."""
    legs = [rect(-95 + step * 25, -260, 70, 260 - abs(step) * 20, "#2b2f4f", rx=30, **ol()),
            rect(25 - step * 25, -260, 70, 260 - abs(-step) * 20, "#2b2f4f", rx=30, **ol())]
    cloak_fill = svg.linear([(0, shade(CLOAK, 0.15)), (1, shade(CLOAK, -0.3))])
    cloak = path("M-120 -640 Q-250 -300 -230 -230 Q0 -180 230 -230 Q250 -300 120 -640 Z", cloak_fill, **ol())
    dress = path("M-110 -260 Q0 -220 110 -260 L90 -330 L-90 -330 Z", MINT, **ol(18))
    arm_y = -470 + step * 20
    arm_l = path("M-140 -580 Q-230 -480 -200 %d" % (arm_y + 60), "none", **ol(60))
    arm_l_fill = path("M-140 -580 Q-230 -480 -200 %d" % (arm_y + 60), "none", stroke=shade(CLOAK, -0.1), stroke_width=34,
                      stroke_linecap="round")
    arm_r = path("M140 -580 Q230 -500 240 %d" % (arm_y - 20), "none", **ol(60))
    arm_r_fill = path("M140 -580 Q230 -500 240 %d" % (arm_y - 20), "none", stroke=shade(CLOAK, -0.1), stroke_width=34,
                      stroke_linecap="round")
    head_y = -790
    hair_back = ellipse(0, head_y + 10, 200, 190, HAIR, **ol())
    face = [ellipse(0, head_y + 20, 150, 150, SKIN, **ol())]
    if back:
        face = [ellipse(0, head_y + 10, 165, 165, HAIR, **ol())]
    else:
        face += eyes(0, head_y + 40, 58, 22)
        face += [ellipse(-95, head_y + 95, 28, 16, CORAL, opacity=0.6), ellipse(95, head_y + 95, 28, 16, CORAL, opacity=0.6),
                 path("M-30 %d Q0 %d 30 %d" % (head_y + 110, head_y + 135, head_y + 110), "none", **ol(14))]
    fringe = path("M-160 %d Q-120 %d 0 %d Q120 %d 160 %d Q140 %d 0 %d Q-140 %d -160 %d Z" % (
        head_y, head_y - 170, head_y - 175, head_y - 170, head_y, head_y - 80, head_y - 60, head_y - 80, head_y), HAIR, **ol(18))
    hood = path("M-190 %d Q-210 %d 0 %d Q210 %d 190 %d" % (head_y + 120, head_y - 200, head_y - 230, head_y - 200, head_y + 120),
                "none", stroke=shade(CLOAK, -0.05), stroke_width=50, stroke_linecap="round")
    scarf = path("M-130 -640 Q0 -580 130 -640 L120 -600 Q0 -540 -120 -600 Z", AMBER, **ol(16))
    parts = legs + [cloak, dress, arm_l, arm_l_fill, hair_back, hood] + face + [fringe, scarf]
    if back:
        parts = legs + [cloak, arm_l, arm_l_fill, hood] + face + [scarf]
    parts += [arm_r, arm_r_fill]
    if lantern:
        parts += lantern_parts(svg, 250, arm_y + 10, 1.0)
    return parts


def companion(svg, step=0, back=False, coat=TEAL, cap=True):
    """The companion: a boy in a teal coat and a cap, a little taller than Talune. The lamplighter
    boy of the north is drawn the same way, bareheaded, in a grey coat."""
    legs = [rect(-90 + step * 20, -280, 70, 280, "#3a3148", rx=30, **ol()),
            rect(20 - step * 20, -280, 70, 280, "#3a3148", rx=30, **ol())]
    body = path("M-150 -680 Q-210 -400 -170 -250 Q0 -220 170 -250 Q210 -400 150 -680 Z",
                svg.linear([(0, shade(coat, 0.25)), (1, shade(coat, -0.3))]), **ol())
    head_y = -830
    if back:
        head = [ellipse(0, head_y, 140, 145, HAIR, **ol())]
    else:
        head = [ellipse(0, head_y, 140, 145, SKIN, **ol())] + eyes(0, head_y + 20, 55, 20)
        head += [path("M-35 %d Q0 %d 35 %d" % (head_y + 85, head_y + 105, head_y + 85), "none", **ol(14))]
    hat = [path("M-150 %d Q0 %d 150 %d Z" % (head_y - 40, head_y - 230, head_y - 40), "#7a5a3a", **ol()),
           path("M60 %d L230 %d L140 %d Z" % (head_y - 60, head_y - 40, head_y - 20), "#6a4a30", **ol(18))] if cap else [
        path("M-142 %d Q0 %d 142 %d Q70 %d 0 %d Q-70 %d -142 %d Z" % (
            head_y - 10, head_y - 210, head_y - 10, head_y - 80, head_y - 65, head_y - 80, head_y - 10), HAIR, **ol(18))]
    arms = [path("M-150 -620 Q-230 -480 -200 -380", "none", **ol(58)),
            path("M-150 -620 Q-230 -480 -200 -380", "none", stroke=shade(coat, 0.05), stroke_width=32, stroke_linecap="round"),
            path("M150 -620 Q230 -480 200 -380", "none", **ol(58)),
            path("M150 -620 Q230 -480 200 -380", "none", stroke=shade(coat, 0.05), stroke_width=32, stroke_linecap="round")]
    return legs + [body] + arms + head + hat


def witch(svg, glow_eyes=True):
    """The witch: tall hat, violet cloak, pale teal face; eerie but readable."""
    cloak = path("M-260 0 Q-200 -420 -120 -620 L120 -620 Q200 -420 260 0 Q0 40 -260 0 Z",
                 svg.linear([(0, "#6a4c93"), (1, "#2e2146")]), **ol())
    sleeves = [path("M-120 -560 Q-320 -430 -330 -300", "none", **ol(80)),
               path("M-120 -560 Q-320 -430 -330 -300", "none", stroke="#553b7a", stroke_width=52, stroke_linecap="round"),
               path("M120 -560 Q300 -460 330 -560", "none", **ol(80)),
               path("M120 -560 Q300 -460 330 -560", "none", stroke="#553b7a", stroke_width=52, stroke_linecap="round")]
    hands = [circle(-330, -290, 40, "#9fd3c7", **ol(18)), circle(335, -570, 40, "#9fd3c7", **ol(18))]
    staff = [line(335, -900, 335, -40, INK, 44), line(335, -900, 335, -40, "#6b4a34", 24),
             circle(335, -930, 60, svg.radial([(0, "#e8fff0"), (1, MINT)]), **ol(18))]
    head_y = -760
    face = [ellipse(0, head_y, 130, 140, "#9fd3c7", **ol()),
            path("M-10 %d L40 %d L0 %d Z" % (head_y - 10, head_y + 60, head_y + 50), "#86bfb2", **ol(12))]
    eye_color = AMBER if glow_eyes else INK
    face += [ellipse(-50, head_y - 20, 26, 18, eye_color, **ol(8)), ellipse(50, head_y - 20, 26, 18, eye_color, **ol(8)),
             path("M-45 %d Q0 %d 45 %d" % (head_y + 80, head_y + 95, head_y + 75), "none", **ol(12))]
    hair = [path("M-140 %d Q-220 %d -180 %d" % (head_y - 40, head_y + 150, head_y + 260), "none", stroke="#d8d4e8", stroke_width=60,
                 stroke_linecap="round"),
            path("M140 %d Q220 %d 180 %d" % (head_y - 40, head_y + 150, head_y + 260), "none", stroke="#d8d4e8", stroke_width=60,
                 stroke_linecap="round")]
    hat = [ellipse(0, head_y - 110, 260, 55, "#2e2146", **ol()),
           path("M-150 %d Q-60 %d 40 %d Q120 %d 170 %d Q60 %d 150 %d Z" % (head_y - 120, head_y - 420, head_y - 560, head_y - 520,
                                                                        head_y - 600, head_y - 420, head_y - 120), "#3d2b5e", **ol()),
           path("M-140 %d Q0 %d 145 %d" % (head_y - 150, head_y - 185, head_y - 150), "none", stroke=AMBER, stroke_width=34)]
    return [cloak] + sleeves + hands + staff + hair + face + hat


GHOST_KINDS = {
    # name: (body colour, feature) - ten kinds, told apart by colour and silhouette
    "ghosta": ("#e9ecf5", "plain"),
    "ghostb": ("#ade0ae", "leaf"),
    "ghostc": ("#9ecbff", "horns"),
    "ghostf": ("#ffb3c0", "bow"),
    "ghosth": ("#f6d28b", "lantern"),
    "ghosti": ("#c9b3ff", "cyclops"),
    "ghostj": ("#8fe3d9", "hat"),
    "ghostk": ("#ffd0a0", "ears"),
    "ghostl": ("#b9c0d6", "crown"),
    "ghosto": ("#ff9f8a", "tail"),
}


def ghost(svg, kind, frame=1):
    """A round ghost with a wavy hem; frame 1 and 2 swing the hem and the arms."""
    color, feature = GHOST_KINDS[kind]
    sway = 30 if frame == 1 else -30
    hem = []
    for i in range(7):
        x = 380 - i * (760 / 6)
        hem.append((x, -60 + (40 if i % 2 else -20) + (sway if i % 2 else -sway) * 0.6))
    body_pts = [(-380, -420), (-330, -760), (0, -930), (330, -760), (380, -420)]
    d = smooth_path(body_pts, closed=False)
    d += " L380 -80 " + " ".join("Q%.0f %.0f %.0f %.0f" % (x + 63, y + 60, x, y) for x, y in hem) + " Z"
    fill = svg.linear([(0, shade(color, 0.35)), (0.7, color), (1, shade(color, -0.25))])
    parts = [ellipse(0, 30, 300, 50, INK, opacity=0.25), path(d, fill, **ol(30))]
    arm_dy = -40 if frame == 1 else 40
    parts += [ellipse(-400, -420 + arm_dy, 90, 60, color, **ol(26)), ellipse(400, -420 - arm_dy, 90, 60, color, **ol(26))]
    if feature == "cyclops":
        parts += [ellipse(0, -600, 110, 120, PAPER, **ol(22)), circle(0, -590, 60, INK), circle(20, -615, 18, PAPER)]
    else:
        parts += [ellipse(-130, -600, 62, 84, INK), ellipse(130, -600, 62, 84, INK),
                  circle(-110, -630, 20, PAPER), circle(150, -630, 20, PAPER)]
    parts.append(ellipse(0, -440, 60, 44 if frame == 1 else 30, shade(INK, 0.15)))
    parts += [ellipse(-230, -480, 50, 28, CORAL, opacity=0.45), ellipse(230, -480, 50, 28, CORAL, opacity=0.45)]
    parts += ghost_feature(svg, feature, color, frame)
    return parts


def ghost_feature(svg, feature, color, frame):
    if feature == "leaf":
        return [path("M0 -920 Q-40 -1060 80 -1090 Q110 -980 0 -920 Z", "#4f9a5c", **ol(20))]
    if feature == "horns":
        return [path("M-220 -820 L-300 -1000 L-120 -880 Z", PAPER, **ol(20)), path("M220 -820 L300 -1000 L120 -880 Z", PAPER, **ol(20))]
    if feature == "bow":
        return [path("M0 -900 L-150 -990 L-150 -830 Z", CORAL, **ol(20)), path("M0 -900 L150 -990 L150 -830 Z", CORAL, **ol(20)),
                circle(0, -905, 40, shade(CORAL, -0.2), **ol(16))]
    if feature == "lantern":
        return lantern_parts(svg, 470, -470 + (-40 if frame == 1 else 40), 1.1)
    if feature == "hat":
        return [ellipse(0, -890, 280, 50, "#2e2146", **ol(22)),
                path("M-140 -900 L-60 -1180 L160 -1120 L140 -900 Z", "#3d2b5e", **ol(22))]
    if feature == "ears":
        return [path("M-260 -760 L-320 -1000 L-120 -880 Z", color, **ol(22)), path("M260 -760 L320 -1000 L120 -880 Z", color, **ol(22))]
    if feature == "crown":
        return [poly([(-200, -860), (-220, -1040), (-100, -950), (0, -1080), (100, -950), (220, -1040), (200, -860)], AMBER, **ol(22))]
    if feature == "tail":
        return [path("M300 -200 Q520 -260 560 -480 Q600 -300 380 -120 Z", color, **ol(24))]
    return []


def rock_creature(svg):
    """The rock creature of the first boss fight: a mossy boulder with glowing eyes."""
    body = smooth_path([(-420, -60), (-460, -420), (-300, -760), (0, -860), (320, -740), (470, -420), (420, -60), (0, 0)])
    fill = svg.linear([(0, shade(STONE, 0.25)), (1, shade(STONE, -0.5))])
    parts = [ellipse(0, 20, 420, 60, INK, opacity=0.3), path(body, fill, **ol(30)),
             path("M-300 -760 Q-100 -900 0 -860 Q200 -880 320 -740 Q120 -780 0 -760 Q-150 -780 -300 -760 Z", MOSS_TOP, **ol(20)),
             path("M-200 -300 L-120 -380 L-60 -320", "none", **ol(18)), path("M200 -200 L140 -290", "none", **ol(18))]
    glow_fill = svg.radial([(0, MINT, 0.9), (1, MINT, 0)])
    parts += [circle(-150, -560, 110, glow_fill), circle(150, -560, 110, glow_fill),
              ellipse(-150, -560, 55, 40, "#e8fff0", **ol(16)), ellipse(150, -560, 55, 40, "#e8fff0", **ol(16)),
              path("M-120 -420 Q0 -360 120 -420", "none", **ol(22))]
    parts += [path(smooth_path([(-420, -500), (-620, -380), (-600, -200), (-470, -250)]), shade(STONE, -0.1), **ol(26)),
              path(smooth_path([(420, -500), (620, -380), (600, -200), (470, -250)]), shade(STONE, -0.1), **ol(26))]
    return parts


MOSS_TOP = "#5a9a62"


def sword_spirit(svg):
    """A floating blue spirit holding a glowing sword."""
    body = path("M-260 -300 Q-300 -700 0 -820 Q300 -700 260 -300 Q200 -60 60 0 Q40 -120 0 -80 Q-40 -140 -90 -20 Q-220 -100 -260 -300 Z",
                svg.linear([(0, "#cfe6ff"), (1, "#4f6fb3", 0.85)]), **ol(28))
    face = [ellipse(-90, -560, 40, 56, INK), ellipse(90, -560, 40, 56, INK), circle(-78, -578, 13, PAPER), circle(102, -578, 13, PAPER),
            path("M-60 -440 Q0 -410 60 -440", "none", **ol(16))]
    blade = [poly([(330, -1000), (380, -1000), (390, -380), (320, -380)], svg.linear([(0, "#ffffff"), (1, "#9ecbff")], x2=1, y2=0), **ol(22)),
             poly([(355, -1080), (330, -1000), (380, -1000)], "#ffffff", **ol(20)),
             rect(250, -390, 210, 46, AMBER, rx=18, **ol(20)), rect(330, -345, 50, 150, "#6b4a34", rx=14, **ol(20)),
             circle(355, -180, 34, AMBER, **ol(16))]
    arm = [path("M200 -520 Q300 -380 340 -300", "none", **ol(70)),
           path("M200 -520 Q300 -380 340 -300", "none", stroke="#8fb2ea", stroke_width=42, stroke_linecap="round")]
    aura = circle(60, -520, 600, svg.radial([(0, "#9ecbff", 0.4), (1, "#9ecbff", 0)]))
    return [aura, body] + face + blade + arm


def gunner(svg):
    """The gunner of the third boss fight: a hooded ghost pirate with a short blunderbuss."""
    coat = path("M-300 0 Q-330 -400 -170 -640 L170 -640 Q330 -400 300 0 Q0 40 -300 0 Z",
                svg.linear([(0, "#3f5f7a"), (1, "#1c2340")]), **ol())
    belt = rect(-290, -300, 580, 70, "#6b4a34", **ol(20))
    buckle = rect(-50, -310, 100, 90, AMBER, rx=10, **ol(18))
    head_y = -780
    hood = path("M-230 %d Q-250 %d 0 %d Q250 %d 230 %d Q0 %d -230 %d Z" % (head_y + 160, head_y - 200, head_y - 260, head_y - 200,
                                                                   head_y + 160, head_y + 220, head_y + 160), "#2b3f55", **ol())
    face = [ellipse(0, head_y + 20, 150, 150, "#c8d8e8", **ol()),
            ellipse(-55, head_y + 10, 30, 40, INK), rect(30, head_y - 30, 90, 70, INK, rx=20),
            line(-160, head_y - 60, 160, head_y - 20, INK, 18),
            path("M-50 %d Q0 %d 50 %d" % (head_y + 100, head_y + 80, head_y + 100), "none", **ol(14))]
    gun = [rect(-420, -520, 520, 70, "#4a3626", rx=20, **ol(22)),
           path("M-420 -540 L-540 -580 L-540 -390 L-420 -430 Z", shade(STONE, -0.2), **ol(22)),
           rect(60, -560, 120, 150, "#4a3626", rx=30, **ol(22))]
    smoke = [circle(-600, -500, 60, PAPER, opacity=0.5), circle(-680, -560, 40, PAPER, opacity=0.35)]
    return [coat, belt, buckle, hood] + face + gun + smoke


def owl(x, y, s=1.0):
    return place([ellipse(0, -300, 220, 300, "#7a5a3a", **ol()), ellipse(0, -260, 150, 200, "#c9a27a", **ol(18)),
                  circle(-85, -430, 75, PAPER, **ol(18)), circle(85, -430, 75, PAPER, **ol(18)),
                  circle(-85, -430, 36, AMBER), circle(85, -430, 36, AMBER), circle(-85, -430, 18, INK), circle(85, -430, 18, INK),
                  poly([(-25, -360), (25, -360), (0, -300)], AMBER, **ol(14)),
                  poly([(-200, -560), (-150, -660), (-90, -560)], "#7a5a3a", **ol(18)),
                  poly([(200, -560), (150, -660), (90, -560)], "#7a5a3a", **ol(18))], x, y, 1000 * s * 0.3)


def boat(svg, x, y, w):
    """A small ferry boat floating with its deck at y, centred on x."""
    s = w / 1000.0
    hull = path("M-500 -100 L500 -100 L400 80 L-400 80 Z", svg.linear([(0, "#8a5a3a"), (1, "#4a2f22")]), **ol(26))
    parts = [hull, line(-480, -60, 480, -60, "#b07a4a", 16), line(0, -100, 0, -700, INK, 36), line(0, -100, 0, -700, "#6b4a34", 18),
             path("M20 -680 Q380 -450 20 -200 Z", PAPER, **ol(20))]
    return group(parts, transform="translate(%.1f %.1f) scale(%.4f)" % (x, y, s))


def night_panel(svg, w, h, color=NIGHT):
    """A soft round backdrop behind a figure drawn on a transparent picture."""
    return ellipse(w / 2, h * 0.55, w * 0.48, h * 0.42, svg.radial([(0, shade(color, 0.25), 0.9), (0.7, color, 0.6), (1, color, 0)]))


FOX = "#e0713a"


def fox_cub(svg):
    """The ember-fox cub, sitting, seen from the front: fur like embers, round amber eyes."""
    fur = svg.linear([(0, shade(FOX, 0.25)), (1, shade(FOX, -0.2))])
    tail = [path("M140 -80 Q460 -120 430 -420 Q400 -560 300 -520 Q360 -300 120 -220 Z", fur, **ol(24)),
            path("M430 -420 Q400 -560 300 -520 Q350 -470 395 -400 Z", PAPER, **ol(18))]
    body = [path("M-210 0 Q-240 -300 -130 -470 L130 -470 Q240 -300 210 0 Q0 30 -210 0 Z", fur, **ol(24)),
            ellipse(0, -300, 95, 150, PAPER),
            rect(-120, -220, 80, 225, shade(FOX, -0.1), rx=36, **ol(20)), rect(40, -220, 80, 225, shade(FOX, -0.1), rx=36, **ol(20)),
            ellipse(-80, -10, 55, 30, HAIR, **ol(14)), ellipse(80, -10, 55, 30, HAIR, **ol(14))]
    head_y = -620
    ears = [poly([(-175, head_y - 40), (-140, head_y - 290), (-40, head_y - 130)], fur, **ol(22)),
            poly([(175, head_y - 40), (140, head_y - 290), (40, head_y - 130)], fur, **ol(22)),
            poly([(-140, head_y - 90), (-130, head_y - 220), (-80, head_y - 130)], HAIR),
            poly([(140, head_y - 90), (130, head_y - 220), (80, head_y - 130)], HAIR)]
    face = [ellipse(0, head_y, 200, 160, fur, **ol(24)),
            path("M-190 %d Q-100 %d 0 %d Q100 %d 190 %d Q100 %d 0 %d Q-100 %d -190 %d Z" % (
                head_y + 10, head_y + 170, head_y + 150, head_y + 170, head_y + 10, head_y + 60, head_y + 30, head_y + 60, head_y + 10),
                PAPER),
            circle(-75, head_y - 20, 34, AMBER, **ol(12)), circle(75, head_y - 20, 34, AMBER, **ol(12)),
            circle(-72, head_y - 18, 16, INK), circle(78, head_y - 18, 16, INK),
            circle(-64, head_y - 28, 7, PAPER), circle(86, head_y - 28, 7, PAPER),
            ellipse(0, head_y + 55, 26, 18, INK)]
    return tail + body + ears + face


GREY_SKIN = "#dcd6dd"
GREY_HAIR = "#b8b9c4"
ROBE = "#8d93a6"
TEAR = "#bfe6ff"


def vuzeza(svg, seated=True, eyes_open=False):
    """Vuzeza: a thin grey man, not very old, in a grey robe. Seated, his hands grip the arms of
    his chair at x = +-300, y = -440; standing, he reaches out to his left."""
    robe_fill = svg.linear([(0, shade(ROBE, 0.15)), (1, shade(ROBE, -0.45))])
    if seated:
        robe = [path("M-150 -720 Q-200 -600 -215 -430 L-225 -60 Q0 -30 225 -60 L215 -430 Q200 -600 150 -720 Z", robe_fill, **ol()),
                path("M-215 -430 Q0 -395 215 -430", "none", **ol(14)),
                ellipse(-90, -20, 70, 34, shade(ROBE, -0.6), **ol(14)), ellipse(90, -20, 70, 34, shade(ROBE, -0.6), **ol(14))]
        arm_ends = [(-150, -690, -300, -440), (150, -690, 300, -440)]
    else:
        robe = [path("M-150 -720 Q-235 -300 -245 -20 Q0 10 245 -20 Q235 -300 150 -720 Z", robe_fill, **ol())]
        arm_ends = [(-150, -690, -430, -640), (150, -690, 210, -380)]
    arms = []
    for x0, y0, x1, y1 in arm_ends:
        d = "M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) / 2 + (40 if x1 > 0 else -40), (y0 + y1) / 2 + 40, x1, y1)
        arms += [path(d, "none", **ol(56)), path(d, "none", stroke=shade(ROBE, -0.1), stroke_width=30, stroke_linecap="round")]
        arms.append(circle(x1, y1, 40, GREY_SKIN, **ol(16)))
    head_y = -850
    hair = [ellipse(0, head_y - 20, 140, 150, GREY_HAIR, **ol()),
            path("M-130 %d Q-160 %d -120 %d L-60 %d Z" % (head_y, head_y + 130, head_y + 190, head_y + 60), GREY_HAIR, **ol(18)),
            path("M130 %d Q160 %d 120 %d L60 %d Z" % (head_y, head_y + 130, head_y + 190, head_y + 60), GREY_HAIR, **ol(18))]
    face = [ellipse(0, head_y, 100, 135, GREY_SKIN, **ol()),
            path("M-100 %d Q0 %d 100 %d Q60 %d 0 %d Q-60 %d -100 %d Z" % (
                head_y - 40, head_y - 190, head_y - 40, head_y - 110, head_y - 95, head_y - 110, head_y - 40), GREY_HAIR, **ol(16)),
            path("M-28 %d Q0 %d 28 %d" % (head_y + 78, head_y + 68, head_y + 78), "none", **ol(12))]
    if eyes_open:
        face += [circle(-42, head_y + 5, 20, "#7d8596", **ol(10)), circle(42, head_y + 5, 20, "#7d8596", **ol(10)),
                 circle(-36, head_y - 1, 7, PAPER), circle(48, head_y - 1, 7, PAPER),
                 path("M-52 %d q-14 30 0 44 q14 -14 0 -44 Z" % (head_y + 32), TEAR, **ol(6))]
    else:
        face += [path("M-66 %d Q-42 %d -18 %d" % (head_y + 2, head_y + 18, head_y + 2), "none", **ol(12)),
                 path("M18 %d Q42 %d 66 %d" % (head_y + 2, head_y + 18, head_y + 2), "none", **ol(12))]
    return robe + arms + hair + face


def chair(svg):
    """Vuzeza's chair of pale stone, as wide as 700 units, its seat at y = -430."""
    stone = svg.linear([(0, "#d7dded"), (1, "#6d7590")])
    return [path("M-260 -430 L-260 -1180 Q0 -1320 260 -1180 L260 -430 Z", stone, **ol()),
            path("M-190 -500 L-190 -1120 Q0 -1220 190 -1120 L190 -500 Z", shade("#6d7590", -0.2), opacity=0.5),
            rect(-350, -470, 160, 60, stone, rx=24, **ol(20)), rect(190, -470, 160, 60, stone, rx=24, **ol(20)),
            rect(-340, -420, 50, 420, shade("#6d7590", -0.1), **ol(18)), rect(290, -420, 50, 420, shade("#6d7590", -0.1), **ol(18)),
            rect(-300, -450, 600, 80, stone, rx=20, **ol(20))]


def keeper_ghost(svg):
    """Vuzeza's mother, the lantern-keeper lost in the snow: a woman of blue glow with a kind,
    thin face, holding out a lantern of her own; her hem fades into wisps at y = 0."""
    glow_fill = svg.linear([(0, "#eaf6ff", 0.95), (0.6, "#9ecbff", 0.85), (1, "#4f6fb3", 0.35)])
    dress = path("M-130 -700 Q-230 -400 -300 -30 L300 -30 Q230 -400 130 -700 Z", glow_fill, **ol(22))
    wisps = [path("M%d -40 q30 60 -10 110" % x, "none", stroke="#9ecbff", stroke_width=30, stroke_linecap="round", opacity=0.6)
             for x in (-230, -110, 10, 130, 250)]
    head_y = -830
    hair = [ellipse(0, head_y + 20, 135, 150, "#b9d9ff", **ol(22)),
            path("M-120 %d Q-190 %d -150 %d" % (head_y, head_y + 200, head_y + 300), "none", stroke="#b9d9ff", stroke_width=60,
                 stroke_linecap="round")]
    face = [ellipse(0, head_y + 10, 92, 122, "#e6f3ff", **ol(22)),
            path("M-60 %d Q-38 %d -16 %d" % (head_y + 10, head_y - 8, head_y + 10), "none", **ol(11)),
            path("M16 %d Q38 %d 60 %d" % (head_y + 10, head_y - 8, head_y + 10), "none", **ol(11)),
            path("M-26 %d Q0 %d 26 %d" % (head_y + 62, head_y + 82, head_y + 62), "none", **ol(11)),
            path("M-92 %d Q0 %d 92 %d Q60 %d 0 %d Q-60 %d -92 %d Z" % (
                head_y - 20, head_y - 175, head_y - 20, head_y - 95, head_y - 80, head_y - 95, head_y - 20), "#b9d9ff", **ol(14))]
    arm = "M120 -650 Q230 -560 270 -470"
    arms = [path(arm, "none", **ol(50)), path(arm, "none", stroke="#cfe6ff", stroke_width=26, stroke_linecap="round"),
            path("M-110 -640 Q-60 -520 40 -540", "none", **ol(50)),
            path("M-110 -640 Q-60 -520 40 -540", "none", stroke="#cfe6ff", stroke_width=26, stroke_linecap="round")]
    aura = circle(0, -560, 620, svg.radial([(0, "#9ecbff", 0.45), (1, "#9ecbff", 0)]))
    return [aura, dress] + wisps + hair + face + arms + lantern_parts(svg, 290, -420, 0.9, flame=COLD_FLAME)
