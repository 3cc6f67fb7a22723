/*
 * Builds and runs the main window around the form view. Menus come from MainMenuTable, the toolbar
 * reuses the same QAction objects, and every trigger passes through runCommand, which opens a
 * recent file or calls the handler stored for the command id. updateCommandStates sets each
 * action's enabled state from a CommandState snapshot of the document, the view and the transfer
 * flag. It runs after each command, before any menu opens and whenever the module changes. A
 * transfer blocks drops and the File and Device menus until OnTransferEnded; close is refused
 * during a transfer or acquisition, and placement goes to settings on close.
 */
#include "gui/mainwin/RV6200_MainFrame.h"

#include "core/model/RV6200_Document.h"
#include "core/ui/Prompter.h"
#include "gui/app/RV6200_App.h"
#include "gui/help/HelpLauncher.h"
#include "gui/help/HelpTopics.h"
#include "gui/commands/CommandIds.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/commands/MenuTable.h"
#include "gui/mainwin/RV6200_FormView.h"
#include "gui/mainwin/ToolbarIcons.h"
#include "gui/mainwin/WindowPlacement.h"
#include "gui/platform/UiText.h"
#include "gui/mainwin/MainWinStrings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace rv::gui {

namespace {

// Top menu positions in table order, used with setTopMenuEnabled and each action's menuPosition
// property.
constexpr int kFileMenu = 0;
constexpr int kDeviceMenu = 1;

QString menuText(std::string_view text)
{
    // A string_view need not end in a null, so its size is passed explicitly.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

RV6200_MainFrame::RV6200_MainFrame(RV6200_App& app)
    : m_app(app)
{
    setObjectName(QStringLiteral("RV6200_MainFrame"));
    m_files = std::make_unique<DocumentFiles>(app.Document(), app.Link(), app.prompter(),
                                              app.Settings(), this);
    // Loading, opening or replacing a document calls back here to refresh the title, the recent
    // list, the view and the commands.
    m_files->setChangedCallback([this] { OnDocumentChanged(); });

    m_view = new RV6200_FormView(app.Document(), this);
    setCentralWidget(m_view);

    createMenus();
    createToolBar();
    createStatusBar();
    // The Device menu also serves as the view's context menu, and its actions still follow that
    // menu's enabled flag through updateCommandStates.
    m_view->setContextMenu(m_menus[kDeviceMenu]);
    connect(m_view, &RV6200_FormView::moduleChanged, this, [this] { updateCommandStates(); });

    setWindowIcon(QIcon(QStringLiteral(":/icons/rv6200.svg")));
    setAcceptDrops(true);
    resize(820, 600);
    // OnDocumentChanged runs last because it needs the actions, the recent-file anchor and the
    // panes built above.
    OnDocumentChanged();
}

RV6200_MainFrame::~RV6200_MainFrame() = default;

void RV6200_MainFrame::createMenus()
{
    // position counts the top menus. It is stored on each action and indexes m_menuEnabled, which
    // grows in step with m_menus.
    int position = 0;
    for (const MenuDefinition& def : MainMenuTable()) {
        QMenu* menu = menuBar()->addMenu(menuText(def.title));
        m_menus.push_back(menu);
        m_menuEnabled.push_back(true);
        connect(menu, &QMenu::aboutToShow, this, [this] { updateCommandStates(); });
        for (const MenuEntry& entry : def.entries) {
            switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuEntry::Kind::RecentFiles:
                // The File menu's recent-file slot becomes a hidden separator. rebuildRecentFiles
                // inserts the file actions just above it.
                m_fileMenu = menu;
                m_recentAnchor = menu->addSeparator();
                m_recentAnchor->setVisible(false);
                break;
            case MenuEntry::Kind::Command: {
                QAction* act = menu->addAction(menuText(entry.text));
                const int id = entry.id;
                act->setData(id);
                act->setProperty("menuPosition", position);
                act->setStatusTip(uiText(id));
                // The command id also serves as the string id for the status tip and the tooltip.
                act->setToolTip(uiText(id));
                connect(act, &QAction::triggered, this, [this, id] { runCommand(id); });
                // A duplicate id in the table would leave only its last action in m_actions.
                m_actions[id] = act;
                break;
            }
            }
        }
        ++position;
    }

    m_actions[cmd::FileNew]->setShortcut(QKeySequence::New);
    m_actions[cmd::FileOpen]->setShortcut(QKeySequence::Open);
    m_actions[cmd::FileSave]->setShortcut(QKeySequence::Save);
    m_actions[cmd::FilePrint]->setShortcut(QKeySequence::Print);

    // Both toggles start ticked because the toolbar and the status bar start out visible.
    m_actions[cmd::ViewToolbar]->setCheckable(true);
    m_actions[cmd::ViewToolbar]->setChecked(true);
    m_actions[cmd::ViewStatusBar]->setCheckable(true);
    m_actions[cmd::ViewStatusBar]->setChecked(true);

    // Built-in handlers; setCommandHandler adds more later or replaces one of these by id.
    m_handlers[cmd::FileNew] = [this] { m_files->OnFileNew(); };
    m_handlers[cmd::FileOpen] = [this] { m_files->OnFileOpen(); };
    m_handlers[cmd::FileSave] = [this] { m_files->OnFileSave(); };
    m_handlers[cmd::FileSaveAs] = [this] { m_files->OnFileSaveAs(); };
    m_handlers[cmd::AppExit] = [this] { close(); };
    m_handlers[cmd::PreviousModule] = [this] { m_view->OnPreviousModule(); };
    m_handlers[cmd::NextModule] = [this] { m_view->OnNextModule(); };
    m_handlers[cmd::ViewToolbar] = [this] {
        m_toolBar->setVisible(m_actions[cmd::ViewToolbar]->isChecked());
    };
    m_handlers[cmd::ViewStatusBar] = [this] {
        statusBar()->setVisible(m_actions[cmd::ViewStatusBar]->isChecked());
    };
    m_handlers[cmd::SettingsInterface] = [this] { m_app.OnSettingsInterface(); };
    m_handlers[cmd::AppAbout] = [this] { m_app.OnAppAbout(); };
    m_handlers[cmd::HelpTopics] = [this] { ShowHelp(QLatin1String(help::Contents), this); };

    // The first recent-list fill needs m_fileMenu and m_recentAnchor, set in the loop above.
    rebuildRecentFiles();
}

void RV6200_MainFrame::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolbar59392"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setIconSize(QSize(24, 24));
    // In ToolbarCommands an id of 0 stands for a separator; at() requires every other id to have a
    // menu action already.
    for (int id : ToolbarCommands()) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* act = m_actions.at(id);
        act->setIcon(ToolbarIcon(id));
        m_toolBar->addAction(act);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Hidden by dragging it away or by its close button: keep the menu's tick in step.
    connect(m_toolBar, &QToolBar::visibilityChanged, this,
            [this](bool visible) { m_actions[cmd::ViewToolbar]->setChecked(visible); });
}

