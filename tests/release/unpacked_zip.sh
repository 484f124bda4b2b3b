#!/usr/bin/env bash
# The release zip as a player meets it: unpacked into an empty folder of a
# fresh Wine prefix, on a virtual display of its own, and run from there.
#   - it holds exactly the programs, the guides and SHA256SUMS, and every
#     file matches its line in SHA256SUMS;
#   - the guides are Windows text (UTF-8 with a byte-order mark, CR LF ends)
#     naming the version and the commit the programs were built from;
#   - the programs import only DLLs every Windows has;
#   - each program carries the zip's version (its version information, and
#     the --version line of marlovex-cli and the practice game);
#   - the practice game from the zip, then Home and F2 to the assistant from
#     the zip, clear the board in the order the zip's marlovex-cli predicts.
# The window tool that watches the programs comes from the build.
# Usage: tests/release/unpacked_zip.sh ZIP WINTOOL.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/lib/wine-session.sh"

zip=$(realpath "${1:?usage: unpacked_zip.sh ZIP WINTOOL.exe}")
wintool_exe=$(realpath "${2:?usage: unpacked_zip.sh ZIP WINTOOL.exe}")
version=$(basename "$zip")
version=${version#marlovex-}
version=${version%-windows-x64.zip}

fail() {
  echo "FAIL: release zip: $*" >&2
  exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/marlovex-release.XXXXXX")
trap 'stop_wine_session; rm -rf "$scratch"' EXIT
start_wine_session "$scratch"
# Nothing but the system's folders on the Windows path.
unset WINEPATH

folder=$WINEPREFIX/drive_c/marlovex
mkdir "$folder"
# The guide's Chinese name can be written out only in a UTF-8 locale.
(cd "$folder" && LC_ALL=C.UTF-8 cmake -E tar xf "$zip") || fail "could not unpack $zip"

expected="README.txt
SHA256SUMS
marlovex-cli.exe
marlovex.exe
practice-game.exe
使用说明.txt"
[[ $(cd "$folder" && LC_ALL=C ls -A) == "$(LC_ALL=C sort <<<"$expected")" ]] ||
  fail "unexpected files: $(cd "$folder" && ls -A | tr '\n' ' ')"
(cd "$folder" && sha256sum --quiet -c SHA256SUMS) || fail "files differ from SHA256SUMS"

for guide in 使用说明.txt README.txt; do
  [[ $(head -c 3 "$folder/$guide" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    fail "$guide has no UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$folder/$guide" >/dev/null 2>&1 || fail "$guide is not UTF-8"
  ! grep -qv $'\r$' "$folder/$guide" || fail "$guide has a line without CR LF"
  grep -q "$version" "$folder/$guide" || fail "$guide does not name version $version"
  grep -Eq '^ +[0-9a-f]{40}'$'\r''$' "$folder/$guide" || fail "$guide does not name the source commit"
done

# DLLs every Windows has (dwmapi since Vista: the hint waits for the desktop
# compositor through it); a missing runtime DLL would show here as an import.
system_dlls='^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|ADVAPI32|dwmapi|msvcrt)\.dll$'
for exe in marlovex.exe marlovex-cli.exe practice-game.exe; do
  while read -r dll; do
    [[ $dll =~ $system_dlls ]] || fail "$exe imports $dll"
  done < <(x86_64-w64-mingw32-objdump -p "$folder/$exe" | awk '/DLL Name:/ { print $3 }')
  info=$(wine "$wintool_exe" version-info "C:\\marlovex\\$exe" 2>/dev/null | tr -d '\r') ||
    fail "$exe has no version information"
  [[ $info == "FileVersion $version"$'\n'"ProductVersion $version"$'\n'"OriginalFilename $exe" ]] ||
    fail "$exe's version information: $info"
done

cd "$folder"
for program in marlovex-cli practice-game; do
  line=$(wine "C:\\marlovex\\$program.exe" --version 2>&1 | tr -d '\r')
  [[ $line == "$program $version" ]] || fail "$program.exe --version printed '$line'"
done

# The end-to-end case, on the programs from the zip, started from their
# folder.
MARLOVEX_EXE='C:\marlovex\marlovex.exe' PRACTICE_EXE='C:\marlovex\practice-game.exe' \
  CLI_EXE='C:\marlovex\marlovex-cli.exe' WINTOOL_EXE=$wintool_exe \
  bash "$root/tests/e2e/e2e.sh" home_f2_clears_full_board || fail "Home and F2 did not clear the board"
echo "PASS: the release zip, unpacked in a fresh Wine prefix, clears the board"
