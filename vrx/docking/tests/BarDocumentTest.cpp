// Docking panes as MDI tabbed documents: a docked pane becomes the document
// of an MDI child with its own tab and docks back where it was; a closed
// document's pane stays listed in the bar list and in the stored layout; the
// document tab's menu.

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/StoredDockState.h"
#include "docking/tests/TabLabels.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPWorkspace.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace
{
// The bar list command and the stored layout both identify the pane by this id. The second pane of
// these tests takes the next one, 32805.
const UINT outputId = 32804;
const char layoutRoot[] = "Software\\korvo vrx bar document tests";
// This names the same key as layoutRoot with a closing backslash: saving and loading take this
// form, while deleting the key takes the one without it.
const char layoutProfile[] = "Software\\korvo vrx bar document tests\\";
const int layoutFrame = 7;

// Keeps the menus it is asked to track and chooses the command it is told.
class ChoosingMenuManager : public CVrxPContextMenuManager
{
public:
    // No menu appears on the screen: the override notes the items and answers at once, so a test
    // never waits for a user.
    UINT TrackPopup(HMENU hPopup, int, int, CWnd*, BOOL) override
    {
        items.clear();
        for (int i = 0; i < ::GetMenuItemCount(hPopup); i++)
        {
            // The buffer starts empty, so an item without text, such as a separator, is listed as
            // an empty string.
            char text[64] = "";
            ::GetMenuString(hPopup, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
            const UINT nState = ::GetMenuState(hPopup, static_cast<UINT>(i), MF_BYPOSITION);
            // A star after the text marks a checked item, which lets a test compare text and check
            // mark as one string.
            items.push_back(std::string(text) + ((nState & MF_CHECKED) != 0 ? "*" : ""));
            grayed.push_back((nState & MF_GRAYED) != 0);
        }
        return choice;
    }

    std::vector<std::string> items;
    std::vector<bool> grayed;
    // Zero is the answer of a menu closed without a choice, so by default showing a menu changes
    // nothing.
    UINT choice = 0;
};

class BarDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame has to be visible, because IsWindowVisible, which the tests ask of the pane,
        // is true only if all parent windows are visible too.
        ASSERT_TRUE(frame.Create(nullptr, "documents", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 660, 500)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        frame.AllowBarDocuments(TRUE);
        frame.EnableBarListMenu(TRUE, 0, "", 0);
        ASSERT_TRUE(output.Create("Output", &frame, CSize(120, 120), TRUE, outputId,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32,
                                  CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagDockable |
                                      CVrxPBaseControlBar::flagClose));
        output.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&output);
        ASSERT_TRUE(output.IsDocked());
        // An ordinary child opens first, so its tab has index 0 and a pane that becomes a document
        // gets index 1. It also keeps a tab in place when the pane's document closes.
        CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
        ASSERT_NE(nullptr, pChild);
        pChild->SetWindowText("Plug-in");
        pChild->ActivateFrame();
        windriver::pump();
        // The place is measured last, after the child is open and the posted messages are handled,
        // as ExpectDockedBack compares against it exactly.
        dockedRect = RectInClient(output.GetSafeHwnd(), frame);
    }
    void TearDown() override { frame.DestroyWindow(); }

    std::vector<std::string> TabLabels()
    {
        // The leading colons are needed: inside the class the plain name would find this method
        // and not the free function.
        return ::TabLabels(frame.GetClientArea().MainTabs());
    }
    // The result is null if no child is active or if the active one is of another class.
    CVrxPMDIChildWnd* ActiveChild() { return dynamic_cast<CVrxPMDIChildWnd*>(frame.MDIGetActive()); }
    std::vector<std::string> BarListItems()
    {
        // The menu is built afresh on each call and never shown, so the list reflects the bars'
        // state at that moment.
        HMENU hMenu = ::CreatePopupMenu();
        frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
        std::vector<std::string> items;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
        {
            char text[64] = "";
            ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
            items.emplace_back(text);
        }
        ::DestroyMenu(hMenu);
        return items;
    }
    // The bar list's item for the pane, chosen.
    void ChooseInBarList(UINT nId)
    {
        // The list must hold just one item, so the command that follows cannot concern any other
        // pane.
        EXPECT_EQ(1, static_cast<int>(BarListItems().size()));
        // The same command works both ways: it brings back a pane that is closed and closes the
        // document of one that is shown.
        EXPECT_TRUE(frame.GetBarManager().OnBarMenuCommand(nId, 0, nullptr, nullptr));
        windriver::pump();
    }
    void ExpectDockedBack()
    {
        // The parent and the caption are checked besides the docking state, because a document's
        // pane lives in the MDI child and shows no caption; both must be undone. The exact
        // rectangle then proves that the pane returned to its old place and size.
        EXPECT_TRUE(output.IsDocked());
        EXPECT_FALSE(output.IsTabbedDocument());
        EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(output.GetSafeHwnd()));
        EXPECT_TRUE(output.IsCaptionShown());
        EXPECT_TRUE(output.IsWindowVisible());
        EXPECT_EQ(dockedRect, RectInClient(output.GetSafeHwnd(), frame));
        EXPECT_EQ(nullptr, output.GetDocumentChild());
    }

    // The frame is declared before the pane, so the pane object is destroyed first.
    KorvoLikeFrame frame;
    CVrxPDockingControlBar output;
    CRect dockedRect;
};