void RV6200_MainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar59393"));
    // String ids whose text width sizes each pane. Pane 0 stretches and needs none; the other
    // widths are the text advance plus 12 pixels.
    const int sizing[kPaneCount] = {0, mainwin_text::ModulePaneSizing, mainwin_text::Txd, mainwin_text::Rxd,
                                   mainwin_text::IndicatorCaps, mainwin_text::IndicatorNum, mainwin_text::IndicatorScroll};
    for (int i = 0; i < kPaneCount; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        m_panes[i] = label;
        if (i == 0) {
            bar->addWidget(label, 1);
            continue;
        }
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(uiText(sizing[i])) + 12);
        bar->addPermanentWidget(label);
    }
    // Panes 1 to 3 hold module, Txd and Rxd. Their sizing texts only set the widths and are
    // cleared below, so they start empty.
    m_panes[0]->setText(uiText(mainwin_text::Ready));
    // The keyboard lock states are not visible to a program on every desktop; the panes show
    // their names greyed, as the original did with a lock off.
    for (int i = 4; i < kPaneCount; ++i) {
        m_panes[i]->setText(uiText(sizing[i]));
        m_panes[i]->setEnabled(false);
    }
    for (int i = 1; i <= 3; ++i)
        m_panes[i]->clear();
}

