/*
 * Builds the window's controls and menus by walking the composition tables. Each control is
 * converted from twips to pixels, filed in FormControls and, where it belongs to a group, also
 * listed in BuiltWindow. The tab order is chained from what was filed, so rows and panel have to
 * be built before it. At the end the column headings are tied to the vertical scroll bar and F10
 * to the menu bar.
 */
#include "WindowBuilder.h"

#include "Composition.h"
#include "FieldInputRule.h"
#include "LineBreaks.h"
#include "NoteMarker.h"
#include "RowLineEdit.h"
#include "SpokenText.h"
#include "TextBoxFocus.h"
#include "TextBoxKeys.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace ui {

using model::Field;

namespace {

const QColor panelWarningColour(160, 0, 0);

class Builder {
public:
    Builder(FormControls& controls, const Twips& twips, BuiltWindow& built)
        : controls_(controls), twips_(twips), built_(built) {}

    void buildRows(QWidget* client);
    void buildPanel(QWidget* client);
    void chainTabOrder();
    void buildMenus(QMenuBar* bar);

private:
    // References to objects of the caller; the builder lives only as long as the buildWindow()
    // call.
    FormControls& controls_;
    const Twips& twips_;
    BuiltWindow& built_;
};

void Builder::buildRows(QWidget* client) {
    const QFont font = makeFont(rowFont);
    for (const RowColumn& column : rowColumns()) {
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            const QString name = rowControlName(column, row);
            // Each row's top is converted from its full twips value, so rounding does not add up.
            // With a pitch of 100 twips, a first row at 0 and 15 twips per pixel, row 3 lands at
            // 20 pixels; adding a rounded 7 three times would give 21.
            const QRect place =
                twips_.rect(column.left, firstRowTop + rowPitch * row, column.width, column.height);
            QWidget* widget = nullptr;
            if (column.field == Field::Note) {
                auto* marker = new NoteMarker(client);
                marker->setText(QString::fromUtf16(russianWindowTexts.label5));
                controls_.addNoteMarker(row, marker);
                widget = marker;
            } else {
                auto* edit = new RowLineEdit(client);
                edit->setAlignment(column.alignment | Qt::AlignVCenter);
                edit->setReadOnly(column.readOnly);
                // A field without a length limit gets no input rule at all, not even the one for
                // coefficients.
                if (auto limit = model::lengthLimit(column.field))
                    edit->setValidator(
                        new FieldInputRule(*limit, column.field == Field::Coefficient, edit));
                if (column.tooltip)
                    edit->setToolTip(languageText(model::UiLanguage::Russian, column.tooltip));
                edit->setTextMargins(0, 0, 0, 0);
                controls_.addRowField(column.field, row, edit);
                widget = edit;
            }
            widget->setObjectName(name);
            widget->setFont(font);
            widget->setGeometry(place);
        }
    }
}

void Builder::buildPanel(QWidget* client) {
    const QColor grey(177, 177, 177);
    for (const PanelControl& c : panelControls()) {
        const QString text = QString::fromUtf16(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            auto* label = new QLabel(text, client);
            label->setWordWrap(c.wordWrap);
            label->setAlignment(c.top == 0 ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
            // A label at top 0 is taken for a column heading. It is opaque, so that rows scrolling
            // under it do not show through, and it is listed so that buildWindow() can hold it in
            // view. Another label placed at 0 in the table would be treated the same way.
            if (c.top == 0) {
                label->setAutoFillBackground(true);
                built_.headings.push_back(label);
            }
            widget = label;
            break;
        }
        case Kind::MultiLineEdit: {
            auto* box = new QPlainTextEdit(client);
            box->setPlainText(toEditorText(c.text));
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->setWordWrapMode(QTextOption::WordWrap);
            // Without a border the box is made to look like plain text on the panel: no frame, no
            // scroll bars and a grey ground.
            if (!c.border) {
                box->setFrameShape(QFrame::NoFrame);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                QPalette p = box->palette();
                p.setColor(QPalette::Base, grey);
                box->setPalette(p);
            }
            widget = box;
            break;
        }
        case Kind::Button:
            widget = new QPushButton(text, client);
            break;
        }
        widget->setObjectName(c.name);
        widget->setFont(makeFont(c.font));
        widget->setGeometry(twips_.rect(c.left, c.top, c.width, c.height));
        // The label shows the caption as written, so the spoken form is given separately.
        if (c.kind == Kind::Label)
            widget->setAccessibleName(spokenText(text));
        widget->setVisible(!c.hidden);
        // The loops below and chainTabOrder() look controls up in controls_, so each has to be
        // filed here first.
        controls_.addPanel(c.id, widget);
        if (c.inTotalsGroup)
            built_.totalsGroup.push_back(widget);
        if (c.periodEntryOnly)
            built_.periodEntryOnly.push_back(widget);
    }
    // The totals are the program's to write: a key typed there would change
    // a figure the report prints.
    for (Field total : {Field::CalendarTotal, Field::PreferentialTotal})
        controls_.textBox(total)->setReadOnly(true);
    for (Panel line : {Panel::OverlapWarning, Panel::EntryWarning}) {
        QPalette warning = controls_.panel(line)->palette();
        warning.setColor(QPalette::WindowText, panelWarningColour);
        controls_.panel(line)->setPalette(warning);
    }
}

