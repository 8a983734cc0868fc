/*
 * Exercises popup menu windows, the bar that holds their items, and the store and id pool that
 * work beside them. The bar, store and pool cases call the classes directly with menus built on
 * the spot, while the PopupMenuTest cases open real popups over a visible frame. Those send
 * keyboard and mouse input through the system, so the frame has to be in front, and they pump
 * messages until the effect shows. The frame is the shared witness: it notes commands, popups
 * reported as active and whether a popup was alive when a command came. State that outlives one
 * case, such as the customise mode or the registry value, is put back.
 */
#include "toolbars/CVrxPPopupMenu.h"

#include "app/AfxRegisterWndClass.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPStoredMenuBar.h"

#include "docking/VrxPBarStyles.h"
#include "docking/tests/SentMessageCounter.h"
#include "themes/CVrxPVisualManager.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include "TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace
{
// Copy, a checked Wrap, a greyed Paste, a separator and a More submenu.
HMENU MakePopup()
{
    // Appending hMore with MF_POPUP hands it to hPopup, so one DestroyMenu on the returned handle
    // frees both. The caller owns that handle. Tests rely on the order here: Copy is position 0
    // and More is position 4, with the separator counted at 3.
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, 300, "&Deeper");
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 100, "&Copy");
    ::AppendMenu(hPopup, MF_STRING | MF_CHECKED, 101, "&Wrap");
    ::AppendMenu(hPopup, MF_STRING | MF_GRAYED, 102, "&Paste");
    ::AppendMenu(hPopup, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hPopup, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    return hPopup;
}

TEST(PopupMenuBarTest, TakesTheItemsAndTheirStatesFromAMenu)
{
    HMENU hPopup = MakePopup();
    CVrxPPopupMenuBar bar;
    // A null handle is refused with FALSE before the same bar is filled from a real menu.
    EXPECT_FALSE(bar.FillFromMenu(NULL));
    ASSERT_TRUE(bar.FillFromMenu(hPopup));
    ASSERT_EQ(5, bar.ButtonCount());
    EXPECT_EQ(100u, bar.ButtonAt(0)->commandId);
    EXPECT_NE(0u, bar.ButtonAt(1)->style & CVrxPToolbarButton::styleChecked);
    EXPECT_NE(0u, bar.ButtonAt(2)->style & CVrxPToolbarButton::styleDisabled);
    EXPECT_TRUE(bar.ButtonAt(3)->IsSeparator());
    // An item with a submenu becomes a different button class, so the cast tells whether the bar
    // recognised the popup entry. A plain button would give null here.
    const CVrxPToolbarMenuButton* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(bar.ButtonAt(4));
    ASSERT_NE(nullptr, pMore);
    ASSERT_EQ(1, pMore->SubItems().GetCount()) << "the submenu's items are the item's own copies";
    EXPECT_EQ(300u, pMore->SubItem(0)->commandId);

    // The way back: the bar's five buttons become a new menu with the same positions, ids and
    // check and grey states.
    HMENU hBuilt = bar.BuildMenuHandle();
    ASSERT_EQ(5, ::GetMenuItemCount(hBuilt));
    EXPECT_EQ(101u, ::GetMenuItemID(hBuilt, 1));
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 1, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 2, MF_BYPOSITION) & MF_GRAYED);
    // The built menu must have its own submenu handle. Both menus are destroyed below and
    // DestroyMenu takes submenus along, so a shared submenu would be destroyed twice.
    HMENU hBuiltMore = ::GetSubMenu(hBuilt, 4);
    ASSERT_NE(static_cast<HMENU>(NULL), hBuiltMore);
    EXPECT_NE(::GetSubMenu(hPopup, 4), hBuiltMore) << "the submenu is a copy the caller owns";
    EXPECT_EQ(300u, ::GetMenuItemID(hBuiltMore, 0));
    ::DestroyMenu(hBuilt);
    ::DestroyMenu(hPopup);
}

// A menu that cannot be read leaves the bar empty: the items of the menu it
// showed before are not this one's.
TEST(PopupMenuBarTest, AMenuThatCannotBeReadLeavesTheBarEmpty)
{
    // Destroyed before use, so the handle is not null and yet names no menu. A test for null alone
    // would let it through.
    HMENU hGone = ::CreatePopupMenu();
    ::DestroyMenu(hGone);
    const struct
    {
        const char* why;
        HMENU hMenu;
        BOOL bPalette;
    } cases[] = {
        {"no menu", NULL, FALSE},
        {"a destroyed menu", hGone, FALSE},
        {"no menu for a palette", NULL, TRUE},
    };
    for (const auto& c : cases)
    {
        // The bar is filled from a good menu first, so the zero count at the end can come only
        // from the refused fill and not from a bar that was empty anyway.
        HMENU hPopup = MakePopup();
        CVrxPPopupMenuBar bar;
        ASSERT_TRUE(bar.FillFromMenu(hPopup)) << c.why;
        ::DestroyMenu(hPopup);
        // The source menu is already destroyed at this point; the buttons remain because they are
        // the bar's own.
        ASSERT_GT(bar.ButtonCount(), 0) << c.why;
        // Set after the good fill, so that just the failing call runs in palette mode.
        bar.paletteMode = c.bPalette;
        EXPECT_FALSE(bar.FillFromMenu(c.hMenu)) << c.why;
        EXPECT_EQ(0, bar.ButtonCount()) << c.why;
    }
}

// The menu store's files in the temporary folder.
int StoreFileCount()
{
    char folder[MAX_PATH] = "";
    ::GetTempPath(sizeof(folder), folder);
    // The pattern matches by prefix alone and also finds files left by others in the folder.
    // Callers therefore compare with a count taken at their start and do not expect an absolute
    // number.
    const CString pattern = CString(folder) + CVrxPMenuStore::tempFilePrefix + "*.tmp";
    WIN32_FIND_DATA found;
    HANDLE hFind = ::FindFirstFile(pattern, &found);
    // No match is reported as INVALID_HANDLE_VALUE, which is not a search to be closed.
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    int nCount = 0;
    // FindFirstFile has already delivered one file, so the count goes up before the next one is
    // asked for.
    do
        nCount++;
    while (::FindNextFile(hFind, &found));
    ::FindClose(hFind);
    return nCount;
}

