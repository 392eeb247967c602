// The language of the main window: the texts of its commands, menus, toolbar and status line,
// and Option > Language.
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include "app/command_table.h"
#include "app/settings_files.h"
#include "base/translatable_text.h"
#include "gui/language_menu.h"
#include "gui/main_frame.h"
#include "gui/program_translations.h"
#include "gui/recent_sessions_menu.h"

namespace sonara4 {

// Every text is looked up afresh by command id and instrument revision, so a language switch needs
// no record of the old texts. The recent-sessions menu, language menu and toolbar are used without
// a null check, so they must exist before this runs.
void CMainFrame::ApplyCommandTexts()
{
    const Revision r = m_session.m_revision;
    for (const auto& [id, action] : m_actions) {
        const CommandText text = TextOfCommand(id, r);
        action->setText(QString::fromStdString(text.label));
        action->setStatusTip(QString::fromStdString(text.prompt));
        action->setToolTip(QString::fromStdString(text.tooltip));
    }
    const std::vector<MenuDefinition> menus = MainMenus(r);
    // Titles and menus are paired by position, and the shorter list ends the loop: with six titles
    // and five menus, the sixth title is passed over.
    for (size_t i = 0; i < menus.size() && i < m_menus.size(); ++i)
        m_menus[i]->setTitle(QString::fromStdString(menus[i].title));
    m_pRecentMenu->Retranslate();
    m_pLanguageMenu->Retranslate();
    m_pToolBar->setWindowTitle(tr("Instrument bar"));
    // Null until PeriodDock first makes the dock, which then sets its own title.
    if (m_pPeriodDock) m_pPeriodDock->setWindowTitle(tr("Period"));
    ShowPromptLine();
    UpdateCommandUI();
}

void CMainFrame::SetTranslations(ProgramTranslations* translations)
{
    // Only the pointer is kept, so the object must stay alive while the window uses it. Command
    // texts are not renewed here.
    m_pTranslations = translations;
    m_pLanguageMenu->Retranslate();
}

UiLanguage CMainFrame::Language() const
{
    return m_pTranslations ? m_pTranslations->Language() : UiLanguage::English;
}

void CMainFrame::SwitchLanguage(UiLanguage language)
{
    if (!m_pTranslations) return;
    // A failed write only warns; the switch still goes ahead for this run.
    if (!WriteLanguageSetting(m_session.m_strWorkDir + kSettingsFileName, language))
        m_prompts.ShowMessage(UiText("Message", "The language chosen could not be kept in Sonara4.ini: the "
                                                "program starts in the language it chose before."),
                              MessageIcon::Warning);
    if (!m_pTranslations->Apply(language)) {
        m_prompts.ShowMessage(UiText("Message", "The translation is missing: the program stays in English."),
                              MessageIcon::Warning);
    }
    // Has to follow Apply, because the texts are fetched in the language then in force.
    ApplyCommandTexts();
    // The panes and dialogs made from now on speak the new language; those open now follow
    // at the next start.
    m_prompts.ShowMessage(UiText("Message", "The menus speak the new language now; the report view and the "
                                            "period panel follow when the program starts again."),
                          MessageIcon::Information);
}

}  // namespace sonara4
