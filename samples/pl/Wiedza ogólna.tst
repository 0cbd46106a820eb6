 6
 0
 5
MC
Która planeta jest najbliżej Słońca?
Merkury
Wenus
Mars
Jowisz
|
MC
Ile jest kontynentów?
7
5
6
8
|
MC
Który ocean jest największy na Ziemi?
Ocean Spokojny
Ocean Atlantycki
Ocean Indyjski
Ocean Arktyczny
|
MC
Jaki gaz rośliny pobierają z powietrza?
dwutlenek węgla
tlen
azot
hel
|
MC
Ile boków ma sześciokąt?
6
5
7
8
|
MC
Która rzeka jest najdłuższa w Afryce?
Nil
Kongo
Niger
Zambezi
|
||
