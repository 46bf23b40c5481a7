// FoundTrackFolder printed by its members in a failed expectation, not as raw bytes.
#pragma once

#include <ostream>

#include "platform/track_folder_search.h"

namespace flipwright::platform {

inline void PrintTo(const FoundTrackFolder& f, std::ostream* os) {
  *os << "{" << f.Folder << ", " << SourceName(f.Source) << ", " << f.Via << ", "
      << GameName(f.Game) << "}";
}

}  // namespace flipwright::platform
