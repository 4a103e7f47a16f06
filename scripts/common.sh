# Shared by the README's commands: the Debian packages Quorlen needs and their install.
# shellcheck shell=bash

QUORLEN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Build tools and GoogleTest; Qt 6; the two media engines (libmpv, and GStreamer with the
# plugins of its playbin: WAV in -good, MP3 in -libav, the video lessons' ASF in -ugly, an X
# video sink in -x, and Xvfb for the video screenshots); a window manager and the tools that
# send it requests and input, for the test of the window under it (openbox, wmctrl,
# xdotool); the CJK font of the Chinese text;
# the demo builder's voice, MP3 encoder and decoder (espeak-ng, lame, ffmpeg), lame also
# for the tests' own MP3s; the dictionary converter's Python, the npm client that fetches
# its sources and WordNet (python3, npm, wordnet-base); the voices (flite, espeak-ng) and
# the recorder's ALSA source; Qt's own translations, so its dialogs and standard buttons
# speak Chinese.
QUORLEN_PACKAGES=(
  cmake ninja-build g++ pkg-config libgtest-dev
  qt6-base-dev qt6-translations-l10n
  libmpv-dev libxcb1-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-plugins-ugly gstreamer1.0-x xvfb
  openbox wmctrl xdotool
  fonts-noto-cjk fonts-liberation2
  espeak-ng lame ffmpeg
  flite1-dev libespeak-ng-dev gstreamer1.0-alsa
  python3 wordnet-base
)
# Debian's npm, unless an npm client is there already (one that came with Node.js).
command -v npm >/dev/null || QUORLEN_PACKAGES+=(npm)

quorlen_install_packages() {
  local missing=()
  local pkg
  for pkg in "${QUORLEN_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

quorlen_jobs() {
  nproc 2>/dev/null || echo 2
}
