# `cpack -G DEB` in a build tree configured for the prefix /usr makes the Debian
# packages, laid out as Debian's policy asks: the library in the multiarch folder
# (GNUInstallDirs picks lib/<multiarch> for /usr), a machine-readable copyright
# file and a changelog in /usr/share/doc/<package>/ of each, the shared library in
# a package named for its SONAME and the files to build with in a -dev package.
# Each package is one tarnvell_debian_package() declaration (cmake/DebianPackage.cmake).
include(cmake/DebianPackage.cmake)

set(runtime_package libtarnvell${PROJECT_VERSION_MAJOR})
tarnvell_debian_package(${runtime_package} COMPONENTS Runtime SECTION libs SHARED_LIBRARIES
  DESCRIPTION "dense real linear algebra, bit for bit exact (shared library)"
              "Tarnvell gives C++ programs vectors, matrices and linear systems of doubles"
              "whose every result is the same to the last bit on every CPU and build."
              "This package holds the shared library.")

tarnvell_debian_package(libtarnvell-dev COMPONENTS Development SECTION libdevel
  DEPENDS "${runtime_package} (= ${PROJECT_VERSION})"
  DESCRIPTION "dense real linear algebra, bit for bit exact (development files)"
              "Tarnvell gives C++ programs vectors, matrices and linear systems of doubles"
              "whose every result is the same to the last bit on every CPU and build."
              "This package holds the header, the CMake package, the pkg-config file and,"
              "when it was built, the HTML reference.")

# The C interface's library needs nothing of the C++ one (it holds the library
# statically); its development package needs the C++ one's CMake package, which
# loads Tarnvell::TarnvellC.
if(TARGET tarnvell_c)
  set(c_runtime_package libtarnvell-c${PROJECT_VERSION_MAJOR})
  tarnvell_debian_package(${c_runtime_package} COMPONENTS CInterfaceRuntime SECTION libs SHARED_LIBRARIES
    DESCRIPTION "dense real linear algebra, bit for bit exact (C interface library)"
                "Tarnvell gives programs vectors, matrices and linear systems of doubles"
                "whose every result is the same to the last bit on every CPU and build."
                "This package holds the shared library of its C interface, for C programs"
                "and for other languages' foreign-function interfaces.")
  tarnvell_debian_package(libtarnvell-c-dev COMPONENTS CInterfaceDevelopment SECTION libdevel
    DEPENDS "${c_runtime_package} (= ${PROJECT_VERSION}), libtarnvell-dev (= ${PROJECT_VERSION})"
    DESCRIPTION "dense real linear algebra, bit for bit exact (C interface development files)"
                "Tarnvell gives programs vectors, matrices and linear systems of doubles"
                "whose every result is the same to the last bit on every CPU and build."
                "This package holds the C header tarnvell.h, the C++ header"
                "factorizations.hpp over it, the CMake target Tarnvell::TarnvellC and"
                "the pkg-config file tarnvell-c.pc.")
endif()

if(TARNVELL_BUILD_EXAMPLES)
  tarnvell_debian_package(tarnvell-tools COMPONENTS tools SECTION math
    DEPENDS "${runtime_package} (>= ${PROJECT_VERSION})"
    DESCRIPTION "dense real linear algebra, bit for bit exact (command-line tools)"
                "Tarnvell gives C++ programs vectors, matrices and linear systems of doubles"
                "whose every result is the same to the last bit on every CPU and build."
                "This package holds three programs built on it: tarnvell-solve solves a"
                "linear system, tarnvell-invert inverts a matrix and tarnvell-fit fits a"
                "polynomial by least squares, each reading plain text.")
endif()

include(CPack)
