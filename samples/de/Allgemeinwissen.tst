 6
 0
 5
MC
Welcher Planet ist der Sonne am nächsten?
Merkur
Venus
Mars
Jupiter
|
MC
Wie viele Kontinente gibt es?
7
5
6
8
|
MC
Welcher ist der größte Ozean der Erde?
Pazifik
Atlantik
Indischer Ozean
Nordpolarmeer
|
MC
Welches Gas nehmen Pflanzen aus der Luft auf?
Kohlendioxid
Sauerstoff
Stickstoff
Helium
|
MC
Wie viele Seiten hat ein Sechseck?
6
5
7
8
|
MC
Welcher ist der längste Fluss Afrikas?
Nil
Kongo
Niger
Sambesi
|
||
