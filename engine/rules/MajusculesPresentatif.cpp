#include "engine/rules/MajusculesPresentatif.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/donnees/MajusculesPresentatif.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// The word kinds that ask for the capital after a presentative are not
// settled: no word passes.
bool PresentatifDemandeMajuscule(const Mot* /*premier*/)
{
    return false;
}
bool ElementDemandeMajuscule(const Mot* /*tete*/)
{
    return false;
}

// The node's head word may take the capital: not examined yet and a
// simple word in lower case.
bool PeutPrendreMajuscule(SArbre* n)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr && m->EstNonTraite() && EstMotSimple(m);
}

// The capital proposed on the node's head word and the catalogue's
// detection raised on it.
void SignaleMajusculeDue(SArbre* noeud, const ValeursDetection& v, typContexte& contexte)
{
    SignaleCasse(noeud, CasseDemandee::majuscule, v.type, v.gravite, v.numero, v.categorie, contexte);
    MarqueCasseExaminee(noeud);
}

}  // namespace

void VerifieMajusculePresentatif(SArbre* noeud)
{
    if (noeud == nullptr) return;
    SArbre* premier = noeud->DonnePremierNoeud();
    if (premier == nullptr || !PresentatifDemandeMajuscule(premier->DonneNoyau())) return;
    SignalePresentatifSansMajuscule(noeud);
}

void VerifieMajusculeElementPresente(SArbre* gouverneur, SArbre* dependant)
{
    if (gouverneur == nullptr || dependant == nullptr) return;
    SArbre* presente = gouverneur->DonneNoeudSuivantDe(dependant);
    if (presente == nullptr || !ElementDemandeMajuscule(presente->DonneNoyau())) return;
    SignaleElementPresenteSansMajuscule(gouverneur, dependant);
}

void SignalePresentatifSansMajuscule(SArbre* presentatif)
{
    if (presentatif == nullptr) return;
    SArbre* premier = presentatif->DonnePremierNoeud();
    if (!PeutPrendreMajuscule(premier) || premier->DonneNoyau()->DonneCategorie() == 85) return;
    typContexte c;
    ComposePresentatifSansMajuscule(c);
    SignaleMajusculeDue(premier, kPresentatifSansMajuscule, c);
}

void SignaleElementPresenteSansMajuscule(SArbre* gouverneur, SArbre* presentatif)
{
    if (gouverneur == nullptr || presentatif == nullptr) return;
    SArbre* element = gouverneur->DonneNoeudSuivantDe(presentatif);
    if (!PeutPrendreMajuscule(element)) return;
    typContexte c;
    ComposeElementPresenteSansMajuscule(c, presentatif->DonneNoeudDesFils());
    SignaleMajusculeDue(element, kElementPresenteSansMajuscule, c);
}
