#!/usr/bin/env python3
"""Boxes of two windows on a screenshot, compared and counted, without an image library.

  window_boxes.py SCREEN.rgb WIDTH same AX AY BX BY BOX...
      exit 0 when each box (W,H,X,Y in twips of the layout, 15 a pixel) holds the same pixels in the
      window at AX,AY as in the one at BX,BY; else 1, naming the first box that differs.
  window_boxes.py SCREEN.rgb WIDTH count AX AY RRGGBB BOX
      prints how many pixels of that colour the box holds.

SCREEN.rgb is the screen as raw 8-bit RGB (convert screen.png -depth 8 rgb:SCREEN.rgb).
"""
import sys


def box_pixels(data, width, x0, y0, box):
    w, h, x, y = (int(v) // 15 for v in box.split(","))
    rows = []
    for row in range(y0 + y, y0 + y + h):
        start = (row * width + x0 + x) * 3
        rows.append(data[start:start + w * 3])
    return b"".join(rows)


def main(argv):
    with open(argv[0], "rb") as f:
        data = f.read()
    width = int(argv[1])
    if argv[2] == "same":
        ax, ay, bx, by = map(int, argv[3:7])
        for box in argv[7:]:
            if box_pixels(data, width, ax, ay, box) != box_pixels(data, width, bx, by, box):
                print(f"box {box} differs")
                return 1
        return 0
    if argv[2] == "count":
        ax, ay = map(int, argv[3:5])
        colour = bytes.fromhex(argv[5])
        pixels = box_pixels(data, width, ax, ay, argv[6])
        print(sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == colour))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
