<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Utilisation&#xa0;: %1 [options] [FILE.tst]
Écris des tests de questions et fais-les.

Avec un fichier de test, Quorrix l’ouvre et travaille dans son dossier&#xa0;: les
tests à côté, ses images et le fichier «&#xa0;rots&#xa0;» y sont trouvés et gardés.
Sans fichier, Quorrix travaille dans le dossier actuel.

Options&#xa0;:
  -h, --help       Affiche cette aide et s’arrête.
  -v, --version    Affiche la version et s’arrête.
  --lang &lt;CODE&gt;    Affiche Quorrix dans la langue CODE, pas dans celle du
                   bureau. Langues&#xa0;: %2.
  --pdf &lt;OUT&gt;      Écrit le test FILE.tst comme feuille à imprimer dans le
                   fichier PDF OUT, sans montrer de fenêtre, et s’arrête.
  --key            Avec --pdf&#xa0;: écrit le corrigé à la place.
  --import &lt;FILE&gt;  Importe un tableau (CSV, séparé par des tabulations), un
                   fichier GIFT de Moodle ou un vocabulaire KVTML comme nouveau
                   test.
  --to &lt;HEADING&gt;   Avec --import&#xa0;: enregistre le test sous HEADING.tst dans le
                   dossier actuel et s’arrête, sans fenêtre.
  --reverse        Avec --import&#xa0;: pose le vocabulaire à partir de sa deuxième
                   langue.
  --export &lt;OUT&gt;   Écrit le test FILE.tst dans OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv tableau) et s’arrête, sans fenêtre.

