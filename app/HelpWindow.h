#pragma once

#include "platform/core/CString.h"

// The program's help: an HTML file shipped beside the program
// ("help/Qel.html") shown in one help window, opened at a topic (an anchor
// of the file: "index", "usinghelp", "summary", "organisations", ...).
class CHelpWindow {
public:
    // Shows the help window at the topic, raising it when it is open.
    static void Show(const CString& strTopic);
    // Closes the help window, when it is open.
    static void Close();

    // The help file's path, and the topic last shown ("" before any).
    static CString HelpFilePath();
    static CString LastTopic();
    static bool IsOpen();
};
