// A node's last reference let go while it is the only thing keeping an
// empty dock site alive: the site's default slider, its manager and the
// node go, and nothing reads the node after.

#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>
#include <new>

namespace
{
// A node whose memory is never given back: once deleted its page can no
// longer be read, so a read of it after its deletion faults at once.
class GuardedContainer : public CVrxPBarContainer
{
    DECLARE_DYNCREATE(GuardedContainer)
public:
    ~GuardedContainer() override { ++deleted; }

    static void* operator new(size_t nSize)
    {
        void* p = ::VirtualAlloc(nullptr, nSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (p == nullptr)
            throw std::bad_alloc();
        return p;
    }
    static void operator delete(void* p, size_t nSize)
    {
        DWORD dwOld = 0;
        ::VirtualProtect(p, nSize, PAGE_NOACCESS, &dwOld);
    }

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
