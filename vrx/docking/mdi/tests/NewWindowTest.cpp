// Window New on the library's MDI frame: a second window on the active
// child's document, maximised when the child was.

#include "app/CWinApp.h"
#include "docking/preview/tests/PreviewTestFrame.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "frames/CDocument.h"
#include "frames/CMultiDocTemplate.h"

#include <gtest/gtest.h>

// Adds nothing to its base; it exists so that the template can create a document from its runtime
// class.
class NewWindowDocument : public CDocument
{
    DECLARE_DYNCREATE(NewWindowDocument)
};
IMPLEMENT_DYNCREATE(NewWindowDocument, CDocument)

namespace
{
TEST(NewWindowTest, TheNewWindowIsMaximisedWhenTheActiveChildWas)
{
    // Both states run, since a new window that always came up maximised, or never did, would pass
    // one of them.
    for (const BOOL bMaximized : {TRUE, FALSE})
    {
        CWinApp app("korvo vrx new window test");
        KorvoLikeFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "new window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460)));
        // The application holds a bare pointer to a frame on the stack, so it is cleared again at
        // the end of each round, before the frame goes out of scope.
        app.m_pMainWnd = &frame;
        CMultiDocTemplate* pTemplate = new CMultiDocTemplate(0, RUNTIME_CLASS(NewWindowDocument),
                                                             RUNTIME_CLASS(CVrxPMDIChildWnd),
                                                             RUNTIME_CLASS(PreviewPagesView));
        app.AddDocTemplate(pTemplate);
        CDocument* pDocument = pTemplate->CreateNewDocument();
        ASSERT_NE(nullptr, pDocument);
        CFrameWnd* pFirst = pTemplate->CreateNewFrame(pDocument, nullptr);
        ASSERT_NE(nullptr, pFirst);
        pTemplate->InitialUpdateFrame(pFirst, pDocument);
        if (bMaximized)
            frame.MDIMaximize(pFirst);
        else
            frame.MDIRestore(pFirst);

        // Sent rather than posted, so the command has been handled by the time the active child is
        // read.
        frame.SendMessage(WM_COMMAND, ID_WINDOW_NEW);
        // Starts as the opposite of what is expected, so a call that leaves the flag unwritten
        // fails the comparison below.
        BOOL bNewMaximized = !bMaximized;
        CMDIChildWnd* pNew = frame.MDIGetActive(&bNewMaximized);
        ASSERT_NE(nullptr, pNew);
        EXPECT_NE(pFirst, pNew) << bMaximized;
        EXPECT_EQ(pDocument, pNew->GetActiveDocument()) << "a window on the same document";
        EXPECT_EQ(bMaximized, bNewMaximized);
        EXPECT_EQ(bMaximized, pNew->IsZoomed());
        frame.DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}
} // namespace
