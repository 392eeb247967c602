#include "gui/main_frame.h"

#include <algorithm>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include "app/command_ids.h"
#include "app/command_table.h"
#include "base/translatable_text.h"
#include "gui/after_next_paint.h"
#include "gui/app_resources.h"
#include "gui/command_icons.h"
#include "gui/connection_pane.h"
#include "link/connection.h"
#include "link/download_session.h"
#include "link/port_names.h"
#include "gui/dialogs/download_status_dialog.h"
#include "gui/dialogs/how_dump_dialog.h"
#include "gui/dialogs/retry_conn_dialog.h"
#include "gui/dialogs/wait_elab_info_dialog.h"
#include "gui/dialogs/qt_link_prompts.h"
#include "link/qt/qt_link_clock.h"
#include "link/qt/qt_serial_channel.h"
#include "gui/dialogs/handbook_window.h"
#include "gui/report_table_model.h"
#include "gui/period_analysis.h"
#include "gui/language_menu.h"
#include "gui/recent_sessions_menu.h"
#include "app/settings_files.h"
#include "gui/report_view.h"
#include "gui/start_up_warm_up.h"
#include "gui/dark_theme.h"
#include "gui/problem_text_style.h"
#include "app/dark_theme_setting.h"

namespace sonara4 {

CMainFrame::CMainFrame(SessionState& session, IUserPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_prompts(prompts), m_document(session, prompts)
{
    setObjectName(QStringLiteral("mainFrame"));
    resize(900, 600);
    setMinimumSize(500, 450);
    SetTitle("Sonara4 " + m_session.m_strModel);
    setAcceptDrops(true);
    // The theme chosen last time, before any pane is made.
    m_bDarkTheme = ReadDarkTheme(m_session.m_strWorkDir + kSettingsFileName);
    if (m_bDarkTheme) ApplyDarkTheme(true);

    // The commands and their icons first: reading the icons needs no font, so it goes on
    // while the font list is still being read at start-up (see StartUpWarmUp); the view
    // below is the first to measure text, once fontconfig's configuration is loaded.
    CreateActions();
    StartUpWarmUp::WaitForFontConfiguration();
    m_pView = new CReportView(m_session, m_frame, m_document, this);
    setCentralWidget(m_pView);
    connect(m_pView->ReportList(), &ReportListWidget::clicked, this, &CMainFrame::UpdateCommandUI,
            Qt::QueuedConnection);
    // Save Selected Reports As follows the selection, however it was made.
    connect(m_pView->ReportList()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMainFrame::UpdateCommandUI, Qt::QueuedConnection);

    WireChartMenu();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateLink();
    CreatePeriodAnalysis();
    ApplyCommandTexts();
    m_document.AddObserver(this);
    m_document.SetBusyHandler([this](bool busy) {
        if (busy) m_pLinkPrompts->ShowProcessingNotice();
        else m_pLinkPrompts->CloseProcessingNotice();
    });

    m_printCommand.m_graphPage = [this](QPainter& painter, QPrinter& printer, const std::string& title) {
        return PrintGraphPage(painter, printer, title);
    };
    m_pView->OnInitialUpdate();
    UpdateCommandUI();
    // The program's icon comes from an SVG picture, whose reading loads Qt's SVG icon engine:
    // milliseconds that the first paint need not wait for. The window, which has no icon of
    // its own, shows the application's icon from the moment it is set.
    RunAfterNextPaint(m_pView, this, [this] {
        UseProgramIcon();
        PrepareForFirstOpen();
    });
}

void CMainFrame::PrepareForFirstOpen()
{
    // Before a session is open most tool-bar buttons are grey: their enabled icons would
    // otherwise be drawn for the first time in the paint that follows the first Open.
    const qreal ratio = m_pToolBar->devicePixelRatioF();
    for (QAction* action : m_pToolBar->actions())
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            (void)action->icon().pixmap(m_pToolBar->iconSize(), ratio, mode);
    m_pLinkPrompts->PrepareProcessingNotice();
}

CMainFrame::~CMainFrame()
{
    NoteWaitingRecentSession();
    qApp->removeEventFilter(this);
    m_document.RemoveObserver(this);
    m_document.SetBusyHandler({});
    m_pPeriods.reset();
    // The download session and the connection use the channel and the clock: they go first.
    m_pDownload.reset();
    m_pConnection.reset();
    if (m_pChannel) m_pChannel->Close();
    // The view reads the document, a member of this window: it must go while the document exists.
    delete takeCentralWidget();
    m_pView = nullptr;
}

void CMainFrame::SetTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions()
{
    const Revision r = m_session.m_revision;
    for (const MenuDefinition& menu : MainMenus(r)) {
        for (int id : menu.items) {
            if (!id) continue;
            const CommandText text = TextOfCommand(id, r);
            auto* action = new QAction(QString::fromStdString(text.label), this);
            action->setObjectName(QStringLiteral("command%1").arg(id));
            action->setData(id);
            action->setIcon(CommandIcon(text.icon));
            action->setIconVisibleInMenu(false);
            m_actions[id] = action;
            const CommandHandler handler = HandlerOfCommand(id);
            if (!handler) continue;
            connect(action, &QAction::triggered, this, [this, handler] {
                (this->*handler)();
                UpdateCommandUI();
            });
        }
    }
    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_LIMIT, ID_DARK_THEME}) m_actions[id]->setCheckable(true);

