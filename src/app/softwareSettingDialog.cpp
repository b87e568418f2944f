/*
 * Lets the user edit the environment settings and stores them when the dialog is accepted.
 * RunEnvironmentSettings fills the dialog's members from the profile and the document, and
 * UpdateData(false) shows them in the controls. OK runs accept, which reads the controls back with
 * UpdateData(true) and closes only if that succeeds. The members then go to the profile and the
 * document; after a cancel neither is touched.
 */
#include "app/softwareSettingDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/penwickDoc.h"
#include "platform/profile.h"
#include "platform/services.h"
#include "uikit/qtText.h"
#include "uikit/templateFileDialog.h"

namespace {

// Ids count from 0 in label order, and these ids are the values kept in the profile: the third
// label is 2. Reordering the labels would change the meaning of settings already saved, so a new
// choice belongs at the end.
QButtonGroup* RadioGroup(QWidget* owner, QVBoxLayout* into, std::initializer_list<const char*> labels)
{
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* label : labels) {
        auto* b = new QRadioButton(QString::fromUtf8(label));
        group->addButton(b, id++);
        into->addWidget(b);
    }
    return group;
}

void CheckRadio(QButtonGroup* group, int value)
{
    // Null when no button has this id, such as 3 in a group of three.
    if (QAbstractButton* b = group->button(value)) {
        b->setChecked(true);
        return;
    }
    // A value outside the group (a hand-edited profile) checks no button.
    group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop.
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    // Exclusive again, so the user's next click leaves exactly one button checked.
    group->setExclusive(true);
}

} // namespace

// Only builds the controls; they show no settings until UpdateData(false) runs. Widgets and
// layouts made without a parent get one when they are added to a layout that belongs to the dialog
// or to one of its boxes, and are deleted with it.
CSoftwareSettingDialog::CSoftwareSettingDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("環境設定"));
    auto* top = new QVBoxLayout(this);

    top->addWidget(new QLabel(QString::fromUtf8("デフォルトのシートテンプレートファイル：")));
    auto* pathRow = new QHBoxLayout;
    m_editPath = new QLineEdit;
    m_editPath->setMinimumWidth(320);
    m_btnOpen = new QPushButton(QString::fromUtf8("開く"));
    pathRow->addWidget(m_editPath, 1);
    pathRow->addWidget(m_btnOpen);
    top->addLayout(pathRow);

    auto* tmplBox = new QGroupBox(QString::fromUtf8("テンプレートモード"));
    auto* tmplLayout = new QVBoxLayout(tmplBox);
    m_chkFitNewRegion = new QCheckBox(QString::fromUtf8("追加する文字列編集領域のサイズを文字列にあわせる"));
    tmplLayout->addWidget(m_chkFitNewRegion);
    auto* trotBox = new QGroupBox(QString::fromUtf8("変更した文字列が文字列編集領域に収まらないときの動作"));
    auto* trotLayout = new QVBoxLayout(trotBox);
    // Ids 0 to 2 mean the same here as in the data mode group below.
    m_grpOverflowTemplate =
        RadioGroup(this, trotLayout, {"そのまま", "文字列編集領域を縮小する", "文字列編集領域を拡張する"});
    tmplLayout->addWidget(trotBox);
    top->addWidget(tmplBox);

    auto* dataBox = new QGroupBox(QString::fromUtf8("データモード"));
    auto* dataLayout = new QVBoxLayout(dataBox);
    auto* readBox = new QGroupBox(QString::fromUtf8("住所録データの読み込み"));
    auto* readLayout = new QVBoxLayout(readBox);
    m_chkKanjiDigits = new QCheckBox(QString::fromUtf8("縦書きフォントのときは数字を漢字にする"));
    m_chkFitImageAspect =
        new QCheckBox(QString::fromUtf8("読み込んだ画像の縦横比に合わせて文字列編集領域のサイズを調節する"));
    readLayout->addWidget(m_chkKanjiDigits);
    readLayout->addWidget(m_chkFitImageAspect);
    dataLayout->addWidget(readBox);
    auto* trodBox =
        new QGroupBox(QString::fromUtf8("読み込んだまたは変更した文字列が文字列編集領域に収まらないときの動作"));
    auto* trodLayout = new QVBoxLayout(trodBox);
    // The fourth choice, two lines, has id 3 and exists only for data mode.
    m_grpOverflowData = RadioGroup(
        this, trodLayout, {"そのまま", "文字列編集領域を縮小する", "文字列編集領域を拡張する", "文字列を2行にする"});
    dataLayout->addWidget(trodBox);
    top->addWidget(dataBox);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    // Goes to the override of accept, so a path that cannot be converted keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSoftwareSettingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSoftwareSettingDialog::reject);
    top->addWidget(buttons);

    connect(m_btnOpen, &QPushButton::clicked, this, &CSoftwareSettingDialog::OnOpenTemplateFile);
    // The file choice is a replaceable function, so a path can be supplied without showing a
    // dialog. An empty result means nothing was chosen.
    m_chooseTemplateFile = [this]() -> QString {
        CTemplateFileDialog dlg(true, QStringLiteral("kxt"), QString(), 0,
                                QString::fromUtf8("シートテンプレートファイル(*.kxt)|*.kxt||"), this);
        if (dlg.exec() != QDialog::Accepted)
            return {};
        return dlg.GetPathName();
    };
}

