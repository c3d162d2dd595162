/*
 * Checks the number of nouns that another word governs: complements, nouns under a negation and
 * nouns in apposition. Each check reads the number mask (1 singular, 2 plural, 3 open), then
 * chooses between settling the noun, raising a detection, or both, according to the traits of the
 * two words and to whether the noun's number can vary. A noun of fixed number is not changed by
 * the complement and negation checks. The functions keep no state between calls: their results are
 * the changes made to the nodes and the detections raised on them.
 */
#include "engine/rules/NombreDesComplements.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/GenreNombrePremierParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/donnees/UsageEtIntroducteurs.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The complement, always singular, against a governor that commands the
// plural (in some of its senses for trait 1374).
void SignaleSingulierContrePluriel(SArbre* g, SArbre* c)
{
    // Reports only: the complement's number is left as it is. Trait 1374 on the governor selects
    // the more cautious wording.
    typContexte contexte;
    if (ATrait(g, 1374)) {
        ComposeSingulierSembleContredirePluriel(contexte, Designe(c), Designe(g));
        SignaleAvecValeurs(c, kSingulierSembleContredirePluriel, contexte);
    } else {
        ComposeSingulierContreditPluriel(contexte, Designe(c), Designe(g));
        SignaleAvecValeurs(c, kSingulierContreditPluriel, contexte);
    }
}

// The reasoning note of a noun under a negation; `avantOu`: the noun is
// named before «ou plusieurs» (a singular noun), else after it.
void SignaleRaisonnementNegatif(SArbre* n, bool avantOu)
{
    const uint16_t genre = n->DonneGenre();
    // The gender mask selects the wording: 1 the masculine, 2 the feminine, and anything else,
    // such as an open 3, the form with both endings.
    const char* seul = genre == 1 ? "\vGun seul\vg" : genre == 2 ? "\vGune seule\vg" : "\vGun(e) seul(e)\vg";
    typContexte c;
    if (avantOu) {
        ComposeNegationRaisonnementSingulier(c, Designe(n), seul, Designe(n));
        SignaleAvecValeurs(n, kNegationRaisonnementSingulier, c);
    } else {
        ComposeNegationRaisonnementPluriel(c, Designe(n), seul, Designe(n));
        SignaleAvecValeurs(n, kNegationRaisonnementPluriel, c);
    }
}

}  // namespace

void nombre_complements::VerifieComplementCommandePluriel(SArbre* g, SArbre* c)
{
    if (!AvecNoyaux(g, c) || ATrait(c, 1374) || c->DonneNombre() == 2) return;
    // A complement that cannot vary is told of the contradiction and left there, since settling it
    // to 2 would give it a form it does not have.
    if (!c->EstNombreVariable()) {
        SignaleSingulierContrePluriel(g, c);
        return;
    }
    typContexte contexte;
    // When only some senses of the governor ask for the plural, the complement is told but not
    // changed. This comes before the test for a definite singular, so an open complement (3) gets
    // the message too.
    if (ATrait(g, 1374)) {
        ComposeRequiertComplementPlurielSelonSens(contexte, Designe(g));
        SignaleAvecValeurs(c, kRequiertComplementPlurielSelonSens, contexte);
        return;
    }
    // An open number stays open here; only a definite singular is reported and then made plural.
    if (c->DonneNombre() != 1) return;
    ComposeRequiertComplementPluriel(contexte, Designe(g));
    SignaleAvecValeurs(c, kRequiertComplementPluriel, contexte);
    AccordeEnNombre(c, 2, false);
}

void nombre_complements::VerifieComplementSelonCode(SArbre* g, SArbre* c, uint16_t code, int32_t categorie)
{
    if (!AvecNoyaux(g, c)) return;
    if (code == 2274 && c->DonneCategorie() == 405 && ATrait(c, 1374)) return;
    // t and v sort nouns with trait 1069: t without v leans to the singular, t with v accepts a
    // plural. They are read before any settling and steer both relation codes.
    const bool t = NoyauATrait1069HorsSemantique1641Et1668(c);
    const bool v = NoyauATrait1069DeValeurAutreQue128(c);
    const uint16_t n = c->DonneNombre();
    typContexte contexte;
    if (code == 2291) {
        // Code 2291 acts only if the plural is a possible reading (2 or 3) and the noun leans to
        // the singular. Both masks end at 1 with a message; any other noun leaves untouched.
        if ((n & 2) != 0 && t && !v) {
            AccordeEnNombre(c, 1, false);
            ComposeComplementGeneralementSingulier(contexte, Designe(c), Designe(g));
            SignaleAvecValeurs(c, kComplementGeneralementSingulier, contexte);
        }
        return;
    }
    // From here on the plural is wanted, so a mask without the singular bit, such as 2, already
    // agrees.
    if ((n & 1) == 0) return;
    if (t) {
        // For these nouns the plural is only likely: a definite singular (1) gets a message and
        // keeps its number, while an open one (3) is settled to 2 in silence.
        if (v && n == 1) {
            if (categorie == 386) {
                ComposeComplementProbablementPluriel(contexte, Designe(c));
                SignaleAvecValeurs(c, kComplementProbablementPluriel, contexte);
            } else {
                ComposeComplementGeneralementPluriel(contexte, Designe(c), Designe(g));
                SignaleAvecValeurs(c, kComplementGeneralementPluriel, contexte);
            }
        } else if (v && n == 3) {
            AccordeEnNombre(c, 2, false);
        } else if (!v) {
            const bool pluriel =
                c->IntroducteurEstDeCategorie(6) && ATraitSemantique(c, 1641) && ATraitSemantique(c, 1668) && n == 3;
            AccordeEnNombre(c, pluriel ? 2 : 1, false);
        }
        return;
    }
    // With a fixed number, category 386 has its own wording, which names the complement alone; the
    // other categories share the message that names both words.
    if (!c->EstNombreVariable()) {
        if (categorie == 386) {
            ComposeComplementSingulierInemployable(contexte, Designe(c));
            SignaleAvecValeurs(c, kComplementSingulierInemployable, contexte);
        } else {
            SignaleSingulierContrePluriel(g, c);
        }
        return;
    }
    if (n != 1) return;
    // Category 386 is tested first, so trait 1374 on the governor does not stop the plural from
    // being set in that case. For other categories that trait returns before the settling at the
    // end, and the complement stays singular.
    if (categorie == 386) {
        ComposeComplementPlurielPuisquePlusieurs(contexte, Designe(c));
        SignaleAvecValeurs(c, kComplementPlurielPuisquePlusieurs, categorie, contexte);
    } else if (ATrait(g, 1374)) {
        ComposeRequiertComplementPlurielSelonSens(contexte, Designe(g));
        SignaleAvecValeurs(c, kRequiertComplementPlurielSelonSens, categorie, contexte);
        return;
    } else {
        ComposeRequiertComplementPluriel(contexte, Designe(g));
        SignaleAvecValeurs(c, kRequiertComplementPluriel, categorie, contexte);
    }
    AccordeEnNombre(c, 2, false);
}

