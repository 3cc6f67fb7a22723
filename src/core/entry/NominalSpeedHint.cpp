/*
 * Decides when the nominal-speed hint appears. Both handlers show it only when the entered value
 * differs from the stored one. Showing it clears the pending flag until Rearm.
 */
#include "core/entry/NominalSpeedHint.h"

#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"

namespace rv {

void NominalSpeedHint::OnNominalSpeedEdited(double entered, double stored, bool percent)
{
    if (m_pending && entered != stored)
        show(percent);
}

void NominalSpeedHint::OnEntryModeSwitched(double entered, double stored, bool percent)
{
    if (entered != stored)
        show(percent);
}

void NominalSpeedHint::show(bool percent)
{
    using namespace entry_text;
    m_check.ShowHint(percent ? HintPercent : HintAbsolute, HintList, HintCaption);
    m_pending = false;
}

} // namespace rv
