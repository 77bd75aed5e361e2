#!/usr/bin/env bash
# Installs the Debian package of this build folder with apt as a user would,
# starts the installed game on a private X server until its window shows,
# ends it, then purges the package and checks that nothing of it is left.
# It changes the system, so it runs only as root and only where no vantrel
# package is installed already (that one is left alone).
# Usage: deb_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
if dpkg-query -W -f='${db:Status-Abbrev}' vantrel 2>/dev/null | grep -q '^.i'; then
  skip "a vantrel package is installed on this system already"
fi
work=$(mktemp -d)
installed=no
cleanup() {
  [ $installed = yes ] && apt-get purge -y -qq vantrel >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The package as cpack makes it from this build folder, without rebuilding.
cpack -G DEB -D CPACK_CMAKE_GENERATOR=Ninja --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb)
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y --no-install-recommends "$@"; }

installed=yes
apt_get install "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
if grep -Ei '(^|[: ])(warning|error)[: ]' "$work/install.log"; then fail "the install printed the lines above"; fi
[ "$(dpkg-query -W -f='${db:Status-Abbrev}' vantrel)" = "ii " ] || fail "vantrel is not installed after apt-get install"
mapfile -t files < <(dpkg -L vantrel)
echo "installed ${#files[@]} paths"

# Started as a menu entry starts it: the installed program, a new home, on
# an X server of its own. The window may take a while on a busy machine; the
# loop ends as soon as it shows.
mkdir -m 700 "$work/home"
HOME=$work/home XDG_CONFIG_HOME= "$(dirname "$0")/../support/with-x-server" -s "-screen 0 800x600x24 -nolisten tcp -noreset" bash -c '
  /usr/games/vantrel & pid=$!
  end=$((SECONDS + 60))
  until xwininfo -root -tree | grep -q "\"Vantrel\""; do
    if [ $SECONDS -ge $end ] || ! kill -0 $pid 2>/dev/null; then
      kill -9 $pid 2>/dev/null; echo "no window"; exit 1
    fi
    sleep 0.1
  done
  kill -TERM $pid
  wait $pid' || fail "the installed game did not show its window and end on SIGTERM"
[ -s "$work/home/.config/Brennow/Vantrel.conf" ] || fail "the game did not save its place when it ended"

apt_get purge vantrel >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
installed=no
if grep -Ei '(^|[: ])(warning|error)[: ]' "$work/purge.log"; then fail "the removal printed the lines above"; fi
dpkg-query -W -f='${db:Status-Abbrev}' vantrel 2>/dev/null | grep -q '^.i' && fail "vantrel is still installed"
left=0
for path in "${files[@]}"; do
  [ -d "$path" ] && continue   # shared folders such as /usr/games stay
  if [ -e "$path" ]; then echo "left behind: $path"; left=1; fi
done
[ $left -eq 0 ] || fail "files were left behind"
echo "installed, started, ended and purged cleanly"
