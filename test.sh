#!/usr/bin/env bash
# Sets up what is missing, builds Solvika with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite headless.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSOLVIKA_SANITIZE=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
ctest --output-on-failure -j"$(nproc)"
