#pragma once
// The worker of an installation or a removal run. The window hands it, on
// the main thread, the hosts of the current view (each a copy of the
// window's record with its description and whether it is checked), the
// progress bar and the host's label; its two phases run each on a new
// thread: the conditions of every checked host, then the run proper.
//
// The worker reads and changes only its copies: what the window must see
// (the host's label, each advance of the bar, a successful host's check
// cleared, the end of a phase) is posted to the main thread without
// waiting, and done there on the window's own records.
#include <memory>
#include <optional>
#include <vector>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAErreur.h"
#include "integration/trousse/IAIntegration.h"

namespace plat::ui {
class Controle;
}

namespace integ {

class BarreProgres;
class IAFenIntegrateur;

// A host of a run: the window's record (touched on the main thread only),
// the worker's copy, its description, and whether it was checked when the
// run started.
struct HoteAIntegrer {
    std::shared_ptr<IAApplication> application;
    IAApplication copie;
    std::shared_ptr<const IAIntegration> integration;
    bool coche = false;
};

// One host's failure: its error and the window's record.
struct ErreurIntegration {
    IAErreur erreur;
    std::shared_ptr<IAApplication> application;
};

class _IAExectueurIntegration : public std::enable_shared_from_this<_IAExectueurIntegration> {
public:
    void MetsFenIntegrateur(IAFenIntegrateur* fen) { maFen = fen; }
    void MetsProgresInstallation(BarreProgres* barre) { monProgresInstallation = barre; }
    void MetsApplicationInstallation(plat::ui::Controle* etiquette) { monApplicationInstallation = etiquette; }
    void MetsListes(std::vector<HoteAIntegrer> listes) { mesListes = std::move(listes); }
    void MetsOnIntegre(bool oui) { onIntegre = oui; }
    std::vector<HoteAIntegrer>* ListesPtr() { return &mesListes; }
    bool* OnIntegrePtr() { return &onIntegre; }

    // The phases, each started on a new thread that holds the worker and
    // the window until it ends (`fen` is the window's own reference).
    void LanceVerifieLesConditions(std::shared_ptr<IAFenIntegrateur> fen);
    void LanceEffectueIntegration(std::shared_ptr<IAFenIntegrateur> fen);

    // The phases' bodies, on the calling thread.
    void VerifieLesConditions(const std::shared_ptr<IAFenIntegrateur>& fen);
    void EffectueIntegration(const std::shared_ptr<IAFenIntegrateur>& fen);

private:
    IAFenIntegrateur* maFen = nullptr;
    BarreProgres* monProgresInstallation = nullptr;
    plat::ui::Controle* monApplicationInstallation = nullptr;
    std::vector<HoteAIntegrer> mesListes;
    bool onIntegre = true;
};

}  // namespace integ
