"""The graph export must be DOT that Graphviz accepts, with a node for every step and an
edge for every way on."""

import os
import re
import shutil
import subprocess
import sys
import unittest

from content_fixture import REPOSITORY, TOOLS

from content import load_content  # noqa: E402 (path set up by content_fixture)
from lint_rules import exits  # noqa: E402


class Graph(unittest.TestCase):
    def test_graphviz_reads_the_whole_story(self):
        dot = shutil.which("dot")
        self.assertIsNotNone(dot, "dot (Debian package graphviz) is needed to render the graph")
        export = subprocess.run([sys.executable, os.path.join(TOOLS, "graph.py")],
                                capture_output=True, text=True, check=True).stdout
        rendered = subprocess.run([dot, "-Tplain"], input=export, capture_output=True, text=True)
        self.assertEqual(rendered.returncode, 0, rendered.stderr)
        nodes = set(re.findall(r"^node s(\d+) ", rendered.stdout, re.MULTILINE))
        edges = re.findall(r"^edge s(\d+) s(\d+) ", rendered.stdout, re.MULTILINE)
        content = load_content(os.path.join(REPOSITORY, "content"))
        self.assertEqual(nodes, {str(n) for n in content.steps})
        expected = sorted((str(s.number), str(t)) for s in content.steps.values()
                          for how, t in exits(s) if how != "loss")
        self.assertEqual(sorted(edges), expected)


if __name__ == "__main__":
    sys.exit(unittest.main())
