 8
 0
 7
DC
Ile to jest 7 + 8?
15
DC
Ile to jest 12 - 5?
7
DC
Ile to jest 6 · 7?
42
DC
Ile to jest 81 : 9?
9
DC
Ile to jest 15 + 27?
42
DC
Ile to jest 100 - 36?
64
DC
Ile to jest 9 · 8?
72
DC
Ile to jest połowa z 50?
25
||
