<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Gebruik: %1 [opties] [FILE.tst]
Schrijf toetsen met vragen en maak ze.

Met een toetsbestand opent Quorrix het en werkt het in die map: daar vindt en
bewaart het de toetsen ernaast, de afbeeldingen en het bestand “rots”.
Zonder toetsbestand werkt Quorrix in de huidige map.

Opties:
  -h, --help       Toont deze hulp en stopt.
  -v, --version    Toont de versie en stopt.
  --lang &lt;CODE&gt;    Toont Quorrix in de taal CODE in plaats van die van het
                   bureaublad. Talen: %2.
  --pdf &lt;OUT&gt;      Schrijft de toets FILE.tst als blad om af te drukken naar
                   het PDF-bestand OUT, zonder een venster te tonen, en stopt.
  --key            Met --pdf: schrijft in plaats daarvan het antwoordblad.
  --import &lt;FILE&gt;  Importeert een tabel (CSV, gescheiden door tabs), een
                   GIFT-bestand van Moodle of een KVTML-woordenlijst als nieuwe
                   toets.
  --to &lt;HEADING&gt;   Met --import: slaat de toets op als HEADING.tst in de
                   huidige map en stopt, zonder venster.
  --reverse        Met --import: overhoort de woorden vanuit hun tweede taal.
  --export &lt;OUT&gt;   Schrijft de toets FILE.tst naar OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv tabel) en stopt, zonder venster.

