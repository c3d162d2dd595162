#include "app/corrector/window/CorrectionModulateursView.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/TextesBulles.h"
#include "platform/ui/Controle.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::Rect;
using plat::ui::Vue;

namespace {

bool Allume(const Controle* c)
{
    return c != nullptr && c->Etat() == EtatControle::Allume;
}

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

CorrectionModulateursView::CorrectionModulateursView(Rect cadre) : PanneauDetails(cadre)
{
    const double haut = cadre.hauteur;
    auto& jeu = AjouteNouvelle<Vue>(Rect{10, haut - 34, 180, 24}, "segments");
    jeu.MetsIdentifiant("monBoutonJeuDeReglages");
    monBoutonJeuDeReglages = &jeu;
    const char* titres[] = {"Documents", "Courriels"};
    for (int i = 0; i < 2; ++i) {
        auto& s = jeu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{90.0 * i, 0, 90, 24});
        s.MetsTag(i);
        s.MetsTitre(titres[i]);
        s.MetsAction([this, i](Controle&) {
            choisisSegment(i);
            choixJeu();
        });
    }
    struct Ligne {
        const char* nom;
        const char* texte;
        Controle** bouton;
        Vue** image;
        Controle** label;
        void (CorrectionModulateursView::*action)();
    };
    const Ligne lignes[] = {
        {"Typo", "Erreurs mineures", &monBoutonTypo, &monImageTypo, &monLabelTypo,
         &CorrectionModulateursView::choixModulateurTypo},
        {"Alertes", "Alertes", &monBoutonAlertes, &monImageAlertes, &monLabelAlertes,
         &CorrectionModulateursView::choixModulateurAlertes},
        {"Ambig", "Ambiguïtés", &monBoutonAmbig, &monImageAmbig, &monLabelAmbig,
         &CorrectionModulateursView::choixModulateurAmbig},
        {"Hiatus", "Analyses partielles", &monBoutonHiatus, &monImageHiatus, &monLabelHiatus,
         &CorrectionModulateursView::choixModulateurHiatus},
    };
    double y = haut - 70;
    for (const Ligne& l : lignes) {
        auto& b = AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, y, 18, 18});
        b.MetsIdentifiant(std::string("monBouton") + l.nom);
        b.MetsAction([this, a = l.action](Controle&) { (this->*a)(); });
        auto& image = AjouteNouvelle<Vue>(Rect{32, y, 24, 24}, "image");
        image.MetsIdentifiant(std::string("monImage") + l.nom);
        auto& label = AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{60, y, 130, 17});
        label.MetsIdentifiant(std::string("monLabel") + l.nom);
        label.MetsTitre(l.texte);
        *l.bouton = &b;
        *l.image = &image;
        *l.label = &label;
        y -= 30;
    }
}

void CorrectionModulateursView::awakeFromNib()
{
    const std::pair<int, std::pair<Vue*, Vue*>> aides[] = {
        {54, {monImageTypo, monLabelTypo}},
        {53, {monImageAlertes, monLabelAlertes}},
        {52, {monImageAmbig, monLabelAmbig}},
        {51, {monImageHiatus, monLabelHiatus}},
    };
    for (const auto& [entree, vues] : aides) {
        mesAides[vues.first] = Utf8(DonneTexteBulle(entree));
        mesAides[vues.second] = Utf8(DonneTexteBulle(entree));
    }
    mesAides[segment(0)] = Utf8(DonneTexteBulle(87));
    mesAides[segment(1)] = Utf8(DonneTexteBulle(88));
}

Controle* CorrectionModulateursView::segment(int index) const
{
    if (monBoutonJeuDeReglages == nullptr || index < 0 ||
        index >= static_cast<int>(monBoutonJeuDeReglages->SousVues().size()))
        return nullptr;
    return dynamic_cast<Controle*>(monBoutonJeuDeReglages->SousVues()[static_cast<std::size_t>(index)].get());
}

int CorrectionModulateursView::segmentChoisi() const
{
    for (int i = 0; i < 2; ++i)
        if (Allume(segment(i))) return i;
    return -1;
}

void CorrectionModulateursView::choisisSegment(int index)
{
    for (int i = 0; i < 2; ++i)
        if (Controle* s = segment(i); s != nullptr)
            s->MetsEtat(i == index ? EtatControle::Allume : EtatControle::Eteint);
}

std::string CorrectionModulateursView::aide(const Vue* vue) const
{
    const auto it = mesAides.find(vue);
    return it != mesAides.end() ? it->second : std::string();
}

void CorrectionModulateursView::setCtrlCorrecteur(CtrlCorrecteur* ctrl)
{
    PanneauDetails::setCtrlCorrecteur(ctrl);
    if (ctrl == nullptr) return;
    choisisSegment(ctrl->monJeuReglages & 1);
    ajusteModulateurs();
}

void CorrectionModulateursView::ajusteModulateurs()
{
    if (monCtrlCorrecteur == nullptr) return;
    const _ReglagesRapides& r = monCtrlCorrecteur->mesReglagesRapides[monCtrlCorrecteur->monJeuReglages & 1];
    auto etat = [](std::uint8_t v) { return v != 0 ? EtatControle::Allume : EtatControle::Eteint; };
    monBoutonTypo->MetsEtat(etat(r.afficherAlertesTypographie));
    monBoutonAlertes->MetsEtat(etat(r.afficherAlertes));
    monBoutonAmbig->MetsEtat(etat(r.afficherAmbiguites));
    monBoutonHiatus->MetsEtat(etat(r.afficherHiatus));
}

void CorrectionModulateursView::choixJeu()
{
    if (monCtrlCorrecteur == nullptr) return;
    const int s = segmentChoisi();
    monCtrlCorrecteur->ChoisisJeuDeReglages(static_cast<std::uint8_t>(s < 0 ? 0 : s));
    ajusteModulateurs();
}

void CorrectionModulateursView::choixModulateurTypo()
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisModulateurTypo(Allume(monBoutonTypo));
}

void CorrectionModulateursView::choixModulateurAlertes()
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisModulateurAlertes(Allume(monBoutonAlertes));
}

void CorrectionModulateursView::choixModulateurAmbig()
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisModulateurAmbig(Allume(monBoutonAmbig));
}

void CorrectionModulateursView::choixModulateurHiatus()
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisModulateurHiatus(Allume(monBoutonHiatus));
}
