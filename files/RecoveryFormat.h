#pragma once

#include "model/Options.h"
#include "model/Text.h"
#include "model/Worksheet.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// One row as the window shows it: what is typed, never what is computed,
// except the interval typed in interval entry.
struct RecoveryRow {
    model::Text startDate;
    model::Text endDate;
    model::Text coefficient;
    model::Text note;
    model::Text interval; // empty in period entry

    friend bool operator==(const RecoveryRow&, const RecoveryRow&) = default;
};

// Everything needed to show the window as it was when the copy was taken.
struct RecoveryContent {
    model::Text employeeName;
    std::array<RecoveryRow, model::Worksheet::rowCount> rows;
    model::InputMode inputMode = model::InputMode::Period;
    QString filePath;           // the file in force; empty when none
    std::int64_t writtenAt = 0; // milliseconds since the epoch, UTC

    friend bool operator==(const RecoveryContent&, const RecoveryContent&) = default;
};

// The copy the window hands to the writer: only texts are copied, so that
// it costs the window next to nothing.
RecoveryContent recoveryCopyOf(const model::Worksheet& sheet, model::InputMode mode,
                               const QString& filePath);

// No recovery file is larger: a worksheet file's largest texts, three bytes
// for every character.
inline constexpr std::size_t maxRecoveryFileBytes = 32 * 1024 * 1024;

// The bytes of a recovery file: a line that names the format and its
// version, a line with the SHA-256 of the rest, then every text as its
// length and its UTF-8 bytes. Nothing else reads it as a worksheet.
std::string encodeRecoveryFile(const RecoveryContent& content);

// The content, or nothing when the bytes are not a whole recovery file of
// this version: any damage shows in the checksum or the structure.
std::optional<RecoveryContent> decodeRecoveryFile(std::string_view bytes);

} // namespace files
