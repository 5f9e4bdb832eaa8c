// The star catalog, written by tools/catalog/ from data/source/bsc5.dat; do not edit.
// Layout and fields: data/star_catalog.h.
#include "data/star_catalog.h"

int16_t STAR_CATALOG[STAR_CATALOG_WORDS] = {
    -32704, 0, 16198, 0, 0,  // record 0: test point of zone 0
    -32704, 0, 8736, 0, 0,  // record 1: test point of zone 1
    -32704, 0, 2002, 0, 0,  // record 2: test point of zone 2
    -32704, 0, -9646, 0, 0,  // record 3: test point of zone 3
    -32704, -4004, -3458, 0, 0,  // record 4: test point of zone 4
    -32704, 4004, -3458, 0, 0,  // record 5: test point of zone 5
    -32704, 10920, 9646, 0, 0,  // record 6: test point of zone 6
    -32704, 10920, -2002, 0, 0,  // record 7: test point of zone 7
    -32704, 10920, -8736, 0, 0,  // record 8: test point of zone 8
    -32704, 6916, 3458, 0, 0,  // record 9: test point of zone 9
    -32704, 14924, 3458, 0, 0,  // record 10: test point of zone 10
    -32704, 21840, 8736, 0, 0,  // record 11: test point of zone 11
    -32704, 21840, 2002, 0, 0,  // record 12: test point of zone 12
    -32704, 21840, -9646, 0, 0,  // record 13: test point of zone 13
    -32704, 17836, -3458, 0, 0,  // record 14: test point of zone 14
    -32704, 25844, -3458, 0, 0,  // record 15: test point of zone 15
    -32704, 32760, 9646, 0, 0,  // record 16: test point of zone 16
    -32704, 32760, -2002, 0, 0,  // record 17: test point of zone 17
    -32704, 32760, -8736, 0, 0,  // record 18: test point of zone 18
    -32704, 28756, 3458, 0, 0,  // record 19: test point of zone 19
    -32704, -28756, 3458, 0, 0,  // record 20: test point of zone 20
    -32704, -21840, 8736, 0, 0,  // record 21: test point of zone 21
    -32704, -21840, 2002, 0, 0,  // record 22: test point of zone 22
    -32704, -21840, -9646, 0, 0,  // record 23: test point of zone 23
    -32704, -25844, -3458, 0, 0,  // record 24: test point of zone 24
    -32704, -17836, -3458, 0, 0,  // record 25: test point of zone 25
    -32704, -10920, 9646, 0, 0,  // record 26: test point of zone 26
    -32704, -10920, -2002, 0, 0,  // record 27: test point of zone 27
    -32704, -10920, -8736, 0, 0,  // record 28: test point of zone 28
    -32704, -14924, 3458, 0, 0,  // record 29: test point of zone 29
    -32704, -6916, 3458, 0, 0,  // record 30: test point of zone 30
    -32704, 0, -16198, 0, 0,  // record 31: test point of zone 31
    27714, -449, -1058, 91, 282,  // star 0: HR 3 33 Psc, MOTION_LINEAR, zone 2, magnitude 12, spectral 6
    -22686, 2350, 4694, 184, -682, -2, -28,  // star 1: HR 15 21Alp And, MOTION_QUADRATIC, zone 2 (unzoned), magnitude 7, spectral 2
    -14586, 1282, 12083, 2446, 11697, 3436, 11256, 4276, 10803, 4988, 10322, 5588, 9847, 6102, 9361, 6544, 8878, 6921, 8419, 7257, 7968, 7556, 7525, 7814, 7118, 12899, -21969, 18975, 0, 622, 1237, 1848, 2461, 3051, 3623, 4185, 4699, 5219, 5704, 6165, 6601,  // star 2: HR 21 11Bet Cas, MOTION_TRACK, zone 6 (unzoned), magnitude 7, spectral 4
    -5533, -3968, -7612, 35, -725, 5, -44,  // star 3: HR 25 Eps Phe, MOTION_QUADRATIC, zone 3 (unzoned), magnitude 10, spectral 6
    -13212, -915, -2759, -623, -708, 42, 74,  // star 4: HR 33 6 Cet, MOTION_QUADRATIC, zone 4 (unzoned), magnitude 12, spectral 4
    10306, 1416, 2294, -7, -40,  // star 5: HR 39 88Gam Peg, MOTION_LINEAR, zone 2, magnitude 8, spectral 2
    31842, 1852, 3105, 293, -128, 19, -11,  // star 6: HR 45 89Chi Peg, MOTION_QUADRATIC, zone 2, magnitude 12, spectral 7
    31556, -1064, -3410, -175, -168,  // star 7: HR 48 7 Cet, MOTION_LINEAR, zone 4, magnitude 11, spectral 7
    15425, 3618, 6074, -210, 24,  // star 8: HR 63 24The And, MOTION_LINEAR, zone 1, magnitude 12, spectral 3
    -17335, 3475, 5750, -291, -23,  // star 9: HR 68 25Sig And, MOTION_LINEAR, zone 9 (unzoned), magnitude 12, spectral 3
    27202, -86, -1821, -92, -91,  // star 10: HR 74 8Iot Cet, MOTION_LINEAR, zone 2, magnitude 10, spectral 6
    -13540, -17962, -4055, -17309, -4899, -16431, -5911, -15214, -7099, -13455, -8396, -10910, -9611, -7493, -10453, -3566, -10682, -284, -10352, 2204, -9704, 3914, -9022, 5115, -8363, 10693, 12189, -27974, 0, 1027, 2302, 3849, 5672, 7716, 9835, 11917, 13692, 15247, 16517, 17557, 18395,  // star 11: HR 77 Zet Tuc, MOTION_TRACK, zone 28 (unzoned), magnitude 11, spectral 4
    -10212, -16028, -135, -15767, -1317, -15417, -2843, -14936, -4745, -14238, -6986, -13139, -9383, -11266, -11587, -7448, -13339, -1372, -14079, 4606, -13934, 8180, -13335, 10028, -12706, 14131, 16711, -32629, 0, 1211, 2775, 4729, 7046, 9570, 11981, 14206, 15878, 17215, 18313, 19169, 19842,  // star 12: HR 98 Bet Hyi, MOTION_TRACK, zone 28 (unzoned), magnitude 8, spectral 5
    14947, -3096, -7602, 481, -112, -32, 17,  // star 13: HR 100 Kap Phe, MOTION_QUADRATIC, zone 3, magnitude 10, spectral 3
    -6301, -2898, -7347, -147, -1536, 12, 407,  // star 14: HR 99 Alp Phe, MOTION_QUADRATIC, zone 3 (unzoned), magnitude 7, spectral 6
    31812, -1787, -5948, -162, -122,  // star 15: HR 105 Eta Scl, MOTION_LINEAR, zone 4, magnitude 12, spectral 7
    11334, 6061, 8311, 149, -112,  // star 16: HR 123 14Lam Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 2
    15459, -3628, -8467, 610, -226, 25, 12,  // star 17: HR 125 Lam1Phe, MOTION_QUADRATIC, zone 3, magnitude 12, spectral 3
    11100, -6353, -10424, 134, -341,  // star 18: HR 126 Bet1Tuc, MOTION_LINEAR, zone 28, magnitude 11, spectral 2
    15452, -6356, -10424, 171, -372,  // star 19: HR 127 Bet2Tuc, MOTION_LINEAR, zone 28, magnitude 12, spectral 3
    11078, 7510, 9512, 2, -14,  // star 20: HR 130 15Kap Cas, MOTION_LINEAR, zone 6, magnitude 11, spectral 2
    10822, 6136, 8138, 51, -60,  // star 21: HR 153 17Zet Cas, MOTION_LINEAR, zone 6, magnitude 10, spectral 2
    11081, 3878, 4940, 44, -34,  // star 22: HR 154 29Pi And, MOTION_LINEAR, zone 9, magnitude 11, spectral 2
    -9367, 3595, 4202, -1151, -460, -273, -156,  // star 23: HR 163 30Eps And, MOTION_QUADRATIC, zone 9 (unzoned), magnitude 11, spectral 5
    26953, 3712, 4444, 304, -465,  // star 24: HR 165 31Del And, MOTION_LINEAR, zone 9, magnitude 9, spectral 6
    26438, 6629, 8487, 122, -187,  // star 25: HR 168 18Alp Cas, MOTION_LINEAR, zone 6, magnitude 7, spectral 6
    11334, 5847, 7541, 45, -40,  // star 26: HR 179 19Xi Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 2
    23619, -2843, -8239, -60, 20,  // star 27: HR 180 Mu Phe, MOTION_LINEAR, zone 3, magnitude 12, spectral 5
    15433, 5477, 6975, -145, -65,  // star 28: HR 184 20Pi Cas, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    -10395, 188, -3777, 804, -228, -55, 34,  // star 29: HR 188 16Bet Cet, MOTION_QUADRATIC, zone 5 (unzoned), magnitude 7, spectral 5
    15171, -4757, -9911, 17, 40,  // star 30: HR 191 Eta Phe, MOTION_LINEAR, zone 3, magnitude 11, spectral 3
    27717, 822, -2560, -184, -330,  // star 31: HR 194 17Phi1Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    11337, 5661, 7153, 53, -55,  // star 32: HR 193 22Omi Cas, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    27497, 3509, 3208, -435, -116, -37, -14,  // star 33: HR 215 34Zet And, MOTION_QUADRATIC, zone 9, magnitude 11, spectral 6
    -14074, -6766, 12758, -3503, 12758, -253, 12381, 2438, 11728, 4464, 10782, 5924, 9719, 6992, 8652, 7797, 7603, 8414, 6599, 8896, 5691, 9282, 4873, 9604, 4147, 12808, -21596, 15858, 0, 1105, 2314, 3587, 4923, 6244, 7521, 8728, 9828, 10822, 11707, 12489, 13172,  // star 34: HR 219 24Eta Cas, MOTION_TRACK, zone 6 (unzoned), magnitude 9, spectral 4
    11334, 6124, 7512, 118, -77,  // star 35: HR 223 25Nu Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 2
    27490, 2316, 402, 193, -270, -12, 17,  // star 36: HR 224 63Del Psc, MOTION_QUADRATIC, zone 2, magnitude 11, spectral 6
    11337, 5057, 5926, 46, -91,  // star 37: HR 226 35Nu And, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    19558, 7713, 8969, 232, 608, -9, -88,  // star 38: HR 244, MOTION_QUADRATIC, zone 6, magnitude 12, spectral 4
    31813, 1883, -1144, 2, -62,  // star 39: HR 248 20 Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 7
    27718, 7436, 8646, -249, -56,  // star 40: HR 253 26Ups1Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    10054, 7749, 8882, 91, -64,  // star 41: HR 264 27Gam Cas, MOTION_LINEAR, zone 6, magnitude 7, spectral 2
    23654, 7524, 8651, -514, 48, -131, 2,  // star 42: HR 265 28Ups2Cas, MOTION_QUADRATIC, zone 6, magnitude 12, spectral 5
    14953, 5045, 5399, 576, -125, -24, -6,  // star 43: HR 269 37Mu And, MOTION_QUADRATIC, zone 9, magnitude 10, spectral 3
    23369, 3829, 2899, -205, -87,  // star 44: HR 271 38Eta And, MOTION_LINEAR, zone 9, magnitude 11, spectral 5
    11075, -173, -5918, 84, -22,  // star 45: HR 280 Alp Scl, MOTION_LINEAR, zone 3, magnitude 11, spectral 2
    27462, 14571, 11869, 168, -245,  // star 46: HR 285, MOTION_LINEAR, zone 6, magnitude 11, spectral 6
    27458, 2943, 191, -209, 170,  // star 47: HR 294 71Eps Psc, MOTION_LINEAR, zone 2, magnitude 11, spectral 6
    22851, -2002, -8774, -113, 49,  // star 48: HR 322 Bet Phe, MOTION_LINEAR, zone 3, magnitude 9, spectral 5
    26981, 1870, -2914, 502, -707, -10, 40,  // star 49: HR 334 31Eta Cet, MOTION_QUADRATIC, zone 5, magnitude 9, spectral 6
    11081, 6382, 6617, 19, -42,  // star 50: HR 335 42Phi And, MOTION_LINEAR, zone 9, magnitude 11, spectral 2
    30569, 5273, 4736, 418, -590, -24, 4,  // star 51: HR 337 43Bet And, MOTION_QUADRATIC, zone 9, magnitude 7, spectral 7
    10819, -3481, -10034, 179, 20,  // star 52: HR 338 Zet Phe, MOTION_LINEAR, zone 3, magnitude 10, spectral 2
    15206, 7337, 7858, 839, -453, -63, -20,  // star 53: HR 343 33The Cas, MOTION_QUADRATIC, zone 6, magnitude 11, spectral 3
    23625, 4211, 2264, 104, -83,  // star 54: HR 351 84Chi Psc, MOTION_LINEAR, zone 9, magnitude 12, spectral 5
    27753, 4899, 3777, 184, -204, -15, 14,  // star 55: HR 352 83Tau Psc, MOTION_QUADRATIC, zone 9, magnitude 12, spectral 6
    27721, 4565, 2821, 23, -92,  // star 56: HR 360 85Phi Psc, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    -13309, -6753, -6525, -6028, -6970, -5242, -7405, -4403, -7793, -3491, -8149, -2544, -8466, -1566, -8744, -555, -8924, 420, -9087, 1414, -9176, 2345, -9257, 3234, -9253, 9256, 19457, -23840, 0, 729, 1471, 2217, 2960, 3693, 4406, 5106, 5761, 6401, 6995, 7559, 8087,  // star 57: HR 370 Nu Phe, MOTION_TRACK, zone 3 (unzoned), magnitude 12, spectral 4
    -13188, -7206, -11701, 2215, -967, 517, 191,  // star 58: HR 377 Kap Tuc, MOTION_QUADRATIC, zone 28 (unzoned), magnitude 12, spectral 4
    19526, 8039, 8204, -5, -6,  // star 59: HR 382 34Phi Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 4
    15433, 4988, 3177, 62, -72,  // star 60: HR 383 90Ups Psc, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    27721, 6640, 6154, 130, -21,  // star 61: HR 390 46Xi And, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    27718, 9747, 9618, 408, -82,  // star 62: HR 399 36Psi Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    27237, 2714, -2855, -542, -567, 26, 46,  // star 63: HR 402 45The Cet, MOTION_QUADRATIC, zone 5, magnitude 10, spectral 6
    14438, 8446, 8461, 1082, -663, -138, -25,  // star 64: HR 403 37Del Cas, MOTION_QUADRATIC, zone 6, magnitude 8, spectral 3
    27717, 2278, -3971, 102, -106,  // star 65: HR 412 46 Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    -13207, 6782, 6083, 1068, -823, -120, -11,  // star 66: HR 417 48Ome And, MOTION_QUADRATIC, zone 9 (unzoned), magnitude 12, spectral 4
    18246, 15867, 12028, 102, -129,  // star 67: HR 424 1Alp UMi, MOTION_LINEAR, zone 6, magnitude 7, spectral 4
    31171, 7727, -433, -578, -426,  // star 68: HR 429 Gam Phe, MOTION_POLAR_SOUTH, zone 3, magnitude 9, spectral 7
    27749, 3932, -546, 849, -507, -49, 34,  // star 69: HR 434 98Mu Psc, MOTION_QUADRATIC, zone 5, magnitude 12, spectral 6
    23113, 4626, 977, 79, -53,  // star 70: HR 437 99Eta Psc, MOTION_LINEAR, zone 9, magnitude 10, spectral 5
    27235, -1462, -9574, 1109, 112, 1, 46,  // star 71: HR 440 Del Phe, MOTION_QUADRATIC, zone 3, magnitude 10, spectral 6
    23622, 8573, 8187, -199, 4,  // star 72: HR 442 39Chi Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 5
    19305, 6805, 5298, -1186, -922, -121, -204,  // star 73: HR 458 50Ups And, MOTION_QUADRATIC, zone 9, magnitude 11, spectral 4
    27209, 7476, 6454, 32, -432,  // star 74: HR 464 51 And, MOTION_LINEAR, zone 9, magnitude 10, spectral 6
    23625, 7123, 5725, -58, 67,  // star 75: HR 469 52Chi And, MOTION_LINEAR, zone 9, magnitude 12, spectral 5
    9027, -2952, -10797, 271, -307,  // star 76: HR 472 Alp Eri, MOTION_LINEAR, zone 3, magnitude 3, spectral 2
    11337, 6832, 5082, 6, -93,  // star 77: HR 477 53Tau And, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    -9207, 1621, 7641, 2545, 7391, 3483, 7097, 4401, 6760, 5303, 6350, 6156, 5907, 6971, 5447, 7737, 4957, 8442, 4464, 9097, 3970, 9696, 3481, 10251, 3010, 8159, -19351, 19747, 0, 740, 1513, 2315, 3144, 3976, 4816, 5649, 6452, 7232, 7976, 8680, 9339,  // star 78: HR 483, MOTION_TRACK, zone 9 (unzoned), magnitude 12, spectral 5
    27461, 4391, -859, -63, 31,  // star 79: HR 489 106Nu Psc, MOTION_LINEAR, zone 5, magnitude 11, spectral 6
    11081, 7867, 6704, 70, -80,  // star 80: HR 496 Phi Per, MOTION_LINEAR, zone 9, magnitude 11, spectral 2
    27717, 3829, -2433, -62, -90,  // star 81: HR 500, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    -9723, 9393, -8813, 8648, -8532, 7787, -8149, 6811, -7632, 5705, -6912, 4490, -5969, 3128, -4667, 1794, -3149, 279, -1180, -1109, 730, -2444, 2509, -3653, 3984, 22923, -579, -12283, 0, 571, 1279, 2158, 3263, 4641, 6402, 8361, 10824, 13186, 15402, 17272, 18771,  // star 82: HR 509 52Tau Cet, MOTION_TRACK, zone 5 (unzoned), magnitude 10, spectral 5
    23365, 4788, -301, 284, 62,  // star 83: HR 510 110Omi Psc, MOTION_LINEAR, zone 5, magnitude 11, spectral 5
    19525, 3648, -3730, -602, -103,  // star 84: HR 531 53Chi Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 4
    27205, 3736, -3700, 83, -171,  // star 85: HR 539 55Zet Cet, MOTION_LINEAR, zone 5, magnitude 10, spectral 6
    10566, 9719, 8652, 81, -114,  // star 86: HR 542 45Eps Cas, MOTION_LINEAR, zone 6, magnitude 9, spectral 2
    18793, 6467, 3075, -263, -736, -11, -57,  // star 87: HR 544 2Alp Tri, MOTION_QUADRATIC, zone 9, magnitude 9, spectral 4
    11337, 5785, 1313, 112, -438,  // star 88: HR 545 5Gam1Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    15433, 5785, 1312, 124, -415,  // star 89: HR 546 5Gam2Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    11334, 10520, 9403, 24, -54,  // star 90: HR 548 46Ome Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 2
    27717, 4752, -1448, 96, 46,  // star 91: HR 549 111Xi Psc, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    14409, 5926, 1554, 169, -456,  // star 92: HR 553 6Bet Ari, MOTION_LINEAR, zone 9, magnitude 8, spectral 3
    31555, -7, -9567, -656, -72,  // star 93: HR 555 Psi Phe, MOTION_LINEAR, zone 3, magnitude 11, spectral 7
    27717, 2995, -5831, 174, -172,  // star 94: HR 565 56 Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    -9725, -6766, -8275, -6107, -8666, -5336, -9055, -4476, -9433, -3461, -9797, -2336, -10096, -1085, -10350, 263, -10534, 1693, -10654, 3096, -10667, 4535, -10561, 5856, -10422, 10655, 18996, -22447, 0, 600, 1237, 1907, 2606, 3330, 4072, 4821, 5582, 6317, 7076, 7798, 8493,  // star 95: HR 566 Chi Eri, MOTION_TRACK, zone 3 (unzoned), magnitude 10, spectral 5
    19529, 6254, 1964, -299, 65,  // star 96: HR 569 9Lam Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 4
    -9117, -5938, -12208, 840, -112, 32, 19,  // star 97: HR 570 Eta2Hyi, MOTION_QUADRATIC, zone 3 (unzoned), magnitude 12, spectral 5
    23619, -86, -9789, 520, -159,  // star 98: HR 574, MOTION_LINEAR, zone 3, magnitude 12, spectral 5
    15430, 11032, 9677, -290, 138,  // star 99: HR 575 48 Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 3
    14918, 11327, 9889, -134, 147,  // star 100: HR 580 50 Cas, MOTION_LINEAR, zone 6, magnitude 10, spectral 3
    31557, 3264, -5645, 440, -253,  // star 101: HR 585 59Ups Cet, MOTION_LINEAR, zone 5, magnitude 11, spectral 7
    18531, -3571, -11672, 1388, -636, 259, 58,  // star 102: HR 591 Alp Hyi, MOTION_QUADRATIC, zone 3, magnitude 8, spectral 4
    15173, 5090, -1652, 98, -54,  // star 103: HR 596 113Alp Psc, MOTION_LINEAR, zone 5, magnitude 11, spectral 3
    26441, 7799, 5062, 80, -216,  // star 104: HR 603 57Gam1And, MOTION_LINEAR, zone 9, magnitude 7, spectral 6
    11337, 7800, 5062, 48, -215,  // star 105: HR 604 57Gam2And, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    11331, 2712, -7088, 61, 6,  // star 106: HR 612 Nu For, MOTION_LINEAR, zone 3, magnitude 12, spectral 2
    26473, 6591, 1829, 428, -675, 23, -49,  // star 107: HR 617 13Alp Ari, MOTION_QUADRATIC, zone 9, magnitude 7, spectral 6
    15433, 7611, 4251, 469, -327,  // star 108: HR 620 58 And, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    14665, 7445, 3750, 445, -302,  // star 109: HR 622 4Bet Tri, MOTION_LINEAR, zone 9, magnitude 9, spectral 3
    19529, 6845, 2206, 193, -207,  // star 110: HR 623 14 Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 4
    23625, 7257, 2908, -282, -122,  // star 111: HR 642 6 Tri, MOTION_LINEAR, zone 9, magnitude 12, spectral 5
    27721, 8279, 5258, -93, -24,  // star 112: HR 643 60 And, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    23365, 5945, -781, -79, -4,  // star 113: HR 649 65Xi 1Cet, MOTION_LINEAR, zone 5, magnitude 11, spectral 5
    -9207, 1565, 6108, 2441, 5865, 3387, 5560, 4393, 5177, 5417, 4722, 6500, 4180, 7583, 3572, 8631, 2919, 9659, 2234, 10618, 1547, 11518, 882, 12343, 263, 6764, -20080, 20708, 0, 767, 1628, 2583, 3610, 4734, 5909, 7103, 8314, 9480, 10592, 11624, 12562,  // star 114: HR 660 8Del Tri, MOTION_TRACK, zone 9 (unzoned), magnitude 12, spectral 5
    15177, 7668, 3450, 93, -214,  // star 115: HR 664 9Gam Tri, MOTION_LINEAR, zone 9, magnitude 11, spectral 3
    10819, -99, -10729, 362, -272,  // star 116: HR 674 Phi Eri, MOTION_LINEAR, zone 3, magnitude 10, spectral 2
    32613, 5492, -2883, -308, -743, 39, 118,  // star 117: HR 681 68Omi Cet, MOTION_QUADRATIC, zone 5, magnitude 15, spectral 7
    27721, 9180, 6129, 84, -65,  // star 118: HR 699 65 And, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    15199, -5884, -12706, -147, 158,  // star 119: HR 705 Del Hyi, MOTION_LINEAR, zone 31, magnitude 11, spectral 3
    15430, 11082, 8907, -48, 59,  // star 120: HR 707 Iot Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 3
    11333, 5154, -4599, -46, -16,  // star 121: HR 708 72Rho Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 2
    11077, 6563, -1069, 117, -71,  // star 122: HR 718 73Xi 2Cet, MOTION_LINEAR, zone 5, magnitude 11, spectral 2
    11075, 1173, -10378, 78, -72,  // star 123: HR 721 Kap Eri, MOTION_LINEAR, zone 3, magnitude 11, spectral 2
    19557, 5234, -5190, -410, -288, -52, -25,  // star 124: HR 740 76Sig Cet, MOTION_QUADRATIC, zone 5, magnitude 12, spectral 4
    11331, 4204, -7411, -99, -13,  // star 125: HR 749 Ome For, MOTION_LINEAR, zone 3, magnitude 12, spectral 2
    23621, 6737, -1675, -109, -52,  // star 126: HR 754 78Nu Cet, MOTION_LINEAR, zone 5, magnitude 12, spectral 5
    11077, 6583, -2637, 41, -27,  // star 127: HR 779 82Del Cet, MOTION_LINEAR, zone 5, magnitude 11, spectral 2
    19557, 5805, -4711, 211, -907, -10, 100,  // star 128: HR 781 83Eps Cet, MOTION_QUADRATIC, zone 5, magnitude 12, spectral 4
    19561, 9012, 4240, -286, -562, -19, -59,  // star 129: HR 788 12 Per, MOTION_QUADRATIC, zone 9, magnitude 12, spectral 4
    15459, 2630, -9870, 432, -261, 1, 20,  // star 130: HR 789, MOTION_QUADRATIC, zone 3, magnitude 12, spectral 3
    27587, 6664, 2065, -414, 262,  // star 131: HR 794 Iot Eri, MOTION_POLAR_SOUTH, zone 3, magnitude 11, spectral 6
    19305, 9667, 5768, 1151, -671, -295, 87,  // star 132: HR 799 13The Per, MOTION_QUADRATIC, zone 9, magnitude 11, spectral 4
    11337, 8291, 2054, 13, -46,  // star 133: HR 801 35 Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    11103, -5401, -12951, 260, -272,  // star 134: HR 806 Eps Hyi, MOTION_LINEAR, zone 31, magnitude 11, spectral 2
    -18075, 6942, -2180, -615, -333, -23, -3,  // star 135: HR 804 86Gam Cet, MOTION_QUADRATIC, zone 5 (unzoned), magnitude 9, spectral 3
    11077, 5888, -5146, -48, -38,  // star 136: HR 811 89Pi Cet, MOTION_LINEAR, zone 5, magnitude 11, spectral 2
    -13465, 7354, -1007, 877, -403, -118, 61,  // star 137: HR 813 87Mu Cet, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 11, spectral 4
    19301, 5547, -5958, 1289, -292, -210, 110,  // star 138: HR 818 1Tau1Eri, MOTION_QUADRATIC, zone 5, magnitude 11, spectral 4
    27753, 8542, 2282, 355, -537, 9, -24,  // star 139: HR 824 39 Ari, MOTION_QUADRATIC, zone 9, magnitude 12, spectral 6
    27206, 10435, 6817, 44, -64,  // star 140: HR 834 15Eta Per, MOTION_LINEAR, zone 6, magnitude 10, spectral 6
    15583, 2998, -1543, -45, 274,  // star 141: HR 837 Zet Hyi, MOTION_POLAR_SOUTH, zone 31, magnitude 12, spectral 3
    10825, 8520, 1909, 97, -439,  // star 142: HR 838 41 Ari, MOTION_LINEAR, zone 9, magnitude 10, spectral 2
    19305, 9168, 3821, 549, -534, -35, 11,  // star 143: HR 840 16 Per, MOTION_QUADRATIC, zone 9, magnitude 11, spectral 4
    -5277, 4491, -8362, 706, 337, -68, 3,  // star 144: HR 841 Bet For, MOTION_QUADRATIC, zone 3 (unzoned), magnitude 11, spectral 6
    27721, 9025, 3237, -35, -202,  // star 145: HR 843 17 Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    27717, 5687, -6470, -203, -4,  // star 146: HR 850 2Tau2Eri, MOTION_LINEAR, zone 5, magnitude 12, spectral 6
    23110, 10293, 6250, -7, -16,  // star 147: HR 854 18Tau Per, MOTION_LINEAR, zone 6, magnitude 10, spectral 5
    32611, 1953, -11173, 802, -237, -13, 39,  // star 148: HR 868, MOTION_QUADRATIC, zone 3, magnitude 15, spectral 7
    27743, -9329, -13271, -269, 130,  // star 149: HR 872 Nu Hyi, MOTION_LINEAR, zone 31, magnitude 12, spectral 6
    27237, 6796, -4451, 21, -772, 3, -52,  // star 150: HR 874 3Eta Eri, MOTION_QUADRATIC, zone 5, magnitude 10, spectral 6
    15433, 9560, 3953, 35, -160,  // star 151: HR 879 22Pi Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    27721, 9317, 3165, -146, 64,  // star 152: HR 882 24 Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    15433, 8577, 752, -59, 0,  // star 153: HR 887 48Eps Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    15433, 8577, 752, -59, 0,  // star 154: HR 888 48Eps Ari, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    11335, 7955, -1422, -1, -48,  // star 155: HR 896 91Lam Cet, MOTION_LINEAR, zone 7, magnitude 12, spectral 2
    14659, 3976, -9790, -171, 127,  // star 156: HR 897 The1Eri, MOTION_LINEAR, zone 3, magnitude 9, spectral 3
    15203, 3979, -9791, -269, 155, 27, -8,  // star 157: HR 898 The2Eri, MOTION_QUADRATIC, zone 3, magnitude 11, spectral 3
    -17313, -2774, -12983, 115, -63,  // star 158: HR 909 Bet Hor, MOTION_LINEAR, zone 31 (unzoned), magnitude 12, spectral 3
    30791, 7816, -2290, -105, -239,  // star 159: HR 911 92Alp Cet, MOTION_LINEAR, zone 7, magnitude 8, spectral 7
    22598, 10677, 6278, -7, -16,  // star 160: HR 915 23Gam Per, MOTION_LINEAR, zone 6, magnitude 8, spectral 5
    -17560, 6047, -7088, -658, 6, -39, 16,  // star 161: HR 919 11Tau3Eri, MOTION_QUADRATIC, zone 8 (unzoned), magnitude 11, spectral 3
    23622, 10942, 6812, 42, 224,  // star 162: HR 918, MOTION_LINEAR, zone 6, magnitude 12, spectral 5
    31081, 9735, 3752, 331, -462, -19, 12,  // star 163: HR 921 25Rho Per, MOTION_QUADRATIC, zone 9, magnitude 9, spectral 7
    15430, 12929, 9744, -166, -285,  // star 164: HR 932, MOTION_LINEAR, zone 6, magnitude 12, spectral 3
    10057, 9973, 4076, 13, -7,  // star 165: HR 936 26Bet Per, MOTION_LINEAR, zone 9, magnitude 7, spectral 2
    -9463, -2040, 6077, -24, 6509, 2283, 6767, 4679, 6761, 6915, 6503, 8860, 6082, 10414, 5621, 11738, 5103, 12658, 4691, 13478, 4276, 14116, 3934, 14653, 3622, 6789, -12955, 11885, 0, 1714, 3585, 5496, 7314, 8958, 10351, 11621, 12539, 13392, 14079, 14665, 15154,  // star 166: HR 937 Iot Per, MOTION_TRACK, zone 9 (unzoned), magnitude 11, spectral 5
    27241, 10237, 4761, 457, -676, -67, 60,  // star 167: HR 941 27Kap Per, MOTION_QUADRATIC, zone 9, magnitude 10, spectral 6
    27721, 10011, 3808, -73, 38,  // star 168: HR 947 28Ome Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    27495, 8989, 330, 478, -170, -33, 11,  // star 169: HR 951 57Del Ari, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 6
    -13720, 5962, -8187, 2526, 1513, -143, 462,  // star 170: HR 963 Alp For, MOTION_QUADRATIC, zone 8 (unzoned), magnitude 10, spectral 4
    15431, 9207, 525, -154, -209,  // star 171: HR 972 58Zet Ari, MOTION_LINEAR, zone 7, magnitude 12, spectral 3
    15429, 7720, -4730, 42, 148,  // star 172: HR 984 13Zet Eri, MOTION_LINEAR, zone 5, magnitude 12, spectral 3
    11334, 12107, 8232, 43, -58,  // star 173: HR 985, MOTION_LINEAR, zone 6, magnitude 12, spectral 2
    27721, 9996, 2793, 4, -22,  // star 174: HR 991, MOTION_LINEAR, zone 9, magnitude 12, spectral 6
    23624, 6922, -7130, 90, 18,  // star 175: HR 994 15 Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 5
    -9113, 8512, -2639, 1013, 52, -225, 7,  // star 176: HR 996 96Kap1Cet, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 12, spectral 5
    27465, 9805, 1868, -40, -44,  // star 177: HR 999, MOTION_LINEAR, zone 9, magnitude 11, spectral 6
    15433, 10582, 4360, -225, 39,  // star 178: HR 1002 32 Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 3
    31304, 7034, -7017, 254, 47,  // star 179: HR 1003 16Tau4Eri, MOTION_LINEAR, zone 8, magnitude 10, spectral 7
    -9469, -11351, 4659, -10774, 3858, -9907, 2550, -8551, 313, -6151, -3588, -1679, -8277, 4119, -10488, 10137, -10726, 11708, -10519, 13608, -10109, 14525, -9832, 15216, -9577, 10825, 24401, 27296, 0, 952, 2499, 5107, 9662, 15624, 19804, 22945, 23792, 24915, 25516, 26000, 26341,  // star 180: HR 1008, MOTION_TRACK, zone 3 (unzoned), magnitude 11, spectral 5
    -14774, 11049, 5479, 60, -102,  // star 181: HR 1017 33Alp Per, MOTION_LINEAR, zone 10 (unzoned), magnitude 6, spectral 4
    23111, 9068, -1701, -281, -195,  // star 182: HR 1030 1Omi Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 5
    -21430, 11123, 5308, 58, -111,  // star 183: HR 1034, MOTION_LINEAR, zone 10 (unzoned), magnitude 12, spectral 2
    11078, 11871, 7188, -18, -9,  // star 184: HR 1035, MOTION_LINEAR, zone 6, magnitude 11, spectral 2
    10823, 9191, -1604, 162, -175,  // star 185: HR 1038 2Xi Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    15430, 11816, 6999, 22, -12,  // star 186: HR 1040, MOTION_LINEAR, zone 6, magnitude 12, spectral 3
    -21430, 11192, 5375, 66, -110,  // star 187: HR 1044 34 Per, MOTION_LINEAR, zone 10 (unzoned), magnitude 12, spectral 2
    27466, 11145, 5095, 35, 60,  // star 188: HR 1052 35Sig Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 6
    27463, 9500, -1084, 63, -23,  // star 189: HR 1066 5 Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 6
    11335, 8634, -4256, 55, 10,  // star 190: HR 1070 17 Eri, MOTION_LINEAR, zone 7, magnitude 12, spectral 2
    -13057, 2941, -385, -302, 1752, -19, -129,  // star 191: HR 1083 Kap Ret, MOTION_POLAR_SOUTH_Q, zone 31 (unzoned), magnitude 12, spectral 4
    -5625, 19620, -5279, 17428, -5664, 15195, -5837, 13110, -5807, 11313, -5624, 9810, -5358, 8618, -5079, 7579, -4770, 6848, -4539, 6176, -4297, 5646, -4088, 5196, -3897, 26921, -1852, -20789, 0, 1933, 3842, 5611, 7161, 8484, 9565, 10549, 11238, 11893, 12424, 12881, 13267,  // star 192: HR 1084 18Eps Eri, MOTION_TRACK, zone 7 (unzoned), magnitude 10, spectral 6
    11080, 7783, -7182, 160, -134,  // star 193: HR 1088 19Tau5Eri, MOTION_LINEAR, zone 8, magnitude 11, spectral 2
    11082, 11351, 5087, 61, -104,  // star 194: HR 1087 37Psi Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 2
    -13465, 9239, -3322, -1206, -1372, 104, 233,  // star 195: HR 1101 10 Tau, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 11, spectral 4
    27720, 6096, -10395, -106, -83,  // star 196: HR 1106, MOTION_LINEAR, zone 8, magnitude 12, spectral 6
    10570, 11543, 4966, 69, -132,  // star 197: HR 1122 39Del Per, MOTION_LINEAR, zone 10, magnitude 9, spectral 2
    11337, 10877, 2525, -24, -25,  // star 198: HR 1123 40 Per, MOTION_LINEAR, zone 9, magnitude 12, spectral 2
    23622, 12583, 7667, -34, -37,  // star 199: HR 1129, MOTION_LINEAR, zone 6, magnitude 12, spectral 5
    10825, 10878, 2211, 15, -41,  // star 200: HR 1131 38Omi Per, MOTION_LINEAR, zone 9, magnitude 10, spectral 2
    11592, 7376, -9072, 68, 33,  // star 201: HR 1134 Del For, MOTION_LINEAR, zone 8, magnitude 13, spectral 2
    19018, 11368, 4024, -50, 5,  // star 202: HR 1135 41Nu Per, MOTION_LINEAR, zone 10, magnitude 10, spectral 4
    -5529, 8990, -5301, 389, 2401, -51, 158,  // star 203: HR 1136 23Del Eri, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 10, spectral 6
    10823, 10561, 760, 28, -163,  // star 204: HR 1142 17 Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    27720, 6839, -9985, -639, -122,  // star 205: HR 1143, MOTION_LINEAR, zone 8, magnitude 12, spectral 6
    11079, 10589, 819, 25, -159,  // star 206: HR 1145 19 Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 2
    15430, 13338, 9028, 11, -150,  // star 207: HR 1148 Gam Cam, MOTION_LINEAR, zone 6, magnitude 12, spectral 3
    10823, 10610, 796, 31, -163,  // star 208: HR 1149 20 Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    31558, 12835, 8025, -49, -34,  // star 209: HR 1155, MOTION_LINEAR, zone 6, magnitude 11, spectral 7
    11079, 10613, 717, 35, -161,  // star 210: HR 1156 23 Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 2
    31560, 9013, -5677, 238, 145,  // star 211: HR 1162 26Pi Eri, MOTION_LINEAR, zone 8, magnitude 11, spectral 7
    10311, 10667, 734, 28, -163,  // star 212: HR 1165 25Eta Tau, MOTION_LINEAR, zone 7, magnitude 8, spectral 2
    19304, 8404, -7587, -1366, -1499, -212, 126,  // star 213: HR 1173 27Tau6Eri, MOTION_QUADRATIC, zone 8, magnitude 11, spectral 4
    -5505, -1940, -13822, 2618, -893, 713, 311,  // star 214: HR 1175 Bet Ret, MOTION_QUADRATIC, zone 31 (unzoned), magnitude 10, spectral 6
    10823, 10733, 710, 25, -165,  // star 215: HR 1178 27 Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    11336, 7107, -10115, 372, -177,  // star 216: HR 1190, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    23368, 7348, -9890, -350, -101,  // star 217: HR 1195, MOTION_LINEAR, zone 8, magnitude 11, spectral 5
    10314, 11238, 2056, 13, -37,  // star 218: HR 1203 44Zet Per, MOTION_LINEAR, zone 10, magnitude 8, spectral 2
    27974, 12731, 7210, -34, -44,  // star 219: HR 1205, MOTION_LINEAR, zone 6, magnitude 13, spectral 6
    31103, -9339, -13957, 1350, -265, 208, 32,  // star 220: HR 1208 Gam Hyi, MOTION_QUADRATIC, zone 31, magnitude 9, spectral 7
    23623, 9868, -4144, 103, -15,  // star 221: HR 1212 32 Eri, MOTION_LINEAR, zone 7, magnitude 12, spectral 5
    11336, 8633, -7951, 80, -73,  // star 222: HR 1213 33Tau8Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    10314, 11703, 3474, 42, -97,  // star 223: HR 1220 45Eps Per, MOTION_LINEAR, zone 10, magnitude 8, spectral 2
    6986, 11575, 2712, 7, -1,  // star 224: HR 1228 46Xi Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 1
    30824, 9545, -6039, 128, -408, -3, 26,  // star 225: HR 1231 34Gam Eri, MOTION_QUADRATIC, zone 8, magnitude 8, spectral 7
    10567, 10785, -1456, -28, -35,  // star 226: HR 1239 35Lam Tau, MOTION_LINEAR, zone 7, magnitude 9, spectral 2
    11336, 9017, -7922, 85, 34,  // star 227: HR 1240 36Tau9Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    31839, 994, -13818, -118, -64,  // star 228: HR 1247 Del Ret, MOTION_LINEAR, zone 31, magnitude 12, spectral 7
    14919, 10652, -2639, 15, -13,  // star 229: HR 1251 38Nu Tau, MOTION_LINEAR, zone 7, magnitude 10, spectral 3
    27463, 11290, 228, 255, -249,  // star 230: HR 1256 37 Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 6
    15178, 12449, 5253, -85, -106,  // star 231: HR 1261 47Lam Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 3
    31839, 599, -13935, 330, 40,  // star 232: HR 1264 Gam Ret, MOTION_LINEAR, zone 31, magnitude 12, spectral 7
    27775, 1273, -13832, 1553, -10, -127, 43,  // star 233: HR 1266 Iot Ret, MOTION_QUADRATIC, zone 31, magnitude 12, spectral 6
    11082, 12398, 4770, 53, -112,  // star 234: HR 1273 48 Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 2
    19271, 10560, -5014, 100, 260,  // star 235: HR 1298 38Omi1Eri, MOTION_LINEAR, zone 7, magnitude 11, spectral 4
    15464, 7869, -11152, 1405, -59, -41, 64,  // star 236: HR 1302 Del Hor, MOTION_QUADRATIC, zone 8, magnitude 12, spectral 3
    23370, 12635, 4855, 5, -62,  // star 237: HR 1303 51Mu Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 5
    23626, 12335, 3440, 11, -90,  // star 238: HR 1306 52 Per, MOTION_LINEAR, zone 10, magnitude 12, spectral 5
    23623, 11262, -2143, -57, -118,  // star 239: HR 1311 47 Tau, MOTION_LINEAR, zone 7, magnitude 12, spectral 5
    27720, 10549, -5623, -163, -519,  // star 240: HR 1318 39 Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 6
    11079, 11318, -2224, 55, -91,  // star 241: HR 1320 49Mu Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 2
    -5369, 16639, 1656, 16351, 1305, 15967, 822, 15431, 147, 14635, -860, 13399, -2370, 11024, -4890, 7189, -7595, -361, -9398, -5372, -8945, -8200, -8090, -9704, -7392, 23357, -17453, 30649, 0, 451, 1069, 1930, 3216, 5157, 8517, 12658, 18063, 21267, 23387, 24703, 25581,  // star 242: HR 1325 40Omi2Eri, MOTION_TRACK, zone 7 (unzoned), magnitude 11, spectral 6
    27240, 8083, -11223, -253, -701, -33, 43,  // star 243: HR 1326 Alp Hor, MOTION_QUADRATIC, zone 8, magnitude 10, spectral 6
    15434, 12817, 5176, 134, -206,  // star 244: HR 1324, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    15431, 11777, -140, -177, -164,  // star 245: HR 1329 50Ome2Tau, MOTION_LINEAR, zone 7, magnitude 12, spectral 3
    22879, 1036, -14206, 985, -52,  // star 246: HR 1336 Alp Ret, MOTION_LINEAR, zone 31, magnitude 9, spectral 5
    -13441, 6320, -12784, 1890, 317, -537, 33,  // star 247: HR 1338 Gam Dor, MOTION_QUADRATIC, zone 31 (unzoned), magnitude 11, spectral 4
    23626, 12341, 2342, -87, -2,  // star 248: HR 1343 54 Per, MOTION_LINEAR, zone 10, magnitude 12, spectral 5
    27239, 11714, -1048, 367, -148, -40, 18,  // star 249: HR 1346 54Gam Tau, MOTION_QUADRATIC, zone 7, magnitude 10, spectral 6
    10824, 9285, -9829, 348, -90,  // star 250: HR 1347 41Ups4Eri, MOTION_LINEAR, zone 8, magnitude 10, spectral 2
    27719, 12113, 1055, -127, -247,  // star 251: HR 1348 52Phi Tau, MOTION_LINEAR, zone 7, magnitude 12, spectral 6
    11338, 12783, 4476, 66, -129,  // star 252: HR 1350 53 Per, MOTION_LINEAR, zone 10, magnitude 12, spectral 2
    -5249, 3342, -13888, -2143, -266, 102, 132,  // star 253: HR 1355 Eps Ret, MOTION_QUADRATIC, zone 31 (unzoned), magnitude 11, spectral 6
    27239, 11909, -727, 337, -157, -28, 14,  // star 254: HR 1373 61Del1Tau, MOTION_QUADRATIC, zone 7, magnitude 10, spectral 6
    15463, 11956, -752, 342, -184, -22, 13,  // star 255: HR 1380 64Del2Tau, MOTION_QUADRATIC, zone 7, magnitude 12, spectral 3
    15207, 12154, 112, 292, -210, -30, 21,  // star 256: HR 1387 65Kap1Tau, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 3
    15207, 12030, -675, 341, -150, -23, 11,  // star 257: HR 1389 68Del3Tau, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 3
    27208, 9643, -9939, 461, 98,  // star 258: HR 1393 43 Eri, MOTION_LINEAR, zone 8, magnitude 10, spectral 6
    15207, 12206, 199, 331, -210, -43, 27,  // star 259: HR 1392 69Ups Tau, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 3
    19271, 11999, -1097, 357, -135,  // star 260: HR 1394 71 Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 4
    23623, 11996, -1262, -24, -107,  // star 261: HR 1396 73Pi Tau, MOTION_LINEAR, zone 7, magnitude 12, spectral 5
    27719, 12121, -985, 34, 89,  // star 262: HR 1407 75 Tau, MOTION_LINEAR, zone 7, magnitude 12, spectral 6
    23143, 12200, -471, 333, -181, -26, 15,  // star 263: HR 1409 74Eps Tau, MOTION_QUADRATIC, zone 7, magnitude 10, spectral 5
    27239, 12107, -1050, 332, -145, -51, 23,  // star 264: HR 1411 77The1Tau, MOTION_QUADRATIC, zone 7, magnitude 10, spectral 6
    14695, 12108, -1067, 330, -137, -39, 17,  // star 265: HR 1412 78The2Tau, MOTION_QUADRATIC, zone 7, magnitude 9, spectral 3
    15463, 12199, -1022, 350, -148, -72, 32,  // star 266: HR 1427, MOTION_QUADRATIC, zone 7, magnitude 12, spectral 3
    27719, 11794, -3955, 5, -31,  // star 267: HR 1437 45 Eri, MOTION_LINEAR, zone 7, magnitude 12, spectral 6
    15463, 12306, -1287, 330, -140, -34, 16,  // star 268: HR 1444 86Rho Tau, MOTION_QUADRATIC, zone 7, magnitude 12, spectral 3
    27752, 10597, -9257, -858, -808, -73, 74,  // star 269: HR 1453 50Ups1Eri, MOTION_QUADRATIC, zone 8, magnitude 12, spectral 6
    27466, 13143, 3452, -26, -50,  // star 270: HR 1454 58 Per, MOTION_LINEAR, zone 10, magnitude 11, spectral 6
    15207, 12264, -2141, 163, -180, -17, 20,  // star 271: HR 1458 88 Tau, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 3
    25607, 12137, 775, 12208, 374, 12268, 31, 12320, -269, 12367, -536, 12409, -775, 12447, -984, 12482, -1183, 12511, -1348, 12540, -1506, 12566, -1647, 12590, -1780, 14557, -20495, 31981, 0, 405, 754, 1061, 1332, 1573, 1787, 1990, 2156, 2317, 2462, 2594, 2715,  // star 272: HR 1457 87Alp Tau, MOTION_TRACK, zone 7, magnitude 4, spectral 6
    10823, 11907, -4582, 4, -17,  // star 273: HR 1463 48Nu Eri, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    23112, 10649, -9441, -250, -4,  // star 274: HR 1464 52Ups2Eri, MOTION_LINEAR, zone 8, magnitude 10, spectral 5
    -18081, 6589, -13580, 510, -102,  // star 275: HR 1465 Alp Dor, MOTION_LINEAR, zone 31 (unzoned), magnitude 9, spectral 3
    15207, 12434, -1736, 340, -92, -37, 12,  // star 276: HR 1473 90 Tau, MOTION_QUADRATIC, zone 7, magnitude 11, spectral 3
    15463, 12573, -1128, 267, -98, -19, 8,  // star 277: HR 1479 92Sig2Tau, MOTION_QUADRATIC, zone 7, magnitude 12, spectral 3
    27240, 11635, -6548, -420, -481, 59, 97,  // star 278: HR 1481 53 Eri, MOTION_QUADRATIC, zone 8, magnitude 10, spectral 6
    31560, 11525, -7532, 15, -325,  // star 279: HR 1496 54 Eri, MOTION_LINEAR, zone 8, magnitude 11, spectral 7
    11079, 12882, 123, -14, -52,  // star 280: HR 1497 94Tau Tau, MOTION_LINEAR, zone 7, magnitude 11, spectral 2
    19304, 9992, -11471, -1144, -104, -39, 38,  // star 281: HR 1502 Alp Cae, MOTION_QUADRATIC, zone 8, magnitude 11, spectral 4
    11079, 12365, -4625, 51, -50,  // star 282: HR 1520 57Mu Eri, MOTION_LINEAR, zone 7, magnitude 11, spectral 2
    27722, 13529, 2702, -112, 147,  // star 283: HR 1533, MOTION_LINEAR, zone 10, magnitude 12, spectral 6
    6982, 14489, 7894, 4, 20,  // star 284: HR 1542 9Alp Cam, MOTION_LINEAR, zone 6, magnitude 11, spectral 1
    18791, 12788, -2804, 1683, -182, -497, 107,  // star 285: HR 1543 1Pi 3Ori, MOTION_QUADRATIC, zone 7, magnitude 9, spectral 4
    15175, 12919, -2460, 0, -108,  // star 286: HR 1544 2Pi 2Ori, MOTION_LINEAR, zone 7, magnitude 11, spectral 3
    10823, 12871, -3063, -3, 4,  // star 287: HR 1552 3Pi 4Ori, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    27722, 13611, 2553, -94, -12,  // star 288: HR 1551 2 Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 6
    3143, 13125, -1501, -22, -188,  // star 289: HR 1556 4Omi1Ori, MOTION_LINEAR, zone 7, magnitude 12, spectral 0
    19271, 12680, -5071, -75, 79,  // star 290: HR 1560 61Ome Eri, MOTION_LINEAR, zone 7, magnitude 11, spectral 4
    10823, 12941, -3651, 0, 0,  // star 291: HR 1567 8Pi 5Ori, MOTION_LINEAR, zone 7, magnitude 10, spectral 2
    15178, 14180, 5614, -89, 33,  // star 292: HR 1568 7 Cam, MOTION_LINEAR, zone 10, magnitude 11, spectral 3
    15431, 13140, -2247, 104, -452,  // star 293: HR 1570 7Pi 1Ori, MOTION_LINEAR, zone 7, magnitude 12, spectral 3
    26698, 13698, 1896, 3, -60,  // star 294: HR 1577 3Iot Aur, MOTION_LINEAR, zone 10, magnitude 8, spectral 6
    27463, 13288, -1655, -264, -128,  // star 295: HR 1580 9Omi2Ori, MOTION_LINEAR, zone 7, magnitude 11, spectral 6
    15434, 13877, 2750, 99, -347,  // star 296: HR 1592 4Ome Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    27463, 13133, -3805, -8, -9,  // star 297: HR 1601 10Pi 6Ori, MOTION_LINEAR, zone 7, magnitude 11, spectral 6
    23370, 14543, 6806, -33, -50,  // star 298: HR 1603 10Bet Cam, MOTION_LINEAR, zone 10, magnitude 11, spectral 5
    18506, 14100, 3804, -5, -13,  // star 299: HR 1605 7Eps Aur, MOTION_LINEAR, zone 10, magnitude 8, spectral 4
    19528, 12848, -6379, 134, -318,  // star 300: HR 1611 64 Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 4
    27210, 14061, 3307, 23, -76,  // star 301: HR 1612 8Zet Aur, MOTION_LINEAR, zone 10, magnitude 10, spectral 6
    11336, 13071, -5428, 15, 25,  // star 302: HR 1617 65Psi Eri, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    11336, 12700, -7751, 142, -65,  // star 303: HR 1621, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    15463, 13719, -223, 205, -161, -16, 13,  // star 304: HR 1620 102Iot Tau, MOTION_QUADRATIC, zone 7, magnitude 12, spectral 3
    19786, 14428, 5213, -181, -558,  // star 305: HR 1637 9 Aur, MOTION_LINEAR, zone 10, magnitude 13, spectral 4
    15431, 13677, -1351, 42, -118,  // star 306: HR 1638 11 Ori, MOTION_LINEAR, zone 7, magnitude 12, spectral 3
    10570, 14207, 3326, 78, -234,  // star 307: HR 1641 10Eta Aur, MOTION_LINEAR, zone 10, magnitude 9, spectral 2
    27752, 12172, -10539, 733, -243, 44, 17,  // star 308: HR 1652 Gam1Cae, MOTION_QUADRATIC, zone 8, magnitude 12, spectral 6
    26952, 12858, -8187, 70, -254,  // star 309: HR 1654 2Eps Lep, MOTION_LINEAR, zone 8, magnitude 9, spectral 6
    -8857, 13806, -775, 1782, -111, -210, 30,  // star 310: HR 1656 104 Tau, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 13, spectral 5
    -18329, 13460, -5074, -385, -235, -25, -6,  // star 311: HR 1666 67Bet Eri, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 8, spectral 3
    19583, 8558, -14389, 556, 380, -150, 11,  // star 312: HR 1674 Zet Dor, MOTION_QUADRATIC, zone 31, magnitude 12, spectral 4
    19527, 13908, -1339, 3, -44,  // star 313: HR 1676 15 Ori, MOTION_LINEAR, zone 7, magnitude 12, spectral 4
    11080, 13436, -5751, 6, -14,  // star 314: HR 1679 69Lam Eri, MOTION_LINEAR, zone 8, magnitude 11, spectral 2
    15434, 14416, 2806, -84, -244,  // star 315: HR 1689 11Mu Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    11080, 13533, -6328, 102, -58,  // star 316: HR 1696 3Iot Lep, MOTION_LINEAR, zone 8, magnitude 11, spectral 2
    27463, 13866, -3663, 2, -20,  // star 317: HR 1698 17Rho Ori, MOTION_LINEAR, zone 7, magnitude 11, spectral 6
    10568, 13464, -7115, 172, -101,  // star 318: HR 1702 5Mu Lep, MOTION_LINEAR, zone 8, magnitude 9, spectral 2
    11080, 13564, -6527, -61, -25,  // star 319: HR 1705 4Kap Lep, MOTION_LINEAR, zone 8, magnitude 11, spectral 2
    21354, 14644, 4197, 160, -1466, -51, 322,  // star 320: HR 1708 13Alp Aur, MOTION_QUADRATIC, zone 10, magnitude 3, spectral 5
    9032, 13731, -5674, 0, -3,  // star 321: HR 1713 19Bet Ori, MOTION_LINEAR, zone 8, magnitude 3, spectral 2
    27754, 14514, 1874, 111, -539, 3, -22,  // star 322: HR 1726 16 Aur, MOTION_QUADRATIC, zone 10, magnitude 12, spectral 6
    -9206, 7151, 9375, 9403, 8296, 11104, 7071, 12364, 5896, 13313, 4846, 14037, 3921, 14596, 3142, 15063, 2467, 15424, 1917, 15734, 1442, 15994, 1036, 16214, 687, 10532, -16121, 20464, 0, 1848, 3601, 5148, 6493, 7623, 8569, 9378, 10033, 10599, 11078, 11490, 11843,  // star 323: HR 1729 15Lam Aur, MOTION_TRACK, zone 10 (unzoned), magnitude 12, spectral 5
    10824, 13919, -5440, -60, -22,  // star 324: HR 1735 20Tau Ori, MOTION_LINEAR, zone 8, magnitude 10, spectral 2
    -9142, 14413, -185, 20, -277,  // star 325: HR 1739 109 Tau, MOTION_LINEAR, zone 10 (unzoned), magnitude 12, spectral 5
    27871, 808, -222, -37, 130,  // star 326: HR 1744 The Dor, MOTION_POLAR_SOUTH, zone 31, magnitude 12, spectral 6
    27752, 13121, -10483, 271, -1143, 62, 45,  // star 327: HR 1743 Omi Col, MOTION_QUADRATIC, zone 8, magnitude 12, spectral 6
    11080, 13904, -6597, -5, -10,  // star 328: HR 1756 6Lam Lep, MOTION_LINEAR, zone 8, magnitude 11, spectral 2
    15432, 13777, -8062, 23, -2,  // star 329: HR 1762, MOTION_LINEAR, zone 8, magnitude 12, spectral 3
    11342, 14230, -4283, 0, -3,  // star 330: HR 1765 22 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    11598, 14337, -3573, -15, -6,  // star 331: HR 1770 23 Ori, MOTION_LINEAR, zone 14, magnitude 13, spectral 2
    27722, 14814, 2571, 2, -27,  // star 332: HR 1773 21Sig Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 6
    -13209, 14552, -1061, 855, -86, -217, 27,  // star 333: HR 1780 111 Tau, MOTION_QUADRATIC, zone 7 (unzoned), magnitude 12, spectral 4
    -9394, 14234, -5634, -70, -138,  // star 334: HR 1784 29 Ori, MOTION_LINEAR, zone 14 (unzoned), magnitude 11, spectral 5
    10574, 14337, -4658, 7, 0,  // star 335: HR 1788 28Eta Ori, MOTION_LINEAR, zone 14, magnitude 9, spectral 2
    11342, 14407, -3888, 4, 3,  // star 336: HR 1789 25Psi1Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    9806, 14483, -3069, -34, -45,  // star 337: HR 1790 24Gam Ori, MOTION_LINEAR, zone 14, magnitude 6, spectral 2
    9802, 14777, 989, 39, -583,  // star 338: HR 1791 112Bet Tau, MOTION_LINEAR, zone 10, magnitude 6, spectral 2
    11342, 14524, -3666, 6, -14,  // star 339: HR 1811 30Psi2Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    11338, 14764, -244, 5, -24,  // star 340: HR 1810 114 Tau, MOTION_LINEAR, zone 10, magnitude 12, spectral 2
    22600, 14250, -7995, -50, -293,  // star 341: HR 1829 9Bet Lep, MOTION_LINEAR, zone 8, magnitude 8, spectral 5
    27726, 14617, -4433, 10, -77,  // star 342: HR 1834 31 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    11086, 14743, -3155, 35, -115,  // star 343: HR 1839 32 Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    11338, 15068, 1610, -7, -10,  // star 344: HR 1843 25Chi Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 2
    -1202, 14927, -862, 6, -4,  // star 345: HR 1845 119 Tau, MOTION_LINEAR, zone 14 (unzoned), magnitude 11, spectral 7
    5966, 14739, -4297, 3, -7,  // star 346: HR 1852 34Del Ori, MOTION_LINEAR, zone 14, magnitude 7, spectral 1
    11342, 14657, -5569, -5, -16,  // star 347: HR 1855 36Ups Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    27208, 14066, -10678, 118, -122,  // star 348: HR 1862 Eps Col, MOTION_LINEAR, zone 8, magnitude 10, spectral 6
    18504, 14559, -7484, 5, 6,  // star 349: HR 1865 11Alp Lep, MOTION_LINEAR, zone 8, magnitude 8, spectral 4
    11086, 14965, -2523, 6, -14,  // star 350: HR 1876 37Phi1Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    6734, 14985, -2443, -1, -20,  // star 351: HR 1879 39Lam Ori, MOTION_LINEAR, zone 14, magnitude 10, spectral 1
    11342, 14833, -5342, 16, 6,  // star 352: HR 1887, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    11342, 14863, -5130, 15, -1,  // star 353: HR 1892 42 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    6222, 14854, -5326, 0, 3,  // star 354: HR 1899 44Iot Ori, MOTION_LINEAR, zone 14, magnitude 8, spectral 1
    9806, 14939, -4470, 3, -7,  // star 355: HR 1903 46Eps Ori, MOTION_LINEAR, zone 14, magnitude 6, spectral 2
    -5266, 15052, -2531, 283, -1090, -77, 334,  // star 356: HR 1907 40Phi2Ori, MOTION_QUADRATIC, zone 14 (unzoned), magnitude 11, spectral 6
    10570, 15181, -407, -3, -70,  // star 357: HR 1910 123Zet Tau, MOTION_LINEAR, zone 10, magnitude 9, spectral 2
    19039, 9156, -15490, 253, 22,  // star 358: HR 1922 Bet Dor, MOTION_LINEAR, zone 31, magnitude 10, spectral 4
    6734, 15054, -4730, 8, 3,  // star 359: HR 1931 48Sig Ori, MOTION_LINEAR, zone 14, magnitude 10, spectral 1
    11342, 15129, -3508, 3, -10,  // star 360: HR 1934 47Ome Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    15438, 15024, -5564, -55, -174,  // star 361: HR 1937 49 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 3
    11342, 15307, -1251, 25, -60,  // star 362: HR 1946 126 Tau, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    5966, 15161, -4613, 11, -7,  // star 363: HR 1948 50Zet Ori, MOTION_LINEAR, zone 14, magnitude 7, spectral 1
    11086, 15161, -4613, 14, -7,  // star 364: HR 1949 50Zet Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    11342, 15173, -4465, -44, -18,  // star 365: HR 1952, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    10312, 14702, -10452, 32, -88,  // star 366: HR 1956 Alp Col, MOTION_LINEAR, zone 8, magnitude 8, spectral 2
    27758, 15277, -3994, -212, -44, 28, 7,  // star 367: HR 1963 51 Ori, MOTION_QUADRATIC, zone 14, magnitude 12, spectral 6
    -13592, 888, 8021, 972, -1304, 69, -203,  // star 368: HR 1983 13Gam Lep, MOTION_POLAR_SOUTH_Q, zone 8 (unzoned), magnitude 10, spectral 4
    23626, 15736, 2862, -88, -71,  // star 369: HR 1995 29Tau Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 5
    14920, 15401, -6966, -68, -2,  // star 370: HR 1998 14Zet Lep, MOTION_LINEAR, zone 8, magnitude 10, spectral 3
    23626, 15676, 203, -15, -76,  // star 371: HR 2002 132 Tau, MOTION_LINEAR, zone 10, magnitude 12, spectral 5
    10062, 15474, -6029, 8, -7,  // star 372: HR 2004 53Kap Ori, MOTION_LINEAR, zone 14, magnitude 7, spectral 2
    11342, 15660, -1967, -69, -78,  // star 373: HR 2010 134 Tau, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    31818, 15793, 2522, 117, -158,  // star 374: HR 2011 31Ups Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 7
    23114, 15819, 2852, -17, 23,  // star 375: HR 2012 32Nu Aur, MOTION_LINEAR, zone 10, magnitude 10, spectral 5
    15199, 4288, -16073, -844, 103,  // star 376: HR 2015 Del Dor, MOTION_LINEAR, zone 31, magnitude 11, spectral 3
    14975, 14761, -13566, 236, 281, -65, -34,  // star 377: HR 2020 Bet Pic, MOTION_QUADRATIC, zone 31, magnitude 10, spectral 3
    15434, 15976, 5863, -50, 67,  // star 378: HR 2029 30Xi Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    -5528, 15584, -8007, 985, -2197, 85, 492,  // star 379: HR 2035 15Del Lep, MOTION_QUADRATIC, zone 8 (unzoned), magnitude 10, spectral 6
    15434, 15860, 753, 9, -40,  // star 380: HR 2034 136 Tau, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    27726, 15761, -3935, -26, -39,  // star 381: HR 2037 56 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    -5656, 491, 5538, -133, 1375, 18, -283,  // star 382: HR 2040 Bet Col, MOTION_POLAR_SOUTH_Q, zone 8 (unzoned), magnitude 9, spectral 6
    27871, 314, 1878, -292, -234,  // star 383: HR 2042 Gam Pic, MOTION_POLAR_SOUTH, zone 31, magnitude 12, spectral 6
    23406, 15909, -576, -634, -273, -96, -39,  // star 384: HR 2047 54Chi1Ori, MOTION_QUADRATIC, zone 14, magnitude 11, spectral 5
    11336, 15649, -10430, -20, 111,  // star 385: HR 2056 Lam Col, MOTION_LINEAR, zone 8, magnitude 12, spectral 2
    29774, 15901, -2928, 90, 29,  // star 386: HR 2061 58Alp Ori, MOTION_LINEAR, zone 14, magnitude 4, spectral 7
    27210, 16106, 5618, 312, -415,  // star 387: HR 2077 33Del Aur, MOTION_LINEAR, zone 10, magnitude 10, spectral 6
    11338, 16048, 449, 0, -7,  // star 388: HR 2084 139 Tau, MOTION_LINEAR, zone 10, magnitude 12, spectral 2
    -13746, 15935, -6869, -172, 461,  // star 389: HR 2085 16Eta Lep, MOTION_LINEAR, zone 14 (unzoned), magnitude 10, spectral 4
    27725, 15791, -11030, 213, -88,  // star 390: HR 2087 Xi Col, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    13898, 16120, 3905, -203, 0,  // star 391: HR 2088 34Bet Aur, MOTION_LINEAR, zone 10, magnitude 6, spectral 3
    31562, 16128, 4087, 0, -17,  // star 392: HR 2091 35Pi Aur, MOTION_LINEAR, zone 10, magnitude 11, spectral 7
    14442, 16115, 2506, 165, -270, -13, 18,  // star 393: HR 2095 37The Aur, MOTION_QUADRATIC, zone 10, magnitude 8, spectral 3
    27903, 148, 563, -371, 1797, 39, -211,  // star 394: HR 2102, MOTION_POLAR_SOUTH_Q, zone 31, magnitude 12, spectral 6
    11085, 15953, -10700, 0, 30,  // star 395: HR 2106 Gam Col, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    27726, 16132, -4828, 45, -253,  // star 396: HR 2113, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    27213, 16054, -12069, 181, -47,  // star 397: HR 2120 Eta Col, MOTION_LINEAR, zone 13, magnitude 10, spectral 6
    15182, 16239, -2517, 52, -94,  // star 398: HR 2124 61Mu Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 3
    11342, 16231, -6206, -28, 0,  // star 399: HR 2128 3 Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    11342, 16298, -609, 7, -20,  // star 400: HR 2135 62Chi2Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    -9362, 16303, -31, -24, -333, 2, 21,  // star 401: HR 2134 1 Gem, MOTION_QUADRATIC, zone 14 (unzoned), magnitude 11, spectral 5
    15438, 16415, -7276, -26, -4,  // star 402: HR 2148 17 Lep, MOTION_LINEAR, zone 14, magnitude 12, spectral 3
    15438, 16478, -6995, -77, 46,  // star 403: HR 2155 18The Lep, MOTION_LINEAR, zone 14, magnitude 12, spectral 3
    11086, 16467, -1584, 21, -69,  // star 404: HR 2159 67Nu Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    11086, 16663, -1682, 11, -66,  // star 405: HR 2199 70Xi Ori, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    11342, 16661, -1333, 31, -46,  // star 406: HR 2198 69 Ori, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    15435, 16564, 8361, 34, -354,  // star 407: HR 2209, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    11359, 17473, -14272, -57, 16,  // star 408: HR 2212 Del Pic, MOTION_LINEAR, zone 31, magnitude 12, spectral 2
    31818, 16626, 6930, -58, -22,  // star 409: HR 2215 1 Lyn, MOTION_LINEAR, zone 10, magnitude 12, spectral 7
    31054, 16763, -170, -225, -46,  // star 410: HR 2216 7Eta Gem, MOTION_LINEAR, zone 14, magnitude 9, spectral 7
    23402, 16749, 1128, -220, -873, 11, 31,  // star 411: HR 2219 44Kap Aur, MOTION_QUADRATIC, zone 10, magnitude 11, spectral 5
    27214, 16905, -5407, -28, -64,  // star 412: HR 2227 5Gam Mon, MOTION_LINEAR, zone 14, magnitude 10, spectral 6
    15178, 16696, 6473, -37, 85,  // star 413: HR 2238 2 Lyn, MOTION_LINEAR, zone 10, magnitude 11, spectral 3
    27501, 17313, -10665, -31, 286, 4, -18,  // star 414: HR 2256 Kap Col, MOTION_QUADRATIC, zone 13, magnitude 11, spectral 6
    31822, 17146, -4795, -49, 12,  // star 415: HR 2275, MOTION_LINEAR, zone 14, magnitude 12, spectral 7
    10573, 17474, -9726, 49, 12,  // star 416: HR 2282 1Zet CMa, MOTION_LINEAR, zone 13, magnitude 9, spectral 2
    -1938, 17089, -148, 196, -365, -22, 41,  // star 417: HR 2286 13Mu Gem, MOTION_QUADRATIC, zone 14 (unzoned), magnitude 8, spectral 7
    27722, 16952, 4714, -7, -4,  // star 418: HR 2289 46Psi1Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 6
    9805, 17441, -7519, -27, -1,  // star 419: HR 2294 2Bet CMa, MOTION_LINEAR, zone 13, magnitude 6, spectral 2
    23117, 17670, -10328, -121, -187,  // star 420: HR 2296 Del Col, MOTION_LINEAR, zone 13, magnitude 10, spectral 5
    15182, 17271, -3418, -65, 34,  // star 421: HR 2298 8Eps Mon, MOTION_LINEAR, zone 14, magnitude 11, spectral 3
    16735, 18856, -13815, 249, 81,  // star 422: HR 2326 Alp Car, MOTION_LINEAR, zone 31, magnitude 1, spectral 4
    11086, 17369, -564, -21, -48,  // star 423: HR 2343 18Nu Gem, MOTION_LINEAR, zone 14, magnitude 11, spectral 2
    11342, 17641, -5518, -65, -3,  // star 424: HR 2356 11Bet Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    11085, 18063, -10163, -119, 74,  // star 425: HR 2361 Lam CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    15438, 17676, -2897, -2, -20,  // star 426: HR 2385 13 Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 3
    11085, 18073, -8487, -34, 38,  // star 427: HR 2387 4Xi 1CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    15437, 18254, -8394, 46, 56,  // star 428: HR 2414 5Xi 2CMa, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    13902, 17783, -1233, 149, -130,  // star 429: HR 2421 24Gam Gem, MOTION_LINEAR, zone 14, magnitude 6, spectral 3
    27722, 17525, 3512, 36, -190,  // star 430: HR 2427 50Psi2Aur, MOTION_LINEAR, zone 10, magnitude 12, spectral 6
    27213, 18261, -7708, 287, -188,  // star 431: HR 2429 7Nu 2CMa, MOTION_LINEAR, zone 13, magnitude 10, spectral 6
    15199, 20122, -13800, -63, 20,  // star 432: HR 2435, MOTION_LINEAR, zone 31, magnitude 11, spectral 3
    27469, 18319, -7524, -41, -26,  // star 433: HR 2443 8Nu 3CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 6
    10573, 19258, -12037, 24, -19,  // star 434: HR 2451 Nu Pup, MOTION_LINEAR, zone 13, magnitude 9, spectral 2
    27726, 18312, -6777, 18, -12,  // star 435: HR 2450, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    7246, 18017, -2407, 12, -19,  // star 436: HR 2456 15 Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 1
    23629, 19791, -12933, 55, 44,  // star 437: HR 2462, MOTION_LINEAR, zone 13, magnitude 12, spectral 5
    15434, 17454, 6598, -93, -14,  // star 438: HR 2470 12 Lyn, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    22606, 17940, 369, -17, -44,  // star 439: HR 2473 27Eps Gem, MOTION_LINEAR, zone 14, magnitude 8, spectral 5
    27470, 18107, -1787, 5, -193,  // star 440: HR 2478 30 Gem, MOTION_LINEAR, zone 14, magnitude 11, spectral 6
    18798, 18182, -1828, -343, -672, 42, 95,  // star 441: HR 2484 31Xi Gem, MOTION_QUADRATIC, zone 14, magnitude 9, spectral 4
    -20467, 20405, -2025, 20256, -2580, 20077, -3222, 19856, -3985, 19581, -4872, 19228, -5890, 18752, -7086, 18127, -8368, 17163, -9839, 15710, -11244, 13262, -12584, 9164, -13510, 19003, -11837, -30672, 0, 570, 1241, 2027, 2948, 4017, 5274, 6630, 8228, 9844, 11493, 13065, 14498,  // star 442: HR 2491 9Alp CMa, MOTION_TRACK, zone 13 (unzoned), magnitude 0, spectral 3
    27726, 18341, -2721, -86, -50,  // star 443: HR 2503 17 Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    27470, 18459, -3739, -60, -45,  // star 444: HR 2506 18 Mon, MOTION_LINEAR, zone 14, magnitude 11, spectral 6
    27723, 17150, 9791, 405, -1,  // star 445: HR 2527, MOTION_LINEAR, zone 11, magnitude 12, spectral 6
    10829, 19516, -10049, -44, 10,  // star 446: HR 2538 13Kap CMa, MOTION_LINEAR, zone 13, magnitude 10, spectral 2
    14922, 18154, 2004, 8, -160,  // star 447: HR 2540 34The Gem, MOTION_LINEAR, zone 10, magnitude 10, spectral 3
    14847, -1010, 730, 80, 926, -5, -103,  // star 448: HR 2550 Alp Pic, MOTION_POLAR_SOUTH_Q, zone 31, magnitude 9, spectral 3
    27725, 19678, -10377, 36, 23,  // star 449: HR 2549, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    -5921, -1382, 2796, -82, -250,  // star 450: HR 2553 Tau Pup, MOTION_POLAR_SOUTH, zone 31 (unzoned), magnitude 8, spectral 6
    23391, 21841, -13793, -143, 94,  // star 451: HR 2554, MOTION_LINEAR, zone 31, magnitude 11, spectral 5
    -9397, 17793, 6455, 46, -446,  // star 452: HR 2560 15 Lyn, MOTION_LINEAR, zone 11 (unzoned), magnitude 11, spectral 5
    19566, 18577, -1754, 290, -252, -29, 28,  // star 453: HR 2564 38 Gem, MOTION_QUADRATIC, zone 14, magnitude 12, spectral 4
    11341, 19273, -7813, -43, 9,  // star 454: HR 2571 15 CMa, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    27502, 19096, -6327, -562, -101, 118, 33,  // star 455: HR 2574 14The CMa, MOTION_QUADRATIC, zone 14, magnitude 11, spectral 6
    27213, 19441, -8525, -47, 39,  // star 456: HR 2580 16Omi1CMa, MOTION_LINEAR, zone 13, magnitude 10, spectral 6
    15434, 18122, 4033, -73, -21,  // star 457: HR 2585 16 Lyn, MOTION_LINEAR, zone 10, magnitude 12, spectral 3
    19533, 19383, -7790, 185, 162,  // star 458: HR 2590 19Pi CMa, MOTION_LINEAR, zone 13, magnitude 12, spectral 4
    23886, 19236, -6683, -7, 16,  // star 459: HR 2593 18Mu CMa, MOTION_LINEAR, zone 14, magnitude 13, spectral 5
    11085, 19323, -7226, -14, 5,  // star 460: HR 2596 20Iot CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    31821, 21439, -12888, 28, 38,  // star 461: HR 2608, MOTION_LINEAR, zone 13, magnitude 12, spectral 7
    9805, 19914, -9359, 18, 12,  // star 462: HR 2618 21Eps CMa, MOTION_LINEAR, zone 13, magnitude 6, spectral 2
    26957, 20060, -9153, -30, 14,  // star 463: HR 2646 22Sig CMa, MOTION_LINEAR, zone 13, magnitude 9, spectral 6
    11342, 19339, -4874, -12, 9,  // star 464: HR 2648 19 Mon, MOTION_LINEAR, zone 14, magnitude 12, spectral 2
    19022, 18860, -380, -30, -3,  // star 465: HR 2650 43Zet Gem, MOTION_LINEAR, zone 14, magnitude 10, spectral 4
    10573, 19958, -8407, -21, 8,  // star 466: HR 2653 24Omi2CMa, MOTION_LINEAR, zone 13, magnitude 9, spectral 2
    11085, 19703, -6925, -4, -27,  // star 467: HR 2657 23Gam CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    -17299, 22285, -12976, -983, 401, 224, -1,  // star 468: HR 2672, MOTION_QUADRATIC, zone 13 (unzoned), magnitude 12, spectral 3
    17997, 20394, -8830, -18, 11,  // star 469: HR 2693 25Del CMa, MOTION_LINEAR, zone 13, magnitude 6, spectral 4
    27468, 18944, 1407, -81, -160,  // star 470: HR 2697 46Tau Gem, MOTION_LINEAR, zone 12, magnitude 11, spectral 6
    27724, 18745, 3043, 150, 29,  // star 471: HR 2696 63 Aur, MOTION_LINEAR, zone 12, magnitude 12, spectral 6
    27758, 19711, -4853, -114, 737, 34, -180,  // star 472: HR 2701 20 Mon, MOTION_QUADRATIC, zone 14, magnitude 12, spectral 6
    11341, 21316, -11187, -64, -1,  // star 473: HR 2702, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    15182, 19689, -4146, -6, 16,  // star 474: HR 2714 22Del Mon, MOTION_LINEAR, zone 14, magnitude 11, spectral 3
    32078, 19351, -1126, 61, -133,  // star 475: HR 2717 51 Gem, MOTION_LINEAR, zone 14, magnitude 13, spectral 7
    27359, -1047, -855, -163, 321,  // star 476: HR 2736 Gam2Vol, MOTION_POLAR_SOUTH, zone 31, magnitude 10, spectral 6
    19309, 22512, -12396, -1402, 173, 80, 51,  // star 477: HR 2740, MOTION_QUADRATIC, zone 13, magnitude 11, spectral 4
    31819, 17177, 10814, 46, -139,  // star 478: HR 2742, MOTION_LINEAR, zone 11, magnitude 12, spectral 7
    11341, 20747, -8779, -51, 17,  // star 479: HR 2745 27 CMa, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    15437, 22277, -12102, 109, -331,  // star 480: HR 2746, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    10829, 20803, -8849, -45, 14,  // star 481: HR 2749 28Ome CMa, MOTION_LINEAR, zone 13, magnitude 10, spectral 2
    11341, 22897, -12627, 21, 17,  // star 482: HR 2762, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    14926, 19554, -1030, -142, -143,  // star 483: HR 2763 54Lam Gem, MOTION_LINEAR, zone 14, magnitude 10, spectral 3
    27725, 20735, -8217, -48, 0,  // star 484: HR 2764, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    31821, 20972, -9037, -95, 133,  // star 485: HR 2766, MOTION_LINEAR, zone 13, magnitude 12, spectral 7
    26701, 21657, -10663, -62, 5,  // star 486: HR 2773 Pi Pup, MOTION_LINEAR, zone 13, magnitude 8, spectral 6
    19020, 19504, -40, -80, -51,  // star 487: HR 2777 55Del Gem, MOTION_LINEAR, zone 12, magnitude 10, spectral 4
    7245, 20916, -8422, -28, -4,  // star 488: HR 2781 29 CMa, MOTION_LINEAR, zone 13, magnitude 12, spectral 1
    6989, 20939, -8494, -52, 27,  // star 489: HR 2782 30Tau CMa, MOTION_LINEAR, zone 13, magnitude 11, spectral 1
    11341, 21702, -10588, -20, 1,  // star 490: HR 2787, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    19039, -29411, -15010, -120, -24,  // star 491: HR 2803 Del Vol, MOTION_LINEAR, zone 31, magnitude 10, spectral 4
    11341, 20856, -7403, -19, -30,  // star 492: HR 2812, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    -17332, 18989, 4902, -17, -171,  // star 493: HR 2818 21 Lyn, MOTION_LINEAR, zone 12 (unzoned), magnitude 12, spectral 3
    23116, 19592, 1050, -364, -342,  // star 494: HR 2821 60Iot Gem, MOTION_LINEAR, zone 12, magnitude 10, spectral 5
    10061, 21514, -9222, -26, 13,  // star 495: HR 2827 31Eta CMa, MOTION_LINEAR, zone 13, magnitude 7, spectral 2
    23630, 20075, -2295, -15, -39,  // star 496: HR 2828 2Eps CMi, MOTION_LINEAR, zone 14, magnitude 12, spectral 5
    10318, 20176, -2459, -156, -151,  // star 497: HR 2845 3Bet CMi, MOTION_LINEAR, zone 14, magnitude 8, spectral 2
    19308, 19592, 1757, 424, 650, 18, 14,  // star 498: HR 2852 62Rho Gem, MOTION_QUADRATIC, zone 12, magnitude 11, spectral 4
    27502, 20206, -2343, -219, 24, 20, -1,  // star 499: HR 2854 4Gam CMi, MOTION_QUADRATIC, zone 14, magnitude 11, spectral 6
    27726, 20184, -1775, 10, -62,  // star 500: HR 2864 6 CMi, MOTION_LINEAR, zone 14, magnitude 12, spectral 6
    15437, 21483, -8054, -12, -22,  // star 501: HR 2874, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    26989, 23215, -11633, -943, 524, 320, -69,  // star 502: HR 2878 Sig Pup, MOTION_QUADRATIC, zone 13, magnitude 9, spectral 6
    23629, 22036, -9452, -110, -17,  // star 503: HR 2881, MOTION_LINEAR, zone 13, magnitude 12, spectral 5
    14412, 19830, 1842, -517, -415,  // star 504: HR 2890 66Alp Gem, MOTION_LINEAR, zone 12, magnitude 8, spectral 3
    13932, 19830, 1842, -516, -412, 27, 13,  // star 505: HR 2891 66Alp Gem, MOTION_QUADRATIC, zone 12, magnitude 6, spectral 3
    31821, 21289, -6505, -51, 5,  // star 506: HR 2902, MOTION_LINEAR, zone 13, magnitude 12, spectral 7
    31564, 20017, 952, -54, -365,  // star 507: HR 2905 69Ups Gem, MOTION_LINEAR, zone 12, magnitude 11, spectral 7
    19309, 21689, -7891, -246, 130, 90, -43,  // star 508: HR 2906, MOTION_QUADRATIC, zone 13, magnitude 11, spectral 4
    11341, 22140, -8946, -339, -122,  // star 509: HR 2922, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    19532, 19907, 2354, -56, -403,  // star 510: HR 2930 71Omi Gem, MOTION_LINEAR, zone 12, magnitude 12, spectral 4
    27743, 25564, -13057, 307, -5,  // star 511: HR 2934, MOTION_LINEAR, zone 31, magnitude 12, spectral 6
    11341, 22782, -10088, -147, 23,  // star 512: HR 2937, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    -15602, 23343, 2663, 23025, 1978, 22676, 1203, 22290, 329, 21868, -636, 21399, -1686, 20880, -2810, 20311, -3965, 19683, -5115, 18988, -6226, 18231, -7262, 17411, -8184, 20698, -10622, 29852, 0, 750, 1601, 2555, 3612, 4762, 5994, 7265, 8555, 9810, 11014, 12123, 13128,  // star 513: HR 2943 10Alp CMi, MOTION_TRACK, zone 14 (unzoned), magnitude 3, spectral 4
    11341, 22104, -8389, -24, -28,  // star 514: HR 2944, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    15435, 19108, 6682, -104, -192,  // star 515: HR 2946 24 Lyn, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    11341, 22230, -8640, -104, 47,  // star 516: HR 2948, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    11341, 22232, -8641, -172, 66,  // star 517: HR 2949, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    27725, 21673, -6576, -21, -78,  // star 518: HR 2959, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    11341, 23253, -10642, -92, -2,  // star 519: HR 2961, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    -5554, 21472, -5549, -261, -110,  // star 520: HR 2970 26Alp Mon, MOTION_LINEAR, zone 14 (unzoned), magnitude 10, spectral 6
    27500, 20238, 1370, 353, -722, -35, 59,  // star 521: HR 2973 75Sig Gem, MOTION_QUADRATIC, zone 12, magnitude 11, spectral 6
    23116, 20441, 558, -78, -190,  // star 522: HR 2985 77Kap Gem, MOTION_LINEAR, zone 12, magnitude 10, spectral 5
    -6804, 20417, 1224, -2004, -505, 69, -21,  // star 523: HR 2990 78Bet Gem, MOTION_QUADRATIC, zone 12 (unzoned), magnitude 5, spectral 6
    27725, 22617, -8876, -102, 68,  // star 524: HR 2993 1 Pup, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    14925, 22669, -8967, 3, 18,  // star 525: HR 2996 3 Pup, MOTION_LINEAR, zone 13, magnitude 10, spectral 3
    27756, 20704, -483, -216, -237, 25, 28,  // star 526: HR 3003 81 Gem, MOTION_QUADRATIC, zone 12, magnitude 12, spectral 6
    27213, 23586, -10516, -63, -5,  // star 527: HR 3017, MOTION_LINEAR, zone 13, magnitude 10, spectral 6
    27231, -24639, -14447, -508, 70,  // star 528: HR 3024 Zet Vol, MOTION_LINEAR, zone 31, magnitude 10, spectral 6
    11341, 22703, -8391, -49, 11,  // star 529: HR 3034 Omi Pup, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    22861, 22698, -8188, -11, -9,  // star 530: HR 3045 7Xi Pup, MOTION_LINEAR, zone 13, magnitude 9, spectral 5
    27757, 25166, -11997, -359, -361, -43, 3,  // star 531: HR 3046, MOTION_QUADRATIC, zone 13, magnitude 12, spectral 6
    11085, 25080, -11881, -21, 18,  // star 532: HR 3055, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    15436, 20728, 1047, -95, -123,  // star 533: HR 3067 83Phi Gem, MOTION_LINEAR, zone 12, magnitude 12, spectral 3
    27213, 24351, -10874, -69, -3,  // star 534: HR 3080, MOTION_LINEAR, zone 13, magnitude 10, spectral 6
    11085, 24155, -10578, 2, -21,  // star 535: HR 3084, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    11341, 26034, -12349, -55, 49,  // star 536: HR 3089, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    11085, 25703, -12104, 25, 9,  // star 537: HR 3090, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    19277, 22992, -7759, -124, 6,  // star 538: HR 3102 11 Pup, MOTION_LINEAR, zone 13, magnitude 11, spectral 4
    15437, 23590, -9051, -40, 16,  // star 539: HR 3113, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    10591, 27221, -12807, -353, 1,  // star 540: HR 3117 Chi Car, MOTION_LINEAR, zone 31, magnitude 9, spectral 2
    27727, 22139, -4332, -189, -49,  // star 541: HR 3122 27 Mon, MOTION_LINEAR, zone 15, magnitude 12, spectral 6
    11085, 26294, -12213, -115, 4,  // star 542: HR 3129, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    15437, 22872, -6933, 33, -127,  // star 543: HR 3131, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    27727, 22098, -3906, 293, -188,  // star 544: HR 3141 28 Mon, MOTION_LINEAR, zone 15, magnitude 12, spectral 6
    27503, 22007, -3249, -189, 326, 36, -56,  // star 545: HR 3145, MOTION_QUADRATIC, zone 15, magnitude 11, spectral 6
    27724, 21090, 1312, -56, -154,  // star 546: HR 3149 Chi Gem, MOTION_LINEAR, zone 12, magnitude 12, spectral 6
    11359, 32695, -14037, -220, 28,  // star 547: HR 3159, MOTION_LINEAR, zone 31, magnitude 12, spectral 2
    5965, 24987, -10629, -187, 2,  // star 548: HR 3165 Zet Pup, MOTION_LINEAR, zone 13, magnitude 7, spectral 1
    15435, 20248, 5556, -216, -61,  // star 549: HR 3173 27 Lyn, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    18541, 23684, -7886, -437, 76, 77, -6,  // star 550: HR 3185 15Rho Pup, MOTION_QUADRATIC, zone 13, magnitude 8, spectral 4
    23375, 22531, -4119, -55, -29,  // star 551: HR 3188 29Zet Mon, MOTION_LINEAR, zone 15, magnitude 11, spectral 5
    11085, 23411, -6982, -55, -19,  // star 552: HR 3192 16 Pup, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    11085, 26588, -11742, -8, -21,  // star 553: HR 3206 Gam1Vel, MOTION_LINEAR, zone 13, magnitude 11, spectral 2
    1613, 26590, -11741, -50, 11,  // star 554: HR 3207 Gam2Vel, MOTION_LINEAR, zone 13, magnitude 6, spectral 0
    23631, 23158, -5847, -108, 17,  // star 555: HR 3211 19 Pup, MOTION_LINEAR, zone 15, magnitude 12, spectral 5
    -13057, -2724, 326, 931, -642, -125, 95,  // star 556: HR 3220, MOTION_POLAR_SOUTH_Q, zone 31 (unzoned), magnitude 12, spectral 4
    11103, -28567, -14152, -425, -78,  // star 557: HR 3223 Eps Vol, MOTION_LINEAR, zone 31, magnitude 11, spectral 2
    27469, 25398, -10456, 10, -12,  // star 558: HR 3225, MOTION_LINEAR, zone 13, magnitude 11, spectral 6
    15437, 25903, -11012, 12, 18,  // star 559: HR 3226, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    23629, 23424, -6325, -46, -24,  // star 560: HR 3229 20 Pup, MOTION_LINEAR, zone 13, magnitude 12, spectral 5
    11341, 25060, -9801, 15, -4,  // star 561: HR 3237, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    27469, 25646, -10535, 442, -141,  // star 562: HR 3243, MOTION_LINEAR, zone 13, magnitude 11, spectral 6
    27215, 22371, -1875, -107, -191,  // star 563: HR 3249 17Bet Cnc, MOTION_LINEAR, zone 15, magnitude 10, spectral 6
    15213, 25465, -9864, -767, 159, 47, 16,  // star 564: HR 3270, MOTION_QUADRATIC, zone 13, magnitude 11, spectral 3
    27500, 21145, 4208, 14, -327, -1, 18,  // star 565: HR 3275 31 Lyn, MOTION_QUADRATIC, zone 12, magnitude 11, spectral 6
    27725, 25200, -9212, -47, 3,  // star 566: HR 3282, MOTION_LINEAR, zone 13, magnitude 12, spectral 6
    11341, 27629, -11715, -117, -1,  // star 567: HR 3294, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    26207, 31305, -13230, -302, -38,  // star 568: HR 3307 Eps Car, MOTION_LINEAR, zone 31, magnitude 6, spectral 6
    14927, 23394, -4090, -208, -130,  // star 569: HR 3314, MOTION_LINEAR, zone 15, magnitude 10, spectral 3
    19327, -22150, -13724, -1881, 168, 31, 77,  // star 570: HR 3318 Alp Cha, MOTION_QUADRATIC, zone 31, magnitude 11, spectral 4
    22891, 20325, 7332, -402, -476, 31, 3,  // star 571: HR 3323 1Omi UMa, MOTION_QUADRATIC, zone 11, magnitude 9, spectral 5
    27519, -21896, -13639, 318, -461, 54, 39,  // star 572: HR 3340 The Cha, MOTION_QUADRATIC, zone 31, magnitude 11, spectral 6
    27263, -30277, -13748, 1783, -282, 70, 90,  // star 573: HR 3347 Bet Vol, MOTION_QUADRATIC, zone 31, magnitude 10, spectral 6
    11341, 27265, -11015, 33, -2,  // star 574: HR 3359, MOTION_LINEAR, zone 13, magnitude 12, spectral 2
    27723, 20289, 8006, -296, 1,  // star 575: HR 3403 4Pi 2UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 6
    15183, 23475, -2261, -211, -79,  // star 576: HR 3410 4Del Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 3
    27743, 31249, -12829, 114, 153,  // star 577: HR 3414, MOTION_LINEAR, zone 31, magnitude 12, spectral 6
    27471, 23635, -2663, -44, -74,  // star 578: HR 3418 5Sig Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 6
    15181, 27427, -10610, -58, 14,  // star 579: HR 3426, MOTION_LINEAR, zone 13, magnitude 11, spectral 3
    27727, 24568, -5413, -293, -86,  // star 580: HR 3431 6 Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 6
    23661, 25844, -8350, 68, -299, 8, -20,  // star 581: HR 3433 Zet Pyx, MOTION_QUADRATIC, zone 13, magnitude 12, spectral 5
    23117, 26478, -9316, 105, -50,  // star 582: HR 3438 Bet Pyx, MOTION_LINEAR, zone 13, magnitude 10, spectral 5
    23631, 24862, -5986, 123, -308,  // star 583: HR 3441 9 Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 5
    19026, 28261, -11135, -11, 8,  // star 584: HR 3445, MOTION_LINEAR, zone 18, magnitude 10, spectral 4
    10834, 29765, -12068, -240, 2,  // star 585: HR 3447, MOTION_LINEAR, zone 18, magnitude 10, spectral 2
    15468, 22973, 580, -307, -217, 15, 10,  // star 586: HR 3449 43Gam Cnc, MOTION_QUADRATIC, zone 12, magnitude 12, spectral 3
    15442, 28432, -11227, -97, -2,  // star 587: HR 3452, MOTION_LINEAR, zone 18, magnitude 12, spectral 3
    11087, 23835, -2600, -62, -20,  // star 588: HR 3454 7Eta Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 2
    11103, 32239, -12932, -6, -3,  // star 589: HR 3457, MOTION_LINEAR, zone 31, magnitude 11, spectral 2
    23631, 24424, -4456, -10, 8,  // star 590: HR 3459, MOTION_LINEAR, zone 15, magnitude 12, spectral 5
    27244, 23175, 29, 141, -745, -6, 32,  // star 591: HR 3461 47Del Cnc, MOTION_QUADRATIC, zone 12, magnitude 10, spectral 6
    11346, 29931, -12058, -211, 24,  // star 592: HR 3467, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    10829, 26428, -8912, -73, 19,  // star 593: HR 3468 Alp Pyx, MOTION_LINEAR, zone 13, magnitude 10, spectral 2
    23372, 22747, 1895, -43, -157,  // star 594: HR 3475 48Iot Cnc, MOTION_LINEAR, zone 12, magnitude 11, spectral 5
    23373, 27743, -10447, -118, 33,  // star 595: HR 3477, MOTION_LINEAR, zone 13, magnitude 11, spectral 5
    22895, 23858, -2018, -572, -335, 51, 38,  // star 596: HR 3482 11Eps Hya, MOTION_QUADRATIC, zone 15, magnitude 9, spectral 5
    23375, 24935, -5517, 71, -18,  // star 597: HR 3484 12 Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 5
    13906, 30507, -12230, 596, -139,  // star 598: HR 3485 Del Vel, MOTION_LINEAR, zone 18, magnitude 6, spectral 3
    14930, 28434, -10950, -6, -2,  // star 599: HR 3487, MOTION_LINEAR, zone 18, magnitude 10, spectral 3
    15183, 23944, -2106, -24, -124,  // star 600: HR 3492 13Rho Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 3
    11090, 31323, -12466, -115, -6,  // star 601: HR 3498, MOTION_LINEAR, zone 18, magnitude 11, spectral 2
    27501, 26257, -7889, -702, 106, 69, 9,  // star 602: HR 3518 Gam Pyx, MOTION_QUADRATIC, zone 13, magnitude 11, spectral 6
    15442, 28498, -10775, -89, 11,  // star 603: HR 3520, MOTION_LINEAR, zone 18, magnitude 12, spectral 3
    22895, 24257, -2002, -336, -48, 27, 6,  // star 604: HR 3547 16Zet Hya, MOTION_QUADRATIC, zone 15, magnitude 9, spectral 5
    15437, 26473, -7800, 504, -215,  // star 605: HR 3556 Del Pyx, MOTION_LINEAR, zone 13, magnitude 12, spectral 3
    -18069, 22139, 5412, -1343, -1163, 220, 20,  // star 606: HR 3569 9Iot UMa, MOTION_QUADRATIC, zone 11 (unzoned), magnitude 9, spectral 3
    10847, -32310, -12767, -420, 17,  // star 607: HR 3571, MOTION_LINEAR, zone 31, magnitude 10, spectral 2
    15183, 24071, -930, 138, -67,  // star 608: HR 3572 65Alp Cnc, MOTION_LINEAR, zone 15, magnitude 11, spectral 3
    11346, 30515, -11757, -35, 18,  // star 609: HR 3574, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    31819, 20493, 8720, -134, 27,  // star 610: HR 3576 8Rho UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 7
    -13716, 22589, 4347, -1298, -1226, 341, 174,  // star 611: HR 3579, MOTION_QUADRATIC, zone 12 (unzoned), magnitude 10, spectral 4
    11346, 32705, -12575, -103, -9,  // star 612: HR 3582, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    23378, 28358, -9967, -321, 67,  // star 613: HR 3591, MOTION_LINEAR, zone 18, magnitude 11, spectral 5
    14924, 22307, 5274, -51, -205,  // star 614: HR 3594 12Kap UMa, MOTION_LINEAR, zone 12, magnitude 10, spectral 3
    23628, 22965, 3798, -79, -73,  // star 615: HR 3612, MOTION_LINEAR, zone 12, magnitude 12, spectral 5
    27218, 29591, -10798, -189, -118,  // star 616: HR 3614, MOTION_LINEAR, zone 18, magnitude 10, spectral 6
    27727, 24761, -2013, -48, -49,  // star 617: HR 3613 18Ome Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 6
    15231, -29273, -13136, 956, -123, 28, 23,  // star 618: HR 3615 Alp Vol, MOTION_QUADRATIC, zone 31, magnitude 11, spectral 3
    19531, 20729, 8706, 71, -249,  // star 619: HR 3616 13Sig2UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 4
    19275, 22170, 6090, -468, -252,  // star 620: HR 3619 15 UMa, MOTION_LINEAR, zone 11, magnitude 11, spectral 4
    19531, 21134, 8108, 522, -34,  // star 621: HR 3624 14Tau UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 4
    27727, 26944, -7308, 151, 76,  // star 622: HR 3628 Kap Pyx, MOTION_LINEAR, zone 15, magnitude 12, spectral 6
    26450, 29108, -10174, -136, 4,  // star 623: HR 3634 Lam Vel, MOTION_LINEAR, zone 18, magnitude 7, spectral 6
    11359, -26761, -13287, 42, -29,  // star 624: HR 3642, MOTION_LINEAR, zone 31, magnitude 12, spectral 2
    19295, -25476, -13331, 52, -44,  // star 625: HR 3643, MOTION_LINEAR, zone 31, magnitude 11, spectral 4
    11602, 29508, -10343, -12, 4,  // star 626: HR 3654, MOTION_LINEAR, zone 18, magnitude 13, spectral 2
    10578, -32370, -12290, -197, -50,  // star 627: HR 3659, MOTION_LINEAR, zone 18, magnitude 9, spectral 2
    15467, 22187, 6558, 93, 248, 10, 20,  // star 628: HR 3662 18 UMa, MOTION_QUADRATIC, zone 11, magnitude 12, spectral 3
    10847, -31010, -12643, -290, -104,  // star 629: HR 3663, MOTION_LINEAR, zone 31, magnitude 10, spectral 2
    10863, 25264, -2356, 739, -840, 42, -14,  // star 630: HR 3665 22The Hya, MOTION_QUADRATIC, zone 15, magnitude 10, spectral 2
    27730, 28752, -9271, -281, -145,  // star 631: HR 3682, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    19538, 28590, -9088, 143, 11,  // star 632: HR 3684, MOTION_LINEAR, zone 18, magnitude 12, spectral 4
    -18817, -27128, -13131, -1550, -436, -322, 46,  // star 633: HR 3685 Bet Car, MOTION_QUADRATIC, zone 31 (unzoned), magnitude 6, spectral 3
    14924, 23512, 3665, 39, -415,  // star 634: HR 3690 38 Lyn, MOTION_LINEAR, zone 12, magnitude 10, spectral 3
    31570, -32666, -12026, -34, -50,  // star 635: HR 3696, MOTION_LINEAR, zone 18, magnitude 11, spectral 7
    14162, -32024, -12216, -160, -35,  // star 636: HR 3699 Iot Car, MOTION_LINEAR, zone 18, magnitude 7, spectral 3
    23631, 26429, -4767, -123, 13,  // star 637: HR 3706 26 Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 5
    26988, 23768, 3269, -756, -175, 79, 5,  // star 638: HR 3705 40Alp Lyn, MOTION_QUADRATIC, zone 12, magnitude 9, spectral 6
    23631, 26295, -4338, -13, -107,  // star 639: HR 3709 27 Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 5
    31823, 27618, -7109, -30, -39,  // star 640: HR 3718 The Pyx, MOTION_LINEAR, zone 15, magnitude 12, spectral 7
    23634, -30670, -12482, -80, -33,  // star 641: HR 3728, MOTION_LINEAR, zone 18, magnitude 12, spectral 5
    27468, 24377, 1897, -54, -185,  // star 642: HR 3731 1Kap Leo, MOTION_LINEAR, zone 12, magnitude 11, spectral 6
    23634, 27993, -7556, -531, -112,  // star 643: HR 3733 Lam Pyx, MOTION_LINEAR, zone 18, magnitude 12, spectral 5
    10322, 32336, -11600, -90, 3,  // star 644: HR 3734 Kap Vel, MOTION_LINEAR, zone 18, magnitude 8, spectral 2
    26191, 26564, -4082, -87, 87,  // star 645: HR 3748 30Alp Hya, MOTION_LINEAR, zone 15, magnitude 6, spectral 6
    -5009, 27546, -6401, 926, -269, -56, 53,  // star 646: HR 3749, MOTION_QUADRATIC, zone 15 (unzoned), magnitude 12, spectral 6
    27467, 18763, 11041, -34, -76,  // star 647: HR 3751, MOTION_LINEAR, zone 11, magnitude 11, spectral 6
    19051, 21724, 8207, 398, 245, 31, 4,  // star 648: HR 3757 23 UMa, MOTION_QUADRATIC, zone 11, magnitude 10, spectral 4
    19567, 26238, -3048, 444, 95, -35, -3,  // star 649: HR 3759 31Tau1Hya, MOTION_QUADRATIC, zone 15, magnitude 12, spectral 4
    27730, 29069, -8622, -98, -31,  // star 650: HR 3765 Eps Ant, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    23659, 20933, 9318, -497, 112, -68, 4,  // star 651: HR 3771 24 UMa, MOTION_QUADRATIC, zone 11, magnitude 12, spectral 5
    27468, 24845, 1434, -31, -127,  // star 652: HR 3773 4Lam Leo, MOTION_LINEAR, zone 12, magnitude 11, spectral 6
    -14069, 30459, 10428, 28939, 10035, 27480, 9513, 26133, 8865, 24939, 8115, 23893, 7290, 22989, 6432, 22191, 5546, 21537, 4714, 20950, 3904, 20448, 3154, 20005, 2464, 21906, -14236, 18742, 0, 929, 1937, 3006, 4117, 5248, 6366, 7474, 8490, 9461, 10350, 11161, 11888,  // star 653: HR 3775 25The UMa, MOTION_TRACK, zone 11 (unzoned), magnitude 9, spectral 4
    27759, 25539, -569, -210, -359, 17, 30,  // star 654: HR 3782 5Xi Leo, MOTION_QUADRATIC, zone 15, magnitude 12, spectral 6
    19058, 29779, -9313, -1023, -100, 42, 43,  // star 655: HR 3786 Psi Vel, MOTION_QUADRATIC, zone 18, magnitude 10, spectral 4
    15439, 26280, -2729, -26, -48,  // star 656: HR 3787 32Tau2Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 3
    15435, 22945, 6435, -188, -192,  // star 657: HR 3799 26 UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    23628, 24103, 3772, 47, -62,  // star 658: HR 3800 10 LMi, MOTION_LINEAR, zone 12, magnitude 12, spectral 5
    26962, -32228, -11691, -189, -68,  // star 659: HR 3803, MOTION_LINEAR, zone 18, magnitude 9, spectral 6
    23628, 23919, 4330, -130, 33,  // star 660: HR 3809, MOTION_LINEAR, zone 12, magnitude 12, spectral 5
    11090, -31405, -11899, -147, -1,  // star 661: HR 3825, MOTION_LINEAR, zone 18, magnitude 11, spectral 2
    27983, 26027, -1271, -191, -62,  // star 662: HR 3827 10 Leo, MOTION_LINEAR, zone 15, magnitude 13, spectral 6
    27759, 26220, -1620, -461, -338, 20, 19,  // star 663: HR 3834, MOTION_QUADRATIC, zone 15, magnitude 12, spectral 6
    15314, -5801, 646, 231, 377,  // star 664: HR 3836, MOTION_POLAR_SOUTH, zone 18, magnitude 11, spectral 3
    27215, 26619, -2599, 233, -146,  // star 665: HR 3845 35Iot Hya, MOTION_LINEAR, zone 15, magnitude 10, spectral 6
    19055, 26019, -681, -408, -273, 37, 26,  // star 666: HR 3852 14Omi Leo, MOTION_QUADRATIC, zone 15, magnitude 10, spectral 4
    11346, -30499, -12045, -338, -69,  // star 667: HR 3856, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    11343, 28345, -6387, -97, -49,  // star 668: HR 3858, MOTION_LINEAR, zone 15, magnitude 12, spectral 2
    -13201, 28476, -6433, -1990, 219, 588, 76,  // star 669: HR 3862, MOTION_QUADRATIC, zone 15 (unzoned), magnitude 12, spectral 4
    15474, 28877, -7033, -247, 39, 33, -3,  // star 670: HR 3871 The Ant, MOTION_QUADRATIC, zone 18, magnitude 12, spectral 3
    22604, 25364, 1765, -133, -86,  // star 671: HR 3873 17Eps Leo, MOTION_LINEAR, zone 12, magnitude 8, spectral 5
    23122, -29889, -12067, -113, -25,  // star 672: HR 3884, MOTION_LINEAR, zone 18, magnitude 10, spectral 5
    19051, 22754, 7784, -896, -888, 209, 70,  // star 673: HR 3888 29Ups UMa, MOTION_QUADRATIC, zone 11, magnitude 10, spectral 4
    -18094, -28829, -12283, -134, -17,  // star 674: HR 3890 Ups Car, MOTION_LINEAR, zone 18 (unzoned), magnitude 9, spectral 3
    15435, 23290, 6956, -53, 57,  // star 675: HR 3894 30Phi UMa, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    23375, 28091, -4749, 94, -59,  // star 676: HR 3903 39Ups1Hya, MOTION_LINEAR, zone 15, magnitude 11, spectral 5
    -5517, 25510, 2255, -622, -421, 30, 9,  // star 677: HR 3905 24Mu Leo, MOTION_QUADRATIC, zone 19 (unzoned), magnitude 10, spectral 6
    23634, 31701, -9871, -34, -18,  // star 678: HR 3912, MOTION_LINEAR, zone 18, magnitude 12, spectral 5
    27762, 29179, -6554, -776, -95, 118, 36,  // star 679: HR 3919, MOTION_QUADRATIC, zone 18, magnitude 12, spectral 6
    31823, 28580, -5389, -110, -175,  // star 680: HR 3923, MOTION_LINEAR, zone 15, magnitude 12, spectral 7
    10834, -31920, -10912, -62, -15,  // star 681: HR 3940 Phi Vel, MOTION_LINEAR, zone 18, magnitude 10, spectral 2
    31823, 26931, -713, -67, -106,  // star 682: HR 3950 29Pi Leo, MOTION_LINEAR, zone 15, magnitude 12, spectral 7
    11343, 28577, -4223, -148, 9,  // star 683: HR 3970 40Ups2Hya, MOTION_LINEAR, zone 15, magnitude 12, spectral 2
    15187, 25408, 4015, 170, 79,  // star 684: HR 3974 21 LMi, MOTION_LINEAR, zone 19, magnitude 11, spectral 3
    14931, 26671, 881, -6, -2,  // star 685: HR 3975 30Eta Leo, MOTION_LINEAR, zone 19, magnitude 10, spectral 3
    27471, 27134, -254, -177, -282,  // star 686: HR 3980 31 Leo, MOTION_LINEAR, zone 15, magnitude 11, spectral 6
    15183, 27805, -2026, -35, -59,  // star 687: HR 3981 15Alp Sex, MOTION_LINEAR, zone 15, magnitude 11, spectral 3
    -23185, 27045, 88, -775, -270, 21, 7,  // star 688: HR 3982 32Alp Leo, MOTION_QUADRATIC, zone 15 (unzoned), magnitude 5, spectral 2
    11346, -32085, -10318, -50, -19,  // star 689: HR 3990, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    27247, 28779, -3994, -546, -529, 11, 35,  // star 690: HR 3994 41Lam Hya, MOTION_QUADRATIC, zone 15, magnitude 10, spectral 6
    15058, -7581, 560, 171, 520,  // star 691: HR 4023, MOTION_POLAR_SOUTH, zone 18, magnitude 10, spectral 3
    -18061, 25162, 5445, -514, -339, 43, 10,  // star 692: HR 4033 33Lam UMa, MOTION_QUADRATIC, zone 19 (unzoned), magnitude 9, spectral 3
    18771, 26606, 2155, 65, 0,  // star 693: HR 4031 36Zet Leo, MOTION_LINEAR, zone 19, magnitude 9, spectral 4
    10583, -26181, -12257, -182, -111,  // star 694: HR 4037 Ome Car, MOTION_LINEAR, zone 23, magnitude 9, spectral 2
    26962, -29345, -11391, -136, -52,  // star 695: HR 4050, MOTION_LINEAR, zone 18, magnitude 9, spectral 6
    19571, 27011, 1562, -470, -940, 27, 32,  // star 696: HR 4054 40 Leo, MOTION_QUADRATIC, zone 19, magnitude 12, spectral 4
    26739, 26947, 1603, 1130, -83, 91, -21,  // star 697: HR 4057 41Gam1Leo, MOTION_QUADRATIC, zone 19, magnitude 8, spectral 6
    23155, 26946, 1604, 1175, -143, 90, -27,  // star 698: HR 4058 41Gam2Leo, MOTION_QUADRATIC, zone 19, magnitude 10, spectral 5
    27730, -30962, -10565, -77, -24,  // star 699: HR 4063, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    31091, 25463, 5274, -338, -7, -25, -4,  // star 700: HR 4069 34Mu UMa, MOTION_QUADRATIC, zone 19, magnitude 9, spectral 7
    15435, 22713, 9137, 31, -75,  // star 701: HR 4072, MOTION_LINEAR, zone 11, magnitude 12, spectral 3
    11346, -30673, -10675, -87, -30,  // star 702: HR 4074, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    27730, 32240, -8579, -237, 118,  // star 703: HR 4080, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    11351, -27289, -11868, -149, -56,  // star 704: HR 4089, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    19539, 26218, 4051, -144, -277,  // star 705: HR 4090 30 LMi, MOTION_LINEAR, zone 19, magnitude 12, spectral 4
    -5519, 29804, -4481, -311, -416, 14, 33,  // star 706: HR 4094 42Mu Hya, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 10, spectral 6
    23379, 26063, 4572, -245, -464,  // star 707: HR 4100 31Bet LMi, MOTION_LINEAR, zone 19, magnitude 11, spectral 5
    19287, -24257, -12347, 173, -89,  // star 708: HR 4102, MOTION_LINEAR, zone 23, magnitude 11, spectral 4
    27474, 31155, -6812, -299, -83,  // star 709: HR 4104 Alp Ant, MOTION_LINEAR, zone 18, magnitude 11, spectral 6
    15442, -30055, -10767, -59, -31,  // star 710: HR 4110, MOTION_LINEAR, zone 18, magnitude 12, spectral 3
    19026, -29755, -10897, -59, -31,  // star 711: HR 4114, MOTION_LINEAR, zone 18, magnitude 10, spectral 4
    19563, 24261, 7745, -625, -377, 76, 12,  // star 712: HR 4112 36 UMa, MOTION_QUADRATIC, zone 11, magnitude 12, spectral 4
    23627, 20897, 10662, -121, -78,  // star 713: HR 4126, MOTION_LINEAR, zone 11, magnitude 12, spectral 5
    15475, 25950, 5258, -490, -178, 21, -2,  // star 714: HR 4132, MOTION_QUADRATIC, zone 19, magnitude 12, spectral 3
    19570, -30756, -10166, -2584, -425, 30, 271,  // star 715: HR 4134, MOTION_QUADRATIC, zone 18, magnitude 12, spectral 4
    10835, 28217, 24, -18, -18,  // star 716: HR 4133 47Rho Leo, MOTION_LINEAR, zone 19, magnitude 10, spectral 2
    15447, -25117, -12162, 366, 34,  // star 717: HR 4138, MOTION_LINEAR, zone 23, magnitude 12, spectral 3
    10578, -28803, -11181, -132, -30,  // star 718: HR 4140, MOTION_LINEAR, zone 18, magnitude 9, spectral 2
    27735, -24557, -12225, -37, -55,  // star 719: HR 4142, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    27474, -29804, -10614, -103, -54,  // star 720: HR 4159, MOTION_LINEAR, zone 18, magnitude 11, spectral 6
    31826, 31226, -6037, -429, -90,  // star 721: HR 4162, MOTION_LINEAR, zone 18, magnitude 12, spectral 7
    3153, 30017, -3714, 155, -52,  // star 722: HR 4163, MOTION_LINEAR, zone 17, magnitude 12, spectral 0
    23635, 26840, 3933, -11, 24,  // star 723: HR 4166 37 LMi, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    19058, -31646, -9283, -604, -353, 9, 40,  // star 724: HR 4167, MOTION_QUADRATIC, zone 18, magnitude 10, spectral 4
    23633, 30354, -4278, -360, -50,  // star 725: HR 4171 Phi3Hya, MOTION_LINEAR, zone 17, magnitude 12, spectral 5
    31575, -22005, -12381, -163, -133,  // star 726: HR 4174 Gam Cha, MOTION_LINEAR, zone 23, magnitude 11, spectral 7
    27730, -29295, -10766, -58, -27,  // star 727: HR 4177, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    23378, -30138, -10294, -104, -31,  // star 728: HR 4180, MOTION_LINEAR, zone 18, magnitude 11, spectral 5
    27979, 22514, 9844, 52, -26,  // star 729: HR 4181, MOTION_LINEAR, zone 11, magnitude 13, spectral 6
    11351, -27680, -11325, -212, -34,  // star 730: HR 4196, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    10327, -27687, -11305, -154, -42,  // star 731: HR 4199 The Car, MOTION_LINEAR, zone 23, magnitude 8, spectral 2
    27730, -28782, -10855, -169, -66,  // star 732: HR 4200, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    11351, -27792, -11240, -153, -24,  // star 733: HR 4205, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    22610, -31109, -9299, 464, 20,  // star 734: HR 4216 Mu Vel, MOTION_LINEAR, zone 18, magnitude 8, spectral 5
    11351, -27593, -11243, -164, -37,  // star 735: HR 4222, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    26961, 30764, -3992, 14, 730,  // star 736: HR 4232 Nu Hya, MOTION_LINEAR, zone 17, magnitude 9, spectral 6
    11095, -21056, -12326, -99, -160,  // star 737: HR 4234 Del2Cha, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    27251, 27187, 4556, 720, -711, -63, 13,  // star 738: HR 4247 46 LMi, MOTION_QUADRATIC, zone 19, magnitude 10, spectral 6
    15443, 26408, 6013, 196, 6,  // star 739: HR 4248 45Ome UMa, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    27218, -28928, -10484, 160, 229,  // star 740: HR 4257, MOTION_LINEAR, zone 18, magnitude 10, spectral 6
    15443, 28059, 3003, -212, -132,  // star 741: HR 4259 54 Leo, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    27730, -32477, -7240, 562, -240,  // star 742: HR 4273 Iot Ant, MOTION_LINEAR, zone 18, magnitude 12, spectral 6
    -5263, 31421, -4128, -1702, -261, 219, 112,  // star 743: HR 4287 7Alp Crt, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 11, spectral 6
    27729, 29767, -459, 63, -31,  // star 744: HR 4291 58 Leo, MOTION_LINEAR, zone 17, magnitude 12, spectral 6
    15186, -31682, -7981, 101, 58,  // star 745: HR 4293, MOTION_LINEAR, zone 18, magnitude 11, spectral 3
    15443, 29606, -36, -115, -138,  // star 746: HR 4294 59 Leo, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    14187, 25115, 8203, 236, 243, 24, 14,  // star 747: HR 4295 48Bet UMa, MOTION_QUADRATIC, zone 11, magnitude 7, spectral 3
    31825, 30252, -1459, 87, -100,  // star 748: HR 4299 61 Leo, MOTION_LINEAR, zone 17, magnitude 12, spectral 7
    15187, 28665, 2345, -75, 120,  // star 749: HR 4300 60 Leo, MOTION_LINEAR, zone 19, magnitude 11, spectral 3
    26219, 24359, 9050, -284, -413, 10, -17,  // star 750: HR 4301 50Alp UMa, MOTION_QUADRATIC, zone 11, magnitude 6, spectral 6
    -13197, 29724, 260, -979, -577, 16, 6,  // star 751: HR 4310 63Chi Leo, MOTION_QUADRATIC, zone 19 (unzoned), magnitude 12, spectral 4
    19570, 32416, -5503, -639, -294, 32, 35,  // star 752: HR 4314 Chi1Hya, MOTION_QUADRATIC, zone 18, magnitude 12, spectral 4
    23639, -27637, -10706, -244, -78,  // star 753: HR 4325, MOTION_LINEAR, zone 23, magnitude 12, spectral 5
    26963, 26836, 6470, -178, -184,  // star 754: HR 4335 52Psi UMa, MOTION_LINEAR, zone 19, magnitude 9, spectral 6
    23122, -28433, -10242, -30, -16,  // star 755: HR 4337, MOTION_LINEAR, zone 18, magnitude 10, spectral 5
    15185, 32251, -4658, 169, -295,  // star 756: HR 4343 11Bet Crt, MOTION_LINEAR, zone 17, magnitude 11, spectral 3
    15442, -28001, -10349, -47, -7,  // star 757: HR 4352, MOTION_LINEAR, zone 18, magnitude 12, spectral 3
    14451, 29092, 2613, 624, -205, 56, -27,  // star 758: HR 4357 68Del Leo, MOTION_QUADRATIC, zone 19, magnitude 8, spectral 3
    14675, 29497, 1769, -83, -321,  // star 759: HR 4359 70The Leo, MOTION_LINEAR, zone 19, magnitude 9, spectral 3
    31827, 28959, 3055, -67, -51,  // star 760: HR 4362 72 Leo, MOTION_LINEAR, zone 19, magnitude 12, spectral 7
    15185, 30974, -1385, -284, -251,  // star 761: HR 4368 74Phi Leo, MOTION_LINEAR, zone 17, magnitude 11, spectral 3
    23667, 28400, 4570, -499, -2356, -32, -505,  // star 762: HR 4374 53Xi UMa, MOTION_QUADRATIC, zone 19, magnitude 12, spectral 5
    23411, 28400, 4570, -492, -2353, -32, -504,  // star 763: HR 4375 53Xi UMa, MOTION_QUADRATIC, zone 19, magnitude 11, spectral 5
    26963, 28264, 4758, -131, 46,  // star 764: HR 4377 54Nu UMa, MOTION_LINEAR, zone 19, magnitude 9, spectral 6
    15443, 27816, 5608, -76, -287,  // star 765: HR 4380 55 UMa, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    23121, 31935, -3213, -683, 459,  // star 766: HR 4382 12Del Crt, MOTION_LINEAR, zone 17, magnitude 10, spectral 5
    11089, 30466, 312, -265, -156,  // star 767: HR 4386 77Sig Leo, MOTION_LINEAR, zone 17, magnitude 11, spectral 2
    10834, -28965, -9425, -128, -91,  // star 768: HR 4390 Pi Cen, MOTION_LINEAR, zone 18, magnitude 10, spectral 2
    23635, 27408, 6513, -110, -99,  // star 769: HR 4392 56 UMa, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    27986, -31500, -6615, -72, -32,  // star 770: HR 4396, MOTION_LINEAR, zone 18, magnitude 13, spectral 6
    19059, 30231, 1110, 612, -8, 32, -3,  // star 771: HR 4399 78Iot Leo, MOTION_QUADRATIC, zone 19, magnitude 10, spectral 4
    27729, 31837, -2454, -125, 44,  // star 772: HR 4402 14Eps Crt, MOTION_LINEAR, zone 17, magnitude 12, spectral 6
    15185, 32388, -3576, -319, -124,  // star 773: HR 4405 15Gam Crt, MOTION_LINEAR, zone 17, magnitude 11, spectral 3
    23633, 30967, -101, 71, -13,  // star 774: HR 4418 84Tau Leo, MOTION_LINEAR, zone 17, magnitude 12, spectral 5
    27729, 31489, -1038, 86, -14,  // star 775: HR 4432 87 Leo, MOTION_LINEAR, zone 17, magnitude 12, spectral 6
    31307, 23465, 10417, -87, -133,  // star 776: HR 4434 1Lam Dra, MOTION_LINEAR, zone 11, magnitude 10, spectral 7
    23154, -31542, -5737, -636, -433, -34, 7,  // star 777: HR 4450 Xi Hya, MOTION_QUADRATIC, zone 18, magnitude 10, spectral 5
    11346, -28550, -9164, -283, -71,  // star 778: HR 4460, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    10583, -26716, -10329, -149, -110,  // star 779: HR 4467 Lam Cen, MOTION_LINEAR, zone 23, magnitude 9, spectral 2
    11345, 32266, -2056, -199, -58,  // star 780: HR 4468 21The Crt, MOTION_LINEAR, zone 17, magnitude 12, spectral 2
    23377, 31613, -559, -45, 136,  // star 781: HR 4471 91Ups Leo, MOTION_LINEAR, zone 17, magnitude 11, spectral 5
    11346, -30977, -6083, -147, -66,  // star 782: HR 4494 Omi Hya, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    23639, -26799, -10136, -117, -28,  // star 783: HR 4499, MOTION_LINEAR, zone 23, magnitude 12, spectral 5
    23633, -32282, -3328, 142, -47,  // star 784: HR 4514 27Zet Crt, MOTION_LINEAR, zone 17, magnitude 12, spectral 5
    15443, 31294, 1112, 210, 26,  // star 785: HR 4515 2Xi Vir, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    -1167, 31444, 852, 191, -585, -15, 42,  // star 786: HR 4517 3Nu Vir, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 11, spectral 7
    -5552, 27729, 7564, -583, -156,  // star 787: HR 4518 63Chi UMa, MOTION_LINEAR, zone 16 (unzoned), magnitude 10, spectral 6
    14967, -25529, -10638, -601, -180, -26, 12,  // star 788: HR 4520 Lam Mus, MOTION_QUADRATIC, zone 23, magnitude 10, spectral 3
    23383, -26851, -9930, -53, -98,  // star 789: HR 4522, MOTION_LINEAR, zone 23, magnitude 11, spectral 5
    -9198, -21274, -2563, -22187, -3242, -23293, -3997, -24642, -4800, -26201, -5601, -27995, -6294, -29905, -6849, -31904, -7205, 31846, -7340, 30200, -7343, 28804, -7260, 27634, -7104, 25394, 14594, -28771, 0, 1109, 2400, 3859, 5450, 7114, 8755, 10353, 11725, 12980, 14051, 14970, 15744,  // star 790: HR 4523, MOTION_TRACK, zone 18 (unzoned), magnitude 12, spectral 5
    23635, 30518, 3156, -466, -215,  // star 791: HR 4527 93 Leo, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    27735, -25470, -10619, 126, 0,  // star 792: HR 4530 Mu Mus, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    -18573, 31028, 2263, -1373, -998, 43, -30,  // star 793: HR 4534 94Bet Leo, MOTION_QUADRATIC, zone 19 (unzoned), magnitude 7, spectral 3
    11095, -26179, -10224, -113, -36,  // star 794: HR 4537, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    23639, -24477, -10982, -41, -22,  // star 795: HR 4538, MOTION_LINEAR, zone 23, magnitude 12, spectral 5
    -13711, 31920, 122, 2552, 152, -118, -12,  // star 796: HR 4540 5Bet Vir, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 10, spectral 4
    27474, -29356, -7531, -238, -151,  // star 797: HR 4546, MOTION_LINEAR, zone 18, magnitude 11, spectral 6
    11351, -25787, -10369, -117, -117,  // star 798: HR 4549, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    11090, -30562, -5724, -181, -63,  // star 799: HR 4552 Bet Hya, MOTION_LINEAR, zone 18, magnitude 11, spectral 2
    14155, 27120, 8571, 341, 216,  // star 800: HR 4554 64Gam UMa, MOTION_LINEAR, zone 11, magnitude 7, spectral 3
    11351, -21662, -11624, -168, -174,  // star 801: HR 4583 Eps Cha, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    15441, 32067, 1123, 43, -90,  // star 802: HR 4589 8Pi Vir, MOTION_LINEAR, zone 17, magnitude 12, spectral 3
    15223, -25931, -9964, -654, -324, -47, 13,  // star 803: HR 4599 The1Cru, MOTION_QUADRATIC, zone 23, magnitude 11, spectral 3
    11351, -25946, -9935, -114, -26,  // star 804: HR 4603 The2Cru, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    23409, 32116, 1557, -738, -155, -85, -24,  // star 805: HR 4608 9Omi Vir, MOTION_QUADRATIC, zone 17, magnitude 11, spectral 5
    19287, -25574, -10089, 290, -11,  // star 806: HR 4616 Eta Cru, MOTION_LINEAR, zone 23, magnitude 11, spectral 4
    11090, -28024, -8090, -109, -92,  // star 807: HR 4618, MOTION_LINEAR, zone 18, magnitude 11, spectral 2
    10322, -28007, -8095, -110, -85,  // star 808: HR 4621 Del Cen, MOTION_LINEAR, zone 18, magnitude 8, spectral 2
    19281, -30799, -3957, 339, 2,  // star 809: HR 4623 1Alp Crv, MOTION_LINEAR, zone 17, magnitude 11, spectral 4
    26961, -30887, -3577, -247, -58,  // star 810: HR 4630 2Eps Crv, MOTION_LINEAR, zone 17, magnitude 9, spectral 6
    10834, -27659, -8289, -93, -110,  // star 811: HR 4638 Rho Cen, MOTION_LINEAR, zone 18, magnitude 10, spectral 2
    10327, -26515, -9169, -137, -108,  // star 812: HR 4656 Del Cru, MOTION_LINEAR, zone 23, magnitude 8, spectral 2
    14704, 27224, 9392, 397, 243, 50, 14,  // star 813: HR 4660 69Del UMa, MOTION_QUADRATIC, zone 16, magnitude 9, spectral 3
    10321, -31050, -2633, -534, -150,  // star 814: HR 4662 4Gam Crv, MOTION_LINEAR, zone 17, magnitude 8, spectral 2
    23635, 31353, 4274, -77, -60,  // star 815: HR 4667 7 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    31607, -24508, -10356, -904, -646, -101, 48,  // star 816: HR 4671 Eps Mus, MOTION_QUADRATIC, zone 23, magnitude 11, spectral 7
    11095, -21092, -11564, -274, -116,  // star 817: HR 4674 Bet Cha, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    11095, -25407, -9848, -169, -137,  // star 818: HR 4679 Zet Cru, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    14929, -32137, 254, -168, -138,  // star 819: HR 4689 15Eta Vir, MOTION_LINEAR, zone 17, magnitude 10, spectral 3
    -5039, -32388, 940, -803, -580,  // star 820: HR 4695 16 Vir, MOTION_LINEAR, zone 17 (unzoned), magnitude 12, spectral 6
    23635, 32057, 3334, -486, 123,  // star 821: HR 4697 11 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    27255, -26014, -9312, -1002, -144, -39, 34,  // star 822: HR 4700 Eps Cru, MOTION_QUADRATIC, zone 23, magnitude 10, spectral 6
    23635, 31437, 4696, -22, -43,  // star 823: HR 4707 12 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    23632, 28468, 8754, 18, 62,  // star 824: HR 4716 5 CVn, MOTION_LINEAR, zone 16, magnitude 12, spectral 5
    11351, -25385, -9619, -76, -149,  // star 825: HR 4729, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    9559, -25386, -9616, -106, -108,  // star 826: HR 4730 Alp1Cru, MOTION_LINEAR, zone 23, magnitude 5, spectral 2
    9815, -25386, -9616, -116, -91,  // star 827: HR 4731 Alp2Cru, MOTION_LINEAR, zone 23, magnitude 6, spectral 2
    11346, -27303, -7917, -126, -127,  // star 828: HR 4732, MOTION_LINEAR, zone 18, magnitude 12, spectral 2
    19539, 31468, 4998, -30, -43,  // star 829: HR 4733 14 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 4
    27475, 31401, 5180, -144, -360,  // star 830: HR 4737 15Gam Com, MOTION_LINEAR, zone 19, magnitude 11, spectral 6
    10834, -27418, -7708, -78, -95,  // star 831: HR 4743 Sig Cen, MOTION_LINEAR, zone 18, magnitude 10, spectral 2
    10353, -30557, -2196, -462, -698, 0, 18,  // star 832: HR 4757 7Del Crv, MOTION_QUADRATIC, zone 17, magnitude 8, spectral 2
    -2441, -26351, -8681, 851, -654, 90, 26,  // star 833: HR 4763 Gam Cru, MOTION_QUADRATIC, zone 23 (unzoned), magnitude 6, spectral 7
    31819, 24657, 11140, 60, -259,  // star 834: HR 4765 4 Dra, MOTION_LINEAR, zone 11, magnitude 12, spectral 7
    10839, -23171, -10704, -230, -151,  // star 835: HR 4773 Gam Mus, MOTION_LINEAR, zone 23, magnitude 10, spectral 2
    -13455, -30467, -2103, -1227, -745, -54, 6,  // star 836: HR 4775 8Eta Crv, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 11, spectral 4
    -9456, -28906, 7140, -29891, 7305, -30928, 7427, -31997, 7493, 32465, 7513, 31397, 7474, 30364, 7385, 29371, 7248, 28476, 7076, 27617, 6883, 26844, 6663, 26127, 6440, 25251, -16458, 13364, 0, 776, 1574, 2383, 3194, 3998, 4781, 5554, 6272, 6968, 7621, 8234, 8803,  // star 837: HR 4785 8Bet CVn, MOTION_TRACK, zone 16 (unzoned), magnitude 11, spectral 5
    22609, -29859, -3277, 84, -160,  // star 838: HR 4786 9Bet Crv, MOTION_LINEAR, zone 17, magnitude 8, spectral 5
    10827, 24547, 11241, -299, -141,  // star 839: HR 4787 5Kap Dra, MOTION_LINEAR, zone 11, magnitude 10, spectral 2
    15443, 32234, 4392, -246, -30,  // star 840: HR 4789 23 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 3
    27723, 24489, 11280, -123, -89,  // star 841: HR 4795 6 Dra, MOTION_LINEAR, zone 11, magnitude 12, spectral 6
    10327, -23837, -10283, -146, -144,  // star 842: HR 4798 Alp Mus, MOTION_LINEAR, zone 23, magnitude 8, spectral 2
    -17800, -27291, -7289, -671, -328, -19, 20,  // star 843: HR 4802 Tau Cen, MOTION_QUADRATIC, zone 24 (unzoned), magnitude 10, spectral 3
    27729, -30802, -623, -199, -175,  // star 844: HR 4813 26Chi Vir, MOTION_LINEAR, zone 17, magnitude 12, spectral 6
    11352, -28177, -5901, -108, -160,  // star 845: HR 4817, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    -18568, -27110, -7295, -690, -335, -35, 14,  // star 846: HR 4819 Gam Cen, MOTION_QUADRATIC, zone 24 (unzoned), magnitude 7, spectral 3
    11351, -25592, -8924, -95, -55,  // star 847: HR 4823, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    -13711, -31123, 532, -1743, -696, -335, -145,  // star 848: HR 4825 29Gam Vir, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 10, spectral 4
    -13711, -31123, 532, -1743, -696, -335, -145,  // star 849: HR 4826 29Gam Vir, MOTION_QUADRATIC, zone 17 (unzoned), magnitude 10, spectral 4
    15444, -32032, 2472, 387, -163,  // star 850: HR 4828 30Rho Vir, MOTION_LINEAR, zone 20, magnitude 12, spectral 3
    -5000, -27101, -7257, -401, -306, -27, -4,  // star 851: HR 4831, MOTION_QUADRATIC, zone 24 (unzoned), magnitude 12, spectral 6
    27735, -25293, -9065, 596, 29,  // star 852: HR 4842 Iot Cru, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    10583, -23879, -10044, -98, -130,  // star 853: HR 4844 Bet Mus, MOTION_LINEAR, zone 23, magnitude 9, spectral 2
    3152, 30159, 8207, -43, 40,  // star 854: HR 4846, MOTION_LINEAR, zone 16, magnitude 12, spectral 0
    11351, -25963, -8387, -107, -103,  // star 855: HR 4848, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    9559, -25427, -8843, -153, -131,  // star 856: HR 4853 Bet Cru, MOTION_LINEAR, zone 23, magnitude 5, spectral 2
    15448, -28337, -4752, -61, -100,  // star 857: HR 4874, MOTION_LINEAR, zone 24, magnitude 12, spectral 3
    23635, 32486, 5501, -27, -42,  // star 858: HR 4883 31 Com, MOTION_LINEAR, zone 19, magnitude 12, spectral 5
    -5288, -26739, -7121, -217, -212,  // star 859: HR 4888, MOTION_LINEAR, zone 24 (unzoned), magnitude 11, spectral 6
    15192, -27675, -5720, 257, 30,  // star 860: HR 4889, MOTION_LINEAR, zone 24, magnitude 11, spectral 3
    23636, -32415, 4502, -121, -132,  // star 861: HR 4894 35 Com, MOTION_LINEAR, zone 20, magnitude 12, spectral 5
    11351, -25319, -8671, -117, -96,  // star 862: HR 4897 Lam Cru, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    11095, -25618, -8377, -115, -78,  // star 863: HR 4898 Mu 1Cru, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    31825, -30070, -619, -54, -77,  // star 864: HR 4902 40Psi Vir, MOTION_LINEAR, zone 17, magnitude 12, spectral 7
    13904, 28651, 9878, 497, 232,  // star 865: HR 4905 77Eps UMa, MOTION_LINEAR, zone 16, magnitude 6, spectral 3
    -1676, -30895, 1594, -1364, -762, -32, -50,  // star 866: HR 4910 43Del Vir, MOTION_QUADRATIC, zone 20 (unzoned), magnitude 9, spectral 7
    14448, 31547, 7310, -994, -229, 20, -38,  // star 867: HR 4915 12Alp2CVn, MOTION_QUADRATIC, zone 16, magnitude 8, spectral 3
    31828, -31854, 3965, -177, 49,  // star 868: HR 4920 36 Com, MOTION_LINEAR, zone 20, magnitude 12, spectral 7
    27255, -22822, -10343, 1237, 536, -288, -10,  // star 869: HR 4923 Del Mus, MOTION_QUADRATIC, zone 23, magnitude 10, spectral 6
    23632, 32525, 6182, -40, -66,  // star 870: HR 4924 37 Com, MOTION_LINEAR, zone 16, magnitude 12, spectral 5
    19568, 28783, 10047, 524, 232, 44, -1,  // star 871: HR 4931 78 UMa, MOTION_QUADRATIC, zone 16, magnitude 12, spectral 4
    22644, -31188, 2961, -888, -300, -43, -34,  // star 872: HR 4932 47Eps Vir, MOTION_QUADRATIC, zone 20, magnitude 8, spectral 5
    15448, -26325, -7061, -189, -137,  // star 873: HR 4933 Xi 1Cen, MOTION_LINEAR, zone 24, magnitude 12, spectral 3
    11352, -26359, -6853, -63, -115,  // star 874: HR 4940, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    11096, -26175, -7075, -71, -77,  // star 875: HR 4942 Xi 2Cen, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    -5040, -32415, 5799, 231, -161,  // star 876: HR 4954 41 Com, MOTION_LINEAR, zone 16 (unzoned), magnitude 12, spectral 6
    27736, -28496, -2644, -27, -141,  // star 877: HR 4958 45Psi Hya, MOTION_LINEAR, zone 24, magnitude 12, spectral 6
    15188, -29700, 325, -56, -141,  // star 878: HR 4963 51The Vir, MOTION_LINEAR, zone 20, magnitude 11, spectral 3
    11351, -24706, -8555, -133, -156,  // star 879: HR 4975, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    23672, -27165, -5029, -1370, -397, -152, 25,  // star 880: HR 4979, MOTION_QUADRATIC, zone 24, magnitude 12, spectral 5
    -13552, -25664, 2523, -26479, 3078, -27386, 3656, -28423, 4259, -29549, 4843, -30799, 5403, -32102, 5876, 32081, 6274, 30754, 6576, 29470, 6770, 28270, 6879, 27173, 6931, 25832, -22325, 4164, 0, 958, 1995, 3131, 4310, 5537, 6752, 7950, 9068, 10122, 11081, 11946, 12714,  // star 881: HR 4983 43Bet Com, MOTION_TRACK, zone 16 (unzoned), magnitude 11, spectral 4
    19479, -24019, -7215, -24094, -7358, -24191, -7512, -24299, -7696, -24420, -7901, -24573, -8127, -24753, -8387, -24966, -8679, -25228, -9010, -25566, -9401, -26012, -9860, -26628, -10394, 19626, 11561, -25108, 0, 157, 332, 529, 750, 1001, 1290, 1618, 1991, 2446, 2965, 3606, 4377,  // star 882: HR 4989, MOTION_TRACK, zone 23, magnitude 12, spectral 4
    11351, -23286, -9691, -148, -106,  // star 883: HR 4993 Eta Mus, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    23632, 32011, 7911, -223, -40,  // star 884: HR 4997, MOTION_LINEAR, zone 16, magnitude 12, spectral 5
    27735, -23452, -9512, -39, -77,  // star 885: HR 5002, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    31828, -30149, 2305, -33, 33,  // star 886: HR 5015 60Sig Vir, MOTION_LINEAR, zone 20, magnitude 12, spectral 7
    19536, 32122, 8049, -543, -157,  // star 887: HR 5017 20 CVn, MOTION_LINEAR, zone 16, magnitude 12, spectral 4
    -9192, -25645, 4726, -26006, 4013, -26404, 3171, -26838, 2195, -27316, 1078, -27835, -174, -28409, -1546, -29030, -2969, -29708, -4387, -30446, -5729, -31225, -6954, -32060, -8014, 20481, 5004, 27617, 0, 785, 1705, 2768, 3982, 5340, 6826, 8373, 9929, 11427, 12801, 14033, 15103,  // star 888: HR 5019 61 Vir, MOTION_TRACK, zone 24 (unzoned), magnitude 12, spectral 5
    22872, -28109, -2495, 260, -56,  // star 889: HR 5020 46Gam Hya, MOTION_LINEAR, zone 24, magnitude 9, spectral 5
    14456, -26956, -4708, -1008, -721, -52, 29,  // star 890: HR 5028 Iot Cen, MOTION_QUADRATIC, zone 24, magnitude 8, spectral 3
    11351, -24264, -8590, -122, -110,  // star 891: HR 5035, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    23639, -23687, -9110, 200, -15,  // star 892: HR 5041, MOTION_LINEAR, zone 23, magnitude 12, spectral 5
    14224, -5895, 1678, 115, -411,  // star 893: HR 5054 79Zet UMa, MOTION_POLAR_NORTH, zone 16, magnitude 7, spectral 3
    14960, 29878, 10255, 639, 195, 55, -5,  // star 894: HR 5055 79Zet UMa, MOTION_QUADRATIC, zone 16, magnitude 10, spectral 3
    9300, -28678, -365, -92, -137,  // star 895: HR 5056 67Alp Vir, MOTION_LINEAR, zone 20, magnitude 4, spectral 2
    15248, -5870, 1651, 123, -392,  // star 896: HR 5062 80 UMa, MOTION_POLAR_NORTH, zone 16, magnitude 11, spectral 3
    27768, -28249, -1143, -398, -73, -34, -5,  // star 897: HR 5068 69 Vir, MOTION_QUADRATIC, zone 24, magnitude 12, spectral 6
    23668, -30302, 3950, 44, -2031, -6, 39,  // star 898: HR 5072 70 Vir, MOTION_QUADRATIC, zone 20, magnitude 12, spectral 5
    32600, -27659, -2342, -197, -21,  // star 899: HR 5080, MOTION_LINEAR, zone 24, magnitude 15, spectral 7
    23128, -26376, -5019, -18, -62,  // star 900: HR 5089, MOTION_LINEAR, zone 24, magnitude 10, spectral 5
    31828, -28720, 581, -267, -266,  // star 901: HR 5095 74 Vir, MOTION_LINEAR, zone 20, magnitude 12, spectral 7
    15444, -29316, 2287, 169, -19,  // star 902: HR 5105 78 Vir, MOTION_LINEAR, zone 20, magnitude 12, spectral 3
    14708, -28965, 1583, -936, -218, -50, -22,  // star 903: HR 5107 79Zet Vir, MOTION_QUADRATIC, zone 20, magnitude 9, spectral 3
    19536, -32280, 7824, 358, 117,  // star 904: HR 5110, MOTION_LINEAR, zone 16, magnitude 12, spectral 4
    15472, 31496, 9627, -653, -175, -19, -26,  // star 905: HR 5112 24 CVn, MOTION_QUADRATIC, zone 16, magnitude 12, spectral 3
    15440, -32031, 7738, -447, -83,  // star 906: HR 5127 25 CVn, MOTION_LINEAR, zone 16, magnitude 12, spectral 3
    10071, -24721, -7196, -74, -90,  // star 907: HR 5132 Eps Cen, MOTION_LINEAR, zone 23, magnitude 7, spectral 2
    31824, 30553, 10529, -63, -71,  // star 908: HR 5154 83 UMa, MOTION_LINEAR, zone 16, magnitude 12, spectral 7
    19320, -26301, -3713, -1319, -1014, -223, -71,  // star 909: HR 5168 1 Cen, MOTION_QUADRATIC, zone 24, magnitude 11, spectral 4
    23640, -24729, -6781, 84, -89,  // star 910: HR 5172, MOTION_LINEAR, zone 24, magnitude 12, spectral 5
    19572, -29711, 4846, -1677, -508, -98, -130,  // star 911: HR 5185 4Tau Boo, MOTION_QUADRATIC, zone 20, magnitude 12, spectral 4
    10584, -25524, -5136, -44, -93,  // star 912: HR 5190 Nu Cen, MOTION_LINEAR, zone 24, magnitude 9, spectral 2
    10584, -25455, -5266, -49, -91,  // star 913: HR 5193 Mu Cen, MOTION_LINEAR, zone 24, magnitude 9, spectral 2
    9872, -6455, 503, -250, 339,  // star 914: HR 5191 85Eta UMa, MOTION_POLAR_NORTH, zone 16, magnitude 6, spectral 2
    31608, -26094, -3920, -62, -231, 7, 30,  // star 915: HR 5192 2 Cen, MOTION_QUADRATIC, zone 24, magnitude 11, spectral 7
    27768, -27195, -1149, -270, -239, -52, -44,  // star 916: HR 5196 89 Vir, MOTION_QUADRATIC, zone 24, magnitude 12, spectral 6
    27476, -29519, 4590, -380, 5,  // star 917: HR 5200 5Ups Boo, MOTION_LINEAR, zone 20, magnitude 11, spectral 6
    27732, -29972, 5504, 57, 84,  // star 918: HR 5201 6 Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 6
    11352, -26112, -3643, -58, -158,  // star 919: HR 5210 3 Cen, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    27728, -31194, 7702, -7, -124,  // star 920: HR 5219, MOTION_LINEAR, zone 16, magnitude 12, spectral 6
    11352, -26137, -3446, -33, -55,  // star 921: HR 5221 4 Cen, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    31824, 27929, 11897, 18, -1,  // star 922: HR 5226 10 Dra, MOTION_LINEAR, zone 16, magnitude 12, spectral 7
    10328, -24830, -5983, -136, -205,  // star 923: HR 5231 Zet Cen, MOTION_LINEAR, zone 24, magnitude 8, spectral 2
    22644, -29516, 5151, 319, -1164, -29, -4,  // star 924: HR 5235 8Eta Boo, MOTION_QUADRATIC, zone 20, magnitude 8, spectral 5
    27735, -22957, -8611, -110, -161,  // star 925: HR 5241, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    10840, -25181, -5087, -52, -95,  // star 926: HR 5248 Phi Cen, MOTION_LINEAR, zone 24, magnitude 10, spectral 2
    10840, -24943, -5533, -51, -106,  // star 927: HR 5249 Ups1Cen, MOTION_LINEAR, zone 24, magnitude 10, spectral 2
    19288, -24774, -5629, 36, -55,  // star 928: HR 5260 Ups2Cen, MOTION_LINEAR, zone 24, magnitude 11, spectral 4
    15188, -27975, 2385, 83, -44,  // star 929: HR 5264 93Tau Vir, MOTION_LINEAR, zone 20, magnitude 11, spectral 3
    9303, -23221, -8023, -88, -106,  // star 930: HR 5267 Bet Cen, MOTION_LINEAR, zone 23, magnitude 4, spectral 2
    11096, -24980, -4831, -30, -83,  // star 931: HR 5285 Chi Cen, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    27000, -25998, -2357, 309, -387, -38, 54,  // star 932: HR 5287 49Pi Hya, MOTION_QUADRATIC, zone 24, magnitude 9, spectral 6
    26488, -25285, -3946, -1047, -2171, -130, 36,  // star 933: HR 5288 5The Cen, MOTION_QUADRATIC, zone 24, magnitude 7, spectral 6
    14928, 28400, 12081, -365, -123,  // star 934: HR 5291 11Alp Dra, MOTION_LINEAR, zone 16, magnitude 10, spectral 3
    23671, -23784, -6816, -382, -492, -32, -9,  // star 935: HR 5297, MOTION_QUADRATIC, zone 23, magnitude 12, spectral 5
    31832, -26462, -528, 25, -12,  // star 936: HR 5301, MOTION_LINEAR, zone 24, magnitude 12, spectral 7
    15447, -19402, -11009, 127, -224,  // star 937: HR 5303 Eta Aps, MOTION_LINEAR, zone 23, magnitude 12, spectral 3
    19540, -29373, 6505, 21, -215,  // star 938: HR 5304 12 Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 4
    -5292, -26739, 523, -130, 446,  // star 939: HR 5315 98Kap Vir, MOTION_LINEAR, zone 20 (unzoned), magnitude 11, spectral 6
    -5056, 22098, 12798, -325, -109,  // star 940: HR 5321 4 UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 12, spectral 6
    15440, 32480, 10719, 317, 129,  // star 941: HR 5329 17Kap2Boo, MOTION_LINEAR, zone 16, magnitude 12, spectral 3
    -13452, -26885, 1358, 471, -1347, -37, 66,  // star 942: HR 5338 99Iot Vir, MOTION_QUADRATIC, zone 20 (unzoned), magnitude 11, spectral 4
    27607, -1073, -4939, -186, 303,  // star 943: HR 5339 Del Oct, MOTION_POLAR_SOUTH, zone 23, magnitude 11, spectral 6
    -7660, -22688, 14842, -24972, 14008, -26323, 12991, -27205, 11691, -27813, 10040, -28254, 8063, -28588, 5828, -28848, 3529, -29056, 1381, -29223, -470, -29363, -1995, -29482, -3216, 17331, 3587, 17695, 0, 868, 1943, 3287, 4967, 6964, 9216, 11523, 13683, 15546, 17078, 18310, 19283,  // star 944: HR 5340 16Alp Boo, MOTION_TRACK, zone 20 (unzoned), magnitude 2, spectral 6
    15216, -31726, 9948, -1394, 83, -75, -64,  // star 945: HR 5351 19Lam Boo, MOTION_QUADRATIC, zone 16, magnitude 11, spectral 3
    15472, 32732, 10715, -1110, -85, -81, -48,  // star 946: HR 5350 21Iot Boo, MOTION_QUADRATIC, zone 16, magnitude 12, spectral 3
    10840, -24135, -5488, -49, -10,  // star 947: HR 5354 Iot Lup, MOTION_LINEAR, zone 24, magnitude 10, spectral 2
    11095, -23188, -7200, -38, -47,  // star 948: HR 5358, MOTION_LINEAR, zone 23, magnitude 11, spectral 2
    15448, -26292, 93, -79, 78,  // star 949: HR 5359 100Lam Vir, MOTION_LINEAR, zone 24, magnitude 12, spectral 3
    27728, -30124, 8330, -19, 53,  // star 950: HR 5361, MOTION_LINEAR, zone 16, magnitude 12, spectral 6
    19544, -24168, -5319, 233, -204,  // star 951: HR 5364, MOTION_LINEAR, zone 24, magnitude 12, spectral 4
    15192, -24696, -4085, -196, -111,  // star 952: HR 5367 Psi Cen, MOTION_LINEAR, zone 24, magnitude 11, spectral 3
    27732, -28181, 5182, -580, 10,  // star 953: HR 5370 20 Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 6
    23639, -22904, -7518, -232, -36,  // star 954: HR 5371, MOTION_LINEAR, zone 23, magnitude 12, spectral 5
    11096, -24497, -4331, -50, -131,  // star 955: HR 5378, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    27768, -25253, -2305, -494, -565, 31, 50,  // star 956: HR 5381 51 Hya, MOTION_QUADRATIC, zone 24, magnitude 12, spectral 6
    11352, -23972, -5265, -24, -55,  // star 957: HR 5395 Tau1Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    19288, -23961, -5293, 68, -5,  // star 958: HR 5396 Tau2Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 4
    19312, -32580, 10989, 539, -1494, -165, -128,  // star 959: HR 5404 23The Boo, MOTION_QUADRATIC, zone 16, magnitude 11, spectral 4
    11352, -24962, -2551, -52, -98,  // star 960: HR 5407 52 Hya, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    23668, -26556, 2152, -442, -156, -19, -10,  // star 961: HR 5409 105Phi Vir, MOTION_QUADRATIC, zone 20, magnitude 12, spectral 5
    11096, -23341, -6076, -143, -84,  // star 962: HR 5425 Sig Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    27248, -28863, 7726, -633, 215, -44, -6,  // star 963: HR 5429 25Rho Boo, MOTION_QUADRATIC, zone 16, magnitude 10, spectral 6
    -5312, 23108, 12998, -241, 29,  // star 964: HR 5430 5 UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 11, spectral 6
    14704, -29790, 9016, -891, 258, -124, -4,  // star 965: HR 5435 27Gam Boo, MOTION_QUADRATIC, zone 16, magnitude 9, spectral 3
    10072, -23869, -4632, -76, -149,  // star 966: HR 5440 Eta Cen, MOTION_LINEAR, zone 24, magnitude 7, spectral 2
    19312, -28695, 7657, 519, 658, 45, -10,  // star 967: HR 5447 28Sig Boo, MOTION_QUADRATIC, zone 16, magnitude 11, spectral 4
    11096, -23256, -5844, -43, -125,  // star 968: HR 5453 Rho Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    -11753, -15026, -4849, -15298, -5024, -15675, -5259, -16208, -5584, -17065, -6037, -18446, -6664, -21697, -7651, -26905, -8046, 28949, -4818, 25300, -1858, 23508, -142, 22557, 786, 24704, 23365, -25496, 0, 294, 699, 1258, 2117, 3418, 6109, 9914, 18276, 22819, 25293, 26624, 27438,  // star 969: HR 5459 Alp1Cen, MOTION_TRACK, zone 23 (unzoned), magnitude 2, spectral 5
    -6889, -14887, -4750, -15161, -4933, -15550, -5193, -16094, -5515, -16977, -5995, -18395, -6653, -21697, -7651, -26899, -8045, 29286, -5035, 25641, -2165, 23822, -440, 22849, 508, 24705, 23371, -25654, 0, 306, 727, 1309, 2197, 3541, 6272, 10072, 18067, 22526, 25022, 26384, 27222,  // star 970: HR 5460 Alp2Cen, MOTION_TRACK, zone 23 (unzoned), magnitude 5, spectral 6
    14711, -21654, -8372, -342, -968, -37, 42,  // star 971: HR 5463 Alp Cir, MOTION_QUADRATIC, zone 23, magnitude 9, spectral 3
    10072, -23277, -5455, -51, -80,  // star 972: HR 5469 Alp Lup, MOTION_LINEAR, zone 24, magnitude 7, spectral 2
    27223, -19467, -10589, -9, -63,  // star 973: HR 5470 Alp Aps, MOTION_LINEAR, zone 23, magnitude 10, spectral 6
    11096, -23928, -3808, -40, -125,  // star 974: HR 5471, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    11348, -27228, 5532, 34, 64,  // star 975: HR 5475 29Pi 1Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 2
    15444, -27018, 5081, 207, 11,  // star 976: HR 5477 30Zet Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 3
    15188, -27018, 5081, 207, 11,  // star 977: HR 5478 30Zet Boo, MOTION_LINEAR, zone 20, magnitude 11, spectral 3
    23636, -26610, 4134, -34, 0,  // star 978: HR 5480 31 Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 5
    27512, -24029, -3321, -12, -632, -1, -34,  // star 979: HR 5485, MOTION_QUADRATIC, zone 24, magnitude 11, spectral 6
    -13708, -25738, 1795, 675, -881, -30, 14,  // star 980: HR 5487 107Mu Vir, MOTION_QUADRATIC, zone 20 (unzoned), magnitude 10, spectral 4
    15448, -23979, -3328, 14, -9,  // star 981: HR 5489, MOTION_LINEAR, zone 24, magnitude 12, spectral 3
    31828, -27937, 7286, -23, -69,  // star 982: HR 5490 34 Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 7
    19576, -24492, -1613, -374, -478, -28, -29,  // star 983: HR 5497 54 Hya, MOTION_QUADRATIC, zone 24, magnitude 12, spectral 4
    23636, -27049, 5703, -144, -219,  // star 984: HR 5502 35Omi Boo, MOTION_LINEAR, zone 20, magnitude 12, spectral 5
    -6064, -27906, 7400, -233, 0,  // star 985: HR 5506 36Eps Boo, MOTION_LINEAR, zone 16 (unzoned), magnitude 8, spectral 6
    14932, -26002, 3126, -347, -199,  // star 986: HR 5511 109 Vir, MOTION_LINEAR, zone 20, magnitude 10, spectral 3
    27480, -24173, -1999, -715, -424,  // star 987: HR 5526 58 Hya, MOTION_LINEAR, zone 24, magnitude 11, spectral 6
    11096, -23212, -4696, -37, -106,  // star 988: HR 5528 Omi Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    -18314, -24806, 78, -271, -315, -16, -19,  // star 989: HR 5531 9Alp2Lib, MOTION_QUADRATIC, zone 22 (unzoned), magnitude 8, spectral 3
    23668, -25568, 2469, 407, -309, -60, 39,  // star 990: HR 5535 11 Lib, MOTION_QUADRATIC, zone 20, magnitude 12, spectral 5
    23668, -26940, 6158, 651, -143, -40, -8,  // star 991: HR 5544 37Xi Boo, MOTION_QUADRATIC, zone 20, magnitude 12, spectral 5
    -6336, 23998, 13283, -126, -105,  // star 992: HR 5563 7Bet UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 7, spectral 6
    19318, -25163, 2205, -159, -572, 20, 60,  // star 993: HR 5570 16 Lib, MOTION_QUADRATIC, zone 22, magnitude 11, spectral 4
    10328, -23000, -4546, -77, -159,  // star 994: HR 5571 Bet Lup, MOTION_LINEAR, zone 24, magnitude 8, spectral 2
    10584, -23043, -4363, -39, -95,  // star 995: HR 5576 Kap Cen, MOTION_LINEAR, zone 24, magnitude 9, spectral 2
    11350, -24773, 1511, -198, -75,  // star 996: HR 5586 19Del Lib, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    -896, -3058, 1153, -116, 260,  // star 997: HR 5589, MOTION_POLAR_NORTH, zone 0 (unzoned), magnitude 12, spectral 7
    -5035, -26876, 7324, 53, -166,  // star 998: HR 5600 41Ome Boo, MOTION_LINEAR, zone 21 (unzoned), magnitude 12, spectral 6
    27476, -25259, 3384, -197, -2,  // star 999: HR 5601 110 Vir, MOTION_LINEAR, zone 20, magnitude 11, spectral 6
    23120, -28616, 9867, -128, -146,  // star 1000: HR 5602 42Bet Boo, MOTION_LINEAR, zone 16, magnitude 10, spectral 5
    31064, -23788, -1377, -194, -204,  // star 1001: HR 5603 20Sig Lib, MOTION_LINEAR, zone 24, magnitude 9, spectral 7
    11352, -22526, -5159, -49, -81,  // star 1002: HR 5605 Pi Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    11352, -22526, -5159, -46, -80,  // star 1003: HR 5606 Pi Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    -5003, -26908, 7690, -710, -233, -12, -30,  // star 1004: HR 5616 43Psi Boo, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 12, spectral 6
    -13200, -29731, 11046, -2334, -697, -105, -325,  // star 1005: HR 5618 44 Boo, MOTION_QUADRATIC, zone 16 (unzoned), magnitude 12, spectral 4
    11096, -22512, -4817, -35, -76,  // star 1006: HR 5626 Lam Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    -13195, -26631, 7382, 1006, -289, 10, -50,  // star 1007: HR 5634 45 Boo, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 12, spectral 4
    10840, -22184, -5382, -287, -251,  // star 1008: HR 5646 Kap1Lup, MOTION_LINEAR, zone 24, magnitude 10, spectral 2
    -9865, -21948, -5957, -328, -346, -25, -12,  // star 1009: HR 5649 Zet Lup, MOTION_QUADRATIC, zone 23 (unzoned), magnitude 9, spectral 5
    11352, -22421, -4641, -89, -122,  // star 1010: HR 5651, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    15446, -23734, -324, -81, -156,  // star 1011: HR 5652 24Iot1Lib, MOTION_LINEAR, zone 22, magnitude 12, spectral 3
    19544, -23063, -2359, -17, -1,  // star 1012: HR 5660 1 Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 4
    27735, -20906, -7899, -9, 26,  // star 1013: HR 5666 Eps Cir, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    14423, -20377, -8741, -270, -187,  // star 1014: HR 5671 Gam TrA, MOTION_LINEAR, zone 23, magnitude 8, spectral 3
    15223, -21305, -7061, -207, -540, -2, 31,  // star 1015: HR 5670 Bet Cir, MOTION_QUADRATIC, zone 23, magnitude 11, spectral 3
    -9867, -27014, 8927, 623, -226, -1, -22,  // star 1016: HR 5681 49Del Boo, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 9, spectral 5
    11096, -22027, -5175, -52, -146,  // star 1017: HR 5683 Mu Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 2
    10326, -24026, 1559, -294, -144,  // star 1018: HR 5685 27Bet Lib, MOTION_LINEAR, zone 22, magnitude 8, spectral 2
    23384, -23008, -2084, -17, -39,  // star 1019: HR 5686 2 Lup, MOTION_LINEAR, zone 24, magnitude 11, spectral 5
    10584, -22341, -3888, -26, -96,  // star 1020: HR 5695 Del Lup, MOTION_LINEAR, zone 24, magnitude 9, spectral 2
    11351, -21104, -7118, -12, -136,  // star 1021: HR 5704 Gam Cir, MOTION_LINEAR, zone 23, magnitude 12, spectral 2
    27256, -22547, -3108, -220, -346, -13, -13,  // star 1022: HR 5705 Phi1Lup, MOTION_QUADRATIC, zone 24, magnitude 10, spectral 6
    10584, -22073, -4585, -54, -59,  // star 1023: HR 5708 Eps Lup, MOTION_LINEAR, zone 24, magnitude 9, spectral 2
    11352, -22472, -3207, -39, -89,  // star 1024: HR 5712 Phi2Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 2
    19574, -23673, 1490, -86, -549, -2, -20,  // star 1025: HR 5723 31Eps Lib, MOTION_QUADRATIC, zone 22, magnitude 12, spectral 4
    15448, -22294, -3516, -161, -97,  // star 1026: HR 5724, MOTION_LINEAR, zone 24, magnitude 12, spectral 3
    -13451, -26965, 9729, -937, 57, -59, -28,  // star 1027: HR 5733 51Mu 1Boo, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 11, spectral 4
    -18112, 25502, 13693, -255, -64,  // star 1028: HR 5735 13Gam UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 9, spectral 3
    26960, -32144, 12943, -193, 13,  // star 1029: HR 5744 12Iot Dra, MOTION_LINEAR, zone 16, magnitude 9, spectral 6
    19061, -25880, 8389, -942, 55, -66, -29,  // star 1030: HR 5747 3Bet CrB, MOTION_QUADRATIC, zone 21, magnitude 10, spectral 4
    27479, -20194, -8230, 188, -147,  // star 1031: HR 5771 Eps TrA, MOTION_LINEAR, zone 23, magnitude 11, spectral 6
    10329, -21824, -3855, -26, -102,  // star 1032: HR 5776 Gam Lup, MOTION_LINEAR, zone 25, magnitude 8, spectral 2
    27766, -23286, 1644, 1209, -507, -171, 49,  // star 1033: HR 5777 37 Lib, MOTION_QUADRATIC, zone 22, magnitude 12, spectral 6
    11093, -25847, 8847, -69, -57,  // star 1034: HR 5778 4The CrB, MOTION_LINEAR, zone 21, magnitude 11, spectral 2
    11353, -21605, -4516, -60, -117,  // star 1035: HR 5781, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    23158, -22991, 805, 204, 80, 24, 9,  // star 1036: HR 5787 38Gam Lib, MOTION_QUADRATIC, zone 22, magnitude 10, spectral 5
    -13707, -24217, 5268, -265, -82, -20, -9,  // star 1037: HR 5788 13Del Ser, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 10, spectral 4
    -13707, -24216, 5266, -282, -28, -25, -5,  // star 1038: HR 5789 13Del Ser, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 10, spectral 4
    14197, -25350, 8081, 666, -145, -20, -15,  // star 1039: HR 5793 5Alp CrB, MOTION_QUADRATIC, zone 21, magnitude 7, spectral 3
    27222, -22350, -1540, -32, 3,  // star 1040: HR 5794 39Ups Lib, MOTION_LINEAR, zone 22, magnitude 10, spectral 6
    -5287, -21635, -4082, -581, 56,  // star 1041: HR 5797 Ome Lup, MOTION_LINEAR, zone 25 (unzoned), magnitude 11, spectral 6
    10838, -22215, -1812, -25, -108,  // star 1042: HR 5812 40Tau Lib, MOTION_LINEAR, zone 22, magnitude 10, spectral 2
    23640, -21972, -2624, 25, -45,  // star 1043: HR 5820 3Psi1Lup, MOTION_LINEAR, zone 24, magnitude 12, spectral 5
    -13191, -21428, -4393, -387, -981, -37, -26,  // star 1044: HR 5825, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 12, spectral 4
    27734, -22404, -743, -33, -49,  // star 1045: HR 5824 42 Lib, MOTION_LINEAR, zone 22, magnitude 12, spectral 6
    -5056, 21591, 13599, 140, -162,  // star 1046: HR 5826 15The UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 12, spectral 6
    31830, -22506, 16, -42, -360,  // star 1047: HR 5838 43Kap Lib, MOTION_LINEAR, zone 22, magnitude 12, spectral 7
    -21416, -21846, -2649, -47, -110,  // star 1048: HR 5839 4Psi2Lup, MOTION_LINEAR, zone 24 (unzoned), magnitude 12, spectral 2
    15445, -24433, 6951, -174, -200,  // star 1049: HR 5842 21Iot Ser, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    10869, -24844, 8109, -528, 32, -22, -9,  // star 1050: HR 5849 8Gam CrB, MOTION_QUADRATIC, zone 21, magnitude 10, spectral 2
    26710, -23558, 4644, 445, 263,  // star 1051: HR 5854 24Alp Ser, MOTION_LINEAR, zone 22, magnitude 8, spectral 6
    14933, -23943, 6260, 307, -84,  // star 1052: HR 5867 28Bet Ser, MOTION_LINEAR, zone 21, magnitude 10, spectral 3
    -9450, -22693, 5239, -22776, 5208, -22869, 5155, -22978, 5099, -23097, 5040, -23266, 4953, -23465, 4854, -23707, 4717, -24031, 4534, -24479, 4266, -25102, 3882, -26116, 3201, 25507, 2588, 23907, 0, 79, 172, 283, 416, 577, 783, 1037, 1387, 1867, 2561, 3734, 5893,  // star 1053: HR 5868 27Lam Ser, MOTION_TRACK, zone 22 (unzoned), magnitude 11, spectral 5
    31605, -23962, 6774, -105, -327, -5, -28,  // star 1054: HR 5879 35Kap Ser, MOTION_QUADRATIC, zone 21, magnitude 11, spectral 7
    14934, -22832, 2969, -271, -141,  // star 1055: HR 5881 32Mu Ser, MOTION_LINEAR, zone 22, magnitude 10, spectral 3
    10841, -21581, -2387, 2, -101,  // star 1056: HR 5883 5Chi Lup, MOTION_LINEAR, zone 25, magnitude 10, spectral 2
    11350, -21893, -987, -41, -90,  // star 1057: HR 5885 1 Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    23637, -24460, 8165, -249, -275,  // star 1058: HR 5889 10Del CrB, MOTION_LINEAR, zone 21, magnitude 12, spectral 5
    14966, -23146, 4370, 398, 301, 23, 7,  // star 1059: HR 5892 37Eps Ser, MOTION_QUADRATIC, zone 22, magnitude 10, spectral 3
    -14121, -2935, -8297, 222, 1438,  // star 1060: HR 5897 Bet TrA, MOTION_POLAR_SOUTH, zone 23 (unzoned), magnitude 8, spectral 4
    27765, -24006, 7290, -244, 12, -24, -1,  // star 1061: HR 5899 38Rho Ser, MOTION_QUADRATIC, zone 21, magnitude 12, spectral 6
    27765, -25285, 9859, 679, -1074, -91, -104,  // star 1062: HR 5901 11Kap CrB, MOTION_QUADRATIC, zone 21, magnitude 12, spectral 6
    11350, -21803, -889, -35, -92,  // star 1063: HR 5904 2 Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    -17600, 21105, 13665, -118, 59,  // star 1064: HR 5903 16Zet UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 11, spectral 3
    23382, -22130, 626, 229, 499,  // star 1065: HR 5908 46The Lib, MOTION_LINEAR, zone 22, magnitude 11, spectral 5
    -13227, -26101, 10907, 873, 2515,  // star 1066: HR 5914 1Chi Her, MOTION_LINEAR, zone 21 (unzoned), magnitude 12, spectral 4
    10838, -21525, -1553, -25, -90,  // star 1067: HR 5928 5Rho Sco, MOTION_LINEAR, zone 22, magnitude 10, spectral 2
    -13803, -31581, 11772, -29751, 11286, -28080, 10650, -26633, 9787, -25393, 8796, -24354, 7692, -23498, 6531, -22773, 5354, -22171, 4219, -21655, 3153, -21218, 2180, -20841, 1310, 12250, 12477, 18495, 0, 950, 2001, 3169, 4429, 5750, 7091, 8416, 9671, 10843, 11903, 12851, 13684,  // star 1068: HR 5933 41Gam Ser, MOTION_TRACK, zone 21 (unzoned), magnitude 10, spectral 4
    11350, -22026, 1119, -29, -57,  // star 1069: HR 5941 48 Lib, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    27737, -20929, -3764, -125, -87,  // star 1070: HR 5943, MOTION_LINEAR, zone 25, magnitude 12, spectral 6
    10326, -21563, -985, -18, -92,  // star 1071: HR 5944 6Pi Sco, MOTION_LINEAR, zone 22, magnitude 8, spectral 2
    27509, -24079, 8403, -262, -267, -9, -23,  // star 1072: HR 5947 13Eps CrB, MOTION_QUADRATIC, zone 21, magnitude 11, spectral 6
    10585, -21046, -3162, -52, -119,  // star 1073: HR 5948 Eta Lup, MOTION_LINEAR, zone 25, magnitude 9, spectral 2
    10070, -21630, -350, -24, -79,  // star 1074: HR 5953 7Del Sco, MOTION_LINEAR, zone 22, magnitude 7, spectral 2
    10069, -23906, 8249, -40, 37,  // star 1075: HR 5958, MOTION_LINEAR, zone 21, magnitude 7, spectral 2
    -17289, -20038, -6572, -410, -371, -30, -6,  // star 1076: HR 5961 Iot1Nor, MOTION_QUADRATIC, zone 23 (unzoned), magnitude 12, spectral 3
    19584, -3139, -1324, -269, 565,  // star 1077: HR 5960, MOTION_POLAR_NORTH, zone 0, magnitude 12, spectral 4
    23641, -20487, -5073, 149, 64,  // star 1078: HR 5962 Eta Nor, MOTION_LINEAR, zone 25, magnitude 12, spectral 5
    11353, -20918, -3176, -35, -98,  // star 1079: HR 5967, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    15445, -24101, 8959, -175, -67,  // star 1080: HR 5971 14Iot CrB, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    15445, -23536, 7734, -25, 91,  // star 1081: HR 5972 44Pi Ser, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    19574, -21857, 1694, -180, -134, -25, -19,  // star 1082: HR 5978 Xi Sco, MOTION_QUADRATIC, zone 22, magnitude 12, spectral 4
    15449, -20547, -4331, -14, 92,  // star 1083: HR 5980 Del Nor, MOTION_LINEAR, zone 25, magnitude 12, spectral 3
    10326, -21518, 195, -7, -66,  // star 1084: HR 5984 8Bet1Sco, MOTION_LINEAR, zone 22, magnitude 8, spectral 2
    11350, -21517, 196, -49, -77,  // star 1085: HR 5985 8Bet2Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    -21419, -26069, 11718, 603, -83,  // star 1086: HR 5982 6Ups Her, MOTION_LINEAR, zone 21 (unzoned), magnitude 12, spectral 2
    19360, -2720, -781, -421, 1479, 10, 77,  // star 1087: HR 5986 13The Dra, MOTION_POLAR_NORTH_Q, zone 0, magnitude 11, spectral 4
    11097, -20869, -2831, -38, -105,  // star 1088: HR 5987 The Lup, MOTION_LINEAR, zone 25, magnitude 11, spectral 2
    10838, -21431, 52, -16, -74,  // star 1089: HR 5993 9Ome1Sco, MOTION_LINEAR, zone 22, magnitude 10, spectral 2
    23382, -21404, 22, 157, -98,  // star 1090: HR 5997 10Ome2Sco, MOTION_LINEAR, zone 22, magnitude 11, spectral 5
    27765, -24259, 10165, -981, 971, -268, 26,  // star 1091: HR 6018 16Tau CrB, MOTION_QUADRATIC, zone 21, magnitude 12, spectral 6
    31831, -18181, -10179, -17, -124,  // star 1092: HR 6020 Del1Aps, MOTION_LINEAR, zone 23, magnitude 12, spectral 7
    23641, -19911, -5966, 12, -79,  // star 1093: HR 6024 Kap Nor, MOTION_LINEAR, zone 25, magnitude 12, spectral 5
    11093, -25449, 11615, -290, 79,  // star 1094: HR 6023 11Phi Her, MOTION_LINEAR, zone 21, magnitude 11, spectral 2
    11350, -20961, -1204, -27, -89,  // star 1095: HR 6028 13 Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    11094, -21253, 309, -19, -81,  // star 1096: HR 6027 14Nu Sco, MOTION_LINEAR, zone 22, magnitude 11, spectral 2
    23127, -19393, -7564, 20, -34,  // star 1097: HR 6030 Del TrA, MOTION_LINEAR, zone 23, magnitude 10, spectral 5
    15446, -21568, 1990, 5, -46,  // star 1098: HR 6031 15Psi Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 3
    30838, -21680, 3163, -58, -492, -3, -34,  // star 1099: HR 6056 1Del Oph, MOTION_QUADRATIC, zone 22, magnitude 8, spectral 7
    19545, -19995, -5135, -15, -16,  // star 1100: HR 6058 Gam1Nor, MOTION_LINEAR, zone 25, magnitude 12, spectral 4
    15446, -20700, -1277, -35, -339,  // star 1101: HR 6070, MOTION_LINEAR, zone 22, magnitude 12, spectral 3
    23417, -19884, -5127, -538, -270, -82, -26,  // star 1102: HR 6072 Gam2Nor, MOTION_QUADRATIC, zone 25, magnitude 11, spectral 5
    22870, -21469, 2997, 264, 184,  // star 1103: HR 6075 2Eps Oph, MOTION_LINEAR, zone 22, magnitude 9, spectral 5
    15446, -20745, -471, 3, -77,  // star 1104: HR 6081 19Omi Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 3
    10326, -20678, -723, -21, -74,  // star 1105: HR 6084 20Sig Sco, MOTION_LINEAR, zone 22, magnitude 8, spectral 2
    10837, -24951, 11988, -215, 106,  // star 1106: HR 6092 22Tau Her, MOTION_LINEAR, zone 21, magnitude 10, spectral 2
    19574, -21462, 4055, -590, 71, -133, 7,  // star 1107: HR 6093 50Sig Ser, MOTION_QUADRATIC, zone 22, magnitude 12, spectral 4
    14965, -22239, 7289, -239, 105, -24, 7,  // star 1108: HR 6095 20Gam Her, MOTION_QUADRATIC, zone 21, magnitude 10, spectral 3
    19575, -18721, -8660, 831, 495, -137, -18,  // star 1109: HR 6098 Zet TrA, MOTION_QUADRATIC, zone 23, magnitude 12, spectral 4
    23255, -926, -6139, -317, 409,  // star 1110: HR 6102 Gam Aps, MOTION_POLAR_SOUTH, zone 23, magnitude 10, spectral 5
    27765, -22953, 9361, -646, 263, -62, -2,  // star 1111: HR 6103 19Xi CrB, MOTION_QUADRATIC, zone 21, magnitude 12, spectral 6
    27734, -20723, 298, -63, -168,  // star 1112: HR 6104 4Psi Oph, MOTION_LINEAR, zone 22, magnitude 12, spectral 6
    11097, -19756, -4626, 1, -101,  // star 1113: HR 6115 Eps Nor, MOTION_LINEAR, zone 25, magnitude 11, spectral 2
    19616, -1074, 1923, 112, 873, 10, 38,  // star 1114: HR 6116 21Eta UMi, MOTION_POLAR_NORTH_Q, zone 0, magnitude 12, spectral 4
    11349, -21822, 6417, 222, -163,  // star 1115: HR 6117 24Ome Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 2
    11094, -20647, 599, 5, -73,  // star 1116: HR 6118 7Chi Oph, MOTION_LINEAR, zone 22, magnitude 11, spectral 2
    15478, -20898, 2414, -304, 22, -27, 0,  // star 1117: HR 6129 3Ups Oph, MOTION_QUADRATIC, zone 22, magnitude 12, spectral 3
    22656, -2050, -473, 27, 209,  // star 1118: HR 6132 14Eta Dra, MOTION_POLAR_NORTH, zone 0, magnitude 8, spectral 5
    29782, -20321, -820, -23, -71,  // star 1119: HR 6134 21Alp Sco, MOTION_LINEAR, zone 22, magnitude 4, spectral 7
    11350, -20326, -578, -15, -76,  // star 1120: HR 6141 22 Sco, MOTION_LINEAR, zone 22, magnitude 12, spectral 2
    11097, -20009, -2296, -21, -60,  // star 1121: HR 6143, MOTION_LINEAR, zone 25, magnitude 11, spectral 2
    23382, -20517, 960, -150, -140,  // star 1122: HR 6147 8Phi Oph, MOTION_LINEAR, zone 22, magnitude 11, spectral 5
    14934, -21081, 4306, -53, -253,  // star 1123: HR 6149 10Lam Oph, MOTION_LINEAR, zone 22, magnitude 10, spectral 3
    22645, -21892, 7787, -418, -116, -20, -14,  // star 1124: HR 6148 27Bet Her, MOTION_QUADRATIC, zone 21, magnitude 8, spectral 5
    15190, -20349, 84, 72, 142,  // star 1125: HR 6153 9Ome Oph, MOTION_LINEAR, zone 22, magnitude 11, spectral 3
    11353, -19636, -3963, 20, -10,  // star 1126: HR 6155 Mu Nor, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    27765, -21313, 6027, -646, -358, 22, -14,  // star 1127: HR 6159 29 Her, MOTION_QUADRATIC, zone 21, magnitude 12, spectral 6
    -5129, -933, -6437, -498, 1424, -20, 155,  // star 1128: HR 6163 Bet Aps, MOTION_POLAR_SOUTH_Q, zone 23 (unzoned), magnitude 11, spectral 6
    10329, -20013, -1102, -16, -76,  // star 1129: HR 6165 23Tau Sco, MOTION_LINEAR, zone 25, magnitude 8, spectral 2
    27481, -19808, -2370, 74, 11,  // star 1130: HR 6166, MOTION_LINEAR, zone 25, magnitude 11, spectral 6
    11093, -23335, 11503, -186, 132,  // star 1131: HR 6168 35Sig Her, MOTION_LINEAR, zone 21, magnitude 11, spectral 2
    6230, -20421, 2081, 34, 92,  // star 1132: HR 6175 13Zet Oph, MOTION_LINEAR, zone 22, magnitude 8, spectral 1
    23638, -20040, 818, -66, -12,  // star 1133: HR 6196, MOTION_LINEAR, zone 22, magnitude 12, spectral 5
    31840, -24043, 12662, -527, 32, -57, -4,  // star 1134: HR 6200 42 Her, MOTION_QUADRATIC, zone 0, magnitude 12, spectral 7
    -10219, -19231, 8609, -19428, 8719, -19703, 8847, -20016, 9013, -20440, 9178, -20979, 9385, -21738, 9651, -22719, 9927, -24424, 10252, -26921, 10496, -30800, 10290, 29941, 8941, 22253, -11380, 10984, 0, 180, 395, 656, 978, 1377, 1913, 2555, 3571, 4949, 7055, 10218, 14445,  // star 1135: HR 6212 40Zet Her, MOTION_TRACK, zone 21 (unzoned), magnitude 8, spectral 5
    26199, -18296, -8388, 94, -103,  // star 1136: HR 6217 Alp TrA, MOTION_LINEAR, zone 23, magnitude 6, spectral 6
    23125, -22341, 10992, 389, -232,  // star 1137: HR 6220 44Eta Her, MOTION_LINEAR, zone 21, magnitude 10, spectral 5
    27712, -32295, 14862, 283, -13,  // star 1138: HR 6223 18 Dra, MOTION_LINEAR, zone 0, magnitude 12, spectral 6
    27225, -18662, -6591, 172, -73,  // star 1139: HR 6229 Eta Ara, MOTION_LINEAR, zone 25, magnitude 10, spectral 6
    19520, -25898, 14000, -329, 214,  // star 1140: HR 6237, MOTION_LINEAR, zone 0, magnitude 12, spectral 4
    -6279, -19248, -2095, -1915, -1057, -75, 44,  // star 1141: HR 6241 26Eps Sco, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 7, spectral 6
    19542, -19852, 2128, 361, -266,  // star 1142: HR 6243 20 Oph, MOTION_LINEAR, zone 22, magnitude 12, spectral 4
    10585, -19157, -2795, -27, -87,  // star 1143: HR 6247 Mu 1Sco, MOTION_LINEAR, zone 25, magnitude 9, spectral 2
    10841, -19140, -2788, -28, -83,  // star 1144: HR 6252 Mu 2Sco, MOTION_LINEAR, zone 25, magnitude 10, spectral 2
    15445, -22726, 12281, 364, -146,  // star 1145: HR 6254 52 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    11353, -18982, -3568, 16, -12,  // star 1146: HR 6262 Zet1Sco, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    27257, -18950, -3541, -335, -822, -33, -42,  // star 1147: HR 6271 Zet2Sco, MOTION_QUADRATIC, zone 25, magnitude 10, spectral 6
    11093, -20158, 5931, -180, -141,  // star 1148: HR 6281 25Iot Oph, MOTION_LINEAR, zone 21, magnitude 11, spectral 2
    26969, -18487, -6010, -57, -126,  // star 1149: HR 6285 Zet Ara, MOTION_LINEAR, zone 25, magnitude 9, spectral 6
    27481, -18534, -5501, 7, 58,  // star 1150: HR 6295 Eps1Ara, MOTION_LINEAR, zone 25, magnitude 11, spectral 6
    26997, -19914, 5811, -1126, -162, -183, -70,  // star 1151: HR 6299 27Kap Oph, MOTION_QUADRATIC, zone 21, magnitude 9, spectral 6
    19616, -1237, -62, 814, -60, 118, -8,  // star 1152: HR 6315 19 Dra, MOTION_POLAR_NORTH_Q, zone 0, magnitude 12, spectral 4
    27734, -19458, 3373, -114, -261,  // star 1153: HR 6318 30 Oph, MOTION_LINEAR, zone 22, magnitude 12, spectral 6
    -9408, 17795, 13447, -213, 8,  // star 1154: HR 6322 22Eps UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 11, spectral 5
    14933, -20579, 9701, -283, 65,  // star 1155: HR 6324 58Eps Her, MOTION_LINEAR, zone 21, magnitude 10, spectral 3
    11353, -18752, -2035, 28, -4,  // star 1156: HR 6334, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    31829, -19790, 6694, 127, -201,  // star 1157: HR 6337, MOTION_LINEAR, zone 21, magnitude 12, spectral 7
    15445, -19634, 6456, 211, -13,  // star 1158: HR 6355 60 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    14166, -18831, 1310, 101, 334,  // star 1159: HR 6378 35Eta Oph, MOTION_LINEAR, zone 22, magnitude 7, spectral 3
    18809, -18328, -3635, 178, -948, 41, -169,  // star 1160: HR 6380 Eta Sco, MOTION_QUADRATIC, zone 25, magnitude 9, spectral 4
    10560, -32486, 15433, -955, -46,  // star 1161: HR 6396 22Zet Dra, MOTION_LINEAR, zone 0, magnitude 9, spectral 2
    31061, -19159, 6794, -40, 117,  // star 1162: HR 6406 64Alp1Her, MOTION_LINEAR, zone 21, magnitude 9, spectral 7
    14709, -19414, 8707, -13, -531, -1, -96,  // star 1163: HR 6410 65Del Her, MOTION_QUADRATIC, zone 21, magnitude 9, spectral 3
    -5034, -18777, 4123, -63, -224,  // star 1164: HR 6415 41 Oph, MOTION_LINEAR, zone 22 (unzoned), magnitude 12, spectral 6
    27735, -17546, -8089, -192, -33,  // star 1165: HR 6417 Zet Aps, MOTION_LINEAR, zone 23, magnitude 12, spectral 6
    26965, -19902, 10850, -172, 0,  // star 1166: HR 6418 67Pi Her, MOTION_LINEAR, zone 21, magnitude 9, spectral 6
    11349, -19567, 10195, -45, -13,  // star 1167: HR 6431 68 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 2
    15445, -19737, 10946, -285, 190,  // star 1168: HR 6436 69 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    -13447, -18318, 397, 811, -625, 43, -37,  // star 1169: HR 6445 40Xi Oph, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 11, spectral 4
    15190, -18409, 1878, 140, 23,  // star 1170: HR 6446 53Nu Ser, MOTION_LINEAR, zone 22, magnitude 11, spectral 3
    10585, -18204, -323, -9, -67,  // star 1171: HR 6453 42The Oph, MOTION_LINEAR, zone 25, magnitude 9, spectral 2
    10585, -17676, -6016, -4, -40,  // star 1172: HR 6462 Gam Ara, MOTION_LINEAR, zone 25, magnitude 9, spectral 2
    26713, -17691, -5861, -24, -85,  // star 1173: HR 6461 Bet Ara, MOTION_LINEAR, zone 25, magnitude 8, spectral 6
    11349, -19297, 10955, -250, 4,  // star 1174: HR 6485 75Rho Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 2
    15225, -18034, -152, 23, -388, 4, -66,  // star 1175: HR 6486 44 Oph, MOTION_QUADRATIC, zone 25, magnitude 11, spectral 3
    19321, -17936, -1182, 94, -459, -7, 36,  // star 1176: HR 6492 45 Oph, MOTION_QUADRATIC, zone 25, magnitude 11, spectral 4
    19549, -18221, 3310, -311, -161,  // star 1177: HR 6493, MOTION_LINEAR, zone 29, magnitude 12, spectral 4
    27485, -18351, 4981, 13, 24,  // star 1178: HR 6498 49Sig Oph, MOTION_LINEAR, zone 29, magnitude 11, spectral 6
    10841, -17439, -6780, -220, -330,  // star 1179: HR 6500 Del Ara, MOTION_LINEAR, zone 25, magnitude 10, spectral 2
    10329, -17728, -2537, 2, -103,  // star 1180: HR 6508 34Ups Sco, MOTION_LINEAR, zone 25, magnitude 8, spectral 2
    10329, -17556, -4817, -100, -237,  // star 1181: HR 6510 Alp Ara, MOTION_LINEAR, zone 25, magnitude 8, spectral 2
    11353, -17827, -112, 18, -89,  // star 1182: HR 6519 51 Oph, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    27477, -18481, 8982, 94, 65,  // star 1183: HR 6526 76Lam Her, MOTION_LINEAR, zone 21, magnitude 11, spectral 6
    9817, -17624, -2497, 1, -96,  // star 1184: HR 6527 35Lam Sco, MOTION_LINEAR, zone 25, magnitude 6, spectral 2
    22592, -19925, 13713, -244, 38,  // star 1185: HR 6536 23Bet Dra, MOTION_LINEAR, zone 0, magnitude 8, spectral 5
    15449, -17463, -4202, -95, -120,  // star 1186: HR 6537 1Sig Ara, MOTION_LINEAR, zone 25, magnitude 12, spectral 3
    27513, -17501, -2753, -12, -667, -1, -60,  // star 1187: HR 6546, MOTION_QUADRATIC, zone 25, magnitude 11, spectral 6
    18009, -17440, -3565, 53, -5,  // star 1188: HR 6553 The Sco, MOTION_LINEAR, zone 25, magnitude 6, spectral 4
    15456, -20300, 14228, 2117, 288, 536, -50,  // star 1189: HR 6554 24Nu 1Dra, MOTION_QUADRATIC, zone 0, magnitude 12, spectral 3
    -18571, -18030, 6556, 552, -728, -92, 54,  // star 1190: HR 6556 55Alp Oph, MOTION_QUADRATIC, zone 21 (unzoned), magnitude 7, spectral 3
    15456, -20287, 14226, 2137, 285, 541, -51,  // star 1191: HR 6555 25Nu 2Dra, MOTION_QUADRATIC, zone 0, magnitude 12, spectral 3
    19069, -17627, 1461, -133, -199, -17, -26,  // star 1192: HR 6561 55Xi Ser, MOTION_QUADRATIC, zone 29, magnitude 10, spectral 4
    11357, -17672, 2781, -29, -57,  // star 1193: HR 6567 57Mu Oph, MOTION_LINEAR, zone 29, magnitude 12, spectral 2
    19545, -17293, -4712, 312, -573,  // star 1194: HR 6569 Lam Ara, MOTION_LINEAR, zone 25, magnitude 12, spectral 4
    10073, -17280, -2835, -18, -90,  // star 1195: HR 6580 Kap Sco, MOTION_LINEAR, zone 25, magnitude 7, spectral 2
    15197, -17470, 1926, -227, -179,  // star 1196: HR 6581 56Omi Ser, MOTION_LINEAR, zone 29, magnitude 11, spectral 3
    -5545, -17005, -7504, -54, -180,  // star 1197: HR 6582 Eta Pav, MOTION_LINEAR, zone 23 (unzoned), magnitude 10, spectral 6
    10816, -18481, 12619, -51, 15,  // star 1198: HR 6588 85Iot Her, MOTION_LINEAR, zone 0, magnitude 10, spectral 2
    -13191, -17329, 325, -312, -152, 21, 10,  // star 1199: HR 6595 58 Oph, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 12, spectral 4
    19616, -373, 405, 132, 1057, 11, 67,  // star 1200: HR 6596 28Ome Dra, MOTION_POLAR_NORTH_Q, zone 0, magnitude 12, spectral 4
    26749, -17482, 5081, -170, 521, -14, 20,  // star 1201: HR 6603 60Bet Oph, MOTION_QUADRATIC, zone 29, magnitude 8, spectral 6
    18777, -17089, -3031, 1, -26,  // star 1202: HR 6615 Iot1Sco, MOTION_LINEAR, zone 25, magnitude 9, spectral 4
    19545, -17139, -793, -3, -30,  // star 1203: HR 6616 3 Sgr, MOTION_LINEAR, zone 25, magnitude 12, spectral 4
    -9803, -722, -6958, -1269, -2345, -291, -348,  // star 1204: HR 6623 86Mu Her, MOTION_POLAR_NORTH_Q, zone 21 (unzoned), magnitude 9, spectral 5
    11353, -17062, -1496, 38, -49,  // star 1205: HR 6628, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    14941, -17249, 4771, -75, -247,  // star 1206: HR 6629 62Gam Oph, MOTION_LINEAR, zone 29, magnitude 10, spectral 3
    27001, -17022, -2473, 167, 113, -18, -11,  // star 1207: HR 6630, MOTION_QUADRATIC, zone 25, magnitude 9, spectral 6
    15449, -16995, -3023, 25, -26,  // star 1208: HR 6631 Iot2Sco, MOTION_LINEAR, zone 25, magnitude 12, spectral 3
    -13152, -226, 1070, -5, -885, 1, -49,  // star 1209: HR 6636 31Psi1Dra, MOTION_POLAR_NORTH_Q, zone 0 (unzoned), magnitude 12, spectral 4
    27737, -16749, -3793, -21, -57,  // star 1210: HR 6675, MOTION_LINEAR, zone 25, magnitude 12, spectral 6
    31833, -16715, -3316, -52, -33,  // star 1211: HR 6682, MOTION_LINEAR, zone 25, magnitude 12, spectral 7
    27232, -17654, 14617, 1817, 277, 602, -13,  // star 1212: HR 6688 32Xi Dra, MOTION_QUADRATIC, zone 0, magnitude 10, spectral 6
    27226, -16916, 11057, 27, 20,  // star 1213: HR 6695 91The Her, MOTION_LINEAR, zone 26, magnitude 10, spectral 6
    26973, -16682, 2510, -23, -385,  // star 1214: HR 6698 64Nu Oph, MOTION_LINEAR, zone 29, magnitude 9, spectral 6
    11353, -16647, -53, 3, -156,  // star 1215: HR 6700 4 Sgr, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    23125, -16798, 9603, 460, -54,  // star 1216: HR 6703 92Xi Her, MOTION_LINEAR, zone 21, magnitude 10, spectral 5
    26432, -17006, 13652, -97, -64,  // star 1217: HR 6705 33Gam Dra, MOTION_LINEAR, zone 0, magnitude 7, spectral 6
    19285, -16738, 9772, 0, 23,  // star 1218: HR 6707 94Nu Her, MOTION_LINEAR, zone 21, magnitude 11, spectral 4
    19581, -16631, 3610, 526, -154, 107, -39,  // star 1219: HR 6710 57Zet Ser, MOTION_QUADRATIC, zone 29, magnitude 12, spectral 4
    11357, -16625, 5074, 11, -43,  // star 1220: HR 6712 66 Oph, MOTION_LINEAR, zone 29, magnitude 12, spectral 2
    27733, -16634, 7328, -30, -33,  // star 1221: HR 6713 93 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 6
    10845, -16605, 4812, 7, -27,  // star 1222: HR 6714 67 Oph, MOTION_LINEAR, zone 29, magnitude 10, spectral 2
    15197, -16552, 4516, 55, -40,  // star 1223: HR 6723 68 Oph, MOTION_LINEAR, zone 29, magnitude 11, spectral 3
    15445, -16549, 8205, 57, 116,  // star 1224: HR 6730 95 Her, MOTION_LINEAR, zone 21, magnitude 12, spectral 3
    19545, -16439, -1109, 43, 0,  // star 1225: HR 6742 Gam1Sgr, MOTION_LINEAR, zone 25, magnitude 12, spectral 4
    10841, -16420, -4841, -38, -46,  // star 1226: HR 6743 The Ara, MOTION_LINEAR, zone 25, magnitude 10, spectral 2
    -17543, -16412, -7296, 41, -623, 6, -37,  // star 1227: HR 6745 Pi Pav, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 11, spectral 3
    26745, -16403, -1244, -184, -613, 8, 35,  // star 1228: HR 6746 10Gam2Sgr, MOTION_QUADRATIC, zone 25, magnitude 8, spectral 6
    -5347, -18364, 9892, -18005, 9275, -17656, 8568, -17317, 7777, -16994, 6891, -16687, 5903, -16390, 4840, -16114, 3721, -15840, 2528, -15584, 1343, -15339, 170, -15109, -949, 14248, 17463, 22556, 0, 655, 1398, 2224, 3145, 4156, 5257, 6401, 7625, 8839, 10037, 11182, 12249,  // star 1229: HR 6752 70 Oph, MOTION_TRACK, zone 29 (unzoned), magnitude 11, spectral 6
    23641, -16316, -902, 88, -101,  // star 1230: HR 6766, MOTION_LINEAR, zone 25, magnitude 12, spectral 5
    23645, -16251, 5862, 45, 105,  // star 1231: HR 6770 71 Oph, MOTION_LINEAR, zone 29, magnitude 12, spectral 5
    14973, -16237, 6008, -234, 269, -33, 29,  // star 1232: HR 6771 72 Oph, MOTION_QUADRATIC, zone 29, magnitude 10, spectral 3
    10842, -16147, 9509, 6, 30,  // star 1233: HR 6779 103Omi Her, MOTION_LINEAR, zone 26, magnitude 10, spectral 2
    27737, -16251, -4088, -64, -121,  // star 1234: HR 6783 Eps Tel, MOTION_LINEAR, zone 25, magnitude 12, spectral 6
    11098, -16117, 8063, -5, -16,  // star 1235: HR 6787 102 Her, MOTION_LINEAR, zone 26, magnitude 11, spectral 2
    -17600, 16354, 12729, -162, -180,  // star 1236: HR 6789 23Del UMi, MOTION_LINEAR, zone 0 (unzoned), magnitude 11, spectral 3
    27741, -16151, -40, 55, -64,  // star 1237: HR 6801 11 Sgr, MOTION_LINEAR, zone 29, magnitude 12, spectral 6
    10845, -16053, 436, 7, 3,  // star 1238: HR 6812 13Mu Sgr, MOTION_LINEAR, zone 29, magnitude 10, spectral 2
    31834, -15832, 9983, -69, 101,  // star 1239: HR 6815 104 Her, MOTION_LINEAR, zone 26, magnitude 12, spectral 7
    31065, -15964, -2408, -453, -539,  // star 1240: HR 6832 Eta Sgr, MOTION_LINEAR, zone 25, magnitude 9, spectral 7
    27737, -15906, -657, 27, 16,  // star 1241: HR 6842, MOTION_LINEAR, zone 25, magnitude 12, spectral 6
    27481, -15998, -6931, 5, 10,  // star 1242: HR 6855 Xi Pav, MOTION_LINEAR, zone 25, magnitude 11, spectral 6
    26713, -15807, -1165, 113, -97,  // star 1243: HR 6859 19Del Sgr, MOTION_LINEAR, zone 25, magnitude 8, spectral 6
    23645, -15576, 4872, 2, 33,  // star 1244: HR 6866 74 Oph, MOTION_LINEAR, zone 29, magnitude 12, spectral 5
    31834, -15420, 8260, 67, -188,  // star 1245: HR 6868 106 Her, MOTION_LINEAR, zone 26, magnitude 12, spectral 7
    -5859, -11090, 7452, -11910, 6968, -12699, 6407, -13483, 5803, -14205, 5155, -14892, 4482, -15546, 3798, -16152, 3112, -16705, 2445, -17223, 1800, -17703, 1186, -18144, 612, 23167, 14158, 22675, 0, 803, 1648, 2531, 3431, 4344, 5251, 6148, 7002, 7824, 8599, 9323, 9992,  // star 1246: HR 6869 58Eta Ser, MOTION_TRACK, zone 29 (unzoned), magnitude 9, spectral 6
    27482, -15196, 10814, -78, 146,  // star 1247: HR 6872 1Kap Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 6
    9817, -15709, -1989, -146, -405,  // star 1248: HR 6879 20Eps Sgr, MOTION_LINEAR, zone 25, magnitude 6, spectral 2
    23645, -15544, 2624, 160, 146,  // star 1249: HR 6884 Zet Sct, MOTION_LINEAR, zone 29, magnitude 12, spectral 5
    27741, -15557, 517, 16, -84,  // star 1250: HR 6896 21 Sgr, MOTION_LINEAR, zone 29, magnitude 12, spectral 6
    27258, -15243, 8237, 849, -842, 21, -150,  // star 1251: HR 6895 109 Her, MOTION_QUADRATIC, zone 26, magnitude 10, spectral 6
    10841, -15712, -4107, -67, -176,  // star 1252: HR 6897 Alp Tel, MOTION_LINEAR, zone 25, magnitude 10, spectral 2
    23417, -15700, -4654, 482, -824, 69, -63,  // star 1253: HR 6905 Zet Tel, MOTION_QUADRATIC, zone 25, magnitude 11, spectral 5
    -6023, -15482, -359, -180, -619, -43, -145,  // star 1254: HR 6913 22Lam Sgr, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 8, spectral 6
    11356, -15785, -7079, -26, -148,  // star 1255: HR 6916 Nu Pav, MOTION_LINEAR, zone 28, magnitude 12, spectral 2
    15168, 12701, 15446, 726, -116,  // star 1256: HR 6920 43Phi Dra, MOTION_LINEAR, zone 0, magnitude 11, spectral 3
    15488, 536, -1395, -143, 189,  // star 1257: HR 6923 39 Dra, MOTION_POLAR_NORTH, zone 0, magnitude 12, spectral 3
    -13664, 256, 1172, 1898, -1081, -809, 424,  // star 1258: HR 6927 44Chi Dra, MOTION_POLAR_NORTH_Q, zone 0 (unzoned), magnitude 10, spectral 4
    15453, -15337, 1593, 10, -7,  // star 1259: HR 6930 Gam Sct, MOTION_LINEAR, zone 29, magnitude 12, spectral 3
    11353, -15549, -4108, -36, -104,  // star 1260: HR 6934 Del1Tel, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    27808, 474, -156, 355, -49, -24, 3,  // star 1261: HR 6945 42 Dra, MOTION_POLAR_NORTH_Q, zone 0, magnitude 12, spectral 6
    23641, -15450, -3458, 104, -79,  // star 1262: HR 6951 The CrA, MOTION_LINEAR, zone 25, magnitude 12, spectral 5
    27261, -14992, 2758, -120, -1028, 12, 59,  // star 1263: HR 6973 Alp Sct, MOTION_QUADRATIC, zone 29, magnitude 10, spectral 6
    19520, -11939, 14529, -18, -20,  // star 1264: HR 6978 45 Dra, MOTION_LINEAR, zone 0, magnitude 12, spectral 4
    27516, -15704, -8745, -112, -511, -16, -29,  // star 1265: HR 6982 Zet Pav, MOTION_QUADRATIC, zone 28, magnitude 11, spectral 6
    13242, 1220, -5016, 596, 1030, 83, 190,  // star 1266: HR 7001 3Alp Lyr, MOTION_POLAR_NORTH_Q, zone 26, magnitude 3, spectral 3
    15452, -15469, -7563, 50, -500,  // star 1267: HR 7012, MOTION_LINEAR, zone 28, magnitude 12, spectral 3
    19549, -14680, 2557, 31, 4,  // star 1268: HR 7020 Del Sct, MOTION_LINEAR, zone 29, magnitude 12, spectral 4
    11353, -14961, -2272, -8, -102,  // star 1269: HR 7029, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    23645, -14612, 2694, 77, 21,  // star 1270: HR 7032 Eps Sct, MOTION_LINEAR, zone 29, magnitude 12, spectral 5
    -22181, -14790, -709, 175, -14,  // star 1271: HR 7039 27Phi Sgr, MOTION_LINEAR, zone 27 (unzoned), magnitude 9, spectral 2
    15194, -13342, 10993, 211, 64,  // star 1272: HR 7056 6Zet1Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 3
    19322, -13938, 7945, -215, -1111, 61, 138,  // star 1273: HR 7061 110 Her, MOTION_QUADRATIC, zone 26, magnitude 11, spectral 4
    23389, -14383, 3323, -19, -52,  // star 1274: HR 7063 Bet Sct, MOTION_LINEAR, zone 29, magnitude 11, spectral 5
    27738, -13736, 9013, 106, 72,  // star 1275: HR 7064, MOTION_LINEAR, zone 26, magnitude 12, spectral 6
    15226, -13941, 7466, 379, 357, 73, 47,  // star 1276: HR 7069 111 Her, MOTION_QUADRATIC, zone 26, magnitude 11, spectral 3
    11100, -15217, -7106, -32, -44,  // star 1277: HR 7074 Lam Pav, MOTION_LINEAR, zone 28, magnitude 11, spectral 2
    10586, -13196, 10202, 15, -11,  // star 1278: HR 7106 10Bet Lyr, MOTION_LINEAR, zone 26, magnitude 9, spectral 2
    19292, -15250, -8032, -38, 44,  // star 1279: HR 7107 Kap Pav, MOTION_LINEAR, zone 28, magnitude 11, spectral 4
    27741, -14368, 31, 30, -36,  // star 1280: HR 7116 32Nu 1Sgr, MOTION_LINEAR, zone 29, magnitude 12, spectral 6
    10075, -14384, -612, 26, -182,  // star 1281: HR 7121 34Sig Sgr, MOTION_LINEAR, zone 27, magnitude 7, spectral 2
    27677, -14715, 179, -14673, 164, -14625, 147, -14568, 126, -14503, 103, -14426, 75, -14336, 43, -14231, 5, -14095, -43, -13928, -104, -13709, -182, -13412, -289, 3598, 18552, 32235, 0, 45, 97, 157, 226, 307, 404, 516, 663, 840, 1072, 1388, 1839,  // star 1282: HR 7120 35Nu 2Sgr, MOTION_TRACK, zone 29, magnitude 12, spectral 6
    23680, 1146, -1208, 243, 134,  // star 1283: HR 7125 47Omi Dra, MOTION_POLAR_NORTH, zone 0, magnitude 12, spectral 5
    15449, -14798, -5452, 33, -40,  // star 1284: HR 7134 Lam Tel, MOTION_LINEAR, zone 25, magnitude 12, spectral 3
    23642, -13347, 8243, 1, 3,  // star 1285: HR 7133 113 Her, MOTION_LINEAR, zone 26, magnitude 12, spectral 5
    23616, -11249, 13262, -34, -84,  // star 1286: HR 7137, MOTION_LINEAR, zone 0, magnitude 12, spectral 5
    31578, -12686, 10807, -46, 38,  // star 1287: HR 7139 12Del2Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 7
    15485, -13774, 4900, 195, 85, 29, 11,  // star 1288: HR 7141 63The1Ser, MOTION_QUADRATIC, zone 29, magnitude 12, spectral 3
    15485, -13773, 4900, 194, 68, 33, 10,  // star 1289: HR 7142 63The2Ser, MOTION_QUADRATIC, zone 29, magnitude 12, spectral 3
    27773, -13942, 3084, 230, -152, 86, -59,  // star 1290: HR 7149 Eta Sct, MOTION_QUADRATIC, zone 29, magnitude 12, spectral 6
    27229, -14192, 314, 105, -50,  // star 1291: HR 7150 37Xi 2Sgr, MOTION_LINEAR, zone 29, magnitude 10, spectral 6
    -13191, -14432, -2580, -497, -309, 83, 59,  // star 1292: HR 7152 Eps CrA, MOTION_QUADRATIC, zone 25 (unzoned), magnitude 12, spectral 4
    31578, -12046, 12049, 345, 249,  // star 1293: HR 7157 13 Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 7
    27514, -13303, 6856, -252, -219, -28, -32,  // star 1294: HR 7176 13Eps Aql, MOTION_QUADRATIC, zone 26, magnitude 11, spectral 6
    10586, -12641, 10024, -9, 8,  // star 1295: HR 7178 14Gam Lyr, MOTION_LINEAR, zone 26, magnitude 9, spectral 2
    27712, 8953, 15149, 131, -218,  // star 1296: HR 7180 52Ups Dra, MOTION_LINEAR, zone 0, magnitude 12, spectral 6
    11353, -14397, -3503, 193, -184,  // star 1297: HR 7188 Zet CrA, MOTION_LINEAR, zone 25, magnitude 12, spectral 2
    27738, -12604, 9919, 86, 35,  // star 1298: HR 7192 15Lam Lyr, MOTION_LINEAR, zone 26, magnitude 12, spectral 6
    14427, -14154, -1296, -51, -1,  // star 1299: HR 7194 38Zet Sgr, MOTION_LINEAR, zone 27, magnitude 8, spectral 3
    27485, -13713, 3080, -78, -102,  // star 1300: HR 7193 12 Aql, MOTION_LINEAR, zone 29, magnitude 11, spectral 6
    23165, -13916, 174, 244, -230, -28, 26,  // star 1301: HR 7217 39Omi Sgr, MOTION_QUADRATIC, zone 29, magnitude 10, spectral 5
    19483, -14449, -1323, -14414, -1484, -14375, -1660, -14332, -1857, -14283, -2076, -14229, -2311, -14167, -2583, -14098, -2879, -14017, -3220, -13926, -3605, -13816, -4040, -13692, -4534, 14169, 18033, -31413, 0, 164, 346, 546, 767, 1012, 1289, 1593, 1942, 2333, 2785, 3292, 3886,  // star 1302: HR 7226 Gam CrA, MOTION_TRACK, zone 27, magnitude 12, spectral 4
    19483, -14449, -1323, -14414, -1484, -14375, -1660, -14332, -1857, -14283, -2076, -14229, -2311, -14167, -2583, -14098, -2879, -14017, -3220, -13926, -3605, -13816, -4040, -13692, -4534, 14169, 18033, -31413, 0, 164, 346, 546, 767, 1012, 1289, 1593, 1942, 2333, 2785, 3292, 3886,  // star 1303: HR 7227 Gam CrA, MOTION_TRACK, zone 27, magnitude 12, spectral 4
    27003, -13929, -891, -280, -830, 54, 169,  // star 1304: HR 7234 40Tau Sgr, MOTION_QUADRATIC, zone 27, magnitude 9, spectral 6
    14458, -13029, 6607, -75, -314, -6, -36,  // star 1305: HR 7235 17Zet Aql, MOTION_QUADRATIC, zone 26, magnitude 8, spectral 3
    10589, -13479, 3217, -96, -289,  // star 1306: HR 7236 16Lam Aql, MOTION_LINEAR, zone 29, magnitude 9, spectral 2
    27739, -14170, -3238, 117, -101,  // star 1307: HR 7242 Del CrA, MOTION_LINEAR, zone 27, magnitude 12, spectral 6
    15227, -14073, -2767, 245, -356, 20, -22,  // star 1308: HR 7254 Alp CrA, MOTION_QUADRATIC, zone 27, magnitude 11, spectral 3
    27483, -14078, -3036, -6, -126,  // star 1309: HR 7259 Bet CrA, MOTION_LINEAR, zone 27, magnitude 11, spectral 6
    18525, -13679, 275, -14, -115,  // star 1310: HR 7264 41Pi Sgr, MOTION_LINEAR, zone 29, magnitude 8, spectral 4
    23643, -13539, -520, 137, -101,  // star 1311: HR 7292 42Psi Sgr, MOTION_LINEAR, zone 27, magnitude 12, spectral 5
    11098, -11158, 11054, 30, 3,  // star 1312: HR 7298 20Eta Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 2
    23645, -13296, 604, -46, -41,  // star 1313: HR 7304 43 Sgr, MOTION_LINEAR, zone 29, magnitude 12, spectral 5
    11354, -12146, 7877, -7, -29,  // star 1314: HR 7306 1 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    27776, 1746, -1378, 27, -234,  // star 1315: HR 7309 54 Dra, MOTION_POLAR_NORTH, zone 0, magnitude 12, spectral 6
    22944, 1240, 351, 220, 383, -19, -31,  // star 1316: HR 7310 57Del Dra, MOTION_POLAR_NORTH_Q, zone 0, magnitude 9, spectral 5
    27482, -11073, 10852, 0, 14,  // star 1317: HR 7314 21The Lyr, MOTION_LINEAR, zone 26, magnitude 11, spectral 6
    23136, -8477, 13435, 1336, 268, 275, -16,  // star 1318: HR 7328 1Kap Cyg, MOTION_QUADRATIC, zone 0, magnitude 10, spectral 5
    11099, -13768, -4019, 21, -70,  // star 1319: HR 7337 Bet1Sgr, MOTION_LINEAR, zone 27, magnitude 11, spectral 2
    19037, -13095, 776, -68, 90,  // star 1320: HR 7340 44Rho1Sgr, MOTION_LINEAR, zone 29, magnitude 10, spectral 4
    19323, -13767, -4078, 315, -227, -14, 16,  // star 1321: HR 7343 Bet2Sgr, MOTION_QUADRATIC, zone 27, magnitude 11, spectral 4
    11357, -13047, 1120, 4, -21,  // star 1322: HR 7342 46Ups Sgr, MOTION_LINEAR, zone 29, magnitude 12, spectral 2
    10843, -13611, -3323, 39, -418,  // star 1323: HR 7348 Alp Sgr, MOTION_LINEAR, zone 27, magnitude 10, spectral 2
    27488, 9693, 14678, 3336, 140, 541, -130,  // star 1324: HR 7352 60Tau Dra, MOTION_QUADRATIC, zone 0, magnitude 11, spectral 6
    15424, 398, 14898, 1085, -1,  // star 1325: HR 7371 58Pi Dra, MOTION_LINEAR, zone 0, magnitude 12, spectral 3
    11354, -11235, 9277, 82, 32,  // star 1326: HR 7372 2 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    -13955, -12363, 4524, 993, 127, 227, 0,  // star 1327: HR 7377 30Del Aql, MOTION_QUADRATIC, zone 29 (unzoned), magnitude 9, spectral 4
    19549, -12371, 4021, 1, 3,  // star 1328: HR 7387 32Nu Aql, MOTION_LINEAR, zone 29, magnitude 12, spectral 4
    31610, -11240, 8365, -690, -256, -58, -49,  // star 1329: HR 7405 6Alp Vul, MOTION_QUADRATIC, zone 26, magnitude 11, spectral 7
    26970, -10943, 8924, 7, -8,  // star 1330: HR 7417 6Bet1Cyg, MOTION_LINEAR, zone 26, magnitude 9, spectral 6
    14944, -7909, 13004, 838, 345, 135, -12,  // star 1331: HR 7420 10Iot2Cyg, MOTION_QUADRATIC, zone 0, magnitude 10, spectral 3
    27739, -13458, -4736, -58, -119,  // star 1332: HR 7424 Iot Tel, MOTION_LINEAR, zone 27, magnitude 12, spectral 6
    11354, -10391, 10057, 1, -10,  // star 1333: HR 7426 8 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    27517, -11776, 5246, 693, -642, 41, -85,  // star 1334: HR 7429 38Mu Aql, MOTION_QUADRATIC, zone 29, magnitude 11, spectral 6
    11355, -12667, -580, 214, -106,  // star 1335: HR 7440 52 Sgr, MOTION_LINEAR, zone 27, magnitude 12, spectral 2
    11357, -12113, 2622, 8, -15,  // star 1336: HR 7446 39Kap Aql, MOTION_LINEAR, zone 29, magnitude 12, spectral 2
    11101, -11933, 3654, 3, -61,  // star 1337: HR 7447 41Iot Aql, MOTION_LINEAR, zone 29, magnitude 11, spectral 2
    -5120, 22824, 3940, 22524, 5437, 22065, 7305, 21304, 9504, 19838, 11788, 16102, 13834, 6383, 14751, -1713, 13878, -4417, 12758, -5625, 11780, -6274, 10970, -6685, 10290, 18059, 23494, 3996, 0, 1521, 3426, 5669, 8089, 10465, 12505, 14255, 15601, 16689, 17555, 18252, 18813,  // star 1338: HR 7462 61Sig Dra, MOTION_TRACK, zone 0 (unzoned), magnitude 12, spectral 6
    -13542, -8945, 11448, -8818, 11603, -8669, 11812, -8500, 11982, -8302, 12210, -8064, 12429, -7786, 12658, -7462, 12900, -7057, 13156, -6551, 13425, -5889, 13691, -5047, 13979, 14897, -11913, 11666, 0, 184, 380, 586, 810, 1045, 1296, 1562, 1847, 2152, 2477, 2824, 3197,  // star 1339: HR 7469 13The Cyg, MOTION_TRACK, zone 26 (unzoned), magnitude 11, spectral 4
    23642, -10273, 9221, 71, 115,  // star 1340: HR 7478 12Phi Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 5
    23386, -10978, 7073, 39, -78,  // star 1341: HR 7479 5Alp Sge, MOTION_LINEAR, zone 26, magnitude 11, spectral 5
    23386, -10953, 6970, 12, -111,  // star 1342: HR 7488 6Bet Sge, MOTION_LINEAR, zone 26, magnitude 11, spectral 5
    27771, -12086, 272, -475, -214, 25, 10,  // star 1343: HR 7515 56 Sgr, MOTION_QUADRATIC, zone 27, magnitude 12, spectral 6
    23642, -9330, 10423, 504, 29,  // star 1344: HR 7517 15 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 5
    26714, -11004, 5697, 67, -19,  // star 1345: HR 7525 50Gam Aql, MOTION_LINEAR, zone 26, magnitude 8, spectral 6
    10362, -8219, 11731, 519, 70, 43, -3,  // star 1346: HR 7528 18Del Cyg, MOTION_QUADRATIC, zone 26, magnitude 8, spectral 2
    19578, -9525, 9815, -676, -1417, 211, 19,  // star 1347: HR 7534 17 Cyg, MOTION_QUADRATIC, zone 26, magnitude 12, spectral 4
    31322, -10556, 7092, 37, 20,  // star 1348: HR 7536 7Del Sge, MOTION_LINEAR, zone 26, magnitude 10, spectral 7
    -19426, -13296, 4248, -13057, 4374, -12775, 4518, -12452, 4674, -12029, 4859, -11562, 5070, -10926, 5312, -10160, 5593, -9149, 5906, -7837, 6234, -6084, 6536, -3839, 6708, 6717, -19692, 7531, 0, 249, 541, 883, 1289, 1772, 2370, 3088, 4002, 5149, 6609, 8427, 10635,  // star 1349: HR 7557 53Alp Aql, MOTION_TRACK, zone 30 (unzoned), magnitude 4, spectral 3
    3930, -9363, 9586, -207, -99,  // star 1350: HR 7564 Chi Cyg, MOTION_LINEAR, zone 26, magnitude 15, spectral 0
    11354, -10120, 7777, 103, -78,  // star 1351: HR 7565 12 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    19037, -11096, 3928, 33, -30,  // star 1352: HR 7570 55Eta Aql, MOTION_LINEAR, zone 29, magnitude 10, spectral 4
    27515, -12536, -3756, 101, 173, -14, -22,  // star 1353: HR 7581 Iot Sgr, MOTION_QUADRATIC, zone 27, magnitude 11, spectral 6
    23168, 1630, 998, 199, 222,  // star 1354: HR 7582 63Eps Dra, MOTION_POLAR_NORTH, zone 0, magnitude 10, spectral 5
    14940, -14182, -9238, 149, -492,  // star 1355: HR 7590 Eps Pav, MOTION_LINEAR, zone 28, magnitude 10, spectral 3
    11354, -9894, 8004, 166, 98,  // star 1356: HR 7592 13 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    -9090, -10703, 5248, 306, -335, 22, -36,  // star 1357: HR 7595 59Xi Aql, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 12, spectral 5
    23675, -11955, -982, 732, 138, 96, 22,  // star 1358: HR 7597 58Ome Sgr, MOTION_QUADRATIC, zone 27, magnitude 12, spectral 5
    -9602, -10726, 4912, -213, -1636, -36, -461,  // star 1359: HR 7602 60Bet Aql, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 10, spectral 5
    27739, -11919, -1140, 18, -47,  // star 1360: HR 7604 59 Sgr, MOTION_LINEAR, zone 27, magnitude 12, spectral 6
    11354, -8459, 10475, 4, 6,  // star 1361: HR 7613 22 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    27226, -8807, 9890, -222, -49,  // star 1362: HR 7615 21Eta Cyg, MOTION_LINEAR, zone 26, magnitude 10, spectral 6
    23643, -11807, -986, 136, 84,  // star 1363: HR 7618 60 Sgr, MOTION_LINEAR, zone 27, magnitude 12, spectral 5
    15424, -5787, 12745, -460, -13,  // star 1364: HR 7619 24Psi Cyg, MOTION_LINEAR, zone 0, magnitude 12, spectral 3
    11099, -12112, -2607, 2, -88,  // star 1365: HR 7623 The1Sgr, MOTION_LINEAR, zone 27, magnitude 11, spectral 2
    27712, -3235, 13627, -255, -20,  // star 1366: HR 7633, MOTION_LINEAR, zone 0, magnitude 12, spectral 6
    31066, -9898, 7142, 299, 21,  // star 1367: HR 7635 12Gam Sge, MOTION_LINEAR, zone 26, magnitude 9, spectral 7
    31835, -11715, -1285, 130, 31,  // star 1368: HR 7650 62 Sgr, MOTION_LINEAR, zone 27, magnitude 12, spectral 7
    27771, -12079, -3102, 132, -340, 12, -26,  // star 1369: HR 7652, MOTION_QUADRATIC, zone 27, magnitude 12, spectral 6
    15450, -9203, 8564, 281, -42,  // star 1370: HR 7653 15 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 3
    27739, -11817, -2069, 145, -81,  // star 1371: HR 7659, MOTION_LINEAR, zone 27, magnitude 12, spectral 6
    -9700, -16413, -2536, -16196, -3078, -15919, -3733, -15568, -4523, -15107, -5474, -14480, -6613, -13544, -7980, -12216, -9420, -9855, -11021, -6069, -12204, -769, -12649, 3961, -12226, 12651, 15386, -30052, 0, 579, 1283, 2135, 3173, 4427, 5967, 7658, 9717, 11758, 13749, 15530, 17040,  // star 1372: HR 7665 Del Pav, MOTION_TRACK, zone 28 (unzoned), magnitude 10, spectral 5
    31836, -12631, -5789, -45, 37,  // star 1373: HR 7673 Xi Tel, MOTION_LINEAR, zone 28, magnitude 12, spectral 7
    27712, 3473, 14227, 770, -32,  // star 1374: HR 7685 67Rho Dra, MOTION_LINEAR, zone 0, magnitude 12, spectral 6
    11354, -7838, 10016, 57, 37,  // star 1375: HR 7708 28 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    10590, -10284, 3418, 133, -16,  // star 1376: HR 7710 65The Aql, MOTION_LINEAR, zone 30, magnitude 9, spectral 2
    15454, -9340, 6208, 281, 132,  // star 1377: HR 7724 67Rho Aql, MOTION_LINEAR, zone 30, magnitude 12, spectral 3
    15450, -6057, 11602, 74, -23,  // star 1378: HR 7730 30 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 3
    27226, -6051, 11584, 37, 2,  // star 1379: HR 7735 31 Cyg, MOTION_LINEAR, zone 26, magnitude 10, spectral 6
    15482, -7557, 9938, 512, 128, 46, -1,  // star 1380: HR 7736 29 Cyg, MOTION_QUADRATIC, zone 26, magnitude 12, spectral 3
    11354, -8581, 8014, 27, -27,  // star 1381: HR 7739, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    15232, 3189, -1037, 56, 347,  // star 1382: HR 7740 33 Cyg, MOTION_POLAR_NORTH, zone 0, magnitude 11, spectral 3
    27738, -8367, 8389, -151, 63,  // star 1383: HR 7744 23 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 6
    23387, -10492, 1281, 76, -14,  // star 1384: HR 7747 5Alp1Cap, MOTION_LINEAR, zone 27, magnitude 11, spectral 5
    11072, 11241, 13735, 190, -73,  // star 1385: HR 7750 1Kap Cep, MOTION_LINEAR, zone 0, magnitude 11, spectral 2
    27226, -5736, 11708, 38, 21,  // star 1386: HR 7751 32 Cyg, MOTION_LINEAR, zone 26, magnitude 10, spectral 6
    23131, -10480, 1272, 211, -35,  // star 1387: HR 7754 6Alp2Cap, MOTION_LINEAR, zone 27, magnitude 10, spectral 5
    11354, -7199, 10102, -36, -6,  // star 1388: HR 7763 34 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    11355, -10370, 1208, 47, -76,  // star 1389: HR 7773 8Nu Cap, MOTION_LINEAR, zone 27, magnitude 12, spectral 2
    18779, -10443, 845, 137, -26,  // star 1390: HR 7776 9Bet Cap, MOTION_LINEAR, zone 27, magnitude 9, spectral 4
    9820, -12302, -6584, -80, -289,  // star 1391: HR 7790 Alp Pav, MOTION_LINEAR, zone 28, magnitude 6, spectral 2
    18266, -6642, 10406, 22, -6,  // star 1392: HR 7796 37Gam Cyg, MOTION_LINEAR, zone 26, magnitude 7, spectral 4
    27482, -7527, 9034, 224, -74,  // star 1393: HR 7806 39 Cyg, MOTION_LINEAR, zone 26, magnitude 11, spectral 6
    19547, -10234, 229, -62, -57,  // star 1394: HR 7822 11Rho Cap, MOTION_LINEAR, zone 27, magnitude 12, spectral 4
    27742, -9533, 2857, 225, -128,  // star 1395: HR 7831 69 Aql, MOTION_LINEAR, zone 30, magnitude 12, spectral 6
    19290, -7398, 8645, 32, -8,  // star 1396: HR 7834 41 Cyg, MOTION_LINEAR, zone 26, magnitude 11, spectral 4
    11354, -4605, 11664, 116, -2,  // star 1397: HR 7844 45Ome1Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    19580, -12298, -7312, 20, -642, 3, -34,  // star 1398: HR 7848 Phi1Pav, MOTION_QUADRATIC, zone 28, magnitude 12, spectral 4
    15168, 661, 13463, 119, -148,  // star 1399: HR 7850 2The Cep, MOTION_LINEAR, zone 0, magnitude 11, spectral 3
    11102, -8614, 5303, 24, -82,  // star 1400: HR 7852 2Eps Del, MOTION_LINEAR, zone 30, magnitude 11, spectral 2
    19548, -12322, -7500, 130, -288,  // star 1401: HR 7859 Rho Pav, MOTION_LINEAR, zone 28, magnitude 12, spectral 4
    27738, -6631, 9403, -3, -21,  // star 1402: HR 7866 47 Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 6
    26971, -11350, -5048, 261, 159,  // star 1403: HR 7869 Alp Ind, MOTION_LINEAR, zone 27, magnitude 9, spectral 6
    15454, -8309, 5861, 187, -4,  // star 1404: HR 7871 4Zet Del, MOTION_LINEAR, zone 30, magnitude 12, spectral 3
    27742, -9188, 2831, 33, -46,  // star 1405: HR 7873 70 Aql, MOTION_LINEAR, zone 30, magnitude 12, spectral 6
    19070, -8209, 5825, 382, -216, 18, -19,  // star 1406: HR 7882 6Bet Del, MOTION_QUADRATIC, zone 30, magnitude 10, spectral 4
    23390, -9042, 3066, 30, -83,  // star 1407: HR 7884 71 Aql, MOTION_LINEAR, zone 30, magnitude 11, spectral 5
    15450, -7701, 6950, 290, -60,  // star 1408: HR 7891 29 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 3
    10846, -8015, 6021, 246, -73,  // star 1409: HR 7906 9Alp Del, MOTION_LINEAR, zone 30, magnitude 10, spectral 2
    14684, -12541, -8359, -182, 95,  // star 1410: HR 7913 Bet Pav, MOTION_LINEAR, zone 28, magnitude 9, spectral 3
    15484, -11437, -5894, 518, -344, 22, 5,  // star 1411: HR 7920 Eta Ind, MOTION_QUADRATIC, zone 28, magnitude 12, spectral 3
    13633, -4730, 10910, 24, 1,  // star 1412: HR 7924 50Alp Cyg, MOTION_LINEAR, zone 1, magnitude 5, spectral 3
    15198, -7870, 5826, -122, -116,  // star 1413: HR 7928 11Del Del, MOTION_LINEAR, zone 30, magnitude 11, spectral 3
    19323, -9864, -1256, -316, -482, 81, 128,  // star 1414: HR 7936 16Psi Cap, MOTION_QUADRATIC, zone 27, magnitude 11, spectral 4
    27770, -7028, 7572, -402, -531, 35, 4,  // star 1415: HR 7939 30 Vul, MOTION_QUADRATIC, zone 26, magnitude 12, spectral 6
    23386, -6494, 8465, 7, 98,  // star 1416: HR 7942 52 Cyg, MOTION_LINEAR, zone 26, magnitude 11, spectral 5
    27518, -7634, 5978, -365, -584, 13, -15,  // star 1417: HR 7948 12Gam2Del, MOTION_QUADRATIC, zone 30, magnitude 11, spectral 6
    -6278, -6186, 8988, 2301, 488, 331, -161,  // star 1418: HR 7949 53Eps Cyg, MOTION_QUADRATIC, zone 26 (unzoned), magnitude 7, spectral 6
    14942, -9044, 1483, 82, -140,  // star 1419: HR 7950 2Eps Aqr, MOTION_LINEAR, zone 30, magnitude 10, spectral 3
    31582, -8814, 2265, -27, -130,  // star 1420: HR 7951 3 Aqr, MOTION_LINEAR, zone 30, magnitude 11, spectral 7
    27739, -10883, -4968, 169, 36,  // star 1421: HR 7952 Zet Ind, MOTION_LINEAR, zone 27, magnitude 12, spectral 6
    -13216, -1152, 12604, -1994, -375, -10, -153,  // star 1422: HR 7955, MOTION_QUADRATIC, zone 0 (unzoned), magnitude 12, spectral 4
    27738, -6025, 9057, 228, -52,  // star 1423: HR 7956, MOTION_LINEAR, zone 26, magnitude 12, spectral 6
    -5888, -4792, 11192, -4446, 11409, -4009, 11648, -3447, 11922, -2641, 12258, -1463, 12625, 388, 13036, 2971, 13314, 7506, 13384, 12213, 12772, 15982, 11316, 18388, 9083, 13429, -10692, 12060, 0, 263, 579, 956, 1416, 1978, 2714, 3547, 4836, 6401, 8494, 11092, 14010,  // star 1424: HR 7957 3Eta Cep, MOTION_TRACK, zone 0 (unzoned), magnitude 9, spectral 6
    11354, -5751, 9402, 32, -28,  // star 1425: HR 7963 54Lam Cyg, MOTION_LINEAR, zone 26, magnitude 12, spectral 2
    23643, -10154, -2800, 9, -89,  // star 1426: HR 7965 Alp Mic, MOTION_LINEAR, zone 27, magnitude 12, spectral 5
    11329, -4165, 10915, 22, -7,  // star 1427: HR 7977 55 Cyg, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    31579, -9728, -1624, -20, 2,  // star 1428: HR 7980 18Ome Cap, MOTION_LINEAR, zone 27, magnitude 11, spectral 7
    27228, -11584, -7116, 28, -101,  // star 1429: HR 7986 Bet Ind, MOTION_LINEAR, zone 28, magnitude 10, spectral 6
    15454, -8802, 1512, 114, -136,  // star 1430: HR 7990 6Mu Aqr, MOTION_LINEAR, zone 30, magnitude 12, spectral 3
    23642, -6495, 7763, -389, -118,  // star 1431: HR 7995 31 Vul, MOTION_LINEAR, zone 26, magnitude 12, spectral 5
    11329, -4260, 10575, 57, -14,  // star 1432: HR 8001 57 Cyg, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    14913, -4585, 10003, 16, -66,  // star 1433: HR 8028 58Nu Cyg, MOTION_LINEAR, zone 1, magnitude 10, spectral 3
    23643, -9643, -2662, -2, 18,  // star 1434: HR 8039 Gam Mic, MOTION_LINEAR, zone 27, magnitude 12, spectral 5
    11329, -3317, 10942, 40, -6,  // star 1435: HR 8047 59 Cyg, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    15483, -8853, -534, -146, -86, 20, 12,  // star 1436: HR 8060 22Eta Cap, MOTION_QUADRATIC, zone 27, magnitude 12, spectral 3
    15195, -8663, -91, 206, -269,  // star 1437: HR 8075 23The Cap, MOTION_LINEAR, zone 27, magnitude 11, spectral 3
    31835, -9018, -1464, -117, -115,  // star 1438: HR 8080 24 Cap, MOTION_LINEAR, zone 27, magnitude 12, spectral 7
    27201, -3736, 10305, 44, -11,  // star 1439: HR 8079 62Xi Cyg, MOTION_LINEAR, zone 1, magnitude 10, spectral 6
    27713, -2951, 10843, 47, -12,  // star 1440: HR 8089 63 Cyg, MOTION_LINEAR, zone 1, magnitude 12, spectral 6
    23646, -8200, 879, 287, -140,  // star 1441: HR 8093 13Nu Aqr, MOTION_LINEAR, zone 30, magnitude 12, spectral 5
    19582, -6908, 4607, 15, -540, 0, -26,  // star 1442: HR 8097 5Gam Equ, MOTION_QUADRATIC, zone 30, magnitude 12, spectral 4
    22849, -5150, 7965, -102, -171,  // star 1443: HR 8115 64Zet Cyg, MOTION_LINEAR, zone 1, magnitude 9, spectral 5
    19326, -6717, 4539, -198, -1004, -4, -90,  // star 1444: HR 8123 7Del Equ, MOTION_QUADRATIC, zone 30, magnitude 11, spectral 4
    -13727, -4193, 9177, 1854, 986, 542, -8,  // star 1445: HR 8130 65Tau Cyg, MOTION_QUADRATIC, zone 1 (unzoned), magnitude 10, spectral 4
    23134, -6968, 3680, 98, -339,  // star 1446: HR 8131 8Alp Equ, MOTION_LINEAR, zone 30, magnitude 10, spectral 5
    15451, -9011, -2837, 161, -142,  // star 1447: HR 8135 Eps Mic, MOTION_LINEAR, zone 27, magnitude 12, spectral 3
    15228, -10425, -6494, 287, -351, 30, -20,  // star 1448: HR 8140 The Ind, MOTION_QUADRATIC, zone 28, magnitude 11, spectral 3
    11073, -3819, 9378, -3, -10,  // star 1449: HR 8143 67Sig Cyg, MOTION_LINEAR, zone 1, magnitude 11, spectral 2
    11073, -4386, 8646, 57, -27,  // star 1450: HR 8146 66Ups Cyg, MOTION_LINEAR, zone 1, magnitude 11, spectral 2
    15451, -9451, -4359, 230, -92,  // star 1451: HR 8151 The1Mic, MOTION_LINEAR, zone 27, magnitude 12, spectral 3
    -18592, 2063, 12554, 1125, -334, -63, -54,  // star 1452: HR 8162 5Alp Cep, MOTION_QUADRATIC, zone 0 (unzoned), magnitude 7, spectral 3
    23387, -7961, -241, 109, -21,  // star 1453: HR 8167 32Iot Cap, MOTION_LINEAR, zone 27, magnitude 11, spectral 5
    27518, -5668, 6063, 485, 67, 56, -1,  // star 1454: HR 8173 1 Peg, MOTION_QUADRATIC, zone 30, magnitude 11, spectral 6
    -13540, -15236, -11113, -14653, -10858, -14047, -10553, -13425, -10189, -12791, -9734, -12150, -9237, -11495, -8609, -10884, -7919, -10223, -7032, -9597, -6059, -8981, -4946, -8391, -3723, 12427, -6835, -12818, 0, 383, 821, 1319, 1888, 2537, 3296, 4108, 5131, 6224, 7457, 8794, 10207,  // star 1455: HR 8181 Gam Pav, MOTION_TRACK, zone 28 (unzoned), magnitude 11, spectral 4
    23131, -8095, -1268, 27, 71,  // star 1456: HR 8204 34Zet Cap, MOTION_LINEAR, zone 27, magnitude 10, spectral 5
    23675, -7989, -1183, 430, -164, 23, -7,  // star 1457: HR 8213 36 Cap, MOTION_QUADRATIC, zone 27, magnitude 12, spectral 5
    31838, -4959, 6585, 97, -19,  // star 1458: HR 8225 2 Peg, MOTION_LINEAR, zone 30, magnitude 12, spectral 7
    22622, -6918, 1576, 58, -47,  // star 1459: HR 8232 22Bet Aqr, MOTION_LINEAR, zone 30, magnitude 8, spectral 5
    10560, 6238, 12949, 93, -27,  // star 1460: HR 8238 8Bet Cep, MOTION_LINEAR, zone 0, magnitude 9, spectral 2
    23361, -2022, 10055, -418, -215,  // star 1461: HR 8252 73Rho Cyg, MOTION_LINEAR, zone 1, magnitude 11, spectral 5
    27260, -13038, -10486, -694, -740, 12, 152,  // star 1462: HR 8254 Nu Oct, MOTION_QUADRATIC, zone 28, magnitude 10, spectral 6
    27745, -3124, 8938, 792, 83, 75, -16,  // star 1463: HR 8255 72 Cyg, MOTION_QUADRATIC, zone 1, magnitude 12, spectral 6
    11355, -7502, -898, 50, -7,  // star 1464: HR 8260 39Eps Cap, MOTION_LINEAR, zone 27, magnitude 12, spectral 2
    15454, -6795, 1097, 338, -203,  // star 1465: HR 8264 23Xi Aqr, MOTION_LINEAR, zone 30, magnitude 12, spectral 3
    -13698, -7227, -450, 571, -278, 53, -24,  // star 1466: HR 8278 40Gam Cap, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 10, spectral 4
    11329, 2495, 12152, -28, 4,  // star 1467: HR 8279 9 Cep, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    -9125, -7251, -869, 454, -179,  // star 1468: HR 8288 43Kap Cap, MOTION_LINEAR, zone 27 (unzoned), magnitude 12, spectral 5
    11329, -551, 10720, 5, -28,  // star 1469: HR 8301 80Pi 1Cyg, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    15195, -8038, -3322, -3, -331,  // star 1470: HR 8305 9Iot PsA, MOTION_LINEAR, zone 27, magnitude 11, spectral 3
    26462, -5371, 4030, 102, -40,  // star 1471: HR 8308 8Eps Peg, MOTION_LINEAR, zone 30, magnitude 7, spectral 6
    19553, -3826, 7229, 717, -1133, -163, 82,  // star 1472: HR 8309 78Mu 1Cyg, MOTION_QUADRATIC, zone 1, magnitude 12, spectral 4
    23390, -4800, 5290, 23, -55,  // star 1473: HR 8313 9 Peg, MOTION_LINEAR, zone 30, magnitude 11, spectral 5
    19265, -4086, 6674, 145, -16,  // star 1474: HR 8315 10Kap Peg, MOTION_LINEAR, zone 1, magnitude 11, spectral 4
    31553, 1534, 11686, -2, -14,  // star 1475: HR 8316 Mu Cep, MOTION_LINEAR, zone 1, magnitude 11, spectral 7
    27744, 6745, 12797, 1217, -296, -109, -43,  // star 1476: HR 8317 11 Cep, MOTION_QUADRATIC, zone 0, magnitude 12, spectral 6
    -18306, -6906, -430, 493, -1209, 30, -63,  // star 1477: HR 8322 49Del Cap, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 8, spectral 3
    15169, 2380, 11917, -33, 2,  // star 1478: HR 8334 10Nu Cep, MOTION_LINEAR, zone 1, magnitude 11, spectral 3
    11073, -752, 10366, 12, -13,  // star 1479: HR 8335 81Pi 2Cyg, MOTION_LINEAR, zone 1, magnitude 11, spectral 2
    10587, -8018, -4183, 313, -189,  // star 1480: HR 8353 Gam Gru, MOTION_LINEAR, zone 27, magnitude 9, spectral 2
    19292, -9403, -7173, 171, -92,  // star 1481: HR 8368 Del Ind, MOTION_LINEAR, zone 28, magnitude 11, spectral 4
    31809, 3616, 11986, -49, 7,  // star 1482: HR 8383, MOTION_LINEAR, zone 1, magnitude 12, spectral 7
    -5092, -13418, 600, -13274, 238, -13074, -267, -12787, -982, -12332, -2093, -11577, -3818, -9728, -7118, -5162, -10937, 9634, -11625, 14003, -9436, 15617, -7817, 16347, -6805, 12417, 19588, 32120, 0, 391, 936, 1707, 2903, 4775, 8439, 13207, 19722, 22864, 24840, 25988, 26743,  // star 1483: HR 8387 Eps Ind, MOTION_TRACK, zone 28 (unzoned), magnitude 12, spectral 6
    11358, -5332, 1675, 74, -70,  // star 1484: HR 8402 31Omi Aqr, MOTION_LINEAR, zone 30, magnitude 12, spectral 2
    -5276, -7724, -4710, -256, -350, 7, 20,  // star 1485: HR 8411 Lam Gru, MOTION_QUADRATIC, zone 4 (unzoned), magnitude 11, spectral 6
    27742, -4760, 2856, 480, 175,  // star 1486: HR 8413 22Nu Peg, MOTION_LINEAR, zone 30, magnitude 12, spectral 6
    22622, -5105, 1948, 51, -55,  // star 1487: HR 8414 34Alp Aqr, MOTION_LINEAR, zone 30, magnitude 8, spectral 5
    -17567, 4130, 11979, 1481, -430, -176, -68,  // star 1488: HR 8417 17Xi Cep, MOTION_QUADRATIC, zone 1 (unzoned), magnitude 11, spectral 3
    11076, -5950, -366, 65, -223,  // star 1489: HR 8418 33Iot Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 2
    -22916, -8292, -5965, 212, -636, -2, 46,  // star 1490: HR 8425 Alp Gru, MOTION_QUADRATIC, zone 28 (unzoned), magnitude 6, spectral 2
    19041, -3120, 6250, 1118, -342, 0, -54,  // star 1491: HR 8430 24Iot Peg, MOTION_QUADRATIC, zone 1, magnitude 10, spectral 4
    15428, -7160, -3644, 221, -195,  // star 1492: HR 8431 14Mu PsA, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    31812, -7227, -3823, -39, -161,  // star 1493: HR 8433 Ups PsA, MOTION_LINEAR, zone 4, magnitude 12, spectral 7
    -13212, -7098, -3586, 1425, -491, 151, 8,  // star 1494: HR 8447 15Tau PsA, MOTION_QUADRATIC, zone 4 (unzoned), magnitude 12, spectral 4
    14974, -4496, 2987, 917, -252, 18, -24,  // star 1495: HR 8450 26The Peg, MOTION_QUADRATIC, zone 30, magnitude 10, spectral 3
    19265, -2145, 7464, -98, -40,  // star 1496: HR 8454 29Pi 2Peg, MOTION_LINEAR, zone 1, magnitude 11, spectral 4
    26945, 2303, 11130, 90, -27,  // star 1497: HR 8465 21Zet Cep, MOTION_LINEAR, zone 1, magnitude 9, spectral 6
    23622, 7579, 12456, 106, -99,  // star 1498: HR 8468 24 Cep, MOTION_LINEAR, zone 6, magnitude 12, spectral 5
    27457, -1172, 8430, 188, -28,  // star 1499: HR 8485, MOTION_LINEAR, zone 1, magnitude 11, spectral 6
    23620, -7546, -5153, 185, 7,  // star 1500: HR 8486 Mu 1Gru, MOTION_LINEAR, zone 4, magnitude 12, spectral 5
    19361, 5339, 1073, 680, 1369, -36, 29,  // star 1501: HR 8494 23Eps Cep, MOTION_POLAR_NORTH_Q, zone 1, magnitude 11, spectral 4
    23390, -5131, 504, 348, -212,  // star 1502: HR 8499 43The Aqr, MOTION_LINEAR, zone 30, magnitude 11, spectral 5
    27457, -1337, 8084, 61, -10,  // star 1503: HR 8498 1 Lac, MOTION_LINEAR, zone 1, magnitude 11, spectral 6
    26748, -9410, -8257, -400, -1, 45, 6,  // star 1504: HR 8502 Alp Tuc, MOTION_QUADRATIC, zone 28, magnitude 8, spectral 6
    14974, -4504, 1508, 420, -139, 28, -12,  // star 1505: HR 8518 48Gam Aqr, MOTION_QUADRATIC, zone 30, magnitude 10, spectral 3
    11329, -2161, 6476, 69, -21,  // star 1506: HR 8522 32 Peg, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    11329, 165, 9340, 115, -31,  // star 1507: HR 8523 2 Lac, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    23425, 6205, 811, 498, -395,  // star 1508: HR 8538 3Bet Lac, MOTION_POLAR_NORTH, zone 1, magnitude 11, spectral 5
    11358, -4150, 1911, 61, -20,  // star 1509: HR 8539 52Pi Aqr, MOTION_LINEAR, zone 30, magnitude 12, spectral 2
    11100, -9888, -9074, 309, -126,  // star 1510: HR 8540 Del Tuc, MOTION_LINEAR, zone 28, magnitude 11, spectral 2
    11329, 830, 9706, -41, 6,  // star 1511: HR 8541 4 Lac, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    27774, -3802, 2459, -144, -1059, 25, 144,  // star 1512: HR 8551 35 Peg, MOTION_QUADRATIC, zone 30, magnitude 12, spectral 6
    23108, -7251, -5698, 90, -55,  // star 1513: HR 8556 Del1Gru, MOTION_LINEAR, zone 4, magnitude 10, spectral 5
    -13186, -4109, 1620, 577, -196, -40, 9,  // star 1514: HR 8558 55Zet1Aqr, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 12, spectral 4
    -13442, -4113, 1618, 705, -128, -41, 2,  // star 1515: HR 8559 55Zet2Aqr, MOTION_QUADRATIC, zone 30 (unzoned), magnitude 11, spectral 4
    31556, -7254, -5749, -25, 10,  // star 1516: HR 8560 Del2Gru, MOTION_LINEAR, zone 4, magnitude 11, spectral 7
    15428, -4734, -216, -27, -96,  // star 1517: HR 8573 57Sig Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    31553, 709, 9359, 9, -4,  // star 1518: HR 8572 5 Lac, MOTION_LINEAR, zone 1, magnitude 11, spectral 7
    19009, 2966, 10838, 72, -34,  // star 1519: HR 8571 27Del Cep, MOTION_LINEAR, zone 1, magnitude 10, spectral 4
    15172, -6237, -3879, 187, -140,  // star 1520: HR 8576 17Bet PsA, MOTION_LINEAR, zone 4, magnitude 11, spectral 3
    11329, 20, 8654, -18, -12,  // star 1521: HR 8579 6 Lac, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    31836, -9275, -8688, 93, -140,  // star 1522: HR 8582 Nu Tuc, MOTION_LINEAR, zone 28, magnitude 12, spectral 7
    14977, 6632, 780, 180, 451,  // star 1523: HR 8585 7Alp Lac, MOTION_POLAR_NORTH, zone 1, magnitude 10, spectral 3
    -21666, -3826, 1496, 212, -285,  // star 1524: HR 8597 62Eta Aqr, MOTION_LINEAR, zone 30 (unzoned), magnitude 11, spectral 2
    15457, 1730, 9776, -592, -146, 33, -8,  // star 1525: HR 8613 9 Lac, MOTION_QUADRATIC, zone 1, magnitude 12, spectral 3
    7233, -176, 7866, -8, -16,  // star 1526: HR 8622 10 Lac, MOTION_LINEAR, zone 1, magnitude 12, spectral 1
    11076, -5479, -3138, 94, -42,  // star 1527: HR 8628 18Eps PsA, MOTION_LINEAR, zone 4, magnitude 11, spectral 2
    15196, -13355, -11401, -281, 180,  // star 1528: HR 8630 Bet Oct, MOTION_LINEAR, zone 28, magnitude 11, spectral 3
    27457, 585, 8652, 416, -139,  // star 1529: HR 8632 11 Lac, MOTION_LINEAR, zone 1, magnitude 11, spectral 6
    10562, -2779, 3226, 238, -144,  // star 1530: HR 8634 42Zet Peg, MOTION_LINEAR, zone 2, magnitude 9, spectral 2
    30556, -7132, -6437, 478, -233,  // star 1531: HR 8636 Bet Gru, MOTION_LINEAR, zone 28, magnitude 7, spectral 7
    15425, -1171, 6269, -64, -74,  // star 1532: HR 8641 43Omi Peg, MOTION_LINEAR, zone 1, magnitude 12, spectral 3
    27748, -6551, -5557, -140, -294, 9, 27,  // star 1533: HR 8644 Rho Gru, MOTION_QUADRATIC, zone 4, magnitude 12, spectral 6
    27716, -4760, -1806, -120, -52,  // star 1534: HR 8649 66 Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 6
    22593, -1028, 6395, 7, -96,  // star 1535: HR 8650 44Eta Peg, MOTION_LINEAR, zone 1, magnitude 8, spectral 5
    27740, -7767, -7540, 142, -8,  // star 1536: HR 8655 Eta Gru, MOTION_LINEAR, zone 28, magnitude 12, spectral 6
    -13470, -2446, 3408, 59, -1797, -4, -48,  // star 1537: HR 8665 46Xi Peg, MOTION_QUADRATIC, zone 2 (unzoned), magnitude 11, spectral 4
    23106, -1518, 5247, 181, -113,  // star 1538: HR 8667 47Lam Peg, MOTION_LINEAR, zone 2, magnitude 10, spectral 5
    14684, -7417, -7225, 253, -381,  // star 1539: HR 8675 Eps Gru, MOTION_LINEAR, zone 28, magnitude 9, spectral 3
    31556, -4149, -1024, -85, -101,  // star 1540: HR 8679 71Tau2Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 7
    22881, -1283, 5361, 436, -338, -37, 13,  // star 1541: HR 8684 48Mu Peg, MOTION_QUADRATIC, zone 1, magnitude 9, spectral 5
    27238, 5844, 11396, -1002, -56, -34, -33,  // star 1542: HR 8694 32Iot Cep, MOTION_QUADRATIC, zone 6, magnitude 10, spectral 6
    15172, -5473, -4298, -137, -34,  // star 1543: HR 8695 22Gam PsA, MOTION_LINEAR, zone 4, magnitude 11, spectral 3
    31300, -3610, -70, 80, 99,  // star 1544: HR 8698 73Lam Aqr, MOTION_LINEAR, zone 4, magnitude 10, spectral 7
    31809, 902, 8296, 510, -118,  // star 1545: HR 8699 15 Lac, MOTION_LINEAR, zone 1, magnitude 12, spectral 7
    27718, 12952, 12331, 421, -75,  // star 1546: HR 8702, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    14660, -4096, -1486, -157, -25,  // star 1547: HR 8709 76Del Aqr, MOTION_LINEAR, zone 4, magnitude 9, spectral 3
    15426, -2340, 2642, 267, -61,  // star 1548: HR 8717 50Rho Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 3
    23364, -5323, -4301, 106, 68,  // star 1549: HR 8720 23Del PsA, MOTION_LINEAR, zone 4, magnitude 11, spectral 5
    27713, 2086, 9173, 6, -11,  // star 1550: HR 8726, MOTION_LINEAR, zone 1, magnitude 12, spectral 6
    13668, -5041, -3814, 837, -958, -44, 117,  // star 1551: HR 8728 24Alp PsA, MOTION_QUADRATIC, zone 4, magnitude 5, spectral 3
    23388, -7182, -7639, -288, 75,  // star 1552: HR 8747 Zet Gru, MOTION_LINEAR, zone 28, magnitude 11, spectral 5
    27718, 13524, 12294, 180, -309,  // star 1553: HR 8748, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    10817, 1170, 7965, 74, -58,  // star 1554: HR 8762 1Omi And, MOTION_LINEAR, zone 1, magnitude 10, spectral 2
    11330, -2331, 1652, 26, -50,  // star 1555: HR 8773 4Bet Psc, MOTION_LINEAR, zone 2, magnitude 12, spectral 2
    30561, -389, 5666, 890, 123, -8, -28,  // star 1556: HR 8775 53Bet Peg, MOTION_QUADRATIC, zone 1, magnitude 7, spectral 7
    27745, 2388, 9079, 1185, 119, 41, -49,  // star 1557: HR 8780 3 And, MOTION_QUADRATIC, zone 1, magnitude 12, spectral 6
    10050, -1440, 3541, 141, -212,  // star 1558: HR 8781 54Alp Peg, MOTION_LINEAR, zone 2, magnitude 7, spectral 2
    19268, -5927, -6263, -182, -6,  // star 1559: HR 8787 The Gru, MOTION_LINEAR, zone 4, magnitude 11, spectral 4
    23364, -4206, -3012, 205, -98,  // star 1560: HR 8789 86 Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 5
    31810, -1787, 2531, 15, -57,  // star 1561: HR 8795 55 Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 7
    23618, -465, 5186, -38, -98,  // star 1562: HR 8796 56 Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 5
    11329, 4377, 10334, 43, -19,  // star 1563: HR 8797 1 Cas, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    27204, -3900, -2635, 215, 21,  // star 1564: HR 8812 88 Aqr, MOTION_LINEAR, zone 4, magnitude 10, spectral 6
    23620, -3975, -2854, 69, -62,  // star 1565: HR 8817 89 Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 5
    27204, -6007, -6585, 429, -304,  // star 1566: HR 8820 Iot Gru, MOTION_LINEAR, zone 4, magnitude 10, spectral 6
    23366, 9513, 11930, -191, -72,  // star 1567: HR 8819 33Pi Cep, MOTION_LINEAR, zone 6, magnitude 11, spectral 5
    19553, 2600, 8839, 663, 85, -36, -22,  // star 1568: HR 8830 7 And, MOTION_QUADRATIC, zone 1, magnitude 12, spectral 4
    -1214, -2591, -169, -126, -651,  // star 1569: HR 8834 90Phi Aqr, MOTION_LINEAR, zone 2 (unzoned), magnitude 11, spectral 7
    27492, -2781, -709, 1116, -529, 150, -61,  // star 1570: HR 8841 91Psi1Aqr, MOTION_QUADRATIC, zone 4, magnitude 11, spectral 6
    19068, -7467, -8712, 113, 270, -14, -21,  // star 1571: HR 8848 Gam Tuc, MOTION_QUADRATIC, zone 28, magnitude 10, spectral 4
    -9630, -1879, 1351, 2306, -911, 77, -92,  // star 1572: HR 8852 6Gam Psc, MOTION_QUADRATIC, zone 2 (unzoned), magnitude 10, spectral 5
    11076, -2672, -775, 48, -64,  // star 1573: HR 8858 93Psi2Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 2
    31809, 2740, 8695, 171, -50,  // star 1574: HR 8860 8 And, MOTION_LINEAR, zone 1, magnitude 12, spectral 7
    27460, -4444, -4665, -49, -238,  // star 1575: HR 8863 Gam Scl, MOTION_LINEAR, zone 4, magnitude 11, spectral 6
    15428, -2662, -865, 141, -67,  // star 1576: HR 8865 95Psi3Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    27718, 7032, 11175, 321, -127,  // star 1577: HR 8872 34Omi Cep, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    15426, -60, 4657, 97, -72,  // star 1578: HR 8880 62Tau Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 3
    27204, -3252, -2685, -508, -129,  // star 1579: HR 8892 98 Aqr, MOTION_LINEAR, zone 4, magnitude 10, spectral 6
    19298, 89, 4519, 691, -167, 20, -20,  // star 1580: HR 8905 68Ups Peg, MOTION_QUADRATIC, zone 2, magnitude 11, spectral 4
    31814, 5580, 10408, -12, -56,  // star 1581: HR 8904 4 Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 7
    27460, -3178, -2829, -245, -105,  // star 1582: HR 8906 99 Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 6
    15426, -1549, 821, 144, -411,  // star 1583: HR 8911 8Kap Psc, MOTION_LINEAR, zone 2, magnitude 12, spectral 3
    27458, -1115, 1645, -432, 24,  // star 1584: HR 8916 10The Psc, MOTION_LINEAR, zone 2, magnitude 11, spectral 6
    23618, -606, 2688, 238, -5,  // star 1585: HR 8923 70 Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 5
    11329, 4882, 9840, 102, -32,  // star 1586: HR 8926, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    11076, -4414, -5766, 338, -73,  // star 1587: HR 8937 Bet Scl, MOTION_LINEAR, zone 4, magnitude 11, spectral 2
    15428, -2914, -3005, -3, 49,  // star 1588: HR 8939 101 Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    27713, 1188, 5652, 150, -127,  // star 1589: HR 8943 72 Peg, MOTION_LINEAR, zone 1, magnitude 12, spectral 6
    15428, -4834, -6568, 162, -78,  // star 1590: HR 8949 Iot Phe, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    15428, -5067, -7064, 237, -163,  // star 1591: HR 8959, MOTION_LINEAR, zone 4, magnitude 12, spectral 3
    23137, 3098, 8011, -460, -1448, 112, 42,  // star 1592: HR 8961 16Lam And, MOTION_QUADRATIC, zone 1, magnitude 10, spectral 5
    11073, 2679, 7468, 106, -53,  // star 1593: HR 8965 17Iot And, MOTION_LINEAR, zone 1, magnitude 11, spectral 2
    19202, -1847, 4721, -1640, 4180, -1442, 3619, -1248, 3057, -1060, 2487, -877, 1921, -699, 1356, -524, 798, -358, 258, -197, -272, -40, -785, 115, -1281, 13271, 32488, 27810, 0, 572, 1163, 1753, 2352, 2947, 3536, 4122, 4687, 5243, 5780, 6298, 6794,  // star 1594: HR 8969 17Iot Psc, MOTION_TRACK, zone 2, magnitude 11, spectral 4
    27046, 2414, 3955, -559, -139, -154, -43,  // star 1595: HR 8974 35Gam Cep, MOTION_POLAR_NORTH_Q, zone 6, magnitude 9, spectral 6
    11073, 2896, 7598, 267, -199,  // star 1596: HR 8976 19Kap And, MOTION_LINEAR, zone 1, magnitude 11, spectral 2
    23620, -2331, -2639, 52, -8,  // star 1597: HR 8982 104 Aqr, MOTION_LINEAR, zone 4, magnitude 12, spectral 5
    15458, -856, 632, -598, -301, 22, 9,  // star 1598: HR 8984 18Lam Psc, MOTION_QUADRATIC, zone 2, magnitude 12, spectral 3
    11076, -2047, -2103, 222, -336,  // star 1599: HR 8988 105Ome2Aqr, MOTION_LINEAR, zone 4, magnitude 11, spectral 2
    27714, 1402, 5157, 176, -215,  // star 1600: HR 8997 78 Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 6
    23617, 3384, 7817, 29, -34,  // star 1601: HR 9003 20Psi And, MOTION_LINEAR, zone 1, magnitude 12, spectral 5
    27718, 5397, 9584, 455, 10,  // star 1602: HR 9008 5Tau Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 6
    15460, -2890, -4453, 175, -470, -4, 27,  // star 1603: HR 9016 Del Scl, MOTION_QUADRATIC, zone 4, magnitude 12, spectral 3
    23622, 5410, 9311, -15, -1,  // star 1604: HR 9045 7Rho Cas, MOTION_LINEAR, zone 6, magnitude 12, spectral 5
    31810, 1590, 4217, -162, -50,  // star 1605: HR 9064 84Psi Peg, MOTION_LINEAR, zone 2, magnitude 12, spectral 7
    32577, 4512, 8363, 337, -127,  // star 1606: HR 9066, MOTION_LINEAR, zone 1, magnitude 15, spectral 7
    23618, -560, -564, -251, -151,  // star 1607: HR 9067 27 Psc, MOTION_LINEAR, zone 2, magnitude 12, spectral 5
    11329, 5240, 8991, 24, -29,  // star 1608: HR 9071 8Sig Cas, MOTION_LINEAR, zone 1, magnitude 12, spectral 2
    19266, 208, 1175, 314, -551,  // star 1609: HR 9072 28Ome Psc, MOTION_LINEAR, zone 2, magnitude 11, spectral 4
    11356, -7773, -10300, 94, -170,  // star 1610: HR 9076 Eps Tuc, MOTION_LINEAR, zone 28, magnitude 12, spectral 2
    27772, -11128, -11546, -1371, -84, 24, 59,  // star 1611: HR 9084 The Oct, MOTION_QUADRATIC, zone 28, magnitude 12, spectral 6
    31554, -613, -1033, 101, -192,  // star 1612: HR 9089 30 Psc, MOTION_LINEAR, zone 2, magnitude 11, spectral 7
    11332, -1393, -2952, 69, -63,  // star 1613: HR 9098 2 Cet, MOTION_LINEAR, zone 4, magnitude 12, spectral 2
    27716, -836, -1833, -30, -27,  // star 1614: HR 9103 3 Cet, MOTION_LINEAR, zone 4, magnitude 12, spectral 6
    -32704, 0, 0, 0, 0,  // record 1647: the Sun, its longitude rewritten before every sky pass
    0,  // end of the catalog
};

