// What mirror and reverse share with the commands that write one file: the texts of a
// file that is there and may not be replaced, and --force as the writer takes it. The
// batch writer itself, behind Mirror and Reverse (commands.h), is batch_writer.cpp's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "mirror/mirror.h"
#include "platform/whole_file.h"

namespace flipwright::cli {

// "<output> already exists; nothing written (use --force to replace it)".
std::string RefusedText(const std::string& output);

// The same for existing, a file spelt otherwise than output, which the game takes for it.
std::string RefusedText(const std::string& existing, const std::string& output);

// "2 mirror images were already there, the very files this would write".
std::string AlreadyThereText(size_t count, std::string_view made);

// A refusal to reverse tells of a piece, not of a file: among many files, say which.
std::string RefusalText(const std::string& file, const CannotTransform& e);

platform::Overwrite OverwriteOf(bool force);

}  // namespace flipwright::cli
