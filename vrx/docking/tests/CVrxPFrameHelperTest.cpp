/*
 * Exercises the helper of an MDI frame against a real window: its entry in the list of library
 * frames, the user toolbars it recreates from the registry, and the window placement it stores and
 * later applies to a creation structure. The fixture creates one frame for each test and every
 * test goes through that frame's helper. Stored values lie under one key of the current user,
 * deleted before and after each test. Within a test the steps build on one another: what one step
 * stores, the next reads back.
 */
#include "docking/mdi/CVrxPFrameHelper.h"

#include "app/CWinApp.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <utility>

namespace
{
const char testRoot[] = "Software\\korvo vrx frame helper tests";
const char profile[] = "Software\\korvo vrx frame helper tests\\";

// The frame is a member of the fixture. The usual PostNcDestroy of a frame window deletes the
// object, which here would free memory that was not allocated on its own, so it is overridden to
// do nothing.
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

class FrameHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        ASSERT_TRUE(frame.Create(nullptr, "helper", WS_OVERLAPPEDWINDOW, CRect(10, 10, 510, 410)));
    }
    void TearDown() override
    {
        // The toolbars' windows go with the frame first, while their own
        // destruction handlers still run: a toolbar deleted with its window
        // alive would stay in the list of all toolbars.
        frame.DestroyWindow();
        CVrxPFrameHelper& helper = frame.GetFrameHelper();
        // The window's destruction leaves the toolbar objects behind, and the test frees them.
        // Each is taken off the list before it is deleted, so the list holds no freed pointer in
        // between.
        while (!helper.userToolbars.IsEmpty())
            delete helper.userToolbars.RemoveHead();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    OwnedFrame frame;
};

TEST_F(FrameHelperTest, ListsEachLibraryFrameOnce)
{
    const CPtrList& frames = CVrxPFrameHelper::AllFrames();
    ASSERT_TRUE(frames.Find(&frame) != NULL) << "a library frame registers itself when created";
    const INT_PTR nBefore = frames.GetCount();
    // Registering a frame that is already listed must not add a second entry: the count stays as
    // it was.
    CVrxPFrameHelper::RegisterFrame(&frame);
    EXPECT_EQ(nBefore, frames.GetCount());
    // One removal is enough although the frame was registered twice, which a second entry hidden
    // from the count would betray.
    CVrxPFrameHelper::UnregisterFrame(&frame);
    EXPECT_TRUE(frames.Find(&frame) == NULL);
    // Puts the frame back, so that the tear-down destroys a frame that is listed, as in the other
    // tests.
    CVrxPFrameHelper::RegisterFrame(&frame);
    EXPECT_TRUE(frames.Find(&frame) != NULL);
}

TEST_F(FrameHelperTest, FrameHelperIsBoundToItsFrameAndManager)
{
    CVrxPFrameHelper& helper = frame.GetFrameHelper();
    EXPECT_EQ(&frame, helper.frameWindow);
    EXPECT_EQ(&frame.GetBarManager(), helper.barManager);
    EXPECT_EQ(&frame, frame.GetBarManager().GetOwnerFrame());
}

TEST_F(FrameHelperTest, OnlyUserToolbarsWithAStoredStateComeBack)
{
    CVrxPFrameHelper& helper = frame.GetFrameHelper();
    // The range covers three ids, 0xE828 to 0xE82A. Only the middle one gets a stored state below,
    // so one toolbar has to come back out of three candidates.
    helper.PrepareUserToolbars(profile, 0xE828, 0xE82A);
    {
        // The block ends this toolbar's life before the helper recreates any, so the one button
        // counted later can only have come from the registry.
        CVrxPToolBar stored;
        stored.InsertButtonCopy(CVrxPToolbarButton(57600, 0, "New"));
        ASSERT_TRUE(stored.StoreToRegistry(profile, 0xE829));
    }
    helper.RecreateUserToolbars();
    ASSERT_EQ(1, helper.userToolbars.GetCount());
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(helper.userToolbars.GetHead());
    EXPECT_EQ(0xE829, pBar->GetDlgCtrlID());
    EXPECT_EQ(1, pBar->ButtonCount());
    // Masked, because the bar may carry further style bits; only those of a user toolbar have to
    // be there.
    EXPECT_EQ(CVrxPFrameHelper::userToolbarBarStyle, pBar->GetBarStyle() & CVrxPFrameHelper::userToolbarBarStyle);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_ANY), pBar->GetAllowedDocking());
    EXPECT_TRUE(frame.GetBarManager().GetBarList().Find(pBar) != NULL);
    EXPECT_EQ(NULL, ::GetDlgItem(frame.GetSafeHwnd(), 0xE828)) << "a bar without state is destroyed";

    // An emptied toolbar must replace its stored state. Had the store skipped it, the second
    // toolbar would still read the one button saved at the start.
    pBar->DeleteAllButtons();
    helper.StoreUserToolbars(TRUE);
    CVrxPToolBar reread;
    ASSERT_TRUE(reread.RestoreFromRegistry(profile, 0xE829));
    EXPECT_EQ(0, reread.ButtonCount());
}

