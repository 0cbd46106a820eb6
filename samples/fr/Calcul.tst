 8
 0
 7
DC
Combien font 7 + 8 ?
15
DC
Combien font 12 - 5 ?
7
DC
Combien font 6 × 7 ?
42
DC
Combien font 81 : 9 ?
9
DC
Combien font 15 + 27 ?
42
DC
Combien font 100 - 36 ?
64
DC
Combien font 9 × 8 ?
72
DC
Quelle est la moitié de 50 ?
25
||
