// The conditions of the loose coordination (function 12: a second element
// joined to a 550 node, the same word in the other gender, a repeated
// indefinite pronoun, a group carrying its own coordinating word) and of the
// numbers in words that add to or multiply the one beside them (functions 14
// and 186).
//
// The operations under their names here: the numeric value is
// SArbre::DonneValeurNombre, whose kSansValeur (a number too large to hold)
// is no value, so a number test refuses it rather than compare it; the
// secondary category is DonneCategorieAnterieure; "D is a compound form" is
// EstFormeComposee; Mot::EstVerbeConjugue is EstVerbeFini;
// Mot::EstMemeLexie is MemeLexieHorsListeC; AAutreLectureDeCategorie is
// ExisteAutreLectureDeCategorie; Coordonnant::AElementAvantPremierCoordonne
// is ADependantPartageAGaucheOuRestreint; UnFilsDroitSatisfaitRecursif is
// UnFilsDroitSatisfaitAvecCodeDansSousArbre; UnDescendantSatisfaitAvecFonction
// is UnFilsSatisfaitAvecCodeDansSousArbre.

#include "engine/rules/conditions/ConditionsNombresComposes.h"

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Parmi;

namespace {

// The two nodes have the same head word's lexeme.
bool MemeLexie(SArbre* a, SArbre* b)
{
    const Mot* x = outils_noeud::Noyau(a);
    const Mot* y = outils_noeud::Noyau(b);
    return x != nullptr && y != nullptr && x->MemeLexieHorsListeC(y);
}

// A child reached under function 179, at any depth.
bool EstAttacheEn179(SArbre*, ValeurArbre, uint16_t fonction)
{
    return fonction == 179;
}

// A node of the category handed as the value (the right-subtree walk of the
// loose coordination).
bool MemeCategorieQue(SArbre* noeud, ValeurArbre autre, uint16_t)
{
    return OntMemeCategorie(noeud, reinterpret_cast<SArbre*>(autre));
}

// The node has a left comma pause (the coordinating word after a comma).
bool AVirguleAGauche(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneFilsGaucheDeFonction(295) != nullptr;
}

// The node is a coordination with an element before its first conjunct.
bool AElementAvantPremier(SArbre* noeud)
{
    const Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    return c != nullptr && c->ADependantPartageAGaucheOuRestreint(false);
}

// For the repeated indefinite pronoun: every child of function 91 (comma
// pauses passed over), the first one of category 250 passing
// EstLexie277_234_826.
bool ComplementUniqueAutre(SArbre* noeud)
{
    SArbre* premier = nullptr;
    if (!noeud->FonctionsFilsParmi(&premier, nullptr, true, 91)) return false;
    return premier != nullptr && premier->DonneCategorie() == 250 && EstLexie277_234_826(premier);
}

}  // namespace

bool OntMemeCategorie(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->DonneCategorie() == autre->DonneCategorie();
}

bool Cond12SecondElementCoordonne(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = dependant->DonneCategorie();
    const uint16_t s = tete->DonneCategorieAnterieure();
    SArbre* k = tete->DonneFilsDroitDeFonction(147);
    if (c == 208 && !EstLexie(dependant, 607)) return false;
    if (s == 511) {
        const Mot* mot = outils_noeud::Noyau(dependant);
        const bool compose = c == 205 && dependant->EstFormeComposee();
        if (!compose && (mot == nullptr || !mot->EstVerbeFini())) return false;
    }
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(dependant)) return false;
    if (c == 436 || c == 437 || c == 280) {
        if (k != nullptr) {
            if (EstCategorie(k, 157) && !AVirguleAGauche(k)) return false;
            if (k->DonneFilsDroitDeFonction(fonction::complementAdverbial) != nullptr) return false;
            if (!dependant->EstEnFinDePhrase()) return false;
            if (EstCategorie(k, 167) && !AVirguleAGauche(k)) PondereCandidat(85, true);
            if (EstCategorie(k, 157))
                PondereCandidat(85, true);
            else if (!EstCategorie(k, 167))
                return false;
        }
        SArbre* p = tete->DonneFilsDroitDeFonction(59);
        if (outils_noeud::AMarque(tete, 0x100) || EstLexie(p, lexie::non)) {
            if (tete->UnFilsDroitSatisfaitAvecCodeDansSousArbre(&MemeCategorieQue,
                                                                reinterpret_cast<ValeurArbre>(dependant)))
                return false;
        }
    }
    if (c == s && c != 471) {
        if (c != 151) return false;
        if (!outils_noeud::AMarque(tete, 0x5800) && outils_noeud::AMarque(dependant, 0x5800) && k != nullptr &&
            (EstCategorie(k, 167) || EstCategorie(k, 172)))
            return true;
        return AElementAvantPremier(dependant) || AElementAvantPremier(tete);
    }
    if (s == 1) {
        if (k == nullptr) return false;
        const uint16_t modes = dependant->DonneModes();
        if (!((EstCategorie(k, 167) && (modes & 7) != 0) || EstCategorie(dependant, 208))) {
            if (!dependant->EstVerbe()) return false;
            if ((modes & 8) != 0 && AjouteMarqueSiCompatible(0x20, dependant)) {
                // The imperative goes on to the last step.
            } else {
                if (c != 469) return false;
                if (modes != 2) {
                    if ((modes & 2) == 0) return false;
                    PondereCandidat(85, true);
                }
            }
        }
    }
    if (c == 341) return s == 151;
    if (c == 338) {
        if (s != 151 || k == nullptr || !(EstCategorie(k, 157) || EstCategorie(k, 167))) return false;
        return outils_noeud::ATrait(dependant->DonneFilsGaucheDeFonction(95), 1063);
    }
    return true;
}

