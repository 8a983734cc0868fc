#include "ProcessRunner.h"
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

// How long a notify window may take to answer before the runner goes on.
constexpr UINT kNotifyTimeoutMs = 1000;
constexpr DWORD kTerminateWaitMs = 1000;
constexpr DWORD kPipeBufferSize = 4096;

bool make_pipe(HANDLE& read_end, HANDLE& write_end)
{
  SECURITY_ATTRIBUTES attributes = {sizeof(attributes), nullptr, TRUE};
  return CreatePipe(&read_end, &write_end, &attributes, 0) != FALSE;
}

// A pipe whose read end is read overlapped, so that its reader can wait for
// the stop event beside the read: a process the program left behind may keep
// the write end open for ever. Anonymous pipes cannot be read that way.
// Every plug-in compiles its own copy of this count, and a runner keeps its
// pipes until its next start: the count's address tells the copies' names
// apart within korvo's process.
bool make_overlapped_pipe(HANDLE& read_end, HANDLE& write_end)
{
  static std::atomic<unsigned> made{0};
  char name[80];
  std::snprintf(name, sizeof(name), "\\\\.\\pipe\\korvo-runner-%lu-%p-%u", GetCurrentProcessId(),
                static_cast<void*>(&made), ++made);
  read_end = CreateNamedPipeA(name, PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                              PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 0, kPipeBufferSize, 0, nullptr);
  if (read_end == INVALID_HANDLE_VALUE) {
    read_end = nullptr;
    return false;
  }
  SECURITY_ATTRIBUTES attributes = {sizeof(attributes), nullptr, TRUE};
  write_end = CreateFileA(name, GENERIC_WRITE, 0, &attributes, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (write_end == INVALID_HANDLE_VALUE) {
    write_end = nullptr;
    return false;
  }
  return true;
}

}

ProcessRunner::ProcessRunner(HWND notify_window) : notify_window_(notify_window) {}

ProcessRunner::~ProcessRunner()
{
  stop();
}

void ProcessRunner::close_handle(HANDLE& handle)
{
  if (handle != nullptr)
    CloseHandle(handle);
  handle = nullptr;
}

bool ProcessRunner::start(const std::string& command_line, bool show)
{
  stop();
  HANDLE child_input = nullptr, child_output = nullptr, child_error = nullptr;
  bool piped = make_pipe(child_input, input_) && make_overlapped_pipe(output_, child_output) &&
               make_overlapped_pipe(error_, child_error);
  // Only the child's ends are inherited.
  for (HANDLE own : {input_, output_, error_})
    if (own != nullptr)
      SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = show ? SW_SHOW : SW_HIDE;
  startup.hStdInput = child_input;
  startup.hStdOutput = child_output;
  startup.hStdError = child_error;
  PROCESS_INFORMATION info = {};
  std::vector<char> writable(command_line.begin(), command_line.end());
  writable.push_back('\0');
  bool started = piped && CreateProcessA(nullptr, writable.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE, nullptr,
                                         nullptr, &startup, &info) != FALSE;
  // The child holds its own copies now; ours would keep the readers waiting
  // after it ended.
  close_handle(child_input);
  close_handle(child_output);
  close_handle(child_error);

  if (!started) {
    close_handle(input_);
    close_handle(output_);
    close_handle(error_);
    std::string text = "Unable to start " + command_line + "\n";
    on_stdout(text.c_str());
    return false;
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  // Before the threads, which wait on it.
  stop_event_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  output_thread_ = CreateThread(nullptr, 0, read_output, this, 0, nullptr);
  error_thread_ = CreateThread(nullptr, 0, read_error, this, 0, nullptr);
  waiter_thread_ = CreateThread(nullptr, 0, wait_for_program, this, 0, nullptr);
  on_started(command_line);
  return true;
}

bool ProcessRunner::is_running() const
{
  return exit_code() == STILL_ACTIVE && process_ != nullptr;
}

DWORD ProcessRunner::exit_code() const
{
  DWORD code = STILL_ACTIVE;
  if (process_ != nullptr)
    GetExitCodeProcess(process_, &code);
  return code;
}

bool ProcessRunner::wait(DWORD timeout_ms)
{
  if (process_ == nullptr)
    return false;
  HANDLE ends[] = {process_, output_thread_, error_thread_};
  return WaitForMultipleObjects(3, ends, TRUE, timeout_ms) == WAIT_OBJECT_0;
}

void ProcessRunner::stop()
{
  if (process_ == nullptr)
    return;
  // Every wait of the threads includes the stop event, and what they do after
  // it is bounded (a notify window's answer by its timeout), so they end soon.
  // None is ever terminated: one killed while the system held a lock for it
  // (a thread's own end takes the loader's) would freeze the whole process.
  SetEvent(stop_event_);
  for (HANDLE thread : {waiter_thread_, output_thread_, error_thread_})
    if (thread != nullptr)
      WaitForSingleObject(thread, INFINITE);
  // A program reading its input sees it end; one that does not is ended.
  close_handle(input_);
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kTerminateWaitMs);
  }
  close_handle(output_thread_);
  close_handle(error_thread_);
  close_handle(waiter_thread_);
  close_handle(output_);
  close_handle(error_);
  close_handle(stop_event_);
  close_handle(process_);
}

