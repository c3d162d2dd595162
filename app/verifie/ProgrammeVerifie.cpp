#include "app/verifie/ProgrammeVerifie.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/LecteurTexte.h"
#include "app/verifie/RapportVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/parse/Analyseur.h"

namespace {

constexpr const char* kNom = "elvorin-verifie";
constexpr const char* kUsageOptions = " [--tsv] [--base-regles | --petite-table] [--sans-dico-perso] FICHIER";

std::atomic<std::uint64_t> gBudgetTravailVerifie{0};
std::atomic<bool> gProgression{false};

// The sentences cut ahead of the report: enough to keep every worker busy
// behind a slow sentence, few enough to keep the memory held bounded.
constexpr std::int32_t kPhrasesEnVol = 256;
// The size of a text, in bytes, above which a progress line is shown.
constexpr std::size_t kTailleProgression = 1 << 20;

// 3400 as "3 400".
std::string AvecMilliers(std::int64_t n)
{
    const std::string s = std::to_string(n);
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) r += ' ';
        r += s[i];
    }
    return r;
}

std::string RaisonSysteme(int erreur)
{
    switch (erreur) {
        case ENOENT: return "fichier introuvable";
        case EACCES: return "permission refusée";
        case EISDIR: return "c’est un dossier";
        default: return std::strerror(erreur);
    }
}

// The first words of the sentence at `debut` in the engine's text (at most
// six words or 60 bytes), in UTF-8, its line ends as spaces.
std::string DebutPhrase(const TexteSource& source, std::int32_t debut)
{
    const std::int64_t texteFin = source.Fin();
    std::int64_t fin = debut;
    int mots = 0;
    bool dansMot = false;
    std::string octets;
    while (fin < texteFin && fin - debut < 60) {
        const char c = source.Octet(fin);
        const bool blanc = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blanc && dansMot && ++mots == 6) break;
        dansMot = !blanc;
        octets += c;
        ++fin;
    }
    std::string u = TexteMoteurEnUTF8(octets.data(), octets.size());
    for (char& c : u)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return u + (fin < texteFin ? "…" : "");
}

// The first 30 bytes of the word at `debut` in the engine's text, in UTF-8.
std::string DebutMot(const TexteSource& source, std::int32_t debut)
{
    std::string octets;
    std::int64_t fin = debut;
    while (fin < source.Fin() && fin - debut < 30 &&
           kTableCarsMacRoman[static_cast<unsigned char>(source.Octet(fin))].classe < 7)
        octets += source.Octet(fin++);
    return TexteMoteurEnUTF8(octets.data(), octets.size()) + "…";
}

// The message of a text that cannot be read, on the error output.
void SignaleLecture(TexteSource::Resultat resultat, const TexteSource& source, const std::string& nom,
                    std::ostream& erreurs, const char* programme = kNom)
{
    const char* const kNom = programme;
    switch (resultat) {
        case TexteSource::Resultat::Ok: break;
        case TexteSource::Resultat::UTF8Invalide:
            erreurs << kNom << " : « " << nom << " » n’est pas un texte UTF-8 valide (octet " << source.PositionErreur()
                    << ")\n";
            break;
        case TexteSource::Resultat::TropLong:
            erreurs << kNom << " : « " << nom << " » dépasse " << TexteSource::kMaxCaracteres << " caractères\n";
            break;
        case TexteSource::Resultat::UTF16:
            erreurs << kNom << " : « " << nom
                    << " » est codé en UTF-16 (marque d’ordre des octets) : convertissez-le en UTF-8\n";
            break;
    }
}

// The message of a reading that stopped short (LecteurTexte::EstEnEchec).
void SignaleEchec(const LecteurTexte& lecteur, const TexteSource& source, const std::string& chemin,
                  const std::string& nom, std::ostream& erreurs)
{
    if (lecteur.DonneErreurSysteme() != 0) {
        if (chemin == "-")
            erreurs << kNom << " : impossible de lire l’entrée standard\n";
        else
            erreurs << kNom << " : impossible de lire « " << chemin
                    << " » : " << RaisonSysteme(lecteur.DonneErreurSysteme()) << "\n";
    } else if (lecteur.EstTropLongPourLeMoteur()) {
        erreurs << kNom << " : « " << nom << " » est trop long pour être vérifié d’un coup\n";
    } else {
        SignaleLecture(lecteur.DonneResultat(), source, nom, erreurs);
    }
}

