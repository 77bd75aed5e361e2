#!/usr/bin/env bash
# Builds the Debian package twice from fresh clones of the checkout's commit,
# in folders of different names and a few seconds apart, and checks that the
# two packages are the same byte for byte and that they are dated by the
# commit, not by the build.
# Usage: reproducible_deb_test.sh SOURCE_DIR [REPORT]
# REPORT, when given, keeps what the test printed, passed or not.
set -euo pipefail
src=$1
if [ -n "${2:-}" ]; then
  mkdir -p "$(dirname "$2")"
  exec > >(tee "$2") 2>&1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH
export TZ=UTC
commit=$(git -C "$src" rev-parse HEAD)
epoch=$(git -C "$src" log -1 --format=%ct)
echo "commit $commit, committed at $epoch ($(date -u -d "@$epoch" '+%F %T'))"
if ! git -C "$src" diff --quiet HEAD -- 2>/dev/null; then
  echo "note: the checkout has uncommitted changes; the packages are built from the commit alone"
fi

package() {  # folder -> path of the .deb it built
  local dir=$1
  git clone -q --no-hardlinks "$src" "$dir/vantrel"
  git -C "$dir/vantrel" checkout -q --detach "$commit"
  cmake -S "$dir/vantrel" -B "$dir/vantrel/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_WEB=OFF >"$dir/configure.log"
  cmake --build "$dir/vantrel/build" -j"$(nproc)" >"$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
  (cd "$dir/vantrel/build" && cpack -G DEB >"$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log"; exit 1; }
  ls "$dir"/vantrel/build/*.deb
}

first=$(package "$work/a")
sleep 2  # the clock has moved on for the second build
second=$(package "$work/second-place")
echo "first:  $(sha256sum "$first")"
echo "second: $(sha256sum "$second")"

status=0
if ! cmp -s "$first" "$second"; then
  status=1
  echo "FAIL: the two packages differ"
  for deb in "$first" "$second"; do dpkg-deb -R "$deb" "$deb.tree"; done
  diff -r "$first.tree" "$second.tree" || true
  (cd "$first.tree" && find . -type f) | while read -r f; do
    cmp -s "$first.tree/$f" "$second.tree/$f" || { echo "-- $f:"; cmp -l "$first.tree/$f" "$second.tree/$f" | wc -l; }
  done
fi

# Every file in the package, and the archive's members, carry the commit's time.
want=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M')
dates=$(dpkg-deb --contents "$first" | awk '{print $4" "$5}' | sort -u)
if [ "$dates" != "$want" ]; then
  status=1
  echo "FAIL: files dated $(echo $dates | tr '\n' ' ') instead of the commit's $want"
fi
# ar tv: "rw-r--r-- 0/0 4 Dec 14 07:25 2026 debian-binary"
while read -r line; do
  [ "$(date -u -d "$line" '+%Y-%m-%d %H:%M' 2>/dev/null)" = "$want" ] && continue
  status=1
  echo "FAIL: an archive member is dated $line, not $want"
done < <(ar tv "$first" | awk '{print $4" "$5" "$7" "$6}' | sort -u)
[ $status -eq 0 ] && echo "reproducible: identical packages, dated by the commit"
exit $status
