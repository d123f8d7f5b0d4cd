#!/usr/bin/env bash
# Runs every shipped generator script on every form in this folder, as a
# project whose res folder lies beside them, and checks that each run succeeds
# without compiler messages, that the generated files and the scripts' notes
# equal the reviewed copies under expected/<form>/, that the generated Java is
# pure ASCII, that the classes generated from one form compile together against the
# MIDP 2.0 stubs, and that they run: packed into a JAR with the generated
# manifest and the pictures of res/, the driver starts the MIDlet the manifest
# names and checks the form it shows and its commands against the form file.
#
# Usage: check-generators.sh LUMORA_CLI SOURCE_DIR
# With LUMORA_UPDATE_EXPECTED=1 the results replace the expected copies
# instead; review that diff before committing it.
set -uo pipefail
export LC_ALL=C # the scripts run in the same order everywhere

cli=$1
source_dir=$2
here=$source_dir/tests/scripting/generators
source "$source_dir/tests/support/check-helpers.sh"

# The stubs and the driver are compiled once, on their own, so that the
# strict compilation below judges only the generated code.
mapfile -t stubs < <(find "$source_dir/tests/scripting/midp-stubs" -name '*.java')
if ! javac --release 8 -d "$work/stubs" "${stubs[@]}"; then
    echo "FAIL: the MIDP stubs do not compile"
    exit 1
fi
if ! javac --release 8 -Xlint:all -Werror -cp "$work/stubs" -d "$work/driver" "$here/driver/MidletDriver.java"; then
    echo "FAIL: the driver does not compile"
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
        # Questions the script asks get empty answers: the defaults.
        "$cli" run "$script" --form "$form" --project "$here" </dev/null >"$work/stdout" 2>"$work/stderr"
        status=$?
        # Notes the script writes with SystemOut; compiler messages start with "[".
        grep -E '^(Warning:|Generated )' "$work/stderr" >>"$out/messages.txt"
        if ((status != 0)); then
            cat "$work/stderr"
            problems+=("$what exited with status $status")
            continue
        fi
        if grep -E '^\[(Error|Warning|Hint)\]' "$work/stderr"; then
            problems+=("$what: the script compiles with messages")
        fi
        # The script names the file it wrote in its last note: "Generated ... (NAME)".
        file=$(sed -n 's/^Generated .* (\([A-Za-z0-9_.]*\))$/\1/p' "$work/stderr" | tail -n 1)
        if [[ -z $file ]]; then
            problems+=("$what did not name the file it generated")
            continue
        fi
        mv "$work/stdout" "$out/$file"
    done

    expected=$here/expected/$case_name
    if [[ ${LUMORA_UPDATE_EXPECTED:-0} == 1 ]]; then
        rm -rf "$expected"
        mkdir -p "$here/expected"
        cp -r "$out" "$expected" || problems+=("could not update expected/$case_name")
    elif ! diff -ru "$expected" "$out"; then
        problems+=("the output for $case_name.form differs from expected/$case_name")
    fi

    # A Java compiler reads its source in the platform's encoding; \u escapes
    # read alike everywhere.
    if grep -l $'[\x80-\xff]' "$out"/*.java; then
        problems+=("the Java generated from $case_name.form is not pure ASCII")
    fi

    classes=$work/classes-$case_name
    jar_file=$work/$case_name.jar
    if ! javac --release 8 -Xlint:all -Werror -cp "$work/stubs" -d "$classes" "$out"/*.java; then
        problems+=("the Java generated from $case_name.form does not compile")
    elif ! jar cfm "$jar_file" "$out/MANIFEST.MF" -C "$classes" . -C "$here/res" .; then
        problems+=("the application of $case_name.form cannot be packed with its manifest")
    elif ! java -cp "$work/stubs:$work/driver:$jar_file" MidletDriver "$form" "$out/messages.txt" "$jar_file"; then
        problems+=("the application of $case_name.form does not run as its form file says")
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
