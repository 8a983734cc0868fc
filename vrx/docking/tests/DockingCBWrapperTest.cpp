// Any child window docks through a wrapper pane: the wrapper adopts it and
// keeps it at the size of its client area, docked, beside another pane or
// floating.

#include "docking/panes/CVrxPDockingCBWrapper.h"

#include "docking/containers/CVrxPSlider.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/VrxPBuildRegistryPath.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace
{
// The same key twice: without the final backslash for deleting the tree, with it as the profile
// path the bars store under. Both must name the same place, or the clean-up would miss what was
// stored.
const char testRoot[] = "Software\\korvo vrx wrapper tests";
const char profile[] = "Software\\korvo vrx wrapper tests\\";
// Part of the registry key the wrapper stores under, so the caption test builds its key from the
// same number.
const UINT wrapperId = 420;

CRect ClientRectOf(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect;
}

// The parent is asked of the window handle at the time of the call, so the result follows the
// window from the frame into the wrapper. The count of 2 maps both corners of the rectangle.
CRect RectInParent(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    ::MapWindowPoints(NULL, ::GetParent(wnd.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The key is deleted before and after a test, so values left by an interrupted run cannot make a
// restore succeed. TearDown destroys the frame's window, and its child windows with it, while the
// member objects still exist.
class DockingCBWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        // A plain CWnd that knows nothing of docking. Its 20 x 20 rectangle is what the test
        // without a wrapped window expects to find unchanged.
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "notes", WS_CHILD | WS_VISIBLE | ES_MULTILINE,
                                  CRect(0, 0, 20, 20), &frame, 901));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }
    // Only creates the wrapper; a test that needs it docked calls PlaceBarDocked itself, and
    // dwSide then gives the side.
    BOOL CreateWrapper(DWORD dwSide)
    {
        return wrapper.Create("Notes", &frame, CSize(160, 160), TRUE, wrapperId, WS_CHILD | WS_VISIBLE | dwSide,
                              0x20, 0xF);
    }
    // The wrapped window fills the wrapper's client area.
    void ExpectEditFills(const char* where)
    {
        EXPECT_EQ(wrapper.GetSafeHwnd(), ::GetParent(edit.GetSafeHwnd())) << where;
        EXPECT_EQ(ClientRectOf(wrapper), RectInParent(edit)) << where;
        // Two empty rectangles would be equal too, so the comparison above counts only when the
        // client area has some size.
        EXPECT_FALSE(ClientRectOf(wrapper).IsRectEmpty()) << where;
    }

    DockingTestFrame frame;
    CWnd edit;
    CVrxPDockingCBWrapper wrapper;
};

