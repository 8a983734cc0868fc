#!/usr/bin/env python3
"""Draws the planner's small images and writes them as 24-bit strips with
magenta (255, 0, 255) where they are transparent:

  ScrollMarks17059.bmp         32 x 8: the marks for appointments cut off
                               above (image 0, pointing up) and below
                               (image 1, pointing down) a day
  AppointmentImages17062.bmp   96 x 16: six 16 x 16 appointment images:
                               0 recurring, 1 changed occurrence, 2 bell,
                               3 lock, 4 flag, 5 note

Usage: make_planner_images.py OUTPUT_DIRECTORY
"""

import math
import os
import struct
import sys

MASK = (255, 0, 255)


class Strip:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[MASK] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def save(self, path):
        row = (self.width * 3 + 3) & ~3
        size = 54 + row * self.height
        with open(path, "wb") as out:
            out.write(b"BM" + struct.pack("<IHHI", size, 0, 0, 54))
            out.write(struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, row * self.height,
                                  2835, 2835, 0, 0))
            for y in reversed(range(self.height)):
                line = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in self.pixels[y])
                out.write(line + b"\0" * (row - self.width * 3))


def triangle(strip, left, up, fill, edge):
    # An 11-pixel wide arrow head centred in a 16 x 8 cell.
    for step in range(6):
        y = (6 - step) if up else (1 + step)
        for x in range(left + 2 + step, left + 13 - step):
            border = x in (left + 2 + step, left + 12 - step) or step == 0
            strip.put(x, y, edge if border else fill)


def ring(strip, left, colour, gap):
    for angle in range(0, 360, 4):
        if gap[0] <= angle <= gap[1]:
            continue
        for radius in (5.0, 5.6):
            x = left + 8 + radius * math.cos(math.radians(angle))
            y = 8 - radius * math.sin(math.radians(angle))
            strip.put(int(round(x)), int(round(y)), colour)
    # Arrow head at the end of the gap.
    strip.rect(left + 11, 3, left + 15, 4, colour)
    strip.rect(left + 13, 1, left + 14, 6, colour)


def main():
    out = sys.argv[1]
    marks = Strip(32, 8)
    triangle(marks, 0, True, (255, 255, 255), (64, 64, 64))
    triangle(marks, 16, False, (255, 255, 255), (64, 64, 64))
    marks.save(os.path.join(out, "ScrollMarks17059.bmp"))

    images = Strip(96, 16)
    blue = (0, 64, 160)
    ring(images, 0, blue, (20, 70))
    ring(images, 16, blue, (20, 70))
    for i in range(11):
        images.put(16 + 3 + i, 13 - i, (200, 0, 0))
        images.put(16 + 4 + i, 13 - i, (200, 0, 0))
    gold = (200, 150, 0)
    images.rect(32 + 5, 4, 32 + 11, 11, gold)
    images.rect(32 + 3, 11, 32 + 13, 12, gold)
    images.rect(32 + 7, 12, 32 + 9, 14, gold)
    images.rect(32 + 7, 2, 32 + 9, 4, gold)
    grey = (96, 96, 96)
    images.rect(48 + 4, 8, 48 + 12, 14, grey)
    for y in range(3, 8):
        images.put(48 + 5, y, grey)
        images.put(48 + 10, y, grey)
    images.rect(48 + 6, 2, 48 + 10, 3, grey)
    red = (200, 0, 0)
    images.rect(64 + 4, 2, 64 + 5, 15, (64, 64, 64))
    images.rect(64 + 5, 2, 64 + 13, 8, red)
    paper = (255, 255, 200)
    images.rect(80 + 3, 2, 80 + 13, 14, paper)
    for y in (5, 8, 11):
        images.rect(80 + 5, y, 80 + 11, y + 1, (96, 96, 96))
    images.save(os.path.join(out, "AppointmentImages17062.bmp"))


if __name__ == "__main__":
    main()
