/*
 * Lists the machine's COM ports and drives one of them through overlapped I/O. Listing fills a
 * port table from the registry and adds friendly names from the device setup API; opening picks an
 * entry by index, claims it and configures its device. A read holds the read lock and a write the
 * write lock for the whole operation, and whatever closes or replaces the handle holds both, taken
 * in the order read, then write. Two manual-reset events break waits: one set by a cancel for
 * reads, one set by the closing for reads and writes. A read that brings nothing checks whether
 * the device is gone, and later reads try to open it again.
 */
#include "SerialPort.h"
#include "app/AfxMessageBox.h"
#include <setupapi.h>
#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// The device-interface class of COM ports.
constexpr GUID kComPortInterfaceClass = {0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}};
constexpr char kSerialCommKey[] = "Hardware\\DeviceMap\\SerialComm";
// The prefix that opens a device by name; it also reaches COM10 and above.
constexpr char kDevicePrefix[] = "\\\\.\\";
constexpr DWORD kRegistryTextSize = 256;
constexpr DWORD kInterfaceDetailSize = 261;
constexpr DWORD kFriendlyNameSize = 256;

// Leaves the section on every way out of a scope, which the early returns in read, write and open
// depend on. It can't be copied, since a copy would leave the section twice.
class SectionGuard {
public:
  explicit SectionGuard(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
  ~SectionGuard() { LeaveCriticalSection(&section_); }
  SectionGuard(const SectionGuard&) = delete;
  SectionGuard& operator=(const SectionGuard&) = delete;

private:
  CRITICAL_SECTION& section_;
};

HANDLE new_manual_reset_event()
{
  // Manual reset keeps the event set until someone resets it: a cancel that comes before the read
  // is still seen, and one closing wakes a waiting read and a waiting write alike.
  return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

DWORD wait_time(int32_t timeout_ms)
{
  // Any negative time-out counts as no limit: -1 gives INFINITE, 250 stays 250 ms.
  return timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms);
}

void wait_on_closed_port(int32_t timeout_ms)
{
  Sleep(timeout_ms < 0 ? SerialPort::kClosedPortPoll : static_cast<DWORD>(timeout_ms));
}

// Ends an operation that was broken off. The bytes it moved before it ended
// still count, although it reports itself aborted: they have left the
// driver's queue.
uint32_t cancel_operation(HANDLE handle, OVERLAPPED& overlapped)
{
  // CancelIo reaches only operations started by the calling thread, so this must run on the thread
  // that started the read or write.
  CancelIo(handle);
  DWORD transferred = 0;
  // The TRUE waits until the operation has really ended. Until then the driver may still use the
  // OVERLAPPED record and the caller's buffer, so returning earlier could let it write into memory
  // that is already reused.
  GetOverlappedResult(handle, &overlapped, &transferred, TRUE);
  return transferred;
}

uint32_t finished_operation(HANDLE handle, OVERLAPPED& overlapped)
{
  DWORD transferred = 0;
  // Called once the operation's event is set, so there is nothing to wait for; an operation that
  // ended in an error counts as 0 bytes.
  return GetOverlappedResult(handle, &overlapped, &transferred, FALSE) ? transferred : 0;
}

}  // namespace

SerialPort::SerialPort()
    : handle_(nullptr),
      cancel_event_(new_manual_reset_event()),
      closing_event_(new_manual_reset_event()),
      read_overlapped_(),
      write_overlapped_(),
      current_(0),
      lost_(false)
{
  read_overlapped_.hEvent = new_manual_reset_event();
  write_overlapped_.hEvent = new_manual_reset_event();
  InitializeCriticalSection(&read_lock_);
  InitializeCriticalSection(&write_lock_);
}

SerialPort::~SerialPort()
{
  // Closing comes first because it still uses the closing event and both sections, which are
  // destroyed below.
  close();
  CloseHandle(read_overlapped_.hEvent);
  CloseHandle(write_overlapped_.hEvent);
  CloseHandle(cancel_event_);
  CloseHandle(closing_event_);
  DeleteCriticalSection(&write_lock_);
  DeleteCriticalSection(&read_lock_);
}

