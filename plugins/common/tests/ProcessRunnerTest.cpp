/*
 * Drives ProcessRunner with real programs and checks the output, the exit code, the count of ends
 * and the notices sent to a window. A run has two reader threads and a waiter, which call the
 * overrides of the test classes below, so those classes stop the run in their own destructors.
 * ThreadRecorder swaps this program's import of CreateThread to keep a handle of each new thread,
 * so a test can check how the threads ended once the runner is gone. One test needs
 * pipe_holder.exe in the folder of this program.
 */
#include "ProcessRunner.h"
#include "ImportSlot.h"
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr DWORD kGenerousWaitMs = 20000;

// Keeps what the program wrote and counts the ends.
class RecordingRunner : public ProcessRunner {
public:
  using ProcessRunner::ProcessRunner;
  // The threads must end here: once the base destructor runs, the overrides, the mutex and the
  // text they use are gone.
  ~RecordingRunner() override { stop(); }

  std::string output()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
  }
  int finished() const { return finished_; }

protected:
  // Output arrives in pieces of any length, so they are joined. The message about a failed start
  // comes this way too.
  void on_stdout(const char* text) override
  {
    std::lock_guard<std::mutex> lock(mutex_);
    output_ += text;
  }
  void on_finished() override { ++finished_; }

private:
  std::mutex mutex_;
  std::string output_;
  // Counted outside the mutex, so it has to be atomic to be read while a run is going on.
  std::atomic<int> finished_{0};
};

// Keeps a handle of every thread this program creates while it lives.
class ThreadRecorder {
public:
  // Only calls through this program's own import table are caught, not those made inside other
  // modules. The recorder has to exist before the runner starts, or the first threads are missed.
  // A null slot means there is nothing to patch, which is_recording reports.
  ThreadRecorder() : slot_(windriver::import_slot(GetModuleHandleA(nullptr), "kernel32.dll", "CreateThread"))
  {
    if (slot_ != nullptr)
      original_ = windriver::patch_import_slot(slot_, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&record)));
  }
  ~ThreadRecorder()
  {
    // The import goes back first, so that no new thread is added while the kept handles are
    // closed.
    if (slot_ != nullptr)
      windriver::patch_import_slot(slot_, original_);
    for (HANDLE thread : threads_)
      CloseHandle(thread);
    // The list is static and outlives the recorder; without this the next one would begin with
    // closed handles.
    threads_.clear();
  }
  ThreadRecorder(const ThreadRecorder&) = delete;
  ThreadRecorder& operator=(const ThreadRecorder&) = delete;

  bool is_recording() const { return slot_ != nullptr; }
  const std::vector<HANDLE>& threads() const { return threads_; }

private:
  static HANDLE WINAPI record(SECURITY_ATTRIBUTES* attributes, SIZE_T stack, LPTHREAD_START_ROUTINE procedure,
                              void* argument, DWORD flags, DWORD* id)
  {
    HANDLE thread = reinterpret_cast<decltype(&record)>(reinterpret_cast<void (*)()>(original_))(
        attributes, stack, procedure, argument, flags, id);
    // A duplicate keeps the thread's exit code readable after the runner has closed its own
    // handle. The caller gets the original handle, unchanged.
    HANDLE kept = nullptr;
    if (thread != nullptr &&
        DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &kept, 0, FALSE, DUPLICATE_SAME_ACCESS))
      threads_.push_back(kept);
    return thread;
  }

  FARPROC* slot_;
  // Static because record stands in for a plain function and has no object. So only one recorder
  // may live at a time.
  static inline FARPROC original_ = nullptr;
  static inline std::vector<HANDLE> threads_;
};

// Both readers and the waiter have ended, each by returning from its
// procedure: a thread killed elsewhere may have held what others need.
void expect_every_thread_returned(const ThreadRecorder& recorder)
{
  // Two readers and one waiter: the recorder must have covered exactly one successful start.
  ASSERT_EQ(3u, recorder.threads().size());
  for (HANDLE thread : recorder.threads()) {
    // A wait of zero demands that the thread has already ended, not that it soon will.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 0));
    // Starts as a value that fails the check below, so a failed query can't pass as a normal
    // return.
    DWORD code = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(0u, code);
  }
}

