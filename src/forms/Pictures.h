// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window definitions name their pictures by store and index; this maps those names onto
// PictureBook until the definitions are gone.
#include "forms/PictureId.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace pakta {

// The natural size of a picture in (logical) pixels; an empty size for PictureId::None.
QSize PictureSize(PictureRef ref);

// A picture at its natural size, rendered for a device pixel ratio so that it stays crisp on
// scaled desktops. Every call returns a pixmap of its own (its own cacheKey), even for the
// same picture: controls compare pictures by identity. A null pixmap for PictureId::None.
QPixmap RenderPicture(PictureRef ref, qreal devicePixelRatio);

// The pointing-hand pointer (hot spot at 12, 9) and the program's crown icon.
QCursor HandPointerCursor(qreal devicePixelRatio);
QIcon CrownIcon();

}  // namespace pakta
