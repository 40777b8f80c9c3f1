#!/usr/bin/env python3
"""Resource check: every resource path that the code or the content names must resolve.

Paths are collected from
  - string literals in the game's sources (game/, app/) that start with a resource prefix;
    a literal that is only the first part of a concatenation ("drawable/" + name) is left
    to the declared families,
  - the story table resources/text/arabic_3_0_0.txt: its image and mp3 columns and the
    pictures and sounds of its fight records,
  - the families built by concatenation, declared in tools/assets/dynamic_paths.txt.
Each path resolves as resources/README.md says: by trying the extensions of every kind, or
as frame i of a sprite sheet (the sheet's path followed by i). Missing paths are listed and
make the check fail; files that nothing names are listed as unused.

Usage: resource_check.py [--root DIR] [--quiet]
"""
import argparse
import itertools
import json
import os
import re
import sys

PREFIXES = ("drawable/", "shapes/", "sketch/", "joysticks/", "raw/", "fonts/", "text/")
EXTENSIONS = (".txt", ".png", ".jpg", ".ogg", ".wav", ".mp3", ".ttf", ".otf", ".ttc", ".material.json")
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
STORY_TABLE = "resources/text/arabic_3_0_0.txt"
FIGHT_KEYS = {"aEnemyImage": "drawable/", "aGunButtonImage": "drawable/", "killedImageAction": "drawable/",
              "aEnemySoundFile": "raw/", "aGunButtonSound": "raw/"}
# Files beside the resources that are no resource themselves.
NOT_RESOURCES = (".json", ".license", ".md")

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"(\s*\+)?')
GROUP = re.compile(r"\{([^{}]*)\}")


def expand(pattern):
    """Expands "{1..3}" number ranges and "{a,b}" choices, every combination of them.

    >>> expand("x{1..2}{a,b}")
    ['x1a', 'x1b', 'x2a', 'x2b']
    """
    pieces, choices, last = [], [], 0
    for match in GROUP.finditer(pattern):
        pieces.append(pattern[last:match.start()])
        body = match.group(1)
        numbers = re.fullmatch(r"(\d+)\.\.(\d+)", body)
        if numbers:
            low, high = int(numbers.group(1)), int(numbers.group(2))
            if low > high:
                raise ValueError("empty range in %r" % pattern)
            choices.append([str(n) for n in range(low, high + 1)])
        else:
            choices.append(body.split(","))
        last = match.end()
    pieces.append(pattern[last:])
    if "{" in pieces[-1] or "}" in pieces[-1]:
        raise ValueError("unbalanced brace in %r" % pattern)
    out = []
    for combo in itertools.product(*choices):
        out.append("".join(p + c for p, c in zip(pieces, combo)) + pieces[-1])
    return out


def read_dynamic(path):
    paths = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            try:
                paths += [(p, "%s:%d" % (os.path.basename(path), number)) for p in expand(line)]
            except ValueError as error:
                raise SystemExit("%s:%d: %s" % (path, number, error))
    return paths


def paths_in_text(text):
    """Resource paths inside one literal; fight records hold several, split by ";;" or "#;"."""
    return [piece for piece in re.split(r";;|#;", text) if piece.startswith(PREFIXES)]


def code_paths(root):
    found = []
    for top in ("game", "app"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                with open(full, encoding="utf-8", errors="replace") as f:
                    source = f.read()
                for match in LITERAL.finditer(source):
                    if match.group(2):      # the first part of a concatenation
                        continue
                    for p in paths_in_text(match.group(1)):
                        if not p.endswith(("/", "_")):
                            line = source.count("\n", 0, match.start()) + 1
                            found.append((p, "%s:%d" % (os.path.relpath(full, root), line)))
    return found


def story_paths(root):
    full = os.path.join(root, STORY_TABLE)
    if not os.path.exists(full):
        return []
    with open(full, encoding="utf-8") as f:
        chunks = f.read().split("@;")
    columns = [c.strip() for c in chunks[0].split("#;")]
    found = []
    for chunk in chunks[1:]:
        fields = chunk.split("#;")
        row = dict(zip(columns, fields))
        where = "%s step %s" % (STORY_TABLE, row.get("step", "?").strip())
        image = row.get("image", "").strip().replace(".jpg", "").replace(".png", "")
        if image:
            found.append(("drawable/" + image, where))
        sound = row.get("mp3", "").strip().replace(".mp3", "")
        if len(sound) >= 2:
            found.append(("raw/" + sound, where))
        record = row.get("textbox_load", "")
        if "fight_" in record:
            found += [(p, where + " fight") for p in fight_paths(record)]
    return found


def fight_paths(record):
    found = []
    for piece in record.replace("{", "").replace("}", "").split(","):
        parts = piece.replace('"', "").replace("\n", "").split(":")
        if len(parts) >= 2 and parts[0].strip() in FIGHT_KEYS and parts[1].strip():
            found.append(FIGHT_KEYS[parts[0].strip()] + parts[1].strip())
    return found


class Resources:
    """The files under the resources folder and the sprite sheets among them."""

    def __init__(self, folder):
        self.folder = folder
        self.files = set()
        for top, _, names in os.walk(folder):
            for name in names:
                if not name.startswith("."):
                    self.files.add(os.path.relpath(os.path.join(top, name), folder).replace(os.sep, "/"))
        self.sheets = {}
        for name in self.files:
            if name.endswith(".json") and not name.endswith(".material.json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    grid = json.load(f).get("grid")
                if grid:
                    self.sheets[name[:-len(".json")]] = grid[2] if len(grid) > 2 else grid[0] * grid[1]

    def resolve(self, path):
        """The file a path names, or None; "..", absolute paths and backslashes never resolve."""
        if path.startswith("/") or "\\" in path or "\0" in path or ".." in path.split("/"):
            return None
        for ext in EXTENSIONS:
            if path + ext in self.files:
                return path + ext
        for sheet, count in self.sheets.items():
            index = path[len(sheet):]
            if path.startswith(sheet) and index.isdigit() and int(index) < count:
                return self.resolve(sheet)
        return None


def check(root):
    resources = Resources(os.path.join(root, "resources"))
    named = code_paths(root) + story_paths(root) + read_dynamic(os.path.join(root, "tools", "assets", "dynamic_paths.txt"))
    missing, used = {}, set()
    for path, where in named:
        target = resources.resolve(path)
        if target is None:
            missing.setdefault(path, where)
        else:
            used.add(target)
    unused = sorted(f for f in resources.files if f not in used and not f.endswith(NOT_RESOURCES))
    return len({p for p, _ in named}), missing, unused


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")))
    parser.add_argument("--quiet", action="store_true", help="do not list the unused files")
    options = parser.parse_args(argv)
    count, missing, unused = check(options.root)
    if unused and not options.quiet:
        print("unused files (%d):" % len(unused))
        for name in unused:
            print("  " + name)
    for path, where in sorted(missing.items()):
        print("missing: %s (named at %s)" % (path, where))
    print("resource check: %d paths named, %d missing, %d unused files" % (count, len(missing), len(unused)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
