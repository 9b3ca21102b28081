// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpText.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace pakta::helpText {

QString decode(const QByteArray& bytes)
{
    // The help files are written in the Windows-1252 code page: 0x80 is the euro sign and
    // 0x93 a left quotation mark, where Latin-1 would give control characters.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString read(const QString& path)
{
    // What is not a readable regular file (missing, a directory, no permission, a pipe that
    // would block) reads as the empty text, with no message: the window simply shows nothing.
    // Showing a text blocks the only thread and its layout time depends on the text's shape as
    // much as on its length, so a help file is shown up to 128 KiB (over forty pages) and a
    // closing line tells that the rest was left out.
    const std::optional<RegularFileStart> start = readRegularFileStart(path, maxFileBytes);
    if (!start)
        return {};
    QString text = decode(start->bytes);
    if (!start->size) {
        // A /proc file or a file still growing: how long it is was never told.
        text += QCoreApplication::translate("HelpText",
                                            "\r\n\r\n[The rest of this file was left out: it is more than %1 bytes "
                                            "long and only the first %1 bytes are shown.]")
                    .arg(maxFileBytes);
    } else if (*start->size > maxFileBytes) {
        text += QCoreApplication::translate("HelpText",
                                            "\r\n\r\n[The rest of this file was left out: it is %1 bytes long and "
                                            "only the first %2 bytes are shown.]")
                    .arg(*start->size)
                    .arg(maxFileBytes);
    }
    return text;
}

qsizetype longestUnbreakableRun(const QString& text)
{
    // The same line-break opportunities as the text layout's: a no-break space or a word joiner
    // glues its neighbours into one run, exactly as the layout sees them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = text.size();
        qsizetype inkEnd = end;  // blanks before a break do not need room on the line
        while (inkEnd > start && text.at(inkEnd - 1).isSpace() && text.at(inkEnd - 1) != QChar(0x00A0))
            --inkEnd;
        longest = std::max(longest, inkEnd - start);
        start = end;
    }
    return longest;
}

QTextOption::WrapMode wrapModeFor(const QString& text)
{
    // Qt lays out a run too long for a line in time that grows with the square of its length
    // (a 64 KiB one takes seconds); such runs only come from files that are not prose, and
    // breaking them anywhere keeps the window responsive.
    return longestUnbreakableRun(text) > longestWrappedWord ? QTextOption::WrapAnywhere
                                                            : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace pakta::helpText
