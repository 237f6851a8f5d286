# The programs are built into one folder, ${KELVANE_BIN_DIR}, with the cable
# library beside them in LIB, and installed the same way into their own program
# folder ${KELVANE_INSTALL_DIR} (Kelvane and kelvane-calc read the LIB folder
# beside their own executable), with links in the usual bin folder.
set(KELVANE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KELVANE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kelvane)
set(KELVANE_LINK_DIR ${CMAKE_BINARY_DIR}/bin-links)

# kelvane_program(<target>): puts the executable in the common program folder,
# installs it into the program folder and links it from bin. The link is
# relative and made here in the build tree, then installed as a link like any
# other file, so it follows the prefix and DESTDIR given at install time.
function(kelvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVANE_BIN_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${KELVANE_INSTALL_DIR})
  # Only the relative path between the two folders matters, so any prefix
  # gives the same link.
  file(RELATIVE_PATH link_target /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${KELVANE_INSTALL_DIR}/${target})
  file(MAKE_DIRECTORY ${KELVANE_LINK_DIR})
  file(CREATE_LINK ${link_target} ${KELVANE_LINK_DIR}/${target} SYMBOLIC)
  install(FILES ${KELVANE_LINK_DIR}/${target} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
