/*
 * Runs one operation at a time as a state machine on a worker thread. What the connector delivers
 * enters through notify: in the idle state a start byte opens the operation and is answered at
 * once, later bytes collect in queue_, from which read_bytes serves link_. Each turn of the worker
 * runs the step for the current state, and a turn that finds the state idle parks the thread until
 * wake_ is set. mutex_ and changed_ join the connector's thread, the worker and the user's cancel,
 * so steps call the view and the connector with the lock released.
 */
#include "ZimEngine.h"
#include "ComponentNames.h"
#include "ComponentSystem.h"
#include "LinkFrames.h"
#include "NullComponent.h"
#include "ZimView.h"
#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr Milliseconds kTurnPause{10};
// A send may only start once the connector has finished the one before (the
// sync reply goes out on the connector's own thread just before the client).
constexpr Milliseconds kBusyPoll{1};
// With kBusyPoll this bounds the wait to about a second (1000 polls of 1 ms) plus the queries; the
// send is then tried anyway.
constexpr int kBusyPolls = 1000;
constexpr uint32_t kClientStartMs = 1000;
constexpr int kClientStartWaits = 3;
constexpr uint32_t kDumpStartMs = 1000;

}  // namespace

ZimEngine::ZimEngine(ZimView* view, ComponentSystem* system, const std::string& client_directory)
    : Component(kUpgradeName, system), system_(system), view_(view), link_(*this, client_directory)
{
  link_.set_view(view);
  // Started last, since the worker uses the lock, the state and link_ at once.
  worker_ = std::thread([this] { run_worker(); });
}

ZimEngine::~ZimEngine()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Satisfies every wait of the worker, so join() returns once the step under way has come back.
    quit_ = true;
    ++cancel_count_;
    changed_.notify_all();
  }
  worker_.join();
}

bool ZimEngine::shareable() const
{
  return true;
}

std::string ZimEngine::type_name() const
{
  return "upgrade";
}

int32_t ZimEngine::notify(BusMessage* message)
{
  if (message->type == BUS_SEND_PROGRESS && message->data != nullptr) {
    uint32_t sent = 0;
    std::memcpy(&sent, message->data, sizeof sent);
    on_send_progress(sent);
  } else if (message->type == BUS_TEXT && message->data != nullptr && message->len > 0) {
    on_received(static_cast<const uint8_t*>(message->data), static_cast<std::size_t>(message->len));
  }
  return 0;
}

// For a send of 100 bytes, a report of 40 just updates bytes_sent_, 100 marks it done and 0 marks
// it failed.
void ZimEngine::on_send_progress(uint32_t sent)
{
  std::lock_guard<std::mutex> lock(mutex_);
  bytes_sent_ = sent;
  // With nothing to send, as after cancel(), a report of 0 would equal the count and pass for a
  // finished send.
  if (bytes_to_send_ == 0) {
    return;
  }
  // The connector reports the whole count once everything is out, and 0 when
  // it gave the send up.
  if (sent == bytes_to_send_) {
    send_done_ = true;
  } else if (sent == 0) {
    send_failed_ = true;
  }
  changed_.notify_all();
}

void ZimEngine::on_received(const uint8_t* bytes, std::size_t count)
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == kZimIdle) {
      if (view_ == nullptr || !view_->is_operation_active() || std::memchr(bytes, kStartByte, count) == nullptr) {
        return;
      }
      // Set under the lock, so a second start byte arriving before the worker wakes is not
      // answered again.
      state_ = kZimStartByteReceived;
    } else {
      // Relies on the numeric order of the states: 2 to 6 queue their bytes, while 1 drops them
      // because the client is still being sent.
      if (state_ >= kZimClientRunning && state_ <= kZimFinishing) {
        queue_.insert(queue_.end(), bytes, bytes + count);
        changed_.notify_all();
      }
      return;
    }
  }
  // Answered before the worker wakes, so the sync reply leaves ahead of the
  // client.
  send_sync_reply();
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = true;
  changed_.notify_all();
}

void ZimEngine::send_sync_reply()
{
  uint8_t reply = kSyncReply;
  request_connector({BUS_SEND_RAW, 1, &reply});
  std::lock_guard<std::mutex> lock(mutex_);
  bytes_sent_ = 0;
  bytes_to_send_ = 1;
}

