// Buttons dragged with real input in customise mode and with Alt held:
// within a bar, between bars, copied with Ctrl, dragged off to remove them,
// regrouped by a short drag; and the drop side's insertion points and its
// refusal of data that is not a button.

#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "toolbars/CVrxPButtonDragTarget.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "ToolBarTestResources.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "WindowDriver.h"
#include "TestMdiFrame.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using realinput::InputStep;

namespace
{
// Plays real mouse and key input against two toolbars docked in one frame and compares the order
// of their button texts afterwards. The helpers turn button positions into screen points, build a
// list of input steps from them and may wrap a held key around it; a test plays the list and reads
// the bars back. Later tests skip the input and hand data or points straight to the drop target,
// the insertion point search and the conversion of dropped data into buttons. Customise mode and
// the Alt-drag switch are static members of the toolbar class, so they are shared by both bars and
// outlive a test unless they are reset.
const DWORD barStyle = 0x50402808;

class ToolBarDragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        ASSERT_TRUE(frame.Create(nullptr, "drag", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (CVrxPToolBar* pBar : {&first, &second})
        {
            ASSERT_TRUE(pBar->CreateWithDefaultStyle(&frame, barStyle, pBar == &first ? 0xE820 : 0xE821));
            pBar->AllowDocking(CBRS_ALIGN_ANY);
        }
        for (const char* text : {"Alpha", "Bravo", "Charlie"})
            first.InsertButtonCopy(CVrxPToolbarButton(commandOf(text), -1, text));
        second.InsertButtonCopy(CVrxPToolbarButton(commandOf("Delta"), -1, "Delta"));
        first.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&first);
        ASSERT_NE(nullptr, first.GetDockSite());
        second.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&second);
        ASSERT_NE(nullptr, second.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        // The pointer is parked below the bars first, so that a test does not begin with it
        // resting on a button.
        windriver::send_mouse(0, Away());
        frame.SetForegroundWindow();
        // Real input goes to the window in front, so no test may play its steps before the frame
        // has got there.
        windriver::pump_until_in_front(frame.GetSafeHwnd());
        // Commands that arrived during the set-up are dropped, so that a later check for an empty
        // list speaks only of the test's own drags.
        frame.commands.clear();
    }
    void TearDown() override
    {
        // Both switches are static and would carry over into the next test, where the Alt-drag
        // test for one relies on starting with the switch off.
        CVrxPToolBar::SetCustomizeMode(FALSE);
        CVrxPToolBar::AltDragEnabled = FALSE;
        // TearDown also runs after a failed assertion in SetUp, when the frame may have no window
        // yet.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::OleUninitialize();
    }

