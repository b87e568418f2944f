/*
 * Joins a document to four tabbed property pages that work on the parts of one shared model.
 * Changes in the document come in through OnUpdate, which reloads the model and then has the pages
 * show it; edits go back through OnCommitTemplate, which reads the pages, commits the model and
 * then tells the other views. The tab sheet lets a page refuse to be left while its fields cannot
 * be read. The layer filter and the zoom bypass the model and are written straight to the
 * document.
 */
#include "editing/ui/templateEditorFormView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "document/penwickDoc.h"
#include "editing/ui/keisennPropPage.h"
#include "editing/ui/labelSheetPropPage.h"
#include "editing/ui/textRectPropPage.h"

// ---------------------------------------------------------------- property sheet

CLabelTemplatePropSheet::CLabelTemplatePropSheet(CTemplateEditorModel& model, QWidget* parent) : QTabWidget(parent)
{
    setWindowTitle(QString::fromUtf8("シートテンプレート"));
    m_pSheetPage = new CLabelSheetPropPage(model.m_sheetPage);
    m_pTextPage = new CTextRectPropPage(model.m_textPage);
    m_pLinePage = new CKeisennPropPage(model.m_linePage);
    m_pEtcPage = new CETCPropPage(model.m_etcPage);
    for (CTemplatePropPage* p :
         std::initializer_list<CTemplatePropPage*>{m_pSheetPage, m_pTextPage, m_pLinePage, m_pEtcPage})
        addTab(p, p->windowTitle());
    // Connected after the pages are added, because the first addTab already makes a tab current
    // and would call the handler.
    connect(this, &QTabWidget::currentChanged, this, &CLabelTemplatePropSheet::OnCurrentChanged);
}

CTemplatePropPage* CLabelTemplatePropSheet::Page(int index) const
{
    // Null for an index out of range, since both widget() and the cast pass null on.
    return qobject_cast<CTemplatePropPage*>(widget(index));
}

void CLabelTemplatePropSheet::SetDocument(CPENWICKDoc* doc)
{
    for (int i = 0; i < count(); ++i)
        Page(i)->m_pDoc = doc;
}

void CLabelTemplatePropSheet::OnCurrentChanged(int index)
{
    // Qt reports the change after the tab has switched, so a move from 0 to 2 first goes back to
    // 0, asks that page, and only then shows 2. If page 0 refuses, m_nActive and the visible tab
    // both stay at 0. The signals are blocked around both switches, which would otherwise re-enter
    // this handler.
    if (index == m_nActive || index < 0)
        return;
    int wanted = index;
    {
        // The page being left must be on screen while its fields are read, so that a refused field
        // can take the focus.
        QSignalBlocker block(this);
        setCurrentIndex(m_nActive);
    }
    if (CTemplatePropPage* leaving = Page(m_nActive); leaving && !leaving->OnKillActive())
        return;
    {
        QSignalBlocker block(this);
        setCurrentIndex(wanted);
    }
    m_nActive = wanted;
    Page(wanted)->OnSetActive();
}

// ---------------------------------------------------------------- panel

