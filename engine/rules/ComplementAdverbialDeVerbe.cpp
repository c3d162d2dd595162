// The adverbial complements of a verb (functions 52, 53, 55, 57, 58 and 64):
// the adverb pleonasms, the plural inside an expression, «quoique» written
// for «quoi que», and the verb that stays third person singular after a
// fixed complement. The contradictory «ne pas être sans ignorer» is not
// told here: its test reads a mark of the complement's cooccurrence record
// that this engine's records do not keep.

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/donnees/AccordSujet.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// «pour» + «plus» + noun of an expression said in the plural: each singular
// word of it told.
void VerifiePlurielDansExpression(SArbre* m, uint16_t fonction)
{
    if (fonction != 57 && fonction != 52) return;
    if (!ATrait(m, 233) || m->DonneCategorie() != 437) return;
    SArbre* introducteur = nullptr;
    if (!m->FonctionsFilsGauchesParmi(&introducteur, nullptr, false, 223, 138) || !EstLexie(introducteur, lexie::pour))
        return;
    SArbre* a = FilsGauche(m, 138);
    if (!EstLexie(a, 406) || !EstLexie(FilsGauche(a, 18), lexie::plus)) return;
    for (SArbre* n : {a, m}) {
        if (n->DonneNombre() != 1) continue;
        typContexte c;
        ComposePlurielGeneralDansExpression(c, n->DonneNoeudDesFils());
        SignaleAvecValeurs(n, kPlurielGeneralDansExpression, c);
    }
}

// «quoique» where «quoi que» (whatever) may be meant.
void VerifieQuoique(SArbre* d)
{
    if (!AvecNoyau(d) || d->DonneCategorie() != 338) return;
    SArbre* r = FilsGauche(d, 95);
    if (!EstLexie(r, lexie::quoique) || r->DonneNoyau()->ANiveau1A4()) return;
    bool signale = false;
    if (ATrait(d, 2681)) {
        SArbre* objet = Fils(d, fonction::objetDirect);
        signale = objet == nullptr || EstCategorie(objet, 146);
    } else {
        signale = ASujetAccepte(d);
    }
    if (!signale) return;
    typContexte c;
    if (r->DonneNoyau()->AEtatBit2()) {
        ComposeQuoiQuElideEnDeuxMots(c, r->DonneNoeudDesFils());
        SignaleAvecValeurs(r, kQuoiQuElideEnDeuxMots, c);
    } else {
        ComposeQuoiQueEnDeuxMots(c, r->DonneNoeudDesFils());
        SignaleAvecValeurs(r, kQuoiQueEnDeuxMots, c);
    }
}

// «peu importe», «n'importe»: the verb stays third person singular.
void VerifieVerbeInvariable(SArbre* g, SArbre* d, uint16_t fonction)
{
    if (fonction != 52 || !EstLexie(g, 741) || !SArbre::Precede(d, g)) return;
    if (!EstLexie(d, 301) && !EstLexie(d, lexie::peu)) return;
    SArbre* v = g->DonneNoeudVerbal();
    if (!AvecNoyau(v)) return;
    SArbre* i = FilsDroit(g, 271);
    if (i != nullptr && DeClasse(i, 633) && i->DonneNombreOctet() != 1) return;
    AccordeEnNombre(v, 1, true);
    {
        typContexte c;
        ComposeVerbeSingulierDansExpression(c);
        SignaleAvecValeurs(v, kVerbeSingulierDansExpression, c);
    }
    if (v->DonnePersonnes() == 4) return;
    v->ImposePersonne(4);
    typContexte c;
    ComposeVerbeTroisiemePersonneDansExpression(c);
    SignaleAvecValeurs(v, kVerbeTroisiemePersonneDansExpression, c);
}

}  // namespace

void VerifieComplementAdverbialDeVerbe(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (cadre == nullptr || !AvecNoyaux(g, d)) return;
    VerifiePleonasmeAdverbe(g, cadre);
    if (AvecNoyau(cadre->monNoeud)) VerifiePlurielDansExpression(cadre->monNoeud, cadre->maFonction);
    VerifieQuoique(d);
    VerifieVerbeInvariable(g, d, cadre->maFonction);
}