QAction* RV6200_MainFrame::action(int commandId) const
{
    auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* RV6200_MainFrame::topMenu(int position) const
{
    // A position outside the menu bar gives nullptr.
    return position >= 0 && position < int(m_menus.size()) ? m_menus[size_t(position)] : nullptr;
}

void RV6200_MainFrame::setCommandHandler(int commandId, std::function<void()> handler)
{
    m_handlers[commandId] = std::move(handler);
}

void RV6200_MainFrame::runCommand(int id)
{
    // Recent files use a block of ids starting at FileMru1, so FileMru1 + 2 opens the third entry.
    if (id >= cmd::FileMru1 && id < cmd::FileMru1 + cmd::RecentFileCount) {
        m_files->OnOpenRecentFile(id - cmd::FileMru1);
        // A file that could not be opened has left the list.
        rebuildRecentFiles();
    } else {
        auto it = m_handlers.find(id);
        // An id without a handler, or with an empty function, does nothing.
        if (it != m_handlers.end() && it->second)
            it->second();
    }
    // A command can change the document, the module or the transfer state, so states are
    // recomputed after every one.
    updateCommandStates();
}

void RV6200_MainFrame::rebuildRecentFiles()
{
    // Old recent-file actions leave the id map and the menu before new ones are made, so no id
    // points at a deleted action.
    for (QAction* act : m_recentActions) {
        m_actions.erase(act->data().toInt());
        m_fileMenu->removeAction(act);
        // The action may be the one whose trigger is running right now.
        act->deleteLater();
    }
    m_recentActions.clear();

    const auto& files = m_files->recentFiles().files();
    // An empty list shows one disabled placeholder under FileMru1; updateCommandStates keeps it
    // disabled.
    if (files.empty()) {
        auto* act = new QAction(uiText(mainwin_text::RecentFileEmpty), m_fileMenu);
        act->setData(cmd::FileMru1);
        act->setProperty("menuPosition", kFileMenu);
        act->setEnabled(false);
        m_recentActions.push_back(act);
        m_actions[cmd::FileMru1] = act;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const int id = cmd::FileMru1 + int(i);
        // Entry text carries a mnemonic digit, so the second file reads "&2 " followed by its
        // path.
        auto* act = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
                                    QString::fromStdString(files[i])),
                                m_fileMenu);
        act->setData(id);
        act->setProperty("menuPosition", kFileMenu);
        act->setStatusTip(uiText(id));
        connect(act, &QAction::triggered, this, [this, id] { runCommand(id); });
        m_recentActions.push_back(act);
        m_actions[id] = act;
    }
    QAction* before = m_recentAnchor;
    // Each action goes just above the anchor, after those already inserted, so the menu keeps the
    // list order.
    for (QAction* act : m_recentActions)
        m_fileMenu->insertAction(before, act);
}

QString RV6200_MainFrame::paneText(int pane) const
{
    return pane >= 0 && pane < kPaneCount && m_panes[pane] ? m_panes[pane]->text() : QString();
}

