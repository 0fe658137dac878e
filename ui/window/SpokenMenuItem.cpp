/*
 * Gives assistive tools an accessibility object for an entry of a menu or menu bar. The factory at
 * the end answers Qt's question about a QAction by finding the widget that shows it and wrapping
 * the two in one object; for anything else it returns null, and Qt looks further. The object
 * caches nothing: name, place, state and actions are worked out from the live action and widget
 * whenever they are asked for. The name loses its mnemonic first and then goes through
 * spokenText().
 */
#include "SpokenMenuItem.h"

#include "SpokenText.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace ui {

namespace {

// The index of the mnemonic's "&", or -1; "&&" is a plain "&".
qsizetype mnemonicAt(const QString& caption) {
    // The last character is left out, since an "&" there has no letter to mark. "Save && E&xit"
    // gives 9: the pair at 5 and 6 is passed over.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return i;
        // Skips the second half of the pair; otherwise "&&x" would report it as the mnemonic of x.
        ++i;
    }
    return -1;
}

QString withoutMnemonic(const QString& caption) {
    QString text = caption;
    // The mnemonic goes before the pairs are folded. The other way round "A && B" would become "A
    // & B" and then lose its "&" as a mnemonic.
    if (const qsizetype at = mnemonicAt(text); at >= 0)
        text.remove(at, 1);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The menu or menu bar that shows the item.
QWidget* menuShowing(QAction* action) {
    // An action can be associated with other kinds of objects too, so only a menu or bar that
    // lists it counts; the first one found wins.
    for (QObject* object : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(object);
            widget && (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) &&
            widget->actions().contains(action))
            return widget;
    return nullptr;
}

class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SpokenMenuItem(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

    bool isValid() const override { return owner_ && action_; }
    QObject* object() const override { return action_; }

    QWindow* window() const override {
        // A popup not shown yet may have no native window, so the search climbs to the parent's
        // window until one has a handle.
        for (QWidget* widget = owner_; widget; widget = widget->parentWidget())
            if (QWindow* handle = widget->window()->windowHandle())
                return handle;
        return nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    // A submenu is the only child an item can have, at index 0; child(), indexOfChild() and
    // childAt() keep to that.
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->role() == QAccessible::PopupMenu &&
                       child->object() == action_->menu()
                   ? 0
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    // actionGeometry() is relative to the widget, while accessibility wants screen coordinates: an
    // item at (0, 20) in a menu whose corner is at (300, 100) is reported at (300, 120).
    QRect rect() const override {
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible())
            state.invisible = true;
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            state.focused = menu->activeAction() == action_;
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            state.focused = bar->activeAction() == action_;
        if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_))
            state.hotTracked = true;
        // A separator counts as disabled even if its action is enabled, in line with
        // actionNames(), which offers nothing for it.
        if (action_->isSeparator() || !action_->isEnabled())
            state.disabled = true;
        if (action_->isChecked())
            state.checked = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return spokenText(withoutMnemonic(action_->text()));
        case QAccessible::Accelerator: {
            // A real shortcut comes first; without one the mnemonic is told as Alt and its letter,
            // so "&File" gives Alt+F.
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString();
            const QString caption = action_->text();
            const qsizetype at = mnemonicAt(caption);
            return at >= 0 ? QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) +
                                 caption.at(at + 1)
                           : QString();
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    // Accepts the names actionNames() hands out and ignores others, as well as a disabled item.
    // Showing a menu works as a toggle: an open submenu is hidden, a closed one is reached by
    // making its item the active one.
    void doAction(const QString& name) override {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
            return;
        }
        if (name != showMenuAction())
            return;
        if (action_->menu() && action_->menu()->isVisible())
            action_->menu()->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            bar->setActiveAction(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            menu->setActiveAction(action_);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Both turn null when Qt deletes the object behind them, which is what isValid() tests. Most
    // other methods use them unchecked, so isValid() has to be asked first.
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

QAccessibleInterface* spokenMenuItem(const QString& className, QObject* object) {
    // Qt asks with the object's own class name and then those of its base classes, so subclasses
    // of QAction get here too.
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? menuShowing(action) : nullptr;
    return owner ? new SpokenMenuItem(owner, action) : nullptr;
}

} // namespace

void installSpokenMenuItems() {
    // Qt asks the factory installed last first, and keeps the interface it got for an object, so
    // an item asked about earlier would keep its old one.
    QAccessible::installFactory(spokenMenuItem);
}

} // namespace ui
