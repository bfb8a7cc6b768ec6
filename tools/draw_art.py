#!/usr/bin/env python3
"""Draws the game's pictures as SVG sources into resources/art/ and writes the size lines of
resources/art/manifest.txt from the same drawings (`make art`, or python3 tools/draw_art.py
[names...]; with names, only those pictures are written, the manifest always in full).
python3 tools/draw_art.py --check draws everything into a temporary folder and compares it with
what is committed, naming each file that differs (the tools.art test runs it).

The SVGs it writes are committed and are what the build rasterises; the pen (tools/art/pen.py) keeps
one look across them: flat colours, dark brown outlines, rounded shapes on warm paper, Comic Neue
lettering. Each family of pictures is a module of its own in tools/art/ with a draw() that calls
picture(name, w, h, svg_body) for each of its pictures; a stage's drawings sit under the stage's
name there. Sizes are in points. The manifest's comments and order are kept as they are written
(each size's layout limit sits in the comment above it); only the numbers come from the drawings.
A picture drawn for the first time gets its line at the end, to be moved under its family.
Pictures drawn by hand can sit beside these; the script only overwrites the files it draws.
"""
import filecmp
import importlib
import os
import pkgutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art.pen import drawn, svg  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "art")
MANIFEST = "manifest.txt"
NEW_PICTURES = "# --- drawn, still to be placed under their family above"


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


def manifest_text(template):
    """The manifest as committed, with every drawn picture's line carrying its drawn size."""
    out, listed = [], set()
    for line in template.splitlines():
        fields = line.split()
        if len(fields) == 3 and not line.startswith("#"):
            name = fields[0]
            listed.add(name)
            if name in drawn:
                w, h, _ = drawn[name]
                line = f"{name} {w} {h}"
        out.append(line)
    new = [name for name in sorted(drawn) if name not in listed]
    if new:
        if NEW_PICTURES not in out:
            out += ["", NEW_PICTURES]
        out += [f"{name} {drawn[name][0]} {drawn[name][1]}" for name in new]
    return "\n".join(out) + "\n"


def write_all(folder, only=None):
    """The SVGs (only those named, if any) and the manifest, into `folder`."""
    os.makedirs(folder, exist_ok=True)
    for name, (w, h, body) in drawn.items():
        if only and name not in only:
            continue
        with open(os.path.join(folder, os.path.splitext(name)[0] + ".svg"), "w") as f:
            f.write(svg(w, h, body))
    with open(os.path.join(ART, MANIFEST)) as f:
        template = f.read()
    with open(os.path.join(folder, MANIFEST), "w") as f:
        f.write(manifest_text(template))


def check():
    """Draws into a temporary folder; answers the committed files that differ from the drawing."""
    with tempfile.TemporaryDirectory() as folder:
        write_all(folder)
        names = sorted(os.listdir(folder))
        missing = [n for n in names if not os.path.exists(os.path.join(ART, n))]
        differ = [
            n
            for n in names
            if n not in missing and not filecmp.cmp(os.path.join(folder, n), os.path.join(ART, n), False)
        ]
    return differ, missing


if __name__ == "__main__":
    draw_families()
    if sys.argv[1:] == ["--check"]:
        differ, missing = check()
        for name in differ:
            print(f"resources/art/{name} differs from what tools/draw_art.py draws now")
        for name in missing:
            print(f"resources/art/{name} is drawn but not committed")
        if differ or missing:
            print("run `make art` and commit the result")
            sys.exit(1)
        print("resources/art: every drawn picture and the manifest are as committed")
    else:
        write_all(ART, set(sys.argv[1:]) or None)