TEST_F(BarDocumentTest, OnlyAFrameThatAllowsDocumentsWithMDITabsOffersThem)
{
    struct Case
    {
        BOOL allow;
        BOOL tabs;
        BOOL expected;
    };
    // Each setting is switched off once while the other stays on, which shows that neither is
    // enough alone. Nothing is restored afterwards, as each test gets a fixture of its own.
    for (const Case& c : {Case{TRUE, TRUE, TRUE}, Case{FALSE, TRUE, FALSE}, Case{TRUE, FALSE, FALSE}})
    {
        frame.AllowBarDocuments(c.allow);
        frame.SetMDITabsOptions(c.tabs, TRUE, 1, TRUE, 5, FALSE);
        EXPECT_EQ(c.expected, output.CanBecomeTabbedDocument()) << c.allow << " " << c.tabs;
    }
}

TEST_F(BarDocumentTest, ADockedPaneBecomesADocumentWithATabAndDocksBackWhereItWas)
{
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    CVrxPMDIChildWnd* pChild = output.GetDocumentChild();
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ(pChild, ActiveChild());
    EXPECT_EQ(&output, pChild->GetHostedBar());
    EXPECT_TRUE(output.IsTabbedDocument());
    EXPECT_FALSE(output.IsDocked());
    EXPECT_FALSE(output.IsCaptionShown());
    EXPECT_TRUE(output.IsWindowVisible());
    CRect rectChildClient;
    pChild->GetClientRect(&rectChildClient);
    // The client rectangle starts at 0, 0, so equality means that the pane fills the child
    // completely.
    EXPECT_EQ(rectChildClient, RectInClient(output.GetSafeHwnd(), *pChild));
    EXPECT_EQ((std::vector<std::string>{"Plug-in", "Output"}), TabLabels());

    // The handle is kept because the pointer cannot be used once the child is gone: MFC frame
    // windows delete their own object when they are destroyed.
    const HWND hChild = pChild->GetSafeHwnd();
    EXPECT_TRUE(output.LeaveTabbedDocument());
    windriver::pump();
    EXPECT_FALSE(::IsWindow(hChild));
    ExpectDockedBack();
    EXPECT_EQ((std::vector<std::string>{"Plug-in"}), TabLabels());
}

TEST_F(BarDocumentTest, TheWindowPositionMenusTabbedDocumentSwitchesBothWays)
{
    // The command is a switch: the first run makes the document, the second, with the same value,
    // docks the pane again.
    output.RunWindowPositionCommand(CVrxPControlBar::commandTabbedDocument);
    windriver::pump();
    ASSERT_NE(nullptr, output.GetDocumentChild());
    output.RunWindowPositionCommand(CVrxPControlBar::commandTabbedDocument);
    windriver::pump();
    ExpectDockedBack();
}

