"""cholesky: the lower (or upper) factor to the bit against the documented order
written out in Python, from the one triangle it reads, in every layout, over
stacks, with numpy's shapes and the not-positive-definite error."""

import inspect
import re

import numpy as np
import pytest

import factorization_reference as ref
import tarnvell
from bitwise import assert_same_bits, layouts
from factorization_cases import definite, each_matrix, matrix

NOT_DEFINITE = "not positive definite"


def with_other_triangle(a, values):
    """a with the triangle above its diagonal replaced: what cholesky must not read."""
    return np.tril(a) + np.triu(values, 1)


# definite: the path without failure; integers (n added on the diagonal) and
# special: failures at varied columns, from negative, zero and NaN pivots, or none;
# zeros: a failure at the first.
KINDS = ["definite", "integers", "special", "zeros"]
CASES = [(n, kind) for n in (0, 1, 2, 3, 5, 8, 17, 40, 70) for kind in KINDS if n <= 17 or kind == "definite"]


def operand(n, kind):
    if kind == "definite":
        return definite((n, n))
    return matrix((n, n), kind) + n * np.eye(n) * (kind == "integers")


@pytest.mark.parametrize("n, kind", CASES)
def test_factor_has_the_documented_bits_from_the_lower_triangle(n, kind):
    a = operand(n, kind)
    lower = ref.cholesky(a)
    want = NOT_DEFINITE if lower is None else np.array(lower, dtype=float).reshape(n, n)
    garbage = with_other_triangle(a, matrix((n, n), "special"))
    variants = {"C order": a, "upper triangle not read": garbage, **layouts(garbage)}
    for layout, variant in variants.items():
        try:
            got = tarnvell.cholesky(variant)
        except tarnvell.LinAlgError as error:
            got = str(error)
        if isinstance(want, str):
            assert got == want, layout
        else:
            assert not isinstance(got, str), f"{layout}: raised {got}"
            assert_same_bits(got, want, layout)
            # The upper factor reads the upper triangle: the lower factor of a.T, transposed.
            assert_same_bits(tarnvell.cholesky(np.ascontiguousarray(variant.T), upper=True), want.T, layout)


def test_stacks_and_the_failed_matrix():
    a = definite((2, 4, 5, 5))
    l = tarnvell.cholesky(a)
    u = tarnvell.cholesky(a, upper=True)
    for index in each_matrix((2, 4)):
        assert_same_bits(l[index], tarnvell.cholesky(a[index]), str(index))
        assert_same_bits(u[index], tarnvell.cholesky(a[index], upper=True), str(index))
    a[1, 2, 3, 3] = -1.0
    a[1, 3, 0, 0] = np.nan
    with pytest.raises(np.linalg.LinAlgError,
                       match=re.escape(f"{NOT_DEFINITE} (the matrix at stack index (1, 2))")) as raised:
        tarnvell.cholesky(a)
    assert isinstance(raised.value, tarnvell.LinAlgError)
    # The broadcast matrix: every one the same.
    repeated = np.broadcast_to(a[0, 0], (3, 5, 5))
    assert_same_bits(tarnvell.cholesky(repeated), np.stack([tarnvell.cholesky(a[0, 0])] * 3))


@pytest.mark.parametrize("shape", [(4, 4), (3, 4, 4), (2, 3, 6, 6), (0, 3, 3), (2, 0, 0), (0, 0)])
def test_numpys_shapes_and_values(shape):
    a = definite(shape)
    lower, expected = tarnvell.cholesky(a), np.linalg.cholesky(a)
    assert lower.shape == expected.shape and lower.flags.c_contiguous
    assert np.allclose(lower, expected, rtol=1e-12)
    upper = tarnvell.cholesky(a, upper=True)
    assert upper.shape == shape and np.allclose(upper, np.swapaxes(expected, -1, -2), rtol=1e-12)
    if "upper" in inspect.signature(np.linalg.cholesky).parameters:
        assert np.allclose(upper, np.linalg.cholesky(a, upper=True), rtol=1e-12)


ERRORS = [
    (f"^{NOT_DEFINITE}$", np.diag([1.0, 0.0, 1.0])),
    (f"^{NOT_DEFINITE}$", np.array([[1.0, 2.0], [2.0, 1.0]])),
    (f"^{NOT_DEFINITE}$", np.array([[np.nan]])),
    ("^The inversion of the rectangle matrix$", np.ones((2, 3))),
    ("^The inversion of the rectangle matrix$", np.ones(3)),
]


@pytest.mark.parametrize("message, a", ERRORS)
def test_errors(message, a):
    with pytest.raises(tarnvell.LinAlgError, match=message):
        tarnvell.cholesky(a)


def test_upper_is_numpys_keyword_only_flag():
    upper = inspect.signature(tarnvell.cholesky).parameters["upper"]
    assert upper.kind is inspect.Parameter.KEYWORD_ONLY and upper.default is False
