#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset debug
cmake --workflow --preset asan
