"""Builds the tarnvell package: its extension module comes from the project's CMake
build (python/CMakeLists.txt), with the interpreter running this build named to
CMake, so the module is built for it and no other Python on PATH."""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def library_version():
    """The library's version, from the project() call of the top CMakeLists.txt."""
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(Tarnvell VERSION ([0-9.]+)", text).group(1)


def require_build_tools():
    """Stops with a message naming this interpreter and what it lacks: wheel (pip's
    metadata step needs it before anything is built), pybind11, and numpy, without
    which the package would not import in the interpreter it is built for."""
    missing = []
    modules = (
        ("wheel", "python3-wheel"),
        ("pybind11", "python3-pybind11 pybind11-dev"),
        ("numpy", "python3-numpy"),
    )
    for module, package in modules:
        try:
            __import__(module)
        except ImportError:
            missing.append((module, package))
    if shutil.which("cmake") is None:
        missing.append(("cmake", "cmake"))
    if missing:
        names = ", ".join(m for m, _ in missing)
        packages = " ".join(p for _, p in missing)
        sys.exit(
            f"tarnvell: building with the Python interpreter {sys.executable}, which lacks {names}. "
            f"Build with an interpreter that has them. Debian: apt-get install {packages}; "
            "/usr/bin/python3 -m venv --system-site-packages VENV; "
            "VENV/bin/pip install --no-build-isolation ."
        )


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        import pybind11

        output = Path(self.get_ext_fullpath(ext.name)).resolve().parent
        build = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake",
            "-S", str(ROOT / "python"),
            "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            f"-Dpybind11_DIR={pybind11.get_cmake_dir()}",
            f"-DCMAKE_LIBRARY_OUTPUT_DIRECTORY={output}",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        print(f"tarnvell: building the extension module for {sys.executable}")
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 1))
        target = ["--target", "tarnvell_python", "-j", jobs]
        subprocess.run(["cmake", "--build", str(build)] + target, check=True)


require_build_tools()
setup(
    version=library_version(),
    packages=["tarnvell"],
    package_dir={"": "python"},
    package_data={"tarnvell": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("tarnvell._tarnvell", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
