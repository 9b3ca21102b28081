#include "forms/DialogFont.h"
#include "game/frm_brd.h"
#include "pictures/PictureBook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pakta Domino Solitaire"));
    QApplication::setDesktopFileName(QStringLiteral(PAKTA_APP_ID));
    QApplication::setWindowIcon(pakta::PictureBook::crownIcon());
    pakta::InstallDialogFont();

    auto board = pakta::LoadForm<pakta::frm_brd>();
    board->Show();
    return QApplication::exec();
}
