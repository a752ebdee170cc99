// Find Star: numbers of the 20 catalogues (typed as plain integers), names,
// Bayer designations and right ascensions, with the refusals and the focus
// they leave.

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "CatalogueDialogTestSupport.h"
#include "predictions/dialogs/FindStarDlg.h"
#include "predictions/dialogs/FindStarLists.h"
#include "predictions/dialogs/StarNameSearch.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

using namespace catalogue_dialog_test;

namespace {

class FindStarDlgTest : public GuiTest {
protected:
    // Runs the dialog with the script, which is to show these messages; the
    // found index, or 0 when the script cancelled.
    int Run(platform::gui::ScriptedUiDriver::Script script, const std::vector<CString>& messages = {})
    {
        ui.ExpectDialog(IDD_FIND_STAR, std::move(script));
        for (const CString& message : messages)
            ui.ExpectMessage(message);
        CFindStarDlg dlg;
        return dlg.DoModal() == IDOK ? dlg.m_nXZIndex : 0;
    }
};

CString RangeMessage()
{
    return CString("Please enter an integer between 1 and ") + g_szXZNumberMaxText + ".";
}

TEST_F(FindStarDlgTest, NumbersOfEachCatalogueFindTheirStarOrSayNotFound)
{
    CString aldebaranNumber;
    aldebaranNumber.Format("%d", GetXZNumber(Aldebaran()));
    const struct {
        const char* catalogue;
        CString number;
        CString message;  // empty: finds Aldebaran
    } cases[] = {
        {"HIP", "21421", ""},
        {"SAO", "94027", ""},
        {"FK5", "168", ""},
        {"DM", "+16  629", ""},
        {"XZ", aldebaranNumber, ""},
        {"DM", "+16 629", g_strMsgStarNotFound},  // the stored spacing only
        {"DM", "B +16  629", g_strMsgStarNotFound},
        {"HIP", " +21421 ", ""},  // blanks around and a sign are taken
        // A number is typed whole, as a plain integer.
        {"HIP", "21421x", g_strMsgEnterInteger},
        {"HIP", "x21421", g_strMsgEnterInteger},
        {"HIP", "2.1421e4", g_strMsgEnterInteger},
        {"HIP", "21421.0", g_strMsgEnterInteger},
        {"SAO", "0x16F3B", g_strMsgEnterInteger},
        {"SAO", "94 027", g_strMsgEnterInteger},
        {"HIP", "  ", g_strMsgEnterInteger},
        {"XZ", "1e3", g_strMsgEnterInteger},
        {"HIP", "99999999999", g_strMsgStarNotFound},  // an integer, but no star's
        {"HIP", "", g_strMsgEnterInteger},
        {"XZ", "", g_strMsgEnterInteger},
        {"XZ", "0", RangeMessage()},
        {"XZ", CString(g_szXZNumberMaxText) + "1", RangeMessage()},
        {"XZ", "4294967297", RangeMessage()},  // beyond the int range, not 1
        {"XZ", "-1", RangeMessage()},
    };
    for (const auto& c : cases) {
        std::vector<CString> messages;
        if (!c.message.IsEmpty())
            messages.push_back(c.message);
        const int found = Run([&c](DialogDriver& d) {
            d.SelectText(IDC_FS_CATALOGUE, c.catalogue);
            d.Type(IDC_FS_NUMBER, c.number);
            d.Click(IDOK);
            if (!d.Ended()) {
                EXPECT_EQ(d.FocusId(), IDC_FS_NUMBER) << c.catalogue << " " << c.number.c_str();
                d.Click(IDCANCEL);
            }
        }, messages);
        EXPECT_EQ(found, c.message.IsEmpty() ? Aldebaran() : 0) << c.catalogue << " " << c.number.c_str();
    }
    // The highest number is in range and has a star.
    EXPECT_EQ(Run(FindXZNumber(g_nXZNumberMax)), GetXZIndex(g_nXZNumberMax));
}

TEST_F(FindStarDlgTest, CataloguesWithoutDataAnswerNotFound)
{
    // Our catalogue holds numbers of HIP, SAO, DM, FK5 and XZ only.
    for (const char* catalogue : g_aszFindStarCatalogues) {
        const CString name(catalogue);
        if (name == "HIP" || name == "SAO" || name == "DM" || name == "FK5" || name == "XZ")
            continue;
        EXPECT_EQ(Run(
                      [&name](DialogDriver& d) {
                          d.SelectText(IDC_FS_CATALOGUE, name);
                          d.Type(IDC_FS_NUMBER, "1");
                          d.Click(IDOK);
                          d.Click(IDCANCEL);
                      },
                      {g_strMsgStarNotFound}),
                  0)
            << catalogue;
    }
}

TEST_F(FindStarDlgTest, NamesFindTheWholeNameFirstAndElseAnEntryContainingIt)
{
    const int epsilonTau = FindStarByName("epsilon Tau");
    ASSERT_EQ(GetStarNameFromIndex(epsilonTau), "74 Tau;epsilon Tau;Ain");
    // The entries keep the first of a star's proper names; the others
    // ("Prima Hyadum;Hyadum I;Hyadum Primus") find it too.
    const int gammaTau = FindStarByName("gamma Tau");
    ASSERT_EQ(GetStarNameFromIndex(gammaTau), "54 Tau;gamma Tau;Prima Hyadum");
    const int delta1Tau = FindStarByName("delta 1 Tau");
    ASSERT_EQ(GetStarNameFromIndex(delta1Tau), "delta 1 Tau;Secunda Hyadum");
    const int theta1Tau = FindStarByName("theta 1 Tau");
    ASSERT_EQ(GetStarNameFromIndex(theta1Tau), "77 Tau;theta 1 Tau;Hyadum III");
    const int betaVir = FindStarByName("beta Vir");
    ASSERT_EQ(GetStarNameFromIndex(betaVir), "5 Vir;beta Vir;Zavijava");
    const struct {
        const char* typed;
        int expected;
    } cases[] = {
        {"aldebaran", Aldebaran()},
        {"ALDEBARAN", Aldebaran()},
        {"Aldebaran  ", Aldebaran()},
        {"aldeb", Aldebaran()},  // no whole name: the first entry containing it
        {"Ain", epsilonTau},     // whole, although "Al Butain I" comes first and contains it
        {"ain", epsilonTau},
        // A whole proper name left out of the entry, although "Hyadum III" contains it.
        {"Hyadum I", gammaTau},
        {"Hyadum II", delta1Tau},
        {"Hyadum III", theta1Tau},
        {"hyadum ii  ", delta1Tau},
        // Blanks and tabs around a typed or pasted name are no part of it;
        // those inside are.
        {" Aldebaran", Aldebaran()},
        {"\tAldebaran \t", Aldebaran()},
        {"  aldeb", Aldebaran()},
        {" Hyadum II ", delta1Tau},
        {"\t74 Tau", epsilonTau},
        {"cor tauri", Aldebaran()},  // in no entry at all
        {"Alaraph", betaVir},        // also Spica's: the first star that has it
    };
    for (const auto& c : cases) {
        // Typing into the name box chooses the name search.
        EXPECT_EQ(Run([&c](DialogDriver& d) {
                      d.Type(IDC_FS_NAME, c.typed);
                      d.Click(IDOK);
                  }),
                  c.expected)
            << c.typed;
    }

    // Not found: the message quotes the name as typed; blanks alone are no name.
    for (const char* typed : {"Xyzzy", " Xyzzy", "   "}) {
        EXPECT_EQ(Run(
                      [typed](DialogDriver& d) {
                          d.Type(IDC_FS_NAME, typed);
                          d.Click(IDOK);
                          EXPECT_EQ(d.FocusId(), IDC_FS_NAME);
                          d.Click(IDCANCEL);
                      },
                      {CString("The star ") + typed + " could not be found."}),
                  0)
            << "\"" << typed << "\"";
    }
}

TEST_F(FindStarDlgTest, IdentifiersFindAWholeDesignationOnly)
{
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.SelectText(IDC_FS_GREEK, "Alpha");
                  d.SelectText(IDC_FS_CONSTELLATION, "Tauri");
                  d.Click(IDOK);
              }),
              Aldebaran());
    // "eta Vir" lies inside "beta Vir", whose entry comes first.
    const int etaVir = Run([](DialogDriver& d) {
        d.SelectText(IDC_FS_GREEK, "Eta");
        d.SelectText(IDC_FS_CONSTELLATION, "Virginis");
        d.Click(IDOK);
    });
    EXPECT_EQ(GetStarNameFromIndex(etaVir), "15 Vir;eta Vir;Zaniah");
    // A typed letter is searched in lower case as written.
    const int xi1Cet = Run([](DialogDriver& d) {
        d.Type(IDC_FS_GREEK, "XI");
        d.SelectText(IDC_FS_CONSTELLATION, "Ceti");
        d.Click(IDOK);
    });
    EXPECT_EQ(GetStarNameFromIndex(xi1Cet), "xi 1 Cet;Al Kaff al Jidhmah I");
    // Blanks typed around a letter are no part of it.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Type(IDC_FS_GREEK, " alpha\t");
                  d.SelectText(IDC_FS_CONSTELLATION, "Tauri");
                  d.Click(IDOK);
              }),
              Aldebaran());

    // No psi Tau ("psi" lies inside "epsilon"); "MU Vir" is a variable star.
    for (const auto& [letter, constellation] : {std::pair{"Psi", "Tauri"}, {"Mu", "Leonis"}, {"Mu", "Virginis"}}) {
        EXPECT_EQ(Run(
                      [&](DialogDriver& d) {
                          d.SelectText(IDC_FS_GREEK, letter);
                          d.SelectText(IDC_FS_CONSTELLATION, constellation);
                          d.Click(IDOK);
                          EXPECT_EQ(d.FocusId(), IDC_FS_GREEK);
                          d.Click(IDCANCEL);
                      },
                      {CString("The star ") + letter + " " + constellation + " could not be found."}),
                  0)
            << letter << " " << constellation;
    }

    // A missing part: the focus goes to it.
    Run(
        [](DialogDriver& d) {
            d.SelectText(IDC_FS_CONSTELLATION, "Tauri");
            d.Click(IDOK);
            EXPECT_EQ(d.FocusId(), IDC_FS_GREEK);
            d.Click(IDCANCEL);
        },
        {g_strMsgEnterStarId});
    Run(
        [](DialogDriver& d) {
            d.Type(IDC_FS_GREEK, "Alpha");
            d.Click(IDOK);
            EXPECT_EQ(d.FocusId(), IDC_FS_CONSTELLATION);
            d.Click(IDCANCEL);
        },
        {g_strMsgEnterStarId});
    Run(
        [](DialogDriver& d) {
            d.Type(IDC_FS_GREEK, "  ");
            d.SelectText(IDC_FS_CONSTELLATION, "Tauri");
            d.Click(IDOK);
            EXPECT_EQ(d.FocusId(), IDC_FS_GREEK);
            d.Click(IDCANCEL);
        },
        {g_strMsgEnterStarId});
}

