 3
 2
 3
DC
What is the capital of France?
Paris
MC
How many legs has a spider?
eight
six
ten
|
L
heart.bmp
aorta
 1500
 3000
 2000
 1200
 1057
