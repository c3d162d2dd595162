// The tests that the attachment predicates, the cooccurrence rules and the
// last rule conditions call: every name they use, in one class each (it
// exists under that name, it is a second name of an existing test, it is a
// new row or a test written by hand, or it is still to be built); the second
// names are the functions they name; the new rows on fixture words and
// nodes; the settings tests on the copy of the settings a sentence follows.

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// The class of a name decides what is checked. Existe, SecondNom, Nouveau and ALaMain names must
// be found by ChercheMembrePredicat, save those in kHorsRegistre; the other two classes must not
// be found. A SecondNom is then compared with its target through the registry, a SecondNomALaMain
// through its address in code. AConstruire stays last because parClasse is sized for the six
// values.
enum class Classe {
    Existe,            // under this name already
    SecondNom,         // a second name ("alias" row) of the member given
    SecondNomALaMain,  // the same function as the hand-written test given
    Nouveau,           // a new row of the member tables
    ALaMain,           // a new test written by hand
    AConstruire,       // not built yet: no member answers to the name
};

// One row of the list. cible is set for the two second-name classes and null for the others;
// EveryNameIsInExactlyOneClass enforces this, and SecondNamesAreTheirMembers looks cible up by
// name without testing it for null.
struct Nom {
    const char* nom;
    Classe classe;
    const char* cible;
};

