/*
 * Holds one ribbon page's panels and loose elements, fits the panels into the page's width and
 * passes painting, mouse input, command updates and searches on to them. ArrangePanels does the
 * fitting: each panel offers a list of width steps, and panels move to later steps one at a time
 * until the row fits or all are at their last. m_nLaidOutWidth records the width last arranged,
 * and setting it to -1 forces a fresh arrangement. Mouse calls look up panels by the rectangles
 * set there, so arranging comes first. While the bar is minimised, OpenAsPopup can show the page
 * in a popup instead.
 */
#include "ribbon/CVrxPRibbonCategory.h"

#include "core/CException.h"
#include "foundation/CVrxPGlobals.h"
#include "frames/CFrameWnd.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/VrxPFollowFaceColor.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonCategory, CObject)

CVrxPRibbonCategory::CVrxPRibbonCategory(LPCTSTR lpszName)
    : m_strName(lpszName != nullptr ? lpszName : _T("")),
      m_bActive(FALSE),
      m_bVisible(TRUE),
      m_pRibbonBar(nullptr),
      m_pPopupWindow(nullptr),
      m_bButtonDown(FALSE),
      m_tab(this),
      m_nLaidOutWidth(-1)
{
    // Paint draws nothing while this rectangle is empty.
    m_rect.SetRectEmpty();
}

// The category owns both its panels and its loose elements.
CVrxPRibbonCategory::~CVrxPRibbonCategory()
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        delete m_panels[i];
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        delete m_elements[i];
    }
}

void CVrxPRibbonCategory::SetRibbonBar(CVrxPRibbonBar* pBar)
{
    m_pRibbonBar = pBar;
}

// An index out of range throws instead of returning null, so callers need no null check for it.
CVrxPRibbonPanel* CVrxPRibbonCategory::GetPanel(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_panels.GetSize())
    {
        AfxThrowInvalidArgException();
    }
    return m_panels[nIndex];
}

// Takes ownership and hands the same pointer back. The recorded width is dropped because the new
// panel needs a place even if the page's width stays the same.
CVrxPRibbonPanel* CVrxPRibbonCategory::AddPanel(CVrxPRibbonPanel* pPanel)
{
    pPanel->SetCategory(this);
    m_panels.Add(pPanel);
    m_nLaidOutWidth = -1;
    return pPanel;
}

// Loose elements belong to no panel: they are found by the lookups below but take no part in
// ArrangePanels or Paint.
void CVrxPRibbonCategory::AddElement(CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(this);
    m_elements.Add(pElement);
}

int CVrxPRibbonCategory::PanelAreaHeight(CDC* pDC)
{
    int nHeight = 0;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        nHeight = std::max(nHeight, m_panels[i]->NaturalHeight(pDC));
    }
    // The tallest panel sets the height, plus one text line and 8 pixels. Natural heights of 50
    // and 66 with a text height of 13 give 66 + 13 + 8 = 87.
    return nHeight + VrxPGlobals().textHeight + 8;
}

// Computes the steps of panels that have none yet; the others keep theirs. ArrangePanels calls
// this first because it indexes the step lists without checking for empty ones.
void CVrxPRibbonCategory::PrepareWidthSteps(CDC* pDC)
{
    int nHeight = -1;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (m_panels[i]->GetWidthSteps().GetSize() == 0)
        {
            // The height is worked out at most once, and only if some panel needs it; -1 marks it
            // as not yet known.
            if (nHeight < 0)
            {
                nHeight = PanelAreaHeight(pDC);
            }
            m_panels[i]->ComputeWidthSteps(pDC, nHeight);
        }
    }
    // Arranged steps may have changed: the next arrangement runs whole.
    if (nHeight >= 0)
    {
        m_nLaidOutWidth = -1;
    }
}

// Picks the widest panel that is below nLimit and still has a further step, or returns -1. On
// equal widths the leftmost wins, as only a greater width replaces the choice. bAllAtLast ignores
// the limit, so -1 with bAllAtLast FALSE means that the limit alone stood in the way.
int CVrxPRibbonCategory::ChooseShrinkingPanel(int nLimit, BOOL& bAllAtLast) const
{
    int nChosen = -1;
    int nChosenWidth = -1;
    bAllAtLast = TRUE;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        const CVrxPRibbonPanel* pPanel = m_panels[i];
        int nStep = pPanel->GetCurrentStep();
        int nLast = static_cast<int>(pPanel->GetWidthSteps().GetSize()) - 1;
        if (nStep < nLast)
        {
            bAllAtLast = FALSE;
        }
        if (nStep < nLimit && nStep < nLast)
        {
            int nWidth = pPanel->GetWidthSteps()[nStep];
            if (nWidth > nChosenWidth)
            {
                nChosen = static_cast<int>(i);
                nChosenWidth = nWidth;
            }
        }
    }
    return nChosen;
}

