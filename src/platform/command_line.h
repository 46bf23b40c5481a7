// What a command-line program finds around it: whether its shell expanded wildcards, its
// arguments, and a standard output that takes bytes as they are. The files of a folder are
// the file system's (file_system.h).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace flipwright::platform {

// True where the shell passes "*" and "?" as typed, so that the program expands them
// itself: Windows, whose cmd.exe and PowerShell leave that to each program.
bool ShellLeavesWildcards();

// The program's arguments after its own name, as UTF-8. On Windows they are read again
// from the system's wide-character command line, which holds every name as typed; argv
// there holds only what the code page can spell.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output write bytes unchanged: Windows would otherwise turn each 10 into
// 13 10 and damage a design written there.
void UseBinaryStandardOutput();

// Makes out and err, the streams of standard output and standard error, show their UTF-8
// texts as letters where they write to a console: a Windows console shows bytes in its
// own code page, where a name in another script would come out garbled. Output to a file
// or a pipe stays UTF-8, byte for byte. The streams must be flushed before the program
// ends.
void ShowUtf8OnConsoles(std::ostream& out, std::ostream& err);

}  // namespace flipwright::platform
