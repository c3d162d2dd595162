// The past participle's agreement (AccordParticipePasse.h). P's gender is
// SArbre::DonneGenre and its number SArbre::DonneNombreMotNoyau; the subject
// found through the link is DonneSujetEffectif on P's own link.

#include "engine/rules/AccordParticipePasse.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordParticipeCOD.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsParticipes.h"
#include "engine/rules/ParticipesPronominaux.h"
#include "engine/rules/donnees/Participes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_participes::Avec;
using outils_participes::RendsInvariable;

// A subject longer than this that failed to agree is not reported.
constexpr int kMotsSujetLong = 14;

const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The words of the node: its head word and, recursively, those of its
// children that are not passed over.
int CompteMots(SArbre* n)
{
    if (n == nullptr) return 0;
    int total = n->DonneNoyau() != nullptr ? 1 : 0;
    const typFils* e = n->DonneEntrees();
    for (int i = 0, nombre = n->DonneNbFils(); i < nombre; ++i)
        if (!e[i].A(typFils::kIgnorable)) total += CompteMots(e[i].monFils);
    return total;
}

// Below the node (itself included), one that passes the test and whose head
// word ends at or before the token.
bool UnNoeudAvantSatisfait(SArbre* n, uint16_t jeton, bool (*test)(SArbre*), int profondeur = 0)
{
    if (n == nullptr || profondeur > 64) return false;
    if (n->DonneNoyau() != nullptr && n->DonneFinNoyau() <= jeton && test(n)) return true;
    const typFils* e = n->DonneEntrees();
    for (int i = 0, nombre = n->DonneNbFils(); i < nombre; ++i)
        if (!e[i].A(typFils::kIgnorable) && UnNoeudAvantSatisfait(e[i].monFils, jeton, test, profondeur + 1))
            return true;
    return false;
}

// Step 2: a participle that never varies.
void SignaleNeVarieJamais(SArbre* p, SArbre* x)
{
    if (p->DonneGenre() == 1 && p->DonneNombreMotNoyau() == 1) return;
    RendsInvariable(p);
    SArbre* c77 = FilsGauche(p, 77);
    typContexte c;
    if (EstLexie(p, lexie::pouvoir)) {
        if (EstLexie(x, lexie::avoir) && FilsDroit(p, fonction::objetDirect) != nullptr) {
            ComposePouvoirCODApres(c, D(p));
            SignaleAvecValeurs(p, kPouvoirCODApres, c);
        } else {
            ComposePouvoirNeVarieJamais(c, D(p));
            SignaleAvecValeurs(p, kPouvoirNeVarieJamais, c);
        }
    } else if (AvecNoyau(c77) && MotEstCategorie108Ou146a150(c77->DonneNoyau())) {
        ComposeParticipeSansCODAvecCOI(c, D(p), D(c77), D(p));
        SignaleAvecValeurs(p, kParticipeSansCODAvecCOI, c);
    } else {
        const bool raison = EstLexie(x, lexie::avoir) || (p->DonneMarques() & 0x4) != 0;
        ComposeParticipeNeVarieJamais(
            c, D(p),
            raison ? " puisque ce verbe n’a jamais de complément d’objet direct avec lequel s’accorder."_mr : ".");
        SignaleAvecValeurs(p, kParticipeNeVarieJamais, c);
    }
}

// Step 3: «fait» or «laissé» before an infinitive; false when it does not
// apply.
bool SignaleDevantInfinitif(SArbre* p)
{
    if (!EstSuiviDInfinitif(p)) return false;
    const auto& r = DonneReglagesPredicats().rectification;
    if (EstLexie(p, lexie::laisser) && r.choixRectificationOrthographe != 1 &&
        !(r.choixRectificationOrthographe == 2 && r.choixAmbiguiteRectification == 1))
        return false;
    RendsInvariable(p);
    const bool faire = EstLexie(p, lexie::faire);
    typContexte c;
    ComposeParticipeDevantInfinitif(
        c, faire ? "\vGfaire\vg"_mr : "\vGlaisser\vg, selon les rectifications de l’orthographe,"_mr);
    SignaleAvecValeurs(p, faire ? kParticipeDevantInfinitif : Avec(kParticipeDevantInfinitif, 73, 860), c);
    return true;
}

