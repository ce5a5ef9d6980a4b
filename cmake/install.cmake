# cmake --install BUILD --prefix DIR: the programs a user runs into DIR/bin, each with its manual
# page man/man1/NAME.1 (the project's version filled in) into DIR/share/man/man1, and the PDF
# writers' and the web index's modules into DIR/lib/torvridx, where the programs look for them. torvridx and
# torvmenu exist only where the terminal library was found. TORV_INSTALLED_PROGRAMS lists what
# is installed, for the install test.
# The page `source` with @PROJECT_VERSION@ replaced, written to `page`. Only that word is
# replaced: the pages hold other words between @ signs (GEDCOM identifiers such as @I1@).
function(torv_manual_page source page)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" text "${text}")
  file(WRITE ${page}.new "${text}")
  configure_file(${page}.new ${page} COPYONLY)
endfunction()

set(TORV_INSTALLED_PROGRAMS "")
foreach(program torvridx torvridx-headless torvinit torvmenu torvsample torvgedcom)
  if(TARGET ${program})
    set(page ${CMAKE_BINARY_DIR}/man/man1/${program}.1)
    torv_manual_page(${CMAKE_SOURCE_DIR}/man/man1/${program}.1 ${page})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND TORV_INSTALLED_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS torv_pdf_module torv_web_module LIBRARY DESTINATION ${TORV_MODULE_DIR})
