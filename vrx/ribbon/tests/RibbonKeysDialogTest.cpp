// The ribbon's keyboard dialog under real input, in a library frame with an
// accelerator table: templates are offered only when asked for, a key bound
// in the table names its command and blocks Assign, and a key assigned and
// then removed is installed at once each time, read back from the frame's
// table.

#include "RibbonTestFixtures.h"

#include "docking/frames/CVrxPFrameWnd.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/VrxPLibrary.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonKeysDialog.h"
#include "ribbon/VrxPRibbonResources.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace
{
// Open is the command bound to a key from the start and Save the one without, so the tests have
// both a taken key and a free one to try.
const UINT kOpenId = 811;
const UINT kSaveId = 812;

// The frame is a member of the fixture, not a heap object. An MFC-style frame deletes itself in
// PostNcDestroy, so the override does nothing, and TearDown can still read m_hAccelTable after the
// window is gone.
class StayingFrame : public CVrxPFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Each pair is a virtual key and whether it goes down (true) or up (false). All go in one
// SendInput call, so no other input can fall between a modifier and its key.
void KeyInputs(std::initializer_list<std::pair<WORD, bool>> keys)
{
    std::vector<INPUT> inputs;
    for (const auto& key : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Asks for the number of entries with a null buffer first, then copies that many. A NULL handle
// gives an empty vector. Each call reads the handle it is given anew, so a test that polls with
// frame.m_hAccelTable notices a table put in place of the old one.
std::vector<ACCEL> TableOf(HACCEL hAccel)
{
    const int nCount = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    std::vector<ACCEL> entries(static_cast<size_t>(nCount));
    if (nCount > 0)
        ::CopyAcceleratorTable(hAccel, entries.data(), nCount);
    return entries;
}

class RibbonKeysDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, _T("keys"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 720, 420)));
        // Ctrl+O for Open is the only entry at the start. The tests count from this: one entry
        // before an assign, two after it, one again after the removal.
        ACCEL open = {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(kOpenId)};
        frame.m_hAccelTable = ::CreateAcceleratorTable(&open, 1);
        ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
        CVrxPRibbonCategory* pHome = bar.AddCategory(new CVrxPRibbonCategory(_T("&Home")));
        FillImages(*pHome);
        CVrxPRibbonPanel* pPanel = pHome->AddPanel(new CVrxPRibbonPanel(_T("File")));
        pPanel->AppendElement(new CVrxPRibbonButton(kOpenId, _T("Open"), 0, 0));
        pPanel->AppendElement(new CVrxPRibbonButton(kSaveId, _T("Save"), 1, 1));
        // This category gets no panel and so has no commands. Its name holds both an escaped
        // ampersand and a mnemonic mark, which the listing test expects to read as "Tools & Data".
        bar.AddCategory(new CVrxPRibbonCategory(_T("Tools && &Data")));
        frame.GetBarManager().AddBar(&bar);
        frame.SetForegroundWindow();
        dialog = std::make_unique<CVrxPRibbonKeysDialog>(&bar, &frame);
        // Created modeless, so the call returns and the test body itself pumps the messages while
        // it drives the dialog.
        ASSERT_TRUE(dialog->Create(IDD_VRXP_RIBBON_KEYBOARD, &frame));
        dialog->ShowWindow(SW_SHOW);
        dialog->SetForegroundWindow();
        // Sent keys go to the window in front, so no test may type before the dialog is there.
        windriver::pump_until_in_front(dialog->GetSafeHwnd());
    }
    void TearDown() override
    {
        if (::IsWindow(dialog->GetSafeHwnd()))
            dialog->DestroyWindow();
        frame.DestroyWindow();
        // The frame may by now hold a table other than the one made in SetUp, so the handle is
        // read from the frame and not remembered.
        if (frame.m_hAccelTable != NULL)
            ::DestroyAcceleratorTable(frame.m_hAccelTable);
    }
    // Moves the pointer to the window's centre, then presses and releases. The input is only sent
    // here: the caller must pump messages before it looks for an effect.
    static void ClickOn(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(rect);
        windriver::send_mouse(0, rect.CenterPoint());
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, rect.CenterPoint());
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, rect.CenterPoint());
    }
    // Clicks the command's row and waits until the list reports it as selected. The command must
    // belong to the category now shown, and its row must be in view, since nothing here scrolls. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void ChooseCommand(UINT nID)
    {
        CVrxPRibbonCommandList& commands = dialog->GetCommandList();
        const int nIndex = commands.IndexOfCommand(nID);
        ASSERT_GE(nIndex, 0);
        CRect rect;
        commands.GetItemRect(nIndex, rect);
        commands.ClientToScreen(rect);
        windriver::send_mouse(0, rect.CenterPoint());
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, rect.CenterPoint());
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, rect.CenterPoint());
        ASSERT_TRUE(windriver::pump_until([&] { return commands.SelectedElement() != nullptr &&
                                                  commands.SelectedElement()->CommandId() == nID; }, 3000));
    }
    // Ctrl and the key typed into the capture edit after a click on it.
    void Capture(WORD key)
    {
        ClickOn(dialog->GetKeyEdit());
        // Keys go to the window with the focus, so the click must have taken effect before
        // anything is typed.
        ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == dialog->GetKeyEdit().GetSafeHwnd(); }, 3000));
        // Ctrl goes down first and up last, so the key arrives with Ctrl held and no modifier
        // stays down for the next test.
        KeyInputs({{VK_CONTROL, true}, {key, true}, {key, false}, {VK_CONTROL, false}});
        ASSERT_TRUE(windriver::pump_until([&] { return dialog->GetKeyEdit().IsKeyCaptured() != FALSE; }, 3000));
        windriver::pump_until([&] { return !dialog->GetAssignedTo().IsEmpty(); });
    }
    CWnd& Item(int nID) { return *dialog->GetDlgItem(nID); }

    // Members are destroyed in reverse order: the dialog goes before the bar and the frame whose
    // addresses it was given, and the keyboard manager goes last.
    CVrxPKeyboardManager keyboard;
    StayingFrame frame;
    CVrxPRibbonBar bar;
    std::unique_ptr<CVrxPRibbonKeysDialog> dialog;
};

