# Cross-builds for big-endian 64-bit IBM Z Linux with Debian's g++-s390x-linux-gnu
# and runs the programs under qemu-s390x (Debian: qemu-user).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triplet s390x-linux-gnu)
set(qemu_program qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
