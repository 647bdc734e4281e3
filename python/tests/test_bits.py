"""The package's results against the C++ library's on the same operands: the
program python_bits (built with the C++ tests, named by TARNVELL_BITS_PROGRAM)
writes its operands and results, and every result must come back to the bit."""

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
    "solve": tarnvell.solve,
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


def test_every_result_has_the_library_bits(cases):
    seen = set()
    for operation, *fields in cases[1]:
        *operands, result = [parse(f) for f in fields]
        call = CALLS[operation]
        if isinstance(result, str):
            with pytest.raises(tarnvell.LinAlgError) as raised:
                call(*operands)
            assert str(raised.value) == result
            seen.add(result)
        else:
            if operation == "vecmat":
                result = result.reshape(-1)  # the one-row matrix's product, as numpy's 1-D result
            try:
                assert_same_bits(call(*operands), result)
            except AssertionError as failure:
                shapes = [np.shape(o) for o in operands]
                raise AssertionError(f"{operation} of shapes {shapes}: {failure}") from None
    # Both of the inversion's failures came from the library and were matched.
    assert seen == {"Division the line by zero", "The inversion of the rectangle matrix"}
