/*
 * Checks how recorded texts travel through a file: a window paints two texts, a thread message
 * asks for the file, Answer writes it and Read parses it back. The environment variable names the
 * file, and a CTextRecordFile must be alive while the texts are drawn. Other tests give Answer
 * messages it must refuse and give Read lines it must reject. The fixture removes both the file
 * and the variable, so no test sees another's.
 */
#include "gdi/CPaintDC.h"
#include "gdi/CTextRecordFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kPencilGrey = RGB(160, 160, 160);

// The two inks differ so that the records can be told apart, and the tab in the first text is also
// the file's field separator.
LRESULT CALLBACK TwoTextsWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    CPaintDC dc(hWnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(2, 2, CString("Tab\there"));
    dc.SetTextColor(kPencilGrey);
    dc.TextOut(2, 20, CString("Grey"));
    return 0;
}

// A top-level window of its own class, painting two texts on white.
class TwoTextsWindow
{
public:
    TwoTextsWindow()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = TwoTextsWindowProc;
        wc.hInstance = ::GetModuleHandle(nullptr);
        // The default procedure erases with this brush, which is why both texts have kPaper as
        // their ground.
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kClass;
        ::RegisterClass(&wc);
        hWnd = ::CreateWindow(kClass, "Two texts", WS_POPUP | WS_VISIBLE, 10, 10, 200, 40, nullptr, nullptr,
                              wc.hInstance, nullptr);
    }
    ~TwoTextsWindow()
    {
        ::DestroyWindow(hWnd);
        ::UnregisterClass(kClass, ::GetModuleHandle(nullptr));
    }
    // RDW_UPDATENOW paints before the call returns, so the texts are recorded by the time the next
    // line runs.
    void Paint() const { ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    static constexpr const char* kClass = "KorvoTwoTextsWindow";
    HWND hWnd = nullptr;
};

// The message as a driver posts it to the thread, taken from the queue.
MSG AskedForTheFile()
{
    ::PostThreadMessage(::GetCurrentThreadId(), ::RegisterWindowMessage(CTextRecordFile::kWriteMessage), 0, 0);
    // The window filter of -1 takes messages posted to the thread and skips those for windows. If
    // none is waiting, msg stays zeroed.
    MSG msg = {};
    ::PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE);
    return msg;
}

class CTextRecordFileTest : public ::testing::Test
{
protected:
    // A file left by an earlier run would spoil the check that refused messages write nothing.
    void SetUp() override
    {
        char szFolder[MAX_PATH] = "";
        ::GetTempPath(MAX_PATH, szFolder);
        m_path = CString(szFolder) + "korvo-recorded-texts.txt";
        ::DeleteFile(m_path);
    }
    void TearDown() override
    {
        ::SetEnvironmentVariable(CTextRecordFile::kVariable, nullptr);
        ::DeleteFile(m_path);
    }

    CString m_path;
};

TEST_F(CTextRecordFileTest, WritesTheTextsDrawnSinceItWasLastAskedWhereTheVariableSays)
{
    ::SetEnvironmentVariable(CTextRecordFile::kVariable, m_path);
    CTextRecordFile recordFile;
    TwoTextsWindow window;
    ASSERT_NE(nullptr, window.hWnd);
    window.Paint();
    // A second identical paint, so that repeated texts must be folded into one record each.
    window.Paint();
    ASSERT_TRUE(CTextRecordFile::Answer(AskedForTheFile()));

    std::vector<CWrittenText> texts;
    ASSERT_TRUE(CTextRecordFile::Read(m_path, texts));
    // Painted twice, written once; the tab does not break the line.
    ASSERT_EQ(2u, texts.size());
    // The order of records in the file is not relied on, so the texts are told apart by their
    // content.
    const CWrittenText& grey = texts[0].text == "Grey" ? texts[0] : texts[1];
    const CWrittenText& black = texts[0].text == "Grey" ? texts[1] : texts[0];
    EXPECT_EQ(CString("Grey"), grey.text);
    EXPECT_EQ(CString("Tab here"), black.text);
    EXPECT_EQ(kPencilGrey, grey.ink);
    EXPECT_EQ(RGB(0, 0, 0), black.ink);
    for (const CWrittenText& text : texts)
    {
        EXPECT_EQ(kPaper, text.ground) << text.text;
        // A window is written as its class name followed by its title in quotes.
        EXPECT_EQ(CString("KorvoTwoTextsWindow \"Two texts\""), text.window) << text.text;
        EXPECT_TRUE(CRect(0, 0, 200, 40).PtInRect(text.rect.TopLeft())) << text.text;
    }

    ASSERT_TRUE(CTextRecordFile::Answer(AskedForTheFile()));
    texts.clear();
    // Asking again still produces a readable file, just one without records, because the first
    // answer used up the texts.
    ASSERT_TRUE(CTextRecordFile::Read(m_path, texts));
    EXPECT_TRUE(texts.empty()) << "nothing drawn since";
}

TEST_F(CTextRecordFileTest, AnswersOnlyItsOwnMessageAndOnlyWhenTheVariableNamesAFile)
{
    {
        CTextRecordFile recordFile;
        EXPECT_FALSE(CTextRecordFile::Answer(AskedForTheFile())) << "no variable";
    }
    ::SetEnvironmentVariable(CTextRecordFile::kVariable, m_path);
    CTextRecordFile recordFile;
    // Starts from a genuine request and changes one field, so the refusal can be due to that field
    // alone.
    MSG other = AskedForTheFile();
    other.message = WM_USER;
    EXPECT_FALSE(CTextRecordFile::Answer(other));
    MSG toWindow = AskedForTheFile();
    // The right message, but addressed to a window instead of the thread.
    toWindow.hwnd = ::GetDesktopWindow();
    EXPECT_FALSE(CTextRecordFile::Answer(toWindow));
    // None of the three refusals may have created the file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributes(m_path));
}

TEST_F(CTextRecordFileTest, ReadsNoFileThatItCouldNotHaveWritten)
{
    std::vector<CWrittenText> texts;
    EXPECT_FALSE(CTextRecordFile::Read(m_path, texts)) << "no file";
    // Each line breaks one rule: three rectangle numbers instead of four, spaces instead of tabs
    // between fields, and no text field after the window.
    for (const char* line : {"000000\tffffff\t1 2 3\tWindow\tText", "000000 ffffff 1 2 3 4 Window Text",
                             "000000\tffffff\t1 2 3 4\tWindow only"})
    {
        // The temporary stream replaces the file's content and closes at the end of the statement,
        // so Read finds the complete line.
        std::ofstream(static_cast<LPCTSTR>(m_path)) << line << '\n';
        EXPECT_FALSE(CTextRecordFile::Read(m_path, texts)) << line;
    }
    std::ofstream(static_cast<LPCTSTR>(m_path)) << "0000ff\t00ff00\t1 2 3 4\tWindow \"A\"\tText\n";
    texts.clear();
    ASSERT_TRUE(CTextRecordFile::Read(m_path, texts));
    ASSERT_EQ(1u, texts.size());
    // Colours are written as the hexadecimal COLORREF, whose low byte is red: 0000ff is therefore
    // red, not blue.
    EXPECT_EQ(RGB(255, 0, 0), texts[0].ink);
    EXPECT_EQ(RGB(0, 255, 0), texts[0].ground);
    // The four numbers are left, top, right and bottom, not a position and a size.
    EXPECT_EQ(CRect(1, 2, 3, 4), texts[0].rect);
    EXPECT_EQ(CString("Window \"A\""), texts[0].window);
    EXPECT_EQ(CString("Text"), texts[0].text);
}

} // namespace
