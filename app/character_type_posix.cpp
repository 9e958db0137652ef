// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/character_type.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUtf8 = "C.UTF-8";

bool CharacterTypeIsUtf8() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
    const std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf8";
}

}  // namespace

void UseUtf8CharacterType() {
    if (CharacterTypeIsUtf8()) return;
    // LC_ALL would override LC_CTYPE: its value moves to every other
    // category, which then reads exactly as before.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        const std::string value = all;
        for (const char* category :
             {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS",
              "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME", "LC_PAPER", "LC_TELEPHONE"}) {
            setenv(category, value.c_str(), 1);
        }
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", kUtf8, 1);
    std::setlocale(LC_CTYPE, "");
}
