#!/usr/bin/env python3
"""The Debian package: built by CPack, its declared dependencies satisfied by what this
Debian system has installed, and unpacked into a clean folder as a whole game that plays
headless."""
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

import install_tree


def installed_version(package):
    shown = subprocess.run(["dpkg-query", "-W", "-f", "${db:Status-Abbrev}${Version}", package],
                           capture_output=True, text=True)
    if shown.returncode != 0 or not shown.stdout.startswith("ii "):
        return None
    return shown.stdout[3:].strip()


def satisfied(alternative):
    """One "name (op version)" of a Depends field, against the installed packages."""
    match = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]*)(?::\w+)?\s*(?:\(\s*([<>=]+)\s*([^)\s]+)\s*\))?\s*", alternative)
    if not match:
        raise ValueError(f"cannot read the dependency {alternative!r}")
    name, op, version = match.groups()
    have = installed_version(name)
    if have is None:
        return False
    if op is None:
        return True
    dpkg_op = {">=": "ge", "<=": "le", "=": "eq", ">>": "gt", "<<": "lt"}[op]
    return subprocess.run(["dpkg", "--compare-versions", have, dpkg_op, version]).returncode == 0


def unmet(depends):
    return [d.strip() for d in depends.split(",") if d.strip() and not any(satisfied(a) for a in d.split("|"))]


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="talune-deb-")
        out = Path(cls.scratch.name) / "packages"
        subprocess.run(["cpack", "--config", str(Path(install_tree.ARGS.build_dir) / "CPackConfig.cmake"), "-G", "DEB",
                        "-B", str(out)], check=True, capture_output=True)
        debs = sorted(out.glob("talune_*.deb"))
        assert len(debs) == 1, f"expected one package, found {debs}"
        cls.deb = debs[0]
        cls.root = Path(cls.scratch.name) / "root"
        subprocess.run(["dpkg-deb", "-x", str(cls.deb), str(cls.root)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", str(self.deb), name], capture_output=True, text=True,
                              check=True).stdout.strip()

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "talune")
        self.assertEqual(self.field("Section"), "games")
        depends = self.field("Depends")
        # Read from what the binary links, not written by hand.
        for library in ("libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsqlite3-0", "libcurl4", "libespeak-ng1"):
            self.assertIn(library, depends)

    def test_the_dependencies_are_met_here(self):
        self.assertEqual(unmet(self.field("Depends")), [])

    def test_the_dependency_check_sees_a_missing_package(self):
        self.assertEqual(unmet("libc6, talune-no-such-package (>= 1)"), ["talune-no-such-package (>= 1)"])
        self.assertEqual(unmet("talune-no-such-package | libc6"), [])
        self.assertEqual(unmet("libc6 (<< 1)"), ["libc6 (<< 1)"])

    def test_everything_lives_under_usr(self):
        listing = subprocess.run(["dpkg-deb", "-c", str(self.deb)], capture_output=True, text=True, check=True)
        paths = [re.split(r"\s+", line, maxsplit=5)[5] for line in listing.stdout.splitlines()]
        outside = [p for p in paths if not (p == "./" or p.startswith("./usr/"))]
        self.assertEqual(outside, [])

    def test_the_unpacked_game_is_whole_and_plays(self):
        prefix = self.root / "usr"
        self.assertEqual(install_tree.tree_faults(prefix, Path(install_tree.ARGS.source_dir) / "resources"), [])
        self.assertTrue(install_tree.reads_its_own_resources(prefix, Path(self.scratch.name) / "runs"))


if __name__ == "__main__":
    install_tree.run_tests()
