// The corrector window's commands: buttons, menu entries, keys, the zoom of
// the text and printing, each ending in a command word for the correction
// controller or in one of the window's own actions.

#include <algorithm>
#include <cmath>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/DetectionsView.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/UtilitairesImpression.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/ui/VueDefilement.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"

namespace {

using C = CtrlCorrecteur;
using plat::ui::EvenementClavier;

// Shift is left out on purpose: a "+" that needs Shift on the keyboard still matches a button
// whose mask is Command alone, because PresseParEquivalent compares the modifiers after this
// filter.
constexpr unsigned kModsEquivalent = plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModControle;

// Shared by the corrector windows (main thread): the redirection of typing
// to the search field under way, and the user defaults installed.
bool gRedirectionEnCours = false;
// Not owned here. While it is null, PreferencesUtilisateur() falls back on the store held by the
// settings object.
plat::PreferencesUtilisateur* gPreferencesUtilisateur = nullptr;

// Climbs from v through its superviews. The container counts as being inside itself, and a null v
// or a null container gives false, so the first responder can be passed without a test.
bool EstDans(const plat::ui::Vue* v, const plat::ui::Vue* conteneur)
{
    if (conteneur == nullptr) return false;
    for (; v != nullptr; v = v->SuperVue())
        if (v == conteneur) return true;
    return false;
}

// Works on single UTF-16 units. The no-break space and the line and paragraph separators count as
// blank too, so a text made of them alone does not make the Enter key act on it in handleKeyPress.
bool EstBlanc(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00a0' || c == u'\u2028' || c == u'\u2029';
}

}  // namespace

// ---- Commands

void FenCorrecteurCocoa::EnvoieCommande(std::uint32_t code, bool depuisMenu, std::uint32_t parametre)
{
    // Recorded before the call, and even without a controller, so the last command asked for is
    // already in place while the controller runs it.
    maDerniereCommande = Commande{code, depuisMenu, parametre};
    if (monCtrlCorr != nullptr) monCtrlCorr->ExecuteCommande(code, depuisMenu, parametre);
}

void FenCorrecteurCocoa::cmdCorriger()
{
    EnvoieCommande(C::kCmdCorriger);
}

void FenCorrecteurCocoa::cmdDecorriger()
{
    EnvoieCommande(C::kCmdRetablir);
}

void FenCorrecteurCocoa::cmdReactiver()
{
    EnvoieCommande(C::kCmdReactiver);
}

void FenCorrecteurCocoa::cmdAjouter()
{
    EnvoieCommande(C::kCmdAjouter);
}

void FenCorrecteurCocoa::cmdReglages()
{
    EnvoieCommande(C::kCmdReglagesBis);
}

void FenCorrecteurCocoa::cmdGramDiag()
{
    EnvoieCommande(C::kCmdArticleGuide);
}

void FenCorrecteurCocoa::cmdAnalyseDetaillee()
{
    EnvoieCommande(C::kCmdAnalyseDetaillee);
}

// A tag of 1 or more is itself the command code to send. The button and the toolbar item pass 0,
// which stands for the plain ignore command.
void FenCorrecteurCocoa::cmdIgnorer(long tag)
{
    EnvoieCommande(tag >= 1 ? static_cast<std::uint32_t>(tag) : C::kCmdIgnorer);
}

// One entry serves both directions: it opens the explanation when that is possible, and in every
// other case asks to close it. validateMenuItem gives the menu entry the title that goes with the
// same bits.
void FenCorrecteurCocoa::cmdErreur()
{
    EnvoieCommande((mesActifs & C::kCmdExplication) != 0 ? C::kCmdExplication : C::kCmdFermeExplication);
}

void FenCorrecteurCocoa::cmdNatureFonction()
{
    EnvoieCommande((mesActifs & C::kCmdNatureFonction) != 0 ? C::kCmdNatureFonction : C::kCmdFermeInformation);
}

// The arrow cells carry a direction, not a code: tag 0 is previous, another tag is next.
// validateToolbarItem enables the cells by the same convention, so the two must change together.
void FenCorrecteurCocoa::cmdNavDetections(const plat::ui::Controle& cellule)
{
    EnvoieCommande(cellule.Tag() != 0 ? C::kCmdSuivant : C::kCmdPrecedent);
}

