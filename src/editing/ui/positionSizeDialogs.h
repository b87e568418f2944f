#pragma once
// 位置・サイズ調整 of the text regions and of the sheets (with the paper size), 位置・長さ調整 of the
// ruled lines: a list of every item, the fields of the row chosen, 変更 writes them into the working copy.
#include <string>
#include <vector>

#include <QDialog>

#include "editing/itemDialogs.h"

class CIntEdit;
class QFrame;
class QPushButton;
class QTableWidget;

// The list 1164: "No." and four right-aligned columns, one row per item.
class CItemListDialog : public QDialog {
    Q_OBJECT
public:
    explicit CItemListDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    QTableWidget* List() const { return m_pList; }
    QPushButton* m_pChange = nullptr; // 1120
    std::vector<int> SelectedRows() const;

protected:
    QTableWidget* MakeList(const QStringList& columns, bool multiple);
    void FillList(int count, int sel);
    void SetRowTexts(int row, const std::vector<std::string>& texts);
    virtual std::vector<std::string> RowTexts(int row) const = 0;
    virtual void OnRowChanged() = 0;

private:
    QTableWidget* m_pList = nullptr;
};

// The region and sheet dialogs: X, Y, 高さ and 幅 of one row.
class CRectListDialog : public CItemListDialog {
    Q_OBJECT
public:
    CRectListDialog(CRectListModel& model, QWidget* parent);

    // Opening: the rows, then the row to select with its values.
    void Start();
    void OnChange();

    CIntEdit* m_pX = nullptr;      // 1058
    CIntEdit* m_pY = nullptr;      // 1060
    CIntEdit* m_pHeight = nullptr; // 1054
    CIntEdit* m_pWidth = nullptr;  // 1056

protected:
    virtual bool ReadFields();
    virtual void ShowFields();
    std::vector<std::string> RowTexts(int row) const override { return m_rModel.RowTexts(row); }
    void OnRowChanged() override;
    // The list and the four fields; the derived dialog calls it once its model is built.
    QWidget* MakeFields(const QString& caption);

private:
    CRectListModel& m_rModel;
};

class CTextRectDialog : public CRectListDialog {
    Q_OBJECT
public:
    explicit CTextRectDialog(QWidget* parent = nullptr);
    CTextRectDialogModel m_model;
    void accept() override;
};

class CLabelSheetDialog : public CRectListDialog {
    Q_OBJECT
public:
    explicit CLabelSheetDialog(QWidget* parent = nullptr);
    CLabelSheetDialogModel m_model;

    CIntEdit* m_pPaperHeight; // 1123 with 1124
    CIntEdit* m_pPaperWidth;  // 1125 with 1051

    void accept() override;

protected:
    bool ReadFields() override;
    void ShowFields() override;
};

class CLabelKeisennDialog : public CItemListDialog {
    Q_OBJECT
public:
    explicit CLabelKeisennDialog(QWidget* parent = nullptr);
    CLabelKeisennDialogModel m_model;

    void Start();
    void OnChange();
    void OnChooseColor();

    CIntEdit* m_pStartX;    // 1058
    CIntEdit* m_pStartY;    // 1060
    CIntEdit* m_pEndX;      // 1068
    CIntEdit* m_pEndY;      // 1070
    CIntEdit* m_pLineWidth; // 1197 with 1198
    QPushButton* m_pColor;  // 1193
    QFrame* m_pSwatch;      // 1194

    void accept() override;

protected:
    std::vector<std::string> RowTexts(int row) const override { return m_model.RowTexts(row); }
    void OnRowChanged() override;

private:
    bool ReadFields();
    void ShowFields();
};
