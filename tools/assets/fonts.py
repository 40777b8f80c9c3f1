"""Copies the game's fonts from Debian's font packages under the names the game asks for.

The large CJK collection is not committed: tools/assets/install_fonts.sh copies it at set-up.
"""
import os
import shutil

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
    os.makedirs(os.path.join(RESOURCES, "fonts"), exist_ok=True)
    shutil.copyfile(source, os.path.join(RESOURCES, "fonts", name))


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
