/*
 * Edits one address record in a dialog whose controls are generated from two field tables, each
 * entry bound to a text column of the form. WriteControls fills the controls from m_form once;
 * ReadControls brings the text back when OK is pressed, and m_result is assigned only after the
 * text and the age have passed their checks. Changes to a postal code or the birthday go through
 * m_form at once and can fill in an address or the age. The form holds cp932 and the controls
 * Unicode, so reading a control can fail.
 */
#include "addressbook/ui/addressDataEditDialog.h"
#include "addressbook/ui/dialogParts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "datamode/ui/ruleImageFile.h"
#include "platform/services.h"
#include "uikit/qtText.h"

namespace {

// The first two kinds become line edits and the other three combo boxes, of which only kSex does
// not accept typed text.
enum Kind { kEdit, kReadOnly, kHonorific, kRelation, kSex };

struct Field {
    // Must be unique across both tables, since m_controls and m_columnOfControl are keyed by it; a
    // repeated id would hide the earlier control.
    int id;
    const char* label; // null: the control stands beside the one before it
    // Index into m_form.m_astrColumn, not a position in the dialog's grid.
    int column;
    Kind kind;
    // Stands in the same grid cell as a control without a label, so a field with a hint must not
    // be followed by an entry whose label is null.
    const char* hint = nullptr;
};

// Personal fields on the left, company, joint names and notes on the right.
const Field kLeft[] = {
    {1351, "登録番号：", 0, kReadOnly},
    {1352, "氏名：", 5, kEdit},
    {1353, nullptr, 6, kHonorific},
    {1052, "フリガナ：", 7, kEdit, "全角カタカナ"},
    {1354, "郵便番号：", 1, kEdit, "半角英数（例：123-4567）"},
    {1007, "住所1：", 2, kEdit},
    {1008, "住所2：", 3, kEdit},
    {1009, "住所3：", 4, kEdit},
    {1011, "関係：", 8, kRelation},
    {1361, "電話番号1：", 19, kEdit},
    {1363, "電話番号2：", 20, kEdit},
    {1018, "携帯電話1：", 21, kEdit},
    {1019, "携帯電話2：", 22, kEdit},
    {1022, "FAX：", 23, kEdit},
    {1023, "E-メール1：", 24, kEdit},
    {1024, "E-メール2：", 25, kEdit},
    {1049, "携帯メール1：", 26, kEdit},
    {1050, "携帯メール2：", 27, kEdit},
    {1025, "URL：", 28, kEdit},
    {1374, "画像：", 36, kEdit},
    {1027, "性別：", 30, kSex},
};

// clang-format off
const Field kRight[] = {
    {1012, "会社：", 40, kEdit},
    {1026, "会社\n郵便番号：", 29, kEdit, "半角英数（例：123-4567）"},
    {1013, "会社住所1：", 41, kEdit},
    {1376, "会社住所2：", 42, kEdit},
    {1048, "会社住所3：", 43, kEdit},
    {1358, "部署：", 44, kEdit},
    {1360, "役職：", 45, kEdit},
    {1020, "会社電話1：", 46, kEdit},
    {1021, "会社電話2：", 47, kEdit},
    {1031, "会社FAX：", 48, kEdit},
    {1032, "会社メール：", 49, kEdit},
    {1367, "会社URL：", 50, kEdit},
    {1368, "連名1：", 9, kEdit},
    {1369, nullptr, 10, kHonorific},
    {1370, "連名2：", 11, kEdit},
    {1037, nullptr, 12, kHonorific},
    {1038, "連名3：", 13, kEdit},
    {1039, nullptr, 14, kHonorific},
    {1040, "連名4：", 15, kEdit},
    {1041, nullptr, 16, kHonorific},
    {1373, "連名5：", 17, kEdit},
    {1043, nullptr, 18, kHonorific},
    {1044, "備考1：", 34, kEdit},
    {1045, "備考2：", 35, kEdit},
};
// clang-format on

QStringList ItemTexts(const std::vector<std::string>& items)
{
    QStringList out;
    for (const auto& s : items)
        out << FromCp932(s);
    return out;
}

// The relation box lists its items sorted.
const std::vector<std::string>& SortedRelationItems()
{
    // Sorts a copy once, by the bytes of the cp932 strings. The combo box and the search in
    // WriteControls must both use this order, because a position found in the vector is used as
    // the index in the box.
    static const std::vector<std::string> items = [] {
        auto v = CAddressRecordForm::RelationItems();
        std::sort(v.begin(), v.end());
        return v;
    }();
    return items;
}

// Marks the entry of a list without typing that stands for the record's own value.
const QVariant kStoredValue = QStringLiteral("stored");

// Meant for the combo kinds only: whatever is neither kHonorific nor kRelation gets the list for
// kSex.
const std::vector<std::string>& ItemsOf(Kind kind)
{
    switch (kind) {
    case kHonorific: return CAddressRecordForm::HonorificItems();
    case kRelation: return SortedRelationItems();
    default: return CAddressRecordForm::SexItems();
    }
}

} // namespace

