#!/usr/bin/env bash
# libxlsxwriter for the Windows build: Debian's source package, in the version of the
# installed libxlsxwriter-dev (the native build's), cross-built with MinGW-w64 against
# libz-mingw-w64-dev into build/deps/libxlsxwriter-mingw (include/, lib/libxlsxwriter.a).
# Done once: a later run finds the library of that version and returns at once.
#
#   tools/libxlsxwriter-mingw.sh        (run by ./kndr setup, from the repository root)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
deps=$ROOT/build/deps
prefix=$deps/libxlsxwriter-mingw
version=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)

if [ -f "$prefix/lib/libxlsxwriter.a" ] && [ "$(cat "$prefix/version" 2>/dev/null)" = "$version" ]; then
    exit 0
fi

say() { printf '\033[1m== %s\033[0m\n' "$*"; }
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo

have_source() {
    apt-cache showsrc libxlsxwriter 2>/dev/null | grep -qx "Version: $version"
}

# A deb-src entry for the archive that apt installed libxlsxwriter-dev from (its URI and
# suite as `apt-cache policy` names them), keyed like that archive's deb entry.
add_deb_src() {
    local uri suite component
    read -r uri suite < <(apt-cache policy libxlsxwriter-dev | awk '$1 ~ /^[0-9]+$/ && $2 ~ /:\/\// {print $2, $3; exit}')
    [ -n "${uri:-}" ] || { echo "libxlsxwriter-mingw: apt names no archive for libxlsxwriter-dev" >&2; exit 1; }
    component=${suite#*/}
    suite=${suite%%/*}
    [ "$component" != "$suite" ] || component=main
    local keyring
    keyring=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v uri="$uri" 'BEGIN { RS = ""; FS = "\n" }
            { hit = 0; key = ""
              for (i = 1; i <= NF; i++) {
                  if ($i ~ /^URIs:/ && index($i, uri)) hit = 1
                  if ($i ~ /^Signed-By:/) { key = $i; sub(/^Signed-By:[ \t]*/, "", key) }
              }
              if (hit && key != "") { print key; exit } }')
    local file=/etc/apt/sources.list.d/kndr-deb-src.sources
    {
        echo "Types: deb-src"
        echo "URIs: $uri"
        echo "Suites: $suite"
        echo "Components: $component"
        [ -z "$keyring" ] || echo "Signed-By: $keyring"
    } | $sudo tee "$file" >/dev/null
    say "apt had no source entry for $uri $suite: added one (deb-src) in $file"
    $sudo apt-get update -qq
}

if ! have_source; then
    # An entry may exist whose index is not fetched yet.
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        $sudo apt-get update -qq
    fi
    have_source || add_deb_src
    have_source || { echo "libxlsxwriter-mingw: no source package libxlsxwriter $version in apt" >&2; exit 1; }
fi

say "libxlsxwriter $version for Windows (Debian's source, cross-built once into build/deps)"
src=$deps/libxlsxwriter-source
rm -rf "$src" "$deps/libxlsxwriter-build" "$prefix"
mkdir -p "$src"
# apt downloads as its own unprivileged user where that user may write.
chmod 0777 "$src"
(cd "$src" && apt-get source -qq "libxlsxwriter=$version" >/dev/null)
tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'libxlsxwriter-*' -print -quit)
[ -n "$tree" ] || { echo "libxlsxwriter-mingw: the source package did not unpack" >&2; exit 1; }

# The library's own code is not held to our warning set.
log=$deps/libxlsxwriter-build.log
if ! { cmake -S "$tree" -B "$deps/libxlsxwriter-build" -G Ninja \
           -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
           -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-w -DCMAKE_INSTALL_PREFIX="$prefix" &&
       cmake --build "$deps/libxlsxwriter-build" -j "${KNDR_JOBS:-$(nproc)}" &&
       cmake --install "$deps/libxlsxwriter-build"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "libxlsxwriter-mingw: the cross build failed (log: $log)" >&2
    exit 1
fi
echo "$version" >"$prefix/version"
rm -rf "$src" "$deps/libxlsxwriter-build" "$log"
echo "   $prefix/lib/libxlsxwriter.a"
