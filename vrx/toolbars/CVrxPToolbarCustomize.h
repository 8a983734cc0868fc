#pragma once

// The customise sheet: a modeless property sheet over one frame, titled
// "Customize", that collects every command of the frame's menus into
// categories (a menu's top-level popups) and owns its pages: Commands and
// Toolbars. While it is open the library is in customise mode and the
// frame's other windows are disabled; closing it enables again exactly the
// windows it disabled. It deletes itself when its window is gone.

#include "collections/CMapStringToOb.h"
#include "collections/CObList.h"
#include "collections/CStringList.h"
#include "dialogs/CPropertySheet.h"
#include "panes/CVrxPButton.h"

#include <utility>
#include <vector>

class CBitmap;
class CFrameWnd;
class CMenu;
class CComboBox;
class CListBox;
class CVrxPKeyboardPage;
class CVrxPMenuPage;
class CVrxPMousePage;
class CVrxPUserTool;
class CVrxPUserToolsPage;
class CVrxPOptionsPage;
class CVrxPCustomizePage;
class CVrxPToolBar;
class CVrxPToolbarButton;
class CVrxPToolbarsPage;

class CVrxPToolbarCustomize : public CPropertySheet
{
    DECLARE_DYNAMIC(CVrxPToolbarCustomize)
public:
    static constexpr const char title[] = "Customize";
    static constexpr const char allCommandsName[] = "All Commands";
    static constexpr const char newMenuCategory[] = "New Menu";
    static constexpr const char newMenuText[] = "New Menu";
    static constexpr UINT optionMenuShadows = 0x0001;
    static constexpr UINT optionTextLabels = 0x0002;
    static constexpr UINT optionLook2000 = 0x0004;
    static constexpr UINT optionMenuAnimations = 0x0008;
    static constexpr UINT optionNoHelp = 0x0010;
    static constexpr UINT optionContextHelp = 0x0020;
    static constexpr UINT optionUnused = 0x0040;
    static constexpr UINT optionNoToolsPage = 0x0080;
    static constexpr UINT optionKeepMnemonics = 0x0100;
    static constexpr UINT optionNoLargeIcons = 0x0200;
    static constexpr UINT maxItemText = 1024;
    static constexpr const char closeText[] = "Close";
    static constexpr int closeButtonDrop = 4;

    // Construction alone changes nothing library-wide: the frame's menus
    // are read (with bAutoFill) but customise mode starts with Create. The
    // Keyboard page is there when the keyboard manager exists and the frame
    // has an accelerator table, the Tools page when the user-tools manager
    // does (and optionNoToolsPage is not given), the Mouse page when the
    // mouse manager does, the Menu page when the context-menu manager
    // exists or the frame has a menu bar; the extra pages (one per run-time
    // class, in list order) come after those; Options is always last.
    CVrxPToolbarCustomize(CFrameWnd* pFrame, BOOL bAutoFill, UINT nFlags,
                          const CList<CRuntimeClass*, CRuntimeClass*>* pExtraPages = nullptr);
    ~CVrxPToolbarCustomize() override;

    void AllowUserDefinedToolbars(BOOL bAllow);
    BOOL AreUserToolbarsAllowed() const { return m_bUserToolbars; }
    // The modeless window; FALSE on failure (the caller still owns the
    // object then).
    virtual BOOL Create();
    BOOL OnInitDialog() override;

    // A copy of the button goes under the category (and under all commands).
    void RegisterCommand(LPCTSTR lpszCategory, const CVrxPToolbarButton& button);
    // The menu item standing for the user tools gives one button per tool.
    void RegisterMenuCommands(HMENU hMenu, LPCTSTR lpszCategory, LPCTSTR lpszPath);
    void RegisterUserToolCommands(LPCTSTR lpszCategory);
    // The menus of the application's document templates, then the frame's.
    void RegisterFrameMenus();

