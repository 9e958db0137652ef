// Start-up of Вентар: arithmetic and separator first, then the application
// object, then the three windows; the run loop; the windows go in reverse.
#include <QMessageBox>
#include <cxxabi.h>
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
        ReportStartupFailure(failure);
        return 1;
    }

    Form1->show();
    const int exitCode = application.exec();

    DestroyForms();
    return exitCode;
}
