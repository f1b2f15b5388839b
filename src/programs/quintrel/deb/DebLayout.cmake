# Run by CPack on each package's staging folder before it is packed. For the .deb it moves the
# desktop's files out of the program's folder to /usr (the link /usr/bin/quintrel, the .desktop
# file, the AppStream metainfo, the icons) and the sample update package to /usr/share/quintrel/sample/PROG, from where the
# maintainer scripts put it into the program's folder while that holds no package; and it adds the
# files Debian asks of every package: copyright, changelog, manual page and the lintian overrides,
# and the bash completion of the quintrel command.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(folder ${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY "${root}${folder}/share/applications")
  message(FATAL_ERROR "no program folder staged at ${root}${folder}")
endif()

set(doc ${root}/usr/share/doc/${CPACK_PACKAGE_NAME})
set(sample ${root}/usr/share/${CPACK_PACKAGE_NAME}/sample)
file(MAKE_DIRECTORY ${root}/usr/bin ${root}/usr/share/man/man1 ${root}/usr/share/lintian/overrides
     ${doc} ${sample})
file(RENAME ${root}${folder}/PROG ${sample}/PROG)
file(RENAME ${root}${folder}/share/applications ${root}/usr/share/applications)
file(RENAME ${root}${folder}/share/icons ${root}/usr/share/icons)
file(RENAME ${root}${folder}/share/metainfo ${root}/usr/share/metainfo)
file(REMOVE_RECURSE ${root}${folder}/share ${root}${folder}/bin)
# From /usr to /opt: an absolute link, as links between top-level folders are.
file(CREATE_LINK ${folder}/quintrel ${root}/usr/bin/quintrel SYMBOLIC)

set(deb_dir ${CPACK_QUINTREL_DEB_DIR})
file(COPY_FILE ${deb_dir}/copyright ${doc}/copyright)
file(MAKE_DIRECTORY ${root}/usr/share/bash-completion/completions)
file(COPY_FILE ${deb_dir}/quintrel.bash-completion
     ${root}/usr/share/bash-completion/completions/quintrel)
file(COPY_FILE ${deb_dir}/lintian-overrides ${root}/usr/share/lintian/overrides/quintrel)
# Compressed as Debian wants them: the most, and without a time stamp.
foreach(pair "changelog=${doc}/changelog.gz" "quintrel.1=${root}/usr/share/man/man1/quintrel.1.gz")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  execute_process(COMMAND gzip -9nc ${deb_dir}/${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
