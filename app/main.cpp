// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of Вентар: arithmetic and separator first, then the application
// object, then the three windows, both made again at a scale that the
// screen holds where need be; the run loop; the windows go in reverse.
#include <QMessageBox>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/application.h"
#include "app/character_type.h"
#include "app/command_line.h"
#include "app/launch_request.h"
#include "app/scale_factor.h"
#include "app/session_end.h"
#include "app/startup.h"
#include "app/startup_messages.h"
#include "app/window_system.h"
#include "calc/calc.h"
#include "forms/about_window.h"
#include "forms/help_window.h"
#include "forms/main_window.h"
#include "forms/program_windows.h"

namespace {

// A window could not be created: the failure's kind and message, then exit 1.
void ReportStartupFailure(const std::exception& failure) {
    int status = 0;
    char* kind = abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status);
    const QString text = QString("Exception %1: %2")
                             .arg(QString::fromUtf8(status == 0 ? kind : typeid(failure).name()),
                                  QString::fromUtf8(failure.what()));
    std::free(kind);
    QMessageBox box(QMessageBox::Critical, "Application Error", text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything needs a display.
    if (argc > 1) {
        const TCommandLineRequest request = RequestOf({argv + 1, static_cast<size_t>(argc - 1)});
        if (request != TCommandLineRequest::Run) return Answer(request);
    }

    calc::ResetArithmetic();
    calc::LoadDecimalSeparator();
    UseUtf8CharacterType();
    DropUnusableScaleFactor();

    // No argument of the user's reaches Qt: only the program name and, where
    // the window system asks for one, the platform. Qt takes its options out
    // of what it is handed, so each application object gets them afresh.
    std::string platformOption = "-platform";
    std::string platform = ChosenWindowSystem();
    std::vector<char*> qtArgv;
    int qtArgc = 0;
    std::optional<TApplication> application;
    const auto start = [&] {
        qtArgv = {argv[0]};
        if (!platform.empty()) qtArgv.insert(qtArgv.end(), {platformOption.data(), platform.data()});
        qtArgc = static_cast<int>(qtArgv.size());
        qtArgv.push_back(nullptr);
        std::optional<TStartupMessages> startup(std::in_place);
        application.emplace(qtArgc, qtArgv.data());
        startup.reset();
        PrepareApplication(*application);
        try {
            CreateProgramWindows();
        } catch (const std::exception& failure) {
            ReportStartupFailure(failure);
            return false;
        }
        return true;
    };
    const auto stop = [&] {
        DestroyProgramWindows();
        application.reset();
    };
    if (!start()) return 1;

    // A scale that leaves the windows no room on the screen: the program
    // starts again at the largest that does. Qt gives the screen's size in
    // whole device-independent pixels, too coarse at such a scale, so it is
    // measured again at scale 1 first.
    const TScreenRoom room = ScreenRoom({MainWindow(), AboutWindow(), HelpWindow()});
    if (HeldScaleFactor(room.factor, room.screen, room.window) < room.factor) {
        TNextScale next;
        stop();
        next.Set(1, room.factor);
        if (!start()) return 1;
        const TScreenRoom unscaled = ScreenRoom({MainWindow(), AboutWindow(), HelpWindow()});
        const double held = HeldScaleFactor(room.factor, unscaled.screen, unscaled.window);
        if (held != unscaled.factor) {
            stop();
            next.Set(held, room.factor);
            if (!start()) return 1;
        }
        next.Restore();
        std::fprintf(stderr, "ventar: at a scale of %.4g the windows do not fit the screen; %.4g is used\n",
                     room.factor, held);
    }

    TSessionEnd sessionEnd;
    switch (LaunchShowRequest()) {
    case TLaunchShow::Maximized: MainWindow()->showMaximized(); break;
    case TLaunchShow::Minimized: MainWindow()->showMinimized(); break;
    case TLaunchShow::Designed: MainWindow()->show(); break;
    }
    const int exitCode = application->exec();

    DestroyProgramWindows();
    return exitCode;
}