Arguments&#xa0;:
  FILE.tst         Le test à ouvrir, un fichier qui porte le nom de son titre
                   suivi de «&#xa0;.tst&#xa0;».
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1&#xa0;: %2 Essaie «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>Quorrix n’a pas de traduction pour «&#xa0;%1&#xa0;»&#xa0;: il parle en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Un seul test à la fois&#xa0;: %n fichier a été donné.</numerusform>
            <numerusform>Un seul test à la fois&#xa0;: %n fichiers ont été donnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>Le nom du test à ouvrir est vide.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import et --export font chacun un travail à part&#xa0;: donne-en un seul.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import crée un nouveau test&#xa0;: il ne prend ni fichier de test ni --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>Le nom du fichier à importer est vide.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to et --reverse vont avec --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT prend un test à écrire&#xa0;: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key va avec --pdf&#xa0;: il choisit d’écrire le corrigé.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>Le nom du PDF à écrire est vide.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf a besoin du test à écrire&#xa0;: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1&#xa0;: aucun écran trouvé (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;: Quorrix a besoin d’un bureau pour montrer ses fenêtres.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Étiquette %1 sur l’image %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Listes de mots et banques de questions (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Tableaux (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;Vocabulaires KVTML (*.kvtml *.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Tu ne peux pas importer de test pendant qu’un test est en cours. Arrête d’abord le test.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Importer un test</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Le fichier %1 n’a pas pu être importé : %2. Le test n’a pas été changé.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>%1 vers %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Dans quelle langue poser les mots ?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Une question a été importée de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>%n question a été importée de %1.</numerusform>
            <numerusform>%n questions ont été importées de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exporter le test</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix ne sait pas dans quel format écrire %1. Choisis un nom qui finit par .xml, .gift ou .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Le test n’a pas pu être exporté en %1 : %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>Le test a été exporté en %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Un tableau ne peut pas contenir de questions à étiquettes : une a été laissée de côté.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Un tableau ne peut pas contenir de questions à étiquettes : %n a été laissée de côté.</numerusform>
            <numerusform>Un tableau ne peut pas contenir de questions à étiquettes : %n ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Chaque étiquette est devenue une question à part qui nomme son image. GIFT ne peut pas emporter d’images ni montrer où sont les étiquettes : envoie toi-même les images sur la plateforme, ou exporte en Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Chaque étiquette est devenue une question à part, avec l’image et les endroits numérotés dessus.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Ces images n’ont pas pu être lues et manquent dans le fichier : %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>Le titre est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>Le test ne peut pas être enregistré sous le titre « %1 ». %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>%1 n’a pas pu être importé : %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Le test n’a pas pu être enregistré sous « %1 » : %2. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>Quorrix ne sait pas dans quel format écrire %1. Choisis un nom qui finit par .xml, .gift ou .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>Le test %1 n’a pas pu être chargé : %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Le test n’a pas pu être exporté en %1 : %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Ces images n’ont pas pu être lues et manquent dans le fichier : %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>le fichier fait %1 Mo (%2 octet), plus qu’un test ne peut faire (%3 Mo au plus)</numerusform>
            <numerusform>le fichier fait %1 Mo (%2 octets), plus qu’un test ne peut faire (%3 Mo au plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>le fichier est plus gros qu’un test ne peut l’être (%1 Mo au plus)</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>le fichier n’a pas pu être écrit jusqu’au bout (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>le fichier s’arrête à la ligne %1 sans sa ligne de fin «&#xa0;||&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>la ligne %1 contient un nombre hors de -%2 à %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>la ligne %1 devrait contenir un nombre entier</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>la ligne %1 contient un nombre de questions négatif</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>la ligne %1 contient un numéro de question actuelle négatif</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>c’est un texte en UTF-%1, pas un test Quorrix</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>le fichier est trop gros pour être chargé</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la question %1 a un mauvais choix qui est juste «&#xa0;|&#xa0;», ce qu’un fichier de test ne peut pas contenir</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>la question %1 a une étiquette qui est juste «&#xa0;|&#xa0;», ce qu’un fichier de test ne peut pas contenir</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>il n’y avait pas assez de mémoire pour écrire le fichier</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>le fichier n’a pas pu être lu jusqu’au bout</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>c’est un dossier, pas un fichier de test</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>c’est un tube nommé, pas un fichier de test</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>c’est un périphérique, pas un fichier de test</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>c’est un socket, pas un fichier de test</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>ce n’est pas un fichier ordinaire, ni un fichier de test</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>tu n’as pas le droit de le lire</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>un dossier de ce nom est à sa place</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n’existe pas</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>aucun fichier ne peut être créé dans son dossier</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>le fichier n’a pas été ouvert en écriture</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>l’ancien fichier n’a pas pu être remplacé</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>Le test ferait %1 Mo, plus qu’un test ne peut faire (%2 Mo)</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>le nom du fichier est trop long&#xa0;: %n octet au plus</numerusform>
            <numerusform>le nom du fichier est trop long&#xa0;: %n octets au plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_fr.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>écris-le · teste-le · apprends-le</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>la ligne %1 a une question mais pas de réponse</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>la ligne %1 a %2 choix, et une question peut en avoir 12 au plus</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>à la ligne %1, une mauvaise réponse est juste « | », ce qu’un test ne peut pas garder</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>la ligne %1 a une réponse mais pas de question</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>la ligne %1 n’a pas de bonne réponse</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>le guillemet ouvert à la ligne %1 n’est jamais fermé</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>l’accolade « { » de la question à la ligne %1 n’est jamais fermée</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>c’est du texte UTF-%1 ; enregistre-le en UTF-8 et importe-le de nouveau</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>il ne contient aucune question que Quorrix peut garder</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>ce n’est pas un fichier de vocabulaire KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>il est abîmé à la ligne %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>le test serait plus grand qu’un test ne peut l’être</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>Quorrix ne reconnaît pas quel genre de fichier c’est</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Un test contient 1000 questions : une question après elles a été laissée de côté.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Un test contient 1000 questions : %n question après elles a été laissée de côté.</numerusform>
            <numerusform>Un test contient 1000 questions : %n questions après elles ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Une question d’un genre que Quorrix ne sait pas poser a été sautée.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>%n question d’un genre que Quorrix ne sait pas poser a été sautée.</numerusform>
            <numerusform>%n questions d’un genre que Quorrix ne sait pas poser ont été sautées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>L’image n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Trop d’étiquettes&#xa0;!</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Clique encore pour poser la case&#xa0;!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>Les flèches déplacent la case (Maj&#xa0;: plus loin), Entrée la pose&#xa0;; Échap enlève cette étiquette.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Écris l’étiquette, puis Tab pour revenir à l’image&#xa0;; Entrée ou Échap termine.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>Les flèches déplacent le point (Maj&#xa0;: plus loin), Entrée le fixe&#xa0;; Tab va sur OK&#xa0;; Échap termine.</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>Les flèches déplacent la zone, Ctrl+flèches son point&#xa0;; Suppr enlève l’étiquette&#xa0;; Échap la lâche.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Douze étiquettes sont posées&#xa0;: Page suivante en prend une&#xa0;; Tab va sur OK&#xa0;; Échap termine.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>Les flèches déplacent le point, Entrée le fixe&#xa0;; Page suivante prend une étiquette, Ctrl+Z annule&#xa0;; Échap termine.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Charger un test</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Nouveau test</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Ouvrir un test</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Enregistrer le test</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Enregistrer le test &amp;sous</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Enregistrer les questions &amp;ratées</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Lancer le test</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>&amp;Modifier le test</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Aide de Quorrix</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>UnNamed</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Arrêter le test</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Insérer une question</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Supprimer la question</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>&amp;Enregistrer automatiquement les questions ratées</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>&amp;Tests récents</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Ton &amp;nom...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>&amp;Résultats...</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Op&amp;en it</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n fois)</numerusform>
            <numerusform>%1 (%n fois)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Fois faux</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Réponses fausses les plus données</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (une fois)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Temps passé</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Points justes</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Points traités</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Questions du test</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Points du test</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Le test « %1 » n’a pas pu être chargé : %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Le PDF « %1 » n’a pas pu être écrit : %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>Le test n’a pas pu être imprimé : l’imprimante n’a pas pu être utilisée.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Le PDF « %1 » n’a pas pu être écrit : %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Le corrigé au lieu de la feuille du test</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Réponse écrite</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Étiquetage</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Question 1</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>É&amp;tiquettes</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Nom du fichier image&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Mauvaise réponse %1&#xa0;:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>L’image n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>C’est déjà la première question.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Questionophobe</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>C’est déjà la dernière question qu’un test peut avoir.</translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Questionomane</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Numéro de la question&#xa0;:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Aller à la question</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>On ne peut pas placer d’étiquettes pendant un test. Arrête d’abord le test.</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Tu ne peux ni supprimer ni insérer de questions pendant un test. Arrête d’abord le test.</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Aller à la question</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parcour&amp;ir...</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>L’image %1 n’a pas pu être copiée dans le dossier de travail.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>Le test contient déjà %n question, le maximum&#xa0;: supprime-la avant d’en insérer une autre.</numerusform>
            <numerusform>Le test contient déjà %n questions, le maximum&#xa0;: supprimes-en une avant d’en insérer une autre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>le nom d’un fichier de test se termine par «&#xa0;.tst&#xa0;»</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>son dossier n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Tu es en train de placer des étiquettes. Clique d’abord sur OK pour finir.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Un test n’a pas été enregistré quand Quorrix s’est fermé la dernière fois&#xa0;: «&#xa0;%1&#xa0;», écrit le %2 dans le dossier %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>La copie d’un test non enregistré n’a pas pu être lue. Elle a été mise de côté sous le nom %1.</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Impossible de garder une copie du test au cas où Quorrix se fermerait sans prévenir&#xa0;: %1. Enregistre le test pour le garder.</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>Le test %1 n’existe plus. Il est retiré de la liste des tests récents.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Ton nom, gardé avec chacun de tes passages dans les résultats. Laisse la case vide si tu ne veux pas de nom :</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Aucun nom n’est choisi.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Élève : %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>La liste de tes résultats n’a pas pu être lue. Elle a été mise de côté sous le nom %1, et une nouvelle liste a été commencée.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Pourcentage au fil des passages</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>&amp;Passages à regarder :</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Les réviser</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Résultats - tous les tests</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Résultats - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Tes résultats ne peuvent pas être lus dans %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Aucun passage n’est encore gardé. Chaque passage d’un test est gardé ici quand il se termine.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Questions ratées au dernier passage :</numerusform>
            <numerusform>Questions ratées aux %n derniers passages :</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>Les questions ratées ne sont plus dans le test tel qu’il est maintenant, il n’y a donc rien à réviser.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>results.csv</source>
        <translation>resultats.csv</translation>
    </message>
    <message>
        <source>%1 results.csv</source>
        <translation>%1 résultats.csv</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>Le tableau n’a pas pu être exporté vers %1 : %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>Le tableau de %n passage a été exporté vers %1.</numerusform>
            <numerusform>Le tableau de %n passages a été exporté vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Questions ratées au dernier passage :</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>Le tableau d’un passage a été exporté vers %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Tes résultats ne sont pas gardés : %1 a été fait par une version plus récente de Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Tes résultats ne sont pas gardés : %1 ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Sans titre</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Juste/Fait</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Aucune question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Tu as %1 sur %2 (%3&#xa0;%) en %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>Les questions ratées n’ont pas pu être écrites dans «&#xa0;rots&#xa0;»&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Donne un nom à ton test&#xa0;:</translation>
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
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d’un dossier, pas d’un test.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Un nom ne peut pas contenir le caractère /, qui sépare les dossiers dans un nom de fichier.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>Le test ne peut pas être enregistré sous le nom «&#xa0;%1&#xa0;». %2 Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Le test n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>Les questions ratées ne peuvent pas être enregistrées sous le nom du test lui-même, «&#xa0;%1&#xa0;»&#xa0;: cela remplacerait le test. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – encore une fois</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – révision</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>Le nom est trop long pour un nom de fichier&#xa0;: %n octet au plus.</numerusform>
            <numerusform>Le nom est trop long pour un nom de fichier&#xa0;: %n octets au plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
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
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Étiquette %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>La réponse est %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Faux, la réponse est %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Ouvre un test avec Fichier &gt; Ouvrir un test, ou écris-en un avec Test &gt; Modifier le test.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Faux. La réponse est %1.</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>en haut au milieu</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>au milieu à gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>au milieu à droite</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>en bas au milieu</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 de l’image</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 de la fenêtre</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 étiquette</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Étiquette %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1 : %2. %3</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Étiquette %1 : juste.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Étiquette %1 : faux. La réponse est %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>Le test «&#xa0;%1&#xa0;» n’a pas pu être chargé depuis «&#xa0;%2&#xa0;»&#xa0;: %3. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Justes %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Traités %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
</context>
</TS>