const int16_t STAR_HR[STAR_COUNT + 1] = {
    3, 15, 21, 25, 33, 39, 45, 48, 63, 68, 74, 77,
    98, 100, 99, 105, 123, 125, 126, 127, 130, 153, 154, 163,
    165, 168, 179, 180, 184, 188, 191, 194, 193, 215, 219, 223,
    224, 226, 244, 248, 253, 264, 265, 269, 271, 280, 285, 294,
    322, 334, 335, 337, 338, 343, 351, 352, 360, 370, 377, 382,
    383, 390, 399, 402, 403, 412, 417, 424, 429, 434, 437, 440,
    442, 458, 464, 469, 472, 477, 483, 489, 496, 500, 509, 510,
    531, 539, 542, 544, 545, 546, 548, 549, 553, 555, 565, 566,
    569, 570, 574, 575, 580, 585, 591, 596, 603, 604, 612, 617,
    620, 622, 623, 642, 643, 649, 660, 664, 674, 681, 699, 705,
    707, 708, 718, 721, 740, 749, 754, 779, 781, 788, 789, 794,
    799, 801, 806, 804, 811, 813, 818, 824, 834, 837, 838, 840,
    841, 843, 850, 854, 868, 872, 874, 879, 882, 887, 888, 896,
    897, 898, 909, 911, 915, 919, 918, 921, 932, 936, 937, 941,
    947, 951, 963, 972, 984, 985, 991, 994, 996, 999, 1002, 1003,
    1008, 1017, 1030, 1034, 1035, 1038, 1040, 1044, 1052, 1066, 1070, 1083,
    1084, 1088, 1087, 1101, 1106, 1122, 1123, 1129, 1131, 1134, 1135, 1136,
    1142, 1143, 1145, 1148, 1149, 1155, 1156, 1162, 1165, 1173, 1175, 1178,
    1190, 1195, 1203, 1205, 1208, 1212, 1213, 1220, 1228, 1231, 1239, 1240,
    1247, 1251, 1256, 1261, 1264, 1266, 1273, 1298, 1302, 1303, 1306, 1311,
    1318, 1320, 1325, 1326, 1324, 1329, 1336, 1338, 1343, 1346, 1347, 1348,
    1350, 1355, 1373, 1380, 1387, 1389, 1393, 1392, 1394, 1396, 1407, 1409,
    1411, 1412, 1427, 1437, 1444, 1453, 1454, 1458, 1457, 1463, 1464, 1465,
    1473, 1479, 1481, 1496, 1497, 1502, 1520, 1533, 1542, 1543, 1544, 1552,
    1551, 1556, 1560, 1567, 1568, 1570, 1577, 1580, 1592, 1601, 1603, 1605,
    1611, 1612, 1617, 1621, 1620, 1637, 1638, 1641, 1652, 1654, 1656, 1666,
    1674, 1676, 1679, 1689, 1696, 1698, 1702, 1705, 1708, 1713, 1726, 1729,
    1735, 1739, 1744, 1743, 1756, 1762, 1765, 1770, 1773, 1780, 1784, 1788,
    1789, 1790, 1791, 1811, 1810, 1829, 1834, 1839, 1843, 1845, 1852, 1855,
    1862, 1865, 1876, 1879, 1887, 1892, 1899, 1903, 1907, 1910, 1922, 1931,
    1934, 1937, 1946, 1948, 1949, 1952, 1956, 1963, 1983, 1995, 1998, 2002,
    2004, 2010, 2011, 2012, 2015, 2020, 2029, 2035, 2034, 2037, 2040, 2042,
    2047, 2056, 2061, 2077, 2084, 2085, 2087, 2088, 2091, 2095, 2102, 2106,
    2113, 2120, 2124, 2128, 2135, 2134, 2148, 2155, 2159, 2199, 2198, 2209,
    2212, 2215, 2216, 2219, 2227, 2238, 2256, 2275, 2282, 2286, 2289, 2294,
    2296, 2298, 2326, 2343, 2356, 2361, 2385, 2387, 2414, 2421, 2427, 2429,
    2435, 2443, 2451, 2450, 2456, 2462, 2470, 2473, 2478, 2484, 2491, 2503,
    2506, 2527, 2538, 2540, 2550, 2549, 2553, 2554, 2560, 2564, 2571, 2574,
    2580, 2585, 2590, 2593, 2596, 2608, 2618, 2646, 2648, 2650, 2653, 2657,
    2672, 2693, 2697, 2696, 2701, 2702, 2714, 2717, 2736, 2740, 2742, 2745,
    2746, 2749, 2762, 2763, 2764, 2766, 2773, 2777, 2781, 2782, 2787, 2803,
    2812, 2818, 2821, 2827, 2828, 2845, 2852, 2854, 2864, 2874, 2878, 2881,
    2890, 2891, 2902, 2905, 2906, 2922, 2930, 2934, 2937, 2943, 2944, 2946,
    2948, 2949, 2959, 2961, 2970, 2973, 2985, 2990, 2993, 2996, 3003, 3017,
    3024, 3034, 3045, 3046, 3055, 3067, 3080, 3084, 3089, 3090, 3102, 3113,
    3117, 3122, 3129, 3131, 3141, 3145, 3149, 3159, 3165, 3173, 3185, 3188,
    3192, 3206, 3207, 3211, 3220, 3223, 3225, 3226, 3229, 3237, 3243, 3249,
    3270, 3275, 3282, 3294, 3307, 3314, 3318, 3323, 3340, 3347, 3359, 3403,
    3410, 3414, 3418, 3426, 3431, 3433, 3438, 3441, 3445, 3447, 3449, 3452,
    3454, 3457, 3459, 3461, 3467, 3468, 3475, 3477, 3482, 3484, 3485, 3487,
    3492, 3498, 3518, 3520, 3547, 3556, 3569, 3571, 3572, 3574, 3576, 3579,
    3582, 3591, 3594, 3612, 3614, 3613, 3615, 3616, 3619, 3624, 3628, 3634,
    3642, 3643, 3654, 3659, 3662, 3663, 3665, 3682, 3684, 3685, 3690, 3696,
    3699, 3706, 3705, 3709, 3718, 3728, 3731, 3733, 3734, 3748, 3749, 3751,
    3757, 3759, 3765, 3771, 3773, 3775, 3782, 3786, 3787, 3799, 3800, 3803,
    3809, 3825, 3827, 3834, 3836, 3845, 3852, 3856, 3858, 3862, 3871, 3873,
    3884, 3888, 3890, 3894, 3903, 3905, 3912, 3919, 3923, 3940, 3950, 3970,
    3974, 3975, 3980, 3981, 3982, 3990, 3994, 4023, 4033, 4031, 4037, 4050,
    4054, 4057, 4058, 4063, 4069, 4072, 4074, 4080, 4089, 4090, 4094, 4100,
    4102, 4104, 4110, 4114, 4112, 4126, 4132, 4134, 4133, 4138, 4140, 4142,
    4159, 4162, 4163, 4166, 4167, 4171, 4174, 4177, 4180, 4181, 4196, 4199,
    4200, 4205, 4216, 4222, 4232, 4234, 4247, 4248, 4257, 4259, 4273, 4287,
    4291, 4293, 4294, 4295, 4299, 4300, 4301, 4310, 4314, 4325, 4335, 4337,
    4343, 4352, 4357, 4359, 4362, 4368, 4374, 4375, 4377, 4380, 4382, 4386,
    4390, 4392, 4396, 4399, 4402, 4405, 4418, 4432, 4434, 4450, 4460, 4467,
    4468, 4471, 4494, 4499, 4514, 4515, 4517, 4518, 4520, 4522, 4523, 4527,
    4530, 4534, 4537, 4538, 4540, 4546, 4549, 4552, 4554, 4583, 4589, 4599,
    4603, 4608, 4616, 4618, 4621, 4623, 4630, 4638, 4656, 4660, 4662, 4667,
    4671, 4674, 4679, 4689, 4695, 4697, 4700, 4707, 4716, 4729, 4730, 4731,
    4732, 4733, 4737, 4743, 4757, 4763, 4765, 4773, 4775, 4785, 4786, 4787,
    4789, 4795, 4798, 4802, 4813, 4817, 4819, 4823, 4825, 4826, 4828, 4831,
    4842, 4844, 4846, 4848, 4853, 4874, 4883, 4888, 4889, 4894, 4897, 4898,
    4902, 4905, 4910, 4915, 4920, 4923, 4924, 4931, 4932, 4933, 4940, 4942,
    4954, 4958, 4963, 4975, 4979, 4983, 4989, 4993, 4997, 5002, 5015, 5017,
    5019, 5020, 5028, 5035, 5041, 5054, 5055, 5056, 5062, 5068, 5072, 5080,
    5089, 5095, 5105, 5107, 5110, 5112, 5127, 5132, 5154, 5168, 5172, 5185,
    5190, 5193, 5191, 5192, 5196, 5200, 5201, 5210, 5219, 5221, 5226, 5231,
    5235, 5241, 5248, 5249, 5260, 5264, 5267, 5285, 5287, 5288, 5291, 5297,
    5301, 5303, 5304, 5315, 5321, 5329, 5338, 5339, 5340, 5351, 5350, 5354,
    5358, 5359, 5361, 5364, 5367, 5370, 5371, 5378, 5381, 5395, 5396, 5404,
    5407, 5409, 5425, 5429, 5430, 5435, 5440, 5447, 5453, 5459, 5460, 5463,
    5469, 5470, 5471, 5475, 5477, 5478, 5480, 5485, 5487, 5489, 5490, 5497,
    5502, 5506, 5511, 5526, 5528, 5531, 5535, 5544, 5563, 5570, 5571, 5576,
    5586, 5589, 5600, 5601, 5602, 5603, 5605, 5606, 5616, 5618, 5626, 5634,
    5646, 5649, 5651, 5652, 5660, 5666, 5671, 5670, 5681, 5683, 5685, 5686,
    5695, 5704, 5705, 5708, 5712, 5723, 5724, 5733, 5735, 5744, 5747, 5771,
    5776, 5777, 5778, 5781, 5787, 5788, 5789, 5793, 5794, 5797, 5812, 5820,
    5825, 5824, 5826, 5838, 5839, 5842, 5849, 5854, 5867, 5868, 5879, 5881,
    5883, 5885, 5889, 5892, 5897, 5899, 5901, 5904, 5903, 5908, 5914, 5928,
    5933, 5941, 5943, 5944, 5947, 5948, 5953, 5958, 5961, 5960, 5962, 5967,
    5971, 5972, 5978, 5980, 5984, 5985, 5982, 5986, 5987, 5993, 5997, 6018,
    6020, 6024, 6023, 6028, 6027, 6030, 6031, 6056, 6058, 6070, 6072, 6075,
    6081, 6084, 6092, 6093, 6095, 6098, 6102, 6103, 6104, 6115, 6116, 6117,
    6118, 6129, 6132, 6134, 6141, 6143, 6147, 6149, 6148, 6153, 6155, 6159,
    6163, 6165, 6166, 6168, 6175, 6196, 6200, 6212, 6217, 6220, 6223, 6229,
    6237, 6241, 6243, 6247, 6252, 6254, 6262, 6271, 6281, 6285, 6295, 6299,
    6315, 6318, 6322, 6324, 6334, 6337, 6355, 6378, 6380, 6396, 6406, 6410,
    6415, 6417, 6418, 6431, 6436, 6445, 6446, 6453, 6462, 6461, 6485, 6486,
    6492, 6493, 6498, 6500, 6508, 6510, 6519, 6526, 6527, 6536, 6537, 6546,
    6553, 6554, 6556, 6555, 6561, 6567, 6569, 6580, 6581, 6582, 6588, 6595,
    6596, 6603, 6615, 6616, 6623, 6628, 6629, 6630, 6631, 6636, 6675, 6682,
    6688, 6695, 6698, 6700, 6703, 6705, 6707, 6710, 6712, 6713, 6714, 6723,
    6730, 6742, 6743, 6745, 6746, 6752, 6766, 6770, 6771, 6779, 6783, 6787,
    6789, 6801, 6812, 6815, 6832, 6842, 6855, 6859, 6866, 6868, 6869, 6872,
    6879, 6884, 6896, 6895, 6897, 6905, 6913, 6916, 6920, 6923, 6927, 6930,
    6934, 6945, 6951, 6973, 6978, 6982, 7001, 7012, 7020, 7029, 7032, 7039,
    7056, 7061, 7063, 7064, 7069, 7074, 7106, 7107, 7116, 7121, 7120, 7125,
    7134, 7133, 7137, 7139, 7141, 7142, 7149, 7150, 7152, 7157, 7176, 7178,
    7180, 7188, 7192, 7194, 7193, 7217, 7226, 7227, 7234, 7235, 7236, 7242,
    7254, 7259, 7264, 7292, 7298, 7304, 7306, 7309, 7310, 7314, 7328, 7337,
    7340, 7343, 7342, 7348, 7352, 7371, 7372, 7377, 7387, 7405, 7417, 7420,
    7424, 7426, 7429, 7440, 7446, 7447, 7462, 7469, 7478, 7479, 7488, 7515,
    7517, 7525, 7528, 7534, 7536, 7557, 7564, 7565, 7570, 7581, 7582, 7590,
    7592, 7595, 7597, 7602, 7604, 7613, 7615, 7618, 7619, 7623, 7633, 7635,
    7650, 7652, 7653, 7659, 7665, 7673, 7685, 7708, 7710, 7724, 7730, 7735,
    7736, 7739, 7740, 7744, 7747, 7750, 7751, 7754, 7763, 7773, 7776, 7790,
    7796, 7806, 7822, 7831, 7834, 7844, 7848, 7850, 7852, 7859, 7866, 7869,
    7871, 7873, 7882, 7884, 7891, 7906, 7913, 7920, 7924, 7928, 7936, 7939,
    7942, 7948, 7949, 7950, 7951, 7952, 7955, 7956, 7957, 7963, 7965, 7977,
    7980, 7986, 7990, 7995, 8001, 8028, 8039, 8047, 8060, 8075, 8080, 8079,
    8089, 8093, 8097, 8115, 8123, 8130, 8131, 8135, 8140, 8143, 8146, 8151,
    8162, 8167, 8173, 8181, 8204, 8213, 8225, 8232, 8238, 8252, 8254, 8255,
    8260, 8264, 8278, 8279, 8288, 8301, 8305, 8308, 8309, 8313, 8315, 8316,
    8317, 8322, 8334, 8335, 8353, 8368, 8383, 8387, 8402, 8411, 8413, 8414,
    8417, 8418, 8425, 8430, 8431, 8433, 8447, 8450, 8454, 8465, 8468, 8485,
    8486, 8494, 8499, 8498, 8502, 8518, 8522, 8523, 8538, 8539, 8540, 8541,
    8551, 8556, 8558, 8559, 8560, 8573, 8572, 8571, 8576, 8579, 8582, 8585,
    8597, 8613, 8622, 8628, 8630, 8632, 8634, 8636, 8641, 8644, 8649, 8650,
    8655, 8665, 8667, 8675, 8679, 8684, 8694, 8695, 8698, 8699, 8702, 8709,
    8717, 8720, 8726, 8728, 8747, 8748, 8762, 8773, 8775, 8780, 8781, 8787,
    8789, 8795, 8796, 8797, 8812, 8817, 8820, 8819, 8830, 8834, 8841, 8848,
    8852, 8858, 8860, 8863, 8865, 8872, 8880, 8892, 8905, 8904, 8906, 8911,
    8916, 8923, 8926, 8937, 8939, 8943, 8949, 8959, 8961, 8965, 8969, 8974,
    8976, 8982, 8984, 8988, 8997, 9003, 9008, 9016, 9045, 9064, 9066, 9067,
    9071, 9072, 9076, 9084, 9089, 9098, 9103, 0,
};
