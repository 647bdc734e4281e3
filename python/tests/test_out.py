"""out=: the result written into the caller's array in any layout it has, with the
bits of the call without it, out returned; an out that shares memory with an
operand still gets the result of the operands as they were; and the outs that do
not fit refused before any computation."""

import re

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits

rng = np.random.default_rng(3)
A = rng.uniform(-1, 1, (5, 5)) + 3 * np.eye(5)
B = rng.uniform(-1, 1, (5, 4))
V = rng.uniform(-1, 1, 5)
STACK = rng.uniform(-1, 1, (3, 5, 5)) + 3 * np.eye(5)

# Each call taking out, with its operands.
CALLS = {
    "matmul": (lambda a, b, out=None: tarnvell.matmul(a, b, out=out), [A, B]),
    "matmul by a vector": (lambda a, b, out=None: tarnvell.matmul(a, b, out=out), [A, V]),
    "matmul of stacks": (lambda a, b, out=None: tarnvell.matmul(a, b, out=out), [STACK, B]),
    "inv": (lambda a, out=None: tarnvell.inv(a, out=out), [A]),
    "inv of a stack": (lambda a, out=None: tarnvell.inv(a, out=out), [STACK]),
    "solve": (lambda a, b, out=None: tarnvell.solve(a, b, out=out), [A, B]),
    "solve a vector": (lambda a, b, out=None: tarnvell.solve(a, b, out=out), [STACK, V]),
    "solve_by_inverse": (lambda a, b, out=None: tarnvell.solve_by_inverse(a, b, out=out), [A, B]),
    "dot of matrices": (lambda a, b, out=None: tarnvell.dot(a, b, out=out), [A, B]),
}


def out_layouts(shape):
    """Writeable float64 arrays of the shape: C order, Fortran order, every other
    element of a larger array, reversed steps, and misaligned data (which the C
    interface cannot address, so the result goes through a copy)."""
    spaced = np.full(tuple(2 * e for e in shape), np.nan)
    buffer = np.zeros(int(np.prod(shape)) * 8 + 1, dtype=np.uint8)
    reversed_ = np.full(shape, np.nan)
    return {
        "C order": np.full(shape, np.nan),
        "Fortran order": np.asfortranarray(np.full(shape, np.nan)),
        "every other": spaced[tuple(slice(None, None, 2) for _ in shape)],
        "reversed": reversed_[tuple(slice(None, None, -1) for _ in shape)],
        "misaligned": buffer[1:].view(np.float64).reshape(shape),
    }


@pytest.mark.parametrize("name", CALLS)
def test_out_in_every_layout_gets_the_bits_and_is_returned(name):
    call, operands = CALLS[name]
    want = call(*operands)
    for layout, out in out_layouts(want.shape).items():
        assert call(*operands, out=out) is out, layout
        assert_same_bits(out, want, layout)


SQUARE = rng.uniform(-1, 1, (5, 5))
WIDE = rng.uniform(-1, 1, (6, 6))
SMALL = rng.uniform(-1, 1, (3, 3))

# Calls whose out shares memory with an operand, on fresh copies a of A, b of SQUARE
# and w of WIDE: the call and the result of the same operands without sharing.
SHARING = {
    "inv(a, out=a)": (lambda a, b, w: tarnvell.inv(a, out=a), lambda: tarnvell.inv(A)),
    "matmul(a, b, out=a)": (lambda a, b, w: tarnvell.matmul(a, b, out=a), lambda: tarnvell.matmul(A, SQUARE)),
    "matmul(a, b, out=b)": (lambda a, b, w: tarnvell.matmul(a, b, out=b), lambda: tarnvell.matmul(A, SQUARE)),
    "solve(a, b, out=b)": (lambda a, b, w: tarnvell.solve(a, b, out=b), lambda: tarnvell.solve(A, SQUARE)),
    "solve(a, b, out=a)": (lambda a, b, w: tarnvell.solve(a, b, out=a), lambda: tarnvell.solve(A, SQUARE)),
    "solve_by_inverse(a, b, out=b)": (
        lambda a, b, w: tarnvell.solve_by_inverse(a, b, out=b),
        lambda: tarnvell.solve_by_inverse(A, SQUARE),
    ),
    "matmul into a's transpose": (
        lambda a, b, w: tarnvell.matmul(a, b, out=a.T),
        lambda: tarnvell.matmul(A, SQUARE),
    ),
    "inv into a's rows reversed": (lambda a, b, w: tarnvell.inv(a, out=a[::-1]), lambda: tarnvell.inv(A)),
    # out's columns interleave with the columns read, no element in common.
    "matmul into the columns between a's": (
        lambda a, b, w: tarnvell.matmul(w[:, ::2], SMALL, out=w[:, 1::2]),
        lambda: tarnvell.matmul(WIDE[:, ::2], SMALL),
    ),
}


@pytest.mark.parametrize("name", SHARING)
def test_out_sharing_memory_with_an_operand_gets_the_result_of_the_operands_as_they_were(name):
    call, alone = SHARING[name]
    operands = A.copy(), SQUARE.copy(), WIDE.copy()
    result = call(*operands)
    assert_same_bits(result, alone())
    # The result returned is out, in the operand's memory.
    assert any(np.shares_memory(result, operand) for operand in operands)


def test_a_scalar_result_goes_into_a_zero_dimensional_out():
    for call in (tarnvell.dot, tarnvell.matmul):
        out = np.full((), np.nan)
        assert call(V, V, out=out) is out
        assert_same_bits(out, tarnvell.dot(V, V))


def read_only(shape):
    out = np.zeros(shape)
    out.flags.writeable = False
    return out


# Outs that do not fit a 5 x 4 product: the error and the text it names.
BAD_OUTS = [
    (np.zeros((4, 5)), ValueError, "matmul: out has shape (4, 5); the result has shape (5, 4)"),
    (np.zeros((1, 5, 4)), ValueError, "out has shape (1, 5, 4); the result has shape (5, 4)"),
    (np.zeros(20), ValueError, "out has shape (20,)"),
    (np.broadcast_to(0.0, (5, 4)), ValueError, "matmul: out is read-only"),
    (read_only((5, 4)), ValueError, "matmul: out is read-only"),
    (np.zeros((5, 4), dtype=np.float32), TypeError, "out has dtype float32; the result is float64"),
    (np.zeros((5, 4), dtype=np.int64), TypeError, "out has dtype int64"),
    (np.zeros((5, 4), dtype=">f8"), TypeError, "out has dtype >f8"),
    (np.zeros((5, 4), dtype=np.complex128), TypeError, "out has dtype complex128"),
    ([[0.0] * 4] * 5, TypeError, "matmul: out must be a numpy array, not list"),
]


@pytest.mark.parametrize("out, error, message", BAD_OUTS)
def test_outs_that_do_not_fit_are_refused_and_left_unwritten(out, error, message):
    before = np.array(out, copy=True)
    with pytest.raises(error, match=re.escape(message)):
        tarnvell.matmul(A, B, out=out)
    assert np.array_equal(np.asarray(out), before)


def test_out_is_checked_by_every_function():
    for call in (
        lambda: tarnvell.inv(A, out=np.empty((5, 4))),
        lambda: tarnvell.solve(A, V, out=np.empty((5, 1))),
        lambda: tarnvell.dot(V, V, out=np.empty(1)),
        lambda: tarnvell.matmul(V, V, out=np.empty(())[()]),
    ):
        with pytest.raises((ValueError, TypeError), match="out"):
            call()
