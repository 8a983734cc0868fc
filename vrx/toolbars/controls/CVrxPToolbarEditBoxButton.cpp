/*
 * Keeps a one-line edit window in step with a toolbar button that can outlive it. AttachToParent
 * makes the window as a child of the bar, MeasureSize and ShowHostedControl show or hide it, and
 * OnPositionChanged moves it with the button. m_text holds the contents while there is no window;
 * typing reaches it through OnControlNotify, which hands it to the command's other buttons with
 * ReplaceText. m_bSettingText is set around the code's own writes to the window, so that the
 * EN_UPDATE they raise is not taken for typing.
 */
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "controls/CToolTipCtrl.h"
#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "toolbars/controls/VrxPHostedField.h"
#include "foundation/CVrxPWorkspace.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/controls/CVrxPEditBoxField.h"
#include "toolbars/controls/CVrxPStoredEditBox.h"
#include "toolbars/controls/VrxPButtonsByCommand.h"

// The runtime class made here lets an archive create the button by name and lets
// VrxPCollectButtonsByCommand recognise it.
IMPLEMENT_SERIAL(CVrxPToolbarEditBoxButton, CVrxPToolbarButton, 1)

BOOL CVrxPToolbarEditBoxButton::flatStyle = TRUE;

// No window is made here; that waits for AttachToParent. m_bHorizontal starts TRUE so that
// OnPositionChanged does not skip an edit whose button has not been measured yet.
CVrxPToolbarEditBoxButton::CVrxPToolbarEditBoxButton()
    : m_dwEditStyle(CVrxPStoredEditBox::defaultEditStyle), m_pEdit(nullptr), m_bSettingText(FALSE),
      m_nWidth(CVrxPStoredEditBox::defaultWidth), m_bHorizontal(TRUE), m_bHot(FALSE),
      m_nContextMenuId(0), m_bCalculator(FALSE), m_sizeLabel(0, 0)
{
}

// The button owns the edit. The window is destroyed while its object is still whole, so that the
// closing messages reach the derived class.
CVrxPToolbarEditBoxButton::~CVrxPToolbarEditBoxButton()
{
    if (m_pEdit == nullptr)
        return;
    m_pEdit->DestroyWindow();
    delete m_pEdit;
}

CWnd* CVrxPToolbarEditBoxButton::EditWindow() const
{
    return m_pEdit;
}

HWND CVrxPToolbarEditBoxButton::HostedWindowHandle() const
{
    return m_pEdit != nullptr ? m_pEdit->GetSafeHwnd() : NULL;
}

// The edit covers the button, so the tip is the edit window's.
BOOL CVrxPToolbarEditBoxButton::RegisterHostedTooltip(CWnd*, UINT_PTR, CToolTipCtrl* pTip, CString& text)
{
    if (m_pEdit == nullptr || m_pEdit->GetSafeHwnd() == NULL)
        return FALSE;
    CString own;
    // A text from SupplyTooltipText takes the place of the caller's, which is itself left
    // unchanged.
    pTip->AddTool(m_pEdit, SupplyTooltipText(own) ? own : text);
    return TRUE;
}

HBRUSH CVrxPToolbarEditBoxButton::HostedControlColor(CDC* pDC, UINT)
{
    return VrxPHostedFieldColors(pDC);
}

void CVrxPToolbarEditBoxButton::RefreshFonts()
{
    // An edit holds just the font handle it was sent, so it must be given the new one when the
    // shared font is replaced.
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != NULL)
        m_pEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(VrxPGlobals().fontRegular.GetSafeHandle()), TRUE);
}

