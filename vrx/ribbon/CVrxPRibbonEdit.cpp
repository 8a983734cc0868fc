/*
 * Puts a real text box window, with an optional spin, into a ribbon element and keeps edits of one
 * command id in step. EnsureTexts drives the windows: it creates them at the first layout with a
 * non-empty rectangle, places them over the right-hand part of the element and hides them when the
 * rectangle is empty. The element owns both windows, and DestroyWindows frees them. m_strText
 * keeps the text while there is no window, so the windows can be dropped and rebuilt without
 * losing it.
 */
#include "ribbon/CVrxPRibbonEdit.h"

#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonEditSpin.h"
#include "ribbon/CVrxPRibbonEditWindow.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonEdit, CVrxPRibbonButton)

namespace
{
// The spin's style: it sits at the right of its buddy, writes the value
// into it and answers the arrow keys.
constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS;
}

// The spin limits are placeholders that go unread until EnableSpin sets real ones along with
// m_bHasSpin.
CVrxPRibbonEdit::CVrxPRibbonEdit()
    : m_bHasFocus(FALSE),
      m_pEditWindow(nullptr),
      m_pSpin(nullptr),
      m_nBoxWidth(0),
      m_bDropDown(FALSE),
      m_bHasSpin(FALSE),
      m_nSpinMin(INT_MAX),
      m_nSpinMax(INT_MAX)
{
    m_bKindFlag = TRUE;
    m_nHorzMargin = 1;
}

CVrxPRibbonEdit::CVrxPRibbonEdit(UINT nID, int nBoxWidth, LPCTSTR lpszLabel, int nSmallImage) : CVrxPRibbonEdit()
{
    m_nID = nID;
    m_nBoxWidth = nBoxWidth;
    if (lpszLabel != nullptr)
        AssignLabel(lpszLabel);
    m_nSmallImage = nSmallImage;
}

CVrxPRibbonEdit::~CVrxPRibbonEdit()
{
    DestroyWindows();
}

void CVrxPRibbonEdit::DestroyWindows()
{
    // The spin goes first because the edit window is its buddy.
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pSpin), static_cast<CWnd*>(m_pEditWindow)})
    {
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
        {
            pWnd->ShowWindow(SW_HIDE);
            pWnd->DestroyWindow();
        }
    }
    // The element deletes both objects, so neither class may delete itself when its window is
    // destroyed. Clearing the pointers makes a second call harmless and lets EnsureTexts build new
    // windows.
    delete m_pSpin;
    m_pSpin = nullptr;
    delete m_pEditWindow;
    m_pEditWindow = nullptr;
}

// Call this before the first layout: an edit window that already exists gets no spin, and an
// existing spin keeps its old range.
void CVrxPRibbonEdit::EnableSpin(int nMin, int nMax)
{
    m_bHasSpin = TRUE;
    m_nSpinMin = nMin;
    m_nSpinMax = nMax;
}

BOOL CVrxPRibbonEdit::HighlightedFlag() const
{
    return m_bHighlighted || m_bHasFocus;
}

BOOL CVrxPRibbonEdit::OwnsKeyboardFocus() const
{
    return m_bHasFocus;
}

CSize CVrxPRibbonEdit::RegularSize(CDC* pDC)
{
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // With text 13 pixels high and a vertical margin of 2 this gives 13 + 6 + 1 = 20.
    int cy = tm.tmHeight + 3 * m_nVertMargin + 1;
    int cx = m_nBoxWidth;
    // On the quick access toolbar Paint leaves out image and label, so the box alone sets the
    // width.
    if (m_bQuickAccess)
        return CSize(cx, cy);
    const CSize sizeImage = QueryImageSize(1);
    const BOOL bImage = sizeImage.cx > 0;
    if (bImage)
    {
        cx += sizeImage.cx + 2 * m_nHorzMargin;
        cy = std::max(cy, static_cast<int>(sizeImage.cy));
    }
    const CSize sizeLabel = m_strLabel.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(m_strLabel);
    if (sizeLabel.cx > 0)
    {
        // The label needs an extra margin on its left when no image has supplied one. With a
        // margin of 1, a box of 60 and a label of 40, the width is 102 without an image and 119
        // with one of 16.
        cx += sizeLabel.cx + m_nHorzMargin + (bImage ? 0 : m_nHorzMargin);
        cy = std::max(cy, static_cast<int>(sizeLabel.cy));
    }
    return CSize(cx, cy);
}

