// The questions the later conditions ask of the rule base, by the names
// they give them: each resolves to one declaration in the code (a header's
// free function or type, a row of a member table) or to one line of the map
// of names in engine/rules/predicates/OperationsConditions.h, never to two.
// The questions whose tests are not given yet resolve to none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks names against the engine sources by text search, without compiling or calling what they
// name. The four lists are data for the four tests: each test passes its names one by one to
// Compte, which adds the matching declarations to the matching entries of one map block. The names
// of a part are looked up in the map block of that part, while the declarations are shared by
// both. The sources are read at the first call of DonneSources and kept for the rest of the run.
// The listed names go unescaped into regular expressions, so they must stay plain identifiers.
const char* const kNoms[] = {
    "AAutreLectureNomEtTrait1223Ou1224Ou1227",
    "AccepteSujetApresComplement137",
    "AccordeDeterminants",
    "AccordeEnNombreSelonLexie1137",
    "AComplement19Admis148",
    "AComplement19Precede148",
    "AComplement82Concurrent",
    "AComplement85Introduit227",
    "AComplementAdverbialAvantVerbe",
    "AComplementDroit206EtAutreNeutre",
    "AComplementDroit36Particulier",
    "AComplementDroitParmi44_106_248_39",
    "ADependant10OuParticipeCoordonne536",
    "AEpithete294Trait1263",
    "AFils106HorsNombre100",
    "AFils25Lexie387Ou382OuFils169",
    "AFils91Lexie176",
    "AFilsGauche110DeCategorie101",
    "AFilsGauche159EtDroit160",
    "AFilsGauche18Lexie108Ou326",
    "AjouteMarque4SiIndicateurPhrase8",
    "AjouteMarqueSiCompatible",
    "AjouteMarquesSecondaires",
    "AutreLectureDeterminantDevant636",
    "AvecFils184EtLexie1135Ou732",
    "BordDroitAccepteComplementIntroduit",
    "ChoisitCategorieResultatSelonPreposition",
    "ComplementDetermineSelonFinale",
    "ComplementEstNomNonAmbigu",
    "ComplementsDroitsParmi85_137_36",
    "DependantAdmisSelonNombre",
    "DependantDevantIntroducteur405Ou407",
    "DependantDroitSuitFils74",
    "DernierDependant39MemeLexie",
    "DeterminantPluralOuComplement137_138_248",
    "EpitheteDetacheeAvantVerbeBloquee",
    "EpitheteDuComplementDesaccordee",
    "EstAdjectif129Trait2537",
    "EstAdjectifSemantique1547",
    "EstCardinalOuLexie1139Simple",
    "EstCategorie255OuDeterminantPluriel",
    "EstCategorie367AvecComplement84Valide",
    "EstCategorieArbre314",
    "EstCategorieDeClasse",
    "EstClasseDeCategories",
    "EstComplement35Semantique1677",
    "EstConjonctionDeCoordination157Ou164",
    "EstCoordinationSorte1OuMarque1000000",
    "EstCoordinationSorte4Ou8",
    "EstDerniereHeureOuFils239",
    "EstElement342Detache",
    "EstEnDebutSansLocution292",
    "EstEnFinNonSuiviDePreposition4",
    "EstEnsemble583AvecMotSuivant195",
    "EstEnsemble591OuCategorie563Ou221",
    "EstEnsemble591SansCategorie168Ni155",
    "EstFilsDroitApres",
    "EstFilsMemeDebutPronom",
    "EstFonction19Categorie173",
    "EstGroupe437Ou328NominalAdmis",
    "EstGroupeNominalNu",
    "EstIndicatifSubjonctifOuConditionnel",
    "EstInfinitif464Ou469Admis",
    "EstIntroduitPar166Nom",
    "EstLexie117Etendu",
    "EstLexie185Mode16Avec24Lexie269",
    "EstLexie202AvecDeterminantCommun",
    "EstLexie237AvecDeterminant",
    "EstLexie35AvecLecture51",
    "EstLexie597Ou277Introduit",
    "EstLexie673AvecFils36Ou193",
    "EstMarqueFOrdinalOuCardinal",
    "EstNombreCinqCaracteres",
    "EstNombreCourtSeul",
    "EstNombreDeNumero",
    "EstNomMemeNombre",
    "EstNomPropositionnel",
    "EstNomPropre68",
    "EstNomSemantique1862",
    "EstNomTrait1183A1187SansNombreAvant",
    "EstNomTrait1336SansQuantifiant",
    "EstPrecedeDAuxiliaire206",
    "EstQuantifiantOuDeterminant583",
    "EstVerbeSansDroitAvant636",
    "ExclutComplementTempsAntepose",
    "FixeCategorieVerbe",
    "GenresDisjoints",
    "Lexie1043AvecSujet200",
    "Lexie1055Introduit",
    "Lexie326EnDebutSansFin",
    "MemeAdverbeRepete",
    "MemeLexieQueAutre",
    "MotAccepteQuantite",
    "MotATrait1026Ou1027ApresVirgule",
    "MotATrait1365",
    "MotDeterminantSingulier1064Ou1066",
    "MotDeterminantSingulierOuFeminin",
    "MotEstAdverbeTrait1015",
    "MotEstCategorie185SuiviDeNombre",
    "MotEstCategorie93OuVirguleAvant93",
    "MotEstCodePostalOuRegion",
    "MotEstDebutDeLocution",
    "MotEstDeterminantMasculinSingulier1066",
    "MotEstInfinitifApresNegation",
    "MotEstLexie1042Conjugue",
    "MotEstLexie166Suivi",
    "MotEstLexie234OuVariantes",
    "MotEstLexie64Ou433",
    "MotEstNom45OuTrait1185",
    "MotEstNomDeLocalite",
    "MotEstNomTrait211",
    "MotEstPronom113Ou122",
    "MotEstSubordonnant170OuClasse",
    "MotEstVerbeOuCategorie152a175",
    "MotEstVerbeOuParticipeOuvrant",
    "MotMemeFormeQueAutre",
    "MotNomAccordeAvec",
    "MotPeutOuvrirGroupeNominal",
    "MotPeutSuivreIncise",
    "NoeudNomPropreOuNomMajuscule",
    "NomAvecComplementsDroitsNominaux",
    "NomDetermineEnNombre",
    "NombreIncompatibleAvecAutreLecture",
    "NomSansDependantDroit",
    "NoyauAdjectifSansDependantsAvecSuite",
    "NoyauCategorie391Lexie803",
    "NoyauCommenceParVoyelle",
    "NoyauEst287AvecFils119OuLexie597OuLexie277Ou234",
    "NoyauEstConjonction155",
    "NoyauEstLexie150Ou452",
    "NoyauEstLexie206DeNiveau1a4",
    "NoyauEstLexie206DeNiveau1a4SansMarques",
    "NoyauEstLexie326EnDebut",
    "NoyauEstLexie696DetermineSeulement",
    "NoyauEstPronom108Ou148",
    "NoyauLexie696AvecNombre",
    "NoyauPasLexie510OuSuiviDeCategorie40",
    "NoyauSemantique1711AvecAttribut",
    "ObjetNominalJouxteDependant",
    "PeutAvoirSujetReel",
    "PondereCandidat",
    "PondereCategorie376Temps4",
    "PondereComplements85SelonAccord",
    "PondereEnFinDePhrase35",
    "PondereEpitheteSelonComplement",
    "PondereEpitheteSelonPauses",
    "PondereNomsCoordonnes",
    "PondereParticipePresentComplement",
    "PondereSelonComplementDroit206",
    "PondereSelonComplementDroit87",
    "PondereSelonComplements248_206_87",
    "PondereSelonLexie110EtRelations",
    "PondereSelonRelations10Et40",
    "PondereSelonSemantiqueSujet",
    "PondereSelonSujet270",
    "PondereSiLexie265",
    "Pronom113AdmisSelonNombre",
    "PropageMarqueGenreDeterminant",
    "RegleBinaire",
    "TeteAccepteElementIncident",
    "VerifieAdverbeDePhrase1160",
    "VerifieEpitheteDeLexie469",
    "VerifieIncise283",
    "VerifieMarque10Complement",
    "VerifieModeEtDebutDeVerbe",
    "VerifieModeEtSujet469",
    "VerifieModeSansAuxiliaire",
    "VerifieParticipePresentApresConjonction129",
    "VerifieSens1524_1811_1647",
    "VerifieSujetOuFils258",
    "VerifieVerbeFini",
};

