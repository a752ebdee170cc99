#pragma once

// File-related settings: the folders and export names, the report settings,
// the Delta T table, the limb data files, the month table and the export
// choices. The application holds one (theFiles) for the folders, the Delta T
// table, the limb data and the month table; each document holds one for its
// report settings and export names and choices.

#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "output/ExportOptions.h"
#include "output/Reports.h"
#include "platform/core/CObject.h"
#include "predictions/LimbProfileFiles.h"
#include "predictions/MonthlyEphemeris.h"

class CArchive;

class CFiles : public CObject {
    DECLARE_SERIAL(CFiles)
public:
    CFiles();
    CFiles(const CFiles&) = delete;
    CFiles& operator=(const CFiles&) = delete;

    // The reserved LONG (written 0, read and ignored), then the reports.
    void Serialize(CArchive& ar) override;

    LONG m_nReserved;
    CDirectories m_directories;
    CReports m_reports;
    CDeltaTimes m_deltaTimes;
    CLimbProfileFiles m_limbProfileFiles;
    CMonthlyEphemeris m_monthlyEphemeris;
    CExportOptions m_exportOptions;
};

// The application's own file settings, for the whole run.
extern CFiles theFiles;
