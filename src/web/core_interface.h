// The page's door to the core: a design opened from a file's bytes, mirrored and encoded
// by the same calls as `flipwright-cli mirror`, and what the page shows of it, as plain C
// functions that the WebAssembly module exports. Texts are UTF-8 and stay valid until the
// next call; the page copies them at once.
#pragma once

#include <cstdint>

extern "C" {

// The program's version, as the about box and `flipwright-cli --version` give it.
const char* FlipwrightVersion();

// Empty when a file of size bytes may be read as a design; else the text that refuses it,
// naming name. Asked before the page reads the file, so a huge file is never read.
const char* FlipwrightSizeError(const char* name, double size);

// The text for a file the browser could not read, for the reason it gave.
const char* FlipwrightReadError(const char* name, const char* reason);

// Opens the bytes of the file name as Open does; returns a handle for the calls below,
// which holds either the design or the error that refused it. Close it when done.
int32_t FlipwrightOpen(const char* name, const uint8_t* bytes, uint32_t size);
void FlipwrightClose(int32_t handle);

// Empty when the design opened; else the error's text.
const char* FlipwrightOpenError(int32_t handle);
int32_t FlipwrightRideType(int32_t handle);
const char* FlipwrightRideTypeName(int32_t handle);
int32_t FlipwrightIsMaze(int32_t handle);
// "<n> Track Elements" or "<n> Maze Entries".
const char* FlipwrightCountText(int32_t handle);
int32_t FlipwrightFileVersion(int32_t handle);
int32_t FlipwrightChecksumValid(int32_t handle);
// The design's notes (a checksum that does not match, a damaged body), one "label: text"
// a line; empty for a design as the game writes one.
const char* FlipwrightNotes(int32_t handle);

// The files given together (picked, dropped, or found in a dropped folder), each by its
// path with "/" between folders: add each, then ask FlipwrightPairing, which answers one
// line a path, in their order, and forgets them:
//   "D <i>"  a design by its extension, whose preview picture is path i (-1 for none);
//   "P"      a picture that goes along with its design, not opened by itself;
//   "A"      a picture whose design is not among them, left alone;
//   "O"      anything else.
void FlipwrightPairingAdd(const char* path);
const char* FlipwrightPairing();
// The one line that names the pictures left alone, each given by FlipwrightPairingAdd
// after FlipwrightPairing answered, then forgotten.
const char* FlipwrightPicturesAloneText();
// The text for a dropped folder in which no track design was found.
const char* FlipwrightNoDesignInFolderText(const char* folder);

// Gives the opened design its preview picture, the file name beside it: its bytes, or,
// with bytes null, only its size (a file too large to read), or the reason the browser
// gave for not reading it.
void FlipwrightAttachPicture(int32_t handle, const char* name, const uint8_t* bytes, uint32_t size,
                             const char* readError);
// What the design's row says of its picture: "with its preview picture", why the picture
// does not go along, or empty for a design without one.
const char* FlipwrightPictureText(int32_t handle);
int32_t FlipwrightPictureGoesAlong(int32_t handle);

// Make Mirror Image, the core's one operation, with the picture flipped and Save's
// encoding in the version read, done once for the handle: 1 when its files are ready, 0
// when they could not be made (FlipwrightMirrorError).
int32_t FlipwrightMirror(int32_t handle);
const char* FlipwrightMirrorError(int32_t handle);
// The name the mirror image is offered under: the window's, cut to fit, with the
// characters Windows forbids and the direction controls replaced (NameWindowsTakes), as
// it is downloaded, zipped and saved into a folder.
const char* FlipwrightMirrorName(int32_t handle);
// The files of the mirror image, the design's first, then its picture's where the picture
// goes along, each as a name and its bytes.
int32_t FlipwrightMirrorFileCount(int32_t handle);
const char* FlipwrightMirrorFileName(int32_t handle, int32_t file);
const uint8_t* FlipwrightMirrorFileBytes(int32_t handle, int32_t file);
uint32_t FlipwrightMirrorFileSize(int32_t handle, int32_t file);
// Why the design's picture was not carried along; empty when it was, or when there is none.
const char* FlipwrightPictureNote(int32_t handle);

// A name as the clash rule compares names: two mirror images of one key never go into one
// folder or one zip together.
const char* FlipwrightSameNameKey(const char* name);
// The text for the mirror image of file left out because that of earlier took its name.
const char* FlipwrightSameNameText(const char* name, const char* earlier, const char* file);
// The text for a picture of name, already in the folder where no design of its name was,
// left as it is while its design is saved.
const char* FlipwrightPictureLeftText(const char* name);

// text as the page shows it: each control character (the direction controls among them)
// written out as "<U+202E>", so that a name cannot pass for another.
const char* FlipwrightVisibleText(const char* text);

// The element lists as opened and as mirrored, row beside row, one line a pair:
// "<1 when changed, else 0>\t<row as opened>\t<row as mirrored>", a missing row empty.
// Mirrors first when that has not been done.
const char* FlipwrightElementRows(int32_t handle);

// The ground a changed row is marked with, as "#RRGGBB": the Design dialogs' own.
const char* FlipwrightChangedRowGround();

// A maze's plan as opened and as mirrored, side by side, as the SVG that `flipwright-cli
// plan --both` writes; empty for any other ride. Mirrors first when that has not been done.
const char* FlipwrightPlanSvg(int32_t handle);
}
