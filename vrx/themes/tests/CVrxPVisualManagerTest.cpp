/*
 * Checks how the library selects, creates, replaces and destroys its current look, and which
 * answers and options the individual looks start with. SelectClass records a class and tells the
 * frames; Instance then makes the manager on demand, so the tests select first and read the result
 * afterwards. The current manager, the selected class, the dock style and the global colours are
 * shared by the whole process, which is why a fixture with a live frame resets the selection and
 * the dock style around its tests. Parameterised suites run one check over a table of looks, and
 * looks built with TRUE are temporaries that stay beside the current one.
 */
#include "themes/CVrxPVisualManager.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPMessages.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

// A look class without dynamic creation: CreateObject answers null.
class CUncreatableLook : public CVrxPVisualManager
{
    // The runtime class names the look base as its parent, so SelectClass accepts it, yet it
    // carries no factory. Declaring it with the DYNCREATE macros would leave the fallback test
    // with nothing to check.
    DECLARE_DYNAMIC(CUncreatableLook)
};
IMPLEMENT_DYNAMIC(CUncreatableLook, CVrxPVisualManager)

namespace
{
// A library frame that counts the look changes it hears of.
class CountingFrame : public CVrxPMDIFrameWnd
{
public:
    // Starts at zero for each test, because SetUp makes its own selection before this frame has a
    // window to receive the message.
    int changes = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is counted and still passed on, so the frame answers a look change as an
        // ordinary library frame does.
        if (message == VrxM_CHANGEVISUALMANAGER)
            changes++;
        return CVrxPMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The frame is a member of the fixture and not a heap object, so the self-deletion usual for
    // frame windows must not run when its window is gone.
    void PostNcDestroy() override {}
};

class LookSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Selecting null brings back the base look. It comes before the window is created, so the
        // change is not counted.
        CVrxPVisualManager::SelectClass(nullptr);
        ASSERT_TRUE(frame.Create(nullptr, "looks", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    }
    void TearDown() override
    {
        // The window goes first, so the reset below has no test frame to notify. The dock style is
        // put back by hand because tests write it directly, as 128 or 7.
        frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(nullptr);
        CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle);
    }

    CountingFrame frame;
};

// One row of the table: the class to select and the state expected once Instance has returned the
// new look.
struct LookCase
{
    // Null stands for the base look, as the last row of the table shows.
    CRuntimeClass* lookClass;
    const char* className;
    int dockStyle;
    int paneMenuButton;
};

class LookClassTest : public LookSelectionTest, public ::testing::WithParamInterface<LookCase>
{
};

TEST_P(LookClassTest, TheNextUseCreatesTheSelectedLook)
{
    // Makes sure there is a manager for the selection to replace.
    CVrxPVisualManager::Instance();
    // As a marker-style look leaves it: a look that sets no style of its own
    // ends with the default one, which the selection put back. A frame may
    // already create the new look while it answers the change.
    CVrxPFrameBarManager::SetGlobalDockStyle(128);
    CVrxPVisualManager::SelectClass(GetParam().lookClass);
    EXPECT_EQ(1, frame.changes);
    CVrxPVisualManager* pNew = CVrxPVisualManager::Instance();
    EXPECT_STREQ(GetParam().className, pNew->GetRuntimeClass()->m_lpszClassName);
    // A manager that Instance makes belongs to the library, unlike one the application builds with
    // new.
    EXPECT_TRUE(pNew->autoDelete);
    // Starting from 128 tells a real reset from an untouched value: looks without a style of their
    // own end at 2, while the VS2005 constructor sets its own afterwards and ends at 129.
    EXPECT_EQ(GetParam().dockStyle, CVrxPFrameBarManager::GetGlobalDockStyle());
    // Only the VS2005 row expects 1. The rows after it expect 0, so the flag must not linger from
    // one look to the next.
    EXPECT_EQ(GetParam().paneMenuButton, CVrxPDockingControlBar::paneCaptionMenuButton);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, LookClassTest,
    ::testing::Values(LookCase{RUNTIME_CLASS(CVrxPVisualManager), "CVrxPVisualManager", 2, 0},
                      LookCase{RUNTIME_CLASS(CVrxPVisualManagerXP), "CVrxPVisualManagerXP", 2, 0},
                      LookCase{RUNTIME_CLASS(CVrxPVisualManager2003), "CVrxPVisualManager2003", 2, 0},
                      LookCase{RUNTIME_CLASS(CVrxPWinXPVisualManager), "CVrxPWinXPVisualManager", 2, 0},
                      LookCase{RUNTIME_CLASS(CVrxPVisualManagerVS2005), "CVrxPVisualManagerVS2005", 129, 1},
                      LookCase{RUNTIME_CLASS(CVrxPVisualManager2007), "CVrxPVisualManager2007", 2, 0},
                      LookCase{nullptr, "CVrxPVisualManager", 2, 0}),
    [](const ::testing::TestParamInfo<LookCase>& info) {
        // The index keeps the names unique, which the test library demands: the first and the last
        // row share a class name and become CVrxPVisualManager0 and CVrxPVisualManager6.
        return std::string(info.param.className) + std::to_string(info.index);
    });

