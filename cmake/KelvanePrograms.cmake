# The programs are built into one folder, ${KELVANE_BIN_DIR}, with the cable
# library beside them in LIB, and installed the same way into their own program
# folder ${KELVANE_INSTALL_DIR} (Kelvane and kelvane-calc read the LIB folder
# beside their own executable), with links in the usual bin folder.
set(KELVANE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KELVANE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kelvane)

# kelvane_program(<target>): puts the executable in the common program folder,
# installs it into the program folder and links it from bin.
function(kelvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVANE_BIN_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${KELVANE_INSTALL_DIR})
  file(RELATIVE_PATH link_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${KELVANE_INSTALL_DIR}/${target})
  install(CODE "
    set(bindir \"\$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bindir}\")
    file(CREATE_LINK \"${link_target}\" \"\${bindir}/${target}\" SYMBOLIC)
    message(STATUS \"Linking: \${bindir}/${target} -> ${link_target}\")")
endfunction()