TEST_F(FrameHelperTest, NoUserToolbarsWithoutARange)
{
    CVrxPFrameHelper& helper = frame.GetFrameHelper();
    // The first id lies above the last, so the range is empty and no toolbar is tried.
    helper.PrepareUserToolbars(profile, 0xE831, 0xE828);
    helper.RecreateUserToolbars();
    EXPECT_TRUE(helper.userToolbars.IsEmpty());
}
// The main window's placement as the workspace stores it at closing and
// the frame takes it at its next creation.
TEST_F(FrameHelperTest, ThePlacementStoredAtClosingIsTakenAtTheNextCreation)
{
    CWinApp app("korvo vrx frame helper test");
    // The same name as in the test key, so the placements land below it and go with it in the
    // tear-down.
    app.SetRegistryKey("korvo vrx frame helper tests");
    CVrxPWorkspace workspace;
    workspace.ChooseRegistryBase("Placement");
    CRect workArea;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    CVrxPFrameHelper& helper = frame.GetFrameHelper();
    const CRect defaultRect(7, 8, 207, 158);
    // Stands in for a creation: fills the structure with the default rectangle, 200 by 150 at (7,
    // 8), lets the helper change it and returns the rectangle that results. The show command comes
    // back apart from it, in the application's m_nCmdShow.
    auto created = [&helper, &defaultRect](HINSTANCE hInstance = ::GetModuleHandle(nullptr)) {
        CREATESTRUCT cs = {};
        cs.hInstance = hInstance;
        cs.x = defaultRect.left;
        cs.y = defaultRect.top;
        cs.cx = defaultRect.Width();
        cs.cy = defaultRect.Height();
        helper.ApplyStoredPlacement(cs);
        return CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    };

    const CRect normal(workArea.left + 60, workArea.top + 70, workArea.left + 460, workArea.top + 370);
    frame.MoveWindow(&normal);
    frame.ShowWindow(SW_SHOWNORMAL);
    helper.StoreFramePlacement();
    app.m_nCmdShow = SW_SHOWNORMAL;
    EXPECT_EQ(normal, created()) << "normal: the rectangle comes back";
    EXPECT_EQ(SW_SHOWNORMAL, app.m_nCmdShow);

    frame.ShowWindow(SW_SHOWMAXIMIZED);
    helper.StoreFramePlacement();
    CRect stored;
    UINT nFlags = 0;
    UINT nShowCmd = 0;
    ASSERT_TRUE(workspace.ReadPlacement(stored, nFlags, nShowCmd));
    EXPECT_EQ(static_cast<UINT>(SW_SHOWMAXIMIZED), nShowCmd);
    EXPECT_EQ(normal, stored) << "the normal rectangle is kept under the maximised state";
    EXPECT_EQ(workArea, created()) << "maximised: the work area";
    EXPECT_EQ(SW_SHOWMAXIMIZED, app.m_nCmdShow) << "and the frame is shown maximised";
    frame.ShowWindow(SW_HIDE);

    struct Case
    {
        const char* name;
        CRect stored;
        CRect expected;
    };
    const CRect rectFar(workArea.right + 2000, workArea.top + 100, workArea.right + 2400, workArea.top + 400);
    // A rectangle that can't be used leaves the default one in place. One that is only partly off
    // the work area is moved, not cut: 50 pixels out on the left, it comes back at the left edge,
    // still 400 by 300.
    const Case cases[] = {
        {"on a missing monitor", rectFar, defaultRect},
        {"no width", CRect(100, 100, 100, 400), defaultRect},
        {"implausible size", CRect(0, 0, 70000, 500), defaultRect},
        {"partly outside", CRect(workArea.left - 50, workArea.top + 10, workArea.left + 350, workArea.top + 310),
         CRect(workArea.left, workArea.top + 10, workArea.left + 400, workArea.top + 310)},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(workspace.WritePlacement(c.stored, 0, SW_SHOWNORMAL)) << c.name;
        // Differs from the stored SW_SHOWNORMAL, so the check below shows that the stored state
        // was taken even where the rectangle was refused.
        app.m_nCmdShow = SW_SHOWNOACTIVATE;
        EXPECT_EQ(c.expected, created()) << c.name;
        EXPECT_EQ(SW_SHOWNORMAL, app.m_nCmdShow) << c.name << ": the stored state, whatever the rectangle";
    }
    // The last case's placement is still stored and would give another rectangle, so the default
    // one proves that it was passed over.
    EXPECT_EQ(defaultRect, created(NULL)) << "a window of no module takes nothing stored";

    // A program started minimised or maximised is shown so, whatever was
    // stored; any other start takes the stored state.
    ASSERT_TRUE(workspace.WritePlacement(normal, 0, SW_SHOWMAXIMIZED));
    // Each pair is the command the program was started with and the one expected after the stored
    // maximised state was applied.
    const std::pair<int, int> starts[] = {{SW_SHOWMINIMIZED, SW_SHOWMINIMIZED}, {SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
                                          {SW_MINIMIZE, SW_MINIMIZE},           {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
                                          {SW_SHOWNORMAL, SW_SHOWMAXIMIZED},    {SW_SHOW, SW_SHOWMAXIMIZED},
                                          {SW_SHOWNOACTIVATE, SW_SHOWMAXIMIZED}};
    for (const auto& start : starts)
    {
        app.m_nCmdShow = start.first;
        // The rectangle follows the stored maximised state for each start, also for those that
        // keep their own minimised command.
        EXPECT_EQ(workArea, created()) << start.first;
        EXPECT_EQ(start.second, app.m_nCmdShow) << "started with " << start.first;
    }
}
} // namespace
