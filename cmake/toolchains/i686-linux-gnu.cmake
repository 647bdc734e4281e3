# Cross-builds for 32-bit x86 Linux with Debian's g++-i686-linux-gnu
# and runs the programs under qemu-i386 (Debian: qemu-user).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triplet i686-linux-gnu)
set(qemu_program qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
