/*
 * Builds the corrector window's view tree in code and registers it, along with three small list
 * windows, as constructors under fixed names. Enregistre only records the constructors; views are
 * made when one of them is run. Views receive an identifier as they are added to their parent, and
 * Trouve later finds them by it. The identifiers therefore act as the contract between this layout
 * and the code that uses the window.
 */
#include "app/corrector/window/InterfaceCorrecteur.h"

#include <memory>

#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/IndicateurProgres.h"
#include "app/corrector/window/PanneauArborescence.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/shell/DTextView.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueArborescente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"

namespace interface_correcteur {

namespace {

using plat::ui::Rect;
using plat::ui::Vue;

// Creates a view inside its parent and gives it the identifier Trouve searches for. The caller
// gets a reference to a view that belongs to the parent, not ownership of it.
template <class T, class... A>
T& Nomme(Vue& parent, const char* identifiant, A&&... a)
{
    T& v = parent.AjouteNouvelle<T>(std::forward<A>(a)...);
    v.MetsIdentifiant(identifiant);
    return v;
}

// 780 × 560: the prism pane on the left (200 wide), the text above the
// list on the right, the bottom bar under both.
}  // namespace

// Returns a complete window whose ownership passes to the caller. Coordinates have their origin at
// the bottom left: the bar occupies heights 0 to 30 and the split view starts at 30.
std::unique_ptr<plat::ui::Fenetre> Construis()
{
    auto fenetre = std::make_unique<plat::ui::Fenetre>(Rect{80, 80, 780, 560});
    fenetre->MetsTitre(kNom);
    Vue& contenu = fenetre->VueContenu();
    Vue& split = Nomme<Vue>(contenu, "maSplitView", Rect{0, 30, 780, 530}, "splitview");

    Vue& prisme = Nomme<Vue>(split, "prismeSplit", Rect{0, 0, 200, 530}, "sous-vue");
    Nomme<Vue>(prisme, "dragView", Rect{0, 510, 200, 20}, "bande");
    Nomme<plat::ui::VueTable>(prisme, "titreArbrePrismeView", Rect{0, 510, 200, 20});
    auto& conteneur =
        Nomme<QCConteneurDePanneauxGlissants>(prisme, "monConteneurDePanneauxGlissants", Rect{0, 0, 200, 510});
    auto& arbre = Nomme<PanneauArborescence>(conteneur, "monPanneauArborescence", Rect{0, 0, 200, 510});
    arbre.setArborescence(&Nomme<ArborescenceDesPrismes>(arbre, "monArbrePrisme", Rect{0, 0, 200, 510}));
    // The details pane: its header row over its sliding container.
    auto& details = Nomme<PanneauDetailsView>(conteneur, "monPanneauDetails", Rect{200, 0, 200, 510});
    details.titreDetailsView = &Nomme<plat::ui::VueTable>(details, "titreDetailsView", Rect{0, 470, 200, 40});
    details.monConteneurPanneau =
        &Nomme<QCConteneurDePanneauxGlissants>(details, "monConteneurPanneau", Rect{0, 0, 200, 470});
    // The drag handle and the three buttons lie in the header row, which
    // they move into.
    details.dragViewBis = &Nomme<Vue>(details, "dragViewBis", Rect{0, 470, 12, 40}, "bande");
    // The header's frames follow one another without overlapping: return 14 to 64, icon 66 to 98,
    // title 100 to 148, previous 150 to 170, next 172 to 192.
    auto bouton = [&details](const char* id, Rect r, const char* titre) {
        auto& b = Nomme<plat::ui::Controle>(details, id, plat::ui::GenreControle::Bouton, r);
        b.MetsTitre(titre);
        return &b;
    };
    details.monBoutonPrecedent = bouton("monBoutonPrecedent", Rect{150, 480, 20, 20}, "<");
    details.monBoutonSuivant = bouton("monBoutonSuivant", Rect{172, 480, 20, 20}, ">");
    // «Retour» at its label's width, then the prism's icon and the title.
    details.monBoutonRetour = bouton("monBoutonRetour", Rect{14, 480, 50, 20}, "Retour");
    details.monBoutonPrisme = bouton("monBoutonPrisme", Rect{66, 474, 32, 32}, "");
    details.monTitrePanneau = &Nomme<plat::ui::Controle>(details, "monTitrePanneau", plat::ui::GenreControle::Etiquette,
                                                         Rect{100, 480, 48, 20});
    // Called by hand, and last, since the pane's pointers to its header parts and container must
    // be set by then.
    details.awakeFromNib();

    // Starts at 201 and is 579 wide, which fills the 780 and leaves one unit for the divider. The
    // same holds vertically: the list is 179 high and this view begins at 180.
    Vue& corr = Nomme<Vue>(split, "corrSplit", Rect{201, 180, 579, 350}, "sous-vue");
    Nomme<Vue>(corr, "dragViewCentre", Rect{0, 330, 579, 20}, "bande");
    Nomme<plat::ui::VueTable>(corr, "titrePrismeView", Rect{0, 330, 579, 20});
    auto& defilement = Nomme<plat::ui::VueDefilement>(corr, "defilementTexte", Rect{0, 0, 579, 330});
    auto texte = std::make_unique<TexoCorrTextView>(Rect{0, 0, 579, 330});
    // The text view becomes the scroll view's document and does not go through Nomme, so its
    // identifier is set here.
    texte->MetsIdentifiant("textView");
    defilement.MetsVueDocument(std::move(texte));

    Nomme<Vue>(split, "monPanneauListe", Rect{201, 0, 579, 179}, "sous-vue");

    Vue& pied = Nomme<Vue>(contenu, "pied", Rect{0, 0, 780, 30}, "barre");
    Vue& fleches = Nomme<Vue>(pied, "fleches", Rect{600, 4, 60, 22}, "matrice");
    // The two arrows have no identifier; the tag tells them apart, 0 for the left one and 1 for
    // the right one, and also gives their x, 0 or 30.
    for (long tag = 0; tag < 2; ++tag) {
        auto& cellule = fleches.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton,
                                                                   Rect{30.0 * static_cast<double>(tag), 0, 30, 22});
        cellule.MetsTag(tag);
        cellule.MetsTitre(tag == 0 ? "<" : ">");
    }
    auto& anaDet =
        Nomme<plat::ui::Controle>(pied, "monBoutonAnaDet", plat::ui::GenreControle::Bouton, Rect{670, 4, 100, 22});
    anaDet.MetsTitre("Analyse");
    Nomme<plat::ui::Controle>(pied, "monTexteStats", plat::ui::GenreControle::Etiquette, Rect{200, 6, 390, 18});
    Vue& progres = Nomme<Vue>(pied, "progresConteneur", Rect{200, 6, 390, 18}, "conteneur");
    Nomme<IndicateurProgres>(progres, "monProgresCorrAuto", Rect{0, 0, 390, 18});
    // It covers the same rectangle as the statistics label, so it starts hidden to leave the label
    // readable.
    progres.MetsCachee(true);
    return fenetre;
}

