#!/usr/bin/env bash
# Screenshots of help pages in headless Chromium at 1280 px wide, each checked first:
# every image loaded and nothing wider than the window.
#
#   tools/help-shots.sh OUTDIR PAGE...     (PAGE: a file name in fieldplot/help/, without .html)
#
# Each page is measured in a copy that reports, once everything is loaded, its full
# width and height and any image that did not load; the shot is then taken of the page
# itself, as tall as the page. Exits non-zero when a page overflows or lacks an image.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
WIDTH=1280
out=$(realpath -m "$1")
shift
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fieldplot/help "$work/help"

chromium_run() {  # profile-name ARGS...
    local profile="$work/profile-$1"
    shift
    rm -rf "$profile"
    mkdir -p "$profile"
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --hide-scrollbars --user-data-dir="$profile" "$@" 2>/dev/null
}

# The measuring script writes its findings into the title once the page has loaded.
cat >"$work/help/kndr-measure.js" <<'EOF_JS'
addEventListener("load", function () {
    var d = document.documentElement, b = document.body, missing = [], wide = [];
    for (var i = 0; i < document.images.length; i++) {
        var im = document.images[i];
        if (!im.complete || im.naturalWidth == 0) missing.push(im.getAttribute("src"));
    }
    document.querySelectorAll("body *").forEach(function (e) {
        if (e.getBoundingClientRect().right > d.clientWidth + 0.5) wide.push(e.tagName);
    });
    document.title = "MEASURE " + Math.max(d.scrollWidth, b.scrollWidth) + " " + Math.max(d.scrollHeight, b.scrollHeight) +
        " " + d.clientWidth + " missing=" + missing.join(",") + " wide=" + wide.join(",");
});
EOF_JS

status=0
for page in "$@"; do
    src="$ROOT/fieldplot/help/$page.html"
    [ -f "$src" ] || { echo "no help page $src" >&2; exit 2; }
    copy="$work/help/$page.html"
    sed 's#</body>#<script src="kndr-measure.js"></script></body>#' "$src" >"$copy"
    line=$(chromium_run measure --window-size=$WIDTH,800 --virtual-time-budget=5000 --dump-dom "file://$copy" |
        grep -o 'MEASURE [^<]*' | head -n 1)
    read -r _ width height client missing wide <<<"$line"
    if [ -z "${height:-}" ]; then
        echo "$page: the page could not be measured" >&2
        status=1
        continue
    fi
    shot="$out/help-$page.png"
    chromium_run shot --window-size=$WIDTH,"$height" --virtual-time-budget=5000 --screenshot="$shot" "file://$src" \
        >/dev/null
    # The PNG's own width, from its header.
    png_width=$(od -An -tu1 -j16 -N4 "$shot" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    echo "$shot  page ${width}x${height} px, window $WIDTH (content $client), image $png_width px wide, $missing, $wide"
    if ((width > WIDTH)) || [ "$missing" != "missing=" ] || [ "$wide" != "wide=" ] || ((png_width != WIDTH)); then
        echo "$page: overflowing or incomplete (see the line above)" >&2
        status=1
    fi
done
exit $status
