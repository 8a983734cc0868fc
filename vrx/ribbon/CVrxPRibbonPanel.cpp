/*
 * Holds the elements of one ribbon panel along with two built-in buttons, the default button and
 * the launch button, and spreads category, menu bar, painting and searches over them. The panel
 * shows either on the ribbon bar or in a panel menu, and ShowingWindow picks the window to repaint
 * accordingly. Mouse input runs through m_pHighlighted: TrackHover sets it, PressAt and ReleaseAt
 * act on it without searching again, and ClearHighlight and RemoveAllElements reset it. An empty
 * element rectangle stands for an element that is not shown, which hit testing, painting and
 * AfterArrange go by.
 */
#include "ribbon/CVrxPRibbonPanel.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonSeparator.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonPanel, CObject)

namespace
{
// Every panel's default button takes the next of these.
int nextDefaultButtonId = CVrxPRibbonPanel::firstDefaultButtonId;
}

CVrxPRibbonPanel::CVrxPRibbonPanel(LPCTSTR lpszName, HICON hIcon)
    : m_strName(lpszName != nullptr ? lpszName : _T("")),
      m_pCategory(nullptr),
      m_pPanelMenuBar(nullptr),
      m_nCurrentStep(0),
      m_nContentWidth(0),
      m_nRows(0),
      m_nHorzMargin(2),
      m_nVertMargin(2),
      m_defaultButton(this),
      m_bFullLayout(FALSE),
      m_bHot(FALSE),
      m_bMeasuring(FALSE),
      m_pHighlighted(nullptr),
      m_bColumns(TRUE),
      m_bMenuMode(FALSE),
      m_bInPanelMenu(FALSE),
      m_bQuickAccessOverflow(FALSE),
      m_bWrapVertical(TRUE),
      m_bWrapHorizontal(TRUE),
      m_bJustify(FALSE)
{
    m_rect.SetRectEmpty();
    m_rectCaption.SetRectEmpty();
    m_defaultButton.AssignLabel(m_strName);
    m_defaultButton.SetPanelIcon(hIcon);
    // Ids count down from firstDefaultButtonId, so the second panel gets one less than the first.
    // Palette panels come through here too and use up an id as well.
    m_defaultButton.AssignCommandId(static_cast<UINT>(nextDefaultButtonId--));
    m_launchButton.SetPanel(this);
}

CVrxPRibbonPanel::CVrxPRibbonPanel(CVrxPRibbonPaletteButton* pPalette) : CVrxPRibbonPanel()
{
    m_pPaletteOwner = pPalette;
}

CVrxPRibbonPanel::~CVrxPRibbonPanel()
{
    // An open popup belongs to one of the elements, so it is closed while that element still
    // exists.
    if (CVrxPBaseRibbonElement* pOpen = FindDroppedDown())
    {
        pOpen->ClosePopup();
    }
    RemoveAllElements();
}

void CVrxPRibbonPanel::SetCategory(CVrxPRibbonCategory* pCategory)
{
    m_pCategory = pCategory;
    m_defaultButton.AttachToCategory(pCategory);
    m_launchButton.AttachToCategory(pCategory);
    // Elements added later get the category from AppendElement, so either order of the two calls
    // works.
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->AttachToCategory(pCategory);
    }
}

void CVrxPRibbonPanel::SetMargins(int nHorz, int nVert)
{
    m_nHorzMargin = nHorz;
    m_nVertMargin = nVert;
}

void CVrxPRibbonPanel::SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar)
{
    m_pPanelMenuBar = pMenuBar;
    m_defaultButton.SetPanelMenuBar(pMenuBar);
    m_launchButton.SetPanelMenuBar(pMenuBar);
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->SetPanelMenuBar(pMenuBar);
    }
}

// Goes from the menu bar to its popup and on to the element that popup names; without a menu bar
// or a popup there is none.
CVrxPBaseRibbonElement* CVrxPRibbonPanel::GetPopupOwnerElement() const
{
    if (m_pPanelMenuBar == nullptr)
    {
        return nullptr;
    }
    CVrxPPopupMenu* pPopup = m_pPanelMenuBar->Popup();
    return pPopup != nullptr ? pPopup->RibbonElement() : nullptr;
}

