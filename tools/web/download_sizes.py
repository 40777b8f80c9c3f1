#!/usr/bin/env python3
"""Prints what a player downloads for the web page: the page's files, and of the packed
resources the part that belongs to each language (its story text and the font it reads in).
Everything else in the packed file (pictures, sounds, the label table) every language shares.

    download_sizes.py PAGE_FOLDER
"""
import json
import sys
from pathlib import Path

LABELS = "text/languageConfig2.txt"
FONT_LABEL = "Burbank Big Condensed"


def fonts_by_language(labels_text):
    header, *records = labels_text.split("@;")
    languages = header.split("#;")[2].split(":", 1)[1].split()
    for record in records:
        fields = record.split("#;")
        if len(fields) > 1 and fields[1] == FONT_LABEL:
            return {"english": FONT_LABEL, **dict(zip(languages, fields[2:]))}
    sys.exit("download_sizes: no font label in " + LABELS)


def main():
    page = Path(sys.argv[1])
    packed = page.parent / "packed-resources"
    files = {p.name: p.stat().st_size for p in sorted(page.glob("talune.*"))}
    total = sum(files.values())
    print("Download of the page: %.1f MB in all" % (total / 1e6))
    for name, size in files.items():
        print("  %-14s %10d bytes" % (name, size))
    fonts = fonts_by_language((packed / LABELS).read_text(encoding="utf-8"))
    shared = sum(p.stat().st_size for p in packed.rglob("*") if p.is_file()
                 and not p.match("text/*_3_0_0.txt") and p.parent.name != "fonts")
    print("Of the packed resources, every language shares %.1f MB; each language's own part:" % (shared / 1e6))
    for language, font in sorted(fonts.items()):
        text = packed / "text" / (language + "_3_0_0.txt")
        font_file = next((packed / "fonts").glob(font + ".*"))
        own = text.stat().st_size + font_file.stat().st_size
        print("  %-9s %8d bytes (story %d, font \"%s\" %d)" % (language, own, text.stat().st_size, font_file.name,
                                                             font_file.stat().st_size))


if __name__ == "__main__":
    main()