// The user's submenu delay as the registry holds it: a missing value keeps
// 500 ms, one that is no number (an empty one too) opens submenus at once,
// and none waits longer than 5000 ms, a negative one included.
TEST(SubmenuDelayTest, TheUsersValueIsANumberOfAtMost5000Milliseconds)
{
    HKEY hKey = NULL;
    // Opens the key if it exists and creates it otherwise, with write access because the cases
    // below change the value itself.
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0,
                                              KEY_READ | KEY_WRITE, nullptr, &hKey, nullptr));
    char saved[64] = {};
    // Goes in as the room in the buffer and comes back as the number of bytes read. That count is
    // used again to write the user's own value back at the end.
    DWORD dwSize = sizeof(saved);
    const BOOL bHadValue = ::RegQueryValueEx(hKey, "MenuShowDelay", nullptr, nullptr,
                                             reinterpret_cast<BYTE*>(saved), &dwSize) == ERROR_SUCCESS;
    const struct
    {
        const char* pszValue;
        int nDelay;
    } cases[] = {{nullptr, 500}, {"", 0}, {"soon", 0}, {"0", 0}, {"250", 250}, {"7000", 5000}, {"-1", 5000}};
    for (const auto& c : cases)
    {
        // The first case has a null string, which stands for deleting the value, so the trace
        // needs a text of its own for it.
        SCOPED_TRACE(c.pszValue != nullptr ? c.pszValue : "no value");
        if (c.pszValue == nullptr)
            ::RegDeleteValue(hKey, "MenuShowDelay");
        else
            ::RegSetValueEx(hKey, "MenuShowDelay", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.pszValue),
                            static_cast<DWORD>(std::strlen(c.pszValue) + 1));
        // An EXPECT on purpose: an ASSERT would return from the test here and leave the case's
        // value in the user's registry.
        EXPECT_EQ(c.nDelay, CVrxPPopupMenuBar::ReadSubmenuDelay());
    }
    if (bHadValue)
        ::RegSetValueEx(hKey, "MenuShowDelay", 0, REG_SZ, reinterpret_cast<const BYTE*>(saved), dwSize);
    else
        ::RegDeleteValue(hKey, "MenuShowDelay");
    ::RegCloseKey(hKey);
}

TEST(MenuStoreTest, KeepsTheItemsOfEachMenu)
{
    // Taken before anything is stored; the later counts are differences from it.
    const int nFilesBefore = StoreFileCount();
    CVrxPMenuStore store;
    HMENU hPopup = MakePopup();
    CVrxPPopupMenuBar empty;
    EXPECT_FALSE(store.Store(hPopup, &empty)) << "a bar without buttons stores nothing";
    EXPECT_FALSE(store.HasStored(hPopup));

    CVrxPPopupMenuBar bar;
    bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "&Copy"));
    bar.InsertSeparatorAt();
    bar.InsertButtonCopy(CVrxPToolbarButton(102, -1, "&Paste"));
    ASSERT_TRUE(store.Store(hPopup, &bar));
    // IsStoring is static, so it describes no single store. It must be off again once Store has
    // returned.
    EXPECT_FALSE(CVrxPMenuStore::IsStoring());

    CVrxPPopupMenuBar restored;
    // Restore finds the record by the menu handle and fills a bar other than the one stored, so
    // nothing can be left over from the original.
    ASSERT_TRUE(store.Restore(hPopup, &restored));
    ASSERT_EQ(3, restored.ButtonCount());
    EXPECT_STREQ("&Copy", (LPCTSTR)restored.ButtonAt(0)->text);
    EXPECT_TRUE(restored.ButtonAt(1)->IsSeparator());
    EXPECT_EQ(102u, restored.ButtonAt(2)->commandId);
    EXPECT_TRUE(restored.ButtonAt(2)->visible);

    // The bar goes from three buttons to two and is stored under the same handle. The restored bar
    // still holds three from before, so a count of 2 shows that Restore replaces the buttons;
    // appending would give 5.
    bar.RemoveButtonAt(0);
    ASSERT_TRUE(store.Store(hPopup, &bar));
    ASSERT_TRUE(store.Restore(hPopup, &restored));
    EXPECT_EQ(2, restored.ButtonCount()) << "a second store replaces the first";

    EXPECT_EQ(1, StoreFileCount() - nFilesBefore) << "one temporary file per stored menu";
    EXPECT_TRUE(store.Discard(hPopup));
    EXPECT_EQ(nFilesBefore, StoreFileCount()) << "a discarded menu leaves no file behind";
    // The first Discard removed the entry, so a second one finds nothing and says so, as does
    // Restore.
    EXPECT_FALSE(store.Discard(hPopup));
    EXPECT_FALSE(store.Restore(hPopup, &restored));
    ::DestroyMenu(hPopup);
}

TEST(MenuStoreTest, TheStoredFileIsTheRecordTheWindowFreeReaderTakes)
{
    CVrxPMenuStore store;
    HMENU hPopup = MakePopup();
    CVrxPPopupMenuBar bar;
    // A top alignment is set so that the record holds a value other than zero to compare with.
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_ALIGN_TOP);
    bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "&Copy"));
    CVrxPToolbarButton hidden(102, -1, "&Paste");
    // Hidden, since a flag that was left out of the record and defaulted to visible would go
    // unnoticed with a visible button.
    hidden.visible = FALSE;
    bar.InsertButtonCopy(hidden);
    ASSERT_TRUE(store.Store(hPopup, &bar));

    std::vector<BYTE> bytes;
    ASSERT_TRUE(store.StoredBytes(hPopup, bytes));
    CVrxPStoredMenuBar read;
    // Reads from plain bytes into a plain record, with neither a store object nor a bar involved.
    ASSERT_TRUE(CVrxPMenuStore::ReadStoredBar(bytes, read));
    EXPECT_EQ(static_cast<int>(CBRS_ALIGN_TOP), read.alignment);
    ASSERT_EQ(2, read.buttons.GetCount());
    const CVrxPToolbarButton* pPaste = static_cast<const CVrxPToolbarButton*>(read.buttons.GetTail());
    EXPECT_EQ(102u, pPaste->commandId);
    EXPECT_FALSE(pPaste->visible) << "the stored file always carries the visible flag";
    // Nothing was stored under this handle value. The lookup has to fail rather than hand back the
    // bytes of another menu.
    EXPECT_FALSE(store.StoredBytes(reinterpret_cast<HMENU>(0x1234), bytes));
    ::DestroyMenu(hPopup);
}

// A bar that stores what an intact bar would, then damaged.
class DamagingBar : public CVrxPPopupMenuBar
{
public:
    // Must be set before the bar is stored: Serialize calls it without a check, and calling an
    // empty std::function throws.
    std::function<void(std::vector<BYTE>&)> damage;

