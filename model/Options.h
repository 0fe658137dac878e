#pragma once

namespace model {

enum class EnterpriseType { Civil, Force };
enum class InputMode { Period, Interval };
enum class UiLanguage { Russian, Ukrainian };
enum class ScreenLayout { Compact, Standard };

} // namespace model
