 8
 0
 7
DC
What is 7 + 8?
15
DC
What is 12 - 5?
7
DC
What is 6 x 7?
42
DC
What is 81 / 9?
9
DC
What is 15 + 27?
42
DC
What is 100 - 36?
64
DC
What is 9 x 8?
72
DC
What is half of 50?
25
||