    // Storing takes a detour: the base class writes into a memory file, the damage is applied to
    // those bytes, and the result goes to the real archive as raw bytes. Loading is left to the
    // base class.
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring())
        {
            CVrxPPopupMenuBar::Serialize(ar);
            return;
        }
        CMemFile file;
        {
            // The inner block ends this archive before the file's length is read. An archive
            // buffers what it writes, and bytes still in the buffer would be lacking from the
            // copy.
            CArchive inner(&file, CArchive::store);
            CVrxPPopupMenuBar::Serialize(inner);
        }
        std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
        // Writing left the file position at the end, where a read would return nothing.
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        damage(bytes);
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
};

TEST(MenuStoreTest, ADamagedStoredFileLeavesTheBarAsItWas)
{
    // The tail after the buttons: text labels, title "", fitted length.
    const size_t nTail = 4 + 1 + 4;
    // The cuts count back from the end with the nine tail bytes. The first leaves 2 of the 9, so
    // the buttons are whole and the first tail value is half there; the second drops the tail and
    // 3 more bytes, which fall in the last button. The flag and alignment cases change a low byte
    // in place and keep the length. Trailing garbage leaves the whole record readable, so it is
    // refused only if the reader also checks that nothing follows.
    const struct
    {
        const char* pszName;
        std::function<void(std::vector<BYTE>&)> damage;
    } cases[] = {
        {"cut after the buttons", [nTail](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() - nTail + 2); }},
        {"cut in the last button", [nTail](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() - nTail - 3); }},
        {"visible flag 7", [](std::vector<BYTE>& bytes) { bytes[4] = 7; }},
        {"alignment with a foreign bit", [](std::vector<BYTE>& bytes) { bytes[0] = 1; }},
        {"trailing garbage", [](std::vector<BYTE>& bytes) { bytes.insert(bytes.end(), {1, 2, 3}); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CVrxPMenuStore store;
        HMENU hPopup = MakePopup();
        DamagingBar damaged;
        damaged.damage = c.damage;
        // Left alignment is stored so that a reader applying it before the refusal would change
        // the live bar's style.
        damaged.SetBarStyle(damaged.GetBarStyle() | CBRS_ALIGN_LEFT);
        damaged.InsertButtonCopy(CVrxPToolbarButton(100, -1, "&Copy"));
        damaged.InsertButtonCopy(CVrxPToolbarButton(101, -1, "&Wrap"));
        // Storing succeeds even with damaged bytes; it is Restore that has to detect them.
        ASSERT_TRUE(store.Store(hPopup, &damaged));

        CVrxPPopupMenuBar live;
        // An item that does not occur in the stored file, so the id check below can tell the bar's
        // own button from one that was read.
        live.InsertButtonCopy(CVrxPToolbarButton(300, -1, "&Deeper"));
        const DWORD dwStyleBefore = live.GetBarStyle();
        EXPECT_FALSE(store.Restore(hPopup, &live));
        EXPECT_FALSE(CVrxPMenuStore::IsStoring());
        ASSERT_EQ(1, live.ButtonCount()) << "no half-read buttons";
        EXPECT_EQ(300u, live.ButtonAt(0)->commandId);
        EXPECT_EQ(dwStyleBefore, live.GetBarStyle()) << "no alignment taken from a refused file";
        EXPECT_TRUE(store.HasStored(hPopup)) << "a refused file stays stored";
        ::DestroyMenu(hPopup);
    }
}

// A bar whose store fails part-way, as a full disk would make it.
class FailingBar : public CVrxPPopupMenuBar
{
public:
    void Serialize(CArchive& ar) override
    {
        // Just the storing direction throws, and it does so before a byte is written. Loading
        // behaves as in the base class.
        if (ar.IsStoring())
            AfxThrowFileException(CFileException::diskFull);
        CVrxPPopupMenuBar::Serialize(ar);
    }
};

TEST(MenuStoreTest, AFailedStoreKeepsTheMenusLastFileAndClosingTheStoreLeavesNoFile)
{
    const int nFilesBefore = StoreFileCount();
    HMENU hPopup = MakePopup();
    {
        CVrxPMenuStore store;
        CVrxPPopupMenuBar bar;
        bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "&Copy"));
        ASSERT_TRUE(store.Store(hPopup, &bar));

        FailingBar failing;
        // A different id from the bar stored before: getting 100 back proves that the earlier file
        // survived, where 300 would mean it was overwritten.
        failing.InsertButtonCopy(CVrxPToolbarButton(300, -1, "&Deeper"));
        // The exception thrown while serialising must end inside Store and come out as FALSE.
        EXPECT_FALSE(store.Store(hPopup, &failing));
        EXPECT_FALSE(CVrxPMenuStore::IsStoring());
        CVrxPPopupMenuBar restored;
        ASSERT_TRUE(store.Restore(hPopup, &restored)) << "the file stored before is still there";
        ASSERT_EQ(1, restored.ButtonCount());
        EXPECT_EQ(100u, restored.ButtonAt(0)->commandId);
        EXPECT_EQ(1, StoreFileCount() - nFilesBefore) << "the failed file went at once";

        // A second handle has an entry of its own beside the first, which makes two files. This
        // menu is destroyed while its file is still stored, so closing the store must remove files
        // without needing their menus.
        HMENU hOther = MakePopup();
        ASSERT_TRUE(store.Store(hOther, &bar));
        EXPECT_EQ(2, StoreFileCount() - nFilesBefore);
        ::DestroyMenu(hOther);
    }
    EXPECT_EQ(nFilesBefore, StoreFileCount()) << "a store that goes takes its files with it";
    ::DestroyMenu(hPopup);
}

// Queues the key's press and release together as system input. It returns before any window has
// handled them, so callers have to pump messages before they look at the result.
void PressKey(WORD vk)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = vk;
    // Copied before the flag is set, so the release names the same key as the press.
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// Takes screen coordinates, as GetWindowRect gives them. Whatever window is under the point gets
// the click.
void ClickAt(CPoint point)
{
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// A frame that notes, with each command, whether a popup window was still
// there when the command arrived.
class CommandOrderFrame : public TestMdiFrame
{
public:
    // Handles rather than object pointers, because a popup may be gone by the time a command
    // arrives and IsWindow can still be asked about an old handle. Open adds each popup, while
    // submenus are added by the tests that open them.
    std::vector<HWND> popups;
    // One entry for each command that reaches OnCommand, in order of arrival.
    std::vector<bool> popupAliveAtCommand;
    // Each popup the frame was told of as the active one, in turn.
    std::vector<CVrxPPopupMenu*> shown;
    // Counts the losses of activation, for which wParam is zero. Tests reset it and then wait for
    // it to rise.
    int applicationDeactivations = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ACTIVATEAPP && !wParam)
            applicationDeactivations++;
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
    BOOL OnPopupMenuShown(CVrxPPopupMenu* pPopup) override
    {
        shown.push_back(pPopup);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Two questions, since the active popup may already be cleared while a window of the chain
        // still exists. Either one counts as alive. For a command sent after everything closed,
        // the entry is false.
        bool bAlive = CVrxPPopupMenu::ActivePopup() != nullptr;
        for (HWND hPopup : popups)
            bAlive = bAlive || ::IsWindow(hPopup);
        // Noted before the base class handles the command, so that its handling cannot change the
        // answer.
        popupAliveAtCommand.push_back(bAlive);
        return TestMdiFrame::OnCommand(wParam, lParam);
    }
};

