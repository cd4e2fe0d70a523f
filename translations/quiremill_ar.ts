<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>لا يمكن إبقاء المحوِّل محمَّلًا بين الكتب (%1)؛ يعمل كل كتاب بمحوِّل خاص به.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>جارٍ التحويل</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>تم التحويل: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>لم يُحوَّل</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>لم يُحوَّل: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>محدَّث: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>شغِّل «quiremill convert --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>لا شيء للتحويل</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>تتعذر الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>شغِّل «quiremill --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>لا شيء للتحويل: لا توجد كتب *.azw* أو *.mobi أو *.prc في المجلدات المعطاة</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>أُوقف التشغيل أثناء تحويله</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>أُوقف التشغيل قبل أن يبدأ</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>توقف المحوِّل عن الاستجابة (لا تقدُّم منذ %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>تعذَّر تجهيز المحوِّل: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>تعذَّر تشغيل المحوِّل: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>اسم ملف PDF الخاص به أطول مما يسمح به مجلده (%1 بايت، والحد الأقصى %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>تعذَّر حفظ ملف PDF باسم %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>انتهى المحوِّل بشكل غير طبيعي</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>انتهى المحوِّل برمز الخروج %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>لم يكتب المحوِّل أي ملف PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>كتب المحوِّل ملف PDF غير مكتمل</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>اسم المجلد ليس UTF-8 صالحًا، ولم يُبحث فيه عن كتب</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>الاسم ليس UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>لم يتبقَّ اسم متاح له</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>تعذَّر حذف ملفه المؤقت %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>مجلد ملف PDF الخاص به رابط رمزي أو ليس مجلدًا: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>تعذَّر إنشاء مجلد ملف PDF الخاص به: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>تتعذر الكتابة في مجلد ملف PDF الخاص به: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>تتعذر قراءة الملف: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>خطأ Quiremill: محوِّل الكتب الإلكترونية ebook-convert غير مثبَّت (حزمة Debian المسماة calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>خطأ Quiremill: لا يشير QUIREMILL_EBOOK_CONVERT إلى محوِّل كتب إلكترونية قابل للتشغيل: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>نظام ملفات مجلده لا يسمح باسم ملف PDF الخاص به: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>تتعذر قراءة المجلد، ولم يُبحث فيه عن كتب: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>حُذفت أدوات المحوِّل أثناء التشغيل: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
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
        <translation>جارٍ المعالجة: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>توقَّف.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>هذه الملفات:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>لم تُحوَّل.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>لم تُضَف أي ملفات.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>جارٍ التجهيز، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>جارٍ الإيقاف، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>شريط التقدم</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>بدء التحويل</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>إيقاف التحويل</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>أتريد إيقاف التحويل؟ تحتفظ الكتب المحوَّلة بملفات PDF الخاصة بها.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>وضع كل ملفات PDF في المجلد الموجود DIR</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>وضع كل ملف PDF بجانب كتابه</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>تشغيل ما يصل إلى N من المحوِّلات معًا؛ 0 يختار ما يناسب الجهاز</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>إنهاء محوِّل لا يُظهر أي تقدُّم طوال هذه المدة؛ 0 لا ينهيه أبدًا</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6 أو b0-b6 أو letter أو legal أو auto لورق الإعدادات المحلية</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>كتابة سطر JSON واحد لكل كتاب في المخرج القياسي عند انتهائه</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>طباعة هذه المساعدة والخروج</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>طباعة الإصدار والخروج</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>أحجام الورق المقبولة: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>خيار غير معروف %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>يحتاج --output إلى مجلد</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>حدِّد --output DIR أو --beside، لا كليهما</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>يحتاج --%1 إلى عدد صحيح يساوي 0 أو أكثر، لا «%2»</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>حجم ورق غير معروف «%1»
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>PATH الفارغ لا يسمي أي كتاب</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>لم يُعطَ أي PATH: سمِّ الكتب أو المجلدات المراد تحويلها</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>مجلد الإخراج في الإعدادات غير موجود: %1 (حدِّد --output DIR أو --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>مجلد الإخراج غير موجود: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>مع --output: وضع كتب المجلد PATH في المجلدات الفرعية نفسها داخل DIR</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>وضع كل ملفات PDF في DIR نفسه</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>ترك الكتب التي ملف PDF الخاص بها مكتمل وليس أقدم من الكتاب</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>تحويل كل كتاب، محدَّثًا كان أم لا</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>حدِّد --%1 أو --%2، لا كليهما</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>تنسيق ملفات PDF بصيغة print-a4 أو print-letter أو tablet أو e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>صفحة بحجم من اختيارك، مع --page-height (من 50 إلى 1500 مم)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>ارتفاع تلك الصفحة</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>الهوامش الأربعة كلها، بالمليمتر</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>الهامش العلوي، مقدَّمًا على --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>الهامش السفلي، مقدَّمًا على --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>الهامش الأيسر، مقدَّمًا على --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>الهامش الأيمن، مقدَّمًا على --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>حجم النص الجاري بالنقاط (من 6 إلى 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>تقسيم الكلمات الطويلة في أواخر الأسطر</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>عدم تقسيم الكلمات أبدًا</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>ترقيم الصفحات في أسفلها</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>ترك الصفحات دون ترقيم</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>إنهاء كل ملف PDF بجدول محتويات بأرقام الصفحات</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>عدم إضافة جدول محتويات</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>الإعدادات المسبقة المقبولة: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>إعداد مسبق غير معروف «%1»
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>يحتاج --%1 إلى عدد من المليمترات من %2 إلى %3، لا «%4»</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>حدِّد --page-width و--page-height معًا</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>حدِّد --paper-size أو --page-width و--page-height، لا كليهما</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>يحتاج --%1 إلى عدد من المليمترات يساوي 0 أو أكثر، لا «%2»</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>يحتاج --font-size إلى عدد صحيح من النقاط من %1 إلى %2، لا «%3»</translation>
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
يذهب التقدُّم إلى الخطأ القياسي. حالة الخروج: 0 حُوِّل كل كتاب، 1 لم يُحوَّل بعضها،
2 خطأ في الاستخدام أو لا شيء للتحويل، 3 تعذَّرت كتابة النتائج إلى المخرج القياسي،
128 + رقم الإشارة عندما تنهي SIGINT (130) أو SIGTERM (143) أو SIGHUP (129)
أو SIGQUIT (131) أو SIGPIPE (141) التشغيل.
انظر quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>قيمة مفقودة بعد «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>قيمة غير متوقعة بعد «%1»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>يُعطى PATH الذي يبدأ بـ - على هيئة ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>مجلد الإخراج في الإعدادات ليس مجلدًا: %1 (حدِّد --output DIR أو --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>مجلد الإخراج ليس مجلدًا: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>الحد الأقصى لـ --%1 هو %2؛ «%3» كبير جدًا</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>NAMING</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>تسمية كل ملف PDF باسم ملف الكتاب أو بعنوانه أو بمؤلفه وعنوانه: file أو title أو author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>يقبل --name-by القيم file أو title أو author-title، لا «%1»</translation>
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
        <translation>الاستخدام: quiremill convert [OPTION]... PATH...
           quiremill [FILE|FOLDER]...

يحوِّل كتب AZW وAZW3 وMOBI الإلكترونية إلى PDF دون نافذة أو شاشة. كل PATH كتاب
أو مجلد: يمثِّل المجلد كل ملف *.azw* و*.mobi و*.prc فيه وفي مجلداته الفرعية.
تؤخذ المسارات النسبية من المجلد الحالي. الخيارات غير المعطاة تأخذ إعدادات
النافذة (~/.config/Tarnwick/Quiremill.conf). ومن دون &quot;convert&quot; تُفتح النافذة
والكتب مدرجة فيها.

الخيارات:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>تشغيل عملية محوِّل لكل كتاب بدلًا من إبقاء المحوِّلات محمَّلة</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>تم تحويل %1 من أصل %n كتاب</numerusform>
            <numerusform>تم تحويل %1 من أصل كتاب واحد</numerusform>
            <numerusform>تم تحويل %1 من أصل كتابين</numerusform>
            <numerusform>تم تحويل %1 من أصل %n كتب</numerusform>
            <numerusform>تم تحويل %1 من أصل %n كتابًا</numerusform>
            <numerusform>تم تحويل %1 من أصل %n كتاب</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>الإشارة %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>تم التحويل: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>لم يُحوَّل: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1، ولم يُحوَّل %n كتاب،</numerusform>
            <numerusform>%1، ولم يُحوَّل كتاب واحد،</numerusform>
            <numerusform>%1، ولم يُحوَّل كتابان،</numerusform>
            <numerusform>%1، ولم تُحوَّل %n كتب،</numerusform>
            <numerusform>%1، ولم يُحوَّل %n كتابًا،</numerusform>
            <numerusform>%1، ولم يُحوَّل %n كتاب،</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>أوقفته %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (العبارة %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>جارٍ تجهيز المحوِّل</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>محدَّث: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1، و%n كتاب محدَّث</numerusform>
            <numerusform>%1، وكتاب واحد محدَّث</numerusform>
            <numerusform>%1، وكتابان محدَّثان</numerusform>
            <numerusform>%1، و%n كتب محدَّثة</numerusform>
            <numerusform>%1، و%n كتابًا محدَّثًا</numerusform>
            <numerusform>%1، و%n كتاب محدَّث</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>توقَّف، تتعذر الكتابة إلى المخرج القياسي (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>يتعذر إنشاء مجلد عمل في %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>تعذَّر فك حزمة الأدوات</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>لم يُحوَّل أي كتاب</numerusform>
            <numerusform>تم تحويل كتاب واحد</numerusform>
            <numerusform>تم تحويل كتابين</numerusform>
            <numerusform>تم تحويل %n كتب</numerusform>
            <numerusform>تم تحويل %n كتابًا</numerusform>
            <numerusform>تم تحويل %n كتاب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1، ولم يُحوَّل %n كتاب</numerusform>
            <numerusform>%1، ولم يُحوَّل كتاب واحد</numerusform>
            <numerusform>%1، ولم يُحوَّل كتابان</numerusform>
            <numerusform>%1، ولم تُحوَّل %n كتب</numerusform>
            <numerusform>%1، ولم يُحوَّل %n كتابًا</numerusform>
            <numerusform>%1، ولم يُحوَّل %n كتاب</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>إظهار %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1، و%n كتاب محدَّث</numerusform>
            <numerusform>%1، وكتاب واحد محدَّث</numerusform>
            <numerusform>%1، وكتابان محدَّثان</numerusform>
            <numerusform>%1، و%n كتب محدَّثة</numerusform>
            <numerusform>%1، و%n كتابًا محدَّثًا</numerusform>
            <numerusform>%1، و%n كتاب محدَّث</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>&amp;فتح ملف PDF</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>إظهار في الم&amp;جلد</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>&amp;نسخ السبب</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>إ&amp;زالة من القائمة</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>إزالة الكتب الم&amp;حوَّلة</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>لم يعد ملف PDF موجودًا:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>لم يعد مجلد ملف PDF موجودًا:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>هذا الكتاب محمي (DRM): فهو مقفل على أجهزة القراءة وتطبيقات المتجر الذي باعه، ولا يستطيع Quiremill تحويله.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>هذا الكتاب بتنسيق لا يستطيع المحوِّل قراءته.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>لا يستطيع المحوِّل قراءة هذا الملف ككتاب إلكتروني: فهو تالف، أو ليس كتاب AZW أو AZW3 أو MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>الملف فارغ. نزِّل الكتاب أو انسخه مرة أخرى.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>لا يوجد ملف في هذا المسار: ربما نُقل أو أُعيدت تسميته أو حُذف.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>تتعذر قراءة الملف. تحقَّق من أن لديك إذن قراءته ومن أن قرصه لا يزال متصلًا.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>توقف المحوِّل عن الاستجابة فأُنهي. أعد المحاولة، وامنح الكتاب الكبير جدًا وقتًا أطول قبل إيقاف محوِّله.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>أُوقف التشغيل قبل تحويل هذا الكتاب. حوِّله مرة أخرى للحصول على ملف PDF الخاص به.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>القرص ممتلئ. حرِّر بعض المساحة في مكان حفظ ملفات PDF وفي المجلد المؤقت، ثم حوِّل الكتاب مرة أخرى.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>تتعذر كتابة ملف PDF الخاص به في المكان المخصص له. اختر مجلدًا آخر لملفات PDF، أو تحقَّق من أن الكتابة في هذا المجلد مسموحة.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>المحوِّل ebook-convert (جزء من calibre) مفقود أو يتعذر تشغيله. ثبِّت calibre، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>تعذَّر على المحوِّل تحويل هذا الكتاب.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>هذا الكتاب بتنسيق KFX الخاص بأجهزة القراءة الإلكترونية الحديثة، ولا يستطيع المحوِّل قراءته. إذا كان المتجر يوفر الكتاب بتنسيق أقدم (AZW3 أو MOBI)، فيمكن تحويل تلك النسخة.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>هذا الكتاب تالف أو غير مكتمل، كما يحدث بعد تنزيل أو نسخ لم يكتمل. نزِّله أو انسخه مرة أخرى.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>هذا الملف ليس كتاب AZW أو AZW3 أو MOBI: ربما يكون نوعًا آخر من الملفات يحمل اسم كتاب.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>هذا ليس ملفًا يمكن أن يحتوي على كتاب، بل مجلد أو أنبوب مسمى أو جهاز أو مقبس.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>اسمه ليس نصًا صالحًا (UTF-8)، لذا تتعذر قراءته. أعد تسميته.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>تتعذر قراءة المجلد، لذا لم يُبحث فيه عن كتب. تحقَّق من أن لديك إذن قراءته.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>اسحب الملفات وأفلتها هنا. انقر على عنصر نقرًا مزدوجًا لإزالته. حرِّك الخط | إلى خارج النافذة لإظهار الأسماء كاملة.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>ملفات AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>إضافة ملفات AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>إضافة كل ملفات AZW في مجلد</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>تحميل ملفات الأمثلة</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>خيار الحفظ</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>حفظ النتائج في هذا المجلد:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>حفظ النتائج في مجلد الملف الأصلي</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>استعراض مجلد الإخراج</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>اختر المجلد الذي تُحفظ فيه ملفات PDF</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>يُرجى اختيار مجلد:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>توقَّف: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>صفحة ملفات PDF ونصها وإضافاتها، وطريقة تشغيل الدفعة</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>في السطر </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>يُرجى إرسال لقطة شاشة لهذه الرسالة بالبريد الإلكتروني إلى </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>خطأ في التطبيق</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>لا يوجد ملف بهذا الاسم: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>إضافة ملفات - اضغط Ctrl مطولًا لتحديد عدة ملفات</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>يُرجى اختيار مجلد:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>لم تُضَف: أسماؤها ليست UTF-8 صالحًا.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>هذه المجلدات:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>لم يُبحث فيها عن كتب: تتعذر قراءتها.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> مم</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصَّص</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>حجم الورق</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>من الإعدادات المحلية: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>حجم مخصَّص</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>عرض الصفحة</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>ارتفاع الصفحة</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;تقسيم الكلمات الطويلة في أواخر الأسطر</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>أرقام ال&amp;صفحات أسفل كل صفحة</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;جدول محتويات في الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>تلقائي (%1 على هذا الحاسوب)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>المحوِّلات في آن واحد</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source> min</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>مهلة التوقف</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>يُنهى المحوِّل الذي لا يُظهر تقدُّمًا طوال هذه المدة ويُبلَّغ عن كتابه</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>الإ&amp;بقاء على شجرة مجلدات المجلد المضاف في مجلد الإخراج</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>تخطِّي ال&amp;كتب التي ملف PDF الخاص بها محدَّث</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;إعداد مسبق:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;حجم الورق:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>ال&amp;عرض والارتفاع:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>ال&amp;أعلى:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>الأ&amp;سفل:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>اليسا&amp;ر:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>اليم&amp;ين:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>الهوامش:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>حجم ال&amp;خط:</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>إضافات</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>المحوِّلات في آن &amp;واحد:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>إي&amp;قاف المحوِّل الذي لا يتقدم بعد:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>أدخل رقمًا.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>من الإعدادات المحلية: Letter، الحجم الافتراضي للمحوِّل (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>أسماء ملفات PDF</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>اسم ملف الكتاب</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>عنوان الكتاب</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>المؤلف - العنوان</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>يؤخذ العنوان والمؤلف من الكتاب؛ والكتاب الذي لا عنوان له يحتفظ باسم ملفه</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>تس&amp;مية كل ملف PDF حسب:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>تشغي&amp;ل عملية محوِّل جديدة لكل كتاب</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>أبطأ، لمحوِّل يُشتبه في أنه ينقل شيئًا من كتاب إلى الذي يليه.</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>المجلد غير موجود. يُرجى اختيار مجلد آخر.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>هوامش %1 مم</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>هوامش %1 مم في الأعلى والأسفل، و%2 مم على الجانبين</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>هوامش %1 مم في الأعلى، و%2 مم في الأسفل، و%3 مم على اليسار، و%4 مم على اليمين</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>صفحة %1، %2، خط %3 نقطة، مع أرقام الصفحات</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>صفحة %1، %2، خط %3 نقطة، دون أرقام الصفحات</translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 مم</translation>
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
        <translation>طباعة (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>طباعة (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>جهاز لوحي</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>قارئ كتب إلكترونية (6 بوصات)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>يجب أن يكون عرض الصفحة وارتفاعها من %1 إلى %2 مم.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>لا يمكن أن يكون الهامش سالبًا.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>يجب أن يترك الهامشان الأيسر والأيمن %1 مم على الأقل من عرض الصفحة البالغ %2 مم للنص.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>يجب أن يترك الهامشان العلوي والسفلي %1 مم على الأقل من ارتفاع الصفحة البالغ %2 مم للنص.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>يجب أن يكون حجم الخط من %1 إلى %2 نقطة.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>تحتاج أرقام الصفحات إلى هامش سفلي لا يقل عن %1 مم مع حجم الخط هذا.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>اكتمل %n من %1</numerusform>
            <numerusform>اكتمل %n من %1</numerusform>
            <numerusform>اكتمل %n من %1</numerusform>
            <numerusform>اكتمل %n من %1</numerusform>
            <numerusform>اكتمل %n من %1</numerusform>
            <numerusform>اكتمل %n من %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> و%n غيرها</numerusform>
            <numerusform> وواحد غيره</numerusform>
            <numerusform> واثنان غيرهما</numerusform>
            <numerusform> و%n غيرها</numerusform>
            <numerusform> و%n غيرها</numerusform>
            <numerusform> و%n غيرها</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>صورة غير صالحة</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>الفهرس خارج الحدود</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>استدعاء إجراء أو وسيطة غير صالحة</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>تعذَّر حفظ الإعدادات في %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>المورد ذو المعرِّف &apos;101&apos; غير موجود</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>خطأ في الوصول إلى المسار/الملف: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس السفلي خارج النطاق</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>تعذَّر حفظ الإعدادات في %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>هل تريد أن يفتح هذا البرنامج المجلد الذي حُفظت فيه ملفات الأمثلة هذه (لتتمكن من الاطلاع عليها قبل العمل بها)؟</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>بقيت بضع ثوانٍ</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>بقي نحو %n ثانية</numerusform>
            <numerusform>بقيت نحو ثانية واحدة</numerusform>
            <numerusform>بقيت نحو ثانيتين</numerusform>
            <numerusform>بقي نحو %n ثوانٍ</numerusform>
            <numerusform>بقي نحو %n ثانية</numerusform>
            <numerusform>بقي نحو %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>بقي نحو %n دقيقة</numerusform>
            <numerusform>بقيت نحو دقيقة واحدة</numerusform>
            <numerusform>بقيت نحو دقيقتين</numerusform>
            <numerusform>بقي نحو %n دقائق</numerusform>
            <numerusform>بقي نحو %n دقيقة</numerusform>
            <numerusform>بقي نحو %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>بقي نحو %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>بقي نحو %n ساعة</numerusform>
            <numerusform>بقيت نحو ساعة واحدة</numerusform>
            <numerusform>بقيت نحو ساعتين</numerusform>
            <numerusform>بقي نحو %n ساعات</numerusform>
            <numerusform>بقي نحو %n ساعة</numerusform>
            <numerusform>بقي نحو %n ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>يُرجى الانتظار.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>خطأ: يتعذر فتح الأرشيف %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>خطأ: العنصر %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>الأرشيف:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>أُلغي قبل %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>عولج %n عنصر</numerusform>
            <numerusform>عولج عنصر واحد</numerusform>
            <numerusform>عولج عنصران</numerusform>
            <numerusform>عولجت %n عناصر</numerusform>
            <numerusform>عولج %n عنصرًا</numerusform>
            <numerusform>عولج %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>عولج %n عنصر، وفشل بعضها</numerusform>
            <numerusform>عولج عنصر واحد، وفشل بعضها</numerusform>
            <numerusform>عولج عنصران، وفشل بعضها</numerusform>
            <numerusform>عولجت %n عناصر، وفشل بعضها</numerusform>
            <numerusform>عولج %n عنصرًا، وفشل بعضها</numerusform>
            <numerusform>عولج %n عنصر، وفشل بعضها</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>يتعذر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>يتعذر فتح المجلد %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>مرفوض: %1: الاسم مطلق أو يخرج من المجلد الهدف</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>خطأ: يتعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>    إنشاء: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>     فحص: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>  استخراج: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>خطأ: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>تخطٍّ: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>لم تُعطَ كلمة مرور</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>خطأ: %1: يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>   تخطٍّ: %1: الملف الموجود ليس أقدم</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>   تخطٍّ: %1: الملف موجود</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>هدف الرابط طويل جدًا</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>مرفوض: الرابط يشير إلى خارج المجلد الهدف</translation>
    </message>
</context>
</TS>
