<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>変換ツールを本から本へ読み込んだままにできません (%1)。本ごとに個別の変換ツールを使います。</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>変換済み: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>変換されませんでした</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>変換されませんでした: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>最新: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>詳しくは「quiremill convert --help」を実行してください。</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>変換するものがありません</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>詳しくは「quiremill --help」を実行してください。</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>変換するものがありません: 指定されたフォルダーに *.azw*、*.mobi、*.prc の本がありません</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>変換中に実行が停止されました</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>開始前に実行が停止されました</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>変換ツールが応答しなくなりました (%1 の間進行なし)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>変換ツールを準備できませんでした: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>変換ツールを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>PDF の名前がフォルダーに対して長すぎます (%1 バイト、上限 %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>PDF を %1 として保存できませんでした: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>変換ツールが異常終了しました</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>変換ツールが終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>変換ツールが PDF を書き出しませんでした</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>変換ツールが不完全な PDF を書き出しました</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>フォルダー名が有効な UTF-8 ではないため、本を検索しませんでした</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>名前が有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>使える名前が残っていません</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>一時ファイル %1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>PDF の保存先フォルダーがシンボリックリンクか、フォルダーではありません: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>PDF の保存先フォルダーを作成できませんでした: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>PDF の保存先フォルダーに書き込めません: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Quiremill エラー: 電子書籍変換ツール ebook-convert がインストールされていません (Debian パッケージ calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Quiremill エラー: QUIREMILL_EBOOK_CONVERT が実行可能な電子書籍変換ツールを指していません: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>フォルダーのファイルシステムでは PDF の名前を使えません: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>フォルダーを読み込めないため、本を検索しませんでした: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>実行中に変換ツールのツール一式が削除されました: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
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
        <translation>処理中: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>次のファイルは:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>変換されませんでした。</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>準備中です。お待ちください...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>停止中です。お待ちください...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>進行状況バー</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>変換開始</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>変換中止</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>変換を中止しますか? 変換済みの本の PDF はそのまま残ります。</translation>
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
        <translation>すべての PDF を既存のフォルダー DIR に保存する</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>各 PDF を元の本と同じ場所に保存する</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>変換ツールを最大 N 個同時に実行する。0 ならマシンに合わせて選ぶ</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>その時間進行のない変換ツールを終了する。0 なら終了しない</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6、b0-b6、letter、legal、または auto (ロケールの用紙)</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>本が終わるたびに 1 冊につき 1 行の JSON を標準出力に書く</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>使用できる用紙サイズ: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>不明なオプション %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>--output DIR と --beside のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 には 0 以上の整数が必要です (「%2」ではなく)</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>不明な用紙サイズ「%1」
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>空の PATH は本を指していません</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>PATH が指定されていません: 変換する本かフォルダーを指定してください</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>設定の出力フォルダーが存在しません: %1 (--output DIR か --beside を指定してください)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>出力フォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>--output と共に: フォルダー PATH の本を DIR の同じサブフォルダーに保存する</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>すべての PDF を DIR そのものに保存する</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>PDF が完全で本より古くない本は変換しない</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>最新かどうかにかかわらずすべての本を変換する</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>--%1 と --%2 のどちらか一方を指定してください</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>PDF を print-a4、print-letter、tablet、e-reader のいずれかでレイアウトする</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>独自サイズのページ。--page-height と共に指定 (50～1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>そのページの高さ</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>上下左右の余白 (ミリメートル)</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>上の余白 (--margins より優先)</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>下の余白 (--margins より優先)</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>左の余白 (--margins より優先)</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>右の余白 (--margins より優先)</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>本文の文字サイズ (ポイント、6～36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>行末で長い単語をハイフネーションする</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>単語をハイフネーションしない</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>ページ番号を下部に付ける</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>ページ番号を付けない</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>各 PDF の最後にページ番号付きの目次を付ける</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>目次を付けない</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>使用できるプリセット: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>不明なプリセット「%1」
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 には %2～%3 のミリメートル数が必要です (「%4」ではなく)</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>--page-width と --page-height は一緒に指定してください</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>--paper-size か、--page-width と --page-height のどちらかを指定してください</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 には 0 以上のミリメートル数が必要です (「%2」ではなく)</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size には %1～%2 の整数のポイント数が必要です (「%3」ではなく)</translation>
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
進行状況は標準エラー出力に出ます。終了ステータス: 0 すべての本を変換、1 一部を
変換できなかった、2 使い方の誤りか変換するものがない、3 結果を標準出力に書き
込めなかった、128 + シグナル番号 SIGINT (130)、SIGTERM (143)、SIGHUP (129)、
SIGQUIT (131)、SIGPIPE (141) のいずれかで実行が終了した場合。
quiremill(1) を参照してください。
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>「%1」の後に値がありません</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>「%1」の後に予期しない値があります</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>- で始まる PATH は ./%1 のように指定してください</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>設定の出力フォルダーはフォルダーではありません: %1 (--output DIR か --beside を指定してください)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>出力フォルダーはフォルダーではありません: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 の上限は %2 です。「%3」は大きすぎます</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>NAMING</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>各 PDF の名前を本のファイル名、タイトル、または著者名とタイトルから付ける: file、title、author-title のいずれか</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by には file、title、author-title のいずれかを指定してください (「%1」ではなく)</translation>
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
        <translation>使い方: quiremill convert [OPTION]... PATH...
        quiremill [FILE|FOLDER]...

AZW、AZW3、MOBI の電子書籍を、ウィンドウもディスプレイも使わずに PDF に変換
します。各 PATH は本かフォルダーです。フォルダーはその中とサブフォルダー内の
すべての *.azw*、*.mobi、*.prc ファイルを表します。相対パスは現在のフォルダー
から解釈します。指定しなかったオプションはウィンドウの設定
(~/.config/Tarnwick/Quiremill.conf) に従います。「convert」を付けなければ、
本を並べたウィンドウが開きます。

オプション:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>変換ツールを読み込んだままにせず、本ごとに変換ツールのプロセスを起動する</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%n 冊中 %1 冊を変換</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>シグナル %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>変換済み: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>変換されませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1、%n 冊は未変換、</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 所要時間 %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>%1 により停止: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (文 %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>変換ツールを準備中</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>最新: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1、%n 冊は最新</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>停止しました。標準出力に書き込めません (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>%1 に作業フォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>ツール一式を展開できませんでした</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n 冊の本を変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1、%n 冊は変換されませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1、%n 冊は最新でした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation>PDF を開く(&amp;O)</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>フォルダーに表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>理由をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>リストから削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>変換済みの本を削除(&amp;V)</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>PDF がもうありません:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>PDF のフォルダーがもうありません:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>この本は保護されています (DRM): 販売したストアの読書端末とアプリでしか読めないようにロックされているため、Quiremill では変換できません。</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>この本は変換ツールが読み込めない形式です。</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>変換ツールはこのファイルを電子書籍として読み込めません: ファイルが破損しているか、AZW、AZW3、MOBI の本ではありません。</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>ファイルが空です。本をもう一度ダウンロードするかコピーしてください。</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>このパスにファイルがありません: 移動、名前の変更、または削除が行われた可能性があります。</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>ファイルを読み込めません。読み取りの権限があるか、ファイルのあるディスクがまだ接続されているかを確認してください。</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>変換ツールが応答しなくなったため終了しました。もう一度試してください。非常に大きな本の場合は、変換ツールを停止するまでの時間を長くしてください。</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>この本を変換する前に実行が停止されました。PDF を作成するには、もう一度変換してください。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>ディスクがいっぱいです。PDF の保存先と一時フォルダーの空き容量を増やしてから、本をもう一度変換してください。</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>PDF を保存先に書き込めません。PDF の保存先に別のフォルダーを選ぶか、このフォルダーに書き込めるかを確認してください。</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>変換ツール ebook-convert (calibre に含まれます) が見つからないか、起動できません。calibre をインストールしてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>変換ツールはこの本を変換できませんでした。</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>この本は最近の電子書籍リーダーで使われる KFX 形式で、変換ツールでは読み込めません。ストアがこの本を古い形式 (AZW3 または MOBI) でも提供している場合は、そちらを変換できます。</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>この本は破損しているか不完全です。ダウンロードやコピーが最後まで終わらなかった場合に起こります。もう一度ダウンロードするかコピーしてください。</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>このファイルは AZW、AZW3、MOBI の本ではありません: 本の名前が付いた別の種類のファイルかもしれません。</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>これは本を格納できるファイルではなく、フォルダー、名前付きパイプ、デバイス、ソケットのいずれかです。</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>名前が有効なテキスト (UTF-8) ではないため、読み込めません。名前を変更してください。</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>フォルダーを読み込めないため、本を検索しませんでした。読み取りの権限があるかを確認してください。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>ここにファイルをドラッグ＆ドロップしてください。項目をダブルクリックすると削除されます。| の線を右へウィンドウの外まで動かすと、名前全体が表示されます。</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>AZW ファイル</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>AZW ファイルを追加</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>フォルダーから AZW を一括追加</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>サンプルファイルを読み込む</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存オプション</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>このフォルダーに保存:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>元のファイルと同じフォルダーに保存</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力フォルダーを参照</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>PDF ファイルを保存するフォルダーを選びます</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>PDF のページ、文字、追加要素と、一括処理の進め方</translation>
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
        <translation>このメッセージのスクリーンショットを次の宛先にメールで送ってください: </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーションエラー</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>ファイルを追加 - Ctrl キーを押しながら複数のファイルを選択できます</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>は追加されませんでした: 名前が有効な UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>次のフォルダーは:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>は本を検索しませんでした: 読み込めません。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>ロケールから: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>カスタムサイズ</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>ページの幅</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>ページの高さ</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>上の余白</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>下の余白</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>左の余白</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>右の余白</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>行末で長い単語をハイフネーションする(&amp;H)</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>すべてのページの下部にページ番号(&amp;N)</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>最後のページに目次(&amp;C)</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>自動 (このコンピューターでは %1)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>同時に実行する変換ツール</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Stall limit</source>
        <translation>停止までの時間</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>この時間進行のない変換ツールは終了され、その本が報告されます</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>追加したフォルダーの階層を出力フォルダーに再現する(&amp;K)</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>PDF が最新の本をスキップする(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>プリセット(&amp;P):</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>用紙サイズ(&amp;Z):</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>幅と高さ(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>上(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>下(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>左(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>右(&amp;R):</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>余白:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>文字サイズ(&amp;Y):</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>追加要素</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Con&amp;verters at once:</source>
        <translation>同時に実行する変換ツール(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>進行のない変換ツールを停止するまでの時間(&amp;S):</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>ロケールから: レター、変換ツールの既定値 (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>PDF の名前</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>本のファイル名</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>本のタイトル</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>著者 - タイトル</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>タイトルと著者は本から取得します。タイトルのない本はファイル名のままになります</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>PDF の名前の付け方(&amp;M):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>本ごとに新しい変換ツールのプロセスを起動する(&amp;A)</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>低速です。変換ツールが前の本の何かを次の本に持ち越していると思われる場合に使います。</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>フォルダーが存在しません。別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>余白 %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>余白 上下 %1 mm・左右 %2 mm</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>余白 上 %1 mm・下 %2 mm・左 %3 mm・右 %4 mm</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>%1 のページ、%2、文字 %3 pt、ページ番号あり</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>%1 のページ、%2、文字 %3 pt、ページ番号なし</translation>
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
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
</context>
<context>
    <name>PdfLayout</name>
    <message>
        <source>Print (A4)</source>
        <translation>印刷 (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>印刷 (レター)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>タブレット</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>電子書籍リーダー (6 インチ)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>ページの幅と高さは %1～%2 mm にしてください。</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>余白を負の値にすることはできません。</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>左右の余白は、ページの幅 %2 mm のうち少なくとも %1 mm を本文に残す必要があります。</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>上下の余白は、ページの高さ %2 mm のうち少なくとも %1 mm を本文に残す必要があります。</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>文字サイズは %1～%2 ポイントにしてください。</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>この文字サイズでページ番号を付けるには、下の余白が %1 mm 以上必要です。</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%1 冊中 %n 冊完了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ほか %n 冊</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>画像が無効です</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>設定を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>ID が「101」のリソースが見つかりません</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>パス/ファイル アクセス エラー: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>インデックスが有効範囲にありません</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>設定を %1 に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>これらのサンプルファイルが保存されているフォルダーを開きますか (作業する前に内容を確認できます)?</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>残り数秒</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>残り約 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>残り約 %n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>残り約 %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>残り約 %n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>お待ちください.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>エラー: アーカイブ %1 を開けません: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>エラー: 項目 %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>アーカイブ:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>%1 の前に取り消されました</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n 個の項目を処理しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n 個の項目を処理しました。一部は失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>フォルダー %1 を開けません: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>拒否: %1: 名前が絶対パスか、展開先フォルダーの外に出ます</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>エラー: フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>       作成: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>       検査: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>       展開: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>エラー: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>スキップ: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>パスワードが指定されていません</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>エラー: %1: 同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>   スキップ: %1: 既存のファイルの方が新しいか同じです</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>   スキップ: %1: ファイルが存在します</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>リンク先が長すぎます</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>拒否: リンクが展開先フォルダーの外を指しています</translation>
    </message>
</context>
</TS>
