#include "app/verifie/ProgrammeVerifie.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/RapportVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/parse/Analyseur.h"

namespace {

constexpr const char* kNom = "elvorin-verifie";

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
    std::string s = std::to_string(n);
    for (auto i = static_cast<std::ptrdiff_t>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), " ");
    return s;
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

// The whole file in `octets`; false with `raison` set when it cannot be read.
bool LisFichier(const std::string& chemin, std::string& octets, std::string& raison)
{
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec)) {
        raison = RaisonSysteme(EISDIR);
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "rb"), &std::fclose);
    if (!f) {
        raison = RaisonSysteme(errno);
        return false;
    }
    char tampon[65536];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f.get())) > 0) octets.append(tampon, n);
    if (std::ferror(f.get())) {
        raison = RaisonSysteme(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

// The first words of the sentence at `debut` in the engine's text (at most
// six words or 60 bytes), in UTF-8, its line ends as spaces.
std::string DebutPhrase(const TexteSource& source, std::int32_t debut)
{
    const std::string& texte = source.Texte();
    std::size_t fin = static_cast<std::size_t>(debut);
    int mots = 0;
    bool dansMot = false;
    while (fin < texte.size() && fin - static_cast<std::size_t>(debut) < 60) {
        const bool blanc = texte[fin] == ' ' || texte[fin] == '\n' || texte[fin] == '\r' || texte[fin] == '\t';
        if (blanc && dansMot && ++mots == 6) break;
        dansMot = !blanc;
        ++fin;
    }
    std::string u = TexteMoteurEnUTF8(texte.data() + debut, fin - static_cast<std::size_t>(debut));
    for (char& c : u)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return u + (fin < texte.size() ? "…" : "");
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
    return std::string("usage : ") + kNom +
           " [--tsv] [--base-regles] FICHIER\n"
           "Vérifie un texte français en UTF-8 (« - » : l’entrée standard) et signale ce que le moteur y trouve.\n"
           "\n"
           "  --tsv          une ligne par mot signalé, champs séparés par des tabulations (pour les outils)\n"
           "  --base-regles  analyse avec la base de règles complète, qui n’attache encore ni sujet ni\n"
           "                 complément d’objet, plutôt qu’avec la petite table de règles intégrée\n"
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
}

int ExecuteVerifie(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                   std::ostream& erreurs, std::istream* entree)
{
    const std::string usage =
        std::string("usage : ") + kNom + " [--tsv] [--base-regles] FICHIER (" + kNom + " --help pour l’aide)\n";
    bool tsv = false;
    bool baseRegles = kBaseReglesApplication;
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
        } else if (!finOptions && a == "--base-regles") {
            baseRegles = true;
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
    std::string octets;
    std::string raison;
    if (standard) {
        std::istream& in = entree != nullptr ? *entree : std::cin;
        octets.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) {
            erreurs << kNom << " : impossible de lire l’entrée standard\n";
            return kSortieEchec;
        }
    } else if (!LisFichier(chemin, octets, raison)) {
        erreurs << kNom << " : impossible de lire « " << chemin << " » : " << raison << "\n";
        return kSortieEchec;
    }
    TexteSource source;
    switch (source.LisOctets(octets)) {
        case TexteSource::Resultat::Ok: break;
        case TexteSource::Resultat::UTF8Invalide:
            erreurs << kNom << " : « " << nom << " » n’est pas un texte UTF-8 valide (octet " << source.PositionErreur()
                    << ")\n";
            return kSortieEchec;
        case TexteSource::Resultat::TropLong:
            erreurs << kNom << " : « " << nom << " » dépasse " << TexteSource::kMaxCaracteres << " caractères\n";
            return kSortieEchec;
        case TexteSource::Resultat::UTF16:
            erreurs << kNom << " : « " << nom
                    << " » est codé en UTF-16 (marque d’ordre des octets) : convertissez-le en UTF-8\n";
            return kSortieEchec;
    }
    octets.clear();
    octets.shrink_to_fit();
    if (source.NombreControles() > 0)
        erreurs << kNom << " : " << nom << " : " << source.NombreControles()
                << (source.NombreControles() > 1 ? " caractères de contrôle remplacés par des espaces\n"
                                                 : " caractère de contrôle remplacé par une espace\n");
    if (source.Texte().empty()) return kSortieOk;
    if (source.Texte().size() > static_cast<std::size_t>(INT32_MAX)) {
        erreurs << kNom << " : « " << nom << " » est trop long pour être vérifié d’un coup\n";
        return kSortieEchec;
    }

    // The lexicon is looked for before the engine starts: a failed start
    // would leave the process's engine set up on an empty folder.
    if (!std::filesystem::is_regular_file(dossierDonnees + "/Zaduzodu.psi") ||
        !DemarreMoteur(dossierDonnees, baseRegles)) {
        erreurs << kNom << " : aucun lexique dans « " << dossierDonnees
                << " » (compilez-le avec scripts/test ou donnez son dossier dans ELVORIN_DATA)\n";
        return kSortieEchec;
    }
    std::unique_ptr<CtrlCorrSimple> ctrl;
    try {
        ctrl = std::make_unique<CtrlCorrSimple>();
    } catch (const std::exception&) {
        erreurs << kNom << " : le lexique de « " << dossierDonnees << " » ne s’ouvre pas\n";
        return kSortieEchec;
    }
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
    // The analysis budget counted in work for the whole check, the budget
    // set before given back after.
    struct BudgetTravail {
        std::uint64_t precedent = Analyseur::DonneBudgetTravail();
        BudgetTravail()
        {
            const std::uint64_t etapes = gBudgetTravailVerifie.load(std::memory_order_acquire);
            Analyseur::MetsBudgetTravail(etapes != 0 ? etapes : kBudgetTravailVerifie);
        }
        ~BudgetTravail() { Analyseur::MetsBudgetTravail(precedent); }
    } budget;
    // The report goes out sentence after sentence, in text order, as soon as
    // the first ones not reported are done; the cells reported go with their
    // readings.
    const std::string& texte = source.Texte();
    const bool progression = gProgression.load(std::memory_order_acquire) && texte.size() > kTailleProgression;
    std::int64_t nbDetections = 0;
    std::int64_t nbPhrases = 0;
    std::size_t notes = 0;
    const auto rapporte = [&](const std::vector<Souligne*>& soulignes, std::int32_t nb, std::int32_t position) {
        const std::vector<std::int32_t>& coupees = ctrl->DonnePhrasesCoupees();
        for (; notes < coupees.size() && coupees[notes] < position; ++notes) {
            const std::int32_t debut = coupees[notes];
            const std::int64_t caractere = source.CaractereDeOctet(static_cast<std::size_t>(debut));
            erreurs << (progression ? "\r\x1B[K" : "") << kNom << " : " << nom << ":"
                    << source.LigneDeCaractere(caractere) << ":" << source.ColonneDeCaractere(caractere)
                    << " : phrase trop longue pour l’analyse grammaticale (« " << DebutPhrase(source, debut) << " »)\n";
        }
        nbDetections += tsv ? EcrisRapport(soulignes, source, sortie)
                            : EcrisRapportLisible(soulignes, source, nom, nbDetections, sortie);
        sortie.flush();
        nbPhrases += nb;
        if (progression) {
            erreurs << "\r\x1B[K" << (static_cast<std::uint64_t>(position) * 100 / texte.size()) << " % — "
                    << AvecMilliers(nbPhrases) << " phrases" << std::flush;
        }
    };
    ctrl->CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), kPhrasesEnVol, rapporte);
    if (progression) erreurs << "\r\x1B[K" << std::flush;
    // The sentences whose analysis stopped at the budget, said once.
    if (const std::int64_t epuisees = ctrl->DonneNbPhrasesBudgetEpuise(); epuisees > 0)
        erreurs << kNom << " : " << nom << " : " << AvecMilliers(epuisees)
                << (epuisees > 1 ? " phrases ont atteint le budget d’analyse (analyse partielle)\n"
                                 : " phrase a atteint le budget d’analyse (analyse partielle)\n");
    if (!tsv) EcrisBilanLisible(nbDetections, nbPhrases, sortie);
    sortie.flush();
    if (!sortie) {
        erreurs << kNom << " : écriture impossible sur la sortie\n";
        return kSortieEchec;
    }
    return nbDetections > 0 ? kSortieDetections : kSortieOk;
}
