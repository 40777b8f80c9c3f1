#!/usr/bin/env python3
"""The web page played in headless Chromium as a player would, against the desktop build.

The desktop build plays the same path headless first: its scene dumps say where each
button is drawn on a 540 x 960 screen, and its screenshot is what the kept step must look
like. The page is then played with touches at those places: start screen -> "Story Mode"
-> slot 1 -> the first step's first option. The step must then be in the browser's own
storage, read straight from IndexedDB; after a reload of the page "Story Mode" shows slot 1
at that step, looking like the desktop's picture of it within a tolerance for the two
renderers (a lost step shows "New Game" there instead). Slot 1 then opens at the kept step,
which asks for the companion's name: text put in as a phone's on-screen keyboard puts it
in must reach the game's entry field and be stored with "Done".
Also prints the figures of the run: time to the first drawn frame and the story screen's
frame times.

    test_browser_play.py DESKTOP_BINARY PAGE_FOLDER
"""
import base64
import json
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from browser import Browser, PageServer  # noqa: E402

WIDTH, HEIGHT = 540, 960
FRAME = 1 / 60
# Outside services stay on this machine in the desktop's run, as in the browser's.
OFFLINE = ["--setting", "web_endpoint=http://127.0.0.1:1", "--setting", "remote_config="]
# Of the pixels of the two pictures, this share may differ by more than the colour tolerance.
COLOUR_TOLERANCE = "12%"
MOST_DIFFERING_PIXELS = 0.02

READ_STORED_SETTINGS = """
new Promise((resolve, reject) => {
  const opening = indexedDB.open('/persistent');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const read = opening.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA')
      .get('/persistent/settings.sqlite');
    read.onerror = () => reject(read.error);
    read.onsuccess = () => {
      if (!read.result) return resolve(null);
      let bytes = '';
      for (const b of read.result.contents) bytes += String.fromCharCode(b);
      resolve(btoa(bytes));
    };
  };
})
"""


def centres(dump):
    """Screen pixel centres (from the top left) of every active node, by name, first found."""
    found = {}

    def walk(nodes, x, y):
        for node in nodes:
            if not node.get("active", True):
                continue
            px, py = (node.get("position") or [0, 0])[:2]
            cx, cy = x + px, y + py
            found.setdefault(node["name"], (WIDTH / 2 + cx, HEIGHT / 2 - cy))
            walk(node.get("children", []), cx, cy)

    walk(dump["nodes"], 0, 0)
    return found


