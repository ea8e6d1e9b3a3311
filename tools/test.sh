#!/usr/bin/env bash
# Builds and runs every test: the debug build, the sanitizer build, and the Windows
# cross build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset debug
cmake --workflow --preset asan
cmake --workflow --preset win32
