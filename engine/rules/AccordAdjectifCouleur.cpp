/*
 * Checks the agreement of colour adjectives with their noun and corrects the tree while reporting.
 * VerifieAccordAdjectifCouleur sends a node to one of three cases: coordinated colours, a colour
 * with an apposed complement, or a complement of category 405. The first two call the shared
 * agreement services, which alter the nodes and set change flags, and those flags help decide
 * whether a message is issued and how grave it is. VerifieCouleurComposee is a separate entry for
 * a pair of nodes forming a compound colour.
 */
#include "engine/rules/AccordAdjectifCouleur.h"

#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/AccordAdjectifs.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;

namespace {

// The head word's lexical number and gender codes of the invariable
// colours.
bool NombreLexie6(SArbre* n)
{
    return n->DonneNoyau()->EstNombreLexie6();
}
bool GenreLexie23(SArbre* n)
{
    return n->DonneNoyau()->EstGenreLexie23();
}

bool EstMasculinSingulier(SArbre* n)
{
    return n != nullptr && n->DonneGenre() == 1 && n->DonneNombre() == 1;
}

// «chaque », «chacun des » or «chacune des » by the noun's number and
// gender.
const char* Distributif(uint16_t nombre, uint16_t genre)
{
    // A number other than 2, an ambiguous 3 included, gives «chaque» whatever the gender. In the
    // plural, gender 3 falls to «chacun des».
    if (nombre != 2) return "chaque ";
    return genre == 2 ? "chacune des " : "chacun des ";
}

// The colours are in a and the noun in b. A noun that is exactly masculine singular brings the
// colours to that form; other nouns go through separate number and gender decisions.
void VerifieCouleursCoordonnees(SArbre* a, SArbre* b)
{
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    const uint16_t nb = b->DonneNombre();
    const uint16_t gb = b->DonneGenre();
    if (nb == 1 && gb == 1) {
        // A coordination is plural by itself: its conjuncts say whether the
        // colours are already masculine singular.
        const auto* k = static_cast<Coordonnant*>(a);
        if (k->TousCoordonnesSatisfont(&EstMasculinSingulier)) return;
        bool genreChange = false;
        bool nombreChange = false;
        regles.RendsSingulierMasculin(a, genreChange, nombreChange);
        if (!genreChange && !nombreChange) return;
        typContexte c;
        ComposeCouleursMasculinSingulier(c, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kCouleursMasculinSingulier, c);
        return;
    }
    // Read before the agreement calls below, which may change the node: the decision to report
    // rests on the values as they were written.
    const uint16_t na = a->DonneNombre();
    const uint16_t ga = a->DonneGenre();
    bool nombreChange = false;
    bool genreChange = false;
    const bool feminisPluriels = nb == 2 && gb == 2;
    // With a feminine plural noun, one feature is corrected when the other already fits: feminine
    // singular colours (1, 2) get their number changed, masculine plural ones (2, 1) their gender.
    // Masculine singular colours (1, 1) meet neither condition and are left as they are.
    if (nb == 1 || (feminisPluriels && na == 1 && ga == 2)) regles.AccordeNombreDesNoeuds(a, b, true, nombreChange);
    if (gb == 1 || (feminisPluriels && na == 2 && ga == 1)) regles.AccordeGenreDesNoeuds(a, b, true, genreChange);
    const bool invariable = NombreLexie6(a) && GenreLexie23(a);
    // A report does not need a correction: plural or feminine colours are enough unless their
    // lexical code explains that value. For a plural noun, colours whose number and gender are
    // both 3 are not reported on that ground alone.
    const bool signale = (na == 2 && !NombreLexie6(a)) || (ga == 2 && !GenreLexie23(a)) ||
                         (nb == 2 && !invariable && !(na == 3 && ga == 3)) || nombreChange || genreChange;
    if (!signale) return;
    const char* q = Distributif(nb, gb);
    SArbre* noms = b->DonneNoeudDesFils();
    typContexte c;
    ComposeCouleursCoordonnees(c, q, noms, q, noms, a->DonneNoeudDesFils(), noms);
    // Gravity is 2 when the tree was corrected and 1 when the form is merely reported.
    outils_constructions::SignaleAvecGravite(a, kCouleursCoordonnees, nombreChange || genreChange ? 2 : 1, c);
}

void SignaleMotCouleurInvariable(SArbre* mot)
{
    typContexte c;
    ComposeMotCouleurApposeInvariable(c, mot->DonneNoeudDesFils());
    SignaleAvecValeurs(mot, kMotCouleurApposeInvariable, c);
}

void VerifieCouleurApposee(SArbre* a, SArbre* c15, SArbre* c192)
{
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    bool genreChange = false;
    bool nombreChange = false;
    regles.RendsSingulierMasculin(a, genreChange, nombreChange);
    if (genreChange || nombreChange) {
        // The complement under 192 takes precedence in the message. One of the two must be
        // non-null, which the caller ensures before calling.
        SArbre* appose = c192 != nullptr ? c192 : c15;
        typContexte c;
        ComposeCouleurApposee(c, a->DonneNoeudDesFils(), appose->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kCouleurApposee, c);
    }
    // Number 2 is reported and then set to 1; number 3 is set to 1 silently, since it already
    // allows the singular. The report comes before the change.
    if (AvecNoyau(c192) && c192->DonneNombre() != 1) {
        if (c192->DonneNombre() == 2) SignaleMotCouleurInvariable(c192);
        AccordeEnNombre(c192, 1, false);
    }
    if (AvecNoyau(c15)) {
        bool genre15 = false;
        bool nombre15 = false;
        regles.RendsSingulierMasculin(c15, genre15, nombre15);
        // A change of gender alone produces no message, although the service has applied it.
        if (nombre15) SignaleMotCouleurInvariable(c15);
    }
}

bool EstLexie563(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(563);
}

}  // namespace

