/*
 * Runs the server as an exporting client does and checks what the user gets to see after a save. A
 * helper makes and saves a workbook and lets go of it; the tests then look for top-level windows
 * whose texts hold the file's path, or for the effect of the program registered for .xls files.
 * Showing happens outside the client's calls, so results are polled with a time limit. The fixture
 * removes the files and registry keys it made, and the tests first make sure that no other program
 * opens .xls files.
 */
#include "AutomationClient.h"
#include "DispatchIds.h"
#include "InprocLibrary.h"
#include "ShownWorkbooks.h"
#include "ServerRegistration.h"
#include "WindowDriver.h"
#include "WorkbookWindow.h"
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <algorithm>
#include <vector>

namespace {

// Long enough for any showing program to start; only one that never shows
// anything reaches it.
constexpr DWORD kShowWaitMilliseconds = 30000;
// What tailor's export asks for: the in-process server where there is one.
constexpr DWORD kExportContext = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;

// The process id keeps test runs at the same time apart: process 1234 asking for preset.xls gets
// shown-1234-preset.xls in the temporary folder.
std::wstring shown_file_path(const wchar_t* name)
{
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + L"shown-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
}

std::wstring text_of(HWND window)
{
  wchar_t text[2048] = {};
  DWORD_PTR length = 0;
  // WM_GETTEXT is sent directly because GetWindowText does not fetch the text of a control in
  // another process. A hung window costs at most about five seconds and gives an empty text, since
  // the buffer starts zeroed.
  SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
  return text;
}

// Every text a window and its controls show, one after the other.
std::wstring texts_of(HWND window)
{
  std::wstring texts = text_of(window);
  // Visits direct children only; controls inside other controls are not read.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    texts += L"\n" + text_of(child);
  return texts;
}

// The workbook windows that name path.
std::vector<HWND> windows_naming(const std::wstring& path)
{
  std::vector<HWND> found;
  HWND window = nullptr;
  // Each search goes on behind the window found last; null starts it at the first top-level window
  // and also ends the loop.
  while ((window = FindWindowExW(nullptr, window, kWorkbookWindowClass, nullptr)) != nullptr)
    if (IsWindowVisible(window) && texts_of(window).find(path) != std::wstring::npos)
      found.push_back(window);
  return found;
}

bool xls_files_have_a_program()
{
  DWORD size = 0;
  // With no buffer the call only reports the length needed and returns S_FALSE, which SUCCEEDED
  // accepts; a missing association is an error code.
  return SUCCEEDED(AssocQueryStringW(ASSOCF(0), ASSOCSTR_COMMAND, L".xls", L"open", nullptr, &size));
}

// The prefix's registration (register.sh) hands .xls files to the host's
// spreadsheet program where the host has one, and writes this again at
// every start of a session.
void forget_the_hosts_spreadsheet_program()
{
  SHDeleteKeyW(HKEY_CLASSES_ROOT, L"korvo.HostWorkbook");
}

// An export as tailor makes it: the application is handed to the user
// (Visible, UserControl), the workbook saved, and every object released
// without Quit.
void export_workbook(const std::wstring& path)
{
  // The assertions need a function that returns void, and a failed one leaves this function, not
  // the test that called it.
  HRESULT code = E_FAIL;
  Dispatch application = Dispatch::create(L"Excel.Application", code, kExportContext);
  ASSERT_TRUE(application) << std::hex << code;
  Dispatch workbook = application.object(kDispidWorkbooks).object(kDispidAdd, {Variant::missing()});
  Dispatch sheet = workbook.object(kDispidWorksheets).object(kDispidItem, {Variant(L"sheet1")});
  sheet.object(kDispidCells).put(kDispidItem, Variant(L"*block"), {Variant::of_unsigned(2), Variant::of_unsigned(1)});
  // Both properties are set before the save, so the workbook has no file to show until SaveAs
  // writes one.
  ASSERT_EQ(S_OK, application.put(kDispidVisible, Variant::of_bool(true)).code);
  ASSERT_EQ(S_OK, application.put(kDispidUserControl, Variant::of_bool(true)).code);
  ASSERT_EQ(S_OK, workbook.call(kDispidSaveAs, {Variant(path.c_str())}).code);
}

// Keeps the list of files a test uses and whether it registered a program for .xls files, so that
// cleaning up also happens after a failed assertion.
class ShownWorkbook : public ::testing::Test {
protected:
  void TearDown() override
  {
    if (associated_) {
      SHDeleteKeyW(HKEY_CLASSES_ROOT, L".xls");
      SHDeleteKeyW(HKEY_CLASSES_ROOT, kTestSheetKind);
    }
    for (const std::wstring& path : paths_) {
      // DeleteFile refuses a read-only file, so the attribute is cleared first. Files that were
      // never made just fail to delete.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    }
  }

  std::wstring path(const wchar_t* name)
  {
    paths_.push_back(shown_file_path(name));
    return paths_.back();
  }

  // Makes command the program that opens .xls files until the test ends.
  void associate_xls_files(const std::wstring& command)
  {
    // Set before the first write, so that TearDown also removes a registration that was only half
    // made.
    associated_ = true;
    // RegSetValueW creates the key if needed and sets its default value: .xls names the kind, and
    // the kind's shell\open\command holds the command line.
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueW(HKEY_CLASSES_ROOT, L".xls", REG_SZ, kTestSheetKind, 0));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueW(HKEY_CLASSES_ROOT, (std::wstring(kTestSheetKind) + L"\\shell\\open\\command").c_str(),
                                          REG_SZ, command.c_str(), 0));
  }

