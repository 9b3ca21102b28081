// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExampleViewer.h"

namespace pakta {

ExampleViewer::ExampleViewer(const SystemServices& services, QWidget* parent) : QDialog(parent)
{
    Q_UNUSED(services);
}

}  // namespace pakta
