# cmake --install BUILD --prefix DIR: the programs a user runs into DIR/bin, each with its manual
# page man/man1/NAME.1 (the project's version filled in) into DIR/share/man/man1, and the PDF
# writers' module into DIR/lib/torvridx, where the programs look for it. torvridx and
# torvmenu exist only where the terminal library was found. TORV_INSTALLED_PROGRAMS lists what
# is installed, for the install test.
set(TORV_INSTALLED_PROGRAMS "")
foreach(program torvridx torvridx-headless torvinit torvmenu torvsample torvgedcom)
  if(TARGET ${program})
    set(page ${CMAKE_BINARY_DIR}/man/man1/${program}.1)
    configure_file(${CMAKE_SOURCE_DIR}/man/man1/${program}.1 ${page} @ONLY)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND TORV_INSTALLED_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS torv_pdf_module LIBRARY DESTINATION ${TORV_MODULE_DIR})
