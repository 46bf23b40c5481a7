# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686): the build
# that is shipped.
#
# 32-bit on purpose: the game's installer is a 32-bit program, so on 64-bit Windows its
# registry key lives in the 32-bit view (Software\WOW6432Node). A 32-bit flipwright.exe is
# redirected to that same view and finds the key under the name the game wrote it.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(mingw_triplet i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/cross/mingw-w64.cmake)