// Here the tag is the command code itself, as CreeBoutonsEtMenus stores it in the navigation menu,
// unlike the 0 or non-zero tag of the arrow cells.
void FenCorrecteurCocoa::cmdNavDetections(const plat::ui::ElementMenu& item)
{
    EnvoieCommande(static_cast<std::uint32_t>(item.Tag()));
}

void FenCorrecteurCocoa::cmdNavDetections()
{
    EnvoieCommande(0);
}

void FenCorrecteurCocoa::cmdMenuContextuel(long tag)
{
    // A tag can pack a flag and a group number. With the flag kCmdChoisisPrisme and number 130,
    // the code sent is the flag and the parameter is 130. Other tags may join several command
    // bits, such as correct plus identical cases, and go out whole as the code.
    const auto t = static_cast<std::uint32_t>(tag);
    if ((t & C::kCmdChoisisPrisme) != 0)
        EnvoieCommande(C::kCmdChoisisPrisme, true, t & ~C::kCmdChoisisPrisme);
    else
        EnvoieCommande(t, true);
}

void FenCorrecteurCocoa::cmdMenuReglages(long tag)
{
    // The presets of the settings menu are tagged 1 to 4. Refusing the rest here also keeps the
    // narrowing to 16 bits below from changing the value.
    if (tag < 1 || tag > 4) return;
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr)
        prefs->AppliqueReglagesPredefinis(static_cast<std::uint16_t>(tag));
}

void FenCorrecteurCocoa::cmdRechercherCas()
{
    if (DetectionsView* liste = detectionsView(); liste != nullptr) liste->actionPanneauRecherche();
}

void FenCorrecteurCocoa::doCmdDictionnaire(const plat::ui::ElementMenu* item)
{
    // Just the last two decimal digits of the tag count: 203 hands 3 to DonneCommandeDeTag. A
    // press on the button itself comes with no item and gives 0.
    const int n = item != nullptr ? DonneCommandeDeTag(item->Tag() % 100) : 0;
    if (monCtrlCorr != nullptr) monCtrlCorr->OuvreDictionnaires(static_cast<std::uint8_t>(n));
}

void FenCorrecteurCocoa::doCmdGuides(const plat::ui::ElementMenu* item)
{
    const int n = item != nullptr ? DonneCommandeDeTag(item->Tag() % 100) : 0;
    if (monCtrlCorr != nullptr) monCtrlCorr->OuvreGuides(static_cast<std::uint8_t>(n));
}

void FenCorrecteurCocoa::doCmdDicoPersonnel()
{
    if (monCtrlCorr == nullptr) return;
    // The edit in progress is closed first, so that the addition does not start while a field is
    // still being edited.
    monCtrlCorr->TermineEditionEnCours();
    monCtrlCorr->AjouteAuDicoPerso(true);
}

void FenCorrecteurCocoa::doCmdPrisme(long identifiant)
{
    // The range is tested before the cast: 65537 cut to 16 bits would otherwise become identifier
    // 1 and select an unrelated line.
    if (monCtrlCorr == nullptr || identifiant <= 0 || identifiant > 0xFFFF) return;
    const std::uint16_t ligne = monCtrlCorr->DonnePrismeParIdentifiant(static_cast<std::uint16_t>(identifiant));
    // Lines count from 1 to 332. A result outside that range leaves the selection as it is.
    if (ligne >= 1 && ligne <= 332) selectionneLignePrisme(ligne);
}

void FenCorrecteurCocoa::prismeRechercheLibre(const std::string& texte)
{
    // The search dictionary's one entry; its observer writes nothing into
    // the settings store.
    monTextePrismeRech = texte;
    // The observer receives the key and a flag but not the text, so the member above has to be set
    // before this call.
    observeValueForKeyPath("reglagesPrisme_texteRecherche", false);
}

void FenCorrecteurCocoa::montreLesFavoris()
{
    if (ItemPrisme* favoris = pretePrismeFavoris(); favoris != nullptr)
        if (ArborescenceDesPrismes* arbre = arbrePrisme(); arbre != nullptr) arbre->Developpe(favoris);
    // Done whether or not the favourites or the tree were found; just the unfolding depends on
    // them.
    setPanneauDetailsVisible(false);
}

