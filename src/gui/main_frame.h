#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/command_rules.h"
#include "app/display_language.h"
#include "app/session_document.h"
#include "app/session_state.h"
#include "base/user_prompts.h"
#include "data/report.h"
#include "export/qt/export_wait_box.h"
#include "export/qt/spreadsheet_export_command.h"
#include "print/qt/report_print_command.h"
#include "session_report/qt/session_report_export_command.h"

class QAction;
class QDockWidget;
class QLabel;
class QToolBar;

namespace sonara4 {

class CManualeDlg;
class LanguageMenu;
class ProgramTranslations;
class CReportView;
class Connection;
class ConnectionPane;
class PeriodAnalysis;
class RecentSessionsMenu;
class DownloadSession;
struct DownloadResult;
class QtLinkClock;
class QtLinkPrompts;
class QtSerialChannel;

// Which file dialog a command wants.
enum class FileDialogKind { Open, Save };

// The main window: menu bar, toolbar, status bar with the connection pane, and the form
// view. Every command arrives here; whether it is offered is asked of the command rules
// after every change of the session, and the menus, toolbar buttons and shortcuts follow.
// What is loaded is the session document's, which the window owns and observes.
class CMainFrame : public QMainWindow, public IDocumentObserver {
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
    SessionDocument& Document() { return m_document; }
    const Report& CurrentReport() const { return m_document.ShownReport(); }
    CReportView* View() const { return m_pView; }
    ConnectionPane* StatusPane() const { return m_pStatusPane; }
    QtLinkPrompts* LinkPrompts() const { return m_pLinkPrompts; }
    QToolBar* InstrumentBar() const { return m_pToolBar; }
    // The period of the history shown: its panel beside the graph, its numbers and marks.
    PeriodAnalysis* Periods() const { return m_pPeriods.get(); }
    // The period panel's dock, made the first time it is asked for.
    QDockWidget* PeriodDock();
    // The Print and Export commands, whose dialog steps tests replace.
    ReportPrintCommand& PrintCommand() { return m_printCommand; }
    SpreadsheetExportCommand& ExportCommand() { return m_exportCommand; }
    SessionReportExportCommand& SessionReportCommand() { return m_sessionReportCommand; }
    // The action of a command number (menu item and toolbar button), or null.
    QAction* Action(int id) const;

    // Asks the command rules and enables/checks every action accordingly.
    void UpdateCommandUI();
    CommandStates EvaluateCommands() const;

    // Opens a session file as the Open command does after its dialog; true when opened.
    bool OpenFile(const std::string& path);
    // Opens a session file named outside the Open dialog (the command line, a file dropped on
    // the window, File > Recent sessions) through the same Open, with its checks and messages.
    // A session already loaded is let go first, a download not saved elsewhere being offered
    // to be saved as before a new download; a file that is no session leaves it loaded.
    // Nothing happens while a download runs or an instrument is connected. True when opened.
    bool OpenSessionFrom(const std::string& path);
    // Whether OpenSessionFrom may replace what is loaded now.
    bool CanOpenSessionFrom() const;
    RecentSessionsMenu* RecentMenu() const { return m_pRecentMenu; }

    // The translations the program speaks through; Option > Language switches them. Without
    // them (tests that do not ask) the window stays in the language it was made in.
    void SetTranslations(ProgramTranslations* translations);
    UiLanguage Language() const;
    // Option > Language: keeps the choice in the working folder's Sonara4.ini, switches the
    // translations and puts the menus, toolbar and status line in the new language at once.
    void SwitchLanguage(UiLanguage language);
    LanguageMenu* LanguageChoice() const { return m_pLanguageMenu; }

    void OnDocumentChanged(unsigned changes) override;

