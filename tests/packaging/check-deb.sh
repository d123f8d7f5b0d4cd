#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it as a user's machine
# would meet it: its control data (name, architecture, and a dependency for
# every library the programs link and for the SVG icon plugin), its file list
# (the programs in /usr/bin, their files in /usr/share/lumora, the desktop
# entry and the icon), and, unpacked into a scratch root with dpkg -x, that
# lumora-cli runs a shipped script and finds the placeholder picture in the
# share folder beside its bin folder.
#
# Usage: check-deb.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$1
source_dir=$2
source "$source_dir/tests/support/check-helpers.sh"

fail_now() {
    echo "FAIL: $1"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail_now "cpack could not build the package"; }
debs=("$work"/package/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail_now "cpack built ${#debs[@]} packages, not one .deb"
deb=${debs[0]}

# Control data.
[[ $(dpkg-deb -f "$deb" Package) == lumora ]] || problems+=("the package is not named lumora")
[[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] ||
    problems+=("the package's architecture is not this machine's")
depends=$(dpkg-deb -f "$deb" Depends)
depends_on() {
    [[ ", $depends," == *", $1"[\ ,]* ]]
}
for package in fonts-liberation "$(dpkg -S '*/iconengines/libqsvgicon.so' | head -n 1 | cut -d: -f1)"; do
    depends_on "$package" || problems+=("Depends lacks $package: $depends")
done

# File list: everything under /usr, and what the programs need there.
dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s/ -> .*//' >"$work/files"
if grep -v -E '^\./(usr/.*)?$' "$work/files"; then
    problems+=("the package installs outside /usr")
fi
if grep -E '^\./usr/local/' "$work/files"; then
    problems+=("the package installs into /usr/local")
fi
expected=(./usr/bin/lumora ./usr/bin/lumora-cli ./usr/share/lumora/bird.png
    ./usr/share/applications/lumora.desktop ./usr/share/icons/hicolor/scalable/apps/lumora.svg)
for script in "$source_dir"/Scripts/*.pas; do
    expected+=("./usr/share/lumora/Scripts/$(basename "$script")")
done
for page in "$source_dir"/help/*.html; do
    expected+=("./usr/share/lumora/help/$(basename "$page")")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || problems+=("the package lacks $file")
done
# lumora-cli loads what needs Qt from its library folder: the drawing half of
# `render` and the form reader of `run --form`.
modules=()
for name in lumora-render lumora-forms; do
    module=$(grep -E "^\./usr/lib/(.+/)?lumora/$name\.so\$" "$work/files" | head -n 1)
    if [[ -n $module ]]; then
        modules+=("${module#./}")
    else
        problems+=("the package lacks the module $name.so")
    fi
done

# Unpacked into a scratch root.
root=$work/root
dpkg -x "$deb" "$root" || fail_now "dpkg -x cannot unpack the package"
grep -qx 'Exec=lumora' "$root/usr/share/applications/lumora.desktop" &&
    grep -qx 'Icon=lumora' "$root/usr/share/applications/lumora.desktop" ||
    problems+=("the desktop entry does not start lumora with its icon")

# Every library the programs link comes from a package the package depends on.
for program in usr/bin/lumora usr/bin/lumora-cli "${modules[@]}"; do
    while read -r library; do
        # "libX.so => /path (addr)", or "/path (addr)" for the dynamic loader.
        path=$(ldd "$root/$program" | awk -v l="$library" '
            $1 == l { print $3; exit }
            { n = split($1, part, "/"); if (n > 1 && part[n] == l) { print $1; exit } }')
        owner=
        for candidate in "$path" "/usr$path" "$(readlink -f "$path")"; do
            [[ -n $path ]] || break
            owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [[ -n $owner ]] && break
        done
        if [[ -z $owner ]]; then
            problems+=("no installed package holds $library, which $program links")
        elif ! depends_on "$owner"; then
            problems+=("$program links $library from $owner, which Depends lacks")
        fi
    done < <(objdump -p "$root/$program" | awk '$1 == "NEEDED" { print $2 }')
done

# Running a script starts without Qt.
! objdump -p "$root/usr/bin/lumora-cli" | grep -q 'NEEDED.*Qt' ||
    problems+=("lumora-cli links Qt, which running a script need not load")

# The unpacked lumora-cli runs a shipped script on a form...
cli=$root/usr/bin/lumora-cli
form=$source_dir/help/examples/sample.form
if ! "$cli" run "$root/usr/share/lumora/Scripts/MIDP 2.0 Form.pas" --form "$form" >"$work/Form.java" 2>"$work/stderr"; then
    cat "$work/stderr"
    problems+=("the installed lumora-cli cannot run the shipped form generator")
elif ! grep -q 'class Login extends Form' "$work/Form.java"; then
    problems+=("the shipped form generator did not write the form's class")
fi

# ...and finds the placeholder picture in ../share/lumora: its preview equals
# the build tree's, and differs from that of a copy that has no share folder.
picture_form=$source_dir/tests/packaging/placeholder.form
mkdir -p "$work/alone"
cp "$cli" "$work/alone/lumora-cli"
for module in "${modules[@]}"; do cp "$root/$module" "$work/alone/"; done
"$build/bin/lumora-cli" render "$picture_form" -o "$work/build-tree.png" --project "$work" &&
    "$cli" render "$picture_form" -o "$work/installed.png" --project "$work" &&
    "$work/alone/lumora-cli" render "$picture_form" -o "$work/alone.png" --project "$work" ||
    problems+=("lumora-cli render failed")
cmp -s "$work/build-tree.png" "$work/installed.png" ||
    problems+=("the installed lumora-cli draws the placeholder unlike the build tree's")
! cmp -s "$work/installed.png" "$work/alone.png" ||
    problems+=("the preview does not show whether the placeholder picture was found")

finish "The package $(basename "$deb") installs and runs."
