"""Where the pictures, sounds and fonts that the content names are looked for.

Either the resources folder itself (the truth the game loads from) or the agreed list of
story assets in content/story_assets.md, for use while the assets are still being made."""

import os
import re

KINDS = {
    "picture": ("drawable", (".png", ".jpg")),
    "sound": ("raw", (".ogg", ".wav", ".mp3")),
    "font": ("fonts", (".ttf", ".otf", ".ttc")),
}
SECTION = re.compile(r"^#+\s.*\((drawable|raw|fonts)/\)")
ITEM = re.compile(r"^-\s+`([^`]+)`\s+\S")


class ResourceFolder:
    def __init__(self, root):
        self.root = root
        self.description = f"under {root}"

    def has(self, kind, name):
        folder, extensions = KINDS[kind]
        return any(os.path.isfile(os.path.join(self.root, folder, name + ext)) for ext in extensions)


class AssetList:
    def __init__(self, path):
        self.description = "in the story assets list"
        self.names = {kind: set() for kind in KINDS}
        folders = {folder: kind for kind, (folder, _) in KINDS.items()}
        kind = None
        with open(path, encoding="utf-8") as source:
            for line in source:
                section = SECTION.match(line)
                if section:
                    kind = folders[section.group(1)]
                    continue
                item = ITEM.match(line)
                if item and kind:
                    self.names[kind].add(item.group(1))

    def has(self, kind, name):
        return name in self.names[kind]
