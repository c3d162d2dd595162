/*
 * Checks a word's reading against the morphology it had when it was fixed, and lowers its weight
 * for doubtful states and detected errors. EvalueLectureMot takes one snapshot of the current and
 * fixed masks with LisEtat, and the checks by origin, verb form code and lexeme all read that
 * snapshot. It then subtracts the cost that DonnePenaliteDetection gives to each valid detection
 * in the word's two lists. The first refusal ends the evaluation, and the weight may already have
 * been lowered by then, so it means nothing after a false answer.
 */
#include "engine/diagnostics/EvaluationLecture.h"

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/typDetection.h"

// The operations of the word under their names here: the form code of a
// reading is Mot::DonneRang, its origin code Mot::DonneNiveau (a secondary
// code is Mot::ANiveau1A4), the detection mask is recomputed by
// Mot::CalculeDrapeauxDetection, the one-bit mark is state bit 2
// (Mot::AEtatBit2, memorised Mot::AEtatInitialBit2).

namespace {

// The state of a reading: the current masks as the parse left them, and as
// they were when the reading was last fixed.
struct Etat {
    // Modes, tenses, persons, number and gender, in that order, as bit masks: several bits can be
    // set while a reading is still ambiguous. The fields ending in Fige hold the same masks as
    // last fixed.
    uint16_t m, t, p, n, g;
    uint16_t mFige, tFige, pFige, nFige, gFige;
    bool b, bFige;
};

Etat LisEtat(const Mot* mot)
{
    const uint32_t fige = mot->DonneEtatMorphoFige();
    Etat e{};
    e.m = mot->DonneModes();
    e.t = mot->DonneTemps();
    e.p = mot->DonnePersonnes();
    e.n = mot->DonneNombre();
    const uint16_t k = mot->DonneCategorie();
    // Gender is read for these three categories only and stays 0 for the others.
    e.g = k == 205 || k == 207 || k == 208 ? mot->DonneGenre() : 0;
    // The fixed word packs modes in bits 9 to 15, tenses in bits 16 to 19 and persons in bits 20
    // to 25. For example 0x110200 gives mode 1, tense 1 and person 1.
    e.mFige = static_cast<uint16_t>((fige >> 9) & 0x7F);
    e.tFige = static_cast<uint16_t>((fige >> 16) & 0xF);
    e.pFige = static_cast<uint16_t>((fige >> 20) & 0x3F);
    e.nFige = mot->DonneNombreFige();
    e.gFige = mot->DonneGenreFige();
    e.b = mot->AEtatBit2();
    e.bFige = mot->AEtatInitialBit2();
    return e;
}

constexpr bool A(uint16_t masque, uint16_t bits)
{
    // True when at least one of the bits is shared. The checks below mix this with ==, which
    // demands that the mask hold exactly that value and so refuses a reading that is still
    // ambiguous.
    return (masque & bits) != 0;
}

bool EstLexie(Mot* candidat, void* code)
{
    // The lexeme code travels inside the search's context pointer, packed by Code; the pointer is
    // never dereferenced here.
    return candidat->EstLexie(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(code)));
}

void* Code(uintptr_t code)
{
    return reinterpret_cast<void*>(code);
}

uint8_t Produit(uint8_t poids, uint32_t facteur, uint32_t diviseur)
{
    // The product is computed in 32 bits and the division rounds down: a weight of 128 with
    // 108/128 gives 108, and 100 with 3/4 gives 75.
    return static_cast<uint8_t>(static_cast<uint32_t>(poids) * facteur / diviseur);
}