TEST_F(FindStarDlgTest, RightAscensionsFindTheFirstStarAboveThem)
{
    const struct {
        const char* hour;
        const char* minute;
        int expected;  // 0: only the first star above it
    } cases[] = {
        {"0", "0", 1},
        {"13", "0", g_nXZFirstIndexFrom13h},
        {"4", "35", 0},
        {"23", "59", 0},
    };
    for (const auto& c : cases) {
        const int found = Run([&c](DialogDriver& d) {
            d.Type(IDC_FS_HOUR, c.hour);
            d.Type(IDC_FS_MINUTE, c.minute);
            d.Click(IDOK);
        });
        const double ra = (std::atoi(c.hour) + std::atoi(c.minute) / 60.0) * 15.0 * g_dPi / 180.0;
        ASSERT_GE(found, 1) << c.hour << " h " << c.minute << " m";
        EXPECT_GT(GetStarRightAscension(found), ra);
        if (found > 1) {
            EXPECT_LE(GetStarRightAscension(found - 1), ra);
        }
        if (c.expected != 0) {
            EXPECT_EQ(found, c.expected) << c.hour << " h " << c.minute << " m";
        }
    }
    // The framework's range check keeps the dialog open on its field.
    Run(
        [](DialogDriver& d) {
            d.Type(IDC_FS_MINUTE, "60");
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), IDC_FS_MINUTE);
            d.Click(IDCANCEL);
        },
        {"\"Minutes\": Please enter an integer between 0 and 59."});
}