void CVrxPRibbonPanel::SetWrap(BOOL bVertical, BOOL bHorizontal)
{
    m_bWrapVertical = bVertical;
    m_bWrapHorizontal = bHorizontal;
}

// Makes a copy of each element and links it to its source. The copies go behind any elements the
// panel already holds.
void CVrxPRibbonPanel::CloneFrom(const CVrxPRibbonPanel& other)
{
    m_strName = other.m_strName;
    m_pCategory = other.m_pCategory;
    m_nHorzMargin = other.m_nHorzMargin;
    m_nVertMargin = other.m_nVertMargin;
    m_bFullLayout = other.m_bFullLayout;
    m_bColumns = other.m_bColumns;
    m_bJustify = other.m_bJustify;
    m_widthSteps.Copy(other.m_widthSteps);
    for (INT_PTR i = 0; i < other.m_elements.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pSource = other.m_elements[i];
        // The copy has the same run-time class as its source, so an element class must support
        // dynamic creation to be cloned.
        CVrxPBaseRibbonElement* pCopy = static_cast<CVrxPBaseRibbonElement*>(pSource->GetRuntimeClass()->CreateObject());
        pCopy->CloneStateFrom(*pSource);
        pCopy->LinkToOriginal(pSource);
        // Added directly and not through AppendElement, since m_bColumns was already taken over
        // from the source.
        m_elements.Add(pCopy);
    }
    m_launchButton.CloneStateFrom(other.m_launchButton);
    m_launchButton.LinkToOriginal(const_cast<CVrxPRibbonPanelCornerButton*>(&other.m_launchButton));
}

BOOL CVrxPRibbonPanel::OmitsDefaultButton() const
{
    return FALSE;
}

// The two built-in buttons are tried before the elements. The caption comes last and stands for
// the default button, but only if the caller asks for it.
CVrxPBaseRibbonElement* CVrxPRibbonPanel::ElementAtPoint(CPoint point, BOOL bCaption)
{
    if (!m_defaultButton.GetElementRect().IsRectEmpty() && m_defaultButton.GetElementRect().PtInRect(point))
    {
        return &m_defaultButton;
    }
    if (!m_launchButton.GetElementRect().IsRectEmpty() && m_launchButton.GetElementRect().PtInRect(point))
    {
        return &m_launchButton;
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        CRect rect = m_elements[i]->GetElementRect();
        if (!rect.IsRectEmpty() && rect.PtInRect(point))
        {
            // The element answers for its own area, so the result can be something other than the
            // element itself.
            return m_elements[i]->ElementAtPoint(point);
        }
    }
    if (bCaption && m_rectCaption.PtInRect(point))
    {
        return &m_defaultButton;
    }
    return nullptr;
}

BOOL CVrxPRibbonPanel::QueryPopupArea(CRect&) const
{
    return FALSE;
}

// The panel owns the element from here on and deletes it in RemoveAllElements, so it must come
// from new and belong to no other panel.
void CVrxPRibbonPanel::AppendElement(CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(m_pCategory);
    if (m_bColumns && !pElement->FitsColumnLayout())
    {
        // One element that cannot stack still fits beside the columns; a
        // second one makes the panel flow in rows.
        for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
        {
            if (!m_elements[i]->FitsColumnLayout())
            {
                m_bColumns = FALSE;
                break;
            }
        }
    }
    m_elements.Add(pElement);
}

void CVrxPRibbonPanel::AppendSeparator()
{
    CVrxPRibbonSeparator* pSeparator = new CVrxPRibbonSeparator(FALSE);
    pSeparator->AttachToCategory(m_pCategory);
    // A separator goes in without the column test, so adding one never makes the panel flow in
    // rows.
    m_elements.Add(pSeparator);
}

