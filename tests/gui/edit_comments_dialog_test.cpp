#include "gui/dialogs/edit_comments_dialog.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <filesystem>
#include <string>

#include "app/session_document.h"
#include "data/comments_store.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4 {
namespace {

class EditCommentsDialogTest : public ::testing::Test {
protected:
    EditCommentsDialogTest()
    {
        std::filesystem::copy_file(SONARA4_FIXTURES_DIR "/samples/single_data_sl4420.sal", session);
        state.m_strWorkDir = dir.dir();
        document.Read(session);
    }

    std::string StoredComments()
    {
        std::string description;
        return GetFileComments(session, description, prompts);
    }

    static QPlainTextEdit* Edit(CViewEditCommentsDlg& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("comments"));
    }

    static void PressOk(CViewEditCommentsDlg& dialog)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    testing::TempDir dir;
    std::string session = dir.file("session.sal");
    testing::RecordingPrompts prompts;
    SessionState state;
    SessionDocument document{state, prompts};
};

TEST_F(EditCommentsDialogTest, TypedCommentIsStoredInLinesOf100WithoutSlashes)
{
    CViewEditCommentsDlg dialog(document);
    EXPECT_EQ(dialog.windowTitle(), "Edit Comments");
    dialog.show();
    QLabel* note = dialog.findChild<QLabel*>(QStringLiteral("slashNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    // 250 characters reach the field; the slashes typed among them do not, and the user is told.
    const QString typed = QString(120, 'a') + "//" + QString(80, 'b') + "/" + QString(50, 'c');
    QTest::keyClicks(Edit(dialog), typed);
    EXPECT_EQ(Edit(dialog)->toPlainText(), QString(120, 'a') + QString(80, 'b') + QString(50, 'c'));
    EXPECT_TRUE(note->isVisible());
    PressOk(dialog);

    const std::string expected = std::string(100, 'a') + "\r\n" + std::string(20, 'a') + std::string(80, 'b') +
                                 "\r\n" + std::string(50, 'c');
    EXPECT_EQ(StoredComments(), "\r\n\r\n" + expected + "\r\n\r\n");
    EXPECT_TRUE(prompts.messages.empty());

    // Opened again, the field shows the stored lines and OK stores them unchanged.
    CViewEditCommentsDlg again(document);
    EXPECT_EQ(Edit(again)->toPlainText().toStdString(), std::string(100, 'a') + "\n" + std::string(20, 'a') +
                                                            std::string(80, 'b') + "\n" + std::string(50, 'c'));
    PressOk(again);
    EXPECT_EQ(StoredComments(), "\r\n\r\n" + expected + "\r\n\r\n");
}

TEST_F(EditCommentsDialogTest, PastedSlashesAreLeftOutAndCancelStoresNothing)
{
    const std::string before = testing::ReadBytes(session);
    CViewEditCommentsDlg dialog(document);
    dialog.show();
    QApplication::clipboard()->setText(QStringLiteral("noise ////// level"));
    Edit(dialog)->paste();
    EXPECT_EQ(Edit(dialog)->toPlainText(), "noise  level");
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("slashNote"))->isVisible());
    dialog.reject();
    EXPECT_EQ(testing::ReadBytes(session), before);
}

}  // namespace
}  // namespace sonara4
