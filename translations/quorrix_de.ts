<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: %1 [Optionen] [FILE.tst]
Schreib Tests mit Fragen und mach sie.

Mit einer Testdatei öffnet Quorrix sie und arbeitet in ihrem Ordner: Die Tests
daneben, ihre Bilder und die Datei „rots“ werden dort gefunden und gespeichert.
Ohne Testdatei arbeitet Quorrix im aktuellen Ordner.

Optionen:
  -h, --help       Zeigt diese Hilfe und endet.
  -v, --version    Zeigt die Version und endet.
  --lang &lt;CODE&gt;    Zeigt Quorrix in der Sprache CODE statt in der des Desktops.
                   Sprachen: %2.
  --pdf &lt;OUT&gt;      Schreibt den Test FILE.tst als Blatt zum Drucken in die
                   PDF-Datei OUT, ohne ein Fenster zu zeigen, und endet.
  --key            Mit --pdf: schreibt stattdessen das Lösungsblatt.
  --import &lt;FILE&gt;  Importiert eine Tabelle (CSV, durch Tabs getrennt), eine
                   Moodle-GIFT-Datei oder KVTML-Vokabeln als neuen Test.
  --to &lt;HEADING&gt;   Mit --import: speichert den Test als HEADING.tst im
                   aktuellen Ordner und endet, ohne Fenster.
  --reverse        Mit --import: fragt die Vokabeln aus der zweiten Sprache ab.
  --export &lt;OUT&gt;   Schreibt den Test FILE.tst nach OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv Tabelle) und endet, ohne Fenster.