Argumenten:
  FILE.tst         De toets die wordt geopend: een bestand met de naam van de
                   toets en “.tst” aan het eind.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Probeer “%1 --help”.</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix heeft geen vertaling voor “%1”: het spreekt en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Eén toets tegelijk: er is %n bestand gegeven.</numerusform>
            <numerusform>Eén toets tegelijk: er zijn %n bestanden gegeven.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>De naam van de toets die je wilt openen is leeg.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import en --export doen elk iets anders: geef er maar één.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import maakt een nieuwe toets: er hoort geen toetsbestand en geen --export bij.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>De naam van het bestand dat je wilt importeren is leeg.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to en --reverse horen bij --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT heeft één toets nodig om te schrijven: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key hoort bij --pdf: daarmee wordt het antwoordblad geschreven.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>De naam van de PDF die geschreven moet worden is leeg.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf heeft de toets nodig om te schrijven: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: geen scherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn allebei niet ingesteld): Quorrix heeft een bureaublad nodig om zijn vensters te tonen.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Label %1 op de afbeelding %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Woordenlijsten en vragenbanken (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Tabellen (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML-woordenlijsten (*.kvtml *.xml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Tabel CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Tijdens een toets kun je geen toets importeren. Stop eerst de toets.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Toets importeren</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Het bestand %1 kon niet worden geïmporteerd: %2. De toets is niet veranderd.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Uit welke taal wil je de woorden overhoren?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Er is één vraag geïmporteerd uit %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>Er is %n vraag geïmporteerd uit %1.</numerusform>
            <numerusform>Er zijn %n vragen geïmporteerd uit %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Toets exporteren</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix weet niet in welk formaat %1 moet worden geschreven. Kies een naam die eindigt op .xml, .gift of .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>De toets kon niet worden geëxporteerd als %1: %2. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>De toets is geëxporteerd als %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Een tabel kan geen labelvragen bevatten: er is er één weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Een tabel kan geen labelvragen bevatten: er is er %n weggelaten.</numerusform>
            <numerusform>Een tabel kan geen labelvragen bevatten: er zijn er %n weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Elk label is een eigen vraag geworden die de afbeelding noemt. GIFT kan geen afbeeldingen meenemen en niet laten zien waar de labels staan: zet de afbeeldingen zelf op het platform, of exporteer als Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Elk label is een eigen vraag geworden, met de afbeelding en de genummerde plekken erop.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Deze afbeeldingen konden niet worden gelezen en ontbreken in het bestand: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>De naam is te lang voor een bestandsnaam.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>De toets kan niet worden opgeslagen onder de naam “%1”. %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>%1 kon niet worden geïmporteerd: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>De toets kon niet worden opgeslagen als “%1”: %2. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix weet niet in welk formaat %1 moet worden geschreven. Kies een naam die eindigt op .xml, .gift of .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>De toets %1 kon niet worden geladen: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>De toets kon niet worden geëxporteerd als %1: %2. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Deze afbeeldingen konden niet worden gelezen en ontbreken in het bestand: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>het bestand is %1 MB (%2 byte), groter dan een toets mag zijn (hoogstens %3 MB)</numerusform>
            <numerusform>het bestand is %1 MB (%2 bytes), groter dan een toets mag zijn (hoogstens %3 MB)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>het bestand is groter dan een toets mag zijn (hoogstens %1 MB)</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>het bestand is te groot om te laden</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>het bestand kon niet tot het einde worden gelezen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>het bestand stopt bij regel %1 zonder de slotregel “||”</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>regel %1 heeft een getal buiten -%2 tot %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>op regel %1 hoort een heel getal te staan</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>regel %1 heeft een negatief aantal vragen</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>regel %1 heeft een negatief nummer voor de huidige vraag</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>het is UTF-%1-tekst, geen toets van Quorrix</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>het is een map, geen toetsbestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>het is een named pipe, geen toetsbestand</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>het is een apparaat, geen toetsbestand</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>het is een socket, geen toetsbestand</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>het is geen gewoon bestand en dus geen toetsbestand</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dit bestand bestaat niet</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>je mag het niet lezen</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>het bestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>het bestand kon niet tot het einde worden geschreven (misschien is de schijf vol)</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>er was niet genoeg geheugen om het bestand te schrijven</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>vraag %1 heeft een fout antwoord dat alleen “|” is, en dat kan niet in een toetsbestand</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>vraag %1 heeft een label dat alleen “|” is, en dat kan niet in een toetsbestand</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>De toets zou %1 MB worden, meer dan een toets mag zijn (%2 MB)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>er is geen bestandsnaam gegeven</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>op die plek staat een map met die naam</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>de bestandsnaam is te lang: hoogstens %n byte</numerusform>
            <numerusform>de bestandsnaam is te lang: hoogstens %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>in de map kan geen bestand worden gemaakt</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>het bestand is niet geopend om te schrijven</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>het oude bestand kon niet worden vervangen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_nl.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>schrijf het · test het · leer het</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>rij %1 heeft een vraag maar geen antwoord</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>rij %1 heeft %2 antwoorden om uit te kiezen, en een vraag kan er hoogstens 12 hebben</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>in rij %1 is een fout antwoord alleen “|”, en dat kan een toets niet bewaren</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>rij %1 heeft een antwoord maar geen vraag</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>rij %1 heeft geen goed antwoord</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>het aanhalingsteken dat in rij %1 begint, wordt nergens gesloten</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>de “{” van de vraag op regel %1 wordt nergens gesloten</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>het is UTF-%1-tekst; sla het op als UTF-8 en importeer het opnieuw</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>er staat geen vraag in die Quorrix kan bewaren</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>het is geen woordenlijst in KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>het is beschadigd op regel %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>de toets zou groter worden dan een toets mag zijn</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix weet niet wat voor bestand het is</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Een toets heeft plaats voor 1000 vragen: één vraag daarna is weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Een toets heeft plaats voor 1000 vragen: %n vraag daarna is weggelaten.</numerusform>
            <numerusform>Een toets heeft plaats voor 1000 vragen: %n vragen daarna zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Eén vraag van een soort die Quorrix niet kan stellen is overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>%n vraag van een soort die Quorrix niet kan stellen is overgeslagen.</numerusform>
            <numerusform>%n vragen van een soort die Quorrix niet kan stellen zijn overgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>De afbeelding is niet gevonden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Te veel labels!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>De pijltjes verplaatsen het vak (Shift: verder), Enter zet het vast; Esc haalt dit label weg.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Typ het label en ga met Tab terug naar de afbeelding; Enter of Esc maakt het af.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>De pijltjes verplaatsen het punt (Shift: verder), Enter zet het vast; met Tab kom je bij OK; Esc maakt het af.</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Klik nog een keer om het vak vast te zetten!</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>De pijltjes verplaatsen het vak, Ctrl+pijltjes het punt; Delete haalt het label weg; Esc laat het los.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Er staan twaalf labels: met Page Down pak je er een; met Tab kom je bij OK; Esc maakt het af.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>De pijltjes verplaatsen het punt, Enter zet het vast; met Page Down pak je een label, Ctrl+Z maakt ongedaan; Esc maakt het af.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Toets laden</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>UnNamed</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Nieuwe toets</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>Toets &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>Toets op&amp;slaan</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Toets opslaan &amp;als</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>&amp;Recente toetsen</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Foute &amp;vragen opslaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>Foute vragen &amp;automatisch opslaan</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Toets</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>Toets &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>Toets &amp;bewerken</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>Vraag &amp;invoegen</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Vraag &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Help bij Quorrix</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>Toets &amp;stoppen</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Opgeslagen als “%1”.</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Afdrukvoor&amp;beeld...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exporteren...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Je &amp;naam...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>&amp;Resultaten...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>Op&amp;enen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Weggooien</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(geen antwoord)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n keer)</numerusform>
            <numerusform>%1 (%n keer)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Hoe vaak fout</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Vaakst gegeven foute antwoorden</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (één keer)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Gebruikte tijd</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Punten goed</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Punten gedaan</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Vragen in de toets</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Punten van de toets</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>De toets “%1” kon niet worden geladen: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>De PDF “%1” kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>De toets kon niet worden afgedrukt: de printer kon niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>De PDF “%1” kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Antwoordblad in plaats van het toetsblad</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exporteren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Open vraag</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Meerkeuzevraag</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Labelvraag</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Vraag 1</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Ga naar vraag...</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Soort vraag</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Labels</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Vraag:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vo&amp;rige</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Naam van de afbeelding:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Goed antwoord:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Fout antwoord %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>De afbeelding is niet gevonden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Tijdens een toets kun je geen vragen verwijderen of invoegen. Stop eerst de toets.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>De toets heeft al %n vraag, meer passen er niet in: verwijder er een voordat je een nieuwe invoegt.</numerusform>
            <numerusform>De toets heeft al %n vragen, meer passen er niet in: verwijder er een voordat je een nieuwe invoegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Vragenmanie</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Je bent al bij de eerste vraag.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Vragenvrees</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Je bent al bij de laatste vraag die een toets kan hebben.</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Nummer van de vraag:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Ga naar vraag</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>Tijdens een toets kun je geen labels plaatsen. Stop eerst de toets.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>De afbeelding %1 kon niet naar de werkmap worden gekopieerd.</translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Een toets was niet opgeslagen toen Quorrix de vorige keer stopte: “%1”, geschreven op %2 in de map %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>Een kopie van een niet-opgeslagen toets kon niet worden gelezen. Hij is apart bewaard als %1.</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Je bent labels aan het plaatsen. Klik eerst op OK om daarmee klaar te zijn.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>De toets %1 is er niet meer. Hij wordt uit de lijst met recente toetsen gehaald.</translation>
    </message>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>de naam van een toetsbestand eindigt op “.tst”</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>deze map bestaat niet</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>de map kon niet worden geopend</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Er kon geen kopie van de toets worden bewaard voor het geval Quorrix onverwacht stopt: %1. Sla de toets op om hem te bewaren.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Je naam, die bij elke poging in Resultaten wordt bewaard. Laat het leeg als je geen naam wilt:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Er is geen naam ingesteld.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>De lijst met je resultaten kon niet worden gelezen. Hij is apart bewaard als %1, en er is een nieuwe lijst begonnen.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>nl</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als &amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Percentage per poging</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Poging</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>Te bekijken &amp;pogingen:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Deze oefenen</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Resultaten - alle toetsen</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Resultaten - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Je resultaten kunnen niet worden gelezen uit %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Er zijn nog geen pogingen bewaard. Elke poging van een toets wordt hier bewaard als die klaar is.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle namen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(geen naam)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Fout beantwoorde vragen in de laatste poging:</numerusform>
            <numerusform>Fout beantwoorde vragen in de laatste %n pogingen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>De fout beantwoorde vragen staan niet meer zo in de toets, dus er is niets om te oefenen.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>resultaten.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 resultaten.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Resultaten exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>De tabel kon niet worden geëxporteerd naar %1: %2. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>De tabel met %n poging is geëxporteerd naar %1.</numerusform>
            <numerusform>De tabel met %n pogingen is geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Fout beantwoorde vragen in de laatste poging:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>De tabel met één poging is geëxporteerd naar %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Je resultaten worden niet bewaard: %1 is gemaakt door een nieuwere versie van Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Je resultaten worden niet bewaard: %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <extracomment>Marks right of marks done.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Goed/Gedaan</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gedaan</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Geen vragen</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Je hebt %1 van de %2 goed (%3%) in %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>De fout beantwoorde vragen konden niet naar “rots” worden geschreven: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Geef je toets een naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>“%1” is de naam van een map, niet van een toets.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Een naam mag geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Een naam mag het teken / niet bevatten, want dat scheidt de mappen in een bestandsnaam.</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>De naam is te lang voor een bestandsnaam: hoogstens %n byte.</numerusform>
            <numerusform>De naam is te lang voor een bestandsnaam: hoogstens %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>De toets kan niet worden opgeslagen onder de naam “%1”. %2 Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>De foute vragen kunnen niet worden opgeslagen onder de naam van de toets zelf, “%1”: dan wordt de toets vervangen. Kies een andere naam.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>De toets kon niet worden opgeslagen als “%1”: %2. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – opnieuw</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – oefenen</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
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
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TestDisplay</name>
    <message>
        <source>Right.</source>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Fout. Het antwoord is %1.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Fout, het antwoord is %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Open een toets met Bestand &gt; Toets openen, of schrijf er een met Toets &gt; Toets bewerken.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>boven in het midden</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>links in het midden</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>in het midden</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>rechts in het midden</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>onder in het midden</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 op de afbeelding</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 in het venster</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 label</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Label %1 van %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>Het antwoord is %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Label %1: goed.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Label %1: fout. Het antwoord is %2.</translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>De toets “%1” kon niet worden geladen uit “%2”: %3. Er is niets veranderd.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Goed %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Gedaan %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Vragen: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Punten: %1</translation>
    </message>
</context>
</TS>