CSize CVrxPRibbonEdit::CompactSize(CDC* pDC)
{
    return RegularSize(pDC);
}

CVrxPRibbonBar* CVrxPRibbonEdit::FindRibbonBar() const
{
    // The host may be another window than the bar, so the element's category is the second way to
    // find it.
    CWnd* pHost = FindHostWindow();
    if (pHost != nullptr && pHost->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)))
        return static_cast<CVrxPRibbonBar*>(pHost);
    return m_pCategory != nullptr ? m_pCategory->GetRibbonBar() : nullptr;
}

void CVrxPRibbonEdit::EnsureTexts(CDC* pDC)
{
    CVrxPRibbonButton::EnsureTexts(pDC);
    if (m_rect.IsRectEmpty())
    {
        OnShownChanged(FALSE);
        return;
    }
    // The previous rectangle is kept to tell below whether the box has to move at all.
    const CRect rectPrevious = m_rectCommandPart;
    m_rectCommandPart = m_rect;
    m_nGroupLocation = groupSingle;
    if (m_pEditWindow == nullptr)
    {
        CWnd* pHost = FindHostWindow();
        if (pHost == nullptr || CreateEditWindow(pHost, editStyle) == nullptr)
            return;
        // A rich edit control accepts a change of text mode only while it is empty, so this comes
        // before SetWindowText.
        m_pEditWindow->SetTextMode(TM_PLAINTEXT);
        // A rich edit control sends EN_CHANGE only if its event mask asks for it.
        m_pEditWindow->SetEventMask(m_pEditWindow->GetEventMask() | ENM_CHANGE);
        m_pEditWindow->SendMessage(WM_SETFONT, pHost->SendMessage(WM_GETFONT));
        m_pEditWindow->SetWindowText(m_strText);
    }
    if (rectPrevious == m_rectCommandPart && m_pEditWindow->IsWindowVisible())
        return;
    CRect rectBox = m_rect;
    if (m_pSpin != nullptr)
    {
        // With a right edge of 200, a box width of 60 and a margin of 1, the edit spans 141 to 198
        // here and 141 to 199 without a spin.
        rectBox.left = rectBox.right + m_nHorzMargin - m_nBoxWidth;
        rectBox.DeflateRect(0, m_nVertMargin);
        rectBox.right -= 2;
    }
    else
    {
        rectBox.left = rectBox.right - m_nBoxWidth;
        rectBox.DeflateRect(m_nHorzMargin, m_nVertMargin);
    }
    m_pEditWindow->SetWindowPos(nullptr, rectBox.left, rectBox.top, rectBox.Width(), rectBox.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    m_pEditWindow->ShowWindow(SW_SHOWNOACTIVATE);
    if (m_pSpin != nullptr)
    {
        m_pSpin->SetQuickAccess(m_bQuickAccess);
        // A right-aligned spin positions itself and narrows its buddy when the buddy is set, so
        // this is repeated after the edit window has been resized.
        m_pSpin->SetBuddy(m_pEditWindow);
        m_pSpin->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

CVrxPRibbonEditWindow* CVrxPRibbonEdit::CreateEditWindow(CWnd* pParent, DWORD dwStyle)
{
    // Stored in the member before Create, so that DestroyWindows can clean up after a failure.
    m_pEditWindow = new CVrxPRibbonEditWindow(*this);
    if (!m_pEditWindow->Create(dwStyle, CRect(0, 0, 0, 0), pParent, m_nID))
    {
        DestroyWindows();
        return nullptr;
    }
    if (m_bHasSpin)
    {
        m_pSpin = new CVrxPRibbonEditSpin;
        if (!m_pSpin->Create(kSpinStyle, CRect(0, 0, 0, 0), pParent, m_nID))
        {
            // A failed spin takes the edit window with it, so a null result means that neither
            // exists and a later layout can try again.
            DestroyWindows();
            return nullptr;
        }
        m_pSpin->SetBuddy(m_pEditWindow);
        m_pSpin->SetRange32(m_nSpinMin, m_nSpinMax);
    }
    return m_pEditWindow;
}

void CVrxPRibbonEdit::HandleDownKey()
{
}

void CVrxPRibbonEdit::OnShownChanged(BOOL bShown)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pEditWindow), static_cast<CWnd*>(m_pSpin)})
    {
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->ShowWindow(bShown ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

void CVrxPRibbonEdit::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    if (!other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonEdit)))
        return;
    const CVrxPRibbonEdit* pOther = static_cast<const CVrxPRibbonEdit*>(&other);
    m_strText = pOther->m_strText;
    // The old windows were built for the old id and spin settings; the next EnsureTexts makes new
    // ones from the copied state.
    DestroyWindows();
    m_nBoxWidth = pOther->m_nBoxWidth;
    m_bDropDown = pOther->m_bDropDown;
    m_bHasSpin = pOther->m_bHasSpin;
    m_nSpinMin = pOther->m_nSpinMin;
    m_nSpinMax = pOther->m_nSpinMax;
}

