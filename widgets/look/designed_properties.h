// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The dynamic properties that forms set in their .ui files and the code
// reads: every one of them, so that a form and its reader agree by name.
#pragma once

namespace designed {

// A top-level form's place on the screen (QPoint): its outer frame's
// top-left corner.
inline constexpr const char* kPosition = "designedPosition";
// A text colour (QColor) that is shown as designed where it is readable.
inline constexpr const char* kColour = "designedColor";
// A font of the widget's own within the window's family: its pixel size
// (int), and whether it is bold or underlined (bool).
inline constexpr const char* kOwnFontPixelSize = "ownFontPixelSize";
inline constexpr const char* kOwnFontBold = "ownFontBold";
inline constexpr const char* kOwnFontUnderline = "ownFontUnderline";
// A label that completes the caption of the named radio button or check box
// as its superscript.
inline constexpr const char* kSuperscriptOf = "superscriptOf";

}  // namespace designed