// The count of the control characters read as spaces.
void SignaleControles(std::int64_t nombre, const std::string& nom, std::ostream& erreurs)
{
    if (nombre > 0)
        erreurs << kNom << " : " << nom << " : " << nombre
                << (nombre > 1 ? " caractères de contrôle remplacés par des espaces\n"
                               : " caractère de contrôle remplacé par une espace\n");
}

// What identifies the state of a file read: its size and its time of last
// change.
struct EtatFichier {
    std::int64_t taille = -1;
    std::int64_t secondes = 0;
    std::int64_t nanosecondes = 0;
    bool operator==(const EtatFichier&) const = default;
};

EtatFichier DonneEtatFichier(std::FILE* f)
{
    struct stat etat {};
    if (f == nullptr || ::fstat(::fileno(f), &etat) != 0) return {};
    return {static_cast<std::int64_t>(etat.st_size), static_cast<std::int64_t>(etat.st_mtim.tv_sec),
            static_cast<std::int64_t>(etat.st_mtim.tv_nsec)};
}

// Where the check of a text read short stopped: the first sentence not
// checked (from 1) and the line where the text read ends.
void SignaleNonVerifie(const TexteSource& source, const std::string& nom, std::int64_t phrasesVerifiees,
                       std::ostream& erreurs)
{
    erreurs << kNom << " : « " << nom << " » n’est pas vérifié à partir de la phrase " << (phrasesVerifiees + 1)
            << " (ligne " << source.LigneDeCaractere(source.NombreCaracteres()) << ")\n";
}

}  // namespace

std::string TexteMoteurEnUTF8(const char* texte, std::size_t longueur)
{
    UniChaine u(texte, UniChaine::kCodageMacRoman, static_cast<int>(longueur));
    u.ConvertisEspacesAnalyseur();
    return u.PreteCString(UniChaine::kCodageUTF8);
}

void MetsProgressionVerifie(bool active)
{
    gProgression.store(active, std::memory_order_release);
}

void MetsBudgetTravailVerifie(std::uint64_t etapes)
{
    gBudgetTravailVerifie.store(etapes, std::memory_order_release);
}

std::string UsageVerifie()
{
    // The table the program parses with unless told otherwise is the
    // application's (kBaseReglesApplication); the option that names it is
    // accepted and changes nothing.
    const char* const options =
        kBaseReglesApplication
            ? "  --base-regles  sans effet (accepté) : la base de règles complète est l’analyse par défaut\n"
              "  --petite-table analyse avec la petite table de règles intégrée, pour comparaison seulement\n"
            : "  --base-regles  analyse avec la base de règles complète plutôt qu’avec la petite table\n"
              "                 de règles intégrée\n"
              "  --petite-table sans effet (accepté) : la petite table de règles intégrée est l’analyse\n"
              "                 par défaut\n";
    // Appended piece by piece: g++ 12, optimising across files, takes the
    // chain of + on long literals for a copy into the string's inline
    // buffer and warns (a false -Wstringop-overflow).
    std::string texte = "usage : ";
    texte += kNom;
    texte += kUsageOptions;
    texte +=
        "\nVérifie un texte français en UTF-8 (« - » : l’entrée standard) et signale ce que le moteur y trouve.\n"
        "\n"
        "  --tsv          une ligne par mot signalé, champs séparés par des tabulations (pour les outils)\n";
    texte += options;
    texte +=
        "  --sans-dico-perso\n"
        "                 vérifie sans le dictionnaire personnel (sinon ses mots sont lus, jamais modifiés,\n"
        "                 dans « Dico perso v2 » du dossier de données de l’utilisateur, $XDG_DATA_HOME)\n";
    texte +=
        "  -h, --help     affiche cette aide\n"
        "\n"
        "Codes de sortie :\n"
        "  0  aucune détection\n"
        "  1  au moins une détection\n"
        "  2  usage incorrect, fichier illisible ou lexique absent\n"
        "\n"
        "Variables d’environnement :\n"
        "  ELVORIN_DATA  dossier du lexique compilé (sinon celui placé à côté du programme\n"
        "                ou celui de la compilation qui l’a produit)\n";
    return texte;
}

std::string DossierDonneesDuProgramme(const std::string& relatifAuProgramme)
{
    const char* env = std::getenv("ELVORIN_DATA");
    if (env != nullptr && *env != 0) return env;
    std::error_code ec;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return relatifAuProgramme;
    const std::filesystem::path dossier = programme.parent_path();
    if (std::filesystem::is_regular_file(dossier / "data" / "Zaduzodu.psi", ec)) return (dossier / "data").string();
    return (dossier / relatifAuProgramme).lexically_normal().string();
}

