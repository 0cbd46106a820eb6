 8
 0
 7
DC
¿Cuánto es 7 + 8?
15
DC
¿Cuánto es 12 - 5?
7
DC
¿Cuánto es 6 × 7?
42
DC
¿Cuánto es 81 : 9?
9
DC
¿Cuánto es 15 + 27?
42
DC
¿Cuánto es 100 - 36?
64
DC
¿Cuánto es 9 × 8?
72
DC
¿Cuánto es la mitad de 50?
25
||
