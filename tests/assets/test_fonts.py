"""The packaged fonts map every character their languages draw with them."""
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
import fontmerge  # noqa: E402

ASCII = set(range(0x20, 0x7F))
COVERAGE = {
    # font: characters beyond printable ASCII it must map
    "Burbank Big Condensed": set(range(0xC0, 0x17F)) | set(range(0x410, 0x450)),   # accented Latin, Cyrillic
    "Noto Arabic": set(range(0x621, 0x64B)) | {0x67E, 0x686, 0x698, 0x6A9, 0x6AF, 0x6CC}  # Arabic and Persian letters
                   | set(range(0xFB56, 0xFB5A)) | set(range(0xFE80, 0xFEFD)) | set(range(0x660, 0x66A)),
    "Noto Devanagari": set(range(0x905, 0x915)) | set(range(0x915, 0x939)) | set(range(0x966, 0x970)),
    "Noto Thai": set(range(0xE01, 0xE2F)) | set(range(0xE50, 0xE5A)),
}


class FontCoverageTest(unittest.TestCase):
    def test_each_font_maps_its_characters_and_ascii(self):
        for name, needed in COVERAGE.items():
            with self.subTest(font=name):
                with open(os.path.join(ROOT, "resources", "fonts", name + ".ttf"), "rb") as f:
                    mapped = set(fontmerge.Font(f.read()).cmap())
                missing = sorted((needed | ASCII) - mapped)
                self.assertEqual(missing, [], "%s lacks %s" % (name, " ".join("U+%04X" % c for c in missing[:12])))


class MergeTest(unittest.TestCase):
    def test_merged_font_keeps_its_glyphs_and_adds_latin_after_them(self):
        noto = "/usr/share/fonts/truetype/noto/"
        with open(noto + "NotoSansThai-Bold.ttf", "rb") as f, open(noto + "NotoSans-Bold.ttf", "rb") as d:
            base_data, donor_data = f.read(), d.read()
        merged_data, added = fontmerge.merge(base_data, donor_data)
        base, merged = fontmerge.Font(base_data), fontmerge.Font(merged_data)
        base_map, merged_map = base.cmap(), merged.cmap()
        self.assertGreater(added, 90)
        for cp, gid in base_map.items():
            self.assertEqual(merged_map[cp], gid)
            self.assertEqual(merged.metric(gid), base.metric(gid))
        self.assertGreaterEqual(merged_map[ord("A")], base.count)
        self.assertEqual(fontmerge.checksum(merged_data), 0xB1B0AFBA)

    def test_units_per_em_must_match(self):
        with open("/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "rb") as f:
            thai = f.read()
        with open(os.path.join(ROOT, "resources", "fonts", "Burbank Big Condensed.ttf"), "rb") as f:
            roboto = f.read()
        with self.assertRaises(ValueError):
            fontmerge.merge(thai, roboto)


if __name__ == "__main__":
    unittest.main()
