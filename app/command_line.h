// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program takes no command line, except the two questions that every
// command-line user asks first: they are answered on standard output
// without a window or a display. Every other argument is ignored.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class TCommandLineRequest { Run, Help, Version };

// What the arguments (without the program's name) ask: the first "--help"
// or "--version" before a "--", which ends the options as usual; else Run.
TCommandLineRequest RequestOf(std::span<const char* const> arguments);

// The answers, each ending with a new line.
std::string HelpText();
std::string VersionText();

// Answers a Help or Version request on standard output; the exit code:
// 0, or 1 when the answer could not be written (standard error says why).
int Answer(TCommandLineRequest request);
