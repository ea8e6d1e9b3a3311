#!/usr/bin/env python3
"""Times `quillmar compile` against `LC_ALL=C wc -w` on generated dialect programs.

    python3 tools/bench.py --program build/release/quillmar [--runs 5] [--against OTHER] [SIZE_MB ...]

For each size (default 1 10 100) a seeded program is generated (tools/gen_program.py,
kept in build/bench/), then the commands run in turn, one after the other, RUNS times.
Wall time and peak resident memory come from wait4 on the finished child (measured by
the small runner tools/bench_run.c), never from the program. Each compile writes a new
output file: the last one is removed first, outside the timing. With --against, a second
quillmar binary is timed in the same turns and its columns are added as a ratio to the first.
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
MB = 1_000_000


RUNNER = None  # the small C runner (tools/bench_run.c), built by main


def run_once(command, env=None, fresh=None):
    """Wall seconds and peak resident bytes of one finished child, as wait4 gives them.

    `fresh`, when given, is a file removed before the run, untimed: a compile then writes a new
    output file, and its time leaves out what the file system takes to free the last one."""
    if fresh is not None:
        fresh.unlink(missing_ok=True)
    result = subprocess.run([RUNNER, *command], env=env, check=True, capture_output=True, text=True)
    wall, peak = result.stdout.split()
    return float(wall), int(peak)


def build_runner(folder):
    runner = folder / "bench_run"
    source = TOOLS / "bench_run.c"
    if not runner.exists() or runner.stat().st_mtime < source.stat().st_mtime:
        subprocess.run(["cc", "-O2", "-o", runner, source], check=True)
    return str(runner)


def program_of(size_mb, folder, seed):
    path = folder / f"bench-{size_mb}mb-seed{seed}.pas"
    if not path.exists():
        partial = path.with_suffix(".part")
        subprocess.run([sys.executable, TOOLS / "gen_program.py", str(size_mb * MB), partial,
                        "--seed", str(seed)], check=True)
        partial.rename(path)
    return path


def measure(commands, runs):
    """Median wall seconds and median peak bytes per command, the commands taking turns."""
    walls = {name: [] for name in commands}
    peaks = {name: [] for name in commands}
    for name, command in commands.items():  # one warm-up each: the file is in the page cache after it
        run_once(command["argv"], command.get("env"), command.get("fresh"))
    for _ in range(runs):
        for name, command in commands.items():
            wall, peak = run_once(command["argv"], command.get("env"), command.get("fresh"))
            walls[name].append(wall)
            peaks[name].append(peak)
    return {name: (statistics.median(walls[name]), statistics.median(peaks[name])) for name in commands}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sizes", nargs="*", type=int, default=[1, 10, 100], help="sizes in MB")
    parser.add_argument("--program", required=True, help="the quillmar binary to time")
    parser.add_argument("--against", help="a second quillmar binary, shown as a ratio")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=9)
    parser.add_argument("--folder", default="build/bench")
    arguments = parser.parse_args()
    folder = pathlib.Path(arguments.folder)
    folder.mkdir(parents=True, exist_ok=True)
    output = folder / "out.js"
    global RUNNER
    RUNNER = build_runner(folder)
    env_c = dict(os.environ, LC_ALL="C")

    header = "| size | compile s | MB/s | RSS B/B | wc -w s | MB/s | RSS B/B | compile/wc time |"
    if arguments.against:
        header += " other s | RSS B/B | other/compile time |"
    print(header)
    print("|" + "---|" * (header.count("|") - 1))
    for size_mb in arguments.sizes:
        source = program_of(size_mb, folder, arguments.seed)
        size = source.stat().st_size
        commands = {
            "compile": {"argv": [arguments.program, "compile", "-i", str(source), "-o", str(output)],
                        "fresh": output},
            "wc": {"argv": ["wc", "-w", str(source)], "env": env_c},
        }
        if arguments.against:
            commands["other"] = {"argv": [arguments.against, "compile", "-i", str(source), "-o", str(output)],
                                 "fresh": output}
        result = measure(commands, arguments.runs)
        (compile_s, compile_peak), (wc_s, wc_peak) = result["compile"], result["wc"]
        row = (f"| {size / MB:.0f} MB | {compile_s:.3f} | {size / MB / compile_s:.0f} | {compile_peak / size:.2f} "
               f"| {wc_s:.3f} | {size / MB / wc_s:.0f} | {wc_peak / size:.3f} | {compile_s / wc_s:.2f} |")
        if arguments.against:
            other_s, other_peak = result["other"]
            row += f" {other_s:.3f} | {other_peak / size:.2f} | {other_s / compile_s:.2f} |"
        print(row, flush=True)


if __name__ == "__main__":
    main()
