#!/usr/bin/env python3
"""Lays out the resources the browser build packs into its data file.

Everything under resources/ is mirrored as it is, but for the CJK font collection: the
page gets one face of it cut down to the characters that the Chinese story and the
Chinese labels use (and printable ASCII, for typed names and numbers), which shrinks
about 20 MB to a few hundred kilobytes. Files are only rewritten when their source
changed, so a rebuild of the game repacks quickly.

    pack_resources.py RESOURCES OUT
"""
import hashlib
import os
import shutil
import subprocess
import sys
from pathlib import Path

CJK_COLLECTION = "fonts/Noto CJK.ttc"
CJK_SIDECAR = "fonts/Noto CJK.json"   # names the collection's face the game opens
CJK_SUBSET = "fonts/Noto CJK.otf"
CHINESE_STORY = "text/chine_3_0_0.txt"
LABELS = "text/languageConfig2.txt"
# Not resources the game loads: the folder's own notes.
SKIPPED = {"README.md", ".gitignore"}
# Debian's fontTools lives with Debian's own interpreter.
FONTTOOLS_PYTHON = "/usr/bin/python3"


def chinese_label_characters(labels_text):
    header, *records = labels_text.split("@;")
    columns = header.split("#;")
    languages = columns[2].split(":", 1)[1].split()
    column = 2 + languages.index("chine")
    chars = set()
    for record in records:
        fields = record.split("#;")
        if len(fields) > column:
            chars.update(fields[column])
    return chars


def subset_characters(resources):
    chars = set((resources / CHINESE_STORY).read_text(encoding="utf-8"))
    chars |= chinese_label_characters((resources / LABELS).read_text(encoding="utf-8"))
    chars |= {chr(c) for c in range(0x20, 0x7F)}
    return "".join(sorted(c for c in chars if c.isprintable()))


def face_index(resources):
    import json
    sidecar = resources / CJK_SIDECAR
    return json.loads(sidecar.read_text())["face"] if sidecar.exists() else 0


def write_cjk_subset(resources, out):
    source = resources / CJK_COLLECTION
    if not source.exists():
        sys.exit(f"pack_resources: {source} is missing; run tools/setup.sh")
    chars = subset_characters(resources)
    face = face_index(resources)
    key = hashlib.sha256(f"{face}\n{chars}\n{source.stat().st_size}:{source.stat().st_mtime_ns}".encode()).hexdigest()
    target = out / CJK_SUBSET
    stamp = out.with_name(out.name + ".cjk-key")
    if target.exists() and stamp.exists() and stamp.read_text() == key:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    chars_file = out / "cjk-characters.txt"
    chars_file.write_text(chars, encoding="utf-8")
    subprocess.run([FONTTOOLS_PYTHON, "-m", "fontTools.subset", str(source), f"--font-number={face}",
                    f"--text-file={chars_file}", "--layout-features=*", f"--output-file={target}"], check=True)
    chars_file.unlink()
    stamp.write_text(key)


def mirror(resources, out):
    wanted = set()
    for path in resources.rglob("*"):
        rel = path.relative_to(resources).as_posix()
        if path.is_dir() or path.name in SKIPPED or rel in (CJK_COLLECTION, CJK_SIDECAR):
            continue
        wanted.add(rel)
        target = out / rel
        if target.exists() and target.stat().st_size == path.stat().st_size and \
                target.stat().st_mtime_ns >= path.stat().st_mtime_ns:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(path, target)
    wanted.add(CJK_SUBSET)
    # Files whose source is gone leave the pack too.
    for path in sorted(out.rglob("*"), reverse=True):
        rel = path.relative_to(out).as_posix()
        if path.is_file() and rel not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    resources, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    write_cjk_subset(resources, out)
    mirror(resources, out)


if __name__ == "__main__":
    main()
