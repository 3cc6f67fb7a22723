#include "gui/dialogs/AboutDialog.h"

#include "gui/app/RV6200_App.h"
#include "gui/platform/UiText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace rv::gui {

namespace {
constexpr int kTitle = 7109;
constexpr int kProgramLine = 7110;
constexpr int kCommunicationLine = 7111;
constexpr int kVersionFormat = 7112;
constexpr int kMaker = 7113;
constexpr int kRights = 7114;
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(uiText(kTitle));
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/rv6200.svg")).pixmap(64, 64));

    auto* text = new QVBoxLayout;
    auto* program = new QLabel(uiText(kProgramLine));
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);
    text->addWidget(program);
    text->addWidget(new QLabel(uiText(kCommunicationLine)));
    m_version = new QLabel(QString::fromStdString(
        ReplaceFirst(LoadString(kVersionFormat), "%s", RV6200_App::kProgramVersion)));
    m_version->setObjectName(QStringLiteral("ctl%1").arg(kVersionLine));
    text->addWidget(m_version);
    text->addSpacing(8);
    text->addWidget(new QLabel(uiText(kMaker)));
    text->addWidget(new QLabel(uiText(kRights)));

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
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
