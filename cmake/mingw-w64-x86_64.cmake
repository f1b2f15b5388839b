# The 64-bit Windows program (manifest architecture amd64), which the Wine tests run.
set(CMAKE_SYSTEM_PROCESSOR amd64)
set(QUINTREL_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
