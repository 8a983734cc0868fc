// The image list a bar draws each button from: its own list when it has
// one, the user list for user images, else the shared lists; and the bar
// a drop-down button drops holds the images of its source.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"

#include <gtest/gtest.h>

namespace
{
class ToolBarImageListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared list counts only once it holds an image.
        shared.SetImageSize(CSize(16, 15));
        HBITMAP hImage = ::CreateBitmap(16, 15, 1, 32, nullptr);
        ASSERT_EQ(0, shared.AppendImage(hImage));
        ::DeleteObject(hImage);
        CVrxPToolBar::SetSharedImages(&shared, &second);
        CVrxPToolBar::SetUserImageList(&user);
    }
    void TearDown() override
    {
        CVrxPToolBar::SetSharedImages(nullptr, nullptr);
        CVrxPToolBar::SetUserImageList(nullptr);
    }

    CVrxPToolbarImageList shared, second, user, own;
};
} // namespace

TEST_F(ToolBarImageListTest, EachButtonDrawsFromTheListItsBarAndFlagSay)
{
    CVrxPToolBar plain;
    plain.InsertButtonCopy(CVrxPToolbarButton(801, 0, "standard", FALSE, TRUE));
    plain.InsertButtonCopy(CVrxPToolbarButton(802, 0, "user", TRUE, TRUE));
    CVrxPToolBar locked;
    locked.SetOwnImages(&own);
    locked.InsertButtonCopy(CVrxPToolbarButton(803, 0, "own", FALSE, TRUE));
    locked.InsertButtonCopy(CVrxPToolbarButton(804, 0, "own user", TRUE, TRUE));
    CVrxPDropDownToolBar dropped;
    dropped.TakeButtonsOf(locked);
    CVrxPDropDownToolBar droppedPlain;
    droppedPlain.TakeButtonsOf(plain);

    const struct
    {
        const char* what;
        const CVrxPToolBar& bar;
        int index;
        const CVrxPToolbarImageList* list;
    } cases[] = {
        {"plain bar, standard image", plain, 0, &shared},
        {"plain bar, user image", plain, 1, &user},
        {"own images", locked, 0, &own},
        {"own images win over the user list", locked, 1, &own},
        {"dropped from a bar with its own images", dropped, 0, &own},
        {"dropped from a plain bar", droppedPlain, 0, &shared},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.list, c.bar.ImagesFor(*c.bar.ButtonAt(c.index))) << c.what;
    locked.SetOwnImages(nullptr);
    dropped.SetOwnImages(nullptr);
}
