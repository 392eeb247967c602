#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/command_rules.h"
#include "app/session_state.h"
#include "app/user_prompts.h"
#include "data/report.h"
#include "data/section_index.h"

class QAction;
class QLabel;
class QPrinter;
class QToolBar;

namespace sonara4 {

class CManualeDlg;
class CSonara4_NView;
class Connection;
class ConnectionPane;
class DownloadSession;
class QtLinkClock;
class QtLinkPrompts;
class QtSerialChannel;

// Which file dialog a command wants.
enum class FileDialogKind { Open, Save };

// The main window: menu bar, toolbar, status bar with the connection pane, and the form
// view. Every command arrives here; whether it is offered is asked of the command rules
// after every change of the session, and the menus, toolbar buttons and shortcuts follow.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // prompts shows the program's messages and questions; it outlives the window.
    CMainFrame(SessionState& session, IUserPrompts& prompts, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Chooses a file for Open or Save as / Clear; returns an empty text on Cancel. By
    // default the desktop's file dialogs; tests give their own.
    using FileChooser = std::function<std::string(FileDialogKind kind)>;
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    SessionState& Session() { return m_session; }
    MainFrameState& Frame() { return m_frame; }
    const Report& CurrentReport() const { return m_report; }
    CSonara4_NView* View() const { return m_pView; }
    ConnectionPane* StatusPane() const { return m_statusPane; }
    QtLinkPrompts* LinkPrompts() const { return m_linkPrompts; }
    QToolBar* InstrumentBar() const { return m_toolBar; }
    // The action of a command number (menu item and toolbar button), or null.
    QAction* Action(int id) const;

    // Asks the command rules and enables/checks every action accordingly.
    void UpdateCommandUI();
    CommandStates EvaluateCommands() const;

    // Opens a session file as the Open command does after its dialog.
    void OpenFile(const std::string& path);

    // Commands.
    void OnFileOpen();
    void OnFileSaveAs();
    void OnFileClose();
    void OnClear();
    void OnPrinterSetup();
    void OnConnect();
    void OnDisconnect();
    void OnDownload();
    void OnRecover();
    void OnHistoryTable();
    void OnStatisticTable();
    void OnSpectrumTable();
    void OnCopyToClipboard();
    void OnSetLimit();
    void OnViewLimit();
    void OnComments();
    void OnPortSettings();
    void OnAbout();
    void OnLicence();
    void OnHandbook();
    void OnNewDocument();
    // Commands whose windows come with later versions (graphs, printing, export).
    void OnNotAvailable();

    // Loads report m_nCurReport of the session file into the table and header list.
    void LoadCurrentReport(int tableMode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateLink();
    void SetTitle(const std::string& title);
    void OnDataLoaded();
    std::string ChooseFile(FileDialogKind kind);
    void ShowReportMessages();

    SessionState& m_session;
    IUserPrompts& m_prompts;
    MainFrameState m_frame;
    Report m_report;          // the report shown; m_report.rows is m_reportRows
    SectionIndex m_index;     // section offsets of the session file

    CSonara4_NView* m_pView = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_readyLabel = nullptr;
    ConnectionPane* m_statusPane = nullptr;
    std::map<int, QAction*> m_actions;
    FileChooser m_chooseFile;

    QtSerialChannel* m_channel = nullptr;
    QtLinkClock* m_clock = nullptr;
    QtLinkPrompts* m_linkPrompts = nullptr;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<DownloadSession> m_download;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<CManualeDlg> m_handbook;
    bool m_bExitConfirmed = false;
};

}  // namespace sonara4