TEST_F(LookSelectionTest, AClassThatIsNoLookChangesNothing)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    CVrxPVisualManager* pCurrent = CVrxPVisualManager::Instance();
    // The baseline is taken here because selecting the XP look has already been counted.
    const int nChanges = frame.changes;
    // CObject has a runtime class but does not derive from the look base, so the call must leave
    // the selection, the manager and the frame as they were.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CObject));
    EXPECT_EQ(nChanges, frame.changes);
    EXPECT_EQ(pCurrent, CVrxPVisualManager::Instance());
    EXPECT_EQ(RUNTIME_CLASS(CVrxPVisualManagerXP), CVrxPVisualManager::SelectedClass());
}

TEST_F(LookSelectionTest, TheSameLookTwiceIsMadeAnewBothTimes)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    // Marks this one object. Comparing pointers would prove little, since a new manager may be
    // allocated at the address of the deleted one.
    CVrxPVisualManager::Instance()->menuShadeDepth = 42;
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    // Selecting the class that is already selected is not skipped: both calls reach the frame.
    EXPECT_EQ(2, frame.changes);
    EXPECT_EQ(3, CVrxPVisualManager::Instance()->menuShadeDepth) << "a fresh 2003 look";
}

TEST_F(LookSelectionTest, ShutDownLeavesAManagerTheApplicationMade)
{
    // Clears the library's own manager, so the one built next takes its place as the current look.
    CVrxPVisualManager::DestroyInstance();
    CVrxPVisualManagerXP* pOwn = new CVrxPVisualManagerXP;
    EXPECT_EQ(pOwn, CVrxPVisualManager::Instance());
    CVrxPVisualManager::DestroyInstance(TRUE);
    EXPECT_EQ(pOwn, CVrxPVisualManager::Instance());
    // Deleting the current manager also ends its role, so the next Instance call makes a fresh one
    // that the library owns.
    delete pOwn;
    CVrxPVisualManager* pMade = CVrxPVisualManager::Instance();
    EXPECT_NE(nullptr, pMade);
    EXPECT_TRUE(pMade->autoDelete);
}

