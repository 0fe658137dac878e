#pragma once

namespace model {

enum class EnterpriseType { Civil, Force };
enum class InputMode { Period, Interval };
enum class UiLanguage { Russian, Ukrainian };
enum class ScreenLayout { Compact, Standard };

// The options the calculation, the files and the report read, taken at the
// moment they are needed.
struct Options {
    EnterpriseType enterpriseType = EnterpriseType::Civil;
    bool dayout = false;
    bool kof05 = false;
    InputMode inputMode = InputMode::Period;
    UiLanguage language = UiLanguage::Russian;
};

} // namespace model
