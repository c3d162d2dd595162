#include "engine/rules/LiensDernierParcours.h"

#include <cstdint>
#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ExpressionsGenreNombre.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/ParcoursFinal.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::AGenreLexicalVariable is
// SArbre::EstGenreVariable, SArbre::ANombreLexicalVariable
// SArbre::EstNombreVariable; LienOuFilsAvecDrapeau40 is EstLienOuFilsMarque40.

using outils_noeud::AvecNoyau;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

// The link's entry is marked, or a child entry of the node is.
bool LienOuFilsMarque(SArbre* n, const typLien* lien)
{
    return (lien->mesDrapeaux & typFils::kMarque) != 0 || n->AUnFilsMarque();
}

// Another reading written alike, of the same category (or a proper noun
// against a common one), whose gender shares no bit with the word's.
bool MemeFormeAutreGenre(Mot* autre, void* argument)
{
    const Mot* mot = static_cast<const Mot*>(argument);
    if (autre == nullptr || autre == mot) return false;
    const char* a = autre->DonneForme();
    const char* b = mot->DonneForme();
    if (a == nullptr || b == nullptr || std::strcmp(a, b) != 0) return false;
    const uint16_t ka = autre->DonneCategorie();
    const uint16_t kb = mot->DonneCategorie();
    if (ka != kb && !((ka == 68 && kb == 45) || (ka == 45 && kb == 68))) return false;
    return autre->DonneGenre() != 0 && (autre->DonneGenre() & mot->DonneGenre()) == 0;
}

bool NoeudNombreAdmetSingulier(SArbre* n)
{
    return (n->DonneNombre() & 1) != 0;
}

bool NoyauNonNomOuATrait976(SArbre* n)
{
    return !AvecNoyau(n) || n->DonneNoyau()->DonneCategorie() != 45 || n->DonneNoyau()->ATrait(976);
}

bool NoyauASemantique1641OuTrait324Ou976(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    const Mot* w = n->DonneNoyau();
    return w->ATraitSemantique(1641) || w->ATrait(324) || w->ATrait(976);
}

bool EstOrdinal(SArbre* n)
{
    return n->EstOrdinal();
}

// Lexeme 926, or another retained reading of category 131, on a light
// pass only.
bool NoyauEstLexie926OuAutreLecture131(SArbre* n, bool passe)
{
    if (passe || !AvecNoyau(n)) return false;
    return n->DonneNoyau()->EstLexie(926) || n->DonneNoyau()->ExisteAutreLectureDeCategorie(131);
}

}  // namespace

void VerifieGenreDesHomonymes(SArbre* n, const typLien* lien)
{
    if (lien == nullptr || !AvecNoyau(n)) return;
    Mot* w = n->DonneNoyau();
    if (w->DonneCategorie() != 45 || DonneReglagesPredicats().auteur.nonFrancophone == 0) return;
    if (w->ATrait337A339Ou345()) return;
    if (LienOuFilsMarque(n, lien) || EstLienOuFilsMarque40(n, lien)) return;
    if (!n->AAutreLectureRelativeMemeEtendue(&MemeFormeAutreGenre, w)) return;
    SArbre* d = n->DonneFilsDeFonction(fonction::determinant);
    if (AvecNoyau(d) && d->DonneNoyau()->DonneCategorie() == 71 && n->SansFilsDroit(true)) return;
    typContexte contexte;
    ComposeGenreDesHomonymes(contexte, n, n);
    SignaleAvecValeurs(n, kGenreDesHomonymes, contexte);
}

void SignaleRemarquesDeCooccurrence(SArbre* /*noeud*/, const typLien* /*lien*/)
{
    // The value lists of the traits 255 to 274 (pairs of a dependant's
    // lexeme and a condition list of usage remark codes) are not in the
    // compiled lexicon: no lexeme has one, so there is no remark to make.
}

