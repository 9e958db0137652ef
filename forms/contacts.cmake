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

# Writes `header` from the three values, and warns about each one that is
# still the placeholder.
function(ventar_write_contacts header developer icq email)
  set(placeholders "")
  foreach(name DEVELOPER ICQ EMAIL)
    string(TOLOWER "${name}" argument)
    if("${${argument}}" STREQUAL "${VENTAR_PLACEHOLDER_${name}}")
      list(APPEND placeholders "VENTAR_${name}")
    endif()
  endforeach()
  if(placeholders)
    list(JOIN placeholders ", " names)
    message(WARNING "The About and Help windows show placeholder contact details "
                    "(${names}): set them with -D<name>=... when configuring.")
  endif()
  ventar_string_literal(VENTAR_DEVELOPER_LITERAL "${developer}")
  ventar_string_literal(VENTAR_ICQ_LITERAL "${icq}")
  ventar_string_literal(VENTAR_EMAIL_LITERAL "${email}")
  configure_file("${VENTAR_CONTACTS_TEMPLATE}" "${header}" @ONLY)
endfunction()

set(VENTAR_CONTACTS_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/contact_values.h.in")
