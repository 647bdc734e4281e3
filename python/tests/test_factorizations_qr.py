"""qr and lstsq: the Householder QR factorization, Q, R and least squares to the
bit against the documented order written out in Python, in every layout, over
stacks, with numpy's modes, shapes, types and the rank-deficient error."""

import inspect
import re

import numpy as np
import pytest

import factorization_reference as ref
import tarnvell
from bitwise import assert_same_bits, layouts
from factorization_cases import each_matrix, matrix

RANK_DEFICIENT = "rank deficient"
SHAPES = [(1, 1), (2, 1), (1, 3), (3, 3), (5, 3), (3, 5), (8, 8), (17, 6), (6, 17), (60, 40), (40, 60)]
# integers: dependent and zero columns (tau 0, zeros on R's diagonal); scaled:
# norms of entries near 1e300 and 1e-300.
KINDS = ["random", "integers", "special", "zeros", "scaled"]
CASES = [(shape, kind) for shape in SHAPES for kind in KINDS if max(shape) <= 17 or kind == "random"]


def reference_q_and_r(a):
    """The literal reference's h and tau (numpy's raw form), Q (m x m) and R (m x n)."""
    m, n = a.shape
    w, tau = ref.qr(a)
    w = np.array(w, dtype=float).reshape(m, n)
    q = np.array(ref.qr_multiply(w.tolist(), tau, np.eye(m).tolist(), transpose=False)).reshape(m, m)
    return w.T, np.array(tau), q, np.triu(w)


@pytest.mark.parametrize("shape, kind", CASES)
def test_every_mode_has_the_documented_bits(shape, kind):
    a = matrix(shape, kind)
    m, n = shape
    k = min(m, n)
    h, tau, q, r = reference_q_and_r(a)
    for layout, variant in {"C order": a, **layouts(a)}.items():
        got_h, got_tau = tarnvell.qr(variant, mode="raw")
        assert_same_bits(got_h, h, f"h, {layout}")
        assert_same_bits(got_tau, tau, f"tau, {layout}")
        assert_same_bits(tarnvell.qr(variant, mode="r"), r[:k], f"r, {layout}")
        reduced = tarnvell.qr(variant)
        assert_same_bits(reduced[0], q[:, :k], f"reduced Q, {layout}")
        assert_same_bits(reduced[1], r[:k], f"reduced R, {layout}")
        complete = tarnvell.qr(variant, mode="complete")
        assert_same_bits(complete[0], q, f"complete Q, {layout}")
        assert_same_bits(complete[1], r, f"complete R, {layout}")


def test_stacks_give_each_matrix_the_bits_of_a_call_on_it_alone():
    a = matrix((2, 3, 6, 4), "random")
    for mode in ("reduced", "complete", "r", "raw"):
        got = tarnvell.qr(a, mode=mode)
        for index in each_matrix((2, 3)):
            alone = tarnvell.qr(a[index], mode=mode)
            for g, w in zip(*(x if isinstance(x, tuple) else (x,) for x in (got, alone))):
                assert_same_bits(g[index], w, f"{mode} {index}")
    repeated = np.broadcast_to(a[0, 0], (3, 6, 4))
    assert_same_bits(tarnvell.qr(repeated)[0], tarnvell.qr(np.ascontiguousarray(repeated))[0])


@pytest.mark.parametrize("shape", [(5, 3), (3, 5), (4, 4), (2, 5, 3), (2, 3, 3, 5), (0, 3), (3, 0),
                                   (0, 4, 2)])
@pytest.mark.parametrize("mode", ["reduced", "complete", "r", "raw"])
def test_numpys_shapes_types_and_values(shape, mode):
    a = matrix(shape, "random")
    got, expected = tarnvell.qr(a, mode=mode), np.linalg.qr(a, mode=mode)
    assert type(got) is type(expected)
    got_parts, expected_parts = [x if isinstance(x, tuple) else (x,) for x in (got, expected)]
    assert [g.shape for g in got_parts] == [e.shape for e in expected_parts]
    assert all(g.dtype == np.float64 and g.flags.c_contiguous for g in got_parts)
    # LAPACK's reflectors follow the same convention: the same factors, to rounding.
    for g, e in zip(got_parts, expected_parts):
        assert np.allclose(g, e, rtol=1e-10, atol=1e-12)


