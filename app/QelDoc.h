#pragma once

// The document: everything the user enters or computes apart from the folder
// settings and the Delta T table, stored in one document file.
//
// File layout: the size pair (two LONGs, written 640 and 480, one raw block
// of 8 bytes), the files' reserved zero and report settings, the registry,
// the prediction set, the observation list, then the Moon settings, the
// reaction-time test settings and the limb-profile options.

#include "app/Animations.h"
#include "app/QelFiles.h"
#include "observations/Observations.h"
#include "output/ReportDocument.h"
#include "platform/gui/Document.h"
#include "platform/gui/GuiTypes.h"
#include "predictions/Predictions.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"

class CArchive;
class CFile;
class CCmdUI;

class CQelDoc : public CDocument, public CRegistryDocument, public CReportDocument {
public:
    CQelDoc();
    ~CQelDoc() override;

    void InitDocument();
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override {}

    // Writes or reads the whole document file through the archive.
    void Serialize(CArchive& ar) override;
    // Opens the file and runs Serialize. A read that fails returns FALSE;
    // the objects it had read so far stay in this document object, which is
    // then thrown away unused (every file opens into a new document, so the
    // open documents never see them). Writing goes through a safe file: the
    // target is replaced only when whole, keeps its mode and its links.
    // *pCause tells why it failed: the system's words for a file that could
    // not be opened or written, kNoDocumentCause for one that was read but
    // holds no document.
    BOOL SerializeFile(const CString& path, BOOL bStoring, CString* pCause = nullptr) override;
    // Reads the document from an open file as above. A file with bytes after
    // the document's data, a null entry in a list, a value outside the range
    // the program gives it (each record checks its own as they arrive:
    // horizon, station position, time zones, dates, times and Julian dates,
    // the graze settings; then the star-list slots), a zone or combination
    // index outside its list, or prediction and observation links that name
    // records outside their lists is refused. Only then are the stored
    // times healed (HealReadRecords).
    BOOL LoadFrom(CFile& file);
    BOOL HasSoundIndexes() const;

    // CRegistryDocument.
    CSettings& RegistrySettings() override { return m_settings; }
    CObservations& RegistryObservations() override { return m_observations; }
    CObserver*& PredictionObserver() override { return m_predictions.m_pObserver; }
    CTelescope*& PredictionTelescope() override { return m_predictions.m_pTelescope; }
    CStation*& PredictionStation() override { return m_predictions.m_pStation; }
    CTelescope*& MoonTelescope() override { return m_animations.m_moon.m_pTelescope; }
    CEyepiece*& MoonEyepiece() override { return m_animations.m_moon.m_pEyepiece; }
    void MarkRegistryModified() override { SetModifiedFlag(); }

    // CReportDocument.
    CPredictions& ReportPredictions() override { return m_predictions; }
    CObservations& ReportObservations() override { return m_observations; }
    CReports& ReportSettings() override { return m_files.m_reports; }
    CMoon& MoonSettings() override { return m_animations.m_moon; }

    // The enable conditions of the document's commands.
    BOOL HasObservers() const { return !m_settings.m_observers.IsEmpty(); }
    BOOL HasTelescopes() const { return !m_settings.m_telescopes.IsEmpty(); }
    BOOL HasCombinations() const { return !m_settings.m_combinations.IsEmpty(); }
    BOOL HasPredictions() const { return !m_predictions.m_list.IsEmpty(); }
    BOOL HasResults() const { return m_predictions.m_nCount > 0 || m_observations.m_nNumbered > 0; }
    BOOL HasObservations() const { return !m_observations.m_list.IsEmpty(); }
    static BOOL HasLimbData();

    // Report lines, from the document's column switches and prediction set
    // (see output/PredictionLine.h, output/GrazePointLine.h and
    // output/ILOCRecord.h). Each fills the caller's text or returns it, and
    // leaves a copy in m_strLine.
    void FormatPredictionLine(CString& line, const CPrediction* pPrediction);
    void FormatPredictionHeader(CString& line);
    void FormatPredictionUnits(CString& line);
    void FormatGrazePointLine(CString& line, int index);
    CString BuildILOCRecord(int number, int row, CObservation* pObservation, char telescopeLetter,
                            char recorderLetter, BOOL bExport);
    CString BuildObservationComment(int index);

    CFiles m_files;
    CSettings m_settings;
    BOOL m_bComputeEphemeris;
    CPredictions m_predictions;
    CPredictions m_identifyPredictions;
    CObservations m_observations;
    CAnimations m_animations;
    CString m_strLine;
    CSize m_sizeDoc;

    // Command handlers. Each builds its dialog, gives it the document, runs
    // it and then marks the document modified and redraws its views as the
    // command requires.
    void OnExport();
    void OnReports();
    void OnObserver();
    void OnTelescope();
    void OnStation();
    void OnTimingMethods();
    void OnNewPredictions();
    void OnViewPredictions();
    void OnStarCatalogue();
    void OnEphemeris();
    void OnNewObservations();
    void OnViewObservations();
    void OnOccultationTiming();
    void OnMoonViewOptions();
    void OnLimbProfileData();
    void OnLimbProfileOptions();
    void OnReactionTimeTest();
    void OnWizard();

    // The Ephemeris command's two steps: the Monthly Ephemeris dialog, whose
    // create request lands in m_bComputeEphemeris, and the Computing
    // Ephemeris dialog on the range it left in the month table.
    void ShowMonthlyEphemeris();
    void ComputeEphemeris();

private:
    // New Predictions' dialogs and run; TRUE when a run came to its end.
    // bMonthsNotMade: the month files were declined or not all made.
    BOOL RunPredictionRequest(BOOL& bMonthsNotMade);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateHasResults(CCmdUI* pCmdUI);
    void OnUpdateHasObservers(CCmdUI* pCmdUI);
    void OnUpdateHasTelescopes(CCmdUI* pCmdUI);
    void OnUpdateHasCombinations(CCmdUI* pCmdUI);
    void OnUpdateHasPredictions(CCmdUI* pCmdUI);
    void OnUpdateHasObservations(CCmdUI* pCmdUI);
    void OnUpdateLimbProfiles(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);
};
