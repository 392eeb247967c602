#pragma once

#include <QtWidgets/QMenu>

#include <functional>

#include "app/display_language.h"

class QAction;

namespace sonara4 {

// Option > Language: English or Italiano, each named in its own language; the one spoken
// now is checked. Choosing the other hands it to choose.
class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    using Choose = std::function<void(UiLanguage)>;
    LanguageMenu(std::function<UiLanguage()> current, Choose choose, QWidget* parent = nullptr);

    // The title in the language spoken now, and the check on it.
    void Retranslate();
    QAction* ActionOf(UiLanguage language) const;

private:
    std::function<UiLanguage()> m_current;
    QAction* m_english = nullptr;
    QAction* m_italian = nullptr;
};

}  // namespace sonara4