void VerifieNombreEnContexteNegatif(const typCadreNoeud* lien, SArbre* n, bool sur)
{
    if (!AvecNoyau(n)) return;
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    // Nothing is checked when the link's node is this word and the link above it has function 85
    // with its lowest flag set.
    if (lien != nullptr && EstLexie(lien->monNoeud, lexie::sans) && parent != nullptr && parent->maFonction == 85 &&
        (parent->mesDrapeaux & 1) != 0)
        return;
    if (!n->EstNombreVariable()) return;
    // The introducer is read only when the number may be imposed.
    SArbre* introducteur = sur ? FilsGauche(n, 223) : nullptr;
    const uint16_t nombre = n->DonneNombre();
    typContexte c;
    if (nombre == 1) {
        // Trait 1203 marks a noun for which the singular is expected here, so a singular one needs
        // no note. Trait 1351 is the opposite: `sur` decides whether the plural is imposed or only
        // suggested.
        if (ATrait(n, 1203)) return;
        if (ATrait(n, 1351)) {
            if (sur) {
                AccordeEnNombre(n, 2, false);
                ComposeNegationToujoursPluriel(c, Designe(n), Designe(n));
                SignaleAvecValeurs(n, kNegationToujoursPluriel, c);
            } else {
                ComposeNegationPlusSouventPluriel(c, Designe(n));
                SignaleAvecValeurs(n, kNegationPlusSouventPluriel, c);
            }
            return;
        }
        if (NoyauATrait1069HorsSemantique1641Et1668(n) && !NoyauATrait1069DeValeurAutreQue128(n)) return;
        SignaleRaisonnementNegatif(n, true);
        return;
    }
    // Reached with any mask but 1, so an open noun is settled and reported as well as a plural
    // one. With `sur` clear the introducer is null and the number is not imposed.
    if (sur && EstLexie(introducteur, lexie::sans) && ATrait(n, 1203)) {
        AccordeEnNombre(n, 1, false);
        ComposeNegationToujoursSingulier(c, Designe(introducteur), Designe(n), Designe(n));
        SignaleAvecValeurs(n, kNegationToujoursSingulier, c);
        return;
    }
    // Only a definite plural gets the reasoning note. An open number stays open, and trait 1351
    // already justifies the plural.
    if (nombre != 2 || ATrait(n, 1351)) return;
    SignaleRaisonnementNegatif(n, false);
}

void VerifieGenreNomAppose(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    const uint16_t na = a->DonneNombre();
    // A must have a definite number to impose it: with A at 2 and B at 1, B becomes 2 and the
    // disagreement is raised; with A at 3, B is left alone.
    if (na != b->DonneNombre() && (na == 1 || na == 2)) {
        AccordeEnNombre(b, static_cast<uint8_t>(na), false);
        SignaleDesaccord(b, a, 0, 27, 55, 398);
    }
    // Only a strictly feminine B (2) matters. If its gender can vary it is settled to 1 and
    // reported; otherwise only a noun with trait 48 gets a message, without any change.
    if (b->DonneGenre() != 2) return;
    typContexte c;
    if (b->EstGenreVariable()) {
        AccordeEnGenre(b, 1, false);
        ComposeAppositionGenreNeutre(c, Designe(b), Designe(a));
        SignaleAvecValeurs(b, kAppositionGenreNeutre, c);
        return;
    }
    if (!ATrait(b, 48)) return;
    ComposeAppositionNomDuMale(c, Designe(a));
    SignaleAvecValeurs(b, kAppositionNomDuMale, c);
}
