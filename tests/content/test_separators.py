"""A text holding a table separator would split its record in the game; the compiler must
refuse it, name the step and the language, and leave the resources as they were."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from content_fixture import REPOSITORY, TOOLS, ScratchContent

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
SEPARATOR_STORY = """[18]
Talune waved #; the wind moved the straw arms.
1: Go on -> 23
"""


class Separators(unittest.TestCase):
    def setUp(self):
        self.scratch = ScratchContent()
        self.out = tempfile.mkdtemp()
        shutil.copytree(os.path.join(REPOSITORY, "resources", "text"), self.out, dirs_exist_ok=True)

    def tearDown(self):
        self.scratch.close()
        shutil.rmtree(self.out)

    def build(self):
        return subprocess.run(
            [sys.executable, os.path.join(TOOLS, "build.py"), "--content", self.scratch.root,
             "--out", self.out, "--assets-list", os.path.join(self.scratch.root, "story_assets.md")],
            capture_output=True, text=True)

    def assert_refused(self, result, expected):
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for line in expected:
            self.assertIn(line, result.stderr)
        self.assertIn("nothing was written", result.stderr)
        committed = os.path.join(REPOSITORY, "resources", "text")
        names = sorted(os.listdir(committed))
        _, changed, missing = filecmp.cmpfiles(committed, self.out, names, shallow=False)
        self.assertEqual((changed, missing), ([], []), "a refused build must not touch the resources")

    def test_separators_in_translations_are_refused(self):
        self.scratch.override_translations("french", os.path.join(FIXTURES, "separators.french.po"))
        self.assert_refused(self.build(), [
            'step 0 (french): its label contains the separator "@;"',
            'step 13 (french): its option1 contains the separator "#;"',
            'french: the label "Done" contains the separator "#;"',
        ])

    def test_separator_in_the_english_story_is_refused(self):
        self.scratch.replace_steps({18: SEPARATOR_STORY})
        self.assert_refused(self.build(), ['step 18 (english): its label contains the separator "#;"'])


if __name__ == "__main__":
    sys.exit(unittest.main())
