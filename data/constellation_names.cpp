// The 88 constellations and the figures of the line list, written by tools/catalog/ from
// data/source/constellations.txt (IAU) and data/source/clines.dat; do not edit.
// Fields and order: data/constellation_names.h.
#include "data/constellation_names.h"

const Constellation CONSTELLATIONS[CONSTELLATION_COUNT] = {
    {"And", "Andromeda", "Andromedae", "Andromeda"},
    {"Ant", "Antlia", "Antliae", "Antlia"},
    {"Aps", "Apus", "Apodis", "Apus"},
    {"Aqr", "Aquarius", "Aquarii", "Aquarius"},
    {"Aql", "Aquila", "Aquilae", "Aquila"},
    {"Ara", "Ara", "Arae", "Ara"},
    {"Ari", "Aries", "Arietis", "Aries"},
    {"Aur", "Auriga", "Aurigae", "Auriga"},
    {"Boo", "Boötes", "Boötis", "Bootes"},
    {"Cae", "Caelum", "Caeli", "Caelum"},
    {"Cam", "Camelopardalis", "Camelopardalis", "Camelopardalis"},
    {"Cnc", "Cancer", "Cancri", "Cancer"},
    {"CVn", "Canes Venatici", "Canum Venaticorum", "Canes Venatici"},
    {"CMa", "Canis Major", "Canis Majoris", "Canis Major"},
    {"CMi", "Canis Minor", "Canis Minoris", "Canis Minor"},
    {"Cap", "Capricornus", "Capricorni", "Capricornus"},
    {"Car", "Carina", "Carinae", "Carina"},
    {"Cas", "Cassiopeia", "Cassiopeiae", "Cassiopeia"},
    {"Cen", "Centaurus", "Centauri", "Centaurus"},
    {"Cep", "Cepheus", "Cephei", "Cepheus"},
    {"Cet", "Cetus", "Ceti", "Cetus"},
    {"Cha", "Chamaeleon", "Chamaeleontis", "Chamaeleon"},
    {"Cir", "Circinus", "Circini", "Circinus"},
    {"Col", "Columba", "Columbae", "Columba"},
    {"Com", "Coma Berenices", "Comae Berenices", "Coma Berenices"},
    {"CrA", "Corona Australis", "Coronae Australis", "Corona Australis"},
    {"CrB", "Corona Borealis", "Coronae Borealis", "Corona Borealis"},
    {"Crv", "Corvus", "Corvi", "Corvus"},
    {"Crt", "Crater", "Crateris", "Crater"},
    {"Cru", "Crux", "Crucis", "Crux"},
    {"Cyg", "Cygnus", "Cygni", "Cygnus"},
    {"Del", "Delphinus", "Delphini", "Delphinus"},
    {"Dor", "Dorado", "Doradus", "Dorado"},
    {"Dra", "Draco", "Draconis", "Draco"},
    {"Equ", "Equuleus", "Equulei", "Equuleus"},
    {"Eri", "Eridanus", "Eridani", "Eridanus"},
    {"For", "Fornax", "Fornacis", "Fornax"},
    {"Gem", "Gemini", "Geminorum", "Gemini"},
    {"Gru", "Grus", "Gruis", "Grus"},
    {"Her", "Hercules", "Herculis", "Hercules"},
    {"Hor", "Horologium", "Horologii", "Horologium"},
    {"Hya", "Hydra", "Hydrae", "Hydra"},
    {"Hyi", "Hydrus", "Hydri", "Hydrus"},
    {"Ind", "Indus", "Indi", "Indus"},
    {"Lac", "Lacerta", "Lacertae", "Lacerta"},
    {"Leo", "Leo", "Leonis", "Leo"},
    {"LMi", "Leo Minor", "Leonis Minoris", "Leo Minor"},
    {"Lep", "Lepus", "Leporis", "Lepus"},
    {"Lib", "Libra", "Librae", "Libra"},
    {"Lup", "Lupus", "Lupi", "Lupus"},
    {"Lyn", "Lynx", "Lyncis", "Lynx"},
    {"Lyr", "Lyra", "Lyrae", "Lyra"},
    {"Men", "Mensa", "Mensae", "Mensa"},
    {"Mic", "Microscopium", "Microscopii", "Microscopium"},
    {"Mon", "Monoceros", "Monocerotis", "Monoceros"},
    {"Mus", "Musca", "Muscae", "Musca"},
    {"Nor", "Norma", "Normae", "Norma"},
    {"Oct", "Octans", "Octantis", "Octans"},
    {"Oph", "Ophiuchus", "Ophiuchi", "Ophiuchus"},
    {"Ori", "Orion", "Orionis", "Orion"},
    {"Pav", "Pavo", "Pavonis", "Pavo"},
    {"Peg", "Pegasus", "Pegasi", "Pegasus"},
    {"Per", "Perseus", "Persei", "Perseus"},
    {"Phe", "Phoenix", "Phoenicis", "Phoenix"},
    {"Pic", "Pictor", "Pictoris", "Pictor"},
    {"Psc", "Pisces", "Piscium", "Pisces"},
    {"PsA", "Piscis Austrinus", "Piscis Austrini", "Piscis Austrinus"},
    {"Pup", "Puppis", "Puppis", "Puppis"},
    {"Pyx", "Pyxis", "Pyxidis", "Pyxis"},
    {"Ret", "Reticulum", "Reticuli", "Reticulum"},
    {"Sge", "Sagitta", "Sagittae", "Sagitta"},
    {"Sgr", "Sagittarius", "Sagittarii", "Sagittarius"},
    {"Sco", "Scorpius", "Scorpii", "Scorpius"},
    {"Scl", "Sculptor", "Sculptoris", "Sculptor"},
    {"Sct", "Scutum", "Scuti", "Scutum"},
    {"Ser", "Serpens", "Serpentis", "Serpens"},
    {"Sex", "Sextans", "Sextantis", "Sextans"},
    {"Tau", "Taurus", "Tauri", "Taurus"},
    {"Tel", "Telescopium", "Telescopii", "Telescopium"},
    {"Tri", "Triangulum", "Trianguli", "Triangulum"},
    {"TrA", "Triangulum Australe", "Trianguli Australis", "Triangulum Australe"},
    {"Tuc", "Tucana", "Tucanae", "Tucana"},
    {"UMa", "Ursa Major", "Ursae Majoris", "Ursa Major"},
    {"UMi", "Ursa Minor", "Ursae Minoris", "Ursa Minor"},
    {"Vel", "Vela", "Velorum", "Vela"},
    {"Vir", "Virgo", "Virginis", "Virgo"},
    {"Vol", "Volans", "Volantis", "Volans"},
    {"Vul", "Vulpecula", "Vulpeculae", "Vulpecula"},
};