// Takes the message by value so that callers can pass a braced one and request() still gets an
// address.
int32_t ZimEngine::request_connector(BusMessage message)
{
  return system_->acquire(kConnectorName)->request(&message);
}

bool ZimEngine::high_speed_usable()
{
  return request_connector({BUS_QUERY_HIGH_SPEED, 0, nullptr}) != 0;
}

bool ZimEngine::connector_open()
{
  return request_connector({BUS_QUERY_OPEN, 0, nullptr}) != 0;
}

void ZimEngine::set_high_speed(bool on)
{
  request_connector({BUS_SET_HIGH_SPEED, on ? 1 : 0, nullptr});
}

// Returns without waiting for the worker, which may still be leaving its step; stop() and
// detach_view() add that wait.
void ZimEngine::cancel()
{
  request_connector({BUS_ABORT, 0, nullptr});
  bool unfinished = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Read before the counters are cleared: 40 of 100 bytes out prints the message, 100 of 100
    // does not.
    unfinished = bytes_sent_ < bytes_to_send_;
    state_ = kZimIdle;
    bytes_sent_ = 0;
    bytes_to_send_ = 0;
    // The idle state alone would not do: a new start byte can replace it before a waiting step
    // wakes, and that step would take the new operation for its own.
    ++cancel_count_;
    changed_.notify_all();
  }
  if (unfinished) {
    print("The operation is cancelled!\n");
  }
}

void ZimEngine::stop()
{
  print("\nCurrent ZIM exit+++++++!");
  if (state() != kZimIdle) {
    cancel();
    std::unique_lock<std::mutex> lock(mutex_);
    wait_until_idle(lock);
  }
  print("\nCurrent ZIM exit--------!");
}

void ZimEngine::detach_view()
{
  if (state() != kZimIdle) {
    cancel();
  }
  // Forgotten under the same lock that saw the worker idle: a turn that
  // starts afterwards finds no view.
  std::unique_lock<std::mutex> lock(mutex_);
  // Needed even if the state was idle already: the worker may still be inside a turn that copied
  // the view pointer, and idle_ is set only when it parks.
  wait_until_idle(lock);
  view_ = nullptr;
  link_.set_view(nullptr);
  lock.unlock();
  if (output_silenced_) {
    set_output_active(true);
  }
}

void ZimEngine::wait_until_idle(std::unique_lock<std::mutex>& lock)
{
  // The worker ends operations by calling the view, which may stop the
  // engine: it must not wait for itself.
  if (std::this_thread::get_id() == worker_.get_id()) {
    return;
  }
  changed_.wait(lock, [this] { return idle_ || quit_; });
}

// dump_size_ is not guarded by mutex_ and the worker reads it in the dump step, so set it before
// the operation starts.
void ZimEngine::reserve_buffer(uint32_t size)
{
  dump_size_ = size;
  link_.reserve_data(size);
}

// Re-enters the machine after run_link_tested left it idle for the user's choice. wake_ is
// remembered, so a call made before the worker has parked is not lost.
void ZimEngine::resume_worker()
{
  std::lock_guard<std::mutex> lock(mutex_);
  state_ = kZimBlocksChosen;
  wake_ = true;
  changed_.notify_all();
}

void ZimEngine::set_output_active(bool active)
{
  Component* output = system_->acquire(kOutputName);
  if (output != &NullComponent::instance()) {
    output->set_active(active);
  }
  output_silenced_ = !active;
}

void ZimEngine::clear_output()
{
  BusMessage message{BUS_CLEAR_TEXT, 0, nullptr};
  system_->acquire(kOutputName)->notify(&message);
}

void ZimEngine::print(const std::string& text)
{
  BusMessage message{BUS_TEXT, static_cast<int32_t>(text.size()), const_cast<char*>(text.data())};
  system_->acquire(kOutputName)->notify(&message);
}

void ZimEngine::flush_queue()
{
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
}

uint32_t ZimEngine::state() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return state_;
}

bool ZimEngine::interrupted(unsigned generation) const
{
  return quit_ || state_ == kZimIdle || cancel_count_ != generation;
}

bool ZimEngine::running() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return !quit_ && state_ != kZimIdle;
}

