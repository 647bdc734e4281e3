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
Mismatched shapes raise ValueError naming them; a matrix that cannot be inverted
raises tarnvell.LinAlgError (a numpy.linalg.LinAlgError) with the library's
message; exhausted memory raises MemoryError at once, before any computation. An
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
__all__ = ["LinAlgError", "configuration", "cosine", "dot", "inv", "matmul", "norm", "solve"]

# numpy 2 moved AxisError into numpy.exceptions.
_AxisError = np.exceptions.AxisError if hasattr(np, "exceptions") else np.AxisError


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
    return _tarnvell.solve(a, b, out)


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