LSTSQ_SHAPES = [((1, 1), (1,)), ((5, 3), (5,)), ((5, 3), (5, 2)), ((4, 4), (4, 3)), ((17, 6), (17, 4)),
                ((60, 40), (60, 3)), ((3, 0), (3, 2)), ((0, 0), (0, 2)), ((5, 3), (5, 0))]


@pytest.mark.parametrize("a_shape, b_shape", LSTSQ_SHAPES)
@pytest.mark.parametrize("kind", ["random", "special", "scaled"])
def test_lstsq_has_the_documented_bits_and_numpys_result(a_shape, b_shape, kind):
    a, b = matrix(a_shape, kind), matrix(b_shape, "random")
    (m, n), k = a_shape, 1 if len(b_shape) == 1 else b_shape[1]
    solution = ref.lstsq(a, b.reshape(m, k))
    for layout, variant in {"C order": a, **layouts(a)}.items():
        try:
            x, residuals, rank, s = tarnvell.lstsq(variant, b)
        except tarnvell.LinAlgError as error:
            assert solution is None and str(error) == RANK_DEFICIENT, layout
            continue
        assert solution is not None, f"{layout}: no failure"
        assert_same_bits(x, np.array(solution[0], dtype=float).reshape((n,) + b_shape[1:]), f"x, {layout}")
        want_residuals = np.array(solution[1] if m > n else [], dtype=float)
        assert_same_bits(residuals, want_residuals, f"residuals, {layout}")
        assert rank == n and s.shape == (0,)
    if kind == "random":
        got, expected = tarnvell.lstsq(a, b), np.linalg.lstsq(a, b, rcond=None)
        assert [np.shape(g) for g in got[:3]] == [np.shape(e) for e in expected[:3]]
        assert got[2] == expected[2]
        for g, e in zip(got[:2], expected[:2]):
            assert np.allclose(g, e, rtol=1e-10, atol=1e-12)


def test_lstsq_rank_deficient():
    a = matrix((5, 3), "random")
    a[:, 2] = 2 * a[:, 0]
    a[:, 1] = 0.0
    for deficient in (a, np.ones((2, 3))):
        with pytest.raises(np.linalg.LinAlgError, match=f"^{RANK_DEFICIENT}$") as raised:
            tarnvell.lstsq(deficient, np.ones(len(deficient)))
        assert isinstance(raised.value, tarnvell.LinAlgError)


ERRORS = [
    (r"qr: unknown mode 'full'", lambda: tarnvell.qr(np.eye(2), mode="full")),
    (r"qr: a has shape \(3,\); it must have two dimensions or more", lambda: tarnvell.qr(np.ones(3))),
    (r"lstsq: a has shape \(2, 2, 2\); it must be 2-D",
     lambda: tarnvell.lstsq(np.ones((2, 2, 2)), np.ones(2))),
    (r"lstsq: b has shape \(2, 2, 2\); it must be 1-D or 2-D",
     lambda: tarnvell.lstsq(np.eye(2), np.ones((2, 2, 2)))),
    (r"lstsq: shapes \(3, 2\) and \(2,\) do not match", lambda: tarnvell.lstsq(np.ones((3, 2)), np.ones(2))),
]


@pytest.mark.parametrize("message, call", ERRORS)
def test_shape_errors(message, call):
    with pytest.raises(ValueError, match=message):
        call()


def test_numpys_defaults_and_the_unused_rcond():
    assert inspect.signature(tarnvell.qr).parameters["mode"].default == "reduced"
    assert inspect.signature(tarnvell.lstsq).parameters["rcond"].default is None
    assert re.search(r"rcond is accepted .* unused", tarnvell.lstsq.__doc__, re.S)
