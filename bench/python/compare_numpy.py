#!/usr/bin/env python3
"""Times tarnvell's functions against numpy's in one process, with the library's
call alone beside them (tarnvell_call_timer, built from bench/python), pinned to
one core, numpy's BLAS on one thread:

    taskset -c 2 build/venv/bin/python bench/python/compare_numpy.py \\
        --timer build/bench-python [--repetitions 7] [--json results.json]

Each case times numpy, tarnvell and the C++ call (where the case has one) in turn,
in a new random order at each repetition, each for at least --batch seconds; it
reports the median time per call and the spread (lowest to highest), the ratio of
numpy's time to tarnvell's (above 1: tarnvell is faster) and of tarnvell's to the
C++ call's, each ratio taken within a repetition, and the minor page faults per
call of each. Then the backward error ||a x - b|| / (||a|| ||x||) of numpy's
solve, tarnvell's (the LU factorization) and solve_by_inverse on systems of
condition numbers 1e8, 1e12 and 1e15, and each one's ratio to numpy's on the same
system. Then the memory a product of two 3000 x 3000 matrices takes beyond
its operands, at its peak, in result matrices, each in a child process of its own.
"""

import argparse
import json
import os
import platform
import random
import resource
import statistics
import subprocess
import sys
import time

os.environ["OPENBLAS_NUM_THREADS"] = "1"  # numpy's BLAS on one thread, set before numpy loads it
os.environ["OMP_NUM_THREADS"] = "1"

import numpy as np  # noqa: E402

import tarnvell  # noqa: E402


def cpu_name():
    fields = {}
    with open("/proc/cpuinfo") as info:
        for line in info:
            key, _, value = line.partition(":")
            fields.setdefault(key.strip(), value.strip())
            if not line.strip():
                break
    return f"{fields.get('model name')} (family {fields.get('cpu family')} model {fields.get('model')})"


def numpy_blas():
    with open("/proc/self/maps") as maps:
        names = {line.split()[-1] for line in maps if "blas" in line or "lapack" in line}
    return ", ".join(sorted(os.path.basename(n) for n in names)) or "none loaded"


def faults():
    return resource.getrusage(resource.RUSAGE_SELF).ru_minflt


def batch_of(call, least):
    """How many calls take at least `least` seconds."""
    count = 1
    while True:
        start = time.perf_counter()
        call(count)
        if time.perf_counter() - start >= least:
            return count
        count *= 2


def repeat(python_call):
    """A contender taking a count: the Python call made that many times."""

    def run(count):
        for _ in range(count):
            python_call()

    return run


def cases(timer, rng):
    def matrix(n):
        return rng.uniform(-1, 1, (n, n)) + n * np.eye(n)[rng.permutation(n)]

    for n in (2, 4, 8, 16, 64, 256, 1024):
        a = matrix(n)
        yield f"inv {n}", {
            "numpy": repeat(lambda a=a: np.linalg.inv(a)),
            "tarnvell": repeat(lambda a=a: tarnvell.inv(a)),
            "C++": lambda count, a=a: timer.inv(a, count),
        }
    for n in (2, 4, 8, 16, 64, 256, 1024):
        a, b = matrix(n), rng.uniform(-1, 1, n)
        yield f"solve_by_inverse {n}", {
            "numpy": repeat(lambda a=a, b=b: np.linalg.solve(a, b)),
            "tarnvell": repeat(lambda a=a, b=b: tarnvell.solve_by_inverse(a, b)),
            "C++": lambda count, a=a, b=b: timer.solve(a, b, count),
        }
    # The LU factorization's solve and determinant, against numpy alone.
    for n in (2, 3, 4, 5, 6, 7, 8, 64, 512, 2048):
        a, b = matrix(n), rng.uniform(-1, 1, n)
        yield f"solve {n}", {
            "numpy": repeat(lambda a=a, b=b: np.linalg.solve(a, b)),
            "tarnvell": repeat(lambda a=a, b=b: tarnvell.solve(a, b)),
        }
    for n in range(2, 9):
        a = matrix(n)
        yield f"det {n}", {
            "numpy": repeat(lambda a=a: np.linalg.det(a)),
            "tarnvell": repeat(lambda a=a: tarnvell.det(a)),
        }
    for n in (4, 64, 256, 1024):
        a, b = rng.uniform(-1, 1, (n, n)), rng.uniform(-1, 1, (n, n))
        yield f"matmul {n}", {
            "numpy": repeat(lambda a=a, b=b: np.matmul(a, b)),
            "tarnvell": repeat(lambda a=a, b=b: tarnvell.matmul(a, b)),
            "C++": lambda count, a=a, b=b: timer.matmul(a, b, count),
        }
    stack = np.stack([matrix(4) for _ in range(1000)])
    yield "inv (1000, 4, 4)", {
        "numpy": repeat(lambda: np.linalg.inv(stack)),
        "tarnvell": repeat(lambda: tarnvell.inv(stack)),
        "C++": lambda count: timer.inv_stack(stack, count),
    }
    # Products of numpy's usual shapes, against numpy alone.
    shapes = [((2048, 2048), (2048,)), ((10000, 4), (4, 4)), ((10000, 4, 4), (10000, 4, 4)),
              ((10000, 4, 4), (10000, 4, 1))]
    for a_shape, b_shape in shapes:
        a, b = rng.uniform(-1, 1, a_shape), rng.uniform(-1, 1, b_shape)
        yield f"{a_shape} @ {b_shape}", {
            "numpy": repeat(lambda a=a, b=b: np.matmul(a, b)),
            "tarnvell": repeat(lambda a=a, b=b: tarnvell.matmul(a, b)),
        }


