// Linked into a test program whose every pump hands its messages over as
// the framework's own message loop does, for the program's whole life.

#include "PreTranslatingPump.h"

namespace
{
struct PreTranslatingPrograms
{
    PreTranslatingPrograms() { windriver::set_message_filter(PreTranslateThroughTree); }
} g_preTranslating;
} // namespace
