/*
 * Plays a serial port in memory between a test, which scripts it and inspects the result, and the
 * connector, which reads and writes. Written data is kept as one piece per write, and received
 * bytes queue in incoming_ until a read takes them. The waits share one mutex and one condition
 * variable, so whatever can end a wait notifies all waiters and each checks its own condition
 * again.
 */
#include "FakeSerialDevice.h"
#include "HangGuard.h"
#include <algorithm>
#include <chrono>
#include <cstring>

void FakeSerialDevice::receive(const std::string& bytes)
{
  std::lock_guard<std::mutex> lock(mutex_);
  incoming_ += bytes;
  changed_.notify_all();
}

void FakeSerialDevice::hold_writes()
{
  std::lock_guard<std::mutex> lock(mutex_);
  held_ = true;
}

void FakeSerialDevice::permit_writes(int count)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // Permits add up and are used only while writes are held, so one given early is kept for the
  // next held write.
  permits_ += count;
  changed_.notify_all();
}

void FakeSerialDevice::release_writes()
{
  std::lock_guard<std::mutex> lock(mutex_);
  held_ = false;
  changed_.notify_all();
}

void FakeSerialDevice::cut_write(std::size_t index, uint32_t accepted)
{
  std::lock_guard<std::mutex> lock(mutex_);
  cut_index_ = index;
  cut_accepted_ = accepted;
}

void FakeSerialDevice::acknowledge_headers()
{
  std::lock_guard<std::mutex> lock(mutex_);
  acknowledging_ = true;
}

bool FakeSerialDevice::wait_for_writes_begun(std::size_t count)
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, kHangGuard, [&] { return writes_begun_ >= count; });
}

bool FakeSerialDevice::wait_for_reads_begun(std::size_t count)
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, kHangGuard, [&] { return reads_begun_ >= count; });
}

std::vector<std::string> FakeSerialDevice::pieces() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return pieces_;
}

std::string FakeSerialDevice::written() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  std::string all;
  for (const std::string& piece : pieces_) {
    all += piece;
  }
  return all;
}

int FakeSerialDevice::cancels() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return cancels_;
}

std::vector<bool> FakeSerialDevice::baud_changes() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return baud_changes_;
}

uint32_t FakeSerialDevice::write(const uint8_t* bytes, uint32_t count, int32_t)
{
  std::unique_lock<std::mutex> lock(mutex_);
  // The write is counted and announced before it may block, which lets wait_for_writes_begun see a
  // write that is still held.
  std::size_t index = writes_begun_++;
  changed_.notify_all();
  changed_.wait(lock, [&] { return !held_ || permits_ > 0; });
  if (held_) {
    --permits_;
  }
  // A cut to 5 on a 9-byte header records and returns 5, and so gets no acknowledgement below. The
  // initial index SIZE_MAX matches no write in practice.
  uint32_t accepted = index == cut_index_ ? std::min(cut_accepted_, count) : count;
  pieces_.emplace_back(reinterpret_cast<const char*>(bytes), accepted);
  if (acknowledging_ && accepted == 9 && bytes[0] == '#') {
    incoming_ += '#';
  }
  changed_.notify_all();
  return accepted;
}

uint32_t FakeSerialDevice::read(uint8_t* buffer, uint32_t size, int32_t timeout_ms)
{
  std::unique_lock<std::mutex> lock(mutex_);
  ++reads_begun_;
  changed_.notify_all();
  auto ready = [&] { return cancelled_ || !incoming_.empty(); };
  // A negative timeout waits until bytes or a cancel arrive. Otherwise a read that runs out of
  // time finds the queue empty and returns 0.
  if (timeout_ms < 0) {
    changed_.wait(lock, ready);
  } else {
    changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), ready);
  }
  // A cancel goes before waiting bytes, which stay queued for the next read. It ends one read
  // only, and if none is waiting it ends the next.
  if (cancelled_) {
    cancelled_ = false;
    return 0;
  }
  // With 5 bytes queued and room for 3, the read returns 3 and leaves 2.
  uint32_t count = std::min<uint32_t>(size, static_cast<uint32_t>(incoming_.size()));
  std::memcpy(buffer, incoming_.data(), count);
  incoming_.erase(0, count);
  return count;
}

void FakeSerialDevice::cancel()
{
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  ++cancels_;
  changed_.notify_all();
}

bool FakeSerialDevice::open(uint8_t)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // An already open port is not refused here, so the failure of a second open in the tests comes
  // from the connector.
  open_ = open_result;
  return open_;
}

void FakeSerialDevice::close()
{
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = false;
}

uint32_t FakeSerialDevice::enumerate()
{
  return static_cast<uint32_t>(ports_.size());
}

std::vector<PortInfo>& FakeSerialDevice::ports()
{
  return ports_;
}

int32_t FakeSerialDevice::high_baud()
{
  return high;
}

bool FakeSerialDevice::set_baud(bool high_rate)
{
  std::lock_guard<std::mutex> lock(mutex_);
  baud_changes_.push_back(high_rate);
  return true;
}

bool FakeSerialDevice::high_speed_usable()
{
  return usable;
}