// False copies the members to the controls and cannot fail; true copies the controls to the
// members and returns false when the path does not fit cp932.
bool CSoftwareSettingDialog::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_editPath->setText(FromCp932(m_strTemplateFile));
        m_chkFitNewRegion->setChecked(m_bFitNewRegion != 0);
        m_chkKanjiDigits->setChecked(m_bKanjiDigits != 0);
        m_chkFitImageAspect->setChecked(m_bFitImageAspect != 0);
        CheckRadio(m_grpOverflowTemplate, m_nOverflowTemplate);
        CheckRadio(m_grpOverflowData, m_nOverflowData);
        return true;
    }
    // The path is converted before any member is assigned, so a failure leaves them all unchanged.
    // A path with an emoji, for instance, fails here. Whether the file exists is not checked.
    std::optional<std::string> path = ToCp932(m_editPath->text());
    if (!path) {
        AppMessageBox(QString::fromUtf8("ファイル名に使用できない文字が含まれています。"), MB_OK | MB_ICONEXCLAMATION);
        m_editPath->setFocus();
        return false;
    }
    m_strTemplateFile = *path;
    m_bFitNewRegion = m_chkFitNewRegion->isChecked() ? 1 : 0;
    m_bKanjiDigits = m_chkKanjiDigits->isChecked() ? 1 : 0;
    m_bFitImageAspect = m_chkFitImageAspect->isChecked() ? 1 : 0;
    // The id of the checked button, or -1 when none is checked, as after CheckRadio met a value
    // outside the group.
    m_nOverflowTemplate = m_grpOverflowTemplate->checkedId();
    m_nOverflowData = m_grpOverflowData->checkedId();
    return true;
}

void CSoftwareSettingDialog::OnOpenTemplateFile()
{
    QString path = m_chooseTemplateFile ? m_chooseTemplateFile() : QString();
    // Only the path field changes: what the user has already changed in the other controls stays.
    if (!path.isEmpty())
        m_editPath->setText(path);
}

// On failure the base class is not called: the dialog stays open, with the focus in the path
// field.
void CSoftwareSettingDialog::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

// When given, run takes the place of exec and must return a QDialog result code. It gets the
// dialog already filled; changes it makes to the controls reach the members only through accept or
// UpdateData(true).
void RunEnvironmentSettings(CPENWICKDoc& doc, QWidget* parent, const std::function<int(CSoftwareSettingDialog&)>& run)
{
    CSoftwareSettingDialog dlg(parent);
    CProfile& profile = AppProfile();
    // The template path comes from the profile, while the other five settings come from the
    // document, which holds the values in force.
    dlg.m_strTemplateFile = profile.GetProfileString(kProfileSection, "STF", "");
    dlg.m_bKanjiDigits = doc.m_bKanjiDigits;
    dlg.m_bFitNewRegion = doc.m_bFitNewRegion;
    dlg.m_bFitImageAspect = doc.m_bFitImageAspect;
    dlg.m_nOverflowTemplate = doc.m_nOverflowTemplate;
    dlg.m_nOverflowData = doc.m_nOverflowData;
    dlg.UpdateData(false);
    int result = run ? run(dlg) : dlg.exec();
    // Leaves before the first write, so any result but Accepted changes neither the profile nor
    // the document.
    if (result != QDialog::Accepted)
        return;
    // The key names are the stored format: renaming one would leave users' saved values unread.
    profile.WriteProfileString(kProfileSection, "STF", dlg.m_strTemplateFile);
    profile.WriteProfileInt(kProfileSection, "NTJ", dlg.m_bKanjiDigits);
    profile.WriteProfileInt(kProfileSection, "TROT", dlg.m_nOverflowTemplate);
    profile.WriteProfileInt(kProfileSection, "TROD", dlg.m_nOverflowData);
    profile.WriteProfileInt(kProfileSection, "ARS", dlg.m_bFitNewRegion);
    profile.WriteProfileInt(kProfileSection, "ARP", dlg.m_bFitImageAspect);
    // The profile alone would not alter the open document, so it gets the same five values
    // directly.
    doc.m_bKanjiDigits = dlg.m_bKanjiDigits;
    doc.m_nOverflowTemplate = dlg.m_nOverflowTemplate;
    doc.m_nOverflowData = dlg.m_nOverflowData;
    doc.m_bFitNewRegion = dlg.m_bFitNewRegion;
    doc.m_bFitImageAspect = dlg.m_bFitImageAspect;
}
