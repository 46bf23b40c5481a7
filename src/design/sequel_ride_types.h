// The sequel's ride types by code, each with its kind, and the rides named after their vehicle.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace flipwright {

// Holds two constant tables that put names to a sequel's design: one indexed by the ride type
// byte, the other searched by vehicle name. SequelRideTypeName tries the vehicle first and falls
// back on the ride type, so a vehicle found here hides the type's own name. SequelRideFault uses
// the first table alone, and the kind there, not the name, decides whether a ride type is refused.
// Both tables are built at compile time and need no setup before use.
enum class SequelRideKind : uint8_t { Unknown, TrackedRide, Maze, FlatRide };

// One entry of the table by code. Name and Kind are independent: an entry may have a kind and no
// name, so test Kind to learn whether a code is known.
struct SequelRideType {
  std::string_view Name;  // empty where the list names no ride
  // The default matters: a code the table never assigns keeps it, and SequelRideFault then says
  // that the type is no ride of the game.
  SequelRideKind Kind = SequelRideKind::Unknown;
};

// One entry for each value a byte can take, so a code read from a file is looked up without a
// range check. The names are views of string literals, which last as long as the program. Filling
// the array by index keeps each code beside its ride and lets codes be left out without shifting
// those after them.
inline constexpr std::array<SequelRideType, 256> kSequelRideTypes = [] {
  // The braces give each entry an empty name and the kind Unknown before the known codes are
  // filled in.
  std::array<SequelRideType, 256> types{};
  types[0x00] = {"Spiral Roller Coaster", SequelRideKind::TrackedRide};
  types[0x01] = {"Stand-up Roller Coaster", SequelRideKind::TrackedRide};
  types[0x02] = {"Suspended Swinging Coaster", SequelRideKind::TrackedRide};
  types[0x03] = {"Inverted Roller Coaster", SequelRideKind::TrackedRide};
  types[0x04] = {"Junior Roller Coaster", SequelRideKind::TrackedRide};
  types[0x05] = {"Miniature Railway", SequelRideKind::TrackedRide};
  types[0x06] = {"Monorail", SequelRideKind::TrackedRide};
  types[0x07] = {"Mini Suspended Coaster", SequelRideKind::TrackedRide};
  types[0x08] = {"Boat Hire", SequelRideKind::TrackedRide};
  types[0x09] = {"Wooden Wild Mouse", SequelRideKind::TrackedRide};
  types[0x0A] = {"Steeplechase", SequelRideKind::TrackedRide};
  types[0x0B] = {"Car Ride", SequelRideKind::TrackedRide};
  types[0x0C] = {"Launched Freefall", SequelRideKind::TrackedRide};
  types[0x0D] = {"Bobsleigh Coaster", SequelRideKind::TrackedRide};
  types[0x0E] = {"Observation Tower", SequelRideKind::TrackedRide};
  types[0x0F] = {"Looping Roller Coaster", SequelRideKind::TrackedRide};
  types[0x10] = {"Dinghy Slide", SequelRideKind::TrackedRide};
  types[0x11] = {"Mine Train Coaster", SequelRideKind::TrackedRide};
  types[0x12] = {"Chairlift", SequelRideKind::TrackedRide};
  types[0x13] = {"Corkscrew Roller Coaster", SequelRideKind::TrackedRide};
  // The one entry of this kind. SequelRideFault refuses only Unknown and FlatRide by kind, so a
  // maze passes that test and is then judged by its tiles, which it looks at when lists.Maze is
  // set.
  types[0x14] = {"Maze", SequelRideKind::Maze};
  types[0x15] = {"Spiral Slide", SequelRideKind::FlatRide};
  types[0x16] = {"Go Karts", SequelRideKind::TrackedRide};
  types[0x17] = {"Log Flume", SequelRideKind::TrackedRide};
  types[0x18] = {"River Rapids", SequelRideKind::TrackedRide};
  types[0x19] = {"Bumper Cars", SequelRideKind::FlatRide};
  types[0x1A] = {"Pirate Ship", SequelRideKind::FlatRide};
  types[0x1B] = {"Swinging Inverter Ship", SequelRideKind::FlatRide};
  // Stalls and facilities share the kind of the flat rides, because SequelRideFault refuses them
  // all with the same text.
  types[0x1C] = {"Food Stall", SequelRideKind::FlatRide};
  // A kind without a name: SequelRideTypeName gives "unknown ride type 0x1D", while
  // SequelRideFault still calls it a flat ride or stall and leaves out the name in brackets.
  types[0x1D] = {"", SequelRideKind::FlatRide};
  types[0x1E] = {"Drink Stall", SequelRideKind::FlatRide};
  types[0x1F] = {"", SequelRideKind::FlatRide};
  types[0x20] = {"Shop", SequelRideKind::FlatRide};
  types[0x21] = {"Merry-Go-Round", SequelRideKind::FlatRide};
  types[0x22] = {"", SequelRideKind::FlatRide};
  types[0x23] = {"Information Kiosk", SequelRideKind::FlatRide};
  types[0x24] = {"Toilets", SequelRideKind::FlatRide};
  types[0x25] = {"Ferris Wheel", SequelRideKind::FlatRide};
  types[0x26] = {"Motion Simulator", SequelRideKind::FlatRide};
  types[0x27] = {"3D Cinema", SequelRideKind::FlatRide};
  types[0x28] = {"Top Spin", SequelRideKind::FlatRide};
  types[0x29] = {"Space Rings", SequelRideKind::FlatRide};
  types[0x2A] = {"Reverse Freefall Coaster", SequelRideKind::TrackedRide};
  types[0x2B] = {"Lift", SequelRideKind::TrackedRide};
  types[0x2C] = {"Vertical Drop Roller Coaster", SequelRideKind::TrackedRide};
  types[0x2D] = {"Cash Machine", SequelRideKind::FlatRide};
  types[0x2E] = {"Twist", SequelRideKind::FlatRide};
  types[0x2F] = {"Haunted House", SequelRideKind::FlatRide};
  types[0x30] = {"First Aid Room", SequelRideKind::FlatRide};
  types[0x31] = {"Circus Show", SequelRideKind::FlatRide};
  types[0x32] = {"Ghost Train", SequelRideKind::TrackedRide};
  types[0x33] = {"Twister Roller Coaster", SequelRideKind::TrackedRide};
  types[0x34] = {"Wooden Roller Coaster", SequelRideKind::TrackedRide};
  types[0x35] = {"Side-Friction Roller Coaster", SequelRideKind::TrackedRide};
  types[0x36] = {"Wild Mouse", SequelRideKind::TrackedRide};
  // The same code as kMultiDimensionCoaster in sequel_design.h; the two must stay in step.
  types[0x37] = {"Multi-Dimension Roller Coaster", SequelRideKind::TrackedRide};
  types[0x38] = {"", SequelRideKind::FlatRide};
  types[0x39] = {"Flying Roller Coaster", SequelRideKind::TrackedRide};
  types[0x3A] = {"", SequelRideKind::FlatRide};
  types[0x3B] = {"Virginia Reel", SequelRideKind::TrackedRide};
  types[0x3C] = {"Splash Boats", SequelRideKind::TrackedRide};
  types[0x3D] = {"Mini Helicopters", SequelRideKind::TrackedRide};
  types[0x3E] = {"Lay-down Roller Coaster", SequelRideKind::TrackedRide};
  types[0x3F] = {"Suspended Monorail", SequelRideKind::TrackedRide};
  // 0x40 is passed over, so it keeps the default entry and reads as "unknown ride type 0x40".
  types[0x41] = {"Reverser Roller Coaster", SequelRideKind::TrackedRide};
  types[0x42] = {"Heartline Twister Coaster", SequelRideKind::TrackedRide};
  types[0x43] = {"Mini Golf", SequelRideKind::TrackedRide};
  types[0x44] = {"Giga Coaster", SequelRideKind::TrackedRide};
  types[0x45] = {"Roto-Drop", SequelRideKind::TrackedRide};
  types[0x46] = {"Flying Saucers", SequelRideKind::FlatRide};
  types[0x47] = {"Crooked House", SequelRideKind::FlatRide};
  types[0x48] = {"Monorail Cycles", SequelRideKind::TrackedRide};
  types[0x49] = {"Compact Inverted Coaster", SequelRideKind::TrackedRide};
  types[0x4A] = {"Water Coaster", SequelRideKind::TrackedRide};
  types[0x4B] = {"Air Powered Vertical Coaster", SequelRideKind::TrackedRide};
  types[0x4C] = {"Inverted Hairpin Coaster", SequelRideKind::TrackedRide};
  types[0x4D] = {"Magic Carpet", SequelRideKind::FlatRide};
  types[0x4E] = {"Submarine Ride", SequelRideKind::TrackedRide};
  types[0x4F] = {"River Rafts", SequelRideKind::TrackedRide};
  types[0x50] = {"", SequelRideKind::FlatRide};
  types[0x51] = {"Enterprise", SequelRideKind::FlatRide};
  types[0x52] = {"", SequelRideKind::FlatRide};
  types[0x53] = {"", SequelRideKind::FlatRide};
  types[0x54] = {"", SequelRideKind::FlatRide};
  // 0x55 is passed over in the same way, and so is 0x59 below.
  types[0x56] = {"Inverted Impulse Coaster", SequelRideKind::TrackedRide};
  types[0x57] = {"Mini Roller Coaster", SequelRideKind::TrackedRide};
  types[0x58] = {"Mine Ride", SequelRideKind::TrackedRide};
  // The last code assigned: 0x5B to 0xFF stay Unknown.
  types[0x5A] = {"LIM Launched Roller Coaster", SequelRideKind::TrackedRide};
  return types;
}();

