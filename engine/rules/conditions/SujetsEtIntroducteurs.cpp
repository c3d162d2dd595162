// The conditions of the real subject (function 272), of the clause
// introducers (98 and 19), of the adverbial particle (204) and of two
// determiner records (110).
//
// The operations under their names here: SArbre::ARelationCooc is
// ADrapeauCoocs; SArbre::CompteMotsApresFils is CompteMotsApres;
// Mot::DonneCodeValeur is DonnePersonnesLexie (the value of trait 442 of a
// reading with morphology); Mot::DonnePoidsTrait is OctetTraitMot;
// PeutAvoirSujetReel is VerbeAUnSujetAdmissible;
// MotEstVerbeOuCategorie152a175 is MotEstFinDeProposition (commas before the
// node passed over); PropageMarqueGenreDeterminant is
// RetireMarque0x2000000SiGenreAccorde; EstGroupeDeQuantite (node, apres, 0)
// is EstGroupeDeQuantite (node, apres); the pair's cooccurrence kinds are
// notation_conditions::CooccurrencesPaire.
//
// The determiner condition refuses a gender or a number that another
// reading of the noun written the same way would settle
// (GenreIncompatibleAvecAutreLecture, NombreIncompatibleAvecAutreLecture:
// NombresIncompatiblesSansExceptions). Its test of the elided determiner of
// category 255 needs a child word with flag A, which no reading records: it
// refuses nothing.

#include "engine/rules/conditions/SujetsEtIntroducteurs.h"

#include <atomic>
#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// The node has a right child 45 whose word is an adjective (51) with one of
// the traits 2509-2513 or 2499 and none of 981 and 983-986.
bool AComplementAdjectival45(SArbre* noeud)
{
    SArbre* attribut = FilsDroit(noeud, fonction::attributDuSujet);
    if (!EstCategorie(attribut, 51)) return false;
    if (!(ATrait(attribut, 2509) || ATrait(attribut, 2510) || ATrait(attribut, 2511) || ATrait(attribut, 2499) ||
          ATrait(attribut, 2512) || ATrait(attribut, 2513)))
        return false;
    return !(ATrait(attribut, 981) || ATrait(attribut, 983) || ATrait(attribut, 984) || ATrait(attribut, 985) ||
             ATrait(attribut, 986));
}

// An adjective that may take an introduced clause by its traits: with trait
// 990, 981 or 982, exactly when it has a right child of function 82 or 84;
// else not with trait 983-986; else without trait 980.
bool AdjectifAdmisSelonTraits(SArbre* noeud)
{
    if (ATrait(noeud, 990) || ATrait(noeud, 981) || ATrait(noeud, 982))
        return FilsDroit(noeud, 82) != nullptr || FilsDroit(noeud, 84) != nullptr;
    if (ATrait(noeud, 983) || ATrait(noeud, 984) || ATrait(noeud, 985) || ATrait(noeud, 986)) return false;
    return !ATrait(noeud, 980);
}

// Lexeme 557 whose auxiliary-like left children, tried by functions 47, 48
// and 49 while they exist, include one of lexeme 185.
bool EstLexie557AvecAuxiliaire185(SArbre* tete)
{
    if (!EstLexie(tete, lexie::convenir)) return false;
    for (uint16_t fonction : {47, 48, 49}) {
        SArbre* auxiliaire = FilsGauche(tete, fonction);
        if (auxiliaire == nullptr) return false;
        if (EstLexie(auxiliaire, lexie::etre)) return true;
    }
    return false;
}

// The real subject of category c fits the head verb.
bool SujetReelConvient(SArbre* tete, uint16_t c, bool attributAdjectival, bool classe634)
{
    if (attributAdjectival) return c == 424 || c == 469 || c == 343;
    if (Parmi(c, {424, 469, 343, 126, 376}))
        return ATrait(tete, 1290) || ATrait(tete, 1277) || (ATrait(tete, 1279) && ATrait(tete, 2681));
    if (classe634) return ATrait(tete, 2660);
    return true;
}

}  // namespace

bool ConditionSujetReelRefuseDEmblee(SArbre* tete, SArbre* autre)
{
    // The tests before the first weight, which only read.
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return true;
    const uint16_t c = autre->DonneCategorie();
    if (tete->ADrapeauCoocs(256)) return true;
    if (c == 126 && !notation_conditions::MotAvant<&MotEstLexie1112>(autre)) return true;
    if (VerifieSubjonctif185(autre, true)) return true;
    if (c == 45 && !EstLexie(tete, lexie::faire)) return true;
    return EstLexie(tete, 1104);
}