def desktop_reference(binary, work):
    data = work / "desktop-data"
    run = subprocess.run([binary, "--headless", "--data-dir", str(data), *OFFLINE, "--script",
                          str(HERE / "first_choice.txt")], capture_output=True, text=True, check=True, cwd=work)
    dumps = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    run = subprocess.run([binary, "--headless", "--data-dir", str(data), *OFFLINE, "--script",
                          str(HERE / "kept_step.txt")], capture_output=True, text=True, check=True, cwd=work)
    dumps += [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    step = subprocess.run([binary, "settings", "get", "step_slot1", "--data-dir", str(data)], capture_output=True,
                          text=True, check=True).stdout.strip()
    return [centres(d) for d in dumps], int(step), work / "kept_step.png"


def stored_setting(browser, work, key):
    """The value under `key` in the settings store as the browser keeps it; None when absent."""
    encoded = browser.evaluate(READ_STORED_SETTINGS, awaited=True)
    if encoded is None:
        return None
    copy = work / "browser-settings.sqlite"
    copy.write_bytes(base64.b64decode(encoded))
    db = sqlite3.connect(copy)
    try:
        row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
    finally:
        db.close()
    return None if row is None else row[0]


def differing_share(a, b):
    """The share of pixels whose colours differ beyond the tolerance (ImageMagick's compare)."""
    run = subprocess.run(["compare", "-metric", "AE", "-fuzz", COLOUR_TOLERANCE, str(a), str(b), "null:"],
                         capture_output=True, text=True)
    if run.returncode > 1:
        raise AssertionError("compare failed: " + run.stderr)
    return float(run.stderr.split()[0]) / (WIDTH * HEIGHT)


class BrowserPlay(unittest.TestCase):
    binary = None
    page = None

    def wait_frames(self, frames):
        time.sleep(frames * FRAME)

    def wait_until_stored(self, browser):
        self.wait_frames(10)
        browser.wait_for("Module.taluneStorage.copies > 0 && Module.taluneStorage.settled()", 10,
                         "the browser's storage to take the change")

    def open_page(self, browser, url):
        browser.navigate(url)
        browser.wait_for("performance.getEntriesByName('talune-first-frame').length > 0", 60,
                         "the page's first drawn frame")
        return browser.evaluate("performance.getEntriesByName('talune-first-frame')[0].startTime")

    def test_a_choice_is_kept_across_a_reload_and_a_name_typed_in_is_stored(self):
        with tempfile.TemporaryDirectory(prefix="talune-web-test-") as folder:
            work = Path(folder)
            places, step, desktop_kept = desktop_reference(self.binary, work)
            self.assertGreater(step, 0, "the desktop run chose no step")
            start, slots, story, entry, typed = places
            server = PageServer(self.page)
            try:
                with Browser(WIDTH, HEIGHT) as browser:
                    first_frame = self.open_page(browser, server.url + "talune.html")
                    self.assertIsNone(stored_setting(browser, work, "step_slot1"), "a fresh profile has a stored step")
                    browser.tap(*start["button1"])
                    self.wait_frames(60)
                    browser.tap(*slots["slot1"])
                    browser.evaluate("Module.taluneFrameTimes.length = 0")
                    self.wait_frames(840)
                    story_frames = browser.evaluate("Module.taluneFrameTimes.slice()")
                    browser.click(*story["button1"])
                    self.wait_until_stored(browser)
                    self.assertEqual(stored_setting(browser, work, "step_slot1"), step)

                    browser.reload()
                    reloaded_first_frame = self.open_page(browser, server.url + "talune.html")
                    browser.tap(*start["button1"])
                    self.wait_frames(160)
                    browser_kept = work / "browser_kept_step.png"
                    browser.screenshot(browser_kept, WIDTH, HEIGHT)
                    share = differing_share(desktop_kept, browser_kept)
                    if share > MOST_DIFFERING_PIXELS:
                        kept = Path(self.page).parent / "browser-test"
                        kept.mkdir(exist_ok=True)
                        for picture in (desktop_kept, browser_kept):
                            (kept / picture.name).write_bytes(picture.read_bytes())
                        self.fail("%.1f%% of the pixels differ from the desktop's picture (pictures in %s)"
                                  % (share * 100, kept))

                    browser.tap(*slots["slot1"])
                    self.wait_frames(840)
                    browser.tap(*entry["myInputFieldObject"])
                    self.wait_frames(10)
                    browser.call("Input.insertText", text="Mira")
                    self.wait_frames(10)
                    browser.tap(*typed["button1"])
                    self.wait_until_stored(browser)
                    self.assertEqual(stored_setting(browser, work, "name_slot1"), "Mira")
                    errors = [line for line in browser.console if line.startswith("exception")]
                    self.assertEqual(errors, [], "the page threw")
            finally:
                server.close()
        story_frames.sort()
        print("time to the first drawn frame: %.0f ms (after the reload, resources cached: %.0f ms)"
              % (first_frame, reloaded_first_frame))
        print("story screen, main thread per animation frame: median %.2f ms, 99th percentile %.2f ms over %d frames"
              % (statistics.median(story_frames), story_frames[int(len(story_frames) * 0.99)], len(story_frames)))
        print("pixels differing from the desktop's picture: %.2f%%" % (share * 100))


if __name__ == "__main__":
    BrowserPlay.binary, BrowserPlay.page = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