    // Derives the command from the first letter alone: "Alpha" gives 400 + 65 = 465 and "Delta"
    // 468. Two buttons whose texts begin with the same letter would share a command.
    static UINT commandOf(const std::string& text) { return 400 + static_cast<UINT>(text[0]); }
    // Joins the texts with single spaces and writes a separator as "|", so a group starting at the
    // second button reads "Alpha | Bravo Charlie". A bar without buttons gives an empty string.
    static std::string Texts(const CVrxPToolBar& bar)
    {
        std::string texts;
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const CVrxPToolbarButton* pButton = bar.ButtonAt(i);
            texts += std::string(texts.empty() ? "" : " ") + (pButton->IsSeparator() ? "|" : pButton->text.GetString());
        }
        return texts;
    }
    // The point comes from the button's present rectangle, so it holds only until the bar is laid
    // out again. Tests therefore ask for new points after each drag that changes a bar.
    static CPoint OnButton(CVrxPToolBar& bar, int nIndex, int dx = 0)
    {
        CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
        point.x += dx;
        bar.ClientToScreen(&point);
        return point;
    }
    // Two pixels inside the right edge is still on the button but in its right half, which makes
    // the insertion point the place after it.
    static CPoint RightOfButton(CVrxPToolBar& bar, int nIndex)
    {
        const CRect& rect = bar.ButtonAt(nIndex)->rect;
        CPoint point(rect.right - 2, rect.CenterPoint().y);
        bar.ClientToScreen(&point);
        return point;
    }
    // The frame's client area well below the bars.
    CPoint Away()
    {
        CRect rect;
        frame.GetClientRect(&rect);
        frame.ClientToScreen(&rect);
        return CPoint(rect.CenterPoint().x, rect.bottom - 20);
    }
    // A press, a few moves towards the target, a rest over it and the release.
    static std::vector<InputStep> Drag(CPoint from, CPoint to)
    {
        std::vector<InputStep> steps = {{InputStep::move, from}, {InputStep::press, from}};
        // Multiplying before dividing makes the fourth move land exactly on the target. From x =
        // 100 to x = 180 the moves go to 120, 140, 160 and 180.
        for (int i = 1; i <= 4; i++)
            steps.push_back({InputStep::move, CPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4)});
        steps.push_back({InputStep::rest, to});
        steps.push_back({InputStep::move, to});
        // The release has to stay the last step, and the press the second: WithCtrl, WithAlt and
        // the tests that edit the list find them by these positions.
        steps.push_back({InputStep::release, to});
        return steps;
    }
    // The key goes down just before the step at nBefore and up after the
    // release: Wine forgets a key sent as input once the pointer moves.
    static std::vector<InputStep> Held(InputStep::Kind down, InputStep::Kind up, std::vector<InputStep> steps,
                                       size_t nBefore)
    {
        // A rest follows the key press, so the key is down for a moment before the step it is
        // meant to affect. For Ctrl the list ends in key down, rest, release, key up.
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(nBefore), {{down, CPoint()}, {InputStep::rest, CPoint()}});
        steps.push_back({up, CPoint()});
        return steps;
    }
    // Ctrl held as the button is released.
    static std::vector<InputStep> WithCtrl(std::vector<InputStep> steps)
    {
        // The index has to be taken before the vector is moved into the call. A plain drag has
        // nine steps, so the release is at index 8.
        const size_t nRelease = steps.size() - 1;
        return Held(InputStep::ctrlDown, InputStep::ctrlUp, std::move(steps), nRelease);
    }
    // Alt held from the press on; Escape then ends the menu mode that a
    // lone Alt press and release may start.
    static std::vector<InputStep> WithAlt(std::vector<InputStep> steps)
    {
        // Index 1 is the press, so the pointer reaches the button first and Alt goes down after
        // that.
        steps = Held(InputStep::altDown, InputStep::altUp, std::move(steps), 1);
        steps.push_back({InputStep::escape, CPoint()});
        return steps;
    }

    // Members are destroyed in reverse order, so both bar objects go before the frame object they
    // were created on.
    TestMdiFrame frame;
    CVrxPToolBar first;
    CVrxPToolBar second;
};
} // namespace

TEST_F(ToolBarDragDropTest, InCustomiseModeAButtonMovesWithinItsBarAndToAnotherBar)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    // Alpha is dropped behind Charlie, at insertion point 3 as counted with Alpha still in place.
    // Once it has left index 0 it ends up at index 2.
    realinput::Play(Drag(OnButton(first, 0), RightOfButton(first, 2)));
    EXPECT_EQ("Bravo Charlie Alpha", Texts(first));
    // Index 1 is Charlie by now, because the first drag changed the order.
    realinput::Play(Drag(OnButton(first, 1), RightOfButton(second, 0)));
    EXPECT_EQ("Bravo Alpha", Texts(first));
    EXPECT_EQ("Delta Charlie", Texts(second));
    EXPECT_TRUE(frame.commands.empty()) << "customise mode sends no command";
    EXPECT_TRUE(CVrxPToolBar::customizeMode);
}

TEST_F(ToolBarDragDropTest, CtrlCopiesAndADragOffEveryBarRemoves)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    // Ctrl goes down only before the release, so the drag starts as a move and the key state at
    // the end decides that it copies.
    realinput::Play(WithCtrl(Drag(OnButton(first, 1), RightOfButton(second, 0))));
    EXPECT_EQ("Alpha Bravo Charlie", Texts(first));
    EXPECT_EQ("Delta Bravo", Texts(second));
    // Without a key, a release over no bar takes the button out. The next drag ends at the same
    // kind of place with Ctrl held and must leave the bar as it is.
    realinput::Play(Drag(OnButton(first, 0), Away()));
    EXPECT_EQ("Bravo Charlie", Texts(first));
    realinput::Play(WithCtrl(Drag(OnButton(first, 0), Away())));
    EXPECT_EQ("Bravo Charlie", Texts(first)) << "a key held at the end keeps the button";
}