namespace {

std::atomic<bool> gSujetReelRefuseAvantPoids{true};
thread_local uint64_t tNbSujetsReelsRefusesAvantPoids = 0;

// A simple finite verb (no auxiliary) in the third person singular whose
// subject is the masculine singular «il», of the verbs construed with a
// real subject after them (VerbeAdmetSujetReel: the impersonal expressions
// and the reviewed list of verbs such as «exister», «manquer», «rester»).
// The noun group after it is then its real subject: «il existe une carte»,
// «il manque un fichier». A personal «il» takes no noun group there («il
// existe depuis 1990», «il reste chez lui»), and another verb keeps its
// «il» a person. A compound form is left to the marks as before.
bool EstVerbeImpersonnelAIl(SArbre* tete)
{
    if (!AvecNoyau(tete) || !tete->EstVerbe() || (tete->DonneModes() & 7) == 0) return false;
    if (tete->DonneAuxiliaire() != nullptr || !EstVerbeTroisiemeSingulierSujetLexie200(tete)) return false;
    SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr || sujet->PeutEtreCoordination()) return false;
    // The first group after the verb only: «il y a un système de fichiers»
    // has its object already, and «de fichiers» is no second subject.
    if (!tete->SansFilsDroit(false)) return false;
    return EstVerbeAdmetSujetReelInstalle() && VerbeAdmetSujetReel(tete);
}

// The head test of the real subject's condition: its mark 0x2, lexeme 557
// with an auxiliary 185, the modes 32 with an adjectival attribute 45, or
// a verb construed with a real subject after the impersonal «il», the
// dependant a noun group with its determiner (category 511) after it: a
// noun group before the verb is no real subject, and a pronoun after it
// («il faut ce taire», «ce» for «se») is none either.
bool TeteAdmetSujetReel(SArbre* tete, bool attributAdjectival, SArbre* autre)
{
    return AMarque(tete, 0x2) || EstLexie557AvecAuxiliaire185(tete) ||
           (tete->DonneModes() == 32 && attributAdjectival) ||
           (autre->DonneCategorie() == 511 && tete->DonneDebut() < autre->DonneDebut() && EstVerbeImpersonnelAIl(tete));
}

}  // namespace

