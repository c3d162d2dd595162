/*
 * Runs the corpus tool's command line: it reads a file of sentences, one a line, starts the
 * engine, and writes tab-separated records for one of four modes. ExecuteCorpus checks the
 * arguments, loads the sentences and only then starts the engine, which every mode needs. Portee
 * and Coupures share AnalyseParPhrase, which parses all sentences as one text and hands each
 * cell's result back under its sentence's index; Erreurs works through InjecteurErreurs instead.
 * Sentence numbers count the non-empty lines from 0. The exit code is 0 on success and 2 on any
 * failure, a failed write included.
 */
#include "app/corpus/ProgrammeCorpus.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/corpus/ClassesDetections.h"
#include "app/corpus/CoupuresAnalyse.h"
#include "app/corpus/InjecteurErreurs.h"
#include "app/corpus/PorteeAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/AppuisDetections.h"
#include "engine/parse/ChoixHomophones.h"

namespace {

constexpr const char* kNom = "elvorin-corpus";

std::string Usage()
{
    return std::string("usage : ") + kNom +
           " erreurs [--graine N] [--par-famille N] FICHIER\n"
           "       " +
           kNom + " portee [--base-regles | --petite-table] [--couvertures] [--arbres] [--retenues] FICHIER\n" +
           "       " + kNom + " coupures [--base-regles | --petite-table] [--detail] FICHIER\n" + "       " + kNom +
           " classes [--base-regles | --petite-table] FICHIER\n";
}

// The whole text must be digits: from_chars stops at the first other character, so "12x" fails on
// the end test although `valeur` already holds 12. A sign, a space or a number too large for 64
// bits fails too, which is why callers must not use `valeur` after a false.
bool LisEntier(std::string_view texte, std::uint64_t& valeur)
{
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return ec == std::errc() && fin == texte.data() + texte.size() && !texte.empty();
}

// The non-empty lines of the file (a final carriage return dropped); false
// when it cannot be read or is not UTF-8.
bool LisPhrases(const std::string& chemin, std::vector<std::string>& phrases, std::ostream& erreurs)
{
    std::error_code ec;
    std::ifstream f(chemin, std::ios::binary);
    // On some systems a directory opens as a stream and fails only when read, which would look
    // like an empty file; hence the separate test. The `ec` overload keeps a path that cannot be
    // examined from throwing.
    if (std::filesystem::is_directory(chemin, ec) || !f) {
        erreurs << kNom << " : impossible de lire « " << chemin << " »\n";
        return false;
    }
    std::string ligne;
    while (std::getline(f, ligne)) {
        // getline removes only the line feed, so a CRLF file leaves a carriage return here. It
        // goes before the empty test, so that a blank CRLF line is skipped as well and takes no
        // sentence number.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty()) continue;
        TexteSource essai;
        // Checking line by line refuses the file before the engine is started, with a message that
        // points near the bad text.
        if (essai.LisOctets(ligne) != TexteSource::Resultat::Ok) {
            erreurs << kNom << " : « " << chemin << " » n’est pas un texte UTF-8 valide (ligne " << phrases.size() + 1
                    << ")\n";
            return false;
        }
        phrases.push_back(ligne);
    }
    return true;
}

// Tabs and line ends would break a record: they become spaces.
std::string SansTabulations(std::string texte)
{
    // One byte replaces one byte, so lengths and character positions in the sentence stay as they
    // were.
    std::replace_if(
        texte.begin(), texte.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return texte;
}

int Erreurs(const std::vector<std::string>& phrases, std::uint64_t graine, int parFamille, std::ostream& sortie,
            std::ostream& erreurs)
{
    std::unique_ptr<InjecteurErreurs> injecteur;
    try {
        injecteur = std::make_unique<InjecteurErreurs>();
    } catch (const std::exception&) {
        erreurs << kNom << " : l’analyseur lexical ne démarre pas sur ce lexique\n";
        return 2;
    }
    std::vector<ErreurInjectee> candidats;
    // A full pass of its own: the candidates of the first sentence may need a determiner form that
    // only the last one shows. Both passes clean the sentence in the same way, so they read the
    // same text.
    for (const std::string& phrase : phrases) injecteur->ApprendsDeterminants(SansTabulations(phrase));
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        std::vector<ErreurInjectee> c = injecteur->Candidats(SansTabulations(phrases[i]), static_cast<std::int32_t>(i));
        candidats.insert(candidats.end(), std::make_move_iterator(c.begin()), std::make_move_iterator(c.end()));
    }
    // The spans `debut` and `fin` refer to the erroneous sentence in the last column, not to the
    // source sentence.
    for (const ErreurInjectee& e : InjecteurErreurs::Tire(candidats, graine, parFamille))
        sortie << e.famille << '\t' << e.phrase << '\t' << e.debut << '\t' << e.fin << '\t' << e.fautif << '\t'
               << e.correction << '\t' << e.texte << '\n';
    // Buffered output may fail only when it is written out, on a full disk for instance, so the
    // stream is tested after the flush.
    sortie.flush();
    return sortie ? 0 : 2;
}

// The results of the analyses of the sentences, one a paragraph, each
// filed under its sentence: false when the text or the lexicon fails.
// `regle` sets the controller's options before the parse.
template <typename Reglage, typename Recueil>
bool AnalyseParPhrase(const std::vector<std::string>& phrases, Reglage regle, Recueil recueille, std::ostream& erreurs)
{
    // One sentence a paragraph; each one's start in characters.
    std::string texte;
    std::vector<std::int64_t> debuts;
    std::int64_t caracteres = 0;
    for (const std::string& phrase : phrases) {
        debuts.push_back(caracteres);
        texte += phrase;
        texte += "\n\n";
        // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out, and 2 is
        // added for the two line feeds. «Été.» takes 6 bytes but 4 characters, so the next
        // sentence starts at 6.
        caracteres +=
            static_cast<std::int64_t>(std::count_if(
                phrase.begin(), phrase.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })) +
            2;
    }
    TexteSource source;
    if (source.LisOctets(texte) != TexteSource::Resultat::Ok) {
        erreurs << kNom << " : texte illisible\n";
        return false;
    }
    std::unique_ptr<PorteeAnalyse> ctrl;
    try {
        ctrl = std::make_unique<PorteeAnalyse>();
    } catch (const std::exception&) {
        erreurs << kNom << " : le lexique ne s’ouvre pas\n";
        return false;
    }
    regle(*ctrl);
    // The work budget is shared by the analysers rather than held by this controller, so the
    // former value is kept and put back after the parse. Both early returns come before the change
    // and have nothing to restore.
    const std::uint64_t precedent = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
    // The two sets of counters are global and would otherwise add up over successive runs; Portee
    // prints them after this parse.
    RemetRefusAppuiAZero();
    RemetChoixHomophoneAZero();
    const std::string& moteur = source.Texte();
    // The underlines are ignored: what is wanted has been recorded by the controller itself during
    // the parse.
    ctrl->CorrigeEnFlux(moteur.data(), static_cast<std::int32_t>(moteur.size()), 256,
                        [](const std::vector<Souligne*>&, std::int32_t, std::int32_t) {});
    Analyseur::MetsBudgetTravail(precedent);
    for (const auto& [octet, resultat] : ctrl->DonneResultats()) {
        // Cells are keyed by byte in the engine's text, while `debuts` holds characters, so the
        // offset is converted first. upper_bound finds the first sentence starting after the cell,
        // and the one before it owns the cell: with starts 0 and 6, character 3 belongs to
        // sentence 0 and character 6 to sentence 1.
        const std::int64_t c = source.CaractereDeOctet(static_cast<std::size_t>(octet));
        const auto it = std::upper_bound(debuts.begin(), debuts.end(), c);
        // Without any start at or before the cell there is no sentence to file it under, and the
        // subtraction below would go under zero.
        if (it == debuts.begin()) continue;
        recueille(static_cast<std::size_t>(it - debuts.begin() - 1), resultat);
    }
    return true;
}

