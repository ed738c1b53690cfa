#!/usr/bin/env bash
# Checks the .deb as a school administrator would use it: lintian on it, then
# `apt install ./brightquill_….deb` on a fresh minimal Debian 12 (debootstrap,
# from this machine's own apt sources), after which the installed programs
# read the installed sample and the desktop knows the quiz type. Needs root.
# The last line says whether it passed.
#
#   sudo scripts/check-package.sh [file.deb]     (default: make package first)
set -uo pipefail

REPO="$(cd "$(dirname "$0")/.." && pwd)"
. "$REPO/scripts/debian-chroot.sh"

START=$(date +%s)
if [ $# -ge 1 ]; then
  DEB="$(realpath "$1")"
else
  make -C "$REPO" package >/dev/null || { echo "check-package: FAILED: make package"; exit 1; }
  DEB="$(ls "$REPO"/brightquill_*.deb | head -1)"
fi
ROOT=$(mktemp -d /var/tmp/brightquill-package.XXXXXX)
chmod 755 "$ROOT"  # apt downloads as its own user
trap 'remove_chroot "$ROOT"' EXIT
failed=0

finish() {
  echo "check-package: $1: $(basename "$DEB") on a fresh Debian 12 ($(($(date +%s) - START)) s)"
  [ "$1" = PASSED ]
  exit
}
expect() {  # what, command...
  local what=$1
  shift
  if in_chroot "$ROOT" "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

echo "== lintian"
lintian --pedantic --display-info "$DEB" 2>&1 | grep -v '^running with root privileges'
lintian "$DEB" 2>/dev/null | grep -q '^E:' && { echo "FAILED: lintian reports errors"; failed=1; }
echo "== Depends"
dpkg-deb -f "$DEB" Depends

echo "== a minimal Debian 12 in $ROOT"
make_chroot "$ROOT" || finish FAILED
cp "$DEB" "$ROOT/root/"
echo "== apt install ./$(basename "$DEB")"
in_chroot "$ROOT" sh -c "cd /root && apt-get update -qq && apt install -y -qq ./$(basename "$DEB")" >"$ROOT.apt.log" 2>&1 || {
  tail -20 "$ROOT.apt.log"
  rm -f "$ROOT.apt.log"
  finish FAILED
}
rm -f "$ROOT.apt.log"

SAMPLE=/usr/share/brightquill/samples/solar_system.thq
expect "quizplay --dump $SAMPLE" sh -c "quizplay --dump $SAMPLE | grep -q MultipleChoice"
expect "quizmake --check $SAMPLE exits 0" sh -c "quizmake --check $SAMPLE >/dev/null"
expect "quizplay --version without a display" sh -c 'test "$(quizplay --version)" = "quizplay 1.0"'
expect "quizplay --bogus exits 2 without a display" sh -c 'quizplay --bogus 2>/dev/null; test $? -eq 2'
# The plugin modules the player loads when a window first needs one; every
# library they need must come with the package's dependencies.
MODULES=$(dpkg-deb -c "$DEB" | awk '{print $6}' | grep '/brightquill/brightquill-.*\.so$' | sed 's|^\.||' | tr '\n' ' ')
echo "== modules: $MODULES"
expect "the media, printing and metafile modules are in the package" test "$(echo $MODULES | wc -w)" -eq 3
expect "the modules are installed" sh -c "for m in $MODULES; do test -f \$m || exit 1; done"
expect "the modules' libraries are all installed" sh -c "! ldd $MODULES | grep -q 'not found'"
expect "man pages" test -f /usr/share/man/man1/quizplay.1.gz -a -f /usr/share/man/man1/quizmake.1.gz
expect "xdg-mime: the player is the quiz type's default" \
  sh -c 'test "$(xdg-mime query default application/x-brightquill-quiz)" = org.brightquill.quizplay.desktop'
expect "xdg-mime: a .thq is a Brightquill quiz" \
  sh -c "test \"\$(xdg-mime query filetype $SAMPLE)\" = application/x-brightquill-quiz"
expect "the MIME database knows *.thq" grep -q 'application/x-brightquill-quiz:\*\.thq' /usr/share/mime/globs2
[ $failed -eq 0 ] && finish PASSED || finish FAILED
