// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the program directory as the game's file service reports it, so that the install
// test can check what the program sees when it is started through the command's symlink.
#include "platform/QtDataFiles.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(pakta::QtDataFiles().directory()));
    return 0;
}
