// What an outlook pane does differently from a toolbar when buttons are
// dragged over it, when its buttons all go, and when its original buttons
// come back: only outlook buttons are taken, its scroll buttons scroll a
// drag's column, and a stored list that no longer matches its originals
// brings them back.

#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/VrxPLibrary.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const labels[] = {"Inbox", "Calendar", "Contacts", "Tasks", "Notes", "Journal"};
const UINT firstCommand = 500;

// A pane of six buttons, 120 x 150, too short for all of them, in a plain
// window beside an ordinary toolbar.
class OutlookPaneDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        ASSERT_TRUE(host.CreateEx(0, "#32770", "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                  CRect(60, 60, 360, 320), nullptr, 0));
        ASSERT_TRUE(pane.Create(&host, CVrxPOutlookBar::customPageStyle, 5, 0));
        pane.SetWindowPos(nullptr, 0, 0, 120, 150, SWP_NOZORDER | SWP_NOACTIVATE);
        const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        for (UINT i = 0; i < 6; i++)
            ASSERT_TRUE(pane.AddButton(hIcon, labels[i], firstCommand + i));
        ASSERT_TRUE(toolbar.CreateWithDefaultStyle(&host, 0x50402808, 0xE820));
        toolbar.InsertButtonCopy(CVrxPToolbarButton(700, -1, "Plain"));
        toolbar.SetWindowPos(nullptr, 150, 0, 120, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        host.SetForegroundWindow();
        windriver::pump_until_in_front(host.GetSafeHwnd());
        ASSERT_TRUE(pane.CanScrollDown());
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        host.DestroyWindow();
        ::OleUninitialize();
    }

    std::string Labels() const
    {
        std::string texts;
        for (int i = 0; i < pane.ButtonCount(); i++)
            texts += std::string(texts.empty() ? "" : " ") + pane.ButtonAt(i)->text.GetString();
        return texts;
    }
    CPoint CentreOf(CWnd& window) const
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect.CenterPoint();
    }
    CPoint OnButton(int nIndex) const
    {
        CPoint point = pane.ButtonAt(nIndex)->rect.CenterPoint();
        pane.ClientToScreen(&point);
        return point;
    }
    // The pane's originals are outlook buttons of the given labels.
    void SetOriginals(std::initializer_list<int> which)
    {
        for (const int i : which)
        {
            CVrxPOutlookButton original;
            original.commandId = firstCommand + static_cast<UINT>(i);
            original.text = labels[i];
            const int nCount = static_cast<int>(pane.OriginalItems().GetCount());
            ASSERT_EQ(nCount, pane.InsertOriginalItem(original));
        }
    }

    CWnd host;
    CVrxPOutlookBarPane pane;
    CVrxPToolBar toolbar;
};

// Data of an outlook button and of a plain one, as a drag carries them.
struct DragData
{
    DragData()
    {
        CVrxPOutlookButton outlookButton;
        outlookButton.commandId = 0x8124;
        outlookButton.PutOnDataSource(outlookSource);
        CVrxPToolbarButton(0x8123, -1, "Plain").PutOnDataSource(plainSource);
        outlook.Attach(&outlookSource, FALSE);
        plain.Attach(&plainSource, FALSE);
    }
    COleDataSource outlookSource, plainSource;
    COleDataObject outlook, plain;
};
// A library tip on an ordinary toolbar lends the hot button's image; on the
// pane it does not, as the pane's buttons draw their own.
TEST_F(OutlookPaneDropTest, ATipOnThePaneTakesNoHotButton)
{
    struct Owner
    {
        CVrxPToolBar* pBar;
        BOOL lends;
    };
    for (const Owner& owner : {Owner{&toolbar, TRUE}, Owner{&pane, FALSE}})
    {
        CVrxPToolTipCtrl tip;
        ASSERT_TRUE(tip.Create(owner.pBar, TTS_ALWAYSTIP | TTS_NOPREFIX));
        CPoint point = owner.pBar->ButtonAt(0)->rect.CenterPoint();
        owner.pBar->ClientToScreen(&point);
        ::SetCursorPos(point.x, point.y);
        tip.AssignDescription("");
        EXPECT_EQ(owner.lends ? owner.pBar->ButtonAt(0) : nullptr, tip.GetHotButton()) << owner.lends;
        tip.DestroyWindow();
    }
}
} // namespace

