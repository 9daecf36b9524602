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
    <name>CasesController</name>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Delete %n case</numerusform>
            <numerusform>Delete %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be converted; their cases keep their documents:</source>
        <translation>
            <numerusform>%n file could not be converted; its case keeps its document:</numerusform>
            <numerusform>%n files could not be converted; their cases keep their documents:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n variables?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n variable?</numerusform>
            <numerusform>Are you sure you want to delete %n variables?</numerusform>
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
        <source>The walk was stopped after %n codings had been changed.</source>
        <translation>
            <numerusform>The walk was stopped after %n coding had been changed.</numerusform>
            <numerusform>The walk was stopped after %n codings had been changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the code %1 and all related codings (%n codings)?</source>
        <translation>
            <numerusform>Are you sure you want to delete the code %1 and all related codings (%n coding)?</numerusform>
            <numerusform>Are you sure you want to delete the code %1 and all related codings (%n codings)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the category %1 and its %2 (%n codings)?</source>
        <extracomment>%2 is the number of items beneath the category, as &quot;%n items&quot; reads</extracomment>
        <translation>
            <numerusform>Are you sure you want to delete the category %1 and its %2 (%n coding)?</numerusform>
            <numerusform>Are you sure you want to delete the category %1 and its %2 (%n codings)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to merge %n codes into the %1 code?</source>
        <translation>
            <numerusform>Are you sure you want to merge %n code into the %1 code?</numerusform>
            <numerusform>Are you sure you want to merge %n codes into the %1 code?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n empty codes. Do you want to delete them?</source>
        <translation>
            <numerusform>Found %n empty code. Do you want to delete it?</numerusform>
            <numerusform>Found %n empty codes. Do you want to delete them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes have been retrieved</source>
        <translation>
            <numerusform>%n code has been retrieved</numerusform>
            <numerusform>%n codes have been retrieved</numerusform>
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
        <source>%n documents could not be written:</source>
        <translation>
            <numerusform>%n document could not be written:</numerusform>
            <numerusform>%n documents could not be written:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read whole and were left as they were.</source>
        <translation>
            <numerusform>%n document could not be read whole and was left as it was.</numerusform>
            <numerusform>%n documents could not be read whole and were left as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %2 cases; %n documents had been changed.</source>
        <translation>
            <numerusform>Stopped after %1 of %2 cases; %n document had been changed.</numerusform>
            <numerusform>Stopped after %1 of %2 cases; %n documents had been changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n replacement</numerusform>
            <numerusform>%n replacements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be changed.</source>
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
    <name>ProjectController</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links moved with them.</source>
        <translation>
            <numerusform>The case ids could not all be renewed: %1<byte value="xd"/>
%n case could not get its old id back and keeps a new one; its links moved with it.</numerusform>
            <numerusform>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links moved with them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links could not follow them: %2</source>
        <translation>
            <numerusform>The case ids could not all be renewed: %1<byte value="xd"/>
%n case could not get its old id back and keeps a new one; its links could not follow it: %2</numerusform>
            <numerusform>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links could not follow them: %2</numerusform>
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
    <name>TEditCodeDlg</name>
    <message numerus="yes">
        <source>No more than %n levels are allowed!</source>
        <translation>
            <numerusform>No more than %n level is allowed!</numerusform>
            <numerusform>No more than %n levels are allowed!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TReplaceCodeDlg</name>
    <message numerus="yes">
        <source>%n replacements!</source>
        <translation>
            <numerusform>%n replacement!</numerusform>
            <numerusform>%n replacements!</numerusform>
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