// A frame in full screen makes no pane a document: the window-position
// menu grays the choice there, and only there.
TEST_F(BarDocumentTest, FullScreenGraysTabbedDocumentInTheWindowPositionMenu)
{
    // The manager is not handed to the frame or the pane; the menus they open while it exists
    // reach it all the same.
    ChoosingMenuManager menus;
    CVrxPFullScreenState& fullScreen = frame.GetFrameHelper().fullScreen;
    // The windowed pass comes first, because full screen is entered in the second and left only
    // after the loop.
    for (const BOOL bFullScreen : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFullScreen ? "full screen" : "windowed");
        if (bFullScreen)
        {
            ASSERT_TRUE(fullScreen.EnterFullScreen(&frame, nullptr, 0xE8F0, 0xE8F1));
        }
        menus.items.clear();
        menus.grayed.clear();
        EXPECT_TRUE(output.ShowWindowPositionMenu(100, 100));
        ASSERT_EQ(5u, menus.items.size());
        // Items are checked by position: index 2 is the tabbed document choice, and index 0 is the
        // floating choice that must stay available in both passes.
        EXPECT_EQ("&Tabbed Document", menus.items[2]);
        EXPECT_EQ(bFullScreen != FALSE, menus.grayed[2]);
        EXPECT_FALSE(menus.grayed[0]) << "Floating stays";
    }
    fullScreen.LeaveFullScreen(&frame);
    EXPECT_FALSE(fullScreen.IsActive());
}

TEST_F(BarDocumentTest, AFloatingPaneDocksBackFromItsDocument)
{
    // The pane floats before it becomes a document, yet it is expected back at the docked place
    // measured in SetUp, not in a floating frame.
    ASSERT_TRUE(output.FloatPane(CRect(700, 100, 900, 260)));
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    ASSERT_NE(nullptr, output.GetDocumentChild());
    EXPECT_FALSE(output.IsFloating());
    EXPECT_TRUE(output.LeaveTabbedDocument());
    windriver::pump();
    ExpectDockedBack();
}

TEST_F(BarDocumentTest, AClosedDocumentsPaneStaysListedAndComesBackAsADocument)
{
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    CVrxPMDIChildWnd* pChild = output.GetDocumentChild();
    ASSERT_NE(nullptr, pChild);
    EXPECT_EQ((std::vector<std::string>{"Output"}), BarListItems()) << "an MDI child's pane";

    const HWND hChild = pChild->GetSafeHwnd();
    // Windows destroys child windows along with their parent, so the pane survives only if it is
    // moved back to the frame before the MDI child goes. The checks below confirm its new parent.
    pChild->SendMessage(WM_CLOSE);
    windriver::pump();
    ASSERT_FALSE(::IsWindow(hChild));
    ASSERT_TRUE(::IsWindow(output.GetSafeHwnd())) << "the pane outlives its document";
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(output.GetSafeHwnd()));
    EXPECT_FALSE(output.IsWindowVisible());
    // A closed pane is hidden but still counts as a document, which is why the bar list later
    // reopens it in a child and does not dock it.
    EXPECT_TRUE(output.IsTabbedDocument());
    EXPECT_EQ(1, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));
    EXPECT_EQ((std::vector<std::string>{"Output"}), BarListItems()) << "a closed document's pane";
    EXPECT_EQ((std::vector<std::string>{"Plug-in"}), TabLabels());

    ChooseInBarList(outputId);
    // The pointer is fetched again, since the pane now sits in a new child and the old one was
    // destroyed.
    pChild = output.GetDocumentChild();
    ASSERT_NE(nullptr, pChild);
    EXPECT_TRUE(output.IsWindowVisible());
    EXPECT_EQ(0, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));
    EXPECT_EQ((std::vector<std::string>{"Plug-in", "Output"}), TabLabels());

    // The pane is visible this time, so the same command closes its document.
    ChooseInBarList(outputId);
    EXPECT_EQ(nullptr, output.GetDocumentChild()) << "hidden from the list, the document closes";
    EXPECT_FALSE(output.IsWindowVisible());
}

