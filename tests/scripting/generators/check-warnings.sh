#!/usr/bin/env bash
# Runs "MIDP 2.0 Form.pas" on the small forms of warning-cases.txt and checks
# that it reports exactly the warnings each case lists, in that order.
#
# Usage: check-warnings.sh LUMORA_CLI SOURCE_DIR
set -uo pipefail

cli=$1
source_dir=$2
script="$source_dir/Scripts/MIDP 2.0 Form.pas"
source "$source_dir/tests/support/check-helpers.sh"

passed=0
failed=0
form_lines=()
expected=()
case_line=0

run_case() {
    ((${#form_lines[@]})) || return 0
    {
        echo "# Quorvex File - do not change."
        printf '%s\n' "${form_lines[@]}"
    } >"$work/case.form"
    if ((${#expected[@]})); then printf '%s\n' "${expected[@]}"; fi >"$work/expected"
    "$cli" run "$script" --form "$work/case.form" </dev/null 2>"$work/stderr" >/dev/null
    status=$?
    grep '^Warning:' "$work/stderr" >"$work/actual"
    if ((status != 0)) || ! diff -u "$work/expected" "$work/actual"; then
        echo "FAIL: the case at line $case_line (exit status $status)"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
    form_lines=()
    expected=()
}

line_number=0
while IFS= read -r line || [[ -n $line ]]; do
    line_number=$((line_number + 1))
    case $line in
        RIZEZirorezObject*)
            ((${#form_lines[@]})) || case_line=$line_number
            form_lines+=("$line") ;;
        Warning:*) expected+=("$line") ;;
        '') run_case ;;
        '#'*) ;;
        *) echo "FAIL: line $line_number of the cases is neither a form line nor a warning"; failed=$((failed + 1)) ;;
    esac
done <"$source_dir/tests/scripting/generators/warning-cases.txt"
run_case

echo "$passed passed, $failed failed"
((failed == 0 && passed > 0))
