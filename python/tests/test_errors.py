"""Failures reach Python as exceptions: no mismatched call ends the interpreter or
writes to standard error, exhausted memory is a MemoryError raised at once that
leaves nothing allocated, and operands without elements cost nothing. Each runs in
a child interpreter."""

import subprocess
import sys
import textwrap


def run_child(script):
    return subprocess.run([sys.executable, "-c", textwrap.dedent(script)], capture_output=True, timeout=120)


def test_every_mismatched_call_raises_and_writes_nothing():
    child = run_child(
        """
        import atexit, numpy as np, tarnvell
        atexit.register(lambda: print("exit handlers ran"))
        m23, m34, v2, v4 = np.ones((2, 3)), np.ones((3, 4)), np.ones(2), np.ones(4)
        calls = [
            (ValueError, tarnvell.matmul, m23, m23), (ValueError, tarnvell.matmul, m23, v2),
            (ValueError, tarnvell.matmul, v4, m34), (ValueError, tarnvell.matmul, v2, v4),
            (ValueError, tarnvell.matmul, np.ones((2, 2, 3)), np.ones((3, 3, 4))),
            (ValueError, tarnvell.dot, v2, v4), (ValueError, tarnvell.cosine, v4, v2),
            (ValueError, tarnvell.solve, np.eye(3), v2), (ValueError, tarnvell.solve, np.eye(3), m23),
            (tarnvell.LinAlgError, tarnvell.inv, m23), (tarnvell.LinAlgError, tarnvell.inv, np.zeros((3, 3))),
            (tarnvell.LinAlgError, tarnvell.solve, m34, v4),
            (tarnvell.LinAlgError, tarnvell.solve, np.zeros((2, 2)), v2),
            (tarnvell.LinAlgError, tarnvell.det, m23), (tarnvell.LinAlgError, tarnvell.cholesky, -np.eye(2)),
            (tarnvell.LinAlgError, tarnvell.lstsq, m23, v2), (ValueError, tarnvell.qr, v2),
            (ValueError, tarnvell.lu_solve, (np.eye(2), [0, 5]), v2),
            (tarnvell.LinAlgError, tarnvell.lu_solve, tarnvell.lu_factor(np.zeros((2, 2))), v2),
        ]
        for error, function, *operands in calls:
            try:
                function(*operands)
            except error:
                pass
            else:
                raise SystemExit(f"{function.__name__} did not raise {error.__name__}")
        print("survived")
        """
    )
    assert child.stderr == b""
    assert child.returncode == 0
    assert child.stdout == b"survived\nexit handlers ran\n"


def test_exhausted_memory_is_a_memory_error_and_leaks_nothing():
    # The address space is limited to what the process has plus 120 MiB: a 3000 x
    # 3000 inverse's result array (72 MiB) fits, the library's column-major working
    # copy of the broadcast operand beside it does not. Were anything of a failed call kept, a later one would fail on its copy or
    # leave more bytes allocated. The bytes counted are those malloc has handed out
    # (mallinfo2), not the address space: how much freed memory glibc keeps mapped
    # after a failure depends on the threads numpy's BLAS started. The interpreter
    # allocates a little on its own over the first calls, so only the last eight of
    # sixteen are compared.
    child = run_child(
        """
        import ctypes, resource, numpy as np, tarnvell
        class Mallinfo2(ctypes.Structure):
            _fields_ = [(name, ctypes.c_size_t) for name in ("arena", "ordblks", "smblks", "hblks", "hblkhd",
                                                             "usmblks", "fsmblks", "uordblks", "fordblks", "keepcost")]
        mallinfo2 = ctypes.CDLL(None).mallinfo2
        mallinfo2.restype = Mallinfo2
        def allocated():
            info = mallinfo2()
            return info.uordblks + info.hblkhd
        def mapped():
            return int(open("/proc/self/statm").read().split()[0]) * resource.getpagesize()
        a = np.broadcast_to(1.0, (3000, 3000))
        resource.setrlimit(resource.RLIMIT_AS, (mapped() + (120 << 20), resource.RLIM_INFINITY))
        sizes = []
        for attempt in range(16):
            try:
                tarnvell.inv(a)
            except MemoryError as error:
                assert type(error) is MemoryError, type(error)
                sizes.append(allocated())
        print(len(set(sizes[8:])), len(sizes), tarnvell.inv(np.eye(3)).sum())
        """
    )
    assert child.stderr == b""
    assert child.returncode == 0
    assert child.stdout == b"1 16 3.0\n"


