#!/usr/bin/env bash
# Takes the AppStream screenshots (desktop/screenshots/) from the real windows
# of a build, on a virtual X display with a window manager.
#
#   scripts/take-screenshots.sh [BUILD_DIR] [DISPLAY_NUMBER]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="$(cd "${1:-$ROOT/build}/bin" && pwd)"
export DISPLAY=":${2:-99}"
OUT="$ROOT/desktop/screenshots"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
# The settings of this run only, none of the user's.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
unset QT_QPA_PLATFORM

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# waits for a window whose title is exactly $1 and prints its id
window_named() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  echo "no window named '$1'" >&2
  return 1
}

shoot() {  # window id, file
  sleep 0.5
  import -window "$1" -frame "$OUT/$2"
  echo "$OUT/$2"
}

"$BIN/quizplay" "$BIN/samples/solar_system.thq" >/dev/null 2>&1 &
pids+=($!)
main=$(window_named "Brightquill - solar_system.thq")
shoot "$main" quizplay-main.png
xdotool windowactivate --sync "$main" key alt+m
question=$(window_named "Multiple Choice Question 1 of .*")
shoot "$question" quizplay-multiple-choice.png

"$BIN/quizmake" "$BIN/samples/solar_system.thq" >/dev/null 2>&1 &
pids+=($!)
shoot "$(window_named "Brightquill Creator.*")" quizmake-main.png
