"""Measures the figures of the README. Each is a ratio within one run, so it holds on a noisy machine.

usage: figures.py BIN_FOLDER
"""
import collections
import json
import pathlib
import subprocess
import sys
import tempfile
import time

BIN = pathlib.Path(sys.argv[1]).resolve()
QPARSE = [BIN / "qparse", "--quiet"]
TYPES = {"8-bit": [], "UTF-16": ["--utf16"]}
FILES, FUNCTIONS_PER_FILE, RUNS = 400, 40, 5


def output_of(*command):
    return subprocess.run(list(map(str, command)), check=True, capture_output=True)


def generate(path, shape, count):
    path.write_bytes(output_of(BIN / "generate_input", shape, count).stdout)
    return path


def seconds(command):
    start = time.perf_counter()
    output_of(*command)
    return time.perf_counter() - start


def peak_bytes(*arguments):
    return 1024 * int(output_of("time", "--format=%M", *QPARSE, *arguments).stderr)


def best_benchmark_times():
    report = output_of(BIN / "benchmarks", "--benchmark_format=json", "--benchmark_min_time=0.2",
                       f"--benchmark_repetitions={RUNS}")
    times = collections.defaultdict(list)
    for run in json.loads(report.stdout)["benchmarks"]:
        if run["run_type"] == "iteration":
            times[run["name"]].append(run["real_time"])
    return {name: min(each) for name, each in times.items()}


def row(figure, value):
    print(f"| {figure} | {value} |", flush=True)


def against_lua(folder, source):
    twin = generate(folder / "C.lua", "lua", FUNCTIONS_PER_FILE)
    commands = {name: [*QPARSE, *flags, *[source] * FILES] for name, flags in TYPES.items()}
    commands["lua"] = ["lua5.4", "-e", f"for n = 1, {FILES} do assert(loadfile('{twin}')) end"]
    runs = [{name: seconds(command) for name, command in commands.items()} for _ in range(RUNS)]
    best = {name: min(run[name] for run in runs) for name in commands}
    for name in TYPES:
        row(f"time against Lua 5.4 compiling the same program, {name}", f"{best[name] / best['lua']:.2f}")


def memory(folder, source):
    large = generate(folder / "large.q", "ordinary", FILES * FUNCTIONS_PER_FILE)
    for name, flags in TYPES.items():
        per_unit = peak_bytes(*flags, large) / large.stat().st_size
        row(f"peak bytes per code unit of one large file, {name}", f"{per_unit:.0f}")
    for name, flags in TYPES.items():
        many, few = (peak_bytes(*flags, *[source] * count) for count in (FILES, 10))
        row(f"peak memory of {FILES} files against 10, {name}", f"{many / few:.2f}")


def growth(folder, times):
    idle = peak_bytes(generate(folder / "C.q", "statements", 0))
    costs = collections.defaultdict(list)
    for name, took in times.items():
        if name.startswith("grow/"):
            _, shape, count = name.split("/")
            costs[shape].append((took, peak_bytes(generate(folder / "C.q", shape, count)) - idle))
    for shape, (small, large) in costs.items():
        row(f"ten times the input: {shape}", f"{large[0] / small[0]:.1f} × time, {large[1] / small[1]:.1f} × memory")


def main():
    print("| figure | measured |\n|---|---|")
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        source = generate(folder / "ordinary.q", "ordinary", FUNCTIONS_PER_FILE)
        against_lua(folder, source)
        memory(folder, source)
        times = best_benchmark_times()
        growth(folder, times)
    row("code-block test against parsing the same line", f"{times['test_code_block'] / times['parse_line']:.2f}")


if __name__ == "__main__":
    main()
