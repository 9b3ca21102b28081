// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace pakta::tools {

// Writes a picture as a single-frame GIF: its colours are reduced to a palette of at most
// 256 by median cut (pictures with fewer colours keep them exactly), without dithering so
// that lettering and tile edges stay crisp. False when the file cannot be written.
bool WriteGif(const QImage& picture, const QString& path, QString* error = nullptr);

}  // namespace pakta::tools