BOOL CVrxPToolbarEditBoxButton::IsFieldVisible() const
{
    // Tests the window's own style bit, so an edit on a hidden bar still counts as visible.
    return m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != NULL && (m_pEdit->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CVrxPToolbarEditBoxButton::IsDisabled() const
{
    // While customising, the command's disabled state is ignored. VrxPHostedWindowEnabled applies
    // the same rule to the window, and the two must agree or the frame is drawn in the wrong
    // state.
    if (CVrxPToolBar::customizeMode)
        return !AllowsEditing();
    return (style & styleDisabled) != 0;
}

// The edit gets commandId as its control id, so its notifications arrive under the button's
// command. An override must set m_pEdit too: AttachToParent uses it right after a non-null return.
CWnd* CVrxPToolbarEditBoxButton::MakeEditWindow(CWnd* pParent, const CRect& rect)
{
    CVrxPEditBoxField* pEdit = new CVrxPEditBoxField(*this);
    if (!pEdit->Create(m_dwEditStyle, rect, pParent, commandId))
    {
        delete pEdit;
        return nullptr;
    }
    m_pEdit = pEdit;
    if (m_bCalculator)
        pEdit->UseCalculatorBrowse();
    return pEdit;
}

void CVrxPToolbarEditBoxButton::EnableCalculator(BOOL bOn)
{
    // Remembered even without a window; MakeEditWindow applies it to the next one.
    m_bCalculator = bOn;
    if (m_pEdit == nullptr || m_pEdit->GetSafeHwnd() == NULL)
        return;
    if (bOn)
        m_pEdit->UseCalculatorBrowse();
    else
        m_pEdit->ShowBrowseButton(FALSE);
}

void CVrxPToolbarEditBoxButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarButton::AttachToParent(pParent);
    if (m_pEdit != nullptr)
    {
        if (pParent != nullptr && m_pEdit->GetParent() == pParent)
            return;
        // The window's text is saved before the window goes, and the edit made for the new parent
        // is filled from it.
        if (m_pEdit->GetSafeHwnd() != NULL)
            m_pEdit->GetWindowText(m_text);
        m_pEdit->DestroyWindow();
        delete m_pEdit;
        m_pEdit = nullptr;
    }
    if (pParent == nullptr || pParent->GetSafeHwnd() == NULL)
        return;
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectEdit = rect;
    rectEdit.DeflateRect(editInsetX, 1);
    rectEdit.bottom = rectEdit.top + globals.textHeight;
    if (MakeEditWindow(pParent, rectEdit) == nullptr)
        return;
    ApplyStyle(style);
    OnPositionChanged();
    m_pEdit->SetFont(&globals.fontRegular, TRUE);
    // An edit that already has text after its creation keeps it, and the button takes that text
    // over; an empty one gets the stored text.
    if (m_pEdit->GetWindowTextLength() == 0)
    {
        m_bSettingText = TRUE;
        m_pEdit->SetWindowText(m_text);
        m_bSettingText = FALSE;
    }
    else
        m_pEdit->GetWindowText(m_text);
}

// The bar empties the rectangle of a button that went into the chevron:
// its edit must not stay over the chevron and the buttons beside it.
void CVrxPToolbarEditBoxButton::OnPositionChanged()
{
    if (m_pEdit == nullptr || m_pEdit->GetSafeHwnd() == NULL || !m_bHorizontal || !visible)
        return;
    if (rect.IsRectEmpty())
    {
        if (IsFieldVisible())
        {
            // MeasureSize shows the edit again once the button is no longer hidden for lack of
            // room.
            m_pEdit->ShowWindow(SW_HIDE);
            OnFieldVisibility(FALSE);
        }
        return;
    }
    if (!IsFieldVisible())
        return;
    const int nTextHeight = VrxPGlobals().textHeight;
    // Centres the edit in what the label leaves: height 40, label 13 and text 16 give (40 - 13 -
    // 16) / 2 = 5. A button too low for both would give a negative offset, so the edit then starts
    // at the top.
    int nOffset = (rect.Height() - m_sizeLabel.cy - nTextHeight) / 2;
    if (nOffset < 0)
        nOffset = 0;
    m_pEdit->SetWindowPos(nullptr, rect.left + editInsetX, rect.top + nOffset, rect.Width() - 2 * editInsetX,
                          nTextHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // A start of -1 removes the selection; the caret is then scrolled into view in the resized
    // edit.
    m_pEdit->SetSel(-1, 0);
    m_pEdit->SendMessage(EM_SCROLLCARET);
}

void CVrxPToolbarEditBoxButton::OnWidthChanged(int nWidth)
{
    m_nWidth = nWidth;
    rect.right = rect.left + nWidth;
    OnPositionChanged();
}

// Measuring also decides whether the edit is shown, and it stores the direction and label size
// that OnPositionChanged and Draw use later. It must therefore run before either of them relies on
// a changed bar or label.
CSize CVrxPToolbarEditBoxButton::MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal)
{
    if (!visible)
    {
        if (m_pEdit != nullptr)
            m_pEdit->ShowWindow(SW_HIDE);
        OnFieldVisibility(FALSE);
        return CSize(0, 0);
    }
    m_bHorizontal = bHorizontal;
    if (!bHorizontal)
    {
        if (m_pEdit != nullptr)
        {
            m_pEdit->ShowWindow(SW_HIDE);
            OnFieldVisibility(FALSE);
        }
        m_sizeLabel = CSize(0, 0);
        return CVrxPToolbarButton::MeasureSize(pDC, sizeDefault, FALSE);
    }
    if (m_pEdit != nullptr && !hiddenForLackOfRoom)
    {
        m_pEdit->ShowWindow(SW_SHOWNOACTIVATE);
        OnFieldVisibility(TRUE);
    }
    m_sizeLabel = CSize(0, 0);
    if (textShown && !text.IsEmpty())
    {
        // The label wraps at the button's width and adds its height below the edit: width 150,
        // default height 22 and a label 13 high give 150 by 35.
        CRect rectLabel(0, 0, m_nWidth, sizeDefault.cy);
        ::DrawText(pDC->GetSafeHdc(), text, -1, &rectLabel, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        m_sizeLabel = rectLabel.Size();
    }
    return CSize(m_nWidth, sizeDefault.cy + m_sizeLabel.cy);
}

// Needs an existing edit window; Draw calls it only after IsFieldVisible. The rectangle starts in
// screen coordinates and has to be in the bar's before it is painted.
void CVrxPToolbarEditBoxButton::QueryEditFrame(CRect& rectFrame) const
{
    m_pEdit->GetWindowRect(&rectFrame);
    m_pEdit->GetParent()->ScreenToClient(&rectFrame);
    rectFrame.InflateRect(1, 1);
}

void CVrxPToolbarEditBoxButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                     BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                     BOOL bGreyDisabled)
{
    if (!IsFieldVisible())
    {
        CVrxPToolbarButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                 bGreyDisabled);
        return;
    }
    const BOOL bDisabled = IsDisabled();
    CRect rectFrame;
    QueryEditFrame(rectFrame);
    CVrxPVisualManager::Instance()->PaintEditBorder(pDC, rectFrame, bDisabled, m_bHot, this);
    if (!textShown || !m_bHorizontal || text.IsEmpty())
        return;
    const COLORREF colorText = bDisabled      ? ::GetSysColor(COLOR_GRAYTEXT)
                               : bHighlighted ? CVrxPToolBar::ControlTextColor()
                                              : ::GetSysColor(COLOR_BTNTEXT);
    const COLORREF colorOld = pDC->SetTextColor(colorText);
    CRect rectLabel = rectButton;
    // Centres the label between the frame and the button's lower edge: bottom 40, label 13 and
    // frame bottom 22 give (40 - 13 + 22) / 2 = 24, which leaves 2 pixels above and 3 below.
    rectLabel.top = (rectButton.bottom - m_sizeLabel.cy + rectFrame.bottom) / 2;
    pDC->DrawText(text, &rectLabel, DT_CENTER | DT_WORDBREAK);
    pDC->SetTextColor(colorOld);
}

