#pragma once
// A recording detailed-analysis window for the tests: what the corrector's
// FenAnaDet forwards to it (the analysis as HTML, the four counts, the rank
// and count of the analyses, the rows selected, printing) on the window
// model, with a tree dump. Its state lives in a shared record that outlives
// the window, which the controller owns and deletes.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/ControleurAnaDet.h"
#include "app/corrector/FenAnaDet.h"
#include "app/corrector/FenetreAnaDet.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "platform/ui/Fenetre.h"

namespace fen_essai {

struct EtatAnaDet {
    plat::ui::Fenetre fenetre{{0, 0, 500, 400}, "analyse-detaillee"};
    ControleurAnaDet* ctrl = nullptr;
    bool visible = false;
    bool impression = false;
    // The analysis as the window receives it (HTML, UTF-8).
    std::string analyse;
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

// The window side under the corrector's FenAnaDet: every operation the
// FenAnaDet forwards lands in the shared record.
class FenetreAnaDetEnregistreuse : public FenetreAnaDet {
public:
    explicit FenetreAnaDetEnregistreuse(std::shared_ptr<EtatAnaDet> etat) : e(std::move(etat))
    {
        e->fenetre.MetsTitre("Analyse détaillée");
    }

    void setCtrlCorr(ControleurAnaDet* ctrl) override
    {
        e->journal.push_back(ctrl ? "AssocieControleur" : "SansControleur");
        e->ctrl = ctrl;
    }
    ControleurAnaDet* ctrlCorr() const override { return e->ctrl; }
    void afficheResultatsImpression(const std::string& html, bool impression) override
    {
        e->journal.push_back(impression ? "AfficheResultats imprimer" : "AfficheResultats");
        e->analyse = html;
    }
    void afficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb) override
    {
        e->journal.push_back("AfficheNoEtNbDAnalyses");
        e->rang = no;
        e->nombre = nb;
    }
    void afficheNbMotNbErreursNbAlertesNbAmbiguites(const std::string& mots, const std::string& erreurs,
                                                    const std::string& alertes, const std::string& ambiguites) override
    {
        e->journal.push_back("AfficheStatistiques");
        e->statistiques = {mots, erreurs, alertes, ambiguites};
    }
    void selectionneRangeesNb(long premiere, long nb) override
    {
        e->journal.push_back("SelectionneRangees");
        e->premiereRangee = static_cast<std::int32_t>(premiere);
        e->nbRangees = static_cast<std::int32_t>(nb);
    }
    void enleveSelection() override
    {
        e->journal.push_back("EnleveSelection");
        e->premiereRangee = -1;
        e->nbRangees = 0;
    }
    void montre() override
    {
        e->journal.push_back("Montre");
        e->visible = true;
    }
    void cache() override
    {
        e->journal.push_back("Cache");
        e->visible = false;
    }
    bool estVisible() const override { return e->visible; }
    void setEtatDeLImpression(bool actif) override { e->impression = actif; }
    void printArbreCourant() override
    {
        e->journal.push_back("ImprimeArbreCourant");
        ++e->nbImpressions;
    }
    void ferme() override
    {
        e->journal.push_back("Ferme");
        e->visible = false;
    }

private:
    std::shared_ptr<EtatAnaDet> e;
};

// The corrector's FenAnaDet over a recording window.
inline std::unique_ptr<FenAnaDet> CreeFenAnaDetEnregistreuse(std::shared_ptr<EtatAnaDet> etat)
{
    return std::make_unique<FenAnaDet>(std::make_unique<FenetreAnaDetEnregistreuse>(std::move(etat)));
}

}  // namespace fen_essai
