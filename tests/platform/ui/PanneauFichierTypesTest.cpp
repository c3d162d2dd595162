// The file panels' types, whoever answers: a name to save gets the
// required type when it lacks it; a file of another type to open is
// refused with its alert, the panel answering none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Alerte.h"
#include "platform/ui/PanneauFichier.h"

using plat::ui::PanneauFichier;

TEST(PanneauFichierTypes, AFilesTypeIsItsLastComponentsExtensionInAnyCase)
{
    const std::vector<std::string> types = {"txt", "text"};
    // Only the last dot of the last component counts: a dot in a folder's name, a leading dot, a
    // final dot or a final slash gives no type, and the whole extension must match, so texte is
    // not text.
    const std::pair<const char*, bool> cas[] = {{"/a/mots.txt", true},  {"/a/mots.TxT", true},      {"mots.text", true},
                                                {"/a/mots.doc", false}, {"/a/mots", false},         {"/a/.txt", false},
                                                {"/a.txt/mots", false}, {"/a/mots.txt.doc", false}, {"/a/mots.", false},
                                                {"/a/dossier/", false}, {"/a/mots.texte", false}};
    for (const auto& [chemin, oui] : cas) EXPECT_EQ(PanneauFichier::EstDesTypes(chemin, types), oui) << chemin;
    EXPECT_TRUE(PanneauFichier::EstDesTypes("/a/mots", {})) << "no types: any file";
}

TEST(PanneauFichierTypes, ANameToSaveGetsTheRequiredType)
{
    // A matching type is kept as typed, capitals included; another one is not replaced but
    // followed by the required type, as in mots.doc.txt; a path ending in a slash is left alone.
    const std::pair<const char*, const char*> cas[] = {{"/a/mots.txt", "/a/mots.txt"},
                                                       {"/a/mots.TXT", "/a/mots.TXT"},
                                                       {"/a/mots", "/a/mots.txt"},
                                                       {"/a/mots.doc", "/a/mots.doc.txt"},
                                                       {"/a/dossier/", "/a/dossier/"}};
    for (const auto& [chemin, attendu] : cas) {
        auto ancien = PanneauFichier::MetsRepondeur(
            [chemin = std::string(chemin)](const PanneauFichier::Demande&, PanneauFichier::Completion fin) {
                // The responder hands the name over unchanged, so the added type comes from the
                // panel's own handling of the answer.
                fin(chemin);
            });
        PanneauFichier::Demande d;
        d.sorte = PanneauFichier::Sorte::Enregistrer;
        d.types = {"txt"};
        EXPECT_EQ(PanneauFichier::LanceModal(d), std::optional<std::string>(attendu)) << chemin;
        PanneauFichier::MetsRepondeur(ancien);
    }
}

TEST(PanneauFichierTypes, AFileOfAnotherTypeToOpenIsRefusedWithItsAlert)
{
    std::vector<std::string> alertes;
    // Joins both texts of each alert in one string, so that one comparison covers them and the
    // number of alerts.
    auto ancienneAlerte = plat::ui::Alerte::MetsRepondeur(
        [&](plat::ui::Alerte& a) { alertes.push_back(a.Message() + " | " + a.Information()); });
    std::string reponse;
    // Holds reponse by reference, so one responder serves the three calls, each with the path set
    // just before it.
    auto ancien = PanneauFichier::MetsRepondeur(
        [&](const PanneauFichier::Demande&, PanneauFichier::Completion fin) { fin(reponse); });
    PanneauFichier::Demande d;
    d.sorte = PanneauFichier::Sorte::Ouvrir;
    d.types = {"txt", "text"};
    reponse = "/a/lettre.doc";
    EXPECT_EQ(PanneauFichier::LanceModal(d), std::nullopt);
    // The message names only the last component, not its folder, and the two types are joined by
    // ou; the no-break spaces are part of the text compared.
    EXPECT_EQ(alertes, std::vector<std::string>{"Le fichier «\u00A0lettre.doc\u00A0» ne peut pas être ouvert ici. | "
                                                "Seuls les fichiers de type txt ou text peuvent l’être."});
    // Of its type: as chosen, no alert; without types: any file.
    alertes.clear();
    reponse = "/a/lettre.text";
    EXPECT_EQ(PanneauFichier::LanceModal(d), std::optional<std::string>("/a/lettre.text"));
    d.types.clear();
    reponse = "/a/lettre.doc";
    EXPECT_EQ(PanneauFichier::LanceModal(d), std::optional<std::string>("/a/lettre.doc"));
    EXPECT_TRUE(alertes.empty());
    // Both responders refer to locals of this test, so they must be replaced before it ends.
    PanneauFichier::MetsRepondeur(ancien);
    plat::ui::Alerte::MetsRepondeur(ancienneAlerte);
}
