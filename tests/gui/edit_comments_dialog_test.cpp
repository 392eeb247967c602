/*
 * Drives the comment editor on a copy of a sample session and then reads the comments back from
 * the file. The fixture loads the copy into a SessionDocument, the dialog edits that document, and
 * pressing OK writes the text to disk. The tests cover how long text is cut into lines and how a
 * text with four slashes in a row is held back.
 */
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
        // The sample is copied because OK writes into the session file; the original has to stay
        // as it is for other tests.
        std::filesystem::copy_file(SONARA4_FIXTURES_DIR "/samples/single_data_sl4420.sal", session);
        state.m_strWorkDir = dir.dir();
        document.Read(session);
    }

    std::string StoredComments()
    {
        // Reads the file again instead of asking the document, so the tests see what was really
        // stored. The description is filled in by the call and not used.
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

    // The order of these members matters: the path needs the folder, and the document needs the
    // state and the prompts, so each is built after what it uses and destroyed before it.
    testing::TempDir dir;
    std::string session = dir.file("session.sal");
    testing::RecordingPrompts prompts;
    SessionState state;
    SessionDocument document{state, prompts};
};

TEST_F(EditCommentsDialogTest, TypedCommentIsStoredInLinesOf100WithItsSlashes)
{
    CViewEditCommentsDlg dialog(document);
    EXPECT_EQ(dialog.windowTitle(), "Edit Comments");
    dialog.show();
    QLabel* note = dialog.findChild<QLabel*>(QStringLiteral("markerNote"));
    ASSERT_NE(note, nullptr);
    // 250 characters with single and triple slashes: every one of them is typed and stored.
    const QString typed = QString(116, 'a') + "1/3 octave" + QString(72, 'b') + "a///b" + QString(47, 'c');
    // The parts add up to 116 + 10 + 72 + 5 + 47 = 250 characters. The triple slash takes
    // positions 199 to 201, so the cut at 200 leaves one slash at the end of the second line and
    // two at the start of the third.
    QTest::keyClicks(Edit(dialog), typed);
    EXPECT_EQ(Edit(dialog)->toPlainText(), typed);
    EXPECT_FALSE(note->isVisible());
    PressOk(dialog);

    const std::string text = typed.toStdString();
    const std::string expected = text.substr(0, 100) + "\r\n" + text.substr(100, 100) + "\r\n" + text.substr(200);
    EXPECT_EQ(StoredComments(), "\r\n\r\n" + expected + "\r\n\r\n");
    EXPECT_TRUE(prompts.messages.empty());

    // Opened again, the field shows the stored lines and OK stores them unchanged.
    CViewEditCommentsDlg again(document);
    // The stored line ends come back as plain line breaks. No line is longer than 100, so a second
    // OK must not cut or add anything.
    EXPECT_EQ(Edit(again)->toPlainText().toStdString(),
              text.substr(0, 100) + "\n" + text.substr(100, 100) + "\n" + text.substr(200));
    PressOk(again);
    EXPECT_EQ(StoredComments(), "\r\n\r\n" + expected + "\r\n\r\n");
}

TEST_F(EditCommentsDialogTest, FourSlashesInARowAreRefusedWithTheReasonUntilBroken)
{
    const std::string before = testing::ReadBytes(session);
    CViewEditCommentsDlg dialog(document);
    dialog.show();
    QApplication::clipboard()->setText(QStringLiteral("noise ////// level"));
    Edit(dialog)->paste();
    EXPECT_EQ(Edit(dialog)->toPlainText(), "noise ////// level");
    QLabel* note = dialog.findChild<QLabel*>(QStringLiteral("markerNote"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("four slashes in a row")) << note->text().toStdString();
    // Lets the layout make room for the note that has just appeared; only then are the positions
    // compared below meaningful.
    QApplication::processEvents();
    EXPECT_GT(note->geometry().top(), Edit(dialog)->geometry().bottom()) << "the note covers no text";
    PressOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The whole file is compared byte by byte, so a refused OK may not change anything in it, not
    // just the comments.
    EXPECT_EQ(testing::ReadBytes(session), before);

    // Two slashes on each side of a line end never meet: that text is stored.
    Edit(dialog)->setPlainText(QStringLiteral("noise //\n// level"));
    EXPECT_FALSE(note->isVisible());
    PressOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(StoredComments(), "\r\n\r\nnoise //\r\n// level\r\n\r\n");
}

}  // namespace
}  // namespace sonara4
