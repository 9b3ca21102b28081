#include "Scratch.h"
#include "Targets.h"

#include "forms/Controls.h"
#include "help/frm_help.h"
#include "support/FakeServices.h"

#include <QTextDocument>

namespace pakta::fuzz {

namespace {

// The characters left once the line ends are gone: the text box keeps lines, not the bytes
// that ended them.
QString WithoutLineEnds(QString text)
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
    const QString decoded = frm_help::DecodeHelpBytes(bytes);
    Require(decoded.size() == bytes.size(), "every byte becomes exactly one character");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Windows-1252 agrees with Latin-1 everywhere but 0x80..0x9F.
        if (byte < 0x80 || byte >= 0xA0)
            Require(decoded[i] == QChar(byte), "byte " + std::to_string(byte) + " is its Latin-1 character");
        else
            Require(decoded[i] != QChar::ReplacementCharacter, "no byte is lost to a replacement character");
    }

    // The same bytes as "rules.txt", shown by the help window.
    WriteScratchFile(QStringLiteral("rules.txt"), data, size);
    testing::FakeServices fake;
    fake.files.dir = ScratchDir().path();
    GameModule game;
    const auto help = LoadForm<frm_help>(game);
    help->DisplayHelp(QStringLiteral("rules.txt"));
    // Raw: reading back as plain text would turn no-break spaces into spaces.
    const QString shown = help->TextBoxControl(QStringLiteral("txt_help"))->document()->toRawText();
    if (bytes.size() <= frm_help::kMaxHelpFileBytes) {
        const QString want = WithoutLineEnds(decoded);
        const QString got = WithoutLineEnds(shown);
        qsizetype at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at])
            ++at;
        Require(want == got, "the window shows the whole text, unchanged; first difference at " + std::to_string(at) +
                                 " of " + std::to_string(want.size()) + ", shown " +
                                 (at < got.size() ? std::to_string(got[at].unicode()) : "nothing") + ", decoded " +
                                 (at < want.size() ? std::to_string(want[at].unicode()) : "nothing"));
    }
    else
        Require(shown.contains(QStringLiteral("left out")), "a text over the limit says that it was cut");
    Require(fake.dialogs.shown.empty(), "reading help text shows no message");
}

}  // namespace pakta::fuzz
