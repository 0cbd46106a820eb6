 8
 0
 7
DC
Hoeveel is 7 + 8?
15
DC
Hoeveel is 12 - 5?
7
DC
Hoeveel is 6 × 7?
42
DC
Hoeveel is 81 : 9?
9
DC
Hoeveel is 15 + 27?
42
DC
Hoeveel is 100 - 36?
64
DC
Hoeveel is 9 × 8?
72
DC
Hoeveel is de helft van 50?
25
||
