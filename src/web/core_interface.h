// The page's door to the core: a design opened from a file's bytes, mirrored or reversed
// and encoded by the same calls as `flipwright-cli mirror` and `reverse`, and what the page
// shows of it, as plain C functions that the WebAssembly module exports. Texts are UTF-8 and
// stay valid until the next call; the page copies them at once.
#pragma once

#include <cstdint>

// Marks each function the page calls, where it is declared: the WebAssembly's link keeps and
// exports what is marked, so this header is the one list of the exports.
#ifdef __EMSCRIPTEN__
#define FLIPWRIGHT_EXPORT __attribute__((used))
#else
#define FLIPWRIGHT_EXPORT
#endif

extern "C" {

// The program's version, as the about box and `flipwright-cli --version` give it.
FLIPWRIGHT_EXPORT const char* FlipwrightVersion();

// Empty when a file of size bytes may be read as a design; else the text that refuses it,
// naming name. Asked before the page reads the file, so a huge file is never read.
FLIPWRIGHT_EXPORT const char* FlipwrightSizeError(const char* name, double size);

// The text for a file the browser could not read, for the reason it gave.
FLIPWRIGHT_EXPORT const char* FlipwrightReadError(const char* name, const char* reason);

// Opens the bytes of the file name as Open does, a design of either game by its name's
// extension; returns a handle for the calls below, which holds either the design or the
// error that refused it. Close it when done.
FLIPWRIGHT_EXPORT int32_t FlipwrightOpen(const char* name, const uint8_t* bytes, uint32_t size);
FLIPWRIGHT_EXPORT void FlipwrightClose(int32_t handle);

// Empty when the design opened; else the error's text.
FLIPWRIGHT_EXPORT const char* FlipwrightOpenError(int32_t handle);
// The ride by the names of the design's own game.
FLIPWRIGHT_EXPORT const char* FlipwrightRideTypeName(int32_t handle);
// "<n> Track Elements" or "<n> Maze Entries".
FLIPWRIGHT_EXPORT const char* FlipwrightCountText(int32_t handle);
// The file version in words, with the edition of the game that writes it; the sequel's
// design, the game's name.
FLIPWRIGHT_EXPORT const char* FlipwrightFileVersionText(int32_t handle);
// The design's notes (a file that holds nothing, a checksum that does not match, a damaged
// body, a list without its end marker), one "label: text"
// a line; empty for a design as the game writes one.
FLIPWRIGHT_EXPORT const char* FlipwrightNotes(int32_t handle);

// The files given together (picked, dropped, or found in a dropped folder), each by its
// path with "/" between folders (a file chosen by itself has its name alone): add each,
// then ask FlipwrightPairing, which answers one line a path, in their order, by
// PicturesOfGivenDesigns, and forgets them:
//   "D <i>"  a design of either game by its extension, whose preview picture is path i (-1
//            for none, as for every design of the sequel, which keeps no picture beside it);
//   "P"      a picture given for a design, not opened by itself;
//   "A"      a picture whose design is not among them, left alone;
//   "O"      anything else.
FLIPWRIGHT_EXPORT void FlipwrightPairingAdd(const char* path);
FLIPWRIGHT_EXPORT const char* FlipwrightPairing();
// Why the design at index path of the last FlipwrightPairing goes without the picture given
// for it, as its row says (another design of its name could be the picture's); else empty.
FLIPWRIGHT_EXPORT const char* FlipwrightPairedNote(int32_t path);
// Whether the file at path (as given to FlipwrightPairingAdd), of size bytes and last
// modified at time (the browser's milliseconds), is new to the list: 1 the first time, 0
// for the same file given again, which FlipwrightAlreadyListedText then names, in one line
// for all given again since it was last asked, and forgets. FlipwrightListCleared forgets
// every file of the list.
FLIPWRIGHT_EXPORT int32_t FlipwrightListFile(const char* path, double size, double time);
FLIPWRIGHT_EXPORT const char* FlipwrightAlreadyListedText();
FLIPWRIGHT_EXPORT void FlipwrightListCleared();
// What the page tells of the pictures left alone, given by FlipwrightPairingAdd before
// FlipwrightPairing answered, then forgotten: a line for each whose design is there after
// all (given with it, or in the list), naming it as it is spelt, then one line for the rest.
FLIPWRIGHT_EXPORT const char* FlipwrightPicturesAloneText();
// The text for a dropped folder in which no track design was found.
FLIPWRIGHT_EXPORT const char* FlipwrightNoDesignInFolderText(const char* folder);

// Gives the opened design its preview picture, the file name beside it: its bytes, or,
// with bytes null, only its size (a file too large to read), or the reason the browser
// gave for not reading it.
FLIPWRIGHT_EXPORT void FlipwrightAttachPicture(int32_t handle, const char* name,
                                               const uint8_t* bytes, uint32_t size,
                                               const char* readError);
// What the design's row says of its picture: "with its preview picture", why the picture
// does not go along, or empty for a design without one.
FLIPWRIGHT_EXPORT const char* FlipwrightPictureText(int32_t handle);
FLIPWRIGHT_EXPORT int32_t FlipwrightPictureGoesAlong(int32_t handle);

// The commands a design's row offers, by these numbers. Each is done at most once a handle,
// by the core's one operation, with Save's encoding in the version read; the design's files
// are then the design as opened taken through each one done, named with their words in the
// order they were done ("CoasterMirrorReverse.TD4"), as the windows' Save offers it.
enum FlipwrightOperation : int32_t {
  kFlipwrightMirror = 0,   // Make Mirror Image, the picture flipped
  kFlipwrightReverse = 1,  // Reverse, the picture as it is
};

// 1 when the design's row offers operation: the design opened and holds a design (a file
// that holds none is refused both, HoldsNoDesignText), the operation neither done nor
// refused nor undone by the batch rule, and for Reverse a ride with a direction (not a
// hedge maze).
FLIPWRIGHT_EXPORT int32_t FlipwrightOffered(int32_t handle, int32_t operation);
// Does operation: 1 when the files are ready (now or before), 0 when they could not be made
// (FlipwrightMakeError), the design then left as it was.
FLIPWRIGHT_EXPORT int32_t FlipwrightMake(int32_t handle, int32_t operation);
FLIPWRIGHT_EXPORT int32_t FlipwrightDone(int32_t handle, int32_t operation);
// Why operation was not done ("Cannot reverse: element 37, ..."), or why the design did not
// open; empty else.
FLIPWRIGHT_EXPORT const char* FlipwrightMakeError(int32_t handle, int32_t operation);
// What the row tells of the operations, one a line: each refusal (a file that holds no
// design told from the first), then what the design as they leave it holds that the game
// may not accept: a chain lift on a descent, what a transform of the sequel's design left
// out or could not mirror, a checksum made valid over a body whose own did not match.
FLIPWRIGHT_EXPORT const char* FlipwrightMadeNotes(int32_t handle);
// The files of the design as the operations done leave it, named as the window names them,
// cut to fit, with the characters Windows forbids and the direction controls replaced
// (NameWindowsTakes), as they are downloaded, zipped and saved into a folder: the design's
// first, then its picture's where the picture goes along, each as a name and its bytes.
// None before an operation is done.
FLIPWRIGHT_EXPORT int32_t FlipwrightMadeFileCount(int32_t handle);
FLIPWRIGHT_EXPORT const char* FlipwrightMadeFileName(int32_t handle, int32_t file);
FLIPWRIGHT_EXPORT const uint8_t* FlipwrightMadeFileBytes(int32_t handle, int32_t file);
FLIPWRIGHT_EXPORT uint32_t FlipwrightMadeFileSize(int32_t handle, int32_t file);
// What the page tells once the design's files are offered, each as a download of its own:
// "CoasterMirror.TD4 and CoasterMirror.TP4 offered for download".
FLIPWRIGHT_EXPORT const char* FlipwrightOfferedText(int32_t handle);

// The words the page tells an operation done to the whole list in: while it works,
// "Mirroring: <done> of <files> files"; then what it offered for download in one zip,
// "<n> mirror images and <m> preview pictures offered for download in one zip", or, for
// designs 0, that no design of the list could be mirrored; and the zip's name.
FLIPWRIGHT_EXPORT const char* FlipwrightDoingText(int32_t operation, int32_t done, int32_t files);
FLIPWRIGHT_EXPORT const char* FlipwrightZippedText(int32_t operation, int32_t designs,
                                                   int32_t pictures);
FLIPWRIGHT_EXPORT const char* FlipwrightZipName(int32_t operation);
// Save into a folder's words: its one question's, for files already in folder, and what it
// tells at the end, "<n> mirror images saved into <folder>, <k> already there", "designs"
// where any one saved was reversed.
FLIPWRIGHT_EXPORT const char* FlipwrightAlreadyInFolderText(const char* folder, int32_t files);
FLIPWRIGHT_EXPORT const char* FlipwrightSavedIntoText(const char* folder, int32_t saved,
                                                      int32_t already, int32_t reversed);

// The batch rule (mirror/batch.h's PlaceBatch) for the designs' files handed out together
// (one zip, one folder): begin with FlipwrightBatchBegin, add every opened design of the
// list in the list's order, by its path as the page shows it (folders and all), handedOut 1
// where its files are handed out, then place them. A design whose file is exactly what
// another's operations write is left as it is: the last operation done to it is undone, it
// is offered that one no more, and it is not handed out (FlipwrightPlacedLeft). A later
// design whose files' names an earlier one's took is renamed to the first numbered names
// free ("CoasterMirror (2).TD4"), and keeps them, alone too, until a further operation
// names it anew. Never leaves a design handed out without a name.
FLIPWRIGHT_EXPORT void FlipwrightBatchBegin();
FLIPWRIGHT_EXPORT void FlipwrightBatchAdd(int32_t handle, const char* path, int32_t handedOut);
FLIPWRIGHT_EXPORT void FlipwrightBatchPlace();
// What the design's row says of its place (LeftAsItIsText, NumberedText), kept until a
// further operation is done to it; empty else.
FLIPWRIGHT_EXPORT const char* FlipwrightPlacedNote(int32_t handle);
FLIPWRIGHT_EXPORT int32_t FlipwrightPlacedLeft(int32_t handle);
// 1 when the last placement changed the design's files: renamed, or an operation undone.
FLIPWRIGHT_EXPORT int32_t FlipwrightPlacedChanged(int32_t handle);
// name as the clash rule compares names (SameNameKey): the files of a folder whose names
// have one key are one file to the game.
FLIPWRIGHT_EXPORT const char* FlipwrightSameNameKey(const char* name);
// The name part of path ("a/b/Viper.TD4" gives "Viper.TD4"), platform::FileName's: the
// page splits no path itself.
FLIPWRIGHT_EXPORT const char* FlipwrightFileName(const char* path);
// The text for a picture of name, already in the folder where no design of its name was,
// left as it is while its design is saved.
FLIPWRIGHT_EXPORT const char* FlipwrightPictureLeftText(const char* name);
// What Save into a folder writes of a design's files (mirror/replacing.h's WritingOver):
// there holds a mark for each of its files, the design's first, for what stands at its name
// in the folder: "-" nothing, "T" a file, "S" a file of the very bytes it would get; agreed
// is 1 where the player agreed to replace the design there. Returns a letter for each file:
// "W" written, "R" replacing the one there, "K" kept as it is there, "L" a picture there
// left as it is (and told); empty where nothing of the design may be written.
FLIPWRIGHT_EXPORT const char* FlipwrightWritingOver(const char* there, int32_t agreed);
// What a row of Save into a folder tells once its files are written as fates
// (FlipwrightWritingOver's letters, empty for none) into folder: "Not saved: ... is already
// in ...", "Already in ..., as it would be saved" (same: its design was there, the very
// bytes) with the picture saved beside it or left, or "Saved into ..." with pictureText
// (what the row says of its picture) or the picture there left. designThere and
// pictureThere are the names there as spelt, empty where none; pictureName the picture's
// own, empty where the design has none.
FLIPWRIGHT_EXPORT const char* FlipwrightFolderRowText(const char* folder, const char* fates,
                                                      int32_t same, const char* design,
                                                      const char* designThere,
                                                      const char* pictureName,
                                                      const char* pictureThere,
                                                      const char* pictureText);
// "Not saved: reason", of a row whose files the browser did not write.
FLIPWRIGHT_EXPORT const char* FlipwrightNotSavedText(const char* reason);

// text as the page shows it: each control character (the direction controls among them)
// written out as "<U+202E>", so that a name cannot pass for another.
FLIPWRIGHT_EXPORT const char* FlipwrightVisibleText(const char* text);

// The Design view's words, as the windows' Design dialog has them: its title for the design,
// and "<heading as opened>\t<heading as it is now>".
FLIPWRIGHT_EXPORT const char* FlipwrightDesignTitle(int32_t handle);
FLIPWRIGHT_EXPORT const char* FlipwrightViewHeadings();
// The line above the lists: the ride, the count and how many rows the operations done (or,
// before any, the mirror image) change, or, before any, why the mirror refuses the design;
// and, for a maze, what the entries' list is.
FLIPWRIGHT_EXPORT const char* FlipwrightViewSummary(int32_t handle);
FLIPWRIGHT_EXPORT const char* FlipwrightListsCaption(int32_t handle);

// The element lists as opened and as it is now, row beside row, one line a pair:
// "<1 when changed, else 0>\t<row as opened>\t<row as it is now>", each row with the
// windows' changed mark in front, a missing row empty. Before any operation is done, "now"
// is what Make Mirror Image would make.
FLIPWRIGHT_EXPORT const char* FlipwrightElementRows(int32_t handle);

// The ground a changed row is marked with, as "#RRGGBB": the Design dialogs' own.
FLIPWRIGHT_EXPORT const char* FlipwrightChangedRowGround();

// A maze's two plans, side 0 as opened and side 1 as mirrored, each as the page sets it with
// its words as the page's own text, so that they wrap and grow with its zoom: its title; its
// picture (the drawing of `flipwright-cli plan --both`, without the words), empty for a plan
// with nothing to draw; what the picture shows, for a reader who cannot see it; its labels,
// one a line, "<kind>\t<#RRGGBB>\t<x>\t<y>\t<text>", x and y the label's centre in
// percent of the picture's width and height. All empty for any other ride.
FLIPWRIGHT_EXPORT const char* FlipwrightPlanTitle(int32_t handle, int32_t side);
FLIPWRIGHT_EXPORT const char* FlipwrightPlanPicture(int32_t handle, int32_t side);
FLIPWRIGHT_EXPORT const char* FlipwrightPlanAltText(int32_t handle, int32_t side);
FLIPWRIGHT_EXPORT const char* FlipwrightPlanLabels(int32_t handle, int32_t side);
// "<the line that tells the plans' scale>\t<what stands for a plan with nothing to draw>".
FLIPWRIGHT_EXPORT const char* FlipwrightPlanWords();
}
