#!/usr/bin/env python3
"""`cmake --install` lays out a whole game, and the installed game runs from any folder on
the resources under its own prefix."""
import subprocess
import tempfile
import unittest
from pathlib import Path

import install_tree


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="talune-install-")
        cls.prefix = Path(cls.scratch.name) / "prefix with space"
        subprocess.run(["cmake", "--install", install_tree.ARGS.build_dir, "--prefix", str(cls.prefix)],
                       check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_tree_is_whole(self):
        self.assertEqual(install_tree.tree_faults(self.prefix, Path(install_tree.ARGS.source_dir) / "resources"), [])

    def test_the_installed_game_reads_the_resources_under_its_prefix(self):
        self.assertTrue(install_tree.reads_its_own_resources(self.prefix, Path(self.scratch.name) / "runs"))

    def test_version_and_help(self):
        binary = str(self.prefix / "bin/talune")
        version = subprocess.run([binary, "--version"], capture_output=True, text=True, check=True)
        self.assertRegex(version.stdout, r"^talune \d+\.\d+\.\d+\n$")
        usage = subprocess.run([binary, "--help"], capture_output=True, text=True, check=True)
        self.assertIn("--headless", usage.stdout)

    def test_a_damaged_tree_is_reported(self):
        with tempfile.TemporaryDirectory() as other:
            faults = install_tree.tree_faults(Path(other), Path(install_tree.ARGS.source_dir) / "resources")
        self.assertTrue(any("missing" in f and "drawable" in f for f in faults))
        self.assertTrue(any("desktop-file-validate" in f for f in faults))


if __name__ == "__main__":
    install_tree.run_tests()
