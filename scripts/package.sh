#!/usr/bin/env bash
# Installs what is needed, builds Tessaro for release and makes its Debian
# package with CPack; prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSARO_PACKAGE_BUILD_DIR:-$root/build-package}

"$root/scripts/install-deps.sh" package
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARO_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/tessaro_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tessaro_*.deb
