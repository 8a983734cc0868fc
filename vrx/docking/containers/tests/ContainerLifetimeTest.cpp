// A node's last reference let go while it is the only thing keeping an
// empty dock site alive: the site's default slider, its manager and the
// node go, and nothing reads the node after.

#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <new>
#include <set>

namespace
{
// Memory that is never given back: once an object in it is deleted its page
// can no longer be read, so a read of it after its deletion faults at once.
void* GuardedAlloc(size_t nSize)
{
    void* p = ::VirtualAlloc(nullptr, nSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void GuardedFree(void* p, size_t nSize)
{
    DWORD dwOld = 0;
    ::VirtualProtect(p, nSize, PAGE_NOACCESS, &dwOld);
}

// A node whose memory is never given back: once deleted its page can no
// longer be read, so a read of it after its deletion faults at once.
class GuardedContainer : public CVrxPBarContainer
{
    DECLARE_DYNCREATE(GuardedContainer)
public:
    ~GuardedContainer() override { ++deleted; }

    static void* operator new(size_t nSize) { return GuardedAlloc(nSize); }
    static void operator delete(void* p, size_t nSize) { GuardedFree(p, nSize); }

    static int deleted;
};

IMPLEMENT_DYNCREATE(GuardedContainer, CVrxPBarContainer)

int GuardedContainer::deleted = 0;

class ContainerLifetimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.Create(800, 600));
        ASSERT_TRUE(site.Manager()->Create(&site.site, site.defaultSlider, RUNTIME_CLASS(GuardedContainer)));
        GuardedContainer::deleted = 0;
        pane = site.NewPane(CSize(10, 10));
        ASSERT_NE(nullptr, pane);
        ASSERT_TRUE(site.defaultSlider->AddPane(pane));
    }

    ContainerTestSite site;
    TestPane* pane = nullptr;
};

TEST_F(ContainerLifetimeTest, TheManagerMakesItsNodesOfItsContainerClass)
{
    TestPane* second = site.NewPane(CSize(10, 10));
    ASSERT_NE(nullptr, second);
    ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(second, pane, CBRS_ALIGN_BOTTOM));
    BOOL bFirst = FALSE;
    CVrxPBarContainer* node = site.Manager()->FindContainer(second, bFirst);
    ASSERT_NE(nullptr, node);
    EXPECT_TRUE(site.Root()->IsKindOf(RUNTIME_CLASS(GuardedContainer)));
    EXPECT_TRUE(node->IsKindOf(RUNTIME_CLASS(GuardedContainer)));
    EXPECT_EQ(site.Manager(), node->GetManager());
}

// A pane docked alone floats while its history holds the root; when that
// history lets go, the empty site's slider and tree are destroyed from
// inside the root's own Release.
TEST_F(ContainerLifetimeTest, TheLastReleaseOfAnEmptySiteDestroysItAndReturnsZero)
{
    CVrxPBarContainer* root = site.Root();
    const HWND hSlider = site.defaultSlider->GetSafeHwnd();
    root->AddRef();
    ASSERT_TRUE(site.defaultSlider->RemovePane(pane));
    ASSERT_TRUE(::IsWindow(hSlider));
    EXPECT_EQ(0, GuardedContainer::deleted);

    EXPECT_EQ(0, root->Release());

    EXPECT_FALSE(::IsWindow(hSlider));
    EXPECT_EQ(1, GuardedContainer::deleted);
}

TEST_F(ContainerLifetimeTest, AReleaseThatLeavesReferencesKeepsTheSite)
{
    CVrxPBarContainer* root = site.Root();
    root->AddRef();
    root->AddRef();
    ASSERT_TRUE(site.defaultSlider->RemovePane(pane));
    EXPECT_EQ(1, root->Release());
    EXPECT_TRUE(::IsWindow(site.defaultSlider->GetSafeHwnd()));
    EXPECT_EQ(0, GuardedContainer::deleted);
    EXPECT_EQ(0, root->Release());
    EXPECT_EQ(1, GuardedContainer::deleted);
}
} // namespace

namespace
{
// An inner slider in guarded memory that knows which of its kind are alive.
class GuardedSlider : public CVrxPSlider
{
    DECLARE_DYNCREATE(GuardedSlider)
public:
    GuardedSlider() { alive.insert(this); }
    ~GuardedSlider() override { alive.erase(this); }

    static void* operator new(size_t nSize) { return GuardedAlloc(nSize); }
    static void operator delete(void* p, size_t nSize) { GuardedFree(p, nSize); }

