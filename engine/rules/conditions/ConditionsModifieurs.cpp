// The conditions of the modifiers of a noun, a number, a pronoun or a
// determiner (functions 232-234 and 241), of the correlative clause or
// comparison reference that a comparative calls (238, 242) and of the
// single-rule functions 240 and 243-246.
//
// The operations under their names here: the node's moods are
// SArbre::DonneModes, its numeric value SArbre::DonneValeurNombre (its
// kSansValeur, a value too large to hold, is no small number), "some sense
// has semantic trait s" Mot::ATraitSemantiqueQualifie(s, 0), "another
// reading of category c" Mot::ExisteAutreLectureDeCategorie; the right edge
// reaching a node is SArbre::BordDroitSatisfait.

#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

// An adverb of category 36 (a comparative one) does not pass its own first
// marks on to the modified node.
void RetientMarque20000SiAdverbe36(SArbre* adverbe)
{
    if (outils_noeud::EstCategorie(adverbe, 36)) AjouteMarquesNonHeritees(0x20000);
}

}  // namespace

// ---- Modifiers (functions 232-234). ----

bool Cond232AdverbeAdjectifIndefini(SArbre* tete, SArbre* dependant)
{
    return AdverbeModifieurAdmis(dependant, tete);
}

bool Cond232AdverbeNom(SArbre* tete, SArbre* dependant)
{
    return AdverbeModifieurAdmis(dependant, tete) && NoyauEstLexie832Ou825(tete);
}

bool Cond232AdverbeGroupeNominal(SArbre* tete, SArbre* dependant)
{
    return AdverbeModifieurAdmis(dependant, tete) && AdmetAdverbeModifieurNominal(tete);
}

bool Cond232AdverbePronomIndefini(SArbre* tete, SArbre* dependant)
{
    if (!AdverbeModifieurAdmis(dependant, tete) || !ATrait(tete, 1090)) return false;
    const Mot* m = tete->DonneNoyau();
    PondereCandidat(75, m->ExisteAutreLectureDeCategorie(53));
    return true;
}

bool Cond232AdverbeNombre(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstCardinalHorsLexie1137NonUn(tete)) {
        const bool un = outils_noeud::EstCategorie(tete, 71) && tete->DonneValeurNombre() == 1;
        const bool entrePrepositions = lectures_noeud::Apres<&MotEstPreposition4_5_6_8>(tete) &&
                                       lectures_noeud::Avant<&MotEstPreposition4_5_6_8>(dependant);
        if (!un && !entrePrepositions) return false;
    }
    return AdverbeModifieurAdmis(dependant, tete);
}

bool Cond232Adverbe331Nombre(SArbre* tete, SArbre* dependant)
{
    if (outils_noeud::EstCategorie(dependant, 21) && !EstLexie269ApresLexie813(dependant)) return false;
    if (!EstSansLexie369AvecComplementRestreint(tete)) return false;
    if (EstLexie(tete, 1137) && !EstLexie(dependant, 277)) return false;
    RetientMarque20000SiAdverbe36(dependant);
    return true;
}

