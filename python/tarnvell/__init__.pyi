# The package's types. Results are float64 arrays, or numpy.float64 where numpy
# gives a scalar: the products of two 1-D operands, the norms over every axis. The
# overloads tell them apart by the operands' dimensions where the type checker
# knows them (np.ndarray[tuple[int], ...] is 1-D); an array of unknown dimensions
# is taken as a matrix, as matmul's and dot's operands mostly are.
from typing import Any, Literal, Sequence, TypeVar, overload

import numpy as np
import numpy.typing as npt

__version__: str

_Float64Array = npt.NDArray[np.float64]
_Out = TypeVar("_Out", bound=npt.NDArray[np.float64])
_Vector = np.ndarray[tuple[int], np.dtype[Any]] | Sequence[float]
# Matrices and stacks of them, and arrays of dimensions unknown to the checker.
_Matrices = (
    np.ndarray[tuple[int, int], np.dtype[Any]]
    | np.ndarray[tuple[int, int, int], np.dtype[Any]]
    | np.ndarray[tuple[int, int, int, int], np.dtype[Any]]
    | Sequence[Sequence[float]]
)
_VectorOrd = float | None
_MatrixOrd = Literal["fro"] | None
_Axes = int | tuple[int] | tuple[int, int]

class LinAlgError(np.linalg.LinAlgError): ...

def configuration() -> str: ...
@overload
def matmul(x1: _Matrices, x2: npt.ArrayLike, /, out: None = None) -> _Float64Array: ...
@overload
def matmul(x1: npt.ArrayLike, x2: _Matrices, /, out: None = None) -> _Float64Array: ...
@overload
def matmul(x1: _Vector, x2: _Vector, /, out: None = None) -> np.float64: ...
@overload
def matmul(x1: npt.ArrayLike, x2: npt.ArrayLike, /, out: _Out) -> _Out: ...
@overload
def matmul(x1: npt.ArrayLike, x2: npt.ArrayLike, /, out: None = None) -> _Float64Array | np.float64: ...
@overload
def inv(a: npt.ArrayLike, out: None = None) -> _Float64Array: ...
@overload
def inv(a: npt.ArrayLike, out: _Out) -> _Out: ...
@overload
def solve(a: npt.ArrayLike, b: npt.ArrayLike, out: None = None) -> _Float64Array: ...
@overload
def solve(a: npt.ArrayLike, b: npt.ArrayLike, out: _Out) -> _Out: ...
@overload
def dot(a: _Matrices, b: npt.ArrayLike, out: None = None) -> _Float64Array: ...
@overload
def dot(a: npt.ArrayLike, b: _Matrices, out: None = None) -> _Float64Array: ...
@overload
def dot(a: _Vector, b: _Vector, out: None = None) -> np.float64: ...
@overload
def dot(a: npt.ArrayLike, b: npt.ArrayLike, out: _Out) -> _Out: ...
@overload
def dot(a: npt.ArrayLike, b: npt.ArrayLike, out: None = None) -> _Float64Array | np.float64: ...
@overload
def norm(
    x: npt.ArrayLike, ord: _VectorOrd | _MatrixOrd = None, axis: None = None, keepdims: Literal[False] = False
) -> np.float64: ...
@overload
def norm(
    x: npt.ArrayLike,
    ord: _VectorOrd | _MatrixOrd = None,
    axis: _Axes | None = None,
    *,
    keepdims: Literal[True],
) -> _Float64Array: ...
@overload
def norm(
    x: _Matrices, ord: _VectorOrd | _MatrixOrd = None, *, axis: _Axes, keepdims: Literal[False] = False
) -> _Float64Array: ...
@overload
def norm(
    x: _Vector, ord: _VectorOrd = None, *, axis: int | tuple[int], keepdims: Literal[False] = False
) -> np.float64: ...
@overload
def norm(
    x: npt.ArrayLike, ord: _VectorOrd | _MatrixOrd = None, axis: _Axes | None = None, keepdims: bool = False
) -> _Float64Array | np.float64: ...
def cosine(x: npt.ArrayLike, y: npt.ArrayLike) -> np.float64: ...