    static std::set<const CVrxPSlider*> alive;
};

IMPLEMENT_DYNCREATE(GuardedSlider, CVrxPSlider)

std::set<const CVrxPSlider*> GuardedSlider::alive;

enum class Teardown
{
    site,
    defaultSliderThenSite,
    middlePaneRemovedThenSite,
    middlePaneDestroyedThenSite,
    innerSlidersFirst,
};

class SliderLifetimeTest : public ::testing::TestWithParam<Teardown>
{
protected:
    void SetUp() override
    {
        CVrxPSlider::sliderClass = RUNTIME_CLASS(GuardedSlider);
        ASSERT_TRUE(site.Create(800, 600));
        for (int i = 0; i < 3; ++i)
        {
            panes[i] = site.NewPane(CSize(10, 10));
            ASSERT_NE(nullptr, panes[i]);
        }
        ASSERT_TRUE(site.defaultSlider->AddPane(panes[0]));
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(panes[1], panes[0], CBRS_ALIGN_BOTTOM));
        ASSERT_TRUE(site.defaultSlider->InsertPaneBeside(panes[2], panes[1], CBRS_ALIGN_BOTTOM));
        site.Layout(CRect(0, 0, 300, 600));
        ASSERT_EQ(2u, GuardedSlider::alive.size());
    }
    void TearDown() override { CVrxPSlider::sliderClass = RUNTIME_CLASS(CVrxPSlider); }

    // Every slider the manager lists is one still alive.
    void ExpectOnlyLiveSlidersListed() const
    {
        for (const CVrxPSlider* pSlider : site.Manager()->GetSliders())
            EXPECT_EQ(1u, GuardedSlider::alive.count(pSlider));
    }

    ContainerTestSite site;
    TestPane* panes[3] = {};
};

// However the site comes apart, no slider outlives its window in a list or
// a node, and none is read after it was deleted (a read faults).
TEST_P(SliderLifetimeTest, NoSliderIsReadAfterItsWindowWent)
{
    switch (GetParam())
    {
    case Teardown::site:
        break;
    case Teardown::defaultSliderThenSite:
        site.defaultSlider->DestroyWindow();
        EXPECT_EQ(0u, GuardedSlider::alive.size());
        break;
    case Teardown::middlePaneRemovedThenSite:
        ASSERT_TRUE(site.defaultSlider->RemovePane(panes[1]));
        EXPECT_EQ(1u, GuardedSlider::alive.size());
        ExpectOnlyLiveSlidersListed();
        break;
    case Teardown::middlePaneDestroyedThenSite:
        panes[1]->DestroyWindow();
        EXPECT_EQ(1u, GuardedSlider::alive.size());
        ExpectOnlyLiveSlidersListed();
        break;
    case Teardown::innerSlidersFirst:
    {
        const std::vector<CVrxPSlider*> sliders = site.Manager()->GetSliders();
        for (CVrxPSlider* pSlider : sliders)
            pSlider->DestroyWindow();
        EXPECT_TRUE(site.Manager()->GetSliders().empty());
        // Only the addresses are compared: the sliders are gone.
        for (CVrxPSlider* pSlider : sliders)
            EXPECT_EQ(nullptr, site.Root()->FindNode(pSlider, CVrxPBarContainer::bySlider));
        break;
    }
    }
    site.site.DestroyWindow();
    EXPECT_EQ(0u, GuardedSlider::alive.size());
}

INSTANTIATE_TEST_SUITE_P(Teardowns, SliderLifetimeTest,
                         ::testing::Values(Teardown::site, Teardown::defaultSliderThenSite,
                                           Teardown::middlePaneRemovedThenSite,
                                           Teardown::middlePaneDestroyedThenSite, Teardown::innerSlidersFirst));
} // namespace

namespace
{
class CountedManager : public CVrxPBarContainerManager
{
public:
    ~CountedManager() override { ++deleted; }

    static int deleted;
};

int CountedManager::deleted = 0;

// A child window without a parent is refused before it exists, so the slider
// finishes itself inside its creation.
TEST(SliderCreationTest, ADefaultSliderRefusedItsWindowTakesItsManagerWithIt)
{
    CountedManager::deleted = 0;
    CVrxPSlider* pSlider = new CVrxPSlider(TRUE, nullptr);
    pSlider->SetContainerManager(new CountedManager);
    EXPECT_FALSE(pSlider->CreateEx(0, CVrxPSlider::styleVertical | WS_VISIBLE, CRect(0, 0, 4, 100), nullptr, 60000));
    EXPECT_EQ(1, CountedManager::deleted);
}
} // namespace
