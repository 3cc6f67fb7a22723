#pragma once

namespace rv {

class CRV6200_Document;
class CCommLink;
class DeviceOperations;
class Prompter;

// The objects every job works with. All of them live for the whole run (or, in tests, longer
// than every job started with them: the starter joins its jobs before they go).
struct JobEnvironment {
    CRV6200_Document& Document;
    CCommLink& Link;
    DeviceOperations& Operations;
    Prompter& Messages;
};

} // namespace rv
