"""Dask: stacks of inverses and batches of products chunked on the stack axis and
computed on a dask.distributed cluster of two worker processes give, to the bit,
the results of one call in this process."""

import os
import subprocess
import sys
import time

import numpy as np
import pytest

import tarnvell
from bitwise import assert_same_bits

da = pytest.importorskip("dask.array")
distributed = pytest.importorskip("distributed")

WORKERS = 2
# Debian's distributed 2022.12 starts its event loop the way Tornado 6.2 deprecates.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def start(args, directory, log_name):
    """A distributed command-line program run by this interpreter, importing the
    tarnvell package this process imported, its output in a log file."""
    env = dict(os.environ)
    package_parent = os.path.dirname(os.path.dirname(tarnvell.__file__))
    env["PYTHONPATH"] = os.pathsep.join(filter(None, [package_parent, env.get("PYTHONPATH")]))
    log = open(directory / log_name, "w")
    return subprocess.Popen([sys.executable, "-m", *args], cwd=directory, env=env, stdout=log,
                            stderr=subprocess.STDOUT)


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    """A client of a scheduler and two one-thread workers, each its own process on
    127.0.0.1 (workers without nannies: Debian's distributed 2022.12 on Python 3.11
    may not bring a nanny's worker up). The scheduler picks a free port and writes
    its address to the scheduler file the workers and the client read."""
    directory = tmp_path_factory.mktemp("dask")
    scheduler_file = str(directory / "scheduler.json")
    processes = [start(["distributed.cli.dask_scheduler", "--host", "127.0.0.1", "--port", "0",
                        "--no-dashboard", "--scheduler-file", scheduler_file],
                       directory, "scheduler.log")]
    try:
        deadline = time.monotonic() + 30
        while not os.path.exists(scheduler_file):
            assert processes[0].poll() is None, (directory / "scheduler.log").read_text()
            assert time.monotonic() < deadline, "the scheduler wrote no address in 30 s"
            time.sleep(0.1)
        for i in range(WORKERS):
            processes.append(start(["distributed.cli.dask_worker", "--scheduler-file", scheduler_file,
                                    "--host", "127.0.0.1", "--no-nanny", "--nthreads", "1",
                                    "--no-dashboard", "--local-directory", str(directory)],
                                   directory, f"worker{i}.log"))
        with distributed.Client(scheduler_file=scheduler_file, timeout=30) as connected:
            connected.wait_for_workers(WORKERS, timeout=30)
            yield connected
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def inverses_by_map_blocks(stack):
    return da.map_blocks(tarnvell.inv, stack, dtype=float)


def inverses_by_gufunc(stack):
    return da.apply_gufunc(tarnvell.inv, "(n,n)->(n,n)", stack, output_dtypes=float)


def products_by_gufunc(a, b):
    return da.apply_gufunc(tarnvell.matmul, "(m,k),(k,n)->(m,n)", a, b, output_dtypes=float)


# Each case: the dask computation, its operands' shapes and the rows of a chunk of
# the stack axis, and the call in this process it must equal.
CASES = {
    "4 x 4 inverses, map_blocks": (inverses_by_map_blocks, [(64, 4, 4)], 16, tarnvell.inv),
    "4 x 4 inverses, apply_gufunc": (inverses_by_gufunc, [(64, 4, 4)], 16, tarnvell.inv),
    "4 x 4 times 4 x 3": (products_by_gufunc, [(64, 4, 4), (64, 4, 3)], 16, tarnvell.matmul),
    "48 x 40 times 40 x 56": (products_by_gufunc, [(8, 48, 40), (8, 40, 56)], 2, tarnvell.matmul),
}


@pytest.mark.parametrize("case", CASES)
def test_chunks_on_two_workers_give_the_bits_of_one_call(client, case):
    compute, shapes, chunk_rows, one_call = CASES[case]
    rng = np.random.default_rng(len(case))
    operands = [rng.standard_normal(shape) for shape in shapes]
    # Every matrix to invert well conditioned; a few signed zeros and tiny values.
    operands[0] += 4 * np.eye(*shapes[0][-2:])
    operands[0][1, 0, 1] = -0.0
    operands[0][2, 1, 0] = 1e-300
    chunked = [da.from_array(x, chunks=(chunk_rows,) + x.shape[1:]) for x in operands]
    result = client.persist(compute(*chunked))
    distributed.wait(result)
    holders = {worker for workers in client.who_has(result).values() for worker in workers}
    assert len(holders) == WORKERS, f"the chunks were computed on {holders} alone"
    assert_same_bits(result.compute(), one_call(*operands), case)
