#pragma once

// korvo's help for its customise sheet. korvo ships no help file, so the
// sheet's Help button, F1 and a control's topic show a short text of the
// page the user is on instead.

#include <windows.h>

class CPropertySheet;
class CWnd;

// The text for a page by its caption ("Commands", "Toolbars"...); null for a
// page korvo has no text for.
const char* customize_page_help(const char* caption);

// The text for a control's help id (control id + 0x41000) of the sheet's
// pages: its page's text. Null for any other id.
const char* customize_control_help(DWORD_PTR help_id);

// Shows the text of the sheet's page at the index over the sheet.
void show_customize_page_help(CPropertySheet& sheet, int page);

// Shows a control's topic over the window; FALSE when the id is not one of
// the sheet's.
BOOL show_customize_control_help(CWnd* owner, DWORD_PTR help_id);

// The "What's This?" menu for a control whose id the table (pairs of
// control id and help id, ended by 0, 0) holds and whose help id korvo has
// a text for: chosen, the text shows. FALSE, and nothing shown, for any
// other window.
BOOL show_customize_help_menu(CWnd* control, const DWORD* table);
