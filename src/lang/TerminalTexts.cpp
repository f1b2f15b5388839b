/*
 * Supplies the messages about copying to and checking a stick, its ejection, the record and the
 * column headings, in each language of the tables. A request takes one path: the text id picks a
 * table, the language id picks the slot, and the pattern found there either goes back as it is or
 * passes through FillPlaceholders. The tables are matched to ids by position alone, so a table
 * inserted or moved without the same change in the enumeration shifts the texts of other ids.
 * Nothing here changes at run time, so the functions can be called in any order.
 */
#include "lang/TerminalTexts.h"

#include <array>

#include "lang/Placeholders.h"
#include "lang/TextTable.h"

namespace lang {

namespace {

// One table per TerminalTextId, in id order; one slot per LanguageId. The stick is named as the
// window's texts name it in each language.
constexpr std::array<TextTable, TTX_COUNT> kTexts = {{
    // TTX_PACKAGE_CHANGED
    {{
        "The package changed while it was copied.",            // English
        "Le paquet a changé pendant la copie.",                // French
        "Das Paket hat sich während des Kopierens geändert.",  // German
        "El paquete cambió mientras se copiaba.",              // Spanish
        "Il pacchetto è cambiato durante la copia.",           // Italian
        "Het pakket is tijdens het kopiëren gewijzigd.",       // Dutch
        "O pacote mudou durante a cópia.",                     // Portuguese
        "Pakiet zmienił się podczas kopiowania.",              // Polish
        "Paketet ändrades medan det kopierades.",              // Swedish
        "Paketti muuttui kopioinnin aikana.",                  // Finnish
        "Пакет изменился во время копирования.",               // Russian
    }},
    // TTX_ONE_STICK_FILE
    {{
        "The stick keeps this name and an earlier listed one, of another package "
        "file, as one file.",  // English
        "La clé USB enregistre ce nom et un nom listé plus haut, d'un autre fichier du "
        "paquet, comme un seul fichier.",  // French
        "Der USB-Stick speichert diesen Namen und einen zuvor aufgeführten Namen einer "
        "anderen Paketdatei als eine einzige Datei.",  // German
        "La memoria USB guarda este nombre y otro anterior de la lista, de otro "
        "archivo del paquete, como un único archivo.",  // Spanish
        "L'unità flash USB conserva questo nome e uno elencato prima, di un altro "
        "file del pacchetto, come un unico file.",  // Italian
        "De USB stick bewaart deze naam en een eerder vermelde naam, van een ander "
        "bestand van het pakket, als één bestand.",  // Dutch
        "A unidade flash USB guarda este nome e um anterior da lista, de outro "
        "arquivo do pacote, como um único arquivo.",  // Portuguese
        "Pamięć USB zapisuje tę nazwę i wymienioną wcześniej nazwę innego pliku "
        "pakietu jako jeden plik.",  // Polish
        "USB-minnet sparar detta namn och ett tidigare listat namn, för en annan fil "
        "i paketet, som en och samma fil.",  // Swedish
        "USB-muistitikku tallentaa tämän nimen ja aiemmin luetellun, paketin toisen "
        "tiedoston nimen samaksi tiedostoksi.",  // Finnish
        "USB флэш-диск хранит это имя и указанное ранее имя другого файла пакета как "
        "один файл.",  // Russian
    }},
    // TTX_STICK_CHANGED
    {{
        "A file on the stick was changed by another program after it was read back.",  // English
        "Un fichier de la clé USB a été modifié par un autre programme après sa "
        "relecture.",  // French
        "Eine Datei auf dem USB-Stick wurde nach dem Zurücklesen von einem anderen "
        "Programm geändert.",  // German
        "Otro programa modificó un archivo de la memoria USB después de volver a "
        "leerlo.",  // Spanish
        "Un file sull'unità flash USB è stato modificato da un altro programma dopo "
        "la rilettura.",  // Italian
        "Een bestand op de USB stick is na het teruglezen door een ander programma "
        "gewijzigd.",  // Dutch
        "Um arquivo na unidade flash USB foi alterado por outro programa depois da "
        "releitura.",  // Portuguese
        "Plik w pamięci USB został zmieniony przez inny program po ponownym odczycie.",  // Polish
        "En fil på USB-minnet ändrades av ett annat program efter att den lästs "
        "tillbaka.",  // Swedish
        "Toinen ohjelma muutti USB-muistitikun tiedostoa sen jälkeen, kun se oli "
        "luettu takaisin.",                                                               // Finnish
        "Файл на USB флэш-диске был изменён другой программой после повторного чтения.",  // Russian
    }},
    // TTX_WRITE_PROTECTED
    {{
        "The stick is write-protected.",                        // English
        "La clé USB est protégée en écriture.",                 // French
        "Der USB-Stick ist schreibgeschützt.",                  // German
        "La memoria USB está protegida contra escritura.",      // Spanish
        "L'unità flash USB è protetta da scrittura.",           // Italian
        "De USB stick is tegen schrijven beveiligd.",           // Dutch
        "A unidade flash USB está protegida contra gravação.",  // Portuguese
        "Pamięć USB jest zabezpieczona przed zapisem.",         // Polish
        "USB-minnet är skrivskyddat.",                          // Swedish
        "USB-muistitikku on kirjoitussuojattu.",                // Finnish
        "USB флэш-диск защищён от записи.",                     // Russian
    }},
    // TTX_FOLDER_NOT_WRITABLE
    {{
        "You may not write to this folder.",                             // English
        "Vous n'avez pas le droit d'écrire dans ce dossier.",            // French
        "Sie dürfen in diesen Ordner nicht schreiben.",                  // German
        "No tiene permiso para escribir en esta carpeta.",               // Spanish
        "Non si dispone dei permessi per scrivere in questa cartella.",  // Italian
        "U mag niet in deze map schrijven.",                             // Dutch
        "Você não tem permissão para gravar nesta pasta.",               // Portuguese
        "Nie masz uprawnień do zapisu w tym folderze.",                  // Polish
        "Du har inte behörighet att skriva i den här mappen.",           // Swedish
        "Sinulla ei ole oikeutta kirjoittaa tähän kansioon.",            // Finnish
        "У вас нет прав на запись в эту папку.",                         // Russian
    }},
    // TTX_NO_ROOM
    {{
        "The package takes %1; the stick has %2 free.",                  // English
        "Le paquet occupe %1 ; il reste %2 sur la clé USB.",             // French
        "Das Paket braucht %1; auf dem USB-Stick sind %2 frei.",         // German
        "El paquete ocupa %1; la memoria USB tiene %2 libres.",          // Spanish
        "Il pacchetto occupa %1; sull'unità flash USB sono liberi %2.",  // Italian
        "Het pakket neemt %1 in beslag; op de USB stick is %2 vrij.",    // Dutch
        "O pacote ocupa %1; a unidade flash USB tem %2 livres.",         // Portuguese
        "Pakiet zajmuje %1; w pamięci USB wolne jest %2.",               // Polish
        "Paketet tar %1; USB-minnet har %2 ledigt.",                     // Swedish
        "Paketti vie %1; USB-muistitikulla on vapaana %2.",              // Finnish
        "Пакет занимает %1; на USB флэш-диске свободно %2.",             // Russian
    }},
    // TTX_SYSTEM_SAYS
    {{
        "The system says: %1",        // English
        "Le système indique : %1",    // French
        "Das System meldet: %1",      // German
        "El sistema indica: %1",      // Spanish
        "Il sistema riporta: %1",     // Italian
        "Het systeem meldt: %1",      // Dutch
        "O sistema informa: %1",      // Portuguese
        "Komunikat systemu: %1",      // Polish
        "Systemet meddelar: %1",      // Swedish
        "Järjestelmä ilmoittaa: %1",  // Finnish
        "Сообщение системы: %1",      // Russian
    }},
    // TTX_STICK_BEING_WRITTEN
    {{
        "Another copy is writing this stick.",                         // English
        "Une autre copie est en cours d'écriture sur cette clé USB.",  // French
        "Eine andere Kopie schreibt gerade auf diesen USB-Stick.",     // German
        "Otra copia está escribiendo en esta memoria USB.",            // Spanish
        "Un'altra copia sta scrivendo su questa unità flash USB.",     // Italian
        "Een andere kopie schrijft al naar deze USB stick.",           // Dutch
        "Outra cópia está gravando nesta unidade flash USB.",          // Portuguese
        "Inna kopia właśnie zapisuje dane w tej pamięci USB.",         // Polish
        "En annan kopiering skriver redan till detta USB-minne.",      // Swedish
        "Toinen kopiointi kirjoittaa jo tälle USB-muistitikulle.",     // Finnish
        "Другая копия уже записывается на этот USB флэш-диск.",        // Russian
    }},
    // TTX_PROCESS_ENDED
    {{
        "The copy process ended with %1.",              // English
        "Le processus de copie s'est terminé par %1.",  // French
        "Der Kopierprozess endete mit %1.",             // German
        "El proceso de copia terminó con %1.",          // Spanish
        "Il processo di copia è terminato con %1.",     // Italian
        "Het kopieerproces eindigde met %1.",           // Dutch
        "O processo de cópia terminou com %1.",         // Portuguese
        "Proces kopiowania zakończył się: %1.",         // Polish
        "Kopieringsprocessen avslutades med %1.",       // Swedish
        "Kopiointiprosessi päättyi: %1.",               // Finnish
        "Процесс копирования завершился: %1.",          // Russian
    }},
    // TTX_PROCESS_NOT_STARTED
    {{
        "the copy process could not be started",               // English
        "le processus de copie n'a pas pu être lancé",         // French
        "der Kopierprozess konnte nicht gestartet werden",     // German
        "no se pudo iniciar el proceso de copia",              // Spanish
        "non è stato possibile avviare il processo di copia",  // Italian
        "het kopieerproces kon niet worden gestart",           // Dutch
        "não foi possível iniciar o processo de cópia",        // Portuguese
        "nie można uruchomić procesu kopiowania",              // Polish
        "kopieringsprocessen kunde inte startas",              // Swedish
        "kopiointiprosessia ei voitu käynnistää",              // Finnish
        "не удалось запустить процесс копирования",            // Russian
    }},
    // TTX_PROCESS_NO_RESULT
    {{
        "the copy process ended without a result",            // English
        "le processus de copie s'est terminé sans résultat",  // French
        "der Kopierprozess endete ohne Ergebnis",             // German
        "el proceso de copia terminó sin resultado",          // Spanish
        "il processo di copia è terminato senza risultato",   // Italian
        "het kopieerproces eindigde zonder resultaat",        // Dutch
        "o processo de cópia terminou sem resultado",         // Portuguese
        "proces kopiowania zakończył się bez wyniku",         // Polish
        "kopieringsprocessen avslutades utan resultat",       // Swedish
        "kopiointiprosessi päättyi ilman tulosta",            // Finnish
        "процесс копирования завершился без результата",      // Russian
    }},
    // TTX_COPY_STOPPED
    {{
        "Stopped before the copy was complete.",            // English
        "Arrêté avant la fin de la copie.",                 // French
        "Vor dem Ende des Kopierens angehalten.",           // German
        "Detenido antes de completar la copia.",            // Spanish
        "Interrotto prima del completamento della copia.",  // Italian
        "Gestopt voordat het kopiëren voltooid was.",       // Dutch
        "Interrompido antes de a cópia terminar.",          // Portuguese
        "Zatrzymano przed zakończeniem kopiowania.",        // Polish
        "Stoppades innan kopieringen var klar.",            // Swedish
        "Pysäytettiin ennen kuin kopiointi oli valmis.",    // Finnish
        "Остановлено до завершения копирования.",           // Russian
    }},
    // TTX_CHECK_STOPPED
    {{
        "Stopped before the check was complete.",              // English
        "Arrêté avant la fin de la vérification.",             // French
        "Vor dem Ende der Prüfung angehalten.",                // German
        "Detenido antes de completar la comprobación.",        // Spanish
        "Interrotto prima del completamento della verifica.",  // Italian
        "Gestopt voordat de controle voltooid was.",           // Dutch
        "Interrompido antes de a verificação terminar.",       // Portuguese
        "Zatrzymano przed zakończeniem sprawdzania.",          // Polish
        "Stoppades innan kontrollen var klar.",                // Swedish
        "Pysäytettiin ennen kuin tarkistus oli valmis.",       // Finnish
        "Остановлено до завершения проверки.",                 // Russian
    }},
    // TTX_STICK_HOLDS_PACKAGE
    {{
        "Stick holds the package.",                  // English
        "La clé USB contient le paquet.",            // French
        "Der USB-Stick enthält das Paket.",          // German
        "La memoria USB contiene el paquete.",       // Spanish
        "L'unità flash USB contiene il pacchetto.",  // Italian
        "De USB stick bevat het pakket.",            // Dutch
        "A unidade flash USB contém o pacote.",      // Portuguese
        "Pamięć USB zawiera pakiet.",                // Polish
        "USB-minnet innehåller paketet.",            // Swedish
        "USB-muistitikulla on paketti.",             // Finnish
        "USB флэш-диск содержит пакет.",             // Russian
    }},
    // TTX_PACKAGE_FILE_UNREAD
    {{
        "%1 of the package cannot be read.",             // English
        "Le fichier %1 du paquet ne peut pas être lu.",  // French
        "%1 des Pakets kann nicht gelesen werden.",      // German
        "No se puede leer %1 del paquete.",              // Spanish
        "Impossibile leggere %1 del pacchetto.",         // Italian
        "%1 van het pakket kan niet worden gelezen.",    // Dutch
        "Não é possível ler %1 do pacote.",              // Portuguese
        "Nie można odczytać pliku %1 z pakietu.",        // Polish
        "%1 i paketet kan inte läsas.",                  // Swedish
        "Paketin tiedostoa %1 ei voi lukea.",            // Finnish
        "Не удаётся прочитать %1 из пакета.",            // Russian
    }},
    // TTX_STICK_UNREACHABLE
    {{
        "The stick cannot be opened.",                // English
        "Impossible d'ouvrir la clé USB.",            // French
        "Der USB-Stick kann nicht geöffnet werden.",  // German
        "No se puede abrir la memoria USB.",          // Spanish
        "Impossibile aprire l'unità flash USB.",      // Italian
        "De USB stick kan niet worden geopend.",      // Dutch
        "Não é possível abrir a unidade flash USB.",  // Portuguese
        "Nie można otworzyć pamięci USB.",            // Polish
        "USB-minnet kan inte öppnas.",                // Swedish
        "USB-muistitikkua ei voi avata.",             // Finnish
        "Не удаётся открыть USB флэш-диск.",          // Russian
    }},
    // TTX_STICK_BUSY
    {{
        "The stick is busy: another copy or check holds it.",                       // English
        "La clé USB est occupée : une autre copie ou vérification l'utilise.",      // French
        "Der USB-Stick ist belegt: Eine andere Kopie oder Prüfung verwendet ihn.",  // German
        "La memoria USB está ocupada: otra copia o comprobación la está usando.",   // Spanish
        "L'unità flash USB è occupata: un'altra copia o verifica la sta usando.",   // Italian
        "De USB stick is bezet: een andere kopie of controle gebruikt hem.",        // Dutch
        "A unidade flash USB está ocupada: outra cópia ou verificação a está "
        "usando.",                                                                   // Portuguese
        "Pamięć USB jest zajęta: używa jej inna kopia lub sprawdzanie.",             // Polish
        "USB-minnet är upptaget: en annan kopiering eller kontroll använder det.",   // Swedish
        "USB-muistitikku on varattu: toinen kopiointi tai tarkistus käyttää sitä.",  // Finnish
        "USB флэш-диск занят: его использует другое копирование или проверка.",      // Russian
    }},
    // TTX_NO_MANIFEST
    {{
        "The stick holds no %1.",                     // English
        "La clé USB ne contient pas de fichier %1.",  // French
        "Der USB-Stick enthält keine Datei %1.",      // German
        "La memoria USB no contiene %1.",             // Spanish
        "L'unità flash USB non contiene %1.",         // Italian
        "De USB stick bevat geen %1.",                // Dutch
        "A unidade flash USB não contém %1.",         // Portuguese
        "Pamięć USB nie zawiera pliku %1.",           // Polish
        "USB-minnet saknar %1.",                      // Swedish
        "USB-muistitikulla ei ole tiedostoa %1.",     // Finnish
        "На USB флэш-диске нет файла %1.",            // Russian
    }},
    // TTX_OTHER_PACKAGE
    {{
        "The stick holds another package: its %1 is not this one's.",  // English
        "La clé USB contient un autre paquet : son fichier %1 n'est pas celui de ce "
        "paquet.",  // French
        "Der USB-Stick enthält ein anderes Paket: Seine Datei %1 gehört nicht zu "
        "diesem Paket.",                                                          // German
        "La memoria USB contiene otro paquete: su %1 no es el de este paquete.",  // Spanish
        "L'unità flash USB contiene un altro pacchetto: il suo %1 non è quello di "
        "questo pacchetto.",                                                         // Italian
        "De USB stick bevat een ander pakket: zijn %1 is niet die van dit pakket.",  // Dutch
        "A unidade flash USB contém outro pacote: o seu %1 não é o deste pacote.",   // Portuguese
        "Pamięć USB zawiera inny pakiet: jej plik %1 nie pochodzi z tego pakietu.",  // Polish
        "USB-minnet innehåller ett annat paket: dess %1 hör inte till det här paketet.",  // Swedish
        "USB-muistitikulla on toinen paketti: sen %1 ei kuulu tähän pakettiin.",          // Finnish
        "На USB флэш-диске другой пакет: его файл %1 не от этого пакета.",                // Russian
    }},
    // TTX_FILE_MISSING
    {{
        "%1 is missing on the stick.",             // English
        "%1 manque sur la clé USB.",               // French
        "%1 fehlt auf dem USB-Stick.",             // German
        "Falta %1 en la memoria USB.",             // Spanish
        "%1 manca sull'unità flash USB.",          // Italian
        "%1 ontbreekt op de USB stick.",           // Dutch
        "%1 está faltando na unidade flash USB.",  // Portuguese
        "W pamięci USB brakuje pliku %1.",         // Polish
        "%1 saknas på USB-minnet.",                // Swedish
        "%1 puuttuu USB-muistitikulta.",           // Finnish
        "Файл %1 отсутствует на USB флэш-диске.",  // Russian
    }},
    // TTX_FILE_SHORT
    {{
        "%1 on the stick is shorter than in the package.",         // English
        "%1 est plus court sur la clé USB que dans le paquet.",    // French
        "%1 ist auf dem USB-Stick kürzer als im Paket.",           // German
        "%1 es más corto en la memoria USB que en el paquete.",    // Spanish
        "%1 sull'unità flash USB è più corto che nel pacchetto.",  // Italian
        "%1 is op de USB stick korter dan in het pakket.",         // Dutch
        "%1 na unidade flash USB é menor do que no pacote.",       // Portuguese
        "Plik %1 w pamięci USB jest krótszy niż w pakiecie.",      // Polish
        "%1 på USB-minnet är kortare än i paketet.",               // Swedish
        "%1 on USB-muistitikulla lyhyempi kuin paketissa.",        // Finnish
        "Файл %1 на USB флэш-диске короче, чем в пакете.",         // Russian
    }},
    // TTX_FILE_DIFFERENT
    {{
        "%1 on the stick differs from the package.",                   // English
        "%1 sur la clé USB diffère de celui du paquet.",               // French
        "%1 auf dem USB-Stick weicht vom Paket ab.",                   // German
        "%1 en la memoria USB difiere del paquete.",                   // Spanish
        "%1 sull'unità flash USB è diverso da quello del pacchetto.",  // Italian
        "%1 op de USB stick wijkt af van het pakket.",                 // Dutch
        "%1 na unidade flash USB difere do pacote.",                   // Portuguese
        "Plik %1 w pamięci USB różni się od pliku w pakiecie.",        // Polish
        "%1 på USB-minnet skiljer sig från paketet.",                  // Swedish
        "%1 USB-muistitikulla poikkeaa paketista.",                    // Finnish
        "Файл %1 на USB флэш-диске отличается от пакета.",             // Russian
    }},
    // TTX_FILE_UNREADABLE
    {{
        "%1 cannot be read back from the stick.",                 // English
        "%1 ne peut pas être relu sur la clé USB.",               // French
        "%1 kann vom USB-Stick nicht zurückgelesen werden.",      // German
        "%1 no se puede volver a leer de la memoria USB.",        // Spanish
        "Impossibile rileggere %1 dall'unità flash USB.",         // Italian
        "%1 kan niet van de USB stick worden teruggelezen.",      // Dutch
        "Não é possível reler %1 da unidade flash USB.",          // Portuguese
        "Nie można ponownie odczytać pliku %1 z pamięci USB.",    // Polish
        "%1 kan inte läsas tillbaka från USB-minnet.",            // Swedish
        "Tiedostoa %1 ei voi lukea takaisin USB-muistitikulta.",  // Finnish
        "Не удаётся повторно прочитать %1 с USB флэш-диска.",     // Russian
    }},
    // TTX_WRITTEN_TALLY
    {{
        "Sticks written: %1 completed, %2 failed, %3 stopped.",                          // English
        "Clés USB écrites : %1 terminées, %2 en échec, %3 arrêtées.",                    // French
        "Geschriebene USB-Sticks: %1 abgeschlossen, %2 fehlgeschlagen, %3 angehalten.",  // German
        "Memorias USB escritas: %1 completadas, %2 con error, %3 detenidas.",            // Spanish
        "Unità flash USB scritte: %1 completate, %2 non riuscite, %3 interrotte.",       // Italian
        "Beschreven USB sticks: %1 voltooid, %2 mislukt, %3 gestopt.",                   // Dutch
        "Unidades flash USB gravadas: %1 concluídas, %2 com falha, %3 "
        "interrompidas.",                                                            // Portuguese
        "Zapisane pamięci USB: zakończone %1, nieudane %2, zatrzymane %3.",          // Polish
        "Skrivna USB-minnen: %1 klara, %2 misslyckade, %3 stoppade.",                // Swedish
        "Kirjoitetut USB-muistitikut: %1 valmiina, %2 epäonnistui, %3 pysäytetty.",  // Finnish
        "Записано USB флэш-дисков: завершено %1, с ошибкой %2, остановлено %3.",     // Russian
    }},
    // TTX_CHECKED_TALLY
    {{
        "Sticks checked: %1 completed, %2 failed, %3 stopped.",                        // English
        "Clés USB vérifiées : %1 terminées, %2 en échec, %3 arrêtées.",                // French
        "Geprüfte USB-Sticks: %1 abgeschlossen, %2 fehlgeschlagen, %3 angehalten.",    // German
        "Memorias USB comprobadas: %1 completadas, %2 con error, %3 detenidas.",       // Spanish
        "Unità flash USB verificate: %1 completate, %2 non riuscite, %3 interrotte.",  // Italian
        "Gecontroleerde USB sticks: %1 voltooid, %2 mislukt, %3 gestopt.",             // Dutch
        "Unidades flash USB verificadas: %1 concluídas, %2 com falha, %3 "
        "interrompidas.",                                                            // Portuguese
        "Sprawdzone pamięci USB: zakończone %1, nieudane %2, zatrzymane %3.",        // Polish
        "Kontrollerade USB-minnen: %1 klara, %2 misslyckade, %3 stoppade.",          // Swedish
        "Tarkistetut USB-muistitikut: %1 valmiina, %2 epäonnistui, %3 pysäytetty.",  // Finnish
        "Проверено USB флэш-дисков: завершено %1, с ошибкой %2, остановлено %3.",    // Russian
    }},
    // TTX_WAITING
    {{
        "Waiting for sticks; Ctrl+C ends.",                     // English
        "En attente de clés USB ; Ctrl+C pour terminer.",       // French
        "Warte auf USB-Sticks; Strg+C beendet.",                // German
        "Esperando memorias USB; Ctrl+C para terminar.",        // Spanish
        "In attesa di unità flash USB; Ctrl+C per terminare.",  // Italian
        "Wachten op USB sticks; Ctrl+C stopt.",                 // Dutch
        "Aguardando unidades flash USB; Ctrl+C encerra.",       // Portuguese
        "Oczekiwanie na pamięci USB; Ctrl+C kończy.",           // Polish
        "Väntar på USB-minnen; Ctrl+C avslutar.",               // Swedish
        "Odotetaan USB-muistitikkuja; Ctrl+C lopettaa.",        // Finnish
        "Ожидание USB флэш-дисков; Ctrl+C — завершить.",        // Russian
    }},
    // TTX_STOPPING
    {{
        "Stopping: each copy ends after the block it is writing.",                     // English
        "Arrêt : chaque copie s'arrête après le bloc en cours d'écriture.",            // French
        "Wird angehalten: Jede Kopie endet nach dem Block, den sie gerade schreibt.",  // German
        "Deteniendo: cada copia termina tras el bloque que está escribiendo.",         // Spanish
        "Interruzione: ogni copia termina dopo il blocco che sta scrivendo.",          // Italian
        "Stoppen: elke kopie stopt na het blok dat ze aan het schrijven is.",          // Dutch
        "Interrompendo: cada cópia termina após o bloco que está gravando.",           // Portuguese
        "Zatrzymywanie: każda kopia kończy się po zapisywanym właśnie bloku.",         // Polish
        "Stoppar: varje kopiering avslutas efter blocket den skriver.",                // Swedish
        "Pysäytetään: jokainen kopiointi päättyy kirjoitettavana olevan lohkon "
        "jälkeen.",                                                       // Finnish
        "Остановка: каждая копия завершится после записываемого блока.",  // Russian
    }},
    // TTX_NOT_WRITTEN
    {{
        "%1 is not written: %2.",               // English
        "Aucune écriture sur %1 : %2.",         // French
        "%1 wird nicht beschrieben: %2.",       // German
        "No se escribe en %1: %2.",             // Spanish
        "Nessuna scrittura su %1: %2.",         // Italian
        "%1 wordt niet beschreven: %2.",        // Dutch
        "Nada é gravado em %1: %2.",            // Portuguese
        "Nic nie zostanie zapisane w %1: %2.",  // Polish
        "%1 skrivs inte: %2.",                  // Swedish
        "Kohteeseen %1 ei kirjoiteta: %2.",     // Finnish
        "Запись на %1 не выполняется: %2.",     // Russian
    }},
    // TTX_PACKAGE
    {{
        "Package %1",    // English
        "Paquet %1",     // French
        "Paket %1",      // German
        "Paquete %1",    // Spanish
        "Pacchetto %1",  // Italian
        "Pakket %1",     // Dutch
        "Pacote %1",     // Portuguese
        "Pakiet %1",     // Polish
        "Paket %1",      // Swedish
        "Paketti %1",    // Finnish
        "Пакет %1",      // Russian
    }},
    // TTX_PACKAGE_WRITTEN
    {{
        "package %1",    // English
        "paquet %1",     // French
        "Paket %1",      // German
        "paquete %1",    // Spanish
        "pacchetto %1",  // Italian
        "pakket %1",     // Dutch
        "pacote %1",     // Portuguese
        "pakiet %1",     // Polish
        "paket %1",      // Swedish
        "paketti %1",    // Finnish
        "пакет %1",      // Russian
    }},
    // TTX_OTHER_PACKAGE_WRITTEN
    {{
        "package %1, not the package named at the start: the package changed meanwhile",  // English
        "paquet %1, pas celui nommé au début : le paquet a changé entre-temps",           // French
        "Paket %1, nicht das zu Beginn genannte: Das Paket hat sich inzwischen geändert",  // German
        "paquete %1, no el indicado al principio: el paquete cambió entretanto",  // Spanish
        "pacchetto %1, non quello indicato all'inizio: nel frattempo il pacchetto è "
        "cambiato",  // Italian
        "pakket %1, niet het pakket dat aan het begin werd genoemd: het pakket is "
        "intussen gewijzigd",                                                        // Dutch
        "pacote %1, não o indicado no início: o pacote mudou nesse meio-tempo",      // Portuguese
        "pakiet %1, nie ten podany na początku: pakiet w międzyczasie się zmienił",  // Polish
        "paket %1, inte paketet som angavs i början: paketet har ändrats under tiden",  // Swedish
        "paketti %1, ei alussa nimetty paketti: paketti muuttui sillä välin",           // Finnish
        "пакет %1, а не названный в начале: пакет тем временем изменился",              // Russian
    }},
    // TTX_NOT_EJECTED
    {{
        "not ejected: %1",        // English
        "non éjectée : %1",       // French
        "nicht ausgeworfen: %1",  // German
        "no expulsada: %1",       // Spanish
        "non espulsa: %1",        // Italian
        "niet uitgeworpen: %1",   // Dutch
        "não ejetada: %1",        // Portuguese
        "nie wysunięto: %1",      // Polish
        "inte utmatat: %1",       // Swedish
        "ei poistettu: %1",       // Finnish
        "не извлечён: %1",        // Russian
    }},
    // TTX_DEVICE_UNTOLD
    {{
        "the copy did not tell which device it wrote",                            // English
        "la copie n'a pas indiqué sur quel périphérique elle a écrit",            // French
        "die Kopie hat nicht mitgeteilt, auf welches Gerät sie geschrieben hat",  // German
        "la copia no indicó en qué dispositivo escribió",                         // Spanish
        "la copia non ha indicato su quale dispositivo ha scritto",               // Italian
        "de kopie heeft niet gemeld naar welk apparaat ze schreef",               // Dutch
        "a cópia não informou em qual dispositivo gravou",                        // Portuguese
        "kopia nie podała, na które urządzenie zapisywała",                       // Polish
        "kopieringen angav inte vilken enhet den skrev till",                     // Swedish
        "kopiointi ei kertonut, mille laitteelle se kirjoitti",                   // Finnish
        "копия не сообщила, на какое устройство она записывала",                  // Russian
    }},
    // TTX_WRITING
    {{
        "writing",       // English
        "écriture",      // French
        "Schreiben",     // German
        "escribiendo",   // Spanish
        "scrittura",     // Italian
        "schrijven",     // Dutch
        "gravando",      // Portuguese
        "zapis",         // Polish
        "skriver",       // Swedish
        "kirjoitetaan",  // Finnish
        "запись",        // Russian
    }},
    // TTX_VERIFYING
    {{
        "verifying",     // English
        "vérification",  // French
        "Prüfen",        // German
        "verificando",   // Spanish
        "verifica",      // Italian
        "controleren",   // Dutch
        "verificando",   // Portuguese
        "weryfikacja",   // Polish
        "verifierar",    // Swedish
        "tarkistetaan",  // Finnish
        "проверка",      // Russian
    }},
    // TTX_TIME_LEFT
    {{
        "%1 left",       // English
        "reste %1",      // French
        "noch %1",       // German
        "quedan %1",     // Spanish
        "mancano %1",    // Italian
        "nog %1",        // Dutch
        "faltam %1",     // Portuguese
        "pozostało %1",  // Polish
        "%1 kvar",       // Swedish
        "%1 jäljellä",   // Finnish
        "осталось %1",   // Russian
    }},
    // TTX_DONE
    {{
        "done",        // English
        "terminé",     // French
        "fertig",      // German
        "terminado",   // Spanish
        "completato",  // Italian
        "klaar",       // Dutch
        "concluído",   // Portuguese
        "gotowe",      // Polish
        "klar",        // Swedish
        "valmis",      // Finnish
        "готово",      // Russian
    }},
    // TTX_EJECTING
    {{
        "ejecting",             // English
        "éjection en cours",    // French
        "wird ausgeworfen",     // German
        "expulsando",           // Spanish
        "espulsione in corso",  // Italian
        "wordt uitgeworpen",    // Dutch
        "a ejetar",             // Portuguese
        "wysuwanie",            // Polish
        "matas ut",             // Swedish
        "poistetaan",           // Finnish
        "извлечение",           // Russian
    }},
    // TTX_SAFE_TO_PULL
    {{
        "safe to pull",           // English
        "peut être retirée",      // French
        "kann abgezogen werden",  // German
        "se puede retirar",       // Spanish
        "può essere rimossa",     // Italian
        "kan worden verwijderd",  // Dutch
        "pode ser removida",      // Portuguese
        "można wyjąć",            // Polish
        "kan tas ut",             // Swedish
        "voidaan irrottaa",       // Finnish
        "можно извлечь",          // Russian
    }},
    // TTX_NOT_EJECTED_STATE
    {{
        "not ejected",        // English
        "non éjectée",        // French
        "nicht ausgeworfen",  // German
        "no expulsada",       // Spanish
        "non espulsa",        // Italian
        "niet uitgeworpen",   // Dutch
        "não ejetada",        // Portuguese
        "nie wysunięto",      // Polish
        "inte utmatad",       // Swedish
        "ei poistettu",       // Finnish
        "не извлечён",        // Russian
    }},
    // TTX_FAILED
    {{
        "failed",          // English
        "échec",           // French
        "fehlgeschlagen",  // German
        "error",           // Spanish
        "non riuscito",    // Italian
        "mislukt",         // Dutch
        "falhou",          // Portuguese
        "niepowodzenie",   // Polish
        "misslyckades",    // Swedish
        "epäonnistui",     // Finnish
        "ошибка",          // Russian
    }},
    // TTX_STOPPED
    {{
        "stopped",       // English
        "arrêté",        // French
        "angehalten",    // German
        "detenido",      // Spanish
        "interrotto",    // Italian
        "gestopt",       // Dutch
        "interrompido",  // Portuguese
        "zatrzymano",    // Polish
        "stoppad",       // Swedish
        "pysäytetty",    // Finnish
        "остановлено",   // Russian
    }},
    // TTX_EJECT_REFUSED
    {{
        "the system did not make the stick safe to pull: %1",                         // English
        "le système n'a pas rendu la clé USB sûre à retirer : %1",                    // French
        "das System hat den USB-Stick nicht zum sicheren Entfernen vorbereitet: %1",  // German
        "el sistema no preparó la memoria USB para retirarla con seguridad: %1",      // Spanish
        "il sistema non ha reso sicura la rimozione dell'unità flash USB: %1",        // Italian
        "het systeem heeft de USB stick niet veilig verwijderbaar gemaakt: %1",       // Dutch
        "o sistema não preparou a unidade flash USB para remoção segura: %1",         // Portuguese
        "system nie przygotował pamięci USB do bezpiecznego odłączenia: %1",          // Polish
        "systemet gjorde inte USB-minnet säkert att ta ut: %1",                       // Swedish
        "järjestelmä ei valmistellut USB-muistitikkua turvallisesti irrotettavaksi: %1",  // Finnish
        "система не подготовила USB флэш-диск к безопасному извлечению: %1",              // Russian
    }},
    // TTX_EJECT_UNKNOWN_DEVICE
    {{
        "the system knows no drive that is the stick written (%1)",                    // English
        "le système ne connaît aucun lecteur qui soit la clé USB écrite (%1)",         // French
        "das System kennt kein Laufwerk, das der beschriebene USB-Stick ist (%1)",     // German
        "el sistema no conoce ninguna unidad que sea la memoria USB escrita (%1)",     // Spanish
        "il sistema non conosce alcuna unità che sia l'unità flash USB scritta (%1)",  // Italian
        "het systeem kent geen station dat de beschreven USB stick is (%1)",           // Dutch
        "o sistema não conhece nenhuma unidade que seja a unidade flash USB gravada (%1)",  // Portuguese
        "system nie zna napędu, który byłby zapisaną pamięcią USB (%1)",             // Polish
        "systemet känner inte till någon enhet som är det skrivna USB-minnet (%1)",  // Swedish
        "järjestelmä ei tunne asemaa, joka olisi kirjoitettu USB-muistitikku (%1)",  // Finnish
        "системе неизвестен диск, который был бы записанным USB флэш-диском (%1)",   // Russian
    }},
    // TTX_EJECT_MOVED
    {{
        "the stick written (%1) is not mounted at %2 now",                       // English
        "la clé USB écrite (%1) n'est plus montée sur %2",                       // French
        "der beschriebene USB-Stick (%1) ist jetzt nicht unter %2 eingehängt",   // German
        "la memoria USB escrita (%1) ya no está montada en %2",                  // Spanish
        "l'unità flash USB scritta (%1) non è più montata su %2",                // Italian
        "de beschreven USB stick (%1) is nu niet aangekoppeld op %2",            // Dutch
        "a unidade flash USB gravada (%1) não está mais montada em %2",          // Portuguese
        "zapisana pamięć USB (%1) nie jest teraz zamontowana w %2",              // Polish
        "det skrivna USB-minnet (%1) är inte monterat på %2 nu",                 // Swedish
        "kirjoitettu USB-muistitikku (%1) ei ole nyt liitettynä kohteeseen %2",  // Finnish
        "записанный USB флэш-диск (%1) сейчас не смонтирован в %2",              // Russian
    }},
    // TTX_EJECT_RETARGETED
    {{
        "the target leads to %1 now, not to the stick written at %2",              // English
        "la cible mène maintenant à %1, et non à la clé USB écrite sur %2",        // French
        "das Ziel führt jetzt zu %1, nicht zum beschriebenen USB-Stick unter %2",  // German
        "el destino lleva ahora a %1, no a la memoria USB escrita en %2",          // Spanish
        "la destinazione ora porta a %1, non all'unità flash USB scritta su %2",   // Italian
        "het doel leidt nu naar %1, niet naar de beschreven USB stick op %2",      // Dutch
        "o destino agora leva a %1, não à unidade flash USB gravada em %2",        // Portuguese
        "cel prowadzi teraz do %1, a nie do zapisanej pamięci USB w %2",           // Polish
        "målet leder nu till %1, inte till det skrivna USB-minnet på %2",          // Swedish
        "kohde johtaa nyt kohteeseen %1 eikä kirjoitettuun USB-muistitikkuun kohteessa %2",  // Finnish
        "цель теперь ведёт к %1, а не к записанному USB флэш-диску в %2",  // Russian
    }},
    // TTX_ALL_LETTERS_TAKEN
    {{
        "every drive letter from E: to Z: is taken by another stick",                   // English
        "toutes les lettres de lecteur de E: à Z: sont prises par d'autres clés USB",   // French
        "alle Laufwerksbuchstaben von E: bis Z: sind von anderen USB-Sticks belegt",    // German
        "todas las letras de unidad de E: a Z: están ocupadas por otras memorias USB",  // Spanish
        "tutte le lettere di unità da E: a Z: sono occupate da altre unità flash USB",  // Italian
        "alle stationsletters van E: tot Z: zijn bezet door andere USB sticks",         // Dutch
        "todas as letras de unidade de E: a Z: estão ocupadas por outras unidades flash USB",  // Portuguese
        "wszystkie litery dysków od E: do Z: są zajęte przez inne pamięci USB",   // Polish
        "alla enhetsbokstäver från E: till Z: är upptagna av andra USB-minnen",   // Swedish
        "kaikki asemakirjaimet E: – Z: ovat muiden USB-muistitikkujen käytössä",  // Finnish
        "все буквы дисков от E: до Z: заняты другими USB флэш-дисками",           // Russian
    }},
    // TTX_LETTER_BELOW_E
    {{
        "only drives E: to Z: are written",                // English
        "seuls les lecteurs E: à Z: sont écrits",          // French
        "nur die Laufwerke E: bis Z: werden beschrieben",  // German
        "solo se escribe en las unidades E: a Z:",         // Spanish
        "si scrive solo sulle unità da E: a Z:",           // Italian
        "alleen de stations E: tot Z: worden beschreven",  // Dutch
        "só as unidades E: a Z: são gravadas",             // Portuguese
        "zapisywane są tylko dyski od E: do Z:",           // Polish
        "endast enheterna E: till Z: skrivs",              // Swedish
        "vain asemille E: – Z: kirjoitetaan",              // Finnish
        "запись выполняется только на диски от E: до Z:",  // Russian
    }},
    // TTX_NOT_A_DRIVE_ROOT
    {{
        "%1 is not the root of a removable drive (see `%2 list`); --any-folder allows it.",  // English
        "%1 n'est pas la racine d'un lecteur amovible (voir `%2 list`) ; --any-folder l'autorise.",  // French
        "%1 ist nicht das Stammverzeichnis eines Wechseldatenträgers (siehe `%2 list`); "
        "--any-folder erlaubt es.",  // German
        "%1 no es la raíz de una unidad extraíble (véase `%2 list`); --any-folder lo permite.",  // Spanish
        "%1 non è la radice di un'unità rimovibile (vedere `%2 list`); --any-folder lo consente.",  // Italian
        "%1 is niet de hoofdmap van een verwisselbaar station (zie `%2 list`); --any-folder staat "
        "het toe.",  // Dutch
        "%1 não é a raiz de uma unidade removível (veja `%2 list`); --any-folder permite.",  // Portuguese
        "%1 nie jest katalogiem głównym dysku wymiennego (zobacz `%2 list`); --any-folder na to "
        "pozwala.",  // Polish
        "%1 är inte roten på en flyttbar enhet (se `%2 list`); --any-folder tillåter det.",  // Swedish
        "%1 ei ole siirrettävän aseman juuri (katso `%2 list`); --any-folder sallii sen.",  // Finnish
        "%1 не является корнем съёмного диска (см. `%2 list`); --any-folder разрешает это.",  // Russian
    }},
    // TTX_NO_RECORD_FOLDER
    {{
        "there is no record: the system names no folder for it.",                   // English
        "il n'y a pas de journal : le système ne lui désigne aucun dossier.",       // French
        "es gibt kein Protokoll: das System nennt keinen Ordner dafür.",            // German
        "no hay registro: el sistema no indica ninguna carpeta para él.",           // Spanish
        "non c'è alcun registro: il sistema non indica alcuna cartella per esso.",  // Italian
        "er is geen logboek: het systeem noemt er geen map voor.",                  // Dutch
        "não há registro: o sistema não indica nenhuma pasta para ele.",            // Portuguese
        "brak rejestru: system nie wskazuje dla niego folderu.",                    // Polish
        "det finns ingen logg: systemet anger ingen mapp för den.",                 // Swedish
        "lokia ei ole: järjestelmä ei nimeä sille kansiota.",                       // Finnish
        "журнала нет: система не указывает для него папку.",                        // Russian
    }},
    // TTX_RECORD_UNREADABLE
    {{
        "the record cannot be read: %1.",                // English
        "le journal ne peut pas être lu : %1.",          // French
        "das Protokoll kann nicht gelesen werden: %1.",  // German
        "no se puede leer el registro: %1.",             // Spanish
        "impossibile leggere il registro: %1.",          // Italian
        "het logboek kan niet worden gelezen: %1.",      // Dutch
        "não é possível ler o registro: %1.",            // Portuguese
        "nie można odczytać rejestru: %1.",              // Polish
        "loggen kan inte läsas: %1.",                    // Swedish
        "lokia ei voi lukea: %1.",                       // Finnish
        "не удаётся прочитать журнал: %1.",              // Russian
    }},
    // TTX_RECORD_LINES_UNREADABLE
    {{
        "%1 lines of the record are not readable and not shown.",                  // English
        "%1 lignes du journal sont illisibles et ne sont pas affichées.",          // French
        "%1 Zeilen des Protokolls sind nicht lesbar und werden nicht angezeigt.",  // German
        "%1 líneas del registro no son legibles y no se muestran.",                // Spanish
        "%1 righe del registro non sono leggibili e non vengono mostrate.",        // Italian
        "%1 regels van het logboek zijn niet leesbaar en worden niet getoond.",    // Dutch
        "%1 linhas do registro não são legíveis e não são mostradas.",             // Portuguese
        "Liczba nieczytelnych i niepokazanych wierszy rejestru: %1.",              // Polish
        "%1 rader i loggen kan inte läsas och visas inte.",                        // Swedish
        "%1 lokin riviä ei voi lukea, eikä niitä näytetä.",                        // Finnish
        "Нечитаемых и не показанных строк журнала: %1.",                           // Russian
    }},
    // TTX_NOTHING_RECORDED
    {{
        "No stick is recorded in %1.",                       // English
        "Aucune clé USB n'est enregistrée dans %1.",         // French
        "In %1 ist kein USB-Stick verzeichnet.",             // German
        "No hay ninguna memoria USB registrada en %1.",      // Spanish
        "Nessuna unità flash USB è registrata in %1.",       // Italian
        "Er staat geen USB stick in %1.",                    // Dutch
        "Nenhuma unidade flash USB está registrada em %1.",  // Portuguese
        "W %1 nie zapisano żadnej pamięci USB.",             // Polish
        "Inget USB-minne finns i %1.",                       // Swedish
        "Tiedostossa %1 ei ole yhtään USB-muistitikkua.",    // Finnish
        "В %1 не записано ни одного USB флэш-диска.",        // Russian
    }},
    // TTX_NO_REMOVABLE_DRIVE
    {{
        "No removable drive.",          // English
        "Aucun lecteur amovible.",      // French
        "Kein Wechseldatenträger.",     // German
        "Ninguna unidad extraíble.",    // Spanish
        "Nessuna unità rimovibile.",    // Italian
        "Geen verwisselbaar station.",  // Dutch
        "Nenhuma unidade removível.",   // Portuguese
        "Brak dysku wymiennego.",       // Polish
        "Ingen flyttbar enhet.",        // Swedish
        "Ei siirrettävää asemaa.",      // Finnish
        "Нет съёмных дисков.",          // Russian
    }},
    // TTX_RECORD_NOT_KEPT
    {{
        "the record of the sticks written is not kept: %1.",                     // English
        "le journal des clés USB écrites n'est pas tenu : %1.",                  // French
        "das Protokoll der beschriebenen USB-Sticks wird nicht geführt: %1.",    // German
        "no se lleva el registro de las memorias USB escritas: %1.",             // Spanish
        "il registro delle unità flash USB scritte non viene tenuto: %1.",       // Italian
        "het logboek van de beschreven USB sticks wordt niet bijgehouden: %1.",  // Dutch
        "o registro das unidades flash USB gravadas não é mantido: %1.",         // Portuguese
        "rejestr zapisanych pamięci USB nie jest prowadzony: %1.",               // Polish
        "loggen över skrivna USB-minnen förs inte: %1.",                         // Swedish
        "kirjoitettujen USB-muistitikkujen lokia ei pidetä: %1.",                // Finnish
        "журнал записанных USB флэш-дисков не ведётся: %1.",                     // Russian
    }},
    // TTX_CANNOT_WATCH
    {{
        "cannot watch for sticks: no window could be made to hear them arrive",  // English
        "impossible de surveiller les clés USB : aucune fenêtre n'a pu être créée pour "
        "entendre leur arrivée",  // French
        "USB-Sticks können nicht beobachtet werden: es konnte kein Fenster erstellt werden, um "
        "ihr Eintreffen zu hören",  // German
        "no se pueden vigilar las memorias USB: no se pudo crear ninguna ventana para oír su "
        "llegada",  // Spanish
        "impossibile sorvegliare le unità flash USB: non è stato possibile creare una finestra "
        "per sentirne l'arrivo",  // Italian
        "kan niet op USB sticks wachten: er kon geen venster worden gemaakt om hun komst te "
        "horen",  // Dutch
        "não é possível vigiar unidades flash USB: nenhuma janela pôde ser criada para ouvir "
        "sua chegada",  // Portuguese
        "nie można czekać na pamięci USB: nie udało się utworzyć okna, by usłyszeć ich "
        "podłączenie",  // Polish
        "kan inte bevaka USB-minnen: inget fönster kunde skapas för att höra när de ansluts",  // Swedish
        "USB-muistitikkuja ei voi valvoa: ikkunaa niiden saapumisen kuulemiseksi ei voitu "
        "luoda",  // Finnish
        "невозможно ожидать USB флэш-диски: не удалось создать окно, чтобы узнавать об их "
        "подключении",  // Russian
    }},
    // TTX_COLUMN_TIME
    {{
        "Time (UTC)",   // English
        "Heure (UTC)",  // French
        "Zeit (UTC)",   // German
        "Hora (UTC)",   // Spanish
        "Ora (UTC)",    // Italian
        "Tijd (UTC)",   // Dutch
        "Hora (UTC)",   // Portuguese
        "Czas (UTC)",   // Polish
        "Tid (UTC)",    // Swedish
        "Aika (UTC)",   // Finnish
        "Время (UTC)",  // Russian
    }},
    // TTX_COLUMN_COMMAND
    {{
        "Command",    // English
        "Commande",   // French
        "Befehl",     // German
        "Orden",      // Spanish
        "Comando",    // Italian
        "Opdracht",   // Dutch
        "Comando",    // Portuguese
        "Polecenie",  // Polish
        "Kommando",   // Swedish
        "Komento",    // Finnish
        "Команда",    // Russian
    }},
    // TTX_COLUMN_DRIVE
    {{
        "Drive",     // English
        "Lecteur",   // French
        "Laufwerk",  // German
        "Unidad",    // Spanish
        "Unità",     // Italian
        "Station",   // Dutch
        "Unidade",   // Portuguese
        "Dysk",      // Polish
        "Enhet",     // Swedish
        "Asema",     // Finnish
        "Диск",      // Russian
    }},
    // TTX_COLUMN_STICK
    {{
        "Stick",              // English
        "Clé USB",            // French
        "USB-Stick",          // German
        "Memoria USB",        // Spanish
        "Unità flash USB",    // Italian
        "USB stick",          // Dutch
        "Unidade flash USB",  // Portuguese
        "Pamięć USB",         // Polish
        "USB-minne",          // Swedish
        "USB-muistitikku",    // Finnish
        "USB флэш-диск",      // Russian
    }},
    // TTX_COLUMN_PACKAGE
    {{
        "Package",    // English
        "Paquet",     // French
        "Paket",      // German
        "Paquete",    // Spanish
        "Pacchetto",  // Italian
        "Pakket",     // Dutch
        "Pacote",     // Portuguese
        "Pakiet",     // Polish
        "Paket",      // Swedish
        "Paketti",    // Finnish
        "Пакет",      // Russian
    }},
    // TTX_COLUMN_FILES
    {{
        "Files",      // English
        "Fichiers",   // French
        "Dateien",    // German
        "Archivos",   // Spanish
        "File",       // Italian
        "Bestanden",  // Dutch
        "Arquivos",   // Portuguese
        "Pliki",      // Polish
        "Filer",      // Swedish
        "Tiedostot",  // Finnish
        "Файлы",      // Russian
    }},
    // TTX_COLUMN_RESULT
    {{
        "Result",     // English
        "Résultat",   // French
        "Ergebnis",   // German
        "Resultado",  // Spanish
        "Risultato",  // Italian
        "Resultaat",  // Dutch
        "Resultado",  // Portuguese
        "Wynik",      // Polish
        "Resultat",   // Swedish
        "Tulos",      // Finnish
        "Результат",  // Russian
    }},
    // TTX_EJECTED_MARK
    {{
        "(ejected)",      // English
        "(éjectée)",      // French
        "(ausgeworfen)",  // German
        "(expulsada)",    // Spanish
        "(espulsa)",      // Italian
        "(uitgeworpen)",  // Dutch
        "(ejetada)",      // Portuguese
        "(wysunięta)",    // Polish
        "(utmatad)",      // Swedish
        "(poistettu)",    // Finnish
        "(извлечён)",     // Russian
    }},
    // TTX_CANNOT_RUN_COMMAND
    {{
        "cannot run a command: %1",                     // English
        "impossible d'exécuter une commande : %1",      // French
        "ein Befehl kann nicht ausgeführt werden: %1",  // German
        "no se puede ejecutar una orden: %1",           // Spanish
        "impossibile eseguire un comando: %1",          // Italian
        "kan geen opdracht uitvoeren: %1",              // Dutch
        "não é possível executar um comando: %1",       // Portuguese
        "nie można wykonać polecenia: %1",              // Polish
        "kan inte köra ett kommando: %1",               // Swedish
        "komentoa ei voi suorittaa: %1",                // Finnish
        "невозможно выполнить команду: %1",             // Russian
    }},
    // TTX_OWN_FOLDER_UNKNOWN
    {{
        "the program's own folder is unknown",      // English
        "le dossier du programme est inconnu",      // French
        "der Ordner des Programms ist unbekannt",   // German
        "se desconoce la carpeta del programa",     // Spanish
        "la cartella del programma è sconosciuta",  // Italian
        "de map van het programma is onbekend",     // Dutch
        "a pasta do programa é desconhecida",       // Portuguese
        "folder programu jest nieznany",            // Polish
        "programmets mapp är okänd",                // Swedish
        "ohjelman kansio on tuntematon",            // Finnish
        "папка программы неизвестна",               // Russian
    }},
    // TTX_CANNOT_START
    {{
        "cannot start %1: %2",                 // English
        "impossible de démarrer %1 : %2",      // French
        "%1 kann nicht gestartet werden: %2",  // German
        "no se puede iniciar %1: %2",          // Spanish
        "impossibile avviare %1: %2",          // Italian
        "kan %1 niet starten: %2",             // Dutch
        "não é possível iniciar %1: %2",       // Portuguese
        "nie można uruchomić %1: %2",          // Polish
        "kan inte starta %1: %2",              // Swedish
        "ohjelmaa %1 ei voi käynnistää: %2",   // Finnish
        "невозможно запустить %1: %2",         // Russian
    }},
    // TTX_RUNS_COMMANDS_OF
    {{
        "%1 runs the commands of %2; see %2 --help.",            // English
        "%1 exécute les commandes de %2 ; voir %2 --help.",      // French
        "%1 führt die Befehle von %2 aus; siehe %2 --help.",     // German
        "%1 ejecuta las órdenes de %2; véase %2 --help.",        // Spanish
        "%1 esegue i comandi di %2; vedere %2 --help.",          // Italian
        "%1 voert de opdrachten van %2 uit; zie %2 --help.",     // Dutch
        "%1 executa os comandos de %2; veja %2 --help.",         // Portuguese
        "%1 wykonuje polecenia programu %2; zobacz %2 --help.",  // Polish
        "%1 kör kommandona för %2; se %2 --help.",               // Swedish
        "%1 suorittaa ohjelman %2 komennot; katso %2 --help.",   // Finnish
        "%1 выполняет команды %2; см. %2 --help.",               // Russian
    }},
}};

}  // namespace

// Gives the pattern with %1, %2 and so on still in it. The number of a placeholder, not its place
// in the sentence, says which value belongs there, so a translation may put it where its grammar
// wants it: TTX_FILE_MISSING begins with %1 in English, but reads "Falta %1 en la memoria USB." in
// Spanish. When a pattern changes, the numbers must keep the same meaning in all eleven slots,
// because callers pass one list of values whatever the language.
const char* TerminalPattern(TerminalTextId text, LanguageId language) {
    // The language id is passed on unchecked, so what happens to an id outside the tables is
    // settled in TextIn. The text id must name a table: TTX_COUNT is only their number.
    return TextIn(kTexts, text, language);
}

// Joins the lookup and the filling. For example, TTX_EJECT_MOVED in English with the values "sdb1"
// and "/media/stick" gives "the stick written (sdb1) is not mounted at /media/stick now". The
// values must come in the order of the placeholder numbers. One value may fill several places, as
// %2 does in TTX_RUNS_COMMANDS_OF, and it is passed once. Punctuation and capitals belong to the
// pattern: some texts are whole sentences, others begin in lower case and have no full stop, so a
// caller that adds its own must look at the row first.
std::string TerminalText(TerminalTextId text, LanguageId language,
                         std::initializer_list<std::string_view> values) {
    // A wrong number of values raises no error: TTX_NO_ROOM with one value shows "%2" to the user,
    // and surplus values are ignored. A value that itself contains "%1", such as a file name, is
    // inserted unchanged, which filling the placeholders one after another would not ensure. The
    // pattern becomes a string_view here, which measures it up to its terminating zero, so the
    // lookup has to return a non-null pointer; an empty slot in a table would break this call. The
    // returned string is a copy of its own, independent of the table and the values.
    return FillPlaceholders(TerminalPattern(text, language), values);
}

}  // namespace lang
