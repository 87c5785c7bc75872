#!/usr/bin/env python3
"""Writes the kit's stand-in pictures into img/ and prints nothing.

Sliced pictures get three zones that show how they are cut: corners (darkest), edges (mid)
and the stretched centre (lightest), split at the skin's slice points. Other pictures get a
3-pixel frame around a lighter centre. Every picture has a hue of its own.
"""
import os
import struct
import zlib

# file, width, height, hue (r, g, b), slice points ((x1, y1), (x2, y2)) or None
PICTURES = [
    ("按钮常态.png", 110, 40, (40, 120, 200), ((25, 12), (85, 28))),
    ("按钮按下.png", 110, 40, (200, 120, 40), ((25, 12), (85, 28))),
    ("表格按钮常态.png", 66, 24, (40, 160, 80), ((16, 8), (50, 14))),
    ("表格按钮划过.png", 66, 24, (120, 200, 60), ((16, 8), (50, 14))),
    ("表格按钮按下.png", 66, 24, (20, 100, 40), ((16, 8), (50, 14))),
    ("特殊大按钮.png", 106, 41, (200, 40, 40), ((24, 12), (82, 29))),
    ("特殊大按钮点击后.png", 111, 50, (230, 90, 120), ((25, 17), (86, 33))),
    ("特殊灰色按钮.png", 66, 24, (110, 110, 110), ((16, 8), (50, 14))),
    ("特殊灰色按钮划过.png", 66, 24, (160, 160, 160), ((16, 8), (50, 14))),
    ("特殊灰色按钮按下.png", 66, 24, (70, 70, 70), ((16, 8), (50, 14))),
    ("不可点击按钮.png", 66, 24, (90, 80, 70), ((16, 8), (50, 14))),
    ("SymbolTitle.png", 150, 40, (160, 60, 200), None),
    ("SymbolTitle_Full.png", 130, 45, (200, 60, 160), None),
    ("SymbolCircle.png", 36, 36, (240, 200, 40), None),
    ("SymbolClose_Full.png", 45, 45, (220, 60, 30), None),
    ("SymbolCloseDown_Full.png", 45, 45, (250, 140, 30), None),
    ("DialogBoxBg.png", 100, 100, (30, 90, 90), ((40, 40), (60, 60))),
    ("DialogBoxBg1.png", 100, 100, (60, 60, 120), ((40, 40), (60, 60))),
    ("DialogBoxTopBg.png", 64, 30, (150, 120, 60), None),
    ("DialogBoxTopBg_Full.png", 400, 30, (120, 150, 60), None),
    ("ProgressBarBg.png", 216, 18, (50, 50, 60), ((10, 7), (206, 11))),
    ("ProgressBarBody_Blue.png", 216, 13, (30, 90, 230), ((10, 5), (206, 8))),
    ("ProgressBarBody_Green.png", 216, 13, (30, 200, 60), ((10, 5), (206, 8))),
    ("ProgressBarBody_Yellow.png", 216, 13, (230, 200, 30), ((10, 5), (206, 8))),
    ("HSlider_Track.png", 214, 20, (90, 60, 40), ((17, 9), (197, 10))),
    ("CheckBox0.png", 24, 24, (80, 140, 170), None),
    ("CheckBox1.png", 24, 24, (40, 200, 230), None),
    ("RadioButton0.png", 24, 24, (170, 140, 80), None),
    ("RadioButton1.png", 24, 24, (230, 200, 40), None),
    ("BackGroundTexture.png", 32, 32, (70, 90, 70), None),
]


def shade(hue, factor):
    return tuple(min(255, int(c * factor)) for c in hue)


def pixel(x, y, w, h, hue, points):
    if points is None:
        frame = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
        return shade(hue, 0.5) if frame else shade(hue, 1.4)
    (x1, y1), (x2, y2) = points
    inner_x = x1 <= x < x2
    inner_y = y1 <= y < y2
    if inner_x and inner_y:
        return shade(hue, 1.6)
    if inner_x or inner_y:
        return shade(hue, 1.0)
    return shade(hue, 0.45)


def png(w, h, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(v for p in row for v in (*p, 255)) for row in rows)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "img")
    os.makedirs(folder, exist_ok=True)
    for name, w, h, hue, points in PICTURES:
        rows = [[pixel(x, y, w, h, hue, points) for x in range(w)] for y in range(h)]
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png(w, h, rows))


if __name__ == "__main__":
    main()
