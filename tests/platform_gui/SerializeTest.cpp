#include "GuiTestSupport.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/gui/Afx.h"

namespace {

// A settings record that is a dialog class, as some records are: it is
// stored and read through the archive without any window being made.
class CWarningRecord : public CDialog {
    DECLARE_SERIAL(CWarningRecord)
public:
    CWarningRecord() : CDialog(975) {}
    int m_bWarn = 1;
    float m_fMinutes = 10.0f;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << static_cast<LONG>(m_bWarn) << m_fMinutes;
        else {
            LONG warn = 0;
            ar >> warn >> m_fMinutes;
            m_bWarn = warn;
        }
    }
};
IMPLEMENT_SERIAL(CWarningRecord, CDialog, 12)

TEST(SerializeTest, DialogRecordsSerializeWithoutWindows)
{
    CWarningRecord out;
    out.m_bWarn = 0;
    out.m_fMinutes = 2.5f;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&out);
        ar.Close();
    }
    EXPECT_FALSE(out.GetSafeHwnd());
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    CObject* ob = ar.ReadObject(RUNTIME_CLASS(CDialog));
    ar.TakeOwnership(ob);
    ar.Close();
    auto* back = dynamic_cast<CWarningRecord*>(ob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_bWarn, 0);
    EXPECT_FLOAT_EQ(back->m_fMinutes, 2.5f);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(CWnd)));
    delete back;
}

}  // namespace
