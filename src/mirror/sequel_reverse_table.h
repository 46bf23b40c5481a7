// The reverse of every piece of the sequel's designs, and the pieces that go down: tables
// fixed when the program is built, worked out once from the pieces' meanings in the sequel
// (kSequelElementNames, design/element_names.h) by the rules of the first game's
// (reverse_table.h).
#pragma once

#include <array>
#include <cstdint>

#include "mirror/reverse_table.h"

namespace flipwright {

// The piece driven from its end to its start; kNoReverse where geometry does not tell it.
inline constexpr std::array<uint8_t, 256> kSequelReverses = {
    0x00,  // 0x00 flat: itself
    0x02,  // 0x01 end station: begin station
    0x01,  // 0x02 begin station: end station
    0x03,  // 0x03 middle station: itself
    0x0A,  // 0x04 25° up: 25° down
    0x0B,  // 0x05 60° up: 60° down
    0x0F,  // 0x06 flat to 25° up: 25° down to flat
    0x0E,  // 0x07 25° up to 60° up: 60° down to 25° down
    0x0D,  // 0x08 60° up to 25° up: 25° down to 60° down
    0x0C,  // 0x09 25° up to flat: flat to 25° down
    0x04,  // 0x0A 25° down: 25° up
    0x05,  // 0x0B 60° down: 60° up
    0x09,  // 0x0C flat to 25° down: 25° up to flat
    0x08,  // 0x0D 25° down to 60° down: 60° up to 25° up
    0x07,  // 0x0E 60° down to 25° down: 25° up to 60° up
    0x06,  // 0x0F 25° down to flat: flat to 25° up
    0x11,  // 0x10 left quarter turn (5 tiles): right quarter turn (5 tiles)
    0x10,  // 0x11 right quarter turn (5 tiles): left quarter turn (5 tiles)
    0x15,  // 0x12 flat to left bank: right bank to flat
    0x14,  // 0x13 flat to right bank: left bank to flat
    0x13,  // 0x14 left bank to flat: flat to right bank
    0x12,  // 0x15 right bank to flat: flat to left bank
    0x17,  // 0x16 left quarter turn (5 tiles) bank: right quarter turn (5 tiles) bank
    0x16,  // 0x17 right quarter turn (5 tiles) bank: left quarter turn (5 tiles) bank
    0x1F,  // 0x18 left bank to 25° up: 25° down to right bank
    0x1E,  // 0x19 right bank to 25° up: 25° down to left bank
    0x1D,  // 0x1A 25° up to left bank: right bank to 25° down
    0x1C,  // 0x1B 25° up to right bank: left bank to 25° down
    0x1B,  // 0x1C left bank to 25° down: 25° up to right bank
    0x1A,  // 0x1D right bank to 25° down: 25° up to left bank
    0x19,  // 0x1E 25° down to left bank: right bank to 25° up
    0x18,  // 0x1F 25° down to right bank: left bank to 25° up
    0x21,  // 0x20 left bank: right bank
    0x20,  // 0x21 right bank: left bank
    0x25,  // 0x22 left quarter turn (5 tiles) 25° up: right quarter turn (5 tiles) 25° down
    0x24,  // 0x23 right quarter turn (5 tiles) 25° up: left quarter turn (5 tiles) 25° down
    0x23,  // 0x24 left quarter turn (5 tiles) 25° down: right quarter turn (5 tiles) 25° up
    0x22,  // 0x25 right quarter turn (5 tiles) 25° down: left quarter turn (5 tiles) 25° up
    0x26,  // 0x26 left S-bend: itself
    0x27,  // 0x27 right S-bend: itself
    0x28,  // 0x28 left vertical loop: itself
    0x29,  // 0x29 right vertical loop: itself
    0x2B,  // 0x2A left quarter turn (3 tiles): right quarter turn (3 tiles)
    0x2A,  // 0x2B right quarter turn (3 tiles): left quarter turn (3 tiles)
    0x2D,  // 0x2C left quarter turn (3 tiles) bank: right quarter turn (3 tiles) bank
    0x2C,  // 0x2D right quarter turn (3 tiles) bank: left quarter turn (3 tiles) bank
    0x31,  // 0x2E left quarter turn (3 tiles) 25° up: right quarter turn (3 tiles) 25° down
    0x30,  // 0x2F right quarter turn (3 tiles) 25° up: left quarter turn (3 tiles) 25° down
    0x2F,  // 0x30 left quarter turn (3 tiles) 25° down: right quarter turn (3 tiles) 25° up
    0x2E,  // 0x31 right quarter turn (3 tiles) 25° down: left quarter turn (3 tiles) 25° up
    0x33,  // 0x32 left quarter turn (1 tile): right quarter turn (1 tile)
    0x32,  // 0x33 right quarter turn (1 tile): left quarter turn (1 tile)
    0xFF,  // 0x34 left twist down to up: none
    0xFF,  // 0x35 right twist down to up: none
    0xFF,  // 0x36 left twist up to down: none
    0xFF,  // 0x37 right twist up to down: none
    0x39,  // 0x38 half loop up: half loop down
    0x38,  // 0x39 half loop down: half loop up
    0xFF,  // 0x3A left corkscrew up: none
    0xFF,  // 0x3B right corkscrew up: none
    0xFF,  // 0x3C left corkscrew down: none
    0xFF,  // 0x3D right corkscrew down: none
    0x41,  // 0x3E flat to 60° up: 60° down to flat
    0x40,  // 0x3F 60° up to flat: flat to 60° down
    0x3F,  // 0x40 flat to 60° down: 60° up to flat
    0x3E,  // 0x41 60° down to flat: flat to 60° up
    0xFF,  // 0x42 tower base: none
    0xFF,  // 0x43 tower section: none
    0x44,  // 0x44 flat covered: itself
    0x4B,  // 0x45 25° up covered: 25° down covered
    0x4C,  // 0x46 60° up covered: 60° down covered
    0x50,  // 0x47 flat to 25° up covered: 25° down to flat covered
    0x4F,  // 0x48 25° up to 60° up covered: 60° down to 25° down covered
    0x4E,  // 0x49 60° up to 25° up covered: 25° down to 60° down covered
    0x4D,  // 0x4A 25° up to flat covered: flat to 25° down covered
    0x45,  // 0x4B 25° down covered: 25° up covered
    0x46,  // 0x4C 60° down covered: 60° up covered
    0x4A,  // 0x4D flat to 25° down covered: 25° up to flat covered
    0x49,  // 0x4E 25° down to 60° down covered: 60° up to 25° up covered
    0x48,  // 0x4F 60° down to 25° down covered: 25° up to 60° up covered
    0x47,  // 0x50 25° down to flat covered: flat to 25° up covered
    0x52,  // 0x51 left quarter turn (5 tiles) covered: right quarter turn (5 tiles) covered
    0x51,  // 0x52 right quarter turn (5 tiles) covered: left quarter turn (5 tiles) covered
    0x53,  // 0x53 left S-bend covered: itself
    0x54,  // 0x54 right S-bend covered: itself
    0x56,  // 0x55 left quarter turn (3 tiles) covered: right quarter turn (3 tiles) covered
    0x55,  // 0x56 right quarter turn (3 tiles) covered: left quarter turn (3 tiles) covered
    0x5A,  // 0x57 left half banked helix up small: right half banked helix down small
    0x59,  // 0x58 right half banked helix up small: left half banked helix down small
    0x58,  // 0x59 left half banked helix down small: right half banked helix up small
    0x57,  // 0x5A right half banked helix down small: left half banked helix up small
    0x5E,  // 0x5B left half banked helix up large: right half banked helix down large
    0x5D,  // 0x5C right half banked helix up large: left half banked helix down large
    0x5C,  // 0x5D left half banked helix down large: right half banked helix up large
    0x5B,  // 0x5E right half banked helix down large: left half banked helix up large
    0x62,  // 0x5F left quarter turn (1 tile) 60° up: right quarter turn (1 tile) 60° down
    0x61,  // 0x60 right quarter turn (1 tile) 60° up: left quarter turn (1 tile) 60° down
    0x60,  // 0x61 left quarter turn (1 tile) 60° down: right quarter turn (1 tile) 60° up
    0x5F,  // 0x62 right quarter turn (1 tile) 60° down: left quarter turn (1 tile) 60° up
    0x63,  // 0x63 brakes: itself
    0x64,  // 0x64 rotation control toggle (Spinning Wild Mouse): itself
    0xFF,  // 0x65 inverted vertical up to flat quarter loop (4D coaster): none
    0x69,  // 0x66 left quarter banked helix large up: right quarter banked helix large down
    0x68,  // 0x67 right quarter banked helix large up: left quarter banked helix large down
    0x67,  // 0x68 left quarter banked helix large down: right quarter banked helix large up
    0x66,  // 0x69 right quarter banked helix large down: left quarter banked helix large up
    0x6D,  // 0x6A left quarter helix large up: right quarter helix large down
    0x6C,  // 0x6B right quarter helix large up: left quarter helix large down
    0x6B,  // 0x6C left quarter helix large down: right quarter helix large up
    0x6A,  // 0x6D right quarter helix large down: left quarter helix large up
    0x74,  // 0x6E 25° up left banked: 25° down right banked
    0x73,  // 0x6F 25° up right banked: 25° down left banked
    0x70,  // 0x70 waterfall: itself
    0x71,  // 0x71 rapids: itself
    0x72,  // 0x72 on ride photo: itself
    0x6F,  // 0x73 25° down left banked: 25° up right banked
    0x6E,  // 0x74 25° down right banked: 25° up left banked
    0x75,  // 0x75 watersplash: itself
    0x79,  // 0x76 flat to 60° up - long base: 60° down to flat - long base
    0x7A,  // 0x77 60° up to flat - long base: flat to 60° down - long base
    0x78,  // 0x78 whirlpool: itself
    0x76,  // 0x79 60° down to flat - long base: flat to 60° up - long base
    0x77,  // 0x7A flat to 60° down - long base: 60° up to flat - long base
    0xFF,  // 0x7B cable lift hill: none
    0xFF,  // 0x7C reverse whoa belly slope: none
    0xFF,  // 0x7D reverse whoa belly vertical: none
    0x7F,  // 0x7E vertical up: vertical down
    0x7E,  // 0x7F vertical down: vertical up
    0x81,  // 0x80 60° up to vertical up: vertical down to 60° down
    0x80,  // 0x81 vertical down to 60° down: 60° up to vertical up
    0x83,  // 0x82 vertical up to 60° up: 60° down to vertical down
    0x82,  // 0x83 60° down to vertical down: vertical up to 60° up
    0xFF,  // 0x84 brake for drop: none
    0x88,  // 0x85 left eighth turn into diagonal: right eighth turn out of diagonal
    0x87,  // 0x86 right eighth turn into diagonal: left eighth turn out of diagonal
    0x86,  // 0x87 left eighth turn out of diagonal: right eighth turn into diagonal
    0x85,  // 0x88 right eighth turn out of diagonal: left eighth turn into diagonal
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
    0xFF,  // 0xAC log flume reverser: none
    0xAD,  // 0xAD spinning tunnel: itself
    0xFF,  // 0xAE left barrel roll up to down: none
    0xFF,  // 0xAF right barrel roll up to down: none
    0xFF,  // 0xB0 left barrel roll down to up: none
    0xFF,  // 0xB1 right barrel roll down to up: none
    0xB5,  // 0xB2 left bank to left quarter turn (3 tiles) 25° up: right quarter turn (3 tiles) 25°
           // down to right bank
    0xB4,  // 0xB3 right bank to right quarter turn (3 tiles) 25° up: left quarter turn (3 tiles)
           // 25° down to left bank
    0xB3,  // 0xB4 left quarter turn (3 tiles) 25° down to left bank: right bank to right quarter
           // turn (3 tiles) 25° up
    0xB2,  // 0xB5 right quarter turn (3 tiles) 25° down to right bank: left bank to left quarter
           // turn (3 tiles) 25° up
    0xFF,  // 0xB6 powered lift: none
    0xFF,  // 0xB7 left large half loop up: none
    0xFF,  // 0xB8 right large half loop up: none
    0xFF,  // 0xB9 right large half loop down: none
    0xFF,  // 0xBA left large half loop down: none
    0xFF,  // 0xBB left flyer twist up to down: none
    0xFF,  // 0xBC right flyer twist up to down: none
    0xFF,  // 0xBD left flyer twist down to up: none
    0xFF,  // 0xBE right flyer twist down to up: none
    0xFF,  // 0xBF flyer half loop up: none
    0xFF,  // 0xC0 flyer half loop down: none
    0xFF,  // 0xC1 left flyer corkscrew up to down: none
    0xFF,  // 0xC2 right flyer corkscrew up to down: none
    0xFF,  // 0xC3 left flyer corkscrew down to up: none
    0xFF,  // 0xC4 right flyer corkscrew down to up: none
    0xFF,  // 0xC5 heartline transfer up: none
    0xFF,  // 0xC6 heartline transfer down: none
    0xFF,  // 0xC7 left heartline roll: none
    0xFF,  // 0xC8 right heartline roll: none
    0xFF,  // 0xC9 mini golf hole A: none
    0xFF,  // 0xCA mini golf hole B: none
    0xFF,  // 0xCB mini golf hole C: none
    0xFF,  // 0xCC mini golf hole D: none
    0xFF,  // 0xCD mini golf hole E: none
    0xFF,  // 0xCE inverted flat to vertical down quarter loop (4D coaster): none
    0xD0,  // 0xCF quarter loop vertical up to invert: quarter loop invert to vertical down
    0xCF,  // 0xD0 quarter loop invert to vertical down: quarter loop vertical up to invert
    0xFF,  // 0xD1 left curved lift hill: none
    0xFF,  // 0xD2 right curved lift hill: none
    0xFF,  // 0xD3 left reverser: none
    0xFF,  // 0xD4 right reverser: none
    0xFF,  // 0xD5 air-powered coaster top cap: none
    0xFF,  // 0xD6 air-powered coaster vertical down: none
    0xFF,  // 0xD7 air-powered coaster vertical down to level: none
    0xD8,  // 0xD8 block brakes: itself
    0xDC,  // 0xD9 left quarter turn (3 tiles) 25° up banked: right quarter turn (3 tiles) 25° down
           // banked
    0xDB,  // 0xDA right quarter turn (3 tiles) 25° up banked: left quarter turn (3 tiles) 25° down
           // banked
    0xDA,  // 0xDB left quarter turn (3 tiles) 25° down banked: right quarter turn (3 tiles) 25° up
           // banked
    0xD9,  // 0xDC right quarter turn (3 tiles) 25° down banked: left quarter turn (3 tiles) 25° up
           // banked
    0xE0,  // 0xDD left quarter turn (5 tiles) 25° up banked: right quarter turn (5 tiles) 25° down
           // banked
    0xDF,  // 0xDE right quarter turn (5 tiles) 25° up banked: left quarter turn (5 tiles) 25° down
           // banked
    0xDE,  // 0xDF left quarter turn (5 tiles) 25° down banked: right quarter turn (5 tiles) 25° up
           // banked
    0xDD,  // 0xE0 right quarter turn (5 tiles) 25° down banked: left quarter turn (5 tiles) 25° up
           // banked
    0xE8,  // 0xE1 25° up to left bank 25° up: right bank 25° down to 25° down
    0xE7,  // 0xE2 25° up to right bank 25° up: left bank 25° down to 25° down
    0xE6,  // 0xE3 left bank 25° up to 25° up: 25° down to right bank 25° down
    0xE5,  // 0xE4 right bank 25° up to 25° up: 25° down to left bank 25° down
    0xE4,  // 0xE5 25° down to left bank 25° down: right bank 25° up to 25° up
    0xE3,  // 0xE6 25° down to right bank 25° down: left bank 25° up to 25° up
    0xE2,  // 0xE7 left bank 25° down to 25° down: 25° up to right bank 25° up
    0xE1,  // 0xE8 right bank 25° down to 25° down: 25° up to left bank 25° up
    0xF0,  // 0xE9 left bank to left bank 25° up: right bank 25° down to right bank flat
    0xEF,  // 0xEA right bank to right bank 25° up: left bank 25° down to left bank flat
    0xEE,  // 0xEB left bank 25° up to left bank flat: right bank to right bank 25° down
    0xED,  // 0xEC right bank 25° up to right bank flat: left bank to left bank 25° down
    0xEC,  // 0xED left bank to left bank 25° down: right bank 25° up to right bank flat
    0xEB,  // 0xEE right bank to right bank 25° down: left bank 25° up to left bank flat
    0xEA,  // 0xEF left bank 25° down to left bank flat: right bank to right bank 25° up
    0xE9,  // 0xF0 right bank 25° down to right bank flat: left bank to left bank 25° up
    0xF8,  // 0xF1 flat to left bank 25° up: right bank 25° down to flat
    0xF7,  // 0xF2 flat to right bank 25° up: left bank 25° down to flat
    0xF6,  // 0xF3 left bank 25° up to flat: flat to right bank 25° down
    0xF5,  // 0xF4 right bank 25° up to flat: flat to left bank 25° down
    0xF4,  // 0xF5 flat to left bank 25° down: right bank 25° up to flat
    0xF3,  // 0xF6 flat to right bank 25° down: left bank 25° up to flat
    0xF2,  // 0xF7 left bank 25° down to flat: flat to right bank 25° up
    0xF1,  // 0xF8 right bank 25° down to flat: flat to left bank 25° up
    0xFC,  // 0xF9 left quarter turn (1 tile) vertical up: right quarter turn (1 tile) vertical down
    0xFB,  // 0xFA right quarter turn (1 tile) vertical up: left quarter turn (1 tile) vertical down
    0xFA,  // 0xFB left quarter turn (1 tile) vertical down: right quarter turn (1 tile) vertical up
    0xF9,  // 0xFC right quarter turn (1 tile) vertical down: left quarter turn (1 tile) vertical up
    0xFF,  // 0xFD vertical up to inverted flat quarter loop (4D coaster): none
    0xFF,  // 0xFE flat to vertical down quarter loop (4D coaster): none
    0xFF,  // 0xFF end of track: none
};

// The pieces with a reverse that go down somewhere along them, for the chain lift's note.
inline constexpr std::array<bool, 256> kSequelDescents = {
    false, false, false, false, false, false, false, false,
    false, false, true,  true,  true,  true,  true,  true,  // 0x00
    false, false, false, false, false, false, false, false,
    false, false, false, false, true,  true,  true,  true,  // 0x10
    false, false, false, false, true,  true,  false, false,
    false, false, false, false, false, false, false, false,  // 0x20
    true,  true,  false, false, false, false, false, false,
    false, true,  false, false, false, false, false, false,  // 0x30
    true,  true,  false, false, false, false, false, false,
    false, false, false, true,  true,  true,  true,  true,  // 0x40
    true,  false, false, false, false, false, false, false,
    false, true,  true,  false, false, true,  true,  false,  // 0x50
    false, true,  true,  false, false, false, false, false,
    true,  true,  false, false, true,  true,  false, false,  // 0x60
    false, false, false, true,  true,  false, false, false,
    false, true,  true,  false, false, false, false, true,  // 0x70
    false, true,  false, true,  false, false, false, false,
    false, false, false, false, false, false, false, false,  // 0x80
    false, false, false, false, true,  true,  true,  true,
    true,  true,  false, false, true,  true,  false, false,  // 0x90
    false, false, false, false, false, false, true,  true,
    true,  true,  false, false, false, false, false, false,  // 0xA0
    false, false, false, false, true,  true,  false, false,
    false, false, false, false, false, false, false, false,  // 0xB0
    false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false,  // 0xC0
    true,  false, false, false, false, false, false, false,
    false, false, false, true,  true,  false, false, true,  // 0xD0
    true,  false, false, false, false, true,  true,  true,
    true,  false, false, false, false, true,  true,  true,  // 0xE0
    true,  false, false, false, false, true,  true,  true,
    true,  false, false, true,  true,  false, false, false,  // 0xF0
};

}  // namespace flipwright