// Not written yet: their tests rest on others not given.
const char* const kPasEncore[] = {
    "EstComplementAdverbial57Possible", "EstGroupeSansDeterminantIncise", "Lexie696AvecNombre",
    "MotAdmetDeterminantNumeral",       "MotPrecedentAdmisMarqueB",       "PondereVerbe464SelonSujet",
    "VerifieAdverbeAvecDeterminant",    "VerifieDeterminantPreposition",
};

// The questions of the second part of the rule base, by the names the last
// conditions give them.
const char* const kNomsSecondePartie[] = {
    "AAdverbeGauche23Particulier",
    "AccepteComplement104",
    "AccordSujetVerbePossible",
    "AComplement137Ou248ApresLexie673Ou803",
    "AComplementAdjectival45",
    "AdjectifNonAdmisParTraits",
    "Adverbe1039AvecSuite",
    "Adverbe36Ou37SansTrait1047",
    "AdverbeDevantNom45Trait374",
    "AdverbeTrait1016SansDependants",
    "AdverbeTrait1018AvantLexie813Ou108",
    "AdverbeTrait374NeutreApresVerbe2658",
    "AEpitheteTrait975AvantNombre",
    "AFilsDroit277Trait1290",
    "AIntroducteur421SuiviDeMot",
    "BloqueComplementPostpose",
    "BloqueDependantAdverbial",
    "ComplementLexie277OuAdjectifAvecFils23",
    "EpitheteDetacheePossible",
    "EstAdverbe35Trait2071",
    "EstAdverbeEnMent",
    "EstAdverbeTrait1016",
    "EstAttachementParticulier",
    "EstBloqueApostrophe",
    "EstCategorie367AvecComplement84Trait1290",
    "EstCategorie384IntroduitLexie166",
    "EstCategoriePausable",
    "EstComplementAdverbial278",
    "EstComplementInciseOuIntroduit267",
    "EstComplementTrait1016Ou375Place",
    "EstCoordinationPonderee2126",
    "EstDeterminantDeQuantite",
    "EstDeterminePar960",
    "EstEtreSuiviDeLexie287",
    "EstGroupe270ParticipeAvecFils253Trait1035",
    "EstGroupeTemporel871OuQuantifie",
    "EstHeureIntroduite375",
    "EstIncise1177EnBordDePhrase",
    "EstIntroduitDevantDeterminant1066",
    "EstIntroduitPar8DevantPronom119",
    "EstLexie1137OuLexie1139Simple",
    "EstLexie185SansCooc4OuSans45",
    "EstLexie451Ou450SuiviDeLexie150",
    "EstLexie506OuNombreSuperieurA999",
    "EstLexie519AvecEpithete",
    "EstLexie607ParticipeAvecComplements",
    "EstMarqueFSansTrait1166",
    "EstMiseEnEvidencePossible",
    "EstNegation185Admise",
    "EstNoeud36Ou37FermeSansTrait1040",
    "EstNoeud36Ou37Ou287SansTrait1046",
    "EstNoeudTrait2013OuSujetParticipe",
    "EstNomTrait1204Ou1367AvecComplements",
    "EstPaireLexicaleFigee",
    "EstParticipePresentAdmis",
    "EstQuantifie268Ou52",
    "EstSansDependantTrait1052",
    "EstSegmentPausable",
    "EstSuiviDeComplement189",
    "EstTrait1012DevantComplement1107Seul",
    "EstTrait1451OuSelonHabilete",
    "EstTrait2058OuLexie1156Determine1072",
    "EstTrait375NeutreSuivi",
    "EstVerbeTrait2681SansCooc2",
    "ExclutAdverbeAntepose",
    "ExclutApposition109",
    "ExclutApposition511",
    "ExclutAppositionNominale",
    "ExclutNombreApresNom",
    "ExclutParticipePresent",
    "FinDePhraseAdmise",
    "IntroducteurEstLexie555Ou284AvecFils23",
    "Lexie1128AvecDeterminantSingulier",
    "MotEstLexie696Ou1142",
    "NomCompatibleAvecDependant",
    "NomSemantique1645Determine",
    "NomSens1664SansDependant",
    "NoyauATrait1122Ou1168AvecFils138Lexie475Ou755",
    "NoyauATrait1185Ou1186AvecComplements",
    "NoyauATrait1418AvecFils91",
    "NoyauATrait1419AvecDeterminant1064Ou1074",
    "NoyauATrait1421AvecDeterminant1064Singulier",
    "NoyauATrait191_167_172_197Sans1348",
    "NoyauATrait990Ou981Ou982",
    "NoyauCategorie87OuTrait996OuComplement85Classe634",
    "NoyauDeterminantOuLexie206",
    "NoyauDetermineParTraits1066_1068_1072",
    "NoyauEnDebutAvantPonctuation",
    "NoyauEstLexie185AvecComplement268Cooc4",
    "NoyauEstLexie185Ou922Ou1056Ou1042",
    "NoyauEstLexie286",
    "NoyauEstLexie447DetermineTrait1066",
    "NoyauEstLexie469Singulier",
    "NoyauEstLexie474A567AvecComplement41",
    "NoyauEstNomPropre68ATrait1218",
    "NoyauLexie273AvecComplement405Colle",
    "NoyauNonParticipeATrait1003Ou1002",
    "NoyauTrait2509a2511",
    "PauseExclue",
    "PeutEtreEpitheteDetacheeAvant",
    "PondereComplementNominalDetermine",
    "PondereComplementNominalIntroduit227",
    "PondereComplementNominalSelonTraits191",
    "PronomDemonstratifTrait1437SansDroite",
    "PropositionEstComplete",
    "Refuse424Ou151SansTrait",
    "RefuseAppositionTrait1108",
    "RefuseDeterminantCardinal",
    "RetireMarque80SiAdverbeNegatif",
    "SujetPermetEpithete",
    "TeteAdverbialeCompatible",
    "Trait2537SaufLexies287Et781",
    "Trait374SansDroit",
    "VerbeATraits1280Et1289AvecFils74",
    "VerifieAdverbeDeParticipe",
    "VerifieAdverbeDeVerbe36",
    "VerifieAdverbeEtTete",
    "VerifieAttacheAuVerbe",
    "VerifieAttacheAuVerbeSimple",
    "VerifieAttacheAuVerbeStricte",
    "VerifieAttributParCategorie",
    "VerifieComplementApresVerbeLexie1093",
    "VerifieComplementDeNom",
    "VerifieComplementIntroduitDuNom",
    "VerifieComplementIntroduitParAdverbe",
    "VerifieComplementMisEnEvidence",
    "VerifieDependant18Ou116",
    "VerifieDependant324",
    "VerifieIntroducteurAdverbial",
    "VerifieIsolementApostrophe",
    "VerifieLexie287AvecDeterminant",
    "VerifieNombreComposeAdditif",
    "VerifieNombresComposes",
    "VerifieNomTrait372",
    "VerifiePlaceAdverbe",
    "VerifiePronomComplement",
    "VerifieSujetDevantVerbe",
    "VerifieTrait1030AvecSuite",
    "VerifieVerbeAvecMode",
};

