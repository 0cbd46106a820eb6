 6
 0
 5
MC
Welke planeet staat het dichtst bij de zon?
Mercurius
Venus
Mars
Jupiter
|
MC
Hoeveel poten heeft een spin?
8
6
4
10
|
MC
Wat is de grootste oceaan op aarde?
Stille Oceaan
Atlantische Oceaan
Indische Oceaan
Noordelijke IJszee
|
MC
Welk gas halen planten uit de lucht?
koolstofdioxide
zuurstof
stikstof
helium
|
MC
Hoeveel zijden heeft een zeshoek?
6
5
7
8
|
MC
Wat is de langste rivier van Afrika?
Nijl
Kongo
Niger
Zambezi
|
||
