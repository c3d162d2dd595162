#include "engine/rules/AccordNombreDeterminant.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/lexicon/CodesCategories.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/AccordAdjectifs.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_accord_adjectif::EstOrdinalNoeud;
using outils_accord_adjectif::NombreASingulier;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;

namespace {

bool EstPreposition6(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition6SansValeur529(mot);
}

bool EstVirgule(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonneCategorie() == 184;
}

// A verb reading of the word as the text writes it: no spelling proposal
// (a distance), no reading laid for a confusion (analysis flag 1, level 1
// to 4), which would make any plural noun a verb too.
bool EstLectureVerbe(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr || !mot->EstVerbe() || mot->DonneEcart() != 0 || mot->ADrapeauAnalyse1()) return false;
    const uint8_t niveau = mot->DonneNiveau();
    return niveau < 1 || niveau > 4;
}

// A verb reading of the word as the text writes it that is an infinitive
// or a past participle. (A present participle reading is laid over any
// verb form, and the imperative's mark over a whole set of forms: «livres»
// carries it; neither tells anything here, and the imperative takes
// «leur» after it, hyphenated.)
bool EstLectureVerbeNonFinie(Mot* mot, void* argument)
{
    return EstLectureVerbe(mot, argument) && (mot->DonneModes() & (kModeInfinitif | kModeParticipePasse)) != 0;
}

// A finite verb (no participle, no infinitive) or a preposition as the
// text writes it.
bool EstVerbeFiniOuPreposition(Mot* mot, void* argument)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    if ((c >= 4 && c <= 9) || c == 43) return true;
    return EstLectureVerbe(mot, argument) && (mot->DonneModes() & codes_categories::kModesFinis) != 0 &&
           (mot->DonneModes() & (kModeInfinitif | kModeParticipePasse)) == 0;
}

// Any other reading as the text writes it (a present participle's aside).
bool NEstPasVerbeFiniNiPreposition(Mot* mot, void* argument)
{
    return mot != nullptr && !EstVerbeFiniOuPreposition(mot, argument) && !mot->ADrapeauAnalyse1() &&
           (mot->DonneNiveau() < 1 || mot->DonneNiveau() > 4) && mot->DonneModes() != kModeParticipePresent;
}

// The possessive «leur» whose number the noun after it refuses: «leur» and
// «leurs» sound alike, and the written «s» of the determiner is the one
// writers confuse, so the determiner takes the noun's number («leurs
// utilisation» → «leur», «leur attributs» → «leurs»). A noun that also
// reads as a verb leaves the singular «leur» alone («leur» is then as often
// the pronoun before that verb, «leur montres»): the noun's number is
// settled as for any determiner; but for a noun whose verb readings are
// only finite right after a word read only as a finite
// verb or a preposition («ils rangent leur livres», «dans leur livres»):
// the pronoun before a finite verb follows its subject, never another
// verb nor a preposition. «leurs» is never the pronoun.
bool DeterminantLeurSuitLeNom(SArbre* g, SArbre* d, uint16_t nombreNom)
{
    if (!EstLexie(d, lexie::leur) || !d->EstNombreVariable()) return false;
    if (nombreNom == 1) return true;
    if (g->DonneNoyau() == nullptr || g->DonneNoyau()->EstVerbe()) return false;
    if (!g->AAutreLectureMemeEtendue(&EstLectureVerbe, nullptr)) return true;
    return !g->AAutreLectureMemeEtendue(&EstLectureVerbeNonFinie, nullptr) &&
           d->ChercheMotPrecedent(&EstVerbeFiniOuPreposition, nullptr) != nullptr &&
           d->ChercheMotPrecedent(&NEstPasVerbeFiniNiPreposition, nullptr) == nullptr;
}

// The node's number settled, the flag set when it moved.
void Accorde(SArbre* n, uint8_t nombre, bool avecComplement, bool& regle)
{
    const uint16_t avant = n->DonneNombre();
    AccordeEnNombre(n, nombre, avecComplement);
    if (n->DonneNombre() != avant) regle = true;
}

void Signale(SArbre* n, const ValeursDetection& v, typContexte& c)
{
    SignaleAvecValeurs(n, v, c);
}

// Equal numbers: coordinated nouns under a shared plural determiner, the
// «quelques choses» note, two open numbers made plural together.
void AccordeNombresEgaux(SArbre* g, SArbre* d, uint16_t b, bool& determinantRegle, bool& nomRegle)
{
    if (Coordonnant* k = CommeCoordination(g); b == 2 && k != nullptr && k->ADeterminantCommun() &&
                                               (g->EstCoordinationDeSorte8() || g->EstCoordinationDeSorte4()) &&
                                               k->UnCoordonneSatisfait(&NombreASingulier)) {
        if (k->TousCoordonnesSatisfont(&NombreASingulier) && k->TousCoordonnesSatisfont(&EstOrdinalNoeud)) return;
        SignaleDesaccordNombre(g, d, 2);
        return;
    }
    if (!EstDeterminantSingulierApresPreposition(d, 1)) {
        if (EstLexie307AvantLexie519(d, g) && b == 2) {
            typContexte c;
            ComposeQuelquesChoses(c);
            Signale(d, kQuelquesChoses, c);
            typContexte c2;
            ComposeQuelquesChoses(c2);
            Signale(g, kQuelquesChoses, c2);
        }
        return;
    }
    if (GenreDeterminantPeutDifferer(g, d)) return;
    if (!((g->DonneNoyau()->PermetElision() && Contigus(d, g)) || g->DonneGenre() == 2)) return;
    // Only two open numbers are made plural together: a pair that already
    // agrees in the singular or the plural is left as it is.
    if (b != 3) return;
    Accorde(g, 2, false, nomRegle);
    Accorde(d, 2, false, determinantRegle);
}

