/*
 * Keeps child elements in one ordered array, m_buttons, and answers calls by walking it, either
 * forwarding to the children or returning the first match. RegularSize reports the room all
 * children need in a row; EnsureTexts then fits them into the rectangle actually given and leaves
 * an empty rectangle on those without room. Paint and ElementAtPoint work from these rectangles,
 * so the layout has to run before drawing and hit testing. Measuring and painting both blank the
 * label of a child that has a small image and put it back afterwards.
 */
#include "ribbon/CVrxPRibbonButtonsGroup.h"

#include "collections/CStringArray.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/VrxPFollowFaceColor.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPRibbonButtonsGroup, CVrxPBaseRibbonElement)

CVrxPRibbonButtonsGroup::CVrxPRibbonButtonsGroup() = default;

CVrxPRibbonButtonsGroup::~CVrxPRibbonButtonsGroup()
{
    DeleteAllElements();
}

// Takes ownership of the element, which must not be null. It receives its category and parent
// here; the host window and the panel menu bar reach it with the next SetHostWindow and
// SetPanelMenuBar on the group.
void CVrxPRibbonButtonsGroup::AppendElement(CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(m_pCategory);
    pElement->SetParentElement(this);
    m_buttons.Add(pElement);
}

void CVrxPRibbonButtonsGroup::InsertElement(INT_PTR nIndex, CVrxPBaseRibbonElement* pElement)
{
    pElement->AttachToCategory(m_pCategory);
    pElement->SetParentElement(this);
    // An index outside the array is clamped, not rejected: with three buttons, 10 inserts at 3,
    // the end, and -1 inserts at 0.
    m_buttons.InsertAt(std::clamp(nIndex, static_cast<INT_PTR>(0), m_buttons.GetSize()), pElement);
}

// Destroys the element as well as its slot, so pointers to it held elsewhere become invalid. The
// index must name an existing element; unlike InsertElement, nothing is clamped.
void CVrxPRibbonButtonsGroup::DeleteElementAt(INT_PTR nIndex)
{
    delete m_buttons[nIndex];
    m_buttons.RemoveAt(nIndex);
}

void CVrxPRibbonButtonsGroup::DeleteAllElements()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        delete m_buttons[i];
    }
    // The slots still hold dangling pointers after the loop, so the array is emptied before
    // anything else can walk it.
    m_buttons.RemoveAll();
}

BOOL CVrxPRibbonButtonsGroup::HasSmallImage(CVrxPBaseRibbonElement* pElement)
{
    return pElement->QueryImageSize(1) != CSize(0, 0);
}

// Adds up the compact widths and takes the greatest height. Buttons of 22x22, 22x22 and 30x20 give
// 74x22, and with the border 76x24.
CSize CVrxPRibbonButtonsGroup::RegularSize(CDC* pDC)
{
    CSize size(0, 0);
    CStringArray texts;
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pButton = m_buttons[i];
        // Every label is saved, blanked or not, so that the index in texts matches the index in
        // m_buttons when the second loop restores them.
        texts.Add(pButton->GetLabel());
        if (HasSmallImage(pButton))
        {
            pButton->AssignLabel(_T(""));
        }
        else
        {
            pButton->MeasureLabel(pDC);
        }
        CSize sizeButton = pButton->CompactSize(pDC);
        size.cx += sizeButton.cx;
        size.cy = std::max(size.cy, sizeButton.cy);
    }
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->AssignLabel(texts[i]);
    }
    // One pixel on each side for the frame, the same border that EnsureTexts takes off again with
    // DeflateRect(1, 1).
    return CSize(size.cx + 2, size.cy + 2);
}

// Places the buttons from left to right at their compact widths. With a free span from 1 to 99 and
// widths 40, 40, 30 and 15, the first two end at 41 and 81, the third would end at 111 and gets an
// empty rectangle, and the fourth fits from 81 to 96.
void CVrxPRibbonButtonsGroup::EnsureTexts(CDC* pDC)
{
    CRect rectFree = m_rect;
    rectFree.DeflateRect(1, 1);
    const int nButtonHeight = m_rect.Height() - 2;
    int x = rectFree.left;
    const INT_PTR nCount = m_buttons.GetSize();
    CVrxPBaseRibbonElement* pReserved = nullptr;
    if (ReservesLastElement() && nCount > 0)
    {
        pReserved = m_buttons[nCount - 1];
        // The reserved element's width is taken off the limit first, so the others stop short of
        // it. With the limit at 99 and a reserved width of 15, they must end by 84.
        rectFree.right -= pReserved->CompactSize(pDC).cx;
    }
    CVrxPRibbonBar* pBar = nullptr;
    if (m_pHostWnd != nullptr && m_pHostWnd->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)))
    {
        pBar = static_cast<CVrxPRibbonBar*>(m_pHostWnd);
    }
    for (INT_PTR i = 0; i < nCount; ++i)
    {
        CVrxPBaseRibbonElement* pButton = m_buttons[i];
        // Without a ribbon bar as host there is nobody to ask, and the buttons count as shown.
        pButton->SetShownInGroup(pBar == nullptr || pBar->ShowsGroupElements(this));
        if (m_rect.IsRectEmpty())
        {
            // A group without a rectangle clears those of its buttons too; otherwise positions
            // from an earlier layout would still be painted or hit.
            pButton->SetElementRect(CRect(0, 0, 0, 0));
        }
        else
        {
            pButton->AttachToCategory(m_pCategory);
            const int nWidth = pButton->CompactSize(pDC).cx;
            CRect rectButton(x, rectFree.top, x + nWidth, rectFree.top + nButtonHeight);
            // A button that does not fit leaves its room to a narrower one after it.
            if (rectFree.right >= rectButton.right || pButton == pReserved)
            {
                // Only a placed button moves x on, so a skipped one leaves no gap in the row.
                x += nWidth;
            }
            else
            {
                rectButton.SetRectEmpty();
            }
            pButton->SetElementRect(rectButton);
        }
        // Must follow SetElementRect: a nested group lays out its own buttons inside the rectangle
        // it has just been given.
        pButton->EnsureTexts(pDC);
        const BOOL bFirst = i == 0;
        const BOOL bLast = i == nCount - 1;
        // The location follows from the index alone, also for buttons that found no room. A lone
        // button is both first and last and becomes groupSingle.
        pButton->SetGroupLocation(bFirst && bLast ? groupSingle : bFirst ? groupFirst : bLast ? groupLast : groupMiddle);
    }
}

