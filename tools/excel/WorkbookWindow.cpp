/*
 * Shows a window that names a workbook's file and explains how to edit it, and runs its message
 * loop until it closes. run first asks earlier windows with the same path text to close; create
 * then makes the window, lays it out and starts a timer. The object lives on run's stack and
 * reaches procedure through the window's user data. A timer tick that finds the file gone destroys
 * the window, which ends the loop.
 */
#include "WorkbookWindow.h"
#include <vector>

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kClientWidth = 600;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// One line for the Windows path and one for the host path, which stays blank where there is none.
constexpr int kPathLines = 2;
constexpr UINT_PTR kCheckTimer = 1;

const wchar_t kHeading[] = L"The workbook is ready for you to edit. It is saved as:";
const wchar_t kSteps[] =
  L"No program on this computer opens .xls files, so the workbook cannot be shown here. To edit it:\r\n\r\n"
  L"1. Open the file above in a spreadsheet program. File dialogs may not list it, as it is hidden: "
  L"type or paste its path.\r\n"
  L"2. Change the values in its sheets; keep the sheets, their names and the layout of their rows.\r\n"
  L"3. Save it under the same name and in the same .xls format (not .xlsx or .ods).\r\n"
  L"4. Back in korvo, press \u4fdd\u5b58 in tailor's New Format dialog: the new image is made from the saved "
  L"workbook.\r\n\r\n"
  L"This window closes by itself once the workbook has been taken in.";

