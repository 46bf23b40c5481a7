# CLI11 for a cross build: the host's headers (libcli11-dev), see HostHeaderOnly.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaderOnly.cmake)
flipwright_host_header_library(TARGET CLI11::CLI11 FOLDER CLI)
set(CLI11_FOUND TRUE)