void CVrxPRibbonButtonsGroup::OnShownChanged(BOOL bShown)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->OnShownChanged(bShown);
    }
}

// Returns a direct child and does not descend into nested groups. PtInRect leaves out the right
// and bottom edges, so a point on the border between two neighbours belongs to the right one, and
// empty rectangles never match.
CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::ElementAtPoint(CPoint point)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (m_buttons[i]->GetElementRect().PtInRect(point))
        {
            return m_buttons[i];
        }
    }
    return nullptr;
}

void CVrxPRibbonButtonsGroup::SetHostWindow(CWnd* pWnd)
{
    CVrxPBaseRibbonElement::SetHostWindow(pWnd);
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->SetHostWindow(pWnd);
    }
}

void CVrxPRibbonButtonsGroup::AttachToCategory(CVrxPRibbonCategory* pCategory)
{
    CVrxPBaseRibbonElement::AttachToCategory(pCategory);
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->AttachToCategory(pCategory);
    }
}

void CVrxPRibbonButtonsGroup::SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar)
{
    CVrxPBaseRibbonElement::SetPanelMenuBar(pMenuBar);
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->SetPanelMenuBar(pMenuBar);
    }
}

// Replaces this group's buttons with copies of the other group's, in the same order. If the other
// element is not a buttons group, only the base state is copied and the present buttons stay.
void CVrxPRibbonButtonsGroup::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPBaseRibbonElement::CloneStateFrom(other);
    if (!other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonButtonsGroup)))
    {
        return;
    }
    const CVrxPRibbonButtonsGroup& group = static_cast<const CVrxPRibbonButtonsGroup&>(other);
    DeleteAllElements();
    for (INT_PTR i = 0; i < group.m_buttons.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pSource = group.m_buttons[i];
        // Creating through the runtime class keeps each button's real type, which therefore has to
        // support dynamic creation.
        CVrxPBaseRibbonElement* pClone = static_cast<CVrxPBaseRibbonElement*>(pSource->GetRuntimeClass()->CreateObject());
        pClone->CloneStateFrom(*pSource);
        pClone->SetParentElement(this);
        m_buttons.Add(pClone);
    }
    group.normalImages.CopyImagesFrom(normalImages);
    group.hotImages.CopyImagesFrom(hotImages);
    group.disabledImages.CopyImagesFrom(disabledImages);
}

// Pairs the buttons with the original's by index, which fits a group filled by CloneStateFrom. If
// the counts differ, no button is linked, since the pairs could be wrong.
void CVrxPRibbonButtonsGroup::LinkToOriginal(CVrxPBaseRibbonElement* pElement)
{
    CVrxPBaseRibbonElement::LinkToOriginal(pElement);
    if (pElement == nullptr || !pElement->IsKindOf(RUNTIME_CLASS(CVrxPRibbonButtonsGroup)))
    {
        return;
    }
    CVrxPRibbonButtonsGroup* pGroup = static_cast<CVrxPRibbonButtonsGroup*>(pElement);
    if (m_buttons.GetSize() == 0 || pGroup->m_buttons.GetSize() != m_buttons.GetSize())
    {
        return;
    }
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->LinkToOriginal(pGroup->m_buttons[i]);
    }
}

int CVrxPRibbonButtonsGroup::AddToCommandList(CListBox* pList, BOOL bRecursive)
{
    int nResult = -1;
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        // Each pass overwrites the result, so the caller gets the last button's value, or -1 from
        // an empty group.
        nResult = m_buttons[i]->AddToCommandList(pList, bRecursive);
    }
    return nResult;
}

