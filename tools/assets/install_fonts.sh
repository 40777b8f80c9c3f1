#!/usr/bin/env bash
# Copies the CJK font collection from Debian's fonts-noto-cjk into the resources at set-up.
# It is about 20 MB, so it is not committed (resources/fonts/.gitignore); the game opens
# face index 2 of the collection, "Noto Sans CJK SC Bold" (Simplified Chinese).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_ttc=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
target="$here/../../resources/fonts/Noto CJK.ttc"
if [ ! -f "$source_ttc" ]; then
  echo "install_fonts.sh: $source_ttc is missing; install the Debian package fonts-noto-cjk" >&2
  exit 1
fi
mkdir -p "$(dirname "$target")"
cmp -s "$source_ttc" "$target" || cp "$source_ttc" "$target"
