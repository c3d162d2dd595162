#include "controls/FonctionsExportees.h"

#include <map>
#include <mutex>

#include "controls/ChangementsAttributs.h"
#include "platform/sys/Journal.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/Fenetre.h"

plat::ui::Couleur QDtoNSColor(CouleurQD16 couleur)
{
    return {couleur.rouge / 65535.0, couleur.vert / 65535.0, couleur.bleu / 65535.0, 1};
}

namespace {

std::mutex gMutexToolbarDict;

std::map<std::string, std::unique_ptr<plat::ui::ElementBarreOutils>>& toolbarDict()
{
    static auto* dict = new std::map<std::string, std::unique_ptr<plat::ui::ElementBarreOutils>>;
    return *dict;
}

}  // namespace

std::unique_ptr<plat::ui::ElementBarreOutils> MakeToolbarItem(
    bool pourInsertion, const FabriqueElementBarre& classe, const std::string& identifiant, const std::string& libelle,
    const std::string& libellePalette, const std::string& bulle,
    plat::ui::ElementBarreOutils::Validateur validationCible, plat::ui::ElementBarreOutils::Action action,
    SetterContenu setter, const ContenuElement& contenu, const std::string& imagePalette,
    std::unique_ptr<plat::ui::Menu> menu)
{
    if (!pourInsertion) {
        std::lock_guard l(gMutexToolbarDict);
        auto it = toolbarDict().find(identifiant);
        if (it != toolbarDict().end()) return it->second->Copie();
    }
    auto element = classe ? classe(identifiant) : nullptr;
    if (!element) element = std::make_unique<plat::ui::ElementBarreOutils>(identifiant);
    element->MetsLibelle(libelle);
    element->MetsLibellePalette(libellePalette);
    element->MetsBulle(bulle);
    if (!pourInsertion && !imagePalette.empty()) {
        element->MetsNomImage(imagePalette);
    } else if (setter == SetterContenu::MetsVue) {
        element->MetsVue(contenu.vue);
    } else if (setter == SetterContenu::MetsNomImage) {
        element->MetsNomImage(contenu.image);
    }
    if (pourInsertion) {
        element->MetsAction(action);
        element->MetsValidationCible(validationCible);
        if (menu) {
            auto forme = std::make_unique<plat::ui::ElementMenu>(menu->Titre());
            forme->MetsSousMenu(std::move(menu));
            element->MetsMenuForme(std::move(forme));
        } else if (element->VueElement()) {
            auto forme = std::make_unique<plat::ui::ElementMenu>(libelle);
            if (action) {
                plat::ui::ElementBarreOutils* e = element.get();
                forme->MetsAction([action, e](plat::ui::ElementMenu&) { action(*e); });
            }
            element->MetsMenuForme(std::move(forme));
        }
    }
    plat::ui::Vue* vue = element->VueElement();
    if (!vue) return element;
    const plat::ui::Taille taille{vue->Cadre().largeur, vue->Cadre().hauteur};
    element->MetsTailleMin(taille);
    element->MetsTailleMax(taille);
    if (pourInsertion) {
        if (auto* recoit = dynamic_cast<VueDElementBarre*>(vue)) recoit->setToolbarItem(element.get());
    }
    if (!imagePalette.empty()) return element;
    std::lock_guard l(gMutexToolbarDict);
    if (toolbarDict().count(identifiant) == 0) toolbarDict()[identifiant] = element->Copie();
    return element;
}

void OublieToolbarDict()
{
    std::lock_guard l(gMutexToolbarDict);
    toolbarDict().clear();
}

const plat::ui::ElementBarreOutils* ElementDeToolbarDict(const std::string& identifiant)
{
    std::lock_guard l(gMutexToolbarDict);
    auto it = toolbarDict().find(identifiant);
    return it == toolbarDict().end() ? nullptr : it->second.get();
}

bool TextFieldALeFocus(const plat::ui::Controle& champ)
{
    const plat::ui::Fenetre* fenetre = champ.FenetreDeVue();
    return fenetre != nullptr && fenetre->PremierRepondeur() == &champ;
}

std::string FonctionJSPourDefilerAAncre(const std::string& ancre)
{
    static const char kFonctions[] =
        "function elementTop (e) { var top = 0; while (e) { top += e.offsetTop; e = e.offsetParent; } return (top - "
        "document.body.scrollTop - (window.innerHeight / 2)); }; function elementLeft (e) { var left = 0; while (e) { "
        "left += e.offsetLeft; e = e.offsetParent; } return (left - document.body.scrollLeft); };";
    return std::string(kFonctions) + " var anchor = document.anchors[\"" + ancre +
           "\"]; window.scrollTo(0, 0); window.scrollTo(elementLeft(anchor), elementTop(anchor));";
}

namespace {

// The origin of a view's bounds on the screen (its window's frame added
// when it is in one).
plat::ui::Point OrigineEcran(const plat::ui::Vue& vue)
{
    plat::ui::Rect r = vue.VersFenetre(plat::ui::Rect{});
    if (const plat::ui::Fenetre* f = vue.FenetreDeVue()) {
        r.x += f->Cadre().x;
        r.y += f->Cadre().y;
    }
    return {r.x, r.y};
}

}  // namespace