// Gives each test a visible frame with the focus and a menu handle that it cleans up. Tests that
// create their menu themselves can leave it in m_hMenu to have it destroyed.
class PopupMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "popups", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
        // The test frame handles its commands in OnCommand, not by map.
        frame.m_bAutoMenuEnable = FALSE;
        ::SetForegroundWindow(frame.GetSafeHwnd());
        ::SetFocus(frame.GetSafeHwnd());
        // Lets the activation and focus messages through before a test sends its first input.
        windriver::pump();
    }
    // The order matters: an open chain is closed while the frame it belongs to still exists, and
    // the menu is destroyed last, when no popup shows it. Tests that destroy the menu themselves
    // set the handle to NULL so that it is not destroyed a second time.
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        frame.DestroyWindow();
        ::DestroyMenu(m_hMenu);
    }

    // Opens the five-item menu at a screen position and returns the popup, or null if it could not
    // be created. The pointer is good only while the popup is open, so tests that go on afterwards
    // use its window handle or ActivePopup.
    CVrxPPopupMenu* Open(int x, int y, BOOL bTrack = FALSE)
    {
        m_hMenu = MakePopup();
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // Leaves the menu with the fixture, which destroys it in TearDown.
        pPopup->destroyMenuHandle = FALSE;
        pPopup->trackMode = bTrack;
        if (!pPopup->CreatePopup(&frame, x, y, m_hMenu, FALSE, TRUE))
            return nullptr;
        // From here on the frame's alive check covers this popup too.
        frame.popups.push_back(pPopup->GetSafeHwnd());
        windriver::pump();
        return pPopup;
    }

    // Has the form of a condition for pump_until, which takes it by name.
    static bool NoPopup() { return CVrxPPopupMenu::ActivePopup() == nullptr; }

    CommandOrderFrame frame;
    HMENU m_hMenu = NULL;
};

TEST_F(PopupMenuTest, DownAndEnterSendTheFirstItemAfterThePopupClosed)
{
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    EXPECT_NE(0, ::IsWindowVisible(pPopup->GetSafeHwnd()));
    EXPECT_NE(pPopup->GetSafeHwnd(), ::GetActiveWindow()) << "a popup never takes the activation";
    // With no item chosen yet, Down goes to the first one, Copy, and Enter runs it, hence command
    // 100.
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{100}), frame.commands);
    // One entry, false: by the time the command came there was neither an active popup nor the old
    // window.
    EXPECT_EQ((std::vector<bool>{false}), frame.popupAliveAtCommand);
    EXPECT_TRUE(NoPopup());
}

TEST_F(PopupMenuTest, RightOpensTheSubmenuAndItsCommandComesAfterEveryPopupClosed)
{
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    // Up from nothing wraps to the last item, the More submenu.
    PressKey(VK_UP);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    CVrxPPopupMenu* pSubmenu = pPopup->Submenu();
    // The submenu has a window of its own. Without this the check at the command would look for
    // the first popup's window alone.
    frame.popups.push_back(pSubmenu->GetSafeHwnd());
    EXPECT_EQ(pSubmenu, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(0, pSubmenu->MenuBar()->GetHotIndex()) << "the submenu opens with its first item chosen";
    CRect rectOwnerItems, rectSub;
    pPopup->MenuBar()->GetWindowRect(&rectOwnerItems);
    pSubmenu->GetWindowRect(&rectSub);
    // Measured from the edge of the owner's bar and not of its popup window, plus the offset the
    // current visual manager asks for.
    EXPECT_EQ(rectOwnerItems.right + CVrxPVisualManager::Instance()->QueryMenuOffset(), rectSub.left)
        << "the submenu opens to the right of its owner's items";

    PressKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{300}), frame.commands);
    EXPECT_EQ((std::vector<bool>{false}), frame.popupAliveAtCommand);
}

TEST_F(PopupMenuTest, EscapeClosesOnlyTheSubmenuThenThePopup)
{
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    // End goes to the last item, More, which Right then opens.
    PressKey(VK_END);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    // Opening the popups has already filled the list. Cleared here, it holds just what Escape
    // causes.
    frame.shown.clear();
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() == nullptr; }));
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(std::vector<CVrxPPopupMenu*>{pPopup}, frame.shown) << "the frame hears the popup is active again";
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(windriver::pump_until(NoPopup));
    EXPECT_TRUE(frame.commands.empty());
}

// A window of another thread, brought to the front as another program's
// would be: this thread's windows hear that the application lost the
// activation.
class WindowInFrontElsewhere
{
public:
    WindowInFrontElsewhere()
        : m_thread([this] {
              // Published first, because the destructor needs the id to post the quit message.
              m_threadId = ::GetCurrentThreadId();
              const HWND hWnd = ::CreateWindowEx(0, "STATIC", "elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500,
                                                 400, 200, 100, NULL, NULL, NULL, NULL);
              ::SetForegroundWindow(hWnd);
              // Published after the window was asked to the front, so a handle that is not null
              // means the request has been made.
              m_hWnd = hWnd;
              MSG msg;
              // The window needs its thread to dispatch messages for as long as it is shown.
              // GetMessage gives 0 for WM_QUIT and -1 on an error, and both end the loop.
              while (::GetMessage(&msg, NULL, 0, 0) > 0)
                  ::DispatchMessage(&msg);
              ::DestroyWindow(hWnd);
          })
    {
    }
    ~WindowInFrontElsewhere()
    {
        // Posting fails as long as the thread has not started or has no message queue yet, so it
        // is tried again every millisecond until the quit message is accepted.
        while (m_threadId == 0 || !::PostThreadMessage(m_threadId, WM_QUIT, 0, 0))
            ::Sleep(1);
        // The thread writes to this object's members, so it has to end before they go. A
        // std::thread destroyed without a join would also end the program.
        m_thread.join();
    }
    HWND Window() const { return m_hWnd; }

private:
    std::atomic<DWORD> m_threadId{0};
    std::atomic<HWND> m_hWnd{NULL};
    // Declared last because members are initialised in this order: the thread starts at once and
    // writes to the two atomics above.
    std::thread m_thread;
};

