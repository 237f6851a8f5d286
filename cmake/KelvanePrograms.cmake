# The programs are built into one folder, ${KELVANE_BIN_DIR}, with the cable
# library beside them in LIB, as they are installed.
set(KELVANE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# kelvane_program(<target>): puts the executable in the common program folder
# and installs it.
function(kelvane_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVANE_BIN_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
