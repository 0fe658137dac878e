#include "FieldInputRule.h"

#include "model/Characters.h"

namespace ui {

namespace {

model::TextView textView(const QString& text, qsizetype length) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(length)};
}

} // namespace

QValidator::State FieldInputRule::validate(QString& input, int& pos) const {
    if (commaToFullStop_)
        input.replace(u',', u'.');
    const std::size_t count = model::characterCount(textView(input, input.size()));
    if (count <= limit_)
        return Acceptable;
    // What was just typed or pasted ends at the cursor: drop its excess
    // characters there, or refuse the change when it cannot be done.
    const std::size_t excess = count - limit_;
    const model::TextView beforeCursor = textView(input, pos);
    const std::size_t charactersBefore = model::characterCount(beforeCursor);
    if (charactersBefore < excess)
        return Invalid;
    const std::size_t kept = model::characters(beforeCursor, 0, charactersBefore - excess).size();
    input.remove(static_cast<qsizetype>(kept), pos - static_cast<qsizetype>(kept));
    pos = static_cast<int>(kept);
    return Acceptable;
}

} // namespace ui