int CVrxPRibbonPanel::NaturalHeight(CDC* pDC)
{
    // The label is measured before the size is asked for, here and for the elements below.
    m_defaultButton.MeasureLabel(pDC);
    int nHeight = m_defaultButton.RegularSize(pDC).cy;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->MeasureLabel(pDC);
        nHeight = std::max(nHeight, static_cast<int>(m_elements[i]->RegularSize(pDC).cy));
    }
    // With a tallest element of 66 and a vertical margin of 2 this gives 66 + 4 + 1 = 71.
    return nHeight + 2 * m_nVertMargin + 1;
}

BOOL CVrxPRibbonPanel::ServesAsMainPanel() const
{
    return FALSE;
}

// Paints background, caption, launch button and content in that order, skipping what lies outside
// the clip box. The content is the default button, the palette or the single elements.
void CVrxPRibbonPanel::Paint(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectInter;
    if (m_rect.IsRectEmpty() || !rectInter.IntersectRect(m_rect, rectClip))
    {
        return;
    }
    COLORREF colorSaved = pDC->GetTextColor();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    COLORREF colorText = VrxPGlobals().colorButtonText;
    // In a panel menu or for a palette the look does not paint the panel background, and the text
    // keeps the global button colour.
    if (!m_bInPanelMenu && m_pPaletteOwner == nullptr)
    {
        colorText = pLook->PaintRibbonPanel(pDC, this, m_rect, m_rectCaption);
    }
    if (!m_rectCaption.IsRectEmpty() && rectInter.IntersectRect(m_rectCaption, rectClip))
    {
        pLook->PaintRibbonPanelCaption(pDC, this, m_rectCaption);
    }
    if (rectInter.IntersectRect(m_launchButton.GetElementRect(), rectClip))
    {
        m_launchButton.Paint(pDC);
    }
    pDC->SetTextColor(colorText);
    if (IsShownAsButton())
    {
        m_defaultButton.Paint(pDC);
    }
    else if (m_pPaletteOwner != nullptr)
    {
        PaintPalette(pDC);
    }
    else
    {
        for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
        {
            if (rectInter.IntersectRect(m_elements[i]->GetElementRect(), rectClip))
            {
                // Set again for each element, because the one painted before may have left another
                // colour in the DC.
                pDC->SetTextColor(colorText);
                m_elements[i]->Paint(pDC);
            }
        }
    }
    pDC->SetTextColor(colorSaved);
}

void CVrxPRibbonPanel::UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget,
                                          BOOL bDisableIfNoHandler)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->UpdateCommandState(pState, pTarget, bDisableIfNoHandler);
    }
    m_launchButton.UpdateCommandState(pState, pTarget, bDisableIfNoHandler);
}

BOOL CVrxPRibbonPanel::ForwardedQuery(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4)
{
    // The first element that answers TRUE ends the search, so the order of the elements decides
    // who gets the query.
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (m_elements[i]->ForwardedQuery(dw1, dw2, dw3, dw4))
        {
            return TRUE;
        }
    }
    return FALSE;
}

void CVrxPRibbonPanel::AfterArrange(CDC* pDC)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        // Being shown follows from the layout: an element that was given an empty rectangle is
        // told it is hidden.
        m_elements[i]->OnShownChanged(!m_elements[i]->GetElementRect().IsRectEmpty());
        m_elements[i]->EnsureTexts(pDC);
    }
    m_defaultButton.OnShownChanged(!m_defaultButton.GetElementRect().IsRectEmpty());
    m_defaultButton.EnsureTexts(pDC);
    m_launchButton.EnsureTexts(pDC);
}

void CVrxPRibbonPanel::StretchTo(const CRect& rect)
{
    if (!m_rectCaption.IsRectEmpty())
    {
        // The caption keeps its top and takes the other three sides: with a top of 70 and a new
        // panel bottom of 90 it runs from 70 to 90.
        m_rectCaption.SetRect(rect.left, m_rectCaption.top, rect.right, rect.bottom);
    }
    m_rect = rect;
}

void CVrxPRibbonPanel::ShowElements(BOOL bShown)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        m_elements[i]->OnShownChanged(bShown);
    }
}

