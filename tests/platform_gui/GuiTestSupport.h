#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/QtUiDriver.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/WinApp.h"

// Every GUI test runs with a Qt application (offscreen) and a scripted driver
// that fails the test on any box or dialog it was not told about.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { platform::gui::EnsureApplication(); }
    void TearDown() override
    {
        const std::vector<CString> errors = ui.Errors();
        std::string all;
        for (const CString& e : errors)
            all += std::string(e.c_str()) + "\n";
        EXPECT_TRUE(errors.empty()) << all;
    }
    platform::gui::ScriptedUiDriver ui;
};

// The real driver, with Qt's own windows on the offscreen platform, in place
// of the scripted one.
class QtDriverGuiTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        platform::gui::SetUiDriver(&qt);
    }
    void TearDown() override
    {
        platform::gui::SetUiDriver(&ui);
        GuiTest::TearDown();
    }
    platform::gui::QtUiDriver qt;
};

// The row of a dialog's list whose text begins so; -1 without one.
inline int RowStartingWith(const platform::gui::DialogDriver& d, UINT list, const char* start)
{
    for (int i = 0; i < d.Count(list); ++i)
        if (d.Item(list, i).Find(start) == 0)
            return i;
    return -1;
}
