#!/usr/bin/env python3
"""Chart and table from tarnvell_bench's JSON output (--benchmark_out=FILE).

    plot.py results.json chart.png           the PNG chart and a Markdown table
    plot.py --small results.json chart.png   the same for the small-shape family

Cases are named <operation>/<implementation>/<shape>; with repetitions the
median is used. The table gives each implementation's GFLOP/s and Tarnvell's
throughput relative to it; where the run measured the machine's exact limit (the
"limit" cases), a last column gives Tarnvell's rate as a share of the widest one,
and the chart draws it as a line. The small family (operations "small-...", n x n
operands) is shown as nanoseconds per call instead, where allocation weighs
most. Needs matplotlib for the chart (Debian: python3-matplotlib); the table
needs only the standard library.
"""
import json
import sys
from collections import OrderedDict


SMALL = "small-"


def median_runs(path):
    """(operation, implementation, shape, run) of every median, in registration order."""
    with open(path) as f:
        report = json.load(f)
    # Registration order, whatever order an interleaved run measured them in.
    runs = sorted(report["benchmarks"], key=lambda run: (run["family_index"], run["per_family_instance_index"]))
    for run in runs:
        repeated = run.get("run_type") == "aggregate"
        if repeated and run.get("aggregate_name") != "median":
            continue
        if not repeated and run.get("repetitions", 1) > 1:
            continue
        operation, implementation, shape = run["run_name"].split("/", 2)
        yield operation, implementation, shape, run


def medians(path):
    """{(operation, shape): {implementation: GFLOP/s}} in the run's order, the small family left out."""
    rates = OrderedDict()
    for operation, implementation, shape, run in median_runs(path):
        if not operation.startswith(SMALL):
            rates.setdefault((operation, shape), OrderedDict())[implementation] = run["flop/s"] / 1e9
    return rates


def small_medians(path):
    """{operation: {implementation: {n: nanoseconds per call}}} of the small family."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    times = OrderedDict()
    for operation, implementation, shape, run in median_runs(path):
        if operation.startswith(SMALL):
            ns = run["real_time"] * scale[run["time_unit"]]
            times.setdefault(operation[len(SMALL):], OrderedDict()).setdefault(implementation, {})[int(shape)] = ns
    return times


def split_limit(rates):
    """The rates without the limit cases, and the widest limit (GFLOP/s, or None)."""
    limits = [rate for (operation, _), by in rates.items() if operation == "limit" for rate in by.values()]
    rest = OrderedDict((key, by) for key, by in rates.items() if key[0] != "limit")
    return rest, max(limits) if limits else None


def table(rates, limit):
    peers = []
    for by_implementation in rates.values():
        for name in by_implementation:
            if name != "tarnvell" and name not in peers:
                peers.append(name)
    limit_header = [" share of the %.1f GFLOP/s limit |" % limit] if limit else []
    lines = ["| operation | shape | tarnvell GFLOP/s | " + " | ".join(p + " GFLOP/s (tarnvell relative)" for p in peers) + " |"
             + "".join(limit_header),
             "|---|---|---:|" + "---:|" * (len(peers) + len(limit_header))]
    for (operation, shape), by_implementation in rates.items():
        own = by_implementation.get("tarnvell")
        cells = []
        for peer in peers:
            rate = by_implementation.get(peer)
            if rate is None or own is None:
                cells.append("")
            else:
                cells.append("%.2f (%.2fx)" % (rate, own / rate))
        if limit:
            cells.append("%.2f" % (own / limit) if own else "")
        lines.append("| %s | %s | %s | %s |" % (operation, shape, "%.2f" % own if own else "", " | ".join(cells)))
    return "\n".join(lines)


def chart(rates, limit, path):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    implementations = []
    for by_implementation in rates.values():
        for name in by_implementation:
            if name not in implementations:
                implementations.append(name)
    labels = ["%s %s" % key for key in rates]
    width = 0.8 / len(implementations)
    fig, ax = plt.subplots(figsize=(max(8, len(labels) * 0.9), 4.5))
    for n, name in enumerate(implementations):
        xs = [i + (n - (len(implementations) - 1) / 2) * width for i in range(len(labels))]
        ys = [by_implementation.get(name, 0.0) for by_implementation in rates.values()]
        ax.bar(xs, ys, width, label=name)
    if limit:
        ax.axhline(limit, color="black", linestyle="--", linewidth=1, label="exact multiply + add limit")
    ax.set_xticks(range(len(labels)))
    ax.set_xticklabels(labels, rotation=35, ha="right", fontsize=8)
    ax.set_ylabel("GFLOP/s (one core, median)")
    ax.set_yscale("log")
    ax.legend(fontsize=8)
    ax.grid(axis="y", alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=110)


# The small family's columns: (operation, implementation, heading).
SMALL_COLUMNS = [("product", "tarnvell", "`a * b`"), ("product", "tarnvell-sum", "`a + b`"),
                 ("product", "eigen", "Eigen `a * b`"), ("inverse", "tarnvell", "`~a`"),
                 ("inverse", "eigen", "Eigen `inverse()`"), ("solve", "tarnvell", "`SolveSystem`"),
                 ("solve", "eigen", "Eigen `inverse() * b`"), ("gemv", "tarnvell", "`a * v`"),
                 ("gemv", "eigen", "Eigen `a * v`")]


def small_table(times):
    sizes = sorted({n for by_implementation in times.values() for ns in by_implementation.values() for n in ns})
    lines = ["| n | " + " | ".join(heading for _, _, heading in SMALL_COLUMNS) + " |",
             "|---:|" + "---:|" * len(SMALL_COLUMNS)]
    for n in sizes:
        cells = []
        for operation, implementation, _ in SMALL_COLUMNS:
            ns = times.get(operation, {}).get(implementation, {}).get(n)
            cells.append("" if ns is None else "%.0f" % ns)
        lines.append("| %d | %s |" % (n, " | ".join(cells)))
    return "\n".join(lines)


def small_chart(times, path):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, axes = plt.subplots(1, len(times), figsize=(4 * len(times), 4), sharey=True)
    for ax, (operation, by_implementation) in zip(axes, times.items()):
        for implementation, ns in by_implementation.items():
            sizes = sorted(ns)
            ax.plot(sizes, [ns[n] for n in sizes], marker="o", label=implementation)
        ax.set_title(operation)
        ax.set_xscale("log", base=2)
        ax.set_xticks(sizes)
        ax.set_xticklabels([str(n) for n in sizes])
        ax.set_yscale("log")
        ax.set_xlabel("n")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=8)
    axes[0].set_ylabel("nanoseconds per call (one core, median)")
    fig.tight_layout()
    fig.savefig(path, dpi=110)


def main(argv):
    small = len(argv) == 4 and argv[1] == "--small"
    if small:
        argv = argv[1:]
    if len(argv) != 3:
        sys.exit(__doc__)
    if small:
        times = small_medians(argv[1])
        small_chart(times, argv[2])
        print(small_table(times))
        return
    rates, limit = split_limit(medians(argv[1]))
    chart(rates, limit, argv[2])
    print(table(rates, limit))


if __name__ == "__main__":
    main(sys.argv)
