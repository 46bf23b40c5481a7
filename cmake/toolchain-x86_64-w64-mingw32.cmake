# Cross build for 64-bit Windows (g++-mingw-w64-x86-64). Not shipped: a 64-bit program
# would miss the game's registry key on 64-bit Windows (see the i686 toolchain). It exists
# so that the Windows tests can run under a 64-bit-only Wine, on hosts whose kernel cannot
# run the 32-bit Wine loader.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(mingw_triplet x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/cross/mingw-w64.cmake)