void CVrxPRibbonCategory::ArrangePanels(CDC* pDC)
{
    // 1.
    PrepareWidthSteps(pDC);
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        // Runs on every call, even when one of the returns below skips the arrangement itself.
        m_panels[i]->AfterArrange(pDC);
    }
    // 2.
    if (m_panels.GetSize() == 0)
    {
        return;
    }
    // 3.
    if (m_pRibbonBar != nullptr && m_pRibbonBar->HidesPanels() && m_pPopupWindow == nullptr)
    {
        for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
        {
            // Empty rectangles keep hidden panels from being hit by PanelAtPoint.
            m_panels[i]->Arrange(pDC, CRect(0, 0, 0, 0));
            m_panels[i]->ShowElements(FALSE);
        }
        // When the panels come back the page may have the same width as before; the reset keeps
        // that from counting as already arranged.
        m_nLaidOutWidth = -1;
        return;
    }
    // 4.
    if (m_rect.Width() == m_nLaidOutWidth)
    {
        // The width alone decides here; new panels and newly computed steps get past this test by
        // having reset it to -1.
        return;
    }
    m_nLaidOutWidth = m_rect.Width();
    CRect rectWork = m_rect;
    rectWork.DeflateRect(insetX, insetY);
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        // Every full arrangement starts again from the first step, which lets panels grow back
        // once the page is wider.
        m_panels[i]->SetCurrentStep(0);
    }
    // 5.
    int nLimit = noLimit;
    // Shrinks the panels in turns. With steps 100, 60, 30 for panel A and 80, 50 for panel B, A
    // goes to 60 and sets the limit to 1, so B goes to 50 next. Then nobody is below the limit, it
    // is lifted, and A goes to 30. The loop ends because each pass stops, advances a panel or
    // lifts the limit, and a lifted limit leaves a panel to choose unless all are at their last
    // step.
    for (;;)
    {
        BOOL bAllAtLast = FALSE;
        int nChosen = ChooseShrinkingPanel(nLimit, bAllAtLast);
        int x = rectWork.left;
        for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
        {
            CVrxPRibbonPanel* pPanel = m_panels[i];
            int nWidth = pPanel->GetWidthSteps()[pPanel->GetCurrentStep()];
            // The step width excludes the margins: a step of 60 with a margin of 3 gives a
            // rectangle 66 wide.
            pPanel->Arrange(pDC, CRect(x, rectWork.top, x + nWidth + 2 * pPanel->GetHorizontalMargin(), rectWork.bottom));
            // Continues from the rectangle the panel reports after Arrange, not from the one
            // requested. The gap is added after the last panel too and so counts in the test
            // below.
            x = pPanel->GetRect().right + panelGap;
        }
        if (x <= rectWork.right || bAllAtLast)
        {
            // With every panel at its last step nothing can shrink further, so the row is accepted
            // even if it is too wide.
            break;
        }
        if (nChosen < 0)
        {
            nLimit = noLimit;
            continue;
        }
        CVrxPRibbonPanel* pChosen = m_panels[nChosen];
        pChosen->SetCurrentStep(pChosen->GetCurrentStep() + 1);
        // Only panels at an earlier step than this one may shrink next, so the others catch up
        // before it shrinks again.
        nLimit = pChosen->GetCurrentStep();
    }
    // 6.
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->AfterArrange(pDC);
    }
}

void CVrxPRibbonCategory::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CVrxPVisualManager::Instance()->PaintRibbonCategoryBackground(pDC, this, m_rect);
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->Paint(pDC);
    }
}

void CVrxPRibbonCategory::DropHighlight()
{
    m_bButtonDown = FALSE;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->ClearHighlight();
    }
}

// A press outside every panel is ignored and leaves m_bButtonDown as it was.
void CVrxPRibbonCategory::PressAt(CPoint point)
{
    if (CVrxPRibbonPanel* pPanel = PanelAtPoint(point))
    {
        pPanel->PressAt(point);
        m_bButtonDown = TRUE;
    }
}

void CVrxPRibbonCategory::ReleaseAt(CPoint point)
{
    if (CVrxPRibbonPanel* pPanel = PanelAtPoint(point))
    {
        pPanel->ReleaseAt(point);
        m_bButtonDown = FALSE;
    }
    // A release away from the pressed element (outside every panel, or
    // after the pointer left it) must not leave it drawn pressed.
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        // Repeats until the panel reports no pressed element, so it relies on SetPressed(FALSE)
        // making FindPressed pass over that element.
        while (CVrxPBaseRibbonElement* pPressed = m_panels[i]->FindPressed())
        {
            pPressed->SetPressed(FALSE);
            m_panels[i]->RepaintElement(pPressed);
        }
    }
    m_bButtonDown = FALSE;
}

