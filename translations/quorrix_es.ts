<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE.tst]
Write tests of questions and take them.

With a test file, Quorrix opens it and works in its folder: the tests
beside it, its pictures and the file &quot;rots&quot; are found and kept there.
Without one, it works in the current folder.

Options:
  -h, --help       Shows this help and ends.
  -v, --version    Shows the version and ends.
  --lang &lt;CODE&gt;    Shows Quorrix in the language CODE (%2),
                   not the desktop&apos;s.
  --pdf &lt;OUT&gt;      Writes the test FILE.tst as a sheet to print to the PDF
                   file OUT, without showing a window, and ends.
  --key            With --pdf: writes the answer key instead.
  --import &lt;FILE&gt;  Imports a spreadsheet (CSV, tab-separated), a Moodle
                   GIFT file or a KVTML vocabulary as a new test.
  --to &lt;HEADING&gt;   With --import: saves the test as HEADING.tst in the
                   current folder and ends, without a window.
  --reverse        With --import: asks a vocabulary from its second
                   language.
  --export &lt;OUT&gt;   Writes the test FILE.tst to OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv spreadsheet) and ends, without a
                   window.

Arguments:
  FILE.tst         The test to open, a file named after its heading with
                   &quot;.tst&quot; at the end.
</source>
        <extracomment>The help of `quorrix --help`. %1 is the program&apos;s name, %2 the codes of the languages. The option names, CODE and FILE.tst stay as they are; keep the lines within 79 characters and the columns aligned.</extracomment>
        <translation>Uso: %1 [opciones] [FILE.tst]
Escribe pruebas de preguntas y hazlas.

Con un archivo de prueba, Quorrix lo abre y trabaja en su carpeta: allí busca
y guarda las pruebas de al lado, sus imágenes y el archivo «rots».
Sin archivo, Quorrix trabaja en la carpeta actual.

Opciones:
  -h, --help       Muestra esta ayuda y termina.
  -v, --version    Muestra la versión y termina.
  --lang &lt;CODE&gt;    Muestra Quorrix en el idioma CODE, no en el del escritorio.
                   Idiomas: %2.
  --pdf &lt;OUT&gt;      Escribe la prueba FILE.tst como hoja para imprimir en el
                   archivo PDF OUT, sin mostrar ninguna ventana, y termina.
  --key            Con --pdf: escribe las soluciones en su lugar.
  --import &lt;FILE&gt;  Importa una hoja de cálculo (CSV, separada por tabuladores),
                   un archivo GIFT de Moodle o un vocabulario KVTML como prueba
                   nueva.
  --to &lt;HEADING&gt;   Con --import: guarda la prueba como HEADING.tst en la
                   carpeta actual y termina, sin ventana.
  --reverse        Con --import: pregunta el vocabulario desde su segundo
                   idioma.
  --export &lt;OUT&gt;   Escribe la prueba FILE.tst en OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv hoja de cálculo) y termina, sin ventana.

