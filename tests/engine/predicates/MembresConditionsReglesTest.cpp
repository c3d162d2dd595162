// The tests under the names the rule conditions give them: each second name
// answers as the member it names, every member of the two tables is found by
// its name and answers a null or plain node, and the tests written by hand
// (the agreement of an adjective with its noun, determiner pairs, the
// subject's gender, the tests on a code).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// A reading whose value of trait 442 the test gives.
class MotValeur442 : public MotMasques {
public:
    // Overriding this getter lets a test fix the value that the compatibility test reads from a
    // reading. The number comes straight from the field below and not from the traits or the
    // lexeme given when the node is built.
    uint16_t DonnePersonnesLexie() const override { return valeur442; }
    // Public and writable because the node is built first and the value is stored afterwards,
    // through a cast of its head word. Until then it is 0, which is none of the values 1, 2 and 4
    // that AccordPossesseurDeterminant is seen to accept below.
    uint16_t valeur442 = 0;
};

// The second names of the rule conditions and the members they name.
constexpr std::pair<const char*, const char*> kAlias[] = {
    {"MotEstAdjectif997SansSemantique1547NonEnumere", "MotEstAdjectifATrait997HorsSemantique1547"},
    {"MotEstAdjectifSemantique1547", "MotEstAdjectifASemantique1547"},
    {"MotEstAdjectifSemantique1641", "MotEstAdjectifASemantique1641"},
    {"MotEstAdjectifTrait1005Ou1000", "MotEstAdjectifATrait1005Ou1000"},
    {"MotEstAdjectifTrait2083", "MotEstAdjectifATrait2083"},
    {"MotEstInterjection", "MotEstInterjection1"},
    {"MotEstConjonction157", "MotEstConjonctionDeCoordination157"},
    {"MotEstAdverbeInterrogatif42", "MotEstAdverbe42"},
    {"MotEstCategorie185", "MotEstDeuxPoints185"},
    {"MotEstConjonction166", "MotEstConjonctionDeCoordination166"},
    {"MotEstConjonction167", "MotEstConjonctionDeCoordination167"},
    {"MotEstDeterminant1068", "MotEstDeterminantATrait1068"},
    {"MotEstDeterminantGenreBit1", "MotEstDeterminant53Masculin"},
    {"MotEstDeterminantPlurielAvecTrait", "MotEstDeterminantPlurielATrait1066_1072_1068"},
    {"MotEstDeuxPointsOuLexie370", "MotEstDeuxPoints185OuLexie370"},
    {"MotEstInterjectionSemantique1665", "MotEstInterjectionPeutAvoirSemantique1665"},
    {"MotEstInterjectionTrait1346", "MotEstInterjectionATrait1346"},
    {"MotEstNom1183Ou1184", "MotEstNomATrait1183Ou1184"},
    {"MotEstNom45Semantique1711", "MotEstNomASemantique1711"},
    {"MotEstNomHorsLexie658", "MotEstNom45HorsTraitsHorsLexie658"},
    {"MotEstNomPropreSens1645", "MotEstNomProprePeutAvoirSemantique1645"},
    {"MotEstNomPropreTrait1415", "MotEstNomPropreATrait1415"},
    {"MotEstNomSemantique1703", "MotEstNomASemantique1703"},
    {"MotEstNomSemantique1717", "MotEstNomASemantique1717"},
    {"MotEstNomSimple", "MotEstNom45Hors1223_1224_1226_1227EtLexie926"},
    {"MotEstNomTrait191SansDegre529", "MotEstNomATrait191HorsSorteLecture1a4"},
    {"MotEstParticipe205Ou207SansEtat", "MotEstParticipeNonAjoute"},
    {"MotEstParticipe208SansEtat", "MotEstParticipePasse208HorsSorteLecture1a4"},
    {"MotEstPonctuation1233", "MotEstSigneDePonctuationATrait1233"},
    {"MotEstPonctuation180Trait1232", "MotEstSigneDePonctuationATrait1232"},
    {"MotEstPreposition5HorsEtat", "MotEstPreposition5HorsSorte1a5"},
    {"MotEstPrepositionSimple", "MotEstCategorie4HorsTraits1223a1227"},
    {"MotEstTrait1279_1277_1278_1272_2057", "MotATrait1279_1277_1278_1272_2057"},
    {"MotEstUnOuSingulier", "MotEstLexie348Ou1137OuUnPeutEtreSingulier"},
    {"MotEstVerbe151", "MotEstVerbe"},
    {"MotEstVerbeOuAuxiliaire", "EstVerbeOuAuxiliaire"},
    {"MotPasTrait1223Ou1224Ou1227OuValeur219Basse", "MotHorsTraits1223a1227"},
    {"MotSemantique1783SansIndicateurs", "MotASemantique1783HorsTraits1223a1227"},
    {"MotATrait1177EtTrait337a345", "MotATrait1177Et337a345"},
    {"MotEstDeterminant55_57_58", "MotEstDeterminant55_57_58_59"},
    {"MotEstNombre71De1a31", "MotEstNombre71Entre1Et31"},
    {"MotEstNomPropreSemantique1560Ou1811", "MotEstRegionFeminineOuVocalique"},
    {"AAutreLectureLexie1092", "NoyauAAutreLectureLexie1092"},
    {"AComplement137Adverbe30DevantAdjectif63", "Complement137Fils30SuiviAdjectifDetermine63"},
    {"AccordSujetLexie200Admis", "SansMarque2OuSujetLexie200Masculin"},
    {"AccordSujetLexie200Trait1277", "ATrait1277AvecComplement74MasculinOuSujet200"},
    {"AdjectifLexie150_996Ou984PourNom1862", "ASemantique1862EtAutreLexie150_996_984Seul"},
    {"AdverbeDeQuantite108_751_457", "NoyauEstLexie108Ou751OuLexie457Pondere85"},
    {"AdverbeTrait1342Ou1057ApresNom", "ATrait1342Ou1057AvecLexieHors696"},
    {"ComplementRelatif489Valide", "Categorie489AvecSemantique1511Lexie110"},
    {"DeterminantTrait1064Ou1080OuNombre", "DeterminantATrait1064Ou1080OuNombre71"},
    {"DeterminantTrait1072Valeur16Singulier", "NoyauATrait1072DeValeur16Singulier"},
    {"EstAdjectifAvecNegation21", "EstAdjectifAvecFils23DeCategorie21"},
    {"EstCardinalPlurielDetermine234", "AvecFils234EtDeterminantPlurielCardinal"},
    {"EstCategorie269", "EstCategorieArbre269"},
    {"EstCategorie51", "EstCategorieArbre51"},
    {"EstCategorie405Lexie237Introduit", "EstCategorieArbre405Lexie237AvecFils227"},
    {"EstClasse632AvantAutre", "PrecedeComplementDeClasse632"},
    {"EstCoordinationAConjonction164", "CoordinationAvecConjonction164"},
    {"EstCoordinationDeType16Homogene", "EstCoordinationDeSorte16TousFils3DeCategorie168"},
    {"EstDeterminant1066Ou1064Singulier", "NoyauATrait1066Ou1064Singulier"},
    {"EstDeterminantPlurielTrait1066_1072Ou1068", "EstDeterminant53PlurielATrait1066_1072_1068"},
    {"EstDeterminantTrait1064", "EstDeterminantArbre53ATrait1064"},
    {"EstGroupe370Lexie133Introduit6", "EstCategorieArbre370Indefini133IntroduitPar6"},
    {"EstGroupeNomDetermine305OuNomPrecede", "EstDetermineParLexie305"},
    {"EstImperatif1PlurielLexie361", "Lexie361Imperatif1PlurielSansSujet"},
    {"EstInfinitifAvecFils245", "EstInfinitifSousMarque17AvecFils245"},
    {"EstInfinitifAvecFilsGauche66Categorie41", "EstInfinitifAvecFilsGauche66DeCategorie41"},
    {"EstLexie185FiniAvecComplement187", "EstLexie185CompositeAvecFils187"},
    {"EstLexie185SubjonctifSujet122", "EstLexie185SubjonctifAvecSujetDemonstratif122"},
    {"EstLexie185SubjonctifSujetLexie118", "Lexie185SubjonctifSujetLexie118"},
    {"EstLexie189PasseSingulierAvecPronom108", "EstLexie189PasseSimpleSingulier"},
    {"EstLexie269ApresLexie813", "EstLexie269AvecFils23Lexie813Contigu"},
    {"EstLexie402AvecFils123EtVirgules", "EstLexie402AvecComplement123EntreVirgules"},
    {"EstLexie446SansFils", "NoyauEstLexie446SansFils"},
    {"EstLexie451Ou420", "NoyauEstLexie451Ou420"},
    {"EstLexie508DetermineSingulierContigu", "NoyauEstLexie508AvecDeterminantContigu"},
    {"EstLexie613Ou820ImperatifAvecFils239", "EstLexie613Ou820ImperatifPremierPluriel"},
    {"EstLexie613PersonneAvecFils59Lexie162", "EstLexie613AvecComplement59Lexie162"},
    {"EstLexie827Ou828Determine348", "EstLexie828Ou827AvecDeterminantLexie348"},
    {"EstLexie863Modifie", "NoyauEstLexie863AvecFilsGauche18Ou95Adjacent"},
    {"EstLexie863ModifieSansComplement", "NoyauEstLexie863SansComplementDroit"},
    {"EstLexie863ModifieOuCoordonne", "UnCoordonneEstLexie863SansComplementDroit"},
    {"EstLexie882Ou883OuCoordinationAssortie", "CoordinationDeLexie882_883"},
    {"EstLexie895AvecSujet", "EstLexie895AvecSeulSujetNomAvant"},
    {"EstModifieur277_234Ou826Participe", "EstLexie277Ou234OuLexie826AvantParticipe"},
    {"EstNoeud331Lexie234Ou277", "NoyauEstLexie234Ou277Categorie331"},
    {"EstNoeud437Nombre71Introduit", "EstCategorieArbre437NombreIntroduitParLexie166Ou599"},
    {"EstNoeud511DeterminePluriel", "EstCategorieArbre511AvecDeterminant"},
    {"EstNom1664SuiviDeNomTrait1107", "EstSemantique1664OuLexie771AvantTrait1107"},
    {"EstNomAvecParticipe545", "EstNomAvecParticipeLexie545"},
    {"EstNomEnDebutAvecFils138", "EstNomNonDetermineEnDebutAvecFils138"},
    {"EstNomIntroduitParTrait1127Ou1247SansTrait1127", "EstNomIntroduitSansTrait1127"},
    {"EstNomPropreDetermine1072AvecModifieur515", "NomPropre68AvecDeterminant1072Valeur1SingulierEtEpithete515"},
    {"EstNomSemantique1664Ou1711Complete", "NoyauSemantique1664Ou1711AvecComplements"},
    {"EstNomSemantique1783OuTrait2164AvecDeterminant1072", "NomPropreOuTrait2164AvecDeterminantValeur1"},
    {"EstNomTrait2529NonPondere", "NoyauNominalATrait2529DeValeur128"},
    {"EstNombreDe1a31OuCoordination89", "EstValeur1a31OuLexie89Coordonne"},
    {"EstNombreTrait1066Introduit", "Trait1066EtNombreMarque0PrecedeDePreposition"},
    {"EstPronom108SingulierHorsFonction263", "Pronom108SingulierHorsFonction263"},
    {"EstPronom148Singulier", "NoyauEstPronom148Singulier"},
    {"EstPronom148_149Ou108HorsFonction263", "NoyauEstPronom148_149Ou108HorsFonction263"},
    {"EstPronom407IntroduitLexie642", "EstCategorieArbre407PronomIntroduitParLexie642"},
    {"EstPronomPersonnel108", "NoyauEstPronomPersonnel108Seul"},
    {"EstPronomPluriel148_149Ou108", "NoyauEstPronom148_149Ou108Pluriel"},
    {"EstTrait1429OuQuantite", "GroupeATrait1429OuClasse583OuArbre378Admis"},
    {"EstVerbeAvecLexie527SansFils", "EstLexie1056ApresLexie527Seul"},
    {"EstVerbeLexie1093Singulier", "EstLexie1093PresentIndicatifPremierSingulier"},
    {"EstVerbeLexie1093SujetPronom", "EstLexie1093AvecComplement74Pronom148EtFils59Trait1450"},
    {"EstVerbeLexie185SansAttribut45", "EstVerbeLexie185OuEnChaine154_285_1056"},
    {"EstVerbeLexie350AvecComplement826", "Lexie350AvecFils52Lexie826Conditionnel"},
    {"EstVerbeLexie741AvecObjet", "VerbeLexie741SansComplementDroit"},
    {"EstVerbeTrait2681AvecCooccurrence2616", "ATrait2681SansComplement74Marque"},
    {"ExclutDeterminant764", "EstLexie764SingulierSans338"},
    {"NoeudEstLexie277_234_826_822Ou950", "NoyauEstLexie277_234_826_822_950"},
    {"NoyauASens1677HorsNomDeLieu", "NoyauPeutAvoir1677NomPropreDeLieu"},
    {"NoyauASensSemantique1645Sans1511Ni1466", "NoyauPeutAvoir1645Hors1511Ni1466"},
    {"NoyauATrait1150_1135_1152Ou1151", "NoyauATrait1150_1135_1152_1151"},
    {"NoyauATrait1177Ou1206AvecComplement193NonDetermine", "NoyauATrait1177Ou1206EtFilsDroit193"},
    {"NoyauATrait306Ou303Ou304", "NoyauATrait306_303_304"},
    {"NoyauEstCategorie133", "NoyauEstPronomIndefini133"},
    {"NoyauEstLexie269AvecFils23Lexie813", "EstLexie269AvecFils23Lexie813"},
    {"NoyauEstLexie822Ou950OuAvecDegre", "NoyauEstLexie822Ou950OuFils18Lexie277Ou234"},
    {"NoyauEstNomTrait1223a1227AvecLectureAdjectivale", "NoyauEstNom45ATrait1223a1227AvecAutreLectureAdjectif"},
    {"NoyauEstPronom130_119_121_131_132", "EstPronom130_119_121_131_132Ou129Trait2212"},
    {"NoyauEstSemantique1703Ou1717", "NoyauASemantique1703Ou1717OuAutreLectureNom"},
    {"NoyauLexie185AvecComplement60Lexie826", "EstLexie185SimpleAvecFils60Lexie826"},
    {"NoyauLexie338DetermineSingulier", "NoyauEstLexie338AvecDeterminant1066Singulier"},
    {"NoyauLexie469Ou467DetermineSingulier", "NoyauEstLexie469Ou467SingulierAvecDeterminant1066"},
    {"NoyauNuLexie468EnDebut", "EstNomSingulierEnDebutSansFils"},
    {"NoyauOuUnCoordonneATrait2013", "ATrait2013OuCoordonne"},
    {"NoyauParmiLexies536a718", "NoyauEstLexie536_150_996_929_640_226_981_1092_354_660_449_1046_718"},
    {"NoyauSansMinusculeSemantique1726_1783OuTrait1213", "NoyauSemantique1726_1783OuTrait1213"},
    {"SujetLexie250Ou366AvecPronom882Ou1167", "SujetLexie250Ou366AvecLexie882Ou1167"},
    {"NoyauEstAnneeOuValeur314", "NoyauEstAnneeOuNombreDeDeuxOuQuatreChiffres"},
    {"NoyauSemantique1677SansTraits1015a1037Ni1862", "NoyauASemantique1677SansTraitsExclus"},
    {"IntroducteurComposePreposition6", "Introducteur223AvecDroit156Preposition6"},
    {"AFilsGauche59AvantLexie358Ou360", "Complement59NomOuTrait1036Avant"},
    {"AFilsGauche59NomPropre1301", "Complement59NomPropreAvant"},
    {"PeutEtrePluriel", "PeutEtrePlurielSelonDeterminant"},
    {"PeutEtreSingulier", "PeutEtreSingulierSelonDeterminant"},
    {"NoyauATrait1072EtValeur218Egale32", "NoyauATrait1072EtTrait442DeValeur32"},
    {"NoyauPeutEtrePluriel", "ArbrePeutEtrePluriel"},
    {"NoyauEstVerbeConjugue", "NoyauEstFormeConjuguee"},
    {"AComplement36Admis", "AvecApposition36SansComplement134"},
    {"AModifieurGauche18Admis", "ComplementGauche18Ou23"},
    {"AdmetAdverbeModifieurNominal", "AvecFils184OuFractionOuTrait1419Determine"},
    {"AdverbeModifieurAdmis", "ComplementAdmisApresTrait1016"},
    {"ComplementDeLieuOuRelatifMarque", "ComplementDroitLieuOuTrait996"},
    {"EstComplementIntroduitLexie166", "EstNomTrait548AvecIntroducteurEtDeterminant"},
    {"EstCoordinationDeType4Ou8", "DeterminantDeClasse583OuCoordinationSorte4Ou8"},
    {"EstDeterminantDeQuantite", "EstDeterminant53ATrait1066_1067_1072_1068OuArbre63_6"},
    {"EstDetermineParPlurielSeul", "DeterminantPlurielSimpleATrait1064OuMarque0"},
    {"EstGroupeIntroduitNominal", "EstCategorieArbre347_433OuClasse637Complete"},
    {"EstGroupeQuantifiable", "IntroducteurOuNoyauASemantique1677"},
    {"EstInfinitifMarque", "EstInfinitifVerbalAvecFilsMarque11"},
    {"EstLexie1056AvecAttribut475", "EstLexie1056AvecFils45Et77Contigus"},
    {"EstNomAvecComplementDeLocution", "Nom45AvecComplement85Ou87LecturePreposition"},
    {"EstNomDeMesure1711", "NoyauASemantique1711AvecFils110_197_116"},
    {"EstNomDeRoleSansLectureParticipePresent", "ASemantiquePersonneSansAutreLecture"},
    {"EstNomDeTitreAdmis", "NoyauATrait1183Ou1184AvecComplements137_193_85"},
    {"EstNomPropreAvecLectureNom1711", "NoyauEstNomPropreAutreLectureNom1711"},
    {"EstNomSemantique1703AvecQuantifieur", "ComplementSemantique1703Ou1717AdmisDevant"},
    {"EstNombreDe1a31", "EstNombreDeJourArbre"},
    {"EstPrecedeDeLexie200SelonGenre", "EstPrecedeDeMotDeSorte"},
    {"EstSuiviDeLexie200SelonGenre", "EstSuiviDeMotDeSorte"},
    {"EstQuantiteLexicaleAvecDeterminant1080", "NoyauEstLexie548_535_534_447AvecDeterminant1080"},
    {"EstRepetitionDuNomIntroduite166", "RepriseMemeLexieEnCategorie384"},
    {"NoyauEstQuantifiantNominal", "SansFilsGaucheEtTrait1090OuAdjectifOuNombre"},
    {"SujetReelAbsentOuPronom146", "VerbeLexie110AvecPronom146EtFils271"},
    {"EstCategorie143AvecValeur529", "EstCategorieArbre143NoyauDeSorte1a4"},
    {"PorteMarque4000OuMarque800Transmise", "ArbreAMarque14OuFilsGaucheMarque11"},
    {"EstVerbeLexie191ConditionnelOuIndicatifSimple", "VerbeLexie191SansPronomNon150"},
    {"EstVerbeLexie320", "EstVerbeLexie320AvecSujetLexie79Ou366"},
    {"ASemantique1862AvecAutreParmiLexies", "ASemantique1862EtAutreDeListe536"},
};

