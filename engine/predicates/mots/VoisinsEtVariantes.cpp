/*
 * Compares a reading with another one, or with its neighbours, to tell agreement variants, measure
 * words, bare nouns, locution starts and usage remarks. The tests work on masks, numbered traits
 * and the text as written, and most neighbour tests hand a predicate to a search and start again
 * from its result. EstVarianteDAccord carries the whole agreement relation, and its five callback
 * forms merely fix its switches. MotEstDeMesure is the one test here that writes to the reading,
 * keeping its answer there for later calls.
 */
#include "engine/predicates/mots/VoisinsEtVariantes.h"

#include <cstring>

#include "base/bytes/Reconnaisseurs.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

namespace {

// The same bit number serves two sets of the reading: whether the answer was computed, and the
// answer itself. All the uses in MotEstDeMesure must stay on one number.
constexpr uint8_t kBitMesure = 32;

bool ATraitRare(const Mot* m)
{
    return m->ATrait(1223) || m->ATrait(1224) || m->ATrait(1227);
}

// The text of both readings as written in the sentence is the same.
bool MemeTexte(const Mot* a, const Mot* b)
{
    int32_t la = 0;
    int32_t lb = 0;
    const char* ta = DonneTexteMot(a, &la);
    const char* tb = DonneTexteMot(b, &lb);
    // Equal lengths are established before memcmp, so it reads no further than either text. Two
    // non-null texts of length 0 count as the same.
    return ta != nullptr && tb != nullptr && la == lb && la >= 0 &&
           std::memcmp(ta, tb, static_cast<std::size_t>(la)) == 0;
}

}  // namespace

bool EstVarianteDAccord(const Mot* c, const Mot* w, bool genre, bool garde, bool exact, bool sorte3)
{
    if (c == nullptr || w == nullptr) return false;
    const char* fc = c->DonneForme();
    const char* fw = w->DonneForme();
    if (fc == nullptr || fw == nullptr || std::strcmp(fc, fw) != 0) return false;
    const uint16_t cc = c->DonneCategorie();
    const uint16_t cw = w->DonneCategorie();
    // The exception runs one way: a noun 45 may be a candidate for a proper noun 68, but a
    // candidate 68 for a word 45 is refused.
    if (cc != cw && !(cw == 68 && cc == 45)) return false;
    if (!sorte3 && c->ANiveau3()) return false;
    // With garde clear, the rare candidate faces two filters. The first holds in gender mode
    // alone; the weight comparison then applies in both modes, and equal weights pass it.
    if (!garde && ATraitRare(c)) {
        if (genre && (!c->ATrait(1227) || DonneReglagesPredicats().auteur.nonFrancophone != 0)) return false;
        if (w->DonnePoids() < c->DonnePoids()) return false;
    }
    // One-way as well: a word with one of these traits accepts a candidate without them.
    if (c->ATrait337A339Ou345() && !w->ATrait337A339Ou345()) return false;
    const uint16_t gc = c->DonneGenre();
    const uint16_t gw = w->DonneGenre();
    // With word gender 3 and candidate gender 1, exact accepts because 3 differs from 1, while the
    // disjoint form refuses because 3 & 1 is 1. Genders 1 and 2 pass both.
    if (genre) return exact ? gw != gc : (gw & gc) == 0;
    // Numbers are compared as whole masks, so 1 against 3 counts as a difference, whereas genders
    // need one common bit.
    if (c->DonneNombre() == w->DonneNombre()) return false;
    return (gw & gc) != 0;
}

bool EstVarianteDAccordGenreExact(const Mot* c, const Mot* w)
{
    // The only form that sets garde, so rare candidates skip both the trait and the weight
    // filters.
    return EstVarianteDAccord(c, w, true, true, true, true);
}

bool EstVarianteDAccordGenreStrict(const Mot* c, const Mot* w)
{
    // Differs from the Disjoint form in its last argument alone: candidates of kind 3 are refused
    // here.
    return EstVarianteDAccord(c, w, true, false, false, false);
}

bool EstVarianteDAccordGenreDisjoint(const Mot* c, const Mot* w)
{
    return EstVarianteDAccord(c, w, true, false, false, true);
}

bool EstVarianteDAccordGenreDifferent(const Mot* c, const Mot* w)
{
    return EstVarianteDAccord(c, w, true, false, true, true);
}

bool EstVarianteDAccordGenre1227(const Mot* c, const Mot* w)
{
    // Trait 1227 is asked of the reference word, not of the candidate. The null test comes first
    // because the trait is read before the relation makes its own check.
    return w != nullptr && w->ATrait(1227) && EstVarianteDAccord(c, w, true, false, true, true);
}

bool CalculeMotEstDeMesure(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->ATraitSemantiqueQualifie(1862, 0)) return true;
    switch (mot->DonneCategorie()) {
        case 69:
        case 71:
        case 86:
        case 91:
        case 134: return true;
        default: break;
    }
    if (mot->ATrait(1421) || mot->ATrait(1416) || mot->ATrait(1082)) return true;
    for (uint16_t lexie : {765, 652, 797, 480, 565})
        if (mot->EstLexie(lexie)) return true;
    return MotEstLexie690Ou583(mot);
}