// The names, in the order of their descriptions.
constexpr Nom kNoms[] = {
    {"AccepteApostropheParDefaut", Classe::ALaMain, nullptr},
    {"AccepteSelonTrait974", Classe::SecondNomALaMain, "NoyauATrait974EnFinOuMarque512"},
    {"AccordeAvecComplement", Classe::SecondNomALaMain, "AccordGenreNombreAdmisOuPondere"},
    {"AccordPersonneNombreGenre", Classe::SecondNomALaMain, "EstAccordableAvecPronom"},
    {"AComplement36Particulier", Classe::SecondNom, "AvecApposition36SansComplement134"},
    {"AComplementDroit87OuGauche234Ou248", Classe::Nouveau, nullptr},
    {"ADeterminantOuFils266", Classe::SecondNom, "NoyauADrapeauLexie2OuFilsDroit266"},
    {"AdjectifAdmisApresParticipe", Classe::SecondNom, "AccepteLexieHors532_639_1115"},
    {"AdjectifATrait1005Ou1000OuOrdinal", Classe::SecondNom, "EstAdjectifTrait1005Ou1000OuOrdinal"},
    {"AdjectifAvecFils23Categorie21", Classe::SecondNom, "EstAdjectifAvecFils23DeCategorie21"},
    {"AdjectifTrait1000Ou1005Avant", Classe::SecondNom, "EstAdjectifTrait1000Ou1005AvantNom"},
    {"AdjectifTrait2529Plein", Classe::Nouveau, nullptr},
    {"AFils59Trait1301", Classe::SecondNom, "Complement59NomPropreAvant"},
    {"Ajoute100000000SansFils223Prep", Classe::ALaMain, nullptr},
    {"AttributSemantique1711SansGauche", Classe::SecondNom, "Semantique1711SansFilsGaucheEtJourEnFin"},
    {"AutreLectureCompatible", Classe::Nouveau, nullptr},
    {"AuxiliaireLexie110IndicatifPresentSingulier", Classe::Nouveau, nullptr},
    {"AuxiliaireLexie185ModeTemps", Classe::Nouveau, nullptr},
    {"Categorie370Pronom133Test6", Classe::SecondNom, "EstCategorieArbre370Indefini133IntroduitPar6"},
    {"Categorie437IntroduitLexie263", Classe::SecondNom, "EstCategorieArbre437IntroduitPar263"},
    {"Complement59RefuseNumeral", Classe::Nouveau, nullptr},
    {"ComplementAdmis", Classe::SecondNomALaMain, "AccepteRattachementSubordonnee"},
    {"ComplementFinal391Ou407", Classe::ALaMain, nullptr},
    {"ComplementFinalConvient", Classe::Nouveau, nullptr},
    {"ConstructionPronominaleAdmise", Classe::Nouveau, nullptr},
    {"ConstructionPronominaleAdmiseSelonObjet", Classe::ALaMain, nullptr},
    {"DependantPresentatifEnTete", Classe::Nouveau, nullptr},
    {"DependantTouchantFils139", Classe::SecondNom, "Fils139SuiviDeNomPropre68Ou511"},
    {"DernierDependantPrecedeNomAmbigu", Classe::SecondNom, "NomMarque4PrecedeDeDescendantAdjacent"},
    {"Determinant1068Singulier", Classe::Nouveau, nullptr},
    {"DeterminantATrait1066a1072", Classe::SecondNom, "EstDeterminant53ATrait1066_1067_1072_1068OuArbre63_6"},
    {"DeterminantATrait1080Ou1064", Classe::SecondNom, "NoyauATrait1080Ou1064OuArbre255_6_Classe583"},
    {"DeterminantCardinalPluriel234", Classe::SecondNom, "AvecFils234EtDeterminantPlurielCardinal"},
    {"DeterminantConvientAuNom", Classe::SecondNom, "DeterminantCompatibleAvecNoyauDeNombre"},
    {"DeterminantSingulierAdmis", Classe::SecondNom, "SingulierAdmisDevantAutre"},
    {"DeterminantTrait1064Ou1080OuCategorie71", Classe::SecondNom, "DeterminantATrait1064Ou1080OuNombre71"},
    {"EnDebutOuApresVirgule", Classe::Nouveau, nullptr},
    {"EstAdverbe35Ou36SansMarques", Classe::SecondNom, "EstCategorieArbre35Ou36SansMarques"},
    {"EstAdverbeTrait1342Ou1057", Classe::SecondNom, "ATrait1342Ou1057AvecLexieHors696"},
    {"EstApposable", Classe::ALaMain, nullptr},
    {"EstCategorie338Fils95Trait1363", Classe::ALaMain, nullptr},
    {"EstCategorie404Lexie735DevantClasse627", Classe::SecondNom, "EstCategorieArbre404Lexie735AvecAutreDeClasse627"},
    {"EstCategorie405Lexie237Introduit227", Classe::SecondNom, "EstCategorieArbre405Lexie237AvecFils227"},
    {"EstCategorie407DeterminePar642", Classe::SecondNom, "EstCategorieArbre407PronomIntroduitParLexie642"},
    {"EstCategorieArbre128_130_142_360_457_458_461", Classe::Existe, nullptr},
    {"EstCategorieArbre319", Classe::Existe, nullptr},
    {"EstCategorieArbre370PronomRelatif145", Classe::Existe, nullptr},
    {"EstCategorieArbre71", Classe::Existe, nullptr},
    {"EstCategorieArbreDeClasse633", Classe::Existe, nullptr},
    {"EstComplement632Rattache", Classe::SecondNom, "PrecedeComplementDeClasse632"},
    {"EstComplementCirconstanciel637", Classe::SecondNom, "EstCategorieArbre347_433OuClasse637Complete"},
    {"EstComplementDeClasse637Semantique1677", Classe::SecondNom, "IntroducteurOuNoyauASemantique1677"},
    {"EstComplementIntroduitNonVerbal", Classe::SecondNom, "EstNomIntroduitAdmis"},
    {"EstComplementLexie374Introduit227", Classe::SecondNom, "EstLexie185OuPresentAvecCompletive374"},
    {"EstComplementLexie397Determine", Classe::SecondNom, "NoyauEstLexie110AvecComplementDirect397"},
    {"EstComplementNominalIntroduitAdmis", Classe::SecondNom, "EstComplementIntroduitAdmis"},
    {"EstComplementNonVerbalIntroduit", Classe::SecondNomALaMain, "IntroducteurAdmisParNom"},
    {"EstComplementRepetantLexie", Classe::SecondNomALaMain, "EstRepriseMemeLexie"},
    {"EstCoordinationDeType4", Classe::Nouveau, nullptr},
    {"EstCoordinationDeVerbesMarques", Classe::SecondNom, "CoordinationDeDeuxVerbesMarques"},
    {"EstCoordinationSorte1DeTaille2", Classe::ALaMain, nullptr},
    {"EstDateOuHeureComposee", Classe::Nouveau, nullptr},
    {"EstDeClasse635Ou637OuQuantite", Classe::SecondNomALaMain, "EstSubordonneeOuGroupeDeQuantite"},
    {"EstEnDebutOuPrecedeDeFrontiere", Classe::Existe, nullptr},
    {"EstEnDebutOuPrecedeDeVirgule", Classe::Existe, nullptr},
    {"EstFinDeProposition", Classe::Nouveau, nullptr},
    {"EstGroupeDeQuantiteNoeud", Classe::SecondNom, "EstGroupeDeQuantiteSimple"},
    {"EstIncise342", Classe::Nouveau, nullptr},
    {"EstIncise895AvecSujet", Classe::SecondNom, "EstLexie895AvecSeulSujetNomAvant"},
    {"EstIncisePrecedeeDeTrait1664", Classe::SecondNom, "EstSemantique1664OuLexie771AvantTrait1107"},
    {"EstInciseVerbaleEnBordDePhrase", Classe::SecondNom, "VerbeImperatifEnBordAvecFils187Et24"},
    {"EstInfinitifMarque", Classe::Existe, nullptr},
    {"EstIntroduitPar458", Classe::SecondNom, "IntroducteurCorrespondATraitDuNom"},
    {"EstIntroduitTrait548", Classe::SecondNom, "EstNomTrait548AvecIntroducteurEtDeterminant"},
    {"EstLexie361ConjugueAvecSujet", Classe::SecondNom, "Lexie361Imperatif1PlurielSansSujet"},
    {"EstLexie402AvecPauses", Classe::SecondNom, "EstLexie402AvecComplement123EntreVirgules"},
    {"EstLexie519AvecFils137Ou138", Classe::Existe, nullptr},
    {"EstLexie863AvecFils18Ou95", Classe::SecondNom, "NoyauEstLexie863AvecFilsGauche18Ou95Adjacent"},
    {"EstNiveau1a4AvecLectureAdjectif", Classe::Nouveau, nullptr},
    {"EstNom45ASemantique1703AvecFils110_197_264", Classe::Existe, nullptr},
    {"EstNom45ATrait1703Ou2084AvecFilsGauche197", Classe::Existe, nullptr},
    {"EstNom45AvecComplement85Ou87", Classe::SecondNom, "Nom45AvecComplement85Ou87LecturePreposition"},
    {"EstNombre437Introduit", Classe::SecondNom, "EstCategorieArbre437NombreIntroduitParLexie166Ou599"},
    {"EstNombreOuCategorie71Ou76", Classe::Nouveau, nullptr},
    {"EstNomPropreAdmis", Classe::SecondNomALaMain, "AccepteNomSansMajusculeSelonSemantique"},
    {"EstNomPropreDeVoie", Classe::SecondNomALaMain, "AccepteEtPondereSelonComplements138Et194"},
    {"EstNomPropreSemantique1560", Classe::Nouveau, nullptr},
    {"EstParticipe208DevantComplement", Classe::SecondNom, "ParticipeSansFilsGaucheAdmisPar"},
    {"EstParticipePasse208Marque", Classe::Nouveau, nullptr},
    {"EstParticipePasse208MarqueDeNiveau1a4", Classe::SecondNom, "EstParticipePasse208AvecLexieVerbeMarqueeEtSorte1a4"},
    {"EstPlurielOuDeterminantPluriel", Classe::Nouveau, nullptr},
    {"EstPrecedeDeCategorie157Ou167EnDebut", Classe::SecondNom, "EstPrecedeDeConjonction157Ou167EnDebut"},
    {"EstPronom108Personne4", Classe::Nouveau, nullptr},
    {"EstPronomAccentuableSansFlag400", Classe::Nouveau, nullptr},
    {"EstPronomIndefiniATrait1431_1433_1445", Classe::Existe, nullptr},
    {"EstProposition224Ou308Trait372", Classe::Nouveau, nullptr},
    {"EstSuiviDeVirgule", Classe::Existe, nullptr},
    {"EstTemps8Personne4Singulier", Classe::Nouveau, nullptr},
    {"EstTiretOuSymboleTiret", Classe::Existe, nullptr},
    {"EstTrait1007OuLexie1107", Classe::SecondNom, "ATrait1007OuLexie1107AvecFils18Lexie277"},
    {"EstTrait1127EtNomIntroduitParTrait1127Ou1247", Classe::SecondNom, "EstNomIntroduitAvecTrait1127"},
    {"EstVerbe1301SuiviDeComplement", Classe::SecondNom, "Complement59NomPropreAvantNoyau"},
    {"EstVerbeAPronom146", Classe::SecondNom, "VerbeLexie110AvecPronom146EtFils271"},
    {"EstVerbeAvecSujetDroitLexie202", Classe::SecondNom, "VerbeSubjonctifImparfaitAvecSujetLexie202"},
    {"EstVerbeConjugueMarque", Classe::Existe, nullptr},
    {"EstVerbeLexie185AvecFils245", Classe::SecondNom, "Lexie185ConditionnelAvecSujetDemonstratif122Inverse"},
    {"EstVerbeLexie320AvecSujet35", Classe::SecondNom, "EstVerbeLexie320AvecSujetLexie79Ou366"},
    {"Expression38AvecAutreLecture", Classe::SecondNom, "EstCategorieArbre38AvecLectureLexie950"},
    {"FilsGauches18Ou23Admis", Classe::SecondNom, "ComplementGauche18Ou23"},
    {"Fonction3Trait1365", Classe::SecondNom, "FonctionEst3EtNoyauATrait1365"},
    {"GenreIncompatibleAvecAutreLecture", Classe::SecondNom, "GenresDisjointsAvecAutreLecture"},
    {"GroupeNominalConstruit", Classe::SecondNom, "GroupeATrait1429OuClasse583OuArbre378Admis"},
    {"InfinitifMarque271AvecAutreLecture", Classe::Nouveau, nullptr},
    {"IntroduitParLexie166Semantique1695", Classe::SecondNom, "IntroducteurLexie166NonDetermineSemantique1695"},
    {"Lexie1123Ou1124", Classe::SecondNom, "NoyauEstLexie1123Ou1124"},
    {"Lexie1167Suivi", Classe::SecondNom, "NoyauLexie1167SuiviDeFin"},
    {"Lexie189Temps8AvecPronom108", Classe::SecondNom, "EstLexie189PasseSimpleSingulier"},
    {"Lexie252AvecDeterminant1072", Classe::SecondNom, "EstLexie252DeSorte3AvecDeterminant1072"},
    {"Lexie286AvecComplement140Pluriel", Classe::SecondNom, "EstLexie286_140PlurielDeterminantPluriel"},
    {"Lexie646AvecDependant2553", Classe::SecondNom, "NoyauEstLexie646AvantComplement2553"},
    {"ModifieurBloqueParFils", Classe::ALaMain, nullptr},
    {"MotAdjectifOuTraitSansTraits1226_1004", Classe::Nouveau, nullptr},
    {"MotAdjectifSansTraits1004_1226", Classe::Nouveau, nullptr},
    {"MotATrait1223_1224_1226_1227", Classe::Existe, nullptr},
    {"MotATrait1223_1224_1226_1227OuValeurSous110", Classe::Nouveau, nullptr},
    {"MotAvantParticipeParticulier", Classe::Nouveau, nullptr},
    {"MotEstAdjectifOuParticipeHorsTraits1223a1227", Classe::SecondNom, "MotEstAdjectifOuParticipe208Simple"},
    {"MotEstAdjectifTrait1005Ou1000", Classe::Existe, nullptr},
    {"MotEstAdverbe35Trait1016", Classe::SecondNom, "MotEstAdverbe35ATrait1016"},
    {"MotEstAdverbeHorsTraits1223a1227", Classe::Existe, nullptr},
    {"MotEstAuxiliaire206Lexie185", Classe::Existe, nullptr},
    {"MotEstCategorie14HorsTraits1223a1227", Classe::SecondNom, "MotEstPreposition14HorsTraits1223a1227"},
    {"MotEstCategorie1HorsTraits1223a1227", Classe::SecondNom, "MotEstInterjectionSansTrait1223a1227"},
    {"MotEstCategorie42", Classe::SecondNom, "MotEstAdverbe42"},
    {"MotEstCategorie4HorsTraits1223a1227", Classe::Existe, nullptr},
    {"MotEstCodePostal", Classe::Existe, nullptr},
    {"MotEstConjonction154", Classe::Nouveau, nullptr},
    {"MotEstConjonction157Ou164", Classe::Existe, nullptr},
    {"MotEstConjonctionListee", Classe::Nouveau, nullptr},
    {"MotEstDeterminant53Trait1066", Classe::Nouveau, nullptr},
    {"MotEstDeterminantFeminin1066", Classe::Nouveau, nullptr},
    {"MotEstDeterminantSingulierMasculin1066SansMarqueB", Classe::Nouveau, nullptr},
    {"MotEstGuillemetOuvrant", Classe::Existe, nullptr},
    {"MotEstLexie108Ou751", Classe::Nouveau, nullptr},
    {"MotEstLexie1159", Classe::Existe, nullptr},
    {"MotEstLexie117Ou118Ou116Singulier", Classe::Nouveau, nullptr},
    {"MotEstLexie143Participe205", Classe::Existe, nullptr},
    {"MotEstLexie246", Classe::Existe, nullptr},
    {"MotEstLexie284", Classe::Existe, nullptr},
    {"MotEstLexie467A469", Classe::SecondNom, "MotEstLexie467Ou468Ou469"},
    {"MotEstLexie467Ou468", Classe::Existe, nullptr},
    {"MotEstLexie515", Classe::Existe, nullptr},
    {"MotEstLexie938Ou936MasculinSingulier", Classe::Existe, nullptr},
    {"MotEstNom1717HorsTraits1223a1227", Classe::SecondNom, "MotEstNomASemantique1717HorsTraits1223a1227"},
    {"MotEstNom45", Classe::Existe, nullptr},
    {"MotEstNom45Semantique1664", Classe::SecondNom, "MotEstNomASemantique1664"},
    {"MotEstNom45Semantique1703", Classe::SecondNom, "MotEstNomASemantique1703"},
    {"MotEstNom45Semantique1711", Classe::Existe, nullptr},
    {"MotEstNom45Semantique1717", Classe::SecondNom, "MotEstNomASemantique1717"},
    {"MotEstNombre71Petit", Classe::SecondNom, "MotEstNombre71Entre1Et31"},
    {"MotEstNomOuNomPropre1811Feminin", Classe::Nouveau, nullptr},
    {"MotEstNomPropreSemantique1783", Classe::Nouveau, nullptr},
    {"MotEstNomTrait1183", Classe::Nouveau, nullptr},
    {"MotEstParticipe208", Classe::SecondNom, "MotEstParticipePasse208"},
    {"MotEstParticipe208HorsNiveau", Classe::Nouveau, nullptr},
    {"MotEstParticipePresentVerbal", Classe::Nouveau, nullptr},
    {"MotEstPreposition5", Classe::Existe, nullptr},
    {"MotEstPrepositionOuCategorie8", Classe::Nouveau, nullptr},
    {"MotEstPronomRelatif128", Classe::Existe, nullptr},
    {"MotEstTiret197", Classe::Nouveau, nullptr},
    {"MotEstTiretOuSymboleTiret", Classe::Nouveau, nullptr},
    {"MotEstVerbeFlechiTrait2681", Classe::Nouveau, nullptr},
    {"MotEstVerbeOuAuxiliaire206", Classe::SecondNom, "EstVerbeOuAuxiliaire"},
    {"MotEstVerbeOuAuxiliaire206OuParticipe", Classe::Nouveau, nullptr},
    {"MotEstVirgule", Classe::Existe, nullptr},
    {"MotInfinitifHorsOctetSous78", Classe::Nouveau, nullptr},
    {"MotLexie277", Classe::SecondNom, "MotEstLexie277"},
    {"MotNomAccordeAvecNoeud", Classe::ALaMain, nullptr},
    {"MotNomATrait218Ou199Ou247", Classe::SecondNom, "MotEstNom45HorsTraitsATrait218_199_247"},
    {"MotNomGenreMasculin", Classe::Nouveau, nullptr},
    {"MotNomPlurielHorsNiveau", Classe::SecondNom, "MotNomPlurielTexteIdentique"},
    {"MotNomPropreSens1645", Classe::SecondNom, "MotEstNomProprePeutAvoirSemantique1645"},
    {"MotParentheseNonOuvrante", Classe::SecondNom, "MotEstParentheseNonMarquee303"},
    {"MotParentheseOuvrante", Classe::SecondNom, "MotEstParentheseMarquee303"},
    {"MotParticipeMemeFormeQueAutre", Classe::ALaMain, nullptr},
    {"MotPonctuation180Trait1232", Classe::SecondNom, "MotEstSigneDePonctuationATrait1232"},
    {"MotSansLectureLiee", Classe::Nouveau, nullptr},
    {"MotSansLienParticulier", Classe::Nouveau, nullptr},
    {"MotSuiteAttributParticuliere", Classe::Nouveau, nullptr},
    {"MotVerbalHorsNiveau", Classe::Nouveau, nullptr},
    {"MotVerbeImperatif", Classe::SecondNom, "MotEstVerbeImperatif"},
    {"Noeud35Trait420", Classe::SecondNom, "EstAdverbe35Trait420HorsPhrase"},
    {"Noeud391A437AvecIntroducteur420", Classe::SecondNom, "IntroducteurATrait420"},
    {"NoeudLexie249", Classe::SecondNom, "NoyauEstLexie249"},
    {"NoeudLexie365", Classe::SecondNom, "NoyauEstLexie365"},
    {"NoeudQuantiteApresDeterminant63", Classe::Nouveau, nullptr},
    {"NoeudSeulEnDebutLexie468", Classe::SecondNom, "EstNomSingulierEnDebutSansFils"},
    {"NomEnDebutAvecFils138", Classe::SecondNom, "EstNomNonDetermineEnDebutAvecFils138"},
    {"NomLexie138Determine", Classe::SecondNomALaMain, "NoyauEstLexie138AvecDeterminantMarque2"},
    {"NomLexie447Determine", Classe::SecondNom, "AdmetLexie447DetermineSingulier"},
    {"NomOuAdjectifSingulier", Classe::Nouveau, nullptr},
    {"NomTrait372SansSemantique1641Ni1460", Classe::SecondNom, "NoyauEstNom45ATrait372SansSemantique1641Ni1460"},
    {"Noyau511AvecDeterminantPluriel", Classe::SecondNom, "EstCategorieArbre511AvecDeterminant"},
    {"NoyauAAutreLectureApparentee", Classe::Nouveau, nullptr},
    {"NoyauAdjectifOuParticipeCoordonne", Classe::Nouveau, nullptr},
    {"NoyauAdjectifSansDependantsSuivi", Classe::SecondNom, "EstAdjectifSansDroitAutreLecture690SuiviNom1711"},
    {"NoyauASemantique1664", Classe::Existe, nullptr},
    {"NoyauASemantique1711", Classe::Existe, nullptr},
    {"NoyauASemantique1711Ou1828AvecFilsDroit41", Classe::Existe, nullptr},
    {"NoyauATrait1053Ou1010", Classe::Existe, nullptr},
    {"NoyauATrait1069HorsSemantique1641Et1668", Classe::Existe, nullptr},
    {"NoyauATrait1072EtCodeValeur1", Classe::SecondNom, "NoyauATrait1072DeValeur1"},
    {"NoyauATrait1072EtCodeValeur32", Classe::SecondNom, "NoyauATrait1072EtTrait442DeValeur32"},
    {"NoyauATrait1122Ou1123Ou2128OuTrait1168Ou1169", Classe::SecondNom, "NoyauATrait1122_1123_2128_1168_1169"},
    {"NoyauATrait1163", Classe::Nouveau, nullptr},
    {"NoyauATrait1168Ou1169", Classe::Existe, nullptr},
    {"NoyauATrait1183A1187AvecComplement", Classe::SecondNom, "NoyauATrait1183Ou1184AvecComplements137_193_85"},
    {"NoyauATrait1202", Classe::Existe, nullptr},
    {"NoyauATrait1206Ou1207", Classe::Existe, nullptr},
    {"NoyauATrait1223Ou1224Ou1227", Classe::Existe, nullptr},
    {"NoyauATrait1336OuLexie974Ou975", Classe::Existe, nullptr},
    {"NoyauATrait1336OuLexie974Ou975AvecDeterminant71", Classe::SecondNom,
     "NoyauATrait1336OuLexie974Ou975AvecDeterminantArbre71"},
    {"NoyauATrait2028Ou2029SelonReglages", Classe::Existe, nullptr},
    {"NoyauATrait2496Ou2497Ou2498", Classe::Existe, nullptr},
    {"NoyauATrait2529Neutre", Classe::SecondNom, "NoyauNominalATrait2529DeValeur128"},
    {"NoyauEst91OuSemantique1711Ou1664", Classe::Nouveau, nullptr},
    {"NoyauEstAdverbe35ATrait1036SansTraitsExclus", Classe::Existe, nullptr},
    {"NoyauEstCategorie108Ou146A150", Classe::Nouveau, nullptr},
    {"NoyauEstLexie117AvecFilsDroit248", Classe::Existe, nullptr},
    {"NoyauEstLexie119Ou499", Classe::Existe, nullptr},
    {"NoyauEstLexie119Ou499OuPronomDemonstratif119", Classe::Existe, nullptr},
    {"NoyauEstLexie119OuPronomDemonstratif119", Classe::Existe, nullptr},
    {"NoyauEstLexie154Ou285", Classe::Existe, nullptr},
    {"NoyauEstLexie185Ou357SubjonctifPresent", Classe::SecondNomALaMain, "Lexie185Ou357Subjonctif3AvecFils97"},
    {"NoyauEstLexie189Ou1027", Classe::Existe, nullptr},
    {"NoyauEstLexie189Ou1027Ou286", Classe::SecondNom, "NoyauEstLexie189_1027Ou286"},
    {"NoyauEstLexie200SingulierPlein", Classe::Nouveau, nullptr},
    {"NoyauEstLexie249Ou365", Classe::Existe, nullptr},
    {"NoyauEstLexie269Ou278", Classe::Existe, nullptr},
    {"NoyauEstLexie277Ou234", Classe::Existe, nullptr},
    {"NoyauEstLexie307Ou961OuCategorieDeClasse583", Classe::Existe, nullptr},
    {"NoyauEstLexie469Ou467SingulierDetermine1066", Classe::SecondNom,
     "NoyauEstLexie469Ou467SingulierAvecDeterminant1066"},
    {"NoyauEstLexie507Ou1064Ou1143", Classe::Nouveau, nullptr},
    {"NoyauEstLexie532Ou639", Classe::Existe, nullptr},
    {"NoyauEstLexie532Ou639Ou1115", Classe::Existe, nullptr},
    {"NoyauEstLexie541PasseSimpleSingulierApresCategorie150", Classe::SecondNom,
     "Lexie541Indicatif3SingulierApresPronom150"},
    {"NoyauEstLexie555Ou284", Classe::Existe, nullptr},
    {"NoyauEstLexie563", Classe::Existe, nullptr},
    {"NoyauEstLexie673Ou803", Classe::Existe, nullptr},
    {"NoyauEstLexie690Ou583", Classe::Existe, nullptr},
    {"NoyauEstLexie832Ou825", Classe::Existe, nullptr},
    {"NoyauEstLexie936MasculinSingulier", Classe::Existe, nullptr},
    {"NoyauEstNom45ATrait1336", Classe::Existe, nullptr},
    {"NoyauEstNomTrait1205Ou1192", Classe::SecondNom, "EstNomTrait1205Ou1192"},
    {"NoyauEstPronomPersonnel148", Classe::Existe, nullptr},
    {"NoyauFoiAvecComplement475", Classe::Nouveau, nullptr},
    {"NoyauLexie110AvecDernierFils", Classe::SecondNom, "EstLexie110AvecFilsAttributs"},
    {"NoyauLexie121Ou1018Pluriel", Classe::SecondNom, "NoyauEstLexie121OuLexie1018Pluriel"},
    {"NoyauLexie185AvecComplement60Lexie826", Classe::Existe, nullptr},
    {"NoyauLexie237AvecEpitheteOuSuite", Classe::Nouveau, nullptr},
    {"NoyauLexie548_535_534_447", Classe::SecondNom, "NoyauEstLexie548_535_534_447AvecDeterminant1080"},
    {"NoyauLexie726ApresMotParticulier", Classe::SecondNomALaMain, "EstCategorie90OuLexie726PrecedeEtAutreLexie763"},
    {"NoyauOuCoordonneATrait2013", Classe::SecondNom, "ATrait2013OuCoordonne"},
    {"NoyauPeutAvoirSemantique1674", Classe::Existe, nullptr},
    {"NoyauSansClasseDeNomPropre", Classe::Existe, nullptr},
    {"NoyauSemantique1726Ou1783OuTrait1213", Classe::SecondNom, "NoyauSemantique1726_1783OuTrait1213"},
    {"ObjetCategorie369Refuse", Classe::SecondNom, "PrecedeDeVirguleEtCoordinationAdjacente"},
    {"OntDeterminantsEquivalents", Classe::Existe, nullptr},
    {"PondereSujet148Singulier1450", Classe::SecondNom, "EstLexie1093AvecComplement74Pronom148EtAutreTrait1450"},
    {"PrecedeDeLexie117Ou118Ou116", Classe::Nouveau, nullptr},
    {"PrecedeDePronom148", Classe::Nouveau, nullptr},
    {"Pronom119AvecDeterminant1072", Classe::Nouveau, nullptr},
    {"Pronom120AvecFils234", Classe::SecondNom, "EstDemonstratif120AvecFils234"},
    {"RefusComplementRelation7", Classe::SecondNomALaMain, "EstAdjectif2529OuLexie287EnFin"},
    {"Refuse407SelonContexte", Classe::SecondNom, "ComplementAdmisParArbre407"},
    {"ReglageNonFrancophoneSansHabilete", Classe::SecondNom, "NonFrancophoneHabilete0"},
    {"ReglageSecondOctetEgal2", Classe::Existe, nullptr},
    {"ReglagesOptionnelsActifs", Classe::Nouveau, nullptr},
    {"SujetLexie250Ou366AvecLexie882Ou1167", Classe::Existe, nullptr},
    {"SujetLexie368Admis", Classe::Nouveau, nullptr},
    {"SujetPrecedeNoeudVerbal", Classe::Existe, nullptr},
    {"VerbeAdmetSelonTraits2681a2684", Classe::SecondNom, "NoyauATrait2681a2684SelonHabilete"},
    {"VerbeEtDependantLecturesCroisees", Classe::SecondNomALaMain, "DeterminantPronomDiscordantApresLexie252"},
    {"VerbeLexie110AvecPronom150", Classe::ALaMain, nullptr},
    {"VerbeLexie110Ou185PourQuantite", Classe::SecondNomALaMain, "EstLexie110OuLexie185NonFrancophone"},
    {"VerbeLexie185AvecAuxiliaire", Classe::SecondNom, "EstLexie185CompositeAvecFils187"},
    {"VerbeLexie185AvecComplement65", Classe::ALaMain, nullptr},
    {"VerbeLexie185Present1reSingulier", Classe::SecondNom, "VerbeLexie185Indicatif1reSingulier"},
    {"VerbeNomAvecPronom148Accorde", Classe::SecondNom, "NomAAutreLectureEtDeterminantPronom148"},
    {"VerbePermetEpitheteDetachee", Classe::SecondNomALaMain, "VerbeDeTraitParmi1272a2057AvecComplements"},
    {"VerbeSujetLexie366Avant", Classe::SecondNom, "VerbeMarque2PlurielAvecSujetLexie366Adjacent"},
    {"VerbeTrait2027AvecObjet74", Classe::SecondNom, "EstVerbeTrait2027AvecComplement74Semantique1511"},
    {"VerbeTrait2638RefuseComplement", Classe::SecondNom, "PondereComplementDeNomTrait2638"},
    {"VerbeTrait2658Ou2509SansRelation", Classe::SecondNom, "EstVerbeTrait2658Ou2509SansCooc"},
    {"VerifieConcordancePropositions469", Classe::SecondNomALaMain, "ConcordanceDesPropositions"},
    {"VerifieConjonctionDeCoordination", Classe::SecondNomALaMain, "RattachementAdmisSansMarquesNiLexie185"},
    {"VerifieDependantAdverbialSuivant", Classe::SecondNomALaMain, "AccepteComplementLexie108_751_457"},
    {"VerifieSubjonctif185", Classe::SecondNom, "Lexie185SubjonctifSujetLexie118"},
    {"VerifieVerbeMarque10000SansPoids", Classe::SecondNomALaMain, "PropositionAvecTeteMarquee10000SelonPoids"},
    {"VerifieVirgulesAutourSujet", Classe::SecondNomALaMain, "VerbeAvecSujetLexie202EntreVirgules"},
};