TEST_F(ToolBarDragDropTest, AClickSelectsWithoutRemovingAndEscapeCancelsADrag)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    // A drag off the bar first, so the last drag ended with no key held.
    realinput::Play(Drag(OnButton(second, 0), Away()));
    ASSERT_EQ("", Texts(second));
    const CPoint point = OnButton(first, 1);
    // Press and release at one point, with no move between them, must stay a click: the button
    // becomes the selected one and keeps its place.
    realinput::Play({{InputStep::move, point}, {InputStep::press, point}, {InputStep::release, point}});
    EXPECT_EQ("Alpha Bravo Charlie", Texts(first));
    EXPECT_EQ(1, first.GetSelectedIndex());
    EXPECT_EQ(&first, CVrxPToolBar::SelectedBar());
    std::vector<InputStep> cancelled = Drag(OnButton(first, 0), Away());
    // Escape goes in before the release, while the mouse button is still down. Without it this
    // drag would remove Alpha, so the unchanged texts show that the cancel worked.
    cancelled.insert(cancelled.end() - 1, {InputStep::escape, CPoint()});
    realinput::Play(cancelled);
    EXPECT_EQ("Alpha Bravo Charlie", Texts(first));
}

TEST_F(ToolBarDragDropTest, AShortDragForwardsStartsAGroupAndBackwardsEndsIt)
{
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    const CPoint start = OnButton(first, 1);
    // The path dips 60 pixels below the button and then returns, so that a drag is under way
    // although it ends only 10 pixels from where it began.
    std::vector<InputStep> steps = Drag(start, CPoint(start.x, start.y + 60));
    steps.insert(steps.end() - 1, {InputStep::move, CPoint(start.x + 10, start.y)});
    // The release must move along with the added step; otherwise it would still happen 60 pixels
    // below the start.
    steps.back().point = CPoint(start.x + 10, start.y);
    realinput::Play(steps);
    ASSERT_EQ("Alpha | Bravo Charlie", Texts(first));
    // Bravo is at index 2 now, since the new separator took index 1. Ending 10 pixels to the left
    // removes that separator again.
    const CPoint again = OnButton(first, 2);
    steps = Drag(again, CPoint(again.x, again.y + 60));
    steps.insert(steps.end() - 1, {InputStep::move, CPoint(again.x - 10, again.y)});
    steps.back().point = CPoint(again.x - 10, again.y);
    realinput::Play(steps);
    EXPECT_EQ("Alpha Bravo Charlie", Texts(first));
}

TEST_F(ToolBarDragDropTest, AltDragMovesAButtonOnlyWhenTheApplicationAllowsIt)
{
    // The switch is still off here, so the same drag that succeeds below must change nothing.
    realinput::Play(WithAlt(Drag(OnButton(first, 0), RightOfButton(second, 0))));
    EXPECT_EQ("Alpha Bravo Charlie", Texts(first)) << "Alt-drag not enabled";
    CVrxPToolBar::AltDragEnabled = TRUE;
    realinput::Play(WithAlt(Drag(OnButton(first, 0), RightOfButton(second, 0))));
    EXPECT_EQ("Bravo Charlie", Texts(first));
    EXPECT_EQ("Delta Alpha", Texts(second));
    EXPECT_FALSE(CVrxPToolBar::customizeMode) << "the Alt-drag's customise mode ends with it";
    EXPECT_FALSE(CVrxPToolBar::altCustomizing);
    // Alpha now lies at index 1 of the second bar, so this drag aims behind it. It has a valid
    // target and fails only for want of Alt.
    realinput::Play(Drag(OnButton(first, 0), RightOfButton(second, 1)));
    EXPECT_EQ("Bravo Charlie", Texts(first)) << "without Alt a drag moves nothing";
}