// Every member of the two tables of the rule conditions.
constexpr const char* kNoms[] = {
    "MotEstSymbole1234",
    "MotEstAdjectif997SansSemantique1547NonEnumere",
    "MotEstAdjectifOuParticipe208",
    "MotEstAdjectifOuParticipe208Simple",
    "MotEstAdjectifSemantique1547",
    "MotEstAdjectifSemantique1641",
    "MotEstAdjectifTrait1005Ou1000",
    "MotEstAdjectifTrait2083",
    "MotEstInterjection",
    "MotEstConjonction157",
    "MotEstAdverbeInterrogatif42",
    "MotEstCategorie108Ou146a150",
    "MotEstCategorie185",
    "MotEstConjonction157_164_168",
    "MotEstConjonction166",
    "MotEstConjonction167",
    "MotEstConjonctionEnDebut",
    "MotEstDeterminant1068",
    "MotEstDeterminant1072Singulier",
    "MotEstDeterminantGenreBit1",
    "MotEstDeterminantOuAdjectifDetermine",
    "MotEstDeterminantPluriel",
    "MotEstDeterminantPlurielAvecTrait",
    "MotEstDeuxPointsOuLexie370",
    "MotEstInfinitifHorsTraits1223a1227",
    "MotEstInterjectionSansTrait1223a1227",
    "MotEstInterjectionSemantique1665",
    "MotEstInterjectionTrait1346",
    "MotEstLexie150_996_452_226_873Ou746",
    "MotEstLexie150_996_929Ou928",
    "MotEstNom1183Ou1184",
    "MotEstNom45Semantique1711",
    "MotEstNomHorsLexie658",
    "MotEstNomPropreSens1645",
    "MotEstNomPropreTrait1212",
    "MotEstNomPropreTrait1415",
    "MotEstNomSemantique1703",
    "MotEstNomSemantique1717",
    "MotEstNomSemantique1717Simple",
    "MotEstNomSimple",
    "MotEstNomTrait191SansDegre529",
    "MotEstParentheseMarquee303",
    "MotEstParentheseNonMarquee303",
    "MotEstParticipe205Ou207SansEtat",
    "MotEstParticipe208SansEtat",
    "MotEstParticipeHorsTraits1223a1227",
    "MotEstParticipeNonQualifiant",
    "MotEstPonctuation1233",
    "MotEstPonctuation180Trait1232",
    "MotEstPreposition5HorsEtat",
    "MotEstPrepositionSimple",
    "MotEstPronomRelatif136NonEnumere",
    "MotEstTrait1279_1277_1278_1272_2057",
    "MotEstUnOuSingulier",
    "MotEstVerbe151",
    "MotEstVerbeOuAuxiliaire",
    "MotEstVerbeImperatif",
    "MotEstVerbeOuParticipeRetenu",
    "MotEstVirguleFinale",
    "MotMeneAConjonction170",
    "MotPasTrait1223Ou1224Ou1227OuValeur219Basse",
    "MotSemantique1783SansIndicateurs",
    "MotATrait1177EtTrait337a345",
    "MotATrait1223_1227OuValeur219Faible",
    "MotEstDeterminant55_57_58",
    "MotEstNombre71De1a31",
    "MotEstNomPropreSemantique1560Ou1811",
    "MotEstMarque277",
    "MotEstMarque315",
    "MotMarque315Majuscule",
    "MotDeterminant1066SingulierMasculinSans277",
    "MotEstSingulierMasculinOuBit277",
    "MotEstInfinitifAvecDrapeauLexieVerbe",
    "MotAutreLectureMemeChaine",
    "EstMemeCategorieQue",
    "AAutreLectureLexie1092",
    "AComplement137Adverbe30DevantAdjectif63",
    "AccordSujetLexie200Admis",
    "AccordSujetLexie200Trait1277",
    "AdjectifLexie150_996Ou984PourNom1862",
    "AdverbeDeQuantite108_751_457",
    "AdverbeTrait1342Ou1057ApresNom",
    "ComplementRelatif489Valide",
    "DeterminantTrait1064Ou1080OuNombre",
    "DeterminantTrait1072Valeur16Singulier",
    "EstAdjectifAvecNegation21",
    "EstCardinalPlurielDetermine234",
    "EstCategorie269",
    "EstCategorie51",
    "EstCategorie405Lexie237Introduit",
    "EstClasse632AvantAutre",
    "EstCoordinationAConjonction164",
    "EstCoordinationDeType16Homogene",
    "EstDeterminant1066Ou1064Singulier",
    "EstDeterminantPlurielTrait1066_1072Ou1068",
    "EstDeterminantTrait1064",
    "EstGroupe370Lexie133Introduit6",
    "EstGroupeNomDetermine305OuNomPrecede",
    "EstImperatif1PlurielLexie361",
    "EstInfinitifAvecFils245",
    "EstInfinitifAvecFilsGauche66Categorie41",
    "EstLexie185FiniAvecComplement187",
    "EstLexie185SubjonctifSujet122",
    "EstLexie185SubjonctifSujetLexie118",
    "EstLexie189PasseSingulierAvecPronom108",
    "EstLexie269ApresLexie813",
    "EstLexie402AvecFils123EtVirgules",
    "EstLexie446SansFils",
    "EstLexie451Ou420",
    "EstLexie508DetermineSingulierContigu",
    "EstLexie613Ou820ImperatifAvecFils239",
    "EstLexie613PersonneAvecFils59Lexie162",
    "EstLexie827Ou828Determine348",
    "EstLexie863Modifie",
    "EstLexie863ModifieSansComplement",
    "EstLexie863ModifieOuCoordonne",
    "EstLexie882Ou883OuCoordinationAssortie",
    "EstLexie895AvecSujet",
    "EstModifieur277_234Ou826Participe",
    "EstNoeud331Lexie234Ou277",
    "EstNoeud437Nombre71Introduit",
    "EstNoeud511DeterminePluriel",
    "EstNom1664SuiviDeNomTrait1107",
    "EstNomAvecParticipe545",
    "EstNomEnDebutAvecFils138",
    "EstNomIntroduitParTrait1127Ou1247SansTrait1127",
    "EstNomPropreDetermine1072AvecModifieur515",
    "EstNomSemantique1664Ou1711Complete",
    "EstNomSemantique1783OuTrait2164AvecDeterminant1072",
    "EstNomTrait2529NonPondere",
    "EstNombreDe1a31OuCoordination89",
    "EstNombreTrait1066Introduit",
    "EstPronom108SingulierHorsFonction263",
    "EstPronom148Singulier",
    "EstPronom148_149Ou108HorsFonction263",
    "EstPronom407IntroduitLexie642",
    "EstPronomPersonnel108",
    "EstPronomPluriel148_149Ou108",
    "EstTrait1429OuQuantite",
    "EstVerbeAvecLexie527SansFils",
    "EstVerbeLexie1093Singulier",
    "EstVerbeLexie1093SujetPronom",
    "EstVerbeLexie185SansAttribut45",
    "EstVerbeLexie350AvecComplement826",
    "EstVerbeLexie741AvecObjet",
    "EstVerbeTrait2681AvecCooccurrence2616",
    "ExclutDeterminant764",
    "NoeudEstLexie277_234_826_822Ou950",
    "NoyauASens1677HorsNomDeLieu",
    "NoyauASensSemantique1645Sans1511Ni1466",
    "NoyauATrait1150_1135_1152Ou1151",
    "NoyauATrait1177Ou1206AvecComplement193NonDetermine",
    "NoyauATrait306Ou303Ou304",
    "NoyauEstCategorie133",
    "NoyauEstLexie269AvecFils23Lexie813",
    "NoyauEstLexie822Ou950OuAvecDegre",
    "NoyauEstNomTrait1223a1227AvecLectureAdjectivale",
    "NoyauEstPronom130_119_121_131_132",
    "NoyauEstSemantique1703Ou1717",
    "NoyauLexie185AvecComplement60Lexie826",
    "NoyauLexie338DetermineSingulier",
    "NoyauLexie469Ou467DetermineSingulier",
    "NoyauNuLexie468EnDebut",
    "NoyauOuUnCoordonneATrait2013",
    "NoyauParmiLexies536a718",
    "NoyauSansMinusculeSemantique1726_1783OuTrait1213",
    "SujetLexie250Ou366AvecPronom882Ou1167",
    "ArbreValeur149EtTailleEgale2",
    "EstCoordinationDeType4Noeud",
    "NoeudEstGuillemetMarque303",
    "NoyauEstGuillemetSansMarque303",
    "NoyauEstAnneeOuValeur314",
    "NoyauEstLexie1064Seul",
    "NoyauLexie1167SuiviDeFin",
    "NoyauSemantique1677SansTraits1015a1037Ni1862",
    "IntroducteurComposePreposition6",
    "EstDetermineTrait1066NonOrdinal",
    "AFilsGauche59AvantLexie358Ou360",
    "AFilsGauche59NomPropre1301",
    "PeutEtrePluriel",
    "PeutEtreSingulier",
    "NoyauATrait1072EtValeur218Egale32",
    "NoyauPeutEtrePluriel",
    "NoyauEstVerbeConjugue",
    "EstSujetPronomDemonstratif",
    "AComplement36Admis",
    "AModifieurGauche18Admis",
    "AdmetAdverbeModifieurNominal",
    "AdverbeModifieurAdmis",
    "ComplementDeLieuOuRelatifMarque",
    "EstComplementIntroduitLexie166",
    "EstCoordinationDeType4Ou8",
    "EstDeterminantDeQuantite",
    "EstDetermineParPlurielSeul",
    "EstGroupeIntroduitNominal",
    "EstGroupeQuantifiable",
    "EstInfinitifMarque",
    "EstLexie1056AvecAttribut475",
    "EstNomAvecComplementDeLocution",
    "EstNomDeMesure1711",
    "EstNomDeRoleSansLectureParticipePresent",
    "EstNomDeTitreAdmis",
    "EstNomPropreAvecLectureNom1711",
    "EstNomSemantique1703AvecQuantifieur",
    "EstNombreDe1a31",
    "EstPrecedeDeLexie200SelonGenre",
    "EstSuiviDeLexie200SelonGenre",
    "EstQuantiteLexicaleAvecDeterminant1080",
    "EstRepetitionDuNomIntroduite166",
    "NoyauEstQuantifiantNominal",
    "SujetReelAbsentOuPronom146",
    "NoyauSansClasseDeNomPropre",
    "EstVerbeTroisiemeSingulierSujetLexie200",
    "NoyauATrait1066EtMarque277",
    "NoyauATrait1066SingulierSansMarque277",
    "EstDeterminantMasculinSingulierNonBit277",
    "EstParticipePasse208AvecValeur271",
    "EstParticipePasse208AvecValeurs271Et529",
    "EstVerbeATempsMarque",
    "EstCategorie143AvecValeur529",
    "PorteMarque4000OuMarque800Transmise",
    "EstVerbeConjugueMarque",
    "GenreDeterminantAdmisPourNom",
    "DeterminantsCompatibles",
    "AccordPossesseurDeterminant",
    "SujetPrecedeNoeudVerbal",
    "EstMemeCategorie",
    "EstMemeNoeud",
    "NoyauATrait2481Valeur80",
    "EstCategorie407DetermineNombre",
    "EstCardinalHuitOuQuinzeIntroduitLexie166",
    "EstInfinitifCoordonneDeType4",
    "EstEncadreParVirgulesOuBornes",
    "AdmetLexie447DetermineSingulier",
    "EstLexie277Ou278DevantDeterminant110",
    "EstVerbeLexie191ConditionnelOuIndicatifSimple",
    "EstVerbeLexie320",
    "GenreIncompatibleSansExceptions",
    "AccordeAvecSujetOuImperatif",
    "RelativeDuComplementJouxteDependant",
    "SujetLexie890_964_368Admis",
    "EstPropositionAdmiseEntreVirgules",
    "ASemantique1862AvecAutreParmiLexies",
    "EstConditionnelOuFuturPremiereSingulier",
    "EstPropositionAdmiseEnFinDePhrase",
};

