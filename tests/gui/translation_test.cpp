// The desktop program in each of its languages: every menu text and the messages of a table
// of commands are Italian in the Italian run and today's English in the English run.
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "analysis/period_numbers.h"
#include "app/command_ids.h"
#include "app/display_language.h"
#include "base/file_problem.h"
#include "graph/graph_legend.h"
#include "graph/graph_wnd.h"
#include "gui/dialogs/hours_table_dialog.h"
#include "gui/period_analysis.h"
#include "gui/period_panel.h"
#include "main_frame_fixture.h"
#include "report_graph/qt/chart_layout.h"
#include "report_graph/report_graph_legend.h"
#include "gui/app_resources.h"
#include "gui/language_menu.h"
#include "gui/main_frame.h"
#include "gui/program_translations.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4::testing {
namespace {

// Texts that are the same words in both languages: the File menu, the ? menu, and each
// language's own name in Option > Language.
const std::set<QString> kSameInBoth = {QStringLiteral("&File"), QStringLiteral("&?"), QStringLiteral("&English"),
                                       QStringLiteral("&Italiano"), QStringLiteral("English"), QStringLiteral("Italiano")};

struct LanguageRun {
    std::map<QString, QString> texts;  // "where" -> text: menu titles, items, prompts, tooltips
    std::vector<std::string> messages;   // what the commands of the table said, in order
};

// The main window of one build in one language: collects its menu texts, then runs the
// commands of the table and records what they say.
LanguageRun RunInLanguage(Revision revision, UiLanguage language)
{
    InitAppResources();
    ProgramTranslations translations;
    EXPECT_TRUE(translations.Apply(language));
    TempDir dir;
    SessionState session;
    session.m_revision = revision;
    session.m_strWorkDir = dir.dir();
    RecordingPrompts prompts;
    LanguageRun run;
    {
        CMainFrame frame(session, prompts);
        frame.SetTranslations(&translations);
        frame.show();
        const std::function<void(QMenu*, const QString&)> collect = [&](QMenu* menu, const QString& where) {
            run.texts[where] = menu->title();
            // Entries of recent sessions are paths: not the program's words.
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                const QString at = where + QLatin1Char('/') + QString::number(menu->actions().indexOf(item));
                if (item->menu()) {
                    collect(item->menu(), at);
                    continue;
                }
                run.texts[at] = item->text();
                if (!item->statusTip().isEmpty()) run.texts[at + QStringLiteral(" prompt")] = item->statusTip();
                if (!item->toolTip().isEmpty()) run.texts[at + QStringLiteral(" tooltip")] = item->toolTip();
            }
        };
        for (QAction* menuAction : frame.menuBar()->actions())
            collect(menuAction->menu(), QString::number(frame.menuBar()->actions().indexOf(menuAction)));
        run.texts[QStringLiteral("status line")] = frame.findChild<QLabel*>(QStringLiteral("promptPane"))->text();

        // The table of commands: an Open of a file that is no session, of a file that is not
        // there, a Connect with no serial device, Recover (answered No) and Exit (answered No).
        const std::string notSession = dir.file("notes.sal");
        std::ofstream(notSession) << "no banner here\n";
        std::string openPath;
        frame.SetFileChooser([&openPath](FileDialogKind) { return openPath; });
        for (const std::string& path : {notSession, dir.file("missing.sal")}) {
            openPath = path;
            frame.Action(ID_FILE_OPEN)->trigger();
        }
        qputenv("SONARA4_COM1", QByteArray(dir.file("no-such-device").c_str()));
        session.m_port.m_nComPort = 1;
        session.m_port.m_bAutoDetect = false;
        frame.Action(ID_CONNECT)->trigger();
        qunsetenv("SONARA4_COM1");
        prompts.answers = {false, false};
        frame.OnRecover();
        frame.close();
        run.messages = prompts.messages;
        run.messages.insert(run.messages.end(), prompts.questions.begin(), prompts.questions.end());
        prompts.answers.assign(8, true);
    }
    return run;
}

class TranslationTest : public ::testing::TestWithParam<Revision> {};

