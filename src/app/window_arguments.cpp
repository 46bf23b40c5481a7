// The window program's command line: help or the designs to open.
#include "app/window_arguments.h"

namespace flipwright::app {

WindowArguments ParseWindowArguments(const std::vector<std::string>& args) {
  WindowArguments parsed;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h" || arg == "/?")) {
      parsed.Help = true;
    } else {
      parsed.Files.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace flipwright::app
