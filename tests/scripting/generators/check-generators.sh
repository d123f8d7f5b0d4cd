#!/usr/bin/env bash
# Runs every shipped generator script on every form in this folder and checks
# that each run succeeds without compiler messages, that the Java sources and
# the script's notes equal the reviewed copies under expected/<form>/, and
# that the classes generated from one form compile together against the
# MIDP 2.0 stubs.
#
# Usage: check-generators.sh LUMORA_CLI SOURCE_DIR
# With LUMORA_UPDATE_EXPECTED=1 the results replace the expected copies
# instead; review that diff before committing it.
set -uo pipefail
export LC_ALL=C # the scripts run in the same order everywhere

cli=$1
source_dir=$2
here=$source_dir/tests/scripting/generators
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stubs are compiled once, on their own, so that the strict compilation
# below judges only the generated code.
mapfile -t stubs < <(find "$source_dir/tests/scripting/midp-stubs" -name '*.java')
if ! javac --release 8 -d "$work/stubs" "${stubs[@]}"; then
    echo "FAIL: the MIDP stubs do not compile"
    exit 1
fi

passed=0
failed=0
for form in "$here"/*.form; do
    case_name=$(basename "$form" .form)
    out=$work/$case_name
    mkdir -p "$out"
    problems=()

    for script in "$source_dir"/Scripts/*.pas; do
        what="$(basename "$script") on $case_name.form"
        "$cli" run "$script" --form "$form" >"$work/stdout" 2>"$work/stderr"
        status=$?
        # Notes the script writes with SystemOut; compiler messages start with "[".
        grep -E '^(Warning|Generated class)' "$work/stderr" >>"$out/messages.txt"
        if ((status != 0)); then
            cat "$work/stderr"
            problems+=("$what exited with status $status")
            continue
        fi
        if grep -E '^\[(Error|Warning|Hint)\]' "$work/stderr"; then
            problems+=("$what: the script compiles with messages")
        fi
        class=$(sed -n 's/^public class \([A-Za-z0-9_]*\) .*/\1/p' "$work/stdout")
        if [[ -z $class ]]; then
            problems+=("$what wrote no public class")
            continue
        fi
        mv "$work/stdout" "$out/$class.java"
    done

    expected=$here/expected/$case_name
    if [[ ${LUMORA_UPDATE_EXPECTED:-0} == 1 ]]; then
        rm -rf "$expected"
        mkdir -p "$here/expected"
        cp -r "$out" "$expected" || problems+=("could not update expected/$case_name")
    elif ! diff -ru "$expected" "$out"; then
        problems+=("the output for $case_name.form differs from expected/$case_name")
    fi

    if ! javac --release 8 -Xlint:all -Werror -cp "$work/stubs" -d "$work/classes-$case_name" "$out"/*.java; then
        problems+=("the Java generated from $case_name.form does not compile")
    fi

    if ((${#problems[@]})); then
        printf 'FAIL: %s\n' "${problems[@]}"
        failed=$((failed + 1))
    else
        echo "ok: $case_name.form"
        passed=$((passed + 1))
    fi
done

echo "$passed passed, $failed failed"
((failed == 0))
