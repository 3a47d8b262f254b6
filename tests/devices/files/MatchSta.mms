KX50_MSTA
Mervane 5.0 Revision: 070 - April 23, 2018
 6 
 6 
 3 
 3 
 3 
 3 
 3 
 3 
 3 
1500
100
120
40
 1 
Cfh
Psi
Psi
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
Regulator And Relief Stations For 1500 Cfh At 40 Psig