void RV6200_MainFrame::OnShowPane(int pane, int stringId)
{
    QString text;
    switch (pane) {
    case 0:
    // Panes 0 and 1 show the given string. Panes 2 and 3 ignore stringId and show Txd or Rxd, and
    // any other pane is left as it is.
    case 1: text = uiText(stringId); break;
    case 2: text = uiText(mainwin_text::Txd); break;
    case 3: text = uiText(mainwin_text::Rxd); break;
    default: return;
    }
    m_panes[pane]->setText(text);
    // repaint draws at once instead of waiting for the event loop, so the text shows even while
    // the caller keeps the thread busy.
    m_panes[pane]->repaint();
}

void RV6200_MainFrame::OnClearPane(int pane)
{
    // Only panes 0 to 3 can be cleared; the lock panes keep their greyed names.
    if (pane < 0 || pane > 3)
        return;
    m_panes[pane]->clear();
    m_panes[pane]->repaint();
}

void RV6200_MainFrame::OnRecomputeModified()
{
    // Drives the modified marker at the "[*]" in the title set by updateTitle.
    setWindowModified(m_app.Document().IsModified());
    updateCommandStates();
}

void RV6200_MainFrame::BeginTransfer()
{
    // Drops stop first; the menus go next, and each call to setTopMenuEnabled also recomputes
    // command states.
    setAcceptDrops(false);
    m_transferActive = true;
    setTopMenuEnabled(kFileMenu, false);
    setTopMenuEnabled(kDeviceMenu, false);
}

void RV6200_MainFrame::OnTransferEnded()
{
    m_transferActive = false;
    // Drops come back only if no acquisition has started meanwhile.
    setAcceptDrops(dropsAllowed());
    setTopMenuEnabled(kFileMenu, true);
    setTopMenuEnabled(kDeviceMenu, true);
}

void RV6200_MainFrame::setTopMenuEnabled(int position, bool enabled)
{
    if (position < 0 || position >= int(m_menus.size()))
        return;
    // The stored flag lets updateCommandStates disable the menu's actions; the toolbar shares
    // those actions, so its buttons follow.
    m_menuEnabled[size_t(position)] = enabled;
    m_menus[size_t(position)]->menuAction()->setEnabled(enabled);
    menuBar()->update();
    updateCommandStates();
}

CommandState RV6200_MainFrame::commandState() const
{
    const CRV6200_Document& doc = m_app.Document();
    CommandState s;
    s.transferActive = m_transferActive;
    s.acquisitionRunning = m_view->isAcquisitionRunning();
    s.switchPending = m_view->isSwitchPending();
    // A port number above 0 counts as a selected interface.
    s.interfaceSelected = m_app.CommPort() > 0;
    s.modified = doc.IsModified();
    s.isFirstModule = doc.IsFirstModule();
    s.isLastModule = doc.IsLastModule();
    s.installedModules = doc.InstalledModules;
    s.calibrationUnlocked = doc.CalibrationUnlocked;
    s.serialNumberUnlocked = doc.SerialNumberUnlocked;
    s.moduleAddressUnlocked = doc.ModuleAddressUnlocked;
    s.initialisationUnlocked = doc.InitialisationUnlocked;
    return s;
}

void RV6200_MainFrame::updateCommandStates()
{
    const CommandState state = commandState();
    for (auto& [id, act] : m_actions) {
        const int position = act->property("menuPosition").toInt();
        // The toolbar shares the menu's commands: a disabled menu disables them there too,
        // so no button can start work in the middle of a transfer.
        bool enabled = m_menuEnabled[size_t(position)] && IsCommandEnabled(id, state);
        // The empty-list placeholder stays disabled whatever IsCommandEnabled says for FileMru1.
        if (id == cmd::FileMru1 && m_files->recentFiles().files().empty())
            enabled = false;
        act->setEnabled(enabled);
    }
}

void RV6200_MainFrame::updateTitle()
{
    // Qt shows the modified marker at "[*]" only while windowModified is true, so a document
    // titled X reads "X* - " followed by the app title.
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(m_files->title(), uiText(mainwin_text::AppTitle)));
    setWindowModified(m_app.Document().IsModified());
}

