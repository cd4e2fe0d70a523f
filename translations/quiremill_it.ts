<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>Il convertitore non può restare caricato tra un libro e l&apos;altro (%1); ogni libro usa un convertitore proprio.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>In conversione</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertito: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Non convertito</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Non convertito: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Aggiornato: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Usare «quiremill convert --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>niente da convertire</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Usare «quiremill --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>niente da convertire: nessun libro *.azw*, *.mobi o *.prc nelle cartelle indicate</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>l&apos;esecuzione è stata interrotta durante la conversione</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>l&apos;esecuzione è stata interrotta prima del suo inizio</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>il convertitore ha smesso di rispondere (nessun avanzamento da %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>impossibile preparare il convertitore: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>impossibile avviare il convertitore: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>il nome del suo PDF è troppo lungo per la cartella (%1 byte, al massimo %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>impossibile salvare il PDF come %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>il convertitore è terminato in modo anomalo</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>il convertitore è terminato con lo stato di uscita %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>il convertitore non ha scritto alcun PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>il convertitore ha scritto un PDF incompleto</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>il nome della cartella non è UTF-8 valido, non vi sono stati cercati libri</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>non resta alcun nome libero per il PDF</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>impossibile rimuovere il suo file temporaneo %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>la cartella per il suo PDF è un collegamento simbolico o non è una cartella: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>impossibile creare la cartella per il suo PDF: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>impossibile scrivere nella cartella per il suo PDF: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Errore di Quiremill: il convertitore di e-book ebook-convert non è installato (pacchetto Debian calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Errore di Quiremill: QUIREMILL_EBOOK_CONVERT non indica un convertitore di e-book eseguibile: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>il file system della sua cartella non consente il nome del suo PDF: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>impossibile leggere la cartella, non vi sono stati cercati libri: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>gli strumenti del convertitore sono stati rimossi durante l&apos;esecuzione: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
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
        <translation>Elaborazione: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Questi file:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>non sono stati convertiti.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparazione in corso, attendere...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Interruzione in corso, attendere...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Avvia conversione</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Interrompi conversione</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Interrompere la conversione? I libri già convertiti mantengono i loro PDF.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>mette ogni PDF nella CARTELLA esistente</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>mette ogni PDF accanto al suo libro</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>esegue fino a N convertitori alla volta; 0 sceglie in base al computer</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDI</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>termina un convertitore che resta così a lungo senza avanzamento; 0 mai</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal o auto per il formato delle impostazioni locali</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>scrive sullo standard output una riga JSON per ogni libro appena finito</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>formati carta accettati: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>opzione sconosciuta %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output richiede una cartella</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>indicare --output CARTELLA o --beside, non entrambi</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 richiede un numero intero pari o superiore a 0, non «%2»</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>formato carta sconosciuto «%1»
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>un PERCORSO vuoto non indica alcun libro</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>nessun PERCORSO indicato: indicare i libri o le cartelle da convertire</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>la cartella di destinazione delle impostazioni non esiste: %1 (indicare --output CARTELLA o --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>la cartella di destinazione non esiste: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>con --output: mette i libri di una cartella PERCORSO nelle stesse sottocartelle di CARTELLA</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>mette ogni PDF direttamente in CARTELLA</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>salta i libri il cui PDF è completo e non più vecchio del libro</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>converte ogni libro, aggiornato o no</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>indicare --%1 o --%2, non entrambi</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>impagina i PDF come print-a4, print-letter, tablet o e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>una pagina di dimensioni personalizzate, con --page-height (da 50 a 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>l&apos;altezza di quella pagina</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>tutti e quattro i margini, in millimetri</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>il margine superiore, al posto di --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>il margine inferiore, al posto di --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>il margine sinistro, al posto di --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>il margine destro, al posto di --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>la dimensione del testo corrente in punti (da 6 a 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>sillaba le parole lunghe a fine riga</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>non divide mai le parole</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>numera le pagine in basso</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>lascia le pagine senza numeri</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>chiude ogni PDF con un indice con i numeri di pagina</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>non aggiunge alcun indice</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>preimpostazioni accettate: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>preimpostazione sconosciuta «%1»
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 richiede un numero di millimetri da %2 a %3, non «%4»</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>indicare --page-width e --page-height insieme</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>indicare --paper-size oppure --page-width e --page-height, non entrambi</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 richiede un numero di millimetri pari o superiore a 0, non «%2»</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size richiede un numero intero di punti da %1 a %2, non «%3»</translation>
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
L&apos;avanzamento va sullo standard error. Stato di uscita: 0 ogni libro convertito,
1 alcuni non convertiti, 2 un errore di utilizzo o niente da convertire, 3 non è
stato possibile scrivere i risultati sullo standard output, 128 + il numero del
segnale quando SIGINT (130), SIGTERM (143), SIGHUP (129), SIGQUIT (131) o
SIGPIPE (141) ha interrotto l&apos;esecuzione.
Vedere quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valore mancante dopo «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valore inatteso dopo «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>un PERCORSO che inizia con - va indicato come ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>la cartella di destinazione delle impostazioni non è una cartella: %1 (indicare --output CARTELLA o --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>la cartella di destinazione non è una cartella: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 accetta al massimo %2; «%3» è troppo grande</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>CRITERIO</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>dà a ogni PDF il nome del file del libro, del suo titolo o del suo autore e titolo: file, title o author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by accetta file, title o author-title, non «%1»</translation>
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
        <translation>Uso: quiremill convert [OPZIONE]... PERCORSO...
     quiremill [FILE|CARTELLA]...

Converte e-book AZW, AZW3 e MOBI in PDF senza finestra né interfaccia grafica.
Ogni PERCORSO è un libro o una cartella: una cartella sta per ogni file *.azw*,
*.mobi e *.prc che contiene, sottocartelle comprese. I percorsi relativi partono
dalla cartella corrente. Le opzioni non indicate prendono le impostazioni della
finestra (~/.config/Tarnwick/Quiremill.conf). Senza «convert», si apre la
finestra con i libri nell&apos;elenco.

Opzioni:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>avvia un processo di conversione per ogni libro invece di tenere caricati i convertitori</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 di %n libro convertito</numerusform>
            <numerusform>%1 di %n libri convertiti</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>segnale %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>convertito: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>non convertito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n non convertito,</numerusform>
            <numerusform>%1, %n non convertiti,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>interrotto da %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (istruzione %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>preparazione del convertitore</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>aggiornato: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n aggiornato</numerusform>
            <numerusform>%1, %n aggiornati</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>interrotto, impossibile scrivere sullo standard output (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Impossibile creare una cartella di lavoro in %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>impossibile estrarre gli strumenti</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n libro convertito</numerusform>
            <numerusform>%n libri convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n non convertito</numerusform>
            <numerusform>%1, %n non convertiti</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n aggiornato</numerusform>
            <numerusform>%1, %n aggiornati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Apri PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>Copia il &amp;motivo</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Rimuovi i libri con&amp;vertiti</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>Il PDF non esiste più:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>La cartella del PDF non esiste più:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Questo libro è protetto (DRM): è vincolato ai dispositivi di lettura e alle app del negozio che lo ha venduto, e Quiremill non può convertirlo.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Questo libro è in un formato che il convertitore non sa leggere.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>Il convertitore non riesce a leggere questo file come e-book: è danneggiato oppure non è un libro AZW, AZW3 o MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>Il file è vuoto. Scaricare o copiare di nuovo il libro.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>In questo percorso non c&apos;è alcun file: potrebbe essere stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Impossibile leggere il file. Verificare di avere il permesso di leggerlo e che il suo disco sia ancora collegato.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>Il convertitore ha smesso di rispondere ed è stato terminato. Riprovare, e lasciare più tempo a un libro molto grande prima che il suo convertitore venga fermato.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>L&apos;esecuzione è stata interrotta prima che questo libro fosse convertito. Convertirlo di nuovo per ottenere il suo PDF.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>Il disco è pieno. Liberare spazio dove vanno i PDF e nella cartella temporanea, quindi convertire di nuovo il libro.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Impossibile scrivere il suo PDF dove deve andare. Scegliere un&apos;altra cartella per i PDF o verificare che sia possibile scrivere in questa.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>Il convertitore ebook-convert (parte di calibre) manca o non può essere avviato. Installare calibre, quindi riprovare.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>Il convertitore non è riuscito a convertire questo libro.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Questo libro è nel formato KFX degli e-reader recenti, che il convertitore non sa leggere. Se il negozio offre il libro in un formato più vecchio (AZW3 o MOBI), quella copia può essere convertita.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Questo libro è danneggiato o incompleto, come dopo un download o una copia non terminati. Scaricarlo o copiarlo di nuovo.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Questo file non è un libro AZW, AZW3 o MOBI: potrebbe essere un altro tipo di file con il nome di un libro.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>Questo non è un file che può contenere un libro, ma una cartella, una pipe con nome, un dispositivo o un socket.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Il nome non è un testo valido (UTF-8), quindi non può essere letto. Cambiarne il nome.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Impossibile leggere la cartella, quindi non vi sono stati cercati libri. Verificare di avere il permesso di leggerla.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Trascina qui i file. Fai doppio clic su una voce per rimuoverla. Sposta la linea | verso destra, fuori dalla finestra, per vedere i nomi completi.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>File AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Aggiungi file AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Aggiungi intera cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carica file di esempio</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salva in questa cartella:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salva accanto all&apos;originale</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Sfoglia per la cartella di destinazione</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Scegli la cartella in cui salvare i file PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotto: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>Pagina, testo ed extra dei PDF e svolgimento dei lotti</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>alla riga </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Inviare una schermata di questo messaggio per e-mail a </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>file inesistente: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Aggiungi file - Tieni premuto Ctrl per selezionare più file</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>non sono stati aggiunti: i loro nomi non sono UTF-8 valido.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Queste cartelle:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>non sono state esaminate in cerca di libri: non è possibile leggerle.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Dalle impostazioni locali: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Dimensioni personalizzate</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Larghezza pagina</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Altezza pagina</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margine sinistro</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margine destro</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;Sillaba le parole lunghe a fine riga</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Numeri di pagina in fondo a ogni pagina</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;Indice come ultima pagina</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automatico (%1 su questo computer)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Convertitori simultanei</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Limite senza avanzamento</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Un convertitore senza avanzamento per questo tempo viene terminato e il suo libro segnalato</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>&amp;Mantieni la struttura di una cartella aggiunta nella cartella di destinazione</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>Salta i libri con PDF &amp;aggiornato</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preimpostazione:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Formato carta:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Larghezza e altezza:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Sup&amp;eriore:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>Infe&amp;riore:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>Sinis&amp;tro:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Destro:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margini:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Dimensione &amp;carattere:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>Con&amp;vertitori simultanei:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>Ferma un convertitore senza avanzamento d&amp;opo:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Dalle impostazioni locali: Letter, il predefinito del convertitore (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Nomi dei PDF</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>Il file del libro</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>Il titolo del libro</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Autore - Titolo</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>Il titolo e l&apos;autore provengono dal libro; un libro senza titolo mantiene il nome del suo file</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>Assegna il nome a ogni PDF in &amp;base a:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>Avvia un nuovo processo di conversione per o&amp;gni libro</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Più lento, per un convertitore sospettato di portare qualcosa da un libro al successivo.</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La cartella non esiste. Selezionare un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>margini di %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>margini di %1 mm in alto e in basso, %2 mm ai lati</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>margini di %1 mm in alto, %2 mm in basso, %3 mm a sinistra e %4 mm a destra</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Pagina %1, %2, carattere da %3 pt, con numeri di pagina</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Pagina %1, %2, carattere da %3 pt, senza numeri di pagina</translation>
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
        <translation>Stampa (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Stampa (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>E-reader (6 pollici)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>La pagina deve essere larga e alta da %1 a %2 mm.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Un margine non può essere negativo.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>I margini sinistro e destro devono lasciare al testo almeno %1 mm dei %2 mm di larghezza della pagina.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>I margini superiore e inferiore devono lasciare al testo almeno %1 mm dei %2 mm di altezza della pagina.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>La dimensione del carattere deve essere da %1 a %2 punti.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Con questa dimensione del carattere i numeri di pagina richiedono un margine inferiore di almeno %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n di %1 completato</numerusform>
            <numerusform>%n di %1 completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e %n altro</numerusform>
            <numerusform> e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Indice fuori dai limiti</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Impossibile salvare le impostazioni in %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Risorsa con identificatore «101» non trovata</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Errore di accesso al percorso/file: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Aprire la cartella in cui sono salvati questi file di esempio (per poterli vedere prima di usarli)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>ancora pochi secondi</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>ancora circa %n secondo</numerusform>
            <numerusform>ancora circa %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>ancora circa %n minuto</numerusform>
            <numerusform>ancora circa %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>ancora circa %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>ancora circa %n ora</numerusform>
            <numerusform>ancora circa %n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Attendere.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>errore: impossibile aprire l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>errore: voce %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Archivio:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>errore: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>annullato prima di %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n voce elaborata</numerusform>
            <numerusform>%n voci elaborate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n voce elaborata, con errori</numerusform>
            <numerusform>%n voci elaborate, alcune con errori</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>rifiutato: %1: il nome è assoluto o esce dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>errore: impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>  creazione: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>   verifica: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation> estrazione: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>errore: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>saltato: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>nessuna password fornita</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>password errata</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>errore: %1: esiste una cartella con questo nome</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>    saltato: %1: il file esistente non è più vecchio</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>    saltato: %1: il file esiste</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>destinazione del collegamento troppo lunga</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>rifiutato: il collegamento punta fuori dalla cartella di destinazione</translation>
    </message>
</context>
</TS>
