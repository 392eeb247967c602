/*
 * Builds a visible main window over a temporary folder and gives tests short ways to drive it.
 * Commands go through the window's own actions, clicks go to the report list's viewport, and
 * results are read back from the table model. The session and the prompts are shared with the
 * window, so a test can change limits or queue answers after it is built. A path must be set
 * before the command that asks the file chooser for it.
 */
#pragma once

// The main window on a copy of the five-report sample session, with recorded prompts and a
// file chooser that answers with openPath / savePath: shared by the main window's tests.
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "app/command_ids.h"
#include "gui/connection_pane.h"
#include "app/command_table.h"
#include "gui/main_frame.h"
#include "gui/dialogs/qt_link_prompts.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "gui/app_resources.h"
#include "gui/report_table_model.h"
#include "gui/report_view.h"

namespace sonara4::testing {

inline const std::string kMixed = std::string(SONARA4_FIXTURES_DIR) + "/samples/five_sections_mixed.sal";

struct MainFrameTest : ::testing::Test {
    MainFrameTest()
    {
        InitAppResources();
        session.m_strWorkDir = dir.dir();
        // Tests work on a copy, so saving over the opened file cannot alter the sample that other
        // tests read.
        std::filesystem::copy_file(kMixed, dir.file("five_sections_mixed.sal"));
        frame = std::make_unique<CMainFrame>(session, prompts);
        // The paths are read when the chooser is called, not now, so each test can set them later.
        frame->SetFileChooser([this](FileDialogKind kind) {
            return kind == FileDialogKind::Open ? openPath : savePath;
        });
        frame->resize(1000, 700);
        frame->show();
    }
    ~MainFrameTest() override
    {
        prompts.answers.assign(8, true);  // "Confirm Exit ?"
        // Destroyed explicitly, after the answers are queued: openPath and savePath are declared
        // after frame and would otherwise go before the window whose chooser reads them.
        frame.reset();
    }

    void Trigger(int id)
    {
        QAction* action = frame->Action(id);
        // A failed ASSERT leaves only Trigger, not the calling test. The check on isEnabled
        // matters because Qt ignores trigger() on a disabled action, which would look like a
        // command without effect.
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }
    void Open()
    {
        openPath = dir.file("five_sections_mixed.sal");
        Trigger(ID_FILE_OPEN);
    }
    std::set<int> EnabledCommands() const
    {
        // Only the commands in AllIds are looked at; printing, zoom and the graph commands are not
        // reported.
        std::set<int> ids;
        for (int id : AllIds())
            if (frame->Action(id)->isEnabled()) ids.insert(id);
        return ids;
    }
    static std::vector<int> AllIds()
    {
        return {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_CONNECT, ID_DISCONNECT, ID_DOWNLOAD,
                ID_CLEAR, ID_PORT_SETTINGS, ID_COMMENTS, ID_SET_LIMIT, ID_STOP_DOWNLOAD};
    }
    ReportListWidget* List() const { return frame->View()->ReportList(); }
    ReportTableModel* Table() const { return frame->View()->TableModel(); }
    // A mouse click on row r of the report list (or on empty space when r is -1).
    void ClickRow(int r, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Row -1 clicks 5 pixels above the bottom edge, so the list must be short enough to leave
        // that spot empty.
        const QPoint at = r < 0 ? QPoint(20, List()->viewport()->height() - 5)
                                : List()->visualItemRect(List()->topLevelItem(r)).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, at);
        QApplication::processEvents();
    }
    int FindRow(const QString& prefix) const
    {
        // Gives the first row whose column 0 starts with prefix, or -1.
        for (int r = 0; r < Table()->rowCount(); ++r)
            if (Table()->CellText(r, 0).startsWith(prefix)) return r;
        return -1;
    }

    TempDir dir;
    SessionState session;
    RecordingPrompts prompts;
    std::unique_ptr<CMainFrame> frame;
    std::string openPath;
    std::string savePath;
};

}  // namespace sonara4::testing
