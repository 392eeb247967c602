#pragma once

#include <QtWidgets/QTextBrowser>

namespace sonara4 {

// The handbook's browser. The handbook's style sheet is written for a light page; while the
// palette is dark the browser adds rules after it that give the texts, headings, code and
// table cells colours readable on the dark page. A change of palette shows the page again
// in the new colours.
class HandbookBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HandbookBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace sonara4
