/*
 * Answers questions about a word by stepping through the readings that touch it, backwards or
 * forwards, and testing each one found. The short walks follow a single reading per step and stop
 * at the first match or when no neighbour is left. The determiner chain is recursive instead: two
 * functions call each other, one judging a reading and the other looking for what precedes it,
 * with a memo passed along so that a position is searched once. The public chain tests enter this
 * recursion without a memo, and one is created when the first backward search needs it.
 */
#include "engine/predicates/mots/ParcoursVoisins.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

namespace {

const Mot* Precedent(const Mot* mot, Analex::PredicatMot test)
{
    return ChercheLecturePrecedente(mot, test, false);
}

// With saute true, readings of kind 1 to 5 are passed over; by default they can be found like the
// others.
const Mot* Suivant(const Mot* mot, Analex::PredicatMot test, bool saute = false)
{
    return ChercheLectureSuivante(mot, test, saute);
}

// --- The chain of determiners and numbers ---

// What one call of a chain walker has settled: for each end position,
// whether a previous word ending there carries the chain on. A position is
// marked "no" while it is being settled, so that a walk never comes back
// to it. The memo lives as long as the call.
class MemoChaine {
public:
    // kInconnu must stay 0: the array is value-initialised, so a fresh memo reads as unknown at
    // each position without being filled.
    static constexpr uint8_t kInconnu = 0;
    static constexpr uint8_t kNon = 1;
    static constexpr uint8_t kOui = 2;

    uint8_t Donne(int32_t position) const
    {
        // Positions 0 to 127 use the fixed array and need no allocation; later ones go to the
        // vector, shifted by 128. A negative position must not come here, which ChaineAvant
        // ensures by returning first for 0 or less.
        if (position < static_cast<int32_t>(mesEtats.size())) return mesEtats[static_cast<std::size_t>(position)];
        const std::size_t i = static_cast<std::size_t>(position) - mesEtats.size();
        return i < mesAutres.size() ? mesAutres[i] : kInconnu;
    }
    void Mets(int32_t position, uint8_t etat)
    {
        if (position < static_cast<int32_t>(mesEtats.size())) {
            mesEtats[static_cast<std::size_t>(position)] = etat;
            return;
        }
        const std::size_t i = static_cast<std::size_t>(position) - mesEtats.size();
        // The vector grows only on a write. Writing position 130 gives index 2, so it is resized
        // to 3 entries and those for 128 and 129 read as unknown.
        if (i >= mesAutres.size()) mesAutres.resize(i + 1, kInconnu);
        mesAutres[i] = etat;
    }

private:
    std::array<uint8_t, 128> mesEtats{};
    std::vector<uint8_t> mesAutres;
};

bool EnChaine(const Mot* mot, bool enChaine, MemoChaine* memo);
bool PrecedentDeChaine(const Mot* mot, MemoChaine* memo);

// Adapts the recursion to the search callback: the memo travels through the untyped argument, so
// it must be a MemoChaine that outlives the search.
bool PrecedentDeChaineSelonMemo(Mot* candidat, void* memo)
{
    return PrecedentDeChaine(candidat, static_cast<MemoChaine*>(memo));
}

// A previous word of the word passes MotPrecedentDeChaineDeterminant: the
// answer depends on the position where the word starts only, and each
// position is searched once per call.
bool ChaineAvant(const Mot* mot, MemoChaine& memo)
{
    const int32_t position = mot->DonneDebut();
    // Nothing can precede the first token, so a run made only of numbers back to the sentence
    // start does not count as a chain.
    if (position <= 0) return false;
    const uint8_t etat = memo.Donne(position);
    if (etat != MemoChaine::kInconnu) return etat == MemoChaine::kOui;
    // This provisional "no" has to be written before the search, because the search can recurse
    // into ChaineAvant with the same memo. Example: a number starts at 2, another covers 1 to 2,
    // and an accepted determiner covers 0 to 1. Position 2 is set to no, then position 1; the
    // determiner turns 1 into yes, and then 2 into yes.
    memo.Mets(position, MemoChaine::kNon);
    const bool oui = ChercheLecturePrecedenteAvec(mot, &PrecedentDeChaineSelonMemo, &memo, false) != nullptr;
    memo.Mets(position, oui ? MemoChaine::kOui : MemoChaine::kNon);
    return oui;
}

bool EnChaine(const Mot* mot, bool enChaine, MemoChaine* memo)
{
    if (mot == nullptr) return false;
    if (mot->EstCategorie(62, false) || mot->EstCategorie(61, false)) return true;
    // When such a pronoun does follow, the reading is not refused yet: the tests below can still
    // accept it.
    if (mot->EstCategorie(63, false) && Suivant(mot, &Rappel<&MotEstPronomDemonstratif119>) == nullptr) return true;
    if (mot->EstCategorie(6, false) && Precedent(mot, &Rappel<&MotEstDeterminant55_57_58_59>) != nullptr) return true;
    // An ordinal, else a number: both continue the chain in the same way.
    if (!MotEstNumeralOrdinal73Ou75Ou74(mot) && !MotEstNumeralCardinalOuNombre71(mot)) return false;
    // Without enChaine the number or ordinal is enough by itself. With it, something before the
    // word must carry the chain, and that is the only case that searches backwards recursively.
    if (!enChaine) return true;
    if (memo != nullptr) return ChaineAvant(mot, *memo);
    // Only the outermost call gets here; the recursion below it receives the address of this local
    // memo, which therefore covers the whole walk and ends with it.
    MemoChaine propre;
    return ChaineAvant(mot, propre);
}

bool PrecedentDeChaine(const Mot* mot, MemoChaine* memo)
{
    if (mot == nullptr || mot->ANiveau1A4()) return false;
    // The tests run from the reading's own trait to the neighbour search, so a determiner without
    // trait 1066 costs no search. One that has the trait, is no strict boundary and stands before
    // a verb form falls through to EnChaine.
    if (mot->EstCategorie(53, false) && (!mot->ATrait(1066) || MotEstFrontiereStricte(mot) ||
                                         Suivant(mot, &Rappel<&EstVerbeAuxiliaireOuParticipe>) == nullptr))
        return true;
    return EnChaine(mot, true, memo);
}

}  // namespace

