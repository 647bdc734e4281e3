"""Tarnvell's dense real linear algebra over numpy arrays, the same bits everywhere.

Every element of every result has exactly the bits that the Tarnvell C++ library
gives for the same operands, on every CPU and build the library supports: the
same sequence of IEEE double operations, one rounding each, no fused multiply-add,
no reordered sum. A stack of matrices gives each matrix the bits of a call on that
matrix alone. (A NaN's payload is no part of a result.)

Operands are anything numpy turns into a float64 array (lists, booleans,
integers, float32 as np.asarray(x, dtype=float) converts them), in any memory
order and with any strides; complex, object and string arrays raise TypeError.
Operands are read where they are, through the library's C interface (a copy is
made only of one whose data is not 8-byte aligned or whose steps are no whole
number of doubles), and the results are written straight into the new array.
Results are new float64 arrays in C order, or Python floats. Mismatched shapes
raise ValueError naming them; a matrix that cannot be inverted raises
tarnvell.LinAlgError (a numpy.linalg.LinAlgError) with the library's message;
exhausted memory raises MemoryError at once, before any computation. An operand
or result without elements costs nothing. NaN and infinity compute as the library
computes them (IEEE arithmetic, see each function). A call of more than about
32768 multiply-adds (a 32 x 32 inverse) releases the GIL while the library
computes, so threads on distinct arrays run in parallel; smaller calls keep it,
which costs less than handing it to another thread and back.
"""

from . import _tarnvell
from ._tarnvell import LinAlgError

__version__ = _tarnvell.__version__
__all__ = ["LinAlgError", "cosine", "dot", "inv", "matmul", "norm", "solve"]


def matmul(a, b):
    """The matrix product a @ b, with numpy.matmul's shapes.

    2-D x 2-D is the library's Matrix product: entry (i, j) is s = 0.0, then
    s = a[i, k] * b[k, j] + s for k ascending. 2-D x 1-D is its matrix-vector
    product, 1-D x 2-D the vector as a one-row matrix times b (both sum in the
    same order), 1-D x 1-D the dot product (a float). Stacks (..., m, k) @
    (..., k, n) broadcast their leading dimensions as numpy does.

    Raises ValueError when the inner sizes differ, the stacks do not broadcast,
    an operand is a scalar or a size exceeds 2**31 - 1; TypeError for a
    non-real operand.

    Cost: m * k * n multiply-adds per matrix of the stack, at the library's
    speed, with the operands read in place and the result written in place (the
    library's product packs the blocks it needs); a stack is one call of the
    library per run of matrices along its last dimension.
    """
    return _tarnvell.matmul(a, b)


def inv(a):
    """The inverse of a square matrix, or of each matrix of a stack (..., n, n).

    Gauss-Jordan elimination with partial pivoting (the largest absolute value,
    the earliest row on ties, no tolerance), as the library's operator~.

    Raises LinAlgError("The inversion of the rectangle matrix") when a is not a
    stack of square matrices, LinAlgError("Division the line by zero") when a
    pivot is exactly zero (for the whole call, when one matrix of a stack is
    singular). NaN or infinity in a gives the NaNs and infinities that the
    elimination's IEEE operations give; it raises only on an exact zero pivot.

    Cost: about n**3 multiply-adds per matrix; above the small sizes the library
    works on a column-major copy of a matrix (and of its inverse) whose columns
    are not contiguous, as a C-order array's are not.
    """
    return _tarnvell.inv(a)


def solve(a, b):
    """The solution x of a @ x = b, computed as the inverse of a times b.

    b is a vector only when it is 1-D (numpy 2's rule): then each matrix of a's
    stack gives the library's SystemEq(a, b).SolveSystem(). Otherwise b is
    (..., n, k), its stack broadcast against a's, and each column of x has the
    bits of solving with that column alone.

    Raises LinAlgError as inv does; ValueError when b's rows differ from a's
    size or the stacks do not broadcast.

    Cost: an inversion per matrix of the stack, then n * n * k multiply-adds.
    """
    return _tarnvell.solve(a, b)


def dot(x, y):
    """The dot product of two 1-D arrays of one size, a float: s = 0.0, then
    s = x[i] * y[i] + s for i ascending.

    Raises ValueError when an operand is not 1-D or the sizes differ. O(n).
    """
    return _tarnvell.dot(x, y)


def norm(x):
    """The Euclidean norm of a 1-D array, a float: the square root of its dot
    product with itself (it overflows to infinity beyond about 1e154 per element,
    and an infinity or NaN element gives inf or NaN).

    Raises ValueError when x is not 1-D. O(n).
    """
    return _tarnvell.norm(x)


def cosine(x, y):
    """The cosine of the angle between two 1-D arrays of one size, a float:
    dot(x, y) / (norm(x) * norm(y)), in that order; a zero vector gives NaN
    (0 / 0).

    Raises ValueError when an operand is not 1-D or the sizes differ. O(n).
    """
    return _tarnvell.cosine(x, y)
