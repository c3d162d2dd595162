#pragma once
// A drawing-program host of the tests: its basic suite hands out the
// suites it has by name and version (and refuses those a test names), keeps
// the order of acquisitions and releases and gives memory blocks; its menu
// suite keeps the items and groups made; its basic dialogs keep the error
// alerts and its dialogs the dialogs shown, with their items' texts. A
// dialog may run the test's code while it is up, as a host's dialog
// delivers messages.

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostplugins/publication/HoteDessin.h"
#include "hostplugins/publication/PluginDessin.h"

namespace essai_publication {

class FauxMenusDessin : public dessin::SuiteMenuAI {
public:
    struct Item {
        dessin::HandleMenu handle;
        std::string groupe;
        std::string nomCle;
        std::string texte;  // the length byte's text
        std::uint32_t options;
    };
    dessin::ASErr AddMenuItem(const char* groupe, const char* nomCle, const unsigned char* texte, std::uint32_t options,
                              dessin::HandleMenu* item) override
    {
        const dessin::HandleMenu h = 0x5000 + static_cast<dessin::HandleMenu>(items.size());
        items.push_back({h, groupe, nomCle, std::string(reinterpret_cast<const char*>(texte) + 1, texte[0]), options});
        *item = h;
        return dessin::kSansErreur;
    }
    dessin::ASErr AddMenuGroupAsSubMenu(const char* nom, std::uint32_t, dessin::HandleMenu item,
                                        dessin::HandleGroupe* groupe) override
    {
        groupes[nom] = item;
        *groupe = 0x9000 + static_cast<dessin::HandleGroupe>(groupes.size());
        return dessin::kSansErreur;
    }
    dessin::ASErr GetUpdateFlags(std::int32_t* drapeaux) override
    {
        ++misesAJour;
        *drapeaux = 3;
        return dessin::kSansErreur;
    }
    const Item* Nomme(const std::string& nom) const
    {
        for (const auto& i : items)
            if (i.nomCle == nom) return &i;
        return nullptr;
    }
    std::vector<Item> items;
    std::map<std::string, dessin::HandleMenu> groupes;  // sub-menu group -> its item
    int misesAJour = 0;
};

class FausseBaseADM : public dessin::SuiteBaseADM {
public:
    void ErrorAlert(const char* texte) override { alertes.emplace_back(texte); }
    std::vector<std::string> alertes;
};

class FauxDialogues : public dessin::SuiteDialogueADM {
public:
    struct Vu {
        std::int16_t ressource;
        std::string nom;
        std::vector<std::pair<int, std::string>> textes;
    };
    int Modal(std::int16_t ressource, const char* nom, const std::vector<std::pair<int, std::string>>& textes) override
    {
        vus.push_back({ressource, nom, textes});
        if (pendant) pendant();
        return 1;
    }
    std::vector<Vu> vus;
    std::function<void()> pendant;
};

class FauxBasic : public dessin::SPBasicSuite {
public:
    FauxBasic()
    {
        // Every suite of the table; those the plug-in does not call are
        // this object's bytes.
        for (const auto& s : PluginDessin::kSuites) suites[s.nom] = {s.version, &inerte};
        suites["AI Menu Suite"].objet = static_cast<dessin::SuiteMenuAI*>(&menus);
        suites["ADM Basic Suite"].objet = static_cast<dessin::SuiteBaseADM*>(&base);
        suites["ADM Dialog Suite"].objet = static_cast<dessin::SuiteDialogueADM*>(&dialogues);
    }
    dessin::ASErr AcquireSuite(const char* nom, std::int32_t version, void** suite) override
    {
        journal.push_back(std::string("+") + nom);
        auto r = refus.find(nom);
        if (r != refus.end()) return r->second;
        auto it = suites.find(nom);
        if (it == suites.end() || it->second.version != version) return dessin::kSuiteIntrouvable;
        *suite = it->second.objet;
        return dessin::kSansErreur;
    }
    dessin::ASErr ReleaseSuite(const char* nom, std::int32_t) override
    {
        journal.push_back(std::string("-") + nom);
        return dessin::kSansErreur;
    }
    dessin::ASErr AllocateBlock(std::size_t taille, void** bloc) override
    {
        if (refusBloc != 0) return refusBloc;
        *bloc = std::malloc(taille);
        tailles.push_back(taille);
        ++blocs;
        return dessin::kSansErreur;
    }
    dessin::ASErr FreeBlock(void* bloc) override
    {
        std::free(bloc);
        --blocs;
        return dessin::kSansErreur;
    }
    int Acquisitions() const
    {
        int n = 0;
        for (const auto& j : journal) n += j[0] == '+';
        return n;
    }

    struct Offerte {
        std::int32_t version;
        void* objet;
    };
    std::map<std::string, Offerte> suites;
    std::map<std::string, dessin::ASErr> refus;
    dessin::ASErr refusBloc = 0;
    std::vector<std::string> journal;
    std::vector<std::size_t> tailles;
    int blocs = 0;
    FauxMenusDessin menus;
    FausseBaseADM base;
    FauxDialogues dialogues;
    char inerte[16] = {};
};

// The host's side of the plug-in's life: its messages, the globals it
// keeps between them.
class FauxHoteDessin {
public:
    dessin::ASErr Envoie(const char* appelant, const char* selecteur)
    {
        dessin::MessagePlugin m;
        m.basic = &basic;
        m.globals = globals;
        const dessin::ASErr e = PluginMain(appelant, selecteur, &m);
        globals = m.globals;
        return e;
    }
    dessin::ASErr Choisis(const char* appelant, const char* selecteur, dessin::HandleMenu item)
    {
        dessin::MessageMenu m;
        m.d.basic = &basic;
        m.d.globals = globals;
        m.item = item;
        return PluginMain(appelant, selecteur, &m);
    }
    dessin::ASErr Demarre() { return Envoie("SP Interface", "Startup"); }
    // The handle of the item of a key name (0 when none).
    dessin::HandleMenu Item(const std::string& nom) const
    {
        const auto* i = basic.menus.Nomme(nom);
        return i != nullptr ? i->handle : 0;
    }
    ~FauxHoteDessin()
    {
        if (globals != nullptr) Envoie("SP Interface", "Shutdown");
    }

    FauxBasic basic;
    void* globals = nullptr;
};

}  // namespace essai_publication