// Gives the tests an analyser, the installed predicates and the current candidate, whose weight
// many predicates change as a side effect of answering. A test that checks a weight, or calls
// several weighing predicates in a row, has to reset the candidate itself between calls, because
// the fixture does so just once before and once after the test body.
class MembresConditionsRegles : public TetesEssai {
protected:
    // The order matters. The base fixture comes first, then the predicates are installed so that
    // ChercheMembrePredicat and ChercheMembreMot have something to find, and then the candidate is
    // fetched. The members analyseur and courant already exist at this point, since googletest
    // constructs the whole fixture before it calls SetUp.
    void SetUp() override
    {
        TetesEssai::SetUp();
        InstallePredicats();
        // The pointer is borrowed from the analysis state and is not deleted here. It is kept so
        // that Poids and the tests can read what a predicate did to the candidate without asking
        // for it again.
        candidat = DonneCandidatCourant();
        // Brings the weight back to 128, the neutral value against which the expected weights
        // below are written. Without this, a weight left by earlier work would shift every
        // expected number.
        candidat->Reinitialise();
    }
    // Undoes SetUp in reverse: the candidate is reset while the fixture's analysis state still
    // stands, and the base teardown follows. Weights and marks set by one test are therefore not
    // handed on to the next.
    void TearDown() override
    {
        candidat->Reinitialise();
        TetesEssai::TearDown();
    }
    // Plain nodes and words of a few categories, with masks, traits and
    // known lexemes, and a node with children.
    std::vector<SArbre*> Noeuds()
    {
        // The list is chosen for variety and not for particular answers: nouns, an adjective, a
        // determiner, a proper noun, a pronoun, an infinitive, a comma, a hyphen, and a marked
        // node whose tree category 511 differs from its word category 45. The first entry also
        // serves as the second operand in the test of the second names, so moving it changes what
        // the two-node predicates are compared on.
        std::vector<SArbre*> n = {
            N({.categorie = 45, .genre = 1, .nombre = 1}),
            N({.categorie = 51, .lexie = 150, .genre = 2, .nombre = 2}),
            N({.categorie = 53, .traits = {{0, 1066, 0}}, .genre = 1, .nombre = 1}),
            N({.categorie = 68, .traits = {{0, 1301, 0}}}),
            N({.categorie = 148, .genre = 1, .nombre = 1}),
            N({.categorie = 151, .lexie = 185, .modes = 16}),
            N({.categorie = 184, .forme = ","}),
            N({.categorie = 197, .forme = "-"}),
            N({.categorie = 45, .lexie = 468, .categorieArbre = 511, .marques = 0x4000}),
        };
        // Adds the one node with a child, so that predicates that look for a function-110
        // determiner have a tree to walk. Avec returns the parent, which is why the result can be
        // pushed directly.
        n.push_back(Avec(N({.categorie = 45, .nombre = 1}), N({.categorie = 53, .traits = {{0, 1066, 0}}}), 110));
        return n;
    }
    // Calls a table entry through its recorded shape. The table stores a bare address, so the cast
    // must restore the exact type of the function: calling through another type is undefined
    // behaviour in C++, and the form is the sole thing that tells which type applies. Arguments
    // the caller does not supply are fixed: code 45 for a test on a code alone, code 1 beside a
    // node, and true for a flag.
    static bool Appelle(const MembrePredicat* m, SArbre* a, SArbre* b, Mot* mot)
    {
        // A new value of FormePredicat needs its own case here. Without one the call would fall
        // through to the final return, and the check on null input would pass although the
        // predicate had not been run.
        switch (m->forme) {
            case FormePredicat::Mot: return reinterpret_cast<TestMot>(m->adresse)(mot);
            // The same word fills both places, so a test on two words is run here on a word
            // against itself. Differing words are covered by the dedicated test on readings with
            // the same lexeme string.
            case FormePredicat::MotMot: return reinterpret_cast<TestMotMot>(m->adresse)(mot, mot);
            case FormePredicat::Code: return reinterpret_cast<TestCode>(m->adresse)(45);
            case FormePredicat::Aucune: return reinterpret_cast<TestAucun>(m->adresse)();
            case FormePredicat::Noeud: return reinterpret_cast<bool (*)(SArbre*)>(m->adresse)(a);
            // The two mixed forms take the same kinds of argument in opposite order, so they need
            // separate cases. Swapping them would pass a pointer where the function expects a
            // 16-bit code.
            case FormePredicat::NoeudCode: return reinterpret_cast<bool (*)(SArbre*, uint16_t)>(m->adresse)(a, 1);
            case FormePredicat::CodeNoeud: return reinterpret_cast<bool (*)(uint16_t, SArbre*)>(m->adresse)(1, a);
            case FormePredicat::NoeudBool: return reinterpret_cast<bool (*)(SArbre*, bool)>(m->adresse)(a, true);
            case FormePredicat::NoeudNoeud: return reinterpret_cast<bool (*)(SArbre*, SArbre*)>(m->adresse)(a, b);
        }
        // Reached just for a form value outside the cases above. It also gives the function a
        // return value on that path.
        return false;
    }
    // The weight starts at 128 after a reset and goes down when a predicate accepts with a
    // reservation: 96 is three quarters of it, and 121, 115 and 76 are other values expected
    // below. It is read after the call under test and before the next reset.
    uint8_t Poids() const { return candidat->facteurPoids; }

