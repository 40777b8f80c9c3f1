"""Each broken fixture plants one kind of fault in a copy of the real content; the linter
must report exactly the expected errors, each naming its step."""

import os
import sys
import unittest

from content_fixture import ScratchContent, story_blocks

from assets import AssetList  # noqa: E402 (path set up by content_fixture)
from content import load_content  # noqa: E402
from findings import Finding  # noqa: E402
from lint_rules import lint  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


def read_cases():
    cases = {}
    with open(os.path.join(FIXTURES, "cases.tsv"), encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                fixture, expected = line.rstrip("\n").split("\t")
                cases.setdefault(fixture, []).append(expected)
    return cases


def plant(scratch, fixture):
    path = os.path.join(FIXTURES, fixture)
    with open(path, encoding="utf-8") as source:
        text = source.read()
    if fixture.endswith(".story"):
        scratch.replace_steps(story_blocks(text))
    elif fixture.endswith(".fights"):
        scratch.replace_fights(text)
    elif fixture.endswith(".po"):
        scratch.override_translations(fixture.rsplit(".", 2)[-2], path)
    else:
        raise ValueError(f"unknown fixture kind: {fixture}")


def errors_without_places(findings):
    return sorted(str(Finding(finding.message, finding.step, finding.language)) for finding in findings)


class LintFixtures(unittest.TestCase):
    def test_every_fixture_reports_exactly_its_errors(self):
        cases = read_cases()
        self.assertTrue(cases, "the fixture table is empty")
        for fixture, expected in sorted(cases.items()):
            with self.subTest(fixture=fixture):
                scratch = ScratchContent()
                try:
                    plant(scratch, fixture)
                    content = load_content(scratch.root)
                    findings = lint(content, [AssetList(os.path.join(scratch.root, "story_assets.md"))])
                finally:
                    scratch.close()
                self.assertEqual(errors_without_places(findings), sorted(expected))
                for finding in findings:
                    self.assertTrue(finding.step is not None or finding.language or "fight" in finding.message,
                                    f"{finding} names neither a step nor a language")

    def test_unplanted_content_is_clean(self):
        scratch = ScratchContent()
        try:
            content = load_content(scratch.root)
            findings = lint(content, [AssetList(os.path.join(scratch.root, "story_assets.md"))])
        finally:
            scratch.close()
        self.assertEqual([str(f) for f in findings], [])


if __name__ == "__main__":
    sys.exit(unittest.main())