void ChangeSuperview(plat::ui::Vue& vue, plat::ui::Vue& nouveauParent)
{
    plat::ui::Vue* ancien = vue.SuperVue();
    if (ancien == nullptr) {
        plat::Journal("ChangeSuperview", "the view has no parent");
        return;
    }
    for (const plat::ui::Vue* v = &nouveauParent; v != nullptr; v = v->SuperVue()) {
        if (v == &vue) {
            plat::Journal("ChangeSuperview", "the new parent is inside the view");
            return;
        }
    }
    const plat::ui::Point de = OrigineEcran(*ancien), vers = OrigineEcran(nouveauParent);
    plat::ui::Rect cadre = vue.Cadre();
    cadre.x += de.x - vers.x;
    cadre.y += de.y - vers.y;
    vue.MetsCadre(cadre);
    nouveauParent.AjouteSousVue(vue.RetireDeSuperVue());
}

void NettoiePressePapierVenantDeWebView(plat::ui::PressePapiers& pressePapiers)
{
    auto rtf = pressePapiers.Donnees(plat::ui::PressePapiers::kTypeRTF);
    if (!rtf) return;
    auto texte = plat::ui::ConversionRTF::Lis(*rtf);
    if (!texte) return;
    nettoieVenantCopieWebView(*texte);
    pressePapiers.MetsDonnees(plat::ui::PressePapiers::kTypeRTF, plat::ui::ConversionRTF::Ecris(*texte));
}

plat::ui::TexteAttribue AttrStringPourHTMLRapideAvecFonte(const std::string& texte, uint64_t alignement,
                                                          uint64_t coupure, const plat::ui::Police& police)
{
    plat::ui::Police gras = police;
    gras.gras = true;
    struct Plage {
        long debut, longueur;
    };
    std::vector<Plage> plages;
    std::string sortie;
    sortie.reserve(texte.size());
    const size_t n = texte.size();
    // The next ">" and the next "<" after the current "<": both only move
    // forward, so the scan stays linear.
    size_t prochainSup = 0, prochainInf = 0;
    long debutGras = -1;
    for (size_t i = 0; i < n;) {
        const char c = texte[i];
        if (c != '<') {
            sortie.push_back(c);
            ++i;
            continue;
        }
        if (prochainSup <= i) {
            prochainSup = texte.find('>', i + 1);
            if (prochainSup == std::string::npos) prochainSup = n;
        }
        if (prochainInf <= i) {
            prochainInf = texte.find('<', i + 1);
            if (prochainInf == std::string::npos) prochainInf = n;
        }
        if (prochainSup >= n || prochainInf < prochainSup) {
            sortie.push_back(c);
            ++i;
            continue;
        }
        const char apres = i + 1 < n ? texte[i + 1] : '\0';
        if (debutGras < 0) {
            if (apres == 'b' || apres == 'B') debutGras = static_cast<long>(sortie.size());
        } else if (apres == '/') {
            plages.push_back({debutGras, static_cast<long>(sortie.size()) - debutGras});
            debutGras = -1;
        }
        i = prochainSup + 1;
    }
    plat::ui::AttributsTexte attributs;
    attributs.police = police;
    attributs.alignement = alignement <= 4 ? static_cast<plat::ui::AlignementParagraphe>(alignement)
                                           : plat::ui::AlignementParagraphe::Naturel;
    attributs.coupure = coupure <= 5 ? static_cast<plat::ui::ModeCoupure>(coupure) : plat::ui::ModeCoupure::MotsEntiers;
    const auto simples = std::make_shared<const plat::ui::AttributsTexte>(attributs);
    attributs.police = gras;
    const auto grasses = std::make_shared<const plat::ui::AttributsTexte>(attributs);
    // The runs were closed in order and never overlap: the text is built
    // piece by piece, plain and bold.
    plat::ui::TexteAttribue resultat;
    const std::string_view vue(sortie);
    long position = 0;
    for (const auto& p : plages) {
        if (p.longueur <= 0) continue;
        resultat.Ajoute(vue.substr(static_cast<size_t>(position), static_cast<size_t>(p.debut - position)), simples);
        resultat.Ajoute(vue.substr(static_cast<size_t>(p.debut), static_cast<size_t>(p.longueur)), grasses);
        position = p.debut + p.longueur;
    }
    resultat.Ajoute(vue.substr(static_cast<size_t>(position)), simples);
    return resultat;
}

plat::ui::TexteAttribue AttrStringPourHTMLRapide(const std::string& texte, uint64_t alignement, uint64_t coupure)
{
    return AttrStringPourHTMLRapideAvecFonte(texte, alignement, coupure,
                                             plat::ui::Police{kNomPoliceSysteme, kTaillePetitePoliceSysteme});
}

plat::ui::TexteAttribue AttrStringPourHTMLMenuItemRapide(const std::string& texte, uint64_t alignement,
                                                         uint64_t coupure)
{
    return AttrStringPourHTMLRapideAvecFonte(texte, alignement, coupure, plat::ui::Police{"menu", 14});
}
