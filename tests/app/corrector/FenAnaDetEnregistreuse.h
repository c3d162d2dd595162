#pragma once
// A recording detailed-analysis window for the tests: what the controller
// gives it (the analysis text, the four counts, the rank and count of the
// analyses, the rows selected, printing) on the window model, with a tree
// dump. Its state lives in a shared record that outlives the window, which
// the controller owns and deletes.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/FenAnaDet.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "platform/ui/Fenetre.h"

namespace fen_essai {

struct EtatAnaDet {
    plat::ui::Fenetre fenetre{{0, 0, 500, 400}, "analyse-detaillee"};
    CtrlCorrecteur* ctrl = nullptr;
    bool visible = false;
    bool impression = false;
    // The analysis text and the printed title, in UTF-8.
    std::string analyse;
    std::string titreImpression;
    std::vector<std::string> statistiques;
    std::int16_t rang = -1;
    std::int16_t nombre = -1;
    std::int32_t premiereRangee = -1;
    std::int32_t nbRangees = 0;
    int nbImpressions = 0;
    // Every call, by name, in order.
    std::vector<std::string> journal;
};

inline std::string TexteDe(oSTstream& flux)
{
    const std::string octets(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
    return UniChaine(octets, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

inline std::string DumpArbre(const EtatAnaDet& e)
{
    std::ostringstream o;
    o << "fenetre \"" << e.fenetre.Titre() << "\"" << (e.visible ? "" : " cachee") << "\n";
    o << "  analyse \"" << e.analyse << "\"\n";
    o << "  statistiques";
    for (const std::string& s : e.statistiques) o << " \"" << s << "\"";
    o << "\n  analyses " << e.rang << "/" << e.nombre << "\n";
    o << "  selection " << e.premiereRangee << "+" << e.nbRangees << "\n";
    o << "  impression " << (e.impression ? "active" : "inactive") << "\n";
    return o.str();
}

class FenAnaDetEnregistreuse : public FenAnaDet {
public:
    explicit FenAnaDetEnregistreuse(std::shared_ptr<EtatAnaDet> etat) : e(std::move(etat))
    {
        e->fenetre.MetsTitre("Analyse détaillée");
    }

    void AssocieControleur(CtrlCorrecteur* ctrl) override
    {
        e->journal.push_back("AssocieControleur");
        e->ctrl = ctrl;
    }
    void AfficheResultats(oSTstream& flux, bool imprimer) override
    {
        e->journal.push_back(imprimer ? "AfficheResultats imprimer" : "AfficheResultats");
        e->analyse = TexteDe(flux);
    }
    void AfficheStatistiques(const UniChaine& mots, const UniChaine& erreurs, const UniChaine& alertes,
                             const UniChaine& ambiguites, bool imprimer) override
    {
        e->journal.push_back("AfficheStatistiques");
        if (imprimer) return;
        e->statistiques = {mots.PreteCString(UniChaine::kCodageUTF8), erreurs.PreteCString(UniChaine::kCodageUTF8),
                           alertes.PreteCString(UniChaine::kCodageUTF8),
                           ambiguites.PreteCString(UniChaine::kCodageUTF8)};
    }
    void AfficheNoEtNbDAnalyses(std::int16_t rang, std::int16_t nombre) override
    {
        e->journal.push_back("AfficheNoEtNbDAnalyses");
        e->rang = rang;
        e->nombre = nombre;
    }
    void SelectionneRangees(std::int32_t premiere, std::int32_t nombre) override
    {
        e->journal.push_back("SelectionneRangees");
        e->premiereRangee = premiere;
        e->nbRangees = nombre;
    }
    void EnleveSelection() override
    {
        e->journal.push_back("EnleveSelection");
        e->premiereRangee = -1;
        e->nbRangees = 0;
    }
    void Montre() override
    {
        e->journal.push_back("Montre");
        e->visible = true;
    }
    void Cache() override
    {
        e->journal.push_back("Cache");
        e->visible = false;
    }
    bool EstVisible() override { return e->visible; }
    void ActiveImpression() override { e->impression = true; }
    void DesactiveImpression() override { e->impression = false; }
    void ImprimeArbreCourant() override
    {
        e->journal.push_back("ImprimeArbreCourant");
        ++e->nbImpressions;
    }
    void MetsTitreImpression(oSTstream& flux) override
    {
        e->journal.push_back("MetsTitreImpression");
        e->titreImpression = TexteDe(flux);
    }

private:
    std::shared_ptr<EtatAnaDet> e;
};

}  // namespace fen_essai
