#pragma once

#include <QtWidgets/QDialog>

#include "base/user_prompts.h"
#include "setup/setup_texts.h"
#include "uninstall/removal_rules.h"

class QProgressBar;
class QPushButton;

namespace sonara4 {

// "Uninstall Sonara4": asks, removes what the uninstall list names by the removal rules,
// shows the progress and says what it did, in the language the installation spoke.
class CUninstallDlg : public QDialog {
    Q_OBJECT
public:
    CUninstallDlg(RemovalPlaces places, IUserPrompts& prompts, double pauseScale = 1.0, QWidget* parent = nullptr);

    // The result of the last removal (for tests).
    const UninstallResult& Result() const { return m_result; }

    void accept() override;

private:
    RemovalPlaces m_places;
    IUserPrompts& m_prompts;
    double m_fPauseScale;
    SetupLanguage m_language;
    QProgressBar* m_pProgress;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    UninstallResult m_result;
};

}  // namespace sonara4
