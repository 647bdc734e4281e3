# Shared by the Linux cross toolchain files beside it, each of which sets
# CMAKE_SYSTEM_PROCESSOR, cross_triplet (the GNU triplet, which prefixes the
# compilers of Debian's g++-<triplet>) and qemu_program (from Debian's qemu-user),
# then includes this file. Programs run under qemu-user, which finds the target's C and
# C++ runtimes under /usr/<triplet>, where the cross compiler's packages put them.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu_program} -L /usr/${cross_triplet})
