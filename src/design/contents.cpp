// The decoded design's ride type, flags byte and the two scans of its element list.
#include "design/contents.h"

#include <array>
#include <string>
#include <string_view>

namespace flipwright {

namespace {

constexpr std::array<const char*, 85> kRideTypeNames = {
    "Wooden Roller Coaster",
    "Stand-Up Steel Roller Coaster",
    "Suspended Roller Coaster",
    "Inverted Roller Coaster",
    "Steel Mini Roller Coaster",
    "Miniature Railroad",
    "Monorail",
    "Suspended Single-Rail Roller Coaster",
    "Boat Hire",
    "Wooden Crazy Rodent Roller Coaster",
    "Single-Rail Roller Coaster",
    "Car Ride",
    "Whoa Belly",
    "Bobsled Roller Coaster",
    "Observation Tower",
    "Steel Roller Coaster",
    "Water Slide",
    "Mine Train Roller Coaster",
    "Chairlift",
    "Steel Corkcrew Roller Coaster",
    "Hedge Maze",
    "Spiral Slide",
    "Go Karts",
    "Log Flume",
    "River Rapids",
    "Bumper Cars",
    "Swinging Ship",
    "Swinging Inverter Ship",
    "Ice Cream Stall",
    "Fries Stall",
    "Drink Stall",
    "Cotton Candy Stall",
    "Burger Bar",
    "Merry-Go-Round",
    "Balloon Stall",
    "Information Kiosk",
    "Bathroom",
    "Ferris Wheel",
    "Motion Simulator",
    "3D Cinema",
    "Gravitron",
    "Space Rings",
    "Reverse Whoa Belly Roller Coaster",
    "Souvenir Stall",
    "Vertical Roller Coaster",
    "Pizza Stall",
    "Scrambled Eggs",
    "Haunted House",
    "Popcorn Stall",
    "Circus Show",
    "Ghost Train",
    "Steel Twister Roller Coaster",
    "Wooden Twister Roller Coaster",
    "Wooden Side-Friction Roller Coaster",
    "Steel Wild Mouse Roller Coaster",
    "Hot Dog Stall",
    "Exotic Sea-Food Stall",
    "Hat Stall",
    "Candy Apple Stand",
    "Virginia Reel",
    "River Ride",
    "Cycle Monorail",
    "Flying Roller Coaster",
    "Suspended Monorail",
    "(reserved)",
    "Wooden Reverser Roller Coaster",
    "Heartline Twister Roller Coaster",
    "Miniature Golf",
    "(reserved)",
    "Roto-Drop",
    "Flying Saucers",
    "Crooked House",
    "Cycle Railway",
    "Suspended Looping Roller Coaster",
    "Water Coaster",
    "Air Powered Vertical Coaster",
    "Inverted Wild Mouse Coaster",
    "Jet Skis",
    "T-shirt Stall",
    "Raft Ride",
    "Doughnut Shop",
    "Enterprise",
    "Coffee Shop",
    "Fried Chicken Stall",
    "Lemonade Stall",
};

// Both scans start alike: the list lies behind the short or the long header.
int32_t StartList(ByteStream& TrackData, DesignState& state) {
  state.ElementsOffset = HeaderBytes(ReadFlagsByte(TrackData));
  TrackData.SetPosition(static_cast<size_t>(state.ElementsOffset));
  state.ElementCount = 0;
  return state.ElementsOffset;
}

}  // namespace

bool IsMaze(const ByteStream& TrackData) {
  return TrackData.Size() > kRideTypeOffset && TrackData.Data()[kRideTypeOffset] == kHedgeMaze;
}

const char* RideTypeName(unsigned code) {
  return code < kRideTypeNames.size() ? kRideTypeNames[code] : "ERROR!";
}

std::string NoDesignReason(const ByteStream& TrackData) {
  const size_t size = TrackData.Size();
  if (size == 0) {
    return "it is empty";
  }
  const uint8_t* bytes = TrackData.Data();
  const uint8_t rideType = bytes[kRideTypeOffset];
  const uint8_t flags = size > kFlagsOffset ? bytes[kFlagsOffset] : 0;
  const bool maze = rideType == kHedgeMaze;
  const size_t needed = static_cast<size_t>(HeaderBytes(flags)) + (maze ? 4 : 2);
  if (size < needed) {
    return "it is " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
           " once decoded, shorter than a design's header and one " +
           (maze ? "maze entry" : "piece of track") + " (" + std::to_string(needed) + " bytes)";
  }
  const std::string_view name = RideTypeName(rideType);
  if (name == "ERROR!" || name == "(reserved)") {
    return "its ride type, " + std::to_string(rideType) + ", is no ride of the game";
  }
  return "";
}

std::string ElementCountText(uint8_t rideType, int32_t count) {
  return std::to_string(count) + (rideType == kHedgeMaze ? " Maze Entries" : " Track Elements");
}

uint8_t ReadRideType(ByteStream& TrackData) {
  uint8_t type = 255;
  TrackData.SetPosition(kRideTypeOffset);
  TrackData.Read(&type, 1);
  return type;
}

uint8_t ReadFlagsByte(ByteStream& TrackData) {
  uint8_t flags = 0;
  TrackData.SetPosition(kFlagsOffset);
  TrackData.Read(&flags, 1);
  return flags;
}

void CountTrackElements(ByteStream& TrackData, DesignState& state) {
  const auto offset = static_cast<size_t>(StartList(TrackData, state));
  if (TrackData.Size() < offset + 2) {
    return;  // Not even one whole record: no elements.
  }
  // The word keeps what the last read left in it: a short read at the end of the design
  // fills only its low byte, and reads past the end change nothing.
  uint8_t word[2] = {0, 0};
  do {
    TrackData.Read(word, 2);
    ++state.ElementCount;
    if (word[0] == 0xFF) {
      break;
    }
  } while (state.ElementCount <= kMaxTrackElements);
  --state.ElementCount;
  // A list that meets the end of the data before its end marker holds the whole records
  // that are there: the walk past the end only read the last word again, and counting
  // those reads would tell of elements that no file holds, which the element list, the
  // mirror and the CLI's elements never find.
  const auto whole = static_cast<int32_t>((TrackData.Size() - offset) / 2);
  if (state.ElementCount > whole) {
    state.ElementCount = whole;
  }
}

bool HasEndMarker(const ByteStream& TrackData, const DesignState& state) {
  const auto at =
      static_cast<size_t>(state.ElementsOffset) + 2 * static_cast<size_t>(state.ElementCount);
  return state.ElementCount >= kMaxTrackElements ||
         (at < TrackData.Size() && TrackData.Data()[at] == 0xFF);
}

void ScanMaze(ByteStream& TrackData, DesignState& state) {
  const auto offset = static_cast<size_t>(StartList(TrackData, state));
  state.MazeDirection = 0;
  state.MazeMaxX = 0;
  state.MazeMaxY = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t word[2] = {0, 0};
  if (TrackData.Size() < offset + 4) {
    // Not even one whole entry: count what is there as the one entry, with no direction.
    TrackData.Read(&x, 1);
    TrackData.Read(&y, 1);
    state.MazeMaxX = x;
    state.MazeMaxY = y;
    state.ElementCount = 1;
    return;
  }
  do {
    TrackData.Read(&x, 1);
    if (state.MazeMaxX < x) {
      state.MazeMaxX = x;
    }
    TrackData.Read(&y, 1);
    if (state.MazeMaxY < y) {
      state.MazeMaxY = y;
    }
    TrackData.Read(word, 2);
    ++state.ElementCount;
    if (word[1] == kMazeExitMark) {
      state.MazeDirection = word[0];
      break;
    }
  } while (state.ElementCount < kMaxMazeEntries);
}

}  // namespace flipwright
