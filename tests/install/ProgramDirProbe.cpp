// Prints the program directory as the game's file service reports it, so that the install
// test can check what the program sees when it is started through the bin/ symlink.

#include "platform/Services.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(pakta::services().files->ProgramDirectory()));
    return 0;
}