// Tests written by hand whose arguments are no member shape: they are
// called by their declaration, not through the registry.
const std::set<std::string_view> kHorsRegistre = {
    "EstEnDebutOuPrecedeDeFrontiere",
    "ConstructionPronominaleAdmiseSelonObjet",
    "NoyauATrait2028Ou2029SelonReglages",
    "AccepteApostropheParDefaut",
    "ComplementFinal391Ou407",
    "EstCategorie338Fils95Trait1363",
    "MotNomAccordeAvecNoeud",
    "ModifieurBloqueParFils",
    "VerbeLexie110AvecPronom150",
    "VerbeLexie185AvecComplement65",
};

// Common ground of the tests: the node and word builders of TetesEssai, a current analyser, and
// the registry and candidate made ready in SetUp. The members called below take no analyser or
// candidate as argument; where they weigh or mark, the effect is read back from
// DonneCandidatCourant().
class MembresDernieresConditions : public TetesEssai {
protected:
    void SetUp() override
    {
        // The base comes first, so that what follows runs on a complete fixture.
        TetesEssai::SetUp();
        // Runs once for each test of the process, so the installation has to bear being repeated.
        InstallePredicats();
        // Weights and marks pile up on the current candidate; the reset keeps one test's effects
        // out of the next one's checks, which expect a weight of 128 and no marks.
        DonneCandidatCourant()->Reinitialise();
    }
    Analyseur analyseur;
    // Takes the address of the member above, so it must stay declared after it. Destruction runs
    // in reverse, which ends this one while the analyser still exists.
    Analyseur::Courant courant{&analyseur};
};

