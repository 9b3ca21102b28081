// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpDialog.h"

namespace pakta {

HelpDialog::HelpDialog(View view, PictureBook& pictures, const SystemServices& services, QWidget* parent)
    : QDialog(parent), pictures_(pictures), services_(services), view_(view)
{
}

void HelpDialog::showView(View view)
{
    view_ = view;
}

void HelpDialog::openLink() {}

}  // namespace pakta
