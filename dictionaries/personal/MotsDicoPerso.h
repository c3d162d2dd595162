#pragma once
// The person's words read back from the store, in the order the lexicon
// lists them: each its written form as shown, its record as the store
// fills it (kind, category, attributes, state, forms). The caller may read
// more of each engine word (its definition) while it is alive: the engine
// words live in the analyser's pool, so the records keep no pointer to
// them.

#include <functional>
#include <vector>

#include "dictionaries/MotDicoUsager.h"

class Analex;
class DicoUsagerDisque;
class Mot;

using LisChaqueMotPerso = std::function<void(Mot& mot, MotDicoUsager& record)>;

std::vector<MotDicoUsager> LisMotsDicoPerso(Analex& analex, DicoUsagerDisque& dico,
                                            const LisChaqueMotPerso& chaque = {});
