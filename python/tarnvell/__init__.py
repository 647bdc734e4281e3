"""Tarnvell's dense real linear algebra over numpy arrays, the same bits everywhere.

Every element of every result has exactly the bits that the Tarnvell C++ library
gives for the same operands, on every CPU and build the library supports: the
same sequence of IEEE double operations, one rounding each, no fused multiply-add,
no reordered sum. A stack of matrices gives each matrix the bits of a call on that
matrix alone. (A NaN's payload is no part of a result.)

Operands are anything numpy turns into a float64 array (lists, booleans,
integers, float32 as np.asarray(x, dtype=float) converts them), in any memory
order and with any strides; complex, object and string arrays raise TypeError,
and so do float16 and longdouble, as numpy.linalg refuses them.
Operands are read where they are, through the library's C interface (a copy is
made only of one whose data is not 8-byte aligned or whose steps are no whole
number of doubles), and the results are written straight into the new array.
Results are new float64 arrays in C order, or numpy.float64 scalars; with
`out=`, the result is written into out (a writeable float64 array of the
result's shape, in any layout) and out is returned. An out that shares memory
with an operand receives a copy of a result computed apart, so inv(a, out=a)
inverts a in place; when the call raises, out's contents are unspecified.
Mismatched shapes raise ValueError naming them; a matrix that cannot be inverted,
solved with or factored raises tarnvell.LinAlgError (a numpy.linalg.LinAlgError)
with the library's message, naming the failed matrix of a stack by its index
(the factorizations and the LU solves); exhausted memory raises MemoryError at once, before any computation. An
operand or result without elements costs nothing. NaN and infinity compute as the library
computes them (IEEE arithmetic, see each function). A call of more than about
32768 multiply-adds (a 32 x 32 inverse) releases the GIL while the library
computes, so threads on distinct arrays run in parallel; smaller calls keep it,
which costs less than handing it to another thread and back.
"""

import operator

import numpy as np

from . import _tarnvell
from ._tarnvell import LinAlgError

__version__ = _tarnvell.__version__
if _tarnvell.library_version() != __version__:
    raise ImportError(
        f"tarnvell {__version__}: its extension module {_tarnvell.__file__} runs the Tarnvell library "
        f"{_tarnvell.library_version()}; reinstall the package so that both are one version"
    )
__all__ = [
    "LinAlgError",
    "cholesky",
    "configuration",
    "cosine",
    "det",
    "dot",
    "inv",
    "lstsq",
    "lu_factor",
    "lu_solve",
    "matmul",
    "norm",
    "qr",
    "slogdet",
    "solve",
    "solve_by_inverse",
]

# numpy 2 moved AxisError into numpy.exceptions.
_AxisError = np.exceptions.AxisError if hasattr(np, "exceptions") else np.AxisError


def _result_type(example):
    """The type numpy gives the result `example`, to build results of the same: a
    named tuple (numpy 2's SlogdetResult, QRResult) or a plain tuple."""
    kind = type(example)
    return kind if kind is not tuple else lambda *fields: fields


_SlogdetResult = _result_type(np.linalg.slogdet(np.eye(1)))
_QRResult = _result_type(np.linalg.qr(np.eye(1)))


def configuration():
    """The name of the kernels and tuning the library chose for this CPU, such as
    "avx2" or "portable"; every one gives the same bits. O(1)."""
    return _tarnvell.configuration()


def matmul(x1, x2, /, out=None):
    """The matrix product x1 @ x2, with numpy.matmul's shapes.

    2-D x 2-D is the library's Matrix product: entry (i, j) is s = 0.0, then
    s = x1[i, k] * x2[k, j] + s for k ascending. 2-D x 1-D is its matrix-vector
    product, 1-D x 2-D the vector as a one-row matrix times x2 (both sum in the
    same order), 1-D x 1-D the dot product (a numpy.float64, or a 0-d out).
    Stacks (..., m, k) @ (..., k, n) broadcast their leading dimensions as numpy
    does.

    Raises ValueError when the inner sizes differ, the stacks do not broadcast,
    an operand is a scalar, a size exceeds 2**31 - 1, or out's shape is not the
    result's or it is read-only; TypeError for a non-real operand or an out that
    is not a float64 array.

    Cost: m * k * n multiply-adds per matrix of the stack, at the library's
    speed, with the operands read in place and the result written in place (the
    library's product packs the blocks it needs); a stack is one call of the
    library per run of matrices along its last dimension.
    """
    return _tarnvell.matmul(x1, x2, out)


