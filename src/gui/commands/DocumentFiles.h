#pragma once

#include "gui/mainwin/RecentFileList.h"
#include "gui/dialogs/WriteBeforeCloseDialog.h"

#include <QString>

#include <functional>

class QWidget;

namespace rv {
class CCommLink;
class CRV6200_Document;
class Prompter;
class SettingsStore;
} // namespace rv

namespace rv::gui {

// The file commands of the one document: New, Open, Save, Save As, the recent files, and the
// save-modified step that runs before the configuration is closed or replaced.
class DocumentFiles {
public:
    // Asks the user for a file name; an empty result cancels. forSave selects the save dialog.
    using FileChooser = std::function<QString(bool forSave, const QString& suggestion)>;

    DocumentFiles(CRV6200_Document& document, CCommLink& link, Prompter& prompter,
                  SettingsStore& settings, QWidget* owner);

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // The device work behind "Parameter PC => RV6200". Without it there is nothing that could
    // write the changes, and the configuration may close.
    void setWriteBeforeClose(WriteBeforeCloseDialog::Starter starter)
    {
        m_writeBeforeClose = std::move(starter);
    }
    void setChangedCallback(std::function<void()> changed) { m_changed = std::move(changed); }

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnOpenRecentFile(int index);

    // For the command line (no save-modified step) and for drops and recent files (with it).
    bool OpenDocumentFile(const QString& path, bool askToSave = true);
    // The document's own new-document step, without asking anything.
    void NewDocument();

    // The framework's "Save changes to %1?" then CheckUnwrittenChanges; false keeps the
    // configuration open.
    bool SaveModified();
    bool CheckUnwrittenChanges();

    QString pathName() const { return m_pathName; }
    QString title() const;
    RecentFileList& recentFiles() { return m_recent; }

private:
    bool doSave(QString path);
    void changed();

    CRV6200_Document& m_document;
    CCommLink& m_link;
    Prompter& m_prompter;
    QWidget* m_owner;
    RecentFileList m_recent;
    FileChooser m_chooser;
    WriteBeforeCloseDialog::Starter m_writeBeforeClose;
    std::function<void()> m_changed;
    QString m_pathName;
};

} // namespace rv::gui
