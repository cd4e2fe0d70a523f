<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchRun</name>
    <message>
        <source>The converter cannot stay loaded between books (%1); each book runs a converter of its own.</source>
        <translation>O conversor não pode permanecer carregado entre os livros (%1); cada livro usa um conversor próprio.</translation>
    </message>
</context>
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Não convertido</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation>Não convertido: %1</translation>
    </message>
    <message>
        <source>Up to date: %1</source>
        <translation>Atualizado: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation>Execute “quiremill convert --help” para mais informações.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nada a converter</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>Try &apos;quiremill --help&apos; for more information.</source>
        <translation>Execute “quiremill --help” para mais informações.</translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given</source>
        <translation>nada a converter: nenhum livro *.azw*, *.mobi ou *.prc nas pastas informadas</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation>a execução foi interrompida durante a conversão</translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation>a execução foi interrompida antes de começar</translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation>o conversor parou de responder (sem progresso há %1)</translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation>não foi possível preparar o conversor: %1</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>não foi possível iniciar o conversor: %1</translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation>o nome do PDF é longo demais para a pasta (%1 bytes, no máximo %2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation>não foi possível salvar o PDF como %1: %2</translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation>o conversor terminou de forma anormal</translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation>o conversor terminou com o status de saída %1</translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation>o conversor não gravou nenhum PDF</translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation>o conversor gravou um PDF incompleto</translation>
    </message>
    <message>
        <source>folder name not valid UTF-8, not searched for books</source>
        <translation>o nome da pasta não é UTF-8 válido; nela não foram procurados livros</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>no free name for it is left</source>
        <translation>não resta nenhum nome livre para o PDF</translation>
    </message>
    <message>
        <source>its temporary file %1 could not be removed: %2</source>
        <translation>não foi possível remover o arquivo temporário %1: %2</translation>
    </message>
    <message>
        <source>the folder for its PDF is a symbolic link or not a folder: %1</source>
        <translation>a pasta do PDF é um link simbólico ou não é uma pasta: %1</translation>
    </message>
    <message>
        <source>the folder for its PDF could not be made: %1: %2</source>
        <translation>não foi possível criar a pasta do PDF: %1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the folder for its PDF cannot be written to: %1: %2</source>
        <translation>não é possível gravar na pasta do PDF: %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Quiremill error: the e-book converter ebook-convert is not installed (Debian package calibre)</source>
        <translation>Erro do Quiremill: o conversor de livros digitais ebook-convert não está instalado (pacote Debian calibre)</translation>
    </message>
    <message>
        <source>Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1</source>
        <translation>Erro do Quiremill: QUIREMILL_EBOOK_CONVERT não indica um conversor de livros digitais executável: %1</translation>
    </message>
    <message>
        <source>the file system of its folder does not allow the name of its PDF: %1</source>
        <translation>o sistema de arquivos da pasta não permite o nome do PDF: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read, not searched for books: %1</source>
        <translation>não é possível ler a pasta; nela não foram procurados livros: %1</translation>
    </message>
    <message>
        <source>the converter&apos;s tool set was removed during the run: %1</source>
        <translation>as ferramentas do conversor foram removidas durante a execução: %1</translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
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
        <translation>Processando: %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>These files:</source>
        <translation>Estes arquivos:</translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation>não foram convertidos.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation>Preparando, aguarde...</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Interrompendo, aguarde...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar conversão</translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation>Parar conversão</translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation>Parar a conversão? Os livros já convertidos mantêm seus PDFs.</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation>coloca todos os PDFs na PASTA existente</translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation>coloca cada PDF junto ao seu livro</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation>executa até N conversores ao mesmo tempo; 0 escolhe conforme o computador</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation>encerra um conversor que fica esse tempo sem progresso; 0 nunca</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation>a0-a6, b0-b6, letter, legal ou auto para o papel da localidade</translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation>grava na saída padrão uma linha JSON por livro assim que ele termina</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation>tamanhos de papel aceitos: </translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation>opção desconhecida %1%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output precisa de uma pasta</translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation>informe --output PASTA ou --beside, não ambos</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 precisa de um número inteiro igual ou maior que 0, não “%2”</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation>tamanho de papel desconhecido “%1”
%2</translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation>um CAMINHO vazio não indica nenhum livro</translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation>nenhum CAMINHO informado: indique os livros ou pastas a converter</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation>a pasta de saída das configurações não existe: %1 (informe --output PASTA ou --beside)</translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation>a pasta de saída não existe: %1</translation>
    </message>
    <message>
        <source>with --output: put the books of a folder PATH into the same sub-folders of DIR</source>
        <translation>com --output: coloca os livros de uma pasta CAMINHO nas mesmas subpastas de PASTA</translation>
    </message>
    <message>
        <source>put every PDF into DIR itself</source>
        <translation>coloca todos os PDFs diretamente em PASTA</translation>
    </message>
    <message>
        <source>leave books whose PDF is complete and not older than the book</source>
        <translation>pula livros cujo PDF está completo e não é mais antigo que o livro</translation>
    </message>
    <message>
        <source>convert every book, up to date or not</source>
        <translation>converte todos os livros, atualizados ou não</translation>
    </message>
    <message>
        <source>give --%1 or --%2, not both</source>
        <translation>informe --%1 ou --%2, não ambos</translation>
    </message>
    <message>
        <source>lay the PDFs out as print-a4, print-letter, tablet or e-reader</source>
        <translation>diagrama os PDFs como print-a4, print-letter, tablet ou e-reader</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>a page of your own size, with --page-height (50 to 1500 mm)</source>
        <translation>uma página de tamanho personalizado, com --page-height (de 50 a 1500 mm)</translation>
    </message>
    <message>
        <source>the height of that page</source>
        <translation>a altura dessa página</translation>
    </message>
    <message>
        <source>all four margins, in millimetres</source>
        <translation>as quatro margens, em milímetros</translation>
    </message>
    <message>
        <source>the top margin, over --margins</source>
        <translation>a margem superior, no lugar de --margins</translation>
    </message>
    <message>
        <source>the bottom margin, over --margins</source>
        <translation>a margem inferior, no lugar de --margins</translation>
    </message>
    <message>
        <source>the left margin, over --margins</source>
        <translation>a margem esquerda, no lugar de --margins</translation>
    </message>
    <message>
        <source>the right margin, over --margins</source>
        <translation>a margem direita, no lugar de --margins</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>the size of the running text in points (6 to 36)</source>
        <translation>o tamanho do texto corrido em pontos (de 6 a 36)</translation>
    </message>
    <message>
        <source>break long words at the ends of lines</source>
        <translation>hifeniza palavras longas no fim das linhas</translation>
    </message>
    <message>
        <source>never break words</source>
        <translation>nunca hifeniza palavras</translation>
    </message>
    <message>
        <source>number the pages at their foot</source>
        <translation>numera as páginas no rodapé</translation>
    </message>
    <message>
        <source>leave the pages unnumbered</source>
        <translation>deixa as páginas sem numeração</translation>
    </message>
    <message>
        <source>end each PDF with a table of contents with page numbers</source>
        <translation>termina cada PDF com um sumário com números de página</translation>
    </message>
    <message>
        <source>add no table of contents</source>
        <translation>não adiciona sumário</translation>
    </message>
    <message>
        <source>accepted presets: </source>
        <translation>predefinições aceitas: </translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;
%2</source>
        <translation>predefinição desconhecida “%1”
%2</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 precisa de um número de milímetros de %2 a %3, não “%4”</translation>
    </message>
    <message>
        <source>give --page-width and --page-height together</source>
        <translation>informe --page-width e --page-height juntos</translation>
    </message>
    <message>
        <source>give --paper-size or --page-width and --page-height, not both</source>
        <translation>informe --paper-size ou --page-width e --page-height, não ambos</translation>
    </message>
    <message>
        <source>--%1 needs a number of millimetres of 0 or more, not &apos;%2&apos;</source>
        <translation>--%1 precisa de um número de milímetros igual ou maior que 0, não “%2”</translation>
    </message>
    <message>
        <source>--font-size needs a whole number of points from %1 to %2, not &apos;%3&apos;</source>
        <translation>--font-size precisa de um número inteiro de pontos de %1 a %2, não “%3”</translation>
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
O progresso vai para a saída de erro padrão. Status de saída: 0 todos os livros
convertidos, 1 alguns não convertidos, 2 erro de uso ou nada a converter, 3 não
foi possível gravar os resultados na saída padrão, 128 + o número do sinal
quando SIGINT (130), SIGTERM (143), SIGHUP (129), SIGQUIT (131) ou SIGPIPE (141)
encerrou a execução.
Veja quiremill(1).
</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta o valor depois de “%1”</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado depois de “%1”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>a PATH that begins with - is given as ./%1</source>
        <translation>um CAMINHO que começa com - é informado como ./%1</translation>
    </message>
    <message>
        <source>the output folder of the settings is not a folder: %1 (give --output DIR or --beside)</source>
        <translation>a pasta de saída das configurações não é uma pasta: %1 (informe --output PASTA ou --beside)</translation>
    </message>
    <message>
        <source>the output folder is not a folder: %1</source>
        <translation>a pasta de saída não é uma pasta: %1</translation>
    </message>
    <message>
        <source>--%1 takes at most %2; &apos;%3&apos; is too large</source>
        <translation>--%1 aceita no máximo %2; “%3” é grande demais</translation>
    </message>
    <message>
        <source>NAMING</source>
        <translation>CRITÉRIO</translation>
    </message>
    <message>
        <source>name each PDF after the book&apos;s file, its title or its author and title: file, title or author-title</source>
        <translation>nomeia cada PDF pelo arquivo do livro, pelo título ou pelo autor e título: file, title ou author-title</translation>
    </message>
    <message>
        <source>--name-by takes file, title or author-title, not &apos;%1&apos;</source>
        <translation>--name-by aceita file, title ou author-title, não “%1”</translation>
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
        <translation>Uso: quiremill convert [OPÇÃO]... CAMINHO...
     quiremill [ARQUIVO|PASTA]...

Converte livros digitais AZW, AZW3 e MOBI em PDF sem janela nem interface
gráfica. Cada CAMINHO é um livro ou uma pasta: uma pasta representa todos os
arquivos *.azw*, *.mobi e *.prc que ela contém, inclusive em subpastas. Caminhos
relativos partem da pasta atual. Opções omitidas usam as configurações da
janela (~/.config/Tarnwick/Quiremill.conf). Sem “convert”, a janela se abre com
os livros na lista.

Opções:
</translation>
    </message>
    <message>
        <source>start a converter process for each book rather than keep converters loaded</source>
        <translation>inicia um processo de conversor para cada livro em vez de manter conversores carregados</translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 de %n livro convertido</numerusform>
            <numerusform>%1 de %n livros convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sinal %1</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>convertido: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>não convertido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n não convertido,</numerusform>
            <numerusform>%1, %n não convertidos,</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>interrompido por %1: %2</translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation>quiremill: %1 (instrução %2)</translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation>preparando o conversor</translation>
    </message>
    <message>
        <source>up to date: %1 -&gt; %2</source>
        <translation>atualizado: %1 -&gt; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n atualizado</numerusform>
            <numerusform>%1, %n atualizados</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped, standard output cannot be written (%1): %2</source>
        <translation>interrompido, não é possível gravar na saída padrão (%1): %2</translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation>Não foi possível criar uma pasta de trabalho em %1: %2</translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation>não foi possível descompactar as ferramentas</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n livro convertido</numerusform>
            <numerusform>%n livros convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n não convertido</numerusform>
            <numerusform>%1, %n não convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n atualizado</numerusform>
            <numerusform>%1, %n atualizados</numerusform>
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
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation>&amp;Copiar motivo</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>&amp;Remover da lista</translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation>Remover livros con&amp;vertidos</translation>
    </message>
    <message>
        <source>The PDF is no longer there:
%1</source>
        <translation>O PDF não existe mais:
%1</translation>
    </message>
    <message>
        <source>The PDF&apos;s folder is no longer there:
%1</source>
        <translation>A pasta do PDF não existe mais:
%1</translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>This book is protected (DRM): it is locked to the reading devices and apps of the shop that sold it, and Quiremill cannot convert it.</source>
        <translation>Este livro é protegido (DRM): ele está vinculado aos dispositivos de leitura e aplicativos da loja que o vendeu, e o Quiremill não pode convertê-lo.</translation>
    </message>
    <message>
        <source>This book is in a format the converter cannot read.</source>
        <translation>Este livro está em um formato que o conversor não consegue ler.</translation>
    </message>
    <message>
        <source>The converter cannot read this file as an e-book: it is damaged, or not an AZW, AZW3 or MOBI book.</source>
        <translation>O conversor não consegue ler este arquivo como livro digital: ele está danificado ou não é um livro AZW, AZW3 ou MOBI.</translation>
    </message>
    <message>
        <source>The file is empty. Download or copy the book again.</source>
        <translation>O arquivo está vazio. Baixe ou copie o livro novamente.</translation>
    </message>
    <message>
        <source>There is no file at this path: it may have been moved, renamed or deleted.</source>
        <translation>Não há nenhum arquivo neste caminho: ele pode ter sido movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>The file cannot be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Não é possível ler o arquivo. Verifique se você tem permissão para lê-lo e se o disco dele ainda está conectado.</translation>
    </message>
    <message>
        <source>The converter stopped responding and was ended. Try again, and give a very large book more time before its converter is stopped.</source>
        <translation>O conversor parou de responder e foi encerrado. Tente novamente e dê mais tempo a um livro muito grande antes que o conversor dele seja parado.</translation>
    </message>
    <message>
        <source>The run was stopped before this book was converted. Convert it again to get its PDF.</source>
        <translation>A execução foi interrompida antes que este livro fosse convertido. Converta-o novamente para obter o PDF dele.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space where the PDFs go and in the temporary folder, then convert the book again.</source>
        <translation>O disco está cheio. Libere espaço onde os PDFs são salvos e na pasta temporária e depois converta o livro novamente.</translation>
    </message>
    <message>
        <source>Its PDF cannot be written where it goes. Choose another folder for the PDFs, or check that this one may be written to.</source>
        <translation>Não é possível gravar o PDF dele no local de destino. Escolha outra pasta para os PDFs ou verifique se é possível gravar nesta.</translation>
    </message>
    <message>
        <source>The converter ebook-convert (part of calibre) is missing or cannot be started. Install calibre, then try again.</source>
        <translation>O conversor ebook-convert (parte do calibre) está ausente ou não pode ser iniciado. Instale o calibre e tente novamente.</translation>
    </message>
    <message>
        <source>The converter could not convert this book.</source>
        <translation>O conversor não conseguiu converter este livro.</translation>
    </message>
    <message>
        <source>This book is in the KFX format of recent e-readers, which the converter cannot read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy can be converted.</source>
        <translation>Este livro está no formato KFX dos leitores digitais recentes, que o conversor não consegue ler. Se a loja oferecer o livro em um formato mais antigo (AZW3 ou MOBI), essa cópia poderá ser convertida.</translation>
    </message>
    <message>
        <source>This book is damaged or incomplete, as after a download or copy that did not finish. Download or copy it again.</source>
        <translation>Este livro está danificado ou incompleto, como após um download ou uma cópia que não terminou. Baixe-o ou copie-o novamente.</translation>
    </message>
    <message>
        <source>This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under a book&apos;s name.</source>
        <translation>Este arquivo não é um livro AZW, AZW3 ou MOBI: pode ser outro tipo de arquivo com o nome de um livro.</translation>
    </message>
    <message>
        <source>This is not a file that can hold a book, but a folder, a named pipe, a device or a socket.</source>
        <translation>Isto não é um arquivo que possa conter um livro, mas sim uma pasta, um pipe nomeado, um dispositivo ou um socket.</translation>
    </message>
    <message>
        <source>Its name is not valid text (UTF-8), so it cannot be read. Rename it.</source>
        <translation>O nome não é um texto válido (UTF-8) e, por isso, não pode ser lido. Altere o nome.</translation>
    </message>
    <message>
        <source>The folder cannot be read, so it was not searched for books. Check that you may read it.</source>
        <translation>Não é possível ler a pasta; por isso, nela não foram procurados livros. Verifique se você tem permissão para lê-la.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arraste e solte arquivos aqui. Clique duas vezes em um item para removê-lo. Arraste a linha | para a direita, para fora da janela, para ver os nomes completos.</translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation>Arquivos AZW</translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation>Adicionar arquivos AZW</translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation>Adicionar pasta inteira</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carregar exemplos</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Onde salvar</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salvar nesta pasta:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salvar junto ao original</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Procurar a pasta de saída</translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation>Escolha a pasta em que os arquivos PDF são salvos</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompido: %1</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>The page, type and extras of the PDFs, and how a batch runs</source>
        <translation>Página, texto e extras dos PDFs, e como um lote é executado</translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation>na linha </translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para </translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation>arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Adicionar arquivos - Mantenha Ctrl pressionado para selecionar vários arquivos</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>were not added: their names are not valid UTF-8.</source>
        <translation>não foram adicionados: seus nomes não são UTF-8 válido.</translation>
    </message>
    <message>
        <source>These folders:</source>
        <translation>Estas pastas:</translation>
    </message>
    <message>
        <source>were not searched for books: they cannot be read.</source>
        <translation>não foram verificadas em busca de livros: não é possível lê-las.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>From the locale: %1 (%2)</source>
        <translation>Da localidade: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Largura da página</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Altura da página</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Type size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>&amp;Hyphenate long words at the ends of lines</source>
        <translation>&amp;Hifenizar palavras longas no fim das linhas</translation>
    </message>
    <message>
        <source>Page &amp;numbers at the foot of every page</source>
        <translation>&amp;Números de página no rodapé de cada página</translation>
    </message>
    <message>
        <source>A table of &amp;contents as the last page</source>
        <translation>&amp;Sumário como última página</translation>
    </message>
    <message>
        <source>Automatic (%1 on this computer)</source>
        <translation>Automático (%1 neste computador)</translation>
    </message>
    <message>
        <source>Converters at once</source>
        <translation>Conversores simultâneos</translation>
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
        <translation>Limite sem progresso</translation>
    </message>
    <message>
        <source>A converter that shows no progress this long is ended and its book reported</source>
        <translation>Um conversor que fica esse tempo sem progresso é encerrado e seu livro é relatado</translation>
    </message>
    <message>
        <source>&amp;Keep the folder tree of an added folder in the output folder</source>
        <translation>&amp;Manter a estrutura de uma pasta adicionada na pasta de saída</translation>
    </message>
    <message>
        <source>Skip books whose PDF is &amp;up to date</source>
        <translation>Pular livros cujo PDF está &amp;atualizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinição:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Paper si&amp;ze:</source>
        <translation>&amp;Tamanho do papel:</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Width and height:</source>
        <translation>&amp;Largura e altura:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Sup&amp;erior:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Inferior:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>Es&amp;querda:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Direita:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Margens:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>T&amp;ype size:</source>
        <translation>Tamanho da &amp;fonte:</translation>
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
        <translation>&amp;Conversores simultâneos:</translation>
    </message>
    <message>
        <source>&amp;Stop a converter without progress after:</source>
        <translation>Pa&amp;rar um conversor sem progresso após:</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Digite um número.</translation>
    </message>
    <message>
        <source>From the locale: Letter, the converter&apos;s default (%1)</source>
        <translation>Da localidade: Carta, o padrão do conversor (%1)</translation>
    </message>
    <message>
        <source>PDF names</source>
        <translation>Nomes dos PDFs</translation>
    </message>
    <message>
        <source>The book&apos;s file</source>
        <translation>O arquivo do livro</translation>
    </message>
    <message>
        <source>The book&apos;s title</source>
        <translation>O título do livro</translation>
    </message>
    <message>
        <source>Author - Title</source>
        <translation>Autor - Título</translation>
    </message>
    <message>
        <source>The title and author come from the book; a book without a title keeps its file&apos;s name</source>
        <translation>O título e o autor vêm do livro; um livro sem título mantém o nome do seu arquivo</translation>
    </message>
    <message>
        <source>Na&amp;me each PDF after:</source>
        <translation>N&amp;omear cada PDF com base em:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>St&amp;art a new converter process for each book</source>
        <translation>&amp;Iniciar um novo processo do conversor para cada livro</translation>
    </message>
    <message>
        <source>Slower, for a converter suspected of carrying something over from one book to the next.</source>
        <translation>Mais lento, para um conversor suspeito de levar algo de um livro para o seguinte.</translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>A pasta não existe. Selecione outra pasta.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>%1 mm margins</source>
        <translation>margens de %1 mm</translation>
    </message>
    <message>
        <source>%1 mm margins at top and bottom, %2 mm at the sides</source>
        <translation>margens de %1 mm em cima e embaixo, %2 mm nas laterais</translation>
    </message>
    <message>
        <source>margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the left and %4 mm on the right</source>
        <translation>margens de %1 mm em cima, %2 mm embaixo, %3 mm à esquerda e %4 mm à direita</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, page numbers</source>
        <translation>Página %1, %2, fonte de %3 pt, com números de página</translation>
    </message>
    <message>
        <source>%1 page, %2, %3 pt type, no page numbers</source>
        <translation>Página %1, %2, fonte de %3 pt, sem números de página</translation>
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
        <translation>Carta</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Ofício</translation>
    </message>
</context>
<context>
    <name>PdfLayout</name>
    <message>
        <source>Print (A4)</source>
        <translation>Impressão (A4)</translation>
    </message>
    <message>
        <source>Print (Letter)</source>
        <translation>Impressão (Carta)</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>E-reader (6 inch)</source>
        <translation>Leitor digital (6 polegadas)</translation>
    </message>
    <message>
        <source>The page must be %1 to %2 mm wide and high.</source>
        <translation>A página deve ter de %1 a %2 mm de largura e de altura.</translation>
    </message>
    <message>
        <source>A margin cannot be negative.</source>
        <translation>Uma margem não pode ser negativa.</translation>
    </message>
    <message>
        <source>The left and right margins must leave at least %1 mm of the page&apos;s %2 mm width for the text.</source>
        <translation>As margens esquerda e direita devem deixar para o texto pelo menos %1 mm dos %2 mm de largura da página.</translation>
    </message>
    <message>
        <source>The top and bottom margins must leave at least %1 mm of the page&apos;s %2 mm height for the text.</source>
        <translation>As margens superior e inferior devem deixar para o texto pelo menos %1 mm dos %2 mm de altura da página.</translation>
    </message>
    <message>
        <source>The type size must be %1 to %2 points.</source>
        <translation>O tamanho da fonte deve ser de %1 a %2 pontos.</translation>
    </message>
    <message>
        <source>Page numbers need a bottom margin of at least %1 mm with this type size.</source>
        <translation>Com este tamanho de fonte, os números de página precisam de uma margem inferior de pelo menos %1 mm.</translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n de %1 concluído</numerusform>
            <numerusform>%n de %1 concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Índice fora dos limites</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation>Não foi possível salvar as configurações em %1</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation>Recurso com o identificador “101” não encontrado</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erro de acesso ao caminho/arquivo: %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Não foi possível salvar as configurações em %1: %2</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja abrir a pasta em que estes arquivos de exemplo estão armazenados (para vê-los antes de trabalhar com eles)?</translation>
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
        <translation>poucos segundos para terminar</translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>cerca de %n segundo para terminar</numerusform>
            <numerusform>cerca de %n segundos para terminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>cerca de %n minuto para terminar</numerusform>
            <numerusform>cerca de %n minutos para terminar</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>cerca de %1 para terminar</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>cerca de %n hora para terminar</numerusform>
            <numerusform>cerca de %n horas para terminar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Aguarde.. %1</translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation>erro: não foi possível abrir o arquivo compactado %1: %2</translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation>erro: entrada %1: %2</translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation>Arquivo compactado:  %1</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erro: %1</translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation>cancelado antes de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n entrada processada</numerusform>
            <numerusform>%n entradas processadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n entrada processada, com erros</numerusform>
            <numerusform>%n entradas processadas, algumas com erros</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation>não foi possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation>recusado: %1: o nome é absoluto ou sai da pasta de destino</translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation>erro: não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation>    criando: %1/</translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation>   testando: %1   OK</translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation>  extraindo: %1</translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation>erro: %1: %2</translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation>pulando: %1: %2</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>nenhuma senha informada</translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation>senha incorreta</translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation>erro: %1: existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation>    pulando: %1: o arquivo existente não é mais antigo</translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation>    pulando: %1: o arquivo existe</translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation>destino do link longo demais</translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation>recusado: o link aponta para fora da pasta de destino</translation>
    </message>
</context>
</TS>
