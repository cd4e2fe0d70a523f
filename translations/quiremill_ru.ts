<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>Конвертер не может оставаться загруженным между книгами (%1); каждая книга использует собственный конвертер.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Сконвертировано: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Не сконвертировано</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Не сконвертировано: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Актуально: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Подробнее: «quiremill convert --help».</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>нечего конвертировать</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Подробнее: «quiremill --help».</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>нечего конвертировать: в указанных папках нет книг *.azw*, *.mobi или *.prc</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>работа остановлена во время конвертации</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>работа остановлена до начала конвертации</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>конвертер перестал отвечать (нет прогресса уже %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>не удалось подготовить конвертер: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>не удалось запустить конвертер: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>имя PDF слишком длинное для папки (байт: %1, не больше %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>не удалось сохранить PDF как %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>конвертер аварийно завершился</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>конвертер завершился с кодом возврата %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>конвертер не записал PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>конвертер записал неполный PDF</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>имя папки — недопустимый UTF-8, книги в ней не искались</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>имя — недопустимый UTF-8</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>не осталось свободного имени</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>не удалось удалить временный файл %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>папка для PDF — символическая ссылка или не папка: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>не удалось создать папку для PDF: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>в папку для PDF нельзя записывать: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Ошибка Quiremill: конвертер электронных книг ebook-convert не установлен (пакет Debian calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Ошибка Quiremill: QUIREMILL_EBOOK_CONVERT не указывает на исполняемый конвертер электронных книг: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>файловая система папки не допускает такое имя PDF: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>не удаётся прочитать папку, книги в ней не искались: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>инструменты конвертера были удалены во время работы: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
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
        <translation>Обработка: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Эти файлы:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>не были сконвертированы.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Подготовка, подождите...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Остановка, подождите...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Начать конвертацию</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Остановить конвертацию</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Остановить конвертацию? Уже сконвертированные книги сохранят свои PDF.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>помещать все PDF в существующую папку ПАПКА</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>помещать каждый PDF рядом с его книгой</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>запускать до N конвертеров одновременно; 0 — выбрать по компьютеру</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>завершать конвертер, который столько времени не продвигается; 0 — никогда</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal или auto для бумаги из региональных настроек</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>выводить в стандартный вывод строку JSON по каждой завершённой книге</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>допустимые форматы бумаги: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>неизвестный параметр %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>для --output нужна папка</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>укажите --output ПАПКА или --beside, но не оба</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>для --%1 нужно целое число от 0 и больше, а не «%2»</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>неизвестный формат бумаги «%1»
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>пустой ПУТЬ не указывает ни на одну книгу</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>не указан ПУТЬ: укажите книги или папки для конвертации</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>папка назначения из настроек не существует: %1 (укажите --output ПАПКА или --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>папка назначения не существует: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>с --output: помещать книги из папки ПУТЬ в те же подпапки папки ПАПКА</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>помещать все PDF прямо в папку ПАПКА</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>пропускать книги, PDF которых полон и не старше книги</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>конвертировать все книги, актуальные или нет</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>укажите --%1 или --%2, но не оба</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>верстать PDF как print-a4, print-letter, tablet или e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>страница своего размера, вместе с --page-height (от 50 до 1500 мм)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>высота этой страницы</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>все четыре поля, в миллиметрах</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>верхнее поле, вместо --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>нижнее поле, вместо --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>левое поле, вместо --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>правое поле, вместо --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>ПТ</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>размер основного текста в пунктах (от 6 до 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>переносить длинные слова в конце строк</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>никогда не переносить слова</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>нумеровать страницы внизу</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>оставить страницы без номеров</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>завершать каждый PDF оглавлением с номерами страниц</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>не добавлять оглавление</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>допустимые шаблоны: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>неизвестный шаблон «%1»
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>для --%1 нужно число миллиметров от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>укажите --page-width и --page-height вместе</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>укажите --paper-size или --page-width и --page-height, но не оба</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>для --%1 нужно число миллиметров от 0 и больше, а не «%2»</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>для --font-size нужно целое число пунктов от %1 до %2, а не «%3»</translation>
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
Ход работы выводится в стандартный поток ошибок. Код возврата: 0 все книги
сконвертированы, 1 некоторые не сконвертированы, 2 ошибка в командной строке
или нечего конвертировать, 3 не удалось записать результаты в стандартный
вывод, 128 + номер сигнала, если работу прервал SIGINT (130), SIGTERM (143),
SIGHUP (129), SIGQUIT (131) или SIGPIPE (141).
См. quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>отсутствует значение после «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>неожиданное значение после «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>ПУТЬ, начинающийся с -, указывается как ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>папка назначения из настроек не является папкой: %1 (укажите --output ПАПКА или --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>папка назначения не является папкой: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 принимает не больше %2; «%3» — слишком много</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>СПОСОБ</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>называть каждый PDF по файлу книги, её названию или автору и названию: file, title или author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by принимает file, title или author-title, а не «%1»</translation>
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
        <translation>Использование: quiremill convert [ПАРАМЕТР]... ПУТЬ...
               quiremill [ФАЙЛ|ПАПКА]...

Конвертирует электронные книги AZW, AZW3 и MOBI в PDF без окна и без
графического окружения. Каждый ПУТЬ — это книга или папка: папка означает все
файлы *.azw*, *.mobi и *.prc в ней и в её подпапках. Относительные пути
отсчитываются от текущей папки. Для неуказанных параметров берутся настройки
окна (~/.config/Tarnwick/Quiremill.conf). Без «convert» открывается окно с
этими книгами в списке.

Параметры:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>запускать процесс конвертера для каждой книги, а не держать конвертеры загруженными</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>сконвертировано %1 из %n книги</numerusform>
            <numerusform>сконвертировано %1 из %n книг</numerusform>
            <numerusform>сконвертировано %1 из %n книг</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>сконвертировано: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>не сконвертировано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, не сконвертировано: %n,</numerusform>
            <numerusform>%1, не сконвертировано: %n,</numerusform>
            <numerusform>%1, не сконвертировано: %n,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 за %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>остановлено (%1): %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (инструкция %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>подготовка конвертера</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>актуально: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, актуальных: %n</numerusform>
            <numerusform>%1, актуальных: %n</numerusform>
            <numerusform>%1, актуальных: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>остановлено, не удаётся записать в стандартный вывод (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Не удалось создать рабочую папку в %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>не удалось распаковать инструменты</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>Сконвертирована %n книга</numerusform>
            <numerusform>Сконвертированы %n книги</numerusform>
            <numerusform>Сконвертировано %n книг</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, не сконвертировано: %n</numerusform>
            <numerusform>%1, не сконвертировано: %n</numerusform>
            <numerusform>%1, не сконвертировано: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показать %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, актуальных: %n</numerusform>
            <numerusform>%1, актуальных: %n</numerusform>
            <numerusform>%1, актуальных: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;Открыть PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>&amp;Копировать причину</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Удалить из списка</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Удалить &amp;сконвертированные книги</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>PDF больше не существует:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>Папка PDF больше не существует:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Эта книга защищена (DRM): она привязана к устройствам для чтения и приложениям магазина, который её продал, и Quiremill не может её сконвертировать.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Эта книга в формате, который конвертер не умеет читать.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>Конвертер не может прочитать этот файл как электронную книгу: файл повреждён или это не книга AZW, AZW3 или MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>Файл пуст. Скачайте или скопируйте книгу заново.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>По этому пути нет файла: возможно, он был перемещён, переименован или удалён.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Не удаётся прочитать файл. Проверьте, есть ли у вас право на его чтение и подключён ли ещё его диск.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>Конвертер перестал отвечать и был завершён. Попробуйте ещё раз и дайте очень большой книге больше времени, прежде чем её конвертер будет остановлен.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>Работа была остановлена до того, как эта книга была сконвертирована. Сконвертируйте её заново, чтобы получить её PDF.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>Диск заполнен. Освободите место там, куда сохраняются PDF, и во временной папке, затем сконвертируйте книгу заново.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Не удаётся записать её PDF туда, куда он должен попасть. Выберите другую папку для PDF или проверьте, можно ли записывать в эту.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>Конвертер ebook-convert (входит в calibre) отсутствует или не запускается. Установите calibre и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>Конвертеру не удалось сконвертировать эту книгу.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Эта книга в формате KFX новых устройств для чтения, а этот формат конвертер читать не умеет. Если магазин предлагает книгу в более старом формате (AZW3 или MOBI), такую копию можно сконвертировать.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Эта книга повреждена или неполна, как бывает после незавершённого скачивания или копирования. Скачайте или скопируйте её заново.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Этот файл не является книгой AZW, AZW3 или MOBI: возможно, это файл другого типа под именем книги.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>Это не файл, который может содержать книгу, а папка, именованный канал, устройство или сокет.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>Имя не является допустимым текстом (UTF-8), поэтому его нельзя прочитать. Измените имя.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Не удаётся прочитать папку, поэтому книги в ней не искались. Проверьте, есть ли у вас право на её чтение.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Двойной щелчок по элементу удаляет его. Чтобы увидеть полные имена, перетащите линию | вправо за край окна.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>Файлы AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Добавить файлы AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Добавить всю папку</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить примеры</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Куда сохранять</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Сохранять в эту папку:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Сохранять рядом с оригиналом</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Выберите папку, в которую сохраняются файлы PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>Страница, текст и дополнения PDF, а также ход пакетной обработки</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>в строке </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Отправьте, пожалуйста, снимок экрана с этим сообщением по адресу </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>файл не найден: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Добавить файлы — удерживайте Ctrl, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>не были добавлены: их имена — недопустимый UTF-8.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Эти папки:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>не были просмотрены: их не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Формат бумаги</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Из региональных настроек: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Ширина страницы</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Высота страницы</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Левое поле</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;Переносить длинные слова в конце строк</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Номера страниц внизу каждой страницы</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;Оглавление на последней странице</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Автоматически (%1 на этом компьютере)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Одновременных конвертеров</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>Предел простоя</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Конвертер, который столько времени не продвигается, завершается, а его книга попадает в отчёт</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>&amp;Сохранять структуру добавленной папки в папке назначения</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>Пропускать &amp;книги с актуальным PDF</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Шаблон:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Формат бумаги:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>Ширина и &amp;высота:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Ве&amp;рхнее:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>Ни&amp;жнее:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Левое:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>Пр&amp;авое:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Поля:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Ра&amp;змер шрифта:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>Одновре&amp;менных конвертеров:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>Останавливать конвертер без прогресса &amp;через:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Из региональных настроек: Letter, формат конвертера по умолчанию (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Имена PDF</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>Файл книги</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>Название книги</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Автор - Название</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>Название и автор берутся из книги; книга без названия сохраняет имя своего файла</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>&amp;Именовать каждый PDF по:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>&amp;Запускать новый процесс конвертера для каждой книги</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Медленнее; для конвертера, который, возможно, переносит что-то из одной книги в следующую.</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Папка не существует. Выберите другую папку.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>поля %1 мм</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>поля %1 мм сверху и снизу, %2 мм по бокам</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>поля: %1 мм сверху, %2 мм снизу, %3 мм слева и %4 мм справа</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Страница %1, %2, шрифт %3 пт, с номерами страниц</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Страница %1, %2, шрифт %3 пт, без номеров страниц</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 мм</translation>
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
        <translation>Печать (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Печать (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Планшет</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>Электронная книга (6 дюймов)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>Ширина и высота страницы должны быть от %1 до %2 мм.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Поле не может быть отрицательным.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>Левое и правое поля должны оставлять для текста не меньше %1 мм из %2 мм ширины страницы.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>Верхнее и нижнее поля должны оставлять для текста не меньше %1 мм из %2 мм высоты страницы.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>Размер шрифта должен быть от %1 до %2 пунктов.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>При таком размере шрифта для номеров страниц нужно нижнее поле не меньше %1 мм.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>Готово: %n из %1</numerusform>
            <numerusform>Готово: %n из %1</numerusform>
            <numerusform>Готово: %n из %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс за пределами допустимого диапазона</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Не удалось сохранить настройки в %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Ресурс с идентификатором «101» не найден</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Ошибка доступа к пути/файлу: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне диапазона</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся эти файлы примеров (чтобы посмотреть их до начала работы)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>ещё несколько секунд</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>ещё примерно %n секунду</numerusform>
            <numerusform>ещё примерно %n секунды</numerusform>
            <numerusform>ещё примерно %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>ещё примерно %n минуту</numerusform>
            <numerusform>ещё примерно %n минуты</numerusform>
            <numerusform>ещё примерно %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>ещё примерно %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>ещё примерно %n час</numerusform>
            <numerusform>ещё примерно %n часа</numerusform>
            <numerusform>ещё примерно %n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Подождите.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>ошибка: не удаётся открыть архив %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>ошибка: элемент %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Архив:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>отменено перед %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>обработан %n элемент</numerusform>
            <numerusform>обработано %n элемента</numerusform>
            <numerusform>обработано %n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>обработан %n элемент, с ошибками</numerusform>
            <numerusform>обработано %n элемента, часть с ошибками</numerusform>
            <numerusform>обработано %n элементов, часть с ошибками</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>не удаётся открыть папку %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>отклонено: %1: имя абсолютное или выходит за пределы целевой папки</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>ошибка: не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>   создание: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>   проверка: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation> распаковка: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>ошибка: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>пропуск: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>пароль не указан</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>неверный пароль</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>ошибка: %1: существует папка с таким именем</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>    пропуск: %1: существующий файл не старше</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>    пропуск: %1: файл существует</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>цель ссылки слишком длинная</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>отклонено: ссылка указывает за пределы целевой папки</translation>
    </message>
</context>
</TS>
