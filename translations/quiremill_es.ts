<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>El conversor no puede quedarse cargado entre libros (%1); cada libro inicia un conversor propio.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>No convertido</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>No convertido: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Actualizado: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Pruebe «quiremill convert --help» para más información.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nada que convertir</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Pruebe «quiremill --help» para más información.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>nada que convertir: no hay libros *.azw*, *.mobi ni *.prc en las carpetas indicadas</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>la conversión se detuvo mientras estaba en curso</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>la conversión se detuvo antes de empezar</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>el conversor dejó de responder (sin avances durante %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>no se pudo preparar el conversor: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>no se pudo iniciar el conversor: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>el nombre de su PDF es demasiado largo para su carpeta (%1 bytes, como máximo %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>no se pudo guardar el PDF como %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>el conversor terminó de forma anómala</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>el conversor terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>el conversor no escribió ningún PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>el conversor escribió un PDF incompleto</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>nombre de carpeta no válido en UTF-8, no se buscaron libros en ella</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>nombre no válido en UTF-8</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>no queda ningún nombre libre para él</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>no se pudo eliminar su archivo temporal %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>la carpeta de su PDF es un enlace simbólico o no es una carpeta: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>no se pudo crear la carpeta de su PDF: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>no se puede escribir en la carpeta de su PDF: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Error de Quiremill: el conversor de libros electrónicos ebook-convert no está instalado (paquete de Debian calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Error de Quiremill: QUIREMILL_EBOOK_CONVERT no indica ningún conversor de libros electrónicos ejecutable: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>el sistema de archivos de su carpeta no admite el nombre de su PDF: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>no se puede leer la carpeta, no se buscaron libros en ella: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>las herramientas del conversor se eliminaron durante la conversión: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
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
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Estos archivos:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>no se han convertido.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparando, espere...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Deteniendo, espere...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar la conversión</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Detener la conversión</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>¿Detener la conversión? Los libros ya convertidos conservan su PDF.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>guardar cada PDF en la CARPETA existente</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>guardar cada PDF junto a su libro</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>hasta N conversores a la vez; 0: automático</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>terminar un conversor parado ese tiempo; 0 nunca</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal, o auto (papel de la región)</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>una línea JSON por libro terminado en la salida estándar</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>tamaños de papel admitidos: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>opción desconocida %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output necesita una carpeta</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>indique --output CARPETA o --beside, no ambos</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 necesita un número entero igual o mayor que 0, no «%2»</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>tamaño de papel desconocido «%1»
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>una RUTA vacía no designa ningún libro</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>no se indicó ninguna RUTA: indique los libros o carpetas que convertir</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>la carpeta de salida de la configuración no existe: %1 (indique --output CARPETA o --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>la carpeta de salida no existe: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>con --output: poner los libros de una carpeta RUTA en las mismas subcarpetas de CARPETA</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>poner cada PDF directamente en CARPETA</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>omitir los libros cuyo PDF está completo y no es más antiguo que el libro</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>convertir todos los libros, estén actualizados o no</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>indique --%1 o --%2, no ambos</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>maquetar los PDF como print-a4, print-letter, tablet o e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>una página del tamaño que elija, con --page-height (50 a 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>la altura de esa página</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>los cuatro márgenes, en milímetros</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>el margen superior, en lugar de --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>el margen inferior, en lugar de --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>el margen izquierdo, en lugar de --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>el margen derecho, en lugar de --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>el tamaño del texto en puntos (6 a 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>dividir las palabras largas al final de las líneas</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>no dividir nunca las palabras</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>numerar las páginas al pie</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>no numerar las páginas</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>terminar cada PDF con un índice con números de página</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>no añadir índice</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>ajustes predefinidos admitidos: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>ajuste predefinido desconocido «%1»
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 necesita un número de milímetros de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>indique --page-width y --page-height juntos</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>indique --paper-size o --page-width y --page-height, no ambos</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 necesita un número de milímetros igual o mayor que 0, no «%2»</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size necesita un número entero de puntos de %1 a %2, no «%3»</translation>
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
El progreso se escribe en la salida de error estándar. Código de salida: 0 todos
los libros convertidos, 1 algunos sin convertir, 2 un error de uso o nada que
convertir, 3 los resultados no se pudieron escribir en la salida estándar,
128 + el número de la señal cuando SIGINT (130), SIGTERM (143), SIGHUP (129),
SIGQUIT (131) o SIGPIPE (141) terminó la ejecución.
Consulte quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta un valor tras «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado tras «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>una RUTA que empieza por - se indica como ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>la carpeta de salida de la configuración no es una carpeta: %1 (indique --output CARPETA o --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>la carpeta de salida no es una carpeta: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 admite como máximo %2; «%3» es demasiado grande</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>NOMBRADO</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>nombrar cada PDF según el archivo del libro, su título o su autor y título: file, title o author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by admite file, title o author-title, no «%1»</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>iniciar un proceso de conversión para cada libro en lugar de mantener los conversores cargados</translation>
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
        <translation>Uso: quiremill convert [OPCIÓN]... RUTA...
     quiremill [ARCHIVO|CARPETA]...

Convierte libros electrónicos AZW, AZW3 y MOBI a PDF sin ventana ni pantalla
gráfica. Cada RUTA es un libro o una carpeta: una carpeta representa todos los
archivos *.azw*, *.mobi y *.prc que contiene, incluidas sus subcarpetas. Las
rutas relativas parten de la carpeta actual. Las opciones omitidas toman la
configuración de la ventana (~/.config/Tarnwick/Quiremill.conf). Sin
«convert», la ventana se abre con los libros indicados en la lista.

Opciones:
</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 de %n libro convertido</numerusform>
            <numerusform>%1 de %n libros convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>convertido: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>no convertido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n sin convertir,</numerusform>
            <numerusform>%1, %n sin convertir,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>detenido por %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (instrucción %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>preparando el conversor</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>actualizado: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n actualizado</numerusform>
            <numerusform>%1, %n actualizados</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>detenido, no se puede escribir en la salida estándar (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>No se puede crear una carpeta de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>no se pudieron descomprimir las herramientas</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n libro convertido</numerusform>
            <numerusform>%n libros convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n sin convertir</numerusform>
            <numerusform>%1, %n sin convertir</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n actualizado</numerusform>
            <numerusform>%1, %n actualizados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Abrir PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Mostrar en &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>Co&amp;piar el motivo</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Quitar los libros con&amp;vertidos</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>El PDF ya no existe:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>La carpeta del PDF ya no existe:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Este libro está protegido (DRM): está bloqueado para los lectores y las aplicaciones de la tienda que lo vendió, y Quiremill no puede convertirlo.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Este libro está en un formato que el convertidor no puede leer.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>El convertidor no puede leer este archivo como libro electrónico: está dañado o no es un libro AZW, AZW3 o MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>El archivo está vacío. Descargue o copie el libro de nuevo.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>No hay ningún archivo en esta ruta: puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>No se puede leer el archivo. Compruebe que tiene permiso para leerlo y que su disco sigue conectado.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>El convertidor dejó de responder y se detuvo. Inténtelo de nuevo y dé más tiempo a un libro muy grande antes de que se detenga su convertidor.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>La conversión se detuvo antes de convertir este libro. Conviértalo de nuevo para obtener su PDF.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>El disco está lleno. Libere espacio donde van los PDF y en la carpeta temporal, y luego convierta el libro de nuevo.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Su PDF no se puede escribir donde debe ir. Elija otra carpeta para los PDF o compruebe que se puede escribir en esta.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>El convertidor ebook-convert (parte de calibre) falta o no se puede iniciar. Instale calibre y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>El convertidor no pudo convertir este libro.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Este libro está en el formato KFX de los lectores electrónicos recientes, que el convertidor no puede leer. Si la tienda ofrece el libro en un formato más antiguo (AZW3 o MOBI), esa copia se puede convertir.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Este libro está dañado o incompleto, como tras una descarga o una copia que no terminó. Descárguelo o cópielo de nuevo.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Este archivo no es un libro AZW, AZW3 o MOBI: puede que sea otro tipo de archivo con nombre de libro.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>No es un archivo que pueda contener un libro, sino una carpeta, una tubería con nombre, un dispositivo o un socket.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Su nombre no es un texto válido (UTF-8), así que no se puede leer. Cámbiele el nombre.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>No se puede leer la carpeta, así que no se buscaron libros en ella. Compruebe que tiene permiso para leerla.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha, fuera de la ventana, para ver los nombres completos.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>Archivos AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Añadir archivos AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Añadir una carpeta entera</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar los ejemplos</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Dónde guardar</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Guardar en esta carpeta:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Guardar junto al archivo original</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Elegir la carpeta donde se guardan los archivos PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>La página, la letra y los extras de los PDF, y cómo se ejecuta un lote</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>en la línea </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>no existe el archivo: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivos: mantenga pulsada Ctrl para elegir varios</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>no se añadieron: sus nombres no son UTF-8 válido.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Estas carpetas:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>no se buscaron libros en ellas: no se pueden leer.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Según la configuración regional: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Ancho de la página</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Alto de la página</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>Di&amp;vidir las palabras largas al final de las líneas</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Números de página al pie de cada página</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>Un índice como última pá&amp;gina</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automático (%1 en este equipo)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Conversores simultáneos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Límite sin progreso</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Un conversor que no avanza durante este tiempo se detiene y se informa de su libro</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>&amp;Mantener el árbol de una carpeta añadida en la carpeta de salida</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>&amp;Omitir los libros cuyo PDF está al día</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Tamaño del papel:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>Anc&amp;ho y alto:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Inferior:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>I&amp;zquierdo:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Derecho:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Márgenes:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Tamaño de &amp;letra:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>Conve&amp;rsores simultáneos:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>D&amp;etener un conversor sin progreso tras:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Según la configuración regional: Carta, la predeterminada del conversor (%1)</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>El archivo del libro</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>El título del libro</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Autor - Título</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>El título y el autor se toman del libro; un libro sin título conserva el nombre de su archivo</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>Nom&amp;brar cada PDF según:</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Nombres de los PDF</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>Inici&amp;ar un proceso de conversión nuevo para cada libro</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Más lento; para un conversor del que se sospecha que arrastra algo de un libro al siguiente.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>márgenes de %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>márgenes de %1 mm arriba y abajo, %2 mm a los lados</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>márgenes de %1 mm arriba, %2 mm abajo, %3 mm a la izquierda y %4 mm a la derecha</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Página %1, %2, letra de %3 pt, con números de página</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Página %1, %2, letra de %3 pt, sin números de página</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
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
        <translation>Impresión (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Impresión (Carta)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>Lector electrónico (6 pulgadas)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>La página debe medir de %1 a %2 mm de ancho y de alto.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Un margen no puede ser negativo.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>Los márgenes izquierdo y derecho deben dejar al texto al menos %1 mm de los %2 mm de ancho de la página.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>Los márgenes superior e inferior deben dejar al texto al menos %1 mm de los %2 mm de alto de la página.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>El tamaño de letra debe ser de %1 a %2 puntos.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Con este tamaño de letra, los números de página necesitan un margen inferior de al menos %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n de %1 listo</numerusform>
            <numerusform>%n de %1 listos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fuera de los límites</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>No se pudo guardar la configuración en %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>No se encontró el recurso con el identificador «101»</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a la ruta o al archivo: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>El subíndice está fuera del intervalo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Desea abrir la carpeta donde se guardan estos archivos de ejemplo (para verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>quedan unos segundos</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>queda aprox. %n segundo</numerusform>
            <numerusform>quedan aprox. %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>queda aprox. %n minuto</numerusform>
            <numerusform>quedan aprox. %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>quedan aprox. %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>queda aprox. %n hora</numerusform>
            <numerusform>quedan aprox. %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Espere.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>error: no se puede abrir el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>error: entrada %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Archivo:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>cancelado antes de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n entrada procesada</numerusform>
            <numerusform>%n entradas procesadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n entrada procesada, con errores</numerusform>
            <numerusform>%n entradas procesadas, algunas con errores</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>no se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>rechazado: %1: el nombre es absoluto o sale de la carpeta de destino</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>error: no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>    creando: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>   probando: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation> extrayendo: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>error: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>omitido: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>no se indicó ninguna contraseña</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>error: %1: existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>  omitiendo: %1: el archivo existente no es más antiguo</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>  omitiendo: %1: el archivo existe</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>destino del enlace demasiado largo</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>rechazado: el enlace apunta fuera de la carpeta de destino</translation>
    </message>
</context>
</TS>