TEST_F(ToolBarDragDropTest, TheDropTargetTakesOnlyButtonDataAndOnlyInCustomiseMode)
{
    COleDataSource buttonData;
    ASSERT_TRUE(CVrxPToolbarButton(0x8123, -1, "Echo").PutOnDataSource(buttonData));
    COleDataSource foreignData;
    // Text under a standard clipboard format stands for data dragged in from elsewhere.
    foreignData.CacheGlobalData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE, 8));
    COleDataSource truncated;
    HGLOBAL hWhole = CVrxPToolbarButton(0x8123, -1, "Echo").CreateDragData();
    ASSERT_NE(HGLOBAL(NULL), hWhole);
    // Only the first 12 bytes are kept but offered under the button format, so the format check
    // passes and the refusal has to come from reading the contents. The whole block is freed here,
    // while the part is handed to the data source.
    HGLOBAL hPart = ::GlobalAlloc(GMEM_MOVEABLE, 12);
    memcpy(::GlobalLock(hPart), ::GlobalLock(hWhole), 12);
    ::GlobalUnlock(hPart);
    ::GlobalUnlock(hWhole);
    ::GlobalFree(hWhole);
    truncated.CacheGlobalData(static_cast<CLIPFORMAT>(CVrxPToolbarButton::ClipboardFormat()), hPart);

    CVrxPButtonDragTarget target;
    target.owner = &second;
    // The target takes client coordinates, so there is no conversion to the screen. The point is
    // in Delta's right half, which puts an accepted button after it.
    const CPoint point(second.ButtonAt(0)->rect.right - 2, second.ButtonAt(0)->rect.CenterPoint().y);
    struct Case
    {
        const char* name;
        COleDataSource* data;
        BOOL customize;
        DROPEFFECT expected;
    };
    // The order matters: the last case leaves customise mode on, and the copy after the loop
    // depends on that.
    const Case cases[] = {
        {"button data outside customise mode", &buttonData, FALSE, DROPEFFECT_NONE},
        {"other data in customise mode", &foreignData, TRUE, DROPEFFECT_NONE},
        {"truncated button data", &truncated, TRUE, DROPEFFECT_NONE},
        {"button data in customise mode", &buttonData, TRUE, DROPEFFECT_MOVE},
    };
    for (const Case& c : cases)
    {
        CVrxPToolBar::SetCustomizeMode(c.customize);
        COleDataObject data;
        data.Attach(c.data, FALSE);
        EXPECT_EQ(c.expected, target.OnDragOver(&second, &data, MK_LBUTTON, point)) << c.name;
        // A refused case is also dropped with a move effect, to show that the drop checks the data
        // itself and does not rely on the hover. The accepted case is not dropped, as it would add
        // a button and spoil the final comparison.
        if (c.expected == DROPEFFECT_NONE)
        {
            EXPECT_EQ(DROPEFFECT_NONE, target.OnDrop(&second, &data, DROPEFFECT_MOVE, point)) << c.name;
        }
        target.OnDragLeave(&second);
    }
    COleDataObject data;
    data.Attach(&buttonData, FALSE);
    // The same data that gave a move above gives a copy once the Ctrl flag is set.
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDragOver(&second, &data, MK_LBUTTON | MK_CONTROL, point));
    EXPECT_EQ(DROPEFFECT_COPY, target.OnDrop(&second, &data, DROPEFFECT_COPY, point));
    EXPECT_EQ("Delta Echo", Texts(second)) << "refused data placed nothing";
    EXPECT_TRUE(second.GetInsertMark().IsRectEmpty()) << "the mark goes with the drop";
}

