// The names of the catalog's stars, written by tools/catalog/ from data/source/bsc5.dat and
// data/source/IAU-CSN.txt (IAU Working Group on Star Names, WGSN); do not edit.
// Fields and order: data/star_names.h.
#include "data/star_names.h"

const StarName STAR_NAMES[STAR_COUNT + 1] = {
    {"", "33 Psc", 461},  // star 0: HR 3
    {"Alpheratz", "α And", 206},  // star 1: HR 15
    {"Caph", "β Cas", 227},  // star 2: HR 21
    {"", "ε Phe", 388},  // star 3: HR 25
    {"", "6 Cet", 489},  // star 4: HR 33
    {"Algenib", "γ Peg", 283},  // star 5: HR 39
    {"", "χ Peg", 480},  // star 6: HR 45
    {"", "7 Cet", 444},  // star 7: HR 48
    {"", "θ And", 461},  // star 8: HR 63
    {"", "σ And", 452},  // star 9: HR 68
    {"", "ι Cet", 356},  // star 10: HR 74
    {"", "ζ Tuc", 423},  // star 11: HR 77
    {"", "β Hyi", 280},  // star 12: HR 98
    {"", "κ Phe", 394},  // star 13: HR 100
    {"Ankaa", "α Phe", 239},  // star 14: HR 99
    {"", "η Scl", 481},  // star 15: HR 105
    {"", "λ Cas", 473},  // star 16: HR 123
    {"", "λ¹ Phe", 477},  // star 17: HR 125
    {"", "β¹ Tuc", 437},  // star 18: HR 126
    {"", "β² Tuc", 454},  // star 19: HR 127
    {"", "κ Cas", 416},  // star 20: HR 130
    {"Fulu", "ζ Cas", 366},  // star 21: HR 153
    {"", "π And", 436},  // star 22: HR 154
    {"", "ε And", 437},  // star 23: HR 163
    {"", "δ And", 327},  // star 24: HR 165
    {"Schedar", "α Cas", 223},  // star 25: HR 168
    {"", "ξ Cas", 480},  // star 26: HR 179
    {"", "μ Phe", 459},  // star 27: HR 180
    {"", "π Cas", 494},  // star 28: HR 184
    {"Diphda", "β Cet", 204},  // star 29: HR 188
    {"", "η Phe", 436},  // star 30: HR 191
    {"", "φ¹ Cet", 476},  // star 31: HR 194
    {"", "ο Cas", 454},  // star 32: HR 193
    {"", "ζ And", 406},  // star 33: HR 215
    {"Achird", "η Cas", 344},  // star 34: HR 219
    {"", "ν Cas", 489},  // star 35: HR 223
    {"", "δ Psc", 443},  // star 36: HR 224
    {"", "ν And", 453},  // star 37: HR 226
    {"", "", 482},  // star 38: HR 244
    {"", "20 Cet", 477},  // star 39: HR 248
    {"", "υ¹ Cas", 483},  // star 40: HR 253
    {"", "γ Cas", 247},  // star 41: HR 264
    {"Castula", "υ² Cas", 463},  // star 42: HR 265
    {"", "μ And", 387},  // star 43: HR 269
    {"", "η And", 442},  // star 44: HR 271
    {"", "α Scl", 431},  // star 45: HR 280
    {"", "", 425},  // star 46: HR 285
    {"", "ε Psc", 428},  // star 47: HR 294
    {"", "β Phe", 331},  // star 48: HR 322
    {"", "η Cet", 345},  // star 49: HR 334
    {"", "φ And", 425},  // star 50: HR 335
    {"Mirach", "β And", 206},  // star 51: HR 337
    {"Wurren", "ζ Phe", 392},  // star 52: HR 338
    {"", "θ Cas", 433},  // star 53: HR 343
    {"", "χ Psc", 466},  // star 54: HR 351
    {"", "τ Psc", 451},  // star 55: HR 352
    {"", "φ Psc", 465},  // star 56: HR 360
    {"", "ν Phe", 496},  // star 57: HR 370
    {"", "κ Tuc", 486},  // star 58: HR 377
    {"", "φ Cas", 498},  // star 59: HR 382
    {"", "υ Psc", 476},  // star 60: HR 383
    {"Adhil", "ξ And", 488},  // star 61: HR 390
    {"", "ψ Cas", 474},  // star 62: HR 399
    {"", "θ Cet", 360},  // star 63: HR 402
    {"Ruchbah", "δ Cas", 268},  // star 64: HR 403
    {"", "46 Cet", 490},  // star 65: HR 412
    {"", "ω And", 483},  // star 66: HR 417
    {"Polaris", "α UMi", 202},  // star 67: HR 424
    {"", "γ Phe", 341},  // star 68: HR 429
    {"", "μ Psc", 484},  // star 69: HR 434
    {"Alpherg", "η Psc", 362},  // star 70: HR 437
    {"", "δ Phe", 395},  // star 71: HR 440
    {"", "χ Cas", 471},  // star 72: HR 442
    {"Titawin", "υ And", 409},  // star 73: HR 458
    {"Nembus", "51 And", 357},  // star 74: HR 464
    {"", "χ And", 498},  // star 75: HR 469
    {"Achernar", "α Eri", 46},  // star 76: HR 472
    {"", "τ And", 494},  // star 77: HR 477
    {"", "", 495},  // star 78: HR 483
    {"", "ν Psc", 444},  // star 79: HR 489
    {"", "φ Per", 407},  // star 80: HR 496
    {"", "", 499},  // star 81: HR 500
    {"", "τ Cet", 350},  // star 82: HR 509
    {"Torcular", "ο Psc", 426},  // star 83: HR 510
    {"", "χ Cet", 467},  // star 84: HR 531
    {"Baten Kaitos", "ζ Cet", 373},  // star 85: HR 539
    {"Segin", "ε Cas", 338},  // star 86: HR 542
    {"Mothallah", "α Tri", 341},  // star 87: HR 544
    {"", "γ¹ Ari", 483},  // star 88: HR 545
    {"Mesarthim", "γ² Ari", 475},  // star 89: HR 546
    {"", "ω Cas", 499},  // star 90: HR 548
    {"", "ξ Psc", 462},  // star 91: HR 549
    {"Sheratan", "β Ari", 264},  // star 92: HR 553
    {"", "ψ Phe", 441},  // star 93: HR 555
    {"", "56 Cet", 485},  // star 94: HR 565
    {"", "χ Eri", 370},  // star 95: HR 566
    {"", "λ Ari", 479},  // star 96: HR 569
    {"", "η² Hyi", 469},  // star 97: HR 570
    {"", "", 483},  // star 98: HR 574
    {"", "48 Cas", 454},  // star 99: HR 575
    {"", "50 Cas", 398},  // star 100: HR 580
    {"", "υ Cet", 400},  // star 101: HR 585
    {"", "α Hyi", 286},  // star 102: HR 591
    {"Alrescha", "α Psc", 433},  // star 103: HR 596
    {"Almach", "γ¹ And", 226},  // star 104: HR 603
    {"", "γ² And", 484},  // star 105: HR 604
    {"", "ν For", 469},  // star 106: HR 612
    {"Hamal", "α Ari", 200},  // star 107: HR 617
    {"", "58 And", 482},  // star 108: HR 620
    {"", "β Tri", 300},  // star 109: HR 622
    {"", "14 Ari", 498},  // star 110: HR 623
    {"", "6 Tri", 494},  // star 111: HR 642
    {"", "60 And", 483},  // star 112: HR 643
    {"", "ξ¹ Cet", 437},  // star 113: HR 649
    {"", "δ Tri", 487},  // star 114: HR 660
    {"", "γ Tri", 401},  // star 115: HR 664
    {"", "φ Eri", 356},  // star 116: HR 674
    {"Mira", "ο Cet", 304},  // star 117: HR 681
    {"", "65 And", 471},  // star 118: HR 699
    {"", "δ Hyi", 409},  // star 119: HR 705
    {"", "ι Cas", 452},  // star 120: HR 707
    {"", "ρ Cet", 489},  // star 121: HR 708
    {"", "ξ² Cet", 428},  // star 122: HR 718
    {"", "κ Eri", 425},  // star 123: HR 721
    {"", "σ Cet", 475},  // star 124: HR 740
    {"", "ω For", 490},  // star 125: HR 749
    {"", "ν Cet", 486},  // star 126: HR 754
    {"", "δ Cet", 407},  // star 127: HR 779
    {"", "ε Cet", 484},  // star 128: HR 781
    {"", "12 Per", 491},  // star 129: HR 788
    {"", "", 475},  // star 130: HR 789
    {"", "ι Eri", 411},  // star 131: HR 794
    {"", "θ Per", 412},  // star 132: HR 799
    {"", "35 Ari", 466},  // star 133: HR 801
    {"", "ε Hyi", 411},  // star 134: HR 806
    {"Kaffaljidhma", "γ Cet", 347},  // star 135: HR 804
    {"", "π Cet", 425},  // star 136: HR 811
    {"", "μ Cet", 427},  // star 137: HR 813
    {"", "τ¹ Eri", 447},  // star 138: HR 818
    {"Lilii Borea", "39 Ari", 451},  // star 139: HR 824
    {"Miram", "η Per", 376},  // star 140: HR 834
    {"", "ζ Hyi", 484},  // star 141: HR 837
    {"Bharani", "41 Ari", 363},  // star 142: HR 838
    {"", "16 Per", 423},  // star 143: HR 840
    {"", "β For", 446},  // star 144: HR 841
    {"", "17 Per", 453},  // star 145: HR 843
    {"Angetenar", "τ² Eri", 475},  // star 146: HR 850
    {"", "τ Per", 395},  // star 147: HR 854
    {"", "", 400},  // star 148: HR 868
    {"", "ν Hyi", 475},  // star 149: HR 872
    {"Azha", "η Eri", 389},  // star 150: HR 874
    {"", "π Per", 470},  // star 151: HR 879
    {"", "24 Per", 493},  // star 152: HR 882
    {"", "ε Ari", 463},  // star 153: HR 887
    {"", "ε Ari", 463},  // star 154: HR 888
    {"", "λ Cet", 470},  // star 155: HR 896
    {"Acamar", "θ¹ Eri", 324},  // star 156: HR 897
    {"", "θ² Eri", 435},  // star 157: HR 898
    {"", "β Hor", 499},  // star 158: HR 909
    {"Menkar", "α Cet", 253},  // star 159: HR 911
    {"", "γ Per", 293},  // star 160: HR 915
    {"", "τ³ Eri", 409},  // star 161: HR 919
    {"", "", 476},  // star 162: HR 918
    {"", "ρ Per", 339},  // star 163: HR 921
    {"", "", 487},  // star 164: HR 932
    {"Algol", "β Per", 212},  // star 165: HR 936
    {"", "ι Per", 405},  // star 166: HR 937
    {"Misam", "κ Per", 380},  // star 167: HR 941
    {"", "ω Per", 463},  // star 168: HR 947
    {"Botein", "δ Ari", 435},  // star 169: HR 951
    {"Dalim", "α For", 387},  // star 170: HR 963
    {"", "ζ Ari", 489},  // star 171: HR 972
    {"Zibal", "ζ Eri", 480},  // star 172: HR 984
    {"", "", 484},  // star 173: HR 985
    {"", "", 482},  // star 174: HR 991
    {"", "15 Eri", 488},  // star 175: HR 994
    {"", "κ¹ Cet", 483},  // star 176: HR 996
    {"", "", 447},  // star 177: HR 999
    {"", "32 Per", 495},  // star 178: HR 1002
    {"", "τ⁴ Eri", 369},  // star 179: HR 1003
    {"", "", 427},  // star 180: HR 1008
    {"Mirfak", "α Per", 179},  // star 181: HR 1017
    {"", "ο Tau", 360},  // star 182: HR 1030
    {"", "", 498},  // star 183: HR 1034
    {"", "", 421},  // star 184: HR 1035
    {"", "ξ Tau", 374},  // star 185: HR 1038
    {"", "", 454},  // star 186: HR 1040
    {"", "34 Per", 467},  // star 187: HR 1044
    {"", "σ Per", 436},  // star 188: HR 1052
    {"", "5 Tau", 411},  // star 189: HR 1066
    {"", "17 Eri", 473},  // star 190: HR 1070
    {"", "κ Ret", 472},  // star 191: HR 1083
    {"Ran", "ε Eri", 373},  // star 192: HR 1084
    {"", "τ⁵ Eri", 427},  // star 193: HR 1088
    {"", "ψ Per", 423},  // star 194: HR 1087
    {"", "10 Tau", 428},  // star 195: HR 1101
    {"", "", 458},  // star 196: HR 1106
    {"", "δ Per", 301},  // star 197: HR 1122
    {"", "40 Per", 497},  // star 198: HR 1123
    {"", "", 480},  // star 199: HR 1129
    {"Atik", "ο Per", 383},  // star 200: HR 1131
    {"", "δ For", 500},  // star 201: HR 1134
    {"", "ν Per", 377},  // star 202: HR 1135
    {"Rana", "δ Eri", 354},  // star 203: HR 1136
    {"Electra", "17 Tau", 370},  // star 204: HR 1142
    {"", "", 459},  // star 205: HR 1143
    {"Taygeta", "19 Tau", 430},  // star 206: HR 1145
    {"", "γ Cam", 463},  // star 207: HR 1148
    {"Maia", "20 Tau", 387},  // star 208: HR 1149
    {"", "", 447},  // star 209: HR 1155
    {"Merope", "23 Tau", 418},  // star 210: HR 1156
    {"", "π Eri", 442},  // star 211: HR 1162
    {"Alcyone", "η Tau", 287},  // star 212: HR 1165
    {"", "τ⁶ Eri", 423},  // star 213: HR 1173
    {"", "β Ret", 385},  // star 214: HR 1175
    {"Atlas", "27 Tau", 363},  // star 215: HR 1178
    {"", "", 473},  // star 216: HR 1190
    {"", "", 417},  // star 217: HR 1195
    {"", "ζ Per", 285},  // star 218: HR 1203
    {"", "", 500},  // star 219: HR 1205
    {"", "γ Hyi", 324},  // star 220: HR 1208
    {"", "32 Eri", 479},  // star 221: HR 1212
    {"", "τ⁸ Eri", 465},  // star 222: HR 1213
    {"", "ε Per", 289},  // star 223: HR 1220
    {"Menkib", "ξ Per", 404},  // star 224: HR 1228
    {"Zaurak", "γ Eri", 295},  // star 225: HR 1231
    {"", "λ Tau", 347},  // star 226: HR 1239
    {"", "τ⁹ Eri", 466},  // star 227: HR 1240
    {"", "δ Ret", 456},  // star 228: HR 1247
    {"", "ν Tau", 391},  // star 229: HR 1251
    {"", "37 Tau", 436},  // star 230: HR 1256
    {"", "λ Per", 429},  // star 231: HR 1261
    {"", "γ Ret", 451},  // star 232: HR 1264
    {"", "ι Ret", 497},  // star 233: HR 1266
    {"", "48 Per", 404},  // star 234: HR 1273
    {"Beid", "ο¹ Eri", 404},  // star 235: HR 1298
    {"", "δ Hor", 493},  // star 236: HR 1302
    {"", "μ Per", 414},  // star 237: HR 1303
    {"", "52 Per", 471},  // star 238: HR 1306
    {"", "47 Tau", 484},  // star 239: HR 1311
    {"", "39 Eri", 487},  // star 240: HR 1318
    {"", "μ Tau", 429},  // star 241: HR 1320
    {"Keid", "ο² Eri", 443},  // star 242: HR 1325
    {"", "α Hor", 386},  // star 243: HR 1326
    {"", "", 461},  // star 244: HR 1324
    {"", "ω² Tau", 494},  // star 245: HR 1329
    {"", "α Ret", 335},  // star 246: HR 1336
    {"", "γ Dor", 425},  // star 247: HR 1338
    {"", "54 Per", 493},  // star 248: HR 1343
    {"Prima Hyadum", "γ Tau", 365},  // star 249: HR 1346
    {"", "υ⁴ Eri", 356},  // star 250: HR 1347
    {"", "φ Tau", 495},  // star 251: HR 1348
    {"", "53 Per", 485},  // star 252: HR 1350
    {"", "ε Ret", 444},  // star 253: HR 1355
    {"Secunda Hyadum", "δ¹ Tau", 376},  // star 254: HR 1373
    {"", "δ² Tau", 480},  // star 255: HR 1380
    {"", "κ¹ Tau", 422},  // star 256: HR 1387
    {"", "δ³ Tau", 429},  // star 257: HR 1389
    {"Beemim", "43 Eri", 396},  // star 258: HR 1393
    {"", "υ Tau", 428},  // star 259: HR 1392
    {"", "71 Tau", 449},  // star 260: HR 1394
    {"", "π Tau", 469},  // star 261: HR 1396
    {"", "75 Tau", 497},  // star 262: HR 1407
    {"Ain", "ε Tau", 353},  // star 263: HR 1409
    {"", "θ¹ Tau", 384},  // star 264: HR 1411
    {"Chamukuy", "θ² Tau", 340},  // star 265: HR 1412
    {"", "", 478},  // star 266: HR 1427
    {"", "45 Eri", 491},  // star 267: HR 1437
    {"", "ρ Tau", 465},  // star 268: HR 1444
    {"", "υ¹ Eri", 451},  // star 269: HR 1453
    {"", "58 Per", 425},  // star 270: HR 1454
    {"", "88 Tau", 425},  // star 271: HR 1458
    {"Aldebaran", "α Tau", 85},  // star 272: HR 1457
    {"", "ν Eri", 393},  // star 273: HR 1463
    {"Theemin", "υ² Eri", 382},  // star 274: HR 1464
    {"", "α Dor", 327},  // star 275: HR 1465
    {"", "90 Tau", 427},  // star 276: HR 1473
    {"", "σ² Tau", 469},  // star 277: HR 1479
    {"Sceptrum", "53 Eri", 387},  // star 278: HR 1481
    {"", "54 Eri", 432},  // star 279: HR 1496
    {"", "τ Tau", 428},  // star 280: HR 1497
    {"", "α Cae", 445},  // star 281: HR 1502
    {"", "μ Eri", 402},  // star 282: HR 1520
    {"", "", 488},  // star 283: HR 1533
    {"", "α Cam", 429},  // star 284: HR 1542
    {"Tabit", "π³ Ori", 319},  // star 285: HR 1543
    {"", "π² Ori", 436},  // star 286: HR 1544
    {"", "π⁴ Ori", 369},  // star 287: HR 1552
    {"", "2 Aur", 478},  // star 288: HR 1551
    {"", "ο¹ Ori", 474},  // star 289: HR 1556
    {"", "ω Eri", 439},  // star 290: HR 1560
    {"", "π⁵ Ori", 372},  // star 291: HR 1567
    {"", "7 Cam", 447},  // star 292: HR 1568
    {"", "π¹ Ori", 465},  // star 293: HR 1570
    {"Hassaleh", "ι Aur", 269},  // star 294: HR 1577
    {"", "ο² Ori", 407},  // star 295: HR 1580
    {"", "ω Aur", 494},  // star 296: HR 1592
    {"", "π⁶ Ori", 447},  // star 297: HR 1601
    {"", "β Cam", 403},  // star 298: HR 1603
    {"Almaaz", "ε Aur", 299},  // star 299: HR 1605
    {"", "64 Eri", 479},  // star 300: HR 1611
    {"Saclateni", "ζ Aur", 375},  // star 301: HR 1612
    {"", "ψ Eri", 481},  // star 302: HR 1617
    {"", "", 491},  // star 303: HR 1621
    {"", "ι Tau", 464},  // star 304: HR 1620
    {"", "9 Aur", 500},  // star 305: HR 1637
    {"", "11 Ori", 468},  // star 306: HR 1638
    {"Haedus", "η Aur", 317},  // star 307: HR 1641
    {"", "γ¹ Cae", 455},  // star 308: HR 1652
    {"", "ε Lep", 319},  // star 309: HR 1654
    {"", "104 Tau", 500},  // star 310: HR 1656
    {"Cursa", "β Eri", 279},  // star 311: HR 1666
    {"", "ζ Dor", 472},  // star 312: HR 1674
    {"", "15 Ori", 482},  // star 313: HR 1676
    {"", "λ Eri", 427},  // star 314: HR 1679
    {"", "μ Aur", 486},  // star 315: HR 1689
    {"", "ι Lep", 445},  // star 316: HR 1696
    {"", "ρ Ori", 446},  // star 317: HR 1698
    {"", "μ Lep", 331},  // star 318: HR 1702
    {"", "κ Lep", 436},  // star 319: HR 1705
    {"Capella", "α Aur", 8},  // star 320: HR 1708
    {"Rigel", "β Ori", 12},  // star 321: HR 1713
    {"", "16 Aur", 454},  // star 322: HR 1726
    {"", "λ Aur", 471},  // star 323: HR 1729
    {"", "τ Ori", 360},  // star 324: HR 1735
    {"", "109 Tau", 494},  // star 325: HR 1739
    {"", "θ Dor", 483},  // star 326: HR 1744
    {"", "ο Col", 483},  // star 327: HR 1743
    {"", "λ Lep", 429},  // star 328: HR 1756
    {"", "", 471},  // star 329: HR 1762
    {"", "22 Ori", 473},  // star 330: HR 1765
    {"", "23 Ori", 500},  // star 331: HR 1770
    {"", "σ Aur", 499},  // star 332: HR 1773
    {"", "111 Tau", 499},  // star 333: HR 1780
    {"", "29 Ori", 414},  // star 334: HR 1784
    {"", "η Ori", 336},  // star 335: HR 1788
    {"", "ψ¹ Ori", 495},  // star 336: HR 1789
    {"Bellatrix", "γ Ori", 164},  // star 337: HR 1790
    {"Elnath", "β Tau", 165},  // star 338: HR 1791
    {"", "ψ² Ori", 459},  // star 339: HR 1811
    {"", "114 Tau", 488},  // star 340: HR 1810
    {"Nihal", "β Lep", 284},  // star 341: HR 1829
    {"", "31 Ori", 471},  // star 342: HR 1834
    {"", "32 Ori", 420},  // star 343: HR 1839
    {"", "χ Aur", 476},  // star 344: HR 1843
    {"", "119 Tau", 438},  // star 345: HR 1845
    {"Mintaka", "δ Ori", 223},  // star 346: HR 1852
    {"", "υ Ori", 462},  // star 347: HR 1855
    {"", "ε Col", 387},  // star 348: HR 1862
    {"Arneb", "α Lep", 258},  // star 349: HR 1865
    {"", "φ¹ Ori", 441},  // star 350: HR 1876
    {"Meissa", "λ Ori", 354},  // star 351: HR 1879
    {"", "", 478},  // star 352: HR 1887
    {"", "42 Ori", 459},  // star 353: HR 1892
    {"Hatysa", "ι Ori", 277},  // star 354: HR 1899
    {"Alnilam", "ε Ori", 170},  // star 355: HR 1903
    {"", "φ² Ori", 409},  // star 356: HR 1907
    {"Tianguan", "ζ Tau", 300},  // star 357: HR 1910
    {"", "β Dor", 376},  // star 358: HR 1922
    {"", "σ Ori", 381},  // star 359: HR 1931
    {"", "ω Ori", 457},  // star 360: HR 1934
    {"", "49 Ori", 480},  // star 361: HR 1937
    {"", "126 Tau", 486},  // star 362: HR 1946
    {"Alnitak", "ζ Ori", 205},  // star 363: HR 1948
    {"", "ζ Ori", 421},  // star 364: HR 1949
    {"", "", 495},  // star 365: HR 1952
    {"Phact", "α Col", 264},  // star 366: HR 1956
    {"", "51 Ori", 491},  // star 367: HR 1963
    {"", "γ Lep", 360},  // star 368: HR 1983
    {"", "τ Aur", 452},  // star 369: HR 1995
    {"", "ζ Lep", 355},  // star 370: HR 1998
    {"", "132 Tau", 486},  // star 371: HR 2002
    {"Saiph", "κ Ori", 206},  // star 372: HR 2004
    {"", "134 Tau", 491},  // star 373: HR 2010
    {"", "υ Aur", 474},  // star 374: HR 2011
    {"", "ν Aur", 397},  // star 375: HR 2012
    {"", "δ Dor", 435},  // star 376: HR 2015
    {"", "β Pic", 385},  // star 377: HR 2020
    {"", "ξ Aur", 499},  // star 378: HR 2029
    {"", "δ Lep", 381},  // star 379: HR 2035
    {"", "136 Tau", 458},  // star 380: HR 2034
    {"", "56 Ori", 478},  // star 381: HR 2037
    {"Wazn", "β Col", 312},  // star 382: HR 2040
    {"", "γ Pic", 451},  // star 383: HR 2042
    {"", "χ¹ Ori", 441},  // star 384: HR 2047
    {"", "λ Col", 487},  // star 385: HR 2056
    {"Betelgeuse", "α Ori", 50},  // star 386: HR 2061
    {"", "δ Aur", 372},  // star 387: HR 2077
    {"", "139 Tau", 482},  // star 388: HR 2084
    {"", "η Lep", 371},  // star 389: HR 2085
    {"", "ξ Col", 497},  // star 390: HR 2087
    {"Menkalinan", "β Aur", 190},  // star 391: HR 2088
    {"", "π Aur", 426},  // star 392: HR 2091
    {"Mahasim", "θ Aur", 262},  // star 393: HR 2095
    {"", "", 465},  // star 394: HR 2102
    {"", "γ Col", 436},  // star 395: HR 2106
    {"", "", 453},  // star 396: HR 2113
    {"", "η Col", 396},  // star 397: HR 2120
    {"", "μ Ori", 412},  // star 398: HR 2124
    {"", "3 Mon", 495},  // star 399: HR 2128
    {"", "χ² Ori", 463},  // star 400: HR 2135
    {"", "1 Gem", 416},  // star 401: HR 2134
    {"", "17 Lep", 493},  // star 402: HR 2148
    {"", "θ Lep", 467},  // star 403: HR 2155
    {"", "ν Ori", 442},  // star 404: HR 2159
    {"", "ξ Ori", 448},  // star 405: HR 2199
    {"", "69 Ori", 495},  // star 406: HR 2198
    {"", "", 480},  // star 407: HR 2209
    {"", "δ Pic", 481},  // star 408: HR 2212
    {"", "1 Lyn", 498},  // star 409: HR 2215
    {"Propus", "η Gem", 328},  // star 410: HR 2216
    {"", "κ Aur", 435},  // star 411: HR 2219
    {"", "γ Mon", 398},  // star 412: HR 2227
    {"", "2 Lyn", 448},  // star 413: HR 2238
    {"", "κ Col", 437},  // star 414: HR 2256
    {"", "", 490},  // star 415: HR 2275
    {"Furud", "ζ CMa", 302},  // star 416: HR 2282
    {"Tejat", "μ Gem", 288},  // star 417: HR 2286
    {"", "ψ¹ Aur", 491},  // star 418: HR 2289
    {"Mirzam", "β CMa", 198},  // star 419: HR 2294
    {"", "δ Col", 385},  // star 420: HR 2296
    {"", "ε Mon", 444},  // star 421: HR 2298
    {"Canopus", "α Car", -72},  // star 422: HR 2326
    {"", "ν Gem", 415},  // star 423: HR 2343
    {"", "β Mon", 460},  // star 424: HR 2356
    {"", "λ CMa", 448},  // star 425: HR 2361
    {"", "13 Mon", 450},  // star 426: HR 2385
    {"", "ξ¹ CMa", 433},  // star 427: HR 2387
    {"", "ξ² CMa", 454},  // star 428: HR 2414
    {"Alhena", "γ Gem", 193},  // star 429: HR 2421
    {"", "ψ² Aur", 479},  // star 430: HR 2427
    {"", "ν² CMa", 395},  // star 431: HR 2429
    {"", "", 439},  // star 432: HR 2435
    {"", "ν³ CMa", 443},  // star 433: HR 2443
    {"", "ν Pup", 317},  // star 434: HR 2451
    {"", "", 482},  // star 435: HR 2450
    {"", "15 Mon", 466},  // star 436: HR 2456
    {"", "", 493},  // star 437: HR 2462
    {"", "12 Lyn", 487},  // star 438: HR 2470
    {"Mebsuta", "ε Gem", 298},  // star 439: HR 2473
    {"", "30 Gem", 449},  // star 440: HR 2478
    {"Alzirr", "ξ Gem", 336},  // star 441: HR 2484
    {"Sirius", "α CMa", -146},  // star 442: HR 2491
    {"", "17 Mon", 477},  // star 443: HR 2503
    {"", "18 Mon", 447},  // star 444: HR 2506
    {"", "", 455},  // star 445: HR 2527
    {"", "κ CMa", 396},  // star 446: HR 2538
    {"", "θ Gem", 360},  // star 447: HR 2540
    {"", "α Pic", 327},  // star 448: HR 2550
    {"", "", 499},  // star 449: HR 2549
    {"", "τ Pup", 293},  // star 450: HR 2553
    {"", "", 440},  // star 451: HR 2554
    {"", "15 Lyn", 435},  // star 452: HR 2560
    {"", "38 Gem", 465},  // star 453: HR 2564
    {"", "15 CMa", 483},  // star 454: HR 2571
    {"", "θ CMa", 407},  // star 455: HR 2574
    {"", "ο¹ CMa", 387},  // star 456: HR 2580
    {"", "16 Lyn", 490},  // star 457: HR 2585
    {"", "π CMa", 468},  // star 458: HR 2590
    {"", "μ CMa", 500},  // star 459: HR 2593
    {"", "ι CMa", 437},  // star 460: HR 2596
    {"", "", 495},  // star 461: HR 2608
    {"Adhara", "ε CMa", 150},  // star 462: HR 2618
    {"Nganurganity", "σ CMa", 347},  // star 463: HR 2646
    {"", "19 Mon", 499},  // star 464: HR 2648
    {"Mekbuda", "ζ Gem", 379},  // star 465: HR 2650
    {"", "ο² CMa", 302},  // star 466: HR 2653
    {"Muliphein", "γ CMa", 412},  // star 467: HR 2657
    {"", "", 493},  // star 468: HR 2672
    {"Wezen", "δ CMa", 184},  // star 469: HR 2693
    {"", "τ Gem", 441},  // star 470: HR 2697
    {"", "63 Aur", 490},  // star 471: HR 2696
    {"", "20 Mon", 492},  // star 472: HR 2701
    {"", "", 483},  // star 473: HR 2702
    {"", "δ Mon", 415},  // star 474: HR 2714
    {"", "51 Gem", 500},  // star 475: HR 2717
    {"", "γ² Vol", 378},  // star 476: HR 2736
    {"", "", 449},  // star 477: HR 2740
    {"", "", 496},  // star 478: HR 2742
    {"", "27 CMa", 466},  // star 479: HR 2745
    {"", "", 489},  // star 480: HR 2746
    {"", "ω CMa", 385},  // star 481: HR 2749
    {"", "", 476},  // star 482: HR 2762
    {"", "λ Gem", 358},  // star 483: HR 2763
    {"", "", 479},  // star 484: HR 2764
    {"", "", 464},  // star 485: HR 2766
    {"", "π Pup", 270},  // star 486: HR 2773
    {"Wasat", "δ Gem", 353},  // star 487: HR 2777
    {"", "29 CMa", 498},  // star 488: HR 2781
    {"", "τ CMa", 440},  // star 489: HR 2782
    {"", "", 466},  // star 490: HR 2787
    {"", "δ Vol", 398},  // star 491: HR 2803
    {"", "", 496},  // star 492: HR 2812
    {"", "21 Lyn", 464},  // star 493: HR 2818
    {"", "ι Gem", 379},  // star 494: HR 2821
    {"Aludra", "η CMa", 245},  // star 495: HR 2827
    {"", "ε CMi", 499},  // star 496: HR 2828
    {"Gomeisa", "β CMi", 290},  // star 497: HR 2845
    {"", "ρ Gem", 418},  // star 498: HR 2852
    {"", "γ CMi", 432},  // star 499: HR 2854
    {"", "6 CMi", 454},  // star 500: HR 2864
    {"", "", 485},  // star 501: HR 2874
    {"", "σ Pup", 325},  // star 502: HR 2878
    {"", "", 465},  // star 503: HR 2881
    {"", "α Gem", 288},  // star 504: HR 2890
    {"Castor", "α Gem", 198},  // star 505: HR 2891
    {"", "", 497},  // star 506: HR 2902
    {"", "υ Gem", 406},  // star 507: HR 2905
    {"", "", 445},  // star 508: HR 2906
    {"", "", 464},  // star 509: HR 2922
    {"Jishui", "ο Gem", 490},  // star 510: HR 2930
    {"", "", 494},  // star 511: HR 2934
    {"", "", 453},  // star 512: HR 2937
    {"Procyon", "α CMi", 38},  // star 513: HR 2943
    {"", "", 470},  // star 514: HR 2944
    {"", "24 Lyn", 499},  // star 515: HR 2946
    {"", "", 450},  // star 516: HR 2948
    {"", "", 462},  // star 517: HR 2949
    {"", "", 494},  // star 518: HR 2959
    {"", "", 484},  // star 519: HR 2961
    {"", "α Mon", 393},  // star 520: HR 2970
    {"", "σ Gem", 428},  // star 521: HR 2973
    {"", "κ Gem", 357},  // star 522: HR 2985
    {"Pollux", "β Gem", 114},  // star 523: HR 2990
    {"", "1 Pup", 459},  // star 524: HR 2993
    {"", "3 Pup", 396},  // star 525: HR 2996
    {"", "81 Gem", 488},  // star 526: HR 3003
    {"", "", 361},  // star 527: HR 3017
    {"", "ζ Vol", 395},  // star 528: HR 3024
    {"", "ο Pup", 450},  // star 529: HR 3034
    {"Azmidi", "ξ Pup", 334},  // star 530: HR 3045
    {"", "", 471},  // star 531: HR 3046
    {"", "", 411},  // star 532: HR 3055
    {"", "φ Gem", 497},  // star 533: HR 3067
    {"", "", 373},  // star 534: HR 3080
    {"", "", 449},  // star 535: HR 3084
    {"", "", 463},  // star 536: HR 3089
    {"", "", 424},  // star 537: HR 3090
    {"", "11 Pup", 420},  // star 538: HR 3102
    {"", "", 479},  // star 539: HR 3113
    {"", "χ Car", 347},  // star 540: HR 3117
    {"", "27 Mon", 493},  // star 541: HR 3122
    {"", "", 441},  // star 542: HR 3129
    {"", "", 461},  // star 543: HR 3131
    {"", "28 Mon", 468},  // star 544: HR 3141
    {"", "", 439},  // star 545: HR 3145
    {"", "χ Gem", 494},  // star 546: HR 3149
    {"", "", 482},  // star 547: HR 3159
    {"Naos", "ζ Pup", 225},  // star 548: HR 3165
    {"", "27 Lyn", 484},  // star 549: HR 3173
    {"Tureis", "ρ Pup", 281},  // star 550: HR 3185
    {"", "ζ Mon", 434},  // star 551: HR 3188
    {"", "16 Pup", 440},  // star 552: HR 3192
    {"", "γ¹ Vel", 427},  // star 553: HR 3206
    {"", "γ² Vel", 178},  // star 554: HR 3207
    {"", "19 Pup", 472},  // star 555: HR 3211
    {"", "", 476},  // star 556: HR 3220
    {"", "ε Vol", 435},  // star 557: HR 3223
    {"", "", 445},  // star 558: HR 3225
    {"", "", 475},  // star 559: HR 3226
    {"", "20 Pup", 499},  // star 560: HR 3229
    {"", "", 478},  // star 561: HR 3237
    {"", "", 444},  // star 562: HR 3243
    {"Tarf", "β Cnc", 352},  // star 563: HR 3249
    {"", "", 445},  // star 564: HR 3270
    {"Alsciaukat", "31 Lyn", 425},  // star 565: HR 3275
    {"", "", 483},  // star 566: HR 3282
    {"", "", 482},  // star 567: HR 3294
    {"Avior", "ε Car", 186},  // star 568: HR 3307
    {"", "", 390},  // star 569: HR 3314
    {"", "α Cha", 407},  // star 570: HR 3318
    {"Muscida", "ο UMa", 336},  // star 571: HR 3323
    {"", "θ Cha", 435},  // star 572: HR 3340
    {"", "β Vol", 377},  // star 573: HR 3347
    {"", "", 499},  // star 574: HR 3359
    {"", "π² UMa", 460},  // star 575: HR 3403
    {"", "δ Hya", 416},  // star 576: HR 3410
    {"", "", 486},  // star 577: HR 3414
    {"Minchir", "σ Hya", 444},  // star 578: HR 3418
    {"", "", 414},  // star 579: HR 3426
    {"", "6 Hya", 498},  // star 580: HR 3431
    {"", "ζ Pyx", 489},  // star 581: HR 3433
    {"", "β Pyx", 397},  // star 582: HR 3438
    {"", "9 Hya", 488},  // star 583: HR 3441
    {"", "", 384},  // star 584: HR 3445
    {"", "", 362},  // star 585: HR 3447
    {"Asellus Borealis", "γ Cnc", 466},  // star 586: HR 3449
    {"", "", 477},  // star 587: HR 3452
    {"", "η Hya", 430},  // star 588: HR 3454
    {"", "", 433},  // star 589: HR 3457
    {"", "", 462},  // star 590: HR 3459
    {"Asellus Australis", "δ Cnc", 394},  // star 591: HR 3461
    {"", "", 486},  // star 592: HR 3467
    {"", "α Pyx", 368},  // star 593: HR 3468
    {"", "ι Cnc", 402},  // star 594: HR 3475
    {"", "", 407},  // star 595: HR 3477
    {"Ashlesha", "ε Hya", 338},  // star 596: HR 3482
    {"", "12 Hya", 432},  // star 597: HR 3484
    {"Alsephina", "δ Vel", 196},  // star 598: HR 3485
    {"", "", 391},  // star 599: HR 3487
    {"", "ρ Hya", 436},  // star 600: HR 3492
    {"", "", 449},  // star 601: HR 3498
    {"", "γ Pyx", 401},  // star 602: HR 3518
    {"", "", 493},  // star 603: HR 3520
    {"", "ζ Hya", 311},  // star 604: HR 3547
    {"", "δ Pyx", 489},  // star 605: HR 3556
    {"Talitha", "ι UMa", 314},  // star 606: HR 3569
    {"", "", 384},  // star 607: HR 3571
    {"Acubens", "α Cnc", 425},  // star 608: HR 3572
    {"", "", 469},  // star 609: HR 3574
    {"", "ρ UMa", 476},  // star 610: HR 3576
    {"", "", 397},  // star 611: HR 3579
    {"", "", 492},  // star 612: HR 3582
    {"", "", 445},  // star 613: HR 3591
    {"Alkaphrah", "κ UMa", 360},  // star 614: HR 3594
    {"", "", 456},  // star 615: HR 3612
    {"", "", 375},  // star 616: HR 3614
    {"", "ω Hya", 497},  // star 617: HR 3613
    {"", "α Vol", 400},  // star 618: HR 3615
    {"", "σ² UMa", 480},  // star 619: HR 3616
    {"", "15 UMa", 448},  // star 620: HR 3619
    {"", "τ UMa", 467},  // star 621: HR 3624
    {"", "κ Pyx", 458},  // star 622: HR 3628
    {"Suhail", "λ Vel", 221},  // star 623: HR 3634
    {"", "", 471},  // star 624: HR 3642
    {"", "", 448},  // star 625: HR 3643
    {"", "", 500},  // star 626: HR 3654
    {"", "", 344},  // star 627: HR 3659
    {"", "18 UMa", 483},  // star 628: HR 3662
    {"", "", 397},  // star 629: HR 3663
    {"", "θ Hya", 388},  // star 630: HR 3665
    {"", "", 494},  // star 631: HR 3682
    {"", "", 462},  // star 632: HR 3684
    {"Miaplacidus", "β Car", 168},  // star 633: HR 3685
    {"", "38 Lyn", 382},  // star 634: HR 3690
    {"", "", 434},  // star 635: HR 3696
    {"Aspidiske", "ι Car", 225},  // star 636: HR 3699
    {"", "26 Hya", 479},  // star 637: HR 3706
    {"", "α Lyn", 313},  // star 638: HR 3705
    {"", "27 Hya", 480},  // star 639: HR 3709
    {"", "θ Pyx", 472},  // star 640: HR 3718
    {"", "", 481},  // star 641: HR 3728
    {"", "κ Leo", 446},  // star 642: HR 3731
    {"", "λ Pyx", 469},  // star 643: HR 3733
    {"Markeb", "κ Vel", 250},  // star 644: HR 3734
    {"Alphard", "α Hya", 198},  // star 645: HR 3748
    {"", "", 469},  // star 646: HR 3749
    {"", "", 429},  // star 647: HR 3751
    {"", "23 UMa", 367},  // star 648: HR 3757
    {"", "τ¹ Hya", 460},  // star 649: HR 3759
    {"", "ε Ant", 451},  // star 650: HR 3765
    {"", "24 UMa", 456},  // star 651: HR 3771
    {"Alterf", "λ Leo", 431},  // star 652: HR 3773
    {"", "θ UMa", 317},  // star 653: HR 3775
    {"", "ξ Leo", 497},  // star 654: HR 3782
    {"", "ψ Vel", 360},  // star 655: HR 3786
    {"", "τ² Hya", 457},  // star 656: HR 3787
    {"", "26 UMa", 450},  // star 657: HR 3799
    {"", "10 LMi", 455},  // star 658: HR 3800
    {"", "", 313},  // star 659: HR 3803
    {"", "", 481},  // star 660: HR 3809
    {"", "", 408},  // star 661: HR 3825
    {"", "10 Leo", 500},  // star 662: HR 3827
    {"", "", 468},  // star 663: HR 3834
    {"", "", 435},  // star 664: HR 3836
    {"Ukdah", "ι Hya", 391},  // star 665: HR 3845
    {"Subra", "ο Leo", 352},  // star 666: HR 3852
    {"", "", 452},  // star 667: HR 3856
    {"", "", 477},  // star 668: HR 3858
    {"", "", 494},  // star 669: HR 3862
    {"", "θ Ant", 479},  // star 670: HR 3871
    {"", "ε Leo", 298},  // star 671: HR 3873
    {"", "", 369},  // star 672: HR 3884
    {"", "υ UMa", 380},  // star 673: HR 3888
    {"", "υ Car", 301},  // star 674: HR 3890
    {"", "φ UMa", 459},  // star 675: HR 3894
    {"Zhang", "υ¹ Hya", 412},  // star 676: HR 3903
    {"Rasalas", "μ Leo", 388},  // star 677: HR 3905
    {"", "", 458},  // star 678: HR 3912
    {"", "", 488},  // star 679: HR 3919
    {"Felis", "", 494},  // star 680: HR 3923
    {"", "φ Vel", 354},  // star 681: HR 3940
    {"", "π Leo", 470},  // star 682: HR 3950
    {"", "υ² Hya", 460},  // star 683: HR 3970
    {"", "21 LMi", 448},  // star 684: HR 3974
    {"", "η Leo", 352},  // star 685: HR 3975
    {"", "31 Leo", 437},  // star 686: HR 3980
    {"", "α Sex", 449},  // star 687: HR 3981
    {"Regulus", "α Leo", 135},  // star 688: HR 3982
    {"", "", 486},  // star 689: HR 3990
    {"", "λ Hya", 361},  // star 690: HR 3994
    {"", "", 385},  // star 691: HR 4023
    {"Tania Borealis", "λ UMa", 345},  // star 692: HR 4033
    {"Adhafera", "ζ Leo", 344},  // star 693: HR 4031
    {"", "ω Car", 332},  // star 694: HR 4037
    {"", "", 340},  // star 695: HR 4050
    {"", "40 Leo", 479},  // star 696: HR 4054
    {"Algieba", "γ¹ Leo", 261},  // star 697: HR 4057
    {"", "γ² Leo", 380},  // star 698: HR 4058
    {"", "", 457},  // star 699: HR 4063
    {"Tania Australis", "μ UMa", 305},  // star 700: HR 4069
    {"", "", 497},  // star 701: HR 4072
    {"", "", 450},  // star 702: HR 4074
    {"", "", 483},  // star 703: HR 4080
    {"", "", 499},  // star 704: HR 4089
    {"", "30 LMi", 474},  // star 705: HR 4090
    {"", "μ Hya", 381},  // star 706: HR 4094
    {"", "β LMi", 421},  // star 707: HR 4100
    {"", "", 400},  // star 708: HR 4102
    {"", "α Ant", 425},  // star 709: HR 4104
    {"", "", 466},  // star 710: HR 4110
    {"", "", 382},  // star 711: HR 4114
    {"", "36 UMa", 484},  // star 712: HR 4112
    {"", "", 484},  // star 713: HR 4126
    {"", "", 475},  // star 714: HR 4132
    {"", "", 489},  // star 715: HR 4134
    {"", "ρ Leo", 385},  // star 716: HR 4133
    {"", "", 474},  // star 717: HR 4138
    {"", "", 332},  // star 718: HR 4140
    {"", "", 493},  // star 719: HR 4142
    {"", "", 445},  // star 720: HR 4159
    {"", "", 489},  // star 721: HR 4162
    {"", "", 482},  // star 722: HR 4163
    {"", "37 LMi", 471},  // star 723: HR 4166
    {"", "", 384},  // star 724: HR 4167
    {"", "φ³ Hya", 491},  // star 725: HR 4171
    {"", "γ Cha", 411},  // star 726: HR 4174
    {"", "", 466},  // star 727: HR 4177
    {"", "", 428},  // star 728: HR 4180
    {"", "", 500},  // star 729: HR 4181
    {"", "", 482},  // star 730: HR 4196
    {"", "θ Car", 276},  // star 731: HR 4199
    {"", "", 457},  // star 732: HR 4200
    {"", "", 482},  // star 733: HR 4205
    {"", "μ Vel", 269},  // star 734: HR 4216
    {"", "", 485},  // star 735: HR 4222
    {"", "ν Hya", 311},  // star 736: HR 4232
    {"", "δ² Cha", 445},  // star 737: HR 4234
    {"Praecipua", "46 LMi", 383},  // star 738: HR 4247
    {"", "ω UMa", 471},  // star 739: HR 4248
    {"", "", 378},  // star 740: HR 4257
    {"", "54 Leo", 450},  // star 741: HR 4259
    {"", "ι Ant", 460},  // star 742: HR 4273
    {"Alkes", "α Crt", 408},  // star 743: HR 4287
    {"", "58 Leo", 484},  // star 744: HR 4291
    {"", "", 439},  // star 745: HR 4293
    {"", "59 Leo", 499},  // star 746: HR 4294
    {"Merak", "β UMa", 237},  // star 747: HR 4295
    {"", "61 Leo", 474},  // star 748: HR 4299
    {"", "60 Leo", 442},  // star 749: HR 4300
    {"Dubhe", "α UMa", 179},  // star 750: HR 4301
    {"", "χ Leo", 463},  // star 751: HR 4310
    {"", "χ¹ Hya", 494},  // star 752: HR 4314
    {"", "", 461},  // star 753: HR 4325
    {"", "ψ UMa", 301},  // star 754: HR 4335
    {"", "", 391},  // star 755: HR 4337
    {"", "β Crt", 448},  // star 756: HR 4343
    {"", "", 460},  // star 757: HR 4352
    {"Zosma", "δ Leo", 256},  // star 758: HR 4357
    {"Chertan", "θ Leo", 334},  // star 759: HR 4359
    {"", "72 Leo", 463},  // star 760: HR 4362
    {"", "φ Leo", 447},  // star 761: HR 4368
    {"", "ξ UMa", 487},  // star 762: HR 4374
    {"Alula Australis", "ξ UMa", 441},  // star 763: HR 4375
    {"Alula Borealis", "ν UMa", 348},  // star 764: HR 4377
    {"", "55 UMa", 478},  // star 765: HR 4380
    {"", "δ Crt", 356},  // star 766: HR 4382
    {"", "σ Leo", 405},  // star 767: HR 4386
    {"", "π Cen", 389},  // star 768: HR 4390
    {"", "56 UMa", 499},  // star 769: HR 4392
    {"", "", 500},  // star 770: HR 4396
    {"", "ι Leo", 394},  // star 771: HR 4399
    {"", "ε Crt", 483},  // star 772: HR 4402
    {"", "γ Crt", 408},  // star 773: HR 4405
    {"", "τ Leo", 495},  // star 774: HR 4418
    {"", "87 Leo", 477},  // star 775: HR 4432
    {"Giausar", "λ Dra", 384},  // star 776: HR 4434
    {"", "ξ Hya", 354},  // star 777: HR 4450
    {"", "", 462},  // star 778: HR 4460
    {"", "λ Cen", 313},  // star 779: HR 4467
    {"", "θ Crt", 470},  // star 780: HR 4468
    {"", "υ Leo", 430},  // star 781: HR 4471
    {"", "ο Hya", 470},  // star 782: HR 4494
    {"", "", 494},  // star 783: HR 4499
    {"", "ζ Crt", 473},  // star 784: HR 4514
    {"", "ξ Vir", 485},  // star 785: HR 4515
    {"", "ν Vir", 403},  // star 786: HR 4517
    {"Taiyangshou", "χ UMa", 371},  // star 787: HR 4518
    {"", "λ Mus", 364},  // star 788: HR 4520
    {"", "", 411},  // star 789: HR 4522
    {"", "", 491},  // star 790: HR 4523
    {"", "93 Leo", 453},  // star 791: HR 4527
    {"", "μ Mus", 472},  // star 792: HR 4530
    {"Denebola", "β Leo", 214},  // star 793: HR 4534
    {"", "", 432},  // star 794: HR 4537
    {"", "", 497},  // star 795: HR 4538
    {"Zavijava", "β Vir", 361},  // star 796: HR 4540
    {"", "", 446},  // star 797: HR 4546
    {"", "", 490},  // star 798: HR 4549
    {"", "β Hya", 428},  // star 799: HR 4552
    {"Phecda", "γ UMa", 244},  // star 800: HR 4554
    {"", "ε Cha", 491},  // star 801: HR 4583
    {"", "π Vir", 466},  // star 802: HR 4589
    {"", "θ¹ Cru", 433},  // star 803: HR 4599
    {"", "θ² Cru", 472},  // star 804: HR 4603
    {"", "ο Vir", 412},  // star 805: HR 4608
    {"", "η Cru", 415},  // star 806: HR 4616
    {"", "", 447},  // star 807: HR 4618
    {"", "δ Cen", 260},  // star 808: HR 4621
    {"Alchiba", "α Crv", 402},  // star 809: HR 4623
    {"", "ε Crv", 300},  // star 810: HR 4630
    {"", "ρ Cen", 396},  // star 811: HR 4638
    {"Imai", "δ Cru", 280},  // star 812: HR 4656
    {"Megrez", "δ UMa", 331},  // star 813: HR 4660
    {"Gienah", "γ Crv", 259},  // star 814: HR 4662
    {"", "7 Com", 495},  // star 815: HR 4667
    {"", "ε Mus", 411},  // star 816: HR 4671
    {"", "β Cha", 426},  // star 817: HR 4674
    {"", "ζ Cru", 404},  // star 818: HR 4679
    {"Zaniah", "η Vir", 389},  // star 819: HR 4689
    {"", "16 Vir", 496},  // star 820: HR 4695
    {"", "11 Com", 474},  // star 821: HR 4697
    {"Ginan", "ε Cru", 359},  // star 822: HR 4700
    {"", "12 Com", 481},  // star 823: HR 4707
    {"", "5 CVn", 480},  // star 824: HR 4716
    {"", "", 486},  // star 825: HR 4729
    {"Acrux", "α¹ Cru", 133},  // star 826: HR 4730
    {"", "α² Cru", 173},  // star 827: HR 4731
    {"", "", 482},  // star 828: HR 4732
    {"", "14 Com", 495},  // star 829: HR 4733
    {"", "γ Com", 436},  // star 830: HR 4737
    {"", "σ Cen", 391},  // star 831: HR 4743
    {"Algorab", "δ Crv", 295},  // star 832: HR 4757
    {"Gacrux", "γ Cru", 163},  // star 833: HR 4763
    {"", "4 Dra", 495},  // star 834: HR 4765
    {"", "γ Mus", 387},  // star 835: HR 4773
    {"", "η Crv", 431},  // star 836: HR 4775
    {"Chara", "β CVn", 426},  // star 837: HR 4785
    {"Kraz", "β Crv", 265},  // star 838: HR 4786
    {"", "κ Dra", 387},  // star 839: HR 4787
    {"", "23 Com", 481},  // star 840: HR 4789
    {"", "6 Dra", 494},  // star 841: HR 4795
    {"", "α Mus", 269},  // star 842: HR 4798
    {"", "τ Cen", 386},  // star 843: HR 4802
    {"", "χ Vir", 466},  // star 844: HR 4813
    {"", "", 464},  // star 845: HR 4817
    {"", "γ Cen", 217},  // star 846: HR 4819
    {"", "", 493},  // star 847: HR 4823
    {"Porrima", "γ Vir", 365},  // star 848: HR 4825
    {"", "γ Vir", 368},  // star 849: HR 4826
    {"", "ρ Vir", 488},  // star 850: HR 4828
    {"", "", 466},  // star 851: HR 4831
    {"", "ι Cru", 469},  // star 852: HR 4842
    {"", "β Mus", 305},  // star 853: HR 4844
    {"La Superba", "", 499},  // star 854: HR 4846
    {"", "", 465},  // star 855: HR 4848
    {"Mimosa", "β Cru", 125},  // star 856: HR 4853
    {"", "", 491},  // star 857: HR 4874
    {"", "31 Com", 494},  // star 858: HR 4883
    {"", "", 433},  // star 859: HR 4888
    {"", "", 427},  // star 860: HR 4889
    {"", "35 Com", 490},  // star 861: HR 4894
    {"", "λ Cru", 462},  // star 862: HR 4897
    {"", "μ¹ Cru", 403},  // star 863: HR 4898
    {"", "ψ Vir", 479},  // star 864: HR 4902
    {"Alioth", "ε UMa", 177},  // star 865: HR 4905
    {"Minelauva", "δ Vir", 338},  // star 866: HR 4910
    {"Cor Caroli", "α² CVn", 290},  // star 867: HR 4915
    {"", "36 Com", 478},  // star 868: HR 4920
    {"", "δ Mus", 362},  // star 869: HR 4923
    {"", "37 Com", 490},  // star 870: HR 4924
    {"", "78 UMa", 493},  // star 871: HR 4931
    {"Vindemiatrix", "ε Vir", 283},  // star 872: HR 4932
    {"", "ξ¹ Cen", 485},  // star 873: HR 4933
    {"", "", 471},  // star 874: HR 4940
    {"", "ξ² Cen", 427},  // star 875: HR 4942
    {"", "41 Com", 480},  // star 876: HR 4954
    {"", "ψ Hya", 495},  // star 877: HR 4958
    {"", "θ Vir", 438},  // star 878: HR 4963
    {"", "", 460},  // star 879: HR 4975
    {"", "", 485},  // star 880: HR 4979
    {"", "β Com", 426},  // star 881: HR 4983
    {"", "", 492},  // star 882: HR 4989
    {"", "η Mus", 480},  // star 883: HR 4993
    {"", "", 492},  // star 884: HR 4997
    {"", "", 487},  // star 885: HR 5002
    {"", "σ Vir", 480},  // star 886: HR 5015
    {"", "20 CVn", 473},  // star 887: HR 5017
    {"", "61 Vir", 474},  // star 888: HR 5019
    {"", "γ Hya", 300},  // star 889: HR 5020
    {"", "ι Cen", 275},  // star 890: HR 5028
    {"", "", 453},  // star 891: HR 5035
    {"", "", 453},  // star 892: HR 5041
    {"Mizar", "ζ UMa", 227},  // star 893: HR 5054
    {"", "ζ UMa", 395},  // star 894: HR 5055
    {"Spica", "α Vir", 98},  // star 895: HR 5056
    {"Alcor", "80 UMa", 401},  // star 896: HR 5062
    {"", "69 Vir", 476},  // star 897: HR 5068
    {"", "70 Vir", 498},  // star 898: HR 5072
    {"", "", 497},  // star 899: HR 5080
    {"", "", 388},  // star 900: HR 5089
    {"", "74 Vir", 469},  // star 901: HR 5095
    {"", "78 Vir", 494},  // star 902: HR 5105
    {"Heze", "ζ Vir", 337},  // star 903: HR 5107
    {"", "", 498},  // star 904: HR 5110
    {"", "24 CVn", 470},  // star 905: HR 5112
    {"", "25 CVn", 482},  // star 906: HR 5127
    {"", "ε Cen", 230},  // star 907: HR 5132
    {"", "83 UMa", 466},  // star 908: HR 5154
    {"", "1 Cen", 423},  // star 909: HR 5168
    {"", "", 465},  // star 910: HR 5172
    {"", "τ Boo", 450},  // star 911: HR 5185
    {"", "ν Cen", 341},  // star 912: HR 5190
    {"", "μ Cen", 304},  // star 913: HR 5193
    {"Alkaid", "η UMa", 186},  // star 914: HR 5191
    {"", "2 Cen", 419},  // star 915: HR 5192
    {"", "89 Vir", 497},  // star 916: HR 5196
    {"", "υ Boo", 407},  // star 917: HR 5200
    {"", "6 Boo", 491},  // star 918: HR 5201
    {"", "3 Cen", 456},  // star 919: HR 5210
    {"", "", 474},  // star 920: HR 5219
    {"", "4 Cen", 473},  // star 921: HR 5221
    {"", "10 Dra", 465},  // star 922: HR 5226
    {"", "ζ Cen", 255},  // star 923: HR 5231
    {"Muphrid", "η Boo", 268},  // star 924: HR 5235
    {"", "", 471},  // star 925: HR 5241
    {"", "φ Cen", 383},  // star 926: HR 5248
    {"", "υ¹ Cen", 387},  // star 927: HR 5249
    {"", "υ² Cen", 434},  // star 928: HR 5260
    {"", "τ Vir", 426},  // star 929: HR 5264
    {"Hadar", "β Cen", 61},  // star 930: HR 5267
    {"", "χ Cen", 436},  // star 931: HR 5285
    {"", "π Hya", 327},  // star 932: HR 5287
    {"Menkent", "θ Cen", 206},  // star 933: HR 5288
    {"Thuban", "α Dra", 365},  // star 934: HR 5291
    {"", "", 475},  // star 935: HR 5297
    {"", "", 491},  // star 936: HR 5301
    {"", "η Aps", 491},  // star 937: HR 5303
    {"", "12 Boo", 483},  // star 938: HR 5304
    {"Kang", "κ Vir", 419},  // star 939: HR 5315
    {"", "4 UMi", 482},  // star 940: HR 5321
    {"", "κ² Boo", 454},  // star 941: HR 5329
    {"Syrma", "ι Vir", 408},  // star 942: HR 5338
    {"", "δ Oct", 432},  // star 943: HR 5339
    {"Arcturus", "α Boo", -4},  // star 944: HR 5340
    {"Xuange", "λ Boo", 418},  // star 945: HR 5351
    {"", "ι Boo", 475},  // star 946: HR 5350
    {"", "ι Lup", 355},  // star 947: HR 5354
    {"", "", 433},  // star 948: HR 5358
    {"Khambalia", "λ Vir", 452},  // star 949: HR 5359
    {"", "", 481},  // star 950: HR 5361
    {"", "", 477},  // star 951: HR 5364
    {"", "ψ Cen", 405},  // star 952: HR 5367
    {"", "20 Boo", 486},  // star 953: HR 5370
    {"", "", 492},  // star 954: HR 5371
    {"", "", 442},  // star 955: HR 5378
    {"", "51 Hya", 477},  // star 956: HR 5381
    {"", "τ¹ Lup", 456},  // star 957: HR 5395
    {"", "τ² Lup", 435},  // star 958: HR 5396
    {"", "θ Boo", 405},  // star 959: HR 5404
    {"", "52 Hya", 497},  // star 960: HR 5407
    {"Elgafar", "φ Vir", 481},  // star 961: HR 5409
    {"", "σ Lup", 442},  // star 962: HR 5425
    {"", "ρ Boo", 358},  // star 963: HR 5429
    {"", "5 UMi", 425},  // star 964: HR 5430
    {"Seginus", "γ Boo", 303},  // star 965: HR 5435
    {"", "η Cen", 231},  // star 966: HR 5440
    {"", "σ Boo", 446},  // star 967: HR 5447
    {"", "ρ Lup", 405},  // star 968: HR 5453
    {"Rigil Kentaurus", "α¹ Cen", -1},  // star 969: HR 5459
    {"Toliman", "α² Cen", 133},  // star 970: HR 5460
    {"", "α Cir", 319},  // star 971: HR 5463
    {"", "α Lup", 230},  // star 972: HR 5469
    {"", "α Aps", 383},  // star 973: HR 5470
    {"", "", 400},  // star 974: HR 5471
    {"", "π¹ Boo", 494},  // star 975: HR 5475
    {"", "ζ Boo", 483},  // star 976: HR 5477
    {"", "ζ Boo", 443},  // star 977: HR 5478
    {"", "31 Boo", 486},  // star 978: HR 5480
    {"", "", 405},  // star 979: HR 5485
    {"", "μ Vir", 388},  // star 980: HR 5487
    {"", "", 492},  // star 981: HR 5489
    {"", "34 Boo", 481},  // star 982: HR 5490
    {"", "54 Hya", 494},  // star 983: HR 5497
    {"", "ο Boo", 460},  // star 984: HR 5502
    {"Izar", "ε Boo", 270},  // star 985: HR 5506
    {"", "109 Vir", 372},  // star 986: HR 5511
    {"", "58 Hya", 441},  // star 987: HR 5526
    {"", "ο Lup", 432},  // star 988: HR 5528
    {"Zubenelgenubi", "α² Lib", 275},  // star 989: HR 5531
    {"", "11 Lib", 494},  // star 990: HR 5535
    {"", "ξ Boo", 455},  // star 991: HR 5544
    {"Kochab", "β UMi", 208},  // star 992: HR 5563
    {"", "16 Lib", 449},  // star 993: HR 5570
    {"", "β Lup", 268},  // star 994: HR 5571
    {"", "κ Cen", 313},  // star 995: HR 5576
    {"", "δ Lib", 492},  // star 996: HR 5586
    {"", "", 460},  // star 997: HR 5589
    {"", "ω Boo", 481},  // star 998: HR 5600
    {"", "110 Vir", 440},  // star 999: HR 5601
    {"Nekkar", "β Boo", 350},  // star 1000: HR 5602
    {"Brachium", "σ Lib", 329},  // star 1001: HR 5603
    {"", "π Lup", 472},  // star 1002: HR 5605
    {"", "π Lup", 482},  // star 1003: HR 5606
    {"", "ψ Boo", 454},  // star 1004: HR 5616
    {"", "44 Boo", 476},  // star 1005: HR 5618
    {"", "λ Lup", 405},  // star 1006: HR 5626
    {"", "45 Boo", 493},  // star 1007: HR 5634
    {"", "κ¹ Lup", 387},  // star 1008: HR 5646
    {"", "ζ Lup", 341},  // star 1009: HR 5649
    {"", "", 482},  // star 1010: HR 5651
    {"", "ι¹ Lib", 454},  // star 1011: HR 5652
    {"", "1 Lup", 491},  // star 1012: HR 5660
    {"", "ε Cir", 486},  // star 1013: HR 5666
    {"", "γ TrA", 289},  // star 1014: HR 5671
    {"", "β Cir", 407},  // star 1015: HR 5670
    {"", "δ Boo", 347},  // star 1016: HR 5681
    {"", "μ Lup", 427},  // star 1017: HR 5683
    {"Zubeneschamali", "β Lib", 261},  // star 1018: HR 5685
    {"", "2 Lup", 434},  // star 1019: HR 5686
    {"", "δ Lup", 322},  // star 1020: HR 5695
    {"", "γ Cir", 451},  // star 1021: HR 5704
    {"", "φ¹ Lup", 356},  // star 1022: HR 5705
    {"", "ε Lup", 337},  // star 1023: HR 5708
    {"", "φ² Lup", 454},  // star 1024: HR 5712
    {"", "ε Lib", 494},  // star 1025: HR 5723
    {"", "", 460},  // star 1026: HR 5724
    {"Alkalurops", "μ¹ Boo", 431},  // star 1027: HR 5733
    {"Pherkad", "γ UMi", 305},  // star 1028: HR 5735
    {"Edasich", "ι Dra", 329},  // star 1029: HR 5744
    {"Nusakan", "β CrB", 368},  // star 1030: HR 5747
    {"", "ε TrA", 411},  // star 1031: HR 5771
    {"", "γ Lup", 278},  // star 1032: HR 5776
    {"", "37 Lib", 462},  // star 1033: HR 5777
    {"", "θ CrB", 414},  // star 1034: HR 5778
    {"", "", 454},  // star 1035: HR 5781
    {"Zubenelhakrabi", "γ Lib", 391},  // star 1036: HR 5787
    {"", "δ Ser", 380},  // star 1037: HR 5788
    {"", "δ Ser", 380},  // star 1038: HR 5789
    {"Alphecca", "α CrB", 223},  // star 1039: HR 5793
    {"", "υ Lib", 358},  // star 1040: HR 5794
    {"", "ω Lup", 433},  // star 1041: HR 5797
    {"", "τ Lib", 366},  // star 1042: HR 5812
    {"", "ψ¹ Lup", 467},  // star 1043: HR 5820
    {"", "", 464},  // star 1044: HR 5825
    {"", "42 Lib", 496},  // star 1045: HR 5824
    {"", "θ UMi", 496},  // star 1046: HR 5826
    {"", "κ Lib", 474},  // star 1047: HR 5838
    {"", "ψ² Lup", 475},  // star 1048: HR 5839
    {"", "ι Ser", 452},  // star 1049: HR 5842
    {"", "γ CrB", 384},  // star 1050: HR 5849
    {"Unukalhai", "α Ser", 265},  // star 1051: HR 5854
    {"", "β Ser", 367},  // star 1052: HR 5867
    {"", "λ Ser", 443},  // star 1053: HR 5868
    {"Gudja", "κ Ser", 409},  // star 1054: HR 5879
    {"", "μ Ser", 353},  // star 1055: HR 5881
    {"", "χ Lup", 395},  // star 1056: HR 5883
    {"", "1 Sco", 464},  // star 1057: HR 5885
    {"", "δ CrB", 463},  // star 1058: HR 5889
    {"", "ε Ser", 371},  // star 1059: HR 5892
    {"", "β TrA", 285},  // star 1060: HR 5897
    {"", "ρ Ser", 476},  // star 1061: HR 5899
    {"", "κ CrB", 482},  // star 1062: HR 5901
    {"", "2 Sco", 459},  // star 1063: HR 5904
    {"", "ζ UMi", 432},  // star 1064: HR 5903
    {"", "θ Lib", 415},  // star 1065: HR 5908
    {"", "χ Her", 462},  // star 1066: HR 5914
    {"Iklil", "ρ Sco", 388},  // star 1067: HR 5928
    {"", "γ Ser", 385},  // star 1068: HR 5933
    {"", "48 Lib", 488},  // star 1069: HR 5941
    {"", "", 499},  // star 1070: HR 5943
    {"Fang", "π Sco", 289},  // star 1071: HR 5944
    {"", "ε CrB", 415},  // star 1072: HR 5947
    {"", "η Lup", 341},  // star 1073: HR 5948
    {"Dschubba", "δ Sco", 232},  // star 1074: HR 5953
    {"", "", 200},  // star 1075: HR 5958
    {"", "ι¹ Nor", 463},  // star 1076: HR 5961
    {"", "", 495},  // star 1077: HR 5960
    {"", "η Nor", 465},  // star 1078: HR 5962
    {"", "", 489},  // star 1079: HR 5967
    {"", "ι CrB", 499},  // star 1080: HR 5971
    {"", "π Ser", 483},  // star 1081: HR 5972
    {"", "ξ Sco", 477},  // star 1082: HR 5978
    {"", "δ Nor", 472},  // star 1083: HR 5980
    {"Acrab", "β¹ Sco", 262},  // star 1084: HR 5984
    {"", "β² Sco", 492},  // star 1085: HR 5985
    {"", "υ Her", 476},  // star 1086: HR 5982
    {"", "θ Dra", 401},  // star 1087: HR 5986
    {"", "θ Lup", 423},  // star 1088: HR 5987
    {"", "ω¹ Sco", 396},  // star 1089: HR 5993
    {"", "ω² Sco", 432},  // star 1090: HR 5997
    {"", "τ CrB", 476},  // star 1091: HR 6018
    {"", "δ¹ Aps", 468},  // star 1092: HR 6020
    {"", "κ Nor", 494},  // star 1093: HR 6024
    {"", "φ Her", 426},  // star 1094: HR 6023
    {"", "13 Sco", 459},  // star 1095: HR 6028
    {"Jabbah", "ν Sco", 401},  // star 1096: HR 6027
    {"", "δ TrA", 385},  // star 1097: HR 6030
    {"", "ψ Sco", 494},  // star 1098: HR 6031
    {"Yed Prior", "δ Oph", 274},  // star 1099: HR 6056
    {"", "γ¹ Nor", 499},  // star 1100: HR 6058
    {"", "", 478},  // star 1101: HR 6070
    {"", "γ² Nor", 402},  // star 1102: HR 6072
    {"Yed Posterior", "ε Oph", 324},  // star 1103: HR 6075
    {"", "ο Sco", 455},  // star 1104: HR 6081
    {"Alniyat", "σ Sco", 289},  // star 1105: HR 6084
    {"", "τ Her", 389},  // star 1106: HR 6092
    {"", "σ Ser", 482},  // star 1107: HR 6093
    {"", "γ Her", 375},  // star 1108: HR 6095
    {"", "ζ TrA", 491},  // star 1109: HR 6098
    {"", "γ Aps", 389},  // star 1110: HR 6102
    {"", "ξ CrB", 485},  // star 1111: HR 6103
    {"", "ψ Oph", 450},  // star 1112: HR 6104
    {"", "ε Nor", 447},  // star 1113: HR 6115
    {"", "η UMi", 495},  // star 1114: HR 6116
    {"Cujam", "ω Her", 457},  // star 1115: HR 6117
    {"", "χ Oph", 442},  // star 1116: HR 6118
    {"", "υ Oph", 463},  // star 1117: HR 6129
    {"Athebyne", "η Dra", 274},  // star 1118: HR 6132
    {"Antares", "α Sco", 96},  // star 1119: HR 6134
    {"", "22 Sco", 479},  // star 1120: HR 6141
    {"", "", 423},  // star 1121: HR 6143
    {"", "φ Oph", 428},  // star 1122: HR 6147
    {"Marfik", "λ Oph", 382},  // star 1123: HR 6149
    {"Kornephoros", "β Her", 277},  // star 1124: HR 6148
    {"", "ω Oph", 445},  // star 1125: HR 6153
    {"", "μ Nor", 494},  // star 1126: HR 6155
    {"", "29 Her", 484},  // star 1127: HR 6159
    {"", "β Aps", 424},  // star 1128: HR 6163
    {"Paikauhale", "τ Sco", 282},  // star 1129: HR 6165
    {"", "", 416},  // star 1130: HR 6166
    {"", "σ Her", 420},  // star 1131: HR 6168
    {"", "ζ Oph", 256},  // star 1132: HR 6175
    {"", "", 496},  // star 1133: HR 6196
    {"", "42 Her", 490},  // star 1134: HR 6200
    {"", "ζ Her", 281},  // star 1135: HR 6212
    {"Atria", "α TrA", 192},  // star 1136: HR 6217
    {"", "η Her", 353},  // star 1137: HR 6220
    {"", "18 Dra", 483},  // star 1138: HR 6223
    {"", "η Ara", 376},  // star 1139: HR 6229
    {"", "", 485},  // star 1140: HR 6237
    {"Larawag", "ε Sco", 229},  // star 1141: HR 6241
    {"", "20 Oph", 465},  // star 1142: HR 6243
    {"Xamidimura", "μ¹ Sco", 308},  // star 1143: HR 6247
    {"Pipirima", "μ² Sco", 357},  // star 1144: HR 6252
    {"", "52 Her", 482},  // star 1145: HR 6254
    {"", "ζ¹ Sco", 473},  // star 1146: HR 6262
    {"", "ζ² Sco", 362},  // star 1147: HR 6271
    {"", "ι Oph", 438},  // star 1148: HR 6281
    {"", "ζ Ara", 313},  // star 1149: HR 6285
    {"", "ε¹ Ara", 406},  // star 1150: HR 6295
    {"", "κ Oph", 320},  // star 1151: HR 6299
    {"", "19 Dra", 489},  // star 1152: HR 6315
    {"", "30 Oph", 482},  // star 1153: HR 6318
    {"", "ε UMi", 423},  // star 1154: HR 6322
    {"", "ε Her", 392},  // star 1155: HR 6324
    {"", "", 487},  // star 1156: HR 6334
    {"", "", 498},  // star 1157: HR 6337
    {"", "60 Her", 491},  // star 1158: HR 6355
    {"Sabik", "η Oph", 243},  // star 1159: HR 6378
    {"", "η Sco", 333},  // star 1160: HR 6380
    {"Aldhibah", "ζ Dra", 317},  // star 1161: HR 6396
    {"Rasalgethi", "α¹ Her", 348},  // star 1162: HR 6406
    {"Sarin", "δ Her", 314},  // star 1163: HR 6410
    {"", "41 Oph", 473},  // star 1164: HR 6415
    {"", "ζ Aps", 478},  // star 1165: HR 6417
    {"", "π Her", 316},  // star 1166: HR 6418
    {"", "68 Her", 482},  // star 1167: HR 6431
    {"", "69 Her", 465},  // star 1168: HR 6436
    {"", "ξ Oph", 439},  // star 1169: HR 6445
    {"", "ν Ser", 433},  // star 1170: HR 6446
    {"", "θ Oph", 327},  // star 1171: HR 6453
    {"", "γ Ara", 334},  // star 1172: HR 6462
    {"", "β Ara", 285},  // star 1173: HR 6461
    {"", "ρ Her", 452},  // star 1174: HR 6485
    {"", "44 Oph", 417},  // star 1175: HR 6486
    {"", "45 Oph", 429},  // star 1176: HR 6492
    {"", "", 454},  // star 1177: HR 6493
    {"", "σ Oph", 434},  // star 1178: HR 6498
    {"", "δ Ara", 362},  // star 1179: HR 6500
    {"Lesath", "υ Sco", 269},  // star 1180: HR 6508
    {"", "α Ara", 295},  // star 1181: HR 6510
    {"", "51 Oph", 481},  // star 1182: HR 6519
    {"Maasym", "λ Her", 441},  // star 1183: HR 6526
    {"Shaula", "λ Sco", 163},  // star 1184: HR 6527
    {"Rastaban", "β Dra", 279},  // star 1185: HR 6536
    {"", "σ Ara", 459},  // star 1186: HR 6537
    {"", "", 429},  // star 1187: HR 6546
    {"Sargas", "θ Sco", 187},  // star 1188: HR 6553
    {"", "ν¹ Dra", 488},  // star 1189: HR 6554
    {"Rasalhague", "α Oph", 208},  // star 1190: HR 6556
    {"", "ν² Dra", 487},  // star 1191: HR 6555
    {"", "ξ Ser", 354},  // star 1192: HR 6561
    {"", "μ Oph", 462},  // star 1193: HR 6567
    {"", "λ Ara", 477},  // star 1194: HR 6569
    {"", "κ Sco", 241},  // star 1195: HR 6580
    {"", "ο Ser", 426},  // star 1196: HR 6581
    {"", "η Pav", 362},  // star 1197: HR 6582
    {"", "ι Her", 380},  // star 1198: HR 6588
    {"", "58 Oph", 487},  // star 1199: HR 6595
    {"", "ω Dra", 480},  // star 1200: HR 6596
    {"Cebalrai", "β Oph", 277},  // star 1201: HR 6603
    {"", "ι¹ Sco", 303},  // star 1202: HR 6615
    {"", "3 Sgr", 454},  // star 1203: HR 6616
    {"", "μ Her", 342},  // star 1204: HR 6623
    {"", "", 483},  // star 1205: HR 6628
    {"", "γ Oph", 375},  // star 1206: HR 6629
    {"Fuyue", "", 321},  // star 1207: HR 6630
    {"", "ι² Sco", 481},  // star 1208: HR 6631
    {"Dziban", "ψ¹ Dra", 458},  // star 1209: HR 6636
    {"", "", 486},  // star 1210: HR 6675
    {"", "", 488},  // star 1211: HR 6682
    {"Grumium", "ξ Dra", 375},  // star 1212: HR 6688
    {"", "θ Her", 386},  // star 1213: HR 6695
    {"", "ν Oph", 334},  // star 1214: HR 6698
    {"", "4 Sgr", 476},  // star 1215: HR 6700
    {"", "ξ Her", 370},  // star 1216: HR 6703
    {"Eltanin", "γ Dra", 223},  // star 1217: HR 6705
    {"", "ν Her", 441},  // star 1218: HR 6707
    {"", "ζ Ser", 462},  // star 1219: HR 6710
    {"", "66 Oph", 464},  // star 1220: HR 6712
    {"", "93 Her", 467},  // star 1221: HR 6713
    {"", "67 Oph", 397},  // star 1222: HR 6714
    {"", "68 Oph", 445},  // star 1223: HR 6723
    {"", "95 Her", 496},  // star 1224: HR 6730
    {"", "γ¹ Sgr", 469},  // star 1225: HR 6742
    {"", "θ Ara", 366},  // star 1226: HR 6743
    {"", "π Pav", 435},  // star 1227: HR 6745
    {"Alnasl", "γ² Sgr", 299},  // star 1228: HR 6746
    {"", "70 Oph", 403},  // star 1229: HR 6752
    {"", "", 457},  // star 1230: HR 6766
    {"", "71 Oph", 464},  // star 1231: HR 6770
    {"", "72 Oph", 373},  // star 1232: HR 6771
    {"", "ο Her", 383},  // star 1233: HR 6779
    {"", "ε Tel", 453},  // star 1234: HR 6783
    {"", "102 Her", 436},  // star 1235: HR 6787
    {"Yildun", "δ UMi", 436},  // star 1236: HR 6789
    {"", "11 Sgr", 498},  // star 1237: HR 6801
    {"Polis", "μ Sgr", 386},  // star 1238: HR 6812
    {"", "104 Her", 497},  // star 1239: HR 6815
    {"", "η Sgr", 311},  // star 1240: HR 6832
    {"", "", 465},  // star 1241: HR 6842
    {"", "ξ Pav", 436},  // star 1242: HR 6855
    {"Kaus Media", "δ Sgr", 270},  // star 1243: HR 6859
    {"", "74 Oph", 486},  // star 1244: HR 6866
    {"", "106 Her", 495},  // star 1245: HR 6868
    {"", "η Ser", 326},  // star 1246: HR 6869
    {"", "κ Lyr", 433},  // star 1247: HR 6872
    {"Kaus Australis", "ε Sgr", 185},  // star 1248: HR 6879
    {"", "ζ Sct", 468},  // star 1249: HR 6884
    {"", "21 Sgr", 481},  // star 1250: HR 6896
    {"", "109 Her", 384},  // star 1251: HR 6895
    {"", "α Tel", 351},  // star 1252: HR 6897
    {"", "ζ Tel", 413},  // star 1253: HR 6905
    {"Kaus Borealis", "λ Sgr", 281},  // star 1254: HR 6913
    {"", "ν Pav", 464},  // star 1255: HR 6916
    {"", "φ Dra", 422},  // star 1256: HR 6920
    {"", "39 Dra", 498},  // star 1257: HR 6923
    {"", "χ Dra", 357},  // star 1258: HR 6927
    {"", "γ Sct", 470},  // star 1259: HR 6930
    {"", "δ¹ Tel", 496},  // star 1260: HR 6934
    {"Fafnir", "42 Dra", 482},  // star 1261: HR 6945
    {"", "θ CrA", 464},  // star 1262: HR 6951
    {"", "α Sct", 385},  // star 1263: HR 6973
    {"", "45 Dra", 477},  // star 1264: HR 6978
    {"", "ζ Pav", 401},  // star 1265: HR 6982
    {"Vega", "α Lyr", 3},  // star 1266: HR 7001
    {"", "", 479},  // star 1267: HR 7012
    {"", "δ Sct", 472},  // star 1268: HR 7020
    {"", "", 487},  // star 1269: HR 7029
    {"", "ε Sct", 490},  // star 1270: HR 7032
    {"", "φ Sgr", 317},  // star 1271: HR 7039
    {"", "ζ¹ Lyr", 436},  // star 1272: HR 7056
    {"", "110 Her", 419},  // star 1273: HR 7061
    {"", "β Sct", 422},  // star 1274: HR 7063
    {"", "", 483},  // star 1275: HR 7064
    {"", "111 Her", 436},  // star 1276: HR 7069
    {"", "λ Pav", 422},  // star 1277: HR 7074
    {"Sheliak", "β Lyr", 345},  // star 1278: HR 7106
    {"", "κ Pav", 444},  // star 1279: HR 7107
    {"Ainalrami", "ν¹ Sgr", 483},  // star 1280: HR 7116
    {"Nunki", "σ Sgr", 202},  // star 1281: HR 7121
    {"", "ν² Sgr", 499},  // star 1282: HR 7120
    {"", "ο Dra", 466},  // star 1283: HR 7125
    {"", "λ Tel", 487},  // star 1284: HR 7134
    {"", "113 Her", 459},  // star 1285: HR 7133
    {"", "", 492},  // star 1286: HR 7137
    {"", "δ² Lyr", 430},  // star 1287: HR 7139
    {"Alya", "θ¹ Ser", 462},  // star 1288: HR 7141
    {"", "θ² Ser", 498},  // star 1289: HR 7142
    {"", "η Sct", 483},  // star 1290: HR 7149
    {"", "ξ² Sgr", 351},  // star 1291: HR 7150
    {"", "ε CrA", 487},  // star 1292: HR 7152
    {"", "13 Lyr", 404},  // star 1293: HR 7157
    {"", "ε Aql", 402},  // star 1294: HR 7176
    {"Sulafat", "γ Lyr", 324},  // star 1295: HR 7178
    {"", "υ Dra", 482},  // star 1296: HR 7180
    {"", "ζ CrA", 475},  // star 1297: HR 7188
    {"", "λ Lyr", 493},  // star 1298: HR 7192
    {"Ascella", "ζ Sgr", 260},  // star 1299: HR 7194
    {"", "12 Aql", 402},  // star 1300: HR 7193
    {"", "ο Sgr", 377},  // star 1301: HR 7217
    {"", "γ CrA", 493},  // star 1302: HR 7226
    {"", "γ CrA", 499},  // star 1303: HR 7227
    {"", "τ Sgr", 332},  // star 1304: HR 7234
    {"Okab", "ζ Aql", 299},  // star 1305: HR 7235
    {"", "λ Aql", 344},  // star 1306: HR 7236
    {"", "δ CrA", 459},  // star 1307: HR 7242
    {"Meridiana", "α CrA", 411},  // star 1308: HR 7254
    {"", "β CrA", 411},  // star 1309: HR 7259
    {"Albaldah", "π Sgr", 289},  // star 1310: HR 7264
    {"", "ψ Sgr", 485},  // star 1311: HR 7292
    {"Aladfar", "η Lyr", 439},  // star 1312: HR 7298
    {"", "43 Sgr", 496},  // star 1313: HR 7304
    {"", "1 Vul", 477},  // star 1314: HR 7306
    {"", "54 Dra", 499},  // star 1315: HR 7309
    {"Altais", "δ Dra", 307},  // star 1316: HR 7310
    {"", "θ Lyr", 436},  // star 1317: HR 7314
    {"", "κ Cyg", 377},  // star 1318: HR 7328
    {"Arkab Prior", "β¹ Sgr", 401},  // star 1319: HR 7337
    {"", "ρ¹ Sgr", 393},  // star 1320: HR 7340
    {"Arkab Posterior", "β² Sgr", 429},  // star 1321: HR 7343
    {"", "υ Sgr", 461},  // star 1322: HR 7342
    {"Rukbat", "α Sgr", 397},  // star 1323: HR 7348
    {"", "τ Dra", 445},  // star 1324: HR 7352
    {"", "π Dra", 459},  // star 1325: HR 7371
    {"", "2 Cyg", 497},  // star 1326: HR 7372
    {"", "δ Aql", 336},  // star 1327: HR 7377
    {"", "ν Aql", 466},  // star 1328: HR 7387
    {"Anser", "α Vul", 444},  // star 1329: HR 7405
    {"Albireo", "β¹ Cyg", 308},  // star 1330: HR 7417
    {"", "ι² Cyg", 379},  // star 1331: HR 7420
    {"", "ι Tel", 490},  // star 1332: HR 7424
    {"", "8 Cyg", 474},  // star 1333: HR 7426
    {"", "μ Aql", 445},  // star 1334: HR 7429
    {"", "52 Sgr", 460},  // star 1335: HR 7440
    {"", "κ Aql", 495},  // star 1336: HR 7446
    {"", "ι Aql", 436},  // star 1337: HR 7447
    {"Alsafi", "σ Dra", 468},  // star 1338: HR 7462
    {"", "θ Cyg", 448},  // star 1339: HR 7469
    {"", "φ Cyg", 469},  // star 1340: HR 7478
    {"Sham", "α Sge", 437},  // star 1341: HR 7479
    {"", "β Sge", 437},  // star 1342: HR 7488
    {"", "56 Sgr", 486},  // star 1343: HR 7515
    {"", "15 Cyg", 489},  // star 1344: HR 7517
    {"Tarazed", "γ Aql", 272},  // star 1345: HR 7525
    {"Fawaris", "δ Cyg", 287},  // star 1346: HR 7528
    {"", "17 Cyg", 499},  // star 1347: HR 7534
    {"", "δ Sge", 382},  // star 1348: HR 7536
    {"Altair", "α Aql", 77},  // star 1349: HR 7557
    {"", "χ Cyg", 423},  // star 1350: HR 7564
    {"", "12 Vul", 495},  // star 1351: HR 7565
    {"", "η Aql", 390},  // star 1352: HR 7570
    {"", "ι Sgr", 413},  // star 1353: HR 7581
    {"", "ε Dra", 383},  // star 1354: HR 7582
    {"", "ε Pav", 396},  // star 1355: HR 7590
    {"", "13 Vul", 458},  // star 1356: HR 7592
    {"Libertas", "ξ Aql", 471},  // star 1357: HR 7595
    {"Terebellum", "ω Sgr", 470},  // star 1358: HR 7597
    {"Alshain", "β Aql", 371},  // star 1359: HR 7602
    {"", "59 Sgr", 452},  // star 1360: HR 7604
    {"", "22 Cyg", 494},  // star 1361: HR 7613
    {"", "η Cyg", 389},  // star 1362: HR 7615
    {"", "60 Sgr", 483},  // star 1363: HR 7618
    {"", "ψ Cyg", 492},  // star 1364: HR 7619
    {"", "θ¹ Sgr", 437},  // star 1365: HR 7623
    {"", "", 496},  // star 1366: HR 7633
    {"", "γ Sge", 347},  // star 1367: HR 7635
    {"", "62 Sgr", 458},  // star 1368: HR 7650
    {"", "", 477},  // star 1369: HR 7652
    {"", "15 Vul", 464},  // star 1370: HR 7653
    {"", "", 499},  // star 1371: HR 7659
    {"", "δ Pav", 356},  // star 1372: HR 7665
    {"", "ξ Tel", 494},  // star 1373: HR 7673
    {"", "ρ Dra", 451},  // star 1374: HR 7685
    {"", "28 Cyg", 493},  // star 1375: HR 7708
    {"", "θ Aql", 323},  // star 1376: HR 7710
    {"", "ρ Aql", 495},  // star 1377: HR 7724
    {"", "30 Cyg", 483},  // star 1378: HR 7730
    {"", "31 Cyg", 379},  // star 1379: HR 7735
    {"", "29 Cyg", 497},  // star 1380: HR 7736
    {"", "", 478},  // star 1381: HR 7739
    {"", "33 Cyg", 430},  // star 1382: HR 7740
    {"", "23 Vul", 452},  // star 1383: HR 7744
    {"", "α¹ Cap", 424},  // star 1384: HR 7747
    {"", "κ Cep", 439},  // star 1385: HR 7750
    {"", "32 Cyg", 398},  // star 1386: HR 7751
    {"Algedi", "α² Cap", 357},  // star 1387: HR 7754
    {"", "34 Cyg", 481},  // star 1388: HR 7763
    {"Alshat", "ν Cap", 476},  // star 1389: HR 7773
    {"Dabih", "β Cap", 308},  // star 1390: HR 7776
    {"Peacock", "α Pav", 194},  // star 1391: HR 7790
    {"Sadr", "γ Cyg", 220},  // star 1392: HR 7796
    {"", "39 Cyg", 443},  // star 1393: HR 7806
    {"", "ρ Cap", 478},  // star 1394: HR 7822
    {"", "69 Aql", 491},  // star 1395: HR 7831
    {"", "41 Cyg", 401},  // star 1396: HR 7834
    {"", "ω¹ Cyg", 495},  // star 1397: HR 7844
    {"", "φ¹ Pav", 476},  // star 1398: HR 7848
    {"", "θ Cep", 422},  // star 1399: HR 7850
    {"Aldulfin", "ε Del", 403},  // star 1400: HR 7852
    {"", "ρ Pav", 488},  // star 1401: HR 7859
    {"", "47 Cyg", 461},  // star 1402: HR 7866
    {"", "α Ind", 311},  // star 1403: HR 7869
    {"", "ζ Del", 468},  // star 1404: HR 7871
    {"", "70 Aql", 489},  // star 1405: HR 7873
    {"Rotanev", "β Del", 363},  // star 1406: HR 7882
    {"", "71 Aql", 432},  // star 1407: HR 7884
    {"", "29 Vul", 482},  // star 1408: HR 7891
    {"Sualocin", "α Del", 377},  // star 1409: HR 7906
    {"", "β Pav", 342},  // star 1410: HR 7913
    {"", "η Ind", 451},  // star 1411: HR 7920
    {"Deneb", "α Cyg", 125},  // star 1412: HR 7924
    {"", "δ Del", 443},  // star 1413: HR 7928
    {"", "ψ Cap", 414},  // star 1414: HR 7936
    {"", "30 Vul", 491},  // star 1415: HR 7939
    {"", "52 Cyg", 422},  // star 1416: HR 7942
    {"", "γ² Del", 427},  // star 1417: HR 7948
    {"Aljanah", "ε Cyg", 246},  // star 1418: HR 7949
    {"Albali", "ε Aqr", 377},  // star 1419: HR 7950
    {"", "3 Aqr", 442},  // star 1420: HR 7951
    {"", "ζ Ind", 489},  // star 1421: HR 7952
    {"", "", 451},  // star 1422: HR 7955
    {"", "", 492},  // star 1423: HR 7956
    {"", "η Cep", 343},  // star 1424: HR 7957
    {"", "λ Cyg", 453},  // star 1425: HR 7963
    {"", "α Mic", 490},  // star 1426: HR 7965
    {"", "55 Cyg", 484},  // star 1427: HR 7977
    {"", "ω Cap", 411},  // star 1428: HR 7980
    {"", "β Ind", 365},  // star 1429: HR 7986
    {"", "μ Aqr", 473},  // star 1430: HR 7990
    {"", "31 Vul", 459},  // star 1431: HR 7995
    {"", "57 Cyg", 478},  // star 1432: HR 8001
    {"", "ν Cyg", 394},  // star 1433: HR 8028
    {"", "γ Mic", 467},  // star 1434: HR 8039
    {"", "59 Cyg", 474},  // star 1435: HR 8047
    {"", "η Cap", 484},  // star 1436: HR 8060
    {"", "θ Cap", 407},  // star 1437: HR 8075
    {"", "24 Cap", 450},  // star 1438: HR 8080
    {"", "ξ Cyg", 372},  // star 1439: HR 8079
    {"", "63 Cyg", 455},  // star 1440: HR 8089
    {"", "ν Aqr", 451},  // star 1441: HR 8093
    {"", "γ Equ", 469},  // star 1442: HR 8097
    {"", "ζ Cyg", 320},  // star 1443: HR 8115
    {"", "δ Equ", 449},  // star 1444: HR 8123
    {"", "τ Cyg", 372},  // star 1445: HR 8130
    {"Kitalpha", "α Equ", 392},  // star 1446: HR 8131
    {"", "ε Mic", 471},  // star 1447: HR 8135
    {"", "θ Ind", 439},  // star 1448: HR 8140
    {"", "σ Cyg", 423},  // star 1449: HR 8143
    {"", "υ Cyg", 443},  // star 1450: HR 8146
    {"", "θ¹ Mic", 482},  // star 1451: HR 8151
    {"Alderamin", "α Cep", 244},  // star 1452: HR 8162
    {"", "ι Cap", 428},  // star 1453: HR 8167
    {"", "1 Peg", 408},  // star 1454: HR 8173
    {"", "γ Pav", 422},  // star 1455: HR 8181
    {"", "ζ Cap", 374},  // star 1456: HR 8204
    {"", "36 Cap", 451},  // star 1457: HR 8213
    {"", "2 Peg", 457},  // star 1458: HR 8225
    {"Sadalsuud", "β Aqr", 291},  // star 1459: HR 8232
    {"Alfirk", "β Cep", 323},  // star 1460: HR 8238
    {"", "ρ Cyg", 402},  // star 1461: HR 8252
    {"", "ν Oct", 376},  // star 1462: HR 8254
    {"", "72 Cyg", 490},  // star 1463: HR 8255
    {"", "ε Cap", 468},  // star 1464: HR 8260
    {"Bunda", "ξ Aqr", 469},  // star 1465: HR 8264
    {"Nashira", "γ Cap", 368},  // star 1466: HR 8278
    {"", "9 Cep", 473},  // star 1467: HR 8279
    {"", "κ Cap", 473},  // star 1468: HR 8288
    {"Azelfafage", "π¹ Cyg", 467},  // star 1469: HR 8301
    {"", "ι PsA", 434},  // star 1470: HR 8305
    {"Enif", "ε Peg", 239},  // star 1471: HR 8308
    {"", "μ¹ Cyg", 473},  // star 1472: HR 8309
    {"", "9 Peg", 434},  // star 1473: HR 8313
    {"", "κ Peg", 413},  // star 1474: HR 8315
    {"", "μ Cep", 408},  // star 1475: HR 8316
    {"", "11 Cep", 456},  // star 1476: HR 8317
    {"Deneb Algedi", "δ Cap", 287},  // star 1477: HR 8322
    {"", "ν Cep", 429},  // star 1478: HR 8334
    {"", "π² Cyg", 423},  // star 1479: HR 8335
    {"Aldhanab", "γ Gru", 301},  // star 1480: HR 8353
    {"", "δ Ind", 440},  // star 1481: HR 8368
    {"", "", 491},  // star 1482: HR 8383
    {"", "ε Ind", 469},  // star 1483: HR 8387
    {"", "ο Aqr", 469},  // star 1484: HR 8402
    {"", "λ Gru", 446},  // star 1485: HR 8411
    {"", "ν Peg", 484},  // star 1486: HR 8413
    {"Sadalmelik", "α Aqr", 296},  // star 1487: HR 8414
    {"Kurhah", "ξ Cep", 429},  // star 1488: HR 8417
    {"", "ι Aqr", 427},  // star 1489: HR 8418
    {"Alnair", "α Gru", 174},  // star 1490: HR 8425
    {"", "ι Peg", 376},  // star 1491: HR 8430
    {"", "μ PsA", 450},  // star 1492: HR 8431
    {"", "υ PsA", 499},  // star 1493: HR 8433
    {"", "τ PsA", 492},  // star 1494: HR 8447
    {"Biham", "θ Peg", 353},  // star 1495: HR 8450
    {"", "π² Peg", 429},  // star 1496: HR 8454
    {"", "ζ Cep", 335},  // star 1497: HR 8465
    {"", "24 Cep", 479},  // star 1498: HR 8468
    {"", "", 449},  // star 1499: HR 8485
    {"", "μ¹ Gru", 479},  // star 1500: HR 8486
    {"", "ε Cep", 419},  // star 1501: HR 8494
    {"Ancha", "θ Aqr", 416},  // star 1502: HR 8499
    {"", "1 Lac", 413},  // star 1503: HR 8498
    {"", "α Tuc", 286},  // star 1504: HR 8502
    {"Sadachbia", "γ Aqr", 384},  // star 1505: HR 8518
    {"", "32 Peg", 481},  // star 1506: HR 8522
    {"", "2 Lac", 457},  // star 1507: HR 8523
    {"", "β Lac", 443},  // star 1508: HR 8538
    {"", "π Aqr", 466},  // star 1509: HR 8539
    {"", "δ Tuc", 448},  // star 1510: HR 8540
    {"", "4 Lac", 457},  // star 1511: HR 8541
    {"", "35 Peg", 479},  // star 1512: HR 8551
    {"", "δ¹ Gru", 397},  // star 1513: HR 8556
    {"", "ζ¹ Aqr", 459},  // star 1514: HR 8558
    {"", "ζ² Aqr", 442},  // star 1515: HR 8559
    {"", "δ² Gru", 411},  // star 1516: HR 8560
    {"", "σ Aqr", 482},  // star 1517: HR 8573
    {"", "5 Lac", 436},  // star 1518: HR 8572
    {"", "δ Cep", 375},  // star 1519: HR 8571
    {"", "β PsA", 429},  // star 1520: HR 8576
    {"", "6 Lac", 451},  // star 1521: HR 8579
    {"", "ν Tuc", 481},  // star 1522: HR 8582
    {"", "α Lac", 377},  // star 1523: HR 8585
    {"", "η Aqr", 402},  // star 1524: HR 8597
    {"", "9 Lac", 463},  // star 1525: HR 8613
    {"", "10 Lac", 488},  // star 1526: HR 8622
    {"", "ε PsA", 417},  // star 1527: HR 8628
    {"", "β Oct", 415},  // star 1528: HR 8630
    {"", "11 Lac", 446},  // star 1529: HR 8632
    {"Homam", "ζ Peg", 340},  // star 1530: HR 8634
    {"Tiaki", "β Gru", 210},  // star 1531: HR 8636
    {"", "ο Peg", 479},  // star 1532: HR 8641
    {"", "ρ Gru", 485},  // star 1533: HR 8644
    {"", "66 Aqr", 469},  // star 1534: HR 8649
    {"Matar", "η Peg", 294},  // star 1535: HR 8650
    {"", "η Gru", 485},  // star 1536: HR 8655
    {"", "ξ Peg", 419},  // star 1537: HR 8665
    {"", "λ Peg", 395},  // star 1538: HR 8667
    {"", "ε Gru", 349},  // star 1539: HR 8675
    {"", "τ² Aqr", 401},  // star 1540: HR 8679
    {"Sadalbari", "μ Peg", 348},  // star 1541: HR 8684
    {"", "ι Cep", 352},  // star 1542: HR 8694
    {"", "γ PsA", 446},  // star 1543: HR 8695
    {"", "λ Aqr", 374},  // star 1544: HR 8698
    {"", "15 Lac", 494},  // star 1545: HR 8699
    {"", "", 474},  // star 1546: HR 8702
    {"Skat", "δ Aqr", 327},  // star 1547: HR 8709
    {"", "ρ Peg", 490},  // star 1548: HR 8717
    {"", "δ PsA", 421},  // star 1549: HR 8720
    {"", "", 495},  // star 1550: HR 8726
    {"Fomalhaut", "α PsA", 116},  // star 1551: HR 8728
    {"", "ζ Gru", 412},  // star 1552: HR 8747
    {"", "", 471},  // star 1553: HR 8748
    {"", "ο And", 362},  // star 1554: HR 8762
    {"Fumalsamakah", "β Psc", 453},  // star 1555: HR 8773
    {"Scheat", "β Peg", 242},  // star 1556: HR 8775
    {"", "3 And", 465},  // star 1557: HR 8780
    {"Markab", "α Peg", 249},  // star 1558: HR 8781
    {"", "θ Gru", 428},  // star 1559: HR 8787
    {"", "86 Aqr", 447},  // star 1560: HR 8789
    {"", "55 Peg", 452},  // star 1561: HR 8795
    {"", "56 Peg", 476},  // star 1562: HR 8796
    {"", "1 Cas", 485},  // star 1563: HR 8797
    {"", "88 Aqr", 366},  // star 1564: HR 8812
    {"", "89 Aqr", 469},  // star 1565: HR 8817
    {"", "ι Gru", 390},  // star 1566: HR 8820
    {"", "π Cep", 441},  // star 1567: HR 8819
    {"", "7 And", 452},  // star 1568: HR 8830
    {"", "φ Aqr", 422},  // star 1569: HR 8834
    {"", "ψ¹ Aqr", 421},  // star 1570: HR 8841
    {"", "γ Tuc", 399},  // star 1571: HR 8848
    {"", "γ Psc", 369},  // star 1572: HR 8852
    {"", "ψ² Aqr", 439},  // star 1573: HR 8858
    {"", "8 And", 485},  // star 1574: HR 8860
    {"", "γ Scl", 441},  // star 1575: HR 8863
    {"", "ψ³ Aqr", 498},  // star 1576: HR 8865
    {"", "ο Cep", 475},  // star 1577: HR 8872
    {"Salm", "τ Peg", 460},  // star 1578: HR 8880
    {"", "98 Aqr", 397},  // star 1579: HR 8892
    {"Alkarab", "υ Peg", 440},  // star 1580: HR 8905
    {"", "4 Cas", 498},  // star 1581: HR 8904
    {"", "99 Aqr", 439},  // star 1582: HR 8906
    {"", "κ Psc", 494},  // star 1583: HR 8911
    {"", "θ Psc", 428},  // star 1584: HR 8916
    {"", "70 Peg", 455},  // star 1585: HR 8923
    {"", "", 491},  // star 1586: HR 8926
    {"", "β Scl", 437},  // star 1587: HR 8937
    {"", "101 Aqr", 471},  // star 1588: HR 8939
    {"", "72 Peg", 498},  // star 1589: HR 8943
    {"", "ι Phe", 471},  // star 1590: HR 8949
    {"", "", 474},  // star 1591: HR 8959
    {"", "λ And", 382},  // star 1592: HR 8961
    {"", "ι And", 429},  // star 1593: HR 8965
    {"", "ι Psc", 413},  // star 1594: HR 8969
    {"Errai", "γ Cep", 321},  // star 1595: HR 8974
    {"", "κ And", 414},  // star 1596: HR 8976
    {"", "104 Aqr", 482},  // star 1597: HR 8982
    {"", "λ Psc", 450},  // star 1598: HR 8984
    {"", "ω² Aqr", 449},  // star 1599: HR 8988
    {"", "78 Peg", 493},  // star 1600: HR 8997
    {"", "ψ And", 495},  // star 1601: HR 9003
    {"", "τ Cas", 487},  // star 1602: HR 9008
    {"", "δ Scl", 457},  // star 1603: HR 9016
    {"", "ρ Cas", 454},  // star 1604: HR 9045
    {"", "ψ Peg", 466},  // star 1605: HR 9064
    {"", "", 480},  // star 1606: HR 9066
    {"", "27 Psc", 486},  // star 1607: HR 9067
    {"", "σ Cas", 488},  // star 1608: HR 9071
    {"", "ω Psc", 401},  // star 1609: HR 9072
    {"", "ε Tuc", 450},  // star 1610: HR 9076
    {"", "θ Oct", 478},  // star 1611: HR 9084
    {"", "30 Psc", 441},  // star 1612: HR 9089
    {"", "2 Cet", 455},  // star 1613: HR 9098
    {"", "3 Cet", 494},  // star 1614: HR 9103
    {"Sun", "", -2674},  // star 1615: the Sun
};