CVrxPRibbonPanel* CVrxPRibbonCategory::TrackHover(CPoint point)
{
    return HoverPanel(PanelAtPoint(point), point);
}

void CVrxPRibbonCategory::UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget,
                                             BOOL bDisableIfNoHandler)
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->UpdateCommandState(pState, pTarget, bDisableIfNoHandler);
    }
}

// Stops at the first panel that answers TRUE; later panels are not asked.
BOOL CVrxPRibbonCategory::ForwardedQuery(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4)
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (m_panels[i]->ForwardedQuery(dw1, dw2, dw3, dw4))
        {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CVrxPRibbonCategory::PaintElementImage(CDC* pDC, CRect rect, CVrxPBaseRibbonElement* pElement, BOOL bLarge,
                                            int nImage, BOOL bCentre)
{
    // Large and small images have separate lists, each with its own record of the face colour it
    // was last matched to. An index outside the chosen list returns FALSE with nothing drawn.
    CVrxPToolbarImageList& images = bLarge ? m_largeImages : m_smallImages;
    if (nImage < 0 || nImage >= images.GetCount())
    {
        return FALSE;
    }
    CSize sizeImage = images.GetImageSize();
    CPoint point = rect.TopLeft();
    if (bCentre)
    {
        // The offset never goes below zero: a 16 pixel image in a width of 32 moves in by 8, while
        // a 40 pixel one would get -4 and stays at the left edge instead.
        point.x += std::max(0, static_cast<int>((rect.Width() - sizeImage.cx) / 2));
        point.y += std::max(0, static_cast<int>((rect.Height() - sizeImage.cy) / 2));
    }
    VrxPFollowFaceColor(images, bLarge ? m_largeImagesFace : m_smallImagesFace, VrxPGlobals().colorFace);
    CVrxPImageDrawState state;
    if (!images.BeginDraw(state))
    {
        return FALSE;
    }
    images.DrawImage(pDC, point.x, point.y, nImage, FALSE, pElement->DisabledFlag(), FALSE, FALSE, FALSE, 255);
    images.EndDraw(state);
    return TRUE;
}

void CVrxPRibbonCategory::CloneFrom(const CVrxPRibbonCategory& other)
{
    m_strName = other.m_strName;
    m_bActive = other.m_bActive;
    m_bVisible = other.m_bVisible;
    for (INT_PTR i = 0; i < other.m_panels.GetSize(); ++i)
    {
        CVrxPRibbonPanel* pSource = other.m_panels[i];
        // Created through the runtime class so that a derived panel is cloned as its own type.
        CVrxPRibbonPanel* pClone = static_cast<CVrxPRibbonPanel*>(pSource->GetRuntimeClass()->CreateObject());
        pClone->CloneFrom(*pSource);
        // The default button is copied and linked separately, after the panel itself. Clones are
        // added behind any panels this category already has.
        pClone->GetDefaultButton().CloneStateFrom(pSource->GetDefaultButton());
        pClone->GetDefaultButton().LinkToOriginal(&pSource->GetDefaultButton());
        m_panels.Add(pClone);
    }
    // The bar and popup pointers are shared with the source, not duplicated.
    m_pRibbonBar = other.m_pRibbonBar;
    m_rect = other.m_rect;
    m_nContextColor = other.m_nContextColor;
    m_nContextId = other.m_nContextId;
    m_pPopupWindow = other.m_pPopupWindow;
    m_tab.CloneStateFrom(other.m_tab);
    other.m_smallImages.CopyImagesFrom(m_smallImages);
    other.m_largeImages.CopyImagesFrom(m_largeImages);
}

void CVrxPRibbonCategory::ExtraNotify()
{
}

CVrxPRibbonPanel* CVrxPRibbonCategory::PanelAtPoint(CPoint point) const
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (m_panels[i]->GetRect().PtInRect(point))
        {
            return m_panels[i];
        }
    }
    return nullptr;
}

// Moves the hover to pPanel, which may be null when the pointer is over no panel. Returns the
// panel that lost it, or null if none did.
CVrxPRibbonPanel* CVrxPRibbonCategory::HoverPanel(CVrxPRibbonPanel* pPanel, CPoint point)
{
    CVrxPRibbonPanel* pLeft = nullptr;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (m_panels[i]->IsHot() && m_panels[i] != pPanel)
        {
            // The old panel is told to let go before the new one is entered, so two panels are not
            // hot at once.
            m_panels[i]->TrackHover(FALSE, point);
            pLeft = m_panels[i];
        }
    }
    if (pPanel != nullptr)
    {
        pPanel->TrackHover(TRUE, point);
    }
    CWnd* pWnd = m_pPopupWindow != nullptr ? static_cast<CWnd*>(m_pPopupWindow) : m_pRibbonBar;
    if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
    {
        // Paints what is already invalid at once, so the highlight keeps up with the pointer. The
        // popup takes precedence over the bar, since the panels are shown there while it exists.
        pWnd->UpdateWindow();
    }
    return pLeft;
}

