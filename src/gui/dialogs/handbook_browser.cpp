#include "gui/dialogs/handbook_browser.h"

#include <QtCore/QEvent>
#include <QtGui/QTextDocument>

namespace sonara4 {

namespace {

// Rules for a dark page, after the handbook's own: light texts, lighter headings and links,
// dark fields behind code, table headings and notes.
constexpr char kDarkPageRules[] = R"(
body { color: #e6e6e6; }
h1, h2 { color: #a8c8f0; }
h3 { color: #7db8ff; }
a { color: #6eaaf0; }
code, pre { background-color: #2b323c; }
table.keys td, table.keys th { border-color: #5a6675; }
table.keys th { background-color: #2c4260; }
p.nav { color: #b4b4b4; }
p.note { background-color: #4a4226; }
)";

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Base).lightness() < 128; }

}  // namespace

HandbookBrowser::HandbookBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HandbookBrowser::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::StyleSheetResource || !IsDark(palette())) return resource;
    return QVariant(resource.toString() + QString::fromLatin1(kDarkPageRules));
}

void HandbookBrowser::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && source().isValid()) reload();
}

}  // namespace sonara4
