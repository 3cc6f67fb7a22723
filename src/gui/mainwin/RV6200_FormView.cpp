/*
 * Builds the read-only form that shows one Compact Module's values and moves between the installed
 * modules. The constructor nests three group boxes inside one outer box whose title names the
 * current module: motherboard with derived values, analog outputs, and relay card. addField
 * creates every value field and files it in m_fields under its control id, and the function and
 * max-value labels go into m_labels. displayText and setDisplayText therefore reach both kinds by
 * one id. A module switch sets the document's CurrentModule, then clears the form at once or,
 * while acquisition runs, marks the switch pending and asks for a stop.
 */
#include "gui/mainwin/RV6200_FormView.h"

#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/mainwin/MainWinStrings.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace rv::gui {

namespace {

// The label has no parent here; the layout it is added to puts it on a widget, which then owns it.
QLabel* label(const QString& text)
{
    return new QLabel(text);
}
} // namespace

RV6200_FormView::RV6200_FormView(CRV6200_Document& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    m_group = new QGroupBox(this);
    // Each control's object name is built from its id, so kGroupBox 10104 gives "ctl10104".
    m_group->setObjectName(QStringLiteral("ctl%1").arg(kGroupBox));
    auto* inner = new QVBoxLayout(m_group);
    inner->addWidget(buildMotherboardGroup());
    auto* lower = new QHBoxLayout;
    lower->addWidget(buildAnalogGroup());
    lower->addWidget(buildRelayCardGroup());
    inner->addLayout(lower);
    inner->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_group);
    // The constructor ends by clearing, which also sets the outer title from the document, so the
    // form starts empty with the right caption.
    clearAllDisplayedValues();
}

QLineEdit* RV6200_FormView::addField(int controlId, const QString& name, QLabel* label)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("ctl%1").arg(controlId));
    edit->setAccessibleName(name);
    if (label)
        label->setBuddy(edit);
    edit->setReadOnly(true);
    // Read-only and unfocusable, so the fields only display values and never take keyboard input.
    edit->setFocusPolicy(Qt::NoFocus);
    // Files dropped anywhere on the window go to the frame, not into a field.
    edit->setAcceptDrops(false);
    edit->setMinimumWidth(80);
    // A second field with the same id would replace the first in the map, and the first could no
    // longer be reached by id.
    m_fields[controlId] = edit;
    return edit;
}

QWidget* RV6200_FormView::buildMotherboardGroup()
{
    auto* box = new QGroupBox(uiText(mainwin_text::MotherboardGroup));
    auto* grid = new QGridLayout(box);

    grid->addWidget(label(uiText(mainwin_text::MeasuredValues)), 0, 0, 1, 2);
    const char* channels[] = {"A", "B", "C"};
    // Speeds A, B and C go in rows 1 to 3 as fields 2001 to 2003.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = label(QString::fromLatin1(channels[i]));
        grid->addWidget(caption, 1 + i, 0);
        grid->addWidget(addField(2001 + i, caption->text(), caption), 1 + i, 1);
    }

    grid->addWidget(label(uiText(mainwin_text::Relay)), 0, 2, 1, 2);
    // Relay fields are 2007 to 2009; the caption is only a digit, so the accessible name adds the
    // relay text in front of it.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = label(QString::number(i + 1));
        grid->addWidget(caption, 1 + i, 2);
        grid->addWidget(addField(2007 + i, uiText(mainwin_text::Relay) + QLatin1Char(' ') + caption->text(),
                                 caption),
                        1 + i, 3);
    }

    grid->addWidget(label(uiText(mainwin_text::BinaryInputs)), 0, 4, 1, 4);
    // Six inputs in two column pairs: i / 3 picks the pair and i % 3 the row. For i = 4 that gives
    // row 2, caption column 6 and field column 7. The accessible names take sheet ids BinaryInput1
    // + i, so those six ids are used as one consecutive run.
    for (int i = 0; i < 6; ++i) {
        QLabel* caption = label(QString::number(i + 1));
        grid->addWidget(caption, 1 + i % 3, 4 + 2 * (i / 3));
        grid->addWidget(addField(2017 + i, uiText(sheet_text::BinaryInput1 + i), caption),
                        1 + i % 3, 5 + 2 * (i / 3));
    }

    auto* derived = new QGroupBox(uiText(mainwin_text::DerivedValues));
    auto* dg = new QGridLayout(derived);
    QLabel* functionCaption = label(uiText(mainwin_text::Function));
    dg->addWidget(functionCaption, 0, 0);
    // Starts empty; setDisplayText(kFunctionLabel) fills it, and m_labels lets clearing and lookup
    // reach it.
    auto* functionLabel = label(QString());
    functionLabel->setObjectName(QStringLiteral("ctl%1").arg(kFunctionLabel));
    m_labels[kFunctionLabel] = functionLabel;
    dg->addWidget(functionLabel, 0, 1);
    // Derived values are field 2005 for function, 2004 for max value and 2006 for direction; the
    // direction row has no label in column 1.
    dg->addWidget(addField(2005, functionCaption->text(), functionCaption), 0, 2);
    QLabel* maxCaption = label(uiText(mainwin_text::MaxValue));
    dg->addWidget(maxCaption, 1, 0);
    auto* maxLabel = label(QString());
    maxLabel->setObjectName(QStringLiteral("ctl%1").arg(kMaxValueLabel));
    m_labels[kMaxValueLabel] = maxLabel;
    dg->addWidget(maxLabel, 1, 1);
    dg->addWidget(addField(2004, maxCaption->text(), maxCaption), 1, 2);
    QLabel* directionCaption = label(uiText(mainwin_text::Direction));
    dg->addWidget(directionCaption, 2, 0);
    dg->addWidget(addField(2006, directionCaption->text(), directionCaption), 2, 2);
    // The derived box sits in row 4 and spans all 8 columns, under the three row blocks above it.
    grid->addWidget(derived, 4, 0, 1, 8);
    return box;
}

