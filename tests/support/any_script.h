// For tests that make files named in other scripts.
//   ASSERT_TRUE(test::CanNameFilesInAnyScript(folder));
// Under Wine a Windows name becomes a Unix one through the Unix locale, and under the C
// locale a name outside ASCII cannot be made at all: the file functions then say only
// "File not found", which reads as a fault of the program. This says what is missing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "support/test_files.h"

namespace flipwright::test {

inline ::testing::AssertionResult CanNameFilesInAnyScript(const std::filesystem::path& folder) {
  const std::filesystem::path probe =
      folder / PathOf("\xE3\x82\xB8\xE3\x82\xA7\xE3\x83\x83\xE3\x83\x88 \xF0\x9F\x8E\xA2 probe");
  bool made = false;
  {
    std::ofstream file(probe, std::ios::binary);
    made = file.good();
  }
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  if (made) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "cannot make a file named in another script in " << Utf8Of(folder)
         << ": under Wine this needs a UTF-8 locale (LANG=C.UTF-8), through which Wine "
            "names Windows files as Unix ones";
}

}  // namespace flipwright::test