// ---- Buttons pressed through their key equivalents

namespace {

// Returns true when the button was really pressed. A disabled button or one without an equivalent
// answers false, which lets the caller offer the key to the next button.
bool PresseParEquivalent(plat::ui::Controle& bouton, const EvenementClavier& e, unsigned masque)
{
    if (!bouton.EstActif() || bouton.EquivalentClavier().empty()) return false;
    // Both sides go through CaractereTouche because the same key has two spellings: the button
    // holds "\r" while the toolkit may send "Return", and both become U'\r'.
    if (FenCorrecteurCocoa::CaractereTouche(bouton.EquivalentClavier()) !=
        FenCorrecteurCocoa::CaractereTouche(e.caracteres))
        return false;
    // The match is exact, not a minimum: a button that expects no modifier refuses the key when
    // Option is held.
    if ((e.modificateurs & kModsEquivalent) != masque) return false;
    bouton.Clique();
    return true;
}

}  // namespace

// Two-way buttons are reached by either of their codes: correct and restore share one, ignore,
// stop flagging and reactivate share another. A code with no button does nothing.
void FenCorrecteurCocoa::simuleClicSurBouton(std::uint32_t code)
{
    plat::ui::Controle* bouton = nullptr;
    switch (code) {
        case C::kCmdCorriger:
        case C::kCmdRetablir: bouton = monBoutonCorriger.get(); break;
        case C::kCmdIgnorer:
        case C::kCmdNePlusSignaler:
        case C::kCmdReactiver: bouton = monBoutonIgnorer.get(); break;
        case C::kCmdAjouter: bouton = monBoutonAjouter.get(); break;
        case C::kCmdAnalyseDetaillee: bouton = monBoutonAnaDet; break;
        default: return;
    }
    if (bouton == nullptr) return;
    const unsigned masque = modificateursEquivalent(*bouton);
    // The event is made from the button's own key and mask, so both comparisons succeed and the
    // outcome rests on the button being enabled and having an equivalent.
    PresseParEquivalent(*bouton, EvenementClavier{bouton->EquivalentClavier(), masque}, masque);
}

// ---- Focus

bool FenCorrecteurCocoa::focusEstDansPanneauPrisme() const
{
    return maFenetre != nullptr && EstDans(maFenetre->PremierRepondeur(), monConteneurDePanneauxGlissants);
}

bool FenCorrecteurCocoa::focusEstDansListe() const
{
    if (maFenetre == nullptr) return false;
    const plat::ui::Vue* r = maFenetre->PremierRepondeur();
    // The list may be any of these three views. handleKeyPress hands the answer to the controller
    // with the arrow keys.
    return EstDans(r, correctionDetectionsView_) || EstDans(r, prismeDetectionsView) ||
           EstDans(r, prismeDetectionsContexteView);
}

// ---- Keys

char32_t FenCorrecteurCocoa::CaractereTouche(const std::string& t)
{
    // Zero means "no usable character"; handleKeyPress gives up on it at once.
    if (t.empty()) return 0;
    struct Nom {
        const char* nom;
        char32_t c;
    };
    // Key names are brought to the character a menu or button equivalent would hold. The arrows
    // take the values 0xF700 to 0xF703, which the key handlers below test as one range.
    static constexpr Nom kNoms[] = {
        {"Return", U'\r'},
        {"Enter", 3},
        {"Tab", U'\t'},
        {"Escape", 0x1b},
        {plat::ui::kToucheHaut, 0xF700},
        {plat::ui::kToucheBas, 0xF701},
        {plat::ui::kToucheGauche, 0xF702},
        {plat::ui::kToucheDroite, 0xF703},
        {"BackSpace", 0x7f},
        {"Delete", 0xF728},
    };
    for (const Nom& n : kNoms)
        if (t == n.nom) return n.c;
    // Just the first character of the string is read. The cast to unsigned matters where char is
    // signed: a lead byte such as 0xEF would be negative and pass for ASCII.
    const auto o = static_cast<unsigned char>(t[0]);
    if (o < 0x80) return o;
    int suite = (o >> 5) == 6 ? 1 : (o >> 4) == 14 ? 2 : (o >> 3) == 30 ? 3 : -1;
    // A stray continuation byte or a sequence cut short gives 0, and the loop below cannot read
    // past the end of the string.
    if (suite < 0 || t.size() < static_cast<size_t>(suite) + 1) return 0;
    char32_t c = o & (0x3F >> suite);
    for (int i = 1; i <= suite; ++i) c = (c << 6) | (static_cast<unsigned char>(t[static_cast<size_t>(i)]) & 0x3F);
    return c;
}

