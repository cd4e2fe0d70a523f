<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>转换器无法在图书之间保持加载（%1）；每本图书都使用单独的转换器。</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>已转换：%1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>未转换</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>未转换：%1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>已是最新：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>运行“quiremill convert --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>没有要转换的内容</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>运行“quiremill --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>没有要转换的内容：给出的文件夹中没有 *.azw*、*.mobi 或 *.prc 图书</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>转换过程中运行被停止</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>运行在开始前被停止</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>转换器停止响应（%1 内没有进展）</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>无法准备转换器：%1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>无法启动转换器：%1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>其 PDF 的名称对所在文件夹而言过长（%1 字节，最多 %2）：%3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有该文件</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>无法将 PDF 保存为 %1：%2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>转换器异常结束</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>转换器以退出状态 %1 结束</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>转换器没有写出 PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>转换器写出的 PDF 不完整</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>文件夹名称不是有效的 UTF-8，未在其中查找图书</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>没有剩余可用的名称</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>无法删除其临时文件 %1：%2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>其 PDF 的文件夹是符号链接或不是文件夹：%1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>无法创建其 PDF 的文件夹：%1：%2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>无法写入其 PDF 的文件夹：%1：%2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Quiremill 错误：未安装电子书转换器 ebook-convert（Debian 软件包 calibre）</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Quiremill 错误：QUIREMILL_EBOOK_CONVERT 指定的不是可运行的电子书转换器：%1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>其文件夹所在的文件系统不允许使用其 PDF 的名称：%1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>无法读取文件夹，未在其中查找图书：%1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>运行期间转换器的工具集被删除：%1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>ConversionReport</name>
    <message>
        <source>Processing: %1</source>
        <translation>正在处理：%1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>以下文件：</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>未能转换。</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>正在准备，请稍候...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>正在停止，请稍候...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>停止转换</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>要停止转换吗？已转换的图书会保留其 PDF。</translation>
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
        <translation>将所有 PDF 放入现有文件夹 DIR</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>将每个 PDF 放在其图书旁边</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>最多同时运行 N 个转换器；0 表示根据本机自动选择</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>结束在这段时间内没有进展的转换器；0 表示从不</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6、b0-b6、letter、legal，或 auto（使用区域设置的纸张）</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>每完成一本书，向标准输出写一行 JSON</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>可用的纸张大小：</translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>未知选项 %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output 需要一个文件夹</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>请指定 --output DIR 或 --beside，不能同时指定</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 需要 0 或更大的整数，而不是“%2”</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>未知纸张大小“%1”
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>空的 PATH 不指向任何图书</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>未给出 PATH：请指定要转换的图书或文件夹</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>设置中的输出文件夹不存在：%1（请指定 --output DIR 或 --beside）</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>输出文件夹不存在：%1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>与 --output 一起使用：将文件夹 PATH 中的图书放入 DIR 中相同的子文件夹</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>将所有 PDF 直接放入 DIR</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>跳过 PDF 完整且不早于图书的图书</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>转换所有图书，无论是否已是最新</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>请指定 --%1 或 --%2，不能同时指定</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>将 PDF 排版为 print-a4、print-letter、tablet 或 e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>自定义大小的页面，与 --page-height 一起使用（50 至 1500 毫米）</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>该页面的高度</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>四边的页边距，单位为毫米</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>上页边距，优先于 --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>下页边距，优先于 --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>左页边距，优先于 --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>右页边距，优先于 --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>正文的字号，单位为磅（6 至 36）</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>在行尾断开长单词</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>从不断开单词</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>在页脚标注页码</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>不标注页码</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>在每个 PDF 末尾添加带页码的目录</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>不添加目录</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>可用的预设：</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>未知预设“%1”
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 需要 %2 至 %3 之间的毫米数，而不是“%4”</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>请同时指定 --page-width 和 --page-height</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>请指定 --paper-size，或 --page-width 和 --page-height，不能同时指定</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 需要 0 或更大的毫米数，而不是“%2”</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size 需要 %1 至 %2 之间的整数磅值，而不是“%3”</translation>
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
进度输出到标准错误。退出状态：0 所有图书均已转换，1 部分图书未转换，2 用法错误
或没有要转换的内容，3 无法将结果写入标准输出，128 + 信号编号 当 SIGINT (130)、
SIGTERM (143)、SIGHUP (129)、SIGQUIT (131) 或 SIGPIPE (141) 结束了运行。
参见 quiremill(1)。
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>“%1”后缺少值</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>“%1”后有意外的值</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>以 - 开头的 PATH 请写作 ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>设置中的输出文件夹不是文件夹：%1（请指定 --output DIR 或 --beside）</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>输出文件夹不是文件夹：%1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 最多为 %2；“%3”太大</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>NAMING</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>按图书的文件名、书名或作者和书名为每个 PDF 命名：file、title 或 author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by 需要 file、title 或 author-title，而不是“%1”</translation>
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
        <translation>用法：quiremill convert [OPTION]... PATH...
      quiremill [FILE|FOLDER]...

