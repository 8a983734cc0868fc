#pragma once

// Holds a rate switch at its first use of the port's handle until the
// reading thread has let that handle go as a lost device's, or until a
// while after the device failed has passed, and tells whether the switch
// then went on with the closed handle. It leads this program's calls of
// GetCommState, ClearCommError and CloseHandle through its own while it
// lives; one at a time.

#include <windows.h>

class HeldRateSwitch {
public:
  // How long the held switch waits for the handle to close once the
  // device failed: far longer than a read takes to let the device go.
  static constexpr DWORD kCloseWait = 2000;

  HeldRateSwitch();
  ~HeldRateSwitch();
  HeldRateSwitch(const HeldRateSwitch&) = delete;
  HeldRateSwitch& operator=(const HeldRateSwitch&) = delete;

  // All imports were found and led through the holder.
  bool ready() const { return ready_; }
  // The next switch from the calling thread is held.
  void hold_this_thread();
  // Waits until the held switch has come to the handle; false after limit_ms.
  bool wait_for_switch(DWORD limit_ms) const;
  // The handle the switch uses was closed (by now).
  bool handle_closed() const;
  // The switch went on with the handle after it was closed.
  bool used_after_close() const;

private:
  bool ready_;
};
