# nlohmann-json for a cross build: the host's headers (nlohmann-json3-dev), see
# HostHeaderOnly.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/HostHeaderOnly.cmake)
flipwright_host_header_library(TARGET nlohmann_json::nlohmann_json FOLDER nlohmann)
set(nlohmann_json_FOUND TRUE)
