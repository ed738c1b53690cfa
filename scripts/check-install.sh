#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the desktop integration
# there: the validators on the .desktop files and the metainfo, and xdg-mime's
# answers for a ".thq" file and for the quiz type's default program.
#
#   scripts/check-install.sh [BUILD_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT
failed=0
check() {  # what, expected, actual
  if [ "$2" = "$3" ]; then echo "ok: $1: $3"; else echo "FAILED: $1: expected '$2', got '$3'"; failed=1; fi
}

cmake --install "$BUILD" --prefix "$PREFIX/usr" >/dev/null
SHARE="$PREFIX/usr/share"
echo "== installed"
(cd "$PREFIX" && find . -type f | sort | sed 's|^\./|  /|')

echo "== the plugin modules, where the installed programs look for them"
LIBDIR=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
for module in media printing metafile; do
  file="$PREFIX/usr/$LIBDIR/brightquill/brightquill-$module.so"
  check "module $module" yes "$(test -f "$file" && echo yes || echo no)"
done

echo "== the translations, each language's help files and man pages"
for qm in "$BUILD"/bin/translations/*.qm; do
  name=$(basename "$qm")
  check "translation $name" yes "$(test -f "$SHARE/brightquill/translations/$name" && echo yes || echo no)"
done
for help in "$ROOT"/help/*.hlp; do
  name=$(basename "$help")
  check "help file $name" yes "$(test -f "$SHARE/brightquill/$name" && echo yes || echo no)"
done
for page in "$ROOT"/man/*.*.1; do
  [ -e "$page" ] || continue
  name=$(basename "$page" .1)  # quizplay.de
  check "man page $name" yes "$(test -f "$SHARE/man/${name#*.}/man1/${name%%.*}.1.gz" && echo yes || echo no)"
done

echo "== desktop-file-validate"
desktop-file-validate "$SHARE"/applications/*.desktop && echo "  no complaints" || failed=1
echo "== appstreamcli validate"
appstreamcli validate --no-net --pedantic "$SHARE"/metainfo/*.metainfo.xml || failed=1

echo "== xdg-mime, with only this prefix and the system's data"
# xdg-mime takes a default only when its program is on PATH.
export XDG_DATA_HOME="$PREFIX/home-data" XDG_CONFIG_HOME="$PREFIX/home-config" XDG_DATA_DIRS="$SHARE:/usr/share"
export PATH="$PREFIX/usr/bin:$PATH"
update-mime-database "$SHARE/mime"
update-desktop-database "$SHARE/applications"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
for quiz in "$SHARE/brightquill/samples/solar_system.thq" "$PREFIX/empty.thq"; do
  touch "$PREFIX/empty.thq"
  check "xdg-mime query filetype $(basename "$quiz")" application/x-brightquill-quiz "$(xdg-mime query filetype "$quiz")"
done
check "xdg-mime query default application/x-brightquill-quiz" org.brightquill.quizplay.desktop \
  "$(xdg-mime query default application/x-brightquill-quiz)"
check "the creator among the quiz type's programs" yes \
  "$(grep -q '^application/x-brightquill-quiz=.*org.brightquill.quizmake.desktop' "$SHARE/applications/mimeinfo.cache" && echo yes || echo no)"

printf '{"format": "brightquill-results", "version": 1}\n' >"$PREFIX/ana.bqresults.json"
check "xdg-mime query filetype ana.bqresults.json" application/x-brightquill-results \
  "$(xdg-mime query filetype "$PREFIX/ana.bqresults.json")"
check "xdg-mime query default application/x-brightquill-results" org.brightquill.quizmake.desktop \
  "$(xdg-mime query default application/x-brightquill-results)"

[ $failed -eq 0 ] && echo "check-install: PASSED" || { echo "check-install: FAILED"; exit 1; }
