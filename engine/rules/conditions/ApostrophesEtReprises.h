#pragma once
// The apostrophe (function 35: the person addressed, «Paul, viens ici !»),
// the indirect apposition (39) and the pronoun that takes up the subject
// (258: «Paul est-il là ?»).

#include <cstdint>

class SArbre;

// The apostrophe `autre` of the verbal or other head `tete`; `apresVirgule`
// is handed on to the blocking and isolation tests of the apostrophe.
bool VerifieApostropheVerbale(SArbre* tete, SArbre* autre, bool apresVirgule);

// The dependant side of an apostrophe, by the node category of `autre`.
bool VerifieApostrophe(SArbre* tete, SArbre* autre);

// The same two tests for a caller that refuses its pair when they refuse
// (`refusFinal`: its rule refuses, and the candidate's weights and marks go
// with the refused rule): a noun dependant the test of category 303 refuses
// whatever its first steps (Categorie303RefuseeSansLecture) is refused
// without them beside a head that is no interjection of trait 2150. The
// answers are those of the tests above; `refusFinal` false is them.
bool VerifieApostropheVerbaleSelon(SArbre* tete, SArbre* autre, bool apresVirgule, bool refusFinal);
bool VerifieApostropheSelon(SArbre* tete, SArbre* autre, bool refusFinal);
// False asks every noun dependant the test of category 303 as before (true
// by default); the count is the calling thread's refusals made without it.
void MetsNomRefuseAvantEtapes303(bool actif);
uint64_t DonneNbNomsRefusesAvantEtapes303();

// False when VerifieApostrophe refuses `autre` whatever the head: no core
// word, a word of category 71, or a node category it never accepts (51
// other than «cher», 109 other than lexemes 1123 and «vous»). Only reads.
bool ApostrophePeutAccepter(SArbre* autre);

// The pronoun `pronom` takes up `repris`, the subject of `gouverneur`: the
// quoted clause, the pairing of subject and complement, the pronouns of
// lexemes 200 and 79 (the latter only with the settings' region 3), the
// right children of the verb after the subject. Lowers the candidate's
// weight (40, 45, 50 or 85 %).
bool VerifieRepriseDuSujet(SArbre* repris, SArbre* pronom, SArbre* gouverneur);
