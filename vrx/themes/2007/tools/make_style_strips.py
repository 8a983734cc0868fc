#!/usr/bin/env python3
"""Writes the bitmap strips the 2007 look's tests load, 24 bits per pixel.

  RendererTestStrip.bmp  20 x 48: three 20 x 16 images stacked top to bottom,
                         each cut into corners (left 3, top 3, right 3,
                         bottom 4), sides and interior. Every region of image
                         k is one colour: red = 20 x region (1 top-left,
                         2 top, 3 top-right, 4 left, 5 interior, 6 right,
                         7 bottom-left, 8 bottom, 9 bottom-right),
                         green = 40 + 40 k, blue = 0x80.

  FrameBorder18004.bmp   20 x 32: the frame border, active and inactive
  CaptionBorder18005.bmp  20 x 32: the caption background, active and inactive
                         (a 4-pixel edge around a lighter middle).

  RibbonButtonCheck18014.bmp  14 x 168: the check boxes (check_pixel).

  RibbonCategoryTabSeparator18039.bmp  20 x 16, 32 bits: TAB_SEPARATOR, opaque.
  RibbonPanelSeparator18042.bmp  2 x 40: the columns of RIBBON_SEPARATOR.

  Caption<Name><id>.bmp  10 x 40, 32 bits with alpha: the frame caption
                         buttons' glyphs, a row per state (GLYPH_SHAPES).

  MenuItemCheck18009.bmp, StatusSizeBox18044.bmp  the menu check mark
                         (normal, disabled) and the size grip, 20 x 16
                         images on the TRANSPARENT colour (255, 0, 255).
  MenuItemShowAll18011.bmp  20 x 32: the show-all item (normal, hot), framed
                         as the strips below with a chevron over it.
  Gripper18003.bmp       4 x 4: the toolbar gripper's dot.
  PopupResizeIcon<HV|V><id>.bmp  8 x 8: the resize bar's icons, one ink each.

  The bars' and menus' strips (<name><id>.bmp) are 20 x 16 images, each a
  3-pixel edge around a middle of its own colour; the table STRIPS below
  gives every image's (edge, middle) colours, which the look's tests probe
  for; an image may name a third colour for its top edge alone, so that a
  flipped image shows which way up it is. A renderer's images are stacked top to bottom, an image list's
  (IMAGE_LISTS) lie side by side.

Usage: make_style_strips.py OUTPUT_DIRECTORY
"""

import os
import struct
import sys


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), y counted from the top."""
    row_size = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_bmp32(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y counted from the top; not premultiplied."""
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixel(x, y)
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


# The frame caption's glyphs, 10 x 10, four rows one below the other
# (normal, hot, pressed, inactive frame), opaque glyph on a clear ground.
GLYPH_SIZE = 10
GLYPH_ROW_COLOURS = [(21, 66, 139), (0, 0, 0), (122, 44, 0), (140, 150, 165)]
GLYPH_SHAPES = {
    # Two diagonals two pixels thick: the centre is always on the glyph.
    18047: ("CaptionClose", lambda x, y: 1 <= x <= 8 and 1 <= y <= 8 and (x - y in (0, 1) or x + y in (9, 10))),
    18049: ("CaptionMaximize", lambda x, y: 1 <= x <= 8 and 1 <= y <= 8 and (y <= 2 or y == 8 or x in (1, 8))),
    18051: ("CaptionMinimize", lambda x, y: 2 <= x <= 7 and 7 <= y <= 8),
    18053: ("CaptionRestore", lambda x, y: (3 <= x <= 8 and 1 <= y <= 6 and (y <= 2 or y == 6 or x in (3, 8)))
            or (1 <= x <= 6 and 3 <= y <= 8 and (y <= 4 or y == 8 or x in (1, 6)))),
}


def glyph_pixel(shape):
    def pixel(x, y):
        row, y = divmod(y, GLYPH_SIZE)
        if shape(x, y):
            return GLYPH_ROW_COLOURS[row] + (255,)
        return (0, 0, 0, 0)
    return pixel


