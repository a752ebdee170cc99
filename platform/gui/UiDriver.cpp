/*
 * Returns the driver a test installed through SetUiDriver, or else one Qt driver built on first
 * use. The two hooks on the base class do nothing by default.
 */
#include "platform/gui/UiDriver.h"

#include "platform/gui/QtUiDriver.h"

namespace platform::gui {
namespace {
UiDriver* g_driver = nullptr;
}

UiDriver& GetUiDriver()
{
    if (g_driver)
        return *g_driver;
    static QtUiDriver qtDriver;
    return qtDriver;
}

void SetUiDriver(UiDriver* driver) { g_driver = driver; }

void UiDriver::KeepResponsive(CDialog&) {}
void UiDriver::InspectDialog(CDialog&) {}

}  // namespace platform::gui