  static constexpr const wchar_t* kTestSheetKind = L"KorvoTest.Sheet";
  std::vector<std::wstring> paths_;
  bool associated_ = false;
};

}

TEST(InprocessServer, TheServerLoadsIntoItsClientsProcessAndAnswersThere)
{
  HRESULT code = E_FAIL;
  Dispatch application = Dispatch::create(L"Excel.Application", code, CLSCTX_INPROC_SERVER);
  ASSERT_TRUE(application) << std::hex << code;
  // An answer alone could come from another process; the module being loaded here shows that the
  // server runs in this one.
  EXPECT_NE(nullptr, GetModuleHandleW(kInprocLibrary));
  Dispatch sheet = application.object(kDispidWorkbooks)
                     .object(kDispidAdd)
                     .object(kDispidWorksheets)
                     .object(kDispidItem, {Variant::of_short(1)});
  Dispatch cells = sheet.object(kDispidCells);
  EXPECT_EQ(S_OK, cells.put(kDispidItem, Variant(L"in process"), {Variant::of_long(3), Variant::of_long(2)}).code);
  Variant value = cells.object(kDispidItem, {Variant::of_long(3), Variant::of_long(2)}).call(kDispidValue2).value;
  EXPECT_EQ(L"in process", value.text());
  EXPECT_EQ(S_OK, application.call(kDispidQuit).code);
}

