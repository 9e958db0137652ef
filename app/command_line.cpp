// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <cstdio>

#include "app/console_output.h"
#include "forms/version.h"

// Maps the arguments to one request by first match, then answers Help or Version with a fixed text
// and an exit code.
TCommandLineRequest RequestOf(std::span<const char* const> arguments) {
    for (const char* argument : arguments) {
        // A null entry ends the scan, as a string_view must not be built from a null pointer.
        if (argument == nullptr) break;
        const std::string_view text(argument);
        // After "--" nothing is looked at: "-- --help" gives Run.
        if (text == "--") break;
        if (text == "--help") return TCommandLineRequest::Help;
        if (text == "--version") return TCommandLineRequest::Version;
    }
    return TCommandLineRequest::Run;
}

std::string HelpText() {
    return "Использование: ventar [--help | --version]\n"
           "Вентар: ток, напряжение, сопротивление и мощность цепи постоянного тока\n"
           "по закону Ома. Без аргументов открывает окно программы; прочие аргументы\n"
           "не учитываются.\n"
           "\n"
           "  --help     показать эту справку и выйти\n"
           "  --version  показать версию и выйти\n";
}

std::string VersionText() { return std::string("ventar ") + kProgramVersion + "\n"; }

int Answer(TCommandLineRequest request) {
    // Every request but Help gets the version text, so the caller must deal with Run beforehand,
    // as main() does.
    const std::string text = request == TCommandLineRequest::Help ? HelpText() : VersionText();
    if (WriteToConsole(text)) return 0;
    std::fputs("ventar: the answer could not be written to standard output\n", stderr);
    return 1;
}
