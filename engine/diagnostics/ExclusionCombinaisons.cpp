#include "engine/diagnostics/ExclusionCombinaisons.h"

#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::AutreFormeARemarqueDUsage is
// Mot::MotAssocieATrait105A112Ou58; Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; EstDeterminantValeur16Singulier
// is NoyauATrait1072DeValeur16Singulier; SArbre::FilsEstMarque is
// SArbre::EstFilsMarque.

using namespace outils_noeud;

namespace {

// No right child of function 36, and the head word's semantic trait 1664
// with a right child of function 100, or 1711 with a left child of
// function 172, 197 or 116 or a right child of function 41 or 103 (the
// analysis's further test of that child is not given here).
bool EstSansComplement36AvecTraits(SArbre* n)
{
    if (FilsDroit(n, 36) != nullptr) return false;
    if (ATraitSemantique(n, 1664) && FilsDroit(n, 100) != nullptr) return true;
    if (!ATraitSemantique(n, 1711)) return false;
    return FilsGauche(n, 172) != nullptr || FilsGauche(n, fonction::quantifieur) != nullptr ||
           FilsGauche(n, fonction::jourDuMois) != nullptr || FilsDroit(n, 41) != nullptr ||
           FilsDroit(n, 103) != nullptr;
}

// Every right child of function 85, 137 or 294, with the child of function
// 137 marked in its entry or the complement of function 85 of node
// category 407 and trait 996 (the analysis's further test without a child
// of function 137 is not given here).
bool ComplementDroit85Ou137Accepte(SArbre* n)
{
    if (!n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 85, 137, 294)) return false;
    SArbre* epithete = FilsDroit(n, 137);
    if (epithete != nullptr && n->EstFilsMarque(epithete)) return true;
    SArbre* complement = FilsDroit(n, 85);
    return complement != nullptr && complement->DonneCategorie() == 407 && ATrait(complement, 996);
}

// The introducer is known lexeme 263, the head word has semantic trait 1862
// and bit 0x400 of the packed category field is clear.
bool EstIntroduitParLexie263Semantique1862(SArbre* s)
{
    return AvecNoyau(s) && s->IntroducteurEstLexie(lexie::par) && ATraitSemantique(s, 1862) && !s->ADeterminant();
}

// Exemptions 1 to 11, which need no parent.
bool EstExcluSansParent(const typLien* lien, SArbre* n, const Mot* h)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    if (h->MotAssocieATrait105A112Ou58()) return true;
    if (s.EstLienExclu(lien, 0) || s.EstLienExcluSelonVoisins(lien, 0, 0)) return true;
    if (EstSansComplement36AvecTraits(n)) return true;
    if (s.EstLexie685AvecPluriel(n)) return true;
    if (h->EstLexie(143) && Fils(n, fonction::objetDirect) != nullptr) return true;
    if (h->ATraitSemantique(1846)) {
        SArbre* r = FilsDroit(n, 193);
        if (r == nullptr) r = FilsDroit(n, 85);
        if (EstCategorie(r, 68)) return true;
    }
    if (s.EstNomTrait1108AvecComplement36(n)) return true;
    if (h->EstLexie(690)) {
        if (FilsDroit(n, 41) != nullptr || ATraitSemantique(FilsDroit(n, 36), 1711)) return true;
        SArbre* r = FilsDroit(n, 85);
        if (DeCategorie(r, {407, 405}) && (EstLexie(r, lexie::mois) || UnSensATrait(r, 1862))) return true;
    }
    if (h->EstLexie(lexie::heure)) {
        if (FilsGauche(n, fonction::quantifieur) != nullptr) return true;
        SArbre* d = FilsGauche(n, fonction::determinant);
        if (AvecNoyau(d) && (d->EstCardinal() || EstDeterminantATrait1064Singulier(d))) return true;
        SArbre* i = n->DonneIntroducteur();
        if (ATrait(i, 1363) || ATrait(i, 1258)) return true;
        SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
        if (AvecNoyau(p) && lien->maFonction == 39 && (EstCategorie(p, 90) || NoyauEstLexie726OuATrait1416(p)) &&
            ComplementDroit85Ou137Accepte(n))
            return true;
    }
    if (h->EstLexie(1074)) {
        SArbre* r = FilsDroit(n, 137);
        SArbre* i = n->DonneIntroducteur();
        if (r != nullptr && n->EstImmediatementAvant(r) && ATraitSemantique(r, 1641) &&
            (EstLexie(i, lexie::enPreposition) || EstLexie(i, lexie::surPreposition)))
            return true;
    }
    return !EstSansRestriction1191(n) || s.EstAdjectifAvecComplement82Ou84(n);
}

// Exemptions 13 to 17, under a parent.
bool EstExcluSousParent(const typLien* lien, SArbre* n, const Mot* h, SArbre* p)
{
    const uint16_t f = lien->maFonction;
    const typLien* haut = lien->monLienParent;
    if (Parmi(f, {43, 178, 191, 193, 194, 268}) || haut->maFonction == fonction::complementDeTemps ||
        (haut->monLienParent != nullptr && haut->monLienParent->maFonction == fonction::complementDeTemps))
        return true;
    if (h->EstLexie(lexie::fois) &&
        ((f == 23 && SArbre::Precede(n, p)) || f == 182 || EstLexie(FilsGauche(n, fonction::determinant), 510) ||
         EstCategorie(FilsGauche(n, 138), 73)))
        return true;
    if (h->DonneCategorie() == 53 && h->ATrait(1068) && f == 110 && FilsDroit(p, 204) != nullptr) return true;
    if (DonneServicesReglesPhrase().EstLieAFonction189(n, p)) return true;
    if (h->EstLexie(1046))
        return f == 138 && n->EstImmediatementAvant(p) &&
               ((EstCategorie(p, 68) && ATraitSemantique(p, 1783)) ||
                (EstCategorie(p, 45) && DonneServicesReglesPhrase().NoyauATrait1172Ou1173Ou1174(p)));
    if (h->EstLexie(230)) {
        SArbre* x = nullptr;
        return EstLexie(p, 792) && f == 36 && n->FonctionsFilsParmi(&x, nullptr, false, fonction::determinant) &&
               x != nullptr && NoyauATrait1072DeValeur16Singulier(x);
    }
    if (h->EstLexie(1017)) {
        SArbre* s = Fils(p, 57);
        return s != nullptr && s->DonneCategorie() == 437 && EstIntroduitParLexie263Semantique1862(s) &&
               n->DonneFin() == s->DonneDebut();
    }
    return false;
}

}  // namespace

bool EstExclusDesCombinaisons(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return false;
    const Mot* h = n->DonneNoyau();
    if (EstExcluSansParent(lien, n, h)) return true;
    SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    if (!AvecNoyau(p)) return false;
    return EstExcluSousParent(lien, n, h, p);
}

bool EstExcluDesCombinaisonsDansCadre(SArbre* noeud, const typCadreNoeud* cadre)
{
    if (cadre == nullptr) {
        const typLien racine{nullptr, noeud, 0, 0};
        return EstExclusDesCombinaisons(&racine);
    }
    const LiensDeCadre liens(cadre);
    return EstExclusDesCombinaisons(liens.DonneLien());
}
