// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextOption>

namespace pakta::helpText {

// Help files longer than this are shown cut off, with a closing line that says so.
inline constexpr qint64 maxFileBytes = 128 * 1024;
// A text with a longer unbreakable run is wrapped anywhere, not at words.
inline constexpr qsizetype longestWrappedWord = 1000;

// The bytes of a help file as text: one Windows-1252 character per byte.
QString decode(const QByteArray& bytes);

// The text of the help file at `path`, read afresh; the empty text when it is not a readable
// regular file.
QString read(const QString& path);

// The length of the longest run of text that line breaking cannot split.
qsizetype longestUnbreakableRun(const QString& text);

// How the text box wraps `text`: at words, or anywhere when a run is too long to lay out at words.
QTextOption::WrapMode wrapModeFor(const QString& text);

}  // namespace pakta::helpText