// The menu bar comes first, because a panel shown in a menu may have a category as well. The
// result is null when the panel has neither.
CWnd* CVrxPRibbonPanel::ShowingWindow() const
{
    if (m_pPanelMenuBar != nullptr)
    {
        return m_pPanelMenuBar;
    }
    return m_pCategory != nullptr ? m_pCategory->GetRibbonBar() : nullptr;
}

void CVrxPRibbonPanel::RepaintElement(CVrxPBaseRibbonElement* pElement)
{
    CRect rect = pElement->GetElementRect();
    CWnd* pWnd = ShowingWindow();
    if (rect.IsRectEmpty() || pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
    {
        return;
    }
    pWnd->InvalidateRect(rect, TRUE);
    // Paints at once instead of waiting for the next paint message, so a highlight or press shows
    // without delay.
    pWnd->UpdateWindow();
}

void CVrxPRibbonPanel::PaintOverFrame(CDC*, CVrxPRibbonPanelMenuBar*)
{
}

// Moves the highlight to the element under the mouse and tells the window about it. With bHot
// FALSE the point is ignored and the highlight is taken away.
void CVrxPRibbonPanel::TrackHover(BOOL bHot, CPoint point)
{
    BOOL bWasHot = m_bHot;
    m_bHot = bHot;
    CVrxPBaseRibbonElement* pNew = nullptr;
    if (bHot)
    {
        pNew = ElementAtPoint(point, FALSE);
        if (pNew != nullptr)
        {
            // The element hears of each move inside it, even when the highlight stays where it is.
            pNew->OnPointerMove(point);
        }
    }
    const BOOL bChanged = pNew != m_pHighlighted;
    if (bChanged)
    {
        // A tooltip still up describes the element being left, so both possible owners take theirs
        // down.
        if (m_pCategory != nullptr && m_pCategory->GetRibbonBar() != nullptr)
        {
            m_pCategory->GetRibbonBar()->PopToolTip();
        }
        if (m_pPanelMenuBar != nullptr)
        {
            m_pPanelMenuBar->HideToolTip();
        }
        if (m_pHighlighted != nullptr)
        {
            m_pHighlighted->SetHighlighted(FALSE);
            m_pHighlighted->SetFocused(FALSE);
            // The flags are cleared first, as the repaint happens at once and would otherwise draw
            // the old state.
            RepaintElement(m_pHighlighted);
        }
        m_pHighlighted = pNew;
        if (pNew != nullptr)
        {
            pNew->SetHighlighted(TRUE);
            RepaintElement(pNew);
        }
    }
    // Entering or leaving changes the look of the panel as a whole, so its full rectangle is
    // redrawn, not just the element.
    if (bWasHot != m_bHot)
    {
        CWnd* pWnd = ShowingWindow();
        if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
        {
            pWnd->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        if (m_bInPanelMenu && m_pPanelMenuBar != nullptr)
        {
            m_pPanelMenuBar->NotifyPanelHover(m_bHot);
        }
    }
    // Told last, when m_pHighlighted and the flags of both elements already have their new values.
    if (bChanged && m_pPanelMenuBar != nullptr)
    {
        m_pPanelMenuBar->OnHighlightChanged(m_pHighlighted);
    }
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::PressAt(CPoint point)
{
    if (m_pHighlighted == nullptr)
    {
        return nullptr;
    }
    CVrxPBaseRibbonElement* pElement = m_pHighlighted;
    pElement->SetPressed(TRUE);
    RepaintElement(pElement);
    // A press that closes the popup showing this panel deletes the panel
    // too: only the popup's window handle is asked afterwards.
    const BOOL bInPopup = m_pPanelMenuBar != nullptr;
    // Read before OnPress, since afterwards neither the panel nor its menu bar may be touched
    // until the handle proves to be alive.
    const HWND hPopupBar = bInPopup ? m_pPanelMenuBar->GetSafeHwnd() : NULL;
    pElement->OnPress(point);
    if (bInPopup && !::IsWindow(hPopupBar))
    {
        return nullptr;
    }
    // Read again instead of returning pElement, because the press may have moved or cleared the
    // highlight.
    return m_pHighlighted;
}

void CVrxPRibbonPanel::ReleaseAt(CPoint point)
{
    if (m_pHighlighted == nullptr)
    {
        return;
    }
    CVrxPBaseRibbonElement* pElement = m_pHighlighted;
    pElement->OnRelease(point);
    CWnd* pWnd = ShowingWindow();
    // If OnRelease has already cleared the pressed state, there is nothing left to reset or
    // repaint.
    if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()) && pElement->PressedFlag())
    {
        pElement->SetPressed(FALSE);
        RepaintElement(pElement);
    }
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::GetElement(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_elements.GetSize() ? m_elements[nIndex] : nullptr;
}

// Compares pointers with the panel's direct elements and its two built-in buttons; an element
// nested inside another is not found.
BOOL CVrxPRibbonPanel::HasElement(const CVrxPBaseRibbonElement* pElement) const
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (m_elements[i] == pElement)
        {
            return TRUE;
        }
    }
    return pElement == &m_defaultButton || pElement == &m_launchButton;
}

