#include "hostplugins/cocoa/ModuleCMPlugin.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/InfoMenuElvorinMC.h"
#include "hostplugins/cocoa/ModuleContextuel.h"
#include "hostplugins/cocoa/TexoInterfaceIWork.h"
#include "hostplugins/cocoa/TexoInterfaceTexteur.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/plugins/RegistreFabriques.h"
#include "platform/plugins/UUIDPlugin.h"
#include "platform/sys/Journal.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/Vue.h"
#include "platform/ui/VueTexte.h"

using plat::DescripteurAE;

namespace {

const plat::UUIDPlugin& U(const char* texte)
{
    // The identifiers are constants of this file: they always read.
    static thread_local std::vector<std::pair<const char*, plat::UUIDPlugin>> lus;
    for (const auto& [t, u] : lus)
        if (t == texte) return u;
    lus.emplace_back(texte, *plat::UUIDPlugin::Lis(texte));
    return lus.back().second;
}

const plat::UUIDPlugin& InterfaceBase()
{
    static const plat::UUIDPlugin u = *plat::UUIDPlugin::Lis("00000000-0000-0000-C000-000000000046");
    return u;
}

struct InstanceCM {
    const TableCMPlugin* table;
    plat::UUIDPlugin fabrique;
    std::atomic<std::uint32_t> references{1};
    EtatInstanceCM etat;
};

InstanceCM* gInstance = nullptr;
bool gCrochet = false;
std::unique_ptr<ModuleCMPlugin> gPartage;

InstanceCM* De(void* moi)
{
    return static_cast<InstanceCM*>(moi);
}

std::int32_t DemandeInterface(void* moi, OctetsUUIDPlugin interface, void** resultat)
{
    if (resultat == nullptr) return module_cm::kSansInterface;
    const plat::UUIDPlugin u(interface);
    if (moi == nullptr || !(u == U(module_cm::kInterfaceCM) || u == InterfaceBase())) {
        *resultat = nullptr;
        return module_cm::kSansInterface;
    }
    De(moi)->references.fetch_add(1);
    *resultat = moi;
    return 0;
}

std::uint32_t AjouteReference(void* moi)
{
    return moi != nullptr ? De(moi)->references.fetch_add(1) + 1 : 0;
}

std::uint32_t RetireReference(void* moi)
{
    if (moi == nullptr) return 0;
    const std::uint32_t reste = De(moi)->references.fetch_sub(1) - 1;
    if (reste == 0) {
        if (gInstance == De(moi)) gInstance = nullptr;
        plat::RegistreFabriques::RetireInstance(De(moi)->fabrique);
        delete De(moi);
    }
    return reste;
}

std::int32_t Examine(void* moi, const DescripteurAE* contexte, DescripteurAE* liste)
{
    if (moi == nullptr || liste == nullptr) return kStatutAucunElement;
    return ExamineContext(De(moi)->etat, contexte, *liste);
}

std::int32_t Traite(void* moi, const DescripteurAE* contexte, std::uint32_t commande)
{
    if (moi == nullptr) return plat::errAEDescNotFound;
    return HandleSelection(De(moi)->etat, contexte, commande);
}

void Nettoie(void* moi)
{
    if (moi != nullptr) PostMenuCleanup(De(moi)->etat);
}

const TableCMPlugin kTable = {nullptr, DemandeInterface, AjouteReference, RetireReference, Examine, Traite, Nettoie};

plat::ui::Fenetre* FenetreCle()
{
    for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles())
        if (f->EstCle()) return f;
    return nullptr;
}

// A UTF-16 name as the model's menus take it.
std::string EnUtf8(const std::u16string& u)
{
    DescripteurAE d;
    DescripteurAE utf8;
    if (!plat::CoercionsAE::DescDeTexte(u, plat::typeUnicodeText, d) ||
        plat::CoercionsAE::Coerce(d, plat::typeUTF8Text, utf8) != 0)
        return {};
    return std::string(utf8.Donnees().begin(), utf8.Donnees().end());
}

