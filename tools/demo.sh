#!/usr/bin/env bash
# Builds the program, creates the starter project in ./demo and compiles it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh cmake ninja-build g++
cmake --workflow --preset release
program="$PWD/build/release/quillmar"
rm -rf demo
"$program" new --name demo
cd demo
"$program" compile
echo "--- demo/dist/index.js ---"
cat dist/index.js
