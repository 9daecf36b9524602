<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessTable</name>
    <message numerus="yes">
        <source>Texts of %1 longer than %n bytes were cut there.</source>
        <translation>
            <numerusform>Texts of %1 longer than %n byte were cut there.</numerusform>
            <numerusform>Texts of %1 longer than %n bytes were cut there.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Atlas</name>
    <message numerus="yes">
        <source>%1: %n quotations not placed</source>
        <translation>
            <numerusform>%1: %n quotation not placed</numerusform>
            <numerusform>%1: %n quotations not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Document %1 is not in the file: %n quotations not placed</source>
        <translation>
            <numerusform>Document %1 is not in the file: %n quotation not placed</numerusform>
            <numerusform>Document %1 is not in the file: %n quotations not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</source>
        <translation>
            <numerusform>%n quotation was not found in its document and stands where the file says; its comment tells where it should start and end</numerusform>
            <numerusform>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaseCommands</name>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Delete %n case</numerusform>
            <numerusform>Delete %n cases</numerusform>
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
    <name>DelimitedReader</name>
    <message numerus="yes">
        <source>Line %1 holds a cell of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Line %1 holds a cell of more than %n character, more than the program reads from one cell.</numerusform>
            <numerusform>Line %1 holds a cell of more than %n characters, more than the program reads from one cell.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds more than %n cells, more than the program reads from one line.</source>
        <translation>
            <numerusform>Line %1 holds more than %n cell, more than the program reads from one line.</numerusform>
            <numerusform>Line %1 holds more than %n cells, more than the program reads from one line.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message numerus="yes">
        <source>%n rows had more cells than the header row; their extra cells were left out.</source>
        <translation>
            <numerusform>%n row had more cells than the header row; its extra cells were left out.</numerusform>
            <numerusform>%n rows had more cells than the header row; their extra cells were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Column %1 of the header row is named by more than %n characters, more than a variable&apos;s name and description take.</source>
        <translation>
            <numerusform>Column %1 of the header row is named by more than %n character, more than a variable&apos;s name and description take.</numerusform>
            <numerusform>Column %1 of the header row is named by more than %n characters, more than a variable&apos;s name and description take.</numerusform>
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
    <name>DocumentExport</name>
    <message numerus="yes">
        <source>%n of the files to export already exist in %1.<byte value="xd"/>
Do you want to replace them?</source>
        <translation>
            <numerusform>%n of the files to export already exists in %1.<byte value="xd"/>
Do you want to replace it?</numerusform>
            <numerusform>%n of the files to export already exist in %1.<byte value="xd"/>
