# The Wine environment of the Win32 programs and their tests (sourced by ./kndr).
#
#   wine_env            exports WINEPREFIX (inside the build tree) and WINEDEBUG
#   wine_in_japanese    runs a command with the Japanese locale
#   wine_prefix         makes the prefix once: Japanese font substitutes, a virtual desktop,
#                       no crash dialog, the title-bar font
#   wine_display_up     an Xvfb display when none is given (stopped by wine_down)
#   wine_server_up      keeps one wineserver alive so that program starts stay short
#   wine_down           stops what wine_display_up and wine_server_up started
#
# Needs ROOT (the repository). The programs run with code page 932 and locale 0411, as
# on the Japanese systems the tools serve.

KNDR_WINE_SETUP_VERSION=4  # raise when the prefix settings below change

wine_env() {
    export WINEPREFIX="${KNDR_WINEPREFIX:-$ROOT/build/wine-prefix}"
    export WINEDEBUG=-all
    # No Mono or Gecko: nothing here needs them, and their installers would ask for downloads.
    export WINEDLLOVERRIDES="mscoree=;mshtml="
}

# LANG alone leaves the system code page at 1252; LC_ALL gives 932 and Japanese boxes.
# Wine also needs the Linux locale itself, or file names outside ASCII cannot be made:
# it is compiled into the prefix (LOCPATH), the system's locales are left alone. Set
# through env: the shell itself would warn about a locale it does not know.
wine_in_japanese() {
    env LOCPATH="$WINEPREFIX/unix-locale" LC_ALL=ja_JP.UTF-8 "$@"
}

# The registry part of the prefix, as a version 5 .reg file (UTF-16LE with its mark).
wine_prefix_reg() {
    local font_map=(
        "ＭＳ Ｐゴシック=IPAPGothic" "MS PGothic=IPAPGothic"
        "ＭＳ ゴシック=IPAGothic" "MS Gothic=IPAGothic" "MS UI Gothic=IPAPGothic"
        "ＭＳ 明朝=IPAMincho" "MS Mincho=IPAMincho" "ＭＳ Ｐ明朝=IPAPMincho" "MS PMincho=IPAPMincho"
        # Menus, dialogs and the GUI font use Tahoma, which has no Japanese glyphs.
        "Tahoma=IPAPGothic"
    )
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        local pair
        for pair in "${font_map[@]}"; do
            printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"
        done
        # A virtual desktop gives windows their title bars and closes them without a 2 s stall.
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n'
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="1280x1024"\r\n'
        # A crash ends the process with a backtrace instead of waiting on a dialog.
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; }
}

# A setup step with its output in the prefix's log; tried once more after the wine
# server has ended, for a start that met the server of the step before going down.
wine_setup_step() {
    local log=$1
    shift
    wine_in_japanese "$@" >>"$log" 2>&1 && return 0
    echo "   (retrying: $*)" >>"$log"
    wineserver -w 2>/dev/null || true
    wine_in_japanese "$@" >>"$log" 2>&1
}

wine_prefix() {
    wine_env
    local stamp="$WINEPREFIX/.kndr-setup"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$KNDR_WINE_SETUP_VERSION" ]; then
        return 0
    fi
    local t0=$SECONDS
    local log="${WINEPREFIX%/}-setup.log"
    echo "   making the Wine prefix $WINEPREFIX (log: $log)"
    : >"$log"
    mkdir -p "$WINEPREFIX/unix-locale"
    localedef -i ja_JP -f UTF-8 "$WINEPREFIX/unix-locale/ja_JP.UTF-8" >>"$log" 2>&1 ||
        { echo "localedef ja_JP failed" >&2; tail -n 20 "$log" >&2; return 1; }
    # Only a message about the missing 32-bit Wine is expected here; the programs are
    # 64-bit. The prefix is complete when its server has ended.
    wine_in_japanese wineboot -i >>"$log" 2>&1 || true
    wineserver -w 2>/dev/null || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wine_setup_step "$log" wineboot -i ||
            { echo "wineboot could not make the prefix" >&2; tail -n 30 "$log" >&2; return 1; }
        wineserver -w 2>/dev/null || true
    fi
    wine_prefix_reg >"$WINEPREFIX/drive_c/kndr.reg"
    wine_setup_step "$log" wine regedit /S 'C:\kndr.reg' ||
        { echo "wine regedit failed" >&2; tail -n 30 "$log" >&2; return 1; }
    rm -f "$WINEPREFIX/drive_c/kndr.reg"
    # The title-bar buttons are drawn with Marlett.
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    wineserver -w
    echo "$KNDR_WINE_SETUP_VERSION" >"$stamp"
    echo "   prefix ready in $((SECONDS - t0)) s"
}

KNDR_XVFB_PID=""
KNDR_WINESERVER_UP=""

wine_display_up() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    KNDR_XVFB_PID=$!
    local number
    read -r -t 10 number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

wine_server_up() {
    wineserver -p </dev/null >/dev/null 2>&1
    KNDR_WINESERVER_UP=1
}

wine_down() {
    if [ -n "$KNDR_WINESERVER_UP" ]; then
        wineserver -k 2>/dev/null || true
        KNDR_WINESERVER_UP=""
    fi
    if [ -n "$KNDR_XVFB_PID" ]; then
        kill "$KNDR_XVFB_PID" 2>/dev/null || true
        wait "$KNDR_XVFB_PID" 2>/dev/null || true
        KNDR_XVFB_PID=""
        unset DISPLAY
    fi
}
