#pragma once

// A toolbar button hosting a combo box. The button keeps the entries (a text
// and a data value each); the real combo window, a hidden child of the bar,
// only drops its list. The button draws the combo's face through the look
// and, for CBS_DROPDOWN, lays a text field of its own over the text area.
// Combo buttons of one command on every live toolbar show the same text and
// selection. On a vertical bar it is an ordinary button. Its archive follows
// the button record as CVrxPStoredComboBox.h describes.

#include "collections/CList.h"
#include "collections/CStringList.h"
#include "toolbars/CVrxPToolbarButton.h"

class CComboBox;
class CVrxPComboTextField;

class CVrxPToolbarComboBoxButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPToolbarComboBoxButton)
public:
    // WS_CHILD | WS_VISIBLE | WS_VSCROLL, added to every given style.
    static constexpr DWORD baseComboStyle = 0x50200000;
    static constexpr DWORD textFieldStyle = WS_CHILD | WS_VISIBLE | ES_WANTRETURN | ES_AUTOHSCROLL;
    // The text field keeps clear of the combo's frame by this much.
    static constexpr int textFieldInsetX = 4;
    static constexpr int textFieldInsetY = 3;

    // Set on the combo through which a ribbon edit draws its drop mark.
    BOOL ribbonEdit = FALSE;

    CVrxPToolbarComboBoxButton();
    // A width of 0 is the default width.
    CVrxPToolbarComboBoxButton(UINT nID, int nImage, DWORD dwComboStyle = CBS_DROPDOWNLIST, int nWidth = 0);
    ~CVrxPToolbarComboBoxButton() override;

    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    CSize MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal) override;
    // The press drops the list: the bar neither holds the button pressed
    // nor sends the command. FALSE on a vertical bar or without a window.
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    // Whatever its own text, the copy is named after its command.
    BOOL FillFromDropData(CVrxPToolbarButton* pTarget) override;
    void AttachToParent(CWnd* pParent) override;
    void OnPositionChanged() override;
    // A copy listed by the customise dialog takes a live button's state.
    void OnAddedToCommandsPage() override;
    void DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth) override;
    HWND HostedWindowHandle() const override;
    HBRUSH HostedControlColor(CDC* pDC, UINT nCtlColor) override;
    BOOL RegisterHostedTooltip(CWnd* pBar, UINT_PTR nTool, CToolTipCtrl* pTip, CString& text) override;
    void RefreshFonts() override;
    BOOL OnControlNotify(UINT nCode) override;
    // The combo paints its own border.
    BOOL DrawsHotBorder() const override { return m_pCombo == nullptr || !m_bHorizontal; }

    virtual int AppendEntry(LPCTSTR lpszText, DWORD dwData = 0);
    virtual int InsertEntrySorted(LPCTSTR lpszText, DWORD dwData = 0);
    virtual CComboBox* MakeComboWindow(CWnd* pParent, const CRect& rect);
    virtual CWnd* MakeTextField(CWnd* pParent, const CRect& rect, DWORD dwStyle);
    CWnd* TextField() const;
    // After the entry data came from an archive or another button.
    virtual void OnEntryDataRestored() {}
    // Before the entry data is emptied, for a subclass to let go of the values.
    virtual void ReleaseEntryData() {}
    // Case-sensitive; negative when a sorts first.
    virtual int CompareEntries(LPCTSTR a, LPCTSTR b) const;
    // A hint shown in the empty, unfocused text field.
    virtual CString PromptText() const { return CString(); }

    // FALSE for an index at or past the entries, or when the window refuses
    // it; with bNotify the button hears CBN_SELENDOK as from the user.
    BOOL SelectEntry(int nIndex, BOOL bNotify = FALSE);
    // First entry equal to the text ignoring case, else -1.
    int FindEntry(LPCTSTR lpszText) const;
    // The pointer is over the text field, or it has the focus.
    void SetHotState(BOOL bHot);
    BOOL IsHot() const { return m_bHot; }
    void OnWidthChanged(int nWidth) override;
    // Customise mode may widen or narrow the button by its right edge.
    BOOL AllowsStretching() const override { return TRUE; }
    // Shows or hides the text field; the combo window stays hidden.
    void ShowHostedControl(BOOL bShow) override;
    // hWnd is the combo window, the text field or a child of one of them.
    BOOL OwnsWindow(HWND hWnd) const override;
    // The windows take the command's state; while customising they wait.
    void ApplyStyle(UINT nStyle) override;
    // Both windows: the user types into the text field, not the combo.
    void EnableHostedWindow(BOOL bEnable) override;
    BOOL IsHostedWindowVisible() const override;
    // The focus is in one of the windows, or the list is dropped.
    BOOL HostedWindowHasFocus() const override;

    int GetCount() const { return static_cast<int>(m_entries.GetCount()); }
    CString GetEntry(int nIndex) const;
    DWORD GetEntryData(int nIndex) const;
    int GetSelection() const { return m_nSelection; }
    const CString& GetText() const { return m_text; }
    void SetText(LPCTSTR lpszText) { m_text = lpszText; }
    int GetWidth() const { return m_nWidth; }
    DWORD GetComboStyle() const { return m_dwComboStyle; }
    int GetDropDownHeight() const { return m_nDropDownHeight; }
    UINT GetContextMenuId() const { return m_nContextMenuId; }
    void SetContextMenuId(UINT nMenuId) { m_nContextMenuId = nMenuId; }
    CComboBox* ComboWindow() const { return m_pCombo; }
    const CRect& ComboRect() const { return m_rectCombo; }
    const CRect& DropButtonRect() const { return m_rectDropButton; }

protected:
    void PlaceWindows();
    // The lists take the window's items and item data, in order.
    void HarvestWindowItems();
    void DestroyWindows();
    void RepaintCombo() const;
    // The text field, when there is one, shows the text.
    void ShowTextInField(const CString& shown);
    // The other combo buttons of this command on the live toolbars.
    void ForEachTwin(void (*pfnApply)(CVrxPToolbarComboBoxButton& twin, const CVrxPToolbarComboBoxButton& source));
    BOOL IsDisabled() const;
    // An owner-drawn combo's chosen item in the closed field's rectangle.
    void DrawOwnerDrawnField(CDC* pDC, const CRect& rectText, BOOL bDisabled);

    DWORD m_dwComboStyle;
    CComboBox* m_pCombo;
    CVrxPComboTextField* m_pTextField;
    CStringList m_entries;
    CList<DWORD, DWORD> m_entryData;
    int m_nWidth;
    int m_nSelection;
    BOOL m_bHorizontal;
    CString m_text;
    CRect m_rectCombo;
    CRect m_rectDropButton;
    int m_nDropDownHeight;
    BOOL m_bHot;
    UINT m_nContextMenuId;
    // The label's height under the combo, from the last measuring.
    int m_nLabelHeight;
};