int Portee(const std::vector<std::string>& phrases, bool couvertures, bool arbres, bool retenues, std::ostream& sortie,
           std::ostream& erreurs)
{
    // A sentence is complete when each of its cells is; the pieces of its
    // covers add up.
    std::vector<int> etats(phrases.size(), -1);  // -1 no analysis, 0 partial, 1 complete
    std::vector<std::int32_t> morceaux(phrases.size(), 0);
    std::vector<std::string> descriptions(phrases.size());
    std::vector<std::string> textesArbres(phrases.size());
    const auto regle = [couvertures, arbres](PorteeAnalyse& ctrl) {
        ctrl.DecrisCouvertures(couvertures);
        ctrl.DecrisArbres(arbres);
    };
    const auto recueille = [&](std::size_t i, const PorteeAnalyse::Resultat& resultat) {
        if (!resultat.arbre.empty()) textesArbres[i] += (textesArbres[i].empty() ? "" : " || ") + resultat.arbre;
        if (resultat.complete) {
            // A complete cell never overrides a partial one, whichever comes first. A sentence
            // with one complete cell and one cover of 3 pieces ends as partial with 1 + 3 = 4
            // pieces.
            if (etats[i] == -1) etats[i] = 1;
            morceaux[i] += 1;
        } else {
            etats[i] = 0;
            morceaux[i] += resultat.morceaux;
            if (!descriptions[i].empty()) descriptions[i] += " || ";
            descriptions[i] += resultat.couverture;
        }
    };
    if (!AnalyseParPhrase(phrases, regle, recueille, erreurs)) return 2;
    // One record per sentence, even without any analysis. The piece count is printed only for a
    // partial sentence and is 0 otherwise; an optional column with nothing to show holds "-", so
    // that the columns keep their places.
    for (std::size_t i = 0; i < phrases.size(); ++i)
        sortie << i << '\t'
               << (etats[i] == 1   ? "complete"
                   : etats[i] == 0 ? "partielle"
                                   : "aucune")
               << '\t' << (etats[i] == 0 ? morceaux[i] : 0)
               << (couvertures ? '\t' + (etats[i] == 0 ? descriptions[i] : std::string("-")) : std::string())
               << (arbres ? '\t' + (textesArbres[i].empty() ? std::string("-") : textesArbres[i]) : std::string())
               << '\n';
    // With --retenues, the detections held back for what they rest on, by
    // reason, over every analysis handed.
    for (int r = 0; retenues && r < kNbRefusAppui; ++r)
        sortie << "retenues\t" << NomRefusAppui(static_cast<RefusAppui>(r)) << '\t'
               << DonneNbRefusAppui(static_cast<RefusAppui>(r)) << '\n';
    // And the choices between a confused word's reading and the homophone
    // table's, by outcome, with the margin a cover must pass.
    for (int c = 0; retenues && c < kNbChoixHomophone; ++c)
        sortie << "homophones\t" << NomChoixHomophone(static_cast<ChoixHomophone>(c)) << '\t'
               << DonneNbChoixHomophone(static_cast<ChoixHomophone>(c)) << '\n';
    if (retenues) sortie << "homophones\tmarge\t" << kMargeCouvertureHomophone << '\n';
    sortie.flush();
    return sortie ? 0 : 2;
}