LRESULT ProcessRunner::send_copy_data(HWND window, ULONG_PTR code, WPARAM wparam, const void* data, DWORD size)
{
  if (!IsWindow(window))
    return 0;
  COPYDATASTRUCT copy = {code, size, const_cast<void*>(data)};
  DWORD_PTR result = 0;
  // Handled on the window's own thread; the timeout keeps a busy window from
  // holding the waiter forever.
  SendMessageTimeoutA(window, WM_COPYDATA, wparam, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, kNotifyTimeoutMs,
                      &result);
  return LRESULT(result);
}

void ProcessRunner::on_started(const std::string& command_line)
{
  if (notify_window_ != nullptr)
    send_copy_data(notify_window_, kCopyDataProgramStarted, 0, command_line.c_str(), DWORD(command_line.size() + 1));
}

void ProcessRunner::on_stdout(const char*) {}

void ProcessRunner::on_stderr(const char*) {}

void ProcessRunner::on_finished()
{
  if (notify_window_ != nullptr)
    send_copy_data(notify_window_, kCopyDataProgramFinished, 0, nullptr, 0);
}

DWORD WINAPI ProcessRunner::read_output(void* argument)
{
  auto* runner = static_cast<ProcessRunner*>(argument);
  runner->read_pipe(runner->output_, false);
  return 0;
}

DWORD WINAPI ProcessRunner::read_error(void* argument)
{
  auto* runner = static_cast<ProcessRunner*>(argument);
  runner->read_pipe(runner->error_, true);
  return 0;
}

void ProcessRunner::read_pipe(HANDLE pipe, bool error)
{
  // Read to the end even after the program ended: its last words are in the
  // pipe. Only stop ends the reading earlier.
  char buffer[kReadChunk + 1];
  OVERLAPPED overlapped = {};
  overlapped.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (overlapped.hEvent == nullptr)
    return;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(pipe, buffer, kReadChunk, nullptr, &overlapped)) {
      if (GetLastError() != ERROR_IO_PENDING)
        break;
      HANDLE events[] = {overlapped.hEvent, stop_event_};
      if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
        // The buffer and the record must outlive the read.
        CancelIo(pipe);
        GetOverlappedResult(pipe, &overlapped, &read, TRUE);
        break;
      }
    }
    if (!GetOverlappedResult(pipe, &overlapped, &read, FALSE))
      break;
    if (read == 0)
      continue;
    buffer[read] = '\0';
    if (error)
      on_stderr(buffer);
    else
      on_stdout(buffer);
  }
  CloseHandle(overlapped.hEvent);
}

DWORD WINAPI ProcessRunner::wait_for_program(void* argument)
{
  auto* runner = static_cast<ProcessRunner*>(argument);
  HANDLE events[] = {runner->stop_event_, runner->process_};
  WaitForMultipleObjects(2, events, FALSE, INFINITE);
  runner->on_finished();
  return 0;
}
