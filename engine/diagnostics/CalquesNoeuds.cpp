/*
 * Looks for set turns of phrase, such as calques from English, one per function. Each check starts
 * from a node or link, tests its lexie, then its children, categories or modes, and returns
 * silently at the first mismatch; a full match composes a message in a typContexte and signals it
 * on one node. Some signals use their values as they stand, others take the severity from
 * GraviteCalque(). VerifieCalqueLaisserSavoir also replaces a kernel before it signals.
 */
#include "engine/diagnostics/CalquesNoeuds.h"

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesCalquesConfusions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::ACoocsMarquees is
// SArbre::ADrapeauCoocs, SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre, SArbre::UnFilsDroitSatisfaitDepuisLaFin is
// SArbre::UnFilsDroitSatisfait, the alternative category field is
// SArbre::DonneCategorieAnterieure, Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; NoeudEstCategorie108 is
// NoyauEstPronomPersonnel108Seul, EstNomCategorie148SingulierNonFeminin is
// NoyauEstPronom148SingulierNonFeminin, EstFormuleDeFinDeLettre is
// EstLexie1167AvecFils224EnFinDePhrase.

using namespace outils_constructions;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::FinitOuCommence;
using outils_noeud::Parmi;

namespace {

SArbre* NoeudDuLien(const typLien* lien)
{
    return lien != nullptr && AvecNoyau(lien->monNoeud) ? lien->monNoeud : nullptr;
}

bool AUnSens(SArbre* noeud, uint16_t code)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->ATraitSemantiqueQualifie(code, 0);
}

}  // namespace

// The child must stand alone: its count of children has to be 0, so the same word with a dependent
// of its own does not match.
bool NoyauSens1862AvecFilsLexie150Ou996Ou984(SArbre* noeud, SArbre* fils)
{
    return AvecNoyau(noeud) && AvecNoyau(fils) && fils->DonneNoeudDesFils()->DonneNbFils() == 0 &&
           noeud->DonneNoyau()->ATraitSemantique(1862) && NoyauEstLexie150Ou996Ou984(fils);
}

void VerifieAnglicismePourUn(SArbre* n)
{
    if (!AvecNoyau(n) || n->DonneCategorie() != 437 || !EstLexie(n, lexie::unNombre) || n->DonneGenre() != 2) return;
    SArbre* c = nullptr;
    bool marque = false;
    if (!n->FonctionsFilsParmi(&c, &marque, true, 223) || !EstLexie(c, lexie::pour) || !EstEnonceComplet(n)) return;
    typContexte contexte;
    ComposeAnglicismePourUn(contexte);
    SignaleAvecValeurs(n, kAnglicismePourUn, contexte);
}

void VerifieCalqueNumeralNom(SArbre* n)
{
    if (!EstCategorie(n, 45)) return;
    SArbre* j = FilsGauche(n, 138);
    SArbre* u = FilsGauche(n, fonction::quantifieur);
    if (!AvecNoyau(j) || !AvecNoyau(u)) return;
    if (!NoyauSens1862AvecFilsLexie150Ou996Ou984(n, j) || !NoyauEstLexie150Ou996Ou984(j)) return;
    if (!FinitOuCommence(j, u)) return;
    SArbre* d = FilsGauche(n, fonction::determinant);
    if (d == nullptr || d->DonneNombre() != 2) return;
    const int64_t v = u->DonneValeurNombre();
    // Lets «dernières 24 heures» through without a message; 12 or 48 with the same adjective go on
    // to the test below.
    if (EstLexie(n, lexie::heure) && v == 24 && EstLexie(j, lexie::dernier)) return;
    // Chooses the message: 6 or 12 with mois and 12, 24 or 48 with heure take the first; any other
    // value, such as 3 with mois, takes the second. With heure, 24 gets here only if the adjective
    // is not dernier.
    const bool indissociable = (EstLexie(n, lexie::heure) && (v == 12 || v == 24 || v == 48)) ||
                               (EstLexie(n, lexie::mois) && (v == 12 || v == 6));
    typContexte contexte;
    if (indissociable) {
        ComposeCalqueNumeralNomIndissociable(contexte, j, u, j, n);
        SignaleAvecGravite(j, kCalqueNumeralNomIndissociable, GraviteCalque(), contexte);
    } else {
        ComposeCalqueNumeralNom(contexte, j, u, j, n);
        SignaleAvecGravite(j, kCalqueNumeralNom, GraviteCalque(), contexte);
    }
}

