# Shared by scripts/test and scripts/demo: the Debian packages the project
# needs, and a Wine session of a run's own (a virtual X display, a Wine
# prefix) that is torn down however the run ends.
#
#   ensure_packages            installs whatever is missing (apt-get)
#   ensure_fuzz_packages       the same for the fuzz build (clang, libFuzzer)
#   ensure_package_packages    the same for the release build (scripts/package)
#   start_wine_session SCRATCH [--use-display]
#                              exports DISPLAY and WINEPREFIX under SCRATCH; the
#                              display is MARLOVEX_XVFB_SCREEN (1280x1024x24) large
#   prepare_wine_prefix LOG [SECONDS]
#                              creates the prefix WINEPREFIX names, starts its server
#   stop_wine_session          ends the prefix's processes and the display

# Native build and tests.
# clang-format-14 is pinned: the format check must not change with Debian's
# default clang-format. The practice game's icon tile sets are drawn at build
# time (practice/art/) from the emoji font and the two icon themes, with PIL.
MARLOVEX_ART_PACKAGES=(fonts-noto-color-emoji tango-icon-theme oxygen-icon-theme python3-pil)
MARLOVEX_NATIVE_PACKAGES=(cmake g++ make zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
                          clang-format-14 python3 "${MARLOVEX_ART_PACKAGES[@]}")
# The Windows cross build (mingw-w64, static zlib, GoogleTest's sources) and
# its runs under Wine on a virtual X display. Wine's recommended packages (X
# extension libraries, its fonts) are part of the setting the Windows tests
# were written for, so these are installed with recommends. fonts-wqy-microhei
# gives Wine a Chinese face with Latin letters for the assistant's labels and
# message box.
MARLOVEX_WINDOWS_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64 libz-mingw-w64-dev googletest
                           wine64 wine xvfb xdotool imagemagick fonts-wqy-microhei)

# The fuzz build: clang with its libFuzzer and sanitizer runtimes.
MARLOVEX_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# The release build alone (scripts/package): the cross build, git to take the
# commit's tree, Python's zipfile to pack it, and what draws the practice
# game's tile sets.
MARLOVEX_PACKAGE_PACKAGES=(cmake make git python3 mingw-w64 g++-mingw-w64-x86-64
                           libz-mingw-w64-dev "${MARLOVEX_ART_PACKAGES[@]}")

_missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || echo "$pkg"
  done
}