// All or nothing: if 3 of 4 bytes are there at the timeout, it returns false and the 3 stay queued
// for the next read.
bool ZimEngine::read_bytes(uint8_t* destination, std::size_t count, uint32_t timeout_ms)
{
  std::unique_lock<std::mutex> lock(mutex_);
  if (quit_ || state_ == kZimIdle) {
    return false;
  }
  unsigned generation = cancel_count_;
  bool arrived = changed_.wait_for(lock, Milliseconds(timeout_ms),
                                   [&] { return queue_.size() >= count || interrupted(generation); });
  // The wait also ends with true on a cancel, perhaps with too few bytes queued, hence the second
  // test.
  if (!arrived || interrupted(generation)) {
    return false;
  }
  std::copy_n(queue_.begin(), count, destination);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
  return true;
}

// True means the full time passed; a cancel cuts it short, and an idle state returns false at
// once.
bool ZimEngine::pause(uint32_t milliseconds)
{
  std::unique_lock<std::mutex> lock(mutex_);
  unsigned generation = cancel_count_;
  changed_.wait_for(lock, Milliseconds(milliseconds), [&] { return interrupted(generation); });
  return !interrupted(generation);
}

bool ZimEngine::wait_while_connector_busy(unsigned generation)
{
  for (int poll = 0; poll < kBusyPolls && request_connector({BUS_QUERY_BUSY, 0, nullptr}) != 0; ++poll) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (changed_.wait_for(lock, kBusyPoll, [&] { return interrupted(generation); })) {
      return false;
    }
  }
  return true;
}

bool ZimEngine::send_and_wait(const uint8_t* data, std::size_t length)
{
  unsigned generation = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (quit_ || state_ == kZimIdle) {
      return false;
    }
    // Taken before the busy wait, so a cancel at any later point, even one followed by a new
    // start, fails this send.
    generation = cancel_count_;
  }
  if (!wait_while_connector_busy(generation)) {
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (interrupted(generation)) {
      return false;
    }
    // Reset before the request goes out: progress may be reported before it returns, and a later
    // reset would wipe that out.
    send_done_ = false;
    send_failed_ = false;
    bytes_to_send_ = static_cast<uint32_t>(length);
    bytes_sent_ = 0;
  }
  // The connector copies the bytes before the request returns. A refused
  // request, or no connector at all, answers 0.
  if (request_connector({BUS_SEND_RAW, static_cast<int32_t>(length), const_cast<uint8_t*>(data)}) == 0) {
    return false;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // Has no timeout: it ends with the connector's full count, its 0, or a cancel.
  changed_.wait(lock, [&] { return send_done_ || send_failed_ || interrupted(generation); });
  return send_done_ && !interrupted(generation);
}

void ZimEngine::run_worker()
{
  // Parks first, so no turn runs before a start byte or resume_worker().
  park();
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_for(lock, kTurnPause, [this] { return quit_; })) {
        return;
      }
    }
    run_turn();
  }
}

void ZimEngine::park()
{
  std::unique_lock<std::mutex> lock(mutex_);
  // A wake that came during the last turn skips the wait; otherwise idle_ releases whoever is in
  // wait_until_idle().
  if (!wake_) {
    idle_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return wake_ || quit_; });
  }
  wake_ = false;
  idle_ = false;
}

bool ZimEngine::advance(uint32_t from, uint32_t to)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // If a cancel has set the state to 0, a late advance(3, 4) changes nothing and returns false,
  // which tells the step to stop.
  if (state_ != from) {
    return false;
  }
  state_ = to;
  return true;
}

void ZimEngine::run_turn()
{
  ZimView* view = nullptr;
  uint32_t state = kZimIdle;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An operation the view has closed is dropped here. A missing view forces the idle state too,
    // so no step below dereferences null.
    if (view_ == nullptr || !view_->is_operation_active()) {
      state_ = kZimIdle;
    }
    view = view_;
    state = state_;
  }
  switch (state) {
  case kZimIdle:
    // Operations that ended in any step pass through here on the next turn, which takes back the
    // high speed set for the client.
    if (high_speed_usable()) {
      set_high_speed(false);
    }
    park();
    break;
  case kZimStartByteReceived:
    run_client_started(*view);
    break;
  case kZimClientRunning:
    run_client_running(*view);
    break;
  case kZimLinkTested:
    run_link_tested(*view);
    break;
  case kZimBlocksChosen:
    run_blocks_chosen(*view);
    break;
  case kZimDataSent:
    // A failed burn goes straight to idle, without the finish command or the view's closing
    // handler.
    advance(kZimDataSent, link_.burn_flash() ? kZimFinishing : kZimIdle);
    break;
  case kZimFinishing:
    run_finishing(*view);
    break;
  default:
    break;
  }
}

