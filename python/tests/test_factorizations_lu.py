"""solve, det, slogdet, lu_factor and lu_solve: the LU factorization with partial
pivoting, to the bit against its documented order written out in Python, in every
layout, over broadcast stacks, with numpy's (and SciPy's) shapes and errors."""

import re

import numpy as np
import pytest

import factorization_reference as ref
import tarnvell
from bitwise import assert_same_bits, layouts
from factorization_cases import broadcast_index, each_matrix, matrix, rng

# Sizes beyond the small ones, where the library factors by blocks.
SIZES = [0, 1, 2, 3, 4, 5, 8, 17, 40, 70]
KINDS = ["random", "integers", "dependent", "special", "zeros"]
CASES = [(n, kind) for n in SIZES for kind in KINDS if n <= 17 or kind in ("random", "integers", "dependent")]


def in_every_layout(call, a, *others):
    """call(a, *others) with a as given and in each of its other layouts: name, outcome
    (the result, or the LinAlgError's text)."""
    for layout, variant in {"C order": a, **layouts(a)}.items():
        try:
            yield layout, call(variant, *others)
        except tarnvell.LinAlgError as error:
            yield layout, str(error)


def reference_solution(a, b):
    """The solution's literal reference, b and x as arrays, or the singular text."""
    w, pivots = ref.lu_factor(a)
    x = ref.lu_solve(w, pivots, ref.rows(b if b.ndim == 2 else b[:, None]))
    return "Division the line by zero" if x is None else np.array(x, dtype=float).reshape(b.shape)


@pytest.mark.parametrize("n, kind", CASES)
def test_lu_factor_det_and_solve_have_the_documented_bits(n, kind):
    a = matrix((n, n), kind)
    w, pivots = ref.lu_factor(a)
    want_lu = np.array(w, dtype=float).reshape(n, n)
    for layout, (lu, piv) in in_every_layout(tarnvell.lu_factor, a):
        assert_same_bits(lu, want_lu, f"lu, {layout}")
        assert piv.dtype == np.int32 and piv.tolist() == pivots, layout
    for layout, d in in_every_layout(tarnvell.det, a):
        assert type(d) is np.float64
        assert_same_bits(d, ref.det(a), f"det, {layout}")
    for b in (matrix((n,), "random"), matrix((n, 1 + n % 4), "random")):
        want = reference_solution(a, b)
        for layout, x in in_every_layout(tarnvell.solve, a, b):
            where = f"solve of shapes {a.shape} and {b.shape}, {layout}"
            if isinstance(want, str):
                assert x == want, where
            else:
                assert not isinstance(x, str), f"{where}: raised {x}"
                assert_same_bits(x, want, where)


@pytest.mark.parametrize("n, kind", CASES)
def test_slogdet_has_the_documented_bits(n, kind):
    a = matrix((n, n), kind)
    sign, logabsdet, _ = ref.slogdet(a)
    for layout, (got_sign, got_log) in in_every_layout(tarnvell.slogdet, a):
        assert type(got_sign) is np.float64 and type(got_log) is np.float64
        assert_same_bits(got_sign, sign, f"sign, {layout}")
        assert_same_bits(got_log, logabsdet, f"logabsdet, {layout}")


def test_logarithm_has_the_documented_bits():
    # Diagonal matrices: logabsdet is the logarithm of the one entry, over the
    # reduction's cases: subnormals, both sides of sqrt(2), 1, powers of two, the
    # largest double and random magnitudes.
    sqrt2 = ref.SQRT2_ABOVE
    values = [5e-324, 1e-310, 2.2250738585072014e-308, 0.5, 1.0, 2.0, np.nextafter(sqrt2, 0), sqrt2,
              np.nextafter(sqrt2 / 2, 0), sqrt2 / 2, 1.7976931348623157e308, np.inf]
    values += list(np.exp(rng.uniform(-700, 700, 200))) + list(rng.uniform(0.5, 2, 200))
    got = tarnvell.slogdet(np.array(values)[:, None, None])
    assert_same_bits(got[0], np.ones(len(values)))
    assert_same_bits(got[1], np.array([ref.log(float(v)) for v in values]))


def test_slogdet_special_diagonals():
    # Upper triangular matrices: no exchange, U their diagonal. A zero ends at
    # (0, -inf) before a NaN, a NaN at (nan, nan) before a zero; negatives flip the
    # sign; an infinity's logarithm is inf.
    cases = [
        ([1.0, 0.0, np.nan], 0.0, -np.inf),
        ([1.0, np.nan, 0.0], np.nan, np.nan),
        ([-2.0, 4.0, -0.5], 1.0, (ref.log(2.0) + ref.log(4.0)) + ref.log(0.5)),
        ([-1.0, np.inf], -1.0, np.inf),
        ([-0.0, 1.0], 0.0, -np.inf),
    ]
    for diagonal, sign, logabsdet in cases:
        a = np.diag(diagonal) + np.triu(np.ones((len(diagonal), len(diagonal))), 1) * 0.25
        got = tarnvell.slogdet(a)
        assert_same_bits(got[0], sign, str(diagonal))
        assert_same_bits(got[1], logabsdet, str(diagonal))


