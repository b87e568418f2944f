#pragma once
// The canvas: one page of the document at a time, zoomed and scrolled, in the edit or preview look.
// Every paint draws the whole page again from the document; nothing is cached here.
//
// The frame routes the canvas commands to OnCommand / OnUpdateCommand (or to the OnXxx handlers
// directly), shows statusTextChanged in its panes, pageTextChanged in the page toolbar's counter and
// follows itemBarWanted with the item toolbar. Call OnInitialUpdate once the view is in place.
#include <QAbstractScrollArea>
#include <QString>
#include <memory>
#include <optional>

#include "canvas/pageRenderer.h"
#include "canvas/viewMapping.h"
#include "document/docView.h"
#include "document/penwickDoc.h"
#include "uikit/commandIds.h"

class CMouseCanvasEditor;

class COrvelView : public QAbstractScrollArea, public CDocView {
    Q_OBJECT
public:
    // Page units of the last right click on the canvas, kept by the mouse editing.
    POINT RButtonPoint() const;
    // What an update handler says about its command; checkable commands show checked as a check mark.
    struct CommandState {
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
    };

    explicit COrvelView(CPENWICKDoc* doc, QWidget* parent = nullptr);
    ~COrvelView() override;

    CPENWICKDoc* GetDocument() const { return m_pDoc; }
    ViewKind GetViewKind() const override { return ViewKind::canvas; }
    void OnUpdate(CDocView* sender, int hint) override;
    // The first showing: the selection lists emptied and the document counted as modified.
    void OnInitialUpdate();

    // ---- commands (each repaints) ----
    void OnEditMode();
    void OnPreviewMode();
    void OnFirstPage();
    void OnBack10Pages();
    void OnPrevPage();
    void OnNextPage();
    void OnForward10Pages();
    void OnLastPage();
    void OnViewGrid();
    void OnViewSheetNumbers();
    void OnViewRegionNumbers();
    void OnViewLineNumbers();
    void OnViewPaperImage();
    void OnZoomIn();
    void OnZoomOut();
    void OnGridNone();
    void OnGrid1mm();
    void OnGrid5mm();
    void OnGrid10mm();

    CommandState OnUpdateEditMode() const;
    CommandState OnUpdatePreviewMode() const;
    CommandState OnUpdatePrevPage() const; // first and previous
    CommandState OnUpdateBack10Pages() const;
    CommandState OnUpdateNextPage() const; // next and last
    CommandState OnUpdateForward10Pages() const;
    CommandState OnUpdateViewGrid() const;
    CommandState OnUpdateViewSheetNumbers() const;
    CommandState OnUpdateViewRegionNumbers() const;
    CommandState OnUpdateViewLineNumbers() const;
    CommandState OnUpdateViewPaperImage() const;
    CommandState OnUpdateZoomIn() const;
    CommandState OnUpdateZoomOut() const;
    CommandState OnUpdateGridNone() const;
    CommandState OnUpdateGrid1mm() const;
    CommandState OnUpdateGrid5mm() const;
    CommandState OnUpdateGrid10mm() const;

    // By identifier: false / nullopt when the command is not the canvas's.
    bool OnCommand(int id);
    std::optional<CommandState> OnUpdateCommand(int id) const;

    // ---- status panes ----
    // The pane's text now (the cursor pane refreshes the snapped position first).
    QString PaneText(int paneId);
    // Works out every pane and emits statusTextChanged for those whose text changed.
    void UpdateStatusPanes();

    // ---- pages and mapping ----
    // Pages shown and navigated: data sheets / sheets per page; 1 in template mode or without sheets.
    int GetPageCount() const;
    // The data pages, whatever the mode (the last-page command, printing).
    int GetDataPageCount() const;
    // The mapping of the current paper, zoom, client size and scroll position (painting and hit tests).
    CViewMapping Mapping() const;
    RenderLook CurrentLook() const;
    CanvasDisplay Display() const;

    // Display options, read from and written to the profile section "KX".
    BOOL m_bShowGrid = 0;
    BOOL m_bShowRegionNumbers = 0;
    BOOL m_bShowSheetNumbers = 0;
    BOOL m_bShowLineNumbers = 0;
    BOOL m_bShowPaperImage = 0;
    int m_nGridStep = 0;     // 0, 1, 5 or 10 mm; read by the editing code
    BOOL m_bPreviewMode = 0; // the look; never stored
    BOOL m_bTestPrint = 0;   // the next printed page is the calibration page
    QString m_strCursorPane;
    QString m_strSelectionPane;

    // Written by the mouse handling: the last mouse position (device pixels; (-1, -1) when it left
    // the view) and the last snapped cursor position (page units).
    QPoint m_ptLastMouse{-1, -1};
    POINT m_ptSnap{};

signals:
    void statusTextChanged(int paneId, const QString& text);
    // On paint, when changed: the page toolbar's counter.
    void pageTextChanged(int page, int pageCount);
    // On paint, when changed: the item toolbar shows in template mode and hides in data mode.
    void itemBarWanted(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The mouse editing (tool modes, selection, drags); the view records the mouse position first.
    virtual void OnLButtonDown(QMouseEvent* event);
    virtual void OnLButtonUp(QMouseEvent* event);
    virtual void OnLButtonDblClk(QMouseEvent* event) {}
    virtual void OnRButtonDown(QMouseEvent* event);
    virtual void OnMouseMove(QMouseEvent* event);
    // m_ptSnap := the device point in page units snapped to the grid; the marker moves there.
    virtual void UpdateSnapMarker(QPoint device);
    // The rectangle the selection pane describes: the tracker's snapped one while it drags, else the
    // selected region's, else the selected template sheet's.
    virtual std::optional<RECT> SelectionPaneRect() const;

private:
    friend class CMouseCanvasEditor;
    void Repaint();
    void UpdateScrollBars();
    void TurnPage(int page);
    // The zoom index, brought into the table when the document holds one outside it.
    int ZoomIndex() const;
    void SetGridStep(int step);
    QString CursorPaneText();
    QString SelectionPaneText() const;
    QString TemplatePaneText() const;

    CPENWICKDoc* m_pDoc;
    QString m_strTemplatePane;
    int m_nShownPage = -1, m_nShownCount = -1, m_nItemBar = -1;
    std::unique_ptr<CMouseCanvasEditor> m_pMouse;
};