bool MotEstDeMesure(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->ACalculFait(kBitMesure)) return mot->AIndicateursOctet(kBitMesure);
    const bool valeur = CalculeMotEstDeMesure(mot);
    // The cache is the reading's own, written through the word given.
    Mot* ecrit = const_cast<Mot*>(mot);
    // The value is written before the done flag, so the flag does not announce an answer that is
    // not there yet. The cast requires that the reading was not itself declared const.
    ecrit->MetsValeurCalculee(kBitMesure, valeur);
    ecrit->MetsCalculFait(kBitMesure, true);
    return valeur;
}

bool MotEstNomSansDeterminant(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(45, false)) return false;
    // A determiner or a numeral found before the noun settles the matter, whatever traits it has.
    if (ChercheLecturePrecedente(mot, &Rappel<&MotEstDeterminant>, false) != nullptr ||
        ChercheLecturePrecedente(mot, &Rappel<&MotEstNumeralCardinalOuNombre71>, false) != nullptr ||
        ChercheLecturePrecedente(mot, &Rappel<&MotEstNumeralOrdinal73Ou75Ou74>, false) != nullptr)
        return false;
    if (mot->ATrait(2020) || mot->ATrait(1183) || mot->ATraitSemantique(1701) || mot->ATrait(1206)) return false;
    for (uint16_t lexie : {667, 1065, 926, 831, 830, 1128})
        if (mot->EstLexie(lexie)) return false;
    // Trait 346 does not refuse by itself: the noun goes on when it has at least 3 characters of
    // length, semantic trait 1717, case code 2 and a lexeme form without a space. Missing one of
    // these is enough to refuse it.
    if (mot->ATrait(346)) {
        if (mot->DonneLongueur() < 3 || !mot->ATraitSemantique(1717) || mot->DonneCasse() != 2 ||
            mot->FormeLexieContientEspace())
            return false;
    }
    if (mot->ATrait(1302) || MotEstNomATrait1127Ou1247OuSemantique1711(mot)) return false;
    // These traits decide the answer here: the noun passes exactly when the search finds a reading
    // accepted by MotNomPropreRaisonSocialeOuTraits before it, and the tests below are not
    // reached.
    if (mot->ATraitSemantique(1674) || mot->ATrait(1335) || mot->ATrait(1112) || mot->ATrait(1318) ||
        mot->ATrait(1180) || mot->ATrait(306) || mot->ATrait(303) || mot->ATrait(304))
        return ChercheLecturePrecedente(mot, &Rappel<&MotNomPropreRaisonSocialeOuTraits>, false) != nullptr;
    if ((mot->ATrait(1208) || mot->ATrait(1201)) &&
        ChercheLecturePrecedente(mot, &Rappel<&MotEstDeterminant>, false) != nullptr)
        return false;
    // The lexeme's flag byte 2.
    if (mot->DonneOctetLexie2() != 0 &&
        ChercheLecturePrecedente(mot, &Rappel<&MotEstNom45HorsTraits1223a1227EtLexie926>, false) != nullptr)
        return false;
    // Both conditions are needed to refuse: another reading of category 17 and a conjunction 170
    // after the word, which together may form a locution instead of a noun.
    return !(mot->ExisteAutreLectureDeCategorie(17) &&
             ChercheLectureSuivante(mot, &Rappel<&MotEstConjonctionDeSubordination170>, false) != nullptr);
}

bool SuiviDePrepositionSelonLocution(uint16_t categorie, const Mot* mot)
{
    if (mot == nullptr) return false;
    // The switch only picks the predicate, so one search serves all the categories; a code without
    // a predicate leaves before the search and the null pointer is not used.
    Analex::PredicatMot test = nullptr;
    switch (categorie) {
        case 12:
        case 13: test = &Rappel<&MotEstPreposition5>; break;
        case 14:
        case 15: test = &Rappel<&MotEstPreposition6HorsSorte1a4>; break;
        case 10: test = &Rappel<&MotEstConjonctionDeSubordination171>; break;
        case 16: test = &Rappel<&MotEstLexie257>; break;
        case 17: test = &Rappel<&MotEstConjonctionDeSubordination170>; break;
        default: return false;
    }
    return ChercheLectureSuivante(mot, test, false) != nullptr;
}

bool MotEstDebutDeLocutionComplete(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    // The word's own bare category chooses what must follow. Code 11 lies between the accepted
    // ones and is left out.
    return (c == 10 || (c >= 12 && c <= 17)) && SuiviDePrepositionSelonLocution(c, mot);
}

bool MotApresTrait1280Et1289PuisPronom148(const Mot* mot)
{
    const Mot* avant = ChercheLecturePrecedente(mot, &Rappel<&MotATrait1280Et1289>, false);
    return avant != nullptr && ChercheLecturePrecedente(avant, &Rappel<&MotEstPronomPersonnel148>, false) != nullptr;
}