# The check box strip: 14 x 14 boxes one below the other, four looks
# (normal, hot, pressed, disabled) for each of clear, checked and
# indeterminate (image k = 4 x state + look). Each has a one-pixel edge
# (90, 40 + 10k, 200) around a light interior (235, 250 - 5k, 255); a
# checked box carries a tick and an indeterminate one a square, in
# (30 + 10k, 60, 120), both through the box's centre (7, 7).
CHECK_SIZE = 14
CHECK_IMAGES = 12


def check_edge(k):
    return (90, 40 + 10 * k, 200)


def check_interior(k):
    return (235, 250 - 5 * k, 255)


def check_mark(k):
    return (30 + 10 * k, 60, 120)


def on_tick(x, y):
    for (x0, y0, x1, y1) in ((3, 7, 5, 9), (5, 9, 10, 4)):
        for t in range(abs(x1 - x0) + 1):
            px = x0 + t
            py = y0 + (t if y1 > y0 else -t)
            if x == px and y in (py, py + 1):
                return True
    return False


def check_pixel(x, y):
    k, y = divmod(y, CHECK_SIZE)
    if x == 0 or y == 0 or x == CHECK_SIZE - 1 or y == CHECK_SIZE - 1:
        return check_edge(k)
    state = k // 4
    if (state == 1 and on_tick(x, y)) or (state == 2 and 4 <= x <= 9 and 4 <= y <= 9):
        return check_mark(k)
    return check_interior(k)


def renderer_test_pixel(x, y):
    width, height = 20, 16
    left, top, right, bottom = 3, 3, 3, 4
    k, y = divmod(y, height)
    column = 0 if x < left else (2 if x >= width - right else 1)
    row = 0 if y < top else (2 if y >= height - bottom else 1)
    region = 1 + row * 3 + column
    return (20 * region, 40 + 40 * k, 0x80)


def border_pixel(edge, middle_active, middle_inactive):
    """Two 20 x 16 images: an edge colour 4 pixels wide around a middle."""
    def pixel(x, y):
        k, y = divmod(y, 16)
        if x < 4 or x >= 16 or y < 4 or y >= 12:
            return edge[k]
        return (middle_active, middle_inactive)[k]
    return pixel


# id: (file, [(edge, middle) per image]).
STRIPS = {
    18006: ("MenuHighlighted", [((255, 189, 105), (255, 231, 162))]),
    18007: ("MenuHighlightedDisabled", [((196, 196, 196), (238, 238, 238))]),
    18008: ("MenuItemBack", [((255, 171, 63), (255, 213, 140)), ((170, 170, 170), (230, 230, 230))]),
    18065: ("StatusBack", [((70, 110, 180), (205, 222, 246)), ((150, 150, 170), (226, 230, 238))]),
    18066: ("StatusBackExt", [((40, 80, 140), (168, 196, 232)), ((120, 125, 140), (200, 206, 216))]),
    18216: ("MenuButtonBorder", [((255, 171, 63), (255, 171, 63))]),
    18012: ("MenuBarButton", [((255, 189, 105), (255, 241, 180)), ((142, 129, 101), (255, 177, 109))]),
    18013: ("PopupBorder", [((134, 134, 134), (250, 250, 250))]),
    18055: ("Tab3D", [((120, 140, 170), (200, 215, 235), (10, 20, 30)),
                      ((130, 150, 180), (225, 235, 250)),
                      ((140, 160, 190), (235, 242, 252)),
                      ((59, 97, 156), (250, 252, 255)),
                      ((255, 171, 63), (255, 236, 176))]),
    18069: ("TabFlat", [((210, 220, 235), (240, 244, 250)),
                        ((150, 170, 200), (220, 230, 245)),
                        ((59, 97, 156), (255, 255, 255))]),
    18056: ("TaskScrollButton", [((150, 170, 200), (215, 228, 243)), ((255, 171, 63), (255, 231, 162))]),
    18067: ("OutlookPageButton", [((140, 160, 190), (210, 225, 245)),
                                  ((255, 189, 105), (255, 241, 200)),
                                  ((251, 140, 60), (255, 208, 134)),
                                  ((251, 140, 60), (250, 180, 100))]),
    18058: ("ToolbarButton", [((200, 200, 200), (235, 235, 235)),
                              ((255, 189, 105), (255, 236, 176)),
                              ((251, 140, 60), (254, 177, 100)),
                              ((255, 171, 63), (255, 214, 154)),
                              ((251, 140, 60), (255, 199, 120))]),
    18035: ("RibbonButtonSmall", [((160, 180, 210), (230, 238, 250)),
                                  ((251, 140, 60), (255, 200, 120)),
                                  ((255, 171, 63), (255, 226, 160))]),
    18034: ("RibbonButtonLarge", [((160, 180, 210), (225, 235, 250)),
                                  ((251, 140, 60), (255, 195, 115)),
                                  ((255, 171, 63), (255, 222, 150))]),
    # The launch icon: idle, hot, pressed.
    18028: ("RibbonLaunchIcon", [((60, 60, 60), (250, 250, 250)), ((60, 60, 60), (255, 230, 160)),
                                 ((60, 60, 60), (255, 200, 120))]),
    18045: ("CaptionButton", [((229, 150, 60), (255, 236, 170)), ((196, 108, 40), (250, 188, 108))]),
    18057: ("ToolbarTear", [((90, 120, 160), (200, 215, 235))]),
    18212: ("PopupResizeBarBack", [((150, 160, 175), (235, 238, 242))]),
}



