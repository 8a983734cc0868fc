// A captioned popup: a titled window with a caption and a system menu,
// without a menu shade, its height grown by the caption, every item still
// inside it.
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/customize/CVrxPMenuPage.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 100, "&Cut");
    ::AppendMenu(hMenu, MF_STRING, 101, "C&opy");
    ::AppendMenu(hMenu, MF_STRING, 102, "&Paste");
    return hMenu;
}

class PopupMenuCaptionTest : public MenuFrameTest<>
{
};
} // namespace

// Opens the same three items without and with a caption and compares the two, so no expected size
// depends on the font or the look.
TEST_F(PopupMenuCaptionTest, ACaptionedPopupIsATitledWindowTallerByItsCaption)
{
    CVrxPMenuPage page(&frame, FALSE);
    // Values copied out of a popup, because each popup is destroyed before the two are compared.
    struct Shown
    {
        DWORD style = 0;
        CString title;
        CRect window;
        CRect lastItem;
        CRect barClient;
        int shade = 0;
    };
    const auto open = [&](CVrxPPopupMenu* pPopup) {
        Shown shown;
        EXPECT_NE(nullptr, OpenPopup(pPopup, MakeMenu()));
        // EXPECT does not stop the lambda, so a popup without a window returns the defaults here.
        if (pPopup->GetSafeHwnd() == NULL)
            return shown;
        shown.style = pPopup->GetStyle();
        shown.shade = pPopup->ShadeDepth();
        pPopup->GetWindowText(shown.title);
        pPopup->GetWindowRect(&shown.window);
        CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
        shown.lastItem = bar.ButtonAt(bar.ButtonCount() - 1)->rect;
        bar.GetClientRect(&shown.barClient);
        pPopup->DestroyWindow();
        // The first popup must be gone before the next one opens.
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        return shown;
    };
    const Shown plain = open(new CVrxPPopupMenu);
    const Shown captioned = open(new CVrxPPopupMenu(&page, "Edit menu"));
    EXPECT_EQ(0u, plain.style & WS_CAPTION);
    EXPECT_EQ(static_cast<DWORD>(WS_CAPTION | WS_SYSMENU), captioned.style & (WS_CAPTION | WS_SYSMENU));
    EXPECT_STREQ("Edit menu", captioned.title.GetString());
    EXPECT_EQ(0, captioned.shade) << "a framed window casts no menu shade";
    // Never given a window; it only tells the width its caption needs.
    const CVrxPPopupMenu unshown(&page, "Edit menu");
    // The plain window includes its shade and the captioned one has none, so the shade comes off
    // first. A plain width of 120 with a shade of 4 leaves 116; a caption needing 150 would make
    // the window 150 wide.
    EXPECT_EQ(std::max(plain.window.Width() - plain.shade, unshown.CaptionWidth()), captioned.window.Width())
        << "as wide as its items, or as its caption needs";
    EXPECT_EQ(plain.window.Height() - plain.shade + CVrxPPopupMenu::CaptionHeight(), captioned.window.Height());
    EXPECT_LE(captioned.lastItem.bottom, captioned.barClient.bottom) << "the caption takes no item's room";
}
