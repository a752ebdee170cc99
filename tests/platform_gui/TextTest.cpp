#include <clocale>
#include <cstdio>

#include "GuiTestSupport.h"
#include "platform/gui/QtText.h"

using platform::gui::FromQString;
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

TEST_F(GuiTest, NumericLocaleIsCAfterQtStarts)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    EXPECT_STREQ(buf, "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
