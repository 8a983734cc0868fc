/*
 * Replaces three entries of the program's import table with functions that stand between the
 * program and kernel32, and keeps what they share in one global Hold, since plain hook functions
 * have no object to reach. A test arms one thread. That thread's next GetCommState notes its
 * handle, signals its arrival and waits until ClearCommError has failed on the handle and
 * CloseHandle has been called on it, or until the time runs out. Then the real GetCommState runs.
 * Destruction puts the entries back and clears the shared state.
 */
#include "HeldRateSwitch.h"
#include "ImportSlot.h"
#include <atomic>

namespace {

constexpr char kKernel[] = "kernel32.dll";
// A bound on the wait for the device to fail, so that a check that never
// makes it fail still ends.
constexpr DWORD kFailureWait = 60000;

using GetCommStateCall = BOOL(WINAPI*)(HANDLE, LPDCB);
using ClearCommErrorCall = BOOL(WINAPI*)(HANDLE, LPDWORD, LPCOMSTAT);
using CloseHandleCall = BOOL(WINAPI*)(HANDLE);

struct Hold {
  FARPROC* get_state_slot = nullptr;
  FARPROC* clear_error_slot = nullptr;
  FARPROC* close_slot = nullptr;
  GetCommStateCall get_state = nullptr;
  ClearCommErrorCall clear_error = nullptr;
  CloseHandleCall close = nullptr;
  // The id of the armed thread, or 0 when none is armed. No running thread has the id 0.
  std::atomic<DWORD> held_thread{0};
  std::atomic<HANDLE> in_use{nullptr};
  std::atomic<bool> used_after_close{false};
  // The three events are manual-reset: once set they stay set, so a test that asks late, or asks
  // twice, gets the same answer.
  HANDLE switch_started = nullptr;
  HANDLE device_failed = nullptr;
  HANDLE handle_closed = nullptr;
};

Hold hold;

bool is_set(HANDLE event)
{
  return WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

BOOL WINAPI held_get_comm_state(HANDLE handle, LPDCB settings)
{
  DWORD held = GetCurrentThreadId();
  // Matches only on the armed thread and disarms it in the same step, so one arming holds one
  // call.
  if (hold.held_thread.compare_exchange_strong(held, 0)) {
    // Stored before the event is set, so the other two hooks know which handle to watch by the
    // time the test makes the device fail.
    hold.in_use = handle;
    SetEvent(hold.switch_started);
    WaitForSingleObject(hold.device_failed, kFailureWait);
    // This wait begins only after the first has ended. A handle that is kept open costs the full
    // 2000 ms here.
    WaitForSingleObject(hold.handle_closed, HeldRateSwitch::kCloseWait);
    hold.used_after_close = is_set(hold.handle_closed);
  }
  return hold.get_state(handle, settings);
}

BOOL WINAPI watched_clear_comm_error(HANDLE handle, LPDWORD errors, LPCOMSTAT status)
{
  BOOL cleared = hold.clear_error(handle, errors, status);
  if (!cleared && handle != nullptr && handle == hold.in_use) {
    SetEvent(hold.device_failed);
  }
  return cleared;
}

// A function's address handed through FARPROC by way of void (*)(), which
// the compiler takes for the deliberate cast it is.
template <typename To, typename From>
To function_cast(From function)
{
  return reinterpret_cast<To>(reinterpret_cast<void (*)()>(function));
}

BOOL WINAPI watched_close_handle(HANDLE handle)
{
  // Told after the close, as the held switch would meet it.
  BOOL closed = hold.close(handle);
  if (handle != nullptr && handle == hold.in_use) {
    SetEvent(hold.handle_closed);
  }
  return closed;
}

}  // namespace

HeldRateSwitch::HeldRateSwitch() : ready_(false)
{
  hold.switch_started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  hold.device_failed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  hold.handle_closed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HMODULE program = GetModuleHandleA(nullptr);
  hold.get_state_slot = windriver::import_slot(program, kKernel, "GetCommState");
  hold.clear_error_slot = windriver::import_slot(program, kKernel, "ClearCommError");
  hold.close_slot = windriver::import_slot(program, kKernel, "CloseHandle");
  // Nothing has been patched at this point, and ready_ stays false, so the destructor leaves the
  // import entries alone.
  if (hold.get_state_slot == nullptr || hold.clear_error_slot == nullptr || hold.close_slot == nullptr) {
    return;
  }
  hold.get_state = function_cast<GetCommStateCall>(
      windriver::patch_import_slot(hold.get_state_slot, function_cast<FARPROC>(held_get_comm_state)));
  hold.clear_error = function_cast<ClearCommErrorCall>(
      windriver::patch_import_slot(hold.clear_error_slot, function_cast<FARPROC>(watched_clear_comm_error)));
  hold.close = function_cast<CloseHandleCall>(
      windriver::patch_import_slot(hold.close_slot, function_cast<FARPROC>(watched_close_handle)));
  ready_ = true;
}

HeldRateSwitch::~HeldRateSwitch()
{
  // The entries go back before the events are closed, so that no new call reaches a hook whose
  // events are gone. A held thread must have been joined by then.
  if (ready_) {
    windriver::patch_import_slot(hold.get_state_slot, function_cast<FARPROC>(hold.get_state));
    windriver::patch_import_slot(hold.clear_error_slot, function_cast<FARPROC>(hold.clear_error));
    windriver::patch_import_slot(hold.close_slot, function_cast<FARPROC>(hold.close));
  }
  CloseHandle(hold.switch_started);
  CloseHandle(hold.device_failed);
  CloseHandle(hold.handle_closed);
  hold.held_thread = 0;
  hold.in_use = nullptr;
  hold.used_after_close = false;
}

void HeldRateSwitch::hold_this_thread()
{
  hold.held_thread = GetCurrentThreadId();
}

bool HeldRateSwitch::wait_for_switch(DWORD limit_ms) const
{
  return WaitForSingleObject(hold.switch_started, limit_ms) == WAIT_OBJECT_0;
}

bool HeldRateSwitch::handle_closed() const
{
  return is_set(hold.handle_closed);
}

bool HeldRateSwitch::used_after_close() const
{
  return hold.used_after_close;
}
