<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Utilizzo: %1 [opzioni] [FILE.tst]
Scrivi test di domande e falli.

Con un file di test, Quorrix lo apre e lavora nella sua cartella: lì trova e
tiene i test accanto, le loro immagini e il file «rots».
Senza file, Quorrix lavora nella cartella attuale.

Opzioni:
  -h, --help       Mostra questa guida ed esce.
  -v, --version    Mostra la versione ed esce.
  --lang &lt;CODE&gt;    Mostra Quorrix nella lingua CODE, non in quella del desktop.
                   Lingue: %2.
  --pdf &lt;OUT&gt;      Scrive il test FILE.tst come foglio da stampare nel file PDF
                   OUT, senza mostrare una finestra, ed esce.
  --key            Con --pdf: scrive invece le soluzioni.
  --import &lt;FILE&gt;  Importa un foglio di calcolo (CSV, separato da tabulazioni),
                   un file GIFT di Moodle o un vocabolario KVTML come nuovo
                   test.
  --to &lt;HEADING&gt;   Con --import: salva il test come HEADING.tst nella cartella
                   attuale ed esce, senza finestra.
  --reverse        Con --import: chiede il vocabolario dalla sua seconda
                   lingua.
  --export &lt;OUT&gt;   Scrive il test FILE.tst in OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv foglio di calcolo) ed esce, senza
                   finestra.

