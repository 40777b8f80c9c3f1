"""Brings the translation catalogues in line with the English story and the labels.

Writes content/po/talune.pot and, for every language, content/po/<language>.po: new texts
arrive untranslated, existing translations and translators' comments are kept, and texts
that left the story are kept at the end as obsolete entries (#~), so no work is lost.
With --check nothing is written: it only reports catalogues that are out of step."""

import os
import sys
from datetime import date

import cli
from catalogue import template_entries
from languages import GETTEXT_CODES, TRANSLATED
from po_format import Entry, catalogue_text, quote, read_catalogue


def new_header(language=None):
    """The header of a catalogue made for the first time; afterwards translators' tools own it."""
    lines = ["Project-Id-Version: Talune 3.0.0", "MIME-Version: 1.0",
             "Content-Type: text/plain; charset=UTF-8", "Content-Transfer-Encoding: 8bit"]
    if language:
        lines[1:1] = [f"PO-Revision-Date: {date.today():%Y-%m-%d} 00:00+0000",
                      "Last-Translator: Talune team", f"Language-Team: Talune {language}",
                      f"Language: {GETTEXT_CODES[language]}"]
    return "\n".join(lines) + "\n"


def obsolete_lines(entry):
    lines = []
    if entry.msgctxt is not None:
        lines.append("#~ msgctxt " + quote(entry.msgctxt))
    lines += ["#~ msgid " + quote(entry.msgid), "#~ msgstr " + quote(entry.msgstr), ""]
    return lines


def sync_language(path, display, language, template, findings):
    """Returns (header, entries, obsolete lines) of the language's updated catalogue."""
    old_header, old_entries, old_obsolete = new_header(language), {}, []
    if os.path.exists(path):
        old_header, entries, old_obsolete = read_catalogue(path, display, findings)
        old_entries = {entry.key: entry for entry in entries}
    merged = []
    for entry in template:
        old = old_entries.pop(entry.key, None)
        merged.append(Entry(msgid=entry.msgid, msgctxt=entry.msgctxt,
                            msgstr=old.msgstr if old else "", fuzzy=bool(old and old.fuzzy),
                            notes=entry.notes, references=entry.references,
                            translator_comments=old.translator_comments if old else []))
    obsolete = list(old_obsolete)
    for entry in old_entries.values():
        if entry.msgstr:
            obsolete += obsolete_lines(entry)
    return old_header, merged, obsolete


def render(path, header, entries, obsolete):
    """The catalogue's text, and whether the file already holds exactly that text."""
    text = catalogue_text(header, entries, obsolete)
    current = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as source:
            current = source.read()
    return text, text == current


def main():
    parser = cli.parser(__doc__)
    parser.add_argument("--check", action="store_true",
                        help="report catalogues out of step with the story instead of writing them")
    args = parser.parse_args()
    content = cli.readable_content(args.content)
    if content is None:
        return 1
    template = template_entries(content)
    folder = os.path.join(args.content, "po")
    os.makedirs(folder, exist_ok=True)
    catalogues = {os.path.join(folder, "talune.pot"): (new_header(), template, [])}
    findings = []
    for language in TRANSLATED:
        path = os.path.join(folder, language + ".po")
        catalogues[path] = sync_language(path, content.catalogue_paths[language], language,
                                         template, findings)
    for finding in findings:
        print(finding, file=sys.stderr)
    if findings:
        return 1
    stale = []
    for path, (header, entries, obsolete) in catalogues.items():
        text, same = render(path, header, entries, obsolete)
        if same:
            continue
        stale.append(path)
        if not args.check:
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
    if args.check:
        for path in stale:
            print(f"{path} is out of step with the story; run python3 tools/content/po_sync.py",
                  file=sys.stderr)
        return 1 if stale else 0
    print(f"{len(template)} texts to translate; {len(stale)} catalogue(s) updated in {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
