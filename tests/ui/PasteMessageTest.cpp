/*
 * Checks the paste report: the pasted and skipped counts appear even at zero, while the third
 * count gets its own line only when non-zero.
 */
#include "ui/window/PasteMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(PasteMessageTest, CountsInTheInterfaceLanguage) {
    EXPECT_EQ(ui::pasteCountMessage({12, 1, 0}, model::UiLanguage::Russian).toStdString(),
              "Вставлено периодов: 12, пропущено строк: 1");
    EXPECT_EQ(ui::pasteCountMessage({2, 0, 3}, model::UiLanguage::Ukrainian).toStdString(),
              "Вставлено періодів: 2, пропущено рядків: 0\nНе вмістилося періодів: 3");
}

} // namespace
