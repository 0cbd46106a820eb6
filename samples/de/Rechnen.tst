 8
 0
 7
DC
Was ist 7 + 8?
15
DC
Was ist 12 - 5?
7
DC
Was ist 6 · 7?
42
DC
Was ist 81 : 9?
9
DC
Was ist 15 + 27?
42
DC
Was ist 100 - 36?
64
DC
Was ist 9 · 8?
72
DC
Was ist die Hälfte von 50?
25
||
