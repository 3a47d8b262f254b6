KX51_PPURGE
Mervane 5.0 Revision: 070 - April 23, 2018
 103 
 12 
 0 
 2 
 1 
 2 
 2 
 2 
 2 
 1 
 0 
 2 
 0 
 1 
 2 
 3 
 3 
 3 
 3 
1
0
60
0
0
0
100
1
100
1
100
0
100
Feet
Fahrenheit
Psi
Percent
Feet
Cf
Cfh
Feet/sec
Minutes
 4 
Fixed Purge Velocity Of 200 Feet Per Minute (3.33 Ft/Sec) Criteria
 1 
 1 
 5 
 7 
 0 
P: 12 STL STD  L: 5280 Feet
 0 
P: 2 STL STD  L: 10 Feet
 14.73 
Psi (Abs)
 1 
 519.67 
Fahrenheit
 0.0000069 
Lbm/ft-sec
 0.58 
 0 
 1.3 
 1036.1 
Btu/cf
Gulf Coast Gas.prp
 3 
 1 
Purging A Mile Of 12 Inch Main With Nitrogen




