#pragma once
#include <chrono>

// How long the test fakes wait for what a test expects: long enough for any
// step of the connector; only a broken test waits it out.
constexpr std::chrono::seconds kHangGuard(20);
