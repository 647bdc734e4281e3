"""The package's results against the C++ library's on the same operands: the
program python_bits (built with the C++ tests, named by TARNVELL_BITS_PROGRAM)
writes its operands and results, and every result must come back to the bit, with
each operand in every layout the C interface reads in place."""

import os
import subprocess

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits

PROGRAM = os.environ.get("TARNVELL_BITS_PROGRAM")


def parse(field):
    """An operand or result of the program's output: an array, a float or an error text."""
    kind, _, rest = field.partition(" ")
    if kind == "e":
        return rest
    words = rest.split()
    if kind == "m":
        shape, digits = (int(words[0]), int(words[1])), words[2:]
    elif kind == "v":
        shape, digits = (int(words[0]),), words[1:]
    else:
        shape, digits = (), words
    values = np.frombuffer(bytes.fromhex("".join(digits)), dtype=">f8").astype(np.float64)
    return values.reshape(shape)


CALLS = {
    "matmul": tarnvell.matmul,
    "matvec": tarnvell.matmul,
    "vecmat": tarnvell.matmul,
    "dot": tarnvell.dot,
    "norm": tarnvell.norm,
    "cosine": tarnvell.cosine,
    "inv": tarnvell.inv,
    "solve_by_inverse": tarnvell.solve_by_inverse,
}


@pytest.fixture(scope="module")
def cases(tmp_path_factory):
    if not PROGRAM:
        pytest.skip("TARNVELL_BITS_PROGRAM names no program (the C++ test build's python/python_bits)")
    output = tmp_path_factory.mktemp("bits") / "bits.txt"
    subprocess.run([PROGRAM, str(output)], check=True)
    version, *lines = output.read_text().splitlines()
    assert len(lines) > 300
    return version, [line.split("|") for line in lines]


def test_version_is_the_library_version(cases):
    version, _ = cases
    assert version == f"version {tarnvell.__version__}"


def strided_layouts(x):
    """x (a C-order array of one or two dimensions, as parsed) and the same values in
    the other layouts read in place: column-major (a transposed row-major array),
    every other row and column of a larger array, and negative strides."""
    every = (slice(None, None, 2),) * x.ndim
    spaced = np.zeros(tuple(2 * e for e in x.shape))
    spaced[every] = x
    backwards = (slice(None, None, -1),) * x.ndim
    reversed_ = np.empty_like(x)
    reversed_[backwards] = x
    variants = {"row-major": x, "every other": spaced[every], "negative strides": reversed_[backwards]}
    if x.ndim == 2:
        variants["column-major"] = np.ascontiguousarray(x.T).T
        mixed = np.zeros((2 * x.shape[0], x.shape[1]))
        mixed[::2, ::-1] = x
        variants["every other row, columns reversed"] = mixed[::2, ::-1]
    return variants


def results_in_every_layout(call, operands):
    """The call's result, or the text of the LinAlgError it raised, with the operands
    as parsed and with each in turn in each of its strided layouts: name, outcome."""
    for position, operand in enumerate(operands):
        for layout, variant in strided_layouts(operand).items():
            if layout == "row-major" and position > 0:
                continue
            varied = list(operands)
            varied[position] = variant
            try:
                yield f"operand {position} {layout}", call(*varied)
            except tarnvell.LinAlgError as error:
                yield f"operand {position} {layout}", str(error)


def test_every_result_has_the_library_bits(cases):
    seen = set()
    for operation, *fields in cases[1]:
        *operands, result = [parse(f) for f in fields]
        call = CALLS[operation]
        if operation == "vecmat" and not isinstance(result, str):
            result = result.reshape(-1)  # the one-row matrix's product, as numpy's 1-D result
        shapes = [np.shape(o) for o in operands]
        for layout, got in results_in_every_layout(call, operands):
            where = f"{operation} of shapes {shapes}, {layout}"
            if isinstance(result, str):
                assert got == result, where
                seen.add(result)
            else:
                assert not isinstance(got, str), f"{where}: raised {got}"
                assert_same_bits(got, result, where)
    # Both of the inversion's failures came from the library and were matched.
    assert seen == {"Division the line by zero", "The inversion of the rectangle matrix"}
