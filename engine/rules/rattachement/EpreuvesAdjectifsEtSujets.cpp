/*
 * Judges whether a dependant may stand under a head in a candidate parse, from the categories,
 * traits and children of the two nodes. The answer is a yes or no, but the longer tests also weigh
 * the candidate through Pondere on the way, so calling one changes more than its result. No path
 * returns false after a call to Pondere, and later edits should keep that order. The small word
 * predicates are callbacks, wrapped in Rappel, for searches among preceding words or other
 * readings of the same span.
 */
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::ASensDeTraitSemantique is
// Mot::ATraitSemantiqueQualifie(code, 0), Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::EstEnDebutDePhrase
// Mot::SuitDebutOuMarque, Mot::EstSigneOuvrant Mot::EstOuvrant;
// SArbre::NAPasDeDependantGauche is SArbre::SansFilsGauche, span flag 0x400
// SArbre::ADeterminant; NoyauATrait990Ou981Ou982 is EstTrait990_981_982;
// Mot::DonnePoidsTrait is OctetTraitMot.

using namespace outils_noeud;

namespace {

void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// A null word answers false, which lets SensNoeud pass on the result of Noyau unchecked.
bool Sens(const Mot* mot, uint16_t code)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(code, 0);
}

bool SensNoeud(SArbre* noeud, uint16_t code)
{
    return Sens(Noyau(noeud), code);
}

// The word is dereferenced without a null test, so this suits only searches that hand over real
// words.
bool EstUneVirgule(const Mot* mot)
{
    return mot->EstCategorie(184, false);
}

bool MotASens1674(const Mot* mot)
{
    return Sens(mot, 1674);
}

}  // namespace

// InversionDuSujetAdmise searches back from the verb with this test; a hit spares the verb the
// weights 80, 40 and 75 unless it opens the sentence.
bool MotEstRelatifOuSubordonnant(const Mot* mot)
{
    if (mot == nullptr) return false;
    return mot->EstCategorie(170, false) || mot->EstCategorie(171, false) || mot->EstCategorie(174, false) ||
           EstCategoriePronomRelatif(mot->DonneCategorie());
}

bool MotPrecedentPermetInversion(const Mot* mot)
{
    if (mot == nullptr) return false;
    // The search for a comma runs only when the word does not already follow a start or mark. A
    // word of category 154 that meets neither condition is not refused here but goes on to the
    // tests below.
    if (mot->EstCategorie(154, false) &&
        (mot->SuitDebutOuMarque() || mot->ChercheMotPrecedent(&Rappel<EstUneVirgule>, nullptr) != nullptr))
        return true;
    if (mot->EstCategorie(176, false) && !mot->EstOuvrant()) return true;
    if (!mot->EstCategorie(180, false)) return false;
    return mot->ATrait(1233) || mot->ATrait(1232);
}

bool NoyauAdjectifTrait2528(SArbre* noeud)
{
    return EstCategorie(noeud, 51) && ATrait(noeud, 2528);
}

bool NoeudLexie256Categorie41(SArbre* noeud)
{
    return EstLexie(noeud, lexie::ouRelatif) && noeud->DonneCategorie() == 41;
}

bool NoyauATrait2658Selon185Ou2654(SArbre* noeud, bool avec185)
{
    // The fixed verb test the trait goes with is not known: no word passes.
    constexpr bool kEpreuveVerbeFixe = false;
    if (!ATrait(noeud, 2658) || !kEpreuveVerbeFixe) return false;
    return avec185 ? EstLexie(noeud, lexie::etre) : !ATrait(noeud, 2654);
}

bool AccepteComplementSelonSujet122(SArbre* tete, SArbre* complement)
{
    if (!ATrait(tete, 2658) || !EstCategorie(FilsGauche(tete, fonction::sujet), 122)) return true;
    if (tete->DonneNombre() == 2) return false;
    // The three conditions share one call, so a complement that is both of category 68 and of
    // semantic trait 1645 is weighed once at 85, not twice.
    if (SensNoeud(complement, 1677) || EstCategorie(complement, 68) || ATraitSemantique(complement, 1645)) Pondere(85);
    return true;
}

