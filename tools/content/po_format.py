"""Reads and writes gettext catalogues (.po), the translators' format.

Only what the content needs: msgctxt, msgid, msgstr, the fuzzy flag, comments and
obsolete entries (#~), which are kept so that no translator's work is lost."""

import re
from dataclasses import dataclass, field

from findings import Finding

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


@dataclass
class Entry:
    msgid: str
    msgstr: str = ""
    msgctxt: str | None = None
    fuzzy: bool = False
    notes: list = field(default_factory=list)       # "#." lines, for translators
    references: list = field(default_factory=list)  # "#:" lines
    translator_comments: list = field(default_factory=list)  # "# " lines
    line: int = 0

    @property
    def key(self):
        return (self.msgctxt, self.msgid)


def _unquote(text, where, findings):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        findings.append(Finding(f"expected a quoted string, not {text}", where=where))
        return ""
    body = text[1:-1]
    out, i = [], 0
    while i < len(body):
        char = body[i]
        if char == "\\" and i + 1 < len(body):
            out.append(ESCAPES.get(body[i + 1], "\\" + body[i + 1]))
            i += 2
        else:
            out.append(char)
            i += 1
    return "".join(out)


def read_catalogue(path, display_path, findings):
    """Returns (header text, list of active entries, list of obsolete raw lines)."""
    entries, obsolete = [], []
    pending = Entry(msgid="")
    field_name = None
    values = {}

    def finish():
        nonlocal pending, values, field_name
        if "msgid" in values:
            pending.msgid = values["msgid"]
            pending.msgstr = values.get("msgstr", "")
            pending.msgctxt = values.get("msgctxt")
            entries.append(pending)
        pending, values, field_name = Entry(msgid=""), {}, None

    with open(path, encoding="utf-8") as source:
        for index, raw in enumerate(source, start=1):
            line = raw.rstrip("\n")
            where = f"{display_path}:{index}"
            stripped = line.strip()
            if not stripped:
                finish()
                continue
            if stripped.startswith("#~"):
                finish()
                obsolete.append(line)
                continue
            if stripped.startswith("#"):
                if "msgid" in values:
                    finish()
                if stripped.startswith("#,"):
                    pending.fuzzy |= "fuzzy" in stripped[2:].replace(" ", "").split(",")
                elif stripped.startswith("#."):
                    pending.notes.append(stripped[2:].strip())
                elif stripped.startswith("#:"):
                    pending.references.append(stripped[2:].strip())
                else:
                    pending.translator_comments.append(stripped[1:].strip())
                continue
            keyword = re.match(r"^(msgctxt|msgid|msgstr)\s+(.*)$", stripped)
            if keyword:
                field_name = keyword.group(1)
                if field_name == "msgctxt" and "msgid" in values:
                    finish()
                if field_name in values:
                    findings.append(Finding(f"{field_name} given twice in one entry", where=where))
                if not values:
                    pending.line = index
                values[field_name] = _unquote(keyword.group(2), where, findings)
            elif stripped.startswith('"') and field_name:
                values[field_name] += _unquote(stripped, where, findings)
            else:
                findings.append(Finding(f"cannot read this line: {stripped}", where=where))
    finish()
    header = ""
    if entries and entries[0].msgid == "" and entries[0].msgctxt is None:
        header = entries.pop(0).msgstr
    return header, entries, obsolete


def quote(text):
    escaped = (text.replace("\\", "\\\\").replace('"', '\\"')
               .replace("\n", "\\n").replace("\t", "\\t"))
    return f'"{escaped}"'


def catalogue_text(header, entries, obsolete):
    lines = ['msgid ""', "msgstr " + quote(header), ""]
    for entry in entries:
        lines += ["# " + c for c in entry.translator_comments]
        lines += ["#. " + n for n in entry.notes]
        lines += ["#: " + r for r in entry.references]
        if entry.fuzzy:
            lines.append("#, fuzzy")
        if entry.msgctxt is not None:
            lines.append("msgctxt " + quote(entry.msgctxt))
        lines.append("msgid " + quote(entry.msgid))
        lines.append("msgstr " + quote(entry.msgstr))
        lines.append("")
    lines += obsolete
    return "\n".join(lines).rstrip("\n") + "\n"


def write_catalogue(path, header, entries, obsolete):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(catalogue_text(header, entries, obsolete))
