#include "gui/qt_user_prompts.h"

#include <gtest/gtest.h>

#include <memory>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "gui/app_resources.h"

namespace sonara4 {
namespace {

// Runs ask() while a message box is open, checks its caption, text and icon, and closes
// it with the given button.
template <typename Ask>
auto Answer(Ask ask, const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButton press)
{
    // The check runs inside the box's own event loop; if ask() opened no box it never runs,
    // and the flag says so.
    auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *answered = true;
        EXPECT_EQ(box->windowTitle(), "Sonara4");
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->icon(), icon);
        EXPECT_FALSE(box->windowIcon().isNull()) << "the box shows without the program's icon";
        ASSERT_NE(box->button(press), nullptr);
        QTest::mouseClick(box->button(press), Qt::LeftButton);
    });
    const auto result = ask();
    EXPECT_TRUE(*answered) << "no message box opened for: " << text.toStdString();
    QApplication::processEvents();  // a timer left over from a box that never opened ends here
    return result;
}

TEST(MessageDialogTest, MessagesKeepTheirTextAndIcon)
{
    // A message before the main window's first paint still carries the program's icon.
    InitAppResources();
    QApplication::setWindowIcon(QIcon());
    QtUserPrompts prompts;
    const std::string warning = "Warning : Instrument not responding.\nPlease check port settings";
    Answer([&] { prompts.ShowMessage(warning, MessageIcon::Warning); return 0; }, QString::fromStdString(warning),
           QMessageBox::Warning, QMessageBox::Ok);
    Answer([&] { prompts.ShowMessage("Error : fail opening COM port.", MessageIcon::Error); return 0; },
           "Error : fail opening COM port.", QMessageBox::Critical, QMessageBox::Ok);
    Answer([&] { prompts.ShowMessage("Dump Complete", MessageIcon::Information); return 0; }, "Dump Complete",
           QMessageBox::Information, QMessageBox::Ok);
}

TEST(MessageDialogTest, QuestionsReturnTheButtonPressed)
{
    QtUserPrompts prompts;
    const auto yesNo = [&] { return prompts.AskYesNo("Confirm Exit ?"); };
    EXPECT_TRUE(Answer(yesNo, "Confirm Exit ?", QMessageBox::Question, QMessageBox::Yes));
    EXPECT_FALSE(Answer(yesNo, "Confirm Exit ?", QMessageBox::Question, QMessageBox::No));
    const auto okCancel = [&] { return prompts.AskOkCancel("Error in file"); };
    EXPECT_TRUE(Answer(okCancel, "Error in file", QMessageBox::NoIcon, QMessageBox::Ok));
    EXPECT_FALSE(Answer(okCancel, "Error in file", QMessageBox::NoIcon, QMessageBox::Cancel));
}

TEST(MessageDialogTest, AWithdrawnQuestionClosesAtOnceAndAnswersNo)
{
    QtUserPrompts prompts;
    // While the question is open a message comes on top, and the question is withdrawn:
    // it disappears behind the message at once, and answers No once the message is closed.
    bool questionHidden = false;
    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        QTimer::singleShot(0, [&, question] {
            prompts.WithdrawQuestion("Another question");  // not open: nothing happens
            prompts.WithdrawQuestion("Confirm stop downloading ?");
            questionHidden = !question->isVisible();
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->text(), "Dump Complete");
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        });
        prompts.ShowMessage("Dump Complete", MessageIcon::Information);
    });
    EXPECT_FALSE(prompts.AskYesNo("Confirm stop downloading ?"));
    EXPECT_TRUE(questionHidden);
}

}  // namespace
}  // namespace sonara4
