<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uso: %1 [opções] [FILE.tst]
Escreva testes de perguntas e faça-os.

Com um arquivo de teste, o Quorrix o abre e trabalha na pasta dele: lá ele
encontra e guarda os testes ao lado, as imagens e o arquivo “rots”.
Sem arquivo, o Quorrix trabalha na pasta atual.

Opções:
  -h, --help       Mostra esta ajuda e termina.
  -v, --version    Mostra a versão e termina.
  --lang &lt;CODE&gt;    Mostra o Quorrix no idioma CODE, e não no da área de
                   trabalho. Idiomas: %2.
  --pdf &lt;OUT&gt;      Escreve o teste FILE.tst como folha para imprimir no arquivo
                   PDF OUT, sem mostrar janela, e termina.
  --key            Com --pdf: escreve o gabarito no lugar.
  --import &lt;FILE&gt;  Importa uma planilha (CSV, separada por tabulações), um
                   arquivo GIFT do Moodle ou um vocabulário KVTML como um teste
                   novo.
  --to &lt;HEADING&gt;   Com --import: salva o teste como HEADING.tst na pasta atual
                   e termina, sem janela.
  --reverse        Com --import: pergunta o vocabulário a partir do segundo
                   idioma.
  --export &lt;OUT&gt;   Escreve o teste FILE.tst em OUT (.xml Moodle XML, .gift
                   Moodle GIFT, .csv planilha) e termina, sem janela.

