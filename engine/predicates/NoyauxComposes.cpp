/*
 * Answers questions about a node from its head word: category, lexeme, traits and semantic codes,
 * at times combined with a child, another reading of the same span or the author's settings. The
 * functions go through Noyau, or a test that takes the node itself, so that an absent node or head
 * gives a negative answer. Semantic codes are asked through PeutAvoir and PeutAvoirEnSens, except
 * for the 11031 test, which walks the senses of the lexeme against a table built on first use and
 * kept for later calls. The 1750 group test relies on that walk in turn.
 */
#include "engine/predicates/NoyauxComposes.h"

#include "base/containers/TableAscendantsSemantiques.h"
#include "engine/lexicon/Lexie.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "settings/_Reglages.h"

#include <vector>

// The word queries under their names here: Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie, Mot::ATraitSemantiqueDansUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier, SArbre::NoyauAIndicateurs
// is the head word's Mot::AIndicateurs, SArbre::SansFils is
// SArbre::SansFilsSignificatif, Mot::DonneOctetTrait is OctetTraitMot.

namespace {

// Null covers both no node and a node without a head word, so a caller that gets a word back may
// also dereference the node.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool PeutAvoir(const Mot* mot, int code)
{
    // The range is checked before the cast, since 65537 would otherwise wrap to code 1. The word
    // itself must not be null.
    return code >= 0 && code <= 0xFFFF && mot->ATraitSemantiqueQualifie(static_cast<uint16_t>(code), 0);
}

// The 581/582 pair of a code on the head word.
bool PeutAvoirEnSens(const Mot* mot, int code)
{
    // Code 1638 asks for 10739, then 10184. The sums are made in int, so a large code goes out of
    // range and is refused by PeutAvoir instead of wrapping.
    return PeutAvoir(mot, code + 9101) || PeutAvoir(mot, code + 8546);
}

bool AdjectifHorsTraits1223a1227(Mot* mot, void*)
{
    return (mot->EstCategorie(51, false) || mot->EstCategorie(208, false)) &&
           !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}

// The code is a template argument because the callback's context pointer is not used; each code
// gets a function of its own whose address can be passed.
template <uint16_t Semantique>
bool NomASemantique(Mot* mot, void*)
{
    return mot->EstCategorie(45, false) && mot->ATraitSemantique(Semantique);
}

// Fixes the second argument to true, which gives the one-argument form that UnCoordonneSatisfait
// takes.
bool Lexie863SansComplementDroitSingulier(SArbre* noeud)
{
    return NoyauEstLexie863SansComplementDroit(noeud, true);
}

// Which of 11031 (bit 0) and its exclusions (the other bits) a sense
// (qualifier, base) reaches, read from a table of every plain base under the
// three qualifiers (the ancestor tables are fixed, so it is built once).
uint32_t Atteint11031OuExclusion(uint16_t qualificatif, uint16_t base)
{
    // Codes below 0: the 581/582 pair of the code.
    static constexpr int kExclusions[] = {1925, -1925, 1942,  1934,  -1934, 1754,  1536,  1722,  1670,
                                          1948, -1948, 10660, 11020, 11023, 10868, 11033, -1638, -1722};
    const auto calcule = [](uint16_t q, uint16_t b) {
        // 11031 goes in first so that it owns bit 0, which the caller tests apart from the rest.
        std::vector<uint16_t> codes{11031};
        for (int code : kExclusions) {
            if (code > 0) {
                codes.push_back(static_cast<uint16_t>(code));
            } else {
                // A negative code takes two places: 1925 is bit 1, then -1925 gives 11026 at bit 2
                // and 10471 at bit 3. The list makes 24 codes in all (1 + 13 + 2 × 5); it must
                // stay within 32, the width of the mask.
                codes.push_back(static_cast<uint16_t>(-code + 9101));
                codes.push_back(static_cast<uint16_t>(-code + 8546));
            }
        }
        uint32_t bits = 0;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const CodeSemantiqueQualifie c = DecodeCodeSemantique(codes[k]);
            if (EstAncetreQualifie(q, b, c.qualificatif, c.base)) bits |= 1u << k;
        }
        return bits;
    };
    // Initialised once, by the first call that reaches this line. The lambda runs on the spot, so
    // its reference to calcule does not outlive the call.
    static const std::vector<uint32_t> kTable = [&calcule] {
        std::vector<uint32_t> table(3 * kNbTraitsSemantiques);
        // The order of the rows must match the mapping to j below; changing one alone would read
        // the answers of another qualifier.
        const uint16_t qualificatifs[] = {0, 581, 582};
        for (int j = 0; j < 3; ++j)
            for (int b = 0; b < kNbTraitsSemantiques; ++b)
                table[j * kNbTraitsSemantiques + b] =
                    calcule(qualificatifs[j], static_cast<uint16_t>(b + kPremierTraitSemantique));
        return table;
    }();
    const int j = qualificatif == 0 ? 0 : qualificatif == 581 ? 1 : qualificatif == 582 ? 2 : -1;
    // Other qualifiers and bases outside the table are computed directly, which keeps the index
    // below within bounds and gives the same kind of mask.
    if (j < 0 || base < kPremierTraitSemantique || base > kDernierTraitSemantique) return calcule(qualificatif, base);
    return kTable[j * kNbTraitsSemantiques + (base - kPremierTraitSemantique)];
}

}  // namespace