// Whether the item is one the module added.
bool EstDuModule(const plat::ui::ElementMenu& e, const ModuleCMPlugin* module)
{
    const auto* cible = std::any_cast<const ModuleCMPlugin*>(&e.ObjetRepresente());
    return cible != nullptr && *cible == module;
}

// Adds the items of the list to the menu, the module as their target.
void AjouteItems(plat::ui::Menu& menu, const DescripteurAE& liste, ModuleCMPlugin* module)
{
    for (const auto& [cle, item] : liste.Elements()) {
        (void)cle;
        std::u16string nom;
        // An item whose name cannot be read is left out.
        if (!InfoMenuElvorinMC::NomItem(item, nom)) continue;
        const DescripteurAE* commande = item.Parametre(InfoMenuElvorinMC::kCommande);
        const DescripteurAE* sous = item.Parametre(InfoMenuElvorinMC::kSousMenu);
        std::int32_t code = 0;
        const bool avecCommande =
            commande != nullptr && commande->Type() == plat::typeSInt32 && commande->Donnees().size() == 4;
        if (avecCommande) code = static_cast<std::int32_t>(plat::CodeDesDonnees(commande->Donnees()));
        if (nom == u"-") {
            menu.AjouteElement("-").MetsObjetRepresente(static_cast<const ModuleCMPlugin*>(module));
        } else if (avecCommande) {
            plat::ui::ElementMenu& e =
                menu.AjouteElement(EnUtf8(nom), static_cast<long>(static_cast<std::uint32_t>(code)));
            e.MetsEquivalentClavier("");
            e.MetsObjetRepresente(static_cast<const ModuleCMPlugin*>(module));
            e.MetsAction([module](plat::ui::ElementMenu& choisi) { module->handleCMPluginMenuItem(choisi); });
        } else if (sous != nullptr && sous->EstListe()) {
            plat::ui::ElementMenu& e = menu.AjouteElement(EnUtf8(nom));
            auto sousMenu = std::make_unique<plat::ui::Menu>(EnUtf8(nom));
            AjouteItems(*sousMenu, *sous, module);
            e.MetsSousMenu(std::move(sousMenu));
            e.MetsObjetRepresente(static_cast<const ModuleCMPlugin*>(module));
        }
    }
}

void RetireItems(plat::ui::Menu& menu, const ModuleCMPlugin* module)
{
    for (std::size_t i = menu.Elements().size(); i-- > 0;)
        if (EstDuModule(*menu.Elements()[i], module)) menu.RetireElement(i);
}

void CopieCoupee(const std::string& texte, char* tampon, std::size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    std::size_t n = std::min(texte.size(), taille - 1);
    while (n > 0 && n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
    std::memcpy(tampon, texte.data(), n);
    tampon[n] = '\0';
}

}  // namespace

void ModuleCMPlugin::AjouteItemsMenu(plat::ui::Menu& menu, const DescripteurAE& liste, ModuleCMPlugin* module)
{
    AjouteItems(menu, liste, module);
}

void ModuleCMPlugin::RetireItemsMenu(plat::ui::Menu& menu, const ModuleCMPlugin* module)
{
    RetireItems(menu, module);
}

extern "C" void* TexoCMPlugInFactory(void* /*allocateur*/, OctetsUUIDPlugin type)
{
    try {
        if (!(plat::UUIDPlugin(type) == U(module_cm::kTypeCM))) return nullptr;
        if (gInstance != nullptr) {
            gInstance->references.fetch_add(1);
            return gInstance;
        }
        gInstance = new InstanceCM{&kTable, U(module_cm::kFabriqueCM), {}, {}};
        gInstance->references.store(1);
        // Registered for its factory while it lives.
        plat::RegistreFabriques::AjouteInstance(gInstance->fabrique);
        return gInstance;
    } catch (...) {
        return nullptr;
    }
}

