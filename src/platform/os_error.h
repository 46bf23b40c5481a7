// The text a person reads for a failed system call.
#pragma once

#include <string>

namespace flipwright::platform {

#ifdef _WIN32
std::string SystemErrorText(unsigned long err);  // a GetLastError() code
#else
std::string SystemErrorText(int err);  // an errno value
#endif

}  // namespace flipwright::platform
