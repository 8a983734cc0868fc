/*
 * Puts a combo box on a toolbar: a real combo window supplies the list and is kept hidden, while
 * Draw paints its closed field on the bar and, for an editable drop-down, a separate text field
 * lies on top. The two entry lists, m_text and m_nSelection are the button's own copy and outlive
 * the windows. AttachToParent creates the windows and brings them and the copy into line, and
 * PlaceWindows derives the rectangles that painting and invalidation use. Notifications come back
 * through OnControlNotify, which updates the copy and passes text and selection to the other
 * buttons of the same command.
 */
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

#include "controls/CComboBox.h"
#include "controls/CToolTipCtrl.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/controls/VrxPHostedField.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPWorkspace.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/controls/CVrxPComboTextField.h"
#include "toolbars/controls/CVrxPStoredComboBox.h"
#include "toolbars/controls/VrxPButtonsByCommand.h"

#include <cstring>

IMPLEMENT_SERIAL(CVrxPToolbarComboBoxButton, CVrxPToolbarButton, 1)

CVrxPToolbarComboBoxButton::CVrxPToolbarComboBoxButton()
    : m_dwComboStyle(CVrxPStoredComboBox::defaultComboStyle), m_pCombo(nullptr), m_pTextField(nullptr),
      m_nWidth(CVrxPStoredComboBox::defaultWidth), m_nSelection(-1), m_bHorizontal(TRUE),
      m_rectCombo(0, 0, 0, 0), m_rectDropButton(0, 0, 0, 0),
      m_nDropDownHeight(CVrxPStoredComboBox::defaultDropDownHeight), m_bHot(FALSE), m_nContextMenuId(0),
      m_nLabelHeight(0)
{
}

// A width of 0 means the default of 150, and baseComboStyle is added to whatever style the caller
// asks for. No window exists until AttachToParent is called.
CVrxPToolbarComboBoxButton::CVrxPToolbarComboBoxButton(UINT nID, int nImage, DWORD dwComboStyle, int nWidth)
    : CVrxPToolbarButton(nID, nImage), m_dwComboStyle(dwComboStyle | baseComboStyle), m_pCombo(nullptr),
      m_pTextField(nullptr), m_nWidth(nWidth != 0 ? nWidth : CVrxPStoredComboBox::defaultWidth), m_nSelection(-1),
      m_bHorizontal(TRUE), m_rectCombo(0, 0, 0, 0), m_rectDropButton(0, 0, 0, 0),
      m_nDropDownHeight(CVrxPStoredComboBox::defaultDropDownHeight), m_bHot(FALSE), m_nContextMenuId(0),
      m_nLabelHeight(0)
{
}

CVrxPToolbarComboBoxButton::~CVrxPToolbarComboBoxButton()
{
    DestroyWindows();
}

// The pointers are reset, so a second call does nothing and AttachToParent can create new windows
// afterwards. The entry lists, m_text and m_nSelection are left alone because the next combo is
// filled from them.
void CVrxPToolbarComboBoxButton::DestroyWindows()
{
    if (m_pCombo != nullptr)
    {
        m_pCombo->DestroyWindow();
        delete m_pCombo;
        m_pCombo = nullptr;
    }
    if (m_pTextField != nullptr)
    {
        m_pTextField->DestroyWindow();
        delete m_pTextField;
        m_pTextField = nullptr;
    }
}

BOOL CVrxPToolbarComboBoxButton::IsDisabled() const
{
    // While the bar is customised the disabled bit is ignored and AllowsEditing alone decides.
    if (CVrxPToolBar::customizeMode)
        return !AllowsEditing();
    return (style & styleDisabled) != 0;
}

HWND CVrxPToolbarComboBoxButton::HostedWindowHandle() const
{
    return m_pCombo != nullptr ? m_pCombo->GetSafeHwnd() : NULL;
}

// A drop-down combo's text field lies over the button: the tip belongs to
// the field, which the bar's own tool could not see through.
BOOL CVrxPToolbarComboBoxButton::RegisterHostedTooltip(CWnd* pBar, UINT_PTR nTool, CToolTipCtrl* pTip, CString& text)
{
    if (!m_bHorizontal)
        return FALSE;
    CString own;
    if (SupplyTooltipText(own))
        text = own;
    // The low two bits are 1 for CBS_SIMPLE, 2 for CBS_DROPDOWN and 3 for CBS_DROPDOWNLIST, so
    // they must be compared under the mask: testing the CBS_DROPDOWN bit alone would also accept a
    // drop-down list. The default style 0x50200403 gives 3 and goes on to the rectangle tool
    // below.
    if ((m_dwComboStyle & (CBS_DROPDOWN | CBS_SIMPLE)) == CBS_DROPDOWN)
    {
        if (m_pTextField != nullptr && m_pTextField->GetSafeHwnd() != NULL)
            pTip->AddTool(m_pTextField, text);
        return TRUE;
    }
    pTip->AddTool(pBar, text, &rect, nTool + 1);
    return TRUE;
}

