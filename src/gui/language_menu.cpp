/*
 * Offers the languages as exclusive checkable actions and takes the check from m_current, not from
 * the last click. A click calls choose only for a language other than the current one, then
 * Retranslate brings title and check into line.
 */
#include "gui/language_menu.h"

#include <QtGui/QActionGroup>

namespace sonara4 {

LanguageMenu::LanguageMenu(std::function<UiLanguage()> current, Choose choose, QWidget* parent)
    : QMenu(parent), m_current(std::move(current))
{
    setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(this);
    // Each language is named in its own words, so that it is found whatever is spoken now.
    m_english = addAction(QStringLiteral("&English"));
    m_italian = addAction(QStringLiteral("&Italiano"));
    for (const auto& [action, language] : {std::pair{m_english, UiLanguage::English}, {m_italian, UiLanguage::Italian}}) {
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choose, language = language] {
            if (language != m_current()) choose(language);
            // The click has already moved the check; if choose left the language as it was, this
            // puts the check back.
            Retranslate();
        });
    }
    Retranslate();
}

void LanguageMenu::Retranslate()
{
    setTitle(tr("&Language"));
    // setChecked does not send triggered, so choose is not called from here.
    ActionOf(m_current())->setChecked(true);
}

QAction* LanguageMenu::ActionOf(UiLanguage language) const
{
    return language == UiLanguage::Italian ? m_italian : m_english;
}

}  // namespace sonara4