// Central key table, called by sendEvent, toucheDuTexte and performKeyEquivalent. True means the
// key is used up; false lets the caller go on to the text, the buttons or the toolkit.
bool FenCorrecteurCocoa::handleKeyPress(const EvenementClavier& e)
{
    const bool commande = (e.modificateurs & plat::ui::kModCommande) != 0;
    const bool option = (e.modificateurs & plat::ui::kModOption) != 0;
    const bool majuscule = (e.modificateurs & plat::ui::kModMajuscule) != 0;
    const bool dansListe = focusEstDansListe();
    const bool dansPrisme = focusEstDansPanneauPrisme();
    const char32_t c = CaractereTouche(e.caracteres);
    if (c == 0) return false;
    CtrlCorrecteur* ctrl = monCtrlCorr;
    switch (c) {
        // 3 is the Enter key. The controller has the first say, as for Return; if it declines and
        // the text holds something other than blanks, the key acts as a single click at the start
        // of the selection.
        case 3: {
            if (ctrl == nullptr) return false;
            if (ctrl->ToucheRetour(option)) return true;
            if (textView_ == nullptr) return false;
            const std::u16string texte = sousTexte(0, longueur());
            bool blanc = true;
            for (char16_t u : texte)
                if (!EstBlanc(u)) {
                    blanc = false;
                    break;
                }
            if (blanc) return false;
            ctrl->TraiteClic(textView_->DebutSelection(), 1, false, false, false, false, nullptr);
            return true;
        }
        case U'\r': return ctrl != nullptr && ctrl->ToucheRetour(option);
        case U'\t': return ctrl != nullptr && ctrl->ToucheTab(commande, option, majuscule);
        case U'+':
        case U'=': return ctrl != nullptr && ctrl->TouchePlus(commande, option, majuscule);
        case U'-':
        case U'_': return ctrl != nullptr && ctrl->ToucheMoins();
        case U'0': return ctrl != nullptr && ctrl->ToucheZero(commande, option, U'0', e.modificateurs);
        case 0xF700:
        case 0xF701:
        case 0xF702:
        case 0xF703:
            // Inside the sliding panels the arrows are left to the view that has the focus, so the
            // answer is false. The exception is Command-Right while the details panel is closed,
            // which opens it.
            if (dansPrisme) {
                if (c == 0xF703 && commande && !option && !monPanneauDetailsAffichay) {
                    afficherPanneauDetails();
                    return true;
                }
                return false;
            }
            if (ctrl == nullptr) return false;
            if (c == 0xF700) return ctrl->ToucheHaut(commande, option, dansListe);
            if (c == 0xF701) return ctrl->ToucheBas(commande, option, dansListe);
            if (c == 0xF702) return ctrl->ToucheGauche(commande, option, false, dansListe);
            return ctrl->ToucheDroite(commande, option, false, dansListe);
        // Escape is reported as used even when cancelOperation finds no controller, so it does not
        // travel further.
        case 0x1b: cancelOperation(); return true;
        case U'.':
            if (!commande) return false;
            cancelOperation();
            return true;
        case U'3':
            if (!commande) return false;
            simuleClicSurBouton(C::kCmdAnalyseDetaillee);
            return true;
        default: return false;
    }
}

void FenCorrecteurCocoa::cancelOperation()
{
    if (monCtrlCorr == nullptr) return;
    DetectionsView* liste = detectionsView();
    // Work in progress comes before the search bar: with both present, a first Escape interrupts
    // the work and a later one closes the search.
    if (!monCtrlCorr->ATravailEnCours() && liste != nullptr && liste->barreRechercheEstAffichee())
        liste->simuleClicSurTermineRecherche();
    else
        monCtrlCorr->Interromps();
}

