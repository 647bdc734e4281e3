"""Operands for the factorizations' tests: matrices of the kinds that take each
path of the documented orders, and the matrices of broadcast stacks."""

import itertools

import numpy as np

rng = np.random.default_rng(23)

SPECIAL = np.array([0.0, -0.0, np.inf, -np.inf, np.nan, 1e300, -1e-300, 5e-324, 1.0, -2.0])


def matrix(shape, kind):
    """random: uniform in (-1, 1); integers: -2 to 2, with ties among the pivots;
    dependent: integers whose second column repeats the first, which elimination
    turns into exact zeros (the multipliers are 0, 1/2 or 1): a zero pivot at step
    1, its column left as it is; special: random with zeros of both signs, infinities, NaN,
    huge, tiny and subnormal entries; zeros; scaled: entries near 1e300 and 1e-300
    down alternate columns, which a norm without scaling overflows or underflows."""
    if kind == "random":
        return rng.uniform(-1, 1, shape)
    if kind == "integers":
        return rng.integers(-2, 3, shape).astype(float)
    if kind == "dependent":
        x = matrix(shape, "integers")
        if shape[-1] > 1:
            x[..., 1] = x[..., 0]
        return x
    if kind == "special":
        x = rng.uniform(-1, 1, shape)
        where = rng.random(shape) < 0.3
        x[where] = rng.choice(SPECIAL, where.sum())
        return x
    if kind == "zeros":
        return np.zeros(shape)
    if kind == "scaled":
        x = rng.uniform(0.5, 1, shape)
        x[..., ::2] *= 1e300
        x[..., 1::2] *= 1e-300
        return x
    raise ValueError(kind)


def definite(shape):
    """Symmetric positive definite matrices: a random one times its transpose, plus n."""
    x = rng.uniform(-1, 1, shape)
    return x @ np.swapaxes(x, -1, -2) + shape[-1] * np.eye(shape[-1])


def each_matrix(shape):
    """The indices of the matrices of a stack of the shape."""
    return itertools.product(*(range(e) for e in shape))


def broadcast_index(index, shape):
    """The index into an operand of the stack shape `shape` of the broadcast stack's matrix `index`."""
    index = index[len(index) - len(shape):]
    return tuple(i if e != 1 else 0 for i, e in zip(index, shape))