// The boundaries of the covers of the sentences without a complete
// analysis, grouped (CoupuresAnalyse), or each one with `detail`.
int Coupures(const std::vector<std::string>& phrases, bool detail, std::ostream& sortie, std::ostream& erreurs)
{
    std::vector<int> etats(phrases.size(), -1);  // as Portee's
    std::vector<std::vector<CoupuresAnalyse::Coupure>> coupures(phrases.size());
    const auto regle = [](PorteeAnalyse& ctrl) { ctrl.ExpliqueCoupures(true); };
    const auto recueille = [&](std::size_t i, const PorteeAnalyse::Resultat& resultat) {
        // Boundaries kept from a cover are dropped when the same cell also got a complete
        // analysis.
        if (resultat.complete) {
            if (etats[i] == -1) etats[i] = 1;
            return;
        }
        etats[i] = 0;
        // Cells arrive in the order of their starts, so a sentence's boundaries run from left to
        // right across its cells.
        coupures[i].insert(coupures[i].end(), resultat.coupures.begin(), resultat.coupures.end());
    };
    if (!AnalyseParPhrase(phrases, regle, recueille, erreurs)) return 2;
    CoupuresAnalyse::Regroupement groupes;
    std::int64_t nbPhrases = 0;
    std::int64_t nbCoupures = 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        if (etats[i] != 0) continue;
        ++nbPhrases;
        for (const CoupuresAnalyse::Coupure& c : coupures[i]) {
            ++nbCoupures;
            // The sentence goes along as an example for its group, cleaned because examples are
            // printed as tab-separated columns.
            groupes.Ajoute(c, SansTabulations(phrases[i]));
        }
    }
    if (detail) {
        // No state test is needed here: only a partial cell adds boundaries, so the other
        // sentences have empty lists.
        for (std::size_t i = 0; i < phrases.size(); ++i)
            for (std::size_t k = 0; k < coupures[i].size(); ++k) {
                const CoupuresAnalyse::Coupure& c = coupures[i][k];
                sortie << i << '\t' << k << '\t' << c.categorieGauche << ' ' << c.teteGauche << '\t'
                       << c.categorieDroite << ' ' << c.teteDroite << '\t' << (c.budget ? "budget" : "-") << '\t';
                for (std::size_t j = 0; j < c.regles.size(); ++j) sortie << (j > 0 ? " | " : "") << c.regles[j];
                sortie << '\n';
            }
    } else {
        sortie << "# " << nbPhrases << " phrases sans analyse complète, " << nbCoupures << " coupures\n";
        for (const CoupuresAnalyse::Groupe& g : groupes.DonneGroupes()) {
            sortie << g.nombre << '\t' << g.categorieGauche << ' ' << g.categorieDroite << '\t' << g.refus;
            for (const std::string& e : g.exemples) sortie << '\t' << e;
            sortie << '\n';
        }
    }
    sortie.flush();
    return sortie ? 0 : 2;
}

}  // namespace

