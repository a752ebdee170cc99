#pragma once

// Completing the Organisation dialog that opens filled in from the report
// address table: its blank address lines and ".invalid" e-mail address are
// not taken as filled in, so a user types the real ones before OK.

#include "platform/gui/ScriptedUiDriver.h"
#include "registry/Organisation.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"

namespace organisation_entry {

// The same for an organisation in code.
inline void Complete(COrganisation& organisation)
{
    organisation.m_strAddress1 = "Postbus 1";
    organisation.m_strAddress2 = "1000 AA Amsterdam";
    organisation.m_strEmail = "section@example.org";
}

inline void CompleteAndOk(platform::gui::DialogDriver& d)
{
    d.Type(IDC_ORG_ADDRESS1, "Postbus 1");
    d.Type(IDC_ORG_ADDRESS2, "1000 AA Amsterdam");
    d.Type(IDC_ORG_EMAIL, "section@example.org");
    d.Click(IDOK);
}

}  // namespace organisation_entry
