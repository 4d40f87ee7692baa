#!/usr/bin/env bash
# The browser's fonts: the desktop's DejaVu Sans and Noto Sans CJK (simplified Chinese), cut down
# to the characters the game's data uses, so the page loads a few hundred kilobytes, not 20 MB.
# usage: web/fonts.sh SOURCE_DIR OUT_DIR
set -euo pipefail
src=$1 out=$2
mkdir -p "$out"
text="$out/characters.txt"
/usr/bin/python3 - "$src" "$text" <<'PY'
import json, pathlib, sys
src, out = pathlib.Path(sys.argv[1]), sys.argv[2]
chars = set(chr(c) for c in range(0x20, 0x17F)) | set(chr(c) for c in range(0x400, 0x460))
chars |= set("–—‘’“”…•←↑→↓●○■□▶◀✓✗×")
def walk(v):
    if isinstance(v, str): chars.update(v)
    elif isinstance(v, dict): [walk(x) for x in v.values()]
    elif isinstance(v, list): [walk(x) for x in v]
for folder in ("data", "boxes", "levelzero"):
    for f in (src / folder).rglob("*.json"):
        walk(json.loads(f.read_text(encoding="utf-8")))
pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")
PY
subset() { /usr/bin/python3 -m fontTools.subset "$1" --text-file="$text" --output-file="$2" "${@:3}"; }
subset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$out/DejaVuSans.ttf"
subset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/DejaVuSans-Bold.ttf"
# The collection's third face is simplified Chinese.
subset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc "$out/NotoSansCJK-SC.otf" --font-number=2
