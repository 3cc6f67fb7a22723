#pragma once

#include <QIcon>

namespace rv::gui {

// The toolbar's pictures, drawn at run time so that no bitmap has to be kept in step with
// the command list.
QIcon ToolbarIcon(int commandId);

} // namespace rv::gui
