/*
 * Turns a press and a release on a text field into a selection in one shared editor, whose report
 * comes back to the field as a word. The press loads the editor and keeps the byte index under it;
 * the release hands over both ends of the sweep; the report then goes to the dictionaries window
 * or to the plate view's delegate. The editor's target tells which field holds it, so the release
 * and the destructor check it first.
 */
#include "dictionaries/visual/window/CelluleSelectionMot.h"

#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"

namespace {

// The dictionaries window's work a double click opens: the definitions,
// or with Alt the one the settings name.
constexpr int kOuvrageDefinitions = 1;
constexpr int kOuvrageDesReglages = 0;

}  // namespace

CelluleSelectionMot::CelluleSelectionMot(plat::ui::Rect cadre)
    : plat::ui::Controle(plat::ui::GenreControle::Etiquette, cadre)
{}

CelluleSelectionMot::~CelluleSelectionMot()
{
    TextViewSelectionMot& editeur = fieldEditor();
    // The editor outlives its fields, so a target left here would dangle. If another field has
    // taken the editor since, its target and menu must stay.
    if (editeur.cible() == this) {
        editeur.setCible(nullptr);
        editeur.setMenu(nullptr);
    }
}

TextViewSelectionMot& CelluleSelectionMot::fieldEditor()
{
    // Not deleted, so a field destroyed late in the process can still reach it.
    static TextViewSelectionMot* editeur = new TextViewSelectionMot;
    return *editeur;
}

void CelluleSelectionMot::setUpFieldEditorAttributes(TextViewSelectionMot& editeur)
{
    editeur.setString(Titre());
    editeur.setMenu(MenuAttache());
    editeur.setAction(&CelluleSelectionMot::textViewRecoitClic);
    editeur.setCible(this);
}

void CelluleSelectionMot::textViewRecoitClic(TextViewSelectionMot& editeur)
{
    const std::string mot = editeur.MotSelectionne();
    if (mot.empty()) return;
    const plat::ui::Fenetre* fenetre = FenetreDeVue();
    // Without a window or a current event the word counts as a single click.
    const plat::ui::Fenetre::EvenementClic* evenement = fenetre != nullptr ? fenetre->EvenementCourant() : nullptr;
    if (evenement != nullptr && evenement->nbClics == 2) {
        if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
            appli->OuvreDictionnaires(evenement->AvecOption() ? kOuvrageDesReglages : kOuvrageDefinitions,
                                      UniChaine(mot.c_str(), UniChaine::kCodageUTF8), nullptr, nullptr, -1, 0);
        return;
    }
    const auto* ecran = dynamic_cast<const EcranPanorel*>(SuperVue());
    if (ecran == nullptr || ecran->delegate() == nullptr) return;
    ecran->delegate()->ecranPanorelDidChangeSelection(mot);
}

plat::ui::Police CelluleSelectionMot::PoliceChamp() const
{
    plat::ui::Police p;
    p.taille = TaillePolice();
    return p;
}

long CelluleSelectionMot::IndexEnPoint(plat::ui::Point p) const
{
    return plat::ui::GeometrieTexte::Installee().IndexEnPoint(Titre(), PoliceChamp(),
                                                              RetourALaLigne() ? Cadre().largeur : 0, p);
}

bool CelluleSelectionMot::SourisEnfoncee(plat::ui::Point p)
{
    if (EstCachee() || Titre().empty()) return false;
    setUpFieldEditorAttributes(fieldEditor());
    monIndexEnfonce = IndexEnPoint(p);
    return true;
}

bool CelluleSelectionMot::SourisRelachee(plat::ui::Point p)
{
    if (monIndexEnfonce < 0) return false;
    const long debut = monIndexEnfonce;
    // Cleared before the target check, so that a second release without a press is refused.
    monIndexEnfonce = -1;
    TextViewSelectionMot& editeur = fieldEditor();
    // Another field may have started editing since the press.
    if (editeur.cible() != this) return false;
    editeur.mouseDown(true, debut, IndexEnPoint(p));
    return true;
}
