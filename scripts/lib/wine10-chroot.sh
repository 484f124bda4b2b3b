# A Debian 13 chroot with Debian 13's Wine (10.0), for the end-to-end lane
# that needs a Wine which stretches DPI-unaware windows as Windows does
# (Wine 8, the machine's own, never stretches).
#
#   ensure_wine10_chroot       builds the chroot unless the cache holds one of
#                              this recipe; sets WINE10_ROOT to it
#   wine10_bind                binds /proc, /dev, /dev/pts and the folders
#                              named in WINE10_BIND_DIRS into WINE10_ROOT
#   wine10_unbind              undoes wine10_bind (also run on exit)
#   wine10_run CMD...          runs a command inside the chroot
#
# The chroot lives in MARLOVEX_CACHE (default /var/cache/marlovex), outside
# the tree, so that a run finds the one the previous run built. It is named
# by a hash of its recipe, so a changed recipe builds a new one, and it is
# built in a temporary folder that is renamed only once complete: an
# interrupted build is never taken for a good chroot. Building takes about
# six minutes and 1.8 GB; needs root (debootstrap, chroot, mount).
#
# Packages come from the Debian mirror this machine's own apt uses (see
# wine10_mirror), so the tree names no package host of its own.

WINE10_SUITE=trixie
# Wine with its recommends (X libraries, its fonts), a virtual display, key
# presses and screenshots, and a Chinese face with Latin letters, as the
# machine's own Wine lane has.
WINE10_PACKAGES=(wine wine64 xvfb xdotool x11-utils imagemagick fonts-wqy-microhei procps)
# Any change here, in the suite or packages builds a new chroot. The mirror
# is left out: any mirror of the suite gives the same packages.
WINE10_RECIPE_VERSION=1

MARLOVEX_CACHE=${MARLOVEX_CACHE:-/var/cache/marlovex}
# Where apt reads its sources; a test points these elsewhere.
WINE10_APT_SOURCES=${WINE10_APT_SOURCES:-/etc/apt/sources.list}
WINE10_APT_SOURCES_DIR=${WINE10_APT_SOURCES_DIR:-/etc/apt/sources.list.d}
WINE10_OS_RELEASE=${WINE10_OS_RELEASE:-/etc/os-release}

# wine10_mirror: prints the Debian archive mirror this machine's apt uses:
# the URI of the first binary ("deb") source, one-line (sources.list) or
# deb822 (sources.list.d/*.sources, "URIs:"), that carries the machine's
# own release suite (its VERSION_CODENAME, not -security or -updates, whose
# archives hold no other release). Failing that (a machine of another
# distribution naming its own suites), the first deb source whose URI ends
# in /debian. Returns 1, saying why, when there is none.
wine10_mirror() {
  local codename=
  if [[ -r $WINE10_OS_RELEASE ]]; then
    codename=$(sed -n 's/^VERSION_CODENAME=//p' "$WINE10_OS_RELEASE" | tr -d '"' | head -n1)
  fi
  local -a files=()
  [[ -r $WINE10_APT_SOURCES ]] && files+=("$WINE10_APT_SOURCES")
  local f
  for f in "$WINE10_APT_SOURCES_DIR"/*.list "$WINE10_APT_SOURCES_DIR"/*.sources; do
    [[ -r $f ]] && files+=("$f")
  done
  # One line per source: "URI SUITE...". A deb822 stanza with several URIs
  # gives one line for each; Enabled: no and deb-src are left out.
  local sources
  sources=$(awk '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && enabled != "no")
        for (i = 1; i <= nuris; i++) print uris[i], suites
      types = ""; suites = ""; enabled = ""; nuris = 0
    }
    FNR == 1 { flush() }
    /^[ \t]*#/ { next }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      key = tolower($1); sub(/:$/, "", key)
      line = $0; sub(/^[^:]*:[ \t]*/, "", line)
      if (key == "types") types = line
      else if (key == "uris") nuris = split(line, uris, /[ \t]+/)
      else if (key == "suites") suites = line
      else if (key == "enabled") enabled = tolower(line)
      next
    }
    $1 == "deb" {
      # deb [ options ] URI SUITE COMPONENT...
      n = 2
      if ($2 ~ /^\[/) { while (n <= NF && $n !~ /\]$/) n++; n++ }
      if (n + 1 <= NF) print $n, $(n + 1)
    }
    END { flush() }
  ' "${files[@]}" /dev/null)
  local uri suites suite
  if [[ -n $codename ]]; then
    while read -r uri suites; do
      for suite in $suites; do
        [[ $suite == "$codename" ]] && { echo "${uri%/}"; return 0; }
      done
    done <<<"$sources"
  fi
  while read -r uri suites; do
    [[ ${uri%/} == */debian ]] && { echo "${uri%/}"; return 0; }
  done <<<"$sources"
  echo "wine10-chroot: no Debian mirror found in this machine's apt sources" \
    "($WINE10_APT_SOURCES, $WINE10_APT_SOURCES_DIR/*.sources): add the Debian" \
    "archive there (a deb source for ${codename:-its release})" >&2
  return 1
}