@pytest.mark.parametrize("n", [1, 3, 8, 40])
def test_lu_solve_with_any_factors_and_pivots(n):
    # Factors and pivots that no factorization gave: every exchange, any entries.
    lu, b = matrix((n, n), "random"), matrix((n, 3), "random")
    lu[np.diag_indices(n)] += np.sign(lu[np.diag_indices(n)])
    piv = rng.integers(0, n, n)
    want = np.array(ref.lu_solve(ref.rows(lu), piv.tolist(), ref.rows(b)))
    for layout, x in in_every_layout(lambda lu: tarnvell.lu_solve((lu, piv), b), lu):
        assert_same_bits(x, want, layout)
    for layout, x in in_every_layout(lambda b: tarnvell.lu_solve((lu, piv), b), b):
        assert_same_bits(x, want, f"b {layout}")
    assert_same_bits(tarnvell.lu_solve((lu, piv.astype(np.uint8)), b[:, 0]), want[:, 0])


def test_solve_is_lu_solve_of_lu_factor():
    a, b = matrix((6, 6), "special"), matrix((6, 2), "random")
    a[np.diag_indices(6)] = 4.0
    assert_same_bits(tarnvell.solve(a, b), tarnvell.lu_solve(tarnvell.lu_factor(a), b))


STACKS = [
    (tarnvell.solve, [(4, 3, 3), (3,)]),
    (tarnvell.solve, [(2, 1, 3, 3), (5, 3, 2)]),
    (tarnvell.solve, [(3, 3), (4, 3, 1)]),
    (tarnvell.det, [(2, 3, 4, 4)]),
    (tarnvell.slogdet, [(2, 3, 4, 4)]),
    (tarnvell.lu_factor, [(2, 3, 5, 5)]),
    (lambda lu, b: tarnvell.lu_solve(tarnvell.lu_factor(lu), b), [(3, 1, 4, 4), (2, 4, 3)]),
]


def assert_same_results(got, want, where=""):
    """One result or a tuple of them, the same bits (pivots the same integers)."""
    for g, w in zip(*(x if isinstance(x, tuple) else (x,) for x in (got, want))):
        if g.dtype == np.int32:
            assert np.array_equal(g, w), where
        else:
            assert_same_bits(g, w, where)


@pytest.mark.parametrize("function, shapes", STACKS)
def test_stacks_give_each_matrix_the_bits_of_a_call_on_it_alone(function, shapes):
    # Each row's largest entry in its own column: invertible, with row exchanges.
    operands = [matrix(s, "random") + s[-1] * np.eye(s[-1])[rng.permutation(s[-1])] if i == 0
                else matrix(s, "random") for i, s in enumerate(shapes)]
    vector = len(shapes) > 1 and len(shapes[1]) == 1
    stack = np.broadcast_shapes(*(s[:-1 if vector and i else -2] for i, s in enumerate(shapes)))
    got = function(*operands)
    for index in each_matrix(stack):
        alone = [o if vector and i else o[broadcast_index(index, o.shape[:-2])]
                 for i, o in enumerate(operands)]
        matrix_of_got = tuple(g[index] for g in got) if isinstance(got, tuple) else got[index]
        assert_same_results(matrix_of_got, function(*alone), str(index))
    # A stack broadcast from one matrix gives that matrix's bits everywhere.
    repeated = np.broadcast_to(operands[0][(0,) * (operands[0].ndim - 2)], operands[0].shape)
    assert_same_results(function(repeated, *operands[1:]),
                        function(np.ascontiguousarray(repeated), *operands[1:]))


NUMPY_SHAPES = [(3, 3), (4, 3, 3), (2, 3, 5, 5), (0, 3, 3), (2, 0, 0), (0, 0), (1, 1)]


@pytest.mark.parametrize("shape", NUMPY_SHAPES)
def test_numpys_shapes_types_and_values(shape):
    a = matrix(shape, "random") + 2 * np.eye(shape[-1])
    d, expected = tarnvell.det(a), np.linalg.det(a)
    assert type(d) is type(expected) and np.shape(d) == np.shape(expected)
    assert np.allclose(d, expected, rtol=1e-12)
    result, expected = tarnvell.slogdet(a), np.linalg.slogdet(a)
    assert type(result) is type(expected)
    assert [np.shape(r) for r in result] == [np.shape(e) for e in expected]
    assert np.array_equal(result[0], expected[0]) and np.allclose(result[1], expected[1], rtol=1e-12)
    for b in (matrix(shape[-1:], "random"), matrix(shape[:-1] + (2,), "random")):
        # numpy 1 takes a 1-D b for a vector only beside a single matrix.
        if b.ndim == 1:
            expected = np.linalg.solve(a, np.broadcast_to(b[:, None], a.shape[:-1] + (1,)))[..., 0]
        else:
            expected = np.linalg.solve(a, b)
        x = tarnvell.solve(a, b)
        assert x.shape == expected.shape and x.flags.c_contiguous
        assert np.allclose(x, expected, rtol=1e-10)


