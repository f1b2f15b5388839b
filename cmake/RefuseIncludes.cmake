# Refuses the includes that would get past the arrows that the include folders draw:
# - an `#include "../...` in any folder of FOLDERS: a file names what it includes from an include
#   root its library links, never by climbing out of its own folder past what the build lets it see;
# - in a folder of LAYER_ONLY, which reaches the system through the layer's interface headers
#   alone, a header of GTK, GLib/GIO or the Win32 API. GTK and GLib are not on such a library's
#   include path anyway, but a Windows compiler finds the Win32 headers wherever it looks;
# - in the command line's folder COMMAND_LINE, which starts copies and never runs one, a header of
#   the windows (see window_header) or of the update writer other than those in cli_allowed_headers:
#   the libraries it links publicly would show it all;
# - in the update writer's folder UPDATE, a header of the windows in any source but the copy
#   dialog's own (CopyDlg, CopyDialogView): the copy run and its units have no window in them;
# - in the layer's folder LAYER (its interface and every platform), a header of the program: the
#   layer gives services and is handed the program's content (its dialog layouts, its texts) as
#   data, so that linking a program library into a platform would not make an arrow run up;
# - in the program's resources RESOURCES (its resource ids and dialog layouts, which the copy
#   dialog of the update writer and the windows above it take), a header of the program above them.
# Run as a script:
#   cmake -DFOLDERS="<folder>|..." [-DLAYER_ONLY="<folder>|..."] [-DCOMMAND_LINE=<folder>]
#         [-DUPDATE=<folder>] [-DLAYER=<folder>] [-DRESOURCES=<folder>] [-DSTAMP=<file>]
#         -P RefuseIncludes.cmake
set(include_line "^[ \t]*#[ \t]*include[ \t]*")
set(system_header "[<\"]((gtk|gdk|gio|glib|gobject)/[^>\"]*|glib(-unix)?\\.h|(windows|win[a-z0-9_]*|shellapi|shlobj|commctrl|dbt|oleacc)\\.h)[>\"]")
# The windows: the main window's folder, the program's resources (its resource ids and dialog
# layouts), every dialog's header (a Dlg or Dialog in its name), and the layer's controls and
# window peers.
set(window_header "\"(ui/[^\"]*|resources/[^\"]*|[a-z0-9_/]*(dlg|dialog)[a-z0-9_]*\\.h|platform/(combobox|comboboxmodel|progressbar|windowpeer|unshownwindow)\\.h)\"")
# What the command line takes of the program below it: of the update writer the package's
# fingerprint at the start, the lines in which a copy child reports, and how a verify child ended;
# of the window's folder the drive list's entry texts, which `list` prints as the window lists them.
set(cli_allowed_headers
    "(update/(copyprotocol|packagecontents|packagefingerprint|verifyoutcome)|ui/driveentry)\\.h")
# The program's own folders above the layer, and those above its resources.
set(program_header "\"(app|cli|lang|resources|ui|update)/")
set(above_resources_header "\"(app|cli|ui|update)/")
# The sources of the update writer that are the copy dialog, and alone may see the windows.
set(copy_dialog_sources "/(copydlg|copydialogview)\\.(h|cpp)$")

# The include lines of the sources below `folders` ("|" between them) that match `pattern` once
# lowered in case (Windows' file names are not), as "<source>: <line>" in `result`. Sources whose
# lowered path matches SKIP_SOURCES are passed over, and so are includes of a header that matches
# ALLOWED.
function(find_includes folders pattern result)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "SKIP_SOURCES;ALLOWED" "")
  string(REPLACE "|" ";" folders "${folders}")
  set(found)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
    foreach(source IN LISTS sources)
      string(TOLOWER "${source}" lowered_source)
      if(arg_SKIP_SOURCES AND lowered_source MATCHES "${arg_SKIP_SOURCES}")
        continue()
      endif()
      file(STRINGS ${source} lines REGEX "${include_line}")
      foreach(line IN LISTS lines)
        string(TOLOWER "${line}" lowered)
        if(lowered MATCHES "${include_line}${pattern}" AND
           NOT (arg_ALLOWED AND lowered MATCHES "${include_line}\"${arg_ALLOWED}\""))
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
find_includes("${COMMAND_LINE}" "(${window_header}|\"update/)" command_line
              ALLOWED "${cli_allowed_headers}")
if(command_line)
  list(JOIN command_line "\n  " listed)
  string(APPEND refusals "A header of the windows or of the copy run in the command line, which "
                         "starts copies and never runs one:\n  ${listed}\n")
endif()
find_includes("${UPDATE}" "${window_header}" copy_run
              SKIP_SOURCES "${copy_dialog_sources}")
if(copy_run)
  list(JOIN copy_run "\n  " listed)
  string(APPEND refusals "A header of the windows in the copy run, which has none; only the copy "
                         "dialog shows it:\n  ${listed}\n")
endif()
find_includes("${LAYER}" "${program_header}" layer)
if(layer)
  list(JOIN layer "\n  " listed)
  string(APPEND refusals "A header of the program in the layer, which gives services and is handed "
                         "the program's content as data:\n  ${listed}\n")
endif()
find_includes("${RESOURCES}" "${above_resources_header}" resources)
if(resources)
  list(JOIN resources "\n  " listed)
  string(APPEND refusals "A header of the program above its resources, which are data that the "
                         "windows and the copy dialog take:\n  ${listed}\n")
endif()
if(refusals)
  message(FATAL_ERROR "${refusals}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