_wine10_recipe_hash() {
  printf '%s\n' "$WINE10_RECIPE_VERSION" "$WINE10_SUITE" \
    "${WINE10_PACKAGES[@]}" | sha256sum | cut -c1-12
}

_wine10_mounts=()
WINE10_BIND_DIRS=(${WINE10_BIND_DIRS[@]+"${WINE10_BIND_DIRS[@]}"})

# _wine10_mount_binds ROOT: /proc, /dev, /dev/pts bound into ROOT, each
# recorded so that wine10_unbind takes them down in the mirror order.
_wine10_mount_binds() {
  local root=$1 dir
  for dir in /proc /dev /dev/pts "${WINE10_BIND_DIRS[@]}"; do
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir" || return 1
    _wine10_mounts+=("$root$dir")
  done
}

wine10_unbind() {
  local i
  for ((i = ${#_wine10_mounts[@]} - 1; i >= 0; i--)); do
    umount "${_wine10_mounts[i]}" 2>/dev/null || umount -l "${_wine10_mounts[i]}" 2>/dev/null || true
  done
  _wine10_mounts=()
}

# _wine10_remove DIR: removes a chroot being built, unless anything is still
# mounted inside it (removing it would then reach the host's /dev or /proc).
_wine10_remove() {
  umount -R "$1" 2>/dev/null || true
  if grep -q " $1/" /proc/mounts; then
    echo "wine10-chroot: $1 still has mounts inside; left in place" >&2
    return 1
  fi
  rm -rf "$1"
}

_wine10_build() {
  local final=$1 tmp=$1.partial.$$
  local log=$MARLOVEX_CACHE/wine10-build.log mirror
  mirror=$(wine10_mirror) || return 1
  echo "wine10-chroot: building $final from $mirror (about 6 minutes; log $log)"
  # What a build killed outright left (no trap runs on SIGKILL): its mounts
  # first, so that removing it never reaches the host's /dev.
  local stale
  for stale in "$final".partial.*; do
    [[ -d $stale ]] && { _wine10_remove "$stale" || true; }
  done
  mkdir -p "$tmp"
  # debootstrap from the machine's own package manager, as the rest of the
  # packages are installed.
  if ! command -v debootstrap >/dev/null; then
    apt-get update >>"$log" 2>&1
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >>"$log" 2>&1
  fi
  debootstrap --variant=minbase "$WINE10_SUITE" "$tmp" "$mirror" >"$log" 2>&1 || {
    echo "wine10-chroot: debootstrap failed; see $log" >&2
    _wine10_remove "$tmp"
    return 1
  }
  _wine10_mount_binds "$tmp" || {
    wine10_unbind
    _wine10_remove "$tmp"
    return 1
  }
  local status=0
  chroot "$tmp" /usr/bin/env DEBIAN_FRONTEND=noninteractive bash -c \
    "apt-get update && apt-get install -y ${WINE10_PACKAGES[*]} && apt-get clean" >>"$log" 2>&1 ||
    status=$?
  # Which Wine was installed, for the log of a later run; nothing hangs on it.
  ((status != 0)) || chroot "$tmp" wine --version >"$tmp/.marlovex-wine-version" 2>>"$log" || true
  wine10_unbind
  if ((status != 0)); then
    echo "wine10-chroot: installing Wine 10 failed; see $log" >&2
    _wine10_remove "$tmp"
    return 1
  fi
  mv -T "$tmp" "$final"
}

ensure_wine10_chroot() {
  mkdir -p "$MARLOVEX_CACHE"
  WINE10_ROOT=$MARLOVEX_CACHE/wine10-$(_wine10_recipe_hash)
  export WINE10_ROOT
  # One build at a time; a second run waits for the first one's chroot.
  # The subshell's own mounts are taken down however it ends.
  (
    trap wine10_unbind EXIT
    flock 9
    [[ -d $WINE10_ROOT ]] || _wine10_build "$WINE10_ROOT"
  ) 9>"$MARLOVEX_CACHE/wine10.lock"
  [[ -d $WINE10_ROOT ]]
}

wine10_bind() {
  _wine10_mount_binds "$WINE10_ROOT" || { wine10_unbind; return 1; }
}

wine10_run() {
  chroot "$WINE10_ROOT" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root \
    LANG=C.UTF-8 "$@"
}
