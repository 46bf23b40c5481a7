// Texts across the Windows boundary. Inside, the program holds every text and path as
// UTF-8; Windows takes and gives them as UTF-16 through its wide-character functions,
// which reach every name a file can have, where the ANSI ones reach only the code page's.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace flipwright::platform {

std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view wide);

// A path for the wide file functions. One too long for the system's classic limit
// (MAX_PATH) is made absolute and given the "\\?\" prefix that lifts the limit; a
// shorter one is left as it is, relative or not.
std::wstring WidePath(const std::string& utf8Path);

}  // namespace flipwright::platform

#endif
