<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessTable</name>
    <message>
        <source>The database could not be read: its reader stopped answering.</source>
        <translation>No se pudo leer la base de datos: su lector dejó de responder.</translation>
    </message>
    <message>
        <source>The database could not be read: it is damaged or of a kind the reader does not know.</source>
        <translation>No se pudo leer la base de datos: está dañada o es de un tipo que el lector no reconoce.</translation>
    </message>
    <message>
        <source>The database reader cannot be started.</source>
        <translation>No se puede iniciar el lector de bases de datos.</translation>
    </message>
    <message>
        <source>Reading the Access table</source>
        <translation>Leyendo la tabla de Access</translation>
    </message>
    <message>
        <source>Importing the Access table</source>
        <translation>Importando la tabla de Access</translation>
    </message>
    <message>
        <source>The table has no field that a project can hold.</source>
        <translation>La tabla no tiene ningún campo que un proyecto pueda contener.</translation>
    </message>
    <message>
        <source>Row %1 cannot be stored: %2</source>
        <translation>No se puede guardar la fila %1: %2</translation>
    </message>
    <message>
        <source>%1  Data type unrecognized: %2</source>
        <translation>%1  Tipo de datos no reconocido: %2</translation>
    </message>
    <message numerus="yes">
        <source>Texts of %1 longer than %n bytes were cut there.</source>
        <translation>
            <numerusform>Los textos de %1 de más de %n byte se cortaron en ese punto.</numerusform>
            <numerusform>Los textos de %1 de más de %n bytes se cortaron en ese punto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Sin éxito<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Atlas</name>
    <message>
        <source>The XML file cannot be read: %1 (line %2)</source>
        <translation>No se puede leer el archivo XML: %1 (línea %2)</translation>
    </message>
    <message>
        <source>%1: quotation %2 at &quot;%3&quot; lies outside the document</source>
        <translation>%1: la cita %2 en &quot;%3&quot; está fuera del documento</translation>
    </message>
    <message>
        <source>The section [COLORS] cannot be written.</source>
        <translation>No se puede escribir la sección [COLORS].</translation>
    </message>
    <message>
        <source>XML file not found</source>
        <translation>No se encontró el archivo XML</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Invalid Atlas XML format. No quotations content.</source>
        <translation>Formato XML de Atlas no válido. No hay contenido de citas.</translation>
    </message>
    <message>
        <source>%1: not a document or picture the import reads</source>
        <translation>%1: no es un documento ni una imagen que la importación pueda leer</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Link %1 - %2: its quotation or code is not in the file</source>
        <translation>Vínculo %1 - %2: su cita o su código no está en el archivo</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <source>%1: the place &quot;%2&quot; of quotation %3 cannot be read</source>
        <translation>%1: no se puede leer la posición &quot;%2&quot; de la cita %3</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>¡Error al importar %1!</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>No se puede guardar el documento %1: %2</translation>
    </message>
    <message>
        <source>None of the unit&apos;s documents could be imported: no project was made.</source>
        <translation>No se pudo importar ningún documento de la unidad: no se creó ningún proyecto.</translation>
    </message>
    <message>
        <source>The users of the new project cannot be written: %1</source>
        <translation>No se pueden guardar los usuarios del nuevo proyecto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n quotations not placed</source>
        <translation>
            <numerusform>%1: %n cita no colocada</numerusform>
            <numerusform>%1: %n citas no colocadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Document %1 is not in the file: %n quotations not placed</source>
        <translation>
            <numerusform>El documento %1 no está en el archivo: %n cita no colocada</numerusform>
            <numerusform>El documento %1 no está en el archivo: %n citas no colocadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quotations were not found in their document and stand where the file says; their comments tell where they should start and end</source>
        <translation>
            <numerusform>%n cita no se encontró en su documento y está donde indica el archivo; su comentario indica dónde debería empezar y terminar</numerusform>
            <numerusform>%n citas no se encontraron en su documento y están donde indica el archivo; sus comentarios indican dónde deberían empezar y terminar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtlasPlacement</name>
    <message>
        <source>Position? Should starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>¿Posición? Debería empezar con &quot;%1&quot;  Termina con &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Recovered? Starts with &quot;%1&quot;  Ends with &quot;%2&quot;</source>
        <translation>¿Recuperada? Empieza con &quot;%1&quot;  Termina con &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BackupArchive</name>
    <message>
        <source>The project file %1 does not exist.</source>
        <translation>El archivo de proyecto %1 no existe.</translation>
    </message>
    <message>
        <source>The backup cannot replace the project file itself.</source>
        <translation>La copia de seguridad no puede reemplazar el propio archivo de proyecto.</translation>
    </message>
    <message>
        <source>Some files could not be saved!</source>
        <translation>¡No se pudieron guardar algunos archivos!</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which would be written outside the folder. Nothing was restored.</source>
        <translation>El archivo comprimido contiene la entrada &quot;%1&quot;, que se escribiría fuera de la carpeta. No se restauró nada.</translation>
    </message>
    <message>
        <source>The archive holds the entry &quot;%1&quot;, which unpacks to more than the program restores (%2 bytes). Nothing was restored.</source>
        <translation>El archivo comprimido contiene la entrada &quot;%1&quot;, que al descomprimirse supera lo que el programa restaura (%2 bytes). No se restauró nada.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 Nothing was restored.</source>
        <translation>No se puede restaurar la entrada &quot;%1&quot;: %2 No se restauró nada.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; cannot be restored: %2 is a folder or a link. Nothing was restored.</source>
        <translation>No se puede restaurar la entrada &quot;%1&quot;: %2 es una carpeta o un vínculo. No se restauró nada.</translation>
    </message>
    <message>
        <source>The archive %1 holds no file.</source>
        <translation>El archivo comprimido %1 no contiene ningún archivo.</translation>
    </message>
    <message>
        <source>The archive could not be extracted completely.</source>
        <translation>No se pudo extraer por completo el archivo comprimido.</translation>
    </message>
    <message>
        <source>The backup %1 could not take its place: %2</source>
        <translation>La copia de seguridad %1 no pudo ocupar su lugar: %2</translation>
    </message>
</context>
<context>
    <name>BorderFormatDialog</name>
    <message>
        <source>Text of the paragraph before. </source>
        <translation>Texto del párrafo anterior. </translation>
    </message>
    <message>
        <source>The paragraph with its border, as the document shows it. </source>
        <translation>El párrafo con su borde, tal como lo muestra el documento. </translation>
    </message>
    <message>
        <source>Text of the paragraph after. </source>
        <translation>Texto del párrafo siguiente. </translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Sencilla</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Gruesa</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>From text:</source>
        <translation>Distancia del texto:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>BulletsDialog</name>
    <message>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Bullet</source>
        <translation>Viñeta</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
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
        <translation>Nivel de sangría:</translation>
    </message>
</context>
<context>
    <name>CaseCommands</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valor no válido: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve memo: %1</source>
        <translation>No se puede recuperar la nota: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Eliminar %n caso</numerusform>
            <numerusform>Eliminar %n casos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaseTableSchema</name>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Demasiadas variables - máximo 2030</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read: %2</source>
        <translation>No se puede leer la estructura de variables de %1: %2</translation>
    </message>
    <message>
        <source>The case table has no variable %1.</source>
        <translation>La tabla de casos no tiene ninguna variable %1.</translation>
    </message>
</context>
<context>
    <name>CasesController</name>
    <message>
        <source>Move to first case</source>
        <translation>Ir al primer caso</translation>
    </message>
    <message>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Ir al caso anterior - Ctrl-PgUp</translation>
    </message>
    <message>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Ir al caso siguiente - Ctrl-PgDn</translation>
    </message>
    <message>
        <source>Move to last case</source>
        <translation>Ir al último caso</translation>
    </message>
    <message>
        <source>The case descriptor could not be written into the project settings.</source>
        <translation>No se pudo guardar el descriptor de caso en la configuración del proyecto.</translation>
    </message>
    <message>
        <source>Applying the case descriptor</source>
        <translation>Aplicando el descriptor de caso</translation>
    </message>
    <message>
        <source>Error in CaseDescForm.ReadCaseDescriptor</source>
        <translation>Error en CaseDescForm.ReadCaseDescriptor</translation>
    </message>
    <message>
        <source>Showing the case descriptor</source>
        <translation>Mostrando el descriptor de caso</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>¡La condición de filtro actual no es válida!</translation>
    </message>
    <message>
        <source>The variable structure of the project cannot be read.</source>
        <translation>No se puede leer la estructura de variables del proyecto.</translation>
    </message>
    <message>
        <source>New Project...</source>
        <translation>Nuevo proyecto...</translation>
    </message>
    <message>
        <source>String -&gt; Document</source>
        <translation>Cadena -&gt; Documento</translation>
    </message>
    <message>
        <source>String -&gt; Nominal/Ordinal</source>
        <translation>Cadena -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>String -&gt; Numeric</source>
        <translation>Cadena -&gt; Numérico</translation>
    </message>
    <message>
        <source>String -&gt; Date</source>
        <translation>Cadena -&gt; Fecha</translation>
    </message>
    <message>
        <source>String -&gt; Date &amp;&amp; Time</source>
        <translation>Cadena -&gt; Fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Filename -&gt; Document</source>
        <translation>Nombre de archivo -&gt; Documento</translation>
    </message>
    <message>
        <source>Nominal -&gt; String</source>
        <translation>Nominal -&gt; Cadena</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date</source>
        <translation>Nominal -&gt; Fecha</translation>
    </message>
    <message>
        <source>Nominal -&gt; Date &amp;&amp; Time</source>
        <translation>Nominal -&gt; Fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Integer -&gt; Real</source>
        <translation>Entero -&gt; Real</translation>
    </message>
    <message>
        <source>Integer -&gt; String</source>
        <translation>Entero -&gt; Cadena</translation>
    </message>
    <message>
        <source>Integer -&gt; Nominal/Ordinal</source>
        <translation>Entero -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Real -&gt; Integer</source>
        <translation>Real -&gt; Entero</translation>
    </message>
    <message>
        <source>Real -&gt; String</source>
        <translation>Real -&gt; Cadena</translation>
    </message>
    <message>
        <source>Real -&gt; Nominal/Ordinal</source>
        <translation>Real -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Date -&gt; String</source>
        <translation>Fecha -&gt; Cadena</translation>
    </message>
    <message>
        <source>Date -&gt; Nominal/Ordinal</source>
        <translation>Fecha -&gt; Nominal/Ordinal</translation>
    </message>
    <message>
        <source>Document -&gt; String</source>
        <translation>Documento -&gt; Cadena</translation>
    </message>
    <message>
        <source>Document -&gt; ANSI Document</source>
        <translation>Documento -&gt; Documento ANSI</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Reorder...</source>
        <translation>Reordenar...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Spreadsheet Editor...</source>
        <translation>Editor de hoja de cálculo...</translation>
    </message>
    <message>
        <source>Add Variables...</source>
        <translation>Añadir variables...</translation>
    </message>
    <message>
        <source>Delete Variables...</source>
        <translation>Eliminar variables...</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Editar propiedades...</translation>
    </message>
    <message>
        <source>Binning...</source>
        <translation>Agrupación en intervalos...</translation>
    </message>
    <message>
        <source>Recode...</source>
        <translation>Recodificar...</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>¡La etiqueta ya existe!</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <source>Cannot delete all variables!</source>
        <translation>¡No se pueden eliminar todas las variables!</translation>
    </message>
    <message>
        <source>Select a variable in the VARIABLES pane first.</source>
        <translation>Seleccione primero una variable en el panel VARIABLES.</translation>
    </message>
    <message>
        <source>Cannot create index: %1</source>
        <translation>No se puede crear el índice: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n cases</source>
        <translation>
            <numerusform>Eliminar %n caso</numerusform>
            <numerusform>Eliminar %n casos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be converted; their cases keep their documents:</source>
        <translation>
            <numerusform>No se pudo convertir %n archivo; su caso conserva sus documentos:</numerusform>
            <numerusform>No se pudieron convertir %n archivos; sus casos conservan sus documentos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n variables?</source>
        <translation>
            <numerusform>¿Está seguro de que desea eliminar %n variable?</numerusform>
            <numerusform>¿Está seguro de que desea eliminar %n variables?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChangeJournal</name>
    <message>
        <source>Renaming the code %1 to %2 was cut off: some codings are named %2, the others and the codebook still %1. Rename %1 to %2 again to finish; to undo it, &quot;Retrieve Misplaced Codes...&quot; adds %2 to the codebook, then merge %2 into %1.</source>
        <translation>El cambio de nombre del código %1 a %2 se interrumpió: algunas codificaciones se llaman %2, las demás y el libro de códigos todavía %1. Cambie de nuevo el nombre de %1 a %2 para terminarlo; para deshacerlo, &quot;Recuperar códigos extraviados...&quot; añade %2 al libro de códigos; después fusione %2 en %1.</translation>
    </message>
    <message>
        <source>Merging the code %1 into %2 was cut off: some of its codings are codings of %2 now, the others and the codebook are as they were. Merge it again to finish.</source>
        <translation>La fusión del código %1 en %2 se interrumpió: algunas de sus codificaciones son ahora codificaciones de %2, las demás y el libro de códigos siguen como estaban. Fusiónelo de nuevo para terminarla.</translation>
    </message>
    <message>
        <source>Merging the codes %1 into %2 was cut off: some of their codings are codings of %2 now, the others and the codebook are as they were. Merge them again to finish.</source>
        <translation>La fusión de los códigos %1 en %2 se interrumpió: algunas de sus codificaciones son ahora codificaciones de %2, las demás y el libro de códigos siguen como estaban. Fusiónelos de nuevo para terminarla.</translation>
    </message>
    <message>
        <source>Deleting the code %1 was cut off: some of its codings are deleted, the others and the code are still there. Delete it again to finish.</source>
        <translation>La eliminación del código %1 se interrumpió: algunas de sus codificaciones se eliminaron, las demás y el código siguen ahí. Elimínelo de nuevo para terminarla.</translation>
    </message>
    <message>
        <source>Deleting the codes %1 was cut off: some of their codings are deleted, the others and the codes are still there. Delete them again to finish.</source>
        <translation>La eliminación de los códigos %1 se interrumpió: algunas de sus codificaciones se eliminaron, las demás y los códigos siguen ahí. Elimínelos de nuevo para terminarla.</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>No of Cases</source>
        <translation>N.º de casos</translation>
    </message>
    <message>
        <source>No of Words</source>
        <translation>N.º de palabras</translation>
    </message>
    <message>
        <source>% of codes</source>
        <translation>% de códigos</translation>
    </message>
    <message>
        <source>% of cases</source>
        <translation>% de casos</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% de palabras</translation>
    </message>
    <message>
        <source>No of words</source>
        <translation>N.º de palabras</translation>
    </message>
    <message>
        <source>No of pixels</source>
        <translation>N.º de píxeles</translation>
    </message>
    <message>
        <source>% of pixels</source>
        <translation>% de píxeles</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Percentage of words</source>
        <translation>Porcentaje de palabras</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>Uncoded</source>
        <translation>Sin codificar</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Victorian</source>
        <translation>Victoriano</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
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
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>BlackOnBlack</source>
        <translation>Negro sobre negro</translation>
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
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Inverted Pyramid</source>
        <translation>Pirámide invertida</translation>
    </message>
    <message>
        <source>Cilinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Bevel Rectangle</source>
        <translation>Rectángulo biselado</translation>
    </message>
    <message>
        <source>Slant Cube</source>
        <translation>Cubo inclinado</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Inverted Arrow</source>
        <translation>Flecha invertida</translation>
    </message>
    <message>
        <source>Inverted Cone</source>
        <translation>Cono invertido</translation>
    </message>
    <message>
        <source>Round Rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Top Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Bottom Top</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>From Center</source>
        <translation>Desde el centro</translation>
    </message>
    <message>
        <source>From Top Left</source>
        <translation>Desde la esquina superior izquierda</translation>
    </message>
    <message>
        <source>From Bottom Left</source>
        <translation>Desde la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Diagonal Up</source>
        <translation>Diagonal ascendente</translation>
    </message>
    <message>
        <source>Diagonal Down</source>
        <translation>Diagonal descendente</translation>
    </message>
    <message>
        <source>The chart settings could not be written.</source>
        <translation>No se pudo guardar la configuración del gráfico.</translation>
    </message>
    <message>
        <source>Distribution of codes (%1)</source>
        <translation>Distribución de los códigos (%1)</translation>
    </message>
    <message>
        <source>Rectangle with Gradient</source>
        <translation>Rectángulo con degradado</translation>
    </message>
</context>
<context>
    <name>Codebook</name>
    <message>
        <source>The section %1 cannot be written.</source>
        <translation>No se puede escribir la sección %1.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the codebook name no code or category and were left out:</source>
        <translation>
            <numerusform>%n línea del libro de códigos no nombra ningún código ni categoría y se ha omitido:</numerusform>
            <numerusform>%n líneas del libro de códigos no nombran ningún código ni categoría y se han omitido:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookController</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Sort Codebook</source>
        <translation>Ordenar el libro de códigos</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>The codebook could not be read from the project settings: %1</source>
        <translation>No se pudo leer el libro de códigos de la configuración del proyecto: %1</translation>
    </message>
    <message>
        <source>The codebook could not be written to the project settings: %1</source>
        <translation>No se pudo guardar el libro de códigos en la configuración del proyecto: %1</translation>
    </message>
    <message>
        <source>Do you want to sort both codes and categories?<byte value="xd"/>
(click &quot;No&quot; to sort on codes only)</source>
        <translation>¿Desea ordenar tanto los códigos como las categorías?<byte value="xd"/>
