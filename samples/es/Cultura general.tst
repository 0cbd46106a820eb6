 6
 0
 5
MC
¿Qué planeta está más cerca del Sol?
Mercurio
Venus
Marte
Júpiter
|
MC
¿Cuántas patas tiene una araña?
8
6
4
10
|
MC
¿Cuál es el océano más grande de la Tierra?
Pacífico
Atlántico
Índico
Ártico
|
MC
¿Qué gas toman las plantas del aire?
dióxido de carbono
oxígeno
nitrógeno
helio
|
MC
¿Cuántos lados tiene un hexágono?
6
5
7
8
|
MC
¿Cuál es el río más largo de África?
Nilo
Congo
Níger
Zambeze
|
||
