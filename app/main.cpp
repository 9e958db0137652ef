// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of Вентар: arithmetic and separator first, then the application
// object, then the three windows; the run loop; the windows go in reverse.
#include <QMessageBox>
#include <cxxabi.h>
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
    // the window system asks for one, the platform.
    std::string platformOption = "-platform";
    std::string platform = ChosenWindowSystem();
    std::vector<char*> qtArgv{argv[0]};
    if (!platform.empty()) qtArgv.insert(qtArgv.end(), {platformOption.data(), platform.data()});
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    std::optional<TStartupMessages> startup(std::in_place);
    TApplication application(qtArgc, qtArgv.data());
    startup.reset();

    PrepareApplication(application);
    TSessionEnd sessionEnd;
    try {
        CreateProgramWindows();
    } catch (const std::exception& failure) {
        ReportStartupFailure(failure);
        return 1;
    }

    switch (LaunchShowRequest()) {
    case TLaunchShow::Maximized: MainWindow()->showMaximized(); break;
    case TLaunchShow::Minimized: MainWindow()->showMinimized(); break;
    case TLaunchShow::Designed: MainWindow()->show(); break;
    }
    const int exitCode = application.exec();

    DestroyProgramWindows();
    return exitCode;
}
