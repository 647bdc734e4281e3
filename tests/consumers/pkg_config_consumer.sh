#!/bin/sh
# Builds the consumer app with nothing but the flags pkg-config gives for the
# installed Tarnvell and the run-time path to its libdir, as docs/cpp.md shows,
# then runs it as it is.
# usage: pkg_config_consumer.sh <compiler> <app source> <pkgconfig dir> <work dir> <version> [<package>]
# The package is tarnvell unless named (tarnvell-c: the C interface). CXXFLAGS, when
# set, are the flags the library itself was built with.
set -eu
compiler=$1 app=$2 work=$4 version=$5 package=${6:-tarnvell}
export PKG_CONFIG_PATH="$3"

found=$(pkg-config --modversion "$package")
if [ "$found" != "$version" ]; then
    echo "pkg-config gives $package $found, expected $version" >&2
    exit 1
fi
mkdir -p "$work"
"$compiler" ${CXXFLAGS:-} "$app" $(pkg-config --cflags --libs "$package") -Wl,-rpath,"$(pkg-config --variable=libdir "$package")" \
    -o "$work/app"
"$work/app" "$version"
