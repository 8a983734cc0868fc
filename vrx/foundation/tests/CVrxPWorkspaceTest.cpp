/*
 * Stores and restores an application's state through a workspace and checks the result in the
 * registry and on real frame windows. The state lies under one base key, with sections for the
 * version, the window placement, the docked bars, the toolbars and the keyboard table. A restart
 * is played by storing with one frame and restoring into another that was made differently, so
 * agreement can only come from the stored state. Loading and saving run between hooks that the
 * test classes override to see the order of steps and the version in force. The fixture removes
 * its registry key around each test.
 */
#include "foundation/CVrxPWorkspace.h"

#include "app/CWinApp.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMouseManager.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "frames/CDockState.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestFrame.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const char workspaceRoot[] = "Software\\korvo vrx workspace tests";
// The path is made of the registry key set on the application, the application's name and the
// chosen base. Registry names ignore case, so it lies under the root above although that is spelt
// differently.
const char basePath[] = "SOFTWARE\\korvo vrx workspace tests\\korvo vrx test\\Settings\\";

// Notes the stored version as the last loading step sees it.
class TestWorkspace : public CVrxPWorkspace
{
public:
    using CVrxPWorkspace::CVrxPWorkspace;
    // It starts at 0, which is neither the -1 for no version nor a packed version, so a hook that
    // never ran is noticed.
    int nVersionSeenByLoad = 0;
    std::vector<const char*> hooks;

protected:
    void BeforeLoadState() override { hooks.push_back("before load"); }
    void AfterLoadState() override
    {
        hooks.push_back("after load");
        // RestoreAll sets the current version once loading is over, so the stored one has to be
        // caught in this hook.
        nVersionSeenByLoad = PackedStateVersion();
    }
    void BeforeSaveState() override { hooks.push_back("before save"); }
    void AfterSaveState() override { hooks.push_back("after save"); }
};

// Records the commands it is sent.
class CommandFrame : public TestFrame
{
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The command is noted and goes no further, so the base class cannot act on it. The low
        // word of wParam holds the command id.
        if (message == WM_COMMAND)
        {
            commands.push_back(LOWORD(wParam));
            return 0;
        }
        return TestFrame::WindowProc(message, wParam, lParam);
    }
};

// Reads the value through the Windows calls and not through the library, so a test sees the form
// in which it was really stored. A missing key or value gives 0, and pbFound tells that apart from
// a stored 0.
DWORD StoredDword(const std::string& key, const char* name, BOOL* pbFound = nullptr)
{
    DWORD dwValue = 0;
    DWORD nSize = sizeof(dwValue);
    HKEY hKey;
    BOOL bFound = FALSE;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey) == ERROR_SUCCESS)
    {
        bFound = RegQueryValueEx(hKey, name, NULL, NULL, reinterpret_cast<BYTE*>(&dwValue), &nSize) == ERROR_SUCCESS;
        RegCloseKey(hKey);
    }
    if (pbFound != nullptr)
        *pbFound = bFound;
    return dwValue;
}

class WorkspaceTest : public ::testing::Test
{
protected:
    // The leftovers of a broken-off run go first. The registry key is then set on the application
    // before the base is chosen, since the base path begins with it.
    void SetUp() override
    {
        SHDeleteKey(HKEY_CURRENT_USER, workspaceRoot);
        m_app.SetRegistryKey("korvo vrx workspace tests");
        m_workspace.ChooseRegistryBase("Settings");
    }
    void TearDown() override { SHDeleteKey(HKEY_CURRENT_USER, workspaceRoot); }

    // The application is declared first, so it is made before the workspace and outlives it.
    CWinApp m_app{"korvo vrx test"};
    TestWorkspace m_workspace{TRUE};
};

TEST_F(WorkspaceTest, ConstructionStartsTheLibraryAndMakesTheSingleton)
{
    EXPECT_TRUE(VrxPLibraryStarted());
    EXPECT_EQ(&m_workspace, VrxPWorkspaceInstance());
    EXPECT_STREQ(basePath, m_workspace.BuildSectionPath());
    // A section name is added to the base and closed with a backslash.
    EXPECT_STREQ((std::string(basePath) + "WindowPlacement\\").c_str(), m_workspace.BuildSectionPath("WindowPlacement"));
}

