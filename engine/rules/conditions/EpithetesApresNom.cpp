// The tests of an epithet placed after a noun.
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000,
// EstIncisePonctuee SArbre::EstDetache, NAPasDeDependantDroit
// SArbre::SansFilsDroit, EstSansDependant SansFilsSignificatif, CompteMots
// NonAnalyseDansSousArbreBis, AccordeAvecComplement
// AccordGenreNombreAdmisOuPondere, "X precedes Y"
// SArbre::EstImmediatementAvant, the category flag 0x400
// SArbre::ADeterminant; a closing sign is a word of category 179 that is
// not Mot::EstOuvrant, Mot::ADrapeauLexical4 Mot::AEtatBit4,
// SArbre::DernierDependantDeFonction SArbre::DonneDernierFilsDroitSiFonction.

#include "engine/rules/conditions/EpithetesApresNom.h"

#include <cstring>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PoidsAccordPronoms.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"

using notation_conditions::MotAvant;
using outils_noeud::EstCategorie;
using outils_noeud::Noyau;

namespace {

bool EstSigneFermant(const Mot* mot)
{
    return mot->EstCategorie(179, false) && !mot->EstOuvrant();
}

bool EstPreposition5Ou6(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(5, false) || mot->EstCategorie(6, false));
}

// Step 2: a word before N that settles the agreement with a complement 405
// or 407 of a noun of trait 1421; the searches in their order, each only
// when its own test holds.
bool DeterminationAvantNom(SArbre* n, const Mot* nom)
{
    if (nom->ATrait(1419) && MotAvant<&MotDeterminant1064Ou1066OuLexie307Ou961>(n)) return true;
    if ((nom->EstLexie(871) || nom->EstLexie(1007) || nom->EstLexie(1108)) &&
        MotAvant<&MotDeterminantSingulierOuAdjectifApres>(n))
        return true;
    if ((NoyauATrait1166OuEstFraction(n) || nom->ATrait(1195)) && MotAvant<&MotDeterminantSingulier1064Ou1066>(n))
        return true;
    return MotAvant<&MotTrait1064Singulier>(n);
}

// Step 2 of the blocking test: an adjective reading of the participle's
// form (the word given) that no trait marks as rare or excluded.
bool EstAdjectifMemeForme(Mot* mot, void* argument)
{
    static constexpr uint16_t kExclus[] = {990, 980, 985, 981, 986, 982, 983, 984, 1002, 1003};
    if (!mot->EstCategorie(51, false) || MotATrait1223_1224_1226_1227OuValeurSous110(mot)) return false;
    for (uint16_t t : kExclus)
        if (mot->ATrait(t)) return false;
    const char* forme = static_cast<const Mot*>(argument)->DonneForme();
    const char* autre = mot->DonneForme();
    return forme != nullptr && autre != nullptr && std::strcmp(forme, autre) == 0;
}

}  // namespace

bool EpitheteEstBloquee(SArbre* n, SArbre* e)
{
    Mot* epithete = Noyau(e);
    if (Noyau(n) == nullptr || epithete == nullptr) return true;
    // 1-3.
    if (NoyauAdjectifSansDependantsSuivi(e)) return true;
    if (e->DonneCategorie() == 208 && e->SansFilsDroit(false) &&
        e->AAutreLectureRelativeMemeEtendue(&EstAdjectifMemeForme, epithete))
        return true;
    if (AdjectifEstExclu(n, e)) return true;
    // 4: a marked epithet not set off is kept only before a comma that
    // closes N's complement 85, with the marks it then takes.
    if (!SansMarques18F00000(e) && !e->EstDetache()) {
        if ((e->DonneMarques() & 0x200000) == 0 || !EstSuiviDeVirgule(e) ||
            n->DonneDernierFilsDroitSiFonction(85) == nullptr || !AjouteMarqueSiCompatible(0x1000000, e))
            return true;
        if (!AjouteMarquesSecondaires(128, e)) return true;
    }
    // 5, 6.
    if (!epithete->AEtatBit4() || e->DonneFilsGaucheDeFonction(222) != nullptr) return false;
    if (SArbre* m = e->DonneFilsGaucheDeFonction(23);
        m != nullptr &&
        (outils_noeud::ATrait(m, 991) || outils_noeud::EstLexie(m, 874) || outils_noeud::EstLexie(m, 1009)))
        return false;
    return !n->EstImmediatementAvant(e);
}

