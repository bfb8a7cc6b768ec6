#!/usr/bin/env python3
"""Draws the game's pictures as SVG sources into resources/art/ (run by hand: python3 tools/draw_art.py
[names...]; with names, only those pictures are written).

The SVGs it writes are committed and are what the build rasterises; the pen (tools/art/pen.py) keeps
one look across them: flat colours, dark brown outlines, rounded shapes on warm paper, Comic Neue
lettering. Each family of pictures is a module of its own in tools/art/ with a draw() that calls
picture(name, w, h, svg_body) for each of its pictures; a stage's drawings sit under the stage's
name there. Sizes are in points and must match resources/art/manifest.txt (the build checks).
Pictures drawn by hand can sit beside these; the script only overwrites the files it draws.
"""
import importlib
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art.pen import drawn, svg  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "art")


def draw_families():
    """Every module of tools/art/ but the pen, in name order; a picture drawn twice is an error."""
    seen = {}
    for info in sorted(pkgutil.iter_modules(art.__path__), key=lambda m: m.name):
        if info.name == "pen":
            continue
        module = importlib.import_module(f"art.{info.name}")
        before = set(drawn)
        module.draw()
        for name in set(drawn) - before:
            seen[name] = info.name
    return seen


def write_all(only=None):
    os.makedirs(ART, exist_ok=True)
    for name, (w, h, body) in drawn.items():
        if only and name not in only:
            continue
        out = os.path.join(ART, os.path.splitext(name)[0] + ".svg")
        with open(out, "w") as f:
            f.write(svg(w, h, body))
    return drawn


if __name__ == "__main__":
    draw_families()
    write_all(set(sys.argv[1:]) or None)
    for name, (w, h, _) in sorted(drawn.items()):
        print(f"{name} {w} {h}")
