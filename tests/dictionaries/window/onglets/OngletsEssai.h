#pragma once
// Test helpers of the article tabs: a web engine that answers the page's
// scripts from a table and keeps every script it was asked, a work of a
// type with an article, a count and a record of what the tab told it, the
// window's face recording its consultations, and the user defaults of one
// test.

#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/PreferencesAlertes.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/ElementMenu.h"
#include "platform/web/MoteurWeb.h"

namespace onglets_essai {

inline std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

inline UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// Answers a script by the first entry of `reponses` the script begins with
// (empty when none); every script is kept in order.
class MoteurEssai : public plat::web::MoteurWeb {
public:
    MoteurEssai() { Dernier() = this; }
    ~MoteurEssai() override
    {
        if (Dernier() == this) Dernier() = nullptr;
    }
    bool ChargeHTML(const std::string& html, const std::string&) override
    {
        page = html;
        ++nbChargements;
        return true;
    }
    std::string Titre() const override { return {}; }
    std::vector<plat::web::Lien> Liens() const override { return {}; }
    std::string Texte() const override { return page; }
    std::string EvalueScript(const std::string& script) override
    {
        scripts.push_back(script);
        for (const auto& [debut, reponse] : reponses)
            if (script.rfind(debut, 0) == 0) return reponse;
        return {};
    }
    // Whether a script was asked that begins with the text.
    bool ADemande(const std::string& debut) const
    {
        for (const std::string& s : scripts)
            if (s.rfind(debut, 0) == 0) return true;
        return false;
    }

    // The engine of the view made last.
    static MoteurEssai*& Dernier()
    {
        static MoteurEssai* m = nullptr;
        return m;
    }

    std::string page;
    int nbChargements = 0;
    std::map<std::string, std::string> reponses;
    std::vector<std::string> scripts;
};

// Every web view made while it lives gets a MoteurEssai.
class MoteursEssai {
public:
    MoteursEssai()
    {
        ancienne_ = plat::web::MoteurWeb::InstalleFabrique([] { return std::make_unique<MoteurEssai>(); });
    }
    ~MoteursEssai() { plat::web::MoteurWeb::InstalleFabrique(ancienne_); }
    MoteursEssai(const MoteursEssai&) = delete;
    MoteursEssai& operator=(const MoteursEssai&) = delete;

private:
    plat::web::MoteurWeb::Fabrique ancienne_;
};

class CtrlArticleEssai : public CtrlDictionnaires {
public:
    CtrlArticleEssai(TexoDefs::eTypeDictionnaire type, int nb) : CtrlDictionnaires(nullptr), monType(type)
    {
        monNbResultats = nb;
        monArticle = U(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dicos plateforme=\"linux\" sous_plateforme=\"\" "
            "position=\"principal\"><ouvrage><entete type=\"def\" nb=\"1\" categorie=\"nom\" "
            "categorie_abreg=\"n.\"><formecanonique id=\"texodico:versvedette_5_1_%C3%A9t%C3%A9\">été</formecanonique>"
            "</entete></ouvrage></dicos>");
    }
    UniChaine DonneTitreResultats(std::int32_t nb) override { return U("Aucune définition " + std::to_string(nb)); }
    UniChaine DonneTexteResultat(UniChaine, bool gras) override
    {
        return U(gras ? "Définitions de <b>été</b>" : "Définitions de été");
    }
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override { return monType; }
    bool CalculeResultats() override { return false; }
    void ChangeMot(const Fiche*, const UniChaine&) override {}
    EtatAbstrait* CreeEtat() override { return new EtatDefinitionsLocutions; }
    const UniChaine& DonneTexteArticle() override { return monArticle; }
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override
    {
        selections.push_back(Utf8(texte));
        CtrlDictionnaires::ChangeSelection(ligne, texte);
    }
    bool TraiteLien(const UniChaine& lien) override
    {
        liens.push_back(Utf8(lien));
        return true;
    }
    using CtrlDictionnaires::monCalculRequis;
    using CtrlDictionnaires::monNbResultats;

    TexoDefs::eTypeDictionnaire monType;
    UniChaine monArticle;
    std::vector<std::string> selections;
    std::vector<std::string> liens;
};

// The window as the tabs reach it: the consultations asked, the items'
// titles as "<type> <word>".
class FenEssai : public IFenDictionnaires {
public:
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override
    {
        std::string m;
        for (char16_t c : mot) m += static_cast<char>(c < 128 ? c : '?');
        return plat::ui::TexteAttribue(std::to_string(type) + " " + m);
    }
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb& elements, plat::web::VueWeb&) override
    {
        elements.push_back(std::make_unique<plat::ui::ElementMenu>("Recherche précédente"));
    }
    void motCliquePourDef(plat::ui::ElementMenu& element) override
    {
        const auto* mot = std::any_cast<std::u16string>(&element.ObjetRepresente());
        std::string m;
        if (mot != nullptr)
            for (char16_t c : *mot) m += static_cast<char>(c < 128 ? c : '?');
        // A row's record: its written form.
        if (const auto* fiche = std::any_cast<const CtrlDictionnaires::Fiche*>(&element.ObjetRepresente());
            fiche != nullptr && *fiche != nullptr)
            m = (*fiche)->mot;
        consultations.push_back(std::to_string(element.Tag()) + " " + m);
    }
    bool uneNoteEstAffichee() override { return false; }
    plat::ui::TexteAttribue notePourImpression() override { return {}; }
    void dessineEnTeteImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, const std::string&) override {}
    void dessineNoteImpression(plat::ui::ContexteDessin&, const plat::ui::TexteAttribue&,
                               const plat::ui::Rect&) override
    {}
    void dessinePiedImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, bool) override {}
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier&) override { return false; }

    std::vector<std::string> consultations;
};

// The user defaults of one test, in a folder of their own.
class DefautsEssai {
public:
    DefautsEssai()
        : dossier(std::filesystem::temp_directory_path() / ("elvorin-onglets-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
          defauts(std::make_unique<plat::PreferencesUtilisateur>("com.elvorin.essai", dossier.string()))
    {
        std::filesystem::create_directories(dossier);
        ancien = PreferencesAlertes::Installe(defauts.get());
    }
    ~DefautsEssai()
    {
        PreferencesAlertes::Installe(ancien);
        std::error_code e;
        std::filesystem::remove_all(dossier, e);
    }
    DefautsEssai(const DefautsEssai&) = delete;
    DefautsEssai& operator=(const DefautsEssai&) = delete;

    std::filesystem::path dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> defauts;
    plat::PreferencesUtilisateur* ancien = nullptr;
};

}  // namespace onglets_essai