Do you want to replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The export was stopped after %1 of %n cases; the files written until then were kept: %2.</source>
        <translation>
            <numerusform>The export was stopped after %1 of %n case; the files written until then were kept: %2.</numerusform>
            <numerusform>The export was stopped after %1 of %n cases; the files written until then were kept: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written; the first:</source>
        <translation>
            <numerusform>%n file could not be written:</numerusform>
            <numerusform>%n files could not be written; the first:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFindReplace</name>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n replacement</numerusform>
            <numerusform>%n replacements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message numerus="yes">
        <source>The following %n files could not be imported:</source>
        <translation>
            <numerusform>The following %n file could not be imported:</numerusform>
            <numerusform>The following %n files could not be imported:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ethnograph</name>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole line and were left out.</source>
        <translation>
            <numerusform>%1: the last %n byte makes no whole line and was left out.</numerusform>
            <numerusform>%1: the last %n bytes make no whole line and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole segment and were left out.</source>
        <translation>
            <numerusform>%1: the last %n byte makes no whole segment and was left out.</numerusform>
            <numerusform>%1: the last %n bytes make no whole segment and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 on lines %3 to %4 (the document has %n lines)</source>
        <translation>
            <numerusform>%1: %2 on lines %3 to %4 (the document has %n line)</numerusform>
            <numerusform>%1: %2 on lines %3 to %4 (the document has %n lines)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HitListWindow</name>
    <message numerus="yes">
        <source>The search was stopped after %n cases: %1</source>
        <translation>
            <numerusform>The search was stopped after %n case: %1</numerusform>
            <numerusform>The search was stopped after %n cases: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits found so far.</source>
        <translation>
            <numerusform>%n hit found so far.</numerusform>
            <numerusform>%n hits found so far.</numerusform>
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
        <source>%1, %2: the source file was not found; %n codings not placed</source>
        <translation>
            <numerusform>%1, %2: the source file was not found; %n coding not placed</numerusform>
            <numerusform>%1, %2: the source file was not found; %n codings not placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n codings not placed</source>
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
    <name>N6</name>
    <message numerus="yes">
        <source>beyond the document&apos;s %n units</source>
        <translation>
            <numerusform>beyond the document&apos;s %n unit</numerusform>
            <numerusform>beyond the document&apos;s %n units</numerusform>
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
    <name>Recode</name>
    <message numerus="yes">
        <source>%n cases hold a value without a label and will be emptied. Do you want to continue?</source>
        <translation>
            <numerusform>%n case holds a value without a label and will be emptied. Do you want to continue?</numerusform>
            <numerusform>%n cases hold a value without a label and will be emptied. Do you want to continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefiQda</name>
    <message numerus="yes">
        <source>The codes are nested more than %n levels deep.</source>
        <translation>
            <numerusform>The codes are nested more than %n level deep.</numerusform>
            <numerusform>The codes are nested more than %n levels deep.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its span %1 to %2 lies outside the text of %n characters</source>
        <translation>
            <numerusform>its span %1 to %2 lies outside the text of %n character</numerusform>
            <numerusform>its span %1 to %2 lies outside the text of %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Audio sources: %n not imported</source>
        <translation>
            <numerusform>Audio sources: %n not imported</numerusform>
            <numerusform>Audio sources: %n not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Video sources: %n not imported</source>
        <translation>
            <numerusform>Video sources: %n not imported</numerusform>
            <numerusform>Video sources: %n not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sources of other kinds: %n not imported</source>
        <translation>
            <numerusform>Sources of other kinds: %n not imported</numerusform>
            <numerusform>Sources of other kinds: %n not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings of whole sources: %n not imported</source>
        <translation>
            <numerusform>Codings of whole sources: %n not imported</numerusform>
            <numerusform>Codings of whole sources: %n not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</source>
        <translation>
            <numerusform>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</numerusform>
            <numerusform>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes that no imported coding refers to: %n not imported</source>
        <translation>
            <numerusform>Notes that no imported coding refers to: %n not imported</numerusform>
            <numerusform>Notes that no imported coding refers to: %n not imported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SideDatabase</name>
    <message numerus="yes">
        <source>it has %n fields instead of 4.</source>
        <translation>
            <numerusform>it has %n field instead of 4.</numerusform>
            <numerusform>it has %n fields instead of 4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows kept</source>
        <translation>
            <numerusform>%n row kept</numerusform>
            <numerusform>%n rows kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lost</source>
        <translation>
            <numerusform>%n row lost</numerusform>
            <numerusform>%n rows lost</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</source>
        <translation>
            <numerusform>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</numerusform>
            <numerusform>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n rows could not be written.</source>
        <translation>
            <numerusform>Table %1: %n row could not be written.</numerusform>
            <numerusform>Table %1: %n rows could not be written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StringConversions</name>
    <message numerus="yes">
        <source>%n numbers found out of %1 string.</source>
        <translation>
            <numerusform>%n number found out of %1 string.</numerusform>
            <numerusform>%n numbers found out of %1 string.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StringToDate</name>
    <message numerus="yes">
        <source>%n dates found out of %1 strings.</source>
        <translation>
            <numerusform>%n date found out of %1 strings.</numerusform>
            <numerusform>%n dates found out of %1 strings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeFilteringDlg</name>
    <message numerus="yes">
        <source>cases whose document has %n codings</source>
        <translation>
            <numerusform>cases whose document has %n coding</numerusform>
            <numerusform>cases whose document has %n codings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has more than %n codings</source>
        <translation>
            <numerusform>cases whose document has more than %n coding</numerusform>
            <numerusform>cases whose document has more than %n codings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has less than %n codings</source>
        <translation>
            <numerusform>cases whose document has less than %n coding</numerusform>
            <numerusform>cases whose document has less than %n codings</numerusform>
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
    <message numerus="yes">
        <source>Code retrieval - %n Hits</source>
        <translation>
            <numerusform>Code retrieval - %n Hit</numerusform>
            <numerusform>Code retrieval - %n Hits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <translation>
            <numerusform>%n pixel</numerusform>
            <numerusform>%n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paragraphs</source>
        <translation>
            <numerusform>%n paragraph</numerusform>
            <numerusform>%n paragraphs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codings were exported to %1.</source>
        <translation>
            <numerusform>%n coding was exported to %1.</numerusform>
            <numerusform>%n codings were exported to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n segments?</source>
        <translation>
            <numerusform>Are you sure you want to code the %n segment?</numerusform>
            <numerusform>Are you sure you want to code all %n segments?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommentListDlg</name>
    <message numerus="yes">
        <source>Comment list (%n comments)</source>
        <translation>
            <numerusform>Comment list (%n comment)</numerusform>
            <numerusform>Comment list (%n comments)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDragDropDlg</name>
    <message numerus="yes">
        <source>Apply %n new codes</source>
        <translation>
            <numerusform>Apply %n new code</numerusform>
            <numerusform>Apply %n new codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n codes</source>
        <translation>
            <numerusform>Remove %n code</numerusform>
            <numerusform>Remove %n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>remove %n codes</source>
        <translation>
            <numerusform>remove %n code</numerusform>
            <numerusform>remove %n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Modify %n comments</source>
        <translation>
            <numerusform>Modify %n comment</numerusform>
            <numerusform>Modify %n comments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>modify %n comments</source>
        <translation>
            <numerusform>modify %n comment</numerusform>
            <numerusform>modify %n comments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to lose %n changes?</source>
        <translation>
            <numerusform>Are you sure you want to lose %n change?</numerusform>
            <numerusform>Are you sure you want to lose %n changes?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The loading was stopped: %1 of %n hits are in the table.</source>
        <translation>
            <numerusform>The loading was stopped: %1 of %n hit are in the table.</numerusform>
            <numerusform>The loading was stopped: %1 of %n hits are in the table.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits are no longer where the retrieval found them: their rows are shown struck through and are never coded.</source>
        <translation>
            <numerusform>%n hit is no longer where the retrieval found it: its row is shown struck through and is never coded.</numerusform>
            <numerusform>%n hits are no longer where the retrieval found them: their rows are shown struck through and are never coded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %1 out of %n rows (Filtered)</source>
        <translation>
            <numerusform>Coding Table - %1 out of %n row (Filtered)</numerusform>
            <numerusform>Coding Table - %1 out of %n rows (Filtered)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %n rows</source>
        <translation>
            <numerusform>Coding Table - %n row</numerusform>
            <numerusform>Coding Table - %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found keep their changes: they are never coded.</source>
        <translation>
            <numerusform>%n row whose hit was not found keeps its changes: it is never coded.</numerusform>
            <numerusform>%n rows whose hit was not found keep their changes: they are never coded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found are left as they are.</source>
        <translation>
            <numerusform>%n row whose hit was not found is left as it is.</numerusform>
            <numerusform>%n rows whose hit was not found are left as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying was stopped: the changes of %n documents are written, the others are still pending.</source>
        <translation>
            <numerusform>Applying was stopped: the changes of %n document are written, the others are still pending.</numerusform>
            <numerusform>Applying was stopped: the changes of %n documents are written, the others are still pending.</numerusform>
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
    <name>TImportFoldersDlg</name>
    <message numerus="yes">
        <source>%n files found.</source>
        <translation>
            <numerusform>%n file found.</numerusform>
            <numerusform>%n files found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to import %n document files?</source>
        <translation>
            <numerusform>Do you want to import %n document file?</numerusform>
            <numerusform>Do you want to import %n document files?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportNVivoDlg</name>
    <message numerus="yes">
        <source>%n nodes could not be assigned!</source>
        <translation>
            <numerusform>%n node could not be assigned!</numerusform>
            <numerusform>%n nodes could not be assigned!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLabelOrderDlg</name>
    <message numerus="yes">
        <source>Are you sure you want to reorder values of %1  and %n related variables?</source>
        <translation>
            <numerusform>Are you sure you want to reorder values of %1  and %n related variable?</numerusform>
            <numerusform>Are you sure you want to reorder values of %1  and %n related variables?</numerusform>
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
    <name>TSearchDlg</name>
    <message numerus="yes">
        <source>Are you sure you want to code all %n hits?</source>
        <translation>
            <numerusform>Are you sure you want to code the %n hit?</numerusform>
            <numerusform>Are you sure you want to code all %n hits?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Text Retrieval - %n Hits</source>
        <translation>
            <numerusform>Text Retrieval - %n Hit</numerusform>
            <numerusform>Text Retrieval - %n Hits</numerusform>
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
        <source>A Stata file holds at most %n variables.</source>
        <translation>
            <numerusform>A Stata file holds at most %n variable.</numerusform>
            <numerusform>A Stata file holds at most %n variables.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n cell held characters that this Stata version cannot store; it was written as &quot;?&quot;.</numerusform>
            <numerusform>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TVarPropertiesDlg</name>
    <message numerus="yes">
        <source>%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?</source>
        <translation>
            <numerusform>%n value of %1 is longer than %2 bytes and would be cut. Do you want to go on?</numerusform>
            <numerusform>%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n bytes.</source>
        <translation>
            <numerusform>Line %1 is longer than %n byte.</numerusform>
            <numerusform>Line %1 is longer than %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRetrieval</name>
    <message numerus="yes">
        <source>%n of %1 hits were coded.</source>
        <translation>
            <numerusform>%n of %1 hits were coded.</numerusform>
            <numerusform>%n of %1 hits were coded.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits were not found in their documents and were not coded.</source>
        <translation>
            <numerusform>%n hit was not found in its document and was not coded.</numerusform>
            <numerusform>%n hits were not found in their documents and were not coded.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TnrWordCloud</name>
    <message numerus="yes">
        <source>%n of %1 words did not fit</source>
        <translation>
            <numerusform>%n of %1 words did not fit</numerusform>
            <numerusform>%n of %1 words did not fit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TripleS</name>
    <message numerus="yes">
        <source>%1: its label holds more than %n characters, more than a variable&apos;s description takes.</source>
        <translation>
            <numerusform>%1: its label holds more than %n character, more than a variable&apos;s description takes.</numerusform>
            <numerusform>%1: its label holds more than %n characters, more than a variable&apos;s description takes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a value code or its label holds more than %n characters, more than a value label takes.</source>
        <translation>
            <numerusform>%1: a value code or its label holds more than %n character, more than a value label takes.</numerusform>
            <numerusform>%1: a value code or its label holds more than %n characters, more than a value label takes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), the first &quot;%2&quot; on line %3</source>
        <translation>
            <numerusform>%1: %n answer, the first &quot;%2&quot; on line %3</numerusform>
            <numerusform>%1: %n answers, the first &quot;%2&quot; on line %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VariableGrid</name>
    <message numerus="yes">
        <source>%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2</source>
        <translation>
            <numerusform>%1 holds at most %n character (bytes of UTF-8 text); this text takes %2</numerusform>
            <numerusform>%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlData</name>
    <message numerus="yes">
        <source>The elements of the file are nested more than %n levels deep.</source>
        <translation>
            <numerusform>The elements of the file are nested more than %n level deep.</numerusform>
            <numerusform>The elements of the file are nested more than %n levels deep.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds more than %n kinds of element.</source>
        <translation>
            <numerusform>The file holds more than %n kind of element.</numerusform>
            <numerusform>The file holds more than %n kinds of element.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 [%n rows]</source>
        <translation>
            <numerusform>%1 [%n row]</numerusform>
            <numerusform>%1 [%n rows]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a text of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Line %1: a text of more than %n character, more than the program reads from one cell.</numerusform>
            <numerusform>Line %1: a text of more than %n characters, more than the program reads from one cell.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlProject</name>
    <message numerus="yes">
        <source>The categories are nested more than %n levels deep.</source>
        <translation>
            <numerusform>The categories are nested more than %n level deep.</numerusform>
            <numerusform>The categories are nested more than %n levels deep.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds texts longer than %n bytes: it became a long text variable.</source>
        <translation>
            <numerusform>%1 holds texts longer than %n byte: it became a long text variable.</numerusform>
            <numerusform>%1 holds texts longer than %n bytes: it became a long text variable.</numerusform>
        </translation>
    </message>
</context>
</TS>