# The ribbon's strips: image k of a strip has a light blue middle of
# (150 + green / 2, 210 + 4 k, 130 + red / 2) around a dark blue edge of
# (green / 2, 60 + 4 k, red - 100), the (red, green) pair naming the strip,
# so that the style's dark blue texts read on them: id: (file, red, green,
# images).
RIBBON_STRIPS = {
    18037: ("RibbonCategoryBack", 200, 10, 1),
    18041: ("RibbonPanelBackTop", 200, 20, 2),
    18040: ("RibbonPanelBackBottom", 200, 30, 2),
    18060: ("RibbonMainBack", 200, 40, 1),
    18015: ("RibbonButtonDefault", 200, 50, 3),
    18029: ("RibbonMainButton", 200, 60, 3),
    18020: ("RibbonGroupS", 210, 10, 5),
    18017: ("RibbonGroupF", 210, 20, 5),
    18019: ("RibbonGroupM", 210, 30, 5),
    18018: ("RibbonGroupL", 210, 40, 5),
    18021: ("RibbonGroupMenuFC", 220, 10, 7),
    18022: ("RibbonGroupMenuFM", 220, 20, 6),
    18025: ("RibbonGroupMenuMC", 220, 30, 7),
    18026: ("RibbonGroupMenuMM", 220, 40, 6),
    18023: ("RibbonGroupMenuLC", 220, 50, 7),
    18024: ("RibbonGroupMenuLM", 220, 60, 6),
    18030: ("RibbonMenuHC", 230, 10, 6),
    18031: ("RibbonMenuHM", 230, 20, 6),
    18032: ("RibbonMenuVC", 230, 30, 6),
    18033: ("RibbonMenuVM", 230, 40, 6),
    18038: ("RibbonCategoryTab", 240, 10, 5),
    18027: ("RibbonLaunchButton", 240, 30, 4),
    18016: ("RibbonButtonDefaultIcon", 240, 40, 1),
    18036: ("RibbonCaptionQA", 240, 50, 1),
    18061: ("RibbonMainBorder", 240, 60, 1),
    18062: ("RibbonMainPanelButton", 240, 70, 3),
    18064: ("RibbonPanelQAT", 240, 80, 1),
    18200: ("RibbonStatusPaneButton", 240, 90, 2),
    18201: ("RibbonSliderThumb", 240, 100, 3),
    18202: ("RibbonSliderPlus", 240, 110, 3),
    18203: ("RibbonSliderMinus", 240, 120, 3),
    18209: ("RibbonBorderQAT", 240, 130, 1),
    18210: ("RibbonBorderFloaty", 240, 170, 1),
    18070: ("RibbonPaletteTop", 240, 140, 4),
    18071: ("RibbonPaletteMiddle", 240, 150, 4),
    18072: ("RibbonPaletteBottom", 240, 160, 4),
    18074: ("RibbonContextPanelBackTop", 250, 10, 2),
    18073: ("RibbonContextPanelBackBottom", 250, 20, 2),
    18075: ("RibbonContextSeparator", 250, 30, 1),
    # The first context colour's four strips; the other six follow below.
    18080: ("RibbonContext1Default", 250, 40, 3),
    18081: ("RibbonContext1Tab", 250, 50, 5),
    18082: ("RibbonContext1Caption", 250, 60, 1),
    18083: ("RibbonContext1Back", 250, 70, 1),
}

