// sonara4-screenshots: pictures of the desktop program's main states and dialogs, drawn
// offscreen, for the README and for review. Usage:
//   sonara4-screenshots OUT_DIR WORK_DIR [WIDTHxHEIGHT [SUFFIX]]
// where WORK_DIR holds Sonara4.ini, port.ini, License.txt, Help_Sonara4 and a session file
// named sample.sal; the main window has the size given (1100x720 by default) and every
// picture's name ends with SUFFIX. When WORK_DIR's Sonara4.ini chooses the dark theme
// ("DARK_THEME=1"), only the dark set is drawn: a table, the graphs and charts, the period
// panel, two dialogs and the handbook, each name starting with "dark_".
// With an Italian locale (LANG=it_IT.UTF-8) the program speaks Italian and a handful of
// pictures is taken: the window, two menus open, the period panel and two dialogs.
#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>

#include "base/qt/dialog_title_fit.h"
#include "base/user_prompts.h"
#include "app/command_ids.h"
#include "app/dark_theme_setting.h"
#include "gui/main_frame.h"
#include "app/settings_files.h"
#include "gui/dialogs/download_status_dialog.h"
#include "gui/dialogs/handbook_window.h"
#include "gui/dialogs/how_dump_dialog.h"
#include "gui/dialogs/qt_link_prompts.h"
#include "gui/dialogs/retry_conn_dialog.h"
#include "gui/dialogs/wait_elab_info_dialog.h"
#include "gui/app_resources.h"
#include "graph/graph_commands.h"
#include "graph/graph_wnd.h"
#include "graph/qt/graph_base_class.h"
#include "graph/qt/graph_property_sheet.h"
#include "graph/qt/graph_window.h"
#include "graph/qt/points_bar.h"
#include "gui/period_analysis.h"
#include "gui/program_style.h"
#include "gui/program_translations.h"
#include "gui/report_view.h"