    // Must be declared before courant, which receives its address. C++ builds members in
    // declaration order and destroys them in reverse, so the analyser exists first and outlives
    // the object that refers to it.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    // Null until SetUp fills it, so neither Poids nor any code run from the constructor may use it
    // earlier.
    CandidatArbre* candidat = nullptr;
};

// A second name is the member it names: the same shape and function, and
// both names answer alike on every fixture node and word.
TEST_F(MembresConditionsRegles, SecondNamesAnswerAsTheirMembers)
{
    // The nodes are built once and passed to both the alias and its target for the whole table.
    // The comparison thus relies on predicates leaving the nodes as they found them; the
    // candidate, which they do change, is reset instead.
    const std::vector<SArbre*> noeuds = Noeuds();
    for (const auto& [nom, cible] : kAlias) {
        const MembrePredicat* a = ChercheMembrePredicat(nom);
        const MembrePredicat* c = ChercheMembrePredicat(cible);
        // The two ASSERT lines guard the dereferences that follow. A name that is not found ends
        // the whole test at that entry, so the later entries of the table stay unchecked until it
        // is repaired.
        ASSERT_NE(a, nullptr) << nom;
        ASSERT_NE(c, nullptr) << cible;
        EXPECT_EQ(a->forme, c->forme) << nom;
        // Equal form and equal address already mean one and the same function. What the loop below
        // adds is that the function answers the same when it is called twice from the same
        // starting state.
        EXPECT_EQ(a->adresse, c->adresse) << nom;
        for (SArbre* n : noeuds) {
            // Both calls must begin from the same candidate. If the first call lowered the weight
            // from 128 to 96 and nothing reset it, the second would start from 96, and a predicate
            // that consults the candidate could answer differently.
            candidat->Reinitialise();
            // The second operand is the plain masculine singular noun at the front of the list. On
            // the first turn of the loop n is that very node, so a two-node predicate is also
            // compared on a node paired with itself.
            const bool parAlias = Appelle(a, n, noeuds.front(), n->DonneNoyau());
            candidat->Reinitialise();
            // The message gives both names, because a mismatch could come from either entry of the
            // pair.
            EXPECT_EQ(parAlias, Appelle(c, n, noeuds.front(), n->DonneNoyau())) << nom << " / " << cible;
        }
    }
}

// Every member is found by its name and answers a null node or word
// (false) and the fixture nodes without failing.
TEST_F(MembresConditionsRegles, EveryMemberIsFoundByItsNameAndAnswersNeutralInput)
{
    // A smoke test over the names: being found, refusing null, and returning normally on ordinary
    // nodes. It does not say what the right answer is on those nodes; the tests further down do
    // that for selected members.
    const std::vector<SArbre*> noeuds = Noeuds();
    for (const char* nom : kNoms) {
        const MembrePredicat* m = ChercheMembrePredicat(nom);
        ASSERT_NE(m, nullptr) << nom;
        // These two forms take neither a node nor a word, so a null argument would not reach them.
        // Appelle would call them with code 45 or with nothing, and true can then be a legitimate
        // answer.
        if (m->forme != FormePredicat::Aucune && m->forme != FormePredicat::Code) {
            // Node, second node and word are null together, while the fixed arguments of Appelle
            // keep their values. A member with a flag, for instance, is called with a null node
            // and true, and must still answer false.
            EXPECT_FALSE(Appelle(m, nullptr, nullptr, nullptr)) << nom;
        }
        // The result is dropped on purpose, since the point is that the call returns. The
        // candidate is not reset between these calls either, because neither an answer nor a
        // weight is read afterwards.
        for (SArbre* n : noeuds) Appelle(m, n, n, n->DonneNoyau());
    }
}

// The tests of more than two arguments under their second names are the
// same functions.
TEST_F(MembresConditionsRegles, SecondNamesOfLongerTestsAreTheSameFunctions)
{
    // These functions are compared by address because Appelle has no form for their longer
    // argument lists. The comparison also ties the signatures together: two function pointers of
    // unrelated types cannot be compared in C++, so changing the parameters of just one name of a
    // pair stops the build instead of failing at run time.
    EXPECT_EQ(&AdverbeDeQuantiteApresNom, &AccepteComplementLexie108_751_457);
    EXPECT_EQ(&AObjet74Lexie397DetermineSingulierContigu, &ComplementDirect397DetermineAvant);
    EXPECT_EQ(&ConcordeValeurTrait2274, &ValeurTrait2536_2551_2538Egale2274);
    EXPECT_EQ(&ConcordeValeurTrait2275, &ValeurTrait2536Ou2551Egale2275);
    EXPECT_EQ(&EstGroupeClasse635Ou637Admis, &EstSubordonneeOuGroupeDeQuantite);
    EXPECT_EQ(&EstLexie110AvecSujetLexie200, &VerbeLexie110AvecSujetLexie200);
    EXPECT_EQ(&EstVerbeLexie741AvecComplement52, &VerbeLexie741AvecFils52Lexie272Ou301);
    EXPECT_EQ(&EstVerbeTrait2189, &VerbePresentAvecSujetLexie202);
    EXPECT_EQ(&AccepteAdjectifsJuxtaposes, &PondereSelonMarque4EtFonctions18_30);
    EXPECT_EQ(&AccordSujetAvecAutre, &EstAccordableAvecPronom);
    EXPECT_EQ(&AdmetSansMarque400Secondaire, &AccepteOuPondere50SansFilsGauche187);
    EXPECT_EQ(&AdverbeApresNomSelonVirgule, &SansFilsDroitEtVirguleOuPondere85);
    EXPECT_EQ(&ChercheComplementPronomIntroduit, &ComplementDroitEstPronomIntroduitParLexie642);
    EXPECT_EQ(&EstCardinalDetermine, &CardinalPlurielDetermine);
    EXPECT_EQ(&EstCardinalDetermineStrict, &CardinalPlurielDetermineStrict);
    EXPECT_EQ(&EstComplementNomPropreAdmis, &AccepteNomSansMajusculeSelonSemantique);
    EXPECT_EQ(&EstGroupeIntroduitAdmis, &IntroducteurAdmisParNom);
    EXPECT_EQ(&EstNomPropreAdmisSansComplement, &AccepteEtPondereSelonComplements138Et194);
    EXPECT_EQ(&EstNomRepeteEnComplement, &EstNomRepeteAvecComplement85Ou91);
    EXPECT_EQ(&EstParticipeDetacheAdmis, &NoyauNomPropreAdmisAvecLexie693Ou1117);
    EXPECT_EQ(&ExclutAdverbeExclamatif185, &Lexie185AvecSujetEtComplement24Lexie269);
    EXPECT_EQ(&SujetAccordeAvecComplementCardinal, &SujetAccordeEnGenreAvecFils234Ou289);
    EXPECT_EQ(&VerifieComplementDuVerbe, &AccepteRattachementSubordonnee);
    EXPECT_EQ(&AdjectifEnFinAdmis, &NoyauATrait974EnFinOuMarque512);
    EXPECT_EQ(&EstLexie475Ou755Accole, &EstPrecedeDeLexie475Ou755);
    EXPECT_EQ(&EpitheteLexie475Ou755Admise, &ComplementDeLexie475Ou755);
    EXPECT_EQ(&EstVerbeAvecPronomsConjointsAdmis, &VerbeDeTraitParmi1272a2057AvecComplements);
    // A node with no field set, used as the neutral operand of the two calls below. They check
    // that the longer tests also refuse a missing node and a node that carries nothing they look
    // for.
    SArbre* n = N({});
    EXPECT_FALSE(ConcordeValeurTrait2274(nullptr, n, false));
    EXPECT_FALSE(EstVerbeLexie741AvecComplement52(n, true, false));
}

// The adjective against its noun: agreement, one feature off (weighed), both
// off (refused unless it agrees with the other noun), and the nodes passed
// without a test.
TEST_F(MembresConditionsRegles, AdjectiveAgreesWithItsNoun)
{
    // Each row holds the two nodes to match, an optional second noun, the answer, and the weight
    // the candidate must have afterwards. The weight is part of the result: an accepted mismatch
    // is told apart from a real agreement by nothing else.
    struct Cas {
        const char* quoi;
        Tete adjectif, nom, autre;
        bool avecAutre, attendu;
        uint8_t poids;
    };
    // Gender and number are bit masks: 1 is masculine or singular, 2 is feminine or plural, 3
    // admits both and 0 is unknown. Two masks agree when they share a bit, so 3 against 1 agrees
    // and 2 against 1 does not; an unknown mask is accepted too, as the third row shows.
    const Tete nomMS{.categorie = 45, .genre = 1, .nombre = 1};
    // Gender off costs 7 points (121) and number off 13 (115). With both off the pair is refused
    // and the weight stays at 128, so a refusal is not also weighed. Another noun can rescue the
    // pair at 121, but it must agree in both features: adjective 2/2 with other noun 1/2 shares
    // the number and not the gender, and is refused. The last four rows are mismatched in both
    // features and still pass at 128, because their word or tree category skips the test.
    const Cas cas[] = {
        {"agrees", {.categorie = 51, .genre = 1, .nombre = 1}, nomMS, {}, false, true, 128},
        {"masks with both bits", {.categorie = 51, .genre = 3, .nombre = 3}, nomMS, {}, false, true, 128},
        {"unknown masks", {.categorie = 51}, nomMS, {}, false, true, 128},
        {"gender off", {.categorie = 51, .genre = 2, .nombre = 1}, nomMS, {}, false, true, 121},
        {"number off", {.categorie = 51, .genre = 1, .nombre = 2}, nomMS, {}, false, true, 115},
        {"both off", {.categorie = 51, .genre = 2, .nombre = 2}, nomMS, {}, false, false, 128},
        {"both off, agrees with the other noun",
         {.categorie = 51, .genre = 2, .nombre = 2},
         nomMS,
         {.categorie = 45, .genre = 2, .nombre = 2},
         true,
         true,
         121},
        {"both off, nor with the other noun",
         {.categorie = 51, .genre = 2, .nombre = 2},
         nomMS,
         {.categorie = 45, .genre = 1, .nombre = 2},
         true,
         false,
         128},
        {"a verbal node", {.categorie = 151, .genre = 2, .nombre = 2}, nomMS, {}, false, true, 128},
        {"node category 404",
         {.categorie = 51, .genre = 2, .nombre = 2, .categorieArbre = 404},
         nomMS,
         {},
         false,
         true,
         128},
        {"node category 250",
         {.categorie = 51, .genre = 2, .nombre = 2, .categorieArbre = 250},
         nomMS,
         {},
         false,
         true,
         128},
        {"an interjection", {.categorie = 1, .genre = 2, .nombre = 2}, nomMS, {}, false, true, 128},
    };
    for (const Cas& c : cas) {
        // Needed per row, as the weights are absolute. Without it the 121 of the gender row would
        // be the starting point of the number row, which expects 115 counted from 128.
        candidat->Reinitialise();
        // Null, and not an empty node, stands for the absence of another noun. The empty braces in
        // the rows without one are placeholders and are not turned into a node.
        SArbre* autre = c.avecAutre ? N(c.autre) : nullptr;
        // The fourth argument is false and the fifth is null in every call of this test, so the
        // table says nothing about how they change the answer.
        EXPECT_EQ(AccordeAdjectifEtNom(N(c.adjectif), N(c.nom), autre, false, nullptr), c.attendu) << c.quoi;
        // Checked for refused rows as well, which pins down that a refusal leaves the candidate's
        // weight alone.
        EXPECT_EQ(Poids(), c.poids) << c.quoi;
    }
    // Either node may be missing and the answer is then false, unlike unknown masks, which count
    // as agreement.
    EXPECT_FALSE(AccordeAdjectifEtNom(nullptr, N(nomMS), nullptr, false, nullptr));
    EXPECT_FALSE(AccordeAdjectifEtNom(N({.categorie = 51}), nullptr, nullptr, false, nullptr));
}

