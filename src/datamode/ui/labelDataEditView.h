#pragma once
// The side panel of data mode: every data text region of every page in a list, editing of the
// selected region's text and layer, the layer filter of the canvas, a preview of the region's fill
// and image, and the import of the exchange file.
#include <QSpinBox>
#include <QWidget>
#include <string>

#include "datamode/exchangeImport.h"
#include "document/docView.h"

class CPENWICKDoc;
class CDataItemModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class CPreviewFrame;

namespace dataui {

// A digits-only number field whose arrows move within 1 to 10 while any typed number is kept, so
// that a layer out of range reaches the check of the 変更 button.
class CLayerSpinBox : public QSpinBox {
public:
    explicit CLayerSpinBox(QWidget* parent = nullptr);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};
} // namespace dataui

class CLabelDataEditView : public QWidget, public CDocView {
    Q_OBJECT
public:
    explicit CLabelDataEditView(CPENWICKDoc* doc, QWidget* parent = nullptr);
    ~CLabelDataEditView() override;

    ViewKind GetViewKind() const override { return ViewKind::dataPanel; }
    void OnUpdate(CDocView* sender, int hint) override;
    CPENWICKDoc* GetDocument() const { return m_pDoc; }
    // Runs when the panel is made; the host runs it again after a new or opened document: the list
    // refilled, page 1, data mode, the rules reloaded, the document marked modified.
    void OnInitialUpdate();

    // Command 184: the exchange file of the work directory replaces the current sheet's texts.
    // senderPresent: whether the program that sent it still waits (see ImportExchangeFile).
    ExchangeImportResult OnReceiveDatabaseData(const std::function<bool()>& senderPresent = {});
    void OnExchangeCommand() { OnReceiveDatabaseData(); }

    void OnChangeItemText();
    void OnClearItemText();
    void OnLayerFilterChange(int index);
    void FillItemList();
    // Controls into members (true, false when refused with a message) or members into controls.
    bool UpdateData(bool saveAndValidate = true);

    std::string m_strText; // cp932
    int m_nLayer = 1;

    QComboBox* m_comboLayer;
    QLineEdit* m_editText;
    dataui::CLayerSpinBox* m_spinLayer;
    QPushButton* m_btnChange;
    QPushButton* m_btnClear;
    CPreviewFrame* m_wndPreview;
    QTableView* m_listItems;
    CDataItemModel* m_model;

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    void OnDataItemChanged();
    int FirstSelectedRow() const;
    // The selected row as the selected region; -1 with the selection message when there is none.
    int TakeSelectedRegion();
    void SelectRow(int row);
    void ClearEditFields();
    void UpdateButtons();

    CPENWICKDoc* m_pDoc;
};
