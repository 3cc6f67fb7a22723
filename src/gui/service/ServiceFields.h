#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace rv::gui {

// Building blocks of the service dialogs' forms.

// An edit for a decimal number as the module's values are entered ("2500000", "10.02",
// "1.1E+06"): other characters are not taken.
QLineEdit* NumberEdit(const QString& objectName);
// An edit for a serial number: digits only, as many as a serial number can hold.
QLineEdit* SerialNumberEdit(const QString& objectName);
QLineEdit* ReadOnlyEdit(const QString& objectName);

// A label that names its control, for the eye and for screen readers.
QLabel* BuddyLabel(const QString& text, QWidget* control);
void AddLabelledRow(QFormLayout* form, const QString& label, QWidget* control);

// "Full-Scale" + "Analog Output 1" -> "Full-Scale Analog Output 1".
QString QualifiedName(const QString& group, const QString& label);

} // namespace rv::gui
