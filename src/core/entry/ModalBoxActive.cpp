#include "core/entry/ModalBoxActive.h"

#include <atomic>

namespace rv {

namespace {
// Only the user-interface thread touches it; atomic so that a stray reader elsewhere is
// harmless.
std::atomic<int> g_openBoxes{0};
} // namespace

bool ModalBoxActive()
{
    return g_openBoxes.load() > 0;
}

int ModalBoxDepth()
{
    return g_openBoxes.load();
}

ModalBoxScope::ModalBoxScope()
{
    ++g_openBoxes;
}

ModalBoxScope::~ModalBoxScope()
{
    --g_openBoxes;
}

} // namespace rv