不使用窗口或显示器，将 AZW、AZW3 和 MOBI 电子书转换为 PDF。每个 PATH 是一本
书或一个文件夹：文件夹代表其中及其子文件夹中的所有 *.azw*、*.mobi 和 *.prc
文件。相对路径从当前文件夹开始。未给出的选项沿用窗口的设置
（~/.config/Tarnwick/Quiremill.conf）。不带“convert”时，将打开窗口并列出
这些图书。

选项：
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>为每本图书启动一个转换器进程，而不是让转换器保持加载</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%n 本书中已转换 %1 本</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>已转换：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>未转换：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1，%n 本未转换，</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1用时 %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>被 %1 停止：%2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill：%1（语句 %2）</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>正在准备转换器</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>已是最新：%1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1，%n 本已是最新</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>已停止，无法写入标准输出（%1）：%2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>无法在 %1 中创建工作文件夹：%2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>无法解压工具集</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>已转换 %n 本书</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1，%n 本未转换</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1，%n 本已是最新</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>打开 PDF(&amp;O)</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>复制原因(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>从列表中移除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>移除已转换的图书(&amp;V)</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>PDF 已不在原处：
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>PDF 所在的文件夹已不在原处：
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>此图书受保护（DRM）：它被锁定在售出它的商店的阅读设备和应用上，Quiremill 无法转换它。</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>此图书采用转换器无法读取的格式。</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>转换器无法将此文件作为电子书读取：文件已损坏，或者不是 AZW、AZW3 或 MOBI 图书。</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>文件为空。请重新下载或复制该图书。</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>此路径下没有文件：它可能已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>无法读取文件。请检查您是否有权读取它，以及它所在的磁盘是否仍处于连接状态。</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>转换器停止响应，已被结束。请重试；对于非常大的图书，请延长停止其转换器前的等待时间。</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>运行在此图书转换之前被停止。请再次转换它以获取其 PDF。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>磁盘已满。请在存放 PDF 的位置和临时文件夹中释放一些空间，然后重新转换该图书。</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>无法将其 PDF 写入目标位置。请为 PDF 选择其他文件夹，或检查是否可以写入此文件夹。</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>转换器 ebook-convert（calibre 的一部分）缺失或无法启动。请安装 calibre，然后重试。</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>转换器无法转换此图书。</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>此图书采用较新电子书阅读器的 KFX 格式，转换器无法读取。如果商店以较旧的格式（AZW3 或 MOBI）提供该图书，则可以转换那个副本。</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>此图书已损坏或不完整，就像下载或复制未完成时那样。请重新下载或复制它。</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>此文件不是 AZW、AZW3 或 MOBI 图书：它可能是使用了图书名称的其他类型的文件。</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>这不是可以容纳图书的文件，而是文件夹、命名管道、设备或套接字。</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>其名称不是有效的文本（UTF-8），因此无法读取。请将其重命名。</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>无法读取该文件夹，因此未在其中查找图书。请检查您是否有权读取它。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>将文件拖放到此处。双击条目可将其移除。将 | 线向右拖出窗口可显示完整名称。</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>AZW 文件</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>添加 AZW 文件</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>添加文件夹中的所有 AZW 文件</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>加载示例文件</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存选项</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>将结果保存到此文件夹：</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>将结果保存在原文件所在的文件夹</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>浏览输出文件夹</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>选择保存 PDF 文件的文件夹</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>PDF 的页面、文字和附加内容，以及批处理的运行方式</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>请将此消息的屏幕截图通过电子邮件发送至 </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>没有该文件：%1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 可选择多个文件</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>未添加：其名称不是有效的 UTF-8。</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>以下文件夹：</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>未在其中查找图书：无法读取。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>来自区域设置：%1（%2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>自定义大小</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>页面宽度</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>页面高度</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>上页边距</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>下页边距</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>左页边距</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>右页边距</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>在行尾断开长单词(&amp;H)</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>在每页页脚标注页码(&amp;N)</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>在最后一页添加目录(&amp;C)</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>自动（本机为 %1）</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>同时运行的转换器</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>停滞时限</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>没有进展达到此时长的转换器会被结束，并报告其图书</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>在输出文件夹中保留所添加文件夹的目录结构(&amp;K)</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>跳过 PDF 已是最新的图书(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>预设(&amp;P)：</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>纸张大小(&amp;Z)：</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>宽度和高度(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>上(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>下(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>左(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>右(&amp;R)：</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>页边距：</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>字号(&amp;Y)：</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>附加内容</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>同时运行的转换器(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>转换器无进展多久后停止(&amp;S)：</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>请输入一个数字。</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>来自区域设置：Letter，转换器的默认值（%1）</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>PDF 名称</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>图书的文件名</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>图书的书名</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>作者 - 书名</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>书名和作者取自图书；没有书名的图书保留其文件名</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>PDF 命名依据(&amp;M)：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>为每本图书启动新的转换器进程(&amp;A)</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>较慢，用于怀疑转换器把上一本书的内容带到下一本书时。</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>文件夹不存在。请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>页边距 %1 毫米</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>上下页边距 %1 毫米、左右 %2 毫米</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>上页边距 %1 毫米、下 %2 毫米、左 %3 毫米、右 %4 毫米</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>%1 页面，%2，字号 %3 磅，带页码</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>%1 页面，%2，字号 %3 磅，无页码</translation>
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
        <translation>打印 (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>打印 (Letter)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>平板电脑</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>电子书阅读器（6 英寸）</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>页面的宽度和高度必须在 %1 至 %2 毫米之间。</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>页边距不能为负数。</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>左右页边距必须在页面 %2 毫米的宽度中为正文留出至少 %1 毫米。</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>上下页边距必须在页面 %2 毫米的高度中为正文留出至少 %1 毫米。</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>字号必须在 %1 至 %2 磅之间。</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>使用此字号时，页码需要至少 %1 毫米的下页边距。</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>已完成 %n / %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>，另有 %n 本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>无效的图片</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>索引超出界限</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>无法将设置保存到 %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>找不到标识符为“101”的资源</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>路径/文件访问错误：%1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否打开存放这些示例文件的文件夹（以便在使用前查看它们）？</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>还剩几秒</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>还剩约 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>还剩约 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>还剩约 %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>还剩约 %n 小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>请稍候.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>错误：无法打开压缩包 %1：%2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>错误：条目 %1：%2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>压缩包：  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>在 %1 之前已取消</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>已处理 %n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>已处理 %n 个条目，其中部分失败</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>已拒绝：%1：名称是绝对路径或超出了目标文件夹</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>错误：无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>     创建：%1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>     测试：%1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>     解压：%1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>错误：%1：%2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>跳过：%1：%2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>未提供密码</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>错误：%1：存在同名的文件夹</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>   跳过：%1：现有文件并不更旧</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>   跳过：%1：文件已存在</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>链接目标过长</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>已拒绝：链接指向目标文件夹之外</translation>
    </message>
</context>
</TS>
