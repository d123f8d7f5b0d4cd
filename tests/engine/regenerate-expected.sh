#!/bin/sh
# Regenerates programs/NAME.out for every programs/NAME.pas by compiling the
# program with Free Pascal in Delphi mode (unicode strings) and running it,
# with programs/NAME.in as standard input where present. The expected files
# of programs/handwritten/ are written by hand and left alone.
set -eu
# The run-time library converts text through the locale's character set.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
command -v fpc >/dev/null || { echo "needs fpc (apt-get install fpc)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/fpc/LumoraCompat.pas" "$work/"
for program in "$here"/programs/*.pas; do
    name=$(basename "$program" .pas)
    # fpc needs the units named; the engine has them built in. The uses
    # clause follows the heading, parameters and all.
    sed '1s/^\(program [A-Za-z0-9_]*\( *([^)]*)\)\{0,1\} *;\)/\1 uses SysUtils, StrUtils, Math, cwstring, LumoraCompat;/' "$program" > "$work/$name.pas"
    if ! fpc -Mdelphiunicode -FcUTF8 -O1 -vw0 -o"$work/$name" "$work/$name.pas" > "$work/$name.log" 2>&1; then
        cat "$work/$name.log" >&2
        echo "fpc could not compile $name.pas" >&2
        exit 1
    fi
    input=/dev/null
    [ -f "$here/programs/$name.in" ] && input="$here/programs/$name.in"
    # Deep recursion needs more than the usual 8 MB of stack.
    (ulimit -s 1048576 2>/dev/null; exec "$work/$name" < "$input" > "$here/programs/$name.out" 2>/dev/null)
    echo "$name.out"
done