bool MotEnDebutOuPrecedeDeCoupure(const Mot* mot)
{
    if (mot == nullptr) return false;
    // The first word of a sentence is settled without another reading.
    if (mot->SuitDebutOuMarque()) return true;
    static constexpr Analex::PredicatMot kCoupures[] = {
        &Rappel<&MotEstVirgule>,
        &Rappel<&MotEstConjonctionDeCoordination168>,
        &Rappel<&MotEstPreposition4_5_6_8>,
        &Rappel<&MotEstLexie110>,
        &Rappel<&MotEstVerbeOuParticipeHorsTraits1223a1227>,
        &Rappel<&MotEstLexie752>,
        &Rappel<&MotEstLexie278>,
        &Rappel<&MotATrait2133>,
        &Rappel<&MotEstConjonctionDeCoordination>,
        &Rappel<&MotEstAdverbe35ATrait1016>,
        &Rappel<&MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278>,
        &Rappel<&MotEstPreposition6SuiviLexie446>,
    };
    // Each test restarts from the word itself, so different readings ending at the same place can
    // answer for different tests. Up to twelve searches are made, and the first success ends them.
    for (Analex::PredicatMot coupure : kCoupures)
        if (Precedent(mot, coupure) != nullptr) return true;
    return false;
}

bool MotEstOuSuitFormeVerbaleTrait2148(const Mot* mot)
{
    if (mot == nullptr) return false;
    // Every word of the walk is in the word's sentence: its analyser is
    // asked for once.
    const Analex* analex = AnalexDe(mot);
    const auto qualifie = [analex](const Mot* m) {
        // For a noun, the other readings at its token are looked at as well, since the walk below
        // picks only one reading per step and could have picked the noun instead of the verb form.
        // Without an analyser only the reading itself is tested.
        return MotEstFormeVerbaleTrait2148(m) ||
               (analex != nullptr && m->EstCategorie(45, false) &&
                analex->ChercheAutreLecture(m, &Rappel<&MotEstFormeVerbaleTrait2148>, nullptr, false) != nullptr);
    };
    if (qualifie(mot)) return true;
    if (analex == nullptr) return false;
    const Mot* courant = mot;
    for (int rang = 1; rang <= 5; ++rang) {
        // The test accepts whatever comes first, so the walk follows one path and does not return
        // to try another reading that ends at the same place.
        courant = analex->ChercheMotPrecedent(courant, &Rappel<&ToujoursVraiMot>, nullptr, false);
        if (courant == nullptr) return false;
        if (qualifie(courant)) return true;
    }
    return false;
}

