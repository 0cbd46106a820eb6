 1
 0
 0
DC
  leading, "quoted", commas
  
||
