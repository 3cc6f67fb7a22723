#pragma once

#include "gui/commands/CommandEnabling.h"

#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace rv::gui {

class DocumentFiles;
class RV6200_App;
class RV6200_FormView;

// The main window: menu bar, toolbar and status bar around the form view. It shows the
// background jobs' progress in its status panes, refuses to close while a transfer or the
// live display runs, remembers its placement and opens dropped configuration files.
class RV6200_MainFrame final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPaneCount = 7;

    explicit RV6200_MainFrame(RV6200_App& app);
    ~RV6200_MainFrame() override;

    RV6200_FormView* view() const { return m_view; }
    DocumentFiles& files() { return *m_files; }

    // Every command, found by its id.
    QAction* action(int commandId) const;
    QMenu* topMenu(int position) const;
    // Later features plug their dialogs in here; a command without a handler does nothing.
    void setCommandHandler(int commandId, std::function<void()> handler);

    QString paneText(int pane) const;

    // Applies the stored placement (or the default one) and shows the window.
    void ActivateFrame(int showCmd);

    // Window messages of the jobs: pane text by string id, clear pane, recompute the modified
    // flag, end of a transfer.
    void OnShowPane(int pane, int stringId);
    void OnClearPane(int pane);
    void OnRecomputeModified();
    void OnTransferEnded();

    // The transfer starter's steps: no drops, TransferActive, first two menus disabled.
    void BeginTransfer();
    bool isTransferActive() const { return m_transferActive; }
    // Used by the live display, which disables only the "&File" menu.
    void setTopMenuEnabled(int position, bool enabled);

    // Files dropped from the desktop: the first local one is opened, unless a transfer or the
    // live display runs. True when a file was taken.
    bool OnDropFiles(const QList<QUrl>& urls);

    // The document was replaced or reloaded: title, marker, view, commands.
    void OnDocumentChanged();
    void updateCommandStates();
    CommandState commandState() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void rebuildRecentFiles();
    void runCommand(int commandId);
    void savePlacement();
    void updateTitle();
    bool dropsAllowed() const;

    RV6200_App& m_app;
    std::unique_ptr<DocumentFiles> m_files;
    RV6200_FormView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
    std::vector<QMenu*> m_menus;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentAnchor = nullptr;
    std::vector<QAction*> m_recentActions;
    std::vector<bool> m_menuEnabled;
    QLabel* m_panes[kPaneCount] = {};
    bool m_transferActive = false;
};

} // namespace rv::gui
