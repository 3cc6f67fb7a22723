#pragma once

#include "res/StringTable.h"

#include <string>
#include <string_view>

namespace rv {

// The name of a field as the error box's caption shows it: a string-table id or a text.
class FieldName {
public:
    FieldName(int stringId) : m_id(stringId) {}
    FieldName(std::string_view text) : m_text(text) {}
    FieldName(const char* text) : m_text(text) {}
    FieldName(const std::string& text) : m_text(text) {}

    std::string text() const { return m_id != 0 ? LoadString(m_id) : m_text; }

private:
    int m_id = 0;
    std::string m_text;
};

} // namespace rv