bool FenCorrecteurCocoa::sendEvent(const EvenementClavier& e)
{
    const char32_t c = CaractereTouche(e.caracteres);
    const bool commande = (e.modificateurs & plat::ui::kModCommande) != 0;
    const bool versTexte = maFenetre != nullptr && dynamic_cast<TexoCorrTextView*>(maFenetre->PremierRepondeur());
    // With the focus outside the text, plain keys skip handleKeyPress; otherwise "0", "-" or "+"
    // typed in a search field would be taken as commands. Escape and Command-period are handled
    // wherever the focus is.
    if (versTexte || c == 0x1b || (c == U'.' && commande)) {
        if (handleKeyPress(e)) return true;
    } else if (commande && performKeyEquivalent(e)) {
        return true;
    }
    bool pris = maFenetre != nullptr && maFenetre->Touche(e.caracteres);
    // An arrow may have moved the selection through the toolkit, so the controller is brought up
    // to date whether or not the key was taken.
    if (c >= 0xF700 && c <= 0xF703 && monCtrlCorr != nullptr) monCtrlCorr->MetsAJourSelection();
    // The key may be replayed in the search field here, yet the result stays false because no one
    // took it the first time.
    if (!pris) noResponderFor(e);
    return pris;
}

bool FenCorrecteurCocoa::toucheDuTexte(const EvenementClavier& e)
{
    if (handleKeyPress(e)) return true;
    const char32_t c = CaractereTouche(e.caracteres);
    // monArreteTexte is set while the text handles its own key, so a nested call stops here
    // instead of moving the caret twice.
    if (c < 0xF700 || c > 0xF703 || textView_ == nullptr || monArreteTexte) return false;
    // The text moves its caret first, then the controller follows it.
    monArreteTexte = true;
    // The qualified name runs DTextView's own handling and not an override further down the
    // hierarchy.
    const bool pris = textView_->DTextView::ToucheTexte(e);
    monArreteTexte = false;
    if (monCtrlCorr != nullptr) monCtrlCorr->MetsAJourSelection();
    // A key the text leaves (a vertical arrow) is the toolkit's, which
    // moves the caret over its own lines.
    return pris;
}

bool FenCorrecteurCocoa::performKeyEquivalent(const EvenementClavier& e)
{
    // The controller's keys go first, so Return and Tab press a button here just when the
    // controller has declined them. The first button that accepts the key ends the search.
    if (handleKeyPress(e)) return true;
    // The window's buttons that carry a key equivalent.
    for (plat::ui::Controle* b : {static_cast<plat::ui::Controle*>(monBoutonCorriger.get()),
                                  static_cast<plat::ui::Controle*>(monBoutonIgnorer.get()),
                                  static_cast<plat::ui::Controle*>(monBoutonAjouter.get()), monBoutonAnaDet})
        if (b != nullptr && PresseParEquivalent(*b, e, modificateursEquivalent(*b))) return true;
    return false;
}

void FenCorrecteurCocoa::noResponderFor(const EvenementClavier& e)
{
    plat::ui::Vue* champ = nullptr;
    if (DetectionsView* liste = detectionsView(); liste != nullptr && liste->barreRechercheEstAffichee())
        champ = liste->barreRecherche();
    // The flag covers the replay below: if the search field refuses the key and it comes back
    // here, it is not sent round again. Command keys are never turned into typing.
    if ((e.modificateurs & plat::ui::kModCommande) == 0 && champ != nullptr && !gRedirectionEnCours &&
        maFenetre != nullptr) {
        gRedirectionEnCours = true;
        maFenetre->PrendsPremierRepondeur(champ);
        maFenetre->Touche(e.caracteres);
    }
    gRedirectionEnCours = false;
}

// ---- Zoom

void FenCorrecteurCocoa::MetsPreferencesUtilisateur(plat::PreferencesUtilisateur* prefs)
{
    gPreferencesUtilisateur = prefs;
}

plat::PreferencesUtilisateur* FenCorrecteurCocoa::PreferencesUtilisateur()
{
    // An installed store wins over the one of the settings object. The result may be null, which
    // the zoom code tests before reading or writing.
    if (gPreferencesUtilisateur != nullptr) return gPreferencesUtilisateur;
    if (auto* prefs = dynamic_cast<PrefsMacCocoa*>(Prefs::DonneInstance()); prefs != nullptr)
        return &prefs->DonnePreferences();
    return nullptr;
}