// The field worked in decides the search; a radio moves to its field.
TEST_F(FindStarDlgTest, TheFieldWorkedInChoosesTheSearch)
{
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_FS_BY_NUMBER), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_FS_CATALOGUE), "XZ");
        EXPECT_EQ(d.Text(IDC_FS_NUMBER), "1");
        d.Type(IDC_FS_NAME, "aldeb");
        EXPECT_EQ(d.Check(IDC_FS_BY_NAME), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_FS_NAME), "aldeb") << "typing is not completed to a listed name";
        d.Type(IDC_FS_GREEK, "Al");
        EXPECT_EQ(d.Check(IDC_FS_BY_ID), BST_CHECKED);
        d.Focus(IDC_FS_MINUTE);
        EXPECT_EQ(d.Check(IDC_FS_BY_RA), BST_CHECKED);
        d.Focus(IDC_FS_NUMBER);
        EXPECT_EQ(d.Check(IDC_FS_BY_NUMBER), BST_CHECKED);
        d.SelectText(IDC_FS_NAME, "Spica");
        EXPECT_EQ(d.Check(IDC_FS_BY_NAME), BST_CHECKED);
        d.Click(IDC_FS_BY_RA);
        EXPECT_EQ(d.FocusId(), IDC_FS_HOUR);
        d.Click(IDC_FS_BY_ID);
        EXPECT_EQ(d.FocusId(), IDC_FS_GREEK);
        EXPECT_EQ(d.Check(IDC_FS_BY_ID), BST_CHECKED);
        d.SelectText(IDC_FS_CATALOGUE, "HIP");
        EXPECT_EQ(d.FocusId(), IDC_FS_NUMBER);
        EXPECT_EQ(d.Check(IDC_FS_BY_NUMBER), BST_CHECKED);
        d.Click(IDCANCEL);
    });
}

