/*
 * Numeric identifiers of the help window's texts, resolved through LoadString and uiText.
 */
#pragma once

namespace rv::help_text {

enum : int {
    HelpCaption = 7116,
    HelpNotInstalled = 7117,
    WindowTitle = 7118,
    Back = 7119,
    Forward = 7120,
    Home = 7121,
};

} // namespace rv::help_text
