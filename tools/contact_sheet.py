#!/usr/bin/env python3
"""Lays every built picture of the manifest on one sheet, to look the art over at a glance.

Usage: python3 tools/contact_sheet.py <built resources dir> <out.png> [name-prefix ...]
Each picture is shown at its size in points on a checkerboard (so transparency shows), with its
name underneath; a picture missing from the build shows as a red box.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "..", "resources", "art", "manifest.txt")


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: contact_sheet.py <built resources dir> <out.png> [name-prefix ...]")
    built, out, prefixes = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    entries = []
    for raw in open(MANIFEST):
        raw = raw.strip()
        if raw and not raw.startswith("#"):
            name, w, h = raw.split()
            if not prefixes or any(name.startswith(p) for p in prefixes):
                entries.append((name, int(w), int(h)))
    sheet_w, pad, x, y, row_h, parts = 1000, 12, 12, 12, 0, []
    for name, w, h in entries:
        if x + w > sheet_w and x > pad:
            x, y, row_h = pad, y + row_h + 22, 0
        file = os.path.join(built, name)
        parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#check)"/>')
        if os.path.exists(file):
            parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{name}"/>')
        else:
            parts.append(
                f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="red" stroke-width="3"/>'
            )
        parts.append(
            f'<text x="{x}" y="{y + h + 13}" font-family="Liberation Sans" font-size="10">{name} '
            f'{w}x{h}</text>'
        )
        x += max(w, len(name) * 6 + 40) + pad
        row_h = max(row_h, h)
    total_h = y + row_h + 30
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w}" height="{total_h}">'
           '<defs><pattern id="check" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#ddd"/><rect width="8" height="8" fill="#fff"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#fff"/></pattern></defs>'
           f'<rect width="{sheet_w}" height="{total_h}" fill="#888"/>' + "".join(parts) + "</svg>")
    # librsvg only loads pictures that lie beside (or below) the document, so the sheet is written there.
    sheet_svg = os.path.join(built, ".contact-sheet.svg")
    with open(sheet_svg, "w") as f:
        f.write(doc)
    subprocess.run(["rsvg-convert", "--format", "png", "--output", out, sheet_svg], check=True)
    os.remove(sheet_svg)


if __name__ == "__main__":
    main()
