// The node callback of the first walk of the sentence passes: the writer's
// settings on the personal pronouns, at most one number check of a fixed
// construction chosen by the head word, then the agreement gender and number
// of every node, the pronouns that stand for others and «être âgé de la».

#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/NombresPremierParcours.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"

namespace {

bool EstLexieParmi(const Mot* h, std::initializer_list<uint16_t> lexies)
{
    for (uint16_t l : lexies)
        if (h->EstLexie(l)) return true;
    return false;
}

void AppliqueReglagesPronom(SArbre* noeud, const Mot* h, const typCadreNoeud* cadre)
{
    if (EstLexieParmi(h, {202, 225, 233, 837, 838}))
        AppliqueReglageGenreJe(cadre);
    else if (EstLexieParmi(h, {79, 337, 340}))
        AppliqueReglageGenreTu(cadre);
    else if (NoyauEstLexie249_250_882_883(noeud))
        AppliqueReglagesNous(cadre);
    else if (NoyauEstLexie365_366_1167_1168(noeud))
        AppliqueReglagesVous(cadre);
}

// The first check of the list that applies to the node.
void VerifieNombreDeConstruction(SArbre* noeud, const Mot* h, const typCadreNoeud* cadre, bool passe)
{
    const uint16_t categorie = h->DonneCategorie();
    if (categorie == 68) {
        VerifieNomPropreSingulier(cadre);
        return;
    }
    if (categorie == 133 || (categorie == 63 && noeud->EstCoordination() && noeud->EstCoordinationDeSorte4())) {
        VerifieExpressionsTout(cadre, passe);
        return;
    }
    if (noeud->DonneFilsDroitDeFonction(291) != nullptr) {
        ImposeSingulierAvecFils291(noeud);
        return;
    }
    if (categorie != 45) {
        if (h->EstLexie(921)) VerifiePreposition921(cadre);
        return;
    }
    SArbre* r = noeud->DonneFilsDroitDeFonction(85);
    if (r != nullptr && r->DonneNoyau() != nullptr &&
        (r->DonneCategorie() == 405 ||
         (r->DonneCategorie() == 407 && r->DonneNoyau()->DonneCategorie() == 45 && !r->ADeterminant())) &&
        !noeud->EstFilsMarque(r))
        VerifieNombreComplementDuNom(noeud, r);
    if ((h->ATraitSemantique(1664) || h->EstLexie(802) || h->EstLexie(913) ||
         (h->ATraitSemantique(1711) && h->ExisteAutreLectureDeCategorie(167))) &&
        !noeud->ADeterminant())
        VerifieSingulierTrait1711(cadre);
}

}  // namespace

void VerifieNoeudPremierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr || noeud->DonneNoyau() == nullptr) return;
    const Mot* h = noeud->DonneNoyau();
    AppliqueReglagesPronom(noeud, h, cadre);
    VerifieNombreDeConstruction(noeud, h, cadre, passe);
    EtablisGenreNombreNoeud(cadre, true);
    const LiensDeCadre liens(cadre);
    DonneServicesReglesPhrase().VerifiePronomsRepresentants(liens.DonneLien(), passe, false);
    if (cadre->maFonction == 83) VerifieEtreAgeDeLa(cadre);
}
