#!/bin/sh
# Builds the consumer app with nothing but the flags pkg-config gives for the
# installed Tarnvell and the run-time path to its libdir, as the README shows,
# then runs it as it is.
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
"$cxx" ${CXXFLAGS:-} "$app" $(pkg-config --cflags --libs tarnvell) -Wl,-rpath,"$(pkg-config --variable=libdir tarnvell)" \
    -o "$work/app"
"$work/app" "$version"