std::string beside_this_program(const char* name)
{
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  // The separator is kept: "C:\bin\tests.exe" gives "C:\bin\" plus the name. Without a separator,
  // npos + 1 wraps to 0 and the name stands alone.
  return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

TEST(ProcessRunnerTest, AMissingProgramIsNotStartedAndSaysSo)
{
  RecordingRunner runner;
  EXPECT_FALSE(runner.start("no-such-program-here.exe -d", false));
  EXPECT_FALSE(runner.is_running());
  EXPECT_EQ("Unable to start no-such-program-here.exe -d\n", runner.output());
  // A program that never started has no end to report.
  EXPECT_EQ(0, runner.finished());
}

TEST(ProcessRunnerTest, AProgramThatEndsIsNoLongerRunningAndItsOutputIsReadToTheEnd)
{
  RecordingRunner runner;
  // There is no space before the ampersand because echo would print it. The code 3 can't be
  // mistaken for a default of 0.
  ASSERT_TRUE(runner.start("cmd.exe /c echo seeded& exit 3", false));
  // The readers end by themselves once the program has ended.
  ASSERT_TRUE(runner.wait(kGenerousWaitMs));
  EXPECT_FALSE(runner.is_running());
  EXPECT_EQ(3u, runner.exit_code());
  EXPECT_NE(std::string::npos, runner.output().find("seeded"));
}

TEST(ProcessRunnerTest, TheWaiterReportsTheEndOnce)
{
  RecordingRunner runner;
  ASSERT_TRUE(runner.start("cmd.exe /c exit 0", false));
  ASSERT_TRUE(runner.wait(kGenerousWaitMs));
  // Stopping after the program has ended must not count a second end.
  runner.stop();
  EXPECT_EQ(1, runner.finished());
}

TEST(ProcessRunnerTest, StopEndsAProgramThatWouldRunOn)
{
  RecordingRunner runner;
  // Waits for a key on its input, which the runner holds open.
  ASSERT_TRUE(runner.start("cmd.exe /c pause", false));
  // Running out of time gives false and leaves the program running.
  EXPECT_FALSE(runner.wait(300));
  EXPECT_TRUE(runner.is_running());
  runner.stop();
  EXPECT_FALSE(runner.is_running());
  EXPECT_EQ(1, runner.finished());
}

TEST(ProcessRunnerTest, ASecondStartStopsTheFirstProgram)
{
  RecordingRunner runner;
  ASSERT_TRUE(runner.start("cmd.exe /c pause", false));
  ASSERT_TRUE(runner.start("cmd.exe /c echo again", false));
  ASSERT_TRUE(runner.wait(kGenerousWaitMs));
  // The text is searched, not compared, because output_ is never cleared and may also hold the
  // prompt of the stopped program.
  EXPECT_NE(std::string::npos, runner.output().find("again"));
  runner.stop();
  // The stopped program and the one that ended.
  EXPECT_EQ(2, runner.finished());
}

std::vector<std::pair<ULONG_PTR, std::string>> heard;

LRESULT CALLBACK HearingProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
  if (message == WM_COPYDATA) {
    auto* copy = reinterpret_cast<COPYDATASTRUCT*>(lparam);
    // The data belongs to the sender and is valid only during this message, so it is copied. The
    // text is read up to its terminating null; cbData only tells whether there is one.
    heard.emplace_back(copy->dwData, copy->cbData ? std::string(static_cast<char*>(copy->lpData)) : "");
    return 1;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

TEST(ProcessRunnerTest, TheNotifyWindowHearsTheStartAndTheEnd)
{
  HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, window);
  // The list is global, so it may still hold the notices of an earlier run of this test.
  heard.clear();
  // Through a typed pointer, so that the compiler holds the procedure to the
  // platform's calling convention.
  const WNDPROC procedure = HearingProcedure;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  {
    // The inner block destroys the runner before the window it notifies.
    ProcessRunner runner(window);
    ASSERT_TRUE(runner.start("cmd.exe /c exit 0", false));
    // The end arrives as a sent message, handled while this thread waits for
    // messages.
    for (int polls = 0; polls < 200 && heard.size() < 2; ++polls) {
      // Each wait lasts at most 100 ms, so 200 rounds give up after about 20 seconds.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      MSG message;
      // PeekMessage also delivers messages sent by other threads, so the procedure is called in
      // here even when no posted message comes out.
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    }
  }
  DestroyWindow(window);
  ASSERT_EQ(2u, heard.size());
  EXPECT_EQ(kCopyDataProgramStarted, heard[0].first);
  EXPECT_EQ("cmd.exe /c exit 0", heard[0].second);
  EXPECT_EQ(kCopyDataProgramFinished, heard[1].first);
}

TEST(ProcessRunnerTest, StopEndsEveryThreadWhileAProcessTheProgramLeftHoldsItsOutput)
{
  // The process id keeps test programs running side by side from sharing one event.
  const std::string release_name = "korvo-pipe-holder-" + std::to_string(GetCurrentProcessId());
  // Manual reset and not yet set; it has to exist before the holder tries to open it by name.
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, release_name.c_str());
  ASSERT_NE(nullptr, release);
  ThreadRecorder recorder;
  ASSERT_TRUE(recorder.is_recording());
  HANDLE holder = nullptr;
  {
    RecordingRunner runner;
    ASSERT_TRUE(runner.start("\"" + beside_this_program("pipe_holder.exe") + "\" " + release_name, false));
    // Both conditions are needed: the program can end before the reader has handed over the id it
    // wrote.
    for (int polls = 0; polls < 200 && (runner.is_running() || runner.output().empty()); ++polls)
      Sleep(100);
    ASSERT_FALSE(runner.is_running());
    EXPECT_EQ(0u, runner.exit_code());
    ASSERT_FALSE(runner.output().empty());
    // The output is the holder's process id and a line end, where stoul stops. The open handle
    // lets the test wait for that process.
    holder = OpenProcess(SYNCHRONIZE, FALSE, std::stoul(runner.output()));
    ASSERT_NE(nullptr, holder);
    // The program ended, but the process it left keeps its output open.
    EXPECT_FALSE(runner.wait(0));
    runner.stop();
    EXPECT_EQ(1, runner.finished());
    // Stop did not wait for the holder to let go.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(holder, 0));
  }
  SetEvent(release);
  CloseHandle(release);
  // The holder must be gone before the test leaves, and its wait ends once the event is set.
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(holder, kGenerousWaitMs));
  CloseHandle(holder);
  expect_every_thread_returned(recorder);
}

