"""Shared drawing kit: palette, SVG document, gradients, grain, outlines, rendering.

Every picture of the game is an SVG built with this kit and rasterised by rsvg-convert,
so all of them share one palette, one outline weight and one grain.
"""
import json
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")

# The look: night blue and deep teal behind, lantern amber and coral for accents,
# mint for friendly highlights, off-white for panels and text.
NIGHT = "#1c2340"
TEAL = "#1f4e5f"
AMBER = "#f6b73c"
CORAL = "#ff758b"
MINT = "#ade0ae"
PAPER = "#f4efe6"
INK = "#0f1326"          # outlines: darker than night so shapes read on every background
DUSK = "#3a2f5b"         # violet between night and amber, for skies
EMBER = "#e0713a"        # deep amber for fire and sunsets
MOSS = "#2f6b4f"         # grass and leaves
PINE = "#173a3a"         # far trees
STONE = "#6b6f86"        # rocks, walls, towers
SHADOW = "#111628"

OUTLINE = 10             # outline width of characters and buttons at full-screen scale


def shade(color, amount):
    """Mixes a #rrggbb colour toward black (amount < 0) or white (amount > 0)."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    target = 255 if amount > 0 else 0
    t = abs(amount)
    mix = [round(c + (target - c) * t) for c in (r, g, b)]
    return "#%02x%02x%02x" % tuple(mix)


def mix(a, b, t):
    """Linear mix of two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        parts.append('%s="%s"' % (key.rstrip("_").replace("_", "-"), fmt(value)))
    return " ".join(parts)


class Svg:
    """One picture: a canvas of w x h pixels with its own definitions."""

    def __init__(self, w, h, id_prefix=""):
        """id_prefix keeps definition ids apart when one picture is drawn inside another."""
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0
        self._prefix = id_prefix

    def new_id(self, prefix):
        self._ids += 1
        return "%s%s%d" % (self._prefix, prefix, self._ids)

    def add(self, *elements):
        self.body.extend(elements)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Gradient across the shape's box; stops are (offset, colour[, opacity])."""
        gid = self.new_id("lg")
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (
            gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.new_id("rg")
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (
            gid, attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy), _stops(stops)))
        return "url(#%s)" % gid

    def blur(self, sigma):
        fid = self.new_id("bl")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(sigma)))
        return "url(#%s)" % fid

    def grain(self, amount=0.09, frequency=0.9, seed=7):
        """A light film grain clipped to what is drawn, so transparent sprites stay clean."""
        fid = self.new_id("gr")
        self.defs.append(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="2" seed="%d" result="n"/>'
            '<feColorMatrix in="n" type="saturate" values="0" result="m"/>'
            '<feComposite in="SourceGraphic" in2="m" operator="arithmetic" k1="0" k2="1" k3="%s" k4="%s" result="g"/>'
            '<feComposite in="g" in2="SourceGraphic" operator="in"/></filter>'
            % (fid, fmt(frequency), seed, fmt(amount), fmt(-amount / 2)))
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self.new_id("cp")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def text(self, grain=True):
        content = "".join(self.body)
        if grain:
            content = '<g filter="%s">%s</g>' % (self.grain(), content)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                "<defs>%s</defs>%s</svg>" % (self.w, self.h, self.w, self.h, "".join(self.defs), content))


def _stops(stops):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(float(offset)), color, fmt(float(opacity))))
    return "".join(out)


# Element helpers: each returns SVG text.

def rect(x, y, w, h, fill, rx=0, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)


def circle(cx, cy, r, fill, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def path(d, fill, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, **kw))


def poly(points, fill, **kw):
    pts = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, attrs(fill=fill, **kw))


def line(x1, y1, x2, y2, stroke, width, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width,
                                stroke_linecap="round", **kw)


def group(children, transform=None, opacity=None, filter_=None, clip_path=None):
    return "<g %s>%s</g>" % (attrs(transform=transform, opacity=opacity, filter=filter_,
                                   clip_path=clip_path), "".join(children))


def outlined(width=OUTLINE, color=INK):
    """Keyword arguments of the thick rounded outline used on characters and buttons."""
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def smooth_path(points, closed=True):
    """A Catmull-Rom curve through the points, as an SVG path."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    d = ["M%s %s" % (fmt(float(points[0][0])), fmt(float(points[0][1])))]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (*c1, *c2, *p2)))
    if closed:
        d.append("Z")
    return " ".join(d)


# Writing files.

def out_path(resource, ext):
    full = os.path.join(RESOURCES, resource + ext)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    return full


def _convert_tool():
    # The real ImageMagick binary, not a wrapper that may sit earlier on PATH.
    for candidate in ("/usr/bin/convert", shutil.which("convert")):
        if candidate and os.path.exists(candidate):
            return candidate
    raise SystemExit("ImageMagick convert is missing: run bash tools/setup.sh")


def render(svg, resource, jpg=False, grain=True, quality=84):
    """Rasterises the picture to resources/<resource>.png (or .jpg for opaque full screens)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg.text(grain=grain))
        png = os.path.join(tmp, "out.png") if jpg else out_path(resource, ".png")
        subprocess.run(["rsvg-convert", "-w", str(svg.w), "-h", str(svg.h), "-o", png, src], check=True)
        if jpg:
            subprocess.run([_convert_tool(), png, "-strip", "-sampling-factor", "4:2:0", "-quality",
                            str(quality), out_path(resource, ".jpg")], check=True)
        else:
            quantize(png)
    return resource


def quantize(png):
    """Shrinks a PNG about threefold with a dithered palette; the grain hides the dither."""
    tool = shutil.which("pngquant")
    if not tool:
        raise SystemExit("pngquant is missing: run bash tools/setup.sh")
    subprocess.run([tool, "--quality", "80-98", "--speed", "1", "--strip", "--force", "--output", png, png],
                   check=True)


def write_json(resource_file, data):
    full = os.path.join(RESOURCES, resource_file)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def sidecar(resource, border=None, pixels_per_unit=None, grid=None):
    """Writes the picture's metadata next to it: nine-slice border, density, frame grid."""
    data = {}
    if border is not None:
        data["border"] = list(border)
    if pixels_per_unit is not None:
        data["pixelsPerUnit"] = pixels_per_unit
    if grid is not None:
        data["grid"] = list(grid)
    write_json(resource + ".json", data)
