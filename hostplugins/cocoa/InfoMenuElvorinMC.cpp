#include "hostplugins/cocoa/InfoMenuElvorinMC.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostplugins/cocoa/CommandesModule.h"
#include "platform/appleevents/CoercionsAE.h"

using plat::DescripteurAE;

InfoMenuElvorinMC::InfoMenuElvorinMC(DescripteurAE& liste) : maListe(liste), monAvant(liste.Compte())
{
    maPositionDepart = 1;
    maPositionDepartSousMenus = 1;
}

InfoMenuElvorinMC::~InfoMenuElvorinMC() = default;

DescripteurAE InfoMenuElvorinMC::Item(const char* nomMacRoman, std::uint32_t commande)
{
    DescripteurAE item = DescripteurAE::Enregistrement();
    DescripteurAE nom;
    const DescripteurAE roman = DescripteurAE::Texte(plat::typeChar, nomMacRoman != nullptr ? nomMacRoman : "");
    if (plat::CoercionsAE::Coerce(roman, plat::typeUnicodeText, nom) != 0) nom = roman;
    item.MetsParametre(kNom, std::move(nom));
    item.MetsParametre(kCommande, DescripteurAE::Entier32(static_cast<std::int32_t>(commande)));
    return item;
}

bool InfoMenuElvorinMC::NomItem(const DescripteurAE& item, std::u16string& nom)
{
    const DescripteurAE* d = item.EstEnregistrement() ? item.Parametre(kNom) : nullptr;
    return d != nullptr && plat::CoercionsAE::TexteUtf16(*d, nom);
}

long InfoMenuElvorinMC::Place(Liaison& l, std::int32_t position, DescripteurAE item)
{
    auto& elements = l.liste->Elements();
    const long n = static_cast<long>(elements.size());
    long index = position <= 0 ? n + 1 : std::min<long>(position + l.avant, n + 1);
    elements.insert(elements.begin() + (index - 1), DescripteurAE::Element{0, std::move(item)});
    return index;
}

int InfoMenuElvorinMC::AjouteElementMenu(void* liste, const char* titre, const char*, const char*,
                                         std::int32_t position, long commandeHote, void*, void**, bool)
{
    auto* l = static_cast<Liaison*>(liste);
    if (l == nullptr || l->liste == nullptr) return -1;
    Place(*l, position, Item(titre, static_cast<std::uint32_t>(commandeHote)));
    return 0;
}

int InfoMenuElvorinMC::AjouteElementMenuPopup(void* liste, const char* titre, const char*, const char*,
                                              std::int32_t position, long, void*, void** element, bool)
{
    auto* l = static_cast<Liaison*>(liste);
    if (l == nullptr || l->liste == nullptr || element == nullptr || *element == nullptr) return -1;
    auto* e = static_cast<Element*>(*element);
    e->enregistrement.MetsParametre(kNom, DescripteurAE::Texte(plat::typeChar, titre != nullptr ? titre : ""));
    e->liste = DescripteurAE::Liste();
    e->estSousMenu = true;
    e->parent = l->liste;
    // Its place is taken now, so that the items after it stay after it.
    e->index = Place(*l, position, DescripteurAE::Enregistrement());
    return 0;
}

int InfoMenuElvorinMC::AjouteSeparateurDsMenu(void*, void*)
{
    return 0;
}

void* InfoMenuElvorinMC::CreeElementMenu()
{
    mesElements_.push_back(std::make_unique<Element>());
    return mesElements_.back().get();
}

void* InfoMenuElvorinMC::CreeListeElementsMenu()
{
    mesLiaisons.push_back(std::make_unique<Liaison>());
    return mesLiaisons.back().get();
}

long InfoMenuElvorinMC::DonneElementMenuCorrespondant(const char* codeCommande)
{
    return static_cast<long>(module_cm::CommandeDeCle(codeCommande));
}

int InfoMenuElvorinMC::PretesListeElementMenu(void* elementOuMenu, void* liste)
{
    auto* l = static_cast<Liaison*>(liste);
    if (l == nullptr) return -1;
    if (elementOuMenu == static_cast<void*>(&maListe)) {
        l->liste = &maListe;
        l->avant = monAvant;
        return 0;
    }
    for (const auto& e : mesElements_) {
        if (e.get() == elementOuMenu) {
            l->liste = &e->liste;
            l->avant = 0;
            return 0;
        }
    }
    return -1;
}

void InfoMenuElvorinMC::TueListeElementsMenu(void*) {}

void InfoMenuElvorinMC::TueElementMenu(void* element)
{
    auto* e = static_cast<Element*>(element);
    if (e == nullptr || e->fini) return;
    e->fini = true;
    if (!e->estSousMenu || e->parent == nullptr) return;
    e->enregistrement.MetsParametre(kSousMenu, std::move(e->liste));
    e->parent->MetsItem(e->index, std::move(e->enregistrement));
}
