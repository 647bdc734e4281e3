"""The installed package: its version, documentation and stubs, and an extension
module that exports nothing but its init function."""

import ast
import importlib.metadata
import inspect
import pathlib
import runpy
import shutil
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import tarnvell

# Each function's parameters, numpy's names for numpy's functions.
PARAMETERS = {
    "matmul": ["x1", "x2", "out"],
    "inv": ["a", "out"],
    "solve": ["a", "b", "out"],
    "solve_by_inverse": ["a", "b", "out"],
    "det": ["a"],
    "slogdet": ["a"],
    "cholesky": ["a", "upper"],
    "qr": ["a", "mode"],
    "lstsq": ["a", "b", "rcond"],
    "lu_factor": ["a"],
    "lu_solve": ["lu_and_piv", "b", "trans"],
    "dot": ["a", "b", "out"],
    "norm": ["x", "ord", "axis", "keepdims"],
    "cosine": ["x", "y"],
}
FUNCTIONS = list(PARAMETERS)


def test_installed_version_is_the_library_version():
    try:
        installed = importlib.metadata.version("tarnvell")
    except importlib.metadata.PackageNotFoundError:
        pytest.skip("not installed: the package of the build tree")
    assert tarnvell.__version__ == installed


def test_import_refuses_a_module_running_another_library_version():
    # The package imported again over a module whose library reports 0.9.0.
    script = """
        import importlib, sys, types, tarnvell
        fake = types.ModuleType("tarnvell._tarnvell")
        fake.__dict__.update(vars(tarnvell._tarnvell))
        fake.library_version = lambda: "0.9.0"
        del tarnvell._tarnvell
        sys.modules["tarnvell._tarnvell"] = fake
        try:
            importlib.reload(tarnvell)
        except ImportError as error:
            print(error)
        """
    child = subprocess.run([sys.executable, "-c", textwrap.dedent(script)], capture_output=True, text=True)
    assert child.stderr == ""
    assert child.stdout.startswith(f"tarnvell {tarnvell.__version__}: its extension module ")
    assert child.stdout.endswith(
        " runs the Tarnvell library 0.9.0; reinstall the package so that both are one version\n"
    )


def test_configuration_is_a_name():
    assert tarnvell.configuration().isidentifier()


@pytest.mark.parametrize("name", FUNCTIONS)
def test_functions_have_signatures_and_docstrings(name):
    function = getattr(tarnvell, name)
    assert list(inspect.signature(function).parameters) == PARAMETERS[name]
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


def stub_signatures():
    """Each function of the stubs: the parameter lists of its overloads, each
    parameter as (name, kind) with inspect's kinds."""
    folder = pathlib.Path(tarnvell.__file__).parent
    signatures = {}
    for node in ast.parse((folder / "__init__.pyi").read_text()).body:
        if isinstance(node, ast.FunctionDef):
            args = node.args
            parameters = [(a.arg, inspect.Parameter.POSITIONAL_ONLY) for a in args.posonlyargs]
            parameters += [(a.arg, inspect.Parameter.POSITIONAL_OR_KEYWORD) for a in args.args]
            parameters += [(a.arg, inspect.Parameter.KEYWORD_ONLY) for a in args.kwonlyargs]
            signatures.setdefault(node.name, []).append(parameters)
    return signatures


def test_stub_parameters_are_the_functions():
    # An overload may ask by keyword alone for a parameter that the function takes
    # either way (norm's keepdims=True after the defaults before it).
    narrowed = (inspect.Parameter.KEYWORD_ONLY, inspect.Parameter.POSITIONAL_OR_KEYWORD)
    signatures = stub_signatures()
    for name in FUNCTIONS + ["configuration"]:
        actual = [(p.name, p.kind) for p in inspect.signature(getattr(tarnvell, name)).parameters.values()]
        for overload in signatures[name]:
            assert [n for n, _ in overload] == [n for n, _ in actual], name
            for (parameter, stub_kind), (_, kind) in zip(overload, actual):
                assert stub_kind == kind or (stub_kind, kind) == narrowed, f"{name}: {parameter}"


@pytest.mark.skipif(sys.version_info < (3, 11), reason="the program uses typing.assert_type")
def test_stub_consumer_gets_the_types_the_stubs_give():
    runpy.run_path(str(pathlib.Path(__file__).with_name("stub_consumer.py")))


@pytest.mark.skipif(shutil.which("nm") is None, reason="needs nm (binutils)")
def test_module_exports_only_its_init_function():
    command = ["nm", "-D", "--defined-only", tarnvell._tarnvell.__file__]
    listing = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    assert [line.split()[-1] for line in listing.splitlines()] == ["PyInit__tarnvell"]
