#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/ui/Prompter.h"

namespace rv {

class ModuleSelectionPrompt;
class PasswordPrompt;
class StatusIndicator;

// The check before a configuration is closed or replaced: changes that never reached the
// modules are offered for writing while the installation is there. The steps are separate so
// that the GUI's progress dialog can drive them from its messages; Run does the whole check
// on the calling thread.
class UnwrittenChangesCheck {
public:
    enum class Start { MayClose, ProbeNeeded };
    enum class Step { Close, KeepOpen, Write };

    // Nothing to ask when the port is closed, nothing is unwritten or the configuration is
    // new. Otherwise the next telegram (the probe) must count as done on an intact echo.
    static Start Begin(const JobEnvironment& env);
    // The probe's result: not present -> say so and close; else ask whether to write.
    static Step OnPresenceResult(int result, Prompter& prompter, WindowRef owner);
    // After the write job: close only when nothing is left unwritten.
    static bool MayCloseAfterWrite(const CRV6200_Document& doc);

    // The whole check: probe, question, and the write with selection and password.
    static bool Run(const JobEnvironment& env, WindowRef owner, StatusIndicator* statusWindow,
                    ModuleSelectionPrompt& selection, PasswordPrompt& passwords);
};

} // namespace rv
