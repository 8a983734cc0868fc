/*
 * Runs the owner's browse for the edited row and pins the edit's size while editing is set.
 */
#include "toolbars/customize/CVrxPListEditorLabelEdit.h"

#include "toolbars/customize/CVrxPListEditor.h"

BEGIN_MESSAGE_MAP(CVrxPListEditorLabelEdit, CVrxPBrowseEdit)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CVrxPListEditorLabelEdit::OnBrowse()
{
    // Copied first, so no member is read after the owner's browse returns.
    const HWND hEdit = m_hWnd;
    if (owner != nullptr)
        owner->OnBrowseInRow();
    if (::IsWindow(hEdit))
        ::SetFocus(hEdit);
}

void CVrxPListEditorLabelEdit::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    if (editing)
        lpwndpos->flags |= SWP_NOSIZE;
    CVrxPBrowseEdit::OnWindowPosChanging(lpwndpos);
}