bool NomSansDependantDroit137(SArbre* noeud)
{
    if (!EstCategorie(noeud, 45)) return false;
    SArbre* premier = nullptr;
    if (!noeud->FonctionsFilsDroitsParmi(&premier, nullptr, false, 137)) return false;
    // When no first child is reported the noun passes; otherwise only that first child is examined
    // for dependants on its right.
    return premier == nullptr || premier->SansFilsDroit(false);
}

bool ComplementApresObjetNominal(SArbre* complement, SArbre* tete)
{
    if (!AvecNoyau(complement) || !AvecNoyau(tete) || !DeCategorie(complement, {407, 346})) return false;
    SArbre* objet = FilsDroit(tete, fonction::objetDirect);
    if (objet == nullptr || objet == tete->DonneFilsDroitDrapeau2()) return false;
    if (EstLexie(tete, lexie::avoir) && EstComplementLexie397Determine(tete, complement)) return false;
    if (!SensNoeud(complement, 1645) || !SansMarques18F00000(complement)) return false;
    if (!EstCategorie(objet, 45) || !FinitOuCommence(objet, complement)) return false;
    SArbre* premier = nullptr;
    // Puts the test of NomSansDependantDroit137 to the object itself, whose category 45 is already
    // settled above. If it fails, the object can still pass through the same test on its right
    // border.
    if (objet->FonctionsFilsDroitsParmi(&premier, nullptr, false, 137) &&
        (premier == nullptr || premier->SansFilsDroit(false)))
        return true;
    return objet->BordDroitSatisfait(&NomSansDependantDroit137);
}

// Works by elimination: trait 980 refuses, lexeme 973 is settled without its traits, a complement
// of its own can accept the adjective, and the rest is matched by traits against the head. Lexeme
// 973 aside, an adjective with none of the traits 980 to 986 or 990 passes.
bool AdjectifAttributCompatible(SArbre* tete, SArbre* adjectif, bool strict)
{
    const Mot* a = Noyau(adjectif);
    if (a == nullptr || !AvecNoyau(tete)) return false;
    if (a->ATrait(980)) return false;
    if (a->EstLexie(973)) {
        if (adjectif->SansFilsGauche(false))
            return !tete->BordDroitSatisfait([](SArbre* n) { return n != nullptr && n->DonneCategorie() == 287; });
        return true;
    }
    if (EstTrait990_981_982(adjectif)) {
        if (FilsDroit(adjectif, 82) != nullptr || FilsDroit(adjectif, 84) != nullptr ||
            (a->ATraitSemantique(1547) && (FilsDroit(adjectif, 15) != nullptr || FilsDroit(adjectif, 192) != nullptr)))
            return true;
        if (a->ATrait(990)) return strict && AdjectifAccepteNoyau(adjectif, tete);
    }
    uint16_t trait = 0;
    if (a->ATrait(985) || a->ATrait(981))
        trait = 2509;
    else if (a->ATrait(986) || a->ATrait(982))
        trait = 2510;
    else if (a->ATrait(983))
        return strict && (ATrait(tete, 2512) || ATrait(tete, 2513));
    else if (a->ATrait(984))
        trait = 2510;
    else
        return true;
    // The flag changes which head traits count. An adjective of trait 985 gives 2509: with strict
    // false a head of trait 2509 accepts it and 2511 or 2499 do not help; with strict true only
    // 2511 or 2499 do.
    if (ATrait(tete, trait) && !strict) return true;
    return (ATrait(tete, 2511) || ATrait(tete, 2499)) && strict;
}