// Another program coming to the front closes an open menu, unless a command
// chosen from it is still being carried out (it may have opened that
// window) or the menus are being customised.
TEST_F(PopupMenuTest, AnotherProgramInFrontClosesTheMenuUnlessItsCommandRunsOrWhileCustomising)
{
    const struct
    {
        const char* name;
        BOOL customise;
        BOOL commandRunning;
        bool closes;
    } cases[] = {
        {"in use", FALSE, FALSE, true},
        {"its command running", FALSE, TRUE, false},
        {"customising", TRUE, FALSE, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::SetForegroundWindow(frame.GetSafeHwnd());
        // A case ends with another thread's window having been in front, so the frame must really
        // be back before the next popup opens.
        ASSERT_TRUE(windriver::pump_until([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }));
        CVrxPPopupMenu* pPopup = Open(100, 100);
        ASSERT_NE(nullptr, pPopup);
        const HWND hPopup = pPopup->GetSafeHwnd();
        CVrxPToolBar::customizeMode = c.customise;
        // Puts the chain into the state it has while a chosen command is carried out, without
        // running one.
        pPopup->MenuBar()->SetChainResult(c.commandRunning);
        frame.applicationDeactivations = 0;
        {
            WindowInFrontElsewhere other;
            // The window being in front is not enough. This thread hears of the lost activation by
            // message, possibly later, so the count has to rise as well.
            ASSERT_TRUE(windriver::pump_until([&] {
                return other.Window() != NULL && ::GetForegroundWindow() == other.Window() &&
                       frame.applicationDeactivations > 0;
            }));
            // What the deactivation posted is handled.
            windriver::pump();
            EXPECT_EQ(!c.closes, ::IsWindow(hPopup) != FALSE);
        }
        CVrxPToolBar::customizeMode = FALSE;
        // Two of the three cases leave the popup open. pPopup is used only after its window is
        // known to exist, and the running mark is taken back before the chain is closed.
        if (::IsWindow(hPopup))
        {
            pPopup->MenuBar()->SetChainResult(FALSE);
            pPopup->CloseChain();
        }
        windriver::pump();
        ::DestroyMenu(m_hMenu);
        // The next Open sets a new handle. After the last case, NULL keeps TearDown from
        // destroying this one again.
        m_hMenu = NULL;
    }
}

TEST_F(PopupMenuTest, AMnemonicRunsItsItemAndADisabledOneClosesWithoutCommand)
{
    ASSERT_NE(nullptr, Open(100, 100));
    PressKey('W');
    ASSERT_TRUE(windriver::pump_until(NoPopup));
    // The command comes after the popup has closed, so a wait for the closing alone may end too
    // early to see it.
    windriver::pump();
    EXPECT_EQ((std::vector<UINT>{101}), frame.commands);

    ASSERT_NE(nullptr, Open(100, 100));
    PressKey('P');
    ASSERT_TRUE(windriver::pump_until(NoPopup));
    windriver::pump();
    // The list still holds just the 101 of the first half. The pump before this check gives an
    // unwanted command the chance to arrive.
    EXPECT_EQ((std::vector<UINT>{101}), frame.commands) << "Paste is greyed";
}

TEST_F(PopupMenuTest, HoverOpensTheSubmenuAfterTheDelay)
{
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    CRect rectMore = pBar->ButtonAt(4)->rect;
    // Item rectangles are relative to the bar, whereas SetCursorPos takes screen coordinates.
    pBar->ClientToScreen(&rectMore);
    // Two moves: the first one the popup ignores (it came up under the pointer).
    ::SetCursorPos(rectMore.left + 10, rectMore.top + 2);
    windriver::pump_for(50);
    ::SetCursorPos(rectMore.left + 12, rectMore.CenterPoint().y);
    EXPECT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }))
        << "after " << CVrxPPopupMenuBar::SubmenuDelay() << " ms";
}

// The highlight leaving an item whose submenu is open marks the submenu as
// closing; it closes after the submenu delay unless the highlight comes
// back first. Customising, it closes at once and a submenu item pointed at
// opens at once.
TEST_F(PopupMenuTest, AnOpenSubmenuOutlivesTheHighlightForTheDelayButNotWhileCustomising)
{
    const int nMore = 4;
    // The highlight moves by the calls alone: the pointer stays off the
    // menu, whose closing submenu it would keep open on its item.
    ::SetCursorPos(5, 5);
    for (BOOL bCustomise : {FALSE, TRUE})
    {
        SCOPED_TRACE(bCustomise ? "customising" : "in use");
        CVrxPPopupMenu* pPopup = Open(100, 100);
        ASSERT_NE(nullptr, pPopup);
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        auto* pMore = dynamic_cast<CVrxPToolbarMenuButton*>(pBar->ButtonAt(nMore));
        ASSERT_NE(nullptr, pMore);
        // Opened by a direct call, so neither the hover delay nor the pointer plays a part in the
        // start of the test.
        pPopup->OpenSubmenu(nMore, FALSE);
        ASSERT_NE(nullptr, pPopup->Submenu());
        // Switched on once the submenu is open, so what differs between the two rounds is how the
        // highlight's move is handled.
        CVrxPToolBar::customizeMode = bCustomise;
        frame.shown.clear();
        pBar->SetHighlightedIndex(0);
        if (bCustomise)
        {
            EXPECT_EQ(nullptr, pPopup->Submenu()) << "closed at once";
            EXPECT_EQ(std::vector<CVrxPPopupMenu*>{pPopup}, frame.shown) << "the frame hears the popup is active again";
            pBar->SetHighlightedIndex(nMore);
            EXPECT_NE(nullptr, pPopup->Submenu()) << "opened at once";
        }
        else
        {
            EXPECT_NE(nullptr, pPopup->Submenu());
            // While in use, leaving the item only marks it. The submenu stays open until the delay
            // has run out.
            EXPECT_TRUE(pMore->closingMark);
            pBar->SetHighlightedIndex(nMore);
            EXPECT_FALSE(pMore->closingMark) << "back on its item";
            // Waits 200 ms beyond the delay: a close still pending from the first move would have
            // happened by then.
            windriver::pump_for(static_cast<DWORD>(CVrxPPopupMenuBar::SubmenuDelay()) + 200);
            EXPECT_NE(nullptr, pPopup->Submenu()) << "it stayed";
            pBar->SetHighlightedIndex(0);
            EXPECT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() == nullptr; })) << "closed after the delay";
        }
        CVrxPToolBar::customizeMode = FALSE;
        pPopup->CloseChain();
        ASSERT_TRUE(windriver::pump_until(NoPopup));
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
    }
}

