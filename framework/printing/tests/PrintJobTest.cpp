// A print job without a printer (the test prefix has none): the user is
// told so in a message box and the job ends before it begins, whether the
// view asked for the printer itself or left it to the print command.

#include "frames/CCreateContext.h"
#include "frames/CView.h"
#include "gdi/CDC.h"
#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"

#include "ModalDriver.h"

#include <gtest/gtest.h>

class JobView : public CView
{
    DECLARE_DYNCREATE(JobView)
public:
    BOOL asksForPrinter = TRUE;
    int preparations = 0;
    int beginnings = 0;
    int pages = 0;
    int endings = 0;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        preparations++;
        pInfo->SetMaxPage(2);
        return asksForPrinter ? DoPreparePrinting(pInfo) : TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { beginnings++; }
    void OnPrint(CDC*, CPrintInfo*) override { pages++; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { endings++; }

protected:
    void OnDraw(CDC*) override {}

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(JobView, CView)

BEGIN_MESSAGE_MAP(JobView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

class JobFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

namespace
{
bool HasDefaultPrinter()
{
    CPrintDialog dialog;
    return dialog.GetDefaults() != FALSE;
}
} // namespace

class PrintJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (HasDefaultPrinter())
            GTEST_SKIP() << "a printer is installed: the dialog would print on it";
        ASSERT_TRUE(frame.Create(nullptr, "jobs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(JobView);
        view = static_cast<JobView*>(frame.CreateView(&context));
        ASSERT_NE(nullptr, view);
        frame.SetActiveView(view, FALSE);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Runs the print command; returns the message the user was shown.
    CString PrintAndReadMessage()
    {
        CString strShown;
        ModalDriver driver({[&] {
            HWND hWndBox = FindMessageBox();
            if (hWndBox == NULL)
                return false;
            strShown = MessageBoxText(hWndBox);
            PressButton(hWndBox, IDOK);
            return true;
        }});
        frame.SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_TRUE(driver.Finished());
        return strShown;
    }

    JobFrame frame;
    JobView* view = nullptr;
};

TEST_F(PrintJobTest, WithoutAPrinterTheUserIsToldAndNothingIsPrinted)
{
    for (const BOOL bAsks : {TRUE, FALSE})
    {
        view->asksForPrinter = bAsks;
        view->preparations = view->beginnings = view->pages = view->endings = 0;
        EXPECT_STREQ("No printer is installed. Add a printer, then print again.", PrintAndReadMessage())
            << "asks for the printer: " << bAsks;
        EXPECT_EQ(1, view->preparations);
        EXPECT_EQ(0, view->beginnings);
        EXPECT_EQ(0, view->pages);
        EXPECT_EQ(0, view->endings);
        EXPECT_EQ(NULL, FindMessageBox());
    }
}

TEST_F(PrintJobTest, APreviewNeedsNoPrinter)
{
    // A message box would be closed here, so that the test goes on to fail.
    ModalDriver driver({[] {
        HWND hWndBox = FindMessageBox();
        if (hWndBox != NULL)
            PressButton(hWndBox, IDOK);
        return hWndBox != NULL;
    }});
    CPrintInfo info;
    info.m_bPreview = TRUE;
    EXPECT_TRUE(view->DoPreparePrinting(&info));
    EXPECT_EQ(NULL, info.m_pPD->GetPrinterDC());
    EXPECT_FALSE(driver.Finished()) << "a message was shown";
}
