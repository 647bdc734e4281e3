#!/usr/bin/env python3
"""Calls per second of tarnvell.inv on one thread and on several at once, each
thread inverting its own matrix, numpy's BLAS on one thread:

    taskset -c 2-5 build/venv/bin/python bench/python/threads.py [--threads 4] [--sizes 4 16 64]

For each size it runs one thread, then --threads threads together, in turn, for
--seconds each, --repetitions times, and reports the calls per second of each
(median and range) and their ratio within each repetition (above 1: the threads
together make more calls than one alone). Give it at least --threads cores.
"""

import argparse
import os
import statistics
import threading
import time

os.environ["OPENBLAS_NUM_THREADS"] = "1"
os.environ["OMP_NUM_THREADS"] = "1"

import numpy as np  # noqa: E402

import tarnvell  # noqa: E402


def calls_per_second(threads, n, seconds):
    """The calls all `threads` threads make together per second."""
    rng = np.random.default_rng(n)
    operands = [rng.uniform(-1, 1, (n, n)) + n * np.eye(n) for _ in range(threads)]
    counts = [0] * threads
    start = threading.Barrier(threads + 1)
    stop = threading.Event()

    def work(t):
        a, count = operands[t], 0
        start.wait()
        while not stop.is_set():
            for _ in range(64):
                tarnvell.inv(a)
            count += 64
        counts[t] = count

    workers = [threading.Thread(target=work, args=(t,)) for t in range(threads)]
    for w in workers:
        w.start()
    start.wait()
    began = time.perf_counter()
    time.sleep(seconds)
    stop.set()
    for w in workers:
        w.join()
    return sum(counts) / (time.perf_counter() - began)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--threads", type=int, default=4)
    parser.add_argument("--sizes", type=int, nargs="+", default=[2, 4, 8, 16, 24, 32, 48, 64, 128])
    parser.add_argument("--seconds", type=float, default=0.3)
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    print(f"tarnvell {tarnvell.__version__} ({tarnvell.__file__}), {len(os.sched_getaffinity(0))} cores")
    print(f"\n| n | calls/s, 1 thread | calls/s, {args.threads} threads | {args.threads} threads / 1 |")
    print("|---|---|---|---|")

    def spread(values, scale=1.0):
        values = [v * scale for v in values]
        return f"{statistics.median(values):.3g} ({min(values):.3g}–{max(values):.3g})"

    for n in args.sizes:
        alone, together = [], []
        for _ in range(args.repetitions):
            alone.append(calls_per_second(1, n, args.seconds))
            together.append(calls_per_second(args.threads, n, args.seconds))
        ratios = [t / a for t, a in zip(together, alone)]
        print(f"| {n} | {spread(alone)} | {spread(together)} | {spread(ratios)} |", flush=True)


if __name__ == "__main__":
    main()
