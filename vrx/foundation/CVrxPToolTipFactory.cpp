/*
 * Makes and destroys the tooltips of windows, with a class and a set of options per kind, and
 * falls back to a plain CToolTipCtrl when no factory exists. MakeToolTip replaces the caller's
 * tip, lets CreateTip choose the object and records the window it was made for. ApplyToolTipParams
 * changes the table and has NotifyOwners message the recorded windows. Two records must agree:
 * m_tipOwners maps a tip to its window, m_owners lists each such window once, and ForgetTip takes
 * a window out with its last tip.
 */
#include "foundation/CVrxPToolTipFactory.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/VrxPMessages.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
CVrxPToolTipFactory* s_pFactory = nullptr;
} // namespace

CVrxPToolTipFactory::CVrxPToolTipFactory()
{
    // The factory built last is the one Instance returns.
    s_pFactory = this;
}

CVrxPToolTipFactory::~CVrxPToolTipFactory()
{
    // The test keeps an older factory, when destroyed, from unregistering a newer one.
    if (s_pFactory == this)
        s_pFactory = nullptr;
}

CVrxPToolTipFactory* CVrxPToolTipFactory::Instance()
{
    return s_pFactory;
}

// Turns a single bit into its table index: 0x40 gives 6. A combination such as 0x6, or a bit
// beyond the table, gives -1.
int CVrxPToolTipFactory::KindIndex(UINT nKind)
{
    for (int i = 0; i < kindCount; i++)
        if (nKind == (1u << i))
            return i;
    return -1;
}

BOOL CVrxPToolTipFactory::MakeToolTip(CToolTipCtrl*& pTip, CWnd* pParent, UINT nKind)
{
    const int nIndex = KindIndex(nKind);
    if (nIndex < 0)
        return FALSE;
    // Comes after the check of the kind, so a wrong kind leaves the old tip alone. Any failure
    // from here on leaves pTip null.
    DestroyToolTip(pTip);
    CVrxPToolTipFactory* pFactory = Instance();
    if (pFactory != nullptr)
    {
        if (!pFactory->CreateTip(pTip, static_cast<UINT>(nIndex)))
            return FALSE;
    }
    else
        pTip = new CToolTipCtrl;
    if (!pTip->Create(pParent, TTS_ALWAYSTIP | TTS_NOPREFIX))
    {
        delete pTip;
        pTip = nullptr;
        return FALSE;
    }
    pTip->Activate(TRUE);
    if (VrxPGlobals().maxTipWidth != -1)
        pTip->SetMaxTipWidth(VrxPGlobals().maxTipWidth);
    const HWND hParent = pParent->GetSafeHwnd();
    if (hParent != NULL && pFactory != nullptr)
    {
        // Recorded only once Create has succeeded, so no deleted tip gets into the map.
        pFactory->m_tipOwners[pTip] = hParent;
        if (pFactory->m_owners.Find(hParent) == NULL)
            pFactory->m_owners.AddTail(hParent);
    }
    return TRUE;
}

void CVrxPToolTipFactory::DestroyToolTip(CToolTipCtrl*& pTip)
{
    if (pTip == nullptr)
        return;
    // Forgotten before the delete, as the pointer is the key in m_tipOwners.
    if (CVrxPToolTipFactory* pFactory = Instance())
        pFactory->ForgetTip(pTip);
    if (pTip->GetSafeHwnd() != NULL)
        pTip->DestroyWindow();
    delete pTip;
    pTip = nullptr;
}

// An owner with another tooltip still hears of new options.
void CVrxPToolTipFactory::ForgetTip(const CToolTipCtrl* pTip)
{
    const auto found = m_tipOwners.find(pTip);
    if (found == m_tipOwners.end())
        return;
    const HWND hOwner = found->second;
    m_tipOwners.erase(found);
    for (const auto& entry : m_tipOwners)
        if (entry.second == hOwner)
            return;
    POSITION pos = m_owners.Find(hOwner);
    if (pos != NULL)
        m_owners.RemoveAt(pos);
}

