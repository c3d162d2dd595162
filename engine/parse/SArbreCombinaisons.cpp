// The combination checks of a node: whether a node matches a combination
// record, whether the combination of a child entry holds, and the checks of
// a tree's dependencies against the combinations the analyser retained. The
// record handed through the `const void*` or value argument of the virtual
// operations is a typDemandeCombinaison (CadreRecherche for the check over a
// span of the anaphora search).

#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

const typDemandeCombinaison* Demande(const void* enregistrement)
{
    return static_cast<const typDemandeCombinaison*>(enregistrement);
}

// The head word starts and ends where the record puts word A and has its lexeme.
bool NoyauCommeMotA(SArbre* n, const combi2::CombiAnalyse* a)
{
    Mot* m = n->DonneNoyau();
    return a != nullptr && m != nullptr && n->DonneDebutNoyau() == a->debut1 && n->DonneFinNoyau() == a->fin1 &&
           static_cast<uint32_t>(m->DonneNoLexie()) == a->identifiant1;
}

SArbre* Gouverneur(const typCadreNoeud* cadre)
{
    return cadre != nullptr && cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
}

// The full check of one dependant from its frame, with a fresh result.
bool VerifieDepuisCadre(const typCadreNoeud* cadre)
{
    typResultatCombinaison resultat;
    typDemandeCombinaison d;
    d.cadre = cadre;
    d.fonction = cadre->maFonction;
    d.resultat = &resultat;
    d.drapeaux = 1;
    return cadre->monNoeud->VerifieCombinaisonAnalysee(&d);
}

}  // namespace

bool SArbre::CorrespondACombinaison(const void* enregistrement)
{
    const typDemandeCombinaison* d = Demande(enregistrement);
    if (d == nullptr || !NoyauCommeMotA(this, d->analyse)) return false;
    if (d->noeudFils != nullptr) *d->noeudFils = DonneNoeudDesFils();
    const typCadreNoeud* cadre = d->cadre;
    SArbre* gouverneur = Gouverneur(cadre);
    if (cadre == nullptr || gouverneur == nullptr) return false;
    typResultatCombinaison resultat;
    return EvalueCombinaisonsNoeud(cadre, cadre->maFonction, this, gouverneur, resultat) == 1;
}

bool SArbre::FilsCorrespondentACombinaison(const void* enregistrement)
{
    const typDemandeCombinaison* d = Demande(enregistrement);
    if (d == nullptr) return false;
    int n;
    const typFils* f = Entrees(&n);
    const typCadreNoeud ici{d->cadre, this, d->cadre != nullptr ? d->cadre->maFonction : uint16_t{0},
                            d->cadre != nullptr ? d->cadre->mesDrapeaux : uint16_t{0}};
    for (int i = 0; i < n; ++i) {
        if (f[i].A(typFils::kMarque)) continue;
        const typCadreNoeud c{&ici, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        typDemandeCombinaison sous = *d;
        sous.cadre = &c;
        if (f[i].monFils->CorrespondACombinaison(&sous)) return true;
    }
    return false;
}

bool SArbre::CorrespondAEntree(const void* enregistrement)
{
    const typDemandeCombinaison* d = Demande(enregistrement);
    if (d == nullptr || !NoyauCommeMotA(this, d->analyse)) return false;
    if (d->noeudFils != nullptr) *d->noeudFils = DonneNoeudDesFils();
    return true;
}

bool SArbre::ValideCombinaison(ValeurArbre valeur)
{
    const typDemandeCombinaison* d = Demande(reinterpret_cast<const void*>(valeur));
    if (d == nullptr || d->resultat == nullptr) return true;
    typResultatCombinaison& r = *d->resultat;
    const uint8_t verdict = EvalueCombinaisonsNoeud(d->cadre, d->fonction, d->dependant, d->noeud, r);
    if (verdict != 1) return false;
    // A checked entry whose record carries a relation: the child's function
    // must admit that relation.
    if (r.verification && r.analyse != nullptr && r.analyse->fonction != 0)
        return combi2::FonctionAccepteRelation(d->fonction, combi2::RelationDeFonction(r.analyse->fonction));
    return true;
}

bool SArbre::VerifieCombinaisonAnalysee(const void* enregistrement)
{
    const typDemandeCombinaison* d = Demande(enregistrement);
    if (d == nullptr) return true;
    typResultatCombinaison local;
    typResultatCombinaison* resultat = d->resultat != nullptr ? d->resultat : &local;
    SArbre* gouverneur = Gouverneur(d->cadre);
    if (gouverneur != nullptr) {
        typDemandeCombinaison g;
        g.cadre = d->cadre;
        g.fonction = d->fonction;
        g.dependant = this;
        g.noeud = gouverneur;
        g.resultat = resultat;
        if (!gouverneur->ValideCombinaison(reinterpret_cast<ValeurArbre>(&g))) return false;
    }
    const uint16_t drapeauxCadre = d->cadre != nullptr ? d->cadre->mesDrapeaux : 0;
    if ((d->drapeaux & 1) == 0 || (drapeauxCadre & typFils::kParCooccurrence) != 0 ||
        (d->fonction == 12 && DonneCategorie() == 536) || d->fonction == 76 || d->fonction == 47)
        return true;
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr) return true;
    if (gouverneur == nullptr)
        return a->SpanCompatibleCombinaisons(DonneDebutNoyau(), DonneFinNoyau(), resultat->analyse, this, 0);
    return a->PaireCompatibleCombinaisons(gouverneur, this, d->fonction);
}

