#!/bin/sh
# Installs the Debian packages the build needs, and those named as arguments (`make fuzz`
# adds clang); as a normal user it prints the command instead.
set -e
PKGS="cmake ninja-build g++ pkg-config libsdl2-dev libspeechd-dev zlib1g-dev libgtest-dev libbenchmark-dev hershey-fonts-data console-setup-linux weasyprint poppler-utils $*"
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq $missing
else
  echo "Missing Debian packages:$missing" >&2
  echo "Install them with:  sudo apt-get install$missing" >&2
  exit 1
fi
