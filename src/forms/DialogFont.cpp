#include "forms/DialogFont.h"

#include "forms/Definitions.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// The resource initialiser must be called from the global namespace.
static void InitFontResource()
{
    Q_INIT_RESOURCE(fonts);
}

namespace pakta {

void InstallDialogFont()
{
    static const bool installed = [] {
        InitFontResource();
        return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ms_sans_serif.ttf")) >= 0;
    }();
    if (!installed)
        return;
    QFont font(QString::fromLatin1(kDialogFontFamily));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

}  // namespace pakta