CTemplateEditorFormView::CTemplateEditorFormView(CPENWICKDoc* doc, QWidget* parent) : QWidget(parent), m_pDoc(doc)
{
    m_pLayerCombo = new QComboBox(this);
    // Entry 0 is "all" and entry n is layer n, so the combo's index serves directly as the
    // document's m_nLayerFilter.
    m_pLayerCombo->addItem(QString::fromUtf8("すべて"));
    for (int i = 1; i <= 10; ++i)
        m_pLayerCombo->addItem(QString::number(i));
    m_pCommit = new QPushButton(QString::fromUtf8("更新"), this);
    m_pSheet = new CLabelTemplatePropSheet(m_model, this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QString::fromUtf8("表示レイヤー："), this));
    top->addWidget(m_pLayerCombo);
    top->addStretch(1);
    top->addWidget(m_pCommit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5); // the sheet reaches to 5 pixels above the panel's bottom
    layout->addLayout(top);
    layout->addWidget(m_pSheet, 1);

    connect(m_pLayerCombo, &QComboBox::activated, this, &CTemplateEditorFormView::OnLayerFilterChange);
    connect(m_pCommit, &QPushButton::clicked, this, &CTemplateEditorFormView::OnCommitTemplate);

    m_model.SetDocument(doc);
    m_pSheet->SetDocument(doc);
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CTemplateEditorFormView::~CTemplateEditorFormView()
{
    // The document holds a pointer to this view, so it must be taken back here, and the document
    // must outlive the panel.
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

void CTemplateEditorFormView::OnInitialUpdate()
{
    if (!m_pDoc)
        return;
    {
        QSignalBlocker block(m_pLayerCombo);
        m_pLayerCombo->setCurrentIndex(m_pDoc->m_nLayerFilter);
    }
    // The fields have to be filled before the commit at the end, which reads them back into the
    // model.
    OnUpdate(nullptr, 0);
    m_pLayerCombo->setFocus();
    m_pDoc->m_nCurPage = 1;
    update();
    m_pDoc->SetModifiedFlag(true);
    m_pDoc->m_bTemplateMode = 1;
    m_pDoc->m_bAddItemMode = 1;
    OnCommitTemplate();
}

void CTemplateEditorFormView::OnUpdate(CDocView* sender, int hint)
{
    if (!m_pDoc)
        return;
    m_model.Update(hint);
    {
        QSignalBlocker block(m_pLayerCombo);
        if (m_pDoc->m_nLayerFilter >= 0 && m_pDoc->m_nLayerFilter < m_pLayerCombo->count())
            m_pLayerCombo->setCurrentIndex(m_pDoc->m_nLayerFilter);
    }
    // Every page shows its reloaded fields, so that a later 更新 does not read back what an inactive
    // page showed before the document changed, and refills its list when it is next entered.
    if (hint != 1)
        for (int i = 0; i < m_pSheet->count(); ++i) {
            m_pSheet->Page(i)->ShowFields();
            m_pSheet->Page(i)->MarkListStale();
        }
    if (CTemplatePropPage* page = m_pSheet->ActivePage())
        page->OnSetActive();
}

void CTemplateEditorFormView::OnCommitTemplate()
{
    if (!m_pDoc)
        return;
    // The active page first: its fields are the ones the user may have typed into.
    CTemplatePropPage* active = m_pSheet->ActivePage();
    if (active && !active->ReadFields())
        return;
    // All the other pages are read before the model is committed, so one refused field stops the
    // whole commit and no view is updated.
    for (int i = 0; i < m_pSheet->count(); ++i)
        if (m_pSheet->Page(i) != active && !m_pSheet->Page(i)->ReadFields())
            return;
    if (!m_model.Commit())
        return;
    m_pDoc->UpdateAllViews(this, 0);
    OnUpdate(this, 0);
    m_pDoc->SetModifiedFlag(true);
}

void CTemplateEditorFormView::OnLayerFilterChange(int index)
{
    if (!m_pDoc || index < 0)
        return;
    m_pDoc->m_nLayerFilter = index;
    // No region stays selected across a filter change, as the new filter may hide it.
    m_pDoc->m_nSelRegionRect = m_pDoc->m_nSelRegion = -1;
    m_pDoc->UpdateAllViews(this, 0);
}

void CTemplateEditorFormView::wheelEvent(QWheelEvent* event)
{
    if (!m_pDoc)
        return;
    // Only the sign counts: one event moves the zoom by one step within 0 to 5, however large its
    // delta. At 5 a further upward turn changes nothing, so the views are not updated, but the
    // event is still accepted.
    int delta = event->angleDelta().y();
    int zoom = m_pDoc->m_nZoom;
    if (delta > 0 && zoom < 5)
        ++zoom;
    else if (delta < 0 && zoom > 0)
        --zoom;
    event->accept();
    if (zoom == m_pDoc->m_nZoom)
        return;
    m_pDoc->m_nZoom = zoom;
    m_pDoc->UpdateAllViews(this, 0);
}