for _id, (_name, _red, _green, _count) in RIBBON_STRIPS.items():
    STRIPS[_id] = (_name, [((_green // 2, 60 + 4 * k, _red - 100), (150 + _green // 2, 210 + 4 * k, 130 + _red // 2))
                           for k in range(_count)])

# The active category's tab (image 3) has a white middle, so that it stands
# out from the others, whose middles are the light blue of the category.
STRIPS[18038][1][3] = (STRIPS[18038][1][3][0], (255, 255, 255))

# Context colours 2 to 7, ten ids apart from 18090: each strip a light tint
# of the context's hue around its dark shade, image k a little lighter, so
# that a context's tab, caption, panel ground and panel button show in its
# own colour: context: hue.
CONTEXT_HUES = {
    2: (239, 189, 55),
    3: (253, 229, 27),
    4: (113, 190, 89),
    5: (128, 181, 196),
    6: (114, 163, 224),
    7: (214, 178, 209),
}
CONTEXT_PARTS = (("Default", 3), ("Tab", 5), ("Caption", 1), ("Back", 1))


def _shade(hue, k):
    return tuple(c // 2 + 4 * k for c in hue)


def _tint(hue, k):
    return tuple(min(255, (c + 255) // 2 + 2 * k) for c in hue)


for _context, _hue in CONTEXT_HUES.items():
    for _part, (_name, _count) in enumerate(CONTEXT_PARTS):
        STRIPS[18080 + 10 * (_context - 1) + _part] = (
            "RibbonContext%d%s" % (_context, _name), [(_shade(_hue, k), _tint(_hue, k)) for k in range(_count)])

TAB_SEPARATOR = (20, 40, 200)
RIBBON_SEPARATOR = [(130, 60, 150), (245, 230, 250)]

# Read as image lists rather than renderers.
IMAGE_LISTS = {18009, 18044, 18028, 18057}

# The toolbar gripper: one 4 x 4 image, a dark 2 x 2 dot at its top left on
# a light ground.
GRIPPER_DARK = (60, 90, 130)
GRIPPER_LIGHT = (230, 240, 250)

# The popup resize bar's icons, each one 8 x 8 image of one ink: id: (file, ink).
RESIZE_ICONS = {
    18213: ("PopupResizeIconHV", (20, 40, 60)),
    18214: ("PopupResizeIconV", (30, 50, 70)),
}

# The glyph strips: 20 x 16 images side by side on the colour the markup
# names TRANSPARENT.
TRANSPARENT = (255, 0, 255)

# The menu check mark: the check box's tick, moved 3 right and 1 down, in
# the ink of its image (normal, disabled).
MENU_CHECK_INK = [(40, 80, 160), (120, 120, 120)]


def menu_check_pixel(x, y):
    k, x = divmod(x, 20)
    return MENU_CHECK_INK[k] if on_tick(x - 3, y - 1) else TRANSPARENT


# The size grip: a triangle of six dots in the image's bottom-right 12 x 12,
# each a 2 x 2 dark square with a light edge to its right and below.
GRIP_DARK = (86, 125, 176)
GRIP_LIGHT = (216, 228, 243)


def size_grip_pixel(x, y):
    i, dx = divmod(x - 8, 4)
    j, dy = divmod(y - 4, 4)
    if x < 8 or y < 4 or i + j < 2 or dx == 3 or dy == 3:
        return TRANSPARENT
    return GRIP_DARK if dx < 2 and dy < 2 else GRIP_LIGHT


# The show-all item: a framed image per state (normal, hot) with a chevron
# over it, two downward V's two pixels thick, in one ink.
SHOW_ALL_IMAGES = [((190, 200, 215), (228, 234, 242)), ((255, 171, 63), (255, 220, 160))]
SHOW_ALL_INK = (21, 66, 139)


def on_chevron(x, y):
    for top in (4, 8):
        for d in range(3):
            if x in (7 + d, 12 - d) and y in (top + d, top + d + 1):
                return True
    return False


def show_all_pixel(x, y):
    k, y = divmod(y, 16)
    return SHOW_ALL_INK if on_chevron(x, y) else framed_pixel(SHOW_ALL_IMAGES, False)(x, y + 16 * k)


# The launch icon's arrow, pointing down and right in the edge's ink, so
# that the icon shows a glyph rather than an empty box; the image's centre
# (10, 8) keeps the middle colour.
def on_launch_arrow(x, y):
    return (8 <= x <= 12 and y == x - 1) or (y == 11 and 10 <= x <= 12) or (x == 12 and 9 <= y <= 11)


def launch_icon_pixel(x, y):
    images = STRIPS[18028][1]
    k, image_x = divmod(x, 20)
    if on_launch_arrow(image_x, y):
        return images[k][0]
    return framed_pixel(images, True)(x, y)


def framed_pixel(images, side_by_side):
    def pixel(x, y):
        if side_by_side:
            k, x = divmod(x, 20)
        else:
            k, y = divmod(y, 16)
        edge, middle = images[k][:2]
        if y < 3 and len(images[k]) > 2:
            return images[k][2]
        if x < 3 or x >= 17 or y < 3 or y >= 13:
            return edge
        return middle
    return pixel


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "RendererTestStrip.bmp"), 20, 48, renderer_test_pixel)
    write_bmp(os.path.join(out, "FrameBorder18004.bmp"), 20, 32,
              border_pixel(((101, 147, 207), (160, 180, 210)), (191, 219, 255), (215, 228, 242)))
    write_bmp(os.path.join(out, "CaptionBorder18005.bmp"), 20, 32,
              border_pixel(((59, 97, 156), (140, 160, 190)), (175, 210, 255), (213, 226, 243)))
    write_bmp(os.path.join(out, "RibbonButtonCheck18014.bmp"), CHECK_SIZE, CHECK_SIZE * CHECK_IMAGES, check_pixel)
    # The line between category tabs, one opaque colour with alpha, so that
    # the look's opacity shows.
    write_bmp32(os.path.join(out, "RibbonCategoryTabSeparator18039.bmp"), 20, 16, lambda x, y: TAB_SEPARATOR + (255,))
    # The ribbon panels' separator: a dark and a light column.
    write_bmp(os.path.join(out, "RibbonPanelSeparator18042.bmp"), 2, 40,
              lambda x, y: RIBBON_SEPARATOR[x])
    # The pane border: a dark and a light column, as wide as a divider.
    write_bmp(os.path.join(out, "StatusPaneBorder18043.bmp"), 2, 16,
              lambda x, y: (120, 150, 190) if x == 0 else (250, 252, 255))
    for bitmap_id, (name, shape) in GLYPH_SHAPES.items():
        write_bmp32(os.path.join(out, "%s%d.bmp" % (name, bitmap_id)), GLYPH_SIZE, 4 * GLYPH_SIZE,
                    glyph_pixel(shape))
    write_bmp(os.path.join(out, "MenuItemCheck18009.bmp"), 20 * len(MENU_CHECK_INK), 16, menu_check_pixel)
    write_bmp(os.path.join(out, "StatusSizeBox18044.bmp"), 20, 16, size_grip_pixel)
    write_bmp(os.path.join(out, "Gripper18003.bmp"), 4, 4,
              lambda x, y: GRIPPER_DARK if x < 2 and y < 2 else GRIPPER_LIGHT)
    for bitmap_id, (name, ink) in RESIZE_ICONS.items():
        write_bmp(os.path.join(out, "%s%d.bmp" % (name, bitmap_id)), 8, 8, lambda x, y, ink=ink: ink)
    write_bmp(os.path.join(out, "MenuItemShowAll18011.bmp"), 20, 16 * len(SHOW_ALL_IMAGES), show_all_pixel)
    for bitmap_id, (name, images) in STRIPS.items():
        side_by_side = bitmap_id in IMAGE_LISTS
        width, height = (20 * len(images), 16) if side_by_side else (20, 16 * len(images))
        pixel = launch_icon_pixel if bitmap_id == 18028 else framed_pixel(images, side_by_side)
        write_bmp(os.path.join(out, "%s%d.bmp" % (name, bitmap_id)), width, height, pixel)


if __name__ == "__main__":
    main()
