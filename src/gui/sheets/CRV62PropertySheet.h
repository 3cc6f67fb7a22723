#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QPushButton;
class QTabWidget;

namespace rv {
class CInputCheck;
class CRV6200_Document;
} // namespace rv

namespace rv::gui {

class CRV62PropertyPage;

// A modal sheet with one tab per installed module ("Module n", ascending) and OK, Cancel,
// Apply and Help. It owns a page for each of the sixteen addresses; only the installed ones
// are shown, loaded and stored. Leaving a page runs its leave check, which may keep the user
// on it; OK closes only when the active page lets go.
class CRV62PropertySheet : public QDialog {
    Q_OBJECT
public:
    CRV62PropertySheet(int captionId, QWidget* parent, int initialPage,
                       std::uint16_t installedModules, CInputCheck* inputCheck);
    ~CRV62PropertySheet() override;

    std::uint16_t installedModules() const { return m_installedModules; }

    // Keeps the page for its module and shows it as a tab when the module is installed.
    void AddModulePage(std::unique_ptr<CRV62PropertyPage> page, std::uint8_t module);
    void LoadPages(CRV6200_Document& document);
    void StorePages(CRV6200_Document& document);
    std::uint8_t GetActivePageModule() const;

    CRV62PropertyPage* page(std::uint8_t module) const { return m_pages[module].get(); }
    CRV62PropertyPage* activePage() const;
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* helpButton() const { return m_help; }
    void setHelpTopic(const QString& topic) { m_helpTopic = topic; }

    int exec() override;
    void accept() override;
    void reject() override;

    // Closes with OK without running the OK step again (the command sheet closes itself
    // this way once its commands have gone out).
    void closeAccepted();

protected:
    // OK, after the active page let go; false keeps the sheet open.
    virtual bool OnOk() { return true; }
    virtual void OnApply() {}
    // Whether the window's close command (Escape, the title bar) may close the sheet.
    virtual bool closeCommandAllowed() const { return true; }

    void closeEvent(QCloseEvent* event) override;

private:
    void onCurrentChanged(int index);

    std::uint16_t m_installedModules;
    int m_initialPage;
    std::array<std::unique_ptr<CRV62PropertyPage>, 16> m_pages;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_help = nullptr;
    QString m_helpTopic;
    int m_activeIndex = -1;
    bool m_reverting = false;
    bool m_closingAccepted = false;
};

} // namespace rv::gui
