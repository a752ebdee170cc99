#include <clocale>
#include <cstdio>
#include <string>

#include "GuiTestSupport.h"
#include "platform/gui/QtText.h"

using platform::gui::FromQString;
using platform::gui::PathFromDialog;
using platform::gui::ShownOnOneLine;
using platform::gui::ShownToQString;
using platform::gui::ToQString;

namespace {

TEST_F(GuiTest, Windows1252RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const CString bytes(all);
    EXPECT_EQ(FromQString(ToQString(bytes)), bytes);
    EXPECT_EQ(ToQString("\xB0"), QString(QChar(0x00B0)));
    EXPECT_EQ(ToQString("\x80"), QString(QChar(0x20AC)));  // euro sign
    EXPECT_EQ(ToQString("\x99"), QString(QChar(0x2122)));
}

TEST_F(GuiTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(FromQString(QString::fromUtf8("a\xE2\x82\xAC" "b")), "a\x80" "b");
    EXPECT_EQ(FromQString(QString::fromUtf8("\xD0\x96")), "?");       // Cyrillic
    EXPECT_EQ(FromQString(QString::fromUtf8("\xF0\x9F\x8C\x95")), "?");  // one character, two units
}

// Titles, menus and message boxes show file names in any script among their
// Windows-1252; a byte that begins no well-formed UTF-8 sequence stays
// Windows-1252.
TEST_F(GuiTest, ShownTextsShowFileNamesInAnyScript)
{
    struct Case {
        const char* bytes;
        const char* shown;  // UTF-8
    };
    const Case cases[] = {
        {"Save changes to /home/ann/\xC5\x81\xC3\xB3" "d\xC5\xBA.qel?", "Save changes to /home/ann/Łódź.qel?"},
        {"Selvarin - \xE6\x97\xA5\xE6\x9C\xAC.qel:2", "Selvarin - 日本.qel:2"},
        {"\xF0\x9F\x8C\x95", "🌕"},                              // outside the plane
        {"caf\xE9.qel, 20\x80 \xB0", "café.qel, 20€ °"},          // Windows-1252 or Latin-1
        {"\xC0\xAF \xE0\x80\xAF", "À¯ à€¯"},                      // overlong forms
        {"\xED\xA0\x80", "í\u00A0€"},                            // a surrogate
        {"\xE6\x97", "æ—"},                                     // cut short
        {"\xF4\x90\x80\x80", "ô\u0090€€"},                        // above U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownToQString(c.bytes), QString::fromUtf8(c.shown)) << c.bytes;
    // No single byte is taken for part of a file name.
    for (int b = 1; b < 256; ++b) {
        const char one[] = {static_cast<char>(b), 0};
        EXPECT_EQ(ShownToQString(one), ToQString(one)) << b;
    }
}

// A name that is not UTF-8 is proposed with a replacement mark: what the
// user leaves as it was comes back as its own bytes, what was changed is
// converted.
TEST_F(GuiTest, DialogPathsKeepTheBytesOfWhatWasNotChanged)
{
    struct Case {
        const char* proposed;
        const char* chosen;  // UTF-8
        const char* path;
    };
    const Case cases[] = {
        {"/home/ann/caf\xE9.qel", "/home/ann/caf\xEF\xBF\xBD.qel", "/home/ann/caf\xE9.qel"},
        {"/home/ann/caf\xE9.qel", "/srv/caf\xEF\xBF\xBD.qel", "/srv/caf\xE9.qel"},              // other folder
        {"/home/ann/caf\xE9.qel", "/home/ann/caf\xEF\xBF\xBD" "2.qel", "/home/ann/caf\xEF\xBF\xBD" "2.qel"},
        {"/home/Exp\xE9rt/a.qel", "/home/Exp\xEF\xBF\xBDrt/b.qel", "/home/Exp\xE9rt/b.qel"},    // same folder
        {"/home/Exp\xE9rt/a.qel", "/home/Exp\xEF\xBF\xBDrt2/a.qel", "/home/Exp\xEF\xBF\xBDrt2/a.qel"},
        {"/a.qel", "/b.qel", "/b.qel"},
        {"Demo\xE9", "/work/Demo\xEF\xBF\xBD", "/work/Demo\xE9"},  // a title: the dialog's folder
        {"", "/work/x.qel", "/work/x.qel"},
        {"/home/ann/\xC5\x81\xC3\xB3" "d\xC5\xBA.qel", "/home/ann/\xC5\x81\xC3\xB3" "d\xC5\xBA.qel",
         "/home/ann/\xC5\x81\xC3\xB3" "d\xC5\xBA.qel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(PathFromDialog(QString::fromUtf8(c.chosen), c.proposed).c_str()), c.path)
            << c.proposed << " -> " << c.chosen;
}

// A menu entry stays one line: control characters are shown as marks.
TEST_F(GuiTest, OneLineTextsShowControlCharactersAsMarks)
{
    EXPECT_EQ(ShownOnOneLine("a\tb\nc\rd\x7F" "e\x01"), QString::fromUtf8("a\u2192b\u21B5c\u21B5d\uFFFDe\uFFFD"));
    EXPECT_EQ(ShownOnOneLine("x\xE2\x80\xA8y\xC2\x85z\xC2\x9B"), QString::fromUtf8("x\u21B5y\u21B5z\uFFFD"));  // U+2028, U+0085, U+009B
    EXPECT_EQ(ShownOnOneLine("caf\xE9 \xE6\x97\xA5.qel"), ShownToQString("caf\xE9 \xE6\x97\xA5.qel"));
}

TEST_F(GuiTest, NumericLocaleIsCAfterQtStarts)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
