# `cmake --install` lays out the program's folder as the prefix (by default /opt/quintrel): the
# program beside PROG/ and the manuals, a link bin/quintrel, a .desktop file and the icon in the
# hicolor theme under share/. CPack packs the same folder as a .tar.gz.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/quintrel CACHE PATH "The program's folder" FORCE)
endif()

install(TARGETS quintrel RUNTIME DESTINATION .)
install(DIRECTORY ${QUINTREL_RUN_DIR}/PROG DESTINATION .)
install(DIRECTORY ${QUINTREL_RUN_DIR}/ DESTINATION . FILES_MATCHING PATTERN "*.pdf" PATTERN "PROG" EXCLUDE)
install(FILES ${QUINTREL_ICON_DIR}/quintrel-32.png DESTINATION share/icons/hicolor/32x32/apps RENAME quintrel.png)
install(FILES ${QUINTREL_ICON_DIR}/quintrel-16.png DESTINATION share/icons/hicolor/16x16/apps RENAME quintrel.png)
# The link and the .desktop file name the folder the install really goes to (--prefix, DESTDIR).
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${root}/bin\")
  file(CREATE_LINK ../quintrel \"\${root}/bin/quintrel\" SYMBOLIC)
  file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/quintrel.desktop.in\" entry)
  string(REPLACE \"@FOLDER@\" \"\${CMAKE_INSTALL_PREFIX}\" entry \"\${entry}\")
  file(WRITE \"\${root}/share/applications/quintrel.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \${root}/bin/quintrel, \${root}/share/applications/quintrel.desktop\")
")

set(CPACK_PACKAGE_NAME quintrel)
set(CPACK_PACKAGE_VENDOR "Quintrel")
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME quintrel-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
# The archive holds opt/quintrel/...: unpacked at / it is the installed folder.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/quintrel)
set(CPACK_SET_DESTDIR ON)
include(CPack)