bool MotEstOuSuitAuxiliaireProche(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstAuxiliaire206HorsSorte1a4(mot)) return true;
    const Mot* courant = mot;
    for (int rang = 1; rang <= 4; ++rang) {
        courant = Precedent(courant, &Rappel<&ToujoursVraiMot>);
        if (courant == nullptr) return false;
        // Distance decides the test. An auxiliary found at rank 3 that passes only the first test
        // does not stop the walk, which goes on to rank 4 and then gives false if nothing matches
        // there.
        bool (*test)(const Mot*) = rang <= 2 ? &MotEstAuxiliaire206HorsSorte1a4 : &MotEstLexie110AuxiliaireHorsSorte1a4;
        if (test(courant)) return true;
    }
    return false;
}

bool MotDebutSuiteDeterminantIndefiniLexie447(const Mot* mot)
{
    if (!MotEstDeterminant1066PlurielBis(mot) && !MotEstDeterminant1066Marque2(mot)) return false;
    const Mot* pronom = Suivant(mot, &Rappel<&MotEstPronomIndefini134>, true);
    if (pronom == nullptr) return false;
    const Mot* preposition = Suivant(pronom, &Rappel<&MotEstPreposition6HorsSorte1a4>, true);
    if (preposition == nullptr) return false;
    const Mot* determinant = Suivant(preposition, &Rappel<&MotEstDeterminant1066PlurielBis>, true);
    // The second form is tried only when the first finds nothing. Once a determiner is chosen it
    // is kept: if lexeme 447 does not follow it, the other form is not searched.
    if (determinant == nullptr) determinant = Suivant(preposition, &Rappel<&MotEstDeterminant1066Marque2>, true);
    return determinant != nullptr && Suivant(determinant, &Rappel<&MotEstLexie447>, true) != nullptr;
}

bool MotEstNombreOuDeterminantSuiviNombre(const Mot* mot)
{
    if (MotEstNumeralCardinalOuNombre71(mot)) return true;
    if (!MotEstDeterminant1066(mot)) return false;
    // The number condition applies to the noun with trait 1166 alone; a fraction after the
    // determiner is accepted whatever the determiner's number.
    if ((Suivant(mot, &Rappel<&MotEstNomATrait1166>) != nullptr && mot->DonneNombre() == 1) ||
        Suivant(mot, &Rappel<&MotEstFraction86>) != nullptr)
        return true;
    const Mot* nombre = Suivant(mot, &Rappel<&MotEstNumeralCardinalOuNombre71>);
    // The noun is searched from the end of the number just found, not from the determiner, so the
    // three words must follow one another.
    if (nombre != nullptr && Suivant(nombre, &Rappel<&MotEstNomATrait1166>) != nullptr) return true;
    return Suivant(mot, &Rappel<&MotEstNumeralOrdinal73Ou75>) != nullptr;
}