TEST_F(ToolBarDragDropTest, InsertionPointsAndMarksFollowTheRowsAndEnds)
{
    CRect rectClient;
    first.GetClientRect(&rectClient);
    const CRect a = first.ButtonAt(0)->rect;
    const CRect c = first.ButtonAt(2)->rect;
    struct Case
    {
        const char* name;
        CPoint point;
        int index;
        // The x position where the mark is centred when it has room on both sides, which is the
        // edge between two buttons or the outer edge of the end ones.
        int markCentre;
    };
    const Case cases[] = {
        {"left half of the first", CPoint(a.left + 2, a.top + 2), 0, a.left},
        {"right half of the first", CPoint(a.right - 2, a.top + 2), 1, a.right},
        {"right of the last button", CPoint(c.right + 30, c.top + 2), 3, c.right},
        {"above the bar counts as its top", CPoint(a.left + 2, -20), 0, a.left},
    };
    for (const Case& k : cases)
    {
        CRect mark;
        EXPECT_EQ(k.index, first.DropIndexAtPoint(k.point, &mark)) << k.name;
        EXPECT_EQ(6, mark.Width()) << k.name;
        EXPECT_TRUE(mark.left >= rectClient.left && mark.right <= rectClient.right) << k.name;
        // The mark stays six pixels wide and inside the client area, so at an end it is shifted
        // inwards. For an edge at 0 it would cover 0 to 6 and have its centre at 3, so the centre
        // is compared only when the mark touches neither side.
        if (mark.left > rectClient.left && mark.right < rectClient.right)
        {
            EXPECT_EQ(k.markCentre, mark.CenterPoint().x) << k.name;
        }
    }
    CRect mark;
    // The docked bar has one row, so a point three button heights down belongs to no row; it gives
    // -1 and clears the mark left in the rectangle.
    EXPECT_EQ(-1, first.DropIndexAtPoint(CPoint(a.left, a.top + 3 * first.EffectiveButtonHeight()), &mark))
        << "a row beyond the last";
    EXPECT_TRUE(mark.IsRectEmpty());

    second.DeleteAllButtons();
    second.RecalcBarLayout();
    CRect rectEmpty;
    second.GetClientRect(&rectEmpty);
    // With no button to measure against, the mark is a six pixel strip at the left edge over the
    // full client height.
    EXPECT_EQ(0, second.DropIndexAtPoint(CPoint(20, 2), &mark)) << "an empty bar";
    EXPECT_EQ(CRect(rectEmpty.left, rectEmpty.top, rectEmpty.left + 6, rectEmpty.bottom), mark);
}

// A docked bar's chevron takes no place in customise mode: a bar left with
// only its chevron still takes a drop at its start, and a drop past the
// last button goes before the chevron.
TEST_F(ToolBarDragDropTest, TheChevronIsNeverADropPlace)
{
    for (CVrxPToolBar* pBar : {&first, &second})
        pBar->ShowCustomizeButton(TRUE, 32770, "Customize...");
    ASSERT_TRUE(second.RemoveButtonAt(0));
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    // The layout has to run before the rectangles below are read, since the added chevrons, the
    // removed button and the change of mode all affect it.
    for (CVrxPToolBar* pBar : {&first, &second})
        pBar->RecalcBarLayout();
    ASSERT_EQ(1, second.ButtonCount()) << "only the chevron is left";
    CRect rectEmpty;
    second.GetClientRect(&rectEmpty);
    const CRect c = first.ButtonAt(2)->rect;
    struct Case
    {
        const char* name;
        CVrxPToolBar* pBar;
        CPoint point;
        int index;
        CRect mark;
    };
    // The first bar holds three buttons with its chevron at index 3, so inserting at 3 places a
    // button between Charlie and the chevron. The mark reaches three pixels to each side of
    // Charlie's right edge.
    const Case cases[] = {
        {"a bar holding only its chevron", &second, CPoint(20, 2), 0,
         CRect(rectEmpty.left, rectEmpty.top, rectEmpty.left + 6, rectEmpty.bottom)},
        {"right of the last button", &first, CPoint(c.right + 30, c.top + 2), 3,
         CRect(c.right - 3, c.top, c.right + 3, c.bottom)},
    };
    for (const Case& k : cases)
    {
        CRect mark;
        EXPECT_EQ(k.index, k.pBar->DropIndexAtPoint(k.point, &mark)) << k.name;
        EXPECT_EQ(k.mark, mark) << k.name;
    }
}

