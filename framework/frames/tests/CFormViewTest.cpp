/*
 * Checks form views, whose controls come from a dialog template, inside MDI children and a plain
 * frame. The template is in a DLL that the fixture loads for the whole suite, so creating a form
 * also goes through the search for resources in other modules. The tests follow a form from Create
 * to its posted initial update, which fills the controls from the members, and then look at
 * styles, scroll size, a failed creation and the way of a key press.
 */
#include "frames/CFormView.h"

#include "app/ResourceChain.h"
#include "dialogs/CDataExchange.h"

#include "MdiTestFixture.h"
#include "MessagePump.h"
#include "WindowQueries.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Two members exchanged with two edit controls, and a count of initial updates.
class TestForm : public CFormView
{
public:
    TestForm() : CFormView(IDD_TEST_FORM) {}

    CString m_strName = "initial name";
    // Within the 1 to 100 that the exchange allows.
    UINT m_nCount = 42;
    int m_nInitialUpdates = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CFormView::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_FORM_NAME, m_strName);
        DDX_Text(pDX, IDC_FORM_COUNT, m_nCount);
        // The check has to follow the exchange of the same control, as it applies to the control
        // exchanged last.
        DDV_MinMaxUInt(pDX, m_nCount, 1, 100);
    }
    void OnInitialUpdate() override
    {
        ++m_nInitialUpdates;
        CFormView::OnInitialUpdate();
    }
};

// A form whose template no module has.
class MissingForm : public CFormView
{
public:
    MissingForm() : CFormView(IDD_TEST_FORM + 99) {}
    ~MissingForm() override { ++s_nDeleted; }
    // Static, because it is read after the object has deleted itself.
    static int s_nDeleted;
};

int MissingForm::s_nDeleted = 0;

// WS_BORDER is there to be replaced: the form ends up without it and with a client edge instead.
const DWORD kPluginFormStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

std::string ControlText(CWnd* pParent, int nID)
{
    CString strText;
    pParent->GetDlgItemText(nID, strText);
    return std::string(strText);
}

class FormViewTest : public MdiTestFixture
{
protected:
    // The DLL has to be loaded before any form is created. A failed load is reported by the
    // assertion in SetUp, before a test body runs.
    static void SetUpTestSuite() { s_hForms = ::LoadLibrary("frames_forms_probe.dll"); }
    static void TearDownTestSuite() { ::FreeLibrary(s_hForms); }

    void SetUp() override
    {
        ASSERT_NE(nullptr, s_hForms);
        MdiTestFixture::SetUp();
    }

    static HMODULE s_hForms;
};

HMODULE FormViewTest::s_hForms = NULL;

TEST_F(FormViewTest, TheTemplateComesFromTheFormsDll)
{
    LPCTSTR lpszTemplate = MAKEINTRESOURCE(IDD_TEST_FORM);
    // The test program itself lacks the template, so finding it proves that the search goes on to
    // the DLL.
    EXPECT_EQ(nullptr, ::FindResource(::GetModuleHandle(NULL), lpszTemplate, RT_DIALOG));
    EXPECT_EQ(s_hForms, AfxFindResourceHandle(lpszTemplate, RT_DIALOG));
}

TEST_F(FormViewTest, AFormMadeInAReadyChildRunsItsInitialUpdateOnce)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    TestForm* pForm = new TestForm;
    // The child was complete before the form came, so its own creation cannot run the form's
    // initial update; the form has to ask for one itself. The empty rectangle leaves the size to
    // the frame's layout.
    ASSERT_TRUE(pForm->Create(NULL, NULL, kPluginFormStyle, CRect(0, 0, 0, 0), pChild, AFX_IDW_PANE_FIRST));
    EXPECT_EQ(pForm, pChild->GetActiveView());
    EXPECT_EQ(0, pForm->m_nInitialUpdates);

    // The initial update waits in the message queue: the count is 0 before the pump and 1 after
    // it.
    windriver::pump();

    EXPECT_EQ(1, pForm->m_nInitialUpdates);
    EXPECT_EQ("initial name", ControlText(pForm, IDC_FORM_NAME));
    EXPECT_EQ("42", ControlText(pForm, IDC_FORM_COUNT));
    // Laid out in its frame before its initial update.
    CRect rectClient;
    pChild->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, ChildRectInParent(pForm->m_hWnd));

    // With kInitialUpdateOnce the message is ignored by a form already updated; with 0 it runs the
    // update again, which makes 2.
    pForm->SendMessage(WM_INITIALUPDATE, kInitialUpdateOnce);
    EXPECT_EQ(1, pForm->m_nInitialUpdates);
    pForm->SendMessage(WM_INITIALUPDATE, 0);
    EXPECT_EQ(2, pForm->m_nInitialUpdates);
}