def conditioned(rng, n, cond):
    """An n x n matrix of 2-norm condition number `cond`: U diag(s) V^T with U and V
    random orthogonal and s from 1 down to 1 / cond in geometric steps."""
    u, _ = np.linalg.qr(rng.standard_normal((n, n)))
    v, _ = np.linalg.qr(rng.standard_normal((n, n)))
    return (u * np.geomspace(1, 1 / cond, n)) @ v.T


def backward_error(a, x, b):
    """||a x - b|| / (||a|| ||x||) in 2-norms, the residual in long double."""
    wide = a.astype(np.longdouble) @ x.astype(np.longdouble) - b.astype(np.longdouble)
    return float(np.linalg.norm(wide.astype(float)) / (np.linalg.norm(a, 2) * np.linalg.norm(x)))


def backward_errors(rng, n=100, samples=9):
    """Each solver's backward error on `samples` systems of each condition number
    (median and range), and its ratio to numpy's on the same system."""
    solvers = {"numpy": np.linalg.solve, "tarnvell": tarnvell.solve,
               "solve_by_inverse": tarnvell.solve_by_inverse}
    for cond in (1e8, 1e12, 1e15):
        errors = {name: [] for name in solvers}
        for _ in range(samples):
            a, b = conditioned(rng, n, cond), rng.uniform(-1, 1, n)
            for name, solve in solvers.items():
                errors[name].append(backward_error(a, solve(a, b), b))
        ratios = {name: [e / d for e, d in zip(errors[name], errors["numpy"])]
                  for name in solvers if name != "numpy"}
        yield cond, {name: summary(e) for name, e in errors.items()}, {k: summary(r) for k, r in ratios.items()}


def measure(contenders, repetitions, least):
    counts = {name: batch_of(call, least) for name, call in contenders.items()}
    times = {name: [] for name in contenders}
    paged = {name: 0 for name in contenders}
    for _ in range(repetitions):
        order = list(contenders)
        random.shuffle(order)
        for name in order:
            before, start = faults(), time.perf_counter()
            contenders[name](counts[name])
            times[name].append((time.perf_counter() - start) / counts[name])
            paged[name] += faults() - before
    calls = {name: counts[name] * repetitions for name in contenders}
    return times, {name: paged[name] / calls[name] for name in contenders}


def product_peak_memory(contender):
    """The growth of this process's peak resident set over one product of two 3000 x
    3000 matrices, its operands already written, in result matrices."""
    n = 3000
    a, b = np.random.default_rng(2).uniform(-1, 1, (2, n, n))
    product = np.matmul if contender == "numpy" else tarnvell.matmul
    product(np.ones((64, 64)), np.ones((64, 64)))  # loads what the first call loads
    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    product(a, b)
    grown = (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - before) * 1024
    return grown / (n * n * 8)