namespace
{
// Answers the appearance dialog as told, naming the button on OK.
class AppearanceBar : public CVrxPToolBar
{
public:
    // Counts each request, so a test can tell a refused dialog from one that was never asked for,
    // and changes the text only when the answer is TRUE.
    BOOL OnButtonAppearance(CVrxPToolbarButton* pButton) override
    {
        asked++;
        if (answer)
            pButton->text = "Named";
        return answer;
    }
    BOOL answer = FALSE;
    int asked = 0;
};
} // namespace

// A command of the customise dialog's list with neither image nor text is
// given them in the appearance dialog before it lands; Cancel drops it.
TEST(ToolBarDropDataTest, AListedCommandWithoutImageOrTextGoesThroughTheAppearanceDialog)
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    CVrxPToolbarButton listed(0x8124, -1);
    // The button has image index -1, no text and this field set to 1; with these the dialog is
    // expected exactly once.
    listed.reserved = 1;
    COleDataSource source;
    ASSERT_TRUE(listed.PutOnDataSource(source));
    for (BOOL bAnswer : {FALSE, TRUE})
    {
        // Each answer gets a new bar, so the count starts at 0 both times. The bar needs no window
        // to turn the data into a button.
        AppearanceBar bar;
        bar.answer = bAnswer;
        COleDataObject data;
        data.Attach(&source, FALSE);
        // The caller owns the button that comes back, and a null pointer means that the drop was
        // cancelled.
        std::unique_ptr<CVrxPToolbarButton> pButton(bar.ButtonFromDropData(&data));
        EXPECT_EQ(1, bar.asked) << bAnswer;
        ASSERT_EQ(bAnswer, pButton != nullptr) << bAnswer;
        if (pButton != nullptr) {
            EXPECT_STREQ("Named", (LPCTSTR)pButton->text);
        }
    }
    ::OleUninitialize();
}

// A button dropped on a menu becomes one of its items: a menu item as it
// is, any other button an item of its command named by its text or, without
// one, by its command's tooltip; an item left without a text is refused.
TEST(MenuDropTest, ADroppedButtonBecomesAMenuItemOfItsCommand)
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    CVrxPToolbarMenuButton menuItem(ID_TEST_Y, NULL, -1, "&Menu item");
    // A menu item is taken over as it is, so its text must already be shown for the last check of
    // the loop to hold.
    menuItem.textShown = TRUE;
    const struct
    {
        const char* what;
        CVrxPToolbarButton* dropped;
        const char* text;  // null: refused
    } cases[] = {
        {"a named button", new CVrxPToolbarButton(ID_TEST_Z, -1, "Zed"), "Zed"},
        {"a button named by its tooltip", new CVrxPToolbarButton(ID_TEST_X, -1), "X Label"},
        {"a command without a tooltip", new CVrxPToolbarButton(ID_TEST_Z, -1), nullptr},
        {"a menu item", static_cast<CVrxPToolbarButton*>(&menuItem), "&Menu item"},
    };
    CVrxPPopupMenuBar menu;
    for (const auto& c : cases)
    {
        // The menu item lives on the stack and must not be deleted, so only the buttons made with
        // new are owned here.
        const std::unique_ptr<CVrxPToolbarButton> pOwned(c.dropped != &menuItem ? c.dropped : nullptr);
        COleDataSource source;
        ASSERT_TRUE(c.dropped->PutOnDataSource(source)) << c.what;
        COleDataObject data;
        data.Attach(&source, FALSE);
        const std::unique_ptr<CVrxPToolbarButton> pItem(menu.ButtonFromDropData(&data));
        if (c.text == nullptr)
        {
            EXPECT_EQ(nullptr, pItem) << c.what;
            continue;
        }
        ASSERT_NE(nullptr, pItem) << c.what;
        // A plain button must come back as the menu button class, not merely with the right
        // command and text.
        EXPECT_NE(nullptr, dynamic_cast<CVrxPToolbarMenuButton*>(pItem.get())) << c.what;
        EXPECT_EQ(c.dropped->commandId, pItem->commandId) << c.what;
        EXPECT_STREQ(c.text, pItem->text) << c.what;
        EXPECT_TRUE(pItem->textShown) << c.what;
    }
    ::OleUninitialize();
}
