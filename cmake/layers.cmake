# SPDX-FileCopyrightText: The Вентар authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program is built in layers, each including only those below it:
# calc (the core), widgets, forms, app. Every layer's headers are reached as
# "<layer>/<file>.h" through a folder of its own that holds nothing but a
# link to the layer, so a target sees exactly the layers it links to and an
# include of a layer above fails to compile.
function(ventar_layer_headers target layer)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The warnings that every target of the project is built with; warnings are
# errors where VENTAR_WARNINGS_AS_ERRORS is on (CI).
add_library(ventar_warnings INTERFACE)
target_compile_options(ventar_warnings INTERFACE -Wall -Wextra
  $<$<BOOL:${VENTAR_WARNINGS_AS_ERRORS}>:-Werror>)
# Standard C++ alone holds to the letter of the standard too.
add_library(ventar_strict_warnings INTERFACE)
target_compile_options(ventar_strict_warnings INTERFACE -Wpedantic)
target_link_libraries(ventar_strict_warnings INTERFACE ventar_warnings)