# A child's preamble: the address space limited to what the process has mapped plus
# 100 MiB, and a helper timing a call and the memory it touched (the growth of the
# peak resident set).
LIMITED = """
import resource, time, numpy as np, tarnvell
def mapped():
    return int(open("/proc/self/statm").read().split()[0]) * resource.getpagesize()
resource.setrlimit(resource.RLIMIT_AS, (mapped() + (100 << 20), resource.RLIM_INFINITY))
def measured(call):
    peak, start = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss, time.perf_counter()
    try:
        outcome = call()
    except Exception as error:
        outcome = error
    seconds = time.perf_counter() - start
    touched = (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - peak) << 10
    return outcome, seconds, touched
"""


def test_calls_beyond_memory_raise_memory_error_at_once():
    # Results of 27 GiB, 64 GiB and 32 GiB, the operands broadcast from one element
    # or matrix; the stacks hold 2**31 matrices, more than an int counts.
    child = run_child(
        LIMITED
        + """
calls = [
    lambda: tarnvell.inv(np.broadcast_to(1.0, (60000, 60000))),
    lambda: tarnvell.inv(np.broadcast_to(np.eye(2), (2**31, 2, 2))),
    lambda: tarnvell.matmul(np.broadcast_to(np.eye(2), (2**31, 2, 2)), np.ones(2)),
]
for call in calls:
    outcome, seconds, touched = measured(call)
    print(type(outcome).__name__, seconds < 1, touched < (100 << 20))
print(tarnvell.inv(np.eye(3)).sum())
"""
    )
    assert child.stderr == b""
    assert child.stdout == b"MemoryError True True\n" * 3 + b"3.0\n"


def test_operands_without_elements_cost_nothing():
    # Each result is empty, and its operands' matrices would take far more than the
    # address space left: a call that did per-matrix work or allocated a matrix
    # would fail or take long.
    child = run_child(
        LIMITED
        + """
calls = [
    lambda: tarnvell.inv(np.empty((0, 40000, 40000))),
    lambda: tarnvell.inv(np.empty((0, 12000, 12000))),
    lambda: tarnvell.solve(np.empty((0, 12000, 12000)), np.empty(12000)),
    lambda: tarnvell.solve(np.empty((0, 0)), np.empty((0, 10**7))),
    lambda: tarnvell.matmul(np.empty((0, 10**7)), np.empty((10**7, 0))),
    lambda: tarnvell.matmul(np.empty((0, 4000, 4000)), np.broadcast_to(1.0, (4000, 4000))),
    lambda: tarnvell.det(np.empty((0, 12000, 12000))),
    lambda: tarnvell.cholesky(np.empty((0, 12000, 12000))),
    lambda: tarnvell.qr(np.empty((0, 12000, 12000)), mode="r"),
    lambda: tarnvell.lu_factor(np.empty((0, 12000, 12000)))[0],
]
for call in calls:
    outcome, seconds, touched = measured(call)
    print(getattr(outcome, "shape", outcome), seconds < 0.1, touched < (10 << 20))
"""
    )
    assert child.stderr == b""
    assert child.stdout.decode().splitlines() == [
        "(0, 40000, 40000) True True",
        "(0, 12000, 12000) True True",
        "(0, 12000) True True",
        "(0, 10000000) True True",
        "(0, 0) True True",
        "(0, 4000, 4000) True True",
        "(0,) True True",
        "(0, 12000, 12000) True True",
        "(0, 12000, 12000) True True",
        "(0, 12000, 12000) True True",
    ]
