/*
 * Reads a dialog's edit and combo-box texts and its check-box and radio marks as id and text pairs
 * in child order. It keeps one such reading and compares a later reading with it.
 */
#include "platform/gui/ShownFields.h"

#include "platform/gui/Wnd.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::CtlKind;
using platform::gui::detail::WndState;

std::vector<std::pair<UINT, CString>> CShownFields::Read(const CWnd& dialog)
{
    std::vector<std::pair<UINT, CString>> fields;
    const WndState* state = dialog.GetState();
    if (state == nullptr)
        return fields;
    for (const auto& child : state->children) {
        switch (child->kind) {
        case CtlKind::Edit:
        case CtlKind::ComboBox:
            fields.emplace_back(child->id, child->text);
            break;
        case CtlKind::CheckBox:
        case CtlKind::Radio:
            // Any state other than BST_UNCHECKED, indeterminate included, reads as "1".
            fields.emplace_back(child->id, CString(child->check == BST_UNCHECKED ? "0" : "1"));
            break;
        default:
            break;
        }
    }
    return fields;
}

void CShownFields::Take(const CWnd& dialog)
{
    m_fields = Read(dialog);
    m_bTaken = true;
}

// The whole lists are compared, so a field added or removed since the Take also counts as a
// change.
bool CShownFields::ChangedIn(const CWnd& dialog) const { return m_bTaken && Read(dialog) != m_fields; }