def test_scipys_shapes_and_values():
    scipy_linalg = pytest.importorskip("scipy.linalg")
    a, b = matrix((5, 5), "random") + np.eye(5), matrix((5, 2), "random")
    lu, piv = tarnvell.lu_factor(a)
    expected_lu, expected_piv = scipy_linalg.lu_factor(a)
    assert lu.shape == expected_lu.shape and piv.shape == expected_piv.shape
    assert piv.dtype == expected_piv.dtype
    assert np.allclose(lu, expected_lu, rtol=1e-12) and np.array_equal(piv, expected_piv)
    for right in (b, b[:, 0]):
        x, expected = tarnvell.lu_solve((lu, piv), right), scipy_linalg.lu_solve((lu, piv), right)
        assert x.shape == expected.shape and np.allclose(x, expected, rtol=1e-12)


def test_singular_matrices():
    # A singular matrix factors and has determinant zero; solving with it raises,
    # naming the first singular matrix of a stack.
    a = matrix((2, 3, 4, 4), "random") + 4 * np.eye(4)
    a[1, 0] = a[0, 2] = 0.0
    a[1, 2, :, 1] = 0.0
    tarnvell.lu_factor(a)  # raises nothing
    assert (tarnvell.det(a) == 0).tolist() == [[False, False, True], [True, False, True]]
    assert tarnvell.slogdet(a)[1][0, 2] == -np.inf
    message = re.escape("Division the line by zero (the matrix at stack index (0, 2))")
    for call in (lambda: tarnvell.solve(a, np.ones(4)),
                 lambda: tarnvell.lu_solve(tarnvell.lu_factor(a), np.ones(4))):
        with pytest.raises(np.linalg.LinAlgError, match=f"^{message}$") as raised:
            call()
        assert isinstance(raised.value, tarnvell.LinAlgError)
    with pytest.raises(tarnvell.LinAlgError, match=r"^Division the line by zero$"):
        tarnvell.solve(np.zeros((3, 3)), np.ones(3))
    factors = np.stack([np.eye(2)] * 5)
    factors[3] = 0.0
    with pytest.raises(tarnvell.LinAlgError, match=re.escape("zero (the matrix at stack index (3,))")):
        tarnvell.lu_solve((factors, np.zeros((5, 2), int)), np.ones(2))


NOT_SQUARE = "^The inversion of the rectangle matrix$"
ERRORS = [
    (tarnvell.LinAlgError, NOT_SQUARE, lambda: tarnvell.det(np.ones((2, 3)))),
    (tarnvell.LinAlgError, NOT_SQUARE, lambda: tarnvell.slogdet(np.ones(3))),
    (tarnvell.LinAlgError, NOT_SQUARE, lambda: tarnvell.lu_factor(np.ones((0, 2, 3)))),
    (tarnvell.LinAlgError, NOT_SQUARE, lambda: tarnvell.solve(np.ones((2, 3)), np.ones(2))),
    (ValueError, r"solve: shapes \(3, 3\) and \(4,\) do not match",
     lambda: tarnvell.solve(np.eye(3), np.ones(4))),
    (ValueError, r"stacks of shapes \(2, 3, 3\) and \(3, 3, 1\) do not broadcast",
     lambda: tarnvell.solve(np.ones((2, 3, 3)), np.ones((3, 3, 1)))),
    (ValueError, r"lu_solve: trans=1 is not supported",
     lambda: tarnvell.lu_solve((np.eye(2), [0, 1]), np.ones(2), trans=1)),
    (ValueError, r"lu_solve: piv has shape \(3,\) for lu of shape \(2, 2\)",
     lambda: tarnvell.lu_solve((np.eye(2), [0, 1, 1]), np.ones(2))),
    (ValueError, r"lu_solve: piv holds 2, not a row of lu's matrices \(0 to 1\)",
     lambda: tarnvell.lu_solve((np.eye(2), [0, 2]), np.ones(2))),
    (ValueError, r"lu_solve: piv holds -1", lambda: tarnvell.lu_solve((np.eye(2), [-1, 1]), np.ones(2))),
    (ValueError, r"lu_solve: shapes \(2, 2\) and \(3,\) do not match",
     lambda: tarnvell.lu_solve((np.eye(2), [0, 1]), np.ones(3))),
    (TypeError, r"lu_solve: piv has dtype float64; the pivots are integers",
     lambda: tarnvell.lu_solve((np.eye(2), [0.0, 1.0]), np.ones(2))),
    (TypeError, r"real numbers only", lambda: tarnvell.det(np.eye(2) * 1j)),
]


@pytest.mark.parametrize("error, message, call", ERRORS)
def test_errors(error, message, call):
    with pytest.raises(error, match=message):
        call()

