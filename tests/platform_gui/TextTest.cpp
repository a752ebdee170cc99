#include <clocale>
#include <cstdio>

#include "GuiTestSupport.h"
#include "platform/gui/QtText.h"

using platform::gui::FromQString;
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

TEST_F(GuiTest, NumericLocaleIsCAfterQtStarts)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