Argumentos:
  FILE.tst         O teste a abrir, um arquivo com o nome do teste e “.tst” no
                   final.
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <extracomment>A command line refused. %1 is the program&apos;s name, %2 why it was refused.</extracomment>
        <translation>%1: %2 Experimente “%1 --help”.</translation>
    </message>
    <message>
        <source>Quorrix has no translation for &quot;%1&quot;: it speaks en, %2.</source>
        <translation>O Quorrix não tem tradução para “%1”: ele fala en, %2.</translation>
    </message>
    <message numerus="yes">
        <source>One test at a time: %n files were given.</source>
        <translation>
            <numerusform>Um teste de cada vez: foi dado %n arquivo.</numerusform>
            <numerusform>Um teste de cada vez: foram dados %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of the test to open is empty.</source>
        <translation>O nome do teste a abrir está vazio.</translation>
    </message>
    <message>
        <source>--pdf, --import and --export each do a job of their own: give one of them.</source>
        <translation>--pdf, --import e --export fazem cada um uma coisa diferente: dê só um deles.</translation>
    </message>
    <message>
        <source>--import makes a new test: it takes no test file and no --export.</source>
        <translation>--import cria um teste novo: ele não aceita arquivo de teste nem --export.</translation>
    </message>
    <message>
        <source>The name of the file to import is empty.</source>
        <translation>O nome do arquivo a importar está vazio.</translation>
    </message>
    <message>
        <source>--to and --reverse go with --import.</source>
        <translation>--to e --reverse vão com --import.</translation>
    </message>
    <message>
        <source>--export OUT takes one test to write: --export OUT FILE.tst</source>
        <translation>--export OUT precisa de um teste para escrever: --export OUT FILE.tst</translation>
    </message>
    <message>
        <source>--key goes with --pdf: it chooses the answer key to write.</source>
        <translation>--key vai com --pdf: ele escolhe escrever o gabarito.</translation>
    </message>
    <message>
        <source>The name of the PDF to write is empty.</source>
        <translation>O nome do PDF a escrever está vazio.</translation>
    </message>
    <message>
        <source>--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.</source>
        <translation>--pdf precisa do teste a escrever: %1 --pdf OUT.pdf FILE.tst.</translation>
    </message>
    <message>
        <source>%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs a desktop to show its windows.</source>
        <translation>%1: nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY está definido): o Quorrix precisa de uma área de trabalho para mostrar as janelas.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Label %1 on the picture %2</source>
        <translation>Rótulo %1 na imagem %2</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;KVTML vocabularies (*.kvtml *.xml);;All files (*)</source>
        <translation>Listas de palavras e bancos de perguntas (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;Planilhas (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;Vocabulários KVTML (*.kvtml *.xml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)</source>
        <translation>Moodle XML (*.xml);;Moodle GIFT (*.gift);;Planilha CSV (*.csv)</translation>
    </message>
    <message>
        <source>A test cannot be imported while a test is running. Stop the test first.</source>
        <translation>Você não pode importar um teste enquanto um teste está em andamento. Pare o teste primeiro.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Import Test</source>
        <translation>Importar teste</translation>
    </message>
    <message>
        <source>The file %1 could not be imported: %2. The test was not changed.</source>
        <translation>Não foi possível importar o arquivo %1: %2. O teste não foi mudado.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the languages of a vocabulary, asked from the first for the second</extracomment>
        <translation>De %1 para %2</translation>
    </message>
    <message>
        <source>Ask the words from which language?</source>
        <translation>Em qual idioma as palavras devem ser perguntadas?</translation>
    </message>
    <message>
        <source>One question was imported from %1.</source>
        <translation>Uma pergunta foi importada de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions were imported from %1.</source>
        <translation>
            <numerusform>%n pergunta foi importada de %1.</numerusform>
            <numerusform>%n perguntas foram importadas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Test</source>
        <translation>Exportar teste</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>O Quorrix não sabe em que formato escrever %1. Escolha um nome que termine em .xml, .gift ou .csv.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Não foi possível exportar o teste como %1: %2. Nada foi escrito.</translation>
    </message>
    <message>
        <source>The test was exported as %1.</source>
        <translation>O teste foi exportado como %1.</translation>
    </message>
    <message>
        <source>A spreadsheet cannot hold labelling questions: one was left out.</source>
        <translation>Uma planilha não pode ter perguntas de imagem com rótulos: uma foi deixada de fora.</translation>
    </message>
    <message numerus="yes">
        <source>A spreadsheet cannot hold labelling questions: %n of them were left out.</source>
        <translation>
            <numerusform>Uma planilha não pode ter perguntas de imagem com rótulos: %n foi deixada de fora.</numerusform>
            <numerusform>Uma planilha não pode ter perguntas de imagem com rótulos: %n foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each label became a question of its own that names its picture. GIFT cannot carry pictures or show where the labels are: upload the pictures to the platform yourself, or export as Moodle XML.</source>
        <translation>Cada rótulo virou uma pergunta própria que diz o nome da imagem. O GIFT não pode levar imagens nem mostrar onde estão os rótulos: envie você mesmo as imagens para a plataforma, ou exporte como Moodle XML.</translation>
    </message>
    <message>
        <source>Each label became a question of its own, with the picture and the labelled places numbered on it.</source>
        <translation>Cada rótulo virou uma pergunta própria, com a imagem e os lugares numerados nela.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Não foi possível ler estas imagens, e elas estão faltando no arquivo: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeJob</name>
    <message>
        <source>The heading is too long for a file name.</source>
        <translation>O nome é longo demais para um nome de arquivo.</translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2</source>
        <translation>O teste não pode ser salvo com o nome “%1”. %2</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2.</source>
        <translation>Não foi possível importar %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Não foi possível salvar o teste como “%1”: %2. Nada foi salvo.</translation>
    </message>
    <message>
        <source>Quorrix cannot tell which format to write %1 in. Choose a name that ends in .xml, .gift or .csv.</source>
        <translation>O Quorrix não sabe em que formato escrever %1. Escolha um nome que termine em .xml, .gift ou .csv.</translation>
    </message>
    <message>
        <source>The test %1 could not be loaded: %2.</source>
        <translation>Não foi possível carregar o teste %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be exported as %1: %2. Nothing was written.</source>
        <translation>Não foi possível exportar o teste como %1: %2. Nada foi escrito.</translation>
    </message>
    <message>
        <source>These pictures could not be read and are missing from the file: %1</source>
        <translation>Não foi possível ler estas imagens, e elas estão faltando no arquivo: %1</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message numerus="yes">
        <source>the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)</source>
        <translation>
            <numerusform>o arquivo tem %1 MB (%2 byte), mais do que um teste pode ter (no máximo %3 MB)</numerusform>
            <numerusform>o arquivo tem %1 MB (%2 bytes), mais do que um teste pode ter (no máximo %3 MB)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is larger than a test can be (at most %1 MB)</source>
        <translation>o arquivo é maior do que um teste pode ser (no máximo %1 MB)</translation>
    </message>
    <message>
        <source>the file is too large to load</source>
        <translation>o arquivo é grande demais para ser carregado</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>não foi possível ler o arquivo até o fim</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file ends at line %1 without its end line &quot;||&quot;</source>
        <translation>o arquivo termina na linha %1 sem a sua linha final “||”</translation>
    </message>
    <message>
        <source>line %1 holds a number outside -%2 to %3</source>
        <translation>a linha %1 tem um número fora de -%2 a %3</translation>
    </message>
    <message>
        <source>line %1 should hold a whole number</source>
        <translation>a linha %1 deveria ter um número inteiro</translation>
    </message>
    <message>
        <source>line %1 holds a negative question count</source>
        <translation>a linha %1 tem um número negativo de perguntas</translation>
    </message>
    <message>
        <source>line %1 holds a negative current index</source>
        <translation>a linha %1 tem um número negativo para a pergunta atual</translation>
    </message>
    <message>
        <source>it is UTF-%1 text, not a Quorrix test</source>
        <translation>é um texto UTF-%1, não um teste do Quorrix</translation>
    </message>
    <message>
        <source>it is a folder, not a test file</source>
        <translation>é uma pasta, não um arquivo de teste</translation>
    </message>
    <message>
        <source>it is a named pipe, not a test file</source>
        <translation>é um pipe nomeado, não um arquivo de teste</translation>
    </message>
    <message>
        <source>it is a device, not a test file</source>
        <translation>é um dispositivo, não um arquivo de teste</translation>
    </message>
    <message>
        <source>it is a socket, not a test file</source>
        <translation>é um socket, não um arquivo de teste</translation>
    </message>
    <message>
        <source>it is not a regular file, not a test file</source>
        <translation>não é um arquivo comum, nem um arquivo de teste</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>você não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>the file could not be written to its end (the disk may be full)</source>
        <translation>não foi possível escrever o arquivo até o fim (talvez o disco esteja cheio)</translation>
    </message>
    <message>
        <source>there was not enough memory to write the file</source>
        <translation>não havia memória suficiente para escrever o arquivo</translation>
    </message>
    <message>
        <source>question %1 has a wrong choice that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>a pergunta %1 tem uma resposta errada que é só “|”, e um arquivo de teste não pode guardar isso</translation>
    </message>
    <message>
        <source>question %1 has a label that is just &quot;|&quot;, which a test file cannot hold</source>
        <translation>a pergunta %1 tem um rótulo que é só “|”, e um arquivo de teste não pode guardar isso</translation>
    </message>
    <message>
        <source>The test would be %1 MB, more than a test can be (%2 MB)</source>
        <translation>O teste teria %1 MB, mais do que um teste pode ter (%2 MB)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi dado</translation>
    </message>
    <message>
        <source>there is a folder of that name in its place</source>
        <translation>no lugar dele há uma pasta com esse nome</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message numerus="yes">
        <source>the file name is too long: at most %n bytes</source>
        <translation>
            <numerusform>o nome do arquivo é longo demais: no máximo %n byte</numerusform>
            <numerusform>o nome do arquivo é longo demais: no máximo %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>ele é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>a file cannot be created in its folder</source>
        <translation>não é possível criar um arquivo na pasta dele</translation>
    </message>
    <message>
        <source>the file was not opened for writing</source>
        <translation>o arquivo não foi aberto para escrita</translation>
    </message>
    <message>
        <source>the old file could not be replaced</source>
        <translation>não foi possível substituir o arquivo antigo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>:/guide.txt</source>
        <comment>the resource of the user guide in this language</comment>
        <translation>:/guide_pt_BR.txt</translation>
    </message>
    <message>
        <source>write it · test it · learn it</source>
        <extracomment>The motto under the name in the Help window&apos;s logo: about as short as the English, for a longer one is drawn narrower.</extracomment>
        <translation>escreva · teste · aprenda</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>row %1 has a question but no answer</source>
        <translation>a linha %1 tem uma pergunta, mas não tem resposta</translation>
    </message>
    <message>
        <source>row %1 has %2 choices, and a question can have at most 12</source>
        <translation>a linha %1 tem %2 opções, e uma pergunta pode ter no máximo 12</translation>
    </message>
    <message>
        <source>in row %1 a wrong answer is just &quot;|&quot;, which a test cannot keep</source>
        <translation>na linha %1 uma resposta errada é só “|”, e um teste não pode guardar isso</translation>
    </message>
    <message>
        <source>row %1 has an answer but no question</source>
        <translation>a linha %1 tem uma resposta, mas não tem pergunta</translation>
    </message>
    <message>
        <source>row %1 has no right answer</source>
        <translation>a linha %1 não tem resposta certa</translation>
    </message>
    <message>
        <source>the quotation mark opened in row %1 is never closed</source>
        <translation>as aspas abertas na linha %1 nunca são fechadas</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the question in line %1 is never closed</source>
        <translation>a “{” da pergunta na linha %1 nunca é fechada</translation>
    </message>
    <message>
        <source>it is UTF-%1 text; save it as UTF-8 and import it again</source>
        <translation>é um texto UTF-%1; salve-o como UTF-8 e importe de novo</translation>
    </message>
    <message>
        <source>it holds no question that Quorrix can keep</source>
        <translation>não tem nenhuma pergunta que o Quorrix possa guardar</translation>
    </message>
    <message>
        <source>it is no KVTML 2.0 vocabulary file</source>
        <translation>não é um arquivo de vocabulário KVTML 2.0</translation>
    </message>
    <message>
        <source>it is damaged in line %1 (%2)</source>
        <translation>está danificado na linha %1 (%2)</translation>
    </message>
    <message>
        <source>the test would be larger than a test can be</source>
        <translation>o teste ficaria maior do que um teste pode ser</translation>
    </message>
    <message>
        <source>Quorrix cannot tell what kind of file it is</source>
        <translation>o Quorrix não sabe que tipo de arquivo é esse</translation>
    </message>
    <message>
        <source>A test holds 1000 questions: one question after them was left out.</source>
        <translation>Um teste tem espaço para 1000 perguntas: uma pergunta depois delas foi deixada de fora.</translation>
    </message>
    <message numerus="yes">
        <source>A test holds 1000 questions: %n questions after them were left out.</source>
        <translation>
            <numerusform>Um teste tem espaço para 1000 perguntas: %n pergunta depois delas foi deixada de fora.</numerusform>
            <numerusform>Um teste tem espaço para 1000 perguntas: %n perguntas depois delas foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>One question of a kind Quorrix cannot ask was skipped.</source>
        <translation>Uma pergunta de um tipo que o Quorrix não sabe fazer foi pulada.</translation>
    </message>
    <message numerus="yes">
        <source>%n questions of a kind Quorrix cannot ask were skipped.</source>
        <translation>
            <numerusform>%n pergunta de um tipo que o Quorrix não sabe fazer foi pulada.</numerusform>
            <numerusform>%n perguntas de um tipo que o Quorrix não sabe fazer foram puladas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelPlacer</name>
    <message>
        <source>Image does not exist!</source>
        <translation>A imagem não foi encontrada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Label limit Exceeded!</source>
        <translation>Rótulos demais!</translation>
    </message>
    <message>
        <source>Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.</source>
        <translation>As setas movem a caixa (Shift: mais longe), Enter a fixa; Esc tira este rótulo.</translation>
    </message>
    <message>
        <source>Type the label, then Tab back to the picture; Enter or Escape finishes.</source>
        <translation>Digite o rótulo e volte para a imagem com Tab; Enter ou Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.</source>
        <translation>As setas movem o ponto (Shift: mais longe), Enter o fixa; Tab leva ao OK; Esc termina.</translation>
    </message>
    <message>
        <source>Please place your TextBox!!</source>
        <translation>Clique de novo para fixar a caixa!</translation>
    </message>
    <message>
        <source>Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.</source>
        <translation>As setas movem a caixa, Ctrl+setas o ponto; Delete tira o rótulo; Esc o solta.</translation>
    </message>
    <message>
        <source>Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.</source>
        <translation>Doze rótulos estão colocados: Page Down pega um; Tab leva ao OK; Esc termina.</translation>
    </message>
    <message>
        <source>Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape finishes.</source>
        <translation>As setas movem o ponto, Enter o fixa; Page Down pega um rótulo, Ctrl+Z desfaz; Esc termina.</translation>
    </message>
</context>
<context>
    <name>LoadTestDialog</name>
    <message>
        <source>Load Test</source>
        <translation>Carregar teste</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testes</translation>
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
    <name>MainWindow</name>
    <message>
        <source>UnNamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Novo teste</translation>
    </message>
    <message>
        <source>&amp;Open Test</source>
        <translation>&amp;Abrir teste</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Salvar teste</translation>
    </message>
    <message>
        <source>Save Test &amp;As</source>
        <translation>Salvar teste &amp;como</translation>
    </message>
    <message>
        <source>&amp;Recent Tests</source>
        <translation>Testes &amp;recentes</translation>
    </message>
    <message>
        <source>Save &amp;Incorrect Questions</source>
        <translation>Salvar as perguntas &amp;erradas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Autosave incorrect questions</source>
        <translation>Salvar &amp;automaticamente as perguntas erradas</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Teste</translation>
    </message>
    <message>
        <source>&amp;Run Test</source>
        <translation>&amp;Começar teste</translation>
    </message>
    <message>
        <source>&amp;Edit Test</source>
        <translation>&amp;Editar teste</translation>
    </message>
    <message>
        <source>&amp;Insert Question</source>
        <translation>&amp;Inserir pergunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Apagar pergunta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Quorrix Help</source>
        <translation>&amp;Ajuda do Quorrix</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3</source>
        <translation>&amp;%1 %2 — %3</translation>
    </message>
    <message>
        <source>&amp;Stop Test</source>
        <translation>&amp;Parar teste</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Salvo como “%1”.</translation>
    </message>
    <message>
        <source>Quorrix - %1</source>
        <translation>Quorrix - %1</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Student &amp;Name...</source>
        <translation>Seu &amp;nome...</translation>
    </message>
    <message>
        <source>Res&amp;ults...</source>
        <translation>&amp;Resultados...</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>MissedTableModel</name>
    <message>
        <source>(no answer)</source>
        <translation>(sem resposta)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n vez)</numerusform>
            <numerusform>%1 (%n vezes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pergunta %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Times wrong</source>
        <translation>Vezes errada</translation>
    </message>
    <message>
        <source>Wrong answers given most</source>
        <translation>Respostas erradas mais dadas</translation>
    </message>
    <message>
        <source>%1 (once)</source>
        <translation>%1 (uma vez)</translation>
    </message>
</context>
<context>
    <name>PanelStatusBar</name>
    <message>
        <source>Time taken</source>
        <translation>Tempo gasto</translation>
    </message>
    <message>
        <source>Marks answered right</source>
        <translation>Pontos certos</translation>
    </message>
    <message>
        <source>Marks answered</source>
        <translation>Pontos feitos</translation>
    </message>
    <message>
        <source>Questions in the test</source>
        <translation>Perguntas do teste</translation>
    </message>
    <message>
        <source>Marks of the test</source>
        <translation>Pontos do teste</translation>
    </message>
</context>
<context>
    <name>PdfCommand</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Não foi possível carregar o teste “%1”: %2.</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Não foi possível escrever o PDF “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>The test could not be printed: the printer could not be used.</source>
        <translation>Não foi possível imprimir o teste: não deu para usar a impressora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>The PDF &quot;%1&quot; could not be written: %2.</source>
        <translation>Não foi possível escrever o PDF “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>QtPaperPrompts</name>
    <message>
        <source>Answer key instead of the test sheet</source>
        <translation>Gabarito em vez da folha do teste</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>QuestionEditor</name>
    <message>
        <source>Direct Question</source>
        <translation>Resposta escrita</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Múltipla escolha</translation>
    </message>
    <message>
        <source>Labelling</source>
        <translation>Imagem com rótulos</translation>
    </message>
    <message>
        <source>Question 1</source>
        <translation>Pergunta 1</translation>
    </message>
    <message>
        <source>&amp;Goto Question...</source>
        <translation>&amp;Ir para pergunta...</translation>
    </message>
    <message>
        <source>Kind of question</source>
        <translation>Tipo de pergunta</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Rótulos</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Picture File Name:</source>
        <translation>Nome do arquivo da imagem:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Resposta certa:</translation>
    </message>
    <message>
        <source>Incorrect Choice %1:</source>
        <translation>Resposta errada %1:</translation>
    </message>
    <message>
        <source>Image does not exist!</source>
        <translation>A imagem não foi encontrada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Questions cannot be deleted or inserted while a test is running. Stop the test first.</source>
        <translation>Você não pode apagar nem inserir perguntas enquanto um teste está em andamento. Pare o teste primeiro.</translation>
    </message>
    <message numerus="yes">
        <source>The test already holds %n questions, as many as it can: delete one before inserting another.</source>
        <translation>
            <numerusform>O teste já tem %n pergunta, o máximo: apague-a antes de inserir outra.</numerusform>
            <numerusform>O teste já tem %n perguntas, o máximo: apague uma antes de inserir outra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questionoholic</source>
        <translation>Perguntomania</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pergunta %1</translation>
    </message>
    <message>
        <source>You have reached the minimum allowed questions.</source>
        <translation>Você já está na primeira pergunta.</translation>
    </message>
    <message>
        <source>Questionophobic</source>
        <translation>Perguntofobia</translation>
    </message>
    <message>
        <source>You have reached the maximum allowed questions.</source>
        <translation>Você já está na última pergunta que um teste pode ter.</translation>
    </message>
    <message>
        <source>No. of question:</source>
        <translation>Número da pergunta:</translation>
    </message>
    <message>
        <source>Goto question</source>
        <translation>Ir para a pergunta</translation>
    </message>
    <message>
        <source>Labels cannot be placed while a test is running. Stop the test first.</source>
        <translation>Você não pode colocar rótulos enquanto um teste está em andamento. Pare o teste primeiro.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Escolha uma imagem</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied into the working folder.</source>
        <translation>Não foi possível copiar a imagem %1 para a pasta de trabalho.</translation>
    </message>
</context>
<context>
    <name>QuorrixApp</name>
    <message>
        <source>A test was not saved when Quorrix last ended: &quot;%1&quot;, written %2 in the folder %3.</source>
        <translation>Um teste não foi salvo da última vez que o Quorrix fechou: “%1”, escrito em %2 na pasta %3.</translation>
    </message>
    <message>
        <source>A copy of a test that was not saved could not be read. It was kept aside as %1.</source>
        <translation>Não foi possível ler a cópia de um teste não salvo. Ela foi guardada à parte como %1.</translation>
    </message>
    <message>
        <source>Labels are being placed. Click OK to finish placing them first.</source>
        <translation>Você está colocando rótulos. Primeiro clique em OK para terminar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The test %1 is no longer there. It is taken off the list of recent tests.</source>
        <translation>O teste %1 não está mais lá. Ele foi tirado da lista de testes recentes.</translation>
    </message>
    <message>
        <source>the name of a test file ends in &quot;.tst&quot;</source>
        <translation>o nome de um arquivo de teste termina em “.tst”</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>essa pasta não existe</translation>
    </message>
    <message>
        <source>its folder could not be opened</source>
        <translation>não foi possível abrir a pasta dele</translation>
    </message>
    <message>
        <source>A copy of the test could not be kept in case Quorrix ends unexpectedly: %1. Save the test to keep it.</source>
        <translation>Não foi possível guardar uma cópia do teste para o caso de o Quorrix fechar de repente: %1. Salve o teste para não perdê-lo.</translation>
    </message>
    <message>
        <source>Your name, kept with each of your runs in Results. Leave it empty if you do not want a name:</source>
        <translation>Seu nome, guardado com cada tentativa sua em Resultados. Deixe em branco se não quiser um nome:</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>No student name is set.</source>
        <translation>Nenhum nome está definido.</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>The record of your results could not be read. It was kept aside as %1, and a new record was started.</source>
        <translation>Não foi possível ler o registro dos seus resultados. Ele foi guardado à parte como %1, e um registro novo foi começado.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639 code of the language of this translation (&quot;de&quot;, &quot;fr&quot;).</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Exportar como &amp;CSV...</translation>
    </message>
    <message>
        <source>Percentage over the runs</source>
        <translation>Porcentagem nas tentativas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>R&amp;uns to look at:</source>
        <translation>&amp;Tentativas para ver:</translation>
    </message>
    <message>
        <source>Practise these</source>
        <translation>Treinar estas</translation>
    </message>
    <message>
        <source>Results - all tests</source>
        <translation>Resultados - todos os testes</translation>
    </message>
    <message>
        <source>Results - %1</source>
        <translation>Resultados - %1</translation>
    </message>
    <message>
        <source>Your results cannot be read from %1.</source>
        <translation>Não é possível ler seus resultados de %1.</translation>
    </message>
    <message>
        <source>No runs have been recorded yet. Each run of a test is kept here when it ends.</source>
        <translation>Nenhuma tentativa foi registrada ainda. Cada tentativa de um teste é guardada aqui quando termina.</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos os nomes</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message numerus="yes">
        <source>Questions missed in the last %n runs:</source>
        <translation>
            <numerusform>Perguntas erradas na última tentativa:</numerusform>
            <numerusform>Perguntas erradas nas últimas %n tentativas:</numerusform>
        </translation>
    </message>
    <message>
        <source>The questions missed are no longer in the test as it is now, so there is nothing to practise.</source>
        <translation>As perguntas erradas não estão mais no teste do jeito que ele está agora, então não há nada para treinar.</translation>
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
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be exported to %1: %2. Nothing was written.</source>
        <translation>Não foi possível exportar a tabela para %1: %2. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n runs was exported to %1.</source>
        <translation>
            <numerusform>A tabela de %n tentativa foi exportada para %1.</numerusform>
            <numerusform>A tabela de %n tentativas foi exportada para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions missed in the last run:</source>
        <translation>Perguntas erradas na última tentativa:</translation>
    </message>
    <message>
        <source>The table of one run was exported to %1.</source>
        <translation>A tabela de uma tentativa foi exportada para %1.</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>Your results are not being kept: %1 was made by a newer version of Quorrix.</source>
        <translation>Seus resultados não estão sendo guardados: %1 foi feito por uma versão mais nova do Quorrix.</translation>
    </message>
    <message>
        <source>Your results are not being kept: %1 cannot be written.</source>
        <translation>Seus resultados não estão sendo guardados: não é possível escrever em %1.</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>UnNamed</source>
        <translation>Sem nome</translation>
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
        <translation>Teste</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Right/Done</source>
        <translation>Certos/Feitos</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Feitos</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>No Questions</source>
        <translation>Nenhuma pergunta</translation>
    </message>
    <message>
        <source>You got %1 out of %2(%3%) in %4:%5:%6</source>
        <translation>Você acertou %1 de %2 (%3%) em %4:%5:%6</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The wrongly answered questions could not be written to &quot;rots&quot;: %1.</source>
        <translation>Não foi possível escrever as perguntas erradas em “rots”: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Give a Heading for your Test:</source>
        <translation>Dê um nome ao seu teste:</translation>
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
    <name>SaveCommands</name>
    <message>
        <source>&quot;%1&quot; names a folder, not a test.</source>
        <translation>“%1” é o nome de uma pasta, não de um teste.</translation>
    </message>
    <message>
        <source>A heading cannot hold control characters.</source>
        <translation>Um nome não pode ter caracteres de controle.</translation>
    </message>
    <message>
        <source>A heading cannot hold the character /, which separates folders in a file name.</source>
        <translation>Um nome não pode ter o caractere /, que separa as pastas no nome de um arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>The heading is too long for a file name: at most %n bytes.</source>
        <translation>
            <numerusform>O nome é longo demais para um nome de arquivo: no máximo %n byte.</numerusform>
            <numerusform>O nome é longo demais para um nome de arquivo: no máximo %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The test cannot be saved under the heading &quot;%1&quot;. %2 Nothing was saved.</source>
        <translation>O teste não pode ser salvo com o nome “%1”. %2 Nada foi salvo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The incorrect questions cannot be saved under the heading of the test itself, &quot;%1&quot;: that would replace the test. Choose another heading.</source>
        <translation>As perguntas erradas não podem ser salvas com o nome do próprio teste, “%1”: isso substituiria o teste. Escolha outro nome.</translation>
    </message>
    <message>
        <source>The test could not be saved as &quot;%1&quot;: %2. Nothing was saved.</source>
        <translation>Não foi possível salvar o teste como “%1”: %2. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <extracomment>%1 says why the test was not saved, as a sentence of its own.</extracomment>
        <translation>%1. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 – again</source>
        <translation>%1 – de novo</translation>
    </message>
    <message>
        <source>%1 – practice</source>
        <translation>%1 – treino</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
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
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TestDisplay</name>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <translation>Errado. A resposta é %1.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Errado, a resposta é %1</translation>
    </message>
    <message>
        <source>Open a test with File &gt; Open Test, or write one with Test &gt; Edit Test.</source>
        <translation>Abra um teste com Arquivo &gt; Abrir teste, ou escreva um com Teste &gt; Editar teste.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Rótulo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>upper centre</source>
        <translation>em cima no centro</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>no meio à esquerda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>no centro</translation>
    </message>
    <message>
        <source>middle right</source>
        <translation>no meio à direita</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>embaixo à esquerda</translation>
    </message>
    <message>
        <source>lower centre</source>
        <translation>embaixo no centro</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>embaixo à direita</translation>
    </message>
    <message>
        <source>%1 of the picture</source>
        <translation>%1 da imagem</translation>
    </message>
    <message>
        <source>%1 of the display</source>
        <translation>%1 da janela</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 rótulo</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n rótulo</numerusform>
            <numerusform>%n rótulos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Label %1 of %2: %3</source>
        <translation>Rótulo %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>The answer is %1</source>
        <translation>A resposta é %1</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Label %1: right.</source>
        <translation>Rótulo %1: certo.</translation>
    </message>
    <message>
        <source>Label %1: wrong. The answer is %2.</source>
        <translation>Rótulo %1: errado. A resposta é %2.</translation>
    </message>
</context>
<context>
    <name>TestLoader</name>
    <message>
        <source>The test &quot;%1&quot; could not be loaded from &quot;%2&quot;: %3. Nothing was changed.</source>
        <translation>Não foi possível carregar o teste “%1” de “%2”: %3. Nada foi mudado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>UpdateStatus</name>
    <message>
        <source>Correct %1</source>
        <translation>Certos %1</translation>
    </message>
    <message>
        <source>Done %1</source>
        <translation>Feitos %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Perguntas: %1</translation>
    </message>
    <message>
        <source>Marks: %1</source>
        <translation>Pontos: %1</translation>
    </message>
</context>
</TS>
