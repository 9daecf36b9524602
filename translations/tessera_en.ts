<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Atlas</name>
    <message numerus="yes">
        <source>%1: %n quotation(s) not placed</source>
        <translation>
            <numerusform>%1: %n quotation not placed</numerusform>
            <numerusform>%1: %n quotations not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Document %1 is not in the file: %n quotation(s) not placed</source>
        <translation>
            <numerusform>Document %1 is not in the file: %n quotation not placed</numerusform>
            <numerusform>Document %1 is not in the file: %n quotations not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotation(s) were not found in their document and stand where the file says; their comments tell where they should start and end</source>
        <translation>
            <numerusform>%n quotation was not found in its document and stands where the file says; its comment tells where it should start and end</numerusform>
            <numerusform>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Codebook</name>
    <message numerus="yes">
        <source>%n line(s) of the codebook name no code or category and were left out:</source>
        <translation>
            <numerusform>%n line of the codebook names no code or category and was left out:</numerusform>
            <numerusform>%n lines of the codebook name no code or category and were left out:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookController</name>
    <message numerus="yes">
        <source>The walk was stopped after %n coding(s) had been changed.</source>
        <translation>
            <numerusform>The walk was stopped after %n coding had been changed.</numerusform>
            <numerusform>The walk was stopped after %n codings had been changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n coding(s))?</source>
        <translation>
            <numerusform> (%n coding)?</numerusform>
            <numerusform> (%n codings)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message numerus="yes">
        <source>%n row(s) had more cells than the header row; their extra cells were left out.</source>
        <translation>
            <numerusform>%n row had more cells than the header row; its extra cells were left out.</numerusform>
            <numerusform>%n rows had more cells than the header row; their extra cells were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message numerus="yes">
        <source>%n document(s) could not be read whole and were left as they were.</source>
        <translation>
            <numerusform>%n document could not be read whole and was left as it was.</numerusform>
            <numerusform>%n documents could not be read whole and were left as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %2 cases; %n document(s) had been changed.</source>
        <translation>
            <numerusform>Stopped after %1 of %2 cases; %n document had been changed.</numerusform>
            <numerusform>Stopped after %1 of %2 cases; %n documents had been changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) could not be changed.</source>
        <translation>
            <numerusform>%n document could not be changed.</numerusform>
            <numerusform>%n documents could not be changed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ethnograph</name>
    <message numerus="yes">
        <source>%1: the last %n byte(s) make no whole line and were left out.</source>
        <translation>
            <numerusform>%1: the last %n byte makes no whole line and was left out.</numerusform>
            <numerusform>%1: the last %n bytes make no whole line and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n byte(s) make no whole segment and were left out.</source>
        <translation>
            <numerusform>%1: the last %n byte makes no whole segment and was left out.</numerusform>
            <numerusform>%1: the last %n bytes make no whole segment and were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HyperResearch</name>
    <message numerus="yes">
        <source>The file ends after %n of its annotations.</source>
        <translation>
            <numerusform>The file ends after %n of its annotations.</numerusform>
            <numerusform>The file ends after %n of its annotations.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: the source file was not found; %n coding(s) not placed</source>
        <translation>
            <numerusform>%1, %2: the source file was not found; %n coding not placed</numerusform>
            <numerusform>%1, %2: the source file was not found; %n codings not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n coding(s) not placed</source>
        <translation>
            <numerusform>%1: %n coding not placed</numerusform>
            <numerusform>%1: %n codings not placed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message numerus="yes">
        <source>%n cell(s) held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.</source>
        <translation>
            <numerusform>%n cell held more than 32,767 characters, the most a spreadsheet cell holds, and was cut.</numerusform>
            <numerusform>%n cells held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message numerus="yes">
        <source>%n case(s) held a document or picture that could not be read completely; the codings that could be read are counted.</source>
        <translation>
            <numerusform>%n case held a document or picture that could not be read completely; the codings that could be read are counted.</numerusform>
            <numerusform>%n cases held a document or picture that could not be read completely; the codings that could be read are counted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeRetrieveDlg</name>
    <message numerus="yes">
        <source>%n document(s) could not be read completely; their codings may be missing from the hits.</source>
        <translation>
            <numerusform>%n document could not be read completely; its codings may be missing from the hits.</numerusform>
            <numerusform>%n documents could not be read completely; their codings may be missing from the hits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSpreadsheetEditor</name>
    <message numerus="yes">
        <source>invalid value: %n cell(s) were not written and stay marked.</source>
        <translation>
            <numerusform>invalid value: %n cell was not written and stays marked.</numerusform>
            <numerusform>invalid value: %n cells were not written and stay marked.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStataObj</name>
    <message numerus="yes">
        <source>%n cell(s) held characters that this Stata version cannot store; they were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n cell held characters that this Stata version cannot store; it was written as &quot;?&quot;.</numerusform>
            <numerusform>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</numerusform>
        </translation>
    </message>
</context>
</TS>
