#include "EnteredText.h"
#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/ObserverDlg.h"
#include "registry/dialogs/settings/OrganisationDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/OrganisationEntry.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

class ObserverDlgTest : public GuiTest {
protected:
    Registry r;

    static void TypeObserver(DialogDriver& d, const char* name, const char* country)
    {
        d.Type(IDC_OBS_NAME, name);
        d.Type(IDC_OBS_STREET, "Main 1");
        d.Type(IDC_OBS_CITY, "Utrecht");
        d.SelectText(IDC_OBS_COUNTRY, country);
    }
};

TEST_F(ObserverDlgTest, CountryListsHoldTheDialogsEntries)
{
    const std::vector<CString>& observer = GetObserverCountryList();
    const std::vector<CString>& organisation = GetOrganisationCountryList();
    ASSERT_EQ(observer.size(), 219u);
    ASSERT_EQ(organisation.size(), 216u);
    EXPECT_EQ(observer.front(), "Afghanistan");
    EXPECT_EQ(observer.back(), "Zimbabwe");
    int regions = 0;
    for (const CString& c : observer) regions += c.Find("United States (") == 0 ? 1 : 0;
    EXPECT_EQ(regions, 4);
    int unitedStates = 0;
    for (const CString& c : organisation) {
        EXPECT_NE(c.Find("United States ("), 0) << c.c_str();
        unitedStates += c == "United States" ? 1 : 0;
    }
    EXPECT_EQ(unitedStates, 1);
}

// Add opens the Organisation dialog on the new observer's organisation,
// filled by the observer's home country.
TEST_F(ObserverDlgTest, AddOpensOrganisationPrefilledByCountry)
{
    struct Case {
        const char* country;
        const char* organisation;
        const char* organisationCountry;
    };
    const Case cases[] = {
        {"Germany", "IOTA-ES", "Germany"},
        {"Chad", "ILOC", "Japan"},
        {"United States (East)", "ILOC", "Japan"},
        {"United States (Mid-West)", "ILOC", "Japan"},
        {"United States (Mountain)", "ILOC", "Japan"},
        {"United States (West)", "ILOC", "Japan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Registry reg;
        ui.ExpectDialog(IDD_OBSERVER, [&](DialogDriver& d) {
            TypeObserver(d, "Carl", c.country);
            d.Click(IDC_REGISTRY_ADD);
            EXPECT_EQ(d.Count(IDC_OBS_LIST), 3);
            EXPECT_EQ(d.CurSel(IDC_OBS_LIST), 2);
            d.Click(IDOK);
        });
        ui.ExpectDialog(IDD_ORGANISATION, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_ORG_HOME_COUNTRY), c.country);
            EXPECT_EQ(d.Text(IDC_ORG_NAME), c.organisation);
            EXPECT_EQ(d.Text(IDC_ORG_COUNTRY), c.organisationCountry);
            EXPECT_FALSE(d.Enabled(IDCANCEL));  // the table's placeholders are to be replaced
            organisation_entry::CompleteAndOk(d);
        });
        EditObserversWithDialog(reg.doc);
        ASSERT_EQ(reg.s.m_observers.GetCount(), 3);
        const CObserver* carl = Items<CObserver>(reg.s.m_observers)[2];
        EXPECT_EQ(carl->m_strName, "Carl");
        EXPECT_EQ(carl->m_strCountry, c.country);
        EXPECT_EQ(carl->m_organisation.m_strName, c.organisation);
        EXPECT_EQ(carl->m_organisation.m_strCountry, c.organisationCountry);
        EXPECT_EQ(carl->m_strLine, CString("Carl\t01-01-1950\tExp = 4\tMain 1\t\tUtrecht\t") + c.country + "\t\t\t\t");
        EXPECT_TRUE(reg.doc.m_bModified);
    }
}

