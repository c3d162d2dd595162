// «tout» used as an adverb before the word it modifies (function 33) or
// standing in front of a determiner (functions 287 and 234), and the parts
// of a compound number in words (function 14: the value added to the
// number before it, with its «et» or its hyphen).

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/GroupesNombresAdverbes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

const void* R(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The word «tout» agrees with: G's governor under function 85, the subject
// of a verb of trait 2658 under functions 52 and 57; null otherwise.
SArbre* ReferentDuTout(const typCadreNoeud* lien)
{
    const typCadreNoeud* p = lien != nullptr ? lien->monPrecedent : nullptr;
    const typCadreNoeud* pp = p != nullptr ? p->monPrecedent : nullptr;
    if (pp == nullptr || pp->monNoeud == nullptr) return nullptr;
    if (p->maFonction == 85) return pp->monNoeud;
    if (p->maFonction != 52 && p->maFonction != 57) return nullptr;
    if (!ATrait(pp->monNoeud, 2658)) return nullptr;
    const CheminParcours chemin(pp);
    return DonneSujetEffectif(chemin.DonneMaillon());
}

// Marks the «et» superfluous and raises the message on it, in list 3.
void SignaleEtSuperflu(SArbre* et, SArbre* ajoute, const ValeursDetection& v, typContexte& c)
{
    et->MarqueMotsSuperflus();
    if (ajoute != nullptr) ajoute->DonneNoyau()->MetsTraitDUnionRequis();
    SignaleAvecValeursListe3(et, v, c);
}

}  // namespace

void VerifieToutAdverbe(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    if ((d->DonneNombre() & 1) != 0 && (d->DonneGenre() & 1) != 0) return;
    SArbre* x = ReferentDuTout(lien);
    if (!AvecNoyau(x)) return;
    typContexte c;
    if (x->DonneNombre() == 1 && x->DonneGenre() == 2) {
        if (d->DonneNombre() == 1) return;
        AccordeEnNombre(d, 1, false);
        ComposeToutePasDuMemeNombre(c, R(x));
        SignaleAvecValeurs(d, kToutePasDuMemeNombre, c);
        return;
    }
    // «toutes» before the feminine adjective of a feminine plural word
    // agrees when the adjective begins with a consonant («elles sont toutes
    // petites»): without that reading of the adjective, nothing is said.
    if (x->DonneGenre() == 2) return;
    AccordeEnNombre(d, 1, false);
    AccordeEnGenre(d, 1, false);
    ComposeToutAdverbeInvariable(c);
    SignaleAvecValeurs(d, kToutAdverbeInvariable, c);
}

void VerifieToutPredeterminant(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d) || !AccordAttributEstAVerifier(g, d)) return;
    if (lien != nullptr && lien->monPrecedent != nullptr &&
        lien->monPrecedent->maFonction == fonction::insistanceSurLeSujet)
        return;
    SArbre* determinant = FilsGauche(g, fonction::determinant);
    if (ATrait(g, 1113) && AvecNoyau(determinant) && determinant->DonneNombre() == 1)
        DonneServicesReglesPhrase().SignalePleonasme(g, d, 2, true, false);
    SArbre* t = AvecNoyau(determinant) ? determinant : g;
    bool genre = false;
    bool nombre = false;
    const uint16_t fonction = lien != nullptr ? lien->maFonction : 0;
    if (fonction == 287) {
        if (d->DonneNombre() == 2) {
            AccordeEnNombre(d, 1, false);
            nombre = true;
        }
        if (g->DonneNombre() == 2) {
            AccordeEnNombre(g, 1, false);
            typContexte c;
            ComposeALaToutePremiereFinSingulier(c, R(g));
            SignaleAvecValeurs(g, kALaToutePremiereFinSingulier, c);
        }
    } else if (fonction == 234) {
        VerifieAccordEnNombre(d, t, true, nombre);
        VerifieGenresCompatibles(d, t, false, genre);
    }
    if (genre || nombre) SignaleDesaccord(d, g, genre ? 1 : 0, 70, 40, 488);
}

void VerifieNombreCompose(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    typContexte c;
    if (ATrait(d, 1222)) {
        ComposeNombreComposeMotDeconseille(c, R(d));
        SignaleAvecValeurs(d, kNombreComposeMotDeconseille, c);
    }
    const int64_t v = d->DonneValeurNombre();
    const int64_t w = g->DonneValeurNombre();
    // A numeral the lexicon gives no value (its word answers 0), or a sum
    // beyond 64 bits: nothing to compare.
    if (d->DonneNoyau()->DonneValeurNombre() == 0 || g->DonneNoyau()->DonneValeurNombre() == 0) return;
    if (v == SArbre::kSansValeur || w == SArbre::kSansValeur) return;
    SArbre* et = FilsGauche(d, 152);
    if (!AvecNoyau(et)) et = nullptr;
    typContexte m;
    if (v < 100 && w < 100) {
        if (v == 1 && FilsGauche(g, 186) != nullptr) {
            if (et == nullptr) return;
            ComposeNombreComposeQuatreVingtUn(m);
            SignaleEtSuperflu(et, d, kNombreComposeQuatreVingtUn, m);
        } else if (v == 1 || (v == 11 && w == 71)) {
            if (et != nullptr) return;
            ComposeNombreComposeEtRequis(m, R(g), R(d));
            SignaleAvecValeurs(d, kNombreComposeEtRequis, m);
        } else if (et != nullptr) {
            ComposeNombreComposeTraitPlutotQueEt(m, R(g), R(d));
            SignaleEtSuperflu(et, d, kNombreComposeTraitPlutotQueEt, m);
        }
        return;
    }
    if (et == nullptr) return;
    if (w > 1000 && !EstCategorie(g, 76) && v == 1) return;
    ComposeNombreComposeEtDeconseille(m, R(et));
    SignaleEtSuperflu(et, nullptr, kNombreComposeEtDeconseille, m);
}
