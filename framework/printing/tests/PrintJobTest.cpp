// The print command's job: without a printer the user is told so and the
// job ends before it begins, whether the view asked for the printer itself
// or left it to the print command; with one (a printer the test sets up,
// writing into a file), the print dialog's choice prints every page with
// the copies asked for, and a cancel prints nothing.

#include "frames/CCreateContext.h"
#include "frames/CView.h"
#include "gdi/CDC.h"
#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"

#include "ModalDriver.h"
#include "TestPrinter.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <vector>

class JobView : public CView
{
    DECLARE_DYNCREATE(JobView)
public:
    BOOL asksForPrinter = TRUE;
    int preparations = 0;
    int beginnings = 0;
    std::vector<UINT> pages;
    int endings = 0;
    BOOL printedOnPrinter = TRUE;
    CRect drawRect;
    int printerDpi = 0;

    void Forget()
    {
        preparations = beginnings = endings = 0;
        pages.clear();
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        preparations++;
        pInfo->SetMaxPage(2);
        return asksForPrinter ? DoPreparePrinting(pInfo) : TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { beginnings++; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        pages.push_back(pInfo->m_nCurPage);
        printedOnPrinter = printedOnPrinter && pDC->IsPrinting();
        drawRect = pInfo->m_rectDraw;
        printerDpi = ::GetDeviceCaps(pDC->GetSafeHdc(), LOGPIXELSX);
        ::TextOutA(pDC->GetSafeHdc(), 100, 100, "page", 4);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { endings++; }

protected:
    void OnDraw(CDC*) override {}

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(JobView, CView)

BEGIN_MESSAGE_MAP(JobView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

// The print dialog's "Number of copies" field.
const int copiesEdit = 1154;

class JobFrame : public CFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

class PrintJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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

    static bool HasDefaultPrinter()
    {
        CPrintDialog dialog;
        return dialog.GetDefaults() != FALSE;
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
    if (HasDefaultPrinter())
        GTEST_SKIP() << "a printer is installed: the dialog would print on it";
    for (const BOOL bAsks : {TRUE, FALSE})
    {
        view->asksForPrinter = bAsks;
        view->Forget();
        EXPECT_STREQ("No printer is installed. Add a printer, then print again.", PrintAndReadMessage())
            << "asks for the printer: " << bAsks;
        EXPECT_EQ(1, view->preparations);
        EXPECT_EQ(0, view->beginnings);
        EXPECT_TRUE(view->pages.empty());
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

TEST_F(PrintJobTest, ThePrintDialogsChoicePrintsEveryPageOrNothing)
{
    TestPrinter printer;
    if (!printer.Ready())
        GTEST_SKIP() << "no printer could be set up";
    const struct
    {
        int nButton;
        std::vector<UINT> pages;
        int nPagesOut;
    } cases[] = {{IDCANCEL, {}, 0}, {IDOK, {1, 2}, 2}};
    for (const auto& c : cases)
    {
        view->Forget();
        bool bMessage = false;
        ModalDriver driver({[&] {
            bMessage = bMessage || FindMessageBox() != NULL;
            HWND hWndDialog = windriver::find_dialog(0, "Print");
            if (hWndDialog == NULL)
                return false;
            windriver::set_edit_text(hWndDialog, copiesEdit, "3");
            PressButton(hWndDialog, c.nButton);
            return true;
        }});
        frame.SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_TRUE(driver.Finished()) << c.nButton;
        EXPECT_FALSE(bMessage) << c.nButton;
        EXPECT_EQ(c.pages, view->pages) << c.nButton;
        EXPECT_EQ(c.pages.empty() ? 0 : 1, view->beginnings) << c.nButton;
        EXPECT_EQ(c.pages.empty() ? 0 : 1, view->endings) << c.nButton;
        EXPECT_EQ(c.nPagesOut, printer.PageCount()) << c.nButton;
    }
    EXPECT_TRUE(view->printedOnPrinter);
    EXPECT_EQ(300, view->printerDpi);
    // The whole printable area the printer's description gives, in points
    // from 18 to 577 across and from 18 to 824 down, at 300 dpi.
    EXPECT_EQ(CPoint(0, 0), view->drawRect.TopLeft());
    EXPECT_NEAR(view->drawRect.Width(), (577 - 18) * 300 / 72, 2);
    EXPECT_NEAR(view->drawRect.Height(), (824 - 18) * 300 / 72, 2);
    EXPECT_NE(std::string::npos, printer.Output().find("%%Title: jobs"));
    // The copies asked for in the dialog are the printer's to make: its
    // job ticket carries them.
    EXPECT_NE(std::string::npos, printer.Output().find("copies=3"));
}

// A cancel is no failure, even right after one.
TEST_F(PrintJobTest, ACancelAfterAFailureIsNoFailure)
{
    TestPrinter printer;
    if (!printer.Ready())
        GTEST_SKIP() << "no printer could be set up";
    CPrintDialog dialog;
    dialog.m_pd.hwndOwner = frame.GetSafeHwnd();
    dialog.m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    dialog.m_pd.hInstance = ::GetModuleHandle(NULL);
    dialog.m_pd.lpPrintTemplateName = "NO SUCH TEMPLATE";
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_NE(0u, dialog.GetFailure());

    dialog.m_pd.Flags &= ~PD_ENABLEPRINTTEMPLATE;
    ModalDriver driver({[] {
        HWND hWndDialog = windriver::find_dialog(0, "Print");
        if (hWndDialog == NULL)
            return false;
        PressButton(hWndDialog, IDCANCEL);
        return true;
    }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(0u, dialog.GetFailure());
}
