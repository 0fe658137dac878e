/*
 * Gathers changed rows in a set and compares the panel lines with what was last told, then joins
 * the news into one message from a single queued call. The focused field carries that message as
 * its description, while its own text waits in ownDescription_. Code that writes descriptions must
 * respect this swap, or the message is lost or the field keeps it for good.
 */
#include "RowSpeech.h"

#include "FormControls.h"
#include "LanguageText.h"
#include "SpokenText.h"

#include <QApplication>
#include <QLabel>

namespace ui {

using model::Field;

namespace {

constexpr Field entryFields[] = {Field::StartDate, Field::EndDate, Field::Coefficient};
// More rows than this changed at once come from a command over the whole
// worksheet; reading them all out would drown what the clerk asked for.
constexpr std::size_t mostRowsTold = 3;

} // namespace

// The told lines start out empty, one for each panel line, so a line already showing counts as new
// at the first telling.
RowSpeech::RowSpeech(Sources sources)
    : sources_(std::move(sources)), toldPanelLines_(sources_.panelLines.size()),
      lastFocused_(QApplication::focusWidget()) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

void RowSpeech::rowChanged(int row) {
    // Between the field the focus has left and the one it enters, the screen
    // reader still reads the old one.
    QWidget* now = QApplication::focusWidget();
    // If the focus has moved but focusChanged has not yet run, lastFocused_ is the field being
    // left. It is skipped here and described later by tell, which excepts no field.
    describeRow(row, lastFocused_ != now ? lastFocused_.data() : nullptr);
    changedRows_.insert(row);
    scheduleTelling();
}

void RowSpeech::describeRow(int row, const QWidget* except) {
    for (Field field : entryFields) {
        QWidget* widget = sources_.controls.rowField(field, row);
        const QString text = sources_.fieldText(field, row);
        // This field is showing a message, so its new text is only kept for the moment the message
        // is taken away.
        if (widget == tellingField_)
            ownDescription_ = text;
        else if (widget != except && widget->accessibleDescription() != text)
            widget->setAccessibleDescription(text);
    }
}

void RowSpeech::panelLineChanged() {
    scheduleTelling();
}

void RowSpeech::describeAllRows() {
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        changedRows_.insert(row);
    // Silences the whole pending message: a panel line that changes in the same round goes untold
    // too.
    silent_ = true;
    scheduleTelling();
}

void RowSpeech::scheduleTelling() {
    // Three rows changed in one handler post one call, and so make one message.
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &RowSpeech::tell, Qt::QueuedConnection);
}

int RowSpeech::rowOf(const QWidget* widget) const {
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        for (Field field : entryFields)
            if (sources_.controls.rowField(field, row) == widget)
                return row;
    return -1;
}

void RowSpeech::tell() {
    // Cleared first, so that a change made during the telling can schedule another.
    scheduled_ = false;
    QWidget* focused = QApplication::focusWidget();
    // With the focus in another window nothing is told, yet the news is used up: the lines are
    // remembered and the rows cleared below.
    if (focused && focused->window() != &sources_.controls.window())
        focused = nullptr;
    const int focusedRow = rowOf(focused);
    const model::UiLanguage language = sources_.language();

    QStringList told;
    for (std::size_t i = 0; i < sources_.panelLines.size(); ++i) {
        const QLabel* panelLine = sources_.panelLines[i];
        const QString line = panelLine->isVisible() ? spokenText(panelLine->text()) : QString();
        if (line != toldPanelLines_[i] && !line.isEmpty())
            told << line;
        // Remembered even when empty, so a line that is hidden and later shows the same text is
        // told again.
        toldPanelLines_[i] = line;
    }

    // Three changed rows are told, four are not; either way the loop below renews their
    // descriptions.
    const bool tellRows = !silent_ && sources_.periodEntry() && changedRows_.size() <= mostRowsTold;
    for (int row : changedRows_) {
        describeRow(row, nullptr);
        const QString text = sources_.rowText(row);
        // The focused row is left out because its field describes the row's results itself.
        if (tellRows && row != focusedRow && !text.isEmpty())
            told << QStringLiteral("%1 %2: %3")
                        .arg(languageText(language, &model::LanguageTexts::rowWord))
                        .arg(row + 1)
                        .arg(text);
    }
    changedRows_.clear();
    if (silent_) {
        told.clear();
        silent_ = false;
    }
    if (!focused || told.isEmpty())
        return;
    // On the same field ownDescription_ must stay as it is, since the widget's current description
    // is the earlier message. On a new field the previous one first gets its own text back.
    if (focused != tellingField_) {
        if (tellingField_)
            tellingField_->setAccessibleDescription(ownDescription_);
        tellingField_ = focused;
        ownDescription_ = focused->accessibleDescription();
    }
    focused->setAccessibleDescription(told.join(QStringLiteral(". ")));
}

// Put back after the move: changed while the screen reader still has the old
// field in hand, the description would be read out once more.
void RowSpeech::focusChanged(QWidget* old, QWidget* now) {
    lastFocused_ = now;
    if (!old || old != tellingField_)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The focus may have returned before this runs; the field then keeps its message and
            // goes on being the telling one.
            if (tellingField_ && tellingField_ != QApplication::focusWidget()) {
                tellingField_->setAccessibleDescription(ownDescription_);
                tellingField_ = nullptr;
            }
        },
        Qt::QueuedConnection);
}

} // namespace ui
