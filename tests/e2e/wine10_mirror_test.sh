#!/usr/bin/env bash
# wine10_mirror (scripts/lib/wine10-chroot.sh) on small apt configurations:
# the Debian mirror it finds, or its failure and the message saying why.
# Usage: wine10_mirror_test.sh PATH/TO/wine10-chroot.sh
set -uo pipefail
lib=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME EXPECTED: runs wine10_mirror on the files the case wrote into
# $scratch/case; EXPECTED is the mirror printed, or "fail" for a failure
# that says what to do.
check() {
  local name=$1 expected=$2 out err status
  out=$(WINE10_APT_SOURCES="$scratch/case/sources.list" \
    WINE10_APT_SOURCES_DIR="$scratch/case/sources.list.d" \
    WINE10_OS_RELEASE="$scratch/case/os-release" \
    bash -c 'source "$1" && wine10_mirror' _ "$lib" 2>"$scratch/err")
  status=$?
  err=$(cat "$scratch/err")
  if [[ $expected == fail ]]; then
    if ((status == 0)) || [[ $err != *"no Debian mirror found"* ]]; then
      echo "FAIL: $name: expected a failure that says why, got status $status, '$out', '$err'"
      failures=$((failures + 1))
    fi
  elif ((status != 0)) || [[ $out != "$expected" ]]; then
    echo "FAIL: $name: expected '$expected', got status $status, '$out', '$err'"
    failures=$((failures + 1))
  fi
}

# new_case: an empty configuration of a bookworm machine.
new_case() {
  rm -rf "$scratch/case"
  mkdir -p "$scratch/case/sources.list.d"
  printf 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_CODENAME=bookworm\n' \
    >"$scratch/case/os-release"
}

new_case
cat >"$scratch/case/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a comment between fields
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://mirror.example/debian/
Suites: bookworm bookworm-updates
Components: main
SOURCES
check "deb822: the stanza of the release, not its security archive" http://mirror.example/debian

new_case
cat >"$scratch/case/sources.list" <<'LIST'
# deb http://commented.example/debian bookworm main
deb-src http://source.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian.gpg] http://one.example/debian bookworm main
LIST
check "one-line: options skipped, deb-src and comments left out" http://one.example/debian

new_case
cat >"$scratch/case/sources.list.d/vendor.sources" <<'SOURCES'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
SOURCES
cat >"$scratch/case/sources.list.d/off.sources" <<'SOURCES'
Enabled: no
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
SOURCES
cat >"$scratch/case/sources.list.d/src.sources" <<'SOURCES'
Types: deb-src
URIs: http://source.example/debian
Suites: bookworm
SOURCES
check "no deb source of the release: a failure" fail

new_case
printf 'deb http://other.example/debian stable main\n' >"$scratch/case/sources.list"
printf 'NAME=Other\n' >"$scratch/case/os-release"
check "no release name: the first Debian archive" http://other.example/debian

new_case
check "no sources at all: a failure" fail

if ((failures > 0)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "PASS: wine10_mirror"