// Does nothing unless the bar is minimised and has a live window. The popup gets the size of the
// given rectangle and opens at its top left corner.
void CVrxPRibbonCategory::OpenAsPopup(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_pRibbonBar == nullptr || !m_pRibbonBar->IsMinimised() || !::IsWindow(m_pRibbonBar->GetSafeHwnd()))
    {
        return;
    }
    CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(this, nRight - nLeft, nBottom - nTop);
    m_tab.AttachPopupMenu(pPopup);
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(m_pRibbonBar, nLeft, nTop, nullptr))
    {
        // The tab was given the popup before creation and must let go of the pointer, which is no
        // longer valid.
        m_tab.AttachPopupMenu(nullptr);
    }
}

CVrxPBaseRibbonElement* CVrxPRibbonCategory::GetPopupOwnerElement() const
{
    if (m_pPopupWindow == nullptr)
    {
        return nullptr;
    }
    CVrxPPopupMenu* pPopup = m_pPopupWindow->Popup();
    return pPopup != nullptr ? pPopup->RibbonElement() : nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonCategory::ElementAtPoint(CPoint point, BOOL bCaption)
{
    CVrxPRibbonPanel* pPanel = PanelAtPoint(point);
    return pPanel != nullptr ? pPanel->ElementAtPoint(point, bCaption) : nullptr;
}

// Panels are searched before the loose elements, so an ID present in both yields the panel's
// element. bPanelsOnly leaves the loose ones out.
CVrxPBaseRibbonElement* CVrxPRibbonCategory::LookupElementById(UINT nID, BOOL bPanelsOnly)
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_panels[i]->ElementWithId(nID))
        {
            return pFound;
        }
    }
    if (bPanelsOnly)
    {
        return nullptr;
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (m_elements[i]->CommandId() == nID)
        {
            return m_elements[i];
        }
    }
    return nullptr;
}

// Appends to what the array already holds, whereas CollectElements empties it first.
void CVrxPRibbonCategory::CollectById(UINT nID, CVrxPRibbonElementArray& elements)
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->CollectById(nID, elements);
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        if (m_elements[i]->CommandId() == nID)
        {
            elements.Add(m_elements[i]);
        }
    }
}

void CVrxPRibbonCategory::CollectElements(CVrxPRibbonElementArray& elements)
{
    elements.RemoveAll();
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->CollectElements(elements);
    }
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
    {
        elements.Add(m_elements[i]);
    }
}

CVrxPRibbonPanel* CVrxPRibbonCategory::FindPanelOf(const CVrxPBaseRibbonElement* pElement) const
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (m_panels[i]->HasElement(pElement))
        {
            return m_panels[i];
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonCategory::FindDroppedDown()
{
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_panels[i]->FindDroppedDown())
        {
            return pFound;
        }
    }
    return nullptr;
}

void CVrxPRibbonCategory::MakeActive(BOOL bActive)
{
    if (m_bActive == bActive)
    {
        return;
    }
    if (m_pRibbonBar != nullptr && m_pRibbonBar->IsMinimised())
    {
        // A minimised bar shows no panels, so just the flag changes and the bar stays minimised.
        m_bActive = bActive;
        return;
    }
    SetRibbonExpanded(TRUE);
    m_bActive = bActive;
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        // Has to come after SetRibbonExpanded, which shows the elements of all panels; for a
        // category being deactivated this hides them again.
        m_panels[i]->ShowElements(bActive);
    }
}

void CVrxPRibbonCategory::SetRibbonExpanded(BOOL bExpanded)
{
    if (m_pRibbonBar == nullptr)
    {
        return;
    }
    // The state changes before the frame recalculates its layout, so that the layout works with
    // the new one.
    m_pRibbonBar->SetMinimised(!bExpanded);
    for (INT_PTR i = 0; i < m_panels.GetSize(); ++i)
    {
        m_panels[i]->ShowElements(bExpanded);
    }
    CWnd* pParent = m_pRibbonBar->GetParent();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
    {
        static_cast<CFrameWnd*>(pParent)->RecalcLayout();
    }
}

CSize CVrxPRibbonCategory::GetImageSize(BOOL bLarge) const
{
    return bLarge ? m_largeImages.GetImageSize() : m_smallImages.GetImageSize();
}

int CVrxPRibbonCategory::GetImageCount(BOOL bLarge) const
{
    return bLarge ? m_largeImages.GetCount() : m_smallImages.GetCount();
}
