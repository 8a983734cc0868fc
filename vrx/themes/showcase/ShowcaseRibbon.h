#pragma once

// The showcase's ribbon: a window with a ribbon bar whose "Home" category
// holds every element kind built so far: large and small buttons, a split
// button with a menu, a pure popup button, a button with sub-elements, a
// disabled and a checked button, a label, separators and a panel with a
// launch button. "Insert" and "View" hold a panel each, and the quick
// access toolbar under the ribbon holds Cut, Copy and Bold. The "Picture
// Tools" context's "Format" category shows only when asked for. Its width
// chooses how far the panels shrink.

#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"

class CVrxPMDIFrameWnd;

class ShowcaseRibbon : public CWnd
{
public:
    ShowcaseRibbon() = default;
    ~ShowcaseRibbon() override;

    // Builds and shows it at the screen point; FALSE when a window cannot
    // be made.
    BOOL Open(CPoint point, int nWidth);
    // Builds it in a library frame instead, standing for the frame's
    // caption with the quick access toolbar in it and a main button; this
    // window is not made. FALSE when the bar cannot be made.
    BOOL OpenInFrame(CVrxPMDIFrameWnd* pFrame);
    // The window takes the client width; the bar lays out and repaints.
    void SetClientWidth(int nWidth);
    // The client width at which the category needs no shrinking.
    int FullWidth();

    CVrxPRibbonBar& Bar() { return bar_; }
    CVrxPRibbonCategory& Home() { return *home_; }
    CVrxPRibbonCategory& Insert() { return *insert_; }
    static constexpr UINT pictureContext = 1;
    CVrxPRibbonCategory& Format() { return *format_; }
    void ShowPictureTools(BOOL bShow);
    // The checked button of the "Font" panel.
    CVrxPRibbonButton& Bold() { return *bold_; }
    // The commands the window received.
    int CommandCount() const { return commands_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Fill();
    void AddClipboard();
    void AddFont();
    void AddParagraph();
    void AddInsert();
    void AddView();
    // Insert, View and Format get a panel of their own each.
    void AddOtherCategories();
    CVrxPRibbonPanel* AddPanel(LPCTSTR lpszName);

    CVrxPRibbonBar bar_;
    CVrxPRibbonCategory* home_ = nullptr;
    CVrxPRibbonCategory* insert_ = nullptr;
    CVrxPRibbonCategory* view_ = nullptr;
    CVrxPRibbonCategory* format_ = nullptr;
    CVrxPRibbonButton* bold_ = nullptr;
    int commands_ = 0;
};