    // The member function that carries out a command of the menu bar; null for a command
    // carried elsewhere (Stop Download, by the download status dialog).
    using CommandHandler = void (CMainFrame::*)();
    static CommandHandler HandlerOfCommand(int id);

public slots:
    // Commands, named by the command table (handler).
    void OnFileOpen();
    void OnFileSaveAs();
    void OnFileSaveSelected();
    void OnFileClose();
    void OnClear();
    void OnPrinterSetup();
    void OnFilePrint();
    void OnPrintGraphSetting();
    void OnExportExcel();
    void OnExportSessionReport();
    void OnConnect();
    void OnDisconnect();
    void OnDownload();
    void OnRecover();
    void OnHistoryTable();
    void OnStatisticTable();
    void OnSpectrumTable();
    // History Graph, Leq Statistic Graph and Spectrum Graph: graph mode for the report
    // shown (the rules offer each one for its own report kind).
    void OnShowGraph();
    void OnZoomIn();
    void OnZoomOut();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnCopyToClipboard();
    void OnSetLimit();
    void OnViewLimit();
    void OnComments();
    void OnPortSettings();
    void OnAbout();
    void OnLicence();
    void OnHandbook();
    void OnDarkTheme();
    void OnNewDocument();
    void OnAppExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the table, graph or chart by the display mode; a graph window built anew is
    // watched for the input that changes what the zoom commands offer.
    void UpdateView();
    void WatchGraphPanel();
    // The bar chart's right-click Copy and Print run the main window's Copy to Clipboard and
    // Print, and are offered when those are.
    void WireChartMenu();
    // What the zoom commands read of the graph window.
    GraphFacts CurrentGraphFacts() const;
    // The graph page of the Print command in graph mode.
    bool PrintGraphPage(QPainter& painter, QPrinter& printer, const std::string& title);
    void CreateActions();
    // Texts of the actions, menus, toolbar and status line in the language spoken now.
    void ApplyCommandTexts();
    void CreateMenus();
    void CreateToolBar();
    // Runs once after the window's first paint: draws ahead what the first Open shows for
    // the first time.
    void PrepareForFirstOpen();
    void CreateStatusBar();
    void CreateLink();
    // The period panel in a dock beside the view, shown while a Leq history is.
    void CreatePeriodAnalysis();
    void UpdatePeriodDock();
    void SetTitle(const std::string& title);
    // Hands the session file a download has just written to the document.
    void OnSessionFileWritten(const std::string& path);
    void OnDownloadFinished(const DownloadResult& result);
    void StartDownload(int mode);
    // History, statistics or header-only table of the report shown.
    void ShowTable(int tableMode);
    // Close and Clear: the document lets the file go and the window shows nothing.
    void UnloadSession();
    // Before a download's only copy is given up (Exit, a new download): asks question and
    // on Yes saves a copy where the user chooses. False when the user cancelled the save
    // dialog or the copy failed: the caller then stops.
    bool OfferToSaveDownload(const std::string& question);
    std::string ChooseFile(FileDialogKind kind);
    // A session opened or saved goes to the head of File > Recent sessions.
    void NoteRecentSession(const std::string& path);
    // The note of File > Open waits until the report table has been painted, so that the
    // new session's rows show before the settings file is forced to disk. Every other use of the
    // list (a note, the menu, closing the window) writes a waiting note first.
    void NoteRecentSessionSoon(const std::string& path);
    void NoteWaitingRecentSession();

    SessionState& m_session;
    IUserPrompts& m_prompts;
    MainFrameState m_frame;
    SessionDocument m_document;

    CReportView* m_pView = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pReadyLabel = nullptr;
    ConnectionPane* m_pStatusPane = nullptr;
    std::map<int, QAction*> m_actions;
    RecentSessionsMenu* m_pRecentMenu = nullptr;
    std::vector<QMenu*> m_menus;  // the menu bar's, in the order of MainMenus
    LanguageMenu* m_pLanguageMenu = nullptr;
    ProgramTranslations* m_pTranslations = nullptr;
    std::string m_strWaitingRecentSession;
    FileChooser m_chooseFile;

    QtSerialChannel* m_pChannel = nullptr;
    QtLinkClock* m_pClock = nullptr;
    QtLinkPrompts* m_pLinkPrompts = nullptr;
    std::unique_ptr<Connection> m_pConnection;
    std::unique_ptr<DownloadSession> m_pDownload;
    ReportPrintCommand m_printCommand;          // keeps the printer and the last titles
    SpreadsheetExportCommand m_exportCommand;
    SessionReportExportCommand m_sessionReportCommand;
    QPointer<CManualeDlg> m_pHandbook;
    QDockWidget* m_pPeriodDock = nullptr;
    bool m_bPeriodDockWanted = false;
    std::unique_ptr<PeriodAnalysis> m_pPeriods;  // observes the document: goes before it
    bool m_bExitConfirmed = false;
    bool m_bDarkTheme = false;  // Option > Dark theme, read from the settings file at start
    // The status line: what the link is doing, else a word on the report shown, else "Ready".
    void ShowPromptLine();
    QString m_strLinkActivity;
    int m_nIncompleteReport = 0;  // the last report of a download that was cut off; 0 none
};

}  // namespace sonara4