void VerifieAccordAvecOu(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    SArbre* p = lien != nullptr ? lien->DonneParent() : nullptr;
    if (!AvecNoyau(n) || !AvecNoyau(p)) return;
    if (p->DonneNoyau()->DonneCategorie() == 113) {
        if (n->DonneNombre() != p->DonneNombre()) {
            AccordeEnNombre(n, static_cast<uint8_t>(p->DonneNombre()), false);
            SignaleDesaccord(n, p, 0, 27, 55, 422);
        }
        return;
    }
    if (p->DonneNombre() == 2 && n->DonneNombre() == 1) {
        const uint16_t gp = p->DonneGenre();
        if (n->DonneGenre() != gp && gp != 3) {
            AccordeEnGenre(n, static_cast<uint8_t>(gp), true);
            typContexte contexte;
            ComposeGenreAvecOu(contexte, n, gp == 1 ? "masculin" : "féminin"_mr);
            SignaleAvecValeurs(n, kGenreAvecOu, contexte);
        }
    } else if (n->DonneNombre() == 2 && p->DonneNombre() == 1) {
        typContexte contexte;
        ComposeSingulierAvantOu(contexte, p, n);
        SignaleAvecValeurs(p, kSingulierAvantOu, contexte);
    }
    SArbre* g = lien->monLienParent->DonneParent();
    if (n->DonneNombre() == p->DonneNombre() && n->DonneGenre() != p->DonneGenre() &&
        lien->monLienParent->maFonction == fonction::determinant && AvecNoyau(g) && !g->EstGenreVariable()) {
        typContexte contexte;
        ComposeGenresIncompatiblesOu(contexte, g, g->DonneGenre() == 2 ? "féminin, et "_mr : "masculin, et ", n);
        SignaleAvecValeurs(n, kGenresIncompatiblesOu, contexte);
    }
}

// The tests the agreement rules take from their own conditions (whether a
// determiner's, an epithet's, a function 197 or 234 dependant's agreement
// is checked by the rules' traits, and the finer exemptions of an epithet)
// belong to the agreement rules, which are not written: the gate keeps
// the parts whose tests exist, and leaves the functions 197 and 234
// unchecked.
bool DoitVerifierAccordDuLien(SArbre* d, const typLien* lien, bool x)
{
    SArbre* g = lien != nullptr ? lien->DonneParent() : nullptr;
    if (!AvecNoyau(g) || !AvecNoyau(d)) return false;
    const uint16_t f = lien->maFonction;
    if (NoyauEstLexie926OuAutreLecture131(g, x)) return false;
    if (const Coordonnant* k = outils_noeud::CommeCoordination(d);
        k != nullptr && g->DonneNombre() == 2 && k->TousCoordonnesSatisfont(&NoeudNombreAdmetSingulier)) {
        // The plural may come from the coordination itself.
        if (DonneReglagesPredicats().auteur.habilete != 0) return false;
        if (f == 137) {
            if (NoyauNonNomOuATrait976(g) || k->UnCoordonneSatisfait(&NoyauASemantique1641OuTrait324Ou976))
                return false;
        } else if (f == 138 && k->TousCoordonnesSatisfont(&EstOrdinal)) {
            return false;
        }
    }
    const uint16_t kd = d->DonneNoyau()->DonneCategorie();
    if (f == 137 && !x && kd == 112) return false;
    SArbre* verbe222 = FilsGauche(g, 222);
    if (AvecNoyau(verbe222) && verbe222->DonneNoyau()->DonneCategorie() == 151) return false;
    switch (f) {
        case 82: return g->DonneNoyau()->DonneCategorie() == 51 && Parmi(d->DonneCategorie(), {345, 346, 347});
        case 110:
            if (g->EstCoordination() || FilsGauche(g, fonction::quantifieur) != nullptr ||
                FilsGauche(g, fonction::jourDuMois) != nullptr || FilsGauche(g, 233) != nullptr ||
                g->DonneCategorie() == 535)
                return false;
            if (outils_noeud::FilsDroit(d, fonction::partieDeLocution) != nullptr && d->DonneNoyau()->ATrait(1081))
                return false;
            if (d->EstCardinalPluriel() || kd == 71 || kd == 76 || kd == 6 || NoyauEstLexie506Ou356(g)) return false;
            return true;
        case 137:
        case 138: {
            if (g->DonneFilsDeFonction(fonction::montant) != nullptr || FilsGauche(d, 72) != nullptr) return false;
            SArbre* q = FilsGauche(d, 23);
            if (d->DonneNombre() == 2 && (outils_noeud::EstLexie(q, 608) || outils_noeud::EstLexie(q, 606)))
                return false;
            return true;
        }
        default: return false;
    }
}

