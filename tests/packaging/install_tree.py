"""What an installed Talune must hold, wherever its tree was laid out: shared by the test of
`cmake --install` and the test of the Debian package."""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import unittest
from pathlib import Path

APP_ID = "example.talune.Talune"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
NOT_INSTALLED = {"README.md", ".gitignore"}
QUIET = ["--setting", "web_endpoint=http://127.0.0.1:1", "--setting", "remote_config="]


def png_size(path):
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", header[16:24])


def missing_resources(source, installed):
    """Resources of the source tree that the installed tree lacks or holds differently."""
    faults = []
    for path in sorted(source.rglob("*")):
        if path.is_dir() or path.name in NOT_INSTALLED:
            continue
        copy = installed / path.relative_to(source)
        if not copy.is_file():
            faults.append(f"missing {copy}")
        elif copy.stat().st_size != path.stat().st_size:
            faults.append(f"changed {copy}")
    return faults


def tree_faults(prefix, source_resources):
    """Everything wrong with the tree under an install prefix (empty when it is whole)."""
    share = prefix / "share"
    faults = missing_resources(source_resources, share / "talune" / "resources")
    if not os.access(prefix / "bin" / "talune", os.X_OK):
        faults.append("no executable bin/talune")
    for path in (share / "icons/hicolor/scalable/apps" / f"{APP_ID}.svg", share / "doc/talune/copyright"):
        if not path.is_file():
            faults.append(f"missing {path}")
    for size in ICON_SIZES:
        png = share / f"icons/hicolor/{size}x{size}/apps" / f"{APP_ID}.png"
        if not png.is_file():
            faults.append(f"missing {png}")
        elif png_size(png) != (size, size):
            faults.append(f"{png} is {png_size(png)}")
    desktop = share / "applications" / f"{APP_ID}.desktop"
    checked = subprocess.run(["desktop-file-validate", str(desktop)], capture_output=True, text=True)
    if checked.returncode != 0 or checked.stdout.strip():
        faults.append(f"desktop-file-validate: {checked.stdout}{checked.stderr}")
    metainfo = share / "metainfo" / f"{APP_ID}.metainfo.xml"
    checked = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", str(metainfo)],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        faults.append(f"appstreamcli validate: {checked.stdout}{checked.stderr}")
    return faults


def run_headless(binary, workdir, *extra):
    """Plays the start of the game from a folder of its own; returns the screenshot's bytes."""
    workdir.mkdir(parents=True, exist_ok=True)
    shot = workdir / "start.png"
    subprocess.run([str(binary), "--headless", "--frames", "30", "--data-dir", "data",
                    "--screenshot", shot.name, *QUIET, *extra],
                   cwd=workdir, check=True, capture_output=True, timeout=120)
    return shot.read_bytes()


def reads_its_own_resources(prefix, workdir):
    """Whether the installed game draws from the resources under its prefix: with another
    picture put there in front of the start screen's background (a PNG is found before a
    JPEG of the same name), its first screen changes."""
    drawable = prefix / "share/talune/resources/drawable"
    before = run_headless(prefix / "bin/talune", workdir / "before")
    in_front = drawable / "firstscreenbackgroundeay3.png"
    shutil.copyfile(drawable / "witch.png", in_front)
    try:
        after = run_headless(prefix / "bin/talune", workdir / "after")
    finally:
        in_front.unlink()
    return before != after


# The build and source folders of the tree under test, read by run_tests.
ARGS = None


def run_tests():
    """Runs the calling test module with --build-dir and --source-dir from the command line."""
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(module="__main__", argv=[sys.argv[0], *rest], verbosity=2)
