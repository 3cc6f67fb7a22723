/*
 * Builds the fixed About box: the program icon on the left, a column of text lines on the right,
 * and an OK button below. The version label is kept as a member, so versionLine returns exactly
 * the text shown.
 */
#include "gui/dialogs/AboutDialog.h"

#include "gui/app/RV6200_App.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace rv::gui {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(uiText(dialog_text::AboutTitle));
    auto* icon = new QLabel;
    // The icon comes from the Qt resource file, scaled to 64 by 64 pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/rv6200.svg")).pixmap(64, 64));

    auto* text = new QVBoxLayout;
    auto* program = new QLabel(uiText(dialog_text::AboutProgramLine));
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);
    text->addWidget(program);
    text->addWidget(new QLabel(uiText(dialog_text::AboutCommunicationLine)));
    // Only the first "%s" in the loaded format is replaced by kProgramVersion.
    m_version = new QLabel(QString::fromStdString(
        ReplaceFirst(LoadString(dialog_text::AboutVersionFormat), "%s", RV6200_App::kProgramVersion)));
    // Named "ctl1901" from kVersionLine so the label can be found by object name.
    m_version->setObjectName(QStringLiteral("ctl%1").arg(kVersionLine));
    text->addWidget(m_version);
    text->addSpacing(8);
    text->addWidget(new QLabel(uiText(dialog_text::AboutMaker)));
    text->addWidget(new QLabel(uiText(dialog_text::AboutRights)));

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK is the only button and simply accepts.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

QString AboutDialog::versionLine() const
{
    return m_version->text();
}

} // namespace rv::gui