// Follows one window through its life: it appears after the export, stays without the client, is
// replaced by a second export to the same path and goes when the file is deleted. A workbook saved
// by an application never made visible must bring up no window.
TEST_F(ShownWorkbook, AVisibleApplicationShowsItsSavedWorkbookInAWindowThatOutlivesTheRelease)
{
  forget_the_hosts_spreadsheet_program();
  ASSERT_FALSE(xls_files_have_a_program()) << "this test needs a machine where no program opens .xls files";
  const std::wstring hidden = path(L"hidden.xls");
  {
    HRESULT code = E_FAIL;
    Dispatch application = Dispatch::create(L"Excel.Application", code, kExportContext);
    ASSERT_TRUE(application) << std::hex << code;
    ASSERT_EQ(S_OK, application.object(kDispidWorkbooks).object(kDispidAdd).call(kDispidSaveAs, {Variant(hidden.c_str())}).code);
  }
  const std::wstring shown = path(L"preset.xls");
  export_workbook(shown);
  // Lets COM unload the in-process library once its objects are gone, so the window must not
  // depend on the client keeping it loaded.
  CoFreeUnusedLibraries();

  ASSERT_TRUE(windriver::wait_until([&] { return windows_naming(shown).size() == 1; }, kShowWaitMilliseconds))
    << "no window shows the workbook";
  HWND window = windows_naming(shown).front();
  const std::wstring texts = texts_of(window);
  EXPECT_NE(std::wstring::npos, texts.find(L"shown-" + std::to_wstring(GetCurrentProcessId()) + L"-preset.xls -"))
    << "the title names the file";
  EXPECT_NE(std::wstring::npos, texts.find(L"\u4fdd\u5b58")) << "it says where the workbook goes back";
  // Checked only after the other window has appeared, when the hidden workbook, saved earlier, has
  // had at least as long to show.
  EXPECT_TRUE(windows_naming(hidden).empty()) << "an application the user was not given shows nothing";
  // The user owns the workbook now: it stays while the client is gone.
  Sleep(2 * kWorkbookCheckMilliseconds);
  EXPECT_TRUE(IsWindowVisible(window));

  // Exported anew to the same file: one window, the new one.
  export_workbook(shown);
  // Both conditions must hold at once, as the old and the new window may overlap for a moment or
  // there may be none in between.
  EXPECT_TRUE(windriver::wait_until([&] { return !IsWindow(window) && windows_naming(shown).size() == 1; },
                                    kShowWaitMilliseconds))
    << windows_naming(shown).size() << " windows show the workbook";

  // Taken in and deleted: nothing left to show.
  SetFileAttributesW(shown.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(DeleteFileW(shown.c_str()));
  EXPECT_TRUE(windriver::wait_until([&] { return windows_naming(shown).empty(); }, kShowWaitMilliseconds))
    << "the window stays after the file went";
}

TEST_F(ShownWorkbook, TheProgramThatOpensXlsFilesGetsTheWorkbookInsteadOfTheWindow)
{
  forget_the_hosts_spreadsheet_program();
  // Stops before anything is registered: TearDown deletes the whole .xls key and would take a real
  // association with it.
  ASSERT_FALSE(xls_files_have_a_program()) << "the machine's own program for .xls files would be replaced";
  const std::wstring shown = path(L"opened.xls");
  // Taken from path() as well, so that the copy is deleted along with the workbook.
  const std::wstring copy = path(L"copy.xls");
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  // The stand-in for a spreadsheet program copies what it is given to open.
  const std::wstring command = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c copy /y \"%1\" \"" + copy + L"\"";
  associate_xls_files(command);
  export_workbook(shown);
  EXPECT_TRUE(windriver::wait_until(
    [&] { return GetFileAttributesW(copy.c_str()) != INVALID_FILE_ATTRIBUTES; }, kShowWaitMilliseconds))
    << "the program was not given the workbook";
  // The copy exists by now, so the program has been started and a window shown besides it would be
  // wrong.
  EXPECT_TRUE(windows_naming(shown).empty());
}

// Separates saving from showing: with the showing program missing, SaveAs still succeeds and
// writes the file, while setting Visible afterwards reports the failure. Once the program is in
// place, another save shows the workbook.
TEST_F(ShownWorkbook, ASavedWorkbookThatCannotBeShownIsSavedAllTheSameAndShownAtTheNextSave)
{
  forget_the_hosts_spreadsheet_program();
  ASSERT_FALSE(xls_files_have_a_program()) << "this test needs a machine where no program opens .xls files";
  // The library alone in a folder: the program that shows workbooks is not beside it.
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  const std::wstring folder = std::wstring(temporary) + L"standin-alone-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring alone = folder + L"\\" + kInprocLibrary;
  const std::wstring program = folder + L"\\" + kShowingProgram;
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(InprocLibrary::built_path().c_str(), alone.c_str(), FALSE));
  const std::wstring shown = path(L"unshown.xls");
  {
    // Loaded by path and not through COM, which would use the registered library, with its own
    // folder. The inner block releases the objects and then the library, in reverse order of
    // declaration, before the files are deleted.
    InprocLibrary library(alone);
    ASSERT_TRUE(library);
    Dispatch application = library.application();
    ASSERT_TRUE(application);
    Dispatch workbook = application.object(kDispidWorkbooks).object(kDispidAdd);
    ASSERT_EQ(S_OK, application.put(kDispidVisible, Variant::of_bool(true)).code) << "nothing saved to show yet";

    // The application is already visible, so this save also tries to show the workbook; that
    // failure must not turn into a failed save.
    CallOutcome saved = workbook.call(kDispidSaveAs, {Variant(shown.c_str())});
    EXPECT_EQ(S_OK, saved.code) << std::string(saved.description.begin(), saved.description.end());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(shown.c_str()));
    // Visible is already true; setting it again asks for the show once more, and this time the
    // caller hears of the failure.
    CallOutcome visible = application.put(kDispidVisible, Variant::of_bool(true));
    EXPECT_EQ(DISP_E_EXCEPTION, visible.code);
    EXPECT_NE(std::wstring::npos, visible.description.find(L"cannot be shown")) << "a show it asked for says why not";

    // The program is there now: the next save shows the workbook.
    std::wstring built_program = EXCEL_STANDIN_EXE;
    std::replace(built_program.begin(), built_program.end(), L'/', L'\\');
    ASSERT_TRUE(CopyFileW(built_program.c_str(), program.c_str(), FALSE));
    EXPECT_EQ(S_OK, workbook.call(kDispidSaveAs, {Variant(shown.c_str())}).code);
    EXPECT_TRUE(windriver::wait_until([&] { return windows_naming(shown).size() == 1; }, kShowWaitMilliseconds))
      << "the show was not tried again";
    EXPECT_EQ(S_OK, application.call(kDispidQuit).code);
  }
  SetFileAttributesW(shown.c_str(), FILE_ATTRIBUTE_NORMAL);
  // Deleting the workbook closes its window, which in turn lets the showing program end.
  DeleteFileW(shown.c_str());
  EXPECT_TRUE(windriver::wait_until([&] { return windows_naming(shown).empty(); }, kShowWaitMilliseconds));
  // Windows does not delete the file of a running program, so a successful delete shows that it
  // has ended. A file already gone counts as well.
  EXPECT_TRUE(windriver::wait_until([&] { return DeleteFileW(program.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND; },
                                    kShowWaitMilliseconds))
    << "the showing program did not end";
  DeleteFileW(alone.c_str());
  // Removes only an empty folder, so the program and the library have to be deleted first.
  RemoveDirectoryW(folder.c_str());
}
