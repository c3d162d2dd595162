/*
 * Drives one panel of conjugation tables through raw outlet pointers, most of which are tested for
 * null before use. awakeFromNib comes first, since it hands the outlets to the base class arrays
 * that later methods walk. setTempsComposes may then rework titles and frames for compound tenses.
 * After that the agreement pop-up is the panel's state: its items are filled or replaced, and the
 * chosen item's tag is read back as bit flags that give the position of the object.
 */
#include "dictionaries/window/conjugaison/ConjugView.h"

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Menu.h"
#include "platform/web/VueWeb.h"

using plat::ui::Rect;

ConjugView::ConjugView() : PanneauConjugaison("conjugview") {}

void ConjugView::awakeFromNib()
{
    metsTableaux(
        {indicatif1Titre, indicatif2Titre, indicatif3Titre, indicatif4Titre, subjonctif1Titre, subjonctif2Titre,
         conditionnelTitre, imperatifTitre, participe1Titre, participe2Titre, infinitifTitre, euphonieTitre},
        {indicatif1Pron, indicatif2Pron, indicatif3Pron, indicatif4Pron, subjonctif1Pron, subjonctif2Pron,
         conditionnelPron, euphonieEtiquettes},
        {indicatif1Conj, indicatif2Conj, indicatif3Conj, indicatif4Conj, subjonctif1Conj, subjonctif2Conj,
         conditionnelConj, imperatifConj, participe1Conj, participe2Conj, infinitifConj, euphonieConj});
    relieTitres();
    lastTextSizeMultiplier_ = notesWebView != nullptr ? static_cast<float>(notesWebView->MultiplicateurTexte()) : 1;
    // The euphonic labels sit in the same array as the pronouns but are left out, so an empty
    // label stays blank.
    for (ConjugueurMatrix* m : matricePron())
        if (m != nullptr && m != euphonieEtiquettes)
            for (const auto& c : m->cells()) c->setAfficherTiretLorsqueVide(true);
    // The imperative has no pronoun column, so its dash has to be set on the forms themselves.
    for (ConjugueurMatrix* m : {imperatifConj, participe2Conj})
        if (m != nullptr)
            for (const auto& c : m->cells()) c->setAfficherTiretLorsqueVide(true);
    // Only the first row gets the dash; other empty rows of this matrix stay blank.
    if (participe1Conj != nullptr && participe1Conj->cellAtRow(0) != nullptr)
        participe1Conj->cellAtRow(0)->setAfficherTiretLorsqueVide(true);
}

void ConjugView::afficheNote(const std::string& xml)
{
    if (notesWebView == nullptr) return;
    // An empty note is loaded too, before the view is hidden.
    TabOuvrages::afficheXMLDansWebView(*notesWebView, xml);
    notesWebView->MetsCachee(xml.empty());
}

void ConjugView::setNotesColor()
{
    notesImprimentFonds_ = true;
}

// Call it once per panel, after awakeFromNib: the frames are computed from the current ones, so a
// second call would shift and shrink them again.
void ConjugView::setTempsComposes()
{
    tempsComposes_ = true;
    // 1. The compound tenses' titles.
    const std::pair<RolloverLabelCell*, std::pair<const char*, const char*>> titres[] = {
        {indicatif1Titre, {"Passe compose", "Passé composé"}},
        {indicatif2Titre, {"Plus-que-parfait", "Plus-que-parfait"}},
        {indicatif3Titre, {"Futur anterieur", "Futur antérieur"}},
        {indicatif4Titre, {"Passe anterieur", "Passé antérieur"}},
        {subjonctif1Titre, {"Passe", "Passé"}},
        {subjonctif2Titre, {"Plus-que-parfait", "Plus-que-parfait"}},
        {conditionnelTitre, {"Passe 1re forme", "Conditionnel passé"}},
        {imperatifTitre, {"Passe", "Passé"}},
        {participe1Titre, {"Passe compose", "Passé composé"}},
        {infinitifTitre, {"Passe", "Passé"}},
    };
    for (const auto& [titre, cle] : titres)
        if (titre != nullptr) titre->setTitle(plat::Paquet::Principal().ChaineLocalisee(cle.first, cle.second));

    // 2. The pop-up above the note; no second participle column.
    if (bordureNotes != nullptr && sujetSelect != nullptr) {
        // The pop-up takes the note's old origin and the note starts 5 points below it, keeping
        // its bottom edge. With a pop-up 22 high and a note at y 300, height 200, the pop-up lands
        // at 300 and the note at 327, height 173.
        const Rect n = bordureNotes->Cadre();
        const double d = 5 + sujetSelect->Cadre().hauteur;
        sujetSelect->MetsCadre(Rect{n.x, n.y, sujetSelect->Cadre().largeur, sujetSelect->Cadre().hauteur});
        bordureNotes->MetsCadre(Rect{n.x, n.y + d, n.largeur, n.hauteur - d});
    }
    if (sujetSelect != nullptr) sujetSelect->MetsCachee(false);
    if (participe2Titre != nullptr) participe2Titre->MetsCachee(true);
    if (participe2Conj != nullptr) participe2Conj->MetsCachee(true);

    // 3. Every title but the euphonic one explains the compound tenses.
    for (RolloverLabelCell* t : matriceTitres())
        if (t != nullptr && t != euphonieTitre) t->MetsTag(kRegleTempsComposes);

    // 4. The participle box loses 78 points from its bottom, its present
    // participle set over the freed place; the note, under it, takes them.
    if (bordureParticipe != nullptr) {
        const Rect p = bordureParticipe->Cadre();
        bordureParticipe->MetsCadre(Rect{p.x, p.y, p.largeur, p.hauteur - kRetraitParticipe});
    }
    if (participe1Titre != nullptr) participe1Titre->MetsCadre(Rect{10, 4, 108, 17});
    if (participe1Conj != nullptr) participe1Conj->MetsCadre(Rect{13, 21, 116, 31});
    if (bordureNotes != nullptr) {
        // Read again because step 2 may have moved the note. Continuing that example, the note
        // goes from 327 to 249 and grows from 173 to 251, so its bottom stays at 500, while the
        // pop-up follows from 300 to 222.
        const Rect n = bordureNotes->Cadre();
        bordureNotes->MetsCadre(Rect{n.x, n.y - kRetraitParticipe, n.largeur, n.hauteur + kRetraitParticipe});
        if (sujetSelect != nullptr) {
            const Rect s = sujetSelect->Cadre();
            sujetSelect->MetsCadre(Rect{s.x, s.y - kRetraitParticipe, s.largeur, s.hauteur});
        }
    }
}

