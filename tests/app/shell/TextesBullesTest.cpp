// Tests of the help-tag table: the quoted texts, the two-line tag, the shared
// text, the accented letters, the filter panel's dictionary and the entries
// outside the table.

#include "app/shell/TextesBulles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Expectations are compared byte for byte in UTF-8, so accents and the typographic apostrophe must
// match the literals exactly.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Number, name and text are checked together: an entry moved to another position fails even when
// its name and text are unchanged.
TEST(TextesBulles, EntreesCitees)
{
    const struct {
        int entree;
        const char* nom;
        const char* texte;
    } cas[] = {
        {0, "Imprimer", "Imprime cette fenêtre"},
        {1, "NavigationHistorique", "Chemin ou menu précédent/suivant"},
        {4, "Recherche", "Vedette de recherche"},
        {7, "LanceCorrecteur", "Lance le correcteur"},
        {14, "DevoileurDefOuvert", "N’afficher que les sens principaux"},
        {15, "DevoileurDefFermer", "Afficher tous les exemples et sous-sens"},
        {8, "CarJockers", "Variables de recherche"},
        {18, "DevoileurLocOuvert", "Masquer les locutions"},
        {22, "VedetteRemplacer", "Cliquez sur le bouton pour obtenir les autres formes du mot"},
        {30, "JokersReglageFlexions", "Génère les formes fléchies"},
        {41, "AppliquerCorrection", "Applique la correction et passe à la suivante"},
        {44, "DesactiverAlerte", "Désactive l’alerte et passe à la suivante"},
        {52, "ReglRapidesAmbig", "Affiche ou non les ambigüités"},
        {55, "BulleQuiSigle", "Surligne les sigles et les acronymes («O.N.U.», «NASA»)"},
        {69, "BullePhrLongues",
         "Seuil, en nombre de mots, à compter duquel le filtre considèrera une phrase comme longue"},
        {88, "ModulateursCourriel", "Affiche/masque les détections de votre choix dans vos courriels"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        EXPECT_EQ(Utf8(DonneNomBulle(c.entree)), c.nom);
        EXPECT_EQ(Utf8(DonneTexteBulle(c.entree)), c.texte);
    }
}

TEST(TextesBulles, LEntree3TientSurDeuxLignes)
{
    // The two lines are separated by a carriage return, not a line feed.
    EXPECT_EQ(Utf8(DonneTexteBulle(3)), "Change la taille des caractères\r(double-cliquez pour revenir au défaut)");
}

TEST(TextesBulles, DeuxIdentifiantsPourUnMemeTexte)
{
    EXPECT_EQ(Utf8(DonneNomBulle(28)), "AnagrammesReglagePonctuation");
    EXPECT_EQ(Utf8(DonneNomBulle(31)), "JokersReglagePonctuation");
    EXPECT_EQ(Utf8(DonneTexteBulle(28)), "Génère des mots comportant des symboles ou de la ponctuation");
    // Comparing the two entries with each other keeps them tied: changing the text of one alone
    // fails here.
    EXPECT_EQ(Utf8(DonneTexteBulle(28)), Utf8(DonneTexteBulle(31)));
}

TEST(TextesBulles, ChaqueEntreeAUnNomUniqueEtUnTexteDUneLigne)
{
    std::set<std::string> noms;
    for (int n = 0; n < kNbBulles; ++n) {
        SCOPED_TRACE(n);
        const std::string texte = Utf8(DonneTexteBulle(n));
        EXPECT_FALSE(texte.empty());
        // Both sides are booleans, so one line checks two things: entry 3 holds a carriage return,
        // and no other entry does.
        EXPECT_EQ(texte.find('\r') != std::string::npos, n == 3);
        // Inserting into a set reports false for a name already present, which is how a duplicate
        // shows up.
        EXPECT_TRUE(noms.insert(Utf8(DonneNomBulle(n))).second);
    }
}

TEST(TextesBulles, HorsDeLaTableLeTexteEstVide)
{
    // 88 is the last valid number, so -1 and 89 are the nearest values on either side of the
    // table.
    for (int n : {-1, 89, 1000}) {
        EXPECT_TRUE(DonneTexteBulle(n).EstVide()) << n;
        EXPECT_TRUE(DonneNomBulle(n).EstVide()) << n;
    }
}

TEST(TextesBulles, DictionnaireDuPanneauDesFiltres)
{
    const auto d = DonneDictionnaireBullesFiltres();
    EXPECT_EQ(d.size(), 27u);
    EXPECT_EQ(d.at("ReglRapidesHiatus"), "Affiche ou non les analyses partielles");
    // The dictionary is keyed by the entry's name and must give the same text as a lookup by
    // number, here 77.
    EXPECT_EQ(d.at("BulleSensibiliteMotsRares"), Utf8(DonneTexteBulle(77)));
    EXPECT_EQ(d.count("AnalyseDetaillee"), 0u);
    EXPECT_EQ(d.count("VoirOccurencesPrismeCorrection"), 0u);
    // The upper bound may run past the table: from 87 on, only entries 87 and 88 exist, hence two.
    EXPECT_EQ(DonneDictionnaireBulles(87, 200).size(), 2u);
}

}  // namespace
