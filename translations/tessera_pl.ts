<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessTable</name>
    <message>
        <source>The database could not be read: its reader stopped answering.</source>
        <translation>Nie można odczytać bazy danych: jej czytnik przestał odpowiadać.</translation>
    </message>
    <message>
        <source>The database could not be read: it is damaged or of a kind the reader does not know.</source>
        <translation>Nie można odczytać bazy danych: jest uszkodzona lub ma format nieznany czytnikowi.</translation>
    </message>
    <message>
        <source>The database reader cannot be started.</source>
        <translation>Nie można uruchomić czytnika bazy danych.</translation>
    </message>
    <message>
        <source>Reading the Access table</source>
        <translation>Odczytywanie tabeli Access</translation>
    </message>
    <message>
        <source>Importing the Access table</source>
        <translation>Importowanie tabeli Access</translation>
    </message>
    <message>
        <source>The table has no field that a project can hold.</source>
        <translation>Tabela nie zawiera żadnego pola, które projekt mógłby przechować.</translation>
    </message>
    <message>
        <source>Row %1 cannot be stored: %2</source>
        <translation>Nie można zapisać wiersza %1: %2</translation>
    </message>
    <message>
        <source>%1  Data type unrecognized: %2</source>
        <translation>%1  Nierozpoznany typ danych: %2</translation>
    </message>
    <message numerus="yes">
        <source>Texts of %1 longer than %n bytes were cut there.</source>
        <translation>
            <numerusform>Teksty w %1 dłuższe niż %n bajt zostały w tym miejscu obcięte.</numerusform>
            <numerusform>Teksty w %1 dłuższe niż %n bajty zostały w tym miejscu obcięte.</numerusform>
            <numerusform>Teksty w %1 dłuższe niż %n bajtów zostały w tym miejscu obcięte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Niepowodzenie<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Atlas</name>
    <message>
        <source>The XML file cannot be read: %1 (line %2)</source>
        <translation>Nie można odczytać pliku XML: %1 (wiersz %2)</translation>
    </message>
    <message>
        <source>%1: quotation %2 at &quot;%3&quot; lies outside the document</source>
        <translation>%1: cytat %2 w miejscu &quot;%3&quot; leży poza dokumentem</translation>
    </message>
    <message>
        <source>The section [COLORS] cannot be written.</source>
        <translation>Nie można zapisać sekcji [COLORS].</translation>
    </message>
    <message>
        <source>XML file not found</source>
        <translation>Nie znaleziono pliku XML</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Invalid Atlas XML format. No quotations content.</source>
        <translation>Nieprawidłowy format XML Atlas. Brak zawartości cytatów.</translation>
    </message>
    <message>
        <source>%1: not a document or picture the import reads</source>
        <translation>%1: to nie jest dokument ani obraz obsługiwany przez import</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Kody</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Link %1 - %2: its quotation or code is not in the file</source>
        <translation>Powiązanie %1 - %2: jego cytatu lub kodu nie ma w pliku</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>Nie znaleziono %1</translation>
    </message>
    <message>
        <source>%1: the place &quot;%2&quot; of quotation %3 cannot be read</source>
        <translation>%1: nie można odczytać położenia &quot;%2&quot; cytatu %3</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>Import %1 nie powiódł się!</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Nie można zapisać dokumentu %1: %2</translation>
    </message>
    <message>
        <source>None of the unit&apos;s documents could be imported: no project was made.</source>
        <translation>Nie udało się zaimportować żadnego dokumentu jednostki: nie utworzono projektu.</translation>
    </message>
    <message>
        <source>The users of the new project cannot be written: %1</source>
        <translation>Nie można zapisać użytkowników nowego projektu: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n quotations not placed</source>
        <translation>
            <numerusform>%1: nie umieszczono %n cytatu</numerusform>
            <numerusform>%1: nie umieszczono %n cytatów</numerusform>
            <numerusform>%1: nie umieszczono %n cytatów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Document %1 is not in the file: %n quotations not placed</source>
        <translation>
            <numerusform>Dokumentu %1 nie ma w pliku: nie umieszczono %n cytatu</numerusform>
            <numerusform>Dokumentu %1 nie ma w pliku: nie umieszczono %n cytatów</numerusform>
            <numerusform>Dokumentu %1 nie ma w pliku: nie umieszczono %n cytatów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</source>
        <translation>
            <numerusform>Nie znaleziono %n cytatu w jego dokumencie; umieszczono go tam, gdzie wskazuje plik; jego komentarz podaje, gdzie powinien się zaczynać i kończyć</numerusform>
            <numerusform>Nie znaleziono %n cytatów w ich dokumencie; umieszczono je tam, gdzie wskazuje plik; ich komentarze podają, gdzie powinny się zaczynać i kończyć</numerusform>
            <numerusform>Nie znaleziono %n cytatów w ich dokumencie; umieszczono je tam, gdzie wskazuje plik; ich komentarze podają, gdzie powinny się zaczynać i kończyć</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtlasPlacement</name>
    <message>
        <source>Position? Should starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>Położenie? Powinien zaczynać się od &quot;%1&quot;  Kończy się na &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Recovered? Starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>Odzyskany? Zaczyna się od &quot;%1&quot;  Kończy się na &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BackupArchive</name>
    <message>
        <source>The project file %1 does not exist.</source>
        <translation>Plik projektu %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The backup cannot replace the project file itself.</source>
        <translation>Kopia zapasowa nie może zastąpić samego pliku projektu.</translation>
    </message>
    <message>
        <source>Some files could not be saved!</source>
        <translation>Nie udało się zapisać niektórych plików!</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which would be written outside the folder. Nothing was restored.</source>
        <translation>Archiwum zawiera pozycję &quot;%1&quot;, która zostałaby zapisana poza folderem. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which unpacks to more than the program restores (%2 bytes). Nothing was restored.</source>
        <translation>Archiwum zawiera pozycję &quot;%1&quot;, która po rozpakowaniu przekracza limit przywracania programu (%2 bajtów). Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 Nothing was restored.</source>
        <translation>Nie można przywrócić pozycji &quot;%1&quot;: %2 Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 is a folder or a link. Nothing was restored.</source>
        <translation>Nie można przywrócić pozycji &quot;%1&quot;: %2 jest folderem lub dowiązaniem. Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The archive %1 holds no file.</source>
        <translation>Archiwum %1 nie zawiera żadnych plików.</translation>
    </message>
    <message>
        <source>The archive could not be extracted completely.</source>
        <translation>Nie udało się w całości rozpakować archiwum.</translation>
    </message>
    <message>
        <source>The backup %1 could not take its place: %2</source>
        <translation>Kopia zapasowa %1 nie mogła zająć swojego miejsca: %2</translation>
    </message>
</context>
<context>
    <name>BorderFormatDialog</name>
    <message>
        <source>Text of the paragraph before. </source>
        <translation>Tekst poprzedniego akapitu. </translation>
    </message>
    <message>
        <source>The paragraph with its border, as the document shows it. </source>
        <translation>Akapit z obramowaniem, tak jak pokazuje go dokument. </translation>
    </message>
    <message>
        <source>Text of the paragraph after. </source>
        <translation>Tekst następnego akapitu. </translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Krawędzie</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Górna</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dolna</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedyncza</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Gruba</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójna</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Kropkowa</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Kreskowa</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pkt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>From text:</source>
        <translation>Odstęp od tekstu:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>BulletsDialog</name>
    <message>
        <source>Bullets</source>
        <translation>Punktory</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Bullet</source>
        <translation>Punktor</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>1. 2. 3.</source>
        <translation>1. 2. 3.</translation>
    </message>
    <message>
        <source>a. b. c.</source>
        <translation>a. b. c.</translation>
    </message>
    <message>
        <source>A. B. C.</source>
        <translation>A. B. C.</translation>
    </message>
    <message>
        <source>i. ii. iii.</source>
        <translation>i. ii. iii.</translation>
    </message>
    <message>
        <source>I. II. III.</source>
        <translation>I. II. III.</translation>
    </message>
    <message>
        <source>Indent level:</source>
        <translation>Poziom wcięcia:</translation>
    </message>
</context>
<context>
    <name>CaseCommands</name>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>nieprawidłowa wartość: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve memo: %1</source>
        <translation>Nie można pobrać notatki: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Usuń %n przypadek</numerusform>
            <numerusform>Usuń %n przypadki</numerusform>
            <numerusform>Usuń %n przypadków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaseTableSchema</name>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Zbyt wiele zmiennych - maksymalnie 2030</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read: %2</source>
        <translation>Nie można odczytać struktury zmiennych %1: %2</translation>
    </message>
    <message>
        <source>The case table has no variable %1.</source>
        <translation>Tabela przypadków nie zawiera zmiennej %1.</translation>
    </message>
</context>
<context>
    <name>CasesController</name>
    <message>
        <source>Move to first case</source>
        <translation>Przejdź do pierwszego przypadku</translation>
    </message>
    <message>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Przejdź do poprzedniego przypadku - Ctrl-PgUp</translation>
    </message>
    <message>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Przejdź do następnego przypadku - Ctrl-PgDn</translation>
    </message>
    <message>
        <source>Move to last case</source>
        <translation>Przejdź do ostatniego przypadku</translation>
    </message>
    <message>
        <source>The case descriptor could not be written into the project settings.</source>
        <translation>Nie udało się zapisać deskryptora przypadku w ustawieniach projektu.</translation>
    </message>
    <message>
        <source>Applying the case descriptor</source>
        <translation>Stosowanie deskryptora przypadku</translation>
    </message>
    <message>
        <source>Error in CaseDescForm.ReadCaseDescriptor</source>
        <translation>Błąd w CaseDescForm.ReadCaseDescriptor</translation>
    </message>
    <message>
        <source>Showing the case descriptor</source>
        <translation>Wyświetlanie deskryptora przypadku</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>Bieżący warunek filtru jest nieprawidłowy!</translation>
    </message>
    <message>
        <source>The variable structure of the project cannot be read.</source>
        <translation>Nie można odczytać struktury zmiennych projektu.</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Nowy projekt...</translation>
    </message>
    <message>
        <source>String -&gt; Document</source>
        <translation>Tekst -&gt; Dokument</translation>
    </message>
    <message>
        <source>String -&gt; Nominal/Ordinal</source>
        <translation>Tekst -&gt; Nominalna/Porządkowa</translation>
    </message>
    <message>
        <source>String -&gt; Numeric</source>
        <translation>Tekst -&gt; Liczba</translation>
    </message>
    <message>
        <source>String -&gt; Date</source>
        <translation>Tekst -&gt; Data</translation>
    </message>
    <message>
        <source>String -&gt; Date &amp;&amp; Time</source>
        <translation>Tekst -&gt; Data &amp;&amp; godzina</translation>
    </message>
    <message>
        <source>Filename -&gt; Document</source>
        <translation>Nazwa pliku -&gt; Dokument</translation>
    </message>
    <message>
        <source>Nominal -&gt; String</source>
        <translation>Nominalna -&gt; Tekst</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date</source>
        <translation>Nominalna -&gt; Data</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date &amp;&amp; Time</source>
        <translation>Nominalna -&gt; Data &amp;&amp; godzina</translation>
    </message>
    <message>
        <source>Integer -&gt; Real</source>
        <translation>Całkowita -&gt; Rzeczywista</translation>
    </message>
    <message>
        <source>Integer -&gt; String</source>
        <translation>Całkowita -&gt; Tekst</translation>
    </message>
    <message>
        <source>Integer -&gt; Nominal/Ordinal</source>
        <translation>Całkowita -&gt; Nominalna/Porządkowa</translation>
    </message>
    <message>
        <source>Real -&gt; Integer</source>
        <translation>Rzeczywista -&gt; Całkowita</translation>
    </message>
    <message>
        <source>Real -&gt; String</source>
        <translation>Rzeczywista -&gt; Tekst</translation>
    </message>
    <message>
        <source>Real -&gt; Nominal/Ordinal</source>
        <translation>Rzeczywista -&gt; Nominalna/Porządkowa</translation>
    </message>
    <message>
        <source>Date -&gt; String</source>
        <translation>Data -&gt; Tekst</translation>
    </message>
    <message>
        <source>Date -&gt; Nominal/Ordinal</source>
        <translation>Data -&gt; Nominalna/Porządkowa</translation>
    </message>
    <message>
        <source>Document -&gt; String</source>
        <translation>Dokument -&gt; Tekst</translation>
    </message>
    <message>
        <source>Document -&gt; ANSI Document</source>
        <translation>Dokument -&gt; Dokument ANSI</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształć</translation>
    </message>
    <message>
        <source>Reorder...</source>
        <translation>Zmień kolejność...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>Spreadsheet Editor...</source>
        <translation>Edytor arkusza...</translation>
    </message>
    <message>
        <source>Add Variables...</source>
        <translation>Dodaj zmienne...</translation>
    </message>
    <message>
        <source>Delete Variables...</source>
        <translation>Usuń zmienne...</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Edytuj właściwości...</translation>
    </message>
    <message>
        <source>Binning...</source>
        <translation>Grupowanie w przedziały...</translation>
    </message>
    <message>
        <source>Recode...</source>
        <translation>Rekoduj...</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Wprowadź wartość</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>Etykieta już istnieje!</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>Cannot delete all variables!</source>
        <translation>Nie można usunąć wszystkich zmiennych!</translation>
    </message>
    <message>
        <source>Select a variable in the VARIABLES pane first.</source>
        <translation>Najpierw zaznacz zmienną w panelu ZMIENNE.</translation>
    </message>
    <message>
        <source>Cannot create index: %1</source>
        <translation>Nie można utworzyć indeksu: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Usuń %n przypadek</numerusform>
            <numerusform>Usuń %n przypadki</numerusform>
            <numerusform>Usuń %n przypadków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be converted; their cases keep their documents:</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %n pliku; jego przypadek zachowuje swoje dokumenty:</numerusform>
            <numerusform>Nie udało się przekonwertować %n plików; ich przypadki zachowują swoje dokumenty:</numerusform>
            <numerusform>Nie udało się przekonwertować %n plików; ich przypadki zachowują swoje dokumenty:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n variables?</source>
        <translation>
            <numerusform>Czy na pewno chcesz usunąć %n zmienną?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %n zmienne?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć %n zmiennych?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>Renaming the code %1 to %2 was cut off: some codings are named %2, the others and the codebook still %1. Rename %1 to %2 again to finish; to undo it, &quot;Retrieve Misplaced Codes...&quot; adds %2 to the codebook, then merge %2 into %1.</source>
        <translation>Zmiana nazwy kodu %1 na %2 została przerwana: niektóre kodowania nazywają się %2, pozostałe i księga kodów nadal %1. Aby ją dokończyć, zmień ponownie nazwę %1 na %2; aby ją cofnąć, polecenie &quot;Odzyskaj zagubione kody...&quot; doda %2 do księgi kodów, a potem scal %2 z %1.</translation>
    </message>
    <message>
        <source>Merging the code %1 into %2 was cut off: some of its codings are codings of %2 now, the others and the codebook are as they were. Merge it again to finish.</source>
        <translation>Scalanie kodu %1 z %2 zostało przerwane: część jego kodowań to teraz kodowania %2, pozostałe i księga kodów są bez zmian. Scal go ponownie, aby je dokończyć.</translation>
    </message>
    <message>
        <source>Merging the codes %1 into %2 was cut off: some of their codings are codings of %2 now, the others and the codebook are as they were. Merge them again to finish.</source>
        <translation>Scalanie kodów %1 z %2 zostało przerwane: część ich kodowań to teraz kodowania %2, pozostałe i księga kodów są bez zmian. Scal je ponownie, aby je dokończyć.</translation>
    </message>
    <message>
        <source>Deleting the code %1 was cut off: some of its codings are deleted, the others and the code are still there. Delete it again to finish.</source>
        <translation>Usuwanie kodu %1 zostało przerwane: część jego kodowań jest usunięta, pozostałe i sam kod nadal istnieją. Usuń go ponownie, aby je dokończyć.</translation>
    </message>
    <message>
        <source>Deleting the codes %1 was cut off: some of their codings are deleted, the others and the codes are still there. Delete them again to finish.</source>
        <translation>Usuwanie kodów %1 zostało przerwane: część ich kodowań jest usunięta, pozostałe i same kody nadal istnieją. Usuń je ponownie, aby je dokończyć.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>Frequency</source>
        <translation>Częstość</translation>
    </message>
    <message>
        <source>No of Cases</source>
        <translation>Liczba przypadków</translation>
    </message>
    <message>
        <source>No of Words</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>% of codes</source>
        <translation>% kodów</translation>
    </message>
    <message>
        <source>% of cases</source>
        <translation>% przypadków</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% słów</translation>
    </message>
    <message>
        <source>No of words</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>No of pixels</source>
        <translation>Liczba pikseli</translation>
    </message>
    <message>
        <source>% of pixels</source>
        <translation>% pikseli</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Percentage of words</source>
        <translation>Procent słów</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>Uncoded</source>
        <translation>Niezakodowane</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Victorian</source>
        <translation>Wiktoriański</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastelowy</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Jednolity</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Nowoczesny</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>Windows XP</source>
        <translation>Windows XP</translation>
    </message>
    <message>
        <source>Mac OS</source>
        <translation>Mac OS</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Ciepły</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Chłodny</translation>
    </message>
    <message>
        <source>BlackOnBlack</source>
        <translation>Czarny na czarnym</translation>
    </message>
    <message>
        <source>Metro</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Lookout</source>
        <translation>Lookout</translation>
    </message>
    <message>
        <source>Seewash</source>
        <translation>Seewash</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Ostrosłup</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Odwrócony ostrosłup</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Bevel Rectangle</source>
        <translation>Prostokąt ze skosem</translation>
    </message>
    <message>
        <source>Slant Cube</source>
        <translation>Pochylony sześcian</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Inverted Arrow</source>
        <translation>Odwrócona strzałka</translation>
    </message>
    <message>
        <source>Inverted Cone</source>
        <translation>Odwrócony stożek</translation>
    </message>
    <message>
        <source>Round Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Top Bottom</source>
        <translation>Z góry na dół</translation>
    </message>
    <message>
        <source>Bottom Top</source>
        <translation>Z dołu do góry</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>Od lewej do prawej</translation>
    </message>
    <message>
        <source>Right Left</source>
        <translation>Od prawej do lewej</translation>
    </message>
    <message>
        <source>From Center</source>
        <translation>Od środka</translation>
    </message>
    <message>
        <source>From Top Left</source>
        <translation>Od lewego górnego rogu</translation>
    </message>
    <message>
        <source>From Bottom Left</source>
        <translation>Od lewego dolnego rogu</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Promieniowy</translation>
    </message>
    <message>
        <source>Diagonal Up</source>
        <translation>Po przekątnej w górę</translation>
    </message>
    <message>
        <source>Diagonal Down</source>
        <translation>Po przekątnej w dół</translation>
    </message>
    <message>
        <source>The chart settings could not be written.</source>
        <translation>Nie udało się zapisać ustawień wykresu.</translation>
    </message>
    <message>
        <source>Distribution of codes (%1)</source>
        <translation>Rozkład kodów (%1)</translation>
    </message>
    <message>
        <source>Rectangle with Gradient</source>
        <translation>Prostokąt z gradientem</translation>
    </message>
</context>
<context>
    <name>Codebook</name>
    <message>
        <source>The section %1 cannot be written.</source>
        <translation>Nie można zapisać sekcji %1.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the codebook name no code or category and were left out:</source>
        <translation>
            <numerusform>%n wiersz księgi kodów nie wskazuje żadnego kodu ani kategorii i został pominięty:</numerusform>
            <numerusform>%n wiersze księgi kodów nie wskazują żadnego kodu ani kategorii i zostały pominięte:</numerusform>
            <numerusform>%n wierszy księgi kodów nie wskazuje żadnego kodu ani kategorii i zostało pominiętych:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookController</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Sort Codebook</source>
        <translation>Sortuj księgę kodów</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>The codebook could not be read from the project settings: %1</source>
        <translation>Nie udało się odczytać księgi kodów z ustawień projektu: %1</translation>
    </message>
    <message>
        <source>The codebook could not be written to the project settings: %1</source>
        <translation>Nie udało się zapisać księgi kodów w ustawieniach projektu: %1</translation>
    </message>
    <message>
        <source>Do you want to sort both codes and categories?<byte value="xd"/>
(click &quot;No&quot; to sort on codes only)</source>
        <translation>Czy posortować zarówno kody, jak i kategorie?<byte value="xd"/>
