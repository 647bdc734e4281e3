# Builds for 64-bit x86 Linux with Debian's x86_64-linux-gnu-g++ (the build machine's
# own compiler there) and runs the programs under qemu-x86_64 (Debian: qemu-user),
# so that they meet a CPU narrower than the build machine's: qemu-user takes the CPU
# model, and options such as its family= and model=, from the environment variable
# QEMU_CPU, which the test presets set. Named a
# cross build so that CMake runs every test program through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-x86_64)
