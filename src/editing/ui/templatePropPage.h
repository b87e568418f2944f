#pragma once
// What the template panel's four pages share: the document they work on, their row list, and the
// activation protocol of a property page (fields read when the page is left, shown when it is entered).
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class CPENWICKDoc;
class QTableWidget;

class CTemplatePropPage : public QWidget {
    Q_OBJECT
public:
    explicit CTemplatePropPage(QWidget* parent = nullptr) : QWidget(parent) {}

    CPENWICKDoc* m_pDoc = nullptr;

    // Controls into the page's members; false after a message when a field is not acceptable. The
    // handlers of typing and clicking read quietly: a half-typed field is not an error yet, and its
    // message comes with the next button, page change or 更新.
    virtual bool ReadFields(bool quiet = false) = 0;
    // Members into the controls.
    virtual void ShowFields() = 0;
    // The page is entered (or refreshed after an update of the document): a page with a list fills it
    // anew, or after a selection-only update just moves its selection to the document's; then the
    // fields are shown.
    virtual void OnSetActive();
    // The page is left; false keeps it.
    virtual bool OnKillActive() { return ReadFields(); }

    // The working copies were reloaded; the list is refilled at the next activation even when that
    // activation only follows a change of the selection.
    void MarkListStale() { m_bListStale = true; }

    QTableWidget* List() const { return m_pList; }
    // Selected rows of the list, in ascending order.
    std::vector<int> SelectedRows() const;
    int FirstSelectedRow() const;
    // One row per item; the document's selected items are selected (their row change runs).
    void FillList(bool selectDocument = true);

protected:
    // What a page with a list tells the shared code.
    virtual int RowCount() const { return 0; }
    virtual std::vector<std::string> RowTexts(int row) const { return {}; }
    // Rows that stand for the document's selection (they may not exist on the page).
    virtual std::vector<int> DocumentSelection() const { return {}; }
    virtual bool SelectionOnly() const { return false; }

    // A list with grid lines, full-row and multiple selection, and right-aligned columns after the first.
    QTableWidget* MakeList(const QStringList& headers, const std::vector<int>& widths);
    // Refills every row without selection notifications.
    void FillRows(int count, const std::function<std::vector<std::string>(int)>& texts);
    void SetRowTexts(int row, const std::vector<std::string>& texts);
    // Adds the row of the item just appended.
    void AppendLastRow();
    // Selects exactly these rows (those that exist) without selection notifications.
    void SelectOnly(const std::vector<int>& rows);
    // Called when the user changes the list's selection.
    virtual void OnRowChanged() {}
    // Repainted whenever the list is filled or its selection changes.
    QWidget* m_pPreviewWidget = nullptr;

private:
    QTableWidget* m_pList = nullptr;
    bool m_bListStale = false;
};
