# Making a fresh Wine prefix, sourced by every script that runs the Windows programs under
# Wine (tests/gui/win32/wine_run.sh, scripts/release-checks.sh, the 32-bit machine's job).
#   make_wine_prefix LOADER
# fills the empty folder $WINEPREFIX: a copy of the prefix FLIPWRIGHT_WINE_TEMPLATE where
# that is set (one wineboot made moments before: emulated, wineboot takes minutes), else a
# wineboot of its own, without Mono or Gecko. On failure it says so, with what wineboot
# printed, and returns 1.
make_wine_prefix() {
  local loader=$1 log
  if [ -n "${FLIPWRIGHT_WINE_TEMPLATE:-}" ]; then
    cp -a "$FLIPWRIGHT_WINE_TEMPLATE/." "$WINEPREFIX/"
    return
  fi
  log=$(mktemp /tmp/flipwright-wineboot.XXXXXX)
  if ! DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml=" "$loader" wineboot -i >"$log" 2>&1 </dev/null; then
    tail -40 "$log" >&2
    rm -f "$log"
    echo "wineboot could not make the prefix $WINEPREFIX" >&2
    return 1
  fi
  rm -f "$log"
  /usr/lib/wine/wineserver -w
}
