#!/bin/sh
# The package as a user meets it, under Wine: the installer runs silently into a fresh
# folder; the programs, the help and the Start-menu entries are in place and the
# uninstall entry is written; the zip holds the same tree; one installed program
# plays its demo scenario against the stand-in host with the same sends as headless;
# the silent uninstall removes what was installed and leaves the settings file and
# the user's own files.
#
#   package-e2e.sh WINE_RUN SETUP ZIP VERSION DRIVER CADHOST SCENARIO TOOL WORK [NATIVE_PLAY]
set -eu
wine_run=$1 setup=$2 zip=$3 version=$4 driver=$5 cadhost=$6 scenario=$7 tool=$8 work=$9
shift 9
play=${1:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prefix="${KNDR_WINEPREFIX:-$root/build/wine-prefix}"

fail() { echo "package-e2e: $*" >&2; exit 1; }

folder_win='C:\kndr-package-test\Kandoria2025'
folder="$prefix/drive_c/kndr-package-test/Kandoria2025"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kandoria2025"
settings="$prefix/drive_c/users/Public/Documents/Kandoria2025.ini"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kandoria2025'

[ -f "$setup" ] && [ -f "$zip" ] || fail "no package: build the target kndr_package"
rm -rf "$work" "$prefix/drive_c/kndr-package-test"
mkdir -p "$work"

echo "== silent install into $folder_win"
"$wine_run" "$setup" /S "/D=$folder_win" || fail "the installer failed"
for file in Kandoria2025.exe KndrSansya2025.exe KndrOudan2025.exe KndrHataage2025.exe Uninstall.exe \
    Help/index.html Help/kandoria2025.html Help/sansya.html Help/oudan.html Help/hataage.html Help/style.css \
    Samples/route.sim; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
for link in "測点プロット・断面図・鉄塔基礎 (Kandoria2025)" "三斜求積 (KndrSansya2025)" "横断物 (KndrOudan2025)" \
    "旗揚げ (KndrHataage2025)" "Kandoria2025 ヘルプ"; do
    [ -f "$menu/$link.lnk" ] || fail "no Start-menu entry: $link"
done
"$wine_run" reg query "$key" >"$work/uninstall-key.txt" || fail "no uninstall entry"
for value in "DisplayName.*Kandoria2025" "DisplayVersion.*$version" "Publisher" "UninstallString.*Uninstall.exe" \
    "EstimatedSize.*0x"; do
    grep -q "$value" "$work/uninstall-key.txt" || { cat "$work/uninstall-key.txt"; fail "uninstall entry lacks $value"; }
done

echo "== the zip holds the installed tree"
(cd "$folder" && find . -type f ! -name Uninstall.exe | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
cmake -E tar tf "$zip" | grep -v '/$' | sed 's|^Kandoria2025/||' | LC_ALL=C sort >"$work/zip.txt"
diff -u "$work/installed.txt" "$work/zip.txt" || fail "the zip and the installed tree differ"

echo "== $tool from the installed folder plays its demo"
sh "$root/tests/e2e/tool-e2e.sh" "$wine_run" "$driver" "$scenario" "$work/demo" "$cadhost" \
    "$tool=$folder_win\\$tool.exe" "$play" || fail "the installed $tool did not send what the headless run sent"

echo "== silent uninstall"
mkdir -p "$(dirname "$settings")"
printf '[Hataage]\r\nstrH=350\r\n' >"$settings"
cp "$settings" "$work/settings-before.ini"
printf 'A01,1,BM1,0,0,10,\r\n' >"$folder/Samples/mine.sim"  # the user's own survey file
"$wine_run" "$folder_win\\Uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself; it has ended when its entry is gone.
i=0
while "$wine_run" reg query "$key" >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 120 ] || fail "the uninstaller did not end"
    sleep 1
done
while read -r file; do
    [ ! -e "$folder/$file" ] || fail "left after uninstall: $file"
done <"$work/installed.txt"
[ ! -e "$folder/Uninstall.exe" ] || fail "the uninstaller is left"
[ ! -e "$folder/Help" ] || fail "the help folder is left"
[ ! -e "$menu" ] || fail "the Start-menu folder is left"
[ -f "$folder/Samples/mine.sim" ] || fail "the user's survey file was removed"
cmp -s "$settings" "$work/settings-before.ini" || fail "the settings file was changed or removed"
rm -f "$settings"
rm -rf "$prefix/drive_c/kndr-package-test"
echo "package-e2e: install, demo and uninstall as expected"
