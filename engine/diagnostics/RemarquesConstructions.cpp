/*
 * Matches one construction per function against the finished tree and files a remark when the
 * pattern is complete. Each function reads a node or its link, then the children, parent or
 * neighbouring words that the pattern involves, and leaves at the first test that fails. The mark
 * goes on the node at fault, which is often a child and not the node received, and a lambda writes
 * the text. The functions share no state, but SignaleSelonDevantPronom replaces a head word in the
 * tree, so rules that run after it read the new word.
 */
#include "engine/diagnostics/RemarquesConstructions.h"

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/RemarquesConstructions.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::ChercheFils is
// SArbre::DonneFilsSatisfaisant and SArbre::ChercheFilsGaucheSelon
// SArbre::DonneFilsGaucheSatisfaisant; Mot::ACodeSecondaire is
// Mot::ANiveau1A5; PermetReglesNiveau1Habilete is HabileteAutreQue2;
// EstLexie1007OuLexie1107AvecLexie277 is
// ATrait1007OuLexie1107AvecFils18Lexie277.

using namespace outils_descriptions;
using outils_modes::Remarque;
using namespace outils_noeud;

namespace {

// Child filter for SignaleDontEnDebutDePhrase: a node without a head word is refused, and so is a
// word of category 136 for which ANiveau1A5 holds.
bool NoeudMotEstCategorie136SansValeur529(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->DonneCategorie() == 136 && !mot->ANiveau1A5();
}

bool NoyauEstCategorie146(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->DonneCategorie() == 146;
}

}  // namespace

bool EstTournureIlYA(SArbre* /*noeud*/, SArbre* /*sujet*/, bool /*sujetAGauche*/, bool /*sansNombre*/,
                     bool /*sansLexie*/)
{
    return false;
}

void SignaleRestrictionRedondante(SArbre* noeud, SArbre* parent, uint16_t fonction, bool drapeau)
{
    if (!ATrait(noeud, 1052) || (fonction != 52 && fonction != 59) || !ForceOuPermetReglesNiveau1(drapeau) ||
        parent == nullptr)
        return;
    SArbre* q = Fils(parent, 245);
    if (q == nullptr) return;
    // The remark depends on contact between the two nodes. If q ends at position 5 and the node
    // begins at 5, the firm remark is raised; if the node ends exactly where q begins, only the
    // «possible» one is. With a gap on both sides nothing is raised.
    if (q->DonneFin() == noeud->DonneDebut())
        Remarque(noeud, kRestrictionRedondante, [&](typContexte& c) { ComposeRestrictionRedondante(c, noeud); });
    else if (noeud->DonneFin() == q->DonneDebut())
        Remarque(noeud, kRestrictionRedondantePossible,
                 [&](typContexte& c) { ComposeRestrictionRedondantePossible(c, noeud); });
}

void SignaleLUnSansArticle(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->DonneCategorie() != 347) return;
    SArbre* a = Fils(noeud, 173);
    if (!AvecNoyau(a) || Fils(a, 114) != nullptr) return;
    // This test reads the preceding words and not the children, so a word of category 148 silences
    // the remark even when the tree attaches it elsewhere.
    if (a->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 148; }, nullptr) != nullptr) return;
    Remarque(a, kLUnSansArticle, [](typContexte& c) { ComposeLUnSansArticle(c); });
}

void SignalePourQuoi(SArbre* noeud, uint16_t fonction)
{
    if (!AvecNoyau(noeud) || noeud->DonneCategorie() != 448 || !noeud->IntroducteurEstLexie(lexie::pour) ||
        fonction != 66)
        return;
    Remarque(noeud, kPourQuoi, [](typContexte& c) { ComposePourQuoi(c); });
}

void SignaleIlsImpersonnel(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !EstTournureIlYA(noeud, nullptr, false, true, false)) return;
    SArbre* s = Fils(noeud, fonction::sujet);
    if (!AvecNoyau(s) || s->DonneNombre() != 2) return;
    // Either mask is enough: the rule gives up only when the modes share no bit with 6 and the
    // tense shares none with 34. Modes of 4 therefore pass whatever the tense.
    if ((noeud->DonneModes() & 6) == 0 && (noeud->DonneTemps() & 34) == 0) return;
    Remarque(s, kIlsImpersonnelSujet, [&](typContexte& c) { ComposeIlsImpersonnelSujet(c, s); });
    Remarque(noeud, kIlsImpersonnelVerbe, [&](typContexte& c) { ComposeIlsImpersonnelVerbe(c, noeud); });
}

void SignaleDontEnDebutDePhrase(const typLien* lien)
{
    if (!HabileteAutreQue2() || lien == nullptr || lien->maFonction != 0) return;
    SArbre* n = N(lien);
    if (!AvecNoyau(n) || n->DonneCategorie() != 322 || n->DonneCategorieAnterieure() != 481) return;
    SArbre* b = n->DonneFilsGaucheSatisfaisant(&NoeudMotEstCategorie136SansValeur529);
    if (!AvecNoyau(b) || !b->EstEnDebutDePhrase()) return;
    Remarque(b, kDontEnDebutDePhrase, [](typContexte& c) { ComposeDontEnDebutDePhrase(c); });
}

