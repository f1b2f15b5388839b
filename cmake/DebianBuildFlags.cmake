# The hardening flags Debian builds its own packages with, as dpkg-buildflags gives them: fortified
# C library calls (-D_FORTIFY_SOURCE=2), the strong stack protector, format checks, and a link
# with relro and bind-now. They go into every target of an optimized native build on a system
# that has dpkg-buildflags (`make build`, whose build folder `make package` packs), so that the
# .deb holds the programs as Debian would have built them and lintian finds no hardening tag.
#
# QUINTREL_DEB_BUILDFLAGS: AUTO takes the flags for Release, RelWithDebInfo and MinSizeRel builds
# on Linux that are neither sanitizer nor fuzzer builds (_FORTIFY_SOURCE needs the optimizer, and
# the sanitizers bring checks of their own); ON takes them in any build and fails without
# dpkg-buildflags; OFF never takes them.
#
# The optimization and debug flags stay the build type's (RelWithDebInfo is -O2 -g, as Debian's
# default), and the paths in the debug information stay absolute, so that a debugger finds the
# sources of the build folder (the .deb's programs are stripped). Everything else dpkg-buildflags
# reads from the environment counts: DEB_BUILD_MAINT_OPTIONS (after ours, so it wins) and
# DEB_CXXFLAGS_APPEND and its kin.
set(QUINTREL_DEB_BUILDFLAGS AUTO CACHE STRING
    "Build with dpkg-buildflags' hardening flags: AUTO (optimized native Linux builds), ON or OFF")
set_property(CACHE QUINTREL_DEB_BUILDFLAGS PROPERTY STRINGS AUTO ON OFF)
find_program(DPKG_BUILDFLAGS_COMMAND dpkg-buildflags)

set(take_flags OFF)
if(QUINTREL_DEB_BUILDFLAGS STREQUAL "AUTO")
  if(DPKG_BUILDFLAGS_COMMAND AND NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND NOT QUINTREL_SANITIZE
     AND NOT QUINTREL_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(take_flags ON)
  endif()
elseif(QUINTREL_DEB_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS_COMMAND)
    message(FATAL_ERROR "QUINTREL_DEB_BUILDFLAGS is ON, but dpkg-buildflags is missing (package dpkg-dev)")
  endif()
  set(take_flags ON)
endif()

if(take_flags)
  set(maint_options "hardening=+all reproducible=-fixfilepath,-fixdebugpath $ENV{DEB_BUILD_MAINT_OPTIONS}")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
                            ${DPKG_BUILDFLAGS_COMMAND} --get ${kind}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(value UNIX_COMMAND "${value}")
    list(FILTER value EXCLUDE REGEX "^-(g|O.*)$")
    set(deb_${kind} ${value})
  endforeach()
  add_compile_options(${deb_CPPFLAGS} ${deb_CXXFLAGS})
  add_link_options(${deb_LDFLAGS})
  list(JOIN deb_CPPFLAGS " " shown_cppflags)
  list(JOIN deb_CXXFLAGS " " shown_cxxflags)
  list(JOIN deb_LDFLAGS " " shown_ldflags)
  message(STATUS "dpkg-buildflags: ${shown_cppflags} ${shown_cxxflags}; linking with ${shown_ldflags}")
endif()