bool Cond232AdverbeDeterminant(SArbre* tete, SArbre* dependant)
{
    if (!AdverbeModifieurAdmis(dependant, tete)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (categorie != 331 && !EstLexie(dependant, 1066) && categorie != 21) {
        if (!outils_noeud::EstCategorie(tete, 53)) return false;
        if (EstDeterminantATrait1064EtNombre(tete, 1) || EstLexie(tete, 432) || EstLexie(tete, 931) ||
            EstLexie(tete, 510))
            return true;
        return EstLexie(tete, 890);
    }
    RetientMarque20000SiAdverbe36(dependant);
    return EstDeterminantATrait1064EtNombre(tete, 1);
}

bool Cond233AdjectifNom(SArbre* tete, SArbre* dependant)
{
    if (EstLexie(tete, 658)) return false;
    if (!tete->SansFilsDroit(false) &&
        (!NoyauATrait346EtSemantique1717(tete) || !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 184)))
        return false;
    if (tete->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    return lectures_noeud::Avant<&MotEstDeterminantPluriel>(dependant);
}

bool Cond234AdjectifIndefini334(SArbre* tete, SArbre* /*dependant*/)
{
    if (EstLexie(tete, 502) && tete->DonneNombre() == 1 && tete->DonneGenre() == 1) return false;
    if (tete->DonneFilsGaucheDeFonction(118) != nullptr) return false;
    return tete->DonneFilsDroitDeFonction(139) == nullptr && tete->DonneFilsDroitDeFonction(225) == nullptr;
}

// ---- Correlatives and comparisons (functions 238 and 242). ----

bool Cond238Participe595(SArbre* /*tete*/, SArbre* dependant)
{
    return !dependant->AMarque(0x10000) && dependant->DonneCategorie() != 324;
}

bool Cond238VerbeCorrelative325(SArbre* tete, SArbre* dependant)
{
    return !dependant->AMarque(0x10000) && tete->EstFormeComposee() && VerifieVerbeFini(tete, dependant);
}

// ---- The quarter of a town (240). ----

namespace {

// Trait 1415 on the head word or a proper noun of trait 1415 among the
// other readings of its span.
bool EstNomDeQuartier(SArbre* noeud)
{
    return ATrait(noeud, 1415) || lectures_noeud::AutreEtendue<&MotEstNomPropreTrait1415>(noeud);
}

}  // namespace

bool Cond240Quartier(SArbre* tete, SArbre* dependant)
{
    if (!EstNomPropreOuNomSansDeterminant(tete, true) || EstNomDeQuartier(tete)) return false;
    return EstNomPropreOuNomSansDeterminant(dependant, true) && !EstNomDeQuartier(dependant);
}

// ---- Approximation (241). ----

bool Cond241Approximation(SArbre* tete, SArbre* /*dependant*/)
{
    if (!NoyauEstCardinalHorsLexie1137NonUn(tete) || outils_noeud::EstCategorie(tete, 70)) return false;
    const int64_t valeur = tete->DonneValeurNombre();
    if (valeur == 0) return false;
    if (tete->DonneFilsGaucheDeFonction(232) != nullptr || tete->DonneFilsGaucheDeFonction(259) != nullptr)
        return false;
    if (AComplementDroitParmi44_106_248_39(tete, false)) return false;
    PondereCandidat(50, valeur == 2);
    return true;
}

bool Cond242ParticipeComparatif(SArbre* tete, SArbre* /*dependant*/)
{
    return tete->SansFilsDroit(false);
}

// ---- Subordinate clause (244). ----

bool Cond244Subordonnee(SArbre* tete, SArbre* /*dependant*/)
{
    if (EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    switch (tete->DonneCategorie()) {
        case 151: return tete->DonneModes() == 16 && EstVerbeParticipeAdmis(tete);
        case 424: return EstVerbeParticipeAdmis(tete);
        default: return true;
    }
}

// ---- Restriction and interrogation (245, 246). ----

namespace {

// A verbal node with a left child of function 187, without mark 0x80 and
// without a child of function 24.
bool EstVerbeAvecFils187Sans24(SArbre* noeud)
{
    return noeud->EstVerbe() && noeud->DonneFilsGaucheDeFonction(187) != nullptr && !noeud->AMarque(0x80) &&
           noeud->DonneFilsDeFonction(24) == nullptr;
}

}  // namespace

bool Cond245Restriction(SArbre* tete, SArbre* dependant)
{
    if (tete->DonnePoids() < 64) return false;
    PondereCandidat(70, tete->AMarque(0x80) && (tete->AMarque(0x20000) || tete->AMarque(0x40000)));
    if (!tete->EstVerbe()) {
        PondereCandidat(80, true);
        return true;
    }
    SArbre* sujet = tete->DonneFilsDeFonction(270);
    PondereCandidat(70, tete->UnFilsDroitSatisfaitDansSousArbre(&EstVerbeAvecFils187Sans24));
    const uint16_t modes = tete->DonneModes();
    if (modes != 16 && modes != 8 && tete->DonneFilsDeFonction(187) == nullptr) {
        if (sujet == nullptr || ATrait(tete, 1289)) return false;
        PondereCandidat(40, !NoyauEstLexie252Ou212(sujet));
    }
    return VerifieVerbeFini(tete, dependant);
}

bool Cond245RestrictionParticipe(SArbre* tete, SArbre* /*dependant*/)
{
    PondereCandidat(80, !tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 48, 49));
    return true;
}

bool Cond246Interrogation(SArbre* tete, SArbre* dependant)
{
    PondereCandidat(80, !dependant->EstEnFinDePhrase());
    const Mot* m = tete->DonneNoyau();
    return m != nullptr && m->ATraitSemantiqueQualifie(1511, 0);
}
