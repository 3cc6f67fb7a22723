#pragma once

#include <array>
#include <string>

namespace rv {

class CRV6200_Document;

// The logic of the "Process  < Password >" dialog: three columns (Manufacturer, OEM,
// Customer), each showing its actual password and, when "New" is ticked, taking a new one
// typed twice. Ticking a column needs the level check of its level (1, 2, 3) first.
class PasswordChange {
public:
    struct Column {
        bool ticked = false;
        std::string newText;
        std::string confirmText;
    };
    using Texts = std::array<std::string, 3>;

    // On opening: the password manager's codes 1..3 as texts; the highest installed module
    // becomes the access module, whose codes the level checks match.
    static Texts Open(CRV6200_Document& document);

    // OK: each ticked column in turn takes its new text as actual. A column whose two texts
    // differ, or whose text is no password (too long, outside the alphabet: it could never be
    // entered again), stops there and keeps the dialog open; its index is returned. -1: close.
    static int Confirm(Texts& actual, const std::array<Column, 3>& columns);

    // After OK: codes 1..3 of every installed module and of the password manager from the
    // actual texts, through the setters. Returns whether a process record changed.
    // A column left unticked keeps the manager's code itself: a code that came from a module
    // may not survive the trip through its text (unpacking drops inner zero digits).
    static bool Store(CRV6200_Document& document, const Texts& actual,
                      const std::array<Column, 3>& columns);
};

} // namespace rv