// Not written yet: their lines only sum up tests that are not given.
const char* const kPasEncoreSecondePartie[] = {
    "AccepteAdverbeSelonCategorie",
    "AccepteAppositionTypee",
    "ComplementAvecDeterminantSpecial",
    "DeterminantSpecialDevantNom",
    "ExclutAppositionVerbale",
    "PondereSelonComplementNominalDroit",
    "RefuseAppositionNominale",
    "RefuseAppositionSelonTetes",
    "VerifieAccordIntroducteur",
    "VerifieComplement391DIdentificateur",
    "VerifieComplement636DIdentificateur",
    "VerifiePositionMiseEnEvidence",
    "VerifieSujetEtDependant",
};

// Returns the whole file as one string. A file that cannot be opened gives an empty string rather
// than an error, so a caller that needs the content must test for it, as the tests do with the map
// blocks.
std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    // Copies the buffer in one go, line ends included, which LisCarte and DonneSources then split
    // on.
    s << f.rdbuf();
    return s.str();
}

// The sources once: the header lines at column 0 and the table rows, and
// the map block joined into one line.
struct Sources {
    // Lines kept from the .h and .membres files under engine, in the order of the directory walk,
    // which is unspecified; counting does not depend on it. A line from a .membres file carries a
    // leading '|' so that Compte knows which pattern to apply.
    std::vector<std::string> declarations;
    // Map block of the first part; empty when its opening line was not found.
    std::string carte;
    // Map block of the second part, kept apart so that an entry counts for the part it belongs to.
    std::string carteSecondePartie;
};

