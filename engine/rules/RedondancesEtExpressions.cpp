/*
 * Raises detections on neighbouring nodes recognised by lexeme number, function and position. Each
 * check returns silently as soon as a condition fails and otherwise raises its message once.
 * Messages particular to one check are composed in a local context and sent with
 * SignaleAvecValeurs, while pleonasms go to the shared service.
 */
#include "engine/rules/RedondancesEtExpressions.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/donnees/DeterminantNom.h"
#include "engine/rules/donnees/PleonasmesPaires.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

void SignaleDeterminant510AvecNomPluriel(SArbre* n)
{
    if (!AvecNoyau(n)) return;
    SArbre* d = FilsGauche(n, fonction::determinant);
    SArbre* q = FilsGauche(n, fonction::quantifieur);
    if (!EstLexie(d, 510) || !AvecNoyau(q)) return;
    // The three words must touch: anything between determiner and number, or between number and
    // noun, stops the check.
    if (!Contigus(d, q) || !Contigus(q, n)) return;
    const uint16_t genre = n->DonneGenre();
    // For «chaque deux jours» the noun has gender 1, which gives «tous les»; a gender other than 1
    // or 2 gets the form that covers both.
    const char* tous = genre == 1 ? "tous les" : genre == 2 ? "toutes les" : "tou(te)s les";
    typContexte c;
    ComposeDeterminant510NomPluriel(c, d->DonneNoeudDesFils(), tous, q->DonneNoeudDesFils(), n->DonneNoeudDesFils());
    SignaleAvecValeurs(d, kDeterminant510NomPluriel, c);
}

void SignaleAccordTel(SArbre* a, SArbre* t, const typCadreNoeud* /*lien*/)
{
    // Gender and number are not compared here: the message goes out whenever both nodes have a
    // head word, so the caller must already know that the agreement fails.
    if (!AvecNoyaux(a, t)) return;
    typContexte c;
    ComposeAccordTel(c, a->DonneNoeudDesFils());
    SignaleAvecValeurs(t, kAccordTel, EstLexie(t, 532) ? 374 : 375, c);
}

void VerifiePleonasmeLexie946(SArbre* g, const typCadreNoeud* lien)
{
    if (lien == nullptr || lien->maFonction != 138) return;
    SArbre* d = lien->monNoeud;
    SArbre* c = FilsGauche(g, 138);
    if (!EstLexie(d, 946) || !EstLexie(c, 839) || !SArbre::Precede(c, d)) return;
    DonneServicesReglesPhrase().SignalePleonasme(c, d, 2, true, false);
}

void VerifiePleonasmeLexie945Ou743(SArbre* g, const typCadreNoeud* lien)
{
    if (lien == nullptr) return;
    SArbre* d = lien->monNoeud;
    SArbre* c = FilsGauche(g, 138);
    if (!(EstLexie(d, 945) || EstLexie(d, 743)) || !EstLexie(c, 1002)) return;
    // Unlike the check for lexeme 946, this one tests neither the link's function nor the word
    // order, and it passes the dependant first.
    DonneServicesReglesPhrase().SignalePleonasme(d, c, 2, true, false);
}

void SignalePleonasmeImplicite(SArbre* a, SArbre* n)
{
    if (!AvecNoyaux(a, n) || !EstLexie(a, 1175) || n->DonneValeurNombre() != 2) return;
    typContexte c;
    ComposePleonasmeImplicite(c, n->DonneNoeudDesFils(), a->DonneNoeudDesFils(), n->DonneNoeudDesFils(),
                              a->DonneNoeudDesFils());
    SignaleAvecValeurs(n, kPleonasmeImplicite, c);
}

void VerifiePleonasmePaireLexies(SArbre* g, SArbre* d)
{
    if (!AvecNoyaux(g, d)) return;
    const uint16_t k = d->DonneCategorie();
    // Categories 405 and 407 share the table rows marked 405; 404 has its own, and other
    // categories leave before the search.
    const int32_t categorie = k == 404 ? 404 : k == 405 || k == 407 ? 405 : 0;
    if (categorie == 0) return;
    for (int i = 0; i < kNbLignesPairesPleonasmes; ++i) {
        const LignePairePleonasme& p = PairesPleonasmes[i];
        if (p.categorie != categorie || !EstLexie(g, static_cast<uint16_t>(p.premier))) continue;
        if (!EstLexie(d, static_cast<uint16_t>(p.second)) &&
            (p.autre == 0 || !EstLexie(d, static_cast<uint16_t>(p.autre))))
            continue;
        // Such a row does not hold when D has a right child of function 85, 193 or 194, but the
        // search goes on, so a later row may still match.
        if (p.sansFils != 0 &&
            (FilsDroit(d, 85) != nullptr || FilsDroit(d, 193) != nullptr || FilsDroit(d, 194) != nullptr))
            continue;
        DonneServicesReglesPhrase().SignalePleonasme(g, d, 2, p.sens != 0, p.inverse != 0);
        // Stopping at the first match makes the order of the table rows matter.
        return;
    }
}
