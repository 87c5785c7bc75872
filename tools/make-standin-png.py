#!/usr/bin/env python3
"""Writes the pictures of the stand-in movies under assets/dev/, with the few stand-ins that
are not pictures: the manifests of the small shape-only movies and the silent music.

Run it from anywhere: python3 tools/make-standin-png.py (with --check-unlock-icons it only
lists the unlock pictures the configuration names and whether they are there). Each picture is
drawn from a few plain shapes (gradients, discs, bars and strokes), four-by-four supersampled for smooth
edges, a few captioned from the glyph table GLYPHS, and written as an 8-bit RGBA PNG with zlib only. The output is deterministic, so
running it again leaves the committed files unchanged.
"""
import functools
import math
import os
import struct
import sys
import zlib
import xml.etree.ElementTree as ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "dev")
SAMPLES = 4


@functools.cache
def configuration():
    """The stand-in game configuration, whose rows name some of the pictures' captions."""
    return ElementTree.parse(os.path.join(ROOT, "library.movie", "config.xml"))


def png(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def gradient(width, height, top, bottom):
    rows = []
    for y in range(height):
        t = y / max(1, height - 1)
        rows.append([mix(top, bottom, t) + (255,)] * width)
    return rows


# Shapes for draw(): each is a coverage test of a point (x, y) in picture units.
def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def stroke(points, half_width):
    segments = list(zip(points, points[1:]))

    def near(x, y):
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - ax - t * dx, y - ay - t * dy) <= half_width:
                return True
        return False

    return near


def draw(width, height, layers):
    """layers: (shape, (r, g, b)) painted bottom to top over transparency."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape, rgb in layers:
                        if shape(x, y):
                            colour = rgb
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = SAMPLES * SAMPLES
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(255 * acc[3] / n),))
        rows.append(row)
    return rows


def blocks(width, height, layers):
    """layers: (x0, y0, x1, y1, (r, g, b, a)) rectangles painted bottom to top, without
    supersampling, for the large scene pictures."""
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for x0, y0, x1, y1, rgba in layers:
        x0, x1 = max(0, round(x0)), min(width, round(x1))
        for y in range(max(0, round(y0)), min(height, round(y1))):
            rows[y][x0:x1] = [rgba] * (x1 - x0)
    return rows


def effect_frame(radius, rgb):
    """A burst of one effect frame: a bright core within a coloured disc of that radius."""
    return draw(48, 48, [(disc(24, 24, radius), rgb), (disc(24, 24, radius * 0.45), (255, 240, 200))])


def mission_war_icon():
    """A mission battle's icon: crossed blades on a round shield."""
    return draw(60, 60, [(disc(30, 30, 28), (90, 60, 30)), (disc(30, 30, 24), (160, 120, 60)),
                         (stroke([(14, 14), (46, 46)], 3), (230, 230, 240)),
                         (stroke([(46, 14), (14, 46)], 3), (230, 230, 240))])


def ball():
    return draw(16, 16, [(disc(8, 8, 7.5), (150, 110, 20)), (disc(8, 8, 6), (255, 210, 60)),
                         (disc(6, 6, 2.2), (255, 245, 200))])


def bar():
    return gradient(1, 14, (150, 240, 120), (30, 140, 40))


def tip_icon(kind):
    ring = disc(20, 20, 19.5)
    fills = {
        "alert": (240, 140, 30),
        "success": (40, 170, 70),
        "failure": (210, 50, 50),
        "process": (40, 120, 220),
        "tip": (230, 200, 40),
    }
    marks = {
        "alert": [box(17.5, 8, 22.5, 24), disc(20, 30, 3)],
        "success": [stroke([(10, 20), (17, 28), (30, 12)], 3)],
        "failure": [stroke([(12, 12), (28, 28)], 3), stroke([(28, 12), (12, 28)], 3)],
        "process": [disc(11, 20, 3), disc(20, 20, 3), disc(29, 20, 3)],
        "tip": [disc(20, 10, 3), box(17.5, 16, 22.5, 31)],
    }
    ink = (60, 50, 10) if kind == "tip" else (255, 255, 255)
    layers = [(ring, (40, 40, 40)), (disc(20, 20, 17.5), fills[kind])]
    layers += [(mark, ink) for mark in marks[kind]]
    return draw(40, 40, layers)


def error_image():
    return draw(48, 48, [(box(0, 0, 48, 48), (90, 90, 90)), (box(3, 3, 45, 45), (190, 190, 190)),
                         (stroke([(12, 12), (36, 36)], 3.5), (200, 40, 40)),
                         (stroke([(36, 12), (12, 36)], 3.5), (200, 40, 40))])


def town_preview():
    # The stand-in town's walk grid at a quarter of its 1875 × 487.5 scene pixels: the back wall
    # over the top nine rows, grass with a road, the house, the fence and the pond.
    width, height = 469, 122
    cell = width / 100
    wall = 9 * cell
    return draw(width, height, [
        (box(0, 0, width, wall), (120, 100, 80)),
        (box(0, wall, width, height), (110, 160, 80)),
        (box(0, 15 * cell, width, 18 * cell), (190, 170, 120)),
        (box(40 * cell, 4 * cell, 48 * cell, 13 * cell), (170, 80, 50)),
        (box(24 * cell, 12 * cell, 26 * cell, 22 * cell), (120, 90, 50)),
        (disc(74 * cell, 19 * cell, 4 * cell), (60, 120, 200)),
    ])


def town_back_middle():
    # The stand-in town at its 1875 × 487 scene pixels, laid out as its walk grid and preview.
    width, height = 1875, 487
    cell = 18.75
    return blocks(width, height, [
        (0, 0, width, 9 * cell, (120, 100, 80, 255)),
        (0, 9 * cell, width, height, (110, 160, 80, 255)),
        (0, 15 * cell, width, 18 * cell, (190, 170, 120, 255)),
        (40 * cell, 4 * cell, 48 * cell, 13 * cell, (170, 80, 50, 255)),
        (24 * cell, 12 * cell, 26 * cell, 22 * cell, (120, 90, 50, 255)),
        (70 * cell, 15 * cell, 78 * cell, 23 * cell, (60, 120, 200, 255)),
    ])


def town_back_top():
    # Bushes along the scene's bottom edge, drawn over the figures.
    width, height = 1875, 40
    return blocks(width, height, [
        (x, 10, x + 90, height, (50, 110, 50, 255)) for x in range(30, width, 260)
    ])


def city_back_middle():
    # The second town, 大梁, at its 1875 × 487 scene pixels: a grey city wall over the top nine
    # rows of its open walk grid and a paved square.
    width, height = 1875, 487
    cell = 18.75
    return blocks(width, height, [
        (0, 0, width, 9 * cell, (130, 130, 140, 255)),
        (0, 9 * cell, width, height, (170, 160, 140, 255)),
        (0, 15 * cell, width, 18 * cell, (120, 110, 100, 255)),
    ] + [(x, 2 * cell, x + 60, 9 * cell, (90, 90, 100, 255)) for x in range(40, width, 300)])


def city_preview():
    # 大梁's walk grid at a quarter of its scene pixels.
    width, height = 469, 122
    cell = width / 100
    return draw(width, height, [
        (box(0, 0, width, 9 * cell), (130, 130, 140)),
        (box(0, 9 * cell, width, height), (170, 160, 140)),
        (box(0, 15 * cell, width, 18 * cell), (120, 110, 100)),
    ])


