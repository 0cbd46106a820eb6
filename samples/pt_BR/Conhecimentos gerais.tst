 6
 0
 5
MC
Qual planeta fica mais perto do Sol?
Mercúrio
Vênus
Marte
Júpiter
|
MC
Quantas patas tem uma aranha?
8
6
4
10
|
MC
Qual é o maior oceano da Terra?
Pacífico
Atlântico
Índico
Ártico
|
MC
Que gás as plantas tiram do ar?
gás carbônico
oxigênio
nitrogênio
hélio
|
MC
Quantos lados tem um hexágono?
6
5
7
8
|
MC
Qual é o rio mais longo da África?
Nilo
Congo
Níger
Zambeze
|
||