(kliknij „Nie”, aby posortować tylko kody)</translation>
    </message>
    <message>
        <source>Tessera codebook (*.tcb)</source>
        <translation>Księga kodów Tessera (*.tcb)</translation>
    </message>
    <message>
        <source>REFI-QDA codebook (*.qdc)</source>
        <translation>Księga kodów REFI-QDA (*.qdc)</translation>
    </message>
    <message>
        <source>The codebook was not exported: nothing was written to %1.</source>
        <translation>Księga kodów nie została wyeksportowana: nic nie zapisano w %1.</translation>
    </message>
    <message>
        <source>The codebook could not be written to %1:</source>
        <translation>Nie udało się zapisać księgi kodów w %1:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>Merge into...</source>
        <translation>Scal z...</translation>
    </message>
    <message>
        <source>Add Code...</source>
        <translation>Dodaj kod...</translation>
    </message>
    <message>
        <source>Edit Code...</source>
        <translation>Edytuj kod...</translation>
    </message>
    <message>
        <source>Delete Code...</source>
        <translation>Usuń kod...</translation>
    </message>
    <message>
        <source>Merge Code...</source>
        <translation>Scal kod...</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Zliczanie kodowań</translation>
    </message>
    <message>
        <source>The codings were not changed: the document shown could not be stored.</source>
        <translation>Kodowania nie zostały zmienione: nie udało się zapisać wyświetlanego dokumentu.</translation>
    </message>
    <message>
        <source>Changing codings</source>
        <translation>Zmienianie kodowań</translation>
    </message>
    <message>
        <source>The codings could not be changed in every document; the walk stopped at:</source>
        <translation>Nie udało się zmienić kodowań we wszystkich dokumentach; przeglądanie zatrzymało się na:</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Przypadek %1: %2</translation>
    </message>
    <message>
        <source>Case %1, %2</source>
        <translation>Przypadek %1, %2</translation>
    </message>
    <message>
        <source>These documents could not be read whole; their codings were left unchanged:</source>
        <translation>Tych dokumentów nie udało się odczytać w całości; ich kodowania pozostały niezmienione:</translation>
    </message>
    <message>
        <source>The code keeps its name %1.</source>
        <translation>Kod zachowuje nazwę %1.</translation>
    </message>
    <message>
        <source>The code keeps its name %1, but some codings are named %2 now: &quot;Retrieve Misplaced Codes...&quot; brings %2 into the codebook.</source>
        <translation>Kod zachowuje nazwę %1, ale niektóre kodowania nazywają się teraz %2: polecenie &quot;Odzyskaj zagubione kody...&quot; doda %2 do księgi kodów.</translation>
    </message>
    <message>
        <source>Are you sure you want to deleted the associated text segment?</source>
        <translation>Czy na pewno usunąć powiązany segment tekstu?</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Wymagana nazwa kodu</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Nazwa nie może zawierać znaków % &amp; : ; | { \ ani znaków sterujących</translation>
    </message>
    <message>
        <source>A code with this name already exists. Please provide a new name to proceed.</source>
        <translation>Kod o tej nazwie już istnieje. Podaj nową nazwę, aby kontynuować.</translation>
    </message>
    <message>
        <source>Enter a new code name</source>
        <translation>Wprowadź nową nazwę kodu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Szukaj &amp;&amp; zamień...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all codings?</source>
        <translation>Czy na pewno usunąć wszystkie kodowania?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Type YES to confirm removal of all codings</source>
        <translation>Wpisz YES, aby potwierdzić usunięcie wszystkich kodowań</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Przerwano!</translation>
    </message>
    <message>
        <source>Clearing codings</source>
        <translation>Usuwanie kodowań</translation>
    </message>
    <message>
        <source>The codings could not be removed from every case.</source>
        <translation>Nie udało się usunąć kodowań ze wszystkich przypadków.</translation>
    </message>
    <message>
        <source>Looking for misplaced codes</source>
        <translation>Wyszukiwanie zagubionych kodów</translation>
    </message>
    <message>
        <source>Deleting empty codings</source>
        <translation>Usuwanie pustych kodowań</translation>
    </message>
    <message>
        <source>The empty codings could not be removed from every case.</source>
        <translation>Nie udało się usunąć pustych kodowań ze wszystkich przypadków.</translation>
    </message>
    <message>
        <source>No lost code had been found!</source>
        <translation>Nie znaleziono żadnego zagubionego kodu!</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Odzyskane</translation>
    </message>
    <message>
        <source>Recovered code</source>
        <translation>Odzyskany kod</translation>
    </message>
    <message>
        <source>The codebook could not be written.</source>
        <translation>Nie udało się zapisać księgi kodów.</translation>
    </message>
    <message>
        <source>Print Codebook...</source>
        <translation>Drukuj księgę kodów...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Ustawienia drukarki...</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Rozwiń wszystko</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Zwiń wszystko</translation>
    </message>
    <message>
        <source>View Search Bar</source>
        <translation>Pokaż pasek wyszukiwania</translation>
    </message>
    <message>
        <source>List Shortcuts...</source>
        <translation>Lista skrótów...</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nowy kod</translation>
    </message>
    <message>
        <source>String not found!</source>
        <translation>Nie znaleziono ciągu!</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Brak skrótów</translation>
    </message>
    <message numerus="yes">
        <source>The walk was stopped after %n codings had been changed.</source>
        <translation>
            <numerusform>Przebieg zatrzymano po zmianie %n kodowania.</numerusform>
            <numerusform>Przebieg zatrzymano po zmianie %n kodowań.</numerusform>
            <numerusform>Przebieg zatrzymano po zmianie %n kodowań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the code %1 and all related codings (%n codings)?</source>
        <translation>
            <numerusform>Czy na pewno chcesz usunąć kod %1 i wszystkie powiązane kodowania (%n kodowanie)?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć kod %1 i wszystkie powiązane kodowania (%n kodowania)?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć kod %1 i wszystkie powiązane kodowania (%n kodowań)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the category %1 and its %2 (%n codings)?</source>
        <extracomment>%2 is the number of items beneath the category, as &quot;%n items&quot; reads</extracomment>
        <translation>
            <numerusform>Czy na pewno chcesz usunąć kategorię %1 i jej %2 (%n kodowanie)?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć kategorię %1 i jej %2 (%n kodowania)?</numerusform>
            <numerusform>Czy na pewno chcesz usunąć kategorię %1 i jej %2 (%n kodowań)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementy</numerusform>
            <numerusform>%n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>No code under %1</source>
        <translation>Brak kodów w %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to merge %n codes into the %1 code?</source>
        <translation>
            <numerusform>Czy na pewno chcesz scalić %n kod w kod %1?</numerusform>
            <numerusform>Czy na pewno chcesz scalić %n kody w kod %1?</numerusform>
            <numerusform>Czy na pewno chcesz scalić %n kodów w kod %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n empty codes. Do you want to delete them?</source>
        <translation>
            <numerusform>Znaleziono %n pusty kod. Czy go usunąć?</numerusform>
            <numerusform>Znaleziono %n puste kody. Czy je usunąć?</numerusform>
            <numerusform>Znaleziono %n pustych kodów. Czy je usunąć?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes have been retrieved</source>
        <translation>
            <numerusform>Odzyskano %n kod</numerusform>
            <numerusform>Odzyskano %n kody</numerusform>
            <numerusform>Odzyskano %n kodów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookPrint</name>
    <message>
        <source>Codebook of %1</source>
        <translation>Księga kodów: %1</translation>
    </message>
</context>
<context>
    <name>CodingController</name>
    <message>
        <source>Apply code</source>
        <translation>Zastosuj kod</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>Usuń kod</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Przeciągnij &amp;&amp; upuść</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Usuń kodowanie</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Komentarz...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Zmień rozmiar...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Przekoduj na...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Według kodu</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Według kodującego</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Zamknij menu</translation>
    </message>
    <message>
        <source>No text under the mouse cursor!</source>
        <translation>Brak tekstu pod kursorem myszy!</translation>
    </message>
    <message>
        <source>The document shown cannot be coded.</source>
        <translation>Nie można kodować wyświetlanego dokumentu.</translation>
    </message>
    <message>
        <source>The link of this coding could not be removed.</source>
        <translation>Nie udało się usunąć powiązania tego kodowania.</translation>
    </message>
    <message>
        <source>The coding is no longer in the document.</source>
        <translation>Kodowania nie ma już w dokumencie.</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Zliczanie kodowań</translation>
    </message>
    <message>
        <source>RESIZE: %1</source>
        <translation>ZMIANA ROZMIARU: %1</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>% Codes</source>
        <translation>% kodów</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Przypadki</translation>
    </message>
    <message>
        <source>% Cases</source>
        <translation>% przypadków</translation>
    </message>
    <message>
        <source>Nb Words</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>% Words</source>
        <translation>% słów</translation>
    </message>
    <message>
        <source>k-Pixels</source>
        <translation>k-pikseli</translation>
    </message>
    <message>
        <source>% Image</source>
        <translation>% obrazu</translation>
    </message>
</context>
<context>
    <name>CombinedTextFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>CompiledSearch</name>
    <message>
        <source>Missing closing parenthesis</source>
        <translation>Brak nawiasu zamykającego</translation>
    </message>
    <message>
        <source>Missing open parenthesis at %1</source>
        <translation>Brak nawiasu otwierającego na pozycji %1</translation>
    </message>
</context>
<context>
    <name>CoordinateText</name>
    <message>
        <source>East</source>
        <translation>E (wschód)</translation>
    </message>
    <message>
        <source>West</source>
        <translation>W (zachód)</translation>
    </message>
    <message>
        <source>North</source>
        <translation>N (północ)</translation>
    </message>
    <message>
        <source>South</source>
        <translation>S (południe)</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>The file is too short to be a table.</source>
        <translation>Plik jest za krótki, aby był tabelą.</translation>
    </message>
    <message>
        <source>The file is not a table of a known type (type byte 0x%1).</source>
        <translation>Plik nie jest tabelą znanego typu (bajt typu 0x%1).</translation>
    </message>
    <message>
        <source>The table header is damaged (header length %1).</source>
        <translation>Nagłówek tabeli jest uszkodzony (długość nagłówka %1).</translation>
    </message>
    <message>
        <source>The table file is truncated inside its header.</source>
        <translation>Plik tabeli jest obcięty w obrębie nagłówka.</translation>
    </message>
    <message>
        <source>The table header is damaged (record length %1).</source>
        <translation>Nagłówek tabeli jest uszkodzony (długość rekordu %1).</translation>
    </message>
    <message>
        <source>The table header is damaged (a field without a name).</source>
        <translation>Nagłówek tabeli jest uszkodzony (pole bez nazwy).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 has no width).</source>
        <translation>Nagłówek tabeli jest uszkodzony (pole %1 nie ma szerokości).</translation>
    </message>
    <message>
        <source>Field %1 has the type &apos;%2&apos;, which this program cannot read.</source>
        <translation>Pole %1 ma typ &apos;%2&apos;, którego ten program nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 of type %2 has the width %3).</source>
        <translation>Nagłówek tabeli jest uszkodzony (pole %1 typu %2 ma szerokość %3).</translation>
    </message>
    <message>
        <source>The table header is damaged (two null flag fields).</source>
        <translation>Nagłówek tabeli jest uszkodzony (dwa pola znaczników wartości pustych).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 appears twice).</source>
        <translation>Nagłówek tabeli jest uszkodzony (pole %1 występuje dwukrotnie).</translation>
    </message>
    <message>
        <source>The table header is damaged (the fields are longer than a record).</source>
        <translation>Nagłówek tabeli jest uszkodzony (pola są dłuższe niż rekord).</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>Tabela nie ma pól.</translation>
    </message>
    <message>
        <source>The table header is damaged (the null flags are too short).</source>
        <translation>Nagłówek tabeli jest uszkodzony (znaczniki wartości pustych są za krótkie).</translation>
    </message>
    <message>
        <source>The table file is truncated: its header counts %1 records, the file holds %2.</source>
        <translation>Plik tabeli jest obcięty: nagłówek podaje liczbę rekordów %1, a plik zawiera %2.</translation>
    </message>
    <message>
        <source>A table needs at least one field.</source>
        <translation>Tabela musi mieć co najmniej jedno pole.</translation>
    </message>
    <message>
        <source>Too many fields: %1 (a table holds at most %2).</source>
        <translation>Za dużo pól: %1 (tabela może mieć najwyżej %2).</translation>
    </message>
    <message>
        <source>Invalid field name: &quot;%1&quot;.</source>
        <translation>Nieprawidłowa nazwa pola: „%1”.</translation>
    </message>
    <message>
        <source>The field name %1 is used twice.</source>
        <translation>Nazwa pola %1 jest użyta dwukrotnie.</translation>
    </message>
    <message>
        <source>Field %1 is too wide (%2 bytes).</source>
        <translation>Pole %1 jest za szerokie (%2 B).</translation>
    </message>
    <message>
        <source>Field %1 has an invalid width (%2).</source>
        <translation>Pole %1 ma nieprawidłową szerokość (%2).</translation>
    </message>
    <message>
        <source>The records would be %1 bytes long; a table allows at most %2 bytes per record.</source>
        <translation>Rekordy miałyby długość %1 B; tabela dopuszcza najwyżej %2 B na rekord.</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2 (%3 characters).</source>
        <translation>Wartość %1 nie mieści się w polu %2 (maks. znaków: %3).</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2.</source>
        <translation>Wartość %1 nie mieści się w polu %2.</translation>
    </message>
    <message>
        <source>Field %1 cannot be written.</source>
        <translation>Nie można zapisać pola %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for field %2.</source>
        <translation>„%1” nie jest prawidłową wartością pola %2.</translation>
    </message>
    <message>
        <source>The table is not open.</source>
        <translation>Tabela nie jest otwarta.</translation>
    </message>
    <message>
        <source>The table has no such field.</source>
        <translation>Tabela nie ma takiego pola.</translation>
    </message>
    <message>
        <source>The table is not in edit or append mode.</source>
        <translation>Tabela nie jest w trybie edycji ani dopisywania.</translation>
    </message>
    <message>
        <source>The table %1 holds too many records.</source>
        <translation>Tabela %1 zawiera zbyt wiele rekordów.</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>Tabela %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot open the table %1: %2</source>
        <translation>Nie można otworzyć tabeli %1: %2</translation>
    </message>
    <message>
        <source>The table %1 is in use: this program has it open already.</source>
        <translation>Tabela %1 jest w użyciu: ten program już ją otworzył.</translation>
    </message>
    <message>
        <source>The table %1 is in use by another program.</source>
        <translation>Tabela %1 jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The changes to the current record could not be saved: %1</source>
        <translation>Nie udało się zapisać zmian bieżącego rekordu: %1</translation>
    </message>
    <message>
        <source>The memo file of the table is not open.</source>
        <translation>Plik memo tabeli nie jest otwarty.</translation>
    </message>
    <message>
        <source>Record %1: the value of field %2 is damaged and reads as empty.</source>
        <translation>Rekord %1: wartość pola %2 jest uszkodzona i jest odczytywana jako pusta.</translation>
    </message>
    <message>
        <source>Field %1 cannot hold the characters %2: the table stores text in %3, which lacks them.</source>
        <translation>Pole %1 nie może zawierać znaków %2: tabela przechowuje tekst w kodowaniu %3, które ich nie obejmuje.</translation>
    </message>
    <message>
        <source>Field %1 holds no binary data.</source>
        <translation>Pole %1 nie zawiera danych binarnych.</translation>
    </message>
    <message>
        <source>Record %1 does not exist.</source>
        <translation>Rekord %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Record %1 is deleted.</source>
        <translation>Rekord %1 jest usunięty.</translation>
    </message>
    <message>
        <source>The table %1 is open for reading only.</source>
        <translation>Tabela %1 jest otwarta tylko do odczytu.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>Tabela %1 jest pełna.</translation>
    </message>
    <message>
        <source>Cannot write the table %1: %2</source>
        <translation>Nie można zapisać tabeli %1: %2</translation>
    </message>
    <message>
        <source>There is no record to delete.</source>
        <translation>Brak rekordu do usunięcia.</translation>
    </message>
    <message>
        <source>The filter &quot;%1&quot; is not a logical expression.</source>
        <translation>Filtr „%1” nie jest wyrażeniem logicznym.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a logical expression.</source>
        <translation>„%1” nie jest wyrażeniem logicznym.</translation>
    </message>
    <message>
        <source>There is no current record.</source>
        <translation>Brak bieżącego rekordu.</translation>
    </message>
    <message>
        <source>An order needs a name.</source>
        <translation>Porządek sortowania musi mieć nazwę.</translation>
    </message>
    <message>
        <source>Cannot create the order on &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć porządku według „%1”: %2</translation>
    </message>
    <message>
        <source>There is no custom order named %1.</source>
        <translation>Nie ma niestandardowego porządku o nazwie %1.</translation>
    </message>
    <message>
        <source>There is no order named %1.</source>
        <translation>Nie ma porządku o nazwie %1.</translation>
    </message>
    <message>
        <source>Cannot pack the table %1.</source>
        <translation>Nie można spakować tabeli %1.</translation>
    </message>
    <message>
        <source>Invalid field definition &quot;%1&quot;: %2</source>
        <translation>Nieprawidłowa definicja pola „%1”: %2</translation>
    </message>
    <message>
        <source>the type is missing</source>
        <translation>brak typu</translation>
    </message>
    <message>
        <source>unknown type %1</source>
        <translation>nieznany typ %1</translation>
    </message>
    <message>
        <source>invalid position %1</source>
        <translation>nieprawidłowa pozycja %1</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>nieoczekiwane „%1”</translation>
    </message>
    <message>
        <source>a length without a type</source>
        <translation>długość bez typu</translation>
    </message>
    <message>
        <source>a character field needs a length</source>
        <translation>pole znakowe wymaga długości</translation>
    </message>
    <message>
        <source>Invalid field name &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Nieprawidłowa nazwa pola „%1” w „%2”.</translation>
    </message>
    <message>
        <source>Invalid field change &quot;%1&quot;: the new name is missing.</source>
        <translation>Nieprawidłowa zmiana pola „%1”: brak nowej nazwy.</translation>
    </message>
    <message>
        <source>Cannot open the memo file %1: %2</source>
        <translation>Nie można otworzyć pliku memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (too short).</source>
        <translation>Plik memo %1 jest uszkodzony (za krótki).</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (block size 0).</source>
        <translation>Plik memo %1 jest uszkodzony (rozmiar bloku 0).</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1: %2</source>
        <translation>Nie można utworzyć pliku memo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the memo file %1: %2</source>
        <translation>Nie można zapisać pliku memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 lies outside it).</source>
        <translation>Plik memo %1 jest uszkodzony (wpis %2 leży poza nim).</translation>
    </message>
    <message>
        <source>Cannot read the memo file %1: %2</source>
        <translation>Nie można odczytać pliku memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 is longer than the file).</source>
        <translation>Plik memo %1 jest uszkodzony (wpis %2 jest dłuższy niż plik).</translation>
    </message>
    <message>
        <source>The memo file is not open.</source>
        <translation>Plik memo nie jest otwarty.</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 has no header).</source>
        <translation>Plik memo %1 jest uszkodzony (wpis %2 nie ma nagłówka).</translation>
    </message>
    <message>
        <source>The memo file cannot be written.</source>
        <translation>Nie można zapisać pliku memo.</translation>
    </message>
    <message>
        <source>The memo file %1 would grow beyond 2 GB.</source>
        <translation>Plik memo %1 przekroczyłby 2 GB.</translation>
    </message>
    <message>
        <source>Cannot create the table %1.</source>
        <translation>Nie można utworzyć tabeli %1.</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1.</source>
        <translation>Nie można utworzyć pliku memo %1.</translation>
    </message>
    <message>
        <source>The table has no field %1 to delete.</source>
        <translation>Tabela nie ma pola %1 do usunięcia.</translation>
    </message>
    <message>
        <source>The table has no field %1 to change.</source>
        <translation>Tabela nie ma pola %1 do zmiany.</translation>
    </message>
    <message>
        <source>Cannot read the table %1: %2</source>
        <translation>Nie można odczytać tabeli %1: %2</translation>
    </message>
    <message>
        <source>The table %1 cannot be read. %2</source>
        <translation>Nie można odczytać tabeli %1. %2</translation>
    </message>
    <message>
        <source>The memo file of the table %1 is missing.</source>
        <translation>Brak pliku memo tabeli %1.</translation>
    </message>
    <message>
        <source>Cannot create the table file %1: %2</source>
        <translation>Nie można utworzyć pliku tabeli %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the table file %1: %2</source>
        <translation>Nie można zapisać pliku tabeli %1: %2</translation>
    </message>
    <message>
        <source>Record %1, field %2: %3</source>
        <translation>Rekord %1, pole %2: %3</translation>
    </message>
    <message>
        <source>The work was stopped; the table is unchanged.</source>
        <translation>Praca została przerwana; tabela pozostała bez zmian.</translation>
    </message>
    <message>
        <source>Cannot replace the table file %1.</source>
        <translation>Nie można zastąpić pliku tabeli %1.</translation>
    </message>
    <message>
        <source>Cannot replace the memo file %1.</source>
        <translation>Nie można zastąpić pliku memo %1.</translation>
    </message>
    <message>
        <source>Cannot put the new table file in place of %1.</source>
        <translation>Nie można umieścić nowego pliku tabeli w miejsce %1.</translation>
    </message>
    <message>
        <source>Cannot put the new memo file in place of %1.</source>
        <translation>Nie można umieścić nowego pliku memo w miejsce %1.</translation>
    </message>
    <message>
        <source>The text starting at position %1 has no closing quote.</source>
        <translation>Tekst zaczynający się na pozycji %1 nie ma zamykającego cudzysłowu.</translation>
    </message>
    <message>
        <source>Invalid number at position %1.</source>
        <translation>Nieprawidłowa liczba na pozycji %1.</translation>
    </message>
    <message>
        <source>Unexpected &quot;.&quot; at position %1.</source>
        <translation>Nieoczekiwana „.” na pozycji %1.</translation>
    </message>
    <message>
        <source>Unexpected character &quot;%1&quot; at position %2.</source>
        <translation>Nieoczekiwany znak „%1” na pozycji %2.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot; at position %2.</source>
        <translation>Nieoczekiwane „%1” na pozycji %2.</translation>
    </message>
    <message>
        <source>end of the expression</source>
        <translation>koniec wyrażenia</translation>
    </message>
    <message>
        <source>Operator/operand type mismatch at position %1.</source>
        <translation>Niezgodność typów operatora i operandu na pozycji %1.</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing at position %1.</source>
        <translation>Brak nawiasu zamykającego na pozycji %1.</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot; at position %2.</source>
        <translation>Nieznane pole „%1” na pozycji %2.</translation>
    </message>
    <message>
        <source>Unknown function &quot;%1&quot; at position %2.</source>
        <translation>Nieznana funkcja „%1” na pozycji %2.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for %1 at position %2.</source>
        <translation>Nieprawidłowa liczba argumentów dla %1 na pozycji %2.</translation>
    </message>
    <message>
        <source>Function argument value, type, or count is invalid for %1 at position %2.</source>
        <translation>Nieprawidłowa wartość, typ lub liczba argumentów funkcji %1 na pozycji %2.</translation>
    </message>
    <message>
        <source>The expression is empty.</source>
        <translation>Wyrażenie jest puste.</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file ends inside a quoted cell that begins on line %1.</source>
        <translation>Plik kończy się wewnątrz komórki w cudzysłowie, która zaczyna się w wierszu %1.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds a cell of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Wiersz %1 zawiera komórkę dłuższą niż %n znak — więcej, niż program odczytuje z jednej komórki.</numerusform>
            <numerusform>Wiersz %1 zawiera komórkę dłuższą niż %n znaki — więcej, niż program odczytuje z jednej komórki.</numerusform>
            <numerusform>Wiersz %1 zawiera komórkę dłuższą niż %n znaków — więcej, niż program odczytuje z jednej komórki.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds more than %n cells, more than the program reads from one line.</source>
        <translation>
            <numerusform>Wiersz %1 zawiera więcej niż %n komórkę — więcej, niż program odczytuje z jednego wiersza.</numerusform>
            <numerusform>Wiersz %1 zawiera więcej niż %n komórki — więcej, niż program odczytuje z jednego wiersza.</numerusform>
            <numerusform>Wiersz %1 zawiera więcej niż %n komórek — więcej, niż program odczytuje z jednego wiersza.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>The file holds a header row and no row below it: the project has no case.</source>
        <translation>Plik zawiera wiersz nagłówka, ale pod nim nie ma żadnego wiersza: projekt nie ma przypadków.</translation>
    </message>
    <message>
        <source>Reading definition</source>
        <translation>Odczytywanie definicji</translation>
    </message>
    <message>
        <source>The file holds no header row.</source>
        <translation>Plik nie zawiera wiersza nagłówka.</translation>
    </message>
    <message>
        <source>First pass</source>
        <translation>Pierwszy przebieg</translation>
    </message>
    <message>
        <source>The header row names no column.</source>
        <translation>Wiersz nagłówka nie zawiera nazw kolumn.</translation>
    </message>
    <message>
        <source>Fixing variable names</source>
        <translation>Poprawianie nazw zmiennych</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Tworzenie pliku</translation>
    </message>
    <message>
        <source>Second pass</source>
        <translation>Drugi przebieg</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>Nie można zapisać wiersza %1: %2</translation>
    </message>
    <message>
        <source>Storing data file</source>
        <translation>Zapisywanie pliku danych</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>Loading the data file</source>
        <translation>Wczytywanie pliku danych</translation>
    </message>
    <message>
        <source>The file %1 is not a text file.</source>
        <translation>Plik %1 nie jest plikiem tekstowym.</translation>
    </message>
    <message>
        <source>Number of variables: %1</source>
        <translation>Liczba zmiennych: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows had more cells than the header row; their extra cells were left out.</source>
        <translation>
            <numerusform>%n wiersz miał więcej komórek niż wiersz nagłówka; nadmiarowe komórki pominięto.</numerusform>
            <numerusform>%n wiersze miały więcej komórek niż wiersz nagłówka; nadmiarowe komórki pominięto.</numerusform>
            <numerusform>%n wierszy miało więcej komórek niż wiersz nagłówka; nadmiarowe komórki pominięto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Column %1 of the header row is named by more than %n characters, more than a variable&apos;s name and description take.</source>
        <translation>
            <numerusform>Nazwa kolumny %1 w wierszu nagłówka ma więcej niż %n znak — więcej, niż mieszczą nazwa i opis zmiennej.</numerusform>
            <numerusform>Nazwa kolumny %1 w wierszu nagłówka ma więcej niż %n znaki — więcej, niż mieszczą nazwa i opis zmiennej.</numerusform>
            <numerusform>Nazwa kolumny %1 w wierszu nagłówka ma więcej niż %n znaków — więcej, niż mieszczą nazwa i opis zmiennej.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Nie można utworzyć pliku danych: %1</translation>
    </message>
</context>
<context>
    <name>DialogAnswerer</name>
    <message>
        <source>Tessera Lite</source>
        <translation>Tessera Lite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Read Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>The document %1 of this case could not be read whole:</source>
        <translation>Nie udało się odczytać w całości dokumentu %1 tego przypadku:</translation>
    </message>
    <message>
        <source>Edit it anyway? Saving will replace the stored document with what is shown. Choose No to keep it read-only.</source>
        <translation>Czy mimo to edytować? Zapisanie zastąpi przechowywany dokument tym, co jest wyświetlane. Wybierz Nie, aby pozostawić go tylko do odczytu.</translation>
    </message>
    <message>
        <source> Par %1, Col %2  </source>
        <translation> Akap. %1, Kol. %2  </translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
    <message>
        <source>Case %1 is no longer in the project.</source>
        <translation>Przypadku %1 nie ma już w projekcie.</translation>
    </message>
    <message>
        <source>The document variable %1 is no longer in the project.</source>
        <translation>Zmiennej typu dokument %1 nie ma już w projekcie.</translation>
    </message>
    <message>
        <source>Coded text</source>
        <translation>Zakodowany tekst</translation>
    </message>
    <message>
        <source>Coded Text</source>
        <translation>Zakodowany tekst</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Dim text</source>
        <translation>Przygaś tekst</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Ukryj tekst</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Zamaskuj tekst</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Kolory kodów</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Remove all graphics</source>
        <translation>Usuń wszystkie grafiki</translation>
    </message>
    <message>
        <source>Move text</source>
        <translation>Przenieś tekst</translation>
    </message>
    <message>
        <source>Fix Paragraph</source>
        <translation>Popraw akapit</translation>
    </message>
    <message>
        <source>Code as</source>
        <translation>Koduj jako</translation>
    </message>
    <message>
        <source>The document could not be written into its case:</source>
        <translation>Nie udało się zapisać dokumentu w jego przypadku:</translation>
    </message>
    <message>
        <source>Editing documents</source>
        <translation>Edytowanie dokumentów</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>Czy na pewno usunąć wszystkie grafiki ze wszystkich dokumentów?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Akapit...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Obramowanie...</translation>
    </message>
    <message>
        <source>Tab Stops...</source>
        <translation>Tabulatory...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Wypunktowanie...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Zamień...</translation>
    </message>
    <message>
        <source>Search string not found!</source>
        <translation>Nie znaleziono szukanego ciągu!</translation>
    </message>
    <message>
        <source>The document of this case could not be written:</source>
        <translation>Nie udało się zapisać dokumentu tego przypadku:</translation>
    </message>
    <message>
        <source>Replace All stopped: a document could not be written.</source>
        <translation>Zatrzymano zamianę wszystkich wystąpień: nie udało się zapisać dokumentu.</translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be written:</source>
        <translation>
            <numerusform>Nie udało się zapisać %n dokumentu:</numerusform>
            <numerusform>Nie udało się zapisać %n dokumentów:</numerusform>
            <numerusform>Nie udało się zapisać %n dokumentów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read whole and were left as they were.</source>
        <translation>
            <numerusform>%n dokumentu nie udało się odczytać w całości; pozostawiono go bez zmian.</numerusform>
            <numerusform>%n dokumentów nie udało się odczytać w całości; pozostawiono je bez zmian.</numerusform>
            <numerusform>%n dokumentów nie udało się odczytać w całości; pozostawiono je bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %2 cases; %n documents had been changed.</source>
        <translation>
            <numerusform>Zatrzymano po %1 z %2 przypadków; zmieniono %n dokument.</numerusform>
            <numerusform>Zatrzymano po %1 z %2 przypadków; zmieniono %n dokumenty.</numerusform>
            <numerusform>Zatrzymano po %1 z %2 przypadków; zmieniono %n dokumentów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n zamiana</numerusform>
            <numerusform>%n zamiany</numerusform>
            <numerusform>%n zamian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be changed.</source>
        <translation>
            <numerusform>Nie udało się zmienić %n dokumentu.</numerusform>
            <numerusform>Nie udało się zmienić %n dokumentów.</numerusform>
            <numerusform>Nie udało się zmienić %n dokumentów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Sprawdź pisownię</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Utwórz tabelę</translation>
    </message>
    <message>
        <source>Spell check: %1</source>
        <translation>Sprawdź pisownię: %1</translation>
    </message>
</context>
<context>
    <name>DocumentConversion</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file is too large to be imported.</source>
        <translation>Plik jest zbyt duży, aby go zaimportować.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>Plik nie zawiera tekstu.</translation>
    </message>
    <message>
        <source>The file is no readable RTF.</source>
        <translation>Plik nie jest czytelnym plikiem RTF.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Nie udało się utworzyć folderu tymczasowego do konwersji.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice nie mógł przekonwertować pliku.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is %2.</source>
        <translation>%1 nie jest plikiem tekstowym: to %2.</translation>
    </message>
    <message>
        <source>The import was stopped.</source>
        <translation>Import został zatrzymany.</translation>
    </message>
    <message>
        <source>The PDF file holds no text (only pictures, or nothing).</source>
        <translation>Plik PDF nie zawiera tekstu (tylko obrazy albo nic).</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>Brak dokumentu, do którego można wczytać treść.</translation>
    </message>
    <message>
        <source>A picture is no document.</source>
        <translation>Obraz nie jest dokumentem.</translation>
    </message>
    <message>
        <source>Files of this kind cannot be imported.</source>
        <translation>Plików tego rodzaju nie można importować.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The RTF text is damaged and could not be read whole: %1</source>
        <translation>Tekst RTF jest uszkodzony i nie udało się go odczytać w całości: %1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Odczytywanie %1...</translation>
    </message>
</context>
<context>
    <name>DocumentConversions</name>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
    <message>
        <source>%1 is no document variable.</source>
        <translation>%1 nie jest zmienną typu dokument.</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nieprawidłowa nazwa zmiennej</translation>
    </message>
    <message>
        <source>Cannot store documents in variable %1</source>
        <translation>Nie można zapisać dokumentów w zmiennej %1</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Nie ma zmiennej %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
</context>
<context>
    <name>DocumentExport</name>
    <message>
        <source>One of the files to export already exists in %1.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Jeden z eksportowanych plików już istnieje w %1.<byte value="xd"/>
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>case %1 could not be read: %2</source>
        <translation>nie udało się odczytać przypadku %1: %2</translation>
    </message>
    <message>
        <source>the document of case %1 could not be read: %2</source>
        <translation>nie udało się odczytać dokumentu przypadku %1: %2</translation>
    </message>
    <message>
        <source>One file could not be written:</source>
        <translation>Nie udało się zapisać jednego pliku:</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to export already exist in %1.<byte value="xd"/>
Do you want to replace them?</source>
        <translation>
            <numerusform>%n z eksportowanych plików już istnieje w %1.<byte value="xd"/>
Czy chcesz go zastąpić?</numerusform>
            <numerusform>%n z eksportowanych plików już istnieją w %1.<byte value="xd"/>
Czy chcesz je zastąpić?</numerusform>
            <numerusform>%n z eksportowanych plików już istnieje w %1.<byte value="xd"/>
