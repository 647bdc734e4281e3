"""Threads: large calls compute with the GIL released and small ones with it held,
and threads on distinct arrays give the bits of serial calls either way."""

import concurrent.futures

import numpy as np

import tarnvell
from bitwise import assert_same_bits


def test_threads_give_the_bits_of_serial_calls():
    rng = np.random.default_rng(5)
    operands = [rng.uniform(-1, 1, (150, 150)) + 5 * np.eye(150) for _ in range(8)]
    vectors = [rng.uniform(-1, 1, 150) for _ in range(8)]
    small = [rng.uniform(-1, 1, (4, 4)) + 3 * np.eye(4) for _ in range(8)]
    work = [
        lambda i: tarnvell.inv(small[i]),
        lambda i: tarnvell.matmul(small[i], vectors[i][:4]),
        lambda i: tarnvell.inv(operands[i]),
        lambda i: tarnvell.matmul(operands[i], operands[-1 - i]),
        lambda i: tarnvell.solve(operands[i], vectors[i]),
        lambda i: tarnvell.matmul(np.stack(operands[: i + 1]), vectors[i]),
        lambda i: tarnvell.solve_by_inverse(operands[i], vectors[i]),
        lambda i: tarnvell.slogdet(np.stack(operands[: i + 1])),
        lambda i: tarnvell.lu_solve(tarnvell.lu_factor(operands[i]), vectors[i]),
        lambda i: tarnvell.cholesky(operands[i] @ operands[i].T),
        lambda i: tarnvell.qr(operands[i][:, : 100 + i]),
        lambda i: tarnvell.lstsq(operands[i][:, : 100 + i], vectors[i])[:2],
        lambda i: tarnvell.det(small[i]),
    ]
    serial = [[job(i) for i in range(8)] for job in work]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for _ in range(3):
            futures = [[pool.submit(job, i) for i in range(8)] for job in work]
            for results, wanted in zip(futures, serial):
                for future, want in zip(results, wanted):
                    got, expected = (x if isinstance(x, tuple) else (x,) for x in (future.result(), want))
                    for g, e in zip(got, expected):
                        assert_same_bits(g, e)
