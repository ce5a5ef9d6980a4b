# torv_library(NAME DIR [EXCLUDE files...] DEPS libs...): a static library of the .cpp files of DIR.
function(torv_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;ONLY;DEPS" ${ARGN})
  if(ARG_ONLY)
    set(sources ${ARG_ONLY})
    list(TRANSFORM sources PREPEND ${dir}/)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(excluded ${ARG_EXCLUDE})
      list(REMOVE_ITEM sources ${dir}/${excluded})
    endforeach()
  endif()
  if(NOT sources)
    # A subsystem whose folder holds only headers so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# torv_writer_module(NAME OUTPUT_NAME ENTRY_SOURCE WRITERS_LIBRARY): a module of writers that the
# first run asking for them loads, as torvridx-OUTPUT_NAME's file in the build's module folder.
# Its entry point is the one symbol it exports; the libraries inside it keep theirs to themselves.
# Every program that prints can use it, so it is built with them.
function(torv_writer_module name output_name entry_source writers)
  add_library(${name} MODULE ${entry_source})
  target_link_libraries(${name} PRIVATE ${writers})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${output_name} PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${TORV_MODULE_OUTPUT_DIR})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT TORV_SANITIZE AND NOT TORV_FUZZ)
    # The sanitizers' runtime is the program's, so only a plain module can be checked alone.
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  add_dependencies(torv_output ${name})
endfunction()

# torv_tests(NAME DIR DEPS libs...): a GoogleTest binary of the *_test.cpp files of DIR.
function(torv_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORV_BIN_DIR="${CMAKE_BINARY_DIR}/bin" TORV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LANG=C.UTF-8")
endfunction()
