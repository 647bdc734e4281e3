"""Generated cases: products of any small shapes, strides and values against the
literal sum written out in Python (whose floats are IEEE doubles, each operation
rounded on its own), and inverses that do not depend on the memory order."""

import numpy as np
from hypothesis import given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp

import tarnvell
from bitwise import assert_same_bits

# Every class of double: zeros of both signs, subnormals, huge values, infinities, NaN.
values = st.floats(allow_nan=True, allow_infinity=True, allow_subnormal=True, width=64)


@st.composite
def strided(draw, shape):
    """An array of the shape in C order, Fortran order, or as a view with steps of
    2 or -1 along each dimension of a larger array."""
    base_shape = tuple(2 * e for e in shape)
    base = draw(hnp.arrays(np.float64, base_shape, elements=values))
    how = draw(st.sampled_from(["c", "fortran", "view"]))
    if how == "view":
        steps = draw(st.tuples(*[st.sampled_from([2, -1]) for _ in shape]))
        window = (slice(None, None, 2) if s == 2 else slice(e - 1, None, -1) for s, e in zip(steps, shape))
        return base[tuple(window)]
    x = np.ascontiguousarray(base[tuple(slice(e) for e in shape)])
    return np.asfortranarray(x) if how == "fortran" else x


def literal_product(a, b):
    """Entry (i, j) is s = 0.0, then s = a[i][k] * b[k][j] + s for k ascending."""
    (rows, inner), cols = a.shape, b.shape[1]
    a, b = a.tolist(), b.tolist()
    c = []
    for i in range(rows):
        row = []
        for j in range(cols):
            s = 0.0
            for k in range(inner):
                s = a[i][k] * b[k][j] + s
            row.append(s)
        c.append(row)
    return np.array(c, dtype=np.float64).reshape(rows, cols)


sizes = st.integers(min_value=0, max_value=7)


@settings(max_examples=300, deadline=None)
@given(st.data(), sizes, sizes, sizes)
def test_products_are_the_literal_sums(data, m, k, n):
    a = data.draw(strided((m, k)))
    b = data.draw(strided((k, n)))
    want = literal_product(a, b)
    assert_same_bits(tarnvell.matmul(a, b), want, "matrix @ matrix")
    if n:
        assert_same_bits(tarnvell.matmul(a, b[:, 0]), want[:, 0], "matrix @ vector")
    if m:
        assert_same_bits(tarnvell.matmul(a[0], b), want[0], "vector @ matrix")


@settings(max_examples=100, deadline=None)
@given(st.data(), st.integers(min_value=1, max_value=12), st.integers(min_value=1, max_value=3))
def test_inverses_do_not_depend_on_the_memory_order(data, n, stack):
    a = data.draw(strided((stack, n, n)))
    c_order = np.ascontiguousarray(a)
    try:
        want = tarnvell.inv(c_order)
    except tarnvell.LinAlgError as failure:
        try:
            tarnvell.inv(a)
        except tarnvell.LinAlgError as same:
            assert str(same) == str(failure)
            return
        raise AssertionError("only the C-order operand raised")
    assert_same_bits(tarnvell.inv(a), want)