void SignaleDeQuoiPopulaire(SArbre* noeud, bool drapeau)
{
    if (!AvecNoyau(noeud) || !EstCategorieArbre370PronomRelatif145(noeud)) return;
    // A right child 91 of category 420 is sufficient by itself, while a right child 104 counts
    // only when the caller sets the flag.
    const bool populaire = DeCategorie(FilsDroit(noeud, 91), {420}) || (drapeau && FilsDroit(noeud, 104) != nullptr);
    if (populaire) Remarque(noeud, kDeQuoiPopulaire, [](typContexte& c) { ComposeDeQuoiPopulaire(c); });
}

void SignaleTelQueParticipe(const typLien* lien)
{
    if (lien == nullptr || lien->maFonction != fonction::complementDeConformite) return;
    SArbre* n = N(lien);
    SArbre* p = FilsDroit(n, 277);
    if (!AvecNoyau(p)) return;
    // The mark goes on the node of the link, while the text is composed from its participle child
    // p.
    Remarque(n, kTelQueParticipe, [&](typContexte& c) { ComposeTelQueParticipe(c, p); });
}

void SignaleSelonDevantPronom(SArbre* noeud, SArbre* introducteur)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(introducteur)) return;
    if (!introducteur->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstLexie(1092); }, nullptr)) return;
    const uint16_t c = noeud->DonneNoyau()->DonneCategorie();
    if (c != 109 && c != 112) return;
    // The replacement comes after the other tests because it changes the tree: a failure before
    // this point leaves the introducer as it was.
    if (!RemplaceNoyauParLexie(introducteur, 323, 4)) return;
    Remarque(introducteur, kSelonDevantPronom, [](typContexte& c) { ComposeSelonDevantPronom(c); });
}

void SignaleRedondanceAvecAntecedent(const typLien* lien)
{
    SArbre* n = N(lien);
    SArbre* p = G(lien);
    if (!EstCategorie(n, 136) || !AvecNoyau(p) || p->DonneCategorie() != 481) return;
    // Function 78 goes straight to the search below. Function 64 must first yield an antecedent
    // other than lexemes 673 and 803, and any other function ends the rule.
    if (lien->maFonction != 78) {
        if (lien->maFonction != 64) return;
        const typLien* lp = lien->monLienParent;
        const MaillonParcours parent{nullptr, lp->monNoeud, lp->maFonction, lp->mesDrapeaux};
        // The antecedent search takes a chain of path steps, so a two-step one is built on the
        // stack: the parent with nothing above it, then this node. Both steps must outlive the
        // call, since the second points to the first.
        const MaillonParcours maillon{&parent, n, lien->maFonction, lien->mesDrapeaux};
        SArbre* r = DonneAntecedentPronomRelatif(&maillon);
        if (r == nullptr || NoyauEstLexie673Ou803(r)) return;
    }
    SArbre* a = p->DonneFilsSatisfaisant(&NoyauEstCategorie146);
    if (!AvecNoyau(a)) return;
    Remarque(a, kRedondanceAvecAntecedent, [&](typContexte& c) { ComposeRedondanceAvecAntecedent(c, a, n); });
}

void VerifieCoordinationLexie166(SArbre* noeud)
{
    if (!EstCategorie(noeud, 166)) return;
    SArbre* a = FilsDroit(noeud, fonction::complementAdverbial);
    // The pair is handed to the shared pleonasm service, so no text is composed here.
    if (a != nullptr && ATrait1007OuLexie1107AvecFils18Lexie277(a))
        DonneServicesReglesPhrase().SignalePleonasme(noeud, a, 2, true, false);
}

void SignaleCaFamilier(SArbre* noeud)
{
    if (!EstCategorie(noeud, 119) || !PermetReglesNiveau1Strict()) return;
    Remarque(noeud, kCaFamilier, [](typContexte& c) { ComposeCaFamilier(c); });
}

void SignaleLaFauteA(const typLien* lien)
{
    SArbre* n = N(lien);
    SArbre* p = G(lien);
    // The order of the tests matters: the number of p is read only once p is known to be «être».
    if (!EstLexie(n, lexie::faute) || !EstLexie(p, lexie::etre) || p->DonneNombre() != 1) return;
    if (!DeCategorie(Fils(p, fonction::sujet), {122}) || lien->maFonction != fonction::attributDuSujet) return;
    SArbre* d = FilsGauche(n, fonction::determinant);
    // The determiner must be singular and carry trait 1066, and the complement under 85 must be of
    // category 391; another determiner or complement leaves «faute» unmarked.
    if (d == nullptr || !NoyauATrait1066EtNombre(d, 1) || !DeCategorie(Fils(n, 85), {391})) return;
    Remarque(n, kLaFauteA, [](typContexte& c) { ComposeLaFauteA(c); });
}