def summary(values):
    return {"median": statistics.median(values), "low": min(values), "high": max(values)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--timer", required=True, help="folder of the tarnvell_call_timer module")
    parser.add_argument("--repetitions", type=int, default=7)
    parser.add_argument("--batch", type=float, default=0.05, help="least seconds of one timed batch")
    parser.add_argument("--only", help="run the cases whose name starts with this")
    parser.add_argument("--json", help="write the results here")
    parser.add_argument("--peak-of", choices=["numpy", "tarnvell"], help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.peak_of:
        print(product_peak_memory(args.peak_of))
        return
    if len(os.sched_getaffinity(0)) != 1:
        sys.exit("pin the benchmark to one core: taskset -c N ...")
    sys.path.insert(0, args.timer)
    import tarnvell_call_timer as timer

    rng = np.random.default_rng(1)
    np.matmul(np.ones((64, 64)), np.ones((64, 64)))  # loads the BLAS
    header = {
        "cpu": cpu_name(),
        "python": platform.python_version(),
        "numpy": np.__version__,
        "blas": numpy_blas(),
        "tarnvell": f"{tarnvell.__version__} ({tarnvell.__file__})",
    }
    for key, value in header.items():
        print(f"{key}: {value}")
    print("\n| case | numpy µs | tarnvell µs | C++ µs | numpy / tarnvell | tarnvell / C++ "
          "| faults per call: numpy, tarnvell, C++ |")
    print("|---|---|---|---|---|---|---|")
    results = []
    for name, contenders in cases(timer, rng):
        if args.only and not name.startswith(args.only):
            continue
        times, paged = measure(contenders, args.repetitions, args.batch)
        row = {"case": name, "faults": paged}
        row["numpy/tarnvell"] = summary([n / t for n, t in zip(times["numpy"], times["tarnvell"])])
        if "C++" in times:
            row["tarnvell/C++"] = summary([t / c for t, c in zip(times["tarnvell"], times["C++"])])
        row.update({k: summary([v * 1e6 for v in vs]) for k, vs in times.items()})
        results.append(row)

        def us(k):
            return f"{row[k]['median']:.3g} ({row[k]['low']:.3g}–{row[k]['high']:.3g})" if k in row else "–"

        def ratio(k):
            return f"{row[k]['median']:.2f} ({row[k]['low']:.2f}–{row[k]['high']:.2f})" if k in row else "–"

        faulted = ", ".join(f"{paged[k]:.0f}" if k in paged else "–" for k in ("numpy", "tarnvell", "C++"))
        print(f"| {name} | {us('numpy')} | {us('tarnvell')} | {us('C++')} | {ratio('numpy/tarnvell')} | "
              f"{ratio('tarnvell/C++')} | {faulted} |", flush=True)
    accuracy = []
    if not args.only or "backward error".startswith(args.only):
        print("\n| backward error, n = 100, cond | numpy | tarnvell.solve | solve_by_inverse "
              "| tarnvell.solve / numpy | solve_by_inverse / numpy |")
        print("|---|---|---|---|---|---|")
        for cond, errors, ratios in backward_errors(np.random.default_rng(3)):
            accuracy.append({"cond": cond, "errors": errors, "ratios to numpy": ratios})

            def err(k):
                return f"{errors[k]['median']:.2e} ({errors[k]['low']:.2e}–{errors[k]['high']:.2e})"

            def rat(k):
                return f"{ratios[k]['median']:.2f} ({ratios[k]['low']:.2f}–{ratios[k]['high']:.2f})"

            print(f"| {cond:.0e} | {err('numpy')} | {err('tarnvell')} | {err('solve_by_inverse')} | "
                  f"{rat('tarnvell')} | {rat('solve_by_inverse')} |", flush=True)
    memory = {}
    if not args.only:
        print("\n| 3000 x 3000 product | peak memory beyond the operands, in result matrices |")
        print("|---|---|")
        for contender in ("numpy", "tarnvell"):
            child = [sys.executable, __file__, "--timer", args.timer, "--peak-of", contender]
            memory[contender] = float(subprocess.run(child, capture_output=True, text=True, check=True).stdout)
            print(f"| {contender} | {memory[contender]:.3f} |", flush=True)
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"context": header, "results": results, "backward errors": accuracy,
                       "product peak memory": memory}, out, indent=1)


if __name__ == "__main__":
    main()
