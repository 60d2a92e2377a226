#!/usr/bin/env bash
# Builds the libFuzzer targets of every parser with clang (coverage instrumentation,
# AddressSanitizer and UBSan) and runs each in turn for a while.
#
#   tests/fuzz/run_fuzz.sh [SECONDS] [TARGET...]     default 60 s, every target
#
# Targets: sima csv comma_text settings history listing scenario cadhost.
# The targets are compiled directly from the sources (not through the project's
# CMake build, which uses g++), so that every file carries the fuzzer's
# instrumentation. Each target starts from its seeds in tests/fuzz/corpus/TARGET;
# what it learns and any finding (crash-*, leak-*, timeout-*) stay in
# build/fuzz/TARGET. KNDR_FUZZ_BUILD_ONLY=1 only builds; extra libFuzzer flags
# may be given in KNDR_FUZZ_FLAGS. Exit status 1 when a target found something.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_TO_RUN=${1:-60}
shift || true
CXX=${KNDR_FUZZ_CXX:-clang++}
ALL=(sima csv comma_text settings history listing scenario cadhost)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL[@]}")
command -v "$CXX" >/dev/null || { echo "run_fuzz.sh: $CXX not found (apt-get install clang libclang-rt-14-dev)"; exit 2; }

shopt -s nullglob
platform=("$ROOT"/platform/*.cpp)
cadlink=("$ROOT"/cadlink/*.cpp)
survey=("$ROOT"/fieldplot/survey/*.cpp "$ROOT"/tests/fuzz/survey_reader_fuzz.cpp)

sources_of() {
    case "$1" in
        sima | csv | comma_text) echo "${survey[@]} ${cadlink[@]} ${platform[@]}" ;;
        settings) echo "${cadlink[@]} ${platform[@]} $(echo "$ROOT"/platform/headless/*.cpp)" ;;
        history) echo "${cadlink[@]} ${platform[@]}" ;;
        listing) echo "$ROOT/sansya/listing.cpp $ROOT/sansya/poly_list.cpp ${cadlink[@]} ${platform[@]}" ;;
        scenario) echo "$(echo "$ROOT"/scenario/*.cpp) ${platform[@]}" ;;
        cadhost) echo "$(echo "$ROOT"/cadhost/core/*.cpp "$ROOT"/cadhost/export/*.cpp) $ROOT/platform/text.cpp
                       $ROOT/platform/conversion.cpp $ROOT/tests/cadhost/fuzz_driver.cpp" ;;
        *) echo "run_fuzz.sh: no target $1 (${ALL[*]})" >&2; exit 2 ;;
    esac
}

# Every source is compiled once into build/fuzz/obj (through ccache when it is
# there) and shared by the targets that link it; KNDR_JOBS compiles run at once.
FLAGS=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined -I"$ROOT")
LAUNCHER=$(command -v ccache || true)
OBJ="$ROOT/build/fuzz/obj"
mkdir -p "$OBJ"
object_of() { local rel=${1#"$ROOT"/}; echo "$OBJ/${rel//\//_}.o"; }
export -f object_of
export ROOT OBJ LAUNCHER CXX
export FLAGS_TEXT="${FLAGS[*]}"
compile_one() {
    # shellcheck disable=SC2086
    $LAUNCHER "$CXX" $FLAGS_TEXT -c "$1" -o "$(object_of "$1")"
}
export -f compile_one

found=0
for target in "${TARGETS[@]}"; do
    work="$ROOT/build/fuzz/$target"
    mkdir -p "$work/corpus" "$ROOT/tests/fuzz/corpus/$target"
    # shellcheck disable=SC2207
    sources=($(sources_of "$target") "$ROOT/tests/fuzz/${target}_fuzz.cpp")
    printf '%s\n' "${sources[@]}" | xargs -P "${KNDR_JOBS:-2}" -I{} bash -c 'compile_one "$1"' _ {}
    objects=()
    for s in "${sources[@]}"; do objects+=("$(object_of "$s")"); done
    "$CXX" "${FLAGS[@]}" -fsanitize=fuzzer "${objects[@]}" -o "$work/${target}_fuzz"
    [ "${KNDR_FUZZ_BUILD_ONLY:-0}" = 1 ] && continue
    echo "=== $target: $SECONDS_TO_RUN s"
    # shellcheck disable=SC2086
    if ! (cd "$work" && "./${target}_fuzz" -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=2048 -timeout=20 \
            -print_final_stats=1 -artifact_prefix="$work/" ${KNDR_FUZZ_FLAGS:-} corpus "$ROOT/tests/fuzz/corpus/$target"); then
        found=1
    fi
done
exit $found
