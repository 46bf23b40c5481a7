// The scratch file of a fuzz target that takes its input through the file loader: one per
// process, on a memory file system where there is one, so that the loader is part of every
// run without the cost of a disk.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"

namespace flipwright::fuzz {

// The path of the process's scratch file, named stem-<pid>.extension.
inline std::string ScratchPath(const char* stem, const char* extension) {
  const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(dir) + "/" + stem + "-" + std::to_string(::getpid()) + "." + extension;
}

// Writes the bytes as the whole of the file at path.
inline void WriteScratch(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(f != nullptr);
  FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);
}

}  // namespace flipwright::fuzz
