<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessTable</name>
    <message>
        <source>The database could not be read: its reader stopped answering.</source>
        <translation>La base de données n&apos;a pas pu être lue : son lecteur a cessé de répondre.</translation>
    </message>
    <message>
        <source>The database could not be read: it is damaged or of a kind the reader does not know.</source>
        <translation>La base de données n&apos;a pas pu être lue : elle est endommagée ou d&apos;un type que le lecteur ne connaît pas.</translation>
    </message>
    <message>
        <source>The database reader cannot be started.</source>
        <translation>Le lecteur de base de données ne peut pas être démarré.</translation>
    </message>
    <message>
        <source>Reading the Access table</source>
        <translation>Lecture de la table Access</translation>
    </message>
    <message>
        <source>Importing the Access table</source>
        <translation>Importation de la table Access</translation>
    </message>
    <message>
        <source>The table has no field that a project can hold.</source>
        <translation>La table ne contient aucun champ qu&apos;un projet puisse accueillir.</translation>
    </message>
    <message>
        <source>Row %1 cannot be stored: %2</source>
        <translation>La ligne %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>%1  Data type unrecognized: %2</source>
        <translation>%1  Type de données non reconnu : %2</translation>
    </message>
    <message numerus="yes">
        <source>Texts of %1 longer than %n bytes were cut there.</source>
        <translation>
            <numerusform>Les textes de %1 de plus de %n octet ont été coupés à cette longueur.</numerusform>
            <numerusform>Les textes de %1 de plus de %n octets ont été coupés à cette longueur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Échec<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Atlas</name>
    <message>
        <source>The XML file cannot be read: %1 (line %2)</source>
        <translation>Le fichier XML ne peut pas être lu : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>%1: quotation %2 at &quot;%3&quot; lies outside the document</source>
        <translation>%1 : la citation %2 à la position &quot;%3&quot; se trouve hors du document</translation>
    </message>
    <message>
        <source>The section [COLORS] cannot be written.</source>
        <translation>La section [COLORS] ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>XML file not found</source>
        <translation>Fichier XML introuvable</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Invalid Atlas XML format. No quotations content.</source>
        <translation>Format XML Atlas non valide. Aucun contenu de citations.</translation>
    </message>
    <message>
        <source>%1: not a document or picture the import reads</source>
        <translation>%1 : ce n&apos;est ni un document ni une image lisible par l&apos;importation</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Link %1 - %2: its quotation or code is not in the file</source>
        <translation>Lien %1 - %2 : sa citation ou son code ne figure pas dans le fichier</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1: the place &quot;%2&quot; of quotation %3 cannot be read</source>
        <translation>%1 : la position &quot;%2&quot; de la citation %3 ne peut pas être lue</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>L&apos;importation de %1 a échoué !</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Le document %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>None of the unit&apos;s documents could be imported: no project was made.</source>
        <translation>Aucun document de l&apos;unité n&apos;a pu être importé : aucun projet n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The users of the new project cannot be written: %1</source>
        <translation>Les utilisateurs du nouveau projet ne peuvent pas être enregistrés : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n quotations not placed</source>
        <translation>
            <numerusform>%1 : %n citation non placée</numerusform>
            <numerusform>%1 : %n citations non placées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Document %1 is not in the file: %n quotations not placed</source>
        <translation>
            <numerusform>Le document %1 ne figure pas dans le fichier : %n citation non placée</numerusform>
            <numerusform>Le document %1 ne figure pas dans le fichier : %n citations non placées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</source>
        <translation>
            <numerusform>%n citation n&apos;a pas été trouvée dans son document et se trouve à l&apos;endroit indiqué par le fichier ; son commentaire indique où elle devrait commencer et finir</numerusform>
            <numerusform>%n citations n&apos;ont pas été trouvées dans leur document et se trouvent à l&apos;endroit indiqué par le fichier ; leurs commentaires indiquent où elles devraient commencer et finir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtlasPlacement</name>
    <message>
        <source>Position? Should starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>Position ? Devrait commencer par &quot;%1&quot;  Se termine par &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Recovered? Starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>Récupérée ? Commence par &quot;%1&quot;  Se termine par &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BackupArchive</name>
    <message>
        <source>The project file %1 does not exist.</source>
        <translation>Le fichier de projet %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The backup cannot replace the project file itself.</source>
        <translation>La sauvegarde ne peut pas remplacer le fichier de projet lui-même.</translation>
    </message>
    <message>
        <source>Some files could not be saved!</source>
        <translation>Certains fichiers n&apos;ont pas pu être enregistrés !</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which would be written outside the folder. Nothing was restored.</source>
        <translation>L&apos;archive contient l&apos;entrée &quot;%1&quot;, qui serait écrite hors du dossier. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which unpacks to more than the program restores (%2 bytes). Nothing was restored.</source>
        <translation>L&apos;archive contient l&apos;entrée &quot;%1&quot;, dont la taille décompressée dépasse ce que le programme restaure (%2 octets). Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 Nothing was restored.</source>
        <translation>L&apos;entrée &quot;%1&quot; ne peut pas être restaurée : %2 Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 is a folder or a link. Nothing was restored.</source>
        <translation>L&apos;entrée &quot;%1&quot; ne peut pas être restaurée : %2 est un dossier ou un lien. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The archive %1 holds no file.</source>
        <translation>L&apos;archive %1 ne contient aucun fichier.</translation>
    </message>
    <message>
        <source>The archive could not be extracted completely.</source>
        <translation>L&apos;archive n&apos;a pas pu être entièrement extraite.</translation>
    </message>
    <message>
        <source>The backup %1 could not take its place: %2</source>
        <translation>La sauvegarde %1 n&apos;a pas pu prendre sa place : %2</translation>
    </message>
</context>
<context>
    <name>BorderFormatDialog</name>
    <message>
        <source>Text of the paragraph before. </source>
        <translation>Texte du paragraphe précédent. </translation>
    </message>
    <message>
        <source>The paragraph with its border, as the document shows it. </source>
        <translation>Le paragraphe avec sa bordure, tel que le document l&apos;affiche. </translation>
    </message>
    <message>
        <source>Text of the paragraph after. </source>
        <translation>Texte du paragraphe suivant. </translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Encadrement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>From text:</source>
        <translation>Distance du texte :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>BulletsDialog</name>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Bullet</source>
        <translation>Puce</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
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
        <translation>Niveau de retrait :</translation>
    </message>
</context>
<context>
    <name>CaseCommands</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valeur non valide : %1</translation>
    </message>
    <message>
        <source>Cannot retrieve memo: %1</source>
        <translation>Impossible de récupérer la note : %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Supprimer %n cas</numerusform>
            <numerusform>Supprimer %n cas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaseTableSchema</name>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Trop de variables - 2030 au maximum</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read: %2</source>
        <translation>La structure des variables de %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The case table has no variable %1.</source>
        <translation>La table des cas ne contient pas de variable %1.</translation>
    </message>
</context>
<context>
    <name>CasesController</name>
    <message>
        <source>Move to first case</source>
        <translation>Aller au premier cas</translation>
    </message>
    <message>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Aller au cas précédent - Ctrl-PgUp</translation>
    </message>
    <message>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Aller au cas suivant - Ctrl-PgDn</translation>
    </message>
    <message>
        <source>Move to last case</source>
        <translation>Aller au dernier cas</translation>
    </message>
    <message>
        <source>The case descriptor could not be written into the project settings.</source>
        <translation>Le descripteur de cas n&apos;a pas pu être enregistré dans les paramètres du projet.</translation>
    </message>
    <message>
        <source>Applying the case descriptor</source>
        <translation>Application du descripteur de cas</translation>
    </message>
    <message>
        <source>Error in CaseDescForm.ReadCaseDescriptor</source>
        <translation>Erreur dans CaseDescForm.ReadCaseDescriptor</translation>
    </message>
    <message>
        <source>Showing the case descriptor</source>
        <translation>Affichage du descripteur de cas</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>La condition de filtre actuelle n&apos;est pas valide !</translation>
    </message>
    <message>
        <source>The variable structure of the project cannot be read.</source>
        <translation>La structure des variables du projet ne peut pas être lue.</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Nouveau projet...</translation>
    </message>
    <message>
        <source>String -&gt; Document</source>
        <translation>Chaîne -&gt; Document</translation>
    </message>
    <message>
        <source>String -&gt; Nominal/Ordinal</source>
        <translation>Chaîne -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>String -&gt; Numeric</source>
        <translation>Chaîne -&gt; Numérique</translation>
    </message>
    <message>
        <source>String -&gt; Date</source>
        <translation>Chaîne -&gt; Date</translation>
    </message>
    <message>
        <source>String -&gt; Date &amp;&amp; Time</source>
        <translation>Chaîne -&gt; Date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Filename -&gt; Document</source>
        <translation>Nom de fichier -&gt; Document</translation>
    </message>
    <message>
        <source>Nominal -&gt; String</source>
        <translation>Nominal -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date</source>
        <translation>Nominal -&gt; Date</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date &amp;&amp; Time</source>
        <translation>Nominal -&gt; Date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Integer -&gt; Real</source>
        <translation>Entier -&gt; Réel</translation>
    </message>
    <message>
        <source>Integer -&gt; String</source>
        <translation>Entier -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Integer -&gt; Nominal/Ordinal</source>
        <translation>Entier -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Real -&gt; Integer</source>
        <translation>Réel -&gt; Entier</translation>
    </message>
    <message>
        <source>Real -&gt; String</source>
        <translation>Réel -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Real -&gt; Nominal/Ordinal</source>
        <translation>Réel -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Date -&gt; String</source>
        <translation>Date -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Date -&gt; Nominal/Ordinal</source>
        <translation>Date -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Document -&gt; String</source>
        <translation>Document -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Document -&gt; ANSI Document</source>
        <translation>Document -&gt; Document ANSI</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Reorder...</source>
        <translation>Réordonner...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Spreadsheet Editor...</source>
        <translation>Éditeur de tableur...</translation>
    </message>
    <message>
        <source>Add Variables...</source>
        <translation>Ajouter des variables...</translation>
    </message>
    <message>
        <source>Delete Variables...</source>
        <translation>Supprimer des variables...</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Modifier les propriétés...</translation>
    </message>
    <message>
        <source>Binning...</source>
        <translation>Regroupement en classes...</translation>
    </message>
    <message>
        <source>Recode...</source>
        <translation>Recoder...</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>Cette étiquette existe déjà !</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>Cannot delete all variables!</source>
        <translation>Impossible de supprimer toutes les variables !</translation>
    </message>
    <message>
        <source>Select a variable in the VARIABLES pane first.</source>
        <translation>Sélectionnez d&apos;abord une variable dans le volet VARIABLES.</translation>
    </message>
    <message>
        <source>Cannot create index: %1</source>
        <translation>Impossible de créer l’index : %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Supprimer %n cas</numerusform>
            <numerusform>Supprimer %n cas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be converted; their cases keep their documents:</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être converti ; son cas conserve ses documents :</numerusform>
            <numerusform>%n fichiers n’ont pas pu être convertis ; leurs cas conservent leurs documents :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n variables?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n variable ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n variables ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>Renaming the code %1 to %2 was cut off: some codings are named %2, the others and the codebook still %1. Rename %1 to %2 again to finish; to undo it, &quot;Retrieve Misplaced Codes...&quot; adds %2 to the codebook, then merge %2 into %1.</source>
        <translation>Le renommage du code %1 en %2 a été interrompu : certains codages s&apos;appellent %2, les autres et le livre de codes encore %1. Renommez à nouveau %1 en %2 pour le terminer ; pour l&apos;annuler, &quot;Récupérer les codes égarés...&quot; ajoute %2 au livre de codes, puis fusionnez %2 dans %1.</translation>
    </message>
    <message>
        <source>Merging the code %1 into %2 was cut off: some of its codings are codings of %2 now, the others and the codebook are as they were. Merge it again to finish.</source>
        <translation>La fusion du code %1 dans %2 a été interrompue : certains de ses codages sont désormais des codages de %2, les autres et le livre de codes sont restés tels quels. Fusionnez-le à nouveau pour la terminer.</translation>
    </message>
    <message>
        <source>Merging the codes %1 into %2 was cut off: some of their codings are codings of %2 now, the others and the codebook are as they were. Merge them again to finish.</source>
        <translation>La fusion des codes %1 dans %2 a été interrompue : certains de leurs codages sont désormais des codages de %2, les autres et le livre de codes sont restés tels quels. Fusionnez-les à nouveau pour la terminer.</translation>
    </message>
    <message>
        <source>Deleting the code %1 was cut off: some of its codings are deleted, the others and the code are still there. Delete it again to finish.</source>
        <translation>La suppression du code %1 a été interrompue : certains de ses codages sont supprimés, les autres et le code sont toujours là. Supprimez-le à nouveau pour la terminer.</translation>
    </message>
    <message>
        <source>Deleting the codes %1 was cut off: some of their codings are deleted, the others and the codes are still there. Delete them again to finish.</source>
        <translation>La suppression des codes %1 a été interrompue : certains de leurs codages sont supprimés, les autres et les codes sont toujours là. Supprimez-les à nouveau pour la terminer.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>No of Cases</source>
        <translation>Nombre de cas</translation>
    </message>
    <message>
        <source>No of Words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>% of codes</source>
        <translation>% des codes</translation>
    </message>
    <message>
        <source>% of cases</source>
        <translation>% des cas</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% des mots</translation>
    </message>
    <message>
        <source>No of words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>No of pixels</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>% of pixels</source>
        <translation>% des pixels</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Percentage of words</source>
        <translation>Pourcentage de mots</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Uncoded</source>
        <translation>Non codé</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Victorian</source>
        <translation>Victorien</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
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
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>BlackOnBlack</source>
        <translation>Noir sur noir</translation>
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
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Pyramide inversée</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Bevel Rectangle</source>
        <translation>Rectangle biseauté</translation>
    </message>
    <message>
        <source>Slant Cube</source>
        <translation>Cube incliné</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Inverted Arrow</source>
        <translation>Flèche inversée</translation>
    </message>
    <message>
        <source>Inverted Cone</source>
        <translation>Cône inversé</translation>
    </message>
    <message>
        <source>Round Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Top Bottom</source>
        <translation>De haut en bas</translation>
    </message>
    <message>
        <source>Bottom Top</source>
        <translation>De bas en haut</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>From Center</source>
        <translation>Depuis le centre</translation>
    </message>
    <message>
        <source>From Top Left</source>
        <translation>Depuis le coin supérieur gauche</translation>
    </message>
    <message>
        <source>From Bottom Left</source>
        <translation>Depuis le coin inférieur gauche</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Diagonal Up</source>
        <translation>Diagonale montante</translation>
    </message>
    <message>
        <source>Diagonal Down</source>
        <translation>Diagonale descendante</translation>
    </message>
    <message>
        <source>The chart settings could not be written.</source>
        <translation>Les paramètres du graphique n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Distribution of codes (%1)</source>
        <translation>Répartition des codes (%1)</translation>
    </message>
    <message>
        <source>Rectangle with Gradient</source>
        <translation>Rectangle avec dégradé</translation>
    </message>
</context>
<context>
    <name>Codebook</name>
    <message>
        <source>The section %1 cannot be written.</source>
        <translation>La section %1 ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the codebook name no code or category and were left out:</source>
        <translation>
            <numerusform>%n ligne du livre de codes ne nomme aucun code ni aucune catégorie et a été ignorée :</numerusform>
            <numerusform>%n lignes du livre de codes ne nomment aucun code ni aucune catégorie et ont été ignorées :</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookController</name>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Sort Codebook</source>
        <translation>Trier le livre de codes</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>The codebook could not be read from the project settings: %1</source>
        <translation>Le livre de codes n&apos;a pas pu être lu depuis les paramètres du projet : %1</translation>
    </message>
    <message>
        <source>The codebook could not be written to the project settings: %1</source>
        <translation>Le livre de codes n&apos;a pas pu être enregistré dans les paramètres du projet : %1</translation>
    </message>
    <message>
        <source>Do you want to sort both codes and categories?<byte value="xd"/>
(click &quot;No&quot; to sort on codes only)</source>
        <translation>Voulez-vous trier à la fois les codes et les catégories ?<byte value="xd"/>
