#!/usr/bin/env bash
# Runs the Windows build of quillmar under Wine as a user would, and compares standard output,
# standard error and the exit status byte for byte.
#
# usage: e2e.sh BUILD_DIR [SOURCE_DIR [WINE]]
set -u

build=$(cd "$1" && pwd)
source_dir=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
wine=${3:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
exe=$build/quillmar.exe
export WINEDEBUG=-all

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# run FOLDER ARGS...: runs the program in FOLDER (made if missing); leaves $work/out, $work/err, $status.
run() {
  local folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && "$wine" "$exe" "$@" <"$work/empty" >"$work/out" 2>"$work/err")
  status=$?
}

# same NAME WHAT EXPECTED_FILE ACTUAL_FILE: compares two files byte for byte.
same() {
  if ! cmp -s "$3" "$4"; then
    fail "$1" "$2 differs (expected, then actual):"
    od -c "$3" | head -20
    od -c "$4" | head -20
  fi
}

# expect NAME STATUS STDOUT STDERR: checks the last run.
expect() {
  cases=$((cases + 1))
  printf '%s' "$3" >"$work/want-out"
  printf '%s' "$4" >"$work/want-err"
  [ "$status" -eq "$2" ] || fail "$1" "status $status, expected $2"
  same "$1" stdout "$work/want-out" "$work/out"
  same "$1" stderr "$work/want-err" "$work/err"
}

# expect_size NAME FILE BYTES
expect_size() {
  local size
  size=$(wc -c <"$2" 2>/dev/null || echo missing)
  [ "$size" = "$3" ] || fail "$1" "$2 has $size bytes, expected $3"
}

: >"$work/empty"
[ -x "$exe" ] || { echo "no program at $exe"; exit 1; }

# ---- The command line's own answers ----------------------------------------------

run "$work/plain"
expect "no arguments" 0 "" ""

run "$work/plain" --version
expect "--version" 0 $'Brevantor v0.0.3\n' ""

top_help='Compile your Pascal program to Javascript

Usage: quillmar [COMMAND]

Commands:
  new, -n      Create new project folder with relevant files for quick start.
  init, -i     Initialize new project folder with relevant files for quick start.
  compile, -c  Compile your Pascal program to Javascript code which can be executed in the web browsers.
  help         Print this message or the help of the given subcommand(s)

Options:
  -h, --help     Print help
  -V, --version  Print version
'
run "$work/plain" --help
expect "--help" 0 "$top_help" ""

run "$work/plain" nope
expect "unknown subcommand" 2 "" $'error: unrecognized subcommand \'nope\'\n\nUsage: quillmar [COMMAND]\n\nFor more information, try \'--help\'.\n'

