<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>Konwerter nie może pozostać załadowany między książkami (%1); każda książka używa własnego konwertera.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Przekonwertowano: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Nie przekonwertowano</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Nie przekonwertowano: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Aktualne: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Więcej informacji: „quiremill convert --help”.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nic do konwersji</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Więcej informacji: „quiremill --help”.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>nic do konwersji: brak książek *.azw*, *.mobi ani *.prc w podanych katalogach</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>konwersja została przerwana w trakcie</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>konwersja została przerwana przed rozpoczęciem</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>konwerter przestał odpowiadać (brak postępu przez %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>nie można przygotować konwertera: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>nie można uruchomić konwertera: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>nazwa pliku PDF jest za długa dla katalogu (bajty: %1, najwyżej %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>nie można zapisać pliku PDF jako %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>konwerter zakończył działanie nieprawidłowo</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>konwerter zakończył działanie z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>konwerter nie zapisał pliku PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>konwerter zapisał niekompletny plik PDF</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>nazwa katalogu nie jest poprawnym UTF-8, nie szukano w nim książek</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>nazwa nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>nie pozostała żadna wolna nazwa</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>nie można usunąć pliku tymczasowego %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>katalog na plik PDF jest dowiązaniem symbolicznym lub nie jest katalogiem: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>nie można utworzyć katalogu na plik PDF: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>nie można zapisywać w katalogu na plik PDF: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Błąd programu Quiremill: konwerter e-booków ebook-convert nie jest zainstalowany (pakiet Debiana calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Błąd programu Quiremill: QUIREMILL_EBOOK_CONVERT nie wskazuje konwertera e-booków, który można uruchomić: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>system plików katalogu nie dopuszcza nazwy pliku PDF: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>nie można odczytać katalogu, nie szukano w nim książek: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>narzędzia konwertera zostały usunięte w trakcie konwersji: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ConversionReport</name>
    <message>
        <source>Processing: %1</source>
        <translation>Przetwarzanie: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Te pliki:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>nie zostały przekonwertowane.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano plików.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Przygotowywanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Zatrzymywanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Rozpocznij konwersję</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Zatrzymaj konwersję</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Zatrzymać konwersję? Już przekonwertowane książki zachowają swoje pliki PDF.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>KATALOG</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>umieszcza każdy plik PDF w istniejącym katalogu KATALOG</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>umieszcza każdy plik PDF obok jego książki</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>uruchamia jednocześnie do N konwerterów; 0 wybiera według komputera</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDY</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>kończy konwerter, który tak długo nie robi postępów; 0 nigdy</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal lub auto (papier z ustawień regionalnych)</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>wypisuje na standardowe wyjście wiersz JSON po ukończeniu każdej książki</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetla ten opis i kończy</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetla wersję i kończy</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>dopuszczalne formaty papieru: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>nieznana opcja %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output wymaga katalogu</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>należy podać --output KATALOG albo --beside, nie oba</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 wymaga liczby całkowitej 0 lub większej, a nie „%2”</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>nieznany format papieru „%1”
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>pusta ŚCIEŻKA nie wskazuje żadnej książki</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>nie podano ŚCIEŻKI: należy wskazać książki lub katalogi do konwersji</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>katalog docelowy z ustawień nie istnieje: %1 (należy podać --output KATALOG albo --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>katalog docelowy nie istnieje: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>z --output: umieszcza książki z katalogu ŚCIEŻKA w tych samych podkatalogach katalogu KATALOG</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>umieszcza każdy plik PDF bezpośrednio w katalogu KATALOG</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>pomija książki, których PDF jest kompletny i nie starszy niż książka</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>konwertuje każdą książkę, aktualną czy nie</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>należy podać --%1 albo --%2, nie oba</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>składa pliki PDF jako print-a4, print-letter, tablet lub e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>strona we własnym rozmiarze, z --page-height (od 50 do 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>wysokość tej strony</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>wszystkie cztery marginesy, w milimetrach</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>górny margines, zamiast --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>dolny margines, zamiast --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>lewy margines, zamiast --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>prawy margines, zamiast --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>rozmiar tekstu głównego w punktach (od 6 do 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>dzieli długie wyrazy na końcach wierszy</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>nigdy nie dzieli wyrazów</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>numeruje strony u dołu</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>zostawia strony bez numerów</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>kończy każdy plik PDF spisem treści z numerami stron</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>nie dodaje spisu treści</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>dopuszczalne szablony: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>nieznany szablon „%1”
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 wymaga liczby milimetrów od %2 do %3, a nie „%4”</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>należy podać --page-width i --page-height razem</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>należy podać --paper-size albo --page-width i --page-height, nie oba</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 wymaga liczby milimetrów 0 lub większej, a nie „%2”</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size wymaga liczby całkowitej punktów od %1 do %2, a nie „%3”</translation>
    </message>
    <message>
        <source>
Progress goes to standard error. Exit status: 0 every book converted, 1 some not
converted, 2 a usage error or nothing to convert, 3 the results could not be
written to standard output, 128 + the signal&apos;s number when SIGINT (130), SIGTERM
(143), SIGHUP (129), SIGQUIT (131) or SIGPIPE (141) ended the run.
See quiremill(1).
</source>
        <translation>
Postęp trafia na standardowe wyjście błędów. Kod wyjścia: 0 wszystkie książki
przekonwertowane, 1 niektóre nieprzekonwertowane, 2 błąd użycia lub nic do
konwersji, 3 nie można zapisać wyników na standardowe wyjście, 128 + numer
sygnału, gdy SIGINT (130), SIGTERM (143), SIGHUP (129), SIGQUIT (131) lub
SIGPIPE (141) zakończył działanie.
Zobacz quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>brak wartości po „%1”</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>nieoczekiwana wartość po „%1”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>ŚCIEŻKĘ zaczynającą się od - podaje się jako ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>katalog docelowy z ustawień nie jest katalogiem: %1 (należy podać --output KATALOG albo --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>katalog docelowy nie jest katalogiem: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 przyjmuje najwyżej %2; „%3” to za dużo</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>SPOSÓB</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>nazywa każdy plik PDF według pliku książki, jej tytułu albo jej autora i tytułu: file, title lub author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by przyjmuje file, title lub author-title, a nie „%1”</translation>
    </message>
    <message>
        <source>Usage: quiremill convert [OPTION]... PATH...
       quiremill [FILE|FOLDER]...

Convert AZW, AZW3 and MOBI e-books to PDF without a window or a display. Each
PATH is a book or a folder: a folder stands for every *.azw*, *.mobi and *.prc
file in it and its sub-folders. Relative paths are taken from the current
folder. Options left out take the window&apos;s settings
(~/.config/Tarnwick/Quiremill.conf). Without &quot;convert&quot;, the window opens with
the books listed.

Options:
</source>
        <translation>Użycie: quiremill convert [OPCJA]... ŚCIEŻKA...
        quiremill [PLIK|KATALOG]...

Konwertuje e-booki AZW, AZW3 i MOBI do formatu PDF bez okna i bez środowiska
graficznego. Każda ŚCIEŻKA to książka lub katalog: katalog oznacza wszystkie
pliki *.azw*, *.mobi i *.prc w nim i w jego podkatalogach. Ścieżki względne
liczy się od bieżącego katalogu. Pominięte opcje przyjmują ustawienia okna
(~/.config/Tarnwick/Quiremill.conf). Bez „convert” otwiera się okno z podanymi
książkami na liście.

Opcje:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>uruchamia proces konwertera dla każdej książki zamiast trzymać konwertery załadowane</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>przekonwertowano %1 z %n książki</numerusform>
            <numerusform>przekonwertowano %1 z %n książek</numerusform>
            <numerusform>przekonwertowano %1 z %n książek</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sygnał %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>przekonwertowano: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>nie przekonwertowano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, nie przekonwertowano %n,</numerusform>
            <numerusform>%1, nie przekonwertowano %n,</numerusform>
            <numerusform>%1, nie przekonwertowano %n,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>zatrzymano przez %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (instrukcja %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>przygotowywanie konwertera</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>aktualne: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, aktualne: %n</numerusform>
            <numerusform>%1, aktualne: %n</numerusform>
            <numerusform>%1, aktualne: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>zatrzymano, nie można pisać na standardowe wyjście (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Nie można utworzyć katalogu roboczego w %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>nie można rozpakować narzędzi</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>Przekonwertowano %n książkę</numerusform>
            <numerusform>Przekonwertowano %n książki</numerusform>
            <numerusform>Przekonwertowano %n książek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, nie przekonwertowano %n</numerusform>
            <numerusform>%1, nie przekonwertowano %n</numerusform>
            <numerusform>%1, nie przekonwertowano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Pokaż %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, aktualne: %n</numerusform>
            <numerusform>%1, aktualne: %n</numerusform>
            <numerusform>%1, aktualne: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Otwórz PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Pokaż w &amp;katalogu</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>Kopiuj po&amp;wód</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Usuń z listy</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Usuń &amp;przekonwertowane książki</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>Plik PDF już nie istnieje:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>Katalog pliku PDF już nie istnieje:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Ta książka jest zabezpieczona (DRM): jest przypisana do czytników i aplikacji sklepu, który ją sprzedał, i Quiremill nie może jej przekonwertować.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Ta książka jest w formacie, którego konwerter nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>Konwerter nie może odczytać tego pliku jako e-booka: plik jest uszkodzony albo nie jest książką AZW, AZW3 ani MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>Plik jest pusty. Pobierz lub skopiuj książkę ponownie.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>Pod tą ścieżką nie ma żadnego pliku: mógł zostać przeniesiony, usunięty lub mieć zmienioną nazwę.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Nie można odczytać pliku. Sprawdź, czy masz uprawnienia do jego odczytu i czy jego dysk jest nadal podłączony.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>Konwerter przestał odpowiadać i został zakończony. Spróbuj ponownie i daj bardzo dużej książce więcej czasu, zanim jej konwerter zostanie zatrzymany.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>Konwersja została przerwana, zanim ta książka została przekonwertowana. Przekonwertuj ją ponownie, aby uzyskać jej plik PDF.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>Dysk jest pełny. Zwolnij miejsce tam, gdzie trafiają pliki PDF, oraz w katalogu tymczasowym, a następnie przekonwertuj książkę ponownie.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Nie można zapisać jej pliku PDF w miejscu docelowym. Wybierz inny katalog na pliki PDF albo sprawdź, czy w tym katalogu można zapisywać.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>Brakuje konwertera ebook-convert (część pakietu calibre) lub nie można go uruchomić. Zainstaluj calibre, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>Konwerter nie mógł przekonwertować tej książki.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Ta książka jest w formacie KFX nowszych czytników e-booków, którego konwerter nie potrafi odczytać. Jeśli sklep oferuje tę książkę w starszym formacie (AZW3 lub MOBI), tę kopię można przekonwertować.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Ta książka jest uszkodzona lub niekompletna, jak po nieukończonym pobieraniu lub kopiowaniu. Pobierz ją lub skopiuj ponownie.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Ten plik nie jest książką AZW, AZW3 ani MOBI: może to być inny rodzaj pliku pod nazwą książki.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>To nie jest plik, który może zawierać książkę, lecz katalog, potok nazwany, urządzenie lub gniazdo.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Nazwa nie jest poprawnym tekstem (UTF-8), więc nie można jej odczytać. Zmień nazwę.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Nie można odczytać katalogu, więc nie szukano w nim książek. Sprawdź, czy masz uprawnienia do jego odczytu.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść pliki tutaj. Kliknij dwukrotnie element, aby go usunąć. Przesuń linię | w prawo, poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>Pliki AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Dodaj pliki AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Dodaj cały katalog</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Wczytaj przykłady</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Miejsce zapisu</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Zapisz w tym katalogu:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Zapisz obok oryginału</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wybierz katalog docelowy</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Wybierz katalog, w którym zostaną zapisane pliki PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Proszę wybrać katalog:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>Strona, tekst i dodatki plików PDF oraz przebieg konwersji wsadowej</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>w wierszu </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Proszę wysłać zrzut ekranu tego komunikatu e-mailem na adres </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>nie ma takiego pliku: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dodaj pliki - przytrzymaj Ctrl, aby wybrać wiele plików</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Proszę wybrać katalog:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>nie zostały dodane: ich nazwy nie są poprawnym UTF-8.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Te katalogi:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>nie zostały przeszukane: nie można ich odczytać.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne ustawienia</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format papieru</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Z ustawień regionalnych: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Własny rozmiar</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Szerokość strony</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Wysokość strony</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Górny margines</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Dolny margines</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Lewy margines</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Prawy margines</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;Dziel długie wyrazy na końcach wierszy</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Numery stron u dołu każdej strony</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;Spis treści jako ostatnia strona</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automatycznie (%1 na tym komputerze)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Jednoczesne konwertery</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Limit czasu bez postępu</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Konwerter, który tak długo nie robi postępu, zostaje zakończony, a jego książka zgłoszona</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>&amp;Zachowaj strukturę dodanego katalogu w katalogu docelowym</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>Pomijaj książki z &amp;aktualnym plikiem PDF</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>Sza&amp;blon:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Format papieru:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>Sz&amp;erokość i wysokość:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Górny:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>D&amp;olny:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Lewy:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Prawy:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marginesy:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Konwersja wsadowa</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>Jednoczesne &amp;konwertery:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>Zatrzymaj konwerter bez pos&amp;tępu po:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Z ustawień regionalnych: Letter, domyślny format konwertera (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Nazwy plików PDF</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>Plik książki</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>Tytuł książki</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Autor - Tytuł</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>Tytuł i autor pochodzą z książki; książka bez tytułu zachowuje nazwę swojego pliku</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>Nazywaj każdy plik PDF &amp;według:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>Uruc&amp;hamiaj nowy proces konwertera dla każdej książki</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Wolniej; na wypadek konwertera podejrzanego o przenoszenie czegoś z jednej książki do następnej.</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Katalog nie istnieje. Proszę wybrać inny katalog.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>marginesy %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>marginesy %1 mm u góry i u dołu, %2 mm po bokach</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>marginesy: %1 mm u góry, %2 mm u dołu, %3 mm po lewej i %4 mm po prawej</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Strona %1, %2, czcionka %3 pt, z numerami stron</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Strona %1, %2, czcionka %3 pt, bez numerów stron</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
</context>
<context>
    <name>PdfLayout</name>
    <message>
        <source>Print (A4)</source>
        <translation>Druk (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Druk (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>Czytnik e-booków (6 cali)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>Strona musi mieć od %1 do %2 mm szerokości i wysokości.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Margines nie może być ujemny.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>Lewy i prawy margines muszą zostawić na tekst co najmniej %1 mm z %2 mm szerokości strony.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>Górny i dolny margines muszą zostawić na tekst co najmniej %1 mm z %2 mm wysokości strony.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>Rozmiar czcionki musi wynosić od %1 do %2 punktów.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Przy tym rozmiarze czcionki numery stron wymagają dolnego marginesu co najmniej %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>Gotowe: %n z %1</numerusform>
            <numerusform>Gotowe: %n z %1</numerusform>
            <numerusform>Gotowe: %n z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> i jeszcze %n</numerusform>
            <numerusform> i jeszcze %n</numerusform>
            <numerusform> i jeszcze %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Nie można zapisać ustawień w %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Nie znaleziono zasobu o identyfikatorze „101”</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Błąd dostępu do ścieżki/pliku: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks tablicy poza zakresem</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć katalog, w którym są zapisane te przykładowe pliki (aby można je było obejrzeć przed rozpoczęciem pracy)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>jeszcze kilka sekund</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>jeszcze mniej więcej %n sekundę</numerusform>
            <numerusform>jeszcze mniej więcej %n sekundy</numerusform>
            <numerusform>jeszcze mniej więcej %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>jeszcze mniej więcej %n minutę</numerusform>
            <numerusform>jeszcze mniej więcej %n minuty</numerusform>
            <numerusform>jeszcze mniej więcej %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>jeszcze mniej więcej %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>jeszcze mniej więcej %n godzinę</numerusform>
            <numerusform>jeszcze mniej więcej %n godziny</numerusform>
            <numerusform>jeszcze mniej więcej %n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Proszę czekać.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>błąd: nie można otworzyć archiwum %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>błąd: pozycja %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Archiwum:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>anulowano przed %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>przetworzono %n pozycję</numerusform>
            <numerusform>przetworzono %n pozycje</numerusform>
            <numerusform>przetworzono %n pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>przetworzono %n pozycję, z błędami</numerusform>
            <numerusform>przetworzono %n pozycje, niektóre z błędami</numerusform>
            <numerusform>przetworzono %n pozycji, niektóre z błędami</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>nie można otworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>odrzucono: %1: nazwa jest bezwzględna lub wychodzi poza katalog docelowy</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>błąd: nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>   tworzenie: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>        test: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation> wypakowanie: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>błąd: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>pominięto: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>nie podano hasła</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>błąd: %1: istnieje katalog o tej nazwie</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>   pominięto: %1: istniejący plik nie jest starszy</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>   pominięto: %1: plik istnieje</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>cel dowiązania jest za długi</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>odrzucono: dowiązanie wskazuje poza katalog docelowy</translation>
    </message>
</context>
</TS>