// A pane destroyed as a document leaves nothing of its document behind: an
// open one's MDI child closes, a closed one is offered and stored no more.
TEST_F(BarDocumentTest, APaneDestroyedAsADocumentTakesItsDocumentAlong)
{
    for (const BOOL bClosed : {FALSE, TRUE})
    {
        SCOPED_TRACE(bClosed ? "closed" : "open");
        // Each pass has its own pane object, as the window of the previous one was destroyed.
        CVrxPDockingControlBar watch;
        ASSERT_TRUE(watch.Create("Watch", &frame, CSize(100, 100), TRUE, outputId + 1,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        watch.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&watch);
        ASSERT_TRUE(watch.IsDocked());
        watch.MakeTabbedDocument(TRUE);
        windriver::pump();
        ASSERT_NE(nullptr, watch.GetDocumentChild());
        const HWND hChild = watch.GetDocumentChild()->GetSafeHwnd();
        if (bClosed)
        {
            watch.GetDocumentChild()->SendMessage(WM_CLOSE);
            windriver::pump();
            ASSERT_EQ(1, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));
        }
        watch.DestroyWindow();
        windriver::pump();
        // In the closed pass the child was gone already, so this check matters for the open one;
        // the count of closed panes below matters for the closed one.
        EXPECT_FALSE(::IsWindow(hChild));
        EXPECT_EQ(0, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));
        EXPECT_EQ((std::vector<std::string>{"Plug-in"}), TabLabels());
        // A fresh record starts without ids, so one left here could only come from the manager's
        // list.
        CVrxPDockStateRecord record;
        frame.GetBarManager().StoreClosedMdiTabPanes(record);
        EXPECT_TRUE(record.closedPaneIds.empty());
    }
}

// The stored layout names the panes whose documents are closed now; read
// back, it closes the pane's document again, whether the pane was docked or
// shown as a document meanwhile, and the bar list offers it as before.
TEST_F(BarDocumentTest, AClosedDocumentsPaneIsStoredAndClosedAgainWhenTheLayoutIsRead)
{
    CVrxPWorkspace workspace;
    workspace.storedMajor = CVrxPWorkspace::storedMajorVersion;
    workspace.storedMinor = CVrxPWorkspace::storedMinorVersion;
    ::SHDeleteKeyA(HKEY_CURRENT_USER, layoutRoot);
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    ASSERT_NE(nullptr, output.GetDocumentChild());
    output.GetDocumentChild()->SendMessage(WM_CLOSE);
    windriver::pump();
    ASSERT_EQ(1, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));
    // The registry key was deleted beforehand, so what is read next can only come from this save.
    ASSERT_TRUE(frame.GetBarManager().SaveState(layoutProfile, layoutFrame));
    // The stored bytes are read and parsed directly, so the saved content is checked apart from
    // LoadState.
    const std::vector<BYTE> bytes = ReadStoredDockState(layoutProfile, layoutFrame);
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    // The braces make a vector with the single element 32804; parentheses would make one of 32804
    // zeros.
    EXPECT_EQ(std::vector<int>{static_cast<int>(outputId)}, record.closedPaneIds);

    // Each pass has to begin with the document closed, because the bar list command is a switch.
    // The first pass finds it closed by the WM_CLOSE above, the second by the layout that the
    // first has loaded.
    for (const BOOL bDocked : {TRUE, FALSE})
    {
        ChooseInBarList(outputId);
        ASSERT_NE(nullptr, output.GetDocumentChild());
        if (bDocked)
        {
            ASSERT_TRUE(output.LeaveTabbedDocument());
            windriver::pump();
            ExpectDockedBack();
        }
        // With no closed pane before loading, the one counted afterwards must come from the stored
        // layout.
        ASSERT_EQ(0, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount()));

        ASSERT_TRUE(frame.GetBarManager().LoadState(layoutProfile, layoutFrame)) << bDocked;
        // LoadState comes first and ApplyState second; the pane's state is checked only after both
        // and after the pending messages.
        frame.GetBarManager().ApplyState();
        windriver::pump();
        EXPECT_EQ(nullptr, output.GetDocumentChild()) << bDocked;
        EXPECT_FALSE(output.IsDocked()) << bDocked;
        EXPECT_FALSE(output.IsWindowVisible()) << bDocked;
        EXPECT_TRUE(output.IsTabbedDocument()) << bDocked;
        EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(output.GetSafeHwnd())) << bDocked;
        EXPECT_EQ(1, static_cast<int>(frame.GetBarManager().ClosedMdiTabPanes().GetCount())) << bDocked;
        EXPECT_EQ((std::vector<std::string>{"Plug-in"}), TabLabels()) << bDocked;
        EXPECT_EQ((std::vector<std::string>{"Output"}), BarListItems()) << bDocked;
    }
    ::SHDeleteKeyA(HKEY_CURRENT_USER, layoutRoot);
}

