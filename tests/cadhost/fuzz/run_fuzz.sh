#!/usr/bin/env bash
# Builds the libFuzzer target of the stand-in host with clang (interpreter fed
# arbitrary text split at arbitrary points, picks, selections, LIST, history,
# SVG and DXF export) and runs it for a while.
#
#   tests/cadhost/fuzz/run_fuzz.sh [SECONDS] [WORKDIR]
#
# The target is compiled directly from the sources (not through the project's
# CMake build, which uses g++), so that every file carries the fuzzer's
# coverage instrumentation besides AddressSanitizer and UBSan. The corpus and
# any crash inputs are kept in WORKDIR (default build/fuzz-cadhost); extra
# libFuzzer flags may be given in KNDR_FUZZ_FLAGS.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
SECONDS_TO_RUN=${1:-60}
WORK=${2:-$ROOT/build/fuzz-cadhost}
CXX=${KNDR_FUZZ_CXX:-clang++}

command -v "$CXX" >/dev/null || { echo "run_fuzz.sh: $CXX not found (apt-get install clang libclang-rt-14-dev)"; exit 2; }
mkdir -p "$WORK/corpus"
sources=("$ROOT"/cadhost/core/*.cpp "$ROOT"/cadhost/export/*.cpp "$ROOT"/platform/text.cpp
         "$ROOT"/platform/conversion.cpp "$ROOT"/tests/cadhost/fuzz_driver.cpp
         "$ROOT"/tests/cadhost/fuzz/cadhost_fuzz.cpp)
"$CXX" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I"$ROOT" "${sources[@]}" -o "$WORK/cadhost_fuzz"
cd "$WORK"
# shellcheck disable=SC2086
exec ./cadhost_fuzz -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    ${KNDR_FUZZ_FLAGS:-} corpus
