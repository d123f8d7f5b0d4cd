#!/usr/bin/env bash
# Checks the help pages: every example script in a page is the file of the
# same name in help/examples/ (NAME.pas), runs with lumora-cli on the sample
# form (or NAME.form) with NAME.in as input, and writes exactly NAME.out to
# standard output and NAME.err (or nothing) to standard error; every output
# shown in a page equals its file; every example file is shown in a page; and
# every link between the pages leads to a page and a place that exist.
#
# Usage: check-examples.sh LUMORA_CLI SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8

cli=$1
help=$2/help
examples=$help/examples
source "$2/tests/support/check-helpers.sh"

# Prints the text of <pre class="CLASS" id="ID"> blocks of a page, one file
# per block: $work/blocks/ID. The tag stands on a line of its own, the text
# follows, and </pre> closes it on a line of its own.
extract_blocks() {
    awk -v dir="$work/blocks" '
        /^<pre class="(example|output)" id="[a-z0-9-]+">$/ {
            match($0, /id="[a-z0-9-]+"/)
            file = dir "/" substr($0, RSTART + 4, RLENGTH - 5)
            printf "" > file
            next
        }
        file != "" && /^<\/pre>$/ { close(file); file = ""; next }
        file != "" { print > file }
    ' "$1"
}

unescape() {
    sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' -e 's/&amp;/\&/g' "$1"
}

mkdir -p "$work/blocks"
for page in "$help"/*.html; do
    extract_blocks "$page"
done

# Every block has its file, with the same text.
for block in "$work"/blocks/*; do
    id=$(basename "$block")
    case $id in
    example-*) file=$examples/${id#example-}.pas ;;
    output-*) file=$examples/${id#output-}.out ;;
    errors-*) file=$examples/${id#errors-}.err ;;
    esac
    if [[ ! -f $file ]]; then
        problems+=("the block $id has no file $(basename "$file")")
    elif ! diff -u "$file" <(unescape "$block") >"$work/diff"; then
        cat "$work/diff"
        problems+=("the block $id differs from $(basename "$file")")
    fi
done

# Every example is shown and gives what its files say.
examples_run=0
for script in "$examples"/*.pas; do
    name=$(basename "$script" .pas)
    [[ -f $work/blocks/example-$name ]] || problems+=("no page shows the example $name.pas")
    form=$examples/sample.form
    [[ -f $examples/$name.form ]] && form=$examples/$name.form
    input=/dev/null
    [[ -f $examples/$name.in ]] && input=$examples/$name.in
    "$cli" run "$script" --form "$form" <"$input" >"$work/stdout" 2>"$work/stderr"
    status=$?
    ((examples_run++))
    if ((status != 0)); then
        cat "$work/stderr"
        problems+=("$name.pas exited with status $status")
        continue
    fi
    if ! diff -u "$examples/$name.out" "$work/stdout"; then
        problems+=("$name.pas writes other lines than $name.out")
    fi
    expected_errors=/dev/null
    [[ -f $examples/$name.err ]] && expected_errors=$examples/$name.err
    # The examples show the script's own messages, not the two lines every
    # successful run ends with.
    grep -v -x -e 'Source script succesfully compiled' -e 'Source script succesfully executed' \
        "$work/stderr" >"$work/messages"
    if ! diff -u "$expected_errors" "$work/messages"; then
        problems+=("$name.pas writes other messages than expected")
    fi
done
((examples_run > 0)) || problems+=("no example scripts in $examples")

# Links between the pages: href="page.html" or href="page.html#place".
for page in "$help"/*.html; do
    while IFS= read -r link; do
        target=${link%%#*}
        place=
        [[ $link == *#* ]] && place=${link#*#}
        [[ -z $target ]] && target=$(basename "$page")
        if [[ ! -f $help/$target ]]; then
            problems+=("$(basename "$page") links to the missing page $target")
        elif [[ -n $place ]] && ! grep -q "id=\"$place\"" "$help/$target"; then
            problems+=("$(basename "$page") links to $link, which has no such place")
        fi
    done < <(grep -o 'href="[^":]*"' "$page" | sed 's/^href="//; s/"$//')
done

finish "The help's $examples_run examples run as shown, and its links hold."