// The map block that opens with the line, joined into one line.
std::string LisCarte(const std::string& texte, const char* debut)
{
    // The result is never empty once the opening line has been found, since that line is itself
    // added. An empty result therefore means that no line starts with the given text.
    std::istringstream carte(texte);
    std::string joint;
    bool dedans = false;
    for (std::string l; std::getline(carte, l);) {
        // rfind with position 0 tests for a prefix: the opening line may go on after the given
        // text, but must start at column 0.
        if (l.rfind(debut, 0) == 0) dedans = true;
        if (!dedans) continue;
        // The first line that does not start with "//" ends the block, a blank line included.
        // Inserting one in the middle of the map would hide all the entries below it. The opening
        // line passes this test because both texts given by DonneSources start with "//".
        if (l.rfind("//", 0) != 0) break;
        // Drops the two slashes and puts a space in their place, so that the last word of a line
        // does not merge with the first of the next. A name at the end of one line whose colon
        // opens the next is still found, as the map pattern in Compte accepts several spaces
        // before the colon.
        joint += " " + l.substr(2);
    }
    return joint;
}

// Gives the tests one shared, read-only copy of the sources. Reading them again for each name
// would walk the engine directory hundreds of times.
const Sources& DonneSources()
{
    // The lambda runs once, at the first call, and the static keeps its result. If it throws,
    // nothing is kept and the next call tries again.
    static const Sources sources = [] {
        Sources s;
        // ELVORIN_SOURCES_TEST has to be defined by the build as the path of the source root, the
        // directory that holds engine.
        const fs::path racine = fs::path(ELVORIN_SOURCES_TEST) / "engine";
        // Throws a filesystem_error if the engine directory does not exist, so a wrong root shows
        // up as a failing test and not as an empty list of declarations.
        for (const auto& e : fs::recursive_directory_iterator(racine)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".h" && ext != ".membres") continue;
            std::istringstream lignes(Lis(e.path()));
            for (std::string l; std::getline(lignes, l);) {
                // Keeps what starts at column 0. Indented lines go, and with them class members
                // and the continuation lines of a long declaration, so a free function is seen
                // when its name stands on its unindented first line. Dropping "//" lines also
                // keeps the map out of the declarations: OperationsConditions.h is walked here
                // like any other header, and its entries would otherwise be read along with them.
                if (l.empty() || l[0] == ' ' || l[0] == '#' || l.rfind("//", 0) == 0) continue;
                // A row "X | ..." is stored as "|X | ...", the form that the table pattern in
                // Compte expects.
                s.declarations.push_back((ext == ".membres" ? "|" : "") + l);
            }
        }
        const std::string operations = Lis(racine / "rules/predicates/OperationsConditions.h");
        // The text must match the start of the map's opening line exactly. Rewording that line in
        // the header without changing it here leaves the block empty.
        s.carte = LisCarte(operations, "// Tests, weighing steps and candidate helpers");
        // The two blocks need a line that is not a comment between them. If they touched, the
        // first would run on into the second and its entries would count for both parts.
        s.carteSecondePartie = LisCarte(operations, "// The questions of the second part of the rule base");
        return s;
    }();
    return sources;
}