def town_name(sign):
    """The name plate of the town whose `url` is SIGN, its name from the configuration."""
    name = next(town.get("name") for town in configuration().iter("town") if town.get("url") == sign)
    rows = draw(120, 30, [(box(0, 0, 120, 30), (90, 60, 30)), (box(3, 3, 117, 27), (200, 160, 80))])
    return caption(rows, name, (120 - caption_width(name, 20)) // 2, 5, (90, 60, 30), 20)


def house():
    return draw(150, 120, [
        (box(15, 50, 135, 120), (200, 170, 120)),
        (stroke([(5, 55), (75, 8), (145, 55)], 7), (150, 60, 40)),
        (box(62, 80, 88, 120), (110, 70, 40)),
        (box(25, 65, 50, 85), (150, 200, 230)),
        (box(100, 65, 125, 85), (150, 200, 230)),
    ])


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    return inside


# Item pictures, 50 × 50 like a bag slot's inside: a framed tile with the item drawn on it.
def item_icon(back, layers):
    return draw(50, 50, [(box(0, 0, 50, 50), (60, 45, 25)), (box(2, 2, 48, 48), back)] + layers)


def potion():
    return item_icon((70, 40, 40), [
        (box(21, 8, 29, 18), (200, 190, 170)), (box(19, 6, 31, 9), (120, 80, 40)),
        (disc(25, 31, 13), (230, 230, 240)), (disc(25, 32, 11), (220, 50, 60)),
        (disc(20, 27, 3), (255, 180, 180))])


def sword():
    return item_icon((40, 45, 60), [
        (stroke([(14, 36), (38, 10)], 3.2), (215, 220, 230)),
        (stroke([(13, 29), (21, 37)], 2.5), (190, 150, 50)),
        (stroke([(8, 42), (16, 34)], 2.5), (120, 70, 30))])


def cloth():
    return item_icon((35, 55, 35), [
        (polygon([(16, 8), (34, 8), (45, 18), (39, 24), (36, 21), (36, 43), (14, 43), (14, 21),
                  (11, 24), (5, 18)]), (120, 200, 110)),
        (polygon([(21, 8), (29, 8), (25, 14)]), (35, 55, 35))])


def luck_stone():
    return item_icon((30, 40, 60), [
        (polygon([(25, 6), (43, 20), (25, 44), (7, 20)]), (20, 100, 160)),
        (polygon([(25, 11), (37, 20), (25, 37), (13, 20)]), (0, 174, 239)),
        (disc(20, 17, 2.5), (220, 245, 255))])


def spirit_stone(rgb, light):
    return item_icon((40, 30, 45), [
        (disc(25, 25, 16), rgb), (disc(25, 25, 10), light), (disc(20, 20, 3), (255, 255, 255))])


def hole_stone(rgb, light):
    return draw(38, 38, [(disc(19, 19, 17), rgb), (disc(19, 19, 11), light),
                         (disc(14, 14, 3), (255, 255, 255))])


def stone_pictures():
    stones = [("16010001", (200, 60, 40), (240, 120, 90)), ("16010002", (220, 90, 20), (250, 170, 80)),
              ("16010003", (230, 180, 20), (255, 230, 120)), ("16020001", (40, 120, 200), (110, 180, 240)),
              ("16020002", (90, 60, 200), (160, 130, 240))]
    pictures = []
    for icon, rgb, light in stones:
        pictures.append((f"icons/goods/{icon}.jpg", 50, 50,
                         lambda rgb=rgb, light=light: spirit_stone(rgb, light)))
        pictures.append((f"icons/lingshi/{icon}.png", 38, 38,
                         lambda rgb=rgb, light=light: hole_stone(rgb, light)))
    pictures.append(("icons/goods/12040002.jpg", 50, 50, lambda: item_icon((30, 40, 60), [
        (polygon([(25, 6), (43, 20), (25, 44), (7, 20)]), (120, 40, 160)),
        (polygon([(25, 11), (37, 20), (25, 37), (13, 20)]), (200, 90, 239)),
        (disc(20, 17, 2.5), (250, 230, 255))])))
    return pictures


# A picture named ".jpg" is written as PNG too: the image decoder reads either by content.
def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)

    return inside


def guide_arrow_lr():
    """The horizontal guide bubble: a body for the text and a pointer on the right."""
    return draw(180, 66, [(box(0, 6, 150, 60), (120, 70, 10)), (box(2, 8, 148, 58), (250, 200, 60)),
                          (triangle((148, 13), (180, 33), (148, 53)), (250, 200, 60))])


def guide_arrow_tb():
    """The vertical guide bubble: a body for the text and a pointer at the bottom, 23 right of
    the middle: the code stands the bubble's middle 23 left of a button's centre."""
    return draw(130, 75, [(box(0, 0, 130, 50), (120, 70, 10)), (box(2, 2, 128, 48), (250, 200, 60)),
                          (triangle((68, 48), (108, 48), (88, 75)), (250, 200, 60))])


# The battle sheets: one strip per action from y = 0, standBy, attack, attack1, attacked, each a
# row of cells (width, height, cells, foot point in the cell).
ROLE_STRIPS = [(64, 93, 7, (25, 86)), (99, 105, 7, (52, 97)), (96, 102, 7, (50, 97)),
               (63, 93, 5, (25, 86))]


def role_sheet(body, trim, face):
    """A figure of blocks in every cell: body, head, legs and an arm that swings from frame to
    frame, with as many pips over the head as the frame's number, drawn facing `face` (1 right,
    -1 left, its foot point mirrored in the cell); the attack strips reach further, the hit
    reaction leans back. Nothing leaves its cell."""
    width = max(w * n for w, _, n, _ in ROLE_STRIPS)
    height = sum(h for _, h, _, _ in ROLE_STRIPS)
    layers = []
    top = 0
    for action, (w, h, cells, (fx, fy)) in enumerate(ROLE_STRIPS):
        if face < 0:
            fx = w - fx
        for cell in range(cells):
            left = cell * w
            x = left + fx - (4 * face if action == 3 else 0)
            y = top + fy
            reach = 14 + (cell * 6 if action in (1, 2) else cell * 2)
            arm_y = y - 50 + (cell * 4 if action != 3 else 0)
            arm = (x + 9, arm_y, x + 9 + reach, arm_y + 5) if face > 0 else \
                (x - 9 - reach, arm_y, x - 9, arm_y + 5)
            parts = [(x - 9, y - 52, x + 9, y - 20, body), (x - 8, y - 20, x - 2, y, trim),
                     (x + 2, y - 20, x + 8, y, trim), (x - 7, y - 68, x + 7, y - 54, (240, 200, 160)),
                     arm + (trim,)]
            parts += [(x - 14 + pip * 5, y - 76, x - 11 + pip * 5, y - 73, (255, 255, 255))
                      for pip in range(cell + 1)]
            for x0, y0, x1, y1, rgb in parts:
                layers.append((max(x0, left), max(y0, top), min(x1, left + w), min(y1, top + h),
                               rgb + (255,)))
        top += h
    return blocks(width, height, layers)


# The battle library's pictures.
# The feature battles' icons and backdrops: folder under map/, icon colour, backdrop top and
# bottom colours (None: the feature passes a capture of its scene as the backdrop).
FEATURE_WARS = [
    ("chess", (200, 160, 40), ((70, 50, 20), (150, 120, 70))),
    ("meng_yan", (150, 60, 190), ((30, 10, 50), (90, 50, 110))),
    ("danTiao", (220, 90, 40), ((60, 30, 20), (160, 100, 60))),
    ("tower", (80, 130, 210), ((20, 30, 60), (90, 110, 150))),
    ("world_boss", (200, 40, 40), None),
    ("sport", (40, 170, 90), ((20, 50, 30), (90, 150, 100))),
    ("take_bible", (210, 190, 90), ((60, 60, 30), (170, 160, 110))),
]


# A role's head picture, used for the main role and the pets of the same model: a face
# with its hair over a tinted back, square (the list and slot icons) or round (the avatar).
def role_head(size, hair, back, round_back):
    c = size / 2
    shape = disc(c, c, c) if round_back else box(0, 0, size, size)
    return draw(size, size, [
        (shape, (60, 45, 25)),
        (disc(c, c, c - 2) if round_back else box(2, 2, size - 2, size - 2), back),
        (disc(c, size * 0.95, size * 0.38), hair),
        (disc(c, size * 0.46, size * 0.26), hair),
        (disc(c, size * 0.52, size * 0.21), (240, 205, 170)),
        (disc(c - size * 0.08, size * 0.5, size * 0.03), (40, 30, 20)),
        (disc(c + size * 0.08, size * 0.5, size * 0.03), (40, 30, 20))])


def role_heads():
    pictures = []
    for sign, hair, back in [("JingLingNan", (90, 160, 60), (40, 60, 90)),
                             ("JingLingNv", (200, 120, 170), (70, 40, 80)),
                             ("RenLeiNan", (60, 50, 40), (50, 70, 120)),
                             ("RenLeiNv", (110, 70, 40), (90, 120, 170)),
                             ("XiuLuoNan", (150, 30, 30), (60, 30, 30)),
                             ("XiuLuoNv", (230, 110, 110), (90, 40, 50))]:
        pictures += [
            (f"roles/icons/{sign}.jpg", 50, 50, lambda h=hair, b=back: role_head(50, h, b, False)),
            (f"roles/icons/{sign}.png", 60, 60, lambda h=hair, b=back: role_head(60, h, b, False)),
            (f"roles/avatar/{sign}.png", 60, 60, lambda h=hair, b=back: role_head(60, h, b, True)),
        ]
    return pictures


# The pet duel's pictures: the battle sheet of the pets that share the role's model, the wave
# panels' monster heads and the formation skill's icon.
def duel_pictures():
    return [
        ("roles/war/JingLingNan.movie/sheet.png", 693, 393,
         lambda: role_sheet((90, 160, 60), (40, 60, 30), 1)),
        ("icons/monster/monster_1.png", 50, 50,
         lambda: role_head(50, (110, 90, 70), (70, 60, 50), False)),
        ("icons/monster/N_shanzei.png", 50, 50,
         lambda: role_head(50, (60, 40, 30), (120, 40, 30), False)),
        ("icons/skill/skill_2001.png", 40, 40, lambda: war_icon((255, 140, 30))),
    ]


