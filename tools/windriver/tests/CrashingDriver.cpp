// A window driver that crashes once its results file is open and still
// empty, as a driver whose heap was corrupted crashes while it writes its
// results: the check that the desktop driver's runner says why it failed.

#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const char prefix[] = "--gtest_output=xml:";
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            if (FILE* pResults = std::fopen(argv[i] + sizeof prefix - 1, "w"))
                std::fclose(pResults);
    std::printf("[ RUN      ] Crashing.WhileWritingResults\n");
    std::fflush(stdout);
    // Null, which the compiler cannot know: the write is made as written.
    auto* pNowhere = reinterpret_cast<volatile int*>(::GetModuleHandleA("no such module.dll"));
    *pNowhere = 1;
    return 0;
}