(haga clic en «No» para ordenar solo los códigos)</translation>
    </message>
    <message>
        <source>Tessera codebook (*.tcb)</source>
        <translation>Libro de códigos de Tessera (*.tcb)</translation>
    </message>
    <message>
        <source>REFI-QDA codebook (*.qdc)</source>
        <translation>Libro de códigos REFI-QDA (*.qdc)</translation>
    </message>
    <message>
        <source>The codebook was not exported: nothing was written to %1.</source>
        <translation>No se exportó el libro de códigos: no se escribió nada en %1.</translation>
    </message>
    <message>
        <source>The codebook could not be written to %1:</source>
        <translation>No se pudo escribir el libro de códigos en %1:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Merge into...</source>
        <translation>Fusionar en...</translation>
    </message>
    <message>
        <source>Add Code...</source>
        <translation>Añadir código...</translation>
    </message>
    <message>
        <source>Edit Code...</source>
        <translation>Editar código...</translation>
    </message>
    <message>
        <source>Delete Code...</source>
        <translation>Eliminar código...</translation>
    </message>
    <message>
        <source>Merge Code...</source>
        <translation>Fusionar código...</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Contando las codificaciones</translation>
    </message>
    <message>
        <source>The codings were not changed: the document shown could not be stored.</source>
        <translation>No se modificaron las codificaciones: no se pudo guardar el documento mostrado.</translation>
    </message>
    <message>
        <source>Changing codings</source>
        <translation>Modificando las codificaciones</translation>
    </message>
    <message>
        <source>The codings could not be changed in every document; the walk stopped at:</source>
        <translation>No se pudieron modificar las codificaciones en todos los documentos; el recorrido se detuvo en:</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Caso %1: %2</translation>
    </message>
    <message>
        <source>Case %1, %2</source>
        <translation>Caso %1, %2</translation>
    </message>
    <message>
        <source>These documents could not be read whole; their codings were left unchanged:</source>
        <translation>No se pudieron leer completos estos documentos; sus codificaciones no se modificaron:</translation>
    </message>
    <message>
        <source>The code keeps its name %1.</source>
        <translation>El código conserva su nombre %1.</translation>
    </message>
    <message>
        <source>The code keeps its name %1, but some codings are named %2 now: &quot;Retrieve Misplaced Codes...&quot; brings %2 into the codebook.</source>
        <translation>El código conserva su nombre %1, pero algunas codificaciones se llaman ahora %2: &quot;Recuperar códigos extraviados...&quot; añade %2 al libro de códigos.</translation>
    </message>
    <message>
        <source>Are you sure you want to deleted the associated text segment?</source>
        <translation>¿Está seguro de que desea eliminar el segmento de texto asociado?</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Se requiere un nombre de código</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nombre no puede contener los caracteres % &amp; : ; | { \ ni caracteres de control</translation>
    </message>
    <message>
        <source>A code with this name already exists. Please provide a new name to proceed.</source>
        <translation>Ya existe un código con este nombre. Indique un nombre nuevo para continuar.</translation>
    </message>
    <message>
        <source>Enter a new code name</source>
        <translation>Introduzca un nuevo nombre de código</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Buscar &amp;&amp; reemplazar...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all codings?</source>
        <translation>¿Está seguro de que desea quitar todas las codificaciones?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Type YES to confirm removal of all codings</source>
        <translation>Escriba YES para confirmar que se quitan todas las codificaciones</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>¡Cancelado!</translation>
    </message>
    <message>
        <source>Clearing codings</source>
        <translation>Borrando las codificaciones</translation>
    </message>
    <message>
        <source>The codings could not be removed from every case.</source>
        <translation>No se pudieron quitar las codificaciones de todos los casos.</translation>
    </message>
    <message>
        <source>Looking for misplaced codes</source>
        <translation>Buscando códigos extraviados</translation>
    </message>
    <message>
        <source>Deleting empty codings</source>
        <translation>Eliminando las codificaciones vacías</translation>
    </message>
    <message>
        <source>The empty codings could not be removed from every case.</source>
        <translation>No se pudieron quitar las codificaciones vacías de todos los casos.</translation>
    </message>
    <message>
        <source>No lost code had been found!</source>
        <translation>¡No se encontró ningún código perdido!</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Recuperados</translation>
    </message>
    <message>
        <source>Recovered code</source>
        <translation>Código recuperado</translation>
    </message>
    <message>
        <source>The codebook could not be written.</source>
        <translation>No se pudo guardar el libro de códigos.</translation>
    </message>
    <message>
        <source>Print Codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>View Search Bar</source>
        <translation>Ver barra de búsqueda</translation>
    </message>
    <message>
        <source>List Shortcuts...</source>
        <translation>Lista de atajos...</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>String not found!</source>
        <translation>¡No se encontró la cadena!</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>No hay atajos</translation>
    </message>
    <message numerus="yes">
        <source>The walk was stopped after %n codings had been changed.</source>
        <translation>
            <numerusform>El recorrido se detuvo después de cambiar %n codificación.</numerusform>
            <numerusform>El recorrido se detuvo después de cambiar %n codificaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the code %1 and all related codings (%n codings)?</source>
        <translation>
            <numerusform>¿Está seguro de que desea eliminar el código %1 y todas las codificaciones relacionadas (%n codificación)?</numerusform>
            <numerusform>¿Está seguro de que desea eliminar el código %1 y todas las codificaciones relacionadas (%n codificaciones)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete the category %1 and its %2 (%n codings)?</source>
        <extracomment>%2 is the number of items beneath the category, as &quot;%n items&quot; reads</extracomment>
        <translation>
            <numerusform>¿Está seguro de que desea eliminar la categoría %1 y sus %2 (%n codificación)?</numerusform>
            <numerusform>¿Está seguro de que desea eliminar la categoría %1 y sus %2 (%n codificaciones)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>No code under %1</source>
        <translation>Ningún código bajo %1</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to merge %n codes into the %1 code?</source>
        <translation>
            <numerusform>¿Está seguro de que desea fusionar %n código en el código %1?</numerusform>
            <numerusform>¿Está seguro de que desea fusionar %n códigos en el código %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n empty codes. Do you want to delete them?</source>
        <translation>
            <numerusform>Se encontró %n código vacío. ¿Desea eliminarlo?</numerusform>
            <numerusform>Se encontraron %n códigos vacíos. ¿Desea eliminarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codes have been retrieved</source>
        <translation>
            <numerusform>Se ha recuperado %n código</numerusform>
            <numerusform>Se han recuperado %n códigos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookPrint</name>
    <message>
        <source>Codebook of %1</source>
        <translation>Libro de códigos de %1</translation>
    </message>
</context>
<context>
    <name>CodingController</name>
    <message>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>Quitar código</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Arrastrar &amp;&amp; soltar</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Quitar codificación</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Comentario...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Cambiar tamaño...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Salir del menú</translation>
    </message>
    <message>
        <source>No text under the mouse cursor!</source>
        <translation>¡No hay texto bajo el puntero del ratón!</translation>
    </message>
    <message>
        <source>The document shown cannot be coded.</source>
        <translation>No se puede codificar el documento mostrado.</translation>
    </message>
    <message>
        <source>The link of this coding could not be removed.</source>
        <translation>No se pudo quitar el vínculo de esta codificación.</translation>
    </message>
    <message>
        <source>The coding is no longer in the document.</source>
        <translation>La codificación ya no está en el documento.</translation>
    </message>
    <message>
        <source>Counting codings</source>
        <translation>Contando las codificaciones</translation>
    </message>
    <message>
        <source>RESIZE: %1</source>
        <translation>CAMBIAR TAMAÑO: %1</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>% Codes</source>
        <translation>% códigos</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Casos</translation>
    </message>
    <message>
        <source>% Cases</source>
        <translation>% casos</translation>
    </message>
    <message>
        <source>Nb Words</source>
        <translation>N.º palabras</translation>
    </message>
    <message>
        <source>% Words</source>
        <translation>% palabras</translation>
    </message>
    <message>
        <source>k-Pixels</source>
        <translation>k-píxeles</translation>
    </message>
    <message>
        <source>% Image</source>
        <translation>% imagen</translation>
    </message>
</context>
<context>
    <name>CombinedTextFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>CompiledSearch</name>
    <message>
        <source>Missing closing parenthesis</source>
        <translation>Falta el paréntesis de cierre</translation>
    </message>
    <message>
        <source>Missing open parenthesis at %1</source>
        <translation>Falta un paréntesis de apertura en la posición %1</translation>
    </message>
</context>
<context>
    <name>CoordinateText</name>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>The file is too short to be a table.</source>
        <translation>El archivo es demasiado corto para ser una tabla.</translation>
    </message>
    <message>
        <source>The file is not a table of a known type (type byte 0x%1).</source>
        <translation>El archivo no es una tabla de un tipo conocido (byte de tipo 0x%1).</translation>
    </message>
    <message>
        <source>The table header is damaged (header length %1).</source>
        <translation>El encabezado de la tabla está dañado (longitud del encabezado %1).</translation>
    </message>
    <message>
        <source>The table file is truncated inside its header.</source>
        <translation>El archivo de la tabla está truncado dentro de su encabezado.</translation>
    </message>
    <message>
        <source>The table header is damaged (record length %1).</source>
        <translation>El encabezado de la tabla está dañado (longitud de registro %1).</translation>
    </message>
    <message>
        <source>The table header is damaged (a field without a name).</source>
        <translation>El encabezado de la tabla está dañado (un campo sin nombre).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 has no width).</source>
        <translation>El encabezado de la tabla está dañado (el campo %1 no tiene anchura).</translation>
    </message>
    <message>
        <source>Field %1 has the type &apos;%2&apos;, which this program cannot read.</source>
        <translation>El campo %1 es del tipo &apos;%2&apos;, que este programa no puede leer.</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 of type %2 has the width %3).</source>
        <translation>El encabezado de la tabla está dañado (el campo %1 de tipo %2 tiene la anchura %3).</translation>
    </message>
    <message>
        <source>The table header is damaged (two null flag fields).</source>
        <translation>El encabezado de la tabla está dañado (dos campos de indicadores de valor nulo).</translation>
    </message>
    <message>
        <source>The table header is damaged (field %1 appears twice).</source>
        <translation>El encabezado de la tabla está dañado (el campo %1 aparece dos veces).</translation>
    </message>
    <message>
        <source>The table header is damaged (the fields are longer than a record).</source>
        <translation>El encabezado de la tabla está dañado (los campos son más largos que un registro).</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>La tabla no tiene campos.</translation>
    </message>
    <message>
        <source>The table header is damaged (the null flags are too short).</source>
        <translation>El encabezado de la tabla está dañado (los indicadores de valor nulo son demasiado cortos).</translation>
    </message>
    <message>
        <source>The table file is truncated: its header counts %1 records, the file holds %2.</source>
        <translation>El archivo de la tabla está truncado: su encabezado cuenta %1 registros, el archivo contiene %2.</translation>
    </message>
    <message>
        <source>A table needs at least one field.</source>
        <translation>Una tabla necesita al menos un campo.</translation>
    </message>
    <message>
        <source>Too many fields: %1 (a table holds at most %2).</source>
        <translation>Demasiados campos: %1 (una tabla contiene como máximo %2).</translation>
    </message>
    <message>
        <source>Invalid field name: &quot;%1&quot;.</source>
        <translation>Nombre de campo no válido: «%1».</translation>
    </message>
    <message>
        <source>The field name %1 is used twice.</source>
        <translation>El nombre de campo %1 se usa dos veces.</translation>
    </message>
    <message>
        <source>Field %1 is too wide (%2 bytes).</source>
        <translation>El campo %1 es demasiado ancho (%2 bytes).</translation>
    </message>
    <message>
        <source>Field %1 has an invalid width (%2).</source>
        <translation>El campo %1 tiene una anchura no válida (%2).</translation>
    </message>
    <message>
        <source>The records would be %1 bytes long; a table allows at most %2 bytes per record.</source>
        <translation>Los registros tendrían %1 bytes; una tabla admite como máximo %2 bytes por registro.</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2 (%3 characters).</source>
        <translation>El valor %1 no cabe en el campo %2 (%3 caracteres).</translation>
    </message>
    <message>
        <source>The value %1 does not fit field %2.</source>
        <translation>El valor %1 no cabe en el campo %2.</translation>
    </message>
    <message>
        <source>Field %1 cannot be written.</source>
        <translation>No se puede escribir el campo %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for field %2.</source>
        <translation>«%1» no es un valor válido para el campo %2.</translation>
    </message>
    <message>
        <source>The table is not open.</source>
        <translation>La tabla no está abierta.</translation>
    </message>
    <message>
        <source>The table has no such field.</source>
        <translation>La tabla no tiene ese campo.</translation>
    </message>
    <message>
        <source>The table is not in edit or append mode.</source>
        <translation>La tabla no está en modo de edición ni de adición.</translation>
    </message>
    <message>
        <source>The table %1 holds too many records.</source>
        <translation>La tabla %1 contiene demasiados registros.</translation>
    </message>
    <message>
        <source>The table %1 does not exist.</source>
        <translation>La tabla %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot open the table %1: %2</source>
        <translation>No se puede abrir la tabla %1: %2</translation>
    </message>
    <message>
        <source>The table %1 is in use: this program has it open already.</source>
        <translation>La tabla %1 está en uso: este programa ya la tiene abierta.</translation>
    </message>
    <message>
        <source>The table %1 is in use by another program.</source>
        <translation>La tabla %1 está en uso por otro programa.</translation>
    </message>
    <message>
        <source>The changes to the current record could not be saved: %1</source>
        <translation>No se pudieron guardar los cambios del registro actual: %1</translation>
    </message>
    <message>
        <source>The memo file of the table is not open.</source>
        <translation>El archivo memo de la tabla no está abierto.</translation>
    </message>
    <message>
        <source>Record %1: the value of field %2 is damaged and reads as empty.</source>
        <translation>Registro %1: el valor del campo %2 está dañado y se lee como vacío.</translation>
    </message>
    <message>
        <source>Field %1 cannot hold the characters %2: the table stores text in %3, which lacks them.</source>
        <translation>El campo %1 no puede contener los caracteres %2: la tabla guarda el texto en %3, que no los tiene.</translation>
    </message>
    <message>
        <source>Field %1 holds no binary data.</source>
        <translation>El campo %1 no contiene datos binarios.</translation>
    </message>
    <message>
        <source>Record %1 does not exist.</source>
        <translation>El registro %1 no existe.</translation>
    </message>
    <message>
        <source>Record %1 is deleted.</source>
        <translation>El registro %1 está eliminado.</translation>
    </message>
    <message>
        <source>The table %1 is open for reading only.</source>
        <translation>La tabla %1 está abierta solo para lectura.</translation>
    </message>
    <message>
        <source>The table %1 is full.</source>
        <translation>La tabla %1 está llena.</translation>
    </message>
    <message>
        <source>Cannot write the table %1: %2</source>
        <translation>No se puede escribir la tabla %1: %2</translation>
    </message>
    <message>
        <source>There is no record to delete.</source>
        <translation>No hay ningún registro que eliminar.</translation>
    </message>
    <message>
        <source>The filter &quot;%1&quot; is not a logical expression.</source>
        <translation>El filtro «%1» no es una expresión lógica.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a logical expression.</source>
        <translation>«%1» no es una expresión lógica.</translation>
    </message>
    <message>
        <source>There is no current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <source>An order needs a name.</source>
        <translation>Un orden necesita un nombre.</translation>
    </message>
    <message>
        <source>Cannot create the order on &quot;%1&quot;: %2</source>
        <translation>No se puede crear el orden sobre «%1»: %2</translation>
    </message>
    <message>
        <source>There is no custom order named %1.</source>
        <translation>No hay ningún orden personalizado llamado %1.</translation>
    </message>
    <message>
        <source>There is no order named %1.</source>
        <translation>No hay ningún orden llamado %1.</translation>
    </message>
    <message>
        <source>Cannot pack the table %1.</source>
        <translation>No se puede compactar la tabla %1.</translation>
    </message>
    <message>
        <source>Invalid field definition &quot;%1&quot;: %2</source>
        <translation>Definición de campo no válida «%1»: %2</translation>
    </message>
    <message>
        <source>the type is missing</source>
        <translation>falta el tipo</translation>
    </message>
    <message>
        <source>unknown type %1</source>
        <translation>tipo desconocido %1</translation>
    </message>
    <message>
        <source>invalid position %1</source>
        <translation>posición no válida %1</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>«%1» inesperado</translation>
    </message>
    <message>
        <source>a length without a type</source>
        <translation>una longitud sin tipo</translation>
    </message>
    <message>
        <source>a character field needs a length</source>
        <translation>un campo de caracteres necesita una longitud</translation>
    </message>
    <message>
        <source>Invalid field name &quot;%1&quot; in &quot;%2&quot;.</source>
        <translation>Nombre de campo no válido «%1» en «%2».</translation>
    </message>
    <message>
        <source>Invalid field change &quot;%1&quot;: the new name is missing.</source>
        <translation>Cambio de campo no válido «%1»: falta el nombre nuevo.</translation>
    </message>
    <message>
        <source>Cannot open the memo file %1: %2</source>
        <translation>No se puede abrir el archivo memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (too short).</source>
        <translation>El archivo memo %1 está dañado (demasiado corto).</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (block size 0).</source>
        <translation>El archivo memo %1 está dañado (tamaño de bloque 0).</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1: %2</source>
        <translation>No se puede crear el archivo memo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the memo file %1: %2</source>
        <translation>No se puede escribir el archivo memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 lies outside it).</source>
        <translation>El archivo memo %1 está dañado (la entrada %2 queda fuera de él).</translation>
    </message>
    <message>
        <source>Cannot read the memo file %1: %2</source>
        <translation>No se puede leer el archivo memo %1: %2</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 is longer than the file).</source>
        <translation>El archivo memo %1 está dañado (la entrada %2 es más larga que el archivo).</translation>
    </message>
    <message>
        <source>The memo file is not open.</source>
        <translation>El archivo memo no está abierto.</translation>
    </message>
    <message>
        <source>The memo file %1 is damaged (entry %2 has no header).</source>
        <translation>El archivo memo %1 está dañado (la entrada %2 no tiene encabezado).</translation>
    </message>
    <message>
        <source>The memo file cannot be written.</source>
        <translation>No se puede escribir el archivo memo.</translation>
    </message>
    <message>
        <source>The memo file %1 would grow beyond 2 GB.</source>
        <translation>El archivo memo %1 superaría los 2 GB.</translation>
    </message>
    <message>
        <source>Cannot create the table %1.</source>
        <translation>No se puede crear la tabla %1.</translation>
    </message>
    <message>
        <source>Cannot create the memo file %1.</source>
        <translation>No se puede crear el archivo memo %1.</translation>
    </message>
    <message>
        <source>The table has no field %1 to delete.</source>
        <translation>La tabla no tiene ningún campo %1 que eliminar.</translation>
    </message>
    <message>
        <source>The table has no field %1 to change.</source>
        <translation>La tabla no tiene ningún campo %1 que modificar.</translation>
    </message>
    <message>
        <source>Cannot read the table %1: %2</source>
        <translation>No se puede leer la tabla %1: %2</translation>
    </message>
    <message>
        <source>The table %1 cannot be read. %2</source>
        <translation>No se puede leer la tabla %1. %2</translation>
    </message>
    <message>
        <source>The memo file of the table %1 is missing.</source>
        <translation>Falta el archivo memo de la tabla %1.</translation>
    </message>
    <message>
        <source>Cannot create the table file %1: %2</source>
        <translation>No se puede crear el archivo de tabla %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the table file %1: %2</source>
        <translation>No se puede escribir el archivo de tabla %1: %2</translation>
    </message>
    <message>
        <source>Record %1, field %2: %3</source>
        <translation>Registro %1, campo %2: %3</translation>
    </message>
    <message>
        <source>The work was stopped; the table is unchanged.</source>
        <translation>Se detuvo el trabajo; la tabla no ha cambiado.</translation>
    </message>
    <message>
        <source>Cannot replace the table file %1.</source>
        <translation>No se puede reemplazar el archivo de tabla %1.</translation>
    </message>
    <message>
        <source>Cannot replace the memo file %1.</source>
        <translation>No se puede reemplazar el archivo memo %1.</translation>
    </message>
    <message>
        <source>Cannot put the new table file in place of %1.</source>
        <translation>No se puede poner el nuevo archivo de tabla en lugar de %1.</translation>
    </message>
    <message>
        <source>Cannot put the new memo file in place of %1.</source>
        <translation>No se puede poner el nuevo archivo memo en lugar de %1.</translation>
    </message>
    <message>
        <source>The text starting at position %1 has no closing quote.</source>
        <translation>El texto que empieza en la posición %1 no tiene comilla de cierre.</translation>
    </message>
    <message>
        <source>Invalid number at position %1.</source>
        <translation>Número no válido en la posición %1.</translation>
    </message>
    <message>
        <source>Unexpected &quot;.&quot; at position %1.</source>
        <translation>«.» inesperado en la posición %1.</translation>
    </message>
    <message>
        <source>Unexpected character &quot;%1&quot; at position %2.</source>
        <translation>Carácter «%1» inesperado en la posición %2.</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot; at position %2.</source>
        <translation>«%1» inesperado en la posición %2.</translation>
    </message>
    <message>
        <source>end of the expression</source>
        <translation>fin de la expresión</translation>
    </message>
    <message>
        <source>Operator/operand type mismatch at position %1.</source>
        <translation>Tipos de operador y operando incompatibles en la posición %1.</translation>
    </message>
    <message>
        <source>A closing parenthesis is missing at position %1.</source>
        <translation>Falta un paréntesis de cierre en la posición %1.</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot; at position %2.</source>
        <translation>Campo «%1» desconocido en la posición %2.</translation>
    </message>
    <message>
        <source>Unknown function &quot;%1&quot; at position %2.</source>
        <translation>Función «%1» desconocida en la posición %2.</translation>
    </message>
    <message>
        <source>Wrong number of arguments for %1 at position %2.</source>
        <translation>Número de argumentos incorrecto para %1 en la posición %2.</translation>
    </message>
    <message>
        <source>Function argument value, type, or count is invalid for %1 at position %2.</source>
        <translation>Valor, tipo o número de argumentos no válido para %1 en la posición %2.</translation>
    </message>
    <message>
        <source>The expression is empty.</source>
        <translation>La expresión está vacía.</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file ends inside a quoted cell that begins on line %1.</source>
        <translation>El archivo termina dentro de una celda entre comillas que empieza en la línea %1.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds a cell of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>La línea %1 contiene una celda de más de %n carácter, más de lo que el programa lee de una celda.</numerusform>
            <numerusform>La línea %1 contiene una celda de más de %n caracteres, más de lo que el programa lee de una celda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1 holds more than %n cells, more than the program reads from one line.</source>
        <translation>
            <numerusform>La línea %1 contiene más de %n celda, más de lo que el programa lee de una línea.</numerusform>
            <numerusform>La línea %1 contiene más de %n celdas, más de lo que el programa lee de una línea.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>The file holds a header row and no row below it: the project has no case.</source>
        <translation>El archivo contiene una fila de encabezado y ninguna fila debajo: el proyecto no tiene casos.</translation>
    </message>
    <message>
        <source>Reading definition</source>
        <translation>Leyendo la definición</translation>
    </message>
    <message>
        <source>The file holds no header row.</source>
        <translation>El archivo no contiene ninguna fila de encabezado.</translation>
    </message>
    <message>
        <source>First pass</source>
        <translation>Primera pasada</translation>
    </message>
    <message>
        <source>The header row names no column.</source>
        <translation>La fila de encabezado no nombra ninguna columna.</translation>
    </message>
    <message>
        <source>Fixing variable names</source>
        <translation>Corrigiendo los nombres de variables</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Creación del archivo</translation>
    </message>
    <message>
        <source>Second pass</source>
        <translation>Segunda pasada</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>No se puede guardar la línea %1: %2</translation>
    </message>
    <message>
        <source>Storing data file</source>
        <translation>Guardando el archivo de datos</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Loading the data file</source>
        <translation>Cargando el archivo de datos</translation>
    </message>
    <message>
        <source>The file %1 is not a text file.</source>
        <translation>El archivo %1 no es un archivo de texto.</translation>
    </message>
    <message>
        <source>Number of variables: %1</source>
        <translation>Número de variables: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rows had more cells than the header row; their extra cells were left out.</source>
        <translation>
            <numerusform>%n fila tenía más celdas que la fila de encabezado; sus celdas sobrantes se omitieron.</numerusform>
            <numerusform>%n filas tenían más celdas que la fila de encabezado; sus celdas sobrantes se omitieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Column %1 of the header row is named by more than %n characters, more than a variable&apos;s name and description take.</source>
        <translation>
            <numerusform>La columna %1 de la fila de encabezado tiene un nombre de más de %n carácter, más de lo que admiten el nombre y la descripción de una variable.</numerusform>
            <numerusform>La columna %1 de la fila de encabezado tiene un nombre de más de %n caracteres, más de lo que admiten el nombre y la descripción de una variable.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>No se puede crear el archivo de datos: %1</translation>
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
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>The document %1 of this case could not be read whole:</source>
        <translation>No se pudo leer completo el documento %1 de este caso:</translation>
    </message>
    <message>
        <source>Edit it anyway? Saving will replace the stored document with what is shown. Choose No to keep it read-only.</source>
        <translation>¿Editarlo de todos modos? Al guardar, el documento almacenado se sustituirá por lo que se muestra. Elija No para mantenerlo en solo lectura.</translation>
    </message>
    <message>
        <source> Par %1, Col %2  </source>
        <translation> Pár. %1, Col. %2  </translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Case %1 is no longer in the project.</source>
        <translation>El caso %1 ya no está en el proyecto.</translation>
    </message>
    <message>
        <source>The document variable %1 is no longer in the project.</source>
        <translation>La variable de tipo documento %1 ya no está en el proyecto.</translation>
    </message>
    <message>
        <source>Coded text</source>
        <translation>Texto codificado</translation>
    </message>
    <message>
        <source>Coded Text</source>
        <translation>Texto codificado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Dim text</source>
        <translation>Atenuar el texto</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Ocultar el texto</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Enmascarar el texto</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Colores de los códigos</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Remove all graphics</source>
        <translation>Quitar todos los elementos gráficos</translation>
    </message>
    <message>
        <source>Move text</source>
        <translation>Mover texto</translation>
    </message>
    <message>
        <source>Fix Paragraph</source>
        <translation>Corregir párrafo</translation>
    </message>
    <message>
        <source>Code as</source>
        <translation>Codificar como</translation>
    </message>
    <message>
        <source>The document could not be written into its case:</source>
        <translation>No se pudo guardar el documento en su caso:</translation>
    </message>
    <message>
        <source>Editing documents</source>
        <translation>Editando documentos</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>¿Está seguro de que desea quitar todos los elementos gráficos de todos los documentos?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Párrafo...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Borde...</translation>
    </message>
    <message>
        <source>Tab Stops...</source>
        <translation>Tabulaciones...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Viñetas...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <source>Search string not found!</source>
        <translation>¡No se encontró la cadena de búsqueda!</translation>
    </message>
    <message>
        <source>The document of this case could not be written:</source>
        <translation>No se pudo guardar el documento de este caso:</translation>
    </message>
    <message>
        <source>Replace All stopped: a document could not be written.</source>
        <translation>Se detuvo &quot;Reemplazar todo&quot;: no se pudo guardar un documento.</translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be written:</source>
        <translation>
            <numerusform>No se pudo escribir %n documento:</numerusform>
            <numerusform>No se pudieron escribir %n documentos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read whole and were left as they were.</source>
        <translation>
            <numerusform>%n documento no se pudo leer entero y se dejó como estaba.</numerusform>
            <numerusform>%n documentos no se pudieron leer enteros y se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %2 cases; %n documents had been changed.</source>
        <translation>
            <numerusform>Detenido tras %1 de %2 casos; se había cambiado %n documento.</numerusform>
            <numerusform>Detenido tras %1 de %2 casos; se habían cambiado %n documentos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n sustitución</numerusform>
            <numerusform>%n sustituciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be changed.</source>
        <translation>
            <numerusform>No se pudo cambiar %n documento.</numerusform>
            <numerusform>No se pudieron cambiar %n documentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Revisar la ortografía</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Spell check: %1</source>
        <translation>Revisar la ortografía: %1</translation>
    </message>
</context>
<context>
    <name>DocumentConversion</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is too large to be imported.</source>
        <translation>El archivo es demasiado grande para importarlo.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>El archivo no contiene texto.</translation>
    </message>
    <message>
        <source>The file is no readable RTF.</source>
        <translation>El archivo no es un RTF legible.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>No se pudo crear una carpeta temporal para la conversión.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the file.</source>
        <translation>LibreOffice no pudo convertir el archivo.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is %2.</source>
        <translation>%1 no es un archivo de texto: es %2.</translation>
    </message>
    <message>
        <source>The import was stopped.</source>
        <translation>Se detuvo la importación.</translation>
    </message>
    <message>
        <source>The PDF file holds no text (only pictures, or nothing).</source>
        <translation>El archivo PDF no contiene texto (solo imágenes o nada).</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>No hay ningún documento en el que cargar el contenido.</translation>
    </message>
    <message>
        <source>A picture is no document.</source>
        <translation>Una imagen no es un documento.</translation>
    </message>
    <message>
        <source>Files of this kind cannot be imported.</source>
        <translation>No se pueden importar archivos de este tipo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The RTF text is damaged and could not be read whole: %1</source>
        <translation>El texto RTF está dañado y no se pudo leer completo: %1</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
</context>
<context>
    <name>DocumentConversions</name>
    <message>
        <source>Computing data</source>
        <translation>Calculando los datos</translation>
    </message>
    <message>
        <source>%1 is no document variable.</source>
        <translation>%1 no es una variable de tipo documento.</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nombre de variable no válido</translation>
    </message>
    <message>
        <source>Cannot store documents in variable %1</source>
        <translation>No se pueden guardar documentos en la variable %1</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>No existe la variable %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
</context>
<context>
    <name>DocumentExport</name>
    <message>
        <source>One of the files to export already exists in %1.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Uno de los archivos que se van a exportar ya existe en %1.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>case %1 could not be read: %2</source>
        <translation>no se pudo leer el caso %1: %2</translation>
    </message>
    <message>
        <source>the document of case %1 could not be read: %2</source>
        <translation>no se pudo leer el documento del caso %1: %2</translation>
    </message>
    <message>
        <source>One file could not be written:</source>
        <translation>No se pudo escribir un archivo:</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files to export already exist in %1.<byte value="xd"/>
Do you want to replace them?</source>
        <translation>
            <numerusform>%n de los archivos que se van a exportar ya existe en %1.<byte value="xd"/>
¿Desea reemplazarlo?</numerusform>
            <numerusform>%n de los archivos que se van a exportar ya existen en %1.<byte value="xd"/>
