"""The installed package: its version, documentation and stubs, and an extension
module that exports nothing but its init function."""

import importlib.metadata
import inspect
import pathlib
import shutil
import subprocess

import numpy as np
import pytest

import tarnvell

FUNCTIONS = ["matmul", "inv", "solve", "solve_by_inverse", "dot", "norm", "cosine"]


def test_installed_version_is_the_library_version():
    try:
        installed = importlib.metadata.version("tarnvell")
    except importlib.metadata.PackageNotFoundError:
        pytest.skip("not installed: the package of the build tree")
    assert tarnvell.__version__ == installed


@pytest.mark.parametrize("name", FUNCTIONS)
def test_functions_have_signatures_and_docstrings(name):
    function = getattr(tarnvell, name)
    assert list(inspect.signature(function).parameters) in (["a"], ["a", "b"], ["x"], ["x", "y"])
    assert "Raises" in function.__doc__ and ("Cost" in function.__doc__ or "O(n)" in function.__doc__)


def test_linalg_error_is_numpys():
    assert issubclass(tarnvell.LinAlgError, np.linalg.LinAlgError)
    assert tarnvell.LinAlgError.__module__ == "tarnvell"


def test_stubs_ship_with_the_package():
    folder = pathlib.Path(tarnvell.__file__).parent
    assert (folder / "py.typed").exists()
    stub = (folder / "__init__.pyi").read_text()
    for name in FUNCTIONS + ["LinAlgError", "__version__"]:
        assert name in stub


@pytest.mark.skipif(shutil.which("nm") is None, reason="needs nm (binutils)")
def test_module_exports_only_its_init_function():
    command = ["nm", "-D", "--defined-only", tarnvell._tarnvell.__file__]
    listing = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    assert [line.split()[-1] for line in listing.splitlines()] == ["PyInit__tarnvell"]