bool NoyauEstAnneeDeHuitCaracteres(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(100, false) && mot->EstNombreDeLongueur(8);
}

bool NoyauAutreLectureAdjectifDeterminant63(SArbre* noeud)
{
    // Noyau is asked first because it also rules out a null node before the member call.
    if (Noyau(noeud) == nullptr || !noeud->AAutreLectureMemeEtendue(&AdjectifHorsTraits1223a1227, nullptr))
        return false;
    const Mot* determinant = Noyau(noeud->DonneFilsGaucheDeFonction(fonction::determinant));
    return determinant != nullptr && determinant->EstCategorie(63, false);
}

bool NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstLexie(lexie::necessaire)) return false;
    // A child 18 that has the wrong lexeme or does not touch the node is no refusal: the child 95
    // is still tried, under the same adjacency condition.
    SArbre* fils = noeud->DonneFilsGaucheDeFonction(18);
    if (Noyau(fils) != nullptr && fils->DonneNoyau()->EstLexie(lexie::siAdverbe) && fils->EstImmediatementAvant(noeud))
        return true;
    fils = noeud->DonneFilsGaucheDeFonction(95);
    return Noyau(fils) != nullptr && fils->DonneNoyau()->EstCategorie(171, false) && fils->EstImmediatementAvant(noeud);
}

bool UnCoordonneEstLexie863SansComplementDroit(SArbre* noeud, SArbre* autre)
{
    // The arguments may come in either order: the first is preferred as the coordination, and the
    // second is tried when the first is not one.
    const bool noeudCoordonne = noeud != nullptr && noeud->EstCoordination();
    SArbre* coordination = noeudCoordonne ? noeud : autre;
    // Only a coordination node has conjuncts to ask.
    if (coordination != nullptr && coordination->EstCoordination() &&
        static_cast<Coordonnant*>(coordination)->UnCoordonneSatisfait(&Lexie863SansComplementDroitSingulier))
        return true;
    // Then the one that was not taken as the coordination is asked. When neither is a
    // coordination, only `noeud` is tested and `autre` has no effect on the answer.
    return NoyauEstLexie863SansComplementDroit(noeudCoordonne ? autre : noeud, true);
}

bool NoyauASemantique1703Ou1717OuAutreLectureNom(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    // The word's own reading is asked first, whatever its category; the other readings over the
    // same span count only as nouns of category 45.
    return mot != nullptr && (mot->ATraitSemantique(1703) || mot->ATraitSemantique(1717) ||
                              noeud->AAutreLectureMemeEtendue(&NomASemantique<1703>, nullptr) ||
                              noeud->AAutreLectureMemeEtendue(&NomASemantique<1717>, nullptr));
}

