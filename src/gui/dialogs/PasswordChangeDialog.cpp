/*
 * Edits the three access passwords, one column per level, each with a read-only Actual edit, a New
 * tick box and masked New and Confirm edits. Ticking a column asks CAccessCheck for that level,
 * and only then enables the column's edits. OK first runs the edit checks on the enabled edits,
 * then hands the snapshot from columns() to PasswordChange::Confirm. The first column it reports
 * as a mismatch gets the focus, and the dialog stays open.
 */
#include "gui/dialogs/PasswordChangeDialog.h"

#include "core/access/AccessCheck.h"
#include "core/access/AccessStrings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/PasswordEditCheck.h"
#include "gui/help/HelpTopics.h"
#include "gui/platform/UiText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace rv::gui {

namespace {

// Column i holds the password of level i + 1, in this order.
constexpr int kColumnCaptions[] = {access_text::ManufacturerColumn, access_text::OemColumn,
                                   access_text::CustomerColumn};

QLineEdit* maskedEdit(const QString& accessibleName)
{
    auto* edit = new QLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    edit->setAccessibleName(accessibleName);
    return edit;
}

} // namespace

PasswordChangeDialog::PasswordChangeDialog(QWidget* parent, CRV6200_Document& document,
                                           CAccessCheck& access, Prompter& prompter)
    : QDialog(parent)
    , m_access(access)
    , m_actual(PasswordChange::Open(document))
{
    setObjectName(QStringLiteral("PasswordChangeDialog"));
    setModal(true);
    setWindowTitle(uiText(access_text::PasswordDialogCaption));

    const DialogButtons buttons(this, QLatin1String(help::PasswordChange));
    auto* columnsRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const QString caption = uiText(kColumnCaptions[i]);
        // The three columns repeat their labels; the caption tells a screen reader which.
        const auto named = [&caption](int label) {
            return QStringLiteral("%1: %2").arg(caption, uiText(label));
        };
        ColumnWidgets& c = m_columns[i];
        c.actual = maskedEdit(named(access_text::ActualLabel));
        c.actual->setReadOnly(true);
        c.actual->setText(QString::fromStdString(m_actual[i]));
        c.tick = new QCheckBox(uiText(access_text::NewLabel));
        c.tick->setAccessibleName(named(access_text::NewLabel));
        c.newText = maskedEdit(QStringLiteral("%1 %2").arg(
            named(access_text::NewLabel), uiText(access_text::PasswordFieldName)));
        c.confirm = maskedEdit(named(access_text::ConfirmLabel));
        // Both edits stay disabled until the column is ticked and its level is granted.
        c.newText->setEnabled(false);
        c.confirm->setEnabled(false);
        // One check per edit. checkFocusedEdit asks each for refused() and check().
        c.newCheck = new PasswordEditCheck(c.newText, this, buttons.cancel, prompter,
                                           FieldName(kColumnCaptions[i]));
        c.confirmCheck = new PasswordEditCheck(c.confirm, this, buttons.cancel, prompter,
                                               FieldName(kColumnCaptions[i]));
        // toggled, not clicked: a screen reader's Toggle action must ask for the level too.
        connect(c.tick, &QCheckBox::toggled, this, [this, i](bool on) { onTicked(i, on); });

        auto* group = new QGroupBox(caption);
        auto* grid = new QGridLayout(group);
        auto* actualLabel = new QLabel(uiText(access_text::ActualLabel));
        actualLabel->setBuddy(c.actual);
        auto* newLabel = new QLabel(uiText(access_text::NewLabel));
        newLabel->setBuddy(c.newText);
        auto* confirmLabel = new QLabel(uiText(access_text::ConfirmLabel));
        confirmLabel->setBuddy(c.confirm);
        grid->addWidget(actualLabel, 0, 0);
        grid->addWidget(c.actual, 0, 1);
        grid->addWidget(c.tick, 1, 0, 1, 2);
        grid->addWidget(newLabel, 2, 0);
        grid->addWidget(c.newText, 2, 1);
        grid->addWidget(confirmLabel, 3, 0);
        grid->addWidget(c.confirm, 3, 1);
        columnsRow->addWidget(group);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columnsRow);
    layout->addWidget(buttons.box);
    m_columns[0].tick->setFocus();
}

// A snapshot of each column: whether it is ticked, the New text and the Confirm text.
std::array<PasswordChange::Column, 3> PasswordChangeDialog::columns() const
{
    std::array<PasswordChange::Column, 3> result;
    for (int i = 0; i < 3; ++i) {
        const ColumnWidgets& c = m_columns[i];
        result[i] = {c.tick->isChecked(), c.newText->text().toStdString(),
                     c.confirm->text().toStdString()};
    }
    return result;
}

void PasswordChangeDialog::onTicked(int index, bool on)
{
    ColumnWidgets& c = m_columns[index];
    // Column i holds the password of level i + 1; changing it needs that level at least.
    if (on && !m_access.CheckLevel(static_cast<std::uint8_t>(index + 1))) {
        // Blocks signals so that unticking here does not call onTicked again.
        const QSignalBlocker block(c.tick);
        c.tick->setChecked(false);
        on = false;
    }
    c.newText->setEnabled(on);
    c.confirm->setEnabled(on);
    if (on)
        c.newText->setFocus();
}

// Only enabled edits are checked. The first refusal or failed check stops OK.
bool PasswordChangeDialog::checkFocusedEdit()
{
    for (const ColumnWidgets& c : m_columns) {
        for (auto [edit, check] : {std::pair{c.newText, c.newCheck},
                                   std::pair{c.confirm, c.confirmCheck}}) {
            if (!edit->isEnabled())
                continue;
            if (check->refused())
                return false;
            // Enter in an edit leaves no focus behind to check on the way out.
            if (edit->hasFocus() && !check->check())
                return false;
        }
    }
    return true;
}

void PasswordChangeDialog::accept()
{
    if (!checkFocusedEdit())
        return;
    // Returns the index of the column that fails, or a negative value when none fails.
    const int mismatch = PasswordChange::Confirm(m_actual, columns());
    // Refreshes the Actual edits from m_actual as it stands after Confirm, on success and failure
    // alike.
    for (int i = 0; i < 3; ++i)
        m_columns[i].actual->setText(QString::fromStdString(m_actual[i]));
    if (mismatch >= 0) {
        // No box says so; the New edit of the column in question takes the focus instead.
        QLineEdit* edit = m_columns[mismatch].newText;
        edit->setFocus();
        edit->selectAll();
        return;
    }
    QDialog::accept();
}

} // namespace rv::gui
