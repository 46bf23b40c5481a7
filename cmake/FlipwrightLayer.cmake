# The layering as the compiler keeps it: each folder of src/ is one library, and its headers
# are reachable only through an include root of its own, which holds nothing but a link to
# that folder under its own name ("design/" for src/design). A target sees the roots of the
# libraries it links (PUBLIC ones passed on), so an include of a layer it may not know is
# not found and fails to compile.
#   flipwright_layer(flipwright_design design)
function(flipwright_layer target folder)
  string(REPLACE "/" "_" root_name ${folder})
  set(root ${CMAKE_BINARY_DIR}/layers/${root_name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# An operating system's headers cannot be kept out by include paths, so for a layer that
# may know none of them the build looks at its files: an include of <something.h> (the C
# and system headers; the C++ library has its own names) stops the build.
#   flipwright_no_system_headers(flipwright_design)
function(flipwright_no_system_headers target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  set(files ${headers})
  foreach(source ${sources})
    list(APPEND files ${folder}/${source})
  endforeach()
  string(REPLACE ";" "|" file_list "${files}")  # one argument for the shell
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_no_system_headers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFILES=${file_list} -P ${PROJECT_SOURCE_DIR}/cmake/NoSystemHeaders.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/NoSystemHeaders.cmake
    COMMENT "Looking for system headers in ${target}"
    VERBATIM)
  add_custom_target(${target}_no_system_headers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_no_system_headers)
endfunction()