void FenCorrecteurCocoa::RestaureZoom()
{
    if (!monSliderZoom) return;
    float valeur = 0;
    plat::PreferencesUtilisateur* prefs = PreferencesUtilisateur();
    if (std::optional<std::int64_t> p = prefs != nullptr ? prefs->DonneEntier(kCleZoom) : std::nullopt) {
        const auto min = static_cast<float>(monSliderZoom->MinValue());
        const auto max = static_cast<float>(monSliderZoom->MaxValue());
        // The preference holds a percentage of the slider's travel, not a size. On a range of -1
        // to 1, a stored 75 gives 0.5. With nothing stored the value stays 0, the normal size.
        valeur = min + (max - min) / 100.0f * static_cast<float>(*p);
    }
    monSliderZoom->SetFloatValue(valeur);
    // changerTaille reads the slider, so the value must be set before this call.
    changerTaille();
}

void FenCorrecteurCocoa::changerTaille()
{
    if (!monSliderZoom || textView_ == nullptr) return;
    // A value set outside the slider's range is read at its bound.
    const double min = monSliderZoom->MinValue(), max = std::max(min, monSliderZoom->MaxValue());
    float v = static_cast<float>(std::clamp(monSliderZoom->DoubleValue(), min, max));
    // Values close to the middle snap to 0 so that the multiplier is exactly 1 and not, say,
    // 1.004.
    if (std::fabs(v) < 0.005f) v = 0;
    // The slider is logarithmic: a step of 0.2 multiplies the size by about 1.22 and a step of
    // -0.2 by about 0.82, so one step up and one down cancel out.
    const float m = std::exp(v);
    // Differences up to 0.01 end here, before any view is laid out again and before the preference
    // is written.
    if (std::fabs(m - textView_->textSizeMultiplier()) <= 0.01f) return;
    if (monPanneauListe != nullptr)
        for (const auto& vue : monPanneauListe->SousVues())
            if (auto* details = dynamic_cast<PanneauDetails*>(vue.get()); details != nullptr)
                details->setTextSizeMultiplier(m);
    textView_->setTextSizeMultiplier(m);
    // The tooltip's columns, icons and explanation follow the text.
    if (monTexoTooltip != nullptr) monTexoTooltip->setTextSizeMultiplier(m);
    // The inverse of RestaureZoom: 0.5 on a range of -1 to 1 is stored as 75. The test on the
    // bounds avoids a division by zero when the range is empty.
    if (plat::PreferencesUtilisateur* prefs = PreferencesUtilisateur(); prefs != nullptr && max > min)
        prefs->Mets(kCleZoom, plat::ValeurPref::Entier(
                                  static_cast<std::int64_t>(std::nearbyint((v - min) * 100.0 / (max - min)))));
    // The new size moves the lines, so the selected passage is scrolled back into view.
    if (textView_->LongueurSelection() > 0)
        scrolleJusqua(textView_->DebutSelection(), textView_->LongueurSelection(), true);
    largeurAChange();
}

void FenCorrecteurCocoa::gesteZoom(double grossissement)
{
    if (!monSliderZoom) return;
    // The slider keeps its value within its range.
    const double v = monSliderZoom->DoubleValue() + grossissement;
    monSliderZoom->SetDoubleValue(
        std::clamp(v, monSliderZoom->MinValue(), std::max(monSliderZoom->MinValue(), monSliderZoom->MaxValue())));
    changerTaille();
}

void FenCorrecteurCocoa::zoomAugmenter()
{
    gesteZoom(0.2);
}

void FenCorrecteurCocoa::zoomDiminuer()
{
    gesteZoom(-0.2);
}

void FenCorrecteurCocoa::zoomDefaut()
{
    if (!monSliderZoom) return;
    monSliderZoom->SetDoubleValue(0);
    changerTaille();
}

// ---- Printing

void FenCorrecteurCocoa::print()
{
    if (textView_ == nullptr || maFenetre == nullptr || !impressionActive()) return;
    UtilitairesImpression::imprimeLeTextView(*textView_, *maFenetre, this, nullptr);
}

void FenCorrecteurCocoa::printOperationDidRun(plat::ui::OperationImpression& /*op*/, bool succes, void* /*contexte*/)
{
    printOperationDidRun(succes);
}

