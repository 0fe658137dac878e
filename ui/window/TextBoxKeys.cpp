/*
 * Makes Tab leave a text box and has an event filter, owned by the box, type the tab on Ctrl+Tab.
 */
#include "TextBoxKeys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace ui {

namespace {

class CtrlTabTypesTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
            return false;
        auto* box = static_cast<QPlainTextEdit*>(watched);
        // insertPlainText() also writes into a read-only box, hence the check. The key is consumed
        // either way.
        if (!box->isReadOnly())
            box->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

} // namespace

void letTabLeave(QPlainTextEdit* box) {
    box->setTabChangesFocus(true);
    box->installEventFilter(new CtrlTabTypesTab(box));
}

} // namespace ui