// Only an outlook button may go on a pane, and only on a pane; over the
// lower scroll button it scrolls the column one button instead.
TEST_F(OutlookPaneDropTest, OnlyOutlookButtonsDropOnAPaneAndItsScrollButtonsScroll)
{
    DragData data;
    CPoint lower = CentreOf(pane.LowerScrollButton());
    pane.ScreenToClient(&lower);
    const CPoint onButton = pane.ButtonAt(0)->rect.CenterPoint();
    struct Case
    {
        const char* what;
        CVrxPToolBar* bar;
        COleDataObject* data;
        DWORD keys;
        CPoint point;
        DROPEFFECT effect;
        int firstVisibleAfter;
    };
    const Case cases[] = {
        {"a plain button on a pane", &pane, &data.plain, 0, onButton, DROPEFFECT_NONE, 0},
        {"an outlook button on a toolbar", &toolbar, &data.outlook, 0, CPoint(10, 10), DROPEFFECT_NONE, 0},
        {"an outlook button on the pane's buttons", &pane, &data.outlook, 0, onButton, DROPEFFECT_MOVE, 0},
        {"the same with Ctrl", &pane, &data.outlook, MK_CONTROL, onButton, DROPEFFECT_COPY, 0},
        {"an outlook button on the lower scroll button", &pane, &data.outlook, 0, lower, DROPEFFECT_NONE, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.effect, c.bar->HandleDragEnter(c.data, c.keys, c.point));
        EXPECT_EQ(c.firstVisibleAfter, pane.FirstVisibleButton());
        c.bar->HandleDragLeave();
    }
    CPoint upper = CentreOf(pane.UpperScrollButton());
    pane.ScreenToClient(&upper);
    ASSERT_TRUE(pane.UpperScrollButton().IsWindowVisible());
    EXPECT_EQ(DROPEFFECT_NONE, pane.HandleDragOver(&data.outlook, 0, upper));
    EXPECT_EQ(0, pane.FirstVisibleButton()) << "the upper scroll button scrolls back";
    EXPECT_EQ(0, pane.ScrollOffset());
}

// In customise mode a button dragged with the pointer onto the lower scroll
// button scrolls the column while it rests there, and still drops on the
// button it is released on.
TEST_F(OutlookPaneDropTest, ADragRestingOnTheLowerScrollButtonScrollsAndDropsFurtherDown)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    const CPoint from = OnButton(0);
    const CPoint lower = CentreOf(pane.LowerScrollButton());
    int nFirstWhileResting = 0;
    // The first button showing once the column scrolled.
    const auto onFirstShown = [&] { return OnButton(pane.FirstVisibleButton()); };
    PlayInput({MoveTo(from), PressAt(from), MoveTo(CPoint(from.x, from.y + 8)), MoveTo(CPoint(from.x, from.y + 20)),
               MoveTo(lower), Wait(), MoveTo(CPoint(lower.x, lower.y + 1)),
               Observe([&] { nFirstWhileResting = pane.FirstVisibleButton(); }),
               InputStep{InputStep::move, CPoint(), 0, {}, onFirstShown}, Wait(), ReleaseAtFound(onFirstShown)});
    windriver::pump_until([] { return ::GetCapture() == NULL; });
    EXPECT_GE(nFirstWhileResting, 1) << "the column scrolled under the resting drag";
    EXPECT_EQ(6, pane.ButtonCount()) << "moved, not removed: " << Labels();
    EXPECT_NE("Inbox", std::string(pane.ButtonAt(0)->text.GetString())) << Labels();
    EXPECT_NE(std::string::npos, Labels().find("Inbox")) << Labels();
}

