"""Copies the game's fonts from Debian's font packages under the names the game asks for.

The large CJK collection is not committed: tools/assets/install_fonts.sh copies it at set-up.
"""
import os
import shutil

import fontmerge
from kit import RESOURCES

NOTO = "/usr/share/fonts/truetype/noto"
FONTS = {
    # Bold faces throughout, so every language reads with the weight of the Latin display face.
    "Burbank Big Condensed.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    # Noto Sans Arabic maps the presentation forms A and B, which the shaped display form uses.
    "Noto Arabic.ttf": NOTO + "/NotoSansArabic-Bold.ttf",
    "Noto Devanagari.ttf": NOTO + "/NotoSansDevanagari-Bold.ttf",
    "Noto Thai.ttf": NOTO + "/NotoSansThai-Bold.ttf",
}
# Latin letters, digits and punctuation these script faces lack come from Noto Sans Bold.
LATIN_DONOR = NOTO + "/NotoSans-Bold.ttf"
NEEDS_LATIN = {"Noto Arabic.ttf", "Noto Devanagari.ttf", "Noto Thai.ttf"}
LICENSES = {
    "Roboto.license": ["/usr/share/doc/fonts-roboto/copyright", "/usr/share/common-licenses/Apache-2.0"],
    "Noto.license": ["/usr/share/doc/fonts-noto-core/copyright"],
    "Noto CJK.license": ["/usr/share/doc/fonts-noto-cjk/copyright"],
}


def require(source):
    if not os.path.exists(source):
        raise SystemExit("missing %s: run bash tools/setup.sh (fonts-roboto, fonts-noto-core, fonts-noto-cjk)" % source)


def copy_font(name, source):
    require(source)
    target = os.path.join(RESOURCES, "fonts", name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if name not in NEEDS_LATIN:
        shutil.copyfile(source, target)
        return
    require(LATIN_DONOR)
    with open(source, "rb") as f, open(LATIN_DONOR, "rb") as donor:
        merged, added = fontmerge.merge(f.read(), donor.read())
    with open(target, "wb") as f:
        f.write(merged)
    print("%s: %d Latin characters added" % (name, added))


def write_license(name, sources):
    texts = []
    for source in sources:
        require(source)
        with open(source, encoding="utf-8") as f:
            texts.append(f.read())
    with open(os.path.join(RESOURCES, "fonts", name), "w", encoding="utf-8") as f:
        f.write("\n\n".join(texts))


def jobs():
    return ([(copy_font, (name, source)) for name, source in FONTS.items()]
            + [(write_license, (name, sources)) for name, sources in LICENSES.items()])