ensure_packages() {
  local -a missing_native missing_windows
  mapfile -t missing_native < <(_missing_packages "${MARLOVEX_NATIVE_PACKAGES[@]}")
  mapfile -t missing_windows < <(_missing_packages "${MARLOVEX_WINDOWS_PACKAGES[@]}")
  if ((${#missing_native[@]} + ${#missing_windows[@]} == 0)); then
    return 0
  fi
  echo "installing ${missing_native[*]} ${missing_windows[*]}"
  apt-get update
  export DEBIAN_FRONTEND=noninteractive
  if ((${#missing_native[@]})); then
    apt-get install -y --no-install-recommends "${missing_native[@]}"
  fi
  if ((${#missing_windows[@]})); then
    apt-get install -y "${missing_windows[@]}"
  fi
}

# _ensure_without_recommends PACKAGE...: installs those missing.
_ensure_without_recommends() {
  local -a missing
  mapfile -t missing < <(_missing_packages "$@")
  ((${#missing[@]})) || return 0
  echo "installing ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

ensure_fuzz_packages() { _ensure_without_recommends "${MARLOVEX_FUZZ_PACKAGES[@]}"; }
ensure_package_packages() { _ensure_without_recommends "${MARLOVEX_PACKAGE_PACKAGES[@]}"; }

_session_scratch=
_session_xvfb_pid=
_session_keeper_pid=
_wine_session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Xvfb on the first display number nobody holds (no /tmp/.X<N>-lock). Two
# runs may pick the same number at once; the loser's Xvfb exits and the next
# number is tried.
_start_xvfb() {
  local display
  for display in $(seq 90 189); do
    [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
    Xvfb ":$display" -screen 0 "${MARLOVEX_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
      >"$_session_scratch/xvfb.log" 2>&1 &
    _session_xvfb_pid=$!
    for _ in $(seq 50); do
      [[ -S /tmp/.X11-unix/X$display ]] && break
      kill -0 "$_session_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -S /tmp/.X11-unix/X$display ]] && kill -0 "$_session_xvfb_pid" 2>/dev/null; then
      export DISPLAY=:$display
      return 0
    fi
    kill "$_session_xvfb_pid" 2>/dev/null || true
    wait "$_session_xvfb_pid" 2>/dev/null || true
    _session_xvfb_pid=
  done
  echo "could not start Xvfb:" >&2
  cat "$_session_scratch/xvfb.log" >&2 || true
  return 1
}

start_wine_session() {
  _session_scratch=$1
  local use_display=${2:-}
  if [[ $use_display == --use-display && -n ${DISPLAY:-} ]]; then
    : # a person is watching on their own display
  else
    _start_xvfb || return 1
  fi

  export WINEPREFIX=$_session_scratch/wineprefix
  source "$_wine_session_dir/wine-env.sh"
  if [[ -z ${HOME:-} || ! -w ${HOME:-/nonexistent} ]]; then
    export HOME=$_session_scratch/home
    mkdir -p "$HOME"
  fi

  # One prefix for the whole run, its server kept alive (-p) so that each
  # program starts in a fraction of a second.
  prepare_wine_prefix "$_session_scratch/wine.log" || return 1
  # The server alone is not enough: once the last program of the prefix has
  # exited, Wine ends its desktop and services, and the next program waits
  # about 10 s for them to start again. A console program reading a pipe
  # that never ends keeps one program alive for the whole session.
  setsid bash -c 'sleep infinity | wine cmd.exe' </dev/null >>"$_session_scratch/wine.log" 2>&1 &
  _session_keeper_pid=$!
}

# prepare_wine_prefix LOG [SECONDS]: creates the prefix $WINEPREFIX names and
# starts its server, kept alive SECONDS after its last program exits (for
# ever when left out). Wine's long-lived processes get LOG, not the
# caller's output, as their standard streams.
prepare_wine_prefix() {
  local wine_log=$1 persist=${2:-}
  mkdir -p "$WINEPREFIX"
  wineserver -p"$persist" </dev/null >>"$wine_log" 2>&1
  # Creating a prefix takes about 10 s; a wineboot that hangs (a dialog no
  # one will answer) must not hold the run until its own time limit.
  if ! timeout 180 wineboot -i </dev/null >>"$wine_log" 2>&1; then
    echo "wineboot failed or took over 180 s; see $wine_log" >&2
    return 1
  fi
  # The assistant asks for SimSun, as a Chinese Windows has it. Wine has no
  # SimSun, and in a non-Chinese locale its stand-in is a CJK face without
  # Latin letters ("[Home]" and "10 Ms" come out as boxes); map it to a face
  # that has both.
  local name
  for name in SimSun 宋体; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" \
      /d 'WenQuanYi Micro Hei' /f </dev/null >>"$wine_log" 2>&1
  done
}

stop_wine_session() {
  if [[ -n $_session_keeper_pid ]]; then
    kill -- -"$_session_keeper_pid" 2>/dev/null || true
    _session_keeper_pid=
  fi
  if [[ -n $_session_scratch && -d $_session_scratch/wineprefix ]]; then
    WINEPREFIX=$_session_scratch/wineprefix wineserver -k >/dev/null 2>&1 || true
  fi
  if [[ -n $_session_xvfb_pid ]]; then
    kill "$_session_xvfb_pid" 2>/dev/null || true
    wait "$_session_xvfb_pid" 2>/dev/null || true
    _session_xvfb_pid=
  fi
}