// The declarations and the lines of one map block that give the name.
int Compte(const std::string& nom, const std::string& c)
{
    // A reference to the static copy, so calling this for each name copies no lines.
    const Sources& s = DonneSources();
    // The space and bar after the name make it fill the whole first cell.
    // "|NoyauEstLexie206DeNiveau1a4SansMarques |" does not match for NoyauEstLexie206DeNiveau1a4,
    // which is only its beginning.
    const std::regex ligneTable("^\\|" + nom + " \\|");
    // Two forms count. A struct or class line matches if it holds no semicolon after the name,
    // which leaves out forward declarations. Otherwise the name must follow a space, '*', '&' or
    // '(' and be followed by '(' or a single '='. So "bool X(int n)", "bool (*X)(int n)" and "auto
    // X = f;" match for X, while "X == 1" does not.
    const std::regex ligneEntete("^(struct|class) " + nom + "\\b[^;]*$|[ *&(]" + nom + "\\)? *(\\(|=[^=])");
    // An entry is the whole name, perhaps followed by a word of letters and dots in parentheses,
    // then ':' or '~'. For X, both "X: ..." and "X (Mot.h): ..." count; a mention of X in running
    // text, followed by a comma or another word, does not.
    const std::regex entreeCarte("(^|[^A-Za-z0-9_])" + nom + "( \\([A-Za-z.]+\\))? *[:~]");
    int n = 0;
    // The plain search comes first because it is much cheaper than a regular expression, and it
    // loses nothing, as both patterns contain the name. It is not enough alone: EstNomPropre68 is
    // also found inside NoyauEstNomPropre68ATrait1218, which the patterns then reject. A line adds
    // at most one to the count, but two overloads on two lines add two.
    for (const std::string& l : s.declarations)
        if (l.find(nom) != std::string::npos &&
            (l[0] == '|' ? std::regex_search(l, ligneTable) : std::regex_search(l, ligneEntete)))
            ++n;
    // Unlike the declarations, the map is one long string, so each match in it is counted. The
    // iterator keeps pointers into the string and to the pattern, and both outlive the loop.
    for (auto it = std::sregex_iterator(c.begin(), c.end(), entreeCarte); it != std::sregex_iterator(); ++it) ++n;
    return n;
}