TEST_F(MembresConditionsRegles, DeterminantsThatMayStandTogether)
{
    // A row gives the category of the first determiner, then the trait and number of the second.
    // The verdict depends on the order of the two, so the nodes cannot be exchanged in the call.
    struct Cas {
        const char* quoi;
        uint16_t premier;
        uint16_t trait, nombre;
        bool attendu;
        uint8_t poids;
    };
    // The number matters as much as the trait. After 57, trait 1066 is refused in the singular
    // (mask 1) and accepted in the plural (mask 2). After 54 the trait decides the price: 1066
    // passes at full weight, 1072 and 1068 pass at 96, and a plural 1067 is refused with the
    // weight untouched.
    const Cas cas[] = {
        {"54 before 1066", 54, 1066, 1, true, 128},
        {"54 before 1072", 54, 1072, 1, true, 96},
        {"54 before 1068", 54, 1068, 2, true, 96},
        {"54 before 1067", 54, 1067, 2, false, 128},
        {"56 before a singular 1067", 56, 1067, 1, true, 128},
        {"57 before a singular 1066", 57, 1066, 1, false, 128},
        {"57 before a plural 1066", 57, 1066, 2, true, 128},
        {"56 before 1080", 56, 1080, 2, false, 128},
        {"53 before 1066", 53, 1066, 2, false, 128},
    };
    for (const Cas& c : cas) {
        candidat->Reinitialise();
        // The second determiner keeps category 53 in all rows, and it alone carries a trait and a
        // number. The first is described by its category and nothing else.
        SArbre* autre = N({.categorie = 53, .traits = {{0, c.trait, 0}}, .nombre = c.nombre});
        EXPECT_EQ(DeterminantsCompatibles(N({.categorie = c.premier}), autre), c.attendu) << c.quoi;
        EXPECT_EQ(Poids(), c.poids) << c.quoi;
    }
    // A missing first determiner gives a refusal, not a free pass.
    EXPECT_FALSE(DeterminantsCompatibles(nullptr, N({.categorie = 53})));
}

TEST_F(MembresConditionsRegles, GenderOfTheDeterminerAgainstTheNounsTraits)
{
    // The genre is the mask of the determiner and the trait belongs to the noun. The noun's own
    // gender mask is left unset, so the answer has to come from its trait.
    struct Cas {
        uint16_t genre, trait;
        bool attendu;
    };
    // Trait 2138 admits a masculine determiner (1) and refuses a feminine one (2), while 2141 does
    // the reverse. Masks 3 and 0 are both accepted where they are tried, so a determiner that is
    // ambiguous or unknown in gender is not held against the noun in those rows.
    const Cas cas[] = {{1, 2138, true}, {3, 2144, true}, {0, 2137, true}, {1, 2141, false},
                       {2, 2141, true}, {2, 2142, true}, {2, 2138, false}};
    // The rows have no label, so the mask and the trait are printed to identify a failing one.
    for (const Cas& c : cas)
        EXPECT_EQ(
            GenreDeterminantAdmisPourNom(N({.categorie = 53, .genre = c.genre}), N({.traits = {{0, c.trait, 0}}})),
            c.attendu)
            << c.genre << " " << c.trait;
    // With no noun there is no trait to consult, and the answer is false.
    EXPECT_FALSE(GenreDeterminantAdmisPourNom(N({.categorie = 53}), nullptr));
}

TEST_F(MembresConditionsRegles, GenderOfTheSubjectOfAClause)
{
    // The result is a gender mask, not a yes or no. An infinitive (mood 16) with no subject gives
    // masculine, 1, and so does tree category 469 on the next line, although the mood there is 1.
    EXPECT_EQ(GenreDuSujetDeProposition(N({.categorie = 151, .modes = 16})), 1);
    EXPECT_EQ(GenreDuSujetDeProposition(N({.categorie = 151, .modes = 1, .categorieArbre = 469})), 1);
    // The same verb without category 469 and without a subject gives 3, meaning that both genders
    // remain possible.
    EXPECT_EQ(GenreDuSujetDeProposition(N({.categorie = 151, .modes = 1})), 3);
    // A child under function 270 is the subject, and its own mask is handed back: the feminine
    // pronoun gives 2. The mood is 1 as on the previous line, so the change from 3 to 2 comes from
    // the child alone.
    SArbre* verbe = Avec(N({.categorie = 151, .modes = 1}), N({.categorie = 148, .genre = 2}), 270);
    EXPECT_EQ(GenreDuSujetDeProposition(verbe), 2);
    // A null clause also gives 3 and not 0, so a caller that tests the mask for a shared bit finds
    // no clash with either gender.
    EXPECT_EQ(GenreDuSujetDeProposition(nullptr), 3);
}

TEST_F(MembresConditionsRegles, PossessiveDeterminerAndPronounShareTheirValue)
{
    // Builds a node whose head word is a MotValeur442 and then stores the value in it. The traits
    // are taken by value and moved into the node, so the shared list below is copied for each call
    // and stays intact.
    auto lu = [&](uint16_t categorie, std::vector<TraitLexie> traits, uint16_t valeur) {
        SArbre* n = N<MotValeur442>({.categorie = categorie, .traits = std::move(traits)});
        // The static_cast is valid because the node was requested with MotValeur442 as its word
        // type on the line before. On a node built with another word type it would be undefined
        // behaviour, and nothing would report it.
        static_cast<MotValeur442*>(n->DonneNoyau())->valeur442 = valeur;
        return n;
    };
    const std::vector<TraitLexie> t1072 = {{0, 1072, 0}};
    // The accepted pairs need several things at once: trait 1072 on the determiner, category 123
    // on the pronoun, and equal values among 1, 2 and 4. The refusals that follow break one
    // condition at a time: 2 against 4, the equal but excluded 8, category 45 in place of 123, and
    // a determiner without the trait.
    EXPECT_TRUE(AccordPossesseurDeterminant(lu(53, t1072, 2), lu(123, {}, 2)));
    EXPECT_TRUE(AccordPossesseurDeterminant(lu(53, t1072, 4), lu(123, {}, 4)));
    EXPECT_FALSE(AccordPossesseurDeterminant(lu(53, t1072, 2), lu(123, {}, 4)));
    EXPECT_FALSE(AccordPossesseurDeterminant(lu(53, t1072, 8), lu(123, {}, 8))) << "a value other than 1, 2, 4";
    EXPECT_FALSE(AccordPossesseurDeterminant(lu(53, t1072, 1), lu(45, {}, 1))) << "not a possessive pronoun";
    EXPECT_FALSE(AccordPossesseurDeterminant(lu(53, {}, 1), lu(123, {}, 1))) << "without trait 1072";
    // The determiner is missing while the pronoun is complete, so the refusal can come from
    // nothing but the null node.
    EXPECT_FALSE(AccordPossesseurDeterminant(nullptr, lu(123, {}, 1)));
}

TEST_F(MembresConditionsRegles, TestsOnTwoNodesAndOnACode)
{
    // The two nodes are alike but distinct, which separates same category from same node. They are
    // then given children step by step, so the checks below depend on their order.
    SArbre* a = N({.categorie = 45});
    SArbre* b = N({.categorie = 45});
    EXPECT_TRUE(EstMemeCategorie(a, b));
    EXPECT_FALSE(EstMemeCategorie(a, N({.categorie = 51})));
    EXPECT_TRUE(EstMemeNoeud(a, a));
    EXPECT_FALSE(EstMemeNoeud(a, b));
    // Two null pointers are equal as pointers, yet the answer is false: the test asks for an
    // existing node on both sides and does not merely compare addresses.
    EXPECT_FALSE(EstMemeNoeud(nullptr, nullptr));
    Avec(a, N({.categorie = 53}), 110);
    // At this point a has a function-110 child and b has none, so their states differ. For
    // function 85 neither has a child, and absence on both sides counts as the same state, hence
    // true on the next line.
    EXPECT_FALSE(OntMemePresenceDeFonction(a, b, 110));
    EXPECT_TRUE(OntMemePresenceDeFonction(a, b, 85));
    Avec(b, N({.categorie = 53}), 110);
    EXPECT_TRUE(OntMemePresenceDeFonction(a, b, 110));
    // Node a has no child of function 85 and a null node has none either, but a missing node is
    // refused before the two are compared.
    EXPECT_FALSE(OntMemePresenceDeFonction(a, nullptr, 85));
    // Has to run before the function-197 child is added below. With just a determiner present, the
    // determiner is what comes back.
    EXPECT_EQ(DonneDeterminantOuQuantifiant(a), a->DonneFilsGaucheDeFonction(110));
    SArbre* quantifiant = N({.categorie = 35});
    Avec(a, quantifiant, 197);
    // Node a still has its function-110 child, so this shows the precedence: a child of function
    // 197 is returned in preference to the determiner. With neither of them, the next check gets
    // null.
    EXPECT_EQ(DonneDeterminantOuQuantifiant(a), quantifiant);
    EXPECT_EQ(DonneDeterminantOuQuantifiant(N({})), nullptr);
}

TEST_F(MembresConditionsRegles, DeterminedGroupOfCategory407ByTheNumberOfItsDeterminer)
{
    // Builds a group of tree category 407 over a noun, with a determiner of the given number. The
    // second parameter is the function of one more child, and 0 means that no such child is added.
    auto groupe = [&](uint16_t nombre, uint16_t fonctionAutre) {
        SArbre* g = N({.categorie = 45, .categorieArbre = 407});
        Avec(g, N({.categorie = 53, .traits = {{0, 1066, 0}}, .nombre = nombre}), 110);
        if (fonctionAutre != 0) Avec(g, N({.categorie = 51}), fonctionAutre);
        return g;
    };
    // The second argument is the number mask wanted from the determiner: 1 matches a singular one,
    // and a plural one (2) is refused for the same request. The noun is given no number, so the
    // determiner is what decides.
    EXPECT_TRUE(EstCategorie407DetermineNombre(groupe(1, 0), 1));
    EXPECT_FALSE(EstCategorie407DetermineNombre(groupe(2, 0), 1));
    // An extra child under function 227 is tolerated, whereas one under function 30 below makes
    // the group fail although the determiner's number still matches.
    EXPECT_TRUE(EstCategorie407DetermineNombre(groupe(2, 227), 2));
    EXPECT_FALSE(EstCategorie407DetermineNombre(groupe(1, 30), 1)) << "a left child of another function";
    // The right tree category is not enough: without a determiner there is no number to compare,
    // and the answer is false.
    EXPECT_FALSE(EstCategorie407DetermineNombre(N({.categorie = 45, .categorieArbre = 407}), 1));
}