void CVrxPRibbonButtonsGroup::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    COLORREF colorText = CVrxPVisualManager::Instance()->PaintRibbonButtonGroupFrame(pDC, this, m_rect);
    COLORREF colorOld = pDC->GetTextColor();
    // The value -1 means that the visual manager leaves the text colour as it is.
    if (colorText != static_cast<COLORREF>(-1))
    {
        pDC->SetTextColor(colorText);
    }
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pButton = m_buttons[i];
        if (pButton->GetElementRect().IsRectEmpty())
        {
            continue;
        }
        CString strText = pButton->GetLabel();
        if (HasSmallImage(pButton))
        {
            // The label is blanked just for this Paint call, matching the width measured without
            // text, and is restored right after it.
            pButton->AssignLabel(_T(""));
        }
        pButton->Paint(pDC);
        pButton->AssignLabel(strText);
    }
    pDC->SetTextColor(colorOld);
}

void CVrxPRibbonButtonsGroup::ResetTextSizes()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->ResetTextSizes();
    }
}

BOOL CVrxPRibbonButtonsGroup::CanStretch() const
{
    return FALSE;
}

BOOL CVrxPRibbonButtonsGroup::FitsColumnLayout() const
{
    return FALSE;
}

// Asks the children only; the group's own ID is not compared. The first match in row order wins,
// and null means none.
CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::ElementWithId(UINT nID)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_buttons[i]->ElementWithId(nID))
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::ElementWithData(DWORD_PTR dwData)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_buttons[i]->ElementWithData(dwData))
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::FindPressed()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_buttons[i]->FindPressed())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::FindDroppedDown()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_buttons[i]->FindDroppedDown())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonButtonsGroup::FindHighlighted()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_buttons[i]->FindHighlighted())
        {
            return pFound;
        }
    }
    return nullptr;
}

BOOL CVrxPRibbonButtonsGroup::UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget,
                                                 BOOL bDisableIfNoHandler)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->UpdateCommandState(pState, pTarget, bDisableIfNoHandler);
    }
    // The children's results are not looked at; the group reports TRUE even when it is empty.
    return TRUE;
}

// Replaces the first match only, looking inside a child before moving on to the next. On TRUE pNew
// has taken the old element's place and is owned there; on FALSE it was not stored and still
// belongs to the caller.
BOOL CVrxPRibbonButtonsGroup::SubstituteById(UINT nID, CVrxPBaseRibbonElement* pNew)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        CVrxPBaseRibbonElement* pButton = m_buttons[i];
        if (pButton->CommandId() == nID)
        {
            // The state is copied while the old element still exists; it is deleted last.
            pNew->CloneStateFrom(*pButton);
            m_buttons[i] = pNew;
            delete pButton;
            return TRUE;
        }
        if (pButton->SubstituteById(nID, pNew))
        {
            return TRUE;
        }
    }
    return FALSE;
}

void CVrxPRibbonButtonsGroup::CollectById(UINT nID, CVrxPRibbonElementArray& elements)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->CollectById(nID, elements);
    }
}

void CVrxPRibbonButtonsGroup::CollectCommandIds(CList<UINT, UINT>& ids)
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
    {
        m_buttons[i]->CollectCommandIds(ids);
    }
}

// A disabled element uses the disabled strip if that has images, a highlighted one the hot strip,
// and any other case the normal strip. A disabled and highlighted element without disabled images
// therefore draws from the hot strip, greyed.
BOOL CVrxPRibbonButtonsGroup::PaintChildImage(CDC* pDC, CRect rect, CVrxPBaseRibbonElement* pElement, int nImage)
{
    CVrxPToolbarImageList* pStrip = &normalImages;
    if (pElement->DisabledFlag() && disabledImages.GetCount() > 0)
    {
        pStrip = &disabledImages;
    }
    else if (pElement->HighlightedFlag() && hotImages.GetCount() > 0)
    {
        pStrip = &hotImages;
    }
    if (pStrip->GetCount() == 0)
    {
        return FALSE;
    }
    // A reference, so that the strip's own colour record is the one handed to VrxPFollowFaceColor.
    COLORREF& colorBuiltFor = pStrip == &normalImages ? m_normalImagesFace
                              : pStrip == &hotImages  ? m_hotImagesFace
                                                      : m_disabledImagesFace;
    VrxPFollowFaceColor(*pStrip, colorBuiltFor, VrxPGlobals().colorBarFace);
    // Images from a disabled strip are drawn as they are; greying is for a disabled element that
    // had to borrow another strip.
    const BOOL bGreyed = pElement->DisabledFlag() && disabledImages.GetCount() == 0;
    CVrxPImageDrawState state;
    if (!pStrip->BeginDraw(state))
    {
        return FALSE;
    }
    pStrip->DrawImage(pDC, rect.left, rect.top, nImage, FALSE, bGreyed, FALSE, FALSE, FALSE, 255);
    pStrip->EndDraw(state);
    return TRUE;
}

// An override returning TRUE makes EnsureTexts hold room for the last element and place it even
// beyond the limit.
BOOL CVrxPRibbonButtonsGroup::ReservesLastElement() const
{
    return FALSE;
}