void VerifieCalqueLaisserSavoir(const typLien* lien)
{
    SArbre* n = NoeudDuLien(lien);
    if (!EstLexie(n, lexie::laisser)) return;
    SArbre* r = FilsDroit(n, 76);
    if (!EstLexie(r, lexie::savoir)) return;
    if (r->ADrapeauCoocs(2) && FilsDroit(r, fonction::objetDirect) == nullptr) return;
    if (n->DonneModes() != 8 && !AUnSens(SujetDuVerbe(lien), 1645)) return;
    SArbre* o = Fils(n, fonction::objetDirect);
    const bool pronom =
        n->UnFilsSatisfait(&NoeudEstCategorie149) || n->UnFilsSatisfait(&NoyauEstPronomPersonnel108Seul);
    // A pronoun child of either kind is enough by itself. Without one, two things are needed: an
    // object that is a category 148 pronoun, singular and not feminine, or else a verb as direct
    // object of r; and a right child of r that meets the last predicate.
    if (!pronom) {
        if (!(o != nullptr && NoyauEstPronom148SingulierNonFeminin(o))) {
            SArbre* v = Fils(r, fonction::objetDirect);
            if (v == nullptr || !v->EstVerbe()) return;
        }
        if (!r->UnFilsDroitSatisfait(&NoeudEstCategorie391Semantique1645)) return;
    }
    // Done after all the tests, because they read the node as laisser.
    RemplaceNoyauParLexie(n, lexie::faire, 151);
    typContexte contexte;
    ComposeCalqueLaisserSavoir(contexte);
    SignaleAvecValeurs(n, kCalqueLaisserSavoir, contexte);
}

void VerifieBonMatin(SArbre* n)
{
    const _Reglages& reglages = DonneReglagesPredicats();
    // Applies only in region 3 with the calque alert on; both come from the settings, so the same
    // sentence can pass without a message elsewhere.
    if (reglages.auteur.region != 3 || reglages.expressionsAnglaises.alerterCalques == 0) return;
    // Category 1 may be the current or the earlier one, so a node whose category has since changed
    // still matches.
    if (!EstLexie(n, 807) || (n->DonneCategorie() != 1 && n->DonneCategorieAnterieure() != 1)) return;
    SArbre* j = FilsGauche(n, 138);
    if (!EstLexie(j, 475) || !Contigus(j, n)) return;
    typContexte contexte;
    ComposeBonMatin(contexte);
    SignaleAvecValeurs(n, kBonMatin, contexte);
}

void VerifieFormuleFinaleCalque(SArbre* n)
{
    if (!EstLexie(n, lexie::bien)) return;
    SArbre* c = nullptr;
    bool marque = false;
    if (!n->FonctionsFilsParmi(&c, &marque, true, 91, 219) || !AvecNoyau(c) || c->DonneCategorie() != 391) return;
    if (!EstLexie1167AvecFils224EnFinDePhrase(c)) return;
    typContexte contexte;
    ComposeFormuleFinaleCalque(contexte);
    SignaleAvecGravite(n, kFormuleFinaleCalque, GraviteCalque(), contexte);
}

void VerifieCalqueEtreLaPourRester(SArbre* n)
{
    if (!EstLexie(n, lexie::etre)) return;
    SArbre* r = FilsDroit(n, 57);
    if (!AvecNoyau(r) || r->DonneCategorie() != 436 || !EstLexie(r, 1042) || !r->IntroducteurEstLexie(lexie::pour))
        return;
    SArbre* x = FilsDroit(n, 52);
    // The first child present is the only one tested: if function 52 gives a child that fails
    // below, 53 and the complement of place are not tried.
    if (x == nullptr) x = FilsDroit(n, 53);
    if (x == nullptr) x = FilsDroit(n, fonction::complementDeLieu);
    if (x == nullptr) return;
    if (!FinitOuCommence(x, r) && !EstLexie(x, lexie::yPronom)) return;
    typContexte contexte;
    ComposeCalqueEtreLaPourRester(contexte);
    SignaleAvecGravite(r, kCalqueEtreLaPourRester, GraviteCalque(), contexte);
}