CAddressDataEditDialog::CAddressDataEditDialog(CAddressRecordForm& form, QWidget* parent)
    : QDialog(parent), m_result(form), m_form(form)
{
    setWindowTitle(QStringLiteral("住所録データの追加・変更"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    auto place = [&](const Field* fields, size_t count, int baseColumn) {
        // Only a labelled field moves to a new row, so the first entry of a table needs a label;
        // without one it would be placed in row -1.
        int row = -1;
        for (size_t i = 0; i < count; ++i) {
            const Field& f = fields[i];
            QWidget* w = nullptr;
            if (f.kind == kEdit || f.kind == kReadOnly) {
                auto* edit = new QLineEdit;
                edit->setReadOnly(f.kind == kReadOnly);
                w = edit;
            } else {
                auto* combo = new QComboBox;
                combo->setEditable(f.kind != kSex);
                combo->addItems(ItemTexts(ItemsOf(f.kind)));
                // Without this, pressing Enter in an editable box would add the typed text to its
                // list.
                combo->setInsertPolicy(QComboBox::NoInsert);
                w = combo;
            }
            m_controls[f.id] = w;
            m_columnOfControl[f.id] = f.column;
            if (f.label) {
                ++row;
                grid->addWidget(new QLabel(QString::fromUtf8(f.label)), row, baseColumn);
                grid->addWidget(w, row, baseColumn + 1);
                if (f.hint)
                    grid->addWidget(new QLabel(QString::fromUtf8(f.hint)), row, baseColumn + 2);
            } else {
                // Shares the row of the field before it: the name is in row 1, and its honorific
                // box stands in the third column of that row.
                w->setMinimumWidth(70);
                grid->addWidget(w, row, baseColumn + 2);
            }
        }
        return row;
    };
    // The result is the index of the last row, not a count. The left table has 20 labelled
    // entries, so it is 19.
    int leftRows = place(kLeft, std::size(kLeft), 0);
    place(kRight, std::size(kRight), 3);

    auto* browse = new QPushButton(QStringLiteral("開く"));
    m_controls[IDC_BROWSE_IMAGE] = browse;
    // Row 18 is the image field, because that is the last but one labelled entry of kLeft. Adding
    // or moving entries at the end of the table separates the button from its field.
    grid->addWidget(browse, leftRows - 1, 2);

    m_dtpBirthday = abui::MakeDatePicker(m_form.m_dateBirthday);
    m_controls[IDC_BIRTHDAY] = m_dtpBirthday;
    grid->addWidget(new QLabel(QStringLiteral("生年月日：")), leftRows + 1, 0);
    grid->addWidget(m_dtpBirthday, leftRows + 1, 1);

    m_spinAge = new QSpinBox;
    // Wide enough to show any stored age; OK checks the range.
    m_spinAge->setRange(-99999, 99999);
    m_spinAge->setAlignment(Qt::AlignRight);
    m_controls[IDC_AGE] = m_spinAge;
    grid->addWidget(new QLabel(QStringLiteral("年齢：")), leftRows + 2, 0);
    grid->addWidget(m_spinAge, leftRows + 2, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(4, 180);
    grid->setColumnMinimumWidth(2, 70);

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(abui::MakeButtonRow(m_btnOK, m_btnCancel, QStringLiteral("OK")));

    // Has to run before the signals are connected. Otherwise filling in the postal codes and the
    // birthday would start lookups and an age calculation, and could alter a record the user has
    // only opened.
    WriteControls();

    connect(m_btnOK, &QPushButton::clicked, this, &CAddressDataEditDialog::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CAddressDataEditDialog::OnBrowseImage);
    connect(m_dtpBirthday, &QDateEdit::dateChanged, this, &CAddressDataEditDialog::OnBirthdayChange);
    connect(Edit(IDC_POSTAL_CODE), &QLineEdit::textChanged, this, &CAddressDataEditDialog::OnChangePostalCode);
    connect(Edit(IDC_COMPANY_POSTAL_CODE), &QLineEdit::textChanged, this,
            &CAddressDataEditDialog::OnChangeCompanyPostalCode);
}

QWidget* CAddressDataEditDialog::Control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Gives null both for an unknown id and for a control of another type; WriteControls uses this to
// tell line edits from combo boxes.
QLineEdit* CAddressDataEditDialog::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QComboBox* CAddressDataEditDialog::Combo(int id) const { return qobject_cast<QComboBox*>(Control(id)); }

void CAddressDataEditDialog::WriteControls()
{
    for (const auto& [id, column] : m_columnOfControl) {
        const std::string& text = m_form.m_astrColumn[column];
        if (auto* edit = Edit(id)) {
            edit->setText(FromCp932(text));
        } else if (auto* combo = Combo(id)) {
            // A combo shows the first item that begins with the stored text. A list without typing
            // shows any other value (empty too) as an entry of its own, which saves the value unchanged
            // unless the user picks another.
            const auto& items = ItemsOf(id == IDC_SEX ? kSex : id == IDC_RELATION ? kRelation : kHonorific);
            std::string shown = CAddressRecordForm::ComboText(items, text, combo->isEditable());
            auto it = std::find(items.begin(), items.end(), shown);
            if (it != items.end()) {
                // The position in items is also the index in the box, as the constructor added the
                // same items in the same order.
                combo->setCurrentIndex(static_cast<int>(it - items.begin()));
            } else if (combo->isEditable()) {
                combo->setEditText(FromCp932(shown));
            } else {
                // The extra entry moves the list items down by one, so positions in items match
                // the box only until then. This works because the constructor fills the controls
                // just once.
                combo->insertItem(0, FromCp932(text), kStoredValue);
                combo->setCurrentIndex(0);
            }
        }
    }
    const CCalendarDate& d = m_form.m_dateBirthday;
    m_dtpBirthday->setDate(QDate(d.year, d.month, d.day));
    m_spinAge->setValue(m_form.m_nAge);
}

// Stops at the first text that cp932 cannot represent, shows a message and puts the focus on that
// control. Columns read before it are already changed in m_form, but m_result is not touched.
bool CAddressDataEditDialog::ReadControls()
{
    for (const auto& [id, column] : m_columnOfControl) {
        QWidget* w = Control(id);
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->currentData() == kStoredValue)
                continue; // the stored bytes stay as they were
            text = combo->currentText();
        }
        auto cp = ToCp932(text);
        if (!cp) {
            ShowUnencodableTextMessage();
            w->setFocus();
            return false;
        }
        m_form.m_astrColumn[column] = *cp;
    }
    return true;
}

void CAddressDataEditDialog::OnBirthdayChange()
{
    m_form.OnBirthdayChange(abui::PickedDate(m_dtpBirthday), CurrentTime());
    // The box takes the form's age after each change of date, so an age typed by hand before that
    // is replaced.
    m_spinAge->setValue(m_form.m_nAge);
}

std::optional<std::string> CAddressDataEditDialog::ChooseImageFile()
{
    // The image-open dialog with preview, with the filter the rule editor uses too.
    return dataui::ChooseRuleImageFile(this);
}

void CAddressDataEditDialog::OnBrowseImage()
{
    if (auto path = ChooseImageFile()) {
        // The line edit has to be updated as well, since ReadControls takes this column from it on
        // OK and would otherwise bring back the old path. Cancelling the chooser changes neither.
        m_form.m_astrColumn[36] = *path;
        Edit(IDC_IMAGE)->setText(FromCp932(*path));
    }
}

void CAddressDataEditDialog::LookupPostalCode(int codeId, int addressId, int codeColumn, int addressColumn)
{
    // Only the two fields involved are read: nothing else is checked or rewritten while typing.
    auto code = ToCp932(Edit(codeId)->text());
    auto address = ToCp932(Edit(addressId)->text());
    // Text that cp932 lacks ends the lookup silently here; the message waits until OK, so typing
    // is not interrupted.
    if (!code || !address)
        return;
    m_form.m_astrColumn[codeColumn] = *code;
    // The address on screen may be newer than the one in m_form, so both fields are copied before
    // the form decides whether to fill it.
    m_form.m_astrColumn[addressColumn] = *address;
    // Column 1 stands for the personal postal code, and any other value is taken as the company's.
    bool filled = codeColumn == 1 ? m_form.OnChangePostalCode() : m_form.OnChangeCompanyPostalCode();
    if (filled)
        Edit(addressId)->setText(FromCp932(m_form.m_astrColumn[addressColumn]));
}

void CAddressDataEditDialog::OnChangePostalCode() { LookupPostalCode(IDC_POSTAL_CODE, IDC_ADDRESS1, 1, 2); }

void CAddressDataEditDialog::OnChangeCompanyPostalCode()
{
    // Control ids and columns must name the same fields as kRight does: 29 is the company's postal
    // code, 41 its first address line.
    LookupPostalCode(IDC_COMPANY_POSTAL_CODE, IDC_COMPANY_ADDRESS1, 29, 41);
}

void CAddressDataEditDialog::OnOK()
{
    if (!ReadControls())
        return;
    // The birthday and age are not in m_columnOfControl, so ReadControls skips them and they are
    // read here, before the age is checked.
    m_form.m_dateBirthday = abui::PickedDate(m_dtpBirthday);
    m_form.m_nAge = m_spinAge->value();
    if (!m_form.ValidateAge()) {
        // The dialog stays open with the age selected, ready to be typed over.
        m_spinAge->setFocus();
        m_spinAge->selectAll();
        return;
    }
    // The one place where the edited record is handed over; leaving the dialog by Cancel never
    // gets here.
    m_result = m_form;
    accept();
}