def war_icon(colour):
    dark = tuple(c // 3 for c in colour)
    return draw(40, 40, [(disc(20, 20, 19.5), dark), (disc(20, 20, 16), colour),
                         (stroke([(12, 28), (28, 12)], 2.5), (250, 245, 230)),
                         (stroke([(12, 12), (28, 28)], 2.5), (250, 245, 230))])


# The battle sheets of the role signs that have no hand-made movie, for a player of any role:
# each in the sign's colours, facing "right", described like RenLeiNan's sheet.
ROLE_WAR_SIGNS = [("JingLingNv", (90, 190, 140), (40, 90, 60)),
                  ("RenLeiNv", (100, 150, 220), (40, 60, 110)),
                  ("XiuLuoNan", (180, 60, 60), (90, 30, 30)),
                  ("XiuLuoNv", (220, 110, 110), (110, 50, 50))]


def role_war_pictures():
    return [(f"roles/war/{sign}.movie/sheet.png", 693, 393,
             lambda b=body, t=trim: role_sheet(b, t, 1)) for sign, body, trim in ROLE_WAR_SIGNS]


def role_war_movie(sign):
    return "\n".join([
        f'<movie name="war_{sign}">',
        f"  <!-- The battle sheet of {sign}: four strips from y = 0 (standBy, attack, attack1, attacked),",
        "       described by the RoleBmd document. -->",
        '  <bitmap class="BMD" file="sheet.png"/>',
        '  <text class="RoleBmd" file="RoleBmd.xml"/>',
        "</movie>", ""])


# The two large bosses' battle movies (roles/war/<sign>.movie): whole 1024 × 768 frames of
# blocks standing on (540, 500), the foot point of the boss's registration, that breathe,
# strike to the right and recoil; the BossActions text names them by action.
BOSSES = [("N_boss_banshouren", (130, 95, 60, 255)), ("N_boss_heixuelong", (110, 25, 35, 255))]
BOSS_POSES = [("stand1", 0, 0), ("stand2", 0, -12), ("attack1", 80, -20), ("attack2", 200, -30),
              ("hit", -40, 12)]
BOSS_ACTIONS = [("StandBy", ["stand1", "stand2"]), ("Attack", ["attack1", "attack2"]),
                ("Attack1", ["attack2", "attack1"]), ("Attacked", ["hit"])]


def boss_frame(rgba, reach, lift):
    dark = tuple(round(c * 0.6) for c in rgba[:3]) + (255,)
    return blocks(1024, 768, [(400, 290 + lift, 680, 470, rgba), (470, 200 + lift, 610, 300 + lift, rgba),
                              (500, 230 + lift, 530, 250 + lift, (250, 220, 60, 255)),
                              (680, 340 + lift, 700 + reach, 380 + lift, dark),
                              (420, 470, 490, 500, dark), (590, 470, 660, 500, dark)])


def boss_pictures():
    return [(f"roles/war/{sign}.movie/{pose}.png", 1024, 768,
             lambda c=rgba, r=reach, l=lift: boss_frame(c, r, l))
            for sign, rgba in BOSSES for pose, reach, lift in BOSS_POSES]


def boss_movie(sign):
    lines = [f'<movie name="war_{sign}">',
             f"  <!-- The battle frames of the large boss {sign}: whole 1024 × 768 pictures,",
             "       played by action as the BossActions document lists them. -->"]
    lines += [f'  <bitmap class="{pose}" file="{pose}.png"/>' for pose, _, _ in BOSS_POSES]
    lines += ['  <text class="BossActions" file="BossActions.xml"/>', "</movie>", ""]
    return "\n".join(lines)


def boss_actions():
    lines = ["<BossActions>"]
    for action, poses in BOSS_ACTIONS:
        frames = "".join(f'<frame class="{pose}"/>' for pose in poses)
        lines.append(f"  <{action}>{frames}</{action}>")
    return "\n".join(lines + ["</BossActions>", ""])


def write_bosses():
    for sign, _ in BOSSES:
        write(f"roles/war/{sign}.movie/manifest.xml", boss_movie(sign).encode("utf-8"))
        write(f"roles/war/{sign}.movie/BossActions.xml", boss_actions().encode("utf-8"))


def feature_war_pictures():
    pictures = []
    for folder, colour, backdrop in FEATURE_WARS:
        pictures.append(("map/%s/war_icon.png" % folder, 40, 40, lambda c=colour: war_icon(c)))
        if backdrop is not None:
            top, bottom = backdrop
            pictures.append(("map/%s/1.movie/back.png" % folder, 800, 480,
                             lambda t=top, b=bottom: gradient(800, 480, t, b)))
    return pictures


def war_shadow():
    """A unit's shadow: a dark ellipse, 60 × 20."""
    return draw(60, 20, [(lambda x, y: ((x - 30) / 29.5) ** 2 + ((y - 10) / 9.5) ** 2 <= 1,
                          (0, 0, 0))])


def war_defense():
    """The block burst: 12 cells of 123 × 183 side by side, a shield growing then fading."""
    layers = []
    for cell in range(12):
        half = 18 + 3 * min(cell, 11 - cell)
        cx, cy = cell * 123 + 61, 91
        layers.append((cx - half, cy - half, cx + half, cy + half, (120, 190, 255, 90 + 12 * cell)))
        layers.append((cx - half + 6, cy - half + 6, cx + half - 6, cy + half - 6,
                       (200, 230, 255, 160)))
    return blocks(1476, 183, layers)



# The queue labels' icons (24 × 24, the label's icon holder): one colour and mark per queue.
QUEUES = [(1, (200, 70, 50)), (2, (60, 140, 210)), (3, (70, 170, 80))]


def queue_icon(colour, count):
    marks = [(disc(12 + (pip - (count - 1) / 2) * 6, 12, 2.2), (255, 255, 255))
             for pip in range(count)]
    return draw(24, 24, [(disc(12, 12, 11.5), (40, 30, 20)), (disc(12, 12, 10), colour)] + marks)


# The unlock window's pictures (its 400 × 220 picture holder), one per configured icon: a
# framed band in the function's colour over a dark field, captioned with the function's name
# (the `name` of its unlock row).
TRIGGERS = [("friend", (220, 120, 160)), ("strengthen", (210, 140, 40)),
            ("calendar", (70, 150, 210)), ("pk", (200, 60, 50)), ("vodai", (200, 170, 60)),
            ("bible", (170, 130, 80)), ("practice", (90, 170, 160)), ("tower", (110, 110, 200)),
            ("farm", (90, 170, 70)), ("faction", (150, 80, 170)), ("lingshi", (80, 190, 220))]

# The captions' characters: 40 × 40 one-bit cells, five bytes a row from the top, the high bit
# leftmost, rasterised once from Droid Sans Fallback (Apache License 2.0) at 40 pixels. A caption
# with a character missing here stops the script; the new cell is the hex of the body of a P4
# bitmap, such as `convert -font DroidSansFallbackFull.ttf -pointsize 40 -size 40x40 -gravity
# center label:字 -threshold 50% pbm:-` writes after its two header lines.
GLYPH_SIZE = 40
GLYPH_ADVANCE = 44
GLYPHS = {
    "化": ("000000000000000000000000000000001c0e0000003c0e000000380e000000380e000000700e006000700e00f000f00e"
           "01e000e00e03e001e00e07c003c00e0f8003c00e1f0007c00e3e000fc00e7c000fc00ff8001fc00ff0003dc00fc00039"
           "c01f800039c03f000011c0fe000001c1fe000001c1ee000001c08e000001c00e000001c00e000001c00e000001c00e00"
           "1c01c00e001c01c00e003c01c00e003c01c00e003801c00e003801c00f00f801c00ffff801c007fff001c003ffc001c0"
           "0000000000000000"),
    "历": ("000000000000000000000000000000000000000007fffffff807fffffff807fffffff80700000000070000000007000e"
           "000007000e000007000e000007000e000007000e000007001e0000070fffffe0070fffffe0070fffffe007001c00e007"
           "001c00e007001c00e007001c00e007003c00e007003800e00f003800e00f003800e00e007800e00e007000e00e00f000"
           "e00e00e000e00e01e000e01e01c000e01c03c000e01c078000e01c0f0001e03c1f0061c0383e007fc03818007f800800"
           "003f000000000000"),
    "友": ("0000000000000000000000000000000001c0000000038000000003800000000380000000038000001ffffffff81fffff"
           "fff81ffffffff8000700000000070000000007000000000e000000000e000000000fffff00001fffff00001fffff0000"
           "3dc00f000039c00f000079e00e000070e01e0000f0f01c0000e0703c0001e038780003c03cf00007801ff00007800fe0"
           "000f0007c0001e000fe0003c003ff8003800fefc001003f87f80001fe01fe0007fc007f8007e0001f800780000700000"
           "0000000000000000"),
    "取": ("00000000000000000000000000000000000000003ffff000003ffff7fff83ffff7fff00701c7fff00701c1c0700701c1"
           "c0700701c1c0700701c1c07007ffc1c07007ffc0c0e007ffc0e0e00701c0e0e00701c0e0e00701c0e1e00701c061c007"
           "01c071c007ffc071c007ffc0738007ffc03b800701c03f800701c03f000701c01f000701c01e000701c01e000703f81f"
           "0007fff83f003ffff83f803ffdc07bc03e01c0f1e00001c1e1f00001c3c0f00001c780780001cf003c0001c600180001"
           "c000000000000000"),
    "命": ("00000000000000000000000000000000001e000000003c00000000ff00000001ff80000007c7e000000f81f000003f00"
           "fc0000fc003f0003f8001fe00fe00007f83f800001fc1e3ffffc78183ffffc10003ffffc000000000000000000000000"
           "0000000007ff83ffe007ff83ffe007ff83ffe007038380e007038380e007038380e007038380e007038380e007038380"
           "e007038380e007038380e007ff839fe007ff838fe007ff838fc007038380000700038000070003800000000380000000"
           "0380000000000000"),
    "场": ("000000000000000000000000000000018000000001c0ffffc001c0ffffc001c0ffffc001c000078001c0000f0001c000"
           "3e0001c0007c0001c000f0003ffc03e0003ffc0fc0003ffc1f000001c07c000001c1fffff001c1fffff801c0fffff801"
           "c0078e7801c0070e7801c0070e7801c00f1e7801c00e1c7001c01e1c7001c01c3c7001dc3c387001fc78787003fcf070"
           "703ff1f0f0703fc3e1e0703e07c1e070300383c070000107807000000f80f000001f00f000003e1fe000003c1fe00000"
           "180f800000000000"),
    "坐": ("0000000000000000000000000000000000380000000038000000c038040000e0380f0000e0380e0000e0380e0001e038"
           "0e0001c0381e0001e0381e0003f0381f0003f0383f8007f8383fc007bc387bc00f1e3879e00f0f38f0f01e0fb9e0783c"
           "07b9e07c3c03bbc038380339801010003800000000380000000038000007ffffffe007ffffffe007ffffffe000003800"
           "00000038000000003800000000380000000038000000003800003ffffffffc3ffffffffc3ffffffffc00000000000000"
           "0000000000000000"),
    "城": ("00000000000000000000000000000003800038c003800039e003800038f00380003870038000382003800038000381ff"
           "fffc0381fffffc0381fffff83ff9c038003ff9c038003ff9c038000381c038200381c038700381ffb8700381ff987003"
           "81ff9c700381c39c700381c39ce00381c39ce00381c39ce00381c39dc00381838fc003bb838fc003fb838f800ffb838f"
           "803fe387070c3f03bf0f0e38071f1f1e00071e3f9c000f003f9c000e0079dc001e00f1fc001c01e0f8001c03c0f80008"
           "0180700000000000"),
    "塔": ("00000000000000000000000000000001801c070001c01c070001c01c070001c1fffff801c3fffff801c3fffff801c01c"
           "070001c01c070001c01c77003ffc1cf7003ffc01f0003ffc03fc0001c0079f0001c01f0fc001c03e07f001c0fc01fc01"
           "c1f0007801c1efff9801c08fffc001c00fffc001c000000001c000000001c000000001dc3fffe001fc3fffe007fc3fff"
           "e03ff03801e03f803801e03c003801e020003801e000003801e000003fffe000003fffe000003fffe000003801e00000"
           "3801e00000000000"),
    "大": ("00000000000000000000000000000000003c000000003c000000003c000000003c000000003c000000003c000000003c"
           "000000003c000000003c00000ffffffff80ffffffff80ffffffff800003c000000003e000000003e000000007e000000"
           "007f000000007f00000000f780000000f380000001e3c0000001e1c0000003c1e0000007c0f000000f807800001f0078"
           "00003e003c00007c001e0000f8001f8001f0000fc007e00007e00fc00001f83f800000fc3e0000007c1c000000180000"
           "0000000000000000"),
    "好": ("00000000000000000000000000000000e000000000e03ffff001c03ffff001c03ffff001c00000f001c00001e001c000"
           "03c03fff0007803fff000f003fff001e00038f003c00038e003800070e003000070e003000070e003000070efffffc0e"
           "0ffffffc0e0ffffffc0e1c0038000e1c0030001f1c0030000f3c00300007b800300003f800300001f800300000f00030"
           "0000f800300001f800300001fc00300003de003000078f0030000f8f0030001f060030003e0007f0001c0007f0001800"
           "03e0000000000000"),
    "家": ("0000000000000000000000000000000000780000000038000000003c00001ffffffff81ffffffff81ffffffff81c0000"
           "00381c000000381c000000381dffffffb801ffffff8001ffffff800000f800000003f00000001ff8008000ff7803c007"
           "fc3c07c007f03e1f800780fe7e000003fffc00000feffc00003f87dc0000fe0f1e0007fc1f8e000fe07f8f000f81ff87"
           "000403f78780000fc783c0007f8781e001fe0781f00ff80780f81fc00700781f078f00100807ff00000007fe00000003"
           "fc00000000000000"),
    "强": ("00000000000000000000000000000000000000001ffc7fffc01ffc7fffc01ffc7fffc0001c7001c0001c7001c0001c70"
           "01c0001c7001c0001c7fffc0001c7fffc00ffc7fffc00ffc00e0000ffc00e0000e0000e0001e00ffffe01c00ffffe01c"
           "00ffffe01c00e0e0e01c00e0e0e01ffce0e0e01ffce0e0e01ffce0e0e0001ce0e0e0001cffffe0001cffffe0001cffff"
           "e0001c00e000003c00e0c0003c00e1c0003c00e1e0003800e0f0003800e7f000381ffff807f9fffff807f1ffe03c03e1"
           "e000100000000000"),
    "打": ("0000000000000000000000e000000000e000000000e03ffffc00e03ffffc00e03ffffc00e0000e0000e0000e003fff00"
           "0e003fff000e003fff000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000"
           "e7000e0000ff000e0000ff000e0007fc000e003ff0000e003fe0000e003ee0000e0010e0000e0000e0000e0000e0000e"
           "0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e0000e003fe001fe001fc001fe001fc0"
           "01f8000000000000"),
    "技": ("00000000000000000000000000000000e000700000e000700000e000700000e000700000e000700000e0fffff83ffeff"
           "fff83ffefffff83ffe00700000e000700000e000700000e000700000e000700000e000700000e000700000e07fffe000"
           "ee7fffe000fe7fffe001fe1c01e007f81e01e03fe00e03c03fe00f03c03fe007078010e0078f0000e003df0000e001fe"
           "0000e001fc0000e000fc0000e000fc0000e003fe0000e007ff8000e01f8fe011e07f07f81fe1fc01fc1fc0f800780f80"
           "c000180000000000"),
    "族": ("00000000000000000000000000000000c007000001c007000001e007000000e00f000000f00ffffc00f01ffffc3fff1f"
           "fffc3fff3c00001fff390000038079c000038073c0000380238000038007fff0038007fff803ff0ffff803ff1e380003"
           "ff3c380007873838000707103800070700380007073ffffc07073ffffc07073ffffc0707003c000f07007c000f07007e"
           "000e0700fe000e0f00ef000e0e01e7801e0e03c7801c0e07c3c01c0e0f81f03c0e3f00f838fe7c007c38fc78003c0878"
           "2000080000000000"),
    "日": ("000000000000000000000000000000000000000001ffffff8001ffffff8001ffffff8001c000038001c000038001c000"
           "038001c000038001c000038001c000038001c000038001c000038001c000038001c000038001c000038001ffffff8001"
           "ffffff8001ffffff8001c000038001c000038001c000038001c000038001c000038001c000038001c000038001c00003"
           "8001c000038001c000038001c000038001c000038001ffffff8001ffffff8001ffffff8001c000038001c000038001c0"
           "0003800000000000"),
    "月": ("000000000000000000000000000000000000000000ffffff8000ffffff8000ffffff8000e000038000e000038000e000"
           "038000e000038000e000038000e000038000ffffff8000ffffff8000ffffff8000e000038000e000038000e000038000"
           "e000038000e000038000e000038000e000038000ffffff8000ffffff8001ffffff8001c000038001c000038003c00003"
           "8003c00003800380000380078000038007800003800f000003800f000003801e000107801e0001ff803c0001ff000800"
           "00fe000000000000"),
    "村": ("00000000000000000000000000000001c000038001c000038001c000038001c000038001c000038001c000038001c000"
           "03803ffe0003803ffe7ffffc3ffe7ffffc01c07ffffc01c000038001e000038003f000038003f00c038003f81c038007"
           "fc0e038007dc0f038007ce0703800fce0783800fc60783801dc40383801dc003c3803dc001c38039c001c38079c00003"
           "8031c000038001c000038001c000038001c000038001c000038001c000038001c000878001c000ff8001c000ff0001c0"
           "007e000000000000"),
    "梁": ("0000000000000000000000000000000381ffff0003e1ffff0001f9ffff000078038700001003870008000387001e00e7"
           "07e01f81e707e00781c707f00181cf07780013ce077800399e073000781c070000f03c0f0001e0780f0003c1f08e0007"
           "83e0fe000f03c0fe00060138780000003800001ffffffff81ffffffff81ffffffff80001ff00000003ff80000007bbc0"
           "00000f39f000003e38f800007c383e0001f8381f8007e0380ff03fc03803fc3f003800f81c0038003800003800000000"
           "3800000000000000"),
    "河": ("00000000000000000000000000000004000000000f000000000f87fffffc07e7fffffc01e7fffffc00c00000e0000000"
           "00e000000000e000000000e000000000e018000000e03e01ffe0e01f01ffe0e00fc1ffe0e00381c0e0e00101c0e0e000"
           "01c0e0e00001c0e0e00001c0e0e00001c0e0e00061c0e0e00071c0e0e000f1ffe0e000e1ffe0e001e1ffe0e001e1c000"
           "e003c1c000e003c00000e007800000e007800000e00f000000e00f000000e01e000001e01e00001fe01c00001fc00000"
           "000f800000000000"),
    "灵": ("00000000000000000000000000000003ffffffc003ffffffc003ffffffc000000001c000000001c000000001c001ffff"
           "ffc001ffffffc001ffffffc000000001c000000001c000000001c000000001c003ffffffc003ffffffc003ffffffc000"
           "0010000000001c000000401c010000703c03c000f03c07c000e03c0f8001e03e1f0003c07e7e0003c07ff8000380f7f0"
           "000101f3c0000003e3c0000007c1f000001f80f800003f007e0001fe001fc01ff8000ffc3ff00003fc1f800000f80c00"
           "0000100000000000"),
    "爬": ("00000000000000000000000000000000006000000007f3fff801fff3fff80fffc3fff80ff9c38e380e39c38e380e39c3"
           "8e380e39c38e380e39c38e380e39c38e380e38c38e380e38e38e380e38e3fff80e38e3fff80e38e3fff00e38e380000e"
           "38e380000e38e380000e387380080e3873801c0e3873801c0e3873fffc0e383bfff80e38387fc00e383c00000c381c00"
           "001c381e00001c380f00001c3807c0001c3803f000383801fc00383800ff803838003ffc7038000ffc30380001f80038"
           "0000380000000000"),
    "牌": ("000000000000000000000000000000060e003000070e007800070e007000070e00f000070e1ffff8070e1ffff8070e1f"
           "fff8070e1c3838070e1c3838070e1c383807ff9ffff807ff9ffff807ff9ffff807001c383807001c383807001c383807"
           "001c787807001ffff807001ffff807fe00f00007fe00e00007fe01e300070e03c700070e078700070e0f8700060e7fff"
           "fc0e0e7ffffc0e0e7ffffc0e0e0007000e0e0007001e0e0007001c0e0007001c0e0007003c0e000700180e000700080e"
           "0007000000000000"),
    "田": ("00000000000000000000000000000000000000000000000000000000000007ffffffe007ffffffe007ffffffe0070038"
           "00e007003800e007003800e007003800e007003800e007003800e007003800e007003800e007003800e007003800e007"
           "ffffffe007ffffffe007ffffffe007003800e007003800e007003800e007003800e007003800e007003800e007003800"
           "e007003800e007003800e007003800e007ffffffe007ffffffe007ffffffe007000000e007000000e007000000e00000"
           "0000000000000000"),
    "石": ("00000000000000000000000000000000000000001ffffffff81ffffffff81ffffffff80001e000000001c000000003c0"
           "000000078000000007000000000f000000001e000000001c000000003c000000007800000000ffffffc001ffffffc003"
           "ffffffc007f80001c00ff00001c01f700001c03e700001c03c700001c018700001c000700001c000700001c000700001"
           "c000700001c000700001c000700001c000700001c0007fffffc0007fffffc0007fffffc000700001c000700001c00070"
           "0001c00000000000"),
    "竞": ("0000000000000000000000000000000000700000000038000000003c000007fffffff007fffffff007fffffff0003c00"
           "3c00001c003800001e007800000e0070001ffffffff81ffffffffc1ffffffffc00000000000000000000000000000001"
           "ffffff0001ffffff0001ffffff0001c000070001c000070001c000070001c000070001ffffff0001ffffff0001ffffff"
           "000003c1c000000781c000000781c01c000f01c01c003e01c01c007c01c03c07f801fffc1ff001fff80fc0007ff00e00"
           "0000000000000000"),
    "经": ("00000000000000000000000000000000e000000000e000000000e07fffc001c07fffc001c07fffc003800003c0038600"
           "0380070f000780070e000f000e1e001f001e1c003e001ffc007c001ff801fc001ff003ff8000f01fcfe001e0ff83f801"
           "c0fe00fc03c0f8003807804000080f1e0000001ffe3ffff01ffc3ffff01fe03ffff01e00007000000000700000000070"
           "000006007000007f0070000fff0070003ff80070001fc00070001e000070000001fffff80001fffff80001fffff80000"
           "0000000000000000"),
}


def caption(rows, text, left, top, rgb, cell=GLYPH_SIZE):
    """Paints TEXT's glyphs over ROWS in RGB, each glyph scaled to CELL pixels (a divisor of
    GLYPH_SIZE; a smaller cell averages the glyph's bits into its edges), the first cell's
    corner at (left, top)."""
    step = GLYPH_SIZE // cell
    advance = GLYPH_ADVANCE * cell // GLYPH_SIZE
    for index, char in enumerate(text):
        if char not in GLYPHS:
            raise SystemExit(f"make-standin-png: no glyph for {char!r} of {text!r}")
        bits = bytes.fromhex(GLYPHS[char])
        lines = [int.from_bytes(bits[y * 5:(y + 1) * 5], "big") for y in range(GLYPH_SIZE)]
        for y in range(cell):
            for x in range(cell):
                covered = sum(lines[y * step + sy] >> (GLYPH_SIZE - 1 - x * step - sx) & 1
                              for sy in range(step) for sx in range(step))
                if covered:
                    px, py = left + index * advance + x, top + y
                    below = rows[py][px]
                    rows[py][px] = mix(below[:3], rgb, covered / step / step) + (below[3],)
    return rows


def caption_width(text, cell=GLYPH_SIZE):
    return (len(text) * GLYPH_ADVANCE - (GLYPH_ADVANCE - GLYPH_SIZE)) * cell // GLYPH_SIZE


def trigger_picture(colour, name):
    dark = tuple(c // 4 for c in colour)
    rows = blocks(400, 220, [(0, 0, 400, 220, dark + (255,)), (8, 8, 392, 212, (30, 22, 14, 255)),
                             (40, 70, 360, 150, colour + (255,)),
                             (60, 80, 340, 140, tuple(min(255, c + 60) for c in colour) + (255,))])
    return caption(rows, name, (400 - caption_width(name)) // 2, 90, (30, 22, 14))


# The mission scenes' own backdrop (their walk grid is open from end to end, under the same
# back wall as the town): a dusk sky, a rock wall with a cave mouth over a stony floor, and
# dark grass along the bottom edge. The battle's backdrop is a capture of it.
def mission_back_middle():
    width, height = 1875, 487
    cell = 18.75
    layers = [(0, 0, width, 9 * cell, (90, 80, 90, 255)),
              (0, 9 * cell, width, height, (120, 110, 90, 255)),
              (0, 16 * cell, width, 19 * cell, (150, 135, 105, 255))]
    layers += [(x, 2 * cell, x + 5 * cell, 9 * cell, (40, 30, 35, 255)) for x in range(150, width, 600)]
    layers += [(x, 11 * cell, x + 2 * cell, 12 * cell, (95, 85, 70, 255)) for x in range(60, width, 210)]
    return blocks(width, height, layers)


def mission_back_top():
    width, height = 1875, 40
    return blocks(width, height, [(x, 14, x + 120, height, (60, 70, 40, 255))
                                  for x in range(80, width, 330)])


def mission_name():
    return draw(120, 30, [(box(0, 0, 120, 30), (40, 30, 35)), (box(3, 3, 117, 27), (150, 120, 90)),
                          (box(20, 12, 100, 18), (40, 30, 35))])


def mission_backdrops():
    pictures = []
    for mission in ("m1101", "m1102", "m1103"):
        folder = f"map/mission/YueHeCun/{mission}/map.movie/"
        pictures += [
            (folder + "far.png", 1200, 487, lambda: gradient(1200, 487, (70, 60, 110), (200, 140, 110))),
            (folder + "middle.png", 1875, 487, mission_back_middle),
            (folder + "top.png", 1875, 40, mission_back_top),
            (folder + "name.png", 120, 30, mission_name),
        ]
    return pictures


# The family logos 1 to 10 (50 × 50): a shield of the logo's colour with a disc, a diamond or
# a bar on it, so that every logo differs from the others.
LOGO_COLOURS = [(200, 50, 50), (220, 140, 30), (210, 200, 40), (60, 160, 60), (40, 150, 160),
                (50, 90, 200), (120, 60, 190), (190, 60, 150), (120, 90, 60), (90, 100, 110)]


def family_logo(number, rgb):
    light = tuple(min(255, c + 90) for c in rgb)
    emblems = [disc(25, 24, 9), polygon([(25, 12), (35, 24), (25, 36), (15, 24)]),
               box(15, 20, 35, 28)]
    return draw(50, 50, [(box(0, 0, 50, 50), (40, 30, 20)),
                         (polygon([(8, 6), (42, 6), (42, 28), (25, 45), (8, 28)]), rgb),
                         (emblems[(number - 1) % 3], light)])


def family_logos():
    return [(f"icons/family/{n}.jpg", 50, 50, lambda n=n, rgb=rgb: family_logo(n, rgb))
            for n, rgb in enumerate(LOGO_COLOURS, start=1)]


# The family guardians' pictures (icons/defender/<model>.jpg, 120 × 120): a beast's head of
# the model's colour with ears and eyes on a dusk ground.
GUARDIAN_MODELS = [("NpcCunZhang", (170, 120, 60))]


# The guardians' battle sheets (roles/war/<model>.movie): the beast's colours, facing "left",
# described like the mission monsters' sheets.
def guardian_war_pictures():
    return [(f"roles/war/{model}.movie/sheet.png", 693, 393,
             lambda rgb=rgb: role_sheet(rgb, tuple(c // 2 for c in rgb), -1))
            for model, rgb in GUARDIAN_MODELS]


def guardian_picture(rgb):
    dark = tuple(c // 3 for c in rgb)
    return draw(120, 120, [(box(0, 0, 120, 120), (30, 24, 50)),
                           (polygon([(28, 52), (38, 14), (56, 44)]), rgb),
                           (polygon([(92, 52), (82, 14), (64, 44)]), rgb),
                           (disc(60, 66, 38), rgb),
                           (disc(46, 60, 6), (255, 230, 80)), (disc(74, 60, 6), (255, 230, 80)),
                           (box(48, 82, 72, 88), dark)])


def guardian_pictures():
    return [(f"icons/defender/{model}.jpg", 120, 120, lambda rgb=rgb: guardian_picture(rgb))
            for model, rgb in GUARDIAN_MODELS]


# The family activity list's pictures (icons/activity/<key>.png, 80 × 80): a disc of the
# activity's colour on a dark tile; the war under way has crossed blades over it.
ACTIVITY_PICTURES = [("FamilyIncense", (200, 120, 40)), ("FamilyClifford", (200, 170, 40)),
                     ("FamilyWar", (170, 50, 50)), ("FamilyDonate", (60, 150, 90)),
                     ("FamilyShop", (60, 110, 190)), ("FamilyWaring", (230, 60, 30))]


def activity_picture(key, rgb):
    layers = [(box(0, 0, 80, 80), (30, 26, 36)), (disc(40, 40, 30), rgb)]
    if key == "FamilyWaring":
        light = (250, 240, 210)
        layers += [(stroke([(18, 18), (62, 62)], 4), light), (stroke([(62, 18), (18, 62)], 4), light)]
    return draw(80, 80, layers)


def activity_pictures():
    return [(f"icons/activity/{key}.png", 80, 80, lambda k=key, rgb=rgb: activity_picture(k, rgb))
            for key, rgb in ACTIVITY_PICTURES]


# The find-back rows' pictures of the eight kinds (icons/findback/<kind>.jpg, 60 × 60): a
# disc on a dark tile, green for the experience kinds 0 to 3, blue for the reputation kinds.
def findback_picture(kind):
    rgb = (70 + 30 * kind, 170, 90) if kind < 4 else (60, 110 + 25 * (kind - 4), 200)
    return draw(60, 60, [(box(0, 0, 60, 60), (28, 24, 34)), (disc(30, 30, 22), rgb)])


def findback_pictures():
    return [(f"icons/findback/{kind}.jpg", 60, 60, lambda k=kind: findback_picture(k))
            for kind in range(8)]


# The daily guide's entry pictures (icons/miji/<id>.jpg, 60 × 60): a disc on a dark tile, its
# shade stepping with the entry id.
MIJI_ENTRIES = [7, 8, 9, 17, 18, 20, 30, 31, 32]


def miji_pictures():
    return [(f"icons/miji/{entry}.jpg", 60, 60,
             lambda i=index: draw(60, 60, [(box(0, 0, 60, 60), (34, 26, 18)),
                                           (disc(30, 30, 22), (200 - 12 * i, 140, 60 + 18 * i))]))
            for index, entry in enumerate(MIJI_ENTRIES)]


# The quiz queue's label icon (icons/queue/11.png, 24 × 24): one pip on gold.
def quiz_queue_pictures():
    return [("icons/queue/11.png", 24, 24, lambda: queue_icon((210, 170, 60), 1))]


# The farm's crop pictures of the five kinds (icons/farm/plant_<kind>.png, 60 × 60, ripe: a
# full disc on a stem), their small variants while growing (_s, 36 × 36, a bud) and the seed
# pictures (_seed, 50 × 50, a seed on a tile), in the kind's colour.
FARM_CROPS = [("jin", (230, 200, 70)), ("mu", (80, 170, 70)), ("shui", (70, 130, 220)),
              ("huo", (220, 80, 50)), ("tu", (170, 120, 60))]


def farm_pictures():
    stem = (60, 120, 40)
    pictures = []
    for kind, rgb in FARM_CROPS:
        pictures.append((f"icons/farm/plant_{kind}.png", 60, 60, lambda c=rgb: draw(
            60, 60, [(box(27, 30, 33, 60), stem), (disc(30, 24, 20), c)])))
        pictures.append((f"icons/farm/plant_{kind}_s.png", 36, 36, lambda c=rgb: draw(
            36, 36, [(box(16, 18, 20, 36), stem), (disc(18, 14, 9), c)])))
        pictures.append((f"icons/farm/plant_{kind}_seed.png", 50, 50, lambda c=rgb: draw(
            50, 50, [(box(0, 0, 50, 50), (40, 30, 20)), (disc(25, 25, 12), c)])))
    return pictures


# The home effects (home/effect/): a ring that widens over six frames, each frame a bitmap
# class list0, list1, ... in playing order.
HOME_EFFECTS = [("N_gn_tudi", (230, 200, 90)), ("tree_water", (90, 170, 240)),
                ("exp_pool_put_in", (120, 220, 140)), ("exp_pool_use_exp", (240, 150, 220))]
HOME_EFFECT_FRAMES = 6
HOME_EFFECT_SIZE = 120


def home_effect_frame(rgb, frame):
    centre = HOME_EFFECT_SIZE / 2
    outer = 14 + frame * 8
    inner = outer - 6
    ring = lambda x, y: disc(centre, centre, outer)(x, y) and not disc(centre, centre, inner)(x, y)
    return draw(HOME_EFFECT_SIZE, HOME_EFFECT_SIZE, [(ring, rgb)])


def home_effect_pictures():
    return [(f"home/effect/{name}.movie/img/f{frame}.png", HOME_EFFECT_SIZE, HOME_EFFECT_SIZE,
             lambda c=rgb, f=frame: home_effect_frame(c, f))
            for name, rgb in HOME_EFFECTS for frame in range(HOME_EFFECT_FRAMES)]


def home_effect_movie(name):
    frames = [f'  <bitmap class="list{frame}" file="img/f{frame}.png"/>'
              for frame in range(HOME_EFFECT_FRAMES)]
    return "\n".join([f'<movie name="{name}">',
                      "  <!-- A home effect: its frames are the bitmap classes list0 to list"
                      f"{HOME_EFFECT_FRAMES - 1}, in playing order. -->"] + frames +
                     ["</movie>", ""])


# The research tips' bead icons in the farm's kind colours and the time icon
# (icons/common/<name>.png, 14 × 14: a disc; the clock with its two hands).
def research_pictures():
    pictures = [(f"icons/common/{kind}.png", 14, 14, lambda c=rgb: draw(
        14, 14, [(disc(7, 7, 6), c)])) for kind, rgb in FARM_CROPS]
    pictures.append(("icons/common/shijianxiao.png", 14, 14, lambda: draw(
        14, 14, [(disc(7, 7, 6), (220, 220, 220)), (stroke([(7, 3), (7, 7), (10, 9)], 0.8),
                                                    (60, 60, 60))])))
    return pictures


# The card room: the free room's refresh queue label (icons/queue/10.png) and the currency
# prizes' pictures on the cards (icons/special/<icon>.png, 40 × 40): a coin in the currency's
# colour.
SPECIAL_ICONS = [("money", (200, 200, 210)), ("gold", (230, 190, 40)),
                 ("shengwang", (150, 90, 200)), ("hunli", (60, 170, 220)), ("yueli", (90, 170, 90))]


def card_room_pictures():
    pictures = [("icons/queue/10.png", 24, 24, lambda: queue_icon((170, 80, 60), 2))]
    pictures += [(f"icons/special/{name}.png", 40, 40, lambda c=colour: draw(
        40, 40, [(disc(20, 20, 18), (40, 30, 20)), (disc(20, 20, 15.5), c),
                 (disc(20, 20, 7), (255, 255, 255))])) for name, colour in SPECIAL_ICONS]
    return pictures


# The card-pick window's card pictures (icons/mingpai/<resId>.jpg, 80 × 34): a framed card in
# the card's colour; and the star-up window's star pictures (icons/activity/<star>.png,
# 60 × 60): one gold disc per star.
CARD_PICTURES = [("card_18010001", (60, 130, 200)), ("card_18010002", (200, 110, 50))]


def card_pictures():
    pictures = [(f"icons/mingpai/{name}.jpg", 80, 34, lambda c=colour: draw(
        80, 34, [(box(0, 0, 80, 34), (40, 30, 20)), (box(3, 3, 77, 31), c),
                 (disc(40, 17, 10), (240, 230, 200))])) for name, colour in CARD_PICTURES]
    pictures += [(f"icons/activity/{star}.png", 60, 60, lambda n=star: draw(
        60, 60, [(disc(30, 30, 28), (40, 30, 20))] +
        [(disc(30 + 16 * (k - (n - 1) / 2), 30, 8), (240, 200, 40)) for k in range(n)]))
        for star in range(1, 4)]
    return pictures


# The dice board's square pictures (icons/chess/<kind>.png, 30 × 24, stood on the cell's lower
# part: a disc of the kind's colour, an arrow for the moves) and the layers' backgrounds
# (icons/chess/<layer>.jpg, 1200 × 1200, a plain gradient of the layer's colours).
CHESS_SQUARES = [("stone", (80, 170, 230)), ("money", (220, 220, 230)), ("fight", (200, 60, 50)),
                 ("rest", (90, 190, 110)), ("exp", (230, 190, 60))]
CHESS_LAYERS = [(1, (70, 96, 60), (40, 52, 36)), (2, (70, 70, 110), (36, 36, 60))]


def chess_square(rgb):
    return draw(30, 24, [(disc(15, 12, 11), (40, 30, 20)), (disc(15, 12, 9), rgb)])


def chess_arrow(forward):
    tip, tail = (27, 12), (3, 12)
    if not forward:
        tip, tail = tail, tip
    wing = -8 if forward else 8
    light = (250, 240, 210)
    return draw(30, 24, [(stroke([tail, tip], 2.5), light),
                         (stroke([(tip[0] + wing, 4), tip, (tip[0] + wing, 20)], 2.5), light)])


def chess_pictures():
    pictures = [(f"icons/chess/{kind}.png", 30, 24, lambda c=rgb: chess_square(c))
                for kind, rgb in CHESS_SQUARES]
    pictures += [("icons/chess/forward.png", 30, 24, lambda: chess_arrow(True)),
                 ("icons/chess/back.png", 30, 24, lambda: chess_arrow(False))]
    pictures += [(f"icons/chess/{layer}.jpg", 1200, 1200, lambda t=top, b=bottom: gradient(1200, 1200, t, b))
                 for layer, top, bottom in CHESS_LAYERS]
    return pictures


def unlock_rows():
    """The unlock rows of the stand-in configuration that name a picture."""
    return [row for row in configuration().iter("FunctionOpen") if row.get("icon", "-1") != "-1"]


def standin_pictures():
    pictures = [(f"icons/queue/{queue}.png", 24, 24, lambda c=colour, n=queue: queue_icon(c, n))
                for queue, colour in QUEUES]
    names = {row.get("icon"): row.get("name") for row in unlock_rows()}
    pictures += [(f"icons/trigger/{icon}.jpg", 400, 220,
                  lambda c=colour, n=names[icon]: trigger_picture(c, n))
                 for icon, colour in TRIGGERS]
    return (pictures + mission_backdrops() + family_logos() + guardian_pictures() +
            activity_pictures() + findback_pictures() + miji_pictures() + quiz_queue_pictures() +
            farm_pictures() + research_pictures() + boss_pictures() + home_effect_pictures() +
            card_room_pictures() + card_pictures() + chess_pictures())


# Movies drawn from shapes alone, written as manifests: the character panels' figure of each
# role sign (icons/role/, the creation window's figure, smaller and without its caption), the NPC dialog's
# portraits (icons/npc_dialog/) and the quest marks over an NPC's head (icons/npc/<flag>),
# drawn above the head layer's origin, and the drama's head icons of the role signs that have
# no hand-made one.
ROLE_COLOURS = [("JingLingNan", 0x3C9A5A), ("JingLingNv", 0x5AC08A), ("RenLeiNan", 0x3A6EC0),
                ("RenLeiNv", 0x6A9AE0), ("XiuLuoNan", 0xB03A3A), ("XiuLuoNv", 0xD86A6A)]
PORTRAITS = [("NpcCunZhang", 0x8A7A5A, 0xE0E0E0), ("NpcShangRen", 0x9A6A30, 0x503018)]
QUEST_MARKS = [(0, "!", 0xFFD800), (1, "?", 0xB0B0B0), (2, "?", 0xFFD800)]


def rect(x, y, width, height, colour, radius=0):
    corner = f' radius="{radius}"' if radius else ""
    return (f'    <shape><rect x="{x}" y="{y}" width="{width}" height="{height}" '
            f'color="0x{colour:06X}"{corner}/></shape>')


def manifest(name, comment, body):
    return "\n".join([f'<movie name="{name}" root="Icon">', f"  <!-- {comment} -->",
                      '  <sprite class="Icon">'] + body + ["  </sprite>", "</movie>", ""])


def role_figure(sign, colour):
    return manifest(sign, "A role's figure in the character panels, drawn within a team strip "
                    "item's 130 × 112 above its name.", [
                        rect(50, 6, 30, 30, colour, 15), rect(42, 38, 46, 50, colour, 10),
                        rect(49, 90, 11, 22, colour, 4), rect(70, 90, 11, 22, colour, 4)])


def portrait(sign, coat, hair):
    return manifest(sign, "An NPC's bust in the dialog and the quest trace, 160 × 200 from its top left.", [
        rect(20, 110, 120, 90, coat, 24), rect(40, 20, 80, 90, 0xF0C8A0, 36),
        rect(36, 12, 88, 26, hair, 12), rect(52, 58, 10, 10, 0x302010, 5),
        rect(98, 58, 10, 10, 0x302010, 5)])


def quest_mark(flag, mark, colour):
    return "\n".join([
        f'<movie name="{flag}" root="Icon">',
        "  <!-- A quest mark over an NPC's name, centred on the origin and above it. -->",
        '  <sprite class="Icon">',
        rect(-15, -44, 30, 38, 0x302010, 8), rect(-13, -42, 26, 34, colour, 7),
        f'    <text x="-15" y="-44" width="30" height="36" size="26" bold="true" color="0x302010" '
        f'align="center" selectable="false">{mark}</text>',
        "  </sprite>", "</movie>", ""])


def drama_head(sign, colour):
    return "\n".join([
        f'<movie name="{sign}" root="HeadIcon">',
        f'  <!-- Head icon of the player\'s sign "{sign}" in the dialogue boxes: 120x140, drawn from',
        "       its top-left corner; the code stands it on the box's head-icon holder. -->",
        '  <sprite class="HeadIcon">',
        rect(0, 0, 120, 140, colour, 16), rect(30, 20, 60, 60, 0xF0C8A0, 30),
        "  </sprite>", "</movie>", ""])


MANIFESTS = ([(f"icons/role/{sign}.movie", lambda s=sign, c=colour: role_figure(s, c))
              for sign, colour in ROLE_COLOURS] +
             [(f"icons/npc_dialog/{sign}.movie", lambda s=sign, c=coat, h=hair: portrait(s, c, h))
              for sign, coat, hair in PORTRAITS] +
             [(f"icons/npc/{flag}.movie", lambda f=flag, m=mark, c=colour: quest_mark(f, m, c))
              for flag, mark, colour in QUEST_MARKS] +
             [(f"drama/HeadIcon/{sign}.movie", lambda s=sign, c=colour: drama_head(s, c))
              for sign, colour in ROLE_COLOURS if sign != "RenLeiNan"])


# The scenes' and battles' music: half a second of silent MPEG-1 Layer III frames (48 kHz
# mono at 32 kbit/s, 96 bytes a frame, every side-information bit zero), which the sound
# layer decodes like any track.
SOUNDS = ["town_1.mp3", "town_3.mp3", "mission_1.mp3", "wolf.mp3", "bandit.mp3", "default.mp3", "BossWar.mp3"]


def silent_mp3(frames=21):
    frame = bytes([0xFF, 0xFB, 0x14, 0xC0]) + bytes(92)
    return frame * frames


PICTURES = [
    ("launcher.movie/img/background.png", 1, 120, lambda: gradient(1, 120, (20, 40, 80), (5, 10, 20))),
    ("launcher.movie/img/ball.png", 16, 16, ball),
    ("launcher.movie/img/bar.png", 1, 14, bar),
    ("init_loading.movie/img/background.png", 1, 120,
     lambda: gradient(1, 120, (50, 30, 20), (10, 5, 5))),
    ("init_loading.movie/img/ball.png", 16, 16, ball),
    ("init_loading.movie/img/bar.png", 1, 14, bar),
    ("panel_loading.movie/img/ball.png", 16, 16, ball),
    ("panel_loading.movie/img/bar.png", 1, 14, bar),
    ("login.movie/img/background.png", 1, 120, lambda: gradient(1, 120, (30, 60, 50), (5, 15, 10))),
    ("tip2.movie/img/alert.png", 40, 40, lambda: tip_icon("alert")),
    ("tip2.movie/img/success.png", 40, 40, lambda: tip_icon("success")),
    ("tip2.movie/img/failure.png", 40, 40, lambda: tip_icon("failure")),
    ("tip2.movie/img/process.png", 40, 40, lambda: tip_icon("process")),
    ("tip2.movie/img/tip.png", 40, 40, lambda: tip_icon("tip")),
    ("map.movie/img/error.png", 48, 48, error_image),
    ("map/town/YueHeCun/miniJPG.jpg", 469, 122, town_preview),
    ("map/build/house.png", 150, 120, house),
    ("map/town/DaLiang/miniJPG.jpg", 469, 122, city_preview),
    ("map/town/DaLiang/map.movie/far.png", 1200, 487,
     lambda: gradient(1200, 487, (200, 170, 130), (230, 220, 200))),
    ("map/town/DaLiang/map.movie/middle.png", 1875, 487, city_back_middle),
    ("map/town/DaLiang/map.movie/top.png", 1875, 40, town_back_top),
    ("map/town/DaLiang/map.movie/name.png", 120, 30, lambda: town_name("DaLiang")),
    ("map/town/YueHeCun/map.movie/far.png", 1200, 487,
     lambda: gradient(1200, 487, (150, 190, 230), (220, 230, 240))),
    ("map/town/YueHeCun/map.movie/middle.png", 1875, 487, town_back_middle),
    ("map/town/YueHeCun/map.movie/top.png", 1875, 40, town_back_top),
    ("map/town/YueHeCun/map.movie/name.png", 120, 30, lambda: town_name("YueHeCun")),
    ("icons/goods/12010001.jpg", 50, 50, potion),
    ("icons/goods/10010001.jpg", 50, 50, sword),
    ("icons/goods/10020001.jpg", 50, 50, cloth),
    ("icons/goods/12040001.jpg", 50, 50, luck_stone),
    ("map.movie/img/name_low.png", 240, 44, lambda: blocks(240, 44, [(0, 0, 240, 44, (26, 18, 8, 200))])),
    ("guide.movie/img/arrow_lr.png", 180, 66, guide_arrow_lr),
    ("guide.movie/img/arrow_tb.png", 130, 75, guide_arrow_tb),
    ("roles/war/RenLeiNan.movie/sheet.png", 693, 393,
     lambda: role_sheet((60, 90, 200), (30, 40, 90), 1)),
    ("roles/war/monster_1.movie/sheet.png", 693, 393,
     lambda: role_sheet((120, 110, 100), (70, 50, 40), -1)),
    ("roles/war/monster_2.movie/sheet.png", 693, 393,
     lambda: role_sheet((90, 130, 80), (40, 70, 30), -1)),
    ("roles/war/N_shanzei.movie/sheet.png", 693, 393,
     lambda: role_sheet((150, 60, 40), (80, 30, 20), -1)),
    ("roles/stunts/skill_2001.movie/f1.png", 48, 48, lambda: effect_frame(8, (255, 140, 30))),
    ("roles/stunts/skill_2001.movie/f2.png", 48, 48, lambda: effect_frame(15, (255, 110, 20))),
    ("roles/stunts/skill_2001.movie/f3.png", 48, 48, lambda: effect_frame(22, (230, 70, 10))),
    ("roles/stunts/skill_cast.movie/f1.png", 48, 48, lambda: effect_frame(10, (120, 200, 255))),
    ("roles/stunts/skill_cast.movie/f2.png", 48, 48, lambda: effect_frame(18, (90, 160, 255))),
    ("map/mission/YueHeCun/m1101/war_icon.png", 60, 60, mission_war_icon),
    ("war_resources.movie/img/shadow.png", 60, 20, war_shadow),
    ("war_resources.movie/img/defense.png", 1476, 183, war_defense),
    ("war_resources.movie/img/edge_up.png", 1, 40, lambda: gradient(1, 40, (10, 5, 0), (60, 40, 20))),
    ("war_resources.movie/img/edge_down.png", 1, 50,
     lambda: gradient(1, 50, (60, 40, 20), (10, 5, 0))),
] + feature_war_pictures() + role_heads() + duel_pictures() + standin_pictures() + role_war_pictures() + stone_pictures() + guardian_war_pictures()


def write(path, data):
    target = os.path.normpath(os.path.join(ROOT, path))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(data)


def check_unlock_icons():
    """Lists the unlock window's picture of each unlock row of the stand-in configuration and
    whether the resources hold it; false when one is missing."""
    held = True
    for row in unlock_rows():
        path = f"icons/trigger/{row.get('icon')}.jpg"
        found = os.path.isfile(os.path.join(ROOT, path))
        held = held and found
        print(f"{'held' if found else 'MISSING'}  {path}  ({row.get('name')})")
    return held


def main():
    if sys.argv[1:] == ["--check-unlock-icons"]:
        sys.exit(0 if check_unlock_icons() else 1)
    for path, width, height, make in PICTURES:
        write(path, png(width, height, make()))
    for folder, make in MANIFESTS:
        write(folder + "/manifest.xml", make().encode("utf-8"))
    with open(os.path.join(ROOT, "roles/war/RenLeiNan.movie/RoleBmd.xml"), "rb") as layout:
        sheet_layout = layout.read()
    for sign, _, _ in ROLE_WAR_SIGNS:
        write(f"roles/war/{sign}.movie/manifest.xml", role_war_movie(sign).encode("utf-8"))
        write(f"roles/war/{sign}.movie/RoleBmd.xml", sheet_layout)
    with open(os.path.join(ROOT, "roles/war/monster_2.movie/RoleBmd.xml"), "rb") as layout:
        monster_layout = layout.read()
    for model, _ in GUARDIAN_MODELS:
        write(f"roles/war/{model}.movie/manifest.xml", role_war_movie(model).encode("utf-8"))
        write(f"roles/war/{model}.movie/RoleBmd.xml", monster_layout)
    write_bosses()
    for name, _ in HOME_EFFECTS:
        write(f"home/effect/{name}.movie/manifest.xml", home_effect_movie(name).encode("utf-8"))
    for name in SOUNDS:
        write("map/sound/" + name, silent_mp3())


if __name__ == "__main__":
    main()
