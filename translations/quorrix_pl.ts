<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Użycie: %1 [opcje] [FILE.tst]
Pisz testy z pytaniami i rozwiązuj je.

Z plikiem testu Quorrix otwiera go i pracuje w jego folderze: tam znajduje i
trzyma testy leżące obok, ich obrazki i plik „rots”.
Bez pliku Quorrix pracuje w bieżącym folderze.

Opcje:
  -h, --help       Pokazuje tę pomoc i kończy.
  -v, --version    Pokazuje wersję i kończy.
  --lang &lt;CODE&gt;    Pokazuje Quorrix w języku CODE zamiast w języku pulpitu.
                   Języki: %2.
  --pdf &lt;OUT&gt;      Zapisuje test FILE.tst jako arkusz do wydrukowania w pliku
                   PDF OUT, nie pokazując okna, i kończy.
  --key            Z --pdf: zapisuje zamiast tego odpowiedzi.
  --import &lt;FILE&gt;  Importuje tabelę (CSV, oddzielaną tabulatorami), plik GIFT z
                   Moodle albo słówka KVTML jako nowy test.
  --to &lt;HEADING&gt;   Z --import: zapisuje test jako HEADING.tst w bieżącym
                   folderze i kończy, bez okna.
  --reverse        Z --import: pyta o słówka z ich drugiego języka.
  --export &lt;OUT&gt;   Zapisuje test FILE.tst do OUT (.xml Moodle XML, .gift Moodle
                   GIFT, .csv tabela) i kończy, bez okna.

