// The personal dictionary window on screen, with the toolkit back end:
// from the bridge's Ouvre (the editor's logic reads its 1,000 words into
// the list, clears the sheet and shows the window) to the first frame the
// window paints once its list holds them. The first opening of the process
// makes the toolkit window, so it is reported apart (counter
// "premiere_ms"); each round then hides the window and opens it again
// (counter "ouvre_ms"). Wall-clock times of the whole round (manual
// timing), in milliseconds.
//
// Needs a display: run it through scripts/lib/sous-ecran, for example
//   scripts/lib/sous-ecran build/release/bench/bench_ecrandicoperso

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "bench/ecran/BancEcran.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "platform/sys/URLFichier.h"
#include "platform/ui/Fenetre.h"

namespace {

using banc_ecran::Horloge;

constexpr std::size_t kNbMots = 1000;

// The 1,000 nouns the store would list, each with its two forms.
std::vector<MotDicoUsager> MilleMots()
{
    std::vector<MotDicoUsager> mots;
    for (std::size_t i = 0; i < kNbMots; ++i) {
        MotDicoUsager m;
        std::snprintf(m.maGraphie, sizeof m.maGraphie, "zibrou%04zu", i);
        m.MetsSorte(MotDicoUsager::kNom);
        std::strcpy(m.maFormeMS, m.maGraphie);
        std::snprintf(m.maFormeMP, sizeof m.maFormeMP, "zibrou%04zus", i);
        m.MetsEtat(i % 7 == 0 ? MotDicoUsager::kEtatDejaPrincipal : MotDicoUsager::kEtatRien);
        mots.push_back(std::move(m));
    }
    return mots;
}

// The editor's logic over a store of a folder of its own, its words read
// from the list above, driving the window through its bridge; it lives
// until the process ends, as the program's does.
struct Editeur {
    Editeur()
    {
        DDialogue::InstalleTableAlertes();
        InstalleModeleVerbeUsager();
        const std::string dossier = std::filesystem::temp_directory_path().string() + "/elvorin-banc-dico-perso";
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier), "Dico perso v2");
        ajout = std::make_unique<AjoutDico>(pont, dico,
                                            [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatRien; });
        ajout->MetsLecteurMots([this] { return mots; });
        pont.DonneFenetre().MetsLogique(ajout.get());
    }
    GtkWidget* Gtk() { return static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(pont.DonneFenetre().window())); }
    // Ouvre to the first frame painted with the whole list; false when it
    // did not come.
    bool Ouvre(double& ms)
    {
        FenDicoPerso& fen = pont.DonneFenetre();
        banc_ecran::CompteurImages images;
        const auto debut = Horloge::now();
        pont.Ouvre();
        const bool vu = banc_ecran::ImageApres(
            [this] { return Gtk(); }, [&] { return fen.estOuvert() && fen.lignes().size() == kNbMots; }, images);
        ms = banc_ecran::Ms(Horloge::now() - debut);
        return vu;
    }
    void Ferme()
    {
        pont.DonneFenetre().window().Cache();
        banc_ecran::AttendsQue([this] {
            GtkWidget* w = Gtk();
            return w == nullptr || !gtk_widget_get_mapped(w);
        });
        banc_ecran::Laisse(std::chrono::milliseconds(100));
    }

    std::vector<MotDicoUsager> mots = MilleMots();
    DicoUsagerDisque dico;
    FenAjoutDicoEcran pont;
    std::unique_ptr<AjoutDico> ajout;
};

void BM_OuvreJusquALaPremiereImage(benchmark::State& etat)
{
    if (!banc_ecran::BackEnd()) {
        etat.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    static Editeur* e = new Editeur;
    static double premiere = -1;
    if (premiere < 0) {
        if (!e->Ouvre(premiere)) {
            etat.SkipWithError("the personal dictionary window painted no frame with its list");
            return;
        }
        e->Ferme();
    }
    double total = 0;
    for (auto _ : etat) {
        double ms = 0;
        if (!e->Ouvre(ms)) {
            etat.SkipWithError("the personal dictionary window painted no frame with its list");
            return;
        }
        etat.SetIterationTime(ms / 1000.0);
        total += ms;
        e->Ferme();
    }
    etat.counters["premiere_ms"] = premiere;
    etat.counters["ouvre_ms"] = etat.iterations() > 0 ? total / static_cast<double>(etat.iterations()) : 0;
    etat.counters["mots"] = static_cast<double>(kNbMots);
}
BENCHMARK(BM_OuvreJusquALaPremiereImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