¿Desea reemplazarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The export was stopped after %1 of %n cases; the files written until then were kept: %2.</source>
        <translation>
            <numerusform>La exportación se detuvo tras %1 de %n caso; se conservaron los archivos escritos hasta entonces: %2.</numerusform>
            <numerusform>La exportación se detuvo tras %1 de %n casos; se conservaron los archivos escritos hasta entonces: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be written; the first:</source>
        <translation>
            <numerusform>No se pudo escribir %n archivo; el primero:</numerusform>
            <numerusform>No se pudieron escribir %n archivos; el primero:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFilesController</name>
    <message>
        <source>Document File</source>
        <translation>Archivo del documento</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Documents...</source>
        <translation>Documentos...</translation>
    </message>
    <message>
        <source>Cannot drop more than one document</source>
        <translation>No se puede soltar más de un documento</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extensión de archivo desconocida</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>¿Desea reemplazar la imagen existente?</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>¡No se puede importar %1!</translation>
    </message>
    <message>
        <source>Rich Text (*.rtf);;HTML (*.htm *.html);;Text (*.txt)</source>
        <translation>Texto enriquecido (*.rtf);;HTML (*.htm *.html);;Texto (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing document in %1?</source>
        <translation>¿Desea reemplazar el documento existente en %1?</translation>
    </message>
</context>
<context>
    <name>DocumentFindReplace</name>
    <message>
        <source>Search string not found!</source>
        <translation>¡No se encontró la cadena de búsqueda!</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements</source>
        <translation>
            <numerusform>%n sustitución</numerusform>
            <numerusform>%n sustituciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFormats</name>
    <message>
        <source>There is no document to read into.</source>
        <translation>No hay ningún documento en el que cargar el contenido.</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>No se puede guardar la configuración del nuevo proyecto.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>No se puede crear la tabla de imágenes del nuevo proyecto: %1</translation>
    </message>
    <message>
        <source>No file could be imported: no project was made.</source>
        <translation>No se pudo importar ningún archivo: no se creó ningún proyecto.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>The project has no image variable.</source>
        <translation>El proyecto no tiene ninguna variable de tipo imagen.</translation>
    </message>
    <message>
        <source>The project has no document variable.</source>
        <translation>El proyecto no tiene ninguna variable de tipo documento.</translation>
    </message>
    <message>
        <source>%1 of %2 - Extracting &quot;%3&quot;</source>
        <translation>%1 de %2 - Extrayendo &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>The following %n files could not be imported:</source>
        <translation>
            <numerusform>No se pudo importar %n archivo:</numerusform>
            <numerusform>No se pudieron importar los siguientes %n archivos:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentToolBar</name>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Revisar la ortografía</translation>
    </message>
    <message>
        <source>Create table</source>
        <translation>Crear tabla</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Disminuir sangría</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed for the interface language or for English: spell checking is off.</source>
        <translation>No hay ningún diccionario ortográfico instalado para el idioma de la interfaz ni para el inglés: la revisión ortográfica está desactivada.</translation>
    </message>
    <message>
        <source>No spelling dictionary could be read.</source>
        <translation>No se ha podido leer ningún diccionario ortográfico.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
</context>
<context>
    <name>EpubBook</name>
    <message>
        <source>The book is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>El libro es demasiado grande: sus partes descomprimidas superan lo que el programa lee de un archivo de este tamaño.</translation>
    </message>
    <message>
        <source>The file is no EPUB book.</source>
        <translation>El archivo no es un libro EPUB.</translation>
    </message>
    <message>
        <source>The book names no package document.</source>
        <translation>El libro no indica ningún documento de paquete.</translation>
    </message>
    <message>
        <source>The book has too many parts.</source>
        <translation>El libro tiene demasiadas partes.</translation>
    </message>
    <message>
        <source>The book&apos;s reading order is empty.</source>
        <translation>El orden de lectura del libro está vacío.</translation>
    </message>
    <message>
        <source>The book lacks its part %1.</source>
        <translation>Al libro le falta la parte %1.</translation>
    </message>
    <message>
        <source>The book is damaged: %1</source>
        <translation>El libro está dañado: %1</translation>
    </message>
    <message>
        <source>The book cannot be opened: %1</source>
        <translation>No se puede abrir el libro: %1</translation>
    </message>
    <message>
        <source>The book&apos;s package document is damaged: %1</source>
        <translation>El documento de paquete del libro está dañado: %1</translation>
    </message>
    <message>
        <source>The book refers to a part outside itself: %1</source>
        <translation>El libro remite a una parte situada fuera de él: %1</translation>
    </message>
</context>
<context>
    <name>Ethnograph</name>
    <message>
        <source>The folder %1 holds no numbered-lines file (.NUM).</source>
        <translation>La carpeta %1 no contiene ningún archivo de líneas numeradas (.NUM).</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>No se puede guardar el documento %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole line and were left out.</source>
        <translation>
            <numerusform>%1: %n byte final no forma una línea completa y se omitió.</numerusform>
            <numerusform>%1: los últimos %n bytes no forman una línea completa y se omitieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the last %n bytes make no whole segment and were left out.</source>
        <translation>
            <numerusform>%1: %n byte final no forma un segmento completo y se omitió.</numerusform>
            <numerusform>%1: los últimos %n bytes no forman un segmento completo y se omitieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 on lines %3 to %4 (the document has %n lines)</source>
        <translation>
            <numerusform>%1: %2 en las líneas %3 a %4 (el documento tiene %n línea)</numerusform>
            <numerusform>%1: %2 en las líneas %3 a %4 (el documento tiene %n líneas)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportGridToSpss</name>
    <message>
        <source>Error exporting file</source>
        <translation>Error al exportar el archivo</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>una imagen PNG</translation>
    </message>
    <message>
        <source>a JPEG picture</source>
        <translation>una imagen JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>una imagen GIF</translation>
    </message>
    <message>
        <source>an Office 97-2003 file (Word, Excel or PowerPoint)</source>
        <translation>un archivo de Office 97-2003 (Word, Excel o PowerPoint)</translation>
    </message>
    <message>
        <source>an SQLite database</source>
        <translation>una base de datos SQLite</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>un archivo comprimido RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>un archivo comprimido 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>un archivo comprimido gzip</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>un documento RTF</translation>
    </message>
    <message>
        <source>a comma-separated table</source>
        <translation>una tabla separada por comas</translation>
    </message>
    <message>
        <source>a tab-separated table</source>
        <translation>una tabla separada por tabulaciones</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
    <message>
        <source>an Excel workbook</source>
        <translation>un libro de Excel</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet</source>
        <translation>una hoja de cálculo OpenDocument</translation>
    </message>
    <message>
        <source>a Word document</source>
        <translation>un documento de Word</translation>
    </message>
    <message>
        <source>an OpenDocument text</source>
        <translation>un texto OpenDocument</translation>
    </message>
    <message>
        <source>a PowerPoint presentation</source>
        <translation>una presentación de PowerPoint</translation>
    </message>
    <message>
        <source>an EPUB book</source>
        <translation>un libro EPUB</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>una página web</translation>
    </message>
    <message>
        <source>an XML file</source>
        <translation>un archivo XML</translation>
    </message>
    <message>
        <source>an SPSS data file</source>
        <translation>un archivo de datos SPSS</translation>
    </message>
    <message>
        <source>a Stata data file</source>
        <translation>un archivo de datos Stata</translation>
    </message>
    <message>
        <source>a DBF table</source>
        <translation>una tabla DBF</translation>
    </message>
    <message>
        <source>an Access database</source>
        <translation>una base de datos Access</translation>
    </message>
    <message>
        <source>a Triple-S survey file</source>
        <translation>un archivo de encuesta Triple-S</translation>
    </message>
    <message>
        <source>a RIS reference file</source>
        <translation>un archivo de referencias RIS</translation>
    </message>
    <message>
        <source>a REFI-QDA project</source>
        <translation>un proyecto REFI-QDA</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>un archivo comprimido ZIP</translation>
    </message>
    <message>
        <source>a binary file</source>
        <translation>un archivo binario</translation>
    </message>
</context>
<context>
    <name>FontFormatDialog</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superíndice</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Resaltado:</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>GridOutput</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The table has more rows or columns than an Excel 2007 file holds.</source>
        <translation>La tabla tiene más filas o columnas de las que admite un archivo de Excel 2007.</translation>
    </message>
    <message>
        <source>Cannot create the file %1.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>The table has more than 65,536 rows or 256 columns, more than an Excel 97-2003 file holds. Save it as Excel 2007 instead.</source>
        <translation>La tabla tiene más de 65.536 filas o 256 columnas, más de lo que admite un archivo de Excel 97-2003. Guárdela en formato Excel 2007.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Sorting &amp; Resizing Grid</source>
        <translation>Ordenación &amp; ajuste de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tessera Help</source>
        <translation>Ayuda de Tessera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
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
        <translation>%1 (caso %2): %3</translation>
    </message>
    <message>
        <source>the coded area of the picture cannot be read</source>
        <translation>no se puede leer el área codificada de la imagen</translation>
    </message>
    <message>
        <source>the coded area cannot be stored: %1</source>
        <translation>no se puede guardar el área codificada: %1</translation>
    </message>
</context>
<context>
    <name>HitListWindow</name>
    <message>
        <source>Code selected hit</source>
        <translation>Codificar el resultado seleccionado</translation>
    </message>
    <message>
        <source>Code all hits</source>
        <translation>Codificar todos los resultados</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multilínea</translation>
    </message>
    <message>
        <source>Hit not found: %1</source>
        <translation>Resultado no encontrado: %1</translation>
    </message>
    <message>
        <source>The hit was not coded.</source>
        <translation>El resultado no se ha codificado.</translation>
    </message>
    <message>
        <source>Coding...</source>
        <translation>Codificando...</translation>
    </message>
    <message numerus="yes">
        <source>The search was stopped after %n cases: %1</source>
        <translation>
            <numerusform>La búsqueda se detuvo tras %n caso: %1</numerusform>
            <numerusform>La búsqueda se detuvo tras %n casos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits found so far.</source>
        <translation>
            <numerusform>%n resultado encontrado hasta ahora.</numerusform>
            <numerusform>%n resultados encontrados hasta ahora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HitTableSearch</name>
    <message>
        <source>Search table</source>
        <translation>Buscar en la tabla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Find next occurence</source>
        <translation>Buscar la siguiente coincidencia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Find previous occurence</source>
        <translation>Buscar la coincidencia anterior</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>(%1 de %2)</translation>
    </message>
</context>
<context>
    <name>HyperResearch</name>
    <message>
        <source>The number of annotations &quot;%1&quot; is not a number: the annotations are left out.</source>
        <translation>El número de anotaciones &quot;%1&quot; no es un número: se omiten las anotaciones.</translation>
    </message>
    <message numerus="yes">
        <source>The file ends after %n of its annotations.</source>
        <translation>
            <numerusform>El archivo termina después de %n de sus anotaciones.</numerusform>
            <numerusform>El archivo termina después de %n de sus anotaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: the position &quot;%3&quot; of %4 cannot be read</source>
        <translation>%1, %2: no se puede leer la posición &quot;%3&quot; de %4</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>%1: a text coding of %2 on a picture is not placed</source>
        <translation>%1: una codificación de texto de %2 en una imagen no se ha colocado</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>%1: a picture coding of %2 on a text is not placed</source>
        <translation>%1: una codificación de imagen de %2 en un texto no se ha colocado</translation>
    </message>
    <message>
        <source>%1: %2 at %3 lies outside the document</source>
        <translation>%1: %2 en %3 queda fuera del documento</translation>
    </message>
    <message>
        <source>Cannot match segment</source>
        <translation>No se puede emparejar el segmento</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>No se puede guardar el documento %1: %2</translation>
    </message>
    <message>
        <source>None of the study&apos;s sources could be imported: no project was made.</source>
        <translation>No se pudo importar ninguna de las fuentes del estudio: no se ha creado ningún proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2: the source file was not found; %n codings not placed</source>
        <translation>
            <numerusform>%1, %2: no se encontró el archivo de origen; %n codificación sin colocar</numerusform>
            <numerusform>%1, %2: no se encontró el archivo de origen; %n codificaciones sin colocar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n codings not placed</source>
        <translation>
            <numerusform>%1: %n codificación sin colocar</numerusform>
            <numerusform>%1: %n codificaciones sin colocar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageStore</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is no picture this program reads.</source>
        <translation>El archivo no es una imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <source>The picture could not be converted.</source>
        <translation>No se pudo convertir la imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>¡No se puede importar %1!</translation>
    </message>
    <message>
        <source>The picture table is not open.</source>
        <translation>La tabla de imágenes no está abierta.</translation>
    </message>
    <message>
        <source>No picture is current.</source>
        <translation>No hay ninguna imagen actual.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Categoría: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Código: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Fecha: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Codificador: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Comentario: &lt;/B&gt;%1</translation>
    </message>
</context>
<context>
    <name>ImportDispatch</name>
    <message>
        <source>Unknown file extension</source>
        <translation>Extensión de archivo desconocida</translation>
    </message>
    <message>
        <source>The import of %1</source>
        <translation>La importación de %1</translation>
    </message>
    <message>
        <source>The file %1 could not be imported.</source>
        <translation>No se pudo importar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSupport</name>
    <message>
        <source>The picture table of the new project cannot be made: %1</source>
        <translation>No se puede crear la tabla de imágenes del nuevo proyecto: %1</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>No se puede importar %1: %2</translation>
    </message>
    <message>
        <source>The codings of %1 cannot be stored: %2</source>
        <translation>No se pueden guardar las codificaciones de %1: %2</translation>
    </message>
    <message>
        <source>Not everything could be imported:</source>
        <translation>No se ha podido importar todo:</translation>
    </message>
    <message>
        <source>The document&apos;s external entity %1 (%2) was not read.</source>
        <translation>No se ha leído la entidad externa %1 (%2) del documento.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be read (%2 bytes).</source>
        <translation>%1 es demasiado grande para leerlo (%2 bytes).</translation>
    </message>
    <message>
        <source>The file is not well-formed XML: %1 (line %2)</source>
        <translation>El archivo no es un XML bien formado: %1 (línea %2)</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>No se puede crear el archivo de datos: %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is too large to be a settings file.</source>
        <translation>El archivo de configuración %1 es demasiado grande para ser un archivo de configuración.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2</source>
        <translation>No se puede leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
</context>
<context>
    <name>LabelOrder</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>The labels could not be put in this order.</source>
        <translation>No se pudieron ordenar las etiquetas de esta manera.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calculando datos</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>No se pudieron escribir los casos.</translation>
    </message>
</context>
<context>
    <name>LanguageController</name>
    <message>
        <source>Problem initializing language file</source>
        <translation>Problema al inicializar el archivo de idioma</translation>
    </message>
</context>
<context>
    <name>LaunchersController</name>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtro...</translation>
    </message>
    <message>
        <source>Code Filter...</source>
        <translation>Filtro de códigos...</translation>
    </message>
    <message>
        <source>Filter Cases...</source>
        <translation>Filtrar casos...</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Gráfico...</translation>
    </message>
    <message>
        <source>Text Retrieval...</source>
        <translation>Búsqueda de texto...</translation>
    </message>
    <message>
        <source>Coding Retrieval...</source>
        <translation>Recuperación de códigos...</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>List Comments...</source>
        <translation>Listar comentarios...</translation>
    </message>
    <message>
        <source>Coding Overview</source>
        <translation>Vista general de codificaciones</translation>
    </message>
    <message>
        <source>Coding Frequency...</source>
        <translation>Frecuencia de códigos...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Tessera Home Page</source>
        <translation>Página principal de Tessera</translation>
    </message>
    <message>
        <source>Norvane Research Home Page</source>
        <translation>Página principal de Norvane Research</translation>
    </message>
    <message>
        <source>What&apos;s New in v5.0...</source>
        <translation>Novedades de la v5.0...</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Actualización por Internet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>No code to retrieve!</source>
        <translation>¡No hay ningún código que recuperar!</translation>
    </message>
    <message>
        <source>Document Overview</source>
        <translation>Vista general del documento</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tessera 5 already running!</source>
        <translation>¡Tessera 5 ya se está ejecutando!</translation>
    </message>
</context>
<context>
    <name>MainWindowServices</name>
    <message>
        <source>Codings cannot be removed here.</source>
        <translation>Las codificaciones no se pueden quitar aquí.</translation>
    </message>
    <message>
        <source>Pictures cannot be coded here.</source>
        <translation>Las imágenes no se pueden codificar aquí.</translation>
    </message>
</context>
<context>
    <name>MarkLayout</name>
    <message>
        <source>time stamp: </source>
        <translation>marca de tiempo: </translation>
    </message>
    <message>
        <source>another case</source>
        <translation>otro caso</translation>
    </message>
    <message>
        <source>code mark</source>
        <translation>marca de código</translation>
    </message>
    <message>
        <source>a text location</source>
        <translation>una posición del texto</translation>
    </message>
    <message>
        <source>&lt;B&gt;Category: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Categoría: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Code: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Código: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Date: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Fecha: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Coder: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Codificador: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Comment: &lt;/B&gt;%1</source>
        <translation>&lt;B&gt;Comentario: &lt;/B&gt;%1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Coder: %1</source>
        <translation>Codificador: %1</translation>
    </message>
    <message>
        <source>web page: %1</source>
        <translation>página web: %1</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>archivo: %1</translation>
    </message>
    <message>
        <source>geographic location: %1</source>
        <translation>ubicación geográfica: %1</translation>
    </message>
    <message>
        <source>&lt;B&gt;Latitude: &lt;/B&gt;%1&lt;B&gt;     Longitude: &lt;/B&gt;%2</source>
        <translation>&lt;B&gt;Latitud: &lt;/B&gt;%1&lt;B&gt;     Longitud: &lt;/B&gt;%2</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;CTRL + click&lt;/B&gt; to jump to %1</source>
        <translation>Pulse &lt;B&gt;CTRL + clic&lt;/B&gt; para ir a %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>%1 could not be finished: there was not enough memory. Nothing was changed.</source>
        <translation>%1 no se pudo completar: no había memoria suficiente. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>%1 could not be finished: an unexpected error occurred. Nothing was changed.</source>
        <translation>%1 no se pudo completar: se produjo un error inesperado. No se ha modificado nada.</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>There is nothing to draw.</source>
        <translation>No hay nada que dibujar.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>N6</name>
    <message>
        <source>%1: passage (%2 . %3) of %4</source>
        <translation>%1: pasaje (%2 . %3) de %4</translation>
    </message>
    <message>
        <source>Reading the N6 project</source>
        <translation>Leyendo el proyecto N6</translation>
    </message>
    <message>
        <source>The N6 project has no document list (DATABASE\DOCSYS) beside %1.</source>
        <translation>El proyecto N6 no tiene lista de documentos (DATABASE\DOCSYS) junto a %1.</translation>
    </message>
    <message>
        <source>The index system (DATABASE\IndexSys) cannot be read: no codes were imported. %1</source>
        <translation>No se puede leer el sistema de índices (DATABASE\IndexSys): no se ha importado ningún código. %1</translation>
    </message>
    <message>
        <source>%1: its memo %2 is missing</source>
        <translation>%1: falta su nota %2</translation>
    </message>
    <message>
        <source>Document %1: its file %2 is missing</source>
        <translation>Documento %1: falta su archivo %2</translation>
    </message>
    <message>
        <source>The N6 project lists no document whose file is there.</source>
        <translation>El proyecto N6 no incluye ningún documento cuyo archivo esté presente.</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Document %1: %2</source>
        <translation>Documento %1: %2</translation>
    </message>
    <message>
        <source>Document %1 could not be read whole: %2</source>
        <translation>No se pudo leer el documento %1 completo: %2</translation>
    </message>
    <message>
        <source>Document %1 is listed more than once: its passages went to its first case</source>
        <translation>El documento %1 aparece más de una vez: sus pasajes se asignaron a su primer caso</translation>
    </message>
    <message>
        <source>the document has no text units</source>
        <translation>el documento no tiene unidades de texto</translation>
    </message>
    <message>
        <source>its units are no numbers</source>
        <translation>sus unidades no son números</translation>
    </message>
    <message>
        <source>its last unit comes before its first</source>
        <translation>su última unidad está antes de la primera</translation>
    </message>
    <message>
        <source>beyond the units that could be read</source>
        <translation>más allá de las unidades que se pudieron leer</translation>
    </message>
    <message>
        <source>beyond the end of the document&apos;s text</source>
        <translation>más allá del final del texto del documento</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>No se puede guardar el documento %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>beyond the document&apos;s %n units</source>
        <translation>
            <numerusform>más allá del documento, que tiene %n unidad</numerusform>
            <numerusform>más allá del documento, que tiene %n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no such document was imported</source>
        <translation>%1: no se importó ningún documento con ese nombre</translation>
    </message>
</context>
<context>
    <name>NVivo</name>
    <message>
        <source>Documents folder not found!</source>
        <translation>¡No se encontró la carpeta Documents!</translation>
    </message>
    <message>
        <source>Nodes folder not found!</source>
        <translation>¡No se encontró la carpeta Nodes!</translation>
    </message>
    <message>
        <source>Importation of %1 failed!</source>
        <translation>¡Error al importar %1!</translation>
    </message>
    <message>
        <source>  Importing documents</source>
        <translation>  Importando documentos</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>%1: a picture of that name was imported already</source>
        <translation>%1: ya se importó una imagen con ese nombre</translation>
    </message>
    <message>
        <source>  Importing nodes</source>
        <translation>  Importando nodos</translation>
    </message>
    <message>
        <source>%1 is no node report: its first line holds no &quot;%2&quot;</source>
        <translation>%1 no es un informe de nodos: su primera línea no contiene &quot;%2&quot;</translation>
    </message>
    <message>
        <source>  Assigning codes</source>
        <translation>  Asignando códigos</translation>
    </message>
    <message>
        <source>Assigning codes: %1</source>
        <translation>Asignando códigos: %1</translation>
    </message>
    <message>
        <source>The document %1 cannot be read back.</source>
        <translation>No se puede volver a leer el documento %1.</translation>
    </message>
    <message>
        <source>The document %1 cannot be stored: %2</source>
        <translation>No se puede guardar el documento %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no exported document or picture: no project was made.</source>
        <translation>La carpeta %1 no contiene ningún documento ni imagen exportados: no se ha creado ningún proyecto.</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>No se puede escribir la configuración del nuevo proyecto: %1</translation>
    </message>
    <message>
        <source>  DONE!    Documents Imported: %1    Codes imported: %2    Coding assigned: %3     Coding not found: %4     Time: %5</source>
        <translation>  ¡TERMINADO!    Documentos importados: %1    Códigos importados: %2    Codificaciones asignadas: %3     Codificaciones no encontradas: %4     Tiempo: %5</translation>
    </message>
    <message>
        <source>Document not found: %1</source>
        <translation>Documento no encontrado: %1</translation>
    </message>
    <message>
        <source>Number of codes: %1</source>
        <translation>Número de códigos: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Paragraph : %1</source>
        <translation>Párrafo: %1</translation>
    </message>
    <message>
        <source>Text: &quot;%1&quot;</source>
        <translation>Texto: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>OdsSheet</name>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>El libro no contiene esa hoja.</translation>
    </message>
    <message>
        <source>Cannot read this ODS file!</source>
        <translation>¡No se puede leer este archivo ODS!</translation>
    </message>
    <message>
        <source>This ODS file holds no sheet.</source>
        <translation>Este archivo ODS no contiene ninguna hoja.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>No se puede leer la hoja %1: %2</translation>
    </message>
</context>
<context>
    <name>OfficeConversion</name>
    <message>
        <source>Install the packages libreoffice-writer-nogui and libreoffice-impress-nogui.</source>
        <translation>Instale los paquetes libreoffice-writer-nogui y libreoffice-impress-nogui.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>No se pudo crear una carpeta temporal para la conversión.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>LibreOffice could not be started.</source>
        <translation>No se pudo iniciar LibreOffice.</translation>
    </message>
    <message>
        <source>LibreOffice did not finish the conversion in time.</source>
        <translation>LibreOffice no terminó la conversión a tiempo.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>No se puede escribir el archivo convertido.</translation>
    </message>
    <message>
        <source>LibreOffice not found!  Cannot import %1 files</source>
        <translation>¡No se encontró LibreOffice!  No se pueden importar archivos %1</translation>
    </message>
    <message>
        <source>File %1 is not supported.</source>
        <translation>El archivo %1 no es compatible.</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>File %1 already exists.</source>
        <translation>El archivo %1 ya existe.</translation>
    </message>
    <message>
        <source>Error converting file %1.</source>
        <translation>Error al convertir el archivo %1.</translation>
    </message>
    <message>
        <source>Converting %1 with LibreOffice...</source>
        <translation>Convirtiendo %1 con LibreOffice...</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversión se detuvo.</translation>
    </message>
    <message>
        <source>%1 could not be converted.</source>
        <translation>No se pudo convertir %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>OfficeDocuments</name>
    <message>
        <source>No word processor is available to convert the file.</source>
        <translation>No hay ningún procesador de textos disponible para convertir el archivo.</translation>
    </message>
</context>
<context>
    <name>OldFormatConversion</name>
    <message>
        <source>%1 not found!</source>
        <translation>¡No se encontró %1!</translation>
    </message>
    <message>
        <source>The field %1 is of a kind that cannot be converted; it is left out.</source>
        <translation>El campo %1 es de un tipo que no se puede convertir; se omite.</translation>
    </message>
    <message>
        <source>Error importing %1 for case #%2.</source>
        <translation>Error al importar %1 para el caso n.º %2.</translation>
    </message>
    <message>
        <source>The converted project could not be written into %1.</source>
        <translation>No se pudo escribir el proyecto convertido en %1.</translation>
    </message>
    <message>
        <source>The case table has no case id field.</source>
        <translation>La tabla de casos no tiene campo de identificador de caso.</translation>
    </message>
    <message>
        <source>A case refused its new id.</source>
        <translation>Un caso rechazó su nuevo identificador.</translation>
    </message>
    <message>
        <source>Converting project - Step #%1</source>
        <translation>Conversión del proyecto - Paso n.º %1</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>ASCII file (*.txt)</source>
        <translation>Archivo ASCII (*.txt)</translation>
    </message>
    <message>
        <source>Tab delimited (*.tab)</source>
        <translation>Delimitado por tabulaciones (*.tab)</translation>
    </message>
    <message>
        <source>Comma delimited (*.csv)</source>
        <translation>Delimitado por comas (*.csv)</translation>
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
        <translation>Archivo HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>XML file (*.xml)</source>
        <translation>Archivo XML (*.xml)</translation>
    </message>
    <message>
        <source>SPSS file (*.sav)</source>
        <translation>Archivo SPSS (*.sav)</translation>
    </message>
    <message>
        <source>Stata 8 to 12 (*.dta)</source>
        <translation>Stata 8 a 12 (*.dta)</translation>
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
        <translation>Gráfico de Tessera (*.LMX)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.BMP)</source>
        <translation>Mapa de bits de Windows (*.BMP)</translation>
    </message>
    <message>
        <source>Windows Meta File (*.WMF)</source>
        <translation>Metarchivo de Windows (*.WMF)</translation>
    </message>
    <message>
        <source>Windows Enhanced Meta File (*.EMF)</source>
        <translation>Metarchivo mejorado de Windows (*.EMF)</translation>
    </message>
    <message>
        <source>PNG file (*.PNG)</source>
        <translation>Archivo PNG (*.PNG)</translation>
    </message>
    <message>
        <source>JPeg file (*.JPG *.JPEG)</source>
        <translation>Archivo JPEG (*.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>SVG file (*.SVG)</source>
        <translation>Archivo SVG (*.SVG)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Mapa de bits de Windows (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Título de impresión</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>The table could not be printed.</source>
        <translation>No se pudo imprimir la tabla.</translation>
    </message>
    <message>
        <source>This build cannot write SPSS files yet.</source>
        <translation>Esta versión aún no puede escribir archivos SPSS.</translation>
    </message>
    <message>
        <source>This build cannot write Stata files yet.</source>
        <translation>Esta versión aún no puede escribir archivos Stata.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) held more than 32,767 characters, the most a spreadsheet cell holds, and were cut.</source>
        <translation>
            <numerusform>%n celda contenía más de 32.767 caracteres, el máximo de una celda de hoja de cálculo, y se ha truncado.</numerusform>
            <numerusform>%n celdas contenían más de 32.767 caracteres, el máximo de una celda de hoja de cálculo, y se han truncado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to open the file?</source>
        <translation>¿Desea abrir el archivo?</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>No hay ninguna imagen que imprimir.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
</context>
<context>
    <name>PanesController</name>
    <message>
        <source>Garbage</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Hide Code Panel</source>
        <translation>Ocultar el panel de códigos</translation>
    </message>
    <message>
        <source>Hide Variable Panel</source>
        <translation>Ocultar el panel de variables</translation>
    </message>
    <message>
        <source> CASES:</source>
        <translation> CASOS:</translation>
    </message>
    <message>
        <source>Open/close section</source>
        <translation>Abrir/cerrar sección</translation>
    </message>
    <message>
        <source>Maximize/restore window</source>
        <translation>Maximizar/restaurar ventana</translation>
    </message>
    <message>
        <source> VARIABLES</source>
        <translation> VARIABLES</translation>
    </message>
    <message>
        <source> CODES</source>
        <translation> CÓDIGOS</translation>
    </message>
    <message>
        <source>Open/close window</source>
        <translation>Abrir/cerrar ventana</translation>
    </message>
</context>
<context>
    <name>ParagraphFormatDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>First line:</source>
        <translation>Primera línea:</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 líneas</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Anterior:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Posterior:</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Interlineado:</translation>
    </message>
    <message>
        <source>At:</source>
        <translation>En:</translation>
    </message>
    <message>
        <source> lines</source>
        <translation> líneas</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>The old text file %1 cannot be removed.</source>
        <translation>No se puede eliminar el archivo de texto antiguo %1.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>pdftotext not found!  Cannot import PDF files. Install the package poppler-utils.</source>
        <translation>¡No se encontró pdftotext!  No se pueden importar archivos PDF. Instale el paquete poppler-utils.</translation>
    </message>
    <message>
        <source>pdftotext stopped or did not finish in time.</source>
        <translation>pdftotext se detuvo o no terminó a tiempo.</translation>
    </message>
    <message>
        <source>The PDF file could not be read: it is damaged, protected by a password, or no PDF.</source>
        <translation>No se pudo leer el archivo PDF: está dañado, protegido con contraseña o no es un PDF.</translation>
    </message>
    <message>
        <source>The text pdftotext gave could not be read.</source>
        <translation>No se pudo leer el texto generado por pdftotext.</translation>
    </message>
    <message>
        <source>ERROR! Cannot import %1</source>
        <translation>¡ERROR! No se puede importar %1</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>no hay ninguna imagen</translation>
    </message>
</context>
<context>
    <name>PictureOutput</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Unknown chart format.</source>
        <translation>Formato de gráfico desconocido.</translation>
    </message>
</context>
<context>
    <name>PicturesController</name>
    <message>
        <source>Paste Bitmap</source>
        <translation>Pegar mapa de bits</translation>
    </message>
    <message>
        <source>Highlight...</source>
        <translation>Resaltar...</translation>
    </message>
    <message>
        <source>The pictures of this project cannot be stored.</source>
        <translation>No se pueden guardar las imágenes de este proyecto.</translation>
    </message>
    <message>
        <source>%1 cannot be imported!</source>
        <translation>¡No se puede importar %1!</translation>
    </message>
    <message>
        <source>The pictures no case refers to could not be removed:</source>
        <translation>No se pudieron eliminar las imágenes a las que no remite ningún caso:</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Todas las imágenes (*.gif *.jpg *.jpeg *.png *.bmp);;Imagen GIF (*.gif);;Imagen PNG (*.png);;Archivo de imagen JPEG (*.jpg);;Archivo de imagen JPEG (*.jpeg);;Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Crear código y aplicarlo</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Quitar códigos</translation>
    </message>
    <message>
        <source>Remove coding</source>
        <translation>Quitar codificación</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Comentario...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Cambiar tamaño...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <source>Leave menu</source>
        <translation>Salir del menú</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° a la izquierda</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° a la derecha</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Scale...</source>
        <translation>Escalar...</translation>
    </message>
    <message>
        <source>The area codings could not be stored:</source>
        <translation>No se pudieron guardar las codificaciones de áreas:</translation>
    </message>
    <message>
        <source>The picture of this case was not found.</source>
        <translation>No se encontró la imagen de este caso.</translation>
    </message>
    <message>
        <source>The picture shown cannot be coded.</source>
        <translation>La imagen mostrada no se puede codificar.</translation>
    </message>
    <message>
        <source>The coding is no longer in the picture.</source>
        <translation>La codificación ya no está dentro de la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>No se pudo guardar la imagen:</translation>
    </message>
    <message>
        <source>The picture could not be stored in this case.</source>
        <translation>No se pudo guardar la imagen en este caso.</translation>
    </message>
    <message>
        <source>Do you want to replace the existing image?</source>
        <translation>¿Desea reemplazar la imagen existente?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The clipboard holds no picture that can be pasted.</source>
        <translation>El portapapeles no contiene ninguna imagen que se pueda pegar.</translation>
    </message>
    <message>
        <source>Are you sure you want to resize this image?</source>
        <translation>¿Está seguro de que desea cambiar el tamaño de esta imagen?</translation>
    </message>
    <message>
        <source>The changed picture could not be stored:</source>
        <translation>No se pudo guardar la imagen modificada:</translation>
    </message>
</context>
<context>
    <name>PowerPointText</name>
    <message>
        <source>The presentation is damaged: %1</source>
        <translation>La presentación está dañada: %1</translation>
    </message>
    <message>
        <source>The presentation is too large: its parts unpack to more than the program reads from a file of this size.</source>
        <translation>La presentación es demasiado grande: sus partes descomprimidas superan lo que el programa lee de un archivo de este tamaño.</translation>
    </message>
    <message>
        <source>The file is no PowerPoint presentation.</source>
        <translation>El archivo no es una presentación de PowerPoint.</translation>
    </message>
    <message>
        <source>The presentation has too many slides.</source>
        <translation>La presentación tiene demasiadas diapositivas.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for the conversion.</source>
        <translation>No se pudo crear una carpeta temporal para la conversión.</translation>
    </message>
    <message>
        <source>LibreOffice could not convert the presentation.</source>
        <translation>LibreOffice no pudo convertir la presentación.</translation>
    </message>
    <message>
        <source>The presentation holds no text.</source>
        <translation>La presentación no contiene texto.</translation>
    </message>
    <message>
        <source>The presentation cannot be opened: %1</source>
        <translation>No se puede abrir la presentación: %1</translation>
    </message>
</context>
<context>
    <name>Processes</name>
    <message>
        <source>Unable to run %1</source>
        <translation>No se puede ejecutar %1</translation>
    </message>
    <message>
        <source>Internet connection forbidden!</source>
        <translation>¡Conexión a Internet prohibida!</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>No se pudo iniciar ningún navegador web para abrir %1.</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The project settings could not be written.</source>
        <translation>No se pudo escribir la configuración del proyecto.</translation>
    </message>
    <message>
        <source>Do you want to save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Tessera Lite </source>
        <translation>Tessera Lite </translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>The project properties could not be read: %1</source>
        <translation>No se pudieron leer las propiedades del proyecto: %1</translation>
    </message>
    <message>
        <source>The variable structure of this project is damaged in places:</source>
        <translation>La estructura de variables de este proyecto está dañada en algunos puntos:</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 es de solo lectura: los cambios solo se pueden guardar con Guardar como.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Tessera projects (*.tsp *.nvz)</source>
        <translation>Proyectos de Tessera (*.tsp *.nvz)</translation>
    </message>
    <message>
        <source>%1 is %2, not a Tessera project (.tsp or .nvz): it cannot be opened here.</source>
        <translation>%1 es %2, no un proyecto de Tessera (.tsp o .nvz): no se puede abrir aquí.</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encontró el archivo!</translation>
    </message>
    <message>
        <source>Recovering the last project</source>
        <translation>Recuperando el último proyecto</translation>
    </message>
    <message>
        <source>Case not found!</source>
        <translation>¡No se encontró el caso!</translation>
    </message>
    <message>
        <source>The project could not be saved. Its working files are kept in %1; Tessera offers to recover them at the next start.</source>
        <translation>No se pudo guardar el proyecto. Sus archivos de trabajo se conservan en %1; Tessera ofrecerá recuperarlos en el próximo inicio.</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración del programa: %1</translation>
    </message>
    <message>
        <source>The thesaurus could not be saved: %1</source>
        <translation>No se pudo guardar el tesauro: %1</translation>
    </message>
    <message>
        <source>The data file could not be packed completely:</source>
        <translation>No se pudo empaquetar completamente el archivo de datos:</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Tessera Lite (*.TSP)</source>
        <translation>Tessera Lite (*.TSP)</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Program Setup...</source>
        <translation>Configuración del programa...</translation>
    </message>
    <message>
        <source>The project was converted from an older format; some values could not be taken along:</source>
        <translation>El proyecto se convirtió desde un formato anterior; algunos valores no se pudieron conservar:</translation>
    </message>
    <message>
        <source>The case ids could not be renewed; the project is unchanged: %1</source>
        <translation>No se pudieron renovar los identificadores de caso; el proyecto no se ha modificado: %1</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>¡Espere a que se guarde el archivo!</translation>
    </message>
    <message>
        <source>The project has not been saved as a Tessera package yet. Save it now?</source>
        <translation>El proyecto aún no se ha guardado como paquete de Tessera. ¿Desea guardarlo ahora?</translation>
    </message>
    <message>
        <source>Archive (*.zip)</source>
        <translation>Archivo comprimido (*.zip)</translation>
    </message>
    <message>
        <source>The backup %1 could not be written: %2</source>
        <translation>No se pudo escribir la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>Archive file (*.ZIP *.zip)</source>
        <translation>Archivo comprimido (*.ZIP *.zip)</translation>
    </message>
    <message>
        <source>Extract ZIP file into which folder</source>
        <translation>Carpeta en la que extraer el archivo ZIP</translation>
    </message>
    <message>
        <source>Tessera keeps its working files in %1: choose another folder.</source>
        <translation>Tessera guarda sus archivos de trabajo en %1: elija otra carpeta.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1?</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
    <message>
        <source>The archive %1 could not be restored: %2</source>
        <translation>No se pudo restaurar el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>Some files could not be saved!<byte value="xd"/>
</source>
        <translation>¡Algunos archivos no se pudieron guardar!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Please try again!</source>
        <translation><byte value="xd"/>
¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Tessera Lite - %1</source>
        <translation>Tessera Lite - %1</translation>
    </message>
    <message>
        <source>File saving failed for %1: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1 recovered!</source>
        <translation>¡%1 recuperado!</translation>
    </message>
    <message>
        <source>The current case could not be written: %1</source>
        <translation>No se pudo escribir el caso actual: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links moved with them.</source>
        <translation>
            <numerusform>No se pudieron renovar todos los identificadores de caso: %1<byte value="xd"/>
%n caso no pudo recuperar su identificador anterior y conserva uno nuevo; sus vínculos lo siguieron.</numerusform>
            <numerusform>No se pudieron renovar todos los identificadores de caso: %1<byte value="xd"/>
%n casos no pudieron recuperar su identificador anterior y conservan uno nuevo; sus vínculos los siguieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The case ids could not all be renewed: %1<byte value="xd"/>
%n cases could not get their old id back and keep a new one; their links could not follow them: %2</source>
        <translation>
            <numerusform>No se pudieron renovar todos los identificadores de caso: %1<byte value="xd"/>
%n caso no pudo recuperar su identificador anterior y conserva uno nuevo; sus vínculos no pudieron seguirlo: %2</numerusform>
            <numerusform>No se pudieron renovar todos los identificadores de caso: %1<byte value="xd"/>
%n casos no pudieron recuperar su identificador anterior y conservan uno nuevo; sus vínculos no pudieron seguirlos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite the %1 project?</source>
        <translation>¿Desea sobrescribir el proyecto %1?</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>¡El proyecto está siendo usado por otro usuario u otra aplicación!</translation>
    </message>
</context>
<context>
    <name>ProjectCreation</name>
    <message>
        <source>The work folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de trabajo %1.</translation>
    </message>
    <message>
        <source>The file %1 of the work folder cannot be deleted.</source>
        <translation>No se puede eliminar el archivo %1 de la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>The variable name &quot;%1&quot; is empty or used twice.</source>
        <translation>El nombre de variable &quot;%1&quot; está vacío o se usa dos veces.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Demasiadas variables - máximo 2030</translation>
    </message>
    <message>
        <source>The new case table is not open.</source>
        <translation>La nueva tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>The import made no case table: no project was made.</source>
        <translation>La importación no creó ninguna tabla de casos: no se ha creado ningún proyecto.</translation>
    </message>
    <message>
        <source>The new case table cannot be opened: %1</source>
        <translation>No se puede abrir la nueva tabla de casos: %1</translation>
    </message>
    <message>
        <source>The new structure file does not read: %1</source>
        <translation>No se puede leer el nuevo archivo de estructura: %1</translation>
    </message>
    <message>
        <source>The new value-label file does not read: %1</source>
        <translation>No se puede leer el nuevo archivo de etiquetas de valores: %1</translation>
    </message>
    <message>
        <source>The source of the project cannot be recorded in its settings.</source>
        <translation>No se puede registrar el origen del proyecto en su configuración.</translation>
    </message>
    <message>
        <source>The project cannot be written to %1: %2</source>
        <translation>No se puede escribir el proyecto en %1: %2</translation>
    </message>
    <message>
        <source>The project %1 is currently being used by another user or application!</source>
        <translation>¡El proyecto %1 está siendo usado por otro usuario u otra aplicación!</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written: %1</source>
        <translation>No se puede escribir la configuración del nuevo proyecto: %1</translation>
    </message>
    <message>
        <source>The new case table cannot be read.</source>
        <translation>No se puede leer la nueva tabla de casos.</translation>
    </message>
</context>
<context>
    <name>ProjectLifecycle</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a project.</source>
        <translation>%1 es una carpeta, no un proyecto.</translation>
    </message>
    <message>
        <source>The project %1 cannot be read: %2</source>
        <translation>No se puede leer el proyecto %1: %2</translation>
    </message>
    <message>
        <source>The project is currently being used by another user or application!</source>
        <translation>¡El proyecto está siendo usado por otro usuario u otra aplicación!</translation>
    </message>
    <message>
        <source>%1 is read-only: changes can be saved with Save As only.</source>
        <translation>%1 es de solo lectura: los cambios solo se pueden guardar con Guardar como.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 es de solo lectura.</translation>
    </message>
    <message>
        <source>No data module.</source>
        <translation>No hay módulo de datos.</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format that could not be converted: %2</source>
        <translation>%1 contiene un proyecto de un formato antiguo que no se pudo convertir: %2</translation>
    </message>
    <message>
        <source>%1 holds a project of an older format, which this version cannot open.</source>
        <translation>%1 contiene un proyecto de un formato antiguo que esta versión no puede abrir.</translation>
    </message>
    <message>
        <source>The project settings could not be written: %1</source>
        <translation>No se pudo escribir la configuración del proyecto: %1</translation>
    </message>
    <message>
        <source>The variable structure of %1 cannot be read.</source>
        <translation>No se puede leer la estructura de variables de %1.</translation>
    </message>
    <message>
        <source>Tessera was closed without saving the last open file!</source>
        <translation>¡Tessera se cerró sin guardar el último archivo abierto!</translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>¡No se encuentra %1!</translation>
    </message>
    <message>
        <source>Do you want to recover file %1</source>
        <translation>¿Desea recuperar el archivo %1?</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table holds %2 cases of %3 bytes each, more than Tessera can hold in memory (at most %4 cases of that size).</source>
        <translation>El proyecto %1 no se abrió: su tabla de casos contiene %2 casos de %3 bytes cada uno, más de los que Tessera puede mantener en memoria (como máximo %4 casos de ese tamaño).</translation>
    </message>
    <message>
        <source>The project %1 was not opened: its case table cannot be read. %2</source>
        <translation>El proyecto %1 no se abrió: su tabla de casos no se puede leer. %2</translation>
    </message>
    <message>
        <source>The side database %1 was being changed when Tessera closed, and that change could not be undone (%2): the recovered project may show it half done. Opening the project checks the side database and offers to repair it.</source>
        <translation>La base de datos auxiliar %1 se estaba modificando cuando Tessera se cerró, y ese cambio no se pudo deshacer (%2): el proyecto recuperado puede mostrarlo a medio hacer. Al abrir el proyecto se comprueba la base de datos auxiliar y se ofrece repararla.</translation>
    </message>
    <message>
        <source>The new project would hold more cases of %1 bytes each than Tessera can hold in memory when it opens the project (at most %2). No project was made.</source>
        <translation>El nuevo proyecto contendría más casos de %1 bytes cada uno de los que Tessera puede mantener en memoria al abrirlo (como máximo %2). No se ha creado ningún proyecto.</translation>
    </message>
    <message>
        <source>The new project would hold %1 cases of %2 bytes each, more than Tessera can hold in memory when it opens the project (at most %3 cases of that size). No project was made.</source>
        <translation>El nuevo proyecto contendría %1 casos de %2 bytes cada uno, más de los que Tessera puede mantener en memoria al abrirlo (como máximo %3 casos de ese tamaño). No se ha creado ningún proyecto.</translation>
    </message>
</context>
<context>
    <name>ProjectPackage</name>
    <message>
        <source>The project has no case table in %1: %2 was not written.</source>
        <translation>El proyecto no tiene tabla de casos en %1: no se ha escrito %2.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: no room for its new copy beside it.</source>
        <translation>No se pudo escribir el paquete %1: no hay espacio para su nueva copia junto a él.</translation>
    </message>
    <message>
        <source>The package %1 could not be written.</source>
        <translation>No se pudo escribir el paquete %1.</translation>
    </message>
    <message>
        <source>The package %1 could not be written: the new copy could not take its place.</source>
        <translation>No se pudo escribir el paquete %1: la nueva copia no pudo ocupar su lugar.</translation>
    </message>
    <message>
        <source>The new project has no case table: %1 was not written.</source>
        <translation>El nuevo proyecto no tiene tabla de casos: no se ha escrito %1.</translation>
    </message>
    <message>
        <source>The package %1 could not be unpacked.</source>
        <translation>No se pudo descomprimir el paquete %1.</translation>
    </message>
    <message>
        <source>%1 is damaged or not a project package: %2</source>
        <translation>%1 está dañado o no es un paquete de proyecto: %2</translation>
    </message>
    <message>
        <source>The project %1 was not opened: %2</source>
        <translation>El proyecto %1 no se abrió: %2</translation>
    </message>
</context>
<context>
    <name>ProjectProp</name>
    <message>
        <source>Please enter a user name.</source>
        <translation>Introduzca un nombre de usuario.</translation>
    </message>
    <message>
        <source>A user name or password cannot contain &quot;/&quot; or a tab.</source>
        <translation>Un nombre de usuario o una contraseña no pueden contener &quot;/&quot; ni tabulaciones.</translation>
    </message>
    <message>
        <source>There is already a user named %1.</source>
        <translation>Ya existe un usuario llamado %1.</translation>
    </message>
    <message>
        <source>Email Norvane Research</source>
        <translation>Escribir a Norvane Research</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>Recode</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;falta&gt;</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calculando datos</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>No existe la variable %1.</translation>
    </message>
    <message>
        <source>%1 cannot be recoded.</source>
        <translation>No se puede recodificar %1.</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Conflicto en los nombres de variables</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nombre de variable no válido</translation>
    </message>
    <message>
        <source>Cannot transform a floating point variable into a nominal one!</source>
        <translation>¡No se puede transformar una variable de coma flotante en una nominal!</translation>
    </message>
    <message>
        <source>The variable %1 cannot hold the recoded values.</source>
        <translation>La variable %1 no puede contener los valores recodificados.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
    <message numerus="yes">
        <source>%n cases hold a value without a label and will be emptied. Do you want to continue?</source>
        <translation>
            <numerusform>%n caso contiene un valor sin etiqueta y se vaciará. ¿Desea continuar?</numerusform>
            <numerusform>%n casos contienen un valor sin etiqueta y se vaciarán. ¿Desea continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefiQda</name>
    <message>
        <source>The codebook holds no code.</source>
        <translation>El libro de códigos no contiene ningún código.</translation>
    </message>
    <message>
        <source>The file holds no XML element.</source>
        <translation>El archivo no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>The file holds no codebook (no Codes element).</source>
        <translation>El archivo no contiene ningún libro de códigos (no hay elemento Codes).</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>No se puede escribir la configuración del nuevo proyecto.</translation>
    </message>
    <message>
        <source>its code %1 is not in the codebook</source>
        <translation>su código %1 no está en el libro de códigos</translation>
    </message>
    <message>
        <source>Extracting QDPX file content</source>
        <translation>Extrayendo el contenido del archivo QDPX</translation>
    </message>
    <message>
        <source>No temporary folder can be made: %1</source>
        <translation>No se puede crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>Importing sources</source>
        <translation>Importando fuentes</translation>
    </message>
    <message>
        <source>%1: the picture was not imported: %2</source>
        <translation>%1: no se importó la imagen: %2</translation>
    </message>
    <message>
        <source>its corners are not numbers</source>
        <translation>sus esquinas no son números</translation>
    </message>
    <message>
        <source>%1: a picture area was not placed: %2</source>
        <translation>%1: no se colocó un área de imagen: %2</translation>
    </message>
    <message>
        <source>The source %1 cannot be stored: %2</source>
        <translation>No se puede guardar la fuente %1: %2</translation>
    </message>
    <message>
        <source>%1: the PDF was not imported: %2</source>
        <translation>%1: no se importó el PDF: %2</translation>
    </message>
    <message>
        <source>it cannot be written to a temporary file</source>
        <translation>no se puede escribir en un archivo temporal</translation>
    </message>
    <message>
        <source>%1: the plain text was not read: %2</source>
        <translation>%1: no se leyó el texto sin formato: %2</translation>
    </message>
    <message>
        <source>%1: the document was not read: %2</source>
        <translation>%1: no se leyó el documento: %2</translation>
    </message>
    <message>
        <source>%1: the source has no text that could be read; it was not imported</source>
        <translation>%1: la fuente no tiene texto legible; no se importó</translation>
    </message>
    <message>
        <source>the source has no plain text to count its position in</source>
        <translation>la fuente no tiene texto sin formato en el que contar su posición</translation>
    </message>
    <message>
        <source>its positions are not numbers</source>
        <translation>sus posiciones no son números</translation>
    </message>
    <message>
        <source>its span %1 to %2 holds no text</source>
        <translation>su intervalo de %1 a %2 no contiene texto</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: %2</source>
        <translation>%1: no se colocó una codificación: %2</translation>
    </message>
    <message>
        <source>%1: a coding was not placed: its text &quot;%2&quot; is not in the document</source>
        <translation>%1: no se colocó una codificación: su texto &quot;%2&quot; no está en el documento</translation>
    </message>
    <message>
        <source>None of the project&apos;s sources could be imported.</source>
        <translation>No se pudo importar ninguna de las fuentes del proyecto.</translation>
    </message>
    <message>
        <source>.qde file not found!</source>
        <translation>¡No se encontró el archivo .qde!</translation>
    </message>
    <message>
        <source>The project document %1 cannot be read: %2</source>
        <translation>No se puede leer el documento del proyecto %1: %2</translation>
    </message>
    <message>
        <source>the path %1 leads outside the package and was not read</source>
        <translation>la ruta %1 lleva fuera del paquete y no se ha leído</translation>
    </message>
    <message>
        <source>the package holds no file %1</source>
        <translation>el paquete no contiene ningún archivo %1</translation>
    </message>
    <message>
        <source>The sources of the package unpack to more than %1 MB, more than the program reads from a package of %2 KB.</source>
        <translation>Las fuentes del paquete ocupan más de %1 MB descomprimidas, más de lo que el programa lee de un paquete de %2 KB.</translation>
    </message>
    <message>
        <source>The project document holds no XML element.</source>
        <translation>El documento del proyecto no contiene ningún elemento XML.</translation>
    </message>
    <message numerus="yes">
        <source>The codes are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Los códigos están anidados en más de %n nivel.</numerusform>
            <numerusform>Los códigos están anidados en más de %n niveles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message numerus="yes">
        <source>its span %1 to %2 lies outside the text of %n characters</source>
        <translation>
            <numerusform>su intervalo de %1 a %2 queda fuera del texto de %n carácter</numerusform>
            <numerusform>su intervalo de %1 a %2 queda fuera del texto de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Audio sources: %n not imported</source>
        <translation>
            <numerusform>Fuentes de audio: %n sin importar</numerusform>
            <numerusform>Fuentes de audio: %n sin importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Video sources: %n not imported</source>
        <translation>
            <numerusform>Fuentes de vídeo: %n sin importar</numerusform>
            <numerusform>Fuentes de vídeo: %n sin importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sources of other kinds: %n not imported</source>
        <translation>
            <numerusform>Fuentes de otros tipos: %n sin importar</numerusform>
            <numerusform>Fuentes de otros tipos: %n sin importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings of whole sources: %n not imported</source>
        <translation>
            <numerusform>Codificaciones de fuentes completas: %n sin importar</numerusform>
            <numerusform>Codificaciones de fuentes completas: %n sin importar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)</source>
        <translation>
            <numerusform>Codificaciones en fuentes PDF: %n no importada (un PDF llega como un documento con su texto)</numerusform>
            <numerusform>Codificaciones en fuentes PDF: %n no importadas (un PDF llega como un documento con su texto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes that no imported coding refers to: %n not imported</source>
        <translation>
            <numerusform>Notas a las que no remite ninguna codificación importada: %n no importada</numerusform>
            <numerusform>Notas a las que no remite ninguna codificación importada: %n no importadas</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no plain text, only the rich text %1</source>
        <translation>no tiene texto sin formato, solo el texto enriquecido %1</translation>
    </message>
    <message>
        <source>Note %1: its text was not read: %2</source>
        <translation>Nota %1: no se leyó su texto: %2</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Cannot perform this command while Report Manager is running!</source>
        <translation>¡No se puede ejecutar este comando mientras el Administrador de informes está abierto!</translation>
    </message>
    <message>
        <source>Do you want to close Report Manager?</source>
        <translation>¿Desea cerrar el Administrador de informes?</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>¡Error!</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>CASE: </source>
        <translation>CASO: </translation>
    </message>
    <message>
        <source>CODE: </source>
        <translation>CÓDIGO: </translation>
    </message>
    <message>
        <source>CODER: </source>
        <translation>CODIFICADOR: </translation>
    </message>
    <message>
        <source>DATE: </source>
        <translation>FECHA: </translation>
    </message>
    <message>
        <source>VARIABLE: </source>
        <translation>VARIABLE: </translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <translation>NOTA: %1</translation>
    </message>
</context>
<context>
    <name>RestructureRoad</name>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>Restructuring</source>
        <translation>Reestructurando</translation>
    </message>
    <message>
        <source>The structure of the case table could not be changed.</source>
        <translation>No se pudo modificar la estructura de la tabla de casos.</translation>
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
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nuevo código...</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Definir un código nuevo</translation>
    </message>
</context>
<context>
    <name>RetrievalStatusBar</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>RisFile</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>No item was chosen.</source>
        <translation>No se ha elegido ningún elemento.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>No se puede guardar la línea %1: %2</translation>
    </message>
    <message>
        <source>Not successful<byte value="xd"/>
%1</source>
        <translation>Sin éxito<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>The RTF text ends before its last group is closed.</source>
        <translation>El texto RTF termina antes de cerrar su último grupo.</translation>
    </message>
    <message>
        <source>The RTF text closes more groups than it opens. The text after the extra closing brace was read on, but its formatting may be wrong.</source>
        <translation>El texto RTF cierra más grupos de los que abre. Se siguió leyendo el texto posterior a la llave de cierre sobrante, pero su formato puede ser incorrecto.</translation>
    </message>
    <message>
        <source>The RTF text holds a broken \&apos; escape.</source>
        <translation>El texto RTF contiene una secuencia de escape \&apos; incorrecta.</translation>
    </message>
    <message>
        <source>The RTF text ends inside binary data.</source>
        <translation>El texto RTF termina en medio de datos binarios.</translation>
    </message>
    <message>
        <source>The RTF text ends inside a control word.</source>
        <translation>El texto RTF termina en medio de una palabra de control.</translation>
    </message>
    <message>
        <source>The RTF groups are nested too deeply.</source>
        <translation>Los grupos RTF están anidados a demasiada profundidad.</translation>
    </message>
    <message>
        <source>A table row has more cells than a table may have here; the cells beyond the last column were read into it.</source>
        <translation>Una fila de tabla tiene más celdas de las que admite aquí una tabla; las celdas situadas más allá de la última columna se leyeron en ella.</translation>
    </message>
    <message>
        <source>There is no document to read into.</source>
        <translation>No hay ningún documento en el que leer.</translation>
    </message>
    <message>
        <source>The text is not RTF.</source>
        <translation>El texto no es RTF.</translation>
    </message>
</context>
<context>
    <name>SamplePicture</name>
    <message>
        <source>a new variable name of at most ten characters is needed</source>
        <translation>se requiere un nombre de variable nuevo de diez caracteres como máximo</translation>
    </message>
    <message>
        <source>not a case of cases.txt</source>
        <translation>no es un caso de cases.txt</translation>
    </message>
    <message>
        <source>width,height is needed</source>
        <translation>se requiere ancho,alto</translation>
    </message>
    <message>
        <source>the colour is not #RRGGBB</source>
        <translation>el color no tiene el formato #RRGGBB</translation>
    </message>
    <message>
        <source>not a shape line</source>
        <translation>no es una línea de forma válida</translation>
    </message>
    <message>
        <source>left,top,right,bottom inside the picture is needed</source>
        <translation>se requiere izquierda,arriba,derecha,abajo dentro de la imagen</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not in the codebook</source>
        <translation>el código &quot;%1&quot; no está en el libro de códigos</translation>
    </message>
    <message>
        <source>the memo type must be 0 to 5</source>
        <translation>el tipo de nota debe estar entre 0 y 5</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>falta la variable %1 en la tabla de casos</translation>
    </message>
    <message>
        <source>the picture of %1 cannot be stored</source>
        <translation>no se puede almacenar la imagen de %1</translation>
    </message>
</context>
<context>
    <name>SampleProjects</name>
    <message>
        <source>not written: %1</source>
        <translation>archivos no escritos: %1</translation>
    </message>
    <message>
        <source>case %1: %2</source>
        <translation>caso %1: %2</translation>
    </message>
    <message>
        <source>the case table lacks the variable %1</source>
        <translation>falta la variable %1 en la tabla de casos</translation>
    </message>
    <message>
        <source>the project settings of %1 cannot hold a key or line of the sources</source>
        <translation>la configuración del proyecto %1 no puede contener una clave o una línea de las fuentes</translation>
    </message>
    <message>
        <source>%1: a coding closes that never opened</source>
        <translation>%1: se cierra una codificación que nunca se abrió</translation>
    </message>
    <message>
        <source>%1: the codings do not pair up</source>
        <translation>%1: los inicios y finales de las codificaciones no se corresponden</translation>
    </message>
    <message>
        <source>A project is open: sample projects are built with a data module of their own.</source>
        <translation>Hay un proyecto abierto: los proyectos de ejemplo se crean con su propio módulo de datos.</translation>
    </message>
    <message>
        <source>No temporary folder for %1: %2</source>
        <translation>No hay carpeta temporal para %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the member %2 was not made</source>
        <translation>%1: no se ha creado el archivo miembro %2</translation>
    </message>
    <message>
        <source>%1: the package cannot be written: %2</source>
        <translation>%1: no se puede escribir el paquete: %2</translation>
    </message>
    <message>
        <source>No sample project below %1</source>
        <translation>No hay ningún proyecto de ejemplo en %1</translation>
    </message>
    <message>
        <source>Two samples put %1 into %2</source>
        <translation>Dos ejemplos colocan %1 en %2</translation>
    </message>
    <message>
        <source>No temporary folder: %1</source>
        <translation>No hay carpeta temporal: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>an empty name</source>
        <translation>un nombre vacío</translation>
    </message>
    <message>
        <source>blanks around the name &quot;%1&quot;</source>
        <translation>espacios alrededor del nombre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; starts with a character the codebook cannot keep</source>
        <translation>el nombre &quot;%1&quot; empieza por un carácter que el libro de códigos no puede conservar</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; holds the character &quot;%2&quot;, which codebook lines or coding marks cannot hold</source>
        <translation>el nombre &quot;%1&quot; contiene el carácter &quot;%2&quot;, que no pueden contener las líneas del libro de códigos ni las marcas de codificación</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>[Sample] %1 is missing</source>
        <translation>[Sample] falta la clave %1</translation>
    </message>
    <message>
        <source>[Sample] Package must be a file name ending in &quot;.tsp&quot;</source>
        <translation>[Sample] Package debe ser un nombre de archivo terminado en &quot;.tsp&quot;</translation>
    </message>
    <message>
        <source>[Sample] Archive must be a file name without a folder</source>
        <translation>[Sample] Archive debe ser un nombre de archivo sin carpeta</translation>
    </message>
    <message>
        <source>[Sample] CodingDate &quot;%1&quot; is not a date yyyy-MM-dd</source>
        <translation>[Sample] CodingDate &quot;%1&quot; no es una fecha con el formato yyyy-MM-dd</translation>
    </message>
    <message>
        <source>[Sample] Coder may not hold &quot;%1&quot;</source>
        <translation>[Sample] Coder no puede contener &quot;%1&quot;</translation>
    </message>
    <message>
        <source>[Sample] Seed must be a whole number</source>
        <translation>[Sample] Seed debe ser un número entero</translation>
    </message>
    <message>
        <source>[%1] is no variable name: at most 10 characters A-Z, 0-9 and &quot;_&quot;, starting with a letter</source>
        <translation>[%1] no es un nombre de variable: como máximo 10 caracteres A-Z, 0-9 y &quot;_&quot;, empezando por una letra</translation>
    </message>
    <message>
        <source>[%1] is given twice or is the case id</source>
        <translation>[%1] aparece dos veces o es el identificador de caso</translation>
    </message>
    <message>
        <source>[%1] Type must be text, integer, number, logical, date or document</source>
        <translation>[%1] Type debe ser text, integer, number, logical, date o document</translation>
    </message>
    <message>
        <source>[%1] Width is for text variables, 1 to 254</source>
        <translation>[%1] Width es para variables de tipo text, de 1 a 254</translation>
    </message>
    <message>
        <source>[%1] Decimals is for number variables, 0 to 15</source>
        <translation>[%1] Decimals es para variables de tipo number, de 0 a 15</translation>
    </message>
    <message>
        <source>[%1] Missing holds at most three values</source>
        <translation>[%1] Missing admite como máximo tres valores</translation>
    </message>
    <message>
        <source>[%1] the missing value &quot;%2&quot; does not suit the variable</source>
        <translation>[%1] el valor perdido &quot;%2&quot; no es adecuado para la variable</translation>
    </message>
    <message>
        <source>[%1] only integer and number variables have value labels</source>
        <translation>[%1] solo las variables de tipo integer y number tienen etiquetas de valor</translation>
    </message>
    <message>
        <source>[%1] the label code &quot;%2&quot; is not a value of the variable</source>
        <translation>[%1] el código de etiqueta &quot;%2&quot; no es un valor de la variable</translation>
    </message>
    <message>
        <source>[%1] the label of %2 is empty or holds a control character</source>
        <translation>[%1] la etiqueta de %2 está vacía o contiene un carácter de control</translation>
    </message>
    <message>
        <source>[%1] the code %2 has two labels</source>
        <translation>[%1] el código %2 tiene dos etiquetas</translation>
    </message>
    <message>
        <source>[%1] unknown key &quot;%2&quot;</source>
        <translation>[%1] clave desconocida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>[%1] a text variable needs a Width</source>
        <translation>[%1] una variable de tipo text requiere una clave Width</translation>
    </message>
    <message>
        <source>defines no variable</source>
        <translation>no define ninguna variable</translation>
    </message>
    <message>
        <source>indent by four blanks per level</source>
        <translation>la sangría debe ser de cuatro espacios por nivel</translation>
    </message>
    <message>
        <source>an item starts with &quot;+ &quot; (category) or &quot;- &quot; (code)</source>
        <translation>un elemento empieza por &quot;+ &quot; (categoría) o &quot;- &quot; (código)</translation>
    </message>
    <message>
        <source>an item needs a name and a colour</source>
        <translation>un elemento requiere un nombre y un color</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named twice in the codebook</source>
        <translation>&quot;%1&quot; aparece dos veces en el libro de códigos</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not #RRGGBB</source>
        <translation>el color &quot;%1&quot; no tiene el formato #RRGGBB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must stand one level below a category</source>
        <translation>&quot;%1&quot; debe estar un nivel por debajo de una categoría</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; stands outside any category</source>
        <translation>el código &quot;%1&quot; está fuera de toda categoría</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; holds no code</source>
        <translation>la categoría &quot;%1&quot; no contiene ningún código</translation>
    </message>
    <message>
        <source>holds no codes</source>
        <translation>no contiene ningún código</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not a code of the codebook</source>
        <translation>el código &quot;%1&quot; no es un código del libro de códigos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a variable</source>
        <translation>&quot;%1&quot; no es una variable</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two columns</source>
        <translation>&quot;%1&quot; tiene dos columnas</translation>
    </message>
    <message>
        <source>the variable %1 has no column</source>
        <translation>la variable %1 no tiene columna</translation>
    </message>
    <message>
        <source>more cells than variables</source>
        <translation>más celdas que variables</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; must be a file of the sample&apos;s folder</source>
        <translation>el documento &quot;%1&quot; debe ser un archivo de la carpeta del ejemplo</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; belongs to another case already</source>
        <translation>el documento &quot;%1&quot; ya pertenece a otro caso</translation>
    </message>
    <message>
        <source>the document &quot;%1&quot; does not exist</source>
        <translation>el documento &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value of the variable %2</source>
        <translation>&quot;%1&quot; no es un valor de la variable %2</translation>
    </message>
    <message>
        <source>holds no case</source>
        <translation>no contiene ningún caso</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>a coding opened by &quot;[[&quot; needs &quot;|&quot; after its code</source>
        <translation>una codificación abierta con &quot;[[&quot; requiere &quot;|&quot; después de su código</translation>
    </message>
    <message>
        <source>a comment &quot;{...}&quot; must end the coding&apos;s head</source>
        <translation>un comentario &quot;{...}&quot; debe cerrar la cabecera de la codificación</translation>
    </message>
    <message>
        <source>a comment is empty or holds a control character</source>
        <translation>un comentario está vacío o contiene un carácter de control</translation>
    </message>
    <message>
        <source>a coding&apos;s head holds &quot;[[&quot; or &quot;]]&quot;</source>
        <translation>la cabecera de una codificación contiene &quot;[[&quot; o &quot;]]&quot;</translation>
    </message>
    <message>
        <source>&quot;]]&quot; closes no coding</source>
        <translation>&quot;]]&quot; no cierra ninguna codificación</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; holds no text</source>
        <translation>la codificación de &quot;%1&quot; no contiene texto</translation>
    </message>
    <message>
        <source>the character U+%1 cannot stand in a document</source>
        <translation>el carácter U+%1 no puede aparecer en un documento</translation>
    </message>
    <message>
        <source>bold text (&quot;**&quot;) is not closed on its line</source>
        <translation>el texto en negrita (&quot;**&quot;) no se cierra en su línea</translation>
    </message>
    <message>
        <source>the coding of &quot;%1&quot; opened here is never closed</source>
        <translation>la codificación de &quot;%1&quot; abierta aquí nunca se cierra</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The state of %1 cannot be written.</source>
        <translation>No se puede escribir el estado de %1.</translation>
    </message>
    <message>
        <source>No settings file is open to write %1 into.</source>
        <translation>No hay ningún archivo de configuración abierto en el que escribir %1.</translation>
    </message>
    <message>
        <source>The setting [%1] %2 cannot be written.</source>
        <translation>No se puede escribir el ajuste [%1] %2.</translation>
    </message>
    <message>
        <source>A settings file could not be written.</source>
        <translation>No se pudo escribir un archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>SheetReader</name>
    <message>
        <source>The sheet holds more than %1 cells, more than the program reads from one sheet.</source>
        <translation>La hoja contiene más de %1 celdas, más de las que el programa lee de una hoja.</translation>
    </message>
    <message>
        <source>Reading the sheet</source>
        <translation>Leyendo la hoja</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Importing the sheet</source>
        <translation>Importando la hoja</translation>
    </message>
    <message>
        <source>The cells of the sheet come to more than %1 MB of text, more than the program takes from a workbook of %2 KB: a few texts are repeated in very many cells. Nothing was imported.</source>
        <translation>Las celdas de la hoja suman más de %1 MB de texto, más de lo que el programa admite de un libro de %2 KB: algunos textos se repiten en muchísimas celdas. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The sheet holds no cell.</source>
        <translation>La hoja no contiene ninguna celda.</translation>
    </message>
    <message>
        <source>The range holds no cell.</source>
        <translation>El rango no contiene ninguna celda.</translation>
    </message>
    <message>
        <source>A cell of the sheet holds more than %1 characters, more than the program reads from one cell.</source>
        <translation>Una celda de la hoja tiene más de %1 caracteres, más de lo que el programa lee de una celda.</translation>
    </message>
    <message>
        <source>Reading the texts of the workbook</source>
        <translation>Leyendo los textos del libro</translation>
    </message>
    <message>
        <source>The rows of the sheet, filled with empty cells up to their last cells (column %1), come to more than %2 MB, more than the program takes from a workbook of %3 KB. Nothing was imported.</source>
        <translation>Las filas de la hoja, rellenadas con celdas vacías hasta sus últimas celdas (columna %1), suman más de %2 MB, más de lo que el programa toma de un libro de %3 KB. No se importó nada.</translation>
    </message>
</context>
<context>
    <name>SideDatabase</name>
    <message>
        <source>The page tree is damaged at line %1: %2</source>
        <translation>El árbol de páginas está dañado en la línea %1: %2</translation>
    </message>
    <message>
        <source>version %1 is not known.</source>
        <translation>la versión %1 no es conocida.</translation>
    </message>
    <message>
        <source>it is not a page tree.</source>
        <translation>no es un árbol de páginas.</translation>
    </message>
    <message>
        <source>a number is not valid.</source>
        <translation>un número no es válido.</translation>
    </message>
    <message>
        <source>level %1 cannot follow level %2.</source>
        <translation>el nivel %1 no puede seguir al nivel %2.</translation>
    </message>
    <message>
        <source>the text holds an unknown escape.</source>
        <translation>el texto contiene una secuencia de escape desconocida.</translation>
    </message>
    <message>
        <source>The database %1 cannot be created: the file exists already.</source>
        <translation>No se puede crear la base de datos %1: el archivo ya existe.</translation>
    </message>
    <message>
        <source>The database %1 does not exist.</source>
        <translation>La base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>The database %1 is not a file.</source>
        <translation>La base de datos %1 no es un archivo.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>The database %1 has no table %2.</source>
        <translation>La base de datos %1 no tiene la tabla %2.</translation>
    </message>
    <message>
        <source>The table %1 of %2 has no fields.</source>
        <translation>La tabla %1 de %2 no tiene campos.</translation>
    </message>
    <message>
        <source>The table %1 cannot be used: its fields hide the row id.</source>
        <translation>No se puede usar la tabla %1: sus campos ocultan el identificador de fila.</translation>
    </message>
    <message>
        <source>The transaction is no longer open.</source>
        <translation>La transacción ya no está abierta.</translation>
    </message>
    <message>
        <source>The table %1 is not open.</source>
        <translation>La tabla %1 no está abierta.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La tabla %1 no tiene el campo %2.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is compressed and cannot be searched.</source>
        <translation>El campo %1 de la tabla %2 está comprimido y no se puede buscar en él.</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3 is not a number.</source>
        <translation>El campo %1 de la tabla %2: %3 no es un número.</translation>
    </message>
    <message>
        <source>The table %1 has no current row.</source>
        <translation>La tabla %1 no tiene fila actual.</translation>
    </message>
    <message>
        <source>The current row of table %1 no longer exists.</source>
        <translation>La fila actual de la tabla %1 ya no existe.</translation>
    </message>
    <message>
        <source>The table %1 is not being edited; %2 was not set.</source>
        <translation>La tabla %1 no se está editando; no se ha establecido %2.</translation>
    </message>
    <message>
        <source>The compressed data is damaged (%1).</source>
        <translation>Los datos comprimidos están dañados (%1).</translation>
    </message>
    <message>
        <source>The value cannot be compressed (zlib error %1).</source>
        <translation>No se puede comprimir el valor (error de zlib %1).</translation>
    </message>
    <message>
        <source>The compressed data unpacks to more than %1 bytes.</source>
        <translation>Los datos comprimidos ocupan más de %1 bytes al descomprimirse.</translation>
    </message>
    <message>
        <source>The file %1 cannot be kept aside: no free name.</source>
        <translation>No se puede apartar el archivo %1: no hay ningún nombre libre.</translation>
    </message>
    <message>
        <source>The file %1 cannot be renamed to %2: %3</source>
        <translation>No se puede cambiar el nombre del archivo %1 a %2: %3</translation>
    </message>
    <message>
        <source>The database %1 cannot be repaired: no free name for the new file.</source>
        <translation>No se puede reparar la base de datos %1: no hay ningún nombre libre para el archivo nuevo.</translation>
    </message>
    <message>
        <source>The list of tables cannot be read completely: %1</source>
        <translation>No se puede leer la lista de tablas completa: %1</translation>
    </message>
    <message>
        <source>Table %1: its fields cannot be read; it is lost.</source>
        <translation>Tabla %1: no se pueden leer sus campos; se ha perdido.</translation>
    </message>
    <message>
        <source>Table %1 cannot be made again: %2</source>
        <translation>No se puede volver a crear la tabla %1: %2</translation>
    </message>
    <message>
        <source>Table %1: its rows cannot be read.</source>
        <translation>Tabla %1: no se pueden leer sus filas.</translation>
    </message>
    <message>
        <source>Table %1: the rows with ids %2 could not be read.</source>
        <translation>Tabla %1: no se pudieron leer las filas con los identificadores %2.</translation>
    </message>
    <message>
        <source>The repaired database cannot take the place of %1.</source>
        <translation>La base de datos reparada no puede sustituir a %1.</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1.</source>
        <translation>El archivo dañado se conserva como %1.</translation>
    </message>
    <message>
        <source>The field %1 of table %2 is not of the kind the program uses.</source>
        <translation>El campo %1 de la tabla %2 no es del tipo que usa el programa.</translation>
    </message>
    <message>
        <source>The project page cannot be found again.</source>
        <translation>No se vuelve a encontrar la página del proyecto.</translation>
    </message>
    <message>
        <source>The side database %1 cannot be created: %2</source>
        <translation>No se puede crear la base de datos auxiliar %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be repaired: %2</source>
        <translation>No se puede reparar la base de datos auxiliar %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos auxiliar %1: %2</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened (%2) and cannot be kept aside: %3</source>
        <translation>No se puede abrir la base de datos auxiliar %1 (%2) ni apartarla: %3</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, and a new, empty side database has been made.</source>
        <translation>No se pudo abrir la base de datos auxiliar %1 (%2). Se conserva como %3 y se ha creado una nueva base de datos auxiliar vacía.</translation>
    </message>
    <message>
        <source>The side database %1 could not be opened (%2). It is kept as %3, but a new one cannot be made: %4</source>
        <translation>No se pudo abrir la base de datos auxiliar %1 (%2). Se conserva como %3, pero no se puede crear una nueva: %4</translation>
    </message>
    <message>
        <source>The field %1 of table %2: %3</source>
        <translation>El campo %1 de la tabla %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit integer.</source>
        <translation>%1 no es un entero de 32 bits.</translation>
    </message>
    <message>
        <source>the database numbers it; it cannot be set.</source>
        <translation>la base de datos lo numera; no se puede establecer.</translation>
    </message>
    <message>
        <source>%1 is not a date and time.</source>
        <translation>%1 no es una fecha y hora.</translation>
    </message>
    <message>
        <source>the stored value is not a number.</source>
        <translation>el valor almacenado no es un número.</translation>
    </message>
    <message>
        <source>the stored value is not a date and time.</source>
        <translation>el valor almacenado no es una fecha y hora.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it has %n fields instead of 4.</source>
        <translation>
            <numerusform>tiene %n campo en lugar de 4.</numerusform>
            <numerusform>tiene %n campos en lugar de 4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Table %1: %2, %3.</source>
        <translation>Tabla %1: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows kept</source>
        <translation>
            <numerusform>%n fila conservada</numerusform>
            <numerusform>%n filas conservadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lost</source>
        <translation>
            <numerusform>%n fila perdida</numerusform>
            <numerusform>%n filas perdidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n of its pages could not be read; rows stored only there and in no index are lost without being counted.</source>
        <translation>
            <numerusform>Tabla %1: no se pudo leer %n de sus páginas; las filas guardadas solo allí y en ningún índice se pierden sin contarse.</numerusform>
            <numerusform>Tabla %1: no se pudieron leer %n de sus páginas; las filas guardadas solo allí y en ningún índice se pierden sin contarse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table %1: %n rows could not be written.</source>
        <translation>
            <numerusform>Tabla %1: no se pudo escribir %n fila.</numerusform>
            <numerusform>Tabla %1: no se pudieron escribir %n filas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpreadsheetEditor</name>
    <message>
        <source>CASE</source>
        <translation>CASO</translation>
    </message>
</context>
<context>
    <name>StataImport</name>
    <message>
        <source>Reading the Stata file</source>
        <translation>Leyendo el archivo Stata</translation>
    </message>
    <message>
        <source>Importing the Stata file</source>
        <translation>Importando el archivo Stata</translation>
    </message>
    <message>
        <source>The value labels of %1 are not in the file.</source>
        <translation>Las etiquetas de valor de %1 no están en el archivo.</translation>
    </message>
    <message>
        <source>Observation %1 cannot be stored: %2</source>
        <translation>No se puede guardar la observación %1: %2</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>No se puede crear el archivo de datos: %1</translation>
    </message>
</context>
<context>
    <name>StringConversions</name>
    <message>
        <source>Are you sure you want to transform this string into a number?</source>
        <translation>¿Seguro que desea convertir esta cadena en número?</translation>
    </message>
    <message>
        <source>%1 is no string variable.</source>
        <translation>%1 no es una variable de cadena.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calculando datos</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers found out of %1 string.</source>
        <translation>
            <numerusform>%n número encontrado de %1 cadenas.</numerusform>
            <numerusform>%n números encontrados de %1 cadenas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
</context>
<context>
    <name>StringToDate</name>
    <message numerus="yes">
        <source>%n dates found out of %1 strings.</source>
        <translation>
            <numerusform>%n fecha encontrada de %1 cadenas.</numerusform>
            <numerusform>%n fechas encontradas de %1 cadenas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to transform this string into a date?</source>
        <translation>¿Seguro que desea transformar esta cadena en fecha?</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>No existe la variable %1.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calculando los datos</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The last action</source>
        <translation>La última acción</translation>
    </message>
</context>
<context>
    <name>TAtlasDlg</name>
    <message>
        <source>Atlas-ti 5.x Importation Instruction</source>
        <translation>Instrucciones de importación de Atlas-ti 5.x</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot find Textbank path!</source>
        <translation>¡No se encuentra la ruta del Textbank!</translation>
    </message>
    <message>
        <source>ATLAS.ti textbank folder</source>
        <translation>Carpeta Textbank de ATLAS.ti</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Vertical barchart</source>
        <translation>Gráfico de barras vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal barchart</source>
        <translation>Gráfico de barras horizontal</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Gráfico circular</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Anillo</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Word cloud</source>
        <translation>Nube de palabras</translation>
    </message>
    <message>
        <source>View Others</source>
        <translation>Ver otros</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>View Uncoded</source>
        <translation>Ver sin codificar</translation>
    </message>
    <message>
        <source>% of words</source>
        <translation>% de palabras</translation>
    </message>
    <message>
        <source>All codes</source>
        <translation>Todos los códigos</translation>
    </message>
    <message>
        <source>Previous case</source>
        <translation>Caso anterior</translation>
    </message>
    <message>
        <source>Next case</source>
        <translation>Caso siguiente</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort chart</source>
        <translation>Ordenar el gráfico</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Choose color palette</source>
        <translation>Elegir la paleta de colores</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Orientation of the labels</source>
        <translation>Orientación de las etiquetas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit chart</source>
        <translation>Editar el gráfico</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir el gráfico</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copiar como mapa de bits</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copiar como metarchivo</translation>
    </message>
    <message>
        <source>Hide menus</source>
        <translation>Ocultar los menús</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>no data source</source>
        <translation>no hay origen de datos</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>The chart is saved as a picture.</source>
        <translation>El gráfico se ha guardado como imagen.</translation>
    </message>
    <message>
        <source>Retrieve %1 segments...</source>
        <translation>Recuperar los segmentos %1...</translation>
    </message>
</context>
<context>
    <name>TCaseDescForm</name>
    <message>
        <source>Case description</source>
        <translation>Descripción del caso</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>        Grouping</source>
        <translation>        Agrupación</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secundaria:</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>        Case description</source>
        <translation>        Descripción del caso</translation>
    </message>
    <message>
        <source>Variables:</source>
        <translation>Variables:</translation>
    </message>
    <message>
        <source>Description String:</source>
        <translation>Cadena de descripción:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>        Sorting</source>
        <translation>        Ordenación</translation>
    </message>
</context>
<context>
    <name>TCategoryEditDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Editor de categorías</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Default color:</source>
        <translation>Color predeterminado:</translation>
    </message>
    <message>
        <source>Do you want to set this color for all its codes and subcategories?</source>
        <translation>¿Desea aplicar este color a todos sus códigos y subcategorías?</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Se requiere un nombre de categoría</translation>
    </message>
    <message>
        <source>A category cannot contain &apos;\&apos;</source>
        <translation>Una categoría no puede contener «\»</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nombre no puede contener los caracteres % &amp; : ; | { \ ni caracteres de control</translation>
    </message>
    <message>
        <source>Name already used!</source>
        <translation>¡Nombre ya usado!</translation>
    </message>
    <message>
        <source>Modify category &quot;%1&quot;</source>
        <translation>Modificar la categoría «%1»</translation>
    </message>
</context>
<context>
    <name>TChartEditorDlg</name>
    <message>
        <source>Edit descriptive chart</source>
        <translation>Editar el gráfico descriptivo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Chart title:</source>
        <translation>Título del gráfico:</translation>
    </message>
    <message>
        <source>Value axis title:</source>
        <translation>Título del eje de valores:</translation>
    </message>
    <message>
        <source>Items axis title:</source>
        <translation>Título del eje de elementos:</translation>
    </message>
    <message>
        <source>Right axis title:</source>
        <translation>Título del eje derecho:</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TChartOptions3</name>
    <message>
        <source>Chart options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>&amp;Minimum:</source>
        <translation>&amp;Mínimo:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>Má&amp;ximo:</translation>
    </message>
    <message>
        <source>In&amp;crement:</source>
        <translation>In&amp;cremento:</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Show grid</source>
        <translation>Mo&amp;strar cuadrícula</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dotted line </source>
        <translation>Línea punteada </translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Raya-punto</translation>
    </message>
    <message>
        <source>Dash dash dot</source>
        <translation>Raya-raya-punto</translation>
    </message>
    <message>
        <source>Left Axis</source>
        <translation>Eje izquierdo</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Ortogonal</translation>
    </message>
    <message>
        <source>Bar shadow</source>
        <translation>Sombra de las barras</translation>
    </message>
    <message>
        <source>Perspective:</source>
        <translation>Perspectiva:</translation>
    </message>
    <message>
        <source>Bar width:</source>
        <translation>Ancho de las barras:</translation>
    </message>
    <message>
        <source>Bar depth:</source>
        <translation>Profundidad de las barras:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>3D Percent:</source>
        <translation>Porcentaje 3D:</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Gradient:</source>
        <translation>Degradado:</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Advanced chart editing</source>
        <translation>Edición avanzada del gráfico</translation>
    </message>
    <message>
        <source>Bottom axis</source>
        <translation>Eje inferior</translation>
    </message>
    <message>
        <source>Pie depth</source>
        <translation>Profundidad del gráfico circular</translation>
    </message>
</context>
<context>
    <name>TCodeFilteringDlg</name>
    <message>
        <source>The case table has no field %1.</source>
        <translation>La tabla de casos no tiene el campo %1.</translation>
    </message>
    <message>
        <source>cases whose document is uncoded</source>
        <translation>casos cuyo documento está sin codificar</translation>
    </message>
    <message>
        <source>cases whose document is coded</source>
        <translation>casos cuyo documento está codificado</translation>
    </message>
    <message>
        <source>Code filtering</source>
        <translation>Filtrado por códigos</translation>
    </message>
    <message>
        <source>Document variable:</source>
        <translation>Variable de documento:</translation>
    </message>
    <message>
        <source>is uncoded</source>
        <translation>está sin codificar</translation>
    </message>
    <message>
        <source>is coded</source>
        <translation>está codificado</translation>
    </message>
    <message>
        <source>has less than</source>
        <translation>tiene menos de</translation>
    </message>
    <message>
        <source>has more than</source>
        <translation>tiene más de</translation>
    </message>
    <message>
        <source>code(s)</source>
        <translation>código(s)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Contando codificaciones...</translation>
    </message>
    <message>
        <source>The codings of %1 could not be counted; the code filter was not changed.</source>
        <translation>No se pudieron contar las codificaciones de %1; el filtro de códigos no se ha modificado.</translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has %n codings</source>
        <translation>
            <numerusform>casos cuyo documento tiene %n codificación</numerusform>
            <numerusform>casos cuyo documento tiene %n codificaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has more than %n codings</source>
        <translation>
            <numerusform>casos cuyo documento tiene más de %n codificación</numerusform>
            <numerusform>casos cuyo documento tiene más de %n codificaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cases whose document has less than %n codings</source>
        <translation>
            <numerusform>casos cuyo documento tiene menos de %n codificación</numerusform>
            <numerusform>casos cuyo documento tiene menos de %n codificaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <source>Coding Frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionados:</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>Frequency...</source>
        <translation>Frecuencia...</translation>
    </message>
    <message>
        <source>Select codes on frequency/case occurrence</source>
        <translation>Seleccionar códigos por frecuencia o presencia en casos</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Realizar la búsqueda</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Códigos:</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multilínea</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Search table</source>
        <translation>Buscar en la tabla</translation>
    </message>
    <message>
        <source>Select items</source>
        <translation>Seleccionar elementos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Chart selected rows</source>
        <translation>Representar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save segments to disk</source>
        <translation>Guardar los segmentos en disco</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print segment list</source>
        <translation>Imprimir la lista de segmentos</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copiar como mapa de bits</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copiar como metarchivo</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Counting codings...</source>
        <translation>Contando codificaciones...</translation>
    </message>
    <message>
        <source>The cases could not be read to the end.</source>
        <translation>No se pudieron leer los casos hasta el final.</translation>
    </message>
    <message numerus="yes">
        <source>%n case(s) held a document or picture that could not be read completely; the codings that could be read are counted.</source>
        <translation>
            <numerusform>%n caso contenía un documento o una imagen que no se pudo leer por completo; se cuentan las codificaciones que se pudieron leer.</numerusform>
            <numerusform>%n casos contenían un documento o una imagen que no se pudo leer por completo; se cuentan las codificaciones que se pudieron leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>List of codes</source>
        <translation>Lista de códigos</translation>
    </message>
    <message>
        <source>Please select rows to chart</source>
        <translation>Seleccione las filas que desea representar</translation>
    </message>
</context>
<context>
    <name>TCodeRetrieveDlg</name>
    <message>
        <source>is not</source>
        <translation>no es</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es</translation>
    </message>
    <message>
        <source>equal to</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>enclosing</source>
        <translation>englobante de</translation>
    </message>
    <message>
        <source>included in</source>
        <translation>incluido en</translation>
    </message>
    <message>
        <source>overlapping</source>
        <translation>superpuesto a</translation>
    </message>
    <message>
        <source>followed by</source>
        <translation>seguido de</translation>
    </message>
    <message>
        <source>preceded by</source>
        <translation>precedido de</translation>
    </message>
    <message>
        <source>near</source>
        <translation>cerca de</translation>
    </message>
    <message>
        <source>The %1 operator is not supported with graphic types!</source>
        <translation>¡El operador %1 no es compatible con los tipos gráficos!</translation>
    </message>
    <message>
        <source>The NEAR operator is not supported for analysing both text and graphic data</source>
        <translation>El operador NEAR no es compatible con el análisis simultáneo de datos de texto y gráficos</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Códigos:</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Condiciones:</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>o:</translation>
    </message>
    <message>
        <source>and:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>paragraphs</source>
        <translation>párrafos</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Añadir variables:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Variable %1 conflicts with Tessera variables.</source>
        <translation>La variable %1 entra en conflicto con las variables de Tessera.</translation>
    </message>
    <message>
        <source>Remove this variable from the list or rename it.</source>
        <translation>Quite esta variable de la lista o cámbiele el nombre.</translation>
    </message>
    <message>
        <source>Export retrieved segments</source>
        <translation>Exportar los segmentos recuperados</translation>
    </message>
    <message>
        <source>Project file (*%1)</source>
        <translation>Archivo de proyecto (*%1)</translation>
    </message>
    <message>
        <source>Cannot create a project with the current project name.</source>
        <translation>No se puede crear un proyecto con el nombre del proyecto actual.</translation>
    </message>
    <message>
        <source>The new project cannot be made: %1</source>
        <translation>No se puede crear el nuevo proyecto: %1</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>The export was stopped: no project was written.</source>
        <translation>Se detuvo la exportación: no se escribió ningún proyecto.</translation>
    </message>
    <message>
        <source>Some cells were left empty:</source>
        <translation>Algunas celdas se dejaron vacías:</translation>
    </message>
    <message>
        <source>Hit not found: this coding is no longer in its document. Its document has changed since the search.</source>
        <translation>Resultado no encontrado: esta codificación ya no está en su documento. El documento ha cambiado desde la búsqueda.</translation>
    </message>
    <message>
        <source>Code listing</source>
        <translation>Listado de codificaciones</translation>
    </message>
    <message>
        <source>List of retrieved segments</source>
        <translation>Lista de segmentos recuperados</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>If:</source>
        <translation>Si:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Separated by less than:</source>
        <translation>Separados por menos de:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search coded segments</source>
        <translation>Buscar segmentos codificados</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Expresión de búsqueda</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Eliminar el resultado de la lista</translation>
    </message>
    <message>
        <source>Remove Coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <source>Display text with associated code color</source>
        <translation>Mostrar el texto con el color del código asociado</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Colores de los códigos</translation>
    </message>
    <message>
        <source>Print retrieved segments</source>
        <translation>Imprimir los segmentos recuperados</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save retrieved segments to disk</source>
        <translation>Guardar los segmentos recuperados en disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create coded segments report</source>
        <translation>Crear un informe de segmentos codificados</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Export every coding of the retrieved codes to a new project file</source>
        <translation>Exportar todas las codificaciones de los códigos recuperados a un nuevo archivo de proyecto</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table </source>
        <translation>Mostrar los resultados en la tabla de codificaciones </translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tabla de codificaciones</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>The search could not read every case: %1</source>
        <translation>La búsqueda no pudo leer todos los casos: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n document(s) could not be read completely; their codings may be missing from the hits.</source>
        <translation>
            <numerusform>%n documento no se pudo leer por completo; puede que falten sus codificaciones en los resultados.</numerusform>
            <numerusform>%n documentos no se pudieron leer por completo; puede que falten sus codificaciones en los resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>is not %1 %2</source>
        <translation>no está %1 %2</translation>
    </message>
    <message>
        <source>is %1 %2</source>
        <translation>está %1 %2</translation>
    </message>
    <message>
        <source>Code retrieval - 0 Hit</source>
        <translation>Recuperación de códigos - 0 resultados</translation>
    </message>
    <message numerus="yes">
        <source>Code retrieval - %n Hits</source>
        <translation>
            <numerusform>Recuperación de códigos - %n resultado</numerusform>
            <numerusform>Recuperación de códigos - %n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixels</source>
        <translation>
            <numerusform>%n píxel</numerusform>
            <numerusform>%n píxeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n paragraphs</source>
        <translation>
            <numerusform>%n párrafo</numerusform>
            <numerusform>%n párrafos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n codings were exported to %1.</source>
        <translation>
            <numerusform>Se exportó %n codificación a %1.</numerusform>
            <numerusform>Se exportaron %n codificaciones a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n segments?</source>
        <translation>
            <numerusform>¿Seguro que desea codificar %n segmento?</numerusform>
            <numerusform>¿Seguro que desea codificar los %n segmentos?</numerusform>
        </translation>
    </message>
    <message>
        <source>%&#xa0;Words</source>
        <translation>%&#xa0;palabras</translation>
    </message>
</context>
<context>
    <name>TCodeSelectionDlg</name>
    <message>
        <source>Code Selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>Select code with:</source>
        <translation>Seleccionar códigos por:</translation>
    </message>
    <message>
        <source>Case occurrence</source>
        <translation>Presencia en casos</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>higher or equal to:</source>
        <translation>mayor o igual que:</translation>
    </message>
</context>
<context>
    <name>TCoderDlg</name>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Edit user</source>
        <translation>Editar usuario</translation>
    </message>
</context>
<context>
    <name>TColorCombo</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
</context>
<context>
    <name>TColorPaletteDlg</name>
    <message>
        <source>Chart colors</source>
        <translation>Colores del gráfico</translation>
    </message>
    <message>
        <source>Color each</source>
        <translation>Colorear cada elemento</translation>
    </message>
    <message>
        <source>Chart colors:</source>
        <translation>Colores del gráfico:</translation>
    </message>
</context>
<context>
    <name>TCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Memo labels</source>
        <translation>Etiquetas de nota</translation>
    </message>
</context>
<context>
    <name>TCommentListDlg</name>
    <message>
        <source>Comment list</source>
        <translation>Lista de comentarios</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Edit current memo</source>
        <translation>Editar la nota actual</translation>
    </message>
    <message>
        <source>Multilines</source>
        <translation>Multilínea</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <source>Print list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Listing comments...</source>
        <translation>Listando comentarios...</translation>
    </message>
    <message>
        <source>All comments</source>
        <translation>Todos los comentarios</translation>
    </message>
    <message>
        <source>The coding of this comment is no longer where the list found it: its comment cannot be edited.</source>
        <translation>La codificación de este comentario ya no está donde la encontró la lista: no se puede editar su comentario.</translation>
    </message>
    <message>
        <source>List of comments</source>
        <translation>Lista de comentarios</translation>
    </message>
    <message>
        <source>Comment list (0 comment)</source>
        <translation>Lista de comentarios (0 comentarios)</translation>
    </message>
    <message numerus="yes">
        <source>Comment list (%n comments)</source>
        <translation>
            <numerusform>Lista de comentarios (%n comentario)</numerusform>
            <numerusform>Lista de comentarios (%n comentarios)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCustomMessageDlg</name>
    <message>
        <source>&amp;Yes </source>
        <translation>&amp;Sí </translation>
    </message>
    <message>
        <source>&amp;No </source>
        <translation>&amp;No </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TDM</name>
    <message>
        <source>Sample note</source>
        <translation>Nota de ejemplo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Repaired!</source>
        <translation>¡Reparada!</translation>
    </message>
    <message>
        <source>The side database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos auxiliar %1: %2</translation>
    </message>
    <message>
        <source>The side database is not open: the copy of type %1 cannot be stored.</source>
        <translation>La base de datos auxiliar no está abierta: no se puede guardar la copia de tipo %1.</translation>
    </message>
    <message>
        <source>The copy of type %1 cannot be stored in the side database: %2</source>
        <translation>No se puede guardar la copia de tipo %1 en la base de datos auxiliar: %2</translation>
    </message>
    <message>
        <source>The side database is not open.</source>
        <translation>La base de datos auxiliar no está abierta.</translation>
    </message>
    <message>
        <source>There is no current case whose link could be removed.</source>
        <translation>No hay ningún caso actual cuyo vínculo se pueda quitar.</translation>
    </message>
    <message>
        <source>The side database %1 is damaged:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Repair it now? The damaged file is kept beside the repaired one.</source>
        <translation>La base de datos auxiliar %1 está dañada:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
¿Repararla ahora? El archivo dañado se conserva junto al reparado.</translation>
    </message>
    <message>
        <source>Project %1</source>
        <translation>Proyecto %1</translation>
    </message>
</context>
<context>
    <name>TDelCodeDlg</name>
    <message>
        <source>Delete segment codes</source>
        <translation>Eliminar los códigos del segmento</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TDelMultipleDlg</name>
    <message>
        <source>Delete Cases</source>
        <translation>Eliminar casos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
</context>
<context>
    <name>TDelVarDlg</name>
    <message>
        <source>Delete variables</source>
        <translation>Eliminar variables</translation>
    </message>
    <message>
        <source>Existing variables:</source>
        <translation>Variables existentes:</translation>
    </message>
    <message>
        <source>Variables to delete:</source>
        <translation>Variables que se eliminarán:</translation>
    </message>
</context>
<context>
    <name>TDocPortraitDlg</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save to Disk...</source>
        <translation>Guardar en disco...</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Orden alfabético</translation>
    </message>
    <message>
        <source>Codebook Order</source>
        <translation>Orden del libro de códigos</translation>
    </message>
    <message>
        <source>First Appearance</source>
        <translation>Primera aparición</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importancia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Apilado</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Gráfico...</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TDocToStringDlg</name>
    <message>
        <source>Document to String</source>
        <translation>Documento a cadena</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Sobrescribir la variable existente</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Guardar en una nueva variable llamada:</translation>
    </message>
    <message>
        <source>Set to the longest string (maximum 1000)</source>
        <translation>Ajustar a la cadena más larga (máximo 1000)</translation>
    </message>
    <message>
        <source>Maximum length:</source>
        <translation>Longitud máxima:</translation>
    </message>
</context>
<context>
    <name>TDragDropDlg</name>
    <message>
        <source>The variable %1 is not in the case table.</source>
        <translation>La variable %1 no está en la tabla de casos.</translation>
    </message>
    <message>
        <source>Case %1 cannot be read: %2</source>
        <translation>No se puede leer el caso %1: %2</translation>
    </message>
    <message>
        <source>The document of case %1 was not read.</source>
        <translation>No se leyó el documento del caso %1.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 was not read whole and is left as it is.</source>
        <translation>El documento %1 del caso %2 no se leyó por completo y se deja como está.</translation>
    </message>
    <message>
        <source>The document %1 of case %2 cannot be written: %3</source>
        <translation>No se puede escribir el documento %1 del caso %2: %3</translation>
    </message>
    <message>
        <source>The link of a removed coding of case %1 could not be removed: %2</source>
        <translation>No se pudo quitar el vínculo de una codificación quitada del caso %1: %2</translation>
    </message>
    <message>
        <source>There is no document to change.</source>
        <translation>No hay ningún documento que modificar.</translation>
    </message>
    <message>
        <source>A hit lies outside its document; nothing was changed in it.</source>
        <translation>Un resultado está fuera de su documento; no se ha modificado nada en él.</translation>
    </message>
    <message>
        <source>The coding %1 is no longer in its document; nothing was changed in it.</source>
        <translation>La codificación %1 ya no está en su documento; no se ha modificado nada en él.</translation>
    </message>
    <message>
        <source>Some hits are no longer where they were found; their changes were not applied.</source>
        <translation>Algunos resultados ya no están donde se encontraron; sus cambios no se aplicaron.</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the retrieval found it. The row is not coded.</source>
        <translation>Resultado no encontrado: el texto de este resultado ya no está donde lo encontró la recuperación. La fila no se codifica.</translation>
    </message>
    <message>
        <source>Hit not found</source>
        <translation>Resultado no encontrado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>Coding Table</source>
        <translation>Tabla de codificaciones</translation>
    </message>
    <message>
        <source>Search a code</source>
        <translation>Buscar un código</translation>
    </message>
    <message>
        <source>Show check boxes</source>
        <translation>Mostrar casillas de verificación</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Definir un código nuevo</translation>
    </message>
    <message>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Eliminar el resultado de la lista</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Sincronizar la tabla con la ventana principal</translation>
    </message>
    <message>
        <source>Filter rows</source>
        <translation>Filtrar filas</translation>
    </message>
    <message>
        <source>Remove a code</source>
        <translation>Quitar un código</translation>
    </message>
    <message>
        <source>Attach or edit a comment</source>
        <translation>Adjuntar o editar un comentario</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Guardar la tabla en disco</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <translation>Aplicar todos los cambios</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Cancelar </translation>
    </message>
    <message>
        <source>Cancel all changes and exit</source>
        <translation>Cancelar todos los cambios y salir</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Código nuevo</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Quitar...</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Loading the coding table...</source>
        <translation>Cargando la tabla de codificaciones...</translation>
    </message>
    <message>
        <source>No hit!</source>
        <translation>¡Ningún resultado!</translation>
    </message>
    <message>
        <source>No changes!</source>
        <translation>¡No hay cambios!</translation>
    </message>
    <message>
        <source>Applying the changes...</source>
        <translation>Aplicando los cambios...</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Drag and drop list</source>
        <translation>Lista de arrastrar y soltar</translation>
    </message>
    <message>
        <source>(within %1)</source>
        <translation>(dentro de %1)</translation>
    </message>
    <message>
        <source>(includes %1)</source>
        <translation>(incluye %1)</translation>
    </message>
    <message>
        <source>(overlaps %1)</source>
        <translation>(se solapa con %1)</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n new codes</source>
        <translation>
            <numerusform>Aplicar %n código nuevo</numerusform>
            <numerusform>Aplicar %n códigos nuevos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n codes</source>
        <translation>
            <numerusform>Quitar %n código</numerusform>
            <numerusform>Quitar %n códigos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>remove %n codes</source>
        <translation>
            <numerusform>quitar %n código</numerusform>
            <numerusform>quitar %n códigos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Modify %n comments</source>
        <translation>
            <numerusform>Modificar %n comentario</numerusform>
            <numerusform>Modificar %n comentarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>modify %n comments</source>
        <translation>
            <numerusform>modificar %n comentario</numerusform>
            <numerusform>modificar %n comentarios</numerusform>
        </translation>
    </message>
    <message>
        <source>%1?</source>
        <extracomment>A question made of the changes to apply, joined by &quot;; &quot;.</extracomment>
        <translation>¿%1?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to lose %n changes?</source>
        <translation>
            <numerusform>¿Seguro que desea perder %n cambio?</numerusform>
            <numerusform>¿Seguro que desea perder %n cambios?</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment for %1</source>
        <translation>Comentario de %1</translation>
    </message>
    <message numerus="yes">
        <source>The loading was stopped: %1 of %n hits are in the table.</source>
        <translation>
            <numerusform>Se detuvo la carga: %1 de %n resultado está en la tabla.</numerusform>
            <numerusform>Se detuvo la carga: %1 de %n resultados están en la tabla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits are no longer where the retrieval found them: their rows are shown struck through and are never coded.</source>
        <translation>
            <numerusform>%n resultado ya no está donde la recuperación lo encontró: su fila se muestra tachada y nunca se codifica.</numerusform>
            <numerusform>%n resultados ya no están donde la recuperación los encontró: sus filas se muestran tachadas y nunca se codifican.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %1 out of %n rows (Filtered)</source>
        <translation>
            <numerusform>Tabla de codificación - %1 de %n fila (filtrada)</numerusform>
            <numerusform>Tabla de codificación - %1 de %n filas (filtrada)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Coding Table - %n rows</source>
        <translation>
            <numerusform>Tabla de codificación - %n fila</numerusform>
            <numerusform>Tabla de codificación - %n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found keep their changes: they are never coded.</source>
        <translation>
            <numerusform>%n fila cuyo resultado no se encontró conserva sus cambios: nunca se codifica.</numerusform>
            <numerusform>%n filas cuyo resultado no se encontró conservan sus cambios: nunca se codifican.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose hit was not found are left as they are.</source>
        <translation>
            <numerusform>%n fila cuyo resultado no se encontró se deja como está.</numerusform>
            <numerusform>%n filas cuyo resultado no se encontró se dejan como están.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applying was stopped: the changes of %n documents are written, the others are still pending.</source>
        <translation>
            <numerusform>Se detuvo la aplicación: los cambios de %n documento están escritos, los demás siguen pendientes.</numerusform>
            <numerusform>Se detuvo la aplicación: los cambios de %n documentos están escritos, los demás siguen pendientes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDragFilterDlg</name>
    <message>
        <source>Filter Rows</source>
        <translation>Filtrar filas</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Number of codings:</source>
        <translation>Número de codificaciones:</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <source>is equal to</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>is more than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <source>Selected codes:</source>
        <translation>Códigos seleccionados:</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>no es</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Code selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply the filter</source>
        <translation>Aplicar el filtro</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Disable the current filter</source>
        <translation>Desactivar el filtro actual</translation>
    </message>
</context>
<context>
    <name>TEditCodeDlg</name>
    <message>
        <source>Code definition</source>
        <translation>Definición del código</translation>
    </message>
    <message>
        <source>Code name:</source>
        <translation>Nombre del código:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Create Subcategory</source>
        <translation>Crear subcategoría</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Shortcut: Ctrl+Shift+</source>
        <translation>Atajo: Ctrl+Shift+</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Type the name of the code.</source>
        <translation>Escriba el nombre del código.</translation>
    </message>
    <message>
        <source>Choose or type a category: every code belongs to one.</source>
        <translation>Elija o escriba una categoría: cada código pertenece a una.</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Sin atajos</translation>
    </message>
    <message>
        <source>Category name required</source>
        <translation>Se requiere un nombre de categoría</translation>
    </message>
    <message>
        <source>Cannot create a code and a category with identical names!</source>
        <translation>¡No se puede crear un código y una categoría con el mismo nombre!</translation>
    </message>
    <message>
        <source>A name cannot contain the characters % &amp; : ; | { \ or control characters</source>
        <translation>Un nombre no puede contener los caracteres % &amp; : ; | { \ ni caracteres de control</translation>
    </message>
    <message>
        <source>Code name required</source>
        <translation>Se requiere un nombre de código</translation>
    </message>
    <message>
        <source>Code name already exists!</source>
        <translation>¡El nombre de código ya existe!</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n levels are allowed!</source>
        <translation>
            <numerusform>¡No se permite más de %n nivel!</numerusform>
            <numerusform>¡No se permiten más de %n niveles!</numerusform>
        </translation>
    </message>
    <message>
        <source>Name %1 already exists!</source>
        <translation>¡El nombre %1 ya existe!</translation>
    </message>
    <message>
        <source>Code shortcut already used for %1!</source>
        <translation>¡El atajo de código ya se usa para %1!</translation>
    </message>
</context>
<context>
    <name>TEditDescDlg</name>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Exportar documentos</translation>
    </message>
    <message>
        <source>Case descriptor</source>
        <translation>Descriptor de caso</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case descriptor</source>
        <translation>Nombre de variable &amp;&amp; descriptor de caso</translation>
    </message>
    <message>
        <source>Variable name &amp;&amp; case number</source>
        <translation>Nombre de variable &amp;&amp; número de caso</translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation>Archivos RTF</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Archivos HTML</translation>
    </message>
    <message>
        <source>Plain text files</source>
        <translation>Archivos de texto sin formato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Documents in:</source>
        <translation>Documentos en:</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato de archivo:</translation>
    </message>
    <message>
        <source>Select the folder where exported documents should be stored.<byte value="xd"/>
To create a subfolder, click on the MAKE NEW FOLDER button.</source>
        <translation>Seleccione la carpeta donde se guardarán los documentos exportados.<byte value="xd"/>
Para crear una subcarpeta, haga clic en el botón CREAR CARPETA.</translation>
    </message>
</context>
<context>
    <name>TFindCodeDlg</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
</context>
<context>
    <name>TFindReplaceDlg</name>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Reem&amp;plazar con:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Solo palabras &amp;completas</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Coincidir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFrmResizeImage</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>By percentage</source>
        <translation>Por porcentaje</translation>
    </message>
    <message>
        <source>By absolute size</source>
        <translation>Por tamaño absoluto</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
</context>
<context>
    <name>TGrHighLight</name>
    <message>
        <source>Highlight &amp; Framing options</source>
        <translation>Opciones de resaltado &amp; marco</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>No effect</source>
        <translation>Sin efecto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Code contour</source>
        <translation>Contorno del código</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Code color</source>
        <translation>Color del código</translation>
    </message>
    <message>
        <source>Single color:</source>
        <translation>Color único:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>THighlightSettingsDlg</name>
    <message>
        <source>Highlight Settings</source>
        <translation>Configuración de resaltado</translation>
    </message>
    <message>
        <source>&amp;Font color:</source>
        <translation>Color de &amp;fuente:</translation>
    </message>
    <message>
        <source>&amp;Background color:</source>
        <translation>Color del f&amp;ondo:</translation>
    </message>
    <message>
        <source>Apply color to:</source>
        <translation>Aplicar el color a:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Change font style to Bold</source>
        <translation>Cambiar el estilo de fuente a negrita</translation>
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
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nombre de la tabla:</translation>
    </message>
    <message>
        <source>The database is only read. Access 97 to 2003 databases (.mdb) and unencrypted Access 2007 and later databases (.accdb) can be read. OLE objects, attachments and multi-value fields are left out; memos are read up to %1 bytes.</source>
        <translation>La base de datos solo se lee. Se pueden leer bases de datos de Access 97 a 2003 (.mdb) y bases de datos de Access 2007 y posteriores sin cifrar (.accdb). Los objetos OLE, los datos adjuntos y los campos multivalor se omiten; los campos memo se leen hasta %1 bytes.</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Vista previa &gt;&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The database holds no table.</source>
        <translation>La base de datos no contiene ninguna tabla.</translation>
    </message>
    <message>
        <source>Preview &lt;&lt;</source>
        <translation>Vista previa &lt;&lt;</translation>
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
        <translation>Documentos (*.txt;*.rtf;*.doc;*.docx;*.wpd;*.odt;*.htm;*.html;*.pdf;*.trs;*.epub;*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Graphics (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</source>
        <translation>Imágenes (*.bmp;*.wmf;*.jpg;*.jpeg;*.gif;*.png)</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Archivos RTF (*.rtf)</translation>
    </message>
    <message>
        <source>HTML files (*.htm;*.html)</source>
        <translation>Archivos HTML (*.htm;*.html)</translation>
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
        <translation>Libro electrónico EPUB (*.epub)</translation>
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
        <translation>Archivos de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Windows Meta files (*.wmf)</source>
        <translation>Metarchivos de Windows (*.wmf)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg;*.jpeg)</source>
        <translation>Archivos JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>GIF files (*.gif)</source>
        <translation>Archivos GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Archivos PNG (*.png)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;All files (*)</source>
        <translation>Documentos (*.rtf *.txt *.htm *.html *.pdf *.doc *.docx *.odt *.wpd *.wri *.ppt *.pptx *.epub *.trs);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importar documentos e imágenes</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Search the folder and its subfolders for files</source>
        <translation>Buscar archivos en la carpeta y sus subcarpetas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Añadir al proyecto</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Cancelar </translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>No document variable in the current project. Cannot import documents!</source>
        <translation>El proyecto actual no tiene ninguna variable de documento. ¡No se pueden importar documentos!</translation>
    </message>
    <message>
        <source>No image variable in the current project. Cannot import images!</source>
        <translation>El proyecto actual no tiene ninguna variable de imagen. ¡No se pueden importar imágenes!</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
</context>
<context>
    <name>TImportFoldersDlg</name>
    <message>
        <source>Searching for files</source>
        <translation>Buscando archivos</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text files (*.rtf)</source>
        <translation>Archivos RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Acrobat PDF files</source>
        <translation>Archivos Acrobat PDF</translation>
    </message>
    <message>
        <source>MS Word files (*.doc;*.docx)</source>
        <translation>Archivos de MS Word (*.doc;*.docx)</translation>
    </message>
    <message>
        <source>HTML files</source>
        <translation>Archivos HTML</translation>
    </message>
    <message>
        <source>Powerpoint (*.ppt;*.pptx)</source>
        <translation>PowerPoint (*.ppt;*.pptx)</translation>
    </message>
    <message>
        <source>Ebooks (*.epub)</source>
        <translation>Libros electrónicos (*.epub)</translation>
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
        <translation> Cancelar </translation>
    </message>
    <message>
        <source>Import Documents and Images</source>
        <translation>Importar documentos e imágenes</translation>
    </message>
    <message>
        <source>No document found!</source>
        <translation>¡No se encontró ningún documento!</translation>
    </message>
    <message numerus="yes">
        <source>%n files found.</source>
        <translation>
            <numerusform>%n archivo encontrado.</numerusform>
            <numerusform>%n archivos encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to import %n document files?</source>
        <translation>
            <numerusform>¿Desea importar %n archivo de documento?</numerusform>
            <numerusform>¿Desea importar %n archivos de documento?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportNVivoDlg</name>
    <message>
        <source>NVivo project</source>
        <translation>Proyecto de NVivo</translation>
    </message>
    <message>
        <source>NVivo to Tessera Conversion Wizard</source>
        <translation>Asistente de conversión de NVivo a Tessera</translation>
    </message>
    <message>
        <source>To import an NVivo project into Tessera, you first need to create two folders and export nodes and documents to those folders.</source>
        <translation>Para importar un proyecto de NVivo en Tessera, primero debe crear dos carpetas y exportar a ellas los nodos y los documentos.</translation>
    </message>
    <message>
        <source>To learn how to perform these tasks, follow &lt;a href=&quot;instructions&quot;&gt;these instructions&lt;/a&gt;.</source>
        <translation>Para saber cómo hacerlo, siga &lt;a href=&quot;instructions&quot;&gt;estas instrucciones&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Import an NVivo project</source>
        <translation>Importar un proyecto de NVivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nvivo files (*.nvp)</source>
        <translation>Archivos de NVivo (*.nvp)</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>The list of the nodes that could not be assigned cannot be written: %1</source>
        <translation>No se puede escribir la lista de los nodos que no se pudieron asignar: %1</translation>
    </message>
    <message>
        <source>A list of those nodes have been saved in the following file:</source>
        <translation>La lista de esos nodos se ha guardado en el siguiente archivo:</translation>
    </message>
    <message>
        <source>Do you want to open this file?</source>
        <translation>¿Desea abrir este archivo?</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message numerus="yes">
        <source>%n nodes could not be assigned!</source>
        <translation>
            <numerusform>¡No se pudo asignar %n nodo!</numerusform>
            <numerusform>¡No se pudieron asignar %n nodos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportOptionsDlg</name>
    <message>
        <source>Importation Options</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Importation</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Import file location</source>
        <translation>Importar la ubicación del archivo</translation>
    </message>
    <message>
        <source>Import creation date &amp;&amp; time</source>
        <translation>Importar la fecha &amp;&amp; hora de creación</translation>
    </message>
    <message>
        <source>Document Importation</source>
        <translation>Importación de documentos</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Quitar las imágenes</translation>
    </message>
    <message>
        <source>Remove text formatting</source>
        <translation>Quitar el formato del texto</translation>
    </message>
    <message>
        <source>Image Importation</source>
        <translation>Importación de imágenes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Fabricante de la cámara</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modelo de la cámara</translation>
    </message>
    <message>
        <source>Latitude &amp;&amp; Longitude</source>
        <translation>Latitud &amp;&amp; longitud</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Cancelar </translation>
    </message>
    <message>
        <source>WARNING! Importing PDF files with image can take a large amount of time and will slow down Tessera!</source>
        <translation>¡ADVERTENCIA! Importar archivos PDF con imágenes puede tardar mucho tiempo y ralentizará Tessera.</translation>
    </message>
</context>
<context>
    <name>TImportRISDlg</name>
    <message>
        <source>Import RIS Data File</source>
        <translation>Importar un archivo de datos RIS</translation>
    </message>
    <message>
        <source>Select variables to import:</source>
        <translation>Seleccione las variables que desea importar:</translation>
    </message>
    <message>
        <source>Importation options</source>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Transform publication year into a date</source>
        <translation>Convertir el año de publicación en una fecha</translation>
    </message>
    <message>
        <source>Merge start and end pages</source>
        <translation>Combinar la página inicial y la final</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file %1 holds no RIS reference.</source>
        <translation>El archivo %1 no contiene ninguna referencia RIS.</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Revista</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>End page</source>
        <translation>Página final</translation>
    </message>
    <message>
        <source>Publication Year</source>
        <translation>Año de publicación</translation>
    </message>
    <message>
        <source>Abstract</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>City of publication</source>
        <translation>Lugar de publicación</translation>
    </message>
    <message>
        <source>Primary date</source>
        <translation>Fecha principal</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Link to document</source>
        <translation>Enlace al documento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>ISSN/ISBN</source>
        <translation>ISSN/ISBN</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID de referencia</translation>
    </message>
</context>
<context>
    <name>TImportXMLDlg</name>
    <message>
        <source>Importation of XML data</source>
        <translation>Importación de datos XML</translation>
    </message>
    <message>
        <source>Select last level to import:</source>
        <translation>Seleccione el último nivel que desea importar:</translation>
    </message>
    <message>
        <source>Variables to import:</source>
        <translation>Variables que se importarán:</translation>
    </message>
    <message>
        <source>Data to be Imported:</source>
        <translation>Datos que se importarán:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Cancelar </translation>
    </message>
</context>
<context>
    <name>TInstructionDlg</name>
    <message>
        <source>&lt;h2&gt;Exporting an NVivo project for Tessera&lt;/h2&gt;&lt;p&gt;Tessera reads what NVivo exports: every document into a folder named &lt;b&gt;Documents&lt;/b&gt; and every node as a node report into a folder named &lt;b&gt;Nodes&lt;/b&gt;, both in the folder of the NVivo project file (.nvp). To see how it is done, &lt;a href=&quot;click-demonstration&quot;&gt;click here&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 and 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Open the project&lt;/a&gt; in NVivo.&lt;/li&gt;&lt;li&gt;Documents: under Sources, select all text documents and memos (Internals, Externals, Memos), right-click and choose Export, Export Document. Choose the format RTF (the fastest and most accurate), DOCX or DOC, tick the option &lt;i&gt;Name&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Name&lt;/i&gt; and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Nodes: under Nodes, select all free and tree nodes, right-click and choose Export, Export Node. Choose &lt;i&gt;Reference View&lt;/i&gt;, tick the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt;, choose the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Transcripts of audio and video sources may be exported the same way as documents. Pictures are exported separately, as JPG files into the folder Documents, with their logs.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Create the two folders&lt;/a&gt; Documents and Nodes beside the project file and &lt;a href=&quot;open-project&quot;&gt;open the project&lt;/a&gt; in NVivo 8.&lt;/li&gt;&lt;li&gt;Select all documents and memos in the list of sources, choose Project, Export Documents, choose RTF (recommended), DOCX or DOC with the options &lt;i&gt;Name&lt;/i&gt; and &lt;i&gt;Folder and Name&lt;/i&gt;, and export them into the folder Documents.&lt;/li&gt;&lt;li&gt;Select all free and tree nodes, choose Project, Export Nodes, choose &lt;i&gt;Reference View&lt;/i&gt; with the options &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; and &lt;i&gt;Paragraph Number&lt;/i&gt; and the name format &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, and export them into the folder Nodes.&lt;/li&gt;&lt;li&gt;Close NVivo, come back to Tessera and click &lt;i&gt;Import an NVivo project&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h2&gt;Exportar un proyecto de NVivo para Tessera&lt;/h2&gt;&lt;p&gt;Tessera lee lo que exporta NVivo: cada documento en una carpeta llamada &lt;b&gt;Documents&lt;/b&gt; y cada nodo, como informe de nodo, en una carpeta llamada &lt;b&gt;Nodes&lt;/b&gt;, ambas en la carpeta del archivo de proyecto de NVivo (.nvp). Para ver cómo se hace, &lt;a href=&quot;click-demonstration&quot;&gt;haga clic aquí&lt;/a&gt;.&lt;/p&gt;&lt;h3&gt;NVivo 9, 10 y 11&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Cree las dos carpetas&lt;/a&gt; Documents y Nodes junto al archivo de proyecto.&lt;/li&gt;&lt;li&gt;&lt;a href=&quot;open-project&quot;&gt;Abra el proyecto&lt;/a&gt; en NVivo.&lt;/li&gt;&lt;li&gt;Documentos: en Sources, seleccione todos los documentos de texto y las notas (Internals, Externals, Memos), haga clic con el botón derecho y elija Export, Export Document. Elija el formato RTF (el más rápido y fiel), DOCX o DOC, marque la opción &lt;i&gt;Name&lt;/i&gt;, elija el formato de nombre &lt;i&gt;Folder and Name&lt;/i&gt; y expórtelos a la carpeta Documents.&lt;/li&gt;&lt;li&gt;Nodos: en Nodes, seleccione todos los nodos libres y de árbol, haga clic con el botón derecho y elija Export, Export Node. Elija &lt;i&gt;Reference View&lt;/i&gt;, marque las opciones &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; y &lt;i&gt;Paragraph Number&lt;/i&gt;, elija el formato de nombre &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt; y expórtelos a la carpeta Nodes.&lt;/li&gt;&lt;li&gt;Las transcripciones de fuentes de audio y vídeo se pueden exportar igual que los documentos. Las imágenes se exportan por separado, como archivos JPG en la carpeta Documents, con sus registros.&lt;/li&gt;&lt;li&gt;Cierre NVivo, vuelva a Tessera y haga clic en &lt;i&gt;Importar un proyecto de NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;NVivo 8&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href=&quot;create-folders&quot;&gt;Cree las dos carpetas&lt;/a&gt; Documents y Nodes junto al archivo de proyecto y &lt;a href=&quot;open-project&quot;&gt;abra el proyecto&lt;/a&gt; en NVivo 8.&lt;/li&gt;&lt;li&gt;Seleccione todos los documentos y las notas en la lista de fuentes, elija Project, Export Documents, elija RTF (recomendado), DOCX o DOC con las opciones &lt;i&gt;Name&lt;/i&gt; y &lt;i&gt;Folder and Name&lt;/i&gt;, y expórtelos a la carpeta Documents.&lt;/li&gt;&lt;li&gt;Seleccione todos los nodos libres y de árbol, elija Project, Export Nodes, elija &lt;i&gt;Reference View&lt;/i&gt; con las opciones &lt;i&gt;Name&lt;/i&gt;, &lt;i&gt;Description&lt;/i&gt; y &lt;i&gt;Paragraph Number&lt;/i&gt; y el formato de nombre &lt;i&gt;Folder and Hierarchical Name&lt;/i&gt;, y expórtelos a la carpeta Nodes.&lt;/li&gt;&lt;li&gt;Cierre NVivo, vuelva a Tessera y haga clic en &lt;i&gt;Importar un proyecto de NVivo&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>Exportation Instructions</source>
        <translation>Instrucciones de exportación</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Folders have been created under %1</source>
        <translation>Se han creado las carpetas en %1</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <source>Qualitative data analysis for documents, pictures and variables</source>
        <translation>Análisis cualitativo de documentos, imágenes y variables</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program path...</source>
        <translation>Carpeta del programa...</translation>
    </message>
    <message>
        <source>User configuration path...</source>
        <translation>Carpeta de configuración del usuario...</translation>
    </message>
    <message>
        <source>Global configuration path...</source>
        <translation>Carpeta de configuración global...</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>No se pudo abrir la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <source>Create a new project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <source>Re-open a recently opened project</source>
        <translation>Volver a abrir un proyecto reciente</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>No volver a mostrar este cuadro de diálogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración del programa: %1</translation>
    </message>
</context>
<context>
    <name>TKeepNote</name>
    <message>
        <source>Rich Text (*.rtf);;Text (*.txt);;HTML (*.htm *.html)</source>
        <translation>Texto enriquecido (*.rtf);;Texto (*.txt);;HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Insert Date &amp;&amp; Time</source>
        <translation>Insertar fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Reemplazar...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>&amp;Párrafo...</translation>
    </message>
    <message>
        <source>&amp;Border...</source>
        <translation>&amp;Borde...</translation>
    </message>
    <message>
        <source>&amp;Tab stop...</source>
        <translation>&amp;Tabulaciones...</translation>
    </message>
    <message>
        <source>B&amp;ullets...</source>
        <translation>&amp;Viñetas...</translation>
    </message>
    <message>
        <source>&amp;Page...</source>
        <translation>Pá&amp;gina...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Modo borrador</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Modo página</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Párrafo...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Borde...</translation>
    </message>
    <message>
        <source>Tab stops...</source>
        <translation>Tabulaciones...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Viñetas...</translation>
    </message>
    <message>
        <source>Page...</source>
        <translation>Página...</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Part of the notes could not be read:</source>
        <translation>Parte de las notas no se pudo leer:</translation>
    </message>
    <message>
        <source>The notes could not be stored: %1</source>
        <translation>No se pudieron guardar las notas: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this text?</source>
        <translation>¿Está seguro de que desea borrar este texto?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Parte de %1 no se pudo leer:</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Notes on project %1</source>
        <translation>Notas del proyecto %1</translation>
    </message>
</context>
<context>
    <name>TLabelOrderDlg</name>
    <message>
        <source>Label Reordering</source>
        <translation>Reordenar etiquetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to reorder values of %1  and %n related variables?</source>
        <translation>
            <numerusform>¿Seguro que desea reordenar los valores de %1  y de %n variable relacionada?</numerusform>
            <numerusform>¿Seguro que desea reordenar los valores de %1  y de %n variables relacionadas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLogonDlg</name>
    <message>
        <source>User log on</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>The user name or the password is not right.</source>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
</context>
<context>
    <name>TMMEditDlg</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Show coded areas</source>
        <translation>Mostrar las áreas codificadas</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Rotate image</source>
        <translation>Girar la imagen</translation>
    </message>
    <message>
        <source>90° Left</source>
        <translation>90° a la izquierda</translation>
    </message>
    <message>
        <source>90° Right</source>
        <translation>90° a la derecha</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Resize Image</source>
        <translation>Cambiar el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar la imagen</translation>
    </message>
    <message>
        <source>Copy Selected Area</source>
        <translation>Copiar el área seleccionada</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>Save graphic to disk</source>
        <translation>Guardar la imagen en el disco</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Imprimir la imagen</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <source>New code and apply</source>
        <translation>Nuevo código y aplicar</translation>
    </message>
    <message>
        <source>Remove codes</source>
        <translation>Quitar códigos</translation>
    </message>
    <message>
        <source>LOADMM: Graphic not found!</source>
        <translation>LOADMM: ¡no se encontró la imagen!</translation>
    </message>
    <message>
        <source>LoadMMBuffer: Graphic not found!</source>
        <translation>LoadMMBuffer: ¡no se encontró la imagen!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
 Not found!</source>
        <translation>%1<byte value="xd"/>
 ¡No se encontró!</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source> CASES:</source>
        <translation> CASOS:</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(ausente)</translation>
    </message>
    <message>
        <source>[IMAGE]</source>
        <translation>[IMAGEN]</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[imagen]</translation>
    </message>
    <message>
        <source>[DOCUMENT]</source>
        <translation>[DOCUMENTO]</translation>
    </message>
    <message>
        <source>[document]</source>
        <translation>[documento]</translation>
    </message>
    <message>
        <source>[MEMO]</source>
        <translation>[NOTA]</translation>
    </message>
    <message>
        <source>[memo]</source>
        <translation>[nota]</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extensión de archivo desconocida</translation>
    </message>
    <message>
        <source>Searching codings</source>
        <translation>Buscando codificaciones</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Cases</source>
        <translation>&amp;Casos</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>C&amp;odes</source>
        <translation>Códi&amp;gos</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Documento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Teamwork</source>
        <translation>&amp;Trabajo en equipo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Users Settings...</source>
        <translation>Configuración de usuarios...</translation>
    </message>
    <message>
        <source>User Logoff...</source>
        <translation>Cerrar sesión de usuario...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Pack datafile</source>
        <translation>Compactar el archivo de datos</translation>
    </message>
    <message>
        <source>Clear all Codings...</source>
        <translation>Borrar todas las codificaciones...</translation>
    </message>
    <message>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Recuperar códigos extraviados...</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Crear...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Documents/Images...</source>
        <translation>Documentos/imágenes...</translation>
    </message>
    <message>
        <source>Delete Cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
    <message>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>A&amp;grupación/descriptor...</translation>
    </message>
    <message>
        <source>Add Case...</source>
        <translation>Añadir caso...</translation>
    </message>
    <message>
        <source>Case Descriptor...</source>
        <translation>Descriptor de caso...</translation>
    </message>
    <message>
        <source>View Coding Bar</source>
        <translation>Ver barra de codificación</translation>
    </message>
    <message>
        <source>View Code Panel</source>
        <translation>Ver panel de códigos</translation>
    </message>
    <message>
        <source>View toolbar</source>
        <translation>Ver barra de herramientas</translation>
    </message>
    <message>
        <source>View coding bar</source>
        <translation>Ver barra de codificación</translation>
    </message>
    <message>
        <source>&amp;Content Analysis...</source>
        <translation>Análisis de &amp;contenido...</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Expandir todo</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Contraer todo</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>  DOCUMENTS:</source>
        <translation>  DOCUMENTOS:</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <source>Unable to delete temporary files from a prior session.<byte value="xd"/>
Tessera will use a different temporary path.</source>
        <translation>No se pueden eliminar los archivos temporales de una sesión anterior.<byte value="xd"/>
Tessera usará otra ruta temporal.</translation>
    </message>
    <message>
        <source>Wait until the file is saved!</source>
        <translation>¡Espere a que se guarde el archivo!</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source> CASES: (Filtered: %1/%2)</source>
        <translation> CASOS: (Filtrados: %1/%2)</translation>
    </message>
</context>
<context>
    <name>TMemoTypeDlg</name>
    <message>
        <source>Memo labels</source>
        <translation>Etiquetas de las notas</translation>
    </message>
</context>
<context>
    <name>TNewDlg</name>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Create a project from a list of documents/images</source>
        <translation>Crear un proyecto a partir de una lista de documentos/imágenes</translation>
    </message>
    <message>
        <source>&amp;Import from datafiles or web services</source>
        <translation>&amp;Importar desde archivos de datos o servicios web</translation>
    </message>
    <message>
        <source>Run Document Conversion &amp;Wizard</source>
        <translation>Ejecutar el &amp;asistente de conversión de documentos</translation>
    </message>
    <message>
        <source>Create a &amp;blank project (design structure)</source>
        <translation>Crear un proyecto en &amp;blanco (diseñar la estructura)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>Importar un archivo de datos</translation>
    </message>
    <message>
        <source>Unknown file extension</source>
        <translation>Extensión de archivo desconocida</translation>
    </message>
    <message>
        <source>Tessera cannot import this kind of file: %1</source>
        <translation>Tessera no puede importar este tipo de archivo: %1</translation>
    </message>
    <message>
        <source>Tessera Lite (*.tsp)</source>
        <translation>Tessera Lite (*.tsp)</translation>
    </message>
    <message>
        <source>Statistical Software</source>
        <translation>Software estadístico</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Encuesta</translation>
    </message>
    <message>
        <source>Qualitative Software</source>
        <translation>Software cualitativo</translation>
    </message>
    <message>
        <source>Reference Managers</source>
        <translation>Gestores de referencias</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>MS Excel...</source>
        <translation>MS Excel...</translation>
    </message>
    <message>
        <source>MS Excel (*.xls *.xlsx *.xlsm);;OpenDocument spreadsheet (*.ods)</source>
        <translation>MS Excel (*.xls *.xlsx *.xlsm);;Hoja de cálculo OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Comma Separated Value...</source>
        <translation>Valores separados por comas...</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Tab Separated Value...</source>
        <translation>Valores separados por tabulaciones...</translation>
    </message>
    <message>
        <source>Tab Separated Value (*.tsv *.txt *.tab)</source>
        <translation>Valores separados por tabulaciones (*.tsv *.txt *.tab)</translation>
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
        <translation>Archivo de datos de Stata v8 a v15...</translation>
    </message>
    <message>
        <source>Stata file (*.dta)</source>
        <translation>Archivo de Stata (*.dta)</translation>
    </message>
    <message>
        <source>TripleS v1.2 ...</source>
        <translation>TripleS v1.2 ...</translation>
    </message>
    <message>
        <source>Triple-S XML files (*.sss)</source>
        <translation>Archivos XML de Triple-S (*.sss)</translation>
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
        <translation>Atlas.ti 5 o 6...</translation>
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
        <translation>Proyecto REFI-QDA...</translation>
    </message>
    <message>
        <source>QDA XML (*.qdpx)</source>
        <translation>QDA XML (*.qdpx)</translation>
    </message>
    <message>
        <source>RIS file...</source>
        <translation>Archivo RIS...</translation>
    </message>
    <message>
        <source>RIS file (*.ris)</source>
        <translation>Archivo RIS (*.ris)</translation>
    </message>
    <message>
        <source>XML file...</source>
        <translation>Archivo XML...</translation>
    </message>
    <message>
        <source>QDA XML (*.xml)</source>
        <translation>QDA XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TNewDocVarDlg</name>
    <message>
        <source>Extract Document</source>
        <translation>Extraer documentos</translation>
    </message>
    <message>
        <source>Store the documents into the variable named:</source>
        <translation>Almacenar los documentos en la variable llamada:</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
</context>
<context>
    <name>TNewFileForm</name>
    <message>
        <source>Variable Definition</source>
        <translation>Definición de variables</translation>
    </message>
    <message>
        <source>Identification:</source>
        <translation>Identificación:</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>Number of decimals:</source>
        <translation>Número de decimales:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Valores:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nombre de la variable:</translation>
    </message>
    <message>
        <source>Data type:</source>
        <translation>Tipo de datos:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source> VARIABLE NAME</source>
        <translation> NOMBRE DE LA VARIABLE</translation>
    </message>
    <message>
        <source> DATA TYPE</source>
        <translation> TIPO DE DATOS</translation>
    </message>
    <message>
        <source> DESCRIPTION</source>
        <translation> DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Tessera file (*.tsp)</source>
        <translation>Archivo de Tessera (*.tsp)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TNewImportExcelDlg</name>
    <message>
        <source>Import </source>
        <translation>Importar </translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Hoja:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview &gt;&gt;</source>
        <translation>Vista previa &gt;&gt;</translation>
    </message>
    <message>
        <source>Not a valid range</source>
        <translation>Rango no válido</translation>
    </message>
    <message>
        <source>&lt;&lt; Preview</source>
        <translation>&lt;&lt; Vista previa</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
</context>
<context>
    <name>TNewRecordDlg</name>
    <message>
        <source> [F2 OR DOUBLE-CLICK TO EDIT]</source>
        <translation> [F2 O DOBLE CLIC PARA EDITAR]</translation>
    </message>
    <message>
        <source> [F2 or double-click to edit]</source>
        <translation> [F2 o doble clic para editar]</translation>
    </message>
    <message>
        <source>The text waiting for %1 could not be read whole; it stays as it is.</source>
        <translation>El texto pendiente para %1 no se pudo leer por completo; se deja tal como está.</translation>
    </message>
    <message>
        <source>Add new case</source>
        <translation>Añadir un caso nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;GIF Image (*.gif);;Portable Network Graphic (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todos (*.gif *.jpg *.jpeg *.png *.bmp *.emf *.wmf);;Imagen GIF (*.gif);;Portable Network Graphic (*.png);;Imagen JPEG (*.jpg);;Imagen JPEG (*.jpeg);;Mapas de bits (*.bmp);;Metarchivos mejorados (*.emf);;Metarchivos (*.wmf)</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>Label already exists!</source>
        <translation>¡La etiqueta ya existe!</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valor no válido: %1</translation>
    </message>
</context>
<context>
    <name>TPrintTreeDlg</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Print Codebook</source>
        <translation>Imprimir el libro de códigos</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Start new page on root category</source>
        <translation>Nueva página en cada categoría raíz</translation>
    </message>
    <message>
        <source>Separate categories with an extra line</source>
        <translation>Separar las categorías con una línea adicional</translation>
    </message>
    <message>
        <source>Print description</source>
        <translation>Imprimir la descripción</translation>
    </message>
    <message>
        <source>Print keywords</source>
        <translation>Imprimir las palabras clave</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The codebook could not be printed.</source>
        <translation>No se pudo imprimir el libro de códigos.</translation>
    </message>
    <message>
        <source>Tessera - codebook</source>
        <translation>Tessera - libro de códigos</translation>
    </message>
</context>
<context>
    <name>TProgress2</name>
    <message>
        <source>Execute</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Number of analysis:</source>
        <translation>Número de análisis:</translation>
    </message>
    <message>
        <source>1 of 1</source>
        <translation>1 de 1</translation>
    </message>
    <message>
        <source>Number of cases:</source>
        <translation>Número de casos:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>reading data</source>
        <translation>leyendo datos</translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Cancelar </translation>
    </message>
</context>
<context>
    <name>TProgressDlg</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop processing</source>
        <translation>Detener el procesamiento</translation>
    </message>
</context>
<context>
    <name>TProjectProp</name>
    <message>
        <source>Add or delete cases</source>
        <translation>Añadir o eliminar casos</translation>
    </message>
    <message>
        <source>Add or delete variables &amp;&amp; documents</source>
        <translation>Añadir o eliminar variables &amp;&amp; documentos</translation>
    </message>
    <message>
        <source>Modify documents</source>
        <translation>Modificar documentos</translation>
    </message>
    <message>
        <source>Coding features</source>
        <translation>Funciones de codificación</translation>
    </message>
    <message>
        <source>Modify codebook</source>
        <translation>Modificar el libro de códigos</translation>
    </message>
    <message>
        <source>Assign/remove codings</source>
        <translation>Asignar/quitar codificaciones</translation>
    </message>
    <message>
        <source>View other users&apos; codings</source>
        <translation>Ver las codificaciones de otros usuarios</translation>
    </message>
    <message>
        <source>Coding retrieval &amp;&amp; analysis</source>
        <translation>Recuperación &amp;&amp; análisis de codificaciones</translation>
    </message>
    <message>
        <source>Content analysis</source>
        <translation>Análisis de contenido</translation>
    </message>
    <message>
        <source>Statistical analysis</source>
        <translation>Análisis estadístico</translation>
    </message>
    <message>
        <source>View other users&apos; entries</source>
        <translation>Ver las entradas de otros usuarios</translation>
    </message>
    <message>
        <source>View command log</source>
        <translation>Ver el registro de comandos</translation>
    </message>
    <message>
        <source>View content of variables</source>
        <translation>Ver el contenido de las variables</translation>
    </message>
    <message>
        <source>Modify variables</source>
        <translation>Modificar variables</translation>
    </message>
    <message>
        <source>Can change menu level</source>
        <translation>Puede cambiar el nivel de menú</translation>
    </message>
    <message>
        <source>Project properties</source>
        <translation>Propiedades del proyecto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Show description upon opening</source>
        <translation>Mostrar la descripción al abrir</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Users must log</source>
        <translation>Los usuarios deben iniciar sesión</translation>
    </message>
    <message>
        <source>Select from user list</source>
        <translation>Seleccionar de la lista de usuarios</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set as admin</source>
        <translation>Establecer como administrador</translation>
    </message>
    <message>
        <source>Available features:</source>
        <translation>Funciones disponibles:</translation>
    </message>
    <message>
        <source>Menu level:</source>
        <translation>Nivel de menú:</translation>
    </message>
    <message>
        <source>Full mode</source>
        <translation>Modo completo</translation>
    </message>
    <message>
        <source>Short mode</source>
        <translation>Modo reducido</translation>
    </message>
    <message>
        <source>Custom mode</source>
        <translation>Modo personalizado</translation>
    </message>
    <message>
        <source>Security/Multi-Users</source>
        <translation>Seguridad/Multiusuario</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otros:</translation>
    </message>
    <message>
        <source>Maximum levels in the codebook:</source>
        <translation>Número máximo de niveles del libro de códigos:</translation>
    </message>
    <message>
        <source>Right to left languages support</source>
        <translation>Compatibilidad con idiomas de derecha a izquierda</translation>
    </message>
    <message>
        <source>Disable compression (bigger project file but faster loading and saving)</source>
        <translation>Desactivar la compresión (archivo de proyecto más grande, pero carga y guardado más rápidos)</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Security / Multi-users settings</source>
        <translation>Configuración de seguridad / multiusuario</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>The project properties cannot be written into %1.</source>
        <translation>No se pueden escribir las propiedades del proyecto en %1.</translation>
    </message>
    <message>
        <source>The administrator %1 logs on with the password &quot;%2&quot;, which has never been changed: change it with &quot;Edit&quot; before users must log on.</source>
        <translation>El administrador %1 inicia sesión con la contraseña &quot;%2&quot;, que nunca se ha cambiado: cámbiela con &quot;Editar&quot; antes de exigir que los usuarios inicien sesión.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this coder and all its codings?</source>
        <translation>¿Está seguro de que desea eliminar este codificador y todas sus codificaciones?</translation>
    </message>
</context>
<context>
    <name>TRecodeDlg</name>
    <message>
        <source>Recode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Sobrescribir la variable existente</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Almacenar en una nueva variable llamada:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recode %1</source>
        <translation>Recodificar %1</translation>
    </message>
</context>
<context>
    <name>TReplaceCodeDlg</name>
    <message>
        <source>Search code</source>
        <translation>Buscar código</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find code:</source>
        <translation>Buscar código:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Do you want to continue searching at the first case?</source>
        <translation>¿Desea continuar la búsqueda desde el primer caso?</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements!</source>
        <translation>
            <numerusform>¡%n sustitución!</numerusform>
            <numerusform>¡%n sustituciones!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not found!</source>
        <translation>¡No se encuentra %1!</translation>
    </message>
</context>
<context>
    <name>TReportDlg</name>
    <message>
        <source>Rich Text Format (*.rtf);;Word document (*.docx);;OpenDocument text (*.odt);;HTML document (*.htm *.html);;Text file (*.txt)</source>
        <translation>Texto enriquecido (*.rtf);;Documento de Word (*.docx);;Texto OpenDocument (*.odt);;Documento HTML (*.htm *.html);;Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Documents (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;All files (*)</source>
        <translation>Documentos (*.rtf *.docx *.doc *.odt *.htm *.html *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Erase</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Reemplazar...</translation>
    </message>
    <message>
        <source>The report has been changed and not saved. Discard the changes?</source>
        <translation>El informe se ha modificado y no se ha guardado. ¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:</source>
        <translation>Parte de %1 no se pudo leer:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
</context>
<context>
    <name>TReportOptionsDlg</name>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Case label</source>
        <translation>Etiqueta del caso</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nombre del código</translation>
    </message>
    <message>
        <source>if more than one</source>
        <translation>si hay más de uno</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Coding date</source>
        <translation>Fecha de codificación</translation>
    </message>
    <message>
        <source>Document variable</source>
        <translation>Variable de documento</translation>
    </message>
    <message>
        <source>Values of additional variables</source>
        <translation>Valores de las variables adicionales</translation>
    </message>
    <message>
        <source>Comment (if any)</source>
        <translation>Comentario (si lo hay)</translation>
    </message>
    <message>
        <source>Conditions met (if any)</source>
        <translation>Condiciones cumplidas (si las hay)</translation>
    </message>
    <message>
        <source>Group segments on identical reference</source>
        <translation>Agrupar los segmentos con la misma referencia</translation>
    </message>
    <message>
        <source>Layout mode</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Reference then segment (indented)</source>
        <translation>Referencia y después segmento (con sangría)</translation>
    </message>
    <message>
        <source>Segment then reference (flush right)</source>
        <translation>Segmento y después referencia (alineada a la derecha)</translation>
    </message>
    <message>
        <source>The report options could not be written to the settings file: %1</source>
        <translation>No se pudieron escribir las opciones del informe en el archivo de configuración: %1</translation>
    </message>
</context>
<context>
    <name>TResizeDlg</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Start of segment:</source>
        <translation>Inicio del segmento:</translation>
    </message>
    <message>
        <source>End of segment:</source>
        <translation>Fin del segmento:</translation>
    </message>
</context>
<context>
    <name>TResizeGDlg</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Move the left edge left</source>
        <translation>Mover el borde izquierdo hacia la izquierda</translation>
    </message>
    <message>
        <source>Move the left edge right</source>
        <translation>Mover el borde izquierdo hacia la derecha</translation>
    </message>
    <message>
        <source>Move the right edge left</source>
        <translation>Mover el borde derecho hacia la izquierda</translation>
    </message>
    <message>
        <source>Move the right edge right</source>
        <translation>Mover el borde derecho hacia la derecha</translation>
    </message>
    <message>
        <source>Move the top edge up</source>
        <translation>Mover el borde superior hacia arriba</translation>
    </message>
    <message>
        <source>Move the top edge down</source>
        <translation>Mover el borde superior hacia abajo</translation>
    </message>
    <message>
        <source>Move the bottom edge up</source>
        <translation>Mover el borde inferior hacia arriba</translation>
    </message>
    <message>
        <source>Move the bottom edge down</source>
        <translation>Mover el borde inferior hacia abajo</translation>
    </message>
</context>
<context>
    <name>TResizeStringDlg</name>
    <message>
        <source>Resize string variable</source>
        <translation>Cambiar el tamaño de la variable de cadena</translation>
    </message>
    <message>
        <source>New size:</source>
        <translation>Nuevo tamaño:</translation>
    </message>
</context>
<context>
    <name>TSearchDlg</name>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Paragraphs</source>
        <translation>Párrafos</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Oraciones</translation>
    </message>
    <message>
        <source>Coded Segments</source>
        <translation>Segmentos codificados</translation>
    </message>
    <message>
        <source>(power OR conflict) AND NOT war</source>
        <translation>(poder OR conflicto) AND NOT guerra</translation>
    </message>
    <message>
        <source>Hit not found: the text of this hit is no longer where the search found it. Its document has changed since the search.</source>
        <translation>Resultado no encontrado: el texto de este resultado ya no está donde lo encontró la búsqueda. Su documento ha cambiado desde la búsqueda.</translation>
    </message>
    <message>
        <source>Text retrieval listing</source>
        <translation>Listado de la búsqueda de texto</translation>
    </message>
    <message>
        <source>List of retrieved text segments</source>
        <translation>Lista de segmentos de texto recuperados</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Uncoded text segments only</source>
        <translation>Solo segmentos de texto sin codificar</translation>
    </message>
    <message>
        <source>Search unit:</source>
        <translation>Unidad de búsqueda:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionados:</translation>
    </message>
    <message>
        <source>Search for text:</source>
        <translation>Texto que buscar:</translation>
    </message>
    <message>
        <source>Thesaurus Search</source>
        <translation>Búsqueda con tesauro</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Retrieve all units</source>
        <translation>Recuperar todas las unidades</translation>
    </message>
    <message>
        <source>Variables in report</source>
        <translation>Variables en el informe</translation>
    </message>
    <message>
        <source>Add variables:</source>
        <translation>Añadir variables:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Expression</source>
        <translation>Expresión de búsqueda</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <source>Delete hit from the list</source>
        <translation>Eliminar el resultado de la lista</translation>
    </message>
    <message>
        <source>Save retrieved text to disk</source>
        <translation>Guardar el texto recuperado en el disco</translation>
    </message>
    <message>
        <source>Print retrieved text</source>
        <translation>Imprimir el texto recuperado</translation>
    </message>
    <message>
        <source>Display Results using the Coding Table</source>
        <translation>Mostrar los resultados en la tabla de codificaciones</translation>
    </message>
    <message>
        <source>Search Hits</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>No shortcuts</source>
        <translation>Sin atajos de teclado</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to code all %n hits?</source>
        <translation>
            <numerusform>¿Seguro que desea codificar %n resultado?</numerusform>
            <numerusform>¿Seguro que desea codificar los %n resultados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Text Retrieval - 0 Hit</source>
        <translation>Búsqueda de texto - 0 resultados</translation>
    </message>
    <message numerus="yes">
        <source>Text Retrieval - %n Hits</source>
        <translation>
            <numerusform>Búsqueda de texto - %n resultado</numerusform>
            <numerusform>Búsqueda de texto - %n resultados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelectTreeForm</name>
    <message>
        <source>Code selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>New code...</source>
        <translation>Nuevo código...</translation>
    </message>
    <message>
        <source>Code Selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Merge %1 into...</source>
        <translation>Fusionar %1 en...</translation>
    </message>
    <message>
        <source>Change from %1 to...</source>
        <translation>Cambiar %1 por...</translation>
    </message>
    <message>
        <source>Are you sure you want to merge %1 into %2</source>
        <translation>¿Está seguro de que desea fusionar %1 en %2</translation>
    </message>
</context>
<context>
    <name>TSelectVarDlg</name>
    <message>
        <source>Variable Selection</source>
        <translation>Selección de variables</translation>
    </message>
    <message>
        <source>Store file name in:</source>
        <translation>Guardar el nombre del archivo en:</translation>
    </message>
    <message>
        <source>Store file location in:</source>
        <translation>Guardar la ubicación del archivo en:</translation>
    </message>
    <message>
        <source>Store document in:</source>
        <translation>Guardar el documento en:</translation>
    </message>
    <message>
        <source>Store graphic in:</source>
        <translation>Guardar la imagen en:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguna&gt;</translation>
    </message>
    <message>
        <source>Locations and file names cannot be stored in the same variable!</source>
        <translation>¡Las ubicaciones y los nombres de archivo no pueden guardarse en la misma variable!</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <source>Program settings</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>The working files are kept in %1</source>
        <translation>Los archivos de trabajo se guardan en %1</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Ruta personalizada</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Temporary:</source>
        <translation>Temporal:</translation>
    </message>
    <message>
        <source>Percentage decimal places:</source>
        <translation>Decimales de los porcentajes:</translation>
    </message>
    <message>
        <source>Import as document text longer than:</source>
        <translation>Importar como documento los textos de más de:</translation>
    </message>
    <message>
        <source>Color scheme:</source>
        <translation>Esquema de colores:</translation>
    </message>
    <message>
        <source>Assign next color to new code</source>
        <translation>Asignar el color siguiente a cada código nuevo</translation>
    </message>
    <message>
        <source>Display startup dialog</source>
        <translation>Mostrar el cuadro de diálogo de inicio</translation>
    </message>
    <message>
        <source>Flat tables (without grid lines)</source>
        <translation>Tablas planas (sin líneas de cuadrícula)</translation>
    </message>
    <message>
        <source>Check for updates (every month)</source>
        <translation>Buscar actualizaciones (cada mes)</translation>
    </message>
    <message>
        <source>Add current date to suggested backup name</source>
        <translation>Añadir la fecha actual al nombre propuesto para la copia de seguridad</translation>
    </message>
    <message>
        <source>Display .NVJ file format when opening projects</source>
        <translation>Mostrar el formato de archivo .NVJ al abrir proyectos</translation>
    </message>
    <message>
        <source>Read RTF and text documents through LibreOffice</source>
        <translation>Leer los documentos RTF y de texto con LibreOffice</translation>
    </message>
    <message>
        <source>RTF and text files to import are converted by LibreOffice first; when that gives no text, or LibreOffice is not installed, Tessera reads them itself.</source>
        <translation>Los archivos RTF y de texto que se importan se convierten primero con LibreOffice; si así no se obtiene texto, o si LibreOffice no está instalado, Tessera los lee por sí mismo.</translation>
    </message>
    <message>
        <source>Add or Remove Languages</source>
        <translation>Añadir o quitar idiomas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The program settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración del programa: %1</translation>
    </message>
    <message>
        <source>Changes to the temporary folder location will only be implemented after restarting Tessera</source>
        <translation>El cambio de ubicación de la carpeta temporal solo se aplicará después de reiniciar Tessera</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist or cannot be written: choose another folder, or the default one.</source>
        <translation>La carpeta temporal &quot;%1&quot; no existe o no se puede escribir en ella: elija otra carpeta o la predeterminada.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Carpeta de proyectos</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Temporary folder</source>
        <translation>Carpeta temporal</translation>
    </message>
</context>
<context>
    <name>TSimpleQuery</name>
    <message>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>does not contain</source>
        <translation>no contiene</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>does not equal</source>
        <translation>es distinto de</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <source>is lower than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <source>is greater or equal to</source>
        <translation>es mayor o igual que</translation>
    </message>
    <message>
        <source>is lower or equal to</source>
        <translation>es menor o igual que</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not empty</source>
        <translation>no está vacío</translation>
    </message>
    <message>
        <source>is true</source>
        <translation>es verdadero</translation>
    </message>
    <message>
        <source>is false</source>
        <translation>es falso</translation>
    </message>
    <message>
        <source>The value label code &quot;%1&quot; of %2 is not a number.</source>
        <translation>El código de etiqueta de valor &quot;%1&quot; de %2 no es un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no variable the filter can use.</source>
        <translation>&quot;%1&quot; no es una variable que el filtro pueda usar.</translation>
    </message>
    <message>
        <source>The value of %1 is not a number: %2</source>
        <translation>El valor de %1 no es un número: %2</translation>
    </message>
    <message>
        <source>%1 cannot be filtered by &quot;%2&quot;.</source>
        <translation>No se puede filtrar %1 por &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>Filtering cases</source>
        <translation>Filtrado de casos</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Criteria:</source>
        <translation>Criterio:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>No condition: every case is shown.</source>
        <translation>Sin condiciones: se muestran todos los casos.</translation>
    </message>
    <message>
        <source>No condition here: the code filter alone applies.</source>
        <translation>No hay condiciones aquí: solo se aplica el filtro de códigos.</translation>
    </message>
    <message>
        <source>Cases shown: %1</source>
        <translation>Casos mostrados: %1</translation>
    </message>
    <message>
        <source>Code filter in force as well: %1.</source>
        <translation>Filtro de códigos también activo: %1.</translation>
    </message>
    <message>
        <source>Current filter condition is not valid!</source>
        <translation>¡La condición de filtro actual no es válida!</translation>
    </message>
</context>
<context>
    <name>TSortChartDlg</name>
    <message>
        <source>Sort Chart</source>
        <translation>Ordenar el gráfico</translation>
    </message>
    <message>
        <source>Sort on:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frecuencias</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
</context>
<context>
    <name>TSpellCheckDlg</name>
    <message>
        <source>Spell check</source>
        <translation>Revisar la ortografía</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Cambiar por:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Sugerencias:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>La revisión ortográfica ha terminado.</translation>
    </message>
    <message>
        <source>The document is read-only: words are shown, not changed.</source>
        <translation>El documento es de solo lectura: las palabras se muestran, no se cambian.</translation>
    </message>
</context>
<context>
    <name>TSpreadsheetEditor</name>
    <message>
        <source>Spreadsheet Editor</source>
        <translation>Editor de hoja de cálculo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Synchronize table with main window</source>
        <translation>Sincronizar la tabla con la ventana principal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save table to disk</source>
        <translation>Guardar la tabla en el disco</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>The cases could not be read: %1</source>
        <translation>No se pudieron leer los casos: %1</translation>
    </message>
    <message>
        <source>Please enter value</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>The value labels could not be saved: %1</source>
        <translation>No se pudieron guardar las etiquetas de valor: %1</translation>
    </message>
    <message>
        <source>Some cases could not be written: %1</source>
        <translation>Algunos casos no se pudieron escribir: %1</translation>
    </message>
    <message numerus="yes">
        <source>invalid value: %n cell(s) were not written and stay marked.</source>
        <translation>
            <numerusform>valor no válido: %n celda no se escribió y sigue marcada.</numerusform>
            <numerusform>valor no válido: %n celdas no se escribieron y siguen marcadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Do you want to lose all changes?</source>
        <translation>¿Desea descartar todos los cambios?</translation>
    </message>
    <message>
        <source>Data table</source>
        <translation>Tabla de datos</translation>
    </message>
</context>
<context>
    <name>TStataObj</name>
    <message>
        <source>The file&apos;s counts of variables and observations are not valid.</source>
        <translation>Los recuentos de variables y observaciones del archivo no son válidos.</translation>
    </message>
    <message>
        <source>The file&apos;s dictionary does not match its count of variables.</source>
        <translation>El diccionario del archivo no coincide con su número de variables.</translation>
    </message>
    <message>
        <source>The file is shorter than its count of observations says.</source>
        <translation>El archivo es más corto de lo que indica su número de observaciones.</translation>
    </message>
    <message>
        <source>its texts come to more than the %1 million characters the program reads from a file of this size.</source>
        <translation>sus textos superan los %1 millones de caracteres que el programa lee de un archivo de este tamaño.</translation>
    </message>
    <message>
        <source>The file&apos;s header is damaged.</source>
        <translation>El encabezado del archivo está dañado.</translation>
    </message>
    <message>
        <source>The file counts %1 observations, more than the program reads.</source>
        <translation>El archivo tiene %1 observaciones, más de las que el programa puede leer.</translation>
    </message>
    <message>
        <source>The file&apos;s long strings are damaged.</source>
        <translation>Las cadenas largas del archivo están dañadas.</translation>
    </message>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Stata format %1 is not supported; formats 113 to 118 are read.</source>
        <translation>El formato Stata %1 no es compatible; se leen los formatos 113 a 118.</translation>
    </message>
    <message>
        <source>Invalid file or version.</source>
        <translation>Archivo o versión no válidos.</translation>
    </message>
    <message>
        <source>Cannot read the Stata file %1: %2</source>
        <translation>No se puede leer el archivo Stata %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read %1.</source>
        <translation>No hay memoria suficiente para leer %1.</translation>
    </message>
    <message>
        <source>size reduced to 244 characters</source>
        <translation>tamaño reducido a 244 caracteres</translation>
    </message>
    <message>
        <source>DateTime format is not supported in STATA 8 to 12. DateTime format is converted to Date format.</source>
        <translation>El formato fecha y hora no es compatible con STATA 8 a 12. Se convierte al formato fecha.</translation>
    </message>
    <message>
        <source>Cannot create stata file.</source>
        <translation>No se puede crear el archivo Stata.</translation>
    </message>
    <message numerus="yes">
        <source>A Stata file holds at most %n variables.</source>
        <translation>
            <numerusform>Un archivo de Stata admite como máximo %n variable.</numerusform>
            <numerusform>Un archivo de Stata admite como máximo %n variables.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells held characters that this Stata version cannot store; they were written as &quot;?&quot;.</source>
        <translation>
            <numerusform>%n celda contenía caracteres que esta versión de Stata no puede guardar; se escribieron como &quot;?&quot;.</numerusform>
            <numerusform>%n celdas contenían caracteres que esta versión de Stata no puede guardar; se escribieron como &quot;?&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringToDateDlg</name>
    <message>
        <source>String to Date</source>
        <translation>Cadena a fecha</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Sobrescribir la variable existente</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Guardar en una nueva variable llamada:</translation>
    </message>
    <message>
        <source>MDY</source>
        <translation>MDA</translation>
    </message>
    <message>
        <source>DMY</source>
        <translation>DMA</translation>
    </message>
    <message>
        <source>YMD</source>
        <translation>AMD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Formato de fecha:</translation>
    </message>
</context>
<context>
    <name>TStringToNumericDlg</name>
    <message>
        <source>String to Numeric</source>
        <translation>Cadena a numérico</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Sobrescribir la variable existente</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Guardar en una nueva variable llamada:</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSubCatDlg</name>
    <message>
        <source>Create Subcategory</source>
        <translation>Crear subcategoría</translation>
    </message>
    <message>
        <source>&lt;ROOT&gt;</source>
        <translation>&lt;RAÍZ&gt;</translation>
    </message>
</context>
<context>
    <name>TTagOptionsDlg</name>
    <message>
        <source>Tag Cloud Options</source>
        <translation>Opciones de la nube de palabras</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Color each with palette:</source>
        <translation>Colorear cada palabra con la paleta:</translation>
    </message>
    <message>
        <source>Gradient scheme:</source>
        <translation>Esquema de degradado:</translation>
    </message>
    <message>
        <source>Multicolor</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>Medio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Shadow:</source>
        <translation>Sombra:</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Starting position:</source>
        <translation>Posición inicial:</translation>
    </message>
    <message>
        <source>From center</source>
        <translation>Desde el centro</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Advance editing</source>
        <translation>Edición avanzada</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source> Bold</source>
        <translation> Negrita</translation>
    </message>
    <message>
        <source> Italic</source>
        <translation> Cursiva</translation>
    </message>
</context>
<context>
    <name>TThesaurusDlg</name>
    <message>
        <source>Thesaurus Editor</source>
        <translation>Editor de tesauro</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categorías:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>A category with this name already exists!</source>
        <translation>¡Ya existe una categoría con este nombre!</translation>
    </message>
    <message>
        <source>A category with this name already exists</source>
        <translation>Ya existe una categoría con este nombre</translation>
    </message>
</context>
<context>
    <name>TThesaurusEditorDlg</name>
    <message>
        <source>Category Editor</source>
        <translation>Editor de categoría</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
</context>
<context>
    <name>TTransformVarDlg</name>
    <message>
        <source>Variable Transformation</source>
        <translation>Transformación de variable</translation>
    </message>
    <message>
        <source>Overwrite existing variable</source>
        <translation>Sobrescribir la variable existente</translation>
    </message>
    <message>
        <source>Store into a new variable named:</source>
        <translation>Guardar en una nueva variable llamada:</translation>
    </message>
    <message>
        <source>Order string values</source>
        <translation>Ordenar los valores de cadena</translation>
    </message>
    <message>
        <source>Truncate values (default is rounding)</source>
        <translation>Truncar los valores (de forma predeterminada se redondean)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transform %1 into %2</source>
        <translation>Transformar %1 en %2</translation>
    </message>
</context>
<context>
    <name>TTreeGridDlg</name>
    <message>
        <source>Tree View</source>
        <translation>Vista de árbol</translation>
    </message>
    <message>
        <source>The tree display cannot have more than 1000 columns.</source>
        <translation>La vista de árbol no puede tener más de 1000 columnas.</translation>
    </message>
    <message>
        <source>The picture could not be copied.</source>
        <translation>No se pudo copiar la imagen.</translation>
    </message>
    <message>
        <source>Displaying tree view %1</source>
        <translation>Mostrando la vista de árbol %1</translation>
    </message>
</context>
<context>
    <name>TValueEditForm</name>
    <message>
        <source>Value editor</source>
        <translation>Editor de valores</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Vincular a los valores de:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguna&gt;</translation>
    </message>
</context>
<context>
    <name>TVarOrderDlg</name>
    <message>
        <source>Variable order</source>
        <translation>Orden de las variables</translation>
    </message>
</context>
<context>
    <name>TVarPropertiesDlg</name>
    <message>
        <source>Variable Editor</source>
        <translation>Editor de variables</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Change to RTF</source>
        <translation>Convertir a RTF</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>decimales</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Short:</source>
        <translation>Corta:</translation>
    </message>
    <message>
        <source>Long:</source>
        <translation>Larga:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>Link to values in:</source>
        <translation>Vincular a los valores de:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Missing value #1:</source>
        <translation>Valor perdido n.º 1:</translation>
    </message>
    <message>
        <source>Missing value #2:</source>
        <translation>Valor perdido n.º 2:</translation>
    </message>
    <message>
        <source>Missing value #3:</source>
        <translation>Valor perdido n.º 3:</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Valores perdidos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguna&gt;</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominal/ordinal</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Variable name already exists!</source>
        <translation>¡Ese nombre de variable ya existe!</translation>
    </message>
    <message>
        <source>Are you sure you want to change this plain text memo variable to a Rich Text (codable) document variable?</source>
        <translation>¿Está seguro de que desea convertir esta variable de nota de texto sin formato en una variable de documento de texto enriquecido (codificable)?</translation>
    </message>
    <message>
        <source>Variable Properties Editor - %1</source>
        <translation>Editor de propiedades de variable - %1</translation>
    </message>
    <message>
        <source>Rename variable %1</source>
        <translation>Cambiar el nombre de la variable %1</translation>
    </message>
    <message numerus="yes">
        <source>%n values of %1 are longer than %2 bytes and would be cut. Do you want to go on?</source>
        <translation>
            <numerusform>%n valor de %1 supera los %2 bytes y se recortaría. ¿Desea continuar?</numerusform>
            <numerusform>%n valores de %1 superan los %2 bytes y se recortarían. ¿Desea continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TabStopsDialog</name>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulaciones</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Tab stop position:</source>
        <translation>Posición de la tabulación:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrada</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Dots ......</source>
        <translation>Puntos ......</translation>
    </message>
    <message>
        <source>Hyphens ------</source>
        <translation>Guiones ------</translation>
    </message>
    <message>
        <source>Underline ____</source>
        <translation>Subrayado ____</translation>
    </message>
    <message>
        <source>Thick line</source>
        <translation>Línea gruesa</translation>
    </message>
    <message>
        <source>Equals ======</source>
        <translation>Signos igual ======</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Leader:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>TagCloudSettings</name>
    <message>
        <source>The word cloud settings could not be written.</source>
        <translation>No se pudo escribir la configuración de la nube de palabras.</translation>
    </message>
</context>
<context>
    <name>TextLineReader</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 is longer than %n bytes.</source>
        <translation>
            <numerusform>La línea %1 tiene más de %n byte.</numerusform>
            <numerusform>La línea %1 tiene más de %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRetrieval</name>
    <message>
        <source>Case #</source>
        <translation>N.º de caso</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Nb hits</source>
        <translation>N.º de resultados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hit not found: its document has changed since the search.</source>
        <translation>Resultado no encontrado: su documento ha cambiado desde la búsqueda.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 hits were coded.</source>
        <translation>
            <numerusform>Se codificó %n de %1 resultados.</numerusform>
            <numerusform>Se codificaron %n de %1 resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hits were not found in their documents and were not coded.</source>
        <translation>
            <numerusform>%n resultado no se encontró en su documento y no se codificó.</numerusform>
            <numerusform>%n resultados no se encontraron en sus documentos y no se codificaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextRoutines</name>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>Thesaurus</name>
    <message>
        <source>Thesaurus entry %1 not found!</source>
        <translation>¡No se encuentra la entrada %1 del tesauro!</translation>
    </message>
</context>
<context>
    <name>TnrWordCloud</name>
    <message>
        <source>Word cloud</source>
        <translation>Nube de palabras</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 words did not fit</source>
        <translation>
            <numerusform>%n de %1 palabras no cupo</numerusform>
            <numerusform>%n de %1 palabras no cupieron</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transana</name>
    <message>
        <source>This XML file is not a Transana file!</source>
        <translation>¡Este archivo XML no es un archivo de Transana!</translation>
    </message>
    <message>
        <source>The Transana file cannot be read: %1 (line %2)</source>
        <translation>No se puede leer el archivo de Transana: %1 (línea %2)</translation>
    </message>
    <message>
        <source>Reading the Transana file</source>
        <translation>Leyendo el archivo de Transana</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The Transana file holds no episode.</source>
        <translation>El archivo de Transana no contiene ningún episodio.</translation>
    </message>
    <message>
        <source>Clip %1: its episode number &quot;%2&quot; or start &quot;%3&quot; is not a number</source>
        <translation>Clip %1: su número de episodio &quot;%2&quot; o su inicio &quot;%3&quot; no es un número</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Importing episode %1</source>
        <translation>Importando el episodio %1</translation>
    </message>
    <message>
        <source>Episode %1: the transcript could not be read whole: %2</source>
        <translation>Episodio %1: no se pudo leer la transcripción completa: %2</translation>
    </message>
    <message>
        <source>Episode %1: clip %2 was not found in the transcript; it stands in UNMATCHED</source>
        <translation>Episodio %1: el clip %2 no se encontró en la transcripción; figura en UNMATCHED</translation>
    </message>
    <message>
        <source>The episode %1 cannot be stored: %2</source>
        <translation>No se puede guardar el episodio %1: %2</translation>
    </message>
    <message>
        <source>Clip %1: its episode %2 is not in the file</source>
        <translation>Clip %1: su episodio %2 no está en el archivo</translation>
    </message>
</context>
<context>
    <name>TranscriberFile</name>
    <message>
        <source>The transcript is too large.</source>
        <translation>La transcripción es demasiado grande.</translation>
    </message>
    <message>
        <source>The transcript cannot be read: %1</source>
        <translation>No se puede leer la transcripción: %1</translation>
    </message>
    <message>
        <source>The transcript is damaged: %1</source>
        <translation>La transcripción está dañada: %1</translation>
    </message>
</context>
<context>
    <name>TranscriberImport</name>
    <message>
        <source>The transcript holds no episode: its document is empty.</source>
        <translation>La transcripción no contiene ningún episodio: su documento está vacío.</translation>
    </message>
</context>
<context>
    <name>TripleS</name>
    <message>
        <source>Open the survey&apos;s data file</source>
        <translation>Abrir el archivo de datos de la encuesta</translation>
    </message>
    <message>
        <source>Survey data (*.asc *.dat *.txt);;All files (*)</source>
        <translation>Datos de encuesta (*.asc *.dat *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The survey&apos;s answers were read from %1.</source>
        <translation>Las respuestas de la encuesta se leyeron de %1.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The data file %1 is not a regular file and was not read.</source>
        <translation>El archivo de datos %1 no es un archivo normal y no se ha leído.</translation>
    </message>
    <message>
        <source>The data file %1 lies outside the folder of the survey&apos;s definition and was not read.</source>
        <translation>El archivo de datos %1 está fuera de la carpeta de la definición de la encuesta y no se ha leído.</translation>
    </message>
    <message>
        <source>Too many variables - maximum 2030</source>
        <translation>Demasiadas variables: máximo 2030</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Importing the survey data</source>
        <translation>Importando los datos de la encuesta</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>This is not a valid Triple-s file</source>
        <translation>No es un archivo Triple-S válido</translation>
    </message>
    <message>
        <source>The data file %1 was not found in the folder %2.</source>
        <translation>No se encontró el archivo de datos %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>Line %1 cannot be stored: %2</source>
        <translation>No se puede guardar la línea %1: %2</translation>
    </message>
    <message>
        <source>Variables of a kind the import does not know, left out: %1</source>
        <translation>Variables de un tipo que la importación no reconoce, omitidas: %1</translation>
    </message>
    <message>
        <source>%1 has no valid starting position.</source>
        <translation>%1 no tiene una posición inicial válida.</translation>
    </message>
    <message>
        <source>%1 end position is lower than start position.</source>
        <translation>%1: la posición final es menor que la inicial.</translation>
    </message>
    <message>
        <source>Variable %1 without a name.</source>
        <translation>Variable %1 sin nombre.</translation>
    </message>
    <message>
        <source>%1 has no value codes.</source>
        <translation>%1 no tiene códigos de valor.</translation>
    </message>
    <message>
        <source>%1 size is too small to hold all values.</source>
        <translation>%1: el tamaño es demasiado pequeño para contener todos los valores.</translation>
    </message>
    <message>
        <source>%1 has no variable size defined</source>
        <translation>%1 no tiene definido el tamaño de la variable</translation>
    </message>
    <message>
        <source>%1 contains a non-numeric value</source>
        <translation>%1 contiene un valor no numérico</translation>
    </message>
    <message>
        <source>%1 has a value code below 1.</source>
        <translation>%1 tiene un código de valor menor que 1.</translation>
    </message>
    <message>
        <source>%1 has no subfield values.</source>
        <translation>%1 no tiene valores de subcampo.</translation>
    </message>
    <message>
        <source>%1 size is invalid.</source>
        <translation>%1: el tamaño no es válido.</translation>
    </message>
    <message>
        <source>Unable to create data file: %1</source>
        <translation>No se puede crear el archivo de datos: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: its label holds more than %n characters, more than a variable&apos;s description takes.</source>
        <translation>
            <numerusform>%1: su etiqueta tiene más de %n carácter, más de lo que admite la descripción de una variable.</numerusform>
            <numerusform>%1: su etiqueta tiene más de %n caracteres, más de lo que admite la descripción de una variable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a value code or its label holds more than %n characters, more than a value label takes.</source>
        <translation>
            <numerusform>%1: un código de valor o su etiqueta tiene más de %n carácter, más de lo que admite una etiqueta de valor.</numerusform>
            <numerusform>%1: un código de valor o su etiqueta tiene más de %n caracteres, más de lo que admite una etiqueta de valor.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written and without its value labels: the answer &quot;%2&quot; is none of its codes.</source>
        <translation>%1 se importó como texto, con sus respuestas tal como están escritas y sin sus etiquetas de valor: la respuesta «%2» no es ninguno de sus códigos.</translation>
    </message>
    <message>
        <source>%1 was imported as text, its answers as written: the answer &quot;%2&quot; is no date.</source>
        <translation>%1 se importó como texto, con sus respuestas tal como están escritas: la respuesta «%2» no es una fecha.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), the first &quot;%2&quot; on line %3</source>
        <translation>
            <numerusform>%1: %n respuesta, la primera «%2» en la línea %3</numerusform>
            <numerusform>%1: %n respuestas, la primera «%2» en la línea %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers that are no number were left empty:</source>
        <translation>Las respuestas que no son números se dejaron vacías:</translation>
    </message>
</context>
<context>
    <name>TruthExpression</name>
    <message>
        <source>unexpected text at position %1</source>
        <translation>texto inesperado en la posición %1</translation>
    </message>
    <message>
        <source>expression nested too deeply</source>
        <translation>expresión anidada a demasiada profundidad</translation>
    </message>
    <message>
        <source>missing closing parenthesis</source>
        <translation>falta el paréntesis de cierre</translation>
    </message>
    <message>
        <source>expression ends too early</source>
        <translation>la expresión termina demasiado pronto</translation>
    </message>
</context>
<context>
    <name>Utf8Files</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>no se pudo escribir el archivo completo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>VariableCommands</name>
    <message>
        <source>The file %1 could not be copied to %2.</source>
        <translation>No se pudo copiar el archivo %1 en %2.</translation>
    </message>
</context>
<context>
    <name>VariableDefinition</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominal/ordinal</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha &amp; hora</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message>
        <source>Short String</source>
        <translation>Cadena corta</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Variable name already exists</source>
        <translation>Ese nombre de variable ya existe</translation>
    </message>
    <message>
        <source>Variable name contains illegal characters</source>
        <translation>El nombre de variable contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>%1 is a reserved word. Please use another name!</source>
        <translation>%1 es una palabra reservada. ¡Use otro nombre!</translation>
    </message>
    <message>
        <source>Float (%1)</source>
        <translation>Decimal (%1)</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Cadena (%1)</translation>
    </message>
</context>
<context>
    <name>VariableEditor</name>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominal/ordinal</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nombre de variable no válido</translation>
    </message>
    <message>
        <source>String (%1)</source>
        <translation>Cadena (%1)</translation>
    </message>
</context>
<context>
    <name>VariableGrid</name>
    <message>
        <source>&lt;new value&gt;</source>
        <translation>&lt;nuevo valor&gt;</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3</source>
        <translation>%1 contiene números enteros de %2 a %3</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals</source>
        <translation>%1 contiene números, con &quot;.&quot; o &quot;,&quot; antes de los decimales</translation>
    </message>
    <message>
        <source>%1 holds dates written %2</source>
        <translation>%1 contiene fechas con el formato %2</translation>
    </message>
    <message>
        <source>%1 holds dates and times written %2 hh:mm:ss</source>
        <translation>%1 contiene fechas y horas con el formato %2 hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 holds whole numbers from %2 to %3 or one of its labels</source>
        <translation>%1 contiene números enteros de %2 a %3 o una de sus etiquetas</translation>
    </message>
    <message>
        <source>%1 holds numbers, with &quot;.&quot; or &quot;,&quot; before the decimals or one of its labels</source>
        <translation>%1 contiene números, con «.» o «,» antes de los decimales, o una de sus etiquetas</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds at most %n characters (bytes of UTF-8 text); this text takes %2</source>
        <translation>
            <numerusform>%1 contiene como máximo %n carácter (byte de texto UTF-8); este texto ocupa %2</numerusform>
            <numerusform>%1 contiene como máximo %n caracteres (bytes de texto UTF-8); este texto ocupa %2</numerusform>
        </translation>
    </message>
    <message>
        <source>invalid value: %1</source>
        <translation>valor no válido: %1</translation>
    </message>
</context>
<context>
    <name>VariableMenu</name>
    <message>
        <source>Transform %1</source>
        <translation>Transformar %1</translation>
    </message>
</context>
<context>
    <name>VariableTransform</name>
    <message>
        <source>The file %1 could not be copied aside.</source>
        <translation>No se pudo hacer una copia de reserva del archivo %1.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Nominal/Ordinal</source>
        <translation>Nominal/ordinal</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>The case table is not open.</source>
        <translation>La tabla de casos no está abierta.</translation>
    </message>
    <message>
        <source>The variable %1 was not made.</source>
        <translation>No se creó la variable %1.</translation>
    </message>
    <message>
        <source>Computing data</source>
        <translation>Calculando los datos</translation>
    </message>
    <message>
        <source>The cases could not be written.</source>
        <translation>No se pudieron escribir los casos.</translation>
    </message>
    <message>
        <source>The table files copied aside could not be put back.</source>
        <translation>No se pudieron restaurar las copias de reserva de los archivos de la tabla.</translation>
    </message>
    <message>
        <source>Invalid variable name</source>
        <translation>Nombre de variable no válido</translation>
    </message>
    <message>
        <source>Conflict in variable names</source>
        <translation>Conflicto de nombres de variables</translation>
    </message>
    <message>
        <source>This transformation only makes a new variable.</source>
        <translation>Esta transformación solo crea una variable nueva.</translation>
    </message>
    <message>
        <source>There is no variable %1.</source>
        <translation>No existe la variable %1.</translation>
    </message>
    <message>
        <source>%1 cannot be transformed this way.</source>
        <translation>No se puede transformar %1 de esta forma.</translation>
    </message>
    <message>
        <source>Some values of %1 are too large for an integer variable.</source>
        <translation>Algunos valores de %1 son demasiado grandes para una variable entera.</translation>
    </message>
    <message>
        <source>Do you want to overwrite %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>(missing)</source>
        <translation>(perdido)</translation>
    </message>
    <message>
        <source>Line %1 of the structure file: column %2 holds &quot;%3&quot;, which is not a valid number; the default is kept.</source>
        <translation>Línea %1 del archivo de estructura: la columna %2 contiene &quot;%3&quot;, que no es un número válido; se mantiene el valor predeterminado.</translation>
    </message>
    <message>
        <source>The variable %1 shares the labels of a variable that does not exist (%2); the link is removed.</source>
        <translation>La variable %1 comparte las etiquetas de una variable que no existe (%2); se elimina el vínculo.</translation>
    </message>
    <message>
        <source>No case table is open: the variable structure cannot be saved.</source>
        <translation>No hay ninguna tabla de casos abierta: no se puede guardar la estructura de las variables.</translation>
    </message>
    <message>
        <source>No case table is open: the value labels cannot be saved.</source>
        <translation>No hay ninguna tabla de casos abierta: no se pueden guardar las etiquetas de valor.</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Give every case of this project a new case id?</source>
        <translation>¿Asignar un nuevo identificador a cada caso de este proyecto?</translation>
    </message>
    <message>
        <source>View Tool Bar</source>
        <translation>Ver barra de herramientas</translation>
    </message>
    <message>
        <source>View Ruler</source>
        <translation>Ver regla</translation>
    </message>
    <message>
        <source>View Line Numbers</source>
        <translation>Ver números de línea</translation>
    </message>
    <message>
        <source>View Code Bar</source>
        <translation>Ver barra de códigos</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Modo borrador</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Modo página</translation>
    </message>
</context>
<context>
    <name>XlsSheet</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerlo.</translation>
    </message>
    <message>
        <source>It holds no Excel 97-2003 workbook.</source>
        <translation>No contiene ningún libro de Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook (FreeXL error %1).</source>
        <translation>Está dañado o no es un libro de Excel 97-2003 (error de FreeXL %1).</translation>
    </message>
    <message>
        <source>Cannot read this XLS file!</source>
        <translation>¡No se puede leer este archivo XLS!</translation>
    </message>
    <message>
        <source>Its reader stopped answering.</source>
        <translation>Su módulo de lectura dejó de responder.</translation>
    </message>
    <message>
        <source>It is damaged or not an Excel 97-2003 workbook.</source>
        <translation>Está dañado o no es un libro de Excel 97-2003.</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Está protegido con contraseña.</translation>
    </message>
    <message>
        <source>This XLS file is not fully Excel compatible!</source>
        <translation>¡Este archivo XLS no es totalmente compatible con Excel!</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>El libro no contiene esa hoja.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read.</source>
        <translation>No se puede leer la hoja %1.</translation>
    </message>
</context>
<context>
    <name>XlsxSheet</name>
    <message>
        <source>The workbook holds more than %1 shared texts.</source>
        <translation>El libro contiene más de %1 textos compartidos.</translation>
    </message>
    <message>
        <source>Cannot read this XLSX file!</source>
        <translation>¡No se puede leer este archivo XLSX!</translation>
    </message>
    <message>
        <source>This XLSX file is not fully Excel compatible!</source>
        <translation>¡Este archivo XLSX no es totalmente compatible con Excel!</translation>
    </message>
    <message>
        <source>The workbook has no such sheet.</source>
        <translation>El libro no contiene esa hoja.</translation>
    </message>
    <message>
        <source>The sheet %1 cannot be read: %2</source>
        <translation>No se puede leer la hoja %1: %2</translation>
    </message>
    <message>
        <source>The shared texts of the workbook (%1 of them so far) take more than %2 MB, more than the program holds for a workbook of this size.</source>
        <translation>Los textos compartidos del libro (%1 hasta ahora) ocupan más de %2 MB, más de lo que el programa guarda para un libro de este tamaño.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
</context>
<context>
    <name>XmlData</name>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The file holds no data.</source>
        <translation>El archivo no contiene datos.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file has no such level.</source>
        <translation>El archivo no tiene ese nivel.</translation>
    </message>
    <message>
        <source>Reading the XML file</source>
        <translation>Leyendo el archivo XML</translation>
    </message>
    <message>
        <source>The rows of the level come to more than %1 MB of text, more than the program takes from an XML file of %2 KB. Nothing was imported.</source>
        <translation>Las filas del nivel suman más de %1 MB de texto, más de lo que el programa acepta de un archivo XML de %2 KB. No se importó nada.</translation>
    </message>
    <message>
        <source>The level holds no row.</source>
        <translation>El nivel no contiene ninguna fila.</translation>
    </message>
    <message numerus="yes">
        <source>The elements of the file are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Los elementos del archivo están anidados en más de %n nivel.</numerusform>
            <numerusform>Los elementos del archivo están anidados en más de %n niveles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds more than %n kinds of element.</source>
        <translation>
            <numerusform>El archivo contiene más de %n tipo de elemento.</numerusform>
            <numerusform>El archivo contiene más de %n tipos de elemento.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 [1 row]</source>
        <translation>%1 [1 fila]</translation>
    </message>
    <message numerus="yes">
        <source>%1 [%n rows]</source>
        <translation>
            <numerusform>%1 [%n fila]</numerusform>
            <numerusform>%1 [%n filas]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a text of more than %n characters, more than the program reads from one cell.</source>
        <translation>
            <numerusform>Línea %1: un texto de más de %n carácter, más de lo que el programa lee de una celda.</numerusform>
            <numerusform>Línea %1: un texto de más de %n caracteres, más de lo que el programa lee de una celda.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlGuard</name>
    <message>
        <source>The file holds a text, tag or comment of more than %1 MB in one piece, more than the program reads at once.</source>
        <translation>El archivo contiene un texto, una etiqueta o un comentario de más de %1 MB de una sola pieza, más de lo que el programa lee de una vez.</translation>
    </message>
    <message>
        <source>The file declares its own entity &quot;%1&quot; in its document type. Files of this kind never hold one, and the program does not read them.</source>
        <translation>El archivo declara su propia entidad «%1» en su tipo de documento. Los archivos de este tipo nunca tienen una, y el programa no los lee.</translation>
    </message>
    <message>
        <source>The entities the file declares expand to more than %1 MB of text, more than the program takes from a file of %2 KB.</source>
        <translation>Las entidades que declara el archivo se expanden a más de %1 MB de texto, más de lo que el programa toma de un archivo de %2 KB.</translation>
    </message>
    <message>
        <source>The entities the file declares make one text or tag of more than %1 characters, more than the program reads from one cell.</source>
        <translation>Las entidades que declara el archivo forman un texto o una etiqueta de más de %1 caracteres, más de lo que el programa lee de una celda.</translation>
    </message>
</context>
<context>
    <name>XmlProject</name>
    <message>
        <source>The file holds no XML element.</source>
        <translation>El archivo no contiene ningún elemento XML.</translation>
    </message>
    <message>
        <source>This XML file is not a project file: its root element is &quot;%1&quot;.</source>
        <translation>Este archivo XML no es un archivo de proyecto: su elemento raíz es &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Reading the XML project</source>
        <translation>Leyendo el proyecto XML</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes).</source>
        <translation>El archivo es demasiado grande para leerlo (%1 bytes).</translation>
    </message>
    <message>
        <source>The XML project holds no case.</source>
        <translation>El proyecto XML no contiene ningún caso.</translation>
    </message>
    <message>
        <source>The values of picture variables name pictures of another project: they were left empty.</source>
        <translation>Los valores de las variables de imagen remiten a imágenes de otro proyecto: se dejaron vacíos.</translation>
    </message>
    <message>
        <source>Importing case %1</source>
        <translation>Importando el caso %1</translation>
    </message>
    <message>
        <source>Case %1, %2: the coding %3 of %4 has no end and was not placed</source>
        <translation>Caso %1, %2: la codificación %3 de %4 no tiene final y no se colocó</translation>
    </message>
    <message>
        <source>Case %1 cannot be stored: %2</source>
        <translation>No se puede guardar el caso %1: %2</translation>
    </message>
    <message>
        <source>The settings of the new project cannot be written.</source>
        <translation>No se puede escribir la configuración del nuevo proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>The categories are nested more than %n levels deep.</source>
        <translation>
            <numerusform>Las categorías están anidadas en más de %n nivel.</numerusform>
            <numerusform>Las categorías están anidadas en más de %n niveles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds texts longer than %n bytes: it became a long text variable.</source>
        <translation>
            <numerusform>%1 contiene textos de más de %n byte: se convirtió en una variable de texto largo.</numerusform>
            <numerusform>%1 contiene textos de más de %n bytes: se convirtió en una variable de texto largo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>A member of an archive is only read.</source>
        <translation>Un miembro de un archivo comprimido es de solo lectura.</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>The file %1 holds no entry %2.</source>
        <translation>El archivo %1 no contiene ninguna entrada %2.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to %3 bytes, more than the %4 bytes read from one entry.</source>
        <translation>La entrada %1 de %2 se descomprime en %3 bytes, más de los %4 bytes que se leen de una entrada.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is damaged: %3</source>
        <translation>La entrada %1 de %2 está dañada: %3</translation>
    </message>
    <message>
        <source>it is longer than declared</source>
        <translation>es más larga de lo declarado</translation>
    </message>
    <message>
        <source>The entry %1 of %2 unpacks to more than the %3 bytes read from one entry.</source>
        <translation>La entrada %1 de %2 se descomprime en más de los %3 bytes que se leen de una entrada.</translation>
    </message>
    <message>
        <source>it is shorter than declared</source>
        <translation>es más corta de lo declarado</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>The entry %1 of %2 cannot be read: %3</source>
        <translation>No se puede leer la entrada %1 de %2: %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: its name holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>Se rechazó la entrada %1: su nombre contiene una carpeta, &quot;..&quot; o una ruta absoluta.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: the archive holds that file twice.</source>
        <translation>Se rechazó la entrada %1: el archivo comprimido contiene ese archivo dos veces.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2</source>
        <translation>No se puede escribir la entrada %1: %2</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 bytes, but the folder %3 has room for %4 only.</source>
        <translation>%1 se descomprime en %2 bytes, pero la carpeta %3 solo tiene espacio para %4.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it leads outside the folder.</source>
        <translation>Se rechazó la entrada %1: apunta fuera de la carpeta.</translation>
    </message>
    <message>
        <source>The entry %1 cannot be written: %2 is a folder or a link.</source>
        <translation>No se puede escribir la entrada %1: %2 es una carpeta o un enlace.</translation>
    </message>
    <message>
        <source>an entry&apos;s header disagrees with the archive&apos;s directory</source>
        <translation>el encabezado de una entrada no coincide con el directorio del archivo comprimido</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is protected by a password this program does not know.</source>
        <translation>El archivo %1 está protegido con una contraseña que este programa no conoce.</translation>
    </message>
    <message>
        <source>Stopped before %1 was finished.</source>
        <translation>Se detuvo antes de terminar %1.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive.</source>
        <translation>El archivo %1 está dañado o no es un archivo ZIP.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a ZIP archive: %2</source>
        <translation>El archivo %1 está dañado o no es un archivo ZIP: %2</translation>
    </message>
    <message>
        <source>The member name %1 was refused: it holds a folder, &quot;..&quot; or an absolute path.</source>
        <translation>Se rechazó el nombre de miembro %1: contiene una carpeta, &quot;..&quot; o una ruta absoluta.</translation>
    </message>
    <message>
        <source>The member %1 was given twice.</source>
        <translation>El miembro %1 se indicó dos veces.</translation>
    </message>
    <message>
        <source>there is nothing to write</source>
        <translation>no hay nada que escribir</translation>
    </message>
    <message>
        <source>The member %1 was not stored whole in %2.</source>
        <translation>El miembro %1 no se almacenó completo en %2.</translation>
    </message>
    <message>
        <source>the members could not be staged</source>
        <translation>no se pudieron preparar los miembros</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>no se pudo copiar una entrada</translation>
    </message>
    <message>
        <source>the archive grew too large</source>
        <translation>el archivo comprimido se ha vuelto demasiado grande</translation>
    </message>
    <message>
        <source>the archive also holds a file %1, where this entry needs a folder of that name.</source>
        <translation>el archivo comprimido también contiene un archivo %1, donde esta entrada necesita una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>%1 is a link, where this entry needs a folder.</source>
        <translation>%1 es un enlace, donde esta entrada necesita una carpeta.</translation>
    </message>
    <message>
        <source>%1 is a file, where this entry needs a folder of that name.</source>
        <translation>%1 es un archivo, donde esta entrada necesita una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The entry %1 of %2 is a link, which is never read.</source>
        <translation>La entrada %1 de %2 es un enlace, que nunca se lee.</translation>
    </message>
    <message>
        <source>The entry %1 was refused: it is a link, which is never unpacked.</source>
        <translation>La entrada %1 fue rechazada: es un enlace, que nunca se extrae.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) unpacks to %3 bytes, more than the %4 bytes an archive of its size may hold.</source>
        <translation>%1 (%2 bytes) se descomprime en %3 bytes, más que los %4 bytes que puede contener un archivo de su tamaño.</translation>
    </message>
</context>
</TS>
