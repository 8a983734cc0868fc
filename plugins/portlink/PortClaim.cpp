#include "PortClaim.h"

namespace {

// One name a port in the user's session, so every korvo there sees it.
constexpr char kMarkerPrefix[] = "Local\\korvo COM port ";

}  // namespace

PortClaim::PortClaim() : marker_(nullptr)
{
}

PortClaim::~PortClaim()
{
  release();
}

bool PortClaim::take(const std::string& port_name)
{
  release();
  HANDLE marker = CreateMutexA(nullptr, FALSE, (kMarkerPrefix + port_name).c_str());
  if (marker == nullptr) {
    return false;
  }
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(marker);
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  marker_ = marker;
  return true;
}

void PortClaim::release()
{
  if (marker_ != nullptr) {
    CloseHandle(marker_);
    marker_ = nullptr;
  }
}
