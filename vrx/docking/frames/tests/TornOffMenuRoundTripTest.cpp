// A menu torn off by the mouse in a frame that has user toolbars is stored
// when the frame closes and comes back, with its buttons, in the frame made
// next. Real mouse input.
#include "app/CWinApp.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/RealInput.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/tests/MouseInput.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx torn-off tests";
const UINT firstUserId = 0xE828;
const UINT lastUserId = 0xE831;
// Clear of the frame's own windows' ids (0xE900 is the MDI client's).
const UINT firstTearOffId = 0xE840;

class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

class TornOffMenuRoundTripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        app.SetRegistryKey("korvo vrx torn-off tests");
        workspace.ChooseRegistryBase("Settings");
        // The library owns its pool and deletes it when switched off.
        pool = new CVrxPTearOffIdPool(firstTearOffId, firstTearOffId + 9);
        CVrxPTearOffIdPool::SetInstance(pool);
        HMENU hColours = ::CreatePopupMenu();
        ::AppendMenu(hColours, MF_STRING, 310, "&Red");
        ::AppendMenu(hColours, MF_STRING, 311, "&Blue");
        HMENU hTools = ::CreatePopupMenu();
        ::AppendMenu(hTools, MF_STRING, 300, "&Hammer");
        ::AppendMenu(hTools, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(hTools, MF_STRING, 301, "&Saw\tCtrl+S");
        ::AppendMenu(hTools, MF_POPUP, reinterpret_cast<UINT_PTR>(hColours), "&Colours");
        hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 100, "&Copy");
        ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
        pool->TagTearOffPopups(hMenu);
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        for (auto& pFrame : frames)
            DestroyFrame(*pFrame);
        ::DestroyMenu(hMenu);
        CVrxPTearOffIdPool::SetInstance(nullptr);
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    // A frame as a program makes it: user toolbars declared when it is
    // created, then the stored state restored.
    OwnedFrame* MakeFrame()
    {
        frames.push_back(std::make_unique<OwnedFrame>());
        OwnedFrame& frame = *frames.back();
        if (!frame.Create(nullptr, "torn off", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)))
            return nullptr;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.GetFrameHelper().PrepareUserToolbars(nullptr, firstUserId, lastUserId);
        frame.GetFrameHelper().RestoreStateAfterLoad();
        ::SetForegroundWindow(frame.GetSafeHwnd());
        LetTheInputArrive();
        return &frame;
    }

    // The frame's window goes first, while the bars' own destruction
    // handlers still run; then the bars the helper made.
    static void DestroyFrame(OwnedFrame& frame)
    {
        std::vector<CVrxPToolBar*> bars;
        CVrxPFrameHelper& helper = frame.GetFrameHelper();
        for (CObList* pList : {&helper.userToolbars, &helper.tearOffBars})
            while (!pList->IsEmpty())
                bars.push_back(static_cast<CVrxPToolBar*>(pList->RemoveHead()));
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        for (CVrxPToolBar* pBar : bars)
            delete pBar;
    }

    // Opens the menu and its Tools submenu in the frame; the submenu.
    CVrxPPopupMenu* OpenTools(OwnedFrame& frame)
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        if (!pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE))
            return nullptr;
        pPopup->OpenSubmenu(1, FALSE);
        LetTheInputArrive();
        return pPopup->Submenu();
    }

    static void DragCaptionTo(CVrxPPopupMenu* pSubmenu, CPoint pointTo)
    {
        CPoint point = pSubmenu->TearOffCaption().CenterPoint();
        pSubmenu->ClientToScreen(&point);
        using realinput::InputStep;
        realinput::Play({InputStep(InputStep::move, point), InputStep(InputStep::press, point),
                         InputStep(InputStep::move, CPoint(point.x + 3, point.y + 1)),
                         InputStep(InputStep::move, pointTo), InputStep(InputStep::release, pointTo)});
    }

    CWinApp app{"korvo vrx test"};
    CVrxPWorkspace workspace{TRUE};
    CVrxPTearOffIdPool* pool = nullptr;
    HMENU hMenu = NULL;
    std::vector<std::unique_ptr<OwnedFrame>> frames;
};

TEST_F(TornOffMenuRoundTripTest, AMenuTornOffByTheMouseComesBackWithItsButtonsInTheNextFrame)
{
    OwnedFrame* pFirst = MakeFrame();
    ASSERT_NE(nullptr, pFirst);
    CVrxPToolBar* pUserBar = reinterpret_cast<CVrxPToolBar*>(
        pFirst->SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>("Mine")));
    ASSERT_NE(nullptr, pUserBar);
    pUserBar->InsertButtonCopy(CVrxPToolbarButton(57600, -1, "New"));

    CVrxPPopupMenu* pTools = OpenTools(*pFirst);
    ASSERT_NE(nullptr, pTools);
    ASSERT_EQ(firstTearOffId, pTools->TearOffId());
    DragCaptionTo(pTools, CPoint(420, 330));
    CObList& tornOff = pFirst->GetFrameHelper().tearOffBars;
    ASSERT_TRUE(RunMessagesUntil([&] { return !tornOff.IsEmpty() && ::GetCapture() == NULL; }, 5000));
    ASSERT_EQ(1, tornOff.GetCount());
    ASSERT_EQ(4, static_cast<CVrxPToolBar*>(tornOff.GetHead())->ButtonCount());

    pFirst->SendMessage(WM_CLOSE);
    ASSERT_FALSE(::IsWindow(pFirst->GetSafeHwnd())) << "the frame closed";

    OwnedFrame* pSecond = MakeFrame();
    ASSERT_NE(nullptr, pSecond);
    CVrxPFrameHelper& helper = pSecond->GetFrameHelper();
    ASSERT_EQ(1, helper.userToolbars.GetCount()) << "the user toolbar came back";
    ASSERT_EQ(1, helper.tearOffBars.GetCount()) << "the torn-off bar came back";
    CVrxPToolBar* pBack = static_cast<CVrxPToolBar*>(helper.tearOffBars.GetHead());
    EXPECT_EQ(static_cast<int>(firstTearOffId), pBack->GetDlgCtrlID());
    CString title;
    pBack->GetWindowText(title);
    EXPECT_STREQ("Tools", title);
    EXPECT_EQ(pSecond, pBack->GetTopLevelFrame());
    ASSERT_EQ(4, pBack->ButtonCount());
    EXPECT_EQ(300u, pBack->ButtonAt(0)->commandId);
    EXPECT_TRUE(pBack->ButtonAt(1)->IsSeparator());
    EXPECT_EQ(301u, pBack->ButtonAt(2)->commandId);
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
    pOpen->CloseChain();
    LetTheInputArrive();
}
} // namespace
