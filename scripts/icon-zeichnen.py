#!/usr/bin/env python3
"""Draws the Zentavo application icon: a small 3D coordinate cross, a plane
and a line piercing it, with the piercing point marked.

Writes indexed PNGs (4 bits per pixel, a palette of 16 colours, colour 0
transparent) with nothing but the Python standard library:

    python3 scripts/icon-zeichnen.py            # app/icons/zentavo-32.png and -128.png
    python3 scripts/icon-zeichnen.py ORDNER     # the same files into ORDNER
    python3 scripts/icon-zeichnen.py web/icons 32 192 512   # the browser page's sizes

Every shape is given in the coordinates of the 32 x 32 picture; each larger
rendering draws the same shapes at its own scale (not a pixel copy), so
the edges stay as sharp as the palette allows.
"""

import os
import struct
import sys
import zlib

# The palette: index -> (red, green, blue). Index 0 is fully transparent.
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (40, 40, 52),     # 1 axes
    (250, 247, 235),  # 2 paper
    (150, 140, 120),  # 3 paper edge
    (165, 210, 245),  # 4 plane
    (35, 95, 180),    # 5 plane edge
    (205, 30, 35),    # 6 line
    (232, 150, 150),  # 7 line behind the plane
    (255, 205, 30),   # 8 piercing point
    (120, 60, 0),     # 9 piercing point edge
    (125, 180, 230),  # 10 plane, shaded half
    (255, 255, 255),  # 11 white
    (90, 90, 100),    # 12 grey
    (0, 120, 60),     # 13 green
    (220, 220, 220),  # 14 light grey
    (0, 0, 0),        # 15 black
]
TRANSPARENT, AXES, PAPER, PAPER_EDGE, PLANE, PLANE_EDGE, LINE, LINE_HIDDEN, \
    POINT, POINT_EDGE, PLANE_SHADE = range(11)

# Shapes, in units of the 32-pixel picture (pixel centres at k + 0.5).
ORIGIN = (9.5, 23.5)
AXIS_Z = (9.5, 3.5)
AXIS_Y = (29.5, 23.5)
AXIS_X = (3.5, 29.5)
PLANE_CORNERS = [(12.0, 11.0), (26.0, 7.0), (29.0, 16.0), (15.0, 20.0)]
LINE_TOP = (18.0, 2.5)
PIERCE = (20.5, 14.5)
LINE_BOTTOM = (23.5, 29.5)


class Picture:
    def __init__(self, size):
        self.size = size
        self.scale = size / 32.0
        self.pixels = [[TRANSPARENT] * size for _ in range(size)]

    def centres(self):
        """Yields (x, y, u, v): pixel and its centre in 32-picture units."""
        for y in range(self.size):
            for x in range(self.size):
                yield x, y, (x + 0.5) / self.scale, (y + 0.5) / self.scale

    def fill_polygon(self, corners, colour):
        for x, y, u, v in self.centres():
            if inside(corners, u, v):
                self.pixels[y][x] = colour

    def fill_rounded_rect(self, x0, y0, x1, y1, r, colour):
        for x, y, u, v in self.centres():
            cu = min(max(u, x0 + r), x1 - r)
            cv = min(max(v, y0 + r), y1 - r)
            if (u - cu) ** 2 + (v - cv) ** 2 <= r * r:
                self.pixels[y][x] = colour

    def line(self, a, b, colour, width=1.0, where=None):
        """A line of the given width (in 32-picture units) from a to b;
        where(u, v) may choose the colour pixel by pixel."""
        half = width / 2.0
        for x, y, u, v in self.centres():
            if offset_from_segment(u, v, a, b) <= half:
                self.pixels[y][x] = where(u, v) if where else colour

    def disc(self, centre, radius, colour):
        for x, y, u, v in self.centres():
            if (u - centre[0]) ** 2 + (v - centre[1]) ** 2 <= radius * radius:
                self.pixels[y][x] = colour

    def arrow(self, start, tip, colour, length=3.2, half_width=1.6):
        dx, dy = tip[0] - start[0], tip[1] - start[1]
        n = (dx * dx + dy * dy) ** 0.5
        dx, dy = dx / n, dy / n
        bx, by = tip[0] - dx * length, tip[1] - dy * length
        corners = [(tip[0] + dx * 0.6, tip[1] + dy * 0.6),
                   (bx - dy * half_width, by + dx * half_width),
                   (bx + dy * half_width, by - dx * half_width)]
        self.line(start, (bx, by), colour)
        self.fill_polygon(corners, colour)