TEST_F(WorkspaceTest, FreshRegistryLoadsWithoutAVersion)
{
    EXPECT_EQ(-1, m_workspace.PackedStateVersion());
    EXPECT_TRUE(m_workspace.RestoreAll(nullptr, nullptr));
    // While loading, the version is -1, since none was stored. Afterwards it is the current one,
    // because whatever is saved next will be in that form.
    EXPECT_EQ(-1, m_workspace.nVersionSeenByLoad);
    EXPECT_EQ(0x90400, m_workspace.PackedStateVersion());
    EXPECT_EQ((std::vector<const char*>{"before load", "after load"}), m_workspace.hooks);
}

TEST_F(WorkspaceTest, StoredVersionIsReadBack)
{
    ASSERT_EQ(-1, m_workspace.PackedStateVersion());
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, nullptr));
    // What was just stored is in the form of the version it was stored under.
    EXPECT_EQ(0x90400, m_workspace.PackedStateVersion());
    // The registry keeps the version as two numbers, 9 and 40. Packed, it is 0x90400: the 9 stands
    // from bit 16 up, followed by a byte 4 and a byte 0 for the 40.
    EXPECT_EQ(9u, StoredDword(std::string(basePath) + "VrxControlBarVersion", "Major"));
    EXPECT_EQ(40u, StoredDword(std::string(basePath) + "VrxControlBarVersion", "Minor"));
    TestWorkspace other;
    other.ChooseRegistryBase("Settings");
    ASSERT_TRUE(other.RestoreAll(nullptr, nullptr));
    // A second workspace has to get the version from the registry, as it took no part in the
    // store.
    EXPECT_EQ(0x90400, other.nVersionSeenByLoad);
}

TEST_F(WorkspaceTest, SavingDisabledWritesNothing)
{
    m_workspace.savingEnabled = FALSE;
    EXPECT_FALSE(m_workspace.StoreAll(nullptr, nullptr));
    CVrxPRegistryHolder holder;
    // Not even the base key may be made, and no save hook may run, when saving is switched off.
    EXPECT_FALSE(holder.Open(FALSE, TRUE).KeyExists(basePath));
    EXPECT_TRUE(m_workspace.hooks.empty());
}

TEST_F(WorkspaceTest, ResetStateRemovesTheBase)
{
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, nullptr));
    // A section two levels deep, so that the reset meets a base key with nested subkeys.
    ASSERT_TRUE(m_workspace.StoreSectionInt("Nested\\Deeper", "Value", 3));
    EXPECT_TRUE(m_workspace.ResetState(nullptr));
    TestWorkspace other;
    other.ChooseRegistryBase("Settings");
    other.RestoreAll(nullptr, nullptr);
    EXPECT_EQ(-1, other.nVersionSeenByLoad);
}

TEST_F(WorkspaceTest, NumbersUnderTheBase)
{
    // The default comes back only as long as nothing is stored. The last line passes the same
    // default again and must get the stored value.
    EXPECT_EQ(32830, m_workspace.FetchInt("ApplicationLook", 32830));
    ASSERT_TRUE(m_workspace.StoreInt("ApplicationLook", 32831));
    EXPECT_EQ(32831u, StoredDword(basePath, "ApplicationLook"));
    EXPECT_EQ(32831, m_workspace.FetchInt("ApplicationLook", 32830));
}

TEST_F(WorkspaceTest, PlacementIsStoredMaximisedOrNormal)
{
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "placement", WS_OVERLAPPEDWINDOW, CRect(50, 60, 450, 360)));
    CVrxPFrameHelper helper(pFrame);
    pFrame->ShowWindow(SW_SHOWNORMAL);
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, &helper));
    const std::string placement = std::string(basePath) + "WindowPlacement";
    EXPECT_EQ(static_cast<DWORD>(SW_SHOWNORMAL), StoredDword(placement, "ShowCmd"));
    CRect rect;
    UINT nFlags = 0, nShowCmd = 0;
    ASSERT_TRUE(m_workspace.ReadPlacement(rect, nFlags, nShowCmd));
    // The size follows from the rectangle the frame was made with: 450 - 50 = 400 and 360 - 60 =
    // 300.
    EXPECT_EQ(400, rect.Width());
    EXPECT_EQ(300, rect.Height());

    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, &helper));
    EXPECT_EQ(static_cast<DWORD>(SW_SHOWMAXIMIZED), StoredDword(placement, "ShowCmd"));
    pFrame->DestroyWindow();
    // Destroying the window does not delete the frame object, so the test does both, in this
    // order.
    delete pFrame;
}

