"""Comparisons to the bit and the layouts operands come in."""

import numpy as np


def assert_same_bits(got, want, where=""):
    """got and want are the same float64 values to the bit, shapes and signed zeros
    included; any NaN equals any NaN (a NaN's payload is no part of a result).
    `where` names the case in the failure."""
    got, want = np.asarray(got), np.asarray(want)
    assert got.dtype == np.float64, f"{where}: dtype {got.dtype}"
    assert got.shape == want.shape, f"{where}: shape {got.shape}, not {want.shape}"
    got_nan, want_nan = np.isnan(got), np.isnan(want)
    assert np.array_equal(got_nan, want_nan), f"{where}: NaNs differ"
    differ = (got.view(np.uint64) != want.astype(np.float64).view(np.uint64)) & ~got_nan
    assert not differ.any(), f"{where}: {differ.sum()} elements differ, first at {np.argwhere(differ)[0]}"


def layouts(x):
    """The same values as x (a C-order float64 array of 2 dimensions or more) in other
    memory orders: Fortran order, every other element of a larger array, reversed
    steps, the transpose of a transpose, misaligned data, and rows 4 bytes apart
    (steps that are no whole number of doubles)."""
    fortran = np.asfortranarray(x)
    spaced = np.zeros(x.shape[:-2] + (2 * x.shape[-2], 3 * x.shape[-1]))
    spaced[..., ::2, ::3] = x
    reversed_ = np.empty_like(x)
    reversed_[..., ::-1, ::-1] = x
    buffer = np.zeros(x.size * 8 + 1, dtype=np.uint8)
    misaligned = buffer[1:].view(np.float64).reshape(x.shape)
    misaligned[...] = x
    row_bytes = 8 * x.shape[-1] + 4
    strides = [row_bytes, 8]
    for e in reversed(x.shape[1:-1]):
        strides.insert(0, strides[0] * e)
    records = np.zeros(row_bytes * x.size + 8, dtype=np.uint8)
    odd_steps = np.ndarray(x.shape, dtype=np.float64, buffer=records, strides=strides)
    odd_steps[...] = x
    return {
        "fortran": fortran,
        "spaced": spaced[..., ::2, ::3],
        "reversed": reversed_[..., ::-1, ::-1],
        "transposed twice": np.swapaxes(np.ascontiguousarray(np.swapaxes(x, -1, -2)), -1, -2),
        "misaligned": misaligned,
        "odd steps": odd_steps,
    }