TEST_F(MembresConditionsRegles, TraitWeightAndNumbersIntroducedBy166)
{
    // A trait without a value carries the weight 0x80.
    EXPECT_TRUE(NoyauATrait2481Valeur80(N({.traits = {{0, 2481, 0}}}), 2481));
    // The trait to look for is an argument, so a neighbouring number, 2482, must not match 2481. A
    // word without traits is refused in the same way.
    EXPECT_FALSE(NoyauATrait2481Valeur80(N({.traits = {{0, 2482, 0}}}), 2481));
    EXPECT_FALSE(NoyauATrait2481Valeur80(N({}), 2481));
    // The number 9 is the counterexample between the accepted 8 and 15: it has the same
    // introducer, so its refusal shows that the value itself is tested and not merely that a
    // number is introduced. The expected answer is computed as valeur != 9, so any further refused
    // value needs that expression changed too.
    for (int64_t valeur : {8, 15, 9}) {
        SArbre* n = N({.categorie = 71, .valeur = valeur});
        // The introducer is a word of category 5 and lexeme 166 attached under function 223.
        Avec(n, N({.categorie = 5, .lexie = 166}), 223);
        EXPECT_EQ(EstCardinalHuitOuQuinzeIntroduitLexie166(n), valeur != 9) << valeur;
    }
    // The value 8 passed above with its introducer. Alone it is refused, so both conditions are
    // required.
    SArbre* sansIntroducteur = N({.categorie = 71, .valeur = 8});
    EXPECT_FALSE(EstCardinalHuitOuQuinzeIntroduitLexie166(sansIntroducteur));
}

TEST_F(MembresConditionsRegles, FirstPersonFutureConfusedWithTheConditional)
{
    // The fields follow the argument order of the function: person of the verb, person of the
    // subject, number of the verb, number of the subject, tense, mood. They are all plain 16-bit
    // masks, so two exchanged arguments would still compile.
    struct Cas {
        uint16_t pv, ps, nv, ns, temps, modes;
        bool attendu;
    };
    // The first row is the reference: a first person singular verb (1, 1) with a third person
    // subject (4), in tense 4 and mood 1. The other rows vary it. A second person subject is
    // accepted in the singular and refused in the plural, and a change of tense, mood, verb number
    // or verb person is enough to refuse.
    const Cas cas[] = {
        {1, 4, 1, 1, 4, 1, true},   // the third person subject
        {1, 2, 1, 1, 4, 1, true},   // second person singular
        {1, 2, 1, 2, 4, 1, false},  // second person plural
        {1, 1, 1, 1, 4, 1, false},  // the same person and number
        {1, 4, 1, 1, 1, 1, false},  // another tense
        {1, 4, 1, 1, 4, 4, false},  // another mood
        {1, 4, 2, 1, 4, 1, false},  // a plural verb
        {4, 1, 1, 1, 4, 1, false},  // a verb not in the first person
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConfusionFuturPremierePersonne(c.pv, c.ps, c.nv, c.ns, c.temps, c.modes), c.attendu)
            << c.pv << " " << c.ps << " " << c.nv << " " << c.ns;
}

// The word rows on one reading: categories, traits, masks, the degree and
// the weight byte.
TEST_F(MembresConditionsRegles, WordTestsOnOneReading)
{
    // Describes a single word and what one named test must say of it. In the table, lexeme 0 means
    // that none was chosen, and weight 128 is the ordinary weight of a word.
    struct Cas {
        const char* nom;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        int lexie;
        uint16_t modes, nombre;
        // This weight belongs to the word and is an input to the test. It is not the candidate's
        // weight that Poids reads, and that one is not checked here.
        uint8_t niveau, poids;
        bool attendu;
    };
    // Pairs of rows mark the limits. MotEstVerbeOuParticipeRetenu keeps a 205 at weight 78 and
    // drops it at 77; MotATrait1223_1227OuValeur219Faible treats 109 as low and 110 as ordinary.
    // Mood 9, which is 8 and 1 together, still counts as an imperative, so that test looks for a
    // bit and not for an exact value. The numbers in a member's name do not bound what it accepts:
    // MotEstConjonction157_164_168 also accepts 172.
    const std::vector<Cas> cas = {
        {"MotEstAdjectifOuParticipe208", 208, {}, 0, 0, 0, 0, 128, true},
        {"MotEstAdjectifOuParticipe208", 45, {{0, 1223, 0}}, 0, 0, 0, 0, 128, true},
        {"MotEstAdjectifOuParticipe208", 45, {}, 0, 0, 0, 0, 128, false},
        {"MotEstAdjectifOuParticipe208Simple", 51, {}, 0, 0, 0, 0, 128, true},
        {"MotEstAdjectifOuParticipe208Simple", 51, {}, 0, 0, 0, 0, 60, false},
        {"MotEstAdjectifOuParticipe208Simple", 45, {}, 0, 0, 0, 0, 128, false},
        {"MotEstCategorie108Ou146a150", 147, {}, 0, 0, 0, 0, 128, true},
        {"MotEstCategorie108Ou146a150", 151, {}, 0, 0, 0, 0, 128, false},
        {"MotEstConjonction157_164_168", 172, {}, 0, 0, 0, 0, 128, true},
        {"MotEstConjonction157_164_168", 170, {}, 0, 0, 0, 0, 128, false},
        {"MotEstDeterminant1072Singulier", 53, {{0, 1072, 0}}, 0, 0, 1, 0, 128, true},
        {"MotEstDeterminant1072Singulier", 53, {{0, 1072, 0}}, 0, 0, 2, 0, 128, false},
        {"MotEstDeterminantPluriel", 53, {{0, 1068, 0}}, 0, 0, 2, 0, 128, true},
        {"MotEstDeterminantPluriel", 53, {{0, 1068, 0}}, 0, 0, 1, 0, 128, false},
        {"MotEstDeterminantPluriel", 53, {{0, 1067, 0}}, 0, 0, 2, 0, 128, false},
        {"MotEstInfinitifHorsTraits1223a1227", 151, {}, 0, 16, 0, 0, 128, true},
        {"MotEstInfinitifHorsTraits1223a1227", 206, {}, 0, 16, 0, 0, 128, true},
        {"MotEstInfinitifHorsTraits1223a1227", 151, {{0, 1224, 0}}, 0, 16, 0, 0, 128, false},
        {"MotEstInfinitifHorsTraits1223a1227", 151, {}, 0, 1, 0, 0, 128, false},
        {"MotEstInterjectionSansTrait1223a1227", 1, {}, 0, 0, 0, 0, 128, true},
        {"MotEstInterjectionSansTrait1223a1227", 1, {{0, 1227, 0}}, 0, 0, 0, 0, 128, false},
        {"MotEstLexie150_996_452_226_873Ou746", 45, {}, 873, 0, 0, 0, 128, true},
        {"MotEstLexie150_996_452_226_873Ou746", 45, {}, 874, 0, 0, 0, 128, false},
        {"MotEstLexie150_996_929Ou928", 208, {}, 929, 0, 0, 0, 128, true},
        {"MotEstLexie150_996_929Ou928", 51, {}, 929, 0, 0, 0, 128, false},
        {"MotEstLexie150_996_929Ou928", 45, {}, 928, 0, 0, 0, 128, true},
        {"MotEstNomSemantique1717Simple", 45, {}, 0, 0, 0, 0, 128, false},
        {"MotEstParticipeHorsTraits1223a1227", 207, {}, 0, 0, 0, 0, 128, true},
        {"MotEstParticipeHorsTraits1223a1227", 205, {{0, 1223, 0}}, 0, 0, 0, 0, 128, false},
        {"MotEstParticipeNonQualifiant", 208, {}, 0, 0, 0, 0, 128, true},
        {"MotEstParticipeNonQualifiant", 208, {}, 0, 0, 0, 0, 70, false},
        {"MotEstVerbeImperatif", 151, {}, 0, 8, 0, 0, 128, true},
        {"MotEstVerbeImperatif", 206, {}, 0, 9, 0, 0, 128, true},
        {"MotEstVerbeImperatif", 151, {}, 0, 1, 0, 0, 128, false},
        {"MotEstVerbeOuParticipeRetenu", 205, {}, 0, 0, 0, 0, 78, true},
        {"MotEstVerbeOuParticipeRetenu", 205, {}, 0, 0, 0, 0, 77, false},
        {"MotEstVerbeOuParticipeRetenu", 151, {{0, 1227, 0}}, 0, 0, 0, 0, 128, false},
        {"MotEstVerbeOuParticipeRetenu", 207, {}, 0, 0, 0, 0, 128, false},
        {"MotATrait1223_1227OuValeur219Faible", 45, {{0, 1226, 0}}, 0, 0, 0, 0, 128, true},
        // A low weight counts as the traits; an ordinary one does not.
        {"MotATrait1223_1227OuValeur219Faible", 45, {}, 0, 0, 0, 0, 128, false},
        {"MotATrait1223_1227OuValeur219Faible", 45, {}, 0, 0, 0, 0, 110, false},
        {"MotATrait1223_1227OuValeur219Faible", 45, {}, 0, 0, 0, 0, 109, true},
        {"MotEstParentheseNonMarquee303", 179, {}, 0, 0, 0, 0, 128, true},
        {"MotEstParentheseMarquee303", 179, {}, 0, 0, 0, 0, 128, false},
    };
    for (const Cas& c : cas) {
        // This lookup returns a pointer already typed for a test on one word, so no cast through
        // Appelle is needed. It must find the name before the call below dereferences the pointer.
        const TestMot test = ChercheMembreMot(c.nom);
        ASSERT_NE(test, nullptr) << c.nom;
        // When a row chooses no lexeme the word gets 7, a number that does not occur in the names
        // of these tests, so a lexeme test cannot match by accident.
        MotMasques* m = Masques(c.categorie, c.traits, c.lexie != 0 ? tetes_essai::L(c.lexie) : 7);
        // Mood, number, level and weight are set after the word is built and for every row, the
        // ordinary weight 128 included, so no row depends on the defaults of a new word.
        m->modes = c.modes;
        m->nombre = c.nombre;
        m->MetsNiveau(c.niveau);
        m->MetsPoids(c.poids);
        // The braces turn the 8-bit weight into an int for the message. Streamed as it is, a
        // uint8_t would be printed as a character.
        EXPECT_EQ(test(m), c.attendu) << c.nom << " " << c.categorie << " weight " << int{c.poids};
    }
}

