#pragma once

namespace rv {

class CInputCheck;

// The System Settings page's reminder that a new nominal speed rescales the set values in
// "%" mode and does not in "Absolute" mode. It is shown once per editing of the field: typing
// further digits stays quiet until the field has lost the focus (or a page-leave check began).
class NominalSpeedHint {
public:
    explicit NominalSpeedHint(CInputCheck& check) : m_check(check) {}

    // The field lost the focus with no box showing, or a page-leave check begins.
    void Rearm() { m_pending = true; }
    bool Pending() const { return m_pending; }

    // After each accepted change of the nominal-speed text.
    void OnNominalSpeedEdited(double entered, double stored, bool percent);
    // After the entry mode really changed to `percent`: shown whatever the pending state.
    void OnEntryModeSwitched(double entered, double stored, bool percent);

private:
    void show(bool percent);

    CInputCheck& m_check;
    bool m_pending = true;
};

} // namespace rv
