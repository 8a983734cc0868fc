#pragma once

// A program started with KORVO_RECORDED_TEXTS naming a file records the
// texts its main thread draws, and writes them there when a window driver
// in another process asks by a thread message, a line each, so that the
// driver can judge them as it judges its own. Without the variable it
// records nothing and answers no message.

#include "core/FrameworkApi.h"
#include "gdi/CTextRecorder.h"

#include <memory>
#include <vector>

// A text as the file carries it: its window named.
struct CWrittenText
{
    CString text;
    CString window;
    CRect rect;
    COLORREF ink = 0;
    COLORREF ground = 0;
};

class FRAMEWORK_API CTextRecordFile
{
public:
    // The environment variable that names the file.
    static const TCHAR kVariable[];
    // The registered message a driver posts to the recording thread.
    static const TCHAR kWriteMessage[];

    // Records while it lives when the variable names a file.
    CTextRecordFile();
    ~CTextRecordFile();
    CTextRecordFile(const CTextRecordFile&) = delete;
    CTextRecordFile& operator=(const CTextRecordFile&) = delete;

    // TRUE when the message asked the calling thread's record for its file,
    // which then holds the texts drawn since the last one asked for.
    static BOOL Answer(const MSG& msg);

    // The texts of a written file; FALSE when it cannot be read.
    static BOOL Read(LPCTSTR lpszPath, std::vector<CWrittenText>& texts);

private:
    BOOL Write();

    CString m_path;
    std::unique_ptr<CTextRecorder> m_pRecorder;
    CTextRecordFile* m_pOuter;
};
