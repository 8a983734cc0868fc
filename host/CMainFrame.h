#pragma once
#include "OutputBar.h"
#include "PluginOpener.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "toolbars/CVrxPMenuBar.h"

constexpr char kMainFrameClassName[] = "KORVO::Mainframe";
constexpr char kMainFrameTitle[] = "KORVO_Tarsel";
constexpr char kNoPluginText[] = "Default component(connect.dll) was not installed";
constexpr char kApplicationLookName[] = "ApplicationLook";
constexpr char kOutputCaption[] = "Output";
// Ctrl+1 to Ctrl+9 activate the plug-ins at list indexes 0 to 8.
constexpr int kFirstHotKeyId = 40961;
constexpr int kHotKeyCount = 9;

// korvo's main window: the menu bar, the console pane at the bottom, one child
// frame per plug-in, the hot keys, the looks, and console text from other
// programs (WM_COPYDATA).
class CMainFrame : public CVrxPMDIFrameWnd, public PluginFrameFactory {
public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CWnd* create_plugin_frame(const char* title) override;

  int look() const { return look_; }

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnLook(UINT nID);
  afx_msg void OnCustomize();
  afx_msg void OnUpdateLook(CCmdUI* pCmdUI);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()

private:
  void activate_plugin(int index);
  // The visible windows the frame owns, at any depth, that lie below it go
  // back above it; with restack, those above it are put over it anew too.
  void keep_owned_windows_above(bool restack = false);
  void show_children_as_tabs();
  void end_boxes_of_other_threads();
  // The caption's state follows korvo's activation, the floating frames of
  // its bars counting as korvo.
  void follow_activation(BOOL active, HWND other);
  BOOL caption_active(BOOL active) const;

  CVrxPMenuBar menu_bar_;
  OutputBar output_;
  int look_;
  int owned_windows_ticks_left_ = 0;
  bool restack_owned_windows_ = false;
  // Shared by every plug-in's child frame; the frame owns them.
  HMENU child_menu_;
  HACCEL child_accelerators_;
};
