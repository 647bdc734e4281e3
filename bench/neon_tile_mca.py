#!/usr/bin/env python3
"""Static throughput of the NEON product tile's inner loop, from llvm-mca.

Disassembles the aarch64 library (the aarch64 preset's build by default), takes
the inner loop of the tile's add form (its pass of several steps), and runs
llvm-mca on it for each CPU model. Prints per step of the tile: the cycles the
model takes, its own bound (the block reciprocal throughput) and the bound that
the floating-point pipes alone set (the multiplies and adds spread over every
pipe the model gives them).

No ARM hardware is needed, and none was used: the figures are the model's.
Needs binutils-aarch64-linux-gnu and Debian's llvm-19 (llvm-mca-19).

  bench/neon_tile_mca.py [--library build/aarch64/src/libtarnvell.so]
                         [--cpus neoverse-n1,neoverse-v1,apple-m1]
"""

import argparse
import re
import subprocess
import sys
import tempfile

TILE = "neon::(anonymous namespace)::tile<(tarnvell::kernels::Update)0>"
MULTIPLIES_PER_STEP = 24  # 8 x 6 tile, 2 doubles per multiply
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\t(\S+)(?:\t(.*))?$")
BRANCH_TARGET = re.compile(r"(?:^|, )([0-9a-f]+) <")


def tile_code(objdump, library):
    """The (address, mnemonic, operands) of the tile's add form."""
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", "-C", library],
                             check=True, capture_output=True, text=True).stdout
    code, inside = [], False
    for line in listing.splitlines():
        if line.endswith(">:"):
            inside = TILE in line
            continue
        match = INSTRUCTION.match(line) if inside else None
        if match:
            code.append((int(match[1], 16), match[2], match[3] or ""))
    if not code:
        sys.exit(f"{library}: no function {TILE}")
    return code


def inner_loop(code):
    """The instructions of the loop, from a backward branch's target to the
    branch, that holds the most multiplies: the pass of several steps."""
    loops = []
    for index, (address, mnemonic, operands) in enumerate(code):
        target = BRANCH_TARGET.search(operands)
        if (mnemonic.startswith("b") or mnemonic.startswith("cb")) and target:
            start = int(target[1], 16)
            if start < address:
                first = next(i for i, (a, _, _) in enumerate(code) if a == start)
                loops.append(code[first:index + 1])
    if not loops:
        sys.exit("the tile has no loop")
    return max(loops, key=lambda loop: sum(m == "fmul" for _, m, _ in loop))


def assembly(loop):
    """The loop as llvm-mca's input, its branch to a label."""
    lines = ["loop:"]
    for _, mnemonic, operands in loop[:-1]:
        lines.append(f"\t{mnemonic}\t{operands.split('//')[0].strip()}")
    lines.append(f"\t{loop[-1][1]}\tloop")
    return "\n".join(lines) + "\n"


def mix(loop):
    counts = {"loads": 0, "multiplies": 0, "adds": 0, "other": 0}
    for _, mnemonic, _ in loop:
        if mnemonic.startswith("ld"):
            counts["loads"] += 1
        elif mnemonic == "fmul":
            counts["multiplies"] += 1
        elif mnemonic in ("fadd", "fsub"):
            counts["adds"] += 1
        else:
            counts["other"] += 1
    return counts


def pipe_bound(report):
    """Cycles per iteration of the busiest pipe that the multiplies and adds use:
    the model's pressure on it over the whole loop, which is the multiplies' and
    adds' alone when nothing else runs on those pipes."""
    lines = report.splitlines()
    totals = next(i for i, l in enumerate(lines) if l.startswith("Resource pressure per iteration:"))
    names = lines[totals + 1].split()
    pressure = dict(zip(names, (0.0 if c == "-" else float(c) for c in lines[totals + 2].split())))
    header = next(i for i, l in enumerate(lines) if l.startswith("Resource pressure by instruction:"))
    used, others = set(), set()
    for line in lines[header + 2:]:
        cells = line.split()
        if len(cells) <= len(names):
            break
        arithmetic = cells[len(names)] in ("fmul", "fadd", "fsub")
        for name, cell in zip(names, cells[:len(names)]):
            if cell != "-":
                (used if arithmetic else others).add(name)
    if used & others:
        sys.exit("other instructions share the multiply and add pipes: " + ", ".join(sorted(used & others)))
    return max(pressure[name] for name in used)


def model(mca, cpu, source):
    report = subprocess.run([mca, "-mtriple=aarch64", f"-mcpu={cpu}", "-iterations=200",
                             "-resource-pressure", source],
                            check=True, capture_output=True, text=True).stdout
    value = lambda name: float(re.search(rf"^{name}:\s+([0-9.]+)", report, re.M)[1])
    cycles = value("Total Cycles") / value("Iterations")
    return cycles, value("Block RThroughput"), pipe_bound(report)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--library", default="build/aarch64/src/libtarnvell.so")
    parser.add_argument("--objdump", default="aarch64-linux-gnu-objdump")
    parser.add_argument("--mca", default="llvm-mca-19")
    parser.add_argument("--cpus", default="neoverse-n1,neoverse-v1,apple-m1")
    args = parser.parse_args()

    loop = inner_loop(tile_code(args.objdump, args.library))
    counts = mix(loop)
    steps = counts["multiplies"] // MULTIPLIES_PER_STEP
    print(f"inner loop: {len(loop)} instructions, {steps} steps per pass; per step: "
          + ", ".join(f"{counts[k] / steps:g} {k}" for k in counts))
    with tempfile.NamedTemporaryFile("w", suffix=".s") as source:
        source.write(assembly(loop))
        source.flush()
        print(f"{'cpu':<12} {'cycles/step':>11} {'model bound':>11} {'FP pipes':>8} {'vs bound':>8}")
        for cpu in args.cpus.split(","):
            cycles, bound, pipes = (x / steps for x in model(args.mca, cpu, source.name))
            print(f"{cpu:<12} {cycles:>11.2f} {bound:>11.2f} {pipes:>8.2f} {cycles / bound - 1:>+8.1%}")


if __name__ == "__main__":
    main()