// Choosing a country in the Organisation dialog replaces every field by that
// country's default; the observer's organisation changes only on OK.
TEST_F(ObserverDlgTest, OrganisationCountryChoiceAndCompleteness)
{
    COrganisation organisation;
    SetDefaultOrganisation(organisation, "Chad");
    organisation_entry::Complete(organisation);
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Type(IDC_ORG_NAME, "typed");
        d.SelectText(IDC_ORG_COUNTRY, "United States");
        EXPECT_EQ(d.Text(IDC_ORG_NAME), "IOTA");
        EXPECT_EQ(d.Text(IDC_ORG_COUNTRY), "United States");
        d.SelectText(IDC_ORG_COUNTRY, "Germany");
        EXPECT_EQ(d.Text(IDC_ORG_NAME), "IOTA-ES");
        d.SelectText(IDC_ORG_COUNTRY, "Chad");
        EXPECT_EQ(d.Text(IDC_ORG_NAME), "ILOC");
        EXPECT_EQ(d.Text(IDC_ORG_COUNTRY), "Japan");
        d.SelectText(IDC_ORG_COUNTRY, "United States");
        d.Type(IDC_ORG_CONTACT, "");
        d.Click(IDOK);  // refused
        EXPECT_FALSE(d.Ended());
        d.Type(IDC_ORG_CONTACT, "Jane");
        organisation_entry::CompleteAndOk(d);
    });
    ui.ExpectMessage(g_strMsgOrganisationIncomplete);
    COrganisationDlg dlg(organisation, "Chad");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(organisation.m_strName, "IOTA");
    EXPECT_EQ(organisation.m_strContact, "Jane");
    EXPECT_EQ(organisation.m_strCountry, "United States");

    // Incomplete on opening: only OK leaves the dialog; Cancel keeps it as it was.
    COrganisation empty;
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        d.Escape();
        EXPECT_FALSE(d.Ended());
        d.Type(IDC_ORG_CONTACT, "Jane");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Type(IDC_ORG_ADDRESS1, "a1");
        d.Type(IDC_ORG_ADDRESS2, "a2");
        d.SelectText(IDC_ORG_COUNTRY, "Belgium");  // the default replaces the typed fields
        d.Type(IDC_ORG_CONTACT, "Jan");
        organisation_entry::CompleteAndOk(d);
    });
    ui.ExpectMessage(g_strMsgOrganisationIncomplete);
    COrganisationDlg incomplete(empty, "");
    ASSERT_EQ(incomplete.DoModal(), IDOK);
    EXPECT_EQ(empty.m_strContact, "Jan");
    EXPECT_EQ(empty.m_strCountry, "Belgium");
    EXPECT_EQ(empty.m_strAddress1, "Postbus 1");
}

