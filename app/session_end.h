// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the user's session, as the platform tells it. On Linux:
// SIGTERM (logout, shutdown, `kill`), SIGHUP (the terminal went away) and
// SIGINT (Ctrl+C). On Windows: the end of the logon (WM_QUERYENDSESSION is
// answered yes at once, WM_ENDSESSION ends the run). Either way open modal
// windows close with a cancel result, the windows go in order, and the
// program ends with exit code 0.
#pragma once

#include <memory>

class TSessionEnd {
public:
    // Listens for the end of the session for the lifetime of the object.
    TSessionEnd();
    ~TSessionEnd();

    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};