TEST_F(MembresDernieresConditions, EveryNameIsInExactlyOneClass)
{
    // Views of the string literals in kNoms, which live as long as the program, so nothing is
    // copied.
    std::set<std::string_view> vus;
    // One counter for each value of Classe, indexed by the enumerator's number. A seventh value
    // would need a seventh slot.
    int parClasse[6] = {};
    for (const Nom& n : kNoms) {
        EXPECT_TRUE(vus.insert(n.nom).second) << n.nom << " listed twice";
        ++parClasse[static_cast<int>(n.classe)];
        // A target must be there exactly when the class calls for one: a Nouveau row with a target
        // fails just as a SecondNom row without one does.
        const bool avecCible = n.classe == Classe::SecondNom || n.classe == Classe::SecondNomALaMain;
        EXPECT_EQ(avecCible, n.cible != nullptr) << n.nom;
    }
    // The totals are fixed on purpose: adding a name, or moving one into or out of Existe, has to
    // be matched here. A row lost or doubled by accident then shows up as a wrong count.
    EXPECT_EQ(vus.size(), 300u);
    // The tests built before under these names.
    EXPECT_EQ(parClasse[static_cast<int>(Classe::Existe)], 75);
    // Every name is built.
    EXPECT_EQ(parClasse[static_cast<int>(Classe::AConstruire)], 0);
}

// A name built is found (the hand-written ones with wider arguments are
// checked by their address below); a name still to build answers to no
// member, so that building it means moving it in the list.
TEST_F(MembresDernieresConditions, BuiltNamesAreFoundAndTheOthersAreNot)
{
    // Covers the whole list with expectations that do not stop the loop, so one run reports each
    // name that fails. There is no default case: a new value of Classe would go through unchecked
    // until it is given a case here.
    for (const Nom& n : kNoms) {
        const MembrePredicat* m = ChercheMembrePredicat(n.nom);
        switch (n.classe) {
            case Classe::Existe:
                // A name in kHorsRegistre is checked neither way in this loop: its arguments fit
                // no registry shape. The exception applies to Existe and ALaMain only; listing a
                // SecondNom or Nouveau name there changes nothing.
                if (kHorsRegistre.count(n.nom) == 0) {
                    EXPECT_NE(m, nullptr) << n.nom;
                }
                break;
            case Classe::SecondNom:
            case Classe::Nouveau: EXPECT_NE(m, nullptr) << n.nom; break;
            case Classe::ALaMain:
                if (kHorsRegistre.count(n.nom) == 0) {
                    EXPECT_NE(m, nullptr) << n.nom;
                }
                break;
            case Classe::SecondNomALaMain:
            // Second names of hand-written tests must stay out of the registry; they are reached
            // through their declaration and checked in
            // SecondNamesOfLongerTestsAreTheSameFunctions. A name of class AConstruire that starts
            // to be found fails here, which forces its row to change class.
            case Classe::AConstruire: EXPECT_EQ(m, nullptr) << n.nom; break;
        }
    }
}

// A second name is its member: the same shape and the same function, so it
// answers as the member on every input.
TEST_F(MembresDernieresConditions, SecondNamesAreTheirMembers)
{
    for (const Nom& n : kNoms) {
        if (n.classe != Classe::SecondNom) continue;
        const MembrePredicat* a = ChercheMembrePredicat(n.nom);
        const MembrePredicat* c = ChercheMembrePredicat(n.cible);
        // The two lookups must both succeed before the entries are read. ASSERT leaves the test at
        // the first failure, where EXPECT would go on and dereference null.
        ASSERT_NE(a, nullptr) << n.nom;
        ASSERT_NE(c, nullptr) << n.cible;
        // The shape tells which function type the stored address has. Equal addresses under
        // different shapes would have one function called with the wrong arguments, so both are
        // compared.
        EXPECT_EQ(a->forme, c->forme) << n.nom;
        EXPECT_EQ(a->adresse, c->adresse) << n.nom;
    }
}

