// The conditions of the complements of verbs under the functions 57 to 67:
// the complements of a finite verb (time, place, manner, degree,
// concession), the clause complements, the fronted complement of a verbal
// node of category 226, the relative and interrogative complements, the
// exclamative adverb and the pronoun of function 67.
//
// The operations under their names here: "delimited" is SArbre::EstDetache,
// "neutral" SansMarques18F00000, the second mark word
// SArbre::DonneMarquesEtat, SArbre::DonneTempsRelatif SArbre::DonneTemps,
// the rightmost descendant SArbre::DonneDernierNoeud, SArbre::SansFilsGauches
// SArbre::SansFilsGauche, SArbre::BordGaucheSatisfaitAvec
// SArbre::BordGaucheSatisfaitAvecNoeudEtCode, Mot::EstEnumere529
// Mot::ANiveau1A4; "the cooccurrence bits are set" means that the pair's
// cooccurrence kinds (notation_conditions::CooccurrencesPaire) are not 0.

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using notation_conditions::CooccurrencesPaire;
using outils_noeud::AMarque;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

bool ModesFinis(SArbre* noeud)
{
    return (noeud->DonneModes() & 7) != 0;
}

bool Infinitif(SArbre* noeud)
{
    return noeud->DonneModes() == 16;
}

// A verb of no finite mood stands only as a word of category 208.
bool FiniOuCategorie208(SArbre* tete)
{
    return ModesFinis(tete) || EstCategorie(tete, 208);
}

bool EstPropositionRelativeDelimitee(SArbre* noeud)
{
    return EstPropositionRelative(noeud) && noeud->EstDetache();
}

bool EstAdjectifAdmisParNoeudSansOption(SArbre* noeud, SArbre* autre, uint8_t /*octet*/)
{
    return EstAdjectifAdmisParNoeud(noeud, autre, false);
}

bool NoyauEstCategorie146(SArbre* noeud)
{
    return EstCategorie(noeud, 146);
}

bool MotEstCategorie154(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(154, false);
}

// The node's left child of function 19 is headed by a word of category 173.
bool AIntroducteur19Categorie173(SArbre* noeud)
{
    return EstCategorie(FilsGauche(noeud, 19), 173);
}

// The verb and a dependant that is delimited or of a given shape: x 85 %
// for an infinitive head.
bool VerbeFiniEtFormeAdmise(SArbre* tete, SArbre* dependant, bool forme)
{
    if (!VerifieVerbeFini(tete, dependant) || !(dependant->EstDetache() || forme)) return false;
    PondereCandidat(85, Infinitif(tete));
    return true;
}

// The head has a right child of function 208 of category 424 or 469.
bool AFils208Categorie424Ou469(SArbre* tete)
{
    return tete->AFilsDroitDeFonctionEtCategorie(208, 424) || tete->AFilsDroitDeFonctionEtCategorie(208, 469);
}

}  // namespace

// ---- Complements of a finite verb. ----

bool Cond57VerbeFiniDelimite(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(75, !dependant->EstDetache());
    return VerifieVerbeFini(tete, dependant);
}

bool Cond57VerbeFini428(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(50, CooccurrencesPaire() != 0);
    if (dependant->IntroducteurEstLexie(lexie::par)) return false;
    if (!FiniOuCategorie208(tete)) return false;
    return VerifieMarque16SiRequise(tete, dependant) && VerifieVerbeFini(tete, dependant);
}

bool Cond57VerbeFini273(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const bool forme = dependant->DonneCategorie() == 275 || FilsGauche(FilsGauche(dependant, 143), 149) != nullptr;
    return VerbeFiniEtFormeAdmise(tete, dependant, forme);
}

bool Cond63VerbeFini588(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const bool forme = EstNomDetermineParLexie307(dependant) || dependant->DonneCategorie() == 245;
    return VerbeFiniEtFormeAdmise(tete, dependant, forme);
}

bool Cond59VerbeAdverbe30(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!AMarque(tete, 0x100 | 0x80) && !Infinitif(tete)) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool Cond62AdjectifAdverbial(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (CooccurrencesPaire() != 0) return false;
    SArbre* objet = tete->DonneFilsDeFonction(fonction::objetDirect);
    SArbre* verbal = tete->DonneNoeudVerbal();
    const bool objetAdmis = objet == nullptr || NoyauEstPronomPersonnel148(objet) || objet->DonneCategorie() == 45;
    const bool sansSujetApres = FilsDroit(verbal, fonction::sujet) == nullptr || AMarque(tete, 0x1000);
    if (objetAdmis && sansSujetApres) return VerifieVerbeFini(tete, dependant);
    return false;
}

bool Cond57VerbeFini420(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (FilsGauche(dependant, 216) != nullptr || ExclutComplementApresParticipe(tete, dependant) ||
        NoyauLexie110AvecFilsParticulier(tete))
        return false;
    PondereCandidat(90, !EstLexie(tete, 693));
    PondereCandidat(75, !AMarque(dependant, 0x200000));
    if (CooccurrencesPaire() != 0) {
        if (SansMarques18F00000(dependant)) return false;
        PondereCandidat(65, true);
    }
    PondereCandidat(75, EstAdjectifSingulierAutreLectureLexie763(tete->DonneDernierNoeud()));
    if (!FiniOuCategorie208(tete)) return false;
    return VerifieMarque16SiRequise(tete, dependant) && VerifieVerbeFini(tete, dependant);
}