// The memorised-state checks of a reading of a secondary origin (a variant,
// a confusion reading): false refuses.
bool EtatMemoriseTient(const Mot* mot, const Etat& e)
{
    const bool avoir = mot->EstLexie(lexie::avoir);
    const bool etre = mot->EstLexie(lexie::etre);
    // An être or avoir fixed with mode 1, tense 1 and person 4 must keep that mode, tense and
    // number. Person 2 is accepted in place of 4 when the number includes the singular bit.
    if ((etre || avoir) && A(e.mFige, 1) && A(e.tFige, 1) && A(e.pFige, 4)) {
        const bool tient = A(e.m, 1) && A(e.t, 1) && e.n == e.nFige && (A(e.p, 4) || (A(e.p, 2) && A(e.n, 1)));
        // Only avoir in category 206 escapes the refusal, and only when the search through the
        // following words finds a match.
        if (!tient && !(avoir && mot->DonneCategorie() == 206 &&
                        mot->ChercheMotSuivant(&Rappel<&MotEstAvoirPasseSimple3eSingulier>, nullptr) != nullptr))
            return false;
    }
    if (etre && A(e.mFige, 1) && A(e.tFige, 1) && A(e.pFige, 1) && !(A(e.m, 1) && A(e.t, 1) && e.n == e.nFige))
        return false;
    // An avoir fixed in mode 2 or 8 may move between those two modes, or become exactly the
    // combination of mode 1, tense 1, person 1 and number 1 accepted on the refusal line.
    if (avoir && A(e.mFige, 2 | 8) && A(e.tFige, 1) && A(e.nFige, 1)) {
        const bool tient = A(e.m, 2 | 8) && A(e.t, 1) && (A(e.p, 4) || A(e.n, 1));
        if (!tient && !(A(e.m, 1) && A(e.t, 1) && A(e.p, 1) && A(e.n, 1))) return false;
    }
    const uint16_t k = mot->DonneCategorie();
    if (k == 53 && mot->ATrait(1072) && mot->DonneValeurTrait(442) == 4 && A(e.gFige, 1) && A(e.nFige, 1) &&
        !((e.g == 1 && e.n == 1) || e.b))
        return false;
    if ((k == 108 || (k == 53 && (mot->ATrait(1066) || mot->ATrait(1068)))) && e.nFige == 1 && !e.bFige &&
        (e.g != e.gFige || e.n != 1 || e.b))
        return false;
    return true;
}

// The form code of a verb reading against its morphology: false refuses.
bool CodeFormeTient(uint8_t code, const Etat& e, uint8_t classe)
{
    const uint16_t m = e.m, t = e.t, p = e.p, n = e.n;
    // Class 3 verbs have code 9 checked as code 8. A singular with mode 1 and tense 8 satisfies
    // code 9 but is refused for class 3, where mode 1 needs tense 1.
    if (code == 9 && classe == 3) code = 8;
    switch (code) {
        case 1: return m == 16 && t == 1;
        case 2: return m == 32;
        // Codes 3 and 4 ask for a past participle (category 205), which a
        // verb reading is not.
        case 3:
        case 4: return false;
        case 5: return p == 2 && n == 1 && m == 8 && t == 1;
        case 6: return p == 2 && n == 2 && ((t == 1 && (m == 8 || m == 1)) || m == 4);
        case 7: return n == 1 && t == 1 && ((m == 8 && p == 2) || m == 1);
        case 8: return n == 1 && ((m == 1 && t == 1) || (m == 2 && t == 2 && p == 4) || (m == 8 && p == 2));
        case 9: return n == 1 && ((t == 8 && m == 1) || (t == 2 && m == 2 && p == 4));
        case 10: return t == 1 && n == 1 && (m == 1 || (m == 8 && p == 2));
        case 11: return t == 1 && ((m == 1 && p == 4 && n == 2) || (m == 2 && (p == 4 || n == 1)));
        case 12: return p == 1 && n == 2 && m == 2 && t == 1;
        case 13: return p == 2 && n == 2 && m == 2 && t == 1;
        case 14: return p == 1 && n == 2 && (m == 8 || m == 1) && t == 1;
        case 15: return p == 2 && n == 2 && (m == 8 || m == 1) && t == 1;
        case 16: return t == 2 && m == 1 && (p == 4 || (A(p, 1) && n == 1));
        case 17: return p == 1 && n == 2;
        // Codes 17, 18, 20 and 21 are looser than most others: 17 ignores mode and tense, and the
        // other three accept masks that merely contain the bits.
        case 18: return A(t, 1) && ((A(p, 4) && A(m, 1 | 2)) || (n == 1 && A(m, 1 | 2 | 8)));
        case 19: return m == 1 && t == 4 && ((p == 1 && n == 1) || (p == 2 && n == 2));
        case 20:
        case 21: return A(m, 1 | 2 | 8) && A(t, 1) && (n == 1 || A(p, 4));
        // A form code outside the table sets no condition, so the reading holds.
        default: return true;
    }
}

