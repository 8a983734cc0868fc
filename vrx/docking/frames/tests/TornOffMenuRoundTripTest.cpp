// A menu torn off by the mouse in a frame that has user toolbars is stored
// when the frame closes and comes back, with its buttons, in the frame made
// next. Real mouse input.
#include "app/CWinApp.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/tests/TornOffMenuFixture.h"
#include "MessagePump.h"

#include <shlwapi.h>

namespace
{
const char testRoot[] = "Software\\korvo vrx torn-off tests";
const UINT firstUserId = 0xE828;
const UINT lastUserId = 0xE831;

class TornOffMenuRoundTripTest : public TornOffMenuFixture
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        app.SetRegistryKey("korvo vrx torn-off tests");
        workspace.ChooseRegistryBase("Settings");
        // The base fixture comes last, so the registry key and the base are already set when it
        // starts.
        TornOffMenuFixture::SetUp();
    }
    void TearDown() override
    {
        // The base fixture is taken down first, so anything it still writes on the way is deleted
        // with the root.
        TornOffMenuFixture::TearDown();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    // A frame as a program makes it: user toolbars declared when it is
    // created, then the stored state restored.
    TearOffFrame* MakeProgramFrame()
    {
        // Both frames pass through here and so declare the same id range. The second can only find
        // the first one's user toolbar if that id lies in its own range.
        return MakeFrame([](TearOffFrame& frame) {
            frame.GetFrameHelper().PrepareUserToolbars(nullptr, firstUserId, lastUserId);
            frame.GetFrameHelper().RestoreStateAfterLoad();
        });
    }

    CWinApp app{"korvo vrx test"};
    CVrxPWorkspace workspace{TRUE};
};

TEST_F(TornOffMenuRoundTripTest, AMenuTornOffByTheMouseComesBackWithItsButtonsInTheNextFrame)
{
    TearOffFrame* pFirst = MakeProgramFrame();
    ASSERT_NE(nullptr, pFirst);
    // The message takes the toolbar's name in lParam and answers with the address of the new
    // toolbar, or null.
    CVrxPToolBar* pUserBar = reinterpret_cast<CVrxPToolBar*>(
        pFirst->SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>("Mine")));
    ASSERT_NE(nullptr, pUserBar);
    pUserBar->InsertButtonCopy(CVrxPToolbarButton(57600, -1, "New"));

    CVrxPPopupMenu* pTools = OpenTools(*pFirst);
    ASSERT_NE(nullptr, pTools);
    ASSERT_EQ(firstTearOffId, pTools->TearOffId());
    DragCaptionTo(pTools, CPoint(420, 330));
    CObList& tornOff = pFirst->GetFrameHelper().tearOffBars;
    // The drag is over only when the bar is in the list and the mouse capture has been released;
    // going on earlier would close the frame in the middle of it.
    ASSERT_TRUE(windriver::pump_until([&] { return !tornOff.IsEmpty() && ::GetCapture() == NULL; }, 5000));
    ASSERT_EQ(1, tornOff.GetCount());
    // Four buttons: command 300, a separator, command 301 and the Colours submenu, as checked one
    // by one after the restore.
    ASSERT_EQ(4, static_cast<CVrxPToolBar*>(tornOff.GetHead())->ButtonCount());

    // Closing stores the state before SendMessage returns, so the next frame can be made at once.
    // The tornOff reference points into the first frame and isn't used from here on.
    pFirst->SendMessage(WM_CLOSE);
    ASSERT_FALSE(::IsWindow(pFirst->GetSafeHwnd())) << "the frame closed";

    TearOffFrame* pSecond = MakeProgramFrame();
    ASSERT_NE(nullptr, pSecond);
    CVrxPFrameHelper& helper = pSecond->GetFrameHelper();
    ASSERT_EQ(1, helper.userToolbars.GetCount()) << "the user toolbar came back";
    ASSERT_EQ(1, helper.tearOffBars.GetCount()) << "the torn-off bar came back";
    CVrxPToolBar* pBack = static_cast<CVrxPToolBar*>(helper.tearOffBars.GetHead());
    // The bar that came back keeps the id its menu had for tearing off.
    EXPECT_EQ(static_cast<int>(firstTearOffId), pBack->GetDlgCtrlID());
    CString title;
    pBack->GetWindowText(title);
    EXPECT_STREQ("Tools", title);
    EXPECT_EQ(pSecond, pBack->GetTopLevelFrame());
    ASSERT_EQ(4, pBack->ButtonCount());
    EXPECT_EQ(300u, pBack->ButtonAt(0)->commandId);
    EXPECT_TRUE(pBack->ButtonAt(1)->IsSeparator());
    EXPECT_EQ(301u, pBack->ButtonAt(2)->commandId);
    // A plain button with the same text would fail this cast, so the button's class must have
    // survived storing and not just its label.
    CVrxPToolbarMenuButton* pColours = dynamic_cast<CVrxPToolbarMenuButton*>(pBack->ButtonAt(3));
    ASSERT_NE(nullptr, pColours) << "the submenu stays a menu button";
    EXPECT_STREQ("&Colours", pColours->text);
    ASSERT_EQ(2, pColours->SubItems().GetCount());
    EXPECT_EQ(310u, pColours->SubItem(0)->commandId);
    EXPECT_EQ(311u, pColours->SubItem(1)->commandId);

    ASSERT_TRUE(pColours->DropDownPopup(pBack)) << "the submenu opens from the bar that came back";
    CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup();
    ASSERT_NE(nullptr, pOpen);
    EXPECT_EQ(2, pOpen->MenuBar()->ButtonCount());
    // The pump runs until no popup is active, so that no open menu is left for TearDown.
    pOpen->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
}
} // namespace