bool Cond12SecondElementApres167(SArbre* tete, SArbre* dependant)
{
    SArbre* k = tete->DonneFilsDroitDeFonction(147);
    return k != nullptr && k->DonneCategorie() == 167 && Cond12SecondElementCoordonne(tete, dependant) &&
           outils_noeud::AMarque(dependant, 0x800) && dependant->EstEnFinDePhrase();
}

bool Cond12ComplementsMemeIntroducteur(SArbre* tete, SArbre* dependant)
{
    if (!EstEnDebutOuPrecedeDeFrontiere(tete, true) || !dependant->EstEnFinDePhrase()) return false;
    SArbre* a = tete->DonneFilsDroitDeFonction(109);
    SArbre* b = dependant->DonneFilsParmi(91, 85);
    if (a == nullptr || b == nullptr) return false;
    return MemeLexie(a->DonneIntroducteur(), b->DonneIntroducteur());
}

bool Cond12Groupe340EnFin(SArbre* tete, SArbre* dependant)
{
    SArbre* q = dependant->DonneFilsGaucheDeFonction(95);
    if (q == nullptr || !EstCategorie(q, 167)) return false;
    if (!tete->EstEnDebutDePhrase() || !dependant->EstEnFinDePhrase()) return false;
    if (Cond147ConjonctionEnDebut(tete, q)) return false;
    const Mot* mot = tete->DonneNoyau();
    return mot != nullptr && !mot->ExisteAutreLectureDeCategorie(1);
}

bool Cond12MemeMotAutreGenre(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = dependant->DonneNoyau();
    if (mot == nullptr || !mot->EstCategorie(tete->DonneCategorie(), false)) return false;
    return MemeLexie(tete, dependant) && tete->DonneGenre() != dependant->DonneGenre();
}

bool Cond12IndefiniRepete(SArbre* tete, SArbre* dependant)
{
    return MemeLexie(tete, dependant) && ComplementUniqueAutre(tete) && ComplementUniqueAutre(dependant);
}

bool Cond14NombreAjoute(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (tete->EstCoordination() || dependant->EstCoordination()) return false;
    if (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 105)) return false;
    if (outils_noeud::ATrait(tete, 1222) || outils_noeud::ATrait(tete, 1221) || outils_noeud::ATrait(dependant, 1221))
        return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 146, 186, 14, 152, 105)) return false;
    if (SArbre* f146 = dependant->DonneFilsDeFonction(146);
        f146 != nullptr && !EstLexie(f146, 1129) && !EstLexie(f146, 660))
        return false;
    if (!tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 186, 105)) return false;
    if (tete->UnFilsSatisfaitAvecCodeDansSousArbre(&EstAttacheEn179, 0)) return false;
    const int64_t a = tete->DonneValeurNombre();
    const int64_t b = dependant->DonneValeurNombre();
    // A number too large to hold has no value to add to or compare with.
    if (a == SArbre::kSansValeur || b == SArbre::kSansValeur) return false;
    if (a < 1 || b < 1) {
        if (!outils_noeud::ATrait(dependant, 1222) || a < 1) return false;
        PondereCandidat(75, true);
    }
    if (a <= b) return false;
    const uint16_t c = dependant->DonneCategorie();
    if (c == 548 || c == 549) {
        if (dependant->FonctionsFilsParmi(nullptr, nullptr, false, 152, 14) && b >= 1 && b <= 19) {
            if (b != 1 && b != 11) PondereCandidat(90, true);
        } else {
            PondereCandidat(35, true);
        }
    }
    SArbre* y = dependant->DonneFilsGaucheDeFonction(152);
    const bool gauche186 = tete->DonneFilsGaucheDeFonction(186) != nullptr;
    if (y == nullptr || a == 60 || b == 1) {
        if (a == 10) return b == 7 || b == 8 || b == 9;
    } else {
        if (a == 10) return false;
        if (gauche186) return a == 80;
        PondereCandidat(a <= 30 ? 30 : 60, true);
    }
    if (a < 20) return false;
    if (b == 1) {
        if (a < 100) {
            if (!gauche186) {
                if (y == nullptr) PondereCandidat(60, true);
            } else if (y != nullptr) {
                PondereCandidat(70, true);
            }
            return true;
        }
        if (y == nullptr) {
            if (a < 10000 || dependant->EstEnFinDePhrase()) return true;
        } else if (a == 1000) {
            return true;
        }
        PondereCandidat(75, true);
        return true;
    }
    if (b < 10) return true;
    if (a == 60) return b <= 19;
    if (a == 80) return gauche186 && b <= 19;
    if (a < 100) return false;
    if (EstLexie(tete, lexie::cent)) return !EstLexie(dependant, lexie::cent);
    if (EstCategorie(tete, 76)) return true;
    return b <= 999;
}

bool Cond186NombreCompose(SArbre* tete, SArbre* dependant)
{
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 105)) return false;
    if (tete->EstCoordination() || dependant->EstCoordination()) return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 186, 14, 105, 179, 224, 147)) return false;
    if (EstCategorie(tete, 76)) return !EstCategorie(dependant, 76);
    const int64_t a = tete->DonneValeurNombre();
    const int64_t b = dependant->DonneValeurNombre();
    // A number too large to hold multiplies nothing.
    if (a == SArbre::kSansValeur || b == SArbre::kSansValeur) return false;
    if (a == 20) return !EstCategorie(dependant, 71) && b == 4;
    if (a == 100) return !EstCategorie(dependant, 71) && b > 1 && b < 20 && b != 10;
    if (a != 1000 && !outils_noeud::ATrait(tete, 1220)) return false;
    return b >= 2 && b < 1000;
}
