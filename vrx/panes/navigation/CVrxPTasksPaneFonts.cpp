/*
 * Falls back to the default GUI font wherever none was set, and lays the tasks out again after a
 * font or settings change.
 */
#include "panes/navigation/CVrxPTasksPane.h"

#include "gdi/CDC.h"

void CVrxPTasksPane::CreateTaskFonts()
{
    m_boldPaneFont.DeleteObject();
    LOGFONT font = {};
    ::GetObject(m_hPaneFont != NULL ? m_hPaneFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)),
                sizeof(font), &font);
    font.lfWeight = FW_BOLD;
    m_boldPaneFont.CreateFontIndirect(&font);
}

// Returns the font selected before, for the caller to select back when done.
CFont* CVrxPTasksPane::SelectPaneFont(CDC* pDC)
{
    const HFONT hFont = m_hPaneFont != NULL ? m_hPaneFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(pDC->GetSafeHdc(), hFont)));
}

// The tasks are measured again in the new font; the rectangles follow at
// once rather than at the next resize.
LRESULT CVrxPTasksPane::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept, so the sender's font must outlive its use here.
    m_hPaneFont = reinterpret_cast<HFONT>(wParam);
    // The bold copy is remade before the layout, which takes its line height from it.
    CreateTaskFonts();
    RelayoutTasks(LOWORD(lParam) != 0);
    return 0;
}

void CVrxPTasksPane::OnSettingChange(UINT nFlags, LPCTSTR lpszSection)
{
    CVrxPDockingControlBar::OnSettingChange(nFlags, lpszSection);
    RelayoutTasks(TRUE);
}

LRESULT CVrxPTasksPane::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hPaneFont != NULL ? m_hPaneFont : ::GetStockObject(DEFAULT_GUI_FONT));
}