void ModuleCMPlugin::load()
{
    try {
        if (sharedInstance() != nullptr) gCrochet = true;
    } catch (const std::exception& e) {
        plat::Journal("Elvorin - MC", e.what());
    }
}

bool ModuleCMPlugin::CrochetInstalle()
{
    return gCrochet;
}

ModuleCMPlugin* ModuleCMPlugin::sharedInstance()
{
    if (gPartage) return gPartage.get();
    std::unique_ptr<ModuleCMPlugin> m(new ModuleCMPlugin());
    if (!m->cfPluginLoad()) return nullptr;
    gPartage = std::move(m);
    return gPartage.get();
}

ModuleCMPlugin::~ModuleCMPlugin()
{
    if (monInterface != nullptr) Table()->retireReference(monInterface);
}

const TableCMPlugin* ModuleCMPlugin::Table() const
{
    return monInterface != nullptr ? *static_cast<const TableCMPlugin* const*>(monInterface) : nullptr;
}

void ModuleCMPlugin::EnregistreFabriques()
{
    plat::RegistreFabriques::ExporteFonction(module_cm::kFonctionFabriqueCM, &TexoCMPlugInFactory);
    plat::RegistreFabriques::EnregistreFabrique(U(module_cm::kFabriqueCM), module_cm::kFonctionFabriqueCM);
    plat::RegistreFabriques::EnregistreType(U(module_cm::kFabriqueCM), U(module_cm::kTypeCM));
}

bool ModuleCMPlugin::cfPluginLoad()
{
    // The module opened: its factories registered as its bundle declares
    // them, then found by type as any plug-in's.
    EnregistreFabriques();
    const std::vector<plat::UUIDPlugin> fabriques = plat::RegistreFabriques::FabriquesPourType(U(module_cm::kTypeCM));
    if (fabriques.empty()) {
        std::fprintf(stderr, "Could not find any factories for plug-in type %s\n", module_cm::kTypeCM);
        return false;
    }
    for (const plat::UUIDPlugin& fabrique : fabriques) {
        plat::InterfaceTenue instance = plat::RegistreFabriques::CreeInstance(fabrique, U(module_cm::kTypeCM));
        if (!instance) continue;
        const auto* table = instance.DonneTable<TableCMPlugin>();
        void* interface = nullptr;
        if (table->demandeInterface(instance.Donne(), U(module_cm::kInterfaceCM).Octets(), &interface) != 0 ||
            interface == nullptr)
            continue;
        // The base interface released with its holder; the module keeps
        // the menu interface.
        monInterface = interface;
        return true;
    }
    return false;
}

void ModuleCMPlugin::handleCMPluginMenuItem(const plat::ui::ElementMenu& sender)
{
    if (monInterface == nullptr) return;
    Table()->handleSelection(monInterface, monContexte, static_cast<std::uint32_t>(sender.Tag()));
}

DescripteurAE ModuleCMPlugin::ContexteDe(const plat::ui::Vue* vue)
{
    plat::ui::Fenetre* fenetre = vue != nullptr ? vue->FenetreDeVue() : nullptr;
    plat::ui::Vue* repondeur = fenetre != nullptr ? fenetre->PremierRepondeur() : nullptr;
    plat::ui::VueTexte* texte = repondeur != nullptr ? repondeur->CommeVueTexte() : nullptr;
    if (texte == nullptr) return DescripteurAE();
    const std::string& tout = texte->StockageVue().Texte();
    const long debut = texte->DebutSelectionOctets();
    const long longueur = texte->LongueurSelectionOctets();
    if (debut < 0 || longueur <= 0 || static_cast<std::size_t>(debut) >= tout.size()) return DescripteurAE();
    const DescripteurAE utf8 = DescripteurAE::Texte(
        plat::typeUTF8Text, tout.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur)));
    DescripteurAE utxt;
    if (plat::CoercionsAE::Coerce(utf8, plat::typeUnicodeText, utxt) != 0) return DescripteurAE();
    return utxt;
}

