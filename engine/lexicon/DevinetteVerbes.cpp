/*
 * Guesses, from the spelling of a verb form alone, which stem and which numbered conjugation model
 * it could belong to. DevineLemme runs the form through the table of endings, cuts each ending
 * that fits, and lets the rule's group and variant choose the model. For verbs in «er» the variant
 * picks a list of stem alternations, which either names a model or rebuilds the infinitive and
 * asks DevineModele, where lists of verbs come before pairs of letters. Texts are compared byte by
 * byte in Mac Roman, so the accented literals need their _mr suffix. Separately,
 * DevineModeleVerbeUsager asks a deduction function that must first be installed through an atomic
 * pointer; without one it answers false.
 */
#include "engine/lexicon/DevinetteVerbes.h"

#include <atomic>
#include <cstring>
#include <string>

#include "base/bytes/ChainesOctets.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"

// Row order is part of the result: an ending stands before any shorter ending that it ends with
// («erais», «rais», «ais»), so the first rule accepted is the longest that fits. The first number
// is how many bytes to cut, which can be less than the ending's length: «dre» cuts 2 of its 3, so
// «vendre» leaves the stem «vend». The next two are the group and the variant that DevineLemme
// switches on. The rows must number exactly kNbReglesTerminaisons: a row left out would have a
// null ending, which strlen would then read.
const RegleTerminaison kReglesTerminaisons[kNbReglesTerminaisons] = {
    {"dre"_mr, 2, 4, 0, 0x10, 0x01, 0, 0, 0, 0, {0x80, 0x40, 0x60}},       // 0
    {"rir"_mr, 2, 2, 0, 0x10, 0x01, 0, 0, 0, 0, {0x80, 0x00, 0x00}},       // 1
    {"ir"_mr, 2, 3, 0, 0x10, 0x01, 0, 0, 0, 0, {0x80, 0x2C, 0x60}},        // 2
    {"er"_mr, 2, 1, 5, 0x10, 0x01, 0, 0, 0, 0, {0x80, 0x80, 0x80}},        // 3
    {"erais"_mr, 5, 1, 4, 0x04, 0x01, 0, 3, 0, 1, {0x80, 0x00, 0x00}},     // 4
    {"erait"_mr, 5, 1, 4, 0x04, 0x01, 0, 4, 0, 1, {0x80, 0x00, 0x00}},     // 5
    {"erions"_mr, 6, 1, 4, 0x04, 0x01, 0, 1, 0, 2, {0x80, 0x00, 0x00}},    // 6
    {"eriez"_mr, 5, 1, 4, 0x04, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},     // 7
    {"eraient"_mr, 7, 1, 4, 0x04, 0x01, 0, 4, 0, 2, {0x80, 0x00, 0x00}},   // 8
    {"irais"_mr, 5, 3, 0, 0x04, 0x01, 0, 3, 0, 1, {0x80, 0x2C, 0x2C}},     // 9
    {"irait"_mr, 5, 3, 0, 0x04, 0x01, 0, 4, 0, 1, {0x80, 0x00, 0x00}},     // 10
    {"iraient"_mr, 7, 3, 0, 0x04, 0x01, 0, 4, 0, 2, {0x80, 0x00, 0x00}},   // 11
    {"rrais"_mr, 4, 2, 0, 0x04, 0x01, 0, 3, 0, 1, {0x80, 0x2C, 0x2C}},     // 12
    {"rrait"_mr, 4, 2, 0, 0x04, 0x01, 0, 4, 0, 1, {0x80, 0x00, 0x00}},     // 13
    {"rrions"_mr, 5, 2, 0, 0x04, 0x01, 0, 1, 0, 2, {0x80, 0x00, 0x00}},    // 14
    {"rriez"_mr, 4, 2, 0, 0x04, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},     // 15
    {"rraient"_mr, 6, 2, 0, 0x04, 0x01, 0, 4, 0, 2, {0x80, 0x00, 0x00}},   // 16
    {"drais"_mr, 4, 4, 0, 0x04, 0x01, 0, 3, 0, 1, {0x80, 0x00, 0x00}},     // 17
    {"drait"_mr, 4, 4, 0, 0x04, 0x01, 0, 4, 0, 1, {0x80, 0x00, 0x00}},     // 18
    {"drions"_mr, 5, 4, 0, 0x04, 0x01, 0, 1, 0, 2, {0x80, 0x00, 0x00}},    // 19
    {"driez"_mr, 4, 4, 0, 0x04, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},     // 20
    {"draient"_mr, 6, 4, 0, 0x04, 0x01, 0, 4, 0, 2, {0x80, 0x00, 0x00}},   // 21
    {"erai"_mr, 4, 1, 4, 0x01, 0x04, 0, 1, 0, 1, {0x80, 0x00, 0x00}},      // 22
    {"eras"_mr, 4, 1, 4, 0x01, 0x04, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},      // 23
    {"era"_mr, 3, 1, 4, 0x01, 0x04, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},       // 24
    {"erons"_mr, 5, 1, 4, 0x01, 0x04, 0, 1, 0, 2, {0x80, 0x2C, 0x40}},     // 25
    {"erez"_mr, 4, 1, 4, 0x01, 0x04, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 26
    {"eront"_mr, 5, 1, 4, 0x01, 0x04, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 27
    {"irai"_mr, 4, 3, 0, 0x01, 0x04, 0, 1, 0, 1, {0x80, 0x00, 0x00}},      // 28
    {"iras"_mr, 4, 3, 0, 0x01, 0x04, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},      // 29
    {"ira"_mr, 3, 3, 0, 0x01, 0x04, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},       // 30
    {"irons"_mr, 5, 3, 0, 0x01, 0x04, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},     // 31
    {"irez"_mr, 4, 3, 0, 0x01, 0x04, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 32
    {"iront"_mr, 5, 3, 0, 0x01, 0x04, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 33
    {"rrai"_mr, 3, 2, 0, 0x01, 0x04, 0, 1, 0, 1, {0x80, 0x00, 0x00}},      // 34
    {"rras"_mr, 3, 2, 0, 0x01, 0x04, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},      // 35
    {"rra"_mr, 2, 2, 0, 0x01, 0x04, 0, 4, 0, 1, {0x80, 0x00, 0x00}},       // 36
    {"rrons"_mr, 4, 2, 0, 0x01, 0x04, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},     // 37
    {"rrez"_mr, 3, 2, 0, 0x01, 0x04, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 38
    {"rront"_mr, 4, 2, 0, 0x01, 0x04, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 39
    {"drai"_mr, 3, 4, 0, 0x01, 0x04, 0, 1, 0, 1, {0x80, 0x00, 0x00}},      // 40
    {"dras"_mr, 3, 4, 0, 0x01, 0x04, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},      // 41
    {"dra"_mr, 2, 4, 0, 0x01, 0x04, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},       // 42
    {"drons"_mr, 4, 4, 0, 0x01, 0x04, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},     // 43
    {"drez"_mr, 3, 4, 0, 0x01, 0x04, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 44
    {"dront"_mr, 4, 4, 0, 0x01, 0x04, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 45
    {"asse"_mr, 4, 1, 3, 0x02, 0x02, 0, 1, 0, 1, {0x80, 0x60, 0x60}},      // 46
    {"asses"_mr, 5, 1, 3, 0x02, 0x02, 0, 2, 0, 1, {0x80, 0x60, 0x60}},     // 47
    {"ât"_mr, 2, 1, 3, 0x02, 0x02, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},        // 48
    {"assions"_mr, 7, 1, 3, 0x02, 0x02, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},   // 49
    {"assiez"_mr, 6, 1, 3, 0x02, 0x02, 0, 2, 0, 2, {0x80, 0x00, 0x00}},    // 50
    {"assent"_mr, 6, 1, 3, 0x02, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 51
    {"disse"_mr, 4, 4, 0, 0x02, 0x02, 0, 1, 0, 1, {0x80, 0x00, 0x00}},     // 52
    {"disses"_mr, 5, 4, 0, 0x02, 0x02, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},    // 53
    {"dît"_mr, 2, 4, 0, 0x02, 0x02, 0, 4, 0, 1, {0x80, 0x2C, 0x40}},       // 54
    {"dissions"_mr, 7, 4, 0, 0x02, 0x02, 0, 1, 0, 2, {0x80, 0x00, 0x00}},  // 55
    {"dissiez"_mr, 6, 4, 0, 0x02, 0x02, 0, 2, 0, 2, {0x80, 0x00, 0x00}},   // 56
    {"dissent"_mr, 6, 4, 0, 0x02, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},   // 57
    {"isse"_mr, 4, 3, 0, 0x02, 0x03, 0, 5, 0, 1, {0x80, 0x2C, 0x6C}},      // 58
    {"isses"_mr, 5, 3, 0, 0x02, 0x03, 0, 2, 0, 2, {0x80, 0x2C, 0x40}},     // 59
    {"ît"_mr, 2, 3, 0, 0x02, 0x02, 0, 4, 0, 1, {0x80, 0x2C, 0x2C}},        // 60
    {"usse"_mr, 4, 2, 0, 0x02, 0x02, 0, 1, 0, 1, {0x80, 0x2C, 0x40}},      // 61
    {"usses"_mr, 5, 2, 0, 0x02, 0x02, 0, 2, 0, 1, {0x80, 0x00, 0x2C}},     // 62
    {"ût"_mr, 2, 2, 0, 0x02, 0x02, 0, 4, 0, 1, {0x80, 0x2C, 0x2C}},        // 63
    {"ussions"_mr, 7, 2, 0, 0x02, 0x02, 0, 1, 0, 2, {0x80, 0x00, 0x00}},   // 64
    {"ussiez"_mr, 6, 2, 0, 0x02, 0x02, 0, 2, 0, 2, {0x80, 0x00, 0x00}},    // 65
    {"ussent"_mr, 6, 2, 0, 0x02, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 66
    {"issais"_mr, 6, 3, 0, 0x01, 0x02, 0, 3, 0, 1, {0x80, 0x00, 0x00}},    // 67
    {"issait"_mr, 6, 3, 0, 0x01, 0x02, 0, 4, 0, 1, {0x80, 0x00, 0x00}},    // 68
    {"issaient"_mr, 8, 3, 0, 0x01, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},  // 69
    {"dais"_mr, 4, 4, 0, 0x01, 0x02, 0, 3, 0, 1, {0x80, 0x2C, 0x2C}},      // 70
    {"dait"_mr, 4, 4, 0, 0x01, 0x02, 0, 2, 0, 1, {0x80, 0x00, 0x00}},      // 71
    {"daient"_mr, 5, 4, 0, 0x01, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 72
    {"rais"_mr, 3, 2, 0, 0x01, 0x02, 0, 3, 0, 1, {0x80, 0x2C, 0x2C}},      // 73
    {"rait"_mr, 3, 2, 0, 0x01, 0x02, 0, 4, 0, 1, {0x80, 0x2C, 0x40}},      // 74
    {"raient"_mr, 5, 2, 0, 0x01, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 75
    {"ais"_mr, 3, 1, 3, 0x01, 0x02, 0, 3, 0, 1, {0x80, 0x40, 0x2C}},       // 76
    {"ait"_mr, 3, 1, 3, 0x01, 0x02, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},       // 77
    {"aient"_mr, 5, 1, 3, 0x01, 0x02, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 78
    {"âmes"_mr, 4, 1, 3, 0x01, 0x08, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},      // 79
    {"âtes"_mr, 4, 1, 3, 0x01, 0x08, 0, 2, 0, 2, {0x80, 0x00, 0x2C}},      // 80
    {"èrent"_mr, 5, 1, 2, 0x01, 0x08, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 81
    {"dîmes"_mr, 4, 4, 0, 0x01, 0x08, 0, 1, 0, 2, {0x80, 0x00, 0x00}},     // 82
    {"dîtes"_mr, 4, 4, 0, 0x01, 0x08, 0, 2, 0, 2, {0x80, 0x00, 0x00}},     // 83
    {"dirent"_mr, 5, 4, 0, 0x01, 0x08, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 84
    {"îmes"_mr, 4, 3, 0, 0x01, 0x08, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},      // 85
    {"îtes"_mr, 4, 3, 0, 0x01, 0x08, 0, 2, 0, 2, {0x80, 0x00, 0x2C}},      // 86
    {"irent"_mr, 5, 3, 0, 0x01, 0x08, 0, 4, 0, 2, {0x80, 0x00, 0x00}},     // 87
    {"ûmes"_mr, 4, 2, 0, 0x01, 0x08, 0, 1, 0, 2, {0x80, 0x00, 0x2C}},      // 88
    {"ûtes"_mr, 4, 2, 0, 0x01, 0x08, 0, 2, 0, 2, {0x80, 0x00, 0x2C}},      // 89
    {"rurent"_mr, 5, 2, 0, 0x01, 0x08, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 90
    {"dis"_mr, 2, 4, 0, 0x01, 0x08, 0, 3, 0, 1, {0x80, 0x00, 0x2C}},       // 91
    {"dit"_mr, 2, 4, 0, 0x01, 0x08, 0, 4, 0, 1, {0x80, 0x2C, 0x40}},       // 92
    {"ai"_mr, 2, 1, 3, 0x01, 0x08, 0, 1, 0, 1, {0x80, 0x2C, 0x40}},        // 93
    {"as"_mr, 2, 1, 3, 0x01, 0x08, 0, 2, 0, 1, {0x80, 0x00, 0x40}},        // 94
    {"ut"_mr, 2, 2, 0, 0x01, 0x08, 0, 4, 0, 1, {0x80, 0x00, 0x2C}},        // 95
    {"a"_mr, 1, 1, 3, 0x01, 0x08, 0, 4, 0, 1, {0x40, 0x60, 0x80}},         // 96
    {"russé"_mr, 4, 2, 0, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x00, 0x2C}},     // 97
    {"russè"_mr, 4, 2, 0, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x00, 0x2C}},     // 98
    {"dissé"_mr, 4, 4, 0, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x00, 0x00}},     // 99
    {"dissè"_mr, 4, 4, 0, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x00, 0x00}},     // 100
    {"issé"_mr, 4, 3, 0, 0x02, 0x03, 1, 5, 0, 1, {0x40, 0x2C, 0x60}},      // 101
    {"issè"_mr, 4, 3, 0, 0x02, 0x03, 1, 5, 0, 1, {0x40, 0x2C, 0x60}},      // 102
    {"assé"_mr, 4, 1, 8, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x2C, 0x60}},      // 103
    {"assè"_mr, 4, 1, 7, 0x02, 0x02, 1, 1, 0, 1, {0x40, 0x2C, 0x60}},      // 104
    {"è"_mr, 1, 1, 6, 0x01, 0x01, 1, 1, 0, 1, {0x60, 0x60, 0x80}},         // 105
    {"é"_mr, 1, 1, 2, 0x40, 0x00, 1, 0, 1, 1, {0x6C, 0x2C, 0x6C}},         // 106
    {"és"_mr, 2, 1, 2, 0x40, 0x00, 0, 0, 1, 2, {0x6C, 0x2C, 0x6C}},        // 107
    {"ée"_mr, 2, 1, 2, 0x40, 0x00, 0, 0, 2, 1, {0x6C, 0x2C, 0x6C}},        // 108
    {"ées"_mr, 3, 1, 2, 0x40, 0x00, 0, 0, 2, 2, {0x6C, 0x2C, 0x6C}},       // 109
    {"ie"_mr, 2, 3, 0, 0x40, 0x00, 0, 0, 2, 1, {0x40, 0x40, 0x6C}},        // 110
    {"ies"_mr, 3, 3, 0, 0x40, 0x00, 0, 0, 2, 2, {0x40, 0x40, 0x6C}},       // 111
    {"issant"_mr, 6, 3, 0, 0x20, 0x00, 0, 0, 0, 0, {0x6C, 0x6C, 0x2C}},    // 112
    {"ant"_mr, 3, 1, 3, 0x20, 0x00, 0, 0, 0, 0, {0x60, 0x60, 0x60}},       // 113
    {"du"_mr, 1, 4, 0, 0x40, 0x00, 0, 0, 1, 1, {0x80, 0x40, 0x40}},        // 114
    {"dus"_mr, 2, 4, 0, 0x40, 0x00, 0, 0, 1, 2, {0x80, 0x40, 0x40}},       // 115
    {"due"_mr, 2, 4, 0, 0x40, 0x00, 0, 0, 2, 1, {0x80, 0x2C, 0x2C}},       // 116
    {"dues"_mr, 3, 4, 0, 0x40, 0x00, 0, 0, 2, 2, {0x80, 0x2C, 0x2C}},      // 117
    {"u"_mr, 1, 2, 0, 0x40, 0x00, 0, 0, 1, 1, {0x2C, 0x60, 0x80}},         // 118
    {"ue"_mr, 2, 2, 9, 0x40, 0x00, 0, 0, 2, 1, {0x80, 0x40, 0x60}},        // 119
    {"ues"_mr, 3, 2, 9, 0x40, 0x00, 0, 0, 2, 2, {0x80, 0x40, 0x60}},       // 120
    {"issions"_mr, 7, 3, 0, 0x03, 0x03, 0, 1, 0, 2, {0x80, 0x00, 0x6C}},   // 121
    {"issiez"_mr, 6, 3, 0, 0x03, 0x03, 0, 2, 0, 2, {0x80, 0x00, 0x00}},    // 122
    {"issons"_mr, 6, 3, 0, 0x09, 0x01, 0, 1, 0, 2, {0x80, 0x00, 0x60}},    // 123
    {"issez"_mr, 5, 3, 0, 0x09, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},     // 124
    {"issent"_mr, 6, 3, 0, 0x03, 0x03, 0, 4, 0, 2, {0x80, 0x00, 0x00}},    // 125
    {"rions"_mr, 4, 2, 0, 0x03, 0x03, 0, 1, 0, 2, {0x6C, 0x00, 0x60}},     // 126
    {"riez"_mr, 3, 2, 0, 0x03, 0x03, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 127
    {"dions"_mr, 4, 4, 0, 0x03, 0x03, 0, 1, 0, 2, {0x6C, 0x00, 0x2C}},     // 128
    {"diez"_mr, 3, 4, 0, 0x03, 0x03, 0, 2, 0, 2, {0x80, 0x00, 0x00}},      // 129
    {"dons"_mr, 3, 4, 0, 0x09, 0x01, 0, 1, 0, 2, {0x6C, 0x00, 0x60}},      // 130
    {"dez"_mr, 2, 4, 0, 0x09, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},       // 131
    {"dent"_mr, 3, 4, 0, 0x03, 0x01, 0, 4, 0, 2, {0x40, 0x60, 0x6C}},      // 132
    {"ions"_mr, 4, 1, 2, 0x03, 0x03, 0, 1, 0, 2, {0x60, 0x2C, 0x80}},      // 133
    {"iez"_mr, 3, 1, 2, 0x03, 0x03, 0, 2, 0, 2, {0x80, 0x00, 0x00}},       // 134
    {"es"_mr, 2, 1, 1, 0x0B, 0x01, 0, 2, 0, 1, {0x80, 0x80, 0x80}},        // 135
    {"rons"_mr, 3, 2, 0, 0x09, 0x01, 0, 1, 0, 2, {0x60, 0x40, 0x80}},      // 136
    {"rez"_mr, 2, 2, 0, 0x09, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x00}},       // 137
    {"rent"_mr, 3, 2, 0, 0x03, 0x01, 0, 4, 0, 2, {0x6C, 0x60, 0x60}},      // 138
    {"ons"_mr, 3, 1, 3, 0x09, 0x01, 0, 1, 0, 2, {0x80, 0x80, 0x80}},       // 139
    {"ez"_mr, 2, 1, 2, 0x09, 0x01, 0, 2, 0, 2, {0x80, 0x00, 0x2C}},        // 140
    {"ent"_mr, 3, 1, 1, 0x03, 0x01, 0, 4, 0, 2, {0x60, 0x6C, 0x80}},       // 141
    {"is"_mr, 2, 3, 0, 0x49, 0x09, 0, 3, 1, 2, {0x40, 0x6C, 0x80}},        // 142
    {"it"_mr, 2, 3, 0, 0x01, 0x09, 0, 4, 0, 1, {0x40, 0x6C, 0x80}},        // 143
    {"rs"_mr, 1, 2, 0, 0x09, 0x01, 0, 3, 0, 1, {0x2C, 0x80, 0x80}},        // 144
    {"us"_mr, 2, 2, 0, 0x41, 0x08, 0, 3, 0, 2, {0x60, 0x80, 0x80}},        // 145
    {"ds"_mr, 1, 4, 0, 0x09, 0x01, 0, 3, 0, 1, {0x60, 0x80, 0x80}},        // 146
    {"i"_mr, 1, 3, 0, 0x40, 0x00, 0, 0, 0, 1, {0x2C, 0x6C, 0x80}},         // 147
    {"e"_mr, 1, 1, 1, 0x0B, 0x01, 0, 7, 0, 1, {0x2C, 0x80, 0x80}},         // 148
    {"t"_mr, 1, 2, 0, 0x01, 0x01, 0, 4, 0, 1, {0x2C, 0x80, 0x80}},         // 149
};

namespace {

// Verbs whose model is not told by their ending pair.
const char* const kListeB[] = {
    "arceler"_mr,     "agneler"_mr,    "amonceler"_mr,     "anneler"_mr,    "atteler"_mr,    "babbeler"_mr,
    "bateler"_mr,     "bosseler"_mr,   "botteler"_mr,      "bourreler"_mr,  "bretteler"_mr,  "briqueler"_mr,
    "broebeler"_mr,   "broubeler"_mr,  "cadeler"_mr,       "canneler"_mr,   "capeler"_mr,    "carneler"_mr,
    "carreler"_mr,    "chanceler"_mr,  "chapeler"_mr,      "cordeler"_mr,   "craqueler"_mr,  "crételer"_mr,
    "cuveler"_mr,     "débosseler"_mr, "décapeler"_mr,     "décarreler"_mr, "décerveler"_mr, "décheveler"_mr,
    "déficeler"_mr,   "dégraveler"_mr, "démuseler"_mr,     "dénickeler"_mr, "déniveler"_mr,  "denteler"_mr,
    "dépaisseler"_mr, "dépuceler"_mr,  "désensorceler"_mr, "dessemeler"_mr, "dételer"_mr,    "détonneler"_mr,
    "ébiseler"_mr,    "échampeler"_mr, "écheler"_mr,       "écheveler"_mr,  "embotteler"_mr, "emmanteler"_mr,
    "emmuseler"_mr,   "empenneler"_mr, "enchanteler"_mr,   "enchâteler"_mr, "engrumeler"_mr, "enjaveler"_mr,
    "ensorceler"_mr,  "épanneler"_mr,  "épeler"_mr,        "étinceler"_mr,  "ficeler"_mr,    "fuseler"_mr,
    "gratteler"_mr,   "graveler"_mr,   "greneler"_mr,      "griveler"_mr,   "grommeler"_mr,  "grumeler"_mr,
    "javeler"_mr,     "jumeler"_mr,    "morceler"_mr,      "museler"_mr,    "nickeler"_mr,   "niveler"_mr,
    "oiseler"_mr,     "paisseler"_mr,  "panteler"_mr,      "pommeler"_mr,   "râteler"_mr,    "ratteler"_mr,
    "réatteler"_mr,   "recarreler"_mr, "reficeler"_mr,     "renouveler"_mr, "ressemeler"_mr, "rousseler"_mr,
    "ruisseler"_mr,   "sauteler"_mr,   "taveler"_mr,       "tireler"_mr,    "tonneler"_mr};
// These win over the pair «et», which alone gives 31: «cacheter» gets 32 from this list, while
// «acheter» ends with none of the entries and stays at 31. Entries are compared with the end of
// the word, so a prefixed verb is found through its base verb.
const char* const kListeC[] = {
    "aiguilleter"_mr, "baleter"_mr,    "banqueter"_mr,   "baqueter"_mr,    "bêcheveter"_mr,  "becqueter"_mr,
    "béqueter"_mr,    "bèqueter"_mr,   "billeter"_mr,    "biqueter"_mr,    "bonneter"_mr,    "bouveter"_mr,
    "breveter"_mr,    "briffeter"_mr,  "briqueter"_mr,   "brocheter"_mr,   "budgeter"_mr,    "buffeter"_mr,
    "cacheter"_mr,    "cafeter"_mr,    "cailleter"_mr,   "caqueter"_mr,    "chevreter"_mr,   "chiqueter"_mr,
    "claqueter"_mr,   "claveter"_mr,   "cliqueter"_mr,   "colleter"_mr,    "coqueter"_mr,    "craqueter"_mr,
    "cureter"_mr,     "décacheter"_mr, "déchiqueter"_mr, "déclaveter"_mr,  "décliqueter"_mr, "décolleter"_mr,
    "démoucheter"_mr, "dépaqueter"_mr, "dériveter"_mr,   "duveter"_mr,     "ébouqueter"_mr,  "écolleter"_mr,
    "écoqueter"_mr,   "embouveter"_mr, "empaqueter"_mr,  "encliqueter"_mr, "encolleter"_mr,  "épinceter"_mr,
    "épousseter"_mr,  "étiqueter"_mr,  "feuilleter"_mr,  "fleureter"_mr,   "galeter"_mr,     "gileter"_mr,
    "gobeter"_mr,     "hoqueter"_mr,   "jarreter"_mr,    "labelliser"_mr,  "langueter"_mr,   "louveter"_mr,
    "mailleter"_mr,   "marqueter"_mr,  "moleter"_mr,     "moucheter"_mr,   "moufeter"_mr,    "mugueter"_mr,
    "museleter"_mr,   "pailleter"_mr,  "paqueter"_mr,    "parqueter"_mr,   "pincet"_mr,      "piqueter"_mr,
    "pocheter"_mr,    "raineter"_mr,   "rebicheter"_mr,  "recacheter"_mr,  "reloqueter"_mr,  "rempaqueter"_mr,
    "riveter"_mr,     "sauveter"_mr,   "saveter"_mr,     "simpleter"_mr,   "soucheter"_mr,   "souffleter"_mr,
    "tacheter"_mr,    "tripleter"_mr,  "valeter"_mr,     "vergeter"_mr,    "vigneter"_mr,    "violeter"_mr,
    "voleter"_mr};
// Matched as a word ending, so «rappeler» is covered too; without this entry the pair «el» would
// give both 29 instead of 42.
const char* const kListeA[] = {"appeler"};
// Both spellings need an entry: «interpeler» would otherwise take 29 from its pair «el», and
// «interpeller», whose pair is «ll», would fall back to the regular model.
const char* const kListeD[] = {"interpeler", "interpeller"};
// Also reaches «rejeter» and «projeter»; the pair «et» would give them 31 instead of 44.
const char* const kListeE[] = {"jeter"};

struct ListeVerbes {
    const char* const* entrees;
    // Taken from the array's type by Liste, so adding a verb to a list needs no count to be
    // updated.
    std::size_t nb;
    int modele;
};
// Takes the array by reference so that its length is deduced; a pointer would lose it.
template <std::size_t N>
constexpr ListeVerbes Liste(const char* const (&entrees)[N], int modele)
{
    return {entrees, N, modele};
}
// The first list with a matching entry gives the model. No entry here ends with an entry of
// another list, so the order has no effect at present; a new short entry could catch longer verbs
// of a later list and would make the order matter.
const ListeVerbes kListesVerbes[] = {Liste(kListeA, 42), Liste(kListeB, 30), Liste(kListeC, 32), Liste(kListeD, 55),
                                     Liste(kListeE, 44)};

struct PaireModele {
    // Exactly two bytes are read, so an accented letter must be the single byte of Mac Roman; in
    // UTF-8 the second byte compared would still belong to the accent's letter.
    const char* paire;
    int modele;
};
// The pair is the two letters before the final «er» of an infinitive: «céder» has «éd» and gets
// 47, «lever» has «ev» and gets 73. A pair that is not listed means the regular model.
const PaireModele kPairesFinales[] = {
    {"el", 29},    {"et", 31},    {"éc"_mr, 46}, {"ec", 34},    {"éd"_mr, 47}, {"ed", 64},
    {"éf"_mr, 48}, {"ég"_mr, 49}, {"éj"_mr, 50}, {"ej", 65},    {"ék"_mr, 51}, {"ek", 66},
    {"él"_mr, 52}, {"ém"_mr, 53}, {"em", 67},    {"én"_mr, 54}, {"en", 68},    {"ép"_mr, 55},
    {"ep", 69},    {"éq"_mr, 56}, {"eq", 70},    {"ér"_mr, 57}, {"er", 71},    {"és"_mr, 58},
    {"es", 72},    {"ét"_mr, 59}, {"év"_mr, 60}, {"ev", 73},    {"éx"_mr, 61},
};

// How a stem alternation case gives its model.
enum class Devine : uint8_t {
    Fixe,          // the case's own model
    // Undoes a doubled consonant: «appell» less one character plus «er» is «appeler», which the
    // verb lists know (42).
    SansUnEr,      // DevineModele(stem less one character, "er")
    // Drops the è along with the l, because the infinitive has a plain e: «gèl» less two
    // characters plus «eler» is «geler», whose pair «el» gives 29.
    SansDeuxEler,  // DevineModele(stem less two characters, "eler")
    SansDeuxEter,  // DevineModele(stem less two characters, "eter")
    // The stem is already spelled as in the infinitive: «jet» from «jetons» becomes «jeter», which
    // gives 44.
    RadicalEr,     // DevineModele(stem, "er")
};

// One line of a variant's list: what a stem ending says about the model, and how the stem of the
// infinitive is spelled. Within a list the first match wins, so a motif must come before any
// shorter motif that it ends with. For «protège» the stem «protèg» has to meet «èg» (49, rewritten
// as «ég») before the bare «g», which would give 36 and leave the è in place.
struct CasAlternance {
    const char* motif;  // ending of the stem
    int modele;
    Devine devine;
    // At most 3 in these lists; DevineLemme copies that many of the stem's last bytes into the
    // lemma's text.
    int8_t garde;       // characters of the stem kept (0: none)
    int8_t remplace;    // characters replaced (alternation when > 0 or texte set)
    // Null and empty differ: "" is an alternation that only removes characters, as for «mangeons»,
    // where the stem «mange» loses its e and becomes «mang».
    const char* texte;  // replacement, or null
    bool effaceSecond;  // a doubled consonant: the second flag is cleared
    bool ignore;        // the rule is skipped
};

// A case with a fixed model whose stem is left as it is; garde says how many of its last
// characters are reported as kept.
constexpr CasAlternance M(const char* motif, int modele, int garde = 0)
{
    return {motif, modele, Devine::Fixe, static_cast<int8_t>(garde), 0, nullptr, false, false};
}
// A case where the stem is respelled: the last `remplace` characters give way to `texte`. The kept
// count stays 0 here since AppliqueCas sets it from the length of the text.
constexpr CasAlternance A(const char* motif, int modele, int remplace, const char* texte, Devine devine = Devine::Fixe,
                          bool effaceSecond = false)
{
    return {motif, modele, devine, 0, static_cast<int8_t>(remplace), texte, effaceSecond, false};
}
// The model 0 is only a filler: with any value of Devine other than Fixe, AppliqueCas takes the
// model from DevineModele.
constexpr CasAlternance D(const char* motif, Devine devine, int garde)
{
    return {motif, 0, devine, static_cast<int8_t>(garde), 0, nullptr, false, false};
}
// Marks a spelling that the ending excludes. Before a or o a verb in «cer» is written with ç and
// one in «ger» with ge, so «placons» is refused under «ons»; before e or i the ç is refused in the
// same way.
constexpr CasAlternance Ignore(const char* motif)
{
    return {motif, 0, Devine::Fixe, 0, 0, nullptr, false, true};
}

// Variant 1: present forms in e, es, ent.
const CasAlternance kVariante1[] = {
    A("ett", 0, 3, "et", Devine::SansUnEr, true),
    A("èvr"_mr, 41, 3, "evr"),
    A("ègu"_mr, 38, 3, "égu"_mr),
    A("èqu"_mr, 37, 3, "équ"_mr),
    A("èch"_mr, 35, 3, "éch"_mr),
    A("ell", 0, 3, "el", Devine::SansUnEr, true),
    A("ui", 40, 1, "y"),
    A("oi", 39, 1, "y"),
    A("èb"_mr, 45, 2, "éb"_mr),
    A("èc"_mr, 46, 2, "éc"_mr),
    A("èd"_mr, 47, 2, "éd"_mr),
    A("èf"_mr, 48, 2, "éf"_mr),
    A("èg"_mr, 49, 2, "ég"_mr),
    A("èj"_mr, 50, 2, "éj"_mr),
    A("èk"_mr, 51, 2, "ék"_mr),
    A("èl"_mr, 0, 2, "el", Devine::SansDeuxEler),
    A("èm"_mr, 53, 2, "ém"_mr),
    A("èn"_mr, 54, 2, "én"_mr),
    A("èp"_mr, 55, 2, "ép"_mr),
    A("èq"_mr, 56, 2, "éq"_mr),
    A("èr"_mr, 57, 2, "ér"_mr),
    A("ès"_mr, 58, 2, "és"_mr),
    A("èt"_mr, 0, 2, "et", Devine::SansDeuxEter),
    A("èv"_mr, 60, 2, "év"_mr),
    A("èx"_mr, 61, 2, "éx"_mr),
    A("èz"_mr, 62, 2, "éz"_mr),
    M("g", 36),
    M("c", 33, 1),
};

// Stems in é or e + consonant that keep their two last characters.
#define ELVORIN_GARDE_E_AIGU                                                                                          \
    M("éd"_mr, 47, 2), M("éf"_mr, 48, 2), M("éj"_mr, 50, 2), M("ék"_mr, 51, 2), M("él"_mr, 52, 2), M("ém"_mr, 53, 2), \
        M("én"_mr, 54, 2), M("ép"_mr, 55, 2), M("éq"_mr, 56, 2), M("ér"_mr, 57, 2), M("és"_mr, 58, 2),                \
        M("ét"_mr, 59, 2), M("év"_mr, 60, 2), M("éx"_mr, 61, 2), M("éz"_mr, 62, 2)

// Variant 2: forms in èrent, é, és, ée, ées, ions, iez, ez.
const CasAlternance kVariante2[] = {
    M("evr", 41, 3),
    M("égu"_mr, 38, 3),
    M("équ"_mr, 37, 3),
    M("éch"_mr, 35, 3),
    M("uy", 40, 1),
    M("oy", 39, 1),
    M("éb"_mr, 45, 2),
    M("éc"_mr, 46, 2),
    M("éd"_mr, 47, 2),
    M("éf"_mr, 48, 2),
    M("ég"_mr, 49, 2),
    M("éj"_mr, 50, 2),
    M("ék"_mr, 51, 2),
    M("él"_mr, 52, 2),
    M("ém"_mr, 53, 2),
    M("én"_mr, 54, 2),
    M("ép"_mr, 55, 2),
    M("éq"_mr, 56, 2),
    M("ér"_mr, 57, 2),
    M("és"_mr, 58, 2),
    M("ét"_mr, 59, 2),
    M("év"_mr, 60, 2),
    M("éx"_mr, 61, 2),
    M("éz"_mr, 62, 2),
    M("eb", 63, 2),
    M("ec", 34, 2),
    M("ed", 64, 2),
    M("ej", 65, 2),
    M("ek", 66, 2),
    D("el", Devine::RadicalEr, 2),
    M("em", 67, 2),
    M("en", 68, 2),
    M("ep", 69, 2),
    M("eq", 70, 2),
    M("er", 71, 2),
    M("es", 72, 2),
    D("et", Devine::RadicalEr, 2),
    M("ev", 73, 2),
    M("ez", 74, 2),
    M("g", 36),
    M("c", 33, 1),
    Ignore("ç"_mr),
};

// Variant 4: future and conditional forms in erai, erais ...
const CasAlternance kVariante4[] = {
    A("ett", 0, 3, "et", Devine::SansUnEr, true),
    A("èvr"_mr, 41, 3, "evr"),
    M("égu"_mr, 38, 3),
    M("équ"_mr, 37, 3),
    M("éch"_mr, 35, 3),
    A("ell", 0, 3, "el", Devine::SansUnEr, true),
    A("èc"_mr, 34, 2, "ec"),
    A("èl"_mr, 0, 2, "el", Devine::SansDeuxEler),
    A("èt"_mr, 0, 2, "et", Devine::SansDeuxEter),
    M("éb"_mr, 45, 2),
    M("éc"_mr, 46, 2),
    M("éd"_mr, 47, 2),
    M("éf"_mr, 48, 2),
    M("ég"_mr, 49, 2),
    M("éj"_mr, 50, 2),
    M("ék"_mr, 51, 2),
    M("él"_mr, 52, 2),
    M("ém"_mr, 53, 2),
    M("én"_mr, 54, 2),
    M("ép"_mr, 55, 2),
    M("éq"_mr, 56, 2),
    M("ér"_mr, 57, 2),
    M("és"_mr, 58, 2),
    M("ét"_mr, 59, 2),
    M("év"_mr, 60, 2),
    M("éx"_mr, 61, 2),
    M("éz"_mr, 62, 2),
    M("eb", 63, 2),
    M("ed", 64, 2),
    M("ej", 65, 2),
    M("ek", 66, 2),
    M("em", 67, 2),
    M("en", 68, 2),
    M("ep", 69, 2),
    M("eq", 70, 2),
    M("er", 71, 2),
    M("es", 72, 2),
    M("ev", 73, 2),
    M("ez", 74, 2),
    A("ui", 40, 1, "y"),
    A("oi", 39, 1, "y"),
    M("g", 36),
    M("c", 33, 1),
};

// Variants 3, 7 and 8: forms in asse, ais, ant, ons ...
const CasAlternance kVariante3[] = {
    M("evr", 41, 3),
    M("égu"_mr, 38, 3),
    M("équ"_mr, 37, 3),
    M("éch"_mr, 35, 3),
    A("ége"_mr, 49, 3, "ég"_mr),
    D("et", Devine::RadicalEr, 2),
    D("el", Devine::RadicalEr, 2),
    M("uy", 40, 1),
    M("oy", 39, 1),
    A("eç"_mr, 34, 2, "ec"),
    M("éb"_mr, 45, 2),
    A("éç"_mr, 46, 2, "éc"_mr),
    ELVORIN_GARDE_E_AIGU,
    M("eb", 63, 2),
    M("ed", 64, 2),
    M("ej", 65, 2),
    M("ek", 66, 2),
    M("em", 67, 2),
    M("en", 68, 2),
    M("ep", 69, 2),
    M("eq", 70, 2),
    M("er", 71, 2),
    M("es", 72, 2),
    M("ev", 73, 2),
    M("ez", 74, 2),
    A("ge", 36, 1, ""),
    A("ç"_mr, 33, 1, "c"),
    Ignore("c"),
    Ignore("g"),
};
#undef ELVORIN_GARDE_E_AIGU

// A length that may not turn negative (a negative length would mean "up to
// the NUL").
int Positif(int n)
{
    // The lengths passed here come from stems that matched a motif of at least as many characters
    // as are taken off, so 0 is the lowest value expected; the clamp keeps a future shorter motif
    // from turning into a read up to the NUL.
    return n < 0 ? 0 : n;
}

bool Termine(const char* texte, int longueur, const char* motif)
{
    // Compares literally: the last argument is false, unlike in AppliqueVariante5, whose motifs
    // contain «#».
    return TermineParMotif(texte, longueur, motif, static_cast<int32_t>(std::strlen(motif)), false);
}

// Applies the first case of a variant's list that the stem ends with; false
// when the rule is to be skipped. Without a case the model is 28.
template <std::size_t N>
bool AppliqueCas(const CasAlternance (&cas)[N], const char* radical, int longueurRadical, LemmeDevine& lemme)
{
    for (const CasAlternance& c : cas) {
        if (!Termine(radical, longueurRadical, c.motif)) continue;
        // Returns before the lemma is touched; DevineLemme then drops this rule and goes on to the
        // next ones.
        if (c.ignore) return false;
        // The guesses below work on a rebuilt infinitive, since the verb lists and the pairs of
        // DevineModele hold infinitive spellings and would not recognise a conjugated stem.
        switch (c.devine) {
            case Devine::Fixe: lemme.monModele = c.modele; break;
            case Devine::SansUnEr:
                lemme.monModele = DevineModele(radical, Positif(longueurRadical - 1), "er", 2);
                break;
            case Devine::SansDeuxEler:
                lemme.monModele = DevineModele(radical, Positif(longueurRadical - 2), "eler", 4);
                break;
            case Devine::SansDeuxEter:
                lemme.monModele = DevineModele(radical, Positif(longueurRadical - 2), "eter", 4);
                break;
            case Devine::RadicalEr: lemme.monModele = DevineModele(radical, longueurRadical, "er", 2); break;
        }
        // Happens for the doubled stems «ett» and «ell» only.
        if (c.effaceSecond) lemme.monSecondDrapeau = false;
        // Tests the pointer and not the length, so that the empty replacement of «ge» still counts
        // as an alternation.
        if (c.texte) {
            lemme.monAlternance = true;
            lemme.monNbARemplacer = c.remplace;
            const auto n = static_cast<int32_t>(std::strlen(c.texte));
            // The extra byte is the NUL. The longest replacement in the lists is 3 bytes («evr»,
            // «égu»), so monTexte needs room for 4; a longer text added to a list must be checked
            // against that size.
            std::memcpy(lemme.monTexte, c.texte, static_cast<std::size_t>(n) + 1);
            lemme.monNbGardes = n;
        } else {
            lemme.monNbGardes = c.garde;
        }
        return true;
    }
    // No motif fits, as for «chant» in «chantons»: the stem is regular, which is an answer and not
    // a refusal.
    lemme.monModele = kModeleVerbeRegulier;
    return true;
}

// Variants 5 and 6: infinitives in er and forms in è.
void AppliqueVariante5(const char* radical, int longueurRadical, LemmeDevine& lemme)
{
    // These two patterns come before the tests on c and g, so that a stem they accept is judged on
    // its whole infinitive: the pairs «ec», «éc» and «ég» give 34, 46 and 49, where a bare c or g
    // gives 33 or 36.
    if (TermineParMotif(radical, longueurRadical, "e#", 2, true) ||
        TermineParMotif(radical, longueurRadical, "é#"_mr, 2, true)) {
        lemme.monModele = DevineModele(radical, longueurRadical, "er", 2);
    } else if (longueurRadical > 0 && radical[longueurRadical - 1] == 'c') {
        lemme.monModele = 33;
    } else if (longueurRadical > 0 && radical[longueurRadical - 1] == 'g') {
        // Reached by «manger»: the stem «mang» ends in g, and its pair «ng» is not one that
        // DevineModele knows.
        lemme.monModele = 36;
    } else {
        lemme.monModele = kModeleVerbeRegulier;
    }
}

bool FinitParVoyelle(const char* texte, int longueur)
{
    // An empty stem counts as not ending in a vowel, and the test keeps texte[-1] from being read.
    if (longueur <= 0) return false;
    const unsigned char classe = ClasseCar(texte[longueur - 1]);
    return classe == kClasseMinVoyelle || classe == kClasseMajVoyelle;
}

}  // namespace

// Joins stem and ending into one word and compares its end, first with the verb lists, then with
// the pairs. The ending has to complete an infinitive in «er», or the pair is read at the wrong
// place. A null stem or ending counts as empty, and the answer is always a model, the regular one
// when nothing fits.
int DevineModele(const char* radical, int longueurRadical, const char* terminaison, int longueurTerminaison)
{
    // The word is stem + ending; only its end matters, so a very long word
    // keeps its last characters.
    constexpr int kTailleMot = 256;
    char mot[kTailleMot];
    const int nRadical = radical ? LongueurEffective(radical, longueurRadical) : 0;
    const int nTerminaison = terminaison ? LongueurEffective(terminaison, longueurTerminaison) : 0;
    int n = 0;
    auto ajoute = [&](const char* s, int longueur) {
        for (int i = 0; i < longueur; ++i) {
            // At 255 bytes the first one is dropped to make room, so the buffer slides along the
            // word and its last byte stays free for the NUL. The list entries are far shorter than
            // that, so the answer does not change.
            if (n == kTailleMot - 1) {
                std::memmove(mot, mot + 1, kTailleMot - 2);
                --n;
            }
            mot[n++] = s[i];
        }
    };
    ajoute(radical, nRadical);
    ajoute(terminaison, nTerminaison);
    mot[n] = '\0';

    // The lists must be searched before the pairs, because they hold the exceptions: «jeter» is 44
    // here, but its pair «et» would say 31.
    for (const ListeVerbes& liste : kListesVerbes)
        for (std::size_t i = 0; i < liste.nb; ++i)
            if (Termine(mot, n, liste.entrees[i])) return liste.modele;
    // A pair needs four characters, two before the final «er»; the test also keeps n - 4 from
    // going below the start of the word.
    if (n >= 4) {
        for (const PaireModele& p : kPairesFinales)
            if (mot[n - 4] == p.paire[0] && mot[n - 3] == p.paire[1]) return p.modele;
    }
    return kModeleVerbeRegulier;
}

// Collects the readings of the form, at most one for each rule and in the order of the table.
// `sortie` is filled without a bound, so the caller provides room for as many entries as rules can
// match: kNbReglesTerminaisons is always enough, and 1 is enough with premierSeul. The result is
// true when at least one reading was stored.
bool DevineLemme(const char* forme, int longueur, LemmeDevine* sortie, int& nb, bool premierSeul,
                 bool principalesSeules)
{
    // Set before any return, so the caller can read the count even after a false answer.
    nb = 0;
    if (!forme || !sortie) return false;
    const int n = LongueurEffective(forme, longueur);
    // A quick refusal of short words and of last letters that no rule has. The string lists the
    // last letters of all the endings in the table, so a new ending with another last letter must
    // be added here too, or its rule is never reached. The letters are lower case, as in the
    // endings.
    if (n <= 3 || !std::strchr("aeéèirstuz"_mr, forme[n - 1])) return false;
    for (const RegleTerminaison& regle : kReglesTerminaisons) {
        const int longueurTerminaison = static_cast<int>(std::strlen(regle.terminaison));
        // The form must be longer than the ending itself, so at least one character stands before
        // it. As no rule cuts more than its ending, the stem below is never empty.
        if (longueurTerminaison >= n || !Termine(forme, n, regle.terminaison)) continue;
        // Keeps only the rules whose first weight is 0x80: for «appellera» this keeps «era» and
        // drops «a», whose first weight is 0x40.
        if (principalesSeules && regle.poids[0] != 0x80) continue;
        const int longueurRadical = n - regle.coupe;
        LemmeDevine lemme;
        lemme.maRegle = regle;
        lemme.maLongueurRadical = longueurRadical;
        bool accepte = true;
        // Groups 2, 3 and 4 have one model each (75, 76 and 77); group 1, the verbs in «er», goes
        // to the default branch, where the variant decides. The same stem can come out under two
        // groups: «courir» fits «rir» and then «ir», both with the stem «cour», and yields 75 and
        // then 76.
        switch (regle.groupe) {
            case 2:
                lemme.monModele = 75;
                // Variant 9 is carried by «ue» and «ues». After q or g the u belongs to the
                // consonant, so «marque» is not read as a participle with the stem «marq»; the
                // later rule «e» takes it with the stem «marqu».
                if (regle.variante == 9 && longueurRadical > 0 &&
                    (forme[longueurRadical - 1] == 'q' || forme[longueurRadical - 1] == 'g'))
                    accepte = false;
                break;
            case 3:
                lemme.monModele = 76;
                // 0x10 is the mode of the infinitive rows, which may follow a vowel: «fouir» is
                // accepted with the stem «fou», but for «fouit» the rule «it» is refused and only
                // the rule «t» remains.
                if (FinitParVoyelle(forme, longueurRadical) && regle.modes != 0x10) accepte = false;
                break;
            case 4: lemme.monModele = 77; break;
            default:
                switch (regle.variante) {
                    case 0: lemme.monModele = kModeleVerbeRegulier; break;
                    case 1: accepte = AppliqueCas(kVariante1, forme, longueurRadical, lemme); break;
                    case 2: accepte = AppliqueCas(kVariante2, forme, longueurRadical, lemme); break;
                    case 4: accepte = AppliqueCas(kVariante4, forme, longueurRadical, lemme); break;
                    case 5:
                    case 6:
                        // Variants 5 and 6 share their models; the first flag is what tells the
                        // form in «è» from the infinitive.
                        if (regle.variante == 6) lemme.monPremierDrapeau = false;
                        AppliqueVariante5(forme, longueurRadical, lemme);
                        break;
                    default:  // 3, 7, 8
                        // The endings «assè» (7) and «assé» (8) go through the same cases as
                        // «asse» and differ only in the flag they clear: the first for è, the
                        // second for é.
                        if (regle.variante == 7) lemme.monPremierDrapeau = false;
                        if (regle.variante == 8) lemme.monSecondDrapeau = false;
                        accepte = AppliqueCas(kVariante3, forme, longueurRadical, lemme);
                        break;
                }
                break;
        }
        if (!accepte) continue;
        // Characters kept as they are: the last ones of the stem.
        if (lemme.monNbGardes > 0 && lemme.monTexte[0] == '\0' && lemme.monNbGardes <= longueurRadical) {
            std::memcpy(lemme.monTexte, forme + longueurRadical - lemme.monNbGardes,
                        static_cast<std::size_t>(lemme.monNbGardes));
            lemme.monTexte[lemme.monNbGardes] = '\0';
        }
        // Refused rules have not reached this line, so the entries are contiguous. «appellera»
        // stores «era» first (stem «appell», respelled «appel», model 42), then «a» (stem
        // «appeller», model 71 from its «er»).
        sortie[nb++] = lemme;
        // As longer endings come first in the table, this keeps the longest ending that was
        // accepted.
        if (premierSeul) break;
    }
    return nb > 0;
}

namespace {
// Null until a function is installed; it is shared by the whole process, and a later installation
// replaces the earlier one.
std::atomic<DeductionModeleVerbe> laDeductionModeleVerbe{nullptr};
}

void InstalleDeductionModeleVerbe(DeductionModeleVerbe deduction)
{
    // Release pairs with the acquire in DonneDeductionModeleVerbe: a thread that sees the new
    // pointer also sees what was written before it was installed. Passing null removes the
    // deduction.
    laDeductionModeleVerbe.store(deduction, std::memory_order_release);
}

DeductionModeleVerbe DonneDeductionModeleVerbe()
{
    return laDeductionModeleVerbe.load(std::memory_order_acquire);
}

// Asks the installed deduction for the model of a form. `modele` is written only when the answer
// is true, so the caller's value survives every failure: no deduction, a null or empty form, or a
// reply of kDeductionSansModele.
bool DevineModeleVerbeUsager(const char* forme, int longueur, int& modele)
{
    // Read once into a local, so that the pointer tested is the pointer called even if another
    // thread installs a different one in between.
    const DeductionModeleVerbe deduction = DonneDeductionModeleVerbe();
    if (deduction == nullptr || forme == nullptr) return false;
    // The deduction reads a C string: the form's own bytes, NUL-terminated.
    const std::string mot = longueur < 0 ? std::string(forme) : std::string(forme, static_cast<std::size_t>(longueur));
    // Tested on the copy so that it covers both a length of 0 and an empty C string given with a
    // negative length.
    if (mot.empty()) return false;
    const std::uint8_t reponse = deduction(mot.c_str(), nullptr, 0, nullptr, false, true);
    // This value is a reply and not a model number, so it must be filtered out before it can reach
    // `modele`.
    if (reponse == kDeductionSansModele) return false;
    modele = reponse;
    return true;
}
