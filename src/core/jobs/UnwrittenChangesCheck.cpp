/*
 * Decides, before a configuration is closed, whether changes not yet written should be offered for
 * writing to a module that is present. Begin filters out the cases with nothing to ask. A presence
 * probe then shows whether the modules answer, and OnPresenceResult turns that into close, keep
 * open or write. MayCloseAfterWrite judges the outcome of the write. Run chains these steps on the
 * calling thread and joins each job before going on.
 */
#include "core/jobs/UnwrittenChangesCheck.h"

#include "core/jobs/JobMessages.h"
#include "core/jobs/JobStrings.h"
#include "core/jobs/TransferCommands.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/JobReports.h"
#include "res/StringTable.h"

namespace rv {

namespace {

struct PresenceResult final : PresenceReceiver {
    void presenceChecked(int r) override { result = r; }
    // -1 remains if the probe never reports, and OnPresenceResult treats any nonzero result as not
    // present.
    int result = -1;
};

struct WriteEnd final : TransferReceiver {
    // Run waits on the write job and then reads the document itself, so these callbacks have
    // nothing to do.
    void recomputeModified() override {}
    void transferEnded() override {}
};

} // namespace

UnwrittenChangesCheck::Start UnwrittenChangesCheck::Begin(const JobEnvironment& env)
{
    if (!env.Link.Port().IsOpen())
        return Start::MayClose;
    const CRV6200_Document& doc = env.Document;
    const bool nothingUnwritten = doc.ChangedSinceWritten[kConfigGroup] == 0 &&
                                  doc.ChangedSinceWritten[kProcessGroup] == 0;
    if (nothingUnwritten || doc.NewConfiguration)
        return Start::MayClose;
    // With AnswerExpected at 0, the next SendTelegram returns Done on a good echo without reading
    // an answer, and it sets the flag back to 1.
    env.Link.AnswerExpected = 0;
    return Start::ProbeNeeded;
}

UnwrittenChangesCheck::Step UnwrittenChangesCheck::OnPresenceResult(int result,
                                                                    Prompter& prompter,
                                                                    WindowRef owner)
{
    // A module that is not present cannot take a write, so the close goes ahead after the message.
    if (result != 0) {
        prompter.beepAndAsk(owner, BeepKind::Exclamation, BoxIcon::Exclamation, ProgramCaption(),
                            LoadString(job_text::NotPresent), BoxButtons::Ok);
        return Step::Close;
    }
    switch (prompter.beepAndAsk(owner, BeepKind::Question, BoxIcon::Question, ProgramCaption(),
                                LoadString(job_text::WriteBeforeClose),
                                BoxButtons::YesNoCancel)) {
    case BoxAnswer::Yes:
        return Step::Write;
    case BoxAnswer::No:
        return Step::Close;
    // Cancel, and any other answer, keep the configuration open.
    default:
        return Step::KeepOpen;
    }
}

bool UnwrittenChangesCheck::MayCloseAfterWrite(const CRV6200_Document& doc)
{
    return doc.ChangedSinceWritten[kConfigGroup] == 0 &&
           doc.ChangedSinceWritten[kProcessGroup] == 0;
}

bool UnwrittenChangesCheck::Run(const JobEnvironment& env, WindowRef owner,
                                StatusIndicator* statusWindow, ModuleSelectionPrompt& selection,
                                PasswordPrompt& passwords)
{
    if (Begin(env) == Start::MayClose)
        return true;

    // presence and end live in this stack frame; join keeps them alive for as long as the jobs can
    // call them.
    PresenceResult presence;
    auto probe = std::make_unique<TransferJobParams>();
    probe->TargetWindow = owner;
    probe->PresenceTarget = &presence;
    probe->StatusWindow = statusWindow;
    probe->Lock = &env.Link.LinkLock;
    StartPresenceCheckJob(env, std::move(probe)).join();

    switch (OnPresenceResult(presence.result, env.Messages, owner)) {
    case Step::Close:
        return true;
    case Step::KeepOpen:
        return false;
    case Step::Write:
        break;
    }

    TransferCommands commands(env.Document, env.Messages, selection, owner);
    const auto choice = commands.PrepareWrite(passwords);
    // A refused selection or password keeps the configuration open.
    if (!choice)
        return false;
    WriteEnd end;
    auto write = std::make_unique<TransferJobParams>();
    write->TargetWindow = owner;
    write->Target = &end;
    write->StatusWindow = statusWindow;
    write->WithConfiguration = choice->WithConfiguration;
    write->WithProcess = choice->WithProcess;
    write->ModuleMask = choice->ModuleMask;
    write->Lock = &env.Link.LinkLock;
    StartWriteParametersJob(env, std::move(write)).join();
    // True only when neither group is left with unwritten changes; otherwise the caller keeps the
    // configuration open.
    return MayCloseAfterWrite(env.Document);
}

} // namespace rv
