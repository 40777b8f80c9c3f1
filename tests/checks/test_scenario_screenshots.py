"""The scenario screenshot check passes the same bytes, and a picture that differs only as
another faithful scaling would, against its small reference; and fails a picture that lost
an element or changed a colour, or that has no reference to be held against."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "checks"))
import scenario_screenshots as check  # noqa: E402


def picture(box="white", scaled_through=None):
    """A 540 x 960 screen: a gradient with a fine grain (what scalings treat differently)
    and a 120 x 60 box; optionally scaled down and up again, another filter each way."""
    command = ["convert", "-size", "540x960", "gradient:#1c2340-#f6b73c",
               "(", "-size", "2x2", "pattern:checkerboard", "-write", "mpr:grain", "+delete", ")",
               "-size", "540x960", "tile:mpr:grain", "-compose", "softlight", "-composite"]
    if box:
        command += ["-fill", box, "-draw", "rectangle 200,400 319,459"]
    if scaled_through:
        command += ["-filter", "point", "-resize", scaled_through, "-filter", "triangle", "-resize", "540x960!"]
    return subprocess.run(command + ["png:-"], capture_output=True, check=True).stdout


class ScenarioScreenshots(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        check.REFERENCES = Path(self.scratch.name)
        self.recorded = picture()
        check.write_reference(self.recorded, check.REFERENCES / "run" / "shot.png")
        self.run_ = {"name": "run", "shots": {"shot.png": check.sha(self.recorded)}}

    def tearDown(self):
        self.scratch.cleanup()

    def test_the_same_bytes_pass_without_a_word(self):
        self.assertEqual(check.compare(self.run_, {"shot.png": self.recorded}), ([], []))

    def test_another_faithful_scaling_passes_by_the_tolerance(self):
        failures, close = check.compare(self.run_, {"shot.png": picture(scaled_through="270x480!")})
        self.assertEqual(failures, [])
        self.assertEqual(len(close), 1)
        self.assertIn("within the tolerance", close[0])

    def test_a_lost_element_or_another_colour_fails(self):
        for drawn in (picture(box=None), picture(box="red")):
            failures, close = check.compare(self.run_, {"shot.png": drawn})
            self.assertEqual(len(failures), 1, failures)
            self.assertIn("differs from the recorded picture", failures[0])
            self.assertEqual(close, [])

    def test_a_picture_without_a_reference_or_not_drawn_fails(self):
        (check.REFERENCES / "run" / "shot.png").unlink()
        failures, _ = check.compare(self.run_, {"shot.png": picture(scaled_through="270x480!")})
        self.assertIn("no reference of its size", failures[0])
        failures, _ = check.compare(self.run_, {})
        self.assertIn("was not drawn", failures[0])


if __name__ == "__main__":
    unittest.main()