    // Ctrl+A is the program's own Open key; the desktop's usual one (Ctrl+O) opens too.
    m_actions[ID_FILE_OPEN]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(QKeySequence::Open)});
    m_actions[ID_FILE_PRINT]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    auto* newDocument = new QAction(this);
    newDocument->setObjectName(QStringLiteral("newDocument"));
    newDocument->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newDocument, &QAction::triggered, this, &CMainFrame::OnNewDocument);
    addAction(newDocument);

    // Keys the program reserves without giving them a command: they do nothing.
    auto* reserved = new QAction(this);
    reserved->setObjectName(QStringLiteral("reservedKeys"));
    // Ctrl+Z is the period panel's Undo.
    reserved->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S),
                            QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C),
                            QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::ALT | Qt::Key_Backspace),
                            QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Insert),
                            QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::Key_F6),
                            QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    addAction(reserved);
}

void CMainFrame::CreateMenus()
{
    m_pRecentMenu = new RecentSessionsMenu(
        [this] {
            NoteWaitingRecentSession();
            return m_session.m_strWorkDir + kSettingsFileName;
        },
        [this](const std::string& path) { OpenSessionFrom(path); }, [this] { return CanOpenSessionFrom(); }, this);
    m_pLanguageMenu = new LanguageMenu([this] { return Language(); },
                                       [this](UiLanguage language) { SwitchLanguage(language); }, this);
    for (const MenuDefinition& definition : MainMenus(m_session.m_revision)) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(definition.title));
        m_menus.push_back(menu);
        for (int id : definition.items) {
            // File > Recent sessions stands before Exit.
            if (id == ID_APP_EXIT) {
                menu->addMenu(m_pRecentMenu);
                menu->addSeparator();
            }
            if (id) menu->addAction(m_actions[id]);
            else menu->addSeparator();
        }
        // Option > Language after the Option menu's commands.
        if (std::find(definition.items.begin(), definition.items.end(), ID_PORT_SETTINGS) != definition.items.end())
            menu->addMenu(m_pLanguageMenu);
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = addToolBar(QString());
    m_pToolBar->setObjectName(QStringLiteral("instrumentBar"));
    m_pToolBar->setIconSize(QSize(22, 22));
    m_pToolBar->setFloatable(false);
    for (int id : ToolbarButtons(m_session.m_revision)) {
        if (id) m_pToolBar->addAction(m_actions[id]);
        else m_pToolBar->addSeparator();
    }
    connect(m_pToolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateStatusBar()
{
    m_pReadyLabel = new QLabel(this);
    m_pReadyLabel->setObjectName(QStringLiteral("promptPane"));
    statusBar()->addWidget(m_pReadyLabel, 1);
    m_pStatusPane = new ConnectionPane(this);
    statusBar()->addPermanentWidget(m_pStatusPane);
}

void CMainFrame::CreateLink()
{
    const std::string workDir = m_session.m_strWorkDir;
    m_pChannel = new QtSerialChannel([workDir](const std::string& name) { return ResolvePortName(name, workDir); },
                                    this);
    m_pClock = new QtLinkClock(this);
    m_pLinkPrompts = new QtLinkPrompts(this);
    m_pConnection = std::make_unique<Connection>(m_session, *m_pChannel, *m_pClock, m_prompts, *m_pLinkPrompts);
    m_pDownload = std::make_unique<DownloadSession>(m_session, *m_pChannel, *m_pClock, m_prompts, *m_pLinkPrompts);
    m_pDownload->SetSessionFileHandler([this](const std::string& path) { OnSessionFileWritten(path); });
    m_pDownload->SetFinishedHandler([this](const DownloadResult& result) { OnDownloadFinished(result); });

    connect(m_pLinkPrompts, &QtLinkPrompts::statusPaneChanged, this,
            [this](LinkStatus status, const QString& text) { m_pStatusPane->SetState(status, text); });
    connect(m_pLinkPrompts, &QtLinkPrompts::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(m_pLinkPrompts, &QtLinkPrompts::activityChanged, this, [this](const QString& text) {
        m_strLinkActivity = text;
        ShowPromptLine();
    });
    connect(m_pLinkPrompts, &QtLinkPrompts::stopDownloadClicked, this, [this] {
        m_pDownload->StopDownload();
        UpdateCommandUI();
    });
    connect(m_pLinkPrompts, &QtLinkPrompts::abortDumpClicked, this, [this] {
        m_pDownload->AbortDump();
        UpdateCommandUI();
    });
}

CommandStates CMainFrame::EvaluateCommands() const
{
    return EvaluateCommandRules({.session = m_session,
                                 .displayMode = m_pView->DisplayMode(),
                                 .document = m_document.Facts(),
                                 .tableRowCount = m_pView->TableModel()->rowCount(),
                                 .selectedReports = m_pView->SelectedReportCount(),
                                 .graph = CurrentGraphFacts(),
                                 .toolbarVisible = !m_pToolBar->isHidden(),
                                 .statusBarVisible = !statusBar()->isHidden(),
                                 .darkTheme = m_bDarkTheme});
}

void CMainFrame::OnDocumentChanged(unsigned changes)
{
    // Another session: whatever was cut off belongs to the one before.
    if (changes & kSessionFileChanged) m_nIncompleteReport = 0;
    if (changes & (kSessionFileChanged | kSessionFileRenamed | kReportChanged)) {
        UpdateCommandUI();
        ShowPromptLine();
    }
}

void CMainFrame::ShowPromptLine()
{
    QString text = m_strLinkActivity;
    const bool incomplete = text.isEmpty() && m_nIncompleteReport > 0 &&
                            m_document.CurrentReport() == m_nIncompleteReport;
    if (incomplete)
        text = QString::fromStdString(IncompleteReportText(m_nIncompleteReport));
    if (text.isEmpty()) text = QString::fromStdString(UiText("Command", kIdlePrompt));
    m_pReadyLabel->setText(text);
    m_pReadyLabel->setStyleSheet(incomplete ? ProblemTextStyle(true) : QString());
}

void CMainFrame::UpdateCommandUI()
{
    const CommandStates states = EvaluateCommands();
    for (const auto& [id, action] : m_actions) {
        const CommandStatus status = states.Get(id);
        action->setEnabled(status.enabled);
        if (action->isCheckable()) action->setChecked(status.checked);
    }
    // A grey zoom command keeps quiet on the status line and names only itself in its tooltip:
    // its prompt would promise a zoom that cannot happen (on a bar chart, or with no band drawn).
    for (const int id : {ID_ZOOM_IN, ID_ZOOM_OUT}) {
        const auto it = m_actions.find(id);
        if (it == m_actions.end()) continue;
        const CommandText text = TextOfCommand(id, m_session.m_revision);
        const bool enabled = states.Enabled(id);
        it->second->setStatusTip(enabled ? QString::fromStdString(text.prompt) : QString());
        it->second->setToolTip(enabled ? QString::fromStdString(text.tooltip)
                                       : QString::fromStdString(text.label).remove(QLatin1Char('&')));
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A download not yet saved elsewhere would be replaced by the next one: offered first.
    if (!m_prompts.AskYesNo(UiText("Message", "Confirm Exit ?")) ||
        !OfferToSaveDownload(
            UiText("Message", "The downloaded data has not been saved.\nDo you want to save it before exiting ?"))) {
        event->ignore();
        return;
    }
    // End of the session: the port closes, the descriptor goes; nothing is written.
    m_session.m_bDownloading = false;
    if (m_pChannel) m_pChannel->Close();
    m_session.m_pInstrument.reset();
    m_session.m_bConnected = false;
    if (m_pHandbook) m_pHandbook->close();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() && mime->urls().size() == 1 && mime->urls().front().isLocalFile() && CanOpenSessionFrom())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() || !CanOpenSessionFrom()) return;
    event->acceptProposedAction();
    OpenSessionFrom(urls.front().toLocalFile().toStdString());
}

std::string CMainFrame::ChooseFile(FileDialogKind kind)
{
    if (m_chooseFile) return m_chooseFile(kind);
    QFileDialog dialog(this);
    dialog.setDefaultSuffix(QStringLiteral("sal"));
    dialog.setNameFilter(tr("Sound Analyzer files (*.sal)"));
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(tr("Report"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace sonara4
