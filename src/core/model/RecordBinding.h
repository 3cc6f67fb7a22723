#pragma once

#include <cstdint>

#include "core/model/ChangeTracking.h"

namespace rv {

// Ties a record to the document's change masks. A copy of a record (a page's working copy)
// is deliberately unbound, so editing the copy never marks the document; assigning a copy
// back into a document record keeps the document record's binding.
class RecordBinding {
public:
    RecordBinding() = default;
    RecordBinding(const RecordBinding&) noexcept {}
    RecordBinding& operator=(const RecordBinding&) noexcept { return *this; }
    bool operator==(const RecordBinding&) const { return true; }

    void Bind(ChangeTracking* tracking, int group)
    {
        m_tracking = tracking;
        m_group = group;
    }
    bool IsBound() const { return m_tracking != nullptr; }

    // Stores value only when it differs, then marks the module in both masks of the
    // record's group. Returns whether the value was unchanged.
    template <class T, class U>
    bool SetIfChanged(T& field, const U& value, std::uint8_t module) const
    {
        if (field == value)
            return true;
        field = value;
        if (m_tracking)
            m_tracking->MarkChanged(m_group, module);
        return false;
    }

private:
    ChangeTracking* m_tracking = nullptr;
    int m_group = 0;
};

} // namespace rv
