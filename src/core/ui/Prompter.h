#pragma once

#include <string>
#include <string_view>

namespace rv {

// Opaque reference to the window that owns a message box (nullptr: no owner). The core never
// looks inside it; the GUI hands in its own widgets and gets them back here.
using WindowRef = const void*;

enum class BoxIcon { None, Stop, Information, Question, Exclamation };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };
// The system sounds that precede a box: Stop = the error sound, Asterisk = the information
// sound, Question and Exclamation as their icons, Default = the plain beep.
enum class BeepKind { Default, Stop, Asterisk, Question, Exclamation };

// Every message box and beep of the core goes through here, also from worker threads: the
// implementation blocks the caller until the person answered.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual BoxAnswer ask(WindowRef owner, BoxIcon icon, std::string_view caption,
                          std::string_view text, BoxButtons buttons) = 0;
    virtual void beep(BeepKind kind) = 0;

    // The usual pair: the matching sound, then the box.
    BoxAnswer beepAndAsk(WindowRef owner, BeepKind kind, BoxIcon icon, std::string_view caption,
                         std::string_view text, BoxButtons buttons = BoxButtons::Ok)
    {
        beep(kind);
        return ask(owner, icon, caption, text, buttons);
    }
};

} // namespace rv
