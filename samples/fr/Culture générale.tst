 6
 0
 5
MC
Quelle planète est la plus proche du Soleil ?
Mercure
Vénus
Mars
Jupiter
|
MC
Combien de pattes a une araignée ?
8
6
4
10
|
MC
Quel est le plus grand océan de la Terre ?
Pacifique
Atlantique
Indien
Arctique
|
MC
Quel gaz les plantes prennent-elles dans l'air ?
dioxyde de carbone
oxygène
azote
hélium
|
MC
Combien de côtés a un hexagone ?
6
5
7
8
|
MC
Quel est le plus long fleuve d'Afrique ?
Nil
Congo
Niger
Zambèze
|
||