TEST_F(WorkspaceTest, StoredPlacementIsAppliedToTheFrame)
{
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    ASSERT_TRUE(m_workspace.WritePlacement(CRect(100, 120, 420, 360), 0, SW_SHOWNORMAL));
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "placement", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));
    CVrxPFrameHelper helper(pFrame);
    EXPECT_TRUE(m_workspace.RestoreAll(nullptr, &helper));
    WINDOWPLACEMENT placement = {};
    // Windows asks for the structure's size in this field before the call.
    placement.length = sizeof(placement);
    GetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
    EXPECT_EQ(320, placement.rcNormalPosition.right - placement.rcNormalPosition.left);
    // GetWindowPlacement counts from the corner of the work area, while the stored rectangle is in
    // screen coordinates. With a taskbar 60 wide on the left, the expected value would be 100 - 60
    // = 40.
    EXPECT_EQ(100 - workArea.left, placement.rcNormalPosition.left);
    pFrame->DestroyWindow();
    delete pFrame;
}

TEST_F(WorkspaceTest, MissingPlacementLeavesTheFrame)
{
    // The odd starting values show whether a failed read writes to its results; it must leave them
    // alone.
    CRect rect(1, 2, 3, 4);
    UINT nFlags = 7, nShowCmd = 8;
    EXPECT_FALSE(m_workspace.ReadPlacement(rect, nFlags, nShowCmd));
    EXPECT_EQ(CRect(1, 2, 3, 4), rect);
    EXPECT_EQ(8u, nShowCmd);
}

// A damaged placement would hide the frame or give it no size; a version
// number the packed form has no room for is no version.
TEST_F(WorkspaceTest, DamagedPlacementOrVersionIsNotTaken)
{
    ASSERT_TRUE(m_workspace.WritePlacement(CRect(100, 120, 420, 360), 0, SW_SHOWNORMAL));
    const std::string placement = std::string(basePath) + "WindowPlacement";
    const struct
    {
        const char* name;
        DWORD dwValue;
    } damaged[] = {{"ShowCmd", SW_HIDE}, {"ShowCmd", SW_SHOWMINIMIZED}, {"Flags", 0x100}};
    // Each round damages one value of a good placement, and the placement is written afresh at the
    // end, so the next round again has just one fault.
    for (const auto& d : damaged)
    {
        ASSERT_EQ(ERROR_SUCCESS, SHSetValue(HKEY_CURRENT_USER, placement.c_str(), d.name, REG_DWORD, &d.dwValue,
                                            sizeof(d.dwValue)));
        CRect rect(1, 2, 3, 4);
        UINT nFlags = 7, nShowCmd = 8;
        EXPECT_FALSE(m_workspace.ReadPlacement(rect, nFlags, nShowCmd)) << d.name << " " << d.dwValue;
        EXPECT_EQ(8u, nShowCmd);
        ASSERT_TRUE(m_workspace.WritePlacement(CRect(100, 120, 420, 360), 0, SW_SHOWNORMAL));
    }

    ASSERT_TRUE(m_workspace.StoreAll(nullptr, nullptr));
    const std::string version = std::string(basePath) + "VrxControlBarVersion";
    // The packed form has the major number from bit 16 up, and 0x10000 moved up by 16 bits no
    // longer fits into 32.
    const DWORD dwHugeMajor = 0x10000;
    ASSERT_EQ(ERROR_SUCCESS,
              SHSetValue(HKEY_CURRENT_USER, version.c_str(), "Major", REG_DWORD, &dwHugeMajor, sizeof(dwHugeMajor)));
    TestWorkspace other;
    other.ChooseRegistryBase("Settings");
    // An unusable version does not make the restore fail; it counts as if none were stored.
    ASSERT_TRUE(other.RestoreAll(nullptr, nullptr));
    EXPECT_EQ(-1, other.nVersionSeenByLoad);
}

