// GoogleTest's Notification for the compiler's win32 thread model, which has no std::mutex
// or std::condition_variable for GoogleTest's own. Force-included ahead of everything:
// GoogleTest's sources get the class, the test suites only its name, which is all that
// GoogleTest's headers use on Windows.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

#ifdef FLIPWRIGHT_GTEST_NOTIFICATION_DEFINITION
#include <windows.h>

namespace testing::internal {

// Lets threads wait until the controlling thread notifies them, once.
class Notification {
 public:
  Notification() : Event(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(Event); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  void Notify() { SetEvent(Event); }
  void WaitForNotification() { WaitForSingleObject(Event, INFINITE); }

 private:
  HANDLE Event;
};

}  // namespace testing::internal
#else
namespace testing::internal {
class Notification;
}  // namespace testing::internal
#endif
