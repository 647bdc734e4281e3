"""numpy's shapes: products, inverses and solutions of single matrices, vectors and
broadcast stacks, each matrix of a stack with the bits of a call on it alone, and
the shape errors."""

import itertools
import re

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits

rng = np.random.default_rng(7)


def operand(shape):
    return rng.uniform(-1, 1, shape)


def invertible(shape):
    """Matrices that pivot in varied orders and are far from singular."""
    return operand(shape) + 4 * np.eye(shape[-1])[rng.permutation(shape[-1])]


def each_matrix(shape):
    """The indices of the matrices of a stack of the shape."""
    return itertools.product(*(range(e) for e in shape))


def broadcast_index(index, shape):
    """The index into an operand of the stack shape `shape` of the broadcast stack's matrix `index`."""
    index = index[len(index) - len(shape):]
    return tuple(i if e != 1 else 0 for i, e in zip(index, shape))


MATMUL_SHAPES = [
    ((2, 3), (3, 4)),
    ((3,), (3, 4)),
    ((2, 3), (3,)),
    ((5, 2, 3), (3, 4)),
    ((2, 3), (5, 3, 4)),
    ((5, 1, 2, 3), (4, 3, 2)),
    ((3,), (5, 3, 4)),
    ((5, 2, 3), (3,)),
    ((1, 20, 30), (6, 30, 40)),
    ((0, 3), (3, 2)),
    ((2, 0), (0, 3)),
    ((0, 2, 3), (3, 4)),
    ((3, 0, 2, 3), (1, 3, 4)),
]


@pytest.mark.parametrize("a_shape, b_shape", MATMUL_SHAPES)
def test_matmul_shapes_and_stacks(a_shape, b_shape):
    a, b = operand(a_shape), operand(b_shape)
    c = tarnvell.matmul(a, b)
    expected = np.matmul(a, b)
    assert c.shape == expected.shape and c.flags.c_contiguous
    if c.size == 0:
        assert_same_bits(c, expected)  # (m, 0) @ (0, n) is +0.0 everywhere, as numpy's
        return
    stack = c.shape[: c.ndim - (a.ndim > 1) - (b.ndim > 1)]
    a_stack, b_stack = a.shape[: max(a.ndim - 2, 0)], b.shape[: max(b.ndim - 2, 0)]
    for index in each_matrix(stack):
        alone = tarnvell.matmul(a[broadcast_index(index, a_stack)], b[broadcast_index(index, b_stack)])
        assert_same_bits(c[index], alone)


def test_matmul_of_vectors_is_the_dot_product():
    x, y = operand(5), operand(5)
    assert isinstance(tarnvell.matmul(x, y), float)
    assert_same_bits(tarnvell.matmul(x, y), tarnvell.dot(x, y))


# (2, 70, 70) is a stack beyond the rows way's sizes.
@pytest.mark.parametrize(
    "shape", [(1, 1), (3, 3), (4, 3, 3), (2, 3, 5, 5), (2, 70, 70), (0, 4, 4), (0, 0), (2, 0, 0)]
)
def test_inv_stacks(shape):
    a = invertible(shape)
    r = tarnvell.inv(a)
    assert r.shape == shape and r.flags.c_contiguous
    for index in each_matrix(shape[:-2]):
        assert_same_bits(r[index], tarnvell.inv(a[index]))
    if r.size:
        assert np.allclose(r, np.linalg.inv(a))


SOLVE_SHAPES = [
    ((3, 3), (3,)),
    ((3, 3), (3, 2)),
    ((4, 3, 3), (3,)),
    ((4, 3, 3), (3, 2)),
    ((3, 3), (4, 3, 2)),
    ((2, 1, 3, 3), (5, 3, 1)),
    ((0, 3, 3), (3,)),
    ((0, 0), (0,)),
]


@pytest.mark.parametrize("solve", [tarnvell.solve, tarnvell.solve_by_inverse])
@pytest.mark.parametrize("a_shape, b_shape", SOLVE_SHAPES)
def test_solve_stacks(solve, a_shape, b_shape):
    a, b = invertible(a_shape), operand(b_shape)
    x = solve(a, b)
    vector = b.ndim == 1
    stack = np.broadcast_shapes(a_shape[:-2], b_shape[: -1 if vector else -2])
    assert x.shape == stack + (b_shape if vector else (a_shape[-1], b_shape[-1]))
    for index in each_matrix(stack):
        a_alone = a[broadcast_index(index, a_shape[:-2])]
        b_alone = b if vector else b[broadcast_index(index, b_shape[:-2])]
        if vector:
            assert_same_bits(x[index], solve(a_alone, b_alone))
        else:
            # Each column is the solution for that column alone.
            for j in range(b_alone.shape[1]):
                assert_same_bits(x[index][:, j], solve(a_alone, b_alone[:, j]))
    if x.size:
        assert np.allclose(a @ (x if not vector else x[..., None]), b if not vector else b[..., None])


def test_solve_is_the_inverse_times_the_right_side():
    a, b = invertible((6, 6)), operand((6,))
    assert_same_bits(tarnvell.solve_by_inverse(a, b), tarnvell.matmul(tarnvell.inv(a), b))