namespace {

// Makes a constructor for a window that holds a single list view. Extra arguments are copied into
// the closure because it runs later, and they come before the frame: passing false builds T(false,
// frame). The identifier is kept as a plain pointer, so it must be a string literal or live as
// long as the registration.
template <class T, class... A>
plat::ui::RegistreInterfaces::Constructeur Liste(const char* identifiant, A... a)
{
    return [identifiant, a...] {
        auto fenetre = std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 579, 179});
        Nomme<T>(fenetre->VueContenu(), identifiant, a..., Rect{0, 0, 579, 179});
        return fenetre;
    };
}

}  // namespace

// May be called repeatedly: a name that is already registered keeps its constructor.
void Enregistre()
{
    using plat::ui::RegistreInterfaces;
    if (!RegistreInterfaces::Existe(kNom)) RegistreInterfaces::Enregistre(kNom, Construis);
    if (!RegistreInterfaces::Existe(kListeCorrections))
        RegistreInterfaces::Enregistre(kListeCorrections, Liste<CorrectionDetectionsView>("correctionDetectionsView"));
    if (!RegistreInterfaces::Existe(kListePrisme))
        RegistreInterfaces::Enregistre(kListePrisme, Liste<PrismeDetectionsView>("prismeDetectionsView", false));
    if (!RegistreInterfaces::Existe(kListePrismeContexte))
        RegistreInterfaces::Enregistre(kListePrismeContexte,
                                       Liste<PrismeDetectionsView>("prismeDetectionsContexteView", true));
}

// Depth-first search that tests the view itself before what lies below it, so the first match wins
// if an identifier occurs twice. Returns null when there is none; the result still belongs to its
// parent.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant)
{
    if (racine.Identifiant() == identifiant) return &racine;
    // A scroll view's document is searched explicitly, ahead of the subviews; this is how the text
    // view is reached.
    if (auto* d = dynamic_cast<plat::ui::VueDefilement*>(&racine); d != nullptr && d->VueDocument() != nullptr)
        if (Vue* v = Trouve(*d->VueDocument(), identifiant); v != nullptr) return v;
    for (const auto& sv : racine.SousVues())
        if (Vue* v = Trouve(*sv, identifiant); v != nullptr) return v;
    return nullptr;
}

}  // namespace interface_correcteur
