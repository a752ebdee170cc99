/*
 * Queries over the recorded drawing calls, kept in the order they were recorded: by kind, the
 * first text equal to a string, or the texts of one page.
 */
#include "platform/gui/DrawRecorder.h"

std::vector<DrawRecord> CDrawRecorder::OfKind(DrawRecord::Kind kind) const
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : m_records)
        if (r.kind == kind)
            out.push_back(r);
    return out;
}

const DrawRecord* CDrawRecorder::FindText(const CString& text) const
{
    for (const DrawRecord& r : m_records)
        if (r.kind == DrawRecord::Kind::Text && r.text == text)
            return &r;
    return nullptr;
}

std::vector<DrawRecord> CDrawRecorder::TextsOfPage(int page) const
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : m_records)
        if (r.kind == DrawRecord::Kind::Text && r.page == page)
            out.push_back(r);
    return out;
}