TEST_P(TranslationTest, EveryMenuTextAndMessageIsItalianInTheItalianRunAndTodaysEnglishInTheEnglishRun)
{
    const LanguageRun english = RunInLanguage(GetParam(), UiLanguage::English);
    const LanguageRun italian = RunInLanguage(GetParam(), UiLanguage::Italian);

    // The English texts are today's.
    EXPECT_EQ(english.texts.at(QStringLiteral("0")), QStringLiteral("&File"));
    EXPECT_EQ(english.texts.at(QStringLiteral("0/0")), QStringLiteral("&Open"));
    EXPECT_EQ(english.texts.at(QStringLiteral("0/3")), QStringLiteral("E&xport to Excel"));
    EXPECT_EQ(english.texts.at(QStringLiteral("1")), QStringLiteral("&Instrument"));
    EXPECT_EQ(english.texts.at(QStringLiteral("status line")), QStringLiteral("Ready"));

    ASSERT_EQ(italian.texts.size(), english.texts.size());
    for (const auto& [where, text] : english.texts) {
        const QString& translated = italian.texts.at(where);
        EXPECT_FALSE(translated.trimmed().isEmpty()) << where.toStdString();
        if (!kSameInBoth.count(text)) {
            EXPECT_NE(translated, text) << where.toStdString() << ": still English";
        }
    }
    EXPECT_EQ(italian.texts.at(QStringLiteral("1")), QStringLiteral("&Strumento"));
    EXPECT_EQ(italian.texts.at(QStringLiteral("0/3")), QStringLiteral("Esporta in E&xcel"));

    // The same commands said the same number of things, each in its language.
    ASSERT_EQ(english.messages.size(), italian.messages.size());
    ASSERT_GE(english.messages.size(), 5u);
    EXPECT_EQ(english.messages[0], "ERROR: Instrument type not found in selected file");
    for (size_t i = 0; i < english.messages.size(); ++i) {
        // The first line is the program's own words; what follows may name a file or a system error.
        const std::string first = english.messages[i].substr(0, english.messages[i].find('\n'));
        EXPECT_FALSE(italian.messages[i].empty());
        EXPECT_EQ(italian.messages[i].find(first), std::string::npos) << english.messages[i];
    }
    EXPECT_EQ(italian.messages.back(), "Confermi l'uscita?");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, TranslationTest, ::testing::Values(Revision::New, Revision::Old));

TEST(TranslationMenus, ItalianMenusHaveDistinctAccessKeysAndLanguageSwitchesAtOnce)
{
    InitAppResources();
    ProgramTranslations translations;
    TempDir dir;
    SessionState session;
    session.m_strWorkDir = dir.dir();
    std::ofstream(dir.file("Sonara4.ini")) << "HANDBOOK = Help_Sonara4\\HomeSA4.htm\nPRINT_GRAPH_TYPE=AUTO\n";
    RecordingPrompts prompts;
    CMainFrame frame(session, prompts);
    frame.SetTranslations(&translations);
    ASSERT_EQ(frame.Language(), UiLanguage::English);

    // Option > Language > Italiano: at once, and kept in Sonara4.ini beside the other lines.
    frame.LanguageChoice()->ActionOf(UiLanguage::Italian)->trigger();
    EXPECT_EQ(frame.Language(), UiLanguage::Italian);
    EXPECT_EQ(ReadLanguageSetting(dir.file("Sonara4.ini")), UiLanguage::Italian);
    std::ifstream kept(dir.file("Sonara4.ini"));
    const std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptText, "HANDBOOK = Help_Sonara4\\HomeSA4.htm\r\nPRINT_GRAPH_TYPE=AUTO\r\nLANGUAGE=ITA\r\n");
    EXPECT_EQ(frame.Action(ID_FILE_OPEN)->text(), QStringLiteral("&Apri"));
    EXPECT_TRUE(frame.LanguageChoice()->ActionOf(UiLanguage::Italian)->isChecked());

    for (QAction* menuAction : frame.menuBar()->actions()) {
        std::set<int> keys;
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator()) continue;
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (menuAction->text() == "&Visualizza" || menuAction->text() == QStringLiteral("&Utilità")) {
                EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
            }
            if (!key.isEmpty()) {
                EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << item->text().toStdString();
            }
        }
    }

    frame.LanguageChoice()->ActionOf(UiLanguage::English)->trigger();
    EXPECT_EQ(frame.Action(ID_FILE_OPEN)->text(), QStringLiteral("&Open"));
    EXPECT_EQ(ReadLanguageSetting(dir.file("Sonara4.ini")), UiLanguage::English);
    prompts.answers.assign(8, true);
}