    const CStringList& GetCategoryNames() const { return m_categoryNames; }
    // The buttons of a category (all commands included), or null.
    const CObList* GetCategory(LPCTSTR lpszCategory) const;
    LPCTSTR CommandTextById(UINT nID) const;
    // Every command of all commands, by its customise name or text, its id
    // the item data; the list is emptied first.
    virtual void ListAllCommands(CListBox& list) const;
    static int CountCommandsNamed(LPCTSTR lpszText, const CObList& list);
    // One row per category in registration order (item data: its list),
    // all commands last; empty ones (no real command) only when asked.
    void ListCategoriesInListBox(CListBox& list, BOOL bIncludeEmpty) const;
    void ListCategoriesInCombo(CComboBox& combo, BOOL bIncludeEmpty) const;
    // The Tools page's hooks: as it opens, around each change of the
    // chosen tool, and before the page or the sheet is left; FALSE keeps
    // the Tools page up and the sheet open.
    virtual void PrepareToolsPage() {}
    virtual void ToolDeselected(CVrxPUserTool*) {}
    virtual void ToolSelected(CVrxPUserTool*) {}
    virtual BOOL ValidateUserTools(const CObList&) { return TRUE; }
    // FALSE makes the Keyboard page's Assign do nothing.
    virtual BOOL ApproveShortcut(ACCEL* pEntry);
    // The Toolbars page shows the bar's new state.
    void NoteToolbarVisibility(CVrxPToolBar* pBar, BOOL bShown);
    UINT GetFlags() const { return m_nFlags; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    CVrxPCustomizePage* GetCommandsPage() const { return m_pCommandsPage; }
    CVrxPToolbarsPage* GetToolbarsPage() const { return m_pToolbarsPage; }
    // Null when the sheet has no Keyboard page.
    CVrxPKeyboardPage* GetKeyboardPage() const { return m_pKeyboardPage; }
    // Null when the sheet has no Menu page.
    CVrxPMenuPage* GetMenuPage() const { return m_pMenuPage; }
    // Null when the sheet has no Mouse page.
    CVrxPMousePage* GetMousePage() const { return m_pMousePage; }
    // Null when the sheet has no Tools page.
    CVrxPUserToolsPage* GetToolsPage() const { return m_pToolsPage; }
    CVrxPOptionsPage* GetOptionsPage() const { return m_pOptionsPage; }

    // The image editor on the bitmap, modal over pParent; TRUE after OK.
    virtual BOOL EditButtonImage(CWnd* pParent, CBitmap* pImage, int nBitsPerPixel);

    // Customise mode for the library and the frame.
    void ToggleCustomizeMode(BOOL bOn);
    // The sheet whose window is open, or null.
    static CVrxPToolbarCustomize* ActiveSheet();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnHelpRequest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CString CleanText(const CString& text) const;
    static BOOL HoldsRealCommand(const CObList& list);
    // The categories a list shows, in order, all commands last.
    std::vector<std::pair<CString, CObList*>> ListedCategories(BOOL bIncludeEmpty) const;

    CMapStringToOb m_categories;
    CStringList m_categoryNames;
    CFrameWnd* m_pFrame;
    BOOL m_bAutoFill;
    UINT m_nFlags;
    BOOL m_bKeepMnemonics;
    BOOL m_bUserToolbars;
    CVrxPCustomizePage* m_pCommandsPage;
    CVrxPToolbarsPage* m_pToolbarsPage;
    CVrxPKeyboardPage* m_pKeyboardPage;
    CVrxPMenuPage* m_pMenuPage;
    CVrxPMousePage* m_pMousePage;
    CVrxPUserToolsPage* m_pToolsPage;
    CVrxPOptionsPage* m_pOptionsPage;
    // Set once Create succeeded: only then does the sheet delete itself.
    BOOL m_bCreated;
    // The frame's windows this sheet disabled, to enable again.
    CList<HWND, HWND> m_disabled;

public:
    static constexpr DWORD helpIdBase = 0x41000;
    // The (control id, help id) pairs of the pages' controls, ended by 0, 0.
    static const DWORD* HelpIdTable();
    // The pages made from the caller's run-time classes, in list order.
    const CList<CPropertyPage*, CPropertyPage*>& GetExtraPages() const { return m_extraPages; }
    CVrxPButton& GetHelpButton() { return m_helpButton; }

private:
    void SetUpHelpButton(const CRect& closeBefore);
    void DisableFloatingFrames();

    CList<CPropertyPage*, CPropertyPage*> m_extraPages;
    CVrxPButton m_helpButton;
};
