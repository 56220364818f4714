#!/usr/bin/env python3
"""Instructions per call of each timed part of window_bench, counted by callgrind.

Usage: bench/callgrind_window.py [BIN_DIR] [BENCHMARK_REGEX]

Runs window_bench once per benchmark under valgrind's callgrind (wall times
under valgrind mean nothing; instruction counts are stable) and prints, for
every Timed... function of the benchmark, the instructions one call costs
on average: the inclusive cost callgrind recorded on its calls divided by
their number. Needs valgrind (Debian: apt-get install valgrind).
"""
import os
import re
import subprocess
import sys
import tempfile

BENCHMARKS = [
    "BM_ShowAllMidCombat",
    "BM_ShowAllUnchanged",
    "BM_Repaint",
    "BM_ShowAllAndPaint",
    "BM_MessageLine/0",
    "BM_MessageLine/100",
    "BM_MessageLine/1000",
    "BM_StartUp",
]


def timed_calls(path):
    """{function name: [calls, inclusive instructions]} for the Timed... functions."""
    names = {}
    totals = {}
    callee = None
    pending = None  # the calls= count waiting for its cost line
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if pending is not None:
                fields = line.split()
                totals.setdefault(callee, [0, 0])
                totals[callee][0] += pending
                totals[callee][1] += int(fields[-1])
                pending = None
                continue
            if line.startswith("cfn="):
                m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
                if m.group(2):
                    names[m.group(1)] = m.group(2)
                callee = names.get(m.group(1), "")
            elif line.startswith("fn="):
                m = re.match(r"fn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
                if m and m.group(2):
                    names[m.group(1)] = m.group(2)
            elif line.startswith("calls=") and "::Timed" in (callee or ""):
                pending = int(line.split()[0][len("calls="):])
    return {k: v for k, v in totals.items() if "::Timed" in k}


def main():
    bin_dir = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
    wanted = re.compile(sys.argv[2]) if len(sys.argv) > 2 else None
    bench = os.path.join(bin_dir, "window_bench")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for name in BENCHMARKS:
        if wanted and not wanted.search(name):
            continue
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "callgrind.out")
            subprocess.run(
                ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, bench,
                 "--benchmark_filter=^" + re.escape(name) + "$", "--benchmark_min_time=0.5"],
                env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for fn, (calls, cost) in sorted(timed_calls(out).items()):
                short = re.sub(r"^\(anonymous namespace\)::", "", fn).split("(")[0]
                print(f"{name:22} {short:24} {cost / calls / 1e6:9.3f} M instructions"
                      f"  ({calls} calls)")


if __name__ == "__main__":
    main()