Czy chcesz je zastąpić?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The export was stopped after %1 of %n cases; the files written until then were kept: %2.</source>
        <translation>
            <numerusform>Eksport zatrzymano po %1 z %n przypadku; pliki zapisane do tego momentu zachowano: %2.</numerusform>
            <numerusform>Eksport zatrzymano po %1 z %n przypadków; pliki zapisane do tego momentu zachowano: %2.</numerusform>
            <numerusform>Eksport zatrzymano po %1 z %n przypadków; pliki zapisane do tego momentu zachowano: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written; the first:</source>
        <translation>
            <numerusform>Nie udało się zapisać %n pliku; pierwszy:</numerusform>
            <numerusform>Nie udało się zapisać %n plików; pierwszy:</numerusform>
            <numerusform>Nie udało się zapisać %n plików; pierwszy:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFilesController</name>
    <message>
        <source>Document File</source>
        <translation>Plik dokumentu</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Documents...</source>
        <translation>Dokumenty...</translation>
    </message>
    <message>
        <source>Cannot drop more than one document</source>
        <translation>Nie można upuścić więcej niż jednego dokumentu</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Nieznane rozszerzenie pliku</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>Czy zastąpić istniejący obraz?</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>Nie można zaimportować %1!</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf);;HTML (*.htm *.html);;Text (*.txt)</source>
        <translation>Tekst sformatowany (*.rtf);;HTML (*.htm *.html);;Tekst (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing document in %1?</source>
        <translation>Czy zastąpić istniejący dokument w %1?</translation>
    </message>
</context>
<context>
    <name>DocumentFindReplace</name>
    <message>
        <source>Search string not found!</source>
        <translation>Nie znaleziono szukanego ciągu!</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n zamiana</numerusform>
            <numerusform>%n zamiany</numerusform>
            <numerusform>%n zamian</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFormats</name>
    <message>
        <source>There is no document to read into.</source>
        <translation>Brak dokumentu, do którego można wczytać treść.</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Nie można zapisać ustawień nowego projektu.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Nie wybrano żadnego pliku.</translation>
    </message>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>Nie można utworzyć tabeli obrazów nowego projektu: %1</translation>
    </message>
    <message>
        <source>No file could be imported: no project was made.</source>
        <translation>Nie udało się zaimportować żadnego pliku: nie utworzono projektu.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
    <message>
        <source>The project has no image variable.</source>
        <translation>Projekt nie ma zmiennej typu obraz.</translation>
    </message>
    <message>
        <source>The project has no document variable.</source>
        <translation>Projekt nie ma zmiennej typu dokument.</translation>
    </message>
    <message>
        <source>%1 of %2 - Extracting &quot;%3&quot;</source>
        <translation>%1 z %2 - Wyodrębnianie &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The following %n files could not be imported:</source>
        <translation>
            <numerusform>Nie udało się zaimportować %n pliku:</numerusform>
            <numerusform>Nie udało się zaimportować następujących %n plików:</numerusform>
            <numerusform>Nie udało się zaimportować następujących %n plików:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentToolBar</name>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indeks dolny</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Wyjustuj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Sprawdź pisownię</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Utwórz tabelę</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Wypunktowanie</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Zmniejsz wcięcie</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Zwiększ wcięcie</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for the interface language or for English: spell checking is off.</source>
        <translation>Nie zainstalowano słownika ortograficznego dla języka interfejsu ani dla angielskiego: sprawdzanie pisowni jest wyłączone.</translation>
    </message>
    <message>
        <source>No spelling dictionary could be read.</source>
        <translation>Nie udało się odczytać żadnego słownika ortograficznego.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
</context>
<context>
    <name>EpubBook</name>
    <message>
        <source>The book is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>Książka jest zbyt duża: jej części po rozpakowaniu przekraczają to, co program odczytuje z pliku tej wielkości.</translation>
    </message>
    <message>
        <source>The file is no EPUB book.</source>
        <translation>Plik nie jest książką EPUB.</translation>
    </message>
    <message>
        <source>The book names no package document.</source>
        <translation>Książka nie wskazuje dokumentu pakietu.</translation>
    </message>
    <message>
        <source>The book has too many parts.</source>
        <translation>Książka ma zbyt wiele części.</translation>
    </message>
    <message>
        <source>The book&apos;s reading order is empty.</source>
        <translation>Kolejność czytania książki jest pusta.</translation>
    </message>
    <message>
        <source>The book lacks its part %1.</source>
        <translation>W książce brakuje części %1.</translation>
    </message>
    <message>
        <source>The book is damaged: %1</source>
        <translation>Książka jest uszkodzona: %1</translation>
    </message>
    <message>
        <source>The book cannot be opened: %1</source>
        <translation>Nie można otworzyć książki: %1</translation>
    </message>
    <message>
        <source>The book&apos;s package document is damaged: %1</source>
        <translation>Dokument pakietu książki jest uszkodzony: %1</translation>
    </message>
    <message>
        <source>The book refers to a part outside itself: %1</source>
        <translation>Książka odwołuje się do części spoza siebie: %1</translation>
    </message>
</context>
<context>
    <name>Ethnograph</name>
    <message>
        <source>The folder %1 holds no numbered-lines file (.NUM).</source>
        <translation>Folder %1 nie zawiera pliku z numerowanymi wierszami (.NUM).</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Księga kodów</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Nie można zapisać dokumentu %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole line and were left out.</source>
        <translation>
            <numerusform>%1: ostatni %n bajt nie tworzy całego wiersza i został pominięty.</numerusform>
            <numerusform>%1: ostatnie %n bajty nie tworzą całego wiersza i zostały pominięte.</numerusform>
            <numerusform>%1: ostatnich %n bajtów nie tworzy całego wiersza i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole segment and were left out.</source>
        <translation>
            <numerusform>%1: ostatni %n bajt nie tworzy całego segmentu i został pominięty.</numerusform>
            <numerusform>%1: ostatnie %n bajty nie tworzą całego segmentu i zostały pominięte.</numerusform>
            <numerusform>%1: ostatnich %n bajtów nie tworzy całego segmentu i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 on lines %3 to %4 (the document has %n lines)</source>
        <translation>
            <numerusform>%1: %2 w wierszach od %3 do %4 (dokument ma %n wiersz)</numerusform>
            <numerusform>%1: %2 w wierszach od %3 do %4 (dokument ma %n wiersze)</numerusform>
            <numerusform>%1: %2 w wierszach od %3 do %4 (dokument ma %n wierszy)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportGridToSpss</name>
    <message>
        <source>Error exporting file</source>
        <translation>Błąd eksportu pliku</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a PDF document</source>
        <translation>dokument PDF</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>obraz PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>obraz JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>obraz GIF</translation>
    </message>
    <message>
        <source>an Office 97-2003 file (Word, Excel or PowerPoint)</source>
        <translation>plik pakietu Office 97-2003 (Word, Excel lub PowerPoint)</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>baza danych SQLite</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>archiwum RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>archiwum 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>archiwum gzip</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>dokument RTF</translation>
    </message>
    <message>
        <source>a comma-separated table</source>
        <translation>tabela rozdzielana przecinkami</translation>
    </message>
    <message>
        <source>a tab-separated table</source>
        <translation>tabela rozdzielana tabulatorami</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>plik tekstowy</translation>
    </message>
    <message>
        <source>an Excel workbook</source>
        <translation>skoroszyt Excel</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet</source>
        <translation>arkusz kalkulacyjny OpenDocument</translation>
    </message>
    <message>
        <source>a Word document</source>
        <translation>dokument Word</translation>
    </message>
    <message>
        <source>an OpenDocument text</source>
        <translation>tekst OpenDocument</translation>
    </message>
    <message>
        <source>a PowerPoint presentation</source>
        <translation>prezentacja PowerPoint</translation>
    </message>
    <message>
        <source>an EPUB book</source>
        <translation>książka EPUB</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>strona internetowa</translation>
    </message>
    <message>
        <source>an XML file</source>
        <translation>plik XML</translation>
    </message>
    <message>
        <source>an SPSS data file</source>
        <translation>plik danych SPSS</translation>
    </message>
    <message>
        <source>a Stata data file</source>
        <translation>plik danych Stata</translation>
    </message>
    <message>
        <source>a DBF table</source>
        <translation>tabela DBF</translation>
    </message>
    <message>
        <source>an Access database</source>
        <translation>baza danych Access</translation>
    </message>
    <message>
        <source>a Triple-S survey file</source>
        <translation>plik ankiety Triple-S</translation>
    </message>
    <message>
        <source>a RIS reference file</source>
        <translation>plik bibliografii RIS</translation>
    </message>
    <message>
        <source>a REFI-QDA project</source>
        <translation>projekt REFI-QDA</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>archiwum ZIP</translation>
    </message>
    <message>
        <source>a binary file</source>
        <translation>plik binarny</translation>
    </message>
</context>
<context>
    <name>FontFormatDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pkt</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Indeks górny</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indeks dolny</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Wyróżnienie:</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
</context>
<context>
    <name>FormatColourBox</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
</context>
<context>
    <name>GridOutput</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>The table has more rows or columns than an Excel 2007 file holds.</source>
        <translation>Tabela ma więcej wierszy lub kolumn, niż mieści plik Excel 2007.</translation>
    </message>
    <message>
        <source>Cannot create the file %1.</source>
        <translation>Nie można utworzyć pliku %1.</translation>
    </message>
    <message>
        <source>The table has more than 65,536 rows or 256 columns, more than an Excel 97-2003 file holds. Save it as Excel 2007 instead.</source>
        <translation>Tabela ma ponad 65 536 wierszy lub 256 kolumn, czyli więcej, niż mieści plik Excel 97-2003. Zapisz ją w formacie Excel 2007.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Sorting &amp; Resizing Grid</source>
        <translation>Sortowanie &amp; dopasowywanie siatki</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessera Help</source>
        <translation>Pomoc programu Tessera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Początek</translation>
    </message>
</context>
<context>
    <name>HitExport</name>
    <message>
        <source>RECORD</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CASE</translation>
    </message>
    <message>
        <source>CODER</source>
        <translation>CODER</translation>
    </message>
    <message>
        <source>CODEDATE</source>
        <translation>CODEDATE</translation>
    </message>
    <message>
        <source>NBWORDS</source>
        <translation>NBWORDS</translation>
    </message>
    <message>
        <source>PCTWORDS</source>
        <translation>PCTWORDS</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENT</translation>
    </message>
    <message>
        <source>%1 (case %2): %3</source>
        <translation>%1 (przypadek %2): %3</translation>
    </message>
    <message>
        <source>the coded area of the picture cannot be read</source>
        <translation>nie można odczytać zakodowanego obszaru obrazu</translation>
    </message>
    <message>
        <source>the coded area cannot be stored: %1</source>
        <translation>nie można zapisać zakodowanego obszaru: %1</translation>
    </message>
</context>
<context>
    <name>HitListWindow</name>
    <message>
        <source>Code selected hit</source>
        <translation>Zakoduj zaznaczone trafienie</translation>
    </message>
    <message>
        <source>Code all hits</source>
        <translation>Zakoduj wszystkie trafienia</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Wiele wierszy</translation>
    </message>
    <message>
        <source>Hit not found: %1</source>
        <translation>Nie znaleziono trafienia: %1</translation>
    </message>
    <message>
        <source>The hit was not coded.</source>
        <translation>Trafienie nie zostało zakodowane.</translation>
    </message>
    <message>
        <source>Coding...</source>
        <translation>Kodowanie...</translation>
    </message>
    <message numerus="yes">
        <source>The search was stopped after %n cases: %1</source>
        <translation>
            <numerusform>Wyszukiwanie zatrzymano po %n przypadku: %1</numerusform>
            <numerusform>Wyszukiwanie zatrzymano po %n przypadkach: %1</numerusform>
            <numerusform>Wyszukiwanie zatrzymano po %n przypadkach: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits found so far.</source>
        <translation>
            <numerusform>dotąd znaleziono %n trafienie.</numerusform>
            <numerusform>dotąd znaleziono %n trafienia.</numerusform>
            <numerusform>dotąd znaleziono %n trafień.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HitTableSearch</name>
    <message>
        <source>Search table</source>
        <translation>Szukaj w tabeli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Find next occurence</source>
        <translation>Znajdź następne wystąpienie</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Find previous occurence</source>
        <translation>Znajdź poprzednie wystąpienie</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>(%1 z %2)</translation>
    </message>
</context>
<context>
    <name>HyperResearch</name>
    <message>
        <source>The number of annotations &quot;%1&quot; is not a number: the annotations are left out.</source>
        <translation>Liczba adnotacji &quot;%1&quot; nie jest liczbą: adnotacje zostały pominięte.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends after %n of its annotations.</source>
        <translation>
            <numerusform>Plik kończy się po %n adnotacji.</numerusform>
            <numerusform>Plik kończy się po %n adnotacjach.</numerusform>
            <numerusform>Plik kończy się po %n adnotacjach.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: the position &quot;%3&quot; of %4 cannot be read</source>
        <translation>%1, %2: nie można odczytać pozycji &quot;%3&quot; elementu %4</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Księga kodów</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>%1: a text coding of %2 on a picture is not placed</source>
        <translation>%1: nie umieszczono kodowania tekstu %2 na obrazie</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>Nie można zaimportować %1: %2</translation>
    </message>
    <message>
        <source>%1: a picture coding of %2 on a text is not placed</source>
        <translation>%1: nie umieszczono kodowania obrazu %2 w tekście</translation>
    </message>
    <message>
        <source>%1: %2 at %3 lies outside the document</source>
        <translation>%1: %2 w pozycji %3 wykracza poza dokument</translation>
    </message>
    <message>
        <source>Cannot match segment</source>
        <translation>Nie można dopasować segmentu</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Nie można zapisać dokumentu %1: %2</translation>
    </message>
    <message>
        <source>None of the study&apos;s sources could be imported: no project was made.</source>
        <translation>Nie udało się zaimportować żadnego ze źródeł badania: nie utworzono projektu.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: the source file was not found; %n codings not placed</source>
        <translation>
            <numerusform>%1, %2: nie znaleziono pliku źródłowego; nie umieszczono %n kodowania</numerusform>
            <numerusform>%1, %2: nie znaleziono pliku źródłowego; nie umieszczono %n kodowań</numerusform>
            <numerusform>%1, %2: nie znaleziono pliku źródłowego; nie umieszczono %n kodowań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n codings not placed</source>
        <translation>
            <numerusform>%1: nie umieszczono %n kodowania</numerusform>
            <numerusform>%1: nie umieszczono %n kodowań</numerusform>
            <numerusform>%1: nie umieszczono %n kodowań</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageStore</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file is no picture this program reads.</source>
        <translation>Plik nie jest obrazem, który ten program potrafi odczytać.</translation>
    </message>
    <message>
        <source>The picture could not be converted.</source>
        <translation>Nie udało się przekonwertować obrazu.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>Nie można zaimportować %1!</translation>
    </message>
    <message>
        <source>The picture table is not open.</source>
        <translation>Tabela obrazów nie jest otwarta.</translation>
    </message>
    <message>
        <source>No picture is current.</source>
        <translation>Brak bieżącego obrazu.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Kategoria: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Kod: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Data: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Koder: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Komentarz: &lt;/B&gt;%1</translation>
    </message>
</context>
<context>
    <name>ImportDispatch</name>
    <message>
        <source>Unknown file extension</source>
        <translation>Nieznane rozszerzenie pliku</translation>
    </message>
    <message>
        <source>The import of %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.</source>
        <translation>Nie udało się zaimportować pliku %1.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i %n więcej.</numerusform>
            <numerusform>... i %n więcej.</numerusform>
            <numerusform>... i %n więcej.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSupport</name>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>Nie można utworzyć tabeli obrazów nowego projektu: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>Nie można zaimportować %1: %2</translation>
    </message>
    <message>
        <source>The codings of %1 cannot be stored: %2</source>
        <translation>Nie można zapisać kodowań %1: %2</translation>
    </message>
    <message>
        <source>Not everything could be imported:</source>
        <translation>Nie wszystko udało się zaimportować:</translation>
    </message>
    <message>
        <source>The document&apos;s external entity %1 (%2) was not read.</source>
        <translation>Nie odczytano zewnętrznej encji %1 (%2) dokumentu.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be read (%2 bytes).</source>
        <translation>%1 jest zbyt duży, by go odczytać (%2 B).</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: %1 (line %2)</source>
        <translation>Plik nie jest poprawnie sformułowanym XML: %1 (wiersz %2)</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Nie można utworzyć pliku danych: %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is too large to be a settings file.</source>
        <translation>Plik ustawień %1 jest zbyt duży jak na plik ustawień.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Nie można odczytać pliku ustawień %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Nie można zapisać pliku ustawień %1: %2</translation>
    </message>
</context>
<context>
    <name>LabelOrder</name>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>The labels could not be put in this order.</source>
        <translation>Nie udało się ustawić etykiet w tej kolejności.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>Nie udało się zapisać przypadków.</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>Problem initializing language file</source>
        <translation>Problem z inicjalizacją pliku języka</translation>
    </message>
</context>
<context>
    <name>LaunchersController</name>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtr...</translation>
    </message>
    <message>
        <source>Code Filter...</source>
        <translation>Filtr kodów...</translation>
    </message>
    <message>
        <source>Filter Cases...</source>
        <translation>Filtruj przypadki...</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Wykres...</translation>
    </message>
    <message>
        <source>Text Retrieval...</source>
        <translation>Wyszukiwanie tekstu...</translation>
    </message>
    <message>
        <source>Coding Retrieval...</source>
        <translation>Wyszukiwanie kodów...</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Wyszukaj segmenty...</translation>
    </message>
    <message>
        <source>List Comments...</source>
        <translation>Lista komentarzy...</translation>
    </message>
    <message>
        <source>Coding Overview</source>
        <translation>Przegląd kodowań</translation>
    </message>
    <message>
        <source>Coding Frequency...</source>
        <translation>Częstość kodów...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Tessera Home Page</source>
        <translation>Strona główna Tessera</translation>
    </message>
    <message>
        <source>Norvane Research Home Page</source>
        <translation>Strona główna Norvane Research</translation>
    </message>
    <message>
        <source>What&apos;s New in v5.0...</source>
        <translation>Co nowego w wersji 5.0...</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Aktualizacja przez Internet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>No code to retrieve!</source>
        <translation>Brak kodów do wyszukania!</translation>
    </message>
    <message>
        <source>Document Overview</source>
        <translation>Przegląd dokumentu</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tessera 5 already running!</source>
        <translation>Tessera 5 jest już uruchomiona!</translation>
    </message>
</context>
<context>
    <name>MainWindowServices</name>
    <message>
        <source>Codings cannot be removed here.</source>
        <translation>Tutaj nie można usuwać kodowań.</translation>
    </message>
    <message>
        <source>Pictures cannot be coded here.</source>
        <translation>Tutaj nie można kodować obrazów.</translation>
    </message>
</context>
<context>
    <name>MarkLayout</name>
    <message>
        <source>time stamp: </source>
        <translation>znacznik czasu: </translation>
    </message>
    <message>
        <source>another case</source>
        <translation>inny przypadek</translation>
    </message>
    <message>
        <source>code mark</source>
        <translation>znacznik kodu</translation>
    </message>
    <message>
        <source>a text location</source>
        <translation>miejsce w tekście</translation>
    </message>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Kategoria: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Kod: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Data: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Koder: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Komentarz: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategoria: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Kod: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Coder: %1</source>
        <translation>Koder: %1</translation>
    </message>
    <message>
        <source>web page: %1</source>
        <translation>strona WWW: %1</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>plik: %1</translation>
    </message>
    <message>
        <source>geographic location: %1</source>
        <translation>lokalizacja geograficzna: %1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Latitude: &lt;/B&gt;%1&lt;B&gt;     Longitude: &lt;/B&gt;%2</source>
        <translation>&lt;B&gt;Szerokość: &lt;/B&gt;%1&lt;B&gt;     Długość: &lt;/B&gt;%2</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Nieznane %1</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;CTRL + click&lt;/B&gt; to jump to %1</source>
        <translation>Naciśnij &lt;B&gt;CTRL + klik&lt;/B&gt;, aby przejść do: %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>%1 could not be finished: there was not enough memory. Nothing was changed.</source>
        <translation>%1 – nie udało się ukończyć: za mało pamięci. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>%1 could not be finished: an unexpected error occurred. Nothing was changed.</source>
        <translation>%1 – nie udało się ukończyć: wystąpił nieoczekiwany błąd. Niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>There is nothing to draw.</source>
        <translation>Nie ma nic do narysowania.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>N6</name>
    <message>
        <source>%1: passage (%2 . %3) of %4</source>
        <translation>%1: fragment (%2 . %3) z %4</translation>
    </message>
    <message>
        <source>Reading the N6 project</source>
        <translation>Odczytywanie projektu N6</translation>
    </message>
    <message>
        <source>The N6 project has no document list (DATABASE\DOCSYS) beside %1.</source>
        <translation>Projekt N6 nie ma listy dokumentów (DATABASE\DOCSYS) obok %1.</translation>
    </message>
    <message>
        <source>The index system (DATABASE\IndexSys) cannot be read: no codes were imported. %1</source>
        <translation>Nie można odczytać systemu indeksów (DATABASE\IndexSys): nie zaimportowano żadnych kodów. %1</translation>
    </message>
    <message>
        <source>%1: its memo %2 is missing</source>
        <translation>%1: brak notatki %2</translation>
    </message>
    <message>
        <source>Document %1: its file %2 is missing</source>
        <translation>Dokument %1: brak pliku %2</translation>
    </message>
    <message>
        <source>The N6 project lists no document whose file is there.</source>
        <translation>Projekt N6 nie zawiera żadnego dokumentu, którego plik byłby dostępny.</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>Document %1: %2</source>
        <translation>Dokument %1: %2</translation>
    </message>
    <message>
        <source>Document %1 could not be read whole: %2</source>
        <translation>Nie udało się odczytać całego dokumentu %1: %2</translation>
    </message>
    <message>
        <source>Document %1 is listed more than once: its passages went to its first case</source>
        <translation>Dokument %1 występuje więcej niż raz: jego fragmenty trafiły do pierwszego przypadku</translation>
    </message>
    <message>
        <source>the document has no text units</source>
        <translation>dokument nie ma jednostek tekstu</translation>
    </message>
    <message>
        <source>its units are no numbers</source>
        <translation>jego jednostki nie są liczbami</translation>
    </message>
    <message>
        <source>its last unit comes before its first</source>
        <translation>jego ostatnia jednostka poprzedza pierwszą</translation>
    </message>
    <message>
        <source>beyond the units that could be read</source>
        <translation>poza jednostkami, które udało się odczytać</translation>
    </message>
    <message>
        <source>beyond the end of the document&apos;s text</source>
        <translation>poza końcem tekstu dokumentu</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Nie można zapisać dokumentu %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>beyond the document&apos;s %n units</source>
        <translation>
            <numerusform>poza zakresem dokumentu, który ma %n jednostkę</numerusform>
            <numerusform>poza zakresem dokumentu, który ma %n jednostki</numerusform>
            <numerusform>poza zakresem dokumentu, który ma %n jednostek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such document was imported</source>
        <translation>%1: nie zaimportowano takiego dokumentu</translation>
    </message>
</context>
<context>
    <name>NVivo</name>
    <message>
        <source>Documents folder not found!</source>
        <translation>Nie znaleziono folderu Documents!</translation>
    </message>
    <message>
        <source>Nodes folder not found!</source>
        <translation>Nie znaleziono folderu Nodes!</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>Import %1 nie powiódł się!</translation>
    </message>
    <message>
        <source>  Importing documents</source>
        <translation>  Importowanie dokumentów</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>%1: a picture of that name was imported already</source>
        <translation>%1: obraz o tej nazwie został już zaimportowany</translation>
    </message>
    <message>
        <source>  Importing nodes</source>
        <translation>  Importowanie węzłów</translation>
    </message>
    <message>
        <source>%1 is no node report: its first line holds no &quot;%2&quot;</source>
        <translation>%1 nie jest raportem węzłów: jego pierwszy wiersz nie zawiera &quot;%2&quot;</translation>
    </message>
    <message>
        <source>  Assigning codes</source>
        <translation>  Przypisywanie kodów</translation>
    </message>
    <message>
        <source>Assigning codes: %1</source>
        <translation>Przypisywanie kodów: %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be read back.</source>
        <translation>Nie można ponownie odczytać dokumentu %1.</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Nie można zapisać dokumentu %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no exported document or picture: no project was made.</source>
        <translation>Folder %1 nie zawiera wyeksportowanych dokumentów ani obrazów: nie utworzono projektu.</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>Nie można zapisać ustawień nowego projektu: %1</translation>
    </message>
    <message>
        <source>  DONE!    Documents Imported: %1    Codes imported: %2    Coding assigned: %3     Coding not found: %4     Time: %5</source>
        <translation>  GOTOWE!    Zaimportowane dokumenty: %1    Zaimportowane kody: %2    Przypisane kodowania: %3     Nieznalezione kodowania: %4     Czas: %5</translation>
    </message>
    <message>
        <source>Document not found: %1</source>
        <translation>Nie znaleziono dokumentu: %1</translation>
    </message>
    <message>
        <source>Number of codes: %1</source>
        <translation>Liczba kodów: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Kod: %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Dokument: %1</translation>
    </message>
    <message>
        <source>Paragraph : %1</source>
        <translation>Akapit: %1</translation>
    </message>
    <message>
        <source>Text: &quot;%1&quot;</source>
        <translation>Tekst: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>OdsSheet</name>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Skoroszyt nie zawiera takiego arkusza.</translation>
    </message>
    <message>
        <source>Cannot read this ODS file!</source>
        <translation>Nie można odczytać tego pliku ODS!</translation>
    </message>
    <message>
        <source>This ODS file holds no sheet.</source>
        <translation>Ten plik ODS nie zawiera żadnego arkusza.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>Nie można odczytać arkusza %1: %2</translation>
    </message>
</context>
<context>
    <name>OfficeConversion</name>
    <message>
        <source>Install the packages libreoffice-writer-nogui and libreoffice-impress-nogui.</source>
        <translation>Zainstaluj pakiety libreoffice-writer-nogui i libreoffice-impress-nogui.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Nie udało się utworzyć folderu tymczasowego do konwersji.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Nie udało się odczytać pliku.</translation>
    </message>
    <message>
        <source>LibreOffice could not be started.</source>
        <translation>Nie udało się uruchomić LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice did not finish the conversion in time.</source>
        <translation>LibreOffice nie ukończył konwersji w wyznaczonym czasie.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Nie można zapisać przekonwertowanego pliku.</translation>
    </message>
    <message>
        <source>LibreOffice not found!  Cannot import %1 files</source>
        <translation>Nie znaleziono LibreOffice!  Nie można zaimportować plików %1</translation>
    </message>
    <message>
        <source>File %1 is not supported.</source>
        <translation>Plik %1 nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>File %1 already exists.</source>
        <translation>Plik %1 już istnieje.</translation>
    </message>
    <message>
        <source>Error converting file %1.</source>
        <translation>Błąd konwersji pliku %1.</translation>
    </message>
    <message>
        <source>Converting %1 with LibreOffice...</source>
        <translation>Konwertowanie %1 za pomocą LibreOffice...</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>Konwersja została zatrzymana.</translation>
    </message>
    <message>
        <source>%1 could not be converted.</source>
        <translation>Nie można przekonwertować %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
</context>
<context>
    <name>OfficeDocuments</name>
    <message>
        <source>No word processor is available to convert the file.</source>
        <translation>Brak edytora tekstu, który mógłby przekonwertować plik.</translation>
    </message>
</context>
<context>
    <name>OldFormatConversion</name>
    <message>
        <source>%1 not found!</source>
        <translation>Nie znaleziono %1!</translation>
    </message>
    <message>
        <source>The field %1 is of a kind that cannot be converted; it is left out.</source>
        <translation>Pole %1 ma typ, którego nie można przekonwertować; zostało pominięte.</translation>
    </message>
    <message>
        <source>Error importing %1 for case #%2.</source>
        <translation>Błąd importu %1 dla przypadku nr %2.</translation>
    </message>
    <message>
        <source>The converted project could not be written into %1.</source>
        <translation>Nie udało się zapisać przekonwertowanego projektu w %1.</translation>
    </message>
    <message>
        <source>The case table has no case id field.</source>
        <translation>Tabela przypadków nie ma pola identyfikatora przypadku.</translation>
    </message>
    <message>
        <source>A case refused its new id.</source>
        <translation>Jeden z przypadków nie przyjął nowego identyfikatora.</translation>
    </message>
    <message>
        <source>Converting project - Step #%1</source>
        <translation>Konwersja projektu - krok nr %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>ASCII file (*.txt)</source>
        <translation>Plik ASCII (*.txt)</translation>
    </message>
    <message>
        <source>Tab delimited (*.tab)</source>
        <translation>Rozdzielany tabulatorami (*.tab)</translation>
    </message>
    <message>
        <source>Comma delimited (*.csv)</source>
        <translation>Rozdzielany przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Excel 97-2003 (*.xls)</source>
        <translation>Excel 97-2003 (*.xls)</translation>
    </message>
    <message>
        <source>Excel 2007 (*.xlsx)</source>
        <translation>Excel 2007 (*.xlsx)</translation>
    </message>
    <message>
        <source>MS Word (*.doc)</source>
        <translation>MS Word (*.doc)</translation>
    </message>
    <message>
        <source>HTML file (*.htm *.html)</source>
        <translation>Plik HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>XML file (*.xml)</source>
        <translation>Plik XML (*.xml)</translation>
    </message>
    <message>
        <source>SPSS file (*.sav)</source>
        <translation>Plik SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Stata 8 to 12 (*.dta)</source>
        <translation>Stata 8 do 12 (*.dta)</translation>
    </message>
    <message>
        <source>Stata 13 (*.dta)</source>
        <translation>Stata 13 (*.dta)</translation>
    </message>
    <message>
        <source>Stata 14 &amp; 15 (*.dta)</source>
        <translation>Stata 14 &amp; 15 (*.dta)</translation>
    </message>
    <message>
        <source>Tessera Chart (*.LMX)</source>
        <translation>Wykres Tessera (*.LMX)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Mapa bitowa Windows (*.BMP)</translation>
    </message>
    <message>
        <source>Windows Meta File (*.WMF)</source>
        <translation>Metaplik Windows (*.WMF)</translation>
    </message>
    <message>
        <source>Windows Enhanced Meta File (*.EMF)</source>
        <translation>Rozszerzony metaplik Windows (*.EMF)</translation>
    </message>
    <message>
        <source>PNG file (*.PNG)</source>
        <translation>Plik PNG (*.PNG)</translation>
    </message>
    <message>
        <source>JPeg file (*.JPG *.JPEG)</source>
        <translation>Plik JPEG (*.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>SVG file (*.SVG)</source>
        <translation>Plik SVG (*.SVG)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Mapa bitowa Windows (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Tytuł wydruku</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Nie udało się wydrukować tabeli.</translation>
    </message>
    <message>
        <source>This build cannot write SPSS files yet.</source>
        <translation>Ta wersja nie potrafi jeszcze zapisywać plików SPSS.</translation>
    </message>
    <message>
        <source>This build cannot write Stata files yet.</source>
        <translation>Ta wersja nie potrafi jeszcze zapisywać plików Stata.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.</source>
        <translation>
            <numerusform>%n komórka zawierała ponad 32 767 znaków (najwięcej, ile mieści komórka arkusza) i została obcięta.</numerusform>
            <numerusform>%n komórki zawierały ponad 32 767 znaków (najwięcej, ile mieści komórka arkusza) i zostały obcięte.</numerusform>
            <numerusform>%n komórek zawierało ponad 32 767 znaków (najwięcej, ile mieści komórka arkusza) i zostały obcięte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to open the file?</source>
        <translation>Czy otworzyć plik?</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Brak obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Brak obrazu do wydrukowania.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować obrazu.</translation>
    </message>
</context>
<context>
    <name>PanesController</name>
    <message>
        <source>Garbage</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Hide Code Panel</source>
        <translation>Ukryj panel kodów</translation>
    </message>
    <message>
        <source>Hide Variable Panel</source>
        <translation>Ukryj panel zmiennych</translation>
    </message>
    <message>
        <source> CASES:</source>
        <translation> PRZYPADKI:</translation>
    </message>
    <message>
        <source>Open/close section</source>
        <translation>Otwórz/zamknij sekcję</translation>
    </message>
    <message>
        <source>Maximize/restore window</source>
        <translation>Maksymalizuj/przywróć okno</translation>
    </message>
    <message>
        <source> VARIABLES</source>
        <translation> ZMIENNE</translation>
    </message>
    <message>
        <source> CODES</source>
        <translation> KODY</translation>
    </message>
    <message>
        <source>Open/close window</source>
        <translation>Otwórz/zamknij okno</translation>
    </message>
</context>
<context>
    <name>ParagraphFormatDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Akapit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Wyśrodkowanie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Wyjustowanie</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Wcięcia</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Z lewej:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Z prawej:</translation>
    </message>
    <message>
        <source>First line:</source>
        <translation>Pierwszy wiersz:</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedyncze</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 wiersza</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójne</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Co najmniej</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Dokładnie</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wielokrotne</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Przed:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Po:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlinia:</translation>
    </message>
    <message>
        <source>At:</source>
        <translation>Co:</translation>
    </message>
    <message>
        <source> lines</source>
        <translation> wiersza</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>The old text file %1 cannot be removed.</source>
        <translation>Nie można usunąć starego pliku tekstowego %1.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>pdftotext not found!  Cannot import PDF files. Install the package poppler-utils.</source>
        <translation>Nie znaleziono pdftotext!  Nie można importować plików PDF. Zainstaluj pakiet poppler-utils.</translation>
    </message>
    <message>
        <source>pdftotext stopped or did not finish in time.</source>
        <translation>Program pdftotext zatrzymał się lub nie zakończył pracy w wyznaczonym czasie.</translation>
    </message>
    <message>
        <source>The PDF file could not be read: it is damaged, protected by a password, or no PDF.</source>
        <translation>Nie udało się odczytać pliku PDF: jest uszkodzony, chroniony hasłem lub nie jest plikiem PDF.</translation>
    </message>
    <message>
        <source>The text pdftotext gave could not be read.</source>
        <translation>Nie udało się odczytać tekstu zwróconego przez pdftotext.</translation>
    </message>
    <message>
        <source>ERROR! Cannot import %1</source>
        <translation>BŁĄD! Nie można zaimportować %1</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>brak obrazu</translation>
    </message>
</context>
<context>
    <name>PictureOutput</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Brak obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Unknown chart format.</source>
        <translation>Nieznany format wykresu.</translation>
    </message>
</context>
<context>
    <name>PicturesController</name>
    <message>
        <source>Paste Bitmap</source>
        <translation>Wklej mapę bitową</translation>
    </message>
    <message>
        <source>Highlight...</source>
        <translation>Wyróżnij...</translation>
    </message>
    <message>
        <source>The pictures of this project cannot be stored.</source>
        <translation>Nie można zapisać obrazów tego projektu.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>Nie można zaimportować %1!</translation>
    </message>
    <message>
        <source>The pictures no case refers to could not be removed:</source>
        <translation>Nie udało się usunąć obrazów, do których nie odwołuje się żaden przypadek:</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Wszystkie obrazy (*.gif *.jpg *.jpeg *.png *.bmp);;Obraz GIF (*.gif);;Obraz PNG (*.png);;Plik obrazu JPEG (*.jpg);;Plik obrazu JPEG (*.jpeg);;Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Zastosuj kod</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Utwórz kod i zastosuj</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Usuń kody</translation>
    </message>
    <message>
        <source>Remove coding</source>
        <translation>Usuń kodowanie</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Komentarz...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Zmień rozmiar...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Przekoduj na...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Według kodu</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Według kodera</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Zamknij menu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° w lewo</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° w prawo</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Scale...</source>
        <translation>Skaluj...</translation>
    </message>
    <message>
        <source>The area codings could not be stored:</source>
        <translation>Nie udało się zapisać kodowań obszarów:</translation>
    </message>
    <message>
        <source>The picture of this case was not found.</source>
        <translation>Nie znaleziono obrazu tego przypadku.</translation>
    </message>
    <message>
        <source>The picture shown cannot be coded.</source>
        <translation>Wyświetlanego obrazu nie można zakodować.</translation>
    </message>
    <message>
        <source>The coding is no longer in the picture.</source>
        <translation>Kodowanie nie mieści się już w obrazie.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>Nie udało się zapisać obrazu:</translation>
    </message>
    <message>
        <source>The picture could not be stored in this case.</source>
        <translation>Nie udało się zapisać obrazu w tym przypadku.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>Czy zastąpić istniejący obraz?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted.</source>
        <translation>Schowek nie zawiera obrazu, który można wkleić.</translation>
    </message>
    <message>
        <source>Are you sure you want to resize this image?</source>
        <translation>Czy na pewno zmienić rozmiar tego obrazu?</translation>
    </message>
    <message>
        <source>The changed picture could not be stored:</source>
        <translation>Nie udało się zapisać zmienionego obrazu:</translation>
    </message>
</context>
<context>
    <name>PowerPointText</name>
    <message>
        <source>The presentation is damaged: %1</source>
        <translation>Prezentacja jest uszkodzona: %1</translation>
    </message>
    <message>
        <source>The presentation is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>Prezentacja jest zbyt duża: po rozpakowaniu jej części przekraczają to, co program odczytuje z pliku tej wielkości.</translation>
    </message>
    <message>
        <source>The file is no PowerPoint presentation.</source>
        <translation>Plik nie jest prezentacją PowerPoint.</translation>
    </message>
    <message>
        <source>The presentation has too many slides.</source>
        <translation>Prezentacja ma zbyt wiele slajdów.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Nie udało się utworzyć folderu tymczasowego do konwersji.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the presentation.</source>
        <translation>LibreOffice nie zdołał przekonwertować prezentacji.</translation>
    </message>
    <message>
        <source>The presentation holds no text.</source>
        <translation>Prezentacja nie zawiera tekstu.</translation>
    </message>
    <message>
        <source>The presentation cannot be opened: %1</source>
        <translation>Nie można otworzyć prezentacji: %1</translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>Unable to run %1</source>
        <translation>Nie można uruchomić %1</translation>
    </message>
    <message>
        <source>Internet connection forbidden!</source>
        <translation>Połączenie z Internetem jest zabronione!</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Nie można uruchomić przeglądarki internetowej, aby otworzyć %1.</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>Otwórz &amp;ponownie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The project settings could not be written.</source>
        <translation>Nie udało się zapisać ustawień projektu.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Czy zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Tessera Lite </source>
        <translation>Tessera Lite </translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Otwieranie %1</translation>
    </message>
    <message>
        <source>The project properties could not be read: %1</source>
        <translation>Nie udało się odczytać właściwości projektu: %1</translation>
    </message>
    <message>
        <source>The variable structure of this project is damaged in places:</source>
        <translation>Struktura zmiennych tego projektu jest miejscami uszkodzona:</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 jest tylko do odczytu: zmiany można zapisać tylko poleceniem Zapisz jako.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Tessera projects (*.tsp *.nvz)</source>
        <translation>Projekty Tessera (*.tsp *.nvz)</translation>
    </message>
    <message>
        <source>%1 is %2, not a Tessera project (.tsp or .nvz): it cannot be opened here.</source>
        <translation>%1 to %2, a nie projekt Tessera (.tsp lub .nvz): nie można go tu otworzyć.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Recovering the last project</source>
        <translation>Odzyskiwanie ostatniego projektu</translation>
    </message>
    <message>
        <source>Case not found!</source>
        <translation>Nie znaleziono przypadku!</translation>
    </message>
    <message>
        <source>The project could not be saved. Its working files are kept in %1; Tessera offers to recover them at the next start.</source>
        <translation>Nie udało się zapisać projektu. Jego pliki robocze zachowano w %1; przy następnym uruchomieniu Tessera zaproponuje ich odzyskanie.</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Nie udało się zapisać ustawień programu: %1</translation>
    </message>
    <message>
        <source>The thesaurus could not be saved: %1</source>
        <translation>Nie udało się zapisać tezaurusa: %1</translation>
    </message>
    <message>
        <source>The data file could not be packed completely:</source>
        <translation>Nie udało się w pełni spakować pliku danych:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Tessera Lite (*.TSP)</source>
        <translation>Tessera Lite (*.TSP)</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Przywróć...</translation>
    </message>
    <message>
        <source>Program Setup...</source>
        <translation>Ustawienia programu...</translation>
    </message>
    <message>
        <source>The project was converted from an older format; some values could not be taken along:</source>
        <translation>Projekt został przekonwertowany ze starszego formatu; niektórych wartości nie udało się przenieść:</translation>
    </message>
    <message>
        <source>The case ids could not be renewed; the project is unchanged: %1</source>
        <translation>Nie udało się odnowić identyfikatorów przypadków; projekt nie został zmieniony: %1</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>Poczekaj, aż plik zostanie zapisany!</translation>
    </message>
    <message>
        <source>The project has not been saved as a Tessera package yet. Save it now?</source>
        <translation>Projekt nie został jeszcze zapisany jako pakiet Tessera. Zapisać go teraz?</translation>
    </message>
    <message>
        <source>Archive (*.zip)</source>
        <translation>Archiwum (*.zip)</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>Nie udało się zapisać kopii zapasowej %1: %2</translation>
    </message>
    <message>
        <source>Archive file (*.ZIP *.zip)</source>
        <translation>Plik archiwum (*.ZIP *.zip)</translation>
    </message>
    <message>
        <source>Extract ZIP file into which folder</source>
        <translation>Folder, do którego rozpakować plik ZIP</translation>
    </message>
    <message>
        <source>Tessera keeps its working files in %1: choose another folder.</source>
        <translation>Tessera przechowuje pliki robocze w %1: wybierz inny folder.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1?</source>
        <translation>Czy zastąpić %1?</translation>
    </message>
    <message>
        <source>The archive %1 could not be restored: %2</source>
        <translation>Nie udało się przywrócić archiwum %1: %2</translation>
    </message>
    <message>
        <source>Some files could not be saved!<byte value="xd"/>
</source>
        <translation>Nie udało się zapisać niektórych plików!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Please try again!</source>
        <translation><byte value="xd"/>
Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Tessera Lite - %1</source>
        <translation>Tessera Lite - %1</translation>
    </message>
    <message>
        <source>File saving failed for %1: %2</source>
        <translation>Nie udało się zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>%1 recovered!</source>
        <translation>Odzyskano %1!</translation>
    </message>
    <message>
        <source>The current case could not be written: %1</source>
        <translation>Nie udało się zapisać bieżącego przypadku: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links moved with them.</source>
        <translation>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadek nie odzyskał dawnego identyfikatora i zachowuje nowy; jego powiązania przeniesiono razem z nim.</numerusform>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadki nie odzyskały dawnych identyfikatorów i zachowują nowe; ich powiązania przeniesiono razem z nimi.</numerusform>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadków nie odzyskało dawnych identyfikatorów i zachowuje nowe; ich powiązania przeniesiono razem z nimi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links could not follow them: %2</source>
        <translation>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadek nie odzyskał dawnego identyfikatora i zachowuje nowy; jego powiązań nie udało się przenieść: %2</numerusform>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadki nie odzyskały dawnych identyfikatorów i zachowują nowe; ich powiązań nie udało się przenieść: %2</numerusform>
            <numerusform>Nie udało się odnowić wszystkich identyfikatorów przypadków: %1<byte value="xd"/>
%n przypadków nie odzyskało dawnych identyfikatorów i zachowuje nowe; ich powiązań nie udało się przenieść: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite the %1 project?</source>
        <translation>Czy zastąpić projekt %1?</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>Projekt jest obecnie używany przez innego użytkownika lub inną aplikację!</translation>
    </message>
</context>
<context>
    <name>ProjectCreation</name>
    <message>
        <source>The work folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu roboczego %1.</translation>
    </message>
    <message>
        <source>The file %1 of the work folder cannot be deleted.</source>
        <translation>Nie można usunąć pliku %1 z folderu roboczego.</translation>
    </message>
    <message>
        <source>The variable name &quot;%1&quot; is empty or used twice.</source>
        <translation>Nazwa zmiennej &quot;%1&quot; jest pusta lub użyta dwukrotnie.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Zbyt wiele zmiennych - maksymalnie 2030</translation>
    </message>
    <message>
        <source>The new case table is not open.</source>
        <translation>Nowa tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>The import made no case table: no project was made.</source>
        <translation>Import nie utworzył tabeli przypadków: nie utworzono projektu.</translation>
    </message>
    <message>
        <source>The new case table cannot be opened: %1</source>
        <translation>Nie można otworzyć nowej tabeli przypadków: %1</translation>
    </message>
    <message>
        <source>The new structure file does not read: %1</source>
        <translation>Nie można odczytać nowego pliku struktury: %1</translation>
    </message>
    <message>
        <source>The new value-label file does not read: %1</source>
        <translation>Nie można odczytać nowego pliku etykiet wartości: %1</translation>
    </message>
    <message>
        <source>The source of the project cannot be recorded in its settings.</source>
        <translation>Nie można zapisać źródła projektu w jego ustawieniach.</translation>
    </message>
    <message>
        <source>The project cannot be written to %1: %2</source>
        <translation>Nie można zapisać projektu w %1: %2</translation>
    </message>
    <message>
        <source>The project %1 is currently being used by another user or application!</source>
        <translation>Projekt %1 jest obecnie używany przez innego użytkownika lub inną aplikację!</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>Nie można zapisać ustawień nowego projektu: %1</translation>
    </message>
    <message>
        <source>The new case table cannot be read.</source>
        <translation>Nie można odczytać nowej tabeli przypadków.</translation>
    </message>
</context>
<context>
    <name>ProjectLifecycle</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a project.</source>
        <translation>%1 to folder, a nie projekt.</translation>
    </message>
    <message>
        <source>The project %1 cannot be read: %2</source>
        <translation>Nie można odczytać projektu %1: %2</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>Projekt jest obecnie używany przez innego użytkownika lub inną aplikację!</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 jest tylko do odczytu: zmiany można zapisać tylko poleceniem Zapisz jako.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>Nie można zapisywać w folderze %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>No data module.</source>
        <translation>Brak modułu danych.</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format that could not be converted: %2</source>
        <translation>%1 zawiera projekt w starszym formacie, którego nie udało się przekonwertować: %2</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format, which this version cannot open.</source>
        <translation>%1 zawiera projekt w starszym formacie, którego ta wersja nie może otworzyć.</translation>
    </message>
    <message>
        <source>The project settings could not be written: %1</source>
        <translation>Nie udało się zapisać ustawień projektu: %1</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read.</source>
        <translation>Nie można odczytać struktury zmiennych %1.</translation>
    </message>
    <message>
        <source>Tessera was closed without saving the last open file!</source>
        <translation>Tessera została zamknięta bez zapisania ostatnio otwartego pliku!</translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>Nie znaleziono %1!</translation>
    </message>
    <message>
        <source>Do you want to recover file %1</source>
        <translation>Czy chcesz odzyskać plik %1</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table holds %2 cases of %3 bytes each, more than Tessera can hold in memory (at most %4 cases of that size).</source>
        <translation>Projekt %1 nie został otwarty: jego tabela przypadków zawiera %2 przypadków po %3 bajtów, więcej, niż Tessera może przechować w pamięci (najwyżej %4 przypadków tej wielkości).</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table cannot be read. %2</source>
        <translation>Projekt %1 nie został otwarty: nie można odczytać jego tabeli przypadków. %2</translation>
    </message>
    <message>
        <source>The side database %1 was being changed when Tessera closed, and that change could not be undone (%2): the recovered project may show it half done. Opening the project checks the side database and offers to repair it.</source>
        <translation>Pomocnicza baza danych %1 była zmieniana, gdy Tessera została zamknięta, i tej zmiany nie udało się cofnąć (%2): odzyskany projekt może pokazywać ją w połowie wykonaną. Otwarcie projektu sprawdza pomocniczą bazę danych i proponuje jej naprawę.</translation>
    </message>
    <message>
        <source>The new project would hold more cases of %1 bytes each than Tessera can hold in memory when it opens the project (at most %2). No project was made.</source>
        <translation>Nowy projekt zawierałby więcej przypadków po %1 bajtów, niż Tessera może przechować w pamięci przy jego otwieraniu (najwyżej %2). Nie utworzono projektu.</translation>
    </message>
    <message>
        <source>The new project would hold %1 cases of %2 bytes each, more than Tessera can hold in memory when it opens the project (at most %3 cases of that size). No project was made.</source>
        <translation>Nowy projekt zawierałby %1 przypadków po %2 bajtów, więcej, niż Tessera może przechować w pamięci przy jego otwieraniu (najwyżej %3 przypadków tej wielkości). Nie utworzono projektu.</translation>
    </message>
</context>
<context>
    <name>ProjectPackage</name>
    <message>
        <source>The project has no case table in %1: %2 was not written.</source>
        <translation>Projekt nie ma tabeli przypadków w %1: nie zapisano %2.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: no room for its new copy beside it.</source>
        <translation>Nie udało się zapisać pakietu %1: brak miejsca na jego nową kopię obok niego.</translation>
    </message>
    <message>
        <source>The package %1 could not be written.</source>
        <translation>Nie udało się zapisać pakietu %1.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: the new copy could not take its place.</source>
        <translation>Nie udało się zapisać pakietu %1: nowa kopia nie mogła zająć jego miejsca.</translation>
    </message>
    <message>
        <source>The new project has no case table: %1 was not written.</source>
        <translation>Nowy projekt nie ma tabeli przypadków: nie zapisano %1.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked.</source>
        <translation>Nie udało się rozpakować pakietu %1.</translation>
    </message>
    <message>
        <source>%1 is damaged or not a project package: %2</source>
        <translation>%1 jest uszkodzony lub nie jest pakietem projektu: %2</translation>
    </message>
    <message>
        <source>The project %1 was not opened: %2</source>
        <translation>Projekt %1 nie został otwarty: %2</translation>
    </message>
</context>
<context>
    <name>ProjectProp</name>
    <message>
        <source>Please enter a user name.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message>
        <source>A user name or password cannot contain &quot;/&quot; or a tab.</source>
        <translation>Nazwa użytkownika ani hasło nie mogą zawierać znaku &quot;/&quot; ani tabulatora.</translation>
    </message>
    <message>
        <source>There is already a user named %1.</source>
        <translation>Istnieje już użytkownik o nazwie %1.</translation>
    </message>
    <message>
        <source>Email Norvane Research</source>
        <translation>Napisz do Norvane Research</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
</context>
<context>
    <name>Recode</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;brak danych&gt;</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Nie ma zmiennej %1.</translation>
    </message>
    <message>
        <source>%1 cannot be recoded.</source>
        <translation>Nie można przekodować %1.</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Konflikt nazw zmiennych</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nieprawidłowa nazwa zmiennej</translation>
    </message>
    <message>
        <source>Cannot transform a floating point variable into a nominal one!</source>
        <translation>Nie można przekształcić zmiennej zmiennoprzecinkowej w nominalną!</translation>
    </message>
    <message>
        <source>The variable %1 cannot hold the recoded values.</source>
        <translation>Zmienna %1 nie może przechowywać przekodowanych wartości.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cases hold a value without a label and will be emptied. Do you want to continue?</source>
        <translation>
            <numerusform>%n przypadek zawiera wartość bez etykiety i zostanie wyczyszczony. Czy chcesz kontynuować?</numerusform>
            <numerusform>%n przypadki zawierają wartość bez etykiety i zostaną wyczyszczone. Czy chcesz kontynuować?</numerusform>
            <numerusform>%n przypadków zawiera wartość bez etykiety i zostanie wyczyszczonych. Czy chcesz kontynuować?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefiQda</name>
    <message>
        <source>The codebook holds no code.</source>
        <translation>Księga kodów nie zawiera żadnego kodu.</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Plik nie zawiera żadnego elementu XML.</translation>
    </message>
    <message>
        <source>The file holds no codebook (no Codes element).</source>
        <translation>Plik nie zawiera księgi kodów (brak elementu Codes).</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Nie można zapisać ustawień nowego projektu.</translation>
    </message>
    <message>
        <source>its code %1 is not in the codebook</source>
        <translation>jego kodu %1 nie ma w księdze kodów</translation>
    </message>
    <message>
        <source>Extracting QDPX file content</source>
        <translation>Wypakowywanie zawartości pliku QDPX</translation>
    </message>
    <message>
        <source>No temporary folder can be made: %1</source>
        <translation>Nie można utworzyć folderu tymczasowego: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Importing sources</source>
        <translation>Importowanie źródeł</translation>
    </message>
    <message>
        <source>%1: the picture was not imported: %2</source>
        <translation>%1: nie zaimportowano obrazu: %2</translation>
    </message>
    <message>
        <source>its corners are not numbers</source>
        <translation>jego narożniki nie są liczbami</translation>
    </message>
    <message>
        <source>%1: a picture area was not placed: %2</source>
        <translation>%1: nie umieszczono obszaru obrazu: %2</translation>
    </message>
    <message>
        <source>The source %1 cannot be stored: %2</source>
        <translation>Nie można zapisać źródła %1: %2</translation>
    </message>
    <message>
        <source>%1: the PDF was not imported: %2</source>
        <translation>%1: nie zaimportowano pliku PDF: %2</translation>
    </message>
    <message>
        <source>it cannot be written to a temporary file</source>
        <translation>nie można go zapisać w pliku tymczasowym</translation>
    </message>
    <message>
        <source>%1: the plain text was not read: %2</source>
        <translation>%1: nie odczytano zwykłego tekstu: %2</translation>
    </message>
    <message>
        <source>%1: the document was not read: %2</source>
        <translation>%1: nie odczytano dokumentu: %2</translation>
    </message>
    <message>
        <source>%1: the source has no text that could be read; it was not imported</source>
        <translation>%1: źródło nie zawiera tekstu, który można odczytać; nie zostało zaimportowane</translation>
    </message>
    <message>
        <source>the source has no plain text to count its position in</source>
        <translation>źródło nie ma zwykłego tekstu, w którym można by policzyć jego pozycję</translation>
    </message>
    <message>
        <source>its positions are not numbers</source>
        <translation>jego pozycje nie są liczbami</translation>
    </message>
    <message>
        <source>its span %1 to %2 holds no text</source>
        <translation>jego zakres od %1 do %2 nie zawiera tekstu</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: %2</source>
        <translation>%1: nie umieszczono kodowania: %2</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: its text &quot;%2&quot; is not in the document</source>
        <translation>%1: nie umieszczono kodowania: jego tekstu &quot;%2&quot; nie ma w dokumencie</translation>
    </message>
    <message>
        <source>None of the project&apos;s sources could be imported.</source>
        <translation>Nie udało się zaimportować żadnego ze źródeł projektu.</translation>
    </message>
    <message>
        <source>.qde file not found!</source>
        <translation>Nie znaleziono pliku .qde!</translation>
    </message>
    <message>
        <source>The project document %1 cannot be read: %2</source>
        <translation>Nie można odczytać dokumentu projektu %1: %2</translation>
    </message>
    <message>
        <source>the path %1 leads outside the package and was not read</source>
        <translation>ścieżka %1 prowadzi poza pakiet i nie została odczytana</translation>
    </message>
    <message>
        <source>the package holds no file %1</source>
        <translation>pakiet nie zawiera pliku %1</translation>
    </message>
    <message>
        <source>The sources of the package unpack to more than %1 MB, more than the program reads from a package of %2 KB.</source>
        <translation>Źródła pakietu po rozpakowaniu zajmują ponad %1 MB, czyli więcej, niż program odczytuje z pakietu o rozmiarze %2 KB.</translation>
    </message>
    <message>
        <source>The project document holds no XML element.</source>
        <translation>Dokument projektu nie zawiera żadnego elementu XML.</translation>
    </message>
    <message numerus="yes">
        <source>The codes are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Kody są zagnieżdżone głębiej niż na %n poziomie.</numerusform>
            <numerusform>Kody są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
            <numerusform>Kody są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Księga kodów</translation>
    </message>
    <message numerus="yes">
        <source>its span %1 to %2 lies outside the text of %n characters</source>
        <translation>
            <numerusform>jego zakres od %1 do %2 wykracza poza tekst liczący %n znak</numerusform>
            <numerusform>jego zakres od %1 do %2 wykracza poza tekst liczący %n znaki</numerusform>
            <numerusform>jego zakres od %1 do %2 wykracza poza tekst liczący %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Audio sources: %n not imported</source>
        <translation>
            <numerusform>Źródła audio: nie zaimportowano %n</numerusform>
            <numerusform>Źródła audio: nie zaimportowano %n</numerusform>
            <numerusform>Źródła audio: nie zaimportowano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Video sources: %n not imported</source>
        <translation>
            <numerusform>Źródła wideo: nie zaimportowano %n</numerusform>
            <numerusform>Źródła wideo: nie zaimportowano %n</numerusform>
            <numerusform>Źródła wideo: nie zaimportowano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sources of other kinds: %n not imported</source>
        <translation>
            <numerusform>Źródła innych rodzajów: nie zaimportowano %n</numerusform>
            <numerusform>Źródła innych rodzajów: nie zaimportowano %n</numerusform>
            <numerusform>Źródła innych rodzajów: nie zaimportowano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings of whole sources: %n not imported</source>
        <translation>
            <numerusform>Kodowania całych źródeł: nie zaimportowano %n</numerusform>
            <numerusform>Kodowania całych źródeł: nie zaimportowano %n</numerusform>
            <numerusform>Kodowania całych źródeł: nie zaimportowano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</source>
        <translation>
            <numerusform>Kodowania w źródłach PDF: %n niezaimportowane (PDF trafia jako dokument zawierający jego tekst)</numerusform>
            <numerusform>Kodowania w źródłach PDF: %n niezaimportowane (PDF trafia jako dokument zawierający jego tekst)</numerusform>
            <numerusform>Kodowania w źródłach PDF: %n niezaimportowanych (PDF trafia jako dokument zawierający jego tekst)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes that no imported coding refers to: %n not imported</source>
        <translation>
            <numerusform>Notatki, do których nie odwołuje się żadne zaimportowane kodowanie: %n niezaimportowana</numerusform>
            <numerusform>Notatki, do których nie odwołuje się żadne zaimportowane kodowanie: %n niezaimportowane</numerusform>
            <numerusform>Notatki, do których nie odwołuje się żadne zaimportowane kodowanie: %n niezaimportowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no plain text, only the rich text %1</source>
        <translation>nie ma zwykłego tekstu, jedynie tekst sformatowany %1</translation>
    </message>
    <message>
        <source>Note %1: its text was not read: %2</source>
        <translation>Notatka %1: nie odczytano jej tekstu: %2</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Cannot perform this command while Report Manager is running!</source>
        <translation>Nie można wykonać tego polecenia, gdy działa Menedżer raportów!</translation>
    </message>
    <message>
        <source>Do you want to close Report Manager?</source>
        <translation>Czy zamknąć Menedżera raportów?</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Niepowodzenie!</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>CASE: </source>
        <translation>PRZYPADEK: </translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>KOD: </translation>
    </message>
    <message>
        <source>CODER: </source>
        <translation>KODER: </translation>
    </message>
    <message>
        <source>DATE: </source>
        <translation>DATA: </translation>
    </message>
    <message>
        <source>VARIABLE: </source>
        <translation>ZMIENNA: </translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <translation>NOTATKA: %1</translation>
    </message>
</context>
<context>
    <name>RestructureRoad</name>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>Restructuring</source>
        <translation>Restrukturyzacja</translation>
    </message>
    <message>
        <source>The structure of the case table could not be changed.</source>
        <translation>Nie udało się zmienić struktury tabeli przypadków.</translation>
    </message>
</context>
<context>
    <name>RetrievalControls</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nowy kod...</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Zdefiniuj nowy kod</translation>
    </message>
</context>
<context>
    <name>RetrievalStatusBar</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>RisFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>No item was chosen.</source>
        <translation>Nie wybrano żadnej pozycji.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>Nie można zapisać wiersza %1: %2</translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Niepowodzenie<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF text ends before its last group is closed.</source>
        <translation>Tekst RTF kończy się przed zamknięciem ostatniej grupy.</translation>
    </message>
    <message>
        <source>The RTF text closes more groups than it opens. The text after the extra closing brace was read on, but its formatting may be wrong.</source>
        <translation>Tekst RTF zamyka więcej grup, niż otwiera. Tekst po nadmiarowym nawiasie zamykającym został odczytany, ale jego formatowanie może być błędne.</translation>
    </message>
    <message>
        <source>The RTF text holds a broken \&apos; escape.</source>
        <translation>Tekst RTF zawiera uszkodzoną sekwencję ucieczki \&apos;.</translation>
    </message>
    <message>
        <source>The RTF text ends inside binary data.</source>
        <translation>Tekst RTF kończy się wewnątrz danych binarnych.</translation>
    </message>
    <message>
        <source>The RTF text ends inside a control word.</source>
        <translation>Tekst RTF kończy się wewnątrz słowa sterującego.</translation>
    </message>
    <message>
        <source>The RTF groups are nested too deeply.</source>
        <translation>Grupy RTF są zbyt głęboko zagnieżdżone.</translation>
    </message>
    <message>
        <source>A table row has more cells than a table may have here; the cells beyond the last column were read into it.</source>
        <translation>Wiersz tabeli ma więcej komórek, niż może tu mieć tabela; komórki za ostatnią kolumną wczytano do niej.</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>Brak dokumentu, do którego można wczytać tekst.</translation>
    </message>
    <message>
        <source>The text is not RTF.</source>
        <translation>Tekst nie jest w formacie RTF.</translation>
    </message>
</context>
<context>
    <name>SamplePicture</name>
    <message>
        <source>a new variable name of at most ten characters is needed</source>
        <translation>wymagana jest nowa nazwa zmiennej o długości najwyżej dziesięciu znaków</translation>
    </message>
    <message>
        <source>not a case of cases.txt</source>
        <translation>nie jest przypadkiem z pliku cases.txt</translation>
    </message>
    <message>
        <source>width,height is needed</source>
        <translation>wymagane: szerokość,wysokość</translation>
    </message>
    <message>
        <source>the colour is not #RRGGBB</source>
        <translation>kolor nie jest w formacie #RRGGBB</translation>
    </message>
    <message>
        <source>not a shape line</source>
        <translation>to nie jest poprawny wiersz kształtu</translation>
    </message>
    <message>
        <source>left,top,right,bottom inside the picture is needed</source>
        <translation>wymagane: lewo,góra,prawo,dół wewnątrz obrazu</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not in the codebook</source>
        <translation>kodu &quot;%1&quot; nie ma w księdze kodów</translation>
    </message>
    <message>
        <source>the memo type must be 0 to 5</source>
        <translation>typ notatki musi mieć wartość od 0 do 5</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>w tabeli przypadków brakuje zmiennej %1</translation>
    </message>
    <message>
        <source>the picture of %1 cannot be stored</source>
        <translation>nie można zapisać obrazu %1</translation>
    </message>
</context>
<context>
    <name>SampleProjects</name>
    <message>
        <source>not written: %1</source>
        <translation>nie zapisano: %1</translation>
    </message>
    <message>
        <source>case %1: %2</source>
        <translation>przypadek %1: %2</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>w tabeli przypadków brakuje zmiennej %1</translation>
    </message>
    <message>
        <source>the project settings of %1 cannot hold a key or line of the sources</source>
        <translation>ustawienia projektu %1 nie mogą zawierać klucza lub wiersza ze źródeł</translation>
    </message>
    <message>
        <source>%1: a coding closes that never opened</source>
        <translation>%1: zamknięto kodowanie, które nie zostało otwarte</translation>
    </message>
    <message>
        <source>%1: the codings do not pair up</source>
        <translation>%1: początki i końce kodowań nie tworzą par</translation>
    </message>
    <message>
        <source>A project is open: sample projects are built with a data module of their own.</source>
        <translation>Otwarty jest projekt: projekty przykładowe są tworzone z własnym modułem danych.</translation>
    </message>
    <message>
        <source>No temporary folder for %1: %2</source>
        <translation>Brak folderu tymczasowego dla %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the member %2 was not made</source>
        <translation>%1: nie utworzono pliku składowego %2</translation>
    </message>
    <message>
        <source>%1: the package cannot be written: %2</source>
        <translation>%1: nie można zapisać pakietu: %2</translation>
    </message>
    <message>
        <source>No sample project below %1</source>
        <translation>Brak projektów przykładowych w %1</translation>
    </message>
    <message>
        <source>Two samples put %1 into %2</source>
        <translation>Dwa przykłady umieszczają %1 w %2</translation>
    </message>
    <message>
        <source>No temporary folder: %1</source>
        <translation>Brak folderu tymczasowego: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>an empty name</source>
        <translation>pusta nazwa</translation>
    </message>
    <message>
        <source>blanks around the name &quot;%1&quot;</source>
        <translation>spacje wokół nazwy &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; starts with a character the codebook cannot keep</source>
        <translation>nazwa &quot;%1&quot; zaczyna się od znaku, którego księga kodów nie może przechować</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds the character &quot;%2&quot;, which codebook lines or coding marks cannot hold</source>
        <translation>nazwa &quot;%1&quot; zawiera znak &quot;%2&quot;, którego nie mogą zawierać wiersze księgi kodów ani znaczniki kodowań</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>[Sample] %1 is missing</source>
        <translation>[Sample] brak klucza %1</translation>
    </message>
    <message>
        <source>[Sample] Package must be a file name ending in &quot;.tsp&quot;</source>
        <translation>[Sample] Package musi być nazwą pliku z rozszerzeniem &quot;.tsp&quot;</translation>
    </message>
    <message>
        <source>[Sample] Archive must be a file name without a folder</source>
        <translation>[Sample] Archive musi być nazwą pliku bez folderu</translation>
    </message>
    <message>
        <source>[Sample] CodingDate &quot;%1&quot; is not a date yyyy-MM-dd</source>
        <translation>[Sample] CodingDate &quot;%1&quot; nie jest datą w formacie yyyy-MM-dd</translation>
    </message>
    <message>
        <source>[Sample] Coder may not hold &quot;%1&quot;</source>
        <translation>[Sample] Coder nie może zawierać &quot;%1&quot;</translation>
    </message>
    <message>
        <source>[Sample] Seed must be a whole number</source>
        <translation>[Sample] Seed musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>[%1] is no variable name: at most 10 characters A-Z, 0-9 and &quot;_&quot;, starting with a letter</source>
        <translation>[%1] nie jest poprawną nazwą zmiennej: najwyżej 10 znaków A-Z, 0-9 i &quot;_&quot;, na początku litera</translation>
    </message>
    <message>
        <source>[%1] is given twice or is the case id</source>
        <translation>[%1] występuje dwukrotnie lub jest identyfikatorem przypadku</translation>
    </message>
    <message>
        <source>[%1] Type must be text, integer, number, logical, date or document</source>
        <translation>[%1] Type musi mieć wartość text, integer, number, logical, date lub document</translation>
    </message>
    <message>
        <source>[%1] Width is for text variables, 1 to 254</source>
        <translation>[%1] Width dotyczy zmiennych typu text, od 1 do 254</translation>
    </message>
    <message>
        <source>[%1] Decimals is for number variables, 0 to 15</source>
        <translation>[%1] Decimals dotyczy zmiennych typu number, od 0 do 15</translation>
    </message>
    <message>
        <source>[%1] Missing holds at most three values</source>
        <translation>[%1] Missing może zawierać najwyżej trzy wartości</translation>
    </message>
    <message>
        <source>[%1] the missing value &quot;%2&quot; does not suit the variable</source>
        <translation>[%1] wartość brakująca &quot;%2&quot; nie pasuje do zmiennej</translation>
    </message>
    <message>
        <source>[%1] only integer and number variables have value labels</source>
        <translation>[%1] etykiety wartości mają tylko zmienne typu integer i number</translation>
    </message>
    <message>
        <source>[%1] the label code &quot;%2&quot; is not a value of the variable</source>
        <translation>[%1] kod etykiety &quot;%2&quot; nie jest wartością zmiennej</translation>
    </message>
    <message>
        <source>[%1] the label of %2 is empty or holds a control character</source>
        <translation>[%1] etykieta wartości %2 jest pusta lub zawiera znak sterujący</translation>
    </message>
    <message>
        <source>[%1] the code %2 has two labels</source>
        <translation>[%1] kod %2 ma dwie etykiety</translation>
    </message>
    <message>
        <source>[%1] unknown key &quot;%2&quot;</source>
        <translation>[%1] nieznany klucz &quot;%2&quot;</translation>
    </message>
    <message>
        <source>[%1] a text variable needs a Width</source>
        <translation>[%1] zmienna typu text wymaga klucza Width</translation>
    </message>
    <message>
        <source>defines no variable</source>
        <translation>nie definiuje żadnej zmiennej</translation>
    </message>
    <message>
        <source>indent by four blanks per level</source>
        <translation>wcięcie musi wynosić cztery spacje na poziom</translation>
    </message>
    <message>
        <source>an item starts with &quot;+ &quot; (category) or &quot;- &quot; (code)</source>
        <translation>element zaczyna się od &quot;+ &quot; (kategoria) lub &quot;- &quot; (kod)</translation>
    </message>
    <message>
        <source>an item needs a name and a colour</source>
        <translation>element wymaga nazwy i koloru</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice in the codebook</source>
        <translation>&quot;%1&quot; występuje dwukrotnie w księdze kodów</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not #RRGGBB</source>
        <translation>kolor &quot;%1&quot; nie jest w formacie #RRGGBB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must stand one level below a category</source>
        <translation>&quot;%1&quot; musi znajdować się o jeden poziom niżej niż kategoria</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; stands outside any category</source>
        <translation>kod &quot;%1&quot; nie należy do żadnej kategorii</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; holds no code</source>
        <translation>kategoria &quot;%1&quot; nie zawiera żadnego kodu</translation>
    </message>
    <message>
        <source>holds no codes</source>
        <translation>nie zawiera żadnych kodów</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not a code of the codebook</source>
        <translation>kod &quot;%1&quot; nie jest kodem z księgi kodów</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a variable</source>
        <translation>&quot;%1&quot; nie jest zmienną</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two columns</source>
        <translation>&quot;%1&quot; ma dwie kolumny</translation>
    </message>
    <message>
        <source>the variable %1 has no column</source>
        <translation>zmienna %1 nie ma kolumny</translation>
    </message>
    <message>
        <source>more cells than variables</source>
        <translation>więcej komórek niż zmiennych</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; must be a file of the sample&apos;s folder</source>
        <translation>dokument &quot;%1&quot; musi być plikiem z folderu przykładu</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; belongs to another case already</source>
        <translation>dokument &quot;%1&quot; należy już do innego przypadku</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; does not exist</source>
        <translation>dokument &quot;%1&quot; nie istnieje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value of the variable %2</source>
        <translation>&quot;%1&quot; nie jest wartością zmiennej %2</translation>
    </message>
    <message>
        <source>holds no case</source>
        <translation>nie zawiera żadnego przypadku</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>a coding opened by &quot;[[&quot; needs &quot;|&quot; after its code</source>
        <translation>kodowanie otwarte przez &quot;[[&quot; wymaga &quot;|&quot; po kodzie</translation>
    </message>
    <message>
        <source>a comment &quot;{...}&quot; must end the coding&apos;s head</source>
        <translation>komentarz &quot;{...}&quot; musi kończyć nagłówek kodowania</translation>
    </message>
    <message>
        <source>a comment is empty or holds a control character</source>
        <translation>komentarz jest pusty lub zawiera znak sterujący</translation>
    </message>
    <message>
        <source>a coding&apos;s head holds &quot;[[&quot; or &quot;]]&quot;</source>
        <translation>nagłówek kodowania zawiera &quot;[[&quot; lub &quot;]]&quot;</translation>
    </message>
    <message>
        <source>&quot;]]&quot; closes no coding</source>
        <translation>&quot;]]&quot; nie zamyka żadnego kodowania</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; holds no text</source>
        <translation>kodowanie &quot;%1&quot; nie obejmuje żadnego tekstu</translation>
    </message>
    <message>
        <source>the character U+%1 cannot stand in a document</source>
        <translation>znak U+%1 nie może występować w dokumencie</translation>
    </message>
    <message>
        <source>bold text (&quot;**&quot;) is not closed on its line</source>
        <translation>pogrubienie (&quot;**&quot;) nie jest zamknięte w tym samym wierszu</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; opened here is never closed</source>
        <translation>kodowanie &quot;%1&quot; otwarte w tym miejscu nie zostało zamknięte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The state of %1 cannot be written.</source>
        <translation>Nie można zapisać stanu %1.</translation>
    </message>
    <message>
        <source>No settings file is open to write %1 into.</source>
        <translation>Nie jest otwarty żaden plik ustawień, do którego można zapisać %1.</translation>
    </message>
    <message>
        <source>The setting [%1] %2 cannot be written.</source>
        <translation>Nie można zapisać ustawienia [%1] %2.</translation>
    </message>
    <message>
        <source>A settings file could not be written.</source>
        <translation>Nie udało się zapisać pliku ustawień.</translation>
    </message>
</context>
<context>
    <name>SheetReader</name>
    <message>
        <source>The sheet holds more than %1 cells, more than the program reads from one sheet.</source>
        <translation>Arkusz zawiera ponad %1 komórek, czyli więcej, niż program odczytuje z jednego arkusza.</translation>
    </message>
    <message>
        <source>Reading the sheet</source>
        <translation>Odczytywanie arkusza</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Importing the sheet</source>
        <translation>Importowanie arkusza</translation>
    </message>
    <message>
        <source>The cells of the sheet come to more than %1 MB of text, more than the program takes from a workbook of %2 KB: a few texts are repeated in very many cells. Nothing was imported.</source>
        <translation>Komórki arkusza zawierają ponad %1 MB tekstu, czyli więcej, niż program przyjmuje ze skoroszytu o rozmiarze %2 KB: kilka tekstów powtarza się w bardzo wielu komórkach. Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>The sheet holds no cell.</source>
        <translation>Arkusz nie zawiera żadnej komórki.</translation>
    </message>
    <message>
        <source>The range holds no cell.</source>
        <translation>Zakres nie zawiera żadnej komórki.</translation>
    </message>
    <message>
        <source>A cell of the sheet holds more than %1 characters, more than the program reads from one cell.</source>
        <translation>Komórka arkusza ma ponad %1 znaków, więcej, niż program odczytuje z jednej komórki.</translation>
    </message>
    <message>
        <source>Reading the texts of the workbook</source>
        <translation>Odczytywanie tekstów skoroszytu</translation>
    </message>
    <message>
        <source>The rows of the sheet, filled with empty cells up to their last cells (column %1), come to more than %2 MB, more than the program takes from a workbook of %3 KB. Nothing was imported.</source>
        <translation>Wiersze arkusza, dopełnione pustymi komórkami aż do ostatnich komórek (kolumna %1), zajmują ponad %2 MB, więcej, niż program pobiera ze skoroszytu o rozmiarze %3 KB. Nic nie zaimportowano.</translation>
    </message>
</context>
<context>
    <name>SideDatabase</name>
    <message>
        <source>The page tree is damaged at line %1: %2</source>
        <translation>Drzewo stron jest uszkodzone w wierszu %1: %2</translation>
    </message>
    <message>
        <source>version %1 is not known.</source>
        <translation>wersja %1 jest nieznana.</translation>
    </message>
    <message>
        <source>it is not a page tree.</source>
        <translation>to nie jest drzewo stron.</translation>
    </message>
    <message>
        <source>a number is not valid.</source>
        <translation>liczba jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>level %1 cannot follow level %2.</source>
        <translation>poziom %1 nie może następować po poziomie %2.</translation>
    </message>
    <message>
        <source>the text holds an unknown escape.</source>
        <translation>tekst zawiera nieznaną sekwencję ucieczki.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: the file exists already.</source>
        <translation>Nie można utworzyć bazy danych %1: plik już istnieje.</translation>
    </message>
    <message>
        <source>The database %1 does not exist.</source>
        <translation>Baza danych %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The database %1 is not a file.</source>
        <translation>Baza danych %1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Baza danych nie jest otwarta.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2.</source>
        <translation>Baza danych %1 nie ma tabeli %2.</translation>
    </message>
    <message>
        <source>The table %1 of %2 has no fields.</source>
        <translation>Tabela %1 w %2 nie ma pól.</translation>
    </message>
    <message>
        <source>The table %1 cannot be used: its fields hide the row id.</source>
        <translation>Nie można użyć tabeli %1: jej pola przesłaniają identyfikator wiersza.</translation>
    </message>
    <message>
        <source>The transaction is no longer open.</source>
        <translation>Transakcja nie jest już otwarta.</translation>
    </message>
    <message>
        <source>The table %1 is not open.</source>
        <translation>Tabela %1 nie jest otwarta.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>Tabela %1 nie ma pola %2.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is compressed and cannot be searched.</source>
        <translation>Pole %1 tabeli %2 jest skompresowane i nie można go przeszukiwać.</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3 is not a number.</source>
        <translation>Pole %1 tabeli %2: %3 nie jest liczbą.</translation>
    </message>
    <message>
        <source>The table %1 has no current row.</source>
        <translation>Tabela %1 nie ma bieżącego wiersza.</translation>
    </message>
    <message>
        <source>The current row of table %1 no longer exists.</source>
        <translation>Bieżący wiersz tabeli %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>The table %1 is not being edited; %2 was not set.</source>
        <translation>Tabela %1 nie jest edytowana; nie ustawiono %2.</translation>
    </message>
    <message>
        <source>The compressed data is damaged (%1).</source>
        <translation>Skompresowane dane są uszkodzone (%1).</translation>
    </message>
    <message>
        <source>The value cannot be compressed (zlib error %1).</source>
        <translation>Nie można skompresować wartości (błąd zlib %1).</translation>
    </message>
    <message>
        <source>The compressed data unpacks to more than %1 bytes.</source>
        <translation>Skompresowane dane po rozpakowaniu zajmują ponad %1 B.</translation>
    </message>
    <message>
        <source>The file %1 cannot be kept aside: no free name.</source>
        <translation>Nie można odłożyć pliku %1: brak wolnej nazwy.</translation>
    </message>
    <message>
        <source>The file %1 cannot be renamed to %2: %3</source>
        <translation>Nie można zmienić nazwy pliku %1 na %2: %3</translation>
    </message>
    <message>
        <source>The database %1 cannot be repaired: no free name for the new file.</source>
        <translation>Nie można naprawić bazy danych %1: brak wolnej nazwy dla nowego pliku.</translation>
    </message>
    <message>
        <source>The list of tables cannot be read completely: %1</source>
        <translation>Nie można odczytać całej listy tabel: %1</translation>
    </message>
    <message>
        <source>Table %1: its fields cannot be read; it is lost.</source>
        <translation>Tabela %1: nie można odczytać jej pól; została utracona.</translation>
    </message>
    <message>
        <source>Table %1 cannot be made again: %2</source>
        <translation>Nie można ponownie utworzyć tabeli %1: %2</translation>
    </message>
    <message>
        <source>Table %1: its rows cannot be read.</source>
        <translation>Tabela %1: nie można odczytać jej wierszy.</translation>
    </message>
    <message>
        <source>Table %1: the rows with ids %2 could not be read.</source>
        <translation>Tabela %1: nie udało się odczytać wierszy o identyfikatorach %2.</translation>
    </message>
    <message>
        <source>The repaired database cannot take the place of %1.</source>
        <translation>Naprawiona baza danych nie może zastąpić %1.</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>Uszkodzony plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is not of the kind the program uses.</source>
        <translation>Pole %1 tabeli %2 nie jest typu używanego przez program.</translation>
    </message>
    <message>
        <source>The project page cannot be found again.</source>
        <translation>Nie można ponownie odnaleźć strony projektu.</translation>
    </message>
    <message>
        <source>The side database %1 cannot be created: %2</source>
        <translation>Nie można utworzyć pomocniczej bazy danych %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be repaired: %2</source>
        <translation>Nie można naprawić pomocniczej bazy danych %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć pomocniczej bazy danych %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened (%2) and cannot be kept aside: %3</source>
        <translation>Nie można otworzyć pomocniczej bazy danych %1 (%2) ani jej odłożyć: %3</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, and a new, empty side database has been made.</source>
        <translation>Nie udało się otworzyć pomocniczej bazy danych %1 (%2). Zachowano ją jako %3 i utworzono nową, pustą pomocniczą bazę danych.</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, but a new one cannot be made: %4</source>
        <translation>Nie udało się otworzyć pomocniczej bazy danych %1 (%2). Zachowano ją jako %3, ale nie można utworzyć nowej: %4</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3</source>
        <translation>Pole %1 tabeli %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer.</source>
        <translation>%1 nie jest 32-bitową liczbą całkowitą.</translation>
    </message>
    <message>
        <source>the database numbers it; it cannot be set.</source>
        <translation>baza danych nadaje mu numer; nie można go ustawić.</translation>
    </message>
    <message>
        <source>%1 is not a date and time.</source>
        <translation>%1 nie jest datą i godziną.</translation>
    </message>
    <message>
        <source>the stored value is not a number.</source>
        <translation>zapisana wartość nie jest liczbą.</translation>
    </message>
    <message>
        <source>the stored value is not a date and time.</source>
        <translation>zapisana wartość nie jest datą i godziną.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć bazy danych %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields instead of 4.</source>
        <translation>
            <numerusform>ma %n pole zamiast 4.</numerusform>
            <numerusform>ma %n pola zamiast 4.</numerusform>
            <numerusform>ma %n pól zamiast 4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1: %2, %3.</source>
        <translation>Tabela %1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows kept</source>
        <translation>
            <numerusform>zachowano %n wiersz</numerusform>
            <numerusform>zachowano %n wiersze</numerusform>
            <numerusform>zachowano %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lost</source>
        <translation>
            <numerusform>utracono %n wiersz</numerusform>
            <numerusform>utracono %n wiersze</numerusform>
            <numerusform>utracono %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</source>
        <translation>
            <numerusform>Tabela %1: nie udało się odczytać %n z jej stron; wiersze zapisane tylko tam i w żadnym indeksie przepadają bez liczenia.</numerusform>
            <numerusform>Tabela %1: nie udało się odczytać %n z jej stron; wiersze zapisane tylko tam i w żadnym indeksie przepadają bez liczenia.</numerusform>
            <numerusform>Tabela %1: nie udało się odczytać %n z jej stron; wiersze zapisane tylko tam i w żadnym indeksie przepadają bez liczenia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n rows could not be written.</source>
        <translation>
            <numerusform>Tabela %1: nie udało się zapisać %n wiersza.</numerusform>
            <numerusform>Tabela %1: nie udało się zapisać %n wierszy.</numerusform>
            <numerusform>Tabela %1: nie udało się zapisać %n wierszy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpreadsheetEditor</name>
    <message>
        <source>CASE</source>
        <translation>PRZYPADEK</translation>
    </message>
</context>
<context>
    <name>StataImport</name>
    <message>
        <source>Reading the Stata file</source>
        <translation>Odczytywanie pliku Stata</translation>
    </message>
    <message>
        <source>Importing the Stata file</source>
        <translation>Importowanie pliku Stata</translation>
    </message>
    <message>
        <source>The value labels of %1 are not in the file.</source>
        <translation>Brak w pliku etykiet wartości dla: %1.</translation>
    </message>
    <message>
        <source>Observation %1 cannot be stored: %2</source>
        <translation>Nie można zapisać obserwacji %1: %2</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Nie można utworzyć pliku danych: %1</translation>
    </message>
</context>
<context>
    <name>StringConversions</name>
    <message>
        <source>Are you sure you want to transform this string into a number?</source>
        <translation>Czy na pewno przekształcić ten ciąg znaków w liczbę?</translation>
    </message>
    <message>
        <source>%1 is no string variable.</source>
        <translation>%1 nie jest zmienną tekstową.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers found out of %1 string.</source>
        <translation>
            <numerusform>Znaleziono %n liczbę spośród %1 ciągów.</numerusform>
            <numerusform>Znaleziono %n liczby spośród %1 ciągów.</numerusform>
            <numerusform>Znaleziono %n liczb spośród %1 ciągów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
</context>
<context>
    <name>StringToDate</name>
    <message numerus="yes">
        <source>%n dates found out of %1 strings.</source>
        <translation>
            <numerusform>Znaleziono %n datę spośród %1 ciągów.</numerusform>
            <numerusform>Znaleziono %n daty spośród %1 ciągów.</numerusform>
            <numerusform>Znaleziono %n dat spośród %1 ciągów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to transform this string into a date?</source>
        <translation>Czy na pewno chcesz przekształcić ten ciąg w datę?</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Nie ma zmiennej %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The last action</source>
        <translation>Ostatnia operacja</translation>
    </message>
</context>
<context>
    <name>TAtlasDlg</name>
    <message>
        <source>Atlas-ti 5.x Importation Instruction</source>
        <translation>Instrukcja importu z Atlas-ti 5.x</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot find Textbank path!</source>
        <translation>Nie można znaleźć ścieżki do Textbank!</translation>
    </message>
    <message>
        <source>ATLAS.ti textbank folder</source>
        <translation>Folder Textbank programu ATLAS.ti</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Słupki</translation>
    </message>
    <message>
        <source>Vertical barchart</source>
        <translation>Wykres słupkowy pionowy</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Horizontal barchart</source>
        <translation>Wykres słupkowy poziomy</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Kołowy</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Wykres kołowy</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Pierścieniowy</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>Word cloud</source>
        <translation>Chmura słów</translation>
    </message>
    <message>
        <source>View Others</source>
        <translation>Pokaż pozostałe</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>View Uncoded</source>
        <translation>Pokaż niezakodowane</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% słów</translation>
    </message>
    <message>
        <source>All codes</source>
        <translation>Wszystkie kody</translation>
    </message>
    <message>
        <source>Previous case</source>
        <translation>Poprzedni przypadek</translation>
    </message>
    <message>
        <source>Next case</source>
        <translation>Następny przypadek</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Widok 3D</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Sort chart</source>
        <translation>Sortuj wykres</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Choose color palette</source>
        <translation>Wybierz paletę kolorów</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Orientation of the labels</source>
        <translation>Orientacja etykiet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit chart</source>
        <translation>Edytuj wykres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Drukuj wykres</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Kopiuj jako mapę bitową</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Kopiuj jako metaplik</translation>
    </message>
    <message>
        <source>Hide menus</source>
        <translation>Ukryj menu</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Wyszukaj segmenty...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>no data source</source>
        <translation>brak źródła danych</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstość</translation>
    </message>
    <message>
        <source>The chart is saved as a picture.</source>
        <translation>Wykres został zapisany jako obraz.</translation>
    </message>
    <message>
        <source>Retrieve %1 segments...</source>
        <translation>Pobierz segmenty %1...</translation>
    </message>
</context>
<context>
    <name>TCaseDescForm</name>
    <message>
        <source>Case description</source>
        <translation>Opis przypadku</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Widok:</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>        Grouping</source>
        <translation>        Grupowanie</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Dodatkowa:</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Główna:</translation>
    </message>
    <message>
        <source>        Case description</source>
        <translation>        Opis przypadku</translation>
    </message>
    <message>
        <source>Variables:</source>
        <translation>Zmienne:</translation>
    </message>
    <message>
        <source>Description String:</source>
        <translation>Ciąg opisu:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
    <message>
        <source>        Sorting</source>
        <translation>        Sortowanie</translation>
    </message>
</context>
<context>
    <name>TCategoryEditDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Edytor kategorii</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Default color:</source>
        <translation>Kolor domyślny:</translation>
    </message>
    <message>
        <source>Do you want to set this color for all its codes and subcategories?</source>
        <translation>Czy ustawić ten kolor dla wszystkich jej kodów i podkategorii?</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Nazwa kategorii jest wymagana</translation>
    </message>
    <message>
        <source>A category cannot contain &apos;\&apos;</source>
        <translation>Kategoria nie może zawierać znaku „\”</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Nazwa nie może zawierać znaków % &amp; : ; | { \ ani znaków sterujących</translation>
    </message>
    <message>
        <source>Name already used!</source>
        <translation>Nazwa jest już używana!</translation>
    </message>
    <message>
        <source>Modify category &quot;%1&quot;</source>
        <translation>Zmień kategorię „%1”</translation>
    </message>
</context>
<context>
    <name>TChartEditorDlg</name>
    <message>
        <source>Edit descriptive chart</source>
        <translation>Edytuj wykres opisowy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Chart title:</source>
        <translation>Tytuł wykresu:</translation>
    </message>
    <message>
        <source>Value axis title:</source>
        <translation>Tytuł osi wartości:</translation>
    </message>
    <message>
        <source>Items axis title:</source>
        <translation>Tytuł osi elementów:</translation>
    </message>
    <message>
        <source>Right axis title:</source>
        <translation>Tytuł prawej osi:</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Tytuły</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TChartOptions3</name>
    <message>
        <source>Chart options</source>
        <translation>Opcje wykresu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>&amp;Minimum:</source>
        <translation>&amp;Minimum:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>Ma&amp;ksimum:</translation>
    </message>
    <message>
        <source>In&amp;crement:</source>
        <translation>&amp;Przyrost:</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>&amp;Show grid</source>
        <translation>Pokaż &amp;siatkę</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dotted line </source>
        <translation>Linia kropkowa </translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message>
        <source>Dash dash dot</source>
        <translation>Kreska-kreska-kropka</translation>
    </message>
    <message>
        <source>Left Axis</source>
        <translation>Lewa oś</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Góra</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Dół</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Lewa</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Prawa</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Tytuły</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Ortogonalny</translation>
    </message>
    <message>
        <source>Bar shadow</source>
        <translation>Cień słupków</translation>
    </message>
    <message>
        <source>Perspective:</source>
        <translation>Perspektywa:</translation>
    </message>
    <message>
        <source>Bar width:</source>
        <translation>Szerokość słupków:</translation>
    </message>
    <message>
        <source>Bar depth:</source>
        <translation>Głębokość słupków:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>3D Percent:</source>
        <translation>Procent 3D:</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Widok 3D</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczny</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Gradient:</source>
        <translation>Gradient:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Obrys:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Advanced chart editing</source>
        <translation>Zaawansowana edycja wykresu</translation>
    </message>
    <message>
        <source>Bottom axis</source>
        <translation>Dolna oś</translation>
    </message>
    <message>
        <source>Pie depth</source>
        <translation>Głębokość wykresu kołowego</translation>
    </message>
</context>
<context>
    <name>TCodeFilteringDlg</name>
    <message>
        <source>The case table has no field %1.</source>
        <translation>Tabela przypadków nie ma pola %1.</translation>
    </message>
    <message>
        <source>cases whose document is uncoded</source>
        <translation>przypadki, których dokument jest niezakodowany</translation>
    </message>
    <message>
        <source>cases whose document is coded</source>
        <translation>przypadki, których dokument jest zakodowany</translation>
    </message>
    <message>
        <source>Code filtering</source>
        <translation>Filtrowanie według kodów</translation>
    </message>
    <message>
        <source>Document variable:</source>
        <translation>Zmienna dokumentu:</translation>
    </message>
    <message>
        <source>is uncoded</source>
        <translation>jest niezakodowany</translation>
    </message>
    <message>
        <source>is coded</source>
        <translation>jest zakodowany</translation>
    </message>
    <message>
        <source>has less than</source>
        <translation>ma mniej niż</translation>
    </message>
    <message>
        <source>has more than</source>
        <translation>ma więcej niż</translation>
    </message>
    <message>
        <source>code(s)</source>
        <translation>kod(ów)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Liczenie kodowań...</translation>
    </message>
    <message>
        <source>The codings of %1 could not be counted; the code filter was not changed.</source>
        <translation>Nie udało się policzyć kodowań %1; filtr kodów nie został zmieniony.</translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has %n codings</source>
        <translation>
            <numerusform>przypadki, których dokument ma %n kodowanie</numerusform>
            <numerusform>przypadki, których dokument ma %n kodowania</numerusform>
            <numerusform>przypadki, których dokument ma %n kodowań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has more than %n codings</source>
        <translation>
            <numerusform>przypadki, których dokument ma więcej niż %n kodowanie</numerusform>
            <numerusform>przypadki, których dokument ma więcej niż %n kodowania</numerusform>
            <numerusform>przypadki, których dokument ma więcej niż %n kodowań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has less than %n codings</source>
        <translation>
            <numerusform>przypadki, których dokument ma mniej niż %n kodowanie</numerusform>
            <numerusform>przypadki, których dokument ma mniej niż %n kodowania</numerusform>
            <numerusform>przypadki, których dokument ma mniej niż %n kodowań</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <source>Coding Frequency</source>
        <translation>Częstość kodów</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Wybrane:</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>Frequency...</source>
        <translation>Częstość...</translation>
    </message>
    <message>
        <source>Select codes on frequency/case occurrence</source>
        <translation>Wybierz kody według częstości lub występowania w przypadkach</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrycie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Wykonaj wyszukiwanie</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Kody:</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Wiele wierszy</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Search table</source>
        <translation>Szukaj w tabeli</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Zaznacz elementy</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Chart selected rows</source>
        <translation>Pokaż zaznaczone wiersze na wykresie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save segments to disk</source>
        <translation>Zapisz segmenty na dysku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print segment list</source>
        <translation>Drukuj listę segmentów</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Kopiuj jako mapę bitową</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Kopiuj jako metaplik</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Wyszukaj segmenty...</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Liczenie kodowań...</translation>
    </message>
    <message>
        <source>The cases could not be read to the end.</source>
        <translation>Nie udało się odczytać przypadków do końca.</translation>
    </message>
    <message numerus="yes">
        <source>%n case(s) held a document or picture that could not be read completely; the codings that could be read are counted.</source>
        <translation>
            <numerusform>%n przypadek zawierał dokument lub obraz, którego nie udało się odczytać w całości; policzono kodowania, które udało się odczytać.</numerusform>
            <numerusform>%n przypadki zawierały dokument lub obraz, którego nie udało się odczytać w całości; policzono kodowania, które udało się odczytać.</numerusform>
            <numerusform>%n przypadków zawierało dokument lub obraz, którego nie udało się odczytać w całości; policzono kodowania, które udało się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>List of codes</source>
        <translation>Lista kodów</translation>
    </message>
    <message>
        <source>Please select rows to chart</source>
        <translation>Zaznacz wiersze do pokazania na wykresie</translation>
    </message>
</context>
<context>
    <name>TCodeRetrieveDlg</name>
    <message>
        <source>is not</source>
        <translation>nie jest</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>równy</translation>
    </message>
    <message>
        <source>enclosing</source>
        <translation>obejmujący</translation>
    </message>
    <message>
        <source>included in</source>
        <translation>zawarty w</translation>
    </message>
    <message>
        <source>overlapping</source>
        <translation>nakładający się na</translation>
    </message>
    <message>
        <source>followed by</source>
        <translation>przed</translation>
    </message>
    <message>
        <source>preceded by</source>
        <translation>po</translation>
    </message>
    <message>
        <source>near</source>
        <translation>w pobliżu</translation>
    </message>
    <message>
        <source>The %1 operator is not supported with graphic types!</source>
        <translation>Operator %1 nie jest obsługiwany dla typów graficznych!</translation>
    </message>
    <message>
        <source>The NEAR operator is not supported for analysing both text and graphic data</source>
        <translation>Operator NEAR nie jest obsługiwany przy jednoczesnej analizie danych tekstowych i graficznych</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Kody:</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Warunki:</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>lub:</translation>
    </message>
    <message>
        <source>and:</source>
        <translation>i:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parametr:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pikseli</translation>
    </message>
    <message>
        <source>paragraphs</source>
        <translation>akapitów</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Dodaj zmienne:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Przypadek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <source>Variable %1 conflicts with Tessera variables.</source>
        <translation>Zmienna %1 koliduje ze zmiennymi programu Tessera.</translation>
    </message>
    <message>
        <source>Remove this variable from the list or rename it.</source>
        <translation>Usuń tę zmienną z listy lub zmień jej nazwę.</translation>
    </message>
    <message>
        <source>Export retrieved segments</source>
        <translation>Eksportuj wyszukane segmenty</translation>
    </message>
    <message>
        <source>Project file (*%1)</source>
        <translation>Plik projektu (*%1)</translation>
    </message>
    <message>
        <source>Cannot create a project with the current project name.</source>
        <translation>Nie można utworzyć projektu o nazwie bieżącego projektu.</translation>
    </message>
    <message>
        <source>The new project cannot be made: %1</source>
        <translation>Nie można utworzyć nowego projektu: %1</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Eksportowanie...</translation>
    </message>
    <message>
        <source>The export was stopped: no project was written.</source>
        <translation>Eksport został przerwany: nie zapisano żadnego projektu.</translation>
    </message>
    <message>
        <source>Some cells were left empty:</source>
        <translation>Niektóre komórki pozostały puste:</translation>
    </message>
    <message>
        <source>Hit not found: this coding is no longer in its document. Its document has changed since the search.</source>
        <translation>Nie znaleziono trafienia: tego kodowania nie ma już w dokumencie. Dokument zmienił się od czasu wyszukiwania.</translation>
    </message>
    <message>
        <source>Code listing</source>
        <translation>Lista kodowań</translation>
    </message>
    <message>
        <source>List of retrieved segments</source>
        <translation>Lista wyszukanych segmentów</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>If:</source>
        <translation>Jeśli:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>Separated by less than:</source>
        <translation>W odległości mniejszej niż:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search coded segments</source>
        <translation>Szukaj zakodowanych segmentów</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Wyrażenie wyszukiwania</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grupuj według:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Usuń trafienie z listy</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Usuń kodowanie</translation>
    </message>
    <message>
        <source>Display text with associated code color</source>
        <translation>Wyświetl tekst w kolorze przypisanego kodu</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Kolory kodów</translation>
    </message>
    <message>
        <source>Print retrieved segments</source>
        <translation>Drukuj wyszukane segmenty</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save retrieved segments to disk</source>
        <translation>Zapisz wyszukane segmenty na dysku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Create coded segments report</source>
        <translation>Utwórz raport zakodowanych segmentów</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Export every coding of the retrieved codes to a new project file</source>
        <translation>Eksportuj wszystkie kodowania wyszukanych kodów do nowego pliku projektu</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table </source>
        <translation>Wyświetl wyniki w tabeli kodowań </translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tabela kodowań</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Trafienia wyszukiwania</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>The search could not read every case: %1</source>
        <translation>Podczas wyszukiwania nie udało się odczytać wszystkich przypadków: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) could not be read completely; their codings may be missing from the hits.</source>
        <translation>
            <numerusform>%n dokument nie został odczytany w całości; w trafieniach może brakować jego kodowań.</numerusform>
            <numerusform>%n dokumenty nie zostały odczytane w całości; w trafieniach może brakować ich kodowań.</numerusform>
            <numerusform>%n dokumentów nie zostało odczytanych w całości; w trafieniach może brakować ich kodowań.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not %1 %2</source>
        <translation>nie jest %1 %2</translation>
    </message>
    <message>
        <source>is %1 %2</source>
        <translation>jest %1 %2</translation>
    </message>
    <message>
        <source>Code retrieval - 0 Hit</source>
        <translation>Wyszukiwanie kodów - 0 trafień</translation>
    </message>
    <message numerus="yes">
        <source>Code retrieval - %n Hits</source>
        <translation>
            <numerusform>Wyszukiwanie kodów - %n trafienie</numerusform>
            <numerusform>Wyszukiwanie kodów - %n trafienia</numerusform>
            <numerusform>Wyszukiwanie kodów - %n trafień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <translation>
            <numerusform>%n piksel</numerusform>
            <numerusform>%n piksele</numerusform>
            <numerusform>%n pikseli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paragraphs</source>
        <translation>
            <numerusform>%n akapit</numerusform>
            <numerusform>%n akapity</numerusform>
            <numerusform>%n akapitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codings were exported to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n kodowanie do %1.</numerusform>
            <numerusform>Wyeksportowano %n kodowania do %1.</numerusform>
            <numerusform>Wyeksportowano %n kodowań do %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n segments?</source>
        <translation>
            <numerusform>Czy na pewno chcesz zakodować %n segment?</numerusform>
            <numerusform>Czy na pewno chcesz zakodować wszystkie %n segmenty?</numerusform>
            <numerusform>Czy na pewno chcesz zakodować wszystkie %n segmentów?</numerusform>
        </translation>
    </message>
    <message>
        <source>%&#xa0;Words</source>
        <translation>%&#xa0;słów</translation>
    </message>
</context>
<context>
    <name>TCodeSelectionDlg</name>
    <message>
        <source>Code Selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>Select code with:</source>
        <translation>Wybierz kody według:</translation>
    </message>
    <message>
        <source>Case occurrence</source>
        <translation>Występowanie w przypadkach</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstość</translation>
    </message>
    <message>
        <source>higher or equal to:</source>
        <translation>co najmniej:</translation>
    </message>
</context>
<context>
    <name>TCoderDlg</name>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Dodaj użytkownika</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Edytuj użytkownika</translation>
    </message>
</context>
<context>
    <name>TColorCombo</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Niestandardowy...</translation>
    </message>
</context>
<context>
    <name>TColorPaletteDlg</name>
    <message>
        <source>Chart colors</source>
        <translation>Kolory wykresu</translation>
    </message>
    <message>
        <source>Color each</source>
        <translation>Koloruj każdy element</translation>
    </message>
    <message>
        <source>Chart colors:</source>
        <translation>Kolory wykresu:</translation>
    </message>
</context>
<context>
    <name>TCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Memo labels</source>
        <translation>Etykiety notatek</translation>
    </message>
</context>
<context>
    <name>TCommentListDlg</name>
    <message>
        <source>Comment list</source>
        <translation>Lista komentarzy</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Edit current memo</source>
        <translation>Edytuj bieżącą notatkę</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Wiele wierszy</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>Zapisz na dysku</translation>
    </message>
    <message>
        <source>Print list</source>
        <translation>Drukuj listę</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Przypadek</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Listing comments...</source>
        <translation>Tworzenie listy komentarzy...</translation>
    </message>
    <message>
        <source>All comments</source>
        <translation>Wszystkie komentarze</translation>
    </message>
    <message>
        <source>The coding of this comment is no longer where the list found it: its comment cannot be edited.</source>
        <translation>Kodowanie tego komentarza nie znajduje się już tam, gdzie znalazła je lista: nie można edytować komentarza.</translation>
    </message>
    <message>
        <source>List of comments</source>
        <translation>Lista komentarzy</translation>
    </message>
    <message>
        <source>Comment list (0 comment)</source>
        <translation>Lista komentarzy (0 komentarzy)</translation>
    </message>
    <message numerus="yes">
        <source>Comment list (%n comments)</source>
        <translation>
            <numerusform>Lista komentarzy (%n komentarz)</numerusform>
            <numerusform>Lista komentarzy (%n komentarze)</numerusform>
            <numerusform>Lista komentarzy (%n komentarzy)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCustomMessageDlg</name>
    <message>
        <source>&amp;Yes </source>
        <translation>&amp;Tak </translation>
    </message>
    <message>
        <source>&amp;No </source>
        <translation>&amp;Nie </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TDM</name>
    <message>
        <source>Sample note</source>
        <translation>Przykładowa notatka</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Żaden projekt nie jest otwarty.</translation>
    </message>
    <message>
        <source>Repaired!</source>
        <translation>Naprawiono!</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć pomocniczej bazy danych %1: %2</translation>
    </message>
    <message>
        <source>The side database is not open: the copy of type %1 cannot be stored.</source>
        <translation>Pomocnicza baza danych nie jest otwarta: nie można zapisać kopii typu %1.</translation>
    </message>
    <message>
        <source>The copy of type %1 cannot be stored in the side database: %2</source>
        <translation>Nie można zapisać kopii typu %1 w pomocniczej bazie danych: %2</translation>
    </message>
    <message>
        <source>The side database is not open.</source>
        <translation>Pomocnicza baza danych nie jest otwarta.</translation>
    </message>
    <message>
        <source>There is no current case whose link could be removed.</source>
        <translation>Brak bieżącego przypadku, którego łącze można by usunąć.</translation>
    </message>
    <message>
        <source>The side database %1 is damaged:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Repair it now? The damaged file is kept beside the repaired one.</source>
        <translation>Pomocnicza baza danych %1 jest uszkodzona:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Naprawić ją teraz? Uszkodzony plik zostanie zachowany obok naprawionego.</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Projekt %1</translation>
    </message>
</context>
<context>
    <name>TDelCodeDlg</name>
    <message>
        <source>Delete segment codes</source>
        <translation>Usuń kody segmentu</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Odznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TDelMultipleDlg</name>
    <message>
        <source>Delete Cases</source>
        <translation>Usuń przypadki</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TDelVarDlg</name>
    <message>
        <source>Delete variables</source>
        <translation>Usuń zmienne</translation>
    </message>
    <message>
        <source>Existing variables:</source>
        <translation>Istniejące zmienne:</translation>
    </message>
    <message>
        <source>Variables to delete:</source>
        <translation>Zmienne do usunięcia:</translation>
    </message>
</context>
<context>
    <name>TDocPortraitDlg</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Save to Disk...</source>
        <translation>Zapisz na dysku...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Kolejność alfabetyczna</translation>
    </message>
    <message>
        <source>Codebook Order</source>
        <translation>Kolejność w księdze kodów</translation>
    </message>
    <message>
        <source>First Appearance</source>
        <translation>Pierwsze wystąpienie</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Ważność</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Płaski</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Skumulowany</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Wykres...</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
</context>
<context>
    <name>TDocToStringDlg</name>
    <message>
        <source>Document to String</source>
        <translation>Dokument na ciąg znaków</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Nadpisz istniejącą zmienną</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Zapisz w nowej zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>Set to the longest string (maximum 1000)</source>
        <translation>Dopasuj do najdłuższego ciągu (maksymalnie 1000)</translation>
    </message>
    <message>
        <source>Maximum length:</source>
        <translation>Maksymalna długość:</translation>
    </message>
</context>
<context>
    <name>TDragDropDlg</name>
    <message>
        <source>The variable %1 is not in the case table.</source>
        <translation>Zmiennej %1 nie ma w tabeli przypadków.</translation>
    </message>
    <message>
        <source>Case %1 cannot be read: %2</source>
        <translation>Nie można odczytać przypadku %1: %2</translation>
    </message>
    <message>
        <source>The document of case %1 was not read.</source>
        <translation>Dokument przypadku %1 nie został odczytany.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 was not read whole and is left as it is.</source>
        <translation>Dokument %1 przypadku %2 nie został odczytany w całości i pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 cannot be written: %3</source>
        <translation>Nie można zapisać dokumentu %1 przypadku %2: %3</translation>
    </message>
    <message>
        <source>The link of a removed coding of case %1 could not be removed: %2</source>
        <translation>Nie udało się usunąć łącza usuniętego kodowania przypadku %1: %2</translation>
    </message>
    <message>
        <source>There is no document to change.</source>
        <translation>Brak dokumentu do zmiany.</translation>
    </message>
    <message>
        <source>A hit lies outside its document; nothing was changed in it.</source>
        <translation>Trafienie leży poza swoim dokumentem; niczego w nim nie zmieniono.</translation>
    </message>
    <message>
        <source>The coding %1 is no longer in its document; nothing was changed in it.</source>
        <translation>Kodowania %1 nie ma już w jego dokumencie; niczego w nim nie zmieniono.</translation>
    </message>
    <message>
        <source>Some hits are no longer where they were found; their changes were not applied.</source>
        <translation>Niektóre trafienia nie znajdują się już tam, gdzie je znaleziono; ich zmian nie zastosowano.</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the retrieval found it. The row is not coded.</source>
        <translation>Nie znaleziono trafienia: tekst tego trafienia nie znajduje się już tam, gdzie znalazło go wyszukiwanie. Wiersz nie zostanie zakodowany.</translation>
    </message>
    <message>
        <source>Hit not found</source>
        <translation>Nie znaleziono trafienia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Kody</translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tabela kodowań</translation>
    </message>
    <message>
        <source>Search a code</source>
        <translation>Szukaj kodu</translation>
    </message>
    <message>
        <source>Show check boxes</source>
        <translation>Pokaż pola wyboru</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Zdefiniuj nowy kod</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Księga kodów</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Usuń trafienie z listy</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Synchronizuj tabelę z oknem głównym</translation>
    </message>
    <message>
        <source>Filter rows</source>
        <translation>Filtruj wiersze</translation>
    </message>
    <message>
        <source>Remove a code</source>
        <translation>Usuń kod</translation>
    </message>
    <message>
        <source>Attach or edit a comment</source>
        <translation>Dołącz lub edytuj komentarz</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Zapisz tabelę na dysku</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <translation>Zastosuj wszystkie zmiany</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Anuluj </translation>
    </message>
    <message>
        <source>Cancel all changes and exit</source>
        <translation>Anuluj wszystkie zmiany i zamknij</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nowy kod</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Loading the coding table...</source>
        <translation>Wczytywanie tabeli kodowań...</translation>
    </message>
    <message>
        <source>No hit!</source>
        <translation>Brak trafień!</translation>
    </message>
    <message>
        <source>No changes!</source>
        <translation>Brak zmian!</translation>
    </message>
    <message>
        <source>Applying the changes...</source>
        <translation>Stosowanie zmian...</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>Drag and drop list</source>
        <translation>Lista przeciągania i upuszczania</translation>
    </message>
    <message>
        <source>(within %1)</source>
        <translation>(wewnątrz %1)</translation>
    </message>
    <message>
        <source>(includes %1)</source>
        <translation>(obejmuje %1)</translation>
    </message>
    <message>
        <source>(overlaps %1)</source>
        <translation>(nakłada się na %1)</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n new codes</source>
        <translation>
            <numerusform>Zastosować %n nowy kod</numerusform>
            <numerusform>Zastosować %n nowe kody</numerusform>
            <numerusform>Zastosować %n nowych kodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n codes</source>
        <translation>
            <numerusform>Usunąć %n kod</numerusform>
            <numerusform>Usunąć %n kody</numerusform>
            <numerusform>Usunąć %n kodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>remove %n codes</source>
        <translation>
            <numerusform>usunąć %n kod</numerusform>
            <numerusform>usunąć %n kody</numerusform>
            <numerusform>usunąć %n kodów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Modify %n comments</source>
        <translation>
            <numerusform>Zmienić %n komentarz</numerusform>
            <numerusform>Zmienić %n komentarze</numerusform>
            <numerusform>Zmienić %n komentarzy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>modify %n comments</source>
        <translation>
            <numerusform>zmienić %n komentarz</numerusform>
            <numerusform>zmienić %n komentarze</numerusform>
            <numerusform>zmienić %n komentarzy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1?</source>
        <extracomment>A question made of the changes to apply, joined by &quot;; &quot;.</extracomment>
        <translation>%1?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to lose %n changes?</source>
        <translation>
            <numerusform>Czy na pewno chcesz utracić %n zmianę?</numerusform>
            <numerusform>Czy na pewno chcesz utracić %n zmiany?</numerusform>
            <numerusform>Czy na pewno chcesz utracić %n zmian?</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment for %1</source>
        <translation>Komentarz do %1</translation>
    </message>
    <message numerus="yes">
        <source>The loading was stopped: %1 of %n hits are in the table.</source>
        <translation>
            <numerusform>Wczytywanie zatrzymano: w tabeli jest %1 z %n trafienia.</numerusform>
            <numerusform>Wczytywanie zatrzymano: w tabeli jest %1 z %n trafień.</numerusform>
            <numerusform>Wczytywanie zatrzymano: w tabeli jest %1 z %n trafień.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits are no longer where the retrieval found them: their rows are shown struck through and are never coded.</source>
        <translation>
            <numerusform>%n trafienie nie jest już tam, gdzie znalazło je pobieranie: jego wiersz jest przekreślony i nigdy nie zostanie zakodowany.</numerusform>
            <numerusform>%n trafienia nie są już tam, gdzie znalazło je pobieranie: ich wiersze są przekreślone i nigdy nie zostaną zakodowane.</numerusform>
            <numerusform>%n trafień nie jest już tam, gdzie znalazło je pobieranie: ich wiersze są przekreślone i nigdy nie zostaną zakodowane.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %1 out of %n rows (Filtered)</source>
        <translation>
            <numerusform>Tabela kodowania - %1 z %n wiersza (filtrowana)</numerusform>
            <numerusform>Tabela kodowania - %1 z %n wierszy (filtrowana)</numerusform>
            <numerusform>Tabela kodowania - %1 z %n wierszy (filtrowana)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %n rows</source>
        <translation>
            <numerusform>Tabela kodowania - %n wiersz</numerusform>
            <numerusform>Tabela kodowania - %n wiersze</numerusform>
            <numerusform>Tabela kodowania - %n wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found keep their changes: they are never coded.</source>
        <translation>
            <numerusform>%n wiersz, którego trafienia nie znaleziono, zachowuje swoje zmiany: nigdy nie zostanie zakodowany.</numerusform>
            <numerusform>%n wiersze, których trafienia nie znaleziono, zachowują swoje zmiany: nigdy nie zostaną zakodowane.</numerusform>
            <numerusform>%n wierszy, których trafienia nie znaleziono, zachowuje swoje zmiany: nigdy nie zostaną zakodowane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found are left as they are.</source>
        <translation>
            <numerusform>%n wiersz, którego trafienia nie znaleziono, pozostaje bez zmian.</numerusform>
            <numerusform>%n wiersze, których trafienia nie znaleziono, pozostają bez zmian.</numerusform>
            <numerusform>%n wierszy, których trafienia nie znaleziono, pozostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying was stopped: the changes of %n documents are written, the others are still pending.</source>
        <translation>
            <numerusform>Stosowanie zatrzymano: zmiany %n dokumentu są zapisane, pozostałe wciąż czekają.</numerusform>
            <numerusform>Stosowanie zatrzymano: zmiany %n dokumentów są zapisane, pozostałe wciąż czekają.</numerusform>
            <numerusform>Stosowanie zatrzymano: zmiany %n dokumentów są zapisane, pozostałe wciąż czekają.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDragFilterDlg</name>
    <message>
        <source>Filter Rows</source>
        <translation>Filtruj wiersze</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Całe wyrazy</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Number of codings:</source>
        <translation>Liczba kodowań:</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>jest mniejsza niż</translation>
    </message>
    <message>
        <source>is equal to</source>
        <translation>jest równa</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>jest większa niż</translation>
    </message>
    <message>
        <source>Selected codes:</source>
        <translation>Wybrane kody:</translation>
    </message>
    <message>
        <source>is</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>nie jest</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Apply the filter</source>
        <translation>Zastosuj filtr</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>Disable the current filter</source>
        <translation>Wyłącz bieżący filtr</translation>
    </message>
</context>
<context>
    <name>TEditCodeDlg</name>
    <message>
        <source>Code definition</source>
        <translation>Definicja kodu</translation>
    </message>
    <message>
        <source>Code name:</source>
        <translation>Nazwa kodu:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Create Subcategory</source>
        <translation>Utwórz podkategorię</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Słowa kluczowe:</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+Shift+</source>
        <translation>Skrót: Ctrl+Shift+</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Type the name of the code.</source>
        <translation>Wpisz nazwę kodu.</translation>
    </message>
    <message>
        <source>Choose or type a category: every code belongs to one.</source>
        <translation>Wybierz lub wpisz kategorię: każdy kod należy do jakiejś kategorii.</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Brak skrótów</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Nazwa kategorii jest wymagana</translation>
    </message>
    <message>
        <source>Cannot create a code and a category with identical names!</source>
        <translation>Nie można utworzyć kodu i kategorii o identycznych nazwach!</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Nazwa nie może zawierać znaków % &amp; : ; | { \ ani znaków sterujących</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Nazwa kodu jest wymagana</translation>
    </message>
    <message>
        <source>Code name already exists!</source>
        <translation>Nazwa kodu już istnieje!</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n levels are allowed!</source>
        <translation>
            <numerusform>Dozwolony jest najwyżej %n poziom!</numerusform>
            <numerusform>Dozwolone są najwyżej %n poziomy!</numerusform>
            <numerusform>Dozwolonych jest najwyżej %n poziomów!</numerusform>
        </translation>
    </message>
    <message>
        <source>Name %1 already exists!</source>
        <translation>Nazwa %1 już istnieje!</translation>
    </message>
    <message>
        <source>Code shortcut already used for %1!</source>
        <translation>Skrót kodu jest już używany dla %1!</translation>
    </message>
</context>
<context>
    <name>TEditDescDlg</name>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TExportDocDlg</name>
    <message>
        <source>Export Documents</source>
        <translation>Eksportuj dokumenty</translation>
    </message>
    <message>
        <source>Case descriptor</source>
        <translation>Deskryptor przypadku</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case descriptor</source>
        <translation>Nazwa zmiennej &amp;&amp; deskryptor przypadku</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case number</source>
        <translation>Nazwa zmiennej &amp;&amp; numer przypadku</translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation>Pliki RTF</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Pliki HTML</translation>
    </message>
    <message>
        <source>Plain text files</source>
        <translation>Pliki zwykłego tekstu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Documents in:</source>
        <translation>Dokumenty w:</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Format pliku:</translation>
    </message>
    <message>
        <source>Select the folder where exported documents should be stored.<byte value="xd"/>
To create a subfolder, click on the MAKE NEW FOLDER button.</source>
        <translation>Wybierz folder, w którym mają zostać zapisane eksportowane dokumenty.<byte value="xd"/>
Aby utworzyć podfolder, kliknij przycisk UTWÓRZ FOLDER.</translation>
    </message>
</context>
<context>
    <name>TFindCodeDlg</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDlg</name>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Zamień &amp;na:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Tylko &amp;całe wyrazy</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Znajdź n&amp;astępny</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Za&amp;mień</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Zamień &amp;wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFrmResizeImage</name>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>By percentage</source>
        <translation>Procentowo</translation>
    </message>
    <message>
        <source>By absolute size</source>
        <translation>Według rozmiaru bezwzględnego</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
</context>
<context>
    <name>TGrHighLight</name>
    <message>
        <source>Highlight &amp; Framing options</source>
        <translation>Opcje wyróżniania &amp; ramek</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>No effect</source>
        <translation>Brak efektu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Wewnątrz</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Na zewnątrz</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Bez ramki</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Code contour</source>
        <translation>Kontur kodu</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Code color</source>
        <translation>Kolor kodu</translation>
    </message>
    <message>
        <source>Single color:</source>
        <translation>Jeden kolor:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>THighlightSettingsDlg</name>
    <message>
        <source>Highlight Settings</source>
        <translation>Ustawienia wyróżniania</translation>
    </message>
    <message>
        <source>&amp;Font color:</source>
        <translation>Kolor &amp;czcionki:</translation>
    </message>
    <message>
        <source>&amp;Background color:</source>
        <translation>Kolor &amp;tła:</translation>
    </message>
    <message>
        <source>Apply color to:</source>
        <translation>Zastosuj kolor do:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Change font style to Bold</source>
        <translation>Zmień styl czcionki na pogrubiony</translation>
    </message>
</context>
<context>
    <name>TImportAccessDlg</name>
    <message>
        <source>MS Access</source>
        <translation>MS Access</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nazwa tabeli:</translation>
    </message>
    <message>
        <source>The database is only read. Access 97 to 2003 databases (.mdb) and unencrypted Access 2007 and later databases (.accdb) can be read. OLE objects, attachments and multi-value fields are left out; memos are read up to %1 bytes.</source>
        <translation>Baza danych jest tylko odczytywana. Można odczytać bazy Access 97–2003 (.mdb) oraz niezaszyfrowane bazy Access 2007 i nowsze (.accdb). Obiekty OLE, załączniki i pola wielowartościowe są pomijane; pola typu Nota są odczytywane do %1 bajtów.</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Podgląd &gt;&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The database holds no table.</source>
        <translation>Baza danych nie zawiera żadnej tabeli.</translation>
    </message>
    <message>
        <source>Preview &lt;&lt;</source>
        <translation>Podgląd &lt;&lt;</translation>
    </message>
    <message>
        <source>MS Access (*.mdb *.accdb)</source>
        <translation>MS Access (*.mdb *.accdb)</translation>
    </message>
</context>
<context>
    <name>TImportDocDlg</name>
    <message>
        <source>Documents (*.txt;*.rtf;*.doc;*.docx;*.wpd;*.odt;*.htm;*.html;*.pdf;*.trs;*.epub;*.ppt;*.pptx)</source>
        <translation>Dokumenty (*.txt;*.rtf;*.doc;*.docx;*.wpd;*.odt;*.htm;*.html;*.pdf;*.trs;*.epub;*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Graphics (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</source>
        <translation>Obrazy (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Pliki RTF (*.rtf)</translation>
    </message>
    <message>
        <source>HTML files (*.htm;*.html)</source>
        <translation>Pliki HTML (*.htm;*.html)</translation>
    </message>
    <message>
        <source>MS Word  (*.doc;*.docx)</source>
        <translation>MS Word  (*.doc;*.docx)</translation>
    </message>
    <message>
        <source>WordPerfect (*.wpd)</source>
        <translation>WordPerfect (*.wpd)</translation>
    </message>
    <message>
        <source>OpenOffice (*.odt)</source>
        <translation>OpenOffice (*.odt)</translation>
    </message>
    <message>
        <source>EPub Electronic Book (*.epub)</source>
        <translation>Książka elektroniczna EPUB (*.epub)</translation>
    </message>
    <message>
        <source>PowerPoint (*.ppt;*.pptx)</source>
        <translation>PowerPoint (*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Acrobat PDF (*.pdf)</source>
        <translation>Acrobat PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Transcriber (*.trs)</source>
        <translation>Transcriber (*.trs)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Pliki mapy bitowej (*.bmp)</translation>
    </message>
    <message>
        <source>Windows Meta files (*.wmf)</source>
        <translation>Metapliki Windows (*.wmf)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg;*.jpeg)</source>
        <translation>Pliki JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>GIF files (*.gif)</source>
        <translation>Pliki GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Pliki PNG (*.png)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;All files (*)</source>
        <translation>Dokumenty (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importuj dokumenty i obrazy</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Małe ikony</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Search the folder and its subfolders for files</source>
        <translation>Wyszukaj pliki w folderze i jego podfolderach</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Dołącz do projektu</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Anuluj </translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>No document variable in the current project. Cannot import documents!</source>
        <translation>Bieżący projekt nie zawiera żadnej zmiennej dokumentu. Nie można zaimportować dokumentów!</translation>
    </message>
    <message>
        <source>No image variable in the current project. Cannot import images!</source>
        <translation>Bieżący projekt nie zawiera żadnej zmiennej obrazu. Nie można zaimportować obrazów!</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
</context>
<context>
    <name>TImportFoldersDlg</name>
    <message>
        <source>Searching for files</source>
        <translation>Wyszukiwanie plików</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Uwzględnij podfoldery</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text files (*.rtf)</source>
        <translation>Pliki RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Acrobat PDF files</source>
        <translation>Pliki Acrobat PDF</translation>
    </message>
    <message>
        <source>MS Word files (*.doc;*.docx)</source>
        <translation>Pliki MS Word (*.doc;*.docx)</translation>
    </message>
    <message>
        <source>HTML files</source>
        <translation>Pliki HTML</translation>
    </message>
    <message>
        <source>Powerpoint (*.ppt;*.pptx)</source>
        <translation>PowerPoint (*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Ebooks (*.epub)</source>
        <translation>Książki elektroniczne (*.epub)</translation>
    </message>
    <message>
        <source>OpenOffice (*.odt)</source>
        <translation>OpenOffice (*.odt)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Anuluj </translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importuj dokumenty i obrazy</translation>
    </message>
    <message>
        <source>No document found!</source>
        <translation>Nie znaleziono żadnego dokumentu!</translation>
    </message>
    <message numerus="yes">
        <source>%n files found.</source>
        <translation>
            <numerusform>Znaleziono %n plik.</numerusform>
            <numerusform>Znaleziono %n pliki.</numerusform>
            <numerusform>Znaleziono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to import %n document files?</source>
        <translation>
            <numerusform>Czy chcesz zaimportować %n plik dokumentu?</numerusform>
            <numerusform>Czy chcesz zaimportować %n pliki dokumentów?</numerusform>
            <numerusform>Czy chcesz zaimportować %n plików dokumentów?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportNVivoDlg</name>
    <message>
        <source>NVivo project</source>
        <translation>Projekt NVivo</translation>
    </message>
    <message>
        <source>NVivo to Tessera Conversion Wizard</source>
        <translation>Kreator konwersji z NVivo do Tessera</translation>
    </message>
    <message>
        <source>To import an NVivo project into Tessera, you first need to create two folders and export nodes and documents to those folders.</source>
        <translation>Aby zaimportować projekt NVivo do programu Tessera, należy najpierw utworzyć dwa foldery i wyeksportować do nich węzły oraz dokumenty.</translation>
    </message>
    <message>
        <source>To learn how to perform these tasks, follow &lt;a href=&quot;instructions&quot;&gt;these instructions&lt;/a&gt;.</source>
        <translation>Aby dowiedzieć się, jak to zrobić, postępuj zgodnie z &lt;a href=&quot;instructions&quot;&gt;tymi instrukcjami&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Import an NVivo project</source>
        <translation>Importuj projekt NVivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Nvivo files (*.nvp)</source>
        <translation>Pliki NVivo (*.nvp)</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>The list of the nodes that could not be assigned cannot be written: %1</source>
        <translation>Nie można zapisać listy węzłów, których nie udało się przypisać: %1</translation>
    </message>
    <message>
        <source>A list of those nodes have been saved in the following file:</source>
        <translation>Lista tych węzłów została zapisana w następującym pliku:</translation>
    </message>
    <message>
        <source>Do you want to open this file?</source>
        <translation>Czy chcesz otworzyć ten plik?</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes could not be assigned!</source>
        <translation>
            <numerusform>Nie udało się przypisać %n węzła!</numerusform>
            <numerusform>Nie udało się przypisać %n węzłów!</numerusform>
            <numerusform>Nie udało się przypisać %n węzłów!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportOptionsDlg</name>
    <message>
        <source>Importation Options</source>
        <translation>Opcje importu</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import file location</source>
        <translation>Importuj lokalizację pliku</translation>
    </message>
    <message>
        <source>Import creation date &amp;&amp; time</source>
        <translation>Importuj datę &amp;&amp; godzinę utworzenia</translation>
    </message>
    <message>
        <source>Document Importation</source>
        <translation>Import dokumentów</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Usuń obrazy</translation>
    </message>
    <message>
        <source>Remove text formatting</source>
        <translation>Usuń formatowanie tekstu</translation>
    </message>
    <message>
        <source>Image Importation</source>
        <translation>Import obrazów</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Producent aparatu</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Model aparatu</translation>
    </message>
    <message>
        <source>Latitude &amp;&amp; Longitude</source>
        <translation>Szerokość &amp;&amp; długość geograficzna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Anuluj </translation>
    </message>
    <message>
        <source>WARNING! Importing PDF files with image can take a large amount of time and will slow down Tessera!</source>
        <translation>UWAGA! Importowanie plików PDF z obrazami może zająć dużo czasu i spowolni działanie programu Tessera!</translation>
    </message>
</context>
<context>
    <name>TImportRISDlg</name>
    <message>
        <source>Import RIS Data File</source>
        <translation>Importuj plik danych RIS</translation>
    </message>
    <message>
        <source>Select variables to import:</source>
        <translation>Wybierz zmienne do zaimportowania:</translation>
    </message>
    <message>
        <source>Importation options</source>
        <translation>Opcje importu</translation>
    </message>
    <message>
        <source>Transform publication year into a date</source>
        <translation>Przekształć rok wydania w datę</translation>
    </message>
    <message>
        <source>Merge start and end pages</source>
        <translation>Scal pierwszą i ostatnią stronę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The file %1 holds no RIS reference.</source>
        <translation>Plik %1 nie zawiera żadnej pozycji RIS.</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Czasopismo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>End page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Publication Year</source>
        <translation>Rok wydania</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Streszczenie</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>City of publication</source>
        <translation>Miejsce wydania</translation>
    </message>
    <message>
        <source>Primary date</source>
        <translation>Data główna</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>Adres URL</translation>
    </message>
    <message>
        <source>Link to document</source>
        <translation>Łącze do dokumentu</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>ISSN/ISBN</source>
        <translation>ISSN/ISBN</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>Identyfikator pozycji</translation>
    </message>
</context>
<context>
    <name>TImportXMLDlg</name>
    <message>
        <source>Importation of XML data</source>
        <translation>Import danych XML</translation>
    </message>
    <message>
        <source>Select last level to import:</source>
        <translation>Wybierz ostatni poziom do zaimportowania:</translation>
    </message>
    <message>
        <source>Variables to import:</source>
        <translation>Zmienne do zaimportowania:</translation>
    </message>
    <message>
        <source>Data to be Imported:</source>
        <translation>Dane do zaimportowania:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Anuluj </translation>
    </message>
</context>
<context>
    <name>TInstructionDlg</name>
    <message>
        <source>&lt;h2&gt;Exporting an NVivo project for Tessera&lt;/h2&gt;&lt;p&gt;Tessera reads what NVivo exports: every document into a folder named &lt;b&gt;Documents&lt;/b&gt; and every node as a node report into a folder named &lt;b&gt;Nodes&lt;/b&gt;, both in the folder of the NVivo project file (.nvp). To see how it is done, &lt;a href=&quot;click-demonstration&quot;&gt;click here&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 and 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Open the project&lt;/a&gt; in NVivo.&lt;/li&gt;&lt;li&gt;Documents: under Sources, select all text documents and memos (Internals, Externals, Memos), right-click and choose Export, Export Document. Choose the format RTF (the fastest and most accurate), DOCX or DOC, tick the option &lt;i&gt;Name&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Name&lt;/i&gt; and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Nodes: under Nodes, select all free and tree nodes, right-click and choose Export, Export Node. Choose &lt;i&gt;Reference View&lt;/i&gt;, tick the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Transcripts of audio and video sources may be exported the same way as documents. Pictures are exported separately, as JPG files into the folder Documents, with their logs.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file and &lt;a href=&quot;open-project&quot;&gt;open the project&lt;/a&gt; in NVivo 8.&lt;/li&gt;&lt;li&gt;Select all documents and memos in the list of sources, choose Project, Export Documents, choose RTF (recommended), DOCX or DOC with the options &lt;i&gt;Name&lt;/i&gt; and &lt;i&gt;Folder and Name&lt;/i&gt;, and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Select all free and tree nodes, choose Project, Export Nodes, choose &lt;i&gt;Reference View&lt;/i&gt; with the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt; and the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h2&gt;Eksportowanie projektu NVivo dla programu Tessera&lt;/h2&gt;&lt;p&gt;Tessera odczytuje to, co eksportuje NVivo: każdy dokument do folderu o nazwie &lt;b&gt;Documents&lt;/b&gt; i każdy węzeł jako raport węzła do folderu o nazwie &lt;b&gt;Nodes&lt;/b&gt;; oba foldery znajdują się w folderze pliku projektu NVivo (.nvp). Aby zobaczyć, jak to zrobić, &lt;a href=&quot;click-demonstration&quot;&gt;kliknij tutaj&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 i 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Utwórz dwa foldery&lt;/a&gt; Documents i Nodes obok pliku projektu.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Otwórz projekt&lt;/a&gt; w NVivo.&lt;/li&gt;&lt;li&gt;Dokumenty: w sekcji Sources zaznacz wszystkie dokumenty tekstowe i notatki (Internals, Externals, Memos), kliknij prawym przyciskiem myszy i wybierz Export, Export Document. Wybierz format RTF (najszybszy i najdokładniejszy), DOCX lub DOC, zaznacz opcję &lt;i&gt;Name&lt;/i&gt;, wybierz format nazwy &lt;i&gt;Folder and Name&lt;/i&gt; i wyeksportuj je do folderu Documents.&lt;/li&gt;&lt;li&gt;Węzły: w sekcji Nodes zaznacz wszystkie węzły wolne i drzewiaste, kliknij prawym przyciskiem myszy i wybierz Export, Export Node. Wybierz &lt;i&gt;Reference View&lt;/i&gt;, zaznacz opcje &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; i &lt;i&gt;Paragraph Number&lt;/i&gt;, wybierz format nazwy &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; i wyeksportuj je do folderu Nodes.&lt;/li&gt;&lt;li&gt;Transkrypcje źródeł audio i wideo można wyeksportować tak samo jak dokumenty. Obrazy są eksportowane osobno, jako pliki JPG do folderu Documents, wraz z ich dziennikami.&lt;/li&gt;&lt;li&gt;Zamknij NVivo, wróć do programu Tessera i kliknij &lt;i&gt;Importuj projekt NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Utwórz dwa foldery&lt;/a&gt; Documents i Nodes obok pliku projektu i &lt;a href=&quot;open-project&quot;&gt;otwórz projekt&lt;/a&gt; w NVivo 8.&lt;/li&gt;&lt;li&gt;Zaznacz wszystkie dokumenty i notatki na liście źródeł, wybierz Project, Export Documents, wybierz RTF (zalecany), DOCX lub DOC z opcjami &lt;i&gt;Name&lt;/i&gt; i &lt;i&gt;Folder and Name&lt;/i&gt;, a następnie wyeksportuj je do folderu Documents.&lt;/li&gt;&lt;li&gt;Zaznacz wszystkie węzły wolne i drzewiaste, wybierz Project, Export Nodes, wybierz &lt;i&gt;Reference View&lt;/i&gt; z opcjami &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; i &lt;i&gt;Paragraph Number&lt;/i&gt; oraz formatem nazwy &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, a następnie wyeksportuj je do folderu Nodes.&lt;/li&gt;&lt;li&gt;Zamknij NVivo, wróć do programu Tessera i kliknij &lt;i&gt;Importuj projekt NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>Exportation Instructions</source>
        <translation>Instrukcje eksportu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>Folders have been created under %1</source>
        <translation>Foldery zostały utworzone w %1</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <source>Qualitative data analysis for documents, pictures and variables</source>
        <translation>Jakościowa analiza dokumentów, obrazów i zmiennych</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program path...</source>
        <translation>Folder programu...</translation>
    </message>
    <message>
        <source>User configuration path...</source>
        <translation>Folder konfiguracji użytkownika...</translation>
    </message>
    <message>
        <source>Global configuration path...</source>
        <translation>Folder konfiguracji globalnej...</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Nie można otworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <source>Create a new project</source>
        <translation>Utwórz nowy projekt</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Otwórz istniejący projekt</translation>
    </message>
    <message>
        <source>Re-open a recently opened project</source>
        <translation>Otwórz ponownie ostatnio używany projekt</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>Nie pokazuj więcej tego okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Nie można zapisać ustawień programu: %1</translation>
    </message>
</context>
<context>
    <name>TKeepNote</name>
    <message>
        <source>Rich Text (*.rtf);;Text (*.txt);;HTML (*.htm *.html)</source>
        <translation>Tekst sformatowany (*.rtf);;Tekst (*.txt);;HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Insert Date &amp;&amp; Time</source>
        <translation>Wstaw datę &amp;&amp; godzinę</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Za&amp;mień...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Czcionka...</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>&amp;Akapit...</translation>
    </message>
    <message>
        <source>&amp;Border...</source>
        <translation>&amp;Obramowanie...</translation>
    </message>
    <message>
        <source>&amp;Tab stop...</source>
        <translation>&amp;Tabulatory...</translation>
    </message>
    <message>
        <source>B&amp;ullets...</source>
        <translation>&amp;Punktory...</translation>
    </message>
    <message>
        <source>&amp;Page...</source>
        <translation>&amp;Strona...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Tryb roboczy</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Tryb strony</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Akapit...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Obramowanie...</translation>
    </message>
    <message>
        <source>Tab stops...</source>
        <translation>Tabulatory...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Punktory...</translation>
    </message>
    <message>
        <source>Page...</source>
        <translation>Strona...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Znajdź...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Zamień...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Part of the notes could not be read:</source>
        <translation>Nie udało się odczytać części notatek:</translation>
    </message>
    <message>
        <source>The notes could not be stored: %1</source>
        <translation>Nie można zapisać notatek: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this text?</source>
        <translation>Czy na pewno chcesz wyczyścić ten tekst?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Nie udało się odczytać części %1:</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
    <message>
        <source>Notes on project %1</source>
        <translation>Notatki do projektu %1</translation>
    </message>
</context>
<context>
    <name>TLabelOrderDlg</name>
    <message>
        <source>Label Reordering</source>
        <translation>Zmiana kolejności etykiet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to reorder values of %1  and %n related variables?</source>
        <translation>
            <numerusform>Czy na pewno chcesz zmienić kolejność wartości zmiennej %1  i %n powiązanej zmiennej?</numerusform>
            <numerusform>Czy na pewno chcesz zmienić kolejność wartości zmiennej %1  i %n powiązanych zmiennych?</numerusform>
            <numerusform>Czy na pewno chcesz zmienić kolejność wartości zmiennej %1  i %n powiązanych zmiennych?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLogonDlg</name>
    <message>
        <source>User log on</source>
        <translation>Logowanie użytkownika</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>The user name or the password is not right.</source>
        <translation>Nazwa użytkownika lub hasło są nieprawidłowe.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
</context>
<context>
    <name>TMMEditDlg</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Show coded areas</source>
        <translation>Pokaż zakodowane obszary</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Rotate image</source>
        <translation>Obróć obraz</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° w lewo</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° w prawo</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Resize Image</source>
        <translation>Zmień rozmiar obrazu</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Copy Selected Area</source>
        <translation>Kopiuj zaznaczony obszar</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>Save graphic to disk</source>
        <translation>Zapisz obraz na dysku</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Drukuj obraz</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>KOD:</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Zastosuj kod</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Nowy kod i zastosuj</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Usuń kody</translation>
    </message>
    <message>
        <source>LOADMM: Graphic not found!</source>
        <translation>LOADMM: nie znaleziono obrazu!</translation>
    </message>
    <message>
        <source>LoadMMBuffer: Graphic not found!</source>
        <translation>LoadMMBuffer: nie znaleziono obrazu!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
 Not found!</source>
        <translation>%1<byte value="xd"/>
 Nie znaleziono!</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source> CASES:</source>
        <translation> PRZYPADKI:</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>[IMAGE]</source>
        <translation>[OBRAZ]</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[obraz]</translation>
    </message>
    <message>
        <source>[DOCUMENT]</source>
        <translation>[DOKUMENT]</translation>
    </message>
    <message>
        <source>[document]</source>
        <translation>[dokument]</translation>
    </message>
    <message>
        <source>[MEMO]</source>
        <translation>[NOTATKA]</translation>
    </message>
    <message>
        <source>[memo]</source>
        <translation>[notatka]</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Nieznane rozszerzenie pliku</translation>
    </message>
    <message>
        <source>Searching codings</source>
        <translation>Wyszukiwanie kodowań</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Cases</source>
        <translation>P&amp;rzypadki</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Zmienne</translation>
    </message>
    <message>
        <source>C&amp;odes</source>
        <translation>&amp;Kody</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Dokument</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Eksport</translation>
    </message>
    <message>
        <source>&amp;Teamwork</source>
        <translation>&amp;Współpraca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>Users Settings...</source>
        <translation>Ustawienia użytkowników...</translation>
    </message>
    <message>
        <source>User Logoff...</source>
        <translation>Wyloguj użytkownika...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notatki...</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Pack datafile</source>
        <translation>Kompaktuj plik danych</translation>
    </message>
    <message>
        <source>Clear all Codings...</source>
        <translation>Wyczyść wszystkie kodowania...</translation>
    </message>
    <message>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Odzyskaj zagubione kody...</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Utwórz...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Documents/Images...</source>
        <translation>Dokumenty/obrazy...</translation>
    </message>
    <message>
        <source>Delete Cases...</source>
        <translation>Usuń przypadki...</translation>
    </message>
    <message>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Grupowanie/deskryptor...</translation>
    </message>
    <message>
        <source>Add Case...</source>
        <translation>Dodaj przypadek...</translation>
    </message>
    <message>
        <source>Case Descriptor...</source>
        <translation>Deskryptor przypadku...</translation>
    </message>
    <message>
        <source>View Coding Bar</source>
        <translation>Pokaż pasek kodowania</translation>
    </message>
    <message>
        <source>View Code Panel</source>
        <translation>Pokaż panel kodów</translation>
    </message>
    <message>
        <source>View toolbar</source>
        <translation>Pokaż pasek narzędzi</translation>
    </message>
    <message>
        <source>View coding bar</source>
        <translation>Pokaż pasek kodowania</translation>
    </message>
    <message>
        <source>&amp;Content Analysis...</source>
        <translation>Analiza &amp;treści...</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Rozwiń wszystko</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Zwiń wszystko</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Rozwiń wszystko</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Zwiń wszystko</translation>
    </message>
    <message>
        <source>  DOCUMENTS:</source>
        <translation>  DOKUMENTY:</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>KOD:</translation>
    </message>
    <message>
        <source>Unable to delete temporary files from a prior session.<byte value="xd"/>
Tessera will use a different temporary path.</source>
        <translation>Nie można usunąć plików tymczasowych z poprzedniej sesji.<byte value="xd"/>
Tessera użyje innej ścieżki tymczasowej.</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>Poczekaj, aż plik zostanie zapisany!</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source> CASES: (Filtered: %1/%2)</source>
        <translation> PRZYPADKI: (Przefiltrowane: %1/%2)</translation>
    </message>
</context>
<context>
    <name>TMemoTypeDlg</name>
    <message>
        <source>Memo labels</source>
        <translation>Etykiety notatek</translation>
    </message>
</context>
<context>
    <name>TNewDlg</name>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Create a project from a list of documents/images</source>
        <translation>Utwórz projekt z listy dokumentów/obrazów</translation>
    </message>
    <message>
        <source>&amp;Import from datafiles or web services</source>
        <translation>&amp;Importuj z plików danych lub usług sieciowych</translation>
    </message>
    <message>
        <source>Run Document Conversion &amp;Wizard</source>
        <translation>Uruchom &amp;kreator konwersji dokumentów</translation>
    </message>
    <message>
        <source>Create a &amp;blank project (design structure)</source>
        <translation>Utwórz &amp;pusty projekt (zaprojektuj strukturę)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>Importuj plik danych</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Nieznane rozszerzenie pliku</translation>
    </message>
    <message>
        <source>Tessera cannot import this kind of file: %1</source>
        <translation>Tessera nie może zaimportować tego rodzaju pliku: %1</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>Statistical Software</source>
        <translation>Oprogramowanie statystyczne</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Ankieta</translation>
    </message>
    <message>
        <source>Qualitative Software</source>
        <translation>Oprogramowanie jakościowe</translation>
    </message>
    <message>
        <source>Reference Managers</source>
        <translation>Menedżery bibliografii</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>MS Excel...</source>
        <translation>MS Excel...</translation>
    </message>
    <message>
        <source>MS Excel (*.xls *.xlsx *.xlsm);;OpenDocument spreadsheet (*.ods)</source>
        <translation>MS Excel (*.xls *.xlsx *.xlsm);;Arkusz kalkulacyjny OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Comma Separated Value...</source>
        <translation>Wartości rozdzielane przecinkami...</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Wartości rozdzielane przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Tab Separated Value...</source>
        <translation>Wartości rozdzielane tabulatorami...</translation>
    </message>
    <message>
        <source>Tab Separated Value (*.tsv *.txt *.tab)</source>
        <translation>Wartości rozdzielane tabulatorami (*.tsv *.txt *.tab)</translation>
    </message>
    <message>
        <source>MS Access...</source>
        <translation>MS Access...</translation>
    </message>
    <message>
        <source>MS Access (*.mdb *.accdb)</source>
        <translation>MS Access (*.mdb *.accdb)</translation>
    </message>
    <message>
        <source>Stata v8 to v15 data file...</source>
        <translation>Plik danych Stata v8–v15...</translation>
    </message>
    <message>
        <source>Stata file (*.dta)</source>
        <translation>Plik Stata (*.dta)</translation>
    </message>
    <message>
        <source>TripleS v1.2 ...</source>
        <translation>TripleS v1.2 ...</translation>
    </message>
    <message>
        <source>Triple-S XML files (*.sss)</source>
        <translation>Pliki XML Triple-S (*.sss)</translation>
    </message>
    <message>
        <source>QSR N6...</source>
        <translation>QSR N6...</translation>
    </message>
    <message>
        <source>QSR N6 (*.stp)</source>
        <translation>QSR N6 (*.stp)</translation>
    </message>
    <message>
        <source>Nvivo...</source>
        <translation>Nvivo...</translation>
    </message>
    <message>
        <source>Atlas.ti 5 or 6...</source>
        <translation>Atlas.ti 5 lub 6...</translation>
    </message>
    <message>
        <source>Atlas.ti 5 &amp; 6 (*.hpr5 *.hpr6 *.xml)</source>
        <translation>Atlas.ti 5 &amp; 6 (*.hpr5 *.hpr6 *.xml)</translation>
    </message>
    <message>
        <source>HyperResearch...</source>
        <translation>HyperResearch...</translation>
    </message>
    <message>
        <source>HyperResearch (*.hs2)</source>
        <translation>HyperResearch (*.hs2)</translation>
    </message>
    <message>
        <source>Ethnograph...</source>
        <translation>Ethnograph...</translation>
    </message>
    <message>
        <source>Ethnograph (*.ffd)</source>
        <translation>Ethnograph (*.ffd)</translation>
    </message>
    <message>
        <source>Transana...</source>
        <translation>Transana...</translation>
    </message>
    <message>
        <source>Transana (*.tra *.xml)</source>
        <translation>Transana (*.tra *.xml)</translation>
    </message>
    <message>
        <source>Transcriber...</source>
        <translation>Transcriber...</translation>
    </message>
    <message>
        <source>Transcriber (*.trs)</source>
        <translation>Transcriber (*.trs)</translation>
    </message>
    <message>
        <source>REFI-QDA project...</source>
        <translation>Projekt REFI-QDA...</translation>
    </message>
    <message>
        <source>QDA XML (*.qdpx)</source>
        <translation>QDA XML (*.qdpx)</translation>
    </message>
    <message>
        <source>RIS file...</source>
        <translation>Plik RIS...</translation>
    </message>
    <message>
        <source>RIS file (*.ris)</source>
        <translation>Plik RIS (*.ris)</translation>
    </message>
    <message>
        <source>XML file...</source>
        <translation>Plik XML...</translation>
    </message>
    <message>
        <source>QDA XML (*.xml)</source>
        <translation>QDA XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>TNewDocVarDlg</name>
    <message>
        <source>Extract Document</source>
        <translation>Wyodrębnij dokumenty</translation>
    </message>
    <message>
        <source>Store the documents into the variable named:</source>
        <translation>Zapisz dokumenty w zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
</context>
<context>
    <name>TNewFileForm</name>
    <message>
        <source>Variable Definition</source>
        <translation>Definicja zmiennych</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identyfikacja:</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Całkowita</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Number of decimals:</source>
        <translation>Liczba miejsc dziesiętnych:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Wartości:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nazwa zmiennej:</translation>
    </message>
    <message>
        <source>Data type:</source>
        <translation>Typ danych:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source> VARIABLE NAME</source>
        <translation> NAZWA ZMIENNEJ</translation>
    </message>
    <message>
        <source> DATA TYPE</source>
        <translation> TYP DANYCH</translation>
    </message>
    <message>
        <source> DESCRIPTION</source>
        <translation> OPIS</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Tessera file (*.tsp)</source>
        <translation>Plik Tessera (*.tsp)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>TNewImportExcelDlg</name>
    <message>
        <source>Import </source>
        <translation>Importuj </translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Arkusz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Podgląd &gt;&gt;</translation>
    </message>
    <message>
        <source>Not a valid range</source>
        <translation>Nieprawidłowy zakres</translation>
    </message>
    <message>
        <source>&lt;&lt; Preview</source>
        <translation>&lt;&lt; Podgląd</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importuj %1</translation>
    </message>
</context>
<context>
    <name>TNewRecordDlg</name>
    <message>
        <source> [F2 OR DOUBLE-CLICK TO EDIT]</source>
        <translation> [F2 LUB DWUKROTNE KLIKNIĘCIE, ABY EDYTOWAĆ]</translation>
    </message>
    <message>
        <source> [F2 or double-click to edit]</source>
        <translation> [F2 lub dwukrotne kliknięcie, aby edytować]</translation>
    </message>
    <message>
        <source>The text waiting for %1 could not be read whole; it stays as it is.</source>
        <translation>Nie udało się w całości odczytać tekstu oczekującego dla %1; pozostaje on bez zmian.</translation>
    </message>
    <message>
        <source>Add new case</source>
        <translation>Dodaj nowy przypadek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Wszystkie (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;Obraz GIF (*.gif);;Portable Network Graphic (*.png);;Obraz JPEG (*.jpg);;Obraz JPEG (*.jpeg);;Mapy bitowe (*.bmp);;Rozszerzone metapliki (*.emf);;Metapliki (*.wmf)</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Wprowadź wartość</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>Ta etykieta już istnieje!</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>nieprawidłowa wartość: %1</translation>
    </message>
</context>
<context>
    <name>TPrintTreeDlg</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Print Codebook</source>
        <translation>Drukuj księgę kodów</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Rozmiar czcionki:</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Liczba kolumn:</translation>
    </message>
    <message>
        <source>Start new page on root category</source>
        <translation>Nowa strona dla każdej kategorii głównej</translation>
    </message>
    <message>
        <source>Separate categories with an extra line</source>
        <translation>Oddzielaj kategorie dodatkowym wierszem</translation>
    </message>
    <message>
        <source>Print description</source>
        <translation>Drukuj opis</translation>
    </message>
    <message>
        <source>Print keywords</source>
        <translation>Drukuj słowa kluczowe</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numer strony</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drukarka:</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The codebook could not be printed.</source>
        <translation>Nie można wydrukować księgi kodów.</translation>
    </message>
    <message>
        <source>Tessera - codebook</source>
        <translation>Tessera - księga kodów</translation>
    </message>
</context>
<context>
    <name>TProgress2</name>
    <message>
        <source>Execute</source>
        <translation>Wykonywanie</translation>
    </message>
    <message>
        <source>Number of analysis:</source>
        <translation>Liczba analiz:</translation>
    </message>
    <message>
        <source>1 of 1</source>
        <translation>1 z 1</translation>
    </message>
    <message>
        <source>Number of cases:</source>
        <translation>Liczba przypadków:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>reading data</source>
        <translation>odczytywanie danych</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Anuluj </translation>
    </message>
</context>
<context>
    <name>TProgressDlg</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop processing</source>
        <translation>Zatrzymaj przetwarzanie</translation>
    </message>
</context>
<context>
    <name>TProjectProp</name>
    <message>
        <source>Add or delete cases</source>
        <translation>Dodawanie lub usuwanie przypadków</translation>
    </message>
    <message>
        <source>Add or delete variables &amp;&amp; documents</source>
        <translation>Dodawanie lub usuwanie zmiennych &amp;&amp; dokumentów</translation>
    </message>
    <message>
        <source>Modify documents</source>
        <translation>Modyfikowanie dokumentów</translation>
    </message>
    <message>
        <source>Coding features</source>
        <translation>Funkcje kodowania</translation>
    </message>
    <message>
        <source>Modify codebook</source>
        <translation>Modyfikowanie księgi kodów</translation>
    </message>
    <message>
        <source>Assign/remove codings</source>
        <translation>Przypisywanie/usuwanie kodowań</translation>
    </message>
    <message>
        <source>View other users&apos; codings</source>
        <translation>Wyświetlanie kodowań innych użytkowników</translation>
    </message>
    <message>
        <source>Coding retrieval &amp;&amp; analysis</source>
        <translation>Wyszukiwanie &amp;&amp; analiza kodowań</translation>
    </message>
    <message>
        <source>Content analysis</source>
        <translation>Analiza treści</translation>
    </message>
    <message>
        <source>Statistical analysis</source>
        <translation>Analiza statystyczna</translation>
    </message>
    <message>
        <source>View other users&apos; entries</source>
        <translation>Wyświetlanie wpisów innych użytkowników</translation>
    </message>
    <message>
        <source>View command log</source>
        <translation>Wyświetlanie dziennika poleceń</translation>
    </message>
    <message>
        <source>View content of variables</source>
        <translation>Wyświetlanie zawartości zmiennych</translation>
    </message>
    <message>
        <source>Modify variables</source>
        <translation>Modyfikowanie zmiennych</translation>
    </message>
    <message>
        <source>Can change menu level</source>
        <translation>Zmiana poziomu menu</translation>
    </message>
    <message>
        <source>Project properties</source>
        <translation>Właściwości projektu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Show description upon opening</source>
        <translation>Pokazuj opis przy otwieraniu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Users must log</source>
        <translation>Użytkownicy muszą się logować</translation>
    </message>
    <message>
        <source>Select from user list</source>
        <translation>Wybór z listy użytkowników</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set as admin</source>
        <translation>Ustaw jako administratora</translation>
    </message>
    <message>
        <source>Available features:</source>
        <translation>Dostępne funkcje:</translation>
    </message>
    <message>
        <source>Menu level:</source>
        <translation>Poziom menu:</translation>
    </message>
    <message>
        <source>Full mode</source>
        <translation>Tryb pełny</translation>
    </message>
    <message>
        <source>Short mode</source>
        <translation>Tryb skrócony</translation>
    </message>
    <message>
        <source>Custom mode</source>
        <translation>Tryb niestandardowy</translation>
    </message>
    <message>
        <source>Security/Multi-Users</source>
        <translation>Bezpieczeństwo/Wielu użytkowników</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Inne:</translation>
    </message>
    <message>
        <source>Maximum levels in the codebook:</source>
        <translation>Maksymalna liczba poziomów księgi kodów:</translation>
    </message>
    <message>
        <source>Right to left languages support</source>
        <translation>Obsługa języków pisanych od prawej do lewej</translation>
    </message>
    <message>
        <source>Disable compression (bigger project file but faster loading and saving)</source>
        <translation>Wyłącz kompresję (większy plik projektu, ale szybsze wczytywanie i zapisywanie)</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Security / Multi-users settings</source>
        <translation>Ustawienia bezpieczeństwa / wielu użytkowników</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Nie otwarto żadnego projektu.</translation>
    </message>
    <message>
        <source>The project properties cannot be written into %1.</source>
        <translation>Nie można zapisać właściwości projektu w %1.</translation>
    </message>
    <message>
        <source>The administrator %1 logs on with the password &quot;%2&quot;, which has never been changed: change it with &quot;Edit&quot; before users must log on.</source>
        <translation>Administrator %1 loguje się hasłem &quot;%2&quot;, które nigdy nie zostało zmienione: zmień je przyciskiem &quot;Edytuj&quot;, zanim włączysz obowiązkowe logowanie użytkowników.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this coder and all its codings?</source>
        <translation>Czy na pewno chcesz usunąć tego kodera i wszystkie jego kodowania?</translation>
    </message>
</context>
<context>
    <name>TRecodeDlg</name>
    <message>
        <source>Recode</source>
        <translation>Przekoduj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Nadpisz istniejącą zmienną</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Zapisz w nowej zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Recode %1</source>
        <translation>Przekoduj %1</translation>
    </message>
</context>
<context>
    <name>TReplaceCodeDlg</name>
    <message>
        <source>Search code</source>
        <translation>Szukaj kodu</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Find code:</source>
        <translation>Znajdź kod:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Zamień na:</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Do you want to continue searching at the first case?</source>
        <translation>Czy chcesz kontynuować wyszukiwanie od pierwszego przypadku?</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements!</source>
        <translation>
            <numerusform>%n zamiana!</numerusform>
            <numerusform>%n zamiany!</numerusform>
            <numerusform>%n zamian!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>Nie znaleziono %1!</translation>
    </message>
</context>
<context>
    <name>TReportDlg</name>
    <message>
        <source>Rich Text Format (*.rtf);;Word document (*.docx);;OpenDocument text (*.odt);;HTML document (*.htm *.html);;Text file (*.txt)</source>
        <translation>Tekst sformatowany (*.rtf);;Dokument Word (*.docx);;Tekst OpenDocument (*.odt);;Dokument HTML (*.htm *.html);;Plik tekstowy (*.txt)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;All files (*)</source>
        <translation>Dokumenty (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Ustawienia strony...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Za&amp;mień...</translation>
    </message>
    <message>
        <source>The report has been changed and not saved. Discard the changes?</source>
        <translation>Raport został zmieniony i nie został zapisany. Odrzucić zmiany?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Nie udało się odczytać części %1:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
</context>
<context>
    <name>TReportOptionsDlg</name>
    <message>
        <source>Report Options</source>
        <translation>Opcje raportu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Case label</source>
        <translation>Etykieta przypadku</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nazwa kodu</translation>
    </message>
    <message>
        <source>if more than one</source>
        <translation>jeśli jest więcej niż jeden</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Koder</translation>
    </message>
    <message>
        <source>Coding date</source>
        <translation>Data kodowania</translation>
    </message>
    <message>
        <source>Document variable</source>
        <translation>Zmienna dokumentu</translation>
    </message>
    <message>
        <source>Values of additional variables</source>
        <translation>Wartości dodatkowych zmiennych</translation>
    </message>
    <message>
        <source>Comment (if any)</source>
        <translation>Komentarz (jeśli jest)</translation>
    </message>
    <message>
        <source>Conditions met (if any)</source>
        <translation>Spełnione warunki (jeśli są)</translation>
    </message>
    <message>
        <source>Group segments on identical reference</source>
        <translation>Grupuj segmenty o tym samym odwołaniu</translation>
    </message>
    <message>
        <source>Layout mode</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Reference then segment (indented)</source>
        <translation>Odwołanie, potem segment (z wcięciem)</translation>
    </message>
    <message>
        <source>Segment then reference (flush right)</source>
        <translation>Segment, potem odwołanie (wyrównane do prawej)</translation>
    </message>
    <message>
        <source>The report options could not be written to the settings file: %1</source>
        <translation>Nie można zapisać opcji raportu w pliku ustawień: %1</translation>
    </message>
</context>
<context>
    <name>TResizeDlg</name>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Start of segment:</source>
        <translation>Początek segmentu:</translation>
    </message>
    <message>
        <source>End of segment:</source>
        <translation>Koniec segmentu:</translation>
    </message>
</context>
<context>
    <name>TResizeGDlg</name>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Move the left edge left</source>
        <translation>Przesuń lewą krawędź w lewo</translation>
    </message>
    <message>
        <source>Move the left edge right</source>
        <translation>Przesuń lewą krawędź w prawo</translation>
    </message>
    <message>
        <source>Move the right edge left</source>
        <translation>Przesuń prawą krawędź w lewo</translation>
    </message>
    <message>
        <source>Move the right edge right</source>
        <translation>Przesuń prawą krawędź w prawo</translation>
    </message>
    <message>
        <source>Move the top edge up</source>
        <translation>Przesuń górną krawędź w górę</translation>
    </message>
    <message>
        <source>Move the top edge down</source>
        <translation>Przesuń górną krawędź w dół</translation>
    </message>
    <message>
        <source>Move the bottom edge up</source>
        <translation>Przesuń dolną krawędź w górę</translation>
    </message>
    <message>
        <source>Move the bottom edge down</source>
        <translation>Przesuń dolną krawędź w dół</translation>
    </message>
</context>
<context>
    <name>TResizeStringDlg</name>
    <message>
        <source>Resize string variable</source>
        <translation>Zmień rozmiar zmiennej tekstowej</translation>
    </message>
    <message>
        <source>New size:</source>
        <translation>Nowy rozmiar:</translation>
    </message>
</context>
<context>
    <name>TSearchDlg</name>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Akapity</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>Coded Segments</source>
        <translation>Zakodowane segmenty</translation>
    </message>
    <message>
        <source>(power OR conflict) AND NOT war</source>
        <translation>(władza OR konflikt) AND NOT wojna</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the search found it. Its document has changed since the search.</source>
        <translation>Nie znaleziono trafienia: tekst tego trafienia nie znajduje się już w miejscu, w którym znalazło go wyszukiwanie. Jego dokument zmienił się od czasu wyszukiwania.</translation>
    </message>
    <message>
        <source>Text retrieval listing</source>
        <translation>Lista wyszukiwania tekstu</translation>
    </message>
    <message>
        <source>List of retrieved text segments</source>
        <translation>Lista wyszukanych segmentów tekstu</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Uncoded text segments only</source>
        <translation>Tylko niezakodowane segmenty tekstu</translation>
    </message>
    <message>
        <source>Search unit:</source>
        <translation>Jednostka wyszukiwania:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Wybrane:</translation>
    </message>
    <message>
        <source>Search for text:</source>
        <translation>Szukany tekst:</translation>
    </message>
    <message>
        <source>Thesaurus Search</source>
        <translation>Wyszukiwanie z tezaurusem</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Całe słowa</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Retrieve all units</source>
        <translation>Wyszukaj wszystkie jednostki</translation>
    </message>
    <message>
        <source>Variables in report</source>
        <translation>Zmienne w raporcie</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Dodaj zmienne:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Wyrażenie wyszukiwania</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>KOD:</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Usuń trafienie z listy</translation>
    </message>
    <message>
        <source>Save retrieved text to disk</source>
        <translation>Zapisz wyszukany tekst na dysku</translation>
    </message>
    <message>
        <source>Print retrieved text</source>
        <translation>Drukuj wyszukany tekst</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table</source>
        <translation>Wyświetl wyniki w tabeli kodowań</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Trafienia wyszukiwania</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Brak skrótów</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n hits?</source>
        <translation>
            <numerusform>Czy na pewno chcesz zakodować %n trafienie?</numerusform>
            <numerusform>Czy na pewno chcesz zakodować wszystkie %n trafienia?</numerusform>
            <numerusform>Czy na pewno chcesz zakodować wszystkie %n trafień?</numerusform>
        </translation>
    </message>
    <message>
        <source>Text Retrieval - 0 Hit</source>
        <translation>Wyszukiwanie tekstu - 0 trafień</translation>
    </message>
    <message numerus="yes">
        <source>Text Retrieval - %n Hits</source>
        <translation>
            <numerusform>Wyszukiwanie tekstu - %n trafienie</numerusform>
            <numerusform>Wyszukiwanie tekstu - %n trafienia</numerusform>
            <numerusform>Wyszukiwanie tekstu - %n trafień</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelectTreeForm</name>
    <message>
        <source>Code selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nowy kod...</translation>
    </message>
    <message>
        <source>Code Selection</source>
        <translation>Wybór kodów</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Merge %1 into...</source>
        <translation>Scal %1 z...</translation>
    </message>
    <message>
        <source>Change from %1 to...</source>
        <translation>Zmień %1 na...</translation>
    </message>
    <message>
        <source>Are you sure you want to merge %1 into %2</source>
        <translation>Czy na pewno chcesz scalić %1 z %2</translation>
    </message>
</context>
<context>
    <name>TSelectVarDlg</name>
    <message>
        <source>Variable Selection</source>
        <translation>Wybór zmiennych</translation>
    </message>
    <message>
        <source>Store file name in:</source>
        <translation>Zapisz nazwę pliku w:</translation>
    </message>
    <message>
        <source>Store file location in:</source>
        <translation>Zapisz lokalizację pliku w:</translation>
    </message>
    <message>
        <source>Store document in:</source>
        <translation>Zapisz dokument w:</translation>
    </message>
    <message>
        <source>Store graphic in:</source>
        <translation>Zapisz obraz w:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
    <message>
        <source>Locations and file names cannot be stored in the same variable!</source>
        <translation>Lokalizacji i nazw plików nie można zapisać w tej samej zmiennej!</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <source>Program settings</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>The working files are kept in %1</source>
        <translation>Pliki robocze są przechowywane w %1</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Własna ścieżka</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <source>Temporary:</source>
        <translation>Tymczasowy:</translation>
    </message>
    <message>
        <source>Percentage decimal places:</source>
        <translation>Miejsca dziesiętne procentów:</translation>
    </message>
    <message>
        <source>Import as document text longer than:</source>
        <translation>Importuj jako dokument tekst dłuższy niż:</translation>
    </message>
    <message>
        <source>Color scheme:</source>
        <translation>Schemat kolorów:</translation>
    </message>
    <message>
        <source>Assign next color to new code</source>
        <translation>Przypisuj kolejny kolor każdemu nowemu kodowi</translation>
    </message>
    <message>
        <source>Display startup dialog</source>
        <translation>Pokazuj okno startowe</translation>
    </message>
    <message>
        <source>Flat tables (without grid lines)</source>
        <translation>Płaskie tabele (bez linii siatki)</translation>
    </message>
    <message>
        <source>Check for updates (every month)</source>
        <translation>Sprawdzaj aktualizacje (co miesiąc)</translation>
    </message>
    <message>
        <source>Add current date to suggested backup name</source>
        <translation>Dodawaj bieżącą datę do proponowanej nazwy kopii zapasowej</translation>
    </message>
    <message>
        <source>Display .NVJ file format when opening projects</source>
        <translation>Pokazuj format pliku .NVJ przy otwieraniu projektów</translation>
    </message>
    <message>
        <source>Read RTF and text documents through LibreOffice</source>
        <translation>Odczytuj dokumenty RTF i tekstowe za pomocą LibreOffice</translation>
    </message>
    <message>
        <source>RTF and text files to import are converted by LibreOffice first; when that gives no text, or LibreOffice is not installed, Tessera reads them itself.</source>
        <translation>Importowane pliki RTF i tekstowe są najpierw konwertowane przez LibreOffice; jeśli nie da to żadnego tekstu lub LibreOffice nie jest zainstalowany, Tessera odczytuje je samodzielnie.</translation>
    </message>
    <message>
        <source>Add or Remove Languages</source>
        <translation>Dodaj lub usuń języki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Nie można zapisać ustawień programu: %1</translation>
    </message>
    <message>
        <source>Changes to the temporary folder location will only be implemented after restarting Tessera</source>
        <translation>Zmiana lokalizacji folderu tymczasowego zacznie obowiązywać dopiero po ponownym uruchomieniu programu Tessera</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist or cannot be written: choose another folder, or the default one.</source>
        <translation>Folder tymczasowy &quot;%1&quot; nie istnieje lub nie można w nim zapisywać: wybierz inny folder albo folder domyślny.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Folder projektów</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder wyników</translation>
    </message>
    <message>
        <source>Temporary folder</source>
        <translation>Folder tymczasowy</translation>
    </message>
</context>
<context>
    <name>TSimpleQuery</name>
    <message>
        <source>contains</source>
        <translation>zawiera</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>nie zawiera</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>jest równe</translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation>jest różne od</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>jest większe niż</translation>
    </message>
    <message>
        <source>is lower than</source>
        <translation>jest mniejsze niż</translation>
    </message>
    <message>
        <source>is greater or equal to</source>
        <translation>jest większe lub równe</translation>
    </message>
    <message>
        <source>is lower or equal to</source>
        <translation>jest mniejsze lub równe</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest puste</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>nie jest puste</translation>
    </message>
    <message>
        <source>is true</source>
        <translation>jest prawdziwe</translation>
    </message>
    <message>
        <source>is false</source>
        <translation>jest fałszywe</translation>
    </message>
    <message>
        <source>The value label code &quot;%1&quot; of %2 is not a number.</source>
        <translation>Kod etykiety wartości &quot;%1&quot; zmiennej %2 nie jest liczbą.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no variable the filter can use.</source>
        <translation>&quot;%1&quot; nie jest zmienną, której może użyć filtr.</translation>
    </message>
    <message>
        <source>The value of %1 is not a number: %2</source>
        <translation>Wartość zmiennej %1 nie jest liczbą: %2</translation>
    </message>
    <message>
        <source>%1 cannot be filtered by &quot;%2&quot;.</source>
        <translation>Nie można filtrować zmiennej %1 według &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>I</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>LUB</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
    <message>
        <source>Filtering cases</source>
        <translation>Filtrowanie przypadków</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Zmienna:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Criteria:</source>
        <translation>Kryterium:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>No condition: every case is shown.</source>
        <translation>Brak warunku: wyświetlane są wszystkie przypadki.</translation>
    </message>
    <message>
        <source>No condition here: the code filter alone applies.</source>
        <translation>Brak warunku: obowiązuje tylko filtr kodów.</translation>
    </message>
    <message>
        <source>Cases shown: %1</source>
        <translation>Wyświetlane przypadki: %1</translation>
    </message>
    <message>
        <source>Code filter in force as well: %1.</source>
        <translation>Aktywny jest również filtr kodów: %1.</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>Bieżący warunek filtru jest nieprawidłowy!</translation>
    </message>
</context>
<context>
    <name>TSortChartDlg</name>
    <message>
        <source>Sort Chart</source>
        <translation>Sortuj wykres</translation>
    </message>
    <message>
        <source>Sort on:</source>
        <translation>Sortuj według:</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Częstości</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Kolejność:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDlg</name>
    <message>
        <source>Spell check</source>
        <translation>Sprawdź pisownię</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Brak w słowniku:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Zmień na:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Propozycje:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>Sprawdzanie pisowni zakończone.</translation>
    </message>
    <message>
        <source>The document is read-only: words are shown, not changed.</source>
        <translation>Dokument jest tylko do odczytu: słowa są pokazywane, nie zmieniane.</translation>
    </message>
</context>
<context>
    <name>TSpreadsheetEditor</name>
    <message>
        <source>Spreadsheet Editor</source>
        <translation>Edytor arkusza</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Synchronizuj tabelę z oknem głównym</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Zapisz tabelę na dysku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>The cases could not be read: %1</source>
        <translation>Nie można odczytać przypadków: %1</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Wprowadź wartość</translation>
    </message>
    <message>
        <source>The value labels could not be saved: %1</source>
        <translation>Nie można zapisać etykiet wartości: %1</translation>
    </message>
    <message>
        <source>Some cases could not be written: %1</source>
        <translation>Nie można zapisać niektórych przypadków: %1</translation>
    </message>
    <message numerus="yes">
        <source>invalid value: %n cell(s) were not written and stay marked.</source>
        <translation>
            <numerusform>nieprawidłowa wartość: %n komórka nie została zapisana i pozostaje zaznaczona.</numerusform>
            <numerusform>nieprawidłowa wartość: %n komórki nie zostały zapisane i pozostają zaznaczone.</numerusform>
            <numerusform>nieprawidłowa wartość: %n komórek nie zostało zapisanych i pozostaje zaznaczonych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>Do you want to lose all changes?</source>
        <translation>Czy odrzucić wszystkie zmiany?</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabela danych</translation>
    </message>
</context>
<context>
    <name>TStataObj</name>
    <message>
        <source>The file&apos;s counts of variables and observations are not valid.</source>
        <translation>Liczby zmiennych i obserwacji w pliku są nieprawidłowe.</translation>
    </message>
    <message>
        <source>The file&apos;s dictionary does not match its count of variables.</source>
        <translation>Słownik pliku nie zgadza się z liczbą zmiennych.</translation>
    </message>
    <message>
        <source>The file is shorter than its count of observations says.</source>
        <translation>Plik jest krótszy, niż wskazuje liczba obserwacji.</translation>
    </message>
    <message>
        <source>its texts come to more than the %1 million characters the program reads from a file of this size.</source>
        <translation>jego teksty przekraczają %1 mln znaków, które program odczytuje z pliku tej wielkości.</translation>
    </message>
    <message>
        <source>The file&apos;s header is damaged.</source>
        <translation>Nagłówek pliku jest uszkodzony.</translation>
    </message>
    <message>
        <source>The file counts %1 observations, more than the program reads.</source>
        <translation>Plik zawiera %1 obserwacji, więcej, niż program może odczytać.</translation>
    </message>
    <message>
        <source>The file&apos;s long strings are damaged.</source>
        <translation>Długie ciągi znaków w pliku są uszkodzone.</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Stata format %1 is not supported; formats 113 to 118 are read.</source>
        <translation>Format Stata %1 nie jest obsługiwany; odczytywane są formaty od 113 do 118.</translation>
    </message>
    <message>
        <source>Invalid file or version.</source>
        <translation>Nieprawidłowy plik lub wersja.</translation>
    </message>
    <message>
        <source>Cannot read the Stata file %1: %2</source>
        <translation>Nie można odczytać pliku Stata %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read %1.</source>
        <translation>Za mało pamięci, aby odczytać %1.</translation>
    </message>
    <message>
        <source>size reduced to 244 characters</source>
        <translation>rozmiar zmniejszony do 244 znaków</translation>
    </message>
    <message>
        <source>DateTime format is not supported in STATA 8 to 12. DateTime format is converted to Date format.</source>
        <translation>Format daty i godziny nie jest obsługiwany w STATA 8–12. Zostaje przekształcony na format daty.</translation>
    </message>
    <message>
        <source>Cannot create stata file.</source>
        <translation>Nie można utworzyć pliku Stata.</translation>
    </message>
    <message numerus="yes">
        <source>A Stata file holds at most %n variables.</source>
        <translation>
            <numerusform>Plik Stata może zawierać najwyżej %n zmienną.</numerusform>
            <numerusform>Plik Stata może zawierać najwyżej %n zmienne.</numerusform>
            <numerusform>Plik Stata może zawierać najwyżej %n zmiennych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n komórka zawierała znaki, których ta wersja Stata nie może zapisać; zapisano je jako &quot;?&quot;.</numerusform>
            <numerusform>%n komórki zawierały znaki, których ta wersja Stata nie może zapisać; zapisano je jako &quot;?&quot;.</numerusform>
            <numerusform>%n komórek zawierało znaki, których ta wersja Stata nie może zapisać; zapisano je jako &quot;?&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringToDateDlg</name>
    <message>
        <source>String to Date</source>
        <translation>Tekst na datę</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Zastąp istniejącą zmienną</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Zapisz w nowej zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>MDY</source>
        <translation>MDR</translation>
    </message>
    <message>
        <source>DMY</source>
        <translation>DMR</translation>
    </message>
    <message>
        <source>YMD</source>
        <translation>RMD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format daty:</translation>
    </message>
</context>
<context>
    <name>TStringToNumericDlg</name>
    <message>
        <source>String to Numeric</source>
        <translation>Tekst na liczbę</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Zastąp istniejącą zmienną</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Zapisz w nowej zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Liczba zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TSubCatDlg</name>
    <message>
        <source>Create Subcategory</source>
        <translation>Utwórz podkategorię</translation>
    </message>
    <message>
        <source>&lt;ROOT&gt;</source>
        <translation>&lt;KORZEŃ&gt;</translation>
    </message>
</context>
<context>
    <name>TTagOptionsDlg</name>
    <message>
        <source>Tag Cloud Options</source>
        <translation>Opcje chmury słów</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Color each with palette:</source>
        <translation>Koloruj każde słowo według palety:</translation>
    </message>
    <message>
        <source>Gradient scheme:</source>
        <translation>Schemat gradientu:</translation>
    </message>
    <message>
        <source>Multicolor</source>
        <translation>Wielobarwny</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Ciepły</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Zimny</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Środek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Cień:</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Czcionka tekstu</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Kształt:</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Prostokątny</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Starting position:</source>
        <translation>Pozycja początkowa:</translation>
    </message>
    <message>
        <source>From center</source>
        <translation>Od środka</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowa</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Advance editing</source>
        <translation>Edycja zaawansowana</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source> Bold</source>
        <translation> Pogrubienie</translation>
    </message>
    <message>
        <source> Italic</source>
        <translation> Kursywa</translation>
    </message>
</context>
<context>
    <name>TThesaurusDlg</name>
    <message>
        <source>Thesaurus Editor</source>
        <translation>Edytor tezaurusa</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>A category with this name already exists!</source>
        <translation>Kategoria o tej nazwie już istnieje!</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>Kategoria o tej nazwie już istnieje</translation>
    </message>
</context>
<context>
    <name>TThesaurusEditorDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Edytor kategorii</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
</context>
<context>
    <name>TTransformVarDlg</name>
    <message>
        <source>Variable Transformation</source>
        <translation>Przekształcenie zmiennej</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Zastąp istniejącą zmienną</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Zapisz w nowej zmiennej o nazwie:</translation>
    </message>
    <message>
        <source>Order string values</source>
        <translation>Uporządkuj wartości tekstowe</translation>
    </message>
    <message>
        <source>Truncate values (default is rounding)</source>
        <translation>Obcinaj wartości (domyślnie zaokrąglanie)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Transform %1 into %2</source>
        <translation>Przekształć %1 na typ %2</translation>
    </message>
</context>
<context>
    <name>TTreeGridDlg</name>
    <message>
        <source>Tree View</source>
        <translation>Widok drzewa</translation>
    </message>
    <message>
        <source>The tree display cannot have more than 1000 columns.</source>
        <translation>Widok drzewa nie może mieć więcej niż 1000 kolumn.</translation>
    </message>
    <message>
        <source>The picture could not be copied.</source>
        <translation>Nie można skopiować obrazu.</translation>
    </message>
    <message>
        <source>Displaying tree view %1</source>
        <translation>Wyświetlanie widoku drzewa %1</translation>
    </message>
</context>
<context>
    <name>TValueEditForm</name>
    <message>
        <source>Value editor</source>
        <translation>Edytor wartości</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Połącz z wartościami zmiennej:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
</context>
<context>
    <name>TVarOrderDlg</name>
    <message>
        <source>Variable order</source>
        <translation>Kolejność zmiennych</translation>
    </message>
</context>
<context>
    <name>TVarPropertiesDlg</name>
    <message>
        <source>Variable Editor</source>
        <translation>Edytor zmiennych</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Change to RTF</source>
        <translation>Zmień na RTF</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Wyświetlaj:</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>miejsc po przecinku</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Short:</source>
        <translation>Krótki:</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Długi:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Zmień kolejność</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Połącz z wartościami zmiennej:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Missing value #1:</source>
        <translation>Brakująca wartość nr 1:</translation>
    </message>
    <message>
        <source>Missing value #2:</source>
        <translation>Brakująca wartość nr 2:</translation>
    </message>
    <message>
        <source>Missing value #3:</source>
        <translation>Brakująca wartość nr 3:</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Brakujące wartości</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Liczba zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;brak&gt;</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominalna/porządkowa</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edytuj etykietę</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etykieta:</translation>
    </message>
    <message>
        <source>Variable name already exists!</source>
        <translation>Zmienna o tej nazwie już istnieje!</translation>
    </message>
    <message>
        <source>Are you sure you want to change this plain text memo variable to a Rich Text (codable) document variable?</source>
        <translation>Czy na pewno zmienić tę zmienną notatki ze zwykłym tekstem na zmienną dokumentu w formacie RTF (z możliwością kodowania)?</translation>
    </message>
    <message>
        <source>Variable Properties Editor - %1</source>
        <translation>Edytor właściwości zmiennej - %1</translation>
    </message>
    <message>
        <source>Rename variable %1</source>
        <translation>Zmień nazwę zmiennej %1</translation>
    </message>
    <message numerus="yes">
        <source>%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?</source>
        <translation>
            <numerusform>%n wartość zmiennej %1 jest dłuższa niż %2 B i zostałaby obcięta. Czy chcesz kontynuować?</numerusform>
            <numerusform>%n wartości zmiennej %1 są dłuższe niż %2 B i zostałyby obcięte. Czy chcesz kontynuować?</numerusform>
            <numerusform>%n wartości zmiennej %1 jest dłuższych niż %2 B i zostałyby obcięte. Czy chcesz kontynuować?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TabStopsDialog</name>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulatory</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Tab stop position:</source>
        <translation>Pozycja tabulatora:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Wyśrodkowany</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Dots ......</source>
        <translation>Kropki ......</translation>
    </message>
    <message>
        <source>Hyphens ------</source>
        <translation>Łączniki ------</translation>
    </message>
    <message>
        <source>Underline ____</source>
        <translation>Podkreślenie ____</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Gruba linia</translation>
    </message>
    <message>
        <source>Equals ======</source>
        <translation>Znaki równości ======</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>Leader:</source>
        <translation>Wypełnienie:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>TagCloudSettings</name>
    <message>
        <source>The word cloud settings could not be written.</source>
        <translation>Nie można zapisać ustawień chmury słów.</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 is longer than %n bytes.</source>
        <translation>
            <numerusform>Wiersz %1 jest dłuższy niż %n bajt.</numerusform>
            <numerusform>Wiersz %1 jest dłuższy niż %n bajty.</numerusform>
            <numerusform>Wiersz %1 jest dłuższy niż %n bajtów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRetrieval</name>
    <message>
        <source>Case #</source>
        <translation>Nr przypadku</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Przypadek</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Akapit</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Nb hits</source>
        <translation>Liczba trafień</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Hit not found: its document has changed since the search.</source>
        <translation>Nie znaleziono trafienia: jego dokument zmienił się od czasu wyszukiwania.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 hits were coded.</source>
        <translation>
            <numerusform>Zakodowano %n z %1 trafień.</numerusform>
            <numerusform>Zakodowano %n z %1 trafień.</numerusform>
            <numerusform>Zakodowano %n z %1 trafień.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits were not found in their documents and were not coded.</source>
        <translation>
            <numerusform>%n trafienia nie znaleziono w jego dokumencie i nie zostało zakodowane.</numerusform>
            <numerusform>%n trafień nie znaleziono w ich dokumentach i nie zostały zakodowane.</numerusform>
            <numerusform>%n trafień nie znaleziono w ich dokumentach i nie zostały zakodowane.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRoutines</name>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>Thesaurus</name>
    <message>
        <source>Thesaurus entry %1 not found!</source>
        <translation>Nie znaleziono hasła tezaurusa %1!</translation>
    </message>
</context>
<context>
    <name>TnrWordCloud</name>
    <message>
        <source>Word cloud</source>
        <translation>Chmura słów</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 words did not fit</source>
        <translation>
            <numerusform>%n z %1 słów się nie zmieściło</numerusform>
            <numerusform>%n z %1 słów się nie zmieściły</numerusform>
            <numerusform>%n z %1 słów się nie zmieściło</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transana</name>
    <message>
        <source>This XML file is not a Transana file!</source>
        <translation>Ten plik XML nie jest plikiem Transana!</translation>
    </message>
    <message>
        <source>The Transana file cannot be read: %1 (line %2)</source>
        <translation>Nie można odczytać pliku Transana: %1 (wiersz %2)</translation>
    </message>
    <message>
        <source>Reading the Transana file</source>
        <translation>Odczytywanie pliku Transana</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The Transana file holds no episode.</source>
        <translation>Plik Transana nie zawiera żadnego epizodu.</translation>
    </message>
    <message>
        <source>Clip %1: its episode number &quot;%2&quot; or start &quot;%3&quot; is not a number</source>
        <translation>Klip %1: numer epizodu &quot;%2&quot; lub początek &quot;%3&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Kolekcje</translation>
    </message>
    <message>
        <source>Importing episode %1</source>
        <translation>Importowanie epizodu %1</translation>
    </message>
    <message>
        <source>Episode %1: the transcript could not be read whole: %2</source>
        <translation>Epizod %1: nie udało się odczytać całej transkrypcji: %2</translation>
    </message>
    <message>
        <source>Episode %1: clip %2 was not found in the transcript; it stands in UNMATCHED</source>
        <translation>Epizod %1: nie znaleziono klipu %2 w transkrypcji; umieszczono go w UNMATCHED</translation>
    </message>
    <message>
        <source>The episode %1 cannot be stored: %2</source>
        <translation>Nie można zapisać epizodu %1: %2</translation>
    </message>
    <message>
        <source>Clip %1: its episode %2 is not in the file</source>
        <translation>Klip %1: jego epizodu %2 nie ma w pliku</translation>
    </message>
</context>
<context>
    <name>TranscriberFile</name>
    <message>
        <source>The transcript is too large.</source>
        <translation>Transkrypcja jest zbyt duża.</translation>
    </message>
    <message>
        <source>The transcript cannot be read: %1</source>
        <translation>Nie można odczytać transkrypcji: %1</translation>
    </message>
    <message>
        <source>The transcript is damaged: %1</source>
        <translation>Transkrypcja jest uszkodzona: %1</translation>
    </message>
</context>
<context>
    <name>TranscriberImport</name>
    <message>
        <source>The transcript holds no episode: its document is empty.</source>
        <translation>Transkrypcja nie zawiera żadnego epizodu: jej dokument jest pusty.</translation>
    </message>
</context>
<context>
    <name>TripleS</name>
    <message>
        <source>Open the survey&apos;s data file</source>
        <translation>Otwórz plik danych ankiety</translation>
    </message>
    <message>
        <source>Survey data (*.asc *.dat *.txt);;All files (*)</source>
        <translation>Dane ankiety (*.asc *.dat *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The survey&apos;s answers were read from %1.</source>
        <translation>Odpowiedzi ankiety odczytano z %1.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>The data file %1 is not a regular file and was not read.</source>
        <translation>Plik danych %1 nie jest zwykłym plikiem i nie został odczytany.</translation>
    </message>
    <message>
        <source>The data file %1 lies outside the folder of the survey&apos;s definition and was not read.</source>
        <translation>Plik danych %1 znajduje się poza folderem definicji ankiety i nie został odczytany.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Zbyt wiele zmiennych – maksymalnie 2030</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Importing the survey data</source>
        <translation>Importowanie danych ankiety</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>This is not a valid Triple-s file</source>
        <translation>To nie jest prawidłowy plik Triple-S</translation>
    </message>
    <message>
        <source>The data file %1 was not found in the folder %2.</source>
        <translation>Nie znaleziono pliku danych %1 w folderze %2.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>Nie można zapisać wiersza %1: %2</translation>
    </message>
    <message>
        <source>Variables of a kind the import does not know, left out: %1</source>
        <translation>Pominięte zmienne typu nieznanego przy imporcie: %1</translation>
    </message>
    <message>
        <source>%1 has no valid starting position.</source>
        <translation>%1 nie ma prawidłowej pozycji początkowej.</translation>
    </message>
    <message>
        <source>%1 end position is lower than start position.</source>
        <translation>%1: pozycja końcowa jest mniejsza niż początkowa.</translation>
    </message>
    <message>
        <source>Variable %1 without a name.</source>
        <translation>Zmienna %1 bez nazwy.</translation>
    </message>
    <message>
        <source>%1 has no value codes.</source>
        <translation>%1 nie ma kodów wartości.</translation>
    </message>
    <message>
        <source>%1 size is too small to hold all values.</source>
        <translation>%1: rozmiar jest za mały, by pomieścić wszystkie wartości.</translation>
    </message>
    <message>
        <source>%1 has no variable size defined</source>
        <translation>%1 nie ma określonego rozmiaru zmiennej</translation>
    </message>
    <message>
        <source>%1 contains a non-numeric value</source>
        <translation>%1 zawiera wartość nienumeryczną</translation>
    </message>
    <message>
        <source>%1 has a value code below 1.</source>
        <translation>%1 ma kod wartości mniejszy niż 1.</translation>
    </message>
    <message>
        <source>%1 has no subfield values.</source>
        <translation>%1 nie ma wartości podpól.</translation>
    </message>
    <message>
        <source>%1 size is invalid.</source>
        <translation>%1: rozmiar jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Nie można utworzyć pliku danych: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: its label holds more than %n characters, more than a variable&apos;s description takes.</source>
        <translation>
            <numerusform>%1: jej etykieta ma ponad %n znak, więcej, niż mieści opis zmiennej.</numerusform>
            <numerusform>%1: jej etykieta ma ponad %n znaki, więcej, niż mieści opis zmiennej.</numerusform>
            <numerusform>%1: jej etykieta ma ponad %n znaków, więcej, niż mieści opis zmiennej.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a value code or its label holds more than %n characters, more than a value label takes.</source>
        <translation>
            <numerusform>%1: kod wartości lub jego etykieta ma ponad %n znak, więcej, niż mieści etykieta wartości.</numerusform>
            <numerusform>%1: kod wartości lub jego etykieta ma ponad %n znaki, więcej, niż mieści etykieta wartości.</numerusform>
            <numerusform>%1: kod wartości lub jego etykieta ma ponad %n znaków, więcej, niż mieści etykieta wartości.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written and without its value labels: the answer &quot;%2&quot; is none of its codes.</source>
        <translation>%1 zaimportowano jako tekst, z odpowiedziami w zapisanej postaci i bez etykiet wartości: odpowiedź „%2” nie jest żadnym z jej kodów.</translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written: the answer &quot;%2&quot; is no date.</source>
        <translation>%1 zaimportowano jako tekst, z odpowiedziami w zapisanej postaci: odpowiedź „%2” nie jest datą.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), the first &quot;%2&quot; on line %3</source>
        <translation>
            <numerusform>%1: %n odpowiedź, pierwsza „%2” w wierszu %3</numerusform>
            <numerusform>%1: %n odpowiedzi, pierwsza „%2” w wierszu %3</numerusform>
            <numerusform>%1: %n odpowiedzi, pierwsza „%2” w wierszu %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers that are no number were left empty:</source>
        <translation>Odpowiedzi, które nie są liczbami, pozostawiono puste:</translation>
    </message>
</context>
<context>
    <name>TruthExpression</name>
    <message>
        <source>unexpected text at position %1</source>
        <translation>nieoczekiwany tekst na pozycji %1</translation>
    </message>
    <message>
        <source>expression nested too deeply</source>
        <translation>wyrażenie zagnieżdżone zbyt głęboko</translation>
    </message>
    <message>
        <source>missing closing parenthesis</source>
        <translation>brak nawiasu zamykającego</translation>
    </message>
    <message>
        <source>expression ends too early</source>
        <translation>wyrażenie kończy się zbyt wcześnie</translation>
    </message>
</context>
<context>
    <name>Utf8Files</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>nie udało się zapisać całego pliku</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>VariableCommands</name>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Nie można skopiować pliku %1 do %2.</translation>
    </message>
</context>
<context>
    <name>VariableDefinition</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominalna/porządkowa</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Liczbowa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data &amp; godzina</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logiczna</translation>
    </message>
    <message>
        <source>Short String</source>
        <translation>Krótki tekst</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Liczba zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Variable name already exists</source>
        <translation>Zmienna o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Variable name contains illegal characters</source>
        <translation>Nazwa zmiennej zawiera niedozwolone znaki</translation>
    </message>
    <message>
        <source>%1 is a reserved word. Please use another name!</source>
        <translation>%1 jest słowem zastrzeżonym. Użyj innej nazwy!</translation>
    </message>
    <message>
        <source>Float (%1)</source>
        <translation>Zmiennoprzecinkowa (%1)</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Tekst (%1)</translation>
    </message>
</context>
<context>
    <name>VariableEditor</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominalna/porządkowa</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logiczna</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Liczba zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; godzina</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Zwykły tekst</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nieprawidłowa nazwa zmiennej</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Tekst (%1)</translation>
    </message>
</context>
<context>
    <name>VariableGrid</name>
    <message>
        <source>&lt;new value&gt;</source>
        <translation>&lt;nowa wartość&gt;</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3</source>
        <translation>%1 przyjmuje liczby całkowite od %2 do %3</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals</source>
        <translation>%1 przyjmuje liczby z &quot;.&quot; lub &quot;,&quot; przed częścią dziesiętną</translation>
    </message>
    <message>
        <source>%1 holds dates written %2</source>
        <translation>%1 przyjmuje daty w formacie %2</translation>
    </message>
    <message>
        <source>%1 holds dates and times written %2 hh:mm:ss</source>
        <translation>%1 przyjmuje daty i godziny w formacie %2 hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3 or one of its labels</source>
        <translation>%1 przechowuje liczby całkowite od %2 do %3 lub jedną ze swoich etykiet</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals or one of its labels</source>
        <translation>%1 przechowuje liczby, z „.” lub „,” przed częścią dziesiętną, lub jedną ze swoich etykiet</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2</source>
        <translation>
            <numerusform>%1 mieści najwyżej %n znak (bajt tekstu UTF-8); ten tekst zajmuje %2</numerusform>
            <numerusform>%1 mieści najwyżej %n znaki (bajty tekstu UTF-8); ten tekst zajmuje %2</numerusform>
            <numerusform>%1 mieści najwyżej %n znaków (bajtów tekstu UTF-8); ten tekst zajmuje %2</numerusform>
        </translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>nieprawidłowa wartość: %1</translation>
    </message>
</context>
<context>
    <name>VariableMenu</name>
    <message>
        <source>Transform %1</source>
        <translation>Przekształć %1</translation>
    </message>
</context>
<context>
    <name>VariableTransform</name>
    <message>
        <source>The file %1 could not be copied aside.</source>
        <translation>Nie można utworzyć kopii rezerwowej pliku %1.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Liczba całkowita</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Liczba zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominalna/porządkowa</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>Tabela przypadków nie jest otwarta.</translation>
    </message>
    <message>
        <source>The variable %1 was not made.</source>
        <translation>Zmienna %1 nie została utworzona.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Obliczanie danych</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>Nie można zapisać przypadków.</translation>
    </message>
    <message>
        <source>The table files copied aside could not be put back.</source>
        <translation>Nie można przywrócić kopii rezerwowych plików tabeli.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nieprawidłowa nazwa zmiennej</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Konflikt nazw zmiennych</translation>
    </message>
    <message>
        <source>This transformation only makes a new variable.</source>
        <translation>To przekształcenie tworzy wyłącznie nową zmienną.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Nie ma zmiennej %1.</translation>
    </message>
    <message>
        <source>%1 cannot be transformed this way.</source>
        <translation>Nie można przekształcić %1 w ten sposób.</translation>
    </message>
    <message>
        <source>Some values of %1 are too large for an integer variable.</source>
        <translation>Niektóre wartości zmiennej %1 są zbyt duże dla zmiennej całkowitej.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Czy chcesz nadpisać %1</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>(missing)</source>
        <translation>(brak danych)</translation>
    </message>
    <message>
        <source>Line %1 of the structure file: column %2 holds &quot;%3&quot;, which is not a valid number; the default is kept.</source>
        <translation>Wiersz %1 pliku struktury: kolumna %2 zawiera &quot;%3&quot;, co nie jest prawidłową liczbą; zachowano wartość domyślną.</translation>
    </message>
    <message>
        <source>The variable %1 shares the labels of a variable that does not exist (%2); the link is removed.</source>
        <translation>Zmienna %1 korzysta z etykiet nieistniejącej zmiennej (%2); powiązanie zostało usunięte.</translation>
    </message>
    <message>
        <source>No case table is open: the variable structure cannot be saved.</source>
        <translation>Nie otwarto tabeli przypadków: nie można zapisać struktury zmiennych.</translation>
    </message>
    <message>
        <source>No case table is open: the value labels cannot be saved.</source>
        <translation>Nie otwarto tabeli przypadków: nie można zapisać etykiet wartości.</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Give every case of this project a new case id?</source>
        <translation>Nadać każdemu przypadkowi w tym projekcie nowy identyfikator?</translation>
    </message>
    <message>
        <source>View Tool Bar</source>
        <translation>Pokaż pasek narzędzi</translation>
    </message>
    <message>
        <source>View Ruler</source>
        <translation>Pokaż linijkę</translation>
    </message>
    <message>
        <source>View Line Numbers</source>
        <translation>Pokaż numery wierszy</translation>
    </message>
    <message>
        <source>View Code Bar</source>
        <translation>Pokaż pasek kodów</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Inne...</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Poziom powiększenia</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Tryb roboczy</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Tryb strony</translation>
    </message>
</context>
<context>
    <name>XlsSheet</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Za mało pamięci, aby go odczytać.</translation>
    </message>
    <message>
        <source>It holds no Excel 97-2003 workbook.</source>
        <translation>Nie zawiera skoroszytu Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook (FreeXL error %1).</source>
        <translation>Jest uszkodzony lub nie jest skoroszytem Excel 97-2003 (błąd FreeXL %1).</translation>
    </message>
    <message>
        <source>Cannot read this XLS file!</source>
        <translation>Nie można odczytać tego pliku XLS!</translation>
    </message>
    <message>
        <source>Its reader stopped answering.</source>
        <translation>Moduł odczytu przestał odpowiadać.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Jest uszkodzony lub nie jest skoroszytem Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>This XLS file is not fully Excel compatible!</source>
        <translation>Ten plik XLS nie jest w pełni zgodny z Excelem!</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Skoroszyt nie zawiera takiego arkusza.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read.</source>
        <translation>Nie można odczytać arkusza %1.</translation>
    </message>
</context>
<context>
    <name>XlsxSheet</name>
    <message>
        <source>The workbook holds more than %1 shared texts.</source>
        <translation>Skoroszyt zawiera więcej niż %1 współdzielonych tekstów.</translation>
    </message>
    <message>
        <source>Cannot read this XLSX file!</source>
        <translation>Nie można odczytać tego pliku XLSX!</translation>
    </message>
    <message>
        <source>This XLSX file is not fully Excel compatible!</source>
        <translation>Ten plik XLSX nie jest w pełni zgodny z Excelem!</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Skoroszyt nie zawiera takiego arkusza.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>Nie można odczytać arkusza %1: %2</translation>
    </message>
    <message>
        <source>The shared texts of the workbook (%1 of them so far) take more than %2 MB, more than the program holds for a workbook of this size.</source>
        <translation>Wspólne teksty skoroszytu (dotąd %1) zajmują ponad %2 MB, więcej, niż program przechowuje dla skoroszytu tej wielkości.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
</context>
<context>
    <name>XmlData</name>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>The file holds no data.</source>
        <translation>Plik nie zawiera danych.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file has no such level.</source>
        <translation>Plik nie ma takiego poziomu.</translation>
    </message>
    <message>
        <source>Reading the XML file</source>
        <translation>Odczytywanie pliku XML</translation>
    </message>
    <message>
        <source>The rows of the level come to more than %1 MB of text, more than the program takes from an XML file of %2 KB. Nothing was imported.</source>
        <translation>Wiersze poziomu zawierają ponad %1 MB tekstu, więcej, niż program pobiera z pliku XML o rozmiarze %2 KB. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The level holds no row.</source>
        <translation>Poziom nie zawiera żadnego wiersza.</translation>
    </message>
    <message numerus="yes">
        <source>The elements of the file are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Elementy pliku są zagnieżdżone głębiej niż na %n poziomie.</numerusform>
            <numerusform>Elementy pliku są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
            <numerusform>Elementy pliku są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds more than %n kinds of element.</source>
        <translation>
            <numerusform>Plik zawiera więcej niż %n rodzaj elementów.</numerusform>
            <numerusform>Plik zawiera więcej niż %n rodzaje elementów.</numerusform>
            <numerusform>Plik zawiera więcej niż %n rodzajów elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 [1 row]</source>
        <translation>%1 [1 wiersz]</translation>
    </message>
    <message numerus="yes">
        <source>%1 [%n rows]</source>
        <translation>
            <numerusform>%1 [%n wiersz]</numerusform>
            <numerusform>%1 [%n wiersze]</numerusform>
            <numerusform>%1 [%n wierszy]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a text of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Wiersz %1: tekst dłuższy niż %n znak — więcej, niż program odczytuje z jednej komórki.</numerusform>
            <numerusform>Wiersz %1: tekst dłuższy niż %n znaki — więcej, niż program odczytuje z jednej komórki.</numerusform>
            <numerusform>Wiersz %1: tekst dłuższy niż %n znaków — więcej, niż program odczytuje z jednej komórki.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlGuard</name>
    <message>
        <source>The file holds a text, tag or comment of more than %1 MB in one piece, more than the program reads at once.</source>
        <translation>Plik zawiera tekst, znacznik lub komentarz o rozmiarze ponad %1 MB w jednym kawałku, więcej, niż program odczytuje naraz.</translation>
    </message>
    <message>
        <source>The file declares its own entity &quot;%1&quot; in its document type. Files of this kind never hold one, and the program does not read them.</source>
        <translation>Plik deklaruje własną encję „%1” w swoim typie dokumentu. Pliki tego rodzaju nigdy jej nie zawierają, a program ich nie odczytuje.</translation>
    </message>
    <message>
        <source>The entities the file declares expand to more than %1 MB of text, more than the program takes from a file of %2 KB.</source>
        <translation>Encje zadeklarowane w pliku rozwijają się do ponad %1 MB tekstu, więcej, niż program pobiera z pliku o rozmiarze %2 KB.</translation>
    </message>
    <message>
        <source>The entities the file declares make one text or tag of more than %1 characters, more than the program reads from one cell.</source>
        <translation>Encje zadeklarowane w pliku tworzą tekst lub znacznik o ponad %1 znakach, więcej, niż program odczytuje z jednej komórki.</translation>
    </message>
</context>
<context>
    <name>XmlProject</name>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Plik nie zawiera żadnego elementu XML.</translation>
    </message>
    <message>
        <source>This XML file is not a project file: its root element is &quot;%1&quot;.</source>
        <translation>Ten plik XML nie jest plikiem projektu: jego element główny to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Reading the XML project</source>
        <translation>Odczytywanie projektu XML</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes).</source>
        <translation>Plik jest zbyt duży, aby go odczytać (%1 bajtów).</translation>
    </message>
    <message>
        <source>The XML project holds no case.</source>
        <translation>Projekt XML nie zawiera żadnego przypadku.</translation>
    </message>
    <message>
        <source>The values of picture variables name pictures of another project: they were left empty.</source>
        <translation>Wartości zmiennych obrazów wskazują obrazy z innego projektu: pozostawiono je puste.</translation>
    </message>
    <message>
        <source>Importing case %1</source>
        <translation>Importowanie przypadku %1</translation>
    </message>
    <message>
        <source>Case %1, %2: the coding %3 of %4 has no end and was not placed</source>
        <translation>Przypadek %1, %2: kodowanie %3 z %4 nie ma końca i nie zostało umieszczone</translation>
    </message>
    <message>
        <source>Case %1 cannot be stored: %2</source>
        <translation>Nie można zapisać przypadku %1: %2</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Nie można zapisać ustawień nowego projektu.</translation>
    </message>
    <message numerus="yes">
        <source>The categories are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Kategorie są zagnieżdżone głębiej niż na %n poziomie.</numerusform>
            <numerusform>Kategorie są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
            <numerusform>Kategorie są zagnieżdżone głębiej niż na %n poziomach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds texts longer than %n bytes: it became a long text variable.</source>
        <translation>
            <numerusform>%1 zawiera teksty dłuższe niż %n bajt: stała się zmienną tekstu długiego.</numerusform>
            <numerusform>%1 zawiera teksty dłuższe niż %n bajty: stała się zmienną tekstu długiego.</numerusform>
            <numerusform>%1 zawiera teksty dłuższe niż %n bajtów: stała się zmienną tekstu długiego.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>A member of an archive is only read.</source>
        <translation>Element archiwum jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>nie jest otwarty</translation>
    </message>
    <message>
        <source>The file %1 holds no entry %2.</source>
        <translation>Plik %1 nie zawiera wpisu %2.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to %3 bytes, more than the %4 bytes read from one entry.</source>
        <translation>Wpis %1 z %2 po rozpakowaniu ma %3 bajtów, więcej niż %4 bajtów odczytywanych z jednego wpisu.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is damaged: %3</source>
        <translation>Wpis %1 w %2 jest uszkodzony: %3</translation>
    </message>
    <message>
        <source>it is longer than declared</source>
        <translation>jest dłuższy, niż zadeklarowano</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to more than the %3 bytes read from one entry.</source>
        <translation>Wpis %1 z %2 po rozpakowaniu przekracza %3 bajtów odczytywanych z jednego wpisu.</translation>
    </message>
    <message>
        <source>it is shorter than declared</source>
        <translation>jest krótszy, niż zadeklarowano</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>The entry %1 of %2 cannot be read: %3</source>
        <translation>Nie można odczytać wpisu %1 z %2: %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: its name holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>Odrzucono wpis %1: jego nazwa zawiera folder, &quot;..&quot; lub ścieżkę bezwzględną.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: the archive holds that file twice.</source>
        <translation>Odrzucono wpis %1: archiwum zawiera ten plik dwukrotnie.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2</source>
        <translation>Nie można zapisać wpisu %1: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, but the folder %3 has room for %4 only.</source>
        <translation>%1 po rozpakowaniu ma %2 bajtów, ale w folderze %3 jest miejsce tylko na %4.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Nie można zapisywać w folderze %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>Nie można zapisywać w folderze %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it leads outside the folder.</source>
        <translation>Odrzucono wpis %1: prowadzi poza folder.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2 is a folder or a link.</source>
        <translation>Nie można zapisać wpisu %1: %2 jest folderem lub dowiązaniem.</translation>
    </message>
    <message>
        <source>an entry&apos;s header disagrees with the archive&apos;s directory</source>
        <translation>nagłówek wpisu nie zgadza się z katalogiem archiwum</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is protected by a password this program does not know.</source>
        <translation>Plik %1 jest chroniony hasłem, którego ten program nie zna.</translation>
    </message>
    <message>
        <source>Stopped before %1 was finished.</source>
        <translation>Przerwano przed ukończeniem %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive.</source>
        <translation>Plik %1 jest uszkodzony lub nie jest archiwum ZIP.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive: %2</source>
        <translation>Plik %1 jest uszkodzony lub nie jest archiwum ZIP: %2</translation>
    </message>
    <message>
        <source>The member name %1 was refused: it holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>Odrzucono nazwę elementu %1: zawiera folder, &quot;..&quot; lub ścieżkę bezwzględną.</translation>
    </message>
    <message>
        <source>The member %1 was given twice.</source>
        <translation>Element %1 podano dwukrotnie.</translation>
    </message>
    <message>
        <source>there is nothing to write</source>
        <translation>nie ma nic do zapisania</translation>
    </message>
    <message>
        <source>The member %1 was not stored whole in %2.</source>
        <translation>Element %1 nie został w całości zapisany w %2.</translation>
    </message>
    <message>
        <source>the members could not be staged</source>
        <translation>nie można przygotować elementów</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>nie można skopiować wpisu</translation>
    </message>
    <message>
        <source>the archive grew too large</source>
        <translation>archiwum stało się zbyt duże</translation>
    </message>
    <message>
        <source>the archive also holds a file %1, where this entry needs a folder of that name.</source>
        <translation>archiwum zawiera też plik %1 w miejscu, w którym ten wpis potrzebuje folderu o tej nazwie.</translation>
    </message>
    <message>
        <source>%1 is a link, where this entry needs a folder.</source>
        <translation>%1 jest dowiązaniem w miejscu, w którym ten wpis potrzebuje folderu.</translation>
    </message>
    <message>
        <source>%1 is a file, where this entry needs a folder of that name.</source>
        <translation>%1 jest plikiem w miejscu, w którym ten wpis potrzebuje folderu o tej nazwie.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is a link, which is never read.</source>
        <translation>Wpis %1 w %2 jest dowiązaniem, którego nigdy się nie odczytuje.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it is a link, which is never unpacked.</source>
        <translation>Wpis %1 został odrzucony: jest dowiązaniem, którego nigdy się nie rozpakowuje.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) unpacks to %3 bytes, more than the %4 bytes an archive of its size may hold.</source>
        <translation>%1 (%2 bajtów) rozpakowuje się do %3 bajtów, więcej niż %4 bajtów, które może zawierać archiwum tej wielkości.</translation>
    </message>
</context>
</TS>
