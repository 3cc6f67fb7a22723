/*
 * Builds the service dialogs' line edits and labelled rows. Each validator is parented to its edit
 * and is deleted with it. Labels become buddies of their controls and also give them an accessible
 * name, unless one was set before.
 */
#include "gui/service/ServiceFields.h"

#include "gui/platform/UiText.h"
#include "gui/service/ServiceStrings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace rv::gui {

namespace {
constexpr int kNumberLength = 20;
// Nine digits always fit the 32-bit serial number that the module keeps.
constexpr int kSerialNumberDigits = 9;
} // namespace

QLineEdit* NumberEdit(const QString& objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMaxLength(kNumberLength);
    // Allows only the characters of a decimal or exponent number, in any order; turning the text
    // into a number is left to the caller.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.eE+-]*")), edit));
    return edit;
}

QLineEdit* SerialNumberEdit(const QString& objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMaxLength(kSerialNumberDigits);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kSerialNumberDigits)), edit));
    return edit;
}

QLineEdit* ReadOnlyEdit(const QString& objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    return edit;
}

QLabel* BuddyLabel(const QString& text, QWidget* control)
{
    auto* label = new QLabel(text);
    label->setBuddy(control);
    // A qualified name set earlier, as the converter dialog does for its fields, is kept.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(text);
    return label;
}

void AddLabelledRow(QFormLayout* form, const QString& label, QWidget* control)
{
    form->addRow(BuddyLabel(label, control), control);
}

QString QualifiedName(const QString& group, const QString& label)
{
    // group and label fill the two arguments of the QualifiedName text.
    return uiText(service_text::QualifiedName, {group.toStdString(), label.toStdString()});
}

} // namespace rv::gui