void CVrxPToolTipFactory::SetToolText(TOOLINFO* pInfo, CToolTipCtrl* pTip, UINT nKind, const CString& label,
                                      LPCTSTR lpszDescription)
{
    const int nIndex = KindIndex(nKind);
    if (nIndex < 0)
        return;
    const CString description(lpszDescription != nullptr ? lpszDescription : "");
    CString shown = label;
    CVrxPToolTipFactory* pFactory = Instance();
    // A balloon takes the label as its title and the description as its text; without a
    // description the label stays the text.
    if (pFactory != nullptr && pFactory->m_options[nIndex].balloon && pTip != nullptr)
    {
        if (description.IsEmpty())
            pTip->SetTitle(TTI_INFO, "");
        else
        {
            pTip->SetTitle(TTI_INFO, label);
            shown = description;
        }
    }
    // The extra byte is the terminator: calloc has zeroed it, so the copy below leaves it out. If
    // the allocation fails, lpszText stays null.
    pInfo->lpszText = static_cast<LPTSTR>(calloc(static_cast<size_t>(shown.GetLength()) + 1, 1));
    if (pInfo->lpszText != nullptr)
        memcpy(pInfo->lpszText, static_cast<LPCTSTR>(shown), static_cast<size_t>(shown.GetLength()));
    // Passed on even when empty, so that the description of the tool before does not stay.
    if (CVrxPToolTipCtrl* pLibraryTip = dynamic_cast<CVrxPToolTipCtrl*>(pTip))
        pLibraryTip->AssignDescription(description);
}

void CVrxPToolTipFactory::ApplyToolTipParams(UINT nKindMask, CRuntimeClass* pTooltipClass,
                                             const CVrxPToolTipOptions* pOptions)
{
    CVrxPToolTipOptions options;
    if (pTooltipClass != nullptr && pTooltipClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPToolTipCtrl)) && pOptions != nullptr)
        options = *pOptions;
    // Bits of the mask beyond kindCount, as in allKinds, select nothing here. A null class is
    // stored too and makes CreateTip choose the plain CToolTipCtrl.
    for (int i = 0; i < kindCount; i++)
        if (nKindMask & (1u << i))
        {
            m_options[i] = options;
            m_classes[i] = pTooltipClass;
        }
    NotifyOwners(nKindMask);
}

void CVrxPToolTipFactory::RefreshAllToolTips()
{
    NotifyOwners(allKinds);
}

// Windows that went away in the meantime are skipped. An owner told makes
// its tooltip again, which takes it out of the list and puts it back at the
// end: the owners told are those of the moment, each once.
void CVrxPToolTipFactory::NotifyOwners(UINT nKindMask)
{
    std::vector<HWND> owners;
    for (POSITION pos = m_owners.GetHeadPosition(); pos != NULL;)
        owners.push_back(m_owners.GetNext(pos));
    for (const HWND hOwner : owners)
        if (IsWindow(hOwner))
            SendMessage(hOwner, VrxM_UPDATETOOLTIPS, nKindMask, 0);
}

// On failure pTip is left as it was; on success the object has no window yet, and creating it is
// up to the caller.
BOOL CVrxPToolTipFactory::CreateTip(CToolTipCtrl*& pTip, UINT nIndex)
{
    if (nIndex >= static_cast<UINT>(kindCount))
        return FALSE;
    CToolTipCtrl* pCreated = nullptr;
    if (m_classes[nIndex] != nullptr)
    {
        CObject* pObject = m_classes[nIndex]->CreateObject();
        // A class that makes something other than a tooltip counts as a failure, and its object is
        // deleted here.
        pCreated = dynamic_cast<CToolTipCtrl*>(pObject);
        if (pCreated == nullptr)
            delete pObject;
    }
    else
        pCreated = new CToolTipCtrl;
    if (pCreated == nullptr)
        return FALSE;
    // Handed over before the window exists, since the control's OnCreate reads the balloon option.
    if (CVrxPToolTipCtrl* pLibraryTip = dynamic_cast<CVrxPToolTipCtrl*>(pCreated))
        pLibraryTip->SetParams(&m_options[nIndex]);
    pTip = pCreated;
    return TRUE;
}