void VerifieCalqueAllerChez(const typLien* lien)
{
    SArbre* n = NoeudDuLien(lien);
    const bool aller = EstLexie(n, lexie::aller);
    // Any form of aller will do, but être only when compound, as in «j'ai été chez»; the simple
    // «je suis chez» stops here.
    if (!aller && !(EstLexie(n, lexie::etre) && n->EstFormeComposee())) return;
    SArbre* p = nullptr;
    if (!DonneServicesReglesPhrase().EstComplementDePersonne53(lien, p) || !AvecNoyau(p)) return;
    // The signal goes on this left child of the person's node, not on the verb, so without it
    // nothing is said.
    SArbre* q = FilsGauche(p, 224);
    if (!AvecNoyau(q)) return;
    typContexte contexte;
    if (aller) {
        ComposeCalqueAllerChez(contexte, p);
        SignaleAvecValeurs(q, kCalqueAllerChez, contexte);
    } else {
        ComposeCalqueAvoirEteChez(contexte, p);
        SignaleAvecValeurs(q, kCalqueAvoirEteChez, contexte);
    }
}

void VerifieCalqueAider(SArbre* n)
{
    if (!EstLexie(n, lexie::pouvoir)) return;
    const uint16_t modes = n->DonneModes();
    // The mode is compared as a whole value: 1 or 4 passes, a combination such as 5 does not.
    if ((modes != 1 && modes != 4) || !n->AMarque(0x4000 | 0x1000)) return;
    if (!EstLexie(Fils(n, fonction::sujet), lexie::je)) return;
    SArbre* o = FilsDroit(n, fonction::objetDirect);
    if (!EstLexie(o, 393) || o->DonneModes() != 16) return;
    SArbre* pronom = FilsGauche(o, fonction::objetDirect);
    if (!EstLexie(pronom, 365) && !EstLexie(pronom, lexie::te)) return;
    typContexte contexte;
    ComposeCalqueAider(contexte);
    SignaleAvecValeurs(o, kCalqueAider, contexte);
}

void VerifieCalqueTravaillerPour(const typLien* lien, uint16_t f)
{
    SArbre* n = NoeudDuLien(lien);
    if (n == nullptr) return;
    SArbre* introducteur = n->DonneCategorie() == 437 ? n->DonneIntroducteur() : nullptr;
    if (!AvecNoyau(introducteur)) introducteur = nullptr;
    SArbre* t = nullptr;
    // Chooses the node to signal. For functions 52, 57 and 85 it is the introducer, which must be
    // lexie 399 or 636. For 61 the node itself must be one of these, yet its introducer is
    // signalled instead if it has one.
    if (introducteur != nullptr && NoyauEstLexie399Ou636(introducteur) && Parmi(f, {52, 57, 85})) {
        t = introducteur;
    } else {
        if (f != 61 || !NoyauEstLexie399Ou636(n)) return;
        t = introducteur != nullptr ? introducteur : n;
    }
    typContexte contexte;
    if (EstLexie(t, 399)) {
        // Only 85 reaches the else, since the choice above lets through 52, 57, 61 and 85 alone.
        if (Parmi(f, {52, 57, 61})) {
            ComposeCalqueTravaillerPour(contexte, t);
            SignaleAvecValeurs(t, kCalqueTravaillerPour, contexte);
        } else {
            ComposeCalqueQuiTravaillePour(contexte, t);
            SignaleAvecValeurs(t, kCalqueQuiTravaillePour, contexte);
        }
        return;
    }
    // Under 52, 57 or 61 the node of the parent link must carry trait 2658 or be lexie 1165; 85
    // needs no such support.
    if (Parmi(f, {52, 57, 61})) {
        SArbre* p = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
        if (!AvecNoyau(p) || !(ATrait(p, 2658) || EstLexie(p, 1165))) return;
    }
    ComposeCalqueEtrePour(contexte, t, t);
    SignaleAvecValeurs(t, kCalqueEtrePour, contexte);
}
