#include "GuiTestSupport.h"

// Qt's platform plugins keep allocations of system libraries until exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\nleak:libfreetype\n";
}
