// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "app/session_end.h"

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a descriptor; the event loop reads the
// other end and does the rest outside the signal's context.
int wakeUp[2] = {-1, -1};

extern "C" void OnSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = write(wakeUp[0], &byte, 1);
    errno = saved;
}

}  // namespace

// Takes over the three signals, except those that are ignored already.
struct TSessionEnd::Listener {
    Listener() {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeUp) != 0) return;
        notifier = std::make_unique<QSocketNotifier>(wakeUp[1], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [] { Arrived(); });
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : kSignals) {
            // A signal ignored from the start (nohup, a background job) stays so.
            struct sigaction before {};
            if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
            sigaction(number, &action, nullptr);
            taken.push_back(number);
        }
    }

    ~Listener() {
        if (!notifier) return;
        for (const int number : taken) std::signal(number, SIG_DFL);
        notifier.reset();
        close(wakeUp[0]);
        close(wakeUp[1]);
        wakeUp[0] = wakeUp[1] = -1;
    }

    static void Arrived() {
        char bytes[16];
        while (read(wakeUp[1], bytes, sizeof bytes) > 0) {
        }
        // Every running event loop is told to stop: the modal ones return as
        // cancelled, and then the run loop itself.
        QCoreApplication::exit(0);
    }

    std::unique_ptr<QSocketNotifier> notifier;
    std::vector<int> taken;  // the signals handled here
};

TSessionEnd::TSessionEnd() : listener_(std::make_unique<Listener>()) {}

TSessionEnd::~TSessionEnd() = default;
