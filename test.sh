#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the whole test suite.
#   ./test.sh              normal build and all tests
#   ./test.sh --sanitize   the same in build-asan/ with AddressSanitizer + UBSan
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup-common.sh

build_dir=build
cmake_args=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) build_dir=build-asan; cmake_args+=(-DRV_SANITIZE=ON -DRV_BUILD_BENCH=OFF) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

ensure_packages "${RV_TEST_PACKAGES[@]}"
ensure_test_locale
configure_and_build "$build_dir" "${cmake_args[@]}"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
