 1
 0
 0
DC
Café € naïve “quoted”
crème
||
