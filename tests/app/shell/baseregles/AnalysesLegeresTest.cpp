// A complete analysis that the validation leaves at weight 18 or less is
// refused without running the sentence passes on it: the rule base's passes
// never make the root heavier, so running them could not have it accepted.
// The same real sentences are analysed twice by the engine started with the
// rule base, as the check program starts it: as the analyser does it, and
// with the passes run through an installed service, which the analyser always
// runs. What the analyser reports and keeps is the same: the reported
// analyses with their weights and ratios, the accepted complete analyses with
// their weights, the refused ones (whose weight nothing reads); and the
// passes never left a root heavier than they found it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/TexteNoeud.h"

namespace {

using analyses_reel::TexteNoeud;

// Each reported analysis as text, with its weight and ratio.
class ControleurReleveur : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre* racine, int32_t partielle, Liste*, uint8_t rapport) override
    {
        rapports.push_back(TexteNoeud(racine) + " " + std::to_string(racine->DonnePoids()) + " " +
                           std::to_string(rapport) + (partielle != 0 ? " partielle" : ""));
    }
    std::vector<std::string> rapports;
};

struct Releve {
    std::vector<std::string> rapports;
    std::vector<std::string> completes;
    std::vector<std::string> rejetees;
};

// The passes run by the service: those the analyser runs itself, the
// antecedent list kept until the next analysis as it keeps it. Counts the
// complete analyses handed over at 18 or less and the roots the passes made
// heavier.
int gLegeres = 0;
int gAlourdies = 0;
std::unique_ptr<Liste> gAntecedents;

void OublieAntecedents()
{
    VideAntecedents(gAntecedents.get());
    gAntecedents.reset();
}

void PassesParLeService(SArbre* racine, bool complet, Liste* /*detections*/)
{
    OublieAntecedents();
    const uint8_t avant = racine->DonnePoids();
    if (complet && avant <= 18) ++gLegeres;
    Analyseur* a = DonneAnalyseurCourant();
    EnregistrementAntecedents antecedents;
    antecedents.cellule = a != nullptr ? a->DonneCellule() : nullptr;
    AppliqueReglesPhrase(racine, complet, &gAntecedents, &antecedents);
    if (racine->DonnePoids() > avant) ++gAlourdies;
}

// The engine started as the check program starts it (its budget counted in
// work).
class AnalysesLegeres : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
        Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
        demarre = DemarreMoteur(donnees, true);
        ASSERT_TRUE(demarre) << "lexique compilé absent de " << donnees;
    }
    void SetUp() override { ASSERT_TRUE(demarre); }

    inline static bool demarre = false;

    // The sentence read as the check program reads it, analysed by an
    // analyser of its own as a worker analyses it (its lexical stage, then
    // the chart).
    Releve Analyse(const std::string& phrase)
    {
        Releve r;
        TexteSource source;
        EXPECT_EQ(source.LisOctets(phrase), TexteSource::Resultat::Ok) << phrase;
        const std::string texte = source.Texte();
        CellulePhrase cellule(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule.DecoupeEnJetons(&marques);
        Analyseur analyseur;
        EXPECT_TRUE(analyseur.Initialise());
        ControleurReleveur controleur;
        EXPECT_EQ(analyseur.CorrigePhrase(&controleur, &cellule, IterListe(nullptr)), kAnalyseFinie) << phrase;
        r.rapports = controleur.rapports;
        for (Cellule* c = analyseur.DonneAnalysesCompletes()->Debut; c != nullptr; c = c->suivant) {
            auto* n = static_cast<SArbre*>(c->donnee);
            r.completes.push_back(TexteNoeud(n) + " " + std::to_string(n->DonnePoids()));
        }
        for (Cellule* c = analyseur.DonneAnalysesRejetees()->Debut; c != nullptr; c = c->suivant)
            r.rejetees.push_back(TexteNoeud(static_cast<SArbre*>(c->donnee)));
        analyseur.TerminePhrase();
        OublieAntecedents();
        return r;
    }
};

TEST_F(AnalysesLegeres, TheLightAnalysesRefusedWithoutThePassesAreThoseRefusedAfterThem)
{
    ASSERT_TRUE(DonnePassesPhrase().racineJamaisAlourdie);
    // The services the engine installed, the passes' service added.
    const ServicesAnalyseur* installes = &DonneServicesAnalyseur();
    static ServicesAnalyseur parLeService;
    parLeService = *installes;
    parLeService.appliqueReglesPhrase = PassesParLeService;
    gLegeres = 0;
    gAlourdies = 0;
    // The first three give complete analyses that the validation leaves at
    // 18 or less; the last two none.
    for (const char* phrase : {"Cela déclare une dépendance lâche.", "Cela déclare une incompatibilité absolue.",
                               "Cela déclare une dépendance forte mais non absolue.", "Le chat dort.",
                               "Awk est fréquemment utilisé pour extraire des données de ce type de fichiers."}) {
        const Releve sans = Analyse(phrase);
        InstalleServicesAnalyseur(&parLeService);
        const Releve avec = Analyse(phrase);
        InstalleServicesAnalyseur(installes);
        EXPECT_FALSE(avec.rapports.empty()) << phrase;
        EXPECT_EQ(sans.rapports, avec.rapports) << phrase;
        EXPECT_EQ(sans.completes, avec.completes) << phrase;
        EXPECT_EQ(sans.rejetees, avec.rejetees) << phrase;
    }
    EXPECT_GT(gLegeres, 0);
    EXPECT_EQ(gAlourdies, 0);
}

}  // namespace
