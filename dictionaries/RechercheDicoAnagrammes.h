#pragma once
// The anagram search over "Zaduzodu.09.psi": an automaton of anagram keys
// (CleAnagramme) at offset 0, then for each key number the main list's
// numbers of the words written with those letters. The words' records come
// from the main-list search (not owned).
//
// Synchronous, on the caller's thread.

#include <cstdint>
#include <memory>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/io/OptionsAutomate.h"
#include "base/text/UniChemin.h"
#include "dictionaries/RechercheDicoZaduzodu.h"

namespace bdx {

class RechercheDicoAnagrammes {
public:
    // Filter flags, above the automaton's comparison flags.
    static constexpr uint32_t kSeulementCourantes = 0x20;
    static constexpr uint32_t kAvecNomsPropres = 0x40;
    // A longer query answers nothing (the walk of the budgets grows with
    // each letter).
    static constexpr int kNbLettresMax = 25;

    RechercheDicoAnagrammes(const UniChemin& chemin, RechercheDicoZaduzodu* principale);
    virtual ~RechercheDicoAnagrammes();
    RechercheDicoAnagrammes(const RechercheDicoAnagrammes&) = delete;
    RechercheDicoAnagrammes& operator=(const RechercheDicoAnagrammes&) = delete;

    bool EstOuvert() const { return monFichier != nullptr && monAutomate->EstOuvert() && maPrincipale != nullptr; }

    // Appends the visible records of the words written with the query's
    // letters (lowered; its other characters left out) under the budgets of
    // the options: exactly nbLettresAjoutees more letters of any kind, up to
    // nbSuppressionsPermises fewer, ... Proper nouns (68) only with flag 0x40;
    // with 0x20 only records with booleens 0x008. No order (a word found
    // through two keys comes twice); at most `max` records are appended (0:
    // no bound), the first ones in key order, so that a query of jokers
    // alone does not read the forms of every key it reaches.
    virtual void Recherche(const UniChaine& requete, ListeInfoPourFormeDico& sortie, OptionsAutomate options,
                           uint8_t nbVoyellesAjoutees, uint32_t max);

    // The main list's word numbers of a key number; false when the record
    // cannot be read.
    bool LisNumerosDeMots(uint32_t numero, ListeT<uint32_t>& numeros);

private:
    std::unique_ptr<AutomateAcycliqueMin> monAutomate;
    std::unique_ptr<FichierIndexe> monFichier;
    RechercheDicoZaduzodu* maPrincipale;
};

}  // namespace bdx