// The checks and weight reductions by lexeme: false refuses.
bool LexiesTiennent(Mot* mot, const Etat& e, uint8_t* poids)
{
    // The rules run one after another and can add up: each reduction applies to the weight left by
    // the previous ones. A refusal can therefore follow a reduction already made.
    const uint16_t k = mot->DonneCategorie();
    // Losing mode 2 or tense 1 is not enough to refuse être here; the search through the preceding
    // words must also find a comma.
    if (mot->EstLexie(lexie::etre) && A(e.mFige, 2) && A(e.tFige, 1) && A(e.pFige, 4) && !(A(e.m, 2) && A(e.t, 1)) &&
        mot->ChercheMotPrecedent(&Rappel<&MotEstVirgule>, nullptr) != nullptr)
        return false;
    if (mot->EstLexie(lexie::vivre) && A(e.mFige, 2) && A(e.tFige, 1) && A(e.nFige, 1) && e.m == 1 && e.n == 1)
        *poids = Produit(*poids, 108, 128);
    if (mot->EstLexie(lexie::plaire) && A(e.mFige, 1) && A(e.tFige, 8) && A(e.pFige, 2) && A(e.nFige, 1) && e.n == 2)
        return false;
    // Fixed as a plural and now read as a singular, this lexeme keeps half its weight: 128 becomes
    // 64.
    if (mot->EstLexie(959) && k == 205 && e.gFige == 1 && e.nFige == 2 && e.n == 1) *poids = Produit(*poids, 1, 2);
    const bool masculinSingulierFige = A(e.gFige, 1) && A(e.nFige, 1);
    if (k == 51 && masculinSingulierFige && e.g == 2 && mot->ChercheAutreLecture(&EstLexie, Code(1051)) != nullptr &&
        mot->ChercheMotPrecedent([](Mot* m, void*) { return m->EstCategorie(157, false); }, nullptr) == nullptr)
        *poids = Produit(*poids, 44, 128);
    if (k == 51 && masculinSingulierFige && (e.n == 2 || e.g == 2) &&
        mot->ChercheAutreLecture(&EstLexie, Code(702)) != nullptr &&
        mot->ChercheMotSuivant(&EstLexie, Code(468)) != nullptr)
        return false;
    // Going from a fixed singular to a plural costs a quarter of the weight, 128 to 96, but only
    // if the word also has a reading as lexeme 642.
    if (k == 151 && A(e.pFige, 4) && e.nFige == 1 && e.n == 2 &&
        mot->ChercheAutreLecture(&EstLexie, Code(642)) != nullptr)
        *poids = Produit(*poids, 3, 4);
    if (mot->EstLexie(193) && A(e.mFige, 2) && A(e.tFige, 1) && e.n == 1 && e.m == 1) return false;
    if ((mot->EstLexie(938) || mot->EstLexie(936)) && masculinSingulierFige) {
        if (e.g == 2) return false;
        if (e.n == 2) *poids = Produit(*poids, 44, 128);
    }
    return true;
}

constexpr int32_t Unites(int32_t pourcent)
{
    // The added unit makes even the smallest percentage count: 1 gives 2 units, 3 gives 4 and 10
    // gives 13.
    return pourcent * 128 / 100 + 1;
}

}  // namespace