BOOL CVrxPToolbarEditBoxButton::OnClick(CWnd*)
{
    return IsFieldVisible();
}

void CVrxPToolbarEditBoxButton::ShowHostedControl(BOOL bShow)
{
    if (m_pEdit == nullptr)
        return;
    if (bShow)
    {
        // Shown before it is placed, because OnPositionChanged does not move a hidden edit.
        m_pEdit->ShowWindow(SW_SHOWNOACTIVATE);
        OnPositionChanged();
        OnFieldVisibility(TRUE);
        return;
    }
    m_pEdit->ShowWindow(SW_HIDE);
    OnFieldVisibility(FALSE);
}

void CVrxPToolbarEditBoxButton::ApplyStyle(UINT nStyle)
{
    style = nStyle;
    if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != NULL)
        m_pEdit->EnableWindow(VrxPHostedWindowEnabled(*this, nStyle));
}

void CVrxPToolbarEditBoxButton::SetHotState(BOOL bHot)
{
    // An unchanged state returns early, which spares the bar an immediate repaint.
    if (m_bHot == bHot)
        return;
    m_bHot = bHot;
    CWnd* pParent = m_pEdit != nullptr ? m_pEdit->GetParent() : nullptr;
    if (pParent == nullptr)
        return;
    pParent->InvalidateRect(&rect);
    pParent->UpdateWindow();
}

