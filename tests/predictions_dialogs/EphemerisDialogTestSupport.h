/*
 * Gives each month-dialog test its own CMonthlyEphemeris whose folder is a fresh temporary
 * directory, created in SetUp and deleted in TearDown. The helpers set the month or the range on
 * that object and write synthetic month files into the directory.
 */
#pragma once

// The month dialogs on a month table of their own, its folder a fresh
// temporary one.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "GuiTestSupport.h"
#include "SyntheticMonthFiles.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

class EphemerisDialogTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name plus the process id keeps parallel runs apart: test "Foo" in process 1234
        // gets "qel_eph_dlg_Foo_1234".
        m_dir = std::filesystem::temp_directory_path() /
                ("qel_eph_dlg_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Clears leftovers from an earlier run that had the same name and pid.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_folder = CString((m_dir.string() + "/").c_str());
        // months keeps only a pointer, so m_folder must stay alive and unchanged while months is
        // used.
        months->m_pEphemerisFolder = &m_folder;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_dir);
        GuiTest::TearDown();
    }

    void SetMonth(int month, int year, int era)
    {
        months->m_nMonth = month;
        months->m_nYear = year;
        months->m_nEra = era;
        // Called only after all three fields are set, so the file name matches the new month.
        months->MakeFileName();
    }
    void SetRange(int fromMonth, int fromYear, int fromEra, int toMonth, int toYear, int toEra)
    {
        months->m_nFromMonth = fromMonth;
        months->m_nFromYear = fromYear;
        months->m_nFromEra = fromEra;
        months->m_nToMonth = toMonth;
        months->m_nToYear = toYear;
        // Unlike SetMonth, this rebuilds no file name.
        months->m_nToEra = toEra;
    }
    std::filesystem::path PathOf(int month, int year, int era) const
    {
        return m_dir / month_test::MonthFileName(month, year, era);
    }
    void WriteSound(int month, int year, int era) { month_test::WriteSoundMonthFile(m_dir, month, year, era); }

    std::filesystem::path m_dir;
    CString m_folder;
    std::unique_ptr<CMonthlyEphemeris> months = std::make_unique<CMonthlyEphemeris>();
};
