/*
 * Builds the standard OK, Cancel and Help row for a dialog and wires it to that dialog. OK and
 * Cancel end the dialog through accept and reject, and Help opens the given topic with the dialog
 * as parent. Each button gets a "ctl<n>" object name so it can be found by name.
 */
#include "gui/dialogs/DialogButtons.h"

#include "gui/help/HelpLauncher.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace rv::gui {

DialogButtons::DialogButtons(QDialog* dialog, const QString& helpTopic)
    : box(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                               | QDialogButtonBox::Help))
{
    ok = box->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ctl1"));
    cancel = box->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ctl2"));
    box->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("ctl%1").arg(kHelpId));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The lambda keeps its own copy of the topic, so Help still works after the constructor's
    // argument is gone.
    QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                     [dialog, helpTopic] { ShowHelp(helpTopic, dialog); });
}

} // namespace rv::gui
