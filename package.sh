#!/usr/bin/env bash
# Builds the Debian package solvika_<version>_amd64.deb: a Release build with
# Debian's hardening flags in build/package, packed by CPack.
# Usage: ./package.sh [FOLDER]   puts the package into FOLDER (default: here).
set -euo pipefail
output=$(realpath -m "${1:-.}")
cd "$(dirname "$0")"
tools/setup.sh
mkdir -p "$output"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DSOLVIKA_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package -j"$(nproc)"

cd build/package
rm -f ./*.deb
cpack -G DEB >/dev/null
deb=$(echo ./*.deb)
mv "$deb" "$output"/
echo "$output/${deb#./}"
