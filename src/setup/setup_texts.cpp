/*
 * Holds the wizard's texts in both languages and fills values into them. TextsFor picks one of two
 * constant tables that last as long as the program, so callers may keep the reference and its
 * pointers. FormatText then replaces the %1 and %2 markers that a text such as missingLibraries
 * carries.
 */
#include "setup/setup_texts.h"

namespace sonara4 {

namespace {

// The strings are matched to the members of SetupTexts by position alone, so a new text must go at
// the same place in the struct and in both tables. Neighbouring literals without a comma between
// them form one text; a lost comma would shift all later texts by one and leave the last pointer
// null, and it would still compile.
const SetupTexts kEnglish{
    "Sonara4 Setup",
    "Back",
    "Next",
    "Cancel",
    "Accept",
    "Decline",
    "Instrument Revision",
    "OLD REVISION",
    "NEW REVISION",
    "Check the rear panel of your instrument.\n\nIf you find the label REV98A\n             select NEW "
    "REVISION\notherwise \n             select OLD REVISION",
    "Click NEXT button to install Sonara4 on",
    "Browse...",
    "Copying...",
    "Folder already exists. Do you want to overwrite it ?",
    "Finish",
    "Do you want to add shortcuts ?",
    "Shortcut on desktop",
    "ENG",
    "Sonara4 needs system libraries that are not installed here:\n%1\nInstall them with:\nsudo apt install %2",
    "Download, view, save, print and export SL4410 and SL4420 measurements",
    "Remove the installed Sonara4 files",
    "The installation medium lacks these files; nothing was installed:",
    "HOME is not set: there is no home folder to install Sonara4 into.\nSet HOME to your home folder and "
    "start the installation again.",
};

// The order is that of kEnglish. "ITA" is a folder name that WizardTextFile puts into a path, so
// it must match the medium and is not a text to translate.
const SetupTexts kItalian{
    "Installazione Sonara4",
    "Indietro",
    "Avanti",
    "Annulla",
    "Accetto",
    "Rifiuto",
    "Revisione dello strumento",
    "VECCHIA REVISIONE",
    "NUOVA REVISIONE",
    "Controllate il retro del vostro strumento.\n\nSe trovate l'etichetta REV98A\n             selezionate "
    "NUOVA REVISIONE\naltrimenti \n             selezionate VECCHIA REVISIONE",
    "Premere il pulsante AVANTI per installare Sonara4 su",
    "Cambia...",
    "Copia in corso di...",
    "La cartella scelta esiste già. Vuoi sovrascriverla ?",
    "Fine",
    "Vuoi aggiungere l'icona del programma sul desktop ?",
    "Icona del programma sul desktop",
    "ITA",
    "Sonara4 richiede librerie di sistema che qui non sono installate:\n%1\nInstallatele con:\nsudo apt install %2",
    "Scarica, mostra, salva, stampa ed esporta le misure di SL4410 e SL4420",
    "Rimuove i file di Sonara4 installati",
    "Sul supporto di installazione mancano questi file; non è stato installato nulla:",
    "La variabile HOME non è impostata: manca la cartella home in cui installare Sonara4.\nImpostate HOME "
    "sulla vostra cartella home e avviate di nuovo l'installazione.",
};

}  // namespace

const SetupTexts& TextsFor(SetupLanguage language)
{
    return language == SetupLanguage::English ? kEnglish : kItalian;
}

std::string FormatText(const std::string& text, const std::string& arg1, const std::string& arg2)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 and %2 are markers; any other '%', also one at the very end, is copied as it
        // stands. Inserted values are not scanned again, so a "%2" inside arg1 stays literal.
        // "%12" gives arg1 followed by "2".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace sonara4