void CVrxPRibbonPanel::RemoveAllElements()
{
    // The highlight points at an element about to be deleted, so it is dropped first.
    m_pHighlighted = nullptr;
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        delete m_elements[i];
    }
    m_elements.RemoveAll();
    // An empty panel has no element that cannot stack, so the column layout starts afresh for what
    // is added next.
    m_bColumns = TRUE;
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::ElementWithId(UINT nID)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        // Each element searches itself, so a nested one can be found. The first match wins, with
        // the launch button and the default button tried after the elements.
        if (CVrxPBaseRibbonElement* pFound = m_elements[i]->ElementWithId(nID))
        {
            return pFound;
        }
    }
    if (CVrxPBaseRibbonElement* pFound = m_launchButton.ElementWithId(nID))
    {
        return pFound;
    }
    return m_defaultButton.CommandId() == nID ? &m_defaultButton : nullptr;
}

void CVrxPRibbonPanel::CollectElements(CVrxPRibbonElementArray& elements)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        elements.Add(m_elements[i]);
    }
    // The launch button counts only when it has a command; an id of 0 means the panel has no use
    // for it.
    if (m_launchButton.CommandId() != 0)
    {
        elements.Add(&m_launchButton);
    }
    if (!OmitsDefaultButton())
    {
        elements.Add(&m_defaultButton);
    }
}

void CVrxPRibbonPanel::CollectById(UINT nID, CVrxPRibbonElementArray& elements)
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        // Unlike ElementWithId this does not stop at a match, so several elements with the same id
        // can all be collected.
        m_elements[i]->CollectById(nID, elements);
    }
    m_defaultButton.CollectById(nID, elements);
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::FindPressed()
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_elements[i]->FindPressed())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::FindDroppedDown()
{
    // The default button is asked only while it stands in for the whole panel, and then before the
    // elements.
    if (IsShownAsButton())
    {
        if (CVrxPBaseRibbonElement* pFound = m_defaultButton.FindDroppedDown())
        {
            return pFound;
        }
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_elements[i]->FindDroppedDown())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::FirstFocusable() const
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (m_elements[i]->CanFocus())
        {
            return m_elements[i];
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonPanel::LastFocusable() const
{
    // Walks backwards so that the last element able to take the focus is met first; elements such
    // as labels are passed over.
    for (INT_PTR i = m_elements.GetSize() - 1; i >= 0; --i)
    {
        if (m_elements[i]->CanFocus())
        {
            return m_elements[i];
        }
    }
    return nullptr;
}

// Clears the pressed state too, which TrackHover leaves alone, and does not notify the menu bar.
void CVrxPRibbonPanel::ClearHighlight()
{
    if (m_pHighlighted == nullptr)
    {
        return;
    }
    CVrxPBaseRibbonElement* pElement = m_pHighlighted;
    pElement->SetHighlighted(FALSE);
    pElement->SetPressed(FALSE);
    pElement->SetFocused(FALSE);
    RepaintElement(pElement);
    m_pHighlighted = nullptr;
}
