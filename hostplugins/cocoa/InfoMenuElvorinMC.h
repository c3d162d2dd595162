#pragma once
// The tools menu as items of a context-menu item list: each item is a
// record with its name ('pnam') and its command code ('cmcd', see
// CommandesModule.h); a submenu is a record with its name and its own item
// list ('cmsb') and no command. Configuration separators are left out (the
// module puts its own before its items).
//
// The base asks for lists and elements by handle: a list handle here is a
// binding that PretesListeElementMenu points at the list given at
// construction (for the host menu) or at a submenu element's own list; an
// element is a submenu in the making, which TueElementMenu completes and
// puts in its parent list at the place it took. Handles belong to this
// object. Items go at their position among the items this object put in
// that list (the items a list held before come first); 0 or less: at the
// end.

#include <memory>
#include <vector>

#include "platform/appleevents/DescripteurAE.h"
#include "settings/InfoMenuElvorin.h"

class InfoMenuElvorinMC : public InfoMenuElvorin {
public:
    static constexpr plat::OSType kNom = plat::CodeQuatreCar("pnam");
    static constexpr plat::OSType kCommande = plat::CodeQuatreCar("cmcd");
    static constexpr plat::OSType kSousMenu = plat::CodeQuatreCar("cmsb");

    // The list to fill (an item list; outlives this object).
    explicit InfoMenuElvorinMC(plat::DescripteurAE& liste);
    ~InfoMenuElvorinMC() override;

    int AjouteElementMenu(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                          std::int32_t position, long commandeHote, void* menu, void** element, bool transmis) override;
    int AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                               std::int32_t position, long commandeHote, void* menu, void** element,
                               bool transmis) override;
    int AjouteSeparateurDsMenu(void* liste, void* menu) override;
    void* CreeElementMenu() override;
    void* CreeListeElementsMenu() override;
    long DonneElementMenuCorrespondant(const char* codeCommande) override;
    int PretesListeElementMenu(void* elementOuMenu, void* liste) override;
    void TueListeElementsMenu(void* liste) override;
    void TueElementMenu(void* element) override;

    // An item record of a Mac Roman name ('utxt') and a command.
    static plat::DescripteurAE Item(const char* nomMacRoman, std::uint32_t commande);
    // The name of an item record as UTF-16 ('pnam' of any text type); false
    // when it has none that reads.
    static bool NomItem(const plat::DescripteurAE& item, std::u16string& nom);

private:
    struct Liaison {
        plat::DescripteurAE* liste = nullptr;
        long avant = 0;  // items the list held when bound
    };
    struct Element {
        plat::DescripteurAE enregistrement = plat::DescripteurAE::Enregistrement();
        plat::DescripteurAE liste = plat::DescripteurAE::Liste();
        bool estSousMenu = false;
        bool fini = false;
        plat::DescripteurAE* parent = nullptr;
        long index = 0;
    };
    // Puts the item at its position in the bound list; its index there.
    static long Place(Liaison& l, std::int32_t position, plat::DescripteurAE item);

    plat::DescripteurAE& maListe;
    long monAvant;
    std::vector<std::unique_ptr<Liaison>> mesLiaisons;
    std::vector<std::unique_ptr<Element>> mesElements_;
};