QWidget* RV6200_FormView::buildAnalogGroup()
{
    auto* box = new QGroupBox(uiText(mainwin_text::AnalogGroup));
    auto* grid = new QGridLayout(box);
    grid->addWidget(label(uiText(mainwin_text::AnalogOutput)), 0, 0, 1, 3);
    // Analog outputs are fields 2014 to 2016, each followed by a percent caption in column 2.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = label(QString::number(i + 1));
        grid->addWidget(caption, 1 + i, 0);
        grid->addWidget(
            addField(2014 + i, uiText(mainwin_text::AnalogOutput) + QLatin1Char(' ') + caption->text(), caption),
            1 + i, 1);
        grid->addWidget(label(uiText(mainwin_text::Percent)), 1 + i, 2);
    }
    return box;
}

QWidget* RV6200_FormView::buildRelayCardGroup()
{
    auto* box = new QGroupBox(uiText(mainwin_text::RelayCardGroup));
    auto* grid = new QGridLayout(box);
    // Relay card fields are 2010 to 2013. Their accessible name is the trimmed group title
    // followed by the caption.
    for (int i = 0; i < 4; ++i) {
        // "Relay 1" to "Relay 3" name the motherboard's relays too: these carry their card.
        QLabel* caption = label(uiText(mainwin_text::RelayNumbered, {std::to_string(i + 1)}));
        grid->addWidget(caption, i, 0);
        grid->addWidget(addField(2010 + i,
                                 uiText(mainwin_text::RelayCardGroup).trimmed() + QLatin1Char(' ')
                                     + caption->text(),
                                 caption),
                        i, 1);
    }
    return box;
}

QLineEdit* RV6200_FormView::field(int controlId) const
{
    auto it = m_fields.find(controlId);
    return it == m_fields.end() ? nullptr : it->second;
}

QString RV6200_FormView::displayText(int controlId) const
{
    // An id found among the fields wins over one in the labels; an unknown id gives an empty
    // string.
    if (auto* edit = field(controlId))
        return edit->text();
    auto it = m_labels.find(controlId);
    return it == m_labels.end() ? QString() : it->second->text();
}

void RV6200_FormView::setDisplayText(int controlId, const QString& text)
{
    // An unknown id is ignored without notice.
    if (auto* edit = field(controlId)) {
        edit->setText(text);
        return;
    }
    auto it = m_labels.find(controlId);
    if (it != m_labels.end())
        it->second->setText(text);
}

QString RV6200_FormView::groupCaption() const
{
    return m_group->title();
}

void RV6200_FormView::updateGroupCaption()
{
    // With EditedInstalledModules nonzero the title carries the module number, so CurrentModule 3
    // gives CompactModuleNumbered filled with "3". Otherwise the unnumbered text is used.
    if (m_document.EditedInstalledModules != 0)
        m_group->setTitle(uiText(mainwin_text::CompactModuleNumbered,
                                 {std::to_string(m_document.CurrentModule)}));
    else
        m_group->setTitle(uiText(mainwin_text::CompactModule));
}

void RV6200_FormView::clearAllDisplayedValues()
{
    updateGroupCaption();
    // Only the values are cleared; the static captions stay.
    for (auto& [id, edit] : m_fields)
        edit->clear();
    for (auto& [id, lbl] : m_labels)
        lbl->clear();
}

void RV6200_FormView::OnNextModule()
{
    step(m_document.NextInstalledModule());
}

void RV6200_FormView::OnPreviousModule()
{
    step(m_document.PreviousInstalledModule());
}

void RV6200_FormView::step(std::uint8_t target)
{
    // A second switch is refused until setSwitchPending(false) is called, and stepping to the
    // module already shown does nothing.
    if (m_switchPending || target == m_document.CurrentModule)
        return;
    // CurrentModule changes before the stop request, so anything restarting afterwards already
    // sees the new module.
    m_document.CurrentModule = target;
    if (!m_acquisitionRunning) {
        clearAllDisplayedValues();
    } else {
        m_switchPending = true;
        // With no stop request set, the switch stays pending and the form keeps the old values.
        if (m_stopRequest)
            m_stopRequest();
    }
    // Emitted on both paths, so listeners refresh their command states whether the form was
    // cleared or a stop was asked for.
    emit moduleChanged();
}

void RV6200_FormView::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a menu set, no context menu is shown.
    if (!m_contextMenu)
        return;
    // exec blocks until the menu closes and returns only then.
    m_contextMenu->exec(event->globalPos());
    event->accept();
}

} // namespace rv::gui
