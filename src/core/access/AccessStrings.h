#pragma once

namespace rv::access_text {

enum : int {
    ChangeNeedsPassword = 20201,
    // The write command's password text is 5154, kept with the transfer texts.
    PasswordEntryCaption = 20203,
    PasswordEntrySecondLine = 20204,
    PasswordFieldName = 20205,
    PasswordDialogCaption = 20206,
    ManufacturerColumn = 20207,
    OemColumn = 20208,
    CustomerColumn = 20209,
    ActualLabel = 20210,
    NewLabel = 20211,
    ConfirmLabel = 20212,
};

} // namespace rv::access_text