bool EstNom45ASemantique1703AvecFils110_197_264(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstCategorie(45, false) || !mot->ATraitSemantique(1703)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // A determiner that is neither a cardinal in letters nor flagged with bit 24 does not settle
    // the answer; the quantifier and the left child 264 are still looked at.
    if (determinant != nullptr &&
        (determinant->EstCardinalEnLettres() ||
         (Noyau(determinant) != nullptr && determinant->DonneNoyau()->AIndicateurs(1ULL << 24))))
        return true;
    return noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr ||
           noeud->DonneFilsGaucheDeFonction(264) != nullptr;
}

bool NoyauPeutAvoirSemantiqueEnSens581Ou582(uint16_t code, SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && PeutAvoirEnSens(mot, code);
}

// With `accepte` the exclusions are ignored and the first compatible sense that reaches 11031 is
// enough. Without it the walk must go to the end, because a later sense can still exclude the
// word.
bool NoyauPeutAvoirSemantique11031HorsExclusions(SArbre* noeud, bool accepte)
{
    const Mot* mot = Noyau(noeud);
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    if (lexie == nullptr) return false;
    // One pass over the senses: a sense that reaches an exclusion settles
    // the answer (false), whatever the order of the exclusions; 11031 must be
    // reached by some sense. Each counts only for a sense of the word's
    // gender, as Mot::ATraitSemantiqueQualifie counts it.
    const SememeLexie* sememes = lexie->DonneSememes();
    const int32_t n = lexie->DonneNbSememes();
    bool trouve = false;
    for (int32_t i = 0; sememes != nullptr && i < n; ++i) {
        const SememeLexie& s = sememes[i];
        if (s.monTrait == 0 || !lexie->AccepteSememe(s)) continue;
        // A class of zero or below is read as no qualifier.
        const auto q = static_cast<uint16_t>(s.maClasse > 0 ? s.maClasse : 0);
        const uint32_t atteint = Atteint11031OuExclusion(q, s.monTrait);
        const bool cible = (atteint & 1) != 0;
        // A mask of 5 (bits 0 and 2) reaches both the target and an exclusion; without `accepte`
        // both flags are then true.
        const bool exclu = !accepte && (atteint & ~1u) != 0;
        if (!cible && !exclu) continue;
        // Gender is checked before either flag takes effect, so a sense that does not suit the
        // word's gender can neither accept nor exclude it.
        if (!mot->SemantiqueCompatibleGenre(EncodeCodeSemantique(q, s.monTrait))) continue;
        // Tested before `trouve` is set: a sense that reaches both 11031 and an exclusion
        // excludes.
        if (exclu) return false;
        trouve = true;
        if (accepte) return true;
    }
    return trouve;
}

bool NoyauASemantiqueDeGroupe1750(SArbre* noeud, bool* vu)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (PeutAvoir(mot, 1750)) {
        // Written only when 1750 itself is found, and never reset to false; the caller must
        // initialise it to tell this case from the other codes of the group.
        if (vu != nullptr) *vu = true;
        return true;
    }
    // Called with false, so the exclusions apply to the 11031 test; a word refused there can still
    // pass on one of the codes that follow.
    return NoyauPeutAvoirSemantique11031HorsExclusions(noeud, false) || PeutAvoir(mot, 1480) ||
           mot->ATraitSemantique(1492) || mot->ATraitSemantique(1624) || mot->ATraitSemantique(1601) ||
           mot->ATraitSemantique(1622) || PeutAvoir(mot, 1890) || PeutAvoir(mot, 10991);
}

bool IntroducteurLexie166NonDetermineSemantique1695(SArbre* noeud)
{
    return Noyau(noeud) != nullptr && noeud->IntroducteurEstLexie(lexie::enPreposition) && !noeud->ADeterminant() &&
           noeud->DonneNoyau()->ATraitSemantique(1695);
}

