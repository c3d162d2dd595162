#include "settings/ItemMenuContextuel.h"

#include "platform/defaults/ListeProprietes.h"

using plat::ValeurPref;

ItemMenuContextuel::ItemMenuContextuel(std::string nom, std::string image, bool dictionnaires, bool general, int valeur)
    : monNom(std::move(nom)),
      monImage(std::move(image)),
      estDictionnaires(dictionnaires),
      estGeneral(general),
      maValeur(static_cast<idElementMenuElvorin>(valeur & 0xFF))
{}

std::map<idElementMenuElvorin, ItemMenuContextuel> CreeItemsMenuContextuel()
{
    static const struct {
        int valeur;
        const char* nom;
        bool dictionnaire;
        bool general;
    } kItems[] = {
        {1, "Dictionnaires", true, true},     {2, "Définitions", true, false},   {3, "Locutions", true, false},
        {4, "Synonymes", true, false},        {5, "Antonymes", true, false},     {6, "Cooccurrences", true, false},
        {7, "Famille", true, false},          {8, "Analogies", true, false},     {9, "Citations", true, false},
        {10, "Anagrammes", true, false},      {11, "Conjugaison", true, false},  {12, "Guides", false, true},
        {13, "Orthographe", false, false},    {14, "Lexique", false, false},     {15, "Grammaire", false, false},
        {16, "Syntaxe", false, false},        {17, "Ponctuation", false, false}, {18, "Style", false, false},
        {19, "Typographie", false, false},    {20, "Rédaction", false, false},   {21, "Points de langue", false, false},
        {22, "Rectifications", false, false}, {23, "Historique", true, false},   {24, "Illustrations", true, false},
        {25, "Historique", false, false},     {26, "Favoris", false, false},
    };
    std::map<idElementMenuElvorin, ItemMenuContextuel> items;
    for (const auto& i : kItems)
        items.emplace(static_cast<idElementMenuElvorin>(i.valeur),
                      ItemMenuContextuel(i.nom, i.dictionnaire ? "IconeDictionnaire16" : "IconeGuide16", i.dictionnaire,
                                         i.general, i.valeur));
    return items;
}

std::vector<std::uint8_t> ArchiveItemsMenuContextuel(const std::vector<ItemMenuContextuel>& items)
{
    ValeurPref::Tableau tableau;
    for (const ItemMenuContextuel& i : items)
        tableau.push_back(ValeurPref::DeDictionnaire({{"nom", ValeurPref::Chaine(i.nom())},
                                                      {"image", ValeurPref::Chaine(i.image())},
                                                      {"estDictionnaires", ValeurPref::Booleen(i.dictionnaires())},
                                                      {"estGeneral", ValeurPref::Booleen(i.general())},
                                                      {"valeur", ValeurPref::Entier(i.valeur())}}));
    return plat::ArchiveValeur(ValeurPref::DeTableau(std::move(tableau)));
}

std::optional<std::vector<ItemMenuContextuel>> DesarchiveItemsMenuContextuel(const std::vector<std::uint8_t>& donnees)
{
    ValeurPref archive;
    if (!plat::DesarchiveValeur(donnees, &archive) || !archive.EstTableau()) return std::nullopt;
    std::vector<ItemMenuContextuel> items;
    for (const ValeurPref& e : archive.DonneTableau()) {
        const ValeurPref* nom = e.Cherche("nom");
        const ValeurPref* image = e.Cherche("image");
        const ValeurPref* dictionnaires = e.Cherche("estDictionnaires");
        const ValeurPref* general = e.Cherche("estGeneral");
        const ValeurPref* valeur = e.Cherche("valeur");
        if (nom == nullptr || !nom->EstChaine() || image == nullptr || !image->EstChaine() ||
            dictionnaires == nullptr || !dictionnaires->EstNombre() || general == nullptr || !general->EstNombre() ||
            valeur == nullptr || !valeur->EstNombre())
            return std::nullopt;
        items.emplace_back(nom->DonneChaine(), image->DonneChaine(), dictionnaires->DonneBooleen(),
                           general->DonneBooleen(), static_cast<int>(valeur->DonneEntier() & 0xFF));
    }
    return items;
}
