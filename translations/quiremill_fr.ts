<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>Le convertisseur ne peut pas rester chargé d&apos;un livre à l&apos;autre (%1) ; chaque livre lance son propre convertisseur.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Non converti</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Non converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>À jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Saisissez « quiremill convert --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>rien à convertir</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Saisissez « quiremill --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>rien à convertir : aucun livre *.azw*, *.mobi ou *.prc dans les dossiers indiqués</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>la conversion a été arrêtée en cours de route</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>la conversion a été arrêtée avant de commencer</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>le convertisseur ne répondait plus (aucun progrès depuis %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>le convertisseur n&apos;a pas pu être préparé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>le convertisseur n&apos;a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>le nom de son PDF est trop long pour son dossier (%1 octets, %2 au plus)&#xa0;: %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>le PDF n&apos;a pas pu être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>le convertisseur s&apos;est arrêté anormalement</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>le convertisseur s&apos;est terminé avec le code de retour %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>le convertisseur n&apos;a écrit aucun PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>le convertisseur a écrit un PDF incomplet</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>nom de dossier en UTF-8 non valide, aucun livre n&apos;y a été cherché</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>nom en UTF-8 non valide</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>il ne reste aucun nom libre pour lui</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>son fichier temporaire %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>le dossier de son PDF est un lien symbolique ou n&apos;est pas un dossier : %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>le dossier de son PDF n&apos;a pas pu être créé : %1 : %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>impossible d&apos;écrire dans le dossier de son PDF : %1 : %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Erreur de Quiremill&#xa0;: le convertisseur de livres numériques ebook-convert n&apos;est pas installé (paquet Debian calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Erreur de Quiremill&#xa0;: QUIREMILL_EBOOK_CONVERT ne désigne aucun convertisseur de livres numériques exécutable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>le système de fichiers de son dossier n&apos;accepte pas le nom de son PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>impossible de lire le dossier, aucun livre n&apos;y a été cherché&#xa0;: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>les outils du convertisseur ont été supprimés pendant la conversion&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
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
        <translation>Traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Ces fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>n&apos;ont pas été convertis.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Préparation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Arrêt en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Arrêter la conversion</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Arrêter la conversion&#xa0;? Les livres déjà convertis conservent leur PDF.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>placer chaque PDF dans le DOSSIER existant</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>placer chaque PDF à côté de son livre</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>au plus N convertisseurs à la fois ; 0 : automatique</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>arrêter un convertisseur bloqué aussi longtemps ; 0 jamais</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal, ou auto (papier de la région)</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>une ligne JSON par livre terminé sur la sortie standard</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>formats de papier acceptés&#xa0;: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>option inconnue %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output demande un dossier</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>indiquez --output DOSSIER ou --beside, pas les deux</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 demande un nombre entier positif ou nul, pas « %2 »</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>format de papier inconnu « %1 »
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>un CHEMIN vide ne désigne aucun livre</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>aucun CHEMIN indiqué : indiquez les livres ou dossiers à convertir</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>le dossier de sortie des paramètres n&apos;existe pas : %1 (indiquez --output DOSSIER ou --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>le dossier de sortie n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>avec --output : placer les livres d&apos;un dossier CHEMIN dans les mêmes sous-dossiers de DOSSIER</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>placer chaque PDF directement dans DOSSIER</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>ignorer les livres dont le PDF est complet et pas plus ancien que le livre</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>convertir chaque livre, à jour ou non</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>indiquez --%1 ou --%2, pas les deux</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>mettre les PDF en page comme print-a4, print-letter, tablet ou e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>une page à vos dimensions, avec --page-height (50 à 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>la hauteur de cette page</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>les quatre marges, en millimètres</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>la marge du haut, au lieu de --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>la marge du bas, au lieu de --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>la marge de gauche, au lieu de --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>la marge de droite, au lieu de --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>la taille du texte courant en points (6 à 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>couper les mots longs en fin de ligne</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>ne jamais couper les mots</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>numéroter les pages en bas</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>ne pas numéroter les pages</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>terminer chaque PDF par une table des matières avec les numéros de page</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>n&apos;ajouter aucune table des matières</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>préréglages acceptés&#xa0;: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>préréglage inconnu « %1 »
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 demande un nombre de millimètres de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>indiquez --page-width et --page-height ensemble</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>indiquez --paper-size ou --page-width et --page-height, pas les deux</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 demande un nombre de millimètres positif ou nul, pas « %2 »</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size demande un nombre entier de points de %1 à %2, pas « %3 »</translation>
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
La progression est écrite sur la sortie d&apos;erreur standard. Code de retour : 0
tous les livres convertis, 1 certains non convertis, 2 une erreur d&apos;utilisation
ou rien à convertir, 3 les résultats n&apos;ont pas pu être écrits sur la sortie
standard, 128 + le numéro du signal quand SIGINT (130), SIGTERM (143),
SIGHUP (129), SIGQUIT (131) ou SIGPIPE (141) a mis fin à l&apos;exécution.
Voir quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après « %1 »</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après « %1 »</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>un CHEMIN qui commence par - s&apos;indique sous la forme ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>le dossier de sortie des paramètres n&apos;est pas un dossier : %1 (indiquez --output DOSSIER ou --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>le dossier de sortie n&apos;est pas un dossier : %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 accepte au plus %2&#xa0;; « %3 » est trop grand</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>NOMMAGE</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>nommer chaque PDF d&apos;après le fichier du livre, son titre ou son auteur et son titre&#xa0;: file, title ou author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by accepte file, title ou author-title, pas « %1 »</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>lancer un processus de conversion pour chaque livre au lieu de garder les convertisseurs chargés</translation>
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
        <translation>Utilisation : quiremill convert [OPTION]... CHEMIN...
              quiremill [FICHIER|DOSSIER]...

Convertit des livres numériques AZW, AZW3 et MOBI en PDF, sans fenêtre ni
affichage graphique. Chaque CHEMIN est un livre ou un dossier : un dossier
représente chaque fichier *.azw*, *.mobi et *.prc qu&apos;il contient, sous-dossiers
compris. Les chemins relatifs partent du dossier courant. Les options omises
reprennent les paramètres de la fenêtre (~/.config/Tarnwick/Quiremill.conf).
Sans « convert », la fenêtre s&apos;ouvre avec les livres indiqués dans la liste.

Options :
</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 sur %n livre converti</numerusform>
            <numerusform>%1 sur %n livres convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>converti : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>non converti : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n non converti,</numerusform>
            <numerusform>%1, %n non convertis,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>arrêté par %1 : %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (instruction %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>préparation du convertisseur</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>à jour : %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n à jour</numerusform>
            <numerusform>%1, %n à jour</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>arrêté, la sortie standard ne peut pas être écrite (%1) : %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Impossible de créer un dossier de travail dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>les outils n&apos;ont pas pu être décompressés</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n livre converti</numerusform>
            <numerusform>%n livres convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n non converti</numerusform>
            <numerusform>%1, %n non convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n à jour</numerusform>
            <numerusform>%1, %n à jour</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>&amp;Copier la raison</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Retirer de la liste</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Retirer les livres con&amp;vertis</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>Le PDF n&apos;existe plus :
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>Le dossier du PDF n&apos;existe plus :
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Ce livre est protégé (DRM)&#xa0;: il est verrouillé sur les liseuses et applications de la boutique qui l&apos;a vendu, et Quiremill ne peut pas le convertir.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Ce livre est dans un format que le convertisseur ne sait pas lire.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>Le convertisseur ne peut pas lire ce fichier comme un livre numérique&#xa0;: il est endommagé, ou ce n&apos;est pas un livre AZW, AZW3 ou MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>Le fichier est vide. Téléchargez ou copiez le livre à nouveau.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>Il n&apos;y a aucun fichier à cet emplacement&#xa0;: il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Le fichier ne peut pas être lu. Vérifiez que vous avez le droit de le lire et que son disque est toujours connecté.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>Le convertisseur ne répondait plus et a été arrêté. Réessayez, et laissez plus de temps à un très gros livre avant que son convertisseur soit arrêté.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>La conversion a été arrêtée avant que ce livre soit converti. Convertissez-le à nouveau pour obtenir son PDF.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>Le disque est plein. Libérez de l&apos;espace là où vont les PDF et dans le dossier temporaire, puis convertissez le livre à nouveau.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Son PDF ne peut pas être écrit là où il doit aller. Choisissez un autre dossier pour les PDF, ou vérifiez que celui-ci est accessible en écriture.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>Le convertisseur ebook-convert (fourni avec calibre) est absent ou ne peut pas être lancé. Installez calibre, puis réessayez.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>Le convertisseur n&apos;a pas pu convertir ce livre.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Ce livre est au format KFX des liseuses récentes, que le convertisseur ne sait pas lire. Si la boutique propose le livre dans un format plus ancien (AZW3 ou MOBI), cette copie peut être convertie.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Ce livre est endommagé ou incomplet, comme après un téléchargement ou une copie interrompus. Téléchargez-le ou copiez-le à nouveau.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Ce fichier n&apos;est pas un livre AZW, AZW3 ou MOBI&#xa0;: c&apos;est peut-être un autre type de fichier sous un nom de livre.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>Ce n&apos;est pas un fichier pouvant contenir un livre, mais un dossier, un tube nommé, un périphérique ou un socket.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Son nom n&apos;est pas un texte valide (UTF-8), il ne peut donc pas être lu. Renommez-le.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Le dossier ne peut pas être lu, il n&apos;a donc pas été parcouru à la recherche de livres. Vérifiez que vous avez le droit de le lire.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>Fichiers AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Ajouter des fichiers AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Ajouter tout un dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les exemples</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Option d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Enregistrer dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer à côté de l&apos;original</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Choisir le dossier où enregistrer les fichiers PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>La page, le texte et les extras des PDF, et le déroulement d&apos;un lot</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>à la ligne </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par courriel à </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – maintenez Ctrl enfoncée pour en choisir plusieurs</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>n&apos;ont pas été ajoutés : leurs noms ne sont pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>n&apos;ont pas été parcourus à la recherche de livres&#xa0;: ils ne peuvent pas être lus.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Selon les paramètres régionaux&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Largeur de la page</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Hauteur de la page</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge du haut</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Marge du bas</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge de gauche</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Marge de droite</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;Couper les mots longs en fin de ligne</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Numéros de page en bas de chaque page</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>Table des &amp;matières en dernière page</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automatique (%1 sur cet ordinateur)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Convertisseurs simultanés</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Délai sans progression</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Un convertisseur qui ne progresse pas pendant ce temps est arrêté et son livre signalé</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>Con&amp;server l&apos;arborescence d&apos;un dossier ajouté dans le dossier de sortie</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>&amp;Ignorer les livres dont le PDF est à jour</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Format du papier&#xa0;:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Largeur et hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges&#xa0;:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>&amp;Taille du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>Con&amp;vertisseurs simultanés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>A&amp;rrêter un convertisseur sans progression après&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Selon les paramètres régionaux&#xa0;: Lettre US, par défaut du convertisseur (%1)</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>Le fichier du livre</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>Le titre du livre</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Auteur - Titre</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>Le titre et l&apos;auteur viennent du livre&#xa0;; un livre sans titre garde le nom de son fichier</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>Nommer les PDF d&apos;&amp;après&#xa0;:</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Noms des PDF</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>Lancer un nouveau processus de conversion pour ch&amp;aque livre</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Plus lent ; pour un convertisseur soupçonné de garder quelque chose d&apos;un livre au suivant.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n&apos;existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>marges de %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>marges de %1 mm en haut et en bas, %2 mm sur les côtés</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>marges de %1 mm en haut, %2 mm en bas, %3 mm à gauche et %4 mm à droite</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Page %1, %2, texte en %3 pt, avec numéros de page</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Page %1, %2, texte en %3 pt, sans numéros de page</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal US</translation>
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
        <translation>Impression (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Impression (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>Liseuse (6 pouces)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>La page doit mesurer de %1 à %2 mm de large et de haut.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Une marge ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>Les marges de gauche et de droite doivent laisser au texte au moins %1 mm des %2 mm de largeur de la page.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>Les marges du haut et du bas doivent laisser au texte au moins %1 mm des %2 mm de hauteur de la page.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>La taille du texte doit être de %1 à %2 points.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Avec cette taille de texte, les numéros de page demandent une marge du bas d&apos;au moins %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n sur %1 terminé</numerusform>
            <numerusform>%n sur %1 terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index hors limites</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Ressource avec l&apos;identificateur « 101 » introuvable</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous ouvrir le dossier où se trouvent ces fichiers d&apos;exemple (pour les consulter avant de travailler avec eux)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>il reste quelques secondes</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>il reste environ %n seconde</numerusform>
            <numerusform>il reste environ %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>il reste environ %n minute</numerusform>
            <numerusform>il reste environ %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>il reste environ %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>il reste environ %n heure</numerusform>
            <numerusform>il reste environ %n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Veuillez patienter.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>erreur : impossible d&apos;ouvrir l&apos;archive %1 : %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>erreur : entrée %1 : %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Archive :  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>annulé avant %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n entrée traitée</numerusform>
            <numerusform>%n entrées traitées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n entrée traitée, avec des erreurs</numerusform>
            <numerusform>%n entrées traitées, dont certaines en erreur</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>impossible d&apos;ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>refusé : %1 : le nom est absolu ou sort du dossier cible</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>erreur : impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>  création : %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>      test : %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>extraction : %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>erreur : %1 : %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>ignoré : %1 : %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>aucun mot de passe fourni</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>mot de passe incorrect</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>erreur : %1 : un dossier de ce nom existe</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>    ignoré : %1 : le fichier existant n&apos;est pas plus ancien</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>    ignoré : %1 : le fichier existe</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>cible du lien trop longue</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>refusé : le lien pointe hors du dossier cible</translation>
    </message>
</context>
</TS>