bool IntroducteurLexie263Semantique1862NonDetermine(SArbre* noeud)
{
    return Noyau(noeud) != nullptr && noeud->IntroducteurEstLexie(lexie::par) &&
           noeud->DonneNoyau()->ATraitSemantique(1862) && !noeud->ADeterminant();
}

bool EstCardinalEnLettresValantUn(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCardinalEnLettres() && noeud->DonneValeurCardinal() == 1;
}

bool NoyauEstLexie1064SansFils(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(1064) && noeud->SansFilsSignificatif(false);
}

bool NoyauEstLexie446SansFils(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(lexie::autreAdjectif) && noeud->SansFilsSignificatif(true);
}

bool EstPronomIndefiniATrait1431_1433_1445(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->DonneCategorie() != 129) return false;
    // 1431 and 1433 count only without a right child. With one, the word can still pass through
    // 1445, which sets no condition on children.
    if ((mot->ATrait(1431) || mot->ATrait(1433)) && noeud->SansFilsDroit(false)) return true;
    return mot->ATrait(1445);
}

bool NoyauATraitDeValeur128(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    // The byte must be exactly 0x80: 0x81 fails although it has the same high bit.
    return mot != nullptr && mot->ATrait(trait) && OctetTraitMot(mot, trait) == 0x80;
}

bool NoyauATrait1069HorsSemantique1641Et1668(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->ATrait(1069)) return false;
    // The extra conditions apply only when both codes are present; a word of trait 1069 with just
    // one of them, or neither, is accepted directly.
    if (mot->ATraitSemantique(1641) && mot->ATraitSemantique(1668))
        return !noeud->AMajusculeSignificative(false) && noeud->DonneGenre() != 2;
    return true;
}

bool NoyauATrait372OuSemantique1645GenreVariable(SArbre* noeud, bool strict)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->ATrait(372)) return true;
    // `strict` leaves trait 372 as the only way to pass. Otherwise code 1645 and a variable gender
    // are both required before the last alternatives are tried.
    if (strict || !PeutAvoir(mot, 1645) || !noeud->EstGenreVariable()) return false;
    return mot->ExisteAutreLectureDeCategorie(51) || mot->ExisteAutreLectureDeCategorie(208) || mot->ATrait(1335);
}

bool NoyauATrait2681a2684SelonHabilete(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const _Reglages& reglages = DonneReglagesPredicats();
    // The settings come before the traits: a non-zero nonFrancophone or a zero habilete gives
    // false for every word.
    if (reglages.auteur.nonFrancophone != 0 || reglages.auteur.habilete == 0) return false;
    bool valeur4 = false;
    // The first of these traits that the word carries decides, in this order: with 2683 at value 3
    // and 2682 at value 4, the loop stops on 2683 and valeur4 stays false.
    for (uint16_t trait : {2683, 2682, 2684})
        if (mot->ATrait(trait)) {
            // Only the low four bits count, so 0x14 passes as 4 does.
            valeur4 = (mot->DonneValeurTrait(trait) & 0xF) == 4;
            break;
        }
    if (!mot->ATrait(2681) && !mot->ATrait(2671) && !valeur4) return false;
    // One of these traits, or 2056 below, refuses the word even when a trait above has qualified
    // it.
    for (uint16_t trait : {164, 135, 166, 140})
        if (mot->ATrait(trait)) return false;
    return !mot->ATrait(2056);
}

bool NoyauATrait1066EtNombre(SArbre* noeud, uint16_t nombre)
{
    const Mot* mot = Noyau(noeud);
    // The number is compared as a whole, not bit by bit: a node whose number is 3 does not match
    // 1.
    return mot != nullptr && mot->ATrait(1066) && noeud->DonneNombre() == nombre;
}

uint16_t DonneTraitDeterminant(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->DonneCategorie() != 53) return 0;
    // The order is a priority: a determiner with both 1066 and 1072 gives 1066. Zero means that
    // the node is not of category 53 or has none of the four.
    for (uint16_t trait : {1064, 1066, 1068, 1072})
        if (mot->ATrait(trait)) return trait;
    return 0;
}