TEST_F(MembresDernieresConditions, SecondNamesOfLongerTestsAreTheSameFunctions)
{
    // Only a second name that denotes the very same function passes: a wrapper that calls its
    // target has an address of its own and fails. The list is kept by hand, one line for each
    // SecondNomALaMain row of kNoms, 21 at present. Nothing ties the two together, so a new row of
    // that class needs its line here.
    EXPECT_EQ(&AccordeAvecComplement, &AccordGenreNombreAdmisOuPondere);
    EXPECT_EQ(&AccordPersonneNombreGenre, &EstAccordableAvecPronom);
    EXPECT_EQ(&EstComplementRepetantLexie, &EstRepriseMemeLexie);
    EXPECT_EQ(&EstDeClasse635Ou637OuQuantite, &EstSubordonneeOuGroupeDeQuantite);
    EXPECT_EQ(&EstNomPropreAdmis, &AccepteNomSansMajusculeSelonSemantique);
    EXPECT_EQ(&EstNomPropreDeVoie, &AccepteEtPondereSelonComplements138Et194);
    EXPECT_EQ(&NoyauEstLexie185Ou357SubjonctifPresent, &Lexie185Ou357Subjonctif3AvecFils97);
    EXPECT_EQ(&VerbeLexie110Ou185PourQuantite, &EstLexie110OuLexie185NonFrancophone);
    EXPECT_EQ(&VerbePermetEpitheteDetachee, &VerbeDeTraitParmi1272a2057AvecComplements);
    EXPECT_EQ(&AccepteSelonTrait974, &NoyauATrait974EnFinOuMarque512);
    EXPECT_EQ(&EstComplementNonVerbalIntroduit, &IntroducteurAdmisParNom);
    EXPECT_EQ(&NomLexie138Determine, &NoyauEstLexie138AvecDeterminantMarque2);
    EXPECT_EQ(&VerifieVirgulesAutourSujet, &VerbeAvecSujetLexie202EntreVirgules);
    EXPECT_EQ(&RefusComplementRelation7, &EstAdjectif2529OuLexie287EnFin);
    EXPECT_EQ(&NoyauLexie726ApresMotParticulier, &EstCategorie90OuLexie726PrecedeEtAutreLexie763);
    EXPECT_EQ(&VerifieConcordancePropositions469, &ConcordanceDesPropositions);
    EXPECT_EQ(&VerifieConjonctionDeCoordination, &RattachementAdmisSansMarquesNiLexie185);
    EXPECT_EQ(&VerifieDependantAdverbialSuivant, &AccepteComplementLexie108_751_457);
    EXPECT_EQ(&VerifieVerbeMarque10000SansPoids, &PropositionAvecTeteMarquee10000SelonPoids);
    EXPECT_EQ(&VerbeEtDependantLecturesCroisees, &DeterminantPronomDiscordantApresLexie252);
    EXPECT_EQ(&ComplementAdmis, &AccepteRattachementSubordonnee);
}

// The new word rows on fixture readings: category, traits, known lexeme,
// masks and weight byte.
TEST_F(MembresDernieresConditions, NewWordRows)
{
    // The member is given by name and looked up when the test runs, so a misspelt one is caught by
    // the ASSERT in the loop, not by the compiler. The weight stands apart from the Tete because
    // it is put on the word after the node is built.
    struct Cas {
        const char* nom;
        Tete mot;
        uint8_t poids;
        bool attendu;
    };
    // Several rows fix how strictly a mask is read. MotEstNomOuNomPropre1811Feminin accepts gender
    // 3, unlike the determiner member. MotEstParticipePresentVerbal wants mood 32 alone, so 48 (32
    // + 16) fails. In MotEstLexie117Ou118Ou116Singulier the singular binds lexeme 116 only: 118
    // passes with number 2, 116 does not. The two adjective members part on a noun of trait 1223:
    // the one named OuTrait accepts it, the other refuses it.
    const std::vector<Cas> cas = {
        {"MotEstConjonctionListee", {.categorie = 157}, 128, true},
        {"MotEstConjonctionListee", {.categorie = 172}, 128, true},
        {"MotEstConjonctionListee", {.categorie = 170}, 128, false},
        {"MotEstConjonctionListee", {.categorie = 154}, 128, false},
        {"MotEstConjonction154", {.categorie = 154}, 128, true},
        {"MotEstConjonction154", {.categorie = 170}, 128, false},
        {"MotEstConjonction154", {.categorie = 174}, 128, false},
        {"MotEstDeterminantFeminin1066", {.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 2}, 128, true},
        {"MotEstDeterminantFeminin1066", {.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 1}, 128, false},
        // Gender exactly 2: a determiner of both genders is not one.
        {"MotEstDeterminantFeminin1066", {.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 3}, 128, false},
        {"MotEstDeterminantFeminin1066", {.categorie = 53, .traits = {{0, 1064, 0}}, .genre = 2}, 128, false},
        {"MotEstDeterminantSingulierMasculin1066SansMarqueB",
         {.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 1, .nombre = 1},
         128,
         true},
        {"MotEstDeterminantSingulierMasculin1066SansMarqueB",
         {.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 1, .nombre = 3},
         128,
         false},
        {"MotEstLexie117Ou118Ou116Singulier", {.lexie = 118, .genre = 2, .nombre = 2}, 128, true},
        {"MotEstLexie117Ou118Ou116Singulier", {.lexie = 116, .genre = 1, .nombre = 1}, 128, true},
        {"MotEstLexie117Ou118Ou116Singulier", {.lexie = 116, .genre = 1, .nombre = 2}, 128, false},
        {"MotEstNomOuNomPropre1811Feminin", {.categorie = 45, .genre = 3}, 128, true},
        {"MotEstNomOuNomPropre1811Feminin", {.categorie = 45, .genre = 1}, 128, false},
        {"MotEstNomOuNomPropre1811Feminin", {.categorie = 51, .genre = 2}, 128, false},
        {"MotEstTiret197", {.categorie = 197, .forme = "-"}, 128, true},
        // The written form byte for byte: a longer one is not the dash.
        {"MotEstTiret197", {.categorie = 197, .forme = "--"}, 128, false},
        {"MotEstTiret197", {.categorie = 188, .forme = "-"}, 128, false},
        {"MotEstTiretOuSymboleTiret", {.categorie = 188, .forme = "—"}, 128, true},
        {"MotEstTiretOuSymboleTiret", {.categorie = 197, .forme = "-"}, 128, true},
        {"MotEstTiretOuSymboleTiret", {.categorie = 197, .forme = "+"}, 128, false},
        {"MotNomGenreMasculin", {.categorie = 45, .genre = 1}, 128, true},
        {"MotNomGenreMasculin", {.categorie = 45, .genre = 2}, 128, false},
        {"MotNomGenreMasculin", {.categorie = 51, .genre = 1}, 128, false},
        {"MotEstParticipePresentVerbal", {.categorie = 151, .modes = 32}, 128, true},
        {"MotEstParticipePresentVerbal", {.categorie = 206, .modes = 32}, 128, true},
        {"MotEstParticipePresentVerbal", {.categorie = 151, .modes = 48}, 128, false},
        {"MotEstVerbeOuAuxiliaire206OuParticipe", {.categorie = 207}, 128, true},
        {"MotEstVerbeOuAuxiliaire206OuParticipe", {.categorie = 208}, 128, false},
        {"MotInfinitifHorsOctetSous78", {.categorie = 151, .modes = 16}, 78, true},
        {"MotInfinitifHorsOctetSous78", {.categorie = 151, .modes = 16}, 77, false},
        {"MotInfinitifHorsOctetSous78", {.categorie = 151, .modes = 1}, 128, false},
        {"MotATrait1223_1224_1226_1227OuValeurSous110", {.categorie = 45}, 110, false},
        {"MotATrait1223_1224_1226_1227OuValeurSous110", {.categorie = 45}, 109, true},
        {"MotATrait1223_1224_1226_1227OuValeurSous110", {.categorie = 45, .traits = {{0, 1226, 0}}}, 128, true},
        {"MotAdjectifOuTraitSansTraits1226_1004", {.categorie = 51}, 128, true},
        {"MotAdjectifOuTraitSansTraits1226_1004", {.categorie = 51, .traits = {{0, 1004, 0}}}, 128, false},
        {"MotAdjectifOuTraitSansTraits1226_1004", {.categorie = 45, .traits = {{0, 1223, 0}}}, 128, true},
        {"MotAdjectifSansTraits1004_1226", {.categorie = 45, .traits = {{0, 1223, 0}}}, 128, false},
        {"MotAdjectifSansTraits1004_1226", {.categorie = 51, .traits = {{0, 1226, 0}}}, 128, false},
        {"MotEstNomTrait1183", {.categorie = 45, .traits = {{0, 1183, 0}}}, 128, true},
        // The further trait of the line is not given: it adds nothing.
        {"MotEstNomTrait1183", {.categorie = 45, .traits = {{0, 1184, 0}}}, 128, false},
    };
    for (const Cas& c : cas) {
        const TestMot test = ChercheMembreMot(c.nom);
        // An unknown name would leave a null function pointer to call, so the whole test stops
        // here.
        ASSERT_NE(test, nullptr) << c.nom;
        // The word members take a word, not a node: N builds the node from the Tete and the test
        // goes on with its head word.
        Mot* mot = N(c.mot)->DonneNoyau();
        // Both thresholds depend on this byte and exclude their own value. 78 still passes
        // MotInfinitifHorsOctetSous78 and 77 does not; 110 is not yet under the limit of
        // MotATrait1223_1224_1226_1227OuValeurSous110 and 109 is.
        mot->MetsPoids(c.poids);
        EXPECT_EQ(test(mot), c.attendu) << c.nom << " category " << c.mot.categorie << " form " << c.mot.forme;
        EXPECT_FALSE(test(nullptr)) << c.nom;
    }
}