bool DeterminantSelonSensConcorde(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (d == nullptr || !d->EstImmediatementAvant(noeud)) return false;
    const Mot* m = noeud->DonneNoyau();
    if (m->ATrait(303)) return NoyauATrait1066EtNombre(d, 1);
    if (m->ATrait(304)) return NoyauATrait1066EtNombre(d, 2);
    return false;
}

bool EstMajusculeSelonSensApplicable(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* m = noeud->DonneNoyau();
    SArbre* f36 = noeud->DonneFilsDeFonction(36);
    const bool sens306 =
        m->ATrait(306) &&
        (!m->EstLexie(941) || (noeud->DonneNombre() == 1 && (f36 == nullptr || !outils_noeud::EstLexie(f36, 246))));
    const bool sens303 = (m->ATrait(303) || m->ATrait(304)) && DeterminantSelonSensConcorde(noeud) &&
                         (!m->EstLexie(844) || FilsGauche(noeud, 234) == nullptr);
    if (!(sens306 || sens303) || noeud->DonneFilsDroitDeFonction(85) != nullptr) return false;
    SArbre* r = noeud->DonneFilsDroitDeFonction(137);
    if (r == nullptr) return true;
    if (m->ATrait(1110) && outils_noeud::ATraitSemantique(r, 1641)) return true;
    if (!SansMarques18F00000(r) && (r->DonneMarques() & 0x200000) != 0) return (r->DonneMarques() & 0x100000) != 0;
    return false;
}

void VerifieMajusculeSelonSens(SArbre* noeud, const typLien* lien)
{
    if (!AvecNoyau(noeud) || lien == nullptr) return;
    Mot* m = noeud->DonneNoyau();
    // Both remarks need one of the head's traits 306, 303 and 304 (the
    // applicability test one of the three, the second remark 303 or 304),
    // and every test before them only reads: without any, nothing is done.
    if (!m->ATrait(306) && !m->ATrait(303) && !m->ATrait(304)) return;
    const bool simple = EstMotSimple(m);
    const bool capitale = noeud->AMajusculeSignificative(false);
    if ((simple || capitale) && EstMajusculeSelonSensApplicable(noeud) &&
        RemarqueDUsageEstASignalerSelon(306, true, 0, lien)) {
        // Without the sense texts, the remark that names no sense.
        typContexte c;
        c.AjouteTexte("Attention: selon son sens, ");
        c.AjouteMot(noeud->DonneNoeudDesFils(), 2);
        c.AjouteTexte(" s’écrit tantôt avec une majuscule, tantôt avec une minuscule."_mr);
        noeud->SignaleDetection(19, 0, simple ? 473 : 474, &c, 159, 1, 0);
        noeud->MetsIndicateurs(16, true);
        return;
    }
    if (((m->ATrait(303) && !m->EstLexie(1158)) || m->ATrait(304)) && capitale &&
        RemarqueDUsageEstASignalerSelon(306, true, 0, lien)) {
        typContexte c;
        c.AjouteMot(noeud->DonneNoeudDesFils(), 1);
        c.AjouteTexte(
            " s’écrit avec une majuscule dans un sens et un contexte bien précis. Ici, il semble que la "
            "minuscule soit plus appropriée."_mr);
        noeud->SignaleDetection(19, 0, 472, &c, 159, 1, 0);
        noeud->MetsIndicateurs(16, true);
    }
}