uint32_t SerialPort::write(const uint8_t* bytes, uint32_t count, int32_t timeout_ms)
{
  {
    SectionGuard guard(write_lock_);
    HANDLE handle = handle_;
    if (handle != nullptr) {
      ResetEvent(write_overlapped_.hEvent);
      DWORD written = 0;
      // Two cases end here without a wait: a write finished at once, and one that failed outright.
      // Only ERROR_IO_PENDING leaves an operation running that has to be awaited.
      if (WriteFile(handle, bytes, count, &written, &write_overlapped_) || GetLastError() != ERROR_IO_PENDING) {
        return written;
      }
      // A cancel is meant for a waiting read: a write ends by its time-out.
      HANDLE events[] = {write_overlapped_.hEvent, closing_event_};
      // When both events are set, the lower index is reported, so a write that finished just as
      // the port closes still counts as finished.
      DWORD woken = WaitForMultipleObjects(2, events, FALSE, wait_time(timeout_ms));
      if (woken == WAIT_OBJECT_0) {
        return finished_operation(handle, write_overlapped_);
      }
      return cancel_operation(handle, write_overlapped_);
    }
  }
  // The lock is already released here, so this sleep doesn't hold up an open or a close.
  wait_on_closed_port(timeout_ms);
  return 0;
}

uint32_t SerialPort::read(uint8_t* buffer, uint32_t size, int32_t timeout_ms)
{
  {
    SectionGuard guard(read_lock_);
    // Only a lost port is opened again here; one closed by close has lost_ cleared and goes on to
    // the plain wait below.
    if (handle_ == nullptr && lost_ && !take_device_again()) {
      // Looked for again after the wait a closed port waits.
      rest_after_failed_read(timeout_ms);
      return 0;
    }
    HANDLE handle = handle_;
    if (handle != nullptr) {
      if (size == 0) {
        return 0;
      }
      // What has come already is taken at once; otherwise the first byte is
      // awaited and what came with it taken too. A read that waits for the
      // line to go quiet would add that wait to every reply.
      uint32_t got = read_waiting(handle, buffer, size);
      if (got == 0) {
        // With a 64-byte buffer and 10 bytes arriving together, this takes the first byte and the
        // next call up to 63 more, which gives 10. With a 1-byte buffer the second call gets size
        // 0 and adds nothing.
        got = overlapped_read(handle, buffer, 1, timeout_ms);
        if (got == 1) {
          got += read_waiting(handle, buffer + 1, size - 1);
        }
      }
      if (got > 0) {
        // The worker looks at its state after every read that brought bytes.
        ResetEvent(cancel_event_);
      } else {
        // A plain time-out or a cancel also ends up here; the handle is dropped only if the device
        // no longer answers.
        let_go_of_lost_device(handle);
      }
      return got;
    }
  }
  wait_on_closed_port(timeout_ms);
  return 0;
}

uint32_t SerialPort::read_waiting(HANDLE handle, uint8_t* buffer, uint32_t size)
{
  DWORD errors = 0;
  COMSTAT status = {};
  if (size == 0 || !ClearCommError(handle, &errors, &status) || status.cbInQue == 0) {
    return 0;
  }
  // The bytes are there: the read ends at once, so no time-out is needed.
  return overlapped_read(handle, buffer, std::min<uint32_t>(size, status.cbInQue), kNoTimeLimit);
}

uint32_t SerialPort::overlapped_read(HANDLE handle, uint8_t* buffer, uint32_t count, int32_t timeout_ms)
{
  ResetEvent(read_overlapped_.hEvent);
  DWORD got = 0;
  if (ReadFile(handle, buffer, count, &got, &read_overlapped_)) {
    return got;
  }
  if (GetLastError() != ERROR_IO_PENDING) {
    rest_after_failed_read(timeout_ms);
    return 0;
  }
  HANDLE events[] = {read_overlapped_.hEvent, cancel_event_, closing_event_};
  // The order of the events is their priority: a byte that has come wins over a cancel, and a
  // cancel over the closing.
  DWORD woken = WaitForMultipleObjects(3, events, FALSE, wait_time(timeout_ms));
  if (woken == WAIT_OBJECT_0) {
    if (GetOverlappedResult(handle, &read_overlapped_, &got, FALSE)) {
      return got;
    }
    rest_after_failed_read(timeout_ms);
    return 0;
  }
  // The cancel has done its work and is taken back, or it would break the next read too. The
  // closing event is left set, because close resets it itself.
  if (woken == WAIT_OBJECT_0 + 1) {
    ResetEvent(cancel_event_);
  }
  // Reached on a cancel, the closing and a time-out alike. A byte that arrives just before the
  // break is still returned.
  return cancel_operation(handle, read_overlapped_);
}

void SerialPort::rest_after_failed_read(int32_t timeout_ms)
{
  HANDLE events[] = {cancel_event_, closing_event_};
  DWORD rest = timeout_ms < 0 ? kClosedPortPoll : static_cast<DWORD>(timeout_ms);
  if (WaitForMultipleObjects(2, events, FALSE, rest) == WAIT_OBJECT_0) {
    ResetEvent(cancel_event_);
  }
}