Parametri:
  FILE.tst         Il test da aprire, un file che ha il nome del suo titolo e
                   «.tst» alla fine.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Prova «%1 --help».</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix non ha una traduzione per «%1»: parla en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Un test alla volta: è stato dato %n file.</numerusform>
            <numerusform>Un test alla volta: sono stati dati %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>Il nome del test da aprire è vuoto.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import e --export fanno ognuno un lavoro diverso: scegline uno solo.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import crea un nuovo test: non prende un file di test né --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>Il nome del file da importare è vuoto.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to e --reverse vanno con --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT prende un test da scrivere: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key va con --pdf: sceglie di scrivere le soluzioni.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>Il nome del PDF da scrivere è vuoto.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf ha bisogno del test da scrivere: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: nessuno schermo trovato (né DISPLAY né WAYLAND_DISPLAY è impostato): Quorrix ha bisogno di un desktop per mostrare le sue finestre.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Etichetta %1 sull&apos;immagine %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Elenchi di parole e raccolte di domande (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Fogli di calcolo (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;Vocabolari KVTML (*.kvtml *.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Foglio di calcolo CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Non puoi importare un test mentre un test è in corso. Prima ferma il test.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Importa un test</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Non è stato possibile importare il file %1: %2. Il test non è cambiato.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Da quale lingua vuoi che ti chieda le parole?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>È stata importata una domanda da %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>È stata importata %n domanda da %1.</numerusform>
            <numerusform>Sono state importate %n domande da %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Esporta il test</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix non sa in quale formato scrivere %1. Scegli un nome che finisce con .xml, .gift o .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Non è stato possibile esportare il test come %1: %2. Non è stato scritto niente.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>Il test è stato esportato come %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Un foglio di calcolo non può contenere domande con immagine: ne è stata lasciata fuori una.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Un foglio di calcolo non può contenere domande con immagine: ne è stata lasciata fuori %n.</numerusform>
            <numerusform>Un foglio di calcolo non può contenere domande con immagine: ne sono state lasciate fuori %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Ogni etichetta è diventata una domanda a sé che nomina la sua immagine. GIFT non può portare immagini né mostrare dove sono le etichette: carica tu le immagini sulla piattaforma, oppure esporta come Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Ogni etichetta è diventata una domanda a sé, con l&apos;immagine e i punti etichettati numerati sopra.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Non è stato possibile leggere queste immagini, che mancano nel file: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>Il titolo è troppo lungo per un nome di file.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>Non puoi salvare il test con il titolo «%1». %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>Non è stato possibile importare %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Non è stato possibile salvare il test come «%1»: %2. Non è stato salvato niente.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix non sa in quale formato scrivere %1. Scegli un nome che finisce con .xml, .gift o .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>Non è stato possibile caricare il test %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Non è stato possibile esportare il test come %1: %2. Non è stato scritto niente.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Non è stato possibile leggere queste immagini, che mancano nel file: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>il file è di %1 MB (%2 byte), più grande di quanto possa essere un test (al massimo %3 MB)</numerusform>
            <numerusform>il file è di %1 MB (%2 byte), più grande di quanto possa essere un test (al massimo %3 MB)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>il file è più grande di quanto possa essere un test (al massimo %1 MB)</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>il file è troppo grande per essere caricato</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>non è stato possibile leggere il file fino alla fine</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>il file finisce alla riga %1 senza la sua riga finale «||»</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>la riga %1 contiene un numero fuori da -%2 a %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>la riga %1 dovrebbe contenere un numero intero</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>la riga %1 contiene un numero di domande negativo</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>la riga %1 contiene un numero negativo per la domanda attuale</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>è un testo UTF-%1, non un test di Quorrix</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>è una cartella, non un file di test</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>è una pipe con nome, non un file di test</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>è un dispositivo, non un file di test</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>è un socket, non un file di test</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>non è un file normale, né un file di test</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>questo file non esiste</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>non hai il permesso di leggerlo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>non è stato possibile aprire il file</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>non è stato possibile scrivere il file fino alla fine (forse il disco è pieno)</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>non c’era abbastanza memoria per scrivere il file</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la domanda %1 ha una risposta sbagliata che è solo «|», e un file di test non può contenerla</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la domanda %1 ha un’etichetta che è solo «|», e un file di test non può contenerla</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>Il test sarebbe di %1 MB, più di quanto possa essere un test (%2 MB)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>non è stato dato nessun nome di file</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>al suo posto c’è una cartella con quel nome</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>nella sua cartella non si può creare un file</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>il file non è stato aperto per la scrittura</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>non è stato possibile sostituire il vecchio file</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>il nome del file è troppo lungo: al massimo %n byte</numerusform>
            <numerusform>il nome del file è troppo lungo: al massimo %n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida per l’utente</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_it.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>scrivilo · provalo · imparalo</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>la riga %1 ha una domanda ma nessuna risposta</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>la riga %1 ha %2 risposte, e una domanda può averne al massimo 12</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>nella riga %1 una risposta sbagliata è solo «|», che un test non può tenere</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>la riga %1 ha una risposta ma nessuna domanda</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>la riga %1 non ha una risposta giusta</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>le virgolette aperte nella riga %1 non vengono mai chiuse</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>la «{» della domanda nella riga %1 non viene mai chiusa</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>è un testo UTF-%1; salvalo come UTF-8 e importalo di nuovo</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>non contiene nessuna domanda che Quorrix possa tenere</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>non è un file di vocabolario KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>è danneggiato nella riga %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>il test sarebbe più grande di quanto un test possa essere</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix non riesce a capire che tipo di file è</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Un test contiene 1000 domande: una domanda dopo di esse è stata lasciata fuori.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Un test contiene 1000 domande: %n domanda dopo di esse è stata lasciata fuori.</numerusform>
            <numerusform>Un test contiene 1000 domande: %n domande dopo di esse sono state lasciate fuori.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Una domanda di un tipo che Quorrix non sa fare è stata saltata.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>%n domanda di un tipo che Quorrix non sa fare è stata saltata.</numerusform>
            <numerusform>%n domande di un tipo che Quorrix non sa fare sono state saltate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>L’immagine non è stata trovata.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Troppe etichette!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>Le frecce spostano la casella (Maiusc: più lontano), Invio la fissa; Esc toglie questa etichetta.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Scrivi l’etichetta, poi Tab per tornare all’immagine; Invio o Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>Le frecce spostano il punto (Maiusc: più lontano), Invio lo fissa; Tab va su OK; Esc termina.</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Clicca ancora per fissare la casella!</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>Le frecce spostano la casella, Ctrl+frecce il suo punto; Canc toglie l&apos;etichetta; Esc la lascia.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Ci sono dodici etichette: Pag giù ne prende una; Tab va a OK; Esc finisce.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>Le frecce spostano il punto, Invio lo fissa; Pag giù prende un&apos;etichetta, Ctrl+Z annulla; Esc finisce.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Carica un test</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>UnNamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Nuovo test</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Apri test</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Salva test</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Salva test &amp;con nome</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>Test &amp;recenti</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Salva le domande s&amp;bagliate</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>Salva &amp;automaticamente le domande sbagliate</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Avvia il test</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>&amp;Modifica il test</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Inserisci una domanda</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Elimina la domanda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Guida di Quorrix</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Ferma il test</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Salvato come «%1».</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Ante&amp;prima di stampa...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Esporta come P&amp;DF...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Il tuo &amp;nome...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>&amp;Risultati...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Esp&amp;orta...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>A&amp;prilo</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(nessuna risposta)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n volta)</numerusform>
            <numerusform>%1 (%n volte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Volte sbagliata</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Risposte sbagliate più date</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (una volta)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Tempo impiegato</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Punti ottenuti</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Punti svolti</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Domande del test</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Punti del test</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Non è stato possibile caricare il test «%1»: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Non è stato possibile scrivere il PDF «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>Non è stato possibile stampare il test: la stampante non si può usare.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Non è stato possibile scrivere il PDF «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Soluzioni al posto del foglio del test</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Risposta scritta</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Scelta multipla</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Etichettatura</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Domanda 1</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Vai al numero...</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Tipo di domanda</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etichette</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successiva</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Nome del file immagine:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Risposta giusta:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Risposta sbagliata %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>L’immagine non è stata trovata.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Non puoi eliminare o inserire domande mentre un test è in corso. Prima ferma il test.</translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Domandomania</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Sei già alla prima domanda.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Domandofobia</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Sei già all’ultima domanda che un test può avere.</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Numero della domanda:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Vai alla domanda</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>Non puoi mettere etichette mentre un test è in corso. Prima ferma il test.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Scegli un’immagine</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>Non è stato possibile copiare l’immagine %1 nella cartella di lavoro.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>Il test ha già %n domanda, il massimo: eliminala prima di inserirne un’altra.</numerusform>
            <numerusform>Il test ha già %n domande, il massimo: eliminane una prima di inserirne un’altra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Un test non è stato salvato l’ultima volta che Quorrix si è chiuso: «%1», scritto il %2 nella cartella %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>Non è stato possibile leggere la copia di un test non salvato. È stata messa da parte come %1.</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Stai mettendo le etichette. Prima clicca su OK per finire.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>Il test %1 non c’è più. Viene tolto dall’elenco dei test recenti.</translation>
    </message>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>il nome di un file di test finisce con «.tst»</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>questa cartella non esiste</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>non è stato possibile aprire la sua cartella</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Non è stato possibile tenere una copia del test nel caso Quorrix si chiuda all’improvviso: %1. Salva il test per non perderlo.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Il tuo nome, salvato con ogni tua prova in Risultati. Lascialo vuoto se non vuoi un nome:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Non hai impostato nessun nome.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>Non è stato possibile leggere l&apos;archivio dei tuoi risultati. È stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Esporta come CSV...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Percentuale nelle prove</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>&amp;Prove da guardare:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Esercitati su queste</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Risultati - tutti i test</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Risultati - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Non è possibile leggere i tuoi risultati da %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Non c&apos;è ancora nessuna prova salvata. Ogni prova di un test viene salvata qui quando finisce.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tutti i nomi</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Domande sbagliate nell&apos;ultima prova:</numerusform>
            <numerusform>Domande sbagliate nelle ultime %n prove:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>Le domande sbagliate non sono più nel test così com&apos;è adesso, quindi non c&apos;è niente su cui esercitarsi.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>risultati.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 risultati.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>Non è stato possibile esportare la tabella in %1: %2. Non è stato scritto niente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>La tabella con %n prova è stata esportata in %1.</numerusform>
            <numerusform>La tabella con %n prove è stata esportata in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Domande sbagliate nell&apos;ultima prova:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>La tabella con una prova è stata esportata in %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>I tuoi risultati non vengono salvati: %1 è stato creato da una versione più nuova di Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>I tuoi risultati non vengono salvati: non è possibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Senza nome</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Giuste/Fatte</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatte</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Nessuna domanda</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Hai fatto %1 su %2 (%3%) in %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>Non è stato possibile scrivere le domande sbagliate in «rots»: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Dai un nome al tuo test:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>«%1» è il nome di una cartella, non di un test.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Un nome non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Un nome non può contenere il carattere /, che separa le cartelle nel nome di un file.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>Il test non può essere salvato con il nome «%1». %2 Non è stato salvato niente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>Le domande sbagliate non possono essere salvate con il nome del test stesso, «%1»: sostituirebbero il test. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Non è stato possibile salvare il test come «%1»: %2. Non è stato salvato niente.</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Non è stato salvato niente.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – di nuovo</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – esercizio</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>Il nome è troppo lungo per un nome di file: al massimo %n byte.</numerusform>
            <numerusform>Il nome è troppo lungo per un nome di file: al massimo %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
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
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Sbagliato. La risposta è %1.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Sbagliato, la risposta è %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Apri un test con File &gt; Apri test, o scrivine uno con Test &gt; Modifica il test.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etichetta %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>in alto al centro</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>al centro a sinistra</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>al centro a destra</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>in basso al centro</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 nell’immagine</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 nella finestra</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 etichetta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Etichetta %1 di %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>La risposta è %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Etichetta %1: giusta.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Etichetta %1: sbagliata. La risposta è %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n etichetta</numerusform>
            <numerusform>%n etichette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>Non è stato possibile caricare il test «%1» da «%2»: %3. Non è stato cambiato niente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Giusti %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Fatti %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Domande: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Punti: %1</translation>
    </message>
</context>
</TS>