// Another country over the fields: they are read first, and a refused one
// keeps the country shown, its text and the focus, with one message.
// Mended, the country chosen replaces every field, typed ones too.
TEST_F(ObserverDlgTest, OrganisationCountryChosenOverARefusedFieldKeepsTheCountry)
{
    COrganisation organisation;
    SetDefaultOrganisation(organisation, "Chad");
    organisation_entry::Complete(organisation);
    COrganisation germany;
    germany.m_strCountry = "Germany";
    SetDefaultOrganisation(germany, "Germany");
    COrganisation belgium;
    belgium.m_strCountry = "Belgium";
    SetDefaultOrganisation(belgium, "Belgium");
    ui.ExpectDialog(IDD_ORGANISATION, [&](DialogDriver& d) {
        d.SelectText(IDC_ORG_COUNTRY, "Germany");
        EXPECT_EQ(d.Text(IDC_ORG_NAME), germany.m_strName);

        const char* refused = "Jan 山田";
        EnterText(d, IDC_ORG_CONTACT, QString::fromUtf8(refused), Entry::Keys);
        const std::size_t said = ui.m_messages.size();
        ui.ExpectMessage("The text of \"Contact Person\" holds characters that can not be stored: 山 田\n\n"
                         "Please write it with the letters of Western European languages.");
        d.SelectText(IDC_ORG_COUNTRY, "Belgium");
        EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
        EXPECT_EQ(d.Text(IDC_ORG_COUNTRY), "Germany");
        EXPECT_EQ(ShownText(d, IDC_ORG_CONTACT), QString::fromUtf8(refused));
        EXPECT_EQ(d.FocusId(), IDC_ORG_CONTACT);
        EXPECT_EQ(d.Text(IDC_ORG_NAME), germany.m_strName);

        d.Type(IDC_ORG_CONTACT, "Jan");
        d.SelectText(IDC_ORG_COUNTRY, "Belgium");
        EXPECT_EQ(d.Text(IDC_ORG_COUNTRY), "Belgium");
        EXPECT_EQ(d.Text(IDC_ORG_CONTACT), belgium.m_strContact);
        EXPECT_EQ(d.Text(IDC_ORG_NAME), belgium.m_strName);
        organisation_entry::CompleteAndOk(d);
    });
    COrganisationDlg dlg(organisation, "Chad");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(ui.Pending());
    EXPECT_EQ(organisation.m_strCountry, "Belgium");
    EXPECT_EQ(organisation.m_strName, belgium.m_strName);
}

// The table's placeholders are not taken as filled in: a field of blanks
// counts as empty, an e-mail address in the reserved ".invalid" domain is
// asked for again (the focus on it); Cancel stays off until both are mended.
TEST_F(ObserverDlgTest, OrganisationPlaceholdersAreNotFilledIn)
{
    COrganisation organisation;
    organisation.m_strCountry = "The Netherlands";
    SetDefaultOrganisation(organisation, "The Netherlands");
    const COrganisation table = organisation;
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        EXPECT_EQ(d.Text(IDC_ORG_ADDRESS1), " ");
        d.Click(IDOK);  // blank address lines
        EXPECT_FALSE(d.Ended());
        d.Type(IDC_ORG_ADDRESS1, "Postbus 1");
        d.Type(IDC_ORG_ADDRESS2, "  \t ");
        d.Click(IDOK);  // still blank
        d.Type(IDC_ORG_ADDRESS2, "1000 AA Amsterdam");
        d.Focus(IDC_ORG_NAME);
        d.Click(IDOK);  // the table's e-mail address
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_ORG_EMAIL);
        d.Type(IDC_ORG_EMAIL, "Section@Nederland.INVALID ");
        d.Click(IDOK);  // in any letter case
        EXPECT_FALSE(d.Ended());
        d.Type(IDC_ORG_EMAIL, "section@invalid.example.org");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgOrganisationIncomplete);
    ui.ExpectMessage(g_strMsgOrganisationIncomplete);
    ui.ExpectMessage(g_strMsgOrganisationEmailPlaceholder);
    ui.ExpectMessage(g_strMsgOrganisationEmailPlaceholder);
    COrganisationDlg dlg(organisation, "The Netherlands");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(organisation.m_strEmail, "section@invalid.example.org");

    // Mended, Cancel is on; with the table's e-mail address back it is off,
    // while no e-mail address at all is no placeholder.
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Click(IDCANCEL);
    });
    COrganisationDlg again(organisation, "The Netherlands");
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    COrganisation placeholderOnly = organisation;
    placeholderOnly.m_strEmail = table.m_strEmail;
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        d.Type(IDC_ORG_EMAIL, "");
        d.Click(IDOK);
    });
    COrganisationDlg withoutEmail(placeholderOnly, "The Netherlands");
    EXPECT_EQ(withoutEmail.DoModal(), IDOK);
}

