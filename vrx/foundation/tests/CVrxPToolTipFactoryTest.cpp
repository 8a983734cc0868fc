/*
 * Checks the factory that makes tooltips by kind, remembers the windows that own them and tells
 * those windows when options change. MakeToolTip and DestroyToolTip are static and work through
 * the current factory, or without one. New options don't alter existing tips: the factory sends
 * VrxM_UPDATETOOLTIPS with the kinds concerned, and each owner makes its tip again. The tests
 * watch this through windows that record the message, and through the factory's table of owners,
 * which is keyed by window handle.
 */
#include "foundation/CVrxPToolTipFactory.h"

#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"

#include "TestFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// A window that counts the tooltip updates it is sent.
class Owner : public CWnd
{
public:
    std::vector<WPARAM> updates;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VrxM_UPDATETOOLTIPS)
        {
            // The parameter holds the kinds that changed, one bit each.
            updates.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A window that makes its tooltip again whenever it is told, as the bars do.
class RemakingOwner : public Owner
{
public:
    CToolTipCtrl* tip = nullptr;
    // Frees the tip object, which outlives its window when a test destroys the owner first.
    ~RemakingOwner() override { CVrxPToolTipFactory::DestroyToolTip(tip); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The tip is made again while the factory is still going through its owners, which changes
        // the owner table in the middle of the walk. The message is recorded afterwards by the
        // base class.
        if (message == VrxM_UPDATETOOLTIPS)
            CVrxPToolTipFactory::MakeToolTip(tip, this, CVrxPToolTipFactory::kindToolBar);
        return Owner::WindowProc(message, wParam, lParam);
    }
};

class ToolTipFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        // Two owners are needed to show that a change for one kind reaches windows that have
        // another.
        for (Owner* pOwner : {&m_toolbar, &m_tab})
            ASSERT_TRUE(pOwner->CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_POPUP, CRect(0, 0, 20, 20),
                                         nullptr, 0));
    }
    void TearDown() override
    {
        // Tips go before the windows that own them. Tests that make only one tip, or none, leave
        // the other pointer null, so null is passed here too.
        CVrxPToolTipFactory::DestroyToolTip(m_pToolbarTip);
        CVrxPToolTipFactory::DestroyToolTip(m_pTabTip);
        m_toolbar.DestroyWindow();
        m_tab.DestroyWindow();
    }

    // Declared first and so destroyed last, after both owner windows.
    CVrxPToolTipFactory m_factory;
    Owner m_toolbar;
    Owner m_tab;
    CToolTipCtrl* m_pToolbarTip = nullptr;
    CToolTipCtrl* m_pTabTip = nullptr;
};

TEST_F(ToolTipFactoryTest, KindMustBeOneOfTheTenBits)
{
    // No bit, two bits, and the first bit past the ten kinds, 0x400. Each is refused and leaves
    // the pointer null.
    EXPECT_FALSE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, 0));
    EXPECT_FALSE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, 0x6));
    EXPECT_FALSE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, 0x400));
    EXPECT_EQ(nullptr, m_pToolbarTip);
    EXPECT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, CVrxPToolTipFactory::kindToolBar));
    ASSERT_NE(nullptr, m_pToolbarTip);
    EXPECT_NE(nullptr, m_pToolbarTip->GetSafeHwnd());
    EXPECT_EQ(1, m_factory.Owners().GetCount());
}

