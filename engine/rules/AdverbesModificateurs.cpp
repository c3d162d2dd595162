/*
 * Reports doubtful pairs made of an adverb d and the word g that it modifies, recognised by lexeme
 * number, category and trait. VerifieAdverbeModificateur requires d to come before g, then hands g
 * to VerifieAdverbeDevantAdjectif when it is of category 51 or 208 or can be read as lexeme 950,
 * and otherwise goes on only for three other categories. Each of the two functions runs one
 * exclusive chain on the lexeme of d, then further checks that do not depend on its outcome. A
 * pair can therefore receive more than one message.
 */
#include "engine/rules/AdverbesModificateurs.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/PleonasmesComplement.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/GroupesNombresAdverbes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr uint16_t kPlus = 277, kBien = 468, kMoins = 234, kAutant = 443, kBeaucoup = 111, kAussi = 108, kTot = 342,
                   kSi = 326, kDavantage = 579, kMeilleurEs = 467;

// The Compose functions take the nodes they quote in this form.
const void* R(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

void Pleonasme(SArbre* g, SArbre* d)
{
    DonneServicesReglesPhrase().SignalePleonasme(g, d, 2, true, false);
}

// The advised form of «meilleur» from the adjective's gender and number.
const char* FormeMeilleur(SArbre* g)
{
    // Gender and number are read as bits, bit 1 being the masculine and the singular. Gender 2
    // with number 2 gives «meilleures»; a gender of 3 has the masculine bit and counts as
    // masculine.
    if (EstLexie(g, kMeilleurEs)) return "\vGmeilleur(es)\vg";
    const bool masculin = (g->DonneGenre() & 1) != 0;
    const bool singulier = (g->DonneNombre() & 1) != 0;
    if (masculin) return singulier ? "\vGmeilleur\vg" : "\vGmeilleurs\vg";
    return singulier ? "\vGmeilleure\vg" : "\vGmeilleures\vg";
}

// «plus» right before a word that is already a comparative.
void VerifiePlusDevantComparatif(SArbre* g, SArbre* d)
{
    // The adverb comes first in the call: d must touch g, so a word between the two silences the
    // rule.
    if (!Contigus(d, g)) return;
    const bool bon = EstLexie475OuAutreLecture467(g);
    // «pire» is tried only when the first test fails, and trait 993 covers the other comparatives.
    // The messages below follow the same order.
    const bool pire = !bon && EstLexie950OuAutreLecture950(g);
    if (!bon && !pire && !ATrait(g, 993)) return;
    // In a coordination only the element of index 0 is reported; an element of index 1 or more
    // returns here, which avoids repeating the message for the same adverb.
    const Coordonnant* coordination = CommeCoordination(g);
    if (coordination != nullptr && coordination->DonneIndiceCoordonne() > 0) return;
    typContexte c;
    if (bon) {
        ComposePlusMeilleurIncorrect(c, R(d), R(g), FormeMeilleur(g));
        SignaleAvecValeurs(d, kPlusMeilleurIncorrect, c);
    } else if (pire) {
        ComposePlusPireRedondant(c, R(g), R(d), R(g));
        SignaleAvecValeurs(d, kPlusPireRedondant, c);
    } else {
        ComposePlusComparatifIncorrect(c, R(d), R(g), R(g));
        SignaleAvecValeurs(d, kPlusComparatifIncorrect, c);
    }
}

// The redundant pairs, whatever was raised before.
void VerifieRedondances(SArbre* g, SArbre* d)
{
    // This pair has its own message and returns, so it never also gets the general pleonasm
    // message.
    if (EstLexie(g, 973) && (EstLexie(d, 276) || EstLexie(d, 994))) {
        SignaleRedondancePossibilite(g, d, true);
        return;
    }
    // Any of the four lexemes of g with any of the three of d makes a pair, unlike the single
    // pairs tested after it.
    const bool paire1 = (EstLexie(g, 376) || EstLexie(g, 538) || EstLexie(g, 1117) || EstLexie(g, 693)) &&
                        (EstLexie(d, 537) || EstLexie(d, 641) || EstLexie(d, 1126));
    if (paire1 || (EstLexie(g, 1050) && EstLexie(d, 425)) || (EstLexie(g, 671) && EstLexie(d, kPlus))) Pleonasme(g, d);
}

// «de bonne heure» with an adverb of degree.
void VerifieBonneHeure(SArbre* g, SArbre* d)
{
    typContexte c;
    if (EstLexie(d, kPlus)) {
        ComposeBonneHeurePlusTot(c, R(d), R(g));
    } else {
        SignaleAvecValeurs(d, kBonneHeurePlusTot, c);
        return;
    }
    // The preposition is elided when the adverb begins with a vowel. The suffix _mr goes with the
    // literal that has a curly apostrophe; the plain ASCII one does without it.
    const char* de = d->DonneNoyau()->CommenceParVoyelle(nullptr) ? "\vGd’\vg"_mr : "\vGde \vg";
    if (EstLexie(d, 1110)) {
        ComposeBonneHeureSiBonneHeure(c, R(d), R(g), de);
        SignaleAvecValeurs(d, kBonneHeureSiBonneHeure, c);
    } else {
        ComposeBonneHeureDitesPlutot(c, R(d), R(g), de, R(d));
        SignaleAvecValeurs(d, kBonneHeureDitesPlutot, c);
    }
}

// The one-word form of «bien tôt», «si tôt», «plus tôt», «aussi tôt».
const char* FormeEnUnMot(SArbre* d)
{
    if (EstLexie(d, kBien)) return "bientôt"_mr;
    if (EstLexie(d, kSi)) return "sitôt"_mr;
    if (EstLexie(d, kPlus)) return "plutôt"_mr;
    // This default is right only because the caller has already limited d to four lexemes; a fifth
    // one added there needs its own line here.
    return "aussitôt"_mr;
}

void VerifieTotEnDeuxMots(const typCadreNoeud* lien, SArbre* g, SArbre* d)
{
    if (!EstLexie(g, kTot)) return;
    if (!(EstLexie(d, kBien) || EstLexie(d, kSi) || EstLexie(d, kPlus) || EstLexie(d, kAussi))) return;
    if (!Contigus(d, g)) return;
    // For an adverb of these categories, a point of comparison on g, or on the node two links up,
    // shows a real comparison such as «plus tôt que», where two words are correct.
    if (EstCategorie(d, 36) || EstCategorie(d, 37)) {
        const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
        SArbre* haut = parent != nullptr && parent->monPrecedent != nullptr ? parent->monPrecedent->monNoeud : nullptr;
        if (FilsDroit(g, fonction::pointDeComparaison) != nullptr ||
            FilsDroit(haut, fonction::pointDeComparaison) != nullptr)
            return;
    }
    typContexte c;
    ComposeTotEnDeuxMots(c, R(d), R(g), R(d), FormeEnUnMot(d));
    // The message goes on g, the second word, while the other rules here put theirs on the adverb.
    SignaleAvecValeurs(g, kTotEnDeuxMots, c);
}

}  // namespace

