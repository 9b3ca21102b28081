// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace pakta {

// Stands guard while the application connects to the window system. Without a display Qt
// ends the program with an abort and the advice to reinstall it; under this guard the program
// says in one line on standard error that it cannot connect to a display and exits with 1.
// Qt's other messages of that time are held back and passed on once the connection stands.
// One guard at a time, on the main thread, before the QApplication is made.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

    // The line said when there is no display, naming what the environment points to.
    static QString noDisplayMessage();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    QtMessageHandler previous_;
    std::vector<Held> held_;
};

}  // namespace pakta
