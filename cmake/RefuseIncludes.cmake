# Refuses the includes that would get past the arrows that the include folders draw:
# - an `#include "../...` in any folder of FOLDERS: a file names what it includes from an include
#   root its library links, never by climbing out of its own folder past what the build lets it see;
# - in a folder of LAYER_ONLY, which reaches the system through the layer's interface headers
#   alone, a header of GTK, GLib/GIO or the Win32 API. GTK and GLib are not on such a library's
#   include path anyway, but a Windows compiler finds the Win32 headers wherever it looks.
# Run as a script:
#   cmake -DFOLDERS="<folder>|..." [-DLAYER_ONLY="<folder>|..."] [-DSTAMP=<file>] -P RefuseIncludes.cmake
set(include_line "^[ \t]*#[ \t]*include[ \t]*")
set(system_header "[<\"]((gtk|gdk|gio|glib|gobject)/[^>\"]*|glib(-unix)?\\.h|(windows|win[a-z0-9_]*|shellapi|shlobj|commctrl|dbt|oleacc)\\.h)[>\"]")

# The include lines of the sources below `folders` ("|" between them) that match `pattern` once
# lowered in case (Windows' file names are not), as "<source>: <line>" in `result`.
function(find_includes folders pattern result)
  string(REPLACE "|" ";" folders "${folders}")
  set(found)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} lines REGEX "${include_line}")
      foreach(line IN LISTS lines)
        string(TOLOWER "${line}" lowered)
        if(lowered MATCHES "${include_line}${pattern}")
          list(APPEND found "${source}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(refusals "")
find_includes("${FOLDERS}" "\"\\.\\./" climbing)
if(climbing)
  list(JOIN climbing "\n  " listed)
  string(APPEND refusals
         "An include climbs out of its folder; name it from an include root instead:\n  ${listed}\n")
endif()
find_includes("${LAYER_ONLY}" "${system_header}" system)
if(system)
  list(JOIN system "\n  " listed)
  string(APPEND refusals "A header of GTK, GLib/GIO or Win32 where only the layer may be seen; "
                         "reach the system through platform/*.h instead:\n  ${listed}\n")
endif()
if(refusals)
  message(FATAL_ERROR "${refusals}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