# Every recorded command-line case, as the POSIX build checks them.
for golden in "$source_dir"/tests/golden/cli/*.case; do
  [ -e "$golden" ] || continue
  name="golden $(basename "$golden" .case)"
  mapfile -t arguments < <(sed -n 's/^argument: //p' "$golden")
  want_status=$(sed -n 's/^status: //p' "$golden" | head -1)
  sed -n '/^stdout:$/,/^stderr:$/p' "$golden" | sed '1d;$d' >"$work/want-out"
  sed '1,/^stderr:$/d' "$golden" >"$work/want-err"
  run "$work/plain" "${arguments[@]}"
  cases=$((cases + 1))
  [ "$status" -eq "$want_status" ] || fail "$name" "status $status, expected $want_status"
  same "$name" stdout "$work/want-out" "$work/out"
  same "$name" stderr "$work/want-err" "$work/err"
done

# ---- compile -----------------------------------------------------------------------

starter=$'program Quillmar(input, output);\nvar name: string;\nbegin\n  name := "Quillmar";\n  writeln("Future of web is ", name);\nend;\n'
mkdir -p "$work/compile/dist"
printf '%s' "$starter" >"$work/compile/quillmar.pas"
run "$work/compile" compile
expect "compile the starter program" 0 $'Sucessfully compiled the Pascal file to the following Javascript file-: "./dist/index.js".\n' ""
grep -q 'Future of web is ' "$work/compile/dist/index.js" 2>/dev/null ||
  fail "compile the starter program" "dist/index.js lacks the program's text"

# Spaces, quotes and backslashes reach the program unchanged through the Windows command line.
for path in 'no such folder/missing.pas' 'say "hi".pas' 'C:\dir with space\' 'a\\"b'; do
  run "$work/compile" compile -i "$path"
  expect "read failure for $path" 1 "" "Oops failed to read the pascal file named '$path' :( "$'\n'
done

printf '\xff' >"$work/compile/bad.pas"
run "$work/compile" -c --pas bad.pas
expect "input that is not UTF-8" 1 "" $'Oops failed to read the pascal file named \'bad.pas\' :( \n'

run "$work/compile" compile -o missing/out.js
cases=$((cases + 1))
[ "$status" -eq 0 ] || fail "write failure" "status $status, expected 0"
printf 'Oops! Failed to write the following Javascript code to the output file :(\n' >"$work/want-err"
same "write failure" stderr "$work/want-err" "$work/err"
{ printf '\n'; cat "$work/compile/dist/index.js"; printf '\n'; } >"$work/want-out"
same "write failure" stdout "$work/want-out" "$work/out"
[ ! -e "$work/compile/missing" ] || fail "write failure" "a folder was created"

# A console write that fails is an internal failure: the report, and status 101.
(cd "$work/compile" && "$wine" "$exe" compile <"$work/empty" >/dev/full 2>"$work/err")
status=$?
cases=$((cases + 1))
[ "$status" -eq 101 ] || fail "output to a full device" "status $status, expected 101"
{
  grep -Eq "^thread 'main' panicked at 'failed printing to stdout: .* \(os error 112\)', \
src/platform/console_win32.cc:[0-9]+:[0-9]+$" "$work/err" &&
    grep -q '^note: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace$' "$work/err"
} || fail "output to a full device" "standard error: $(cat "$work/err")"

# ---- new and init ------------------------------------------------------------------

page() {
  printf '<!DOCTYPE html>\n    <html lang="en">\n    <head>\n        <meta charset="UTF-8">\n'
  printf '        <meta http-equiv="X-UA-Compatible" content="IE=edge">\n'
  printf '        <meta name="viewport" content="width=device-width, initial-scale=1.0">\n'
  printf '        <title>%s</title>\n        <script src="./index.js" defer></script>\n' "$1"
  printf '    </head>\n    <body>\n        \n    </body>\n    </html>'
}

# The worker's final message may come before, between or after the main thread's two lines.
project_output_is_one_of_the_orders() {
  local first=$'Creating the project named \'"'"$1"$'"\' \n'
  local second=$'Creating the relevant files and folders needed to get started :) \n'
  local final=$'Goto the project directory by running following command in your CLI -: \n\ncd "'"$1"$'" \n'
  local actual order
  actual=$(cat "$work/out"; printf x)
  for order in "$final$first$second" "$first$final$second" "$first$second$final"; do
    [ "$actual" = "${order}x" ] && return 0
  done
  return 1
}

for command in new init create -n -i; do
  folder="$work/project-$command"
  run "$folder" "$command" --name demo
  name="$command --name demo"
  cases=$((cases + 1))
  [ "$status" -eq 0 ] || fail "$name" "status $status, expected 0"
  [ ! -s "$work/err" ] || fail "$name" "standard error: $(cat "$work/err")"
  project_output_is_one_of_the_orders demo || fail "$name" "standard output: $(cat "$work/out")"
  printf '%s' "$starter" >"$work/want-program"
  same "$name" quillmar.pas "$work/want-program" "$folder/demo/quillmar.pas"
  page demo >"$work/want-page"
  same "$name" index.html "$work/want-page" "$folder/demo/dist/index.html"
  expect_size "$name" "$folder/demo/quillmar.pas" 122
  expect_size "$name" "$folder/demo/dist/index.html" 352
  expect_size "$name" "$folder/demo/dist/index.js" 0
done

# The worker ends the process at its first step; the main thread may have printed zero, one or
# both of its lines by then.
run "$work/project-new" new --name demo
first=$'Creating the project named \'"demo"\' \n'
second=$'Creating the relevant files and folders needed to get started :) \n'
out=$(cat "$work/out"; printf x)
case "${out%x}" in
  "" | "$first" | "$first$second") ;;
  *) fail "new twice" "standard output: ${out%x}" ;;
esac
expect "new twice" 74 "${out%x}" $'Error: Could not create the \'demo\' folder. You can try it manually also.\n'

run "$work/project-spaced" new --name 'my app'
cases=$((cases + 1))
project_output_is_one_of_the_orders 'my app' || fail "name with a space" "standard output: $(cat "$work/out")"
expect_size "name with a space" "$work/project-spaced/my app/dist/index.html" 354

# A stack that cannot be reserved fails the start before anything is printed or made.
QUILLMAR_MIN_STACK=18446744073709551615 run "$work/project-stack" new --name big
cases=$((cases + 1))
[ "$status" -eq 101 ] || fail "unreservable stack" "status $status, expected 101"
[ ! -s "$work/out" ] || fail "unreservable stack" "standard output: $(cat "$work/out")"
grep -q "^thread 'main' panicked at 'failed to spawn thread: .*', src/cli/project.cc:" "$work/err" ||
  fail "unreservable stack" "standard error: $(cat "$work/err")"
[ ! -e "$work/project-stack/big" ] || fail "unreservable stack" "the folder was made"

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