// Left in a submenu moves its owner's keyboard index back: the submenu
// closes as the key is handled, not after the delay, the frame hears the
// owner is active again, and the owner's lit item stays the one that
// opened the submenu.
TEST_F(PopupMenuTest, LeftInASubmenuClosesItAtOnceAndItsItemStaysLit)
{
    const int nMore = 4;
    ::SetCursorPos(5, 5);
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    PressKey(VK_END);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    EXPECT_EQ(pPopup->Submenu(), CVrxPPopupMenu::ActivePopup());
    frame.shown.clear();
    // Set up before the key is sent, so that it cannot miss the press.
    const windriver::PressWatch press(VK_LEFT);
    PressKey(VK_LEFT);
    windriver::pump_until_pressed(press);
    // Checked straight after the press was handled, without waiting for the delay; a submenu
    // closed by the timer would still be open here.
    EXPECT_EQ(nullptr, pPopup->Submenu()) << "closed while the key was handled";
    EXPECT_EQ(std::vector<CVrxPPopupMenu*>{pPopup}, frame.shown);
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(nMore, pPopup->MenuBar()->GetHotIndex());
    // A submenu opening left pending on the lit item would show itself within this time.
    windriver::pump_for(static_cast<DWORD>(CVrxPPopupMenuBar::SubmenuDelay()) + 200);
    EXPECT_EQ(nullptr, pPopup->Submenu()) << "nothing opens after the delay";
    EXPECT_EQ(nMore, pPopup->MenuBar()->GetHotIndex());
}

// Left in the submenu of a menu whose only item opened it closes the
// submenu too: the owner has no other item to go to.
TEST_F(PopupMenuTest, LeftInTheSubmenuOfAMenuOfOneItemClosesIt)
{
    HMENU hDeeper = ::CreatePopupMenu();
    ::AppendMenu(hDeeper, MF_STRING, 300, "&Deeper");
    // Kept in m_hMenu so that TearDown destroys it, together with the submenu it owns. The popup
    // is told not to.
    m_hMenu = ::CreatePopupMenu();
    ::AppendMenu(m_hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hDeeper), "&More");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, m_hMenu, FALSE, TRUE));
    PressKey(VK_HOME);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    PressKey(VK_LEFT);
    EXPECT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() == nullptr; }));
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
}

// The pointer leaving a menu's items while one of them has its submenu
// open leaves that item lit: the pointer is on its way into the submenu.
TEST_F(PopupMenuTest, TheItemOfAnOpenSubmenuStaysLitWhenThePointerLeavesTheItems)
{
    const int nMore = 4;
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    pPopup->OpenSubmenu(nMore, FALSE);
    ASSERT_NE(nullptr, pPopup->Submenu());
    // Sent directly, so the result does not depend on where the pointer really is.
    pPopup->MenuBar()->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(nMore, pPopup->MenuBar()->GetHotIndex());
}

// In context help a press on a submenu item opens the submenu (so that its
// items can be asked about) and gives no help context of its own.
TEST_F(PopupMenuTest, InContextHelpAPressOnASubmenuItemOpensIt)
{
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    const CPoint point = pBar->ButtonAt(4)->rect.CenterPoint();
    // The point is in the bar's own coordinates. The answer -1 says there is no help context here,
    // and opening the submenu is the side effect waited for next.
    EXPECT_EQ(-1, pBar->SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y)));
    EXPECT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    EXPECT_EQ(4, pPopup->OpenSubmenuIndex());
}

TEST_F(PopupMenuTest, AClickOutsideClosesTheChainAndReachesTheWindowUnderIt)
{
    CWnd button;
    // A real child button with command id 555: if the click gets through to it, that command
    // arrives at the frame.
    ASSERT_TRUE(button.CreateEx(0, "BUTTON", "under", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(300, 200, 380, 240),
                                &frame, 555));
    // Brought to the top among the frame's children, so that no sibling covers it and takes the
    // click.
    button.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    PressKey(VK_END);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    CRect rectButton;
    button.GetWindowRect(&rectButton);
    ClickAt(rectButton.CenterPoint());
    EXPECT_TRUE(windriver::pump_until(NoPopup));
    // A wait of its own, as the popups may be gone before the button has reported its click.
    EXPECT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{555}), frame.commands) << "the button under the pointer was clicked";
}

TEST_F(PopupMenuTest, NearTheScreensCornerThePopupStaysInTheWorkArea)
{
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // Just 5 pixels from the corner, so the popup fits only if it is moved on both axes.
    CVrxPPopupMenu* pPopup = Open(work.right - 5, work.bottom - 5);
    ASSERT_NE(nullptr, pPopup);
    CRect rect;
    pPopup->GetWindowRect(&rect);
    EXPECT_FALSE(rect.IsRectEmpty());
    EXPECT_LE(rect.right, work.right);
    EXPECT_LE(rect.bottom, work.bottom);
    // The work area need not begin at 0, so left and top are compared with its own edges. Moving
    // the popup away from the corner must not push it out on the other side.
    EXPECT_GE(rect.left, work.left);
    EXPECT_GE(rect.top, work.top);
    PressKey(VK_END);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    CRect rectSub;
    pPopup->Submenu()->GetWindowRect(&rectSub);
    // One pixel of overlap with the owner's left edge is allowed.
    EXPECT_LE(rectSub.right, rect.left + 1) << "the submenu flips to the left of its owner";
    EXPECT_LE(rectSub.bottom, work.bottom);
}