// All buttons going resets the scroll at once: nothing stays scrolled past.
TEST_F(OutlookPaneDropTest, DeletingAllButtonsLeavesNoScrollBehind)
{
    pane.ScrollDown();
    pane.ScrollDown();
    ASSERT_EQ(2, pane.FirstVisibleButton());
    ASSERT_TRUE(pane.UpperScrollButton().IsWindowVisible());
    CVrxPToolBar& bar = pane;
    bar.DeleteAllButtons();
    EXPECT_EQ(0, pane.ButtonCount());
    EXPECT_EQ(0, pane.FirstVisibleButton());
    EXPECT_EQ(0, pane.ScrollOffset());
    EXPECT_FALSE(pane.UpperScrollButton().IsWindowVisible());
    EXPECT_FALSE(pane.LowerScrollButton().IsWindowVisible());
}

// A pane's originals are the buttons listed for it: restoring puts copies
// of them back, each drawn by the pane; none listed, nothing to restore.
TEST_F(OutlookPaneDropTest, RestoringPutsTheListedOriginalsBack)
{
    CVrxPToolBar& bar = pane;
    EXPECT_FALSE(bar.CanRestoreOriginal());
    EXPECT_FALSE(bar.RestoreOriginalState());
    EXPECT_EQ(6, pane.ButtonCount()) << "nothing changed without originals";

    SetOriginals({0, 2});
    pane.ScrollDown();
    EXPECT_TRUE(bar.CanRestoreOriginal());
    ASSERT_TRUE(bar.RestoreOriginalState());
    EXPECT_EQ("Inbox Contacts", Labels());
    for (int i = 0; i < pane.ButtonCount(); i++)
    {
        const auto* pButton = dynamic_cast<const CVrxPOutlookButton*>(pane.ButtonAt(i));
        ASSERT_NE(nullptr, pButton) << i;
        EXPECT_EQ(&pane, pButton->pane) << i;
    }
    EXPECT_EQ(0, pane.ScrollOffset());
    EXPECT_EQ(0, pane.ButtonAt(0)->rect.top);
}

// Stored originals that match the pane's leave the buttons as the user
// made them; a list of another length or order brings the originals back.
TEST_F(OutlookPaneDropTest, StoredOriginalsThatDifferBringTheOriginalsBack)
{
    SetOriginals({0, 1, 2});
    struct Case
    {
        const char* what;
        std::vector<int> stored;
        BOOL changed;
        const char* buttons;
    };
    const Case cases[] = {
        {"nothing stored", {}, FALSE, "Inbox Calendar Contacts Tasks Notes Journal"},
        {"the same originals", {0, 1, 2}, FALSE, "Inbox Calendar Contacts Tasks Notes Journal"},
        {"one more", {0, 1, 2, 3}, TRUE, "Inbox Calendar Contacts"},
        {"another order", {0, 2, 1}, TRUE, "Inbox Calendar Contacts"},
    };
    const HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVrxPToolBar& bar = pane;
        bar.DeleteAllButtons();
        for (UINT i = 0; i < 6; i++)
            ASSERT_TRUE(pane.AddButton(hIcon, labels[i], firstCommand + i));
        CObList stored;
        for (const int i : c.stored)
        {
            auto* pItem = new CVrxPOutlookButton;
            pItem->commandId = firstCommand + static_cast<UINT>(i);
            stored.AddTail(pItem);
        }
        EXPECT_EQ(c.changed, bar.MergeOriginalItems(stored));
        EXPECT_EQ(c.buttons, Labels());
        EXPECT_FALSE(bar.HasChangedOriginals());
        while (!stored.IsEmpty())
            delete static_cast<CVrxPOutlookButton*>(stored.RemoveHead());
    }
}
