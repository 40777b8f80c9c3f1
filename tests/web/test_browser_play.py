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
A player whose browser asks for Chinese gets the start screen in Chinese, drawn with the
cut-down CJK font as the desktop draws it with the whole one.
The status query that the game sends two seconds after it starts goes out through the
page's fetch to the game's web endpoint (answered by the test inside the browser), and the
switches of its answer are kept in the browser's storage.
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

# IndexedDB's writes from here on never finish: a write transaction that neither completes
# nor fails, as a tab closed at once leaves it. Reading goes on as before.
HOLD_STORAGE_WRITES = """
(() => {
  const open = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode) {
    if (mode !== 'readwrite') return open.apply(this, arguments);
    const store = { put: () => ({}), delete: () => ({}) };
    return { objectStore: () => store };
  };
})()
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


def build_setting(key):
    """A setting of the build as app/build_settings.ini gives it to both builds."""
    for line in (HERE.parent.parent / "app" / "build_settings.ini").read_text().splitlines():
        name, _, value = line.partition("=")
        if not line.startswith("#") and name.strip() == key:
            return value.strip()
    raise KeyError(key)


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


def differing_share(a, b, region=(0, 0, WIDTH, HEIGHT)):
    """The share of pixels of the region (left, top, width, height) whose colours differ
    beyond the tolerance (ImageMagick's compare)."""
    left, top, width, height = region
    crop = ["-crop", "%dx%d+%d+%d" % (width, height, left, top), "+repage"]
    pictures = []
    for picture in (a, b):
        cropped = picture.with_name(picture.stem + "-region.png")
        subprocess.run(["convert", str(picture), *crop, str(cropped)], check=True)
        pictures.append(str(cropped))
    run = subprocess.run(["compare", "-metric", "AE", "-fuzz", COLOUR_TOLERANCE, *pictures, "null:"],
                         capture_output=True, text=True)
    if run.returncode > 1:
        raise AssertionError("compare failed: " + run.stderr)
    return float(run.stderr.split()[0]) / (width * height)


class BrowserPlay(unittest.TestCase):
    binary = None
    page = None

    browser = None

    def wait_frames(self, frames):
        """Waits for the page to play this many game frames: a busy machine's browser draws
        fewer frames a second, and the game's time slows down with it."""
        if self.browser is None:
            time.sleep(frames * FRAME)
            return
        count = "(Module.taluneGameFrames || 0)"
        target = self.browser.evaluate(count) + frames
        self.browser.wait_for("%s >= %d" % (count, target), frames * FRAME * 6 + 20, "%d game frames" % frames)

    def wait_until_stored(self, browser):
        self.wait_frames(10)
        browser.wait_for("Module.taluneStorage.copies > 0 && Module.taluneStorage.settled()", 10,
                         "the browser's storage to take the change")

    def open_page(self, browser, url):
        self.browser = browser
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
                        self.fail("%.1f%% of the pixels differ from the desktop's picture (pictures in %s)"
                                  % (share * 100, keep_pictures(self.page, desktop_kept, browser_kept)))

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
        print("slot 1 opened to the story typed out, main thread per animation frame: median %.2f ms, "
              "99th percentile %.2f ms, %d of %d frames over 16.7 ms, longest %.0f ms"
              % (statistics.median(story_frames), story_frames[int(len(story_frames) * 0.99)],
                 sum(t > 1000 / 60 for t in story_frames), len(story_frames), story_frames[-1]))
        print("pixels differing from the desktop's picture: %.2f%%" % (share * 100))


    def test_a_choice_made_just_before_the_page_goes_is_kept(self):
        """The browser's storage takes a copy some time after a save; the page closed or
        reloaded before that copy ends must still come back at the step chosen. The copy is
        held up for good here, as a tab closed at once would cut it short. A damaged kept copy is then dropped, and the game starts as stored."""
        with tempfile.TemporaryDirectory(prefix="talune-web-test-") as folder:
            work = Path(folder)
            places, step, _ = desktop_reference(self.binary, work)
            start, slots, story = places[0], places[1], places[2]
            server = PageServer(self.page)
            try:
                with Browser(WIDTH, HEIGHT) as browser:
                    self.open_page(browser, server.url + "talune.html")
                    browser.tap(*start["button1"])
                    self.wait_frames(60)
                    browser.tap(*slots["slot1"])
                    self.wait_frames(840)
                    self.wait_until_stored(browser)
                    self.assertIsNotNone(stored_setting(browser, work, "step_slot1"), "slot 1 never opened")
                    self.assertNotEqual(stored_setting(browser, work, "step_slot1"), step)
                    browser.evaluate(HOLD_STORAGE_WRITES)
                    browser.click(*story["button1"])
                    self.wait_frames(60)
                    if browser.evaluate("Module.taluneStorage.settled()"):
                        shot = work / "browser_unsaved_choice.png"
                        browser.screenshot(shot, WIDTH, HEIGHT)
                        self.fail("the choice was never saved (the screen is in %s)" % keep_pictures(self.page, shot))
                    browser.reload()

                    self.open_page(browser, server.url + "talune.html")
                    self.wait_until_stored(browser)
                    self.assertEqual(stored_setting(browser, work, "step_slot1"), step, "\n".join(browser.console))
                    self.assertIn("the last save, which the browser storage had not taken yet, is back", browser.console)

                    browser.evaluate("localStorage.setItem('talune.settings-journal', JSON.stringify("
                                     "{mtime: Date.now() + 1e9, size: 3, checksum: 0, bytes: btoa('abc')}))")
                    browser.reload()
                    self.open_page(browser, server.url + "talune.html")
                    self.wait_until_stored(browser)
                    self.assertEqual(stored_setting(browser, work, "step_slot1"), step)
                    self.assertIn("the kept copy of the last save is damaged and was dropped", browser.console)
                    errors = [line for line in browser.console if line.startswith("exception")]
                    self.assertEqual(errors, [], "the page threw")
            finally:
                server.close()


    def test_chinese_reads_as_on_the_desktop_with_the_cut_down_font(self):
        with tempfile.TemporaryDirectory(prefix="talune-web-test-") as folder:
            work = Path(folder)
            desktop = work / "desktop_chinese.png"
            subprocess.run([self.binary, "--headless", "--lang", "chine", "--data-dir", str(work / "data"), *OFFLINE,
                            "--frames", "240", "--screenshot", str(desktop)], capture_output=True, check=True)
            server = PageServer(self.page)
            try:
                with Browser(WIDTH, HEIGHT, languages="zh-CN,zh") as browser:
                    self.open_page(browser, server.url + "talune.html")
                    self.wait_frames(240)
                    shot = work / "browser_chinese.png"
                    browser.screenshot(shot, WIDTH, HEIGHT)
                    # The buttons with their Chinese names; the picture behind them is scaled
                    # by each renderer in its own way and has fireflies in flight.
                    share = differing_share(desktop, shot, region=(270, 420, 270, 540))
                    if share > MOST_DIFFERING_PIXELS:
                        self.fail("%.1f%% of the button pixels differ from the desktop's Chinese start screen (pictures in %s)"
                                  % (share * 100, keep_pictures(self.page, desktop, shot)))
            finally:
                server.close()


    def test_the_web_query_goes_out_through_the_page_and_its_answer_is_kept(self):
        with tempfile.TemporaryDirectory(prefix="talune-web-test-") as folder:
            work = Path(folder)
            server = PageServer(self.page)
            try:
                with Browser(WIDTH, HEIGHT) as browser:
                    browser.answer_requests(build_setting("web_endpoint") + "/talune_data_3_0_0.php?*",
                                            "##Advertisements-Off####Skip-Input##")
                    self.open_page(browser, server.url + "talune.html")
                    browser.wait_for("Module.taluneStorage.copies > 0", 20, "the first save to reach the storage")
                    deadline = time.monotonic() + 20
                    while stored_setting(browser, work, "Skip-Input") is None and time.monotonic() < deadline:
                        time.sleep(0.2)
                    self.assertEqual(stored_setting(browser, work, "Skip-Input"), "on", "\n".join(browser.console))
                    self.assertEqual(stored_setting(browser, work, "Advertisements"), "Off")
                    self.assertEqual(len(browser.answered), 1, browser.answered)
            finally:
                server.close()


def keep_pictures(page, *pictures):
    kept = Path(page).parent / "browser-test"
    kept.mkdir(exist_ok=True)
    for picture in pictures:
        (kept / picture.name).write_bytes(picture.read_bytes())
    return kept


if __name__ == "__main__":
    BrowserPlay.binary, BrowserPlay.page = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