// Each move is a round trip to the window system: the popup is placed and
// shown, its bar placed, and on closing the popup is hidden, nothing more.
TEST_F(PopupMenuTest, OpeningAndClosingMoveThePopupAndItsBarOnlyWhereTheyGo)
{
    std::map<HWND, VrxPWindowMessageCounts> opening;
    CVrxPPopupMenu* pPopup = nullptr;
    {
        const VrxPWindowMessageCounter counter;
        pPopup = Open(100, 100);
        // Read while the counter is still in scope.
        opening = VrxPCountedMessagesPerWindow();
    }
    ASSERT_NE(nullptr, pPopup);
    // The handles are taken while both windows exist. After closing they serve merely as keys into
    // the counts, pPopup itself being no longer used.
    const HWND hPopup = pPopup->GetSafeHwnd();
    const HWND hBar = pPopup->MenuBar()->GetSafeHwnd();
    std::map<HWND, VrxPWindowMessageCounts> closing;
    {
        const VrxPWindowMessageCounter counter;
        pPopup->DestroyWindow();
        windriver::pump();
        closing = VrxPCountedMessagesPerWindow();
    }
    ASSERT_TRUE(NoPopup());
    struct Expected
    {
        const char* what;
        long moved;
        long counted;
    };
    // The popup moves twice on opening, once to be placed and once to be shown, and its bar once.
    // On closing, hiding the popup is the one move. A window with no counted message has no entry,
    // and the map then supplies a zero, as expected of the bar on closing.
    for (const Expected& expected : {Expected{"the popup opening", 2, opening[hPopup].moved},
                                     Expected{"its bar while the popup opens", 1, opening[hBar].moved},
                                     Expected{"the popup closing", 1, closing[hPopup].moved},
                                     Expected{"its bar while the popup closes", 0, closing[hBar].moved}})
        EXPECT_EQ(expected.moved, expected.counted) << expected.what;
}

// The items are laid out once they have the room the popup gives them, each
// with its tip over it: not first in a bar that has no size yet.
TEST_F(PopupMenuTest, AnOpeningLaysItsItemsOutOnceWithTheirTips)
{
    CVrxPPopupMenu* pPopup = nullptr;
    int nAdded = 0;
    {
        // Filtered by window class because message numbers in this range are private to a class:
        // the same number sent to another control would mean something else.
        const SentMessageCounter counter(
            [](const CWPSTRUCT& sent) {
                char className[32] = "";
                return ::GetClassNameA(sent.hwnd, className, sizeof(className)) > 0 &&
                       lstrcmpiA(className, TOOLTIPS_CLASSA) == 0;
            },
            TTM_ADDTOOLA);
        pPopup = Open(100, 100);
        nAdded = counter.Count();
    }
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    CRect rectClient;
    pBar->GetClientRect(&rectClient);
    int nItems = 0;
    for (int i = 0; i < pBar->ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pItem = pBar->ButtonAt(i);
        if (pItem->IsSeparator())
            continue;
        nItems++;
        CRect rectInside;
        // The intersection equals the item's rectangle only if the item lies wholly inside the
        // bar. IntersectRect also fails for an empty rectangle, so an item that was not laid out
        // is caught as well.
        EXPECT_TRUE(rectInside.IntersectRect(pItem->rect, rectClient) && rectInside == pItem->rect) << i;
    }
    // Five entries less the separator, which has no tip.
    ASSERT_EQ(4, nItems);
    ASSERT_NE(nullptr, pBar->GetToolTip());
    EXPECT_EQ(nItems, pBar->GetToolTip()->SendMessage(TTM_GETTOOLCOUNT));
    // The control's own count shows 4 tips at the end. This one shows how many were added on the
    // way: a second layout that replaced them would leave 4 but have added 8.
    EXPECT_EQ(nItems, nAdded);
}

TEST_F(PopupMenuTest, AMenuTallerThanTheWorkAreaScrollsToTheChosenItem)
{
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    HMENU hTall = ::CreatePopupMenu();
    // The ids run from 1000 to 1059, so an item's index is its id less 1000.
    for (int i = 0; i < 60; i++)
    {
        CString text;
        text.Format("Item %d", i);
        ::AppendMenu(hTall, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, work.top + 10, hTall, FALSE, TRUE));
    windriver::pump();
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    EXPECT_LE(rectPopup.bottom, work.bottom);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // Makes sure the menu really needs scrolling; on a screen tall enough for 60 rows the checks
    // below would prove nothing.
    ASSERT_GT(pBar->ButtonAt(59)->rect.bottom, rectBar.bottom) << "60 items do not fit";
    PressKey(VK_END);
    ASSERT_TRUE(windriver::pump_until([&] { return pBar->GetHotIndex() == 59; }));
    // Item rectangles move with the scrolling: the same item that lay below the bar's edge now
    // ends within it.
    EXPECT_LE(pBar->ButtonAt(59)->rect.bottom, rectBar.bottom) << "the last item scrolled into view";
    EXPECT_GE(pBar->ButtonAt(59)->rect.top, rectBar.top);
    PressKey(VK_HOME);
    ASSERT_TRUE(windriver::pump_until([&] { return pBar->GetHotIndex() == 0; }));
    EXPECT_GE(pBar->ButtonAt(0)->rect.top, rectBar.top) << "and back to the first";
    PressKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.commands.empty(); }));
    EXPECT_EQ((std::vector<UINT>{1000}), frame.commands);
}