def inside(corners, u, v):
    """Even-odd rule."""
    result = False
    n = len(corners)
    for i in range(n):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % n]
        if (y0 > v) != (y1 > v):
            xs = x0 + (v - y0) * (x1 - x0) / (y1 - y0)
            if u < xs:
                result = not result
    return result


def offset_from_segment(u, v, a, b):
    """How far (u, v) lies from the segment a-b across its main direction:
    a line one unit wide then takes exactly one pixel per column (or row)
    of the small picture, as a hand-drawn pixel line would."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    if abs(dx) >= abs(dy):
        lo, hi = sorted((ax, bx))
        if not lo - 0.5 <= u <= hi + 0.5:
            return float("inf")
        t = min(max((u - ax) / dx, 0.0), 1.0)
        return abs(v - (ay + t * dy))
    lo, hi = sorted((ay, by))
    if not lo - 0.5 <= v <= hi + 0.5:
        return float("inf")
    t = min(max((v - ay) / dy, 0.0), 1.0)
    return abs(u - (ax + t * dx))


def draw(size):
    p = Picture(size)
    # A sheet of paper behind everything, so the icon reads on dark panels.
    p.fill_rounded_rect(0.5, 0.5, 31.5, 31.5, 4.0, PAPER_EDGE)
    p.fill_rounded_rect(1.5, 1.5, 30.5, 30.5, 3.2, PAPER)
    # The coordinate cross.
    p.arrow(ORIGIN, AXIS_Z, AXES)
    p.arrow(ORIGIN, AXIS_Y, AXES)
    p.arrow(ORIGIN, AXIS_X, AXES)
    # The plane: a parallelogram, its far half a little darker.
    c = PLANE_CORNERS
    p.fill_polygon(c, PLANE)
    mid_a = ((c[0][0] + c[3][0]) / 2, (c[0][1] + c[3][1]) / 2)
    mid_b = ((c[1][0] + c[2][0]) / 2, (c[1][1] + c[2][1]) / 2)
    p.fill_polygon([c[0], c[1], mid_b, mid_a], PLANE_SHADE)
    for i in range(4):
        p.line(c[i], c[(i + 1) % 4], PLANE_EDGE)
    # The line: in front above the piercing point, behind the plane below it.
    p.line(LINE_TOP, PIERCE, LINE, width=1.0)
    p.line(PIERCE, LINE_BOTTOM, LINE, width=1.0,
           where=lambda u, v: LINE_HIDDEN if inside(c, u, v) else LINE)
    # The piercing point.
    p.disc(PIERCE, 1.9, POINT_EDGE)
    p.disc(PIERCE, 1.2, POINT)
    return p


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(picture):
    size = picture.size
    rows = bytearray()
    for row in picture.pixels:
        rows.append(0)  # filter: none
        for i in range(0, size, 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < size else 0
            rows.append((hi << 4) | lo)
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(struct.pack("BBB", *rgb) for rgb in PALETTE)
    alpha = bytes([0])  # index 0 transparent, all others opaque
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "app", "icons")
    sizes = [int(s) for s in sys.argv[2:]] or [32, 128]
    os.makedirs(folder, exist_ok=True)
    for size in sizes:
        path = os.path.join(folder, "zentavo-%d.png" % size)
        with open(path, "wb") as f:
            f.write(png_bytes(draw(size)))
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
