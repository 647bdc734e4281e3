#!/usr/bin/env python3
"""Times the same minimal inverse bound with nanobind and with pybind11, and the
package's tarnvell.inv beside them, in one process, pinned to one core:

    taskset -c 2 VENV/bin/python bench/python/bindings/compare_bindings.py build/bench-bindings

Each size times the three in a new random order at each of 7 repetitions, the best
of three batches of 20000 calls each; it reports the median time per call with
the spread (lowest to highest) and the ratio of pybind11's time to nanobind's
(below 1: pybind11 is faster), taken within a repetition.
"""

import platform
import random
import statistics
import sys
import timeit

import numpy as np


def cpu_name():
    with open("/proc/cpuinfo") as info:
        fields = dict(line.split(":", 1) for line in info if ":" in line)
    fields = {k.strip(): v.strip() for k, v in fields.items()}
    return f"{fields.get('model name')} (family {fields.get('cpu family')} model {fields.get('model')})"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.path.insert(0, sys.argv[1])
    import nanobind_inverse
    import pybind11_inverse

    import tarnvell

    print(f"cpu: {cpu_name()}\npython: {platform.python_version()}\nnumpy: {np.__version__}")
    print("\n| n | nanobind ns | pybind11 ns | tarnvell.inv ns | pybind11 / nanobind |")
    print("|---|---|---|---|---|")
    rng = np.random.default_rng(1)
    for n in (2, 4, 8, 32):
        a = rng.uniform(-1, 1, (n, n)) + 3 * np.eye(n)
        calls = {
            "nanobind": lambda: nanobind_inverse.inv(a),
            "pybind11": lambda: pybind11_inverse.inv(a),
            "tarnvell": lambda: tarnvell.inv(a),
        }
        for call in calls.values():
            assert np.array_equal(call(), tarnvell.inv(a))
        times = {name: [] for name in calls}
        for _ in range(7):
            order = list(calls)
            random.shuffle(order)
            for name in order:
                times[name].append(min(timeit.repeat(calls[name], number=20000, repeat=3)) / 20000 * 1e9)
        ratios = [p / q for p, q in zip(times["pybind11"], times["nanobind"])]

        def spread(values, digits):
            low, high = min(values), max(values)
            return f"{statistics.median(values):.{digits}f} ({low:.{digits}f}–{high:.{digits}f})"

        print(f"| {n} | {spread(times['nanobind'], 0)} | {spread(times['pybind11'], 0)} | "
              f"{spread(times['tarnvell'], 0)} | {spread(ratios, 2)} |", flush=True)


if __name__ == "__main__":
    main()
