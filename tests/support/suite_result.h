// What a GoogleTest suite's process tells ctest: that a test failed, that every test ran
// and passed, or that none failed but some skipped themselves (a tmpfs that cannot be
// mounted, a user that cannot be taken). ctest shows the last as skipped, not as passed:
// flipwright_add_test gives every suite SKIP_RETURN_CODE kSkippedSuite.
//   kSkippedSuite           the exit status of a suite with skipped tests and no failure
//   SuiteResult(failed)     the exit status for RUN_ALL_TESTS()'s result
#pragma once

#include <gtest/gtest.h>

namespace flipwright::test {

// cmake/FlipwrightTest.cmake's, which ctest is told too.
inline constexpr int kSkippedSuite = FLIPWRIGHT_SKIPPED_SUITE;

inline int SuiteResult(int failed) {
  if (failed == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) {
    return kSkippedSuite;
  }
  return failed;
}

}  // namespace flipwright::test