TEST_F(ToolTipFactoryTest, NewOptionsReachEveryOwner)
{
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, CVrxPToolTipFactory::kindToolBar));
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pTabTip, &m_tab, CVrxPToolTipFactory::kindTab));
    CVrxPToolTipOptions options;
    options.roundedCorners = TRUE;
    // Both owners are told, although only the toolbar kind changed. The message carries the kind,
    // so an owner can decide whether it concerns its own tip.
    m_factory.ApplyToolTipParams(CVrxPToolTipFactory::kindToolBar, RUNTIME_CLASS(CVrxPToolTipCtrl), &options);
    EXPECT_EQ((std::vector<WPARAM>{CVrxPToolTipFactory::kindToolBar}), m_toolbar.updates);
    EXPECT_EQ((std::vector<WPARAM>{CVrxPToolTipFactory::kindToolBar}), m_tab.updates);
    // OptionsOf takes an index, not a kind bit: the toolbar's options are at 1 and the kind at 2
    // keeps its defaults.
    EXPECT_TRUE(m_factory.OptionsOf(1).roundedCorners);
    EXPECT_FALSE(m_factory.OptionsOf(2).roundedCorners);

    // The toolbar rebuilds its tip: now a library tooltip with the options.
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, CVrxPToolTipFactory::kindToolBar));
    CVrxPToolTipCtrl* pLibraryTip = dynamic_cast<CVrxPToolTipCtrl*>(m_pToolbarTip);
    ASSERT_NE(nullptr, pLibraryTip);
    EXPECT_TRUE(pLibraryTip->GetParams().roundedCorners);
    // Making a tip again for a known window replaces the old one and doesn't add a second owner.
    EXPECT_EQ(2, m_factory.Owners().GetCount());

    m_factory.RefreshAllToolTips();
    EXPECT_EQ(CVrxPToolTipFactory::allKinds, m_tab.updates.back());
}

TEST_F(ToolTipFactoryTest, OtherClassesGetTheDefaults)
{
    CVrxPToolTipOptions options;
    options.roundedCorners = TRUE;
    // Options are kept only for the library's tooltip class. With the plain class the given ones
    // are dropped, even for all kinds at once.
    m_factory.ApplyToolTipParams(CVrxPToolTipFactory::allKinds, RUNTIME_CLASS(CToolTipCtrl), &options);
    EXPECT_FALSE(m_factory.OptionsOf(0).roundedCorners);
}

TEST_F(ToolTipFactoryTest, DestroyedOwnersAreSkipped)
{
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pTabTip, &m_tab, CVrxPToolTipFactory::kindTab));
    // The windows are destroyed directly and not through DestroyToolTip, so the refresh has to
    // cope with an owner whose window is gone.
    m_pTabTip->DestroyWindow();
    m_tab.DestroyWindow();
    m_factory.RefreshAllToolTips();
    EXPECT_TRUE(m_tab.updates.empty());
}

TEST_F(ToolTipFactoryTest, DestroyingATipForgetsItsOwner)
{
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pTabTip, &m_tab, CVrxPToolTipFactory::kindTab));
    // The pointer is taken by reference and set to null, so a second call, as in TearDown, finds
    // nothing to destroy.
    CVrxPToolTipFactory::DestroyToolTip(m_pTabTip);
    EXPECT_EQ(nullptr, m_pTabTip);
    EXPECT_EQ(0, m_factory.Owners().GetCount());
}

// A tooltip's parent is the top-level window whatever window made it: the
// factory forgets the window that made the tooltip, and only once it has
// no other tooltip.
TEST_F(ToolTipFactoryTest, DestroyingAChildsTipForgetsTheChildAlone)
{
    Owner child;
    // The child lies inside the toolbar, so its tips belong to the toolbar's top-level window and
    // the parent can't tell who made them.
    ASSERT_TRUE(child.CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD, CRect(0, 0, 10, 10), &m_toolbar, 1));
    CToolTipCtrl* pChildTip = nullptr;
    CToolTipCtrl* pSecondTip = nullptr;
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, CVrxPToolTipFactory::kindToolBar));
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(pChildTip, &child, CVrxPToolTipFactory::kindButton));
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(pSecondTip, &child, CVrxPToolTipFactory::kindTab));
    // Three tips but two owners: the child counts once for both of its own.
    ASSERT_EQ(2, m_factory.Owners().GetCount());

    CVrxPToolTipFactory::DestroyToolTip(pChildTip);
    EXPECT_NE(nullptr, m_factory.Owners().Find(child.GetSafeHwnd())) << "its other tooltip stays";
    CVrxPToolTipFactory::DestroyToolTip(pSecondTip);
    EXPECT_EQ(nullptr, m_factory.Owners().Find(child.GetSafeHwnd()));
    EXPECT_NE(nullptr, m_factory.Owners().Find(m_toolbar.GetSafeHwnd())) << "the top-level window keeps its own";
    EXPECT_EQ(1, m_factory.Owners().GetCount());
    child.DestroyWindow();
}

