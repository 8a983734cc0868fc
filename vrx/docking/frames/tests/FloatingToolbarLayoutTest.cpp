// A floating toolbar across a restart, stored and restored the way an
// application's frame does it through the workspace: the toolbar floats
// again in a frame of the size and place the user left it at, its buttons
// wrapped as they were.

#include "app/CWinApp.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/OwnedFrame.h"
#include "docking/tests/StoredDockState.h"
#include "foundation/CVrxPWorkspace.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <vector>

namespace
{
const char registryKey[] = "korvo vrx floating toolbar tests";
const char testRoot[] = "Software\\korvo vrx floating toolbar tests";
const char base[] = "Settings";
const UINT toolbarId = 0xE820;
const UINT frameResource = 0;

// One run of the application: its frame, with the toolbar docked at the top
// as the application makes it.
struct AppRun
{
    AppRun()
    {
        if (!frame.Create(nullptr, "floating toolbar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 540)))
            return;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC;
        if (!bar.CreateWithDefaultStyle(&frame, dwStyle, toolbarId))
            return;
        bar.SetWindowText("Build");
        for (UINT i = 0; i < 8; i++)
            bar.InsertButtonCopy(CVrxPToolbarButton(32801 + i, -1, "Step"));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        // Floating, it rolls up to its caption unless pinned.
        bar.SetBarFlags(bar.GetBarFlags() | CVrxPBaseControlBar::flagRollUp);
        frame.GetBarManager().AddBar(&bar);
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        frame.RecalcLayout();
        made = TRUE;
    }
    ~AppRun()
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
    CRect FloatingFrameRect() const
    {
        CRect rect;
        if (CVrxPMiniFrameWnd* pMiniFrame = bar.FindMiniFrameParent())
            pMiniFrame->GetWindowRect(&rect);
        return rect;
    }

    BOOL made = FALSE;
    OwnedFrame frame;
    CVrxPToolBar bar;
};

class FloatingToolbarLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        app.SetRegistryKey(registryKey);
        workspace.ChooseRegistryBase(base);
        // Showing the frame at its stored place only slows the test down.
        workspace.applyPlacement = FALSE;
    }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }

    // The first run floats the toolbar, narrows its frame by the frame's own
    // sizing answer, so its buttons wrap into rows, and pins it; then it
    // stores.
    void FirstRunFloatsAndNarrowsTheToolbar()
    {
        AppRun first;
        ASSERT_TRUE(first.made);
        first.bar.FloatBar(CRect(200, 220, 320, 260), CVrxPControlBar::dockByWindowMenu, TRUE);
        CVrxPMiniFrameWnd* pMiniFrame = first.bar.FindMiniFrameParent();
        ASSERT_NE(nullptr, pMiniFrame);
        const CRect oneRow = first.FloatingFrameRect();
        CRect narrowed = oneRow;
        narrowed.right -= oneRow.Width() / 2;
        pMiniFrame->SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&narrowed));
        pMiniFrame->SetWindowPos(nullptr, narrowed.left, narrowed.top, narrowed.Width(), narrowed.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        stored = first.FloatingFrameRect();
        ASSERT_GT(stored.Height(), oneRow.Height()) << "the buttons wrapped";
        first.bar.GetWindowRect(&storedBar);
        pMiniFrame->SetPinned(TRUE);
        storedStyle = pMiniFrame->GetStyle();
        storedButtons = pMiniFrame->GetCaptionButtonFlags();
        ASSERT_TRUE(workspace.StoreAll(nullptr, &first.frame.GetFrameHelper()));
        layout = ReadStoredDockState(workspace.BuildSectionPath(), static_cast<int>(frameResource));
        ASSERT_FALSE(layout.empty());
    }

    CWinApp app{"korvo vrx floating toolbar test"};
    CVrxPWorkspace workspace;
    CRect stored;
    CRect storedBar;
    DWORD storedStyle = 0;
    DWORD storedButtons = 0;
    std::vector<BYTE> layout;
};

void PumpPostedMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

void Append(std::vector<BYTE>& bytes, int nValue)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(static_cast<BYTE>((static_cast<unsigned>(nValue) >> (8 * i)) & 0xFF));
}