void SerialPort::cancel()
{
  SetEvent(cancel_event_);
}

void SerialPort::let_go_of_lost_device(HANDLE handle)
{
  // An open device always reports its line state: a failure means it is gone.
  DWORD errors = 0;
  COMSTAT status = {};
  if (ClearCommError(handle, &errors, &status)) {
    return;
  }
  // The caller holds the read lock, so with the write lock too no operation is using the handle
  // when it is closed. The claim is kept, and lost_ makes the next read look for the device.
  SectionGuard write_guard(write_lock_);
  if (handle_.exchange(nullptr) != nullptr) {
    CloseHandle(handle);
    lost_ = true;
  }
}

bool SerialPort::take_device_again()
{
  const PortInfo* port = current_port();
  // Opened before the write lock is taken, so a slow open doesn't block writers; meanwhile they
  // find a null handle and wait as on a closed port.
  HANDLE handle = port != nullptr ? open_device(*port) : nullptr;
  if (handle == nullptr) {
    return false;
  }
  SectionGuard write_guard(write_lock_);
  handle_ = handle;
  lost_ = false;
  return true;
}

HANDLE SerialPort::open_device(const PortInfo& port)
{
  std::string path = kDevicePrefix + port.name;
  // Share mode 0 opens the device exclusively. A failed open yields INVALID_HANDLE_VALUE, which is
  // turned into null because null is what marks a closed port in handle_.
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return nullptr;
  }
  if (!configure(handle, port)) {
    CloseHandle(handle);
    return nullptr;
  }
  return handle;
}

bool SerialPort::open(uint8_t index)
{
  if (index >= table_.entries().size()) {
    return false;
  }
  const PortInfo& port = table_.entries()[index];
  // Read lock before write lock, the same order as in close and on the lost-device path; the
  // reverse order could deadlock with a read that is letting its device go.
  SectionGuard read_guard(read_lock_);
  SectionGuard write_guard(write_lock_);
  HANDLE handle = handle_;
  if (handle == nullptr) {
    // The claim is taken before the device is touched and given back if the opening or the setup
    // fails.
    if (!claim_.take(port.name)) {
      return false;
    }
    handle = open_device(port);
    if (handle == nullptr) {
      claim_.release();
      return false;
    }
  } else if (!configure(handle, port)) {
    CloseHandle(handle);
    handle_ = nullptr;
    claim_.release();
    return false;
  }
  ResetEvent(closing_event_);
  handle_ = handle;
  current_ = index;
  lost_ = false;
  return true;
}

void SerialPort::close()
{
  // Set before the locks are asked for: a read or write without a time limit holds its lock until
  // this event wakes it, so the other order could block here forever.
  SetEvent(closing_event_);
  SectionGuard read_guard(read_lock_);
  SectionGuard write_guard(write_lock_);
  HANDLE handle = handle_.exchange(nullptr);
  if (handle != nullptr) {
    CloseHandle(handle);
  }
  // Done even when the handle was already null, since a lost port keeps its claim.
  claim_.release();
  lost_ = false;
  // Both locks are still held, so no read or write is left waiting on the event, and later ones
  // don't start out broken off.
  ResetEvent(closing_event_);
}

uint32_t SerialPort::enumerate()
{
  table_.clear();
  read_registry_ports();
  if (!table_.entries().empty()) {
    read_friendly_names();
  }
  return static_cast<uint32_t>(table_.entries().size());
}

std::vector<PortInfo>& SerialPort::ports()
{
  return table_.entries();
}

int32_t SerialPort::high_baud()
{
  const PortInfo* port = current_port();
  return port != nullptr ? port->high_baud : 0;
}

// The reads let a lost device go, and take it again, under the write lock:
// held, it keeps the handle from being closed or replaced while in use.
bool SerialPort::set_baud(bool high)
{
  SectionGuard write_guard(write_lock_);
  HANDLE handle = handle_;
  const PortInfo* port = current_port();
  if (handle == nullptr || port == nullptr) {
    return false;
  }
  DCB settings = {};
  settings.DCBlength = sizeof settings;
  // The current settings are read first so that only the rate changes.
  if (!GetCommState(handle, &settings)) {
    return false;
  }
  settings.BaudRate = static_cast<DWORD>(high ? port->high_baud : port->baud);
  return SetCommState(handle, &settings) != FALSE;
}