// A subject whose agreement the parse does not vouch for: a proper noun
// (the lexicon gives no gender to most names of a text, «Debian», «gdb»),
// «vous» before a singular participle (of politeness: «vous êtes
// encouragé»; «nous» of modesty is rare enough that «nous sommes allé» is
// reported), a subject right after a preposition
// or a noun (a complement the parse took for the subject: «Page de code
// est utilisée»), a masculine noun with a determiner of both genders before
// a feminine participle, a group of the bare article «de».
// The participle is then left as it is.
bool SujetIncertain(SArbre* p, SArbre* l)
{
    const Mot* tete = l->DonneNoyau();
    if (tete->DonneCategorie() == 68) return true;
    if ((tete->EstLexie(365) || tete->EstLexie(lexie::vousSujet)) && p->DonneNombreMotNoyau() == 1) return true;
    // A feminine participle after a masculine noun whose determiner shows
    // no gender («les sockets sont utilisées»): the writer's feminine over
    // a gender the lexicon gives alone.
    if (p->DonneGenre() == 2 && l->DonneGenre() == 1 && EstCategorie(l, 45)) {
        SArbre* determinant =
            FilsGauche(l->DonneNoeudDesFils() != nullptr ? l->DonneNoeudDesFils() : l, fonction::determinant);
        // The determiner's own reading: its rule may have settled its node
        // to the noun's gender already.
        if (AvecNoyau(determinant) &&
            (determinant->DonneGenre() == 3 || determinant->DonneNoyau()->DonneGenreInitial() == 3))
            return true;
    }
    SArbre* groupe = l->DonneNoeudDesFils() != nullptr ? l->DonneNoeudDesFils() : l;
    // The bare article «de» right before its noun: it determines a plural
    // after an adjective («de nombreux paquets sont installés») or a
    // negation («pas de sections»), never a subject of its own; such a
    // group is a complement the cover cut from its noun («les noms
    // possibles de « sections » de l’archive sont indiqués»).
    if (const Mot* de = Noyau(FilsGauche(groupe, fonction::determinant));
        de != nullptr && (de->EstForme("de") || de->EstForme("De")) && FilsGauche(groupe, 138) == nullptr)
        return true;
    // A preposition, or a noun whose complement the subject would be.
    const auto introduit = [](Mot* m, void*) {
        const uint16_t c = m != nullptr ? m->DonneCategorie() : 0;
        return (c >= 4 && c <= 15 && c != 10) || c == 45 || c == 68;
    };
    return groupe->ChercheMotPrecedent(introduit, nullptr) != nullptr;
}

// The subject the participle under «être» agrees with. Between conjuncts
// joined by «ou», a singular auxiliary makes the alternative exclusive: the
// participle agrees with the conjunct nearest to it («le vin ou la bière
// est servie»); a plural one joins them, the participle agreeing with the
// whole, masculine as soon as one conjunct is («le vin ou la bière sont
// servis»).
SArbre* SujetSelonAuxiliaire(SArbre* l, SArbre* x)
{
    if (l == nullptr || x == nullptr || !l->EstCoordinationDeSorte8() || x->DonneNombre() != 1) return l;
    const Coordonnant* coordination = outils_noeud::CommeCoordination(l);
    SArbre* proche = coordination != nullptr ? coordination->DonneDernierCoordonne() : nullptr;
    return proche != nullptr ? proche : l;
}

// The object the parse put after the participle while «que» (known lexeme
// 300, or a relative pronoun) opens its clause or comes before it: the
// object is most likely that «que», before the participle.
bool ObjetApresDouteux(SArbre* p)
{
    const auto que = [](Mot* m, void*) {
        return m != nullptr && (m->EstLexie(lexie::queRelatif) || m->DonneCategorie() == 126);
    };
    SArbre* premier = p->DonnePremierNoeud();
    return (premier != nullptr && que(premier->DonneNoyau(), nullptr)) || p->ChercheMotAvant(que, nullptr) != nullptr;
}

// The clause the participle heads hangs under a «que» that the parse read
// as the interrogative pronoun, while the word may as well be the relative
// one («les lettres que j’ai écrites»): the participle's object is most
// likely that «que», before it, which the tree does not link to it.
bool SousQueInterrogatifOuRelatif(const typCadreNoeud* participe)
{
    const typCadreNoeud* parent = participe->monPrecedent;
    const Mot* que = parent != nullptr ? Noyau(parent->monNoeud) : nullptr;
    return que != nullptr && que->DonneCategorie() == 114 && que->ExisteAutreLectureDeCategorie(126) &&
           SArbre::Precede(parent->monNoeud, participe->monNoeud);
}