// Exactly one is asked, so both errors show: 0 for a name that was renamed or removed, 2 or more
// for one that is declared twice, or declared and still listed in the map.
TEST(NomsBaseRegles, EachQuestionResolvesToOneDeclarationOrMapLine)
{
    // Stops here with one clear failure when the block was not found, instead of one failure for
    // each name that lives in the map.
    ASSERT_FALSE(DonneSources().carte.empty());
    // EXPECT goes on after a failure, so one run lists all the names that do not resolve, with the
    // count found for each.
    for (const char* nom : kNoms) EXPECT_EQ(Compte(nom, DonneSources().carte), 1) << nom;
}

// Fails as soon as one of these names gains a declaration or a map entry. The name then belongs in
// kNoms, where the test above asks for exactly one.
TEST(NomsBaseRegles, TheQuestionsNotWrittenYetResolveToNone)
{
    for (const char* nom : kPasEncore) EXPECT_EQ(Compte(nom, DonneSources().carte), 0) << nom;
}

// The same count as for the first part, with the other map block. A name listed under the wrong
// part gives 0 if it has just a map entry, but still passes if it is a declaration, since those
// are not divided by part.
TEST(NomsBaseRegles, EachQuestionOfTheSecondPartResolvesToOneDeclarationOrMapLine)
{
    // Guards against a changed opening line in the header, separately from the first block, since
    // each is found by its own text.
    ASSERT_FALSE(DonneSources().carteSecondePartie.empty());
    for (const char* nom : kNomsSecondePartie) EXPECT_EQ(Compte(nom, DonneSources().carteSecondePartie), 1) << nom;
}

// When one of these names is written, it moves to kNomsSecondePartie in the same change, or this
// test fails.
TEST(NomsBaseRegles, TheQuestionsOfTheSecondPartNotWrittenYetResolveToNone)
{
    for (const char* nom : kPasEncoreSecondePartie) EXPECT_EQ(Compte(nom, DonneSources().carteSecondePartie), 0) << nom;
}

}  // namespace
