"""A program using the package as a typed caller does, checked by mypy --strict
against the package's stubs (CI) and run by test_package.py: each result has the
type the stubs give it, statically and when it runs."""

from typing import assert_type

import numpy as np
import numpy.typing as npt

import tarnvell as tv

A = np.eye(3) + 1.0
v: np.ndarray[tuple[int], np.dtype[np.float64]] = np.array([0.5, 1.0, 2.0])
stack: np.ndarray[tuple[int, int, int], np.dtype[np.float64]] = np.ones((2, 3, 3)) + np.eye(3)
unknown: npt.NDArray[np.float64] = A
out = np.empty((3, 3))

matrix_results = [
    assert_type(tv.matmul(A, A), npt.NDArray[np.float64]),
    assert_type(tv.matmul(A, v), npt.NDArray[np.float64]),
    assert_type(tv.matmul(v, A), npt.NDArray[np.float64]),
    assert_type(tv.matmul(stack, v), npt.NDArray[np.float64]),
    assert_type(tv.matmul(unknown, unknown), npt.NDArray[np.float64]),
    assert_type(tv.dot(A, A), npt.NDArray[np.float64]),
    assert_type(tv.dot([[1.0, 2.0], [3.0, 4.0]], [1.0, 2.0]), npt.NDArray[np.float64]),
    assert_type(tv.inv(A), npt.NDArray[np.float64]),
    assert_type(tv.inv(stack), npt.NDArray[np.float64]),
    assert_type(tv.solve(A, v), npt.NDArray[np.float64]),
    assert_type(tv.solve_by_inverse(A, v), npt.NDArray[np.float64]),
    assert_type(tv.cholesky(A, upper=True), npt.NDArray[np.float64]),
    assert_type(tv.qr(A, mode="r"), npt.NDArray[np.float64]),
    assert_type(tv.lu_solve(tv.lu_factor(A), v), npt.NDArray[np.float64]),
    assert_type(tv.norm(A, axis=0), npt.NDArray[np.float64]),
    assert_type(tv.norm(v, keepdims=True), npt.NDArray[np.float64]),
    assert_type(tv.norm(stack, axis=(1, 2)), npt.NDArray[np.float64]),
]
scalar_results = [
    assert_type(tv.matmul(v, v), np.float64),
    assert_type(tv.dot(v, v), np.float64),
    assert_type(tv.dot([1.0, 2.0], [3.0, 4.0]), np.float64),
    assert_type(tv.norm(v), np.float64),
    assert_type(tv.norm(A, "fro"), np.float64),
    assert_type(tv.norm(v, axis=0), np.float64),
    assert_type(tv.cosine(v, v + 1.0), np.float64),
]
pairs = [
    assert_type(tv.qr(A), tuple[npt.NDArray[np.float64], npt.NDArray[np.float64]]),
    assert_type(tv.qr(A, mode="raw"), tuple[npt.NDArray[np.float64], npt.NDArray[np.float64]]),
    assert_type(tv.lu_factor(A), tuple[npt.NDArray[np.float64], npt.NDArray[np.int32]]),
]
least_squares = assert_type(
    tv.lstsq(A, v), tuple[npt.NDArray[np.float64], npt.NDArray[np.float64], int, npt.NDArray[np.float64]]
)
into_out = [
    assert_type(tv.matmul(A, A, out=out), np.ndarray[tuple[int, int], np.dtype[np.float64]]),
    assert_type(tv.inv(A, out=out), np.ndarray[tuple[int, int], np.dtype[np.float64]]),
]
shapes: list[tuple[int, ...]] = [tv.matmul(A, A).shape, tv.inv(A).shape]
configuration: str = tv.configuration()

assert all(type(r) is np.ndarray and r.dtype == np.float64 for r in matrix_results + into_out)
assert all(isinstance(p, tuple) and len(p) == 2 for p in pairs) and least_squares[2] == 3
assert all(type(r) is np.float64 for r in scalar_results)
assert shapes == [(3, 3), (3, 3)] and into_out[1] is out
