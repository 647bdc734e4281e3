#!/bin/sh
# wine-run.sh PREFIX PROGRAM [ARGS...]: runs a Windows program under Wine with its
# diagnostics off, in the Wine prefix PREFIX (made on first use), and passes on its
# output and exit status.
wine=/usr/lib/wine/wine64
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or HTML, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Tests start in parallel: one of them makes the prefix, the others wait for it.
if [ ! -f "$WINEPREFIX/.ready" ]; then
    mkdir -p "$WINEPREFIX"
    flock "$WINEPREFIX/.lock" sh -c '
        if [ ! -f "$WINEPREFIX/.ready" ]; then
            "$1" wineboot --init </dev/null >/dev/null 2>&1
            touch "$WINEPREFIX/.ready"
        fi' sh "$wine"
fi
# The first program of a Wine session starts Wine's background services, which
# inherit its output and keep it open for seconds after the program ends. The
# output goes to files first, so the caller sees its end when the program ends.
# Now and then, with many programs starting at once, one ends at once with a
# failing status and no output (Wine's own diagnostics are off). A program
# that fails having written nothing at all is therefore started again, twice at
# most, saying so on the error output; one that fails that way every time still
# fails with its status.
out=$(mktemp -d)
tries=1
while :; do
    status=0
    "$wine" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    if [ $status -eq 0 ] || [ -s "$out/stdout" ] || [ -s "$out/stderr" ] || [ $tries -eq 3 ]; then
        break
    fi
    echo "wine-run.sh: $1 ended with status $status before writing anything; starting it again" >&2
    tries=$((tries + 1))
done
cat "$out/stdout"
cat "$out/stderr" >&2
rm -rf "$out"
exit $status
