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
#include "platform/gui/Document.h"
#include "platform/gui/GuiTypes.h"
#include "predictions/Predictions.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"

class CArchive;
class CFile;
class CCmdUI;

class CQelDoc : public CDocument, public CRegistryDocument {
public:
    CQelDoc();
    ~CQelDoc() override;

    void InitDocument();
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override {}

    // Writes or reads the whole document file through the archive.
    void Serialize(CArchive& ar);
    // Opens the file and runs Serialize. Reading is all or nothing: any
    // fault leaves the partly read objects freed and returns FALSE. Writing
    // goes to a file beside the target that replaces it only when whole.
    BOOL SerializeFile(const CString& path, BOOL bStoring) override;
    // Reads the document from an open file, all or nothing as above; a file
    // whose zone or combination indexes lie outside their lists, or whose
    // prediction and observation links name records outside their lists,
    // is refused.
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

    // The enable conditions of the document's commands.
    BOOL HasObservers() const { return !m_settings.m_observers.IsEmpty(); }
    BOOL HasTelescopes() const { return !m_settings.m_telescopes.IsEmpty(); }
    BOOL HasCombinations() const { return !m_settings.m_combinations.IsEmpty(); }
    BOOL HasPredictions() const { return !m_predictions.m_list.IsEmpty(); }
    BOOL HasResults() const { return m_predictions.m_nCount > 0 || m_observations.m_nNumbered > 0; }
    BOOL HasObservations() const { return !m_observations.m_list.IsEmpty(); }
    static BOOL HasLimbData();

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