void CVrxPToolbarEditBoxButton::ReplaceText(const CString& newText)
{
    if (newText == m_text)
        return;
    // Stored before the window is written, so that the EN_UPDATE this raises finds the text
    // already equal.
    m_text = newText;
    if (m_pEdit == nullptr)
        return;
    m_bSettingText = TRUE;
    m_pEdit->SetWindowText(m_text);
    m_bSettingText = FALSE;
}

BOOL CVrxPToolbarEditBoxButton::OnControlNotify(UINT nCode)
{
    if (m_pEdit == nullptr || nCode != EN_UPDATE)
        return FALSE;
    // m_text must be current before the loop. If "12" is typed, each twin stores "12" and writes
    // its window; should that window's EN_UPDATE come back here, ReplaceText finds equal texts and
    // the exchange ends.
    m_pEdit->GetWindowText(m_text);
    for (CVrxPToolbarButton* pButton :
         VrxPCollectButtonsByCommand(commandId, RUNTIME_CLASS(CVrxPToolbarEditBoxButton)))
        if (pButton != this)
            static_cast<CVrxPToolbarEditBoxButton*>(pButton)->ReplaceText(m_text);
    return !m_bSettingText;
}

// Each button keeps its own edit window; only settings and the stored text are copied. A source of
// another kind gives just the base part.
void CVrxPToolbarEditBoxButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    const CVrxPToolbarEditBoxButton* pSource = dynamic_cast<const CVrxPToolbarEditBoxButton*>(&other);
    if (pSource == nullptr)
        return;
    m_dwEditStyle = pSource->m_dwEditStyle;
    m_nWidth = pSource->m_nWidth;
    m_text = pSource->m_text;
    m_nContextMenuId = pSource->m_nContextMenuId;
    m_bCalculator = pSource->m_bCalculator;
}

void CVrxPToolbarEditBoxButton::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    const int nVersion = pWorkspace != nullptr ? pWorkspace->PackedStateVersion() : -1;
    CVrxPStoredEditBox stored;
    if (ar.IsStoring())
    {
        // Without a window the button's own text is what it holds.
        if (m_pEdit != nullptr && m_pEdit->GetSafeHwnd() != NULL)
            m_pEdit->GetWindowText(m_text);
        stored.width = m_nWidth;
        stored.editStyle = m_dwEditStyle;
        stored.text = m_text;
        stored.contextMenuId = m_nContextMenuId;
        stored.calculator = m_bCalculator;
        stored.Serialize(ar, nVersion);
        return;
    }
    // Preset with the current values, for versions whose record does not carry these two fields.
    stored.contextMenuId = m_nContextMenuId;
    stored.calculator = m_bCalculator;
    stored.Serialize(ar, nVersion);
    m_nWidth = stored.width;
    rect.right = rect.left + m_nWidth;
    // A damaged record must not make a window that is not the bar's child.
    m_dwEditStyle = (stored.editStyle & ~WS_POPUP) | WS_CHILD;
    m_text = stored.text;
    m_nContextMenuId = stored.contextMenuId;
    m_bCalculator = stored.calculator;
    if (m_pEdit != nullptr)
    {
        m_bSettingText = TRUE;
        m_pEdit->SetWindowText(m_text);
        m_bSettingText = FALSE;
    }
}
