/*
 * Finds and shows the short help texts of the customise sheet. Lookups end in one table keyed by
 * page caption: a page is looked up directly, while a control's help id is first mapped through id
 * ranges to its page's caption. The show functions put the text in a message box. The context menu
 * checks that a text exists before it opens.
 */
#include "CustomizeHelp.h"

#include "dialogs/CPropertyPage.h"
#include "dialogs/CPropertySheet.h"
#include "strings/CString.h"

#include <cstring>

namespace {

constexpr char kHelpCaption[] = "Customize";
constexpr char kWhatsThisText[] = "&What's This?";
constexpr UINT kWhatsThisCommand = 1;
constexpr DWORD_PTR kHelpIdBase = 0x41000;
// For a page added by someone else.
constexpr char kSheetHelp[] = "Change korvo's toolbars, menus and shortcuts here; every change takes effect at once.";

// The caption is the key that joins this table to kControls and to the sheet's page windows. It is
// compared exactly, case included, so a caption changed in one place must change in the others, or
// the lookup finds nothing.
struct PageHelp {
  const char* caption;
  const char* text;
};

constexpr PageHelp kPages[] = {
    {"Commands",
     "Choose a category, then drag a command from the Commands list onto a toolbar or the menu bar to add it "
     "there. The command stays in the list. Drag a button off a bar to remove it."},
    {"Toolbars",
     "Check a toolbar to show it, clear the check to hide it. New makes a toolbar of your own, Rename and Delete "
     "work on your own toolbars, Reset brings a toolbar back to its first buttons and Reset All does so for every "
     "toolbar and menu. Show text labels writes each button's name under its image."},
    {"Tools",
     "Add the programs you start often to the Tools menu: the command to run, its arguments and the folder it "
     "starts in."},
    {"Keyboard",
     "Choose a command, press the keys of its new shortcut in the shortcut box and click Assign. Remove takes the "
     "selected shortcut away; Reset All brings back the first shortcuts."},
    {"Menu",
     "While this sheet is open, drag commands onto an open menu to add them and off it to remove them. Reset "
     "brings the chosen menu back to its first items. Menu animations and shadows change how menus open."},
    {"Mouse", "Choose a view and the command that a double click in it runs."},
    {"Options",
     "Choose whether toolbars show tooltips and shortcut keys in them, whether buttons show large icons, and how "
     "menus show the commands you used recently."},
};

// The pages' control ids, by page.
struct ControlRange {
  // Both ends belong to the range. An id in a gap, such as 16604, has no page and so no text.
  DWORD first;
  DWORD last;
  const char* caption;
};

constexpr ControlRange kControls[] = {
    {16601, 16603, "Commands"}, {16611, 16617, "Toolbars"}, {16621, 16626, "Menu"}, {16631, 16634, "Mouse"},
    {16641, 16647, "Keyboard"}, {16651, 16657, "Options"},  {16921, 16997, "Tools"},
};

}  // namespace

const char* customize_page_help(const char* caption)
{
  for (const PageHelp& page : kPages) {
    if (caption != nullptr && std::strcmp(page.caption, caption) == 0) {
      return page.text;
    }
  }
  return nullptr;
}

const char* customize_control_help(DWORD_PTR help_id)
{
  // The subtraction below is unsigned, so a smaller id would wrap to a huge number. With the id
  // 0x41000 + 16612 the control is 16612, which lies in 16611 to 16617 and gives the "Toolbars"
  // text.
  if (help_id < kHelpIdBase) {
    return nullptr;
  }
  const DWORD_PTR control = help_id - kHelpIdBase;
  for (const ControlRange& range : kControls) {
    if (control >= range.first && control <= range.last) {
      return customize_page_help(range.caption);
    }
  }
  return nullptr;
}

void show_customize_page_help(CPropertySheet& sheet, int page)
{
  // An index out of range, or a page whose window does not exist yet, leaves the caption blank; no
  // entry matches it and the sheet's general text is shown instead.
  CPropertyPage* shown = page >= 0 && page < sheet.GetPageCount() ? sheet.GetPage(page) : nullptr;
  CString caption;
  if (shown != nullptr && shown->GetSafeHwnd() != NULL) {
    shown->GetWindowText(caption);
  }
  const char* text = customize_page_help(caption);
  sheet.MessageBox(text != nullptr ? text : kSheetHelp, kHelpCaption, MB_OK | MB_ICONINFORMATION);
}

BOOL show_customize_control_help(CWnd* owner, DWORD_PTR help_id)
{
  const char* text = customize_control_help(help_id);
  if (text == nullptr) {
    return FALSE;
  }
  ::MessageBoxA(owner != nullptr ? owner->GetSafeHwnd() : NULL, text, kHelpCaption, MB_OK | MB_ICONINFORMATION);
  return TRUE;
}

BOOL show_customize_help_menu(CWnd* control, const DWORD* table)
{
  if (control == nullptr || control->GetSafeHwnd() == NULL || table == nullptr) {
    return FALSE;
  }
  const DWORD id = static_cast<DWORD>(control->GetDlgCtrlID());
  const DWORD* pair = table;
  // Stops at the control's pair or at the closing 0, 0, so a table without that end would be read
  // past its last pair.
  while ((pair[0] != 0 || pair[1] != 0) && pair[0] != id) {
    pair += 2;
  }
  // At the closing pair the ids differ for a control with a nonzero id. A control with id 0
  // matches it, but the help id 0 has no text, so the answer is still FALSE.
  if (pair[0] != id || customize_control_help(pair[1]) == nullptr) {
    return FALSE;
  }
  HMENU menu = ::CreatePopupMenu();
  ::AppendMenuA(menu, MF_STRING, kWhatsThisCommand, kWhatsThisText);
  POINT point;
  ::GetCursorPos(&point);
  const HWND owner = control->GetSafeHwnd();
  // TPM_RETURNCMD hands the choice back here instead of sending a command to the control; the
  // result is 0 when the menu is dismissed.
  const UINT chosen = static_cast<UINT>(
      ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, 0, owner, nullptr));
  ::DestroyMenu(menu);
  if (chosen == kWhatsThisCommand) {
    // The box is owned by the top-level window, not the control, so the whole sheet is disabled
    // while it is open.
    show_customize_control_help(CWnd::FromHandle(::GetAncestor(owner, GA_ROOT)), pair[1]);
  }
  // A dismissed menu counts as handled too.
  return TRUE;
}
