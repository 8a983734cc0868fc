// A window driver that never finishes its test, for the check that the
// desktop driver's runner stops a hung driver and tells where it waits.

#include <windows.h>

#include <cstdio>

int main()
{
    std::printf("[ RUN      ] Hanging.WaitsForEver\n");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}
