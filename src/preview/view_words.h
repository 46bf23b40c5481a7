// The words around every view of a design's two states, as opened and as it is now: the
// windows' Design dialog, flipwright-cli's elements --mirrored and the page all take them
// from here, so that a player reads the same words wherever the two lists stand.
#pragma once

namespace flipwright::preview {

inline constexpr const char* kDesignCaptionPrefix = "Design - ";
inline constexpr const char* kAsOpenedHeading = "As opened";
inline constexpr const char* kAsItIsNowHeading = "As it is now";
// Put before a row that differs from its neighbour in the other list, and before one that
// does not, so that the two line up.
inline constexpr const char* kChangedRowMark = "* ";
inline constexpr const char* kUnchangedRowMark = "  ";

}  // namespace flipwright::preview
