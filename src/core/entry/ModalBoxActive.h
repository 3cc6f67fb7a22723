#pragma once

namespace rv {

// True while an input error box, a hint box or a password request is on the screen. The pages'
// kill-focus handlers do nothing then: showing the box is what took the focus away.
bool ModalBoxActive();
// How many boxes are showing, one inside the other. A dialog that is itself such a box (the
// password request) notes the depth it opened at, and knows a box on top of it by a greater one.
int ModalBoxDepth();

// Marks a box as showing for its lifetime. Scopes nest (an input error inside the password
// request), and the flag drops only when the outermost one ends.
class ModalBoxScope {
public:
    ModalBoxScope();
    ~ModalBoxScope();
    ModalBoxScope(const ModalBoxScope&) = delete;
    ModalBoxScope& operator=(const ModalBoxScope&) = delete;
};

} // namespace rv