bool MotEstDeterminantOuNumeralEnChaine(const Mot* mot, bool enChaine)
{
    return EnChaine(mot, enChaine, nullptr);
}

bool MotPrecedentDeChaineDeterminant(const Mot* mot)
{
    return PrecedentDeChaine(mot, nullptr);
}

bool MotEstDeterminantOuChaine(const Mot* mot)
{
    if (mot == nullptr || mot->ANiveau1A4()) return false;
    // A determiner with both trait 1066 and mark 4 is not refused outright; it still goes through
    // the chain tests, where a number or ordinal needs nothing before it.
    if (mot->EstCategorie(53, false) && !(mot->ATrait(1066) && mot->AEtatBit4())) return true;
    return EnChaine(mot, false, nullptr);
}

bool MotEstHeureOuParentheseApresHeure(const Mot* mot)
{
    if (MotEstHeureLexie726Trait1416OuSemantique1862_1703(mot)) return true;
    return MotEstParentheseOuvrante(mot) && Suivant(mot, &Rappel<&MotEstParentheseFermante>) != nullptr &&
           Precedent(mot, &Rappel<&MotEstHeureLexie726Trait1416OuSemantique1862_1703>) != nullptr;
}

bool MotEstNomPropreOuNomMajusculeOuApresOrdinal(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstCategorie(68, false)) return true;
    if (!mot->EstCategorie(45, false)) return false;
    // A capital settles the matter for a noun. The traits and the ordinal before it are needed
    // only for a noun written without one.
    if (mot->FormeCommenceParMajuscule()) return true;
    return MotEstNomATrait1183Ou1184(mot) && mot->ATrait(1186) &&
           Precedent(mot, &Rappel<&MotEstNumeralOrdinal73Ou75Ou74>) != nullptr;
}

bool MotPronomApresImperatif(const Mot* mot)
{
    if (mot == nullptr) return false;
    if ((mot->EstCategorie(149, false) || mot->EstCategorie(148, false)) &&
        Precedent(mot, &Rappel<&MotEstImperatif>) != nullptr)
        return true;
    // These two searches do not depend on the word's own category, so a pronoun 148 or 149 without
    // an imperative before it can still pass here.
    return Precedent(mot, &Rappel<&MotEstLexie242>) != nullptr ||
           Precedent(mot, &Rappel<&MotEstPronomPersonnel113>) != nullptr;
}

bool MotPronomOuLexieApresImperatif(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstImperatif(mot)) return true;
    const bool pronom = MotEstLexie249Ou365(mot) || mot->EstCategorie(149, false) || MotEstPronomPersonnel150(mot) ||
                        (mot->EstCategorie(148, false) && (mot->DonneNombre() == 2 || mot->AEtatBit2())) ||
                        MotEstLexie233Ou340(mot);
    // The pronoun tests look at the word alone, apart from what the named tests do themselves, and
    // the backward search runs only once one of them has succeeded.
    return pronom && Precedent(mot, &Rappel<&MotEstImperatif>) != nullptr;
}

bool MotMarque4PronomOuLexie(const Mot* mot)
{
    // Mark 4 is required by each route below, so its absence ends the test before the lexemes and
    // categories are compared.
    if (mot == nullptr || !mot->AEtatBit4()) return false;
    if (MotEstLexie202(mot) || MotEstLexie79(mot) || MotEstLexie200Masculin(mot)) return true;
    if (MotEstLexie200Feminin(mot) || MotEstLexie252(mot) || MotEstLexie249Ou365(mot) || MotEstLexie233Ou340(mot))
        return true;
    if ((mot->EstCategorie(122, false) && !mot->AEtatBit2()) || mot->EstCategorie(148, false) ||
        mot->EstCategorie(149, false))
        return true;
    return MotEstPronomPersonnel146Ou150(mot);
}