def inv(a, out=None):
    """The inverse of a square matrix, or of each matrix of a stack (..., n, n).

    Gauss-Jordan elimination with partial pivoting (the largest absolute value,
    the earliest row on ties, no tolerance), as the library's operator~.

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices, LinAlgError("Division the line by zero") when a
    pivot is exactly zero (for the whole call, when one matrix of a stack is
    singular). NaN or infinity in a gives the NaNs and infinities that the
    elimination's IEEE operations give; it raises only on an exact zero pivot.

    Raises ValueError or TypeError for an out that does not fit, as matmul.

    Cost: about n**3 multiply-adds per matrix; above the small sizes the library
    works on a column-major copy of a matrix (and of its inverse) whose columns
    are not contiguous, as a C-order array's are not.
    """
    return _tarnvell.inv(a, out)


def solve(a, b, out=None):
    """The solution x of a @ x = b through the LU factorization of a, with
    numpy.linalg.solve's shapes.

    b is a vector only when it is 1-D (numpy 2's rule); otherwise b is
    (..., n, k), its stack broadcast against a's. Each matrix gets the bits of
    lu_solve(lu_factor(a), b): the factorization with partial pivoting (the first
    row of the largest absolute value, no tolerance; rows below the pivot divided
    by it, the trailing matrix updated by one product subtracted at a time), then
    the row exchanges, the forward substitution with L's unit diagonal and the
    backward substitution with U, each element's terms subtracted in a fixed
    order (docs/exactness.md). Each column of x has the bits of solving with that
    column alone.

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices, LinAlgError("Division the line by zero") when U
    has an exact zero on its diagonal (in a stack, naming the first such
    matrix: "... (the matrix at stack index (2,))"); ValueError when b's rows
    differ from a's size or the stacks do not broadcast; ValueError or TypeError
    for an out that does not fit, as matmul.

    Cost: about n**3 / 3 multiply-adds per matrix of the stack to factor it,
    then n * n * k to solve; one call of the library per run of matrices, the
    GIL released for large ones.
    """
    return _tarnvell.solve(a, b, out)


def solve_by_inverse(a, b, out=None):
    """The solution x of a @ x = b, computed as the inverse of a times b.

    b is a vector only when it is 1-D (numpy 2's rule): then each matrix of a's
    stack gives the library's SystemEq(a, b).SolveSystem(). Otherwise b is
    (..., n, k), its stack broadcast against a's, and each column of x has the
    bits of solving with that column alone.

    Raises LinAlgError as inv does; ValueError when b's rows differ from a's
    size or the stacks do not broadcast; ValueError or TypeError for an out that
    does not fit, as matmul.

    Cost: an inversion per matrix of the stack, then n * n * k multiply-adds.
    """
    return _tarnvell.solve_by_inverse(a, b, out)


def det(a):
    """The determinant of a square matrix, or of each matrix of a stack
    (..., n, n), as numpy.linalg.det gives it (a numpy float64 for one matrix,
    an array of the stack's shape otherwise).

    From the LU factorization with partial pivoting (as solve's): the sign of
    the row exchanges, +1.0 or -1.0, then multiplied by U's diagonal entries in
    ascending order. A singular matrix gives 0.0 (or -0.0, or NaN from NaN
    entries); the product may overflow to infinity or underflow to zero where
    slogdet does not. The 0 x 0 matrix's determinant is 1.0.

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices.

    Cost: about n**3 / 3 multiply-adds per matrix.
    """
    return _tarnvell.det(a)