TEST_F(PopupMenuTest, TheWheelScrollsATallMenuARowANotchWithinItsEnds)
{
    HMENU hTall = ::CreatePopupMenu();
    for (int i = 0; i < 60; i++)
    {
        CString text;
        text.Format("Item %d", i);
        ::AppendMenu(hTall, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    // The wheel turns to the focus window of the window in front: a click
    // brings the frame there.
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    ClickAt(rectFrame.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }));
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, work.top + 10, hTall, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // A positive count turns the wheel up and a negative one down. The field is unsigned, so three
    // notches down, -360, are passed as the same bits in a DWORD.
    const auto turn = [](int nNotches) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = static_cast<DWORD>(nNotches * WHEEL_DELTA);
        ::SendInput(1, &input, sizeof(INPUT));
    };
    // Taken before any scrolling, as the place where the top row stands.
    const int nFirstTop = pBar->ButtonAt(0)->rect.top;
    turn(1);
    // A fixed wait, since the expected result is that nothing changes and there is no event to
    // wait for.
    windriver::pump_for(100);
    EXPECT_EQ(0, pBar->firstVisibleRow) << "nothing above the first row";
    turn(-3);
    ASSERT_TRUE(windriver::pump_until([&] { return pBar->firstVisibleRow == 3; }));
    EXPECT_EQ(nFirstTop, pBar->ButtonAt(3)->rect.top) << "the fourth item stands where the first stood";
    // One notch up from row 3 gives row 2, so both directions move a single row for each notch.
    turn(1);
    ASSERT_TRUE(windriver::pump_until([&] { return pBar->firstVisibleRow == 2; }));
    // More notches than there are rows, so the scrolling has to stop at the end by itself.
    turn(-100);
    // The exact last row depends on the height of the screen. The wait only asks for movement, and
    // the two checks that follow fix the end position.
    ASSERT_TRUE(windriver::pump_until([&] { return pBar->firstVisibleRow > 2; }));
    EXPECT_LE(pBar->ButtonAt(59)->rect.bottom, rectBar.bottom) << "scrolled to the last item";
    // The last item ends less than one row above the bar's lower edge, which means that one row
    // less would have left it cut off.
    EXPECT_GT(pBar->ButtonAt(59)->rect.bottom, rectBar.bottom - pBar->RowHeight()) << "and no further";
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(PopupMenuTest, AReceiverThatGoesTakesItsOpenPopupWithIt)
{
    CWnd receiver;
    // A window apart from the frame, so it can be destroyed while the frame stays to show whether
    // a command went astray.
    ASSERT_TRUE(receiver.CreateEx(0, AfxRegisterWndClass(0), "receiver", WS_OVERLAPPED | WS_VISIBLE,
                                  CRect(500, 100, 600, 200), nullptr, 0));
    m_hMenu = MakePopup();
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&receiver, 520, 120, m_hMenu, FALSE, TRUE));
    const HWND hPopup = pPopup->GetSafeHwnd();
    receiver.DestroyWindow();
    windriver::pump();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_TRUE(NoPopup());
    // With the popup gone, Enter must not run an item of it any more.
    PressKey(VK_RETURN);
    windriver::pump_for(100);
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(PopupMenuTest, TheMenuHooksGoWithTheLastPopup)
{
    // The count covers the popups of the whole program, so the first checks are made relative to
    // it. The popup and its submenu add 2, and each Escape takes 1 away.
    const int nBefore = CVrxPPopupMenu::OpenPopupCount();
    CVrxPPopupMenu* pPopup = Open(100, 100);
    ASSERT_NE(nullptr, pPopup);
    PressKey(VK_END);
    PressKey(VK_RIGHT);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() != nullptr; }));
    EXPECT_EQ(nBefore + 2, CVrxPPopupMenu::OpenPopupCount());
    EXPECT_TRUE(CVrxPPopupMenu::MenuHooksInstalled());
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(windriver::pump_until([&] { return pPopup->Submenu() == nullptr; }));
    EXPECT_EQ(nBefore + 1, CVrxPPopupMenu::OpenPopupCount());
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(windriver::pump_until(NoPopup));
    EXPECT_EQ(0, CVrxPPopupMenu::OpenPopupCount());
    // The hooks are shared by all popups and may go only when the count is back at 0; the check
    // with both open shows them installed.
    EXPECT_FALSE(CVrxPPopupMenu::MenuHooksInstalled());
}

TEST_F(PopupMenuTest, KeepsTheChosenCommandInTrackMode)
{
    ASSERT_NE(nullptr, Open(100, 100, TRUE));
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until(NoPopup));
    windriver::pump();
    // Static, so the result can still be read after the popup has gone. In track mode it takes the
    // place of the command message.
    EXPECT_EQ(100u, CVrxPPopupMenu::TrackedCommand());
    EXPECT_TRUE(frame.commands.empty());
}

// The usage counter behind the shortened menus counts a command the popup
// sends out, not one it hands back to the caller of a tracked menu.
TEST_F(PopupMenuTest, OnlyACommandSentOutCountsAsAUse)
{
    const struct
    {
        BOOL track;
        UINT uses;
    } cases[] = {{FALSE, 1}, {TRUE, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.track ? "tracked" : "sent out");
        // The counter is shared by the whole program and earlier tests also send command 100, so
        // just the difference counts: 1 when sent out, 0 when tracked.
        const UINT nBefore = CVrxPCommandUsage::Global().GetCount(100);
        ASSERT_NE(nullptr, Open(100, 100, c.track));
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        ASSERT_TRUE(windriver::pump_until(NoPopup));
        windriver::pump();
        EXPECT_EQ(nBefore + c.uses, CVrxPCommandUsage::Global().GetCount(100));
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
    }
}

TEST(PopupMenuBarTest, LeavesNoLeadingTrailingOrDoubledSeparator)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, 100, "a");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING | MF_MENUBREAK, 101, "b");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    CVrxPPopupMenuBar bar;
    ASSERT_TRUE(bar.FillFromMenu(hMenu));
    // Six entries become three: the separators at both ends go and the two in the middle become
    // one, leaving 100, a separator and 101.
    ASSERT_EQ(3, bar.ButtonCount());
    EXPECT_EQ(100u, bar.ButtonAt(0)->commandId);
    EXPECT_TRUE(bar.ButtonAt(1)->IsSeparator());
    EXPECT_EQ(101u, bar.ButtonAt(2)->commandId);
    // The break on the menu item survives the dropped separators as a style of its button, and
    // BuildMenuHandle turns it back into MF_MENUBREAK at the item's new position 2.
    EXPECT_NE(0u, bar.ButtonAt(2)->style & CVrxPPopupMenuBar::styleColumnBreak);
    HMENU hBuilt = bar.BuildMenuHandle();
    EXPECT_NE(0u, ::GetMenuState(hBuilt, 2, MF_BYPOSITION) & MF_MENUBREAK);
    ::DestroyMenu(hBuilt);
    ::DestroyMenu(hMenu);
}

TEST(TearOffIdPoolTest, TagsTearOffPopupsAndReleasesTheirIds)
{
    HMENU hInner = ::CreatePopupMenu();
    ::AppendMenu(hInner, MF_STRING, 1, "x");
    HMENU hOuter = ::CreatePopupMenu();
    ::AppendMenu(hOuter, MF_STRING, 2, "y");
    ::AppendMenu(hOuter, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hInner), "&Tools");
    // A range of two ids, 500 and 501. The second is there to show whether more are taken than
    // needed.
    CVrxPTearOffIdPool pool(500, 501);
    pool.TagTearOffPopups(hOuter);
    char text[64] = "";
    ::GetMenuString(hOuter, 1, text, sizeof(text), MF_BYPOSITION);
    CString tagged = text;
    // The id travels inside the item's text. Parsing returns it and also strips it from the string
    // passed in, which is why the next check finds the plain caption again.
    EXPECT_EQ(500u, CVrxPTearOffIdPool::ParseTearOffId(tagged));
    EXPECT_STREQ("&Tools", tagged);
    // Changing an item's text must not detach its popup.
    EXPECT_EQ(hInner, ::GetSubMenu(hOuter, 1)) << "the item keeps its submenu";
    pool.TagTearOffPopups(hOuter);
    // The popup already carries 500, and the plain item beside it gets no id, so 501 stays unused
    // after two passes.
    EXPECT_EQ(0, pool.UseCount(501)) << "a tagged popup is not tagged again";
    // Reads the ids back from the menu's items, so it has to run before the menu is destroyed.
    pool.ReleaseMenuIds(hOuter);
    EXPECT_EQ(0, pool.UseCount(500));
    ::DestroyMenu(hOuter);
}
} // namespace