TEST_F(DockingCBWrapperTest, APlainChildWindowDocksFloatsAndDocksBesideAPane)
{
    ASSERT_TRUE(CreateWrapper(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(wrapper.SetWrappedWindow(&edit));
    EXPECT_EQ(&edit, wrapper.GetWrappedWindow());
    EXPECT_EQ(DWORD(CBRS_ALIGN_ANY), wrapper.GetAllowedDocking()) << "a window that is no bar docks anywhere";

    frame.PlaceBarDocked(&wrapper);
    ASSERT_TRUE(wrapper.IsDocked());
    frame.RecalcLayout();
    ExpectEditFills("docked at the left");
    // The pane is alone at its side and no other bar takes height, so it spans the whole 400 of
    // the client area.
    EXPECT_EQ(400, RectInClient(wrapper.GetSafeHwnd(), frame).Height());

    CVrxPSlider* pSlider = wrapper.GetDefaultSlider();
    ASSERT_NE(nullptr, pSlider);
    // Moving the slider 45 to the right widens the left side. The check that follows is about the
    // wrapped window keeping up, not about the exact width.
    pSlider->MoveSlider(CSize(45, 0));
    frame.RecalcLayout();
    ExpectEditFills("after the side grew by its slider");

    CVrxPDockingControlBar other;
    ASSERT_TRUE(other.Create("Other", &frame, CSize(160, 160), TRUE, 421, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    other.EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&other);
    ASSERT_TRUE(other.IsDocked());
    ASSERT_TRUE(wrapper.DockBesidePane(&other, CBRS_ALIGN_BOTTOM, nullptr));
    frame.RecalcLayout();
    ExpectEditFills("beside another pane");
    // One slider serves both panes, which shows that the wrapper now shares the side with the
    // other pane.
    EXPECT_EQ(other.GetDefaultSlider(), wrapper.GetDefaultSlider());

    // No RecalcLayout follows, neither here nor after DockPane: both calls must themselves leave
    // the wrapped window at the right size.
    ASSERT_TRUE(wrapper.FloatPane(CRect(200, 150, 420, 330)));
    ExpectEditFills("floating");
    wrapper.DockPane();
    EXPECT_FALSE(wrapper.IsFloating());
    ExpectEditFills("docked again");
    // This pane is a local and ends before TearDown destroys the frame, so its window is destroyed
    // first.
    other.DestroyWindow();
}

TEST_F(DockingCBWrapperTest, AWrappedBarGivesItsSidesVisibilityAndDockedPlace)
{
    CVrxPDockingControlBar bar;
    ASSERT_TRUE(bar.Create("Bar", &frame, CSize(100, 100), TRUE, 430, WS_CHILD | CBRS_ALIGN_TOP, 0x20, 0xF));
    bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    // Storing and restoring at once gives the bar a restored state, so the wrapper has one to take
    // over.
    ASSERT_TRUE(bar.StoreToRegistry(profile, -1, -1));
    ASSERT_TRUE(bar.RestoreFromRegistry(profile, -1, -1));
    ASSERT_TRUE(bar.WasStateRestored());

    ASSERT_TRUE(CreateWrapper(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(wrapper.SetWrappedWindow(&bar));
    // The wrapper takes the bar's two sides although it was itself created for the left one.
    EXPECT_EQ(DWORD(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM), wrapper.GetAllowedDocking());
    EXPECT_EQ(bar.GetSavedVisibility(), wrapper.GetSavedVisibility());
    EXPECT_TRUE(wrapper.WasStateRestored());
    EXPECT_EQ(bar.GetRestoredDockedRect(), wrapper.GetRestoredDockedRect());
    EXPECT_EQ(wrapper.GetSafeHwnd(), ::GetParent(bar.GetSafeHwnd()));
    // The wrapper is not docked, so no frame layout helps: its own change of size has to carry the
    // bar along.
    wrapper.SetWindowPos(nullptr, 0, 0, 230, 190, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ClientRectOf(wrapper), RectInParent(bar));
}

TEST_F(DockingCBWrapperTest, WithoutAWrappedWindowOnlyTheBarSizes)
{
    ASSERT_TRUE(CreateWrapper(CBRS_ALIGN_LEFT));
    wrapper.SetWindowPos(nullptr, 0, 0, 230, 190, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(nullptr, wrapper.GetWrappedWindow());
    EXPECT_EQ(CRect(0, 0, 20, 20), RectInParent(edit)) << "a window the wrapper does not hold stays as it was";
}

TEST_F(DockingCBWrapperTest, TheCaptionIsStoredUnderTheWrappersKey)
{
    ASSERT_TRUE(CreateWrapper(CBRS_ALIGN_LEFT));
    wrapper.SetWrappedWindow(&edit);
    // SetUp deleted the whole tree, so there is nothing to read; the failed restore must also
    // leave the caption alone.
    EXPECT_FALSE(wrapper.RestoreFromRegistry(profile, -1, -1)) << "no key yet";
    CString caption;
    wrapper.GetWindowText(caption);
    EXPECT_STREQ("Notes", caption);

    ASSERT_TRUE(wrapper.StoreToRegistry(profile, -1, -1));
    {
        // The holder lives only in this block and is gone before the wrapper uses the key again.
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        CString key;
        // The key is built independently of the wrapper, from the bars section under the profile
        // and the wrapper's id. The cast is needed because Format takes variable arguments, which
        // do not convert a string object to a pointer.
        key.Format(CVrxPDockingCBWrapper::wrapperKeyFormat,
                   (LPCTSTR)VrxPBuildRegistryPath(CVrxPControlBar::barsSection, profile), wrapperId);
        ASSERT_TRUE(registry.OpenKey(key)) << (LPCTSTR)key;
        CString stored;
        ASSERT_TRUE(registry.ReadString("BarName", stored));
        EXPECT_STREQ("Notes", stored);
    }
    // With another caption on the window, "Notes" can only come back from the registry.
    wrapper.SetWindowText("Renamed");
    ASSERT_TRUE(wrapper.RestoreFromRegistry(profile, -1, -1));
    wrapper.GetWindowText(caption);
    EXPECT_STREQ("Notes", caption);

    // The empty caption is stored and the window then renamed, so the restore succeeds with an
    // empty value in hand and has to keep "Kept".
    wrapper.SetWindowText("");
    ASSERT_TRUE(wrapper.StoreToRegistry(profile, -1, -1));
    wrapper.SetWindowText("Kept");
    ASSERT_TRUE(wrapper.RestoreFromRegistry(profile, -1, -1));
    wrapper.GetWindowText(caption);
    EXPECT_STREQ("Kept", caption) << "an empty stored caption changes nothing";
}
} // namespace
