#include "help/frm_help.h"

#include "forms/Controls.h"
#include "forms/Definitions.h"

namespace pakta {

frm_help::frm_help(GameModule& game)
    : Form(frm_help_Definition()), game_(game)
{
    for (const auto& [index, button] : ButtonArray(QStringLiteral("btn_help")).Members()) {
        const std::int16_t i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { btn_help_Click(i); });
    }
}

void frm_help::Form_Load()
{
}

void frm_help::Form_Activate()
{
}

void frm_help::btn_help_Click(std::int16_t Index)
{
    if (Index == 4)
        Unload();
}

}  // namespace pakta
