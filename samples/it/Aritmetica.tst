 8
 0
 7
DC
Quanto fa 7 + 8?
15
DC
Quanto fa 12 - 5?
7
DC
Quanto fa 6 × 7?
42
DC
Quanto fa 81 : 9?
9
DC
Quanto fa 15 + 27?
42
DC
Quanto fa 100 - 36?
64
DC
Quanto fa 9 × 8?
72
DC
Quanto fa la metà di 50?
25
||
