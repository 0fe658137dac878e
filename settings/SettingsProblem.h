#pragma once

namespace settings {

// What went wrong with the stored settings; the clerk is told once.
enum class SettingsProblem {
    KeptAside,   // damaged or far too large: copied beside it as ".broken"
    CannotRead,  // there but unreadable: defaults, and the file is left alone
    CannotWrite, // changes made now are not kept for the next start
};

} // namespace settings
