#!/usr/bin/env bash
# Renders the PNG sizes of the programs' and the quiz type's icons from their
# SVGs, for menus and file managers that want bitmaps (rsvg-convert, from
# librsvg2-bin). The outputs are committed; run this again after changing an SVG.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
declare -A SOURCES=(
  [org.brightquill.quizplay]="$ROOT/resources/icons/quizplay.svg"
  [org.brightquill.quizmake]="$ROOT/resources/icons/quizmake.svg"
  [application-x-brightquill-quiz]="$ROOT/desktop/icons/application-x-brightquill-quiz.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$ROOT/desktop/icons/${size}x${size}"
  for name in "${!SOURCES[@]}"; do
    rsvg-convert -w "$size" -h "$size" "${SOURCES[$name]}" -o "$ROOT/desktop/icons/${size}x${size}/$name.png"
  done
done
