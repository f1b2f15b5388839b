/*
 * Holds the command line's help and error texts in eleven languages and looks them up by text id
 * and language id. Position alone ties a string to its ids: the comments naming ids and languages
 * are not checked by the compiler, so a new text must go in at the same place as its id, with its
 * languages in the usual order. A long text is several adjacent literals that the compiler joins;
 * a comma ends a language's slot, and a missing one would merge two languages and shift the rest.
 * CommandLinePattern gives a text as stored, and CommandLineText fills its numbered placeholders.
 */
#include "lang/CommandLineTexts.h"

#include <array>

#include "lang/Placeholders.h"
#include "lang/TextTable.h"

namespace lang {

namespace {

// One table per CommandLineTextId, in id order; one slot per LanguageId.
constexpr std::array<TextTable, CLT_COUNT> kTexts = {{
    // CLT_ABOUT
    {{
        "Quintrel copies the update package onto USB sticks.",                // English
        "Quintrel copie le paquet de mise à jour sur des clés USB.",          // French
        "Quintrel kopiert das Aktualisierungspaket auf USB-Sticks.",          // German
        "Quintrel copia el paquete de actualización en memorias USB.",        // Spanish
        "Quintrel copia il pacchetto di aggiornamento su unità flash USB.",   // Italian
        "Quintrel kopieert het updatepakket naar USB sticks.",                // Dutch
        "O Quintrel copia o pacote de atualização para unidades flash USB.",  // Portuguese
        "Quintrel kopiuje pakiet aktualizacji do pamięci USB.",               // Polish
        "Quintrel kopierar uppdateringspaketet till USB-minnen.",             // Swedish
        "Quintrel kopioi päivityspaketin USB-muistitikuille.",                // Finnish
        "Quintrel копирует пакет обновления на USB флэш-диски.",              // Russian
    }},
    // CLT_USAGE
    {{
        "Usage",          // English
        "Utilisation",    // French
        "Aufruf",         // German
        "Uso",            // Spanish
        "Uso",            // Italian
        "Gebruik",        // Dutch
        "Uso",            // Portuguese
        "Użycie",         // Polish
        "Användning",     // Swedish
        "Käyttö",         // Finnish
        "Использование",  // Russian
    }},
    // CLT_OPTIONS_WORD
    {{
        "OPTIONS",    // English
        "OPTIONS",    // French
        "OPTIONEN",   // German
        "OPCIONES",   // Spanish
        "OPZIONI",    // Italian
        "OPTIES",     // Dutch
        "OPÇÕES",     // Portuguese
        "OPCJE",      // Polish
        "FLAGGOR",    // Swedish
        "VALINNAT",   // Finnish
        "ПАРАМЕТРЫ",  // Russian
    }},
    // CLT_COMMAND_WORD
    {{
        "COMMAND",    // English
        "COMMANDE",   // French
        "BEFEHL",     // German
        "ORDEN",      // Spanish
        "COMANDO",    // Italian
        "OPDRACHT",   // Dutch
        "COMANDO",    // Portuguese
        "POLECENIE",  // Polish
        "KOMMANDO",   // Swedish
        "KOMENTO",    // Finnish
        "КОМАНДА",    // Russian
    }},
    // CLT_OPTIONS
    {{
        "Options",    // English
        "Options",    // French
        "Optionen",   // German
        "Opciones",   // Spanish
        "Opzioni",    // Italian
        "Opties",     // Dutch
        "Opções",     // Portuguese
        "Opcje",      // Polish
        "Flaggor",    // Swedish
        "Valinnat",   // Finnish
        "Параметры",  // Russian
    }},
    // CLT_COMMANDS
    {{
        "Commands",    // English
        "Commandes",   // French
        "Befehle",     // German
        "Órdenes",     // Spanish
        "Comandi",     // Italian
        "Opdrachten",  // Dutch
        "Comandos",    // Portuguese
        "Polecenia",   // Polish
        "Kommandon",   // Swedish
        "Komennot",    // Finnish
        "Команды",     // Russian
    }},
    // CLT_ARGUMENTS
    {{
        "Arguments",   // English
        "Arguments",   // French
        "Argumente",   // German
        "Argumentos",  // Spanish
        "Argomenti",   // Italian
        "Argumenten",  // Dutch
        "Argumentos",  // Portuguese
        "Argumenty",   // Polish
        "Argument",    // Swedish
        "Argumentit",  // Finnish
        "Аргументы",   // Russian
    }},
    // CLT_REQUIRED
    {{
        "REQUIRED",      // English
        "OBLIGATOIRE",   // French
        "ERFORDERLICH",  // German
        "OBLIGATORIO",   // Spanish
        "OBBLIGATORIO",  // Italian
        "VERPLICHT",     // Dutch
        "OBRIGATÓRIO",   // Portuguese
        "WYMAGANE",      // Polish
        "KRÄVS",         // Swedish
        "PAKOLLINEN",    // Finnish
        "ОБЯЗАТЕЛЬНО",   // Russian
    }},
    // CLT_EXCLUDES
    {{
        "Excludes",      // English
        "Exclut",        // French
        "Schließt aus",  // German
        "Excluye",       // Spanish
        "Esclude",       // Italian
        "Sluit uit",     // Dutch
        "Exclui",        // Portuguese
        "Wyklucza",      // Polish
        "Utesluter",     // Swedish
        "Poissulkee",    // Finnish
        "Исключает",     // Russian
    }},
    // CLT_HELP_OPTION
    {{
        "Print this help and exit",          // English
        "Afficher cette aide et quitter",    // French
        "Diese Hilfe ausgeben und beenden",  // German
        "Mostrar esta ayuda y salir",        // Spanish
        "Mostra questo aiuto ed esci",       // Italian
        "Deze hulp tonen en afsluiten",      // Dutch
        "Mostrar esta ajuda e sair",         // Portuguese
        "Wypisz tę pomoc i zakończ",         // Polish
        "Visa denna hjälp och avsluta",      // Swedish
        "Näytä tämä ohje ja lopeta",         // Finnish
        "Показать эту справку и выйти",      // Russian
    }},
    // CLT_PACKAGE_OPTION
    {{
        "Folder that holds the package folder PROG (default: the program's folder)",  // English
        "Dossier qui contient le dossier du paquet PROG (par défaut : le dossier du programme)",  // French
        "Ordner, der den Paketordner PROG enthält (Standard: der Ordner des Programms)",  // German
        "Carpeta que contiene la carpeta del paquete PROG (predeterminada: la carpeta del "
        "programa)",  // Spanish
        "Cartella che contiene la cartella del pacchetto PROG (predefinita: la cartella del "
        "programma)",                                                             // Italian
        "Map die de pakketmap PROG bevat (standaard: de map van het programma)",  // Dutch
        "Pasta que contém a pasta do pacote PROG (padrão: a pasta do programa)",  // Portuguese
        "Folder zawierający folder pakietu PROG (domyślnie: folder programu)",    // Polish
        "Mapp som innehåller paketmappen PROG (standard: programmets mapp)",      // Swedish
        "Kansio, jossa pakettikansio PROG on (oletus: ohjelman kansio)",          // Finnish
        "Папка, содержащая папку пакета PROG (по умолчанию: папка программы)",    // Russian
    }},
    // CLT_LANGUAGE_OPTION
    {{
        "Language of the messages, 0 to 10 (default: the settings file's)",            // English
        "Langue des messages, de 0 à 10 (par défaut : celle du fichier de réglages)",  // French
        "Sprache der Meldungen, 0 bis 10 (Standard: die der Einstellungsdatei)",       // German
        "Idioma de los mensajes, de 0 a 10 (predeterminado: el del archivo de configuración)",  // Spanish
        "Lingua dei messaggi, da 0 a 10 (predefinita: quella del file delle impostazioni)",  // Italian
        "Taal van de meldingen, 0 tot 10 (standaard: die van het instellingenbestand)",  // Dutch
        "Idioma das mensagens, de 0 a 10 (padrão: o do arquivo de configurações)",  // Portuguese
        "Język komunikatów, od 0 do 10 (domyślnie: z pliku ustawień)",              // Polish
        "Meddelandenas språk, 0 till 10 (standard: inställningsfilens)",            // Swedish
        "Viestien kieli, 0–10 (oletus: asetustiedoston kieli)",                     // Finnish
        "Язык сообщений, от 0 до 10 (по умолчанию: из файла настроек)",             // Russian
    }},
    // CLT_JSON_OPTION
    {{
        "One JSON object a line, for scripts",          // English
        "Un objet JSON par ligne, pour les scripts",    // French
        "Ein JSON-Objekt je Zeile, für Skripte",        // German
        "Un objeto JSON por línea, para scripts",       // Spanish
        "Un oggetto JSON per riga, per gli script",     // Italian
        "Eén JSON-object per regel, voor scripts",      // Dutch
        "Um objeto JSON por linha, para scripts",       // Portuguese
        "Jeden obiekt JSON w wierszu, dla skryptów",    // Polish
        "Ett JSON-objekt per rad, för skript",          // Swedish
        "Yksi JSON-objekti riviä kohden, skripteille",  // Finnish
        "Один объект JSON в строке, для сценариев",     // Russian
    }},
    // CLT_VERSION_OPTION
    {{
        "Print the version and exit",        // English
        "Afficher la version et quitter",    // French
        "Die Version ausgeben und beenden",  // German
        "Mostrar la versión y salir",        // Spanish
        "Mostra la versione ed esci",        // Italian
        "De versie tonen en afsluiten",      // Dutch
        "Mostrar a versão e sair",           // Portuguese
        "Wypisz wersję i zakończ",           // Polish
        "Visa versionen och avsluta",        // Swedish
        "Näytä versio ja lopeta",            // Finnish
        "Показать версию и выйти",           // Russian
    }},
    // CLT_BELL_OPTION
    {{
        "Ring the terminal's bell as each stick ends (on a terminal)",            // English
        "Faire sonner le terminal à la fin de chaque clé USB (sur un terminal)",  // French
        "Die Glocke des Terminals läuten, wenn ein USB-Stick fertig ist (auf einem Terminal)",  // German
        "Hacer sonar el terminal al terminar cada memoria USB (en un terminal)",          // Spanish
        "Fai suonare il terminale al termine di ogni unità flash USB (su un terminale)",  // Italian
        "De bel van de terminal laten klinken als een USB stick klaar is (op een terminal)",  // Dutch
        "Tocar o sinal do terminal ao fim de cada unidade flash USB (num terminal)",  // Portuguese
        "Dzwonek terminala po zakończeniu każdej pamięci USB (na terminalu)",         // Polish
        "Låt terminalens klocka ringa när ett USB-minne är klart (på en terminal)",   // Swedish
        "Soita päätteen äänimerkki, kun USB-muistitikku valmistuu (päätteellä)",      // Finnish
        "Подавать звонок терминала по завершении каждого USB флэш-диска (в терминале)",  // Russian
    }},
    // CLT_RECORD_OPTION
    {{
        "Append a line for each stick to FILE (default: the user's record)",  // English
        "Ajouter une ligne par clé USB à FILE (par défaut : le journal de l'utilisateur)",  // French
        "Für jeden USB-Stick eine Zeile an FILE anhängen (Standard: das Protokoll des "
        "Benutzers)",  // German
        "Añadir una línea por cada memoria USB a FILE (predeterminado: el registro del "
        "usuario)",  // Spanish
        "Aggiungi una riga per ogni unità flash USB a FILE (predefinito: il registro "
        "dell'utente)",  // Italian
        "Een regel per USB stick aan FILE toevoegen (standaard: het logboek van de gebruiker)",  // Dutch
        "Acrescentar uma linha por unidade flash USB a FILE (padrão: o registro do usuário)",  // Portuguese
        "Dopisz wiersz dla każdej pamięci USB do FILE (domyślnie: rejestr użytkownika)",  // Polish
        "Lägg till en rad per USB-minne i FILE (standard: användarens logg)",             // Swedish
        "Lisää rivi jokaisesta USB-muistitikusta tiedostoon FILE (oletus: käyttäjän loki)",  // Finnish
        "Добавлять строку о каждом USB флэш-диске в FILE (по умолчанию: журнал пользователя)",  // Russian
    }},
    // CLT_NO_RECORD_OPTION
    {{
        "Keep no record of the sticks",                     // English
        "Ne tenir aucun journal des clés USB",              // French
        "Kein Protokoll der USB-Sticks führen",             // German
        "No llevar registro de las memorias USB",           // Spanish
        "Non tenere alcun registro delle unità flash USB",  // Italian
        "Geen logboek van de USB sticks bijhouden",         // Dutch
        "Não manter registro das unidades flash USB",       // Portuguese
        "Nie prowadź rejestru pamięci USB",                 // Polish
        "För ingen logg över USB-minnena",                  // Swedish
        "Älä pidä lokia USB-muistitikuista",                // Finnish
        "Не вести журнал USB флэш-дисков",                  // Russian
    }},
    // CLT_TARGET_ARGUMENT
    {{
        "A removable drive's root, such as its mount point",                        // English
        "La racine d'un lecteur amovible, comme son point de montage",              // French
        "Das Stammverzeichnis eines Wechseldatenträgers, etwa sein Einhängepunkt",  // German
        "La raíz de una unidad extraíble, como su punto de montaje",                // Spanish
        "La radice di un'unità rimovibile, come il suo punto di montaggio",         // Italian
        "De hoofdmap van een verwisselbaar station, zoals het aankoppelpunt",       // Dutch
        "A raiz de uma unidade removível, como o seu ponto de montagem",            // Portuguese
        "Katalog główny dysku wymiennego, np. jego punkt montowania",               // Polish
        "Roten på en flyttbar enhet, till exempel dess monteringspunkt",            // Swedish
        "Siirrettävän aseman juuri, kuten sen liitospiste",                         // Finnish
        "Корень съёмного диска, например его точка монтирования",                   // Russian
    }},
    // CLT_ANY_FOLDER_OPTION
    {{
        "Allow targets that are not removable drives' roots",                         // English
        "Autoriser des cibles qui ne sont pas des racines de lecteurs amovibles",     // French
        "Ziele erlauben, die keine Stammverzeichnisse von Wechseldatenträgern sind",  // German
        "Permitir destinos que no son raíces de unidades extraíbles",                 // Spanish
        "Consenti destinazioni che non sono radici di unità rimovibili",              // Italian
        "Doelen toestaan die geen hoofdmap van een verwisselbaar station zijn",       // Dutch
        "Permitir destinos que não são raízes de unidades removíveis",                // Portuguese
        "Zezwól na cele, które nie są katalogami głównymi dysków wymiennych",         // Polish
        "Tillåt mål som inte är rötter på flyttbara enheter",                         // Swedish
        "Salli kohteet, jotka eivät ole siirrettävien asemien juuria",                // Finnish
        "Разрешить цели, не являющиеся корнями съёмных дисков",                       // Russian
    }},
    // CLT_EJECT_OPTION
    {{
        "Eject each stick after its complete copy",                    // English
        "Éjecter chaque clé USB après sa copie complète",              // French
        "Jeden USB-Stick nach seiner vollständigen Kopie auswerfen",   // German
        "Expulsar cada memoria USB tras su copia completa",            // Spanish
        "Espelli ogni unità flash USB dopo la sua copia completa",     // Italian
        "Elke USB stick na zijn volledige kopie uitwerpen",            // Dutch
        "Ejetar cada unidade flash USB após sua cópia completa",       // Portuguese
        "Wysuń każdą pamięć USB po jej pełnej kopii",                  // Polish
        "Mata ut varje USB-minne efter dess fullständiga kopia",       // Swedish
        "Poista jokainen USB-muistitikku sen valmiin kopion jälkeen",  // Finnish
        "Извлекать каждый USB флэш-диск после его полной копии",       // Russian
    }},
    // CLT_COUNT_OPTION
    {{
        "How many (default: 20)",        // English
        "Combien (par défaut : 20)",     // French
        "Wie viele (Standard: 20)",      // German
        "Cuántas (predeterminado: 20)",  // Spanish
        "Quante (predefinito: 20)",      // Italian
        "Hoeveel (standaard: 20)",       // Dutch
        "Quantas (padrão: 20)",          // Portuguese
        "Ile (domyślnie: 20)",           // Polish
        "Hur många (standard: 20)",      // Swedish
        "Kuinka monta (oletus: 20)",     // Finnish
        "Сколько (по умолчанию: 20)",    // Russian
    }},
    // CLT_HISTORY_RECORD_OPTION
    {{
        "Read the record in FILE (default: the user's)",                    // English
        "Lire le journal dans FILE (par défaut : celui de l'utilisateur)",  // French
        "Das Protokoll in FILE lesen (Standard: das des Benutzers)",        // German
        "Leer el registro en FILE (predeterminado: el del usuario)",        // Spanish
        "Leggi il registro in FILE (predefinito: quello dell'utente)",      // Italian
        "Het logboek in FILE lezen (standaard: dat van de gebruiker)",      // Dutch
        "Ler o registro em FILE (padrão: o do usuário)",                    // Portuguese
        "Czytaj rejestr z FILE (domyślnie: rejestr użytkownika)",           // Polish
        "Läs loggen i FILE (standard: användarens)",                        // Swedish
        "Lue loki tiedostosta FILE (oletus: käyttäjän loki)",               // Finnish
        "Читать журнал из FILE (по умолчанию: журнал пользователя)",        // Russian
    }},
    // CLT_COPY_COMMAND
    {{
        "Copy the package onto each TARGET at once",             // English
        "Copier le paquet sur chaque TARGET à la fois",          // French
        "Das Paket gleichzeitig auf jedes TARGET kopieren",      // German
        "Copiar el paquete en cada TARGET a la vez",             // Spanish
        "Copia il pacchetto su ogni TARGET contemporaneamente",  // Italian
        "Het pakket tegelijk naar elk TARGET kopiëren",          // Dutch
        "Copiar o pacote para cada TARGET ao mesmo tempo",       // Portuguese
        "Skopiuj pakiet jednocześnie na każdy TARGET",           // Polish
        "Kopiera paketet till varje TARGET samtidigt",           // Swedish
        "Kopioi paketti jokaiseen TARGETiin yhtä aikaa",         // Finnish
        "Скопировать пакет на каждый TARGET одновременно",       // Russian
    }},
    // CLT_VERIFY_COMMAND
    {{
        "Read each TARGET back and tell whether it holds the package, writing nothing",  // English
        "Relire chaque TARGET et dire s'il contient le paquet, sans rien écrire",        // French
        "Jedes TARGET zurücklesen und melden, ob es das Paket enthält, ohne etwas zu schreiben",  // German
        "Releer cada TARGET e indicar si contiene el paquete, sin escribir nada",       // Spanish
        "Rileggi ogni TARGET e indica se contiene il pacchetto, senza scrivere nulla",  // Italian
        "Elk TARGET teruglezen en melden of het het pakket bevat, zonder iets te schrijven",  // Dutch
        "Reler cada TARGET e dizer se contém o pacote, sem gravar nada",               // Portuguese
        "Odczytaj każdy TARGET i powiedz, czy zawiera pakiet, niczego nie zapisując",  // Polish
        "Läs tillbaka varje TARGET och tala om det innehåller paketet, utan att skriva något",  // Swedish
        "Lue jokainen TARGET takaisin ja kerro, onko siinä paketti, kirjoittamatta mitään",  // Finnish
        "Прочитать каждый TARGET и сообщить, содержит ли он пакет, ничего не записывая",  // Russian
    }},
    // CLT_LIST_COMMAND
    {{
        "List the removable drives as the window lists them",               // English
        "Lister les lecteurs amovibles comme la fenêtre les liste",         // French
        "Die Wechseldatenträger auflisten, wie das Fenster sie auflistet",  // German
        "Listar las unidades extraíbles como las lista la ventana",         // Spanish
        "Elenca le unità rimovibili come le elenca la finestra",            // Italian
        "De verwisselbare stations tonen zoals het venster ze toont",       // Dutch
        "Listar as unidades removíveis como a janela as lista",             // Portuguese
        "Wypisz dyski wymienne tak, jak pokazuje je okno",                  // Polish
        "Lista de flyttbara enheterna som fönstret listar dem",             // Swedish
        "Luettele siirrettävät asemat niin kuin ikkuna ne luettelee",       // Finnish
        "Перечислить съёмные диски так, как их показывает окно",            // Russian
    }},
    // CLT_WATCH_COMMAND
    {{
        "Wait for sticks and copy the package onto each one plugged in; Ctrl+C ends",  // English
        "Attendre des clés USB et copier le paquet sur chacune de celles branchées ; Ctrl+C "
        "termine",  // French
        "Auf USB-Sticks warten und das Paket auf jeden eingesteckten kopieren; Strg+C beendet",  // German
        "Esperar memorias USB y copiar el paquete en cada una que se conecte; Ctrl+C termina",  // Spanish
        "Attendi le unità flash USB e copia il pacchetto su ognuna inserita; Ctrl+C termina",  // Italian
        "Op USB sticks wachten en het pakket naar elke ingestoken stick kopiëren; Ctrl+C stopt",  // Dutch
        "Aguardar unidades flash USB e copiar o pacote para cada uma conectada; Ctrl+C termina",  // Portuguese
        "Czekaj na pamięci USB i kopiuj pakiet na każdą podłączoną; Ctrl+C kończy",  // Polish
        "Vänta på USB-minnen och kopiera paketet till varje som ansluts; Ctrl+C avslutar",  // Swedish
        "Odota USB-muistitikkuja ja kopioi paketti jokaiseen liitettyyn; Ctrl+C lopettaa",  // Finnish
        "Ждать USB флэш-диски и копировать пакет на каждый подключённый; Ctrl+C завершает",  // Russian
    }},
    // CLT_HISTORY_COMMAND
    {{
        "Show the last sticks written, as the record keeps them",                     // English
        "Afficher les dernières clés USB écrites, comme le journal les garde",        // French
        "Die zuletzt beschriebenen USB-Sticks zeigen, wie das Protokoll sie führt",   // German
        "Mostrar las últimas memorias USB escritas, como las guarda el registro",     // Spanish
        "Mostra le ultime unità flash USB scritte, come le conserva il registro",     // Italian
        "De laatst beschreven USB sticks tonen, zoals het logboek ze bewaart",        // Dutch
        "Mostrar as últimas unidades flash USB gravadas, como o registro as guarda",  // Portuguese
        "Pokaż ostatnio zapisane pamięci USB, tak jak przechowuje je rejestr",        // Polish
        "Visa de senast skrivna USB-minnena, som loggen sparar dem",                  // Swedish
        "Näytä viimeksi kirjoitetut USB-muistitikut niin kuin loki ne säilyttää",     // Finnish
        "Показать последние записанные USB флэш-диски, как их хранит журнал",         // Russian
    }},
    // CLT_EXAMPLE
    {{
        "Example:",    // English
        "Exemple :",   // French
        "Beispiel:",   // German
        "Ejemplo:",    // Spanish
        "Esempio:",    // Italian
        "Voorbeeld:",  // Dutch
        "Exemplo:",    // Portuguese
        "Przykład:",   // Polish
        "Exempel:",    // Swedish
        "Esimerkki:",  // Finnish
        "Пример:",     // Russian
    }},
    // CLT_EXAMPLES
    {{
        "Examples:",     // English
        "Exemples :",    // French
        "Beispiele:",    // German
        "Ejemplos:",     // Spanish
        "Esempi:",       // Italian
        "Voorbeelden:",  // Dutch
        "Exemplos:",     // Portuguese
        "Przykłady:",    // Polish
        "Exempel:",      // Swedish
        "Esimerkkejä:",  // Finnish
        "Примеры:",      // Russian
    }},
    // CLT_OPENS_WINDOW
    {{
        "Without a command, %1 opens its window.",  // English
        "Sans commande, %1 ouvre sa fenêtre.",      // French
        "Ohne Befehl öffnet %1 sein Fenster.",      // German
        "Sin orden, %1 abre su ventana.",           // Spanish
        "Senza comando, %1 apre la sua finestra.",  // Italian
        "Zonder opdracht opent %1 zijn venster.",   // Dutch
        "Sem comando, o %1 abre a sua janela.",     // Portuguese
        "Bez polecenia %1 otwiera swoje okno.",     // Polish
        "Utan kommando öppnar %1 sitt fönster.",    // Swedish
        "Ilman komentoa %1 avaa ikkunansa.",        // Finnish
        "Без команды %1 открывает своё окно.",      // Russian
    }},
    // CLT_SEE_MANUAL
    {{
        "See also: man %1.",       // English
        "Voir aussi : man %1.",    // French
        "Siehe auch: man %1.",     // German
        "Véase también: man %1.",  // Spanish
        "Vedere anche: man %1.",   // Italian
        "Zie ook: man %1.",        // Dutch
        "Veja também: man %1.",    // Portuguese
        "Zobacz też: man %1.",     // Polish
        "Se även: man %1.",        // Swedish
        "Katso myös: man %1.",     // Finnish
        "См. также: man %1.",      // Russian
    }},
    // CLT_EXIT_STATUSES
    {{
        "Exit status: 0 when every drive was written, 1 when any failed, 130 when stopped, 2 for a "
        "usage error.",  // English
        "Code de sortie : 0 si chaque lecteur a été écrit, 1 si l'un a échoué, 130 en cas d'arrêt, "
        "2 pour une erreur d'utilisation.",  // French
        "Exit-Status: 0, wenn jedes Laufwerk beschrieben wurde, 1, wenn eines fehlschlug, 130 bei "
        "Abbruch, 2 bei einem Aufruffehler.",  // German
        "Estado de salida: 0 si se escribieron todas las unidades, 1 si alguna falló, 130 si se "
        "detuvo, 2 por un error de uso.",  // Spanish
        "Stato di uscita: 0 se ogni unità è stata scritta, 1 se una non è riuscita, 130 se "
        "interrotto, 2 per un errore d'uso.",  // Italian
        "Afsluitstatus: 0 als elk station is beschreven, 1 als er een mislukte, 130 bij stoppen, 2 "
        "bij een gebruiksfout.",  // Dutch
        "Estado de saída: 0 se todas as unidades foram gravadas, 1 se alguma falhou, 130 se "
        "interrompido, 2 para um erro de uso.",  // Portuguese
        "Kod wyjścia: 0, gdy zapisano każdy dysk, 1, gdy któryś się nie powiódł, 130 po "
        "zatrzymaniu, 2 przy błędzie użycia.",  // Polish
        "Slutstatus: 0 när varje enhet skrevs, 1 när någon misslyckades, 130 när den stoppades, 2 "
        "vid ett användningsfel.",  // Swedish
        "Paluuarvo: 0, kun jokainen asema kirjoitettiin, 1, kun jokin epäonnistui, 130, kun "
        "keskeytettiin, 2 käyttövirheestä.",  // Finnish
        "Код выхода: 0, если записаны все диски, 1, если какой-либо не удался, 130 при остановке, "
        "2 при ошибке использования.",  // Russian
    }},
    // CLT_TARGET_NOTE_FOLDERS
    {{
        "TARGET is the root of a removable drive that `%1 list` shows, or a folder named in "
        "QUINTREL_DRIVE_FOLDERS; --any-folder allows any other folder.",  // English
        "TARGET est la racine d'un lecteur amovible que `%1 list` affiche, ou un dossier nommé "
        "dans QUINTREL_DRIVE_FOLDERS ; --any-folder autorise tout autre dossier.",  // French
        "TARGET ist das Stammverzeichnis eines Wechseldatenträgers, den `%1 list` zeigt, oder "
        "ein "
        "in QUINTREL_DRIVE_FOLDERS genannter Ordner; --any-folder erlaubt jeden anderen "
        "Ordner.",  // German
        "TARGET es la raíz de una unidad extraíble que muestra `%1 list`, o una carpeta "
        "nombrada "
        "en QUINTREL_DRIVE_FOLDERS; --any-folder permite cualquier otra carpeta.",  // Spanish
        "TARGET è la radice di un'unità rimovibile mostrata da `%1 list`, o una cartella "
        "indicata "
        "in QUINTREL_DRIVE_FOLDERS; --any-folder consente qualsiasi altra cartella.",  // Italian
        "TARGET is de hoofdmap van een verwisselbaar station dat `%1 list` toont, of een map "
        "genoemd in QUINTREL_DRIVE_FOLDERS; --any-folder staat elke andere map toe.",  // Dutch
        "TARGET é a raiz de uma unidade removível que `%1 list` mostra, ou uma pasta indicada "
        "em "
        "QUINTREL_DRIVE_FOLDERS; --any-folder permite qualquer outra pasta.",  // Portuguese
        "TARGET to katalog główny dysku wymiennego pokazanego przez `%1 list` lub folder "
        "wymieniony w QUINTREL_DRIVE_FOLDERS; --any-folder pozwala na każdy inny folder.",  // Polish
        "TARGET är roten på en flyttbar enhet som `%1 list` visar, eller en mapp som anges i "
        "QUINTREL_DRIVE_FOLDERS; --any-folder tillåter alla andra mappar.",  // Swedish
        "TARGET on siirrettävän aseman juuri, jonka `%1 list` näyttää, tai "
        "QUINTREL_DRIVE_FOLDERS-muuttujassa nimetty kansio; --any-folder sallii minkä tahansa "
        "muun "
        "kansion.",  // Finnish
        "TARGET — корень съёмного диска, который показывает `%1 list`, или папка, указанная в "
        "QUINTREL_DRIVE_FOLDERS; --any-folder разрешает любую другую папку.",  // Russian
    }},
    // CLT_TARGET_NOTE_LETTERS
    {{
        "TARGET is the root of a removable drive that `%1 list` shows, such as E:\\; --any-folder "
        "allows any other folder.",  // English
        "TARGET est la racine d'un lecteur amovible que `%1 list` affiche, comme E:\\ ; "
        "--any-folder autorise tout autre dossier.",  // French
        "TARGET ist das Stammverzeichnis eines Wechseldatenträgers, den `%1 list` zeigt, etwa "
        "E:\\; --any-folder erlaubt jeden anderen Ordner.",  // German
        "TARGET es la raíz de una unidad extraíble que muestra `%1 list`, como E:\\; --any-folder "
        "permite cualquier otra carpeta.",  // Spanish
        "TARGET è la radice di un'unità rimovibile mostrata da `%1 list`, come E:\\; --any-folder "
        "consente qualsiasi altra cartella.",  // Italian
        "TARGET is de hoofdmap van een verwisselbaar station dat `%1 list` toont, zoals E:\\; "
        "--any-folder staat elke andere map toe.",  // Dutch
        "TARGET é a raiz de uma unidade removível que `%1 list` mostra, como E:\\; --any-folder "
        "permite qualquer outra pasta.",  // Portuguese
        "TARGET to katalog główny dysku wymiennego pokazanego przez `%1 list`, np. E:\\; "
        "--any-folder pozwala na każdy inny folder.",  // Polish
        "TARGET är roten på en flyttbar enhet som `%1 list` visar, till exempel E:\\; --any-folder "
        "tillåter alla andra mappar.",  // Swedish
        "TARGET on siirrettävän aseman juuri, jonka `%1 list` näyttää, kuten E:\\; --any-folder "
        "sallii minkä tahansa muun kansion.",  // Finnish
        "TARGET — корень съёмного диска, который показывает `%1 list`, например E:\\; --any-folder "
        "разрешает любую другую папку.",  // Russian
    }},
    // CLT_VERIFY_NOTE
    {{
        "Nothing is written to the sticks. Exit status: 0 when every stick holds the package.",  // English
        "Rien n'est écrit sur les clés USB. Code de sortie : 0 si chaque clé USB contient le "
        "paquet.",  // French
        "Auf die USB-Sticks wird nichts geschrieben. Exit-Status: 0, wenn jeder USB-Stick das "
        "Paket enthält.",  // German
        "No se escribe nada en las memorias USB. Estado de salida: 0 si cada memoria USB contiene "
        "el paquete.",  // Spanish
        "Non viene scritto nulla sulle unità flash USB. Stato di uscita: 0 se ogni unità flash USB "
        "contiene il pacchetto.",  // Italian
        "Er wordt niets naar de USB sticks geschreven. Afsluitstatus: 0 als elke USB stick het "
        "pakket bevat.",  // Dutch
        "Nada é gravado nas unidades flash USB. Estado de saída: 0 se cada unidade flash USB "
        "contém o pacote.",  // Portuguese
        "Nic nie jest zapisywane w pamięciach USB. Kod wyjścia: 0, gdy każda pamięć USB zawiera "
        "pakiet.",  // Polish
        "Inget skrivs till USB-minnena. Slutstatus: 0 när varje USB-minne innehåller paketet.",  // Swedish
        "USB-muistitikuille ei kirjoiteta mitään. Paluuarvo: 0, kun jokaisessa USB-muistitikussa "
        "on paketti.",  // Finnish
        "На USB флэш-диски ничего не записывается. Код выхода: 0, если каждый USB флэш-диск "
        "содержит пакет.",  // Russian
    }},
    // CLT_TRY_HELP
    {{
        "Try '%1 --help'.",            // English
        "Essayez '%1 --help'.",        // French
        "Versuchen Sie '%1 --help'.",  // German
        "Pruebe '%1 --help'.",         // Spanish
        "Provare '%1 --help'.",        // Italian
        "Probeer '%1 --help'.",        // Dutch
        "Experimente '%1 --help'.",    // Portuguese
        "Spróbuj '%1 --help'.",        // Polish
        "Prova '%1 --help'.",          // Swedish
        "Kokeile '%1 --help'.",        // Finnish
        "Попробуйте '%1 --help'.",     // Russian
    }},
    // CLT_NOT_EXPECTED
    {{
        "The following argument was not expected: %1",     // English
        "L'argument suivant n'était pas attendu : %1",     // French
        "Das folgende Argument wurde nicht erwartet: %1",  // German
        "No se esperaba el siguiente argumento: %1",       // Spanish
        "Il seguente argomento non era previsto: %1",      // Italian
        "Het volgende argument werd niet verwacht: %1",    // Dutch
        "O seguinte argumento não era esperado: %1",       // Portuguese
        "Nie oczekiwano następującego argumentu: %1",      // Polish
        "Följande argument förväntades inte: %1",          // Swedish
        "Seuraavaa argumenttia ei odotettu: %1",           // Finnish
        "Следующий аргумент не ожидался: %1",              // Russian
    }},
    // CLT_COMMAND_REQUIRED
    {{
        "A command (copy, verify, list, watch or history) is required",          // English
        "Une commande (copy, verify, list, watch ou history) est nécessaire",    // French
        "Ein Befehl (copy, verify, list, watch oder history) ist erforderlich",  // German
        "Se necesita una orden (copy, verify, list, watch o history)",           // Spanish
        "È necessario un comando (copy, verify, list, watch o history)",         // Italian
        "Een opdracht (copy, verify, list, watch of history) is verplicht",      // Dutch
        "É necessário um comando (copy, verify, list, watch ou history)",        // Portuguese
        "Wymagane jest polecenie (copy, verify, list, watch lub history)",       // Polish
        "Ett kommando (copy, verify, list, watch eller history) krävs",          // Swedish
        "Komento (copy, verify, list, watch tai history) vaaditaan",             // Finnish
        "Требуется команда (copy, verify, list, watch или history)",             // Russian
    }},
    // CLT_TARGET_REQUIRED
    {{
        "TARGET is required",       // English
        "TARGET est nécessaire",    // French
        "TARGET ist erforderlich",  // German
        "Se necesita TARGET",       // Spanish
        "TARGET è obbligatorio",    // Italian
        "TARGET is verplicht",      // Dutch
        "TARGET é obrigatório",     // Portuguese
        "TARGET jest wymagany",     // Polish
        "TARGET krävs",             // Swedish
        "TARGET vaaditaan",         // Finnish
        "Требуется TARGET",         // Russian
    }},
    // CLT_VALUE_MISSING
    {{
        "%1 needs a value",           // English
        "%1 demande une valeur",      // French
        "%1 braucht einen Wert",      // German
        "%1 necesita un valor",       // Spanish
        "%1 richiede un valore",      // Italian
        "%1 heeft een waarde nodig",  // Dutch
        "%1 precisa de um valor",     // Portuguese
        "%1 wymaga wartości",         // Polish
        "%1 behöver ett värde",       // Swedish
        "%1 tarvitsee arvon",         // Finnish
        "%1 требует значения",        // Russian
    }},
    // CLT_GIVEN_TWICE
    {{
        "%1 may be given only once",              // English
        "%1 ne peut être donné qu'une fois",      // French
        "%1 darf nur einmal angegeben werden",    // German
        "%1 solo puede indicarse una vez",        // Spanish
        "%1 può essere indicato una sola volta",  // Italian
        "%1 mag maar één keer worden opgegeven",  // Dutch
        "%1 só pode ser indicado uma vez",        // Portuguese
        "%1 można podać tylko raz",               // Polish
        "%1 får bara anges en gång",              // Swedish
        "%1 voidaan antaa vain kerran",           // Finnish
        "%1 можно указать только один раз",       // Russian
    }},
    // CLT_RECORD_EXCLUDES
    {{
        "--record and --no-record cannot be given together",                // English
        "--record et --no-record ne peuvent pas être donnés ensemble",      // French
        "--record und --no-record können nicht zusammen angegeben werden",  // German
        "--record y --no-record no pueden indicarse juntos",                // Spanish
        "--record e --no-record non possono essere indicati insieme",       // Italian
        "--record en --no-record kunnen niet samen worden opgegeven",       // Dutch
        "--record e --no-record não podem ser indicados juntos",            // Portuguese
        "--record i --no-record nie mogą być podane razem",                 // Polish
        "--record och --no-record kan inte anges tillsammans",              // Swedish
        "--record ja --no-record eivät käy yhdessä",                        // Finnish
        "--record и --no-record нельзя указывать вместе",                   // Russian
    }},
    // CLT_NOT_A_LANGUAGE
    {{
        "%1 is not a language id, a decimal number from 0 to %2",         // English
        "%1 n'est pas un numéro de langue, un nombre décimal de 0 à %2",  // French
        "%1 ist keine Sprachnummer, eine Dezimalzahl von 0 bis %2",       // German
        "%1 no es un número de idioma, un número decimal de 0 a %2",      // Spanish
        "%1 non è un numero di lingua, un numero decimale da 0 a %2",     // Italian
        "%1 is geen taalnummer, een decimaal getal van 0 tot %2",         // Dutch
        "%1 não é um número de idioma, um número decimal de 0 a %2",      // Portuguese
        "%1 nie jest numerem języka, liczbą dziesiętną od 0 do %2",       // Polish
        "%1 är inget språknummer, ett decimaltal från 0 till %2",         // Swedish
        "%1 ei ole kielen numero, desimaaliluku 0–%2",                    // Finnish
        "%1 не является номером языка, десятичным числом от 0 до %2",     // Russian
    }},
    // CLT_NOT_A_FOLDER
    {{
        "%1 is not a folder",       // English
        "%1 n'est pas un dossier",  // French
        "%1 ist kein Ordner",       // German
        "%1 no es una carpeta",     // Spanish
        "%1 non è una cartella",    // Italian
        "%1 is geen map",           // Dutch
        "%1 não é uma pasta",       // Portuguese
        "%1 nie jest folderem",     // Polish
        "%1 är ingen mapp",         // Swedish
        "%1 ei ole kansio",         // Finnish
        "%1 не является папкой",    // Russian
    }},
    // CLT_NOT_A_COUNT
    {{
        "%1 is not a number from 1 to %2",   // English
        "%1 n'est pas un nombre de 1 à %2",  // French
        "%1 ist keine Zahl von 1 bis %2",    // German
        "%1 no es un número de 1 a %2",      // Spanish
        "%1 non è un numero da 1 a %2",      // Italian
        "%1 is geen getal van 1 tot %2",     // Dutch
        "%1 não é um número de 1 a %2",      // Portuguese
        "%1 nie jest liczbą od 1 do %2",     // Polish
        "%1 är inget tal från 1 till %2",    // Swedish
        "%1 ei ole luku väliltä 1–%2",       // Finnish
        "%1 не является числом от 1 до %2",  // Russian
    }},
    // CLT_AT_MOST_TARGETS
    {{
        "at most %1 targets at once",             // English
        "au plus %1 cibles à la fois",            // French
        "höchstens %1 Ziele auf einmal",          // German
        "como máximo %1 destinos a la vez",       // Spanish
        "al massimo %1 destinazioni alla volta",  // Italian
        "hoogstens %1 doelen tegelijk",           // Dutch
        "no máximo %1 destinos de uma vez",       // Portuguese
        "najwyżej %1 celów naraz",                // Polish
        "högst %1 mål åt gången",                 // Swedish
        "enintään %1 kohdetta kerralla",          // Finnish
        "не более %1 целей одновременно",         // Russian
    }},
    // CLT_SAME_STICK
    {{
        "%1 and %2 are on the same stick",            // English
        "%1 et %2 sont sur la même clé USB",          // French
        "%1 und %2 sind auf demselben USB-Stick",     // German
        "%1 y %2 están en la misma memoria USB",      // Spanish
        "%1 e %2 sono sulla stessa unità flash USB",  // Italian
        "%1 en %2 staan op dezelfde USB stick",       // Dutch
        "%1 e %2 estão na mesma unidade flash USB",   // Portuguese
        "%1 i %2 są w tej samej pamięci USB",         // Polish
        "%1 och %2 finns på samma USB-minne",         // Swedish
        "%1 ja %2 ovat samalla USB-muistitikulla",    // Finnish
        "%1 и %2 находятся на одном USB флэш-диске",  // Russian
    }},
}};

}  // namespace

// Gives the text with its placeholders still in it, so it suits texts that have none, such as the
// headings and most option descriptions. One like CLT_OPENS_WINDOW would show a bare %1 unless the
// caller fills it. Words the user types, such as TARGET, FILE, PROG, option names and command
// names, stay untranslated in all languages and must match what the parser accepts.
const char* CommandLinePattern(CommandLineTextId text, LanguageId language) {
    // The table is nested text first, then language. Some limits are spelled out in the strings
    // themselves: CLT_LANGUAGE_OPTION says 0 to 10 in every language, so a twelfth language needs
    // those strings changed as well as a new slot in each table, while CLT_NOT_A_LANGUAGE takes
    // its upper limit as %2. The default of 20 in CLT_COUNT_OPTION and the numbers in
    // CLT_EXIT_STATUSES are likewise plain text that must be kept in step with the code by hand.
    return TextIn(kTexts, text, language);
}

// Values are given in placeholder order, the first for %1 and the second for %2, and each
// translation may set them where its grammar wants them. CLT_TRY_HELP with "quintrel copy" gives
// "Try 'quintrel copy --help'." in English, and CLT_NOT_A_LANGUAGE with "42" and "10" gives "42 is
// not a language id, a decimal number from 0 to 10". A changed pattern must keep the same numbers
// in all eleven languages, since callers pass the same values whatever the language.
std::string CommandLineText(CommandLineTextId text, LanguageId language,
                            std::initializer_list<std::string_view> values) {
    // The values are views, so what they point to must live until this call returns; temporaries
    // made in the call's own argument list do. The result is a string of its own and depends on
    // neither the values nor the table. No escaping is done at this step, so a caller that passes
    // outside text must escape it before or after, as UsageErrorText does for its whole message.
    return FillPlaceholders(CommandLinePattern(text, language), values);
}

}  // namespace lang
