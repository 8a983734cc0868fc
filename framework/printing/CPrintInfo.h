#pragma once

// What a view is told while it prints or previews: the pages there are
// (from 1 to the maximum), the page it draws now, how many pages the
// preview shows side by side, the page's drawing rectangle in the view's
// units, and the description the preview shows for the page(s) on screen:
// one line for a single page ("Page %u") and one for a range
// ("Pages %u-%u").

#include "core/Platform.h"
#include "strings/CRect.h"
#include "strings/CString.h"

class CPrintDialog;

class FRAMEWORK_API CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The range lives in the print dialog's settings, whose fields hold 16
    // bits: a larger page number is kept here, and the dialog gets 0xFFFF.
    // A number written into the dialog's settings directly counts.
    void SetMinPage(UINT nMinPage);
    // 0xFFFF: the count is not known.
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;

    // The dialog's settings; owned.
    CPrintDialog* m_pPD;
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;
    // 1 or 2.
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    CRect m_rectDraw;
    LPVOID m_lpUserData;

    // The pages a print job prints: those the user chose in the print
    // dialog, else all of them.
    UINT GetFromPage() const;
    UINT GetToPage() const;

private:
    UINT m_nMinPage;
    UINT m_nMaxPage;
};
