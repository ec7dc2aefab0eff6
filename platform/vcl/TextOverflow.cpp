/*
 * Adds the document margin and each block's laid-out height, then subtracts the viewport height.
 */
#include "TextOverflow.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

int TextOverflow(const QPlainTextEdit& box)
{
    const QTextDocument& document = *box.document();
    qreal bottom = document.documentMargin();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The last block is skipped when it is empty, as after a trailing line break.
        if (!block.next().isValid() && block.text().isEmpty())
            break;
        bottom += document.documentLayout()->blockBoundingRect(block).height();
    }
    // For example, margin 4 plus three 16-pixel blocks against a 50-pixel viewport gives 2.
    return qCeil(bottom) - box.viewport()->height();
}
