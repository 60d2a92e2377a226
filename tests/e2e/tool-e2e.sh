#!/bin/sh
# One demo scenario of a tool, end to end: the headless transcript from the native
# kndr-play, then the same scenario on the Windows programs under Wine (e2e_tool),
# which compares what the host received.
#
#   tool-e2e.sh WINE_RUN DRIVER SCENARIO WORK CADHOST NAME=EXE [NATIVE_PLAY]
set -e
wine_run=$1 driver=$2 scenario=$3 work=$4 cadhost=$5 tool=$6 play=${7:-}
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
"$play" "$scenario" --transcript "$work/headless.jsonl" >/dev/null
exec "$wine_run" "$driver" --scenario "$scenario" --headless "$work/headless.jsonl" --cadhost "$cadhost" \
    --tool "$tool" --work "$work"
