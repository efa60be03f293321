#!/usr/bin/env bash
# Installs what is missing, then builds namesmith in two trees and runs every
# test in both:
#   build/       the program directory (scripts/setup.sh);
#   build-asan/  the same code under AddressSanitizer and
#                UndefinedBehaviorSanitizer, where any finding fails its test.
# Both trees are built with every compiler warning as an error. The sanitizer
# tree copies build/'s name database instead of building it again.
# Usage: scripts/test.sh            (as root, or a user with sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/setup.sh -DNAMESMITH_WERROR=ON

echo "== Building the sanitizer tree build-asan/"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNAMESMITH_WERROR=ON -DNAMESMITH_SANITIZE=ON \
  -DNAMESMITH_NAMEDATA_FROM="$PWD/build/data/namedata.db" >/dev/null
cmake --build build-asan -j "$jobs"

failed=()
echo "== Tests in build/"
ctest --test-dir build --output-on-failure -j "$jobs" || failed+=(build)
echo "== Tests in build-asan/ (AddressSanitizer, UndefinedBehaviorSanitizer)"
LSAN_OPTIONS="suppressions=$PWD/tests/leak_suppressions.txt" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" || failed+=(build-asan)

if [ ${#failed[@]} -gt 0 ]; then
  echo "Tests failed in: ${failed[*]}"
  exit 1
fi
