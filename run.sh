#!/usr/bin/env bash
# Sets up what is missing, builds Solvika and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSOLVIKA_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/src/solvika
