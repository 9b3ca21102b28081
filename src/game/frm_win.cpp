#include "game/frm_win.h"

#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "platform/Services.h"

namespace pakta {

frm_win::frm_win()
    : Form(frm_win_Definition())
{
    connect(ButtonControl(QStringLiteral("btn_OK")), &QPushButton::clicked, this, &frm_win::btn_OK_Click);
}

QString frm_win::ApplausePath()
{
    return services().files->ProgramDirectory() + QStringLiteral("/SOUND/APPLAUS.WAV");
}

void frm_win::Form_Load()
{
    Metrics& m = *services().metrics;
    // The window is cut down to its picture; of the label only the top 22 pixels stay inside.
    SetWidth(static_cast<float>(1440.0 / m.LogPixelsX() * 404));
    SetHeight(static_cast<float>(1440.0 / m.LogPixelsY() * 124));
    SetScaleModePixels();
    ButtonControl(QStringLiteral("btn_OK"))->setGeometry(155, 90, 71, 23);
    CentreOnScreen();
}

void frm_win::Form_Activate()
{
    // Played in the background; a missing or unplayable file is silence.
    services().sound->PlayAsync(ApplausePath());
}

void frm_win::btn_OK_Click()
{
    Unload();
}

}  // namespace pakta
