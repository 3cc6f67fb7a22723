#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace rv::test {

// Keystrokes as a person types them: each one is an edit of the text.
inline void type(QLineEdit* e, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

// Selects all, deletes it, then types the new text.
inline void retype(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e, &del);
    type(e, text);
}

} // namespace rv::test
