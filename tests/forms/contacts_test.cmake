# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The contact details reach the program exactly as configured, whatever
# characters they hold, and configuring with the placeholders warns.
# Run: cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -DCXX=<compiler> -P contacts_test.cmake
include(${SOURCE}/forms/contacts.cmake)

if(MODE STREQUAL "write")
  ventar_write_contacts("${WORK}/forms/contact_values.h" "${DEVELOPER}" "${ICQ}" "${EMAIL}")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/forms")

# Writes the header in a separate run, so that its warnings can be read.
function(write developer icq email warnings)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMODE=write -DSOURCE=${SOURCE} -DWORK=${WORK}
            "-DDEVELOPER=${developer}" "-DICQ=${icq}" "-DEMAIL=${email}" -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result ERROR_VARIABLE messages)
  if(result)
    message(FATAL_ERROR "writing the header failed: ${messages}")
  endif()
  set(${warnings} "${messages}" PARENT_SCOPE)
endfunction()

# The placeholders warn, naming each setting still at its placeholder.
write("${VENTAR_PLACEHOLDER_DEVELOPER}" "${VENTAR_PLACEHOLDER_ICQ}" "real@example.net" warnings)
if(NOT warnings MATCHES "placeholder" OR NOT warnings MATCHES "VENTAR_DEVELOPER, VENTAR_ICQ"
   OR warnings MATCHES "VENTAR_EMAIL")
  message(FATAL_ERROR "no proper warning for the placeholders: ${warnings}")
endif()

# Quotes, backslashes, a C escape, CMake and configure_file syntax, a
# semicolon: all come back as typed, and real values warn about nothing.
set(developer [[ООО "Вентар" \ \n ${HOME} @VENTAR_ICQ@ a;b]])
set(icq [[123 "456" \x41]])
set(email [[o"reilly\@example.org]])
write("${developer}" "${icq}" "${email}" warnings)
if(NOT warnings STREQUAL "")
  message(FATAL_ERROR "real values warned: ${warnings}")
endif()
file(WRITE "${WORK}/print.cpp" [[
#include <cstdio>
#include "forms/contact_values.h"
int main() { std::printf("%s|%s|%s", kDeveloperName, kIcqNumber, kContactEmail); }
]])
execute_process(COMMAND ${CXX} -std=c++20 -I${WORK} ${WORK}/print.cpp -o ${WORK}/print
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result)
  message(FATAL_ERROR "the generated header does not compile: ${errors}")
endif()
execute_process(COMMAND ${WORK}/print OUTPUT_VARIABLE printed)
if(NOT printed STREQUAL "${developer}|${icq}|${email}")
  message(FATAL_ERROR "values changed on the way:\n  ${printed}\nnot\n  ${developer}|${icq}|${email}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "ok: contact details arrive as configured; placeholders warn")
