// The developer's details shown by the information windows. They are set
// when the program is built (CMake: VENTAR_DEVELOPER, VENTAR_ICQ,
// VENTAR_EMAIL) and shown as plain text.
#pragma once

inline constexpr const char* kDeveloperName = VENTAR_DEVELOPER;
inline constexpr const char* kIcqNumber = VENTAR_ICQ;
inline constexpr const char* kContactEmail = VENTAR_EMAIL;