def slogdet(a):
    """The sign and the natural logarithm of the absolute value of the
    determinant, (sign, logabsdet), of a square matrix or of each matrix of a
    stack, of the type numpy.linalg.slogdet gives (numpy 2's SlogdetResult, a
    tuple under numpy 1), numpy float64s for one matrix, arrays otherwise.

    From the LU factorization with partial pivoting (as solve's): the sign of
    the row exchanges; then for each of U's diagonal entries u in ascending
    order, a zero gives (0.0, -inf) and a NaN (nan, nan), a negative one flips
    the sign, and logabsdet (from +0.0) adds log(|u|). The logarithm is the
    library's own, from + - * / alone, accurate to about 1 ulp and the same bits
    everywhere (docs/exactness.md), so logabsdet may differ from numpy's in its
    last bits. The 0 x 0 matrix gives (1.0, 0.0).

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices.

    Cost: about n**3 / 3 multiply-adds and n logarithms per matrix.
    """
    return _SlogdetResult(*_tarnvell.slogdet(a))


def cholesky(a, *, upper=False):
    """The Cholesky factor of a symmetric positive definite matrix, or of each
    matrix of a stack (..., n, n): the lower triangular L with a = L @ L.T, or
    with upper=True the upper triangular U = L.T with a = U.T @ U (numpy 2's
    keyword).

    Only a's lower triangle is read (its upper one with upper=True, which gives
    the transpose of the lower factor of a.T), as numpy reads it; the other
    triangle of the result is +0.0. Column by column: the diagonal entry is
    sqrt(a[j, j] - L[j, 0]**2 - ... ) with the products subtracted in ascending
    order, each entry below it (a[i, j] - L[i, 0] * L[j, 0] - ...) / L[j, j].

    Raises LinAlgError("not positive definite") when a diagonal value before its
    square root is not greater than zero, or is NaN (in a stack, naming the
    first such matrix: "... (the matrix at stack index (0, 3))");
    LinAlgError("The inversion of the rectangle matrix") when a is not a stack
    of square matrices.

    Cost: about n**3 / 6 multiply-adds per matrix.
    """
    return _tarnvell.cholesky(a, upper)


def qr(a, mode="reduced"):
    """The QR factorization a = Q @ R of an m x n matrix, or of each matrix of a
    stack (..., m, n), by Householder reflections, with numpy.linalg.qr's modes:

    - "reduced": (Q, R), Q (..., m, k) with orthonormal columns, R (..., k, n)
      upper triangular, k = min(m, n); of numpy's type (numpy 2's QRResult);
    - "complete": (Q, R), Q (..., m, m) orthogonal, R (..., m, n);
    - "r": R (..., k, n) alone;
    - "raw": (h, tau), h (..., n, m) holding R on and above the diagonal of h's
      transpose and the reflectors' vectors (their leading 1 implied) below it,
      tau (..., k) the reflectors' factors, as LAPACK's and numpy's raw form.

    Reflector j makes column j's entries below the diagonal zero: R[j, j] is
    -copysign(the column's norm, its diagonal entry), the norm computed with
    scaling so that it neither overflows nor underflows; a column already zero
    below the diagonal is left as it is (tau 0). Each reflector is applied to the
    later columns at once (a dot product in ascending order, then one update).
    Q is the product of the reflectors applied to the identity's first columns.
    R's diagonal may be negative (as LAPACK's); a dependent column gives a zero
    on it, with no error.

    Raises ValueError for an unknown mode or an a of fewer than 2 dimensions.

    Cost: about k**2 * (max(m, n) - k / 3) multiply-adds per matrix to factor,
    and 2 * m * k times Q's columns to form Q.
    """
    if mode not in ("reduced", "complete", "r", "raw"):
        raise ValueError(f"qr: unknown mode {mode!r}; it is 'reduced', 'complete', 'r' or 'raw'")
    h, tau = _tarnvell.qr_raw(a)
    if mode == "raw":
        return h, tau
    m, n = h.shape[-1], h.shape[-2]
    rows = m if mode == "complete" else min(m, n)
    r = _tarnvell.qr_r(h, rows)
    if mode == "r":
        return r
    return _QRResult(_tarnvell.qr_q(h, tau, rows), r)


