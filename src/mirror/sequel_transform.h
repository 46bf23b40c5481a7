// Make Mirror Image and Reverse of a design of the sequel: the whole body rebuilt from its
// lists, the header and whatever follows the lists kept where they are.
#pragma once

#include <cstdint>
#include <string>

#include "design/byte_stream.h"
#include "design/design_state.h"

namespace flipwright {

// What a transform of the sequel's design could not carry: objects whose shape the game
// keeps in the object's own file, not in the design.
struct SequelLeftOut {
  int32_t LargeObjects = 0;
  int32_t Banners = 0;
  int32_t SmallObjects = 0;  // kept, but their pictures are the game's, not mirrored
};

// The mirror image across the line of the start heading (y to -y; a maze kept on its own
// tiles), every piece by its left/right partner, entrances, scenery and maze walls with it;
// large objects and banners left out. The body keeps its size. Throws CannotTransform,
// with body unchanged, for a design it cannot mirror.
SequelLeftOut MirrorSequelDesign(ByteStream& body, DesignState& state);

// The track driven the other way, the whole design turned half round about the edge between
// its first two tiles; banners left out. Only for a ride whose operating mode closes its
// circuit; throws CannotReverse, with body unchanged, otherwise.
SequelLeftOut ReverseSequelDesign(ByteStream& body, DesignState& state);

// What the player is told of what a transform left out or could not change: empty when
// nothing was. mirrored: whether the mirror is among what was done.
std::string LeftOutText(const SequelLeftOut& leftOut, bool mirrored);

}  // namespace flipwright
