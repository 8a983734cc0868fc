/*
 * Turns the property sheet when a button is clicked and scrolls the pane until a given button is
 * in view.
 */
#include "panes/sheets/CVrxPSheetNavPane.h"

#include "panes/sheets/CVrxPPropertySheet.h"
#include "toolbars/CVrxPToolbarButton.h"

CVrxPSheetNavPane::CVrxPSheetNavPane(CVrxPPropertySheet* pSheet) : m_pSheet(pSheet)
{
    m_bTextLabels = TRUE;
}

void CVrxPSheetNavPane::OnClickButton(int nIndex)
{
    const HCURSOR hOld = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    m_pSheet->SetActivePage(nIndex);
    ::SetCursor(hOld);
}

void CVrxPSheetNavPane::EnsureButtonVisible(int nIndex)
{
    if (ButtonAt(nIndex) == nullptr || GetSafeHwnd() == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    for (;;)
    {
        // Read afresh each round, because scrolling moves the buttons.
        const CRect rect = ButtonAt(nIndex)->rect;
        if (rect.top >= client.top && rect.bottom <= client.bottom)
            return;
        const int nBefore = ScrollOffset();
        if (rect.top < client.top)
            ScrollUp();
        else
            ScrollDown();
        // A step that left the offset unchanged ends the loop; otherwise it would never finish at
        // the end of the scroll range.
        if (ScrollOffset() == nBefore)
            return;
    }
}
