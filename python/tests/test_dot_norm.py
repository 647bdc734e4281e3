"""numpy.dot's and numpy.linalg.norm's conventions: dot of 1-D and 2-D operands,
norms of vectors and of matrices (summed column by column) along the axes numpy
takes them, ord's names of these norms, and numpy's errors for the rest."""

import math

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits, layouts

rng = np.random.default_rng(13)


@pytest.mark.parametrize("a_shape, b_shape", [((5,), (5,)), ((3, 5), (5, 4)), ((3, 5), (5,)), ((5,), (5, 4))])
def test_dot_of_1d_and_2d_is_numpys_shape_with_the_products_bits(a_shape, b_shape):
    a, b = rng.uniform(-1, 1, a_shape), rng.uniform(-1, 1, b_shape)
    got = tarnvell.dot(a, b)
    assert np.shape(got) == np.shape(np.dot(a, b))
    assert_same_bits(got, tarnvell.matmul(a, b))


def literal_norm(values):
    """s = 0.0, then s = x * x + s for the values in the order given, then sqrt(s)."""
    s = 0.0
    for x in values:
        s = x * x + s
    return math.sqrt(s)


def column_by_column(matrix):
    return [matrix[i, j] for j in range(matrix.shape[1]) for i in range(matrix.shape[0])]


def test_frobenius_norm_sums_column_by_column():
    # Eight squares of 2**-54 then 1.0 sum to 1 + 2**-51 column by column; row by
    # row, the 1.0 comes fifth and the last four squares are each lost below half
    # its unit in the last place.
    a = np.full((2, 5), 2.0**-27)
    a[:, 4] = [1.0, 0.0]
    assert tarnvell.norm(a) == literal_norm(column_by_column(a)) == 1 + 2.0**-52
    assert literal_norm(a.ravel()) == 1.0
    # The transposed axes take the rows as columns.
    assert tarnvell.norm(a, axis=(1, 0)) == 1.0


@pytest.mark.parametrize("shape", [(7, 5), (1, 9), (9, 1), (0, 3), (3, 0), (17, 33)])
def test_frobenius_norm_is_the_literal_sum_in_every_layout(shape):
    a = rng.uniform(-1e3, 1e3, shape)
    want = literal_norm(column_by_column(a))
    assert_same_bits(tarnvell.norm(a), want)
    assert_same_bits(tarnvell.norm(a, "fro"), want)
    for layout, variant in layouts(a).items():
        assert_same_bits(tarnvell.norm(variant), want, layout)


def test_norms_of_special_values():
    cases = [
        ([[-0.0, -0.0]], 0.0),
        ([[1e200, 1.0]], math.inf),
        ([[math.inf, 0.0]], math.inf),
        ([[-math.inf, math.nan]], math.nan),
        ([[1e-200, 1e-200]], 0.0),
    ]
    for rows, want in cases:
        a = np.array(rows)
        assert_same_bits(tarnvell.norm(a), want, str(rows))
        assert_same_bits(tarnvell.norm(a[0]), want, str(rows))


# (shape, axis, keepdims): the result has numpy's shape, each element the norm of
# its vector or matrix alone.
AXES = [
    ((4, 6), 0, False),
    ((4, 6), 1, True),
    ((4, 6), -1, False),
    ((4, 6), (0,), False),
    ((4, 6), (0, 1), True),
    ((4, 6), (1, 0), False),
    ((5,), 0, False),
    ((5,), None, True),
    ((4, 6), None, True),
    ((3, 4, 6), 1, False),
    ((3, 4, 6), (0, 2), False),
    ((3, 4, 6), (-1, -3), True),
    ((2, 3, 4, 5), (1, 3), False),
    ((0, 4, 6), (1, 2), False),
    ((3, 0, 6), 1, False),
]


@pytest.mark.parametrize("shape, axis, keepdims", AXES)
def test_norm_axes_as_numpy(shape, axis, keepdims):
    x = rng.uniform(-1, 1, shape)
    got = tarnvell.norm(x, axis=axis, keepdims=keepdims)
    want_shape = np.linalg.norm(x, axis=axis, keepdims=keepdims).shape
    assert np.shape(got) == want_shape
    assert type(got) is (np.ndarray if want_shape else np.float64)
    axes = tuple(range(x.ndim)) if axis is None else (axis if isinstance(axis, tuple) else (axis,))
    axes = tuple(a % x.ndim for a in axes)
    # Each result element from the vector or matrix taken out alone, its axes in
    # the order given.
    moved = np.moveaxis(x, axes, tuple(range(-len(axes), 0)))
    flat = np.reshape(got, moved.shape[: moved.ndim - len(axes)])
    for index in np.ndindex(*flat.shape):
        alone = moved[index]
        want = literal_norm(alone if alone.ndim == 1 else column_by_column(alone))
        assert_same_bits(flat[index], want, f"at {index}")


ORD_ACCEPTED = [((5,), 2), ((5,), 2.0), ((4, 3), "fro"), ((2, 4, 3), "fro")]


@pytest.mark.parametrize("shape, ord", ORD_ACCEPTED)
def test_ord_names_of_the_same_norms(shape, ord):
    x = rng.uniform(-1, 1, shape)
    axis = None if len(shape) < 3 else (1, 2)
    assert_same_bits(tarnvell.norm(x, ord, axis), tarnvell.norm(x, None, axis))


ORD_REFUSED = [
    ((5,), 1),
    ((5,), np.inf),
    ((5,), 0),
    ((5,), "fro"),
    ((4, 3), 2),
    ((4, 3), 1),
    ((4, 3), -np.inf),
    ((4, 3), "nuc"),
    ((3, 4, 5), 1),
]


@pytest.mark.parametrize("shape, ord", ORD_REFUSED)
def test_other_ords_raise_value_error(shape, ord):
    x = np.ones(shape)
    axis = -1 if len(shape) == 3 else None
    with pytest.raises(ValueError, match=f"ord={ord!r} is not computed"):
        tarnvell.norm(x, ord, axis)


AXIS_ERRORS = [
    ((5,), 1, "axis 1 is out of bounds for array of dimension 1"),
    ((4, 3), -3, "axis -3 is out of bounds for array of dimension 2"),
    ((4, 3), (0, 0), "repeats an axis"),
    ((4, 3), (1, -1), "repeats an axis"),
    ((2, 3, 4), (0, 1, 2), "names 3 axes"),
    ((), 0, "out of bounds for array of dimension 0"),
]


@pytest.mark.parametrize("shape, axis, message", AXIS_ERRORS)
def test_axis_errors(shape, axis, message):
    with pytest.raises(ValueError, match=message):
        tarnvell.norm(np.ones(shape), axis=axis)


def test_axis_beyond_the_array_is_numpys_axis_error():
    axis_error = np.exceptions.AxisError if hasattr(np, "exceptions") else np.AxisError
    with pytest.raises(axis_error):
        tarnvell.norm(np.ones(3), axis=1)
    with pytest.raises(TypeError):
        tarnvell.norm(np.ones(3), axis=0.5)