TEST_F(FloatingToolbarLayoutTest, TheToolbarsFrameIsStoredWithTheLayoutAsTheseBytes)
{
    FirstRunFloatsAndNarrowsTheToolbar();
    // Nothing docks a pane: no fixed tab groups, no dock entries; one frame
    // of a class written first, then no strips and no closed panes.
    std::vector<BYTE> expected;
    Append(expected, 0);
    Append(expected, 0);
    Append(expected, 1);
    const char name[] = "CVrxPMiniFrameWnd";
    for (const int nWord : {0xFFFF, CVrxPDockStateRecord::miniFrameSchema, static_cast<int>(sizeof(name) - 1)})
    {
        expected.push_back(static_cast<BYTE>(nWord));
        expected.push_back(static_cast<BYTE>(nWord >> 8));
    }
    expected.insert(expected.end(), name, name + sizeof(name) - 1);
    for (const int nValue : {static_cast<int>(storedStyle | WS_VISIBLE), static_cast<int>(stored.left),
                             static_cast<int>(stored.top), static_cast<int>(stored.right),
                             static_cast<int>(stored.bottom), 1, static_cast<int>(toolbarId),
                             static_cast<int>(storedButtons), 1, 0, 0})
        Append(expected, nValue);
    EXPECT_EQ(expected, layout);
}

TEST_F(FloatingToolbarLayoutTest, TheToolbarFloatsAgainInTheFrameItWasStoredIn)
{
    FirstRunFloatsAndNarrowsTheToolbar();
    AppRun restarted;
    ASSERT_TRUE(restarted.made);
    ASSERT_EQ(nullptr, restarted.bar.FindMiniFrameParent());
    ASSERT_TRUE(workspace.RestoreFrameState(&restarted.frame, nullptr));

    CVrxPMiniFrameWnd* pMiniFrame = restarted.bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame) << "the toolbar floats";
    EXPECT_EQ(stored, restarted.FloatingFrameRect());
    CRect rectBar;
    restarted.bar.GetWindowRect(&rectBar);
    EXPECT_EQ(storedBar.Size(), rectBar.Size()) << "its buttons wrapped as they were";
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.Size(), rectBar.Size());
    EXPECT_EQ(storedButtons, pMiniFrame->GetCaptionButtonFlags());
    EXPECT_TRUE(pMiniFrame->IsPinned());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
    // The frame the toolbar floated in on its way here goes once its posted
    // check comes.
    PumpPostedMessages();
    EXPECT_EQ(1, static_cast<int>(restarted.frame.GetBarManager().GetMiniFrames().GetCount()))
        << "one frame, the stored one";
}

// Layouts stored before toolbar frames were part of them: the toolbar
// floats by the place it stored itself.
TEST_F(FloatingToolbarLayoutTest, ALayoutWithoutTheToolbarsFrameStillFloatsItWhereItWas)
{
    FirstRunFloatsAndNarrowsTheToolbar();
    std::vector<BYTE> older;
    for (int i = 0; i < 5; i++)
        Append(older, 0);
    WriteStoredDockState(workspace.BuildSectionPath(), static_cast<int>(frameResource), older);

    AppRun restarted;
    ASSERT_TRUE(restarted.made);
    ASSERT_TRUE(workspace.RestoreFrameState(&restarted.frame, nullptr));
    ASSERT_NE(nullptr, restarted.bar.FindMiniFrameParent()) << "the toolbar floats";
    EXPECT_EQ(stored.TopLeft(), restarted.FloatingFrameRect().TopLeft());
    EXPECT_TRUE(restarted.bar.IsWindowVisible());
}

// A stored frame whose toolbar the application no longer makes leaves no
// frame behind, and the rest of the layout is applied.
TEST_F(FloatingToolbarLayoutTest, AStoredFrameOfAToolbarNoLongerMadeLeavesNoFrame)
{
    FirstRunFloatsAndNarrowsTheToolbar();
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(layout.data(), layout.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size());
    record.miniFrames[0].pane.id = static_cast<int>(toolbarId + 1);
    WriteStoredDockState(workspace.BuildSectionPath(), static_cast<int>(frameResource), record.Write());

    AppRun restarted;
    ASSERT_TRUE(restarted.made);
    ASSERT_TRUE(workspace.RestoreFrameState(&restarted.frame, nullptr));
    PumpPostedMessages();
    ASSERT_NE(nullptr, restarted.bar.FindMiniFrameParent()) << "the toolbar floats by its own place";
    EXPECT_EQ(stored.TopLeft(), restarted.FloatingFrameRect().TopLeft());
    EXPECT_EQ(1, static_cast<int>(restarted.frame.GetBarManager().GetMiniFrames().GetCount()));
}
} // namespace
