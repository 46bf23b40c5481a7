// The window program's command line, alike for both front-ends: the designs to open, or a
// request for its usage line.
#pragma once

#include <string>
#include <vector>

namespace flipwright::app {

struct WindowArguments {
  bool Help = false;               // --help, -h or /?: show kWindowUsage and end
  std::vector<std::string> Files;  // in the order given; TMainForm::OpenFiles takes them
};

// args are the arguments after the program's name, with the toolkit's own options already
// taken out. After "--" every argument is a file, whatever it looks like.
WindowArguments ParseWindowArguments(const std::vector<std::string>& args);

}  // namespace flipwright::app
