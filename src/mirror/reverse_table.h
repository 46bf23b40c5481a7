// The reverse of every track element type, and the pieces that go down: a table fixed when
// the program is built, worked out once from the pieces' names (design/element_names.h).
#pragma once

#include <array>
#include <cstdint>

namespace flipwright {

// What a piece without a sure reverse maps to. The end marker's type, so never a piece's
// reverse.
inline constexpr uint8_t kNoReverse = 0xFF;

// The piece on the same track driven from its end to its start, by the piece's geometry:
// a state seen backwards (up for down, a left bank for a right one) and a transition from A
// to B for the one from B reversed to A reversed; a turn the other way with its slope
// reversed, an eighth turn into a diagonal for one out of it; a sideways shift (S-bend,
// vertical loop) keeping its side, as the driver sees it; the two end stations and the two
// half loops exchanged. A twist, a corkscrew, a roll, a reverser, the pieces of one ride
// alone and every code that is no piece of the classic game have no reverse that geometry
// tells.
inline constexpr std::array<uint8_t, 256> kReverses = {
    0x00,        // 0x00 flat: itself
    0x02,        // 0x01 end station: begin station
    0x01,        // 0x02 begin station: end station
    0x03,        // 0x03 middle station: itself
    0x0A,        // 0x04 25° up: 25° down
    0x0B,        // 0x05 60° up: 60° down
    0x0F,        // 0x06 flat to 25° up: 25° down to flat
    0x0E,        // 0x07 25° up to 60° up: 60° down to 25° down
    0x0D,        // 0x08 60° up to 25° up: 25° down to 60° down
    0x0C,        // 0x09 25° up to flat: flat to 25° down
    0x04,        // 0x0A 25° down: 25° up
    0x05,        // 0x0B 60° down: 60° up
    0x09,        // 0x0C flat to 25° down: 25° up to flat
    0x08,        // 0x0D 25° down to 60° down: 60° up to 25° up
    0x07,        // 0x0E 60° down to 25° down: 25° up to 60° up
    0x06,        // 0x0F 25° down to flat: flat to 25° up
    0x11,        // 0x10 left quarter turn (5 tiles): right quarter turn (5 tiles)
    0x10,        // 0x11 right quarter turn (5 tiles): left quarter turn (5 tiles)
    0x15,        // 0x12 flat to left bank: right bank to flat
    0x14,        // 0x13 flat to right bank: left bank to flat
    0x13,        // 0x14 left bank to flat: flat to right bank
    0x12,        // 0x15 right bank to flat: flat to left bank
    0x17,        // 0x16 left quarter turn (5 tiles) bank: right quarter turn (5 tiles) bank
    0x16,        // 0x17 right quarter turn (5 tiles) bank: left quarter turn (5 tiles) bank
    0x1F,        // 0x18 left bank to 25° up: 25° down to right bank
    0x1E,        // 0x19 right bank to 25° up: 25° down to left bank
    0x1D,        // 0x1A 25° up to left bank: right bank to 25° down
    0x1C,        // 0x1B 25° up to right bank: left bank to 25° down
    0x1B,        // 0x1C left bank to 25° down: 25° up to right bank
    0x1A,        // 0x1D right bank to 25° down: 25° up to left bank
    0x19,        // 0x1E 25° down to left bank: right bank to 25° up
    0x18,        // 0x1F 25° down to right bank: left bank to 25° up
    0x21,        // 0x20 left bank: right bank
    0x20,        // 0x21 right bank: left bank
    0x25,        // 0x22 left quarter turn (5 tiles) 25° up: right quarter turn (5 tiles) 25° down
    0x24,        // 0x23 right quarter turn (5 tiles) 25° up: left quarter turn (5 tiles) 25° down
    0x23,        // 0x24 left quarter turn (5 tiles) 25° down: right quarter turn (5 tiles) 25° up
    0x22,        // 0x25 right quarter turn (5 tiles) 25° down: left quarter turn (5 tiles) 25° up
    0x26,        // 0x26 left S-bend: itself
    0x27,        // 0x27 right S-bend: itself
    0x28,        // 0x28 left vertical loop: itself
    0x29,        // 0x29 right vertical loop: itself
    0x2B,        // 0x2A left quarter turn (3 tiles): right quarter turn (3 tiles)
    0x2A,        // 0x2B right quarter turn (3 tiles): left quarter turn (3 tiles)
    0x2D,        // 0x2C left quarter turn (3 tiles) bank: right quarter turn (3 tiles) bank
    0x2C,        // 0x2D right quarter turn (3 tiles) bank: left quarter turn (3 tiles) bank
    0x31,        // 0x2E left quarter turn (3 tiles) 25° up: right quarter turn (3 tiles) 25° down
    0x30,        // 0x2F right quarter turn (3 tiles) 25° up: left quarter turn (3 tiles) 25° down
    0x2F,        // 0x30 left quarter turn (3 tiles) 25° down: right quarter turn (3 tiles) 25° up
    0x2E,        // 0x31 right quarter turn (3 tiles) 25° down: left quarter turn (3 tiles) 25° up
    0x33,        // 0x32 left quarter turn (1 tile): right quarter turn (1 tile)
    0x32,        // 0x33 right quarter turn (1 tile): left quarter turn (1 tile)
    kNoReverse,  // 0x34 left twist down to up
    kNoReverse,  // 0x35 right twist down to up
    kNoReverse,  // 0x36 left twist up to down
    kNoReverse,  // 0x37 right twist up to down
    0x39,        // 0x38 half loop up: half loop down
    0x38,        // 0x39 half loop down: half loop up
    kNoReverse,  // 0x3A left corkscrew up
    kNoReverse,  // 0x3B right corkscrew up
    kNoReverse,  // 0x3C left corkscrew down
    kNoReverse,  // 0x3D right corkscrew down
    0x41,        // 0x3E flat to 60° up: 60° down to flat
    0x40,        // 0x3F 60° up to flat: flat to 60° down
    0x3F,        // 0x40 flat to 60° down: 60° up to flat
    0x3E,        // 0x41 60° down to flat: flat to 60° up
    kNoReverse,  // 0x42 tower base
    kNoReverse,  // 0x43 tower section
    0x44,        // 0x44 flat covered: itself
    0x4B,        // 0x45 25° up covered: 25° down covered
    0x4C,        // 0x46 60° up covered: 60° down covered
    0x50,        // 0x47 flat to 25° up covered: 25° down to flat covered
    0x4F,        // 0x48 25° up to 60° up covered: 60° down to 25° down covered
    0x4E,        // 0x49 60° up to 25° up covered: 25° down to 60° down covered
    0x4D,        // 0x4A 25° up to flat covered: flat to 25° down covered
    0x45,        // 0x4B 25° down covered: 25° up covered
    0x46,        // 0x4C 60° down covered: 60° up covered
    0x4A,        // 0x4D flat to 25° down covered: 25° up to flat covered
    0x49,        // 0x4E 25° down to 60° down covered: 60° up to 25° up covered
    0x48,        // 0x4F 60° down to 25° down covered: 25° up to 60° up covered
    0x47,        // 0x50 25° down to flat covered: flat to 25° up covered
    0x52,        // 0x51 left quarter turn (5 tiles) covered: right quarter turn (5 tiles) covered
    0x51,        // 0x52 right quarter turn (5 tiles) covered: left quarter turn (5 tiles) covered
    0x53,        // 0x53 left S-bend covered: itself
    0x54,        // 0x54 right S-bend covered: itself
    0x56,        // 0x55 left quarter turn (3 tiles) covered: right quarter turn (3 tiles) covered
    0x55,        // 0x56 right quarter turn (3 tiles) covered: left quarter turn (3 tiles) covered
    0x5A,        // 0x57 left half banked helix up small: right half banked helix down small
    0x59,        // 0x58 right half banked helix up small: left half banked helix down small
    0x58,        // 0x59 left half banked helix down small: right half banked helix up small
    0x57,        // 0x5A right half banked helix down small: left half banked helix up small
    0x5E,        // 0x5B left half banked helix up large: right half banked helix down large
    0x5D,        // 0x5C right half banked helix up large: left half banked helix down large
    0x5C,        // 0x5D left half banked helix down large: right half banked helix up large
    0x5B,        // 0x5E right half banked helix down large: left half banked helix up large
    0x62,        // 0x5F left quarter turn (1 tile) 60° up: right quarter turn (1 tile) 60° down
    0x61,        // 0x60 right quarter turn (1 tile) 60° up: left quarter turn (1 tile) 60° down
    0x60,        // 0x61 left quarter turn (1 tile) 60° down: right quarter turn (1 tile) 60° up
    0x5F,        // 0x62 right quarter turn (1 tile) 60° down: left quarter turn (1 tile) 60° up
    0x63,        // 0x63 brakes: itself
    0x64,  // 0x64 booster; in the sequel: rotation control toggle (Spinning Wild Mouse): itself
    kNoReverse,  // 0x65 not a track piece here (reserved); in the sequel: inverted vertical up to
                 // flat quarter loop (4D coaster)
    0x69,        // 0x66 left quarter banked helix large up: right quarter banked helix large down
    0x68,        // 0x67 right quarter banked helix large up: left quarter banked helix large down
    0x67,        // 0x68 left quarter banked helix large down: right quarter banked helix large up
    0x66,        // 0x69 right quarter banked helix large down: left quarter banked helix large up
    0x6D,        // 0x6A left quarter helix large up: right quarter helix large down
    0x6C,        // 0x6B right quarter helix large up: left quarter helix large down
    0x6B,        // 0x6C left quarter helix large down: right quarter helix large up
    0x6A,        // 0x6D right quarter helix large down: left quarter helix large up
    kNoReverse,  // 0x6E not a track piece here (ride base: 2 X 2); in the sequel: 25° up left
                 // banked
    kNoReverse,  // 0x6F not a track piece here (ride base: 4 X 4); in the sequel: 25° up right
                 // banked
    0x70,        // 0x70 waterfall: itself
    0x71,        // 0x71 rapids: itself
    0x72,        // 0x72 on ride photo: itself
    kNoReverse,  // 0x73 not a track piece here (reserved); in the sequel: 25° down left banked
    kNoReverse,  // 0x74 not a track piece here (ride base: 1 X 5); in the sequel: 25° down right
                 // banked
    0x75,        // 0x75 watersplash: itself
    kNoReverse,  // 0x76 not a track piece here (shop/stall); in the sequel: flat to 60° up - long
                 // base
    kNoReverse,  // 0x77 not a track piece here (ride base: 1 X 2); in the sequel: 60° up to flat -
                 // long base
    0x78,        // 0x78 whirlpool: itself
    kNoReverse,  // 0x79 not a track piece here (info kiosk); in the sequel: 60° down to flat - long
                 // base
    kNoReverse,  // 0x7A not a track piece here (ride base: 1 X 4); in the sequel: flat to 60° down
                 // - long base
    kNoReverse,  // 0x7B not a track piece here (ride base: 3 X 3); in the sequel: cable lift hill
    kNoReverse,  // 0x7C reverse whoa belly slope
    kNoReverse,  // 0x7D reverse whoa belly vertical
    0x7F,        // 0x7E vertical up: vertical down
    0x7E,        // 0x7F vertical down: vertical up
    0x81,        // 0x80 60° up to vertical up: vertical down to 60° down
    0x80,        // 0x81 vertical down to 60° down: 60° up to vertical up
    0x83,        // 0x82 vertical up to 60° up: 60° down to vertical down
    0x82,        // 0x83 60° down to vertical down: vertical up to 60° up
    kNoReverse,  // 0x84 brake for drop
    0x88,        // 0x85 left eighth turn into diagonal: right eighth turn out of diagonal
    0x87,        // 0x86 right eighth turn into diagonal: left eighth turn out of diagonal
    0x86,        // 0x87 left eighth turn out of diagonal: right eighth turn into diagonal
    0x85,        // 0x88 right eighth turn out of diagonal: left eighth turn into diagonal
    0x8C,  // 0x89 left banked eighth turn into diagonal: right banked eighth turn out of diagonal
    0x8B,  // 0x8A right banked eighth turn into diagonal: left banked eighth turn out of diagonal
    0x8A,  // 0x8B left banked eighth turn out of diagonal: right banked eighth turn into diagonal
    0x89,  // 0x8C right banked eighth turn out of diagonal: left banked eighth turn into diagonal
    0x8D,  // 0x8D diagonal flat: itself
    0x94,  // 0x8E diagonal 25° up: diagonal 25° down
    0x95,  // 0x8F diagonal 60° up: diagonal 60° down
    0x99,  // 0x90 diagonal flat to 25° up: diagonal 25° down to flat
    0x98,  // 0x91 diagonal 25° up to 60° up: diagonal 60° down to 25° down
    0x97,  // 0x92 diagonal 60° up to 25° up: diagonal 25° down to 60° down
    0x96,  // 0x93 diagonal 25° up to flat: diagonal flat to 25° down
    0x8E,  // 0x94 diagonal 25° down: diagonal 25° up
    0x8F,  // 0x95 diagonal 60° down: diagonal 60° up
    0x93,  // 0x96 diagonal flat to 25° down: diagonal 25° up to flat
    0x92,  // 0x97 diagonal 25° down to 60° down: diagonal 60° up to 25° up
    0x91,  // 0x98 diagonal 60° down to 25° down: diagonal 25° up to 60° up
    0x90,  // 0x99 diagonal 25° down to flat: diagonal flat to 25° up
    0x9D,  // 0x9A diagonal flat to 60° up: diagonal 60° down to flat
    0x9C,  // 0x9B diagonal 60° up to flat: diagonal flat to 60° down
    0x9B,  // 0x9C diagonal flat to 60° down: diagonal 60° up to flat
    0x9A,  // 0x9D diagonal 60° down to flat: diagonal flat to 60° up
    0xA1,  // 0x9E diagonal flat to left bank: diagonal right bank to flat
    0xA0,  // 0x9F diagonal flat to right bank: diagonal left bank to flat
    0x9F,  // 0xA0 diagonal left bank to flat: diagonal flat to right bank
    0x9E,  // 0xA1 diagonal right bank to flat: diagonal flat to left bank
    0xA9,  // 0xA2 diagonal left bank to 25° up: diagonal 25° down to right bank
    0xA8,  // 0xA3 diagonal right bank to 25° up: diagonal 25° down to left bank
    0xA7,  // 0xA4 diagonal 25° up to left bank: diagonal right bank to 25° down
    0xA6,  // 0xA5 diagonal 25° up to right bank: diagonal left bank to 25° down
    0xA5,  // 0xA6 diagonal left bank to 25° down: diagonal 25° up to right bank
    0xA4,  // 0xA7 diagonal right bank to 25° down: diagonal 25° up to left bank
    0xA3,  // 0xA8 diagonal 25° down to left bank: diagonal right bank to 25° up
    0xA2,  // 0xA9 diagonal 25° down to right bank: diagonal left bank to 25° up
    0xAB,  // 0xAA diagonal left bank: diagonal right bank
    0xAA,  // 0xAB diagonal right bank: diagonal left bank
    kNoReverse,  // 0xAC log flume reverser
    0xAD,        // 0xAD spinning tunnel: itself
    kNoReverse,  // 0xAE left barrel roll up to down
    kNoReverse,  // 0xAF right barrel roll up to down
    kNoReverse,  // 0xB0 left barrel roll down to up
    kNoReverse,  // 0xB1 right barrel roll down to up
    0xB5,  // 0xB2 left bank to left quarter turn (3 tiles) 25° up: right quarter turn (3 tiles) 25°
           // down to right bank
    0xB4,  // 0xB3 right bank to right quarter turn (3 tiles) 25° up: left quarter turn (3 tiles)
           // 25° down to left bank
    0xB3,  // 0xB4 left quarter turn (3 tiles) 25° down to left bank: right bank to right quarter
           // turn (3 tiles) 25° up
    0xB2,  // 0xB5 right quarter turn (3 tiles) 25° down to right bank: left bank to left quarter
           // turn (3 tiles) 25° up
    kNoReverse,  // 0xB6 powered lift
    kNoReverse,  // 0xB7 left large half loop up
    kNoReverse,  // 0xB8 right large half loop up
    kNoReverse,  // 0xB9 right large half loop down
    kNoReverse,  // 0xBA left large half loop down
    kNoReverse,  // 0xBB left flyer twist up to down
    kNoReverse,  // 0xBC right flyer twist up to down
    kNoReverse,  // 0xBD left flyer twist down to up
    kNoReverse,  // 0xBE right flyer twist down to up
    kNoReverse,  // 0xBF flyer half loop up
    kNoReverse,  // 0xC0 flyer half loop down
    kNoReverse,  // 0xC1 left flyer corkscrew up to down
    kNoReverse,  // 0xC2 right flyer corkscrew up to down
    kNoReverse,  // 0xC3 left flyer corkscrew down to up
    kNoReverse,  // 0xC4 right flyer corkscrew down to up
    kNoReverse,  // 0xC5 heartline transfer up
    kNoReverse,  // 0xC6 heartline transfer down
    kNoReverse,  // 0xC7 left heartline roll
    kNoReverse,  // 0xC8 right heartline roll
    kNoReverse,  // 0xC9 mini golf hole A
    kNoReverse,  // 0xCA mini golf hole B
    kNoReverse,  // 0xCB mini golf hole C
    kNoReverse,  // 0xCC mini golf hole D
    kNoReverse,  // 0xCD in the sequel only: mini golf hole E
    kNoReverse,  // 0xCE in the sequel only: inverted flat to vertical down quarter loop (4D
                 // coaster)
    kNoReverse,  // 0xCF in the sequel only: quarter loop vertical up to invert
    kNoReverse,  // 0xD0 in the sequel only: quarter loop invert to vertical down
    kNoReverse,  // 0xD1 in the sequel only: left curved lift hill
    kNoReverse,  // 0xD2 in the sequel only: right curved lift hill
    kNoReverse,  // 0xD3 left reverser
    kNoReverse,  // 0xD4 right reverser
    kNoReverse,  // 0xD5 air-powered coaster top cap
    kNoReverse,  // 0xD6 air-powered coaster vertical down
    kNoReverse,  // 0xD7 air-powered coaster vertical down to level
    kNoReverse,  // 0xD8 in the sequel only: block brakes
    kNoReverse,  // 0xD9 in the sequel only: left quarter turn (3 tiles) 25° up banked
    kNoReverse,  // 0xDA in the sequel only: right quarter turn (3 tiles) 25° up banked
    kNoReverse,  // 0xDB in the sequel only: left quarter turn (3 tiles) 25° down banked
    kNoReverse,  // 0xDC in the sequel only: right quarter turn (3 tiles) 25° down banked
    kNoReverse,  // 0xDD in the sequel only: left quarter turn (5 tiles) 25° up banked
    kNoReverse,  // 0xDE in the sequel only: right quarter turn (5 tiles) 25° up banked
    kNoReverse,  // 0xDF in the sequel only: left quarter turn (5 tiles) 25° down banked
    kNoReverse,  // 0xE0 in the sequel only: right quarter turn (5 tiles) 25° down banked
    kNoReverse,  // 0xE1 in the sequel only: 25° up to left bank 25° up
    kNoReverse,  // 0xE2 in the sequel only: 25° up to right bank 25° up
    kNoReverse,  // 0xE3 in the sequel only: left bank 25° up to 25° up
    kNoReverse,  // 0xE4 in the sequel only: right bank 25° up to 25° up
    kNoReverse,  // 0xE5 in the sequel only: 25° down to left bank 25° down
    kNoReverse,  // 0xE6 in the sequel only: 25° down to right bank 25° down
    kNoReverse,  // 0xE7 in the sequel only: left bank 25° down to 25° down
    kNoReverse,  // 0xE8 in the sequel only: right bank 25° down to 25° down
    kNoReverse,  // 0xE9 in the sequel only: left bank to left bank 25° up
    kNoReverse,  // 0xEA in the sequel only: right bank to right bank 25° up
    kNoReverse,  // 0xEB in the sequel only: left bank 25° up to left bank flat
    kNoReverse,  // 0xEC in the sequel only: right bank 25° up to right bank flat
    kNoReverse,  // 0xED in the sequel only: left bank to left bank 25° down
    kNoReverse,  // 0xEE in the sequel only: right bank to right bank 25° down
    kNoReverse,  // 0xEF in the sequel only: left bank 25° down to left bank flat
    kNoReverse,  // 0xF0 in the sequel only: right bank 25° down to right bank flat
    kNoReverse,  // 0xF1 in the sequel only: flat to left bank 25° up
    kNoReverse,  // 0xF2 in the sequel only: flat to right bank 25° up
    kNoReverse,  // 0xF3 in the sequel only: left bank 25° up to flat
    kNoReverse,  // 0xF4 in the sequel only: right bank 25° up to flat
    kNoReverse,  // 0xF5 in the sequel only: flat to left bank 25° down
    kNoReverse,  // 0xF6 in the sequel only: flat to right bank 25° down
    kNoReverse,  // 0xF7 in the sequel only: left bank 25° down to flat
    kNoReverse,  // 0xF8 in the sequel only: right bank 25° down to flat
    kNoReverse,  // 0xF9 in the sequel only: left quarter turn (1 tile) vertical up
    kNoReverse,  // 0xFA in the sequel only: right quarter turn (1 tile) vertical up
    kNoReverse,  // 0xFB in the sequel only: left quarter turn (1 tile) vertical down
    kNoReverse,  // 0xFC in the sequel only: right quarter turn (1 tile) vertical down
    kNoReverse,  // 0xFD in the sequel only: vertical up to inverted flat quarter loop (4D coaster)
    kNoReverse,  // 0xFE in the sequel only: flat to vertical down quarter loop (4D coaster)
    kNoReverse,  // 0xFF end of track
};

// The pieces with a reverse that go down somewhere along them, driven from their start.
inline constexpr uint8_t kDescending[] = {
    0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x1C, 0x1D, 0x1E, 0x1F, 0x24, 0x25, 0x30,
    0x31, 0x39, 0x40, 0x41, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x59, 0x5A, 0x5D,
    0x5E, 0x61, 0x62, 0x68, 0x69, 0x6C, 0x6D, 0x7F, 0x81, 0x83, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0x9C, 0x9D, 0xA6, 0xA7, 0xA8, 0xA9, 0xB4, 0xB5,
};

}  // namespace flipwright