void FenCorrecteurCocoa::runPageLayout()
{
    // The page-layout panel is the platform's; the shared print information
    // it edits is the one every print takes.
    if (!impressionActive()) return;
    ++monNbMisesEnPage;
    plat::ui::PanneauMiseEnPage::Montre(plat::ui::InfoImpression::Partagee(), maFenetre.get());
}

// Always lets printing go on. When the black and white highlights are asked for, the state is set
// before the highlights are drawn again, and automatic display is off by then;
// printOperationDidRun undoes the steps.
bool FenCorrecteurCocoa::debuteImpression()
{
    const Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr || prefs->imprimeSurlignesNoirBlanc == 0) return true;
    etatImpression = true;
    setAffichageAuto(false);
    afficheLesSurlignes();
    return true;
}

void FenCorrecteurCocoa::printOperationDidRun(bool /*succes*/)
{
    const Prefs* prefs = Prefs::DonneInstance();
    // Without a matching debuteImpression that changed the display, there is nothing to put back.
    if (!etatImpression || prefs == nullptr || prefs->imprimeSurlignesNoirBlanc == 0) return;
    etatImpression = false;
    afficheLesSurlignes();
    setAffichageAuto(true);
}

// ---- Window and split view

void FenCorrecteurCocoa::windowDidResignKey()
{
    // Left and right arrows are taken off the menu so that they do not stay claimed by a window
    // that is no longer key. validateMenuItem hands them out again through metsCarEquivalent.
    if (monMenuCorrecteur != nullptr)
        for (const auto& e : monMenuCorrecteur->Elements()) {
            const char32_t c = CaractereTouche(e->EquivalentClavier());
            if (c == 0xF702 || c == 0xF703) e->MetsEquivalentClavier({});
        }
    if (monCtrlCorr != nullptr) monCtrlCorr->TermineEditionEnCours();
}

std::optional<int> FenCorrecteurCocoa::splitViewDividerForPoint(plat::ui::Point p) const
{
    if (maSplitView == nullptr) return std::nullopt;
    // A missing view becomes an empty rectangle, which the width test in contient rejects, so the
    // callers below need no test for null.
    auto dansFenetre = [](const plat::ui::Vue* v) {
        return v != nullptr ? v->VersFenetre(v->Limites()) : plat::ui::Rect{};
    };
    auto contient = [](const plat::ui::Rect& r, plat::ui::Point q) {
        return r.largeur > 0 && q.x >= r.x && q.y >= r.y && q.x < r.x + r.largeur && q.y < r.y + r.hauteur;
    };
    const plat::ui::Rect split = dansFenetre(maSplitView);
    // The point arrives relative to the split view, while the panes are measured in window
    // coordinates; both have to be in the same system before they are compared.
    const plat::ui::Point q{p.x + split.x, p.y + split.y};
    for (auto [pane, diviseur] : {std::pair{prismeSplit, 0}, std::pair{corrSplit, 1}}) {
        if (pane == nullptr || !contient(dansFenetre(pane), q)) continue;
        const plat::ui::Vue* poignee = dragViewCentre;
        if (diviseur == 0) {
            poignee = dragView;
            // With the details panel open, its own handle stands at the pane's edge and replaces
            // the usual one.
            if (monPanneauDetailsAffichay)
                if (auto* details = dynamic_cast<PanneauDetailsView*>(monPanneauDetails);
                    details != nullptr && details->dragView() != nullptr)
                    poignee = details->dragView();
        }
        if (contient(dansFenetre(poignee), q)) return diviseur;
        const plat::ui::Rect r = dansFenetre(pane);
        // Besides the handle, the last unit of the pane's width takes the divider: for a pane from
        // 0 to 200, any x from 199 up to but not including 200.
        if (q.x >= r.x + r.largeur - 1 && q.x < r.x + r.largeur) return diviseur;
        return std::nullopt;
    }
    return std::nullopt;
}

plat::ui::Rect FenCorrecteurCocoa::splitViewCursorRect(const plat::ui::Rect& propose)
{
    // Widened by one on the left to cover the strip that splitViewDividerForPoint accepts: a
    // proposal at x 200, width 1, becomes x 199, width 2.
    return plat::ui::Rect{propose.x - 1, propose.y, propose.largeur + 1, propose.hauteur};
}
