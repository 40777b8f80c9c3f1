"""Interface pictures: nine-slice buttons and panels, the card frame, the corner buttons,
the slot frame and the no-network picture."""
from kit import (AMBER, CORAL, INK, MINT, NIGHT, PAPER, TEAL, Svg, circle, ellipse, group, line,
                 outlined, path, rect, render, shade, sidecar)

PILL_W, PILL_H, PILL_BORDER = 256, 144, 64


def pill(resource, body, rim, light):
    """A rounded pill button; the border keeps the rounded ends from stretching."""
    svg = Svg(PILL_W, PILL_H)
    pad = 8
    w, h = PILL_W - 2 * pad, PILL_H - 2 * pad
    fill = svg.linear([(0, shade(body, 0.18)), (0.55, body), (1, shade(body, -0.25))])
    svg.add(rect(pad, pad, w, h, fill, rx=h / 2, **outlined(6, rim)),
            rect(pad + 22, pad + 12, w - 44, h * 0.28, light, rx=h * 0.14, opacity=0.22))
    render(svg, resource)
    sidecar(resource, border=[PILL_BORDER] * 4)


def panel(resource, border_color, fill_color):
    """A rounded panel for menus; wide borders so its corners never stretch."""
    size = 256
    svg = Svg(size, size)
    fill = svg.linear([(0, shade(fill_color, 0.08)), (1, shade(fill_color, -0.1))])
    svg.add(rect(8, 8, size - 16, size - 16, fill, rx=72, **outlined(8, border_color)),
            rect(28, 28, size - 56, size - 56, "none", rx=56, stroke=shade(border_color, 0.35),
                 stroke_width=3, opacity=0.6))
    render(svg, resource)
    sidecar(resource, border=[96] * 4)


def card_frame(resource):
    """The white frame around every memory card: only the rim is drawn, the centre stays clear.

    The board draws it with a large pixels-per-unit multiplier, so the rim is drawn thick here
    and a wide border keeps it crisp."""
    size = 384
    svg = Svg(size, size)
    svg.add(rect(14, 14, size - 28, size - 28, "none", rx=64, stroke=INK, stroke_width=28),
            rect(14, 14, size - 28, size - 28, "none", rx=64, stroke=PAPER, stroke_width=16),
            rect(30, 30, size - 60, size - 60, "none", rx=50, stroke=AMBER, stroke_width=4, opacity=0.8))
    render(svg, resource, grain=False)
    sidecar(resource, border=[120] * 4)


def corner_button(resource, icon):
    """Round corner button of the control panel (drawn at 40 % opacity by the game)."""
    size = 192
    svg = Svg(size, size)
    fill = svg.radial([(0, shade(TEAL, 0.15)), (1, NIGHT)], cy=0.35, r=0.7)
    svg.add(circle(96, 96, 84, fill, **outlined(8, PAPER)), icon)
    render(svg, resource)


def home_icon():
    return group([
        path("M52 100 L96 58 L140 100", "none", **outlined(12, PAPER)),
        path("M66 96 V138 H126 V96", "none", **outlined(12, PAPER)),
        rect(86, 110, 20, 28, AMBER, rx=4)])


def globe_icon():
    return group([
        circle(96, 96, 46, "none", **outlined(9, PAPER)),
        ellipse(96, 96, 20, 46, "none", **outlined(7, PAPER)),
        line(50, 96, 142, 96, PAPER, 7),
        path("M58 72 Q96 82 134 72 M58 120 Q96 110 134 120", "none", **outlined(6, PAPER)),
        circle(138, 56, 12, AMBER, **outlined(4, INK))])


def slot_frame(resource):
    """Frame behind a save slot's picture: a small lantern-lit window."""
    w, h = 512, 404
    svg = Svg(w, h)
    wood = svg.linear([(0, "#5a4636"), (1, "#2e2230")])
    inner = svg.radial([(0, shade(TEAL, 0.1)), (1, NIGHT)])
    svg.add(rect(10, 10, w - 20, h - 20, wood, rx=40, **outlined(8)),
            rect(44, 36, w - 88, h - 72, inner, rx=24, stroke=AMBER, stroke_width=6),
            *[circle(x, y, 9, AMBER, **outlined(3)) for x in (28, w - 28) for y in (28, h - 28)])
    render(svg, resource)


def no_network(resource):
    """Shown when a level needs the network: a lantern whose signal waves are cut."""
    size = 800
    svg = Svg(size, size)
    glow = svg.radial([(0, AMBER, 0.45), (1, AMBER, 0)])
    panel_fill = svg.linear([(0, shade(NIGHT, 0.12)), (1, NIGHT)])
    waves = [path("M%d %d A%d %d 0 0 1 %d %d" % (400 - r, 330, r, r, 400 + r, 330), "none",
                  **outlined(22, MINT if i < 2 else shade(MINT, -0.5))) for i, r in enumerate((90, 160, 230))]
    svg.add(rect(40, 40, size - 80, size - 80, panel_fill, rx=90, **outlined(14, PAPER)),
            circle(400, 470, 210, glow),
            *waves,
            circle(400, 340, 26, MINT, **outlined(8)),
            path("M360 400 H440 L460 560 H340 Z", AMBER, **outlined(12)),
            rect(372, 560, 56, 50, shade(AMBER, -0.35), rx=8, **outlined(10)),
            line(230, 190, 570, 620, CORAL, 40), line(230, 190, 570, 620, INK, 12, opacity=0.35))
    render(svg, resource)


def jobs():
    return [
        (pill, ("shapes/button-start-screen", "#2b3a6e", AMBER, PAPER)),
        (pill, ("shapes/selected-button-choose-circle", NIGHT, AMBER, MINT)),
        (pill, ("shapes/selected-button-choose-circle2", shade(NIGHT, -0.35), shade(AMBER, -0.3), MINT)),
        (pill, ("shapes/selected-menu-circle3", MINT, INK, PAPER)),
        (panel, ("shapes/selected2-button-choose-circle", AMBER, NIGHT)),
        (card_frame, ("shapes/white4-border-card",)),
        (corner_button, ("drawable/langbutton", home_icon())),
        (corner_button, ("drawable/langbutton2", globe_icon())),
        (slot_frame, ("drawable/slot_frame",)),
        (no_network, ("shapes/no_internet_connection",)),
    ]