// The new node rows on fixture nodes: the head word, the node's masks.
TEST_F(MembresDernieresConditions, NewNodeRows)
{
    using Test = bool (*)(SArbre*);
    // Here the members are given by address, so a wrong name or signature does not compile. A
    // function pointer says little in a failure message, which is why each row carries a short
    // text.
    struct Cas {
        Test test;
        const char* quoi;
        Tete noeud;
        bool attendu;
    };
    // Person and number are compared whole: persons 6 (4 + 2) fails where 4 passes, and number 3
    // fails for the auxiliary of lexeme 110. For AuxiliaireLexie185ModeTemps the tense matters in
    // mood 2 only, as far as the rows go: mood 2 passes with tense 1 and fails with tense 2, while
    // mood 1 passes with tense 2 and mood 4 with no tense stated.
    const std::vector<Cas> cas = {
        {&EstPronom108Personne4, "il", {.categorie = 108, .personnes = 4}, true},
        {&EstPronom108Personne4, "two persons", {.categorie = 108, .personnes = 6}, false},
        {&EstPronom108Personne4, "je", {.categorie = 113, .personnes = 4}, false},
        {&AuxiliaireLexie185ModeTemps, "mood 4", {.categorie = 151, .lexie = 185, .modes = 4}, true},
        {&AuxiliaireLexie185ModeTemps,
         "mood 2, tense 1",
         {.categorie = 151, .lexie = 185, .modes = 2, .temps = 1},
         true},
        {&AuxiliaireLexie185ModeTemps,
         "mood 2, tense 2",
         {.categorie = 151, .lexie = 185, .modes = 2, .temps = 2},
         false},
        {&AuxiliaireLexie185ModeTemps,
         "mood 1, tense 2",
         {.categorie = 151, .lexie = 185, .modes = 1, .temps = 2},
         true},
        {&AuxiliaireLexie185ModeTemps, "lexeme 110", {.categorie = 151, .lexie = 110, .modes = 4}, false},
        {&AuxiliaireLexie110IndicatifPresentSingulier,
         "a",
         {.categorie = 151, .lexie = 110, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1, .sorte = 2},
         true},
        {&AuxiliaireLexie110IndicatifPresentSingulier,
         "two numbers",
         {.categorie = 151, .lexie = 110, .nombre = 3, .personnes = 4, .modes = 1, .temps = 1, .sorte = 2},
         false},
        {&NoyauEstLexie200SingulierPlein, "lexeme 200", {.lexie = 200, .genre = 1}, true},
        {&NoyauEstLexie200SingulierPlein, "feminine", {.lexie = 200, .genre = 2}, false},
        {&EstNombreOuCategorie71Ou76, "number", {.categorie = 71}, true},
        {&EstNombreOuCategorie71Ou76, "76", {.categorie = 76}, true},
        {&EstNombreOuCategorie71Ou76, "noun", {.categorie = 45}, false},
        {&Determinant1068Singulier, "singular", {.categorie = 53, .traits = {{0, 1068, 0}}, .nombre = 1}, true},
        {&Determinant1068Singulier, "plural", {.categorie = 53, .traits = {{0, 1068, 0}}, .nombre = 2}, false},
        // The word test of the line is not given: the test answers false.
        {&EstParticipePasse208Marque, "participle", {.categorie = 208}, false},
        {&EstCoordinationDeType4, "a leaf", {.categorie = 45}, false},
        {&EstCoordinationSorte1DeTaille2, "a leaf", {.categorie = 45}, false},
        // The fixture lexicon assigns every known lexeme; the compiled one
        // does not assign 1123 and 1124.
        {&Lexie1123Ou1124, "1124", {.lexie = 1124}, true},
        {&Lexie1123Ou1124, "1125", {.lexie = 1125}, false},
    };
    for (const Cas& c : cas) {
        // A fresh node is built for each row, so no child or mask carries over from one row to the
        // next.
        EXPECT_EQ(c.test(N(c.noeud)), c.attendu) << c.quoi;
        EXPECT_FALSE(c.test(nullptr)) << c.quoi;
    }
    // Number 3 is refused: the singular has to be the only number of the reading.
    EXPECT_TRUE(NomOuAdjectifSingulier(N({.categorie = 51, .nombre = 1})));
    EXPECT_FALSE(NomOuAdjectifSingulier(N({.categorie = 51, .nombre = 3})));
    // Each tree category has its own way in. 224 passes on trait 372 of its head word. The same
    // trait does nothing for 308, which passes here through a child 223 whose head is of category
    // 5 with trait 1410.
    EXPECT_TRUE(EstProposition224Ou308Trait372(N({.traits = {{0, 372, 0}}, .categorieArbre = 224})));
    EXPECT_FALSE(EstProposition224Ou308Trait372(N({.traits = {{0, 372, 0}}, .categorieArbre = 308})));
    EXPECT_TRUE(EstProposition224Ou308Trait372(
        Avec(N({.categorieArbre = 308}), N({.categorie = 5, .traits = {{0, 1410, 0}}}), 223)));
    // The second argument keeps this member out of the table above, whose type takes a node alone.
    EXPECT_TRUE(NoyauEstCategorie108Ou146A150(N({.categorie = 148}), 270));
    EXPECT_FALSE(NoyauEstCategorie108Ou146A150(N({.categorie = 151}), 270));
}

// The tests of stated steps: the first step that answers decides; an
// unstated step answers false.
TEST_F(MembresDernieresConditions, StatedStepsOfTheHandWrittenTests)
{
    // Builds a new verb at each call, because Avec hangs a child on it and a shared verb would
    // keep the children of earlier lines. It starts at 1 to leave the place before it to the
    // child. Avec puts the child on the left unless its last argument is 2, which means the right.
    const auto verbe = [&] { return N({.categorie = 151, .debut = 1}); };
    // Starts true so that the false read after the call can only have been written by the
    // function.
    bool parObjet = true;
    // The relation decides, not the pronoun: the same word of category 148 admits the construction
    // as child 17 or 65 and not as child 74.
    EXPECT_TRUE(ConstructionPronominaleAdmise(Avec(verbe(), N({.categorie = 148}), 17)));
    EXPECT_TRUE(ConstructionPronominaleAdmise(Avec(verbe(), N({.categorie = 148}), 65)));
    EXPECT_FALSE(ConstructionPronominaleAdmise(Avec(verbe(), N({.categorie = 148}), 74)));
    // The marks alone: their child test is not given.
    EXPECT_FALSE(ConstructionPronominaleAdmise(N({.categorie = 151, .marques = 0x60000})));
    // Relation 66 admits the construction and also clears the flag behind the pointer, so the
    // answer and the flag have to be read together.
    EXPECT_TRUE(ConstructionPronominaleAdmiseSelonObjet(Avec(verbe(), N({.categorie = 148}), 66), &parObjet));
    EXPECT_FALSE(parObjet);
    // The pointer may be null, at least on this path: a verb with no child answers false and there
    // is nothing to report.
    EXPECT_FALSE(ConstructionPronominaleAdmiseSelonObjet(verbe(), nullptr));
    EXPECT_FALSE(EstDateOuHeureComposee(N({.categorie = 71}), true));
    // Two things are needed together: the head written exactly «foi» and a child 138 of lexeme
    // 475. The two lines after the positive one break one condition each, first the form with
    // «fois», then the lexeme with 476.
    SArbre* foi = Avec(N({.debut = 1, .forme = "foi"}), N({.lexie = 475}), 138);
    EXPECT_TRUE(NoyauFoiAvecComplement475(foi));
    EXPECT_FALSE(NoyauFoiAvecComplement475(Avec(N({.debut = 1, .forme = "fois"}), N({.lexie = 475}), 138)));
    EXPECT_FALSE(NoyauFoiAvecComplement475(Avec(N({.debut = 1, .forme = "foi"}), N({.lexie = 476}), 138)));
    SArbre* nom = N({.categorie = 45});
    // The last argument matters for the left child only in these lines: a right child 87 is enough
    // with false, while a left child 234 is refused with false and accepted with true.
    EXPECT_TRUE(AComplementDroit87OuGauche234Ou248(Avec(N({.categorie = 45}), nom, 87, 2), false));
    EXPECT_FALSE(AComplementDroit87OuGauche234Ou248(Avec(N({.categorie = 45, .debut = 1}), N({}), 234), false));
    EXPECT_TRUE(AComplementDroit87OuGauche234Ou248(Avec(N({.categorie = 45, .debut = 1}), N({}), 234), true));
}