// Selecting a look replaces a manager the application made without
// deleting it: its owner still does.
TEST_F(LookSelectionTest, SelectingALookLeavesAManagerTheApplicationMade)
{
    CVrxPVisualManager::DestroyInstance();
    CVrxPVisualManager2003* pOwn = new CVrxPVisualManager2003;
    ASSERT_EQ(pOwn, CVrxPVisualManager::Instance());
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    EXPECT_EQ(1, frame.changes);
    CVrxPVisualManager* pMade = CVrxPVisualManager::Instance();
    EXPECT_STREQ("CVrxPVisualManagerXP", pMade->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(3, pOwn->menuShadeDepth) << "still alive";
    // Another manager is current by now, so this destructor must not clear the current look as it
    // would for the manager deleted in the test above.
    delete pOwn;
    EXPECT_EQ(pMade, CVrxPVisualManager::Instance()) << "its destructor leaves the current look alone";
}

TEST_F(LookSelectionTest, ALookThatCannotBeMadeFallsBackToTheBaseLook)
{
    // The selection itself succeeds and is announced once; the failure shows only when the manager
    // has to be created.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CUncreatableLook));
    EXPECT_EQ(1, frame.changes);
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    ASSERT_NE(nullptr, pLook);
    EXPECT_STREQ("CVrxPVisualManager", pLook->GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(pLook->autoDelete);
    EXPECT_EQ(pLook, CVrxPVisualManager::Instance()) << "made once, then kept";
}

TEST_F(LookSelectionTest, NoManagerLivesBetweenTheSelectionAndItsFirstUse)
{
    CVrxPVisualManager::Instance();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    // Destroying the manager, if the frame has already caused one to be made, keeps the selected
    // class, so the next use makes an XP look again.
    CVrxPVisualManager::DestroyInstance(TRUE);
    EXPECT_STREQ("CVrxPVisualManagerXP", CVrxPVisualManager::Instance()->GetRuntimeClass()->m_lpszClassName);
}

TEST_F(LookSelectionTest, ApplyingTheLook2000OptionKeepsTheManager)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const int nChanges = frame.changes;
    // The option is changed in place: no new manager and no message to the frames.
    pLook->ApplyLook2000Option(TRUE);
    EXPECT_EQ(pLook, CVrxPVisualManager::Instance());
    EXPECT_TRUE(pLook->look2000);
    EXPECT_EQ(nChanges, frame.changes);
}

// A look change gives every docked toolbar the new look's window region:
// the 2003 look's rounded corners, and none under the base look. The region
// follows the bar's size.
TEST_F(LookSelectionTest, ALookChangeRefreshesTheToolbarRegions)
{
    CVrxPToolBar toolbar;
    ASSERT_TRUE(toolbar.CreateWithDefaultStyle(&frame, CBRS_ALIGN_TOP | WS_VISIBLE, 0xE800));
    CVrxPDockBar site;
    // The dock site makes the bar count as docked; the site needs no window of its own for that.
    toolbar.SetDockSite(&site);
    toolbar.MoveWindow(0, 0, 200, 30);
    auto regionBox = [&toolbar](CRect& box) {
        // GetWindowRgn copies into a region that must already exist, and the copy stays the
        // caller's to delete. It answers ERROR when the window has no region.
        HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
        const int nKind = ::GetWindowRgn(toolbar.GetSafeHwnd(), hRegion);
        ::GetRgnBox(hRegion, &box);
        ::DeleteObject(hRegion);
        return nKind;
    };
    CRect box;
    EXPECT_EQ(ERROR, regionBox(box)) << "the base look: no region";

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    ASSERT_EQ(COMPLEXREGION, regionBox(box));
    // The new look lays the bar out again, which may change its size.
    CRect rectBar;
    toolbar.GetWindowRect(&rectBar);
    // A window region is measured from the window's own corner, so its box starts at 0,0 whatever
    // the bar's position.
    EXPECT_EQ(CRect(CPoint(0, 0), rectBar.Size()), box);
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    ::GetWindowRgn(toolbar.GetSafeHwnd(), hRegion);
    EXPECT_FALSE(::PtInRegion(hRegion, 0, 0)) << "a rounded corner";
    EXPECT_TRUE(::PtInRegion(hRegion, 2, 2));
    ::DeleteObject(hRegion);
    toolbar.MoveWindow(0, 0, 260, 30);
    ASSERT_EQ(COMPLEXREGION, regionBox(box));
    EXPECT_EQ(CRect(0, 0, 260, 30), box) << "resized with the bar";

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    EXPECT_EQ(ERROR, regionBox(box));
    toolbar.DestroyWindow();
}

TEST(BaseLookAnswersTest, DefaultsLeaveTheCallerToDecide)
{
    CVrxPVisualManager look(TRUE);
    // RGB leaves the top byte zero, so no real colour can equal this value.
    const COLORREF none = static_cast<COLORREF>(-1);
    EXPECT_EQ(none, look.QueryImageHighlightColor());
    EXPECT_EQ(none, look.QueryTabTextColor(nullptr, 0, TRUE));
    EXPECT_EQ(-1, look.QueryMdiTabsStyle());
    EXPECT_EQ(-1, look.QueryDockingTabsStyle());
    EXPECT_EQ(none, look.PaintRibbonButtonGroupFrame(nullptr, nullptr, CRect()));
    EXPECT_EQ(none, look.PaintRibbonHighlightFrame(nullptr, nullptr, nullptr));
    EXPECT_EQ(2, look.QueryMenuBorderSize());
    EXPECT_EQ(CVrxPMenuGlyphs::glyphSize + 6, look.QueryShowAllButtonHeight(0, 0));
    EXPECT_FALSE(look.UpdateFrameRegion(nullptr, 100, 100));
}

TEST(BaseLookAnswersTest, TooltipOptionsAreTheBaseLooksDefaults)
{
    CVrxPVisualManager look(TRUE);
    CVrxPToolTipOptions options;
    // These values differ from the expected defaults, so the query has to overwrite them to pass.
    options.balloon = TRUE;
    options.maxDescriptionWidth = 5;
    options.takeFromVisualManager = TRUE;
    ASSERT_TRUE(look.QueryToolTipParams(&options, -1));
    // The comparison is byte by byte, so the thirteen values follow the order in which the options
    // are laid out in memory. Reordering those fields means reordering this table.
    const int expected[13] = {0, 1, 1, 200, 0, 1, -1, -1, -1, -1, -1, 1, 0};
    EXPECT_EQ(0, std::memcmp(expected, &options, sizeof(expected)));
}

// A temporary look neither becomes the current one nor leaves its colours in
// the library's: the bars keep the face the current look gave them.
TEST_F(LookSelectionTest, ATemporaryLookStaysOutOfTheWay)
{
    CVrxPVisualManager* pCurrent = CVrxPVisualManager::Instance();
    CVrxPFrameBarManager::SetGlobalDockStyle(7);
    CVrxPGlobals& globals = VrxPGlobals();
    // Marker colours: a temporary look that wrote its own palette into the globals would replace
    // them.
    const COLORREF face = RGB(1, 2, 3);
    const COLORREF shade = RGB(4, 5, 6);
    globals.colorBarFace = face;
    globals.colorBarShade = globals.colorBarDarkShade = shade;
    globals.brushBarFace.DeleteObject();
    globals.brushBarFace.CreateSolidBrush(face);
    auto makeVS2005 = [] { return std::unique_ptr<CVrxPVisualManager>(new CVrxPVisualManagerVS2005(TRUE)); };
    auto make2003 = [] { return std::unique_ptr<CVrxPVisualManager>(new CVrxPVisualManager2003(TRUE)); };
    auto make2007 = [] { return std::unique_ptr<CVrxPVisualManager>(new CVrxPVisualManager2007(TRUE)); };
    // Each lambda has its own type, so they are wrapped in one std::function type to fit a single
    // list.
    for (const auto& make : {std::function<std::unique_ptr<CVrxPVisualManager>()>(makeVS2005),
                             std::function<std::unique_ptr<CVrxPVisualManager>()>(make2003),
                             std::function<std::unique_ptr<CVrxPVisualManager>()>(make2007)})
    {
        std::unique_ptr<CVrxPVisualManager> pTemporary = make();
        pTemporary->ReloadPalette();
        SCOPED_TRACE(pTemporary->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(pCurrent, CVrxPVisualManager::Instance());
        EXPECT_EQ(face, globals.colorBarFace);
        EXPECT_EQ(shade, globals.colorBarShade);
        EXPECT_EQ(shade, globals.colorBarDarkShade);
        LOGBRUSH brush = {};
        // The brush is read back from GDI, because it could have been remade even with the colour
        // fields unchanged.
        ASSERT_NE(0, ::GetObject(globals.brushBarFace, sizeof(brush), &brush));
        EXPECT_EQ(face, brush.lbColor);
    }
    EXPECT_EQ(pCurrent, CVrxPVisualManager::Instance());
    EXPECT_EQ(7, CVrxPFrameBarManager::GetGlobalDockStyle());
    // Takes the marker colours out of the globals again, so later tests see the system's.
    globals.RefreshSysColors();
}

struct LookFlags
{
    CRuntimeClass* lookClass;
    BOOL look2000;
    int menuShadeDepth;
    BOOL flatButtons;
    BOOL embossDisabled;
    int menuBorderSize;
};

class LookFlagsTest : public ::testing::TestWithParam<LookFlags>
{
};

TEST_P(LookFlagsTest, EachLookSetsItsOwnOptions)
{
    // The default constructor runs here, so this look is not a temporary one. The test owns it and
    // deletes it below.
    CVrxPVisualManager* pLook = static_cast<CVrxPVisualManager*>(GetParam().lookClass->CreateObject());
    pLook->ReloadPalette();
    EXPECT_EQ(GetParam().look2000, pLook->look2000);
    EXPECT_EQ(GetParam().menuShadeDepth, pLook->menuShadeDepth);
    EXPECT_EQ(GetParam().flatButtons, pLook->flatButtons);
    EXPECT_EQ(GetParam().embossDisabled, pLook->embossDisabled);
    EXPECT_EQ(GetParam().menuBorderSize, pLook->menuBorderSize);
    delete pLook;
}

INSTANTIATE_TEST_SUITE_P(Looks, LookFlagsTest,
                         ::testing::Values(LookFlags{RUNTIME_CLASS(CVrxPVisualManager), FALSE, 6, FALSE, TRUE, 2},
                                           LookFlags{RUNTIME_CLASS(CVrxPVisualManagerXP), TRUE, 4, TRUE, FALSE, 1},
                                           LookFlags{RUNTIME_CLASS(CVrxPVisualManager2003), TRUE, 3, TRUE, FALSE, 1},
                                           LookFlags{RUNTIME_CLASS(CVrxPVisualManager2007), TRUE, 3, TRUE, FALSE, 1}));
} // namespace
