// Drives korvo.exe from outside, as a user and other programs would: starts
// it in a folder of test plug-ins, finds its main window by class, reads the
// child frames and the console, answers its message boxes, closes it and
// reads what the plug-ins and the system log recorded. --shot=<file.bmp>
// keeps a picture of the screen.

#include "KorvoDriverSupport.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    korvo_driver::g_shot_path = windriver::shot_path(argc, argv, korvo_driver::g_shot_path);
    return RUN_ALL_TESTS();
}