TEST_F(BarDocumentTest, TheDocumentTabMenuOffersTabbedDocumentOnlyForAPanesChild)
{
    ChoosingMenuManager menus;
    // The active child is the ordinary one here: it gives no flags, and without flags the call
    // returns false and opens no menu.
    EXPECT_EQ(0u, frame.DocumentTabMenuFlags());
    EXPECT_FALSE(frame.ShowDocumentTabMenu(CPoint(100, 100), frame.DocumentTabMenuFlags(), FALSE));
    EXPECT_TRUE(menus.items.empty());

    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    ASSERT_NE(nullptr, output.GetDocumentChild());
    EXPECT_EQ(0x10u, frame.DocumentTabMenuFlags());
    EXPECT_TRUE(frame.ShowDocumentTabMenu(CPoint(100, 100), frame.DocumentTabMenuFlags(), FALSE));
    EXPECT_EQ((std::vector<std::string>{"&Tabbed Document*"}), menus.items);
    EXPECT_NE(nullptr, output.GetDocumentChild()) << "nothing chosen, nothing changes";

    // The command is cut to its low 16 bits to match the form in which the menu returns it. A
    // value of -5, for example, would become 0xFFFB.
    menus.choice = static_cast<UINT>(CVrxPControlBar::commandTabbedDocument) & 0xFFFF;
    EXPECT_TRUE(frame.ShowDocumentTabMenu(CPoint(100, 100), frame.DocumentTabMenuFlags(), FALSE));
    windriver::pump();
    ExpectDockedBack();
}

TEST_F(BarDocumentTest, ARightClickOnTheDocumentsTabActivatesItAndShowsTheMenu)
{
    ChoosingMenuManager menus;
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    const HWND hDocument = output.GetDocumentChild()->GetSafeHwnd();
    CVrxPTabWnd& tabs = frame.GetClientArea().MainTabs();
    ASSERT_EQ(2, tabs.CountTabs());
    // The other tab is made active first; otherwise the right click could not be shown to activate
    // the document.
    tabs.ActivateTab(0);
    windriver::pump();
    ASSERT_NE(hDocument, ActiveChild()->GetSafeHwnd());

    CRect rectTab;
    tabs.TabRectAt(1, rectTab);
    // WM_CONTEXTMENU carries screen coordinates, so the tab's rectangle is converted before its
    // centre is taken.
    tabs.ClientToScreen(&rectTab);
    const CPoint point = rectTab.CenterPoint();
    tabs.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tabs.GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    windriver::pump();
    EXPECT_EQ(hDocument, ActiveChild()->GetSafeHwnd());
    EXPECT_EQ((std::vector<std::string>{"&Tabbed Document*"}), menus.items);

    // The list is emptied by hand, because the next click should open no menu and the item of the
    // first would otherwise remain and fail the check.
    menus.items.clear();
    tabs.TabRectAt(0, rectTab);
    tabs.ClientToScreen(&rectTab);
    const CPoint pointOther = rectTab.CenterPoint();
    tabs.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tabs.GetSafeHwnd()),
                     MAKELPARAM(pointOther.x, pointOther.y));
    windriver::pump();
    // The click still activates the ordinary child, although no menu follows.
    EXPECT_NE(hDocument, ActiveChild()->GetSafeHwnd());
    EXPECT_TRUE(menus.items.empty()) << "a plug-in window's tab offers nothing";
}
} // namespace