// A plural noun after a singular determiner.
void AccordeNomPluriel(SArbre* g, SArbre* d, bool& determinantRegle, bool& nomRegle)
{
    // «leur» before a plural noun of its own is the determiner whose «s»
    // is missing, before the test of coordinated nouns (which would take
    // the noun for a second one and make it singular).
    if (!g->EstCoordination() && DeterminantLeurSuitLeNom(g, d, 2)) {
        Accorde(d, 2, false, determinantRegle);
        return;
    }
    const bool indefini = NoyauEstLexie510OuAdjectifIndefini(d);
    if (CoordinationDemandeDeterminantPluriel(g, d, indefini)) {
        SignaleDesaccordNombre(g, d, 1);
        if (!indefini) {
            typContexte c;
            ComposeDeterminantNomsCoordonnes(c, d->DonneNoeudDesFils(), d->DonneNoeudDesFils());
            Signale(d, kDeterminantNomsCoordonnes, c);
        }
        return;
    }
    SArbre* ordinal = FilsGauche(g, 138);
    const bool ordinalSingulier = ordinal != nullptr && ordinal->EstOrdinal() && (ordinal->DonneNombreOctet() & 1) != 0;
    if (EstDeterminantSingulierPartageable(d, g) || ordinalSingulier) {
        if (!g->EstNombreVariable()) {
            if (ATrait(d, 1064) && d->ChercheMotPrecedent(&EstPreposition6, nullptr) != nullptr) {
                typContexte c;
                ComposeNomToujoursPlurielDeterminant(c, g->DonneNoeudDesFils());
                Signale(d, kNomToujoursPlurielDeterminant, c);
                return;
            }
        } else {
            if (NoyauEstLexie506Ou356(g)) {
                AccordeEnNombre(g, 1, true);
                return;
            }
            if (g->DonneGenre() != 2 || d->DonneGenre() != 1 || !(ATrait(d, 1066) || ATrait(d, 1068)) ||
                d->DonneNoyau()->AEtatBit2()) {
                Accorde(g, 1, false, nomRegle);
                return;
            }
        }
    }
    Accorde(d, 2, false, determinantRegle);
}

// A singular noun after a plural determiner.
void AccordeNomSingulier(SArbre* g, SArbre* d, bool& determinantRegle, bool& nomRegle)
{
    if (!g->EstNombreVariable() && !d->EstNombreVariable()) {
        typContexte c;
        ComposeDeterminantPlurielNomSingulier(c, d->DonneNoeudDesFils(), g->DonneNoeudDesFils());
        Signale(d, kDeterminantPlurielNomSingulier, c);
        return;
    }
    if (!g->EstCoordination() && DeterminantLeurSuitLeNom(g, d, 1)) {
        Accorde(d, 1, false, determinantRegle);
        return;
    }
    if (g->EstNombreVariable()) {
        SArbre* c138 = FilsGauche(g, 138);
        if (c138 != nullptr && Contigus(c138, g) && EstPrecedeDeLexie475Ou755(g, c138, true) &&
            c138->ChercheMotPrecedent(&EstVirgule, nullptr) != nullptr && EstEnFinOuSuiviDeVirgule(g))
            return;
        if (!EstLexie307AvantLexie519(d, g)) {
            Accorde(g, 2, false, nomRegle);
            return;
        }
    }
    Accorde(d, 1, false, determinantRegle);
}

}  // namespace

void nombre_determinant::AccordeAvecLeNom(SArbre* g, SArbre* d, bool& determinantRegle, bool& nomRegle)
{
    if (!AvecNoyau(g) || !AvecNoyau(d)) return;
    if (EstLexie432_931_890OuSingulierFixe(d)) {
        VerifieNombreMotsToujoursSingulierOuPluriel(d, g);
        return;
    }
    const uint16_t a = g->DonneNombre();
    uint16_t b = d->DonneNombre();
    if (EstLexie(d, 1113) && d->EstCoordination()) {
        const uint8_t accord = d->DonneNombreOctet();
        if (accord != 0) b = accord;
    }
    if (a == 0 || b == 0) return;
    if (a == b) {
        AccordeNombresEgaux(g, d, b, determinantRegle, nomRegle);
        return;
    }
    if (a == 3) {
        if (g->DonneNoyau()->DonneCategorie() == 68 && g->DonneNoyau()->ATraitSemantique(1971) &&
            d->DonneNoyau()->EstMarqueK() && FilsGauche(g, 224) != nullptr) {
            AccordeEnNombre(g, 1, false);
            Accorde(d, 1, false, determinantRegle);
        } else {
            AccordeEnNombre(g, static_cast<uint8_t>(b), false);
        }
        return;
    }
    if (b == 3) {
        AccordeEnNombre(d, static_cast<uint8_t>(a), false);
        return;
    }
    if (a == 2)
        AccordeNomPluriel(g, d, determinantRegle, nomRegle);
    else
        AccordeNomSingulier(g, d, determinantRegle, nomRegle);
}
