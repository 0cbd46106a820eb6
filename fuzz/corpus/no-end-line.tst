 1
 0
 0
DC
q
a