# A header-only library from the host's /usr/include for a cross build. Only its own folder
# is copied into the build, so the cross compiler never sees the host's C library headers.
#   flipwright_host_header_library(TARGET CLI11::CLI11 FOLDER CLI)
function(flipwright_host_header_library)
  cmake_parse_arguments(H "" "TARGET;FOLDER" "" ${ARGN})
  set(source /usr/include/${H_FOLDER})
  set(copy ${CMAKE_BINARY_DIR}/host-headers)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing; install its Debian package for the host")
  endif()
  file(COPY ${source} DESTINATION ${copy})
  if(NOT TARGET ${H_TARGET})
    add_library(${H_TARGET} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${H_TARGET} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${copy}
                                                 INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${copy})
  endif()
endfunction()
