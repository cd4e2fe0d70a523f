<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConvertProgress</name>
    <message numerus="yes">
        <source>%1 of %n book(s) converted</source>
        <translation>
            <numerusform>%1 of %n book converted</numerusform>
            <numerusform>%1 of %n books converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted,</source>
        <translation>
            <numerusform>%1, %n not converted,</numerusform>
            <numerusform>%1, %n not converted,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n up to date</numerusform>
            <numerusform>%1, %n up to date</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n book(s) converted</source>
        <translation>
            <numerusform>%n book converted</numerusform>
            <numerusform>%n books converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n not converted</source>
        <translation>
            <numerusform>%1, %n not converted</numerusform>
            <numerusform>%1, %n not converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n up to date</source>
        <translation>
            <numerusform>%1, %n up to date</numerusform>
            <numerusform>%1, %n up to date</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressCaption</name>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n of %1 done</numerusform>
            <numerusform>%n of %1 done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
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
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n seconds left</source>
        <translation>
            <numerusform>about %n seconds left</numerusform>
            <numerusform>about %n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>about %n minute left</numerusform>
            <numerusform>about %n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>about %n hour left</numerusform>
            <numerusform>about %n hours left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cUnzip</name>
    <message numerus="yes">
        <source>%n entries processed</source>
        <translation>
            <numerusform>%n entry processed</numerusform>
            <numerusform>%n entries processed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries processed, some of them failed</source>
        <translation>
            <numerusform>%n entry processed, some of them failed</numerusform>
            <numerusform>%n entries processed, some of them failed</numerusform>
        </translation>
    </message>
</context>
</TS>