// The node rows over marks, children, coordinations and the head word.
TEST_F(MembresConditionsRegles, NodeRowsOverMarksChildrenAndCoordinations)
{
    // Two nouns on tokens 0 and 2 around a coordinating word on token 1. The category of that
    // middle word is the one thing that varies, so the different answers below come from it.
    auto coordination = [&](uint16_t coordonnant) {
        return noeuds_essai::CoordinationConstruite(tas, N({.categorie = 45, .debut = 0}),
                                                    N({.categorie = coordonnant, .debut = 1}),
                                                    N({.categorie = 45, .debut = 2}));
    };
    // Coordinator 157 gives a coordination of type 4 and 155 does not. A plain node is not a
    // coordination at all and is refused as well.
    EXPECT_TRUE(EstCoordinationDeType4Noeud(coordination(157)));
    EXPECT_FALSE(EstCoordinationDeType4Noeud(coordination(155)));
    EXPECT_FALSE(EstCoordinationDeType4Noeud(N({})));
    // The same shape joined by 184, the category this file gives to commas, is accepted, while the
    // conjunction 157 that satisfied the previous test is refused here.
    EXPECT_TRUE(ArbreValeur149EtTailleEgale2(coordination(184)));
    EXPECT_FALSE(ArbreValeur149EtTailleEgale2(coordination(157)));

    // Mark 0x4000 is enough by itself. Mark 0x800 counts when both the node and its child under
    // function 18 carry it, so the node alone fails and so does a node whose child is unmarked.
    EXPECT_TRUE(PorteMarque4000OuMarque800Transmise(N({.marques = 0x4000})));
    EXPECT_FALSE(PorteMarque4000OuMarque800Transmise(N({.marques = 0x800})));
    EXPECT_TRUE(PorteMarque4000OuMarque800Transmise(Avec(N({.marques = 0x800}), N({.marques = 0x800}), 18)));
    EXPECT_FALSE(PorteMarque4000OuMarque800Transmise(Avec(N({.marques = 0x800}), N({}), 18)));

    // Mood 4, the conditional, must stand alone: 5 is 4 together with 1, an undecided mood, and it
    // is refused although the bit is there. This is stricter than the imperative test on words,
    // where 9 passes for 8.
    EXPECT_TRUE(EstConditionnelOuFuturPremiereSingulier(N({.categorie = 151, .modes = 4})));
    EXPECT_FALSE(EstConditionnelOuFuturPremiereSingulier(N({.categorie = 151, .modes = 5})));
    EXPECT_FALSE(EstConditionnelOuFuturPremiereSingulier(
        N({.categorie = 151, .nombre = 1, .personnes = 1, .modes = 1, .temps = 4})))
        << "the future is not selected";

    // The node sits on token 1, which leaves room for a child on token 0. With that child attached
    // under function 18 the same lexeme is no longer alone, and the next check refuses it.
    EXPECT_TRUE(NoyauEstLexie1064Seul(N({.categorie = 53, .lexie = 1064, .debut = 1})));
    EXPECT_FALSE(NoyauEstLexie1064Seul(
        Reel(N({.categorie = 53, .lexie = 1064, .debut = 1}), N({.categorie = 35, .debut = 0}), 18)));

    // A noun with one determiner, whose trait is the parameter. Trait 1066 is accepted and 1064 is
    // refused with nothing else changed; adding a further child under function 85 spoils the
    // accepted case.
    auto nomDetermine = [&](uint16_t trait) {
        return Avec(N({.categorie = 45}), N({.categorie = 53, .traits = {{0, trait, 0}}}), 110);
    };
    EXPECT_TRUE(EstDetermineTrait1066NonOrdinal(nomDetermine(1066)));
    EXPECT_FALSE(EstDetermineTrait1066NonOrdinal(nomDetermine(1064)));
    EXPECT_FALSE(EstDetermineTrait1066NonOrdinal(Avec(nomDetermine(1066), N({.categorie = 45}), 85, 2)))
        << "a child of another function";

    // The number 119 is recognised both as a category and as a lexeme, since a noun of lexeme 119
    // passes too. Category 122 passes as well, but not when the word is of sort 2, and the
    // neighbouring category 121 is refused.
    EXPECT_TRUE(EstSujetPronomDemonstratif(N({.categorie = 122})));
    EXPECT_FALSE(EstSujetPronomDemonstratif(N({.categorie = 122, .sorte = 2})));
    EXPECT_TRUE(EstSujetPronomDemonstratif(N({.categorie = 119})));
    EXPECT_TRUE(EstSujetPronomDemonstratif(N({.categorie = 45, .lexie = 119})));
    EXPECT_FALSE(EstSujetPronomDemonstratif(N({.categorie = 121})));

    // The proper noun passes while it has no semantic class of the kind sought. Giving it 1783 or
    // 1511 is enough to refuse it, with the category unchanged.
    EXPECT_TRUE(NoyauSansClasseDeNomPropre(N({.categorie = 68})));
    EXPECT_FALSE(NoyauSansClasseDeNomPropre(N({.categorie = 68, .sens = {{0, 1783}}})));
    EXPECT_FALSE(NoyauSansClasseDeNomPropre(N({.categorie = 68, .sens = {{0, 1511}}})));

    // The verb is fixed in the third person (mask 4) singular, and just the number of its subject
    // changes. A plural subject makes the second check fail although the verb itself is still
    // singular.
    auto verbe = [&](uint16_t nombreSujet) {
        return Avec(N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1}),
                    N({.categorie = 108, .lexie = 200, .genre = 1, .nombre = nombreSujet}), 270);
    };
    EXPECT_TRUE(EstVerbeTroisiemeSingulierSujetLexie200(verbe(1)));
    EXPECT_FALSE(EstVerbeTroisiemeSingulierSujetLexie200(verbe(2)));

    SArbre* ouvrant = N({.categorie = 176, .forme = "«"});
    // The mark is held by the lexeme of the word and not by the node, so it is set through the
    // head word. The closing quotation mark is left without it, and both share category 176, so
    // the category cannot be what separates them.
    ouvrant->DonneNoyau()->DonneLexieLecture()->MetsOctetB(1);
    SArbre* fermant = N({.categorie = 176, .forme = "»"});
    // The two tests complement each other on this pair: the marked quotation mark satisfies the
    // first and fails the second, and the unmarked one does the opposite.
    EXPECT_TRUE(NoeudEstGuillemetMarque303(ouvrant));
    EXPECT_FALSE(NoeudEstGuillemetMarque303(fermant));
    EXPECT_TRUE(NoyauEstGuillemetSansMarque303(fermant));
    EXPECT_FALSE(NoyauEstGuillemetSansMarque303(ouvrant));
}

// Between commas or the sentence's bounds, as the node's own tree says.
TEST_F(MembresConditionsRegles, NodeBetweenCommasOrTheSentencesBounds)
{
    // Makes a comma on the given token. In the trees below, function 295 attaches the comma that
    // stands before the node and 294 the one that stands after it.
    auto virgule = [&](int debut) { return N({.categorie = 184, .debut = debut, .forme = ","}); };
    // «, mot ,» of tokens 1 to 3 in a sentence of five tokens: the commas
    // as its first and last children.
    SArbre* entre = Reel(Reel(N({.categorie = 45, .debut = 2}), virgule(1), 295), virgule(3), 294);
    // The node is on token 2 with commas on tokens 1 and 3, so both sides are closed by
    // punctuation and no sentence bound is needed.
    EXPECT_TRUE(EstEncadreParVirgulesOuBornes(entre));
    // A comma after it only, the node not at the start.
    SArbre* apres = Reel(N({.categorie = 45, .debut = 2}), virgule(3), 294);
    // The comma on token 3 closes the right side, but the left side has no comma and token 2 is
    // not the start of the sentence.
    EXPECT_FALSE(EstEncadreParVirgulesOuBornes(apres));
    // A comma before it only, the node not at the end.
    SArbre* avant = Reel(N({.categorie = 45, .debut = 2}), virgule(1), 295);
    // The mirror case: the left side is closed by the comma on token 1, and the right side ends at
    // token 2 of a five-token sentence, short of its end.
    EXPECT_FALSE(EstEncadreParVirgulesOuBornes(avant));
    // At the sentence start, a comma after it.
    SArbre* debut = Reel(N({.categorie = 45, .debut = 0}), virgule(1), 294);
    // On token 0 the start of the sentence stands in for the comma before the node, so a single
    // comma after it is sufficient.
    EXPECT_TRUE(EstEncadreParVirgulesOuBornes(debut));
    // In the middle of the sentence and without commas, neither side is closed. A null node is
    // refused in the same way.
    EXPECT_FALSE(EstEncadreParVirgulesOuBornes(N({.categorie = 45, .debut = 2})));
    EXPECT_FALSE(EstEncadreParVirgulesOuBornes(nullptr));
}

TEST_F(MembresConditionsRegles, Lexeme447WithASingularDeterminer)
{
    // Puts lexeme 447 on token 1 with its determiner just before it on token 0. The trait, word
    // marks, number and gender all belong to the determiner; the noun has no gender or number of
    // its own here.
    auto groupe = [&](std::vector<TraitLexie> traits, uint8_t marques, uint16_t nombre, uint16_t genre) {
        SArbre* n = N({.categorie = 45, .lexie = 447, .debut = 1});
        Avec(n,
             N({.categorie = 53,
                .traits = std::move(traits),
                .debut = 0,
                .genre = genre,
                .nombre = nombre,
                .marquesMot = marques}),
             110);
        return n;
    };
    // Trait 1064, singular, masculine is the accepted pattern. The gender is tested as a mask: 3
    // contains the masculine bit and passes on the next line, while 2, purely feminine, is refused
    // further down.
    EXPECT_TRUE(AdmetLexie447DetermineSingulier(groupe({{0, 1064, 0}}, 0, 1, 1), true));
    EXPECT_TRUE(AdmetLexie447DetermineSingulier(groupe({{0, 1064, 0}}, 0, 1, 3), true));
    // Trait 1066 needs the entry flag 277, which no reading records yet
    // (mark 2 of the marks byte, bit 4, is another flag).
    EXPECT_FALSE(AdmetLexie447DetermineSingulier(groupe({{0, 1066, 0}}, 4, 1, 1), true));
    EXPECT_FALSE(AdmetLexie447DetermineSingulier(groupe({{0, 1064, 0}}, 0, 2, 1), true)) << "plural";
    EXPECT_FALSE(AdmetLexie447DetermineSingulier(groupe({{0, 1064, 0}}, 0, 1, 2), true)) << "feminine";
    // The lexeme is right, but there is no child whose trait, number and gender could be examined,
    // so the answer is false.
    EXPECT_FALSE(AdmetLexie447DetermineSingulier(N({.categorie = 45, .lexie = 447}), true)) << "no determiner";
    // Read once after all the calls, with no reset between them. A change of weight by any one of
    // them would still be visible here, so this shows that the test answers without weighing.
    EXPECT_EQ(Poids(), 128);
}

TEST_F(MembresConditionsRegles, Lexeme110RightBeforeLexeme277Or278)
{
    // «il y a près de»: the verb of lexeme 110 over token 1 with its object
    // 108 on token 0, the other node right after it.
    auto verbe = [&](uint16_t objet) {
        // The number 110 is the lexeme of the verb here. It is not the function 110 that attaches
        // determiners elsewhere in this file.
        SArbre* v = N({.categorie = 151, .lexie = 110, .debut = 1});
        return Avec(v, N({.categorie = objet, .debut = 0}), 74);
    };
    // The verb covers token 1, so the other node must begin on token 2. Starting on 3 leaves a gap
    // and starting on 0 puts it before the verb; both are refused below although the lexeme is 278
    // as here.
    EXPECT_TRUE(EstLexie277Ou278DevantDeterminant110(verbe(108), N({.categorie = 35, .lexie = 278, .debut = 2})));
    EXPECT_TRUE(EstLexie277Ou278DevantDeterminant110(verbe(108), N({.categorie = 35, .lexie = 277, .debut = 2})));
    EXPECT_FALSE(EstLexie277Ou278DevantDeterminant110(verbe(108), N({.categorie = 35, .lexie = 278, .debut = 3})))
        << "not adjacent";
    EXPECT_FALSE(EstLexie277Ou278DevantDeterminant110(verbe(108), N({.categorie = 35, .lexie = 278, .debut = 0})))
        << "before the verb";
    // Position and lexeme 277 are right in this call, so the refusal is due to the object, which
    // has category 146 in place of 108. The next line keeps the object and changes the lexeme to
    // 279 instead.
    EXPECT_FALSE(EstLexie277Ou278DevantDeterminant110(verbe(146), N({.categorie = 35, .lexie = 277, .debut = 2})));
    EXPECT_FALSE(EstLexie277Ou278DevantDeterminant110(verbe(108), N({.categorie = 35, .lexie = 279, .debut = 2})));
    EXPECT_FALSE(EstLexie277Ou278DevantDeterminant110(nullptr, N({.categorie = 35, .lexie = 277})));
}

