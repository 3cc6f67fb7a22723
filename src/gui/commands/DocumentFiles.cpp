/*
 * Runs the single document's file commands on top of ConfigurationFile's Open and Save. Each
 * successful open or save updates the current path name and the recent-file list together. Every
 * path that replaces the configuration first passes SaveModified, which may save and then lets
 * CheckUnwrittenChanges offer to write device changes. The file dialog sits behind m_chooser and
 * the observer behind m_changed, and either can be replaced. changed() is called after each
 * successful new, open or save.
 */
#include "gui/commands/DocumentFiles.h"

#include "core/link/CommLink.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/mainwin/MainWinStrings.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace rv::gui {

namespace {

// Fields of the document string: title, default name, type name, filter, extension, ...
QString documentStringField(int index)
{
    // QStringList::value gives an empty string for a missing index, so a short document string
    // yields empty fields instead of failing.
    return uiText(mainwin_text::DocumentString).split(QLatin1Char('\n')).value(index);
}

// Same local-encoding conversion as for the comparison, so std::filesystem sees the bytes Qt would
// use.
std::filesystem::path toPath(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    return std::filesystem::path(std::string(local.constData(), size_t(local.size())));
}

} // namespace

DocumentFiles::DocumentFiles(CRV6200_Document& document, CCommLink& link, Prompter& prompter,
                             SettingsStore& settings, QWidget* owner)
    : m_document(document)
    , m_link(link)
    , m_prompter(prompter)
    , m_owner(owner)
    , m_recent(settings)
{
    // Field 3 is the filter. Only the save dialog gets the suggested name.
    m_chooser = [this](bool forSave, const QString& suggestion) {
        const QString filter = documentStringField(3);
        return forSave ? QFileDialog::getSaveFileName(m_owner, QString(), suggestion, filter)
                       : QFileDialog::getOpenFileName(m_owner, QString(), QString(), filter);
    };
}

QString DocumentFiles::title() const
{
    // An untitled document shows the default name; otherwise only the file part is shown:
    // "/data/plant.cfg" gives "plant.cfg".
    return m_pathName.isEmpty() ? documentStringField(1) : QFileInfo(m_pathName).fileName();
}

void DocumentFiles::changed()
{
    // Without a callback, a change goes unannounced.
    if (m_changed)
        m_changed();
}

void DocumentFiles::NewDocument()
{
    // Asks nothing; OnFileNew runs SaveModified first.
    m_document.OnNewDocument();
    m_pathName.clear();
    changed();
}

void DocumentFiles::OnFileNew()
{
    if (!SaveModified())
        return;
    NewDocument();
}

void DocumentFiles::OnFileOpen()
{
    const QString path = m_chooser ? m_chooser(false, QString()) : QString();
    if (path.isEmpty())
        return;
    OpenDocumentFile(path);
}

void DocumentFiles::OnOpenRecentFile(int index)
{
    const auto& files = m_recent.files();
    // An out-of-range index does nothing.
    if (index < 0 || index >= int(files.size()))
        return;
    // The path is copied because SaveModified may save, which adds to m_recent and can change the
    // list files refers to.
    const std::string path = files[size_t(index)];
    if (!SaveModified())
        return;
    // askToSave is false because the question was already asked. An entry that no longer opens is
    // dropped from the list.
    if (!OpenDocumentFile(QString::fromStdString(path), false))
        m_recent.remove(path);
}

bool DocumentFiles::OpenDocumentFile(const QString& path, bool askToSave)
{
    if (askToSave && !SaveModified())
        return false;
    // An absolute path keeps the path name and the recent list independent of the current
    // directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // On failure the path name and the recent list stay as they were.
    if (!ConfigurationFile::Open(m_document, toPath(absolute), m_prompter, m_owner))
        return false;
    m_pathName = absolute;
    m_recent.add(absolute.toStdString());
    changed();
    return true;
}

bool DocumentFiles::OnFileSave()
{
    // An untitled document has an empty path, so Save behaves like Save As.
    return doSave(m_pathName);
}

bool DocumentFiles::OnFileSaveAs()
{
    return doSave(QString());
}

bool DocumentFiles::doSave(QString path)
{
    // With extension ".x", the title "Untitled" is suggested as "Untitled.x". A chosen name
    // without any suffix gets ".x" appended, while "a.txt" keeps its own suffix.
    if (path.isEmpty()) {
        const QString extension = documentStringField(4);
        QString suggestion = title();
        if (!suggestion.endsWith(extension, Qt::CaseInsensitive))
            suggestion += extension;
        path = m_chooser ? m_chooser(true, suggestion) : QString();
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += extension;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A failed save keeps the previous path name.
    if (!ConfigurationFile::Save(m_document, toPath(absolute), m_prompter, m_owner))
        return false;
    m_pathName = absolute;
    m_recent.add(absolute.toStdString());
    changed();
    return true;
}

bool DocumentFiles::SaveModified()
{
    // Only a modified document is asked about. No goes on without saving; a failed or cancelled
    // save on Yes keeps the configuration open.
    if (m_document.IsModified()) {
        const std::string name = title().toStdString();
        const BoxAnswer answer = m_prompter.beepAndAsk(
            m_owner, BeepKind::Question, BoxIcon::Question, LoadString(mainwin_text::AppTitle),
            FormatString(mainwin_text::AskToSave, {name}), BoxButtons::YesNoCancel);
        if (answer == BoxAnswer::Cancel)
            return false;
        if (answer == BoxAnswer::Yes && !OnFileSave())
            return false;
    }
    // This also runs for an unmodified document, since device-unwritten changes are tracked apart
    // from the modified flag.
    return CheckUnwrittenChanges();
}

bool DocumentFiles::CheckUnwrittenChanges()
{
    // With the port closed nothing could be written, so the close may proceed.
    if (!m_link.Port().IsOpen())
        return true;
    // Both mask words zero means nothing changed since the last write. A new configuration is not
    // offered for writing either.
    if ((m_document.ChangedSinceWritten[0] | m_document.ChangedSinceWritten[1]) == 0
        || m_document.NewConfiguration)
        return true;
    if (!m_writeBeforeClose)
        return true;
    // The presence probe that the dialog starts counts an intact echo as done.
    m_link.AnswerExpected = 0;
    WriteBeforeCloseDialog dialog(m_owner, m_writeBeforeClose);
    // Only an accepted dialog lets the close or replacement go on.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace rv::gui
