set(deb_dir ${CMAKE_CURRENT_SOURCE_DIR}/deb)

# The desktop's files, written by the build from their templates: the .desktop file and the
# AppStream metainfo, named after the desktop id, their name and summary in every language of the
# program's own language table (the window's title and step 4), the metainfo's releases those of
# the Debian changelog (DesktopFiles.cpp). AppStream takes a screenshot from the web only: the
# address where docs/linux-main-window.png is published (a placeholder of the project's until it
# is).
set(QUINTREL_HOMEPAGE "https://example.org/quintrel/" CACHE STRING "The project's web page")
set(QUINTREL_SCREENSHOT_URL "${QUINTREL_HOMEPAGE}linux-main-window.png" CACHE STRING
    "Where docs/linux-main-window.png is published, for the AppStream metainfo")
add_executable(desktop_files DesktopFiles.cpp)
target_link_libraries(desktop_files PRIVATE quintrel_lang)
set(desktop_file ${QUINTREL_DESKTOP_DIR}/${QUINTREL_APP_ID}.desktop)
set(metainfo_file ${QUINTREL_DESKTOP_DIR}/${QUINTREL_APP_ID}.metainfo.xml)
# The values the metainfo takes, in a file that changes with them, so that it is written again.
set(metainfo_values APP_ID=${QUINTREL_APP_ID} HOMEPAGE=${QUINTREL_HOMEPAGE}
                    SCREENSHOT=${QUINTREL_SCREENSHOT_URL})
file(CONFIGURE OUTPUT ${QUINTREL_DESKTOP_DIR}/metainfo-values.txt CONTENT "${metainfo_values}\n")
# The folder stays @FOLDER@ until the install, which knows it.
add_custom_command(OUTPUT ${desktop_file}
  COMMAND desktop_files ${CMAKE_CURRENT_SOURCE_DIR}/quintrel.desktop.in ${desktop_file}
          FOLDER=@FOLDER@
  DEPENDS desktop_files ${CMAKE_CURRENT_SOURCE_DIR}/quintrel.desktop.in
  COMMENT "Writing ${QUINTREL_APP_ID}.desktop in the program's languages"
  VERBATIM)
add_custom_command(OUTPUT ${metainfo_file}
  COMMAND desktop_files ${CMAKE_CURRENT_SOURCE_DIR}/quintrel.metainfo.xml.in ${metainfo_file}
          --changelog ${deb_dir}/changelog ${metainfo_values}
  DEPENDS desktop_files ${CMAKE_CURRENT_SOURCE_DIR}/quintrel.metainfo.xml.in ${deb_dir}/changelog
          ${QUINTREL_DESKTOP_DIR}/metainfo-values.txt
  COMMENT "Writing ${QUINTREL_APP_ID}.metainfo.xml in the program's languages"
  VERBATIM)
add_custom_target(desktop_entries ALL DEPENDS ${desktop_file} ${metainfo_file})
add_dependencies(quintrel desktop_entries)

# `cmake --install` lays out the program's folder as the prefix (by default /opt/quintrel): the
# program beside PROG/ and the manuals, a link bin/quintrel, the .desktop file, the metainfo and
# the icon in the hicolor theme under share/. CPack packs the same folder as a .tar.gz, and as a
# .deb that keeps the folder in /opt/quintrel but puts the link, the .desktop file, the metainfo
# and the icons under /usr, where the system, the desktop and the software centres look for them,
# and does not own PROG/: the administrator's update package there outlives reinstalls, upgrades
# and removal (deb/DebLayout.cmake, deb/postinst, deb/prerm).
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/quintrel CACHE PATH "The program's folder" FORCE)
endif()

install(TARGETS quintrel quintrel-cli quintrel-copy RUNTIME DESTINATION .)
install(DIRECTORY ${QUINTREL_RUN_DIR}/PROG DESTINATION .)
install(DIRECTORY ${QUINTREL_RUN_DIR}/ DESTINATION . FILES_MATCHING PATTERN "*.pdf" PATTERN "PROG" EXCLUDE)
foreach(size IN LISTS QUINTREL_ICON_SIZES)
  install(FILES ${QUINTREL_ICON_DIR}/quintrel-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quintrel.png)
endforeach()
# The link and the .desktop file name the folder the install really goes to (--prefix, DESTDIR).
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/bin\")
  file(CREATE_LINK ../quintrel \"\${root}/bin/quintrel\" SYMBOLIC)
  file(READ \"${desktop_file}\" entry)
  string(REPLACE \"@FOLDER@\" \"\${CMAKE_INSTALL_PREFIX}\" entry \"\${entry}\")
  file(WRITE \"\${root}/share/applications/${QUINTREL_APP_ID}.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${root}/bin/quintrel, \${root}/share/applications/${QUINTREL_APP_ID}.desktop\")
")
install(FILES ${metainfo_file} DESTINATION share/metainfo)

# The package's version is the project's; the newest entry of the package's changelog names it.
file(STRINGS ${deb_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^quintrel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${deb_dir}/changelog: the newest entry must be version ${PROJECT_VERSION}")
endif()
file(STRINGS ${deb_dir}/quintrel.1 manual_title LIMIT_COUNT 1)
if(NOT manual_title MATCHES "\"Quintrel ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "${deb_dir}/quintrel.1: the title must name Quintrel ${PROJECT_VERSION}")
endif()

set(QUINTREL_DEB_MAINTAINER "The Quintrel developers <quintrel@example.org>"
    CACHE STRING "Maintainer of the .deb: a name and an e-mail address")

set(CPACK_PACKAGE_NAME quintrel)
set(CPACK_PACKAGE_VENDOR "The Quintrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "copies the Torvix system update to a USB flash drive")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quintrel prepares a system update for the Torvix machine: pick a USB\n"
  "flash drive and press Copy, and it copies the update package from its\n"
  "PROG folder to the drive, with a progress bar. The program, the update\n"
  "package and the manuals are in /opt/quintrel.")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
# The archive holds opt/quintrel/...: unpacked at / it is the installed folder.
set(CPACK_PACKAGE_FILE_NAME quintrel-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/quintrel)
set(CPACK_SET_DESTDIR ON)

# The .deb: quintrel_<version>_<arch>.deb, its dependencies read from the program's libraries.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUINTREL_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${deb_dir}/preinst ${deb_dir}/postinst ${deb_dir}/prerm ${deb_dir}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${deb_dir}/DebLayout.cmake)
set(CPACK_QUINTREL_DEB_DIR ${deb_dir})
include(CPack)
