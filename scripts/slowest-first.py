#!/usr/bin/env python3
"""Prints the test programs of a build, the slowest first by the time their tests took in the
last ctest run (its cost data), so that side-by-side runs of whole programs end together.
Programs without figures come last, in name order.

usage: slowest-first.py BUILD_DIR
"""
import collections
import json
import pathlib
import subprocess
import sys

build = pathlib.Path(sys.argv[1]).resolve()
listing = json.loads(
    subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                   check=True, capture_output=True, text=True).stdout)
program_of = {test["name"]: test["command"][0]
              for test in listing.get("tests", []) if test.get("command")}

cost = collections.Counter()
costs = build / "Testing" / "Temporary" / "CTestCostData.txt"
if costs.exists():
    for line in costs.read_text().splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[0] in program_of:
            try:
                cost[program_of[fields[0]]] += float(fields[2])
            except ValueError:
                pass

programs = sorted({p for p in program_of.values() if p.endswith("_tests")})
for program in sorted(programs, key=lambda p: (-cost[p], p)):
    print(program)
