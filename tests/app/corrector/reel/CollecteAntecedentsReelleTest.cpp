// The collection of antecedents on real sentences through the window-less
// controller on the compiled lexicon: a node of negative base salience left
// out before its label and record are made gives the lists, the records
// (every field) and the detections that making the record and deleting it
// gave, analysis after analysis; and the collection's entry, which copies
// a frame's path only for the nodes its first tests keep, gives what the
// collection on the whole path gives.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/anaphore/CheminDeCadre.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"

namespace {

std::string DonneesCollecte()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

std::string Texte(const char* t)
{
    return t != nullptr ? std::string("\"") + t + "\"" : "-";
}

// Every field of a record, the node copy by its span.
std::string Decris(const Antecedent* a)
{
    std::string s =
        std::to_string(a->drapeaux) + " " + std::to_string(a->noMot) + " " + std::to_string(a->categorieNoeud) + " " +
        std::to_string(a->categorieMot) + " " + std::to_string(a->genre) + "/" + std::to_string(a->genreSecond) + "/" +
        std::to_string(a->genreResolu) + "/" + std::to_string(a->genreAutre) + "/" +
        std::to_string(a->genreSecondaire) + " " + std::to_string(a->nombre) + "/" + std::to_string(a->nombreSecond) +
        "/" + std::to_string(a->nombreAutre) + " " + std::to_string(a->noMotLie) + " " +
        std::to_string(a->valeurSupplementaire) + " " + std::to_string(a->fonction) + " " +
        std::to_string(a->scoreBase) + " " + std::to_string(a->debut) + "-" + std::to_string(a->fin) + "@" +
        std::to_string(a->position) + " " + std::to_string(a->rangOccurrence) + " " + Texte(a->texte) + " " +
        Texte(a->texteSecond) + " " + std::to_string(a->noMotSecond) + " " + std::to_string(a->categorieMotSecond) +
        " " + std::to_string(a->categorieNoeudSecond) + " " + std::to_string(a->noMotAssocie) + " " +
        std::to_string(a->personne) + " cellule " + (a->cellule != nullptr ? "1" : "0");
    s += a->arbre != nullptr
             ? " arbre " + std::to_string(a->arbre->DonneDebut()) + "-" + std::to_string(a->arbre->DonneFin())
             : " sans arbre";
    s += " positions";
    if (a->positions != nullptr)
        for (const Cellule* c = a->positions->Debut; c != nullptr; c = c->suivant) {
            const auto* p = static_cast<const NoMotEtPosition*>(c->donnee);
            s += " " + std::to_string(p->noMot) + "@" + std::to_string(p->position);
        }
    return s;
}

// The notes of each cell: the cells of a text are analysed by several
// workers at once, each cell by one.
std::mutex gVerrouCollecte;
std::map<const CellulePhrase*, std::string>* gNotes = nullptr;

// The collection on the whole path of every frame, as the entry made it
// before it copied the path only for a coordination or a node that the
// first tests keep; it is the one noted when gCheminEntier is set.
std::atomic<bool> gCheminEntier{false};

void RecenseSurLeCheminEntier(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule)
{
    if (cadre == nullptr || liste == nullptr) return;
    const CheminDeCadre chemin(cadre);
    CollecteAntecedent(chemin.DonneMaillon(), liste, cellule);
}

// The installed collection, and after it the records it appended.
void RecenseEtNote(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule)
{
    Cellule* avant = liste != nullptr ? liste->Fin : nullptr;
    if (gCheminEntier.load())
        RecenseSurLeCheminEntier(cadre, liste, cellule);
    else
        RecenseAntecedentCadre(cadre, liste, cellule);
    const std::lock_guard<std::mutex> garde(gVerrouCollecte);
    if (gNotes == nullptr || liste == nullptr) return;
    std::string& notes = (*gNotes)[cellule];
    notes += "+";
    for (Cellule* c = avant != nullptr ? avant->suivant : liste->Debut; c != nullptr; c = c->suivant)
        notes += " " + Decris(static_cast<const Antecedent*>(c->donnee)) + "\n";
}

class CollecteReelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::ifstream(DonneesCollecte() + "/Zaduzodu.psi").good())
            << "the compiled lexicon the build makes is missing";
        ASSERT_TRUE(DemarreMoteur(DonneesCollecte()));
        installees = &DonnePassesPhrase();
        notees = *installees;
        notees.recenseAntecedent = RecenseEtNote;
        InstallePassesPhrase(&notees);
        budget = Analyseur::DonneBudgetTravail();
        // The work budget of the check program, so that the number of
        // analyses does not hang on the clock.
        Analyseur::MetsBudgetTravail(2000000);
    }
    void TearDown() override
    {
        if (installees != nullptr) InstallePassesPhrase(installees);
        Analyseur::MetsBudgetTravail(budget);
        MetsCollecteCourte(true);
        gCheminEntier.store(false);
        const std::lock_guard<std::mutex> garde(gVerrouCollecte);
        gNotes = nullptr;
    }
    // The records collected while checking the text, the cells' counts of
    // descriptions and the message numbers shown on its words.
    static std::string Collecte(const char* texte, bool courte)
    {
        MetsCollecteCourte(courte);
        std::map<const CellulePhrase*, std::string> notes;
        {
            const std::lock_guard<std::mutex> garde(gVerrouCollecte);
            gNotes = &notes;
        }
        std::string fin;
        {
            CtrlCorrSimple ctrl;
            EXPECT_GT(ctrl.CorrigeTexte(texte), 0);
            for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
                auto* cellule = static_cast<CellulePhrase*>(p->donnee);
                {
                    const std::lock_guard<std::mutex> garde(gVerrouCollecte);
                    fin += notes[cellule];
                }
                fin += "cellule " + std::to_string(cellule->DonneNbAntecedents()) + ":";
                Affichage* a = CtrlCorr::DonneAffichage(cellule);
                if (a == nullptr || !a->EstAffichable()) continue;
                for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
                    const sChoixMot* choix = a->mesChoixMots[t];
                    if (choix == nullptr || choix->monSouligne == nullptr) continue;
                    for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d; d = d->suivant)
                        fin += " " + std::to_string(t) + "#" +
                               std::to_string(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
                }
                fin += "\n";
            }
        }
        const std::lock_guard<std::mutex> garde(gVerrouCollecte);
        gNotes = nullptr;
        return fin;
    }

    const PassesPhrase* installees = nullptr;
    PassesPhrase notees;
    uint64_t budget = 0;
};

}  // namespace