SHAPE_ERRORS = [
    (tarnvell.matmul, [(2, 3), (2, 3)], "shapes (2, 3) and (2, 3) do not match"),
    (tarnvell.matmul, [(2, 3), (4,)], "shapes (2, 3) and (4,) do not match"),
    (tarnvell.matmul, [(4,), (3, 2)], "shapes (4,) and (3, 2) do not match"),
    (tarnvell.matmul, [(4,), (3,)], "shapes (4,) and (3,) do not match"),
    (tarnvell.matmul, [(2, 2, 3), (3, 3, 1)], "stacks of shapes (2, 2, 3) and (3, 3, 1) do not broadcast"),
    (tarnvell.matmul, [(), (3,)], "shapes () and (3,)"),
    (tarnvell.solve, [(3, 3), (4,)], "shapes (3, 3) and (4,) do not match"),
    (tarnvell.solve, [(3, 3), (2, 1)], "shapes (3, 3) and (2, 1) do not match"),
    (tarnvell.solve, [(2, 3, 3), (3, 3, 1)], "stacks of shapes (2, 3, 3) and (3, 3, 1) do not broadcast"),
    (tarnvell.dot, [(3,), (4,)], "shapes (3,) and (4,) do not match"),
    (tarnvell.dot, [(3, 1), (3,)], "shapes (3, 1) and (3,) do not match"),
    (tarnvell.dot, [(2, 2, 2), (2,)], "shapes (2, 2, 2) and (2,); tarnvell's dot takes 1-D and 2-D arrays"),
    (tarnvell.dot, [(), (2,)], "shapes () and (2,); tarnvell's dot takes 1-D and 2-D arrays"),
    (tarnvell.cosine, [(3,), (2,)], "shapes (3,) and (2,) do not match"),
    (tarnvell.cosine, [(3, 1), (3,)], "x has shape (3, 1); it must be 1-D"),
    (tarnvell.norm, [()], "x has shape (); without axis it must be 1-D or 2-D"),
    (tarnvell.norm, [(2, 2, 2)], "x has shape (2, 2, 2); without axis it must be 1-D or 2-D"),
]


@pytest.mark.parametrize("function, shapes, message", SHAPE_ERRORS)
def test_shape_errors_name_the_shapes(function, shapes, message):
    with pytest.raises(ValueError, match=re.escape(message)):
        function(*[np.ones(s) for s in shapes])


@pytest.mark.parametrize(
    "function, shapes",
    [
        (tarnvell.inv, [(2, 3)]),
        (tarnvell.inv, [(3,)]),
        (tarnvell.inv, [(0, 2, 3)]),
        (tarnvell.solve, [(2, 3), (2,)]),
    ],
)
def test_not_square_raises_the_library_text(function, shapes):
    with pytest.raises(tarnvell.LinAlgError, match="^The inversion of the rectangle matrix$"):
        function(*[np.ones(s) for s in shapes])


def test_one_singular_matrix_fails_the_whole_stack():
    a = invertible((5, 4, 4))
    a[3] = 0.0
    for call in (lambda: tarnvell.inv(a), lambda: tarnvell.solve_by_inverse(a, np.ones(4))):
        with pytest.raises(np.linalg.LinAlgError, match="^Division the line by zero$") as raised:
            call()
        assert isinstance(raised.value, tarnvell.LinAlgError)


def test_sizes_beyond_int_raise_value_error():
    def zeros(shape):  # no memory behind it
        return np.lib.stride_tricks.as_strided(np.zeros(1), shape=shape, strides=(0,) * len(shape))

    calls = [
        lambda: tarnvell.norm(zeros((2**31,))),
        lambda: tarnvell.matmul(zeros((2**31, 1)), np.ones(1)),
        lambda: tarnvell.solve(np.ones((1, 1)), zeros((1, 2**31))),
    ]
    for call in calls:
        with pytest.raises(ValueError, match="at most 2147483647"):
            call()


def stacked_layouts(x):
    """A C-order stack of 3 dimensions or more in layouts whose matrices are not one
    after another: the stack's dimensions swapped, every other matrix, reversed."""
    swapped = np.ascontiguousarray(np.swapaxes(x, 0, 1)).swapaxes(0, 1)
    spaced = np.zeros((2 * x.shape[0],) + x.shape[1:])
    spaced[::2] = x
    return {"dimensions swapped": swapped, "every other matrix": spaced[::2], "reversed": x[::-1].copy()[::-1]}


STACK_CALLS = [
    (tarnvell.inv, [(3, 4, 5, 5)]),
    (tarnvell.solve, [(3, 4, 5, 5), (5,)]),
    (tarnvell.solve, [(3, 4, 5, 5), (4, 5, 2)]),
    (tarnvell.solve_by_inverse, [(3, 4, 5, 5), (5,)]),
    (tarnvell.solve_by_inverse, [(3, 4, 5, 5), (4, 5, 2)]),
    (tarnvell.matmul, [(3, 4, 5, 6), (6, 2)]),
    (tarnvell.matmul, [(3, 4, 5, 6), (4, 6, 2)]),
    (tarnvell.matmul, [(3, 4, 6), (3, 1, 6, 2)]),
]


@pytest.mark.parametrize("function, shapes", STACK_CALLS)
def test_stacks_in_any_layout_give_the_same_bits(function, shapes):
    operands = [invertible(s) if function is not tarnvell.matmul and i == 0 else operand(s)
                for i, s in enumerate(shapes)]
    want = function(*operands)
    for position, x in enumerate(operands):
        if x.ndim < 3:
            continue
        for layout, variant in stacked_layouts(x).items():
            varied = list(operands)
            varied[position] = variant
            assert_same_bits(function(*varied), want, f"operand {position} {layout}")
    # A stack broadcast from one matrix: every matrix the same.
    first = operands[0][(0,) * (operands[0].ndim - 2)]
    repeated = np.broadcast_to(first, operands[0].shape)
    got = function(repeated, *operands[1:])
    assert_same_bits(got, function(np.ascontiguousarray(repeated), *operands[1:]))
