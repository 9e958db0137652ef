// SPDX-FileCopyrightText: The Вентар authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for bench/startup_ratio.py: a bare Qt Widgets window, an
// empty QWidget shown at the size given as WIDTHxHEIGHT (Qt's default size
// without one), and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    const QStringList size = argc > 1 ? QString::fromLocal8Bit(argv[1]).split('x') : QStringList();
    if (size.size() == 2) window.resize(size[0].toInt(), size[1].toInt());
    window.show();
    return application.exec();
}