TEST_F(FormViewTest, TheTemplatesInitialItemsAreApplied)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    TestForm* pForm = new TestForm;
    ASSERT_TRUE(pForm->Create(NULL, NULL, kPluginFormStyle, CRect(0, 0, 0, 0), pChild, AFX_IDW_PANE_FIRST));
    // Windows does not fill a combo box from a dialog's resources by itself; creation must have
    // done it already, as no messages are pumped here.
    ASSERT_EQ(2, pForm->SendDlgItemMessage(IDC_FORM_COMBO, CB_GETCOUNT));
    char szItem[32];
    pForm->SendDlgItemMessage(IDC_FORM_COMBO, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(szItem));
    EXPECT_STREQ("Second", szItem);
}

TEST_F(FormViewTest, TheRequestedStyleAndSizeWinOverTheTemplates)
{
    CFrameWnd* pHost = new CFrameWnd;
    ASSERT_TRUE(pHost->Create(NULL, "host"));
    // The host deletes itself with its window, so the handle is kept for the end.
    HWND hWndHost = pHost->m_hWnd;
    TestForm* pForm = new TestForm;
    // The size asked for is 100 by 50, too low for the template, hence the vertical scroll bar.
    ASSERT_TRUE(pForm->Create(NULL, NULL, kPluginFormStyle, CRect(5, 6, 105, 56), pHost, AFX_IDW_PANE_FIRST));

    EXPECT_EQ(CRect(5, 6, 105, 56), ChildRectInParent(pForm->m_hWnd));
    EXPECT_EQ(0u, pForm->GetStyle() & WS_BORDER);
    EXPECT_NE(0u, pForm->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, pForm->GetDlgCtrlID());
    // The scroll area is the template's size.
    CRect rectTemplate(0, 0, TEST_FORM_WIDTH, TEST_FORM_HEIGHT);
    ::MapDialogRect(pForm->m_hWnd, &rectTemplate);
    // The template is measured in dialog units, which depend on the form's font, so the expected
    // size is mapped by the form's own window.
    EXPECT_EQ(rectTemplate.Size(), pForm->GetTotalSize());
    EXPECT_NE(0u, pForm->GetStyle() & WS_VSCROLL);
    ::DestroyWindow(hWndHost);
}

TEST_F(FormViewTest, AMissingTemplateFailsTheCreation)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    MissingForm::s_nDeleted = 0;
    // The failed Create has already deleted the object, so no pointer to it is kept.
    EXPECT_FALSE((new MissingForm)->Create(NULL, NULL, kPluginFormStyle, CRect(), pChild, AFX_IDW_PANE_FIRST));
    EXPECT_EQ(1, MissingForm::s_nDeleted);
}

TEST_F(FormViewTest, KeysReachTheFramesAcceleratorsBeforeTheDialogKeys)
{
    TestChild* pChild = NewChildA();
    ASSERT_NE(nullptr, pChild);
    TestForm* pForm = new TestForm;
    ASSERT_TRUE(pForm->Create(NULL, NULL, kPluginFormStyle, CRect(0, 0, 300, 200), pChild, AFX_IDW_PANE_FIRST));
    HWND hWndName = ::GetDlgItem(pForm->m_hWnd, IDC_FORM_NAME);
    // Making the child and the form may have logged something; only the key's effect is to be
    // counted.
    TestLog().clear();

    MSG accelerator = {hWndName, WM_KEYDOWN, VK_F6, 0x00400001, 0, {0, 0}};
    EXPECT_TRUE(pForm->PreTranslateMessage(&accelerator));
    ASSERT_EQ(1u, TestLog().size());
    EXPECT_EQ("child accelerator Child A", TestLog()[0]);

    // Tab moves between the controls.
    ::SetFocus(hWndName);
    // The Tab key moves on from the control with the focus, so the test means nothing unless the
    // focus is here.
    ASSERT_EQ(hWndName, ::GetFocus());
    MSG tab = {hWndName, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {0, 0}};
    EXPECT_TRUE(pForm->PreTranslateMessage(&tab));
    EXPECT_EQ(::GetDlgItem(pForm->m_hWnd, IDC_FORM_COUNT), ::GetFocus());
}
} // namespace