TEST_F(MembresConditionsRegles, VerbOfAMarkedTense)
{
    struct Cas {
        uint16_t categorie, modes, temps;
        bool attendu;
    };
    // Mood and tense are judged together. Tense 1 passes with mood 1 and fails with moods 2 and 4,
    // while mood 2 passes with tense 2. The last row has the mood and tense of the accepted future
    // on a noun, so its refusal comes from the word category.
    const Cas cas[] = {
        {151, 2, 2, true},    // imperfect subjunctive
        {151, 1, 4, true},    // future
        {151, 1, 8, true},    // simple past
        {151, 1, 1, true},    // present, the verb lexeme without its flag
        {151, 2, 1, false},   // present subjunctive
        {151, 4, 1, false},   // conditional
        {151, 16, 0, false},  // infinitive
        {45, 1, 4, false},
    };
    // Mood and tense go into the message as numbers, which is enough to find the row since no two
    // rows share all three values.
    for (const Cas& c : cas)
        EXPECT_EQ(EstVerbeATempsMarque(N({.categorie = c.categorie, .modes = c.modes, .temps = c.temps})), c.attendu)
            << c.categorie << " mood " << c.modes << " tense " << c.temps;
}

TEST_F(MembresConditionsRegles, AnotherReadingOfTheSameLexemeString)
{
    // Returns the head word of a new adjective node. The string is written on the lexeme, not as
    // the written form of the word, because the test compares the strings of the two lexemes.
    auto adjectif = [&](const char* chaine, std::vector<TraitLexie> traits, uint8_t sorte = 0) {
        Mot* m = N({.categorie = 51, .traits = std::move(traits), .sorte = sorte})->DonneNoyau();
        // MetsForme takes an explicit length. char_traits::length counts the characters before the
        // terminating zero, so that zero does not become part of the form.
        m->DonneLexieLecture()->MetsForme(chaine, static_cast<int>(std::char_traits<char>::length(chaine)));
        return m;
    };
    const std::vector<TraitLexie> t1005 = {{0, 1005, 0}};
    // The trait 1005 is on the first reading alone, and that suffices. The strings must then be
    // identical: beau and bel are refused even though the trait is present.
    EXPECT_TRUE(MotAutreLectureMemeChaine(adjectif("beau", t1005), adjectif("beau", {})));
    EXPECT_FALSE(MotAutreLectureMemeChaine(adjectif("beau", t1005), adjectif("bel", {})));
    EXPECT_FALSE(MotAutreLectureMemeChaine(adjectif("beau", {}), adjectif("beau", {}))) << "without trait 1005 or 1000";
    EXPECT_FALSE(MotAutreLectureMemeChaine(adjectif("beau", t1005), adjectif("beau", {}, 2)))
        << "degree 1-5 on one side";
    // The two sorts differ, 3 and 5, but both lie within 1 to 5 and the pair is accepted. What
    // counts is that both readings have such a degree or that neither has; the previous check
    // fails because one side has 2 and the other none.
    EXPECT_TRUE(MotAutreLectureMemeChaine(adjectif("beau", t1005, 3), adjectif("beau", {}, 5)));
    EXPECT_FALSE(MotAutreLectureMemeChaine(adjectif("beau", t1005), nullptr));
}

TEST_F(MembresConditionsRegles, SubjectOrImperativeAgreesWithTheOtherNode)
{
    // The reference node is third person (4) singular (1). Every case below is measured against
    // these two masks.
    SArbre* autre = N({.categorie = 108, .nombre = 1, .personnes = 4});
    SArbre* imperatif = N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 8});
    // An imperative (mood 8) is compared by its own person and number: 4 with 4 and 1 with 1. The
    // plural imperative on the next line has 2 against 1, no common bit, and is refused.
    EXPECT_TRUE(AccordeAvecSujetOuImperatif(imperatif, autre));
    EXPECT_FALSE(AccordeAvecSujetOuImperatif(N({.categorie = 151, .nombre = 2, .personnes = 4, .modes = 8}), autre));
    // The verb itself has no person or number, so the subject under function 270 supplies them.
    // Its number is 3, both values, which shares bit 1 with the singular reference and therefore
    // agrees.
    SArbre* verbe = Avec(N({.categorie = 151, .modes = 1}), N({.categorie = 108, .nombre = 3, .personnes = 4}), 270);
    EXPECT_TRUE(AccordeAvecSujetOuImperatif(verbe, autre));
    // The number agrees here, 1 with 1, but the person is 1 against 4. One feature that fails is
    // enough to refuse.
    SArbre* autrePersonne =
        Avec(N({.categorie = 151, .modes = 1}), N({.categorie = 108, .nombre = 1, .personnes = 1}), 270);
    EXPECT_FALSE(AccordeAvecSujetOuImperatif(autrePersonne, autre));
    // The masks of this verb would match the reference exactly. They are not consulted, because
    // the verb is in mood 1 and has no subject.
    EXPECT_FALSE(AccordeAvecSujetOuImperatif(N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1}), autre))
        << "neither a subject nor an imperative";
}

TEST_F(MembresConditionsRegles, SubjectsOf1062And185)
{
    // What is admitted depends on the verb's lexeme. With verb 1062 the category of the subject
    // decides: 131 passes and a noun, 45, does not.
    EXPECT_TRUE(SujetLexie890_964_368Admis(N({.categorie = 131}), N({.categorie = 151, .lexie = 1062})));
    EXPECT_FALSE(SujetLexie890_964_368Admis(N({.categorie = 45}), N({.categorie = 151, .lexie = 1062})));
    // With verb 185, lexeme 964 has to be singular and to stand without a determiner. The plural
    // is refused on the next line, and the singular with a determiner just after.
    EXPECT_TRUE(SujetLexie890_964_368Admis(N({.lexie = 964, .nombre = 1}), N({.categorie = 151, .lexie = 185})));
    EXPECT_FALSE(SujetLexie890_964_368Admis(N({.lexie = 964, .nombre = 2}), N({.categorie = 151, .lexie = 185})));
    SArbre* determine = Reel(N({.lexie = 964, .debut = 1, .nombre = 1}), N({.categorie = 53, .debut = 0}), 110);
    EXPECT_FALSE(SujetLexie890_964_368Admis(determine, N({.categorie = 151, .lexie = 185})));
    // Lexeme 368 is admitted with verb lexeme 7, so unlike the subjects above it does not depend
    // on verb 1062 or 185.
    EXPECT_TRUE(SujetLexie890_964_368Admis(N({.lexie = 368}), N({.categorie = 151, .lexie = 7})));
    EXPECT_FALSE(SujetLexie890_964_368Admis(nullptr, N({.categorie = 151, .lexie = 185})));
}

TEST_F(MembresConditionsRegles, ClauseBetweenCommasByItsSecondMark)
{
    SArbre* marquee = N({.categorie = 151});
    // The mark is bit 33, above the low 32 bits, so it would be lost if the state marks were
    // passed through a 32-bit integer. It admits the clause by itself: the node has no commas and
    // no children.
    marquee->MetsMarquesEtat(0x200000000ULL);
    EXPECT_TRUE(EstPropositionAdmiseEntreVirgules(marquee));
    // Without the mark, the admission of introduced clauses is not known:
    // nothing is admitted and the candidate keeps its marks.
    EXPECT_FALSE(EstPropositionAdmiseEntreVirgules(N({.categorie = 151, .marques = 0x200000})));
    // A false answer is not sufficient here. The test could also have left marks for the candidate
    // to add later, and this checks that a refusal leaves none.
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
    EXPECT_FALSE(EstPropositionAdmiseEntreVirgules(nullptr));
}

TEST_F(MembresConditionsRegles, NodeUnderAnInfinitive)
{
    // An infinitive that carries mark 0x2 and is singular. In this state the pronoun of lexeme 200
    // is admitted when it is masculine singular, and changing just its gender to 2 refuses it.
    SArbre* verbal = N({.categorie = 151, .nombre = 1, .modes = 16, .marques = 0x2});
    EXPECT_TRUE(
        NoeudAdmisParInfinitif(N({.categorie = 108, .lexie = 200, .genre = 1, .nombre = 1}), verbal, true, true));
    EXPECT_FALSE(
        NoeudAdmisParInfinitif(N({.categorie = 108, .lexie = 200, .genre = 2, .nombre = 1}), verbal, true, true));
    // The pronoun is the admitted one again and the infinitive is plural, which shows that the
    // number of the infinitive is looked at as well.
    SArbre* pluriel = N({.categorie = 151, .nombre = 2, .modes = 16, .marques = 0x2});
    EXPECT_FALSE(
        NoeudAdmisParInfinitif(N({.categorie = 108, .lexie = 200, .genre = 1, .nombre = 1}), pluriel, true, true));

    // From here on the infinitive has no mark, so the pronoun case above no longer applies and the
    // node is admitted by its trait, or not at all.
    SArbre* verbe = N({.categorie = 151, .modes = 16});
    EXPECT_TRUE(NoeudAdmisParInfinitif(N({.traits = {{0, 1201, 0}}}), verbe, true, true));
    // No reset has happened since SetUp, so this value also shows that the three calls above left
    // the weight at 128: the 96 is the work of the last call alone.
    EXPECT_EQ(Poids(), 96);
    // Needed because the next call expects to leave the weight at 128, while the previous one has
    // just lowered it to 96.
    candidat->Reinitialise();
    // Same node and same infinitive as before, with the last argument false. The answer stays true
    // but the weight is not reduced, so that argument governs the weighing and not the admission.
    EXPECT_TRUE(NoeudAdmisParInfinitif(N({.traits = {{0, 1201, 0}}}), verbe, true, false));
    EXPECT_EQ(Poids(), 128);
    // A node without trait 1201 is refused when the third argument is true. With false, on the
    // next line, the same kind of node is admitted at the price of a lower weight, 76. That figure
    // is again counted from 128, since the refusal does not weigh.
    EXPECT_FALSE(NoeudAdmisParInfinitif(N({}), verbe, true, true));
    EXPECT_TRUE(NoeudAdmisParInfinitif(N({}), verbe, false, true));
    EXPECT_EQ(Poids(), 76);
}

// «…, par ses amis, être accueilli»: an agent who is a person is admitted
// by its own word at full weight; «par la table» names no one.
TEST_F(MembresConditionsRegles, AnAgentUnderAnInfinitiveAdmittedByItsWord)
{
    SArbre* verbe = N({.categorie = 151, .modes = 16});
    candidat->Reinitialise();
    // The third argument is true, the setting in which a node with nothing to recommend it was
    // refused in the previous test. Here the semantic class 1645 on the word lets it in.
    EXPECT_TRUE(NoeudAdmisParInfinitif(N({.sens = {{0, 1645, 0, 255, 0, 0}}, .forme = "amis"}), verbe, true, true));
    // Full weight, in contrast to the 96 that trait 1201 costs under the same two flags.
    EXPECT_EQ(Poids(), 128);
    candidat->Reinitialise();
    // Same infinitive and same flags, but the word has no semantic class, so it is refused, and
    // the check after it confirms that the refusal leaves the weight at 128.
    EXPECT_FALSE(NoeudAdmisParInfinitif(N({.forme = "table"}), verbe, true, true));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
