# SPDX-License-Identifier: GPL-3.0-or-later
# The programs are built into one folder, ${KELVANE_BIN_DIR}, with the cable
# library beside them in LIB, and installed the same way into their own program
# folder ${KELVANE_INSTALL_DIR} (Kelvane and kelvane-calc read the LIB folder
# beside their own executable), with links in the usual bin folder.
#
# The cable library is read-only data the same on every architecture, so it is
# installed under ${KELVANE_DATA_INSTALL_DIR} (share/kelvane/LIB), with a
# relative link LIB in the program folder where the programs look for it.
set(KELVANE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KELVANE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kelvane)
set(KELVANE_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kelvane)
set(KELVANE_LINK_DIR ${CMAKE_BINARY_DIR}/bin-links)

# kelvane_install_link(<link> <target> <folder>): installs into <folder> (relative to
# the prefix) a relative symbolic link named <link> to <target> (also relative to
# the prefix). The link is made here in the build tree and installed as a file,
# so it follows the prefix and DESTDIR given at install time; only the relative
# path between the two folders matters, so any prefix gives the same link.
function(kelvane_install_link link target folder)
  file(RELATIVE_PATH link_target /prefix/${folder} /prefix/${target})
  file(MAKE_DIRECTORY ${KELVANE_LINK_DIR}/${folder})
  file(CREATE_LINK ${link_target} ${KELVANE_LINK_DIR}/${folder}/${link} SYMBOLIC)
  install(FILES ${KELVANE_LINK_DIR}/${folder}/${link} DESTINATION ${folder})
endfunction()

# kelvane_program(<target>): puts the executable in the common program folder,
# installs it into the program folder and links it from bin.
function(kelvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVANE_BIN_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${KELVANE_INSTALL_DIR})
  kelvane_install_link(${target} ${KELVANE_INSTALL_DIR}/${target} ${CMAKE_INSTALL_BINDIR})
endfunction()