int32_t DonnePenaliteDetection(const Mot* mot, uint16_t type, uint8_t gravite, uint8_t extra)
{
    // An extra byte overrides everything else, even gravity 0. It rounds up: 1 gives 2 units, 50
    // gives 64, and 100 gives 128, which brings a neutral weight to 0.
    if (extra != 0) return (extra * 128 + 99) / 100;
    if (gravite == 0 || type > 77) return 0;
    switch (type) {
        case 1:
        case 4:
        case 12:
        case 18:
        case 22:
        case 24:
        case 38:
        case 39:
        case 50:
        case 51:
        case 52:
        case 56:
        case 57:
        case 58:
        case 76:
        case 77: return Unites(1);
        case 21:
        case 26: return Unites(2);
        case 25:
        case 29:
        case 32: return Unites(3);
        // The same detection costs 4 units when the strict level 1 rules are permitted and 13 when
        // they are not.
        case 30: return PermetReglesNiveau1Strict() ? Unites(3) : Unites(10);
        case 63: return Unites(6);
        case 23: return 13;
        case 37:
        case 40:
        case 55: {
            // The dearer costs below concern only category 51 words that also have a present
            // participle reading; the others, and a null word, pay 2 units.
            if (mot == nullptr || mot->DonneCategorie() != 51 ||
                mot->ChercheAutreLecture(&Rappel<&MotEstParticipePresent>, nullptr) == nullptr)
                return Unites(1);
            const Etat e = LisEtat(mot);
            if (!(A(e.gFige, 1) && A(e.nFige, 1))) return Unites(1);
            if (e.g == 2) return Unites(5);
            if (e.n == 2) return Unites(3);
            return Unites(1);
        }
        case 62: {
            if (mot != nullptr && mot->DonneCategorie() == 151) {
                const Etat e = LisEtat(mot);
                // The refusal needs a verb fixed in the singular with mode 2, tense 2 and person
                // 4, now read with the same mode, tense and number but as person 1 or 2 exactly.
                if (e.nFige == 1 && e.mFige == 2 && e.tFige == 2 && e.pFige == 4 && e.m == 2 && e.t == 2 && e.n == 1 &&
                    (e.p == 1 || e.p == 2))
                    return -1;
            }
            return Unites(1);
        }
        default: return 0;
    }
}

bool EvalueLectureMot(Mot* mot, uint8_t* poids)
{
    if (mot == nullptr || poids == nullptr) return false;
    mot->CalculeDrapeauxDetection();
    const Etat e = LisEtat(mot);
    // The comparison with the fixed state concerns secondary origin codes only; other readings may
    // differ from it without being refused here.
    if (mot->ANiveau1A4() && !EtatMemoriseTient(mot, e)) return false;
    if (mot->EstVerbe() && !CodeFormeTient(mot->DonneRang(), e, static_cast<uint8_t>(mot->DonneClasseConjugaison())))
        return false;
    if (!LexiesTiennent(mot, e, poids)) return false;
    for (uint16_t i = 0; i < 2; ++i) {
        // The index both selects the list and tells DetectionEstValide which list the detection
        // came from, so the two uses must stay in step.
        const Liste* liste = mot->DonneListe(i);
        for (const Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* d = static_cast<const typDetection*>(c->donnee);
            if (d == nullptr || !mot->DetectionEstValide(d->monType, i)) continue;
            const int32_t p = DonnePenaliteDetection(mot, d->monType, d->maGravite, d->monOctetRegle);
            // The sign has to be tested before the subtraction, since taking away -1 would raise
            // the weight instead of refusing. The subtraction stops at 0: a weight of 3 with a
            // cost of 4 gives 0, where the byte would otherwise wrap to 255.
            if (p < 0) return false;
            *poids = p >= *poids ? 0 : static_cast<uint8_t>(*poids - p);
        }
    }
    return true;
}