// The translation file in the tree: every text has its Italian, with the same placeholders.
TEST(TranslationFile, EveryTextHasAnItalianTranslationWithItsPlaceholders)
{
    QFile file(QStringLiteral(SONARA4_TS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        ++messages;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString translation = xml.readElementText();
        EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
        EXPECT_FALSE(translation.trimmed().isEmpty()) << source.toStdString();
        for (const QString& mark : {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"), QStringLiteral("&&")})
            EXPECT_EQ(source.count(mark), translation.count(mark)) << source.toStdString();
        EXPECT_EQ(source.count(QLatin1Char('&')) > 0, translation.count(QLatin1Char('&')) > 0) << source.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0);
}

// The words that the layers without Qt give the window, in the Italian run: the history graph's
// legend on the screen and on paper, the period panel's rows, notes and the problem of a time
// it cannot read, the Hours and Lden table, a chart's note and a file's problem. English words
// that must not be left in any of them (quantity names, units and the instrument's own texts
// may stay).
TEST_F(MainFrameTest, TheTextsOfTheLayersWithoutQtAreItalianInTheItalianRun)
{
    ProgramTranslations translations;
    ASSERT_TRUE(translations.Apply(UiLanguage::Italian));
    const auto noEnglish = [](const std::string& text) {
        for (const char* word : {"Channel", "Upper", "Lower", "UnderFlow", "range", " at", "level", "Hour", "Day", "Evening",
                                 "no time", "not found", "Hatched", "counted", "hold"})
            EXPECT_EQ(text.find(word), std::string::npos) << '"' << word << "\" in \"" << text << '"';
        EXPECT_FALSE(text.empty());
    };

    Open();
    ClickRow(3);  // section 2, the Leq history
    session.m_upperLimits[0] = "66";
    session.m_lowerLimits[0] = "62";
    session.m_bLimitsShown = true;
    frame->Document().Reload();
    Trigger(ID_HISTORY_GRAPH);
    const CGraphWnd& graphs = *frame->View()->GraphModel();
    const std::vector<GraphLegendEntry> legend = GraphLegendEntries(graphs);
    ASSERT_EQ(legend.size(), 4u);  // data, range, upper and lower limit
    for (const GraphLegendEntry& entry : legend) noEnglish(entry.text);
    const std::vector<GraphLegendEntry> printed = PrintedLegendEntries(graphs, {"CH1"});
    ASSERT_EQ(printed.size(), 4u);
    for (std::size_t i = 1; i < printed.size(); ++i) noEnglish(printed[i].text);

    // The whole report: three levels under range, the period of 10:30:01-10:30:03 by hand, then
    // a time the panel cannot read.
    auto* panel = frame->PeriodDock()->findChild<PeriodPanel*>();
    frame->Periods()->SetPeriod(frame->Periods()->Whole());
    QTableWidget* numbers = panel->NumbersTable();
    ASSERT_GT(numbers->rowCount(), 10);
    for (int r = 0; r < numbers->rowCount(); ++r) noEnglish(numbers->verticalHeaderItem(r)->text().toStdString());
    auto* notes = panel->findChild<QLabel*>(QStringLiteral("periodNotes"));
    noEnglish(notes->text().toStdString());
    EXPECT_NE(notes->text().indexOf(QStringLiteral("3 livelli")), -1) << notes->text().toStdString();
    panel->findChild<QLineEdit*>(QStringLiteral("periodFrom"))->setText(QStringLiteral("soon"));
    panel->findChild<QPushButton*>(QStringLiteral("setPeriod"))->click();
    const QString problem = panel->findChild<QLabel*>(QStringLiteral("periodProblem"))->text();
    noEnglish(problem.toStdString());
    EXPECT_NE(problem.indexOf(QStringLiteral("'soon'")), -1) << problem.toStdString();

    panel->findChild<QPushButton*>(QStringLiteral("hourlyTable"))->click();
    auto* hours = panel->findChild<HoursTableDialog*>();
    ASSERT_NE(hours, nullptr);
    QTableWidget* table = hours->Table();
    for (int c = 0; c < table->columnCount(); ++c) noEnglish(table->horizontalHeaderItem(c)->text().toStdString());
    for (int r = 0; r + 1 < table->rowCount(); ++r) noEnglish(table->item(r, 0)->text().toStdString());
    for (const QLabel* label : hours->findChildren<QLabel*>()) noEnglish(label->text().toStdString());
    hours->close();

    ChartModel chart;
    chart.min = 60.0;
    chart.items.push_back({"60", 60.0f, {0, 0, 255}, -1, true});
    noEnglish(UnderRangeNote(chart).toStdString());
    noEnglish(CannotWriteLine("/tmp/x.pdf", ENOENT));

    // English again: today's words, as the command-line tool writes them.
    translations.Apply(UiLanguage::English);
    EXPECT_EQ(CannotWriteLine("/tmp/x.pdf", ENOENT), "Cannot write /tmp/x.pdf: not found");
    EXPECT_EQ(UnderRangeNote(chart), QStringLiteral("Hatched bars: under range, at or below 60 dB"));
    PeriodNumbers few;
    few.levels = 2;
    few.underRange = 1;
    few.overRange = 2;
    EXPECT_EQ(PeriodNotes(few, UiText),
              std::vector<std::string>{"1 level under range and 2 levels over range: Leq is neither an upper nor a "
                                       "lower bound"});
}

}  // namespace
}  // namespace sonara4::testing