bool VerifieEpitheteSelonComplements(SArbre* e, SArbre* n, SArbre* c, bool a, bool b)
{
    const Mot* nom = Noyau(n);
    if (nom == nullptr || Noyau(e) == nullptr || Noyau(c) == nullptr) return false;
    // 1, 2.
    SArbre* p = c->DonneFilsDroitDeFonction(137);
    if (nom->ATrait(1421) && !AComplementDroit87OuGauche234Ou248(n, true) &&
        (c->DonneCategorie() == 405 || c->DonneCategorie() == 407) && DeterminationAvantNom(n, nom)) {
        if (p != nullptr) PondereCandidat(85, true);
        return true;
    }
    // 3.
    if (nom->EstLexie(447) && SansMarques18F00000(e)) PondereCandidat(65, true);
    if (c->DonneFilsDroitDeFonction(206) != nullptr) PondereCandidat(25, true);
    // 4: the longer the noun's own epithet, the less this one agrees with
    // the complement; every count falls in one band.
    if (p != nullptr && !p->SansFilsDroit(false) && SansMarques18F00000(p) && SansMarques18F00000(e)) {
        int poids = 95;
        if (!EstCategorie(e, 208) || e->SansFilsDroit(false)) {
            const int mots = p->NonAnalyseDansSousArbreBis();
            poids = mots <= 3 ? 90 : mots <= 8 ? 80 : 60;
        }
        PondereCandidat(poids, true);
    }
    // 5.
    if (SArbre* r = c->DonneFilsDroitDeFonction(85)) {
        const bool nominal = outils_noeud::DeCategorie(r, {390, 391, 405, 407});
        if (!AccordGenreNombreAdmisOuPondere(e, n, r, nominal, nullptr)) return false;
        return !(SansMarques18F00000(e) && r->DonneFilsDroitDeFonction(248) != nullptr);
    }
    if (SArbre* g = c->DonneFilsDroitDeFonction(87)) {
        if (!AccordGenreNombreAdmisOuPondere(e, n, g, false, nullptr)) return false;
        if (SansMarques18F00000(e)) return g->DonneFilsDroitDeFonction(248) == nullptr;
        return true;
    }
    // 6.
    SArbre* q = c->DonneIntroducteur();
    const bool circonstanciel = EstComplementCirconstanciel637(c) || EstTrait1127EtNomIntroduitParTrait1127Ou1247(c);
    if ((q != nullptr && !EstPreposition5Ou6(Noyau(q)) && circonstanciel) || c->DonneCategorie() == 404 ||
        c->DonneFilsGaucheDeFonction(229) != nullptr) {
        const bool suite = e->EstDetache() || (MotAvant<&EstSigneFermant>(e) && p != nullptr);
        if (!suite) {
            PondereCandidat(75, true);
            return true;
        }
    }
    // 7.
    if (a || b || q == nullptr) return true;
    // 8.
    const Mot* complement = Noyau(c);
    if (EstPreposition5Ou6(Noyau(q))) {
        if ((nom->EstLexie(666) || nom->EstLexie(428)) && complement->ATrait(1126)) {
            PondereCandidat(50, true);
            return true;
        }
        if (!complement->EstCategorie(45, false)) return true;
        if (!(c->EstImmediatementAvant(e) && c->ADeterminant())) return true;
        if (c->DonneGenre() == 3 || c->DonneNombre() == 3 || (e->DonneGenre() == 3 && e->DonneNombre() == 3))
            return true;
        if ((c->DonneGenre() & e->DonneGenre()) == 0) return true;
        if ((c->DonneNombre() & e->DonneNombre()) != 0) PondereCandidat(90, true);
        return true;
    }
    // 9.
    const Mot* introducteur = Noyau(q);
    if ((!introducteur->EstLexie(145) && !introducteur->EstLexie(335) && !introducteur->EstLexie(284)) ||
        e->EstDetache() || AccordGenreNombreAdmisOuPondere(e, n, c, false, nullptr))
        return true;
    const bool sansDependant = e->SansFilsSignificatif(false);
    PondereCandidat(circonstanciel ? (sansDependant ? 75 : 30) : 85, true);
    return true;
}