(cliquez sur « Non » pour ne trier que les codes)</translation>
    </message>
    <message>
        <source>Tessera codebook (*.tcb)</source>
        <translation>Livre de codes Tessera (*.tcb)</translation>
    </message>
    <message>
        <source>REFI-QDA codebook (*.qdc)</source>
        <translation>Livre de codes REFI-QDA (*.qdc)</translation>
    </message>
    <message>
        <source>The codebook was not exported: nothing was written to %1.</source>
        <translation>Le livre de codes n&apos;a pas été exporté : rien n&apos;a été écrit dans %1.</translation>
    </message>
    <message>
        <source>The codebook could not be written to %1:</source>
        <translation>Le livre de codes n&apos;a pas pu être écrit dans %1 :</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Merge into...</source>
        <translation>Fusionner dans...</translation>
    </message>
    <message>
        <source>Add Code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <source>Edit Code...</source>
        <translation>Modifier le code...</translation>
    </message>
    <message>
        <source>Delete Code...</source>
        <translation>Supprimer le code...</translation>
    </message>
    <message>
        <source>Merge Code...</source>
        <translation>Fusionner le code...</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Comptage des codages</translation>
    </message>
    <message>
        <source>The codings were not changed: the document shown could not be stored.</source>
        <translation>Les codages n&apos;ont pas été modifiés : le document affiché n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Changing codings</source>
        <translation>Modification des codages</translation>
    </message>
    <message>
        <source>The codings could not be changed in every document; the walk stopped at:</source>
        <translation>Les codages n&apos;ont pas pu être modifiés dans tous les documents ; le parcours s&apos;est arrêté à :</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Cas %1 : %2</translation>
    </message>
    <message>
        <source>Case %1, %2</source>
        <translation>Cas %1, %2</translation>
    </message>
    <message>
        <source>These documents could not be read whole; their codings were left unchanged:</source>
        <translation>Ces documents n&apos;ont pas pu être lus entièrement ; leurs codages n&apos;ont pas été modifiés :</translation>
    </message>
    <message>
        <source>The code keeps its name %1.</source>
        <translation>Le code conserve son nom %1.</translation>
    </message>
    <message>
        <source>The code keeps its name %1, but some codings are named %2 now: &quot;Retrieve Misplaced Codes...&quot; brings %2 into the codebook.</source>
        <translation>Le code conserve son nom %1, mais certains codages s&apos;appellent désormais %2 : &quot;Récupérer les codes égarés...&quot; ajoute %2 au livre de codes.</translation>
    </message>
    <message>
        <source>Are you sure you want to deleted the associated text segment?</source>
        <translation>Voulez-vous vraiment supprimer le segment de texte associé ?</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Nom de code requis</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nom ne peut pas contenir les caractères % &amp; : ; | { \ ni de caractères de contrôle</translation>
    </message>
    <message>
        <source>A code with this name already exists. Please provide a new name to proceed.</source>
        <translation>Un code portant ce nom existe déjà. Veuillez indiquer un nouveau nom pour continuer.</translation>
    </message>
    <message>
        <source>Enter a new code name</source>
        <translation>Saisissez un nouveau nom de code</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Chercher &amp;&amp; remplacer...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all codings?</source>
        <translation>Voulez-vous vraiment retirer tous les codages ?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Type YES to confirm removal of all codings</source>
        <translation>Tapez YES pour confirmer le retrait de tous les codages</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Abandonné !</translation>
    </message>
    <message>
        <source>Clearing codings</source>
        <translation>Effacement des codages</translation>
    </message>
    <message>
        <source>The codings could not be removed from every case.</source>
        <translation>Les codages n&apos;ont pas pu être retirés de tous les cas.</translation>
    </message>
    <message>
        <source>Looking for misplaced codes</source>
        <translation>Recherche des codes égarés</translation>
    </message>
    <message>
        <source>Deleting empty codings</source>
        <translation>Suppression des codages vides</translation>
    </message>
    <message>
        <source>The empty codings could not be removed from every case.</source>
        <translation>Les codages vides n&apos;ont pas pu être retirés de tous les cas.</translation>
    </message>
    <message>
        <source>No lost code had been found!</source>
        <translation>Aucun code perdu n&apos;a été trouvé !</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Récupérés</translation>
    </message>
    <message>
        <source>Recovered code</source>
        <translation>Code récupéré</translation>
    </message>
    <message>
        <source>The codebook could not be written.</source>
        <translation>Le livre de codes n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Print Codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>View Search Bar</source>
        <translation>Afficher la barre de recherche</translation>
    </message>
    <message>
        <source>List Shortcuts...</source>
        <translation>Liste des raccourcis...</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>String not found!</source>
        <translation>Chaîne introuvable !</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Aucun raccourci</translation>
    </message>
    <message numerus="yes">
        <source>The walk was stopped after %n codings had been changed.</source>
        <translation>
            <numerusform>Le parcours a été arrêté après la modification de %n codage.</numerusform>
            <numerusform>Le parcours a été arrêté après la modification de %n codages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the code %1 and all related codings (%n codings)?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer le code %1 et tous les codages associés (%n codage) ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer le code %1 et tous les codages associés (%n codages) ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the category %1 and its %2 (%n codings)?</source>
        <extracomment>%2 is the number of items beneath the category, as &quot;%n items&quot; reads</extracomment>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer la catégorie %1 et ses %2 (%n codage) ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer la catégorie %1 et ses %2 (%n codages) ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>No code under %1</source>
        <translation>Aucun code sous %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to merge %n codes into the %1 code?</source>
        <translation>
            <numerusform>Voulez-vous vraiment fusionner %n code dans le code %1 ?</numerusform>
            <numerusform>Voulez-vous vraiment fusionner %n codes dans le code %1 ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n empty codes. Do you want to delete them?</source>
        <translation>
            <numerusform>%n code vide trouvé. Voulez-vous le supprimer ?</numerusform>
            <numerusform>%n codes vides trouvés. Voulez-vous les supprimer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes have been retrieved</source>
        <translation>
            <numerusform>%n code a été récupéré</numerusform>
            <numerusform>%n codes ont été récupérés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookPrint</name>
    <message>
        <source>Codebook of %1</source>
        <translation>Livre de codes de %1</translation>
    </message>
</context>
<context>
    <name>CodingController</name>
    <message>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>Retirer le code</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Glisser &amp;&amp; déposer</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Quitter le menu</translation>
    </message>
    <message>
        <source>No text under the mouse cursor!</source>
        <translation>Aucun texte sous le pointeur de la souris !</translation>
    </message>
    <message>
        <source>The document shown cannot be coded.</source>
        <translation>Le document affiché ne peut pas être codé.</translation>
    </message>
    <message>
        <source>The link of this coding could not be removed.</source>
        <translation>Le lien de ce codage n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>The coding is no longer in the document.</source>
        <translation>Le codage ne figure plus dans le document.</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Comptage des codages</translation>
    </message>
    <message>
        <source>RESIZE: %1</source>
        <translation>REDIMENSIONNER : %1</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>% Codes</source>
        <translation>% codes</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>% Cases</source>
        <translation>% cas</translation>
    </message>
    <message>
        <source>Nb Words</source>
        <translation>Nb mots</translation>
    </message>
    <message>
        <source>% Words</source>
        <translation>% mots</translation>
    </message>
    <message>
        <source>k-Pixels</source>
        <translation>k-pixels</translation>
    </message>
    <message>
        <source>% Image</source>
        <translation>% image</translation>
    </message>
</context>
<context>
    <name>CombinedTextFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>CompiledSearch</name>
    <message>
        <source>Missing closing parenthesis</source>
        <translation>Parenthèse fermante manquante</translation>
    </message>
    <message>
        <source>Missing open parenthesis at %1</source>
        <translation>Parenthèse ouvrante manquante à la position %1</translation>
    </message>
</context>
<context>
    <name>CoordinateText</name>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>The file is too short to be a table.</source>
        <translation>Le fichier est trop court pour être une table.</translation>
    </message>
    <message>
        <source>The file is not a table of a known type (type byte 0x%1).</source>
        <translation>Le fichier n&apos;est pas une table d&apos;un type connu (octet de type 0x%1).</translation>
    </message>
    <message>
        <source>The table header is damaged (header length %1).</source>
        <translation>L&apos;en-tête de la table est endommagé (longueur d&apos;en-tête %1).</translation>
    </message>
    <message>
        <source>The table file is truncated inside its header.</source>
        <translation>Le fichier de la table est tronqué dans son en-tête.</translation>
    </message>
    <message>
        <source>The table header is damaged (record length %1).</source>
        <translation>L&apos;en-tête de la table est endommagé (longueur d&apos;enregistrement %1).</translation>
    </message>
    <message>
        <source>The table header is damaged (a field without a name).</source>
        <translation>L&apos;en-tête de la table est endommagé (un champ sans nom).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 has no width).</source>
        <translation>L&apos;en-tête de la table est endommagé (le champ %1 n&apos;a pas de largeur).</translation>
    </message>
    <message>
        <source>Field %1 has the type &apos;%2&apos;, which this program cannot read.</source>
        <translation>Le champ %1 est de type &apos;%2&apos;, que ce programme ne sait pas lire.</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 of type %2 has the width %3).</source>
        <translation>L&apos;en-tête de la table est endommagé (le champ %1 de type %2 a la largeur %3).</translation>
    </message>
    <message>
        <source>The table header is damaged (two null flag fields).</source>
        <translation>L&apos;en-tête de la table est endommagé (deux champs d&apos;indicateurs de valeur nulle).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 appears twice).</source>
        <translation>L&apos;en-tête de la table est endommagé (le champ %1 apparaît deux fois).</translation>
    </message>
    <message>
        <source>The table header is damaged (the fields are longer than a record).</source>
        <translation>L&apos;en-tête de la table est endommagé (les champs sont plus longs qu&apos;un enregistrement).</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>La table n&apos;a aucun champ.</translation>
    </message>
    <message>
        <source>The table header is damaged (the null flags are too short).</source>
        <translation>L&apos;en-tête de la table est endommagé (les indicateurs de valeur nulle sont trop courts).</translation>
    </message>
    <message>
        <source>The table file is truncated: its header counts %1 records, the file holds %2.</source>
        <translation>Le fichier de la table est tronqué : son en-tête compte %1 enregistrements, le fichier en contient %2.</translation>
    </message>
    <message>
        <source>A table needs at least one field.</source>
        <translation>Une table doit avoir au moins un champ.</translation>
    </message>
    <message>
        <source>Too many fields: %1 (a table holds at most %2).</source>
        <translation>Trop de champs : %1 (une table en contient au plus %2).</translation>
    </message>
    <message>
        <source>Invalid field name: &quot;%1&quot;.</source>
        <translation>Nom de champ non valide : « %1 ».</translation>
    </message>
    <message>
        <source>The field name %1 is used twice.</source>
        <translation>Le nom de champ %1 est utilisé deux fois.</translation>
    </message>
    <message>
        <source>Field %1 is too wide (%2 bytes).</source>
        <translation>Le champ %1 est trop large (%2 octets).</translation>
    </message>
    <message>
        <source>Field %1 has an invalid width (%2).</source>
        <translation>Le champ %1 a une largeur non valide (%2).</translation>
    </message>
    <message>
        <source>The records would be %1 bytes long; a table allows at most %2 bytes per record.</source>
        <translation>Les enregistrements feraient %1 octets ; une table admet au plus %2 octets par enregistrement.</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2 (%3 characters).</source>
        <translation>La valeur %1 ne tient pas dans le champ %2 (%3 caractères).</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2.</source>
        <translation>La valeur %1 ne tient pas dans le champ %2.</translation>
    </message>
    <message>
        <source>Field %1 cannot be written.</source>
        <translation>Le champ %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for field %2.</source>
        <translation>« %1 » n&apos;est pas une valeur valide pour le champ %2.</translation>
    </message>
    <message>
        <source>The table is not open.</source>
        <translation>La table n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The table has no such field.</source>
        <translation>La table n&apos;a pas ce champ.</translation>
    </message>
    <message>
        <source>The table is not in edit or append mode.</source>
        <translation>La table n&apos;est pas en mode modification ou ajout.</translation>
    </message>
    <message>
        <source>The table %1 holds too many records.</source>
        <translation>La table %1 contient trop d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>La table %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot open the table %1: %2</source>
        <translation>Impossible d&apos;ouvrir la table %1 : %2</translation>
    </message>
    <message>
        <source>The table %1 is in use: this program has it open already.</source>
        <translation>La table %1 est en cours d&apos;utilisation : ce programme l&apos;a déjà ouverte.</translation>
    </message>
    <message>
        <source>The table %1 is in use by another program.</source>
        <translation>La table %1 est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The changes to the current record could not be saved: %1</source>
        <translation>Les modifications de l&apos;enregistrement courant n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>The memo file of the table is not open.</source>
        <translation>Le fichier mémo de la table n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Record %1: the value of field %2 is damaged and reads as empty.</source>
        <translation>Enregistrement %1 : la valeur du champ %2 est endommagée et est lue comme vide.</translation>
    </message>
    <message>
        <source>Field %1 cannot hold the characters %2: the table stores text in %3, which lacks them.</source>
        <translation>Le champ %1 ne peut pas contenir les caractères %2 : la table stocke le texte en %3, qui ne les possède pas.</translation>
    </message>
    <message>
        <source>Field %1 holds no binary data.</source>
        <translation>Le champ %1 ne contient pas de données binaires.</translation>
    </message>
    <message>
        <source>Record %1 does not exist.</source>
        <translation>L&apos;enregistrement %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Record %1 is deleted.</source>
        <translation>L&apos;enregistrement %1 est supprimé.</translation>
    </message>
    <message>
        <source>The table %1 is open for reading only.</source>
        <translation>La table %1 est ouverte en lecture seule.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>La table %1 est pleine.</translation>
    </message>
    <message>
        <source>Cannot write the table %1: %2</source>
        <translation>Impossible d&apos;écrire la table %1 : %2</translation>
    </message>
    <message>
        <source>There is no record to delete.</source>
        <translation>Il n&apos;y a aucun enregistrement à supprimer.</translation>
    </message>
    <message>
        <source>The filter &quot;%1&quot; is not a logical expression.</source>
        <translation>Le filtre « %1 » n&apos;est pas une expression logique.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a logical expression.</source>
        <translation>« %1 » n&apos;est pas une expression logique.</translation>
    </message>
    <message>
        <source>There is no current record.</source>
        <translation>Il n&apos;y a pas d&apos;enregistrement courant.</translation>
    </message>
    <message>
        <source>An order needs a name.</source>
        <translation>Un ordre de tri doit avoir un nom.</translation>
    </message>
    <message>
        <source>Cannot create the order on &quot;%1&quot;: %2</source>
        <translation>Impossible de créer l&apos;ordre de tri sur « %1 » : %2</translation>
    </message>
    <message>
        <source>There is no custom order named %1.</source>
        <translation>Il n&apos;existe pas d&apos;ordre de tri personnalisé nommé %1.</translation>
    </message>
    <message>
        <source>There is no order named %1.</source>
        <translation>Il n&apos;existe pas d&apos;ordre de tri nommé %1.</translation>
    </message>
    <message>
        <source>Cannot pack the table %1.</source>
        <translation>Impossible de compacter la table %1.</translation>
    </message>
    <message>
        <source>Invalid field definition &quot;%1&quot;: %2</source>
        <translation>Définition de champ non valide « %1 » : %2</translation>
    </message>
    <message>
        <source>the type is missing</source>
        <translation>le type manque</translation>
    </message>
    <message>
        <source>unknown type %1</source>
        <translation>type inconnu %1</translation>
    </message>
    <message>
        <source>invalid position %1</source>
        <translation>position non valide %1</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>« %1 » inattendu</translation>
    </message>
    <message>
        <source>a length without a type</source>
        <translation>une longueur sans type</translation>
    </message>
    <message>
        <source>a character field needs a length</source>
        <translation>un champ caractère doit avoir une longueur</translation>
    </message>
    <message>
        <source>Invalid field name &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Nom de champ non valide « %1 » dans « %2 ».</translation>
    </message>
    <message>
        <source>Invalid field change &quot;%1&quot;: the new name is missing.</source>
        <translation>Modification de champ non valide « %1 » : le nouveau nom manque.</translation>
    </message>
    <message>
        <source>Cannot open the memo file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier mémo %1 : %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (too short).</source>
        <translation>Le fichier mémo %1 est endommagé (trop court).</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (block size 0).</source>
        <translation>Le fichier mémo %1 est endommagé (taille de bloc 0).</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1: %2</source>
        <translation>Impossible de créer le fichier mémo %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the memo file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier mémo %1 : %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 lies outside it).</source>
        <translation>Le fichier mémo %1 est endommagé (l&apos;entrée %2 se trouve en dehors du fichier).</translation>
    </message>
    <message>
        <source>Cannot read the memo file %1: %2</source>
        <translation>Impossible de lire le fichier mémo %1 : %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 is longer than the file).</source>
        <translation>Le fichier mémo %1 est endommagé (l&apos;entrée %2 est plus longue que le fichier).</translation>
    </message>
    <message>
        <source>The memo file is not open.</source>
        <translation>Le fichier mémo n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 has no header).</source>
        <translation>Le fichier mémo %1 est endommagé (l&apos;entrée %2 n&apos;a pas d&apos;en-tête).</translation>
    </message>
    <message>
        <source>The memo file cannot be written.</source>
        <translation>Le fichier mémo ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The memo file %1 would grow beyond 2 GB.</source>
        <translation>Le fichier mémo %1 dépasserait 2 Go.</translation>
    </message>
    <message>
        <source>Cannot create the table %1.</source>
        <translation>Impossible de créer la table %1.</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1.</source>
        <translation>Impossible de créer le fichier mémo %1.</translation>
    </message>
    <message>
        <source>The table has no field %1 to delete.</source>
        <translation>La table n&apos;a pas de champ %1 à supprimer.</translation>
    </message>
    <message>
        <source>The table has no field %1 to change.</source>
        <translation>La table n&apos;a pas de champ %1 à modifier.</translation>
    </message>
    <message>
        <source>Cannot read the table %1: %2</source>
        <translation>Impossible de lire la table %1 : %2</translation>
    </message>
    <message>
        <source>The table %1 cannot be read. %2</source>
        <translation>La table %1 ne peut pas être lue. %2</translation>
    </message>
    <message>
        <source>The memo file of the table %1 is missing.</source>
        <translation>Le fichier mémo de la table %1 est manquant.</translation>
    </message>
    <message>
        <source>Cannot create the table file %1: %2</source>
        <translation>Impossible de créer le fichier de table %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the table file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de table %1 : %2</translation>
    </message>
    <message>
        <source>Record %1, field %2: %3</source>
        <translation>Enregistrement %1, champ %2 : %3</translation>
    </message>
    <message>
        <source>The work was stopped; the table is unchanged.</source>
        <translation>Le travail a été interrompu ; la table n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Cannot replace the table file %1.</source>
        <translation>Impossible de remplacer le fichier de table %1.</translation>
    </message>
    <message>
        <source>Cannot replace the memo file %1.</source>
        <translation>Impossible de remplacer le fichier mémo %1.</translation>
    </message>
    <message>
        <source>Cannot put the new table file in place of %1.</source>
        <translation>Impossible de mettre le nouveau fichier de table à la place de %1.</translation>
    </message>
    <message>
        <source>Cannot put the new memo file in place of %1.</source>
        <translation>Impossible de mettre le nouveau fichier mémo à la place de %1.</translation>
    </message>
    <message>
        <source>The text starting at position %1 has no closing quote.</source>
        <translation>Le texte commençant à la position %1 n&apos;a pas de guillemet fermant.</translation>
    </message>
    <message>
        <source>Invalid number at position %1.</source>
        <translation>Nombre non valide à la position %1.</translation>
    </message>
    <message>
        <source>Unexpected &quot;.&quot; at position %1.</source>
        <translation>« . » inattendu à la position %1.</translation>
    </message>
    <message>
        <source>Unexpected character &quot;%1&quot; at position %2.</source>
        <translation>Caractère « %1 » inattendu à la position %2.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot; at position %2.</source>
        <translation>« %1 » inattendu à la position %2.</translation>
    </message>
    <message>
        <source>end of the expression</source>
        <translation>fin de l&apos;expression</translation>
    </message>
    <message>
        <source>Operator/operand type mismatch at position %1.</source>
        <translation>Types d&apos;opérateur et d&apos;opérande incompatibles à la position %1.</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing at position %1.</source>
        <translation>Une parenthèse fermante manque à la position %1.</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot; at position %2.</source>
        <translation>Champ « %1 » inconnu à la position %2.</translation>
    </message>
    <message>
        <source>Unknown function &quot;%1&quot; at position %2.</source>
        <translation>Fonction « %1 » inconnue à la position %2.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for %1 at position %2.</source>
        <translation>Nombre d&apos;arguments incorrect pour %1 à la position %2.</translation>
    </message>
    <message>
        <source>Function argument value, type, or count is invalid for %1 at position %2.</source>
        <translation>Valeur, type ou nombre d&apos;arguments non valide pour %1 à la position %2.</translation>
    </message>
    <message>
        <source>The expression is empty.</source>
        <translation>L&apos;expression est vide.</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file ends inside a quoted cell that begins on line %1.</source>
        <translation>Le fichier se termine à l&apos;intérieur d&apos;une cellule entre guillemets qui commence à la ligne %1.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds a cell of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>La ligne %1 contient une cellule de plus de %n caractère, plus que ce que le programme lit dans une cellule.</numerusform>
            <numerusform>La ligne %1 contient une cellule de plus de %n caractères, plus que ce que le programme lit dans une cellule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds more than %n cells, more than the program reads from one line.</source>
        <translation>
            <numerusform>La ligne %1 contient plus de %n cellule, plus que ce que le programme lit dans une ligne.</numerusform>
            <numerusform>La ligne %1 contient plus de %n cellules, plus que ce que le programme lit dans une ligne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>The file holds a header row and no row below it: the project has no case.</source>
        <translation>Le fichier contient une ligne d&apos;en-tête mais aucune ligne en dessous : le projet n&apos;a aucun cas.</translation>
    </message>
    <message>
        <source>Reading definition</source>
        <translation>Lecture de la définition</translation>
    </message>
    <message>
        <source>The file holds no header row.</source>
        <translation>Le fichier ne contient aucune ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>First pass</source>
        <translation>Première passe</translation>
    </message>
    <message>
        <source>The header row names no column.</source>
        <translation>La ligne d&apos;en-tête ne nomme aucune colonne.</translation>
    </message>
    <message>
        <source>Fixing variable names</source>
        <translation>Correction des noms de variables</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Création du fichier</translation>
    </message>
    <message>
        <source>Second pass</source>
        <translation>Deuxième passe</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>La ligne %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>Storing data file</source>
        <translation>Enregistrement du fichier de données</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Loading the data file</source>
        <translation>Chargement du fichier de données</translation>
    </message>
    <message>
        <source>The file %1 is not a text file.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>Number of variables: %1</source>
        <translation>Nombre de variables : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows had more cells than the header row; their extra cells were left out.</source>
        <translation>
            <numerusform>%n ligne avait plus de cellules que la ligne d&apos;en-tête ; ses cellules en trop ont été ignorées.</numerusform>
            <numerusform>%n lignes avaient plus de cellules que la ligne d&apos;en-tête ; leurs cellules en trop ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Column %1 of the header row is named by more than %n characters, more than a variable&apos;s name and description take.</source>
        <translation>
            <numerusform>La colonne %1 de la ligne d&apos;en-tête porte un nom de plus de %n caractère, plus que ce que peuvent contenir le nom et la description d&apos;une variable.</numerusform>
            <numerusform>La colonne %1 de la ligne d&apos;en-tête porte un nom de plus de %n caractères, plus que ce que peuvent contenir le nom et la description d&apos;une variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Impossible de créer le fichier de données : %1</translation>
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
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>The document %1 of this case could not be read whole:</source>
        <translation>Le document %1 de ce cas n&apos;a pas pu être lu entièrement :</translation>
    </message>
    <message>
        <source>Edit it anyway? Saving will replace the stored document with what is shown. Choose No to keep it read-only.</source>
        <translation>Le modifier quand même ? L&apos;enregistrement remplacera le document stocké par ce qui est affiché. Choisissez Non pour le garder en lecture seule.</translation>
    </message>
    <message>
        <source> Par %1, Col %2  </source>
        <translation> Par. %1, Col. %2  </translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Case %1 is no longer in the project.</source>
        <translation>Le cas %1 ne figure plus dans le projet.</translation>
    </message>
    <message>
        <source>The document variable %1 is no longer in the project.</source>
        <translation>La variable de type document %1 ne figure plus dans le projet.</translation>
    </message>
    <message>
        <source>Coded text</source>
        <translation>Texte codé</translation>
    </message>
    <message>
        <source>Coded Text</source>
        <translation>Texte codé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Dim text</source>
        <translation>Estomper le texte</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Cacher le texte</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Masquer le texte</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Couleurs des codes</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Remove all graphics</source>
        <translation>Retirer tous les éléments graphiques</translation>
    </message>
    <message>
        <source>Move text</source>
        <translation>Déplacer le texte</translation>
    </message>
    <message>
        <source>Fix Paragraph</source>
        <translation>Corriger le paragraphe</translation>
    </message>
    <message>
        <source>Code as</source>
        <translation>Coder comme</translation>
    </message>
    <message>
        <source>The document could not be written into its case:</source>
        <translation>Le document n&apos;a pas pu être enregistré dans son cas :</translation>
    </message>
    <message>
        <source>Editing documents</source>
        <translation>Modification des documents</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>Voulez-vous vraiment retirer tous les éléments graphiques de tous les documents ?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Paragraphe...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Bordure...</translation>
    </message>
    <message>
        <source>Tab Stops...</source>
        <translation>Tabulations...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Puces...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <source>Search string not found!</source>
        <translation>Chaîne recherchée introuvable !</translation>
    </message>
    <message>
        <source>The document of this case could not be written:</source>
        <translation>Le document de ce cas n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Replace All stopped: a document could not be written.</source>
        <translation>Le remplacement global a été interrompu : un document n&apos;a pas pu être enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be written:</source>
        <translation>
            <numerusform>%n document n’a pas pu être écrit :</numerusform>
            <numerusform>%n documents n’ont pas pu être écrits :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read whole and were left as they were.</source>
        <translation>
            <numerusform>%n document n’a pas pu être lu en entier et a été laissé tel quel.</numerusform>
            <numerusform>%n documents n’ont pas pu être lus en entier et ont été laissés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %2 cases; %n documents had been changed.</source>
        <translation>
            <numerusform>Arrêté après %1 cas sur %2 ; %n document avait été modifié.</numerusform>
            <numerusform>Arrêté après %1 cas sur %2 ; %n documents avaient été modifiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n remplacement</numerusform>
            <numerusform>%n remplacements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be changed.</source>
        <translation>
            <numerusform>%n document n’a pas pu être modifié.</numerusform>
            <numerusform>%n documents n’ont pas pu être modifiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Spell check: %1</source>
        <translation>Vérifier l&apos;orthographe : %1</translation>
    </message>
</context>
<context>
    <name>DocumentConversion</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too large to be imported.</source>
        <translation>Le fichier est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>Le fichier ne contient aucun texte.</translation>
    </message>
    <message>
        <source>The file is no readable RTF.</source>
        <translation>Le fichier n&apos;est pas un RTF lisible.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour la conversion.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice n&apos;a pas pu convertir le fichier.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is %2.</source>
        <translation>%1 n&apos;est pas un fichier texte : c&apos;est %2.</translation>
    </message>
    <message>
        <source>The import was stopped.</source>
        <translation>L&apos;importation a été interrompue.</translation>
    </message>
    <message>
        <source>The PDF file holds no text (only pictures, or nothing).</source>
        <translation>Le fichier PDF ne contient aucun texte (seulement des images, ou rien).</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>Il n&apos;y a aucun document dans lequel charger le contenu.</translation>
    </message>
    <message>
        <source>A picture is no document.</source>
        <translation>Une image n&apos;est pas un document.</translation>
    </message>
    <message>
        <source>Files of this kind cannot be imported.</source>
        <translation>Les fichiers de ce type ne peuvent pas être importés.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The RTF text is damaged and could not be read whole: %1</source>
        <translation>Le texte RTF est endommagé et n&apos;a pas pu être lu en entier : %1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
</context>
<context>
    <name>DocumentConversions</name>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
    <message>
        <source>%1 is no document variable.</source>
        <translation>%1 n&apos;est pas une variable de type document.</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nom de variable non valide</translation>
    </message>
    <message>
        <source>Cannot store documents in variable %1</source>
        <translation>Impossible d&apos;enregistrer des documents dans la variable %1</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Il n&apos;existe pas de variable %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
</context>
<context>
    <name>DocumentExport</name>
    <message>
        <source>One of the files to export already exists in %1.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>L&apos;un des fichiers à exporter existe déjà dans %1.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>case %1 could not be read: %2</source>
        <translation>le cas %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>the document of case %1 could not be read: %2</source>
        <translation>le document du cas %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>One file could not be written:</source>
        <translation>Un fichier n&apos;a pas pu être écrit :</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to export already exist in %1.<byte value="xd"/>
Do you want to replace them?</source>
        <translation>
            <numerusform>%n des fichiers à exporter existe déjà dans %1.<byte value="xd"/>
Voulez-vous le remplacer ?</numerusform>
            <numerusform>%n des fichiers à exporter existent déjà dans %1.<byte value="xd"/>