HBRUSH CVrxPToolbarComboBoxButton::HostedControlColor(CDC* pDC, UINT)
{
    return VrxPHostedFieldColors(pDC);
}

// A window keeps the font handle it was given, not a copy of the font, so both must be sent the
// new handle when the shared font is made anew.
void CVrxPToolbarComboBoxButton::RefreshFonts()
{
    const WPARAM hFont = reinterpret_cast<WPARAM>(VrxPGlobals().fontRegular.GetSafeHandle());
    for (CWnd* pWindow : {static_cast<CWnd*>(m_pTextField), static_cast<CWnd*>(m_pCombo)})
        if (pWindow != nullptr && pWindow->GetSafeHwnd() != NULL)
            pWindow->SendMessage(WM_SETFONT, hFont, TRUE);
}

CWnd* CVrxPToolbarComboBoxButton::TextField() const
{
    return m_pTextField;
}

// Returns null if the window cannot be created, with the object already deleted; otherwise the
// caller owns it. The command id doubles as the control id, so the combo's WM_COMMAND carries it.
CComboBox* CVrxPToolbarComboBoxButton::MakeComboWindow(CWnd* pParent, const CRect& rect)
{
    CComboBox* pCombo = new CComboBox;
    if (!pCombo->Create(m_dwComboStyle, rect, pParent, commandId))
    {
        delete pCombo;
        return nullptr;
    }
    return pCombo;
}

// Unlike MakeComboWindow this stores the new field in m_pTextField itself; the result just tells
// AttachToParent whether it worked. On failure the member is left as it was.
CWnd* CVrxPToolbarComboBoxButton::MakeTextField(CWnd* pParent, const CRect& rect, DWORD dwStyle)
{
    CVrxPComboTextField* pField = new CVrxPComboTextField(*this);
    if (!pField->Create(dwStyle, rect, pParent, commandId))
    {
        delete pField;
        return nullptr;
    }
    m_pTextField = pField;
    return pField;
}

void CVrxPToolbarComboBoxButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarButton::AttachToParent(pParent);
    if (m_pCombo != nullptr)
    {
        // Attaching again to the same parent keeps the windows and what the user has typed. Any
        // other parent, null included, destroys them first, as they are children of the old one.
        if (pParent != nullptr && m_pCombo->GetParent() == pParent)
            return;
        DestroyWindows();
    }
    if (pParent == nullptr || pParent->GetSafeHwnd() == NULL)
        return;
    const BOOL bDisabled = CVrxPToolBar::customizeMode || (style & styleDisabled) != 0;
    CRect rectCombo = rect;
    rectCombo.DeflateRect(2, 0);
    // The height given to a combo window includes its dropped list; the control works out the
    // height of the closed field by itself.
    rectCombo.bottom = rectCombo.top + m_nDropDownHeight;
    m_pCombo = MakeComboWindow(pParent, rectCombo);
    if (m_pCombo == nullptr)
        return;
    m_pCombo->EnableWindow(!bDisabled);
    m_pCombo->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CVrxPGlobals& globals = VrxPGlobals();
    // Only the editable drop-down gets a text field of its own. It takes over the combo's tab stop
    // setting, since it is the window that receives the keyboard focus.
    if ((m_pCombo->GetStyle() & 3) == CBS_DROPDOWN)
    {
        const DWORD dwFieldStyle = textFieldStyle | (m_pCombo->GetStyle() & WS_TABSTOP);
        if (MakeTextField(pParent, rectCombo, dwFieldStyle) == nullptr)
            return;
        m_pTextField->SetFont(&globals.fontRegular);
        m_pTextField->SetOwner(pParent->GetOwner());
        m_pTextField->EnableWindow(!bDisabled);
        m_pTextField->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    PlaceWindows();
    m_pCombo->SetFont(&globals.fontRegular);
    // A combo that is still empty is filled from the button's lists. One that already has items
    // after its creation counts as the newer source, and the lists are rebuilt from it instead.
    if (m_pCombo->GetCount() <= 0)
    {
        m_pCombo->ResetContent();
        POSITION posData = m_entryData.GetHeadPosition();
        for (POSITION pos = m_entries.GetHeadPosition(); pos != NULL;)
        {
            // With CBS_SORT the item may land anywhere, so its data goes to the index AddString
            // returned. The loop walks both lists in step and tests just the text position, so
            // there must be a data value for every text.
            const int nItem = m_pCombo->AddString(m_entries.GetNext(pos));
            m_pCombo->SetItemData(nItem, m_entryData.GetNext(posData));
        }
        if (m_nSelection != -1)
            m_pCombo->SetCurSel(m_nSelection);
    }
    else
    {
        HarvestWindowItems();
        m_nSelection = m_pCombo->GetCurSel();
    }
    // An index past the end, for example from an older selection, is ignored here and m_text keeps
    // its value.
    if (m_nSelection != -1 && m_nSelection < m_pCombo->GetCount())
    {
        m_pCombo->GetLBText(m_nSelection, m_text);
        m_pCombo->SetWindowText(m_text);
        ShowTextInField(m_text);
    }
}