int ExecuteVerifie(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                   std::ostream& erreurs, std::istream* entree)
{
    const std::string usage = std::string("usage : ") + kNom + kUsageOptions + " (" + kNom + " --help pour l’aide)\n";
    bool tsv = false;
    bool baseRegles = kBaseReglesApplication;
    bool sansDicoPerso = false;
    const char* fichier = nullptr;
    bool finOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] != nullptr ? argv[i] : "";
        if (!finOptions && (a == "-h" || a == "--help")) {
            sortie << UsageVerifie();
            return kSortieOk;
        }
        if (!finOptions && a == "--tsv") {
            tsv = true;
        } else if (!finOptions && (a == "--base-regles" || a == "--petite-table")) {
            baseRegles = a == "--base-regles";
        } else if (!finOptions && a == "--sans-dico-perso") {
            sansDicoPerso = true;
        } else if (!finOptions && a == "--") {
            finOptions = true;
        } else if (!finOptions && a.size() > 1 && a[0] == '-') {
            erreurs << kNom << " : option inconnue « " << a << " »\n" << usage;
            return kSortieUsage;
        } else if (fichier == nullptr && !a.empty()) {
            fichier = argv[i];
        } else {
            erreurs << usage;
            return kSortieUsage;
        }
    }
    if (fichier == nullptr) {
        erreurs << usage;
        return kSortieUsage;
    }
    const std::string chemin = fichier;
    const bool standard = chemin == "-";
    const std::string nom = standard ? "(entrée standard)" : chemin;
    // The text is read block after block as the check goes.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(nullptr, &std::fclose);
    bool relu = false;
    TexteSource source;
    if (!standard) {
        std::error_code ec;
        if (std::filesystem::is_directory(chemin, ec)) {
            erreurs << kNom << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(EISDIR) << "\n";
            return kSortieEchec;
        }
        f.reset(std::fopen(chemin.c_str(), "rb"));
        if (!f) {
            erreurs << kNom << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(errno) << "\n";
            return kSortieEchec;
        }
        relu = std::filesystem::is_regular_file(chemin, ec);
    }
    // A file read twice must be the same file at the end of the check as
    // when it was first read: its state is taken before the first pass.
    const EtatFichier etatDebut = relu ? DonneEtatFichier(f.get()) : EtatFichier{};
    // The analysis budget counted in work for the whole check, set before
    // the engine starts (which then spends no time timing the machine), the
    // budget set before given back after.
    struct BudgetTravail {
        std::uint64_t precedent = Analyseur::DonneBudgetTravail();
        BudgetTravail()
        {
            const std::uint64_t etapes = gBudgetTravailVerifie.load(std::memory_order_acquire);
            Analyseur::MetsBudgetTravail(etapes != 0 ? etapes : kBudgetTravailVerifie);
        }
        ~BudgetTravail() { Analyseur::MetsBudgetTravail(precedent); }
    } budget;
    // A file that can be read twice is first read through once, unkept, on
    // a thread of its own, while the engine starts and the first sentences
    // are analysed; nothing is reported before it ends, so that a bad byte
    // anywhere is said before anything else, and the count of its control
    // characters first, as for a text read whole.
    TexteSource passe;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fPasse(nullptr, &std::fclose);
    int erreurPasse = 0;
    TexteSource::Resultat resultatPasse = TexteSource::Resultat::Ok;
    std::int64_t taille = 0;
    if (relu) {
        fPasse.reset(std::fopen(chemin.c_str(), "rb"));
        if (!fPasse) {
            erreurs << kNom << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(errno) << "\n";
            return kSortieEchec;
        }
        std::error_code ec;
        taille = static_cast<std::int64_t>(std::filesystem::file_size(chemin, ec));
    }
    std::jthread filPasse;
    if (relu) {
        filPasse = std::jthread([&] {
            passe.Commence(true);
            std::string bloc(LecteurTexte::kTailleBloc, '\0');
            std::size_t n;
            while ((n = std::fread(bloc.data(), 1, bloc.size(), fPasse.get())) > 0)
                if (passe.Ajoute(std::string_view(bloc.data(), n)) != TexteSource::Resultat::Ok) break;
            if (std::ferror(fPasse.get()))
                erreurPasse = errno != 0 ? errno : EIO;
            else
                resultatPasse = passe.Termine();
        });
    }
    // Whether the first pass found the file fit to check, waited for once;
    // when it did not, its message is said (once).
    int etatPasse = relu ? -1 : 1;  // -1: not known yet
    const auto passeBonne = [&] {
        if (etatPasse < 0) {
            filPasse.join();
            etatPasse = 0;
            if (erreurPasse != 0) {
                erreurs << kNom << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(erreurPasse)
                        << "\n";
            } else if (resultatPasse != TexteSource::Resultat::Ok) {
                SignaleLecture(resultatPasse, passe, nom, erreurs);
            } else if (passe.NombreCaracteres() > static_cast<std::int64_t>(INT32_MAX)) {
                erreurs << kNom << " : « " << nom << " » est trop long pour être vérifié d’un coup\n";
            } else {
                etatPasse = 1;
                taille = passe.OctetsLus();
                SignaleControles(passe.NombreControles(), nom, erreurs);
            }
        }
        return etatPasse == 1;
    };
    // The lexicon is looked for before the engine starts: a failed start
    // would leave the process's engine set up on an empty folder.
    const auto demarre = [&] {
        if (!std::filesystem::is_regular_file(dossierDonnees + "/Zaduzodu.psi")) return false;
        // The person's own words, read before any analyser opens its
        // lexicon; the check never changes their file.
        if (!sansDicoPerso) DicoUsagerDisque::InstalleEnLectureSeule();
        return DemarreMoteur(dossierDonnees, baseRegles);
    };
    // A file read twice: the engine starts at once, beside the first pass.
    int lexique = relu ? (demarre() ? 1 : 0) : -1;  // -1: not looked for yet
    std::unique_ptr<LecteurTexte> lecteur;
    if (f)
        lecteur = std::make_unique<LecteurTexte>(f.get(), source);
    else if (entree != nullptr)
        lecteur = std::make_unique<LecteurTexte>(*entree, source);
    else
        lecteur = std::make_unique<LecteurTexte>(STDIN_FILENO, source);
    // The text's start: an empty text ends here, and a text bad in its
    // first block is said before the lexicon is looked for.
    while (source.Texte().empty() && lecteur->LisSuite()) {
    }
    if (lecteur->EstEnEchec()) {
        if (passeBonne()) SignaleEchec(*lecteur, source, chemin, nom, erreurs);
        return kSortieEchec;
    }
    if (source.Texte().empty()) {
        if (!passeBonne()) return kSortieEchec;
        if (!relu) SignaleControles(source.NombreControles(), nom, erreurs);
        return kSortieOk;
    }

    if (lexique < 0) lexique = demarre() ? 1 : 0;
    if (lexique == 0) {
        if (!passeBonne()) return kSortieEchec;
        // A lexicon there that could not be opened: its damaged file said.
        if (!RaisonLexiqueFerme().empty()) {
            erreurs << kNom << " : le lexique de « " << dossierDonnees << " » ne s’ouvre pas : " << RaisonLexiqueFerme()
                    << "\n";
            return kSortieEchec;
        }
        erreurs << kNom << " : aucun lexique dans « " << dossierDonnees
                << " » (compilez-le avec scripts/test ou donnez son dossier dans ELVORIN_DATA)\n";
        return kSortieEchec;
    }
    std::unique_ptr<CtrlCorrSimple> ctrl;
    try {
        ctrl = std::make_unique<CtrlCorrSimple>();
    } catch (const std::exception&) {
        if (!passeBonne()) return kSortieEchec;
        const std::string raison = DonneRaisonDonneesZaduzodu();
        erreurs << kNom << " : le lexique de « " << dossierDonnees << " » ne s’ouvre pas"
                << (raison.empty() ? "" : " : ") << raison << "\n";
        return kSortieEchec;
    }
    // What is said before the first report, once the first pass is done:
    // its count of control characters, then what the lexicon lacks.
    bool preambuleDit = false;
    const auto preambule = [&] {
        if (preambuleDit) return etatPasse == 1;
        preambuleDit = true;
        if (!passeBonne()) return false;
        // A lexicon compiled without word frequencies reads every word as
        // infrequent: said once.
        if (const DonneesZaduzodu* donnees = DonneDonneesChargees();
            donnees != nullptr && !donnees->DonneTables().AClasses()) {
            erreurs << kNom << " : les fréquences des mots manquent au lexique de « " << dossierDonnees
                    << " » (compilé avec ELVORIN_SANS_FREQUENCES=ON) : chaque mot y compte comme rare et la "
                       "vérification est plus lente\n";
        }
        // A lexicon compiled without the cities (no notice of their package
        // beside it) knows no town as a place: said once.
        if (!std::filesystem::is_regular_file(dossierDonnees + "/Zaduzodu.villes.notice")) {
            erreurs << kNom << " : les villes manquent au lexique de « " << dossierDonnees
                    << " » (compilé avec ELVORIN_SANS_VILLES=ON) : leurs noms n’y sont pas des lieux et les "
                       "prépositions de lieu devant eux ne sont pas vérifiées\n";
        }
        return true;
    };
    // The report goes out sentence after sentence, in text order, as soon as
    // the first ones not reported are done; the cells reported go with their
    // readings, and the text before them. A report that can no longer be
    // written ends the check.
    const bool progression = gProgression.load(std::memory_order_acquire) &&
                             (!relu || taille > static_cast<std::int64_t>(kTailleProgression));
    std::int64_t nbDetections = 0;
    std::int64_t nbPhrases = 0;
    std::size_t notes = 0;
    std::size_t notesMots = 0;
    std::size_t notesMarques = 0;
    const auto rapporte = [&](const std::vector<Souligne*>& soulignes, std::int32_t nb, std::int32_t position) {
        if (!preambule()) {
            ctrl->ArreteFlux();
            return;
        }
        // The notes of the sentences cut and of the words too long, in text
        // order, before the findings of their sentences.
        // The sentences too long, the words too long, the sentences with
        // too many marks open.
        const std::vector<std::int32_t>* const listes[] = {&ctrl->DonnePhrasesCoupees(), &ctrl->DonneMotsTropLongs(),
                                                           &ctrl->DonnePhrasesMarquesIgnorees()};
        std::size_t* const lues[] = {&notes, &notesMots, &notesMarques};
        for (;;) {
            int liste = -1;
            for (int l = 0; l < 3; ++l) {
                const std::vector<std::int32_t>& v = *listes[l];
                if (*lues[l] >= v.size() || v[*lues[l]] >= position) continue;
                if (liste < 0 || v[*lues[l]] < (*listes[liste])[*lues[liste]]) liste = l;
            }
            if (liste < 0) break;
            const std::int32_t debut = (*listes[liste])[(*lues[liste])++];
            const std::int64_t caractere = source.CaractereDeOctet(static_cast<std::size_t>(debut));
            erreurs << (progression ? "\r\x1B[K" : "") << kNom << " : " << nom << ":"
                    << source.LigneDeCaractere(caractere) << ":" << source.ColonneDeCaractere(caractere);
            if (liste == 0)
                erreurs << " : phrase trop longue pour l’analyse grammaticale (« " << DebutPhrase(source, debut)
                        << " »)\n";
            else if (liste == 1)
                erreurs << " : mot trop long pour l’analyse (« " << DebutMot(source, debut) << " »)\n";
            else
                erreurs << " : trop de parenthèses ou de guillemets ouverts, les suivants sont lus comme de "
                           "simples signes (« "
                        << DebutPhrase(source, debut) << " »)\n";
        }
        nbDetections += tsv ? EcrisRapport(soulignes, source, sortie)
                            : EcrisRapportLisible(soulignes, source, nom, nbDetections, sortie);
        sortie.flush();
        if (!sortie) {
            ctrl->ArreteFlux();
            return;
        }
        nbPhrases += nb;
        if (progression && (relu || source.OctetsLus() > static_cast<std::int64_t>(kTailleProgression))) {
            erreurs << "\r\x1B[K";
            if (relu) erreurs << (source.OctetsLus() * 100 / std::max<std::int64_t>(taille, 1)) << " % — ";
            erreurs << AvecMilliers(nbPhrases) << " phrases" << std::flush;
        }
    };
    ctrl->CorrigeEnFlux(*lecteur, kPhrasesEnVol, rapporte);
    if (progression) erreurs << "\r\x1B[K" << std::flush;
    if (!preambule()) return kSortieEchec;
    if (!sortie) {
        erreurs << kNom << " : écriture impossible sur la sortie\n";
        return kSortieEchec;
    }
    // The sentences whose analysis stopped at the budget, said once.
    if (const std::int64_t epuisees = ctrl->DonneNbPhrasesBudgetEpuise(); epuisees > 0)
        erreurs << kNom << " : " << nom << " : " << AvecMilliers(epuisees)
                << (epuisees > 1 ? " phrases ont atteint le budget d’analyse (analyse partielle)\n"
                                 : " phrase a atteint le budget d’analyse (analyse partielle)\n");
    if (lecteur->EstEnEchec()) {
        // Read short (standard input, or a file changed under the check):
        // what was read is reported, then why the rest was not, and from
        // where.
        sortie.flush();
        SignaleEchec(*lecteur, source, chemin, nom, erreurs);
        if (lecteur->DonneErreurSysteme() != 0) SignaleNonVerifie(source, nom, nbPhrases, erreurs);
        return kSortieEchec;
    }
    // A file that changed while it was read (another size or time of change
    // than at the start, or other bytes than the first pass read): what was
    // read is reported, and that the rest is not checked.
    if (relu && (DonneEtatFichier(f.get()) != etatDebut || source.OctetsLus() != taille)) {
        sortie.flush();
        erreurs << kNom << " : « " << nom << " » a changé pendant la vérification\n";
        SignaleNonVerifie(source, nom, nbPhrases, erreurs);
        return kSortieEchec;
    }
    if (!relu) SignaleControles(source.NombreControles(), nom, erreurs);
    // The characters the engine could not read (Cyrillic, Greek, Chinese,
    // emoji...): each stood for by a sign, the words around them checked.
    if (const std::int64_t hors = source.NombreSansEquivalent(); hors > 0)
        erreurs << kNom << " : " << nom << " : " << AvecMilliers(hors)
                << (hors > 1 ? " caractères hors du jeu du correcteur (non vérifiés)\n"
                             : " caractère hors du jeu du correcteur (non vérifié)\n");
    // The words read without a check (letters and digits mixed).
    if (const std::int64_t nonVerifies = ctrl->DonneNbMotsNonVerifies(); nonVerifies > 0)
        erreurs << kNom << " : " << nom << " : " << AvecMilliers(nonVerifies)
                << (nonVerifies > 1 ? " mots non vérifiés (lettres et chiffres mêlés)\n"
                                    : " mot non vérifié (lettres et chiffres mêlés)\n");
    const auto motsTropLongs = static_cast<std::int64_t>(ctrl->DonneMotsTropLongs().size());
    if (!tsv)
        EcrisBilanLisible(nbDetections, nbPhrases, sortie, motsTropLongs);
    else if (motsTropLongs > 0)
        erreurs << kNom << " : " << nom << " : " << motsTropLongs
                << (motsTropLongs > 1 ? " mots trop longs pour l’analyse\n" : " mot trop long pour l’analyse\n");
    sortie.flush();
    if (!sortie) {
        erreurs << kNom << " : écriture impossible sur la sortie\n";
        return kSortieEchec;
    }
    return nbDetections > 0 ? kSortieDetections : kSortieOk;
}