void VerifieAdverbeDevantAdjectif(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    // The order of the two words is not checked here: a caller must make sure that d comes before
    // g, as VerifieAdverbeModificateur does.
    if (!AvecNoyaux(g, d)) return;
    typContexte c;
    if (EstLexie(d, kDavantage)) {
        // An adjective the words also read as a noun («davantage sujet aux
        // bogues») is a doubtful reading: «davantage» may well go with the
        // verb before it.
        if (!g->DonneNoyau()->ExisteAutreLectureDeCategorie(45)) {
            ComposeDavantageDevantAdjectif(c, R(d));
            SignaleAvecValeurs(d, kDavantageDevantAdjectif, c);
        }
    } else if (EstLexie(d, kPlus)) {
        VerifiePlusDevantComparatif(g, d);
    } else if (EstLexie950OuAutreLecture950(g) && (EstLexie(d, kMoins) || EstLexie(d, kAussi)) && Contigus(d, g)) {
        if (EstLexie(d, kMoins)) {
            ComposeMoinsPireIncoherent(c);
            SignaleAvecValeurs(d, kMoinsPireIncoherent, c);
        } else {
            ComposeAussiPireIncoherent(c);
            SignaleAvecValeurs(d, kAussiPireIncoherent, c);
        }
    } else if (EstLexie(d, kAutant)) {
        SignaleAutantDevantAdjectif(d);
    } else if (EstLexie(d, kBeaucoup)) {
        SignaleEmploiBeaucoup(g, d);
    }
    // This runs after every branch, including those that raised nothing.
    VerifieRedondances(g, d);
}

void VerifieAdverbeModificateur(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d) || !SArbre::Precede(d, g)) return;
    if (EstCategorie(g, 51) || EstCategorie(g, 208) || EstLexie950OuAutreLecture950(g)) {
        VerifieAdverbeDevantAdjectif(lien, g, d, passe);
        return;
    }
    if (!(EstCategorie(g, 35) || EstCategorie(g, 21) || EstCategorie(g, 36))) return;
    // When d is a coordination element, only the last one goes on, so that one coordination is not
    // reported several times.
    if (d->EstCoordination() && !d->EstDernierElement()) return;
    typContexte c;
    if (EstLexie(d, kDavantage)) {
        // The category is tested again because categories 21 and 36 also get this far, and they
        // are not concerned by this message.
        if (EstCategorie(g, 35) && !ATrait(g, 1451)) {
            ComposeDavantageDevantAdverbe(c, R(d));
            SignaleAvecValeurs(d, kDavantageDevantAdverbe, c);
        }
    } else if (EstLexie(d, kBeaucoup)) {
        if (EstLexie(g, kDavantage)) {
            ComposeBeaucoupDavantageRare(c, R(g), R(g));
            SignaleAvecValeurs(d, kBeaucoupDavantageRare, c);
        }
    } else if (EstLexie(d, kPlus)) {
        if (EstLexie(g, kBien)) {
            ComposePlusBienIncorrect(c);
            SignaleAvecValeurs(d, kPlusBienIncorrect, c);
        }
    } else if (EstLexie(d, kAutant)) {
        SignaleAutantDevantAdjectif(d);
    }
    // Both checks stand outside the chain. With «plus» before «tôt», the chain finds nothing,
    // since g is not «bien», and VerifieTotEnDeuxMots then judges the pair.
    if (EstLexie(g, 146) && ATrait(d, 1345)) VerifieBonneHeure(g, d);
    VerifieTotEnDeuxMots(lien, g, d);
}
