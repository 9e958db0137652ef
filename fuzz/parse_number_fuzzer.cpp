// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, read under either separator: a finite double, or exactly one of
// the two errors, the conversion error naming the whole text. A text with
// neither separator reads the same under both.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "both_formats.h"
#include "calc/calc.h"
#include "fuzz_check.h"

namespace {

std::string Outcome(std::string_view text, char separator) {
    calc::SetDecimalSeparator(separator);
    try {
        const double d = calc::ParseNumber(text);
        FUZZ_CHECK(std::isfinite(d));
        char bits[32];
        std::snprintf(bits, sizeof bits, "%a", d);
        return bits;
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(e.Message() == "'" + std::string(text) + "' is not a valid floating point value");
        return "EConvertError";
    } catch (const calc::EOverflow& e) {
        FUZZ_CHECK(e.Message() == "Floating point overflow");
        return "EOverflow";
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string dot = Outcome(text, '.');
    const std::string comma = Outcome(text, ',');
    if (text.find_first_of(".,") == std::string_view::npos) FUZZ_CHECK(dot == comma);
#if VENTAR_FUZZ_BOTH_FORMATS
    for (char separator : {'.', ','}) {
        using namespace calc::detail;
        FUZZ_CHECK(cases::Outcome([&] { return ReadNumber<X87Extended>(text, separator); }) ==
                   cases::Outcome([&] { return ReadNumber<MpfrExtended>(text, separator); }));
    }
#endif
    return 0;
}