int ExecuteCorpus(int argc, const char* const argv[], const std::string& dossierDonnees, std::ostream& sortie,
                  std::ostream& erreurs)
{
    if (argc < 2) {
        erreurs << Usage();
        return 2;
    }
    // A null argument is read as empty text, here and in the loop below, since a string_view
    // cannot be built from a null pointer.
    const std::string_view mode = argv[1] != nullptr ? argv[1] : "";
    if (mode == "-h" || mode == "--help") {
        sortie << Usage();
        return 0;
    }
    if (mode != "erreurs" && mode != "portee" && mode != "coupures" && mode != "classes") {
        erreurs << kNom << " : mode inconnu « " << mode << " »\n" << Usage();
        return 2;
    }
    std::uint64_t graine = 124;
    std::uint64_t parFamille = 400;
    bool baseRegles = kBaseReglesApplication;
    bool couvertures = false;
    bool arbres = false;
    bool retenues = false;
    bool detail = false;
    const char* fichier = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i] != nullptr ? argv[i] : "";
        // Tells whether a following argument exists; it is tested before LisEntier, which must not
        // receive a null pointer.
        const bool valeur = i + 1 < argc && argv[i + 1] != nullptr;
        // An option counts only in its own mode and with a valid value. Otherwise it falls through
        // the chain to the last branch and is refused, as with «portee --graine 5» or «erreurs
        // --graine x».
        if (mode == "erreurs" && a == "--graine" && valeur && LisEntier(argv[i + 1], graine)) {
            // The value has been consumed together with its option, so the loop must step over it.
            ++i;
        } else if (mode == "erreurs" && a == "--par-famille" && valeur && LisEntier(argv[i + 1], parFamille) &&
                   parFamille > 0 && parFamille <= 1000000) {
            ++i;
        } else if ((mode == "portee" || mode == "coupures" || mode == "classes") &&
                   (a == "--base-regles" || a == "--petite-table")) {
            // The two options exclude each other and the last one given wins.
            baseRegles = a == "--base-regles";
        } else if (mode == "portee" && a == "--couvertures") {
            couvertures = true;
        } else if (mode == "portee" && a == "--arbres") {
            arbres = true;
        } else if (mode == "portee" && a == "--retenues") {
            retenues = true;
        } else if (mode == "coupures" && a == "--detail") {
            // Anything starting with a dash is never taken as the file, and a second file name is
            // refused because the first has filled `fichier`.
            detail = true;
        } else if (fichier == nullptr && !a.empty() && a[0] != '-') {
            fichier = argv[i];
        } else {
            erreurs << kNom << " : argument incorrect « " << a << " »\n" << Usage();
            return 2;
        }
    }
    if (fichier == nullptr) {
        erreurs << Usage();
        return 2;
    }
    std::vector<std::string> phrases;
    // The sentences are read before the engine starts, so an unreadable file is reported without
    // loading the lexicon.
    if (!LisPhrases(fichier, phrases, erreurs)) return 2;
    // The file test comes first: DemarreMoteur is not called on a folder without the lexicon.
    if (!std::filesystem::is_regular_file(dossierDonnees + "/Zaduzodu.psi") ||
        !DemarreMoteur(dossierDonnees, baseRegles)) {
        erreurs << kNom << " : aucun lexique dans « " << dossierDonnees << " »\n";
        return 2;
    }
    // The cast cannot lose anything, since the option is accepted only from 1 to 1000000.
    if (mode == "erreurs") return Erreurs(phrases, graine, static_cast<int>(parFamille), sortie, erreurs);
    if (mode == "coupures") return Coupures(phrases, detail, sortie, erreurs);
    if (mode == "classes") {
        // This mode bypasses AnalyseParPhrase and prints three totals, then one line per category
        // and its count for each of the two breakdowns.
        const BilanClassesDetections b = CompteClassesDetections(phrases);
        sortie << "detections\t" << b.detections << "\nprisme-0\t" << b.prismeZero << "\nhors-table\t" << b.horsTable
               << '\n';
        for (const auto& [c, n] : b.categoriesPrismeZero) sortie << "categorie-prisme-0\t" << c << '\t' << n << '\n';
        for (const auto& [c, n] : b.categoriesHorsTable) sortie << "categorie-hors-table\t" << c << '\t' << n << '\n';
        sortie.flush();
        return sortie ? 0 : 2;
    }
    return Portee(phrases, couvertures, arbres, retenues, sortie, erreurs);
}
