/*
 * Turns a RecoveryContent into self-checking bytes and back. Encoding builds a body of
 * length-prefixed records first, then puts the format line and the body's checksum in front.
 * Decoding tests size, format line and checksum before a RecordReader walks the body. Records
 * carry no names, so encoder and decoder agree by order alone: time, mode, path, employee name,
 * then five texts for each row. A change to that order or count needs a new format line, or older
 * files would be refused or misread.
 */
#include "RecoveryFormat.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <charconv>

namespace files {

namespace {

constexpr std::string_view formatLine = "servicelength recovery 1\n";
constexpr std::string_view checksumPrefix = "sha256 ";
// The prefix's 7 characters, 64 hexadecimal digits and the line break: 72 bytes.
constexpr std::size_t checksumLineSize = checksumPrefix.size() + 64 + 1;
constexpr std::string_view periodEntry = "period";
constexpr std::string_view intervalEntry = "interval";

std::string checksumOf(std::string_view body) {
    return QCryptographicHash::hash(
               QByteArrayView(body.data(), static_cast<qsizetype>(body.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Each text as its byte count, a line break, its bytes and a line break.
void appendRecord(std::string& out, std::string_view bytes) {
    out += std::to_string(bytes.size());
    out += '\n';
    out += bytes;
    out += '\n';
}

void appendText(std::string& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    appendRecord(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void appendText(std::string& out, const model::Text& text) {
    appendText(out, QString::fromStdU16String(text));
}

// Reads the records back in the order they were written; any flaw stops it.
class RecordReader {
public:
    explicit RecordReader(std::string_view body) : rest_(body) {}

    // The returned view points into the bytes given to the reader and is valid only as long as
    // they are. For "5", a break, "hello" and a break, end is 1 and size 5; 6 bytes must follow
    // the first break, the second break is at index 7, and 8 bytes are dropped.
    std::optional<std::string_view> record() {
        const std::size_t end = rest_.find('\n');
        // At most nine digits keep the size under 1,000,000,000, so the sums below cannot
        // overflow; an empty length is refused.
        if (end == std::string_view::npos || end == 0 || end > 9)
            return std::nullopt;
        std::size_t size = 0;
        const auto [last, error] = std::from_chars(rest_.data(), rest_.data() + end, size);
        if (error != std::errc() || last != rest_.data() + end ||
            rest_.size() - end - 1 < size + 1 || rest_[end + 1 + size] != '\n')
            return std::nullopt;
        const std::string_view bytes = rest_.substr(end + 1, size);
        rest_.remove_prefix(end + 1 + size + 1);
        return bytes;
    }

    std::optional<QString> text() {
        const std::optional<std::string_view> bytes = record();
        if (!bytes)
            return std::nullopt;
        // Stateless makes a sequence cut off at the end an error, instead of holding it back for a
        // next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded =
            utf8(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())));
        if (utf8.hasError())
            return std::nullopt;
        return decoded;
    }

    // On failure text keeps its old value.
    bool into(model::Text& text) {
        const std::optional<QString> read = this->text();
        if (read)
            text = read->toStdU16String();
        return read.has_value();
    }

    bool finished() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

} // namespace

RecoveryContent recoveryCopyOf(const model::Worksheet& sheet, model::InputMode mode,
                               const QString& filePath) {
    // writtenAt stays 0 here; the sheet does not supply it.
    RecoveryContent copy;
    copy.employeeName = sheet.employeeName();
    copy.inputMode = mode;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const model::PeriodRow& row = sheet.row(i);
        RecoveryRow& kept = copy.rows[static_cast<std::size_t>(i)];
        kept.startDate = row.startDate;
        kept.endDate = row.endDate;
        kept.coefficient = row.coefficient;
        kept.note = row.note;
        if (mode == model::InputMode::Interval)
            kept.interval = row.preferentialResult;
    }
    copy.filePath = filePath;
    return copy;
}

std::string encodeRecoveryFile(const RecoveryContent& content) {
    std::string body;
    appendRecord(body, std::to_string(content.writtenAt));
    appendRecord(body,
                 content.inputMode == model::InputMode::Interval ? intervalEntry : periodEntry);
    appendText(body, content.filePath);
    appendText(body, content.employeeName);
    // An empty text still gets its record, "0" and two breaks, so a row yields five in either mode
    // and the positions hold.
    for (const RecoveryRow& row : content.rows)
        for (const model::Text* text :
             {&row.startDate, &row.endDate, &row.coefficient, &row.note, &row.interval})
            appendText(body, *text);
    std::string bytes(formatLine);
    bytes += checksumPrefix;
    bytes += checksumOf(body);
    bytes += '\n';
    bytes += body;
    return bytes;
}

std::optional<RecoveryContent> decodeRecoveryFile(std::string_view bytes) {
    if (bytes.size() > maxRecoveryFileBytes || !bytes.starts_with(formatLine))
        return std::nullopt;
    bytes.remove_prefix(formatLine.size());
    // The size test comes first, so that the index and the substr calls below stay in range.
    if (bytes.size() < checksumLineSize || !bytes.starts_with(checksumPrefix) ||
        bytes[checksumLineSize - 1] != '\n')
        return std::nullopt;
    const std::string_view checksum = bytes.substr(checksumPrefix.size(), 64);
    const std::string_view body = bytes.substr(checksumLineSize);
    // Compared as text: toHex writes lowercase digits, so the same checksum in capitals is
    // refused.
    if (checksum != checksumOf(body))
        return std::nullopt;

    RecordReader reader(body);
    RecoveryContent content;
    const std::optional<std::string_view> writtenAt = reader.record();
    if (!writtenAt ||
        std::from_chars(writtenAt->data(), writtenAt->data() + writtenAt->size(), content.writtenAt)
                .ptr != writtenAt->data() + writtenAt->size())
        return std::nullopt;
    const std::optional<std::string_view> mode = reader.record();
    // A missing record compares unequal to both words, so it is refused here too.
    if (mode != periodEntry && mode != intervalEntry)
        return std::nullopt;
    content.inputMode =
        mode == intervalEntry ? model::InputMode::Interval : model::InputMode::Period;
    const std::optional<QString> path = reader.text();
    if (!path || !reader.into(content.employeeName))
        return std::nullopt;
    content.filePath = *path;
    for (RecoveryRow& row : content.rows)
        for (model::Text* text :
             {&row.startDate, &row.endDate, &row.coefficient, &row.note, &row.interval})
            if (!reader.into(*text))
                return std::nullopt;
    // Bytes left over after the last row are refused even when the checksum matches.
    if (!reader.finished())
        return std::nullopt;
    return content;
}

} // namespace files
