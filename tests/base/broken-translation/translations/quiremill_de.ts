<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sample</name>
    <message>
        <source>--output needs a folder</source>
        <translation>output braucht einen Ordner</translation>
    </message>
    <message>
        <source>QUIREMILL_EBOOK_CONVERT names %1</source>
        <translation>QUIREMILL-EBOOK-CONVERT nennt %1</translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa ein paar Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Verarbeitung: %2</translation>
    </message>
</context>
</TS>