// The entry check names the first empty field; a range error is refused by
// the field exchange; a line equal but for letter case adds nothing.
TEST_F(ObserverDlgTest, EntryCheckRangesAndDuplicates)
{
    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 2);
        EXPECT_EQ(d.CurSel(IDC_OBS_LIST), 0);
        EXPECT_EQ(d.Text(IDC_OBS_NAME), "Ann");
        d.Type(IDC_OBS_NAME, "Carl");
        d.Type(IDC_OBS_STREET, "");
        d.Type(IDC_OBS_CITY, "");
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.FocusId(), IDC_OBS_STREET);
        d.Type(IDC_OBS_STREET, "Main 1");
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.FocusId(), IDC_OBS_CITY);
        d.Type(IDC_OBS_CITY, "Utrecht");
        d.SelectText(IDC_OBS_COUNTRY, "Belgium");
        d.Type(IDC_OBS_BIRTH_YEAR, "1899");
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.FocusId(), IDC_OBS_BIRTH_YEAR);
        d.Type(IDC_OBS_BIRTH_YEAR, "2001");
        d.Click(IDC_REGISTRY_ADD);
        d.Type(IDC_OBS_BIRTH_YEAR, "2000");
        d.Click(IDC_REGISTRY_ADD);  // added; the Organisation dialog opens
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 3);
        d.Type(IDC_OBS_NAME, "CARL");
        d.Type(IDC_OBS_CITY, "UTRECHT");
        d.Click(IDC_REGISTRY_ADD);  // the same line but for case: nothing
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 3);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgObserverIncomplete);
    ui.ExpectMessage(g_strMsgObserverIncomplete);
    ui.ExpectMessage("\"Date of Birth\": Please enter an integer between 1900 and 2000.");
    ui.ExpectMessage("\"Date of Birth\": Please enter an integer between 1900 and 2000.");
    ui.ExpectDialog(IDD_ORGANISATION, organisation_entry::CompleteAndOk);
    EditObserversWithDialog(r.doc);
    ASSERT_EQ(r.s.m_observers.GetCount(), 3);
    EXPECT_EQ(Items<CObserver>(r.s.m_observers)[2]->m_nBirthYear, 2000);
}

// Delete is disabled for an observer an observation uses; Cancel after Add,
// Update with a rename and Delete leaves every object, reference and name
// as it was.
TEST_F(ObserverDlgTest, CancelAfterAddUpdateDeleteChangesNothing)
{
    const Registry::State before = r.Capture();
    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_REGISTRY_DELETE));  // Ann observed
        d.Select(IDC_OBS_LIST, 1);
        EXPECT_EQ(d.Text(IDC_OBS_NAME), "Bob");
        EXPECT_TRUE(d.Enabled(IDC_REGISTRY_DELETE));
        d.Type(IDC_OBS_NAME, "Robert");
        d.Type(IDC_OBS_STREET, "Main 2");
        d.Type(IDC_OBS_CITY, "Zwolle");
        d.SelectText(IDC_OBS_COUNTRY, "Belgium");
        d.Click(IDC_REGISTRY_UPDATE);
        EXPECT_EQ(d.Item(IDC_OBS_LIST, 1).Left(7), "Robert\t");
        d.Select(IDC_OBS_LIST, 0);
        d.Type(IDC_OBS_NAME, "Anna");  // the observed observer renamed
        d.Type(IDC_OBS_STREET, "Main 3");
        d.Type(IDC_OBS_CITY, "Delft");
        d.SelectText(IDC_OBS_COUNTRY, "Belgium");
        d.Click(IDC_REGISTRY_UPDATE);
        d.Type(IDC_OBS_NAME, "Carl");
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 3);
        d.Select(IDC_OBS_LIST, 1);
        d.Click(IDC_REGISTRY_DELETE);
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 2);
        EXPECT_EQ(d.CurSel(IDC_OBS_LIST), 1);
        EXPECT_EQ(d.Text(IDC_OBS_NAME), "Carl");
        d.Click(IDCANCEL);
    });
    ui.ExpectDialog(IDD_ORGANISATION, organisation_entry::CompleteAndOk);
    EditObserversWithDialog(r.doc);
    EXPECT_TRUE(r.Capture() == before);
    EXPECT_EQ(r.annScope->m_strObserver, "Ann");
    EXPECT_EQ(r.annScope->m_strLine, "20 cm Newton\tAnn");
    EXPECT_EQ(r.bobMethod->m_strObserver, "Bob");
    EXPECT_FALSE(r.doc.m_bModified);
}