bool LisTexteAVerifier(const char* programme, const std::string& chemin, std::string& utf8, std::ostream& erreurs,
                       bool* pasUtf8)
{
    if (pasUtf8 != nullptr) *pasUtf8 = false;
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec)) {
        erreurs << programme << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(EISDIR) << "\n";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "rb"), &std::fclose);
    if (!f) {
        erreurs << programme << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(errno) << "\n";
        return false;
    }
    std::string octets;
    char bloc[65536];
    size_t n;
    while ((n = std::fread(bloc, 1, sizeof bloc, f.get())) > 0) octets.append(bloc, n);
    if (std::ferror(f.get())) {
        erreurs << programme << " : impossible de lire « " << chemin << " » : " << RaisonSysteme(errno) << "\n";
        return false;
    }
    TexteSource source;
    source.Commence(true);
    TexteSource::Resultat r = source.Ajoute(octets);
    if (r == TexteSource::Resultat::Ok) r = source.Termine();
    if (r == TexteSource::Resultat::UTF8Invalide && pasUtf8 != nullptr) {
        *pasUtf8 = true;
        return false;
    }
    if (r != TexteSource::Resultat::Ok) {
        SignaleLecture(r, source, chemin, erreurs, programme);
        return false;
    }
    // The byte-order mark is no character of the text.
    if (octets.rfind("\xEF\xBB\xBF", 0) == 0) octets.erase(0, 3);
    utf8 = std::move(octets);
    return true;
}