void ZimEngine::run_client_started(ZimView& view)
{
  if (high_speed_usable()) {
    set_high_speed(true);
  }
  print("Got sync byte!\nStart sending client...\n");
  // on_received drops the target's bytes until the advance below, so the queue does not fill
  // during the upload.
  link_.send_client_image(view.is_dump_mode());
  advance(kZimStartByteReceived, kZimClientRunning);
}

void ZimEngine::run_client_running(ZimView& view)
{
  if (view.is_dump_mode()) {
    if (!pause(kDumpStartMs)) {
      return;
    }
    print("start dumping ....\n");
    if (link_.dump_flash(kFlashMapAddress, dump_size_)) {
      bool written = view.write_dump_file(link_.data(), dump_size_);
      view.OnCancelDump();
      if (written) {
        print("dumping completes successfully!\n");
      }
    }
    advance(kZimClientRunning, kZimIdle);
    return;
  }
  for (int wait = 0; wait < kClientStartWaits; ++wait) {
    if (!pause(kClientStartMs)) {
      return;
    }
  }
  if (!link_.test_link()) {
    // After a cancel the state has already changed, so the user is not told of a failed handshake.
    if (advance(kZimClientRunning, kZimIdle)) {
      view.show_message("Handshake failed!Please check port and reset the STB!");
    }
    return;
  }
  if (advance(kZimClientRunning, kZimLinkTested)) {
    run_link_tested(view);
  }
}

void ZimEngine::run_link_tested(ZimView& view)
{
  if (view.is_block_mode()) {
    link_.clear_table();
    if (link_.collect_info()) {
      view.enable_block_upgrade();
      view.show_status(kZimStatusBlockTable, 0, 0);
    }
    // The operation rests here while the user picks blocks; resume_worker() continues it at
    // kZimBlocksChosen.
    advance(kZimLinkTested, kZimIdle);
    return;
  }
  ZimBlockEntry& whole = link_.whole_image_entry();
  whole.id = kWholeImageId;
  whole.announced_id = kWholeImageId;
  whole.byte_count = view.image_size(true);
  if (!link_.inform_blocks(1, &whole)) {
    advance(kZimLinkTested, kZimIdle);
    return;
  }
  if (advance(kZimLinkTested, kZimBlocksChosen)) {
    bool sent = link_.download_data(true, kWholeImageId);
    // A failed send skips the burn but still passes through run_finishing, which closes the view's
    // operation.
    advance(kZimBlocksChosen, sent ? kZimDataSent : kZimFinishing);
  }
}

void ZimEngine::run_blocks_chosen(ZimView& view)
{
  std::size_t count = std::min<std::size_t>(link_.block_count(), kMaxBlocks);
  if (view.is_read_mode()) {
    for (std::size_t i = 0; i < count && running(); ++i) {
      print("\nstart dumping ....\n");
      // A block that fails does not stop the ones after it; only a cancel, seen by running(),
      // does.
      if (link_.read_block(i) && view.write_block_file(link_.data(), static_cast<unsigned>(i))) {
        print("dumping completes successfully!\n");
      }
    }
    advance(kZimBlocksChosen, kZimFinishing);
    return;
  }
  if (!link_.inform_blocks(count, link_.entries().data())) {
    advance(kZimBlocksChosen, kZimIdle);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!link_.download_data(false, i)) {
      advance(kZimBlocksChosen, kZimIdle);
      return;
    }
  }
  // Reached once every block is through, so a single burn step covers them all.
  advance(kZimBlocksChosen, kZimDataSent);
}

void ZimEngine::run_finishing(ZimView& view)
{
  // A target the user gave up on answers nothing: the command would wait on
  // the line and reach the box's console once it runs again.
  if (!link_.target_given_up()) {
    link_.finish();
  }
  // A view that cancelled meanwhile has already ended the operation itself;
  // its toggle would open a new one.
  if (!advance(kZimFinishing, kZimIdle)) {
    return;
  }
  // The state is idle by now, so a stop() called from these handlers finds nothing to cancel.
  if (view.is_block_mode()) {
    view.OnConnect();
  } else {
    view.OnExit();
  }
}
