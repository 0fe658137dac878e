/*
 * Gathers what has changed in the rows and the panel lines and tells it in one notification from
 * the event loop. The public methods only record the change, describe fields and queue tell(),
 * which compares the panel lines with those last told, adds the changed rows and shows a tiny
 * widget carrying the whole text as its accessible name. focusReturned() stands apart and queues
 * its own focus event.
 */
#include "RowSpeech.h"

#include "FormControls.h"
#include "SpokenText.h"
#include "ui/language/LanguageText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

namespace ui {

using model::Field;

namespace {

constexpr Field entryFields[] = {Field::StartDate, Field::EndDate, Field::Coefficient};
// More rows than this changed at once come from a command over the whole
// worksheet; reading them all out would drown what the clerk asked for.
constexpr std::size_t mostRowsTold = 3;

// A screen reader speaks a notification when it shows.
class Notice : public QWidget {
public:
    using QWidget::QWidget;
};

QAccessibleInterface* noticeAccessible(const QString&, QObject* object) {
    // Notice has no Q_OBJECT macro, so a dynamic_cast is what tells it apart. For other objects
    // nullptr lets Qt go on to its other ways of finding an interface.
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

RowSpeech::RowSpeech(Sources sources)
    : sources_(std::move(sources)), toldPanelLines_(sources_.panelLines.size()) {
    // The static makes the factory install once per process, however many objects of this class
    // are created.
    static const bool installed = (QAccessible::installFactory(noticeAccessible), true);
    Q_UNUSED(installed);
    // The window is the parent and so deletes the notice.
    notice_ = new Notice(&sources_.controls.window());
    notice_->setGeometry(0, 0, 1, 1);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
}

void RowSpeech::rowChanged(int row) {
    describeRow(row);
    changedRows_.insert(row);
    scheduleTelling();
}

void RowSpeech::describeRow(int row) {
    for (Field field : entryFields) {
        QWidget* widget = sources_.controls.rowField(field, row);
        const QString text = sources_.fieldText(field, row);
        if (widget->accessibleDescription() != text)
            widget->setAccessibleDescription(text);
    }
}

void RowSpeech::panelLineChanged() {
    scheduleTelling();
}

void RowSpeech::languageChanged() {
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        changedRows_.insert(row);
    // Every row counts as changed so that its fields are described anew, but tell() then drops the
    // gathered words and adds only the name of the focused field.
    silent_ = true;
    tellFocusedName_ = true;
    scheduleTelling();
}

// Told once the menu's command has run, so that a change of language is heard
// in the new names.
void RowSpeech::focusReturned() {
    QMetaObject::invokeMethod(
        this,
        [] {
            if (QWidget* focused = QApplication::focusWidget()) {
                QAccessibleEvent event(focused, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

void RowSpeech::scheduleTelling() {
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &RowSpeech::tell, Qt::QueuedConnection);
}

void RowSpeech::tell() {
    // Cleared first, so that a change made during the telling queues another round.
    scheduled_ = false;
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() != &sources_.controls.window())
        focused = nullptr;
    const model::UiLanguage language = sources_.language();

    QStringList told;
    for (std::size_t i = 0; i < sources_.panelLines.size(); ++i) {
        const QLabel* panelLine = sources_.panelLines[i];
        // A hidden line counts as empty, so one that disappears and returns with the same text is
        // told again.
        const QString line = panelLine->isVisible() ? spokenText(panelLine->text()) : QString();
        if (line != toldPanelLines_[i] && !line.isEmpty())
            told << line;
        toldPanelLines_[i] = line;
    }

    // Three changed rows are read out, four are not. The fields are described again either way, as
    // the row may have changed since rowChanged().
    const bool tellRows = !silent_ && sources_.periodEntry() && changedRows_.size() <= mostRowsTold;
    for (int row : changedRows_) {
        describeRow(row);
        const QString text = sources_.rowText(row);
        if (tellRows && !text.isEmpty())
            told << QStringLiteral("%1 %2: %3")
                        .arg(languageText(language, &WindowTexts::rowWord))
                        .arg(row + 1)
                        .arg(text);
    }
    changedRows_.clear();
    if (silent_) {
        told.clear();
        silent_ = false;
    }
    // Added after the silent clearing above, which would otherwise remove it.
    if (tellFocusedName_ && focused)
        told << focused->accessibleName();
    tellFocusedName_ = false;
    if (told.isEmpty())
        return;
    // The notice may still be visible from the last round, and show() on a visible widget would do
    // nothing.
    notice_->hide();
    notice_->setAccessibleName(told.join(QStringLiteral(". ")));
    notice_->show();
    // Told once it has shown; it keeps its words for the screen reader to read.
    QMetaObject::invokeMethod(notice_, &QWidget::hide, Qt::QueuedConnection);
}

} // namespace ui