// The hand-written tests of stated steps, each on the step that decides.
TEST_F(MembresDernieresConditions, HandWrittenTestsOfTheLastNames)
{
    // The same object the tested functions reach by themselves; the pointer is kept to read back
    // what they added.
    CandidatArbre* candidat = DonneCandidatCourant();
    // The mark is added only past the child 223 of category 8.
    candidat->Reinitialise();
    // Used as the second node in the three calls below. What they tell apart is the category of
    // the child 223 of the first node: 8 refuses, 5 accepts.
    SArbre* tete = N({.categorie = 151, .debut = 3});
    EXPECT_FALSE(Ajoute100000000SansFils223Prep(Avec(N({.debut = 1}), N({.categorie = 8}), 223), tete));
    // Has to come before the accepted call: the candidate is not reset in between, and a mark once
    // added would hide one wrongly added by the refused call.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
    EXPECT_TRUE(Ajoute100000000SansFils223Prep(Avec(N({.debut = 1}), N({.categorie = 5}), 223), tete));
    // This is bit 32, the first one beyond a 32-bit integer. The field that receives it must be
    // wider, or the mark would be cut to 0.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0x100000000u);
    // A null first node is refused even though the second one is valid.
    EXPECT_FALSE(Ajoute100000000SansFils223Prep(nullptr, tete));

    // Two ways of apposition are given; the ways through determiner tests
    // are not, and admit nothing.
    EXPECT_TRUE(EstApposable(N({.traits = {{0, 1202, 0}}}), nullptr));
    // Trait 1177 counts only together with 1247, as the next line shows by leaving 1247 out. Trait
    // 1202, just above, is enough by itself.
    EXPECT_TRUE(EstApposable(N({.traits = {{0, 1177, 0}, {0, 1247, 0}}}), nullptr));
    EXPECT_FALSE(EstApposable(N({.traits = {{0, 1177, 0}}}), nullptr));
    EXPECT_FALSE(EstApposable(N({.traits = {{0, 1206, 0}}}), nullptr));

    // The subordinate clause of category 338 and its conjunction of trait
    // 1363; the byte tells trait 973.
    const auto subordonnee = [&](std::vector<TraitLexie> traits) {
        // The clause is a verb of tree category 338, and the conjunction of category 174 is its
        // child 95. The traits go to the conjunction, not to the verb, and are moved because the
        // vector was taken by value.
        return Avec(N({.categorie = 151, .debut = 1, .categorieArbre = 338}),
                    N({.categorie = 174, .traits = std::move(traits)}), 95);
    };
    // Separates the two results of the call: trait 1363 decides the answer, trait 973 only the
    // byte. With 1363 alone the answer is true and the byte stays 0; with 973 alone the answer is
    // false.
    uint8_t octet = 0;
    EXPECT_TRUE(EstCategorie338Fils95Trait1363(subordonnee({{0, 1363, 0}, {0, 973, 0}}), &octet));
    EXPECT_EQ(octet, 1);
    // Back to 0, since the call above left 1 and the next one is expected not to write it.
    octet = 0;
    EXPECT_TRUE(EstCategorie338Fils95Trait1363(subordonnee({{0, 1363, 0}}), &octet));
    EXPECT_EQ(octet, 0);
    // The byte may be null, at least when the conjunction lacks trait 1363 and the answer is
    // false.
    EXPECT_FALSE(EstCategorie338Fils95Trait1363(subordonnee({{0, 973, 0}}), nullptr));
    EXPECT_FALSE(EstCategorie338Fils95Trait1363(N({.categorie = 151, .categorieArbre = 339}), &octet));

    // A noun reading agreeing with the node in gender and in number.
    SArbre* noeud = N({.genre = 3, .nombre = 1});
    // Agreement means a shared bit in both masks, not equal masks. Gender 2 meets the node's 3 (2
    // & 3 = 2) and number 1 meets 1, so the word agrees. On the next line number 2 meets 1 with
    // nothing in common (2 & 1 = 0), and the gender cannot make up for it.
    EXPECT_TRUE(MotNomAccordeAvecNoeud(N({.genre = 2, .nombre = 1})->DonneNoyau(), noeud));
    EXPECT_FALSE(MotNomAccordeAvecNoeud(N({.genre = 2, .nombre = 2})->DonneNoyau(), noeud));
    // The masks agree as on the first line; only the category, 51 in place of the default of Tete,
    // makes it fail.
    EXPECT_FALSE(MotNomAccordeAvecNoeud(N({.categorie = 51, .genre = 2, .nombre = 1})->DonneNoyau(), noeud));
    EXPECT_FALSE(MotNomAccordeAvecNoeud(nullptr, noeud));

    // Lexeme 110 (or any, with the last bool) with a left pronoun 150: true
    // for the infinitive alone; the subject test of the other moods is not
    // given.
    const auto verbe = [&](int lexie, uint16_t modes) {
        // The verb starts at 1 and the pronoun stands before it, as a left child of relation 74.
        return Avec(N({.categorie = 151, .lexie = lexie, .debut = 1, .modes = modes}), N({.categorie = 150}), 74);
    };
    // The mood must be 16 alone: 17 (16 + 1) is refused on the next line. The last argument lifts
    // the condition on the lexeme, which is why 111 fails with false and passes with true. The
    // final call keeps the lexeme and the mood but has no pronoun, and is refused.
    EXPECT_TRUE(VerbeLexie110AvecPronom150(verbe(110, 16), nullptr, false, false, false));
    EXPECT_FALSE(VerbeLexie110AvecPronom150(verbe(110, 17), nullptr, false, false, false));
    EXPECT_FALSE(VerbeLexie110AvecPronom150(verbe(111, 16), nullptr, false, false, false));
    EXPECT_TRUE(VerbeLexie110AvecPronom150(verbe(111, 16), nullptr, false, false, true));
    EXPECT_FALSE(
        VerbeLexie110AvecPronom150(N({.categorie = 151, .lexie = 110, .modes = 16}), nullptr, false, false, false));

    // The right subject 202 of a verb of moods 2, tense 2 and flag B.
    const auto inverse = [&](uint8_t marques, int lexieSujet) {
        // The verb keeps its mood and tense in the cases below, and only its mark and the
        // subject's lexeme vary. The subject starts at 1 and is attached with 2, on the right of
        // the verb.
        return Avec(N({.categorie = 151, .modes = 2, .temps = 2, .marquesMot = marques}),
                    N({.categorie = 108, .lexie = lexieSujet, .debut = 1}), 270, 2);
    };
    // The accepted case is followed by one with the mark removed and one with another lexeme, so
    // each of the two is seen to be necessary. The last line is a plain noun without any child.
    EXPECT_TRUE(EstVerbeAvecSujetDroitLexie202(inverse(4, 202)));
    EXPECT_FALSE(EstVerbeAvecSujetDroitLexie202(inverse(0, 202)));
    EXPECT_FALSE(EstVerbeAvecSujetDroitLexie202(inverse(4, 203)));
    EXPECT_FALSE(EstVerbeAvecSujetDroitLexie202(N({.categorie = 45})));

    // A stressed pronoun by its traits, of trait 1206 only with a right
    // child 193.
    EXPECT_TRUE(EstPronomAccentuableSansFlag400(N({.traits = {{0, 1177, 0}, {0, 1127, 0}}})));
    // The same trait without the child is refused on the next line. The child starts at 1 and is
    // attached with 2, so it stands after the head.
    EXPECT_TRUE(EstPronomAccentuableSansFlag400(Avec(N({.traits = {{0, 1206, 0}}}), N({.debut = 1}), 193, 2)));
    EXPECT_FALSE(EstPronomAccentuableSansFlag400(N({.traits = {{0, 1206, 0}}})));
}

// A participle reading compared with another by their written forms.
TEST_F(MembresDernieresConditions, ParticipleWrittenAsTheOtherReading)
{
    // Kept as a word, since the member compares two readings. Its node belongs to the fixture,
    // like the others built by N.
    Mot* fini = N({.categorie = 208, .forme = "fini"})->DonneNoyau();
    EXPECT_TRUE(MotParticipeMemeFormeQueAutre(fini, N({.categorie = 51, .forme = "fini"})->DonneNoyau()));
    // The forms are compared whole: «fini» is only the start of «finis», and that is not enough.
    EXPECT_FALSE(MotParticipeMemeFormeQueAutre(fini, N({.categorie = 51, .forme = "finis"})->DonneNoyau()));
    // The arguments are not interchangeable. The first one must be the participle, category 208;
    // with the adjective first, the same two words are refused.
    EXPECT_FALSE(MotParticipeMemeFormeQueAutre(N({.categorie = 51, .forme = "fini"})->DonneNoyau(), fini));
    EXPECT_FALSE(MotParticipeMemeFormeQueAutre(fini, nullptr));
    // The member is also looked up by name, to check that it is registered as a test of two words
    // and not of a word and a node.
    const MembrePredicat* m = ChercheMembrePredicat("MotParticipeMemeFormeQueAutre");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->forme, FormePredicat::MotMot);
    // The registry keeps the address without its type. Casting it back is right only for the shape
    // checked on the line above: FormePredicat::MotMot goes with TestMotMot.
    EXPECT_EQ(reinterpret_cast<TestMotMot>(m->adresse), &MotParticipeMemeFormeQueAutre);
}

// The tests whose deciding step is not given answer false and leave the
// candidate as it was (no weight, no mark), whatever their apply argument;
// the words' related-reading test, not given either, leaves every word
// without one.
TEST_F(MembresDernieresConditions, TestsWithoutTheirDecidingStepAnswerFalse)
{
    // The checks below look at what the calls leave on the candidate as well as at their answers,
    // so it is read after each pass.
    CandidatArbre* candidat = DonneCandidatCourant();
    // One pair of nodes serves all the calls of this test: a verb of lexeme 185 in mood 1 with a
    // subject on its right, and a noun that follows at position 2. The verb is also the first node
    // of the one-node tests.
    SArbre* a = Avec(N({.categorie = 151, .lexie = 185, .traits = {{0, 974, 0}}, .modes = 1, .temps = 1}),
                     N({.categorie = 108, .lexie = 200, .debut = 1}), 270, 2);
    SArbre* b = N({.categorie = 45, .traits = {{0, 1066, 0}}, .debut = 2, .categorieArbre = 469});
    // Both values are tried because the effect on the candidate is what an apply argument governs.
    // The reset opens each pass, so the second one cannot inherit from the first.
    for (bool applique : {false, true}) {
        candidat->Reinitialise();
        // This member takes a number where the three below take a bool, hence the conversion.
        EXPECT_FALSE(AccepteApostropheParDefaut(a, b, applique ? 1 : 0));
        EXPECT_FALSE(ComplementFinal391Ou407(a, b, nullptr, applique));
        EXPECT_FALSE(ModifieurBloqueParFils(a, b, applique));
        EXPECT_FALSE(VerbeLexie185AvecComplement65(a, b, applique));
        // 128 is the weight right after Reinitialise, so equality means that no call multiplied
        // it. The two lines below make the same check for the marks and the analyser flags.
        EXPECT_EQ(candidat->facteurPoids, 128);
        EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
        EXPECT_EQ(candidat->drapeauxAnalyseur, 0u);
    }
    using Test = bool (*)(SArbre*);
    using TestDeux = bool (*)(SArbre*, SArbre*);
    // The braces form a list of one element type, so only members with exactly this signature can
    // join it. EstIncise342, which takes a second argument, is called on its own below.
    for (Test t : {&EstFinDeProposition, &MotSansLienParticulier, &NoyauAAutreLectureApparentee}) EXPECT_FALSE(t(a));
    for (TestDeux t : {&Complement59RefuseNumeral, &ComplementFinalConvient, &SujetLexie368Admis})
        EXPECT_FALSE(t(a, b));
    EXPECT_FALSE(EstIncise342(a, true));
    EXPECT_FALSE(MotAvantParticipeParticulier(a->DonneNoyau()));
    EXPECT_FALSE(AutreLectureCompatible(a->DonneNoyau(), b->DonneNoyau()));
    // This one is a negation: a word without a linked reading answers true. Null has to be handled
    // apart and stays false, as for the MotNEstPas members.
    EXPECT_TRUE(MotSansLectureLiee(b->DonneNoyau()));
    EXPECT_FALSE(MotSansLectureLiee(nullptr));
    // The calls after the loop are covered too: the weight is still the one left by the last
    // reset.
    EXPECT_EQ(candidat->facteurPoids, 128);
}

