/*
 * Tests the main window's file commands: New, Open, Save, Save As, dropped files, the recent-file
 * list and the save-changes question. FilesFixture replaces the file dialog with a chooser that
 * records each call and returns the next queued answer. When no answer is queued it returns an
 * empty string, which the commands treat as a cancelled dialog. editSomething commits modules 0
 * and 2 and changes a nominal speed so the window counts as modified. The scripted prompter
 * answers and records every message box, and the in-memory settings hold the recent-file list.
 */
#include "GuiHarness.h"

#include "core/model/RV6200_Document.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "support/TempDir.h"

#include <QAction>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

using namespace rv;
using namespace rv::gui;
using rv::test::AppHarness;

namespace {

// The application with file dialogs that answer from a list.
struct FilesFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(h.start());
        frame = h.app->MainFrame();
        // Records whether the chooser was asked for saving and which name it suggested, so tests
        // can check both.
        frame->files().setFileChooser([this](bool forSave, const QString& suggestion) {
            chooserCalls.push_back({forSave, suggestion});
            if (answers.empty())
                return QString();
            QString next = answers.front();
            answers.erase(answers.begin());
            return next;
        });
    }

    void editSomething(double speed)
    {
        CRV6200_Document& doc = h.app->Document();
        // 0b101 installs modules 0 and 2, and module 2's record takes the speed.
        doc.SetInstalledModules(0b101);
        doc.CommitInstallation();
        doc.CProcess[2].SetNominalSpeed(0, speed);
        // Refreshes the window's modified marker and the Save action from the edited records.
        frame->OnRecomputeModified();
    }

    void drop(const QString& path)
    {
        frame->OnDropFiles({QUrl::fromLocalFile(path)});
    }

    AppHarness h;
    RV6200_MainFrame* frame = nullptr;
    std::vector<QString> answers;
    std::vector<std::pair<bool, QString>> chooserCalls;
    rv::test::TempDir dir;
};

} // namespace

TEST_F(FilesFixture, NewSaveOpenRoundTripWithModifiedMarker)
{
    EXPECT_FALSE(frame->isWindowModified());
    // Action 57603 is Save, which stays disabled until the document is modified.
    EXPECT_FALSE(frame->action(57603)->isEnabled());

    editSomething(1234.0);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(frame->action(57603)->isEnabled());

    // Save of a new document asks for a name and adds the extension.
    const QString path = QString::fromStdString(dir.file("plant").string());
    answers = {path};
    frame->action(57603)->trigger();
    ASSERT_EQ(chooserCalls.size(), 1u);
    EXPECT_TRUE(chooserCalls[0].first);
    // A new document suggests "NoName.rvc"; a chosen name without an extension is saved as the
    // path plus ".rvc".
    EXPECT_EQ(chooserCalls[0].second, "NoName.rvc");
    EXPECT_EQ(frame->files().pathName(), path + ".rvc");
    EXPECT_FALSE(frame->isWindowModified());
    EXPECT_EQ(frame->windowTitle(), "plant.rvc[*] - Tachometer RV6200");
    // The saved file becomes the first entry of the recent-file list.
    EXPECT_EQ(h.settings.readString("Recent File List", "File1").value_or(""),
              (path + ".rvc").toStdString());

    // New: not modified, so no question; the records are back at their standard values.
    frame->action(57600)->trigger();
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(frame->windowTitle(), "NoName[*] - Tachometer RV6200");
    // New resets the records, so the speed and the installation differ from the saved ones.
    EXPECT_NE(h.app->Document().CProcess[2].NominalSpeed[0], 1234.0);
    EXPECT_EQ(h.app->Document().InstalledModules, 0);

    // Open brings the saved values back.
    answers = {path + ".rvc"};
    frame->action(57601)->trigger();
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    EXPECT_EQ(h.app->Document().CProcess[2].NominalSpeed[0], 1234.0);
    EXPECT_EQ(h.app->Document().InstalledModules, 0b101);
    EXPECT_FALSE(h.app->Document().NewConfiguration);
    EXPECT_FALSE(frame->isWindowModified());
    // Action 57616 is the first recent-file entry, labelled "&1 " followed by the path.
    EXPECT_EQ(frame->action(57616)->text(), "&1 " + path + ".rvc");
}

