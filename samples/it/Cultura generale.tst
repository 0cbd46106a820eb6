 6
 0
 5
MC
Quale pianeta è il più vicino al Sole?
Mercurio
Venere
Marte
Giove
|
MC
Quante zampe ha un ragno?
8
6
4
10
|
MC
Qual è l'oceano più grande della Terra?
Pacifico
Atlantico
Indiano
Artico
|
MC
Quale gas prendono le piante dall'aria?
anidride carbonica
ossigeno
azoto
elio
|
MC
Quanti lati ha un esagono?
6
5
7
8
|
MC
Qual è il fiume più lungo dell'Africa?
Nilo
Congo
Niger
Zambesi
|
||