// Steps 8 and 9: the pronominal participle, the participle under «être»
// with its subject L. False when the check stops there (no weighing).
bool VerifieSelonSujet(const typCadreNoeud* lien, SArbre* p, SArbre* x, SArbre* l, SArbre* cod, SArbre* c76,
                       uint8_t passe)
{
    if ((p->DonneMarques() & 0x4) != 0) {
        // 8.
        if (ATrait(p, 2661)) {
            if (AvecNoyau(l)) {
                AccordeGenreNombreAvec(p, l, true, nullptr, nullptr);
                SignaleAccordParticipePronominal(p, l, 475, true);
            } else {
                AccordeAvecSujetSousEntendu(x, p, true);
            }
            return false;
        }
        if (AvecNoyau(cod) && SArbre::Precede(cod, p)) {
            VerifieParticipePronominalCODAvant(lien, p, cod, c76);
        } else if (AvecNoyau(cod)) {
            SArbre* c165 = FilsGauche(p, 165);
            if (EstDeterminantCategorie511(cod, true) && AvecNoyau(c165) && EstCategorie(c165, 108) &&
                (c165->DonneNombre() & p->DonneNombre()) != 0 && (c165->DonneGenre() & p->DonneGenre()) != 0) {
                AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 85);
            } else {
                RendsInvariable(p);
                typContexte c;
                ComposePronominalCODApres(c, D(p));
                SignaleAvecValeurs(p, kPronominalCODApres, c);
            }
        } else {
            VerifieParticipePronominalSansCOD(p, x, l, passe);
        }
        return true;
    }
    // 9. Under «être».
    l = SujetSelonAuxiliaire(l, x);
    if (AvecNoyau(l) && SujetIncertain(p, l)) return false;
    // An infinitive subject, or infinitives coordinated, has no gender of
    // its own to give the participle («Lire et écrire sont permis»): the
    // gender of a noun reading of the same form («la lire») is not the
    // clause's.
    if (AvecNoyau(l) && l->EstVerbe() && l->DonneModes() == 16) return false;
    if (!AvecNoyau(l)) {
        AccordeAvecSujetSousEntendu(x, p, true);
    } else if (passe != 0) {
        AccordeGenreNombreAvec(p, l, true, nullptr, nullptr);
        SignaleAccordParticipePronominal(p, l, 467, false);
    } else if ((l->DonneNombre() & x->DonneNombre()) != 0) {
        // A long coordinated subject that failed to agree is not reported.
        bool discorde = false;
        bool change = false;
        AccordeGenreNombreAvec(p, l, true, &discorde, &change);
        if (!(discorde || change) || !l->EstCoordination() || CompteMots(l) <= kMotsSujetLong)
            SignaleAccordParticipePronominal(p, l, 467, false);
    }
    return true;
}

// Step 10: an analysis where the participle changed, of node category 420,
// after a node whose last right descendant is a noun or adjective of trait
// 2529, weighs 10 %.
void PondereSiChange(const typCadreNoeud* parent, SArbre* p, uint16_t g0, uint16_t n0)
{
    if ((p->DonneGenre() & g0) != 0 && (p->DonneNombreMotNoyau() & n0) != 0) return;
    if (p->DonneCategorie() != 420) return;
    SArbre* racine = parent->DonneRacine()->monNoeud != nullptr ? parent->DonneRacine()->monNoeud : p;
    if (UnNoeudAvantSatisfait(racine, p->DonneDebutMotNoyau(), &DescendantDroitSatisfaitTrait2529))
        AppliquePourcentagePoidsDernierNoeud(nullptr, parent, 10);
}

}  // namespace

void VerifieAccordParticipePasse(const typCadreNoeud* lien, SArbre* p, SArbre* x, uint8_t passe)
{
    // 1.
    if (lien == nullptr || lien->monPrecedent == nullptr || !AvecNoyau(p) || !AvecNoyau(x)) return;
    const typCadreNoeud* parent = lien->monPrecedent;
    // 2.
    if (p->DonneNoyau()->AParticipeInvariable(false)) {
        SignaleNeVarieJamais(p, x);
        return;
    }
    // 3.
    if (SignaleDevantInfinitif(p)) return;
    // 4.
    SArbre* s = FilsGauche(p, fonction::sujet);
    if (passe == 0) {
        if (s == nullptr) return;
        if (s->ChercheMotPrecedent([](Mot* m, void*) { return EstMotCoordonnant(m); }, nullptr) != nullptr) return;
    }
    // 5.
    SArbre* cod = p->DonneFilsDeFonction(fonction::objetDirect);
    SArbre* c76 = p->DonneFilsDeFonction(76);
    const uint16_t g0 = p->DonneGenre();
    const uint16_t n0 = p->DonneNombreMotNoyau();
    // 6. Under «avoir».
    if (EstAuxiliaireAvoir(p, x)) {
        if (AvecNoyau(cod) && SArbre::Precede(cod, p)) {
            VerifieAccordParticipeCODAvant(lien, p, cod, c76, true, nullptr, nullptr);
        } else if (AvecNoyau(cod)) {
            if (ObjetApresDouteux(p)) return;
            RendsInvariable(p);
            typContexte c;
            ComposeParticipeCODApres(c, D(p));
            SignaleAvecValeurs(p, kParticipeCODApres, c);
        } else if (!SousQueInterrogatifOuRelatif(parent)) {
            VerifieParticipeSansCOD(p, s, passe);
        }
    } else {
        // 7.
        const CheminParcours chemin(parent);
        SArbre* l = DonneSujetEffectif(chemin.DonneMaillon());
        if (EstLexie(l, lexie::enPronom) && EstCategorie(s, 128)) return;
        if (!VerifieSelonSujet(lien, p, x, l, cod, c76, passe)) return;
    }
    PondereSiChange(parent, p, g0, n0);
}