bool Cond57VerbeProposition(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint64_t secondes = dependant->DonneMarquesEtat();
    if ((secondes & 0xC0000000u) != 0) return (secondes & (AMarque(tete, 0x100) ? 0x40000000u : 0x80000000u)) != 0;
    const uint16_t categorie = dependant->DonneCategorie();
    if (categorie == 291) {
        if (!EstMot129OuNoeud511Trait1421SaufLexies447Et578(dependant)) return false;
        PondereCandidat(75, true);
    }
    if (AIntroducteur19Categorie173(dependant) && AIntroducteur19Categorie173(FilsDroit(tete, 57))) return false;
    if ((categorie == 506 && !Infinitif(tete)) || EstNomAdjectivableFinal(tete, dependant)) return false;
    if (!dependant->EstDetache()) {
        if (AMarque(dependant, 0x4000000) || !EstProposition19Introduite(dependant)) return false;
        PondereCandidat(75, categorie == 260 || categorie == 423);
    }
    PondereCandidat(75, categorie == 291 && !dependant->EstEnFinDePhrase());
    PondereCandidat(
        90, EstPropositionRelativeDelimitee(dependant->DonneDernierNoeud()) && tete->DernierMotEstCategorie(45));
    PondereCandidat(85, EstComplement19Lexie874Ou813Avant(dependant) || (Infinitif(tete) && categorie != 506));
    return VerifieVerbeFini(tete, dependant);
}

bool Cond57VerbeComplement(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (dependant->EstDetache() && AMarque(dependant, 0x20000 | 0x40000)) AjouteMarquesNonHeritees(0x60000);
    return VerifieComplementDuVerbe(tete, dependant, true);
}

bool Cond57VerbeComplement499(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstLexie(dependant, 1066)) return false;
    if (Infinitif(tete)) return true;
    if (!ModesFinis(tete) || tete->SansFilsGauche(false) ||
        tete->BordGaucheSatisfaitAvecNoeudEtCode(&EstAdjectifAdmisParNoeudSansOption, dependant, 0, false))
        return false;
    PondereCandidat(70, FilsGauche(tete, fonction::sujet) == nullptr);
    return true;
}

bool Cond57VerbeIndicatifOuConditionnel(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t modes = tete->DonneModes();
    return ((modes & 1) != 0 && (tete->DonneTemps() & 4) != 0) || (modes & 4) != 0;
}

// ---- The fronted complement of a verb that opens or closes the sentence. ----

bool Cond57VerbeDebutDroit(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (tete->DonneCategorie() != 151 || !dependant->EstEnDebutDePhrase()) return false;
    if (FilsGauche(dependant, 147) != nullptr) return false;
    if (AMarque(dependant, 0x100000)) return true;
    return FilsDroit(dependant, 147) != nullptr;
}

bool Cond57VerbeDebutGauche(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (tete->DonneCategorie() != 151 || !tete->EstEnDebutDePhrase() || !dependant->EstEnFinDePhrase()) return false;
    const bool marque = AMarque(dependant, 0x200000);
    const bool fils147 = FilsGauche(dependant, 147) != nullptr;
    if (marque && fils147) return true;
    if (!marque && !fils147) return false;
    return !(tete->DonneNombre() == 2 && marque && !fils147);
}

bool Cond57Categorie226(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    const bool debut = dependant->EstEnDebutDePhrase();
    SArbre* fils147 = FilsGauche(tete, 147);
    if (categorie == 208) {
        if (!debut || fils147 != nullptr || !AMarque(dependant, 0x100000)) return false;
    } else if (EstCategorieDeClasse(categorie, 585)) {
        if (debut && AMarque(dependant, 0x100000)) return fils147 == nullptr;
        return false;
    } else if (categorie == 327) {
        if (!EstCategorie(fils147, 157) || !debut) return false;
    } else if (categorie == 236) {
        if (fils147 != nullptr || !debut) return false;
    } else {
        return false;
    }
    return tete->EstEnFinDePhrase();
}

bool Cond57Categorie318(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (AFils208Categorie424Ou469(tete)) return false;
    PondereSiCategorie376Personne4(dependant);
    return true;
}

bool Cond57Categorie318Introducteur284(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (AFils208Categorie424Ou469(tete)) return false;
    return EstLexie(FilsGauche(dependant, 223), lexie::pour);
}

bool Cond57Categorie222Fils26(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return tete->AFilsDroitDeFonctionEtCategorie(26, 343);
}

bool Cond57PronomInterrogatifOuIndefini(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t categorie = tete->DonneCategorie();
    if ((categorie != 131 && categorie != 144) || !AComplementDroit108Ou91Cat250Ou104Cat253(tete)) return false;
    PondereCandidat(85, SArbre::Precede(tete, dependant) && !tete->EstEnDebutDePhrase());
    PondereCandidat(85, SArbre::Precede(dependant, tete) && SansMarques18F00000(dependant));
    return true;
}

