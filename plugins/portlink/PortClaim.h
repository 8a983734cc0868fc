#pragma once
#include <windows.h>
#include <string>

// Marks a COM port as taken by this program while it holds it open. Windows
// refuses a second opener of a serial device itself, but not every platform
// korvo runs on does; two programs reading one line would split the target's
// bytes between them.
class PortClaim {
public:
  PortClaim();
  ~PortClaim();

  // Takes the port by its device name. False, with ERROR_ACCESS_DENIED as
  // the last error (what Windows reports for a device already open), when
  // another holder has it.
  bool take(const std::string& port_name);
  void release();

  PortClaim(const PortClaim&) = delete;
  PortClaim& operator=(const PortClaim&) = delete;

private:
  HANDLE marker_;
};