bool VerifieCombinaisonsSousArbre(SArbre* noeud, const typCadreNoeud* cadre, ValeurArbre valeur)
{
    if (noeud == nullptr) return true;
    int n = noeud->DonneNoeudDesFils()->DonneNbFils();
    const typFils* f = noeud->DonneNoeudDesFils()->DonneEntrees();
    for (int i = 0; i < n; ++i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        if (!VerifieDepuisCadre(&c)) return false;
        if (!VerifieCombinaisonsSousArbre(f[i].monFils, &c, valeur)) return false;
    }
    return true;
}

bool ValideCombinaisonsArbre(SArbre* noeud, ValeurArbre valeur)
{
    if (noeud == nullptr) return true;
    if (!noeud->NoyauAdmisParCombinaisons()) return false;
    const typCadreNoeud racine{nullptr, noeud, 0, 0};
    if (!VerifieCombinaisonsSousArbre(noeud, &racine, valeur)) return false;
    Analyseur* a = DonneAnalyseurCourant();
    if (a != nullptr && noeud->DonneDebut() == 0 && noeud->DonneFin() >= a->DonneNbJetons())
        return VerifieDepuisCadre(&racine);
    return true;
}

bool ValideCombinaisonsFils(SArbre* noeud, SArbre* autre, ValeurArbre valeur)
{
    if (noeud == nullptr) return true;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const int n = porteur->DonneNbFils();
    const typFils* f = porteur->DonneEntrees();
    const typCadreNoeud racine{nullptr, noeud, 0, 0};
    for (int i = 0; i < n; ++i) {
        if (f[i].A(typFils::kSansEtendue) || f[i].maFonction == fonction::conjoint ||
            f[i].maFonction == fonction::coordonnant)
            continue;
        if (valeur == 0 && f[i].monFils != autre) continue;
        const typCadreNoeud c{&racine, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        if (!VerifieDepuisCadre(&c)) return false;
    }
    return true;
}

bool VerifieCombinaisonSurEtendue(const void* enregistrement, SArbre* noeud)
{
    const CadreRecherche* r = static_cast<const CadreRecherche*>(enregistrement);
    Analyseur* a = DonneAnalyseurCourant();
    if (r == nullptr || r->noeud == nullptr || noeud == nullptr || a == nullptr || a->DonneTas() == nullptr)
        return true;
    SArbre* copie = noeud->DupliqueSurEtendue(a->DonneTas(), reinterpret_cast<void*>(r->donnee), r->noeud);
    if (copie == nullptr) return true;
    const typCadreNoeud racine{nullptr, copie, 0, 0};
    return VerifieDepuisCadre(&racine);
}

bool CorrespondAEntreeDicoDe(SArbre* noeud, const void* enregistrement)
{
    const typDemandeCombinaison* d = Demande(enregistrement);
    return noeud != nullptr && d != nullptr && noeud->CorrespondAEntreeDico(d->sousEnregistrement);
}

// A structured dictionary entry (a lexeme with the children it expects,
// each under a function and with an entry of its own) would be matched
// here. No dictionary of this system stores such entries and no caller
// builds one, so there is no layout to read: no node matches one, and a
// coordination (whose match goes conjunct by conjunct through this one)
// matches none either.
bool SArbre::CorrespondAEntreeDico(const void* /*enregistrement*/)
{
    return false;
}
