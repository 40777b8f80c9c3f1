#!/usr/bin/env python3
"""Makes one contact sheet PNG of the game's pictures, to judge them together as one game.

Usage: python3 tools/assets/contact_sheet.py [OUTPUT]   (default: out/contact_sheet.png)
"""
import glob
import os
import shutil
import subprocess
import sys

from kit import RESOURCES, ROOT

# Picture groups in the order they appear on the sheet; globs below resources/.
GROUPS = [
    "drawable/story_*.jpg", "drawable/ma2.jpg", "drawable/ma9.jpg", "drawable/witch.png", "drawable/jail*.jpg",
    "drawable/firstscreenbackgroundeay1.jpg", "drawable/firstscreenbackgroundeay21.jpg", "drawable/loading_firstscreen_1.jpg",
    "sketch/*", "drawable/sc.png", "drawable/can.png", "drawable/sword_spirit.png", "drawable/*button.png",
    "drawable/dust1.png", "drawable/sword1.png", "drawable/blood1.png",
    "drawable/cardsgame/*", "drawable/card[0-9].png", "drawable/card1[0-9].png", "drawable/card28.png", "drawable/cover*.png",
    "drawable/cardbackground*.png", "drawable/actionbackground*.png", "drawable/weapon.png", "drawable/slot_frame.png",
    "drawable/langbutton*.png", "shapes/*.png",
    "drawable/actionGame/taluneActor*.png", "drawable/actionGame/ghost*.png", "drawable/actionGame/explosion/*.png",
    "drawable/actionGame/items/*.png", "drawable/actionGame/weapons/*.png", "drawable/actionGame/tools/*.png",
    "drawable/actionGame/menu/*.png", "drawable/actionGame/talune_screaming.png", "drawable/fogView/fogView1.png",
    "joysticks/*.png",
]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def pictures():
    seen, out = set(), []
    for pattern in GROUPS:
        for path in sorted(glob.glob(os.path.join(RESOURCES, pattern))):
            if path not in seen and path.endswith((".png", ".jpg")):
                seen.add(path)
                out.append(path)
    return out


def main(argv):
    target = argv[0] if argv else os.path.join(ROOT, "out", "contact_sheet.png")
    tool = shutil.which("montage")
    if not tool:
        raise SystemExit("ImageMagick montage is missing: run bash tools/setup.sh")
    files = pictures()
    if not files:
        raise SystemExit("no pictures under %s: run python3 tools/assets/build_all.py" % RESOURCES)
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    labels = ["-font", FONT, "-pointsize", "11", "-label", "%t"] if os.path.exists(FONT) else []
    subprocess.run([tool, *labels, *files, "-background", "#2a2f45", "-fill", "#f4efe6", "-geometry", "160x200>+6+6",
                    "-tile", "16x", target], check=True)
    print("%s: %d pictures" % (target, len(files)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