void VerifieAccordAdjectifCouleur(SArbre* a, SArbre* b, bool coordonne)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    // A coordination with coordonne false is not refused: it goes on to the complement cases
    // below.
    if (a->EstCoordination() && coordonne) {
        VerifieCouleursCoordonnees(a, b);
        return;
    }
    SArbre* c15 = FilsDroit(a, 15);
    SArbre* c192 = FilsDroit(a, 192);
    if (AvecNoyau(c15) || AvecNoyau(c192)) {
        // A complement without a head is passed as null, so the choice between the two in
        // VerifieCouleurApposee cannot fall on it.
        VerifieCouleurApposee(a, AvecNoyau(c15) ? c15 : nullptr, AvecNoyau(c192) ? c192 : nullptr);
        return;
    }
    SArbre* c82 = FilsDroit(a, 82);
    if (!AvecNoyau(c82) || c82->DonneCategorie() != 405) return;
    typContexte c;
    ComposeCouleurParticuliere(c, a->DonneNoeudDesFils(), c82->DonneNoeudDesFils(), a->DonneNoeudDesFils());
    SignaleAvecValeurs(a, kCouleurParticuliere, c);
}

void VerifieCouleurComposee(SArbre* x, SArbre* y)
{
    if (!AvecNoyau(x) || !AvecNoyau(y)) return;
    // Two arrangements qualify: an adjective 51 that can also be read as lexeme 563 over the same
    // span, before a node 405, or lexeme 563 itself with a noun 45. In both, y must also carry
    // semantic trait 1511.
    const bool composee = (x->DonneCategorie() == 51 && x->AAutreLectureMemeEtendue(&EstLexie563, nullptr) &&
                           y->DonneCategorie() == 405) ||
                          (EstLexie(x, 563) && y->DonneCategorie() == 45);
    if (!composee || !y->DonneNoyau()->ATraitSemantique(1511)) return;
    bool change = false;
    AccordeAuSingulierSiVariable(y, change);
    // A node that is already singular, or that does not vary, leaves the flag clear and gets no
    // message.
    if (!change) return;
    typContexte c;
    ComposeCouleurComposee(c, y->DonneNoeudDesFils(), x->DonneNoeudDesFils());
    SignaleAvecValeurs(y, kCouleurComposee, c);
}
