/*
 * Looks up constant texts and language codes by language id, and converts between language ids and
 * positions in the language combo box. The tables are constexpr and positional: the outer index is
 * the text id, the inner one the language id, so the order of the entries carries their meaning
 * and the trailing comments are only a reading aid. The combo box offers fewer languages than the
 * tables hold, so its positions are a separate numbering with its own pair of tables. Ids from
 * outside can go straight into the lookups that fall back to English, while the combo entry text
 * needs an index in range. No call depends on an earlier one.
 */
#include "lang/LanguageTable.h"

#include <array>

#include "lang/TextTable.h"

namespace lang {

namespace {

// The copy dialog's caption and the Copy button share their texts.
constexpr TextTable kCopyTexts = {
    "Copy",      // English
    "Copie",     // French
    "Kopie",     // German
    "Copia",     // Spanish
    "Copia",     // Italian
    "Kopiëren",  // Dutch
    "Cópia",     // Portuguese
    "Kopia",     // Polish
    "Kopiera",   // Swedish
    "Kopioi",    // Finnish
    "копия",     // Russian
};

// One table per TextId, in TextId order; one slot per LanguageId. "\u00A0" is a no-break space.
constexpr std::array<TextTable, TXT_COUNT> kTexts = {{
    // TXT_COPY_CAPTION
    kCopyTexts,
    // TXT_STEP1
    {{
        "Please read the instructions and important notice.",                            // English
        "S'il vous plaît\u00A0lire les instructions et\u00A0l'avis important.",          // French
        "Bitte lesen Sie die\u00A0Anweisungen\u00A0und wichtigen Hinweise.",             // German
        "Por favor, lea\u00A0las instrucciones y\u00A0avisos importantes.",              // Spanish
        "Si prega di leggere\u00A0le istruzioni e\u00A0comunicazione\u00A0importante.",  // Italian
        "Lees de instructies en belangrijke mededelingen.",                              // Dutch
        "Por favor, leia\u00A0as instruções e\u00A0aviso importante.",           // Portuguese
        "Proszę przeczytać instrukcję\u00A0i\u00A0ważna informacja.",            // Polish
        "Läs instruktionerna\u00A0och viktiga\u00A0meddelande.",                 // Swedish
        "Lue ohjeet\u00A0ja tärkeä huomautus.",                                  // Finnish
        "Пожалуйста, прочтите\u00A0инструкции и\u00A0важные\u00A0уведомления.",  // Russian
    }},
    // TXT_STEP2
    {{
        "Insert USB flash drive into your PC.",              // English
        "Insérer\u00A0une clé USB\u00A0dans votre PC.",      // French
        "Stecken Sie den USB-Stick in\u00A0Ihren\u00A0PC.",  // German
        "Inserte\u00A0una memoria USB\u00A0en su\u00A0PC.",  // Spanish
        "Inserire\u00A0l'unità flash USB\u00A0nel PC.",      // Italian
        "Plaats de USB stick in de computer.",               // Dutch
        "Inserir\u00A0unidade flash USB em\u00A0seu PC.",    // Portuguese
        "Włóż\u00A0pamięć USB do\u00A0komputera.",           // Polish
        "Sätt in\u00A0USB-minne\u00A0i datorn.",             // Swedish
        "Aseta\u00A0USB-muistitikun\u00A0tietokoneeseen.",   // Finnish
        "Подключите USB\u00A0флэш-диск в\u00A0компьютер.",   // Russian
    }},
    // TXT_STEP3
    {{
        "Select the USB flash drive.",                // English
        "Sélectionner la clé USB.",                   // French
        "Wählen Sie den\u00A0USB-Stick.",             // German
        "Seleccione\u00A0la memoria USB.",            // Spanish
        "Selezionare l'unità\u00A0flash USB.",        // Italian
        "Selecteer de USB stick.",                    // Dutch
        "Selecione\u00A0a unidade flash USB.",        // Portuguese
        "Wybierz\u00A0dysk flash USB.",               // Polish
        "Välj USB-flash-enhet.",                      // Swedish
        "Valitse\u00A0USB-muistitikku.",              // Finnish
        "Выберите диск,\u00A0USB\u00A0флэш-памяти.",  // Russian
    }},
    // TXT_STEP4
    {{
        "Copy the \"update data\" to the USB flash drive.",                     // English
        "Copier le fichier \"données de mise à jour\" sur la clé USB.",         // French
        "Kopieren Sie die \"Daten aktualisieren\", auf den USB-Stick.",         // German
        "Copie la \"actualización de datos\" en la memoria USB.",               // Spanish
        "Rendere il\u00A0sistema di aggiornamento\u00A0USB\u00A0flash drive.",  // Italian
        "Kopieer de \"update files\" naar de USB stick.",                       // Dutch
        "Tornar o sistema\u00A0de atualização\u00A0USB\u00A0flash drive.",      // Portuguese
        "Dokonaj\u00A0aktualizacji systemu\u00A0pamięci flash USB.",            // Polish
        "Göra systemet\u00A0uppdaterar\u00A0USB-minne.",                        // Swedish
        "Tee\u00A0järjestelmän\u00A0päivitys\u00A0USB-muistitikun.",            // Finnish
        "Сделайте\u00A0обновление системы\u00A0USB\u00A0флэш-диск.",            // Russian
    }},
    // TXT_STEP5
    {{
        "Remove the USB flash drive and insert into Torvix.",                    // English
        "Retirer la clé USB et insérer dans la Torvix.",                         // French
        "Entfernen Sie den USB-Stick und setzen Sie diesen in die Torvix ein.",  // German
        "Extraiga la memoria USB e inserte en Torvix.",                          // Spanish
        "Remove the USB flash drive and insert into Torvix.",                    // Italian
        "Verwijder de USB stick van de computer en plaats deze in de Torvix.",   // Dutch
        "Remove the USB flash drive and insert into Torvix.",                    // Portuguese
        "Remove the USB flash drive and insert into Torvix.",                    // Polish
        "Remove the USB flash drive and insert into Torvix.",                    // Swedish
        "Remove the USB flash drive and insert into Torvix.",                    // Finnish
        "Remove the USB flash drive and insert into Torvix.",                    // Russian
    }},
    // TXT_STEP6
    {{
        "Start up your Torvix in Update Mode.",                            // English
        "Démarrer votre Torvix en mode mise à jour.",                      // French
        "Starten Sie Ihre\u00A0Torvix\u00A0im Update-Modus.",              // German
        "Inicie su\u00A0Torvix\u00A0en\u00A0modo de actualización.",       // Spanish
        "Avviare il\u00A0Torvix\u00A0in\u00A0modalità di aggiornamento.",  // Italian
        "Zet de Torvix aan in de \"update mode\".",                        // Dutch
        "Inicie o seu\u00A0Torvix\u00A0no modo\u00A0Update.",              // Portuguese
        "Uruchom\u00A0Torvix\u00A0w trybie\u00A0Update.",                  // Polish
        "Starta din\u00A0Torvix\u00A0i Update-läge.",                      // Swedish
        "Käynnistä\u00A0Torvix\u00A0in\u00A0Update Mode.",                 // Finnish
        "Запустите\u00A0Torvix\u00A0в режиме обновления.",                 // Russian
    }},
    // TXT_INSTRUCTIONS_BUTTON
    {{
        "Instructions",   // English
        "Instructions",   // French
        "Anleitung",      // German
        "Instrucciones",  // Spanish
        "istruzione",     // Italian
        "Instructies",    // Dutch
        "instrução",      // Portuguese
        "instrukcja",     // Polish
        "instruktion",    // Swedish
        "opetus",         // Finnish
        "инструкция",     // Russian
    }},
    // TXT_COPY_BUTTON
    kCopyTexts,
    // TXT_LANGUAGE_LABEL
    {{
        "Language : ",   // English
        "Langue : ",     // French
        "Sprache : ",    // German
        "Lenguaje : ",   // Spanish
        "Lingua : ",     // Italian
        "Taal : ",       // Dutch
        "Linguagem : ",  // Portuguese
        "Język : ",      // Polish
        "Språk : ",      // Swedish
        "Kieli : ",      // Finnish
        "язык : ",       // Russian
    }},
    // TXT_EXIT_BUTTON
    {{
        "Exit",         // English
        "Sortir",       // French
        "Beenden",      // German
        "Salida",       // Spanish
        "Uscita",       // Italian
        "Einde",        // Dutch
        "Saída",        // Portuguese
        "Wyjście",      // Polish
        "Utgång",       // Swedish
        "Poistuminen",  // Finnish
        "выход",        // Russian
    }},
    // TXT_MANUAL_FILE
    {{
        "TorvixQuintrel_EN.pdf",  // English
        "TorvixQuintrel_FR.pdf",  // French
        "TorvixQuintrel_GE.pdf",  // German
        "TorvixQuintrel_ES.pdf",  // Spanish
        "TorvixQuintrel_EN.pdf",  // Italian
        "TorvixQuintrel_NL.pdf",  // Dutch
        "TorvixQuintrel_EN.pdf",  // Portuguese
        "TorvixQuintrel_EN.pdf",  // Polish
        "TorvixQuintrel_EN.pdf",  // Swedish
        "TorvixQuintrel_EN.pdf",  // Finnish
        "TorvixQuintrel_EN.pdf",  // Russian
    }},
    // TXT_WINDOW_TITLE
    {{
        "System Update for Torvix",                        // English
        "Mise à jour système\u00A0pour\u00A0Torvix",       // French
        "System Update\u00A0für\u00A0Torvix",              // German
        "Actualización del sistema\u00A0para Torvix",      // Spanish
        "Aggiornamento del sistema\u00A0per\u00A0Torvix",  // Italian
        "Systeem update voor de Torvix",                   // Dutch
        "Atualização para o\u00A0sistema\u00A0Torvix",     // Portuguese
        "System Update\u00A0dla\u00A0Torvix",              // Polish
        "System\u00A0Uppdatering för\u00A0Torvix",         // Swedish
        "Järjestelmän\u00A0päivitys\u00A0Torvix",          // Finnish
        "Обновление системы\u00A0для\u00A0Torvix",         // Russian
    }},
    // TXT_COPY_DONE
    {{
        "Copying was completed.",         // English
        "Copie a été achevée.",           // French
        "Kopieren abgeschlossen wurde.",  // German
        "Copia se ha completado.",        // Spanish
        "Completo.",                      // Italian
        "Het kopiëren voltooid.",         // Dutch
        "Encerrado.",                     // Portuguese
        "Zakończone.",                    // Polish
        "Färdigt.",                       // Swedish
        "Valmis.",                        // Finnish
        "Завершено.",                     // Russian
    }},
    // TXT_ERROR_CAPTION
    {{
        "Error",   // English
        "Erreur",  // French
        "Fehler",  // German
        "Error",   // Spanish
        "Error",   // Italian
        "Fout",    // Dutch
        "Error",   // Portuguese
        "Error",   // Polish
        "Error",   // Swedish
        "Error",   // Finnish
        "Error",   // Russian
    }},
    // TXT_PDF_FAILED
    {{
        "Could not open a PDF file.\n\nTo view the documents in PDF,\nAdobe Reader is "
        "required.",                                     // English
        "Impossible d'ouvrir un fichier PDF.",           // French
        "Konnte nicht geöffnet werden eine PDF-Datei.",  // German
        "No se pudo abrir un archivo PDF.",              // Spanish
        "Failed to open the PDF in Adobe Reader.",       // Italian
        "Kon het niet openen een PDF-bestand.",          // Dutch
        "Failed to open the PDF in Adobe Reader.",       // Portuguese
        "Failed to open the PDF in Adobe Reader.",       // Polish
        "Failed to open the PDF in Adobe Reader.",       // Swedish
        "Failed to open the PDF in Adobe Reader.",       // Finnish
        "Failed to open the PDF in Adobe Reader.",       // Russian
    }},
    // TXT_SAFE_TO_REMOVE
    {{
        "The drive can now be removed safely.",                       // English
        "Le lecteur peut maintenant être retiré en toute sécurité.",  // French
        "Das Laufwerk kann jetzt sicher entfernt werden.",            // German
        "Ahora puede retirar la unidad de forma segura.",             // Spanish
        "Ora è possibile rimuovere l'unità in sicurezza.",            // Italian
        "Het station kan nu veilig worden verwijderd.",               // Dutch
        "A unidade já pode ser removida com segurança.",              // Portuguese
        "Napęd można teraz bezpiecznie odłączyć.",                    // Polish
        "Enheten kan nu tas bort på ett säkert sätt.",                // Swedish
        "Aseman voi nyt poistaa turvallisesti.",                      // Finnish
        "Теперь устройство можно безопасно извлечь.",                 // Russian
    }},
}};

// One code per LanguageId.
constexpr std::array<const char*, LNG_COUNT> kLanguageCodes = {
    "en", "fr", "de", "es", "it", "nl", "pt", "pl", "sv", "fi", "ru",
};

// Texts of the combo box, matched by position with kComboLanguages: the entry at index 4, "
// Nederlands", stands for LNG_NL. The two arrays and the switch in ComboIndexFromLanguage must
// change together. A missing entry here would still compile and leave a null pointer in the last
// place, since std::array zero-fills what its initializer leaves out.
constexpr std::array<const char*, LANGUAGE_COMBO_COUNT> kComboEntries = {
    " English", " Fran\u00E7aise", " Deutsch", " Espa\u00F1ol", " Nederlands",
};

// Language ids behind the entries of kComboEntries, in the same order. The first four ids equal
// their index, but index 4 holds LNG_NL, which is 5, because Italian (4) has no entry; an index
// can therefore not be used as a language id directly. An id left out at the end would compile and
// read as 0, which is LNG_EN.
constexpr std::array<LanguageId, LANGUAGE_COMBO_COUNT> kComboLanguages = {LNG_EN, LNG_FR, LNG_DE,
                                                                          LNG_ES, LNG_NL};

}  // namespace

// The range test behind LanguageOrEnglish, and through it behind LanguageCode. It relies on the
// ids running from 0 to LNG_COUNT - 1 without gaps.
bool IsLanguage(LanguageId language) {
    // LanguageId is signed, so the lower bound needs its own test: -1 fails the first half.
    // LNG_COUNT (11) is a count and not a language, hence the strict comparison; 10, Russian, is
    // the last id that passes.
    return language >= 0 && language < LNG_COUNT;
}

// Turns an arbitrary id into one that can index a table with a slot per language. It replaces the
// id instead of reporting it, so a caller that must tell a bad value from a real choice of English
// has to ask IsLanguage first.
LanguageId LanguageOrEnglish(LanguageId language) {
    // Ids outside the range are not clamped to the nearest one: both -1 and 11 become 0, English,
    // while 10 stays Russian.
    return IsLanguage(language) ? language : LNG_EN;
}

// Picks the table of the text first and the language's slot in it second. For example,
// TXT_ERROR_CAPTION with LNG_NL gives "Fout". TXT_COUNT is the number of texts and has no table,
// so it is not a value to pass.
const char* LocalText(TextId text, LanguageId language) {
    // The language id is handed on as it came, without LanguageOrEnglish, so the fallback to
    // English that the header promises for this function rests on TextIn.
    return TextIn(kTexts, text, language);
}

// Unlike the texts, the codes are a flat array with one entry per language, so this lookup does
// its own range handling. For example, 8 gives "sv", and 42 gives "en".
const char* LanguageCode(LanguageId language) {
    // The subscript of std::array does no bounds check, so the id must pass through
    // LanguageOrEnglish before it is used as an index. Without that step a negative or too large
    // id would read outside the array.
    return kLanguageCodes[LanguageOrEnglish(language)];
}

// Accepts indexes 0 to LANGUAGE_COMBO_COUNT - 1 and has no fallback, in contrast to
// LanguageFromComboIndex. A loop that fills the combo box must add the entries in index order,
// since the position of an entry is what LanguageFromComboIndex later turns back into a language.
const char* LanguageComboEntry(int index) {
    // at() checks the index and throws std::out_of_range for 5 and above. A negative index throws
    // as well, because it turns into a huge unsigned value on its way into at(). A caller that may
    // hold such an index has to check it beforehand or handle the exception.
    return kComboEntries.at(index);
}

// Reverses ComboIndexFromLanguage for the languages that have an entry. Index 4 gives LNG_NL (5),
// and ComboIndexFromLanguage(LNG_NL) gives 4 again. A negative index, such as a control may report
// when nothing is selected, is an accepted input and gives English.
LanguageId LanguageFromComboIndex(int index) {
    // Both bounds are tested before the subscript is evaluated, because kComboLanguages[index]
    // itself is unchecked. The conditional binds more loosely than &&, so the whole range test
    // decides between the table and English.
    return index >= 0 && index < LANGUAGE_COMBO_COUNT ? kComboLanguages[index] : LNG_EN;
}

// Written out as a switch and not as a search through kComboLanguages, so an entry added to or
// moved in that array needs its case changed here too. The mapping loses information: LNG_PL
// selects index 0, and reading that index back through LanguageFromComboIndex gives English, not
// Polish. Code that must keep such a language has to hold on to the id itself and not derive it
// from the selection.
int ComboIndexFromLanguage(LanguageId language) {
    switch (language) {
        case LNG_FR:
            return 1;
        case LNG_DE:
            return 2;
        case LNG_ES:
            return 3;
        // The one case where the id and the index differ: Dutch is language 5 but entry 4, since
        // Italian, id 4, is not in the box. Returning the id here would point one past the last
        // entry.
        case LNG_NL:
            return 4;
        // Index 0 is the entry for English, so the result is a usable index for every input and
        // can go to LanguageComboEntry without a check.
        default:
            return 0;  // English, Italian, 6 to 10 and ids outside the tables
    }
}

}  // namespace lang