TEST_F(WorkspaceTest, ViewDoubleClickRunsTheBoundCommand)
{
    // Without a view there is nothing to look up and no frame to send to, so the answer is FALSE.
    EXPECT_FALSE(m_workspace.RunViewCommand(nullptr, 1));
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "views"));
    CWnd view;
    ASSERT_TRUE(view.CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD, CRect(0, 0, 10, 10), pFrame, 1));
    {
        // The bindings live in the mouse manager, which the workspace finds by itself, so it has
        // to exist during the calls below.
        CVrxPMouseManager mouse;
        mouse.SetDoubleClickCommand(7, 0x8123);
        // Nothing is bound to view 8, so no command is sent. Only the one from view 7 may turn up
        // in the frame's list.
        EXPECT_FALSE(m_workspace.RunViewCommand(&view, 8));
        EXPECT_TRUE(m_workspace.RunViewCommand(&view, 7));
    }
    EXPECT_EQ((std::vector<UINT>{0x8123}), pFrame->commands);
    // The view goes before its parent, because destroying the frame would destroy its child
    // windows too.
    view.DestroyWindow();
    pFrame->DestroyWindow();
    delete pFrame;
}

// While an in-place frame stands in for the top-level frames, a view's
// command goes to it.
TEST_F(WorkspaceTest, ViewCommandGoesToTheTopLevelFrameOverride)
{
    CommandFrame* pOwner = new CommandFrame;
    CommandFrame* pOverride = new CommandFrame;
    ASSERT_TRUE(pOwner->Create(nullptr, "view owner"));
    ASSERT_TRUE(pOverride->Create(nullptr, "in place"));
    CWnd view;
    ASSERT_TRUE(view.CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD, CRect(0, 0, 10, 10), pOwner, 1));
    {
        CVrxPMouseManager mouse;
        mouse.SetDoubleClickCommand(7, 0x8124);
        // The override is global. It is cleared again before the second call, and it must not be
        // left pointing at a frame that is deleted below.
        VrxPTopLevelFrameOverride = pOverride;
        EXPECT_TRUE(m_workspace.RunViewCommand(&view, 7));
        VrxPTopLevelFrameOverride = nullptr;
        // The same command is sent a second time, so the two lists differ only by the frame that
        // received it.
        EXPECT_TRUE(m_workspace.RunViewCommand(&view, 7));
    }
    EXPECT_EQ((std::vector<UINT>{0x8124}), pOverride->commands);
    EXPECT_EQ((std::vector<UINT>{0x8124}), pOwner->commands) << "without an override the view's own frame";
    view.DestroyWindow();
    for (CommandFrame* pFrame : {pOwner, pOverride})
    {
        pFrame->DestroyWindow();
        delete pFrame;
    }
}

TEST_F(WorkspaceTest, ManagersCreatedHereGoWithTheWorkspace)
{
    {
        TestWorkspace workspace;
        EXPECT_TRUE(workspace.CreateKeyboardManager());
        // There is one keyboard manager at a time, so a second request is turned down while the
        // first exists.
        EXPECT_FALSE(workspace.CreateKeyboardManager());
        EXPECT_NE(nullptr, CVrxPKeyboardManager::Instance());
        EXPECT_NE(nullptr, workspace.AcquireContextMenuManager());
        // The factory is made once, and later calls return the same object.
        EXPECT_EQ(workspace.AcquireToolTipFactory(), workspace.AcquireToolTipFactory());
    }
    // The workspace deletes the managers it created, so the instance is gone together with the
    // block.
    EXPECT_EQ(nullptr, CVrxPKeyboardManager::Instance());
}