// Where Wine runs the program, the path of the file on the host's own disk.
std::wstring host_path(const std::wstring& path)
{
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  // Looked up at run time because only Wine's kernel32 exports this function; on Windows the
  // lookup gives null and the host path stays empty.
  auto unix_file_name = reinterpret_cast<UnixFileName>(
    reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unix_file_name)
    return std::wstring();
  char* name = unix_file_name(path.c_str());
  if (!name)
    return std::wstring();
  int length = MultiByteToWideChar(CP_UTF8, 0, name, -1, nullptr, 0);
  // length counts the ending null, which the resize below drops. A failed conversion gives 0; one
  // unit is kept even then, so that the resize leaves an empty string and does not wrap below
  // zero.
  std::wstring wide(std::size_t(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, name, -1, &wide[0], length);
  // Wine allocates the name on the process heap and leaves freeing it to the caller.
  HeapFree(GetProcessHeap(), 0, name);
  wide.resize(wide.size() - 1);
  return wide;
}

std::wstring file_name_of(const std::wstring& path)
{
  // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
  return path.substr(path.find_last_of(L"\\/") + 1);
}

bool file_gone(const std::wstring& path)
{
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
    return false;
  // Another failure, such as denied access, does not count as gone, so the window stays open.
  DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

HWND add_control(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style, int id, HFONT font)
{
  // Controls start without a size; lay_out places them once the text is measured. For a child
  // window the menu parameter carries the control's id.
  HWND control = CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// The height of text wrapped to width; of one line without a text.
int text_height(HWND window, HFONT font, const wchar_t* text, int width)
{
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  RECT bounds = {0, 0, width, 0};
  TEXTMETRICW metrics = {};
  // DT_CALCRECT draws nothing: it sets bounds.bottom to the height of the text wrapped to the
  // given width.
  if (text)
    DrawTextW(dc, text, -1, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  else
    GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return text ? int(bounds.bottom) : int(metrics.tmHeight);
}

// Counting from 100 keeps these ids apart from IDOK and IDCANCEL, which procedure takes as a wish
// to close.
enum ControlId { kHeadingId = 100, kPathId, kStepsId };

// How long another workbook window may take to give its text.
constexpr UINT kTextWaitMilliseconds = 2000;

// This text fills the path box and is also what close_earlier_windows compares, so both have to
// get it from here.
std::wstring paths_text(const std::wstring& path)
{
  std::wstring paths = L"In Windows:  " + path;
  std::wstring on_host = host_path(path);
  if (!on_host.empty())
    paths += L"\r\nOn the host:  " + on_host;
  return paths;
}

// A workbook shown again (exported anew to the same file) replaces the
// window that showed it before.
void close_earlier_windows(const std::wstring& paths)
{
  HWND earlier = nullptr;
  // Passing the window found last makes the search go on behind it; from null it would find the
  // same one again.
  while ((earlier = FindWindowExW(nullptr, earlier, kWorkbookWindowClass, nullptr)) != nullptr) {
    // Room for the ending null and one character more than paths, so that a longer text which only
    // begins with paths is not cut down to a match.
    std::vector<wchar_t> text(paths.size() + 2, L'\0');
    DWORD_PTR length = 0;
    // The time limit keeps a hanging window from holding up this one; a window that gives no
    // answer is left open.
    if (SendMessageTimeoutW(GetDlgItem(earlier, kPathId), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, kTextWaitMilliseconds, &length) &&
        paths == text.data())
      PostMessageW(earlier, WM_CLOSE, 0, 0);
  }
}

}

WorkbookWindow::WorkbookWindow(std::wstring path) : path_(std::move(path))
{
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

int WorkbookWindow::run(const std::wstring& path)
{
  // Has to come before create, or the new window would find itself by its own path text and close.
  close_earlier_windows(paths_text(path));
  WorkbookWindow shown(path);
  bool created = shown.create();
  MSG message;
  while (created && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Gives the window a dialog's keys: Tab moves between controls, Enter presses Close and Esc
    // arrives in procedure as IDCANCEL.
    if (IsDialogMessageW(shown.window_, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The controls use the font until they are destroyed, so it is deleted only after the loop.
  DeleteObject(shown.font_);
  return created ? 0 : 1;
}

bool WorkbookWindow::create()
{
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_INFORMATION));
  // A system colour stands in for a brush only when 1 is added to its index.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kWorkbookWindowClass;
  RegisterClassW(&window_class);
  std::wstring title = file_name_of(path_) + L" - workbook to edit";
  // Created hidden and without a size, as lay_out works out the size before ShowWindow. The last
  // argument hands this object to WM_NCCREATE.
  HWND window = CreateWindowExW(0, kWorkbookWindowClass, title.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), this);
  if (!window)
    return false;
  window_ = window;
  lay_out(window);
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  SetTimer(window, kCheckTimer, kWorkbookCheckMilliseconds, nullptr);
  return true;
}

// Stacks the controls from the top, with y as the next free position, then fits the frame to the
// height reached and centres it.
void WorkbookWindow::lay_out(HWND window)
{
  std::wstring paths = paths_text(path_);
  HWND heading = add_control(window, L"STATIC", kHeading, SS_LEFT | SS_NOPREFIX, kHeadingId, font_);
  HWND where = add_control(window, L"EDIT", paths.c_str(),
                           WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, kPathId, font_);
  HWND steps = add_control(window, L"STATIC", kSteps, SS_LEFT | SS_NOPREFIX, kStepsId, font_);
  HWND close = add_control(window, L"BUTTON", L"Close", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, font_);

  const int width = kClientWidth - 2 * kMargin;
  const int line = text_height(window, font_, nullptr, width);
  int y = kMargin;
  const int heading_height = text_height(window, font_, kHeading, width);
  MoveWindow(heading, kMargin, y, width, heading_height, FALSE);
  y += heading_height + kGap / 2;
  const int path_height = kPathLines * line + kGap;
  MoveWindow(where, kMargin, y, width, path_height, FALSE);
  y += path_height + kGap;
  const int steps_height = text_height(window, font_, kSteps, width);
  MoveWindow(steps, kMargin, y, width, steps_height, FALSE);
  y += steps_height + kGap;
  // Right-aligned: 600 - 12 - 88 puts the left edge at 500.
  MoveWindow(close, kClientWidth - kMargin - kButtonWidth, y, kButtonWidth, kButtonHeight, FALSE);
  y += kButtonHeight + kMargin;

  RECT frame = {0, 0, kClientWidth, y};
  // Adds the caption and borders around the client area. left and top turn negative, so the
  // frame's size is taken from the differences.
  AdjustWindowRect(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), FALSE);
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int frame_width = frame.right - frame.left;
  const int frame_height = frame.bottom - frame.top;
  MoveWindow(window, work.left + (work.right - work.left - frame_width) / 2,
             work.top + (work.bottom - work.top - frame_height) / 2, frame_width, frame_height, FALSE);
  SetFocus(close);
}

LRESULT CALLBACK WorkbookWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  // Null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO; these go on to
  // DefWindowProcW.
  auto* shown = reinterpret_cast<WorkbookWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
  case WM_COMMAND:
    if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
      DestroyWindow(window);
      return 0;
    }
    break;
  case WM_TIMER:
    if (wparam == kCheckTimer && shown && file_gone(shown->path_))
      DestroyWindow(window);
    return 0;
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}
