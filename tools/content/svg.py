"""A small flat-style SVG kit for the app's pictures.

Shapes are kept as points and written in final image coordinates, so the files use only what a
minimal SVG rasteriser draws: polygons, polylines, circles, paths of straight segments and
linear or radial gradients (no text, no <use>, no filters, no clipping, no CSS).
"""

import math

OUTLINE = "#15181c"
STROKE = 3.0


class Shape:
    def __init__(self, kind, points=None, fill="none", stroke=OUTLINE, width=STROKE, opacity=1.0,
                 radius=0.0, cap="round"):
        self.kind = kind  # "poly", "line" or "circle"
        self.points = points or []
        self.fill = fill
        self.stroke = stroke
        self.width = width
        self.opacity = opacity
        self.radius = radius
        self.cap = cap

    def mapped(self, f, scale):
        s = Shape(self.kind, [f(p) for p in self.points], self.fill, self.stroke, self.width,
                  self.opacity, self.radius * scale, self.cap)
        s.rings = getattr(self, "rings", None)
        return s

    def svg(self):
        attrs = f'fill="{self.fill}"'
        if self.stroke != "none":
            attrs += (f' stroke="{self.stroke}" stroke-width="{self.width:.1f}"'
                      f' stroke-linejoin="round" stroke-linecap="{self.cap}"')
        if self.opacity < 1:
            attrs += f' opacity="{self.opacity:.2f}"'
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in self.points)
        if self.kind == "circle":
            (cx, cy), = self.points
            return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{self.radius:.1f}" {attrs}/>'
        if self.kind == "line":
            return f'<polyline points="{pts}" {attrs}/>'
        if self.kind == "holed":
            rings = [self.points[a:b] for a, b in self.rings]
            d = " ".join("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in r) + " Z" for r in rings)
            return f'<path d="{d}" fill-rule="evenodd" {attrs}/>'
        return f'<polygon points="{pts}" {attrs}/>'


class Drawing:
    """Shapes in a working frame of any units: x to the right, y down."""

    def __init__(self):
        self.shapes = []

    def poly(self, points, fill, stroke=OUTLINE, width=STROKE, opacity=1.0):
        self.shapes.append(Shape("poly", list(points), fill, stroke, width, opacity))
        return self

    def box(self, x0, y0, x1, y1, fill, **kw):
        return self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, **kw)

    def rbox(self, x0, y0, x1, y1, r, fill, **kw):
        """A box with rounded corners, as a polygon."""
        return self.poly(rounded(x0, y0, x1, y1, r), fill, **kw)

    def holed(self, outer, holes, fill, **kw):
        """A filled outline with holes cut through it (even-odd filling)."""
        shape = Shape("holed", [], fill, **kw)
        shape.rings = []
        for ring in [outer] + holes:
            start = len(shape.points)
            shape.points += list(ring)
            shape.rings.append((start, len(shape.points)))
        self.shapes.append(shape)
        return self

    def line(self, points, stroke=OUTLINE, width=STROKE, opacity=1.0, cap="round"):
        self.shapes.append(Shape("line", list(points), "none", stroke, width, opacity, cap=cap))
        return self

    def circle(self, cx, cy, r, fill, stroke=OUTLINE, width=STROKE, opacity=1.0):
        self.shapes.append(Shape("circle", [(cx, cy)], fill, stroke, width, opacity, radius=r))
        return self

    def bounds(self):
        xs, ys = [], []
        for s in self.shapes:
            for x, y in s.points:
                xs += [x - s.radius, x + s.radius]
                ys += [y - s.radius, y + s.radius]
        return min(xs), min(ys), max(xs), max(ys)

    def fit(self, width, height, margin, place=None):
        """The map of a working-frame point into a width x height box that the shapes fit,
        centred, and its scale; `place` then maps each fitted point (in the box's frame) to the
        image."""
        x0, y0, x1, y1 = self.bounds()
        scale = min((width - 2 * margin) / (x1 - x0), (height - 2 * margin) / (y1 - y0))
        ox = (width - (x1 - x0) * scale) / 2
        oy = (height - (y1 - y0) * scale) / 2

        def f(p):
            q = ((p[0] - x0) * scale + ox, (p[1] - y0) * scale + oy)
            return place(q) if place else q

        return f, scale

    def fitted(self, width, height, margin, place=None):
        """The shapes mapped by fit()."""
        f, scale = self.fit(width, height, margin, place)
        return [s.mapped(f, scale) for s in self.shapes]

    def front(self, reach=2.0):
        """The middle of the drawing's right edge: among the points within `reach` of the
        rightmost one, halfway between the highest and the lowest. A side view drawn muzzle to
        the right has its muzzle, or its electrodes, there."""
        x1 = max(x + s.radius for s in self.shapes for x, _ in s.points)
        ys = [y for s in self.shapes for x, y in s.points if x + s.radius >= x1 - reach]
        return x1, (min(ys) + max(ys)) / 2


def ring(cx, cy, r, steps=24):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def rounded(x0, y0, x1, y1, r):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                       (x0 + r, y0 + r, 180)):
        for k in range(7):
            a = math.radians(a0 + 15 * k)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def document(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + "\n".join(body) + "\n</svg>\n"


def linear(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}">{s}</linearGradient>\n')


def radial(id_, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}">{s}</radialGradient>\n')
