// What each value of a track element's type byte stands for, in plain words: one name for
// every code, fixed when the program is built. The format's own, as the ride types' names
// are: the element list shows them, and the reverse names the piece it refuses.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "design/design_state.h"

namespace flipwright {

// UTF-8 text. Codes of the sequel say so; codes that are no piece of track say that too.
inline constexpr std::array<std::string_view, 256> kElementNames = {
    "flat",                                                                   // 0x00
    "end station",                                                            // 0x01
    "begin station",                                                          // 0x02
    "middle station",                                                         // 0x03
    "25° up",                                                                 // 0x04
    "60° up",                                                                 // 0x05
    "flat to 25° up",                                                         // 0x06
    "25° up to 60° up",                                                       // 0x07
    "60° up to 25° up",                                                       // 0x08
    "25° up to flat",                                                         // 0x09
    "25° down",                                                               // 0x0A
    "60° down",                                                               // 0x0B
    "flat to 25° down",                                                       // 0x0C
    "25° down to 60° down",                                                   // 0x0D
    "60° down to 25° down",                                                   // 0x0E
    "25° down to flat",                                                       // 0x0F
    "left quarter turn (5 tiles)",                                            // 0x10
    "right quarter turn (5 tiles)",                                           // 0x11
    "flat to left bank",                                                      // 0x12
    "flat to right bank",                                                     // 0x13
    "left bank to flat",                                                      // 0x14
    "right bank to flat",                                                     // 0x15
    "left quarter turn (5 tiles) bank",                                       // 0x16
    "right quarter turn (5 tiles) bank",                                      // 0x17
    "left bank to 25° up",                                                    // 0x18
    "right bank to 25° up",                                                   // 0x19
    "25° up to left bank",                                                    // 0x1A
    "25° up to right bank",                                                   // 0x1B
    "left bank to 25° down",                                                  // 0x1C
    "right bank to 25° down",                                                 // 0x1D
    "25° down to left bank",                                                  // 0x1E
    "25° down to right bank",                                                 // 0x1F
    "left bank",                                                              // 0x20
    "right bank",                                                             // 0x21
    "left quarter turn (5 tiles) 25° up",                                     // 0x22
    "right quarter turn (5 tiles) 25° up",                                    // 0x23
    "left quarter turn (5 tiles) 25° down",                                   // 0x24
    "right quarter turn (5 tiles) 25° down",                                  // 0x25
    "left S-bend",                                                            // 0x26
    "right S-bend",                                                           // 0x27
    "left vertical loop",                                                     // 0x28
    "right vertical loop",                                                    // 0x29
    "left quarter turn (3 tiles)",                                            // 0x2A
    "right quarter turn (3 tiles)",                                           // 0x2B
    "left quarter turn (3 tiles) bank",                                       // 0x2C
    "right quarter turn (3 tiles) bank",                                      // 0x2D
    "left quarter turn (3 tiles) 25° up",                                     // 0x2E
    "right quarter turn (3 tiles) 25° up",                                    // 0x2F
    "left quarter turn (3 tiles) 25° down",                                   // 0x30
    "right quarter turn (3 tiles) 25° down",                                  // 0x31
    "left quarter turn (1 tile)",                                             // 0x32
    "right quarter turn (1 tile)",                                            // 0x33
    "left twist down to up",                                                  // 0x34
    "right twist down to up",                                                 // 0x35
    "left twist up to down",                                                  // 0x36
    "right twist up to down",                                                 // 0x37
    "half loop up",                                                           // 0x38
    "half loop down",                                                         // 0x39
    "left corkscrew up",                                                      // 0x3A
    "right corkscrew up",                                                     // 0x3B
    "left corkscrew down",                                                    // 0x3C
    "right corkscrew down",                                                   // 0x3D
    "flat to 60° up",                                                         // 0x3E
    "60° up to flat",                                                         // 0x3F
    "flat to 60° down",                                                       // 0x40
    "60° down to flat",                                                       // 0x41
    "tower base",                                                             // 0x42
    "tower section",                                                          // 0x43
    "flat covered",                                                           // 0x44
    "25° up covered",                                                         // 0x45
    "60° up covered",                                                         // 0x46
    "flat to 25° up covered",                                                 // 0x47
    "25° up to 60° up covered",                                               // 0x48
    "60° up to 25° up covered",                                               // 0x49
    "25° up to flat covered",                                                 // 0x4A
    "25° down covered",                                                       // 0x4B
    "60° down covered",                                                       // 0x4C
    "flat to 25° down covered",                                               // 0x4D
    "25° down to 60° down covered",                                           // 0x4E
    "60° down to 25° down covered",                                           // 0x4F
    "25° down to flat covered",                                               // 0x50
    "left quarter turn (5 tiles) covered",                                    // 0x51
    "right quarter turn (5 tiles) covered",                                   // 0x52
    "left S-bend covered",                                                    // 0x53
    "right S-bend covered",                                                   // 0x54
    "left quarter turn (3 tiles) covered",                                    // 0x55
    "right quarter turn (3 tiles) covered",                                   // 0x56
    "left half banked helix up small",                                        // 0x57
    "right half banked helix up small",                                       // 0x58
    "left half banked helix down small",                                      // 0x59
    "right half banked helix down small",                                     // 0x5A
    "left half banked helix up large",                                        // 0x5B
    "right half banked helix up large",                                       // 0x5C
    "left half banked helix down large",                                      // 0x5D
    "right half banked helix down large",                                     // 0x5E
    "left quarter turn (1 tile) 60° up",                                      // 0x5F
    "right quarter turn (1 tile) 60° up",                                     // 0x60
    "left quarter turn (1 tile) 60° down",                                    // 0x61
    "right quarter turn (1 tile) 60° down",                                   // 0x62
    "brakes",                                                                 // 0x63
    "booster; in the sequel: rotation control toggle (Spinning Wild Mouse)",  // 0x64
    "not a track piece here (reserved); in the sequel: inverted vertical up to flat quarter loop "
    "(4D coaster)",                                                                          // 0x65
    "left quarter banked helix large up",                                                    // 0x66
    "right quarter banked helix large up",                                                   // 0x67
    "left quarter banked helix large down",                                                  // 0x68
    "right quarter banked helix large down",                                                 // 0x69
    "left quarter helix large up",                                                           // 0x6A
    "right quarter helix large up",                                                          // 0x6B
    "left quarter helix large down",                                                         // 0x6C
    "right quarter helix large down",                                                        // 0x6D
    "not a track piece here (ride base: 2 X 2); in the sequel: 25° up left banked",          // 0x6E
    "not a track piece here (ride base: 4 X 4); in the sequel: 25° up right banked",         // 0x6F
    "waterfall",                                                                             // 0x70
    "rapids",                                                                                // 0x71
    "on ride photo",                                                                         // 0x72
    "not a track piece here (reserved); in the sequel: 25° down left banked",                // 0x73
    "not a track piece here (ride base: 1 X 5); in the sequel: 25° down right banked",       // 0x74
    "watersplash",                                                                           // 0x75
    "not a track piece here (shop/stall); in the sequel: flat to 60° up - long base",        // 0x76
    "not a track piece here (ride base: 1 X 2); in the sequel: 60° up to flat - long base",  // 0x77
    "whirlpool",                                                                             // 0x78
    "not a track piece here (info kiosk); in the sequel: 60° down to flat - long base",      // 0x79
    "not a track piece here (ride base: 1 X 4); in the sequel: flat to 60° down - long base",  // 0x7A
    "not a track piece here (ride base: 3 X 3); in the sequel: cable lift hill",     // 0x7B
    "reverse whoa belly slope",                                                      // 0x7C
    "reverse whoa belly vertical",                                                   // 0x7D
    "vertical up",                                                                   // 0x7E
    "vertical down",                                                                 // 0x7F
    "60° up to vertical up",                                                         // 0x80
    "vertical down to 60° down",                                                     // 0x81
    "vertical up to 60° up",                                                         // 0x82
    "60° down to vertical down",                                                     // 0x83
    "brake for drop",                                                                // 0x84
    "left eighth turn into diagonal",                                                // 0x85
    "right eighth turn into diagonal",                                               // 0x86
    "left eighth turn out of diagonal",                                              // 0x87
    "right eighth turn out of diagonal",                                             // 0x88
    "left banked eighth turn into diagonal",                                         // 0x89
    "right banked eighth turn into diagonal",                                        // 0x8A
    "left banked eighth turn out of diagonal",                                       // 0x8B
    "right banked eighth turn out of diagonal",                                      // 0x8C
    "diagonal flat",                                                                 // 0x8D
    "diagonal 25° up",                                                               // 0x8E
    "diagonal 60° up",                                                               // 0x8F
    "diagonal flat to 25° up",                                                       // 0x90
    "diagonal 25° up to 60° up",                                                     // 0x91
    "diagonal 60° up to 25° up",                                                     // 0x92
    "diagonal 25° up to flat",                                                       // 0x93
    "diagonal 25° down",                                                             // 0x94
    "diagonal 60° down",                                                             // 0x95
    "diagonal flat to 25° down",                                                     // 0x96
    "diagonal 25° down to 60° down",                                                 // 0x97
    "diagonal 60° down to 25° down",                                                 // 0x98
    "diagonal 25° down to flat",                                                     // 0x99
    "diagonal flat to 60° up",                                                       // 0x9A
    "diagonal 60° up to flat",                                                       // 0x9B
    "diagonal flat to 60° down",                                                     // 0x9C
    "diagonal 60° down to flat",                                                     // 0x9D
    "diagonal flat to left bank",                                                    // 0x9E
    "diagonal flat to right bank",                                                   // 0x9F
    "diagonal left bank to flat",                                                    // 0xA0
    "diagonal right bank to flat",                                                   // 0xA1
    "diagonal left bank to 25° up",                                                  // 0xA2
    "diagonal right bank to 25° up",                                                 // 0xA3
    "diagonal 25° up to left bank",                                                  // 0xA4
    "diagonal 25° up to right bank",                                                 // 0xA5
    "diagonal left bank to 25° down",                                                // 0xA6
    "diagonal right bank to 25° down",                                               // 0xA7
    "diagonal 25° down to left bank",                                                // 0xA8
    "diagonal 25° down to right bank",                                               // 0xA9
    "diagonal left bank",                                                            // 0xAA
    "diagonal right bank",                                                           // 0xAB
    "log flume reverser",                                                            // 0xAC
    "spinning tunnel",                                                               // 0xAD
    "left barrel roll up to down",                                                   // 0xAE
    "right barrel roll up to down",                                                  // 0xAF
    "left barrel roll down to up",                                                   // 0xB0
    "right barrel roll down to up",                                                  // 0xB1
    "left bank to left quarter turn (3 tiles) 25° up",                               // 0xB2
    "right bank to right quarter turn (3 tiles) 25° up",                             // 0xB3
    "left quarter turn (3 tiles) 25° down to left bank",                             // 0xB4
    "right quarter turn (3 tiles) 25° down to right bank",                           // 0xB5
    "powered lift",                                                                  // 0xB6
    "left large half loop up",                                                       // 0xB7
    "right large half loop up",                                                      // 0xB8
    "right large half loop down",                                                    // 0xB9
    "left large half loop down",                                                     // 0xBA
    "left flyer twist up to down",                                                   // 0xBB
    "right flyer twist up to down",                                                  // 0xBC
    "left flyer twist down to up",                                                   // 0xBD
    "right flyer twist down to up",                                                  // 0xBE
    "flyer half loop up",                                                            // 0xBF
    "flyer half loop down",                                                          // 0xC0
    "left flyer corkscrew up to down",                                               // 0xC1
    "right flyer corkscrew up to down",                                              // 0xC2
    "left flyer corkscrew down to up",                                               // 0xC3
    "right flyer corkscrew down to up",                                              // 0xC4
    "heartline transfer up",                                                         // 0xC5
    "heartline transfer down",                                                       // 0xC6
    "left heartline roll",                                                           // 0xC7
    "right heartline roll",                                                          // 0xC8
    "mini golf hole A",                                                              // 0xC9
    "mini golf hole B",                                                              // 0xCA
    "mini golf hole C",                                                              // 0xCB
    "mini golf hole D",                                                              // 0xCC
    "in the sequel only: mini golf hole E",                                          // 0xCD
    "in the sequel only: inverted flat to vertical down quarter loop (4D coaster)",  // 0xCE
    "in the sequel only: quarter loop vertical up to invert",                        // 0xCF
    "in the sequel only: quarter loop invert to vertical down",                      // 0xD0
    "in the sequel only: left curved lift hill",                                     // 0xD1
    "in the sequel only: right curved lift hill",                                    // 0xD2
    "left reverser",                                                                 // 0xD3
    "right reverser",                                                                // 0xD4
    "air-powered coaster top cap",                                                   // 0xD5
    "air-powered coaster vertical down",                                             // 0xD6
    "air-powered coaster vertical down to level",                                    // 0xD7
    "in the sequel only: block brakes",                                              // 0xD8
    "in the sequel only: left quarter turn (3 tiles) 25° up banked",                 // 0xD9
    "in the sequel only: right quarter turn (3 tiles) 25° up banked",                // 0xDA
    "in the sequel only: left quarter turn (3 tiles) 25° down banked",               // 0xDB
    "in the sequel only: right quarter turn (3 tiles) 25° down banked",              // 0xDC
    "in the sequel only: left quarter turn (5 tiles) 25° up banked",                 // 0xDD
    "in the sequel only: right quarter turn (5 tiles) 25° up banked",                // 0xDE
    "in the sequel only: left quarter turn (5 tiles) 25° down banked",               // 0xDF
    "in the sequel only: right quarter turn (5 tiles) 25° down banked",              // 0xE0
    "in the sequel only: 25° up to left bank 25° up",                                // 0xE1
    "in the sequel only: 25° up to right bank 25° up",                               // 0xE2
    "in the sequel only: left bank 25° up to 25° up",                                // 0xE3
    "in the sequel only: right bank 25° up to 25° up",                               // 0xE4
    "in the sequel only: 25° down to left bank 25° down",                            // 0xE5
    "in the sequel only: 25° down to right bank 25° down",                           // 0xE6
    "in the sequel only: left bank 25° down to 25° down",                            // 0xE7
    "in the sequel only: right bank 25° down to 25° down",                           // 0xE8
    "in the sequel only: left bank to left bank 25° up",                             // 0xE9
    "in the sequel only: right bank to right bank 25° up",                           // 0xEA
    "in the sequel only: left bank 25° up to left bank flat",                        // 0xEB
    "in the sequel only: right bank 25° up to right bank flat",                      // 0xEC
    "in the sequel only: left bank to left bank 25° down",                           // 0xED
    "in the sequel only: right bank to right bank 25° down",                         // 0xEE
    "in the sequel only: left bank 25° down to left bank flat",                      // 0xEF
    "in the sequel only: right bank 25° down to right bank flat",                    // 0xF0
    "in the sequel only: flat to left bank 25° up",                                  // 0xF1
    "in the sequel only: flat to right bank 25° up",                                 // 0xF2
    "in the sequel only: left bank 25° up to flat",                                  // 0xF3
    "in the sequel only: right bank 25° up to flat",                                 // 0xF4
    "in the sequel only: flat to left bank 25° down",                                // 0xF5
    "in the sequel only: flat to right bank 25° down",                               // 0xF6
    "in the sequel only: left bank 25° down to flat",                                // 0xF7
    "in the sequel only: right bank 25° down to flat",                               // 0xF8
    "in the sequel only: left quarter turn (1 tile) vertical up",                    // 0xF9
    "in the sequel only: right quarter turn (1 tile) vertical up",                   // 0xFA
    "in the sequel only: left quarter turn (1 tile) vertical down",                  // 0xFB
    "in the sequel only: right quarter turn (1 tile) vertical down",                 // 0xFC
    "in the sequel only: vertical up to inverted flat quarter loop (4D coaster)",    // 0xFD
    "in the sequel only: flat to vertical down quarter loop (4D coaster)",           // 0xFE
    "end of track",                                                                  // 0xFF
};

// Gives the table text exactly as written, including the wording about the sequel that some
// entries carry: 0x64 yields "booster; in the sequel: rotation control toggle (Spinning Wild
// Mouse)". That equals what the two-argument overload returns for DesignFormat::FirstGame, so a
// caller holding a design that may be the sequel's needs the other overload. The result is a view
// of a string literal, so it stays valid for the whole run and nobody has to free or copy it.
constexpr std::string_view ElementName(uint8_t type) {
  // The index needs no range check: a uint8_t holds 0 to 255 and the table has 256 slots. A caller
  // with a wider integer has it reduced to its low byte first, so 0x1FF would be named as 0xFF,
  // "end of track". The name depends on position alone. The hex comments beside the entries are
  // not checked by the compiler, so dropping an entry, or losing the comma between two, moves each
  // later name down one code and leaves an empty view at 0xFF, and the build still succeeds.
  return kElementNames[type];
}

// What a code means in a design of the sequel, from the first game's name of it: "in the
// sequel only: X" and "...; in the sequel: X" are X, every other name the sequel kept.
constexpr std::string_view SequelMeaning(uint8_t type) {
  // Matched byte for byte against the table, with the colon and the trailing space as part of it.
  // The marker is 20 bytes long, and that length is also the amount cut off, so the space has to
  // be here or the resulting names would begin with a blank. A table entry that spells the marker
  // differently causes no build error; it falls through to the last return and keeps its marker in
  // the sequel's name.
  constexpr std::string_view kOnly = "in the sequel only: ";
  // Separates the two meanings inside one entry, and is 17 bytes long. The leading semicolon
  // belongs to it: with that included, the first game's part ends right before the match, and the
  // colon in texts such as "(ride base: 2 X 2)" cannot be mistaken for the separator. It cannot
  // match the other marker either, because there the word "only" stands between "sequel" and the
  // colon. New entries with two meanings must use this exact spelling.
  constexpr std::string_view kThere = "; in the sequel: ";
  // The first game names this code by its ride alone.
  if (type == 0x65) {
    // This return comes before the table is consulted, so rewording the 0x65 entry changes what
    // the first game's lookup shows but not the sequel's name for that code. Whoever edits one
    // text has to edit the other to keep them in step.
    return "inverted vertical up to flat quarter loop (4D coaster)";
  }
  // Copies the view, a pointer and a length, and not the characters. The cuts below therefore only
  // move the start of the view forward within the same literal, which allocates nothing and lets
  // the result outlive this function.
  const std::string_view name = kElementNames[type];
  // Tests the front of the name only, since this marker is a prefix by design of the table. It
  // picks out 0xCD to 0xD2 and 0xD8 to 0xFE; the codes 0xD3 to 0xD7 between those runs have plain
  // names and pass on to the later steps. No entry carries both markers, so the order of this test
  // and the next does not affect the current table.
  if (name.starts_with(kOnly)) {
    // Keeps everything behind the prefix. For 0xD8 the entry is "in the sequel only: block
    // brakes"; dropping its first 20 bytes leaves "block brakes". Taking the length from the
    // constant keeps the cut right if the marker is ever reworded together with the table.
    return name.substr(kOnly.size());
  }
  // The test against npos has to come before the addition below. npos is the largest size_t, so
  // npos + 17 would wrap round to 16: a short name such as "flat", 4 bytes long, would make substr
  // throw, which stops the build when the sequel's table is computed, and a longer name would
  // silently lose its first 16 bytes. Only the first match counts, so an entry should hold the
  // separator once.
  if (const size_t at = name.find(kThere); at != std::string_view::npos) {
    // Drops the first game's meaning and the separator with it. For 0x64, "booster" is 7 bytes, so
    // the match is at 7 and the view starts at 7 + 17 = 24, leaving "rotation control toggle
    // (Spinning Wild Mouse)". For 0x6E the match is at 41 and the view starts at 58, leaving "25°
    // up left banked". Positions count bytes, not characters, and the degree sign takes two in
    // UTF-8; the cut still never splits one, because it falls right behind a separator made of
    // ASCII alone.
    return name.substr(at + kThere.size());
  }
  // An entry with neither marker means the same in both games, so its text is returned whole: 0x00
  // stays "flat" and 0xFF stays "end of track". This is also where a mistyped marker ends up, with
  // the complete entry as its name, so a sequel name that still mentions the sequel points to a
  // spelling slip in the table.
  return name;
}

// The sequel's counterpart of kElementNames, indexed by the same type byte. It is computed by the
// compiler from the first table, so the two cannot drift apart in the names they share, and a
// lookup at run time is a plain index with no text search. Being constexpr, its initializer must
// be evaluated during the build, so kElementNames and SequelMeaning have to stand above it, and a
// substr past the end of a name would fail the compilation. As an inline variable it is one object
// for the program, however many sources include the header.
inline constexpr std::array<std::string_view, 256> kSequelElementNames = [] {
  // The braces start each slot as an empty view, so the array holds defined values before the loop
  // writes to it. The loop then replaces all 256, and no code is left without a name.
  std::array<std::string_view, 256> names{};
  // The counter is wider than the type byte on purpose. A uint8_t goes from 255 back to 0 and is
  // always below 256, so with one the loop would never end, and the constant evaluation would
  // fail. The bound must stay equal to the size of both arrays: a smaller one would leave empty
  // names at the top, where 0xFF, the end of the track, is.
  for (unsigned t = 0; t < 256; ++t) {
    // The cast loses nothing, since t is at most 255 here; it just makes the conversion to the
    // parameter's type explicit. Each result is stored under its own code, so slot t of this table
    // and slot t of the first describe the same byte. For 0xD1 the first table has "in the sequel
    // only: left curved lift hill" and this one gets "left curved lift hill".
    names[t] = SequelMeaning(static_cast<uint8_t>(t));
  }
  // Returning the local array is sound because its elements are views into string literals, which
  // last as long as the program, and none of them points into the array itself.
  return names;
}();

// The name of a piece in a design of format: the sequel gave many codes meanings of its own.
constexpr std::string_view ElementName(uint8_t type, DesignFormat format) {
  // Both tables have 256 slots, so any type byte is in range for either. For 0xD8 the sequel gives
  // "block brakes" and the first game gives "in the sequel only: block brakes", which tells a
  // reader that the code is out of place in that design. Each value of format other than Sequel
  // takes the first game's table, so a third format added to DesignFormat would be named by that
  // table without a compiler error until it gets a case here.
  return format == DesignFormat::Sequel ? kSequelElementNames[type] : kElementNames[type];
}

}  // namespace flipwright