bool SerialPort::high_speed_usable()
{
  SectionGuard write_guard(write_lock_);
  const PortInfo* port = current_port();
  // False while the device is lost, since its handle is null then.
  return handle_ != nullptr && port != nullptr && port->usb_or_pci != 0 && port->high_speed != 0;
}

void SerialPort::read_registry_ports()
{
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSerialCommKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return;
  }
  for (DWORD index = 0;; ++index) {
    char value_name[kRegistryTextSize];
    // RegEnumValueA overwrites both sizes with the lengths it stored, so every turn has to start
    // again from the full buffer sizes.
    DWORD value_name_size = kRegistryTextSize;
    char data[kRegistryTextSize];
    DWORD data_size = kRegistryTextSize;
    LONG result = RegEnumValueA(key, index, value_name, &value_name_size, nullptr, nullptr,
                                reinterpret_cast<BYTE*>(data), &data_size);
    if (result == ERROR_NO_MORE_ITEMS) {
      break;
    }
    if (result != ERROR_SUCCESS) {
      continue;
    }
    // Registry text may or may not include its terminating null in the size: "COM3" stored as 5
    // bytes still gives 4 characters, and data without a null stops at data_size.
    std::string port_name(data, strnlen(data, data_size));
    table_.add_registry_value(std::string(value_name, value_name_size), port_name);
  }
  RegCloseKey(key);
}

void SerialPort::read_friendly_names()
{
  HDEVINFO devices = SetupDiGetClassDevsA(&kComPortInterfaceClass, nullptr, nullptr,
                                          DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (devices == INVALID_HANDLE_VALUE) {
    AfxMessageBox(kSetupDevicesFailedText, MB_OK);
    return;
  }
  for (DWORD index = 0;; ++index) {
    SP_DEVICE_INTERFACE_DATA interface_data = {};
    interface_data.cbSize = sizeof interface_data;
    if (!SetupDiEnumDeviceInterfaces(devices, nullptr, &kComPortInterfaceClass, index, &interface_data)) {
      break;
    }
    alignas(DWORD) char detail_buffer[kInterfaceDetailSize] = {};
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(detail_buffer);
    // The size the platform expects is that of the fixed part and one character.
    detail->cbSize = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + sizeof(char);
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    // Also fills in device, which the friendly-name query below needs to find the same device.
    if (!SetupDiGetDeviceInterfaceDetailA(devices, &interface_data, detail, kInterfaceDetailSize, nullptr, &device)) {
      break;
    }
    bool usb_or_pci = PortTable::device_path_is_usb_or_pci(detail->DevicePath);
    // The zeroed buffer and the size passed as one less keep the name null-terminated.
    char friendly_name[kFriendlyNameSize] = {};
    if (SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                          reinterpret_cast<BYTE*>(friendly_name), kFriendlyNameSize - 1, nullptr)) {
      table_.apply_friendly_name(friendly_name, usb_or_pci);
    }
  }
  SetupDiDestroyDeviceInfoList(devices);
}

bool SerialPort::configure(HANDLE handle, const PortInfo& port)
{
  DCB settings = {};
  settings.DCBlength = sizeof settings;
  // Starts from the driver's settings, so fields not set below keep their values.
  if (!GetCommState(handle, &settings)) {
    return false;
  }
  settings.BaudRate = static_cast<DWORD>(port.baud);
  settings.fDsrSensitivity = FALSE;
  settings.ByteSize = 8;
  settings.Parity = NOPARITY;
  settings.StopBits = ONESTOPBIT;
  settings.XonLim = 0;
  settings.XoffLim = 0;
  if (!SetCommState(handle, &settings)) {
    return false;
  }
  // Reads ask for one byte or for bytes that have come, so the interval
  // time-out never holds one back.
  COMMTIMEOUTS timeouts = {};
  timeouts.ReadIntervalTimeout = 1;
  // The first step that fails ends the chain and makes the result false, upon which the callers
  // close the handle.
  return SetCommTimeouts(handle, &timeouts) && SetupComm(handle, kInputQueueSize, kOutputQueueSize) &&
         SetCommMask(handle, EV_RXCHAR | EV_TXEMPTY);
}

const PortInfo* SerialPort::current_port() const
{
  const std::vector<PortInfo>& entries = table_.entries();
  // The index is checked on each call because the list can be rebuilt: index 3 with two entries
  // left gives null. The result points into the table's own vector, so don't keep it across
  // enumerate.
  return current_ >= 0 && static_cast<std::size_t>(current_) < entries.size() ? &entries[current_] : nullptr;
}