// Row by row (start, end, coefficient, note marker), then the name, the
// totals and the buttons. The results are read-only and left out; in interval
// entry the preferential result is typed into and joins the chain.
void Builder::chainTabOrder() {
    QWidget* previous = nullptr;
    // Links each widget to the one chained before it; the first is only remembered. The order of
    // the calls is therefore the tab order.
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        for (Field field : {Field::StartDate, Field::EndDate, Field::Coefficient,
                            Field::CalendarResult, Field::PreferentialResult})
            chain(controls_.rowField(field, row));
        chain(controls_.noteMarker(row));
        // The results are chained in their place but take focus by click only, so Tab passes over
        // them. A result whose policy is widened later is then reached between the coefficient and
        // the note marker, with no need to chain again.
        controls_.rowField(Field::CalendarResult, row)->setFocusPolicy(Qt::ClickFocus);
        controls_.rowField(Field::PreferentialResult, row)->setFocusPolicy(Qt::ClickFocus);
    }
    for (Panel id :
         {Panel::Name, Panel::CalendarTotal, Panel::PreferentialTotal, Panel::InsertButton,
          Panel::DeleteButton, Panel::DateButton, Panel::PrintButton})
        chain(controls_.panel(id));
    for (Field box : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal})
        letTabLeave(controls_.textBox(box));
}

void Builder::buildMenus(QMenuBar* bar) {
    // For the levels 0, 1, 2, 1 the list holds one menu after the first entry and two after the
    // second; the last entry cuts it back to one and so lands in the top menu again.
    std::vector<QMenu*> open; // the submenu of each level being filled
    const std::span<const MenuEntry> tree = menuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        const QString caption = QString::fromUtf16(e.caption);
        // An entry opens a submenu when the next one lies deeper. The recent files entry does so
        // even with nothing below it in the table.
        const bool submenu =
            (i + 1 < tree.size() && tree[i + 1].level > e.level) || e.role == MenuRole::RecentFiles;
        // Drops the menus deeper than this entry, which leaves its parent last. A level may exceed
        // the one before by one at most: a larger jump would fill the list with null menus.
        open.resize(static_cast<std::size_t>(e.level));
        QAction* action = nullptr;
        if (submenu) {
            QMenu* menu = e.level == 0 ? bar->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(e.name);
            built_.menus.push_back(menu);
            open.push_back(menu);
            // A submenu is represented by its menu action, so both branches end with an action
            // that can be named and filed.
            action = menu->menuAction();
        } else {
            action = e.level == 0 ? bar->addAction(caption) : open.back()->addAction(caption);
            action->setCheckable(e.checkable);
            action->setChecked(e.checked);
            if (e.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        }
        action->setObjectName(e.name);
        controls_.addMenuItem(e.id, action);
        switch (e.role) {
        // Both roles end up in the one list of items offered in period entry only.
        case MenuRole::FileCommand:
        case MenuRole::PeriodEntryOnly:
            built_.fileCommandItems.push_back(action);
            break;
        case MenuRole::RecentFiles:
            // This role always took the submenu branch above, so the menu opened last is its own.
            built_.recentMenu = open.back();
            break;
        case MenuRole::None:
            break;
        }
    }
}

} // namespace

BuiltWindow buildWindow(QMainWindow& window, FormControls& controls, const Twips& twips) {
    BuiltWindow built;
    Builder builder(controls, twips, built);
    // The composition keeps its places and sizes; a window smaller than it
    // scrolls instead of cutting rows and buttons off.
    built.scrollArea = new QScrollArea(&window);
    built.scrollArea->setFrameShape(QFrame::NoFrame);
    built.scrollArea->setFocusPolicy(Qt::NoFocus);
    // Made without a parent; setWidget() below hands it to the scroll area, which then owns it.
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    builder.buildRows(client);
    builder.buildPanel(client);
    built.scrollArea->setWidget(client);
    window.setCentralWidget(built.scrollArea);
    // The F10 handler below takes the bar's first entry, so the menu table has to yield at least
    // one.
    builder.buildMenus(window.menuBar());
    builder.chainTabOrder();
    // The column headings stay at the top of the view while the rows scroll
    // under them.
    QObject::connect(built.scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, &window,
                     [headings = built.headings](int top) {
                         // Scrolling by top pixels shifts the client up by as much, so a heading
                         // moved to y = top stays where it was in the view: at 120 it lies at 120
                         // in the client and at 0 on screen. Raising keeps it above the rows. The
                         // list is a copy, so the handler does not depend on built.
                         for (QWidget* heading : headings) {
                             heading->move(heading->x(), top);
                             heading->raise();
                         }
                     });
    // F10 takes the keyboard to the menu bar, as on the desktops around it.
    QObject::connect(
        new QShortcut(QKeySequence(Qt::Key_F10), &window), &QShortcut::activated, &window,
        [&window] { window.menuBar()->setActiveAction(window.menuBar()->actions().constFirst()); });
    // The pointers inside are borrowed; the widgets and actions belong to the window through their
    // Qt parents.
    return built;
}

} // namespace ui
