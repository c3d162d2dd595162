/*
 * Two cascades of early returns decide whether a node A may take a node B as its dependant, from
 * the head words, their other readings and the children. The order matters: a step is reached when
 * none above it has returned. Both may also alter the current candidate on the way (a mark not
 * inherited in one, a weight in the other) and then go on, so a call is more than a query.
 */
#include "engine/rules/predicates/AdmissionsTetes.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: "another reading of category c"
// is Mot::ExisteAutreLectureDeCategorie, "ends at its head" is
// SArbre::SansFilsDroit without the comma pauses passed over, the
// coordination kinds are SArbre::EstCoordinationDeSorte4 and 8, the state
// byte of a word Mot::DonneNiveau, NoyauPasseTest364
// SArbre::AMajusculeSignificative; "a reading that is lexeme n" is
// Mot::ExisteLectureDeLexie (the word's own reading counts).

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

bool MotEstDeterminantDeQuantiteDuModifieur(const Mot* mot)
{
    return MotEstDeterminant1066Pluriel(mot) || MotEstDeterminant1066SingulierApresPreposition5(mot);
}

bool MotAutreLectureDeMemeChaine(Mot* mot, Mot* reference, void* /*valeur*/)
{
    return MotAutreLectureMemeChaine(mot, reference);
}

}  // namespace

bool AccepteComplementAntepose(SArbre* a, SArbre* b, bool restreint)
{
    if (a == nullptr || b == nullptr) return false;
    // With `restreint`, or for another B, the modifier stays null and the test falls to the else
    // branch, where a left child 259 or 179 admits at once.
    SArbre* modifieur = restreint || !(EstLexie(b, lexie::an) || EstLexie(b, lexie::mois))
                            ? nullptr
                            : a->DonneFilsGaucheDeFonction(232);
    if (modifieur != nullptr && EstNoeud331Lexie234Ou277(modifieur) &&
        lectures_noeud::Avant<&MotEstDeterminantDeQuantiteDuModifieur>(modifieur)) {
        AjouteMarquesNonHeritees(0x20000);
    } else if (a->DonneFilsGaucheDeFonction(259) != nullptr || a->DonneFilsGaucheDeFonction(179) != nullptr) {
        return true;
    }
    if (AComplementDroitParmi44_106_248_39(a, restreint)) return true;
    const Mot* m = a->DonneNoyau();
    if (m != nullptr && m->ExisteAutreLectureDeCategorie(34)) return true;
    // This step fails for the lexeme when B has trait 1120 and ends at its head; the coordination
    // test below can still admit A.
    if (EstLexie(a, lexie::unNombre) && (!ATrait(b, 1120) || !b->SansFilsDroit(false))) return true;
    return a->EstCoordination() && !a->EstCoordinationDeSorte4() && !a->EstCoordinationDeSorte8();
}

bool AdmetComplementSelonTrait1108_1109(SArbre* a, SArbre* b)
{
    if (a == nullptr || b == nullptr) return false;
    const Mot* ma = a->DonneNoyau();
    const Mot* mb = b->DonneNoyau();
    // These refusals stand before the weighing, so a pair turned away here leaves the candidate's
    // weight as it was.
    if (ma == nullptr || mb == nullptr || ma->ATrait(1108) || ma->ATrait(1109)) return false;
    if (ma->ExisteAutreLectureDeCategorie(69) && mb->ATraitSemantique(1717)) return true;
    if (NoyauATrait1223Ou1224Ou1227(a) && ma->ExisteAutreLectureDeCategorie(151)) {
        if (lectures_noeud::AutreEtendue<&MotEstLexie110_189_185_619OuTrait2658>(a) || ma->EstLexie(960) ||
            mb->ExisteAutreLectureDeCategorie(41) || mb->EstLexie(134))
            return true;
        // Reached when none of the four exits above holds. The cascade continues, so a later step
        // that admits B does so at half weight.
        PondereCandidat(50, true);
    }
    if (ma->ATrait(1119) || ma->ATrait(1302) || a->EstCoordination()) return true;
    if (ma->EstLexie(lexie::temps) && (ma->DonneNiveau() == 2 || ma->DonneNiveau() == 3)) return true;
    if ((ma->ATrait(1183) || ma->ATrait(1184)) && ma->ATrait(1181) && b->AMajusculeSignificative(false) &&
        b->SansFilsSignificatif(false) && a->EstImmediatementAvant(b) && b->DonneCategorie() != 276)
        return true;
    if (a->DonneFilsDeFonction(fonction::complementDuSuperieur) != nullptr ||
        a->DonneFilsGaucheDeFonction(290) != nullptr || a->DonneFilsDroitDeFonction(fonction::incise) != nullptr ||
        a->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
        return true;
    // A child 85 without either mark does not refuse B; the tests below still run.
    SArbre* relative = a->DonneFilsDroitDeFonction(85);
    if (relative != nullptr && (relative->AMarque(0x800) || relative->AMarque(0x10000))) return true;
    if (ma->ExisteAutreLectureDeCategorie(53) ||
        lectures_noeud::AutreEtendue<&MotEstAdjectif997SansSemantique1547NonEnumere>(a))
        return true;
    // Once entered, this block answers for the whole cascade. An A of lexeme 690 with a B of
    // semantic trait 1711 skips it and goes on to the tests below.
    if (a->AAutreLectureAvecMemeEtendue(&MotAutreLectureDeMemeChaine, nullptr) && a->EstImmediatementAvant(b) &&
        (!ma->EstLexie(690) || !mb->ATraitSemantique(1711))) {
        if (!ma->ExisteLectureDeLexie(1067)) return true;
        // Number is compared exactly: a B of lexeme 846 is refused with number 2 (plural alone)
        // but admitted with number 3, which has both the singular and the plural bit.
        return !mb->EstLexie(684) && !mb->EstLexie(728) && (!mb->EstLexie(846) || b->DonneNombre() != 2);
    }
    if (mb->ATraitSemantique(1733) && !ma->EstLexie(880)) return true;
    SArbre* complement87 = a->DonneFilsDroitDeFonction(87);
    if (DeuxNoyauxSemantique1674(a, b) || (complement87 != nullptr && complement87->DonneCategorie() == 406))
        return true;
    return ma->ExisteLectureDeLexie(lexie::non);
}
