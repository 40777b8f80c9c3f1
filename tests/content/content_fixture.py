"""A scratch copy of the real content in which a test plants one fault."""

import os
import re
import shutil
import sys
import tempfile

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(REPOSITORY, "tools", "content")
sys.path.insert(0, TOOLS)

from po_format import read_catalogue, write_catalogue  # noqa: E402

HEADER = re.compile(r"^\[(\d+)\]")


class ScratchContent:
    def __init__(self):
        self._folder = tempfile.TemporaryDirectory()
        self.root = os.path.join(self._folder.name, "content")
        shutil.copytree(os.path.join(REPOSITORY, "content"), self.root)

    def close(self):
        self._folder.cleanup()

    def _story_files(self):
        folder = os.path.join(self.root, "story")
        return [os.path.join(folder, name) for name in sorted(os.listdir(folder)) if name.endswith(".story")]

    def replace_steps(self, blocks):
        """blocks: step number -> replacement text ("" removes the step)."""
        pending = dict(blocks)
        for path in self._story_files():
            out, skipping = [], False
            with open(path, encoding="utf-8") as source:
                for line in source:
                    header = HEADER.match(line)
                    if header:
                        skipping = int(header.group(1)) in blocks
                        if skipping:
                            out.append(pending.pop(int(header.group(1)), ""))
                    if not skipping:
                        out.append(line)
            with open(path, "w", encoding="utf-8") as target:
                target.writelines(out)
        if pending:  # steps that did not exist yet are added at the end
            with open(self._story_files()[-1], "a", encoding="utf-8") as target:
                target.write("\n" + "\n".join(pending.values()))

    def replace_fights(self, text):
        with open(os.path.join(self.root, "story", "fights.txt"), "w", encoding="utf-8") as target:
            target.write(text)

    def override_translations(self, language, fixture_path):
        path = os.path.join(self.root, "po", language + ".po")
        header, entries, obsolete = read_catalogue(path, path, [])
        _, overrides, _ = read_catalogue(fixture_path, fixture_path, [])
        by_key = {entry.key: entry for entry in overrides}
        entries = [by_key.pop(entry.key, entry) for entry in entries] + list(by_key.values())
        write_catalogue(path, header, entries, obsolete)


def story_blocks(text):
    """Splits fixture text into step blocks (step number -> text; a step written twice keeps
    both blocks, so a fixture can define one twice); "# remove: N" asks for a step to go."""
    blocks, current = {}, None
    for line in text.splitlines(keepends=True):
        removal = re.match(r"^# remove: (\d+)", line)
        if removal:
            blocks[int(removal.group(1))] = ""
            continue
        header = HEADER.match(line)
        if header:
            current = int(header.group(1))
            blocks.setdefault(current, "")
        if current is not None:
            blocks[current] += line
    return blocks
