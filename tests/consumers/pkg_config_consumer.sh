#!/bin/sh
# Builds the consumer app with nothing but the flags pkg-config gives for the
# installed Tarnvell, as the README shows, then runs it.
# usage: pkg_config_consumer.sh <c++ compiler> <app.cpp> <pkgconfig dir> <work dir> <version>
# CXXFLAGS, when set, are the flags the library itself was built with.
set -eu
cxx=$1 app=$2 work=$4 version=$5
export PKG_CONFIG_PATH="$3"

found=$(pkg-config --modversion tarnvell)
if [ "$found" != "$version" ]; then
    echo "pkg-config gives tarnvell $found, expected $version" >&2
    exit 1
fi
mkdir -p "$work"
"$cxx" ${CXXFLAGS:-} "$app" $(pkg-config --cflags --libs tarnvell) -o "$work/app"
LD_LIBRARY_PATH="$(pkg-config --variable=libdir tarnvell)" "$work/app" "$version"
