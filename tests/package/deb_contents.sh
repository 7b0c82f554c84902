#!/usr/bin/env bash
# The Debian package builds from the build folder $1 and holds both
# programs, their manual pages and the bash completion; it depends on
# runtime libraries only and recommends nec2c.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quendral ./usr/bin/quendral-calc ./usr/share/man/man1/quendral.1.gz \
  ./usr/share/man/man1/quendral-calc.1.gz ./usr/share/bash-completion/completions/quendral-calc; do
  grep -qx -- "$f" <<<"$files" || { echo "missing from the package: $f"; echo "$files"; exit 1; }
done
if grep -q quendral-docs <<<"$files"; then echo "the package holds the build tool"; exit 1; fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libc6' <<<"$depends" || { echo "Depends lacks libc6: $depends"; exit 1; }
if grep -q -- '-dev' <<<"$depends"; then echo "Depends names a development package: $depends"; exit 1; fi
[ "$(dpkg-deb -f "$deb" Recommends)" = nec2c ] || { echo "does not recommend nec2c"; exit 1; }
echo "ok: $(basename "$deb"): $depends"
