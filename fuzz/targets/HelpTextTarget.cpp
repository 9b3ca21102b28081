// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scratch.h"
#include "Targets.h"

#include "pictures/PictureBook.h"
#include "support/FakeSystemServices.h"
#include "ui/HelpDialog.h"
#include "ui/HelpText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace pakta::fuzz {

namespace {

// The characters left once the line ends are gone: the text box keeps lines, not the bytes
// that ended them.
QString withoutLineEnds(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::ParagraphSeparator);
    text.remove(QChar::LineSeparator);
    return text;
}

}  // namespace

void HelpText(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString decoded = helpText::decode(bytes);
    Require(decoded.size() == bytes.size(), "every byte becomes exactly one character");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Windows-1252 agrees with Latin-1 everywhere but 0x80..0x9F.
        if (byte < 0x80 || byte >= 0xA0)
            Require(decoded[i] == QChar(byte), "byte " + std::to_string(byte) + " is its Latin-1 character");
        else
            Require(decoded[i] != QChar::ReplacementCharacter, "no byte is lost to a replacement character");
    }

    // The same bytes as "rules.txt", shown by the help dialog.
    WriteScratchFile(QStringLiteral("rules.txt"), data, size);
    testing::FakeSystemServices fake;
    fake.files.dir = ScratchDir().path();
    PictureBook pictures;
    HelpDialog help(HelpDialog::View::Rules, pictures, fake.services, nullptr);
    const QPlainTextEdit* box = help.findChild<QPlainTextEdit*>();
    // Raw: reading back as plain text would turn no-break spaces into spaces.
    const QString shown = box->document()->toRawText();
    if (bytes.size() <= helpText::maxFileBytes) {
        const QString want = withoutLineEnds(decoded);
        const QString got = withoutLineEnds(shown);
        qsizetype at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at])
            ++at;
        Require(want == got, "the dialog shows the whole text, unchanged; first difference at " + std::to_string(at) +
                                 " of " + std::to_string(want.size()) + ", shown " +
                                 (at < got.size() ? std::to_string(got[at].unicode()) : "nothing") + ", decoded " +
                                 (at < want.size() ? std::to_string(want[at].unicode()) : "nothing"));
        // A run too long for word wrapping stalls the layout: such a text must wrap anywhere.
        Require(helpText::longestUnbreakableRun(decoded) <= helpText::longestWrappedWord ||
                    box->wordWrapMode() == QTextOption::WrapAnywhere,
                "a text with a run too long to wrap at words wraps anywhere");
    } else {
        Require(shown.contains(QStringLiteral("left out")), "a text over the limit says that it was cut");
    }
    Require(fake.messages.shown.empty(), "reading help text shows no message");
}

}  // namespace pakta::fuzz
