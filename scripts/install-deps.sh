#!/usr/bin/env bash
# Installs the Debian 12 packages that Brightquill needs, and nothing else.
# Does nothing when they are all there already.
#
#   scripts/install-deps.sh           building, running, testing and formatting (make run, make test,
#                                     make bench, make format)
#   scripts/install-deps.sh --checks  also packaging and the checks in scripts/ (make package,
#                                     check-install.sh, check-package.sh, fresh-machine-check.sh,
#                                     take-screenshots.sh)
set -euo pipefail

PACKAGES=(
  # building; clang and its runtime for the fuzz harnesses
  build-essential cmake pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
  qt6-charts-dev libqt6opengl6-dev              # the class results chart (its CMake package needs Qt OpenGL)
  libfluidsynth-dev libwmf-dev
  libzip-dev                                    # the LMS package's zip
  qt6-tools-dev qt6-l10n-tools                  # Qt Linguist's CMake functions, lupdate and lrelease
  # running: what the programs load at run time, which no linker asks for
  gstreamer1.0-plugins-good gstreamer1.0-libav  # sound and video; WebM's encoders for the web export
  gstreamer1.0-tools gstreamer1.0-plugins-base-apps  # the web export runs gst-launch-1.0 and gst-discoverer-1.0
  timgm6mb-soundfont                            # MIDI tunes
  fonts-urw-base35                              # the fonts libwmf draws text with
  xdg-utils                                     # xdg-open, the default browser
  qt6-translations-l10n                         # Qt's own texts (dialog buttons) in the user's language
  # testing and benchmarks
  libgtest-dev libbenchmark-dev
  poppler-utils                                 # pdftotext reads the printed essay back
  unzip                                         # the LMS package's tests unpack it
  chromium firefox-esr nodejs                   # the web page's tests in real browsers (npm below)
  python3-jsonschema                            # the results files are validated against their schema
  clang-format                                  # make format, make format-check
)
CHECK_PACKAGES=(
  dpkg-dev file lintian                          # make package (shlibdeps) and its check
  desktop-file-utils shared-mime-info appstream  # the desktop files' validators, the MIME database
  libfile-mimeinfo-perl                          # lets xdg-mime read that database on any desktop
  debootstrap                                    # fresh Debian 12 chroots
  xvfb xauth openbox xdotool imagemagick         # the screenshots of the real windows
)

# The web tests' npm packages, as pinned in their lock file; again whenever
# the lock file is newer than what is installed. Browsers come from Debian
# alone: puppeteer-core never downloads one.
install_web_test_modules() {
  local folder
  folder="$(dirname "$0")/../web/tests"
  if [ ! -f "$folder/node_modules/.package-lock.json" ] ||
     [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    echo "Installing the web tests' npm packages"
    (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}

wanted=("${PACKAGES[@]}")
# Debian's npm, unless the node installed brings its own.
command -v npm >/dev/null || wanted+=(npm)
[ "${1:-}" = "--checks" ] && wanted+=("${CHECK_PACKAGES[@]}")

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_web_test_modules
  exit 0
fi

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_web_test_modules