// Another search chosen over a refused right ascension, in each way a search
// is chosen: the refusal once, and the search stays by right ascension with
// the field's text and the focus.
TEST_F(FindStarDlgTest, AnotherSearchChosenOverARefusedFieldKeepsTheSearchShown)
{
    const int found = Run([this](DialogDriver& d) {
        const struct {
            const char* how;
            std::function<void()> choose;
        } ways[] = {
            {"name radio", [&d]() { d.Click(IDC_FS_BY_NAME); }},
            {"identifier radio", [&d]() { d.Click(IDC_FS_BY_ID); }},
            {"listed name", [&d]() { d.SelectText(IDC_FS_NAME, "Spica"); }},
            {"catalogue", [&d]() { d.SelectText(IDC_FS_CATALOGUE, "HIP"); }},
            {"number field", [&d]() { d.Focus(IDC_FS_NUMBER); }},
        };
        d.Type(IDC_FS_HOUR, "4x");
        for (const auto& way : ways) {
            SCOPED_TRACE(way.how);
            const std::size_t said = ui.m_messages.size();
            ui.ExpectMessage("\"Right Ascension\": Please enter an integer.");
            way.choose();
            EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
            for (UINT id : {IDC_FS_BY_NUMBER, IDC_FS_BY_NAME, IDC_FS_BY_ID})
                EXPECT_EQ(d.Check(id), BST_UNCHECKED) << id;
            EXPECT_EQ(d.Check(IDC_FS_BY_RA), BST_CHECKED);
            EXPECT_EQ(d.Text(IDC_FS_HOUR), "4x");
            EXPECT_EQ(d.FocusId(), IDC_FS_HOUR);
        }
        d.Type(IDC_FS_HOUR, "13");
        d.Click(IDOK);
    });
    EXPECT_FALSE(ui.Pending());
    EXPECT_EQ(found, g_nXZFirstIndexFrom13h);
}

// An entry picked over a refused right ascension is undone with the search:
// the list shows its old entry again, listed or typed, and OK still finds
// by right ascension.
TEST_F(FindStarDlgTest, AnEntryPickedOverARefusedFieldShowsTheOldEntryAgain)
{
    const int found = Run([this](DialogDriver& d) {
        const struct {
            const char* how;
            UINT id;
            const char* picked;
            const char* old;
        } picks[] = {
            {"name", IDC_FS_NAME, "Spica", "aldeb"},
            {"letter", IDC_FS_GREEK, "Beta", "Alpha"},
            {"constellation", IDC_FS_CONSTELLATION, "Virginis", "Tauri"},
            {"catalogue", IDC_FS_CATALOGUE, "HIP", "SAO"},
        };
        d.Type(IDC_FS_NAME, "aldeb");
        d.SelectText(IDC_FS_GREEK, "Alpha");
        d.SelectText(IDC_FS_CONSTELLATION, "Tauri");
        d.SelectText(IDC_FS_CATALOGUE, "SAO");
        d.Type(IDC_FS_HOUR, "4x");
        for (const auto& pick : picks) {
            SCOPED_TRACE(pick.how);
            ui.ExpectMessage("\"Right Ascension\": Please enter an integer.");
            d.SelectText(pick.id, pick.picked);
            EXPECT_EQ(d.Text(pick.id), pick.old);
            EXPECT_EQ(d.Check(IDC_FS_BY_RA), BST_CHECKED);
            EXPECT_EQ(d.FocusId(), IDC_FS_HOUR);
        }
        // A letter typed since the fields were last taken is the one shown.
        d.Type(IDC_FS_GREEK, "xi");
        ui.ExpectMessage("\"Right Ascension\": Please enter an integer.");
        d.SelectText(IDC_FS_GREEK, "Beta");
        EXPECT_EQ(d.Text(IDC_FS_GREEK), "xi");
        d.Type(IDC_FS_HOUR, "13");
        d.Click(IDC_FS_BY_RA);
        d.Click(IDOK);
    });
    EXPECT_FALSE(ui.Pending());
    EXPECT_EQ(found, g_nXZFirstIndexFrom13h);
}

