// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for tests of the Qt dialogs: a QApplication with the dialog font, offscreen
// unless a platform is asked for.
#include "ui/DialogFont.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pakta::installDialogFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