def lstsq(a, b, rcond=None):
    """The least-squares solution x of a @ x = b for an m x n matrix a with
    m >= n of independent columns, with numpy.linalg.lstsq's result:
    (x, residuals, rank, s).

    b is (m,) or (m, k); x is (n,) or (n, k). residuals holds each column's sum
    of squared residuals for a tall a (m > n), shape (k,), or (1,) for a 1-D b;
    for a square a it is empty, as numpy's. rank is n. s, numpy's singular values,
    is an empty array: they are not computed. rcond is accepted for numpy's
    signature and unused: no tolerance decides the rank.

    Through the QR factorization (as qr's): y = Q.T @ b, the reflectors applied
    in order; x from y's first n rows by backward substitution with R, each
    element's terms subtracted from the last column down, then divided by the
    diagonal entry; the residual sum the squares of y's last m - n rows,
    ascending.

    Raises LinAlgError("rank deficient") when R has an exact zero on its
    diagonal or m < n (no minimum-norm solution is computed); ValueError when a
    is not 2-D, b is not 1-D or 2-D, or their rows differ.

    Cost: about n**2 * (m - n / 3) multiply-adds to factor, then 2 * m * n * k.
    """
    x, residuals = _tarnvell.lstsq(a, b)
    return x, residuals, x.shape[0], np.empty(0)


def lu_factor(a):
    """The LU factorization with partial pivoting of a square matrix, or of each
    matrix of a stack (..., n, n), in SciPy's form: (lu, piv), lu holding L below
    the diagonal (its unit diagonal not stored) and U on and above it, piv
    (..., n) int32 the 0-based row exchanged with row i at step i, so that the
    rows of a exchanged in turn give L @ U.

    Step k takes as pivot the first row of the largest absolute value in column k
    on or below the diagonal (no tolerance; a NaN is never taken), exchanges the
    rows, divides the entries below the pivot by it (unless it is zero) and
    subtracts from each trailing entry its product of L and U entries, one
    product at a time in ascending order. A singular matrix is factored all the
    same, with a zero on U's diagonal, and raises nothing (lu_solve then does).

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices.

    Cost: about n**3 / 3 multiply-adds per matrix.
    """
    return _tarnvell.lu_factor(a)


def lu_solve(lu_and_piv, b, trans=0):
    """The solution x of a @ x = b for the factorization (lu, piv) of a that
    lu_factor gives, with SciPy's arguments; b and x as in solve (a 1-D b is one
    vector, else (..., n, k) with its stack broadcast against lu's).

    The rows of b exchanged as piv says, in order; then the forward substitution
    with L's unit diagonal and the backward substitution with U (each element's
    terms subtracted from the last column down, then divided by the diagonal
    entry): the bits of solve on a.

    Raises LinAlgError("Division the line by zero") when U has an exact zero on
    its diagonal (in a stack, naming the first such matrix), before anything is
    computed; ValueError when trans is not 0 (only a @ x = b is solved), when
    piv's shape is not lu's without its last dimension or an entry is no row of
    lu, and for b's shapes as solve; TypeError when piv is not integers.

    Cost: about n * n * k multiply-adds per matrix of the stack.
    """
    lu, piv = lu_and_piv
    if trans != 0:
        raise ValueError(
            f"lu_solve: trans={trans!r} is not supported; tarnvell solves a @ x = b (trans=0) only"
        )
    return _tarnvell.lu_solve(lu, piv, b)