void MetsSujetReelRefuseAvantPoids(bool actif)
{
    gSujetReelRefuseAvantPoids.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbSujetsReelsRefusesAvantPoids()
{
    return tNbSujetsReelsRefusesAvantPoids;
}

bool ConditionSujetReel(SArbre* tete, SArbre* autre)
{
    if (ConditionSujetReelRefuseDEmblee(tete, autre)) return false;
    const uint16_t c = autre->DonneCategorie();
    // The head test refuses whatever the weights before it: where those
    // steps read no reading list and walk no coordination, it is asked
    // first. They read the pair's cooccurrence kinds, the two nodes, the
    // head's auxiliary and the words after it (CompteMotsApres), none of
    // them a coordination's walk when neither node is one, and the
    // quantity analysis of the dependant, which reads no reading when it
    // refuses at its entry or is not asked (the head after the dependant,
    // or a verb); they write only weights, which go with the refused rule,
    // and their one refusal (too many words after the auxiliary) is a
    // refusal too. The head test only reads.
    if (gSujetReelRefuseAvantPoids.load(std::memory_order_relaxed) && !tete->PeutEtreCoordination() &&
        !autre->PeutEtreCoordination() &&
        (tete->DonneDebut() >= autre->DonneDebut() || autre->EstVerbe() || QuantiteRefuseeALEntree(autre)) &&
        !TeteAdmetSujetReel(tete, AComplementAdjectival45(tete), autre)) {
        ++tNbSujetsReelsRefusesAvantPoids;
        return false;
    }
    PondereCandidat(80, notation_conditions::CooccurrencesPaire() != 0);
    if (tete->DonneDebut() < autre->DonneDebut()) {
        PondereCandidat(75, !autre->EstVerbe() && EstGroupeDeQuantite(autre, EstParticipeSeulOuPrecede(tete, autre)));
        if (tete->ADrapeauCoocs(512)) {
            // Without an auxiliary there are no words after it to count.
            SArbre* auxiliaire = tete->DonneAuxiliaire();
            if (auxiliaire != nullptr && tete->CompteMotsApres(auxiliaire) > 6) return false;
            PondereCandidat(50, true);
        }
    }
    PondereCandidat(75, tete->DonneModes() == 16);
    const bool attributAdjectival = AComplementAdjectival45(tete);
    if (!TeteAdmetSujetReel(tete, attributAdjectival, autre)) return false;
    if (!VerbeAUnSujetAdmissible(tete, autre)) return false;
    if (!SujetReelConvient(tete, c, attributAdjectival, DeClasse(autre, 634))) return false;
    return AjouteMarqueSiCompatible(16, tete);
}

bool VerifieIntroducteurTrait2159(SArbre* tete, SArbre* autre, bool resultat)
{
    if (!ATrait(autre, 2159) || !EstEnFinOuSuiviDeVirgule(tete)) return false;
    if (EstPrecedeDeVirgule(autre)) return true;
    PondereCandidat(85, true);
    return resultat;
}

bool ConditionIntroducteur19(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    return VerifieIntroducteurTrait2159(tete, autre, true);
}

bool ConditionIntroducteur98(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (EstCategorie(tete, 51) && !AdjectifAdmisSelonTraits(tete)) return false;
    PondereSiLexie265(autre);
    if (!autre->EstEnDebutDePhrase() && !notation_conditions::MotAvant<&MotEstFinDeProposition>(autre) &&
        VerifieIntroducteurTrait2159(tete, autre, false))
        PondereCandidat(75, true);
    if (!ATrait(autre, 1060) &&
        !(EstLexie(autre, 293) && tete->DonneCategorie() == 208 && !tete->SansFilsSignificatif(false)))
        return false;
    if (!SansMarques18F00000(tete) || ATrait(tete, 1002) || ATrait(tete, 1003) || ATrait(tete, 1004) ||
        NoyauEstLexie532Ou639(tete) || EstLexie(tete, 1112) || !EstEnFinOuSuiviDeVirgule(tete))
        return false;
    if (autre->EstEnDebutDePhrase() || EstPrecedeDeVirgule(autre) || EstLexie(autre, lexie::lorsque)) return true;
    PondereCandidat(85, !EstLexie(autre, 293));
    return true;
}

bool DeterminantATrait1068Ou1072Pluriel(SArbre* noeud)
{
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (!AvecNoyau(d)) return false;
    if (ATrait(d, 1068)) return true;
    return ATrait(d, 1072) && d->DonneNoyau()->DonnePersonnesLexie() == 4 && d->DonneNombre() == 2;
}

bool ConditionParticule204(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    return DeterminantATrait1068Ou1072Pluriel(tete);
}

bool EstNoyau511AvecAutreLexie206(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !EstLexie(autre, lexie::la) || !autre->SansFilsSignificatif(false)) return false;
    return noeud->DonneCategorie() == 511 && DeterminantATrait1068Ou1072Pluriel(noeud);
}

bool ConditionDeterminant110(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const Mot* mot = tete->DonneNoyau();
    if (mot->ATrait(1247) || FilsGauche(tete, 290) != nullptr || Fils(tete, fonction::montant) != nullptr) return false;
    if (!NoyauATrait1069HorsSemantique1641Et1668(tete) && !mot->ATrait(1189) && !mot->EstMarqueG()) return false;
    SArbre* modifieur = FilsGauche(tete, 138);
    if (ATrait(modifieur, 992) || ATrait(modifieur, 993)) return false;
    if (GenreIncompatibleAvecAutreLecture(tete, autre) || NombresIncompatiblesSansExceptions(tete, autre) ||
        AComplement85Introduit227(tete))
        return false;
    const uint16_t c = autre->DonneCategorie();
    if (c == 53) {
        if (!ATrait(autre, 1081) || !mot->ATrait(1189) || (tete->DonneNombre() & 1) == 0) return false;
    } else if (c != 255) {
        return false;
    }
    if (mot->ATrait(1189)) {
        MetsCategorieCandidat(379);
    } else {
        if (mot->ATrait(1069)) {
            PondereCandidat(OctetTraitMot(mot, 1069) * 100 / 128, true);
        } else {
            if (!mot->EstMarqueG()) return false;
            PondereCandidat(50, true);
        }
        MetsCategorieCandidat(511);
    }
    return RetireMarque0x2000000SiGenreAccorde(tete, autre);
}
