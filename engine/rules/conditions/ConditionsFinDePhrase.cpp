// The conditions of the sentence end (function 219), the colon-like signs
// (125), a further element after a punctuation sign (211) or after an
// ellipsis (212). The head is the statement, the other node the sign or
// the element that follows. The operations under their names here:
// Mot::AAutreLectureLexie is ExisteLectureDeLexie (the reading itself
// counts); SArbre::EstSansDependant is SansFilsSignificatif (false);
// FinDePhraseAdmise is AdmetFinDePhrase219 and NoyauEnDebutAvantPonctuation
// AdmetFinDePhraseApresDebut (FinsDePhrase.h); Mot::EstNiveau1a4 is
// ANiveau1A4 and MotEstInfinitifVerbal MotEstVerbeInfinitif.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/EnoncesComplets.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;

namespace {

// Decides whether a statement can take a closing sign or colon, and whether a further element may
// follow that sign. VerifieFinDePhrase judges the sign itself, refusing by the head's category and
// marks, then by the kind of sign, before the general tests of the sentence end. The two tests of
// what follows rely on children already attached, 219 or 125, so they can succeed only once the
// sign is on the head. Both then require the following element to be a complete statement.
constexpr uint64_t kMarqueFinRefusee = 0x100000000000ull;
// Bit 45, out of reach of a 32-bit mask, so the 64-bit type must stay. Unlike the mark above, it
// does not refuse the head but weighs it at 85.
constexpr uint64_t kMarqueComplement87 = 0x200000000000ull;

bool TeteAdmiseEnFin(SArbre* tete, SArbre* autre)
{
    const uint16_t c = tete->DonneCategorie();
    if (EstCategorieDeClasse(c, 649) || EstCategorieDeClasse(c, 615) || c == 506 || c == 567 || c == 513) return true;
    // A head of category 270 depends on the sign too: it must be of class 611, and the head must
    // have a left child 285.
    return c == 270 && EstCategorieDeClasse(autre->DonneCategorie(), 611) &&
           tete->DonneFilsGaucheDeFonction(285) != nullptr;
}

}  // namespace

bool VerifieFinDePhrase(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mt = tete->DonneNoyau();
    const Mot* ma = autre->DonneNoyau();
    // A possible reading as lexeme 907 is enough to refuse a head that has no significant
    // children, even if another reading is the current one.
    if (mt->ExisteLectureDeLexie(907) && tete->SansFilsSignificatif(false)) return false;
    if ((tete->DonneMarques() & kMarqueFinRefusee) != 0) return false;
    if (!TeteAdmiseEnFin(tete, autre)) return false;
    const uint16_t ct = tete->DonneCategorie();
    const bool deuxPoints = autre->DonneCategorie() == 185;
    if (deuxPoints) {
        if (ct == 234 || EstEnsemble591SansCategorie168Ni155(tete)) return false;
    } else if (EstCategorieDeClasse(autre->DonneCategorie(), 611)) {
        if (NoyauEst91OuSemantique1711Ou1664(tete)) return false;
        // Passed as a condition, so the weight applies when the head is of class 586 and the sign
        // has none of the traits 1232, 1233 and 1234. One of the three is enough to avoid it.
        PondereCandidat(35,
                        EstCategorieDeClasse(ct, 586) && !ma->ATrait(1232) && !ma->ATrait(1233) && !ma->ATrait(1234));
    } else if (EstTiretOuSymboleTiret(autre) && !autre->FinitLaPhrase()) {
        // A dash is admitted only where it finishes the sentence. Signs in none of these three
        // groups go on without a refusal of their own.
        return false;
    }
    if (ct == 290) {
        if (tete->DonneFilsGaucheDeFonction(231) != nullptr) return false;
        // A left child 73 restricts the head to signs of category 180; a left child 231, tested
        // just before, excludes all signs.
        if (tete->DonneFilsGaucheDeFonction(73) != nullptr && autre->DonneCategorie() != 180) return false;
    }
    PondereCandidat(85, (tete->DonneMarques() & kMarqueComplement87) != 0);
    if (deuxPoints) {
        // For a colon this result works in reverse: a noun head for which
        // AdmetFinDePhraseApresDebut holds is refused.
        if (ct == 45 && AdmetFinDePhraseApresDebut(tete, autre, false)) return false;
        PondereCandidat(50, NomSemantique1645Determine(tete, autre));
        PondereCandidat(75, ct == 45 && !autre->EstEnFinDePhrase() && !NomEnDebutAvecFils138(tete));
    }
    if (!PeutFinirLaPhrase(tete)) return false;
    return AdmetFinDePhrase219(tete, autre);
}

bool VerifieSuiteDePointsDeSuspension(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    SArbre* p = tete->DonneFilsDroitDeFonction(219);
    // The sign already attached must have trait 1234; a head closed by another sign is left to the
    // other conditions.
    if (!AvecNoyau(p) || !p->DonneNoyau()->ATrait(1234)) return false;
    if (autre->DonneCategorie() == 290 && autre->DonneFilsGaucheDeFonction(73) != nullptr) return false;
    return enonces_regles::EstEnonceComplet(autre);
}

bool VerifieSuiteDePonctuation(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    SArbre* deuxPoints = tete->DonneFilsDroitDeFonction(125);
    bool annonce = deuxPoints != nullptr;
    if (!annonce) {
        SArbre* p = tete->DonneFilsDroitDeFonction(219);
        SArbre* suite = p != nullptr ? p->DonneFilsDroitDeFonction(221) : nullptr;
        // The second way to be announced: the colon hangs as child 221 of the closing sign.
        // deuxPoints then stays null, and the contiguity test for category 71 below does not run.
        annonce = AvecNoyau(suite) && suite->DonneNoyau()->DonneCategorie() == 185;
    }
    if (!annonce) return false;
    if (tete->DonneNoyau()->ATrait(1204)) {
        bool tous125 = true;
        // A head of trait 1204 needs something besides its colon. Children 125 and 45 let it pass;
        // a lone 125 refuses it.
        for (int i = 0; i < tete->DonneNbFils(); ++i)
            if (tete->DonneEntrees()[i].maFonction != 125) tous125 = false;
        if (tous125) return false;
    }
    const uint16_t ca = autre->DonneCategorie();
    if (ca == 290 && autre->DonneFilsDroitDeFonction(155) == nullptr) return false;
    if (ca == 71 && deuxPoints != nullptr) {
        SArbre* avant = tete->DonneFilsDroitDeFonction(189);
        // Function 41 is consulted only when 189 is absent. Whichever is found must not stand
        // immediately before the colon.
        if (avant == nullptr) avant = tete->DonneFilsDroitDeFonction(41);
        if (avant != nullptr && avant->EstImmediatementAvant(deuxPoints)) return false;
    }
    if (autre->EstVerbe() && autre->DonneNoyau()->ANiveau1A4()) {
        const uint16_t modes = autre->DonneModes();
        // Mood 16 is compared exactly, mood 8 as a bit. Each refuses the verb when its word also
        // has the competing reading, imperative for the first and infinitive for the second.
        if (modes == 16 && AutreLecture<&MotVerbeImperatif>(autre)) return false;
        if ((modes & 8) != 0 && AutreLecture<&MotEstVerbeInfinitif>(autre)) return false;
    }
    if (!enonces_regles::EstEnonceComplet(autre)) return false;
    PondereCandidat(80, !NomEnDebutAvecFils138(tete));
    return true;
}
