#pragma once

namespace rv {

// Payload length of the module's answer to a telegram code, for some codes depending on the
// request's first payload character (its selector). -1: no answer is read at all, the
// exchange is complete once the echo was good.
int ExpectedAnswerLength(char code, char selector);

} // namespace rv