// Rebuilds both lists from the window, in the window's order. m_pCombo must not be null.
// ReleaseEntryData has to run while the old values are still in the list, because RemoveAll
// forgets them.
void CVrxPToolbarComboBoxButton::HarvestWindowItems()
{
    m_entries.RemoveAll();
    ReleaseEntryData();
    m_entryData.RemoveAll();
    for (int i = 0; i < m_pCombo->GetCount(); i++)
    {
        CString item;
        m_pCombo->GetLBText(i, item);
        m_entries.AddTail(item);
        m_entryData.AddTail(static_cast<DWORD>(m_pCombo->GetItemData(i)));
    }
}

// The bar empties the rectangle of a button that went into the chevron:
// its text field must not stay over the chevron and the buttons beside it.
void CVrxPToolbarComboBoxButton::PlaceWindows()
{
    // Without a place on the bar both rectangles are emptied, so a later RepaintCombo invalidates
    // nothing instead of the spot where the combo used to be.
    if (m_pCombo == nullptr || rect.IsRectEmpty() || !m_bHorizontal)
    {
        m_rectCombo.SetRectEmpty();
        m_rectDropButton.SetRectEmpty();
        if (m_pCombo != nullptr && m_bHorizontal && visible && m_pTextField != nullptr)
            m_pTextField->ShowWindow(SW_HIDE);
        return;
    }
    // The combo sits one pixel inside the button at either side, and rect is then set back around
    // the window. With rect from 100 to 250 the combo is placed at 101 with a width of 148,
    // m_rectCombo runs from 101 to 249, and rect becomes 100 to 250 again, so repeated calls do
    // not make the button creep or shrink.
    m_pCombo->SetWindowPos(nullptr, rect.left + 1, rect.top, rect.Width() - 2, m_nDropDownHeight,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    m_pCombo->SetEditSel(-1, 0);
    // The rectangle is read back because the height asked for was that of the dropped list; the
    // window reports its closed height. Draw works in the parent's client coordinates, hence the
    // conversion.
    m_pCombo->GetWindowRect(&m_rectCombo);
    m_pCombo->GetParent()->ScreenToClient(&m_rectCombo);
    m_rectDropButton = m_rectCombo;
    // The drop button is a strip two glyphs wide at the right end, then shrunk by 2 on all sides.
    // If the glyph size were 9, a combo ending at 249 would give 231 to 249, and 233 to 247 after
    // shrinking.
    m_rectDropButton.left = m_rectDropButton.right - 2 * CVrxPMenuGlyphs::glyphSize;
    m_rectDropButton.DeflateRect(2, 2);
    rect.left = m_rectCombo.left - 1;
    rect.right = m_rectCombo.right + 1;
    // Without a label the button is exactly as high as the combo. With one, the height from the
    // layout must stay, as the label is drawn in the space below the combo.
    if (!textShown || text.IsEmpty())
    {
        rect.top = m_rectCombo.top;
        rect.bottom = m_rectCombo.bottom;
    }
    // The field stops short of the drop button, which is painted on the bar and would otherwise be
    // covered.
    if (m_pTextField != nullptr)
        m_pTextField->SetWindowPos(nullptr, rect.left + textFieldInsetX, rect.top + textFieldInsetY,
                                   rect.Width() - m_rectDropButton.Width() - 2 * textFieldInsetX,
                                   m_rectCombo.Height() - 2 * textFieldInsetY, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVrxPToolbarComboBoxButton::OnPositionChanged()
{
    PlaceWindows();
}

void CVrxPToolbarComboBoxButton::OnWidthChanged(int nWidth)
{
    m_nWidth = nWidth;
    // PlaceWindows takes the combo's width from rect, so the right edge has to be moved first.
    rect.right = rect.left + nWidth;
    PlaceWindows();
}

// Measuring also has lasting effects: it records the orientation and the label height, which
// PlaceWindows and Draw rely on, and shows or hides the windows to suit.
CSize CVrxPToolbarComboBoxButton::MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal)
{
    m_nLabelHeight = 0;
    m_bHorizontal = bHorizontal;
    if (!visible)
    {
        if (m_pTextField != nullptr && (m_pTextField->GetStyle() & WS_VISIBLE) != 0)
            m_pTextField->ShowWindow(SW_HIDE);
        if (m_pCombo != nullptr && (m_pCombo->GetStyle() & WS_VISIBLE) != 0)
            m_pCombo->ShowWindow(SW_HIDE);
        return CSize(0, 0);
    }
    // The combo window is hidden even when the button is shown, since Draw paints the closed field
    // in its place.
    if (m_pCombo != nullptr && (m_pCombo->GetStyle() & WS_VISIBLE) != 0)
        m_pCombo->ShowWindow(SW_HIDE);
    if (!bHorizontal)
    {
        if (m_pTextField != nullptr)
            m_pTextField->ShowWindow(SW_HIDE);
        return CVrxPToolbarButton::MeasureSize(pDC, sizeDefault, FALSE);
    }
    if (textShown && !text.IsEmpty())
    {
        // DT_CALCRECT draws nothing but extends the rectangle to fit the text wrapped at the
        // button's width. A label 13 high under a combo 21 high makes the button 34 high.
        CRect rectLabel(0, 0, m_nWidth, sizeDefault.cy);
        ::DrawText(pDC->GetSafeHdc(), text, -1, &rectLabel, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        m_nLabelHeight = rectLabel.Height();
    }
    int nHeight = sizeDefault.cy;
    if (m_pCombo != nullptr)
    {
        CRect rectWindow;
        m_pCombo->GetWindowRect(&rectWindow);
        nHeight = rectWindow.Height();
    }
    if (m_pTextField != nullptr && !hiddenForLackOfRoom)
        m_pTextField->ShowWindow(SW_SHOWNOACTIVATE);
    return CSize(m_nWidth, nHeight + m_nLabelHeight);
}

void CVrxPToolbarComboBoxButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                      BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                      BOOL bGreyDisabled)
{
    // On a vertical bar, or before the combo exists, the button looks like an ordinary one.
    if (m_pCombo == nullptr || !m_bHorizontal)
    {
        CVrxPToolbarButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                 bGreyDisabled);
        return;
    }
    const BOOL bDisabled = IsDisabled();
    const BOOL bHot = m_bHot || bHighlighted;
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF colorText = bDisabled      ? ::GetSysColor(COLOR_GRAYTEXT)
                               : bHot ? CVrxPToolBar::ControlTextColor()
                                              : ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF colorOldText = pDC->SetTextColor(colorText);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const BOOL bDropped = m_pCombo->GetDroppedState();
    pLook->PaintComboBorder(pDC, m_rectCombo, bDisabled, bDropped, bHot, this);
    CRect rectInner = m_rectCombo;
    rectInner.DeflateRect(2, 2);
    pDC->FillSolidRect(&rectInner, ::GetSysColor(bDisabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (bDisabled)
        pDC->Draw3dRect(&rectInner, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect rectDrop = m_rectDropButton;
    if (globals.highContrastBlack)
        rectDrop.DeflateRect(1, 1);
    // On a very narrow button the drop button would reach the left border, so it is left out.
    if (rectDrop.left > rectInner.left + 1)
        pLook->PaintComboDropButton(pDC, rectDrop, bDisabled, bDropped, bHot, this);
    // When there is a text field it shows the text itself; painting it here as well would put it
    // behind that window.
    if (!m_text.IsEmpty() && m_pTextField == nullptr)
    {
        CRect rectText = rectInner;
        rectText.right = m_rectDropButton.left;
        rectText.DeflateRect(2, 2);
        if ((m_pCombo->GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0)
            DrawOwnerDrawnField(pDC, rectText, bDisabled);
        else
        {
            pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
            pDC->DrawText(m_text, &rectText, DT_SINGLELINE | DT_VCENTER);
        }
    }
    pDC->SetTextColor(colorText);
    if (textShown && !text.IsEmpty())
    {
        CRect rectLabel = rectButton;
        // Centres the label between the combo and the button's lower edge. With the combo ending
        // at 22, the button at 40 and a label 13 high, the top is (22 + 40 - 13) / 2 = 24, so the
        // text fills 24 to 37.
        rectLabel.top = (m_rectCombo.bottom + rectButton.bottom - m_nLabelHeight) / 2;
        pDC->DrawText(text, &rectLabel, DT_CENTER | DT_WORDBREAK);
    }
    pDC->SetTextColor(colorOldText);
}

// The combo draws its chosen item itself, as it would in its own closed
// field.
void CVrxPToolbarComboBoxButton::DrawOwnerDrawnField(CDC* pDC, const CRect& rectText, BOOL bDisabled)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = commandId;
    // With nothing selected, GetCurSel gives -1, which as an unsigned id is how owner-draw code is
    // told that there is no item.
    item.itemID = static_cast<UINT>(m_pCombo->GetCurSel());
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ODS_COMBOBOXEDIT | (bDisabled ? ODS_DISABLED : 0);
    item.hwndItem = m_pCombo->GetSafeHwnd();
    item.hDC = pDC->GetSafeHdc();
    item.rcItem = rectText;
    item.itemData = m_pCombo->GetItemData(static_cast<int>(item.itemID));
    m_pCombo->DrawItem(&item);
}

// The focus goes to the text field if there is one, so the user can type while the list is open.
// The combo's area is invalidated because Draw paints the border and drop button differently while
// the list is down.
BOOL CVrxPToolbarComboBoxButton::HandleClick(CWnd* pBar, BOOL)
{
    if (m_pCombo == nullptr || !m_bHorizontal)
        return FALSE;
    if (m_pTextField != nullptr)
        m_pTextField->SetFocus();
    else
        m_pCombo->SetFocus();
    m_pCombo->ShowDropDown(TRUE);
    if (pBar != nullptr)
        pBar->InvalidateRect(&m_rectCombo);
    return TRUE;
}

BOOL CVrxPToolbarComboBoxButton::FillFromDropData(CVrxPToolbarButton* pTarget)
{
    const CString label = CommandLabelText(commandId);
    if (!label.IsEmpty())
        pTarget->text = label;
    return TRUE;
}

void CVrxPToolbarComboBoxButton::ShowHostedControl(BOOL bShow)
{
    if (m_pCombo != nullptr)
    {
        // The windows are placed before the field is shown, so that it does not flash up at its
        // former position. The combo itself stays hidden whatever bShow says.
        if (bShow && m_bHorizontal)
            OnPositionChanged();
        m_pCombo->ShowWindow(SW_HIDE);
    }
    if (m_pTextField != nullptr)
        m_pTextField->ShowWindow(bShow && m_bHorizontal ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Child windows count too, such as the edit inside a combo. The bar uses this to find the button a
// notification belongs to. A null handle matches nothing, so the result of GetFocus can be passed
// unchecked.
BOOL CVrxPToolbarComboBoxButton::OwnsWindow(HWND hWnd) const
{
    for (const CWnd* pWnd : {static_cast<const CWnd*>(m_pCombo), static_cast<const CWnd*>(m_pTextField)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL &&
            (hWnd == pWnd->GetSafeHwnd() || ::IsChild(pWnd->GetSafeHwnd(), hWnd)))
            return TRUE;
    return FALSE;
}

void CVrxPToolbarComboBoxButton::ApplyStyle(UINT nStyle)
{
    style = nStyle;
    const BOOL bEnable = VrxPHostedWindowEnabled(*this, nStyle);
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pCombo), static_cast<CWnd*>(m_pTextField)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        {
            pWnd->EnableWindow(bEnable);
            pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
}

// Changes the windows but not the button's style, so IsDisabled is unaffected; ApplyStyle is the
// one that sets both.
void CVrxPToolbarComboBoxButton::EnableHostedWindow(BOOL bEnable)
{
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pCombo), static_cast<CWnd*>(m_pTextField)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
            pWnd->EnableWindow(bEnable);
}

BOOL CVrxPToolbarComboBoxButton::IsHostedWindowVisible() const
{
    // Looks at the window's own WS_VISIBLE bit, which stays set while a parent is hidden;
    // IsWindowVisible would report FALSE then.
    for (const CWnd* pWnd : {static_cast<const CWnd*>(m_pCombo), static_cast<const CWnd*>(m_pTextField)})
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_VISIBLE) != 0)
            return TRUE;
    return FALSE;
}

BOOL CVrxPToolbarComboBoxButton::HostedWindowHasFocus() const
{
    if (m_pCombo == nullptr || m_pCombo->GetSafeHwnd() == NULL)
        return FALSE;
    // An open list counts as having the focus. The bar asks this on Return to find the button
    // whose command it should post.
    return m_pCombo->GetDroppedState() || OwnsWindow(::GetFocus());
}

void CVrxPToolbarComboBoxButton::SetHotState(BOOL bHot)
{
    // Repeated calls with the same state would otherwise repaint the combo at once each time.
    if (m_bHot == bHot)
        return;
    m_bHot = bHot;
    RepaintCombo();
}

void CVrxPToolbarComboBoxButton::ShowTextInField(const CString& shown)
{
    if (m_pTextField == nullptr || m_pTextField->GetSafeHwnd() == NULL)
        return;
    // Setting the same text would tell every twin of a change again.
    CString current;
    m_pTextField->GetWindowText(current);
    if (current != shown)
        m_pTextField->SetWindowText(shown);
}

// The closed field is painted on the bar, so it is the parent that must be invalidated, not the
// combo. UpdateWindow makes the change show immediately.
void CVrxPToolbarComboBoxButton::RepaintCombo() const
{
    CWnd* pParent = m_pCombo != nullptr ? m_pCombo->GetParent() : nullptr;
    if (pParent == nullptr)
        return;
    pParent->InvalidateRect(&m_rectCombo);
    pParent->UpdateWindow();
}

CString CVrxPToolbarComboBoxButton::GetEntry(int nIndex) const
{
    POSITION pos = nIndex < 0 ? NULL : m_entries.FindIndex(nIndex);
    return pos != NULL ? m_entries.GetAt(pos) : CString();
}

// An index outside the list gives 0, which cannot be told from an entry whose data is 0.
DWORD CVrxPToolbarComboBoxButton::GetEntryData(int nIndex) const
{
    POSITION pos = nIndex < 0 ? NULL : m_entryData.FindIndex(nIndex);
    return pos != NULL ? m_entryData.GetAt(pos) : 0;
}

int CVrxPToolbarComboBoxButton::FindEntry(LPCTSTR lpszText) const
{
    int nIndex = 0;
    for (POSITION pos = m_entries.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_entries.GetNext(pos).CompareNoCase(lpszText) == 0)
            return nIndex;
    return -1;
}

// This order is case-sensitive while FindEntry ignores case: "Zoo" sorts before "apple", because
// 'Z' is 90 and 'a' is 97, yet "Apple" counts as already present once "apple" is there.
int CVrxPToolbarComboBoxButton::CompareEntries(LPCTSTR a, LPCTSTR b) const
{
    return std::strcmp(a, b);
}

int CVrxPToolbarComboBoxButton::AppendEntry(LPCTSTR lpszText, DWORD dwData)
{
    if (m_text.IsEmpty())
    {
        m_text = lpszText;
        ShowTextInField(m_text);
    }
    // A text already listed in any case is not added again, and its value in m_entryData stays.
    // Text and value are added as a pair to keep the lists in step.
    if (FindEntry(lpszText) < 0)
    {
        m_entries.AddTail(lpszText);
        m_entryData.AddTail(dwData);
    }
    if (m_pCombo != nullptr)
    {
        // Starting at -1 searches the whole list, ignoring case as FindEntry does, so an item
        // already in the window is selected rather than doubled.
        int nItem = static_cast<int>(m_pCombo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(lpszText)));
        if (nItem == CB_ERR)
            nItem = m_pCombo->AddString(lpszText);
        m_pCombo->SetCurSel(nItem);
        m_pCombo->SetItemData(nItem, dwData);
        m_pCombo->SetEditSel(-1, 0);
    }
    return GetCount() - 1;
}

int CVrxPToolbarComboBoxButton::InsertEntrySorted(LPCTSTR lpszText, DWORD dwData)
{
    if (m_text.IsEmpty())
    {
        m_text = lpszText;
        ShowTextInField(m_text);
    }
    int nInserted = -1;
    BOOL bAppended = FALSE;
    if (FindEntry(lpszText) < 0)
    {
        int nIndex = 0;
        POSITION posData = m_entryData.GetHeadPosition();
        // Walks both lists together to the first entry that sorts after the new text. GetNext
        // moves the positions on, so the current ones are kept for InsertBefore. Inserting "b"
        // into "a", "c" passes index 0, stops at "c" and gives nInserted 1. If no entry sorts
        // after it, the pair goes to the end.
        for (POSITION pos = m_entries.GetHeadPosition(); pos != NULL; nIndex++)
        {
            const POSITION posEntry = pos;
            const POSITION posEntryData = posData;
            m_entryData.GetNext(posData);
            if (CompareEntries(lpszText, m_entries.GetNext(pos)) < 0)
            {
                m_entries.InsertBefore(posEntry, lpszText);
                m_entryData.InsertBefore(posEntryData, dwData);
                nInserted = nIndex;
                break;
            }
        }
        if (nInserted < 0)
        {
            m_entries.AddTail(lpszText);
            m_entryData.AddTail(dwData);
            bAppended = TRUE;
        }
    }
    if (m_pCombo != nullptr)
    {
        int nItem = static_cast<int>(m_pCombo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(lpszText)));
        // InsertString puts the item at the same index as in the lists, even in a combo with
        // CBS_SORT, where AddString would choose the place.
        if (nItem == CB_ERR)
            nItem = nInserted >= 0 && !bAppended ? m_pCombo->InsertString(nInserted, lpszText)
                                                 : m_pCombo->AddString(lpszText);
        m_pCombo->SetCurSel(nItem);
        m_pCombo->SetItemData(nItem, dwData);
        m_pCombo->SetEditSel(-1, 0);
    }
    return nInserted >= 0 ? nInserted : GetCount() - 1;
}

BOOL CVrxPToolbarComboBoxButton::SelectEntry(int nIndex, BOOL bNotify)
{
    if (nIndex >= GetCount())
        return FALSE;
    // Anything below -1 is taken as -1, no selection. Without a combo the index is just
    // remembered, and AttachToParent applies it once the window exists.
    m_nSelection = nIndex < -1 ? -1 : nIndex;
    if (m_pCombo == nullptr)
        return TRUE;
    // Taken first: the field's new text may select the entry it names.
    const BOOL bSelected = nIndex == m_pCombo->GetCurSel();
    if (m_nSelection < 0)
        m_text.Empty();
    else
        m_pCombo->GetLBText(m_nSelection, m_text);
    ShowTextInField(m_text);
    // An entry that was already current causes no notification, even if bNotify is set.
    if (bSelected)
        return TRUE;
    if (m_pCombo->SetCurSel(nIndex) == CB_ERR)
        return FALSE;
    if (bNotify)
        OnControlNotify(CBN_SELENDOK);
    return TRUE;
}

// The twins are the other buttons of this class with the same command id. The cast relies on the
// runtime class passed to the collecting call, and this button is skipped so that it does not
// update itself.
void CVrxPToolbarComboBoxButton::ForEachTwin(
    void (*pfnApply)(CVrxPToolbarComboBoxButton& twin, const CVrxPToolbarComboBoxButton& source))
{
    for (CVrxPToolbarButton* pButton :
         VrxPCollectButtonsByCommand(commandId, RUNTIME_CLASS(CVrxPToolbarComboBoxButton)))
        if (pButton != this)
            pfnApply(*static_cast<CVrxPToolbarComboBoxButton*>(pButton), *this);
}

// The result decides whether the bar's PostButtonCommand passes the notification on to the owner:
// FALSE keeps it back. Without a combo nothing is passed on.
BOOL CVrxPToolbarComboBoxButton::OnControlNotify(UINT nCode)
{
    if (m_pCombo == nullptr)
        return FALSE;
    if (nCode == 0)
        return TRUE;
    RepaintCombo();
    switch (nCode)
    {
    // Moving through the open list merely previews the item in the field; m_text and m_nSelection
    // change when CBN_SELENDOK confirms the choice.
    case CBN_SELCHANGE:
    {
        CString item;
        m_pCombo->GetLBText(m_pCombo->GetCurSel(), item);
        ShowTextInField(item);
        return TRUE;
    }
    case CBN_SETFOCUS:
        // The hidden combo hands the focus on to the field the user sees, unless the field already
        // has it.
        if (m_pTextField != nullptr && ::GetFocus() != m_pTextField->GetSafeHwnd())
            m_pTextField->SetFocus();
        return TRUE;
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE:
        return TRUE;
    case CBN_EDITCHANGE:
        m_pCombo->GetWindowText(m_text);
        if (m_pTextField != nullptr && m_pTextField->GetSafeHwnd() != NULL)
        {
            CString typed;
            m_pTextField->GetWindowText(typed);
            const WPARAM nStart = static_cast<WPARAM>(m_pCombo->GetCurSel() + 1);
            int nItem = static_cast<int>(
                m_pCombo->SendMessage(CB_FINDSTRINGEXACT, nStart, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(typed))));
            // A whole match is tried before a prefix, so typing "Ar" finds an entry "Ar" even if
            // "Arial" comes first. The prefix search is the fallback.
            if (nItem == CB_ERR)
                nItem = static_cast<int>(
                    m_pCombo->SendMessage(CB_FINDSTRING, nStart, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(typed))));
            if (nItem != CB_ERR)
                m_pCombo->SetCurSel(nItem);
            // SetCurSel replaces the combo's text with the full entry. Putting the typed text back
            // keeps "Ar" from turning into "Arial" under the user's hands.
            m_pCombo->SetWindowText(typed);
            m_text = typed;
        }
        ForEachTwin([](CVrxPToolbarComboBoxButton& twin, const CVrxPToolbarComboBoxButton& source) {
            twin.m_text = source.m_text;
            if (twin.m_pCombo != nullptr)
                twin.m_pCombo->SetWindowText(source.m_text);
            twin.ShowTextInField(source.m_text);
        });
        return TRUE;
    case CBN_SELENDOK:
    {
        m_nSelection = m_pCombo->GetCurSel();
        // A list closed with nothing selected changes neither the text nor the twins, and the
        // owner is not told.
        if (m_nSelection < 0)
            return FALSE;
        m_pCombo->GetLBText(m_nSelection, m_text);
        ShowTextInField(m_text);
        // Twins are matched by index, so they are expected to hold the same entries in the same
        // order. Passing FALSE keeps a twin from running this case itself, which would send the
        // selection round again and pull the focus to its own field.
        ForEachTwin([](CVrxPToolbarComboBoxButton& twin, const CVrxPToolbarComboBoxButton& source) {
            twin.SelectEntry(source.m_pCombo->GetCurSel(), FALSE);
            twin.RepaintCombo();
        });
        if (m_pTextField != nullptr)
            m_pTextField->SetFocus();
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CVrxPToolbarComboBoxButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    // A button of another kind supplies just the base part. Windows are not copied; AttachToParent
    // makes them for this button.
    const CVrxPToolbarComboBoxButton* pSource = dynamic_cast<const CVrxPToolbarComboBoxButton*>(&other);
    if (pSource == nullptr)
        return;
    m_entries.RemoveAll();
    m_entries.AddTail(&pSource->m_entries);
    // ReleaseEntryData needs the old values still in the list, and OnEntryDataRestored below needs
    // the new ones already there, so this order must be kept.
    ReleaseEntryData();
    m_entryData.RemoveAll();
    for (POSITION pos = pSource->m_entryData.GetHeadPosition(); pos != NULL;)
        m_entryData.AddTail(pSource->m_entryData.GetNext(pos));
    OnEntryDataRestored();
    m_dwComboStyle = pSource->m_dwComboStyle;
    m_nWidth = pSource->m_nWidth;
    m_nSelection = pSource->m_nSelection;
    m_nDropDownHeight = pSource->m_nDropDownHeight;
    m_nContextMenuId = pSource->m_nContextMenuId;
}

void CVrxPToolbarComboBoxButton::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    // The version comes from the workspace, not from the archive. With no workspace it is -1,
    // which is below 0x60410, so the menu id is neither written nor expected.
    const bool bContextMenuId =
        CVrxPStoredComboBox::CarriesContextMenuId(pWorkspace != nullptr ? pWorkspace->PackedStateVersion() : -1);
    CVrxPStoredComboBox stored;
    if (ar.IsStoring())
    {
        // While a combo exists its items may have been changed directly, so the lists are
        // refreshed before they are written.
        if (m_pCombo != nullptr)
            HarvestWindowItems();
        stored.width = m_nWidth;
        stored.comboStyle = m_dwComboStyle;
        stored.selection = m_nSelection;
        stored.text = m_text;
        stored.dropDownHeight = m_nDropDownHeight;
        stored.contextMenuId = m_nContextMenuId;
        stored.entries.AddTail(&m_entries);
        for (POSITION pos = m_entryData.GetHeadPosition(); pos != NULL;)
            stored.entryData.AddTail(m_entryData.GetNext(pos));
        stored.Serialize(ar, bContextMenuId);
        return;
    }
    // The combo's record is read in full before any of its members change; an archive that ends
    // early throws here and leaves them as they were.
    stored.Serialize(ar, bContextMenuId);
    m_nWidth = stored.width;
    rect.right = rect.left + m_nWidth;
    // A damaged record must not make a window that is not the bar's child.
    m_dwComboStyle = (stored.comboStyle & ~WS_POPUP) | WS_CHILD;
    m_text = stored.text;
    m_nDropDownHeight = stored.dropDownHeight;
    m_nContextMenuId = stored.contextMenuId;
    m_entries.RemoveAll();
    m_entries.AddTail(&stored.entries);
    ReleaseEntryData();
    m_entryData.RemoveAll();
    for (POSITION pos = stored.entryData.GetHeadPosition(); pos != NULL;)
        m_entryData.AddTail(stored.entryData.GetNext(pos));
    OnEntryDataRestored();
    // Comes last because the index is checked against the entries just loaded: with three entries
    // a stored 5 is refused and m_nSelection stays as it was.
    SelectEntry(stored.selection, TRUE);
}