TEST_F(WorkspaceTest, KeyboardTableIsStoredUnderTheBase)
{
    // This manager belongs to the test and not to the workspace, and it must exist before the
    // store for the table to be written.
    CVrxPKeyboardManager keyboard;
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "keys"));
    const ACCEL entry = {FVIRTKEY | FCONTROL, 'K', 0x8200};
    // One entry, Ctrl+K for command 0x8200. The cast is needed because the function takes a
    // pointer to non-const entries, though it only reads them.
    pFrame->m_hAccelTable = CreateAcceleratorTable(const_cast<ACCEL*>(&entry), 1);
    CVrxPFrameHelper helper(pFrame);
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, &helper));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    ASSERT_TRUE(registry.OpenKey((std::string(basePath) + "VrxKeyboard-0").c_str()));
    EXPECT_TRUE(registry.ValueExists("Accelerators"));
    pFrame->DestroyWindow();
    delete pFrame;
}
// A frame as the application makes it at start: with a bar shown and a bar
// hidden.
struct StartedFrame
{
    // The two bars are always opposite, one shown and one hidden. Frames made with FALSE and TRUE
    // therefore disagree on both bars, and a restore that does nothing cannot go unnoticed.
    StartedFrame(const CRect& rect, BOOL bFirstBarShown)
    {
        pFrame = new CommandFrame;
        if (!pFrame->Create(nullptr, "restart", WS_OVERLAPPEDWINDOW, rect))
            return;
        const CString className = VrxPMakeWindowClass("VrxPTest");
        first.CreateEx(0, className, "", WS_CHILD | (bFirstBarShown ? WS_VISIBLE : 0), CRect(0, 0, 10, 10), pFrame,
                       firstBarId);
        second.CreateEx(0, className, "", WS_CHILD | (bFirstBarShown ? 0 : WS_VISIBLE), CRect(0, 0, 10, 10), pFrame,
                        secondBarId);
        // The helper is given its frame last, when the window and both bars exist. If the frame
        // could not be created, the helper stays without one.
        helper.frameWindow = pFrame;
    }
    // The bars are destroyed before their parent, and the frame object is deleted only after its
    // window has gone.
    ~StartedFrame()
    {
        first.DestroyWindow();
        second.DestroyWindow();
        pFrame->DestroyWindow();
        delete pFrame;
    }
    WINDOWPLACEMENT Placement() const
    {
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        GetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
        return placement;
    }

    static constexpr UINT firstBarId = 0xE810;
    static constexpr UINT secondBarId = 0xE811;
    CommandFrame* pFrame = nullptr;
    CWnd first;
    CWnd second;
    CVrxPFrameHelper helper;
};

TEST_F(WorkspaceTest, PlacementAndBarsAreKeptAcrossARestart)
{
    // Both states are tried, since a maximised window has to keep its normal rectangle as well as
    // being maximised.
    for (const int nShowCmd : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED})
    {
        WINDOWPLACEMENT stored;
        {
            TestWorkspace firstRun{TRUE};
            firstRun.ChooseRegistryBase("Settings");
            StartedFrame before(CRect(80, 90, 480, 390), FALSE);
            before.pFrame->ShowWindow(nShowCmd);
            stored = before.Placement();
            ASSERT_TRUE(firstRun.StoreAll(nullptr, &before.helper));
        }
        TestWorkspace restarted{TRUE};
        restarted.ChooseRegistryBase("Settings");
        // Made with another rectangle and with the bars the other way round, so each check below
        // can be met only by the stored state.
        StartedFrame after(CRect(0, 0, 200, 150), TRUE);
        ASSERT_TRUE(restarted.RestoreAll(nullptr, &after.helper));
        const WINDOWPLACEMENT restored = after.Placement();
        EXPECT_EQ(CRect(stored.rcNormalPosition), CRect(restored.rcNormalPosition)) << nShowCmd;
        EXPECT_EQ(static_cast<UINT>(nShowCmd), restored.showCmd);
        EXPECT_FALSE(after.first.GetStyle() & WS_VISIBLE) << nShowCmd;
        EXPECT_TRUE(after.second.GetStyle() & WS_VISIBLE) << nShowCmd;
    }
}

