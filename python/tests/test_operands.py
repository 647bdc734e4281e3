"""What the functions accept: any memory order and strides, every dtype that numpy
reads as real numbers (converted as np.asarray(x, dtype=float) converts it) but
float16 and longdouble, which numpy.linalg refuses too, and nothing else."""

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits, layouts

rng = np.random.default_rng(11)
# Each function with operands of shapes that take the copies' strips of eight and
# their remainders; each operand is given in every layout.
CALLS = {
    "matmul": (tarnvell.matmul, [(19, 13), (13, 11)]),
    "matmul stack": (tarnvell.matmul, [(3, 9, 10), (10, 5)]),
    "matmul by a vector": (tarnvell.matmul, [(9, 10), (10,)]),
    "vector by matmul": (lambda b, x: tarnvell.matmul(x, b), [(10, 9), (10,)]),
    "matmul, the other operand": (lambda b, a: tarnvell.matmul(a, b), [(10, 12), (9, 10)]),
    "inv": (tarnvell.inv, [(2, 11, 11)]),
    "solve": (tarnvell.solve, [(11, 11), (11,)]),
    "solve, the right sides": (lambda b, a: tarnvell.solve(a, b), [(11, 3), (11, 11)]),
    "solve_by_inverse": (tarnvell.solve_by_inverse, [(11, 11), (11,)]),
}


def operand(shape):
    x = rng.uniform(-1, 1, shape)
    if len(shape) >= 2 and shape[-1] == shape[-2]:
        x += 3 * np.eye(shape[-1])  # far from singular
    return x


@pytest.mark.parametrize("name", CALLS)
def test_every_memory_order_gives_the_same_bits(name):
    call, shapes = CALLS[name]
    first, *others = [operand(s) for s in shapes]
    want = call(first, *others)
    for layout, variant in layouts(first).items():
        assert_same_bits(call(variant, *others), want, layout)
    # The second operand's layouts too, with the first in Fortran order.
    for other in others:
        if other.ndim >= 2:
            for layout, variant in layouts(other).items():
                assert_same_bits(call(np.asfortranarray(first), variant), want, f"second operand {layout}")


def test_vectors_with_steps():
    x, y = rng.uniform(-1, 1, 17), rng.uniform(-1, 1, 17)
    spaced = np.zeros(51)
    spaced[::3] = x
    for function in (tarnvell.dot, tarnvell.cosine):
        assert_same_bits(function(spaced[::3], y[::-1][::-1]), function(x, y))
    assert_same_bits(tarnvell.norm(x[::-1]), tarnvell.norm(x[::-1].copy()))


REAL_INPUTS = [
    [[1, 2], [3, 5]],
    np.array([[1, 2], [3, 5]], dtype=np.int32),
    np.array([[1, 2], [3, 5]], dtype=np.uint8),
    np.array([[True, False], [True, True]]),
    np.array([[0.1, 2.5], [3.3, 5.7]], dtype=np.float32),
    np.array([[0.1, 2.5], [3.3, 5.7]], dtype=">f8"),
]


@pytest.mark.parametrize("value", REAL_INPUTS, ids=lambda v: str(getattr(v, "dtype", "list")))
def test_real_dtypes_convert_as_asarray(value):
    as_float = np.asarray(value, dtype=float)
    assert_same_bits(tarnvell.inv(value), tarnvell.inv(as_float))
    assert_same_bits(tarnvell.matmul(value, value), tarnvell.matmul(as_float, as_float))
    assert_same_bits(tarnvell.norm(value[0]), tarnvell.norm(as_float[0]))


NON_REAL_INPUTS = [
    np.array([[1 + 2j, 0], [0, 1]]),
    [[1j, 0], [0, 1]],
    np.array([[1.0, 0], [0, 1]], dtype=object),
    np.array([["1", "0"], ["0", "1"]]),
    np.array([[b"1", b"0"], [b"0", b"1"]]),
    np.array([["2020-01-01", "2020-01-02"]] * 2, dtype="datetime64[D]"),
]


# Each function on each of its operands.
EVERY_OPERAND = {
    "matmul x1": lambda v: tarnvell.matmul(v, np.eye(2)),
    "matmul x2": lambda v: tarnvell.matmul(np.eye(2), v),
    "inv": tarnvell.inv,
    "solve a": lambda v: tarnvell.solve(v, np.eye(2)),
    "solve b": lambda v: tarnvell.solve(np.eye(2), v),
    "dot a": lambda v: tarnvell.dot(v[0], np.ones(2)),
    "dot b": lambda v: tarnvell.dot(np.eye(2), v),
    "norm": tarnvell.norm,
    "norm along an axis": lambda v: tarnvell.norm(v, axis=1),
    "cosine": lambda v: tarnvell.cosine(np.ones(2), v[0]),
}


@pytest.mark.parametrize("value", NON_REAL_INPUTS, ids=lambda v: str(np.asarray(v).dtype))
def test_non_real_dtypes_raise_type_error(value):
    for name, call in EVERY_OPERAND.items():
        with pytest.raises(TypeError, match="real numbers only"):
            call(value)


# numpy.linalg's text for them: "array type float16 is unsupported in linalg".
@pytest.mark.parametrize("dtype", [np.float16, np.longdouble], ids=["float16", "longdouble"])
def test_float16_and_longdouble_raise_numpys_type_error(dtype):
    value = np.array([[0.5, 2.5], [3.25, 5.75]], dtype=dtype)
    message = f"array type {np.dtype(dtype).name} is unsupported in linalg"
    with pytest.raises(TypeError, match=message):
        np.linalg.inv(value)
    for name, call in EVERY_OPERAND.items():
        with pytest.raises(TypeError, match=message):
            call(value)


def test_results_are_new_c_order_arrays():
    a = np.asfortranarray(rng.uniform(-1, 1, (5, 5)) + 3 * np.eye(5))
    results = (tarnvell.inv(a), tarnvell.matmul(a, a), tarnvell.solve(a, a), tarnvell.solve(a, a[0]),
               tarnvell.dot(a, a[0]), tarnvell.norm(a, axis=0))
    for result in results:
        assert result.dtype == np.float64 and result.flags.c_contiguous and result.flags.owndata


def test_scalar_results_are_numpy_float64():
    x = rng.uniform(-1, 1, 5)
    for result in (tarnvell.matmul(x, x), tarnvell.dot(x, x), tarnvell.norm(x), tarnvell.norm(np.eye(3)),
                   tarnvell.cosine(x, x)):
        assert type(result) is np.float64