const ConstellationFigure CONSTELLATION_FIGURES[CONSTELLATION_FIGURE_COUNT] = {
    {0, 0, 7},  // Andromeda
    {1, 8, 12},  // Antlia
    {2, 13, 17},  // Apus
    {3, 18, 42},  // Aquarius
    {4, 43, 56},  // Aquila
    {5, 57, 65},  // Ara
    {6, 66, 70},  // Aries
    {7, 71, 80},  // Auriga
    {8, 81, 90},  // Bootes
    {10, 91, 96},  // Camelopardalis
    {11, 97, 104},  // Cancer
    {13, 105, 114},  // Canis Major
    {14, 115, 117},  // Canis Minor
    {15, 118, 132},  // Capricornus
    {16, 133, 141},  // Carina
    {17, 142, 147},  // Cassiopeia
    {18, 148, 166},  // Centaurus
    {19, 167, 173},  // Cepheus
    {20, 174, 190},  // Cetus
    {21, 191, 196},  // Chamaeleon
    {22, 197, 199},  // Circinus
    {23, 200, 209},  // Columba
    {24, 210, 212},  // Coma Berenices
    {25, 213, 219},  // Corona Australis
    {26, 220, 227},  // Corona Borealis
    {27, 228, 234},  // Corvus
    {28, 235, 245},  // Crater
    {29, 246, 251},  // Crux
    {30, 252, 261},  // Cygnus
    {31, 262, 268},  // Delphinus
    {32, 269, 273},  // Dorado
    {33, 274, 291},  // Draco
    {34, 292, 295},  // Equuleus
    {35, 296, 330},  // Eridanus
    {36, 331, 334},  // Fornax
    {37, 335, 351},  // Gemini
    {38, 352, 364},  // Grus
    {39, 365, 387},  // Hercules
    {41, 388, 406},  // Hydra
    {42, 407, 412},  // Hydrus
    {43, 413, 419},  // Indus
    {44, 420, 427},  // Lacerta
    {45, 428, 438},  // Leo
    {46, 439, 442},  // LeoMinor
    {47, 443, 452},  // Lepus
    {48, 453, 460},  // Libra
    {49, 461, 475},  // Lupus
    {50, 476, 482},  // Lynx
    {51, 483, 489},  // Lyra
    {53, 490, 494},  // Microscopium
    {54, 495, 505},  // Monoceros
    {55, 506, 515},  // Musca
    {56, 516, 519},  // Norma
    {57, 520, 522},  // Octans
    {58, 523, 540},  // Ophiuchus
    {59, 541, 563},  // Orion
    {60, 564, 572},  // Pavo
    {61, 573, 591},  // Pegasus
    {62, 592, 607},  // Perseus
    {63, 608, 620},  // Phoenix
    {64, 621, 624},  // Pictor
    {65, 625, 641},  // Pisces
    {66, 642, 649},  // Piscis Austrinus
    {67, 650, 661},  // Puppis
    {68, 662, 665},  // Pyxis
    {69, 666, 673},  // Reticulum
    {70, 674, 680},  // Sagitta
    {71, 681, 710},  // Sagittarius
    {72, 711, 729},  // Scorpius
    {73, 730, 734},  // Sculptor
    {74, 735, 741},  // Scutum
    {75, 742, 750},  // Serpens Caput
    {75, 751, 757},  // Serpens Cauda
    {77, 758, 773},  // Taurus
    {78, 774, 777},  // Telescopium
    {79, 778, 782},  // Triangulum
    {80, 783, 787},  // Triangulum Australe
    {81, 788, 795},  // Tucana
    {82, 796, 827},  // Ursa Major
    {83, 828, 836},  // Ursa Minor
    {84, 837, 848},  // Vela
    {85, 849, 869},  // Virgo
    {86, 870, 875},  // Volans
    {87, 876, 878},  // Vulpecula
};
