#pragma once

// Input as the user gives it, through the X server (its XTEST extension, by
// xdotool): the events reach the program as a mouse and a keyboard would
// send them, focus changes and all. For tests under Xvfb only.

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace qel_test {

class RealInput {
public:
    // The left button pressed and released at a point of the screen.
    static void ClickAt(QPoint global)
    {
        Run({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    }
    // The pointer moved, and the left button going down or up where it is:
    // a drag, step by step.
    static void MoveTo(QPoint global)
    {
        Run({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
    }
    static void Press() { Run({"mousedown", "1"}); }
    static void Release() { Run({"mouseup", "1"}); }
    // Keys as xdotool names them: "Tab", "shift+Tab", "alt+g", "ctrl+a".
    static void Key(const QString& keys) { Run({"key", keys}); }
    static void Type(const QString& text) { Run({"type", "--delay", "20", text}); }

private:
    static void Run(const QStringList& arguments)
    {
        QProcess xdotool;
        xdotool.start("xdotool", arguments);
        ASSERT_TRUE(xdotool.waitForFinished(10000)) << "xdotool " << arguments.join(' ').toStdString();
        EXPECT_EQ(xdotool.exitCode(), 0) << "xdotool " << arguments.join(' ').toStdString() << ": "
                                         << xdotool.readAllStandardError().toStdString();
    }
};

}  // namespace qel_test
