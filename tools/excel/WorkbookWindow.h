#pragma once
#include <windows.h>
#include <string>

// The window class of the workbook window, by which tests find it.
constexpr const wchar_t* kWorkbookWindowClass = L"KorvoWorkbookWindow";
// How often the window looks whether its workbook is still there.
constexpr UINT kWorkbookCheckMilliseconds = 1000;

// Where no program opens .xls files, the window that shows the user a
// workbook instead: where the file is (on Wine also on the host's own
// disk), how to edit it, and that 保存 in tailor's New Format dialog takes
// it back. It closes by itself once the file is gone (taken in and
// deleted, or replaced by a new export).
class WorkbookWindow {
public:
  // Shows the window for path and returns when it closes.
  static int run(const std::wstring& path);

private:
  explicit WorkbookWindow(std::wstring path);
  bool create();
  void lay_out(HWND window);
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  std::wstring path_;
  HFONT font_ = nullptr;
  HWND window_ = nullptr;
};
