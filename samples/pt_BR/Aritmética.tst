 8
 0
 7
DC
Quanto é 7 + 8?
15
DC
Quanto é 12 - 5?
7
DC
Quanto é 6 × 7?
42
DC
Quanto é 81 ÷ 9?
9
DC
Quanto é 15 + 27?
42
DC
Quanto é 100 - 36?
64
DC
Quanto é 9 × 8?
72
DC
Quanto é a metade de 50?
25
||