Argumente:
  FILE.tst         Der Test, der geöffnet wird: eine Datei, die wie seine
                   Überschrift heißt und auf „.tst“ endet.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Probier mal „%1 --help“.</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix hat keine Übersetzung für „%1“: Es spricht en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Nur ein Test auf einmal: Es wurde %n Datei angegeben.</numerusform>
            <numerusform>Nur ein Test auf einmal: Es wurden %n Dateien angegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>Der Name des Tests, der geöffnet werden soll, ist leer.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import und --export machen jeweils etwas anderes: Gib nur eine davon an.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import macht einen neuen Test: Dazu gehört keine Testdatei und kein --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>Der Name der Datei, die importiert werden soll, ist leer.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to und --reverse gehören zu --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT braucht einen Test, der geschrieben wird: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key gehört zu --pdf: Damit wird das Lösungsblatt geschrieben.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>Der Name der PDF-Datei, die geschrieben werden soll, ist leer.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf braucht den Test, der geschrieben werden soll: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): Quorrix braucht einen Desktop, um seine Fenster zu zeigen.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Beschriftung %1 auf dem Bild %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Wortlisten und Fragensammlungen (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Tabellen (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML-Vokabeln (*.kvtml *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Tabelle CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Während ein Test läuft, kannst du keinen Test importieren. Beende zuerst den Test.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Test importieren</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Die Datei %1 konnte nicht importiert werden: %2. Der Test wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Aus welcher Sprache sollen die Wörter abgefragt werden?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Eine Frage wurde aus %1 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>%n Frage wurde aus %1 importiert.</numerusform>
            <numerusform>%n Fragen wurden aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix weiß nicht, in welchem Format %1 geschrieben werden soll. Wähle einen Namen, der auf .xml, .gift oder .csv endet.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Der Test konnte nicht als %1 exportiert werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>Der Test wurde als %1 exportiert.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Eine Tabelle kann keine Beschriftungsfragen aufnehmen: eine wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Eine Tabelle kann keine Beschriftungsfragen aufnehmen: %n wurde weggelassen.</numerusform>
            <numerusform>Eine Tabelle kann keine Beschriftungsfragen aufnehmen: %n wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Jede Beschriftung wurde eine eigene Frage, die ihr Bild nennt. GIFT kann keine Bilder mitnehmen und nicht zeigen, wo die Beschriftungen sind: Lade die Bilder selbst auf die Plattform hoch oder exportiere als Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Jede Beschriftung wurde eine eigene Frage, mit dem Bild und den nummerierten Stellen darauf.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Diese Bilder konnten nicht gelesen werden und fehlen in der Datei: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>Die Überschrift ist zu lang für einen Dateinamen.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>Der Test kann nicht unter der Überschrift „%1“ gespeichert werden. %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>%1 konnte nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Der Test konnte nicht als „%1“ gespeichert werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix weiß nicht, in welchem Format %1 geschrieben werden soll. Wähle einen Namen, der auf .xml, .gift oder .csv endet.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>Der Test %1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Der Test konnte nicht als %1 exportiert werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Diese Bilder konnten nicht gelesen werden und fehlen in der Datei: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>die Datei ist %1 MB groß (%2 Byte), größer als ein Test sein kann (höchstens %3 MB)</numerusform>
            <numerusform>die Datei ist %1 MB groß (%2 Bytes), größer als ein Test sein kann (höchstens %3 MB)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>die Datei ist größer, als ein Test sein kann (höchstens %1 MB)</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>die Datei konnte nicht bis zum Ende geschrieben werden (vielleicht ist der Datenträger voll)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>die Datei endet in Zeile %1 ohne ihre Schlusszeile „||“</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>Zeile %1 enthält eine Zahl außerhalb von -%2 bis %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>Zeile %1 sollte eine ganze Zahl enthalten</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>Zeile %1 enthält eine negative Anzahl von Fragen</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>Zeile %1 enthält eine negative Nummer der aktuellen Frage</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>die Datei ist ein Text in UTF-%1, kein Quorrix-Test</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>die Datei ist zu groß zum Laden</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>Frage %1 hat eine falsche Antwort, die nur „|“ ist, und das kann eine Testdatei nicht speichern</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>Frage %1 hat eine Beschriftung, die nur „|“ ist, und das kann eine Testdatei nicht speichern</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>es war nicht genug Speicher da, um die Datei zu schreiben</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>das ist ein Ordner, keine Testdatei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>das ist eine benannte Pipe, keine Testdatei</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>das ist ein Gerät, keine Testdatei</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>das ist ein Socket, keine Testdatei</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>das ist keine gewöhnliche Datei und keine Testdatei</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>du darfst die Datei nicht lesen</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>an ihrer Stelle steht ein Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>in diesem Ordner kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>die Datei wurde nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>die alte Datei konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>Der Test wäre %1 MB groß, mehr als ein Test sein kann (%2 MB)</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>der Dateiname ist zu lang: höchstens %n Byte</numerusform>
            <numerusform>der Dateiname ist zu lang: höchstens %n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_de.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>schreib es · teste es · lern es</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>Zeile %1 hat eine Frage, aber keine Antwort</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>Zeile %1 hat %2 Auswahlmöglichkeiten, eine Frage kann aber höchstens 12 haben</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>in Zeile %1 ist eine falsche Antwort nur „|“, und das kann ein Test nicht speichern</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>Zeile %1 hat eine Antwort, aber keine Frage</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>Zeile %1 hat keine richtige Antwort</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>das Anführungszeichen in Zeile %1 wird nie geschlossen</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>die „{“ der Frage in Zeile %1 wird nie geschlossen</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>es ist UTF-%1-Text; speichere ihn als UTF-8 und importiere ihn noch einmal</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>sie enthält keine Frage, die Quorrix speichern kann</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>sie ist keine KVTML-2.0-Vokabeldatei</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>sie ist in Zeile %1 beschädigt (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>der Test wäre größer, als ein Test sein kann</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix erkennt nicht, was für eine Datei es ist</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Ein Test hat Platz für 1000 Fragen: eine Frage danach wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Ein Test hat Platz für 1000 Fragen: %n Frage danach wurde weggelassen.</numerusform>
            <numerusform>Ein Test hat Platz für 1000 Fragen: %n Fragen danach wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Eine Frage einer Art, die Quorrix nicht stellen kann, wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>%n Frage einer Art, die Quorrix nicht stellen kann, wurde übersprungen.</numerusform>
            <numerusform>%n Fragen einer Art, die Quorrix nicht stellen kann, wurden übersprungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>Das Bild wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Zu viele Beschriftungen!</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Klicke noch einmal, um das Kästchen festzulegen!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>Pfeiltasten bewegen das Kästchen (mit Umschalt weiter), Eingabe legt es fest; Esc verwirft diese Beschriftung.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Schreib die Beschriftung, dann mit Tab zurück zum Bild; Eingabe oder Esc beendet.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>Pfeiltasten bewegen den Punkt (mit Umschalt weiter), Eingabe setzt ihn fest; Tab führt zu OK; Esc beendet.</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>Pfeiltasten bewegen das Feld, Strg+Pfeiltasten seinen Punkt; Entf löscht die Beschriftung; Esc lässt sie los.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Zwölf Beschriftungen sind gesetzt: Bild ab nimmt eine; Tab führt zu OK; Esc beendet.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>Pfeiltasten bewegen den Punkt, Eingabe setzt ihn fest; Bild ab nimmt eine Beschriftung, Strg+Z macht rückgängig; Esc beendet.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Test laden</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Neuer Test</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Test &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>Test &amp;speichern</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Test speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>&amp;Falsch beantwortete Fragen speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>Test bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Quorrix-Hilfe</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>UnNamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>Test &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>Frage &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>Falsch beantwortete Fragen &amp;automatisch speichern</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>&amp;Zuletzt geöffnete Tests</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Dein &amp;Name...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>Er&amp;gebnisse...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n-mal)</numerusform>
            <numerusform>%1 (%n-mal)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Wie oft falsch</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Häufigste falsche Antworten</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (einmal)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Benötigte Zeit</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Erreichte Punkte</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Bearbeitete Punkte</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Fragen im Test</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Punkte des Tests</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Der Test „%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>Der Test konnte nicht gedruckt werden: Der Drucker ließ sich nicht benutzen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Lösungsblatt statt des Testblatts</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Frage mit Eingabe</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Auswahlfrage</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Bild beschriften</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Frage 1</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Art der Frage</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Beschriftungen</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Name der Bilddatei:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Falsche Antwort %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>Das Bild wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Das ist schon die erste Frage.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Fragenscheu</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Das ist schon die letzte Frage, die ein Test haben kann.</translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Fragensüchtig</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Nummer der Frage:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Zu Frage gehen</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>Während ein Test läuft, kannst du keine Beschriftungen setzen. Beende zuerst den Test.</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Während ein Test läuft, kannst du keine Fragen löschen oder einfügen. Beende zuerst den Test.</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>Zu &amp;Frage gehen...</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>Das Bild %1 ließ sich nicht in den Arbeitsordner kopieren.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>Der Test hat schon %n Frage, mehr passen nicht hinein: Lösche eine, bevor du eine neue einfügst.</numerusform>
            <numerusform>Der Test hat schon %n Fragen, mehr passen nicht hinein: Lösche eine, bevor du eine neue einfügst.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>der Name einer Testdatei endet auf „.tst“</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>sein Ordner ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Du setzt gerade Beschriftungen. Klicke zuerst auf OK, um damit fertig zu werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Ein Test wurde beim letzten Beenden von Quorrix nicht gespeichert: „%1“, geschrieben %2 im Ordner %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>Eine Kopie eines nicht gespeicherten Tests konnte nicht gelesen werden. Sie wurde als %1 zur Seite gelegt.</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Eine Sicherungskopie des Tests konnte nicht angelegt werden, falls Quorrix unerwartet endet: %1. Speichere den Test, damit er erhalten bleibt.</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>Der Test %1 ist nicht mehr vorhanden. Er wird aus der Liste der zuletzt geöffneten Tests entfernt.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Dein Name, der bei jedem deiner Durchgänge in den Ergebnissen steht. Lass das Feld leer, wenn du keinen Namen möchtest:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Es ist kein Name eingestellt.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>Die Liste deiner Ergebnisse konnte nicht gelesen werden. Sie wurde als %1 beiseitegelegt, und eine neue Liste wurde angefangen.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Prozent in den Durchgängen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>&amp;Durchgänge ansehen:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Ergebnisse - alle Tests</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Ergebnisse - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Deine Ergebnisse können nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Es gibt noch keine Durchgänge. Jeder Durchgang eines Tests wird hier gespeichert, wenn er zu Ende ist.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle Namen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Falsche Fragen im letzten Durchgang:</numerusform>
            <numerusform>Falsche Fragen in den letzten %n Durchgängen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>Die falsch beantworteten Fragen sind nicht mehr so im Test, also gibt es nichts zu üben.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>ergebnisse.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 Ergebnisse.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>Die Tabelle konnte nicht nach %1 exportiert werden: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>Die Tabelle mit %n Durchgang wurde nach %1 exportiert.</numerusform>
            <numerusform>Die Tabelle mit %n Durchgängen wurde nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Falsche Fragen im letzten Durchgang:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>Die Tabelle mit einem Durchgang wurde nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Deine Ergebnisse werden nicht gespeichert: %1 stammt von einer neueren Version von Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Deine Ergebnisse werden nicht gespeichert: In %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Unbenannt</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Richtig/Gemacht</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gemacht</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Keine Fragen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Du hast %1 von %2 richtig (%3&#xa0;%), Zeit: %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>Die falsch beantworteten Fragen konnten nicht in „rots“ geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Gib deinem Test einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>„%1“ ist der Name eines Ordners, nicht eines Tests.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Ein Name darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Ein Name darf das Zeichen / nicht enthalten, denn es trennt in Dateinamen die Ordner.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>Der Test kann nicht unter dem Namen „%1“ gespeichert werden. %2 Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Der Test konnte nicht als „%1“ gespeichert werden: %2. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>Die falsch beantworteten Fragen können nicht unter dem Namen des Tests selbst („%1“) gespeichert werden: Das würde den Test ersetzen. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – noch einmal</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – üben</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>Der Name ist zu lang für einen Dateinamen: höchstens %n Byte.</numerusform>
            <numerusform>Der Name ist zu lang für einen Dateinamen: höchstens %n Bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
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
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>Die Antwort ist %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Falsch, die Antwort ist %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Lade einen Test mit Datei &gt; Test laden, oder schreib einen mit Test &gt; Test bearbeiten.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Falsch. Die Antwort ist %1.</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>oben in der Mitte</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>links in der Mitte</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>mittig</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>rechts in der Mitte</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>unten in der Mitte</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 im Bild</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 im Fenster</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 Beschriftung</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Beschriftung %1 von %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Beschriftung %1: richtig.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Beschriftung %1: falsch. Die Antwort ist %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n Beschriftung</numerusform>
            <numerusform>%n Beschriftungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>Der Test „%1“ konnte nicht aus „%2“ geladen werden: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Richtig %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Erledigt %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Fragen: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
</TS>
