#include "app/shell/DemarrageMoteur.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/CalibreBudgetTemps.h"
#include "base/text/Exception.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/articles/glosses/ServicesArticlesCombiDico.h"
#include "dictionaries/articles/glosses/ServicesArticlesGloses.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/BaseRegles.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Analex.h"
#include "engine/words/ServicesMotsDefinitionsMot.h"
#include "engine/words/TableLexiesConnues.h"
#include "guides/GuidesRegles.h"
#include "platform/sys/Journal.h"
#include "settings/Prefs.h"

namespace {

std::once_flag gDemarrage;
bool gLexiqueOuvert = false;
std::string gRaisonLexique;
std::atomic<bool> gBaseRegles{false};

// Every worker's lexical analyser follows the corrector settings of the
// process's store, copied at each sentence start (the defaults of the code
// without a store).
void PrepareAnalyseur(Analyseur& analyseur)
{
    const Prefs* prefs = Prefs::DonneInstance();
    if (analyseur.DonneAnalex() != nullptr && prefs != nullptr) analyseur.DonneAnalex()->MetsSourceReglages(prefs);
}

}  // namespace

bool DemarreMoteur(const std::string& dossierDonnees, bool baseRegles)
{
    std::call_once(gDemarrage, [&] {
        if (!dossierDonnees.empty()) MetsDossierLexique(dossierDonnees);
        // The lexicon's decoders and known lexemes, when there is a lexicon:
        // without one every analyser ends its set-up unready and the workers
        // complete their sentences without analysis.
        gLexiqueOuvert = std::ifstream(DonneDossierLexique() + "/Zaduzodu.psi").good();
        if (gLexiqueOuvert) {
            try {
                InitialiseTablesHuff();
                // The verbs' cooccurrence tables, when the lexicon has them:
                // a file cut, changed (its checksum) or of sizes that do not
                // add up is refused here rather than read as empty tables
                // later.
                const std::string cooc = DonneDossierLexique() + "/Zaduzodu.cooc";
                if (std::string raison; std::ifstream(cooc).good() && !TablesCooc().ChargeFichier(cooc, &raison))
                    throw std::runtime_error("Zaduzodu.cooc : " + raison);
                std::string raison;
                if (!ChargeTableLexiesConnuesInstallee(&raison))
                    plat::JournalF("moteur", "lexies connues non chargées : %s", raison.c_str());
            } catch (int erreur) {
                plat::JournalF("moteur", "lexique illisible (erreur %d)", erreur);
                gRaisonLexique = "erreur " + std::to_string(erreur);
                gLexiqueOuvert = false;
            } catch (const bdx::exceptions::Exception& e) {
                // A damaged file: the lexicon stays closed, and says why.
                gRaisonLexique = e.Explication().PreteCString(UniChaine::kCodageUTF8);
                if (gRaisonLexique.empty()) gRaisonLexique = e.Message().PreteCString(UniChaine::kCodageUTF8);
                plat::JournalF("moteur", "lexique illisible : %s", gRaisonLexique.c_str());
                gLexiqueOuvert = false;
            } catch (const std::exception& e) {
                gRaisonLexique = e.what();
                plat::JournalF("moteur", "lexique illisible : %s", gRaisonLexique.c_str());
                gLexiqueOuvert = false;
            }
        }
        // Before the first lexical analyser is initialised.
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        InstallePredicats();
        InstalleDiagnosticsMot();
        // The definitions file read through the analysers' word readings:
        // the coded definitions, their forms and the entries' lists.
        InstalleServicesMotsDefinitionsMot();
        // The glosses of the lexemes' relations and their usage marks.
        InstalleServicesArticles(DonneServicesArticlesGloses());
        // The combinations engine's quotations and examples articles.
        combi2::InstalleServicesArticlesCombi(DonneServicesArticlesCombiDico());
        // The query interface's definitions, header and synonyms articles.
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
        // The guide-entry table: the prisms of the detections' categories
        // and the guide articles of the rules.
        InstalleGuidesTable();
        // The rule table before the first analyser builds its pair index;
        // the rule base brings its own sentence passes.
        if (baseRegles) {
            InstalleBaseRegles();
            gBaseRegles.store(true, std::memory_order_release);
        } else {
            InitialiseReglesPhrase();
        }
        MetsPreparationAnalyseur(PrepareAnalyseur);
        // A limit set by hand is not measured, nor is the clock when the
        // process counts the budget in work (the check program, the corpus):
        // the measure would only delay the first analysis. The calibrated
        // limit replaces the current one by compare-and-swap, so a limit set
        // by hand meanwhile stays.
        const std::int32_t actuel = gTempsMaxParPhrase.load(std::memory_order_acquire);
        if (actuel != kTempsMaxParPhraseFixe && Analyseur::DonneBudgetTravail() == 0) CalibreVitesse();
    });
    return gLexiqueOuvert;
}

const std::string& RaisonLexiqueFerme()
{
    return gRaisonLexique;
}

bool BaseReglesDemarree()
{
    return gBaseRegles.load(std::memory_order_acquire);
}
