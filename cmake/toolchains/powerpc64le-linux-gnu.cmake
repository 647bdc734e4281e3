# Cross-builds for little-endian 64-bit POWER Linux with Debian's g++-powerpc64le-linux-gnu
# and runs the programs under qemu-ppc64le (Debian: qemu-user).
set(CMAKE_SYSTEM_PROCESSOR powerpc64le)
set(cross_triplet powerpc64le-linux-gnu)
set(qemu_program qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
