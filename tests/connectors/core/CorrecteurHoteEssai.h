#pragma once
// The corrector on a document of this process, read through its host agent
// on the compiled lexicon and shown in a recording window: the fixture of
// the host corrector's tests, with the alerts it records and the example
// text.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/shell/InformationsPaquet.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "platform/runloop/Boucle.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace hote_essai {

using fen_essai::EtatFenetre;
using fen_essai::FenCorrecteurEnregistreuse;

// The alerts shown, by their stored message numbers; throws for one number
// when asked.
class AlertesEnregistrees : public ServiceAlertes {
public:
    struct Alerte {
        int message;
        int explication;
        std::string texte;
    };
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        if (d.noMessage == jeLeveSur) throw std::runtime_error("the alert cannot be shown");
        mesAlertes.push_back(Alerte{d.noMessage, d.noExplication, d.explication.PreteCString(UniChaine::kCodageUTF8)});
        return TypesDialogue::kBoutonOK;
    }
    std::vector<Alerte> mesAlertes;
    int jeLeveSur = -1;
};

inline std::string Fichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// The sentences of the example text without its final line break.
inline std::string TexteExemple()
{
    std::string t = Fichier(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

class CorrecteurHote : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
        CreeTravailleurs();
        AgrandisTravailleurs(8);
        // A new worker takes its first step on whatever controller is
        // current once its analyser is made: the first test, which makes its
        // corrector current before attaching it, would otherwise see workers
        // hand out its sentences while it is still reading them.
        AttendsFinTravail();
    }

    void SetUp() override
    {
        ancien = InstalleServiceAlertes(&alertes);
        TravailleurAfficheur::InstalleAppele([] {
            if (auto* c = dynamic_cast<CtrlCorrecteur*>(DonneCtrlCourant()); c != nullptr)
                c->AfficheResultats(false, 0);
        });
    }

    void TearDown() override
    {
        Ferme();
        TravailleurAfficheur::InstalleAppele(nullptr);
        InstalleServiceAlertes(ancien);
        gArretAnalyse.store(false);
    }

    // A corrector with its window, the host and its agent; not attached.
    void Prepare(const std::string& texte, const char* nom = "Lettre")
    {
        hote = std::make_unique<TexteurMemoire>(texte);
        agent = std::make_unique<TexteurPlugin>();
        agent->Initialise(nom);
        agent->MetsIdentifiant(hote->DonneIdentifiant());
        ctrl = fabrique ? fabrique() : new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            ++retraits;
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new FenCorrecteurEnregistreuse;
        etat = fen->DonneEtat();
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
    }

    // Attached and served; true when attached.
    bool Attache()
    {
        MetsCtrlCourant(ctrl);
        if (!ctrl->AttacheTexteur(agent.get())) return false;
        LanceTravail(ctrl);
        return true;
    }

    // The main loop runs until the whole text is shown.
    bool AttendsFin(std::chrono::seconds max = std::chrono::seconds(120))
    {
        return plat::Boucle::Courante().TourneJusqua(
            [this] { return ctrl == nullptr || ctrl->DonneNbFinsAnalyse() > 0; }, max);
    }

    // A sentence added to the corrector whose analysis ends without any
    // result; its display record.
    Affichage* AjoutePhraseSansAnalyse(const char* texte)
    {
        auto* cellule = new CellulePhrase(texte, 0, nullptr, 0, 0, false, ctrl);
        ctrl->AjoutePhrase(cellule);
        cellule->DecoupeEnJetons();
        ctrl->PreparePhrase(cellule, true);
        Affichage* a = CtrlCorr::DonneAffichage(cellule);
        if (a == nullptr) return nullptr;
        a->TermineAnalyse();
        a->Finalise();
        cellule->SignaleAnalyseFinie();
        bool analysee = false;
        cellule->PrendsAnalyseeBis(analysee);
        return a;
    }

    // The shown sentence at an index.
    Affichage* Phrase(int index) const
    {
        const Cellule* c = ctrl->mesAffichages->Debut;
        for (int i = 0; c != nullptr && i < index; ++i) c = c->suivant;
        return c != nullptr ? static_cast<Affichage*>(c->donnee) : nullptr;
    }

    // The word underline at an absolute offset.
    Souligne* SouligneA(std::int32_t position) const
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        return a != nullptr ? a->DonneSouligne(a->DonneJetonAPosition(position), true, false) : nullptr;
    }

    void Ferme()
    {
        if (ctrl != nullptr) ctrl->FermeCorrecteur(false);
        ctrl = nullptr;
    }

    AlertesEnregistrees alertes;
    ServiceAlertes* ancien = nullptr;
    std::unique_ptr<TexteurMemoire> hote;
    std::unique_ptr<TexteurPlugin> agent;
    CtrlCorrecteur* ctrl = nullptr;
    std::shared_ptr<EtatFenetre> etat;
    // The window, owned by the corrector.
    FenCorrecteurEnregistreuse* fenetre = nullptr;
    // Makes the corrector (a plain CtrlCorrecteur when empty).
    std::function<CtrlCorrecteur*()> fabrique;
    int retraits = 0;
};

}  // namespace hote_essai