// Owners that make their tooltips again when told are each told once: a
// child window (a bar) and a top-level one (a floating frame), whose
// tooltip's parent is the owner itself.
TEST_F(ToolTipFactoryTest, OwnersThatRemakeTheirTipsAreToldOnce)
{
    // Each owner replaces its tip during the refresh. If that took the owner out of the table and
    // entered it again, the walk could miss it or tell it twice; exactly one update and a
    // remaining entry rule both out.
    RemakingOwner owners[2];
    ASSERT_TRUE(owners[0].CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD, CRect(0, 0, 10, 10), &m_toolbar,
                                   1));
    ASSERT_TRUE(owners[1].CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    for (RemakingOwner& owner : owners)
        ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(owner.tip, &owner, CVrxPToolTipFactory::kindToolBar));
    m_factory.RefreshAllToolTips();
    for (RemakingOwner& owner : owners)
    {
        EXPECT_EQ(1u, owner.updates.size());
        EXPECT_NE(nullptr, m_factory.Owners().Find(owner.GetSafeHwnd()));
    }
    EXPECT_EQ(2, m_factory.Owners().GetCount());
    for (RemakingOwner& owner : owners)
        owner.DestroyWindow();
}

TEST_F(ToolTipFactoryTest, ToolTextAndDescriptionWithoutTabs)
{
    // Null options give the defaults, but the class is still the library's, which the description
    // needs.
    m_factory.ApplyToolTipParams(CVrxPToolTipFactory::kindToolBar, RUNTIME_CLASS(CVrxPToolTipCtrl), nullptr);
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pToolbarTip, &m_toolbar, CVrxPToolTipFactory::kindToolBar));
    TOOLINFO info = {};
    CVrxPToolTipFactory::SetToolText(&info, m_pToolbarTip, CVrxPToolTipFactory::kindToolBar, "Open", "a\tb");
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STREQ("Open", info.lpszText);
    // SetToolText allocates the text, and the caller must release it with free.
    free(info.lpszText);
    EXPECT_STREQ("a    b", static_cast<CVrxPToolTipCtrl*>(m_pToolbarTip)->GetDescription());

    // 0x3 has two bits and isn't one kind, so the structure stays as it was and there is nothing
    // to free.
    TOOLINFO untouched = {};
    CVrxPToolTipFactory::SetToolText(&untouched, m_pToolbarTip, 0x3, "Open", nullptr);
    EXPECT_EQ(nullptr, untouched.lpszText);
}

TEST_F(ToolTipFactoryTest, BalloonShowsTheDescriptionUnderTheLabel)
{
    CVrxPToolTipOptions options;
    options.balloon = TRUE;
    m_factory.ApplyToolTipParams(CVrxPToolTipFactory::kindButton, RUNTIME_CLASS(CVrxPToolTipCtrl), &options);
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(m_pTabTip, &m_tab, CVrxPToolTipFactory::kindButton));
    // The balloon option becomes a window style, so it takes effect only when the tip is made.
    EXPECT_TRUE(m_pTabTip->GetStyle() & TTS_BALLOON);
    TOOLINFO info = {};
    CVrxPToolTipFactory::SetToolText(&info, m_pTabTip, CVrxPToolTipFactory::kindButton, "Label", "Body");
    // For a balloon the tool's text is the description and not the label, unlike the plain case
    // above, where it is the label.
    EXPECT_STREQ("Body", info.lpszText);
    free(info.lpszText);
}

// Uses no fixture, because the fixture holds a factory. The first check also shows that factories
// of earlier tests are no longer current once destroyed.
TEST(CVrxPToolTipFactory, WithoutAFactoryTipsArePlain)
{
    ASSERT_EQ(nullptr, CVrxPToolTipFactory::Instance());
    Owner owner;
    ASSERT_TRUE(owner.CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CToolTipCtrl* pTip = nullptr;
    // A tip is made even with no factory, but it is the plain tooltip class.
    ASSERT_TRUE(CVrxPToolTipFactory::MakeToolTip(pTip, &owner, CVrxPToolTipFactory::kindTab));
    EXPECT_EQ(nullptr, dynamic_cast<CVrxPToolTipCtrl*>(pTip));
    CVrxPToolTipFactory::DestroyToolTip(pTip);
    owner.DestroyWindow();
}
} // namespace
