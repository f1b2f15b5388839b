# The 32-bit Windows program, as shipped: its manifest names processor architecture x86.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUINTREL_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
