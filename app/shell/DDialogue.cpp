#include "app/shell/DDialogue.h"

#include <functional>

#include "app/shell/AlertDelegate.h"
#include "app/shell/Alertes.h"
#include "app/shell/DDialogueChainesStandards.h"
#include "app/shell/FenAlerte.h"
#include "app/shell/PreferencesAlertes.h"
#include "app/shell/TextesAlertes.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/runloop/Boucle.h"
#include "platform/runloop/ExecuteSurLeFilPrincipal.h"
#include "platform/runloop/FilPrincipal.h"
#include "platform/ui/Alerte.h"

const std::vector<UniChaine>* DDialogue::gPtrChAlerte_tblCh = nullptr;

namespace {

std::once_flag gTableConstruite;
std::vector<UniChaine>* gTableAlertes = nullptr;

// The table is built once and kept for the life of the process.
std::vector<UniChaine>* ConstruisTable()
{
    std::call_once(gTableConstruite, [] {
        auto* table = new std::vector<UniChaine>(kNbTextesAlertes);
        for (int i = 0; i < kNbTextesAlertes; ++i) {
            (*table)[static_cast<size_t>(i)].Mets(kTextesAlertes[i], UniChaine::kCodageUTF8);
        }
        gTableAlertes = table;
    });
    return gTableAlertes;
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

void DDialogue::InstalleTableAlertes()
{
    gPtrChAlerte_tblCh = ConstruisTable();
    InstalleAlertesApplication();
}

UniChaine DDialogue::MessageStocke(int numero)
{
    const std::vector<UniChaine>* table = gPtrChAlerte_tblCh;
    if (table == nullptr) return UniChaine();
    if (numero < 0) numero = 0;
    if (static_cast<size_t>(numero) >= table->size()) return UniChaine();
    return (*table)[static_cast<size_t>(numero)];
}

DDialogue::DDialogue(FenAlerte* parent, eTypeDialogue style, const UniChaine& titre, const UniChaine& texte,
                     unsigned int, eBoutons)
    : monParent(parent), monAlerte(std::make_unique<plat::ui::Alerte>())
{
    monAlerte->MetsIdentifiant("dialogue");
    monAlerte->MetsStyle(style == kDialogueAvertissement ? plat::ui::StyleAlerte::Avertissement
                         : style == kDialogueCritique    ? plat::ui::StyleAlerte::Critique
                                                         : plat::ui::StyleAlerte::Information);
    monAlerte->MetsMessage(Utf8(titre));
    monAlerte->MetsInformation(Utf8(texte));
}

DDialogue::~DDialogue() = default;

plat::ui::Controle* DDialogue::BoutonDeTag(unsigned int tag) const
{
    for (plat::ui::Controle* b : monAlerte->Boutons()) {
        if (static_cast<unsigned int>(b->Tag()) == tag) return b;
    }
    return nullptr;
}

void DDialogue::AppliqueRole(plat::ui::Controle& bouton, eTypeBouton role)
{
    const auto tag = static_cast<unsigned int>(bouton.Tag());
    if (role == kRoleDefaut) {
        PrendsBoutonDefaut(tag);
    } else if (role == kRoleAnnuler) {
        PrendsBoutonAnnuler(tag);
    } else if (role != kRoleAucun) {
        PrendsBoutonFocus(tag);
    }
}

void DDialogue::AjouteBoutonStandard(eBoutons bouton, eTypeBouton role)
{
    const char* titre = DDialogueChainesStandards::ChaineAvecBouton(bouton);
    auto& b = monAlerte->AjouteBouton(titre != nullptr ? titre : "");
    b.MetsTag(static_cast<long>(bouton));
    AppliqueRole(b, role);
}

void DDialogue::AjouteBoutonMaison(eBoutons bouton, const UniChaine& titre, unsigned int identifiant, eTypeBouton role)
{
    auto& b = monAlerte->AjouteBouton(Utf8(titre));
    b.MetsTag(
        static_cast<long>((identifiant != 0 ? identifiant : static_cast<unsigned int>(bouton)) | kBitBoutonMaison));
    AppliqueRole(b, role);
}

void DDialogue::AjouteBoutonsStandards(unsigned int) {}

void DDialogue::PrendsBoutonDefaut(unsigned int tag)
{
    plat::ui::Controle* cible = BoutonDeTag(tag);
    if (cible == nullptr) return;
    for (plat::ui::Controle* b : monAlerte->Boutons()) {
        if (b->EquivalentClavier() == "\r") b->MetsEquivalentClavier({});
    }
    cible->MetsEquivalentClavier("\r");
}

void DDialogue::PrendsBoutonAnnuler(unsigned int tag)
{
    plat::ui::Controle* cible = BoutonDeTag(tag);
    if (cible == nullptr) return;
    for (plat::ui::Controle* b : monAlerte->Boutons()) {
        if (b->EquivalentClavier() == "\x1b") b->MetsEquivalentClavier({});
    }
    cible->MetsEquivalentClavier("\x1b");
}

void DDialogue::PrendsBoutonFocus(unsigned int tag)
{
    if (plat::ui::Controle* cible = BoutonDeTag(tag)) monAlerte->PrendsPremierRepondeur(cible);
}

void DDialogue::PrendsStockeurDeReponse(const UniChaine& cle, void*)
{
    maCleReponse = cle;
    jAiUneCle = !cle.EstVide();
    monAlerte->MontreCaseSuppression(jAiUneCle, "Ne plus afficher ce message");
}

unsigned int DDialogue::Affiche()
{
    const std::string cle = jAiUneCle ? Utf8(maCleReponse) : std::string();
    if (jAiUneCle) {
        std::optional<std::int64_t> stockee;
        plat::ExecuteSurLeFilPrincipal([&] {
            if (auto* prefs = PreferencesAlertes::Installees()) stockee = prefs->DonneEntier(cle);
        });
        if (stockee) return static_cast<unsigned int>(*stockee);
    }

    auto tagDe = [this](long position) -> unsigned int {
        const auto& boutons = monAlerte->Boutons();
        if (position < 0 || static_cast<size_t>(position) >= boutons.size()) return 0;
        return static_cast<unsigned int>(boutons[static_cast<size_t>(position)]->Tag());
    };
    plat::ui::Fenetre* fenetreParent = monParent != nullptr ? monParent->FenetreAffichee() : nullptr;
    unsigned int reponse;
    if (fenetreParent != nullptr) {
        // The sheet is begun by the main thread; the caller waits for the
        // delegate's signal (on the main thread itself, through its loop).
        AlertDelegate delegue(monVerrou, maCondition);
        plat::ui::Alerte* alerte = monAlerte.get();
        auto commence = [alerte, fenetreParent, &delegue, tagDe] {
            alerte->CommenceFeuilleAlerte(*fenetreParent, [&delegue, tagDe](long position) {
                delegue.AlertDidEnd(static_cast<int>(tagDe(position)));
            });
        };
        if (plat::EstFilPrincipal()) {
            commence();
            plat::Boucle::Courante().TourneJusqua(
                [&] {
                    std::lock_guard l(monVerrou);
                    return delegue.EstTerminee();
                },
                std::chrono::hours(24 * 365));
        } else {
            std::unique_lock l(monVerrou);
            plat::Boucle::Principale().Poste(commence);
            maCondition.wait(l, [&] { return delegue.EstTerminee(); });
        }
        reponse = static_cast<unsigned int>(delegue.ReturnCode());
    } else {
        reponse = tagDe(monAlerte->LanceModalAlerte());
    }

    if (jAiUneCle && reponse != kAnnuler && monAlerte->CaseSuppression().Etat() == plat::ui::EtatControle::Allume) {
        plat::ExecuteSurLeFilPrincipal([&] {
            if (auto* prefs = PreferencesAlertes::Installees()) {
                prefs->Mets(cle, plat::ValeurPref::Entier(static_cast<std::int64_t>(reponse)));
            }
        });
    }
    return reponse;
}