namespace {

using namespace sonara4;

QString g_out;
QString g_suffix;
bool g_dark = false;

// The pictures of the dark set.
bool InDarkSet(const QString& name)
{
    static const std::set<QString> kDarkSet = {
        "report_leq_history", "graph_leq_history_period", "chart_leq_statistic", "chart_spectrum",
        "graph_reverb",       "dialog_graph_properties",  "dialog_set_limit",    "dialog_handbook"};
    return kDarkSet.count(name) > 0;
}

void Save(QWidget* w, const QString& name)
{
    if (g_dark && !InDarkSet(name)) return;
    // Layouts and scroll ranges settle over a few turns of the event loop.
    for (int turn = 0; turn < 5; ++turn) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const QString path = g_out + "/" + (g_dark ? "dark_" : "") + name + g_suffix + ".png";
    if (!w->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// Grabs the modal dialog a command opens, then closes it.
void SaveDialogOf(QAction* action, const QString& name)
{
    QTimer::singleShot(500, [name] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            Save(dialog, name);
            dialog->reject();
        }
    });
    action->trigger();
}

// Switches the report shown to its graph or chart, and keeps a picture of the window and,
// when named, of what Copy to Clipboard puts on the clipboard.
void ShowGraph(CMainFrame& frame, int command, const QString& name, const char* clipboardName)
{
    frame.UpdateCommandUI();
    frame.Action(command)->trigger();
    Save(&frame, name);
    if (clipboardName && !g_dark) {
        const QString path = g_out + "/" + clipboardName + g_suffix + ".png";
        if (!frame.View()->GraphPicture().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        else std::printf("%s\n", qPrintable(path));
    }
}

// The period panel with a period chosen and an event excluded ("lorry"), taken back after.
void SavePeriodPanel(CMainFrame& frame, const QString& name)
{
    PeriodAnalysis& periods = *frame.Periods();
    periods.SetPeriod({2.0, 4.0});
    periods.ExcludePeriod();
    periods.RenameExclusion(0, "lorry");
    periods.SetPeriod({1.0, 7.0});
    // The first block only: the second starts a quarter of an hour later.
    CGraphWnd* graphs = frame.View()->GraphModel();
    const AxisRanges ranges = graphs->Ranges();
    graphs->SetAxisRange(-0.5, 9.0, ranges.yFrom, ranges.yTo, true);
    Save(&frame, name);
    graphs->SetAxisRange(ranges.xFrom, ranges.xTo, ranges.yFrom, ranges.yTo, true);
    periods.UndoStack().setIndex(0);
    periods.SetPeriod(periods.Whole());
}

// The graph's property sheet (Axis page, with its "Time axis"), opened from the Points bar
// and closed without a change.
void SaveGraphProperties(CMainFrame& frame, const QString& name)
{
    CPointViewBar* bar = frame.View()->GraphWnd()->PointsBar();
    bar->m_runSheet = [name](GraphPropertySheet& sheet) {
        sheet.show();
        Save(&sheet, name);
        return false;
    };
    DispatchGraphCommand(bar, ID_GRAPH_PROPERTIES);
    bar->m_runSheet = nullptr;
}

// The Hours and Lden table of the period panel's whole report, closed after.
void SaveHoursTable(CMainFrame& frame, const QString& name)
{
    frame.findChild<QPushButton*>(QStringLiteral("hourlyTable"))->click();
    if (auto* table = frame.findChild<QDialog*>(QStringLiteral("hoursTableDialog"))) {
        Save(table, name);
        table->close();
    }
}

// Shows report (1 = the first) of the list.
void SelectReport(CMainFrame& frame, int report)
{
    ReportListWidget* list = frame.View()->ReportList();
    list->clearSelection();
    list->topLevelItem((report - 1) * 3)->setSelected(true);
    emit list->clicked(false);
    QApplication::processEvents();
    frame.UpdateCommandUI();
}

// The old revision's graphs: its measuring range lies 10 dB lower, and its reverberation
// program is 3.
void SaveOldRevisionGraphs(const std::string& workDir, QSize size)
{
    const char* locale = std::getenv("LANG");
    ProgramTranslations translations;
    translations.Apply(LanguageOfLocale(locale ? locale : ""));

    QuietPrompts prompts;
    SessionState session;
    session.m_revision = Revision::Old;
    session.m_strWorkDir = workDir;
    CMainFrame frame(session, prompts);
    frame.resize(size);
    frame.show();
    frame.OpenFile(workDir + "sample_old.sal");
    const struct {
        int report;
        const char* name;
    } shots[] = {{2, "graph_leq_history_old"}, {3, "graph_reverb_old"}};
    for (const auto& shot : shots) {
        SelectReport(frame, shot.report);
        ShowGraph(frame, ID_HISTORY_GRAPH, shot.name, nullptr);
    }
    frame.Action(ID_FILE_CLOSE)->trigger();
}

}  // namespace

// The menu bar's menu at index, open under its title.
void SaveMenu(CMainFrame& frame, int index, const QString& name)
{
    QAction* title = frame.menuBar()->actions().at(index);
    QMenu* menu = title->menu();
    frame.UpdateCommandUI();
    menu->popup(frame.mapToGlobal(frame.menuBar()->actionGeometry(title).bottomLeft()));
    Save(menu, name);
    menu->hide();
}

// The pictures of the program in Italian.
void SaveItalianSet(CMainFrame& frame, SessionState& session)
{
    frame.OpenFile(session.m_strWorkDir + "sample.sal");
    SelectReport(frame, 2);
    Save(&frame, "it_report_leq_history");
    SaveMenu(frame, 0, "it_menu_file");
    SaveMenu(frame, 2, "it_menu_view");
    SaveMenu(frame, 4, "it_menu_option");
    ShowGraph(frame, ID_HISTORY_GRAPH, "it_graph_leq_history", nullptr);
    SavePeriodPanel(frame, "it_graph_leq_history_period");
    SaveHoursTable(frame, "it_dialog_hours_lden");
    SaveGraphProperties(frame, "it_dialog_graph_properties");
    frame.Action(ID_STATISTIC_TABLE)->trigger();
    ShowGraph(frame, ID_STATISTIC_GRAPH, "it_chart_leq_statistic", nullptr);
    frame.Action(ID_HISTORY_TABLE)->trigger();
    SaveDialogOf(frame.Action(ID_SET_LIMIT), "it_dialog_set_limit");
    SelectReport(frame, 3);
    ShowGraph(frame, ID_SPECTRUM_GRAPH, "it_chart_spectrum", nullptr);
    SelectReport(frame, 4);
    ShowGraph(frame, ID_HISTORY_GRAPH, "it_graph_reverb", nullptr);
    SaveDialogOf(frame.Action(ID_COMMENTS), "it_dialog_comments");
    SaveDialogOf(frame.Action(ID_APP_ABOUT), "it_dialog_about");
    frame.Action(ID_FILE_CLOSE)->trigger();
    SaveDialogOf(frame.Action(ID_PORT_SETTINGS), "it_dialog_port_settings");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Drawn in the style the program draws in.
    UseProgramStyle(QApplication::style()->name());
    InstallDialogTitleFit(app);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sonara4-screenshots OUT_DIR WORK_DIR [WIDTHxHEIGHT [SUFFIX]]\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    InitAppResources();

    const char* locale = std::getenv("LANG");
    ProgramTranslations translations;
    translations.Apply(LanguageOfLocale(locale ? locale : ""));

    QuietPrompts prompts;
    SessionState session;
    readSettingsFile(session, argv[2], prompts);
    readPortFile(session, prompts);
    g_dark = ReadDarkTheme(session.m_strWorkDir + kSettingsFileName);
    CMainFrame frame(session, prompts);
    QSize size(1100, 720);
    if (argc > 3) {
        const QStringList parts = QString::fromLocal8Bit(argv[3]).split('x');
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    if (argc > 4) g_suffix = QString::fromLocal8Bit(argv[4]);
    frame.resize(size);
    frame.show();
    if (translations.Language() == UiLanguage::Italian) {
        frame.SetTranslations(&translations);
        SaveItalianSet(frame, session);
        return 0;
    }
    Save(&frame, "idle");

    frame.OpenFile(session.m_strWorkDir + "sample.sal");
    const char* names[] = {"report_single_data", "report_leq_history", "report_spectrum", "report_reverb"};
    for (int report = 0; report < 4; ++report) {
        CReportView* view = frame.View();
        view->ReportList()->clearSelection();
        view->ReportList()->topLevelItem(report * 3)->setSelected(true);
        emit view->ReportList()->clicked(false);
        QApplication::processEvents();
        frame.UpdateCommandUI();
        Save(&frame, names[report]);
        if (report == 1) {
            session.m_upperLimits[0] = "66";
            session.m_bLimitsShown = true;
            frame.Document().Reload();
            Save(&frame, "report_leq_history_limits");
            // The graph of the two blocks (a break between them) with the upper limit line.
            ShowGraph(frame, ID_HISTORY_GRAPH, "graph_leq_history_limits", "clipboard_leq_history");
            SavePeriodPanel(frame, "graph_leq_history_period");
            SaveGraphProperties(frame, "dialog_graph_properties");
            frame.Action(ID_HISTORY_TABLE)->trigger();
            session.m_bLimitsShown = false;
            frame.UpdateCommandUI();
            SaveDialogOf(frame.Action(ID_SET_LIMIT), "dialog_set_limit");
            frame.Action(ID_STATISTIC_TABLE)->trigger();
            Save(&frame, "report_leq_statistic");
            ShowGraph(frame, ID_STATISTIC_GRAPH, "chart_leq_statistic", nullptr);
        }
        if (report == 2) ShowGraph(frame, ID_SPECTRUM_GRAPH, "chart_spectrum", "clipboard_spectrum");
        if (report == 3) ShowGraph(frame, ID_HISTORY_GRAPH, "graph_reverb", nullptr);
    }
    SaveDialogOf(frame.Action(ID_COMMENTS), "dialog_comments");
    SaveDialogOf(frame.Action(ID_APP_ABOUT), "dialog_about");
    SaveDialogOf(frame.Action(ID_LICENCE), "dialog_licence");
    frame.Action(ID_HANDBOOK)->trigger();
    if (auto* handbook = frame.findChild<CManualeDlg*>()) Save(handbook, "dialog_handbook");

    frame.Action(ID_FILE_CLOSE)->trigger();
    SaveDialogOf(frame.Action(ID_PORT_SETTINGS), "dialog_port_settings");

    // The download's windows, as a download shows them.
    session.m_bDownloading = true;
    frame.UpdateCommandUI();
    QtLinkPrompts* link = frame.LinkPrompts();
    link->ShowDownloadStatus();
    link->UpdateDownloadStatus(1234, 6);
    link->UpdateTransfer({74040, 6500});
    Save(&frame, "downloading");
    Save(link->DownloadStatus(), "dialog_download_status");
    link->ShowManualDumpInstructions();
    Save(link->ManualDumpInstructions(), "dialog_manual_dump");
    link->CloseManualDumpInstructions();
    link->CloseDownloadStatus();
    link->ShowProcessingNotice();
    Save(link->ProcessingNotice(), "dialog_processing");
    link->CloseProcessingNotice();
    link->ShowRetryNotice();
    Save(link->RetryNotice(), "dialog_retry");
    link->CloseRetryNotice();
    session.m_bDownloading = false;
    if (!g_dark) SaveOldRevisionGraphs(session.m_strWorkDir, size);
    return 0;
}
