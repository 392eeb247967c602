/*
 * Tests the windows that only show something, which are the licence, the about box and the splash
 * screen, and then the pictures built into the program. The licence is read from a temporary
 * folder, while the splash screen and the icons need InitAppResources to have run before they are
 * used.
 */
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <string>

#include "support/temp_dir.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/app_resources.h"
#include "gui/dialogs/licence_dialog.h"
#include "gui/dialogs/splash_screen.h"

namespace sonara4 {
namespace {

TEST(LicenceDialogTest, ShowsTheLicenceFileOfTheWorkingFolderOrNothing)
{
    testing::TempDir dir;
    {
        // The folder holds no License.txt yet, so the box must open with an empty field.
        CSonara4_NLicense box(dir.dir());
        EXPECT_EQ(box.windowTitle(), "Sonara4 Licence");
        EXPECT_EQ(box.findChild<QPlainTextEdit*>(QStringLiteral("licence"))->toPlainText(), "");
    }
    dir.Write("License.txt", "Sonara4 licence\r\n" + std::string(130, 'x') + "\r\n");
    CSonara4_NLicense box(dir.dir());
    auto* text = box.findChild<QPlainTextEdit*>(QStringLiteral("licence"));
    EXPECT_TRUE(text->isReadOnly());
    // Windows line ends become single line breaks, and a long line is cut after 127 characters: of
    // the 130 x's, 127 stay on the first line and 3 move to the next.
    EXPECT_EQ(text->toPlainText().toStdString(),
              "Sonara4 licence\n" + std::string(127, 'x') + "\nxxx\n");
}

TEST(AboutDialogTest, NamesTheProgramAndVersion)
{
    CAboutDlg about(QStringLiteral("Sonara4_O"), QStringLiteral("4.0.0"));
    EXPECT_TRUE(about.findChild<QLabel*>(QStringLiteral("about"))->text().contains("Sonara4_O Version 4.0.0"));
}

TEST(SplashScreenTest, PaintsThePictureAndGoesAwayByItself)
{
    InitAppResources();
    // The QPointer turns null when the object it points to is deleted. The test never deletes the
    // splash screen itself, so the wait at the end shows that the window closes and frees itself
    // within five seconds.
    QPointer<CSplashScreenDlg> splash = new CSplashScreenDlg;
    splash->show();
    const QImage picture = splash->grab().toImage();
    // The picture fills the window: its middle is the dark blue of the picture, not the
    // window's plain background.
    const QColor middle = picture.pixelColor(picture.width() / 4, picture.height() / 2);
    // A grey has equal red and blue, so a plain grey window cannot reach this margin.
    EXPECT_GT(middle.blue(), middle.red() + 40);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return splash.isNull(); }, 5000));
}

// Whether a picture has drawn (not transparent) pixels.
bool HasInk(const QImage& image)
{
    // Stops at the first pixel that is not fully transparent; an empty image has none and gives
    // false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

TEST(AppResourcesTest, ToolbarIconsAndListImagesDrawAtSmallAndLargeSizes)
{
    InitAppResources();
    QStringList pictures;
    for (const char* name : {"open", "save_as", "clear", "connect", "disconnect", "download", "history_table",
                             "history_graph", "statistic_table", "statistic_graph", "spectrum_table",
                             "spectrum_graph", "zoom_in", "zoom_out", "export", "copy", "comments", "print",
                             "handbook", "sonara4"})
        pictures << QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
    for (int index = 0; index <= 6; ++index) pictures << QStringLiteral(":/images/list_%1.svg").arg(index);
    for (const QString& picture : pictures) {
        const QIcon icon(picture);
        for (int size : {16, 96}) {
            const QImage image = icon.pixmap(size, size).toImage();
            // A picture that cannot be loaded gives an empty pixmap of width 0. QIcon may also
            // return less than the size asked for, so 96 shows that the picture really scales up.
            EXPECT_EQ(image.width(), size) << picture.toStdString();
            EXPECT_TRUE(HasInk(image)) << picture.toStdString() << " at " << size;
        }
    }
}

}  // namespace
}  // namespace sonara4