TEST(RibbonKeysDialogFlag, TemplatesAreNotOfferedUnlessAskedFor)
{
    // Made over memory full of set bits, the flag must still start off.
    alignas(CVrxPRibbonKeysDialog) unsigned char storage[sizeof(CVrxPRibbonKeysDialog)];
    std::memset(storage, 0xFF, sizeof(storage));
    // Placement new runs the constructor over the filled bytes, so a flag it failed to set would
    // show as on. No delete goes with it, so the destructor is called by hand at the end.
    CVrxPRibbonKeysDialog* pDialog = new (storage) CVrxPRibbonKeysDialog(nullptr, nullptr);
    EXPECT_FALSE(pDialog->ListsTemplates());
    pDialog->SetListTemplates(TRUE);
    EXPECT_TRUE(pDialog->ListsTemplates());
    pDialog->~CVrxPRibbonKeysDialog();
}

TEST_F(RibbonKeysDialogTest, TheDialogListsTheCategoriesAndTheDefaultTable)
{
    ASSERT_EQ(2, dialog->GetCategoryList().GetCount());
    // Names are listed as read, without their mnemonic marks.
    const LPCTSTR names[] = {_T("Home"), _T("Tools & Data")};
    for (int i = 0; i < 2; i++)
    {
        CString strName;
        dialog->GetCategoryList().GetText(i, strName);
        EXPECT_EQ(CString(names[i]), strName) << i;
    }
    ASSERT_EQ(1, dialog->GetTableList().GetCount());
    CString strTable;
    dialog->GetTableList().GetLBText(0, strTable);
    EXPECT_EQ(CString(_T("Default")), strTable);
    ChooseCommand(kOpenId);
    // The one key listed is the Ctrl+O that SetUp put in the frame's table.
    ASSERT_EQ(1, dialog->GetKeyList().GetCount());
    EXPECT_TRUE(dialog->GetKeyEdit().IsWindowEnabled());

    // A category without commands leaves the key edit disabled.
    dialog->GetCategoryList().SetCurSel(1);
    // SetCurSel sends no notification to the parent, so the test sends the LBN_SELCHANGE that a
    // user's choice would have caused.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VRXP_RIBBON_KEY_CATEGORIES, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dialog->GetCategoryList().GetSafeHwnd()));
    EXPECT_EQ(0, dialog->GetCommandList().GetCount());
    EXPECT_FALSE(dialog->GetKeyEdit().IsWindowEnabled());
}