// Refusals come first, then an exit that skips the weights, then the weights. Past that exit the
// answer is true, and one candidate can be weighed twice, for instance at 10 for its object and at
// 40 for its position.
bool InversionDuSujetAdmise(SArbre* tete, SArbre* sujet)
{
    if (!AvecNoyau(tete) || !AvecNoyau(sujet)) return false;
    SArbre* objet = FilsDroit(tete, fonction::objetDirect);
    if (objet != nullptr) {
        // A determiner settles both cases. Without one, the object is refused if its own word has
        // sense 1674, and also if another reading over the same span has it.
        if (SensNoeud(objet, 1674)) {
            if (!objet->ADeterminant()) return false;
        } else if (!objet->ADeterminant() && objet->AAutreLectureMemeEtendue(&Rappel<MotASens1674>, nullptr)) {
            return false;
        }
    }
    SArbre* gauche65 = FilsGauche(tete, 65);
    if (AvecNoyau(gauche65) && Noyau(gauche65)->ExisteAutreLectureDeCategorie(154) &&
        NoyauATraitParmi1272_1277_1278_1279_2057(tete) && SensNoeud(sujet, 1645))
        return false;
    if (SArbre* partie = FilsDroit(tete, 76)) {
        for (const uint16_t fonction : {uint16_t{74}, uint16_t{77}}) {
            const Mot* mot = Noyau(Fils(partie, fonction));
            if (mot != nullptr && !mot->EstCategorie108Ou146A150()) return false;
        }
        // Both bounds count: a child with any of the twelve functions 57 to 68 refuses the
        // inversion.
        for (uint16_t fonction = 57; fonction <= 68; ++fonction)
            if (Fils(partie, fonction) != nullptr) return false;
    }
    if (Fils(tete, 258) != nullptr) return false;
    if (NoyauEstLexie185Ou357SubjonctifPresent(tete, sujet, true, false)) return true;
    if (objet != nullptr && !EstVerbalInfinitif(objet) && objet->DonneCategorie() != 45 &&
        !EstLexie(FilsGauche(tete, 139), 1064))
        Pondere(10);
    const bool gauchesAdmis =
        tete->SansFilsGauche(false) || tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::auxiliaire,
                                                                       fonction::auxiliaireDuParticipe, 187);
    const bool apresDebutOuSansSubordonnant =
        tete->EstEnDebutDePhrase() ||
        tete->ChercheMotPrecedent(&Rappel<MotEstRelatifOuSubordonnant>, nullptr) == nullptr;
    // True when nothing before the verb supports the inversion: either the verb lacks the listed
    // traits, or it has them but follows no comma and no word that MotPrecedentPermetInversion
    // accepts.
    const bool sansAppui = !NoyauATraitParmi1272_1277_1278_1279_2057(tete) ||
                           (!EstPrecedeDeVirgule(tete) &&
                            tete->ChercheMotPrecedent(&Rappel<MotPrecedentPermetInversion>, nullptr) == nullptr);
    if (!ATrait(tete, 2637) && gauchesAdmis && apresDebutOuSansSubordonnant && sansAppui) {
        // The masks accept forms that hold several values: persons 5 pass, since 5 & 4 is 4.
        // VerifieLexie557AuxiliaireLexie185 compares for equality instead, and there 5 does not
        // match.
        const bool present3e =
            (tete->DonneTemps() & 1) != 0 && (tete->DonneModes() & 1) != 0 && (tete->DonnePersonnes() & 4) != 0;
        if ((tete->DonneModesVerbe() & 8) == 0 && !present3e)
            Pondere(80);
        else
            Pondere(tete->EstEnDebutDePhrase() ? 40 : 75);
    }
    return true;
}

bool VerifieLexie557AuxiliaireLexie185(SArbre* tete)
{
    if (!EstLexie(tete, lexie::convenir)) return true;
    SArbre* auxiliaire = nullptr;
    // The search stops at the first function that has a child, so a child of function 48 is not
    // looked at when 47 is filled, even if 47 fails the lexeme test below.
    for (const uint16_t fonction : {uint16_t{47}, uint16_t{48}, uint16_t{49}})
        if ((auxiliaire = Fils(tete, fonction)) != nullptr) break;
    if (!EstLexie(auxiliaire, lexie::etre)) return true;
    if (SArbre* sujet = FilsGauche(tete, fonction::sujet)) {
        if (NoyauEstLexie200MasculinSingulier(sujet)) return false;
        if (!tete->EstParticipePasseSeul()) return true;
        Pondere(75);
        return true;
    }
    // Reached only without a left subject, so the auxiliary's own form decides. Persons exactly 4
    // with number 1 refuse; persons 5 with number 1 pass at 75.
    if (auxiliaire->DonnePersonnes() == 4 && auxiliaire->DonneNombre() == 1) return false;
    Pondere(75);
    return true;
}

