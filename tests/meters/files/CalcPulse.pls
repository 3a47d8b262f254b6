KX50_PLS
Mervane 5.0 Revision: 070 - April 23, 2018
 101 
 7 
 3 
 3 
 3 
 3 
 3 
 3 
 3 
 3 
 3 
 3 
10
100
250
200.884
0
52
1
1
Mcf
Psi
Mcf
Feet
Fahrenheit
EXAMPLE PULSE 10
American Gas Association Report No 7 (K-Factor Method)
 3 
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
Pulse Meter Volume