TEST_F(FilesFixture, SaveChangesQuestionBeforeNew)
{
    editSomething(777.0);

    // Cancel on the question leaves the document and the modified marker untouched.
    h.prompter.queueAnswer(BoxAnswer::Cancel);
    frame->action(57600)->trigger();
    ASSERT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_EQ(h.prompter.boxes()[0].text, "Save changes to NoName?");
    EXPECT_EQ(h.prompter.boxes()[0].buttons, BoxButtons::YesNoCancel);
    EXPECT_EQ(h.app->Document().CProcess[2].NominalSpeed[0], 777.0);
    EXPECT_TRUE(frame->isWindowModified());

    // Yes, then the save dialog is cancelled: nothing is replaced.
    h.prompter.queueAnswer(BoxAnswer::Yes);
    // Yes starts a save, but no chooser answer is queued, so the save is cancelled and New is
    // abandoned.
    frame->action(57600)->trigger();
    EXPECT_EQ(h.app->Document().CProcess[2].NominalSpeed[0], 777.0);

    // No discards the edits and leaves the new document unmodified.
    h.prompter.queueAnswer(BoxAnswer::No);
    frame->action(57600)->trigger();
    EXPECT_NE(h.app->Document().CProcess[2].NominalSpeed[0], 777.0);
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(FilesFixture, BrokenFileDroppedShowsItsMessageAndKeepsTheDocument)
{
    editSomething(555.0);
    const auto broken = dir.file("broken.rvc");
    // Only a header line followed by unreadable content.
    std::ofstream(broken) << "RV6200-Configuration-File\ngarbage";

    h.prompter.queueAnswer(BoxAnswer::No); // do not save the edit first
    drop(QString::fromStdString(broken.string()));
    // Box 0 is the save question answered No, and box 1 is the Stop message for the broken file.
    ASSERT_EQ(h.prompter.boxCount(), 2u);
    EXPECT_EQ(h.prompter.boxes()[1].icon, BoxIcon::Stop);
    EXPECT_FALSE(h.prompter.boxes()[1].text.empty());
    EXPECT_EQ(h.app->Document().CProcess[2].NominalSpeed[0], 555.0);
    EXPECT_EQ(h.app->Document().InstalledModules, 0b101);
    EXPECT_EQ(frame->windowTitle(), "NoName[*] - Tachometer RV6200");
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_FALSE(h.settings.readString("Recent File List", "File1").value_or("").size());
}

TEST_F(FilesFixture, DropsAreRefusedWhileTheLiveDisplayRuns)
{
    // While acquisition runs, a drop is ignored without any message, even for a file that does not
    // exist.
    frame->view()->setAcquisitionRunning(true);
    drop(QString::fromStdString(dir.file("whatever.rvc").string()));
    EXPECT_EQ(h.prompter.boxCount(), 0u);
    frame->view()->setAcquisitionRunning(false);
}

TEST_F(FilesFixture, RecentFileThatIsGoneIsReportedAndForgotten)
{
    editSomething(321.0);
    const QString path = QString::fromStdString(dir.file("a.rvc").string());
    answers = {path};
    // Save As puts the file into the recent list, so deleting it afterwards leaves an entry
    // pointing at nothing.
    ASSERT_TRUE(frame->files().OnFileSaveAs());
    std::filesystem::remove(dir.file("a.rvc"));

    frame->action(57616)->trigger();
    // One box reports the missing file; the entry is removed, and the action is left disabled with
    // its plain label.
    EXPECT_EQ(h.prompter.boxCount(), 1u);
    EXPECT_FALSE(h.settings.readString("Recent File List", "File1").value_or("").size());
    EXPECT_EQ(frame->action(57616)->text(), "Recent File");
    EXPECT_FALSE(frame->action(57616)->isEnabled());
}

TEST_F(FilesFixture, UnwrittenChangesWithThePortClosedDoNotAsk)
{
    CRV6200_Document& doc = h.app->Document();
    doc.NewConfiguration = false;
    // Bit 2 marks module 2's configuration as unwritten.
    doc.ChangedSinceWritten[0] = 0b100;
    bool started = false;
    // Would record a write-before-close run; with the port closed it is never started, and the
    // check lets closing go on.
    frame->files().setWriteBeforeClose([&](WriteBeforeCloseDialog& d) {
        started = true;
        d.finish(true);
    });
    EXPECT_TRUE(frame->files().CheckUnwrittenChanges());
    EXPECT_FALSE(started);
}
