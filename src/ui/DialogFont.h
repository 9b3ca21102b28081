// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace pakta {

// Registers the bundled dialog faces and makes the standard dialog font the application's
// font (buttons, text boxes, menus and labels without a font of their own). Call once, after
// the QApplication exists.
void installDialogFont();

// The font of a label with a size or weight of its own, drawn crisp at every scale.
QFont dialogFont(qreal pointSize, bool bold);

// The standard dialog font, 8.25 points: the bitmap face where it is exact (unscaled screens),
// the scalable one elsewhere.
QFont standardDialogFont();

}  // namespace pakta
