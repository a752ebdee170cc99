#pragma once

// A button clicked while a field holds a text its check refuses: the
// refusal is said once, the field keeps what was typed and the focus, and
// the dialog stays open. The box is expected here; any other box or dialog
// (a question, a dialog the button opens) is an error of the driver.

#include <gtest/gtest.h>

#include "platform/gui/ScriptedUiDriver.h"

inline void ExpectRefusedClick(platform::gui::ScriptedUiDriver& ui, platform::gui::DialogDriver& d, UINT field,
                               const CString& text, const CString& message, UINT button)
{
    d.Type(field, text);
    const std::size_t shown = ui.m_messages.size();
    ui.ExpectMessage(message);
    d.Click(button);
    EXPECT_FALSE(ui.Pending()) << "no refusal";
    EXPECT_EQ(ui.m_messages.size(), shown + 1) << "boxes after the click";
    EXPECT_EQ(d.Text(field), text);
    EXPECT_EQ(d.FocusId(), field);
    EXPECT_FALSE(d.Ended());
}
