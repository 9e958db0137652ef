// Start-up of Вентар: arithmetic and separator first, then the application
// object, then the three windows; the run loop; the windows go in reverse.
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "calc/calc.h"
#include "forms/Unit1.h"

namespace {

// Holds Qt's messages back while the connection to the display is made, so
// that a missing display gives one clear line instead of Qt's abort.
class StartupMessages {
public:
    StartupMessages() { previous_ = qInstallMessageHandler(&Collect); }
    ~StartupMessages() {
        qInstallMessageHandler(previous_);
        const QMessageLogContext context;
        for (const auto& [type, text] : held_) {
            if (previous_) previous_(type, context, text);
        }
        held_.clear();
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fputs("ventar: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n", stderr);
            std::_Exit(1);
        }
        held_.emplace_back(type, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<std::pair<QtMsgType, QString>> held_;
};

}  // namespace

int main(int argc, char** argv) {
    calc::ResetArithmetic();
    calc::LoadDecimalSeparator();

    // The program takes no command line: only the program name reaches Qt.
    (void)argc;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};

    std::optional<StartupMessages> startup(std::in_place);
    TApplication application(qtArgc, qtArgv);
    startup.reset();

    PrepareApplication(application);
    try {
        CreateForms();
    } catch (const std::exception& failure) {
        QMessageBox::critical(nullptr, "Application Error",
                              QString("%1: %2").arg(typeid(failure).name(), QString::fromUtf8(failure.what())));
        return 1;
    }

    Form1->show();
    const int exitCode = application.exec();

    DestroyForms();
    return exitCode;
}