TEST_F(WorkspaceTest, DockStateIsKeptUnderTheBaseAndAppliedOnlyWithAStoredVersion)
{
    {
        StartedFrame before(CRect(10, 10, 300, 200), FALSE);
        ASSERT_TRUE(m_workspace.StoreAll(nullptr, &before.helper));
    }
    CDockState state;
    // The dock state is read through the application's own profile, so the section is named from
    // the application's key and not by the full base path.
    ASSERT_TRUE(state.LoadState("Settings\\ControlBars"));
    EXPECT_EQ(2, state.m_arrBarInfo.GetSize());

    // Without the version key the stored bars are left as the frame made them.
    CVrxPRegistryHolder holder;
    // Only the version key is removed. The bar records stay in the registry, so the missing
    // version alone decides that they are not applied.
    ASSERT_TRUE(holder.Open(FALSE, FALSE).RemoveKey((std::string(basePath) + "VrxControlBarVersion").c_str(), FALSE));
    TestWorkspace restarted{TRUE};
    restarted.ChooseRegistryBase("Settings");
    // Showing a window at a new place only slows the test down here.
    restarted.applyPlacement = FALSE;
    StartedFrame after(CRect(0, 0, 200, 150), TRUE);
    ASSERT_TRUE(restarted.RestoreAll(nullptr, &after.helper));
    // The stored state has the first bar hidden and the second shown. The frame still has them as
    // it made them, so the records were passed over.
    EXPECT_TRUE(after.first.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(after.second.GetStyle() & WS_VISIBLE);
}

TEST_F(WorkspaceTest, DamagedDockStateLeavesTheBars)
{
    {
        StartedFrame before(CRect(10, 10, 300, 200), FALSE);
        ASSERT_TRUE(m_workspace.StoreAll(nullptr, &before.helper));
    }
    const BYTE damaged[] = {1, 0, 2, 0, 0x10, 0xE8};
    // Only the dock state is overwritten. The version stays valid, so the damage itself must be
    // what keeps the bars from being changed.
    ASSERT_TRUE(m_app.WriteProfileBinary("Settings\\ControlBars", CDockState::valueName, const_cast<BYTE*>(damaged),
                                         sizeof(damaged)));
    TestWorkspace restarted{TRUE};
    restarted.ChooseRegistryBase("Settings");
    // Showing a window at a new place only slows the test down here.
    restarted.applyPlacement = FALSE;
    StartedFrame after(CRect(0, 0, 200, 150), TRUE);
    // A dock state that cannot be read does not make the whole restore fail.
    ASSERT_TRUE(restarted.RestoreAll(nullptr, &after.helper));
    EXPECT_TRUE(after.first.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(after.second.GetStyle() & WS_VISIBLE);
}
bool KeyExists(const std::string& key)
{
    HKEY hKey;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

TEST_F(WorkspaceTest, ToolbarsOfThisFrameAreStoredAndRestoredUnderTheBase)
{
    const DWORD barStyle = 0x50402808;
    StartedFrame mine(CRect(10, 10, 300, 200), TRUE);
    StartedFrame other(CRect(20, 20, 300, 200), TRUE);
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(mine.pFrame, barStyle, 0xE820));
    bar.InsertButtonCopy(CVrxPToolbarButton(0x8001, 0));
    bar.InsertButtonCopy(CVrxPToolbarButton(0x8002, 1));
    CVrxPToolBar otherBar;
    ASSERT_TRUE(otherBar.CreateWithDefaultStyle(other.pFrame, barStyle, 0xE821));
    otherBar.InsertButtonCopy(CVrxPToolbarButton(0x8003, 2));

    // Limits storing and restoring to toolbars of the frame that is passed in. The second frame
    // and its bar exist just to show that they are left out.
    m_workspace.thisFrameOnly = TRUE;
    m_workspace.applyPlacement = FALSE;
    ASSERT_TRUE(m_workspace.StoreAll(nullptr, &mine.helper));
    EXPECT_TRUE(KeyExists(std::string(basePath) + "VrxToolbarParameters"));
    // The section is named by the bar's control id in decimal: 0xE820 is 59424, and the other
    // frame's 0xE821 would be 59425.
    EXPECT_TRUE(KeyExists(std::string(basePath) + "VrxToolBar-59424"));
    EXPECT_FALSE(KeyExists(std::string(basePath) + "VrxToolBar-59425"));

    // Both bars are emptied, so any buttons found later must come from the restore.
    bar.DeleteAllButtons();
    otherBar.DeleteAllButtons();
    ASSERT_TRUE(m_workspace.RestoreAll(nullptr, &mine.helper));
    ASSERT_EQ(2, bar.ButtonCount());
    EXPECT_EQ(0x8002u, bar.ButtonAt(1)->commandId);
    // The other frame's bar has nothing stored and must stay empty.
    EXPECT_EQ(0, otherBar.ButtonCount());
    bar.DestroyWindow();
    otherBar.DestroyWindow();
}
// One list shared by the workspace, the bar and the frame, so that steps of different objects are
// kept in the order in which they really happen. It outlives a single test and has to be cleared
// before each use.
std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// Each of these notes the steps of a restore or a store it takes part in.
class TracingWorkspace : public CVrxPWorkspace
{
public:
    using CVrxPWorkspace::CVrxPWorkspace;
    // Does not pass the call on, so the frame is not moved and a resize cannot add layouts of its
    // own to the trace.
    BOOL ApplyPlacement(CWnd*) override
    {
        Trace().push_back("apply placement");
        return TRUE;
    }
    BOOL WritePlacement(const CRect& rect, UINT nFlags, UINT nShowCmd) override
    {
        Trace().push_back("write placement");
        // The placement is really written, as the restore that follows works on what this store
        // left.
        return CVrxPWorkspace::WritePlacement(rect, nFlags, nShowCmd);
    }

protected:
    void BeforeLoadState() override { Trace().push_back("before load"); }
    void AfterLoadState() override { Trace().push_back("after load"); }
    void BeforeSaveState() override { Trace().push_back("before save"); }
    void AfterSaveState() override { Trace().push_back("after save"); }
};

class TracingBar : public CVrxPToolBar
{
public:
    BOOL RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex, int nID) override
    {
        Trace().push_back("bar restore");
        return CVrxPToolBar::RestoreFromRegistry(lpszProfile, nIndex, nID);
    }
    BOOL StoreToRegistry(LPCTSTR lpszProfile, int nIndex, int nID) override
    {
        Trace().push_back("bar store");
        return CVrxPToolBar::StoreToRegistry(lpszProfile, nIndex, nID);
    }
    BOOL HasChangedOriginals() override
    {
        Trace().push_back("bar changed");
        // The constant answer makes the workspace take the step in which the bars refresh their
        // images.
        return TRUE;
    }
    void RefreshButtonImages() override { Trace().push_back("bar images"); }
};

class TracingFrame : public TestFrame
{
public:
    void RecalcLayout(BOOL bNotify) override
    {
        // Noted before the base class runs, so anything the layout sets off appears after it in
        // the trace.
        Trace().push_back("layout");
        TestFrame::RecalcLayout(bNotify);
    }
};

TEST_F(WorkspaceTest, RestoreAndStoreGoInTheirFixedOrder)
{
    TracingFrame* pFrame = new TracingFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "order", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CVrxPFrameHelper helper(pFrame);
    TracingBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(pFrame, 0x50402808, 0xE830));
    {
        TracingWorkspace workspace{TRUE};
        workspace.ChooseRegistryBase("Settings");
        // Creating the frame and the bar may already have left steps in the trace, and these do
        // not belong to the store.
        Trace().clear();
        ASSERT_TRUE(workspace.StoreAll(nullptr, &helper));
        // The bar is stored before the placement, and both lie between the two save hooks, so an
        // override can prepare the state beforehand and finish it afterwards.
        EXPECT_EQ((std::vector<std::string>{"before save", "bar store", "write placement", "after save"}), Trace());

        Trace().clear();
        ASSERT_TRUE(workspace.RestoreAll(nullptr, &helper));
        // The restored bar takes its size through the frame's docked-bar
        // arrangement (no frame layout); the stored dock state is applied (a
        // layout) before the placement; a bar whose resource items changed has
        // every bar refresh its images, and the frame is laid out again.
        EXPECT_EQ((std::vector<std::string>{"before load", "bar restore", "bar changed", "layout",
                                            "apply placement", "bar images", "layout", "after load"}),
                  Trace());
    }
    bar.DestroyWindow();
    pFrame->DestroyWindow();
    delete pFrame;
}
} // namespace
