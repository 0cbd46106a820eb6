 6
 0
 5
MC
Which planet is closest to the Sun?
Mercury
Venus
Mars
Jupiter
|
MC
How many continents are there?
7
5
6
8
|
MC
What is the largest ocean on Earth?
Pacific
Atlantic
Indian
Arctic
|
MC
Which gas do plants take in from the air?
carbon dioxide
oxygen
nitrogen
helium
|
MC
How many sides has a hexagon?
6
5
7
8
|
MC
Which is the longest river in Africa?
Nile
Congo
Niger
Zambezi
|
||