bool Cond57AdverbeConcessif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(75, CooccurrencesPaire() != 0);
    return AdmetSujetInverse(tete, dependant, false);
}

// ---- Relative and interrogative complements. ----

bool Cond57RelatifSansCooccurrence(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (CooccurrencesPaire() != 0) return false;
    if (EstVerbeLexie1093Singulier(tete) && dependant->DonneCategorie() == 143 &&
        dependant->FonctionsFilsParmi(nullptr, nullptr, true, 57, fonction::sujet))
        return false;
    return ConditionCoocPronomRelatif(tete, dependant);
}

bool Cond64RelatifSansCooccurrence(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (CooccurrencesPaire() != 0 || !ConditionCoocPronomRelatif(tete, dependant)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if ((categorie == 136 || categorie == 138) && PondereCooccurrencesEtComplementRelatif(tete, dependant, false))
        return false;
    if (categorie == 136 && EstLexie1043AvecSujetLexie200Singulier(tete)) AjouteMarqueSiCompatible(16, tete);
    return true;
}

bool Cond66VerbeInterrogatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const Mot* mot = dependant->DonneNoyau();
    if (mot == nullptr) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (mot->EstLexie(lexie::pourquoi) && !Infinitif(tete)) return false;
    if (categorie == 348 && !mot->EstCategorie(41, false)) return false;
    if (mot->EstLexie(lexie::ouRelatif) && EstVerbeLexie1093Singulier(tete)) {
        SArbre* objet = FilsGauche(tete, fonction::objetDirect);
        if (objet == nullptr || EstLexie(objet, lexie::enPronom)) return false;
    }
    if (const uint16_t coocs = CooccurrencesPaire(); coocs != 0) {
        if (mot->EstLexie(525))
            PondereCandidat(90, true);
        else
            PondereCandidat(categorie != 41 || (coocs & 0x4040) != 0 ? 75 : 95, true);
    }
    AjouteMarque0x8000OuVerbe(tete, true);
    if (mot->EstLexie(lexie::ouRelatif) && categorie == 41) {
        SArbre* relief = FilsGauche(tete, 129);
        if (relief != nullptr && outils_noeud::FinitOuCommence(dependant, relief) && !relief->EstDetache()) {
            if (mot->ANiveau1A4()) return false;
            PondereCandidat(40, true);
        }
        PondereCandidat(60, mot->ANiveau1A4() && Infinitif(tete));
        if (SujetPrecedeNoeudVerbal(tete) && !dependant->EstEnDebutDePhrase()) AjouteMarqueSiCompatible(8192, tete);
    }
    if (tete->DonneCategorie() == 469) return true;
    if (ADependant10OuParticipeCoordonne536(tete)) return PondereSujet469EtMarque64(tete);
    return false;
}

bool Cond65AdverbeExclamatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const Mot* mot = dependant->DonneNoyau();
    if (mot == nullptr) return false;
    const bool lexie498 = mot->EstLexie(498);
    if (lexie498 && !tete->UnFilsGaucheSatisfait(&NoyauEstCategorie146) &&
        (FilsDroit(tete, 90) != nullptr || NoyauEstLexie597SansMarque100000(tete->DonneDernierNoeud())))
        return false;
    if (AMarque(tete, 0x1000 | 0x800 | 0x4000) || !ModesFinis(tete)) return false;
    if (dependant->AAutreLectureMemeEtendue(&MotEstCategorie154, nullptr) &&
        NoyauATraitParmi1272_1277_1278_1279_2057(tete)) {
        SArbre* sujet = FilsDroit(tete, fonction::sujet);
        if (notation_conditions::AUnSens(sujet, 1645) || notation_conditions::AUnSens(sujet, 1466)) return false;
    }
    if (ExclutAdverbeExclamatif185(tete, dependant, false)) return false;
    PondereCandidat(90, notation_conditions::AutreLectureQuelconque(dependant) || lexie498);
    if (tete->DonneModes() == 2) {
        if (lexie498 || mot->EstLexie(301)) {
            if (!mot->EstLexie(301) || !dependant->EstEnDebutDePhrase()) return false;
        } else {
            PondereCandidat(50, true);
        }
    }
    if (FilsGauche(tete, fonction::sujet) == nullptr) {
        PondereCandidat(70, true);
        if (!AjouteMarqueSiCompatible(64, tete) || !AjouteMarquesSecondaires(8192, tete)) return false;
    }
    PondereCandidat(75, tete->EstCoordination() && DernierCoordonneASujetNonMarque(tete));
    return true;
}

bool Cond67PronomPostpose(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    PondereCandidat(90, CooccurrencesPaire() != 0);
    return ConditionCoocImperatif150(tete, dependant);
}

bool Cond67PronomAntepose(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstLexie(tete, lexie::falloir) && !EstPrecedeDeLexie200SelonGenre(dependant, 1) &&
        !EstSuiviDeLexie200SelonGenre(tete, 1))
        return false;
    PondereCandidat(90, CooccurrencesPaire() != 0);
    return ConditionCoocGauche150(tete, dependant);
}