// A ride the public table names after its vehicle (header bytes 0x74-0x7B, padded with
// spaces) rather than its ride type.
struct SequelVehicleRide {
  // Written without the padding, since SequelRideTypeName trims the trailing spaces before it
  // compares. The match is exact and minds case, so an entry with a space at its end, or longer
  // than the 8 bytes of the field, would never be found.
  std::string_view Vehicle;
  // Given in place of the ride type's name, whatever that type is; the kind still comes from the
  // type's code.
  std::string_view Ride;
};

// Searched from the top, and the first match is taken, so a vehicle should stand here once. Two
// vehicles may share a ride, as BMRB and GOLTR do. A vehicle that is not listed is no fault: the
// name then comes from the ride type.
inline constexpr SequelVehicleRide kSequelVehicleRides[] = {
    {"ARRSW2", "Suspended Swinging Airplane Coaster"},
    {"VEKVAMP", "Suspended Swinging Coaster (floorless)"},
    {"ZLDB", "Junior Roller Coaster (ladybird)"},
    {"ZLOG", "Junior Roller Coaster (log train)"},
    {"SKYTR", "Mini Suspended Flying Coaster"},
    {"WMMINE", "Wooden Wild Mine Ride"},
    {"STEEP2", "Motorbike Races"},
    {"SBOX", "Soap Box Derby Racers"},
    {"CTCAR", "Cheshire Cats"},
    {"VCR", "Vintage Cars"},
    {"4X4", "Monster Trucks"},
    {"INTBOB", "Flying Turns"},
    {"ARRT2", "Hypercoaster"},
    {"HMCAR", "Haunted Mansion Ride"},
    {"BMFL", "Floorless Roller Coaster"},
    {"BMSU", "Stand-up Twister Coaster"},
    {"BMRB", "Hyper-Twister Roller Coaster"},
    {"GOLTR", "Hyper-Twister Roller Coaster"},
    {"WMSPIN", "Spinning Wild Mouse"},
    {"SLCFO", "Inverted Shuttle Coaster"},
    {"VEKDV", "Inverted Vertical Shuttle"},
    {"OBS2", "Double-deck Observation Tower"},
    {"CLIFT2", "Ski Lift"},
    {"TRAM1", "Trams"},
};

}  // namespace flipwright
