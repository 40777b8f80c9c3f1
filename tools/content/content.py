"""Loads every authoring source under content/ into one model that the tools share."""

import os
from dataclasses import dataclass, field

from findings import Finding
from languages import LANGUAGES, TRANSLATED
from po_format import read_catalogue
from story_format import parse_fights, parse_story

LABEL_CONTEXT = "label"
FONT_LABEL = "Burbank Big Condensed"


@dataclass
class Content:
    root: str
    steps: dict = field(default_factory=dict)       # number -> Step
    fights: dict = field(default_factory=dict)      # name -> (settings, where)
    labels: list = field(default_factory=list)      # (English label, where)
    fonts: dict = field(default_factory=dict)       # language -> font resource name
    catalogues: dict = field(default_factory=dict)  # language -> {(context, msgid): Entry}
    catalogue_paths: dict = field(default_factory=dict)
    findings: list = field(default_factory=list)

    def translation(self, language, text, context=None):
        """The usable translation of a text, or None (missing, empty or fuzzy)."""
        entry = self.catalogues.get(language, {}).get((context, text))
        if entry is None or entry.fuzzy or not entry.msgstr:
            return None
        return entry.msgstr

    def text_in(self, language, text):
        """The text a language's table carries: its translation, else the English."""
        if language == "english" or not text:
            return text
        return self.translation(language, text) or text


def _relative(root, path):
    return os.path.relpath(path, os.path.dirname(root.rstrip(os.sep)) or ".")


def story_files(root):
    folder = os.path.join(root, "story")
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".story"))


def _read_lines(path, display):
    with open(path, encoding="utf-8") as source:
        for index, raw in enumerate(source, start=1):
            line = raw.rstrip("\n")
            if line.strip() and not line.lstrip().startswith("#"):
                yield line, f"{display}:{index}"


def load_content(root):
    content = Content(root=root)
    findings = content.findings
    for path in story_files(root):
        for step in parse_story(path, _relative(root, path), findings):
            if step.number in content.steps:
                findings.append(Finding("is defined twice", step.number, where=step.where))
                continue
            content.steps[step.number] = step
    fights_path = os.path.join(root, "story", "fights.txt")
    content.fights = parse_fights(fights_path, _relative(root, fights_path), findings)

    labels_path = os.path.join(root, "labels.txt")
    for line, where in _read_lines(labels_path, _relative(root, labels_path)):
        # A label written in double quotes keeps its spaces ("level: ").
        if len(line) >= 2 and line.startswith('"') and line.endswith('"'):
            line = line[1:-1]
        content.labels.append((line, where))

    fonts_path = os.path.join(root, "fonts.txt")
    for line, where in _read_lines(fonts_path, _relative(root, fonts_path)):
        language, sep, font = line.partition("=")
        language, font = language.strip(), font.strip()
        if not sep or language not in LANGUAGES:
            findings.append(Finding(f'expected "language = font", not "{line}"', where=where))
        else:
            content.fonts[language] = font

    for language in TRANSLATED:
        path = os.path.join(root, "po", language + ".po")
        content.catalogue_paths[language] = _relative(root, path)
        if not os.path.exists(path):
            content.catalogues[language] = {}
            continue
        _, entries, _ = read_catalogue(path, _relative(root, path), findings)
        catalogue = {}
        for entry in entries:
            if entry.key in catalogue:
                findings.append(Finding(f'"{entry.msgid}" is translated twice', language=language,
                                        where=f"{_relative(root, path)}:{entry.line}"))
            catalogue[entry.key] = entry
        content.catalogues[language] = catalogue
    return content
