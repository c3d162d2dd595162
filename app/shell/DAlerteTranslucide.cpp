#include "app/shell/DAlerteTranslucide.h"

#include <cmath>

#include "app/shell/DVueTranslucide.h"
#include "app/shell/FenAlerte.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "platform/runloop/ExecuteSurLeFilPrincipal.h"
#include "platform/ui/ControleurFondu.h"
#include "platform/ui/Fenetre.h"

namespace {

// The alert on screen: the controller keeps itself alive while it runs.
// Main thread only.
std::weak_ptr<plat::ui::ControleurFondu> gAlerte;

plat::ui::Rect VersEcran(const plat::ui::Vue& v)
{
    plat::ui::Rect r = v.SuperVue() != nullptr ? v.SuperVue()->VersFenetre(v.Cadre()) : v.Cadre();
    if (plat::ui::Fenetre* f = v.FenetreDeVue()) {
        r.x += f->Cadre().x;
        r.y += f->Cadre().y;
    }
    return r;
}

}  // namespace

void DAlerteTranslucide::AlerteAvecTitre(const std::string& titre, const std::string& explication,
                                         const std::string& icone, Emplacement emplacement, bool commeEnfant,
                                         double largeur)
{
    auto panneau = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, largeur, 152}, "panneau-translucide");
    panneau->MetsIdentifiant("alerteTranslucide");
    panneau->MetsPropriete("bordure", "aucune");
    panneau->MetsPropriete("opaque", "0");
    panneau->MetsPropriete("ombre", "0");
    panneau->MetsIgnoreSouris(true);
    panneau->MetsCollante(true);
    auto vue = std::make_unique<DVueTranslucide>(plat::ui::Rect{0, 0, largeur, 152});
    DVueTranslucide& contenu = *vue;
    panneau->MetsVueContenu(std::move(vue));
    contenu.SetTitle(titre);
    contenu.SetText(explication);
    contenu.SetIcon(icone);
    contenu.SizeToFit();

    plat::ui::Fenetre* parent = nullptr;
    plat::ui::Rect P = plat::ui::Fenetre::CadreEcran();
    if (auto* pv = std::get_if<plat::ui::Vue*>(&emplacement); pv != nullptr && *pv != nullptr) {
        plat::ui::Vue* v = *pv;
        if (v->SuperVue() != nullptr && v->SuperVue()->Role() == "decoupe") {
            v = v->SuperVue();
            if (v->SuperVue() != nullptr && v->SuperVue()->Role() == "defilement") v = v->SuperVue();
        }
        parent = v->FenetreDeVue();
        P = VersEcran(*v);
    } else if (auto* pf = std::get_if<plat::ui::Fenetre*>(&emplacement); pf != nullptr && *pf != nullptr) {
        parent = *pf;
        P = parent->Cadre();
    } else if (auto* pa = std::get_if<const FenAlerte*>(&emplacement); pa != nullptr && *pa != nullptr) {
        parent = (*pa)->DonneFenetre();
        if (parent != nullptr) P = parent->Cadre();
    }

    const double w = contenu.Cadre().largeur, h = contenu.Cadre().hauteur;
    panneau->MetsCadre(
        plat::ui::Rect{P.x + std::round((P.largeur - w) / 2), P.y + std::round((P.hauteur - h) / 2), w, h});
    if (parent != nullptr && commeEnfant) {
        parent->AjouteEnfant(*panneau);
    } else {
        panneau->MetsNiveau(plat::ui::kNiveauEtat);
    }

    AnnuleAlerte();
    auto controleur = plat::ui::ControleurFondu::Cree(
        std::move(panneau), [](plat::ui::ControleurFondu& c) { DidFadeOut(c); }, std::chrono::seconds(1), true);
    gAlerte = controleur;
    controleur->CommenceFonduEntrant();
}

void DAlerteTranslucide::AnnuleAlerte()
{
    if (auto enCours = gAlerte.lock()) enCours->Arrete();
}

void DAlerteTranslucide::DidFadeOut(plat::ui::ControleurFondu& controleur)
{
    plat::ui::Fenetre& panneau = controleur.FenetreFondue();
    if (panneau.Parent() != nullptr) panneau.Parent()->RetireEnfant(panneau);
    if (gAlerte.lock().get() == &controleur) gAlerte.reset();
}

plat::ui::ControleurFondu* DAlerteTranslucide::AlerteAffichee()
{
    return gAlerte.lock().get();
}

void DAlerteEphemere(const FenAlerte* parent, const UniChaine& titre, const UniChaine& explication)
{
    DAlerteTranslucide::Emplacement ou;
    if (parent != nullptr && parent->DonneFenetre() != nullptr) ou = parent->DonneFenetre();
    DAlerteTranslucide::AlerteAvecTitre(titre.PreteCString(UniChaine::kCodageUTF8),
                                        explication.PreteCString(UniChaine::kCodageUTF8), {}, ou, true);
}

plat::ui::Fenetre* FenetreDesAvisHote()
{
    plat::ui::Fenetre* principale = nullptr;
    plat::ui::Fenetre* devant = nullptr;
    for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles()) {
        if (f == nullptr || f->IgnoreSouris()) continue;
        if (f->EstCle()) return f;
        if (principale == nullptr && f->EstPrincipale()) principale = f;
        if (devant == nullptr) devant = f;
    }
    return principale != nullptr ? principale : devant;
}

void InstalleAfficheurTranslucideHote()
{
    MetsAfficheurTranslucide([](const UniChaine& titre, const UniChaine& message) {
        bool montre = false;
        plat::ExecuteSurLeFilPrincipal([&] {
            plat::ui::Fenetre* fenetre = FenetreDesAvisHote();
            if (fenetre == nullptr) return;
            DAlerteTranslucide::AlerteAvecTitre(titre.PreteCString(UniChaine::kCodageUTF8),
                                                message.PreteCString(UniChaine::kCodageUTF8), {}, fenetre, true);
            montre = true;
        });
        return montre;
    });
}
