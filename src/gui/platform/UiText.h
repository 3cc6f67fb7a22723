#pragma once

#include "res/StringTable.h"

#include <QString>

#include <string>
#include <string_view>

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

// The texts that carry a printf-style field ("Com%d", "Version %s english") get it filled here.
inline std::string ReplaceFirst(std::string text, std::string_view token, std::string_view value)
{
    const auto at = text.find(token);
    if (at == std::string::npos)
        return text;
    // Built anew rather than replaced in place: g++ 12 warns falsely on the in-place form.
    std::string result = text.substr(0, at);
    result += value;
    result += text.substr(at + token.size());
    return result;
}

} // namespace rv::gui
