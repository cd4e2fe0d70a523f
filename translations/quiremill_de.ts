<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>Der Konverter kann zwischen den Büchern nicht geladen bleiben (%1); jedes Buch startet einen eigenen Konverter.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Konvertiert: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Nicht konvertiert</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Nicht konvertiert: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Aktuell: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>„quiremill convert --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nichts zu konvertieren</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>„quiremill --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>nichts zu konvertieren: keine *.azw*-, *.mobi- oder *.prc-Bücher in den angegebenen Ordnern</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>die Konvertierung wurde währenddessen abgebrochen</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>die Konvertierung wurde abgebrochen, bevor sie begann</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>der Konverter reagierte nicht mehr (kein Fortschritt seit %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>der Konverter konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>der Konverter konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>der Name seiner PDF-Datei ist zu lang für den Ordner (%1 Bytes, höchstens %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>die PDF-Datei konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>der Konverter wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>der Konverter endete mit dem Rückgabewert %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>der Konverter hat keine PDF-Datei geschrieben</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>der Konverter hat eine unvollständige PDF-Datei geschrieben</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>Ordnername ist kein gültiges UTF-8, nicht nach Büchern durchsucht</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>es ist kein freier Name mehr dafür übrig</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>seine temporäre Datei %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>der Ordner für sein PDF ist eine symbolische Verknüpfung oder kein Ordner: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>der Ordner für sein PDF konnte nicht angelegt werden: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>in den Ordner für sein PDF kann nicht geschrieben werden: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Quiremill-Fehler: der E-Book-Konverter ebook-convert ist nicht installiert (Debian-Paket calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Quiremill-Fehler: QUIREMILL_EBOOK_CONVERT nennt keinen ausführbaren E-Book-Konverter: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>das Dateisystem seines Ordners lässt den Namen seines PDFs nicht zu: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>der Ordner kann nicht gelesen werden, nicht nach Büchern durchsucht: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>die Werkzeuge des Konverters wurden während des Laufs entfernt: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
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
        <translation>Verarbeitung: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Diese Dateien:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>wurden nicht konvertiert.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Wird vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Wird abgebrochen, bitte warten...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Konvertierung starten</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Konvertierung abbrechen</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Konvertierung abbrechen? Bereits konvertierte Bücher behalten ihre PDF-Dateien.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>jede PDF-Datei in den vorhandenen ORDNER legen</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>jede PDF-Datei neben ihr Buch legen</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>höchstens N Konverter gleichzeitig; 0: automatisch</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>Konverter beenden, der so lange stillsteht; 0 nie</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal oder auto (Papier der Region)</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>je fertiges Buch eine JSON-Zeile auf die Standardausgabe</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>zulässige Papierformate: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>unbekannte Option %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output braucht einen Ordner</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>--output ORDNER oder --beside angeben, nicht beides</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 braucht eine ganze Zahl ab 0, nicht „%2“</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>unbekanntes Papierformat „%1“
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>ein leerer PFAD nennt kein Buch</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>kein PFAD angegeben: die zu konvertierenden Bücher oder Ordner nennen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>der Ausgabeordner der Einstellungen existiert nicht: %1 (--output ORDNER oder --beside angeben)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>der Ausgabeordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>mit --output: die Bücher eines als PFAD angegebenen Ordners in dieselben Unterordner von ORDNER legen</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>jede PDF-Datei direkt in ORDNER legen</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>Bücher auslassen, deren PDF vollständig und nicht älter als das Buch ist</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>jedes Buch konvertieren, ob aktuell oder nicht</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>--%1 oder --%2 angeben, nicht beides</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>PDF-Dateien wie print-a4, print-letter, tablet oder e-reader gestalten</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>eine Seite in eigener Größe, mit --page-height (50 bis 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>die Höhe dieser Seite</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>alle vier Ränder, in Millimetern</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>der obere Rand, statt --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>der untere Rand, statt --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>der linke Rand, statt --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>der rechte Rand, statt --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>die Schriftgröße des Fließtexts in Punkt (6 bis 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>lange Wörter am Zeilenende trennen</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>Wörter nie trennen</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>Seitenzahlen unten auf jede Seite setzen</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>keine Seitenzahlen setzen</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>jede PDF-Datei mit einem Inhaltsverzeichnis mit Seitenzahlen beenden</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>kein Inhaltsverzeichnis anfügen</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>zulässige Vorlagen: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>unbekannte Vorlage „%1“
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 braucht eine Zahl von Millimetern von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>--page-width und --page-height zusammen angeben</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>--paper-size oder --page-width und --page-height angeben, nicht beides</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 braucht eine Zahl von Millimetern ab 0, nicht „%2“</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size braucht eine ganze Zahl von Punkt von %1 bis %2, nicht „%3“</translation>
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
Der Fortschritt geht auf die Standardfehlerausgabe. Rückgabewert: 0 jedes Buch
konvertiert, 1 einige nicht konvertiert, 2 ein Aufruffehler oder nichts zu
konvertieren, 3 die Ergebnisse konnten nicht auf die Standardausgabe geschrieben
werden, 128 + die Nummer des Signals, wenn SIGINT (130), SIGTERM (143),
SIGHUP (129), SIGQUIT (131) oder SIGPIPE (141) den Lauf beendet hat.
Siehe quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>nach „%1“ fehlt der Wert</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>ein PFAD, der mit - beginnt, wird als ./%1 angegeben</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>der Ausgabeordner der Einstellungen ist kein Ordner: %1 (--output ORDNER oder --beside angeben)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>der Ausgabeordner ist kein Ordner: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 nimmt höchstens %2; „%3“ ist zu groß</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>BENENNUNG</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>jede PDF-Datei nach der Datei, dem Titel oder Autor und Titel des Buchs benennen: file, title oder author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by nimmt file, title oder author-title, nicht „%1“</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>für jedes Buch einen Konverterprozess starten, statt Konverter geladen zu halten</translation>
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
        <translation>Aufruf: quiremill convert [OPTION]... PFAD...
        quiremill [DATEI|ORDNER]...

Konvertiert E-Books im Format AZW, AZW3 und MOBI in PDF, ohne Fenster und ohne
grafische Oberfläche. Jeder PFAD ist ein Buch oder ein Ordner: Ein Ordner steht
für jede *.azw*-, *.mobi- und *.prc-Datei darin und in seinen Unterordnern.
Relative Pfade gelten ab dem aktuellen Ordner. Nicht angegebene Optionen
übernehmen die Einstellungen des Fensters (~/.config/Tarnwick/Quiremill.conf).
Ohne „convert“ öffnet sich das Fenster mit den genannten Büchern in der Liste.

Optionen:
</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 von %n Buch konvertiert</numerusform>
            <numerusform>%1 von %n Büchern konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>konvertiert: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>nicht konvertiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n nicht konvertiert,</numerusform>
            <numerusform>%1, %n nicht konvertiert,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>abgebrochen durch %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (Anweisung %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>Konverter wird vorbereitet</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>aktuell: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n aktuell</numerusform>
            <numerusform>%1, %n aktuell</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>abgebrochen, die Standardausgabe kann nicht geschrieben werden (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Arbeitsordner in %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>die Werkzeuge konnten nicht entpackt werden</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n Buch konvertiert</numerusform>
            <numerusform>%n Bücher konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n nicht konvertiert</numerusform>
            <numerusform>%1, %n nicht konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n aktuell</numerusform>
            <numerusform>%1, %n aktuell</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>PDF ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>&amp;Grund kopieren</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>&amp;Konvertierte Bücher entfernen</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>Die PDF-Datei ist nicht mehr vorhanden:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>Der Ordner der PDF-Datei ist nicht mehr vorhanden:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Dieses Buch ist geschützt (DRM): Es ist an die Lesegeräte und Apps des Shops gebunden, der es verkauft hat, und Quiremill kann es nicht konvertieren.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Dieses Buch liegt in einem Format vor, das der Konverter nicht lesen kann.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>Der Konverter kann diese Datei nicht als E-Book lesen: Sie ist beschädigt oder kein Buch im Format AZW, AZW3 oder MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>Die Datei ist leer. Laden Sie das Buch erneut herunter oder kopieren Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>Unter diesem Pfad gibt es keine Datei: Sie wurde vielleicht verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Die Datei kann nicht gelesen werden. Prüfen Sie, ob Sie sie lesen dürfen und ob ihr Datenträger noch verbunden ist.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>Der Konverter reagierte nicht mehr und wurde beendet. Versuchen Sie es erneut und geben Sie einem sehr großen Buch mehr Zeit, bevor sein Konverter beendet wird.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>Der Lauf wurde abgebrochen, bevor dieses Buch konvertiert war. Konvertieren Sie es erneut, um seine PDF-Datei zu erhalten.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>Der Datenträger ist voll. Schaffen Sie Platz dort, wo die PDF-Dateien hinkommen, und im temporären Ordner, und konvertieren Sie das Buch dann erneut.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Seine PDF-Datei kann nicht dorthin geschrieben werden, wo sie hinkommt. Wählen Sie einen anderen Ordner für die PDF-Dateien oder prüfen Sie, ob in diesen geschrieben werden darf.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>Der Konverter ebook-convert (Teil von calibre) fehlt oder kann nicht gestartet werden. Installieren Sie calibre und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>Der Konverter konnte dieses Buch nicht konvertieren.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Dieses Buch liegt im KFX-Format neuerer E-Reader vor, das der Konverter nicht lesen kann. Wo der Shop das Buch in einem älteren Format (AZW3 oder MOBI) anbietet, lässt sich diese Kopie konvertieren.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Dieses Buch ist beschädigt oder unvollständig, wie nach einem Download oder Kopiervorgang, der nicht fertig wurde. Laden Sie es erneut herunter oder kopieren Sie es erneut.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Diese Datei ist kein Buch im Format AZW, AZW3 oder MOBI: Vielleicht ist es eine andere Art von Datei unter dem Namen eines Buchs.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>Dies ist keine Datei, die ein Buch enthalten kann, sondern ein Ordner, eine benannte Pipe, ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Der Name ist kein gültiger Text (UTF-8) und kann daher nicht gelesen werden. Benennen Sie die Datei oder den Ordner um.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Der Ordner kann nicht gelesen werden und wurde daher nicht nach Büchern durchsucht. Prüfen Sie, ob Sie ihn lesen dürfen.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die |-Linie nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>AZW-Dateien</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>AZW-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Ganzen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>In diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Im Ordner des Originals speichern</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Den Ordner wählen, in dem die PDF-Dateien gespeichert werden</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>Seite, Schrift und Extras der PDF-Dateien und wie ein Stapel läuft</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>in Zeile </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dateien hinzufügen – Strg gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>wurden nicht hinzugefügt: Ihre Namen sind kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Diese Ordner:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>wurden nicht nach Büchern durchsucht: Sie können nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Werte</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Aus dem Gebietsschema: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>Lange Wörter am Zeilenende &amp;trennen</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>Seiten&amp;zahlen unten auf jeder Seite</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;Inhaltsverzeichnis als letzte Seite</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automatisch (%1 auf diesem Computer)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Gleichzeitige Konverter</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Zeitlimit ohne Fortschritt</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Ein Konverter, der so lange keinen Fortschritt zeigt, wird beendet und sein Buch gemeldet</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>Ordnerstruktur eines hinzugefügten Ordners im Ausgabeordner &amp;wahren</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>Bücher mit aktueller PDF-Datei &amp;überspringen</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>Papier&amp;format:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Breite und Höhe:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Ob&amp;en:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Ränder:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Schriftgröße:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>&amp;Gleichzeitige Konverter:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>Konverter ohne Fortschritt beenden &amp;nach:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Aus dem Gebietsschema: Letter, Vorgabe des Konverters (%1)</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>Datei des Buchs</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>Titel des Buchs</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Autor - Titel</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>Titel und Autor stammen aus dem Buch; ein Buch ohne Titel behält den Namen seiner Datei</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>PDF-D&amp;ateien benennen nach:</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>PDF-Namen</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>Für jedes Buch einen neuen Konverterprozess st&amp;arten</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Langsamer; für einen Konverter, der im Verdacht steht, etwas von einem Buch ins nächste mitzunehmen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte einen anderen Ordner auswählen.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>Ränder von %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>Ränder von %1 mm oben und unten, %2 mm an den Seiten</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>Ränder von %1 mm oben, %2 mm unten, %3 mm links und %4 mm rechts</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Seite %1, %2, Schrift %3 pt, mit Seitenzahlen</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Seite %1, %2, Schrift %3 pt, ohne Seitenzahlen</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
</context>
<context>
    <name>PdfLayout</name>
    <message>
        <source>Print (A4)</source>
        <translation>Druck (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Druck (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>E-Reader (6 Zoll)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>Die Seite muss %1 bis %2 mm breit und hoch sein.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Ein Rand kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>Linker und rechter Rand müssen von der Seitenbreite (%2 mm) mindestens %1 mm für den Text lassen.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>Oberer und unterer Rand müssen von der Seitenhöhe (%2 mm) mindestens %1 mm für den Text lassen.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>Die Schriftgröße muss %1 bis %2 Punkt betragen.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Seitenzahlen brauchen bei dieser Schriftgröße einen unteren Rand von mindestens %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n von %1 fertig</numerusform>
            <numerusform>%n von %1 fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiteres</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Ressource mit der Kennung „101“ nicht gefunden</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll der Ordner mit diesen Beispieldateien geöffnet werden (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>noch wenige Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>noch etwa %n Sekunde</numerusform>
            <numerusform>noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>noch etwa %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>noch etwa %n Stunde</numerusform>
            <numerusform>noch etwa %n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Bitte warten.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>Fehler: Archiv %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>Fehler: Eintrag %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Archiv:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>abgebrochen vor %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n Eintrag verarbeitet</numerusform>
            <numerusform>%n Einträge verarbeitet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n Eintrag verarbeitet, mit Fehlern</numerusform>
            <numerusform>%n Einträge verarbeitet, einige davon fehlerhaft</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>abgelehnt: %1: der Name ist absolut oder führt aus dem Zielordner heraus</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>Fehler: Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>  Erstellen: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>     Testen: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>  Entpacken: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>Fehler: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>übersprungen: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>kein Passwort angegeben</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>Fehler: %1: ein Ordner dieses Namens existiert</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>  Übergehen: %1: vorhandene Datei ist nicht älter</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>  Übergehen: %1: Datei existiert</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>Verknüpfungsziel zu lang</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>abgelehnt: die Verknüpfung zeigt aus dem Zielordner heraus</translation>
    </message>
</context>
</TS>
