/*
 * Selects the whole text when the edit gains focus other than by a mouse click, if the callback,
 * asked at that moment, agrees.
 */
#include "AutoSelectLineEdit.h"

#include <QFocusEvent>

AutoSelectLineEdit::AutoSelectLineEdit(std::function<bool()> autoSelect) : autoSelect_(std::move(autoSelect)) { }

void AutoSelectLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && autoSelect_())
        selectAll();
}