def dot(a, b, out=None):
    """numpy.dot of 1-D and 2-D arrays: for two 1-D arrays of one size, their dot
    product, a numpy.float64 (or a 0-d out): s = 0.0, then s = a[i] * b[i] + s
    for i ascending; otherwise the product matmul(a, b) (2-D x 2-D, 2-D x 1-D,
    1-D x 2-D), with its bits.

    Raises ValueError when an operand is not 1-D or 2-D (numpy.dot's other
    shapes; stacks of matrices: matmul) and as matmul does. O(n) for vectors,
    matmul's cost for the products.
    """
    return _tarnvell.dot(a, b, out)


def norm(x, ord=None, axis=None, keepdims=False):
    """numpy.linalg.norm's 2-norm of vectors and Frobenius norm of matrices.

    A vector's norm (x 1-D; or along axis, an int) is the square root of its dot
    product with itself: s = 0.0, s = x[i] * x[i] + s for i ascending, then
    sqrt(s). A matrix's (x 2-D; or over axis, a pair (rows, columns)) is the same
    sum over its elements column by column, the order the library stores a
    matrix in: for j ascending, for i ascending, s = x[i, j] * x[i, j] + s, then
    sqrt(s). It overflows to infinity beyond about 1e154 per element, and an
    infinity or NaN element gives inf or NaN. The result is a numpy.float64 when
    every axis is taken, else a float64 array of the other axes (kept with
    length 1 when keepdims).

    ord is None, or its names of these norms: 2 for vectors, "fro" for
    matrices. Raises ValueError for any other ord, for x of other than 1 or 2
    dimensions without axis, and for repeated axes; numpy's AxisError (a
    ValueError) for an axis beyond x's.

    Cost: one pass over the elements; a matrix whose columns do not follow one
    another at a single step in memory (a C-order array's) is copied in column
    order first.
    """
    if axis is None and ord is None and not keepdims and np.ndim(x) == 1:
        return _tarnvell.norm(x)
    x = np.asarray(x)
    if axis is None:
        if x.ndim not in (1, 2):
            raise ValueError(f"norm: x has shape {x.shape}; without axis it must be 1-D or 2-D")
        axes = tuple(range(x.ndim))
    else:
        axes = tuple(_axis_index(a, x.ndim) for a in (axis if isinstance(axis, tuple) else (axis,)))
        if len(axes) not in (1, 2):
            raise ValueError(f"norm: axis {axis} names {len(axes)} axes; a norm is over 1 or 2")
        if len(set(axes)) != len(axes):
            raise ValueError(f"norm: axis {axis} repeats an axis")
    if ord is not None and not (ord == 2 if len(axes) == 1 else ord == "fro"):
        if len(axes) == 1:
            kind = "2-norm of vectors (ord=None or 2)"
        else:
            kind = "Frobenius norm of matrices (ord=None or 'fro')"
        raise ValueError(f"norm: ord={ord!r} is not computed: tarnvell computes the {kind}")
    # The axes taken moved last; a matrix's columns, one after another, are its
    # vector.
    moved = np.moveaxis(x, axes, tuple(range(-len(axes), 0)))
    if len(axes) == 2:
        rows, columns = moved.shape[-2:]
        moved = np.swapaxes(moved, -1, -2).reshape(moved.shape[:-2] + (rows * columns,))
    result = _tarnvell.norm(moved)
    if keepdims:
        return np.reshape(result, tuple(1 if d in axes else e for d, e in enumerate(x.shape)))
    return result


def _axis_index(axis, ndim):
    """axis (any integer, negative from the end) as an index of x's ndim axes."""
    index = operator.index(axis)
    if not -ndim <= index < ndim:
        raise _AxisError(f"axis {index} is out of bounds for array of dimension {ndim}")
    return index % ndim


def cosine(x, y):
    """The cosine of the angle between two 1-D arrays of one size, a numpy.float64:
    dot(x, y) / (norm(x) * norm(y)), in that order; a zero vector gives NaN
    (0 / 0).

    Raises ValueError when an operand is not 1-D or the sizes differ. O(n).
    """
    return _tarnvell.cosine(x, y)
