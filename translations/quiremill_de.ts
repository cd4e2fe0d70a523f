<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookStates</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;quiremill convert --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to convert: no *.azw* books in the folders given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>the run was stopped during its conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run was stopped before it started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter stopped responding (no progress for %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of its PDF is too long for its folder (%1 bytes, at most %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter ended abnormally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter ended with exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter wrote no PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter wrote an incomplete PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionOutcome</name>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionReport</name>
    <message>
        <source>Processing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>were not converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop converting? Books already converted keep their PDFs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put every PDF into the existing folder DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put each PDF beside its book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run up to N converters at once; 0 chooses for the machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end a converter that shows no progress that long; 0 never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a0-a6, b0-b6, letter, legal, or auto for the locale&apos;s paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write one JSON line per book to standard output as it finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepted paper sizes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --output DIR or --beside, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty PATH names no book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PATH given: name the books or folders to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quiremill convert [OPTION]... PATH...
       quiremill [FILE|FOLDER]...

Convert AZW and AZW3 e-books to PDF without a window or a display. Each PATH is a
book or a folder: a folder stands for every *.azw* file in it and its sub-folders.
Relative paths are taken from the current folder. Options left out take the window&apos;s
settings (~/.config/Tarnwick/Quiremill.conf). Without &quot;convert&quot;, the window opens
with the books listed.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Progress goes to standard error. Exit status: 0 every book converted, 1 some not
converted, 2 a usage error or nothing to convert, 128 + the signal&apos;s number when
SIGINT (130), SIGTERM (143), SIGHUP (129) or SIGPIPE (141) ended the run.
See quiremill(1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder of the settings does not exist: %1 (give --output DIR or --beside)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiremill: %1 (statement %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing the converter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterDeployment</name>
    <message>
        <source>Cannot make a working folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tool set could not be unpacked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryMenu</name>
    <message>
        <source>&amp;Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Con&amp;verted Books</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZW File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add AZW File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All AZW File(s) In Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder the PDF files are saved to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedSteps</name>
    <message>
        <source>at line </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputActions</name>
    <message>
        <source>no such file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputLocation</name>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource with identifier &apos;101&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WaitDisplay</name>
    <message>
        <source>Please wait.. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message>
        <source>error: cannot open archive %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled before %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: %1: the name is absolute or climbs out of the target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: cannot create folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   creating: %1/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    testing: %1   OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> extracting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipping: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1: a folder of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   skipping: %1: existing file is not older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   skipping: %1: file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link target too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: the link points outside the target folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
