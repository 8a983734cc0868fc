/*
 * Checks that a claimed port name is refused to a second holder with ERROR_ACCESS_DENIED until its
 * release, while another name stays free.
 */
#include "PortClaim.h"
#include <gtest/gtest.h>

namespace {

TEST(PortClaim, APortIsTakenByOneHolderAtATime)
{
  PortClaim first;
  PortClaim second;
  PortClaim other;
  ASSERT_TRUE(first.take("COM91"));
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(second.take("COM91"));
  EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
  EXPECT_TRUE(other.take("COM92"));
  first.release();
  EXPECT_TRUE(second.take("COM91"));
}

}  // namespace
