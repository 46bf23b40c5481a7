// The test main of every suite that has none of its own: GoogleTest's, but a suite in
// which tests skipped themselves says so to ctest.
#include <gtest/gtest.h>

#include "support/suite_result.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return flipwright::test::SuiteResult(RUN_ALL_TESTS());
}