Argumentos:
  FILE.tst         La prueba que se abre, un archivo con el nombre de su título
                   y «.tst» al final.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Prueba «%1 --help».</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix no tiene traducción para «%1»: habla en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Una prueba cada vez: se ha dado %n archivo.</numerusform>
            <numerusform>Una prueba cada vez: se han dado %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>El nombre de la prueba que se abre está vacío.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import y --export hacen cada uno un trabajo distinto: da solo uno de ellos.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import hace una prueba nueva: no lleva archivo de prueba ni --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>El nombre del archivo que se importa está vacío.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to y --reverse van con --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT lleva una prueba que escribir: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key va con --pdf: elige escribir las soluciones.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>El nombre del PDF que se escribe está vacío.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf necesita la prueba que escribir: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: no se ha encontrado ninguna pantalla (no está puesto ni DISPLAY ni WAYLAND_DISPLAY): Quorrix necesita un escritorio para mostrar sus ventanas.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Etiqueta %1 en la imagen %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Listas de palabras y bancos de preguntas (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Hojas de cálculo (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;Vocabularios KVTML (*.kvtml *.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Hoja de cálculo CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>No puedes importar una prueba mientras una prueba está en marcha. Detén primero la prueba.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Importar prueba</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>No se pudo importar el archivo %1: %2. La prueba no se ha cambiado.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>¿En qué idioma se preguntan las palabras?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Se importó una pregunta de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>Se importó %n pregunta de %1.</numerusform>
            <numerusform>Se importaron %n preguntas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exportar prueba</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix no sabe en qué formato escribir %1. Elige un nombre que termine en .xml, .gift o .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>No se pudo exportar la prueba como %1: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>La prueba se exportó como %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Una hoja de cálculo no puede guardar preguntas de etiquetas: se dejó fuera una.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Una hoja de cálculo no puede guardar preguntas de etiquetas: se dejó fuera %n.</numerusform>
            <numerusform>Una hoja de cálculo no puede guardar preguntas de etiquetas: se dejaron fuera %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Cada etiqueta se convirtió en una pregunta propia que nombra su imagen. GIFT no puede llevar imágenes ni mostrar dónde están las etiquetas: sube tú mismo las imágenes a la plataforma o exporta como Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Cada etiqueta se convirtió en una pregunta propia, con la imagen y los lugares numerados en ella.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Estas imágenes no se pudieron leer y faltan en el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>El título es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>La prueba no se puede guardar con el título «%1». %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>No se pudo importar %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>No se pudo guardar la prueba como «%1»: %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix no sabe en qué formato escribir %1. Elige un nombre que termine en .xml, .gift o .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar la prueba %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>No se pudo exportar la prueba como %1: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Estas imágenes no se pudieron leer y faltan en el archivo: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>el archivo ocupa %1 MB (%2 byte), más de lo que puede ocupar una prueba (%3 MB como máximo)</numerusform>
            <numerusform>el archivo ocupa %1 MB (%2 bytes), más de lo que puede ocupar una prueba (%3 MB como máximo)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>el archivo es más grande de lo que puede ser una prueba (%1 MB como máximo)</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>no se ha podido escribir el archivo hasta el final (puede que el disco esté lleno)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>el archivo termina en la línea %1 sin su línea final «||»</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>la línea %1 tiene un número fuera de -%2 a %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>la línea %1 debería tener un número entero</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>la línea %1 tiene un número de preguntas negativo</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>la línea %1 tiene un número de pregunta actual negativo</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>es un texto en UTF-%1, no una prueba de Quorrix</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>el archivo es demasiado grande para cargarlo</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la pregunta %1 tiene una opción incorrecta que es solo «|», y eso no cabe en un archivo de prueba</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la pregunta %1 tiene una etiqueta que es solo «|», y eso no cabe en un archivo de prueba</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>no había memoria suficiente para escribir el archivo</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>no se ha podido leer el archivo hasta el final</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>es una carpeta, no un archivo de prueba</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>es una tubería con nombre, no un archivo de prueba</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>es un dispositivo, no un archivo de prueba</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>es un socket, no un archivo de prueba</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>no es un archivo normal, ni un archivo de prueba</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>no tienes permiso para leerlo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se ha podido abrir el archivo</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se ha dado ningún nombre de archivo</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>en su lugar hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>no se puede crear un archivo en su carpeta</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>el archivo no se ha abierto para escribir</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>no se ha podido sustituir el archivo anterior</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>La prueba ocuparía %1 MB, más de lo que puede ocupar una prueba (%2 MB)</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>el nombre del archivo es demasiado largo: %n byte como máximo</numerusform>
            <numerusform>el nombre del archivo es demasiado largo: %n bytes como máximo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_es.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>escríbelo · pruébalo · apréndelo</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>la fila %1 tiene una pregunta pero no una respuesta</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>la fila %1 tiene %2 opciones, y una pregunta puede tener 12 como máximo</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>en la fila %1 una respuesta incorrecta es solo «|», y una prueba no puede guardarla</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>la fila %1 tiene una respuesta pero no una pregunta</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>la fila %1 no tiene respuesta correcta</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>las comillas abiertas en la fila %1 nunca se cierran</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>la «{» de la pregunta en la línea %1 nunca se cierra</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>es texto UTF-%1; guárdalo como UTF-8 e impórtalo otra vez</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>no contiene ninguna pregunta que Quorrix pueda guardar</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>no es un archivo de vocabulario KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>está dañado en la línea %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>la prueba sería más grande de lo que puede ser una prueba</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix no reconoce qué tipo de archivo es</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Una prueba tiene sitio para 1000 preguntas: se dejó fuera una pregunta posterior.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Una prueba tiene sitio para 1000 preguntas: se dejó fuera %n pregunta posterior.</numerusform>
            <numerusform>Una prueba tiene sitio para 1000 preguntas: se dejaron fuera %n preguntas posteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Se saltó una pregunta de un tipo que Quorrix no puede hacer.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>Se saltó %n pregunta de un tipo que Quorrix no puede hacer.</numerusform>
            <numerusform>Se saltaron %n preguntas de un tipo que Quorrix no puede hacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>¡La imagen no existe!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>¡Demasiadas etiquetas!</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>¡¡Coloca primero tu cuadro de texto!!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>Las flechas mueven el cuadro (Mayús: más lejos), Intro lo fija; Esc quita esta etiqueta.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Escribe la etiqueta y vuelve a la imagen con Tab; Intro o Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>Las flechas mueven el punto (Mayús: más lejos), Intro lo fija; Tab va a Aceptar; Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>Las flechas mueven el cuadro, Ctrl+flechas su punto; Supr quita la etiqueta; Esc la suelta.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Hay doce etiquetas puestas: Av Pág toma una; Tab va a OK; Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>Las flechas mueven el punto, Intro lo fija; Av Pág toma una etiqueta, Ctrl+Z deshace; Esc termina.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Cargar prueba</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Nueva prueba</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Abrir prueba</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Guardar prueba</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Guardar prueba &amp;como</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Guardar preguntas &amp;incorrectas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Iniciar prueba</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>&amp;Editar prueba</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>Ayuda de &amp;Quorrix</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>UnNamed</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Detener prueba</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>I&amp;nsertar pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Borrar pregunta</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>&amp;Guardar automáticamente las preguntas incorrectas</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>Pruebas &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Tu &amp;nombre...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>&amp;Resultados...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n vez)</numerusform>
            <numerusform>%1 (%n veces)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Veces mal</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Respuestas incorrectas más dadas</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (una vez)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Tiempo empleado</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Puntos acertados</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Puntos respondidos</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Preguntas de la prueba</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Puntos de la prueba</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>No se pudo cargar la prueba «%1»: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el PDF «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>No se pudo imprimir la prueba: no se pudo usar la impresora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el PDF «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Las soluciones en lugar de la hoja de la prueba</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Respuesta escrita</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Etiquetado</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Pregunta 1</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Tipo de pregunta</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiquetas</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Nombre del archivo de imagen:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Respuesta incorrecta %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>¡La imagen no existe!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Ya estás en la primera pregunta.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Preguntofobia</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Ya estás en la última pregunta que puede tener una prueba.</translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Preguntomanía</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Número de la pregunta:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Ir a la pregunta</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>No se pueden colocar etiquetas mientras se hace una prueba. Detén primero la prueba.</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>No puedes borrar ni insertar preguntas mientras se hace una prueba. Detén la prueba primero.</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Ir a la pregunta...</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>No se pudo copiar la imagen %1 en la carpeta de trabajo.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>La prueba ya tiene %n pregunta, todas las que caben: bórrala antes de insertar otra.</numerusform>
            <numerusform>La prueba ya tiene %n preguntas, todas las que caben: borra una antes de insertar otra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>el nombre de un archivo de prueba termina en «.tst»</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>no se ha podido abrir su carpeta</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>esa carpeta no existe</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Estás colocando etiquetas. Haz clic primero en Aceptar para terminar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Una prueba no se guardó la última vez que se cerró Quorrix: «%1», escrita el %2 en la carpeta %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>No se pudo leer la copia de una prueba sin guardar. Se ha apartado como %1.</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>No se pudo guardar una copia de la prueba por si Quorrix se cierra de repente: %1. Guarda la prueba para conservarla.</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>La prueba %1 ya no existe. Se quita de la lista de pruebas recientes.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Tu nombre, que se guarda con cada una de tus rondas en los resultados. Déjalo vacío si no quieres poner un nombre:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>No hay ningún nombre puesto.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>No se pudo leer la lista de tus resultados. Se guardó aparte como %1 y se empezó una lista nueva.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>A&amp;lumno:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Porcentaje en cada ronda</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>&amp;Rondas que mirar:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Practicar estas</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Resultados - todas las pruebas</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Resultados - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>No se pueden leer tus resultados de %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Todavía no hay rondas guardadas. Cada ronda de una prueba se guarda aquí cuando termina.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Preguntas falladas en la última ronda:</numerusform>
            <numerusform>Preguntas falladas en las últimas %n rondas:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>Las preguntas falladas ya no están en la prueba tal como es ahora, así que no hay nada que practicar.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>resultados.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 resultados.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar los resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>No se pudo exportar la tabla a %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>La tabla de %n ronda se exportó a %1.</numerusform>
            <numerusform>La tabla de %n rondas se exportó a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Preguntas falladas en la última ronda:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>La tabla de una ronda se exportó a %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Tus resultados no se están guardando: %1 lo hizo una versión más nueva de Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Tus resultados no se están guardando: no se puede escribir en %1.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>Marks right of marks done.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Bien/Hechas</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hechas</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>No hay preguntas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Has acertado %1 de %2 (%3&#xa0;%) en %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>No se han podido escribir las preguntas incorrectas en «rots»: %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Escribe un nombre para tu prueba:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>«%1» es el nombre de una carpeta, no de una prueba.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Un nombre no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Un nombre no puede contener el carácter /, que separa las carpetas en un nombre de archivo.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>La prueba no se puede guardar con el nombre «%1». %2 No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>No se ha podido guardar la prueba como «%1»: %2. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>Las preguntas incorrectas no se pueden guardar con el nombre de la propia prueba, «%1»: eso reemplazaría la prueba. Elige otro nombre.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – otra vez</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – práctica</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>El nombre es demasiado largo para un nombre de archivo: %n byte como máximo.</numerusform>
            <numerusform>El nombre es demasiado largo para un nombre de archivo: %n bytes como máximo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ShownNumber</name>
    <message>
        <source>.</source>
        <comment>the decimal sign of this language, one character</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a percentage; French and German set a no-break space</comment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TestDisplay</name>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>La respuesta es %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Incorrecto, la respuesta es %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Abre una prueba con Archivo &gt; Abrir prueba, o escribe una con Prueba &gt; Editar prueba.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Incorrecto. La respuesta es %1.</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>arriba en el centro</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>en el medio a la izquierda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>en el medio a la derecha</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>abajo en el centro</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 de la imagen</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 de la ventana</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 etiqueta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Etiqueta %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Etiqueta %1: correcto.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Etiqueta %1: incorrecto. La respuesta es %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>No se ha podido cargar la prueba «%1» desde «%2»: %3. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Aciertos %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Respondidos %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Preguntas: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Puntos: %1</translation>
    </message>
</context>
</TS>
