/*
 * Saves recorded texts to a file named by an environment variable, and reads such files back. An
 * object constructed with a usable path starts a recorder and becomes its thread's current one.
 * Answer has that object write its file when the registered message arrives. Write and Read share
 * a line format of tab-separated ink, ground, rectangle, window and text.
 */
#include "gdi/CTextRecordFile.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

const TCHAR CTextRecordFile::kVariable[] = "KORVO_RECORDED_TEXTS";
const TCHAR CTextRecordFile::kWriteMessage[] = "KorvoWriteRecordedTexts";

namespace {

thread_local CTextRecordFile* t_pRecordFile = nullptr;

// A line holds one text: no tab or line break of its own.
std::string OneLine(const CString& text)
{
    // Compared unsigned, bytes from 0x80 up are kept; only control characters become spaces.
    std::string line(static_cast<LPCTSTR>(text));
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ')
            c = ' ';
    return line;
}

} // namespace

CTextRecordFile::CTextRecordFile() : m_path(), m_pRecorder(), m_pOuter(t_pRecordFile)
{
    TCHAR szPath[MAX_PATH] = "";
    const DWORD nLength = ::GetEnvironmentVariable(kVariable, szPath, MAX_PATH);
    // Zero means unset or empty; a path too long for the buffer returns the size needed, which is
    // above MAX_PATH.
    if (nLength == 0 || nLength >= MAX_PATH)
        return;
    m_path = szPath;
    m_pRecorder.reset(new CTextRecorder);
    t_pRecordFile = this;
}

CTextRecordFile::~CTextRecordFile()
{
    if (m_pRecorder)
        t_pRecordFile = m_pOuter;
}

BOOL CTextRecordFile::Answer(const MSG& msg)
{
    // Unarmed, no message is even registered.
    if (t_pRecordFile == nullptr || msg.hwnd != nullptr)
        return FALSE;
    // The name gives the same number to every process of the desktop session, so another program
    // can post it.
    static const UINT nWriteMessage = ::RegisterWindowMessage(kWriteMessage);
    if (msg.message != nWriteMessage)
        return FALSE;
    t_pRecordFile->Write();
    return TRUE;
}

// Written aside and moved in place, so that a driver waiting for the file
// never reads half of it.
BOOL CTextRecordFile::Write()
{
    const CString strPart = m_path + ".part";
    // The set sorts the lines and drops repeats, so a text drawn twice alike appears once.
    std::set<std::string> lines;
    for (const CDrawnText& text : m_pRecorder->GetTexts())
    {
        char szLine[128];
        std::snprintf(szLine, sizeof(szLine), "%06lx\t%06lx\t%ld %ld %ld %ld\t", static_cast<unsigned long>(text.ink),
                      static_cast<unsigned long>(text.ground), text.rect.left, text.rect.top,
                      text.rect.right, text.rect.bottom);
        lines.insert(szLine + OneLine(RecordedWindowName(text.hWnd)) + "\t" + OneLine(text.text));
    }
    m_pRecorder->Clear();
    {
        // Closed at the end of this block, so the file is complete before the move.
        std::ofstream file(static_cast<LPCTSTR>(strPart), std::ios::trunc);
        for (const std::string& line : lines)
            file << line << '\n';
        if (!file.flush())
            return FALSE;
    }
    return ::MoveFileEx(strPart, m_path, MOVEFILE_REPLACE_EXISTING);
}

BOOL CTextRecordFile::Read(LPCTSTR lpszPath, std::vector<CWrittenText>& texts)
{
    std::ifstream file(lpszPath);
    if (!file)
        return FALSE;
    std::string line;
    while (std::getline(file, line))
    {
        unsigned long ink = 0;
        unsigned long ground = 0;
        long left = 0, top = 0, right = 0, bottom = 0;
        int nRead = 0;
        // Finds the third tab: with six-digit colours and rectangle 1 2 3 4 the tabs sit at 6, 13
        // and 21, so the window name starts at 22.
        const size_t nWindow = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
        const size_t nText = nWindow == std::string::npos ? nWindow : line.find('\t', nWindow + 1);
        if (nText == std::string::npos ||
            std::sscanf(line.c_str(), "%lx\t%lx\t%ld %ld %ld %ld\t%n", &ink, &ground, &left, &top, &right, &bottom,
                        &nRead) != 6 ||
            static_cast<size_t>(nRead) != nWindow + 1)
            return FALSE;
        CWrittenText text;
        text.ink = static_cast<COLORREF>(ink);
        text.ground = static_cast<COLORREF>(ground);
        text.rect.SetRect(left, top, right, bottom);
        text.window = line.substr(nWindow + 1, nText - nWindow - 1).c_str();
        text.text = line.substr(nText + 1).c_str();
        // Entries stay in texts even if a later line makes the read fail.
        texts.push_back(text);
    }
    return TRUE;
}