// OK without change rebuilds and marks the document modified; a rename
// keeps the telescopes, timing methods and combinations of the observer,
// and the telescope's line ends in the new name.
TEST_F(ObserverDlgTest, OkRepointsAndRebuilds)
{
    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) { d.Click(IDOK); });
    EditObserversWithDialog(r.doc);
    EXPECT_TRUE(r.doc.m_bModified);
    ASSERT_EQ(r.s.m_combinations.GetCount(), 2);
    const std::vector<CObserver*> afterOk = Items<CObserver>(r.s.m_observers);
    EXPECT_NE(afterOk[0], r.ann);  // new objects
    EXPECT_EQ(r.observation->m_pObserver, afterOk[0]);
    EXPECT_EQ(r.doc.m_pPredictionObserver, afterOk[0]);

    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        d.Select(IDC_OBS_LIST, 1);
        d.Type(IDC_OBS_NAME, "Robert");
        d.Type(IDC_OBS_STREET, "Main 2");
        d.Type(IDC_OBS_CITY, "Zwolle");
        d.SelectText(IDC_OBS_COUNTRY, "Belgium");
        d.Click(IDC_REGISTRY_UPDATE);
        d.Click(IDC_OBS_ORGANISATION);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ORG_HOME_COUNTRY), "Belgium");
        EXPECT_FALSE(d.Enabled(IDCANCEL));  // the fixture's organisation is empty
        d.SelectText(IDC_ORG_COUNTRY, "Belgium");
        d.Type(IDC_ORG_NAME, "Mine");
        organisation_entry::CompleteAndOk(d);
    });
    EditObserversWithDialog(r.doc);
    const std::vector<CObserver*> observers = Items<CObserver>(r.s.m_observers);
    ASSERT_EQ(observers.size(), 2u);
    EXPECT_EQ(observers[1]->m_strName, "Robert");
    EXPECT_EQ(observers[1]->m_organisation.m_strName, "Mine");
    EXPECT_EQ(observers[1]->m_organisation.m_strCountry, "Belgium");
    EXPECT_EQ(r.bobScope->m_pObserver, observers[1]);
    EXPECT_EQ(r.bobScope->m_strObserver, "Robert");
    EXPECT_EQ(r.bobScope->m_strLine, "10 cm Kutter\tRobert");
    EXPECT_EQ(r.annScope->m_strLine, "20 cm Newton\tAnn");
    EXPECT_EQ(r.bobMethod->m_pObserver, observers[1]);
    ASSERT_EQ(r.s.m_combinations.GetCount(), 2);
    EXPECT_EQ(Items<CObsTelSta>(r.s.m_combinations)[1]->m_strLine.Mid(0, 8), " Robert ");
}

