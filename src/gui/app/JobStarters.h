#pragma once

#include "core/jobs/TransferCommands.h"

namespace rv {
class PresenceReceiver;
class SearchReceiver;
class TransferReceiver;
} // namespace rv

class QWidget;

namespace rv::gui {

class RV6200_App;

// The starters of the jobs the windows run: each fills the job's work order with the window
// that owns its boxes and receives its messages, and hands it to the application's job
// threads. The window must stay until the job's final message has reached it.
void StartSearchJob(RV6200_App& app, QWidget* target, SearchReceiver& receiver);
void StartPresenceJob(RV6200_App& app, QWidget* target, PresenceReceiver& receiver);
void StartTransferJob(RV6200_App& app, bool write, const TransferChoice& choice, QWidget* target,
                      TransferReceiver& receiver);

} // namespace rv::gui