// The target is kept even without a pop-up. The action captures this panel and looks up maCible
// when it fires, so the panel must outlive the action.
void ConjugView::setCibleAccordPP(CibleAccord cible)
{
    maCible = std::move(cible);
    if (sujetSelect != nullptr)
        sujetSelect->MetsAction([this](plat::ui::Controle&) {
            if (maCible) maCible(*this);
        });
}

void ConjugView::ajouterItemAvecTitre(const std::string& titre, long tag)
{
    if (sujetSelect != nullptr) sujetSelect->AjouteElement(titre, tag);
}

// Neither the selection nor the enabled state is carried over; setMenuAccordPP sets both
// afterwards.
void ConjugView::RemplaceMenu(const std::vector<std::pair<std::string, long>>& elements)
{
    if (sujetSelect == nullptr) return;
    // The pop-up has no way to drop its items: a new one takes its place,
    // with its frame, visibility and action.
    const Rect cadre = sujetSelect->Cadre();
    const bool cache = sujetSelect->EstCachee();
    plat::ui::Vue* parent = sujetSelect->SuperVue();
    if (parent == nullptr) return;
    auto nouveau = std::make_unique<plat::ui::BoutonDeroulant>(cadre);
    nouveau->MetsCachee(cache);
    for (const auto& [titre, tag] : elements) nouveau->AjouteElement(titre, tag);
    // Taken before the move below, which leaves the unique_ptr empty; the parent view then owns
    // the pop-up.
    plat::ui::BoutonDeroulant* n = nouveau.get();
    sujetSelect->RetireDeSuperVue();
    parent->AjouteSousVue(std::move(nouveau));
    sujetSelect = n;
    // The action belonged to the old pop-up, so it is installed again on the new one.
    setCibleAccordPP(maCible);
}

void ConjugView::setMenuAccordPP(const plat::ui::Menu& menu)
{
    if (sujetSelect == nullptr) return;
    const auto& actuels = sujetSelect->Elements();
    bool memes = actuels.size() == menu.Elements().size();
    // Only tags count: a menu whose titles alone differ is treated as the same. Unequal sizes stop
    // the loop at once, so the index stays in range for both lists.
    for (size_t i = 0; memes && i < actuels.size(); ++i) memes = actuels[i].tag == menu.Elements()[i]->Tag();
    if (memes) return;
    std::vector<std::pair<std::string, long>> elements;
    for (const auto& e : menu.Elements()) elements.emplace_back(e->Titre(), e->Tag());
    // The pop-up behind actuels is replaced here, so that reference must not be read past this
    // point.
    RemplaceMenu(elements);
    sujetSelect->SelectionneIndex(0);
    sujetSelect->MetsActif(menu.Elements().size() > 1);
}

// Gives 0 when there is no pop-up or no chosen item, which leaves every flag test on the tag
// false.
long ConjugView::accordPP() const
{
    const plat::ui::BoutonDeroulant::Element* e = sujetSelect != nullptr ? sujetSelect->ElementChoisi() : nullptr;
    return e != nullptr ? e->tag : 0;
}

// A tag that no item carries leaves the selection as it was; if several items share it, the last
// one wins.
void ConjugView::setAccordPP(long tag)
{
    if (sujetSelect == nullptr) return;
    for (int i = 0; i < sujetSelect->NombreElements(); ++i)
        if (sujetSelect->Elements()[static_cast<size_t>(i)].tag == tag) sujetSelect->SelectionneIndex(i);
}

int ConjugView::accordPPSelectedIndex() const
{
    return sujetSelect != nullptr ? sujetSelect->IndexChoisi() : -1;
}

int ConjugView::donnePositionCOD() const
{
    const long t = accordPP();
    // Bit 0x80 is tested first and wins if both are set: 0x82 gives 0, 0x102 gives 1, and 0x42 or
    // an absent choice gives 2.
    return (t & 0x80) != 0 ? 0 : (t & 0x100) != 0 ? 1 : 2;
}

void ConjugView::setTextSizeMultiplier(float facteur)
{
    if (notesWebView != nullptr) notesWebView->MetsMultiplicateurTexte(facteur);
}
