#!/bin/sh
# Runs one Windows program of a cross build under wine, as CMake's emulator for its tests:
#   WINE=wine64 wine_test.sh PROGRAM [ARGUMENT...]
# The program gets per-user folders of its own: %APPDATA% and %LOCALAPPDATA% are APPDATA and
# LOCALAPPDATA of this environment when they are set (as CTest gives them to every test), else
# new folders that go again afterwards. wine itself would give every program the prefix user's
# own folders from the prefix's registry, whatever this environment says: so a small batch file
# sets them inside wine before it starts the program.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/ktx37-wine-run.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# A path of this machine as wine spells it: drive Z: is the root of the file system.
windows_path() {
  case "$1" in
    /*) printf 'Z:%s' "$1" | tr / '\\' ;;
    *) printf '%s' "$1" ;;
  esac
}
appdata=${APPDATA:-$work/AppData/Roaming}
local_appdata=${LOCALAPPDATA:-$work/AppData/Local}
for folder in "$appdata" "$local_appdata"; do
  case "$folder" in /*) mkdir -p "$folder" ;; esac
done
program=$(windows_path "$1")
shift
printf '@set "APPDATA=%s"\r\n@set "LOCALAPPDATA=%s"\r\n@"%s" %%*\r\n@exit /b %%errorlevel%%\r\n' \
  "$(windows_path "$appdata")" "$(windows_path "$local_appdata")" "$program" >"$work/run.cmd"
"$WINE" cmd /c "$(windows_path "$work/run.cmd")" "$@"