// Takes a while over the first piece of output, as a caller writing it to a
// slow log would.
class SlowReader : public ProcessRunner {
public:
  // Long enough for stop to be called while the reader is still inside on_stdout.
  static constexpr DWORD kHandOverMs = 1500;

  // Manual reset, because the event has two uses: it tells the test that the hand-over has begun,
  // and it stays set to mark the first piece as taken.
  SlowReader() : handing_over_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  ~SlowReader() override
  {
    // A reader may still use the event, so the threads end before it is closed.
    stop();
    CloseHandle(handing_over_);
  }
  HANDLE handing_over() const { return handing_over_; }

protected:
  void on_stdout(const char*) override
  {
    if (WaitForSingleObject(handing_over_, 0) == WAIT_OBJECT_0)
      return;
    SetEvent(handing_over_);
    Sleep(kHandOverMs);
  }

private:
  HANDLE handing_over_;
};

TEST(ProcessRunnerTest, StopLetsAReaderFinishHandingOverWhatItRead)
{
  ThreadRecorder recorder;
  ASSERT_TRUE(recorder.is_recording());
  {
    SlowReader runner;
    ASSERT_TRUE(runner.start("cmd.exe /c echo first& pause", false));
    // From here the reader is known to be inside on_stdout, so stop meets it in the middle of its
    // work.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(runner.handing_over(), kGenerousWaitMs));
    runner.stop();
    EXPECT_FALSE(runner.is_running());
  }
  expect_every_thread_returned(recorder);
}

}
