# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The developer's details of the About and Help windows, written into a
# header as C++ string literals, whatever characters they hold.

set(VENTAR_PLACEHOLDER_DEVELOPER "команда Вентар")
set(VENTAR_PLACEHOLDER_ICQ "не указан")
set(VENTAR_PLACEHOLDER_EMAIL "ventar@example.org")

# Sets `out` to `value` as a C++ string literal.
function(ventar_string_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# Writes `header` from the three values, and names each one that is still
# the placeholder.
function(ventar_write_contacts header developer icq email)
  set(placeholders "")
  foreach(name DEVELOPER ICQ EMAIL)
    string(TOLOWER "${name}" argument)
    if("${${argument}}" STREQUAL "${VENTAR_PLACEHOLDER_${name}}")
      list(APPEND placeholders "VENTAR_${name}")
    endif()
  endforeach()
  # One short line, once per build directory: a developer's build shows the
  # placeholders as a matter of course; a release sets the three values.
  if(placeholders)
    list(JOIN placeholders ", " names)
    if(CMAKE_SCRIPT_MODE_FILE OR NOT "$CACHE{VENTAR_PLACEHOLDERS_SAID}" STREQUAL "${names}")
      message(NOTICE "Note: About and Help show placeholder contact details "
                     "(${names}); README, \"Contact details\", says how to set them.")
    endif()
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      set(VENTAR_PLACEHOLDERS_SAID "${names}" CACHE INTERNAL "placeholders already reported")
    endif()
  endif()
  ventar_string_literal(VENTAR_DEVELOPER_LITERAL "${developer}")
  ventar_string_literal(VENTAR_ICQ_LITERAL "${icq}")
  ventar_string_literal(VENTAR_EMAIL_LITERAL "${email}")
  configure_file("${VENTAR_CONTACTS_TEMPLATE}" "${header}" @ONLY)
endfunction()

set(VENTAR_CONTACTS_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/contact_values.h.in")