std::int32_t ModuleCMPlugin::handleCMCommandWithoutMenu(long tag)
{
    ModuleCMPlugin* module = sharedInstance();
    if (module == nullptr) return kStatutAucunElement;
    plat::ui::Fenetre* cle = FenetreCle();
    DescripteurAE contexte = ContexteDe(cle != nullptr ? cle->PremierRepondeur() : nullptr);
    const DescripteurAE* c = contexte.Type() == plat::CodeQuatreCar("null") ? nullptr : &contexte;
    DescripteurAE liste = DescripteurAE::Liste();
    const TableCMPlugin* t = module->Table();
    const std::int32_t statut = t->examineContext(module->monInterface, c, &liste);
    if (statut == 0) t->handleSelection(module->monInterface, c, static_cast<std::uint32_t>(tag));
    t->postMenuCleanup(module->monInterface);
    return statut;
}

std::int32_t ModuleCMPlugin::infosPourServicesOuvrage(std::uint32_t* outil, std::int32_t* version, char* id,
                                                      char* titre, std::size_t maxLen)
{
    EtatModule& etat = EtatModule::Donne();
    if (version != nullptr) *version = kVersionModule;
    if (outil != nullptr) *outil = etat.outilServices;
    etat.outilServices = 0;
    plat::ui::Fenetre* cle = FenetreCle();
    if (id != nullptr) {
        // The served text only while its adapter serves; a document's
        // adapter lists its boxes now, as the application reads them next.
        const std::string nom = etat.adaptateurCourant != nullptr ? etat.nomEnregistre : std::string();
        if (auto* document = dynamic_cast<TexoInterfaceIWork*>(etat.adaptateurCourant)) document->makeShadowDocument();
        CopieCoupee(nom, id, maxLen);
    }
    if (titre != nullptr) CopieCoupee(cle != nullptr ? TitrePourRequete(cle->Titre()) : std::string(), titre, maxLen);
    return 0;
}

std::function<void()> ModuleCMPlugin::OuvreMenuContextuel(plat::ui::Menu& menu, plat::ui::Vue& vue)
{
    ModuleCMPlugin* module = gCrochet ? sharedInstance() : nullptr;
    if (module == nullptr) return [] {};
    const TableCMPlugin* t = module->Table();
    // 1, 2: the context lives until the cycle ends.
    auto contexte = std::make_shared<DescripteurAE>(ContexteDe(&vue));
    const DescripteurAE* c = contexte->Type() == plat::CodeQuatreCar("null") ? nullptr : contexte.get();
    // 3.
    module->setContext(c);
    DescripteurAE liste = DescripteurAE::Liste();
    t->examineContext(module->monInterface, c, &liste);
    // 7 and 8, once.
    auto fait = std::make_shared<bool>(false);
    auto ajoutes = std::make_shared<bool>(false);
    std::function<void()> fin = [&menu, module, t, contexte, fait, ajoutes] {
        if (*fait) return;
        *fait = true;
        try {
            if (*ajoutes) RetireItems(menu, module);
            if (module->context() == contexte.get() || module->context() == nullptr) module->setContext(nullptr);
            t->postMenuCleanup(module->monInterface);
        } catch (...) {
        }
    };
    try {
        // 4, 5.
        if (liste.Compte() > 0) {
            *ajoutes = true;
            if (!menu.Elements().empty())
                menu.AjouteElement("-").MetsObjetRepresente(static_cast<const ModuleCMPlugin*>(module));
            AjouteItems(menu, liste, module);
        }
    } catch (...) {
        fin();
        throw;
    }
    return fin;
}

void ModuleCMPlugin::PopUpContextMenu(plat::ui::Menu& menu, plat::ui::Vue& vue,
                                      const std::function<void(plat::ui::Menu&)>& popUpHote)
{
    std::function<void()> fin = OuvreMenuContextuel(menu, vue);
    // 7 and 8 on every way out.
    struct Fin {
        std::function<void()>& fin;
        ~Fin() { fin(); }
    } garde{fin};
    // 6.
    popUpHote(menu);
}
