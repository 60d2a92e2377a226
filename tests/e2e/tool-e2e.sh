#!/bin/sh
# One demo scenario of a tool, end to end: the headless transcript from the native
# kndr-play, then the same scenario on the Windows programs under Wine (e2e_tool),
# which compares what the host received. A workbook the scenario saves
# ("answer save C:\...xlsx") must read the same from the real program's file as from
# the headless run's.
#
#   tool-e2e.sh WINE_RUN DRIVER SCENARIO WORK CADHOST NAME=EXE [NATIVE_PLAY [DRIVER_OPTION ...]]
#
# The driver's options after NATIVE_PLAY (which may be "") give the host its pace:
# --busy-ms N, --drop-while-busy.
set -e
wine_run=$1 driver=$2 scenario=$3 work=$4 cadhost=$5 tool=$6 play=${7:-}
shift 6
[ $# -gt 0 ] && shift
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "$play" ]; then
    # The native build made last: an older one may lag behind the sources.
    play=$(ls -t "$root/build/native/play/kndr-play" "$root/build/native-asan/play/kndr-play" 2>/dev/null | head -n 1)
fi
if [ -z "$play" ] || [ ! -x "$play" ]; then
    echo "tool-e2e: no native kndr-play (build the native preset, or set KNDR_NATIVE_PLAY)" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work"
"$play" "$scenario" --transcript "$work/headless.jsonl" --root "$work/headless-root" >/dev/null

workbooks=$(sed -n 's/^answer save \([A-Za-z]:\\.*\.[xX][lL][sS][xX]\)$/\1/p' "$scenario")
if [ -z "$workbooks" ]; then
    exec "$wine_run" "$driver" --scenario "$scenario" --headless "$work/headless.jsonl" --cadhost "$cadhost" \
        --tool "$tool" --work "$work" "$@"
fi

# The file in the Wine prefix that a Windows path names, its folders matched in any
# case as Windows matches them. (No Wine program is asked: its helpers would outlive
# it and keep ctest waiting on their output.)
prefix=${KNDR_WINEPREFIX:-$root/build/wine-prefix}
unix_path() {
    found="$prefix/dosdevices/$(printf '%s' "$1" | cut -c1 | tr A-Z a-z):"
    rest=$(printf '%s' "${1#?:\\}" | tr '\\' /)
    while [ -n "$rest" ]; do
        part=${rest%%/*}
        [ "$part" = "$rest" ] && rest="" || rest=${rest#*/}
        match=$(find "$found/" -mindepth 1 -maxdepth 1 -iname "$part" -print -quit 2>/dev/null)
        found=${match:-$found/$part}
    done
    printf '%s\n' "$found"
}
printf '%s\n' "$workbooks" | while IFS= read -r path; do
    rm -f "$(unix_path "$path")"
done
"$wine_run" "$driver" --scenario "$scenario" --headless "$work/headless.jsonl" --cadhost "$cadhost" \
    --tool "$tool" --work "$work" "$@"
dump=$root/tests/support/xlsx_dump.py
printf '%s\n' "$workbooks" | while IFS= read -r path; do
    drive=$(printf '%s' "$path" | cut -c1 | tr a-z A-Z)
    headless="$work/headless-root/$drive/$(printf '%s' "${path#?:\\}" | tr '\\' /)"
    real=$(unix_path "$path")
    /usr/bin/python3 "$dump" "$headless" >"$work/headless-workbook.txt"
    /usr/bin/python3 "$dump" "$real" >"$work/windows-workbook.txt"
    if ! diff -u "$work/headless-workbook.txt" "$work/windows-workbook.txt"; then
        echo "e2e: the workbook $path of the real program differs from the headless one" >&2
        exit 1
    fi
    echo "e2e: the workbook $path reads the same ($(wc -l <"$work/windows-workbook.txt") cells and widths)"
done
