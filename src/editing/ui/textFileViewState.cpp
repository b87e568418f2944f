/*
 * Carries out the find, text import, template file and data region commands of a canvas. The
 * commands get the user's input through the replaceable functions of TextFileDialogs, turn it into
 * cp932 and hand it to the editing functions, then repaint the canvas or refresh its status panes.
 * What must outlast a command hangs on the canvas as a named child object that For finds or makes.
 * One event filter on the application turns the copy and paste keys into the region commands.
 */
#include "editing/ui/textFileViewState.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>

#include "canvas/ui/orvelView.h"
#include "editing/loadTexts.h"
#include "editing/templateFiles.h"
#include "editing/ui/findReplaceDialog.h"
#include "editing/ui/loadTextsDialog.h"
#include "platform/paths.h"
#include "uikit/qtText.h"
#include "uikit/templateFileDialog.h"
#include "uikit/userFileDialog.h"

namespace {

const char kTemplateFilter[] = "シートテンプレートファイル(*.kxt)|*.kxt||";

void Repaint(COrvelView& view) { view.viewport()->update(); }

// The canvas a widget belongs to: the canvas itself or its viewport.
COrvelView* CanvasOf(QObject* o)
{
    if (auto* v = qobject_cast<COrvelView*>(o))
        return v;
    // The comparison with viewport() keeps other children of a canvas, such as its find dialog,
    // from being taken for the canvas.
    if (o && o->parent())
        if (auto* v = qobject_cast<COrvelView*>(o->parent()); v && v->viewport() == o)
            return v;
    return nullptr;
}

class CTextFileEventFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            bool copy = ke->matches(QKeySequence::Copy), paste = ke->matches(QKeySequence::Paste);
            // The key is swallowed only when a region command runs. In template mode, or when the
            // command is not available, it goes on to its usual receiver.
            if (copy || paste)
                if (COrvelView* view = CanvasOf(watched);
                    view && view->GetDocument() && !view->GetDocument()->m_bTemplateMode) {
                    if (copy && OnUpdateCopyDataRegion(*view)) {
                        OnCopyDataRegion(*view);
                        return true;
                    }
                    if (paste && OnUpdatePasteDataRegion(*view)) {
                        OnPasteDataRegion(*view);
                        return true;
                    }
                }
        }
        return false;
    }
};

// A cancel and an empty name both end quietly; only a path that cp932 cannot hold brings a
// message. Callers treat all three alike, as no path.
std::optional<std::string> ChosenCp932Path(const std::optional<QString>& chosen)
{
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    std::optional<std::string> path = Cp932Path(std::filesystem::path(chosen->toStdString()));
    if (!path)
        ShowUnencodableTextMessage();
    return path;
}

} // namespace

CTextFileViewState::CTextFileViewState(COrvelView& view) : QObject(&view), m_pView(&view)
{
    // For looks the state up by this name, so the two strings must stay equal; otherwise each call
    // would make a new state and lose the clipboard and the find texts.
    setObjectName(QStringLiteral("textFileViewState"));
}

CTextFileViewState& CTextFileViewState::For(COrvelView& view)
{
    InstallTextFileEventFilter();
    if (auto* s = view.findChild<CTextFileViewState*>(QStringLiteral("textFileViewState"), Qt::FindDirectChildrenOnly))
        return *s;
    // The constructor makes the canvas the parent, which deletes the object with itself.
    return *new CTextFileViewState(view);
}

CFindReplaceTextDialog& CTextFileViewState::FindDialog()
{
    if (!m_dlgFind) {
        m_dlgFind = new CFindReplaceTextDialog(m_pView);
        m_dlgFind->setWindowFlag(Qt::Tool);
        // Queued, so the handler runs from the event loop after the dialog's emitting code has
        // returned; the handler may show messages or hide that same dialog.
        connect(m_dlgFind, &CFindReplaceTextDialog::findMessage, this, &CTextFileViewState::OnFindReplace,
                Qt::QueuedConnection);
    }
    return *m_dlgFind;
}

void CTextFileViewState::OnFindReplace(int action)
{
    CPENWICKDoc* doc = m_pView->GetDocument();
    if (!doc || !m_dlgFind)
        return;
    // Closing does not read the fields, so text that cp932 lacks cannot keep the dialog open. For
    // other actions both texts must convert before either is stored in m_find.
    if (action != kFindClose) {
        std::optional<std::string> find = ToCp932(m_dlgFind->m_strFind);
        std::optional<std::string> replace = ToCp932(m_dlgFind->m_strReplace);
        if (!find || !replace) {
            ShowUnencodableTextMessage();
            return;
        }
        m_find.m_strFind = *find, m_find.m_strReplace = *replace;
    }
    // The leading :: selects the free function; without it the name would find this member, which
    // takes other arguments.
    if (::OnFindReplace(*doc, m_find, action, m_pView, [this] { m_dlgFind->hide(); }))
        Repaint(*m_pView);
}

void InstallTextFileEventFilter()
{
    static QObject* filter = nullptr;
    // Before the application object exists nothing is installed and filter stays null, so a later
    // call can still do it.
    if (filter || !qApp)
        return;
    filter = new CTextFileEventFilter(qApp);
    qApp->installEventFilter(filter);
}

