/*
 * Settles the number and gender of a noun D apposed to a noun G, then raises the usage notes on
 * the pair. VerifieApposition filters the pairs and hands the rest to VerifieAccordApposition, a
 * cascade where the first matching case returns, so the order of the tests decides;
 * AccordeEntierement comes last. Numbers and genders are bit masks: 1 singular or masculine, 2
 * plural or feminine, 3 both. Nodes are changed in place, so the notes raised after the agreement
 * see its result.
 */
#include "engine/rules/ReglesApposition.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordAdjectifCouleur.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/NombreDesComplements.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

constexpr int kMotAide = 102;
constexpr uint16_t kFormeNom = 45;
constexpr uint64_t kCasseTraitee = 16;

bool ATraitParmi(SArbre* n, std::initializer_list<uint16_t> traits)
{
    for (uint16_t t : traits)
        if (ATrait(n, t)) return true;
    return false;
}

void Signale(SArbre* n, const ValeursDetection& v, typContexte& c)
{
    SignaleAvecValeurs(n, v, c);
}

// «assistant» before a noun of social function: an anglicism for «aide».
void SignaleAssistant(SArbre* g, SArbre* d)
{
    const auto& e = DonneReglagesPredicats().expressionsAnglaises;
    if (e.alerterCalques == 0 || !EstLexie(g, lexie::assistant) || !ATrait(d, 372)) return;
    // Copied so that the gravity can follow the settings: 1 when the word is only pointed out, 2
    // when replacement is switched on.
    ValeursDetection v = kAppositionNomAssistant;
    v.gravite = 1;
    if (e.remplacerCalques != 0) {
        if (Mot* aide = g->DonneNoyau()->RemplaceParMotEternel(kMotAide, kFormeNom)) g->MetsNoyau(aide);
        v.gravite = 2;
    }
    typContexte c;
    ComposeAppositionNomAssistant(c);
    Signale(g, v, c);
}

// The full agreement of the apposed noun (the last case): the numbers and
// genders settled; a disagreement is only told when D's fixed value shares
// nothing with G's.
void AccordeEntierement(SArbre* g, SArbre* d)
{
    const uint16_t a = g->DonneNombre();
    const uint16_t b = d->DonneNombre();
    if (a != b && d->EstNombreVariable()) {
        // With G at 3 and D at 2, G silently becomes plural. With G at 1 and D at 3, D silently
        // becomes singular; with D at 2, 1 & 2 is 0 and the change is reported.
        if (a == 3) {
            AccordeEnNombre(g, static_cast<uint8_t>(b), false);
        } else {
            AccordeEnNombre(d, static_cast<uint8_t>(a), false);
            if ((a & b) == 0) SignaleDesaccord(d, g, false, 27, 55, 398);
        }
    }
    const uint16_t gg = g->DonneGenre();
    const uint16_t gd = d->DonneGenre();
    // A D of fixed gender keeps it whatever G's is; otherwise the settlement follows the same
    // pattern as for number.
    if (d->EstGenreVariable() && gd != gg) {
        if (gg == 3) {
            AccordeEnGenre(g, static_cast<uint8_t>(gd), false);
        } else {
            AccordeEnGenre(d, static_cast<uint8_t>(gg), false);
            if ((gg & gd) == 0) SignaleDesaccord(d, g, true, 14, 37, 398);
        }
    }
}

}  // namespace

