#pragma once

#include <vector>

#include "GuiTestSupport.h"
#include "catalogue/Astrolex.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CObject.h"
#include "platform/gui/Afx.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace catalogue_dialog_test {

using platform::gui::DialogDriver;

inline int Aldebaran() { return GetXZIndexFromHIPNumber(21421); }

// The stored form of a record, to tell whether a dialog changed it.
inline std::vector<BYTE> Stored(CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

// A Find Star run that looks up an XZ number and answers OK.
inline platform::gui::ScriptedUiDriver::Script FindXZNumber(int xzNumber)
{
    return [xzNumber](DialogDriver& d) {
        CString number;
        number.Format("%d", xzNumber);
        d.SelectText(IDC_FS_CATALOGUE, "XZ");
        d.Type(IDC_FS_NUMBER, number);
        d.Click(IDOK);
    };
}

}  // namespace catalogue_dialog_test
