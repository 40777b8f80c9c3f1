"""The translation catalogues are what translators' tools read: gettext must accept each
one, and they must be in step with the English story, or a changed text would silently keep
a translation of its old words."""

import glob
import os
import shutil
import subprocess
import sys
import unittest

from content_fixture import REPOSITORY, TOOLS, ScratchContent


class Catalogues(unittest.TestCase):
    def test_gettext_accepts_every_catalogue(self):
        msgfmt = shutil.which("msgfmt")
        self.assertIsNotNone(msgfmt, "msgfmt (Debian package gettext) is needed to check the catalogues")
        paths = sorted(glob.glob(os.path.join(REPOSITORY, "content", "po", "*.po")))
        self.assertEqual(len(paths), 13)
        for path in paths:
            with self.subTest(catalogue=os.path.basename(path)):
                result = subprocess.run([msgfmt, "--check", "-o", os.devnull, path],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "", "gettext warns about the catalogue")

    def run_sync(self, root, *extra):
        return subprocess.run([sys.executable, os.path.join(TOOLS, "po_sync.py"), "--content", root, *extra],
                              capture_output=True, text=True)

    def test_catalogues_are_in_step_with_the_story(self):
        result = self.run_sync(os.path.join(REPOSITORY, "content"), "--check")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_changed_text_keeps_its_old_translation_as_obsolete(self):
        scratch = ScratchContent()
        try:
            scratch.replace_steps({18: "[18]\nTalune waved at the scarecrows.\n1: Go on -> 23\n"})
            self.assertEqual(self.run_sync(scratch.root, "--check").returncode, 1)
            scratch.override_translations("french", os.path.join(os.path.dirname(__file__), "fixtures",
                                                                 "step18.french.po"))
            self.assertEqual(self.run_sync(scratch.root).returncode, 0)
            with open(os.path.join(scratch.root, "po", "french.po"), encoding="utf-8") as source:
                text = source.read()
        finally:
            scratch.close()
        self.assertIn('msgid "Talune waved at the scarecrows."\nmsgstr ""', text)
        self.assertIn('#~ msgstr "Talune salua de la main.', text)


if __name__ == "__main__":
    sys.exit(unittest.main())
