#!/usr/bin/env bash
# The compile benchmark: builds the release program, then times `compile` against
# `LC_ALL=C wc -w` on generated programs of 1, 10 and 100 MB (or the sizes given, in MB).
#   bash tools/bench.sh            # 1 10 100
#   bash tools/bench.sh 1          # a quick check that it still works
#   bash tools/bench.sh --against /path/to/other/quillmar 10 100
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
exec python3 tools/bench.py --program build/release/quillmar "$@"
