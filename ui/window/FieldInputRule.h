#pragma once

#include <QValidator>

namespace ui {

// What a row field lets the keyboard put into it. The length limit counts
// characters, so a surrogate pair is one and is never cut in half; keys or a
// paste beyond the limit keep only what fits, as a line edit's own limit
// does. A coefficient field turns a typed comma into the full stop, the only
// decimal point the calculation reads.
//
// Only typing passes here: the program's own texts, a file's "1,5" among them,
// are shown as they are (RowLineEdit::showText).
class FieldInputRule : public QValidator {
public:
    FieldInputRule(std::size_t limit, bool commaToFullStop, QObject* parent)
        : QValidator(parent), limit_(limit), commaToFullStop_(commaToFullStop) {}

    State validate(QString& input, int& pos) const override;

private:
    std::size_t limit_;
    bool commaToFullStop_;
};

} // namespace ui
