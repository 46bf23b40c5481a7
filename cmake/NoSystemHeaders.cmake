# Run by flipwright_no_system_headers: fails, naming the file and the line, when one of
# FILES (separated by "|") includes a header of the form <something.h>.
string(REPLACE "|" ";" files "${FILES}")
set(found FALSE)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]*\\.h>")
  foreach(line ${lines})
    message(SEND_ERROR "${file}: ${line}: this layer may not include a system header; "
                       "reach the system through src/platform")
    set(found TRUE)
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "system headers outside src/platform and the front-ends")
endif()