CTextFileDialogs& TextFileDialogs()
{
    // One table for the whole program, returned by reference: replacing an entry changes how later
    // commands ask.
    static CTextFileDialogs dialogs{
        [](QDialog& dlg) { return dlg.exec(); },
        [](QWidget* parent, const QString& dir) -> std::optional<QString> {
            QFileDialog dlg(parent);
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            // A name typed without an extension gets this one: "sheet" becomes "sheet.kxt".
            dlg.setDefaultSuffix(QStringLiteral("kxt"));
            PrepareUserFileDialog(dlg, UserFileKind::sheetTemplate, QString::fromUtf8(kTemplateFilter));
            // Set after the preparation, so that the caller's folder has the last word.
            dlg.setDirectory(dir);
            if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
                return std::nullopt;
            return dlg.selectedFiles().front();
        },
        [](QWidget* parent, const QString& dir) -> std::optional<QString> {
            CTemplateFileDialog dlg(true, QStringLiteral("kxt"), QString(), 0, QString::fromUtf8(kTemplateFilter),
                                    parent);
            dlg.setDirectory(dir);
            if (dlg.exec() != QDialog::Accepted)
                return std::nullopt;
            return dlg.GetPathName();
        },
    };
    return dialogs;
}

// ---------------------------------------------------------------- commands

void OnShowFindReplace(COrvelView& view)
{
    CTextFileViewState& state = CTextFileViewState::For(view);
    CFindReplaceTextDialog& dlg = state.FindDialog();
    dlg.m_pView = &view;
    // Goes back to -1 on each call, even when the dialog is already open; the find and replace
    // texts in m_find are kept.
    state.m_find.m_nCurrent = -1;
    dlg.show();
    dlg.raise();
    dlg.activateWindow();
}

void OnImportText(COrvelView& view)
{
    CPENWICKDoc* doc = view.GetDocument();
    if (!doc || !CheckImportSelection(*doc))
        return;
    CImportTextDialog dlg(*doc, CopyImportSelection(*doc), FromCp932(ImportTextInitial(*doc)), &view);
    if (TextFileDialogs().runModal(dlg) != QDialog::Accepted)
        return;
    std::optional<std::string> text = ToCp932(dlg.m_strText); // the dialog accepts only text cp932 holds
    if (!text)
        return;
    // The document is handed over for the change only here, after acceptance and conversion, so a
    // cancelled dialog ends the command before this step.
    ApplyImportedText(*doc, dlg.Selection(), *text, &view);
    Repaint(view);
}

void OnTemplateSave(COrvelView& view)
{
    CPENWICKDoc* doc = view.GetDocument();
    if (!doc)
        return;
    std::optional<std::string> path =
        ChosenCp932Path(TextFileDialogs().chooseSavePath(&view, UserFileFolder(UserFileKind::sheetTemplate)));
    if (!path)
        return;
    if (SaveTemplateFile(*doc, *path))
        view.UpdateStatusPanes();
}

void OnTemplateOpen(COrvelView& view)
{
    CPENWICKDoc* doc = view.GetDocument();
    if (!doc)
        return;
    if (std::optional<std::string> path =
            ChosenCp932Path(TextFileDialogs().chooseOpenPath(&view, UserFileFolder(UserFileKind::sheetTemplate))))
        OpenTemplateFile(*doc, *path, &view);
    // Runs after a cancel or a refused path too; only the loading above depends on a path.
    FinishTemplateOpen(*doc);
    view.UpdateStatusPanes();
    Repaint(view);
}

bool OnUpdateCopyDataRegion(COrvelView& view)
{
    const CPENWICKDoc* doc = view.GetDocument();
    return doc && CanCopyDataRegion(*doc);
}

bool OnUpdatePasteDataRegion(COrvelView& view)
{
    const CPENWICKDoc* doc = view.GetDocument();
    if (!doc || !ClipHasContent(CTextFileViewState::For(view).m_clipboard))
        return false;
    CViewMapping map = view.Mapping();
    // Paper and point are compared in device units, and normalizing the rectangle makes the test
    // independent of a mapping that flips an axis.
    QRect paper = map.LPtoDP(doc->m_rcPaper).normalized();
    return paper.contains(map.LPtoDP(view.RButtonPoint()));
}

void OnCopyDataRegion(COrvelView& view)
{
    if (CPENWICKDoc* doc = view.GetDocument();
        doc && CopyDataRegion(*doc, CTextFileViewState::For(view).m_clipboard, &view))
        Repaint(view);
}

void OnPasteDataRegion(COrvelView& view)
{
    CTextFileViewState& state = CTextFileViewState::For(view);
    // The region goes to the point of the last right click, the same point OnUpdatePasteDataRegion
    // tested against the paper, and not to where the mouse is now.
    if (CPENWICKDoc* doc = view.GetDocument();
        doc && PasteDataRegion(*doc, state.m_clipboard, view.RButtonPoint(), &view))
        Repaint(view);
}