// «être» in a personal mood with its subject and the elided «qu'» of an
// exclamation or a wish as its child 65.
TEST_F(MembresDernieresConditions, EtreOpenedByTheElidedQueOfAnExclamation)
{
    // Read after each row: this member may answer true or false but must leave the weight alone.
    CandidatArbre* candidat = DonneCandidatCourant();
    // The verb (mood, persons, lexeme) with «il» as its subject.
    const auto etre = [this](uint16_t modes, uint16_t personnes, int lexie) {
        // The subject «il» is the left child 270, at position 1, and the verb starts at 2. The
        // person is set on the verb only, so the rows about «je» and «tu» still carry the same
        // «il» node; what they vary is the verb's mask.
        return Avec(N({.categorie = 151, .lexie = lexie, .debut = 2, .personnes = personnes, .modes = modes}),
                    N({.categorie = 113, .lexie = 200, .debut = 1, .forme = "il"}), 270);
    };
    // Passed to the member as an argument and not attached to the verb, so one node can serve
    // several rows. It differs from the «que» below both in lexeme (301 against 298) and in form,
    // so the rows do not tell which of the two decides.
    SArbre* qu = N({.categorie = 170, .lexie = 301, .forme = "qu'"});
    SArbre* que = N({.categorie = 170, .lexie = 298, .forme = "que"});
    // tete and fils65 are the first two arguments of the member, option is the third. The phrase
    // is there for the reader and for the failure message; nothing parses it.
    struct Cas {
        const char* phrase;
        SArbre* tete;
        SArbre* fils65;
        bool option;
        bool attendu;
    };
    // Moods 1 and 2 are both accepted. The option restricts the person: with it person 4 passes
    // and person 1 is refused, without it person 1 passes. Each of the other rows breaks one
    // condition: the conjunction, the lexeme of the verb, the personal mood, the subject, and the
    // child 65 itself, which may be null.
    const Cas cas[] = {
        {"Qu'il est sûr de lui !", etre(1, 4, 185), qu, true, true},
        {"Qu'il soit prêt à temps.", etre(2, 4, 185), qu, true, true},
        {"Que je sois prêt ! (first person, without the flag)", etre(2, 1, 185), qu, false, true},
        {"Que je sois prêt ! (first person, with the flag)", etre(2, 1, 185), qu, true, false},
        {"Il veut que tu sois là. (the conjunction «que»)", etre(2, 4, 185), que, true, false},
        {"Qu'il a de la chance ! (not «être»)", etre(1, 4, 110), qu, true, false},
        {"Qu'être sûr… (an infinitive)", etre(16, 0, 185), qu, false, false},
        {"Qu'est sûr… (no subject)", N({.categorie = 151, .lexie = 185, .personnes = 4, .modes = 1}), qu, true, false},
        {"no child 65", etre(1, 4, 185), nullptr, true, false},
    };
    for (const Cas& k : cas) {
        // Reset for each row, so a weight changed by one row is reported under its own phrase and
        // not under the ones that follow.
        candidat->Reinitialise();
        EXPECT_EQ(VerbeLexie185AvecComplement65(k.tete, k.fils65, k.option), k.attendu) << k.phrase;
        // Holds for the accepted rows as well: admitting the construction must not change the
        // weight of the candidate.
        EXPECT_EQ(candidat->facteurPoids, 128) << k.phrase;
    }
    EXPECT_FALSE(VerbeLexie185AvecComplement65(nullptr, qu, true));
}

// The settings tests read the block the sentence follows (the analyser's
// copy), field by field.
class ReglagesDernieresConditions : public MembresDernieresConditions {
protected:
    void SetUp() override
    {
        // The base must run first, as it prepares the nodes, the registry and the candidate. Only
        // then is the analyser initialised and its Analex asked for.
        MembresDernieresConditions::SetUp();
        analyseur.Initialise();
        // A failure here ends SetUp before the next line uses the pointer. GoogleTest then skips
        // the body of the test but still calls TearDown.
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        // The tests change fields of reglages after this call and expect the next answer to
        // follow, so the block is shared by its address and not copied once.
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        // The pointer has to be withdrawn before the fixture goes: reglages belongs to the derived
        // class and is destroyed before the analyser of the base, which would keep the address of
        // a dead object. The null check covers a SetUp that stopped at its ASSERT, since TearDown
        // runs then too.
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        // The base is taken down last, in the reverse order of SetUp.
        MembresDernieresConditions::TearDown();
    }
    _Reglages reglages;
};

TEST_F(ReglagesDernieresConditions, SettingsTests)
{
    // The three settings and the answers expected from the two members, which take no argument and
    // read only the shared block.
    struct Cas {
        uint8_t nonFrancophone, habilete, region;
        bool optionnels, nonFrancophoneSansHabilete;
    };
    // The optional settings need a French speaker: {0, 1, 2} and {0, 0, 6} pass, {1, 0, 2} does
    // not. For such an author they also depend on skill and region: skill 2 fails in region 2,
    // where skill 1 passes, and regions 3 and 0 fail with skill 1. The second answer needs a
    // non-French speaker of skill 0, so {1, 0, 2} is its one true row.
    const Cas cas[] = {
        {0, 1, 2, true, false},  {0, 0, 6, true, false}, {0, 1, 3, false, false}, {0, 1, 0, false, false},
        {0, 2, 2, false, false}, {1, 0, 2, false, true}, {1, 1, 2, false, false}, {1, 2, 0, false, false},
    };
    for (const Cas& c : cas) {
        // The fields are written straight into the block handed over in SetUp, so no call is
        // needed between two rows for the members to see them.
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.region = c.region;
        // The message prints the three settings side by side: 012 is a French speaker of skill 1
        // in region 2. Without int{} the bytes would come out as characters.
        EXPECT_EQ(ReglagesOptionnelsActifs(), c.optionnels)
            << int{c.nonFrancophone} << int{c.habilete} << int{c.region};
        EXPECT_EQ(ReglageNonFrancophoneSansHabilete(), c.nonFrancophoneSansHabilete)
            << int{c.nonFrancophone} << int{c.habilete} << int{c.region};
    }
}

// The second person counts for the third at skill level 0 only.
TEST_F(ReglagesDernieresConditions, TenseAndPersonBySkill)
{
    // The three verbs differ from this one in a single field: deuxieme in the person mask (2 for
    // 4), present in the tense (1 for 8). A changed answer can therefore come only from that field
    // or from the skill.
    SArbre* troisieme = N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1, .temps = 8});
    SArbre* deuxieme = N({.categorie = 151, .nombre = 1, .personnes = 2, .modes = 1, .temps = 8});
    SArbre* present = N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1});
    reglages.auteur.habilete = 0;
    EXPECT_TRUE(EstTemps8Personne4Singulier(troisieme));
    EXPECT_TRUE(EstTemps8Personne4Singulier(deuxieme));
    EXPECT_FALSE(EstTemps8Personne4Singulier(present));
    // The same nodes are asked again after the change, so the skill must be read at each call. An
    // answer remembered on the node would still accept deuxieme.
    reglages.auteur.habilete = 1;
    EXPECT_TRUE(EstTemps8Personne4Singulier(troisieme));
    EXPECT_FALSE(EstTemps8Personne4Singulier(deuxieme));
}

// «Il est vraiment très grand.»: «vraiment» modifies «très», the child at
// the head's left edge, not «grand»; «Il est vraiment grand.» leaves it to
// «grand».
TEST_F(MembresDernieresConditions, ModifierBlockedByAnAdverbAtTheHeadsEdge)
{
    // Positions carry the meaning here. «vraiment» is at 2, «très» at 3 and «grand» at 4, so the
    // child at the left edge of the head directly follows the modifier.
    SArbre* vraiment = N({.categorie = 35, .debut = 2, .forme = "vraiment"});
    SArbre* grand = N({.categorie = 51, .debut = 4, .forme = "grand"});
    // «très» becomes child 23 and stands between the modifier and the head. The same grand goes
    // into three Reel calls, and each result is judged with the child of its own call.
    SArbre* tresGrand = Reel(grand, N({.categorie = 35, .debut = 3, .forme = "très"}), 23);
    EXPECT_TRUE(ModifieurBloqueParFils(tresGrand, vraiment, false));
    // Without a child there is nothing to block. «grand» starts at 3 here, so that it touches the
    // modifier as «très» did.
    EXPECT_FALSE(ModifieurBloqueParFils(N({.categorie = 51, .debut = 3, .forme = "grand"}), vraiment, false));
    // «vraiment le grand»: the edge child is a determiner.
    SArbre* leGrand = Reel(grand, N({.categorie = 53, .debut = 3, .forme = "le"}), 110);
    // The child is at the edge and touches the modifier as in the first case; only its category,
    // 53 for 35, and its relation, 110 for 23, differ. Being next to the modifier is thus not
    // enough.
    EXPECT_FALSE(ModifieurBloqueParFils(leGrand, vraiment, false));
    // On the right: «grand très vraiment» reads the same way.
    SArbre* apres = N({.categorie = 35, .debut = 6, .forme = "vraiment"});
    // The mirror case: «grand» at 4, «très» at 5 and the modifier at 6. The edge to look at
    // depends on the side the modifier stands on.
    SArbre* grandTres = Reel(grand, N({.categorie = 35, .debut = 5, .forme = "très"}), 23);
    EXPECT_TRUE(ModifieurBloqueParFils(grandTres, apres, false));
    // Either node may be null, and the answer is then false. The next line uses the head that was
    // blocked above, so only the null modifier can explain the refusal.
    EXPECT_FALSE(ModifieurBloqueParFils(nullptr, vraiment, false));
    EXPECT_FALSE(ModifieurBloqueParFils(tresGrand, nullptr, false));
}

}  // namespace
