/*
 * Encodes a recovery copy and decodes it again, expecting the same content back, and expects
 * nullopt from bytes that differ from what was encoded.
 */
#include "files/RecoveryFormat.h"

#include "RecoverySample.h"

#include <gtest/gtest.h>

using files::RecoveryContent;

namespace {

TEST(RecoveryFormat, EveryTextComesBackAsItWas) {
    EXPECT_EQ(files::decodeRecoveryFile(files::encodeRecoveryFile(recoverySample())),
              recoverySample());
    EXPECT_EQ(files::decodeRecoveryFile(files::encodeRecoveryFile(RecoveryContent{})),
              RecoveryContent{});
}

TEST(RecoveryFormat, IsNeverAWorksheetFile) {
    EXPECT_TRUE(
        files::encodeRecoveryFile(recoverySample()).starts_with("servicelength recovery 1\n"));
}

// Any byte changed, any cut and anything added is found: the copy is never
// half trusted.
TEST(RecoveryFormat, AnyDamageIsFound) {
    const std::string whole = files::encodeRecoveryFile(recoverySample());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Flipping one bit changes the byte whatever it is; a 1 becomes a 5.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        EXPECT_EQ(files::decodeRecoveryFile(damaged), std::nullopt) << "byte " << at;
        // At 0 this is the empty text, which must be refused as well.
        EXPECT_EQ(files::decodeRecoveryFile(std::string_view(whole).substr(0, at)), std::nullopt)
            << "cut at " << at;
    }
    EXPECT_EQ(files::decodeRecoveryFile(whole + "\n"), std::nullopt);
    std::string otherVersion = whole;
    // 25 is the length of the first line with its line break, so the rest stays as it was.
    otherVersion.replace(0, 25, "servicelength recovery 2\n");
    EXPECT_EQ(files::decodeRecoveryFile(otherVersion), std::nullopt);
}

} // namespace