TEST_F(FindStarDlgTest, EveryOfferedNameFindsItsOwnEntry)
{
    std::vector<CString> offered;
    Run([&offered](DialogDriver& d) {
        for (int i = 0; i < d.Count(IDC_FS_NAME); ++i)
            offered.push_back(d.Item(IDC_FS_NAME, i));
        EXPECT_EQ(d.Count(IDC_FS_GREEK), 24);
        EXPECT_EQ(d.Item(IDC_FS_GREEK, 0), "Alpha") << "sorted";
        EXPECT_EQ(d.Count(IDC_FS_CONSTELLATION), 17);
        EXPECT_EQ(d.Item(IDC_FS_CONSTELLATION, 0), "Aquarii") << "sorted";
        EXPECT_EQ(d.Count(IDC_FS_CATALOGUE), 20);
        EXPECT_EQ(d.Item(IDC_FS_CATALOGUE, 0), "ACRS") << "in catalogue order";
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(offered.size(), 48u);
    EXPECT_EQ(offered.front(), "Acrab") << "sorted";
    for (const CString& name : offered) {
        const int found = FindStarByName(name);
        ASSERT_NE(found, 0) << name.c_str();
        EXPECT_TRUE(EntryHoldsName(GetStarNameFromIndex(found), name))
            << name.c_str() << " found " << GetStarNameFromIndex(found).c_str();
    }
}

// The designation's words without a "_A" suffix: "xi 1 Cet_B" gives
// {"xi", "1", "Cet"}.
std::vector<std::string> Words(std::string designation)
{
    designation.erase(designation.find_last_not_of(' ') + 1);
    designation = designation.substr(0, designation.find('_'));
    std::istringstream in(designation);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool HoldsDesignation(const std::string& entry, const std::string& letter, const std::string& abbreviation)
{
    std::istringstream in(entry);
    for (std::string designation; std::getline(in, designation, ';');) {
        const std::vector<std::string> w = Words(designation);
        const bool component = w.size() == 3 && w[1].find_first_not_of("0123456789") == std::string::npos;
        if ((w.size() == 2 || component) && w.front() == letter && w.back() == abbreviation)
            return true;
    }
    return false;
}

// Each letter and constellation finds an entry holding that designation, or,
// when it answers none, no entry holds it: checked against every entry.
TEST_F(FindStarDlgTest, EveryLetterAndConstellationFindsItsDesignationOrNone)
{
    std::vector<std::string> named;  // the entries of stars that have one, companions left out
    for (int i = 1; i <= g_nXZStarCount; ++i) {
        const std::string entry = GetStarNameFromIndex(i).c_str();
        if (!entry.empty() && entry.find("Companion") == std::string::npos)
            named.push_back(entry);
    }
    int found = 0;
    for (const FindStarChoice& letter : g_aFindStarGreekLetters) {
        for (const FindStarChoice& constellation : g_aFindStarConstellations) {
            bool anyHolds = false;
            for (std::size_t e = 0; e < named.size() && !anyHolds; ++e)
                anyHolds = HoldsDesignation(named[e], letter.searched, constellation.searched);
            const int index = FindStarByBayer(letter.searched, constellation.searched);
            const std::string what = std::string(letter.shown) + " " + constellation.shown;
            if (!anyHolds) {
                EXPECT_EQ(index, 0) << what << " found " << GetStarNameFromIndex(index).c_str();
            } else {
                ASSERT_NE(index, 0) << what;
                const std::string entry = GetStarNameFromIndex(index).c_str();
                EXPECT_TRUE(HoldsDesignation(entry, letter.searched, constellation.searched)) << what << " found " << entry;
                ++found;
            }
        }
    }
    EXPECT_GT(found, 100);
}

}  // namespace