void VerifieAccordApposition(SArbre* g, SArbre* d)
{
    if (!AvecNoyaux(g, d)) return;
    SArbre* p = FilsDroit(d, 36);
    if (FilsDroit(d, 266) != nullptr || (AvecNoyau(p) && p->DonneNoyau()->EstMarque315())) return;
    // Both numbers are read once, before any change: the cases below test and pass on the number D
    // had on entry.
    const uint16_t a = g->DonneNombre();
    const uint16_t b = d->DonneNombre();
    // True when D has no plural reading, so the cases that want a singular have nothing to do.
    const bool sansPluriel = (b & 2) == 0;
    typContexte c;
    if (NoyauEstLexie690_583_565(g) && ATraitSemantique(d, 1711)) {
        if (sansPluriel) return;
        // Only a D that is plural alone gets the note; at 3 it is narrowed to the singular in
        // silence.
        if (b == 2) {
            ComposeAppositionNomSingulierAupres(c, d, g);
            Signale(d, kAppositionNomSingulierAupres, c);
        }
        AccordeEnNombre(d, 1, false);
        return;
    }
    if (EstLexie(g, 465) && UnSensATrait(d, 1466)) {
        VerifieGenreNomAppose(g, d);
        return;
    }
    if (EstLexie(g, 739) && UnSensATrait(d, 1511)) {
        if (sansPluriel) return;
        // Here the plural is pointed out on G and D keeps its number; only an ambiguous D is
        // settled.
        if (b != 3) {
            ComposeAppositionNomGeneralementSingulier(c, d);
            Signale(g, kAppositionNomGeneralementSingulier, c);
            return;
        }
        AccordeEnNombre(d, 1, false);
        return;
    }
    if (EstLexie(d, 563)) {
        SignaleInvariableEnApposition(d, static_cast<uint8_t>(b));
        if (p != nullptr) VerifieCouleurComposee(d, p);
        return;
    }
    if (ATraitSemantique(d, 1828) || ATrait(d, 1182)) {
        SignaleInvariableEnApposition(d, static_cast<uint8_t>(b));
        return;
    }
    if (UnSensATrait(d, 1674) || ATraitSemantique(d, 1733)) {
        AccordeEnNombre(d, 1, false);
        return;
    }
    if (EstLexie(FilsGauche(d, 138), 1005)) {
        if (sansPluriel) return;
        if (b == 2) {
            ComposeAppositionNomSingulierDansCetEmploi(c, d);
            Signale(d, kAppositionNomSingulierDansCetEmploi, c);
        }
        AccordeEnNombre(d, 1, false);
        return;
    }
    if (ATraitSemantique(g, 1547) && ATrait(d, 998)) {
        // Unlike the singular cases above, this one also raises its note on an ambiguous D (3).
        if (sansPluriel) return;
        AccordeEnNombre(d, 1, false);
        ComposeAppositionNomInvariableCouleur(c, d);
        Signale(d, kAppositionNomInvariableCouleur, c);
        return;
    }
    if (ATraitParmi(d, {1133, 1152, 1139, 2085})) {
        VerifieInvariableEnApposition(d, static_cast<uint8_t>(d->DonneGenre()), static_cast<uint8_t>(b));
        return;
    }
    if (ATraitParmi(d, {1141, 1151, 1138})) {
        // The opposite case: a D without plural reading is made plural and reported, while 2 or 3
        // is left as it is.
        if (sansPluriel) {
            AccordeEnNombre(d, 2, false);
            ComposeAppositionNomToujoursPluriel(c, d);
            Signale(d, kAppositionNomToujoursPluriel, c);
        }
        return;
    }
    if (ATraitParmi(d, {1134, 1135, 1140})) {
        if (a == b) return;
        // A plural G (2) beside a singular D (1) matches neither branch, so the pair stays as
        // written.
        if (a == 1) {
            AccordeEnNombre(d, 1, false);
            // An apposed noun that may be read singular is settled silently.
            if (b == 2) {
                ComposeAppositionNomResteSingulier(c, d);
                Signale(d, kAppositionNomResteSingulier, c);
            }
        } else if (a == 3) {
            AccordeEnNombre(g, static_cast<uint8_t>(b), false);
        }
        return;
    }
    // Full agreement is reached in three ways: D has one of the three traits listed; D has trait
    // 372 and G has 1645 or 1466 without 1511; or both nouns have 2051.
    const bool accordRestreint =
        !ATraitParmi(d, {1132, 1150, 1136}) &&
        (!ATrait(d, 372) || !(UnSensATrait(g, 1645) || ATraitSemantique(g, 1466)) || UnSensATrait(g, 1511));
    if (accordRestreint && !(ATrait(g, 2051) && ATrait(d, 2051))) return;
    AccordeEntierement(g, d);
}

void VerifieApposition(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d)) return;
    if (EstCategorie(g, 87) || d->DonneCategorie() == 276 || EstLexie(g, 138)) return;
    // Pass 0 goes on only for the lexeme avenir; the other apposed nouns wait for a later pass.
    if (passe == 0 && !EstLexie(d, lexie::avenir)) return;
    if (AFils36Marque(d, true) || FilsDroit(d, 266) != nullptr) return;
    if (d->DonneCategorie() != 45) return;
    VerifieAccordApposition(g, d);
    // Comes after the agreement because it may replace G's nucleus, and the cascade tests G's
    // lexeme.
    SignaleAssistant(g, d);
    // The number is read again here, so a D that the agreement has just made singular qualifies
    // too.
    if (EstLexie(d, lexie::avenir) && d->DonneNombre() == 1 && ATraitSemantique(g, 1862)) {
        typContexte c;
        ComposeAppositionNomAVenir(c);
        Signale(d, kAppositionNomAVenir, c);
    }
    if (EstLexie(g, lexie::code) && (d->DonneNoyau()->EstForme("morse") || d->DonneNoyau()->EstForme("morses")) &&
        DonneReglagesPredicats().majuscules.alerterMajusculesFacultatives != 0) {
        typContexte c;
        ComposeAppositionNomCodeMorse(c);
        Signale(d, kAppositionNomCodeMorse, c);
        d->MetsIndicateurs(kCasseTraitee, true);
    }
    // Level 1 of the comma alert, enough for a clear apostrophe, raises nothing here: level 2 is
    // the least.
    if (ANumeroFils41(g, false) && ANumeroFils41(d, true) && AlerteVirgules() > 1)
        DonneServicesReglesPhrase().SignaleVirgulesRequises(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d),
                                                            342, 591, 25, 2);
}
