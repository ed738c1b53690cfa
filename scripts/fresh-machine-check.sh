#!/usr/bin/env bash
# Proves that the README's set-up works on a fresh machine: a minimal Debian 12
# (debootstrap, from this machine's own apt sources) with only git and make
# added, a clone of HEAD, and `make test` in it. Needs root. The last line
# says whether it passed.
#
#   sudo scripts/fresh-machine-check.sh        (JOBS=N limits the build's jobs)
set -uo pipefail

REPO="$(cd "$(dirname "$0")/.." && pwd)"
. "$REPO/scripts/debian-chroot.sh"

START=$(date +%s)
ROOT=$(mktemp -d /var/tmp/brightquill-fresh.XXXXXX)
chmod 755 "$ROOT"  # apt downloads as its own user
trap 'remove_chroot "$ROOT"' EXIT
COMMIT=$(git -C "$REPO" rev-parse --short HEAD)

finish() {
  echo "fresh-machine-check: $1: make test of $COMMIT on a fresh Debian 12 ($(($(date +%s) - START)) s)"
  [ "$1" = PASSED ]
  exit
}

echo "== a minimal Debian 12 in $ROOT"
make_chroot "$ROOT" || finish FAILED
echo "== git and make"
in_chroot "$ROOT" sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends git make' >/dev/null || finish FAILED
echo "== a clone of HEAD ($COMMIT)"
git -C "$REPO" bundle create "$ROOT/root/head.bundle" HEAD 2>/dev/null || finish FAILED
in_chroot "$ROOT" git -c advice.detachedHead=false clone -q /root/head.bundle /root/brightquill || finish FAILED
echo "== make test"
in_chroot "$ROOT" make -C /root/brightquill test JOBS="${JOBS:-$(nproc)}" || finish FAILED
finish PASSED