bool SujetGroupeDeQuantiteAdmis(SArbre* groupe, SArbre* tete, int relation)
{
    const Mot* q = Noyau(groupe);
    if (q == nullptr || !AvecNoyau(tete) || relation < 0 || relation > 15) return false;
    const bool q1 = Sens(q, 1770);
    bool sorties[5] = {};
    const bool analyse = AnalyseGroupeDeQuantite(groupe, EstParticipeSeulOuPrecede(tete, groupe), false, sorties);
    const bool p = sorties[0];
    const bool r = sorties[1];
    SArbre* sujet = Fils(tete, fonction::sujet);
    SArbre* sujetGauche = FilsGauche(tete, fonction::sujet);

    // A short case is accepted at once, without weight, unless the group's word has sense 1770.
    // With that sense it still goes through the block for lexemes 430 and 1042, but skips the
    // closing weights.
    bool court = !analyse || q->EstCategorie(71, false) || q->EstCategorie(69, false) ||
                 VerbeLexie110Ou185PourQuantite(tete, groupe, static_cast<uint16_t>(relation)) ||
                 (p && EstLexie(tete, lexie::prendre) &&
                  (sujetGauche == nullptr || !NoyauEstLexie119OuPronomDemonstratif119(sujetGauche)));
    if (!court && EstLexie(tete, lexie::voir) && q->EstLexie(757) && tete->ADrapeauCoocs(2)) {
        SArbre* determinant = nullptr;
        court = groupe->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant) &&
                NoyauATrait1066EtNombre(determinant, 1);
    }
    if (!court && relation == 1 && (EstLexie(tete, 929) || ATrait(tete, 1280))) court = true;
    if (court && !q1) return true;
    const bool finales = !court;

    if (EstLexie(tete, 430) || EstLexie(tete, 1042)) {
        bool suite = true;
        if (!p || r) {
            // Only clears the flag, where the branch below refuses outright. For «temps» without
            // sense 1770, p true and r true keep the flag set, while p true and r false end in a
            // refusal.
            if (!(q1 || (q->EstLexie(lexie::temps) && p))) suite = false;
        } else if (!q1) {
            return false;
        }
        if (suite && (ATrait(FilsGauche(groupe, fonction::determinant), 1064) || q->EstLexie(lexie::temps))) {
            if (sujet == nullptr) {
                // Equality, not a mask: a head without subject whose modes hold 16 together with
                // another bit is refused.
                if (tete->DonneModes() != 16) return false;
                suite = q->EstLexie(lexie::temps);
            } else {
                suite = EstLexie(tete, 1042);
                if (suite && !NoyauEstLexie200MasculinSingulier(sujet)) {
                    if (SensNoeud(sujet, 1645)) return false;
                    suite = false;
                }
                if (suite)
                    suite = groupe->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant) &&
                            (tete->DonneModes() & 1) != 0 && (tete->DonneTemps() & 3) != 0;
                if (suite && relation == 2) return false;
            }
            if (suite && relation != 8) Pondere(75);
        }
    }

    // Relation 1 under a head of trait 2167 escapes these weights. Otherwise 85 applies, and a
    // cooccurrence adds a second step at 50; a head of lexeme 1042 may already have been weighed
    // at 75 above.
    if (finales && !(relation == 1 && ATrait(tete, 2167))) {
        Pondere(85);
        if (tete->ACooccurrence(2535, 6, 1, false, false) || tete->ACooccurrence(2534, 6, 1, false, false)) Pondere(50);
    }
    return true;
}