bool MotSuiviDeVerbePremierePersonnePluriel(const Mot* mot)
{
    if (ChercheLectureSuivante(mot, &Rappel<&MotEstVerbePremierePersonnePluriel>, false) != nullptr) return true;
    // Only the first pronoun found is stepped over, and the verb is then sought from it; the walk
    // does not continue over a second pronoun.
    const Mot* pronom = ChercheLectureSuivante(mot, &Rappel<&MotEstPronomPersonnelOuCategorie108>, true);
    return pronom != nullptr &&
           ChercheLectureSuivante(pronom, &Rappel<&MotEstVerbePremierePersonnePluriel>, false) != nullptr;
}

bool MotEstVerbe2681SuiviDeNom(const Mot* mot)
{
    if (mot == nullptr || !mot->ATrait(2681)) return false;
    // Bits are tested, not whole values: number 3 passes like number 1, and persons 5 passes like
    // persons 4, since a reading may allow several values at once.
    if ((mot->DonneNombre() & 1) == 0 || (mot->DonnePersonnes() & 4) == 0 || (mot->DonneTemps() & 1) == 0 ||
        (mot->DonneModes() & 1) == 0)
        return false;
    if (mot->ExisteAutreLectureDeCategorie(2)) return false;
    const bool autreLecture =
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstNom45HorsTraits1223a1227EtLexie926>, false) != nullptr ||
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstPreposition4_5_6_8>, false) != nullptr ||
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstAdverbe35>, false) != nullptr;
    // A competing reading makes the verb doubtful, and trait 2154 is then demanded as confirmation
    // before the following noun is looked for.
    if (autreLecture && !mot->ATrait(2154)) return false;
    return ChercheLectureSuivante(mot, &Rappel<&MotEstNom45HorsTraitsAMarque4>, false) != nullptr;
}

bool MotsMemeCategorie(const Mot* c, const Mot* w)
{
    return c != nullptr && w != nullptr && c->DonneCategorie() == w->DonneCategorie();
}

bool MotsOntGenreCommun(const Mot* c, const Mot* w)
{
    return c != nullptr && w != nullptr && (c->DonneGenre() & w->DonneGenre()) != 0;
}

bool EstParticipe208DeMemeTexte(const Mot* c, const Mot* w)
{
    return w != nullptr && MotEstParticipePasse208HorsSorteLecture1a4(c) && MemeTexte(c, w);
}

bool EstAdjectif1005Ou1000DeMemeTexte(const Mot* c, const Mot* w)
{
    if (w == nullptr || !MotEstAdjectifATrait1005Ou1000(c)) return false;
    // The refusal has one direction: a reference of kind 1 to 5 does not stop a candidate of
    // another kind.
    if (c->ANiveau1A5() && !w->ANiveau1A5()) return false;
    return MemeTexte(c, w);
}

bool MotEstPuisseOuPuissent(const Mot* mot)
{
    if (mot == nullptr || !mot->EstLexie(lexie::pouvoir)) return false;
    int32_t n = 0;
    const char* t = DonneTexteMot(mot, &n);
    // The two lengths are «p» plus the 5 bytes of "uisse" and «p» plus the 7 bytes of "uissent".
    // The comparison below covers n - 1 bytes, 5 or 7, so it needs no terminator in the text, and
    // "PUISSE" fails at its second letter.
    if (t == nullptr || (n != 6 && n != 8) || (t[0] != 'p' && t[0] != 'P')) return false;
    return std::memcmp(t + 1, n == 6 ? "uisse" : "uissent", static_cast<std::size_t>(n - 1)) == 0;
}

bool MotEstAdresseCourriel(const Mot* mot)
{
    int32_t n = 0;
    const char* t = mot != nullptr ? DonneTexteMot(mot, &n) : nullptr;
    // The text goes as a start and an end one past the last byte, so its length, not a terminator,
    // bounds the check.
    return t != nullptr && n > 0 && EstAdresseCourriel(t, t + n);
}

namespace {

// The first of the four traits that the word has; 0 for none.
uint16_t PremierTraitDe(const Mot* mot, const uint16_t (&traits)[4])
{
    for (uint16_t t : traits)
        if (mot->ATrait(t)) return t;
    return 0;
}

}  // namespace

const char* DonneTexteRemarqueDUsage(const Mot* mot, char* tampon, int32_t capacite)
{
    static constexpr uint16_t kOrdre[4] = {105, 110, 106, 109};
    if (mot == nullptr || tampon == nullptr || capacite < 2) return nullptr;
    const uint16_t trait = PremierTraitDe(mot, kOrdre);
    return trait != 0 ? mot->DonneTexteTrait(trait, tampon, capacite, 2) : nullptr;
}

Mot* DonneMotRemarqueDUsage(const Mot* mot)
{
    static constexpr uint16_t kOrdre[4] = {105, 106, 110, 109};
    if (mot == nullptr) return nullptr;
    const uint16_t trait = PremierTraitDe(mot, kOrdre);
    // The cast is needed to call ChercheMotDeTraitTexte from a const reading and to return a
    // reading the caller may change.
    return trait != 0 ? const_cast<Mot*>(mot)->ChercheMotDeTraitTexte(trait, nullptr, nullptr) : nullptr;
}
