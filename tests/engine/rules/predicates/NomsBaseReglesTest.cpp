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

std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The sources once: the header lines at column 0 and the table rows, and
// the map block joined into one line.
struct Sources {
    std::vector<std::string> declarations;
    std::string carte;
};

const Sources& DonneSources()
{
    static const Sources sources = [] {
        Sources s;
        const fs::path racine = fs::path(ELVORIN_SOURCES_TEST) / "engine";
        for (const auto& e : fs::recursive_directory_iterator(racine)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".h" && ext != ".membres") continue;
            std::istringstream lignes(Lis(e.path()));
            for (std::string l; std::getline(lignes, l);) {
                if (l.empty() || l[0] == ' ' || l[0] == '#' || l.rfind("//", 0) == 0) continue;
                s.declarations.push_back((ext == ".membres" ? "|" : "") + l);
            }
        }
        std::istringstream carte(Lis(racine / "rules/predicates/OperationsConditions.h"));
        bool dedans = false;
        for (std::string l; std::getline(carte, l);) {
            if (l.rfind("// Tests, weighing steps and candidate helpers", 0) == 0) dedans = true;
            if (!dedans) continue;
            if (l.rfind("//", 0) != 0) break;
            s.carte += " " + l.substr(2);
        }
        return s;
    }();
    return sources;
}

// The declarations and map lines that give the name.
int Compte(const std::string& nom)
{
    const Sources& s = DonneSources();
    const std::regex ligneTable("^\\|" + nom + " \\|");
    const std::regex ligneEntete("^(struct|class) " + nom + "\\b[^;]*$|[ *&(]" + nom + "\\)? *(\\(|=[^=])");
    const std::regex entreeCarte("(^|[^A-Za-z0-9_])" + nom + "( \\([A-Za-z.]+\\))? *[:~]");
    int n = 0;
    for (const std::string& l : s.declarations)
        if (l.find(nom) != std::string::npos &&
            (l[0] == '|' ? std::regex_search(l, ligneTable) : std::regex_search(l, ligneEntete)))
            ++n;
    const std::string& c = s.carte;
    for (auto it = std::sregex_iterator(c.begin(), c.end(), entreeCarte); it != std::sregex_iterator(); ++it) ++n;
    return n;
}

TEST(NomsBaseRegles, EachQuestionResolvesToOneDeclarationOrMapLine)
{
    ASSERT_FALSE(DonneSources().carte.empty());
    for (const char* nom : kNoms) EXPECT_EQ(Compte(nom), 1) << nom;
}

TEST(NomsBaseRegles, TheQuestionsNotWrittenYetResolveToNone)
{
    for (const char* nom : kPasEncore) EXPECT_EQ(Compte(nom), 0) << nom;
}

}  // namespace
