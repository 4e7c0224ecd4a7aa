#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and against what
# `cmake --install` puts in place, installs it with apt-get, runs both
# programs from /usr/bin and removes the package again. It changes the
# machine, so the tests do not run it: scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
"$root/scripts/setup.sh"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# What packaging alone needs: CPack's dependency computation and lintian.
for p in dpkg-dev file lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "$p"
done

# The prefix the package installs to is the one the program is built for.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DKESTRUM_BENCH=OFF >/dev/null
cmake --build "$build" -j6 >/dev/null
rm -f "$build"/kestrum_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/kestrum_*_amd64.deb)
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Section Maintainer Depends

echo "== lintian"
lintian --info "$deb" || true
lintian "$deb" >/dev/null 2>&1 || { echo "lintian reports errors" >&2; exit 1; }

echo "== same files as cmake --install"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
DESTDIR="$staging" cmake --install "$build" >/dev/null
diff <(cd "$staging" && find . -type f | sort) \
     <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
echo "same"

echo "== install, run, remove"
"${sudo[@]}" apt-get install -y -q "$deb" >/dev/null
/usr/bin/kestrum-cli --version
/usr/bin/kestrum --version
"${sudo[@]}" apt-get remove -y -q --purge kestrum >/dev/null
! dpkg-query -W kestrum 2>/dev/null | grep -q . || { echo "kestrum still installed" >&2; exit 1; }
echo "removed"
