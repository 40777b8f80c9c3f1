"""Tests of the resource check on small fixture trees: what it collects, how it resolves."""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "assets"))
import resource_check as rc  # noqa: E402

HEADER = "step#;label#;option1#;option2#;action1#;action2#;shake_action#;image#;mp3#;mute#;payment#;textbox_action#;textbox_save#;textbox_load#;sleep_action#;sleep#;\n"


def row(step, image="", mp3="", load=""):
    return "@;%d#;text#;#;#;0#;0#;0#;%s#;%s#;0#;0#;0#;#;%s#;0#;0#;\n" % (step, image, mp3, load)


class Tree:
    """A throw-away project: resources, sources, story table and declared families."""

    def __init__(self, files, sources=None, story="", dynamic=""):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        for name, content in files.items():
            self.write("resources/" + name, content)
        for name, content in (sources or {}).items():
            self.write(name, content)
        if story:
            self.write(rc.STORY_TABLE, HEADER + story)
        self.write("tools/assets/dynamic_paths.txt", dynamic)

    def write(self, name, content):
        full = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(content)

    def run(self):
        out = io.StringIO()
        with redirect_stdout(out):
            code = rc.main(["--root", self.root])
        return code, out.getvalue()


class TreeTest(unittest.TestCase):
    def tree(self, *args, **kwargs):
        made = Tree(*args, **kwargs)
        self.addCleanup(made.tmp.cleanup)
        return made


class ExpandTest(TreeTest):
    def test_patterns(self):
        cases = [
            ("raw/click", ["raw/click"]),
            ("drawable/card{8..10}", ["drawable/card8", "drawable/card9", "drawable/card10"]),
            ("x/{a,b}{1..2}", ["x/a1", "x/a2", "x/b1", "x/b2"]),
            ("fonts/{Noto Thai,Noto CJK}", ["fonts/Noto Thai", "fonts/Noto CJK"]),
        ]
        for pattern, expected in cases:
            with self.subTest(pattern=pattern):
                self.assertEqual(rc.expand(pattern), expected)

    def test_bad_patterns_are_refused(self):
        for pattern in ("card{5..3}", "card{1..2"):
            with self.subTest(pattern=pattern), self.assertRaises(ValueError):
                rc.expand(pattern)

    def test_bad_declared_line_names_its_line(self):
        tree = self.tree({}, dynamic="raw/a\n# comment\nraw/b{3..1}\n")
        with self.assertRaises(SystemExit) as caught:
            tree.run()
        self.assertIn("dynamic_paths.txt:3", str(caught.exception))


class CollectTest(TreeTest):
    def test_code_literals(self):
        source = '''
            play("raw/click5434");
            image = "drawable/" + name;                 // a family, declared elsewhere
            auto frame = "drawable/loading_firstscreen_" + std::to_string(n);
            record = "drawable/rockbutton;;0.50;;raw/as;;5;;drawable/dust1;;fighting;;";
            log("not a resource");
            sprite("shapes/grayScale" );
        '''
        tree = self.tree({}, {"game/x/Screen.cpp": source, "game/x/notes.txt": '"raw/ignored"'})
        found = sorted(p for p, _ in rc.code_paths(tree.root))
        self.assertEqual(found, ["drawable/dust1", "drawable/rockbutton", "raw/as", "raw/click5434", "shapes/grayScale"])

    def test_story_columns_and_fight_records(self):
        fight = "{fight_name:x,aEnemyImage:sc,aGunButtonImage:\"rockbutton\",aEnemySoundFile:as,aGunButtonSound:stone,killedImageAction:dust1,aStepAfterWin:3}"
        story = row(0, "story_dawn.jpg", "story_bell.mp3") + row(1, "", "x") + row(2, "witch", "", fight)
        tree = self.tree({}, story=story)
        found = sorted(p for p, _ in rc.story_paths(tree.root))
        self.assertEqual(found, ["drawable/dust1", "drawable/rockbutton", "drawable/sc", "drawable/story_dawn",
                                 "drawable/witch", "raw/as", "raw/stone", "raw/story_bell"])


class ResolveTest(TreeTest):
    def setUp(self):
        self.fixture = self.tree({"drawable/a.jpg": "", "drawable/a.png": "", "raw/s.wav": "", "shapes/m.material.json": "{}",
                          "drawable/sheet.png": "", "drawable/sheet.json": json.dumps({"grid": [5, 5, 25]})})
        self.resources = rc.Resources(os.path.join(self.fixture.root, "resources"))

    def test_resolution(self):
        cases = [
            ("drawable/a", "drawable/a.png"),        # pictures try .png before .jpg
            ("raw/s", "raw/s.wav"),
            ("shapes/m", "shapes/m.material.json"),
            ("drawable/sheet0", "drawable/sheet.png"),
            ("drawable/sheet24", "drawable/sheet.png"),
            ("drawable/sheet25", None),              # past the sheet's frame count
            ("drawable/sheetx", None),
            ("drawable/../drawable/a", None),
            ("/drawable/a", None),
            ("drawable\\a", None),
            ("raw/missing", None),
        ]
        for path, expected in cases:
            with self.subTest(path=path):
                self.assertEqual(self.resources.resolve(path), expected)


class CheckTest(TreeTest):
    def test_missing_paths_fail_and_unused_files_are_listed(self):
        tree = self.tree({"raw/click.ogg": "", "raw/old.ogg": "", "drawable/p.png": "", "drawable/p.json": "{}",
                     "fonts/Noto.license": "", "README.md": ""},
                    {"app/main.cpp": 'play("raw/click"); show("drawable/gone");'},
                    story=row(0, "p"), dynamic="raw/click\n")
        code, out = tree.run()
        self.assertEqual(code, 1)
        self.assertIn("missing: drawable/gone (named at app/main.cpp:1)", out)
        self.assertIn("  raw/old.ogg", out)
        self.assertNotIn("license", out)
        self.assertNotIn("p.json", out)

    def test_everything_present_passes(self):
        tree = self.tree({"raw/click.ogg": "", "drawable/card1.png": "", "drawable/card2.png": ""},
                    {"game/a.h": 'const char* k = "raw/click";'}, dynamic="drawable/card{1..2}\n")
        code, out = tree.run()
        self.assertEqual(code, 0)
        self.assertIn("3 paths named, 0 missing, 0 unused files", out)


if __name__ == "__main__":
    unittest.main()