Argumenty:
  FILE.tst         Test do otwarcia: plik o nazwie testu z „.tst” na końcu.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Spróbuj „%1 --help”.</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix nie ma tłumaczenia dla „%1”: zna en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Jeden test naraz: podano %n plik.</numerusform>
            <numerusform>Jeden test naraz: podano %n pliki.</numerusform>
            <numerusform>Jeden test naraz: podano %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>Nazwa testu do otwarcia jest pusta.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import i --export robią każda coś innego: podaj tylko jedną z nich.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import tworzy nowy test: nie bierze pliku testu ani --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>Nazwa pliku do zaimportowania jest pusta.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to i --reverse idą razem z --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT potrzebuje jednego testu do zapisania: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key idzie razem z --pdf: wybiera zapisanie odpowiedzi.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>Nazwa pliku PDF do zapisania jest pusta.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf potrzebuje testu do zapisania: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: nie znaleziono ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY): Quorrix potrzebuje pulpitu, żeby pokazać swoje okna.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Etykieta %1 na obrazku %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Listy słówek i zbiory pytań (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Tabele (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;Słówka KVTML (*.kvtml *.xml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Nie możesz importować testu, kiedy trwa test. Najpierw zatrzymaj test.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Importuj test</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Nie udało się zaimportować pliku %1: %2. Test nie został zmieniony.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Z jakiego języka chcesz odpytywać słówka?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Zaimportowano jedno pytanie z %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>Zaimportowano %n pytanie z %1.</numerusform>
            <numerusform>Zaimportowano %n pytania z %1.</numerusform>
            <numerusform>Zaimportowano %n pytań z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Eksportuj test</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix nie wie, w jakim formacie zapisać %1. Wybierz nazwę, która kończy się na .xml, .gift albo .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Nie udało się wyeksportować testu jako %1: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>Test został wyeksportowany jako %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Tabela nie może zawierać pytań z etykietami: jedno zostało pominięte.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Tabela nie może zawierać pytań z etykietami: pominięto %n z nich.</numerusform>
            <numerusform>Tabela nie może zawierać pytań z etykietami: pominięto %n z nich.</numerusform>
            <numerusform>Tabela nie może zawierać pytań z etykietami: pominięto %n z nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Każda etykieta stała się osobnym pytaniem, które podaje nazwę swojego obrazka. GIFT nie może zawierać obrazków ani pokazać, gdzie są etykiety: wgraj obrazki na platformę samodzielnie albo wyeksportuj test jako Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Każda etykieta stała się osobnym pytaniem, z obrazkiem i ponumerowanymi miejscami na nim.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Nie udało się przeczytać tych obrazków i brakuje ich w pliku: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>Nazwa jest za długa na nazwę pliku.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać testu pod nazwą „%1”. %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>Nie udało się zaimportować %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Nie udało się zapisać testu jako „%1”: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix nie wie, w jakim formacie zapisać %1. Wybierz nazwę, która kończy się na .xml, .gift albo .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>Nie udało się wczytać testu %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Nie udało się wyeksportować testu jako %1: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Nie udało się przeczytać tych obrazków i brakuje ich w pliku: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>plik ma %1 MB (%2 bajt), więcej, niż może mieć test (najwyżej %3 MB)</numerusform>
            <numerusform>plik ma %1 MB (%2 bajty), więcej, niż może mieć test (najwyżej %3 MB)</numerusform>
            <numerusform>plik ma %1 MB (%2 bajtów), więcej, niż może mieć test (najwyżej %3 MB)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>plik jest większy, niż może być test (najwyżej %1 MB)</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>plik jest za duży, żeby go wczytać</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>nie udało się przeczytać pliku do końca</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>plik kończy się w wierszu %1 bez wiersza końcowego „||”</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>w wierszu %1 jest liczba spoza zakresu od -%2 do %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>w wierszu %1 powinna być liczba całkowita</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>w wierszu %1 jest ujemna liczba pytań</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>w wierszu %1 jest ujemny numer bieżącego pytania</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>to jest tekst UTF-%1, a nie test programu Quorrix</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>to jest folder, a nie plik testu</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>to jest potok nazwany, a nie plik testu</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>to jest urządzenie, a nie plik testu</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>to jest gniazdo, a nie plik testu</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>to nie jest zwykły plik, więc nie jest to plik testu</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>nie masz prawa go czytać</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>nie udało się zapisać pliku do końca (może dysk jest pełny)</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>zabrakło pamięci, żeby zapisać plik</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>pytanie %1 ma błędną odpowiedź, która jest tylko znakiem „|”, a tego plik testu nie może zapisać</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>pytanie %1 ma etykietę, która jest tylko znakiem „|”, a tego plik testu nie może zapisać</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>Test miałby %1 MB, więcej, niż może mieć test (%2 MB)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>na jego miejscu jest folder o tej nazwie</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jego folder nie istnieje</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>nazwa pliku jest za długa: najwyżej %n bajt</numerusform>
            <numerusform>nazwa pliku jest za długa: najwyżej %n bajty</numerusform>
            <numerusform>nazwa pliku jest za długa: najwyżej %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>w jego folderze nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>plik nie został otwarty do zapisu</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>nie udało się zastąpić starego pliku</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_pl.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>napisz · sprawdź · naucz się</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>wiersz %1 ma pytanie, ale nie ma odpowiedzi</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>wiersz %1 ma %2 odpowiedzi do wyboru, a pytanie może mieć najwyżej 12</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>w wierszu %1 błędna odpowiedź to tylko „|”, a tego test nie może zachować</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>wiersz %1 ma odpowiedź, ale nie ma pytania</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>wiersz %1 nie ma dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>cudzysłów otwarty w wierszu %1 nigdzie się nie zamyka</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>nawias „{” pytania w wierszu %1 nigdzie się nie zamyka</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>to tekst UTF-%1; zapisz go jako UTF-8 i zaimportuj jeszcze raz</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>nie ma w nim żadnego pytania, które Quorrix może zachować</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>to nie jest plik ze słówkami KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>jest uszkodzony w wierszu %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>test byłby większy, niż test może być</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix nie rozpoznaje, jaki to rodzaj pliku</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Test mieści 1000 pytań: jedno pytanie po nich zostało pominięte.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Test mieści 1000 pytań: pominięto %n pytanie po nich.</numerusform>
            <numerusform>Test mieści 1000 pytań: pominięto %n pytania po nich.</numerusform>
            <numerusform>Test mieści 1000 pytań: pominięto %n pytań po nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Pominięto jedno pytanie takiego rodzaju, którego Quorrix nie umie zadać.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>Pominięto %n pytanie takiego rodzaju, którego Quorrix nie umie zadać.</numerusform>
            <numerusform>Pominięto %n pytania takiego rodzaju, którego Quorrix nie umie zadać.</numerusform>
            <numerusform>Pominięto %n pytań takiego rodzaju, którego Quorrix nie umie zadać.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>Nie znaleziono obrazka.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Za dużo etykiet!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>Strzałki przesuwają pole (Shift: dalej), Enter je ustawia; Esc usuwa tę etykietę.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Wpisz etykietę, a potem wróć do obrazka klawiszem Tab; Enter albo Esc kończy.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>Strzałki przesuwają punkt (Shift: dalej), Enter go ustawia; Tab prowadzi do OK; Esc kończy.</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Kliknij jeszcze raz, żeby ustawić pole!</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>Strzałki przesuwają pole, Ctrl+strzałki jego punkt; Delete usuwa etykietę; Esc ją puszcza.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Ustawiono dwanaście etykiet: Page Down bierze jedną; Tab prowadzi do OK; Esc kończy.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>Strzałki przesuwają punkt, Enter go ustawia; Page Down bierze etykietę, Ctrl+Z cofa; Esc kończy.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Wczytaj test</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testy</translation>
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
    <name>MainWindow</name>
    <message>
        <source>UnNamed</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Nowy test</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Otwórz test</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Zapisz test</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Zapisz test &amp;jako</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>Os&amp;tatnie testy</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Zapisz &amp;błędne pytania</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>&amp;Automatycznie zapisuj błędne pytania</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Rozpocznij test</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>&amp;Edytuj test</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Wstaw pytanie</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Usuń pytanie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Pomoc programu Quorrix</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Zatrzymaj test</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Zapisano jako „%1”.</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Podgląd wydruku...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Eksportuj jako PD&amp;F...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Twoje &amp;imię...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>Wy&amp;niki...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>Otwórz &amp;go</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Wyrzuć</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(brak odpowiedzi)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n raz)</numerusform>
            <numerusform>%1 (%n razy)</numerusform>
            <numerusform>%1 (%n razy)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Ile razy źle</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Najczęstsze błędne odpowiedzi</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (raz)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Zużyty czas</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Punkty za dobre odpowiedzi</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Punkty za udzielone odpowiedzi</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Pytania w teście</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Punkty w teście</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Nie udało się wczytać testu „%1”: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Nie udało się zapisać pliku PDF „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>Nie udało się wydrukować testu: nie dało się użyć drukarki.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Nie udało się zapisać pliku PDF „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Odpowiedzi zamiast arkusza testu</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Eksportuj jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Pytanie otwarte</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Pytanie z wyborem</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Etykiety na obrazku</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Pytanie 1</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Idź do pytania...</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Rodzaj pytania</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etykiety</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Odpowiedź:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzednie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następne</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Nazwa pliku obrazka:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Dobra odpowiedź:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Błędna odpowiedź %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>Nie znaleziono obrazka.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Nie możesz usuwać ani wstawiać pytań, kiedy trwa test. Najpierw zatrzymaj test.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>Test ma już %n pytanie, więcej się nie zmieści: usuń je, zanim wstawisz nowe.</numerusform>
            <numerusform>Test ma już %n pytania, więcej się nie zmieści: usuń jedno, zanim wstawisz nowe.</numerusform>
            <numerusform>Test ma już %n pytań, więcej się nie zmieści: usuń jedno, zanim wstawisz nowe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Pytaniomania</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Jesteś już przy pierwszym pytaniu.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Pytaniofobia</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Jesteś już przy ostatnim pytaniu, jakie może mieć test.</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Numer pytania:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Idź do pytania</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>Nie możesz ustawiać etykiet, kiedy trwa test. Najpierw zatrzymaj test.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Obrazki (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>Nie udało się skopiować obrazka %1 do folderu roboczego.</translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Kiedy Quorrix ostatnio się zamknął, jeden test nie był zapisany: „%1”, kopia z %2 w folderze %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>Nie udało się przeczytać kopii niezapisanego testu. Odłożono ją jako %1.</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Ustawiasz teraz etykiety. Najpierw kliknij OK, żeby skończyć.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>Testu %1 już tam nie ma. Zostaje usunięty z listy ostatnich testów.</translation>
    </message>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>nazwa pliku testu kończy się na „.tst”</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>nie udało się otworzyć jego folderu</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Nie udało się zachować kopii testu na wypadek, gdyby Quorrix nagle się zamknął: %1. Zapisz test, żeby go nie stracić.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Twoje imię, zapisywane przy każdym twoim podejściu w Wynikach. Zostaw puste, jeśli nie chcesz podawać imienia:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Nie ustawiono imienia.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Imię: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>Nie udało się przeczytać zapisu twoich wyników. Odłożono go jako %1 i zaczęto nowy zapis.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Eksportuj jako &amp;CSV...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Procent w kolejnych podejściach</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Podejście</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>Pokaż &amp;podejścia:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Poćwicz te</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Wyniki - wszystkie testy</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Wyniki - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Nie można odczytać twoich wyników z %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Nie zapisano jeszcze żadnych podejść. Każde podejście do testu jest tu zapisywane, kiedy się skończy.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Wszystkie imiona</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez imienia)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Błędne pytania w ostatnim podejściu:</numerusform>
            <numerusform>Błędne pytania w ostatnich %n podejściach:</numerusform>
            <numerusform>Błędne pytania w ostatnich %n podejściach:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>Błędnych pytań nie ma już w teście w tej postaci, więc nie ma czego ćwiczyć.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>wyniki.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 wyniki.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>Nie udało się wyeksportować tabeli do %1: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>Tabela z %n podejściem została wyeksportowana do %1.</numerusform>
            <numerusform>Tabela z %n podejściami została wyeksportowana do %1.</numerusform>
            <numerusform>Tabela z %n podejściami została wyeksportowana do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Błędne pytania w ostatnim podejściu:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>Tabela z jednym podejściem została wyeksportowana do %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Twoje wyniki nie są zapisywane: plik %1 pochodzi z nowszej wersji Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Twoje wyniki nie są zapisywane: nie można zapisywać do %1.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Bez nazwy</translation>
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
        <translation>Imię</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Dobrze/Zrobione</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Zrobione</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Brak pytań</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Masz %1 z %2 (%3%) w czasie %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>Nie udało się zapisać błędnych pytań do „rots”: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Nadaj nazwę swojemu testowi:</translation>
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
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>„%1” to nazwa folderu, a nie testu.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Nazwa nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Nazwa nie może zawierać znaku /, który oddziela foldery w nazwie pliku.</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>Nazwa jest za długa na nazwę pliku: najwyżej %n bajt.</numerusform>
            <numerusform>Nazwa jest za długa na nazwę pliku: najwyżej %n bajty.</numerusform>
            <numerusform>Nazwa jest za długa na nazwę pliku: najwyżej %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>Nie można zapisać testu pod nazwą „%1”. %2 Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>Błędnych pytań nie można zapisać pod nazwą samego testu, „%1”: zastąpiłyby test. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Nie udało się zapisać testu jako „%1”: %2. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – jeszcze raz</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – ćwiczenie</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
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
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Źle. Odpowiedź to %1.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Źle, odpowiedź to %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Otwórz test przez Plik &gt; Otwórz test albo napisz nowy przez Test &gt; Edytuj test.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etykieta %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>w lewym górnym rogu</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>u góry pośrodku</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>w prawym górnym rogu</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>po lewej pośrodku</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>pośrodku</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>po prawej pośrodku</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>na dole pośrodku</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>w prawym dolnym rogu</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 obrazka</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 okna</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 etykieta</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n etykieta</numerusform>
            <numerusform>%n etykiety</numerusform>
            <numerusform>%n etykiet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Etykieta %1 z %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>Odpowiedź to %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Etykieta %1: dobrze.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Etykieta %1: źle. Odpowiedź to %2.</translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>Nie udało się wczytać testu „%1” z „%2”: %3. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Dobrze %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Zrobione %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Pytania: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Punkty: %1</translation>
    </message>
</context>
</TS>