TEST_F(RibbonKeysDialogTest, ABoundKeyNamesItsCommandAndBlocksAssign)
{
    // Save is chosen and Open's key typed, so the name shown must come from the key's owner and
    // not from the selected command.
    ChooseCommand(kSaveId);
    Capture('O');
    EXPECT_EQ(CString(_T("Open")), dialog->GetAssignedTo());
    EXPECT_TRUE(Item(VrxPIdcAssignedToLabel).IsWindowVisible());
    EXPECT_FALSE(Item(VrxPIdcAssignShortcut).IsWindowEnabled());
    // Capturing a key alone must leave the installed table as it was.
    EXPECT_EQ(1u, TableOf(frame.m_hAccelTable).size());
}

TEST_F(RibbonKeysDialogTest, AssignThenRemoveInstallsTheTableEachTime)
{
    ChooseCommand(kSaveId);
    Capture('K');
    EXPECT_EQ(CString(_T("[Unassigned]")), dialog->GetAssignedTo());
    ASSERT_TRUE(Item(VrxPIdcAssignShortcut).IsWindowEnabled());
    ClickOn(Item(VrxPIdcAssignShortcut));
    ASSERT_TRUE(windriver::pump_until([&] { return TableOf(frame.m_hAccelTable).size() == 2; }, 3000));
    const std::vector<ACCEL> installed = TableOf(frame.m_hAccelTable);
    // The old entry keeps its place and the new one follows it.
    EXPECT_EQ(kOpenId, installed[0].cmd);
    EXPECT_EQ(kSaveId, installed[1].cmd);
    EXPECT_EQ('K', installed[1].key);
    // The mask keeps the modifier bits and FVIRTKEY and drops others, so the check is that Ctrl
    // alone goes with K.
    EXPECT_EQ(FVIRTKEY | FCONTROL, installed[1].fVirt & (FVIRTKEY | FCONTROL | FSHIFT | FALT));
    ASSERT_EQ(1, dialog->GetKeyList().GetCount());
    EXPECT_FALSE(dialog->GetKeyEdit().IsKeyCaptured());

    // Removing Save's only key leaves its list empty and Remove disabled.
    CRect rect;
    dialog->GetKeyList().GetItemRect(0, rect);
    dialog->GetKeyList().ClientToScreen(rect);
    // The click selects the key's row, and Remove is waited for because it becomes enabled only
    // after that.
    windriver::send_mouse(0, rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, rect.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return Item(VrxPIdcRemoveShortcut).IsWindowEnabled() != FALSE; }, 3000));
    ClickOn(Item(VrxPIdcRemoveShortcut));
    ASSERT_TRUE(windriver::pump_until([&] { return TableOf(frame.m_hAccelTable).size() == 1; }, 3000));
    EXPECT_EQ(kOpenId, TableOf(frame.m_hAccelTable)[0].cmd);
    EXPECT_EQ(0, dialog->GetKeyList().GetCount());
    EXPECT_FALSE(Item(VrxPIdcRemoveShortcut).IsWindowEnabled());
}
}