Voulez-vous les remplacer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The export was stopped after %1 of %n cases; the files written until then were kept: %2.</source>
        <translation>
            <numerusform>L&apos;exportation a été interrompue après %1 cas sur %n ; les fichiers écrits jusque-là ont été conservés : %2.</numerusform>
            <numerusform>L&apos;exportation a été interrompue après %1 cas sur %n ; les fichiers écrits jusque-là ont été conservés : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written; the first:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être écrit ; le premier :</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être écrits ; le premier :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFilesController</name>
    <message>
        <source>Document File</source>
        <translation>Fichier du document</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Documents...</source>
        <translation>Documents...</translation>
    </message>
    <message>
        <source>Cannot drop more than one document</source>
        <translation>Impossible de déposer plus d&apos;un document</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extension de fichier inconnue</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>Voulez-vous remplacer l&apos;image existante ?</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>%1 ne peut pas être importé !</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf);;HTML (*.htm *.html);;Text (*.txt)</source>
        <translation>Texte enrichi (*.rtf);;HTML (*.htm *.html);;Texte (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing document in %1?</source>
        <translation>Voulez-vous remplacer le document existant dans %1 ?</translation>
    </message>
</context>
<context>
    <name>DocumentFindReplace</name>
    <message>
        <source>Search string not found!</source>
        <translation>Chaîne recherchée introuvable !</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n remplacement</numerusform>
            <numerusform>%n remplacements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFormats</name>
    <message>
        <source>There is no document to read into.</source>
        <translation>Il n&apos;y a aucun document dans lequel charger le contenu.</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Les paramètres du nouveau projet ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Aucun fichier n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>La table des images du nouveau projet ne peut pas être créée : %1</translation>
    </message>
    <message>
        <source>No file could be imported: no project was made.</source>
        <translation>Aucun fichier n&apos;a pu être importé : aucun projet n&apos;a été créé.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The project has no image variable.</source>
        <translation>Le projet n&apos;a aucune variable de type image.</translation>
    </message>
    <message>
        <source>The project has no document variable.</source>
        <translation>Le projet n&apos;a aucune variable de type document.</translation>
    </message>
    <message>
        <source>%1 of %2 - Extracting &quot;%3&quot;</source>
        <translation>%1 sur %2 - Extraction de &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The following %n files could not be imported:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être importé :</numerusform>
            <numerusform>Les %n fichiers suivants n&apos;ont pas pu être importés :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentToolBar</name>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for the interface language or for English: spell checking is off.</source>
        <translation>Aucun dictionnaire orthographique n&apos;est installé pour la langue de l&apos;interface ni pour l&apos;anglais : la vérification de l&apos;orthographe est désactivée.</translation>
    </message>
    <message>
        <source>No spelling dictionary could be read.</source>
        <translation>Aucun dictionnaire orthographique n&apos;a pu être lu.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
</context>
<context>
    <name>EpubBook</name>
    <message>
        <source>The book is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>Le livre est trop volumineux : une fois décompressées, ses parties dépassent ce que le programme lit pour un fichier de cette taille.</translation>
    </message>
    <message>
        <source>The file is no EPUB book.</source>
        <translation>Le fichier n&apos;est pas un livre EPUB.</translation>
    </message>
    <message>
        <source>The book names no package document.</source>
        <translation>Le livre ne désigne aucun document de paquet.</translation>
    </message>
    <message>
        <source>The book has too many parts.</source>
        <translation>Le livre comporte trop de parties.</translation>
    </message>
    <message>
        <source>The book&apos;s reading order is empty.</source>
        <translation>L&apos;ordre de lecture du livre est vide.</translation>
    </message>
    <message>
        <source>The book lacks its part %1.</source>
        <translation>Il manque au livre la partie %1.</translation>
    </message>
    <message>
        <source>The book is damaged: %1</source>
        <translation>Le livre est endommagé : %1</translation>
    </message>
    <message>
        <source>The book cannot be opened: %1</source>
        <translation>Le livre ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>The book&apos;s package document is damaged: %1</source>
        <translation>Le document de paquet du livre est endommagé : %1</translation>
    </message>
    <message>
        <source>The book refers to a part outside itself: %1</source>
        <translation>Le livre renvoie à une partie située hors de lui-même : %1</translation>
    </message>
</context>
<context>
    <name>Ethnograph</name>
    <message>
        <source>The folder %1 holds no numbered-lines file (.NUM).</source>
        <translation>Le dossier %1 ne contient aucun fichier de lignes numérotées (.NUM).</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Le document %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole line and were left out.</source>
        <translation>
            <numerusform>%1 : %n octet final ne forme pas une ligne entière et a été ignoré.</numerusform>
            <numerusform>%1 : les %n derniers octets ne forment pas une ligne entière et ont été ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole segment and were left out.</source>
        <translation>
            <numerusform>%1 : %n octet final ne forme pas un segment entier et a été ignoré.</numerusform>
            <numerusform>%1 : les %n derniers octets ne forment pas un segment entier et ont été ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 on lines %3 to %4 (the document has %n lines)</source>
        <translation>
            <numerusform>%1 : %2 aux lignes %3 à %4 (le document compte %n ligne)</numerusform>
            <numerusform>%1 : %2 aux lignes %3 à %4 (le document compte %n lignes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportGridToSpss</name>
    <message>
        <source>Error exporting file</source>
        <translation>Erreur lors de l&apos;exportation du fichier</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>une image JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>une image GIF</translation>
    </message>
    <message>
        <source>an Office 97-2003 file (Word, Excel or PowerPoint)</source>
        <translation>un fichier Office 97-2003 (Word, Excel ou PowerPoint)</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>une base de données SQLite</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>une archive RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>une archive 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>une archive gzip</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>un document RTF</translation>
    </message>
    <message>
        <source>a comma-separated table</source>
        <translation>un tableau séparé par des virgules</translation>
    </message>
    <message>
        <source>a tab-separated table</source>
        <translation>un tableau séparé par des tabulations</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
    </message>
    <message>
        <source>an Excel workbook</source>
        <translation>un classeur Excel</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet</source>
        <translation>une feuille de calcul OpenDocument</translation>
    </message>
    <message>
        <source>a Word document</source>
        <translation>un document Word</translation>
    </message>
    <message>
        <source>an OpenDocument text</source>
        <translation>un texte OpenDocument</translation>
    </message>
    <message>
        <source>a PowerPoint presentation</source>
        <translation>une présentation PowerPoint</translation>
    </message>
    <message>
        <source>an EPUB book</source>
        <translation>un livre EPUB</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>une page web</translation>
    </message>
    <message>
        <source>an XML file</source>
        <translation>un fichier XML</translation>
    </message>
    <message>
        <source>an SPSS data file</source>
        <translation>un fichier de données SPSS</translation>
    </message>
    <message>
        <source>a Stata data file</source>
        <translation>un fichier de données Stata</translation>
    </message>
    <message>
        <source>a DBF table</source>
        <translation>une table DBF</translation>
    </message>
    <message>
        <source>an Access database</source>
        <translation>une base de données Access</translation>
    </message>
    <message>
        <source>a Triple-S survey file</source>
        <translation>un fichier d&apos;enquête Triple-S</translation>
    </message>
    <message>
        <source>a RIS reference file</source>
        <translation>un fichier de références RIS</translation>
    </message>
    <message>
        <source>a REFI-QDA project</source>
        <translation>un projet REFI-QDA</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>une archive ZIP</translation>
    </message>
    <message>
        <source>a binary file</source>
        <translation>un fichier binaire</translation>
    </message>
</context>
<context>
    <name>FontFormatDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Surlignage :</translation>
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
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>GridOutput</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The table has more rows or columns than an Excel 2007 file holds.</source>
        <translation>Le tableau compte plus de lignes ou de colonnes que ne peut en contenir un fichier Excel 2007.</translation>
    </message>
    <message>
        <source>Cannot create the file %1.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <source>The table has more than 65,536 rows or 256 columns, more than an Excel 97-2003 file holds. Save it as Excel 2007 instead.</source>
        <translation>Le tableau compte plus de 65 536 lignes ou 256 colonnes, soit plus que ce que peut contenir un fichier Excel 97-2003. Enregistrez-le plutôt au format Excel 2007.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Sorting &amp; Resizing Grid</source>
        <translation>Tri &amp; redimensionnement de la grille</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessera Help</source>
        <translation>Aide de Tessera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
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
        <translation>%1 (cas %2) : %3</translation>
    </message>
    <message>
        <source>the coded area of the picture cannot be read</source>
        <translation>la zone codée de l&apos;image est illisible</translation>
    </message>
    <message>
        <source>the coded area cannot be stored: %1</source>
        <translation>la zone codée ne peut pas être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>HitListWindow</name>
    <message>
        <source>Code selected hit</source>
        <translation>Coder le résultat sélectionné</translation>
    </message>
    <message>
        <source>Code all hits</source>
        <translation>Coder tous les résultats</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multiligne</translation>
    </message>
    <message>
        <source>Hit not found: %1</source>
        <translation>Résultat introuvable : %1</translation>
    </message>
    <message>
        <source>The hit was not coded.</source>
        <translation>Le résultat n&apos;a pas été codé.</translation>
    </message>
    <message>
        <source>Coding...</source>
        <translation>Codage...</translation>
    </message>
    <message numerus="yes">
        <source>The search was stopped after %n cases: %1</source>
        <translation>
            <numerusform>La recherche a été arrêtée après %n cas : %1</numerusform>
            <numerusform>La recherche a été arrêtée après %n cas : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits found so far.</source>
        <translation>
            <numerusform>%n résultat trouvé jusqu&apos;ici.</numerusform>
            <numerusform>%n résultats trouvés jusqu&apos;ici.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HitTableSearch</name>
    <message>
        <source>Search table</source>
        <translation>Chercher dans le tableau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find next occurence</source>
        <translation>Rechercher l&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find previous occurence</source>
        <translation>Rechercher l&apos;occurrence précédente</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>(%1 sur %2)</translation>
    </message>
</context>
<context>
    <name>HyperResearch</name>
    <message>
        <source>The number of annotations &quot;%1&quot; is not a number: the annotations are left out.</source>
        <translation>Le nombre d&apos;annotations &quot;%1&quot; n&apos;est pas un nombre : les annotations sont ignorées.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends after %n of its annotations.</source>
        <translation>
            <numerusform>Le fichier se termine après %n de ses annotations.</numerusform>
            <numerusform>Le fichier se termine après %n de ses annotations.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: the position &quot;%3&quot; of %4 cannot be read</source>
        <translation>%1, %2 : la position &quot;%3&quot; de %4 est illisible</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>%1: a text coding of %2 on a picture is not placed</source>
        <translation>%1 : un codage de texte de %2 sur une image n&apos;est pas placé</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>%1: a picture coding of %2 on a text is not placed</source>
        <translation>%1 : un codage d&apos;image de %2 sur un texte n&apos;est pas placé</translation>
    </message>
    <message>
        <source>%1: %2 at %3 lies outside the document</source>
        <translation>%1 : %2 à %3 se trouve hors du document</translation>
    </message>
    <message>
        <source>Cannot match segment</source>
        <translation>Impossible de faire correspondre le segment</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Le document %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>None of the study&apos;s sources could be imported: no project was made.</source>
        <translation>Aucune des sources de l&apos;étude n&apos;a pu être importée : aucun projet n&apos;a été créé.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: the source file was not found; %n codings not placed</source>
        <translation>
            <numerusform>%1, %2 : le fichier source est introuvable ; %n codage non placé</numerusform>
            <numerusform>%1, %2 : le fichier source est introuvable ; %n codages non placés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n codings not placed</source>
        <translation>
            <numerusform>%1 : %n codage non placé</numerusform>
            <numerusform>%1 : %n codages non placés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageStore</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is no picture this program reads.</source>
        <translation>Le fichier n&apos;est pas une image que ce programme sait lire.</translation>
    </message>
    <message>
        <source>The picture could not be converted.</source>
        <translation>L&apos;image n&apos;a pas pu être convertie.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>%1 ne peut pas être importé !</translation>
    </message>
    <message>
        <source>The picture table is not open.</source>
        <translation>La table des images n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>No picture is current.</source>
        <translation>Aucune image n&apos;est sélectionnée.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Catégorie : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Code : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Date : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Codeur : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Commentaire : &lt;/B&gt;%1</translation>
    </message>
</context>
<context>
    <name>ImportDispatch</name>
    <message>
        <source>Unknown file extension</source>
        <translation>Extension de fichier inconnue</translation>
    </message>
    <message>
        <source>The import of %1</source>
        <translation>L&apos;importation de %1</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.</source>
        <translation>Le fichier %1 n&apos;a pas pu être importé.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSupport</name>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>La table des images du nouveau projet ne peut pas être créée : %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>The codings of %1 cannot be stored: %2</source>
        <translation>Les codages de %1 ne peuvent pas être enregistrés : %2</translation>
    </message>
    <message>
        <source>Not everything could be imported:</source>
        <translation>Tout n&apos;a pas pu être importé :</translation>
    </message>
    <message>
        <source>The document&apos;s external entity %1 (%2) was not read.</source>
        <translation>L&apos;entité externe %1 (%2) du document n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible : %2</translation>
    </message>
    <message>
        <source>%1 is too large to be read (%2 bytes).</source>
        <translation>%1 est trop volumineux pour être lu (%2 octets).</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: %1 (line %2)</source>
        <translation>Le fichier n&apos;est pas un XML bien formé : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Impossible de créer le fichier de données : %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is too large to be a settings file.</source>
        <translation>Le fichier de paramètres %1 est trop volumineux pour en être un.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2</source>
        <translation>Impossible de lire le fichier de paramètres %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres %1 : %2</translation>
    </message>
</context>
<context>
    <name>LabelOrder</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The labels could not be put in this order.</source>
        <translation>Les étiquettes n&apos;ont pas pu être placées dans cet ordre.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>Les cas n&apos;ont pas pu être écrits.</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>Problem initializing language file</source>
        <translation>Problème d&apos;initialisation du fichier de traduction</translation>
    </message>
</context>
<context>
    <name>LaunchersController</name>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtre...</translation>
    </message>
    <message>
        <source>Code Filter...</source>
        <translation>Filtre de codes...</translation>
    </message>
    <message>
        <source>Filter Cases...</source>
        <translation>Filtrer les cas...</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Graphique...</translation>
    </message>
    <message>
        <source>Text Retrieval...</source>
        <translation>Recherche de texte...</translation>
    </message>
    <message>
        <source>Coding Retrieval...</source>
        <translation>Extraction de codes...</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Extraire des segments...</translation>
    </message>
    <message>
        <source>List Comments...</source>
        <translation>Liste des commentaires...</translation>
    </message>
    <message>
        <source>Coding Overview</source>
        <translation>Vue d&apos;ensemble des codages</translation>
    </message>
    <message>
        <source>Coding Frequency...</source>
        <translation>Fréquence des codes...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Tessera Home Page</source>
        <translation>Page d&apos;accueil de Tessera</translation>
    </message>
    <message>
        <source>Norvane Research Home Page</source>
        <translation>Page d&apos;accueil de Norvane Research</translation>
    </message>
    <message>
        <source>What&apos;s New in v5.0...</source>
        <translation>Nouveautés de la v5.0...</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Mise à jour par Internet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>No code to retrieve!</source>
        <translation>Aucun code à extraire !</translation>
    </message>
    <message>
        <source>Document Overview</source>
        <translation>Vue d&apos;ensemble du document</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tessera 5 already running!</source>
        <translation>Tessera 5 est déjà en cours d&apos;exécution !</translation>
    </message>
</context>
<context>
    <name>MainWindowServices</name>
    <message>
        <source>Codings cannot be removed here.</source>
        <translation>Les codages ne peuvent pas être retirés ici.</translation>
    </message>
    <message>
        <source>Pictures cannot be coded here.</source>
        <translation>Les images ne peuvent pas être codées ici.</translation>
    </message>
</context>
<context>
    <name>MarkLayout</name>
    <message>
        <source>time stamp: </source>
        <translation>horodatage : </translation>
    </message>
    <message>
        <source>another case</source>
        <translation>un autre cas</translation>
    </message>
    <message>
        <source>code mark</source>
        <translation>marque de code</translation>
    </message>
    <message>
        <source>a text location</source>
        <translation>un emplacement du texte</translation>
    </message>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Catégorie : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Code : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Date : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Codeur : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Commentaire : &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Coder: %1</source>
        <translation>Codeur : %1</translation>
    </message>
    <message>
        <source>web page: %1</source>
        <translation>page web : %1</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>fichier : %1</translation>
    </message>
    <message>
        <source>geographic location: %1</source>
        <translation>lieu géographique : %1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Latitude: &lt;/B&gt;%1&lt;B&gt;     Longitude: &lt;/B&gt;%2</source>
        <translation>&lt;B&gt;Latitude : &lt;/B&gt;%1&lt;B&gt;     Longitude : &lt;/B&gt;%2</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Inconnu %1</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;CTRL + click&lt;/B&gt; to jump to %1</source>
        <translation>Appuyez sur &lt;B&gt;CTRL + clic&lt;/B&gt; pour aller à %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>%1 could not be finished: there was not enough memory. Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu aboutir : la mémoire est insuffisante. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 could not be finished: an unexpected error occurred. Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu aboutir : une erreur inattendue s&apos;est produite. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>There is nothing to draw.</source>
        <translation>Il n&apos;y a rien à dessiner.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>N6</name>
    <message>
        <source>%1: passage (%2 . %3) of %4</source>
        <translation>%1 : passage (%2 . %3) de %4</translation>
    </message>
    <message>
        <source>Reading the N6 project</source>
        <translation>Lecture du projet N6</translation>
    </message>
    <message>
        <source>The N6 project has no document list (DATABASE\DOCSYS) beside %1.</source>
        <translation>Le projet N6 n&apos;a pas de liste de documents (DATABASE\DOCSYS) à côté de %1.</translation>
    </message>
    <message>
        <source>The index system (DATABASE\IndexSys) cannot be read: no codes were imported. %1</source>
        <translation>Le système d&apos;index (DATABASE\IndexSys) est illisible : aucun code n&apos;a été importé. %1</translation>
    </message>
    <message>
        <source>%1: its memo %2 is missing</source>
        <translation>%1 : sa note %2 est manquante</translation>
    </message>
    <message>
        <source>Document %1: its file %2 is missing</source>
        <translation>Document %1 : son fichier %2 est manquant</translation>
    </message>
    <message>
        <source>The N6 project lists no document whose file is there.</source>
        <translation>Le projet N6 ne répertorie aucun document dont le fichier soit présent.</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Document %1: %2</source>
        <translation>Document %1 : %2</translation>
    </message>
    <message>
        <source>Document %1 could not be read whole: %2</source>
        <translation>Le document %1 n&apos;a pas pu être lu en entier : %2</translation>
    </message>
    <message>
        <source>Document %1 is listed more than once: its passages went to its first case</source>
        <translation>Le document %1 est répertorié plusieurs fois : ses passages sont allés à son premier cas</translation>
    </message>
    <message>
        <source>the document has no text units</source>
        <translation>le document n&apos;a pas d&apos;unités de texte</translation>
    </message>
    <message>
        <source>its units are no numbers</source>
        <translation>ses unités ne sont pas des nombres</translation>
    </message>
    <message>
        <source>its last unit comes before its first</source>
        <translation>sa dernière unité précède la première</translation>
    </message>
    <message>
        <source>beyond the units that could be read</source>
        <translation>au-delà des unités qui ont pu être lues</translation>
    </message>
    <message>
        <source>beyond the end of the document&apos;s text</source>
        <translation>au-delà de la fin du texte du document</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Le document %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message numerus="yes">
        <source>beyond the document&apos;s %n units</source>
        <translation>
            <numerusform>au-delà du document, qui compte %n unité</numerusform>
            <numerusform>au-delà du document, qui compte %n unités</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: no such document was imported</source>
        <translation>%1 : aucun document de ce nom n&apos;a été importé</translation>
    </message>
</context>
<context>
    <name>NVivo</name>
    <message>
        <source>Documents folder not found!</source>
        <translation>Dossier Documents introuvable !</translation>
    </message>
    <message>
        <source>Nodes folder not found!</source>
        <translation>Dossier Nodes introuvable !</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>L&apos;importation de %1 a échoué !</translation>
    </message>
    <message>
        <source>  Importing documents</source>
        <translation>  Importation des documents</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>%1: a picture of that name was imported already</source>
        <translation>%1 : une image de ce nom a déjà été importée</translation>
    </message>
    <message>
        <source>  Importing nodes</source>
        <translation>  Importation des nœuds</translation>
    </message>
    <message>
        <source>%1 is no node report: its first line holds no &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un rapport de nœuds : sa première ligne ne contient pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>  Assigning codes</source>
        <translation>  Attribution des codes</translation>
    </message>
    <message>
        <source>Assigning codes: %1</source>
        <translation>Attribution des codes : %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be read back.</source>
        <translation>Le document %1 ne peut pas être relu.</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>Le document %1 ne peut pas être enregistré : %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no exported document or picture: no project was made.</source>
        <translation>Le dossier %1 ne contient aucun document ni aucune image exportés : aucun projet n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>Les paramètres du nouveau projet ne peuvent pas être écrits : %1</translation>
    </message>
    <message>
        <source>  DONE!    Documents Imported: %1    Codes imported: %2    Coding assigned: %3     Coding not found: %4     Time: %5</source>
        <translation>  TERMINÉ !    Documents importés : %1    Codes importés : %2    Codages attribués : %3     Codages introuvables : %4     Durée : %5</translation>
    </message>
    <message>
        <source>Document not found: %1</source>
        <translation>Document introuvable : %1</translation>
    </message>
    <message>
        <source>Number of codes: %1</source>
        <translation>Nombre de codes : %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Document : %1</translation>
    </message>
    <message>
        <source>Paragraph : %1</source>
        <translation>Paragraphe : %1</translation>
    </message>
    <message>
        <source>Text: &quot;%1&quot;</source>
        <translation>Texte : &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>OdsSheet</name>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Le classeur ne contient pas cette feuille.</translation>
    </message>
    <message>
        <source>Cannot read this ODS file!</source>
        <translation>Impossible de lire ce fichier ODS !</translation>
    </message>
    <message>
        <source>This ODS file holds no sheet.</source>
        <translation>Ce fichier ODS ne contient aucune feuille.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>La feuille %1 est illisible : %2</translation>
    </message>
</context>
<context>
    <name>OfficeConversion</name>
    <message>
        <source>Install the packages libreoffice-writer-nogui and libreoffice-impress-nogui.</source>
        <translation>Installez les paquets libreoffice-writer-nogui et libreoffice-impress-nogui.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour la conversion.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>LibreOffice could not be started.</source>
        <translation>LibreOffice n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>LibreOffice did not finish the conversion in time.</source>
        <translation>LibreOffice n&apos;a pas terminé la conversion à temps.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Le fichier converti ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>LibreOffice not found!  Cannot import %1 files</source>
        <translation>LibreOffice introuvable !  Impossible d&apos;importer les fichiers %1</translation>
    </message>
    <message>
        <source>File %1 is not supported.</source>
        <translation>Le fichier %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>File %1 already exists.</source>
        <translation>Le fichier %1 existe déjà.</translation>
    </message>
    <message>
        <source>Error converting file %1.</source>
        <translation>Erreur lors de la conversion du fichier %1.</translation>
    </message>
    <message>
        <source>Converting %1 with LibreOffice...</source>
        <translation>Conversion de %1 avec LibreOffice...</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversion a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 could not be converted.</source>
        <translation>Impossible de convertir %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>OfficeDocuments</name>
    <message>
        <source>No word processor is available to convert the file.</source>
        <translation>Aucun traitement de texte n&apos;est disponible pour convertir le fichier.</translation>
    </message>
</context>
<context>
    <name>OldFormatConversion</name>
    <message>
        <source>%1 not found!</source>
        <translation>%1 introuvable !</translation>
    </message>
    <message>
        <source>The field %1 is of a kind that cannot be converted; it is left out.</source>
        <translation>Le champ %1 est d&apos;un type qui ne peut pas être converti ; il est ignoré.</translation>
    </message>
    <message>
        <source>Error importing %1 for case #%2.</source>
        <translation>Erreur lors de l&apos;importation de %1 pour le cas n° %2.</translation>
    </message>
    <message>
        <source>The converted project could not be written into %1.</source>
        <translation>Le projet converti n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>The case table has no case id field.</source>
        <translation>La table des cas n&apos;a pas de champ d&apos;identifiant de cas.</translation>
    </message>
    <message>
        <source>A case refused its new id.</source>
        <translation>Un cas a refusé son nouvel identifiant.</translation>
    </message>
    <message>
        <source>Converting project - Step #%1</source>
        <translation>Conversion du projet - Étape n° %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>ASCII file (*.txt)</source>
        <translation>Fichier ASCII (*.txt)</translation>
    </message>
    <message>
        <source>Tab delimited (*.tab)</source>
        <translation>Délimité par des tabulations (*.tab)</translation>
    </message>
    <message>
        <source>Comma delimited (*.csv)</source>
        <translation>Délimité par des virgules (*.csv)</translation>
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
        <translation>Fichier HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>XML file (*.xml)</source>
        <translation>Fichier XML (*.xml)</translation>
    </message>
    <message>
        <source>SPSS file (*.sav)</source>
        <translation>Fichier SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Stata 8 to 12 (*.dta)</source>
        <translation>Stata 8 à 12 (*.dta)</translation>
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
        <translation>Graphique Tessera (*.LMX)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Bitmap Windows (*.BMP)</translation>
    </message>
    <message>
        <source>Windows Meta File (*.WMF)</source>
        <translation>Métafichier Windows (*.WMF)</translation>
    </message>
    <message>
        <source>Windows Enhanced Meta File (*.EMF)</source>
        <translation>Métafichier Windows amélioré (*.EMF)</translation>
    </message>
    <message>
        <source>PNG file (*.PNG)</source>
        <translation>Fichier PNG (*.PNG)</translation>
    </message>
    <message>
        <source>JPeg file (*.JPG *.JPEG)</source>
        <translation>Fichier JPEG (*.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>SVG file (*.SVG)</source>
        <translation>Fichier SVG (*.SVG)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Titre d&apos;impression</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>Le tableau n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>This build cannot write SPSS files yet.</source>
        <translation>Cette version ne peut pas encore écrire de fichiers SPSS.</translation>
    </message>
    <message>
        <source>This build cannot write Stata files yet.</source>
        <translation>Cette version ne peut pas encore écrire de fichiers Stata.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.</source>
        <translation>
            <numerusform>%n cellule contenait plus de 32 767 caractères, le maximum d&apos;une cellule de tableur, et a été tronquée.</numerusform>
            <numerusform>%n cellules contenaient plus de 32 767 caractères, le maximum d&apos;une cellule de tableur, et ont été tronquées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to open the file?</source>
        <translation>Voulez-vous ouvrir le fichier ?</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Il n&apos;y a aucune image à imprimer.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L&apos;image n&apos;a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>PanesController</name>
    <message>
        <source>Garbage</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Hide Code Panel</source>
        <translation>Masquer le panneau des codes</translation>
    </message>
    <message>
        <source>Hide Variable Panel</source>
        <translation>Masquer le panneau des variables</translation>
    </message>
    <message>
        <source> CASES:</source>
        <translation> CAS :</translation>
    </message>
    <message>
        <source>Open/close section</source>
        <translation>Ouvrir/fermer la section</translation>
    </message>
    <message>
        <source>Maximize/restore window</source>
        <translation>Agrandir/restaurer la fenêtre</translation>
    </message>
    <message>
        <source> VARIABLES</source>
        <translation> VARIABLES</translation>
    </message>
    <message>
        <source> CODES</source>
        <translation> CODES</translation>
    </message>
    <message>
        <source>Open/close window</source>
        <translation>Ouvrir/fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>ParagraphFormatDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>First line:</source>
        <translation>Première ligne :</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 ligne</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Au moins</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Exactement</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Avant :</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Après :</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interligne :</translation>
    </message>
    <message>
        <source>At:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source> lines</source>
        <translation> lignes</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>The old text file %1 cannot be removed.</source>
        <translation>L&apos;ancien fichier texte %1 ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>pdftotext not found!  Cannot import PDF files. Install the package poppler-utils.</source>
        <translation>pdftotext introuvable !  Impossible d&apos;importer des fichiers PDF. Installez le paquet poppler-utils.</translation>
    </message>
    <message>
        <source>pdftotext stopped or did not finish in time.</source>
        <translation>pdftotext s&apos;est arrêté ou n&apos;a pas terminé à temps.</translation>
    </message>
    <message>
        <source>The PDF file could not be read: it is damaged, protected by a password, or no PDF.</source>
        <translation>Le fichier PDF n&apos;a pas pu être lu : il est endommagé, protégé par un mot de passe ou n&apos;est pas un PDF.</translation>
    </message>
    <message>
        <source>The text pdftotext gave could not be read.</source>
        <translation>Le texte fourni par pdftotext n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>ERROR! Cannot import %1</source>
        <translation>ERREUR ! Impossible d&apos;importer %1</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>il n&apos;y a pas d&apos;image</translation>
    </message>
</context>
<context>
    <name>PictureOutput</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Unknown chart format.</source>
        <translation>Format de graphique inconnu.</translation>
    </message>
</context>
<context>
    <name>PicturesController</name>
    <message>
        <source>Paste Bitmap</source>
        <translation>Coller l&apos;image bitmap</translation>
    </message>
    <message>
        <source>Highlight...</source>
        <translation>Surligner...</translation>
    </message>
    <message>
        <source>The pictures of this project cannot be stored.</source>
        <translation>Les images de ce projet ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>%1 ne peut pas être importé !</translation>
    </message>
    <message>
        <source>The pictures no case refers to could not be removed:</source>
        <translation>Les images auxquelles aucun cas ne renvoie n&apos;ont pas pu être supprimées :</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Toutes les images (*.gif *.jpg *.jpeg *.png *.bmp);;Image GIF (*.gif);;Image PNG (*.png);;Fichier image JPEG (*.jpg);;Fichier image JPEG (*.jpeg);;Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Créer un code et l&apos;appliquer</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Retirer les codes</translation>
    </message>
    <message>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Quitter le menu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° à gauche</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° à droite</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Scale...</source>
        <translation>Mettre à l&apos;échelle...</translation>
    </message>
    <message>
        <source>The area codings could not be stored:</source>
        <translation>Les codages de zones n&apos;ont pas pu être enregistrés :</translation>
    </message>
    <message>
        <source>The picture of this case was not found.</source>
        <translation>L&apos;image de ce cas est introuvable.</translation>
    </message>
    <message>
        <source>The picture shown cannot be coded.</source>
        <translation>L&apos;image affichée ne peut pas être codée.</translation>
    </message>
    <message>
        <source>The coding is no longer in the picture.</source>
        <translation>Le codage ne se trouve plus dans l&apos;image.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>The picture could not be stored in this case.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans ce cas.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>Voulez-vous remplacer l&apos;image existante ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted.</source>
        <translation>Le presse-papiers ne contient aucune image pouvant être collée.</translation>
    </message>
    <message>
        <source>Are you sure you want to resize this image?</source>
        <translation>Voulez-vous vraiment redimensionner cette image ?</translation>
    </message>
    <message>
        <source>The changed picture could not be stored:</source>
        <translation>L&apos;image modifiée n&apos;a pas pu être enregistrée :</translation>
    </message>
</context>
<context>
    <name>PowerPointText</name>
    <message>
        <source>The presentation is damaged: %1</source>
        <translation>La présentation est endommagée : %1</translation>
    </message>
    <message>
        <source>The presentation is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>La présentation est trop volumineuse : ses éléments, une fois décompressés, dépassent ce que le programme lit dans un fichier de cette taille.</translation>
    </message>
    <message>
        <source>The file is no PowerPoint presentation.</source>
        <translation>Le fichier n&apos;est pas une présentation PowerPoint.</translation>
    </message>
    <message>
        <source>The presentation has too many slides.</source>
        <translation>La présentation contient trop de diapositives.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour la conversion.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the presentation.</source>
        <translation>LibreOffice n&apos;a pas pu convertir la présentation.</translation>
    </message>
    <message>
        <source>The presentation holds no text.</source>
        <translation>La présentation ne contient aucun texte.</translation>
    </message>
    <message>
        <source>The presentation cannot be opened: %1</source>
        <translation>La présentation ne peut pas être ouverte : %1</translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>Unable to run %1</source>
        <translation>Impossible d&apos;exécuter %1</translation>
    </message>
    <message>
        <source>Internet connection forbidden!</source>
        <translation>Connexion Internet interdite !</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The project settings could not be written.</source>
        <translation>Les paramètres du projet n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Tessera Lite </source>
        <translation>Tessera Lite </translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>The project properties could not be read: %1</source>
        <translation>Les propriétés du projet n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>The variable structure of this project is damaged in places:</source>
        <translation>La structure des variables de ce projet est endommagée par endroits :</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 est en lecture seule : les modifications ne peuvent être enregistrées qu&apos;avec Enregistrer sous.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Tessera projects (*.tsp *.nvz)</source>
        <translation>Projets Tessera (*.tsp *.nvz)</translation>
    </message>
    <message>
        <source>%1 is %2, not a Tessera project (.tsp or .nvz): it cannot be opened here.</source>
        <translation>%1 est %2, et non un projet Tessera (.tsp ou .nvz) : il ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Recovering the last project</source>
        <translation>Récupération du dernier projet</translation>
    </message>
    <message>
        <source>Case not found!</source>
        <translation>Cas introuvable !</translation>
    </message>
    <message>
        <source>The project could not be saved. Its working files are kept in %1; Tessera offers to recover them at the next start.</source>
        <translation>Le projet n&apos;a pas pu être enregistré. Ses fichiers de travail sont conservés dans %1 ; Tessera proposera de les récupérer au prochain démarrage.</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Les paramètres du programme n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>The thesaurus could not be saved: %1</source>
        <translation>Le thésaurus n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The data file could not be packed completely:</source>
        <translation>Le fichier de données n&apos;a pas pu être entièrement compacté :</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Tessera Lite (*.TSP)</source>
        <translation>Tessera Lite (*.TSP)</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Program Setup...</source>
        <translation>Configuration du programme...</translation>
    </message>
    <message>
        <source>The project was converted from an older format; some values could not be taken along:</source>
        <translation>Le projet a été converti depuis un ancien format ; certaines valeurs n&apos;ont pas pu être reprises :</translation>
    </message>
    <message>
        <source>The case ids could not be renewed; the project is unchanged: %1</source>
        <translation>Les identifiants de cas n&apos;ont pas pu être renouvelés ; le projet n&apos;a pas été modifié : %1</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>Attendez que le fichier soit enregistré !</translation>
    </message>
    <message>
        <source>The project has not been saved as a Tessera package yet. Save it now?</source>
        <translation>Le projet n&apos;a pas encore été enregistré en tant que paquet Tessera. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Archive (*.zip)</source>
        <translation>Archive (*.zip)</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>Archive file (*.ZIP *.zip)</source>
        <translation>Fichier d&apos;archive (*.ZIP *.zip)</translation>
    </message>
    <message>
        <source>Extract ZIP file into which folder</source>
        <translation>Dossier où extraire le fichier ZIP</translation>
    </message>
    <message>
        <source>Tessera keeps its working files in %1: choose another folder.</source>
        <translation>Tessera conserve ses fichiers de travail dans %1 : choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1?</source>
        <translation>Voulez-vous remplacer %1 ?</translation>
    </message>
    <message>
        <source>The archive %1 could not be restored: %2</source>
        <translation>L&apos;archive %1 n&apos;a pas pu être restaurée : %2</translation>
    </message>
    <message>
        <source>Some files could not be saved!<byte value="xd"/>
</source>
        <translation>Certains fichiers n&apos;ont pas pu être enregistrés !<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Please try again!</source>
        <translation><byte value="xd"/>
Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Tessera Lite - %1</source>
        <translation>Tessera Lite - %1</translation>
    </message>
    <message>
        <source>File saving failed for %1: %2</source>
        <translation>L’enregistrement du fichier %1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1 recovered!</source>
        <translation>%1 récupéré !</translation>
    </message>
    <message>
        <source>The current case could not be written: %1</source>
        <translation>Le cas courant n’a pas pu être écrit : %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links moved with them.</source>
        <translation>
            <numerusform>Les identifiants des cas n’ont pas tous pu être renouvelés : %1<byte value="xd"/>
%n cas n’a pas pu retrouver son ancien identifiant et en garde un nouveau ; ses liens l’ont suivi.</numerusform>
            <numerusform>Les identifiants des cas n’ont pas tous pu être renouvelés : %1<byte value="xd"/>
%n cas n’ont pas pu retrouver leur ancien identifiant et en gardent un nouveau ; leurs liens les ont suivis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links could not follow them: %2</source>
        <translation>
            <numerusform>Les identifiants des cas n’ont pas tous pu être renouvelés : %1<byte value="xd"/>
%n cas n’a pas pu retrouver son ancien identifiant et en garde un nouveau ; ses liens n’ont pas pu le suivre : %2</numerusform>
            <numerusform>Les identifiants des cas n’ont pas tous pu être renouvelés : %1<byte value="xd"/>
%n cas n’ont pas pu retrouver leur ancien identifiant et en gardent un nouveau ; leurs liens n’ont pas pu les suivre : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite the %1 project?</source>
        <translation>Voulez-vous remplacer le projet %1 ?</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>Le projet est actuellement utilisé par un autre utilisateur ou une autre application !</translation>
    </message>
</context>
<context>
    <name>ProjectCreation</name>
    <message>
        <source>The work folder %1 cannot be made.</source>
        <translation>Le dossier de travail %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file %1 of the work folder cannot be deleted.</source>
        <translation>Le fichier %1 du dossier de travail ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The variable name &quot;%1&quot; is empty or used twice.</source>
        <translation>Le nom de variable &quot;%1&quot; est vide ou utilisé deux fois.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Trop de variables - 2030 au maximum</translation>
    </message>
    <message>
        <source>The new case table is not open.</source>
        <translation>La nouvelle table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The import made no case table: no project was made.</source>
        <translation>L&apos;importation n&apos;a créé aucune table des cas : aucun projet n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The new case table cannot be opened: %1</source>
        <translation>La nouvelle table des cas ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>The new structure file does not read: %1</source>
        <translation>Le nouveau fichier de structure est illisible : %1</translation>
    </message>
    <message>
        <source>The new value-label file does not read: %1</source>
        <translation>Le nouveau fichier d&apos;étiquettes de valeurs est illisible : %1</translation>
    </message>
    <message>
        <source>The source of the project cannot be recorded in its settings.</source>
        <translation>La source du projet ne peut pas être enregistrée dans ses paramètres.</translation>
    </message>
    <message>
        <source>The project cannot be written to %1: %2</source>
        <translation>Le projet ne peut pas être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>The project %1 is currently being used by another user or application!</source>
        <translation>Le projet %1 est actuellement utilisé par un autre utilisateur ou une autre application !</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>Les paramètres du nouveau projet ne peuvent pas être écrits : %1</translation>
    </message>
    <message>
        <source>The new case table cannot be read.</source>
        <translation>La nouvelle table des cas ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>ProjectLifecycle</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a project.</source>
        <translation>%1 est un dossier, et non un projet.</translation>
    </message>
    <message>
        <source>The project %1 cannot be read: %2</source>
        <translation>Le projet %1 est illisible : %2</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>Le projet est actuellement utilisé par un autre utilisateur ou une autre application !</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 est en lecture seule : les modifications ne peuvent être enregistrées qu&apos;avec Enregistrer sous.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 est en lecture seule.</translation>
    </message>
    <message>
        <source>No data module.</source>
        <translation>Aucun module de données.</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format that could not be converted: %2</source>
        <translation>%1 contient un projet d&apos;un ancien format qui n&apos;a pas pu être converti : %2</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format, which this version cannot open.</source>
        <translation>%1 contient un projet d&apos;un ancien format que cette version ne peut pas ouvrir.</translation>
    </message>
    <message>
        <source>The project settings could not be written: %1</source>
        <translation>Les paramètres du projet n&apos;ont pas pu être écrits : %1</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read.</source>
        <translation>La structure des variables de %1 est illisible.</translation>
    </message>
    <message>
        <source>Tessera was closed without saving the last open file!</source>
        <translation>Tessera a été fermé sans enregistrer le dernier fichier ouvert !</translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>%1 introuvable !</translation>
    </message>
    <message>
        <source>Do you want to recover file %1</source>
        <translation>Voulez-vous récupérer le fichier %1</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table holds %2 cases of %3 bytes each, more than Tessera can hold in memory (at most %4 cases of that size).</source>
        <translation>Le projet %1 n&apos;a pas été ouvert : sa table des cas contient %2 cas de %3 octets chacun, plus que Tessera ne peut en garder en mémoire (au plus %4 cas de cette taille).</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table cannot be read. %2</source>
        <translation>Le projet %1 n&apos;a pas été ouvert : sa table des cas ne peut pas être lue. %2</translation>
    </message>
    <message>
        <source>The side database %1 was being changed when Tessera closed, and that change could not be undone (%2): the recovered project may show it half done. Opening the project checks the side database and offers to repair it.</source>
        <translation>La base de données annexe %1 était en cours de modification à la fermeture de Tessera, et cette modification n&apos;a pas pu être annulée (%2) : le projet récupéré peut la montrer à moitié faite. L&apos;ouverture du projet vérifie la base de données annexe et propose de la réparer.</translation>
    </message>
    <message>
        <source>The new project would hold more cases of %1 bytes each than Tessera can hold in memory when it opens the project (at most %2). No project was made.</source>
        <translation>Le nouveau projet contiendrait plus de cas de %1 octets chacun que Tessera ne peut en garder en mémoire à son ouverture (au plus %2). Aucun projet n&apos;a été créé.</translation>
    </message>
    <message>
        <source>The new project would hold %1 cases of %2 bytes each, more than Tessera can hold in memory when it opens the project (at most %3 cases of that size). No project was made.</source>
        <translation>Le nouveau projet contiendrait %1 cas de %2 octets chacun, plus que Tessera ne peut en garder en mémoire à son ouverture (au plus %3 cas de cette taille). Aucun projet n&apos;a été créé.</translation>
    </message>
</context>
<context>
    <name>ProjectPackage</name>
    <message>
        <source>The project has no case table in %1: %2 was not written.</source>
        <translation>Le projet n&apos;a pas de table des cas dans %1 : %2 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: no room for its new copy beside it.</source>
        <translation>Le paquet %1 n&apos;a pas pu être écrit : pas assez de place pour sa nouvelle copie à côté de lui.</translation>
    </message>
    <message>
        <source>The package %1 could not be written.</source>
        <translation>Le paquet %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: the new copy could not take its place.</source>
        <translation>Le paquet %1 n&apos;a pas pu être écrit : la nouvelle copie n&apos;a pas pu prendre sa place.</translation>
    </message>
    <message>
        <source>The new project has no case table: %1 was not written.</source>
        <translation>Le nouveau projet n&apos;a pas de table des cas : %1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked.</source>
        <translation>Le paquet %1 n&apos;a pas pu être décompressé.</translation>
    </message>
    <message>
        <source>%1 is damaged or not a project package: %2</source>
        <translation>%1 est endommagé ou n&apos;est pas un paquet de projet : %2</translation>
    </message>
    <message>
        <source>The project %1 was not opened: %2</source>
        <translation>Le projet %1 n&apos;a pas été ouvert : %2</translation>
    </message>
</context>
<context>
    <name>ProjectProp</name>
    <message>
        <source>Please enter a user name.</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>A user name or password cannot contain &quot;/&quot; or a tab.</source>
        <translation>Un nom d&apos;utilisateur ou un mot de passe ne peut pas contenir &quot;/&quot; ni de tabulation.</translation>
    </message>
    <message>
        <source>There is already a user named %1.</source>
        <translation>Il existe déjà un utilisateur nommé %1.</translation>
    </message>
    <message>
        <source>Email Norvane Research</source>
        <translation>Écrire à Norvane Research</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>Recode</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;manquant&gt;</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Il n&apos;y a pas de variable %1.</translation>
    </message>
    <message>
        <source>%1 cannot be recoded.</source>
        <translation>%1 ne peut pas être recodée.</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Conflit de noms de variables</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nom de variable non valide</translation>
    </message>
    <message>
        <source>Cannot transform a floating point variable into a nominal one!</source>
        <translation>Impossible de transformer une variable à virgule flottante en variable nominale !</translation>
    </message>
    <message>
        <source>The variable %1 cannot hold the recoded values.</source>
        <translation>La variable %1 ne peut pas contenir les valeurs recodées.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cases hold a value without a label and will be emptied. Do you want to continue?</source>
        <translation>
            <numerusform>%n cas contient une valeur sans libellé et sera vidé. Voulez-vous continuer ?</numerusform>
            <numerusform>%n cas contiennent une valeur sans libellé et seront vidés. Voulez-vous continuer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefiQda</name>
    <message>
        <source>The codebook holds no code.</source>
        <translation>Le livre de codes ne contient aucun code.</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Le fichier ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>The file holds no codebook (no Codes element).</source>
        <translation>Le fichier ne contient aucun livre de codes (pas d&apos;élément Codes).</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Les paramètres du nouveau projet ne peuvent pas être écrits.</translation>
    </message>
    <message>
        <source>its code %1 is not in the codebook</source>
        <translation>son code %1 n&apos;est pas dans le livre de codes</translation>
    </message>
    <message>
        <source>Extracting QDPX file content</source>
        <translation>Extraction du contenu du fichier QDPX</translation>
    </message>
    <message>
        <source>No temporary folder can be made: %1</source>
        <translation>Aucun dossier temporaire ne peut être créé : %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Importing sources</source>
        <translation>Importation des sources</translation>
    </message>
    <message>
        <source>%1: the picture was not imported: %2</source>
        <translation>%1 : l&apos;image n&apos;a pas été importée : %2</translation>
    </message>
    <message>
        <source>its corners are not numbers</source>
        <translation>ses coins ne sont pas des nombres</translation>
    </message>
    <message>
        <source>%1: a picture area was not placed: %2</source>
        <translation>%1 : une zone d&apos;image n&apos;a pas été placée : %2</translation>
    </message>
    <message>
        <source>The source %1 cannot be stored: %2</source>
        <translation>La source %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>%1: the PDF was not imported: %2</source>
        <translation>%1 : le PDF n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>it cannot be written to a temporary file</source>
        <translation>il ne peut pas être écrit dans un fichier temporaire</translation>
    </message>
    <message>
        <source>%1: the plain text was not read: %2</source>
        <translation>%1 : le texte brut n&apos;a pas été lu : %2</translation>
    </message>
    <message>
        <source>%1: the document was not read: %2</source>
        <translation>%1 : le document n&apos;a pas été lu : %2</translation>
    </message>
    <message>
        <source>%1: the source has no text that could be read; it was not imported</source>
        <translation>%1 : la source n&apos;a aucun texte lisible ; elle n&apos;a pas été importée</translation>
    </message>
    <message>
        <source>the source has no plain text to count its position in</source>
        <translation>la source n&apos;a pas de texte brut dans lequel compter sa position</translation>
    </message>
    <message>
        <source>its positions are not numbers</source>
        <translation>ses positions ne sont pas des nombres</translation>
    </message>
    <message>
        <source>its span %1 to %2 holds no text</source>
        <translation>son étendue de %1 à %2 ne contient aucun texte</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: %2</source>
        <translation>%1 : un codage n&apos;a pas été placé : %2</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: its text &quot;%2&quot; is not in the document</source>
        <translation>%1 : un codage n&apos;a pas été placé : son texte &quot;%2&quot; ne figure pas dans le document</translation>
    </message>
    <message>
        <source>None of the project&apos;s sources could be imported.</source>
        <translation>Aucune des sources du projet n&apos;a pu être importée.</translation>
    </message>
    <message>
        <source>.qde file not found!</source>
        <translation>Fichier .qde introuvable !</translation>
    </message>
    <message>
        <source>The project document %1 cannot be read: %2</source>
        <translation>Le document de projet %1 est illisible : %2</translation>
    </message>
    <message>
        <source>the path %1 leads outside the package and was not read</source>
        <translation>le chemin %1 mène hors du paquet et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>the package holds no file %1</source>
        <translation>le paquet ne contient aucun fichier %1</translation>
    </message>
    <message>
        <source>The sources of the package unpack to more than %1 MB, more than the program reads from a package of %2 KB.</source>
        <translation>Les sources du paquet dépassent %1 Mo une fois décompressées, soit plus que ce que le programme lit dans un paquet de %2 Ko.</translation>
    </message>
    <message>
        <source>The project document holds no XML element.</source>
        <translation>Le document de projet ne contient aucun élément XML.</translation>
    </message>
    <message numerus="yes">
        <source>The codes are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Les codes sont imbriqués sur plus de %n niveau.</numerusform>
            <numerusform>Les codes sont imbriqués sur plus de %n niveaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message numerus="yes">
        <source>its span %1 to %2 lies outside the text of %n characters</source>
        <translation>
            <numerusform>son étendue de %1 à %2 dépasse le texte de %n caractère</numerusform>
            <numerusform>son étendue de %1 à %2 dépasse le texte de %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Audio sources: %n not imported</source>
        <translation>
            <numerusform>Sources audio : %n non importée</numerusform>
            <numerusform>Sources audio : %n non importées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Video sources: %n not imported</source>
        <translation>
            <numerusform>Sources vidéo : %n non importée</numerusform>
            <numerusform>Sources vidéo : %n non importées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sources of other kinds: %n not imported</source>
        <translation>
            <numerusform>Sources d&apos;autres types : %n non importée</numerusform>
            <numerusform>Sources d&apos;autres types : %n non importées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings of whole sources: %n not imported</source>
        <translation>
            <numerusform>Codages de sources entières : %n non importé</numerusform>
            <numerusform>Codages de sources entières : %n non importés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</source>
        <translation>
            <numerusform>Codages sur des sources PDF : %n non importé (un PDF arrive comme un document contenant son texte)</numerusform>
            <numerusform>Codages sur des sources PDF : %n non importés (un PDF arrive comme un document contenant son texte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes that no imported coding refers to: %n not imported</source>
        <translation>
            <numerusform>Notes auxquelles aucun codage importé ne renvoie : %n non importée</numerusform>
            <numerusform>Notes auxquelles aucun codage importé ne renvoie : %n non importées</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no plain text, only the rich text %1</source>
        <translation>elle n&apos;a pas de texte brut, seulement le texte enrichi %1</translation>
    </message>
    <message>
        <source>Note %1: its text was not read: %2</source>
        <translation>Note %1 : son texte n&apos;a pas été lu : %2</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Cannot perform this command while Report Manager is running!</source>
        <translation>Impossible d&apos;exécuter cette commande tant que le Gestionnaire de rapports est ouvert !</translation>
    </message>
    <message>
        <source>Do you want to close Report Manager?</source>
        <translation>Voulez-vous fermer le Gestionnaire de rapports ?</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Échec !</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>CASE: </source>
        <translation>CAS : </translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>CODE : </translation>
    </message>
    <message>
        <source>CODER: </source>
        <translation>CODEUR : </translation>
    </message>
    <message>
        <source>DATE: </source>
        <translation>DATE : </translation>
    </message>
    <message>
        <source>VARIABLE: </source>
        <translation>VARIABLE : </translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <translation>NOTE : %1</translation>
    </message>
</context>
<context>
    <name>RestructureRoad</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La table des cas n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>Restructuring</source>
        <translation>Restructuration</translation>
    </message>
    <message>
        <source>The structure of the case table could not be changed.</source>
        <translation>La structure de la table des cas n&apos;a pas pu être modifiée.</translation>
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
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nouveau code...</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Définir un nouveau code</translation>
    </message>
</context>
<context>
    <name>RetrievalStatusBar</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>RisFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 est illisible : %2</translation>
    </message>
    <message>
        <source>No item was chosen.</source>
        <translation>Aucun élément n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>La ligne %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Échec<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF text ends before its last group is closed.</source>
        <translation>Le texte RTF se termine avant la fermeture de son dernier groupe.</translation>
    </message>
    <message>
        <source>The RTF text closes more groups than it opens. The text after the extra closing brace was read on, but its formatting may be wrong.</source>
        <translation>Le texte RTF ferme plus de groupes qu&apos;il n&apos;en ouvre. Le texte situé après l&apos;accolade fermante en trop a été lu, mais sa mise en forme peut être incorrecte.</translation>
    </message>
    <message>
        <source>The RTF text holds a broken \&apos; escape.</source>
        <translation>Le texte RTF contient une séquence d&apos;échappement \&apos; incorrecte.</translation>
    </message>
    <message>
        <source>The RTF text ends inside binary data.</source>
        <translation>Le texte RTF se termine au milieu de données binaires.</translation>
    </message>
    <message>
        <source>The RTF text ends inside a control word.</source>
        <translation>Le texte RTF se termine au milieu d&apos;un mot de contrôle.</translation>
    </message>
    <message>
        <source>The RTF groups are nested too deeply.</source>
        <translation>Les groupes RTF sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>A table row has more cells than a table may have here; the cells beyond the last column were read into it.</source>
        <translation>Une ligne de tableau a plus de cellules qu&apos;un tableau ne peut en avoir ici ; les cellules au-delà de la dernière colonne y ont été lues.</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>Il n&apos;y a aucun document dans lequel lire.</translation>
    </message>
    <message>
        <source>The text is not RTF.</source>
        <translation>Le texte n&apos;est pas du RTF.</translation>
    </message>
</context>
<context>
    <name>SamplePicture</name>
    <message>
        <source>a new variable name of at most ten characters is needed</source>
        <translation>un nouveau nom de variable de dix caractères au plus est requis</translation>
    </message>
    <message>
        <source>not a case of cases.txt</source>
        <translation>n&apos;est pas un cas de cases.txt</translation>
    </message>
    <message>
        <source>width,height is needed</source>
        <translation>il faut indiquer largeur,hauteur</translation>
    </message>
    <message>
        <source>the colour is not #RRGGBB</source>
        <translation>la couleur n&apos;est pas au format #RRGGBB</translation>
    </message>
    <message>
        <source>not a shape line</source>
        <translation>n&apos;est pas une ligne de forme valide</translation>
    </message>
    <message>
        <source>left,top,right,bottom inside the picture is needed</source>
        <translation>il faut indiquer gauche,haut,droite,bas à l&apos;intérieur de l&apos;image</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not in the codebook</source>
        <translation>le code &quot;%1&quot; ne figure pas dans le livre de codes</translation>
    </message>
    <message>
        <source>the memo type must be 0 to 5</source>
        <translation>le type de note doit être compris entre 0 et 5</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>la variable %1 manque dans la table des cas</translation>
    </message>
    <message>
        <source>the picture of %1 cannot be stored</source>
        <translation>impossible de stocker l&apos;image de %1</translation>
    </message>
</context>
<context>
    <name>SampleProjects</name>
    <message>
        <source>not written: %1</source>
        <translation>fichiers non écrits : %1</translation>
    </message>
    <message>
        <source>case %1: %2</source>
        <translation>cas %1 : %2</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>la variable %1 manque dans la table des cas</translation>
    </message>
    <message>
        <source>the project settings of %1 cannot hold a key or line of the sources</source>
        <translation>les paramètres du projet %1 ne peuvent pas contenir une clé ou une ligne des sources</translation>
    </message>
    <message>
        <source>%1: a coding closes that never opened</source>
        <translation>%1 : un codage se ferme sans avoir été ouvert</translation>
    </message>
    <message>
        <source>%1: the codings do not pair up</source>
        <translation>%1 : les débuts et les fins des codages ne correspondent pas</translation>
    </message>
    <message>
        <source>A project is open: sample projects are built with a data module of their own.</source>
        <translation>Un projet est ouvert : les projets d&apos;exemple sont créés avec leur propre module de données.</translation>
    </message>
    <message>
        <source>No temporary folder for %1: %2</source>
        <translation>Aucun dossier temporaire pour %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: the member %2 was not made</source>
        <translation>%1 : le fichier membre %2 n&apos;a pas été créé</translation>
    </message>
    <message>
        <source>%1: the package cannot be written: %2</source>
        <translation>%1 : impossible d&apos;écrire le paquet : %2</translation>
    </message>
    <message>
        <source>No sample project below %1</source>
        <translation>Aucun projet d&apos;exemple dans %1</translation>
    </message>
    <message>
        <source>Two samples put %1 into %2</source>
        <translation>Deux exemples placent %1 dans %2</translation>
    </message>
    <message>
        <source>No temporary folder: %1</source>
        <translation>Aucun dossier temporaire : %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>an empty name</source>
        <translation>un nom vide</translation>
    </message>
    <message>
        <source>blanks around the name &quot;%1&quot;</source>
        <translation>espaces autour du nom &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; starts with a character the codebook cannot keep</source>
        <translation>le nom &quot;%1&quot; commence par un caractère que le livre de codes ne peut pas conserver</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds the character &quot;%2&quot;, which codebook lines or coding marks cannot hold</source>
        <translation>le nom &quot;%1&quot; contient le caractère &quot;%2&quot;, que les lignes du livre de codes et les marques de codage ne peuvent pas contenir</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>[Sample] %1 is missing</source>
        <translation>[Sample] la clé %1 est absente</translation>
    </message>
    <message>
        <source>[Sample] Package must be a file name ending in &quot;.tsp&quot;</source>
        <translation>[Sample] Package doit être un nom de fichier se terminant par &quot;.tsp&quot;</translation>
    </message>
    <message>
        <source>[Sample] Archive must be a file name without a folder</source>
        <translation>[Sample] Archive doit être un nom de fichier sans dossier</translation>
    </message>
    <message>
        <source>[Sample] CodingDate &quot;%1&quot; is not a date yyyy-MM-dd</source>
        <translation>[Sample] CodingDate &quot;%1&quot; n&apos;est pas une date au format yyyy-MM-dd</translation>
    </message>
    <message>
        <source>[Sample] Coder may not hold &quot;%1&quot;</source>
        <translation>[Sample] Coder ne peut pas contenir &quot;%1&quot;</translation>
    </message>
    <message>
        <source>[Sample] Seed must be a whole number</source>
        <translation>[Sample] Seed doit être un nombre entier</translation>
    </message>
    <message>
        <source>[%1] is no variable name: at most 10 characters A-Z, 0-9 and &quot;_&quot;, starting with a letter</source>
        <translation>[%1] n&apos;est pas un nom de variable : 10 caractères au plus parmi A-Z, 0-9 et &quot;_&quot;, en commençant par une lettre</translation>
    </message>
    <message>
        <source>[%1] is given twice or is the case id</source>
        <translation>[%1] figure deux fois ou est l&apos;identifiant de cas</translation>
    </message>
    <message>
        <source>[%1] Type must be text, integer, number, logical, date or document</source>
        <translation>[%1] Type doit valoir text, integer, number, logical, date ou document</translation>
    </message>
    <message>
        <source>[%1] Width is for text variables, 1 to 254</source>
        <translation>[%1] Width s&apos;applique aux variables de type text, de 1 à 254</translation>
    </message>
    <message>
        <source>[%1] Decimals is for number variables, 0 to 15</source>
        <translation>[%1] Decimals s&apos;applique aux variables de type number, de 0 à 15</translation>
    </message>
    <message>
        <source>[%1] Missing holds at most three values</source>
        <translation>[%1] Missing contient au plus trois valeurs</translation>
    </message>
    <message>
        <source>[%1] the missing value &quot;%2&quot; does not suit the variable</source>
        <translation>[%1] la valeur manquante &quot;%2&quot; ne convient pas à la variable</translation>
    </message>
    <message>
        <source>[%1] only integer and number variables have value labels</source>
        <translation>[%1] seules les variables de type integer et number ont des étiquettes de valeur</translation>
    </message>
    <message>
        <source>[%1] the label code &quot;%2&quot; is not a value of the variable</source>
        <translation>[%1] le code d&apos;étiquette &quot;%2&quot; n&apos;est pas une valeur de la variable</translation>
    </message>
    <message>
        <source>[%1] the label of %2 is empty or holds a control character</source>
        <translation>[%1] l&apos;étiquette de %2 est vide ou contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>[%1] the code %2 has two labels</source>
        <translation>[%1] le code %2 a deux étiquettes</translation>
    </message>
    <message>
        <source>[%1] unknown key &quot;%2&quot;</source>
        <translation>[%1] clé inconnue &quot;%2&quot;</translation>
    </message>
    <message>
        <source>[%1] a text variable needs a Width</source>
        <translation>[%1] une variable de type text requiert une clé Width</translation>
    </message>
    <message>
        <source>defines no variable</source>
        <translation>ne définit aucune variable</translation>
    </message>
    <message>
        <source>indent by four blanks per level</source>
        <translation>le retrait doit être de quatre espaces par niveau</translation>
    </message>
    <message>
        <source>an item starts with &quot;+ &quot; (category) or &quot;- &quot; (code)</source>
        <translation>un élément commence par &quot;+ &quot; (catégorie) ou &quot;- &quot; (code)</translation>
    </message>
    <message>
        <source>an item needs a name and a colour</source>
        <translation>un élément requiert un nom et une couleur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice in the codebook</source>
        <translation>&quot;%1&quot; figure deux fois dans le livre de codes</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not #RRGGBB</source>
        <translation>la couleur &quot;%1&quot; n&apos;est pas au format #RRGGBB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must stand one level below a category</source>
        <translation>&quot;%1&quot; doit se trouver un niveau sous une catégorie</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; stands outside any category</source>
        <translation>le code &quot;%1&quot; se trouve hors de toute catégorie</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; holds no code</source>
        <translation>la catégorie &quot;%1&quot; ne contient aucun code</translation>
    </message>
    <message>
        <source>holds no codes</source>
        <translation>ne contient aucun code</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not a code of the codebook</source>
        <translation>le code &quot;%1&quot; n&apos;est pas un code du livre de codes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a variable</source>
        <translation>&quot;%1&quot; n&apos;est pas une variable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two columns</source>
        <translation>&quot;%1&quot; a deux colonnes</translation>
    </message>
    <message>
        <source>the variable %1 has no column</source>
        <translation>la variable %1 n&apos;a pas de colonne</translation>
    </message>
    <message>
        <source>more cells than variables</source>
        <translation>plus de cellules que de variables</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; must be a file of the sample&apos;s folder</source>
        <translation>le document &quot;%1&quot; doit être un fichier du dossier de l&apos;exemple</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; belongs to another case already</source>
        <translation>le document &quot;%1&quot; appartient déjà à un autre cas</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; does not exist</source>
        <translation>le document &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value of the variable %2</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur de la variable %2</translation>
    </message>
    <message>
        <source>holds no case</source>
        <translation>ne contient aucun cas</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>a coding opened by &quot;[[&quot; needs &quot;|&quot; after its code</source>
        <translation>un codage ouvert par &quot;[[&quot; requiert &quot;|&quot; après son code</translation>
    </message>
    <message>
        <source>a comment &quot;{...}&quot; must end the coding&apos;s head</source>
        <translation>un commentaire &quot;{...}&quot; doit terminer l&apos;en-tête du codage</translation>
    </message>
    <message>
        <source>a comment is empty or holds a control character</source>
        <translation>un commentaire est vide ou contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a coding&apos;s head holds &quot;[[&quot; or &quot;]]&quot;</source>
        <translation>l&apos;en-tête d&apos;un codage contient &quot;[[&quot; ou &quot;]]&quot;</translation>
    </message>
    <message>
        <source>&quot;]]&quot; closes no coding</source>
        <translation>&quot;]]&quot; ne ferme aucun codage</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; holds no text</source>
        <translation>le codage de &quot;%1&quot; ne contient aucun texte</translation>
    </message>
    <message>
        <source>the character U+%1 cannot stand in a document</source>
        <translation>le caractère U+%1 ne peut pas figurer dans un document</translation>
    </message>
    <message>
        <source>bold text (&quot;**&quot;) is not closed on its line</source>
        <translation>le texte en gras (&quot;**&quot;) n&apos;est pas fermé sur sa ligne</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; opened here is never closed</source>
        <translation>le codage de &quot;%1&quot; ouvert ici n&apos;est jamais fermé</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The state of %1 cannot be written.</source>
        <translation>L&apos;état de %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>No settings file is open to write %1 into.</source>
        <translation>Aucun fichier de paramètres n&apos;est ouvert pour y écrire %1.</translation>
    </message>
    <message>
        <source>The setting [%1] %2 cannot be written.</source>
        <translation>Le paramètre [%1] %2 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>A settings file could not be written.</source>
        <translation>Un fichier de paramètres n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>SheetReader</name>
    <message>
        <source>The sheet holds more than %1 cells, more than the program reads from one sheet.</source>
        <translation>La feuille contient plus de %1 cellules, soit plus que ce que le programme lit dans une feuille.</translation>
    </message>
    <message>
        <source>Reading the sheet</source>
        <translation>Lecture de la feuille</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Importing the sheet</source>
        <translation>Importation de la feuille</translation>
    </message>
    <message>
        <source>The cells of the sheet come to more than %1 MB of text, more than the program takes from a workbook of %2 KB: a few texts are repeated in very many cells. Nothing was imported.</source>
        <translation>Les cellules de la feuille représentent plus de %1 Mo de texte, soit plus que ce que le programme accepte d&apos;un classeur de %2 Ko : quelques textes sont répétés dans un très grand nombre de cellules. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The sheet holds no cell.</source>
        <translation>La feuille ne contient aucune cellule.</translation>
    </message>
    <message>
        <source>The range holds no cell.</source>
        <translation>La plage ne contient aucune cellule.</translation>
    </message>
    <message>
        <source>A cell of the sheet holds more than %1 characters, more than the program reads from one cell.</source>
        <translation>Une cellule de la feuille compte plus de %1 caractères, plus que le programme n&apos;en lit dans une cellule.</translation>
    </message>
    <message>
        <source>Reading the texts of the workbook</source>
        <translation>Lecture des textes du classeur</translation>
    </message>
    <message>
        <source>The rows of the sheet, filled with empty cells up to their last cells (column %1), come to more than %2 MB, more than the program takes from a workbook of %3 KB. Nothing was imported.</source>
        <translation>Les lignes de la feuille, complétées de cellules vides jusqu&apos;à leurs dernières cellules (colonne %1), dépassent %2 Mo, plus que le programme n&apos;en prend d&apos;un classeur de %3 Ko. Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>SideDatabase</name>
    <message>
        <source>The page tree is damaged at line %1: %2</source>
        <translation>L&apos;arborescence des pages est endommagée à la ligne %1 : %2</translation>
    </message>
    <message>
        <source>version %1 is not known.</source>
        <translation>la version %1 est inconnue.</translation>
    </message>
    <message>
        <source>it is not a page tree.</source>
        <translation>ce n&apos;est pas une arborescence de pages.</translation>
    </message>
    <message>
        <source>a number is not valid.</source>
        <translation>un nombre n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>level %1 cannot follow level %2.</source>
        <translation>le niveau %1 ne peut pas suivre le niveau %2.</translation>
    </message>
    <message>
        <source>the text holds an unknown escape.</source>
        <translation>le texte contient une séquence d&apos;échappement inconnue.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: the file exists already.</source>
        <translation>La base de données %1 ne peut pas être créée : le fichier existe déjà.</translation>
    </message>
    <message>
        <source>The database %1 does not exist.</source>
        <translation>La base de données %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The database %1 is not a file.</source>
        <translation>La base de données %1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2.</source>
        <translation>La base de données %1 n&apos;a pas de table %2.</translation>
    </message>
    <message>
        <source>The table %1 of %2 has no fields.</source>
        <translation>La table %1 de %2 n&apos;a aucun champ.</translation>
    </message>
    <message>
        <source>The table %1 cannot be used: its fields hide the row id.</source>
        <translation>La table %1 ne peut pas être utilisée : ses champs masquent l&apos;identifiant de ligne.</translation>
    </message>
    <message>
        <source>The transaction is no longer open.</source>
        <translation>La transaction n&apos;est plus ouverte.</translation>
    </message>
    <message>
        <source>The table %1 is not open.</source>
        <translation>La table %1 n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La table %1 n&apos;a pas de champ %2.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is compressed and cannot be searched.</source>
        <translation>Le champ %1 de la table %2 est compressé et ne peut pas faire l&apos;objet d&apos;une recherche.</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3 is not a number.</source>
        <translation>Le champ %1 de la table %2 : %3 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The table %1 has no current row.</source>
        <translation>La table %1 n&apos;a pas de ligne courante.</translation>
    </message>
    <message>
        <source>The current row of table %1 no longer exists.</source>
        <translation>La ligne courante de la table %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The table %1 is not being edited; %2 was not set.</source>
        <translation>La table %1 n&apos;est pas en cours de modification ; %2 n&apos;a pas été défini.</translation>
    </message>
    <message>
        <source>The compressed data is damaged (%1).</source>
        <translation>Les données compressées sont endommagées (%1).</translation>
    </message>
    <message>
        <source>The value cannot be compressed (zlib error %1).</source>
        <translation>La valeur ne peut pas être compressée (erreur zlib %1).</translation>
    </message>
    <message>
        <source>The compressed data unpacks to more than %1 bytes.</source>
        <translation>Les données compressées dépassent %1 octets une fois décompressées.</translation>
    </message>
    <message>
        <source>The file %1 cannot be kept aside: no free name.</source>
        <translation>Le fichier %1 ne peut pas être mis de côté : aucun nom libre.</translation>
    </message>
    <message>
        <source>The file %1 cannot be renamed to %2: %3</source>
        <translation>Le fichier %1 ne peut pas être renommé en %2 : %3</translation>
    </message>
    <message>
        <source>The database %1 cannot be repaired: no free name for the new file.</source>
        <translation>La base de données %1 ne peut pas être réparée : aucun nom libre pour le nouveau fichier.</translation>
    </message>
    <message>
        <source>The list of tables cannot be read completely: %1</source>
        <translation>La liste des tables ne peut pas être lue entièrement : %1</translation>
    </message>
    <message>
        <source>Table %1: its fields cannot be read; it is lost.</source>
        <translation>Table %1 : ses champs sont illisibles ; elle est perdue.</translation>
    </message>
    <message>
        <source>Table %1 cannot be made again: %2</source>
        <translation>La table %1 ne peut pas être recréée : %2</translation>
    </message>
    <message>
        <source>Table %1: its rows cannot be read.</source>
        <translation>Table %1 : ses lignes sont illisibles.</translation>
    </message>
    <message>
        <source>Table %1: the rows with ids %2 could not be read.</source>
        <translation>Table %1 : les lignes ayant les identifiants %2 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The repaired database cannot take the place of %1.</source>
        <translation>La base de données réparée ne peut pas remplacer %1.</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>Le fichier endommagé est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is not of the kind the program uses.</source>
        <translation>Le champ %1 de la table %2 n&apos;est pas du type utilisé par le programme.</translation>
    </message>
    <message>
        <source>The project page cannot be found again.</source>
        <translation>La page du projet est introuvable.</translation>
    </message>
    <message>
        <source>The side database %1 cannot be created: %2</source>
        <translation>La base de données annexe %1 ne peut pas être créée : %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be repaired: %2</source>
        <translation>La base de données annexe %1 ne peut pas être réparée : %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>La base de données annexe %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened (%2) and cannot be kept aside: %3</source>
        <translation>La base de données annexe %1 ne peut pas être ouverte (%2) ni mise de côté : %3</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, and a new, empty side database has been made.</source>
        <translation>La base de données annexe %1 n&apos;a pas pu être ouverte (%2). Elle est conservée sous le nom %3 et une nouvelle base annexe vide a été créée.</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, but a new one cannot be made: %4</source>
        <translation>La base de données annexe %1 n&apos;a pas pu être ouverte (%2). Elle est conservée sous le nom %3, mais une nouvelle base ne peut pas être créée : %4</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3</source>
        <translation>Le champ %1 de la table %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer.</source>
        <translation>%1 n&apos;est pas un entier 32 bits.</translation>
    </message>
    <message>
        <source>the database numbers it; it cannot be set.</source>
        <translation>la base de données le numérote ; il ne peut pas être défini.</translation>
    </message>
    <message>
        <source>%1 is not a date and time.</source>
        <translation>%1 n&apos;est pas une date et heure.</translation>
    </message>
    <message>
        <source>the stored value is not a number.</source>
        <translation>la valeur stockée n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>the stored value is not a date and time.</source>
        <translation>la valeur stockée n&apos;est pas une date et heure.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>La base de données %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields instead of 4.</source>
        <translation>
            <numerusform>elle a %n champ au lieu de 4.</numerusform>
            <numerusform>elle a %n champs au lieu de 4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1: %2, %3.</source>
        <translation>Table %1 : %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows kept</source>
        <translation>
            <numerusform>%n ligne conservée</numerusform>
            <numerusform>%n lignes conservées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lost</source>
        <translation>
            <numerusform>%n ligne perdue</numerusform>
            <numerusform>%n lignes perdues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</source>
        <translation>
            <numerusform>Table %1 : %n de ses pages n&apos;a pas pu être lue ; les lignes stockées uniquement là et dans aucun index sont perdues sans être comptées.</numerusform>
            <numerusform>Table %1 : %n de ses pages n&apos;ont pas pu être lues ; les lignes stockées uniquement là et dans aucun index sont perdues sans être comptées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n rows could not be written.</source>
        <translation>
            <numerusform>Table %1 : %n ligne n&apos;a pas pu être écrite.</numerusform>
            <numerusform>Table %1 : %n lignes n&apos;ont pas pu être écrites.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpreadsheetEditor</name>
    <message>
        <source>CASE</source>
        <translation>CAS</translation>
    </message>
</context>
<context>
    <name>StataImport</name>
    <message>
        <source>Reading the Stata file</source>
        <translation>Lecture du fichier Stata</translation>
    </message>
    <message>
        <source>Importing the Stata file</source>
        <translation>Importation du fichier Stata</translation>
    </message>
    <message>
        <source>The value labels of %1 are not in the file.</source>
        <translation>Les étiquettes de valeurs de %1 sont absentes du fichier.</translation>
    </message>
    <message>
        <source>Observation %1 cannot be stored: %2</source>
        <translation>L&apos;observation %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Impossible de créer le fichier de données : %1</translation>
    </message>
</context>
<context>
    <name>StringConversions</name>
    <message>
        <source>Are you sure you want to transform this string into a number?</source>
        <translation>Voulez-vous vraiment convertir cette chaîne en nombre ?</translation>
    </message>
    <message>
        <source>%1 is no string variable.</source>
        <translation>%1 n&apos;est pas une variable de type chaîne.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers found out of %1 string.</source>
        <translation>
            <numerusform>%n nombre trouvé sur %1 chaînes.</numerusform>
            <numerusform>%n nombres trouvés sur %1 chaînes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
</context>
<context>
    <name>StringToDate</name>
    <message numerus="yes">
        <source>%n dates found out of %1 strings.</source>
        <translation>
            <numerusform>%n date trouvée sur %1 chaînes.</numerusform>
            <numerusform>%n dates trouvées sur %1 chaînes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to transform this string into a date?</source>
        <translation>Voulez-vous vraiment transformer cette chaîne en date ?</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Il n&apos;y a pas de variable %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The last action</source>
        <translation>La dernière action</translation>
    </message>
</context>
<context>
    <name>TAtlasDlg</name>
    <message>
        <source>Atlas-ti 5.x Importation Instruction</source>
        <translation>Instructions d&apos;importation Atlas-ti 5.x</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot find Textbank path!</source>
        <translation>Impossible de trouver le chemin du Textbank !</translation>
    </message>
    <message>
        <source>ATLAS.ti textbank folder</source>
        <translation>Dossier Textbank d&apos;ATLAS.ti</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Vertical barchart</source>
        <translation>Diagramme en barres vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal barchart</source>
        <translation>Diagramme en barres horizontal</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Graphique en secteurs</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <source>Word cloud</source>
        <translation>Nuage de mots</translation>
    </message>
    <message>
        <source>View Others</source>
        <translation>Afficher les autres</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>View Uncoded</source>
        <translation>Afficher le non codé</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% des mots</translation>
    </message>
    <message>
        <source>All codes</source>
        <translation>Tous les codes</translation>
    </message>
    <message>
        <source>Previous case</source>
        <translation>Cas précédent</translation>
    </message>
    <message>
        <source>Next case</source>
        <translation>Cas suivant</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort chart</source>
        <translation>Trier le graphique</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Choose color palette</source>
        <translation>Choisir la palette de couleurs</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Orientation of the labels</source>
        <translation>Orientation des étiquettes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copier en bitmap</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copier en métafichier</translation>
    </message>
    <message>
        <source>Hide menus</source>
        <translation>Masquer les menus</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>no data source</source>
        <translation>aucune source de données</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>The chart is saved as a picture.</source>
        <translation>Le graphique est enregistré en tant qu&apos;image.</translation>
    </message>
    <message>
        <source>Retrieve %1 segments...</source>
        <translation>Récupérer les segments %1...</translation>
    </message>
</context>
<context>
    <name>TCaseDescForm</name>
    <message>
        <source>Case description</source>
        <translation>Description du cas</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>        Grouping</source>
        <translation>        Regroupement</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secondaire :</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principale :</translation>
    </message>
    <message>
        <source>        Case description</source>
        <translation>        Description du cas</translation>
    </message>
    <message>
        <source>Variables:</source>
        <translation>Variables :</translation>
    </message>
    <message>
        <source>Description String:</source>
        <translation>Chaîne de description :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>        Sorting</source>
        <translation>        Tri</translation>
    </message>
</context>
<context>
    <name>TCategoryEditDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Éditeur de catégorie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Default color:</source>
        <translation>Couleur par défaut :</translation>
    </message>
    <message>
        <source>Do you want to set this color for all its codes and subcategories?</source>
        <translation>Voulez-vous appliquer cette couleur à tous ses codes et sous-catégories ?</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Nom de catégorie obligatoire</translation>
    </message>
    <message>
        <source>A category cannot contain &apos;\&apos;</source>
        <translation>Une catégorie ne peut pas contenir « \ »</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nom ne peut pas contenir les caractères % &amp; : ; | { \ ni de caractères de contrôle</translation>
    </message>
    <message>
        <source>Name already used!</source>
        <translation>Nom déjà utilisé !</translation>
    </message>
    <message>
        <source>Modify category &quot;%1&quot;</source>
        <translation>Modifier la catégorie « %1 »</translation>
    </message>
</context>
<context>
    <name>TChartEditorDlg</name>
    <message>
        <source>Edit descriptive chart</source>
        <translation>Modifier le graphique descriptif</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Chart title:</source>
        <translation>Titre du graphique :</translation>
    </message>
    <message>
        <source>Value axis title:</source>
        <translation>Titre de l&apos;axe des valeurs :</translation>
    </message>
    <message>
        <source>Items axis title:</source>
        <translation>Titre de l&apos;axe des éléments :</translation>
    </message>
    <message>
        <source>Right axis title:</source>
        <translation>Titre de l&apos;axe de droite :</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TChartOptions3</name>
    <message>
        <source>Chart options</source>
        <translation>Options du graphique</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>&amp;Minimum:</source>
        <translation>&amp;Minimum :</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>Ma&amp;ximum :</translation>
    </message>
    <message>
        <source>In&amp;crement:</source>
        <translation>In&amp;crément :</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>&amp;Show grid</source>
        <translation>&amp;Afficher la grille</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Ligne continue</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message>
        <source>Dotted line </source>
        <translation>Ligne pointillée </translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dash dot</source>
        <translation>Tiret-tiret-point</translation>
    </message>
    <message>
        <source>Left Axis</source>
        <translation>Axe gauche</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Orthogonale</translation>
    </message>
    <message>
        <source>Bar shadow</source>
        <translation>Ombre des barres</translation>
    </message>
    <message>
        <source>Perspective:</source>
        <translation>Perspective :</translation>
    </message>
    <message>
        <source>Bar width:</source>
        <translation>Largeur des barres :</translation>
    </message>
    <message>
        <source>Bar depth:</source>
        <translation>Profondeur des barres :</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>3D Percent:</source>
        <translation>Pourcentage 3D :</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Gradient:</source>
        <translation>Dégradé :</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Advanced chart editing</source>
        <translation>Édition avancée du graphique</translation>
    </message>
    <message>
        <source>Bottom axis</source>
        <translation>Axe inférieur</translation>
    </message>
    <message>
        <source>Pie depth</source>
        <translation>Profondeur du camembert</translation>
    </message>
</context>
<context>
    <name>TCodeFilteringDlg</name>
    <message>
        <source>The case table has no field %1.</source>
        <translation>Le tableau des cas n&apos;a pas de champ %1.</translation>
    </message>
    <message>
        <source>cases whose document is uncoded</source>
        <translation>cas dont le document n&apos;est pas codé</translation>
    </message>
    <message>
        <source>cases whose document is coded</source>
        <translation>cas dont le document est codé</translation>
    </message>
    <message>
        <source>Code filtering</source>
        <translation>Filtrage par codes</translation>
    </message>
    <message>
        <source>Document variable:</source>
        <translation>Variable document :</translation>
    </message>
    <message>
        <source>is uncoded</source>
        <translation>n&apos;est pas codé</translation>
    </message>
    <message>
        <source>is coded</source>
        <translation>est codé</translation>
    </message>
    <message>
        <source>has less than</source>
        <translation>a moins de</translation>
    </message>
    <message>
        <source>has more than</source>
        <translation>a plus de</translation>
    </message>
    <message>
        <source>code(s)</source>
        <translation>code(s)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Décompte des codages...</translation>
    </message>
    <message>
        <source>The codings of %1 could not be counted; the code filter was not changed.</source>
        <translation>Les codages de %1 n&apos;ont pas pu être comptés ; le filtre de codes n&apos;a pas été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has %n codings</source>
        <translation>
            <numerusform>cas dont le document a %n codage</numerusform>
            <numerusform>cas dont le document a %n codages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has more than %n codings</source>
        <translation>
            <numerusform>cas dont le document a plus de %n codage</numerusform>
            <numerusform>cas dont le document a plus de %n codages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has less than %n codings</source>
        <translation>
            <numerusform>cas dont le document a moins de %n codage</numerusform>
            <numerusform>cas dont le document a moins de %n codages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <source>Coding Frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélectionnés :</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>Frequency...</source>
        <translation>Fréquence...</translation>
    </message>
    <message>
        <source>Select codes on frequency/case occurrence</source>
        <translation>Sélectionner les codes selon la fréquence ou l&apos;occurrence dans les cas</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Chercher dans :</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multiligne</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search table</source>
        <translation>Chercher dans le tableau</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Sélectionner des éléments</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Chart selected rows</source>
        <translation>Représenter les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save segments to disk</source>
        <translation>Enregistrer les segments sur le disque</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print segment list</source>
        <translation>Imprimer la liste des segments</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copier en bitmap</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copier en métafichier</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Décompte des codages...</translation>
    </message>
    <message>
        <source>The cases could not be read to the end.</source>
        <translation>Les cas n&apos;ont pas pu être lus jusqu&apos;au bout.</translation>
    </message>
    <message numerus="yes">
        <source>%n case(s) held a document or picture that could not be read completely; the codings that could be read are counted.</source>
        <translation>
            <numerusform>%n cas contenait un document ou une image qui n&apos;a pas pu être lu en entier ; les codages lisibles ont été comptés.</numerusform>
            <numerusform>%n cas contenaient un document ou une image qui n&apos;a pas pu être lu en entier ; les codages lisibles ont été comptés.</numerusform>
        </translation>
    </message>
    <message>
        <source>List of codes</source>
        <translation>Liste des codes</translation>
    </message>
    <message>
        <source>Please select rows to chart</source>
        <translation>Sélectionnez les lignes à représenter</translation>
    </message>
</context>
<context>
    <name>TCodeRetrieveDlg</name>
    <message>
        <source>is not</source>
        <translation>n&apos;est pas</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>égal à</translation>
    </message>
    <message>
        <source>enclosing</source>
        <translation>englobant</translation>
    </message>
    <message>
        <source>included in</source>
        <translation>inclus dans</translation>
    </message>
    <message>
        <source>overlapping</source>
        <translation>chevauchant</translation>
    </message>
    <message>
        <source>followed by</source>
        <translation>suivi de</translation>
    </message>
    <message>
        <source>preceded by</source>
        <translation>précédé de</translation>
    </message>
    <message>
        <source>near</source>
        <translation>près de</translation>
    </message>
    <message>
        <source>The %1 operator is not supported with graphic types!</source>
        <translation>L&apos;opérateur %1 n&apos;est pas pris en charge avec les types graphiques !</translation>
    </message>
    <message>
        <source>The NEAR operator is not supported for analysing both text and graphic data</source>
        <translation>L&apos;opérateur NEAR n&apos;est pas pris en charge pour analyser à la fois des données textuelles et graphiques</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Chercher dans :</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Conditions :</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>ou :</translation>
    </message>
    <message>
        <source>and:</source>
        <translation>et :</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>paragraphs</source>
        <translation>paragraphes</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Ajouter des variables :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Variable %1 conflicts with Tessera variables.</source>
        <translation>La variable %1 est en conflit avec les variables de Tessera.</translation>
    </message>
    <message>
        <source>Remove this variable from the list or rename it.</source>
        <translation>Retirez cette variable de la liste ou renommez-la.</translation>
    </message>
    <message>
        <source>Export retrieved segments</source>
        <translation>Exporter les segments extraits</translation>
    </message>
    <message>
        <source>Project file (*%1)</source>
        <translation>Fichier de projet (*%1)</translation>
    </message>
    <message>
        <source>Cannot create a project with the current project name.</source>
        <translation>Impossible de créer un projet portant le nom du projet actuel.</translation>
    </message>
    <message>
        <source>The new project cannot be made: %1</source>
        <translation>Impossible de créer le nouveau projet : %1</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>The export was stopped: no project was written.</source>
        <translation>L&apos;exportation a été interrompue : aucun projet n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Some cells were left empty:</source>
        <translation>Certaines cellules ont été laissées vides :</translation>
    </message>
    <message>
        <source>Hit not found: this coding is no longer in its document. Its document has changed since the search.</source>
        <translation>Résultat introuvable : ce codage ne figure plus dans son document. Le document a été modifié depuis la recherche.</translation>
    </message>
    <message>
        <source>Code listing</source>
        <translation>Liste des codages</translation>
    </message>
    <message>
        <source>List of retrieved segments</source>
        <translation>Liste des segments extraits</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>If:</source>
        <translation>Si :</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Separated by less than:</source>
        <translation>Séparés par moins de :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search coded segments</source>
        <translation>Chercher les segments codés</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Expression de recherche</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grouper par :</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Supprimer le résultat de la liste</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <source>Display text with associated code color</source>
        <translation>Afficher le texte avec la couleur du code associé</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Couleurs des codes</translation>
    </message>
    <message>
        <source>Print retrieved segments</source>
        <translation>Imprimer les segments extraits</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save retrieved segments to disk</source>
        <translation>Enregistrer les segments extraits sur le disque</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create coded segments report</source>
        <translation>Créer un rapport des segments codés</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configuration...</translation>
    </message>
    <message>
        <source>Export every coding of the retrieved codes to a new project file</source>
        <translation>Exporter tous les codages des codes extraits vers un nouveau fichier de projet</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table </source>
        <translation>Afficher les résultats dans le tableau des codages </translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tableau des codages</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>The search could not read every case: %1</source>
        <translation>La recherche n&apos;a pas pu lire tous les cas : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) could not be read completely; their codings may be missing from the hits.</source>
        <translation>
            <numerusform>%n document n&apos;a pas pu être lu en entier ; ses codages peuvent manquer dans les résultats.</numerusform>
            <numerusform>%n documents n&apos;ont pas pu être lus en entier ; leurs codages peuvent manquer dans les résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not %1 %2</source>
        <translation>n&apos;est pas %1 %2</translation>
    </message>
    <message>
        <source>is %1 %2</source>
        <translation>est %1 %2</translation>
    </message>
    <message>
        <source>Code retrieval - 0 Hit</source>
        <translation>Extraction de codes - 0 résultat</translation>
    </message>
    <message numerus="yes">
        <source>Code retrieval - %n Hits</source>
        <translation>
            <numerusform>Extraction de codes - %n résultat</numerusform>
            <numerusform>Extraction de codes - %n résultats</numerusform>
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
            <numerusform>%n paragraphe</numerusform>
            <numerusform>%n paragraphes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codings were exported to %1.</source>
        <translation>
            <numerusform>%n codage a été exporté vers %1.</numerusform>
            <numerusform>%n codages ont été exportés vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n segments?</source>
        <translation>
            <numerusform>Voulez-vous vraiment coder %n segment ?</numerusform>
            <numerusform>Voulez-vous vraiment coder les %n segments ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%&#xa0;Words</source>
        <translation>%&#xa0;mots</translation>
    </message>
</context>
<context>
    <name>TCodeSelectionDlg</name>
    <message>
        <source>Code Selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>Select code with:</source>
        <translation>Sélectionner les codes selon :</translation>
    </message>
    <message>
        <source>Case occurrence</source>
        <translation>Occurrence dans les cas</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>higher or equal to:</source>
        <translation>supérieure ou égale à :</translation>
    </message>
</context>
<context>
    <name>TCoderDlg</name>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>TColorCombo</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Vert olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
</context>
<context>
    <name>TColorPaletteDlg</name>
    <message>
        <source>Chart colors</source>
        <translation>Couleurs du graphique</translation>
    </message>
    <message>
        <source>Color each</source>
        <translation>Colorer chaque élément</translation>
    </message>
    <message>
        <source>Chart colors:</source>
        <translation>Couleurs du graphique :</translation>
    </message>
</context>
<context>
    <name>TCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Memo labels</source>
        <translation>Étiquettes de note</translation>
    </message>
</context>
<context>
    <name>TCommentListDlg</name>
    <message>
        <source>Comment list</source>
        <translation>Liste des commentaires</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Edit current memo</source>
        <translation>Modifier la note actuelle</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multiligne</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>Enregistrer sur le disque</translation>
    </message>
    <message>
        <source>Print list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Listing comments...</source>
        <translation>Création de la liste des commentaires...</translation>
    </message>
    <message>
        <source>All comments</source>
        <translation>Tous les commentaires</translation>
    </message>
    <message>
        <source>The coding of this comment is no longer where the list found it: its comment cannot be edited.</source>
        <translation>Le codage de ce commentaire n&apos;est plus à l&apos;endroit où la liste l&apos;a trouvé : son commentaire ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>List of comments</source>
        <translation>Liste des commentaires</translation>
    </message>
    <message>
        <source>Comment list (0 comment)</source>
        <translation>Liste des commentaires (0 commentaire)</translation>
    </message>
    <message numerus="yes">
        <source>Comment list (%n comments)</source>
        <translation>
            <numerusform>Liste des commentaires (%n commentaire)</numerusform>
            <numerusform>Liste des commentaires (%n commentaires)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCustomMessageDlg</name>
    <message>
        <source>&amp;Yes </source>
        <translation>&amp;Oui </translation>
    </message>
    <message>
        <source>&amp;No </source>
        <translation>&amp;Non </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TDM</name>
    <message>
        <source>Sample note</source>
        <translation>Exemple de note</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Repaired!</source>
        <translation>Réparée !</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données annexe %1 : %2</translation>
    </message>
    <message>
        <source>The side database is not open: the copy of type %1 cannot be stored.</source>
        <translation>La base de données annexe n&apos;est pas ouverte : la copie de type %1 ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>The copy of type %1 cannot be stored in the side database: %2</source>
        <translation>La copie de type %1 ne peut pas être enregistrée dans la base de données annexe : %2</translation>
    </message>
    <message>
        <source>The side database is not open.</source>
        <translation>La base de données annexe n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>There is no current case whose link could be removed.</source>
        <translation>Il n&apos;y a aucun cas actuel dont le lien pourrait être retiré.</translation>
    </message>
    <message>
        <source>The side database %1 is damaged:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Repair it now? The damaged file is kept beside the repaired one.</source>
        <translation>La base de données annexe %1 est endommagée :<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
La réparer maintenant ? Le fichier endommagé est conservé à côté du fichier réparé.</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Projet %1</translation>
    </message>
</context>
<context>
    <name>TDelCodeDlg</name>
    <message>
        <source>Delete segment codes</source>
        <translation>Supprimer les codes du segment</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TDelMultipleDlg</name>
    <message>
        <source>Delete Cases</source>
        <translation>Supprimer des cas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>TDelVarDlg</name>
    <message>
        <source>Delete variables</source>
        <translation>Supprimer des variables</translation>
    </message>
    <message>
        <source>Existing variables:</source>
        <translation>Variables existantes :</translation>
    </message>
    <message>
        <source>Variables to delete:</source>
        <translation>Variables à supprimer :</translation>
    </message>
</context>
<context>
    <name>TDocPortraitDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save to Disk...</source>
        <translation>Enregistrer sur le disque...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Ordre alphabétique</translation>
    </message>
    <message>
        <source>Codebook Order</source>
        <translation>Ordre du livre de codes</translation>
    </message>
    <message>
        <source>First Appearance</source>
        <translation>Première apparition</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Empilé</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Graphique...</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TDocToStringDlg</name>
    <message>
        <source>Document to String</source>
        <translation>Document en chaîne</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Écraser la variable existante</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Enregistrer dans une nouvelle variable nommée :</translation>
    </message>
    <message>
        <source>Set to the longest string (maximum 1000)</source>
        <translation>Ajuster à la chaîne la plus longue (1000 au maximum)</translation>
    </message>
    <message>
        <source>Maximum length:</source>
        <translation>Longueur maximale :</translation>
    </message>
</context>
<context>
    <name>TDragDropDlg</name>
    <message>
        <source>The variable %1 is not in the case table.</source>
        <translation>La variable %1 ne figure pas dans le tableau des cas.</translation>
    </message>
    <message>
        <source>Case %1 cannot be read: %2</source>
        <translation>Impossible de lire le cas %1 : %2</translation>
    </message>
    <message>
        <source>The document of case %1 was not read.</source>
        <translation>Le document du cas %1 n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 was not read whole and is left as it is.</source>
        <translation>Le document %1 du cas %2 n&apos;a pas été lu en entier et reste inchangé.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 cannot be written: %3</source>
        <translation>Impossible d&apos;écrire le document %1 du cas %2 : %3</translation>
    </message>
    <message>
        <source>The link of a removed coding of case %1 could not be removed: %2</source>
        <translation>Le lien d&apos;un codage retiré du cas %1 n&apos;a pas pu être retiré : %2</translation>
    </message>
    <message>
        <source>There is no document to change.</source>
        <translation>Il n&apos;y a aucun document à modifier.</translation>
    </message>
    <message>
        <source>A hit lies outside its document; nothing was changed in it.</source>
        <translation>Un résultat se trouve hors de son document ; rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>The coding %1 is no longer in its document; nothing was changed in it.</source>
        <translation>Le codage %1 ne figure plus dans son document ; rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>Some hits are no longer where they were found; their changes were not applied.</source>
        <translation>Certains résultats ne sont plus à l&apos;endroit où ils ont été trouvés ; leurs modifications n&apos;ont pas été appliquées.</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the retrieval found it. The row is not coded.</source>
        <translation>Résultat introuvable : le texte de ce résultat n&apos;est plus à l&apos;endroit où l&apos;extraction l&apos;a trouvé. La ligne n&apos;est pas codée.</translation>
    </message>
    <message>
        <source>Hit not found</source>
        <translation>Résultat introuvable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tableau des codages</translation>
    </message>
    <message>
        <source>Search a code</source>
        <translation>Chercher un code</translation>
    </message>
    <message>
        <source>Show check boxes</source>
        <translation>Afficher les cases à cocher</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Définir un nouveau code</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Supprimer le résultat de la liste</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Synchroniser le tableau avec la fenêtre principale</translation>
    </message>
    <message>
        <source>Filter rows</source>
        <translation>Filtrer les lignes</translation>
    </message>
    <message>
        <source>Remove a code</source>
        <translation>Retirer un code</translation>
    </message>
    <message>
        <source>Attach or edit a comment</source>
        <translation>Joindre ou modifier un commentaire</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Enregistrer le tableau sur le disque</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <translation>Appliquer toutes les modifications</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Annuler </translation>
    </message>
    <message>
        <source>Cancel all changes and exit</source>
        <translation>Annuler toutes les modifications et quitter</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Retirer...</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Loading the coding table...</source>
        <translation>Chargement du tableau des codages...</translation>
    </message>
    <message>
        <source>No hit!</source>
        <translation>Aucun résultat !</translation>
    </message>
    <message>
        <source>No changes!</source>
        <translation>Aucune modification !</translation>
    </message>
    <message>
        <source>Applying the changes...</source>
        <translation>Application des modifications...</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Drag and drop list</source>
        <translation>Liste par glisser-déposer</translation>
    </message>
    <message>
        <source>(within %1)</source>
        <translation>(dans %1)</translation>
    </message>
    <message>
        <source>(includes %1)</source>
        <translation>(inclut %1)</translation>
    </message>
    <message>
        <source>(overlaps %1)</source>
        <translation>(chevauche %1)</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n new codes</source>
        <translation>
            <numerusform>Appliquer %n nouveau code</numerusform>
            <numerusform>Appliquer %n nouveaux codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n codes</source>
        <translation>
            <numerusform>Retirer %n code</numerusform>
            <numerusform>Retirer %n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>remove %n codes</source>
        <translation>
            <numerusform>retirer %n code</numerusform>
            <numerusform>retirer %n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Modify %n comments</source>
        <translation>
            <numerusform>Modifier %n commentaire</numerusform>
            <numerusform>Modifier %n commentaires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>modify %n comments</source>
        <translation>
            <numerusform>modifier %n commentaire</numerusform>
            <numerusform>modifier %n commentaires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1?</source>
        <extracomment>A question made of the changes to apply, joined by &quot;; &quot;.</extracomment>
        <translation>%1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to lose %n changes?</source>
        <translation>
            <numerusform>Voulez-vous vraiment perdre %n modification ?</numerusform>
            <numerusform>Voulez-vous vraiment perdre %n modifications ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment for %1</source>
        <translation>Commentaire pour %1</translation>
    </message>
    <message numerus="yes">
        <source>The loading was stopped: %1 of %n hits are in the table.</source>
        <translation>
            <numerusform>Le chargement a été arrêté : %1 résultat sur %n est dans la table.</numerusform>
            <numerusform>Le chargement a été arrêté : %1 résultats sur %n sont dans la table.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits are no longer where the retrieval found them: their rows are shown struck through and are never coded.</source>
        <translation>
            <numerusform>%n résultat n&apos;est plus là où la récupération l&apos;a trouvé : sa ligne est affichée barrée et n&apos;est jamais codée.</numerusform>
            <numerusform>%n résultats ne sont plus là où la récupération les a trouvés : leurs lignes sont affichées barrées et ne sont jamais codées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %1 out of %n rows (Filtered)</source>
        <translation>
            <numerusform>Table de codage - %1 sur %n ligne (filtrée)</numerusform>
            <numerusform>Table de codage - %1 sur %n lignes (filtrée)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %n rows</source>
        <translation>
            <numerusform>Table de codage - %n ligne</numerusform>
            <numerusform>Table de codage - %n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found keep their changes: they are never coded.</source>
        <translation>
            <numerusform>%n ligne dont le résultat est introuvable garde ses modifications : elle n&apos;est jamais codée.</numerusform>
            <numerusform>%n lignes dont le résultat est introuvable gardent leurs modifications : elles ne sont jamais codées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found are left as they are.</source>
        <translation>
            <numerusform>%n ligne dont le résultat est introuvable reste telle quelle.</numerusform>
            <numerusform>%n lignes dont le résultat est introuvable restent telles quelles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying was stopped: the changes of %n documents are written, the others are still pending.</source>
        <translation>
            <numerusform>L&apos;application a été arrêtée : les modifications de %n document sont écrites, les autres sont encore en attente.</numerusform>
            <numerusform>L&apos;application a été arrêtée : les modifications de %n documents sont écrites, les autres sont encore en attente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDragFilterDlg</name>
    <message>
        <source>Filter Rows</source>
        <translation>Filtrer les lignes</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Number of codings:</source>
        <translation>Nombre de codages :</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>est inférieur à</translation>
    </message>
    <message>
        <source>is equal to</source>
        <translation>est égal à</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>est supérieur à</translation>
    </message>
    <message>
        <source>Selected codes:</source>
        <translation>Codes sélectionnés :</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>n&apos;est pas</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply the filter</source>
        <translation>Appliquer le filtre</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Disable the current filter</source>
        <translation>Désactiver le filtre actuel</translation>
    </message>
</context>
<context>
    <name>TEditCodeDlg</name>
    <message>
        <source>Code definition</source>
        <translation>Définition du code</translation>
    </message>
    <message>
        <source>Code name:</source>
        <translation>Nom du code :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Create Subcategory</source>
        <translation>Créer une sous-catégorie</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+Shift+</source>
        <translation>Raccourci : Ctrl+Shift+</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type the name of the code.</source>
        <translation>Saisissez le nom du code.</translation>
    </message>
    <message>
        <source>Choose or type a category: every code belongs to one.</source>
        <translation>Choisissez ou saisissez une catégorie : chaque code appartient à une catégorie.</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Aucun raccourci</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Nom de catégorie obligatoire</translation>
    </message>
    <message>
        <source>Cannot create a code and a category with identical names!</source>
        <translation>Impossible de créer un code et une catégorie portant le même nom !</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nom ne peut pas contenir les caractères % &amp; : ; | { \ ni de caractères de contrôle</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Nom de code obligatoire</translation>
    </message>
    <message>
        <source>Code name already exists!</source>
        <translation>Ce nom de code existe déjà !</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n levels are allowed!</source>
        <translation>
            <numerusform>Pas plus de %n niveau n’est autorisé !</numerusform>
            <numerusform>Pas plus de %n niveaux ne sont autorisés !</numerusform>
        </translation>
    </message>
    <message>
        <source>Name %1 already exists!</source>
        <translation>Le nom %1 existe déjà !</translation>
    </message>
    <message>
        <source>Code shortcut already used for %1!</source>
        <translation>Raccourci de code déjà utilisé pour %1 !</translation>
    </message>
</context>
<context>
    <name>TEditDescDlg</name>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Exporter les documents</translation>
    </message>
    <message>
        <source>Case descriptor</source>
        <translation>Descripteur de cas</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case descriptor</source>
        <translation>Nom de variable &amp;&amp; descripteur de cas</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case number</source>
        <translation>Nom de variable &amp;&amp; numéro de cas</translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation>Fichiers RTF</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Fichiers HTML</translation>
    </message>
    <message>
        <source>Plain text files</source>
        <translation>Fichiers texte brut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Documents in:</source>
        <translation>Documents dans :</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Format de fichier :</translation>
    </message>
    <message>
        <source>Select the folder where exported documents should be stored.<byte value="xd"/>
To create a subfolder, click on the MAKE NEW FOLDER button.</source>
        <translation>Sélectionnez le dossier où enregistrer les documents exportés.<byte value="xd"/>
Pour créer un sous-dossier, cliquez sur le bouton CRÉER UN DOSSIER.</translation>
    </message>
</context>
<context>
    <name>TFindCodeDlg</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDlg</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Rech&amp;ercher :</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Mot entier uniquement</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFrmResizeImage</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>By percentage</source>
        <translation>En pourcentage</translation>
    </message>
    <message>
        <source>By absolute size</source>
        <translation>En taille absolue</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
</context>
<context>
    <name>TGrHighLight</name>
    <message>
        <source>Highlight &amp; Framing options</source>
        <translation>Options de surlignage &amp; d&apos;encadrement</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>No effect</source>
        <translation>Aucun effet</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncé</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Code contour</source>
        <translation>Contour du code</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Code color</source>
        <translation>Couleur du code</translation>
    </message>
    <message>
        <source>Single color:</source>
        <translation>Couleur unique :</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>THighlightSettingsDlg</name>
    <message>
        <source>Highlight Settings</source>
        <translation>Paramètres de surlignage</translation>
    </message>
    <message>
        <source>&amp;Font color:</source>
        <translation>Couleur de &amp;police :</translation>
    </message>
    <message>
        <source>&amp;Background color:</source>
        <translation>Couleur d&apos;&amp;arrière-plan :</translation>
    </message>
    <message>
        <source>Apply color to:</source>
        <translation>Appliquer la couleur à :</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Change font style to Bold</source>
        <translation>Mettre la police en gras</translation>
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
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nom de la table :</translation>
    </message>
    <message>
        <source>The database is only read. Access 97 to 2003 databases (.mdb) and unencrypted Access 2007 and later databases (.accdb) can be read. OLE objects, attachments and multi-value fields are left out; memos are read up to %1 bytes.</source>
        <translation>La base de données est seulement lue. Les bases Access 97 à 2003 (.mdb) et les bases Access 2007 et ultérieures non chiffrées (.accdb) peuvent être lues. Les objets OLE, les pièces jointes et les champs à valeurs multiples sont ignorés ; les champs Mémo sont lus jusqu&apos;à %1 octets.</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Aperçu &gt;&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The database holds no table.</source>
        <translation>La base de données ne contient aucune table.</translation>
    </message>
    <message>
        <source>Preview &lt;&lt;</source>
        <translation>Aperçu &lt;&lt;</translation>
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
        <translation>Documents (*.txt;*.rtf;*.doc;*.docx;*.wpd;*.odt;*.htm;*.html;*.pdf;*.trs;*.epub;*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Graphics (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</source>
        <translation>Images (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Fichiers RTF (*.rtf)</translation>
    </message>
    <message>
        <source>HTML files (*.htm;*.html)</source>
        <translation>Fichiers HTML (*.htm;*.html)</translation>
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
        <translation>Livre électronique EPUB (*.epub)</translation>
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
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Windows Meta files (*.wmf)</source>
        <translation>Métafichiers Windows (*.wmf)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg;*.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>GIF files (*.gif)</source>
        <translation>Fichiers GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;All files (*)</source>
        <translation>Documents (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importer des documents et des images</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Search the folder and its subfolders for files</source>
        <translation>Rechercher des fichiers dans le dossier et ses sous-dossiers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter au projet</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Annuler </translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>No document variable in the current project. Cannot import documents!</source>
        <translation>Le projet courant ne contient aucune variable de type document. Impossible d&apos;importer des documents !</translation>
    </message>
    <message>
        <source>No image variable in the current project. Cannot import images!</source>
        <translation>Le projet courant ne contient aucune variable de type image. Impossible d&apos;importer des images !</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
</context>
<context>
    <name>TImportFoldersDlg</name>
    <message>
        <source>Searching for files</source>
        <translation>Recherche de fichiers</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text files (*.rtf)</source>
        <translation>Fichiers RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Acrobat PDF files</source>
        <translation>Fichiers Acrobat PDF</translation>
    </message>
    <message>
        <source>MS Word files (*.doc;*.docx)</source>
        <translation>Fichiers MS Word (*.doc;*.docx)</translation>
    </message>
    <message>
        <source>HTML files</source>
        <translation>Fichiers HTML</translation>
    </message>
    <message>
        <source>Powerpoint (*.ppt;*.pptx)</source>
        <translation>PowerPoint (*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Ebooks (*.epub)</source>
        <translation>Livres électroniques (*.epub)</translation>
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
        <translation> Annuler </translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importer des documents et des images</translation>
    </message>
    <message>
        <source>No document found!</source>
        <translation>Aucun document trouvé !</translation>
    </message>
    <message numerus="yes">
        <source>%n files found.</source>
        <translation>
            <numerusform>%n fichier trouvé.</numerusform>
            <numerusform>%n fichiers trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to import %n document files?</source>
        <translation>
            <numerusform>Voulez-vous importer %n fichier de document ?</numerusform>
            <numerusform>Voulez-vous importer %n fichiers de documents ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportNVivoDlg</name>
    <message>
        <source>NVivo project</source>
        <translation>Projet NVivo</translation>
    </message>
    <message>
        <source>NVivo to Tessera Conversion Wizard</source>
        <translation>Assistant de conversion NVivo vers Tessera</translation>
    </message>
    <message>
        <source>To import an NVivo project into Tessera, you first need to create two folders and export nodes and documents to those folders.</source>
        <translation>Pour importer un projet NVivo dans Tessera, vous devez d&apos;abord créer deux dossiers et y exporter les nœuds et les documents.</translation>
    </message>
    <message>
        <source>To learn how to perform these tasks, follow &lt;a href=&quot;instructions&quot;&gt;these instructions&lt;/a&gt;.</source>
        <translation>Pour savoir comment procéder, suivez &lt;a href=&quot;instructions&quot;&gt;ces instructions&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Import an NVivo project</source>
        <translation>Importer un projet NVivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Nvivo files (*.nvp)</source>
        <translation>Fichiers NVivo (*.nvp)</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>The list of the nodes that could not be assigned cannot be written: %1</source>
        <translation>La liste des nœuds qui n&apos;ont pas pu être attribués ne peut pas être écrite : %1</translation>
    </message>
    <message>
        <source>A list of those nodes have been saved in the following file:</source>
        <translation>La liste de ces nœuds a été enregistrée dans le fichier suivant :</translation>
    </message>
    <message>
        <source>Do you want to open this file?</source>
        <translation>Voulez-vous ouvrir ce fichier ?</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes could not be assigned!</source>
        <translation>
            <numerusform>%n nœud n&apos;a pas pu être attribué !</numerusform>
            <numerusform>%n nœuds n&apos;ont pas pu être attribués !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportOptionsDlg</name>
    <message>
        <source>Importation Options</source>
        <translation>Options d&apos;importation</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Import file location</source>
        <translation>Importer l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Import creation date &amp;&amp; time</source>
        <translation>Importer la date &amp;&amp; l&apos;heure de création</translation>
    </message>
    <message>
        <source>Document Importation</source>
        <translation>Importation des documents</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Retirer les images</translation>
    </message>
    <message>
        <source>Remove text formatting</source>
        <translation>Retirer la mise en forme du texte</translation>
    </message>
    <message>
        <source>Image Importation</source>
        <translation>Importation des images</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Fabricant de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modèle de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Latitude &amp;&amp; Longitude</source>
        <translation>Latitude &amp;&amp; longitude</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Annuler </translation>
    </message>
    <message>
        <source>WARNING! Importing PDF files with image can take a large amount of time and will slow down Tessera!</source>
        <translation>ATTENTION ! L&apos;importation de fichiers PDF contenant des images peut prendre beaucoup de temps et ralentira Tessera !</translation>
    </message>
</context>
<context>
    <name>TImportRISDlg</name>
    <message>
        <source>Import RIS Data File</source>
        <translation>Importer un fichier de données RIS</translation>
    </message>
    <message>
        <source>Select variables to import:</source>
        <translation>Sélectionnez les variables à importer :</translation>
    </message>
    <message>
        <source>Importation options</source>
        <translation>Options d&apos;importation</translation>
    </message>
    <message>
        <source>Transform publication year into a date</source>
        <translation>Transformer l&apos;année de publication en date</translation>
    </message>
    <message>
        <source>Merge start and end pages</source>
        <translation>Fusionner la première et la dernière page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file %1 holds no RIS reference.</source>
        <translation>Le fichier %1 ne contient aucune référence RIS.</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Revue</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>End page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Publication Year</source>
        <translation>Année de publication</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>City of publication</source>
        <translation>Lieu de publication</translation>
    </message>
    <message>
        <source>Primary date</source>
        <translation>Date principale</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL Web</translation>
    </message>
    <message>
        <source>Link to document</source>
        <translation>Lien vers le document</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>ISSN/ISBN</source>
        <translation>ISSN/ISBN</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>Identifiant de référence</translation>
    </message>
</context>
<context>
    <name>TImportXMLDlg</name>
    <message>
        <source>Importation of XML data</source>
        <translation>Importation de données XML</translation>
    </message>
    <message>
        <source>Select last level to import:</source>
        <translation>Sélectionnez le dernier niveau à importer :</translation>
    </message>
    <message>
        <source>Variables to import:</source>
        <translation>Variables à importer :</translation>
    </message>
    <message>
        <source>Data to be Imported:</source>
        <translation>Données à importer :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Annuler </translation>
    </message>
</context>
<context>
    <name>TInstructionDlg</name>
    <message>
        <source>&lt;h2&gt;Exporting an NVivo project for Tessera&lt;/h2&gt;&lt;p&gt;Tessera reads what NVivo exports: every document into a folder named &lt;b&gt;Documents&lt;/b&gt; and every node as a node report into a folder named &lt;b&gt;Nodes&lt;/b&gt;, both in the folder of the NVivo project file (.nvp). To see how it is done, &lt;a href=&quot;click-demonstration&quot;&gt;click here&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 and 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Open the project&lt;/a&gt; in NVivo.&lt;/li&gt;&lt;li&gt;Documents: under Sources, select all text documents and memos (Internals, Externals, Memos), right-click and choose Export, Export Document. Choose the format RTF (the fastest and most accurate), DOCX or DOC, tick the option &lt;i&gt;Name&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Name&lt;/i&gt; and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Nodes: under Nodes, select all free and tree nodes, right-click and choose Export, Export Node. Choose &lt;i&gt;Reference View&lt;/i&gt;, tick the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Transcripts of audio and video sources may be exported the same way as documents. Pictures are exported separately, as JPG files into the folder Documents, with their logs.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file and &lt;a href=&quot;open-project&quot;&gt;open the project&lt;/a&gt; in NVivo 8.&lt;/li&gt;&lt;li&gt;Select all documents and memos in the list of sources, choose Project, Export Documents, choose RTF (recommended), DOCX or DOC with the options &lt;i&gt;Name&lt;/i&gt; and &lt;i&gt;Folder and Name&lt;/i&gt;, and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Select all free and tree nodes, choose Project, Export Nodes, choose &lt;i&gt;Reference View&lt;/i&gt; with the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt; and the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h2&gt;Exporter un projet NVivo pour Tessera&lt;/h2&gt;&lt;p&gt;Tessera lit ce que NVivo exporte : chaque document dans un dossier nommé &lt;b&gt;Documents&lt;/b&gt; et chaque nœud, sous forme de rapport de nœud, dans un dossier nommé &lt;b&gt;Nodes&lt;/b&gt;, tous deux placés dans le dossier du fichier de projet NVivo (.nvp). Pour voir comment procéder, &lt;a href=&quot;click-demonstration&quot;&gt;cliquez ici&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 et 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Créez les deux dossiers&lt;/a&gt; Documents et Nodes à côté du fichier de projet.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Ouvrez le projet&lt;/a&gt; dans NVivo.&lt;/li&gt;&lt;li&gt;Documents : sous Sources, sélectionnez tous les documents texte et toutes les notes (Internals, Externals, Memos), cliquez avec le bouton droit et choisissez Export, Export Document. Choisissez le format RTF (le plus rapide et le plus fidèle), DOCX ou DOC, cochez l&apos;option &lt;i&gt;Name&lt;/i&gt;, choisissez le format de nom &lt;i&gt;Folder and Name&lt;/i&gt; et exportez-les dans le dossier Documents.&lt;/li&gt;&lt;li&gt;Nœuds : sous Nodes, sélectionnez tous les nœuds libres et les nœuds d&apos;arborescence, cliquez avec le bouton droit et choisissez Export, Export Node. Choisissez &lt;i&gt;Reference View&lt;/i&gt;, cochez les options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; et &lt;i&gt;Paragraph Number&lt;/i&gt;, choisissez le format de nom &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; et exportez-les dans le dossier Nodes.&lt;/li&gt;&lt;li&gt;Les transcriptions des sources audio et vidéo peuvent être exportées de la même façon que les documents. Les images sont exportées séparément, en fichiers JPG dans le dossier Documents, avec leurs journaux.&lt;/li&gt;&lt;li&gt;Fermez NVivo, revenez dans Tessera et cliquez sur &lt;i&gt;Importer un projet NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Créez les deux dossiers&lt;/a&gt; Documents et Nodes à côté du fichier de projet et &lt;a href=&quot;open-project&quot;&gt;ouvrez le projet&lt;/a&gt; dans NVivo 8.&lt;/li&gt;&lt;li&gt;Sélectionnez tous les documents et toutes les notes dans la liste des sources, choisissez Project, Export Documents, choisissez RTF (recommandé), DOCX ou DOC avec les options &lt;i&gt;Name&lt;/i&gt; et &lt;i&gt;Folder and Name&lt;/i&gt;, et exportez-les dans le dossier Documents.&lt;/li&gt;&lt;li&gt;Sélectionnez tous les nœuds libres et les nœuds d&apos;arborescence, choisissez Project, Export Nodes, choisissez &lt;i&gt;Reference View&lt;/i&gt; avec les options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; et &lt;i&gt;Paragraph Number&lt;/i&gt; et le format de nom &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, et exportez-les dans le dossier Nodes.&lt;/li&gt;&lt;li&gt;Fermez NVivo, revenez dans Tessera et cliquez sur &lt;i&gt;Importer un projet NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>Exportation Instructions</source>
        <translation>Instructions d&apos;exportation</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>Folders have been created under %1</source>
        <translation>Les dossiers ont été créés dans %1</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <source>Qualitative data analysis for documents, pictures and variables</source>
        <translation>Analyse qualitative de documents, d&apos;images et de variables</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program path...</source>
        <translation>Dossier du programme...</translation>
    </message>
    <message>
        <source>User configuration path...</source>
        <translation>Dossier de configuration de l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Global configuration path...</source>
        <translation>Dossier de configuration globale...</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <source>Re-open a recently opened project</source>
        <translation>Rouvrir un projet récent</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>Ne plus afficher cette boîte de dialogue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres du programme : %1</translation>
    </message>
</context>
<context>
    <name>TKeepNote</name>
    <message>
        <source>Rich Text (*.rtf);;Text (*.txt);;HTML (*.htm *.html)</source>
        <translation>Texte enrichi (*.rtf);;Texte (*.txt);;HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Insert Date &amp;&amp; Time</source>
        <translation>Insérer la date &amp;&amp; l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>P&amp;aragraphe...</translation>
    </message>
    <message>
        <source>&amp;Border...</source>
        <translation>&amp;Bordure...</translation>
    </message>
    <message>
        <source>&amp;Tab stop...</source>
        <translation>&amp;Taquets de tabulation...</translation>
    </message>
    <message>
        <source>B&amp;ullets...</source>
        <translation>P&amp;uces...</translation>
    </message>
    <message>
        <source>&amp;Page...</source>
        <translation>Pa&amp;ge...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Mode brouillon</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Mode page</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Paragraphe...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Bordure...</translation>
    </message>
    <message>
        <source>Tab stops...</source>
        <translation>Taquets de tabulation...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Puces...</translation>
    </message>
    <message>
        <source>Page...</source>
        <translation>Page...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Part of the notes could not be read:</source>
        <translation>Une partie des notes n&apos;a pas pu être lue :</translation>
    </message>
    <message>
        <source>The notes could not be stored: %1</source>
        <translation>Impossible d&apos;enregistrer les notes : %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this text?</source>
        <translation>Voulez-vous vraiment effacer ce texte ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Une partie de %1 n&apos;a pas pu être lue :</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Notes on project %1</source>
        <translation>Notes du projet %1</translation>
    </message>
</context>
<context>
    <name>TLabelOrderDlg</name>
    <message>
        <source>Label Reordering</source>
        <translation>Réordonner les étiquettes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to reorder values of %1  and %n related variables?</source>
        <translation>
            <numerusform>Voulez-vous vraiment réordonner les valeurs de %1  et de %n variable liée ?</numerusform>
            <numerusform>Voulez-vous vraiment réordonner les valeurs de %1  et de %n variables liées ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLogonDlg</name>
    <message>
        <source>User log on</source>
        <translation>Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>The user name or the password is not right.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
</context>
<context>
    <name>TMMEditDlg</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Show coded areas</source>
        <translation>Afficher les zones codées</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Rotate image</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° à gauche</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° à droite</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Resize Image</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy Selected Area</source>
        <translation>Copier la zone sélectionnée</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Save graphic to disk</source>
        <translation>Enregistrer l&apos;image sur le disque</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Nouveau code et appliquer</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Retirer les codes</translation>
    </message>
    <message>
        <source>LOADMM: Graphic not found!</source>
        <translation>LOADMM : image introuvable !</translation>
    </message>
    <message>
        <source>LoadMMBuffer: Graphic not found!</source>
        <translation>LoadMMBuffer : image introuvable !</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
 Not found!</source>
        <translation>%1<byte value="xd"/>
 Introuvable !</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source> CASES:</source>
        <translation> CAS :</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(manquant)</translation>
    </message>
    <message>
        <source>[IMAGE]</source>
        <translation>[IMAGE]</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[image]</translation>
    </message>
    <message>
        <source>[DOCUMENT]</source>
        <translation>[DOCUMENT]</translation>
    </message>
    <message>
        <source>[document]</source>
        <translation>[document]</translation>
    </message>
    <message>
        <source>[MEMO]</source>
        <translation>[NOTE]</translation>
    </message>
    <message>
        <source>[memo]</source>
        <translation>[note]</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extension de fichier inconnue</translation>
    </message>
    <message>
        <source>Searching codings</source>
        <translation>Recherche des codages</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Cases</source>
        <translation>&amp;Cas</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>C&amp;odes</source>
        <translation>C&amp;odes</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Teamwork</source>
        <translation>&amp;Travail en équipe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Users Settings...</source>
        <translation>Paramètres des utilisateurs...</translation>
    </message>
    <message>
        <source>User Logoff...</source>
        <translation>Déconnexion de l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Pack datafile</source>
        <translation>Compacter le fichier de données</translation>
    </message>
    <message>
        <source>Clear all Codings...</source>
        <translation>Effacer tous les codages...</translation>
    </message>
    <message>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Récupérer les codes égarés...</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Documents/Images...</source>
        <translation>Documents/images...</translation>
    </message>
    <message>
        <source>Delete Cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
    <message>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Regroupement/descripteur...</translation>
    </message>
    <message>
        <source>Add Case...</source>
        <translation>Ajouter un cas...</translation>
    </message>
    <message>
        <source>Case Descriptor...</source>
        <translation>Descripteur de cas...</translation>
    </message>
    <message>
        <source>View Coding Bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <source>View Code Panel</source>
        <translation>Afficher le panneau des codes</translation>
    </message>
    <message>
        <source>View toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>View coding bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <source>&amp;Content Analysis...</source>
        <translation>Analyse de &amp;contenu...</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Tout &amp;développer</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Tout réduire</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>  DOCUMENTS:</source>
        <translation>  DOCUMENTS :</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <source>Unable to delete temporary files from a prior session.<byte value="xd"/>
Tessera will use a different temporary path.</source>
        <translation>Impossible de supprimer les fichiers temporaires d&apos;une session précédente.<byte value="xd"/>
Tessera utilisera un autre dossier temporaire.</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>Attendez la fin de l&apos;enregistrement du fichier !</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source> CASES: (Filtered: %1/%2)</source>
        <translation> CAS : (Filtrés : %1/%2)</translation>
    </message>
</context>
<context>
    <name>TMemoTypeDlg</name>
    <message>
        <source>Memo labels</source>
        <translation>Étiquettes des notes</translation>
    </message>
</context>
<context>
    <name>TNewDlg</name>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Create a project from a list of documents/images</source>
        <translation>Créer un projet à partir d&apos;une liste de documents/images</translation>
    </message>
    <message>
        <source>&amp;Import from datafiles or web services</source>
        <translation>&amp;Importer depuis des fichiers de données ou des services web</translation>
    </message>
    <message>
        <source>Run Document Conversion &amp;Wizard</source>
        <translation>Lancer l&apos;&amp;assistant de conversion de documents</translation>
    </message>
    <message>
        <source>Create a &amp;blank project (design structure)</source>
        <translation>Créer un projet &amp;vierge (définir la structure)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>Importer un fichier de données</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extension de fichier inconnue</translation>
    </message>
    <message>
        <source>Tessera cannot import this kind of file: %1</source>
        <translation>Tessera ne peut pas importer ce type de fichier : %1</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>Statistical Software</source>
        <translation>Logiciels statistiques</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Enquête</translation>
    </message>
    <message>
        <source>Qualitative Software</source>
        <translation>Logiciels qualitatifs</translation>
    </message>
    <message>
        <source>Reference Managers</source>
        <translation>Gestionnaires de références</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>MS Excel...</source>
        <translation>MS Excel...</translation>
    </message>
    <message>
        <source>MS Excel (*.xls *.xlsx *.xlsm);;OpenDocument spreadsheet (*.ods)</source>
        <translation>MS Excel (*.xls *.xlsx *.xlsm);;Feuille de calcul OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Comma Separated Value...</source>
        <translation>Valeurs séparées par des virgules...</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Tab Separated Value...</source>
        <translation>Valeurs séparées par des tabulations...</translation>
    </message>
    <message>
        <source>Tab Separated Value (*.tsv *.txt *.tab)</source>
        <translation>Valeurs séparées par des tabulations (*.tsv *.txt *.tab)</translation>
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
        <translation>Fichier de données Stata v8 à v15...</translation>
    </message>
    <message>
        <source>Stata file (*.dta)</source>
        <translation>Fichier Stata (*.dta)</translation>
    </message>
    <message>
        <source>TripleS v1.2 ...</source>
        <translation>TripleS v1.2 ...</translation>
    </message>
    <message>
        <source>Triple-S XML files (*.sss)</source>
        <translation>Fichiers XML Triple-S (*.sss)</translation>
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
        <translation>Atlas.ti 5 ou 6...</translation>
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
        <translation>Projet REFI-QDA...</translation>
    </message>
    <message>
        <source>QDA XML (*.qdpx)</source>
        <translation>QDA XML (*.qdpx)</translation>
    </message>
    <message>
        <source>RIS file...</source>
        <translation>Fichier RIS...</translation>
    </message>
    <message>
        <source>RIS file (*.ris)</source>
        <translation>Fichier RIS (*.ris)</translation>
    </message>
    <message>
        <source>XML file...</source>
        <translation>Fichier XML...</translation>
    </message>
    <message>
        <source>QDA XML (*.xml)</source>
        <translation>QDA XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TNewDocVarDlg</name>
    <message>
        <source>Extract Document</source>
        <translation>Extraire les documents</translation>
    </message>
    <message>
        <source>Store the documents into the variable named:</source>
        <translation>Stocker les documents dans la variable nommée :</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
</context>
<context>
    <name>TNewFileForm</name>
    <message>
        <source>Variable Definition</source>
        <translation>Définition des variables</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identification :</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Number of decimals:</source>
        <translation>Nombre de décimales :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Valeurs :</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nom de la variable :</translation>
    </message>
    <message>
        <source>Data type:</source>
        <translation>Type de données :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source> VARIABLE NAME</source>
        <translation> NOM DE LA VARIABLE</translation>
    </message>
    <message>
        <source> DATA TYPE</source>
        <translation> TYPE DE DONNÉES</translation>
    </message>
    <message>
        <source> DESCRIPTION</source>
        <translation> DESCRIPTION</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Tessera file (*.tsp)</source>
        <translation>Fichier Tessera (*.tsp)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TNewImportExcelDlg</name>
    <message>
        <source>Import </source>
        <translation>Importer </translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Feuille :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Aperçu &gt;&gt;</translation>
    </message>
    <message>
        <source>Not a valid range</source>
        <translation>Plage non valide</translation>
    </message>
    <message>
        <source>&lt;&lt; Preview</source>
        <translation>&lt;&lt; Aperçu</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
</context>
<context>
    <name>TNewRecordDlg</name>
    <message>
        <source> [F2 OR DOUBLE-CLICK TO EDIT]</source>
        <translation> [F2 OU DOUBLE-CLIC POUR MODIFIER]</translation>
    </message>
    <message>
        <source> [F2 or double-click to edit]</source>
        <translation> [F2 ou double-clic pour modifier]</translation>
    </message>
    <message>
        <source>The text waiting for %1 could not be read whole; it stays as it is.</source>
        <translation>Le texte en attente pour %1 n&apos;a pas pu être lu entièrement ; il reste inchangé.</translation>
    </message>
    <message>
        <source>Add new case</source>
        <translation>Ajouter un nouveau cas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Tous (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;Image GIF (*.gif);;Portable Network Graphic (*.png);;Image JPEG (*.jpg);;Image JPEG (*.jpeg);;Bitmaps (*.bmp);;Métafichiers améliorés (*.emf);;Métafichiers (*.wmf)</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>Cette étiquette existe déjà !</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valeur non valide : %1</translation>
    </message>
</context>
<context>
    <name>TPrintTreeDlg</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Print Codebook</source>
        <translation>Imprimer le livre de codes</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Nombre de colonnes :</translation>
    </message>
    <message>
        <source>Start new page on root category</source>
        <translation>Nouvelle page à chaque catégorie racine</translation>
    </message>
    <message>
        <source>Separate categories with an extra line</source>
        <translation>Séparer les catégories par une ligne vide</translation>
    </message>
    <message>
        <source>Print description</source>
        <translation>Imprimer la description</translation>
    </message>
    <message>
        <source>Print keywords</source>
        <translation>Imprimer les mots-clés</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The codebook could not be printed.</source>
        <translation>Impossible d&apos;imprimer le livre de codes.</translation>
    </message>
    <message>
        <source>Tessera - codebook</source>
        <translation>Tessera - livre de codes</translation>
    </message>
</context>
<context>
    <name>TProgress2</name>
    <message>
        <source>Execute</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Number of analysis:</source>
        <translation>Nombre d&apos;analyses :</translation>
    </message>
    <message>
        <source>1 of 1</source>
        <translation>1 sur 1</translation>
    </message>
    <message>
        <source>Number of cases:</source>
        <translation>Nombre de cas :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>reading data</source>
        <translation>lecture des données</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuler </translation>
    </message>
</context>
<context>
    <name>TProgressDlg</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop processing</source>
        <translation>Arrêter le traitement</translation>
    </message>
</context>
<context>
    <name>TProjectProp</name>
    <message>
        <source>Add or delete cases</source>
        <translation>Ajouter ou supprimer des cas</translation>
    </message>
    <message>
        <source>Add or delete variables &amp;&amp; documents</source>
        <translation>Ajouter ou supprimer des variables &amp;&amp; des documents</translation>
    </message>
    <message>
        <source>Modify documents</source>
        <translation>Modifier les documents</translation>
    </message>
    <message>
        <source>Coding features</source>
        <translation>Fonctions de codage</translation>
    </message>
    <message>
        <source>Modify codebook</source>
        <translation>Modifier le livre de codes</translation>
    </message>
    <message>
        <source>Assign/remove codings</source>
        <translation>Attribuer/retirer des codages</translation>
    </message>
    <message>
        <source>View other users&apos; codings</source>
        <translation>Voir les codages des autres utilisateurs</translation>
    </message>
    <message>
        <source>Coding retrieval &amp;&amp; analysis</source>
        <translation>Extraction &amp;&amp; analyse des codages</translation>
    </message>
    <message>
        <source>Content analysis</source>
        <translation>Analyse de contenu</translation>
    </message>
    <message>
        <source>Statistical analysis</source>
        <translation>Analyse statistique</translation>
    </message>
    <message>
        <source>View other users&apos; entries</source>
        <translation>Voir les saisies des autres utilisateurs</translation>
    </message>
    <message>
        <source>View command log</source>
        <translation>Voir le journal des commandes</translation>
    </message>
    <message>
        <source>View content of variables</source>
        <translation>Voir le contenu des variables</translation>
    </message>
    <message>
        <source>Modify variables</source>
        <translation>Modifier les variables</translation>
    </message>
    <message>
        <source>Can change menu level</source>
        <translation>Peut changer le niveau de menu</translation>
    </message>
    <message>
        <source>Project properties</source>
        <translation>Propriétés du projet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Show description upon opening</source>
        <translation>Afficher la description à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Users must log</source>
        <translation>Connexion obligatoire des utilisateurs</translation>
    </message>
    <message>
        <source>Select from user list</source>
        <translation>Choisir dans la liste des utilisateurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set as admin</source>
        <translation>Définir comme administrateur</translation>
    </message>
    <message>
        <source>Available features:</source>
        <translation>Fonctions disponibles :</translation>
    </message>
    <message>
        <source>Menu level:</source>
        <translation>Niveau de menu :</translation>
    </message>
    <message>
        <source>Full mode</source>
        <translation>Mode complet</translation>
    </message>
    <message>
        <source>Short mode</source>
        <translation>Mode abrégé</translation>
    </message>
    <message>
        <source>Custom mode</source>
        <translation>Mode personnalisé</translation>
    </message>
    <message>
        <source>Security/Multi-Users</source>
        <translation>Sécurité/Multi-utilisateurs</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autre :</translation>
    </message>
    <message>
        <source>Maximum levels in the codebook:</source>
        <translation>Nombre maximal de niveaux du livre de codes :</translation>
    </message>
    <message>
        <source>Right to left languages support</source>
        <translation>Prise en charge des langues de droite à gauche</translation>
    </message>
    <message>
        <source>Disable compression (bigger project file but faster loading and saving)</source>
        <translation>Désactiver la compression (fichier de projet plus volumineux, mais chargement et enregistrement plus rapides)</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Security / Multi-users settings</source>
        <translation>Paramètres de sécurité / multi-utilisateurs</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The project properties cannot be written into %1.</source>
        <translation>Impossible d&apos;écrire les propriétés du projet dans %1.</translation>
    </message>
    <message>
        <source>The administrator %1 logs on with the password &quot;%2&quot;, which has never been changed: change it with &quot;Edit&quot; before users must log on.</source>
        <translation>L&apos;administrateur %1 se connecte avec le mot de passe &quot;%2&quot;, qui n&apos;a jamais été changé : changez-le avec &quot;Modifier&quot; avant d&apos;obliger les utilisateurs à se connecter.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this coder and all its codings?</source>
        <translation>Voulez-vous vraiment supprimer ce codeur et tous ses codages ?</translation>
    </message>
</context>
<context>
    <name>TRecodeDlg</name>
    <message>
        <source>Recode</source>
        <translation>Recoder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Écraser la variable existante</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Stocker dans une nouvelle variable nommée :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recode %1</source>
        <translation>Recoder %1</translation>
    </message>
</context>
<context>
    <name>TReplaceCodeDlg</name>
    <message>
        <source>Search code</source>
        <translation>Rechercher un code</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find code:</source>
        <translation>Code recherché :</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Chercher dans :</translation>
    </message>
    <message>
        <source>Do you want to continue searching at the first case?</source>
        <translation>Voulez-vous poursuivre la recherche à partir du premier cas ?</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements!</source>
        <translation>
            <numerusform>%n remplacement !</numerusform>
            <numerusform>%n remplacements !</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>%1 introuvable !</translation>
    </message>
</context>
<context>
    <name>TReportDlg</name>
    <message>
        <source>Rich Text Format (*.rtf);;Word document (*.docx);;OpenDocument text (*.odt);;HTML document (*.htm *.html);;Text file (*.txt)</source>
        <translation>Texte enrichi (*.rtf);;Document Word (*.docx);;Texte OpenDocument (*.odt);;Document HTML (*.htm *.html);;Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;All files (*)</source>
        <translation>Documents (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Re&amp;cherche</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>The report has been changed and not saved. Discard the changes?</source>
        <translation>Le rapport a été modifié et n&apos;a pas été enregistré. Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Une partie de %1 n&apos;a pas pu être lue :</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
</context>
<context>
    <name>TReportOptionsDlg</name>
    <message>
        <source>Report Options</source>
        <translation>Options du rapport</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Case label</source>
        <translation>Étiquette du cas</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nom du code</translation>
    </message>
    <message>
        <source>if more than one</source>
        <translation>s&apos;il y en a plusieurs</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Coding date</source>
        <translation>Date du codage</translation>
    </message>
    <message>
        <source>Document variable</source>
        <translation>Variable document</translation>
    </message>
    <message>
        <source>Values of additional variables</source>
        <translation>Valeurs des variables supplémentaires</translation>
    </message>
    <message>
        <source>Comment (if any)</source>
        <translation>Commentaire (le cas échéant)</translation>
    </message>
    <message>
        <source>Conditions met (if any)</source>
        <translation>Conditions remplies (le cas échéant)</translation>
    </message>
    <message>
        <source>Group segments on identical reference</source>
        <translation>Regrouper les segments de même référence</translation>
    </message>
    <message>
        <source>Layout mode</source>
        <translation>Mode de présentation</translation>
    </message>
    <message>
        <source>Reference then segment (indented)</source>
        <translation>Référence puis segment (en retrait)</translation>
    </message>
    <message>
        <source>Segment then reference (flush right)</source>
        <translation>Segment puis référence (alignée à droite)</translation>
    </message>
    <message>
        <source>The report options could not be written to the settings file: %1</source>
        <translation>Impossible d&apos;écrire les options du rapport dans le fichier de paramètres : %1</translation>
    </message>
</context>
<context>
    <name>TResizeDlg</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Start of segment:</source>
        <translation>Début du segment :</translation>
    </message>
    <message>
        <source>End of segment:</source>
        <translation>Fin du segment :</translation>
    </message>
</context>
<context>
    <name>TResizeGDlg</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Move the left edge left</source>
        <translation>Déplacer le bord gauche vers la gauche</translation>
    </message>
    <message>
        <source>Move the left edge right</source>
        <translation>Déplacer le bord gauche vers la droite</translation>
    </message>
    <message>
        <source>Move the right edge left</source>
        <translation>Déplacer le bord droit vers la gauche</translation>
    </message>
    <message>
        <source>Move the right edge right</source>
        <translation>Déplacer le bord droit vers la droite</translation>
    </message>
    <message>
        <source>Move the top edge up</source>
        <translation>Déplacer le bord supérieur vers le haut</translation>
    </message>
    <message>
        <source>Move the top edge down</source>
        <translation>Déplacer le bord supérieur vers le bas</translation>
    </message>
    <message>
        <source>Move the bottom edge up</source>
        <translation>Déplacer le bord inférieur vers le haut</translation>
    </message>
    <message>
        <source>Move the bottom edge down</source>
        <translation>Déplacer le bord inférieur vers le bas</translation>
    </message>
</context>
<context>
    <name>TResizeStringDlg</name>
    <message>
        <source>Resize string variable</source>
        <translation>Redimensionner la variable chaîne</translation>
    </message>
    <message>
        <source>New size:</source>
        <translation>Nouvelle taille :</translation>
    </message>
</context>
<context>
    <name>TSearchDlg</name>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Paragraphes</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Coded Segments</source>
        <translation>Segments codés</translation>
    </message>
    <message>
        <source>(power OR conflict) AND NOT war</source>
        <translation>(pouvoir OR conflit) AND NOT guerre</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the search found it. Its document has changed since the search.</source>
        <translation>Résultat introuvable : le texte de ce résultat n&apos;est plus à l&apos;endroit où la recherche l&apos;a trouvé. Son document a changé depuis la recherche.</translation>
    </message>
    <message>
        <source>Text retrieval listing</source>
        <translation>Liste de la recherche de texte</translation>
    </message>
    <message>
        <source>List of retrieved text segments</source>
        <translation>Liste des segments de texte extraits</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Chercher dans :</translation>
    </message>
    <message>
        <source>Uncoded text segments only</source>
        <translation>Segments de texte non codés uniquement</translation>
    </message>
    <message>
        <source>Search unit:</source>
        <translation>Unité de recherche :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélectionnés :</translation>
    </message>
    <message>
        <source>Search for text:</source>
        <translation>Texte à chercher :</translation>
    </message>
    <message>
        <source>Thesaurus Search</source>
        <translation>Recherche par thésaurus</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Retrieve all units</source>
        <translation>Extraire toutes les unités</translation>
    </message>
    <message>
        <source>Variables in report</source>
        <translation>Variables dans le rapport</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Ajouter des variables :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Expression de recherche</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Supprimer le résultat de la liste</translation>
    </message>
    <message>
        <source>Save retrieved text to disk</source>
        <translation>Enregistrer le texte extrait sur le disque</translation>
    </message>
    <message>
        <source>Print retrieved text</source>
        <translation>Imprimer le texte extrait</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table</source>
        <translation>Afficher les résultats dans le tableau des codages</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Aucun raccourci</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n hits?</source>
        <translation>
            <numerusform>Voulez-vous vraiment coder %n résultat ?</numerusform>
            <numerusform>Voulez-vous vraiment coder les %n résultats ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Text Retrieval - 0 Hit</source>
        <translation>Recherche de texte - 0 résultat</translation>
    </message>
    <message numerus="yes">
        <source>Text Retrieval - %n Hits</source>
        <translation>
            <numerusform>Recherche de texte - %n résultat</numerusform>
            <numerusform>Recherche de texte - %n résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelectTreeForm</name>
    <message>
        <source>Code selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nouveau code...</translation>
    </message>
    <message>
        <source>Code Selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Merge %1 into...</source>
        <translation>Fusionner %1 dans...</translation>
    </message>
    <message>
        <source>Change from %1 to...</source>
        <translation>Changer %1 en...</translation>
    </message>
    <message>
        <source>Are you sure you want to merge %1 into %2</source>
        <translation>Voulez-vous vraiment fusionner %1 dans %2</translation>
    </message>
</context>
<context>
    <name>TSelectVarDlg</name>
    <message>
        <source>Variable Selection</source>
        <translation>Sélection de variables</translation>
    </message>
    <message>
        <source>Store file name in:</source>
        <translation>Enregistrer le nom du fichier dans :</translation>
    </message>
    <message>
        <source>Store file location in:</source>
        <translation>Enregistrer l&apos;emplacement du fichier dans :</translation>
    </message>
    <message>
        <source>Store document in:</source>
        <translation>Enregistrer le document dans :</translation>
    </message>
    <message>
        <source>Store graphic in:</source>
        <translation>Enregistrer l&apos;image dans :</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucune&gt;</translation>
    </message>
    <message>
        <source>Locations and file names cannot be stored in the same variable!</source>
        <translation>Les emplacements et les noms de fichiers ne peuvent pas être enregistrés dans la même variable !</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <source>Program settings</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The working files are kept in %1</source>
        <translation>Les fichiers de travail sont conservés dans %1</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Chemin personnalisé</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Temporary:</source>
        <translation>Temporaire :</translation>
    </message>
    <message>
        <source>Percentage decimal places:</source>
        <translation>Décimales des pourcentages :</translation>
    </message>
    <message>
        <source>Import as document text longer than:</source>
        <translation>Importer comme document les textes de plus de :</translation>
    </message>
    <message>
        <source>Color scheme:</source>
        <translation>Jeu de couleurs :</translation>
    </message>
    <message>
        <source>Assign next color to new code</source>
        <translation>Attribuer la couleur suivante à chaque nouveau code</translation>
    </message>
    <message>
        <source>Display startup dialog</source>
        <translation>Afficher la fenêtre de démarrage</translation>
    </message>
    <message>
        <source>Flat tables (without grid lines)</source>
        <translation>Tableaux plats (sans quadrillage)</translation>
    </message>
    <message>
        <source>Check for updates (every month)</source>
        <translation>Rechercher les mises à jour (chaque mois)</translation>
    </message>
    <message>
        <source>Add current date to suggested backup name</source>
        <translation>Ajouter la date du jour au nom de sauvegarde proposé</translation>
    </message>
    <message>
        <source>Display .NVJ file format when opening projects</source>
        <translation>Afficher le format de fichier .NVJ à l&apos;ouverture des projets</translation>
    </message>
    <message>
        <source>Read RTF and text documents through LibreOffice</source>
        <translation>Lire les documents RTF et texte avec LibreOffice</translation>
    </message>
    <message>
        <source>RTF and text files to import are converted by LibreOffice first; when that gives no text, or LibreOffice is not installed, Tessera reads them itself.</source>
        <translation>Les fichiers RTF et texte à importer sont d&apos;abord convertis par LibreOffice ; si cela ne donne aucun texte, ou si LibreOffice n&apos;est pas installé, Tessera les lit lui-même.</translation>
    </message>
    <message>
        <source>Add or Remove Languages</source>
        <translation>Ajouter ou retirer des langues</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres du programme : %1</translation>
    </message>
    <message>
        <source>Changes to the temporary folder location will only be implemented after restarting Tessera</source>
        <translation>Le changement d&apos;emplacement du dossier temporaire ne prendra effet qu&apos;après le redémarrage de Tessera</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist or cannot be written: choose another folder, or the default one.</source>
        <translation>Le dossier temporaire &quot;%1&quot; n&apos;existe pas ou n&apos;est pas accessible en écriture : choisissez un autre dossier ou le dossier par défaut.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Dossier des projets</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Temporary folder</source>
        <translation>Dossier temporaire</translation>
    </message>
</context>
<context>
    <name>TSimpleQuery</name>
    <message>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>ne contient pas</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>est égal à</translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation>est différent de</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>est supérieur à</translation>
    </message>
    <message>
        <source>is lower than</source>
        <translation>est inférieur à</translation>
    </message>
    <message>
        <source>is greater or equal to</source>
        <translation>est supérieur ou égal à</translation>
    </message>
    <message>
        <source>is lower or equal to</source>
        <translation>est inférieur ou égal à</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>n&apos;est pas vide</translation>
    </message>
    <message>
        <source>is true</source>
        <translation>est vrai</translation>
    </message>
    <message>
        <source>is false</source>
        <translation>est faux</translation>
    </message>
    <message>
        <source>The value label code &quot;%1&quot; of %2 is not a number.</source>
        <translation>Le code d&apos;étiquette de valeur &quot;%1&quot; de %2 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no variable the filter can use.</source>
        <translation>&quot;%1&quot; n&apos;est pas une variable utilisable par le filtre.</translation>
    </message>
    <message>
        <source>The value of %1 is not a number: %2</source>
        <translation>La valeur de %1 n&apos;est pas un nombre : %2</translation>
    </message>
    <message>
        <source>%1 cannot be filtered by &quot;%2&quot;.</source>
        <translation>Impossible de filtrer %1 par &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>Filtering cases</source>
        <translation>Filtrage des cas</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Variable :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Criteria:</source>
        <translation>Critère :</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>No condition: every case is shown.</source>
        <translation>Aucune condition : tous les cas sont affichés.</translation>
    </message>
    <message>
        <source>No condition here: the code filter alone applies.</source>
        <translation>Aucune condition ici : seul le filtre de codes s&apos;applique.</translation>
    </message>
    <message>
        <source>Cases shown: %1</source>
        <translation>Cas affichés : %1</translation>
    </message>
    <message>
        <source>Code filter in force as well: %1.</source>
        <translation>Filtre de codes également actif : %1.</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>La condition de filtre actuelle n&apos;est pas valide !</translation>
    </message>
</context>
<context>
    <name>TSortChartDlg</name>
    <message>
        <source>Sort Chart</source>
        <translation>Trier le graphique</translation>
    </message>
    <message>
        <source>Sort on:</source>
        <translation>Trier selon :</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Fréquences</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDlg</name>
    <message>
        <source>Spell check</source>
        <translation>Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Absent du dictionnaire :</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Suggestions :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignorer tout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>La vérification de l&apos;orthographe est terminée.</translation>
    </message>
    <message>
        <source>The document is read-only: words are shown, not changed.</source>
        <translation>Le document est en lecture seule : les mots sont montrés, pas modifiés.</translation>
    </message>
</context>
<context>
    <name>TSpreadsheetEditor</name>
    <message>
        <source>Spreadsheet Editor</source>
        <translation>Éditeur de tableur</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Synchroniser le tableau avec la fenêtre principale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Enregistrer le tableau sur le disque</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>The cases could not be read: %1</source>
        <translation>Impossible de lire les cas : %1</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>The value labels could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les étiquettes de valeur : %1</translation>
    </message>
    <message>
        <source>Some cases could not be written: %1</source>
        <translation>Certains cas n&apos;ont pas pu être écrits : %1</translation>
    </message>
    <message numerus="yes">
        <source>invalid value: %n cell(s) were not written and stay marked.</source>
        <translation>
            <numerusform>valeur non valide : %n cellule n&apos;a pas été écrite et reste marquée.</numerusform>
            <numerusform>valeur non valide : %n cellules n&apos;ont pas été écrites et restent marquées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Do you want to lose all changes?</source>
        <translation>Voulez-vous abandonner toutes les modifications ?</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tableau de données</translation>
    </message>
</context>
<context>
    <name>TStataObj</name>
    <message>
        <source>The file&apos;s counts of variables and observations are not valid.</source>
        <translation>Les nombres de variables et d&apos;observations du fichier ne sont pas valides.</translation>
    </message>
    <message>
        <source>The file&apos;s dictionary does not match its count of variables.</source>
        <translation>Le dictionnaire du fichier ne correspond pas à son nombre de variables.</translation>
    </message>
    <message>
        <source>The file is shorter than its count of observations says.</source>
        <translation>Le fichier est plus court que ne l&apos;indique son nombre d&apos;observations.</translation>
    </message>
    <message>
        <source>its texts come to more than the %1 million characters the program reads from a file of this size.</source>
        <translation>ses textes dépassent les %1 millions de caractères que le programme lit dans un fichier de cette taille.</translation>
    </message>
    <message>
        <source>The file&apos;s header is damaged.</source>
        <translation>L&apos;en-tête du fichier est endommagé.</translation>
    </message>
    <message>
        <source>The file counts %1 observations, more than the program reads.</source>
        <translation>Le fichier compte %1 observations, plus que le programme ne peut en lire.</translation>
    </message>
    <message>
        <source>The file&apos;s long strings are damaged.</source>
        <translation>Les chaînes longues du fichier sont endommagées.</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Stata format %1 is not supported; formats 113 to 118 are read.</source>
        <translation>Le format Stata %1 n&apos;est pas pris en charge ; les formats 113 à 118 sont lus.</translation>
    </message>
    <message>
        <source>Invalid file or version.</source>
        <translation>Fichier ou version non valide.</translation>
    </message>
    <message>
        <source>Cannot read the Stata file %1: %2</source>
        <translation>Impossible de lire le fichier Stata %1 : %2</translation>
    </message>
    <message>
        <source>Not enough memory to read %1.</source>
        <translation>Mémoire insuffisante pour lire %1.</translation>
    </message>
    <message>
        <source>size reduced to 244 characters</source>
        <translation>taille réduite à 244 caractères</translation>
    </message>
    <message>
        <source>DateTime format is not supported in STATA 8 to 12. DateTime format is converted to Date format.</source>
        <translation>Le format date-heure n&apos;est pas pris en charge par STATA 8 à 12. Il est converti au format date.</translation>
    </message>
    <message>
        <source>Cannot create stata file.</source>
        <translation>Impossible de créer le fichier Stata.</translation>
    </message>
    <message numerus="yes">
        <source>A Stata file holds at most %n variables.</source>
        <translation>
            <numerusform>Un fichier Stata contient au plus %n variable.</numerusform>
            <numerusform>Un fichier Stata contient au plus %n variables.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n cellule contenait des caractères que cette version de Stata ne peut pas enregistrer ; ils ont été écrits sous la forme &quot;?&quot;.</numerusform>
            <numerusform>%n cellules contenaient des caractères que cette version de Stata ne peut pas enregistrer ; ils ont été écrits sous la forme &quot;?&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringToDateDlg</name>
    <message>
        <source>String to Date</source>
        <translation>Chaîne en date</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Remplacer la variable existante</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Enregistrer dans une nouvelle variable nommée :</translation>
    </message>
    <message>
        <source>MDY</source>
        <translation>MJA</translation>
    </message>
    <message>
        <source>DMY</source>
        <translation>JMA</translation>
    </message>
    <message>
        <source>YMD</source>
        <translation>AMJ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Format de date :</translation>
    </message>
</context>
<context>
    <name>TStringToNumericDlg</name>
    <message>
        <source>String to Numeric</source>
        <translation>Chaîne en nombre</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Remplacer la variable existante</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Enregistrer dans une nouvelle variable nommée :</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSubCatDlg</name>
    <message>
        <source>Create Subcategory</source>
        <translation>Créer une sous-catégorie</translation>
    </message>
    <message>
        <source>&lt;ROOT&gt;</source>
        <translation>&lt;RACINE&gt;</translation>
    </message>
</context>
<context>
    <name>TTagOptionsDlg</name>
    <message>
        <source>Tag Cloud Options</source>
        <translation>Options du nuage de mots</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color each with palette:</source>
        <translation>Colorer chaque mot selon la palette :</translation>
    </message>
    <message>
        <source>Gradient scheme:</source>
        <translation>Dégradé :</translation>
    </message>
    <message>
        <source>Multicolor</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Milieu :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Ombre :</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Starting position:</source>
        <translation>Position de départ :</translation>
    </message>
    <message>
        <source>From center</source>
        <translation>Depuis le centre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Advance editing</source>
        <translation>Édition avancée</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source> Bold</source>
        <translation> Gras</translation>
    </message>
    <message>
        <source> Italic</source>
        <translation> Italique</translation>
    </message>
</context>
<context>
    <name>TThesaurusDlg</name>
    <message>
        <source>Thesaurus Editor</source>
        <translation>Éditeur de thésaurus</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Catégories :</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A category with this name already exists!</source>
        <translation>Une catégorie portant ce nom existe déjà !</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>Une catégorie portant ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>TThesaurusEditorDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Éditeur de catégorie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
</context>
<context>
    <name>TTransformVarDlg</name>
    <message>
        <source>Variable Transformation</source>
        <translation>Transformation de variable</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Remplacer la variable existante</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Enregistrer dans une nouvelle variable nommée :</translation>
    </message>
    <message>
        <source>Order string values</source>
        <translation>Ordonner les valeurs de chaîne</translation>
    </message>
    <message>
        <source>Truncate values (default is rounding)</source>
        <translation>Tronquer les valeurs (par défaut : arrondi)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Transform %1 into %2</source>
        <translation>Transformer %1 en %2</translation>
    </message>
</context>
<context>
    <name>TTreeGridDlg</name>
    <message>
        <source>Tree View</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>The tree display cannot have more than 1000 columns.</source>
        <translation>L&apos;arborescence ne peut pas avoir plus de 1000 colonnes.</translation>
    </message>
    <message>
        <source>The picture could not be copied.</source>
        <translation>Impossible de copier l&apos;image.</translation>
    </message>
    <message>
        <source>Displaying tree view %1</source>
        <translation>Affichage de l&apos;arborescence %1</translation>
    </message>
</context>
<context>
    <name>TValueEditForm</name>
    <message>
        <source>Value editor</source>
        <translation>Éditeur de valeurs</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Lier aux valeurs de :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucune&gt;</translation>
    </message>
</context>
<context>
    <name>TVarOrderDlg</name>
    <message>
        <source>Variable order</source>
        <translation>Ordre des variables</translation>
    </message>
</context>
<context>
    <name>TVarPropertiesDlg</name>
    <message>
        <source>Variable Editor</source>
        <translation>Éditeur de variables</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Change to RTF</source>
        <translation>Convertir en RTF</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>décimales</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Short:</source>
        <translation>Courte :</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Longue :</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réordonner</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Lier aux valeurs de :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Missing value #1:</source>
        <translation>Valeur manquante n° 1 :</translation>
    </message>
    <message>
        <source>Missing value #2:</source>
        <translation>Valeur manquante n° 2 :</translation>
    </message>
    <message>
        <source>Missing value #3:</source>
        <translation>Valeur manquante n° 3 :</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valeurs manquantes</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucune&gt;</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominale/ordinale</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Étiquette :</translation>
    </message>
    <message>
        <source>Variable name already exists!</source>
        <translation>Ce nom de variable existe déjà !</translation>
    </message>
    <message>
        <source>Are you sure you want to change this plain text memo variable to a Rich Text (codable) document variable?</source>
        <translation>Voulez-vous vraiment convertir cette variable de note en texte brut en variable document en texte enrichi (codable) ?</translation>
    </message>
    <message>
        <source>Variable Properties Editor - %1</source>
        <translation>Éditeur des propriétés de variable - %1</translation>
    </message>
    <message>
        <source>Rename variable %1</source>
        <translation>Renommer la variable %1</translation>
    </message>
    <message numerus="yes">
        <source>%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?</source>
        <translation>
            <numerusform>%n valeur de %1 dépasse %2 octets et serait tronquée. Voulez-vous continuer ?</numerusform>
            <numerusform>%n valeurs de %1 dépassent %2 octets et seraient tronquées. Voulez-vous continuer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TabStopsDialog</name>
    <message>
        <source>Tab Stops</source>
        <translation>Taquets de tabulation</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Tab stop position:</source>
        <translation>Position du taquet :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Dots ......</source>
        <translation>Points ......</translation>
    </message>
    <message>
        <source>Hyphens ------</source>
        <translation>Tirets ------</translation>
    </message>
    <message>
        <source>Underline ____</source>
        <translation>Soulignement ____</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Trait épais</translation>
    </message>
    <message>
        <source>Equals ======</source>
        <translation>Signes égal ======</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Leader:</source>
        <translation>Points de suite :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>TagCloudSettings</name>
    <message>
        <source>The word cloud settings could not be written.</source>
        <translation>Impossible d&apos;écrire les paramètres du nuage de mots.</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 is longer than %n bytes.</source>
        <translation>
            <numerusform>La ligne %1 dépasse %n octet.</numerusform>
            <numerusform>La ligne %1 dépasse %n octets.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRetrieval</name>
    <message>
        <source>Case #</source>
        <translation>N° de cas</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Nb hits</source>
        <translation>Nb de résultats</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hit not found: its document has changed since the search.</source>
        <translation>Résultat introuvable : son document a changé depuis la recherche.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 hits were coded.</source>
        <translation>
            <numerusform>%n résultat sur %1 a été codé.</numerusform>
            <numerusform>%n résultats sur %1 ont été codés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits were not found in their documents and were not coded.</source>
        <translation>
            <numerusform>%n résultat n&apos;a pas été retrouvé dans son document et n&apos;a pas été codé.</numerusform>
            <numerusform>%n résultats n&apos;ont pas été retrouvés dans leurs documents et n&apos;ont pas été codés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRoutines</name>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>Thesaurus</name>
    <message>
        <source>Thesaurus entry %1 not found!</source>
        <translation>Entrée de thésaurus %1 introuvable !</translation>
    </message>
</context>
<context>
    <name>TnrWordCloud</name>
    <message>
        <source>Word cloud</source>
        <translation>Nuage de mots</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 words did not fit</source>
        <translation>
            <numerusform>%n mot sur %1 n&apos;a pas trouvé place</numerusform>
            <numerusform>%n mots sur %1 n&apos;ont pas trouvé place</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transana</name>
    <message>
        <source>This XML file is not a Transana file!</source>
        <translation>Ce fichier XML n&apos;est pas un fichier Transana !</translation>
    </message>
    <message>
        <source>The Transana file cannot be read: %1 (line %2)</source>
        <translation>Impossible de lire le fichier Transana : %1 (ligne %2)</translation>
    </message>
    <message>
        <source>Reading the Transana file</source>
        <translation>Lecture du fichier Transana</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>The Transana file holds no episode.</source>
        <translation>Le fichier Transana ne contient aucun épisode.</translation>
    </message>
    <message>
        <source>Clip %1: its episode number &quot;%2&quot; or start &quot;%3&quot; is not a number</source>
        <translation>Clip %1 : son numéro d&apos;épisode &quot;%2&quot; ou son début &quot;%3&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Importing episode %1</source>
        <translation>Importation de l&apos;épisode %1</translation>
    </message>
    <message>
        <source>Episode %1: the transcript could not be read whole: %2</source>
        <translation>Épisode %1 : la transcription n&apos;a pas pu être lue entièrement : %2</translation>
    </message>
    <message>
        <source>Episode %1: clip %2 was not found in the transcript; it stands in UNMATCHED</source>
        <translation>Épisode %1 : le clip %2 est introuvable dans la transcription ; il figure dans UNMATCHED</translation>
    </message>
    <message>
        <source>The episode %1 cannot be stored: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;épisode %1 : %2</translation>
    </message>
    <message>
        <source>Clip %1: its episode %2 is not in the file</source>
        <translation>Clip %1 : son épisode %2 ne figure pas dans le fichier</translation>
    </message>
</context>
<context>
    <name>TranscriberFile</name>
    <message>
        <source>The transcript is too large.</source>
        <translation>La transcription est trop volumineuse.</translation>
    </message>
    <message>
        <source>The transcript cannot be read: %1</source>
        <translation>La transcription ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>The transcript is damaged: %1</source>
        <translation>La transcription est endommagée : %1</translation>
    </message>
</context>
<context>
    <name>TranscriberImport</name>
    <message>
        <source>The transcript holds no episode: its document is empty.</source>
        <translation>La transcription ne contient aucun épisode : son document est vide.</translation>
    </message>
</context>
<context>
    <name>TripleS</name>
    <message>
        <source>Open the survey&apos;s data file</source>
        <translation>Ouvrir le fichier de données de l&apos;enquête</translation>
    </message>
    <message>
        <source>Survey data (*.asc *.dat *.txt);;All files (*)</source>
        <translation>Données d&apos;enquête (*.asc *.dat *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The survey&apos;s answers were read from %1.</source>
        <translation>Les réponses de l&apos;enquête ont été lues dans %1.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>The data file %1 is not a regular file and was not read.</source>
        <translation>Le fichier de données %1 n&apos;est pas un fichier ordinaire et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The data file %1 lies outside the folder of the survey&apos;s definition and was not read.</source>
        <translation>Le fichier de données %1 se trouve hors du dossier de la définition de l&apos;enquête et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Trop de variables - 2030 au maximum</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Importing the survey data</source>
        <translation>Importation des données d&apos;enquête</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>This is not a valid Triple-s file</source>
        <translation>Ce n&apos;est pas un fichier Triple-S valide</translation>
    </message>
    <message>
        <source>The data file %1 was not found in the folder %2.</source>
        <translation>Le fichier de données %1 est introuvable dans le dossier %2.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>Impossible d&apos;enregistrer la ligne %1 : %2</translation>
    </message>
    <message>
        <source>Variables of a kind the import does not know, left out: %1</source>
        <translation>Variables d&apos;un type inconnu de l&apos;importation, ignorées : %1</translation>
    </message>
    <message>
        <source>%1 has no valid starting position.</source>
        <translation>%1 n&apos;a pas de position de début valide.</translation>
    </message>
    <message>
        <source>%1 end position is lower than start position.</source>
        <translation>%1 : la position de fin est inférieure à la position de début.</translation>
    </message>
    <message>
        <source>Variable %1 without a name.</source>
        <translation>Variable %1 sans nom.</translation>
    </message>
    <message>
        <source>%1 has no value codes.</source>
        <translation>%1 n&apos;a pas de codes de valeur.</translation>
    </message>
    <message>
        <source>%1 size is too small to hold all values.</source>
        <translation>%1 : la taille est trop petite pour contenir toutes les valeurs.</translation>
    </message>
    <message>
        <source>%1 has no variable size defined</source>
        <translation>%1 n&apos;a pas de taille de variable définie</translation>
    </message>
    <message>
        <source>%1 contains a non-numeric value</source>
        <translation>%1 contient une valeur non numérique</translation>
    </message>
    <message>
        <source>%1 has a value code below 1.</source>
        <translation>%1 a un code de valeur inférieur à 1.</translation>
    </message>
    <message>
        <source>%1 has no subfield values.</source>
        <translation>%1 n&apos;a pas de valeurs de sous-champ.</translation>
    </message>
    <message>
        <source>%1 size is invalid.</source>
        <translation>%1 : la taille n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>Impossible de créer le fichier de données : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: its label holds more than %n characters, more than a variable&apos;s description takes.</source>
        <translation>
            <numerusform>%1 : son libellé compte plus de %n caractère, plus que n&apos;en prend la description d&apos;une variable.</numerusform>
            <numerusform>%1 : son libellé compte plus de %n caractères, plus que n&apos;en prend la description d&apos;une variable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a value code or its label holds more than %n characters, more than a value label takes.</source>
        <translation>
            <numerusform>%1 : un code de valeur ou son libellé compte plus de %n caractère, plus que n&apos;en prend une étiquette de valeur.</numerusform>
            <numerusform>%1 : un code de valeur ou son libellé compte plus de %n caractères, plus que n&apos;en prend une étiquette de valeur.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written and without its value labels: the answer &quot;%2&quot; is none of its codes.</source>
        <translation>%1 a été importée comme texte, ses réponses telles qu&apos;écrites et sans ses étiquettes de valeur : la réponse « %2 » n&apos;est aucun de ses codes.</translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written: the answer &quot;%2&quot; is no date.</source>
        <translation>%1 a été importée comme texte, ses réponses telles qu&apos;écrites : la réponse « %2 » n&apos;est pas une date.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), the first &quot;%2&quot; on line %3</source>
        <translation>
            <numerusform>%1 : %n réponse, la première « %2 » à la ligne %3</numerusform>
            <numerusform>%1 : %n réponses, la première « %2 » à la ligne %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers that are no number were left empty:</source>
        <translation>Les réponses qui ne sont pas des nombres ont été laissées vides :</translation>
    </message>
</context>
<context>
    <name>TruthExpression</name>
    <message>
        <source>unexpected text at position %1</source>
        <translation>texte inattendu à la position %1</translation>
    </message>
    <message>
        <source>expression nested too deeply</source>
        <translation>expression trop profondément imbriquée</translation>
    </message>
    <message>
        <source>missing closing parenthesis</source>
        <translation>parenthèse fermante manquante</translation>
    </message>
    <message>
        <source>expression ends too early</source>
        <translation>l&apos;expression se termina trop tôt</translation>
    </message>
</context>
<context>
    <name>Utf8Files</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>VariableCommands</name>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>Impossible de copier le fichier %1 vers %2.</translation>
    </message>
</context>
<context>
    <name>VariableDefinition</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominale/ordinale</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; heure</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléen</translation>
    </message>
    <message>
        <source>Short String</source>
        <translation>Chaîne courte</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Variable name already exists</source>
        <translation>Ce nom de variable existe déjà</translation>
    </message>
    <message>
        <source>Variable name contains illegal characters</source>
        <translation>Le nom de variable contient des caractères non autorisés</translation>
    </message>
    <message>
        <source>%1 is a reserved word. Please use another name!</source>
        <translation>%1 est un mot réservé. Veuillez choisir un autre nom !</translation>
    </message>
    <message>
        <source>Float (%1)</source>
        <translation>Réel (%1)</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Chaîne (%1)</translation>
    </message>
</context>
<context>
    <name>VariableEditor</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominale/ordinale</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléen</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nom de variable non valide</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Chaîne (%1)</translation>
    </message>
</context>
<context>
    <name>VariableGrid</name>
    <message>
        <source>&lt;new value&gt;</source>
        <translation>&lt;nouvelle valeur&gt;</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3</source>
        <translation>%1 contient des nombres entiers de %2 à %3</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals</source>
        <translation>%1 contient des nombres, avec &quot;.&quot; ou &quot;,&quot; avant les décimales</translation>
    </message>
    <message>
        <source>%1 holds dates written %2</source>
        <translation>%1 contient des dates au format %2</translation>
    </message>
    <message>
        <source>%1 holds dates and times written %2 hh:mm:ss</source>
        <translation>%1 contient des dates et heures au format %2 hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3 or one of its labels</source>
        <translation>%1 contient des nombres entiers de %2 à %3 ou un de ses libellés</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals or one of its labels</source>
        <translation>%1 contient des nombres, avec « . » ou « , » avant les décimales, ou un de ses libellés</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2</source>
        <translation>
            <numerusform>%1 contient au plus %n caractère (octet de texte UTF-8) ; ce texte en occupe %2</numerusform>
            <numerusform>%1 contient au plus %n caractères (octets de texte UTF-8) ; ce texte en occupe %2</numerusform>
        </translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valeur non valide : %1</translation>
    </message>
</context>
<context>
    <name>VariableMenu</name>
    <message>
        <source>Transform %1</source>
        <translation>Transformer %1</translation>
    </message>
</context>
<context>
    <name>VariableTransform</name>
    <message>
        <source>The file %1 could not be copied aside.</source>
        <translation>Impossible de faire une copie de réserve du fichier %1.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominale/ordinale</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>Le tableau des cas n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The variable %1 was not made.</source>
        <translation>La variable %1 n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calcul des données</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>Impossible d&apos;écrire les cas.</translation>
    </message>
    <message>
        <source>The table files copied aside could not be put back.</source>
        <translation>Les copies de réserve des fichiers du tableau n&apos;ont pas pu être restaurées.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nom de variable non valide</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Conflit de noms de variables</translation>
    </message>
    <message>
        <source>This transformation only makes a new variable.</source>
        <translation>Cette transformation ne peut que créer une nouvelle variable.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>Il n&apos;y a pas de variable %1.</translation>
    </message>
    <message>
        <source>%1 cannot be transformed this way.</source>
        <translation>Impossible de transformer %1 de cette façon.</translation>
    </message>
    <message>
        <source>Some values of %1 are too large for an integer variable.</source>
        <translation>Certaines valeurs de %1 sont trop grandes pour une variable entière.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>Voulez-vous écraser %1</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>(missing)</source>
        <translation>(manquant)</translation>
    </message>
    <message>
        <source>Line %1 of the structure file: column %2 holds &quot;%3&quot;, which is not a valid number; the default is kept.</source>
        <translation>Ligne %1 du fichier de structure : la colonne %2 contient &quot;%3&quot;, qui n&apos;est pas un nombre valide ; la valeur par défaut est conservée.</translation>
    </message>
    <message>
        <source>The variable %1 shares the labels of a variable that does not exist (%2); the link is removed.</source>
        <translation>La variable %1 partage les étiquettes d&apos;une variable qui n&apos;existe pas (%2) ; le lien est supprimé.</translation>
    </message>
    <message>
        <source>No case table is open: the variable structure cannot be saved.</source>
        <translation>Aucun tableau des cas n&apos;est ouvert : impossible d&apos;enregistrer la structure des variables.</translation>
    </message>
    <message>
        <source>No case table is open: the value labels cannot be saved.</source>
        <translation>Aucun tableau des cas n&apos;est ouvert : impossible d&apos;enregistrer les étiquettes de valeur.</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Give every case of this project a new case id?</source>
        <translation>Attribuer un nouvel identifiant à chaque cas de ce projet ?</translation>
    </message>
    <message>
        <source>View Tool Bar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>View Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>View Line Numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>View Code Bar</source>
        <translation>Afficher la barre de codes</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom : </translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Mode brouillon</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Mode page</translation>
    </message>
</context>
<context>
    <name>XlsSheet</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>La mémoire est insuffisante pour le lire.</translation>
    </message>
    <message>
        <source>It holds no Excel 97-2003 workbook.</source>
        <translation>Il ne contient aucun classeur Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook (FreeXL error %1).</source>
        <translation>Il est endommagé ou n&apos;est pas un classeur Excel 97-2003 (erreur FreeXL %1).</translation>
    </message>
    <message>
        <source>Cannot read this XLS file!</source>
        <translation>Impossible de lire ce fichier XLS !</translation>
    </message>
    <message>
        <source>Its reader stopped answering.</source>
        <translation>Son module de lecture ne répond plus.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Il est endommagé ou n&apos;est pas un classeur Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Il est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>This XLS file is not fully Excel compatible!</source>
        <translation>Ce fichier XLS n&apos;est pas entièrement compatible avec Excel !</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Le classeur ne contient pas cette feuille.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read.</source>
        <translation>Impossible de lire la feuille %1.</translation>
    </message>
</context>
<context>
    <name>XlsxSheet</name>
    <message>
        <source>The workbook holds more than %1 shared texts.</source>
        <translation>Le classeur contient plus de %1 textes partagés.</translation>
    </message>
    <message>
        <source>Cannot read this XLSX file!</source>
        <translation>Impossible de lire ce fichier XLSX !</translation>
    </message>
    <message>
        <source>This XLSX file is not fully Excel compatible!</source>
        <translation>Ce fichier XLSX n&apos;est pas entièrement compatible avec Excel !</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>Le classeur ne contient pas cette feuille.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>Impossible de lire la feuille %1 : %2</translation>
    </message>
    <message>
        <source>The shared texts of the workbook (%1 of them so far) take more than %2 MB, more than the program holds for a workbook of this size.</source>
        <translation>Les textes partagés du classeur (%1 jusqu&apos;ici) occupent plus de %2 Mo, plus que le programme n&apos;en garde pour un classeur de cette taille.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
</context>
<context>
    <name>XmlData</name>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>The file holds no data.</source>
        <translation>Le fichier ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file has no such level.</source>
        <translation>Le fichier ne contient pas ce niveau.</translation>
    </message>
    <message>
        <source>Reading the XML file</source>
        <translation>Lecture du fichier XML</translation>
    </message>
    <message>
        <source>The rows of the level come to more than %1 MB of text, more than the program takes from an XML file of %2 KB. Nothing was imported.</source>
        <translation>Les lignes du niveau représentent plus de %1 Mo de texte, plus que le programme n&apos;accepte d&apos;un fichier XML de %2 Ko. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The level holds no row.</source>
        <translation>Le niveau ne contient aucune ligne.</translation>
    </message>
    <message numerus="yes">
        <source>The elements of the file are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Les éléments du fichier sont imbriqués sur plus de %n niveau.</numerusform>
            <numerusform>Les éléments du fichier sont imbriqués sur plus de %n niveaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds more than %n kinds of element.</source>
        <translation>
            <numerusform>Le fichier contient plus de %n type d&apos;élément.</numerusform>
            <numerusform>Le fichier contient plus de %n types d&apos;éléments.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 [1 row]</source>
        <translation>%1 [1 ligne]</translation>
    </message>
    <message numerus="yes">
        <source>%1 [%n rows]</source>
        <translation>
            <numerusform>%1 [%n ligne]</numerusform>
            <numerusform>%1 [%n lignes]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a text of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Ligne %1 : un texte de plus de %n caractère, plus que ce que le programme lit dans une cellule.</numerusform>
            <numerusform>Ligne %1 : un texte de plus de %n caractères, plus que ce que le programme lit dans une cellule.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlGuard</name>
    <message>
        <source>The file holds a text, tag or comment of more than %1 MB in one piece, more than the program reads at once.</source>
        <translation>Le fichier contient un texte, une balise ou un commentaire de plus de %1 Mo d&apos;un seul tenant, plus que le programme n&apos;en lit d&apos;un coup.</translation>
    </message>
    <message>
        <source>The file declares its own entity &quot;%1&quot; in its document type. Files of this kind never hold one, and the program does not read them.</source>
        <translation>Le fichier déclare sa propre entité « %1 » dans son type de document. Les fichiers de ce genre n&apos;en contiennent jamais, et le programme ne les lit pas.</translation>
    </message>
    <message>
        <source>The entities the file declares expand to more than %1 MB of text, more than the program takes from a file of %2 KB.</source>
        <translation>Les entités que déclare le fichier se développent en plus de %1 Mo de texte, plus que le programme n&apos;en prend d&apos;un fichier de %2 Ko.</translation>
    </message>
    <message>
        <source>The entities the file declares make one text or tag of more than %1 characters, more than the program reads from one cell.</source>
        <translation>Les entités que déclare le fichier font un texte ou une balise de plus de %1 caractères, plus que le programme n&apos;en lit dans une cellule.</translation>
    </message>
</context>
<context>
    <name>XmlProject</name>
    <message>
        <source>The file holds no XML element.</source>
        <translation>Le fichier ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>This XML file is not a project file: its root element is &quot;%1&quot;.</source>
        <translation>Ce fichier XML n&apos;est pas un fichier de projet : son élément racine est &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Reading the XML project</source>
        <translation>Lecture du projet XML</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes).</source>
        <translation>Le fichier est trop volumineux pour être lu (%1 octets).</translation>
    </message>
    <message>
        <source>The XML project holds no case.</source>
        <translation>Le projet XML ne contient aucun cas.</translation>
    </message>
    <message>
        <source>The values of picture variables name pictures of another project: they were left empty.</source>
        <translation>Les valeurs des variables image désignent des images d&apos;un autre projet : elles ont été laissées vides.</translation>
    </message>
    <message>
        <source>Importing case %1</source>
        <translation>Importation du cas %1</translation>
    </message>
    <message>
        <source>Case %1, %2: the coding %3 of %4 has no end and was not placed</source>
        <translation>Cas %1, %2 : le codage %3 de %4 n&apos;a pas de fin et n&apos;a pas été placé</translation>
    </message>
    <message>
        <source>Case %1 cannot be stored: %2</source>
        <translation>Impossible d&apos;enregistrer le cas %1 : %2</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>Impossible d&apos;écrire les paramètres du nouveau projet.</translation>
    </message>
    <message numerus="yes">
        <source>The categories are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Les catégories sont imbriquées sur plus de %n niveau.</numerusform>
            <numerusform>Les catégories sont imbriquées sur plus de %n niveaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds texts longer than %n bytes: it became a long text variable.</source>
        <translation>
            <numerusform>%1 contient des textes de plus de %n octet : elle est devenue une variable de texte long.</numerusform>
            <numerusform>%1 contient des textes de plus de %n octets : elle est devenue une variable de texte long.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>A member of an archive is only read.</source>
        <translation>Un membre d&apos;une archive est en lecture seule.</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The file %1 holds no entry %2.</source>
        <translation>Le fichier %1 ne contient aucune entrée %2.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to %3 bytes, more than the %4 bytes read from one entry.</source>
        <translation>L&apos;entrée %1 de %2 se décompresse en %3 octets, plus que les %4 octets lus pour une entrée.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is damaged: %3</source>
        <translation>L&apos;entrée %1 de %2 est endommagée : %3</translation>
    </message>
    <message>
        <source>it is longer than declared</source>
        <translation>elle est plus longue que déclaré</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to more than the %3 bytes read from one entry.</source>
        <translation>L&apos;entrée %1 de %2 se décompresse en plus des %3 octets lus pour une entrée.</translation>
    </message>
    <message>
        <source>it is shorter than declared</source>
        <translation>elle est plus courte que déclaré</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>The entry %1 of %2 cannot be read: %3</source>
        <translation>Impossible de lire l&apos;entrée %1 de %2 : %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: its name holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>L&apos;entrée %1 a été refusée : son nom contient un dossier, &quot;..&quot; ou un chemin absolu.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: the archive holds that file twice.</source>
        <translation>L&apos;entrée %1 a été refusée : l&apos;archive contient ce fichier deux fois.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire l&apos;entrée %1 : %2</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, but the folder %3 has room for %4 only.</source>
        <translation>%1 se décompresse en %2 octets, mais le dossier %3 n&apos;a de place que pour %4.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it leads outside the folder.</source>
        <translation>L&apos;entrée %1 a été refusée : elle mène hors du dossier.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2 is a folder or a link.</source>
        <translation>Impossible d&apos;écrire l&apos;entrée %1 : %2 est un dossier ou un lien.</translation>
    </message>
    <message>
        <source>an entry&apos;s header disagrees with the archive&apos;s directory</source>
        <translation>l&apos;en-tête d&apos;une entrée ne concorde pas avec le répertoire de l&apos;archive</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is protected by a password this program does not know.</source>
        <translation>Le fichier %1 est protégé par un mot de passe que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>Stopped before %1 was finished.</source>
        <translation>Arrêté avant la fin de %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive.</source>
        <translation>Le fichier %1 est endommagé ou n&apos;est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive: %2</source>
        <translation>Le fichier %1 est endommagé ou n&apos;est pas une archive ZIP : %2</translation>
    </message>
    <message>
        <source>The member name %1 was refused: it holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>Le nom de membre %1 a été refusé : il contient un dossier, &quot;..&quot; ou un chemin absolu.</translation>
    </message>
    <message>
        <source>The member %1 was given twice.</source>
        <translation>Le membre %1 a été fourni deux fois.</translation>
    </message>
    <message>
        <source>there is nothing to write</source>
        <translation>il n&apos;y a rien à écrire</translation>
    </message>
    <message>
        <source>The member %1 was not stored whole in %2.</source>
        <translation>Le membre %1 n&apos;a pas été stocké entièrement dans %2.</translation>
    </message>
    <message>
        <source>the members could not be staged</source>
        <translation>les membres n&apos;ont pas pu être préparés</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>une entrée n&apos;a pas pu être copiée</translation>
    </message>
    <message>
        <source>the archive grew too large</source>
        <translation>l&apos;archive est devenue trop volumineuse</translation>
    </message>
    <message>
        <source>the archive also holds a file %1, where this entry needs a folder of that name.</source>
        <translation>l&apos;archive contient aussi un fichier %1, là où cette entrée a besoin d&apos;un dossier de ce nom.</translation>
    </message>
    <message>
        <source>%1 is a link, where this entry needs a folder.</source>
        <translation>%1 est un lien, là où cette entrée a besoin d&apos;un dossier.</translation>
    </message>
    <message>
        <source>%1 is a file, where this entry needs a folder of that name.</source>
        <translation>%1 est un fichier, là où cette entrée a besoin d&apos;un dossier de ce nom.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is a link, which is never read.</source>
        <translation>L&apos;entrée %1 de %2 est un lien, qui n&apos;est jamais lu.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it is a link, which is never unpacked.</source>
        <translation>L&apos;entrée %1 a été refusée : c&apos;est un lien, qui n&apos;est jamais extrait.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) unpacks to %3 bytes, more than the %4 bytes an archive of its size may hold.</source>
        <translation>%1 (%2 octets) se décompresse en %3 octets, plus que les %4 octets qu&apos;une archive de sa taille peut contenir.</translation>
    </message>
</context>
</TS>