BOOL CVrxPRibbonEdit::CanStretch() const
{
    return FALSE;
}

void CVrxPRibbonEdit::Redraw()
{
    CVrxPRibbonButton::Redraw();
    // The box and the spin are child windows that paint themselves, so redrawing the element does
    // not refresh them.
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pEditWindow), static_cast<CWnd*>(m_pSpin)})
    {
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && pWnd->IsWindowVisible())
            pWnd->RedrawWindow();
    }
}

void CVrxPRibbonEdit::OnPress(CPoint point)
{
    CVrxPBaseRibbonElement::OnPress(point);
}

// Left empty so that the release handling of the button class does not run for a click on a text
// box.
void CVrxPRibbonEdit::OnRelease(CPoint)
{
}

void CVrxPRibbonEdit::OnEnableChanged(BOOL bEnabled)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pEditWindow), static_cast<CWnd*>(m_pSpin)})
    {
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->EnableWindow(bEnabled);
    }
}

void CVrxPRibbonEdit::ApplyText(const CString& strText)
{
    // Skips the rewrite for unchanged text but still goes on to the other edits: TakeTypedText may
    // have stored the text here without telling them.
    if (strText != m_strText)
    {
        m_strText = strText;
        if (m_pEditWindow != nullptr && ::IsWindow(m_pEditWindow->GetSafeHwnd()))
            m_pEditWindow->SetWindowText(strText);
        Redraw();
    }
    CVrxPRibbonBar* pBar = FindRibbonBar();
    // The guard stops the calls from circling. With edits A and B of one id, A sets B's guard and
    // calls B, which takes the text and returns here instead of calling A back.
    if (m_bUpdateGuard || pBar == nullptr)
        return;
    CVrxPRibbonElementArray elements;
    pBar->CollectById(CommandId(), elements);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
    {
        // Elements of other classes may share the id, and they have no text box to update.
        if (elements[i] == this || !elements[i]->IsKindOf(RUNTIME_CLASS(CVrxPRibbonEdit)))
            continue;
        CVrxPRibbonEdit* pOther = static_cast<CVrxPRibbonEdit*>(elements[i]);
        pOther->m_bUpdateGuard = TRUE;
        pOther->ApplyText(strText);
        pOther->m_bUpdateGuard = FALSE;
    }
}
