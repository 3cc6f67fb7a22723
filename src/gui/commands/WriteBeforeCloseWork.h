#pragma once

#include "core/ui/JobReports.h"

#include <QObject>

namespace rv {
class ModuleSelectionPrompt;
class PasswordPrompt;
} // namespace rv

namespace rv::gui {

class RV6200_App;
class WriteBeforeCloseDialog;

// The work behind "Parameter PC => RV6200": probe the line, ask whether to write, write with
// the dialog as owner of every box and as the jobs' target, and end the dialog with whether
// the configuration may close. Lives as a child of the dialog, which outlives both jobs: the
// dialog ends only on their final messages.
class WriteBeforeCloseWork final : public QObject,
                                   public PresenceReceiver,
                                   public TransferReceiver {
    Q_OBJECT
public:
    WriteBeforeCloseWork(RV6200_App& app, WriteBeforeCloseDialog& dialog,
                         ModuleSelectionPrompt& selection, PasswordPrompt& passwords);

    void start();

    void presenceChecked(int result) override;
    void recomputeModified() override;
    void transferEnded() override;

private:
    void OnPresenceResult(int result);
    void OnWriteEnded();

    RV6200_App& m_app;
    WriteBeforeCloseDialog& m_dialog;
    ModuleSelectionPrompt& m_selection;
    PasswordPrompt& m_passwords;
};

} // namespace rv::gui