void RV6200_MainFrame::OnDocumentChanged()
{
    updateTitle();
    rebuildRecentFiles();
    // The shown values belong to the previous document, so the form is emptied.
    m_view->clearAllDisplayedValues();
    updateCommandStates();
}

void RV6200_MainFrame::ActivateFrame(int showCmd)
{
    // A stored placement is clamped to the primary screen, with the large-icon size as margin, and
    // its show command overrides the caller's. With none stored, the caller's showCmd is used
    // unchanged.
    auto placement = WindowPlacement::Load(m_app.Settings());
    if (placement) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
        placement->ClampToScreen(screen.width(), screen.height(), icon, icon);
        setGeometry(placement->left, placement->top, placement->right - placement->left,
                    placement->bottom - placement->top);
        showCmd = placement->showCmd;
    }
    // Any value other than maximized or minimized shows the window normally.
    switch (showCmd) {
    case WindowPlacement::ShowMaximized: showMaximized(); break;
    case WindowPlacement::ShowMinimized: showMinimized(); break;
    default: showNormal(); break;
    }
}

void RV6200_MainFrame::savePlacement()
{
    WindowPlacement wp;
    const bool minimized = isMinimized();
    const bool maximized = windowState().testFlag(Qt::WindowMaximized);
    // A minimized or maximized window stores its normal geometry, so the restored size is kept.
    // right and bottom lie one past the edge, so left 100 and width 820 give right 920, and
    // ActivateFrame gets back width 920 - 100.
    const QRect r = (minimized || maximized) ? normalGeometry() : geometry();
    wp.left = r.left();
    wp.top = r.top();
    wp.right = r.left() + r.width();
    wp.bottom = r.top() + r.height();
    // A program closed from the task bar should not come back as an icon.
    wp.showCmd = maximized ? WindowPlacement::ShowMaximized : WindowPlacement::ShowNormal;
    // The restore-to-maximized flag is set only when the state has both the minimized and
    // maximized bits.
    wp.flags = minimized && maximized ? WindowPlacement::RestoreToMaximized : 0;
    wp.Save(m_app.Settings());
}

void RV6200_MainFrame::closeEvent(QCloseEvent* event)
{
    // Shows the message and ignores the event, so the window stays open.
    auto refuse = [&](int textId) {
        m_app.prompter().beepAndAsk(this, BeepKind::Exclamation, BoxIcon::Exclamation,
                                    LoadString(mainwin_text::AppTitle), LoadString(textId));
        event->ignore();
    };
    if (m_transferActive)
        return refuse(mainwin_text::TransferRunning);
    if (!m_view || m_view->isAcquisitionRunning())
        return refuse(mainwin_text::AcquisitionRunning);
    // Placement is saved before the save question, so it is stored even when the close is then
    // cancelled.
    savePlacement();
    // When SaveModified returns false the window stays open.
    if (!m_files->SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool RV6200_MainFrame::dropsAllowed() const
{
    return !m_transferActive && !(m_view && m_view->isAcquisitionRunning());
}

void RV6200_MainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Only URL drags are accepted here; the drop itself checks dropsAllowed again.
    if (dropsAllowed() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void RV6200_MainFrame::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropsAllowed() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void RV6200_MainFrame::dropEvent(QDropEvent* event)
{
    // The drop counts as taken only when a file was opened.
    if (OnDropFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool RV6200_MainFrame::OnDropFiles(const QList<QUrl>& urls)
{
    if (!dropsAllowed())
        return false;
    for (const QUrl& url : urls) {
        // Non-local URLs are skipped, so a list holding only web links opens nothing and returns
        // false.
        if (!url.isLocalFile())
            continue;
        // One document at a time: the first local file is the one opened.
        activateWindow();
        m_files->OpenDocumentFile(url.toLocalFile());
        updateCommandStates();
        return true;
    }
    return false;
}

} // namespace rv::gui
