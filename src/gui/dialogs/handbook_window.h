#pragma once

#include <string>

#include <QtWidgets/QDialog>

class QTextBrowser;

namespace sonara4 {

// "Sonara4 Handbook": the handbook's local HTML pages in a browser that follows their
// links (named browser). Modeless; OK only hides it, so showing it again shows the page
// last displayed. Alt+Left / Alt+Right go back and forward, Alt+Home to the start page.
class CManualeDlg : public QDialog {
    Q_OBJECT
public:
    // Opens workDir + handbook (the HANDBOOK page of Sonara4.ini).
    CManualeDlg(const std::string& workDir, const std::string& handbook, QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return m_pBrowser; }

private:
    QTextBrowser* m_pBrowser;
};

}  // namespace sonara4