namespace {

// Real sentences: pronouns, coordinations, quotations, the corpus's slowest.
std::vector<const char*> TextesReels()
{
    return {
        "Pierre et Paul sont arrivés hier. Ils sont fatigués."_mr,
        "Le chat et le chien dorment dans le jardin de la maison. Ils rêvent."_mr,
        "Les enfants jouent dans le jardin avec leurs amis. Ils les invitent."_mr,
        "Marie a lu le livre que Paul lui a prêté, et elle le lui a rendu."_mr,
        "Au bout de 6 années, j'ai réalisé que la « Référence Debian (version 1) » était dépassée et ai "
        "commencé à en réécrire de nombreux passages."_mr,
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root » Le contexte de son "
        "utilisation devrait permettre de les distinguer."_mr,
        "Le document « Référence Debian (version 2) » a été traduit par Jean-Luc Coulon "
        "(f5ibh) (jean-luc.coulon chez wanadoo.fr) à partir de la version 1, et est maintenu avec l'aide de "
        "David Prévot (david chez tilapin point org) et la liste de contributeurs (debian-l10n-french chez "
        "lists point debian point org)."_mr,
    };
}

}  // namespace

TEST_F(CollecteReelle, LeRaccourciDonneLesMemesListesQueLaConstructionEntiere)
{
    const std::vector<const char*> textes = TextesReels();
    size_t records = 0;
    for (const char* texte : textes) {
        const std::string entiere = Collecte(texte, false);
        const std::string courte = Collecte(texte, true);
        EXPECT_EQ(courte, entiere) << texte;
        EXPECT_NE(entiere.find('+'), std::string::npos) << "the collection ran: " << texte;
        for (char c : entiere) records += c == '\n' ? 1 : 0;
    }
    EXPECT_GT(records, 1000u) << "the sentences collect records";
}

// The collection's entry copies the frame's path only for a coordination
// or a node that the first tests keep: the lists, the records (every field),
// the cells' counts and the detections are those of the collection on the
// whole path of every frame, analysis after analysis.
TEST_F(CollecteReelle, LesCadresDonnentLesListesDuCheminEntier)
{
    size_t records = 0;
    for (const char* texte : TextesReels()) {
        gCheminEntier.store(true);
        const std::string entier = Collecte(texte, true);
        gCheminEntier.store(false);
        const std::string cadres = Collecte(texte, true);
        EXPECT_EQ(cadres, entier) << texte;
        for (char c : entier) records += c == '\n' ? 1 : 0;
    }
    EXPECT_GT(records, 1000u) << "the sentences collect records";
}
