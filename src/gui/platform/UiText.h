#pragma once

#include "res/StringTable.h"

#include <QString>

namespace rv::gui {

// The string table's texts as Qt strings.
inline QString uiText(int id)
{
    return QString::fromStdString(LoadString(id));
}

inline QString uiText(int id, std::initializer_list<std::string_view> args)
{
    return QString::fromStdString(FormatString(id, args));
}

} // namespace rv::gui
