# The checks of the release packages' programs as a player runs them, sourced by
# scripts/stages/60-packages.sh and by the job the 32-bit virtual machine runs
# (scripts/stages/70-windows-vm32.sh). Each check says what failed and ends the script.

# shellcheck source=wine-prefix.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
# shellcheck source=stage-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/stage-common.sh"

release_fail() {
  echo "packages: $*" >&2
  exit 1
}

# The version in the top CMakeLists.txt, which names the packages.
release_version() {
  local version
  version=$(sed -n 's/^project(Flipwright VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
  [ -n "$version" ] || release_fail "no version in CMakeLists.txt"
  echo "$version"
}

# Writes DIR/Wild Mouse.TD4, the design check_info expects (a Steel Wild Mouse with three
# track elements), and its preview picture, with the tests' builder of the native build.
#   make_wild_mouse DIR
make_wild_mouse() {
  cmake --build "$flipwright_build" --target make_test_designs >/dev/null &&
    "$flipwright_build/bin/make_test_designs" "$1" ||
    release_fail "make_test_designs could not write $1"
}

# The JSON line of `flipwright-cli info --json` on make_wild_mouse's design, read by the
# program at WHERE.
#   check_info LINE WHERE
check_info() {
  local line=$1 where=$2
  [ "$(jq -r .RideTypeName <<<"$line")" = "Steel Wild Mouse Roller Coaster" ] &&
    [ "$(jq -r .ElementCount <<<"$line")" = 3 ] ||
    release_fail "$where: flipwright-cli info says: $line"
}

# The zip's two programs, started under LOADER from RUN_DIR, a folder that holds nothing but
# what the zip holds, in a prefix of their own: the CLI gives its version and reads DESIGN
# (a Unix path), the window shows its title on a virtual display (photographed into
# SHOT.png with SHOT_TOOL, when given), and neither leaves a file in their folder.
#   check_zip_programs LOADER RUN_DIR DESIGN VERSION [SHOT_TOOL SHOT]
check_zip_programs() (
  loader=$1 run_dir=$2 design=$3 version=$4 shot_tool=${5:-} shot=${6:-}
  # The window starts in its own folder; the tool is found from here.
  [ -z "$shot_tool" ] || shot_tool=$(realpath "$shot_tool")
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  WINEPREFIX=$(mktemp -d /tmp/flipwright-zip-wine.XXXXXX)
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  make_wine_prefix "$loader" || release_fail "no prefix for the zip's programs to run in"
  cli_version=$(cd "$run_dir" && "$loader" flipwright-cli.exe --version </dev/null | tr -d '\r')
  [ "$cli_version" = "flipwright-cli $version" ] ||
    release_fail "flipwright-cli.exe --version says '$cli_version', the zip's name $version"
  check_info "$(cd "$run_dir" && "$loader" flipwright-cli.exe info --json \
    "Z:${design//\//\\}" </dev/null | tr -d '\r')" "flipwright-cli.exe"
  # The CLI's runs above left a server whose desktop has no display; until it has ended, it
  # would take the window. A fresh prefix also starts its services on the first window,
  # which on a busy machine takes more than a minute.
  /usr/lib/wine/wineserver -w
  export loader run_dir shot_tool shot
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    cd "$run_dir"
    "$loader" flipwright.exe </dev/null >/dev/null 2>&1 &
    program=$!
    id=$(timeout 180 xdotool search --sync --onlyvisible --name "^Flipwright\$" | head -n1) || {
      echo "packages: flipwright.exe showed no window titled Flipwright" >&2
      exit 1
    }
    kill -0 "$program" || { echo "packages: flipwright.exe ended by itself" >&2; exit 1; }
    if [ -n "$shot" ]; then
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$id")"
      "$shot_tool" "$shot" "$X" "$Y" "$WIDTH" "$HEIGHT" ||
        { echo "packages: no screenshot of the zip'"'"'s window" >&2; exit 1; }
    fi
    /usr/lib/wine/wineserver -k
    wait "$program" || true' || exit 1
  [ "$(ls -A "$run_dir" | LC_ALL=C sort | tr '\n' ' ')" = "$kZipFiles" ] ||
    release_fail "the programs left files in their folder: $(ls -A "$run_dir")"
  echo "the Windows programs ran from $run_dir under $loader"
)