// OK with an empty list asks only when the name, or street and city, or the
// country was entered; Yes adds (and opens the Organisation dialog).
TEST_F(ObserverDlgTest, OkWithEmptyListAsksWhenWorthSaving)
{
    TestDocument empty;
    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        EXPECT_FALSE(d.Enabled(IDC_REGISTRY_UPDATE));
        EXPECT_FALSE(d.Enabled(IDC_OBS_ORGANISATION));
        EXPECT_EQ(d.FocusId(), IDC_OBS_NAME);
        EXPECT_EQ(d.Text(IDC_OBS_BIRTH_YEAR), "1950");
        EXPECT_EQ(d.Text(IDC_OBS_EXPERIENCE), "5 (average)");
        d.Type(IDC_OBS_POSTAL_CODE, "1234");
        d.Click(IDOK);
    });
    EditObserversWithDialog(empty);
    EXPECT_EQ(empty.m_settings.m_observers.GetCount(), 0);

    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        d.Type(IDC_OBS_NAME, "Carl");
        d.Click(IDOK);  // asked, Yes, the check fails: stays open
        EXPECT_FALSE(d.Ended());
        TypeObserver(d, "Carl", "Germany");
        d.Click(IDOK);  // asked, Yes, added
    });
    ui.ExpectMessage(g_strMsgObserverUnsaved, IDYES);
    ui.ExpectMessage(g_strMsgObserverIncomplete);
    ui.ExpectMessage(g_strMsgObserverUnsaved, IDYES);
    ui.ExpectDialog(IDD_ORGANISATION, organisation_entry::CompleteAndOk);
    EditObserversWithDialog(empty);
    ASSERT_EQ(empty.m_settings.m_observers.GetCount(), 1);
    EXPECT_EQ(Items<CObserver>(empty.m_settings.m_observers)[0]->m_organisation.m_strName, "IOTA-ES");
}

// A name in a script the registry's texts (Windows-1252) cannot hold is
// refused however it was entered, before anything is added or updated; the
// Western European letters are kept byte for byte.
TEST_F(ObserverDlgTest, NamesInOtherScriptsAreRefusedWesternLettersKept)
{
    struct Case {
        Entry how;
        const char* name;     // UTF-8
        const char* letters;  // the ones named
    };
    const Case cases[] = {
        {Entry::Keys, "Ελευθέριος Παπαδόπουλος", "Ε λ ε υ θ έ ρ ι ο ς Π α π δ ό"},
        {Entry::InputMethod, "山田太郎", "山 田 太 郎"},
        {Entry::Paste, "Ann 😀", "😀"},
    };
    const Registry::State before = r.Capture();
    ui.ExpectDialog(IDD_OBSERVER, [this, &cases](DialogDriver& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TypeObserver(d, "Carl", "Greece");
            EnterText(d, IDC_OBS_NAME, QString::fromUtf8(c.name), c.how);
            const CString refusal = CString("The text of \"Name\" holds characters that can not be stored: ") +
                                    c.letters + "\n\nPlease write it with the letters of Western European languages.";
            ui.ExpectMessage(refusal);
            d.Click(IDC_REGISTRY_ADD);
            ui.ExpectMessage(refusal);
            d.Click(IDC_REGISTRY_UPDATE);
            EXPECT_EQ(d.FocusId(), IDC_OBS_NAME);
            EXPECT_EQ(d.Count(IDC_OBS_LIST), 2);
            EXPECT_EQ(d.Item(IDC_OBS_LIST, 0).Left(4), "Ann\t");
        }
        d.Click(IDCANCEL);
    });
    EditObserversWithDialog(r.doc);
    EXPECT_TRUE(r.Capture() == before);
    EXPECT_FALSE(r.doc.m_bModified);

    ui.ExpectDialog(IDD_OBSERVER, [](DialogDriver& d) {
        TypeObserver(d, "Carl", "France");
        EnterText(d, IDC_OBS_NAME, QString::fromUtf8("Chloé Œhler"), Entry::Keys);
        EnterText(d, IDC_OBS_STREET, QString::fromUtf8("Marché … 20€"), Entry::Paste);
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 3);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_ORGANISATION, organisation_entry::CompleteAndOk);
    EditObserversWithDialog(r.doc);
    ASSERT_EQ(r.s.m_observers.GetCount(), 3);
    const CObserver* chloe = Items<CObserver>(r.s.m_observers)[2];
    EXPECT_EQ(chloe->m_strName, "Chlo\xE9 \x8Chler");
    EXPECT_EQ(chloe->m_strStreet, "March\xE9 \x85 20\x80");
}

} // namespace
