// The node callback of the first walk of the sentence passes: nothing on a
// head word that carries one of the indicators 33 to 36; the hyphen to write
// that the hyphen rules will decide again is cleared; then the first case of
// a list chosen by the head word (the writer's settings on the personal
// pronouns, the number of a fixed construction, a person, number or gender
// the word alone decides); then the gender a plural governor of function 99
// takes from its dependant, «être âgé de la», and last the agreement gender
// and number of every node and the pronouns that stand for others.

#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/NombresPremierParcours.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/LiensPartages.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: AppliqueGenreJe and AppliqueGenreTu
// are AppliqueReglageGenreJe and AppliqueReglageGenreTu; VerifieNousMemes
// and VerifieVousMemes are AppliqueReglagesNous and AppliqueReglagesVous;
// VerifieExpressionRepetee is VerifieExpressionsTout;
// AccordeAuSingulierAvecDeterminant is ImposeSingulierAvecFils291;
// VerifieNomEtEnumeration is VerifieNombreComplementDuNom;
// VerifieNombreAvecPlusieurs is VerifieSingulierTrait1711;
// VerifieExpressionLexie921 is VerifiePreposition921; VerifieEtreAgeDe is
// VerifieEtreAgeDeLa; PropageAccordsLien is EtablisGenreNombreNoeud; the
// word flag F (hyphen to write) is Mot::AEtatBit4.

namespace {

SArbre* Gouverneur(const typCadreNoeud* cadre)
{
    return cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
}

// The gender of a multiplier («un» under functions 14, 179 and 186) and the
// agreement of the node an ordinal is tied to: their builders are not
// written yet; the cases end the list all the same.
void VerifieGenreMultiplicatif(const typCadreNoeud* /*cadre*/) {}
void AccordeOrdinal(const typCadreNoeud* /*cadre*/) {}

bool EstFils46DeCategorie455(SArbre* g)
{
    SArbre* f = g != nullptr ? g->DonneFilsDeFonction(46) : nullptr;
    return f != nullptr && f->DonneCategorie() == 455;
}

// Case n: a noun with an enumerated complement, and the number a noun takes
// with «plusieurs».
void VerifieNom(SArbre* noeud, const Mot* h, const typCadreNoeud* cadre)
{
    SArbre* r = noeud->DonneFilsDroitDeFonction(85);
    if (r != nullptr && r->DonneNoyau() != nullptr &&
        (r->DonneCategorie() == 405 ||
         (r->DonneCategorie() == 407 && r->DonneNoyau()->DonneCategorie() == 45 && !AMarqueNoeud400(r))) &&
        !noeud->EstFilsMarque(r))
        VerifieNombreComplementDuNom(noeud, r);
    if (AMarqueNoeud400(noeud)) return;
    if (h->ATraitSemantique(1664) || h->EstLexie(802) || h->EstLexie(913) ||
        (h->ATraitSemantique(1711) && h->ExisteAutreLectureDeCategorie(167)))
        VerifieSingulierTrait1711(cadre);
}

// The first case of the list that applies (a to o). False when the node is
// to go no further (case j under function 45, which runs the last step
// itself).
bool AppliquePremierCas(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    Mot* h = noeud->DonneNoyau();
    const uint16_t categorie = h->DonneCategorie();
    const uint16_t l = cadre->maFonction;
    if (NoyauEstJe(noeud)) {
        AppliqueReglageGenreJe(cadre);
    } else if (NoyauEstTu(noeud)) {
        AppliqueReglageGenreTu(cadre);
    } else if (NoyauEstLexie249_250_882_883(noeud)) {
        AppliqueReglagesNous(cadre);
    } else if (NoyauEstLexie365_366_1167_1168(noeud)) {
        AppliqueReglagesVous(cadre);
    } else if (h->EstCategorie(68)) {
        VerifieNomPropreSingulier(cadre);
    } else if (categorie == 133 || (categorie == 63 && noeud->EstCoordination() && noeud->EstCoordinationDeSorte4())) {
        VerifieExpressionsTout(cadre, passe);
    } else if (noeud->DonneFilsDroitDeFonction(291) != nullptr) {
        ImposeSingulierAvecFils291(noeud);
    } else if (categorie == 208 && AMarqueNoeud400(noeud)) {
        noeud->ImposePersonne(4);
    } else if (categorie == 146) {
        if ((l == 74 || l == 271) && EstFils46DeCategorie455(Gouverneur(cadre))) AccordeEnNombre(noeud, 2, false);
    } else if (categorie == 125) {
        if (l == 45) return false;
        AccordeEnNombre(noeud, 1, true);
    } else if (categorie == 76) {
        AccordeEnGenre(noeud, 1, false);
    } else if (h->EstLexie(lexie::unNombre) && (l == 14 || l == 179 || l == 186)) {
        VerifieGenreMultiplicatif(cadre);
    } else if (categorie == 73) {
        AccordeOrdinal(cadre);
    } else if (categorie == 45) {
        VerifieNom(noeud, h, cadre);
    } else if (h->EstLexie(921)) {
        VerifiePreposition921(cadre);
    }
    return true;
}

// The agreement gender and number of the node, then its pronouns.
void EtablisAccordsEtPronoms(const typCadreNoeud* cadre, const typLien* lien, bool passe)
{
    EtablisGenreNombreNoeud(cadre, true);
    DonneServicesReglesPhrase().VerifiePronomsRepresentants(lien, passe, false);
}

}  // namespace

void VerifieNoeudPremierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr || noeud->DonneNoyau() == nullptr) return;
    Mot* h = noeud->DonneNoyau();
    if (h->AIndicateurs33A36()) return;
    const LiensDeCadre liens(cadre);
    const typLien* lien = liens.DonneLien();
    if (h->AEtatBit4() && PermetVerificationTraitDUnion(lien, passe)) h->MetsEtatBit4(false);
    if (!AppliquePremierCas(noeud, cadre, passe)) {
        EtablisAccordsEtPronoms(cadre, lien, passe);
        return;
    }
    if (SArbre* g = Gouverneur(cadre); cadre->maFonction == 99 && g != nullptr) {
        const uint16_t genre = noeud->DonneGenre();
        if (g->DonneNombre() == 2 && noeud->DonneNombre() == 1 && g->DonneGenre() == 3 && genre != 3)
            AccordeEnGenre(g, static_cast<uint8_t>(genre), false);
    }
    if (cadre->maFonction == 83) VerifieEtreAgeDeLa(cadre);
    EtablisAccordsEtPronoms(cadre, lien, passe);
}
