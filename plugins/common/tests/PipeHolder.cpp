// A program that ends at once but leaves a process of its own holding the
// standard handles it was given, as a program that starts a server might.
// "pipe_holder EVENT" starts "pipe_holder EVENT hold" detached, writes its
// process id and ends; the holder ends when the named event is set, or after
// a minute.
#include <windows.h>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLongestHoldMs = 60000;

}

int main(int argc, char** argv)
{
  if (argc < 2)
    return 2;
  if (argc > 2) {
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[1]);
    if (release == nullptr)
      return 3;
    WaitForSingleObject(release, kLongestHoldMs);
    CloseHandle(release);
    return 0;
  }
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string command = std::string("\"") + path + "\" " + argv[1] + " hold";
  std::vector<char> writable(command.begin(), command.end());
  writable.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                      &info))
    return 4;
  // Who holds the pipes, for the test to follow.
  const std::string holder = std::to_string(info.dwProcessId) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), holder.data(), DWORD(holder.size()), &written, nullptr);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return 0;
}
